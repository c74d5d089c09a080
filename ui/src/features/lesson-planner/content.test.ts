// Where a line of content looks like a piece of a note's structure, content wins: what a line is (working, a rule
// under working, a row of a table, an objective, a name, prose) is decided before the rules of structure read it.
// Each row is a lesson as a small model writes it, in the carrier it was met in and in others: the whiteboard's steps,
// slides, narrated segments, a record of stages, a record keyed by the stages' names, a Markdown note under a key, a
// Markdown note as a JSON text, and the prompt's labelled form. The planner must show it as a teacher reads it:
// - a minus inside an objective is a minus, and the objective is one;
// - a rule under working ("-----", "____", "- -----") is written where it stands, and the lines over it are not joined;
// - a stage's name that holds a sign is the name whole;
// - a table of years, clock times or seconds is the text of the stage it stands in;
// - objectives in the first heading step, slide or segment, or in a visual, are the objectives;
// - an objective that ends with a colon keeps the items under it, and one with a colon after its verb is whole;
// - where a label of place ("Step I") is all the name there is, it is the name and the sentence after it the text;
// - a title's "$" and tags are its own: nothing of it is lost and no line of the text moves into it.

import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const CHOSEN = 40;

type Row = [title: string, minutes: string, text: string];

/** What the planner shows for an answer: the objectives, and the rows as [title, minutes, text]. */
function read(answer: unknown) {
  const plan = readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0);
  return { objectives: plan.objectives, rows: plan.activities.map((a): Row => [a.title, a.duration, a.description]) };
}

/** A stage of a lesson: its name, its minutes, and its lines in the order written. */
interface Stage {
  name: string;
  minutes: number;
  lines: string[];
}

const label = (s: Stage) => `${s.name} (${s.minutes} minutes)`;
const numbered = (items: string[]) => items.map((item, i) => `${i + 1}. ${item}`).join('\n');

// ---- Carriers ----

const heading = (content: string) => ({ action: 'heading', content, narration: '' });
const write = (content: string) => ({ action: 'write', content, narration: '' });
const board = (...steps: object[]) => ({ title: 'Our lesson', subject: 'Mathematics', mode: 'whiteboard', steps });
const slides = (...list: object[]) => ({ title: 'Our lesson', mode: 'slideshow', slides: list });
const segments = (...list: object[]) => ({ title: 'Our lesson', mode: 'narrated', segments: list });

/** A lesson note in Markdown: the objectives under a bold label, then each stage under a heading, its lines apart. */
const markdown = (stages: Stage[], objectives: string[]) =>
  [
    ...(objectives.length === 0 ? [] : [`**Objectives:**\n${numbered(objectives)}`]),
    ...stages.map((s) => `## ${label(s)}\n\n${s.lines.join('\n')}`),
  ].join('\n\n');

type Carrier = (stages: Stage[], objectives: string[]) => unknown;

const CARRIERS: Record<string, Carrier> = {
  'the whiteboard\'s steps': (stages, objectives) => board(
    ...(objectives.length === 0 ? [] : [heading('Objectives'), write(numbered(objectives))]),
    ...stages.flatMap((s) => [heading(label(s)), write(s.lines.join('\n'))]),
  ),
  'slides': (stages, objectives) => slides(
    ...(objectives.length === 0 ? [] : [{ title: 'Objectives', body: numbered(objectives) }]),
    ...stages.map((s) => ({ title: label(s), body: s.lines.join('\n') })),
  ),
  'narrated segments': (stages, objectives) => segments(
    ...(objectives.length === 0 ? [] : [{ title: 'Objectives', keyPoints: [numbered(objectives)], narration: '' }]),
    ...stages.map((s) => ({ title: label(s), keyPoints: [s.lines.join('\n')], narration: '' })),
  ),
  'a record of stages': (stages, objectives) => ({
    topic: 'Our lesson',
    ...(objectives.length === 0 ? {} : { objectives: numbered(objectives) }),
    stages: stages.map((s) => ({ stage: s.name, duration: `${s.minutes} minutes`, description: s.lines.join('\n') })),
  }),
  'a record keyed by the stages\' names': (stages, objectives) => ({
    ...(objectives.length === 0 ? {} : { objectives }),
    ...Object.fromEntries(stages.map((s) => [label(s), s.lines.join('\n')])),
  }),
  'a Markdown note under "lesson_note"': (stages, objectives) => ({ lesson_note: markdown(stages, objectives) }),
  'a Markdown note under a key of the model\'s own': (stages, objectives) => ({ title: 'Our lesson', response: markdown(stages, objectives) }),
  'a JSON text': (stages, objectives) => JSON.stringify(markdown(stages, objectives)),
  'the labelled form': (stages, objectives) => [
    ...(objectives.length === 0 ? [] : ['OBJECTIVES:', numbered(objectives), '']),
    'ACTIVITIES:',
    ...stages.flatMap((s) => [`ACTIVITY: ${s.name} | ${s.minutes} minutes`, ...s.lines, '']),
  ].join('\n'),
};

