import type { PlanTopic, Subject } from '@/lib/types';
import { PREVIEW_LENGTH } from './texts';

/** The first row of each subject name, in the order received (by name): one choice per subject. */
export function firstOfEachName(subjects: Subject[]): Subject[] {
  const seen = new Set<string>();
  return subjects.filter((s) => !seen.has(s.name) && seen.add(s.name));
}

/**
 * The subject row a new plan belongs to: the row of the chosen name at the
 * chosen class level, or, when that class has no such subject, the first row
 * of the name.
 */
export function subjectRowFor(subjects: Subject[], name: string, classLevel: string): Subject | undefined {
  return subjects.find((s) => s.name === name && s.class_level === classLevel) ?? subjects.find((s) => s.name === name);
}

/** Null and the empty text both count as no notes. */
export function hasNotes(topic: Pick<PlanTopic, 'lesson_notes'>): boolean {
  return typeof topic.lesson_notes === 'string' && topic.lesson_notes !== '';
}

/** One past the highest week of the plan, or 1 for a plan without topics. */
export function nextWeekNumber(topics: Pick<PlanTopic, 'week_number'>[]): number {
  return topics.reduce((highest, t) => Math.max(highest, t.week_number), 0) + 1;
}

/** The start of a topic's notes as its row previews them. */
export function notesPreview(notes: string): string {
  return notes.length > PREVIEW_LENGTH ? `${notes.slice(0, PREVIEW_LENGTH)}…` : notes;
}

/**
 * A stored objectives or activities text as the editor's list. Nothing stored
 * gives an empty list, and so does any JSON value that is not an array (the
 * text null, which a generation stores for a missing key, among them); a text
 * that is not JSON at all is kept as the list's only item. Array items that
 * are not texts are written as text, so every item can be edited and saved.
 */
export function parseTextList(stored: string | null | undefined): string[] {
  if (stored == null || stored === '') return [];
  let value: unknown;
  try {
    value = JSON.parse(stored);
  } catch {
    return [stored];
  }
  if (!Array.isArray(value)) return [];
  return value.map((item) => {
    if (typeof item === 'string') return item;
    if (item === null || item === undefined) return '';
    return typeof item === 'object' ? JSON.stringify(item) : String(item);
  });
}
