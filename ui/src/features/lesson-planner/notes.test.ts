// Lesson notes in JSON as teachers and small models write them, built from parts. What a note says (its
// stages, each with a name, a text, perhaps the pupils' part, steps inside the middle one, and minutes written
// in one place; its objectives; its particulars and other sections) is kept apart from how it is written
// (its form: a record keyed by the stages, a list of records, pairs, one-line items, one text with labels, a
// Markdown table; and the steps as a list, a record, lines or two-column records). Every note is checked, in
// every form it can be written in, by the same rules, written from what the planner must show and not from
// how the answer is read:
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
// (g) a note that names its stages never reads as holding no activities;
// (h) a note reads the same whatever form it is written in: the same rows (titles, but a step's that is a row of its
//     own, which each form names its own way; minutes; the note's texts each holds) and the same objectives as the same
//     note written in the first form that fits it.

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

/** What breaks rule (h): how the rows and objectives read differ from those of the same note in another form. */
function differences(expected: Expected, read: AnswerPlan, first: AnswerPlan): string[] {
  const texts = expected.stages.flatMap((s) => s.texts);
  const held = (row: PlannerActivity) => texts.filter((text) => holds(row.description, text));
  const found: string[] = [];
  if (read.objectives !== first.objectives) found.push(`the objectives read ${JSON.stringify(read.objectives)}, not ${JSON.stringify(first.objectives)}`);
  if (read.activities.length !== first.activities.length) return [...found, `${read.activities.length} rows, not ${first.activities.length}`];
  // A step that is a row of its own is named as each form names it ("Step 1", "Step I", "first_step").
  const stepRows = new Set<number>();
  let next = 0;
  for (const stage of expected.stages) {
    const at = findStage(stage, read.activities, next);
    if (at === null) continue;
    if (at.count > 1) for (let n = at.start; n < at.start + at.count; n++) stepRows.add(n);
    next = at.start + at.count;
  }
  read.activities.forEach((row, n) => {
    const other = first.activities[n];
    const at = `row ${n + 1} ${JSON.stringify(row.title)}`;
    if (!stepRows.has(n) && loose(row.title) !== loose(other.title)) found.push(`${at} is titled unlike ${JSON.stringify(other.title)}`);
    if (row.duration !== other.duration) found.push(`${at} has ${row.duration} minutes, not ${other.duration}`);
    const mine = held(row);
    const theirs = held(other);
    for (const text of theirs.filter((t) => !mine.includes(t))) found.push(`${at} lacks ${JSON.stringify(text)}`);
    for (const text of mine.filter((t) => !theirs.includes(t))) found.push(`${at} holds ${JSON.stringify(text)} as well`);
  });
  return found;
}

const rowsOf = (read: AnswerPlan) =>
  read.activities.map((a, n) => `  ${n + 1}. ${JSON.stringify(a.title)} | ${a.duration} min | ${JSON.stringify(a.description)}`);

/** The rules broken, the note, what the planner read of it, and of the same note in the first form, for a failure's message. */
function shown(problems: string[], note: unknown, read: AnswerPlan, first?: { form: string; read: AnswerPlan }): string {
  return [
    'Broken:',
    ...problems.map((problem) => `  ${problem}`),
    'The note:',
    JSON.stringify(note, null, 2),
    `Read with ${CHOSEN} minutes chosen. Objectives: ${JSON.stringify(read.objectives)}`,
    'Rows:',
    ...rowsOf(read),
    ...(first === undefined
      ? []
      : [`The same note written as ${first.form}. Objectives: ${JSON.stringify(first.read.objectives)}`, 'Rows:', ...rowsOf(first.read)]),
  ].join('\n');
}

function checkNote(note: unknown, expected: Expected) {
  const read = readAnswer(JSON.stringify(note), CHOSEN, NOW);
  const problems = problemsOf(expected, read);
  expect(problems, shown(problems, note, read)).toEqual([]);
  return read;
}

// ---- What a note says ----

const OBJECTIVES = [
  'Define a fraction as a part of a whole',
  'Name the numerator and the denominator of a fraction',
  'Find one half and one quarter of a group of objects',
];
/** Objectives by domain, as Nigerian teachers are trained to write them; they are shown in this order, without the domains' names. */
const DOMAIN_OBJECTIVES: [string, string][] = [
  ['cognitive', 'Define a fraction as a part of a whole'],
  ['affective', 'Enjoy sharing things equally with friends'],
  ['psychomotor', 'Fold a paper strip into halves and quarters'],
];
const LEAD_IN = 'At the end of the lesson, pupils should be able to:';

