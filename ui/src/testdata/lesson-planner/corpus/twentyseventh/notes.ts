// The twenty-seventh corpus: answers in every subject other than mathematics and the sciences (languages with their
// tone marks, religious studies, the social and business subjects, home economics, arts, music, physical education,
// agriculture and computing), Primary 1 to SS3, written without a look at how the planner reads them, as a
// regression set for the planner's measuring script and tests only: nothing in the app imports this.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_27 } from './board-notes';
import { MARKDOWN_NOTES_27 } from './markdown-notes';
import { PLAIN_NOTES_27 } from './plain-notes';
import { RECORD_NOTES_27 } from './record-notes';
import { SLIDE_NOTES_27 } from './slide-notes';

export const TWENTY_SEVENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_27],
  ['slides and narrated segments', SLIDE_NOTES_27],
  ['records of keys', RECORD_NOTES_27],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_27],
  ['plain text', PLAIN_NOTES_27],
];

export const TWENTY_SEVENTH: CorpusNote[] = TWENTY_SEVENTH_BY_CARRIER.flatMap(([, notes]) => notes);
