// What the planner reads out of Nyela's answer: a plan in the model's own words, a lesson of whiteboard steps, slides
// or segments, or a lesson note as one text. Each comes down to one outline of entries (outline.ts), a lesson lowered
// to lines (lower.ts), a text read every way it could mark its stages (note.ts); the plan is found in it (find.ts). A
// plain answer with labelled lines ("ACTIVITY: … | 10 minutes") is read as labelled.ts says. Only texts are shown.

import { findObjectives, findPlan, placesApart } from './find';
import { timedRows, type PlannerActivity, type Row } from './item';
import { lessonRows } from './lesson';
import { Origins, presentationText, withOrigins, type AnswerLine } from './origin';
import { entry, type Entry } from './entry';
import { fromJson } from './outline';
import { placeLines, type HeldRow, type Place } from './placed';
import { firstLineMinutes } from './minutes';
import { echoesTemplate, readLabelled } from './labelled';
import { isRecord, unbracketed } from './words';
import { append } from './append';

export interface AnswerPlan {
  /** The objectives text, or null when the answer has none. */
  objectives: string | null;
  /** The activities found, in order; empty when there are none. */
  activities: PlannerActivity[];
}

interface Found {
  objectives: string | null;
  rows: Row[];
  /** The answer's lines and the place each was given, for an answer read as JSON. */
  placed?: Placed;
  /** Whether an "ACTIVITY:" line of a labelled answer opened no activity. */
  bent?: boolean;
}

/**
 * Reads objectives and activities out of the reply of ask_ai_tutor. `minutes` is the lesson's chosen
 * duration: the parts of a lesson, and activities given without any minutes, share it.
 */
export function readAnswer(reply: unknown, minutes: number, nowMs = Date.now()): AnswerPlan {
  return planOf(readReply(reply, minutes), nowMs);
}

const planOf = (found: Found, nowMs: number): AnswerPlan =>
  ({ objectives: found.objectives, activities: found.rows.map((row, i) => ({ id: `${nowMs}${i}`, ...row })) });

/** The lines of an answer read as JSON, and the one place each was given. */
export interface Placed {
  lines: AnswerLine[];
  places: Map<number, Place>;
}

/**
 * `readAnswer`, with the answer's lines and the place the reading gave each; `placed` is null for an answer read by
 * its labelled lines, which keeps the prompt's own form.
 */
export function readPlaced(reply: unknown, minutes: number, nowMs = 0): { plan: AnswerPlan; placed: Placed | null } {
  const found = readReply(reply, minutes);
  return { plan: planOf(found, nowMs), placed: found.placed ?? null };
}

function readReply(reply: unknown, minutes: number): Found {
  let value = reply;
  if (typeof reply === 'string') {
    value = parsed(reply);
    if (value === undefined) value = embeddedJson(reply);
    if (value === undefined) return readText(reply, minutes);
  }
  if (typeof value === 'string') return readText(value, minutes);
  const wrapped = onlyText(value);
  return wrapped === null ? readJson(value, minutes) : readWrapped(wrapped, value, minutes);
}

