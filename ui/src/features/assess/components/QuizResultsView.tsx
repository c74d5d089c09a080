import { Bot, CircleCheck, CircleX, Clock, RotateCcw, Trophy } from 'lucide-react';
import { useState, type ReactNode } from 'react';
import { Button } from '@/components/ui/Button';
import { QuestionText } from '@/components/ui/QuestionText';
import type { QuizQuestion } from '@/lib/quiz/types';
import { formatElapsed, shownOption } from '../quiz-text';
import { percentOf } from '../stores/quiz-store';
import * as T from '../texts';

export interface QuizResults {
  score: number;
  totalQuestions: number;
  timeTaken: number;
  answers: (number | null)[];
  questions: QuizQuestion[];
}

/** Above this percentage a result is a good one: trophy, praise and streak. */
const GOOD_ABOVE = 70;
const POINTS_PER_ANSWER = 10;

export function QuizResultsView({
  results,
  onRetake,
  onBack,
  onAskTutor,
}: {
  results: QuizResults;
  onRetake: () => void;
  onBack: () => void;
  /**
   * Leads to the tutor about a missed question, or resolves with the sentence to show beside it when it
   * cannot. Without it the review offers no tutor.
   */
  onAskTutor?: (question: QuizQuestion) => Promise<string | undefined>;
}) {
  // What "Ask AI Tutor" had to say, by the question's place in the quiz.
  const [notices, setNotices] = useState<Record<number, string>>({});
  const askTutor = async (question: QuizQuestion, i: number) => {
    const notice = await onAskTutor?.(question);
    if (notice) setNotices((shown) => ({ ...shown, [i]: notice }));
  };
  const { score, totalQuestions, timeTaken, answers, questions } = results;
  const percent = percentOf(score, totalQuestions);
  const good = percent > GOOD_ABOVE;
  const wrong = questions
    .map((question, i) => ({ question, i, answer: answers[i] ?? null }))
    .filter(({ question, answer }) => answer !== question.correctAnswer);

  return (
    <div className="space-y-6">
      <div className="rounded-xl bg-white p-8 text-center shadow-card">
        {good && <Trophy size={64} className="mx-auto mb-3 text-amber-500" aria-hidden="true" />}
        <p className="text-5xl font-bold text-text-primary">
          {score}/{totalQuestions}
        </p>
        <p className="mt-1 text-2xl font-semibold text-primary">{percent}%</p>
        <p className="mt-3 text-text-secondary">{good ? T.GREAT : T.KEEP_PRACTICING}</p>
        <p className="mt-2 text-sm font-medium text-accent">
          {T.pointsEarned(score * POINTS_PER_ANSWER)}
          {good && ` ${T.STREAK}`}
        </p>
      </div>

      <div className="grid grid-cols-3 gap-4">
        <Figure icon={<CircleCheck size={28} className="text-green-600" />} value={String(score)} label={T.CORRECT} />
        <Figure icon={<CircleX size={28} className="text-red-500" />} value={String(totalQuestions - score)} label={T.WRONG} />
        <Figure icon={<Clock size={28} className="text-blue-600" />} value={formatElapsed(timeTaken)} label={T.TIME_TAKEN} />
      </div>

      {wrong.length > 0 && (
        <section className="space-y-3">
          <h2 className="text-lg font-semibold text-text-primary">{T.REVIEW_WRONG}</h2>
          {wrong.map(({ question, i, answer }) => (
            <div key={question.id + i} className="rounded-xl bg-white p-5 shadow-card">
              <p className="font-medium whitespace-pre-line text-text-primary">
                {T.reviewNumber(i + 1)}
                <QuestionText text={question.question} />
              </p>
              <p className="mt-2 text-sm whitespace-pre-line text-red-600">
                {T.yourAnswer(answer === null || question.options[answer] === undefined ? T.NOT_ANSWERED : shownOption(question, answer))}
              </p>
              <p className="text-sm whitespace-pre-line text-green-700">
                {T.correctAnswer(shownOption(question, question.correctAnswer))}
              </p>
              {question.explanation && (
                <p className="mt-3 rounded-lg bg-gray-50 p-3 text-sm whitespace-pre-line text-text-secondary">
                  {question.explanation}
                </p>
              )}
              {onAskTutor && (
                <button
                  type="button"
                  onClick={() => void askTutor(question, i)}
                  className="mt-3 flex items-center gap-1.5 text-sm font-medium text-primary hover:underline"
                >
                  <Bot size={16} />
                  {T.ASK_TUTOR}
                </button>
              )}
              {notices[i] && (
                <p role="status" className="mt-2 text-sm whitespace-pre-line text-amber-700">
                  {notices[i]}
                </p>
              )}
            </div>
          ))}
        </section>
      )}

      <div className="flex flex-wrap justify-center gap-3">
        <Button variant="outline" onClick={onRetake}>
          <RotateCcw size={18} />
          {T.RETAKE}
        </Button>
        <Button onClick={onBack}>{T.BACK_TO_QUIZZES}</Button>
      </div>
    </div>
  );
}

function Figure({ icon, value, label }: { icon: ReactNode; value: string; label: string }) {
  return (
    <div className="flex flex-col items-center rounded-xl bg-white p-4 shadow-card">
      {icon}
      <p className="mt-2 text-2xl font-bold text-text-primary">{value}</p>
      <p className="text-sm text-text-secondary">{label}</p>
    </div>
  );
}