/** The carriers named, each as [name, carrier]. */
const carriers = (...names: string[]): [string, Carrier][] => names.map((name) => {
  const carrier = CARRIERS[name];
  if (carrier === undefined) throw new Error(`no carrier ${name}`);
  return [name, carrier];
});

/** The rows a teacher reads for stages: each titled by its name, with its minutes and its lines as written. */
const rowsOf = (stages: Stage[]): Row[] => stages.map((s) => [s.name, String(s.minutes), s.lines.map((line) => line.trim()).join('\n')]);

// ---- A minus inside an objective ----

describe('an objective that quotes subtraction', () => {
  const STAGES: Stage[] = [
    { name: 'Introduction', minutes: 5, lines: ['Teacher revises like terms.'] },
    { name: 'Development', minutes: 35, lines: ['Pupils solve the equations in pairs.'] },
  ];
  const OBJECTIVES: string[][] = [
    ['Solve 2x - 3 = 7', 'Show the solution on a number line'],
    ['Solve x - 4 > 6', 'Find 10 - 2', 'Solve 3x - 2 ≤ 10'],
  ];
  it.each(OBJECTIVES.flatMap((objectives) => carriers('a Markdown note under "lesson_note"', 'the whiteboard\'s steps', 'slides', 'narrated segments',
    'a record of stages', 'a JSON text', 'the labelled form').map(([carrier, carry]) => [objectives[0], carrier, carry(STAGES, objectives), objectives] as const)))(
    'is one objective, minus and all: "%s" in %s', (_, __, answer, objectives) => {
      expect(read(answer)).toEqual({ objectives: numbered(objectives), rows: rowsOf(STAGES) });
    });

  // Bullets, beside stages in bold labels or in a list: the second objective is no stage named "Factorise a²".
  const SQUARES = '- Solve x + 3 = 8\n- Factorise a² - 4b²';
  const bold = STAGES.map((s) => `**${label(s)}:** ${s.lines[0]}`);
  it.each([
    ['a Markdown note', { lesson_note: `**Objectives**\n${SQUARES}\n\n${bold.join('\n\n')}` }],
    ['a JSON text', JSON.stringify(`**Objectives**\n${SQUARES}\n\n${bold.join('\n\n')}`)],
    ['write steps under the objectives\' heading', board(heading('Objectives'), write(SQUARES), ...bold.map(write))],
    ['a note whose stages are items of a list', { lesson_note: `Objectives:\n${SQUARES}\n\n${STAGES.map((s) => `- ${label(s)}: ${s.lines[0]}`).join('\n')}` }],
  ])('is one objective, square and all, in a list of bullets: %s', (_, answer) => {
    expect(read(answer)).toEqual({ objectives: '1. Solve x + 3 = 8\n2. Factorise a² - 4b²', rows: rowsOf(STAGES) });
  });

  // A lesson record whose note a model keeps under "markdown": its objectives are the note's, not lost with it.
  it.each(['markdown', 'plan_markdown'])('are the note\'s objectives under "%s" in a lesson record', (key) => {
    const steps: Stage[] = [{ name: 'Introduction', minutes: 5, lines: ['Teacher revises like terms.'] }, { name: 'Solving in Pairs', minutes: 35, lines: ['Pupils solve the equations in pairs.'] }];
    const note = [`**Objectives**\n${SQUARES}`, '**Lesson Steps**', ...steps.map((s, i) => `${i + 1}. **${s.name}** (${s.minutes} minutes) – ${s.lines[0]}`)].join('\n');
    expect(read({ lesson: { topic: 'Equations', [key]: note } })).toEqual({ objectives: '1. Solve x + 3 = 8\n2. Factorise a² - 4b²', rows: rowsOf(steps) });
  });
});

