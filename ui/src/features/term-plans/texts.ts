// The term planning screens' own texts, exactly as the teacher sees them.
import type { NotesField } from './plans';

// ---- the plans list ----
export const PLANS_HEADING = 'Curriculum Planner';
export const PLANS_INTRO = 'Organise your term topics with AI-assisted lesson notes';
export const NEW_PLAN = 'New Term Plan';
export const CREATE_CARD = 'Create New Term Plan';
export const SUBJECT = 'Subject';
export const CLASS = 'Class';
export const TERM = 'Term';
export const ACADEMIC_YEAR = 'Academic Year';
export const CREATE_PLAN = 'Create Plan';
export const CANCEL = 'Cancel';
export const NO_PLANS = 'No term plans yet';
export const NO_PLANS_BEFORE = 'Click ';
export const NO_PLANS_AFTER = ' above to organise your topics and generate AI lesson notes.';
export const ACTIVE = 'Active';
export const DELETE_PLAN_QUESTION = 'Delete this term plan and all its topics?';

export const TERM_OPTIONS = [
  { label: 'Term 1 (Sept–Dec)', value: '1' },
  { label: 'Term 2 (Jan–Apr)', value: '2' },
  { label: 'Term 3 (May–Jul)', value: '3' },
];
export const ACADEMIC_YEAR_OPTIONS = ['2024/2025', '2025/2026', '2026/2027'].map((year) => ({ label: year, value: year }));

export const planTitle = (plan: { title: string | null; subject_name: string; term: number }) =>
  plan.title || `${plan.subject_name} — Term ${plan.term}`;
export const topicCount = (count: number) => `${count} ${count === 1 ? 'topic' : 'topics'}`;

// ---- one plan ----
export const PLAN_NOT_FOUND = 'Plan not found.';
export const BACK_TO_PLANS = 'Back to Plans';
export const taughtOf = (taught: number, total: number) => `${taught}/${total} taught`;
export const notesOf = (notes: number, total: number) => `${notes}/${total} have notes`;
export const SUGGEST_TOPICS = 'AI Suggest Topics';
export const GENERATE_ALL = 'Generate All Notes';
export const NO_TOPICS = 'No topics yet. Add topics manually or let AI suggest them.';
export const ADD_MANUALLY = 'Add Manually';
export const SUGGEST_TEN = 'AI Suggest 10 Topics';
export const addTopicFor = (week: number) => `Add topic (Week ${week})`;
export const TOPIC_PLACEHOLDER = 'Topic name…';
export const ADD = 'Add';
export const minutesLesson = (minutes: number) => `${minutes} min lesson`;
export const AI_BADGE = 'AI';
export const NOTES_BADGE = 'Notes';
export const MARK_NOT_TAUGHT = 'Mark as not taught';
export const MARK_TAUGHT = 'Mark as taught';
export const GENERATE_TOPIC_TIP = 'Generate lesson notes with AI';
export const OPEN_EDITOR_TIP = 'View / edit lesson notes';
export const OPEN_FULL_NOTES = 'Open full notes →';
export const PREVIEW_LENGTH = 600;
export const regenerateQuestion = (topicName: string) =>
  `"${topicName}" already has lesson notes. Replace them with new notes written by AI?`;
export const DISMISS = 'Dismiss';
// The program fails generate_plan_topic_ai with these texts when the week is no longer what the plan showed:
// other notes were stored for it, or it was renamed or given another length. The screen compares with them,
// and says so in its own words, naming the week as it showed it. Whose the stored notes are, it cannot know.
export const NOTES_NOT_STORED_ERROR = "Nyela's notes were not stored, because this week's notes changed while she wrote.";
export const TOPIC_CHANGED_ERROR =
  "Nyela's notes were not stored, because this week's topic or lesson length changed while she wrote.";
export const notesNotStored = (week: number, topicName: string) =>
  `Nyela's notes for Week ${week} (${topicName}) were not stored, because the week's notes changed after this plan showed them. The notes stored now stay.`;
export const topicChanged = (week: number, topicName: string) =>
  `Nyela's notes for Week ${week} (${topicName}) were not stored, because the week's topic or lesson length changed after this plan showed it.`;

