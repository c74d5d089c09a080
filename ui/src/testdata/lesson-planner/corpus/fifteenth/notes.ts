// The fifteenth set of lesson notes, in the languages, arts, humanities and vocational subjects, by how they are
// carried: written without a look at how the planner reads, and kept as a regression set.

import type { Carried } from '../notes';
import type { CorpusNote } from '../kit';
import { BOARD_NOTES_15 } from './board-notes';
import { SLIDE_NOTES_15 } from './slide-notes';

export const FIFTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_15],
  ['slides and narrated segments', SLIDE_NOTES_15],
];

export const FIFTEENTH: CorpusNote[] = FIFTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
