// Lesson notes built from parts, for the planner's property tests only: nothing in the app imports this.
//
// A note is what a teacher means (its particulars, its objectives, its stages with their minutes, texts,
// asides, steps and equations); its truth is what the planner must show of it, worked out from the note
// alone. A note is then written in a carrier (a JSON record or list, whiteboard steps, slides, narrated
// segments, a JSON text) and in a dress (bold labels, bullets, numbers, "###" headings, "ACTIVITY:" labels,
// capitals). The truth never depends on the carrier or the dress.

import fc from 'fast-check';
import type { Truth } from './reading-judge';

// ---- What a note says ----

/** What one side of the class does inside a stage: "Teacher: Shows an orange", with or without a closing stop. */
export interface Side {
  who: 'Teacher' | 'Pupils' | 'Learners' | 'Students';
  text: string;
  stop: boolean;
}

/** A labelled line inside a stage that names no stage: "Materials: paper strips", "Assessment: …", "Reference: …". */
export interface Aside {
  label: string;
  text: string;
}

export interface Step {
  text: string;
  minutes: number | null;
}

/** An equation as the model writes it (LaTeX), and as a teacher writes it on the board. */
export interface Equation {
  source: string;
  plain: string;
}

export interface Stage {
  name: string;
  /** Named for one side of the class ("Pupils' Activity"): such a stage always gives its minutes by its name. */
  forOneSide: boolean;
  /** The stage's own minutes; null when it gives none (its steps may). */
  minutes: number | null;
  /** A first line naming what the stage is taught with ("Materials: …"). */
  materials: Aside | null;
  text: string | null;
  sides: Side[];
  steps: Step[];
  equation: Equation | null;
  /** Last lines: an assessment or evaluation line, a reference. */
  checks: Aside[];
}

export type ObjectivesForm = 'list' | 'numbered' | 'lettered' | 'lead-in' | 'run-on' | 'domains';

export interface Objectives {
  form: ObjectivesForm;
  /** The label they are written under ("Learning Objectives"). */
  label: string;
  items: string[];
  /** How the items under a lead-in are marked. */
  leadMark: 'none' | 'dash' | 'number';
  /** Whether a run-on sentence ends with a full stop. */
  stop: boolean;
  /** Whether a JSON note gives lines as a list rather than as one text. */
  asList: boolean;
}

export interface Note {
  topic: string;
  /** The particulars at the note's head, [label, value], in the order written. */
  particulars: [string, string][];
  objectives: Objectives;
  stages: Stage[];
}

// ---- The truth: what the planner must show ----

/** The duration chosen on the screen. */
export const CHOSEN = 40;

const sum = (values: number[]) => values.reduce((a, b) => a + b, 0);

export function truthOf(note: Note): Truth {
  return {
    rows: note.stages.flatMap((s) => {
      const own = [s.materials?.text, s.text, ...s.sides.map((side) => side.text)].filter((t): t is string => typeof t === 'string');
      const checks = s.checks.map((c) => c.text);
      // Steps that each give their minutes are rows of their own, each named after the stage too, unless the stage
      // is the note's only one, when it only heads them; the stage's lines go with the step they are written by.
      if (s.steps.length > 1 && s.steps.every((step) => step.minutes !== null)) {
        const last = s.steps.length - 1;
        const heads = note.stages.length === 1;
        return s.steps.map((step, j) => ({
          title: heads ? `Step ${j + 1}` : `${s.name}: Step ${j + 1}`,
          minutes: step.minutes,
          texts: [...(j === 0 ? own : []), step.text, ...(j === last ? checks : [])],
          equation: j === last ? s.equation?.plain ?? null : null,
        }));
      }
      return [{
        title: s.name,
        minutes: s.minutes,
        texts: [...own, ...s.steps.map((step) => step.text), ...checks],
        equation: s.equation?.plain ?? null,
      }];
    }),
    objectives: note.objectives.items.map((item, i) => `${i + 1}. ${item}`).join('\n'),
    // "40 minutes" is no text of its own: a stage of one may hold it too.
    inNoRow: [
      ...note.particulars.filter(([label]) => label !== 'Duration').map(([, value]) => value),
      ...(note.objectives.form === 'lead-in' || note.objectives.form === 'run-on' ? [LEAD_IN] : []),
      ...note.objectives.items,
    ],
  };
}

// ---- The parts notes are built from ----

/** Stage names from the planner's sections table, names of the teacher's own, and stages named for one side. */
const TABLE_NAMES = [
  'Introduction', 'Presentation', 'Evaluation', 'Conclusion', 'Set Induction', 'Lesson Development', 'Summary', 'Revision',
  'Explanation', 'Class Activity', 'Wrap-up', 'Warm-up', 'Demonstration', 'Group Work', 'Plenary', 'Main Activity', 'Practice', 'Recap',
];
const FREE_NAMES = ['Sharing oranges', 'Bottle-top count', 'Fraction wall', 'Market day sums', 'Paper folding', 'Story of the shared loaf',
  'Song of halves', 'Slate race'];
const SIDE_NAMES = ["Teacher's Activity", "Pupils' Activity", "Learners' Activity", "Students' Activity"];
const NAMES = { table: TABLE_NAMES, free: FREE_NAMES, side: SIDE_NAMES };

