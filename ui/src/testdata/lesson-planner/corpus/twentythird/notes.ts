// The twentythird set of lesson notes, in subjects other than mathematics and the sciences, by how they are
// carried. Written without a look at how the planner reads answers, and kept as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_23 } from './board-notes';
import { MARKDOWN_NOTES_23 } from './markdown-notes';
import { PLAIN_NOTES_23 } from './plain-notes';
import { RECORD_NOTES_23 } from './record-notes';
import { SLIDE_NOTES_23 } from './slide-notes';

export const TWENTY_THIRD_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_23],
  ['slides and narrated segments', SLIDE_NOTES_23],
  ['records of keys', RECORD_NOTES_23],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_23],
  ['plain text', PLAIN_NOTES_23],
];

export const TWENTY_THIRD: CorpusNote[] = TWENTY_THIRD_BY_CARRIER.flatMap(([, notes]) => notes);
