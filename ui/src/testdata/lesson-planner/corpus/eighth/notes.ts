// The eighth corpus of lesson notes, mathematics and the sciences only, by how they are carried: written by hand
// without a look at how the planner reads answers, as a regression set for the planner's measuring script and
// tests. Nothing in the app imports this.

import { BOARD_NOTES_8 } from './board-notes';
import type { CorpusNote } from '../kit';
import { MARKDOWN_NOTES_8 } from './markdown-notes';
import type { Carried } from '../notes';
import { PLAIN_NOTES_8 } from './plain-notes';
import { RECORD_NOTES_8 } from './record-notes';
import { SLIDE_NOTES_8 } from './slide-notes';

export const EIGHTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_8],
  ['slides and narrated segments', SLIDE_NOTES_8],
  ['records of keys', RECORD_NOTES_8],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_8],
  ['plain text', PLAIN_NOTES_8],
];

export const EIGHTH: CorpusNote[] = EIGHTH_BY_CARRIER.flatMap(([, notes]) => notes);
