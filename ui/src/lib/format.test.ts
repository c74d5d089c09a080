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
    // A label naming another letter is what the option calls itself: shown as written.
    ['B) 54', 'A', 'B) 54'],
    ['(C) 54', 'A', '(C) 54'],
    // Not a label: no blank after the full stop or colon, a word, or nothing after the label.
    ['A.M. and P.M.', 'A', 'A.M. and P.M.'],
    ['A:54', 'A', 'A:54'],
    ['Adjective', 'A', 'Adjective'],
    ['A) ', 'A', 'A) '],
    ['A)', 'A', 'A)'],
    // No badge (the quiz runner letters only the first four): nothing repeats, nothing is dropped.
    ['E) none of these', '', 'E) none of these'],
  ])('%j on badge %j reads %j', (option, badge, shown) => {
    expect(optionBesideBadge(option, badge)).toBe(shown);
  });
});
