// Every line of Nyela's answer has one place, and a row shows its lines as written. Lessons are generated with
// each line's place known: a stage's name (its row's title, with its minutes; names that hold a sign, "$" or a tag,
// and a label of place alone over a sentence), the lines of its text (sentences, tables of values, of years, of clock
// times and of seconds, column working whose lines open with a sign or are a rule, equations with a minus, rules under
// working, formulas in capitals, "$…$", bare LaTeX, mixed numbers and fractions side by side in LaTeX, shown with each
// boundary kept, a line that speaks of the objectives and the line after it), what is said over it, the objectives (in
// a heading step, first, a slide, a segment, a visual, a record's field or a note's list; with a minus, with a colon
// and the items under it, with the words of the lesson's title), the sections with no field on the screen (materials,
// references, the assignment, the note's title) and the fields that say how a step looks. Each lesson is written in every carrier: the whiteboard's steps, slides, narrated segments (named by
// their title, or by a visual that gives their place with their minutes in a key point), a record of activities, a
// Markdown note under any key or as a JSON text, and the prompt's labelled form as one text under a key of the model's
// own, whatever its first activity is called. The reading must put each line in its place:
// - one row a stage, titled by its name, with its minutes;
// - a row's text is exactly its lines in the order written, each shown as `dressLine` shows it (the labelled form's as
//   they stand): no line left out, none added, none shown twice, none changed otherwise;
// - each objective is one line of the objectives, and no objective is in a row;
// - nothing set aside or said of how a step looks is shown.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';
import { dressLine } from './markdown';
import { presentationText } from './origin';

const CHOSEN = 40;
const SEED = 73;
const RUNS = 200;

// ---- Lines ----

const WORDS = ['pupils', 'find', 'the', 'area', 'of', 'a', 'box', 'teacher', 'shows', 'each', 'group', 'copies', 'table', 'values', 'and', 'checks',
  'answer', 'draws', 'graph', 'counts', 'money', 'adds', 'oxygen', 'water', 'plants'];
const sentence = fc.array(fc.constantFrom(...WORDS), { minLength: 3, maxLength: 8 })
  .map((words) => `${words.join(' ').replace(/^./, (c) => c.toUpperCase())}.`);

