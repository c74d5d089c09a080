// Signs that look like a note's marks, checked on lessons built from a truth: working that opens with a sign before a
// letter, an amount or a number ("+ x - 5y", "+ N125.50", "- 267", "× 3"), under a rule and perhaps a double rule
// ("=====") as a sum is set out on the board, and objectives that hold squares, powers and signs or end with a colon
// ("Factorise a² - 4b²", "state the laws of indices:", "a^m × a^n = a^{m+n}"), perhaps after a lead-in ("Pupils should be
// able to:"). Each lesson is written in several carriers, a stage's lines as one text or as a list of them; whatever
// carries it, every line of working is shown once, as written, in its stage, and every objective whole. A failure shows
// the lesson fast-check shrank to, as the answer read.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const CHOSEN = 40;
const SEED = 82;
const RUNS = 120;

// ---- The truth ----

interface Stage {
  name: string;
  minutes: number;
  /** Its lines as written, working indented as it stands on the board. */
  lines: string[];
}

interface Lesson {
  /** The line that leads into the objectives, or null. */
  leadIn: string | null;
  objectives: string[];
  /** How the objectives are marked where a carrier writes them as lines. */
  mark: 'bullet' | 'number';
  stages: Stage[];
}

type Row = [title: string, minutes: string, text: string];

/** What a teacher reads: the objectives numbered, and each stage a row with its lines as written, trimmed. */
const truthOf = (lesson: Lesson) => ({
  objectives: lesson.objectives.length === 0 ? null : lesson.objectives.map((item, i) => `${i + 1}. ${item}`).join('\n'),
  rows: lesson.stages.map((s): Row => [s.name, String(s.minutes), s.lines.map((line) => line.trim()).join('\n')]),
});

// ---- Working as it is set out on the board ----

/** A sum of two terms in x and y (or their squares), written as the model writes it: "3x + 2y", "x - 5y", "-y". */
function terms(x: number, y: number, [a, b]: readonly [string, string]): string {
  const term = (n: number, v: string) => (n === 1 ? v : n === -1 ? `-${v}` : `${n}${v}`);
  if (x === 0) return term(y, b);
  if (y === 0) return term(x, a);
  return `${term(x, a)} ${y < 0 ? '-' : '+'} ${term(Math.abs(y), b)}`;
}

const naira = (kobo: number, sign: string) => `${sign}${(kobo / 100).toFixed(2)}`;

/** A column of working: the first line, a line that opens with a sign, a rule, the answer, and perhaps a double rule. */
const working = fc.record({
  kind: fc.constantFrom('algebra', 'money', 'numbers', 'times', 'share'),
  letters: fc.constantFrom(['x', 'y'] as const, ['a²', 'b²'] as const, ['x^2', 'y^2'] as const),
  a: fc.integer({ min: 1, max: 9 }),
  b: fc.integer({ min: 1, max: 9 }),
  c: fc.integer({ min: 1, max: 9 }),
  d: fc.integer({ min: 1, max: 9 }),
  big: fc.integer({ min: 30_000, max: 99_999 }),
  small: fc.integer({ min: 1_000, max: 29_999 }),
  plus: fc.boolean(),
  currency: fc.constantFrom('N', '₦'),
  indent: fc.constantFrom('', '  '),
  rule: fc.constantFrom('-', '_'),
  doubleRule: fc.boolean(),
}).map((w): string[] => {
  const { a, b, c, d, big, small, plus, indent } = w;
  const [top, signed, answer] = ((): [string, string, string] => {
    switch (w.kind) {
      case 'algebra':
        // "+ x - 5y": the sign opens the line before a letter when the term has no number of its own.
        return plus
          ? [terms(a, b, w.letters), `+ ${terms(c, -d, w.letters)}`, terms(a + c, b - d, w.letters)]
          : [terms(a + c, b, w.letters), `- ${terms(c, -d, w.letters)}`, terms(a, b + d, w.letters)];
      case 'money':
        return plus
          ? [naira(big, w.currency), `+ ${naira(small, w.currency)}`, naira(big + small, w.currency)]
          : [naira(big, w.currency), `- ${naira(small, w.currency)}`, naira(big - small, w.currency)];
      case 'numbers':
        return [String(big % 1000), `${plus ? '+' : '-'} ${small % 100}`, String(plus ? (big % 1000) + (small % 100) : (big % 1000) - (small % 100))];
      case 'times':
        return [`${a}${w.letters[0]}`, `× ${b}`, `${a * b}${w.letters[0]}`];
      case 'share':
        return [`${a * b}${w.letters[0]}`, `÷ ${b}`, `${a}${w.letters[0]}`];
    }
  })();
  const width = Math.max(top.length, signed.length, answer.length) + 2;
  return [`${indent}${top}`, signed, w.rule.repeat(width), `${indent}${answer}`, ...(w.doubleRule ? ['='.repeat(width)] : [])];
});

