// The quiz screen's address, and the question-count slider of the custom quiz form.

import { AVAILABLE_QUIZZES, questionCountSteps } from './bank';
import type { AvailableQuiz, CustomQuizRequest } from './types';

/** Custom quizzes of the teacher's Assessments screen: their attempts count as "ai_generated". */
export const GENERATED_QUIZ_PREFIX = 'quiz-gen';
export const SELF_QUIZ_PREFIX = 'quiz-self';

/** "/assess/{id}?subject=…&topics=…&mode=…&difficulty=…&count=…", or "/assess/{id}" without a request. */
export function quizLink(id: string, request?: CustomQuizRequest): string {
  if (!request) return `/assess/${id}`;
  return (
    `/assess/${id}?subject=${encodeURIComponent(request.subject)}` +
    `&topics=${encodeURIComponent(request.topics.join(','))}` +
    `&mode=${request.topicMode}&difficulty=${request.difficulty}&count=${request.questionCount}`
  );
}

export interface QuizParams {
  subject: string;
  /** The topic names joined by ",". */
  topic: string;
  count: number;
  difficulty?: string;
}

/** What a quiz address asks for: a built-in quiz by its id, else the query's custom quiz. */
export function readQuizLink(
  quizId: string,
  query: URLSearchParams,
  available: readonly AvailableQuiz[] = AVAILABLE_QUIZZES,
): QuizParams {
  const builtIn = available.find((quiz) => quiz.id === quizId);
  if (builtIn) {
    return { subject: builtIn.subject, topic: builtIn.topic, count: builtIn.questionCount, difficulty: builtIn.difficulty };
  }
  const count = Number(query.get('count'));
  return {
    subject: query.get('subject') || 'Mathematics',
    topic: query.get('topics') || 'Custom Quiz',
    count: Number.isFinite(count) && count > 0 ? Math.floor(count) : 10,
    difficulty: query.get('difficulty') || undefined,
  };
}

const LAST_STEP = questionCountSteps.length - 1;

/** Where the slider (0 … 100) stands for a count: its step's share of the track, 0 for a count that is no step. */
export function sliderForCount(count: number): number {
  const k = questionCountSteps.indexOf(count);
  return k < 0 ? 0 : (k / LAST_STEP) * 100;
}

/** The count a slider position chooses: the nearest step, halves upward. */
export function countForSlider(position: number): number {
  const k = Math.min(LAST_STEP, Math.max(0, Math.round((position / 100) * LAST_STEP)));
  return questionCountSteps[Number.isNaN(k) ? 0 : k];
}