const STAGE_TEXTS = [
  'Teacher shows the class a basket of oranges and asks how to share them.',
  'Teacher cuts an orange into four equal parts and names each part.',
  'Pupils fold paper strips into halves and quarters.',
  'Pupils in pairs share twelve bottle tops equally.',
  'Teacher writes the new words on the board and the class reads them aloud.',
  'Pupils shade parts of shapes drawn on their slates.',
  'Teacher sums up the lesson with a short song about sharing.',
];
const TEACHER_TEXTS = [
  'Shows an orange cut into four', 'Draws a circle and shades one half', 'Asks pupils to count the parts',
  'Writes three fractions on the board', 'Reads a short story about sharing bread', 'Holds up a paper strip folded in two',
];
const CLASS_TEXTS = [
  'Count the parts', 'Copy the fractions into their books', 'Name each part aloud', 'Share the bottle tops in their groups',
  'Hold up their slates', 'Say the new words after the teacher',
];
const STEP_TEXTS = [
  'Teacher cuts an orange into two equal parts.', 'Pupils fold a paper strip in two.', 'Teacher writes 1/4 under one part.',
  'Pupils shade one quarter of a circle.', 'Groups share eight sweets into four equal parts.', 'Volunteers show their answers on the board.',
  'Teacher draws a fraction wall.', 'Pupils colour the halves red.', 'Teacher asks which part is bigger.', 'Pupils cut a loaf of paper bread.',
  'Groups compare their strips.', 'Teacher names the top number.', 'Pupils write the bottom number.', 'Pupils read the fractions aloud.',
  'Teacher checks each slate.',
];
const MATERIAL_LABELS = ['Materials', 'Resources', 'Teaching aids', 'Instructional materials'];
const MATERIALS = ['oranges and a knife', 'paper strips', 'a fraction chart', 'bottle tops in a tin', 'a cardboard clock', 'a loaf of bread'];
const ASSESSMENTS = ['Pupils shade one half of a drawn circle.', 'Teacher asks three pupils to name the parts.',
  'Each pupil writes one fraction on a slate.', 'Pupils match fractions to pictures.', 'Teacher marks five sums in each book.'];
const REFERENCES = ['Macmillan Primary Maths Book 4, page 21', 'Numeracy scheme of work, week 4', 'Fractions wall chart guide, page 3',
  'Pupils textbook, unit 6', 'Teachers guide, chapter 2'];
const EQUATIONS: Equation[] = [
  { source: '\\frac{1}{4} + \\frac{1}{4} = \\frac{1}{2}', plain: '1/4 + 1/4 = 1/2' },
  { source: '\\frac{3}{4} - \\frac{1}{4} = \\frac{2}{4}', plain: '3/4 - 1/4 = 2/4' },
  { source: '2x + 3 = 7', plain: '2x + 3 = 7' },
  { source: '\\frac{1}{3} + \\frac{1}{3} = \\frac{2}{3}', plain: '1/3 + 1/3 = 2/3' },
  { source: 'x = \\frac{12}{4} = 3', plain: 'x = 12/4 = 3' },
];

/** Objectives as they are taught: no commas and no "and" of their own, so that a run-on list is plain to read. */
const OBJECTIVE_ITEMS = [
  'define a fraction', 'name the parts of a fraction', 'find one half of a group of objects', 'shade one quarter of a shape',
  'compare two fractions', 'add fractions with the same denominator', 'state the rule for adding fractions', 'solve word problems on fractions',
];
const OBJECTIVE_LABELS = ['Objectives', 'Learning Objectives', 'Behavioural Objectives', 'Specific Objectives'];
const LEAD_IN = 'By the end of this lesson, pupils should be able to:';
const DOMAINS = ['Cognitive', 'Affective', 'Psychomotor'];

const TOPIC = 'Simple fractions';
const PARTICULARS: [string, string][] = [
  ['Subject', 'Mathematics'],
  ['Class', 'Primary 4'],
  ['Topic', TOPIC],
  ['Duration', '40 minutes'],
  ['Date', 'Monday, 10th March 2025'],
  ['Name of School', 'Government Primary School, Ikeja'],
  ['Venue', 'The school hall'],
  ['Teacher', 'Mrs. Adaeze Okafor'],
  ['Term', 'Second term'],
  ['Session', '2024/2025 session'],
];

// ---- Arbitraries ----
//
// What no note holds, because a careful teacher could not read it one way either:
// - steps of which only some give minutes (is the stage's time their sum, or more?); a stage that gives its own
//   minutes and its steps theirs gives the same in both;
// - objectives with commas or an "and" of their own, which a run-on list "1) …, 2) … and 3) …" could not be cut at;
// - a stage's text with a colon of its own ("Teacher asks: …" reads as a side's line);
// - two stages of one name, or a stage named like an aside or a particular ("Materials", "Class");
// - a stage named for one side ("Pupils' Activity") without its own minutes (by its name, in its field or its cell), or
//   with a side's line in it;
// - timed stages that leave an untimed one less than a minute of the 40 chosen;
// - particulars anywhere but at the note's head.

/** A stage as drawn: each choice shrinks towards the plainest stage (a name from the table, its own minutes, one text). */
const rawStage = fc.record({
  nameKind: fc.constantFrom('table', 'free', 'side'),
  nameAt: fc.nat({ max: 40 }),
  timing: fc.constantFrom('own', 'none', 'steps'),
  minutes: fc.constantFrom(5, 10, 15, 20, 2, 3, 4, 6, 8, 12),
  textless: fc.boolean(),
  materials: fc.option(fc.nat({ max: 40 }), { nil: null }),
  sides: fc.constantFrom('none', 'teacher', 'both', 'class'),
  classWord: fc.constantFrom('Pupils', 'Learners', 'Students'),
  sideStop: fc.boolean(),
  steps: fc.constantFrom(0, 2, 3),
  stepsTimed: fc.boolean(),
  equation: fc.boolean(),
  assessment: fc.option(fc.constantFrom('Assessment', 'Evaluation'), { nil: null }),
  reference: fc.boolean(),
});
type RawStage = typeof rawStage extends fc.Arbitrary<infer T> ? T : never;

