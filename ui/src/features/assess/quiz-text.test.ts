import { describe, expect, it } from 'vitest';
import type { QuizQuestion } from '@/lib/quiz/types';
import { badgeLetter, formatElapsed, hintFor, readAloudText, shownOption, shownOptions } from './quiz-text';
import { tutorDraftFor } from './tutor-topic';

const question = (over: Partial<QuizQuestion>): QuizQuestion => ({
  id: 'q',
  question: 'Solve for x: 2x + 5 = 15',
  options: ['x = 3', 'x = 5', 'x = 7', 'x = 10'],
  correctAnswer: 1,
  explanation: 'Subtract 5 from both sides: 2x = 10. Divide both sides by 2: x = 5.',
  difficulty: 'easy',
  ...over,
});

describe('formatElapsed', () => {
  it.each([
    [0, '00:00'],
    [59, '00:59'],
    [75, '01:15'],
    [3600, '60:00'],
    [3725, '62:05'],
    [6000, '100:00'],
  ])('%i s reads %s', (seconds, text) => {
    expect(formatElapsed(seconds)).toBe(text);
  });
});

describe('hintFor', () => {
  it.each([
    [undefined, 'Hint: Subtract 5 from both sides: 2x = 10. Think about this carefully.'],
    ['2.5 is half of 5.', 'Hint: 2. Think about this carefully.'],
    ['No full stop here', 'Hint: No full stop here. Think about this carefully.'],
    ['Remember BODMAS!', 'Hint: Remember BODMAS! Think about this carefully.'],
    ['', 'Hint: Consider each option carefully. The answer relates to Linear Equations.'],
  ])('explanation %j gives %j', (explanation, hint) => {
    const q = explanation === undefined ? question({}) : question({ explanation });
    expect(hintFor(q, 'Linear Equations')).toBe(hint);
  });
});

describe('reading a question aloud', () => {
  it('names every option by its letter in the alphabet, also past D', () => {
    const q = question({ options: ['1', '2', '3', '4', '5'] });
    expect(readAloudText(q, 3)).toBe(
      'Question 3. Solve for x: 2x + 5 = 15. The options are: Option A: 1. Option B: 2. Option C: 3. Option D: 4. Option E: 5',
    );
  });

  it('ends each sentence with one stop when the question or an option brings its own', () => {
    const q = question({ question: 'Which is a noun?', options: ['Run.', 'Boy', 'Quickly!', 'Blue.'] });
    expect(readAloudText(q, 1)).toBe(
      'Question 1. Which is a noun? The options are: Option A: Run. Option B: Boy. Option C: Quickly! Option D: Blue.',
    );
  });

  it.each([
    ['What part of speech is the word in bold: The **tall** boy ran.', 'What part of speech is the word in bold: The tall boy ran.'],
    ['Which word is in italics: She *quickly* ran home?', 'Which word is in italics: She quickly ran home?'],
    ['Evaluate 2 *3* 4', 'Evaluate 2 *3* 4.'],
  ])('reads a question that points at a word without the marks, and a sign as written: %j', (asked, spoken) => {
    expect(readAloudText(question({ question: asked, options: ['a', 'an'] }), 1)).toBe(`Question 1. ${spoken} The options are: Option A: a. Option B: an`);
  });

  it.each([
    ['The missing article is a/an:', 'Question 1. The missing article is a/an: The options are: Option A: a. Option B: an'],
    ['Complete: Ọ̀rẹ́ mi…', 'Question 1. Complete: Ọ̀rẹ́ mi… The options are: Option A: a. Option B: an'],
    ['Which word fits in “She is ___ honest girl.”', 'Question 1. Which word fits in “She is ___ honest girl.” The options are: Option A: a. Option B: an'],
  ])('adds no stop after a question that ends in a closing mark: %j', (asked, spoken) => {
    expect(readAloudText(question({ question: asked, options: ['a', 'an'] }), 1)).toBe(spoken);
  });

  // The letter is said before each option, so an option's own label that repeats it is left out; a
  // label naming another letter is what the option calls itself, and is read as written.
  it.each([
    [['A) 1/4', 'B) 1/2', 'C) 3/4', 'D) 1'], 'Option A: 1/4. Option B: 1/2. Option C: 3/4. Option D: 1'],
    [['(A) 54', 'B. 45', 'C: 36', 'd) 27'], 'Option A: 54. Option B: 45. Option C: 36. Option D: 27'],
    [['A) 2', 'B) 4', 'C) 6', 'D) 8', 'E) none of these'], 'Option A: 2. Option B: 4. Option C: 6. Option D: 8. Option E: none of these'],
    [['B) 54', 'A) 45'], 'Option A: B) 54. Option B: A) 45'],
    [['A.M.', 'A:30', 'A)'], 'Option A: A.M. Option B: A:30. Option C: A)'],
    [['Option A: 5 cm', 'Option B: 10 cm', 'option c. 15 cm', 'Option D) 20 cm'], 'Option A: 5 cm. Option B: 10 cm. Option C: 15 cm. Option D: 20 cm'],
    [['A - one', 'B – two', 'C — three', '[D] four'], 'Option A: one. Option B: two. Option C: three. Option D: four'],
    [['a - go', 'b - goes', 'c – went', 'd — gone'], 'Option A: go. Option B: goes. Option C: went. Option D: gone'],
    [['a - b', 'A - B', 'Option D: 4', 'Option B is right'], 'Option A: a - b. Option B: A - B. Option C: Option D: 4. Option D: Option B is right'],
  ])('reads the options %j as %j', (options, spoken) => {
    expect(readAloudText(question({ options }), 2)).toBe(`Question 2. Solve for x: 2x + 5 = 15. The options are: ${spoken}`);
  });

  it('shows a letter on the first four badges only', () => {
    expect([0, 1, 2, 3, 4].map(badgeLetter)).toEqual(['A', 'B', 'C', 'D', '']);
  });
});

