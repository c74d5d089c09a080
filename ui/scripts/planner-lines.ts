// Counts, line by line, where the lesson planner puts what Nyela wrote, over every note of the corpora
// (src/testdata/lesson-planner/corpus) and over the maths and science lessons of the planner's tests: each line of
// each text of an answer read as JSON, with the place the reading gave it (a row's title, minutes or text, the
// objectives, a section with no field on the screen, a field of how a step looks). A line placed in a row's text is
// looked for in the rows as the planner's dress shows it (`dressLine`):
// - as written: a line of a row is exactly that;
// - changed: no line is, but one holds its words (its marks, case or spacing changed);
// - doubled: it is shown more often than the answer writes it;
// - lost: nothing shown holds its words.
// A line set aside (a section, a field of how a step looks, minutes) is counted as shown if a row shows it whole.
// Run: cd ui && npx vite-node scripts/planner-lines.ts [--against FILE]
// With --against, the rows of an earlier reader (a JSON file of {name: {objectives, activities}}, as
// scripts/planner-dump.ts writes it) are measured against the same places.

import { readFileSync } from 'node:fs';
import { readPlaced } from '../src/features/lesson-planner/answer';
import { dressLine } from '../src/features/lesson-planner/markdown';
import type { AnswerPlan } from '../src/features/lesson-planner/answer';
import { NOTES } from './planner-notes';

const args = process.argv.slice(2);
const againstAt = args.indexOf('--against');
const earlier: Record<string, AnswerPlan> | null = againstAt < 0 ? null : JSON.parse(readFileSync(args[againstAt + 1], 'utf8'));

/** A line's words, as lines are compared loosely. */
const words = (text: string) => text.normalize('NFKC').toLowerCase().replace(/[^\p{L}\p{N}]+/gu, ' ').trim();

interface Count {
  checked: number;
  placed: Record<string, number>;
  asWritten: number;
  changed: number;
  doubled: number;
  lost: number;
  shownApart: number;
}

const count = (): Count => ({ checked: 0, placed: {}, asWritten: 0, changed: 0, doubled: 0, lost: 0, shownApart: 0 });
const now = count();
const before = count();
const lostNow: string[] = [];
const doubledNow: string[] = [];

for (const { name, reply, chosen } of NOTES) {
  const { plan, placed } = readPlaced(reply, chosen);
  if (placed === null) continue;
  const measure = (into: Count, read: AnswerPlan, log: string[] | null, doubledLog: string[] | null = null) => {
    const shown = read.activities.flatMap((row) => row.description.split('\n')).filter((line) => line !== '');
    const titles = read.activities.map((row) => row.title);
    const loose = shown.map(words);
    const written = new Map<string, number>();
    placed.lines.forEach((line) => {
      const text = dressLine(line.text);
      written.set(text, (written.get(text) ?? 0) + 1);
    });
    placed.lines.forEach((line, id) => {
      if (line.text.trim() === '') return;
      const place = placed.places.get(id);
      into.checked += 1;
      into.placed[place?.kind ?? 'nowhere'] = (into.placed[place?.kind ?? 'nowhere'] ?? 0) + 1;
      const text = dressLine(line.text);
      if (place === undefined) return;
      if (place.kind !== 'text') {
        if (['aside', 'presentation'].includes(place.kind) && shown.includes(text)) into.shownApart += 1;
        return;
      }
      // A line shown after its key, or with its row's title, counts as written where a shown line ends with it.
      const exact = shown.filter((l) => l === text || l.endsWith(`: ${text}`)).length;
      const near = loose.filter((l) => words(text) !== '' && l.includes(words(text))).length;
      if (exact > 0) into.asWritten += 1;
      else if (near > 0 || titles.some((t) => words(t) === words(text))) into.changed += 1;
      else {
        into.lost += 1;
        log?.push(`${name}: ${JSON.stringify(text)}`);
      }
      if (exact > (written.get(text) ?? 1)) {
        into.doubled += 1;
        doubledLog?.push(`${name}: ${JSON.stringify(text)} ${exact}/${near}`);
      }
    });
  };
  measure(now, plan, lostNow, doubledNow);
  const old = earlier?.[name];
  if (old) measure(before, old, null);
}

const line = (label: string, c: Count) =>
  `${label}: ${c.checked} lines checked; placed: ${Object.entries(c.placed).map(([k, n]) => `${k} ${n}`).join(', ')}; ` +
  `of the lines placed in a row's text: ${c.asWritten} as written, ${c.changed} changed, ${c.doubled} doubled, ${c.lost} lost; ` +
  `${c.shownApart} set-aside lines shown`;
console.log(line('This reader', now));
if (earlier) console.log(line('The earlier reader', before));
if (lostNow.length > 0) console.log(['Lost now:', ...lostNow].join('\n  '));
if (doubledNow.length > 0) console.log(['Shown more often than written now:', ...doubledNow].join('\n  '));