/** A text's JSON value, or undefined where the text is no JSON. */
function parsed(text: string): unknown {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

// A line that opens or closes a code fence: "```", "```json".
const FENCE = /^\s*```[\w-]*\s*$/;

/** A JSON record or list, or undefined. */
const structured = (value: unknown) => (value !== null && typeof value === 'object' ? value : undefined);

/**
 * The JSON a model wrote with its chatter around it, found as the model client finds it in an answer that is no JSON
 * as it stands: the first fenced block that is a JSON record or list, else what runs from the first "{" or "[" to
 * the last "}" or "]" after it; undefined where that is no record or list.
 */
function embeddedJson(text: string): unknown {
  const lines = text.split('\n');
  for (let open = lines.findIndex((l) => FENCE.test(l)); open >= 0;) {
    const close = lines.findIndex((l, i) => i > open && /^\s*```\s*$/.test(l));
    if (close < 0) break;
    const value = structured(parsed(lines.slice(open + 1, close).join('\n')));
    if (value !== undefined) return value;
    open = lines.findIndex((l, i) => i > close && FENCE.test(l));
  }
  const first = text.search(/[{[]/);
  if (first < 0) return undefined;
  const last = text.lastIndexOf(text[first] === '{' ? '}' : ']');
  return last > first ? structured(parsed(text.slice(first, last + 1))) : undefined;
}

/**
 * A plain answer, or one in quotation marks, is read as a record's one text is (see `readOneText`): by its labelled
 * lines, and as a record that holds it as its lesson note (the whole text is the note, never one stage's text).
 */
function readText(text: string, minutes: number): Found {
  const labelled = readLabelled(text);
  // A text that copies the template's activity line unfilled is the prompt's form, echoed: its labelled lines
  // are all it says, and the template's line names no stage.
  if (echoesTemplate(text)) return labelled;
  return readOneText(labelled, () => readJson({ lesson_note: text }, minutes));
}

/**
 * A text, the whole answer or a record's one text, read by its labelled lines and as a note: the reading that found
 * more activities is kept. On a tie the labelled one is where the text is the prompt's own form, an "ACTIVITY:" line
 * opens no block, or none does; else the note's, whose labels dress the blocks ("### ACTIVITY: Song | 5 minutes").
 */
function readOneText(labelled: Found & { own: boolean }, asNote: () => Found): Found {
  const note = asNote();
  const labelledWinsTie = labelled.own || labelled.bent || labelled.rows.length === 0;
  const more = note.rows.length - labelled.rows.length;
  return more > 0 || (more === 0 && !labelledWinsTie) ? note : labelled;
}

/** A record's one text, however deep ({"data": {"answer": "…"}}), besides fields of its look or kind; else null. */
function onlyText(value: unknown): string | null {
  let inner = value;
  while (isRecord(inner)) {
    const held = Object.entries(inner).filter(([key, v]) => !presentationText(key, v));
    if (held.length !== 1) return null;
    inner = held[0][1];
  }
  return typeof inner === 'string' ? inner : null;
}

/** A record's one text (`text`): read as a JSON text is, but as what the record holds where it has no activity block. */
function readWrapped(text: string, value: unknown, minutes: number): Found {
  const labelled = readLabelled(text);
  if (labelled.rows.length === 0) return readJson(value, minutes);
  return readOneText(labelled, () => readJson(value, minutes));
}

// ---- JSON ----

/** Whether a line of a row says no more than minutes ("10 minutes", "Duration: 10 minutes"), or nothing. */
const onlyMinutesLine = (line: string) => line.trim() === '' || firstLineMinutes(unbracketed(line))?.rest === '';

function readJson(value: unknown, minutes: number): Found {
  const origins = new Origins(value);
  return withOrigins(origins, () => {
    const outline = fromJson(value, minutes) ?? entry('');
    const plan = findPlan(outline, minutes);
    const found = findObjectives(outline, plan?.held ?? new Set());
    const objectives = found?.objectives ?? null;
    const held: HeldRow[] = plan ? timedRows(plan.items, minutes) : lessonSections(outline, minutes);
    const apart = placesApart(outline, plan?.stages ?? [], plan?.heads);
    const { rows, places } = placeLines(held, { ...apart, objectives: [...(found?.ids ?? []), ...apart.objectives] }, origins);
    const placed = { lines: origins.lines, places };
    // A note taken for one stage though it says nothing of what happens holds only lines that say no more than
    // minutes: its activities could not be read ({"title": "Nouns", "activities": [10, 15, 15, 5]}).
    const unread = plan?.unwritten && rows.every((row) => row.description.split('\n').every(onlyMinutesLine));
    return { objectives, rows: unread ? [] : rows, placed };
  });
}

/** The sections of the first lesson in the outline that has any, the shallowest first; none when there is none. */
function lessonSections(root: Entry, minutes: number): HeldRow[] {
  const queue: Entry[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const e = queue[i];
    const rows = e.lesson ? lessonRows(e, minutes) : [];
    if (rows.length > 0) return rows;
    append(queue, e.parts);
  }
  return [];
}
