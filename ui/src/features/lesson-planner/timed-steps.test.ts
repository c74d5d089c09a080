// Steps under a part of a lesson that each give their own minutes are the lesson's timed activities, as a teacher
// plans them: each is a row with its own name (its title, else its label of place, "Step II"), its minutes and its
// text, under the part's name ("Presentation: Step I", "Presentation: Meaning of a noun"). Lessons are built from a truth (a
// timed stage before and after a part, the part's steps, their titles or none, the part's own sentence and minutes
// or none) and written in every carrier a model or a teacher's template uses: keys nested under the part's key, snake
// keys, a list under the part's key, a Markdown note with bold labels or headings, and the template of bold steps
// with "**Time:**" and each side's activity. Whatever carries it, the lesson reads back to its truth: its rows, their
// names, their minutes, and each step's texts in its own row, shown once.
// Then the issue's lesson in the template's nested keys, in three other carriers, row by row; and an evaluation's
// questions, each timed, which are no steps of it.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';

const CHOSEN = 40;
const SEED = 82;
const RUNS = 60;

// ---- The truth ----

interface Step {
  title: string | null;
  minutes: number;
  teacher: string;
  pupils: string;
}

interface Part {
  name: string;
  /** What the part says before its steps, or nothing. */
  text: string | null;
  /** Whether the part gives its own minutes, the sum of its steps'. */
  timed: boolean;
  steps: Step[];
}

interface Stage {
  name: string;
  minutes: number;
  text: string;
}

interface Lesson {
  before: Stage;
  part: Part;
  after: Stage;
  /** Whether places are counted in Roman numerals ("Step II") or in figures ("Step 2"). */
  roman: boolean;
  /** Whether a Markdown note writes the stages' names in capitals. */
  capitals: boolean;
}

interface Row {
  title: string;
  minutes: number;
  texts: string[];
}

const ROMAN = ['I', 'II', 'III', 'IV'];
const OBJECTIVES = ['define a noun', 'identify nouns in sentences'];
const PART_NAMES = ['Presentation', 'Lesson Development', 'Development', 'Main Activity'];
// One of them a stage's name: a step may be titled so ("step_i": {"title": "Introduction"}).
const STEP_TITLES = ['Introduction', 'Meaning of a noun', 'Nouns in sentences', 'Kinds of nouns', 'Proper nouns', 'Nouns around us'];
const TEACHER = [
  'Teacher defines a noun as the name of a person, place, animal or thing.',
  'Teacher writes sentences on the board and underlines the nouns.',
  'Teacher groups the nouns as people, places, animals and things.',
  'Teacher names the pupils, the school and Lagos as proper nouns.',
];
const PUPILS = [
  'Pupils repeat the definition.',
  'Pupils underline the nouns in three more sentences.',
  'Pupils add two nouns to each group.',
  'Pupils write their own names with a capital letter.',
];

const place = (lesson: Lesson, j: number) => `Step ${lesson.roman ? ROMAN[j] : j + 1}`;
const stepName = (lesson: Lesson, step: Step, j: number) => step.title ?? place(lesson, j);
const sum = (steps: Step[]) => steps.reduce((total, step) => total + step.minutes, 0);

function truthOf(lesson: Lesson): Row[] {
  const { before, part, after } = lesson;
  return [
    { title: before.name, minutes: before.minutes, texts: [before.text] },
    ...part.steps.map((step, j) => ({
      title: `${part.name}: ${stepName(lesson, step, j)}`,
      minutes: step.minutes,
      texts: [...(j === 0 && part.text !== null ? [part.text] : []), step.teacher, step.pupils],
    })),
    { title: after.name, minutes: after.minutes, texts: [after.text] },
  ];
}