const rawObjectives = fc.record({
  form: fc.constantFrom<ObjectivesForm>('list', 'numbered', 'lettered', 'lead-in', 'run-on', 'domains'),
  label: fc.nat({ max: OBJECTIVE_LABELS.length - 1 }),
  count: fc.integer({ min: 2, max: 4 }),
  at: fc.nat({ max: OBJECTIVE_ITEMS.length - 1 }),
  leadMark: fc.constantFrom<Objectives['leadMark']>('none', 'dash', 'number'),
  stop: fc.boolean(),
  asList: fc.boolean(),
});

/** `minutes` cut into `count` whole parts, the first taking what is left over. */
function split(minutes: number, count: number): number[] {
  const each = Math.floor(minutes / count);
  return Array.from({ length: count }, (_, j) => each + (j === 0 ? minutes - each * count : 0));
}

/** What a note may hold, by what its carrier can carry. */
export interface Limits {
  /** Whether a stage may list steps (a one-line item cannot hold them). */
  steps: boolean;
}

function stagesOf(raws: RawStage[], limits: Limits): Stage[] {
  const n = raws.length;
  // Timed stages never take so much that an untimed one is left less than a minute: the rows can add up to the 40 chosen.
  const most = Math.floor(CHOSEN / n);
  const used = new Set<string>();
  let stepAt = 0;
  return raws.map((raw, i) => {
    const stepCount = limits.steps ? raw.steps : 0;
    const timing = raw.timing === 'steps' && stepCount === 0 ? 'none' : raw.timing;
    const total = Math.min(raw.minutes, most);
    // A stage named for one side is a stage because its name is timed; untimed, it would read as that side's line.
    const drawn = raw.nameKind === 'side' && timing !== 'own' ? 'table' : raw.nameKind;
    // Names are unique in a note: a pool used up gives way to the table's names.
    const kind = NAMES[drawn].every((name) => used.has(name)) ? 'table' : drawn;
    const pool = NAMES[kind];
    let at = raw.nameAt % pool.length;
    while (used.has(pool[at])) at = (at + 1) % pool.length;
    used.add(pool[at]);
    const forOneSide = kind === 'side';
    const count = Math.min(stepCount, total);
    const stepsTimed = timing === 'steps' || (timing === 'own' && raw.stepsTimed);
    const stepMinutes = split(total, Math.max(count, 1));
    const steps = Array.from({ length: count }, (_, j) => ({ text: STEP_TEXTS[stepAt++ % STEP_TEXTS.length], minutes: stepsTimed ? stepMinutes[j] : null }));
    const sides: Side[] = forOneSide || raw.sides === 'none' ? [] : [
      ...(raw.sides === 'class' ? [] : [{ who: 'Teacher' as const, text: TEACHER_TEXTS[i % TEACHER_TEXTS.length], stop: raw.sideStop }]),
      ...(raw.sides === 'teacher' ? [] : [{ who: raw.classWord, text: CLASS_TEXTS[i % CLASS_TEXTS.length], stop: raw.sideStop }]),
    ];
    // Every stage says something: a stage without steps or sides keeps its own text.
    const text = raw.textless && (steps.length > 0 || sides.length > 0) ? null : STAGE_TEXTS[i % STAGE_TEXTS.length];
    return {
      name: pool[at],
      forOneSide,
      minutes: timing === 'own' ? total : null,
      materials: raw.materials === null ? null : { label: MATERIAL_LABELS[raw.materials % MATERIAL_LABELS.length], text: MATERIALS[i % MATERIALS.length] },
      text,
      sides,
      steps,
      equation: raw.equation ? EQUATIONS[i % EQUATIONS.length] : null,
      checks: [
        ...(raw.assessment === null ? [] : [{ label: raw.assessment, text: ASSESSMENTS[i % ASSESSMENTS.length] }]),
        ...(raw.reference ? [{ label: 'Reference', text: REFERENCES[i % REFERENCES.length] }] : []),
      ],
    };
  });
}

export function noteArbitrary(limits: Limits): fc.Arbitrary<Note> {
  return fc
    .record({
      particulars: fc.subarray(PARTICULARS),
      objectives: rawObjectives,
      stages: fc.array(rawStage, { minLength: 1, maxLength: 5 }),
    })
    .map(({ particulars, objectives, stages }) => {
      const count = objectives.form === 'domains' ? Math.min(objectives.count, DOMAINS.length) : objectives.count;
      return {
        topic: TOPIC,
        particulars,
        objectives: {
          form: objectives.form,
          label: OBJECTIVE_LABELS[objectives.label],
          items: Array.from({ length: count }, (_, j) => OBJECTIVE_ITEMS[(objectives.at + j) % OBJECTIVE_ITEMS.length]),
          leadMark: objectives.leadMark,
          stop: objectives.stop,
          asList: objectives.asList,
        },
        stages: stagesOf(stages, limits),
      };
    });
}

// ---- How a note is written ----

export type Dress = 'bold' | 'bullets' | 'numbers' | 'heading' | 'activity' | 'capitals';
/** The dresses by name, as the tests are named: "bold labels" is "**Introduction (5 minutes):**", and so on. */
export const DRESSES: Record<Dress, string> = {
  bold: 'bold labels',
  bullets: 'bullets',
  numbers: 'numbers',
  heading: '### headings',
  activity: 'ACTIVITY labels',
  capitals: 'capitals',
};

