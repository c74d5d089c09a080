import { describe, expect, it } from 'vitest';
import { leadingLabel } from './format';

describe('leadingLabel', () => {
  it.each([
    // [text, the letter it starts with as a label, the text after it]
    // Labels as models write them.
    ['A) 54', 'A', '54'],
    ['A. 54', 'A', '54'],
    ['(A) 54', 'A', '54'],
    ['A: 54', 'A', '54'],
    ['  C)  x = 7', 'C', 'x = 7'],
    ['A)54', 'A', '54'],
    ['b) six', 'B', 'six'],
    ['D.\n2 and 3', 'D', '2 and 3'],
    ['[A] 54', 'A', '54'],
    ['A - one', 'A', 'one'],
    ['A – one', 'A', 'one'],
    ['A — one', 'A', 'one'],
    ['B - 10 cm', 'B', '10 cm'],
    ['C - ₦500', 'C', '₦500'],
    ['E) none of these', 'E', 'none of these'],
    ['Option A: 5 cm', 'A', '5 cm'],
    ['Option B: 10 cm', 'B', '10 cm'],
    ['Option A) 5 cm', 'A', '5 cm'],
    ['Option A - 5 cm', 'A', '5 cm'],
    ['option a. five', 'A', 'five'],
    ['OPTION (C) 15 cm', 'C', '15 cm'],
    // After the word "Option" a dash is a label whatever follows it, and the letter alone is one.
    ['Option A - B', 'A', 'B'],
    ['Option A', 'A', ''],
    // A label with nothing after it.
    ['A) ', 'A', ''],
    ['A)', 'A', ''],
    ['Option A:', 'A', ''],
  ])('%j starts with the label %s before %j', (text, letter, rest) => {
    expect(leadingLabel(text)).toEqual({ letter, rest });
  });

  it.each([
    // No blank after the full stop or colon, a word, or a dash with nothing after it.
    'A.M. and P.M.',
    'A:54',
    'Adjective',
    'A bus',
    'A -',
    'A',
    // Algebra and sets: a small letter before a dash, or a single letter, a bracket or a sign after it;
    // a dash needs a blank on each side.
    'a - b',
    'a - 2',
    'A - B',
    "A - B'",
    'A - (B ∪ C)',
    'A-level',
    'A -one',
    // The word "Option" in a sentence, not before a label.
    'Option B is the cheapest',
    'Options A and B',
  ])('%j starts with no label', (text) => {
    expect(leadingLabel(text)).toBeUndefined();
  });
});
