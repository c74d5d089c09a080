// Scoring and reading of the practice and quiz questions.

import { optionTexts } from '@/lib/quiz/labels';
import { keyedOption } from '@/lib/quiz/marking';
import { asText } from '@/lib/reply';
import type { Question } from '@/lib/types';

export type ScoreBand = 'high' | 'mid' | 'low';

/** The result circle's colours by band: light green, light amber, light red. */
export const BAND_CIRCLES: Record<ScoreBand, string> = {
  high: 'bg-green-100 text-green-700',
  mid: 'bg-amber-100 text-amber-700',
  low: 'bg-red-100 text-red-700',
};

/** A shown percentage's band: 80 and above, 60 to 79, below 60. */
export function scoreBand(percent: number): ScoreBand {
  if (percent >= 80) return 'high';
  if (percent >= 60) return 'mid';
  return 'low';
}

/** Right answers as an exact percentage; 0 without questions. */
export function exactPercent(correct: number, total: number): number {
  return total > 0 ? (correct / total) * 100 : 0;
}

/** How many questions were answered with exactly their `correct_answer`; an unanswered one is wrong. */
export function countCorrect(questions: readonly Pick<Question, 'correct_answer'>[], answers: readonly (string | null)[]): number {
  return questions.filter((q, i) => answers[i] != null && answers[i] === q.correct_answer).length;
}

/** The option texts of a question: its `options` JSON text read as a list; none when null or unreadable. */
export function optionsOf(question: Pick<Question, 'options'>): string[] {
  if (typeof question.options !== 'string') return [];
  try {
    const parsed: unknown = JSON.parse(question.options);
    return Array.isArray(parsed) ? parsed.map((o) => (typeof o === 'string' ? o : JSON.stringify(o))) : [];
  } catch {
    return [];
  }
}

/**
 * The questions as the practice and the quiz ask them, each keyed as every quiz is (see keyedOption):
 * its `correct_answer` becomes the option it names, written as the option is. A question whose answer
 * names no one option, or that offers an option twice, is left out; one without options is kept as it
 * is, to be passed over. At most `most` are kept, the first in the order given.
 */
export function keyedQuestions(questions: readonly Question[], most = Infinity): Question[] {
  return questions
    .flatMap((question) => {
      const options = optionsOf(question);
      if (options.length === 0) return [question];
      const key = keyedOption(options, asText(question.correct_answer));
      return key < 0 ? [] : [{ ...question, correct_answer: options[key] }];
    })
    .slice(0, most);
}

/**
 * An answer as the quiz showed it beside its letter, for the review: without its label where the
 * options' labels run in place (see optionTexts). An answer that is not among the options is shown as it is.
 */
export function answerAsShown(options: readonly string[], answer: string): string {
  const index = options.indexOf(answer);
  return index < 0 ? answer : optionTexts(options)[index];
}