// ---- A rule under working ----

describe('a rule under working', () => {
  const WORKING: [string, string[]][] = [
    ['elimination, one equation taken from the other', ['2x + y = 500', 'x + y = 350', '-----------', 'x = 150']],
    ['long multiplication', ['  128', 'x   3', '-----', '  384']],
    ['a rule of low lines', ['3x = 12', '____', 'x = 4']],
    ['a rule after a minus', ['2x + y = 7', 'x + y = 4', '- ----------------', 'x = 3']],
    ['a sign before a letter', ['  3x + 2y', '+ x - 5y', '--------', '  4x - 3y']],
    ['a minus before a square', ['  5a² + 3b²', '- a² - 2b²', '----------', '  4a² + 5b²']],
    ['a sign before an amount', ['  N90.00', '+ N125.50', '---------', '  N215.50']],
    ['a double rule under the answer', ['  503', '- 267', '-----', '  236', '=====']],
  ];
  const stages = (working: string[]): Stage[] => [
    { name: 'Elimination', minutes: 25, lines: ['Teacher solves the pair of equations.', ...working] },
    { name: 'Practice', minutes: 15, lines: ['Pupils solve three pairs.'] },
  ];
  it.each(WORKING.flatMap(([what, working]) => carriers('the whiteboard\'s steps', 'slides', 'narrated segments', 'a record of stages',
    'a Markdown note under "lesson_note"', 'a JSON text', 'the labelled form').map(([carrier, carry]) => [what, carrier, carry(stages(working), []), working] as const)))(
    'is written where it stands, each line once: %s in %s', (_, carrier, answer, working) => {
      // The labelled form keeps the lines of an activity as they stand, indented or not.
      const rows = rowsOf(stages(working));
      if (carrier === 'the labelled form') rows[0][2] = stages(working)[0].lines.join('\n');
      expect(read(answer).rows).toEqual(rows);
    });

  it('is written under working with no line before it, as its stage\'s first lines', () => {
    const answer = board(heading('Elimination (20 minutes)'), write('2x + y = 500\nx + y = 350\n-----------\nx = 150'),
      heading('Practice (20 minutes)'), write('Pupils solve three pairs.'));
    expect(read(answer).rows).toEqual([['Elimination', '20', '2x + y = 500\nx + y = 350\n-----------\nx = 150'], ['Practice', '20', 'Pupils solve three pairs.']]);
  });

  // An underlined heading and a rule between paragraphs keep their meaning.
  it('under words still underlines a heading, and between paragraphs only parts them', () => {
    const note = 'Introduction\n------------\n\nTeacher greets the class.\n\n---\n\nPractice\n--------\n\nPupils work in pairs.';
    expect(read({ lesson_note: note }).rows).toEqual([['Introduction', '20', 'Teacher greets the class.'], ['Practice', '20', 'Pupils work in pairs.']]);
  });
});

// ---- A stage's name that holds a sign ----

