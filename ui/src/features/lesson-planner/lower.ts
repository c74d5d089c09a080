// A lesson of the teaching assistant (whiteboard steps, slides, narrated segments) lowered to the lines of one
// document, which is then read as a note written as one text is (see note.ts). Each part opens with its heading,
// then its lines; what is said aloud goes with the part it is said over. Each line keeps the index of the step,
// slide or segment it came from, and the id of its line in the answer.

import type { LessonKind } from './entry';
import { markdownLines, type MarkdownLine } from './markdown';
import { noteLines, setLabel, type Line } from './note';
import { labelledAsStage, readName } from './names';
import { fieldMinutes, firstLineMinutes, saidMinutes, titleMinutes } from './minutes';
import { isMinutesKey } from './keys';
import { BOARD_ACTIONS, idsFromFirstWritten, idsOf, markPlace, markPresentation, noteShown } from './origin';
import { objectivesGiven } from './sections';
import { plainFormula, plainLine } from './tex';
import { isSentence, isWorking, ruleItems, titleLike } from './kinds';
import { inCapitals, isRecord, isStageName, keyName, text, unbracketed, withoutPlace } from './words';

/** The first key of a record that is `name` in any letter case, with "_", "-" and blanks ignored. */
const keyOf = (record: Record<string, unknown>, name: string) => Object.keys(record).find((k) => keyName(k) === keyName(name));

/** The value under a record's first key that is `name` (see `keyOf`). */
export function field(record: Record<string, unknown>, name: string): unknown {
  const key = keyOf(record, name);
  return key === undefined ? undefined : record[key];
}

/** A text of the answer with the ids of its lines: a text trimmed, and the ids from its first line written. */
interface Said {
  text: string;
  ids: number[];
  /** Whether it is only a part of its line. */
  part?: boolean;
  /** Whether it is a rule under or between the items of working of its list, written where it stands. */
  rule?: boolean;
}

const NOTHING: Said = { text: '', ids: [] };

/** A text under `slot` of `holder`, trimmed, with the ids of its lines. */
function saidAt(holder: object, slot: string | number, value: unknown): Said {
  if (typeof value !== 'string') return NOTHING;
  const trimmed = value.trim();
  if (trimmed === '') return NOTHING;
  return { text: trimmed, ids: idsFromFirstWritten(value, idsOf(holder, slot)) };
}

/** The text of a record's field `name`; nothing when it is no text. */
function textField(record: Record<string, unknown>, name: string): Said {
  const key = keyOf(record, name);
  return key === undefined ? NOTHING : saidAt(record, key, record[key]);
}

/** The texts of a field that is a text or a list of texts ("content": ["Line one", "Line two"]), each with its ids. */
function textsIn(record: Record<string, unknown>, key: string | undefined): Said[] {
  if (key === undefined) return [];
  const value = record[key];
  if (!Array.isArray(value)) return [saidAt(record, key, value)].filter((said) => said.text !== '');
  const rules = ruleItems(value);
  return value.map((item, i) => ({ ...saidAt(value, i, item), ...(rules.has(i) ? { rule: true } : {}) })).filter((said) => said.text !== '');
}

/** The first of `names` that a record has as a key. */
const firstKey = (record: Record<string, unknown>, names: string[]) =>
  names.map((name) => keyOf(record, name)).find((key) => key !== undefined);

/** What a whiteboard step does: its "action", or a "type" that names one. */
function action(step: Record<string, unknown>): string {
  const given = text(field(step, 'action')).toLowerCase();
  if (given !== '') return given;
  const typed = text(field(step, 'type')).toLowerCase();
  return BOARD_ACTIONS.has(typed) ? typed : '';
}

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

// What a part teaches of the topic: "Meaning of Personal Hygiene", "Types of Marriage", "Uses of Levers".
const ASPECT_OF = /^(?:the\s+)?(?:meaning|definitions?|types|kinds|classes|uses|importance|causes|effects|examples|features|characteristics|functions|parts|sources|advantages|disadvantages)\s+of\s/i;

/**
 * Whether a heading names the lesson's topic: the title holds its words in a row ("Solving Linear Equations" in
 * "Lesson Plan: Solving Linear Equations in One Variable"), or it holds the title's. A stage's name ("Introduction to
 * Fractions"), an aspect of the topic ("Meaning of …") or a question names a part.
 */
