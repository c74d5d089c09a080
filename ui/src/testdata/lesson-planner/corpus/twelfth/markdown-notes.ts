import type { CorpusNote } from '../kit';

export const MARKDOWN_NOTES_12: CorpusNote[] = [];
