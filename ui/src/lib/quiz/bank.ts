// Fixed quiz data: the five built-in quizzes, the bank of fifteen questions
// that answers when no other source has any, and the question counts a user
// can pick.

import type { AvailableQuiz, QuizDifficulty, QuizQuestion } from './types';

export const AVAILABLE_QUIZZES: readonly AvailableQuiz[] = [
  { id: 'quiz-math-algebra', subject: 'Mathematics', topic: 'Algebra', questionCount: 10, duration: 15, difficulty: 'medium' },
  { id: 'quiz-math-linear-eq', subject: 'Mathematics', topic: 'Linear Equations', questionCount: 10, duration: 15, difficulty: 'medium' },
  { id: 'quiz-eng-tenses', subject: 'English', topic: 'Tenses', questionCount: 10, duration: 12, difficulty: 'easy' },
  { id: 'quiz-sci-cells', subject: 'Basic Science', topic: 'Cells', questionCount: 10, duration: 12, difficulty: 'medium' },
  { id: 'quiz-tech-machines', subject: 'Basic Technology', topic: 'Simple Machines', questionCount: 10, duration: 15, difficulty: 'easy' },
];

/** The question counts a user can pick, in order. */
export const questionCountSteps: readonly number[] = [5, 10, 20, 30, 50, 100, 150, 200, 250, 300, 350, 400];

function bank(
  id: string,
  question: string,
  options: string[],
  correctAnswer: number,
  explanation: string,
  difficulty: QuizDifficulty,
): QuizQuestion {
  return { id, question, options, correctAnswer, explanation, difficulty };
}

/** Linear equations and algebraic expressions; serves every quiz whose other sources yield nothing. */
export const builtInQuestions: readonly QuizQuestion[] = [
  bank('mq-001', 'Solve for x: 2x + 5 = 15', ['x = 3', 'x = 5', 'x = 7', 'x = 10'], 1,
    'Subtract 5 from both sides: 2x = 10. Divide both sides by 2: x = 5.', 'easy'),
  bank('mq-002', 'Simplify: 3(x + 4) - 2x', ['x + 12', 'x + 4', '5x + 4', '3x + 12'], 0,
    'Expand the bracket: 3x + 12 - 2x. Collect like terms: x + 12.', 'easy'),
  bank('mq-003', 'If 5y - 3 = 2y + 9, find the value of y.', ['y = 2', 'y = 4', 'y = 6', 'y = 3'], 1,
    'Collect like terms: 5y - 2y = 9 + 3, so 3y = 12. Divide by 3: y = 4.', 'easy'),
  bank('mq-004', 'What is the value of x if x/3 + 2 = 7?', ['x = 9', 'x = 15', 'x = 21', 'x = 12'], 1,
    'Subtract 2 from both sides: x/3 = 5. Multiply both sides by 3: x = 15.', 'easy'),
  bank('mq-005', 'Solve: 4(2x - 1) = 3(x + 3)', ['x = 7/5', 'x = 13/5', 'x = 3', 'x = 2'], 1,
    'Expand: 8x - 4 = 3x + 9. Collect like terms: 5x = 13. Therefore x = 13/5.', 'medium'),
  bank('mq-006', 'If 2(x + 3) = x + 10, what is x?', ['x = 4', 'x = 7', 'x = 5', 'x = 3'], 0,
    'Expand: 2x + 6 = x + 10. Subtract x from both sides: x + 6 = 10. Therefore x = 4.', 'easy'),
  bank('mq-007', 'Solve the equation: 3x - 7 = 2(x + 1)', ['x = 9', 'x = 5', 'x = 8', 'x = 6'], 0,
    'Expand: 3x - 7 = 2x + 2. Subtract 2x: x - 7 = 2. Add 7: x = 9.', 'medium'),
  bank('mq-008', 'Find x if 7x + 2 = 5x + 14.', ['x = 4', 'x = 6', 'x = 8', 'x = 12'], 1,
    'Subtract 5x from both sides: 2x + 2 = 14. Subtract 2: 2x = 12. Divide by 2: x = 6.', 'medium'),
  bank('mq-009', 'If 3(2a + 1) - 4a = 11, find a.', ['a = 2', 'a = 4', 'a = 5', 'a = 3'], 1,
    'Expand: 6a + 3 - 4a = 11. Simplify: 2a + 3 = 11. Subtract 3: 2a = 8. Therefore a = 4.', 'medium'),
  bank('mq-010', 'Solve: (x + 5)/2 = (x - 1)/3 + 3', ['x = 1', 'x = 3', 'x = 5', 'x = 7'], 0,
    'Multiply through by 6: 3(x + 5) = 2(x - 1) + 18. Expand: 3x + 15 = 2x - 2 + 18. Simplify: 3x + 15 = 2x + 16. Therefore x = 1.', 'hard'),
  bank('mq-011', 'Which expression is equivalent to 5(2x - 3) + 4x?', ['14x - 15', '14x - 3', '10x - 15', '14x + 15'], 0,
    'Expand: 10x - 15 + 4x. Collect like terms: 14x - 15.', 'easy'),
  bank('mq-012', 'If x + y = 10 and x - y = 4, find the value of x.', ['x = 5', 'x = 6', 'x = 7', 'x = 8'], 2,
    'Add both equations: 2x = 14. Divide by 2: x = 7.', 'hard'),
  bank('mq-013', 'Solve for p: 2p/5 = 6', ['p = 12', 'p = 15', 'p = 10', 'p = 30'], 1,
    'Multiply both sides by 5: 2p = 30. Divide by 2: p = 15.', 'easy'),
  bank('mq-014', 'What is the value of m in: 4m - 3(m - 2) = 10?', ['m = 4', 'm = 6', 'm = 8', 'm = 10'], 0,
    'Expand: 4m - 3m + 6 = 10. Simplify: m + 6 = 10. Therefore m = 4.', 'medium'),
  bank('mq-015', 'Solve: 2(3x + 4) - 5(x - 2) = 20', ['x = 2', 'x = 4', 'x = 1', 'x = 6'], 0,
    'Expand: 6x + 8 - 5x + 10 = 20. Simplify: x + 18 = 20. Therefore x = 2.', 'hard'),
];
