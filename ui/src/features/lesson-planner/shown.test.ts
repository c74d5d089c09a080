// What the planner shows of an answer is what the model wrote: a mark between digits or inside a word ("2*3",
// "l*b*h", "CO_2", "a_n", "x^2") is kept as written or in its plain form, each line is shown once, fields that say
// how a step looks are never shown, and no text but a named aside's is hidden, whatever reading was made of it.
// Each case in the carriers of the teaching assistant and of a plan.

import { describe, expect, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';

const CHOSEN = 40;

const read = (answer: unknown): AnswerPlan => readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0);
/** Every line shown: the objectives', each row's title and each line of its description. */
const shownLines = (plan: AnswerPlan) =>
  [...(plan.objectives ?? '').split('\n'), ...plan.activities.flatMap((a) => [a.title, ...a.description.split('\n')])].filter((l) => l !== '');

// ---- Maths and science lines ----

/** A line as written, and the plain form it may be shown in instead. */
const MATHS: [written: string, plain?: string][] = [
  ['Work out 2*3 = 6 and 5*4 = 20.'],
  ['Area = l*b*h for a box, and l*b for a rectangle.'],
  ['Carbon dioxide is CO_2. We breathe out CO_2.', 'Carbon dioxide is CO₂. We breathe out CO₂.'],
  ['The nth term is a_n = a_1 + (n-1)d.', 'The nth term is aₙ = a₁ + (n-1)d.'],
  ['Momentum p = m*v and x^2 + y^2 = r^2.', 'Momentum p = m*v and x² + y² = r².'],
  ['Water is H_2O, about ~5 drops.', 'Water is H₂O, about ~5 drops.'],
];
const lines = MATHS.map(([written]) => written);

const MATHS_CARRIERS: [string, unknown][] = [
  ['the whiteboard, a write step a line', { title: 'Maths', steps: [{ action: 'heading', content: 'Introduction (10 mins)', narration: 'Welcome.' },
    ...lines.map((content) => ({ action: 'write', content, narration: '' })), { action: 'heading', content: 'Practice (30 mins)', narration: '' },
    { action: 'write', content: 'Pupils solve.', narration: '' }] }],
  ['the whiteboard, one write step', { title: 'Maths', steps: [{ action: 'heading', content: 'Introduction (10 mins)', narration: '' },
    { action: 'write', content: lines.join('\n'), narration: '' }, { action: 'heading', content: 'Practice (30 mins)', narration: '' },
    { action: 'write', content: 'Pupils solve.', narration: '' }] }],
  ['slides', { title: 'Maths', slides: [{ title: 'Introduction (10 mins)', body: lines.slice(0, 2).join('\n'), bullets: lines.slice(2), narration: '' },
    { title: 'Practice (30 mins)', body: 'Pupils solve.', narration: '' }] }],
  ['narrated segments', { title: 'Maths', segments: [{ title: 'Introduction (10 mins)', visual: '', keyPoints: lines, narration: 'Welcome.' },
    { title: 'Practice (30 mins)', visual: '', keyPoints: ['Pupils solve.'], narration: '' }] }],
  ['a record with a list of activities', { activities: [{ title: 'Introduction', duration: 10, description: lines.join('\n') },
    { title: 'Practice', duration: 30, description: 'Pupils solve.' }] }],
  ['a Markdown note in a record\'s text', { lesson_note: `## Introduction (10 mins)\n${lines.join('\n')}\n\n## Practice (30 mins)\nPupils solve.` }],
  ['a Markdown note as a JSON text', JSON.stringify(`**Introduction (10 mins)**\n${lines.join('\n')}\n\n**Practice (30 mins)**\nPupils solve.`)],
  ['the labelled lines of the prompt', `ACTIVITIES:\nACTIVITY: Introduction | 10 minutes\n${lines.join('\n')}\nACTIVITY: Practice | 30 minutes\nPupils solve.`],
];