const lessonArbitrary: fc.Arbitrary<Lesson> = fc
  .record({
    partName: fc.constantFrom(...PART_NAMES),
    steps: fc.array(fc.record({ titled: fc.boolean(), minutes: fc.integer({ min: 2, max: 15 }) }), { minLength: 2, maxLength: 4 }),
    titleAt: fc.nat({ max: STEP_TITLES.length - 1 }),
    text: fc.boolean(),
    timed: fc.boolean(),
    roman: fc.boolean(),
    capitals: fc.boolean(),
  })
  .map(({ partName, steps, titleAt, text, timed, roman, capitals }) => ({
    before: { name: 'Introduction', minutes: 5, text: 'Teacher points at objects in the class and asks for their names.' },
    part: {
      name: partName,
      text: text ? 'The teacher presents the lesson in steps.' : null,
      timed,
      steps: steps.map(({ titled, minutes }, j) => ({
        title: titled ? STEP_TITLES[(titleAt + j) % STEP_TITLES.length] : null,
        minutes,
        teacher: TEACHER[j],
        pupils: PUPILS[j],
      })),
    },
    after: { name: 'Evaluation', minutes: 5, text: 'Pupils name five nouns in the classroom.' },
    roman,
    capitals,
  }));

// ---- The carriers ----

const snake = (name: string) => name.toLowerCase().replace(/ /g, '_');
const minutes = (n: number) => `${n} minutes`;

/** The template's keys nested under the part's: "Presentation": {"Step I": {"Time": "5 minutes", "Teacher's Activity": …}}. */
function nestedKeys(lesson: Lesson): unknown {
  const { before, part, after } = lesson;
  const sides = (teacher: string, pupils?: string) => ({ "Teacher's Activity": teacher, ...(pupils === undefined ? {} : { "Pupils' Activity": pupils }) });
  return {
    Topic: 'Nouns',
    'Behavioural Objectives': OBJECTIVES,
    [before.name]: { Time: minutes(before.minutes), ...sides(before.text) },
    [part.name]: {
      ...(part.timed ? { Time: minutes(sum(part.steps)) } : {}),
      ...(part.text === null ? {} : { Description: part.text }),
      ...Object.fromEntries(part.steps.map((step, j) => [
        step.title === null ? place(lesson, j) : `${place(lesson, j)}: ${step.title}`,
        { Time: minutes(step.minutes), ...sides(step.teacher, step.pupils) },
      ])),
    },
    [after.name]: { Time: minutes(after.minutes), ...sides(after.text) },
  };
}

/** Snake keys: "presentation": {"step_i": {"title": "Introduction", "duration": "5 mins", "activity": …}}. */
function snakeKeys(lesson: Lesson): unknown {
  const { before, part, after } = lesson;
  const key = (j: number) => `step_${lesson.roman ? ROMAN[j].toLowerCase() : j + 1}`;
  return {
    objectives: OBJECTIVES,
    [snake(before.name)]: { duration: `${before.minutes} mins`, activity: before.text },
    [snake(part.name)]: {
      ...(part.text === null ? {} : { description: part.text }),
      ...(part.timed ? { duration: `${sum(part.steps)} mins` } : {}),
      ...Object.fromEntries(part.steps.map((step, j) => [key(j), {
        ...(step.title === null ? {} : { title: step.title }),
        duration: `${step.minutes} mins`,
        activity: step.teacher,
        pupils_activity: step.pupils,
      }])),
    },
    [snake(after.name)]: { duration: `${after.minutes} mins`, activity: after.text },
  };
}

/** A list of steps under the part's key, each with its own "time": {"lesson_development": [{"step": …, "time": …}]}. */
function listUnderKey(lesson: Lesson): unknown {
  const { before, part, after } = lesson;
  return {
    topic: 'Nouns',
    objectives: OBJECTIVES,
    [snake(before.name)]: { time: minutes(before.minutes), activity: before.text },
    [snake(part.name)]: [
      ...(part.text === null ? [] : [part.text]),
      // A step without a title of its own gives its place, or its number ("step": 2).
      ...part.steps.map((step, j) => ({ step: step.title ?? (lesson.roman ? place(lesson, j) : j + 1), time: minutes(step.minutes), activity: step.teacher,
        pupils_activity: step.pupils })),
    ],
    [snake(after.name)]: { time: minutes(after.minutes), activity: after.text },
  };
}