const PARTICULARS = { subject: 'Mathematics', class: 'Primary 4', topic: 'Simple fractions', duration: '40 minutes', date: 'Monday, 10th March 2025' };
/** Particulars that some notes give besides the usual ones, one each. */
const MORE_PARTICULARS: [string, string][] = [
  ['name_of_school', 'Government Primary School, Ikeja'],
  ['venue', 'The school hall'],
  ['average_age', '9 years'],
  ['period', 'Second period'],
  ['week', 'Week 4'],
];
const MATERIALS = 'Oranges, a knife, paper strips and a fraction chart';
const PREVIOUS_KNOWLEDGE = 'Pupils can count objects and share them equally among friends';
const ASSIGNMENT = 'Draw a circle in your notebook and shade one quarter of it';
const REFERENCES = 'New General Maths for Nigerian Schools, Book 4, pages 20-24';
const sectionsOf = (particulars: Record<string, string>): [string, string][] => [
  ...Object.entries(particulars).map(([name, value]): [string, string] => [`the ${name.replace(/_/g, ' ')}`, value]),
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
  'Teacher praises the pupils and collects their slates.',
];
/** What the pupils do in each stage, in the notes that give the pupils' part beside the teacher's. */
const PUPILS_TEXTS = [
  'Pupils tell the class how they shared it.',
  'Pupils copy the fractions into their exercise books.',
  'Pupils work alone and hold up their slates.',
  'Pupils say the new words after the teacher.',
  'Pupils hand in their slates.',
];
/** The steps listed inside the middle stage. */
const STEP_TEXTS = [
  'Teacher cuts an orange into two equal parts and names each part one half.',
  'Pupils fold paper strips into two and four equal parts and shade one part.',
  'Teacher writes fractions on the board: the top number is the numerator.',
  'Pupils in groups share twelve bottle tops into four equal parts.',
  'Volunteers show their answers on the board and the class checks them.',
];
/** What the pupils do in each step, in the notes that give the pupils' part. */
const STEP_PUPILS_TEXTS = [
  'Pupils watch and name each part.',
  'Pupils show their folded strips to a partner.',
  'Pupils copy the fractions and circle each numerator.',
  'Pupils count the bottle tops in each part aloud.',
  'Pupils clap for each right answer.',
];

/** The names of a lesson's stages, the keys a model writes for them, and whether they are named by their place alone. */
interface StageSet {
  names: string[];
  keys: string[];
  byPlace?: true;
}
const STAGE_SETS: StageSet[] = [
  { names: ['Introduction', 'Presentation', 'Evaluation', 'Conclusion'], keys: ['introduction', 'presentation', 'evaluation', 'conclusion'] },
  { names: ['Set Induction', 'Lesson Development', 'Evaluation', 'Summary'], keys: ['set_induction', 'lesson_development', 'evaluation', 'summary'] },
  { names: ['Step I', 'Step II', 'Step III'], keys: ['Step_I', 'Step_II', 'Step_III'], byPlace: true },
  { names: ['Revision of previous lesson', 'Explanation', 'Class activity', 'Wrap-up'],
    keys: ['revision_of_previous_lesson', 'explanation', 'class_activity', 'wrap_up'] },
  { names: ['Warm-up', 'Demonstration', 'Group work', 'Plenary'], keys: ['Warm-up', 'Demonstration', 'Group Work', 'Plenary'] },
];
/**
 * Stages after the introduction named by their place alone, as in "Introduction (5 minutes): …" followed by
 * "Step 1 (10 minutes): …" lines: each line is a stage of its own, not a step of the introduction.
 */
const STEP_NAMED: StageSet = {
  names: ['Introduction', 'Step 1', 'Step 2', 'Step 3', 'Conclusion'],
  keys: ['introduction', 'step_1', 'step_2', 'step_3', 'conclusion'],
  byPlace: true,
};
/** Each stage's minutes when it is timed, 40 in all; the middle stage, which may list steps, has 20. */
const BUDGETS: Record<number, number[]> = { 3: [5, 20, 15], 4: [5, 20, 10, 5], 5: [5, 10, 10, 10, 5] };
const MIDDLE = 1;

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
  'apart keys': 'apart, in sibling keys "introduction_time"',
  'apart text': 'apart, in one text "Introduction - 5 mins, …"',
  some: 'on some stages only',
};
type Placement = keyof typeof PLACEMENTS;

const OBJECTIVES_FORMS = {
  list: 'a list',
  'list led in': 'a list led in by "…should be able to:"',
  'numbered lines': 'lines "1. …"',
  'run-on': 'a lead-in and "(i) … (ii) … (iii) …" on one line',
  'lettered lines': 'lines "a) …"',
  domains: 'a record by domain, "cognitive", "affective", "psychomotor"',
};
type ObjectivesForm = keyof typeof OBJECTIVES_FORMS;
const OBJECTIVES_KEYS = ['objectives', 'learning_objectives', 'behavioural_objectives', 'Specific Objectives'];
const OBJECTIVES_LABELS: Record<string, string> = {
  objectives: 'Objectives',
  learning_objectives: 'Learning Objectives',
  behavioural_objectives: 'Behavioural Objectives',
  'Specific Objectives': 'Specific Objectives',
};

/** Where a stage's own minutes are written: by its name, in a field, in its text, in a title line, or apart. */
type Place = 'key' | 'field' | 'text end' | 'text start' | 'title line' | 'apart';

interface Step {
  text: string;
  /** What the pupils do, in the notes that give the pupils' part. */
  pupils: string | null;
  minutes: number | null;
}

/** A stage of a note: what it says, and where its minutes are written. */
interface Stage {
  index: number;
  name: string;
  key: string;
  /** What happens; null when its steps say it. */
  text: string | null;
  /** What the pupils do, in the notes that give the pupils' part; a stage of steps gives it in its steps. */
  pupils: string | null;
  /** Its own minutes, written where `place` says; null when it has none. */
  minutes: number | null;
  place: Place | null;
  steps: Step[];
}

/** What a note says, whatever form it is written in, and what the planner must show of it. */
interface Lesson {
  name: string;
  set: StageSet;
  stages: Stage[];
  placement: Placement;
  pupils: boolean;
  objectivesForm: ObjectivesForm;
  objectivesKey: string;
  particulars: Record<string, string>;
  expected: Expected;
}