export function namesTopic(heading: string, lessonTitle: string): boolean {
  if (/\?\s*$/.test(heading) || ASPECT_OF.test(heading)) return false;
  const [own, title] = [wordsOf(heading), wordsOf(lessonTitle)].map((words) => ` ${words.join(' ')} `);
  return title.trim() !== '' && own.trim() !== '' && (title.includes(own) || own.includes(title)) && !isStageName(wordsOf(heading).join(' '));
}

/** The lines of a text written on the board, a slide or a segment; of a part of a line, when `part`. */
const written = (value: Said): Line[] =>
  value.text === '' ? [] : value.rule ? [{ kind: 'written', text: value.text, at: value.ids[0] ?? -1 }] : noteLines(markdownLines(value.text), value.ids, value.part !== true);

/** The text of one line as the parser gives it, its dress gone. */
function lineText(line: MarkdownLine): string {
  switch (line.kind) {
    case 'heading':
    case 'text':
      return line.text;
    case 'bold':
      return `${line.label} ${line.rest}`.trim();
    case 'item':
      return line.number !== null && line.first ? `${line.number}. ${line.text}` : line.text;
    default:
      return '';
  }
}

/**
 * A heading's lines: its first line opens a part of the lesson, whatever it reads as on its own ("ACTIVITY:
 * Introduction | 5 minutes", "**Practice (10 mins)**", "Step 1: Introduction (5 mins) - Teacher tells…"), and the
 * lines after it are written under it. An empty heading still opens a part, which what is written under it names.
 */
function headingLines(value: Said, lessonTitle: string): Line[] {
  const lines = markdownLines(value.text);
  const at = lines.findIndex((line) => line.kind !== 'blank');
  const first = at < 0 ? '' : lineText(lines[at]);
  const rest = noteLines(lines.slice(Math.max(at, 0) + (first === '' ? 0 : 1)), value.ids);
  if (first === '') return [setLabel('', 'part', 0), ...rest];
  const id = value.ids[lines[at].line ?? -1] ?? -1;
  // A heading numbered as the parts are ("2. Primary colours", "4. Practical: paint your own colour wheel") is read as
  // the heading after its number is: a part's name, never an item of a list.
  const mark = /^\d+[.)]\s+/.exec(first)?.[0] ?? '';
  const given = setLabel(first, 'part', 0);
  const inner = given.name === '' && mark !== '' ? setLabel(first.slice(mark.length), 'part', 0) : given;
  const read = inner !== given && inner.name !== '' ? { ...inner, name: mark + inner.name, text: first } : given;
  // A label of its place before a name alone ("Slide 1: Channels of Distribution") names what the name does.
  const unplaced = withoutPlace(first);
  const named = read.name !== '' ? read.name : unplaced !== first && titleLike(unplaced) && !/[.!?:]/.test(unplaced) ? unplaced : '';
  const label = read.name === '' && named !== '' ? { ...read, name: first, rest: '' } : read;
  // The objectives are never the lesson's title, whatever words of its topic they hold.
  const topic = named !== '' && namesTopic(named, lessonTitle) && readName(named).minutes === null && readName(named).kind !== 'objectives';
  return [{ ...label, topic, at: id }, ...rest];
}

/** Each written line of a text, as `shown`, as a line of `kind`: what is said over a part, what a diagram shows. */
const eachLine = (value: Said, kind: 'said' | 'written', shown = (line: string) => line.trim()): Line[] =>
  value.text.split('\n').flatMap((line, i): Line[] => (line.trim() === '' ? [] : [{ kind, text: shown(line), at: value.ids[i] ?? -1 }]));

/** A part's lines, its heading timed by the minutes that what is said over it says the part takes ("This part takes 20 minutes."). */
function timedBySaying(lines: Line[], narration: string): Line[] {
  const minutes = saidMinutes(narration);
  const [first, ...rest] = lines;
  return minutes === null || first?.kind !== 'label' ? lines : [{ ...first, narrated: minutes }, ...rest];
}

/** Whether texts hold working and nothing else, each of their lines. */
const onlyFormulas = (texts: string[]) => {
  const lines = texts.flatMap((t) => t.split('\n')).filter((line) => line.trim() !== '');
  return lines.length > 0 && lines.every(isWorking);
};

/**
 * A formula as it is shown: its plain form, or, where it is no formula whole ("$10^3$ g = 1 kg"), the line's. Working
 * without a command, script, brace or "$" ("Total: ₦500 + ₦350 = ₦850", "1:50,000") is shown as written.
 */