// ---- Lessons ----

const STAGE_NAMES = ['Introduction', 'Presentation', 'Worked Examples', 'Practice', 'Class Activity', 'Evaluation', 'Conclusion'];
const SENTENCES = ['Teacher works the sum on the board.', 'Pupils copy the working into their notebooks.', 'Pupils solve three more in pairs.'];
// Minutes that add up to the lesson, for two to four stages.
const SPLITS = [[10, 30], [15, 25], [5, 15, 20], [10, 10, 20], [5, 10, 10, 15]];
const OBJECTIVES = [
  'Solve x + 3 = 8', 'Factorise a² - 4b²', 'Expand (a + b)² - 2ab', 'state the laws of indices:', 'a^m × a^n = a^{m+n}', 'apply them',
  'Simplify x^2 - 5x + 6', 'Define the following terms:', 'find a² - b² when a = 5 and b = 3', 'Subtract ₦125.50 from ₦500',
];
const LEAD_INS = ['Pupils should be able to:', 'By the end of the lesson, pupils should be able to:'];

const stageLines = fc.record({
  before: fc.option(fc.constantFrom(...SENTENCES), { nil: null }),
  working: fc.option(working, { nil: null }),
  after: fc.option(fc.constantFrom(...SENTENCES), { nil: null }),
}).map(({ before, working: lines, after }) => [...(before === null ? [] : [before]), ...(lines ?? []), ...(after === null ? [] : [after])])
  .filter((lines) => lines.length > 0);

const lesson: fc.Arbitrary<Lesson> = fc.constantFrom(...SPLITS).chain((split) => fc.record({
  leadIn: fc.option(fc.constantFrom(...LEAD_INS), { nil: null }),
  objectives: fc.shuffledSubarray(OBJECTIVES, { minLength: 1, maxLength: 4 }),
  mark: fc.constantFrom('bullet' as const, 'number' as const),
  names: fc.shuffledSubarray(STAGE_NAMES, { minLength: split.length, maxLength: split.length }),
  lines: fc.tuple(...split.map(() => stageLines)),
}).map(({ names, lines, ...rest }) => ({ ...rest, stages: split.map((minutes, i) => ({ name: names[i], minutes, lines: lines[i] })) })));

// ---- Carriers ----

const label = (s: Stage) => `${s.name} (${s.minutes} minutes)`;
/** The objectives as lines under their label: the lead-in, then each item with its mark. */
const objectiveLines = (l: Lesson) =>
  [...(l.leadIn === null ? [] : [l.leadIn]), ...l.objectives.map((item, i) => (l.mark === 'number' ? `${i + 1}. ${item}` : `- ${item}`))];
const markdown = (l: Lesson) =>
  [`**Objectives**\n${objectiveLines(l).join('\n')}`, ...l.stages.map((s) => `## ${label(s)}\n\n${s.lines.join('\n')}`)].join('\n\n');