/** A stage's name as a Markdown note writes it, in capitals or not, with its minutes or none. */
const named = (lesson: Lesson, name: string, n: number | null) => `${lesson.capitals ? name.toUpperCase() : name}${n === null ? '' : ` (${minutes(n)})`}`;
const stepLabel = (lesson: Lesson, step: Step, j: number) => `${place(lesson, j)}${step.title === null ? '' : `: ${step.title}`} (${minutes(step.minutes)})`;

/** A Markdown note with bold labels: "**PRESENTATION:**" over "**Step I (5 minutes)**" and what each step does. */
function boldLabels(lesson: Lesson): unknown {
  const { before, part, after } = lesson;
  return { lesson_note: [
    '**Objectives:**', ...OBJECTIVES.map((o, i) => `${i + 1}. ${o}`), '',
    `**${named(lesson, before.name, before.minutes)}:** ${before.text}`, '',
    `**${named(lesson, part.name, part.timed ? sum(part.steps) : null)}:**`, ...(part.text === null ? [] : [part.text]), '',
    ...part.steps.flatMap((step, j) => [`**${stepLabel(lesson, step, j)}**`, step.teacher, step.pupils, '']),
    `**${named(lesson, after.name, after.minutes)}:** ${after.text}`,
  ].join('\n') };
}

/** A Markdown note with headings: "## Presentation" over "### Step I (5 minutes)". */
function headings(lesson: Lesson): unknown {
  const { before, part, after } = lesson;
  return { lesson_note: [
    '## Objectives', ...OBJECTIVES.map((o) => `- ${o}`), '',
    `## ${named(lesson, before.name, before.minutes)}`, before.text, '',
    `## ${named(lesson, part.name, part.timed ? sum(part.steps) : null)}`, ...(part.text === null ? [] : [part.text, '']),
    ...part.steps.flatMap((step, j) => [`### ${stepLabel(lesson, step, j)}`, step.teacher, step.pupils, '']),
    `## ${named(lesson, after.name, after.minutes)}`, after.text,
  ].join('\n') };
}

/**
 * The teachers' template: each part a bold label, each step "**Step I: Meaning of a noun**" over "**Time:** 5 minutes"
 * and each side's activity. Its part's label stands alone over its steps, as the template writes it.
 */
function template(lesson: Lesson): unknown {
  const { before, part, after } = lesson;
  const block = (label: string, n: number, teacher: string, pupils?: string) =>
    [`**${label}**`, `**Time:** ${minutes(n)}`, `**Teacher's Activity:** ${teacher}`, ...(pupils === undefined ? [] : [`**Pupils' Activity:** ${pupils}`]), ''];
  return { lesson_note: [
    '**Behavioural Objectives:**', ...OBJECTIVES.map((o, i) => `${i + 1}. ${o}`), '',
    ...block(before.name, before.minutes, before.text),
    `**${part.name}**`, '',
    ...part.steps.flatMap((step, j) => block(step.title === null ? place(lesson, j) : `${place(lesson, j)}: ${step.title}`, step.minutes, step.teacher, step.pupils)),
    ...block(after.name, after.minutes, after.text),
  ].join('\n') };
}

/** A lesson whose part writes nothing of its own. */
const withoutText = (lesson: Lesson): Lesson => ({ ...lesson, part: { ...lesson.part, text: null } });

/**
 * The carriers, each with what it carries of a lesson. A sentence of the part's own under a label set as strongly as its
 * steps' is read with the steps only where the part gives no minutes of its own (else the part reads as a stage of its
 * own before them); the template sets none under the part's label.
 */
const CARRIERS: [string, (lesson: Lesson) => unknown, (lesson: Lesson) => Lesson][] = [
  ['keys nested under the part\'s key', nestedKeys, (lesson) => lesson],
  ['snake keys under the part\'s key', snakeKeys, (lesson) => lesson],
  ['a list of steps under the part\'s key', listUnderKey, (lesson) => lesson],
  ['a Markdown note with bold labels', boldLabels, (lesson) => (lesson.part.timed ? withoutText(lesson) : lesson)],
  ['a Markdown note with headings', headings, (lesson) => lesson],
  ['the template of bold steps with their time and each side\'s activity', template, withoutText],
];

