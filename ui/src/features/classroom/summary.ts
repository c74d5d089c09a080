// The lesson clock, the segments a lesson has covered, and the class summary the teacher saves.

import { spokenQuestion } from '@/lib/question-text';
import { DONE, OUTCOMES } from './texts';

/** What the class made of one segment's check question: right, wrong, or not answered (null). */
export interface QuestionLogEntry {
  question: string;
  correct: boolean | null;
}

/** A covered segment with its question-log entry, if it has one. */
export interface CoveredSegment {
  title: string;
  log: QuestionLogEntry | undefined;
}

/** The lesson clock, m:ss: whole minutes (not capped), seconds padded to two digits. */
export function formatClock(seconds: number): string {
  const whole = Math.max(0, Math.floor(seconds));
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, '0')}`;
}

/** The segments taught so far: the first (index + 1) titles, each with its log entry. */
export function coveredSegments(
  titles: readonly string[],
  segmentIndex: number,
  log: readonly (QuestionLogEntry | undefined)[],
): CoveredSegment[] {
  return titles.slice(0, Math.min(segmentIndex + 1, titles.length)).map((title, i) => ({ title, log: log[i] }));
}

/** A topic as it appears in a file name: runs of white space as one "-", lower case. */
export function fileTopic(topic: string): string {
  return topic.trim().replace(/\s+/g, '-').toLowerCase();
}

export function summaryFileName(topic: string): string {
  return `class-summary-${fileTopic(topic)}.txt`;
}

function outcome(correct: boolean | null): string {
  return correct === true ? OUTCOMES.correct : correct === false ? OUTCOMES.wrong : OUTCOMES.unanswered;
}

export interface SummaryInput {
  title: string;
  subject: string;
  classLevel: string;
  date: string;
  covered: readonly CoveredSegment[];
  homework: readonly string[] | null;
}

/**
 * The class summary as saved: plain text, one line feed between lines, none after the last. A question's
 * emphasis cannot be drawn there, so its marks come off, as when it is read aloud.
 */
export function classSummaryText({ title, subject, classLevel, date, covered, homework }: SummaryInput): string {
  const asked = covered.filter((c) => c.log);
  const revisit = covered.filter((c) => c.log?.correct === false);
  const item = (s: string) => `  - ${s}`;
  return [
    'ORVANE CLASS SUMMARY',
    `${title} — ${subject}, ${classLevel} — ${date}`,
    '',
    'TOPICS COVERED:',
    ...covered.map((c) => item(c.title)),
    '',
    'QUESTIONS NYELA ASKED:',
    ...(asked.length ? asked.map((c) => item(`${spokenQuestion(c.log!.question)} (${outcome(c.log!.correct)})`)) : [item('(none)')]),
    '',
    'HOMEWORK:',
    ...(homework ? homework.map(item) : [item('(generate a lesson note to include homework)')]),
    '',
    'TOPICS TO REVISIT:',
    ...(revisit.length ? revisit.map((c) => item(c.title)) : [item(DONE.nothingToRevisit)]),
  ].join('\n');
}
