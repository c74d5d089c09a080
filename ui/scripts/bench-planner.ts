// Times the lesson planner's reading of a model's answer on notes of growing size and depth, to see that it
// grows in step with the note: steps nested inside steps (as records, as lists, keyed by their place), notes of
// thousands of keyed stages, and one text of thousands of labelled stages with their tables.
// Run: cd ui && npx vite-node scripts/bench-planner.ts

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

/** The best of five readings, in milliseconds. */
function best(reply: string): number {
  let fastest = Infinity;
  for (let i = 0; i < 5; i++) {
    const start = performance.now();
    readAnswer(reply, 40, 0);
    fastest = Math.min(fastest, performance.now() - start);
  }
  return fastest;
}

const rows: [string, string, string][] = [];
const measure = (what: string, note: unknown) => {
  const reply = JSON.stringify(note);
  rows.push([what, `${(reply.length / 1024).toFixed(1)} KB`, `${best(reply).toFixed(1)} ms`]);
};
for (const shape of ['records', 'lists', 'keyed'] as Shape[]) {
  for (const depth of [100, 200, 400, 800, 1600]) measure(`steps nested ${depth} deep, as ${shape}`, nested(depth, shape));
}
for (const count of [1000, 2000, 4000, 8000]) measure(`${count} keyed stages`, wide(count));
for (const count of [500, 1000, 2000, 4000]) measure(`one text of ${count} stages with tables`, text(count));

const width = (i: number) => Math.max(...rows.map((row) => row[i].length));
for (const row of rows) console.log(`${row[0].padEnd(width(0))}  ${row[1].padStart(width(1))}  ${row[2].padStart(width(2))}`);
