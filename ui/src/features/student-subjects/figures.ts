// What the subjects screen works out from subjects, topics and progress rows.

import { asNumber, asText } from '@/lib/reply';
import { readStoredTime } from '@/lib/stored-time';
import type { StudentProgress, Subject, Topic } from '@/lib/types';

export type TopicsBySubject = Readonly<Record<string, readonly Topic[]>>;

export interface SubjectFigures {
  completed: number;
  total: number;
  /** Mean score of the subject's progress rows, whole; 0 without rows. */
  average: number;
  /** Completed topics as a whole percentage of all topics; 0 without topics. */
  completion: number;
}

export function topicsOf(topics: TopicsBySubject, subjectId: string): readonly Topic[] {
  return Object.hasOwn(topics, subjectId) ? topics[subjectId] : [];
}

export function subjectFigures(
  subjectId: string,
  topics: TopicsBySubject,
  progress: readonly StudentProgress[],
): SubjectFigures {
  const own = topicsOf(topics, subjectId);
  const ids = new Set(own.map((t) => t.id));
  const rows = progress.filter((row) => ids.has(row.topic_id));
  const completed = rows.filter((row) => row.status === 'completed').length;
  const total = own.length;
  const average = rows.length ? Math.round(rows.reduce((sum, row) => sum + asNumber(row.score), 0) / rows.length) : 0;
  const completion = total > 0 ? Math.round((completed / total) * 100) : 0;
  return { completed, total, average, completion };
}

/** A subject card's gauge: the average score, or the completion while the average is 0. */
export function gaugeValue(figures: SubjectFigures): number {
  return figures.average !== 0 ? figures.average : figures.completion;
}

export interface ContinuePick {
  subject: Subject;
  topic: Topic;
  row: StudentProgress;
}

/**
 * The topic most recently worked on, with its subject: the progress row of the
 * latest `last_accessed` (read as UTC; a missing time counts as earliest, and
 * the first of equal rows wins), placed in the first loaded subject that holds
 * its topic. None when there is no row or no loaded subject holds the topic.
 */
export function continuePick(
  subjects: readonly Subject[],
  topics: TopicsBySubject,
  progress: readonly StudentProgress[],
): ContinuePick | null {
  let latest: StudentProgress | null = null;
  let latestAt = -Infinity;
  for (const row of progress) {
    const at = readStoredTime(row.last_accessed)?.getTime() ?? -Infinity;
    if (latest === null || at > latestAt) {
      latest = row;
      latestAt = at;
    }
  }
  if (!latest) return null;
  for (const subject of subjects) {
    const topic = topicsOf(topics, subject.id).find((t) => t.id === latest.topic_id);
    if (topic) return { subject, topic, row: latest };
  }
  return null;
}

export interface TopicState {
  row: StudentProgress | undefined;
  level: string;
  percent: number;
}

export function topicState(topicId: string, progress: readonly StudentProgress[]): TopicState {
  const row = progress.find((r) => r.topic_id === topicId);
  return {
    row,
    level: asText(row?.mastery_level) || 'not_started',
    percent: row ? Math.round(asNumber(row.score)) : 0,
  };
}

/** The gauge's arc colour for a percentage. */
export function ringColor(percent: number): string {
  if (percent >= 80) return '#22c55e';
  if (percent >= 50) return '#f59e0b';
  if (percent > 0) return '#ef4444';
  return '#94a3b8';
}
