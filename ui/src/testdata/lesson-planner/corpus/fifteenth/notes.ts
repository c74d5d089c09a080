// The fifteenth set of lesson notes, in the languages, arts, humanities and vocational subjects, by how they are
// carried: written without a look at how the planner reads, and kept as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_15 } from './board-notes';
import { MARKDOWN_NOTES_15 } from './markdown-notes';
import { PLAIN_NOTES_15 } from './plain-notes';
import { RECORD_NOTES_15 } from './record-notes';
import { SLIDE_NOTES_15 } from './slide-notes';

export const FIFTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_15],
  ['slides and narrated segments', SLIDE_NOTES_15],
  ['records of keys', RECORD_NOTES_15],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_15],
  ['plain text', PLAIN_NOTES_15],
];

export const FIFTEENTH: CorpusNote[] = FIFTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
