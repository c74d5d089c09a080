import { describe, expect, it } from 'vitest';
import { builtInQuestions } from './bank';

const gcd = (a: bigint, b: bigint): bigint => (b === 0n ? a : gcd(b, a % b));

// A number as options write it: whole ("6,800" with its thousands), decimal ("2.6"), fraction ("13/5")
// or mixed ("2 3/5"), with an optional minus.
const NUMBER = /^([-\u2212]?)(?:(\d+) (?=\d+\/))?(\d{1,3}(?:,\d{3})+|\d+)(?:\.(\d+))?(?:\/(\d+))?$/;

/**
 * What an option says, for telling two options apart: a number, also after "x = ", as its value in
 * lowest terms, so "x = 2.6", "13/5" and "2 3/5" are one; anything else as written, blanks left out.
 */
function optionValue(option: string): string {
  const text = option.replace(/^\s*[a-z]\s*=\s*/i, '').replace(/\s+/g, ' ').trim();
  const found = NUMBER.exec(text);
  if (!found) return text.replace(/\s/g, '');
  const [, minus, whole, digits, decimals = '', under = '1'] = found;
  const scale = 10n ** BigInt(decimals.length);
  const denominator = BigInt(under) * scale;
  let numerator = BigInt(digits.replace(/,/g, '') + decimals);
  if (whole) numerator += BigInt(whole) * denominator;
  if (denominator === 0n) return text;
  const common = gcd(numerator, denominator);
  return `${minus ? '-' : ''}${numerator / common}/${denominator / common}`;
}

describe('optionValue', () => {
  it.each([
    ['x = 2.6', 'x = 13/5'],
    ['2 1/3', '7/3'],
    ['0.50', '1/2'],
    ['6,800', '6800'],
    ['y = 4', '4'],
    ['\u22123', '-3'],
    ['x + 12', 'x+12'],
  ])('%j and %j are one value', (a, b) => {
    expect(optionValue(a)).toBe(optionValue(b));
  });

  it.each([
    ['x = 3', 'x = 2'],
    ['1/2', '2/1'],
    ['-3', '3'],
    ['2, 8, 1', '2, 8, 2'],
    ['x + 12', '12 + x'],
    ['14x - 15', '14x + 15'],
  ])('%j and %j are two', (a, b) => {
    expect(optionValue(a)).not.toBe(optionValue(b));
  });
});

describe('the bank', () => {
  it('offers no value twice in a question', () => {
    const repeated = builtInQuestions
      .filter((q) => new Set(q.options.map(optionValue)).size !== q.options.length)
      .map((q) => [q.id, q.options]);
    expect(repeated).toEqual([]);
  });
});
