import { describe, expect, it } from 'vitest';
import type { AnswerPlan } from '@/features/lesson-planner/answer';
import { problemsOf, textsLost, type Truth } from './reading-judge';

const truth: Truth = {
  objectives: '1. define a noun\n2. give examples of nouns',
  rows: [
    { title: 'Introduction', minutes: 5, texts: ['Teacher points at a chair.'], equation: null },
    { title: 'Practice', minutes: null, texts: ['Pupils name **five** nouns.'], equation: null },
  ],
  inNoRow: ['Chalk and pictures'],
};

const row = (title: string, duration: string, description: string) => ({ id: title, title, duration, description });
const reading = (objectives: string | null, ...activities: ReturnType<typeof row>[]): AnswerPlan => ({ objectives, activities });
const right = reading('1. define a noun\n2. give examples of nouns', row('Introduction', '5', 'Teacher points at a chair.'), row('Practice', '35', 'Pupils name five nouns.'));

describe('the judge of a reading', () => {
  it.each([
    ['the truth, a bold word read plain', right, 0, []],
    ['a stage\'s text under another stage, which is no text lost',
      reading(right.objectives, row('Introduction', '5', ''), row('Practice', '35', 'Teacher points at a chair.\nPupils name five nouns.')), 1, []],
    ['an objective taken for a row, which is no text lost',
      reading('1. define a noun', right.activities[0], right.activities[1], row('give examples of nouns', '1', '')), 3, []],
    ['a text that is nowhere', reading(right.objectives, row('Introduction', '5', ''), right.activities[1]), 1,
      ['"Teacher points at a chair." of "Introduction" is nowhere']],
    ['an objective that is nowhere', reading('1. define a noun', ...right.activities), 1, ['the objective "give examples of nouns" is nowhere']],
  ])('judges %s', (_, read, problems, lost) => {
    expect(problemsOf(truth, read, { chosen: 40 })).toHaveLength(problems);
    expect(textsLost(truth, read)).toEqual(lost);
  });

  it.each([
    ['raised digits as a caret', 'c² = a² + b²', 'c^2 = a^2 + b^2', true],
    ['a raised number as a caret and braces', 'N_A = 6.02 × 10²³', 'N_A = 6.02 × 10^{23}', true],
    ['a raised letter', 'A = P(1 + r/100)ⁿ', 'A = P(1 + r/100)^n', true],
    ['another power', 'c² = a² + b²', 'c^3 = a^2 + b^2', false],
    ['a digit that is no power', 'c2 = a2 + b2', 'c^2 = a^2 + b^2', false],
  ])('finds an equation whatever the writing of its powers: %s', (_, shown, plain, found) => {
    const withEquation: Truth = { ...truth, rows: [truth.rows[0], { ...truth.rows[1], equation: plain }] };
    const read = reading(right.objectives, right.activities[0], row('Practice', '35', `Pupils name five nouns.\n${shown}`));
    expect(textsLost(withEquation, read)).toEqual(found ? [] : [`the equation ${JSON.stringify(plain)} of "Practice" is nowhere`]);
  });

  it('holds an aside of the note out of rows, and the untimed rows to the duration chosen', () => {
    const aside = reading(right.objectives, right.activities[0], row('Practice', '30', 'Pupils name five nouns.\nChalk and pictures'));
    expect(problemsOf(truth, aside, { chosen: 40 })).toEqual([
      'the rows add up to 35 minutes, not the 40 chosen, though some stages share what the others leave',
      'row 2 "Practice" holds "Chalk and pictures", which is no stage\'s',
    ]);
  });
});
