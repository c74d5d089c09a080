// The twentieth corpus of lesson notes by how they are carried, for the planner's measuring script and tests
// only: answers in mathematics and the sciences, Primary 1 to SS 3, written without a look at how the planner
// reads, as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_20 } from './board-notes';
import { MARKDOWN_NOTES_20 } from './markdown-notes';
import { PLAIN_NOTES_20 } from './plain-notes';
import { RECORD_NOTES_20 } from './record-notes';
import { SLIDE_NOTES_20 } from './slide-notes';

export const TWENTIETH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_20],
  ['slides and narrated segments', SLIDE_NOTES_20],
  ['records of keys', RECORD_NOTES_20],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_20],
  ['plain text', PLAIN_NOTES_20],
];

export const TWENTIETH: CorpusNote[] = TWENTIETH_BY_CARRIER.flatMap(([, notes]) => notes);
