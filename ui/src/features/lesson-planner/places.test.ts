// Every line of Nyela's answer has one place, and a row shows its lines as written. Lessons are generated with
// each line's place known: a stage's name (its row's title, with its minutes), the lines of its text (sentences,
// tables of values, column working whose lines open with a sign or are a rule, formulas in capitals, "$…$", bare
// LaTeX, a line that speaks of the objectives and the line after it), what is said over it, the objectives (in a
// heading step, a slide, a segment, a record's field or a note's list), the sections with no field on the screen
// (materials, references, the assignment, the note's title) and the fields that say how a step looks. Each lesson is
// written in every carrier: the whiteboard's steps, slides, narrated segments, a record of activities, and a
// Markdown note under any key or as a JSON text. The reading must put each line in its place:
// - one row a stage, titled by its name, with its minutes;
// - a row's text is exactly its lines in the order written, each shown as `dressLine` shows it: no line left out,
//   none added, none shown twice, none changed otherwise;
// - each objective is one line of the objectives, and no objective is in a row;
// - nothing set aside or said of how a step looks is shown.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';
import { dressLine } from './markdown';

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
];
const block = fc.oneof({ weight: 2, arbitrary: sentence.map((s) => [s]) }, { weight: 3, arbitrary: fc.constantFrom(...BLOCKS) });

const STAGE_NAMES = ['Introduction', 'Table of Values', 'Worked Examples', 'Column Addition', 'Practice', 'Evaluation', 'Conclusion'];
const OBJECTIVES = ['draw a simple circuit', 'use the formula for speed', 'complete a table of values', 'add sums of money', 'balance an equation'];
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
  stages: Stage[];
  objectives: string[];
  asides: [string, string][];
  looks: number;
  shape: number;
}

const lesson: fc.Arbitrary<Lesson> = fc.record({
  stages: fc.uniqueArray(fc.constantFrom(...STAGE_NAMES), { minLength: 2, maxLength: 4 }).chain((names) =>
    fc.tuple(...names.map((name) => fc.record({
      name: fc.constant(name),
      minutes: fc.integer({ min: 3, max: 12 }),
      blocks: fc.array(block, { minLength: 1, maxLength: 3 }),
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
  rows: { title: string; minutes: number; lines: string[] }[];
  objectives: string[];
  hidden: string[];
}

const label = (s: Stage) => `${s.name} (${s.minutes} mins)`;
const linesOf = (s: Stage) => s.blocks.flat();
const look = (l: Lesson, n: number) => Object.fromEntries(LOOKS.slice(0, l.looks).map((key) => [key, `${key}-${n}-${l.looks}`]));
const looksHidden = (l: Lesson, count: number) => Array.from({ length: count }, (_, n) => LOOKS.slice(0, l.looks).map((key) => `${key}-${n}-${l.looks}`)).flat();
const asidesHidden = (l: Lesson) => l.asides.map(([, text]) => text);

function board(l: Lesson): [unknown, Expected] {
  let n = 0;
  const step = (action: string, content: string, narration: string | null = null) => ({ action, content, narration: narration ?? '', ...look(l, n++) });
  // Objectives in a heading step, run on one line, or over lines written under it.
  const objectives = l.objectives.length === 0 ? [] : l.shape % 2 === 0
    ? [step('heading', `OBJECTIVES: ${l.objectives.map((o, i) => `${i + 1}. ${o}`).join(' ')}`)]
    : [step('heading', 'Objectives'), step('write', l.objectives.map((o, i) => `${i + 1}. ${o}`).join('\n'))];
  const steps = [...objectives, ...l.stages.flatMap((s) => [
    step('heading', label(s), s.said),
    ...(l.shape < 2 ? s.blocks.map((b) => step('write', b.join('\n'))) : [step('write', linesOf(s).join('\n'))]),
  ])];
  return [{ title: 'Our lesson', subject: 'Mathematics', mode: 'whiteboard', steps }, {
    rows: l.stages.map((s) => ({ title: s.name, minutes: s.minutes, lines: [...(s.said === null ? [] : [s.said]), ...linesOf(s)] })),
    objectives: l.objectives,
    hidden: looksHidden(l, steps.length),
  }];
}

function slides(l: Lesson): [unknown, Expected] {
  const all = [
    ...(l.objectives.length === 0 ? [] : [{ title: 'Objectives', body: '', bullets: l.objectives, ...look(l, 0) }]),
    ...l.stages.map((s, i) => ({ title: label(s), body: linesOf(s).join('\n'), bullets: [], narration: s.said ?? '', ...look(l, i + 1) })),
  ];
  return [{ title: 'Our lesson', mode: 'slideshow', slides: all }, {
    rows: l.stages.map((s) => ({ title: s.name, minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])] })),
    objectives: l.objectives,
    hidden: looksHidden(l, all.length),
  }];
}

function segments(l: Lesson): [unknown, Expected] {
  // The objectives in a segment of their own, or said over the first stage ("Objectives: By the end of this lesson…").
  const told = l.objectives.length === 1 && l.shape % 2 === 1;
  const all = [
    ...(l.objectives.length === 0 || told ? [] : [{ title: 'Objectives', visual: '', keyPoints: l.objectives, narration: '', ...look(l, 0) }]),
    ...l.stages.map((s, i) => ({
      title: label(s), visual: '', keyPoints: s.blocks.map((b) => b.join('\n')),
      narration: i === 0 && told ? `Objectives: By the end of this lesson you will ${l.objectives[0]}.` : s.said ?? '', ...look(l, i + 1),
    })),
  ];
  return [{ title: 'Our lesson', mode: 'narrated', segments: all }, {
    rows: l.stages.map((s, i) => ({ title: s.name, minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null || (i === 0 && told) ? [] : [s.said])] })),
    objectives: l.objectives,
    hidden: looksHidden(l, all.length),
  }];
}

function record(l: Lesson): [unknown, Expected] {
  const asides = Object.fromEntries(l.asides.map(([name, text]) => [name.toLowerCase().replace(/ /g, '_'), text]));
  return [{
    topic: 'Our lesson', ...(l.objectives.length === 0 ? {} : { objectives: l.objectives }), ...asides,
    activities: l.stages.map((s) => ({ title: s.name, duration: s.minutes, description: [...linesOf(s), ...(s.said === null ? [] : [s.said])].join('\n') })),
  }, {
    rows: l.stages.map((s) => ({ title: s.name, minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])] })),
    objectives: l.objectives,
    hidden: ['Our lesson', ...asidesHidden(l)],
  }];
}