const plainOf = (text: string) => {
  if (!/[\\^_{}$]/.test(text)) return text.trim();
  const plain = plainFormula(text);
  return plain === text.trim() ? plainLine(text.trim()) : plain;
};

/** A formula's lines, each in its plain form, which is how it is shown. */
function formula(value: Said): Line[] {
  const lines = eachLine(value, 'written', plainOf);
  for (const line of lines) if (line.kind === 'written' && line.at !== undefined && line.at >= 0) noteShown(line.at, line.text);
  return lines;
}

// Keys of what a whiteboard step writes: the lesson's own "content", else the model's own.
const STEP_TEXT = ['content', 'text', 'body'];

/** The lines of one whiteboard step; `timed` when the part it opens or stands in already has its minutes. */
function stepLines(step: Record<string, unknown>, lessonTitle: string, staged: boolean, timed: boolean): Line[] {
  const contents = textsIn(step, firstKey(step, STEP_TEXT));
  const content: Said = contents.length === 1 ? contents[0] : { text: contents.map((c) => c.text).join('\n'), ids: contents.flatMap((c) => c.ids) };
  // A heading that holds only a formula names no part: it is written in the part before it.
  const given = action(step);
  const kind = given === 'heading' && onlyFormulas([content.text]) ? 'write' : given;
  // Where steps are named by a key of their own, that key heads the parts, and a heading is written inside one.
  const opens = kind === 'heading' && !staged;
  // A diagram's content says what is drawn: it heads nothing.
  const shown = opens
    ? headingLines(content, lessonTitle)
    : kind === 'equation' ? formula(content) : kind === 'diagram' ? eachLine(content, 'written') : contents.flatMap(written);
  // Minutes under a key of the model's own ("time": "15 mins") time the part the step opens or stands in.
  // Minutes of a part that has its own already ("Introduction (5 mins)") are no text of it.
  const narration = textField(step, 'narration');
  const [first, ...rest] = opens ? timedBySaying(shown, narration.text) : shown;
  const minutes = timed || (opens && first !== undefined && timesPart(first)) ? [] : ownMinutes(step);
  return [...(opens ? [first, ...minutes, ...rest] : [...minutes, ...shown]), ...eachLine(narration, 'said')];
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
  const names = steps.map((step) => (isRecord(step) ? ownName(step) : NOTHING));
  const staged = names.filter((name) => name.text !== '').length >= 2;
  let current = '';
  // Whether the part now open has its minutes.
  let timed = false;
  return steps.map((step, i) => {
    if (!isRecord(step)) return [];
    let head: Line[] = [];
    if (!staged) {
      if (action(step) === 'heading') timed = false;
    } else if (names[i].text !== '' && names[i].text !== current) {
      current = names[i].text;
      head = headingLines(names[i], lessonTitle);
      timed = head.some(timesPart);
    } else markPlace(names[i].ids, 'title'); // The same name again only says that the step stands in that part.
    const lines = [...head, ...stepLines(step, lessonTitle, staged, timed)];
    timed ||= lines.some(timesPart);
    return lines;
  });
}

// Keys of a slide or a segment that name it, beside the lesson's own "title" ("stage": "Introduction").
const NAME_KEYS = ['title', 'heading', 'stage', 'phase', 'section', 'name'];

// Keys of the model's own that name a slide or a segment: "segmentTitle", "slide_heading", "stageName".
const NAMING_KEY = /(?:title|name|heading)$/;

/** What names a slide or a segment: the text of its first key that names it, else of a key of the model's own that does. */
const ownName = (item: Record<string, unknown>): Said =>
  NAME_KEYS.map((key) => textField(item, key)).find((name) => name.text !== '') ??
  Object.keys(item).filter((key) => NAMING_KEY.test(keyName(key))).map((key) => saidAt(item, key, item[key])).find((name) => name.text !== '') ?? NOTHING;

/**
 * The minutes a part gives under a key of the model's own ("time": "5 minutes"), as the line that times it; a
 * "duration" in milliseconds is the lesson's own, which only says how long the part is shown.
 */
function ownMinutes(item: Record<string, unknown>): Line[] {
  // A "duration" that gives its unit in words ("5 minutes") is the model's own.
  const own = (k: string) => keyName(k) !== 'duration' || (typeof item[k] === 'string' && /\p{L}/u.test(item[k]));
  for (const k of Object.keys(item)) if (keyName(k) === 'duration' && !own(k)) markPresentation(idsOf(item, k));
  const key = Object.keys(item).find((k) => own(k) && isMinutesKey(k) && fieldMinutes(item[k]) !== null);
  if (key === undefined) return [];
  const value = item[key];
  const at = typeof value === 'string' ? idsOf(item, key)[0] ?? -1 : -1;
  return [{ kind: 'written', text: `Time: ${typeof value === 'number' ? `${value} minutes` : text(value)}`, at }];
}

