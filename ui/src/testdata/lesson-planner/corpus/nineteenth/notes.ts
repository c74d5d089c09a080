// The nineteenth corpus of lesson notes by how they are carried, for the planner's measuring script and tests
// only: answers in every subject but mathematics and the sciences, written without a look at how the planner
// reads, as a regression set.

import type { CorpusNote } from '../kit';
import type { Carried } from '../notes';
import { BOARD_NOTES_19 } from './board-notes';
import { MARKDOWN_NOTES_19 } from './markdown-notes';
import { PLAIN_NOTES_19 } from './plain-notes';
import { RECORD_NOTES_19 } from './record-notes';
import { SLIDE_NOTES_19 } from './slide-notes';

export const NINETEENTH_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES_19],
  ['slides and narrated segments', SLIDE_NOTES_19],
  ['records of keys', RECORD_NOTES_19],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES_19],
  ['plain text', PLAIN_NOTES_19],
];

export const NINETEENTH: CorpusNote[] = NINETEENTH_BY_CARRIER.flatMap(([, notes]) => notes);
