import type { CorpusNote } from '../kit';

export const PLAIN_NOTES_13: CorpusNote[] = [];
