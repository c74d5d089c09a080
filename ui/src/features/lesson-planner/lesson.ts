// A lesson of the teaching assistant read as activities: whiteboard steps in sections, slides, or narrated
// segments. A lesson that carries a plan (a heading that is an activity line) is read as that plan, see
// board.ts. Any other lesson's parts share the chosen duration in proportion to their lengths in
// milliseconds; a part that heads the objectives gives them, and neither it nor a section of the lesson
// note that is no stage (the materials, the assignment, a total…) is an activity. Each part is described by
// what it writes or shows, then by what it says.

import { boardPlan, description, isPlanHeading, type Mark } from './board';
import { timedRows, type Row } from './item';
import { shareMinutes } from './minutes';
import { isRecord, keyName, text, titleOf } from './words';

/** One activity of a lesson before it is timed: its length is the milliseconds of its parts (null: unknown). */
interface Part {
  title: string;
  description: string;
  ms: (number | null)[];
}

// What a whiteboard step does.
const BOARD_ACTIONS = new Set(['heading', 'write', 'equation', 'highlight', 'diagram']);
// The steps that write words on the board, whose first line may head an activity as a heading does.
const WRITING = new Set(['write', 'highlight']);
const LEADING_NUMBER = /^\s*(\d+(?:\.\d+)?)/;

/** The value of the first key that is `name` in any letter case, with "_", "-" and blanks ignored. */
function field(record: Record<string, unknown>, name: string): unknown {
  const key = Object.keys(record).find((k) => keyName(k) === keyName(name));
  return key === undefined ? undefined : record[key];
}

const texts = (value: unknown) => (Array.isArray(value) ? value.map(text) : []);
const action = (step: Record<string, unknown>) => text(field(step, 'action')).toLowerCase();
/** Whether some item of a list has one of the fields that a lesson's parts have, or a whiteboard action. */
const hasAny = (fields: string[]) => (items: unknown[]) =>
  items.some((item) => isRecord(item) && (BOARD_ACTIONS.has(action(item)) || fields.some((name) => field(item, name) !== undefined)));

// The lesson's lists in the order they are tried: whiteboard steps, slides, narrated segments. A list under
// one of these keys without a lesson's fields is a plan's own ("steps": [{"title", "duration", …}]).
const LESSON_LISTS: {
  key: string;
  holds: (items: unknown[]) => boolean;
  mark: (item: Record<string, unknown>) => Mark;
  parts: (items: Shown[], lessonTitle: string) => Part[];
}[] = [
  { key: 'steps', holds: hasAny(['narration']), mark: stepMark, parts: boardSections },
  { key: 'slides', holds: hasAny(['narration', 'body', 'bullets']), mark: slideMark, parts: (items) => items.map(slidePart) },
  { key: 'segments', holds: hasAny(['narration', 'visual', 'keyPoints']), mark: segmentMark, parts: (items) => items.map(segmentPart) },
];

/** A step, slide or segment with the lines it writes or shows that may describe an activity. */
interface Shown {
  item: Record<string, unknown>;
  shown: string[];
}

/** Whether a list under `key` is one of a lesson's: whiteboard steps, slides or narrated segments. */
export const isLessonList = (key: string, items: unknown[]) =>
  LESSON_LISTS.some((list) => keyName(key) === list.key && list.holds(items));

/** What a lesson gives the planner: its objectives (null when it names none) and its activities. */
export interface LessonRead {
  objectives: string | null;
  rows: Row[];
}

/**
 * The first lesson list of a record with a part in words or objectives. A plan on it gives its own
 * activities, with the minutes they are given kept and the rest of the chosen duration shared among the
 * others. Otherwise its parts, but those of the objectives and a total, are rows that fill the chosen duration.
 */
export function readLesson(lesson: Record<string, unknown>, minutes: number): LessonRead {
  const lessonTitle = text(field(lesson, 'title'));
  for (const list of LESSON_LISTS) {
    const items = field(lesson, list.key);
    if (!Array.isArray(items) || !list.holds(items)) continue;
    const records = items.filter(isRecord);
    const plan = boardPlan(records.map(list.mark), lessonTitle);
    if (plan.items !== null && plan.items.length > 0) return { objectives: plan.objectives, rows: timedRows(plan.items, minutes) };
    const kept = records.map((item, i) => ({ item, shown: plan.shown[i] })).filter((_, i) => !plan.aside.has(i));
    const parts = list.parts(kept, lessonTitle).filter((part) => part.title !== '');
    if (parts.length > 0 || plan.objectives !== null) return { objectives: plan.objectives, rows: parts.length > 0 ? timed(parts, minutes) : [] };
  }
  return { objectives: null, rows: [] };
}

// ---- The lesson as marks on the board, read as a plan ----

