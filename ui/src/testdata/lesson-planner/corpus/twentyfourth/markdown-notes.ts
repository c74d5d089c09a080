import type { CorpusNote } from '../kit';

export const MARKDOWN_NOTES_24: CorpusNote[] = [];
