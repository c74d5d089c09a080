// Every note of the planner's corpora (src/testdata/lesson-planner/corpus), for its measuring scripts.

import type { CorpusNote } from '../src/testdata/lesson-planner/corpus/kit';
import { CORPUS } from '../src/testdata/lesson-planner/corpus/notes';
import { SECOND_CORPUS } from '../src/testdata/lesson-planner/corpus/second/notes';
import { THIRD_CORPUS } from '../src/testdata/lesson-planner/corpus/third/notes';
import { FOURTH_CORPUS } from '../src/testdata/lesson-planner/corpus/fourth/notes';
import { FIFTH_CORPUS } from '../src/testdata/lesson-planner/corpus/fifth/notes';
import { SIXTH_NOTES } from '../src/testdata/lesson-planner/corpus/sixth/notes';
import { SEVENTH } from '../src/testdata/lesson-planner/corpus/seventh/notes';
import { EIGHTH } from '../src/testdata/lesson-planner/corpus/eighth/notes';
import { NINTH } from '../src/testdata/lesson-planner/corpus/ninth/notes';
import { TENTH } from '../src/testdata/lesson-planner/corpus/tenth/notes';
import { ELEVENTH_NOTES } from '../src/testdata/lesson-planner/corpus/eleventh/notes';
import { TWELFTH } from '../src/testdata/lesson-planner/corpus/twelfth/notes';
import { THIRTEENTH } from '../src/testdata/lesson-planner/corpus/thirteenth/notes';
import { FOURTEENTH } from '../src/testdata/lesson-planner/corpus/fourteenth/notes';
import { FIFTEENTH } from '../src/testdata/lesson-planner/corpus/fifteenth/notes';
import { SIXTEENTH } from '../src/testdata/lesson-planner/corpus/sixteenth/notes';
import { SEVENTEENTH } from '../src/testdata/lesson-planner/corpus/seventeenth/notes';
import { EIGHTEENTH } from '../src/testdata/lesson-planner/corpus/eighteenth/notes';
import { NINETEENTH } from '../src/testdata/lesson-planner/corpus/nineteenth/notes';
import { TWENTIETH } from '../src/testdata/lesson-planner/corpus/twentieth/notes';
import { TWENTY_FIRST } from '../src/testdata/lesson-planner/corpus/twentyfirst/notes';
import { TWENTY_SECOND } from '../src/testdata/lesson-planner/corpus/twentysecond/notes';
import { TWENTY_THIRD } from '../src/testdata/lesson-planner/corpus/twentythird/notes';
import { TWENTY_FOURTH } from '../src/testdata/lesson-planner/corpus/twentyfourth/notes';
import { TWENTY_FIFTH } from '../src/testdata/lesson-planner/corpus/twentyfifth/notes';
import { TWENTY_SIXTH } from '../src/testdata/lesson-planner/corpus/twentysixth/notes';
import { TWENTY_SEVENTH } from '../src/testdata/lesson-planner/corpus/twentyseventh/notes';

export const NOTES: CorpusNote[] = [...CORPUS, ...SECOND_CORPUS, ...THIRD_CORPUS, ...FOURTH_CORPUS, ...FIFTH_CORPUS, ...SIXTH_NOTES, ...SEVENTH, ...EIGHTH, ...NINTH, ...TENTH, ...ELEVENTH_NOTES,
  ...TWELFTH, ...THIRTEENTH, ...FOURTEENTH, ...FIFTEENTH,
  ...SIXTEENTH, ...SEVENTEENTH, ...EIGHTEENTH, ...NINETEENTH,
  ...TWENTIETH, ...TWENTY_FIRST, ...TWENTY_SECOND, ...TWENTY_THIRD,
  ...TWENTY_FOURTH, ...TWENTY_FIFTH, ...TWENTY_SIXTH, ...TWENTY_SEVENTH];
