// The seventeenth set of lesson notes, by how they are carried: answers in subjects other than mathematics and the
// sciences, written with what a teacher reads in each before and without a look at how the planner reads them.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_17 } from './board-notes';
import { MARKDOWN_NOTES_17 } from './markdown-notes';
import { PLAIN_NOTES_17 } from './plain-notes';
import { RECORD_NOTES_17 } from './record-notes';
import { SLIDE_NOTES_17 } from './slide-notes';

export const SEVENTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_17],
  ['slides and narrated segments', SLIDE_NOTES_17],
  ['records of keys', RECORD_NOTES_17],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_17],
  ['plain text', PLAIN_NOTES_17],
];

export const SEVENTEENTH: CorpusNote[] = SEVENTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
