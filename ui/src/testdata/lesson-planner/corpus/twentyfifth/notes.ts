// The twenty-fifth corpus: answers in every subject other than mathematics and the sciences, written by hand without
// a look at how the planner reads an answer, as a regression set, grouped by how they are carried.

import { BOARD_NOTES_25 } from './board-notes';
import type { Carried } from '../notes';
import type { CorpusNote } from '../kit';
import { MARKDOWN_NOTES_25 } from './markdown-notes';
import { PLAIN_NOTES_25 } from './plain-notes';
import { RECORD_NOTES_25 } from './record-notes';
import { SLIDE_NOTES_25 } from './slide-notes';

export const TWENTY_FIFTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_25],
  ['slides and narrated segments', SLIDE_NOTES_25],
  ['records of keys', RECORD_NOTES_25],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_25],
  ['plain text', PLAIN_NOTES_25],
];

export const TWENTY_FIFTH: CorpusNote[] = TWENTY_FIFTH_BY_CARRIER.flatMap(([, notes]) => notes);