describe('the review', () => {
  // An answer is reviewed as the runner showed it beside its badge: "Correct answer: 1/4", never "A) 1/4".
  it.each([
    [['A) 1/4', 'B) 1/2', 'C) 3/4', 'D) 1', 'E) 2'], ['1/4', '1/2', '3/4', '1', 'E) 2']],
    // Labels that do not run A, B, C, D each at its place are part of the options: all are shown whole.
    [['B) 54', '(b) 45', 'C. 36', 'D:30'], ['B) 54', '(b) 45', 'C. 36', 'D:30']],
    [['x = 3', 'x = 5'], ['x = 3', 'x = 5']],
    [['Option A: 5 cm', 'Option B: 10 cm', 'Option C - 15 cm', 'D - 20 cm'], ['5 cm', '10 cm', '15 cm', '20 cm']],
    [['A - B', 'a - b', 'B - A', 'Option D'], ['A - B', 'a - b', 'B - A', 'Option D']],
    [['a - go', 'b - goes', 'c - went', 'd - gone'], ['go', 'goes', 'went', 'gone']],
    [['a - go', 'c - goes', 'b - went', 'd - gone'], ['a - go', 'c - goes', 'b - went', 'd - gone']],
  ])('shows the options %j as %j', (options, shown) => {
    const q = question({ options });
    expect(options.map((_, i) => shownOption(q, i))).toEqual(shown);
    expect(shownOption(q, options.length)).toBe('');
  });
});