function stepMark(step: Record<string, unknown>): Mark {
  const content = text(field(step, 'content'));
  const said = text(field(step, 'narration'));
  return isHeading(step) ? { head: content, written: [], said } : { head: null, written: [content], said, leads: WRITING.has(action(step)) };
}

function slideMark(slide: Record<string, unknown>): Mark {
  const written = [text(field(slide, 'body')), ...texts(field(slide, 'bullets')), text(field(slide, 'equation'))];
  return { head: text(field(slide, 'title')), written, said: text(field(slide, 'narration')) };
}

/**
 * A segment is headed by a title of its own, or else by what it shows when that heads a part of a plan
 * ("ACTIVITY: Introduction | 5 minutes", "Learning objectives"). It writes its key points, then what it
 * shows, so that a segment without a heading is titled by its first key point, as elsewhere.
 */
function segmentMark(segment: Record<string, unknown>): Mark {
  const visual = text(field(segment, 'visual'));
  const own = text(field(segment, 'title')) || text(field(segment, 'heading'));
  const head = own || (isPlanHeading(visual) ? visual : '');
  const shown = head === visual ? [] : [visual];
  return { head, written: [...texts(field(segment, 'keyPoints')), ...shown], said: text(field(segment, 'narration')) };
}

/** A part's length in milliseconds: a number, or a text that starts with one; null otherwise. */
function durationOf(item: Record<string, unknown>): number | null {
  const value = field(item, 'duration');
  if (typeof value === 'number') return Number.isFinite(value) && value >= 0 ? value : null;
  const match = typeof value === 'string' ? LEADING_NUMBER.exec(value) : null;
  return match ? Number(match[1]) : null;
}
const isHeading = (step: Record<string, unknown>) => action(step) === 'heading';
const isEquation = (step: Record<string, unknown>) => action(step) === 'equation';

/**
 * A whiteboard lesson in sections: each heading starts one, and the steps after it belong to it. The steps
 * before the first heading form a section titled by the lesson's title.
 */
function boardSections(steps: Shown[], lessonTitle: string): Part[] {
  const sections: Shown[][] = [];
  for (const step of steps) {
    if (sections.length === 0 || isHeading(step.item)) sections.push([]);
    sections[sections.length - 1].push(step);
  }
  return sections.map((section) => {
    const heading = isHeading(section[0].item) ? text(field(section[0].item, 'content')) : null;
    const written = section.filter(({ item }) => !isHeading(item) && !isEquation(item)).map(({ item }) => text(field(item, 'content')));
    const narrations = section.map(({ item }) => text(field(item, 'narration'))).filter((n) => n !== '');
    const title = heading === null
      ? titleOf(lessonTitle, [...written, ...narrations])
      : titleOf(heading, [...written, ...narrations, lessonTitle]);
    return { title, description: description(title, section.flatMap((step) => step.shown), narrations), ms: section.map(({ item }) => durationOf(item)) };
  });
}

function slidePart({ item: slide, shown }: Shown): Part {
  const narration = text(field(slide, 'narration'));
  const title = titleOf(text(field(slide, 'title')), [text(field(slide, 'body')), ...texts(field(slide, 'bullets')), narration]);
  return { title, description: description(title, shown, [narration]), ms: [durationOf(slide)] };
}

function segmentPart({ item: segment, shown }: Shown): Part {
  const narration = text(field(segment, 'narration'));
  const title = titleOf('', [...texts(field(segment, 'keyPoints')), text(field(segment, 'visual')), narration]);
  return { title, description: description(title, shown, [narration]), ms: [durationOf(segment)] };
}

/** The parts as rows whose minutes fill the chosen duration in proportion to their lengths. */
function timed(parts: Part[], minutes: number): Row[] {
  const known = parts.flatMap((part) => part.ms).filter((ms): ms is number => ms !== null);
  // A part without a length counts as an average one.
  const average = known.length > 0 ? known.reduce((a, b) => a + b, 0) / known.length : 1;
  const weights = parts.map((part) => part.ms.reduce<number>((sum, ms) => sum + (ms ?? average), 0));
  const shares = shareMinutes(weights, minutes);
  return parts.map((part, i) => ({ title: part.title, duration: String(shares[i]), description: part.description }));
}

/** Every value in the answer, the shallowest first. */
function* everyValue(root: unknown): Generator<unknown> {
  const queue: unknown[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const value = queue[i];
    yield value;
    queue.push(...(Array.isArray(value) ? value : isRecord(value) ? Object.values(value) : []));
  }
}

/**
 * The first lesson of the teaching assistant anywhere in the answer that gives activities or objectives,
 * read as a plan; neither when there is none.
 */
export function findLesson(root: unknown, minutes: number): LessonRead {
  for (const value of everyValue(root)) {
    const read = isRecord(value) ? readLesson(value, minutes) : null;
    if (read && (read.rows.length > 0 || read.objectives !== null)) return read;
  }
  return { objectives: null, rows: [] };
}
