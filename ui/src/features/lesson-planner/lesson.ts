// A lesson of the teaching assistant read as activities: whiteboard steps in sections, slides, or narrated
// segments. Its parts share the chosen duration in proportion to their lengths in milliseconds.

import type { Row } from './item';
import { shareMinutes } from './minutes';
import { isRecord, keyName, text, titleOf, worded } from './words';

/** One activity of a lesson before it is timed: its length is the milliseconds of its parts (null: unknown). */
interface Part {
  title: string;
  description: string;
  ms: (number | null)[];
}

// What a whiteboard step does.
const BOARD_ACTIONS = new Set(['heading', 'write', 'equation', 'highlight', 'diagram']);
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
  parts: (items: Record<string, unknown>[], lessonTitle: string) => Part[];
}[] = [
  { key: 'steps', holds: hasAny(['narration']), parts: boardSections },
  { key: 'slides', holds: hasAny(['narration', 'body', 'bullets']), parts: (items) => items.map(slidePart) },
  { key: 'segments', holds: hasAny(['narration', 'visual', 'keyPoints']), parts: (items) => items.map(segmentPart) },
];

/** Whether a list under `key` is one of a lesson's: whiteboard steps, slides or narrated segments. */
export const isLessonList = (key: string, items: unknown[]) =>
  LESSON_LISTS.some((list) => keyName(key) === list.key && list.holds(items));

/** The first lesson list of a record with a part in words, made into rows that fill the chosen duration. */
export function lessonRows(lesson: Record<string, unknown>, minutes: number): Row[] {
  const lessonTitle = text(field(lesson, 'title'));
  for (const list of LESSON_LISTS) {
    const items = field(lesson, list.key);
    if (!Array.isArray(items) || !list.holds(items)) continue;
    const parts = list.parts(items.filter(isRecord), lessonTitle).filter((part) => part.title !== '');
    if (parts.length > 0) return timed(parts, minutes);
  }
  return [];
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
function boardSections(steps: Record<string, unknown>[], lessonTitle: string): Part[] {
  const sections: Record<string, unknown>[][] = [];
  for (const step of steps) {
    if (sections.length === 0 || isHeading(step)) sections.push([]);
    sections[sections.length - 1].push(step);
  }
  return sections.map((section) => {
    const heading = isHeading(section[0]) ? text(field(section[0], 'content')) : null;
    const written = section.filter((step) => !isHeading(step) && !isEquation(step)).map((step) => text(field(step, 'content')));
    const narrations = section.map((step) => text(field(step, 'narration'))).filter((n) => n !== '');
    return {
      title: heading === null
        ? titleOf(lessonTitle, [...written, ...narrations])
        : titleOf(heading, [...written, ...narrations, lessonTitle]),
      description: narrations.join('\n'),
      ms: section.map(durationOf),
    };
  });
}

function slidePart(slide: Record<string, unknown>): Part {
  const narration = text(field(slide, 'narration'));
  const body = text(field(slide, 'body'));
  return {
    title: titleOf(text(field(slide, 'title')), [body, ...texts(field(slide, 'bullets')), narration]),
    description: narration || (worded(body) ? body : ''),
    ms: [durationOf(slide)],
  };
}

function segmentPart(segment: Record<string, unknown>): Part {
  const narration = text(field(segment, 'narration'));
  return {
    title: titleOf('', [...texts(field(segment, 'keyPoints')), text(field(segment, 'visual')), narration]),
    description: narration,
    ms: [durationOf(segment)],
  };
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
