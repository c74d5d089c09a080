// What the planner reads out of Nyela's answer. The teaching assistant asks the model for JSON, so the
// answer is usually JSON: either a plan of objectives and activities (sometimes wrapped in one object, such
// as {"lesson_plan": {…}}), or a lesson of whiteboard steps, slides or narrated segments. A plain answer is
// read by its labelled lines ("OBJECTIVES:", "ACTIVITY: … | 10 minutes").
// Only texts are ever taken out of JSON: nothing is shown as JSON, and no title is formula source.

import type { PlannerActivity } from './plan';

export interface AnswerPlan {
  /** The objectives text, or null when the answer has none. */
  objectives: string | null;
  /** The activities found, in order; empty when there are none. */
  activities: PlannerActivity[];
}

type Row = Omit<PlannerActivity, 'id'>;

interface Found {
  objectives: string | null;
  rows: Row[];
}

const NOTHING: Found = { objectives: null, rows: [] };

/**
 * Reads objectives and activities out of the reply of ask_ai_tutor. `minutes` is the lesson's chosen
 * duration: the parts of a lesson, and activities given without any minutes, share it.
 */
export function readAnswer(reply: unknown, minutes: number, nowMs = Date.now()): AnswerPlan {
  const found = readReply(reply, minutes);
  return { objectives: found.objectives, activities: found.rows.map((row, i) => ({ id: `${nowMs}${i}`, ...row })) };
}

function readReply(reply: unknown, minutes: number): Found {
  if (typeof reply !== 'string') return readJson(reply, minutes);
  let value: unknown;
  try {
    value = JSON.parse(reply);
  } catch {
    return readLabelledLines(reply);
  }
  // A JSON text is the model's plain answer in quotation marks.
  return typeof value === 'string' ? readLabelledLines(value) : readJson(value, minutes);
}

const usable = (found: Found) => found.objectives !== null || found.rows.length > 0;

// ---- The labelled plain-text form ----

