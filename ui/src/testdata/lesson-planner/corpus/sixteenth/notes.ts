// The sixteenth set of lesson notes, mathematics and the sciences from Primary 1 to SS3, by how they are carried:
// written without a look at how the planner reads an answer, to keep as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_16 } from './board-notes';
import { MARKDOWN_NOTES_16 } from './markdown-notes';
import { PLAIN_NOTES_16 } from './plain-notes';
import { RECORD_NOTES_16 } from './record-notes';
import { SLIDE_NOTES_16 } from './slide-notes';

export const SIXTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_16],
  ['slides and narrated segments', SLIDE_NOTES_16],
  ['records of keys', RECORD_NOTES_16],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_16],
  ['plain text', PLAIN_NOTES_16],
];

export const SIXTEENTH: CorpusNote[] = SIXTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
