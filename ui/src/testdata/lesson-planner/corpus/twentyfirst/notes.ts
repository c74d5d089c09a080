// The twenty-first set of lesson notes, by carrier: answers in every subject other than mathematics and the
// sciences, Primary 1 to SS 3, written without a look at how the planner reads an answer, as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_21 } from './board-notes';
import { MARKDOWN_NOTES_21 } from './markdown-notes';
import { PLAIN_NOTES_21 } from './plain-notes';
import { RECORD_NOTES_21 } from './record-notes';
import { SLIDE_NOTES_21 } from './slide-notes';

export const TWENTY_FIRST_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_21],
  ['slides and narrated segments', SLIDE_NOTES_21],
  ['records of keys', RECORD_NOTES_21],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_21],
  ['plain text', PLAIN_NOTES_21],
];

export const TWENTY_FIRST: CorpusNote[] = TWENTY_FIRST_BY_CARRIER.flatMap(([, notes]) => notes);