describe('a stage\'s name that holds a sign', () => {
  const NAMES: [string, string][] = [
    ['a product of fractions', 'Fraction × Fraction'],
    ['an equation', 'Solving 2x + 3 = 11'],
    ['a sum in words', 'Fraction + Fraction'],
  ];
  const stages = (name: string): Stage[] => [
    { name: 'Introduction', minutes: 10, lines: ['Teacher revises fractions.'] },
    { name, minutes: 15, lines: ['Teacher works two examples.'] },
    { name: 'Practice', minutes: 15, lines: ['Pupils work five sums.'] },
  ];
  it.each(NAMES.flatMap(([what, name]) => carriers('a Markdown note under "lesson_note"', 'the whiteboard\'s steps', 'slides', 'narrated segments',
    'a record of stages', 'a record keyed by the stages\' names', 'a JSON text', 'the labelled form').map(([carrier, carry]) => [what, carrier, carry(stages(name), []), name] as const)))(
    'is the name whole: %s in %s', (_, __, answer, name) => {
      expect(read(answer).rows).toEqual(rowsOf(stages(name)));
    });

  // The prompt's activity line inside a note, and segments named by a visual that gives their place.
  const ACTIVITY = 'ACTIVITY: Warm-up | 5 minutes\nMental sums.\n\nACTIVITY: Solving 2x + 3 = 11 | 15 minutes\nTeacher solves it.\n\nACTIVITY: Practice | 20 minutes\nPupils practise.';
  const SOLVED: Row[] = [['Warm-up', '5', 'Mental sums.'], ['Solving 2x + 3 = 11', '15', 'Teacher solves it.'], ['Practice', '20', 'Pupils practise.']];
  it.each([
    ['a note of activity lines under "lesson_note"', { lesson_note: ACTIVITY }],
    ['activity lines in one write step', board(write(ACTIVITY))],
    ['activity lines as heading steps', board(...ACTIVITY.split('\n\n').flatMap((part) => [heading(part.split('\n')[0]), write(part.split('\n')[1])]))],
  ])('keeps its sign in the prompt\'s activity line: %s', (_, answer) => {
    expect(read(answer).rows).toEqual(SOLVED);
  });

  it('is a segment\'s visual that gives its place, and a formula among its key points names nothing', () => {
    const answer = segments(
      { visual: 'Stage 1: Side of a Square', keyPoints: ['Time: 10 minutes', 'A square has four equal sides.'], narration: 'Look at the square.' },
      { visual: 'Stage 2: Perimeter of a Square', keyPoints: ['Time: 15 minutes', 's = 5 cm → P = 20 cm'], narration: 'Add the four sides.' },
      { visual: 'Stage 3: Practice', keyPoints: ['Time: 15 minutes', 'Pupils find the perimeter of five squares.'], narration: '' },
    );
    expect(read(answer).rows).toEqual([
      ['Side of a Square', '10', 'A square has four equal sides.\nLook at the square.'],
      ['Perimeter of a Square', '15', 's = 5 cm → P = 20 cm\nAdd the four sides.'],
      ['Practice', '15', 'Pupils find the perimeter of five squares.'],
    ]);
  });
});

// ---- Tables of years, clock times and seconds ----

