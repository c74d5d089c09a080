// Where the plan stands in a model's JSON answer. A model puts its activities anywhere: under a name of its
// own, inside a wrapper beside other objects, as a list of items, or as a record of a lesson note's named
// stages. Every list and record of the answer is read as a candidate, and the one that reads as the most
// activities (then the most with their own minutes) wins. Minutes given apart from the activities (a
// "time_allocation" of names and minutes) never make the plan beside one that says what happens: they time
// its activities by name.

import { isTitleKey, listItem, namedAndDescribed, stageItem, type Item } from './item';
import { isLessonList, readLesson, type LessonRead } from './lesson';
import { fieldMinutes, isMinutesKey, onlyMinutes, titleMinutes, type Minutes } from './minutes';
import { isStage, noteSection, numbered, objectiveLines } from './sections';
import { isRecord, isStageName, keyName, keyWords, text } from './words';

// Keys of the lesson's objectives: "objectives", "learning_outcomes", "lesson_aims", "goals"…
const OBJECTIVES_KEY = /objective|outcome|aims?$|goals?$/;
// Keys of a list of activities: "activities", "procedure", "lesson_steps", "stages", "sections"…
const LIST_KEY = /activities|procedure|steps|stages|phases|sections|development|flow|sequence|outline|agenda|timeline|schedule|breakdown/;
// Keys of a lesson note that say what the note is, not what happens in the lesson: "mode", "notes", "vocabulary"…
const ABOUT_KEY =
  /^(?:mode|type|format|status|id|version|language|level|grade|author|teacher(?:'?s)?(?:name)?|nameofteacher|school|term|session|day|note|notes|remarks?|comments?|tips|vocabulary|keyvocabulary|keywords?|differentiation|crosscurricular\w*|reflection)$/;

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
  const read = candidate(list.map((v) => listItem(v)), list);
  const described = list.every((v) => isRecord(v) && namedAndDescribed(v));
  return read.items.length > 0 && (is(LIST_KEY, key) || read.timed * 2 >= read.items.length || described) ? read : null;
}

/**
 * Whether an entry of a lesson note is one of its stages: one that says something, under a stage's name, or
 * under another name that is not its objectives, its minutes, its title or what says what the note is, nor
 * a section that is no stage of the lesson (its materials, its assignment, a particular such as "topic":
 * "Fractions"), nor minutes given apart from the stages.
 */
function isNoteStage(key: string, value: unknown): boolean {
  if (is(OBJECTIVES_KEY, key) || isMinutesKey(key) || isTitleKey(key) || is(ABOUT_KEY, key)) return false;
  if (typeof value === 'string' ? value.trim() === '' : !(Array.isArray(value) ? value.length > 0 : isRecord(value))) return false;
  if (isStageKey(key)) return true;
  if (minutesApart(value) !== null) return false;
  const named = noteSection(typeof value === 'string' ? `${keyWords(key)}: ${value.trim().split('\n')[0]}` : keyWords(key));
  return named === null || named.sentence;
}

/**
 * A record read as a lesson note: each of its stages is one activity, in the note's order. It is a note
 * when two of its keys name stages of a lesson ("introduction", "step_2", "Presentation (20 mins)"); then
 * every other entry that is a stage counts too ("class_activity"), and a list of activities among them
 * ("activities": […]) gives its own in its place. Under a key that names a list of activities, every entry
 * but a title is one ("activities": {"Warm-up": {…}, "Pair work": {…}}).
 */
function stagesCandidate(key: string, record: Record<string, unknown>): Candidate | null {
  if (is(OBJECTIVES_KEY, key)) return null;
  const list = is(LIST_KEY, key) && !isStageName(key);
  const entries = Object.entries(record);
  const note = list || entries.filter(([k]) => !is(OBJECTIVES_KEY, k) && !isMinutesKey(k) && isStageKey(k)).length >= 2;
  if (!note) return null;
  const items: (Item | null)[] = [];
  const parts: unknown[] = [];
  for (const [k, v] of entries) {
    if (list ? is(OBJECTIVES_KEY, k) || isMinutesKey(k) || isTitleKey(k) : !isNoteStage(k, v)) continue;
    const inner = !list && is(LIST_KEY, k) && !isStageName(k) ? innerList(k, v) : null;
    if (inner) {
      items.push(...inner.items);
      parts.push(v, ...inner.parts);
    } else {
      items.push(stageItem(k, v));
      parts.push(v);
    }
  }
  const read = candidate(items, parts);
  return read.items.length >= (list ? 1 : 2) ? read : null;
}

/** The activities of a list of them that stands among a note's stages, or null. */
function innerList(key: string, value: unknown): Candidate | null {
  if (Array.isArray(value)) return listCandidate(key, value);
  return isRecord(value) ? stagesCandidate(key, value) : null;
}

/** Minutes given apart from the stages, by name. */
interface NamedMinutes {
  name: string;
  minutes: Minutes;
}

/**
 * Minutes given apart from what happens: a record of names and minutes only ({"Introduction": 5,
 * "Presentation": "20 minutes"}) or a list of names with minutes and nothing else ([["Introduction", 5]],
 * [{"stage": "Introduction", "minutes": 5}], ["Introduction - 5 minutes"]); null for anything else.
 */
function minutesApart(value: unknown): NamedMinutes[] | null {
  let named: (NamedMinutes | null)[] = [];
  if (isRecord(value)) {
    named = Object.entries(value).map(([k, v]) => {
      const minutes = typeof v === 'string' ? onlyMinutes(v) : fieldMinutes(v);
      return minutes === null || titleMinutes(keyWords(k)) !== null ? null : { name: keyWords(k), minutes };
    });
  } else if (Array.isArray(value)) {
    named = value.map((v) => {
      // A text names its stage as it is written, its place included ("Step II - 20 minutes").
      const timed = typeof v === 'string' ? titleMinutes(v.trim()) : null;
      if (timed) return timed.title === '' ? null : { name: timed.title, minutes: timed.minutes };
      const item = typeof v === 'object' && v !== null ? listItem(v) : null;
      return item === null || item.minutes === null || item.title === '' || item.description !== '' ? null : { name: item.title, minutes: item.minutes };
    });
  }
  return named.length >= 2 && named.every((n) => n !== null) ? (named as NamedMinutes[]) : null;
}

const better = (a: Candidate, b: Candidate) => a.items.length - b.items.length || a.timed - b.timed;

/** A name as names are matched: its letters and digits, in lower case. */
const nameKey = (name: string) => name.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, '');

