// The planner's reading of every note of the corpora, judged against the note's truth: the rows are the note's
// stages with their minutes and texts, the objectives are its own, and no text the model wrote is lost. The
// measuring script (scripts/planner-corpus.ts) shows how a failing note was read.

import { describe, expect, it } from 'vitest';
import { problemsOf, read, textsLost } from '../reading-judge';
import type { CorpusNote } from './kit';
import { CORPUS } from './notes';
import { SECOND_CORPUS } from './second/notes';
import { FOURTH_CORPUS } from './fourth/notes';
import { THIRD_CORPUS } from './third/notes';
import { SIXTH_NOTES } from './sixth/notes';
import { SEVENTH } from './seventh/notes';

const NOW = 1_700_000_000_000;

const cases = (notes: CorpusNote[]) => notes.map((n) => [n.name, n] as const);

describe.each([
  ['the first corpus', CORPUS],
  ['the second corpus', SECOND_CORPUS],
  ['the third corpus', THIRD_CORPUS],
  ['the fourth corpus', FOURTH_CORPUS],
] as const)('%s', (_, notes) => {
  describe.each(cases(notes))('the reading of %s', (_, note) => {
    const reading = read(note.reply, note.chosen, NOW);

    it('loses no text the note holds', () => {
      expect(textsLost(note.truth, reading)).toEqual([]);
    });

    it('is the note\'s truth', () => {
      expect(problemsOf(note.truth, reading, note)).toEqual([]);
    });
  });
});

// The sixth and seventh corpora were written by people who never read the planner, and measured before it was
// mended on them: they stand as regression sets. Every note must go on losing no text, and every note that reads as
// its truth must go on doing so; the few that do not are named here, each a form the planner still misreads (see the
// README's list of misses), so that a note newly read wrong fails, and a note newly read right shows in the measure
// (scripts/planner-corpus.ts).
const MISREAD = new Set<string>([
  // Timed steps under a part beside other stages, known by their place or named: the planner shows each as a row,
  // the first keeping the part's name; these truths want one row for the part, or each step prefixed.
  'Mathematics, SS 2, angles of elevation: a "Lesson Development" stage whose unnamed steps carry the minutes, trigonometric working',
  'Government, SS 3, the electoral process: a teacher\'s template as a record, presentation in timed steps with no names',
  'IRS, Primary 6, Zakat: a record whose development is a list of named timed steps, with a 2.5% working',
  'Agricultural Science, Primary 3, planting maize: a template whose presentation has timed steps with no names, and a practical stage',
]);
const LOSING = new Set<string>([]);

describe.each([
  ['the sixth corpus', SIXTH_NOTES],
  ['the seventh corpus', SEVENTH],
] as const)('%s', (_, notes) => {
  describe.each(cases(notes))('the reading of %s', (name, note) => {
    const reading = read(note.reply, note.chosen, NOW);

    it.skipIf(LOSING.has(name))('loses no text the note holds', () => {
      expect(textsLost(note.truth, reading)).toEqual([]);
    });

    it.skipIf(MISREAD.has(name))('is the note\'s truth', () => {
      expect(problemsOf(note.truth, reading, note)).toEqual([]);
    });
  });
});

it('names as misread or losing text only notes of the sixth and seventh corpora', () => {
  const names = new Set([...SIXTH_NOTES, ...SEVENTH].map((n) => n.name));
  expect([...MISREAD, ...LOSING].filter((name) => !names.has(name))).toEqual([]);
});
