import { describe, expect, it } from 'vitest';
import { parseStoredTime } from './dates';

describe('parseStoredTime', () => {
  it.each([
    // The database's own form is UTC.
    ['2026-01-15 08:30:00', '2026-01-15T08:30:00.000Z'],
    ['2026-01-15T08:30:00.123456+00:00', '2026-01-15T08:30:00.123Z'],
    ['2026-01-15T09:30:00+01:00', '2026-01-15T08:30:00.000Z'],
    ['2024-01-01T00:00:00Z', '2024-01-01T00:00:00.000Z'],
    ['2026-01-15', '2026-01-15T00:00:00.000Z'],
    ['yesterday', null],
    ['', null],
    [null, null],
  ])('%j', (text, iso) => {
    expect(parseStoredTime(text as string)?.toISOString() ?? null).toBe(iso);
  });
});
