// Every note of the fifth corpus, held out from the planner's tests and from its shaping, for its measuring script
// only: nothing in the app imports this, and no test reads it to its truths.

import type { Carried } from '../notes';
import { BOARD_NOTES_5 } from './board-notes';
import { MARKDOWN_NOTES_5 } from './markdown-notes';
import { PLAIN_NOTES_5 } from './plain-notes';
import { RECORD_NOTES_5 } from './record-notes';
import { SLIDE_NOTES_5 } from './slide-notes';

export const FIFTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_5],
  ['slides and narrated segments', SLIDE_NOTES_5],
  ['records of keys', RECORD_NOTES_5],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_5],
  ['plain text', PLAIN_NOTES_5],
];

export const FIFTH_CORPUS = FIFTH_BY_CARRIER.flatMap(([, notes]) => notes);