/** How one note is written, beside its carrier and dress: each choice picks one of a few spellings. */
export interface Writing {
  dress: Dress;
  /** Which spelling of the dress ("**Name:**" or "**Name**:", "-" or "*" or "•", a bold label inside a bullet…). */
  variant: number;
  /** "5 minutes", "5 mins" or "5 min". */
  spelling: number;
  /** Whether a stage's own text follows its label on the label's line, where the dress allows it. */
  inline: boolean;
  /** Where a stage's own minutes stand: by its name, on a "Time:" line first in the stage, or in a field of their own. */
  minutesAt: 'name' | 'line' | 'field';
  /** Which of its shapes the carrier takes (record keys, a value's kind, how a slide splits its lines…). */
  shape: number;
  /** How steps are given where a carrier has a choice: lines, records, or [name, text] pairs. */
  stepsAs: 'lines' | 'records' | 'pairs';
  /** Whether a JSON note is wrapped in a key of its own. */
  wrapped: boolean;
}

export const writingArbitrary = (dress: Dress): fc.Arbitrary<Writing> =>
  fc.record({
    dress: fc.constant(dress),
    variant: fc.nat({ max: 5 }),
    spelling: fc.nat({ max: 2 }),
    inline: fc.boolean(),
    minutesAt: fc.constantFrom<Writing['minutesAt']>('name', 'line', 'field'),
    shape: fc.nat({ max: 5 }),
    stepsAs: fc.constantFrom<Writing['stepsAs']>('lines', 'records', 'pairs'),
    wrapped: fc.boolean(),
  });

const caps = (w: Writing) => w.dress === 'capitals';
/** Minutes in words as the writing spells them: "5 minutes", "5 mins", "5 min"; "1 minute". */
const words = (minutes: number, w: Writing) => `${minutes} ${minutes === 1 ? 'minute' : ['minutes', 'mins', 'min'][w.spelling]}`;
/** Minutes by a stage's name, in capitals where the dress is capitals. */
const spell = (minutes: number, w: Writing) => (caps(w) ? words(minutes, w).toUpperCase() : words(minutes, w));

/** Where a stage's minutes stand in a carrier: a carrier without fields gives them by the name; a stage named for one side always does. */
function minutesPlace(stage: Stage, w: Writing, fields: boolean): Writing['minutesAt'] {
  if (stage.forOneSide && w.minutesAt === 'line') return 'name';
  return w.minutesAt === 'field' && !fields ? 'name' : w.minutesAt;
}

/** A stage's label in the dress: "**Introduction (5 minutes):**", "- Introduction:", "ACTIVITY: Introduction | 5 minutes"… */
function labelOf(name: string, minutes: number | null, index: number, w: Writing): string {
  const m = minutes === null ? null : spell(minutes, w);
  const bracketed = `${name}${m === null ? '' : ` (${m})`}`;
  switch (w.dress) {
    case 'bold':
      return w.variant % 2 === 0 ? `**${bracketed}:**` : `**${bracketed}**:`;
    case 'bullets':
      return `${['-', '*', '•'][w.variant % 3]} ${w.variant >= 3 ? `**${bracketed}:**` : `${bracketed}:`}`;
    case 'numbers':
      return `${index + 1}${w.variant % 2 === 0 ? '.' : ')'} ${w.variant >= 3 ? `**${bracketed}:**` : `${bracketed}:`}`;
    case 'heading':
      return `### ${name}${m === null ? '' : w.variant % 2 === 0 ? ` (${m})` : ` - ${m}`}`;
    case 'activity': {
      const line = `ACTIVITY: ${name}${m === null ? '' : ` | ${m}`}`;
      return [line, `**${line}**`, `### ${line}`, `${index + 1}. ${line}`][w.variant % 4];
    }
    case 'capitals':
      return w.variant % 2 === 0 ? `${bracketed.toUpperCase()}:` : bracketed.toUpperCase();
  }
}

/** A stage's name alone in the dress, where its minutes stand elsewhere (a cell, a field): "**Introduction**", "1. Introduction". */
function nameOf(name: string, index: number, w: Writing): string {
  switch (w.dress) {
    case 'bold':
      return `**${name}**`;
    case 'bullets':
      return `${['-', '*', '•'][w.variant % 3]} ${name}`;
    case 'numbers':
      return `${index + 1}${w.variant % 2 === 0 ? '.' : ')'} ${name}`;
    case 'heading':
      return `### ${name}`;
    case 'activity':
      return `ACTIVITY: ${name}`;
    case 'capitals':
      return name.toUpperCase();
  }
}

/** Whether the dress's label ends so that the stage's text can follow it on its line ("**Introduction:** Teacher …"). */
const inlineFits = (w: Writing) => w.dress === 'bold' || w.dress === 'bullets' || w.dress === 'numbers' || (w.dress === 'capitals' && w.variant % 2 === 0);

/** The label of a section that is no stage ("Objectives") in the dress. */
function sectionLabel(label: string, w: Writing): string {
  switch (w.dress) {
    case 'bold':
      return `**${label}:**`;
    case 'heading':
      return `### ${label}`;
    case 'activity':
    case 'capitals':
      return `${label.toUpperCase()}:`;
    default:
      return `${label}:`;
  }
}

/** A particular on its line: "**Subject:** Mathematics", "SUBJECT: Mathematics", "Subject: Mathematics". */
function particularLine([label, value]: [string, string], w: Writing): string {
  if (w.dress === 'bold' || w.dress === 'heading') return `**${label}:** ${value}`;
  return `${w.dress === 'capitals' ? label.toUpperCase() : label}: ${value}`;
}

const particularKey = (label: string, w: Writing) => (caps(w) ? label.toUpperCase() : label.toLowerCase()).replace(/ /g, '_');

// -- Objectives --

const letters = 'abcd';
function runOn(o: Objectives): string {
  const marked = o.items.map((item, i) => `${i + 1}) ${item}`);
  return `${LEAD_IN} ${marked.slice(0, -1).join(', ')} and ${marked[marked.length - 1]}${o.stop ? '.' : ''}`;
}