/** `minutes` cut into `count` whole parts, the first taking what is left over. */
function split(minutes: number, count: number): number[] {
  const each = Math.floor(minutes / count);
  return Array.from({ length: count }, (_, j) => each + (j === 0 ? minutes - each * count : 0));
}

/** Where a stage's own minutes stand, and whether its steps carry theirs. */
function timing(placement: Placement, index: number, withSteps: boolean, stepsTimed: boolean, turn: number): {
  place: Place | null;
  stepsTimed: boolean;
} {
  if (placement.startsWith('apart')) return { place: 'apart', stepsTimed };
  switch (placement) {
    case 'none':
      return { place: null, stepsTimed: false };
    case 'steps':
      return { place: null, stepsTimed: true };
    case 'some':
      // The first and third (and fifth) stages are timed, each in its own way; the others share what they leave.
      return { place: index % 2 === 1 ? null : index === 0 ? 'key' : index === 2 && turn % 2 === 0 ? 'field' : 'text end', stepsTimed: false };
    case 'text end':
    case 'text start':
      // A stage of steps has no text of its own to carry its minutes: its steps do.
      return withSteps ? { place: null, stepsTimed: true } : { place: placement, stepsTimed: false };
    default:
      return { place: placement as Place, stepsTimed };
  }
}