// Blocks of lines that stand together: maths and science as a note writes them.
const BLOCKS: string[][] = [
  // Tables of values, a times table and a conversion table, with no column of minutes.
  ['| x | 0 | 1 | 2 |', '|---|---|---|---|', '| y | 1 | 3 | 5 |'],
  ['| × | 1 | 2 | 3 |', '| --- | --- | --- | --- |', '| 2 | 2 | 4 | 6 |', '| 3 | 3 | 6 | 9 |'],
  ['| cm | mm |', '|---|---|', '| 1 | 10 |', '| 5 | 50 |'],
  // Column working: a sign opening a line, a rule.
  ['  345', '- 128', '-----', '  217'],
  ['  2.50', '+ 1.75', '= 4.25'],
  ['- 3 + 5 = 2'],
  // Formulas written plain, in capitals too.
  ['C6H12O6 + 6O2 → 6CO2 + 6H2O'],
  ['GLUCOSE + OXYGEN → WATER + ENERGY'],
  ['V = IR'],
  // LaTeX, bare and between "$"s.
  ['2H_2 + O_2 \\rightarrow 2H_2O'],
  ['\\rho = \\frac{m}{V}'],
  ['a^m \\times a^n = a^{m+n}'],
  ['We write $\\frac{1}{2}$ as a half.'],
  ['The area is $l \\times b$ square units.'],
  ['We write \\frac{1}{2} as $x$ here.'],
  // Marks inside words and between digits, and code.
  ['Pupils work out 2*3 and H_2O on the board.'],
  ['Type `print(x)` to see it.'],
  // A line that speaks of the objectives, and the line after it.
  ['Teacher greets the class and reads out the objectives:', 'Pupils listen.'],
  // Working with a rule under it or between its lines, and a sentence that quotes subtraction.
  ['2x + y = 500', 'x + y = 350', '-----------', 'x = 150'],
  ['  128', 'x   3', '-----', '  384'],
  ['3x = 12', '____', 'x = 4'],
  ['2x + y = 7', 'x + y = 4', '- ----------------', 'x = 3'],
  ['Pupils take 7 - 3 away on the number line.'],
  // Mixed numbers and fractions side by side in LaTeX, each boundary kept in the plain form (see PLAIN).
  ['Pupils write 2\\frac{1}{2} as an improper fraction.'],
  ['\\frac{1}{2}\\frac{3}{4} = \\frac{3}{8}'],
  ['\\sqrt{6}\\frac{18}{y}'],
  ['$3\\frac{5}{12}$ of the cake is left.'],
  // Tables of years, clock times and seconds, with no column of minutes.
  ['| Year | Event |', '|---|---|', '| 1923 | NNDP formed |', '| 1960 | Independence |'],
  ['| Time | Subject |', '|---|---|', '| 8:00 – 8:40 | English |', '| 8:40 – 9:20 | Mathematics |', '| 9:20 – 9:40 | BREAK |'],
  ['| Runner | Time |', '|---|---|', '| Ada | 12 secs |', '| Bola | 13 secs |'],
];
// How a line of LaTeX must be shown, where a plain form could lose a boundary of its source: a mixed number is no
// fraction of a larger numerator, two fractions or a root and a fraction side by side do not run together.
const PLAIN: Record<string, string> = {
  'Pupils write 2\\frac{1}{2} as an improper fraction.': 'Pupils write 2½ as an improper fraction.',
  '\\frac{1}{2}\\frac{3}{4} = \\frac{3}{8}': '1/2 · 3/4 = 3/8',
  '\\sqrt{6}\\frac{18}{y}': '√6 · 18/y',
  '$3\\frac{5}{12}$ of the cake is left.': '3 5/12 of the cake is left.',
};
/** How a line of the answer must be shown in a row. */
const shownAs = (line: string) => PLAIN[line] ?? dressLine(line);

const block = fc.oneof({ weight: 2, arbitrary: sentence.map((s) => [s]) }, { weight: 3, arbitrary: fc.constantFrom(...BLOCKS) });

// Names of stages, some holding a sign, "$" or a tag, and a label of place that is all the name there is.
const STAGE_NAMES = ['Introduction', 'Table of Values', 'Worked Examples', 'Column Addition', 'Practice', 'Evaluation', 'Conclusion',
  'Fraction × Fraction', 'Solving 2x + 3 = 11', 'Spending $5', 'Costs: $5 and $10', '<b>Review</b>', 'Step II'];
/** A stage's name as its row shows it: its tags are dress. */
const titleOf = (name: string) => name.replace(/<\/?b>/g, '');
/** Whether a name is only a label of its place, over a sentence. */
const placeOnly = (name: string) => /^Step [IVX]+$/.test(name);
const EXPLAINS = 'Teacher explains the first step with an example.';
// Objectives, some quoting subtraction, some holding the words of the lesson's title, one ending with a colon over its items.
interface Objective {
  text: string;
  items: string[];
}
const OBJECTIVES: Objective[] = ['draw a simple circuit', 'use the formula for speed', 'complete a table of values', 'add sums of money', 'balance an equation',
  'solve 2x - 3 = 7', 'find 10 - 2', 'solve simple equations'].map((text): Objective => ({ text, items: [] }))
  .concat([{ text: 'define the following terms:', items: ['a. numerator', 'b. denominator'] }]);