/** The objectives' lines as a text gives them. */
function objectiveLines(o: Objectives): string[] {
  switch (o.form) {
    case 'list':
      return o.items;
    case 'numbered':
      return o.items.map((item, i) => `${i + 1}. ${item}`);
    case 'lettered':
      return o.items.map((item, i) => `${letters[i]}) ${item}`);
    case 'lead-in':
      return [LEAD_IN, ...o.items.map((item, i) => (o.leadMark === 'dash' ? `- ${item}` : o.leadMark === 'number' ? `${i + 1}. ${item}` : item))];
    case 'run-on':
      return [runOn(o)];
    case 'domains':
      return o.items.map((item, i) => `${DOMAINS[i]}: ${item}`);
  }
}

/** The objectives as a JSON note gives them: a list, lines in one text, one sentence, or a record by domain. */
function objectivesValue(o: Objectives): unknown {
  switch (o.form) {
    case 'list':
      return o.items;
    case 'domains':
      return Object.fromEntries(o.items.map((item, i) => [DOMAINS[i].toLowerCase(), item]));
    case 'run-on':
      return runOn(o);
    default:
      return o.asList ? objectiveLines(o) : objectiveLines(o).join('\n');
  }
}

const objectivesKey = (o: Objectives, w: Writing) =>
  w.dress === 'activity' ? 'OBJECTIVES:' : caps(w) ? o.label.toUpperCase() : o.label.toLowerCase().replace(/ /g, '_');

// -- A stage's lines --

interface Line {
  kind: 'time' | 'materials' | 'text' | 'side' | 'step' | 'equation' | 'check';
  text: string;
  equation?: Equation;
}

const sideLine = (side: Side) => `${side.who}: ${side.text}${side.stop ? '.' : ''}`;
function stepLine(step: Step, j: number, w: Writing): string {
  if (step.minutes === null) return `Step ${j + 1}: ${step.text}`;
  const one = step.minutes === 1;
  return w.variant % 2 === 0
    ? `Step ${j + 1} (${step.minutes} ${one ? 'min' : 'mins'}): ${step.text}`
    : `Step ${j + 1}: ${step.text} (${step.minutes} ${one ? 'minute' : 'minutes'})`;
}

/** A stage's lines under its label, in order: its time, its materials, its text, each side, its steps, its equation, its checks. */
function linesOf(stage: Stage, w: Writing, fields: boolean): Line[] {
  const timeLine = stage.minutes !== null && minutesPlace(stage, w, fields) === 'line';
  return [
    ...(timeLine ? [{ kind: 'time' as const, text: `Time: ${words(stage.minutes ?? 0, w)}.` }] : []),
    ...(stage.materials ? [{ kind: 'materials' as const, text: `${stage.materials.label}: ${stage.materials.text}` }] : []),
    ...(stage.text === null ? [] : [{ kind: 'text' as const, text: stage.text }]),
    ...stage.sides.map((side) => ({ kind: 'side' as const, text: sideLine(side) })),
    ...stage.steps.map((step, j) => ({ kind: 'step' as const, text: stepLine(step, j, w) })),
    ...(stage.equation ? [{ kind: 'equation' as const, text: stage.equation.plain, equation: stage.equation }] : []),
    ...stage.checks.map((check) => ({ kind: 'check' as const, text: `${check.label}: ${check.text}` })),
  ];
}

/** The minutes that stand by a stage's name, if they do there. */
const minutesByName = (stage: Stage, w: Writing, fields: boolean) => (minutesPlace(stage, w, fields) === 'name' ? stage.minutes : null);

/**
 * A stage as a block of text: its label, then its lines under it (indented under a list item), its own text on
 * the label's line when the writing says so and the dress allows it.
 */
function stageBlock(stage: Stage, index: number, w: Writing, lines: string[], firstIsText: boolean): string {
  const label = labelOf(stage.name, minutesByName(stage, w, false), index, w);
  const indent = w.dress === 'bullets' ? '  ' : w.dress === 'numbers' ? '   ' : '';
  if (w.inline && inlineFits(w) && firstIsText && lines.length > 0) {
    return [`${label} ${lines[0]}`, ...lines.slice(1).map((l) => indent + l)].join('\n');
  }
  return [label, ...lines.map((l) => indent + l)].join('\n');
}

const stageText = (stage: Stage, index: number, w: Writing) => {
  const lines = linesOf(stage, w, false);
  return stageBlock(stage, index, w, lines.map((l) => l.text), lines[0]?.kind === 'text');
};

/** The whole note as one Markdown text: particulars, objectives, then the stages, sections apart by blank lines. */
function noteText(note: Note, w: Writing, { particulars = true } = {}): string {
  return [
    ...(particulars && note.particulars.length > 0 ? [note.particulars.map((p) => particularLine(p, w)).join('\n')] : []),
    [sectionLabel(note.objectives.label, w), ...objectiveLines(note.objectives)].join('\n'),
    ...(w.dress === 'activity' ? ['ACTIVITIES:'] : []),
    ...note.stages.map((s, i) => stageText(s, i, w)),
  ].join('\n\n');
}

// -- JSON notes --

const minutesField = (minutes: number, w: Writing): Record<string, unknown> =>
  w.shape % 2 === 0 ? { duration: minutes } : { time: words(minutes, w) };

const snake = (label: string) => label.toLowerCase().replace(/ /g, '_');

/** A stage's steps as a JSON value: lines, records, or [name, text] pairs. */
function stepsValue(stage: Stage, w: Writing): unknown {
  switch (w.stepsAs) {
    case 'lines':
      return stage.steps.map((step, j) => stepLine(step, j, w));
    case 'records':
      return stage.steps.map((step, j) => ({ step: j + 1, activity: step.text, ...(step.minutes === null ? {} : { time: words(step.minutes, w) }) }));
    case 'pairs':
      return stage.steps.map((step, j) => [`Step ${j + 1}`, `${step.minutes === null ? '' : `(${words(step.minutes, w)}) `}${step.text}`]);
  }
}

