// A lesson of the teaching assistant lowered to the lines of one document, which is then read as any lesson
// note written as one text is (see note.ts): the whiteboard's steps in order (a heading step is a heading, a
// write step its lines, an equation step its formula as a teacher writes it), slides (the title is a heading,
// the body, bullets and formula its lines), narrated segments (the title, or a visual that heads a part of a
// plan, is a heading; the key points and the visual its lines). What is said aloud goes with the part it is said
// over, after what is written. Each line keeps the index of the step, slide or segment it came from.

import { markdownLines, type MarkdownLine } from './markdown';
import { noteLines, setLabel, type Line } from './note';
import { labelledAsStage, readName } from './names';
import { fieldMinutes, firstLineMinutes, isMinutesKey, saidMinutes, titleMinutes } from './minutes';
import { plainFormula } from './tex';
import { inCapitals, isRecord, isStageName, keyName, text, titleLike, unbracketed, untemplated, withoutPlace } from './words';

export type LessonKind = 'steps' | 'slides' | 'segments';

/** The value of the first key that is `name` in any letter case, with "_", "-" and blanks ignored. */
export function field(record: Record<string, unknown>, name: string): unknown {
  const key = Object.keys(record).find((k) => keyName(k) === keyName(name));
  return key === undefined ? undefined : record[key];
}

const texts = (value: unknown) => (Array.isArray(value) ? value.map(text).filter((t) => t !== '') : []);
/** A text, or a list of lines given for one ("content": ["Line one", "Line two"]). */
const linesText = (value: unknown) => (Array.isArray(value) ? texts(value).join('\n') : text(value));
/** The value of the first of `names` that a record has. */
const firstField = (record: Record<string, unknown>, names: string[]) =>
  names.map((name) => field(record, name)).find((value) => value !== undefined);
const action = (step: Record<string, unknown>) => text(field(step, 'action')).toLowerCase();

// What a whiteboard step does.
const BOARD_ACTIONS = new Set(['heading', 'write', 'equation', 'highlight', 'diagram']);
/** Whether some item of a list has one of the fields that a lesson's parts have, or a whiteboard action. */
const hasAny = (fields: string[]) => (items: unknown[]) =>
  items.some((item) => isRecord(item) && (BOARD_ACTIONS.has(action(item)) || fields.some((name) => field(item, name) !== undefined)));

// A lesson's lists: whiteboard steps, slides, narrated segments. A list under one of these keys without a
// lesson's fields is a plan's own ("steps": [{"title", "duration", …}]).
const LESSON_LISTS: { key: LessonKind; holds: (items: unknown[]) => boolean }[] = [
  { key: 'steps', holds: hasAny(['narration']) },
  { key: 'slides', holds: hasAny(['narration', 'body', 'bullets']) },
  { key: 'segments', holds: hasAny(['narration', 'visual', 'keyPoints']) },
];

/** The kind of lesson a list under `key` is, or null when it is none. */
export function lessonKind(key: string, items: unknown[]): LessonKind | null {
  return LESSON_LISTS.find((list) => keyName(key) === list.key && list.holds(items))?.key ?? null;
}

/** A text's words in lower case, without its punctuation and blanks. */
const wordsOf = (value: string) => value.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter((word) => word !== '');

/**
 * Whether a heading names the lesson's topic as its title does, in words: the title holds the heading's words in
 * a row ("Solving Linear Equations" in "Lesson Plan: Solving Linear Equations in One Variable"), or the heading
 * holds the title's. A heading that names a stage ("Introduction") names a part of the lesson, also when the
 * title holds its word ("Introduction to Fractions").
 */
export function namesTopic(heading: string, lessonTitle: string): boolean {
  const [own, title] = [wordsOf(heading), wordsOf(lessonTitle)].map((words) => ` ${words.join(' ')} `);
  return title.trim() !== '' && own.trim() !== '' && (title.includes(own) || own.includes(title)) && !isStageName(wordsOf(heading).join(' '));
}

/** The lines of a text written on the board, a slide or a segment. */
const written = (value: string): Line[] => (value === '' ? [] : noteLines(markdownLines(untemplated(value))));