const TOPICS = ['Our lesson', 'Simple Equations', 'Circuits'];
// Sections that have no field on the screen, as a note labels them.
const ASIDES = ['Materials', 'Instructional materials', 'References', 'Assignment', 'Previous knowledge'];
const THINGS = ['chalk, a ruler and graph paper', 'New General Maths, Book 2', 'Exercise 4, page 12', 'Pupils can count in tens'];
// Fields of a step, a slide or a segment that say how it looks, each value marked so that it is known wherever it shows.
const LOOKS = ['type', 'color', 'id', 'image', 'voice', 'animation', 'effect'];

interface Stage {
  name: string;
  minutes: number;
  blocks: string[][];
  said: string | null;
}

interface Lesson {
  topic: string;
  /** A key of the model's own, that the labelled form may stand under. */
  key: string;
  stages: Stage[];
  objectives: Objective[];
  asides: [string, string][];
  looks: number;
  shape: number;
}

const lesson: fc.Arbitrary<Lesson> = fc.record({
  topic: fc.constantFrom(...TOPICS),
  // A key that says how a step looks ("img", "color") holds no lesson text.
  key: fc.oneof(fc.constantFrom('response', 'answer', 'output', 'result'), fc.stringMatching(/^[a-z]{3,10}(?:_[a-z]{3,8})?$/))
    .filter((key) => !presentationText(key, '')),
  stages: fc.uniqueArray(fc.constantFrom(...STAGE_NAMES), { minLength: 2, maxLength: 4 }).chain((names) =>
    fc.tuple(...names.map((name) => fc.record({
      name: fc.constant(name),
      minutes: fc.integer({ min: 3, max: 12 }),
      // A label of place alone names a stage whose text opens with a sentence.
      blocks: fc.array(block, { minLength: 1, maxLength: 3 }).map((blocks) => (placeOnly(name) ? [[EXPLAINS], ...blocks] : blocks)),
      said: fc.option(sentence, { nil: null }),
    })))),
  objectives: fc.uniqueArray(fc.constantFrom(...OBJECTIVES), { maxLength: 2 }),
  asides: fc.array(fc.tuple(fc.constantFrom(...ASIDES), fc.constantFrom(...THINGS)), { maxLength: 2 }),
  looks: fc.nat({ max: 3 }),
  shape: fc.nat({ max: 4 }),
}).filter((l) => {
  // Each line once in the lesson, so that "once" means once.
  const all = l.stages.flatMap((s) => [...s.blocks.flat(), ...(s.said === null ? [] : [s.said])]);
  return new Set(all).size === all.length;
});

// ---- Carriers, each with what the reading must show ----

/** What a lesson must read as: its rows (title, minutes, the source lines of its text in order), its objectives, and what must be shown nowhere. */
interface Expected {
  /** `raw` for a row whose lines are shown as they stand, the prompt's labelled form's. */
  rows: { title: string; minutes: number; lines: string[]; raw?: boolean }[];
  objectives: Objective[];
  hidden: string[];
}

const label = (s: Stage) => `${s.name} (${s.minutes} mins)`;
/** The objectives numbered, one to a line, the items of one that ends with a colon under it. */
const objectiveText = (objectives: Objective[]) => objectives.flatMap((o, i) => [`${i + 1}. ${o.text}`, ...o.items.map((item) => `   ${item}`)]).join('\n');
const withItems = (objectives: Objective[]) => objectives.some((o) => o.items.length > 0);
const linesOf = (s: Stage) => s.blocks.flat();
const look = (l: Lesson, n: number) => Object.fromEntries(LOOKS.slice(0, l.looks).map((key) => [key, `${key}-${n}-${l.looks}`]));
const looksHidden = (l: Lesson, count: number) => Array.from({ length: count }, (_, n) => LOOKS.slice(0, l.looks).map((key) => `${key}-${n}-${l.looks}`)).flat();
const asidesHidden = (l: Lesson) => l.asides.map(([, text]) => text);

