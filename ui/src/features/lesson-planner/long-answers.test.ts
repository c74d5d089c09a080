// An answer far longer than a model writes still reads, every line shown once: a row of more lines than a call's
// arguments may hold (160,000 lines of working and rules under it, a megabyte) overflowed the stack where its lines
// were handed on as one call's arguments, in a stage's record and in a pair of a name and its text alike.

import { expect, it } from 'vitest';
import { readAnswer } from './answer';

const LINES = Array.from({ length: 160_000 }, (_, i) => (i % 2 === 0 ? `2x = ${i}` : '-----'));

it.each([
  ['a stage\'s record', { activities: [{ title: 'Solving', duration: '40 minutes', description: LINES }] }],
  ['a pair of a name and its text', { lesson_plan: [['Solving', '40 minutes', LINES.join('\n')]] }],
])('reads an activity of 160,000 lines of working, every line in its row, in %s', (_, answer) => {
  const { activities } = readAnswer(JSON.stringify(answer), 40, 0);
  expect(activities.map(({ title, duration }) => [title, duration])).toEqual([['Solving', '40']]);
  expect(activities[0].description === LINES.join('\n')).toBe(true);
});