describe('a table of years, clock times or seconds inside a stage', () => {
  const TABLES: [string, string, string[]][] = [
    ['a timeline of years', 'Timeline', ['| Year | Event |', '|---|---|', '| 1923 | NNDP formed |', '| 1960 | Independence |']],
    ['a school timetable', 'Reading a Timetable', ['| Time | Subject |', '|---|---|', '| 8:00 – 8:40 | English |', '| 8:40 – 9:20 | Mathematics |',
      '| 9:20 – 9:40 | BREAK |', '| 9:40 – 10:20 | Basic Science |']],
    ['race times in seconds', 'Race Results', ['| Runner | Time |', '|---|---|', '| Ada | 12 secs |', '| Bola | 13 secs |']],
    ['dates', 'Key Dates', ['| Date | Event |', '|---|---|', '| 1 October 1960 | Independence |', '| 29 May 1999 | Return to civil rule |']],
  ];
  const stages = (name: string, table: string[]): Stage[] => [
    { name: 'Introduction', minutes: 10, lines: ['Teacher asks what the class knows.'] },
    { name, minutes: 20, lines: [...table, 'Pupils copy the table.'] },
    { name: 'Evaluation', minutes: 10, lines: ['Pupils answer three questions.'] },
  ];
  it.each(TABLES.flatMap(([what, name, table]) => carriers('the whiteboard\'s steps', 'slides', 'narrated segments', 'a record of stages',
    'a Markdown note under "lesson_note"', 'a JSON text', 'the labelled form').map(([carrier, carry]) => [what, carrier, carry(stages(name, table), []), name, table] as const)))(
    'is its stage\'s text, every row as written: %s in %s', (_, __, answer, name, table) => {
      expect(read(answer).rows).toEqual(rowsOf(stages(name, table)));
    });

  // A stage named "Timeline" with no minutes of its own holds its table of years as its text too.
  const YEARS = '| Year | Event |\n|---|---|\n| 1923 | NNDP formed |\n| 1960 | Independence |';
  const UNTIMED: Row[] = [['Introduction', '14', 'Teacher asks what the class knows.'], ['Timeline', '13', YEARS], ['Evaluation', '13', 'Pupils answer.']];
  it.each([
    ['a Markdown note', { lesson_note: `## Introduction\nTeacher asks what the class knows.\n\n## Timeline\n${YEARS}\n\n## Evaluation\nPupils answer.` }],
    ['the whiteboard\'s steps', board(heading('Introduction'), write('Teacher asks what the class knows.'), heading('Timeline'), write(YEARS),
      heading('Evaluation'), write('Pupils answer.'))],
    ['slides', slides({ title: 'Introduction', body: 'Teacher asks what the class knows.' }, { title: 'Timeline', body: YEARS },
      { title: 'Evaluation', body: 'Pupils answer.' })],
  ])('under a stage named "Timeline" without minutes is its text: %s', (_, answer) => {
    expect(read(answer).rows).toEqual(UNTIMED);
  });

  // A table of the stages with a column of minutes, or of slots of the lesson, is the stages all the same.
  it.each([
    ['minutes', '| Stage | Time | Activity |\n|---|---|---|\n| Introduction | 10 mins | Teacher greets. |\n| Practice | 30 mins | Pupils work. |'],
    ['slots of the lesson', '| Time | Stage | Activity |\n|---|---|---|\n| 9:00 – 9:10 | Introduction | Teacher greets. |\n| 9:10 – 9:40 | Practice | Pupils work. |'],
  ])('with a column of %s is the stages', (_, table) => {
    expect(read({ lesson_note: table }).rows).toEqual([['Introduction', '10', 'Teacher greets.'], ['Practice', '30', 'Pupils work.']]);
  });
});

// ---- Objectives written first, or in a visual ----