// ---- The judge ----

/**
 * How the reading breaks the truth, one sentence each: the rows, their names and minutes, each text in its row, once.
 * Names are compared without their letter case, which capitals and snake keys ("main_activity") do not keep.
 */
function problemsOf(truth: Row[], read: AnswerPlan): string[] {
  const same = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();
  const rows = read.activities;
  const problems = rows.length === truth.length ? [] : [`${rows.length} rows, not ${truth.length}`];
  truth.forEach((want, n) => {
    const row = rows[n];
    if (row === undefined) return;
    if (!same(row.title, want.title)) problems.push(`row ${n + 1} is titled ${JSON.stringify(row.title)}, not ${JSON.stringify(want.title)}`);
    if (row.duration !== String(want.minutes)) problems.push(`row ${n + 1} has ${row.duration} minutes, not ${want.minutes}`);
    for (const text of want.texts) {
      const shown = rows.map((r) => r.description.split('\n').filter((line) => line.endsWith(text)).length);
      if (shown[n] === 0) problems.push(`row ${n + 1} lacks ${JSON.stringify(text)}`);
      if (shown.reduce((a, b) => a + b, 0) > 1) problems.push(`${JSON.stringify(text)} is shown ${shown.reduce((a, b) => a + b, 0)} times`);
    }
  });
  return problems;
}

const read = (answer: unknown) => readAnswer(JSON.stringify(answer), CHOSEN, 0);
const rowLines = (rows: { title: string; minutes: number | string; text: string }[]) =>
  rows.map((r, n) => `  ${n + 1}. ${JSON.stringify(r.title)} | ${r.minutes} min | ${JSON.stringify(r.text)}`);

describe.each(CARRIERS)('timed steps under a part, written as %s', (carrier, write, carries) => {
  it('read back as a row each, with their names and minutes, each under the part\'s name', () => {
    fc.assert(
      fc.property(lessonArbitrary.map(carries), (lesson) => problemsOf(truthOf(lesson), read(write(lesson))).length === 0),
      {
        seed: SEED,
        numRuns: RUNS,
        reporter: (details) => {
          if (!details.failed || details.counterexample === null) return;
          const [lesson] = details.counterexample;
          const answer = write(lesson);
          const reading = read(answer);
          throw new Error([
            `${carrier}: shrunk ${details.numShrinks} times (seed ${SEED}, path "${details.counterexamplePath}").`,
            'Broken:', ...problemsOf(truthOf(lesson), reading).map((p) => `  - ${p}`),
            `The answer, read as readAnswer(JSON.stringify(answer), ${CHOSEN}):`, JSON.stringify(answer, null, 2),
            'The truth:', ...rowLines(truthOf(lesson).map((r) => ({ title: r.title, minutes: r.minutes, text: r.texts.join(' / ') }))),
            'What was read:', ...rowLines(reading.activities.map((a) => ({ title: a.title, minutes: a.duration, text: a.description }))),
          ].join('\n'));
        },
      },
    );
  });
});

// ---- The issue's lesson, row by row ----

const rows = (answer: unknown) => read(answer).activities.map((a) => [a.title, a.duration, a.description]);

