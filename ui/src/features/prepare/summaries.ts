// The subject grid's figures.

import { asList } from '@/lib/reply';
import type { Subject, Topic } from '@/lib/types';

export interface SubjectSummary {
  id: string;
  name: string;
  icon: string;
  topicCount: number;
  taughtCount: number;
}

/**
 * The first subject of each name, in reply order. With all classes shown the
 * reply holds one subject per class level for most names; each card then
 * stands for the first of them.
 */
export function firstOfEachName(subjects: Subject[]): Subject[] {
  const seen = new Set<string>();
  return subjects.filter((subject) => {
    if (!subject || seen.has(subject.name)) return false;
    seen.add(subject.name);
    return true;
  });
}

/** A summary from a subject and its topics; topics that failed to load count as none. */
export function summaryOf(subject: Subject, topics: Topic[] | null): SubjectSummary {
  const list = asList<Topic | null>(topics);
  return {
    id: subject.id,
    name: subject.name,
    icon: subject.icon || 'graduation-cap',
    topicCount: list.length,
    taughtCount: list.filter((topic) => topic?.is_taught === true).length,
  };
}

/** Sorted by name in the locale's alphabetical order. */
export function byName(a: SubjectSummary, b: SubjectSummary): number {
  return String(a.name).localeCompare(String(b.name));
}

/** The share of topics taught, as a whole percentage; 0 without topics. */
export function taughtPercent(summary: Pick<SubjectSummary, 'topicCount' | 'taughtCount'>): number {
  return summary.topicCount > 0 ? Math.round((summary.taughtCount / summary.topicCount) * 100) : 0;
}
