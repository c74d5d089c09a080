// Every note of the corpus, for the planner's measuring script and tests only: nothing in the app imports this.

import { BOARD_NOTES } from './board-notes';
import type { CorpusNote } from './kit';
import { MARKDOWN_NOTES } from './markdown-notes';
import { PLAIN_NOTES } from './plain-notes';
import { RECORD_NOTES } from './record-notes';
import { SLIDE_NOTES } from './slide-notes';

export const CORPUS: CorpusNote[] = [...BOARD_NOTES, ...SLIDE_NOTES, ...RECORD_NOTES, ...MARKDOWN_NOTES, ...PLAIN_NOTES];
