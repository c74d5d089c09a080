// The planner's reading of a model's answer, checked on lesson notes built from parts (generated-notes.ts):
// each note written in every carrier (JSON records and lists, one text, a Markdown table, whiteboard steps,
// slides, narrated segments, a JSON text in a record or as the whole answer) and in every dress (bold labels,
// bullets, numbers, "###" headings, "ACTIVITY:" labels, capitals). Whatever carries a note and however it is
// dressed, its reading is its truth, as reading-judge.ts judges it.
//
// One property per carrier and dress, so that one carrier runs alone with `-t` and a failure names both. A
// failure shows the note fast-check shrank to, as the answer read, with its truth and what was read.

import fc from 'fast-check';
import { describe, it } from 'vitest';
import type { AnswerPlan } from './answer';
import { CARRIERS, CHOSEN, DRESSES, noteArbitrary, truthOf, writingArbitrary, type Carrier, type Dress, type Note, type Writing } from '@/testdata/lesson-planner/generated-notes';
import { problemsOf as judge, read as readWith, readLines, truthLines, type Truth } from '@/testdata/lesson-planner/reading-judge';

const NOW = 1_700_000_000_000;
/** Cases per carrier and dress: six dresses give each carrier several hundred, every run the same ones. */
const RUNS = 50;
const SEED = 42;

function read(answer: unknown): AnswerPlan | Error {
  return readWith(JSON.stringify(answer), CHOSEN, NOW);
}

const problemsOf = (truth: Truth, reading: AnswerPlan | Error, dress: Dress) => judge(truth, reading, { chosen: CHOSEN, looseTitles: dress === 'capitals' });

/** The failure's message: what is broken, the shrunk note as the answer read, its truth, and what was read. */
function shown(carrier: Carrier, dress: Dress, note: Note, writing: Writing, path: string, runs: number, shrinks: number): string {
  const answer = carrier.write(note, writing);
  const truth = truthOf(note);
  const reading = read(answer);
  return [
    `${carrier.name}, in ${DRESSES[dress]}: note ${runs} of ${RUNS} failed; shrunk ${shrinks} times (seed ${SEED}, path "${path}").`,
    'Broken:',
    ...problemsOf(truth, reading, dress).map((p) => `  - ${p}`),
    `The answer, read as readAnswer(JSON.stringify(answer), ${CHOSEN}):`,
    JSON.stringify(answer, null, 2),
    'The truth:',
    ...truthLines(truth),
    'What was read:',
    ...readLines(reading),
  ].join('\n');
}

// A property for each dress rather than a dress drawn inside one property per carrier: the failure names the dress,
// shrinking cannot trade the failing dress for another, and `-t` runs one carrier or one dress alone. Every property
// draws the same notes from the one seed, so a note that one carrier or dress reads right and another wrong shows as
// the same note in both failures.
describe.each(CARRIERS.map((carrier) => [carrier.name, carrier] as const))('a lesson note written as %s', (_, carrier) => {
  const dresses = carrier.dresses ?? (Object.keys(DRESSES) as Dress[]);
  it.each(dresses.map((dress) => [DRESSES[dress], dress] as const))('reads its truth in the dress of %s', (_, dress) => {
    const cases = fc.record({ note: noteArbitrary(carrier.limits), writing: writingArbitrary(dress) });
    fc.assert(
      fc.property(cases, ({ note, writing }) => problemsOf(truthOf(note), read(carrier.write(note, writing)), dress).length === 0),
      {
        seed: SEED,
        numRuns: RUNS,
        reporter: (details) => {
          if (!details.failed || details.counterexample === null) return;
          const [{ note, writing }] = details.counterexample;
          throw new Error(shown(carrier, dress, note, writing, details.counterexamplePath ?? '', details.numRuns, details.numShrinks));
        },
      },
    );
  });
});