describe('a maths or science line', () => {
  it.each(MATHS_CARRIERS)('is shown once, with its marks, in %s', (_, answer) => {
    const shown = shownLines(read(answer));
    const counts = MATHS.map(([written, plain]) => [written, shown.filter((l) => l === written || l === plain).length]);
    expect(counts).toEqual(MATHS.map(([written]) => [written, 1]));
    // Nothing of them shown a second time without its marks.
    expect(shown.filter((l) => /Work out|Area =|Carbon|nth term|Momentum|Water is/.test(l))).toHaveLength(MATHS.length);
  });
});

// Working given as a formula but written without LaTeX (no command, script, brace or "$") is shown as written: its
// colons, ratios, apostrophes and blanks are the note's, not a formula's ("Total debits : …", "1 : 50,000", "rak′ahs").
const WORKING = [
  'Total debits: 120,000 + 230,000 + 300,000 + 200,000 = ₦850,000',
  '1:50,000 → 1 cm = 50,000 cm',
  "2 + 4 + 4 + 3 + 4 = 17 rak'ahs daily",
  'Cost: rice ₦2,500 + oil ₦700 = ₦3,200',
  '3/4+1/4=1',
];
const WORKING_CARRIERS: [string, unknown][] = [
  ['the whiteboard\'s equation steps', { title: 'Working', steps: [{ action: 'heading', content: 'Worked example (10 mins)', narration: '' },
    ...WORKING.map((content) => ({ action: 'equation', content, narration: '' })), { action: 'heading', content: 'Practice (30 mins)', narration: '' },
    { action: 'write', content: 'Pupils solve.', narration: '' }] }],
  ['one equation step of lines', { title: 'Working', steps: [{ action: 'heading', content: 'Worked example (10 mins)', narration: '' },
    { action: 'equation', content: WORKING.join('\n'), narration: '' }, { action: 'heading', content: 'Practice (30 mins)', narration: '' },
    { action: 'write', content: 'Pupils solve.', narration: '' }] }],
  ['a slide\'s equation', { title: 'Working', slides: [{ title: 'Worked example (10 mins)', body: 'Add the columns.', equation: WORKING.join('\n'), narration: '' },
    { title: 'Practice (30 mins)', body: 'Pupils solve.', narration: '' }] }],
];

describe('working written without LaTeX under a formula\'s key', () => {
  it.each(WORKING_CARRIERS)('is shown as written, once, in %s', (_, answer) => {
    const [example] = read(answer).activities;
    const shown = example.description.split('\n');
    expect(WORKING.map((line) => shown.filter((l) => l === line).length)).toEqual(WORKING.map(() => 1));
  });

  it('still shows LaTeX beside it in its plain form', () => {
    const [example] = read({ title: 'Working', steps: [{ action: 'heading', content: 'Expanding (10 mins)', narration: '' },
      { action: 'equation', content: '(x+h)^2 = x^2 + 2xh + h^2', narration: '' }, { action: 'equation', content: 'Total: 2 + 3 = 5', narration: '' },
      { action: 'heading', content: 'Practice (30 mins)', narration: '' }, { action: 'write', content: 'Pupils solve.', narration: '' }] }).activities;
    expect(example.description).toBe('(x + h)² = x² + 2xh + h²\nTotal: 2 + 3 = 5');
  });
});

// ---- Fields of presentation ----

const LOOKS = { color: 'red', id: 's1', image: 'diagram.png', voice: 'female', animation: 'fade-in', type: 'write', language: 'en-NG',
  position: 'top-left', size: 'large', timestamp: '00:01:30' };

const LOOKS_CARRIERS: [string, unknown][] = [
  ['the whiteboard', { title: 'Water', steps: [{ action: 'heading', content: 'Introduction', narration: 'Hello', ...LOOKS, type: 'heading' },
    { action: 'write', content: 'Water is wet.', narration: '', ...LOOKS }, { action: 'heading', content: 'Practice', narration: '', ...LOOKS },
    { action: 'write', content: 'Pour water.', narration: '', ...LOOKS }] }],
  ['slides', { title: 'Water', slides: [{ title: 'Introduction', body: 'Water is wet.', narration: 'Hello', ...LOOKS },
    { title: 'Practice', body: 'Pour water.', narration: '', ...LOOKS }] }],
  ['narrated segments', { title: 'Water', segments: [{ title: 'Introduction', visual: 'A glass of water', narration: 'Hello', ...LOOKS },
    { title: 'Practice', visual: 'A jug', narration: 'Pour water.', ...LOOKS }] }],
];