function board(l: Lesson): [unknown, Expected] {
  let n = 0;
  const step = (action: string, content: string, narration: string | null = null) => ({ action, content, narration: narration ?? '', ...look(l, n++) });
  // Objectives in the first heading step, run on one line, or over lines written under it.
  const objectives = l.objectives.length === 0 ? [] : l.shape % 2 === 0 && !withItems(l.objectives)
    ? [step('heading', `OBJECTIVES: ${l.objectives.map((o, i) => `${i + 1}. ${o.text}`).join(' ')}`)]
    : [step('heading', 'Objectives'), step('write', objectiveText(l.objectives))];
  const steps = [...objectives, ...l.stages.flatMap((s) => [
    step('heading', label(s), s.said),
    ...(l.shape < 2 ? s.blocks.map((b) => step('write', b.join('\n'))) : [step('write', linesOf(s).join('\n'))]),
  ])];
  return [{ title: l.topic, subject: 'Mathematics', mode: 'whiteboard', steps }, {
    rows: l.stages.map((s) => ({ title: titleOf(s.name), minutes: s.minutes, lines: [...(s.said === null ? [] : [s.said]), ...linesOf(s)] })),
    objectives: l.objectives,
    hidden: looksHidden(l, steps.length),
  }];
}

function slides(l: Lesson): [unknown, Expected] {
  // The objectives as bullets, or numbered in the first slide's body, or all on its title.
  const objectives = l.shape % 3 === 0 && !withItems(l.objectives) ? { title: 'Objectives', body: '', bullets: l.objectives.map((o) => o.text) }
    : l.shape % 3 === 1 || withItems(l.objectives) ? { title: 'Objectives', body: objectiveText(l.objectives), bullets: [] }
      : { title: `Objectives: ${l.objectives.map((o, i) => `${i + 1}. ${o.text}`).join(' ')}`, body: '', bullets: [] };
  const all = [
    ...(l.objectives.length === 0 ? [] : [{ ...objectives, ...look(l, 0) }]),
    ...l.stages.map((s, i) => ({ title: label(s), body: linesOf(s).join('\n'), bullets: [], narration: s.said ?? '', ...look(l, i + 1) })),
  ];
  return [{ title: l.topic, mode: 'slideshow', slides: all }, {
    rows: l.stages.map((s) => ({ title: titleOf(s.name), minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])] })),
    objectives: l.objectives,
    hidden: looksHidden(l, all.length),
  }];
}

function segments(l: Lesson): [unknown, Expected] {
  // The objectives in a segment of their own, said over the first stage ("Objectives: By the end of this lesson…"), or
  // given in its visual ("Objectives: a; b").
  const plain = !withItems(l.objectives);
  const told = l.objectives.length === 1 && l.shape % 2 === 1 && plain;
  // A segment named by a visual that gives its place ("Stage 2: Practice"), its minutes in a key point of their own.
  const visual = l.looks === 3;
  const shown = l.objectives.length > 0 && l.shape % 3 === 2 && !told && plain && !visual;
  const all = [
    ...(l.objectives.length === 0 || told || shown ? [] : [{ title: 'Objectives', visual: '', keyPoints: plain ? l.objectives.map((o) => o.text) : [objectiveText(l.objectives)], narration: '', ...look(l, 0) }]),
    ...l.stages.map((s, i) => ({
      ...(visual ? { visual: `Stage ${i + 1}: ${s.name}`, keyPoints: [`Time: ${s.minutes} minutes`, ...s.blocks.map((b) => b.join('\n'))] }
        : { title: label(s), visual: i === 0 && shown ? `Objectives: ${l.objectives.map((o) => o.text).join('; ')}` : '', keyPoints: s.blocks.map((b) => b.join('\n')) }),
      narration: i === 0 && told ? `Objectives: By the end of this lesson you will ${l.objectives[0].text}.` : s.said ?? '', ...look(l, i + 1),
    })),
  ];
  return [{ title: l.topic, mode: 'narrated', segments: all }, {
    rows: l.stages.map((s, i) => ({ title: titleOf(s.name), minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null || (i === 0 && told) ? [] : [s.said])] })),
    objectives: l.objectives,
    hidden: looksHidden(l, all.length),
  }];
}