/** A lesson note in Markdown: its title, the objectives, the asides, then each stage under its heading, its blocks apart. */
function markdown(l: Lesson): string {
  const heading = [(s: Stage) => `## ${label(s)}`, (s: Stage) => `**${label(s)}**`, (s: Stage) => `### ${label(s)}`, (s: Stage) => `**${label(s)}:**`,
    (s: Stage) => label(s).toUpperCase()][l.shape];
  return [
    '# Lesson Note: Our lesson',
    ...(l.objectives.length === 0 ? [] : [['**Objectives:**', ...l.objectives.map((o, i) => `${i + 1}. ${o}`)].join('\n')]),
    ...l.asides.map(([name, text]) => `**${name}:** ${text}`),
    ...l.stages.map((s) => [heading(s), ...s.blocks.map((b) => b.join('\n')), ...(s.said === null ? [] : [s.said])].join('\n\n')),
  ].join('\n\n');
}

const NOTE_KEYS = ['content', 'text', 'response', 'answer', 'markdown', 'output', 'body', 'lesson_note', 'lessonPlan', 'plan', 'notes'];

const noteExpected = (l: Lesson): Expected => ({
  // A note of names in capitals keeps them so.
  rows: l.stages.map((s) => ({ title: l.shape === 4 ? s.name.toUpperCase() : s.name, minutes: s.minutes, lines: [...linesOf(s), ...(s.said === null ? [] : [s.said])] })),
  objectives: l.objectives,
  hidden: ['Lesson Note: Our lesson', ...asidesHidden(l)],
});

const noteUnderKey = (l: Lesson): [unknown, Expected] => [{ title: 'Our lesson', [NOTE_KEYS[(l.looks * 4 + l.shape) % NOTE_KEYS.length]]: markdown(l) }, noteExpected(l)];
const jsonText = (l: Lesson): [unknown, Expected] => [JSON.stringify(markdown(l)), noteExpected(l)];

/**
 * The stages as a table with a column of minutes, each row a stage, then what each stage writes under a heading of
 * its name: a table of stages is stages, a table of values is text.
 */
function stageTable(l: Lesson): [unknown, Expected] {
  const said = (s: Stage) => s.said ?? `${s.name} with the whole class.`;
  const table = ['| Stage | Time | Activity |', '|---|---|---|', ...l.stages.map((s) => `| ${s.name} | ${s.minutes} mins | ${said(s)} |`)].join('\n');
  return [{ lesson_note: [
    ...(l.objectives.length === 0 ? [] : [['Objectives:', ...l.objectives.map((o) => `- ${o}`)].join('\n')]),
    table,
  ].join('\n\n') }, {
    rows: l.stages.map((s) => ({ title: s.name, minutes: s.minutes, lines: [said(s)] })),
    objectives: l.objectives,
    hidden: ['Stage', 'Time'],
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
    const lines = want.lines.map(dressLine).filter((line) => line !== '');
    if (JSON.stringify(shown) !== JSON.stringify(lines)) problems.push(`row ${i + 1} shows ${JSON.stringify(shown)}, not ${JSON.stringify(lines)}`);
  });
  const objectives = (read.objectives ?? '').split('\n').filter((line) => line !== '');
  const wanted = expected.objectives.map((o, i) => `${i + 1}. ${o}`);
  if (JSON.stringify(objectives) !== JSON.stringify(wanted)) problems.push(`the objectives read ${JSON.stringify(objectives)}, not ${JSON.stringify(wanted)}`);
  const everything = rows.flatMap((row) => [row.title, ...row.description.split('\n')]);
  for (const text of [...expected.hidden, ...expected.objectives]) {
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