/** A stage as a record of fields: its minutes, materials, text, each side, steps, equation and checks under keys of their own. */
function stageFields(stage: Stage, w: Writing, textKey: string): Record<string, unknown> {
  const place = minutesPlace(stage, w, true);
  const text = [...(stage.minutes !== null && place === 'line' ? [`Time: ${words(stage.minutes, w)}.`] : []), ...(stage.text === null ? [] : [stage.text])];
  return {
    ...(stage.minutes !== null && place === 'field' ? minutesField(stage.minutes, w) : {}),
    ...(stage.materials ? { [snake(stage.materials.label)]: stage.materials.text } : {}),
    ...(text.length > 0 ? { [textKey]: text.join('\n') } : {}),
    ...Object.fromEntries(stage.sides.map((side) => [side.who.toLowerCase(), `${side.text}${side.stop ? '.' : ''}`])),
    ...(stage.steps.length > 0 ? { steps: stepsValue(stage, w) } : {}),
    ...(stage.equation ? { example: stage.equation.plain } : {}),
    ...Object.fromEntries(stage.checks.map((check) => [snake(check.label), check.text])),
  };
}

/** What stands around a JSON note's stages: its particulars and objectives, the whole wrapped or not. */
function jsonNote(note: Note, w: Writing, stages: Record<string, unknown>): unknown {
  const whole = {
    ...Object.fromEntries(note.particulars.map(([label, value]) => [particularKey(label, w), value])),
    [objectivesKey(note.objectives, w)]: objectivesValue(note.objectives),
    ...stages,
  };
  return w.wrapped ? { lesson_note: whole } : whole;
}

/** A stage's value under its key: its lines as one text, as a list of lines, or as a record of fields. */
function keyedValue(stage: Stage, w: Writing): unknown {
  switch (w.shape % 3) {
    case 0:
      return linesOf(stage, w, false).map((l) => l.text).join('\n');
    case 1:
      return linesOf(stage, w, false).map((l) => l.text);
    default:
      return stageFields(stage, w, w.shape % 2 === 0 ? 'description' : 'activity');
  }
}

/** A label of a stage's place in a key: "Step 1: Introduction", "Stage 1 - Introduction". */
const placed = (name: string, index: number, w: Writing) => (w.shape % 2 === 0 ? `Step ${index + 1}: ${name}` : `Stage ${index + 1} - ${name}`);

function keyedNote(note: Note, w: Writing, withPlace: boolean): unknown {
  return jsonNote(note, w, Object.fromEntries(note.stages.map((s, i) => {
    // A record of fields carries its minutes in a field; the other values carry them by the key or on a "Time:" line.
    const fields = w.shape % 3 === 2;
    const name = withPlace ? placed(s.name, i, w) : s.name;
    return [labelOf(name, minutesByName(s, w, fields), i, w), keyedValue(s, w)];
  })));
}

const RECORD_KEYS = [
  { name: 'stage', text: 'description' },
  { name: 'activity', text: 'details' },
  { name: 'title', text: 'content' },
  { name: 'name', text: 'activities' },
];

/** A list of stage records: {"stage": "**Introduction (5 minutes):**", "description": "…"}, or the prompt's {"ACTIVITY:": "Introduction | 5 minutes", …}. */
function recordsNote(note: Note, w: Writing): unknown {
  const keys = RECORD_KEYS[w.shape % RECORD_KEYS.length];
  const list = note.stages.map((s, i) => {
    const byName = minutesByName(s, w, true);
    const name = w.dress === 'activity' && w.variant % 2 === 0
      ? { 'ACTIVITY:': `${s.name}${byName === null ? '' : ` | ${spell(byName, w)}`}` }
      : { [keys.name]: labelOf(s.name, byName, i, w) };
    // All the stage's lines in its text, or each part under a key of its own.
    const field = s.minutes !== null && minutesPlace(s, w, true) === 'field' ? minutesField(s.minutes, w) : {};
    const rest = w.shape >= 4 ? { ...field, [keys.text]: linesOf(s, w, true).map((l) => l.text).join('\n') } : stageFields(s, w, keys.text);
    return { ...name, ...rest };
  });
  return jsonNote(note, w, { [w.dress === 'activity' ? 'ACTIVITIES:' : ['activities', 'procedure', 'lesson_steps'][w.shape % 3]]: list });
}

/** [name, text] pairs; steps as a third element of [name, text] pairs when the writing says so. */
function pairsNote(note: Note, w: Writing): unknown {
  const list = note.stages.map((s, i) => {
    const label = labelOf(s.name, minutesByName(s, w, false), i, w);
    const lines = linesOf(s, w, false);
    // Steps stand last in a pair: a stage with lines after its steps (its equation, its checks) writes them as lines.
    const first = lines.findIndex((l) => l.kind === 'step');
    const after = first >= 0 && lines.slice(first).some((l) => l.kind !== 'step');
    if (w.stepsAs !== 'pairs' || s.steps.length === 0 || after) return [label, lines.map((l) => l.text).join('\n')];
    const own = lines.filter((l) => l.kind !== 'step').map((l) => l.text).join('\n');
    return [label, ...(own === '' ? [] : [own]), stepsValue(s, w)];
  });
  return jsonNote(note, w, { activities: list });
}

/** Texts run on in one line: a text that does not close with a stop is closed with ";". */
const runOnLine = (texts: string[]) => texts.map((t, k) => (k < texts.length - 1 && !/[.!?]$/.test(t) ? `${t};` : t)).join(' ');