/**
 * The activities timed by minutes given apart, matched by name: the same name, else one that holds the
 * other ("Introduction" and "Introduction / set induction"). They time an activity without minutes of its
 * own, or whose minutes only add up its steps'. Each is used once.
 */
function timeByName(items: Item[], tables: NamedMinutes[][]): Item[] {
  const given = tables.flat().map((entry) => ({ ...entry, key: nameKey(entry.name), used: false }));
  const find = (key: string, same: boolean) =>
    given.find((g) => !g.used && key !== '' && g.key !== '' && (same ? g.key === key : g.key.includes(key) || key.includes(g.key)));
  return items.map((item) => {
    if (item.minutes !== null && !item.summed) return item;
    const key = nameKey(item.title);
    const match = find(key, true) ?? find(key, false);
    if (match === undefined) return item;
    match.used = true;
    return { ...item, minutes: match.minutes, summed: false };
  });
}

/**
 * The best list of activities anywhere in the answer, or null. What one candidate holds (a stage's steps,
 * the sub-steps of an activity) is part of its activities, never a plan in its place. Minutes given apart
 * from the activities time them by name, and are the plan only when nothing else is.
 */
export function findActivities(root: unknown): Candidate | null {
  let best: Candidate | null = null;
  let apart: Candidate | null = null;
  const tables: NamedMinutes[][] = [];
  const queue: { value: unknown; key: string; outer: Candidate | null }[] = [{ value: root, key: '', outer: null }];
  for (let i = 0; i < queue.length; i++) {
    const { value, key, outer } = queue[i];
    let found = outer ? null : Array.isArray(value) ? listCandidate(key, value) : isRecord(value) ? stagesCandidate(key, value) : null;
    const table = outer ? null : minutesApart(value);
    if (table) tables.push(table);
    if (found && table) {
      if (apart === null || better(found, apart) > 0) apart = found;
    } else if (found && (best === null || better(found, best) > 0)) best = found;
    // A lesson's steps, slides or segments are read as a lesson (see findLesson), and what they hold, a
    // slide's bullets or a segment's key points, as its parts: no plan of their own.
    if (Array.isArray(value) && isLessonList(key, value)) continue;
    const held = new Set(found?.parts);
    for (const [childKey, child] of children(value)) {
      queue.push({ value: child, key: childKey, outer: found && held.has(child) ? found : outer });
    }
  }
  if (best === null) return apart;
  return { ...best, items: timeByName(best.items, tables), timed: best.timed };
}

/** The lists and records a value holds, each with its key. A list's items have none: they are not lists. */
function children(value: unknown): [string, unknown][] {
  const entries: [string, unknown][] = Array.isArray(value) ? value.map((v) => ['', v]) : isRecord(value) ? Object.entries(value) : [];
  return entries.filter(([, v]) => typeof v === 'object' && v !== null);
}

/** Every value in the answer, the shallowest first, leaving out what `skip` holds. */
export function* everyValue(root: unknown, skip: unknown[] = []): Generator<unknown> {
  const skipped = new Set(skip);
  const queue: unknown[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const value = queue[i];
    yield value;
    const inner = Array.isArray(value) ? value : isRecord(value) ? Object.values(value) : [];
    for (const v of inner) if (!skipped.has(v)) queue.push(v);
  }
}

/** One objective of a list: a text, or the first text of a record ({"id": 1, "text": "Define a fraction"}). */
const objective = (item: unknown) => (isRecord(item) ? Object.values(item).map(text).find((t) => t !== '') ?? '' : text(item));

/** Objectives given as one text or a list, read as the lines under the objectives' heading are: one to a line, numbered. */
function objectivesOf(value: unknown): string | null {
  if (typeof value === 'string') return numbered(objectiveLines([value]));
  return Array.isArray(value) ? numbered(objectiveLines(value.map(objective))) : null;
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
