// Measures the lesson planner's reading on a corpus of lesson notes written by hand
// (src/testdata/lesson-planner/corpus): the share of notes read right (the judge finds no problem) and the
// share with no text lost (every sentence of the note is somewhere in the reading), with each failure's note,
// its problems and the texts it lost, then the two shares for each way of carrying a note.
// The first corpus is the one the planner was shaped on; the second was first held out from its tests; the third
// and the fourth were written without a look at how it reads, and measured so before it was shaped on them. All four
// are now in its corpus tests (corpus/reading.test.ts). The fifth was written the same way and is a measure only: no
// test reads it to its truths. The sixth (maths and the sciences) and the seventh (every other subject) were written
// by people who never read the reader, and were measured before it was mended on them. The eighth and the tenth
// (maths and the sciences), the ninth and the eleventh (every other subject) were written the same way afterwards,
// and are measures only, as the fifth is. The twelfth and the fourteenth (maths and the sciences), the thirteenth
// and the fifteenth (every other subject) were written the same way again and measured before it was mended on them;
// the sixteenth to the twenty-third, the same way once more, were measured before it was mended on them; the
// twenty-fourth to the twenty-seventh, written the same way while it was last mended and read by it only after, are
// measures only.
// Run: cd ui && npx vite-node scripts/planner-corpus.ts [--set 1 to 27] [words of a note's name, to measure only those notes]

import type { CorpusNote } from '../src/testdata/lesson-planner/corpus/kit';
import { CORPUS_BY_CARRIER, type Carried } from '../src/testdata/lesson-planner/corpus/notes';
import { SECOND_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/second/notes';
import { THIRD_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/third/notes';
import { FOURTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/fourth/notes';
import { FIFTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/fifth/notes';
import { SIXTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/sixth/notes';
import { SEVENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/seventh/notes';
import { EIGHTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/eighth/notes';
import { NINTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/ninth/notes';
import { TENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/tenth/notes';
import { ELEVENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/eleventh/notes';
import { TWELFTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twelfth/notes';
import { THIRTEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/thirteenth/notes';
import { FOURTEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/fourteenth/notes';
import { FIFTEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/fifteenth/notes';
import { SIXTEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/sixteenth/notes';
import { SEVENTEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/seventeenth/notes';
import { EIGHTEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/eighteenth/notes';
import { NINETEENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/nineteenth/notes';
import { TWENTIETH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentieth/notes';
import { TWENTY_FIRST_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentyfirst/notes';
import { TWENTY_SECOND_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentysecond/notes';
import { TWENTY_THIRD_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentythird/notes';
import { TWENTY_FOURTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentyfourth/notes';
import { TWENTY_FIFTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentyfifth/notes';
import { TWENTY_SIXTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentysixth/notes';
import { TWENTY_SEVENTH_BY_CARRIER } from '../src/testdata/lesson-planner/corpus/twentyseventh/notes';
import { problemsOf, read, readLines, textsLost, truthLines } from '../src/testdata/lesson-planner/reading-judge';

const NOW = 1_700_000_000_000;

const SETS: Record<string, Carried[]> = { 1: CORPUS_BY_CARRIER, 2: SECOND_BY_CARRIER, 3: THIRD_BY_CARRIER, 4: FOURTH_BY_CARRIER, 5: FIFTH_BY_CARRIER, 6: SIXTH_BY_CARRIER, 7: SEVENTH_BY_CARRIER, 8: EIGHTH_BY_CARRIER, 9: NINTH_BY_CARRIER, 10: TENTH_BY_CARRIER, 11: ELEVENTH_BY_CARRIER,
  12: TWELFTH_BY_CARRIER, 13: THIRTEENTH_BY_CARRIER, 14: FOURTEENTH_BY_CARRIER, 15: FIFTEENTH_BY_CARRIER,
  16: SIXTEENTH_BY_CARRIER, 17: SEVENTEENTH_BY_CARRIER, 18: EIGHTEENTH_BY_CARRIER, 19: NINETEENTH_BY_CARRIER,
  20: TWENTIETH_BY_CARRIER, 21: TWENTY_FIRST_BY_CARRIER, 22: TWENTY_SECOND_BY_CARRIER, 23: TWENTY_THIRD_BY_CARRIER,
  24: TWENTY_FOURTH_BY_CARRIER, 25: TWENTY_FIFTH_BY_CARRIER, 26: TWENTY_SIXTH_BY_CARRIER, 27: TWENTY_SEVENTH_BY_CARRIER };

const args = process.argv.slice(2);
const setAt = args.indexOf('--set');
const set = setAt < 0 ? '1' : args[setAt + 1];
const CARRIERS = SETS[set];
if (CARRIERS === undefined) {
  console.error(`No corpus ${JSON.stringify(set)}: give --set 1 to 27.`);
  process.exit(2);
}
const only = args.filter((_, i) => setAt < 0 || (i !== setAt && i !== setAt + 1)).join(' ').toLowerCase();

interface Measured {
  carrier: string;
  note: CorpusNote;
  problems: string[];
  lost: string[];
}

const measured: Measured[] = CARRIERS.flatMap(([carrier, notes]) =>
  notes.filter((note) => note.name.toLowerCase().includes(only)).map((note) => {
    const reading = read(note.reply, note.chosen, NOW);
    return { carrier, note, problems: problemsOf(note.truth, reading, note), lost: textsLost(note.truth, reading) };
  }));

for (const { note, problems, lost } of measured.filter((m) => m.problems.length > 0)) {
  const reading = read(note.reply, note.chosen, NOW);
  console.log([
    `✗ ${note.name}`,
    ...problems.map((p) => `    - ${p}`),
    ...(lost.length === 0 ? [] : ['  Lost:', ...lost.map((l) => `    - ${l}`)]),
    '  The truth:',
    ...truthLines(note.truth).map((line) => `  ${line}`),
    `  What was read, with ${note.chosen} minutes chosen:`,
    ...readLines(reading).map((line) => `  ${line}`),
    '',
  ].join('\n'));
}

const share = (part: number, whole: number) => `${part} of ${whole} (${whole === 0 ? 0 : Math.round((100 * part) / whole)}%)`;
const shares = (list: Measured[]) =>
  `read right ${share(list.filter((m) => m.problems.length === 0).length, list.length)}, ` +
  `no text lost ${share(list.filter((m) => m.lost.length === 0).length, list.length)}`;

for (const [carrier] of CARRIERS) {
  const ofCarrier = measured.filter((m) => m.carrier === carrier);
  if (ofCarrier.length > 0) console.log(`${carrier}: ${shares(ofCarrier)}`);
}
console.log(`All notes of corpus ${set}: ${shares(measured)}`);
