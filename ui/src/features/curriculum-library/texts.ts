// The curriculum library's own texts, exactly as the teacher sees them.

export const HEADING = 'Curriculum Library';
export const INTRO =
  'Feed Nyela textbooks, curriculum and past questions. She retrieves from these to teach grounded in real content.';

export const IMPORT_PACK = 'Import pack';
export const IMPORT_PACK_TIP = 'Import a curriculum pack (apply an update)';
export const EXPORT_PACK = 'Export pack';
export const EXPORT_PACK_TIP = 'Export everything as a curriculum pack (for distribution)';
export const countsLine = (documents: number, passages: number) => `${documents} docs · ${passages} passages`;

export const ADD_CARD = 'Add to Library';
export const TITLE_PLACEHOLDER = 'Document title — e.g. NERDC JSS1 Maths Textbook';
export const NO_SUBJECTS = 'No subjects found';
export const CONTENT_PLACEHOLDER = 'Paste curriculum / textbook text here, or upload a file below…';
export const UPLOAD = 'Upload .docx / .txt';
export const charactersReady = (count: number) => `${count.toLocaleString()} characters ready`;
export const LONG_TEXT_NOTE = 'Too long to edit here: the start is shown, and all of it will be added.';
export const ADD = 'Add to Library';
export const ADDING = 'Adding…';

export const LIST_CARD = 'In the Library ';
export const EMPTY_LIBRARY =
  "Nothing here yet. Add a textbook or curriculum document above to ground Nyela's teaching.";
export const passagesOf = (count: number) => `${count} passages`;
export const REMOVE_TIP = 'Remove from library';
export const removeQuestion = (title: string) => `Remove "${title}" from the library? Nyela will no longer use it.`;

export const SOURCE_TYPE_OPTIONS = [
  { label: 'Textbook', value: 'textbook' },
  { label: 'Curriculum / Syllabus', value: 'curriculum' },
  { label: 'Past Questions (WAEC/NECO)', value: 'past_questions' },
  { label: 'Lesson Notes', value: 'lesson_notes' },
];

export const SOURCE_TYPE_LABELS: Readonly<Record<string, string>> = {
  textbook: 'Textbook',
  curriculum: 'Curriculum',
  past_questions: 'Past Questions',
  lesson_notes: 'Lesson Notes',
};

export const PACK_NAME = 'Orvane Curriculum Pack';

// Importing a pack asks in the page, with a way out that sends nothing.
export const IMPORT_QUESTION = 'Replace the existing curriculum with this pack?';
export const IMPORT_REPLACE_HINT = 'Replace: recommended for an official update';
export const IMPORT_ADD_HINT = 'Add: add to what is already here';
export const REPLACE = 'Replace';
export const ADD_TO_LIBRARY = 'Add';
export const CANCEL = 'Cancel';

export const UNSUPPORTED_FILE = 'Unsupported file type. Please use .docx, .doc, .txt, or .md.';
export const EMPTY_FILE = 'The file appears to be empty or could not be read.';
export const READ_FAILED = 'Failed to read file. Please try again.';
export const NEED_TITLE = 'Please give the document a title.';
export const NEED_CONTENT = 'Please upload a file or paste some text to add to the library.';
export const ADD_FAILED = 'Failed to add document to the library.';
export const EXPORT_FAILED = 'Could not export the curriculum pack.';
export const IMPORT_FAILED = 'Could not import the pack — is it a valid Orvane curriculum pack?';

export const addedMessage = (title: string, passages: number) =>
  `Added "${title}" — indexed ${passages} passage${passages === 1 ? '' : 's'}. Nyela can now use it.`;
export const exportedMessage = (path: string) => `Pack exported to: ${path}`;
export const importedMessage = (documents: number, passages: number, replaced: boolean) =>
  `Imported ${documents} document${documents === 1 ? '' : 's'} (${passages} passages)` +
  `${replaced ? ', replacing the old curriculum' : ''}.`;

export const LOAD_FAILED_LOG = 'Failed to load curriculum library:';
export const DELETE_FAILED_LOG = 'Failed to delete document:';
