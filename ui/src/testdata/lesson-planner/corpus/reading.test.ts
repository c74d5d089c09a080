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
import { TWELFTH } from './twelfth/notes';
import { THIRTEENTH } from './thirteenth/notes';
import { FOURTEENTH } from './fourteenth/notes';
import { FIFTEENTH } from './fifteenth/notes';
import { SIXTEENTH } from './sixteenth/notes';
import { SEVENTEENTH } from './seventeenth/notes';
import { EIGHTEENTH } from './eighteenth/notes';
import { NINETEENTH } from './nineteenth/notes';
import { TWENTIETH } from './twentieth/notes';
import { TWENTY_FIRST } from './twentyfirst/notes';
import { TWENTY_SECOND } from './twentysecond/notes';
import { TWENTY_THIRD } from './twentythird/notes';
import { TWENTY_FOURTH } from './twentyfourth/notes';
import { TWENTY_FIFTH } from './twentyfifth/notes';
import { TWENTY_SIXTH } from './twentysixth/notes';
import { TWENTY_SEVENTH } from './twentyseventh/notes';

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

// The sixth to twenty-seventh corpora were written by people who never read the planner, and measured before it
// was mended on them (the last four are measures only, never mended on): they stand as regression sets. Every note must go on losing no text, and every note that reads as
// its truth must go on doing so; those that do not are named here, each a form the planner still misreads (see the
// README's list of misses), so that a note newly read wrong fails, and a note newly read right shows in the measure
// (scripts/planner-corpus.ts).
const MISREAD = new Set<string>([
  // Timed steps under a part, mostly: the planner shows each as a row under the part's name (or, for a first part of named
  // steps, under its own name alone), and a step with no name of its own as the part's name and its place; these
  // truths want the part as one row of their minutes, or the steps without the part's name.
  'Mathematics, SS 2, angles of elevation: a "Lesson Development" stage whose unnamed steps carry the minutes, trigonometric working',
  'Government, SS 3, the electoral process: a teacher\'s template as a record, presentation in timed steps with no names',
  'Agricultural Science, Primary 3, planting maize: a template whose presentation has timed steps with no names, and a practical stage',
  'Home Economics, JSS3, cooking jollof rice: a board lesson whose "Ingredients" and "Method" headings are stages, with cooking times inside the steps and no lesson minutes',
  'Business Studies, JSS2, the business letter: a record of stages with "duration" texts, one stage whose unnamed steps carry minutes of their own',
  'Computer appreciation, JSS3, computer viruses: a Nigerian lesson note in capitals whose CONTENT section is a stage without minutes, then PRESENTATION steps named only "Step 1 (5mins)"',
  'IRS, JSS 3, ablution: a 60-minute board lesson with Arabic terms, named timed steps under two stages and a minutes key on every step',
  'Cultural and Creative Arts, Primary 2, mixing colours: stages of untitled timed steps whose minutes add up',
  'Computer Studies, JSS1, parts of a computer: whiteboard steps with bold-marked headings and a time plan at the end',
  'Security Education, JSS 2, kidnapping, prevention and reporting: a record whose procedure holds unnamed timed steps, a conclusion without minutes, asides under keys',
  'History, JSS 1, the Nok culture: plain stage lines with "(n minutes)", a development of unnamed "Step n (n minutes):" steps, objectives parted by semicolons on one line',
  'Health Education, SS1, body mass index: compact board steps, headings without minutes over "Step 1 (3 mins):" lines that carry them',
  'Computer Studies, SS2, flowcharts: a record in a json fence after a greeting, stages of unnamed timed steps, an assignment with minutes of its own',
  'Computer Studies, JSS1, the keyboard: plain text, a PROCEDURE of "Step 1 (5 mins):" lines between a timed introduction and evaluation, and an untimed summary',
  'Security Education, JSS1, kidnapping: activities whose unnamed steps have minutes of their own, an evaluation with its own time',
  'Physical and Health Education, Primary 6, first aid: capital stages, a development of unnamed "Step n (n mins):" steps summed, materials and assignment apart',
  'Further Mathematics, SS2, binomial expansion: whiteboard steps with objectives and a duration beside the steps, LaTeX equations',
  'Cultural and Creative Arts, Primary 6, tie and dye: a fenced record of stages, a procedure stage holding numbered steps',
  'Biology, SS 3, Mendel\'s monohybrid cross: board steps, a Presentation heading over named timed steps written as board lines',
  'Agricultural Science, SS 2, farm accounts: Markdown whose only stage is a presentation of unnamed timed steps, chatter before and after',
  'Further Mathematics, SS 2, matrices: plain text, an Introduction, then a Presentation holding named timed steps, then Evaluation',
  'Agricultural Science, Pry 5, simple farm tools: a lessonNote record whose procedure holds unnamed timed steps, then an untimed evaluation',
  'Basic Science, Primary 3, properties of air: a Nigerian template in capitals, (i)-(iii) objectives, PRESENTATION over "Step I: Name – text (n mins)", then EVALUATION and CONCLUSION',
  'Computer Studies, SS3, algorithms and flowcharts: a time allocation list and total above unlabelled stage names, untimed "Step n:" lines',
  'Health Education, Primary 4, washing our hands: board steps with narration carrying what the teacher says',
  'Agricultural Science, JSS2, housing systems in poultry: a record whose procedure holds "Step I" labels with times, then an evaluation',
  'Mathematics, JSS2, profit and loss per cent: a presentation of timed unnamed steps between introduction and conclusion, untimed evaluation',
  'Economics, SS2, price elasticity of demand: board steps, headings whose `duration` is five minutes in milliseconds, two equations',
  'IRS, Primary 5, ablution (Wudu): plain text, a set induction, then LESSON DEVELOPMENT over named timed steps ("Step 1 – Name (n mins):"), week and date particulars',
  // A model's words before the first stage or after the last, which stay in the row beside them, as closing remarks
  // do in the labelled form: a line shown nowhere would be lost.
  'Chemistry, SS1, acid-base titration practical: Markdown in a response string, a numbered list of bold stages with minutes in brackets and a table of burette readings',
  'Mathematics, Primary 3, halves and quarters: the labelled lines asked for, with chatter before and after',
  'Computer Studies, JSS 2, computer viruses: chatter around bulleted objectives and one-line activities numbered 1) with a dash and minutes before a colon',
  'Social Studies, JSS 3, drug abuse: the labelled lines "OBJECTIVES:" and "ACTIVITY: title | n minutes", between a greeting and an offer',
  'French, SS 2, the passé composé with avoir: a plan written in French after a French greeting, "Étape n : Nom (n min)" lines, objectives as dashed lines closed by " ;", materials and homework named in French',
  'Music, SS1, Nigerian musical instruments: a greeting, objectives split by semicolons, numbered "n. name (n mins): text" stages with bullets, a total of 45 apart, a sign-off',
  'Cultural and Creative Arts, JSS2, tie and dye: a whole Markdown answer between chatter, a double period of 80 minutes, "### n. Name (n mins)" under a "Lesson Procedure" heading',
  'Physical and Health Education, Pry 1, personal hygiene: a response string with bold "Step n: Name (n minutes)" lines, a song stage',
  'Hausa, JSS 3, karin magana (proverbs): whole Markdown with chatter before and after, "## Name (Minti n)" headings',
  'English Language, Pry 1, letter sounds s, a, t: chatter around "Name – n mins: text" lines, objectives split by semicolons, a total',
  'Music, SS1, the major scale: a Markdown answer with chatter before and after, "### Activity n: Name (n minutes)" headings, sol-fa and sharps, and a bold Total line',
  'Mathematics, JSS1, adding and subtracting directed numbers: Markdown with chatter, a numbered list of bold "Name – 5 minutes" items',
  'Physics, SS1, density of regular and irregular solids: plain text with chatter, bulleted objectives, "Stage n – name (5 min)"',
  'Social Studies, Primary 1, my school: chatter, then a PROCEDURE that is the only stage, its steps labelled and timed',
  'Chemistry, SS1, separating a mixture by distillation: Markdown as the whole answer, with chatter and minutes in bold brackets',
  'Civic Education, JSS3, citizenship: a JSON text of Markdown with chatter, stages as a numbered bold list with minutes after a dash, objectives as (i), (ii)',
  'Geography, SS1, weathering: a whole Markdown answer between chatter, minutes in italic brackets, objectives with semicolons, an untimed key-words section',
  'Computer Studies, SS1, spreadsheet formulas: plain text with chatter, "1) Name — n mins" steps, formulas with = * and ranges, materials and a total apart',
  // Forms it does not yet follow (see the README's list of misses).
  'Yoruba, JSS1, greetings (ìkíni): a board lesson in Yoruba with tone marks, its objectives on the board and stages named "Ìgbésẹ̀ 1" with minutes after a dash',
  'Computer Studies, SS1, the binary number system: narrated segments named by their visuals, a minute figure only inside the narration',
  'Physics, SS2, Hooke\'s law practical: Markdown in a markdown fence with chatter, practical sections, some timed, a table of readings',
  'Physics, SS1, density of an irregular solid: plain stages each with a "Time:" line, objectives as bullets, a Procedure label inside a stage',
  'Islamic Religious Studies, SS1, Zakat: a procedure record whose presentation holds named, timed parts',
  'English Language, SS2, summary writing: the labelled lines with the template\'s brackets kept, descriptions on the next line',
  'Civic Education, Primary 3, obeying traffic rules: plain "Stage:" lines with text on the same line, no minutes anywhere, a song as a stage',
  'Chemistry, SS 1, separation techniques: narrated segments named by long visuals with minutes at their end',
  'Physics, SS 2, simple pendulum practical: a record whose stage keys take their minutes from a time_allocation record',
  'Mathematics, SS 3, arithmetic progression: a fenced JSON record whose content string is Markdown with numbered #### headings, chatter before',
  'Yoruba, SS2, ìsọ̀rí ọ̀rọ̀: narrated segments in Yoruba with titles, the objectives as a first segment\'s key points, the assignment as a last segment',
  'Computer appreciation, SS1, word processing: a "markdown" text in a lesson record, one-line numbered stages "1. **Name** (5 minutes) – text", bulleted objectives, an untimed assessment',
  'Security Education, Primary 6, fire safety: "Name: text" stages on one line each, timed only by a time-allocation line parted by semicolons',
  'Hausa, Pry 6, gaisuwa (greetings): "Mataki na n" headings with "(minti n)", bullet objectives, homework as "Aikin Gida"',
  'Health Education, JSS2, first aid for cuts and nosebleeds: chatter around a plan, a) to c) objectives, teaching aids, "n) Name - 5mins:" stages and a total line',
  'Basic Technology, JSS3, woodwork joints: a week\'s lesson note with particulars and a reference, an objective sentence, stages written "(n minutes) Name: text"',
  'Home Economics, JSS1, cooking jollof rice: a Materials heading, then Ingredients and Method headings with minutes only inside the cooking sentences',
  'Literature-in-English, SS2, figures of speech: a slideshow whose first slide lists the objectives as bullets, no minutes',
  'French, SS2, le passé composé avec avoir: plain text in French, objectives after dashes, stages numbered "1)" with "(n mn)", bullets of endings with arrows, chatter after',
  'Physics, SS2, verifying Ohm\'s law: narrated segments named by their visuals, each with a "time" of its own but the homework card',
  'Biology, SS3, monohybrid cross: Markdown in a notes key, a time allocation line naming the stages and a Punnett square table',
  'Hausa, Primary 5, gaisuwa (greetings): plain Hausa stages numbered "Mataki na n", tone marks on the greetings, minutes after a dash',
  'Agricultural Science, JSS3, water content of soil: a practical on the board with procedure, results and calculation',
  'Physics, SS3, verifying Ohm\'s law: a practical record of apparatus, procedure, table, precautions and calculation, after chatter',
  'Basic Science, Primary 5, separating mixtures: a practical in Markdown with bold labels for aim, materials, procedure and observation',
  'Health Education, Primary 6, the balanced diet: Markdown bullets of stages with "Time:" lines in a "plan" key, after a sentence of chatter',
  'Physics, SS2, the simple pendulum and g: Markdown notes in a fenced JSON record with "notes" and a separate time allocation',
  'Physics, SS1, speed and velocity: untimed stages with a time allocation list given apart at the end',
  'Social Studies, Primary 1, my family: a lesson_plan record of activities with time, teacher_activity and pupils_activity, 30 minutes',
  'Agricultural Science, Primary 5, making a seed bed: a record whose keys are the stages, no minutes, tools apart',
  'Economics, SS3, national income: Markdown in a content field, the stages as rows of a table with time and each side\'s activity',
  'Social Studies, JSS1, culture: plain labelled lines as the planner asks, OBJECTIVES as dashes and ACTIVITY: title | n minutes',
  'French, JSS1, greetings: plain text, stage names on their own lines with "Time: n min" under each, stages apart by a rule',
]);
// Notes whose truth asks for a line as one text where the planner shows it otherwise or not at all.
const LOSING = new Set<string>([
  'Home Economics, JSS1, cooking jollof rice: a Materials heading, then Ingredients and Method headings with minutes only inside the cooking sentences',
  'Literature-in-English, SS2, figures of speech: a slideshow whose first slide lists the objectives as bullets, no minutes',
  'Computer Studies, SS3, algorithms and flowcharts: a time allocation list and total above unlabelled stage names, untimed "Step n:" lines',
  'Health Education, Primary 4, washing our hands: board steps with narration carrying what the teacher says',
  'Physics, SS2, the simple pendulum and g: Markdown notes in a fenced JSON record with "notes" and a separate time allocation',
  'Economics, SS2, price elasticity of demand: board steps, headings whose `duration` is five minutes in milliseconds, two equations',
  'Social Studies, Primary 1, my family: a lesson_plan record of activities with time, teacher_activity and pupils_activity, 30 minutes',
  'Agricultural Science, Primary 5, making a seed bed: a record whose keys are the stages, no minutes, tools apart',
]);