// Keys of a slide's body and bullets, the lesson's own first, then the model's own.
const SLIDE_BODY = ['body', 'content', 'text'];
const SLIDE_BULLETS = ['bullets', 'points', 'keyPoints', 'bulletPoints'];

/** The lines of one slide: each slide opens a part, but one that holds only a formula is written in the one before. */
function slideLines(slide: Record<string, unknown>, lessonTitle: string): Line[] {
  const own = ownName(slide);
  const body = textsIn(slide, firstKey(slide, SLIDE_BODY));
  const bullets = textsIn(slide, firstKey(slide, SLIDE_BULLETS));
  const visual = textField(slide, 'visual');
  const { pictured, labelPoint } = own.text === '' ? pictureNames(visual, [...body, ...bullets]) : { pictured: NOTHING, labelPoint: false };
  const name = own.text !== '' ? own : pictured;
  const equation = textField(slide, 'equation');
  const narration = textField(slide, 'narration');
  const given = readName(name.text).minutes === null ? ownMinutes(slide) : [];
  // A bullet that gives only minutes ("Time: 12 min") times the slide, as a key of minutes does.
  const at = bullets.findIndex((bullet) => firstLineMinutes(unbracketed(bullet.text))?.rest === '');
  const timing = given.length === 0 && at >= 0 ? bullets.splice(at, 1) : [];
  const minutes = [...given, ...timing.flatMap(written)];
  const shows = [name.text, ...body.map((b) => b.text), ...bullets.map((b) => b.text), equation.text];
  const onlyFormula = minutes.length === 0 && narration.text === '' && onlyFormulas(shows);
  const opensPart = name.text !== '' || labelPoint || minutes.length > 0 || saidMinutes(narration.text) !== null;
  // A slide that gives minutes of its own (a field, its body's first line "Time: 10 mins", its narration) is a stage,
  // also one named by the lesson's topic ("Ohm's Law" in a lesson on Ohm's law).
  const timed = minutes.length > 0 || saidMinutes(narration.text) !== null || firstLineMinutes(unbracketed(body[0]?.text.split('\n')[0] ?? ''))?.rest === '';
  return [
    ...(onlyFormula ? written(name) : opensPart ? timedBySaying(headingLines(name, name === pictured || timed ? '' : lessonTitle), narration.text) : []),
    ...(name === visual ? [] : written(visual)),
    ...minutes,
    ...body.flatMap(written),
    ...bullets.flatMap(written),
    ...formula(equation),
    ...eachLine(narration, 'said'),
  ];
}

/**
 * Whether a text shown with a segment heads a part of a plan: a stage by its name, minutes or place ("Stage 2:
 * Perimeter of a Square"), a section of the note, or a label set as one (a heading, a closing colon, "ACTIVITY:").
 */
function headsPart(value: string): boolean {
  const name = readName(value);
  const [line] = markdownLines(value);
  const text = line?.kind === 'item' || line?.kind === 'text' ? line.text : value.trim();
  const set = line?.kind === 'heading' || /:\s*$/.test(text) || /^activity\s*:/i.test(text) || inCapitals(text);
  // A stage's name before "time" ("Song time") names that stage here: what is shown is what happens, no minutes.
  return set || name.stageLike || (name.kind !== 'stage' && name.kind !== 'side' && name.times === undefined);
}

/**
 * What names a slide or a segment that has no title: its visual, whatever it shows, unless the first of its points is
 * the part's label ("Step 1: Introduction (5 mins)", "**Demonstration (15 mins)**"), which then names it. Any other
 * point is only text. A part that nothing names nor times opens none: it goes on in the one before.
 */
function pictureNames(visual: Said, points: Said[]): { pictured: Said; labelPoint: boolean } {
  const labelPoint = points.length > 0 && readName(points[0].text).stageLike && !isSentence(points[0].text);
  const pictured = visual.text !== '' && !visual.text.includes('\n') && !isWorking(visual.text) && !labelPoint ? visual : NOTHING;
  return { pictured, labelPoint };
}

