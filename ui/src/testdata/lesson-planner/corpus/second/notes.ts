// Every note of the second corpus, for the planner's corpus tests, its measuring script and its own truth checks:
// nothing in the app imports this.

import type { Carried } from '../notes';
import { BOARD_NOTES_2 } from './board-notes';
import { MARKDOWN_NOTES_2 } from './markdown-notes';
import { PLAIN_NOTES_2 } from './plain-notes';
import { RECORD_NOTES_2 } from './record-notes';
import { SLIDE_NOTES_2 } from './slide-notes';

export const SECOND_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_2],
  ['slides and narrated segments', SLIDE_NOTES_2],
  ['records of keys', RECORD_NOTES_2],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_2],
  ['plain text', PLAIN_NOTES_2],
];

export const SECOND_CORPUS = SECOND_BY_CARRIER.flatMap(([, notes]) => notes);
