// The ninth corpus of lesson notes, for the planner's measuring script and tests only: nothing in the app imports
// this. Its notes are in every subject but mathematics and the sciences, written without a look at how the planner
// reads a reply, and kept as a regression set.

import type { Carried } from '../notes';
import type { CorpusNote } from '../kit';
import { BOARD_NOTES_9 } from './board-notes';
import { MARKDOWN_NOTES_9 } from './markdown-notes';
import { PLAIN_NOTES_9 } from './plain-notes';
import { RECORD_NOTES_9 } from './record-notes';
import { SLIDE_NOTES_9 } from './slide-notes';

export const NINTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_9],
  ['slides and narrated segments', SLIDE_NOTES_9],
  ['records of keys', RECORD_NOTES_9],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_9],
  ['plain text', PLAIN_NOTES_9],
];

export const NINTH: CorpusNote[] = NINTH_BY_CARRIER.flatMap(([, notes]) => notes);
