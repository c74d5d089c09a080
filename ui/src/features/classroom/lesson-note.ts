// A lesson note as the plain text the teacher saves.

import type { LessonNote } from '@/lib/types';
import { fileTopic } from './summary';

// The header, a line feed, then the numbered items one to a line (nothing after the line feed when empty).
function section(header: string, items: readonly string[] | null | undefined): string {
  return `${header}\n${(Array.isArray(items) ? items : []).map((item, i) => `  ${i + 1}. ${item}`).join('\n')}`;
}

/** The note's five sections, a blank line between them, no line feed at the end. */
export function formatLessonNote(note: LessonNote): string {
  return [
    (note.title ?? '').toUpperCase(),
    section('OBJECTIVES — by the end of the lesson, pupils should be able to:', note.objectives),
    section('KEY POINTS', note.key_points),
    section('WORKED EXAMPLES', note.examples),
    section('HOMEWORK', note.homework),
  ].join('\n\n');
}

export function lessonNoteFileName(topic: string): string {
  return `lesson-note-${fileTopic(topic)}.txt`;
}