/** The text of one line as the parser gives it, its dress gone. */
function lineText(line: MarkdownLine): string {
  switch (line.kind) {
    case 'heading':
      return line.text;
    case 'bold':
      return `${line.label} ${line.rest}`.trim();
    case 'item':
      return line.number !== null && line.first ? `${line.number}. ${line.text}` : line.text;
    case 'text':
      return line.text;
    default:
      return '';
  }
}

/**
 * A heading's lines: its first line opens a part of the lesson, whatever it reads as on its own ("ACTIVITY:
 * Introduction | 5 minutes", "**Practice (10 mins)**", "Step 1: Introduction (5 mins) - Teacher tells…"), and the
 * lines after it are written under it. An empty heading still opens a part, which what is written under it names.
 */
function headingLines(value: string, lessonTitle: string): Line[] {
  const lines = markdownLines(untemplated(value));
  const at = lines.findIndex((line) => line.kind !== 'blank');
  const first = at < 0 ? '' : lineText(lines[at]);
  if (first === '') return [setLabel('', 'part', 0), ...noteLines(lines.slice(Math.max(at, 0)))];
  const label = setLabel(first, 'part', 0);
  // A label of its place before a name alone ("Slide 1: Channels of Distribution") names what the name does.
  const unplaced = withoutPlace(first);
  const named = label.name !== '' ? label.name : unplaced !== first && titleLike(unplaced) && !/[.!?:]/.test(unplaced) ? unplaced : '';
  const topic = named !== '' && namesTopic(named, lessonTitle) && readName(named).minutes === null;
  return [{ ...label, topic }, ...noteLines(lines.slice(at + 1))];
}

const said = (value: unknown): Line[] => (text(value) === '' ? [] : [{ kind: 'said', text: text(value) }]);

/** A part's lines, its heading timed by the minutes that what is said over it says the part takes ("This part takes 20 minutes."). */
function timedBySaying(lines: Line[], narration: unknown): Line[] {
  const minutes = saidMinutes(text(narration));
  const [first, ...rest] = lines;
  return minutes === null || first?.kind !== 'label' ? lines : [{ ...first, narrated: minutes }, ...rest];
}

/** A formula's line: its plain form. */
const formula = (value: unknown): Line[] => (text(value) === '' ? [] : [{ kind: 'written', text: plainFormula(text(value)) }]);

/** The lines of one whiteboard step; `timed` when the part it opens or stands in already has its minutes. */
function stepLines(step: Record<string, unknown>, lessonTitle: string, staged = false, timed = false): Line[] {
  const content = linesText(field(step, 'content'));
  const kind = action(step);
  // A diagram's content says what is drawn: it heads nothing.
  const drawn = (): Line[] => (content === '' ? [] : content.split('\n').filter((line) => line.trim() !== '').map((line) => ({ kind: 'written', text: line.trim() })));
  // Where steps are named by a key of their own, that key heads the parts, and a heading is written inside one.
  const shown =
    kind === 'heading' && !staged
      ? headingLines(content, lessonTitle)
      : kind === 'equation' ? formula(content) : kind === 'diagram' ? drawn() : written(content);
  // Minutes under a key of the model's own ("time": "15 mins") time the part the step opens or stands in.
  // Minutes of a part that has its own already ("Introduction (5 mins)") are no text of it.
  const opens = kind === 'heading' && !staged;
  const [first, ...rest] = opens ? timedBySaying(shown, field(step, 'narration')) : shown;
  const minutes = timed || (opens && first !== undefined && timesPart(first)) ? [] : ownMinutes(step);
  return [...(opens ? [first, ...minutes, ...rest] : [...minutes, ...shown]), ...said(field(step, 'narration'))];
}

/** Whether a line times the part it opens or stands in: a label with minutes, or a line of minutes alone. */
function timesPart(line: Line): boolean {
  if (line.kind === 'label') return readName(line.name).minutes !== null || titleMinutes(line.text) !== null;
  return line.kind === 'written' && firstLineMinutes(unbracketed(line.text))?.rest === '';
}

