// What the planner reads out of Nyela's answer. The teaching assistant asks the model for JSON, so the answer is
// usually JSON: a plan in the model's own words, a lesson of whiteboard steps, slides or narrated segments, or a
// lesson note written as one text inside it. Every carrier comes down to one outline of entries (outline.ts): a
// lesson is lowered to the lines of one document (lower.ts), and a text is read every way it could mark its stages,
// keeping the reading that accounts for it best (note.ts). The plan is then found in the outline one way (find.ts).
// A plain answer is read by its labelled lines ("OBJECTIVES:", "ACTIVITY: … | 10 minutes"), also as a copy of the
// prompt's template with its brackets ("ACTIVITY: [Warm-up] | [10] minutes"); a JSON text without such lines is a
// lesson note written as one text, and is read as one. A section of a lesson note that is no
// stage of the lesson (the materials, the assignment, a total…, see sections.ts) is never an activity. Only texts
// are ever taken out of JSON: nothing is shown as JSON, and no title is formula source.

import { findObjectives, findPlan, placesApart } from './find';
import { timedRows, type Row } from './item';
import { lessonRows } from './lesson';
import { Origins, withOrigins, type AnswerLine } from './origin';
import { entry, fromJson, type Entry } from './outline';
import { placeLines, type HeldRow, type Place } from './placed';
import type { PlannerActivity } from './plan';
import { isStage } from './sections';
import { firstLineMinutes } from './minutes';
import { unbracketed, untemplated } from './words';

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
  if (typeof reply !== 'string') return readJson(reply, minutes);
  let value: unknown;
  try {
    value = JSON.parse(reply);
  } catch {
    return readText(reply, minutes, false);
  }
  return typeof value === 'string' ? readText(value, minutes, true) : readJson(value, minutes);
}

/**
 * A plain answer, or one in quotation marks (`jsonText`), is read by its labelled lines first. It is also read as a
 * lesson note written as one text, as a record that holds it as its lesson note is (the whole text is the note,
 * never one stage's own text), where the model wrote an "ACTIVITY:" line otherwise than the template's ("ACTIVITY:
 * Guided writing (20 minutes)"), and a JSON text also where it has no activity block. Of the two readings, the one
 * that found more activities is kept; the labelled one when they tie.
 */
function readText(text: string, minutes: number, jsonText: boolean): Found {
  const labelled = readLabelledLines(text);
  if (!labelled.bent && !(jsonText && labelled.rows.length === 0)) return labelled;
  const note = readJson({ lesson_note: text }, minutes);
  return note.rows.length > labelled.rows.length ? note : labelled;
}

// ---- The labelled plain-text form ----

const OBJECTIVES = /OBJECTIVES:\s*([\s\S]*?)(?=ACTIVITIES:|$)/i;
// "ACTIVITY: title | 10 minutes", a line break, then the description up to the next activity or the end.
// The title is the shortest text on its line after which a "|", a number of minutes and the line's end follow;
// it starts and ends with a letter or mark, not a blank, so that a long run of blanks is crossed once, and it
// runs past no further "ACTIVITY:", which begins a block of its own, so that a line of many labels is too.
const ACTIVITY = /ACTIVITY:\s*(\S(?:(?:(?!ACTIVITY:).)*?\S)?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*\n\s*([\s\S]*?)(?=ACTIVITY:|$)/gi;

// A line that opens with "ACTIVITY:", where one may open no block ("ACTIVITY: Guided writing (20 minutes)", "ACTIVITY:
// Drill | fifteen minutes"); "Teacher's activity:" inside a line is no such label.
const ACTIVITY_LABEL = /^[^\S\n]*ACTIVITY:/im;
// The prompt's own template line, its blanks unfilled ("ACTIVITY: [title] | [duration in minutes] minutes").
const UNFILLED = /^[^\S\n]*ACTIVITY:.*\[(?:title|duration in minutes)\]/i;

/** Whether a text has a line that opens with "ACTIVITY:" and is more than the template's unfilled line. */
const activityWrittenOtherwise = (text: string) => text.split('\n').some((line) => ACTIVITY_LABEL.test(line) && !UNFILLED.test(line));

// A copied template's brackets are read as if they were absent, and a section that is no stage is no activity.
// An "ACTIVITY:" line written otherwise than the template's, between blocks or before the first, opens no row, but
// what it says is shown, as it was written, in the row of the block before it (before the first, in the first).
function readLabelledLines(text: string): Found {
  const answer = untemplated(text);
  const objectives = OBJECTIVES.exec(answer);
  const blocks = [...answer.matchAll(ACTIVITY)];
  // What follows a block up to the next is its description, also past an "ACTIVITY:" that opens no block.
  const described = blocks.map((m, i) => answer.slice((m.index ?? 0) + m[0].length - m[3].length, blocks[i + 1]?.index ?? answer.length).trim());
  // Past a line that opens with "ACTIVITY:" and opens no block, the model wrote an activity otherwise.
  const unread = blocks.some((m, i) => activityWrittenOtherwise(described[i].slice(m[3].trimEnd().length)));
  const first = blocks.length === 0 ? -1 : answer.search(ACTIVITY_LABEL);
  const before = first >= 0 && first < (blocks[0].index ?? 0) ? answer.slice(first, blocks[0].index).trim() : '';
  const rows = blocks
    .map((m, i) => ({
      title: m[1].trim(),
      duration: m[2],
      description: [i === 0 ? before : '', described[i]].filter((part) => part !== '').join('\n'),
    }))
    .filter((row) => isStage(row.title));
  const bent = unread || before !== '' || (blocks.length === 0 && activityWrittenOtherwise(text));
  return { objectives: objectives ? objectives[1].trim() : null, rows, bent };
}

// ---- JSON ----

/** Whether a line of a row says no more than minutes ("10 minutes", "Duration: 10 minutes"), or nothing. */
const onlyMinutesLine = (line: string) => line.trim() === '' || firstLineMinutes(unbracketed(line))?.rest === '';

function readJson(value: unknown, minutes: number): Found {
  const origins = new Origins(value);
  return withOrigins(origins, () => {
    const outline = fromJson(value, minutes) ?? entry('');
    const plan = findPlan(outline);
    const found = findObjectives(outline, plan?.held ?? new Set());
    const objectives = found?.objectives ?? null;
    const held: HeldRow[] = plan ? timedRows(plan.items, minutes) : lessonSections(outline, minutes);
    const apart = placesApart(outline, plan?.stages ?? []);
    const { rows, places } = placeLines(held, { ...apart, objectives: [...(found?.ids ?? []), ...apart.objectives] }, origins);
    const placed = { lines: origins.lines, places };
    // A note taken for one stage though it says nothing of what happens holds only lines that say no more than
    // minutes: its activities could not be read ({"title": "Nouns", "activities": [10, 15, 15, 5]}).
    if (plan?.unwritten && rows.every((row) => row.description.split('\n').every(onlyMinutesLine))) return { objectives, rows: [], placed };
    return { objectives, rows, placed };
  });
}

/** The sections of the first lesson in the outline that has any, the shallowest first; none when there is none. */
function lessonSections(root: Entry, minutes: number): HeldRow[] {
  const queue: Entry[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const e = queue[i];
    const rows = e.lesson ? lessonRows(e, minutes) : [];
    if (rows.length > 0) return rows;
    queue.push(...e.parts);
  }
  return [];
}
