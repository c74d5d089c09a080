// Lesson notes as models answer the planner in the whiteboard mode: carried by a lesson's steps, slides or
// segments, or by a record, and dressed in Markdown (bold labels, bullets, numbers, headings, tables). Each
// row gives the rows the planner must show (title and minutes), the texts each row's description must keep,
// and the objectives.

import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const CHOSEN = 40;

/** A stage as the planner must show it: its title, its minutes, and texts its description must keep. */
type Shown = [title: string, minutes: string, ...kept: string[]];

const heading = (content: string) => ({ action: 'heading', content, narration: '', duration: 4000 });
const write = (content: string) => ({ action: 'write', content, narration: '', duration: 4000 });
const equation = (content: string) => ({ action: 'equation', content, narration: '', duration: 4000 });
const board = (...steps: object[]) => ({ title: 'Nouns', subject: 'English', classLevel: 'Pry 5', mode: 'whiteboard', steps });
const slide = (title: string, body: string, more: object = {}) => ({ title, body, bullets: [], narration: '', duration: 6000, ...more });
const slides = (...list: object[]) => ({ title: 'Nouns', subject: 'English', classLevel: 'Pry 5', mode: 'slideshow', slides: list });

const FOUR: Shown[] = [
  ['Introduction', '5', 'Teacher points at objects in the class.'],
  ['Presentation', '20', 'Teacher explains that a noun names a person, place or thing.'],
  ['Evaluation', '10', 'Pupils name five nouns in the classroom.'],
  ['Conclusion', '5', 'Teacher sums up the lesson.'],
];
const [INTRO, PRESENT, EVALUATE, CONCLUDE] = FOUR.map(([, , text]) => text);
const NOUN_OBJECTIVES = '1. define a noun\n2. give examples of nouns';

/** The four stages as lines "Name (n minutes): text", in one dress. */
const fourLines = (dress: (name: string, minutes: string, text: string) => string) =>
  FOUR.map(([name, minutes, text]) => dress(name, minutes, text));

