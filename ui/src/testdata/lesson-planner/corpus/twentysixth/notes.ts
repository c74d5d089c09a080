// The twenty-sixth set of lesson notes, mathematics and the sciences only, by how each is carried: written by hand
// without a look at how the planner reads them, as a regression set for the planner's reading.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_26 } from './board-notes';
import { MARKDOWN_NOTES_26 } from './markdown-notes';
import { PLAIN_NOTES_26 } from './plain-notes';
import { RECORD_NOTES_26 } from './record-notes';
import { SLIDE_NOTES_26 } from './slide-notes';

export const TWENTY_SIXTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_26],
  ['slides and narrated segments', SLIDE_NOTES_26],
  ['records of keys', RECORD_NOTES_26],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_26],
  ['plain text', PLAIN_NOTES_26],
];

export const TWENTY_SIXTH: CorpusNote[] = TWENTY_SIXTH_BY_CARRIER.flatMap(([, notes]) => notes);
