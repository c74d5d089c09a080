// Times the lesson planner's reading of a model's answer on notes of growing size and depth, to see that it
// grows in step with the note: steps nested inside steps (as records, as lists, keyed by their place), notes of
// thousands of keyed stages, and one text of thousands of labelled stages with their tables. Then answers of
// 64 kB that a stuck model can write, which once froze the page (marks of lists one inside another, emphasis
// that closes nothing), a stage of more lines than a call may take as its arguments, which once overflowed the
// stack, and the first reading in a fresh process, where nothing is compiled or kept yet.
// The prompt's labelled form is timed at 16, 64 and 256 kB, plain and under a key, each reading in a process of its
// own: a plan grown to size, a plan of one activity that runs on for lines of working, and a stuck model's label
// followed by one letter or by blanks; its last column is the time for each kB, which stays level where the reading
// grows in step with the answer.
// Run: cd ui && npx vite-node scripts/bench-planner.ts

import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { readAnswer } from '../src/features/lesson-planner/answer';

type Shape = 'records' | 'lists' | 'keyed';

/** A note whose middle stage holds steps nested `depth` deep. */
function nested(depth: number, shape: Shape): unknown {
  let inner: unknown = `Pupils shade part ${depth + 1}. (1 minute)`;
  for (let i = depth; i > 0; i--) {
    if (shape === 'records') inner = { step: `Step ${i}`, activity: `Teacher shows part ${i}.`, time: '1 minute', steps: inner };
    else if (shape === 'lists') inner = [`Step ${i} (1 min): Teacher shows part ${i}.`, inner];
    else inner = { [`step_${i}`]: { description: `Teacher shows part ${i}.`, sub_steps: inner } };
  }
  return { objectives: ['Define a fraction'], introduction: 'Teacher greets. (5 minutes)', presentation: inner, evaluation: 'Pupils answer. (5 minutes)' };
}

/** A note of `count` stages keyed by their place. */
function wide(count: number): unknown {
  const stages: Record<string, string> = {};
  for (let i = 1; i <= count; i++) stages[`step_${i}`] = `Step ${i} (1 min): Teacher does thing ${i}.`;
  return { objectives: ['Define a fraction'], lesson_note: stages };
}

/** A note written as one text: `count` labelled stages, each with a step's line and a table row under it. */
function text(count: number): unknown {
  const lines = ['**Objectives:**', '1. Define a fraction', ''];
  for (let i = 1; i <= count; i++) {
    lines.push(`**Stage ${i} (1 minute):**`, `Step 1 (1 min): Teacher does ${i}.`, '| Step | Activity | Time |', '|---|---|---|', `| Step 2 | Pupils do ${i}. | 1 min |`);
  }
  return { lesson_note: lines.join('\n') };
}

/** A whiteboard lesson whose write step under its first heading holds `content`. */
const board = (content: string) => ({
  title: 'Counting in twos',
  steps: [
    { action: 'heading', content: 'Introduction (5 minutes)' },
    { action: 'write', content },
    { action: 'heading', content: 'Practice (10 minutes)' },
    { action: 'write', content: 'Pupils count in twos to 20.' },
  ],
});

/** `unit` repeated to fill 64 kB, with `tail` at its end. */
const filled = (unit: string, tail = '') => unit.repeat(Math.floor((64 * 1024 - tail.length) / unit.length)) + tail;

// A lesson note of four stages as the teaching assistant's model writes one, read first in a fresh process.
const FOUR_STAGES = {
  objectives: ['Count in twos to 20', 'Say which numbers are even'],
  lesson_note: [
    '**Introduction (5 minutes):** Teacher asks pupils to count the legs of two goats.',
    '**Presentation (15 minutes):** Teacher counts in twos on a number line and pupils repeat.',
    '**Practice (15 minutes):** Pupils count bottle tops in twos in pairs.',
    '**Evaluation (5 minutes):** Pupils count in twos from 2 to 20 on their own.',
  ].join('\n'),
};
const FOUR_STEPS = {
  title: 'Counting in twos',
  steps: ['Introduction (5 minutes)', 'Presentation (15 minutes)', 'Practice (15 minutes)', 'Evaluation (5 minutes)'].flatMap((heading, i) => [
    { action: 'heading', content: heading, narration: 'Look at the board.' },
    { action: 'write', content: `Pupils count ${2 * (i + 1)} bottle tops in twos.`, narration: 'Count with me.' },
  ]),
};
const FIRST = { 'a note of four stages as one text': FOUR_STAGES, 'a whiteboard lesson of four stages': FOUR_STEPS } as const;
type First = keyof typeof FIRST;

