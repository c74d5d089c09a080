import type { CorpusNote } from '../kit';

export const MARKDOWN_NOTES_9: CorpusNote[] = [];
