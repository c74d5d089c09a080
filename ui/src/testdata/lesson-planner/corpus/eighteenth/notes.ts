// The eighteenth set of lesson notes, mathematics and the sciences from Primary 1 to SS 3, by how they are carried.
// Written without a look at how the planner reads answers, and kept as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_18 } from './board-notes';
import { MARKDOWN_NOTES_18 } from './markdown-notes';
import { PLAIN_NOTES_18 } from './plain-notes';
import { RECORD_NOTES_18 } from './record-notes';
import { SLIDE_NOTES_18 } from './slide-notes';

export const EIGHTEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_18],
  ['slides and narrated segments', SLIDE_NOTES_18],
  ['records of keys', RECORD_NOTES_18],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_18],
  ['plain text', PLAIN_NOTES_18],
];

export const EIGHTEENTH: CorpusNote[] = EIGHTEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
