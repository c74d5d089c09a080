import { describe, expect, it } from 'vitest';
import { questionAfterNumber } from './class-quiz';

describe('questionAfterNumber', () => {
  it.each([
    // The question's own number, in the forms models write it, at the same number in the list.
    ['1. What is 2 + 2?', 1, 'What is 2 + 2?'],
    ['1) What is 2 + 2?', 1, 'What is 2 + 2?'],
    ['(3) Name a prime.', 3, 'Name a prime.'],
    ['2: Add 1/3 and 1/6.', 2, 'Add 1/3 and 1/6.'],
    ['1.) Halve 8.', 1, 'Halve 8.'],
    ['Q1. What is 2 + 2?', 1, 'What is 2 + 2?'],
    ['Q4: Add 1/4 and 2/4.', 4, 'Add 1/4 and 2/4.'],
    ['q.2 Halve 10.', 2, 'Halve 10.'],
    ['Q3 Halve 10.', 3, 'Halve 10.'],
    ['Q 5) Halve 10.', 5, 'Halve 10.'],
    ['Question 1: What is a fraction?', 1, 'What is a fraction?'],
    ['QUESTION 2 - Simplify 2/4.', 2, 'Simplify 2/4.'],
    ['Question 3 — Simplify 2/4.', 3, 'Simplify 2/4.'],
    ['No. 1) Simplify 2/4.', 1, 'Simplify 2/4.'],
    ['  10.  What is 5 × 2?', 10, 'What is 5 × 2?'],
    ['1.\nWhich is larger, 1/2 or 1/3?', 1, 'Which is larger, 1/2 or 1/3?'],
    // Another number is what the question says of itself: kept.
    ['2. What is 2 + 2?', 1, '2. What is 2 + 2?'],
    ['Question 3: Simplify 2/4.', 1, 'Question 3: Simplify 2/4.'],
    // A number that is part of the question is not a label.
    ['12 + 5 = ?', 12, '12 + 5 = ?'],
    ['1 + 1 = ?', 1, '1 + 1 = ?'],
    ['1.5 + 2.5 = ?', 1, '1.5 + 2.5 = ?'],
    ['3/4 of 12 is what?', 3, '3/4 of 12 is what?'],
    ['2:3 is a ratio. Simplify 4:6.', 2, '2:3 is a ratio. Simplify 4:6.'],
    ['1 - 1 = ?', 1, '1 - 1 = ?'],
    ['1000 people came. How many tens?', 1000, '1000 people came. How many tens?'],
    ['Quarter 1/4 of 8.', 1, 'Quarter 1/4 of 8.'],
    ['Name 3 prime numbers.', 3, 'Name 3 prime numbers.'],
    ['No 1 is odd or even?', 1, 'No 1 is odd or even?'],
    // Nothing after the number: the question stays as written.
    ['1.', 1, '1.'],
    ['Q1: ', 1, 'Q1: '],
  ])('%j at number %d is shown %j', (question, number, shown) => {
    expect(questionAfterNumber(question, number)).toBe(shown);
  });
});
