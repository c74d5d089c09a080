// Where "Ask AI Tutor" leads a student, and what it puts in the chat's box.

import { getSubjects, getTopics } from '@/lib/bridge/commands';
import { spokenQuestion } from '@/lib/question-text';
import { optionTexts } from '@/lib/quiz/labels';
import type { QuizQuestion } from '@/lib/quiz/types';
import { tutorDraft } from './texts';

const SUBJECTS_PATH = '/student/subjects';

const folded = (name: unknown) => (typeof name === 'string' ? name.trim().toLowerCase() : '');

/**
 * The address of the topic page whose tutor chat fits a quiz, in the student's own class: the open
 * topic named like one of the quiz's topics (several are joined by ","), letter case aside; else the
 * subject's first open topic; else null, when the class has no such subject or it has no open topic.
 * Locked topics are passed over, as the topic page will not open them.
 */
export async function tutorTopicPath(subject: string, topic: string, classLevel: string | undefined): Promise<string | null> {
  if (!classLevel) return null;
  const names = new Set([topic, ...topic.split(',')].map(folded).filter(Boolean));
  const wanted = folded(subject);
  const subjects = (await getSubjects(classLevel)).filter((s) => s.class_level === classLevel && folded(s.name) === wanted);
  for (const candidate of subjects) {
    const open = (await getTopics(candidate.id)).filter((t) => !t.is_locked);
    const chosen = open.find((t) => names.has(folded(t.name))) ?? open[0];
    if (chosen) return `${SUBJECTS_PATH}/${candidate.id}/topics/${chosen.id}`;
  }
  return null;
}

// The chat's box holds one line.
const oneLine = (text: string) => text.replace(/\s+/g, ' ').trim();

/**
 * The message about a missed question that the chat opens with. The tutor does not see the lettered
 * options, so the answer is told as the pupil read it, without a label that runs in place ("B) 6"). The
 * chat's box holds plain text, so the question's emphasis marks come off, as when it is read aloud.
 */
export function tutorDraftFor(question: QuizQuestion): string {
  const answer = optionTexts(question.options)[question.correctAnswer] ?? '';
  return tutorDraft(oneLine(spokenQuestion(question.question)), oneLine(answer));
}
