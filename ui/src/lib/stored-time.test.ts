import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { readStoredTime, utcDate } from './stored-time';

describe('readStoredTime', () => {
  // Far from Greenwich, so that reading a stored time as local time would show.
  const zone = process.env.TZ;
  beforeAll(() => {
    process.env.TZ = 'Pacific/Kiritimati';
  });
  afterAll(() => {
    process.env.TZ = zone;
    if (zone === undefined) delete process.env.TZ;
  });

  it.each([
    // [stored text, instant as ISO text or null]
    ['2026-03-25 23:30:00', '2026-03-25T23:30:00.000Z'],
    ['2026-03-25T23:30:00', '2026-03-25T23:30:00.000Z'],
    ['2026-03-25 08:05:09.250', '2026-03-25T08:05:09.250Z'],
    ['2026-03-25', '2026-03-25T00:00:00.000Z'],
    ['2026-03-25T23:30:00+01:00', '2026-03-25T22:30:00.000Z'],
    ['2026-03-25T23:30:00.123456Z', '2026-03-25T23:30:00.123Z'],
    ['yesterday', null],
    ['', null],
    [null, null],
    [undefined, null],
  ])('%j is %j', (stored, instant) => {
    expect(readStoredTime(stored)?.toISOString() ?? null).toBe(instant);
  });

  it('keeps the UTC date of a stored time that is already the next day locally', () => {
    expect(new Date('2026-03-25 23:30:00').toISOString()).not.toBe('2026-03-25T23:30:00.000Z'); // the trap
    expect(utcDate(readStoredTime('2026-03-25 23:30:00')!)).toBe('2026-03-25');
  });
});