// Asked for by the process below: one reading, timed, in a process that has read nothing yet.
const firstOf = process.env.PLANNER_FIRST_READING as First | undefined;
if (firstOf !== undefined) {
  const reply = JSON.stringify(FIRST[firstOf]);
  const start = performance.now();
  readAnswer(reply, 40, 0);
  console.log(performance.now() - start);
  process.exit(0);
}

// The prompt's labelled form, in each form and carrier, at each size.
const LABELLED: [string, (kb: number) => string][] = [
  ['a labelled plan', labelledPlan],
  ['one activity of working', longActivity],
  ['"ACTIVITY: " and one letter', (kb) => `OBJECTIVES: x\nACTIVITY: ${'a'.repeat(kb * 1024)}`],
  ['"ACTIVITY: a", blanks and a letter', (kb) => `OBJECTIVES: x\nACTIVITY: a${' '.repeat(kb * 1024)}b`],
];
const CARRIERS = [['plain', (t: string) => t], ['under "response"', (t: string) => JSON.stringify({ response: t })]] as const;

// Asked for by the process below: one answer in the labelled form, by its form, carrier and size, read once after
// the same form at 4 kB, so that the reading timed finds the reader compiled but nothing of its own answer kept.
const labelledOf = process.env.PLANNER_LABELLED;
if (labelledOf !== undefined) {
  const [form, carrier, kb] = labelledOf.split(',').map(Number);
  const answer = (size: number) => CARRIERS[carrier][1](LABELLED[form][1](size));
  readAnswer(answer(4), 40, 0);
  const reply = answer(kb);
  const start = performance.now();
  try {
    readAnswer(reply, 40, 0);
    console.log(`${(performance.now() - start).toFixed(1)} ms`);
  } catch (error) {
    console.log(error instanceof Error ? error.name : String(error));
  }
  process.exit(0);
}

/** The best of five readings (of one, when it takes more than a second), in milliseconds; the error's name when it fails. */
function best(reply: string): string {
  let fastest = Infinity;
  for (let i = 0; i < 5; i++) {
    const start = performance.now();
    try {
      readAnswer(reply, 40, 0);
    } catch (error) {
      return error instanceof Error ? error.name : String(error);
    }
    const took = performance.now() - start;
    fastest = Math.min(fastest, took);
    if (took > 1000) break;
  }
  return `${fastest.toFixed(1)} ms`;
}

/** The best of five first readings, each in a fresh process, in milliseconds. */
function bestFirst(what: First): string {
  let fastest = Infinity;
  for (let i = 0; i < 5; i++) {
    const run = spawnSync(process.execPath, [process.argv[1], fileURLToPath(import.meta.url)], {
      env: { ...process.env, PLANNER_FIRST_READING: what },
      encoding: 'utf8',
    });
    const ms = Number(run.stdout.trim().split('\n').pop());
    if (run.status !== 0 || !Number.isFinite(ms)) return `failed: ${run.stderr.trim().split('\n')[0]}`;
    fastest = Math.min(fastest, ms);
  }
  return `${fastest.toFixed(1)} ms`;
}

/**
 * One reading of an answer in the labelled form, in a process of its own: one that runs out of memory (as the form
 * under a key once did at 256 kB) leaves the others' figures, and says so.
 */
function readAlone(form: number, carrier: number, kb: number): string {
  const run = spawnSync(process.execPath, [process.argv[1], fileURLToPath(import.meta.url)], {
    env: { ...process.env, PLANNER_LABELLED: `${form},${carrier},${kb}` },
    encoding: 'utf8',
  });
  if (run.status === 0) return run.stdout.trim().split('\n').pop() ?? '';
  return /heap out of memory/.test(run.stderr) ? 'out of memory' : `failed: ${run.stderr.trim().split('\n')[0]}`;
}

