import type { CorpusNote } from '../kit';

export const RECORD_NOTES_13: CorpusNote[] = [];
