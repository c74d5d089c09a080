import type { CorpusNote } from '../kit';

export const PLAIN_NOTES_24: CorpusNote[] = [];
