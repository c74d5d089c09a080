import { describe, expect, it } from 'vitest';
import { bareQuestion } from './check-question';

describe('bareQuestion', () => {
  it.each([
    // The lead-in a model writes before the question, bold or not, in any case, in every subject.
    ['**Check:** What mark ends a question?', 'What mark ends a question?'],
    ['**Check**: What mark ends a question?', 'What mark ends a question?'],
    ['Check: What is 3 × 4?', 'What is 3 × 4?'],
    ['CHECK - Which gas do plants give out?', 'Which gas do plants give out?'],
    ['Quick check: Which word is a noun?', 'Which word is a noun?'],
    ['**Quick Check:** What is the capital of Nigeria?', 'What is the capital of Nigeria?'],
    ['*Quick check*: Kí ni “ọ̀rẹ́” ní èdè Gẹ̀ẹ́sì?', 'Kí ni “ọ̀rẹ́” ní èdè Gẹ̀ẹ́sì?'],
    ['Question: Which word fits: ___ orange?', 'Which word fits: ___ orange?'],
    ['__Question:__ Name a prime number.', 'Name a prime number.'],
    ['Check question: How many naira make 100 kobo?', 'How many naira make 100 kobo?'],
    // With the number the model gave it, before or after the lead-in.
    ['**Q2.** Check: Which word is a verb?', 'Which word is a verb?'],
    ['4. Check: Which word is a verb?', 'Which word is a verb?'],
    ['Check: 2. Which word is a verb?', 'Which word is a verb?'],
    // Emphasis marks around words come off; marks inside words, between digits or as a blank stay.
    ['What is the **plural** of child?', 'What is the plural of child?'],
    ['Which is *not* a mammal?', 'Which is not a mammal?'],
    ['Check: Which is __always__ true?', 'Which is always true?'],
    ['**Which word fits: The boy ___ to school?**', 'Which word fits: The boy ___ to school?'],
    ['What mark ends a question?**', 'What mark ends a question?'],
    ['** Which is a noun?', 'Which is a noun?'],
    ['What is 2*3*4?', 'What is 2*3*4?'],
    ['What is 5 * 3?', 'What is 5 * 3?'],
    ['Is H_2O water?', 'Is H_2O water?'],
    ['Fill the blank: The boy ___ to school.', 'Fill the blank: The boy ___ to school.'],
    // A word that only begins like a lead-in, or a question about checks, stays.
    ['Checkmate is a word from which game?', 'Checkmate is a word from which game?'],
    ['Check the sum: is 7 + 8 = 15?', 'Check the sum: is 7 + 8 = 15?'],
    ['Question marks end which sentences?', 'Question marks end which sentences?'],
    ['Questions: how many are there?', 'Questions: how many are there?'],
    // Nothing after the lead-in: the question stays as written.
    ['**Check:**', '**Check:**'],
    ['Question:', 'Question:'],
  ])('%j is %j', (question, bare) => {
    expect(bareQuestion(question)).toBe(bare);
  });
});