describe('a field that says how a step, a slide or a segment looks or what it is', () => {
  it.each(LOOKS_CARRIERS)('is never shown, in %s', (_, answer) => {
    const plan = read(answer);
    expect(plan.activities.map((a) => a.title)).toEqual(['Introduction', 'Practice']);
    const shown = shownLines(plan).join('\n');
    expect(Object.values(LOOKS).filter((value) => shown.includes(value))).toEqual([]);
    expect(shown).toMatch(/Water is wet\.|A glass of water/);
  });
});

// A part's minutes in words under a key of its own ("duration": "2 minutes") time it, or are dress where its name
// already does: never a line of its text.
const TIMED: [string, unknown, string[]][] = [
  ['a heading step', { title: 'Water', steps: [{ action: 'heading', content: 'Introduction', narration: 'Hello', duration: '2 minutes' },
    { action: 'write', content: 'Water is wet.', narration: '' }, { action: 'heading', content: 'Practice (10 mins)', narration: '' },
    { action: 'write', content: 'Pour water.', narration: '' }] }, ['2', '10']],
  ['a write step under a heading with its minutes', { title: 'Water', steps: [{ action: 'heading', content: 'Introduction (5 minutes)', narration: 'Hello' },
    { action: 'write', content: 'Water is wet.', narration: '', duration: '2 minutes' }, { action: 'heading', content: 'Practice (10 mins)', narration: '' },
    { action: 'write', content: 'Pour water.', narration: '' }] }, ['5', '10']],
  ['a slide titled with its minutes', { title: 'Water', slides: [{ title: 'Introduction (5 minutes)', body: 'Water is wet.', narration: 'Hi', duration: '2 minutes' },
    { title: 'Practice (10 mins)', body: 'Pour water.', narration: '' }] }, ['5', '10']],
  ['a segment titled with its minutes', { title: 'Water', segments: [{ title: 'Introduction (5 minutes)', visual: 'A glass of water', narration: 'Hi', duration: '2 minutes' },
    { title: 'Practice (10 mins)', visual: 'A jug', narration: 'Pour water.' }] }, ['5', '10']],
];

describe('minutes in words under a part\'s own key', () => {
  it.each(TIMED)('are minutes, not text, on %s', (_, answer, minutes) => {
    const plan = read(answer);
    expect(plan.activities.map((a) => a.duration)).toEqual(minutes);
    expect(plan.activities.map((a) => a.description).join('\n')).not.toMatch(/minutes|Time:/);
  });
});

// ---- Nothing hidden but the named asides ----

const TEMPLATE = `**Lesson Plan: Nouns**

**Instructional Materials:** Charts, flash cards

**Step I: Meaning of a noun**
**Time:** 10 mins
**Teacher's Activity:** Explains that a noun names a person, place or thing.
**Pupils' Activity:** Give examples from the classroom.

**Step II: Kinds of nouns**
**Time:** 10 mins
**Teacher's Activity:** Lists proper and common nouns.
**Pupils' Activity:** Sort words into two groups.

**Step III: Practice**
**Time:** 10 mins
**Teacher's Activity:** Writes sentences on the board.
**Pupils' Activity:** Underline the nouns.`;
const TEMPLATE_TEXTS = ['Meaning of a noun', 'Explains that a noun names a person, place or thing.', 'Give examples from the classroom.', 'Kinds of nouns',
  'Lists proper and common nouns.', 'Sort words into two groups.', 'Practice', 'Writes sentences on the board.', 'Underline the nouns.'];
const [TITLE, MATERIALS, ...STAGES] = TEMPLATE.split('\n\n');