const ROWS: [string, unknown, Shown[], string?][] = [
  // Steps that each give their minutes are rows of their own, each named after the stage too.
  ['step lines with their minutes inside a stage keyed by its name', {
    'Set Induction': 'Teacher asks how much a bank pays on savings (5 mins).',
    'Lesson Development': 'Step 1 (10 mins): Teacher explains principal, rate and time.\nStep 2 (10 mins): Teacher works an example with N5,000.\n' +
      'Step 3 (5 mins): Pupils work two examples.',
    Evaluation: 'Pupils answer three questions (5 mins).',
    Conclusion: 'Teacher sums up (5 mins).',
  }, [
    ['Set Induction', '5', 'Teacher asks how much a bank pays on savings'],
    ['Lesson Development: Step 1', '10', 'Teacher explains principal, rate and time.'], ['Lesson Development: Step 2', '10', 'Teacher works an example with N5,000.'],
    ['Lesson Development: Step 3', '5', 'Pupils work two examples.'],
    ['Evaluation', '5', 'Pupils answer three questions'],
    ['Conclusion', '5', 'Teacher sums up'],
  ]],

  // ---- The whiteboard and slides as carriers ----
  ['one write step of timed lines', board(heading('Nouns'), write(fourLines((n, m, t) => `${n} (${m} minutes): ${t}`).join('\n'))), FOUR],
  ['write steps of bold timed labels, one a stage, after the lesson\'s heading',
    board(heading('Lesson Plan: Nouns'), ...fourLines((n, m, t) => `**${n} (${m} minutes):** ${t}`).map(write)), FOUR],
  ['one write step of Markdown headings with the objectives', board(write([
    '## Objectives', '1. define a noun', '2. give examples of nouns', '',
    ...FOUR.flatMap(([n, m, t]) => [`## ${n} (${m} minutes)`, t, '']),
  ].join('\n'))), FOUR, NOUN_OBJECTIVES],
  ['a table with a total row in a write step after a heading', board(heading('Lesson Plan'), write([
    '| Stage | Time | Activity |', '|---|---|---|', ...FOUR.map(([n, m, t]) => `| ${n} | ${m} mins | ${t} |`), '| **Total** | **40 mins** | |',
  ].join('\n'))), FOUR],
  ['heading steps each followed by a write step that ends with its minutes',
    board(...FOUR.flatMap(([n, m, t]) => [heading(n), write(`${t} (${m} minutes)`)])), FOUR],
  ['the objectives in one write step and an untimed stage in each of the others', board(
    write('OBJECTIVES:\n1. define a noun\n2. give examples of nouns'),
    ...FOUR.map(([n, , t]) => write(`${n}: ${t}`)),
  ), FOUR.map(([n, , t]) => [n, '10', t] as Shown), NOUN_OBJECTIVES],
  ['slides whose body begins with the minutes', slides(...FOUR.map(([n, m, t]) => slide(n, `Time: ${m} minutes. ${t}`))), FOUR],
  ['objectives run on after "able to:" in a write step', board(
    write('By the end of this lesson, pupils should be able to: 1) define a noun, 2) give examples and 3) use nouns in sentences.'),
    ...fourLines((n, m, t) => `${n} (${m} minutes): ${t}`).map(write),
  ), FOUR, '1. define a noun\n2. give examples\n3. use nouns in sentences'],

  // ---- Markdown dress ----
  ['list items of bold timed labels', { activities: ['**Introduction (5 mins):** Teacher points at objects in the class.',
    '**Presentation (35 mins):** Teacher explains that a noun names a person, place or thing.'] },
  [['Introduction', '5', INTRO], ['Presentation', '35', PRESENT]]],
  ['bulleted bold labels in a note', { lesson_note: fourLines((n, m, t) => `- **${n} (${m} minutes):** ${t}`).join('\n') }, FOUR],
  ['bold activity lines', { lesson_note: FOUR.flatMap(([n, m, t]) => [`**ACTIVITY: ${n} | ${m} minutes**`, t, '']).join('\n') }, FOUR],
  ['activity lines as headings', { lesson_note: FOUR.flatMap(([n, m, t]) => [`### ACTIVITY: ${n} | ${m} minutes`, t, '']).join('\n') }, FOUR],
  ['numbered activity lines', { lesson_note: FOUR.flatMap(([n, m, t], i) => [`${i + 1}. ACTIVITY: ${n} | ${m} minutes`, `   ${t}`]).join('\n') }, FOUR],
  ['activity lines as keys', Object.fromEntries(FOUR.map(([n, m, t]) => [`ACTIVITY: ${n} | ${m} minutes`, t])), FOUR],
  ['bold activity lines as whiteboard headings', board(...FOUR.flatMap(([n, m, t]) => [heading(`**ACTIVITY: ${n} | ${m} minutes**`), write(t)])), FOUR],
  ['keys with colons', {
    'OBJECTIVES:': ['define a noun', 'give examples of nouns'],
    'ACTIVITIES:': FOUR.map(([n, m, t]) => ({ 'ACTIVITY:': `${n} | ${m} minutes`, description: t })),
  }, FOUR, NOUN_OBJECTIVES],

  // ---- Asides inside a stage ----
  ...['Materials', 'Resources', 'Teaching aids', 'Instructional materials'].map((aside): [string, unknown, Shown[]] => [
    `a first line "${aside}:" under each activity line`,
    { lesson_note: FOUR.flatMap(([n, m, t]) => [`ACTIVITY: ${n} | ${m} minutes`, `${aside}: a green leaf`, t, '']).join('\n') },
    FOUR.map(([n, m, t]) => [n, m, `${aside}: a green leaf`, t]),
  ]),
  ['an assessment line inside each activity', {
    lesson_note: FOUR.flatMap(([n, m, t]) => [`ACTIVITY: ${n} | ${m} minutes`, t, `Assessment: Teacher asks one question on ${n.toLowerCase()}.`, '']).join('\n'),
  }, FOUR.map(([n, m, t]) => [n, m, t, `Assessment: Teacher asks one question on ${n.toLowerCase()}.`])],

  // ---- Stages lost ----
  ['bold stages named for one side, between the opening and the close', { lesson_note: [
    `**Introduction (5 minutes):** ${INTRO}`,
    "**Teacher's Activity (15 minutes):** Teacher shows pictures of nouns.",
    "**Pupils' Activity (15 minutes):** Pupils sort the pictures.",
    `**Conclusion (5 minutes):** ${CONCLUDE}`,
  ].join('\n') }, [
    ['Introduction', '5', INTRO], ["Teacher's Activity", '15', 'Teacher shows pictures of nouns.'],
    ["Pupils' Activity", '15', 'Pupils sort the pictures.'], ['Conclusion', '5', CONCLUDE],
  ]],
  ['the pupils\' activity after the main activity', { lesson_note: [
    `**Introduction (5 minutes):** ${INTRO}`,
    '**Main Activity (20 minutes):** Teacher explains nouns with pictures.',
    "**Pupils' Activity (10 minutes):** Pupils sort the pictures.",
    `**Conclusion (5 minutes):** ${CONCLUDE}`,
  ].join('\n') }, [
    ['Introduction', '5', INTRO], ['Main Activity', '20', 'Teacher explains nouns with pictures.'],
    ["Pupils' Activity", '10', 'Pupils sort the pictures.'], ['Conclusion', '5', CONCLUDE],
  ]],
  ['a stage as a list of its name, its text and its steps', { activities: [
    ['Introduction', `(5 mins) ${INTRO}`],
    ['Presentation', '(20 mins) Teacher explains nouns.', [['Step 1', '(10 mins) Teacher names things.'], ['Step 2', '(10 mins) Pupils name things.']]],
    ['Evaluation', `(10 mins) ${EVALUATE}`],
    ['Conclusion', `(5 mins) ${CONCLUDE}`],
  ] }, [
    ['Introduction', '5', INTRO], ['Presentation: Step 1', '10', 'Teacher explains nouns.', 'Teacher names things.'], ['Presentation: Step 2', '10', 'Pupils name things.'],
    ['Evaluation', '10', EVALUATE], ['Conclusion', '5', CONCLUDE],
  ]],

  // ---- Texts lost ----
  ['what each side does, one text without a stop', { activities: [
    { activity: 'Introduction', time: '5 mins', teacher: 'Shows an orange cut into four', pupils: 'Count the parts' },
    { activity: 'Presentation', time: '35 mins', teacher: 'Explains quarters.', pupils: 'Shade a quarter.' },
  ] }, [['Introduction', '5', 'Shows an orange cut into four', 'Count the parts'], ['Presentation', '35', 'Explains quarters.', 'Shade a quarter.']]],
  ['an equation step inside a stage', board(
    heading('Introduction (5 minutes)'), write('Teacher cuts an orange into four.'),
    heading('Presentation (35 minutes)'), write('One of four equal parts is a quarter.'), equation('\\frac{1}{4}'),
  ), [['Introduction', '5', 'Teacher cuts an orange into four.'], ['Presentation', '35', 'One of four equal parts is a quarter.', '1/4']]],
  ['an equation on a slide', slides(
    slide('Introduction (5 minutes)', 'Teacher cuts an orange into four.'),
    slide('Presentation (35 minutes)', 'Add the two quarters.', { equation: '\\frac{1}{4} + \\frac{1}{4} = \\frac{2}{4}' }),
  ), [['Introduction', '5', 'Teacher cuts an orange into four.'], ['Presentation', '35', 'Add the two quarters.', '1/4 + 1/4 = 2/4']]],

  // ---- Objectives run on ----
  ['objectives run on after "able to:"', {
    objectives: 'Pupils should be able to: 1) state the formula for simple interest, 2) find the interest on a sum and 3) find the rate.',
    introduction: 'Teacher asks about savings. (10 mins)', presentation: 'Teacher works examples. (30 mins)',
  }, [['Introduction', '10', 'Teacher asks about savings.'], ['Presentation', '30', 'Teacher works examples.']],
  '1. state the formula for simple interest\n2. find the interest on a sum\n3. find the rate'],
];

