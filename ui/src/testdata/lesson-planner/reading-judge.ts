// How the planner's reading of a lesson note is judged against the note's truth, for the planner's tests and
// its measuring script only: nothing in the app imports this.
//
// A note's truth is what a teacher reads in it:
// - the rows are its stages, in order, and nothing else: no aside, particular or objective is ever a row;
// - a row's title is the stage's name without its dress (capitals compared loosely, where the dress was capitals);
// - a row's minutes are the stage's own, else its steps' sum; stages with neither share what the timed ones
//   leave of the duration chosen, at least 1 each, so that the rows add up to it;
// - every text of a stage is in its row's description: its own text, what each side does, its asides, its
//   steps, the plain form of its equation (blanks squashed, a closing stop ignored; an equation's blanks ignored);
// - the objectives read "1. …\n2. …", one to a line as the note parts them (by its marks, lines and semicolons),
//   without marks or lead-in; a sentence is one objective, whatever commas and "and" it holds.
//
// Two judgements: `problemsOf` (the reading is the truth) and `textsLost` (every sentence of the note, a stage's
// or an objective, is somewhere in the reading, whatever place it took). The texts the truth keeps out of rows
// (particulars, materials, references, the assignment…) have no place in a reading and are never looked for.

import { readAnswer, type AnswerPlan } from '@/features/lesson-planner/answer';

export interface TruthRow {
  title: string;
  /** Its own minutes, else its steps' sum; null when it has neither and shares what the others leave. */
  minutes: number | null;
  /** Every text of the stage, each to be found in the row's description. */
  texts: string[];
  /** The plain form of its equation, to be found in the description. */
  equation: string | null;
}

export interface Truth {
  rows: TruthRow[];
  /** The objectives as the planner shows them ("1. …\n2. …"); null when the note gives none. */
  objectives: string | null;
  /** Texts that are no stage's and must be in no row: particulars, objectives, their lead-in, the note's own sections. */
  inNoRow: string[];
}

export interface Judging {
  /** The lesson's duration chosen on the screen, in minutes. */
  chosen: number;
  /** Whether titles are compared without their letter case, for notes that name their stages in capitals. */
  looseTitles?: boolean;
}

const squash = (value: string) => value.replace(/\s+/g, ' ').trim();
/** Bold and italic marks a note writes inside a sentence, which a reading may keep or take off. */
const unmarked = (value: string) => value.replace(/\*\*|__/g, '');
/**
 * Whether `whole` holds `part`, runs of blanks aside, and the stop that closes `part`. A part written with bold or
 * italic marks inside it is held with or without them.
 */
export function holds(whole: string, part: string): boolean {
  const bare = (text: string) => squash(text).replace(/[.!?]$/, '');
  if (squash(whole).includes(bare(part))) return true;
  return /\*\*|__/.test(part) && squash(unmarked(whole)).includes(bare(unmarked(part)));
}
// A power written in raised characters, as the planner shows one, and the same power after a caret, as a truth may
// write it: "c²" is "c^2", "10²³" is "10^{23}", "(1 + r)ⁿ" is "(1 + r)^n".
const RAISED: Record<string, string> = { '⁰': '0', '¹': '1', '²': '2', '³': '3', '⁴': '4', '⁵': '5', '⁶': '6', '⁷': '7', '⁸': '8', '⁹': '9', 'ⁿ': 'n', '⁺': '+', '⁻': '-' };
const powers = (text: string) =>
  text.replace(/[⁰¹²³⁴⁵⁶⁷⁸⁹ⁿ⁺⁻]+/g, (run) => `^${[...run].map((c) => RAISED[c]).join('')}`).replace(/\^\{([^{}]*)\}/g, '^$1');
/** Whether `whole` holds an equation, blanks and the writing of its powers aside: "1/4+1/4=1/2" is "1/4 + 1/4 = 1/2". */
const holdsEquation = (whole: string, plain: string) => powers(whole.replace(/\s+/g, '')).includes(powers(plain.replace(/\s+/g, '')));
const sum = (values: number[]) => values.reduce((a, b) => a + b, 0);

/** Whether two objectives texts say the same, item by item, a stop that closes an item aside. */
function sameObjectives(read: string | null, truth: string | null): boolean {
  if (read === null || truth === null) return read === truth;
  const items = (text: string) => text.split('\n').map((item) => item.replace(/[.!?]$/, ''));
  return items(read).join('\n') === items(truth).join('\n');
}