/** One-line items: "Introduction | 5 minutes | …" with the name dressed, or the dressed label and the stage's texts after it. */
function itemsNote(note: Note, w: Writing): unknown {
  const list = note.stages.map((s, i) => {
    // The minutes stand by the name, in their cell or in the label.
    const texts = runOnLine(linesOf(s, { ...w, minutesAt: 'name' }, false).map((l) => l.text));
    if (w.shape % 2 === 0) {
      return [nameOf(s.name, i, w), ...(s.minutes === null ? [] : [spell(s.minutes, w)]), texts].join(' | ');
    }
    // "### …" and "ACTIVITY: … | 5 minutes" labels end their line, as the prompt's own form does.
    return `${labelOf(s.name, s.minutes, i, w)}${inlineFits(w) ? ' ' : '\n'}${texts}`;
  });
  return jsonNote(note, w, { activities: list });
}

/** The particulars as JSON keys, the objectives and the stages as one text under "lesson_plan". */
const textNote = (note: Note, w: Writing): unknown =>
  ({ ...Object.fromEntries(note.particulars.map(([label, value]) => [particularKey(label, w), value])), lesson_plan: noteText(note, w, { particulars: false }) });

/**
 * The particulars and objectives as lines, then the stages as a Markdown table: a row per stage, its lines
 * in one cell apart by "<br>", its minutes in a time column; its steps as rows of their own under it or as
 * lines of its cell; a Total row when every stage is timed.
 */
function tableNote(note: Note, w: Writing): unknown {
  const timeFirst = w.shape % 2 === 0;
  const row = (name: string, time: string, text: string) => `| ${timeFirst ? [name, time, text].join(' | ') : [name, text, time].join(' | ')} |`;
  const mins = (m: number | null) => (m === null ? '' : spell(m, w));
  const stepRows = w.stepsAs !== 'lines';
  const truth = truthOf(note);
  const rows = note.stages.flatMap((s, i) => {
    // Rows of steps with no minutes under a stage's row with none read as stages of their own just as well ("|
    // Introduction | | … |" then "| Step 1 | | … |"): a teacher could read them either way, so such steps stay in
    // their stage's cell. Timed steps, which are rows of their own, are rows of the table: a row of it is one line.
    const timedSteps = s.steps.length > 1 && s.steps.every((step) => step.minutes !== null);
    const asRows = timedSteps || (stepRows && (s.minutes !== null || s.steps.some((step) => step.minutes !== null)));
    const lines = linesOf({ ...s, steps: asRows ? [] : s.steps }, { ...w, minutesAt: 'field' }, true);
    // What follows timed steps (the equation, the checks) stands in the last one's cell.
    const after = timedSteps ? lines.filter((l) => l.kind === 'equation' || l.kind === 'check').map((l) => l.text) : [];
    const stepText = (step: Step, j: number) => [step.text, ...(j === s.steps.length - 1 ? after : [])].join('<br>');
    return [
      row(nameOf(s.name, i, w), mins(s.minutes), lines.map((l) => l.text).filter((t) => !after.includes(t)).join('<br>')),
      ...(asRows ? s.steps.map((step, j) => row(`Step ${j + 1}`, step.minutes === null ? '' : words(step.minutes, w), stepText(step, j))) : []),
    ];
  });
  const total = truth.rows.every((r) => r.minutes !== null) && w.shape >= 2 ? [row('**Total**', mins(sum(truth.rows.map((r) => r.minutes ?? 0))), '')] : [];
  const table = [row('Stage', w.shape % 3 === 0 ? 'Time' : 'Duration', 'Activity'), row('---', '---', '---'), ...rows, ...total].join('\n');
  return {
    lesson_plan: [
      ...(note.particulars.length > 0 ? [note.particulars.map((p) => particularLine(p, w)).join('\n')] : []),
      [sectionLabel(note.objectives.label, w), ...objectiveLines(note.objectives)].join('\n'),
      table,
    ].join('\n\n'),
  };
}

// -- The teaching assistant's lessons --

const lesson = (mode: string, key: string, list: unknown[]) => ({ title: TOPIC, subject: 'Mathematics', classLevel: 'Pry 4', mode, [key]: list });
const boardStep = (action: string, content: string) => ({ action, content, narration: '', duration: 4000 });

/** A stage's lines cut at its equation: the lines before it, the equation, the lines after it. */
function aroundEquation(lines: Line[]): { before: Line[]; equation: Equation | null; after: Line[] } {
  const at = lines.findIndex((l) => l.kind === 'equation');
  if (at < 0) return { before: lines, equation: null, after: [] };
  return { before: lines.slice(0, at), equation: lines[at].equation ?? null, after: lines.slice(at + 1) };
}

type BoardShape = 'heading and write' | 'step per stage' | 'step per line' | 'all in one';

/**
 * Whiteboard steps: a heading step and a write step per stage; a write step per stage holding its label; a
 * write step per line, labels too; or the whole note in one write step. An equation has its own equation
 * step in its place, but in one write step, where it is written as a teacher writes it.
 */
