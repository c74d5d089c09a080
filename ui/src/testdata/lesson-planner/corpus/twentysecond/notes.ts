// The twenty-second corpus of lesson notes by how they are carried, for the planner's measuring script and tests
// only: answers in mathematics and the sciences, Primary 1 to SS3, written without a look at how the planner
// reads, as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_22 } from './board-notes';
import { MARKDOWN_NOTES_22 } from './markdown-notes';
import { PLAIN_NOTES_22 } from './plain-notes';
import { RECORD_NOTES_22 } from './record-notes';
import { SLIDE_NOTES_22 } from './slide-notes';

export const TWENTY_SECOND_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_22],
  ['slides and narrated segments', SLIDE_NOTES_22],
  ['records of keys', RECORD_NOTES_22],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_22],
  ['plain text', PLAIN_NOTES_22],
];

export const TWENTY_SECOND: CorpusNote[] = TWENTY_SECOND_BY_CARRIER.flatMap(([, notes]) => notes);
