import type { CorpusNote } from '../kit';

export const RECORD_NOTES_24: CorpusNote[] = [];
