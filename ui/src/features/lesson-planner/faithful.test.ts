// The planner shows what the model wrote, as it was written, once. Lessons are built from stages whose lines hold
// the marks of maths and science ("2*3", "m*v", "H_2O", "x^2", "a_n", "~5", "`x + 1`", "CO₂", "x²") and words in
// bold, and written in every carrier: the prompt's labelled lines, a record with a list of activities, a Markdown
// note in a record's text or as a JSON text, the whiteboard's steps, slides and narrated segments, whose steps,
// slides and segments also carry fields that say how they look or move or what they are (a kind, an id, a colour, a
// size, a place, an effect, a picture, a voice, a language, a time stamp). Whatever the reading makes of them:
// - every line of the lesson is shown exactly once, as written, its bold and its code marks aside, and a power or a
//   subscript in its plain form or as written;
// - no value of a field of presentation is shown;
// - every line shown is the answer's (a title, a line, an objective), never one the reading made up.

import fc from 'fast-check';
import { describe, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';

const CHOSEN = 40;
const SEED = 70;
const RUNS = 100;

// ---- Lines of a lesson ----

const WORDS = ['teacher', 'pupils', 'work', 'out', 'write', 'the', 'board', 'find', 'area', 'of', 'a', 'box', 'we', 'breathe', 'water', 'is',
  'term', 'momentum', 'and', 'each', 'group', 'copies', 'solves', 'names', 'force', 'mass', 'then', 'checks', 'answer'];
// What maths and science write inside a word or between numbers: an operator, a subscript, a power, a rough
// number, code, and their plain forms.
const MARKED = ['2*3', '5*4 = 20', 'm*v', 'l*b*h', 'H_2O', 'CO_2', 'a_n', 'a_1', 'x^2', 'y^2 = 16', '~5', '`x + 1`', 'CO₂', 'x²', '3/4', 'N500',
  'F = m*a', 'v_0', '10^3', 'p*q*r'];

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);
const token = fc.oneof(
  { weight: 3, arbitrary: fc.constantFrom(...WORDS) },
  { weight: 2, arbitrary: fc.constantFrom(...MARKED) },
  // A whole word in bold, which is dress.
  { weight: 1, arbitrary: fc.constantFrom(...WORDS).map((word) => `**${word}**`) },
);
/** A line of a stage: words and marked terms, at least one of them marked, and a stop. */
const line = fc
  .tuple(fc.array(token, { minLength: 2, maxLength: 7 }), fc.constantFrom(...MARKED), fc.nat({ max: 7 }), fc.constantFrom('.', '', '?'))
  .map(([tokens, marked, at, stop]) => {
    const all = [...tokens];
    all.splice(at % (all.length + 1), 0, marked);
    // A line that opens with a word in bold reads as a label of what follows it ("**Define** a noun."): that is a
    // reading of labels, not of marks, and is left to the tests of labels.
    if (all[0].startsWith('**')) all[0] = all[0].replace(/\*\*/g, '');
    const text = all.join(' ');
    return `${/^[a-z]/.test(text) ? capitalised(text) : text}${stop}`;
  });

const STAGE_NAMES = ['Introduction', 'Presentation', 'Worked Examples', 'Group Practice', 'Evaluation', 'Conclusion'];

interface Stage {
  name: string;
  minutes: number;
  lines: string[];
  said: string | null;
}

interface Lesson {
  objectives: string[];
  stages: Stage[];
  /** Fields of presentation for each step, slide or segment: key and value. */
  looks: [string, string][][];
  shape: number;
}

// Fields that say how a step, a slide or a segment looks or moves or what it is, never what is taught. Each value
// is given a number of its own, so that it is known wherever it shows.
const LOOKS: [string, string][] = [
  ['type', 'write'], ['kind', 'bullet'], ['id', 'step'], ['color', 'red'], ['colour', 'blue'], ['backgroundColor', 'yellow'], ['size', 'large'],
  ['fontSize', 'px'], ['position', 'left'], ['x', 'centre'], ['animation', 'fade-in'], ['effect', 'zoom'], ['transition', 'slide-left'],
  ['image', 'diagram.png'], ['picture', 'photo.jpg'], ['imageUrl', 'https://example.org/pic.png'], ['voice', 'female'], ['language', 'en-NG'],
  ['timestamp', '00:01:30'], ['startTime', '00:02'],
];
const looks = fc.array(fc.tuple(fc.constantFrom(...LOOKS), fc.integer({ min: 100, max: 999 })), { maxLength: 4 })
  .map((fields) => fields.map(([[key, value], n]): [string, string] => [key, `${value}${n}`]));