const CARRIERS: Record<string, (l: Lesson) => unknown> = {
  'a Markdown note under "lesson_note"': (l) => ({ lesson_note: markdown(l) }),
  'a JSON text': (l) => JSON.stringify(markdown(l)),
  'the whiteboard\'s steps': (l) => ({
    mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'Objectives', narration: '' }, { action: 'write', content: objectiveLines(l).join('\n'), narration: '' },
      ...l.stages.flatMap((s) => [{ action: 'heading', content: label(s), narration: '' }, { action: 'write', content: s.lines.join('\n'), narration: '' }]),
    ],
  }),
  'slides': (l) => ({
    mode: 'slideshow',
    slides: [{ title: 'Objectives', content: objectiveLines(l).join('\n') }, ...l.stages.map((s) => ({ title: label(s), content: s.lines.join('\n') }))],
  }),
  'narrated segments': (l) => ({
    segments: [
      { title: 'Objectives', keyPoints: [...(l.leadIn === null ? [] : [l.leadIn]), ...l.objectives], narration: '' },
      ...l.stages.map((s) => ({ title: label(s), keyPoints: [s.lines.join('\n')], narration: '' })),
    ],
  }),
  'a record of stages': (l) => ({
    topic: 'Our lesson',
    objectives: [...(l.leadIn === null ? [] : [l.leadIn]), ...l.objectives],
    stages: l.stages.map((s) => ({ stage: s.name, duration: `${s.minutes} minutes`, description: s.lines.join('\n') })),
  }),
  // Each line of a stage an item of a list: a rule is read among the working around it, as in one text.
  'a record keyed by stage names, each a list of its lines': (l) => ({
    objectives: [...(l.leadIn === null ? [] : [l.leadIn]), ...l.objectives],
    lesson_plan: Object.fromEntries(l.stages.map((s) => [label(s), s.lines])),
  }),
  'stage records whose steps are a list of their lines': (l) => ({
    objectives: [...(l.leadIn === null ? [] : [l.leadIn]), ...l.objectives],
    stages: l.stages.map((s) => ({ stage: s.name, duration: `${s.minutes} minutes`, steps: s.lines })),
  }),
  'slides whose bullets are the lines': (l) => ({
    mode: 'slideshow',
    slides: [{ title: 'Objectives', bullets: objectiveLines(l) }, ...l.stages.map((s) => ({ title: label(s), bullets: s.lines }))],
  }),
};

function read(answer: unknown) {
  const plan = readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0);
  return { objectives: plan.objectives, rows: plan.activities.map((a): Row => [a.title, a.duration, a.description]) };
}

describe('working with signs and rules, and objectives with signs and colons', () => {
  it.each(Object.entries(CARRIERS))('read back to their truth in %s', (_, carry) => {
    fc.assert(
      fc.property(lesson, (l) => {
        expect(read(carry(l))).toEqual(truthOf(l));
      }),
      {
        seed: SEED,
        numRuns: RUNS,
        reporter: (details) => {
          if (!details.failed || details.counterexample === null) return;
          const [l] = details.counterexample;
          throw new Error([
            `failed after ${details.numRuns} lessons, shrunk ${details.numShrinks} times (seed ${SEED}, path "${details.counterexamplePath}").`,
            'The answer:', JSON.stringify(carry(l), null, 2),
            'The truth:', JSON.stringify(truthOf(l), null, 2),
            'What was read:', JSON.stringify(read(carry(l)), null, 2),
          ].join('\n'));
        },
      },
    );
  });

  const WORKING = ['2x = 4', '-----', 'x = 2', '-----'];
  it.each([
    ['a record keyed by stage names', { lesson_plan: { solving: WORKING } }],
    ['stage records', { stages: [{ stage: 'Solving', steps: WORKING }] }],
    ['slides', { slides: [{ title: 'Solving', bullets: WORKING }] }],
  ])('shows a list of working with the rules under it, each where it stands, in %s', (_, answer) => {
    expect(read(answer).rows).toEqual([['Solving', '40', '2x = 4\n-----\nx = 2\n-----']]);
  });
});
