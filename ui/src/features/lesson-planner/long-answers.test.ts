// An answer far longer than a model writes still reads, every line shown once: a row of more lines than a call's
// arguments may hold (160,000 lines of working and rules under it, a megabyte) overflowed the stack where its lines
// were handed on as one call's arguments.

import { expect, it } from 'vitest';
import { readAnswer } from './answer';

it('reads an activity of 160,000 lines of working, every line in its row', () => {
  const lines = Array.from({ length: 160_000 }, (_, i) => (i % 2 === 0 ? `2x = ${i}` : '-----'));
  const answer = { activities: [{ title: 'Solving', duration: '40 minutes', description: lines }] };
  const { activities } = readAnswer(JSON.stringify(answer), 40, 0);
  expect(activities.map(({ title, duration }) => [title, duration])).toEqual([['Solving', '40']]);
  expect(activities[0].description === lines.join('\n')).toBe(true);
});
