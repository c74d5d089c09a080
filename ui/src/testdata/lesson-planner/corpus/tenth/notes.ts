// The tenth regression set of lesson-plan answers, mathematics and the sciences from Primary 1 to SS 3, by how
// they are carried. Written without a look at how the planner reads answers, so that its reading is measured
// fresh; nothing in the app imports this.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_10 } from './board-notes';
import { MARKDOWN_NOTES_10 } from './markdown-notes';
import { PLAIN_NOTES_10 } from './plain-notes';
import { RECORD_NOTES_10 } from './record-notes';
import { SLIDE_NOTES_10 } from './slide-notes';

export const TENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_10],
  ['slides and narrated segments', SLIDE_NOTES_10],
  ['records of keys', RECORD_NOTES_10],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_10],
  ['plain text', PLAIN_NOTES_10],
];

export const TENTH: CorpusNote[] = TENTH_BY_CARRIER.flatMap(([, notes]) => notes);