function boardNote(note: Note, w: Writing, shape: BoardShape): unknown {
  if (shape === 'all in one') return lesson('whiteboard', 'steps', [boardStep('write', noteText(note, w))]);
  const head = note.particulars.map((p) => particularLine(p, w));
  const objectives = objectiveLines(note.objectives);
  const label = sectionLabel(note.objectives.label, w);
  const steps: unknown[] = [];
  const writes = (lines: string[]) => (shape === 'step per line' ? lines.map((l) => boardStep('write', l)) : lines.length > 0 ? [boardStep('write', lines.join('\n'))] : []);
  if (head.length > 0) steps.push(boardStep('heading', TOPIC), ...writes(head));
  if (shape === 'heading and write') steps.push(boardStep('heading', label), ...writes(objectives));
  else steps.push(...writes([label, ...objectives]));
  note.stages.forEach((s, i) => {
    const { before, equation, after } = aroundEquation(linesOf(s, w, false));
    const text = (lines: Line[]) => lines.map((l) => l.text);
    if (shape === 'heading and write') {
      steps.push(boardStep('heading', labelOf(s.name, minutesByName(s, w, false), i, w)), ...writes(text(before)));
    } else if (shape === 'step per stage') {
      steps.push(boardStep('write', stageBlock(s, i, w, text(before), before[0]?.kind === 'text')));
    } else {
      steps.push(...writes([labelOf(s.name, minutesByName(s, w, false), i, w), ...text(before)]));
    }
    if (equation) steps.push(boardStep('equation', equation.source));
    steps.push(...writes(text(after)));
  });
  return lesson('whiteboard', 'steps', steps);
}

/**
 * Slides: a title slide holding the particulars, a slide of the objectives, and a slide per stage titled by its
 * label, its lines in the body and the bullets (the first in the body, or all in the body, or all as bullets),
 * its equation in the slide's equation field.
 */
function slidesNote(note: Note, w: Writing): unknown {
  const slide = (title: string, lines: string[], equation = '') => {
    const [body, bullets] = w.shape % 3 === 0 ? [lines[0] ?? '', lines.slice(1)] : w.shape % 3 === 1 ? [lines.join('\n'), []] : ['', lines];
    return { title, body, bullets, equation, narration: '', duration: 6000 };
  };
  const o = note.objectives;
  const objectivesSlide = o.form === 'lead-in' || o.form === 'run-on'
    ? { ...slide(sectionLabel(o.label, w), []), body: objectiveLines(o)[0], bullets: objectiveLines(o).slice(1) }
    : { ...slide(sectionLabel(o.label, w), []), bullets: objectiveLines(o) };
  return lesson('slideshow', 'slides', [
    ...(note.particulars.length > 0 ? [{ ...slide(TOPIC, []), body: note.particulars.map((p) => particularLine(p, w)).join('\n') }] : []),
    objectivesSlide,
    ...note.stages.map((s, i) => {
      const lines = linesOf(s, w, false);
      return slide(labelOf(s.name, minutesByName(s, w, false), i, w), lines.filter((l) => l.kind !== 'equation').map((l) => l.text), s.equation?.source ?? '');
    }),
  ]);
}

/** Narrated segments: what is shown is the label, the key points are the lines; the equation is a key point, written plain. */
function segmentsNote(note: Note, w: Writing): unknown {
  const segment = (visual: string, keyPoints: string[]) => ({ visual, narration: '', keyPoints, highlightTerms: [], duration: 8000 });
  return lesson('narrated', 'segments', [
    ...(note.particulars.length > 0 ? [segment(TOPIC, note.particulars.map((p) => particularLine(p, w)))] : []),
    segment(sectionLabel(note.objectives.label, w), objectiveLines(note.objectives)),
    ...note.stages.map((s, i) => segment(labelOf(s.name, minutesByName(s, w, false), i, w), linesOf(s, w, false).map((l) => l.text))),
  ]);
}

// ---- The carriers ----

export interface Carrier {
  name: string;
  limits: Limits;
  write: (note: Note, w: Writing) => unknown;
  /** The dresses it is written in, when not every one. */
  dresses?: Dress[];
}

const ALL: Limits = { steps: true };

export const CARRIERS: Carrier[] = [
  { name: 'a record keyed by stage names', limits: ALL, write: (note, w) => keyedNote(note, w, false) },
  { name: 'a record keyed with labels of place', limits: ALL, write: (note, w) => keyedNote(note, w, true) },
  { name: 'a list of stage records', limits: ALL, write: recordsNote },
  { name: 'a list of name and text pairs', limits: ALL, write: pairsNote },
  // A one-line item holds a stage's texts run on, but no steps: steps are lines, or records of their own.
  { name: 'a list of one-line items', limits: { steps: false }, write: itemsNote },
  { name: 'one text with labels', limits: ALL, write: textNote },
  { name: 'one text with a Markdown table', limits: ALL, write: tableNote },
  { name: 'whiteboard steps: a heading step and a write step per stage', limits: ALL, write: (note, w) => boardNote(note, w, 'heading and write') },
  { name: 'whiteboard steps: one write step per stage', limits: ALL, write: (note, w) => boardNote(note, w, 'step per stage') },
  { name: 'whiteboard steps: one write step per line', limits: ALL, write: (note, w) => boardNote(note, w, 'step per line') },
  { name: 'whiteboard steps: the whole note in one write step', limits: ALL, write: (note, w) => boardNote(note, w, 'all in one') },
  { name: 'slides', limits: ALL, write: slidesNote },
  { name: 'narrated segments', limits: ALL, write: segmentsNote },
  // A whole answer in the prompt's activity lines, also as the one text of a record, is read by them, as the prompt
  // asks: their objectives stay as written.
  { name: 'a JSON text', limits: ALL, write: (note, w) => ({ lesson_note: noteText(note, w) }), dresses: ['bold', 'bullets', 'numbers', 'heading', 'capitals'] },
  // Beside another field, the text is a lesson note of the record's, in activity lines too.
  { name: 'a JSON text beside the topic', limits: ALL, write: (note, w) => ({ topic: TOPIC, lesson_note: noteText(note, w) }), dresses: ['activity'] },
  { name: 'the whole answer a JSON text', limits: ALL, write: noteText, dresses: ['bold', 'bullets', 'numbers', 'heading', 'capitals'] },
];
