// The twenty-fourth set of lesson notes, mathematics and the sciences from Primary 1 to SS3, written without a look
// at how the planner reads answers, as a regression set: by carrier, and as one list.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_24 } from './board-notes';
import { MARKDOWN_NOTES_24 } from './markdown-notes';
import { PLAIN_NOTES_24 } from './plain-notes';
import { RECORD_NOTES_24 } from './record-notes';
import { SLIDE_NOTES_24 } from './slide-notes';

export const TWENTY_FOURTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_24],
  ['slides and narrated segments', SLIDE_NOTES_24],
  ['records of keys', RECORD_NOTES_24],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_24],
  ['plain text', PLAIN_NOTES_24],
];

export const TWENTY_FOURTH: CorpusNote[] = TWENTY_FOURTH_BY_CARRIER.flatMap(([, notes]) => notes);