describe('the template\'s "Step I/II/III" under "Presentation", in other carriers', () => {
  const STEPS = [
    ['Step I', 5, 'Teacher defines a noun.'],
    ['Step II', 15, 'Teacher gives examples of nouns.'],
    ['Step III', 10, 'Pupils underline the nouns in sentences.'],
  ] as const;
  const expected = [
    ['Introduction', '5', 'Teacher greets the class.'],
    ['Presentation: Step I', '5', 'Teacher defines a noun.'],
    ['Presentation: Step II', '15', 'Teacher gives examples of nouns.'],
    ['Presentation: Step III', '10', 'Pupils underline the nouns in sentences.'],
    ['Evaluation', '5', 'Pupils name five nouns.'],
  ];
  it.each([
    ['a Markdown note whose steps are bold labels with their minutes', { lesson_note: [
      '**Introduction (5 minutes):** Teacher greets the class.', '', '**Presentation:**', '',
      ...STEPS.flatMap(([name, n, text]) => [`**${name} (${n} minutes)**`, text, '']),
      '**Evaluation (5 minutes):** Pupils name five nouns.',
    ].join('\n') }],
    ['snake keys, each step with its duration', {
      introduction: { duration: '5 mins', activity: 'Teacher greets the class.' },
      presentation: Object.fromEntries(STEPS.map(([name, n, text]) => [snake(name), { duration: `${n} mins`, activity: text }])),
      evaluation: { duration: '5 mins', activity: 'Pupils name five nouns.' },
    }],
    ['a list under the part\'s key, each step with its time', {
      introduction: { time: '5 minutes', activity: 'Teacher greets the class.' },
      presentation: STEPS.map(([name, n, text]) => ({ step: name, time: `${n} minutes`, activity: text })),
      evaluation: { time: '5 minutes', activity: 'Pupils name five nouns.' },
    }],
  ])('reads %s', (_, answer) => {
    expect(rows(answer)).toEqual(expected);
  });

  it('shows what the part writes beside its steps with the step it is written by', () => {
    const answer = {
      Introduction: { Time: '5 minutes', Activity: 'Teacher greets the class.' },
      Presentation: {
        Description: 'Teacher presents nouns in two steps.',
        ...Object.fromEntries(STEPS.slice(0, 2).map(([name, n, text]) => [name, { Time: `${n} minutes`, Activity: text }])),
        Remarks: 'Pupils who finish early help a partner.',
      },
    };
    expect(rows(answer)).toEqual([
      ['Introduction', '5', 'Teacher greets the class.'],
      ['Presentation: Step I', '5', 'Teacher presents nouns in two steps.\nTeacher defines a noun.'],
      ['Presentation: Step II', '15', 'Teacher gives examples of nouns.\nRemarks: Pupils who finish early help a partner.'],
    ]);
  });

  it('keeps untimed steps, and steps whose minutes are not the part\'s, in the part\'s row', () => {
    const steps = (timed: boolean) => Object.fromEntries(STEPS.map(([name, n, text]) => [name, { ...(timed ? { Time: `${n} minutes` } : {}), Activity: text }]));
    const untimed = { Introduction: { Time: '5 minutes', Activity: 'Teacher greets the class.' }, Presentation: steps(false) };
    expect(rows(untimed).map(([title]) => title)).toEqual(['Introduction', 'Presentation']);
    // The part's own 20 minutes are not its steps' 30.
    const apart = { Introduction: { Time: '5 minutes', Activity: 'Teacher greets the class.' }, 'Presentation (20 minutes)': steps(true) };
    expect(rows(apart).map(([title, n]) => [title, n])).toEqual([['Introduction', '5'], ['Presentation', '20']]);
  });
});

describe('an evaluation\'s questions, each with its own minutes', () => {
  // A question, or a sentence of what happens, names no step: the stage's questions stay its text.
  const QUESTIONS = ['What is a noun? (5 minutes)', 'Name three nouns in the classroom. (5 minutes)'];
  it.each([
    ['a Markdown note, numbered', { lesson_note: ['## Presentation (30 minutes)', 'Teacher explains nouns.', '## Evaluation (10 minutes)',
      ...QUESTIONS.map((q, i) => `${i + 1}. ${q}`)].join('\n') }, QUESTIONS.map((q, i) => `${i + 1}. ${q}`)],
    ['a list under the stage\'s key', { presentation: 'Teacher explains nouns. (30 minutes)', evaluation: QUESTIONS }, QUESTIONS],
    ['stage records, the questions a list of steps', { stages: [
      { stage: 'Presentation', duration: '30 minutes', description: 'Teacher explains nouns.' },
      { stage: 'Evaluation', duration: '10 minutes', steps: QUESTIONS },
    ] }, QUESTIONS],
    ['pairs of a name and its text', { lesson_plan: [['Presentation (30 minutes)', 'Teacher explains nouns.'], ['Evaluation (10 minutes)', QUESTIONS]] }, QUESTIONS],
  ])('stay the stage\'s text, in %s', (_, answer, text) => {
    expect(rows(answer).slice(1)).toEqual([['Evaluation', '10', text.join('\n')]]);
  });
});

