// The planner's reading of every note of the corpora, judged against the note's truth: the rows are the note's
// stages with their minutes and texts, the objectives are its own, and no text the model wrote is lost. The
// measuring script (scripts/planner-corpus.ts) shows how a failing note was read.

import { describe, expect, it } from 'vitest';
import { problemsOf, read, textsLost } from '../reading-judge';
import type { CorpusNote } from './kit';
import { CORPUS } from './notes';
import { SECOND_CORPUS } from './second/notes';
import { FOURTH_CORPUS } from './fourth/notes';
import { THIRD_CORPUS } from './third/notes';
import { SIXTH_NOTES } from './sixth/notes';
import { SEVENTH } from './seventh/notes';
import { EIGHTH } from './eighth/notes';
import { NINTH } from './ninth/notes';
import { TENTH } from './tenth/notes';
import { ELEVENTH_NOTES } from './eleventh/notes';

const NOW = 1_700_000_000_000;

const cases = (notes: CorpusNote[]) => notes.map((n) => [n.name, n] as const);

describe.each([
  ['the first corpus', CORPUS],
  ['the second corpus', SECOND_CORPUS],
  ['the third corpus', THIRD_CORPUS],
  ['the fourth corpus', FOURTH_CORPUS],
] as const)('%s', (_, notes) => {
  describe.each(cases(notes))('the reading of %s', (_, note) => {
    const reading = read(note.reply, note.chosen, NOW);

    it('loses no text the note holds', () => {
      expect(textsLost(note.truth, reading)).toEqual([]);
    });

    it('is the note\'s truth', () => {
      expect(problemsOf(note.truth, reading, note)).toEqual([]);
    });
  });
});

// The sixth to eleventh corpora were written by people who never read the planner, and measured before it was
// mended on them: they stand as regression sets. Every note must go on losing no text, and every note that reads as
// its truth must go on doing so; the few that do not are named here, each a form the planner still misreads (see the
// README's list of misses), so that a note newly read wrong fails, and a note newly read right shows in the measure
// (scripts/planner-corpus.ts).
const MISREAD = new Set<string>([
  // Timed steps under a part beside other stages, known by their place or named: the planner shows each as a row
  // under the part's name, and a step with no name of its own as the part's name and its place; these truths want
  // the steps without the part's name, or the part as one row of their minutes.
  'Mathematics, SS 2, angles of elevation: a "Lesson Development" stage whose unnamed steps carry the minutes, trigonometric working',
  'Government, SS 3, the electoral process: a teacher\'s template as a record, presentation in timed steps with no names',
  'Agricultural Science, Primary 3, planting maize: a template whose presentation has timed steps with no names, and a practical stage',
  'Computer appreciation, JSS3, computer viruses: a Nigerian lesson note in capitals whose CONTENT section is a stage without minutes, then PRESENTATION steps named only "Step 1 (5mins)"',
  'Business Studies, JSS2, the business letter: a record of stages with "duration" texts, one stage whose unnamed steps carry minutes of their own',
  'IRS, JSS 3, ablution: a 60-minute board lesson with Arabic terms, named timed steps under two stages and a minutes key on every step',
  'Cultural and Creative Arts, Primary 2, mixing colours: stages of untitled timed steps whose minutes add up',
  // A model's words before or after the note, which stay in the row beside them as closing remarks do in the
  // labelled form.
  'Chemistry, SS1, acid-base titration practical: Markdown in a response string, a numbered list of bold stages with minutes in brackets and a table of burette readings',
  'Mathematics, Primary 3, halves and quarters: the labelled lines asked for, with chatter before and after',
  'Computer Studies, JSS 2, computer viruses: chatter around bulleted objectives and one-line activities numbered 1) with a dash and minutes before a colon',
  // An assignment written as a line at the end of the last stage, which stays in that stage's text.
  'Yoruba, JSS1, greetings (ìkíni): a board lesson in Yoruba with tone marks, its objectives on the board and stages named "Ìgbésẹ̀ 1" with minutes after a dash',
  'Home Economics, JSS3, cooking jollof rice: a board lesson whose "Ingredients" and "Method" headings are stages, with cooking times inside the steps and no lesson minutes',
  // Plain notes whose stages it does not find: a title line with its minutes taken for a stage, "Step 1 —" lines
  // under a part, minutes before each name, a French fiche whose objectives are read as a stage.
  'Music, Primary 3, singing the National Anthem: plain text with chatter around it, stages numbered "1)" with "(5 mins)" after their names, the anthem\'s words in quotes and one stage without minutes',
  'Computer Studies, SS 2, algorithms and flowcharts: plain "Lesson Presentation" with Step 1 — lines, minutes after an en dash, and a practical',
  'Mathematics, JSS 1, mean, median and mode: plain steps where "Time: n minutes" comes before each step name, and working from class data',
  'French, Primary 5, les couleurs: a fiche de préparation with French labels, lettered objectives and Étape lines timed in brackets',
]);
// A French fiche whose first objective is read as a stage's name and text: the objective is nowhere whole.
const LOSING = new Set<string>([
  'French, Primary 5, les couleurs: a fiche de préparation with French labels, lettered objectives and Étape lines timed in brackets',
]);

describe.each([
  ['the sixth corpus', SIXTH_NOTES],
  ['the seventh corpus', SEVENTH],
  ['the eighth corpus', EIGHTH],
  ['the ninth corpus', NINTH],
  ['the tenth corpus', TENTH],
  ['the eleventh corpus', ELEVENTH_NOTES],
] as const)('%s', (_, notes) => {
  describe.each(cases(notes))('the reading of %s', (name, note) => {
    const reading = read(note.reply, note.chosen, NOW);

    it.skipIf(LOSING.has(name))('loses no text the note holds', () => {
      expect(textsLost(note.truth, reading)).toEqual([]);
    });

    it.skipIf(MISREAD.has(name))('is the note\'s truth', () => {
      expect(problemsOf(note.truth, reading, note)).toEqual([]);
    });
  });
});

it('names as misread or losing text only notes of the sixth to eleventh corpora', () => {
  const names = new Set([...SIXTH_NOTES, ...SEVENTH, ...EIGHTH, ...NINTH, ...TENTH, ...ELEVENTH_NOTES].map((n) => n.name));
  expect([...MISREAD, ...LOSING].filter((name) => !names.has(name))).toEqual([]);
});
