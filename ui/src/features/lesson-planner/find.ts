// Where the plan stands in a model's JSON answer. A model puts its activities anywhere: under a name of its
// own, inside a wrapper beside other objects, as a list of items, or as a record of a lesson note's named
// stages. Every list and record of the answer is read as a candidate, and the one that reads as the most
// activities (then the most with their own minutes) wins.

import { isTitleKey, listItem, namedAndDescribed, stageItem, type Item } from './item';
import { isLessonList, readLesson, type LessonRead } from './lesson';
import { isMinutesKey, titleMinutes } from './minutes';
import { isStage, numbered, withoutMark } from './sections';
import { isRecord, isStageName, keyName, keyWords, text, untemplated } from './words';

// Keys of the lesson's objectives: "objectives", "learning_outcomes", "lesson_aims", "goals"…
const OBJECTIVES_KEY = /objective|outcome|aims?$|goals?$/;
// Keys of a list of activities: "activities", "procedure", "lesson_steps", "stages", "sections"…
const LIST_KEY = /activities|procedure|steps|stages|phases|sections|development|flow|sequence|outline|agenda|timeline|schedule|breakdown/;

const is = (pattern: RegExp, key: string) => pattern.test(keyName(key));

/** A key of a lesson note's stage: its name ("set_induction"), perhaps with its minutes, or only its minutes ("0-5 min"). */
function isStageKey(key: string): boolean {
  const timed = titleMinutes(keyWords(key));
  return timed !== null || isStageName(key);
}

/** The activities of a candidate, the values they were read from, and how many have their own minutes. */
export interface Candidate {
  items: Item[];
  parts: unknown[];
  timed: number;
}

// An item counts when it has a title that names a stage of the lesson: not the lesson's total ("Total | 45
// minutes"), its materials or its assignment.
const titled = (item: Item | null): item is Item => item !== null && item.title !== '' && isStage(item.title);

function candidate(items: (Item | null)[], parts: unknown[]): Candidate {
  const read = items.filter(titled);
  return { items: read, parts, timed: read.filter((item) => item.minutes !== null).length };
}

/**
 * A list read as activities: its records and texts. It counts when its key names a list of activities, when
 * at least half of what it holds has its own minutes, or when each item is a record with a title and a
 * description. A list of resources, vocabulary or references is none of these.
 */
function listCandidate(key: string, list: unknown[]): Candidate | null {
  if (is(OBJECTIVES_KEY, key) || isLessonList(key, list)) return null;
  const read = candidate(list.map(listItem), list);
  const described = list.every((v) => isRecord(v) && namedAndDescribed(v));
  return read.items.length > 0 && (is(LIST_KEY, key) || read.timed * 2 >= read.items.length || described) ? read : null;
}

/**
 * A record read as a lesson note: each entry under a stage's name is one activity. Under a key that names a
 * list of activities, every entry but a title is one ("activities": {"Warm-up": {…}, "Pair work": {…}}).
 */
function stagesCandidate(key: string, record: Record<string, unknown>): Candidate | null {
  if (is(OBJECTIVES_KEY, key)) return null;
  const list = is(LIST_KEY, key) && !isStageName(key);
  const stages = Object.entries(record).filter(
    ([k]) => !is(OBJECTIVES_KEY, k) && !isMinutesKey(k) && (list ? !isTitleKey(k) : isStageKey(k)),
  );
  const read = candidate(stages.map(([k, v]) => stageItem(k, v)), stages.map(([, v]) => v));
  return read.items.length >= (list ? 1 : 2) ? read : null;
}

const better = (a: Candidate, b: Candidate) => a.items.length - b.items.length || a.timed - b.timed;

/**
 * The best list of activities anywhere in the answer, or null. What one candidate holds (a stage's steps,
 * the sub-steps of an activity) is part of its activities, and wins over it only with more activities and
 * more of them timed ("lesson_development": {"activities": […]} beside a one-line "evaluation").
 */
export function findActivities(root: unknown): Candidate | null {
  let best: Candidate | null = null;
  const queue: { value: unknown; key: string; outer: Candidate | null }[] = [{ value: root, key: '', outer: null }];
  for (let i = 0; i < queue.length; i++) {
    const { value, key, outer } = queue[i];
    let found = Array.isArray(value) ? listCandidate(key, value) : isRecord(value) ? stagesCandidate(key, value) : null;
    if (found && outer && !(found.items.length > outer.items.length && found.timed > outer.timed)) found = null;
    if (found && (best === null || better(found, best) > 0)) best = found;
    // A lesson's steps, slides or segments are read as a lesson (see findLesson), and what they hold, a
    // slide's bullets or a segment's key points, as its parts: no plan of their own.
    if (Array.isArray(value) && isLessonList(key, value)) continue;
    for (const [childKey, child] of children(value)) {
      queue.push({ value: child, key: childKey, outer: found?.parts.includes(child) ? found : outer });
    }
  }
  return best;
}

/** The lists and records a value holds, each with its key. A list's items have none: they are not lists. */
function children(value: unknown): [string, unknown][] {
  const entries: [string, unknown][] = Array.isArray(value) ? value.map((v) => ['', v]) : isRecord(value) ? Object.entries(value) : [];
  return entries.filter(([, v]) => typeof v === 'object' && v !== null);
}

/** Every value in the answer, the shallowest first, leaving out what `skip` holds. */
export function* everyValue(root: unknown, skip: unknown[] = []): Generator<unknown> {
  const queue: unknown[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const value = queue[i];
    yield value;
    const inner = Array.isArray(value) ? value : isRecord(value) ? Object.values(value) : [];
    queue.push(...inner.filter((v) => !skip.includes(v)));
  }
}

/** One objective of a list: a text, or the first text of a record ({"id": 1, "text": "Define a fraction"}). */
const objective = (item: unknown) => (isRecord(item) ? Object.values(item).map(text).find((t) => t !== '') ?? '' : text(item));

function objectivesOf(value: unknown): string | null {
  if (typeof value === 'string') return untemplated(value).trim() || null;
  if (!Array.isArray(value)) return null;
  return numbered(value.map((item) => withoutMark(untemplated(objective(item)).trim())).filter((item) => item !== ''));
}

/**
 * The objectives: the first text or list of texts under an objectives key ("objectives", "learning_outcomes",
 * "aims"…), the shallowest first, outside the activities (a stage's own objective is not the lesson's).
 */
export function findObjectives(root: unknown, activities: unknown[]): string | null {
  for (const value of everyValue(root, activities)) {
    if (!isRecord(value)) continue;
    for (const [k, v] of Object.entries(value)) {
      const objectives = is(OBJECTIVES_KEY, k) ? objectivesOf(v) : null;
      if (objectives !== null) return objectives;
    }
  }
  return null;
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
