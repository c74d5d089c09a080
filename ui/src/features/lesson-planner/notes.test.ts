// Lesson notes in JSON as teachers and small models write them, built from parts: the names of the stages,
// the steps listed inside one stage, where the minutes stand, how the objectives are written, and what holds
// the stages (keys, nested records, lists of records, one text). Every note is checked by the same rules,
// written from what the planner must show and not from how the answer is read:
// (a) every stage keeps a row in its place, with its texts; steps listed inside a stage stay its own, in one
//     row titled by the stage or in a row each where it stands;
// (b) a stage's minutes are its own, else the sum of its steps'; untimed stages share what the timed ones
//     leave of the chosen duration, at least 1 minute each;
// (c) minutes given apart from the stages, keyed by their names, are the stages' own;
// (d) a title line ("Step 1: Introduction (5 minutes) - …") gives the title, the minutes and the description;
//     a title is the stage's name alone, without minutes or any of the description;
// (e) the objectives are shown "1. …\n2. …", one to a line, without a lead-in or marks of their own;
// (f) a note written as one text is read by its labels and its table, and no section that is no stage (the
//     particulars, materials, previous knowledge, references, assignment) lands in a row or in the objectives;
// (g) a note that names its stages never reads as holding no activities.

import { describe, expect, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';
import type { PlannerActivity } from './plan';

const NOW = 1_700_000_000_000;
/** The duration chosen on the screen, in minutes. */
const CHOSEN = 40;

// ---- What the planner must show ----

/** Where a stage's minutes come from, and so which rule gives them. */
type From = 'own' | 'steps' | 'apart' | 'title line';
const FROM: Record<From, string> = {
  own: '(b) its own minutes',
  steps: "(b) the sum of its steps' minutes",
  apart: '(c) the minutes given apart from the stages',
  'title line': '(d) the minutes of its title line',
};

/** A stage as the planner must show it. */
interface ExpectedStage {
  name: string;
  /** Every text the stage's row must hold in its description: its own, the pupils', each step's. */
  texts: string[];
  /** The texts of the steps listed inside it, which may stand as rows of their own in its place. */
  steps: string[];
  /** Its minutes; null when it is untimed and shares what the timed stages leave. */
  minutes: number | null;
  from: From | null;
}

interface Expected {
  stages: ExpectedStage[];
  objectives: string[];
  /** What leads into the objectives ("…should be able to:"), when the note has it: in no row, nor an objective. */
  leadIn?: string;
  /** The texts of the note's sections that are no stage, each with what it is: in no row and not in the objectives. */
  sections: [string, string][];
}

/** Titles are compared loosely: in lower case, letters and digits only ("set_induction" is "Set Induction"). */
const loose = (value: string) => value.toLowerCase().replace(/[^\p{L}\p{N}]/gu, '');
/** Whether `whole` holds `part`, runs of blanks aside, and the stop that closes `part` (a row may run its texts on with ";"). */
const holds = (whole: string, part: string) => squash(whole).includes(squash(part).replace(/[.!?]$/, ''));
const squash = (value: string) => value.replace(/\s+/g, ' ').trim();
const numberedList = (items: string[]) => items.map((item, i) => `${i + 1}. ${item}`).join('\n');
const sum = (values: number[]) => values.reduce((a, b) => a + b, 0);

/** Whether a row holds a text anywhere, in its title or its description, compared loosely. */
const rowHolds = (row: PlannerActivity, text: string) => loose(`${row.title} ${row.description}`).includes(loose(text));

/**
 * Where a stage's rows stand, from row `from` on: the first row titled by its name, or the first run of rows
 * that hold its steps one to a row, or else the first row that holds all its texts under another title (its
 * title and its description are then checked as any stage's row is).
 */
function findStage(stage: ExpectedStage, rows: PlannerActivity[], from: number): { start: number; count: number } | null {
  const k = stage.steps.length;
  for (let n = from; n < rows.length; n++) {
    if (loose(rows[n].title) === loose(stage.name)) return { start: n, count: 1 };
    if (k > 1 && n + k <= rows.length && stage.steps.every((step, j) => rowHolds(rows[n + j], step))) return { start: n, count: k };
    if (stage.texts.every((text) => rowHolds(rows[n], text))) return { start: n, count: 1 };
  }
  return null;
}

/** What breaks rules (a) to (d) in the rows read, one sentence each. */
function rowProblems(stages: ExpectedStage[], rows: PlannerActivity[]): string[] {
  const problems: string[] = [];
  const row = (n: number) => `row ${n + 1} ${JSON.stringify(rows[n].title)}`;
  let next = 0;
  for (const stage of stages) {
    const at = findStage(stage, rows, next);
    if (at === null) {
      problems.push(`(a) "${stage.name}" has no row ${next < rows.length ? `at ${row(next)} or after it` : 'after the last row'}`);
      continue;
    }
    for (let n = next; n < at.start; n++) problems.push(`(a) ${row(n)} stands before "${stage.name}" and is no stage of the note`);
    next = at.start + at.count;
    const own = rows.slice(at.start, next);
    if (own.length === 1) {
      if (loose(own[0].title) !== loose(stage.name)) problems.push(`(d) the row of "${stage.name}" is titled ${JSON.stringify(own[0].title)}`);
      for (const text of stage.texts) {
        if (!holds(own[0].description, text)) problems.push(`(a) the row of "${stage.name}" lacks ${JSON.stringify(text)}`);
      }
    } else {
      // Its steps have a row each; what is the stage's own (the pupils' activity) is in one of them.
      for (const text of stage.texts.filter((t) => !stage.steps.includes(t))) {
        if (!own.some((r) => holds(r.description, text))) problems.push(`(a) the rows of the steps of "${stage.name}" lack ${JSON.stringify(text)}`);
      }
    }
    problems.push(...minutesProblems(stage, own));
  }
  for (let n = next; n < rows.length; n++) problems.push(`(a) ${row(n)} is no stage of the note`);

  // Untimed stages share what the timed ones leave, so that the rows fill the chosen duration.
  const timed = sum(stages.flatMap((s) => (s.minutes === null ? [] : [s.minutes])));
  const allPlaced = !problems.some((p) => p.startsWith('(a)'));
  const total = sum(rows.map((r) => Number(r.duration)));
  if (allPlaced && stages.some((s) => s.minutes === null) && timed < CHOSEN && total !== CHOSEN) {
    problems.push(`(b) the rows add up to ${total} minutes, not the ${CHOSEN} chosen: the untimed stages do not share the ${CHOSEN - timed} left`);
  }
  return problems;
}

/** What breaks rule (b), (c) or (d) in the minutes of a stage's rows. */
function minutesProblems(stage: ExpectedStage, own: PlannerActivity[]): string[] {
  const odd = own.find((r) => !/^\d+$/.test(r.duration) || Number(r.duration) < 1);
  if (odd) return [`(b) the row of "${stage.name}" has ${JSON.stringify(odd.duration)} minutes: no whole number of at least 1`];
  const minutes = sum(own.map((r) => Number(r.duration)));
  if (stage.minutes === null || stage.from === null || minutes === stage.minutes) return [];
  return [`${FROM[stage.from]}: "${stage.name}" has ${minutes} minutes, not ${stage.minutes}`];
}

/** What breaks the rules in what the planner read, one sentence each, starting with the rule: "(a) …". */
function problemsOf(expected: Expected, read: AnswerPlan): string[] {
  const rows = read.activities;
  const problems = rows.length === 0 ? ['(g) no activities: the screen would say that generation failed'] : rowProblems(expected.stages, rows);
  const objectives = numberedList(expected.objectives);
  if (read.objectives !== objectives) problems.push(`(e) the objectives read ${JSON.stringify(read.objectives)}, not ${JSON.stringify(objectives)}`);
  const notStages: [string, string][] = [
    ...expected.sections,
    ...expected.objectives.map((o): [string, string] => ['an objective', o]),
    ...(expected.leadIn === undefined ? [] : [['the lead-in of the objectives', expected.leadIn] as [string, string]]),
  ];
  rows.forEach((r, n) => {
    for (const [what, text] of notStages) {
      if (holds(`${r.title}\n${r.description}`, text)) problems.push(`(f) row ${n + 1} ${JSON.stringify(r.title)} holds ${what}, ${JSON.stringify(text)}`);
    }
  });
  for (const [what, text] of expected.sections) {
    if (holds(read.objectives ?? '', text)) problems.push(`(f) the objectives hold ${what}, ${JSON.stringify(text)}`);
  }
  return problems;
}

/** The rules broken, the note, and what the planner read of it, for a failure's message. */
function shown(problems: string[], note: unknown, read: AnswerPlan): string {
  return [
    'Broken:',
    ...problems.map((problem) => `  ${problem}`),
    'The note:',
    JSON.stringify(note, null, 2),
    `Read with ${CHOSEN} minutes chosen. Objectives: ${JSON.stringify(read.objectives)}`,
    'Rows:',
    ...read.activities.map((a, n) => `  ${n + 1}. ${JSON.stringify(a.title)} | ${a.duration} min | ${JSON.stringify(a.description)}`),
  ].join('\n');
}

function checkNote(note: unknown, expected: Expected) {
  const read = readAnswer(JSON.stringify(note), CHOSEN, NOW);
  const problems = problemsOf(expected, read);
  expect(problems, shown(problems, note, read)).toEqual([]);
  return read;
}

// ---- The parts of a note ----

const OBJECTIVES = [
  'Define a fraction as a part of a whole',
  'Name the numerator and the denominator of a fraction',
  'Find one half and one quarter of a group of objects',
];
const LEAD_IN = 'At the end of the lesson, pupils should be able to:';

const PARTICULARS = { subject: 'Mathematics', class: 'Primary 4', topic: 'Simple fractions', duration: '40 minutes', date: 'Monday, 10th March 2025' };
const MATERIALS = 'Oranges, a knife, paper strips and a fraction chart';
const PREVIOUS_KNOWLEDGE = 'Pupils can count objects and share them equally among friends';
const ASSIGNMENT = 'Draw a circle in your notebook and shade one quarter of it';
const REFERENCES = 'New General Maths for Nigerian Schools, Book 4, pages 20-24';
const SECTIONS: [string, string][] = [
  ...Object.entries(PARTICULARS).map(([name, value]): [string, string] => [`the ${name}`, value]),
  ['the materials', MATERIALS],
  ['the previous knowledge', PREVIOUS_KNOWLEDGE],
  ['the assignment', ASSIGNMENT],
  ['the references', REFERENCES],
];

/** What happens in each stage, by its place in the lesson; some hold a colon of their own. */
const STAGE_TEXTS = [
  'Teacher asks: who has ever shared an orange with a friend?',
  'Teacher explains that a fraction is a part of a whole and writes 1/2 and 1/4 on the board.',
  'Pupils answer questions on the board: what is half of 8, and what is a quarter of 12?',
  'Teacher and pupils sum up the lesson and read the new words aloud.',
];
/** What the pupils do in each stage, in the notes that give it a column of its own. */
const PUPILS_TEXTS = [
  'Pupils tell the class how they shared it.',
  'Pupils copy the fractions into their exercise books.',
  'Pupils work alone and hold up their slates.',
  'Pupils say the new words after the teacher.',
];
/** The steps listed inside the middle stage. */
const STEP_TEXTS = [
  'Teacher cuts an orange into two equal parts and names each part one half.',
  'Pupils fold paper strips into two and four equal parts and shade one part.',
  'Teacher writes fractions on the board: the top number is the numerator.',
  'Pupils in groups share twelve bottle tops into four equal parts.',
  'Volunteers show their answers on the board and the class checks them.',
];

/** The names of a lesson's stages, and the keys a model writes for them. */
const STAGE_SETS = [
  { names: ['Introduction', 'Presentation', 'Evaluation', 'Conclusion'], keys: ['introduction', 'presentation', 'evaluation', 'conclusion'] },
  { names: ['Set Induction', 'Lesson Development', 'Evaluation', 'Summary'], keys: ['set_induction', 'lesson_development', 'evaluation', 'summary'] },
  { names: ['Step I', 'Step II', 'Step III'], keys: ['Step_I', 'Step_II', 'Step_III'] },
  { names: ['Revision of previous lesson', 'Explanation', 'Class activity', 'Wrap-up'],
    keys: ['revision_of_previous_lesson', 'explanation', 'class_activity', 'wrap_up'] },
  { names: ['Warm-up', 'Demonstration', 'Group work', 'Plenary'], keys: ['Warm-up', 'Demonstration', 'Group Work', 'Plenary'] },
];
/** Each stage's minutes when it is timed, 40 in all; the middle stage, which may list steps, has 20. */
const BUDGETS: Record<number, number[]> = { 3: [10, 20, 10], 4: [5, 20, 10, 5] };
const MIDDLE = 1;

const STEPS_FORMS = {
  none: 'no steps',
  texts: 'steps as a list of texts',
  lines: 'steps as lines of one text',
  records: 'steps as a list of records',
};
type StepsForm = keyof typeof STEPS_FORMS;

const PLACEMENTS = {
  none: 'nowhere',
  key: 'in the key or title',
  field: 'in a field of the stage',
  'text end': "at the end of the stage's text",
  'text start': "at the start of the stage's text",
  'title line': 'in a title line "Step 1: Name (5 minutes) - …"',
  steps: 'only on the steps',
  'apart record': 'apart, in a record keyed by the stages',
  'apart list': 'apart, in a list of stage and minutes records',
  'apart texts': 'apart, in a list of "Stage - 5 minutes" texts',
  some: 'on some stages only',
};
type Placement = keyof typeof PLACEMENTS;

const OBJECTIVES_FORMS = {
  list: 'a list',
  'list led in': 'a list led in by "…should be able to:"',
  'numbered lines': 'lines "1. …"',
  'run-on': 'a lead-in and "(i) … (ii) … (iii) …" on one line',
  'lettered lines': 'lines "a) …"',
};
type ObjectivesForm = keyof typeof OBJECTIVES_FORMS;
const OBJECTIVES_KEYS = ['objectives', 'learning_objectives', 'behavioural_objectives', 'Specific Objectives'];
const OBJECTIVES_LABELS: Record<string, string> = {
  objectives: 'Objectives',
  learning_objectives: 'Learning Objectives',
  behavioural_objectives: 'Behavioural Objectives',
  'Specific Objectives': 'Specific Objectives',
};

const CONTAINERS = {
  root: 'stage keys at the root',
  wrapper: 'stage keys in a wrapper',
  procedure: 'stage keys in a procedure record in a wrapper',
  'stage records': 'a list of stage records',
  'step records': "a list of records with the teacher's and the pupils' activities",
  'bold labels': 'one text with bold labels',
  table: 'one text with a Markdown table',
};
type Container = keyof typeof CONTAINERS;

/** Whether a note can be written with these parts. */
function fits(container: Container, steps: StepsForm, placement: Placement): boolean {
  // Minutes only on the steps need steps. A title line holds the whole stage, steps and all, and has no place
  // in a record of the teacher's and the pupils' activities or in a table's row.
  if (placement === 'steps' && steps === 'none') return false;
  if (placement === 'title line' && (steps !== 'none' || container === 'step records' || container === 'table')) return false;
  // One text lists steps as lines, and gives no minutes apart from its stages.
  if (container === 'bold labels') return (steps === 'none' || steps === 'lines') && !placement.startsWith('apart');
  // A table's row is one stage, timed in its label or its time column, or not at all.
  if (container === 'table') return steps === 'none' && ['none', 'key', 'field', 'some'].includes(placement);
  return true;
}

/** Where a stage's own minutes are written: by its name, in a field, in its text, in a title line, or apart. */
type Place = 'key' | 'field' | 'text end' | 'text start' | 'title line' | 'apart';

interface Step {
  text: string;
  minutes: number | null;
}

/** A stage of a generated note: what it says, and where its minutes are written. */
interface Stage {
  index: number;
  name: string;
  key: string;
  /** What happens; null when its steps say it. */
  text: string | null;
  /** What the pupils do, in the notes that have a column for it. */
  pupils: string | null;
  /** Its own minutes, written where `place` says; null when it has none. */
  minutes: number | null;
  place: Place | null;
  steps: Step[];
}

/** `minutes` cut into `count` whole parts, the first taking what is left over. */
function split(minutes: number, count: number): number[] {
  const each = Math.floor(minutes / count);
  return Array.from({ length: count }, (_, j) => each + (j === 0 ? minutes - each * count : 0));
}

/** Where a stage's own minutes stand, and whether its steps carry theirs. */
function timing(placement: Placement, container: Container, index: number, withSteps: boolean, stepsTimed: boolean): {
  place: Place | null;
  stepsTimed: boolean;
} {
  switch (placement) {
    case 'none':
      return { place: null, stepsTimed: false };
    case 'steps':
      return { place: null, stepsTimed: true };
    case 'some':
      // The first and third stages are timed, the others share what they leave.
      return { place: index % 2 === 1 ? null : container === 'table' ? 'field' : index === 0 ? 'key' : 'text end', stepsTimed: false };
    case 'text end':
    case 'text start':
      // A stage of steps has no text of its own to carry its minutes: its steps do.
      return withSteps ? { place: null, stepsTimed: true } : { place: placement, stepsTimed: false };
    case 'apart record':
    case 'apart list':
    case 'apart texts':
      return { place: 'apart', stepsTimed };
    default:
      return { place: placement, stepsTimed };
  }
}

function stagesOf(names: string[], keys: string[], steps: StepsForm, stepCount: number, placement: Placement, container: Container,
  stepsTimed: boolean): Stage[] {
  const budget = BUDGETS[names.length];
  const twoColumns = container === 'step records' || container === 'table';
  return names.map((name, index) => {
    const withSteps = steps !== 'none' && index === MIDDLE;
    const timed = timing(placement, container, index, withSteps, stepsTimed);
    const stepMinutes = split(budget[index], stepCount);
    return {
      index,
      name,
      key: keys[index],
      text: withSteps ? null : STAGE_TEXTS[index],
      pupils: twoColumns ? PUPILS_TEXTS[index] : null,
      minutes: timed.place === null ? null : budget[index],
      place: timed.place,
      steps: withSteps ? STEP_TEXTS.slice(0, stepCount).map((text, j) => ({ text, minutes: timed.stepsTimed ? stepMinutes[j] : null })) : [],
    };
  });
}

function expectedOf(stage: Stage): ExpectedStage {
  const stepMinutes = stage.steps.map((step) => step.minutes);
  const stepsSum = stage.steps.length > 0 && stepMinutes.every((m) => m !== null) ? sum(stepMinutes as number[]) : null;
  const from: From | null =
    stage.place === 'apart' || stage.place === 'title line' ? stage.place : stage.minutes !== null ? 'own' : stepsSum !== null ? 'steps' : null;
  return {
    name: stage.name,
    texts: [stage.text, stage.pupils, ...stage.steps.map((step) => step.text)].filter((t): t is string => t !== null),
    steps: stage.steps.map((step) => step.text),
    minutes: stage.minutes ?? stepsSum,
    from,
  };
}

// ---- Writing a note as a model does ----

/** Minutes as a model writes them, in one of its spellings. */
const mins = (minutes: number | null, spelling: number) => `${minutes} ${['minutes', 'mins', 'min'][spelling % 3]}`;

/** The stage's name, with its minutes when they stand by it: "Introduction (5 minutes)". */
const labelOf = (s: Stage) => (s.place === 'key' ? `${s.name} (${mins(s.minutes, s.index)})` : s.name);

/** The stage's text, with its minutes when they stand in it. */
function textOf(s: Stage): string {
  const text = s.text ?? '';
  if (s.place === 'text end') return `${text} (${mins(s.minutes, 0)})`;
  if (s.place === 'text start') return `(${mins(s.minutes, 1)}) ${text}`;
  return text;
}

/** "Step 1: Introduction (5 minutes) - …"; a stage named by its place alone is "Step II (20 minutes) - …". */
const titleLine = (s: Stage) => `${/^Step\b/.test(s.name) ? s.name : `Step ${s.index + 1}: ${s.name}`} (${mins(s.minutes, 0)}) - ${s.text}`;

/** A field that holds the stage's minutes: {"duration": 5} or {"time": "5 mins"}. */
const timeField = (s: Stage) => (s.index % 2 === 0 ? { duration: s.minutes } : { time: mins(s.minutes, 1) });

function stepsValue(form: StepsForm, steps: Step[]): unknown {
  const labelled = steps.map((step, j) => `Step ${j + 1}${step.minutes === null ? '' : ` (${step.minutes} mins)`}: ${step.text}`);
  if (form === 'texts') return labelled;
  if (form === 'lines') return labelled.join('\n');
  return steps.map((step, j) => ({ step: j + 1, activity: step.text, ...(step.minutes === null ? {} : { time: `${step.minutes} mins` }) }));
}

/** A stage under its key: its text or its steps, in a record with a field for its minutes when they stand there. */
function keyedValue(s: Stage, form: StepsForm): unknown {
  const said = s.steps.length > 0 ? stepsValue(form, s.steps) : textOf(s);
  if (s.place !== 'field') return said;
  return { ...timeField(s), [s.steps.length > 0 ? 'steps' : s.index % 2 === 0 ? 'activity' : 'description']: said };
}

/** A stage's key: as the model keys it ("set_induction"), or its name with its minutes ("Set Induction (5 minutes)"). */
const keyOf = (s: Stage) => (s.place === 'key' ? labelOf(s) : s.key);

/** The stages as keys; stages written as title lines are keyed by their place ("step_1"). */
const keyedStages = (stages: Stage[], form: StepsForm) =>
  Object.fromEntries(stages.map((s) => (s.place === 'title line' ? [`step_${s.index + 1}`, titleLine(s)] : [keyOf(s), keyedValue(s, form)])));

/** A record of a list of stages: {"stage": "Introduction", "duration": 5, "description": "…"}. */
const stageRecord = (s: Stage, form: StepsForm) => ({
  stage: labelOf(s),
  ...(s.place === 'field' ? timeField(s) : {}),
  ...(s.steps.length > 0 ? { steps: stepsValue(form, s.steps) } : { description: textOf(s) }),
});

/** {"step": "Introduction", "teacher_activity": "…", "pupils_activity": "…", "time": "5 mins"}. */
const twoColumnRecord = (s: Stage, form: StepsForm) => ({
  step: labelOf(s),
  teacher_activity: s.steps.length > 0 ? stepsValue(form, s.steps) : textOf(s),
  pupils_activity: s.pupils,
  ...(s.place === 'field' ? { time: mins(s.minutes, 1) } : {}),
});

/** The stages' minutes given apart from them, keyed by their names, as a record or a list. */
function apartMinutes(stages: Stage[], placement: Placement, variant: number): Record<string, unknown> {
  if (placement === 'apart record') {
    return variant % 2 === 0
      ? { time_allocation: Object.fromEntries(stages.map((s) => [s.key, mins(s.minutes, 0)])) }
      : { timing: Object.fromEntries(stages.map((s) => [s.name, s.minutes])) };
  }
  if (placement === 'apart list') return { timing: stages.map((s) => ({ stage: s.name, minutes: s.minutes })) };
  if (placement === 'apart texts') return { time_allocation: stages.map((s) => `${s.name} - ${mins(s.minutes, 0)}`) };
  return {};
}

function objectivesValue(form: ObjectivesForm, oneText: boolean): string | string[] {
  switch (form) {
    case 'list':
      return oneText ? OBJECTIVES.join('\n') : OBJECTIVES;
    case 'list led in':
      return oneText ? [LEAD_IN, ...OBJECTIVES].join('\n') : [LEAD_IN, ...OBJECTIVES];
    case 'numbered lines':
      return numberedList(OBJECTIVES);
    case 'run-on':
      return `${LEAD_IN} ${OBJECTIVES.map((o, i) => `(${['i', 'ii', 'iii'][i]}) ${o}`).join(' ')}`;
    case 'lettered lines':
      return OBJECTIVES.map((o, i) => `${'abc'[i]}) ${o}`).join('\n');
  }
}

/** A stage of a note written as one text: "**Introduction (5 minutes):** …", its steps on the lines under it. */
function boldStage(s: Stage): string {
  if (s.place === 'title line') return titleLine(s);
  const label = `**${labelOf(s)}:**`;
  const time = s.place === 'field' ? [`Time: ${mins(s.minutes, 0)}`] : [];
  if (s.steps.length === 0 && time.length === 0) return `${label} ${textOf(s)}`;
  return [label, ...time, s.steps.length > 0 ? (stepsValue('lines', s.steps) as string) : textOf(s)].join('\n');
}

/** "| Step | Teacher's activity | Pupils' activity | Time |", a separator row and a row for each stage. */
function markdownTable(stages: Stage[]): string {
  const timeColumn = stages.some((s) => s.place === 'field');
  const row = (cells: string[]) => `| ${cells.join(' | ')} |`;
  const head = ['Step', "Teacher's activity", "Pupils' activity", ...(timeColumn ? ['Time'] : [])];
  return [
    row(head),
    row(head.map(() => '---')),
    ...stages.map((s) => row([labelOf(s), s.text ?? '', s.pupils ?? '', ...(timeColumn ? [s.place === 'field' ? mins(s.minutes, 1) : ''] : [])])),
  ].join('\n');
}

/** A whole note written as one text, its sections under bold labels around its stages. */
function oneText(objectivesKey: string, objectivesForm: ObjectivesForm, stages: string): string {
  return [
    ...Object.entries(PARTICULARS).map(([name, value]) => `**${name.charAt(0).toUpperCase()}${name.slice(1)}:** ${value}`),
    '',
    `**${OBJECTIVES_LABELS[objectivesKey]}:**`,
    objectivesValue(objectivesForm, true) as string,
    '',
    `**Instructional Materials:** ${MATERIALS}`,
    `**Previous Knowledge:** ${PREVIOUS_KNOWLEDGE}`,
    '',
    stages,
    '',
    `**Assignment:** ${ASSIGNMENT}`,
    `**References:** ${REFERENCES}`,
  ].join('\n');
}

interface Parts {
  container: Container;
  steps: StepsForm;
  placement: Placement;
  objectivesForm: ObjectivesForm;
  objectivesKey: string;
  variant: number;
}

function noteOf(stages: Stage[], { container, steps, placement, objectivesForm, objectivesKey, variant }: Parts): unknown {
  const before = {
    ...PARTICULARS,
    [objectivesKey]: objectivesValue(objectivesForm, false),
    instructional_materials: MATERIALS,
    previous_knowledge: PREVIOUS_KNOWLEDGE,
  };
  const apart = apartMinutes(stages, placement, variant);
  const after = { assignment: ASSIGNMENT, references: REFERENCES };
  const keyed = keyedStages(stages, steps);
  switch (container) {
    case 'root':
      return { ...before, ...keyed, ...apart, ...after };
    case 'wrapper':
      return { [variant % 2 === 0 ? 'lesson_note' : 'lesson_plan']: { ...before, ...keyed, ...apart, ...after } };
    case 'procedure':
      return { lesson_plan: { ...before, [variant % 2 === 0 ? 'procedure' : 'lesson_procedure']: keyed, ...apart, ...after } };
    case 'stage records':
      return { ...before, procedure: stages.map((s) => (s.place === 'title line' ? titleLine(s) : stageRecord(s, steps))), ...apart, ...after };
    case 'step records':
      return { lesson_plan: { ...before, lesson_steps: stages.map((s) => twoColumnRecord(s, steps)), ...apart, ...after } };
    case 'bold labels':
      return { lesson_note: oneText(objectivesKey, objectivesForm, stages.map(boldStage).join('\n')) };
    case 'table':
      return { lesson_note: oneText(objectivesKey, objectivesForm, markdownTable(stages)) };
  }
}

// ---- The table ----

interface Note {
  name: string;
  note: unknown;
  expected: Expected;
}

/**
 * Every fitting note of each container, steps form and placement. The other parts (the stage names, the
 * objectives' form and key, the number of steps, whether steps carry minutes beside their stage's own, the
 * spelling of a wrapper or a record of minutes) turn with the places of those three in their lists, each at
 * its own pace, so that they mix across the table rather than follow one another.
 */
const NOTES: Note[] = (Object.keys(CONTAINERS) as Container[])
  .flatMap((container, c) =>
    (Object.keys(STEPS_FORMS) as StepsForm[]).flatMap((steps, s) =>
      (Object.keys(PLACEMENTS) as Placement[]).flatMap((placement, p) => (fits(container, steps, placement) ? [{ container, steps, placement, c, s, p }] : [])),
    ),
  )
  .map(({ container, steps, placement, c, s, p }, n) => {
    const turn = c + s + p;
    const set = STAGE_SETS[turn % STAGE_SETS.length];
    const objectivesForm = (Object.keys(OBJECTIVES_FORMS) as ObjectivesForm[])[(c + 2 * s + 3 * p) % 5];
    const objectivesKey = OBJECTIVES_KEYS[(c + s + 2 * p) % OBJECTIVES_KEYS.length];
    const stepCount = [3, 4, 5, 2][(c + 2 * s + p) % 4];
    const stages = stagesOf(set.names, set.keys, steps, stepCount, placement, container, turn % 2 === 0);
    const parts: Parts = { container, steps, placement, objectivesForm, objectivesKey, variant: turn };
    const stepsNamed = steps === 'none' ? STEPS_FORMS.none : `${stepCount} ${STEPS_FORMS[steps]}${stages[MIDDLE].steps[0].minutes === null ? '' : ', timed'}`;
    return {
      name: `${String(n + 1).padStart(3, '0')} ${CONTAINERS[container]}; ${set.names.join(', ')}; ${stepsNamed}; minutes ${PLACEMENTS[placement]}; ` +
        `objectives as ${OBJECTIVES_FORMS[objectivesForm]} under "${objectivesKey}"`,
      note: noteOf(stages, parts),
      expected: { stages: stages.map(expectedOf), objectives: OBJECTIVES, leadIn: LEAD_IN, sections: SECTIONS },
    };
  });

describe('a table of JSON lesson notes built from parts', () => {
  it.each(NOTES.map(({ name, note, expected }) => [name, note, expected] as const))('%s', (_, note, expected) => {
    checkNote(note, expected);
  });
});

// ---- Notes as they came from teachers and small models ----

const stage = (name: string, minutes: number | null, from: From | null, texts: string[], steps: string[] = []): ExpectedStage => ({
  name,
  texts: [...texts, ...steps],
  steps,
  minutes,
  from,
});
const FRACTIONS = ['Define a fraction', 'Name the numerator and the denominator'];
const numberedFractions = '1. Define a fraction\n2. Name the numerator and the denominator';

describe('lesson notes as they came', () => {
  const fiveSteps = [
    'Teacher cuts an orange into two equal parts.',
    'Pupils name each part: one half.',
    'Teacher cuts each half again and names the quarters.',
    'Pupils fold paper strips into quarters.',
    'Pupils shade one quarter of a strip.',
  ];
  const aroundSteps = (steps: string[], minutes: number[]) => ({
    lesson_note: {
      topic: 'Simple fractions',
      objectives: FRACTIONS,
      set_induction: 'Teacher shows the class an orange and asks how to share it. (5 minutes)',
      lesson_development: steps.map((step, j) => `Step ${j + 1} (${minutes[j]} mins): ${step}`),
      evaluation: 'Pupils shade half of a drawn circle. (5 minutes)',
      conclusion: 'Teacher goes over the new words. (5 minutes)',
    },
  });
  const aroundExpected = (steps: string[], minutes: number) => [
    stage('Set Induction', 5, 'own', ['Teacher shows the class an orange and asks how to share it.']),
    stage('Lesson Development', minutes, 'steps', [], steps),
    stage('Evaluation', 5, 'own', ['Pupils shade half of a drawn circle.']),
    stage('Conclusion', 5, 'own', ['Teacher goes over the new words.']),
  ];

  it.each([
    ['five steps listed in "lesson_development" keep the timed stages around them', aroundSteps(fiveSteps, [5, 5, 5, 5, 5]),
      aroundExpected(fiveSteps, 25)],
    ['four steps listed in "lesson_development" stay its own, beside the timed stages around them', aroundSteps(fiveSteps.slice(0, 4), [5, 5, 10, 5]),
      aroundExpected(fiveSteps.slice(0, 4), 25)],
    // The development has the 30 minutes of its steps, the evaluation its own 10, the conclusion what is left, at least 1.
    ['steps as lines of one text give their stage the sum of their minutes',
      {
        objectives: FRACTIONS,
        'Lesson Development': 'Step 1 (5 mins): Teacher shares oranges.\nStep 2 (15 mins): Pupils fold paper strips.\nStep 3 (10 mins): Pupils shade parts.',
        Evaluation: 'Pupils answer five questions. (10 mins)',
        Conclusion: 'Teacher summarises.',
      },
      [
        stage('Lesson Development', 30, 'steps', [], ['Teacher shares oranges.', 'Pupils fold paper strips.', 'Pupils shade parts.']),
        stage('Evaluation', 10, 'own', ['Pupils answer five questions.']),
        stage('Conclusion', null, null, ['Teacher summarises.']),
      ]],
    ['a "time_allocation" record beside the stages times them and is no row of its own',
      {
        lesson_plan: {
          objectives: FRACTIONS,
          introduction: 'Teacher asks pupils to share three oranges between two friends.',
          presentation: 'Teacher explains halves and quarters with paper strips.',
          evaluation: 'Pupils answer: what is half of 10?',
          conclusion: 'Pupils say what a fraction is.',
          time_allocation: { introduction: '5 minutes', presentation: '20 minutes', evaluation: '10 minutes', conclusion: '5 minutes' },
        },
      },
      [
        stage('Introduction', 5, 'apart', ['Teacher asks pupils to share three oranges between two friends.']),
        stage('Presentation', 20, 'apart', ['Teacher explains halves and quarters with paper strips.']),
        stage('Evaluation', 10, 'apart', ['Pupils answer: what is half of 10?']),
        stage('Conclusion', 5, 'apart', ['Pupils say what a fraction is.']),
      ]],
  ])('%s', (_, note, stages) => {
    checkNote(note, { stages, objectives: FRACTIONS, sections: [['the topic', 'Simple fractions']] });
  });

  it('reads a title line in a list of activities as its title, its minutes and what follows the dash', () => {
    const note = {
      objectives: FRACTIONS,
      activities: [
        'Step 1: Introduction (5 minutes) - Teacher tells the class: today we share oranges.',
        'Step 2: Presentation (25 minutes) - Teacher cuts an orange into halves and then quarters, and names each part.',
        'Step 3: Evaluation (10 minutes) - Pupils shade halves and quarters of drawn shapes.',
      ],
    };
    const read = checkNote(note, {
      stages: [
        stage('Introduction', 5, 'title line', ['Teacher tells the class: today we share oranges.']),
        stage('Presentation', 25, 'title line', ['Teacher cuts an orange into halves and then quarters, and names each part.']),
        stage('Evaluation', 10, 'title line', ['Pupils shade halves and quarters of drawn shapes.']),
      ],
      objectives: FRACTIONS,
      sections: [],
    });
    expect(read.activities[0]).toMatchObject({ title: 'Introduction', duration: '5', description: 'Teacher tells the class: today we share oranges.' });
  });

  const twoStages = { introduction: 'Teacher shares an orange. (10 minutes)', presentation: 'Teacher names the parts. (30 minutes)' };
  const twoStagesExpected = [
    stage('Introduction', 10, 'own', ['Teacher shares an orange.']),
    stage('Presentation', 30, 'own', ['Teacher names the parts.']),
  ];
  const studentsLeadIn = 'At the end of the lesson, students should be able to:';
  const pupilsLeadIn = 'By the end of the lesson, pupils should be able to:';
  it.each([
    ['a list whose first item is the lead-in', [studentsLeadIn, 'Define a fraction', 'Name the numerator and the denominator'], studentsLeadIn],
    ['a text with a lead-in and "(i) … (ii) …" on one line', `${pupilsLeadIn} (i) Define a fraction (ii) Name the numerator and the denominator`, pupilsLeadIn],
  ])('shows objectives written as %s one to a line, numbered, without the lead-in', (_, objectives, leadIn) => {
    const read = checkNote({ lesson_plan: { objectives, ...twoStages } }, { stages: twoStagesExpected, objectives: FRACTIONS, leadIn, sections: [] });
    expect(read.objectives).toBe(numberedFractions);
  });

  it('reads a note written as one text with bold labels and a Markdown table', () => {
    const note = {
      lesson_note: [
        '**Subject:** Mathematics',
        '**Class:** Primary 4',
        '**Topic:** Simple fractions',
        '**Duration:** 40 minutes',
        '',
        '**Behavioural Objectives:**',
        'At the end of the lesson, pupils should be able to:',
        '1. Define a fraction',
        '2. Name the numerator and the denominator',
        '',
        '**Instructional Materials:** Oranges, a knife and paper strips',
        '',
        "| Step | Teacher's activity | Pupils' activity | Time |",
        '|------|--------------------|------------------|------|',
        '| Introduction | Teacher asks: who has shared an orange? | Pupils tell how they shared it. | 5 mins |',
        '| Presentation | Teacher cuts an orange into halves and quarters. | Pupils fold paper strips. | 20 mins |',
        '| Evaluation | Teacher asks questions on halves. | Pupils answer on their slates. | 10 mins |',
        '| Conclusion | Teacher sums up the lesson. | Pupils say the new words. | 5 mins |',
        '',
        '**Assignment:** Shade one quarter of a circle.',
      ].join('\n'),
    };
    checkNote(note, {
      stages: [
        stage('Introduction', 5, 'own', ['Teacher asks: who has shared an orange?', 'Pupils tell how they shared it.']),
        stage('Presentation', 20, 'own', ['Teacher cuts an orange into halves and quarters.', 'Pupils fold paper strips.']),
        stage('Evaluation', 10, 'own', ['Teacher asks questions on halves.', 'Pupils answer on their slates.']),
        stage('Conclusion', 5, 'own', ['Teacher sums up the lesson.', 'Pupils say the new words.']),
      ],
      objectives: FRACTIONS,
      sections: [
        ['the subject', 'Mathematics'],
        ['the class', 'Primary 4'],
        ['the materials', 'Oranges, a knife and paper strips'],
        ['the assignment', 'Shade one quarter of a circle.'],
      ],
      leadIn: 'At the end of the lesson, pupils should be able to:',
    });
  });
});
