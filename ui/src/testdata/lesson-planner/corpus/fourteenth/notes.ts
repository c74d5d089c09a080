// The fourteenth corpus: mathematics and science lessons from Primary 1 to SS3, written without a look at how the
// planner reads, as a regression set. For the planner's measuring script and tests only: nothing in the app imports this.

import { BOARD_NOTES_14 } from './board-notes';
import type { CorpusNote } from '../kit';
import { MARKDOWN_NOTES_14 } from './markdown-notes';
import type { Carried } from '../notes';
import { PLAIN_NOTES_14 } from './plain-notes';
import { RECORD_NOTES_14 } from './record-notes';
import { SLIDE_NOTES_14 } from './slide-notes';

export const FOURTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_14],
  ['slides and narrated segments', SLIDE_NOTES_14],
  ['records of keys', RECORD_NOTES_14],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_14],
  ['plain text', PLAIN_NOTES_14],
];

export const FOURTEENTH: CorpusNote[] = FOURTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
