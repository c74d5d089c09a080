// The thirteenth set of lesson notes, in every subject other than mathematics and the sciences, by how they are
// carried: written by hand without a look at how the planner reads a note, as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_13 } from './board-notes';
import { MARKDOWN_NOTES_13 } from './markdown-notes';
import { PLAIN_NOTES_13 } from './plain-notes';
import { RECORD_NOTES_13 } from './record-notes';
import { SLIDE_NOTES_13 } from './slide-notes';

export const THIRTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_13],
  ['slides and narrated segments', SLIDE_NOTES_13],
  ['records of keys', RECORD_NOTES_13],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_13],
  ['plain text', PLAIN_NOTES_13],
];

export const THIRTEENTH: CorpusNote[] = THIRTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