describe.each([
  ['the sixth corpus', SIXTH_NOTES],
  ['the seventh corpus', SEVENTH],
  ['the eighth corpus', EIGHTH],
  ['the ninth corpus', NINTH],
  ['the tenth corpus', TENTH],
  ['the eleventh corpus', ELEVENTH_NOTES],
  ['the twelfth corpus', TWELFTH],
  ['the thirteenth corpus', THIRTEENTH],
  ['the fourteenth corpus', FOURTEENTH],
  ['the fifteenth corpus', FIFTEENTH],
  ['the sixteenth corpus', SIXTEENTH],
  ['the seventeenth corpus', SEVENTEENTH],
  ['the eighteenth corpus', EIGHTEENTH],
  ['the nineteenth corpus', NINETEENTH],
  ['the twentieth corpus', TWENTIETH],
  ['the twenty-first corpus', TWENTY_FIRST],
  ['the twenty-second corpus', TWENTY_SECOND],
  ['the twenty-third corpus', TWENTY_THIRD],
  ['the twenty-fourth corpus', TWENTY_FOURTH],
  ['the twenty-fifth corpus', TWENTY_FIFTH],
  ['the twenty-sixth corpus', TWENTY_SIXTH],
  ['the twenty-seventh corpus', TWENTY_SEVENTH],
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

it('names as misread or losing text only notes of the sixth to twenty-seventh corpora', () => {
  const names = new Set([...SIXTH_NOTES, ...SEVENTH, ...EIGHTH, ...NINTH, ...TENTH, ...ELEVENTH_NOTES, ...TWELFTH, ...THIRTEENTH, ...FOURTEENTH,
    ...FIFTEENTH, ...SIXTEENTH, ...SEVENTEENTH, ...EIGHTEENTH, ...NINETEENTH, ...TWENTIETH, ...TWENTY_FIRST, ...TWENTY_SECOND, ...TWENTY_THIRD,
    ...TWENTY_FOURTH, ...TWENTY_FIFTH, ...TWENTY_SIXTH, ...TWENTY_SEVENTH].map((n) => n.name));
  expect([...MISREAD, ...LOSING].filter((name) => !names.has(name))).toEqual([]);
});
