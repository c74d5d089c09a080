// Every note of the fourth corpus, held out from the planner's tests and from its shaping, for its measuring
// script and its own truth checks only: nothing in the app imports this.

import type { Carried } from '../notes';
import { BOARD_NOTES_4 } from './board-notes';
import { MARKDOWN_NOTES_4 } from './markdown-notes';
import { PLAIN_NOTES_4 } from './plain-notes';
import { RECORD_NOTES_4 } from './record-notes';
import { SLIDE_NOTES_4 } from './slide-notes';

export const FOURTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_4],
  ['slides and narrated segments', SLIDE_NOTES_4],
  ['records of keys', RECORD_NOTES_4],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_4],
  ['plain text', PLAIN_NOTES_4],
];

export const FOURTH_CORPUS = FOURTH_BY_CARRIER.flatMap(([, notes]) => notes);