/**
 * The lines of the whiteboard's steps. Steps may each carry the name of their part ("stage": "Introduction (5 mins)"):
 * a part opens where that name changes.
 */
function stepsLines(steps: unknown[], lessonTitle: string): Line[][] {
  const names = steps.map((step) => (isRecord(step) ? ownName(step) : ''));
  const staged = names.filter((name) => name !== '').length >= 2;
  let current = '';
  // Whether the part now open has its minutes.
  let timed = false;
  return steps.map((step, i) => {
    if (!isRecord(step)) return [];
    let lines: Line[];
    if (!staged) {
      if (action(step) === 'heading') timed = false;
      lines = stepLines(step, lessonTitle, false, timed);
    } else {
      const opens = names[i] !== '' && names[i] !== current;
      if (names[i] !== '') current = names[i];
      const head = opens ? headingLines(names[i], lessonTitle) : [];
      if (opens) timed = head.some(timesPart);
      lines = [...head, ...stepLines(step, lessonTitle, true, timed)];
    }
    timed ||= lines.some(timesPart);
    return lines;
  });
}

// Keys of a slide or a segment that name it, beside the lesson's own "title" ("stage": "Introduction").
const NAME_KEYS = ['title', 'heading', 'stage', 'phase', 'section', 'name'];

// Keys of the model's own that name a slide or a segment: "segmentTitle", "slide_heading", "stageName".
const NAMING_KEY = /(?:title|name|heading)$/;

/** Whether a key (as `keyName` gives it) names a step, a slide or a segment: "title", "stage", "segmentTitle". */
export const namingKey = (name: string) => NAME_KEYS.includes(name) || NAMING_KEY.test(name);

/** What names a slide or a segment: the text of its first key that names it, else of a key of the model's own that does. */
const ownName = (item: Record<string, unknown>) =>
  NAME_KEYS.map((key) => text(field(item, key))).find((name) => name !== '') ??
  Object.keys(item).filter((key) => NAMING_KEY.test(keyName(key))).map((key) => text(item[key])).find((name) => name !== '') ?? '';

/**
 * The minutes a slide or a segment gives under a key of the model's own ("time": "5 minutes"), as the line that times
 * its part; its "duration" is the lesson's own, in milliseconds.
 */
function ownMinutes(item: Record<string, unknown>): Line[] {
  // A "duration" that gives its unit in words ("5 minutes") is the model's own.
  const own = (k: string) => keyName(k) !== 'duration' || (typeof item[k] === 'string' && /\p{L}/u.test(item[k]));
  const key = Object.keys(item).find((k) => own(k) && isMinutesKey(k) && fieldMinutes(item[k]) !== null);
  return key === undefined ? [] : [{ kind: 'written', text: `Time: ${typeof item[key] === 'number' ? `${item[key]} minutes` : text(item[key])}` }];
}

// Keys of a slide's body and bullets, the lesson's own first, then the model's own.
const SLIDE_BODY = ['body', 'content', 'text'];
const SLIDE_BULLETS = ['bullets', 'points', 'keyPoints', 'bulletPoints'];

/** The lines of one slide: each slide opens a part. */
function slideLines(slide: Record<string, unknown>, lessonTitle: string): Line[] {
  return [
    ...timedBySaying(headingLines(ownName(slide), lessonTitle), field(slide, 'narration')),
    ...(readName(ownName(slide)).minutes === null ? ownMinutes(slide) : []),
    ...written(linesText(firstField(slide, SLIDE_BODY))),
    ...texts(firstField(slide, SLIDE_BULLETS)).flatMap(written),
    ...formula(field(slide, 'equation')),
    ...said(field(slide, 'narration')),
  ];
}

/**
 * Whether a text shown with a segment heads a part of a plan: a stage with minutes or a lesson's stage by name, a
 * section of the note, or a label set as one (in bold, as a heading, with a closing colon, the prompt's "ACTIVITY:").
 */
