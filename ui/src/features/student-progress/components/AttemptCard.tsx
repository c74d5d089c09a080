import { CircleCheck, Star } from 'lucide-react';
import { asNumber } from '@/lib/reply';
import type { QuizAttempt } from '@/lib/types';
import { filledStars, formatAttemptTime, scoreColour } from '../progress-figures';
import * as T from '../texts';

const STARS = [1, 2, 3, 4, 5];

/** One stored attempt: what it was on, how long ago, its score and stars. Ids are shown as stored. */
export function AttemptCard({ attempt }: { attempt: QuizAttempt }) {
  const percent = Math.round(asNumber(attempt.score));
  const colour = scoreColour(percent);
  const stars = filledStars(percent);
  const title = (attempt.subject_id || T.UNTITLED_QUIZ) + (attempt.topic_id ? T.TITLE_SEPARATOR + attempt.topic_id : '');
  return (
    <div className="flex items-center gap-4 rounded-xl bg-white p-4 shadow-card" data-testid="attempt">
      <span
        className="flex size-11 shrink-0 items-center justify-center rounded-full"
        style={{ backgroundColor: `${colour}1A`, color: colour }}
      >
        <CircleCheck size={22} />
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate font-semibold text-text-primary">{title}</p>
        <p className="text-sm text-text-secondary">
          {formatAttemptTime(attempt.created_at)}
          {T.SUBTITLE_SEPARATOR}
          {attempt.quiz_type}
        </p>
      </div>
      <div className="text-right">
        <p className="text-xl font-bold" style={{ color: colour }}>
          {percent}%
        </p>
        <p className="text-xs text-text-secondary">{T.correctOf(asNumber(attempt.correct_answers), asNumber(attempt.total_questions))}</p>
        <div className="mt-1 flex justify-end gap-0.5" aria-label={T.starsLabel(stars)}>
          {STARS.map((i) => (
            <Star
              key={i}
              size={12}
              data-filled={i <= stars}
              className={i <= stars ? 'fill-amber-400 text-amber-400' : 'fill-gray-200 text-gray-200'}
            />
          ))}
        </div>
      </div>
    </div>
  );
}