function record(l: Lesson): [unknown, Expected] {
  const asides = Object.fromEntries(l.asides.map(([name, text]) => [name.toLowerCase().replace(/ /g, '_'), text]));
  const objectives = withItems(l.objectives) ? objectiveText(l.objectives) : l.objectives.map((o) => o.text);
  return [{
    topic: l.topic, ...(l.objectives.length === 0 ? {} : { objectives }), ...asides,
    activities: l.stages.map((s) => ({ title: s.name, duration: s.minutes, description: [...linesOf(s), ...(s.said === null ? [] : [s.said])].join('\n') })),
  }, {
    rows: l.stages.map((s) => ({ title: titleOf(s.name), minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])] })),
    objectives: l.objectives,
    hidden: [l.topic, ...asidesHidden(l)],
  }];
}

/** A lesson note in Markdown: its title, the objectives, the asides, then each stage under its heading, its blocks apart. */
function markdown(l: Lesson): string {
  const heading = [(s: Stage) => `## ${label(s)}`, (s: Stage) => `**${label(s)}**`, (s: Stage) => `### ${label(s)}`, (s: Stage) => `**${label(s)}:**`,
    (s: Stage) => label(s).toUpperCase()][l.shape];
  return [
    `# Lesson Note: ${l.topic}`,
    ...(l.objectives.length === 0 ? [] : [['**Objectives:**', objectiveText(l.objectives)].join('\n')]),
    ...l.asides.map(([name, text]) => `**${name}:** ${text}`),
    ...l.stages.map((s) => [heading(s), ...s.blocks.map((b) => b.join('\n')), ...(s.said === null ? [] : [s.said])].join('\n\n')),
  ].join('\n\n');
}

const NOTE_KEYS = ['content', 'text', 'response', 'answer', 'markdown', 'output', 'body', 'lesson_note', 'lessonPlan', 'plan', 'notes'];

const noteExpected = (l: Lesson): Expected => ({
  // A note of names in capitals keeps them so.
  rows: l.stages.map((s) => ({ title: l.shape === 4 ? titleOf(s.name).toUpperCase() : titleOf(s.name), minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])] })),
  objectives: l.objectives,
  hidden: [`Lesson Note: ${l.topic}`, ...asidesHidden(l)],
});

const noteUnderKey = (l: Lesson): [unknown, Expected] => [{ title: l.topic, [NOTE_KEYS[(l.looks * 4 + l.shape) % NOTE_KEYS.length]]: markdown(l) }, noteExpected(l)];
const jsonText = (l: Lesson): [unknown, Expected] => [JSON.stringify(markdown(l)), noteExpected(l)];

/**
 * The stages as a table with a column of minutes, each row a stage, then what each stage writes under a heading of
 * its name: a table of stages is stages, a table of values is text.
 */
function stageTable(l: Lesson): [unknown, Expected] {
  const said = (s: Stage) => s.said ?? `${s.name} with the whole class.`;
  const table = ['| Stage | Time | Activity |', '|---|---|---|', ...l.stages.map((s) => `| ${s.name} | ${s.minutes} mins | ${said(s)} |`)].join('\n');
  return [{ lesson_note: [
    ...(l.objectives.length === 0 ? [] : [['Objectives:', withItems(l.objectives) ? objectiveText(l.objectives) : l.objectives.map((o) => `- ${o.text}`).join('\n')].join('\n')]),
    table,
  ].join('\n\n') }, {
    rows: l.stages.map((s) => ({ title: titleOf(s.name), minutes: s.minutes, lines: [said(s)] })),
    objectives: l.objectives,
    hidden: ['Stage', 'Time'],
  }];
}