/** The lines of one segment: each segment opens a part, headed by its title, or by its visual when that heads one. */
function segmentLines(segment: Record<string, unknown>, lessonTitle: string): Line[] {
  const given = textField(segment, 'visual');
  const own = ownName(segment);
  // A visual of one line may open with the label of its part, then say what is shown ("Introduction (5 mins): A
  // photograph of…"): the label heads the part. A label of a place alone ("Step 1:") or "ACTIVITY:" labels the name
  // after it; a visual that gives the objectives ("Objectives: state the causes of fire; …") is the objectives whole.
  const labelled = own.text === '' && !given.text.includes('\n') && objectivesGiven(given.text) === '' ? /^([^:]{1,80}?):\s+(\S.*)$/.exec(given.text) : null;
  const label = labelled === null || /[*_]/.test(labelled[1]) ? '' : readName(labelled[1]).title;
  const opens = labelled !== null && label !== '' && !/^activity$/i.test(label) && headsPart(labelled[1]);
  const visual: Said = opens ? { text: labelled[2], ids: given.ids, part: true } : given;
  const visualHeads = visual.text !== '' && !visual.text.includes('\n') && headsPart(visual.text);
  const shownHead: Said = own.text !== '' ? own : opens ? { text: labelled[1], ids: given.ids } : visualHeads ? visual : NOTHING;
  // Failing those, a key point labelled as the part's stage ("Stage: Causes of Fire") heads it; or the narration opens
  // with the part's name and minutes ("Introduction (5 minutes): Think of…"), as a teacher's script marks its parts.
  const givenPoints = textsIn(segment, keyOf(segment, 'keyPoints'));
  const staged = shownHead.text === '' ? givenPoints.find((point) => labelledAsStage(point.text)) : undefined;
  const narration = textField(segment, 'narration');
  const spoken = shownHead.text === '' && staged === undefined ? /^([^:\n]{1,80}?):\s+(\S[\s\S]*)$/.exec(narration.text) : null;
  const spokenHead = spoken !== null && readName(spoken[1]).minutes !== null && readName(spoken[1]).title !== '' ? spoken : null;
  const { pictured, labelPoint } = pictureNames(visual, givenPoints);
  const head: Said = shownHead.text !== '' ? shownHead : staged ?? (spokenHead ? { text: spokenHead[1], ids: narration.ids } : pictured);
  const told: Said = spokenHead ? { text: spokenHead[2], ids: narration.ids } : narration;
  // A key point that gives only minutes ("(10 minutes)") times its part, as a key of minutes does.
  const points = givenPoints.filter((point) => point !== staged);
  const timing = points.filter((point) => firstLineMinutes(point.text)?.rest === '');
  const minutes = readName(head.text).minutes === null ? ownMinutes(segment) : [];
  const timed = minutes.length === 0 && timing.length === 1;
  // A segment that shows only a formula, in its title or its key points, names no part: it is shown in the one before.
  if (minutes.length === 0 && narration.text === '' && onlyFormulas([own.text, given.text, ...givenPoints.map((p) => p.text)])) {
    return [...written(own), ...written(given), ...givenPoints.flatMap(written)];
  }
  const opensPart = head.text !== '' || labelPoint || minutes.length > 0 || timed || saidMinutes(told.text) !== null;
  return [
    ...(opensPart ? timedBySaying(headingLines(head, head === pictured ? '' : lessonTitle), told.text) : []),
    ...(timed ? [{ kind: 'written' as const, text: timing[0].text, at: timing[0].ids[0] ?? -1 }] : minutes),
    ...(timed ? points.filter((point) => point !== timing[0]) : points).flatMap(written),
    // What a segment shows is its writing, but never one of the note's lists (its objectives), unless it gives them whole.
    ...(head === visual ? [] : objectivesGiven(visual.text) !== '' ? [{ kind: 'written' as const, text: visual.text, at: visual.ids[0] ?? -1, visual: true }]
      : written(visual).map((line): Line => (line.kind === 'written' ? { ...line, visual: true } : line))),
    ...eachLine(told, 'said'),
  ];
}

/** A lesson's parts lowered to lines, each marked with the index of the part it came from. */
export function lessonLines(kind: LessonKind, items: unknown[], lessonTitle: string): Line[] {
  const lower = kind === 'slides' ? slideLines : segmentLines;
  const parts = kind === 'steps' ? stepsLines(items, lessonTitle) : items.map((item) => (isRecord(item) ? lower(item, lessonTitle) : []));
  return parts.flatMap((lines, i) => lines.map((line) => ({ ...line, source: i })));
}
