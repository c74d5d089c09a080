import { describe, expect, it } from 'vitest';
import { answerWithoutWord } from './class-quiz';

describe('answerWithoutWord', () => {
  it.each([
    ['Answer: It turns to water', 'It turns to water'],
    ['answer:  56', '56'],
    ['ANSWER - 7 × 8 = 56', '7 × 8 = 56'],
    ['**Answer:** Oxygen', 'Oxygen'],
    ['Ans: 12', '12'],
    ['Ans. - 12', '12'],
    // An answer that only begins like the word is kept whole.
    ['Answers vary: any two gases', 'Answers vary: any two gases'],
    ['Answer the question in full', 'Answer the question in full'],
    ['Answer-based marking', 'Answer-based marking'],
    ['It turns to water', 'It turns to water'],
    ['Answer:', 'Answer:'],
  ])('%j is shown %j', (answer, shown) => {
    expect(answerWithoutWord(answer)).toBe(shown);
  });
});