const stages = fc
  .uniqueArray(fc.constantFrom(...STAGE_NAMES), { minLength: 2, maxLength: 4 })
  .map((names) => STAGE_NAMES.filter((name) => names.includes(name)))
  .chain((names) =>
    fc.tuple(...names.map((name) =>
      fc.record({ name: fc.constant(name), minutes: fc.integer({ min: 2, max: 15 }), lines: fc.array(line, { minLength: 1, maxLength: 3 }), said: fc.option(line, { nil: null }) }))),
  );

const lesson: fc.Arbitrary<Lesson> = fc
  .record({
    objectives: fc.array(line, { maxLength: 2 }),
    stages,
    looks: fc.array(looks, { minLength: 6, maxLength: 6 }),
    shape: fc.nat({ max: 2 }),
  })
  // Each line once in the lesson, so that "once" means once.
  .filter((l) => {
    const all = [...l.objectives, ...l.stages.flatMap((s) => [...s.lines, ...(s.said === null ? [] : [s.said])])].map(loose);
    return new Set(all).size === all.length;
  });

// ---- Carriers ----

const look = (l: Lesson, i: number) => Object.fromEntries(l.looks[i % l.looks.length]);
const label = (s: Stage) => `${s.name} (${s.minutes} mins)`;

const markdownOf = (l: Lesson, heading: (s: Stage) => string) =>
  [
    ...(l.objectives.length === 0 ? [] : [['**Objectives:**', ...l.objectives.map((o, i) => `${i + 1}. ${o}`)].join('\n')]),
    ...l.stages.map((s) => [heading(s), ...s.lines, ...(s.said === null ? [] : [s.said])].join('\n')),
  ].join('\n\n');
const HEADINGS = [(s: Stage) => `## ${label(s)}`, (s: Stage) => `**${label(s)}**`, (s: Stage) => `${label(s)}:`];

function boardOf(l: Lesson): unknown {
  let n = 0;
  const step = (action: string, content: string, narration: string | null) => ({ action, content, narration: narration ?? '', ...look(l, n++) });
  const steps = l.stages.flatMap((s) =>
    l.shape === 0
      ? [step('heading', label(s), s.said), ...s.lines.map((text) => step('write', text, null))]
      : [step('heading', label(s), null), step('write', s.lines.join('\n'), s.said)],
  );
  return { title: 'Our lesson', mode: 'whiteboard', steps };
}

const slidesOf = (l: Lesson): unknown => ({
  title: 'Our lesson',
  mode: 'slideshow',
  slides: l.stages.map((s, i) => ({
    title: label(s),
    ...(l.shape === 0 ? { body: s.lines.join('\n'), bullets: [] } : { body: s.lines[0], bullets: s.lines.slice(1) }),
    narration: s.said ?? '',
    ...look(l, i),
  })),
});

const segmentsOf = (l: Lesson): unknown => ({
  title: 'Our lesson',
  mode: 'narrated',
  segments: l.stages.map((s, i) => ({ title: label(s), visual: '', keyPoints: s.lines, narration: s.said ?? '', ...look(l, i) })),
});

const recordOf = (l: Lesson): unknown => ({
  ...(l.objectives.length === 0 ? {} : { objectives: l.objectives }),
  activities: l.stages.map((s) => ({ title: s.name, duration: s.minutes, description: [...s.lines, ...(s.said === null ? [] : [s.said])].join('\n') })),
});

const labelledOf = (l: Lesson): string =>
  [
    ...(l.objectives.length === 0 ? [] : ['OBJECTIVES:', ...l.objectives.map((o, i) => `${i + 1}. ${o}`)]),
    'ACTIVITIES:',
    ...l.stages.flatMap((s) => [`ACTIVITY: ${s.name} | ${s.minutes} minutes`, ...s.lines, ...(s.said === null ? [] : [s.said])]),
  ].join('\n');

// Each carrier, and whether it writes the objectives (a lesson of the teaching assistant has none).
const CARRIERS: [string, (l: Lesson) => unknown, boolean][] = [
  ['the labelled lines of the prompt', labelledOf, true],
  ['a record with a list of activities', recordOf, true],
  ['a Markdown note in a record\'s text', (l) => ({ title: 'Our lesson', lesson_note: markdownOf(l, HEADINGS[l.shape]) }), true],
  ['a Markdown note as a JSON text', (l) => JSON.stringify(markdownOf(l, HEADINGS[l.shape])), true],
  ['the whiteboard\'s steps', boardOf, false],
  ['slides', slidesOf, false],
  ['narrated segments', segmentsOf, false],
];

// ---- What is shown ----

/**
 * A line as the planner may show it: its bold marks and code marks off, a power or a subscript as the digit or
 * letter it is, blanks squashed, in lower case; every other mark as written ("2*3", "m*v", "~5").
 */
