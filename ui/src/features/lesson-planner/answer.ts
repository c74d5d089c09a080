// What the planner reads out of Nyela's answer. The teaching assistant asks the model for JSON, so the
// answer is usually JSON text: either a plan of objectives and activities, or a lesson of steps, slides
// or segments. A plain answer is read by its labelled lines ("OBJECTIVES:", "ACTIVITY: … | 10 minutes").
// Only texts are ever taken out of JSON: nothing is shown as JSON.

import type { PlannerActivity } from './plan';

export interface AnswerPlan {
  /** The objectives text, or null when the answer has none. */
  objectives: string | null;
  /** The activities found, in order; empty when there are none. */
  activities: PlannerActivity[];
}

/** Reads objectives and activities out of the reply of ask_ai_tutor. */
export function readAnswer(reply: unknown, nowMs = Date.now()): AnswerPlan {
  if (typeof reply !== 'string') return readJson(reply, nowMs);
  let value: unknown;
  try {
    value = JSON.parse(reply);
  } catch {
    return readLabelledLines(reply, nowMs);
  }
  // A JSON text is the model's plain answer in quotation marks.
  return typeof value === 'string' ? readLabelledLines(value, nowMs) : readJson(value, nowMs);
}

// ---- The labelled plain-text form ----

const OBJECTIVES = /OBJECTIVES:\s*([\s\S]*?)(?=ACTIVITIES:|$)/i;
// "ACTIVITY: title | 10 minutes", a line break, then the description up to the next activity or the end.
// The title is the shortest text on its line after which a "|", a number of minutes and the line's end follow.
const ACTIVITY = /ACTIVITY:\s*(.+?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*\n\s*([\s\S]*?)(?=ACTIVITY:|$)/gi;

function readLabelledLines(answer: string, nowMs: number): AnswerPlan {
  const objectives = OBJECTIVES.exec(answer);
  const activities = [...answer.matchAll(ACTIVITY)].map((m, i) => ({
    id: `${nowMs}${i}`,
    title: m[1].trim(),
    duration: m[2],
    description: m[3].trim(),
  }));
  return { objectives: objectives ? objectives[1].trim() : null, activities };
}

// ---- JSON ----

type Row = Omit<PlannerActivity, 'id'>;

const MS_PER_MINUTE = 60_000;
const LEADING_NUMBER = /^\s*(\d+(?:\.\d+)?)/;
// A number the model already put before an objective ("1. ", "2) ").
const OWN_NUMBER = /^\d+[.)]\s*/;

const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The value of the first key that is `name` in any letter case. */
function field(record: Record<string, unknown>, name: string): unknown {
  const key = Object.keys(record).find((k) => k.toLowerCase() === name);
  return key === undefined ? undefined : record[key];
}

/** A text value trimmed; anything else (a number, a list, an object) gives the empty text. */
function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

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

// How each list of a plan or a lesson becomes rows: the plan's own activities first, then the teaching
// assistant's steps (whiteboard), slides (slideshow) and segments (narrated), whose durations are in
// milliseconds.
const LISTS: { key: string; row: (item: Record<string, unknown>) => Row }[] = [
  {
    key: 'activities',
    row: (item) => ({
      title: oneLine(text(field(item, 'title'))),
      duration: minutesText(leadingNumber(field(item, 'duration'))),
      description: text(field(item, 'description')),
    }),
  },
  { key: 'steps', row: (item) => lessonRow(item, 'content') },
  { key: 'slides', row: (item) => lessonRow(item, 'title') },
  { key: 'segments', row: (item) => lessonRow(item, 'visual') },
];

function minutesText(minutes: number | null): string {
  return minutes === null ? '' : String(minutes);
}

/** A lesson part: its title from `titleKey`, whole minutes from milliseconds (at least 1), its narration. */
function lessonRow(item: Record<string, unknown>, titleKey: string): Row {
  const ms = leadingNumber(field(item, 'duration'));
  return {
    title: oneLine(text(field(item, titleKey))),
    duration: ms === null ? '' : String(Math.max(1, Math.ceil(ms / MS_PER_MINUTE))),
    description: text(field(item, 'narration')),
  };
}

function readJson(value: unknown, nowMs: number): AnswerPlan {
  if (!isRecord(value)) return { objectives: null, activities: [] };
  let rows: Row[] = [];
  for (const list of LISTS) {
    const items = field(value, list.key);
    if (!Array.isArray(items)) continue;
    rows = items.filter(isRecord).map(list.row).filter((row) => row.title !== '' || row.description !== '');
    if (rows.length > 0) break;
  }
  return {
    objectives: objectivesOf(field(value, 'objectives')),
    activities: rows.map((row, i) => ({ id: `${nowMs}${i}`, ...row })),
  };
}