const OBJECTIVES = /OBJECTIVES:\s*([\s\S]*?)(?=ACTIVITIES:|$)/i;
// "ACTIVITY: title | 10 minutes", a line break, then the description up to the next activity or the end.
// The title is the shortest text on its line after which a "|", a number of minutes and the line's end follow.
const ACTIVITY = /ACTIVITY:\s*(.+?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*\n\s*([\s\S]*?)(?=ACTIVITY:|$)/gi;

function readLabelledLines(answer: string): Found {
  const objectives = OBJECTIVES.exec(answer);
  const rows = [...answer.matchAll(ACTIVITY)].map((m) => ({ title: m[1].trim(), duration: m[2], description: m[3].trim() }));
  return { objectives: objectives ? objectives[1].trim() : null, rows };
}

// One activity given as a text: "Warm-up | 10 minutes" (with "ACTIVITY:" before it or not, and perhaps a
// description on the lines after it), or else a plain title.
const ACTIVITY_TEXT = /^(?:ACTIVITY:\s*)?(.+?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*(?:\n\s*([\s\S]*))?$/i;

function textActivity(value: string): Row {
  const m = ACTIVITY_TEXT.exec(value.trim());
  if (m) return { title: m[1], duration: m[2], description: (m[3] ?? '').trim() };
  return { title: oneLine(value.trim()), duration: '', description: '' };
}

// ---- JSON ----

const LEADING_NUMBER = /^\s*(\d+(?:\.\d+)?)/;
// A number the model already put before an objective ("1. ", "2) ").
const OWN_NUMBER = /^\d+[.)]\s*/;
// Formula source: a TeX command or delimiter, a power, a subscript group, or a "$".
const FORMULA = /\\[A-Za-z([]|\^|_\{|\$/;
// A title made from a longer text is its first sentence, cut at a word to at most this many characters.
const SHORT_TITLE = 50;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A key as it is compared: in lower case, without "_", "-" and blanks. */
const keyName = (key: string) => key.toLowerCase().replace(/[\s_-]/g, '');

/**
 * The value of the first key that is `name` in any letter case, with "_", "-" and blanks ignored. With
 * `closeNames`, a key ending in `name` ("learning_objectives") counts too when `name` itself is missing.
 */
function field(record: Record<string, unknown>, name: string, closeNames = false): unknown {
  const keys = Object.keys(record);
  const wanted = keyName(name);
  const key = keys.find((k) => keyName(k) === wanted) ?? (closeNames ? keys.find((k) => keyName(k).endsWith(wanted)) : undefined);
  return key === undefined ? undefined : record[key];
}

/** A text value trimmed; anything else (a number, a list, an object) gives the empty text. */
function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

/** The texts of a list value; anything else gives none. */
const texts = (value: unknown) => (Array.isArray(value) ? value.map(text) : []);

/** A title stands on one line. */
const oneLine = (value: string) => value.replace(/\s*\n\s*/g, ' ');

/** A number, or a text that starts with one ("15 minutes"); null otherwise. */
function leadingNumber(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) && value >= 0 ? value : null;
  const match = typeof value === 'string' ? LEADING_NUMBER.exec(value) : null;
  return match ? Number(match[1]) : null;
}

function objectivesOf(value: unknown): string | null {
  if (typeof value === 'string') return value.trim() || null;
  if (!Array.isArray(value)) return null;
  const items = value.map((item) => text(item).replace(OWN_NUMBER, '')).filter((item) => item !== '');
  return items.length > 0 ? items.map((item, i) => `${i + 1}. ${item}`).join('\n') : null;
}

function readJson(value: unknown, minutes: number): Found {
  if (!isRecord(value)) return NOTHING;
  const found: Found = {
    objectives: objectivesOf(field(value, 'objectives', true)),
    rows: planRows(value, minutes) ?? lessonRows(value, minutes),
  };
  if (usable(found)) return found;
  // A wrapper, such as {"lesson_plan": {…}}: the one object (or labelled text) it holds is the answer.
  const held = Object.values(value).filter(
    (v) => isRecord(v) || (typeof v === 'string' && usable(readLabelledLines(v))),
  );
  if (held.length !== 1) return NOTHING;
  return typeof held[0] === 'string' ? readLabelledLines(held[0]) : readJson(held[0], minutes);
}

/** The plan's own activities, or null when it has none. They keep their minutes. */
function planRows(plan: Record<string, unknown>, minutes: number): Row[] | null {
  const items = field(plan, 'activities', true);
  if (!Array.isArray(items)) return null;
  const rows = items
    .map((item) => (typeof item === 'string' ? textActivity(item) : isRecord(item) ? activityRow(item) : null))
    .filter((row): row is Row => row !== null && (row.title !== '' || row.description !== ''));
  if (rows.length === 0) return null;
  // Activities given without any minutes share the chosen duration evenly.
  if (rows.some((row) => row.duration !== '')) return rows;
  const shares = shareMinutes(rows.map(() => 1), minutes);
  return rows.map((row, i) => ({ ...row, duration: String(shares[i]) }));
}

function activityRow(item: Record<string, unknown>): Row {
  const minutes = leadingNumber(field(item, 'duration'));
  return {
    title: oneLine(text(field(item, 'title'))),
    duration: minutes === null ? '' : String(minutes),
    description: text(field(item, 'description')),
  };
}

// ---- A lesson of the teaching assistant ----

/** One activity of a lesson before it is timed: its length is the milliseconds of its parts (null: unknown). */
interface Part {
  title: string;
  description: string;
  ms: (number | null)[];
}

// The lesson's lists in the order they are tried: whiteboard steps, slides, narrated segments.
const LESSON_LISTS: { key: string; parts: (items: Record<string, unknown>[], lessonTitle: string) => Part[] }[] = [
  { key: 'steps', parts: boardSections },
  { key: 'slides', parts: (items) => items.map(slidePart) },
  { key: 'segments', parts: (items) => items.map(segmentPart) },
];

/** The first lesson list with a part in words, made into rows that fill the chosen duration. */
function lessonRows(lesson: Record<string, unknown>, minutes: number): Row[] {
  const lessonTitle = text(field(lesson, 'title'));
  for (const list of LESSON_LISTS) {
    const items = field(lesson, list.key);
    if (!Array.isArray(items)) continue;
    const parts = list.parts(items.filter(isRecord), lessonTitle).filter((part) => part.title !== '');
    if (parts.length > 0) return timed(parts, minutes);
  }
  return [];
}

const durationOf = (item: Record<string, unknown>) => leadingNumber(field(item, 'duration'));
const isHeading = (step: Record<string, unknown>) => text(field(step, 'action')).toLowerCase() === 'heading';
const isEquation = (step: Record<string, unknown>) => text(field(step, 'action')).toLowerCase() === 'equation';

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

const worded = (value: string) => value !== '' && !FORMULA.test(value);

/** `own` when it is in words, else the first of `others` that is in words once cut short; empty when none is. */
function titleOf(own: string, others: string[]): string {
  return [oneLine(own), ...others.map(shortTitle)].find(worded) ?? '';
}

/** A longer text as a title: its first sentence, without its closing stop, cut at a word when long. */
function shortTitle(value: string): string {
  const line = oneLine(value);
  const sentence = (/^(.+?[.!?])\s/.exec(line)?.[1] ?? line).replace(/[.:;,]+$/, '');
  if (sentence.length <= SHORT_TITLE) return sentence;
  const cut = sentence.slice(0, SHORT_TITLE + 1);
  const atWord = cut.lastIndexOf(' ') > 0 ? cut.slice(0, cut.lastIndexOf(' ')) : sentence.slice(0, SHORT_TITLE);
  return `${atWord.replace(/[\s.,;:]+$/, '')}…`;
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

/**
 * `total` minutes shared in proportion to `weights`, in whole minutes by the largest remainder, each at
 * least 1 (taken from the largest share). They add up to `total` unless there are more shares than minutes.
 */
function shareMinutes(weights: number[], total: number): number[] {
  const sum = weights.reduce((a, b) => a + b, 0);
  const quotas = weights.map((w) => (sum > 0 ? (w * total) / sum : total / weights.length));
  const shares = quotas.map(Math.floor);
  const left = total - shares.reduce((a, b) => a + b, 0);
  const byRemainder = quotas.map((_, i) => i).sort((a, b) => quotas[b] - shares[b] - (quotas[a] - shares[a]) || a - b);
  byRemainder.slice(0, left).forEach((i) => (shares[i] += 1));
  for (let i = 0; i < shares.length; i++) {
    if (shares[i] > 0) continue;
    const largest = shares.indexOf(Math.max(...shares));
    if (shares[largest] > 1) shares[largest] -= 1;
    shares[i] = 1;
  }
  return shares;
}