describe('a part whose timed steps are all the lesson\'s stages', () => {
  // With no stage beside it, the part only heads its steps, as "Activities" does: no step takes its name, and its name
  // is no row's text.
  const STEPS = [
    ['Step I', 10, 'Teacher arranges the letters A, B, C in a row.'],
    ['Step II', 15, 'Teacher works out 5! = 120 on the board.'],
    ['Step III', 15, 'Pupils find the number of ways to choose 2 of 8.'],
  ] as const;
  const expected = STEPS.map(([name, n, text]) => [name, String(n), text]);
  it.each([
    ['a record of title-case keys, the steps a list of records', {
      'Lesson Title': 'Permutations',
      'Previous Knowledge': 'Pupils can multiply whole numbers.',
      'Lesson Development': STEPS.map(([name, n, text]) => ({ Step: name, Content: text, Time: `${n} mins` })),
    }],
    ['snake keys, each step with its duration', {
      lesson_development: Object.fromEntries(STEPS.map(([name, n, text]) => [snake(name), { duration: `${n} mins`, activity: text }])),
    }],
    ['a Markdown note, the part a heading over bold steps', { lesson_note: [
      '## Lesson Development', '', ...STEPS.flatMap(([name, n, text]) => [`**${name} (${n} minutes)**`, text, '']),
    ].join('\n') }],
    ['a plain note, the part a line over steps that name and time themselves', { lesson_note: [
      'Topic: Permutations', '', 'Lesson presentation', ...STEPS.map(([name, n, text]) => `${name} (${n} minutes): ${text}`),
    ].join('\n') }],
  ])('heads them without a name of its own, in %s', (_, answer) => {
    expect(rows(answer)).toEqual(expected);
  });

  // Only the stages right under it need give their minutes: an untimed stage may close the lesson.
  const UNDER = [
    ['Introduction', 5, 'Teacher reads a short paragraph.'], ['Rules of Summary', 10, 'Find the topic sentences.'], ['Guided Practice', 15, 'Pupils summarise a passage.'],
  ] as const;
  it.each([
    ['a Markdown note, the part a heading over timed headings', ['## Lesson Development', '', ...UNDER.flatMap(([name, n, text]) => [`### ${name} (${n} minutes)`, text, '']), '### Wrap-up']],
    ['a Markdown note of bold labels', ['**Lesson Development**', '', ...UNDER.flatMap(([name, n, text]) => [`**${name} (${n} minutes)**`, text, '']), '**Wrap-up**']],
  ])('heads them though an untimed stage closes the lesson, in %s', (_, lines) => {
    const timed = UNDER.map(([name, n, text]) => [name, String(n), text]);
    expect(rows({ lesson_plan: [...lines, 'Pupils recap.'].join('\n') })).toEqual([...timed, ['Wrap-up', '10', 'Pupils recap.']]);
  });

  it('keeps the part\'s name on every step where another stage stands beside it', () => {
    const answer = {
      Introduction: { Time: '5 mins', Activity: 'Teacher greets the class.' },
      'Lesson Development': STEPS.map(([name, n, text]) => ({ Step: name, Content: text, Time: `${n} mins` })),
    };
    expect(rows(answer).map(([title]) => title)).toEqual(['Introduction', 'Lesson Development: Step I', 'Lesson Development: Step II', 'Lesson Development: Step III']);
  });

  // The template's "PRESENTATION" holds the lesson's steps, its introduction among them, before its evaluation: the
  // steps' names are the rows. Steps named only by their place still take the part's name.
  const NAMED = [
    ['Step I: Introduction', 5, 'Teacher shows pictures of a wedding.'],
    ['Step II: Meaning of Marriage', 10, 'Teacher explains that marriage is a union of a man and a woman.'],
    ['Step III: Types of Marriage', 15, 'Teacher explains customary, religious and court marriages.'],
  ] as const;
  const EVALUATE = 'Pupils mention three types of marriage.';
  it.each([
    ['keys under the part\'s key', {
      PRESENTATION: Object.fromEntries(NAMED.map(([name, n, text]) => [name, { Time: `${n} mins`, "Teacher's Activity": text }])),
      EVALUATION: { Time: '10 mins', "Teacher's Activity": EVALUATE },
    }],
    ['a plain note in capitals', { lesson_note: [
      'TOPIC: Marriage', '', 'PRESENTATION:', ...NAMED.flatMap(([name, n, text]) => [`${name}`, `Time: ${n} mins`, text, '']),
      'EVALUATION (10 mins):', EVALUATE,
    ].join('\n') }],
    ['a Markdown note of bold labels', { lesson_note: [
      '**PRESENTATION**', '', ...NAMED.flatMap(([name, n, text]) => [`**${name} (${n} minutes)**`, text, '']),
      '**EVALUATION (10 minutes)**', EVALUATE,
    ].join('\n') }],
  ])('heads its named steps when it is the lesson\'s first stage, in %s', (_, answer) => {
    // A key in capitals is shown as a title: only the letters' case differs between the carriers.
    expect(rows(answer).map(([title, n]) => [title.toLowerCase(), n])).toEqual([
      ['introduction', '5'], ['meaning of marriage', '10'], ['types of marriage', '15'], ['evaluation', '10'],
    ]);
  });

  // A step's name set off by a dash after its place names it, though it reads as a sentence.
  const SAID = [['Introduction', 5, 'Teacher fans the pupils.'], ['Air has weight', 10, 'Teacher bursts a balloon.'], ['Air occupies space', 10, 'Teacher sinks a bottle.']] as const;
  const said = SAID.map(([name, n, text], i) => `Step ${'I'.repeat(i + 1)}: ${name} – ${text} (${n} mins)`);
  it.each([
    ['a plain note in capitals', { lesson_note: ['PRESENTATION:', ...said, 'EVALUATION (10 mins):', EVALUATE].join('\n') }],
    ['a list of steps under the part\'s key', { PRESENTATION: said, EVALUATION: `${EVALUATE} (10 mins)` }],
  ])('names a step by a sentence set off after its place, in %s', (_, answer) => {
    expect(rows(answer).map(([title, n]) => [title.toLowerCase(), n])).toEqual([...SAID.map(([name, n]) => [name.toLowerCase(), String(n)]), ['evaluation', '10']]);
  });

  it('keeps the part\'s name on steps named only by their place, first stage or not', () => {
    const answer = {
      Presentation: STEPS.map(([name, n, text]) => ({ Step: name, Content: text, Time: `${n} mins` })),
      Evaluation: { Time: '5 mins', Activity: EVALUATE },
    };
    expect(rows(answer).map(([title]) => title)).toEqual(['Presentation: Step I', 'Presentation: Step II', 'Presentation: Step III', 'Evaluation']);
  });

  it('keeps what the part\'s line says beside its name in the first step', () => {
    const answer = { lesson_plan: [
      '| Stage | Time | Activity |', '| --- | --- | --- |', '| Presentation | 5 minutes | Teacher shows a basket of oranges. |',
      '| Step 1 | 3 minutes | Teacher cuts an orange in two. |', '| Step 2 | 2 minutes | Pupils fold a paper strip in two. |',
    ].join('\n') };
    expect(rows(answer)).toEqual([
      ['Step 1', '3', 'Teacher shows a basket of oranges.\nTeacher cuts an orange in two.'],
      ['Step 2', '2', 'Pupils fold a paper strip in two.'],
    ]);
  });
});