describe('objectives written first, or in a visual', () => {
  const LAWS = ['State the laws', 'Simplify logs'];
  const ON_ONE_LINE = 'Objectives: (i) State the laws (ii) Simplify logs';
  const PLANETS = 'OBJECTIVES: 1. Name the eight planets 2. State their order from the sun';
  const ROWS: Row[] = [['Introduction', '10', 'Teacher revises indices.'], ['Laws of Logarithms', '30', 'log ab = log a + log b']];
  const titled = { title: 'Laws of Logarithms', subject: 'Mathematics' };
  it.each([
    ['the first heading step', { ...titled, steps: [heading(ON_ONE_LINE), heading('Introduction (10 mins)'), write('Teacher revises indices.'),
      heading('Laws of Logarithms (30 mins)'), write('log ab = log a + log b')] }, LAWS],
    ['the first heading step, in capitals', { ...titled, steps: [heading(PLANETS), heading('Introduction (10 mins)'), write('Teacher revises indices.'),
      heading('Laws of Logarithms (30 mins)'), write('log ab = log a + log b')] }, ['Name the eight planets', 'State their order from the sun']],
    ['the first slide\'s title', { ...titled, slides: [{ title: ON_ONE_LINE, body: '' }, { title: 'Introduction (10 mins)', body: 'Teacher revises indices.' },
      { title: 'Laws of Logarithms (30 mins)', body: 'log ab = log a + log b' }] }, LAWS],
    ['the first segment\'s title', { ...titled, segments: [{ title: ON_ONE_LINE, keyPoints: [], narration: '' },
      { title: 'Introduction (10 mins)', keyPoints: ['Teacher revises indices.'], narration: '' },
      { title: 'Laws of Logarithms (30 mins)', keyPoints: ['log ab = log a + log b'], narration: '' }] }, LAWS],
    ['the first heading of a Markdown note', { lesson_note: `## ${ON_ONE_LINE}\n\n## Introduction (10 mins)\nTeacher revises indices.\n\n` +
      '## Laws of Logarithms (30 mins)\nlog ab = log a + log b' }, LAWS],
  ])('are the objectives in %s, and in no row', (_, answer, objectives) => {
    expect(read(answer)).toEqual({ objectives: numbered(objectives), rows: ROWS });
  });

  const FIRE = 'Objectives: state the causes of fire; use an extinguisher';
  const FIRE_ROWS: Row[] = [['Introduction', '10', 'Fire needs fuel, heat and air.'], ['Fighting Fire', '30', 'Pull the pin and aim low.']];
  it.each([
    ['the visual of a stage\'s segment', segments({ title: 'Introduction (10 mins)', visual: FIRE, keyPoints: ['Fire needs fuel, heat and air.'], narration: '' },
      { title: 'Fighting Fire (30 mins)', visual: '', keyPoints: ['Pull the pin and aim low.'], narration: '' })],
    ['the visual of a segment of its own', segments({ visual: FIRE, keyPoints: [], narration: '' },
      { title: 'Introduction (10 mins)', visual: '', keyPoints: ['Fire needs fuel, heat and air.'], narration: '' },
      { title: 'Fighting Fire (30 mins)', visual: '', keyPoints: ['Pull the pin and aim low.'], narration: '' })],
    ['a slide\'s title', slides({ title: FIRE, body: '' }, { title: 'Introduction (10 mins)', body: 'Fire needs fuel, heat and air.' },
      { title: 'Fighting Fire (30 mins)', body: 'Pull the pin and aim low.' })],
    ['a heading step', board(heading(FIRE), heading('Introduction (10 mins)'), write('Fire needs fuel, heat and air.'),
      heading('Fighting Fire (30 mins)'), write('Pull the pin and aim low.'))],
  ])('given in %s are the objectives, and in no row', (_, answer) => {
    expect(read(answer)).toEqual({ objectives: '1. state the causes of fire\n2. use an extinguisher', rows: FIRE_ROWS });
  });
});

// ---- A colon inside an objective ----

