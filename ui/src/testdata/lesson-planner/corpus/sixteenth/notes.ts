// The sixteenth set of lesson notes, mathematics and the sciences from Primary 1 to SS3, by how they are carried:
// written without a look at how the planner reads an answer, to keep as a regression set.

import { BOARD_NOTES_16 } from './board-notes';
import type { Carried } from '../notes';
import type { CorpusNote } from '../kit';
import { SLIDE_NOTES_16 } from './slide-notes';

export const SIXTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_16],
  ['slides and narrated segments', SLIDE_NOTES_16],
];

export const SIXTEENTH: CorpusNote[] = SIXTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
