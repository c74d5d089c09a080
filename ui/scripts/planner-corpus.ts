// Measures the lesson planner's reading on the corpus of lesson notes written by hand
// (src/features/lesson-planner/corpus): the share of notes read right (the judge finds no problem) and the
// share with no text lost (every sentence of the note is somewhere in the reading), with each failure's note,
// its problems and the texts it lost, then the two shares for each way of carrying a note.
// Run: cd ui && npx vite-node scripts/planner-corpus.ts [words of a note's name, to measure only those notes]

import { BOARD_NOTES } from '../src/features/lesson-planner/corpus/board-notes';
import type { CorpusNote } from '../src/features/lesson-planner/corpus/kit';
import { MARKDOWN_NOTES } from '../src/features/lesson-planner/corpus/markdown-notes';
import { PLAIN_NOTES } from '../src/features/lesson-planner/corpus/plain-notes';
import { RECORD_NOTES } from '../src/features/lesson-planner/corpus/record-notes';
import { SLIDE_NOTES } from '../src/features/lesson-planner/corpus/slide-notes';
import { problemsOf, read, readLines, textsLost, truthLines } from '../src/features/lesson-planner/reading-judge';

const NOW = 1_700_000_000_000;

const CARRIERS: [string, CorpusNote[]][] = [
  ['whiteboard steps', BOARD_NOTES],
  ['slides and narrated segments', SLIDE_NOTES],
  ['records of keys', RECORD_NOTES],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES],
  ['plain text', PLAIN_NOTES],
];

const only = process.argv.slice(2).join(' ').toLowerCase();

interface Measured {
  carrier: string;
  note: CorpusNote;
  problems: string[];
  lost: string[];
}

const measured: Measured[] = CARRIERS.flatMap(([carrier, notes]) =>
  notes.filter((note) => note.name.toLowerCase().includes(only)).map((note) => {
    const reading = read(note.reply, note.chosen, NOW);
    return { carrier, note, problems: problemsOf(note.truth, reading, note), lost: textsLost(note.truth, reading) };
  }));

for (const { note, problems, lost } of measured.filter((m) => m.problems.length > 0)) {
  const reading = read(note.reply, note.chosen, NOW);
  console.log([
    `✗ ${note.name}`,
    ...problems.map((p) => `    - ${p}`),
    ...(lost.length === 0 ? [] : ['  Lost:', ...lost.map((l) => `    - ${l}`)]),
    '  The truth:',
    ...truthLines(note.truth).map((line) => `  ${line}`),
    `  What was read, with ${note.chosen} minutes chosen:`,
    ...readLines(reading).map((line) => `  ${line}`),
    '',
  ].join('\n'));
}

const share = (part: number, whole: number) => `${part} of ${whole} (${whole === 0 ? 0 : Math.round((100 * part) / whole)}%)`;
const shares = (list: Measured[]) =>
  `read right ${share(list.filter((m) => m.problems.length === 0).length, list.length)}, ` +
  `no text lost ${share(list.filter((m) => m.lost.length === 0).length, list.length)}`;

for (const [carrier] of CARRIERS) {
  const ofCarrier = measured.filter((m) => m.carrier === carrier);
  if (ofCarrier.length > 0) console.log(`${carrier}: ${shares(ofCarrier)}`);
}
console.log(`All notes: ${shares(measured)}`);
