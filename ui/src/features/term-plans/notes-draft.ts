import { appendDocumentText } from '@/lib/documents';
import type { PlanTopic } from '@/lib/types';
import { fieldsShownDifferently, parseTextList, sameNotesShown, type NotesField, type NotesFields } from './plans';

// What the lesson notes editor holds: the teacher's draft, the stored notes it began from, and newer stored
// notes that arrived while she had edits of her own. Her typing is never replaced unseen: she chooses.

export interface NotesDraft {
  topicId: string;
  /** The stored notes the draft began from, or was last saved as, exactly as stored: what a save expects. */
  base: NotesFields;
  notes: string;
  objectives: string[];
  activities: string[];
  /** Newer stored notes, come while the draft held edits; until she chooses, nothing is saved. */
  incoming: NotesFields | null;
  /** A save was refused: her edits were kept, or there were none and the stored notes are shown. */
  refused: 'kept' | 'shown' | null;
}

export type DraftAction =
  | { type: 'topic'; topic: PlanTopic }
  | { type: 'notes'; notes: string }
  /** A file's text, after the notes. */
  | { type: 'append'; text: string }
  | { type: 'objectives'; items: string[] }
  | { type: 'activities'; items: string[] }
  | { type: 'saving' }
  | { type: 'saved'; stored: NotesFields }
  | { type: 'refused'; stored: PlanTopic | undefined }
  | { type: 'keepMine' }
  | { type: 'takeStored' };

const fieldsOf = (t: NotesFields): NotesFields => ({ lesson_notes: t.lesson_notes, objectives: t.objectives, activities: t.activities });

const sameStored = (a: NotesFields, b: NotesFields) =>
  a.lesson_notes === b.lesson_notes && a.objectives === b.objectives && a.activities === b.activities;

function drafted(topicId: string, stored: NotesFields): NotesDraft {
  return {
    topicId,
    base: fieldsOf(stored),
    notes: stored.lesson_notes ?? '',
    objectives: parseTextList(stored.objectives),
    activities: parseTextList(stored.activities),
    incoming: null,
    refused: null,
  };
}

export const startDraft = (topic: PlanTopic): NotesDraft => drafted(topic.id, topic);

/** The draft in the forms the topic stores: the notes as typed, each list as compact JSON. */
export const draftFields = (draft: NotesDraft): NotesFields => ({
  lesson_notes: draft.notes,
  objectives: JSON.stringify(draft.objectives),
  activities: JSON.stringify(draft.activities),
});

/** Whether the draft shows anything other than the notes it began from: edits not saved. */
export const hasEdits = (draft: NotesDraft) => !sameNotesShown(draftFields(draft), draft.base);

/** For each field, whether she changed it from the notes the draft began from. */
export const editedFields = (draft: NotesDraft): Record<NotesField, boolean> =>
  fieldsShownDifferently(draftFields(draft), draft.base);

export function draftReducer(draft: NotesDraft, action: DraftAction): NotesDraft {
  switch (action.type) {
    // The topic as the plan has it now: another topic, a generation's answer, notes saved here or read again.
    case 'topic': {
      const { topic } = action;
      if (topic.id !== draft.topicId) return startDraft(topic);
      if (sameStored(topic, draft.base)) return draft;
      if (!hasEdits(draft)) return { ...startDraft(topic), refused: draft.refused };
      // Stored notes that look the same as those she began from leave her nothing to choose.
      if (sameNotesShown(topic, draft.base)) return { ...draft, base: fieldsOf(topic), incoming: null };
      return { ...draft, incoming: fieldsOf(topic) };
    }
    case 'notes':
      return { ...draft, notes: action.notes };
    case 'append':
      return { ...draft, notes: appendDocumentText(draft.notes, action.text) };
    case 'objectives':
      return { ...draft, objectives: action.items };
    case 'activities':
      return { ...draft, activities: action.items };
    case 'saving':
      return { ...draft, refused: null };
    case 'saved':
      return { ...draft, base: fieldsOf(action.stored) };
    // The notes had changed since the draft began (or the topic is gone): nothing was saved.
    case 'refused': {
      const kept = hasEdits(draft);
      const next = action.stored ? draftReducer(draft, { type: 'topic', topic: action.stored }) : draft;
      return { ...next, refused: kept || !action.stored ? 'kept' : 'shown' };
    }
    // What she changed stays; a field she did not touch takes the newer notes, which become what her
    // next save replaces.
    case 'keepMine': {
      if (!draft.incoming) return draft;
      const edited = editedFields(draft);
      const stored = drafted(draft.topicId, draft.incoming);
      return {
        ...stored,
        notes: edited.lesson_notes ? draft.notes : stored.notes,
        objectives: edited.objectives ? draft.objectives : stored.objectives,
        activities: edited.activities ? draft.activities : stored.activities,
      };
    }
    case 'takeStored':
      return draft.incoming ? drafted(draft.topicId, draft.incoming) : draft;
  }
}
