import type { CorpusNote } from '../kit';

export const RECORD_NOTES_9: CorpusNote[] = [];