describe('an objective with a colon', () => {
  const STAGES: Stage[] = [
    { name: 'Introduction', minutes: 10, lines: ['Teacher reads a short story.'] },
    { name: 'Presentation', minutes: 30, lines: ['Teacher explains nouns and verbs.'] },
  ];
  const TERMS = ['Define the following terms:', '   a. Noun', '   b. Verb'];
  const SHOWN = '1. Define the following terms:\n   a. Noun\n   b. Verb\n2. Give two examples of each.';
  const list = `1. ${TERMS.join('\n')}\n2. Give two examples of each.`;
  it.each([
    ['under a bold label in a Markdown note', { lesson_note: `**Objectives:**\n${list}\n\n${STAGES.map((s) => `**${label(s)}:** ${s.lines[0]}`).join('\n\n')}` }],
    ['after a lead-in on the label\'s line', { lesson_note: `**Objectives:** By the end of the lesson pupils should be able to:\n${list}\n\n` +
      STAGES.map((s) => `**${label(s)}:** ${s.lines[0]}`).join('\n\n') }],
    ['in a JSON text', JSON.stringify(`## Objectives\n${list}\n\n${STAGES.map((s) => `## ${label(s)}\n${s.lines[0]}`).join('\n\n')}`)],
    ['in a write step under the objectives\' heading', board(heading('Objectives'), write(list), ...STAGES.flatMap((s) => [heading(label(s)), write(s.lines[0])]))],
    ['in a slide\'s body', slides({ title: 'Objectives', body: list }, ...STAGES.map((s) => ({ title: label(s), body: s.lines[0] })))],
  ])('is one objective that keeps the items under it, %s', (_, answer) => {
    expect(read(answer)).toEqual({ objectives: SHOWN, rows: rowsOf(STAGES) });
  });

  // The list ends at an item that names a stage of its own, by its minutes or a name before what happens.
  it('ends at an item that names a stage', () => {
    const note = 'Objectives:\n1. Define the following terms:\n   a. Noun\n   b. Verb\n2. Sharing oranges: Teacher shows an orange.\n' +
      '3. Evaluation (10 mins): Pupils answer.';
    expect(read({ lesson_note: note })).toEqual({
      objectives: '1. Define the following terms:\n   a. Noun\n   b. Verb',
      rows: [['Sharing oranges', '30', 'Teacher shows an orange.'], ['Evaluation', '10', 'Pupils answer.']],
    });
  });

  // Every item under the label is an objective, one that ends with a colon too; the lead-in alone is none.
  const LAWS = ['Pupils should be able to:', 'state the laws of indices:', 'a^m × a^n = a^{m+n}', 'apply them'];
  const LAWS_SHOWN = '1. state the laws of indices:\n2. a^m × a^n = a^{m+n}\n3. apply them';
  const [lead, ...laws] = LAWS;
  const bold = STAGES.map((s) => `**${label(s)}:** ${s.lines[0]}`).join('\n\n');
  it.each([
    ['a list under "objectives"', { objectives: LAWS, stages: STAGES.map((s) => ({ stage: s.name, duration: `${s.minutes} minutes`, description: s.lines[0] })) }],
    ['one text under "objectives"', { objectives: LAWS.join('\n'), stages: STAGES.map((s) => ({ stage: s.name, duration: `${s.minutes} minutes`, description: s.lines[0] })) }],
    ['bullets under a bold label', { lesson_note: `**Objectives**\n${lead}\n${laws.map((l) => `- ${l}`).join('\n')}\n\n${bold}` }],
    ['a numbered list under a heading', { lesson_note: `## Objectives\n${lead}\n${numbered(laws)}\n\n${bold}` }],
    ['a write step', board(heading('Objectives'), write(LAWS.join('\n')), ...STAGES.flatMap((s) => [heading(label(s)), write(s.lines[0])]))],
    ['a slide\'s body', slides({ title: 'Objectives', body: LAWS.join('\n') }, ...STAGES.map((s) => ({ title: label(s), body: s.lines[0] })))],
    ['a segment\'s key points', segments({ title: 'Objectives', keyPoints: LAWS, narration: '' },
      ...STAGES.map((s) => ({ title: label(s), keyPoints: [s.lines[0]], narration: '' })))],
  ])('at the end of an item is its own, after a lead-in: %s', (_, answer) => {
    expect(read(answer)).toEqual({ objectives: LAWS_SHOWN, rows: rowsOf(STAGES) });
  });

  const SOLFA = "Pupils should be able to sing the sol-fa scale: do re mi fa sol la ti do'";
  const SONG: Stage[] = [
    { name: 'Warm-up', minutes: 10, lines: ['Pupils hum the scale.'] },
    { name: 'Singing', minutes: 30, lines: ['Pupils sing in two groups.'] },
  ];
  it.each(carriers('a record of stages', 'a Markdown note under "lesson_note"', 'the whiteboard\'s steps', 'slides', 'a JSON text'))(
    'after its verb is one objective, whole: %s', (_, carry) => {
      expect(read(carry(SONG, [SOLFA]))).toEqual({ objectives: "1. sing the sol-fa scale: do re mi fa sol la ti do'", rows: rowsOf(SONG) });
    });
});

// ---- A label of place that is the whole name ----

describe('a label of place that is all the name there is', () => {
  const STEPS: Stage[] = [
    { name: 'Step I', minutes: 10, lines: ['Teacher explains the present perfect with examples.'] },
    { name: 'Step II', minutes: 15, lines: ['Pupils write five sentences of their own.'] },
    { name: 'Step III', minutes: 15, lines: ['Pupils read their sentences aloud.'] },
  ];
  it.each(carriers('a record keyed by the stages\' names', 'a record of stages', 'a Markdown note under "lesson_note"', 'the whiteboard\'s steps', 'slides',
    'narrated segments', 'a JSON text'))('names the row, and the sentence after it is the text, in %s', (_, carry) => {
    expect(read(carry(STEPS, [])).rows).toEqual(rowsOf(STEPS));
  });

  // On one line with the sentence after it.
  const LINES = ['Step 1 (10 minutes): Find the mean.', 'Step 2 (15 minutes): Build the table of deviations.', 'Step 3 (15 minutes): Find the variance.'];
  const ROWS: Row[] = [['Step 1', '10', 'Find the mean.'], ['Step 2', '15', 'Build the table of deviations.'], ['Step 3', '15', 'Find the variance.']];
  it.each([
    ['a Markdown note', { lesson_note: LINES.join('\n\n') }],
    ['bold labels of a note', { lesson_note: LINES.map((line) => line.replace(/^(.*?:)/, '**$1**')).join('\n\n') }],
    ['a list of activity texts', { activities: LINES }],
    ['one write step', board(write(LINES.join('\n')))],
  ])('on one line with its sentence: %s', (_, answer) => {
    expect(read(answer).rows).toEqual(ROWS);
  });

  // A name after the label is the name, as before.
  it('with a name of its own after it, is no name', () => {
    expect(read({ lesson_note: 'Step 1 (10 minutes): Warm-up\nMental sums.\n\nStep 2 (30 minutes): Group Work\nPupils share oranges.' }).rows)
      .toEqual([['Warm-up', '10', 'Mental sums.'], ['Group Work', '30', 'Pupils share oranges.']]);
  });
});

// ---- Marks in a title ----

describe('marks in a row\'s title', () => {
  const STAGES: Stage[] = [
    { name: 'Spending $5', minutes: 15, lines: ['Pupils buy three things.', 'They count their change.'] },
    { name: 'Costs: $5 and $10', minutes: 15, lines: ['Pupils add the two costs.'] },
    { name: 'Saving', minutes: 10, lines: ['Pupils plan to save ₦500.'] },
  ];
  it.each(carriers('a record of stages', 'a record keyed by the stages\' names', 'the whiteboard\'s steps', 'slides', 'narrated segments',
    'a Markdown note under "lesson_note"', 'a JSON text', 'the labelled form'))('"$" is the title\'s text, in %s', (_, carry) => {
    expect(read(carry(STAGES, [])).rows).toEqual(rowsOf(STAGES));
  });

  const TAGGED: Row[] = [['Introduction', '10', 'Teacher greets the class.'], ['Practice', '30', 'Pupils work in pairs.']];
  it.each([
    ['a record of activities', { activities: [{ title: '<b>Introduction</b>', duration: 10, description: 'Teacher greets the class.' },
      { title: '<i>Practice</i>', duration: 30, description: 'Pupils work in pairs.' }] }],
    ['heading steps', board(heading('<b>Introduction</b> (10 mins)'), write('Teacher greets the class.'), heading('<i>Practice</i> (30 mins)'), write('Pupils work in pairs.'))],
    ['slides', slides({ title: '<b>Introduction</b> (10 mins)', body: 'Teacher greets the class.' }, { title: '<i>Practice</i> (30 mins)', body: 'Pupils work in pairs.' })],
  ])('tags are dress, in %s', (_, answer) => {
    expect(read(answer).rows).toEqual(TAGGED);
  });
});
