// Small computations of the quiz screen: the clock, the hint and the text read aloud.

import { optionLetter } from '@/lib/format';
import { spokenQuestion } from '@/lib/question-text';
import { optionTexts } from '@/lib/quiz/labels';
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
 * The options of a question as the runner shows them beside their badges: without their labels where
 * the labels run in place (a badge says the letter), else whole. An option without a badge keeps its
 * label.
 */
export function shownOptions(question: QuizQuestion): string[] {
  const texts = optionTexts(question.options);
  return question.options.map((option, i) => (badgeLetter(i) ? texts[i] : option));
}

/** One option as the runner shows it, for the review. Empty when there is no option at that place. */
export function shownOption(question: QuizQuestion, index: number): string {
  return shownOptions(question)[index] ?? '';
}

/**
 * What "Read Question" says: the question, then each option with its letter in the alphabet. The
 * letter is said first, so labels that run in place ("A) 1/4", "B) 1/2", …) are not said again.
 */
export function readAloudText(question: QuizQuestion, number: number): string {
  const options = optionTexts(question.options).map((option, i) => `Option ${optionLetter(i)}: ${option}`);
  const spoken = options.map((option, i) => (i < options.length - 1 ? endSentence(option) : option)).join(' ');
  return `Question ${number}. ${endSentence(spokenQuestion(question.question))} The options are: ${spoken}`;
}
