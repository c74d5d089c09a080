// Every note of the third corpus, written without a look at how the planner reads it, for the planner's corpus
// tests, its measuring script and its own truth checks: nothing in the app imports this.

import type { Carried } from '../notes';
import { BOARD_NOTES_3 } from './board-notes';
import { MARKDOWN_NOTES_3 } from './markdown-notes';
import { PLAIN_NOTES_3 } from './plain-notes';
import { RECORD_NOTES_3 } from './record-notes';
import { SLIDE_NOTES_3 } from './slide-notes';

export const THIRD_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_3],
  ['slides and narrated segments', SLIDE_NOTES_3],
  ['records of keys', RECORD_NOTES_3],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_3],
  ['plain text', PLAIN_NOTES_3],
];

export const THIRD_CORPUS = THIRD_BY_CARRIER.flatMap(([, notes]) => notes);
