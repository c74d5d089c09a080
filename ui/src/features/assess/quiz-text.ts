// Small computations of the quiz screen: the clock, the hint and the text read aloud.

import { optionBesideBadge, optionLetter } from '@/lib/format';
import { endSentence } from '@/lib/sentence';
import type { QuizQuestion } from '@/lib/quiz/types';
import { hintWith, hintWithout } from './texts';

/** Seconds as mm:ss; the minutes keep counting past 99. */
export function formatElapsed(seconds: number): string {
  const minutes = Math.floor(seconds / 60);
  const rest = seconds % 60;
  return `${String(minutes).padStart(2, '0')}:${String(rest).padStart(2, '0')}`;
}

/** The hint: the explanation up to its first full stop, or a general nudge without one. */
export function hintFor(question: QuizQuestion, topic: string): string {
  if (!question.explanation) return hintWithout(topic);
  return hintWith(question.explanation.split('.')[0]);
}

/** The letter shown on an option's badge: A to D, none after that. */
export function badgeLetter(index: number): string {
  return index < 4 ? optionLetter(index) : '';
}

/**
 * An option of the question as the runner shows it beside its badge, for the review: a label of its own
 * that repeats the badge's letter is left out. Empty when there is no option at that place.
 */
export function shownOption(question: QuizQuestion, index: number): string {
  const option = question.options[index];
  return option === undefined ? '' : optionBesideBadge(option, badgeLetter(index));
}

/**
 * What "Read Question" says: the question, then each option with its letter in the alphabet. The
 * letter is said first, so an option's own label that repeats it ("A) 1/4") is not said again.
 */
export function readAloudText(question: QuizQuestion, number: number): string {
  const options = question.options.map((option, i) => {
    const letter = optionLetter(i);
    return `Option ${letter}: ${optionBesideBadge(option, letter)}`;
  });
  const spoken = options.map((option, i) => (i < options.length - 1 ? endSentence(option) : option)).join(' ');
  return `Question ${number}. ${endSentence(question.question)} The options are: ${spoken}`;
}
