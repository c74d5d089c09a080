// The planner's reading of a model's answer, checked on lesson notes built from parts (generated-notes.ts):
// each note written in every carrier (JSON records and lists, one text, a Markdown table, whiteboard steps,
// slides, narrated segments, a JSON text) and in every dress (bold labels, bullets, numbers, "###" headings,
// "ACTIVITY:" labels, capitals). Whatever carries a note and however it is dressed, its reading is its truth:
// - the rows are its stages, in order, and nothing else: no aside, particular or objective is ever a row;
// - a row's title is the stage's name without its dress (capitals compared loosely, where the dress was capitals);
// - a row's minutes are the stage's own, else its steps' sum; stages with neither share what the timed ones
//   leave of the 40 chosen, at least 1 each, so that the rows add up to 40;
// - every text of a stage is in its row's description: its own text, what each side does, its asides, its
//   steps, the plain form of its equation (blanks squashed, a closing stop ignored; an equation's blanks ignored);
// - the objectives read "1. …\n2. …", one to a line, without marks, lead-in, commas or "and".
//
// One property per carrier and dress, so that one carrier runs alone with `-t` and a failure names both. A
// failure shows the note fast-check shrank to, as the answer read, with its truth and what was read.

import fc from 'fast-check';
import { describe, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';
import { CARRIERS, CHOSEN, DRESSES, noteArbitrary, truthOf, writingArbitrary, type Carrier, type Dress, type Note, type Truth, type Writing } from './generated-notes';

const NOW = 1_700_000_000_000;
/** Cases per carrier and dress: six dresses give each carrier several hundred, every run the same ones. */
const RUNS = 50;
const SEED = 42;

const squash = (value: string) => value.replace(/\s+/g, ' ').trim();
/** Whether `whole` holds `part`, runs of blanks aside, and the stop that closes `part`. */
const holds = (whole: string, part: string) => squash(whole).includes(squash(part).replace(/[.!?]$/, ''));
/** Whether `whole` holds an equation, blanks aside: "1/4+1/4=1/2" is "1/4 + 1/4 = 1/2". */
const holdsEquation = (whole: string, plain: string) => whole.replace(/\s+/g, '').includes(plain.replace(/\s+/g, ''));
const sum = (values: number[]) => values.reduce((a, b) => a + b, 0);

function read(answer: unknown): AnswerPlan | Error {
  try {
    return readAnswer(JSON.stringify(answer), CHOSEN, NOW);
  } catch (error) {
    return error instanceof Error ? error : new Error(String(error));
  }
}

/** How the reading breaks the note's truth, one sentence each; empty when it keeps it. */
function problemsOf(truth: Truth, reading: AnswerPlan | Error, dress: Dress): string[] {
  if (reading instanceof Error) return [`the reader threw: ${reading.stack ?? reading.message}`];
  const rows = reading.activities;
  const problems: string[] = [];
  const titled = (title: string, name: string) => (dress === 'capitals' ? squash(title).toLowerCase() === name.toLowerCase() : squash(title) === name);
  if (rows.length !== truth.rows.length) problems.push(`${rows.length} rows, not one for each of the note's ${truth.rows.length} stages`);
  truth.rows.forEach((stage, n) => {
    const row = rows[n];
    if (row === undefined) {
      problems.push(`"${stage.title}" has no row`);
      return;
    }
    const at = `row ${n + 1}`;
    if (!titled(row.title, stage.title)) problems.push(`${at} is titled ${JSON.stringify(row.title)}, not ${JSON.stringify(stage.title)}`);
    if (!/^\d+$/.test(row.duration) || Number(row.duration) < 1) {
      problems.push(`${at} has ${JSON.stringify(row.duration)} minutes: no whole number of at least 1`);
    } else if (stage.minutes !== null && Number(row.duration) !== stage.minutes) {
      problems.push(`${at} has ${row.duration} minutes, not ${stage.minutes}`);
    }
    for (const text of stage.texts) if (!holds(row.description, text)) problems.push(`${at} lacks ${JSON.stringify(text)}`);
    if (stage.equation !== null && !holdsEquation(row.description, stage.equation)) problems.push(`${at} lacks the equation ${JSON.stringify(stage.equation)}`);
  });
  rows.slice(truth.rows.length).forEach((row, k) => problems.push(`row ${truth.rows.length + k + 1} ${JSON.stringify(row.title)} is no stage of the note`));
  if (rows.length === truth.rows.length && truth.rows.some((r) => r.minutes === null)) {
    const total = sum(rows.map((r) => Number(r.duration)));
    if (total !== CHOSEN) problems.push(`the rows add up to ${total} minutes, not the ${CHOSEN} chosen, though some stages share what the others leave`);
  }
  if (reading.objectives !== truth.objectives) problems.push(`the objectives read ${JSON.stringify(reading.objectives)}, not ${JSON.stringify(truth.objectives)}`);
  rows.forEach((row, n) => {
    for (const text of truth.inNoRow) {
      if (holds(`${row.title}\n${row.description}`, text)) problems.push(`row ${n + 1} ${JSON.stringify(row.title)} holds ${JSON.stringify(text)}, which is no stage's`);
    }
  });
  return problems;
}

const truthLines = (truth: Truth) => [
  `  objectives: ${JSON.stringify(truth.objectives)}`,
  ...truth.rows.map((r, n) =>
    `  ${n + 1}. ${JSON.stringify(r.title)} | ${r.minutes === null ? 'shares what is left' : `${r.minutes} min`} | ` +
    [...r.texts.map((t) => JSON.stringify(t)), ...(r.equation === null ? [] : [`equation ${JSON.stringify(r.equation)}`])].join(', ')),
  `  in no row: ${truth.inNoRow.map((t) => JSON.stringify(t)).join(', ')}`,
];

const readLines = (reading: AnswerPlan | Error) =>
  reading instanceof Error
    ? [`  the reader threw: ${reading.message}`]
    : [
      `  objectives: ${JSON.stringify(reading.objectives)}`,
      ...reading.activities.map((a, n) => `  ${n + 1}. ${JSON.stringify(a.title)} | ${a.duration} min | ${JSON.stringify(a.description)}`),
    ];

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
  it.each((Object.keys(DRESSES) as Dress[]).map((dress) => [DRESSES[dress], dress] as const))('reads its truth in the dress of %s', (_, dress) => {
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