describe('one reading of the labels on the buttons, aloud, in the review and for the tutor', () => {
  // [options, the right one, the buttons, what is read aloud, the review's right answer, the tutor's]
  it.each([
    // Initials that do not run A, B, C, D each at its place are part of the options: shown whole.
    [['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], 0, ['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'],
      'Option A: O. Awolowo. Option B: A. Bello. Option C: N. Azikiwe. Option D: M. Okpara', 'O. Awolowo', 'O. Awolowo'],
    [['A. gambiae', 'An. funestus', 'C. quinquefasciatus', 'Ae. aegypti'], 0,
      ['A. gambiae', 'An. funestus', 'C. quinquefasciatus', 'Ae. aegypti'],
      'Option A: A. gambiae. Option B: An. funestus. Option C: C. quinquefasciatus. Option D: Ae. aegypti', 'A. gambiae', 'A. gambiae'],
    [['A) 10', '12', 'C) 13', '14'], 2, ['A) 10', '12', 'C) 13', '14'],
      'Option A: A) 10. Option B: 12. Option C: C) 13. Option D: 14', 'C) 13', 'C) 13'],
    // Labels that run in place, in any form the model writes them, are left out.
    [['A. gambiae', 'B. funestus', 'C. aegypti', 'D. arabiensis'], 0, ['gambiae', 'funestus', 'aegypti', 'arabiensis'],
      'Option A: gambiae. Option B: funestus. Option C: aegypti. Option D: arabiensis', 'gambiae', 'gambiae'],
    [['A.12', 'B.15', 'C:18', 'D) 20'], 1, ['12', '15', '18', '20'], 'Option A: 12. Option B: 15. Option C: 18. Option D: 20', '15', '15'],
    // Numbers that run 1, 2, 3, … each at its place are labels too: the badge says the letter.
    [['1. an', '2. a', '3. the', '4. no article'], 1, ['an', 'a', 'the', 'no article'],
      'Option A: an. Option B: a. Option C: the. Option D: no article', 'a', 'a'],
    [['(1) oxygen', '2) hydrogen', '3. nitrogen', '(4) neon'], 3, ['oxygen', 'hydrogen', 'nitrogen', 'neon'],
      'Option A: oxygen. Option B: hydrogen. Option C: nitrogen. Option D: neon', 'neon', 'neon'],
    // Numbers out of order, or that leave the same text, are part of the options.
    [['1. an', '3. a', '2. the', '4. no article'], 0, ['1. an', '3. a', '2. the', '4. no article'],
      'Option A: 1. an. Option B: 3. a. Option C: 2. the. Option D: 4. no article', '1. an', '1. an'],
    [['(1) only', '(2) only', '(1) and (2)', '(3) only'], 2, ['(1) only', '(2) only', '(1) and (2)', '(3) only'],
      'Option A: (1) only. Option B: (2) only. Option C: (1) and (2). Option D: (3) only', '(1) and (2)', '(1) and (2)'],
    [['1.5', '2.5', '3.5', '4.5'], 0, ['1.5', '2.5', '3.5', '4.5'], 'Option A: 1.5. Option B: 2.5. Option C: 3.5. Option D: 4.5', '1.5', '1.5'],
    // The fifth option has no badge, so its label stays on the button; aloud and for the tutor its letter is said.
    [['A) 2', 'B) 4', 'C) 6', 'D) 8', 'E) 10'], 4, ['2', '4', '6', '8', 'E) 10'],
      'Option A: 2. Option B: 4. Option C: 6. Option D: 8. Option E: 10', 'E) 10', '10'],
  ])('%j', (options, correctAnswer, buttons, spoken, reviewed, told) => {
    const q = question({ question: 'Which?', options, correctAnswer });
    expect(shownOptions(q)).toEqual(buttons);
    expect(readAloudText(q, 1)).toBe(`Question 1. Which? The options are: ${spoken}`);
    expect(shownOption(q, correctAnswer)).toBe(reviewed);
    expect(tutorDraftFor(q)).toBe(`I got the question "Which?" wrong. The correct answer is "${told}". Please explain it to me.`);
  });
});

describe('the tutor\'s draft', () => {
  it('tells the question on one line without its emphasis marks, signs kept', () => {
    const q = question({ question: 'Which word is the **plural** of\n_child_, if 2*3 = 6?', options: ['children', 'childs'], correctAnswer: 0 });
    expect(tutorDraftFor(q)).toBe(
      'I got the question "Which word is the plural of child, if 2*3 = 6?" wrong. The correct answer is "children". Please explain it to me.',
    );
  });
});
