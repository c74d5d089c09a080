import { describe, expect, it } from 'vitest';
import { withoutOwnNumber } from './question-number';

describe('withoutOwnNumber', () => {
  it.each([
    // The question's own number, in the forms models write it, whatever place the question has.
    ['1. What is 2 + 2?', 'What is 2 + 2?'],
    ['2. What is 9 × 7?', 'What is 9 × 7?'],
    ['1) What is 2 + 2?', 'What is 2 + 2?'],
    ['(3) Name a prime.', 'Name a prime.'],
    ['2: Add 1/3 and 1/6.', 'Add 1/3 and 1/6.'],
    ['1.) Halve 8.', 'Halve 8.'],
    ['Q1. What is 2 + 2?', 'What is 2 + 2?'],
    ['Q4: Add 1/4 and 2/4.', 'Add 1/4 and 2/4.'],
    ['q.2 Halve 10.', 'Halve 10.'],
    ['Q3 Halve 10.', 'Halve 10.'],
    ['Q 5) Halve 10.', 'Halve 10.'],
    ['Question 1: What is a fraction?', 'What is a fraction?'],
    ['QUESTION 2 - Simplify 2/4.', 'Simplify 2/4.'],
    ['Question 3 — Simplify 2/4.', 'Simplify 2/4.'],
    ['No. 1) Simplify 2/4.', 'Simplify 2/4.'],
    ['  10.  What is 5 × 2?', 'What is 5 × 2?'],
    ['1.\nWhich is larger, 1/2 or 1/3?', 'Which is larger, 1/2 or 1/3?'],
    // Set in marks, or with no blank before the question's first word.
    ['**3.** Which of these is a gas?', 'Which of these is a gas?'],
    ['**3**. Which of these is a gas?', 'Which of these is a gas?'],
    ['**Question 3:** Which of these is a gas?', 'Which of these is a gas?'],
    ['*Q2:* Name a noun.', 'Name a noun.'],
    ['__4)__Which is odd?', 'Which is odd?'],
    ['1.What is a noun?', 'What is a noun?'],
    ['2)Which is odd?', 'Which is odd?'],
    ['1 - What is a noun?', 'What is a noun?'],
    ['3 – Which is odd?', 'Which is odd?'],
    // Marks around the number with its colon, stop or dash after them: nothing of the number is left.
    ['**Question 3**: What is a noun?', 'What is a noun?'],
    ['**Q3**: What is a noun?', 'What is a noun?'],
    ['**Q3** : What is a noun?', 'What is a noun?'],
    ['*Q2*: Name a noun.', 'Name a noun.'],
    ['__Question 4__. Which is odd?', 'Which is odd?'],
    ['**Question 5** - Which is odd?', 'Which is odd?'],
    ['**Q1.** 100 kobo make how many naira?', '100 kobo make how many naira?'],
    ['**Q2:** 100 kobo make how many naira?', '100 kobo make how many naira?'],
    ['**Q1**. 100 kobo make how many naira?', '100 kobo make how many naira?'],
    // A number that is part of the question is no label.
    ['12 + 5 = ?', '12 + 5 = ?'],
    ['1 + 1 = ?', '1 + 1 = ?'],
    ['1.5 + 2.5 = ?', '1.5 + 2.5 = ?'],
    ['2.x = 6. Find x.', '2.x = 6. Find x.'],
    ['3/4 of 12 is what?', '3/4 of 12 is what?'],
    ['2:3 is a ratio. Simplify 4:6.', '2:3 is a ratio. Simplify 4:6.'],
    ['1 - 1 = ?', '1 - 1 = ?'],
    ['10 - x = 4. Find x.', '10 - x = 4. Find x.'],
    ['1000 people came. How many tens?', '1000 people came. How many tens?'],
    ['Quarter 1/4 of 8.', 'Quarter 1/4 of 8.'],
    ['Name 3 prime numbers.', 'Name 3 prime numbers.'],
    ['No 1 is odd or even?', 'No 1 is odd or even?'],
    ['**Which** of these is a gas?', '**Which** of these is a gas?'],
    ['**12** pupils share 36 oranges. How many each?', '**12** pupils share 36 oranges. How many each?'],
    ['**Q3**', '**Q3**'],
    ['**Q3**:', '**Q3**:'],
    // A number the question is about: a sign, a digit or a sentence about it follows, in every subject.
    ['(2) + (3) = ?', '(2) + (3) = ?'],
    ['(5) × (4) = ?', '(5) × (4) = ?'],
    ['(3) - (1) = ?', '(3) - (1) = ?'],
    ['10: 2 simplified is?', '10: 2 simplified is?'],
    ['6: 3 is a ratio of?', '6: 3 is a ratio of?'],
    ['No. 10 is even. True or false?', 'No. 10 is even. True or false?'],
    ['2. is the only even prime. True or false?', '2. is the only even prime. True or false?'],
    ['1) mole of water weighs how many grams?', '1) mole of water weighs how many grams?'],
    ['Q.5 + 2?', 'Q.5 + 2?'],
    ['Q.5 × 2 = ?', 'Q.5 × 2 = ?'],
    ['(4) = ?', '(4) = ?'],
    // The question starts after the number with a capital, a letter alone, a bracket or, after a named
    // number, a digit.
    ['1. x + 2 = 5. Find x.', 'x + 2 = 5. Find x.'],
    ['3) (a) Name a noun.', '(a) Name a noun.'],
    ['Question 2: 25 pupils share 50 oranges. How many each?', '25 pupils share 50 oranges. How many each?'],
    ['No. 4) Which is odd?', 'Which is odd?'],
    ['1. Ọ̀rẹ́ mi ni Ade. Kí ni “ọ̀rẹ́”?', 'Ọ̀rẹ́ mi ni Ade. Kí ni “ọ̀rẹ́”?'],
    // Nothing after the number: the question stays as written.
    ['1.', '1.'],
    ['Q1: ', 'Q1: '],
    ['**2.**', '**2.**'],
  ])('%j is shown %j', (question, shown) => {
    expect(withoutOwnNumber(question)).toBe(shown);
  });
});