function shownForm(text: string): string {
  return text
    .normalize('NFKC')
    .replace(/\*\*|`/g, '')
    .replace(/[\^_](?=[\p{L}\p{N}])/gu, '')
    .replace(/\s+/g, ' ')
    .replace(/[.?]$/, '')
    .trim()
    .toLowerCase();
}

/** A text by its words and numbers alone, every mark off: how a line shown twice in two dresses is still found twice. */
function loose(text: string): string {
  return text.normalize('NFKC').toLowerCase().replace(/[*_~`^]/g, '').replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
}

function read(answer: unknown): AnswerPlan | Error {
  try {
    return readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0);
  } catch (error) {
    return error instanceof Error ? error : new Error(String(error));
  }
}

/**
 * The lines shown: each objective without the number the planner gives it, each row's title and lines. A line
 * that reads as the name of a step ("Lbh 23 23") is shown as the label of the line after it ("Lbh 23 23: Teacher
 * writes."), which is the reading's own dress: the lesson's lines have no colon, and the pieces are counted.
 */
const shownLines = (plan: AnswerPlan) =>
  [...(plan.objectives ?? '').split('\n').map((o) => o.replace(/^\d+\.\s+/, '')), ...plan.activities.flatMap((a) => [a.title, ...a.description.split('\n')])]
    .flatMap((t) => t.split(/:\s+/))
    .filter((t) => t.trim() !== '');

/** Every text the answer holds, in JSON or as lines of text. */
function answerStrings(answer: unknown): string[] {
  if (typeof answer === 'string') {
    try {
      const value: unknown = JSON.parse(answer);
      if (typeof value !== 'string') return answerStrings(value);
      return [value];
    } catch {
      return [answer];
    }
  }
  if (Array.isArray(answer)) return answer.flatMap(answerStrings);
  if (answer !== null && typeof answer === 'object') return Object.values(answer).flatMap(answerStrings);
  return [];
}

/** What is wrong with a reading: lines not shown once as written, values of presentation shown, lines made up. */
function faults(l: Lesson, answer: unknown, reading: AnswerPlan | Error): string[] {
  if (reading instanceof Error) return [`the reader threw: ${reading.message}`];
  const shown = shownLines(reading);
  const problems: string[] = [];
  const lines = [...l.objectives, ...l.stages.flatMap((s) => [...s.lines, ...(s.said === null ? [] : [s.said])])];
  for (const text of lines) {
    const exact = shown.filter((s) => shownForm(s) === shownForm(text)).length;
    const anyDress = shown.filter((s) => loose(s) === loose(text)).length;
    if (exact !== 1 || anyDress !== 1) problems.push(`${JSON.stringify(text)} is shown ${exact} times as written, ${anyDress} times in any dress`);
  }
  const everything = ` ${loose(shown.join('\n'))} `;
  for (const value of l.looks.flat().map(([, v]) => v)) {
    if (everything.includes(` ${loose(value)} `) && JSON.stringify(answer).includes(value)) problems.push(`the value of presentation ${JSON.stringify(value)} is shown`);
  }
  const written = answerStrings(answer).map((t) => ` ${loose(t)} `).join('\n');
  for (const s of shown) if (loose(s) !== '' && !written.includes(` ${loose(s)} `)) problems.push(`${JSON.stringify(s)} is shown but not in the answer`);
  return problems;
}

describe.each(CARRIERS)('a lesson of maths and science lines written as %s', (carrier, writeAll, objectives) => {
  const write = (l: Lesson) => writeAll(objectives ? l : { ...l, objectives: [] });
  it('shows every line of it once, as written, and nothing else', () => {
    fc.assert(
      fc.property(lesson.map((l) => (objectives ? l : { ...l, objectives: [] })), (l) => faults(l, write(l), read(write(l))).length === 0),
      {
        seed: SEED,
        numRuns: RUNS,
        reporter: (details) => {
          if (!details.failed || details.counterexample === null) return;
          const [l] = details.counterexample;
          const answer = write(l);
          const reading = read(answer);
          throw new Error([
            `${carrier}: shrunk ${details.numShrinks} times (seed ${SEED}, path "${details.counterexamplePath}").`,
            ...faults(l, answer, reading).map((p) => `  - ${p}`),
            'The answer:',
            typeof answer === 'string' ? answer : JSON.stringify(answer, null, 2),
            'What was read:',
            ...(reading instanceof Error ? [reading.message] : [
              `  objectives: ${JSON.stringify(reading.objectives)}`,
              ...reading.activities.map((a, i) => `  ${i + 1}. ${JSON.stringify(a.title)} | ${a.duration} | ${JSON.stringify(a.description)}`),
            ]),
          ].join('\n'));
        },
      },
    );
  });
});
