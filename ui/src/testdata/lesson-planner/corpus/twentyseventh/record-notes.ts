// Lesson notes in subjects other than mathematics and the sciences (being written).

import type { CorpusNote } from '../kit';

export const RECORD_NOTES_27: CorpusNote[] = [];
