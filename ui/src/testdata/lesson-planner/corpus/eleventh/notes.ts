// The eleventh set of lesson notes, in every subject other than mathematics and the sciences, by how they are
// carried. Written without a look at how the planner reads notes, as a regression set; nothing in the app imports it.

import type { Carried } from '../notes';
import type { CorpusNote } from '../kit';
import { BOARD_NOTES_11 } from './board-notes';
import { MARKDOWN_NOTES_11 } from './markdown-notes';
import { PLAIN_NOTES_11 } from './plain-notes';
import { RECORD_NOTES_11 } from './record-notes';
import { SLIDE_NOTES_11 } from './slide-notes';

export const ELEVENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_11],
  ['slides and narrated segments', SLIDE_NOTES_11],
  ['records of keys', RECORD_NOTES_11],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_11],
  ['plain text', PLAIN_NOTES_11],
];

export const ELEVENTH_NOTES: CorpusNote[] = ELEVENTH_BY_CARRIER.flatMap(([, notes]) => notes);
