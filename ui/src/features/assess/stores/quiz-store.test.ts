import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { QuizQuestion } from '@/lib/quiz/types';
import type { User } from '@/lib/types';

vi.mock('@/lib/bridge/commands', () => ({ saveQuizAttempt: vi.fn() }));

const { saveQuizAttempt } = vi.mocked(await import('@/lib/bridge/commands'));
const { useQuizStore } = await import('./quiz-store');
const { useAuthStore } = await import('@/stores/auth-store');

const question = (id: string, correctAnswer: number): QuizQuestion => ({
  id,
  question: id,
  options: ['a', 'b', 'c', 'd'],
  correctAnswer,
  explanation: '',
  difficulty: 'easy',
});
const THREE = [question('q1', 1), question('q2', 2), question('q3', 0)];

const user = (role: string, student_id: string | null): User => ({
  id: 'u',
  username: 'u',
  full_name: 'U',
  role,
  student_id,
  created_at: '',
});

const store = () => useQuizStore.getState();

beforeEach(() => {
  vi.useFakeTimers({ now: new Date('2026-03-15T23:59:30Z') });
  useQuizStore.setState({ currentQuiz: null, quizResults: [] });
  saveQuizAttempt.mockResolvedValue({} as never);
});

afterEach(() => {
  vi.useRealTimers();
  useAuthStore.getState().logout();
});

/** Answers the run's questions in order; null leaves one unanswered. */
function answerAll(answers: (number | null)[]) {
  answers.forEach((answer, i) => {
    if (answer !== null) store().answerQuestion(answer);
    if (i < answers.length - 1) store().nextQuestion();
  });
}

describe('useQuizStore', () => {
  it('starts with the five built-in quizzes, no run and no results', () => {
    expect(store().availableQuizzes.map((q) => q.id)).toEqual([
      'quiz-math-algebra',
      'quiz-math-linear-eq',
      'quiz-eng-tenses',
      'quiz-sci-cells',
      'quiz-tech-machines',
    ]);
  });

  it('runs a quiz: a new answer replaces the old, and the last question is as far as it goes', () => {
    store().startQuiz(THREE);
    expect(store().currentQuiz).toEqual({ questions: THREE, currentIndex: 0, answers: [null, null, null], startTime: Date.now() });
    store().answerQuestion(3);
    store().answerQuestion(1);
    for (let i = 0; i < 5; i++) store().nextQuestion();
    store().answerQuestion(0);
    expect(store().currentQuiz).toMatchObject({ currentIndex: 2, answers: [1, null, 0] });
  });

  it('does nothing without a quiz in progress', () => {
    store().answerQuestion(1);
    store().nextQuestion();
    store().finishQuiz('quiz-self-1', 'Mathematics', 'Fractions');
    expect(store().currentQuiz).toBeNull();
    expect(store().quizResults).toEqual([]);
    expect(saveQuizAttempt).not.toHaveBeenCalled();
  });

  it.each([
    ['quiz-self-1700000000000', 'practice'],
    ['quiz-math-algebra', 'practice'],
    ['quiz-gen-1700000000000', 'ai_generated'],
  ])('a student finishing %s keeps the result and stores a %s attempt', (quizId, quizType) => {
    useAuthStore.getState().login(user('student', 's5'));
    store().startQuiz(THREE);
    answerAll([1, null, 0]);
    vi.advanceTimersByTime(75_900);
    store().finishQuiz(quizId, 'Mathematics', 'Fractions');

    expect(store().quizResults).toEqual([
      {
        quizId,
        subject: 'Mathematics',
        topic: 'Fractions',
        score: 2,
        totalQuestions: 3,
        timeTaken: 75,
        date: '2026-03-16',
        answers: [1, null, 0],
      },
    ]);
    expect(saveQuizAttempt).toHaveBeenCalledWith({
      studentId: 's5',
      quizType,
      totalQuestions: 3,
      correctAnswers: 2,
      score: 67,
      timeTakenSeconds: 75,
      questionsData: '[1,null,0]',
    });
  });

  it('a teacher’s quiz gives a result and stores nothing; the later result comes first', () => {
    useAuthStore.getState().login(user('teacher', null));
    store().startQuiz(THREE);
    store().finishQuiz('quiz-math-algebra', 'Mathematics', 'Algebra');
    store().startQuiz(THREE.slice(0, 1));
    store().answerQuestion(1);
    store().finishQuiz('quiz-eng-tenses', 'English', 'Tenses');
    expect(store().quizResults.map((r) => [r.quizId, r.score, r.totalQuestions])).toEqual([
      ['quiz-eng-tenses', 1, 1],
      ['quiz-math-algebra', 0, 3],
    ]);
    expect(saveQuizAttempt).not.toHaveBeenCalled();
  });

  it('a failed save is written to the console and the result stays', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    saveQuizAttempt.mockRejectedValue('FOREIGN KEY constraint failed');
    useAuthStore.getState().login(user('student', 's1'));
    store().startQuiz(THREE);
    store().finishQuiz('quiz-self-1', 'Mathematics', 'Fractions');
    await vi.waitFor(() => expect(error).toHaveBeenCalledWith('Failed to save quiz attempt:', 'FOREIGN KEY constraint failed'));
    expect(store().quizResults).toHaveLength(1);
  });
});
