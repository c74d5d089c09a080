import { describe, expect, it } from 'vitest';
import type { QuizQuestion } from '@/lib/quiz/types';
import { badgeLetter, formatElapsed, hintFor, readAloudText, shownOption } from './quiz-text';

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
    [['B) 54', '(b) 45', 'C. 36', 'D:30'], ['B) 54', '45', '36', 'D:30']],
    [['x = 3', 'x = 5'], ['x = 3', 'x = 5']],
    [['Option A: 5 cm', 'Option B: 10 cm', 'Option C - 15 cm', 'D - 20 cm'], ['5 cm', '10 cm', '15 cm', '20 cm']],
    [['A - B', 'a - b', 'B - A', 'Option D'], ['A - B', 'a - b', 'B - A', 'Option D']],
  ])('shows the options %j as %j', (options, shown) => {
    const q = question({ options });
    expect(options.map((_, i) => shownOption(q, i))).toEqual(shown);
    expect(shownOption(q, options.length)).toBe('');
  });
});
