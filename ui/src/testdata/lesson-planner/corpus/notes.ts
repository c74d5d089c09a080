// Every note of the corpus, for the planner's measuring script and tests only: nothing in the app imports this.

import { BOARD_NOTES } from './board-notes';
import type { CorpusNote } from './kit';
import { MARKDOWN_NOTES } from './markdown-notes';
import { PLAIN_NOTES } from './plain-notes';
import { RECORD_NOTES } from './record-notes';
import { SLIDE_NOTES } from './slide-notes';

/** A corpus's notes by how they are carried: the carrier's name, and its notes. */
export type Carried = [carrier: string, notes: CorpusNote[]];

export const CORPUS_BY_CARRIER: Carried[] = [
  ['whiteboard steps', BOARD_NOTES],
  ['slides and narrated segments', SLIDE_NOTES],
  ['records of keys', RECORD_NOTES],
  ['Markdown in a record, or a JSON text', MARKDOWN_NOTES],
  ['plain text', PLAIN_NOTES],
];

export const CORPUS: CorpusNote[] = CORPUS_BY_CARRIER.flatMap(([, notes]) => notes);