function stagesOf(set: StageSet, stepCount: number, placement: Placement, pupils: boolean, stepsTimed: boolean, turn: number): Stage[] {
  const budget = BUDGETS[set.names.length];
  return set.names.map((name, index) => {
    const withSteps = stepCount > 0 && index === MIDDLE;
    const timed = timing(placement, index, withSteps, stepsTimed, turn);
    const stepMinutes = split(budget[index], stepCount);
    return {
      index,
      name,
      key: set.keys[index],
      text: withSteps ? null : STAGE_TEXTS[index],
      pupils: pupils && !withSteps ? PUPILS_TEXTS[index] : null,
      minutes: timed.place === null ? null : budget[index],
      place: timed.place,
      steps: withSteps
        ? STEP_TEXTS.slice(0, stepCount).map((text, j) => ({
          text,
          pupils: pupils ? STEP_PUPILS_TEXTS[j] : null,
          minutes: timed.stepsTimed ? stepMinutes[j] : null,
        }))
        : [],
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
    texts: [stage.text, stage.pupils, ...stage.steps.flatMap((step) => [step.text, step.pupils])].filter((t): t is string => t !== null),
    steps: stage.steps.map((step) => step.text),
    minutes: stage.minutes ?? stepsSum,
    from,
  };
}

interface LessonParts {
  set: StageSet;
  stepCount: number;
  stepsTimed: boolean;
  placement: Placement;
  pupils: boolean;
  objectivesForm: ObjectivesForm;
  objectivesKey: string;
  more: [string, string] | null;
  turn: number;
}

function lessonOf({ set, stepCount, stepsTimed, placement, pupils, objectivesForm, objectivesKey, more, turn }: LessonParts): Lesson {
  const stages = stagesOf(set, stepCount, placement, pupils, stepsTimed, turn);
  const particulars: Record<string, string> = { ...PARTICULARS, ...(more === null ? {} : Object.fromEntries([more])) };
  const stepsNamed = stepCount === 0 ? 'no steps' : `${stepCount} steps in the middle stage${stages[MIDDLE].steps[0].minutes === null ? '' : ', timed'}`;
  return {
    name: [
      set.names.join(', '),
      stepsNamed,
      `minutes ${PLACEMENTS[placement]}`,
      ...(pupils ? ["the pupils' part beside the teacher's"] : []),
      `objectives as ${OBJECTIVES_FORMS[objectivesForm]} under "${objectivesKey}"`,
      ...(more === null ? [] : [`a particular "${more[0]}"`]),
    ].join('; '),
    set,
    stages,
    placement,
    pupils,
    objectivesForm,
    objectivesKey,
    particulars,
    expected: {
      stages: stages.map(expectedOf),
      objectives: objectivesForm === 'domains' ? DOMAIN_OBJECTIVES.map(([, objective]) => objective) : OBJECTIVES,
      leadIn: LEAD_IN,
      sections: sectionsOf(particulars),
    },
  };
}

// ---- How a note is written ----

const FORMS = {
  record: 'a record keyed by the stage names',
  labels: 'a record keyed by the stage names with labels of their place',
  records: 'a list of stage records',
  pairs: 'a list of [name, text] pairs',
  items: 'a list of one-line items "Name | 5 minutes | text"',
  text: 'one text with labels',
  table: 'one text with a Markdown table',
};
type Form = keyof typeof FORMS;

const STEPS_FORMS = {
  texts: 'a list of texts',
  lines: 'lines of one text, or rows of a table under the stage',
  records: 'a list of records',
  keyed: 'a record keyed by their place',
  'two columns': "records of the teacher's and the pupils' activities",
};
type StepsForm = keyof typeof STEPS_FORMS;

/** Whether a note can be written in a form, with its steps (when it lists any) in a steps form. */
function fits(lesson: Lesson, form: Form, steps: StepsForm | null): boolean {
  const { placement, pupils, set } = lesson;
  const apart = placement.startsWith('apart');
  // Records of the teacher's and the pupils' activities need the pupils' part.
  if (steps === 'two columns' && !pupils) return false;
  switch (form) {
    case 'record':
    case 'records':
      return true;
    case 'labels':
      // Stages named by their place alone ("Step I") have no label of place to add, and a title line is keyed
      // by its place already ("step_1").
      return !set.byPlace && placement !== 'title line';
    case 'pairs':
    case 'items':
      // A pair and a one-line item hold a stage's one text, where the pupils' part has no place of its own; a
      // title line is a one-line item of its own kind. A one-line item holds no steps either: they are lines.
      return !pupils && placement !== 'title line' && (form === 'pairs' || steps === null);
    case 'text':
      // One text writes steps as lines under the stage's label, and its minutes by its labels, never apart.
      return (steps === null || steps === 'lines') && !apart;
    case 'table':
      // A table writes steps as rows under the stage's row, which cannot be told from the stages' own rows when
      // these are named by their place too ("Step II", then "Step 1"). A title line holds a whole stage in one
      // text, which a row splits into cells; minutes are in the table's own cells, never apart.
      return (steps === null || (steps === 'lines' && !set.byPlace)) && placement !== 'title line' && !apart;
  }
}

/** Minutes as a model writes them, in one of its spellings. */
const mins = (minutes: number | null, spelling: number) => `${minutes} ${['minutes', 'mins', 'min'][spelling % 3]}`;
const ROMAN = ['I', 'II', 'III', 'IV', 'V'];
const snake = (name: string) => name.toLowerCase().replace(/[^a-z0-9]+/g, '_');
const capitalised = (key: string) => `${key.charAt(0).toUpperCase()}${key.slice(1).replace(/_/g, ' ')}`;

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

// -- Steps --

/** A step as one text, the pupils' part run on after the teacher's. */
const stepText = (step: Step) => (step.pupils === null ? step.text : `${step.text} ${step.pupils}`);
/** "Step 1 (5 mins): …" */
const stepLine = (step: Step, j: number) => `Step ${j + 1}${step.minutes === null ? '' : ` (${step.minutes} mins)`}: ${stepText(step)}`;
/** The keys of a record of steps, by their place; the last spelling carries the step's minutes: "Step I (10 mins)". */
const STEP_KEYS: ((j: number) => string)[] = [
  (j) => `step_${j + 1}`,
  (j) => `${['first', 'second', 'third', 'fourth', 'fifth'][j]}_step`,
  (j) => `Step ${'ABCDE'[j]}`,
  (j) => `Step ${ROMAN[j]}`,
];

function stepsValue(form: StepsForm, steps: Step[], turn: number): unknown {
  switch (form) {
    case 'texts':
      return steps.map(stepLine);
    case 'lines':
      return steps.map(stepLine).join('\n');
    case 'records':
      return steps.map((step, j) => ({ step: j + 1, activity: stepText(step), ...(step.minutes === null ? {} : { time: `${step.minutes} mins` }) }));
    case 'keyed': {
      const spelling = Math.floor(turn / 2) % STEP_KEYS.length;
      const inKey = spelling === STEP_KEYS.length - 1;
      return Object.fromEntries(steps.map((step, j) => {
        const minutes = step.minutes === null ? '' : ` (${step.minutes} mins)`;
        return [`${STEP_KEYS[spelling](j)}${inKey ? minutes : ''}`, `${stepText(step)}${inKey ? '' : minutes}`];
      }));
    }
    case 'two columns':
      return steps.map((step, j) => ({
        step: `Step ${j + 1}`,
        teacher_activity: step.text,
        pupils_activity: step.pupils,
        ...(step.minutes === null ? {} : { duration: `${step.minutes} minutes` }),
      }));
  }
}

/** What a stage says as one value: its steps, or its text with the minutes that stand in it. */
const saidOf = (s: Stage, steps: StepsForm | null, turn: number) => (s.steps.length > 0 && steps !== null ? stepsValue(steps, s.steps, turn) : textOf(s));

// -- The parts of a note around its stages, in JSON --

function objectivesValue(lesson: Lesson, oneText: boolean): unknown {
  switch (lesson.objectivesForm) {
    case 'list':
      return oneText ? OBJECTIVES.join('\n') : OBJECTIVES;
    case 'list led in':
      return oneText ? [LEAD_IN, ...OBJECTIVES].join('\n') : [LEAD_IN, ...OBJECTIVES];
    case 'numbered lines':
      return numberedList(OBJECTIVES);
    case 'run-on':
      return `${LEAD_IN} ${OBJECTIVES.map((o, i) => `(${ROMAN[i].toLowerCase()}) ${o}`).join(' ')}`;
    case 'lettered lines':
      return OBJECTIVES.map((o, i) => `${'abc'[i]}) ${o}`).join('\n');
    case 'domains':
      return oneText ? DOMAIN_OBJECTIVES.map(([domain, o]) => `${capitalised(domain)}: ${o}`).join('\n') : Object.fromEntries(DOMAIN_OBJECTIVES);
  }
}

/** A note's particulars, objectives, materials and previous knowledge, then its stages, then its assignment and references. */
function around(lesson: Lesson, stages: Record<string, unknown>): Record<string, unknown> {
  return {
    ...lesson.particulars,
    [lesson.objectivesKey]: objectivesValue(lesson, false),
    instructional_materials: MATERIALS,
    previous_knowledge: PREVIOUS_KNOWLEDGE,
    ...stages,
    assignment: ASSIGNMENT,
    references: REFERENCES,
  };
}

/** The sibling key of a stage's minutes: {"introduction_time": "5 minutes"} or {"introduction_duration": 5}. */
const siblingKey = (s: Stage, turn: number): [string, unknown] =>
  turn % 2 === 0 ? [`${snake(s.name)}_time`, mins(s.minutes, 0)] : [`${snake(s.name)}_duration`, s.minutes];

/** The stages' minutes given apart from them, keyed by their names: a record, a list, sibling keys or one text. */
function apartMinutes(lesson: Lesson, turn: number): Record<string, unknown> {
  const { stages } = lesson;
  switch (lesson.placement) {
    case 'apart record':
      return turn % 2 === 0
        ? { time_allocation: Object.fromEntries(stages.map((s) => [s.key, mins(s.minutes, 0)])) }
        : { timing: Object.fromEntries(stages.map((s) => [s.name, s.minutes])) };
    case 'apart list':
      return { timing: stages.map((s) => ({ stage: s.name, minutes: s.minutes })) };
    case 'apart texts':
      return { time_allocation: stages.map((s) => `${s.name} - ${mins(s.minutes, 0)}`) };
    case 'apart keys':
      return Object.fromEntries(stages.map((s) => siblingKey(s, turn)));
    case 'apart text':
      return { [turn % 2 === 0 ? 'time_allocation' : 'timing']: stages.map((s) => `${s.name} - ${mins(s.minutes, 1)}`).join(', ') };
    default:
      return {};
  }
}

// -- Records keyed by the stages --

/** A stage's value under its key: what it says, in a record when its minutes or the pupils' part stand beside it. */
function keyedValue(s: Stage, steps: StepsForm | null, turn: number): unknown {
  const said = saidOf(s, steps, turn);
  if (s.place !== 'field' && s.pupils === null) return said;
  const what = s.steps.length > 0
    ? { steps: said }
    : s.pupils !== null
      ? { teacher_activity: said, pupils_activity: s.pupils }
      : { [s.index % 2 === 0 ? 'activity' : 'description']: said };
  return { ...(s.place === 'field' ? timeField(s) : {}), ...what };
}

/** Keys that carry a label of the stage's place; the last cannot take minutes after it. */
const PLACE_LABELS: ((s: Stage) => string)[] = [
  (s) => `Step ${s.index + 1}: ${s.name}`,
  (s) => `${ROMAN[s.index]}. ${s.name}`,
  (s) => `${s.index + 1}. ${s.name}`,
  (s) => `Stage ${s.index + 1} - ${s.name}`,
  (s) => `${s.name} Stage`,
  (s) => `step${s.index + 1}_${snake(s.name)}`,
];

/**
 * The stages keyed by their names ("set_induction", or "Set Induction (5 minutes)" when the minutes stand by
 * the name) or by their names with a label of their place ("Stage 1 - Set Induction"); stages written as
 * title lines are keyed by their place ("step_1"). Minutes in sibling keys stand after their stage's key.
 */
function keyedStages(lesson: Lesson, form: 'record' | 'labels', steps: StepsForm | null, turn: number): { keyed: Record<string, unknown>; detail: string } {
  const minutesInKey = lesson.stages.some((s) => s.place === 'key');
  const placeLabel = PLACE_LABELS[turn % (minutesInKey ? PLACE_LABELS.length - 1 : PLACE_LABELS.length)];
  const keyOf = (s: Stage) => {
    const name = form === 'labels' ? placeLabel(s) : s.place === 'key' ? s.name : s.key;
    return s.place === 'key' ? `${name} (${mins(s.minutes, s.index)})` : name;
  };
  const keyed = Object.fromEntries(lesson.stages.flatMap((s): [string, unknown][] => {
    if (s.place === 'title line') return [[`step_${s.index + 1}`, titleLine(s)]];
    const entry: [string, unknown] = [keyOf(s), keyedValue(s, steps, turn)];
    return lesson.placement === 'apart keys' ? [entry, siblingKey(s, turn)] : [entry];
  }));
  return { keyed, detail: form === 'labels' ? `keys such as "${keyOf(lesson.stages[0])}"` : '' };
}

// -- Lists of stages --

/** The keys of a stage record: its name, its text, its minutes. */
const RECORD_KEYS = [
  { name: 'stage', text: 'description', time: 'duration' },
  { name: 'activity', text: 'description', time: 'time' },
  { name: 'name', text: 'activities', time: 'duration' },
  { name: 'title', text: 'content', time: 'time' },
  { name: 'step', text: 'activity', time: 'time' },
];
const LIST_KEYS = ['procedure', 'lesson_steps', 'activities', 'stages'];

/** {"stage": "Introduction", "duration": 5, "description": "…"}, the pupils' part beside the teacher's when the note gives it. */
function stageRecord(s: Stage, steps: StepsForm | null, turn: number): unknown {
  if (s.place === 'title line') return titleLine(s);
  const keys = RECORD_KEYS[turn % RECORD_KEYS.length];
  const time = s.place === 'field' ? { [keys.time]: keys.time === 'duration' ? s.minutes : mins(s.minutes, 1) } : {};
  // A stage's steps stand under "steps", or under the key of its text: the teacher's column when the note gives the pupils' part.
  const stepsKey = turn % 2 === 0 ? 'steps' : s.steps[0]?.pupils != null ? 'teacher_activity' : keys.text;
  const what = s.steps.length > 0
    ? { [stepsKey]: saidOf(s, steps, turn) }
    : s.pupils !== null
      ? { teacher_activity: textOf(s), pupils_activity: s.pupils }
      : { [keys.text]: textOf(s) };
  return { [keys.name]: labelOf(s), ...time, ...what };
}

/** ["Introduction", "…"], with the minutes as a third element when they stand in a field. */
const pairOf = (s: Stage, steps: StepsForm | null, turn: number) => [labelOf(s), saidOf(s, steps, turn), ...(s.place === 'field' ? [mins(s.minutes, 0)] : [])];

/**
 * "Introduction | 5 minutes | …", the minutes in a cell of their own when they stand in a field; an untimed
 * stage is "Introduction | …": the first cell names the stage, the last is its text, and a cell of minutes is
 * known by its shape.
 */
const itemOf = (s: Stage, prefix: string) => `${prefix}${[labelOf(s), ...(s.place === 'field' ? [mins(s.minutes, 0)] : []), textOf(s)].join(' | ')}`;

// -- One text --

const STYLES = { bold: 'bold labels', heading: '"## " headings', capitals: 'names in capitals', plain: '"Name:" lines' };
type Style = keyof typeof STYLES;

/**
 * The styles a note written as one text can take. "Name:" lines label nothing that other lines cannot look
 * like: a stage's steps ("Step 1: …") under stages named by their place, or a text with a colon of its own
 * ("Teacher asks: …") on a line of its own under a "Time:" line, would read as labels too.
 */
const stylesFor = (lesson: Lesson): Style[] =>
  (Object.keys(STYLES) as Style[]).filter(
    (style) => style !== 'plain' || !(lesson.stages.some((s) => s.place === 'field') || (lesson.set.byPlace && lesson.stages.some((s) => s.steps.length > 0))),
  );

/** A section of a note written as one text: its label, and what follows, on the label's line or under it. */
function labelled(style: Style, name: string, body: string, { minutes = '', under = false } = {}): string {
  const label = `${style === 'capitals' ? name.toUpperCase() : name}${minutes}`;
  const below = under || body.includes('\n');
  switch (style) {
    case 'bold':
      return below ? `**${label}:**\n${body}` : `**${label}:** ${body}`;
    case 'heading':
      return `## ${label}\n${body}`;
    default:
      return below ? `${label}:\n${body}` : `${label}: ${body}`;
  }
}

/** A stage of a note written as one text: "**Introduction (5 minutes):** …", its time, its parts or its steps on the lines under it. */
function textStage(s: Stage, style: Style): string {
  if (s.place === 'title line') return titleLine(s);
  const body = [
    ...(s.place === 'field' ? [`Time: ${mins(s.minutes, 0)}`] : []),
    ...(s.steps.length > 0
      ? s.steps.map(stepLine)
      : s.pupils !== null
        ? [`Teacher's activity: ${textOf(s)}`, `Pupils' activity: ${s.pupils}`]
        : [textOf(s)]),
  ];
  return labelled(style, s.name, body.join('\n'), { minutes: s.place === 'key' ? ` (${mins(s.minutes, s.index)})` : '' });
}

/**
 * A whole note written as one text, its sections labelled around its stages; a table may hold some of them as
 * rows. A note of headings gives its particulars on bold lines under its title, as Markdown notes do.
 */
function oneText(lesson: Lesson, style: Style, stages: string, sectionsInTable = false): string {
  const line = (name: string, body: string, under = false) => labelled(style, name, body, { under });
  const particular = ([key, value]: [string, string]) => labelled(style === 'heading' ? 'bold' : style, capitalised(key), value);
  return [
    ...(style === 'heading' ? [`# Lesson Plan: ${lesson.particulars.topic}`] : []),
    Object.entries(lesson.particulars).map(particular).join('\n'),
    line(OBJECTIVES_LABELS[lesson.objectivesKey], objectivesValue(lesson, true) as string, true),
    ...(sectionsInTable ? [] : [[line('Instructional Materials', MATERIALS), line('Previous Knowledge', PREVIOUS_KNOWLEDGE)].join('\n')]),
    stages,
    [...(sectionsInTable ? [] : [line('Assignment', ASSIGNMENT)]), line('References', REFERENCES)].join('\n'),
  ].join('\n\n');
}

// -- A Markdown table --

type Column = 'number' | 'name' | 'text' | 'pupils' | 'time';
const COLUMN_ORDERS: Column[][] = [
  ['name', 'text', 'pupils', 'time'],
  ['time', 'name', 'text', 'pupils'],
  ['number', 'name', 'text', 'pupils', 'time'],
  ['name', 'time', 'text', 'pupils'],
];
/** A table's Total row, in the spellings models use: the label in the stage column, or in another. */
const TOTALS: { label: string; value: (minutes: number) => string; column: Column }[] = [
  { label: 'Total', value: (m) => `${m}`, column: 'name' },
  { label: '**Total**', value: (m) => `**${m} mins**`, column: 'name' },
  { label: 'Total', value: (m) => `${m} minutes`, column: 'text' },
  { label: 'TOTAL TIME', value: (m) => `${m} mins`, column: 'name' },
];

/**
 * The orders a table's columns can stand in: a number column first ("1" or "Step 1") only when no steps' rows
 * and no names of place would clash with it.
 */
const columnOrders = (lesson: Lesson): Column[][] =>
  COLUMN_ORDERS.filter((order) => !order.includes('number') || (!lesson.set.byPlace && lesson.stages.every((s) => s.steps.length === 0)));

/**
 * "| Stage | Teacher's activity | Pupils' activity | Time |" and a row for each stage, its steps' rows under it,
 * the columns in the order given, a time column when anything is timed in one. A table whose stages are all
 * timed in its time column ends with a Total row; some tables hold the previous knowledge, the materials and
 * the assignment as rows too.
 */
function markdownTable(lesson: Lesson, order: Column[], turn: number): { table: string; sectionRows: boolean; detail: string } {
  const { stages, pupils } = lesson;
  const timeColumn = stages.some((s) => s.place === 'field' || s.steps.some((step) => step.minutes !== null));
  const columns = order.filter((c) => (c !== 'pupils' || pupils) && (c !== 'time' || timeColumn));
  const numberedBy = Math.floor(turn / 2) % 2 === 0 ? 'S/N' : 'Step';
  const head: Record<Column, string> = {
    number: numberedBy,
    name: columns.includes('number') && numberedBy === 'Step' ? 'Stage' : ['Step', 'Stage'][turn % 2],
    text: pupils ? "Teacher's activity" : ['Activity', 'Description'][turn % 2],
    pupils: "Pupils' activity",
    time: ['Time', 'Duration'][turn % 2],
  };
  type Cells = Partial<Record<Column, string>>;
  const row = (cells: Cells) => `| ${columns.map((c) => cells[c] ?? '').join(' | ')} |`;
  const sectionRows = Math.floor(turn / 3) % 2 === 0;
  const total = TOTALS[turn % TOTALS.length];
  const totalled = stages.every((s) => s.place === 'field');
  const rows: Cells[] = [
    ...(sectionRows ? [{ name: 'Previous knowledge', text: PREVIOUS_KNOWLEDGE }, { name: 'Instructional materials', text: MATERIALS }] : []),
    ...stages.flatMap((s): Cells[] => [
      {
        number: numberedBy === 'S/N' ? `${s.index + 1}` : `Step ${s.index + 1}`,
        name: labelOf(s),
        text: s.steps.length > 0 ? '' : textOf(s),
        pupils: s.pupils ?? '',
        time: s.place === 'field' ? mins(s.minutes, 1) : '',
      },
      ...s.steps.map((step, j) => ({
        name: `Step ${j + 1}`,
        text: step.text,
        pupils: step.pupils ?? '',
        time: step.minutes === null ? '' : `${step.minutes} mins`,
      })),
    ]),
    ...(sectionRows ? [{ name: 'Assignment', text: ASSIGNMENT }] : []),
    ...(totalled ? [{ [total.column]: total.label, time: total.value(sum(stages.map((s) => s.minutes ?? 0))) }] : []),
  ];
  return {
    table: [row(head), row(Object.fromEntries(columns.map((c) => [c, '---']))), ...rows.map(row)].join('\n'),
    sectionRows,
    detail: [
      `columns ${columns.map((c) => head[c]).join(', ')}`,
      ...(totalled ? [`a "${total.label}" row`] : []),
      ...(sectionRows ? ['rows for sections'] : []),
    ].join(', '),
  };
}

// -- A whole note in a form --

/** How one text is written: the style of its labels, and the order of its table's columns. */
interface Layout {
  style: Style;
  order: Column[];
}

/** A note written in a form, its steps in a steps form, and laid out so when it is one text. */
function write(lesson: Lesson, form: Form, steps: StepsForm | null, { style, order }: Layout, turn: number): { note: unknown; detail: string } {
  switch (form) {
    case 'record':
    case 'labels': {
      const { keyed, detail } = keyedStages(lesson, form, steps, turn);
      const apart = lesson.placement === 'apart keys' ? {} : apartMinutes(lesson, turn);
      const wrapper = turn % 3;
      if (wrapper === 2) {
        const procedure = turn % 2 === 0 ? 'procedure' : 'lesson_procedure';
        return { note: { lesson_plan: around(lesson, { [procedure]: keyed, ...apart }) }, detail: [detail, `in "${procedure}"`].filter(Boolean).join(', ') };
      }
      const whole = around(lesson, { ...keyed, ...apart });
      const key = turn % 2 === 0 ? 'lesson_note' : 'lesson_plan';
      return { note: wrapper === 0 ? whole : { [key]: whole }, detail: [detail, wrapper === 0 ? 'at the root' : `in "${key}"`].filter(Boolean).join(', ') };
    }
    case 'records':
    case 'pairs':
    case 'items': {
      const prefix = turn % 2 === 0 ? '' : 'ACTIVITY: ';
      const list = lesson.stages.map((s) => (form === 'records' ? stageRecord(s, steps, turn) : form === 'pairs' ? pairOf(s, steps, turn) : itemOf(s, prefix)));
      const listKey = LIST_KEYS[turn % LIST_KEYS.length];
      const whole = around(lesson, { [listKey]: list, ...apartMinutes(lesson, turn) });
      const keys = RECORD_KEYS[turn % RECORD_KEYS.length];
      const detail = [
        `under "${listKey}"`,
        ...(form === 'records' ? [`keys "${keys.name}", "${keys.text}", "${keys.time}"`] : []),
        ...(form === 'items' && prefix !== '' ? ['after "ACTIVITY: "'] : []),
      ].join(', ');
      return { note: Math.floor(turn / 2) % 2 === 0 ? whole : { lesson_plan: whole }, detail };
    }
    case 'text':
    case 'table': {
      const key = ['lesson_note', 'lesson_plan', 'note'][turn % 3];
      if (form === 'text') {
        const stages = lesson.stages.map((s) => textStage(s, style)).join(style === 'heading' ? '\n\n' : '\n');
        return { note: { [key]: oneText(lesson, style, stages) }, detail: STYLES[style] };
      }
      const { table, sectionRows, detail } = markdownTable(lesson, order, turn);
      return { note: { [key]: oneText(lesson, style, table, sectionRows) }, detail: `${detail}; ${STYLES[style]}` };
    }
  }
}

// ---- The table ----

/**
 * The notes: every placement of the minutes, without and with steps in the middle stage, without and with the
 * pupils' part, and the notes whose stages after the introduction are named by their place, in the placements
 * that keep each stage's text on its name's line. The other parts (the stage names, the objectives' form and
 * key, the number of steps, whether the steps carry minutes beside their stage's own, a further particular)
 * turn with the note's place in the table, each at its own pace, so that they mix across it.
 */
const LESSONS: Lesson[] = [
  ...(Object.keys(PLACEMENTS) as Placement[])
    .flatMap((placement) =>
      [false, true].flatMap((withSteps) =>
        [false, true].flatMap((pupils) =>
          // Minutes only on the steps need steps; a title line holds a whole stage on one line, with no steps
          // under it and no pupils' part beside it.
          (placement === 'steps' && !withSteps) || (placement === 'title line' && (withSteps || pupils)) ? [] : [{ placement, withSteps, pupils }],
        ),
      ),
    )
    .map((kind, n) => ({ ...kind, set: STAGE_SETS[n % STAGE_SETS.length] })),
  ...(['none', 'key', 'text end', 'some'] as Placement[]).map((placement) => ({ placement, withSteps: false, pupils: false, set: STEP_NAMED })),
].map(({ set, placement, withSteps, pupils }, n) =>
  lessonOf({
    set,
    stepCount: withSteps ? [3, 4, 5, 2][Math.floor(n / 4) % 4] : 0,
    stepsTimed: (n + Math.floor(n / 4)) % 2 === 0,
    placement,
    pupils,
    objectivesForm: (Object.keys(OBJECTIVES_FORMS) as ObjectivesForm[])[(5 * n) % 6],
    objectivesKey: OBJECTIVES_KEYS[(3 * n) % OBJECTIVES_KEYS.length],
    more: n % 4 === 3 ? MORE_PARTICULARS[Math.floor(n / 4) % MORE_PARTICULARS.length] : null,
    turn: n,
  }),
);

interface Written {
  name: string;
  note: unknown;
}

/**
 * Each note in every form that fits it, its steps in every steps form that fits, as one text in every style
 * that fits, and as a table in every order of its columns (the labels around it in one style or another);
 * the first is the one the others are compared with.
 */
let turn = 0;
const TABLE = LESSONS.map((lesson, n) => {
  const stepsForms: (StepsForm | null)[] = lesson.stages.some((s) => s.steps.length > 0) ? (Object.keys(STEPS_FORMS) as StepsForm[]) : [null];
  const styles = stylesFor(lesson);
  const layouts = (form: Form): Layout[] =>
    form === 'text'
      ? styles.map((style) => ({ style, order: COLUMN_ORDERS[0] }))
      : form === 'table'
        ? columnOrders(lesson).map((order, k) => ({ style: styles[(n + k) % styles.length], order }))
        : [{ style: styles[0], order: COLUMN_ORDERS[0] }];
  const written = (Object.keys(FORMS) as Form[]).flatMap((form) =>
    stepsForms.filter((steps) => fits(lesson, form, steps)).flatMap((steps) =>
      layouts(form).map((layout): Written => {
        const { note, detail } = write(lesson, form, steps, layout, turn++);
        return { name: `${FORMS[form]}${steps === null ? '' : `; steps as ${STEPS_FORMS[steps]}`} (${detail})`, note };
      }),
    ),
  );
  return { name: `note ${String(n + 1).padStart(2, '0')}: ${lesson.name}`, lesson, written };
});

describe('a table of JSON lesson notes built from parts, each written in every form that fits it', () => {
  describe.each(TABLE.map((entry) => [entry.name, entry] as const))('%s', (_, { lesson, written }) => {
    let first: { form: string; read: AnswerPlan } | undefined;
    const firstReading = () => (first ??= { form: written[0].name, read: readAnswer(JSON.stringify(written[0].note), CHOSEN, NOW) });

    it.each(written.map((w, i) => [w.name, w, i] as const))('%s', (_, { note }, i) => {
      const read = readAnswer(JSON.stringify(note), CHOSEN, NOW);
      const problems = problemsOf(lesson.expected, read);
      const reference = i === 0 ? undefined : firstReading();
      if (reference !== undefined) {
        problems.push(...differences(lesson.expected, read, reference.read).map((d) => `(h) unlike the note written as ${reference.form}: ${d}`));
      }
      expect(problems, shown(problems, note, read, reference)).toEqual([]);
    });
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
