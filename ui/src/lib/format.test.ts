import { describe, expect, it } from 'vitest';
import { optionBesideBadge } from './format';

describe('optionBesideBadge', () => {
  it.each([
    // The option's own label, as models write it, on the badge of the same letter.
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
    ['Option A: 5 cm', 'A', '5 cm'],
    ['Option B: 10 cm', 'B', '10 cm'],
    ['Option A) 5 cm', 'A', '5 cm'],
    ['Option A - 5 cm', 'A', '5 cm'],
    ['option a. five', 'A', 'five'],
    ['OPTION (C) 15 cm', 'C', '15 cm'],
    // After the word "Option" a dash is a label whatever follows it.
    ['Option A - B', 'A', 'B'],
    // A label naming another letter is what the option calls itself: shown as written.
    ['B) 54', 'A', 'B) 54'],
    ['(C) 54', 'A', '(C) 54'],
    ['Option B: 10 cm', 'A', 'Option B: 10 cm'],
    ['B - one', 'A', 'B - one'],
    // Not a label: no blank after the full stop or colon, a word, or nothing after the label.
    ['A.M. and P.M.', 'A', 'A.M. and P.M.'],
    ['A:54', 'A', 'A:54'],
    ['Adjective', 'A', 'Adjective'],
    ['A) ', 'A', 'A) '],
    ['A)', 'A', 'A)'],
    ['Option A:', 'A', 'Option A:'],
    ['Option A', 'A', 'Option A'],
    ['A -', 'A', 'A -'],
    // Algebra and sets, not labels: a small letter before a dash, or a single letter, a bracket or
    // a sign after it; a dash needs a blank on each side.
    ['a - b', 'A', 'a - b'],
    ['a - 2', 'A', 'a - 2'],
    ['A - B', 'A', 'A - B'],
    ["A - B'", 'A', "A - B'"],
    ['A - (B ∪ C)', 'A', 'A - (B ∪ C)'],
    ['A-level', 'A', 'A-level'],
    ['A -one', 'A', 'A -one'],
    // The word "Option" in a sentence, not before a label.
    ['Option B is the cheapest', 'B', 'Option B is the cheapest'],
    ['Options A and B', 'A', 'Options A and B'],
    ['A bus', 'A', 'A bus'],
    // No badge (the quiz runner letters only the first four): nothing repeats, nothing is dropped.
    ['E) none of these', '', 'E) none of these'],
  ])('%j on badge %j reads %j', (option, badge, shown) => {
    expect(optionBesideBadge(option, badge)).toBe(shown);
  });
});
