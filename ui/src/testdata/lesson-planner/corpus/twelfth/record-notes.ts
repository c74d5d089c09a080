import type { CorpusNote } from '../kit';

export const RECORD_NOTES_12: CorpusNote[] = [];
