import { describe, expect, it } from 'vitest';
import { averageScore } from './figures';

describe('average score', () => {
  it.each([
    [[], 0],
    [[85, 72, 90], 82],
    [[50, 51], 51],
    [[33.333], 33],
  ])('%j → %i', (scores, average) => {
    expect(averageScore(scores.map((score) => ({ score })))).toBe(average);
  });
});