const TEMPLATE_CARRIERS: [string, unknown][] = [
  ['a record\'s text', { lesson_note: TEMPLATE }],
  ['one write step', { title: 'Nouns', steps: [{ action: 'write', content: TEMPLATE, narration: 'Let us begin.' }] }],
  ['a JSON text', JSON.stringify(TEMPLATE)],
  ['a write step a stage', { title: 'Nouns', steps: [TITLE, MATERIALS, ...STAGES].map((content) => ({ action: 'write', content, narration: '' })) }],
  ['a slide a stage', { title: 'Nouns', slides: [{ title: 'Nouns', body: `${TITLE}\n${MATERIALS}` },
    ...STAGES.map((stage) => { const [title, ...body] = stage.split('\n'); return { title, body: body.join('\n'), narration: '' }; })] }],
  ['a segment a stage', { title: 'Nouns', segments: STAGES.map((stage) => { const [title, ...keyPoints] = stage.split('\n'); return { title, visual: '', keyPoints, narration: '' }; }) }],
];

describe('a note in the template of bold steps, a time line and each side\'s labels', () => {
  it.each(TEMPLATE_CARRIERS)('shows every text of its stages, and not its materials, in %s', (_, answer) => {
    const shown = shownLines(read(answer)).join('\n');
    expect(TEMPLATE_TEXTS.filter((text) => !shown.includes(text))).toEqual([]);
    expect(shown).not.toContain('Charts, flash cards');
  });
});

const ABOUT_NOTE = ['## Key Words\nmarket, trader, buyer', '## Materials\nPictures of a market.', '## Introduction (5 mins)\nTeacher greets the class.',
  '## Reading (35 mins)\nPupils read the passage aloud.', '## Teacher\'s Note\nWatch for pupils who struggle with long words.',
  '## Success Criteria\nPupils can name three goods.'].join('\n\n');
const ABOUT_SHOWN = ['market, trader, buyer', 'Teacher greets the class.', 'Pupils read the passage aloud.', 'Watch for pupils who struggle with long words.',
  'Pupils can name three goods.'];

// What stands under a heading that the sections table names stays out of the rows; a text under a line that is only
// a particular by its value ("Time" over "10 mins") is shown.
const ASIDES: [string, unknown, string[], string[]][] = [
  ['a board heading of a particular', { title: 'x', steps: [{ action: 'heading', content: 'Warm-up (10 minutes)', narration: '' },
    { action: 'write', content: 'Go.', narration: '' }, { action: 'heading', content: 'Class: Pry 5', narration: '' },
    { action: 'write', content: 'Of theirs.', narration: 'Said of theirs.' }, { action: 'heading', content: 'Pair work (30 minutes)', narration: '' },
    { action: 'write', content: 'Go on.', narration: '' }] }, ['Go.', 'Go on.'], ['Of theirs.', 'Said of theirs.']],
  ['a record\'s materials and a time line over what each side does', { lesson_note: '**Materials:**\n- chalk\n- a ruler\n\n**Introduction**\n**Time:** 5 mins\n' +
    'Teacher: Greets the class.\n\n**Practice**\n**Time:** 35 mins\nPupils: Draw lines.' }, ['Greets the class.', 'Draw lines.'], ['chalk', 'a ruler']],
  ['slides with a table of particulars', { title: 'x', slides: [{ title: 'About', body: '| Subject | Mathematics |\n| --- | --- |\n| Class | JSS1 |\n| Assignment | Page 4 |' },
    { title: 'Introduction (5 mins)', body: 'Teacher draws a line.' }, { title: 'Practice (35 mins)', body: 'Pupils draw lines.' }] },
  ['Teacher draws a line.', 'Pupils draw lines.'], ['JSS1', 'Page 4']],
  // What the note says about the lesson beside its stages (its key words, a note, its success criteria) is no named
  // aside: it is shown with the stage it stands by.
  ['a Markdown note\'s key words, note and success criteria', { lesson_note: ABOUT_NOTE }, ABOUT_SHOWN, ['Pictures of a market.']],
  ['the same note on the board', { title: 'Market', steps: ABOUT_NOTE.split('\n\n').map((content) => ({ action: 'write', content, narration: '' })) },
    ABOUT_SHOWN, ['Pictures of a market.']],
  ['a record beside its activities', { key_words: 'market, trader, buyer', materials: 'Pictures of a market.', activities: [
    { title: 'Introduction', duration: 5, description: 'Teacher greets the class.' }, { title: 'Reading', duration: 35, description: 'Pupils read the passage aloud.' }],
  teacher_notes: 'Watch for pupils who struggle with long words.', success_criteria: 'Pupils can name three goods.' }, ABOUT_SHOWN, ['Pictures of a market.']],
  ['slides', { title: 'Market', slides: [{ title: 'Key Words', body: 'market, trader, buyer' }, { title: 'Materials', body: 'Pictures of a market.' },
    { title: 'Introduction (5 mins)', body: 'Teacher greets the class.' }, { title: 'Reading (35 mins)', body: 'Pupils read the passage aloud.' },
    { title: 'Notes', body: 'Watch for pupils who struggle with long words.' }, { title: 'Success Criteria', body: 'Pupils can name three goods.' }] },
  ABOUT_SHOWN, ['Pictures of a market.']],
];

