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
 * are not texts are written as words (see `itemText`), so every item can be
 * read, edited and saved as a text.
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
  return value.map(itemText);
}

// Keys that name a record's item ("Introduction"), the first one found in this order, and keys that give
// its time ("5 mins").
const NAME_KEYS = ['activity', 'title', 'name', 'stage', 'step', 'phase', 'objective', 'heading', 'task'];
const TIME_KEYS = ['duration', 'time', 'minutes', 'mins', 'timing', 'duration_minutes', 'time_allocation'];

/**
 * One list item as words. A text is itself, null is empty, and a number or a
 * flag is its text. A list gives its items' words. A record, as models write
 * an activity, reads "{name} ({time}): {its other texts}", each part only when
 * it has one: {"activity": "Introduction", "duration": "5 mins", "description":
 * "Teacher greets the class."} gives "Introduction (5 mins): Teacher greets the class.".
 */
function itemText(item: unknown): string {
  if (typeof item === 'string') return item;
  if (item === null || item === undefined) return '';
  if (Array.isArray(item)) return joinTexts(item.map(itemText));
  if (typeof item !== 'object') return String(item);

  const entries = Object.entries(item as Record<string, unknown>);
  const keyed = (keys: string[], usable: (value: unknown) => boolean) => {
    for (const key of keys) {
      const found = entries.find(([k, v]) => k.toLowerCase() === key && usable(v));
      if (found) return found;
    }
    return undefined;
  };
  const name = keyed(NAME_KEYS, (v) => typeof v === 'string' && v.trim() !== '');
  const time = keyed(TIME_KEYS, (v) => (typeof v === 'string' && v.trim() !== '') || typeof v === 'number');
  const rest = joinTexts(entries.filter((entry) => entry !== name && entry !== time).map(([, v]) => itemText(v)));

  const written = time && String(time[1]).trim();
  const minutes = written && (/^\d+$/.test(written) ? `${written} mins` : written);
  const head = [name && String(name[1]).trim(), minutes && `(${minutes})`].filter(Boolean).join(' ');
  return head && rest ? `${head}: ${rest}` : head || rest;
}

/** Texts one after the other on one line: a space after a full sentence, else a semicolon. */
function joinTexts(texts: string[]): string {
  return texts
    .map((t) => t.trim())
    .filter((t) => t !== '')
    .reduce((line, t) => (line === '' ? t : `${line}${/[.!?:;]$/.test(line) ? ' ' : '; '}${t}`), '');
}

/** The three fields the lesson notes editor shows, as the topic stores them. */
export type NotesFields = Pick<PlanTopic, 'lesson_notes' | 'objectives' | 'activities'>;
export type NotesField = keyof NotesFields;
export const NOTES_FIELDS: readonly NotesField[] = ['lesson_notes', 'objectives', 'activities'];

const sameList = (a: string | null, b: string | null) =>
  JSON.stringify(parseTextList(a)) === JSON.stringify(parseTextList(b));

/** For each field, whether two versions of a topic show it differently in the editor. */
export function fieldsShownDifferently(a: NotesFields, b: NotesFields): Record<NotesField, boolean> {
  return {
    lesson_notes: (a.lesson_notes ?? '') !== (b.lesson_notes ?? ''),
    objectives: !sameList(a.objectives, b.objectives),
    activities: !sameList(a.activities, b.activities),
  };
}

/**
 * Whether two versions of a topic show the teacher the same notes, objectives
 * and activities in the editor.
 */
export function sameNotesShown(a: NotesFields, b: NotesFields): boolean {
  const differ = fieldsShownDifferently(a, b);
  return !NOTES_FIELDS.some((field) => differ[field]);
}