/**
 * The prompt's own labelled form as one string under a key of the model's own, whatever its first activity is called:
 * each activity's lines as they stand between its line and the next.
 */
function labelled(l: Lesson): [unknown, Expected] {
  // Its objectives are defined as what follows the first "OBJECTIVES:" in any letter case, up to "ACTIVITIES:": a line
  // of a stage that speaks of "the objectives:" after them would open them again, so the form holds none.
  const linesOf = (s: Stage) => s.blocks.flat().filter((line) => !/objectives:/i.test(line));
  const text = [
    ...(l.objectives.length === 0 ? [] : ['OBJECTIVES:', objectiveText(l.objectives), '']),
    'ACTIVITIES:',
    ...l.stages.flatMap((s) => [`ACTIVITY: ${s.name} | ${s.minutes} minutes`, ...linesOf(s), ...(s.said === null ? [] : [s.said]), '']),
  ].join('\n');
  return [{ [l.key]: text }, {
    rows: l.stages.map((s) => ({ title: s.name, minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])].join('\n').trim().split('\n'), raw: true })),
    objectives: l.objectives,
    hidden: [],
  }];
}

const CARRIERS: [string, (l: Lesson) => [unknown, Expected]][] = [
  ['a Markdown table of the stages', stageTable],
  ['the whiteboard\'s steps', board],
  ['slides', slides],
  ['narrated segments', segments],
  ['a record of activities', record],
  ['a Markdown note under a key', noteUnderKey],
  ['a Markdown note as a JSON text', jsonText],
  ['the prompt\'s labelled form under a key of the model\'s own', labelled],
];

// ---- Judging a reading ----

/** How the reading breaks each line's place, one sentence each; empty when it keeps them all. */
function broken(read: AnswerPlan, expected: Expected): string[] {
  const problems: string[] = [];
  const rows = read.activities;
  if (rows.length !== expected.rows.length) problems.push(`${rows.length} rows, not ${expected.rows.length}`);
  expected.rows.forEach((want, i) => {
    const row = rows[i];
    if (row === undefined) return;
    if (row.title !== want.title) problems.push(`row ${i + 1} is titled ${JSON.stringify(row.title)}, not ${JSON.stringify(want.title)}`);
    if (row.duration !== String(want.minutes)) problems.push(`row ${i + 1} has ${row.duration} minutes, not ${want.minutes}`);
    // Its text is its lines as written, dressed by the one function, in order, each once.
    const shown = row.description === '' ? [] : row.description.split('\n');
    const lines = want.raw ? want.lines : want.lines.map(shownAs).filter((line) => line !== '');
    if (JSON.stringify(shown) !== JSON.stringify(lines)) problems.push(`row ${i + 1} shows ${JSON.stringify(shown)}, not ${JSON.stringify(lines)}`);
  });
  const objectives = (read.objectives ?? '').split('\n').filter((line) => line !== '');
  const wanted = objectiveText(expected.objectives).split('\n').filter((line) => line !== '');
  if (JSON.stringify(objectives) !== JSON.stringify(wanted)) problems.push(`the objectives read ${JSON.stringify(objectives)}, not ${JSON.stringify(wanted)}`);
  const everything = rows.flatMap((row) => [row.title, ...row.description.split('\n')]);
  for (const text of [...expected.hidden, ...expected.objectives.flatMap((o) => [o.text, ...o.items])]) {
    if (everything.some((line) => line.includes(text))) problems.push(`${JSON.stringify(text)} is shown in a row`);
  }
  return problems;
}

describe('every line of a lesson in its one place, shown as written', () => {
  it.each(CARRIERS)('in %s', (_, write) => {
    fc.assert(
      fc.property(lesson, (l) => {
        const [answer, expected] = write(l);
        const problems = broken(readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0), expected);
        expect(problems, JSON.stringify(answer, null, 2)).toEqual([]);
      }),
      { seed: SEED, numRuns: RUNS },
    );
  });
});