/** The planner's reading of a reply, or what it threw. */
export function read(reply: string, chosen: number, nowMs: number): AnswerPlan | Error {
  try {
    return readAnswer(reply, chosen, nowMs);
  } catch (error) {
    return error instanceof Error ? error : new Error(String(error));
  }
}

/** How the reading breaks the note's truth, one sentence each; empty when it keeps it. */
export function problemsOf(truth: Truth, reading: AnswerPlan | Error, { chosen, looseTitles = false }: Judging): string[] {
  if (reading instanceof Error) return [`the reader threw: ${reading.stack ?? reading.message}`];
  const rows = reading.activities;
  const problems: string[] = [];
  const titled = (title: string, name: string) => (looseTitles ? squash(title).toLowerCase() === name.toLowerCase() : squash(title) === name);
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
    if (total !== chosen) problems.push(`the rows add up to ${total} minutes, not the ${chosen} chosen, though some stages share what the others leave`);
  }
  if (!sameObjectives(reading.objectives, truth.objectives)) problems.push(`the objectives read ${JSON.stringify(reading.objectives)}, not ${JSON.stringify(truth.objectives)}`);
  // A text that is no stage's is a line of its own where it is written (an objective, a particular): a row holds it
  // when one of its lines opens with it, its mark aside, not when a sentence of a stage says the same words.
  const opensALine = (whole: string, part: string) =>
    whole.split('\n').some((line) => holds(line, part) && squash(unmarked(line)).replace(/^(?:[-•*]|\(?\w{1,3}[.):])\s+/, '').startsWith(squash(unmarked(part)).replace(/[.!?]$/, '')));
  rows.forEach((row, n) => {
    for (const text of truth.inNoRow) {
      if (opensALine(`${row.title}\n${row.description}`, text)) problems.push(`row ${n + 1} ${JSON.stringify(row.title)} holds ${JSON.stringify(text)}, which is no stage's`);
    }
  });
  return problems;
}

/** The objectives one by one, without the numbers the planner shows them with. */
const objectiveItems = (objectives: string | null) =>
  (objectives ?? '').split('\n').map((line) => line.replace(/^\s*\d+\.\s*/, '').trim()).filter((line) => line !== '');

/**
 * The sentences of the note that are nowhere in the reading, one sentence each: a stage's texts and equation,
 * and each objective, looked for in every row's title and description and in the objectives.
 */
export function textsLost(truth: Truth, reading: AnswerPlan | Error): string[] {
  if (reading instanceof Error) return [`the reader threw: ${reading.message}`];
  const everything = [reading.objectives ?? '', ...reading.activities.flatMap((row) => [row.title, row.description])].join('\n');
  const lost: string[] = [];
  for (const stage of truth.rows) {
    for (const text of stage.texts) if (!holds(everything, text)) lost.push(`${JSON.stringify(text)} of "${stage.title}" is nowhere`);
    if (stage.equation !== null && !holdsEquation(everything, stage.equation)) lost.push(`the equation ${JSON.stringify(stage.equation)} of "${stage.title}" is nowhere`);
  }
  for (const objective of objectiveItems(truth.objectives)) {
    if (!holds(everything, objective)) lost.push(`the objective ${JSON.stringify(objective)} is nowhere`);
  }
  return lost;
}

/** The truth, a line for the objectives, each row and what must be in no row. */
export const truthLines = (truth: Truth) => [
  `  objectives: ${JSON.stringify(truth.objectives)}`,
  ...truth.rows.map((r, n) =>
    `  ${n + 1}. ${JSON.stringify(r.title)} | ${r.minutes === null ? 'shares what is left' : `${r.minutes} min`} | ` +
    [...r.texts.map((t) => JSON.stringify(t)), ...(r.equation === null ? [] : [`equation ${JSON.stringify(r.equation)}`])].join(', ')),
  `  in no row: ${truth.inNoRow.map((t) => JSON.stringify(t)).join(', ')}`,
];

/** What was read, a line for the objectives and each row. */
export const readLines = (reading: AnswerPlan | Error) =>
  reading instanceof Error
    ? [`  the reader threw: ${reading.message}`]
    : [
      `  objectives: ${JSON.stringify(reading.objectives)}`,
      ...reading.activities.map((a, n) => `  ${n + 1}. ${JSON.stringify(a.title)} | ${a.duration} min | ${JSON.stringify(a.description)}`),
    ];
