import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { filledStars, formatAttemptTime, progressFigures, scoreColour } from './progress-figures';

// Lagos is an hour ahead of UTC: a stored time read as local time would be an hour off.
const zone = process.env.TZ;
beforeAll(() => {
  process.env.TZ = 'Africa/Lagos';
});
afterAll(() => {
  process.env.TZ = zone;
});

const NOW = Date.UTC(2026, 2, 15, 12, 0, 0);

describe('formatAttemptTime', () => {
  it.each([
    ['2026-03-15 11:30:00', 'Just now'],
    ['2026-03-15 12:30:00', 'Just now'],
    ['2026-03-15 11:00:00', '1 hour ago'],
    ['2026-03-15 11:00:01', 'Just now'],
    ['2026-03-15 07:00:00', '5 hours ago'],
    ['2026-03-14 12:00:01', '23 hours ago'],
    ['2026-03-14 06:00:00', 'Yesterday'],
    ['2026-03-12 12:00:00', '3 days ago'],
    ['2026-03-08 12:00:01', '6 days ago'],
    ['2026-03-05 12:00:00', '5 Mar'],
    ['2026-03-15T10:00:00+00:00', '2 hours ago'],
    ['2026-03-15T09:59:59.500Z', '2 hours ago'],
    ['2026-03-15T12:00:00+03:00', '3 hours ago'],
    ['2026-03-05', '5 Mar'],
    ['not a time', 'not a time'],
  ])('%s reads %j at noon UTC', (createdAt, text) => {
    expect(formatAttemptTime(createdAt, NOW)).toBe(text);
  });
});

describe('an attempt’s score', () => {
  it.each([
    // [stored score, colour, filled stars]
    [66.67, '#D97706', 3],
    [59.5, '#D97706', 3],
    [59.4, '#EF4444', 3],
    [80, '#16A34A', 4],
    [79.5, '#16A34A', 4],
    [100, '#16A34A', 5],
    [49, '#EF4444', 2],
    [0, '#EF4444', 0],
  ])('%d %% is %s with %i stars', (score, colour, stars) => {
    const percent = Math.round(score);
    expect([scoreColour(percent), filledStars(percent)]).toEqual([colour, stars]);
  });
});

describe('progressFigures', () => {
  it('counts each mastery level and averages the scores', () => {
    const rows = [
      { score: 85, mastery_level: 'mastered' },
      { score: 72, mastery_level: 'working_towards' },
      { score: 40, mastery_level: 'needs_attention' },
      { score: 50.5, mastery_level: 'unknown' },
    ];
    expect(progressFigures(rows.slice(0, 3))).toEqual({ mastered: 1, working: 1, attention: 1, average: 66, base: 3 });
    expect(progressFigures(rows)).toEqual({ mastered: 1, working: 1, attention: 1, average: 62, base: 4 });
  });

  it('without rows the figures are 0 and the bar’s whole is 1', () => {
    expect(progressFigures([])).toEqual({ mastered: 0, working: 0, attention: 0, average: 0, base: 1 });
  });
});
