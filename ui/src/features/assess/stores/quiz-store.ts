import { create } from 'zustand';
import { saveQuizAttempt } from '@/lib/bridge/commands';
import { AVAILABLE_QUIZZES } from '@/lib/quiz/bank';
import { GENERATED_QUIZ_PREFIX } from '@/lib/quiz/link';
import type { AvailableQuiz, QuizQuestion } from '@/lib/quiz/types';
import { useAuthStore } from '@/stores/auth-store';

// The quiz in progress and the quizzes finished since the page was loaded.
// Kept in memory only.

export const SAVE_FAILED = 'Failed to save quiz attempt:';

export interface QuizRun {
  questions: QuizQuestion[];
  /** The question shown, from 0. */
  currentIndex: number;
  /** Per question: the chosen option's index, or null while unanswered. */
  answers: (number | null)[];
  /** Milliseconds since the epoch. */
  startTime: number;
}

export interface QuizResult {
  quizId: string;
  subject: string;
  topic: string;
  /** Correct answers: a count, not a percentage. */
  score: number;
  totalQuestions: number;
  /** Whole seconds. */
  timeTaken: number;
  /** The UTC date of the finish, YYYY-MM-DD. */
  date: string;
  answers: (number | null)[];
}

export interface QuizState {
  availableQuizzes: readonly AvailableQuiz[];
  currentQuiz: QuizRun | null;
  /** Newest first. */
  quizResults: QuizResult[];
  startQuiz: (questions: QuizQuestion[]) => void;
  answerQuestion: (index: number) => void;
  nextQuestion: () => void;
  finishQuiz: (quizId: string, subject: string, topic: string) => void;
}

/** The number of answers equal to their question's correct option; unanswered ones never count. */
export function scoreRun(run: Pick<QuizRun, 'questions' | 'answers'>): number {
  return run.answers.filter((answer, i) => answer !== null && answer === run.questions[i]?.correctAnswer).length;
}

/** A score as a whole-number percentage of the total, halves upward; 0 for an empty quiz. */
export function percentOf(score: number, total: number): number {
  return total > 0 ? Math.round((score / total) * 100) : 0;
}

export const useQuizStore = create<QuizState>()((set, get) => ({
  availableQuizzes: AVAILABLE_QUIZZES,
  currentQuiz: null,
  quizResults: [],

  startQuiz: (questions) =>
    set({ currentQuiz: { questions, currentIndex: 0, answers: questions.map(() => null), startTime: Date.now() } }),

  answerQuestion: (index) => {
    const run = get().currentQuiz;
    if (!run) return;
    const answers = [...run.answers];
    answers[run.currentIndex] = index;
    set({ currentQuiz: { ...run, answers } });
  },

  nextQuestion: () => {
    const run = get().currentQuiz;
    if (!run) return;
    set({ currentQuiz: { ...run, currentIndex: Math.min(run.currentIndex + 1, run.questions.length - 1) } });
  },

  finishQuiz: (quizId, subject, topic) => {
    const run = get().currentQuiz;
    if (!run) return;
    const now = Date.now();
    const score = scoreRun(run);
    const totalQuestions = run.questions.length;
    const timeTaken = Math.floor((now - run.startTime) / 1000);
    const result: QuizResult = {
      quizId,
      subject,
      topic,
      score,
      totalQuestions,
      timeTaken,
      date: new Date(now).toISOString().slice(0, 10),
      answers: run.answers,
    };
    set({ quizResults: [result, ...get().quizResults] });

    // Only a student's quiz is stored; the result shows without waiting for it.
    const studentId = useAuthStore.getState().user?.student_id;
    if (!studentId) return;
    saveQuizAttempt({
      studentId,
      quizType: quizId.startsWith(GENERATED_QUIZ_PREFIX) ? 'ai_generated' : 'practice',
      totalQuestions,
      correctAnswers: score,
      score: percentOf(score, totalQuestions),
      timeTakenSeconds: timeTaken,
      questionsData: JSON.stringify(run.answers),
    }).catch((error: unknown) => console.error(SAVE_FAILED, error));
  },
}));