/** Blanks squashed, and a closing stop ignored. */
const squash = (value: string) => value.replace(/\s+/g, ' ').trim().replace(/[.!?]$/, '');

describe('a lesson note carried by a lesson or a record and dressed in Markdown', () => {
  it.each(ROWS)('reads %s', (_, answer, shown, objectives) => {
    const read = readAnswer(JSON.stringify(answer), CHOSEN, 0);
    expect(read.activities.map((a) => [a.title, a.duration])).toEqual(shown.map(([title, minutes]) => [title, minutes]));
    read.activities.forEach((activity, i) => {
      for (const text of shown[i].slice(2)) expect(squash(activity.description), activity.title).toContain(squash(text));
    });
    if (objectives !== undefined) expect(read.objectives).toBe(objectives);
  });

  it('keeps every step of a stage whose steps are nested 200 deep as lists', () => {
    let steps: unknown[] = ['Step 201', '(1 min) Pupils shade part 201.'];
    for (let i = 200; i > 0; i--) steps = [`Step ${i}`, `(1 min) Teacher shows part ${i}.`, [steps]];
    const read = readAnswer(JSON.stringify({ activities: [['Introduction', `(5 mins) ${INTRO}`], ['Presentation', '(35 mins) Teacher shows parts.', [steps]]] }), CHOSEN, 0);
    expect(read.activities.map((a) => [a.title, a.duration])).toEqual([['Introduction', '5'], ['Presentation', '35']]);
    for (const part of [1, 63, 64, 200]) expect(read.activities[1].description).toContain(`Teacher shows part ${part}.`);
  });
});