describe('a text under a section', () => {
  it.each(ASIDES)('is left out only under a named aside: %s', (_, answer, shownTexts, hidden) => {
    const shown = shownLines(read(answer)).join('\n');
    expect(shownTexts.filter((text) => !shown.includes(text))).toEqual([]);
    expect(hidden.filter((text) => shown.includes(text))).toEqual([]);
  });
});

// A numbered list set on a bullet's line: the number is what the model wrote, as the bullet's own text.
const ON_A_BULLET: [string, string][] = [
  ['- 1. What is honesty? 2. Name one honest act.', '1. What is honesty? 2. Name one honest act.'],
  ['* 3) Pupils fold the paper.', '3) Pupils fold the paper.'],
  ['- - 2. Share the oranges.', '2. Share the oranges.'],
];
const bulletNote = (line: string) => `## Introduction (10 mins)\nTeacher greets the class.\n\n## Evaluation (30 mins)\n${line}`;

describe('a numbered item on a bullet\'s line', () => {
  it.each(ON_A_BULLET.flatMap(([line, shown]) => [
    [`${line} in a record's note`, { lesson_note: bulletNote(line) }, shown],
    [`${line} on the whiteboard`, { title: 'Honesty', steps: [{ action: 'write', content: bulletNote(line), narration: '' }] }, shown],
  ]))('keeps its number: %s', (_, answer, shown) => {
    expect(shownLines(read(answer))).toContain(shown);
  });
});

// ---- Long answers ----

describe('a long answer of lines with marks inside words', () => {
  it('shows each line once', () => {
    const many = Array.from({ length: 2000 }, (_, i) => `Pupils write the_word_${i} and CO_2 with a_${i % 7} = b_${i % 5}.`);
    const plan = read({ activities: [{ title: 'Introduction', duration: 20, description: many.slice(0, 1000).join('\n') },
      { title: 'Practice', duration: 20, description: many.slice(1000).join('\n') }] });
    const shown = shownLines(plan);
    expect(shown).toHaveLength(2002);
    expect(new Set(shown).size).toBe(2002);
  });
});

// ---- What a reading could not place ----