const rows: [string, string, string][] = [];
const measure = (what: string, note: unknown) => {
  const reply = JSON.stringify(note);
  rows.push([what, `${(reply.length / 1024).toFixed(1)} KB`, best(reply)]);
};
for (const shape of ['records', 'lists', 'keyed'] as Shape[]) {
  for (const depth of [100, 200, 400, 800, 1600]) measure(`steps nested ${depth} deep, as ${shape}`, nested(depth, shape));
}
for (const count of [1000, 2000, 4000, 8000]) measure(`${count} keyed stages`, wide(count));
for (const count of [500, 1000, 2000, 4000]) measure(`one text of ${count} stages with tables`, text(count));
measure('a write step of "- " (a thematic break)', board(filled('- ')));
measure('a write step of "- " and a sentence', board(filled('- ', 'Pupils count.')));
measure('a write step of "1. " and a sentence', board(filled('1. ', 'Pupils count.')));
measure('a write step of "> " and a sentence', board(filled('> ', 'Pupils count.')));
measure('a write step of "**_* "', board(filled('**_* ')));
measure('a write step of "*a_"', board(filled('*a_')));
measure('a write step of "*a_" lines', board(filled('*a_\n')));
// One line that what a line is must be decided of, read across once: digits before a letter, sums, formula source.
measure('a write step of one line of digits and a letter', board(filled('1', 'a')));
measure('a write step of one line of sums "1 + "', board(filled('1 + ', 'ab')));
measure('a write step of one line of "\\frac " and letters', board(`\\frac ${filled('a')} 1`));
// More lines in one stage than a call may take as its arguments: a megabyte of working and rules under it.
measure('a write step of 160,000 lines of working and rules', board('2x = 4\n-----\n'.repeat(80_000)));

/** `head`, then the lines `more(1)`, `more(2)`, … until the text is about `kb` kB long, as one text. */
function grown(head: string[], more: (i: number) => string[], kb: number): string {
  const lines = [...head];
  let length = lines.join('\n').length;
  for (let i = 1; length < kb * 1024; i++) {
    for (const line of more(i)) {
      lines.push(line);
      length += line.length + 1;
    }
  }
  return lines.join('\n');
}

/** A plan in the prompt's labelled form, its activities repeated until it is about `kb` kB long. */
function labelledPlan(kb: number): string {
  const lines = ['OBJECTIVES:', '1. Greet one another in Yoruba', '2. Count from one to ten', '', 'ACTIVITIES:'];
  const activity = (i: number) => [
    `ACTIVITY: Greetings and counting, part ${i} | 5 minutes`,
    `Pupils greet one another ("E kaaro") and count bottle tops from ookan to eewa in pairs; the teacher writes the numbers ${i} to ${i + 9} on the board.`,
    '',
  ];
  return grown(lines, activity, kb);
}
/** A plan in the prompt's labelled form whose one activity runs on for lines of working until it is about `kb` kB long. */
function longActivity(kb: number): string {
  const lines = ['OBJECTIVES:', '1. Solve simple equations', '', 'ACTIVITIES:', 'ACTIVITY: Solving equations | 40 minutes'];
  return grown(lines, (i) => [`  2x = ${2 * i}`, '-----', `  x = ${i}`], kb);
}
const perKb: [string, string, string, string][] = [];
LABELLED.forEach(([what, make], form) => {
  CARRIERS.forEach(([how, carry], carrier) => {
    for (const kb of [16, 64, 256]) {
      const length = carry(make(kb)).length;
      const took = readAlone(form, carrier, kb);
      const ms = Number.parseFloat(took);
      perKb.push([`${what}, ${how}`, `${(length / 1024).toFixed(1)} KB`, took, Number.isFinite(ms) ? `${(ms / (length / 1024)).toFixed(2)} ms/KB` : '']);
    }
  });
});

for (const what of Object.keys(FIRST) as First[]) {
  rows.push([`first reading in a fresh process: ${what}`, `${(JSON.stringify(FIRST[what]).length / 1024).toFixed(1)} KB`, bestFirst(what)]);
}

const width = (i: number) => Math.max(...rows.map((row) => row[i].length));
for (const row of rows) console.log(`${row[0].padEnd(width(0))}  ${row[1].padStart(width(1))}  ${row[2].padStart(width(2))}`);
console.log('');
const kbWidth = (i: number) => Math.max(...perKb.map((row) => row[i].length));
for (const row of perKb) console.log(row.map((cell, i) => (i === 0 ? cell.padEnd(kbWidth(i)) : cell.padStart(kbWidth(i)))).join('  '));
