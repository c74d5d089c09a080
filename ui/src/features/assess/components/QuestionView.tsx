import { QuestionText } from '@/components/ui/QuestionText';
import { cn } from '@/lib/cn';
import type { QuizQuestion } from '@/lib/quiz/types';
import { badgeLetter, shownOptions } from '../quiz-text';
import { OPTIONS_LABEL } from '../texts';

/** One question and its options; the chosen option is marked, and a new choice replaces it. */
export function QuestionView({
  question,
  selectedAnswer,
  onSelectAnswer,
}: {
  question: QuizQuestion;
  selectedAnswer: number | null;
  onSelectAnswer: (index: number) => void;
}) {
  const shown = shownOptions(question);
  return (
    <div className="rounded-xl bg-white p-6 shadow-card">
      <p className="mb-5 text-lg font-medium whitespace-pre-line text-text-primary">
        <QuestionText text={question.question} />
      </p>
      <div className="space-y-3" role="group" aria-label={OPTIONS_LABEL}>
        {question.options.map((_, i) => {
          const chosen = selectedAnswer === i;
          const letter = badgeLetter(i);
          return (
            <button
              key={i}
              type="button"
              aria-pressed={chosen}
              onClick={() => onSelectAnswer(i)}
              className={cn(
                'flex w-full items-center gap-3 rounded-xl border-2 px-4 py-3 text-left transition-colors',
                chosen ? 'border-primary bg-blue-50 text-primary' : 'border-border bg-white text-text-primary hover:border-primary/40',
              )}
            >
              <span
                className={cn(
                  'flex size-8 shrink-0 items-center justify-center rounded-full border-2 text-sm font-semibold',
                  chosen ? 'border-primary bg-primary text-white' : 'border-gray-300 text-text-secondary',
                )}
              >
                {letter}
              </span>
              <span className="whitespace-pre-line">{shown[i]}</span>
            </button>
          );
        })}
      </div>
    </div>
  );
}