// What is said over the objectives is no objective; a teacher still reads it, with the stage it stands by.
const SAID_OVER_OBJECTIVES = 'By the end of this lesson you will be able to list the three types of rocks.';
const OBJECTIVES_SAID: [string, unknown][] = [
  ['a board heading', { title: 'Rocks', steps: [{ action: 'heading', content: 'Rocks', narration: 'Good morning.' },
    { action: 'heading', content: 'Objectives', narration: SAID_OVER_OBJECTIVES }, { action: 'heading', content: 'Introduction (5 mins)', narration: '' },
    { action: 'write', content: 'Teacher passes round granite.', narration: '' }, { action: 'heading', content: 'Types of Rocks (35 mins)', narration: '' },
    { action: 'write', content: 'Teacher explains.', narration: '' }] }],
  ['a slide', { title: 'Rocks', slides: [{ title: 'Objectives', body: '', narration: SAID_OVER_OBJECTIVES },
    { title: 'Introduction (5 mins)', body: 'Teacher passes round granite.' }, { title: 'Types of Rocks (35 mins)', body: 'Teacher explains.' }] }],
  ['a segment', { title: 'Rocks', segments: [{ visual: 'Objectives', narration: SAID_OVER_OBJECTIVES, keyPoints: [] },
    { visual: 'Introduction (5 mins)', keyPoints: ['Teacher passes round granite.'], narration: '' },
    { visual: 'Types of Rocks (35 mins)', keyPoints: ['Teacher explains.'], narration: '' }] }],
];

describe('what is said over the objectives', () => {
  it.each(OBJECTIVES_SAID)('is shown once, in %s', (_, answer) => {
    const plan = read(answer);
    expect(plan.activities.map((a) => [a.title, a.duration])).toEqual([['Introduction', '5'], ['Types of Rocks', '35']]);
    expect(shownLines(plan).filter((line) => line === SAID_OVER_OBJECTIVES)).toHaveLength(1);
  });
});

// The prompt's template with one activity line written otherwise: "(5 minutes)" for "| 5 minutes", minutes in words.
const BENT = ['OBJECTIVES:', '1. Write a letter.', '', 'ACTIVITIES:', 'ACTIVITY: Introduction (5 minutes)', 'Teacher reads a letter.', '',
  'ACTIVITY: Guided Writing | 20 minutes', 'Pupils write the address and greeting.', '', 'ACTIVITY: Practice | fifteen minutes',
  'Pupils write the body.'].join('\n');
const BENT_CARRIERS: [string, string][] = [
  ['plain text', BENT],
  ['a JSON text', JSON.stringify(BENT)],
  ['a record', JSON.stringify({ lesson_plan: BENT })],
  ['a whiteboard step', JSON.stringify({ title: 'Letters', steps: [{ action: 'write', content: BENT, narration: '' }] })],
];

describe('an activity line written otherwise than the template\'s', () => {
  it.each(BENT_CARRIERS)('is an activity all the same, in %s', (_, answer) => {
    const plan = readAnswer(answer, CHOSEN, 0);
    expect(plan.objectives).toBe('1. Write a letter.');
    expect(plan.activities.map((a) => [a.title, a.duration, a.description])).toEqual([
      ['Introduction', '5', 'Teacher reads a letter.'],
      ['Guided Writing', '20', 'Pupils write the address and greeting.'],
      ['Practice', '15', 'Pupils write the body.'],
    ]);
  });

  it('is only one that opens its line: each side\'s activity inside a block is its text', () => {
    const answer = 'ACTIVITY: Warm-up | 10 minutes\nTeacher\'s Activity: Counts in fives.\nPupils\' Activity: Count along.\n\n' +
      'ACTIVITY: Pair work | 30 minutes\nTeacher\'s Activity: Hands out strips.';
    expect(readAnswer(answer, CHOSEN, 0).activities.map((a) => [a.title, a.duration, a.description])).toEqual([
      ['Warm-up', '10', 'Teacher\'s Activity: Counts in fives.\nPupils\' Activity: Count along.'],
      ['Pair work', '30', 'Teacher\'s Activity: Hands out strips.'],
    ]);
  });

  it('that opens nothing is shown as it was written, in the activity before it', () => {
    const answer = 'ACTIVITY: Warm-up | 10 minutes\nCount in fives.\n\nACTIVITY: ??? | 5 minutes of drill\nChant the tables.\n\nACTIVITY: Pair work | 30 minutes\nFold strips.';
    const texts = shownLines(readAnswer(answer, CHOSEN, 0));
    expect(texts.filter((line) => line === 'Chant the tables.')).toHaveLength(1);
  });
});