function headsPart(value: string): boolean {
  const name = readName(value);
  const [line] = markdownLines(value);
  const text = line?.kind === 'item' || line?.kind === 'text' ? line.text : value.trim();
  const set = line?.kind === 'heading' || /:\s*$/.test(text) || /^activity\s*:/i.test(text) || inCapitals(text);
  return set || name.minutes !== null || isStageName(name.title) || (name.kind !== 'stage' && name.kind !== 'side');
}

/** The lines of one segment: each segment opens a part, headed by its title, or by its visual when that heads one. */
function segmentLines(segment: Record<string, unknown>, lessonTitle: string): Line[] {
  const given = text(field(segment, 'visual'));
  const own = ownName(segment);
  // A visual of one line may open with the label of its part, then say what is shown ("Introduction (5 mins): A photograph
  // of…", "Objectives: A chart of…"): the label heads the part.
  // A label that only says where the part stands ("Step 1:"), or the prompt's own "ACTIVITY:", labels the name after it.
  const labelled = own === '' && !given.includes('\n') ? /^([^:]{1,80}?):\s+(\S.*)$/.exec(given.trim()) : null;
  const label = labelled === null || /[*_]/.test(labelled[1]) ? '' : readName(labelled[1]).title;
  const opens = labelled !== null && label !== '' && !/^activity$/i.test(label) && headsPart(labelled[1]);
  const visual = opens ? labelled[2] : given;
  const shownHead = own || (opens ? labelled[1] : visual !== '' && !visual.includes('\n') && headsPart(visual) ? visual : '');
  // Failing those, a key point labelled as the part's stage ("Stage: Causes of Fire") heads it; or the narration opens
  // with the part's name and minutes ("Introduction (5 minutes): Think of…"), as a teacher's script marks its parts.
  const givenPoints = texts(field(segment, 'keyPoints'));
  const staged = shownHead === '' ? givenPoints.find(labelledAsStage) : undefined;
  const narration = text(field(segment, 'narration'));
  const spoken = shownHead === '' && staged === undefined ? /^([^:\n]{1,80}?):\s+(\S[\s\S]*)$/.exec(narration) : null;
  const spokenHead = spoken !== null && readName(spoken[1]).minutes !== null && readName(spoken[1]).title !== '' ? spoken : null;
  const head = shownHead || staged || (spokenHead?.[1] ?? '');
  // A key point that gives only minutes ("(10 minutes)") times its part, as a key of minutes does.
  const points = givenPoints.filter((point) => point !== staged);
  const timing = points.filter((point) => firstLineMinutes(point)?.rest === '');
  const minutes = readName(head).minutes === null ? ownMinutes(segment) : [];
  const timed = minutes.length === 0 && timing.length === 1;
  return [
    ...timedBySaying(headingLines(head, lessonTitle), spokenHead?.[2] ?? narration),
    ...(timed ? [{ kind: 'written' as const, text: timing[0] }] : minutes),
    ...(timed ? points.filter((point) => point !== timing[0]) : points).flatMap(written),
    // What a segment shows is its writing, but never one of the note's lists (its objectives).
    ...(head === visual ? [] : written(visual).map((line): Line => (line.kind === 'written' ? { ...line, visual: true } : line))),
    ...said(spokenHead?.[2] ?? narration),
  ];
}

/** A lesson's parts lowered to lines, each marked with the index of the part it came from. */
export function lessonLines(kind: LessonKind, items: unknown[], lessonTitle: string): Line[] {
  const lower = kind === 'slides' ? slideLines : segmentLines;
  const parts = kind === 'steps' ? stepsLines(items, lessonTitle) : items.map((item) => (isRecord(item) ? lower(item, lessonTitle) : []));
  return parts.flatMap((lines, i) => lines.map((line) => ({ ...line, source: i })));
}

/** The formulas of a lesson in their plain form, which say what is shown but never name a part of it. */
export function lessonFormulas(kind: LessonKind, items: unknown[]): Set<string> {
  const found = new Set<string>();
  for (const item of items) {
    if (!isRecord(item)) continue;
    const source = kind === 'steps' ? (action(item) === 'equation' ? field(item, 'content') : undefined) : kind === 'slides' ? field(item, 'equation') : undefined;
    if (text(source) !== '') found.add(plainFormula(text(source)));
  }
  return found;
}
