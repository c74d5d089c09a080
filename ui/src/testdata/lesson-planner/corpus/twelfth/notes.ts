// The twelfth set of lesson notes, mathematics and the sciences from Primary 1 to SS3, by how they are carried:
// written without a look at how the planner reads, as a regression set.

import type { Carried } from '../notes';
import type { CorpusNote } from '../kit';
import { BOARD_NOTES_12 } from './board-notes';
import { MARKDOWN_NOTES_12 } from './markdown-notes';
import { PLAIN_NOTES_12 } from './plain-notes';
import { RECORD_NOTES_12 } from './record-notes';
import { SLIDE_NOTES_12 } from './slide-notes';

export const TWELFTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_12],
  ['slides and narrated segments', SLIDE_NOTES_12],
  ['records of keys', RECORD_NOTES_12],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_12],
  ['plain text', PLAIN_NOTES_12],
];

export const TWELFTH: CorpusNote[] = TWELFTH_BY_CARRIER.flatMap(([, notes]) => notes);