export const LOAD_PLANS_FAILED_LOG = 'Failed to load term plans:';
export const CREATE_FAILED_LOG = 'Failed to create term plan:';
export const DELETE_PLAN_FAILED_LOG = 'Failed to delete term plan:';
export const LOAD_PLAN_FAILED_LOG = 'Failed to load term plan:';
export const ADD_TOPIC_FAILED_LOG = 'Failed to add topic:';
export const GENERATE_FAILED_LOG = 'Failed to generate lesson notes:';
export const READ_TOPICS_FAILED_LOG = "Could not read the plan's topics as stored; the list stays as it was:";
export const SUGGEST_FAILED_LOG = 'Failed to suggest topics:';

// ---- the lesson notes editor ----
export const weekLine = (week: number, subject: string, classLevel: string) => `Week ${week} · ${subject} · ${classLevel}`;
export const UPLOAD_NOTES = 'Upload Notes';
export const UPLOAD_NOTES_TIP = 'Upload notes from a .txt or .md file';
export const GENERATE_WITH_AI = 'Generate with AI';
export const GENERATING = 'Generating…';
export const TABS = [
  { key: 'notes', label: 'Lesson Notes' },
  { key: 'objectives', label: 'Objectives' },
  { key: 'activities', label: 'Activities' },
] as const;
export const NOTES_HINT = 'Write notes, upload a file (.txt / .md), or generate with AI.';
export const NOTES_PLACEHOLDER = 'Type or paste lesson notes here…';
export const OBJECTIVES_HINT = 'What students should be able to do by the end of the lesson.';
export const ADD_OBJECTIVE = '+ Add objective';
export const ACTIVITIES_HINT = 'Introduction, teaching, practice, and wrap-up activities.';
export const ADD_ACTIVITY = '+ Add activity';
export const SAVED = 'Saved ✓';
export const SUPPORTED_FILES = 'Supports .docx, .doc, .txt, .md';
export const SAVE_NOTES = 'Save Notes';
export const SAVE_FAILED = 'Could not save notes. Please try again.';
export const SAVE_FAILED_LOG = 'Failed to save notes:';
// A refused save: with nothing of hers to keep the editor shows the stored notes; else it keeps her text.
export const NOTES_CHANGED_WHILE_OPEN =
  'These notes were changed while you had them open, so nothing was saved. The latest notes are shown now.';
export const NOTES_CHANGED_TEXT_KEPT = 'These notes were changed while you had them open, so nothing was saved.';
export const NEWER_NOTES_STORED = 'Newer notes for this week are stored. Your text is kept here, not saved.';
export const KEEP_MY_TEXT = 'Keep my text';
export const TAKE_STORED_NOTES = 'Take the stored notes';
const FIELD_WORDS: Record<NotesField, string> = { lesson_notes: 'lesson notes', objectives: 'objectives', activities: 'activities' };
const wordList = (words: string[]) =>
  words.length < 2 ? words.join('') : `${words.slice(0, -1).join(', ')} and ${words.at(-1)}`;
/** What "Keep my text" does with each field: the ones she edited stay hers, the others come from the stored notes. */
export function keepMineSays(edited: Record<NotesField, boolean>): string {
  const fields = Object.keys(FIELD_WORDS) as NotesField[];
  const kept = wordList(fields.filter((f) => edited[f]).map((f) => FIELD_WORDS[f]));
  const taken = wordList(fields.filter((f) => !edited[f]).map((f) => FIELD_WORDS[f]));
  if (!taken) return `"Keep my text" keeps your ${kept}.`;
  if (!kept) return `The ${taken} come from the stored notes.`;
  return `"Keep my text" keeps your ${kept}; the ${taken} come from the stored notes.`;
}
// A save, or the plan read again, found the week gone from the plan (deleted elsewhere).
export const WEEK_GONE = 'This week is no longer in the plan, so nothing here can be saved. Your text stays until you close these notes.';
export const DOC_UNSUPPORTED = '.doc format is not fully supported. Please save as .docx and try again.';
export const UNSUPPORTED_FILE = 'Unsupported file type. Please use .docx, .doc, .txt, or .md.';
export const EMPTY_FILE = 'The file appears to be empty or could not be read.';
export const READ_FAILED = 'Failed to read file. Please try again.';
