// One activity read out of a model's answer: a record of fields, a text, or one named stage of a lesson
// note. Its title, minutes and description are found by what the values look like as much as by their keys.

import {
  activityMinutes, fieldMinutes, isMinutesKey, leadingMinutes, lengths, once, onlyMinutes, titleMinutes, trailingMinutes,
  type Minutes,
} from './minutes';
import { isRecord, keyName, keyWords, oneLine, text, titleLike, titleOf, untemplated, withoutPlace, worded } from './words';
import type { PlannerActivity } from './plan';
import { isStage } from './sections';

/** An activity as the planner shows it, before it is given an id. */
export type Row = Omit<PlannerActivity, 'id'>;

/** One activity before it is timed: `minutes` are the model's own, or null when it gave none. */
export interface Item {
  title: string;
  minutes: Minutes | null;
  description: string;
}

// A key whose text names the activity: "title", "name", "activity_title", "stage_name", "heading"…
const TITLE_KEY = /(title|name|heading|label)$/;
export const isTitleKey = (key: string) => TITLE_KEY.test(keyName(key));
// Keys that name the activity with a short text ("activity": "Warm-up"); a longer text says what happens.
const SHORT_TITLE_KEYS = new Set(['activity', 'stage', 'phase', 'step', 'section', 'part', 'segment']);
// Keys whose text says what happens; among several texts of one activity these stand without their key.
const PLAIN_KEYS = new Set(['description', 'details', 'detail', 'content', 'text', 'body', 'procedure', 'activity']);

// "ACTIVITY: Warm-up | 10 minutes", perhaps with its description on the lines after it. The title starts and
// ends with a letter or mark, not a blank, so that a long run of blanks is crossed once.
const ACTIVITY_TEXT = /^(?:ACTIVITY:\s*)?(\S(?:.*?\S)?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*(?:\n\s*([\s\S]*))?$/i;
// A text's head and the rest: what stands before a colon early in its first line ("Introduction (5 minutes):
// Greet the class…"), else its first line. A colon between digits is a time of day's ("9:00 - 9:10: Warm-up").
const HEAD = /^((?:[^\n:]|(?<=\d):(?=\d)){1,60}):\s+([\s\S]*)$/;

// How many heads that name nothing a text's title is sought after. Each is read with the whole rest of the
// text, and no plan puts more than a label and minutes before a title; a text that only repeats them
// ("5 mins: 5 mins: …") names nothing.
const HEADS_PASSED = 2;

/** A text cut after its head, as HEAD reads it: the head, and the rest. */
export function headAndRest(whole: string): [string, string] {
  const colon = HEAD.exec(whole);
  if (colon) return [colon[1].trim(), colon[2].trim()];
  const lineBreak = whole.indexOf('\n');
  return lineBreak < 0 ? [whole, ''] : [whole.slice(0, lineBreak).trim(), whole.slice(lineBreak + 1).trim()];
}

/** The minutes a description gives at its start or its end ("5 min quiz", "… for 3 minutes."). */
export const describedMinutes = (description: string) => leadingMinutes(description) ?? trailingMinutes(description);

/** The minutes a text gives at the edges of its head, or at the start of its head, else of the rest. */
const textMinutes = (head: string, rest: string) => titleMinutes(head)?.minutes ?? leadingMinutes(head) ?? describedMinutes(rest);

/**
 * An activity given as a text. Its head is the title when it is short, without the minutes it gives, and
 * the rest is the description; a text that is all one sentence is titled by its beginning and kept whole.
 * A label of the text's place ("Step 1: …", "1. …") is not part of it, and the brackets of a copied
 * template ("ACTIVITY: [Warm-up] | [10] minutes") are read as if they were absent.
 */
export function textItem(given: string, passed = 0): Item {
  const value = untemplated(given);
  const labelled = ACTIVITY_TEXT.exec(value.trim());
  if (labelled) return { title: labelled[1], minutes: once(Number(labelled[2])), description: (labelled[3] ?? '').trim() };
  // A section of a lesson note keeps its whole name, by which it is known as one ("Time: 40 minutes").
  const named = value.trim().split('\n')[0];
  if (!isStage(named)) return { title: named, minutes: null, description: '' };
  const whole = withoutPlace(value) || value.trim();
  const [head, rest] = headAndRest(whole);
  const inHead = titleMinutes(head);
  const own = inHead ? inHead.title : head;
  const title = withoutPlace(own);
  // A head that is only minutes or a label ("10-15 minutes: Pair work", "Step 2 (5 mins): Pupils fold
  // strips") does not name the activity: the text after it does, timed by the head if it gives minutes.
  if (title === '' && rest !== '' && passed < HEADS_PASSED) {
    const item = textItem(rest, passed + 1);
    return { ...item, minutes: inHead?.minutes ?? item.minutes };
  }
  // A text that is only minutes names nothing and says nothing else.
  if (own === '' && inHead) return { title: '', minutes: inHead.minutes, description: '' };
  const minutes = textMinutes(head, rest);
  const shown = (title || own).replace(/(?<![.;,])[.;,]+$/, '');
  // A head of more than one sentence is titled by its first.
  if (titleLike(shown) && !/[.!?]\s/.test(shown)) return { title: shown, minutes, description: rest };
  return { title: titleOf('', [shown, rest]), minutes, description: whole };
}

/**
 * Every text in a value, in order, each read as if a copied template's brackets were absent: a text, the
 * texts of a list, the texts of a record but its minutes.
 */
function textsIn(value: unknown): string[] {
  if (typeof value === 'string') return value.trim() === '' ? [] : [untemplated(value).trim()];
  if (Array.isArray(value)) return value.flatMap(textsIn);
  if (isRecord(value)) return Object.entries(value).flatMap(([k, v]) => (isMinutesKey(k) ? [] : textsIn(v)));
  return [];
}

/** Texts after one key, on one line: "Fold paper; Shade one half." */
const inOneLine = (parts: readonly string[]) =>
  parts.map((part, i) => (i < parts.length - 1 ? part.replace(/(?<![.;])[.;]+$/, '') : part)).join('; ');

/**
 * The minutes of an activity's parts added up (its own steps, or a stage's, each timed), as one list's
 * minutes are read; null when no part gives any.
 */
function partsMinutes(parts: unknown[]): Minutes | null {
  const given = lengths(parts.map((part) => listItem(part)?.minutes ?? null)).filter((m): m is number => m !== null);
  return given.length > 0 ? once(given.reduce((a, b) => a + b, 0)) : null;
}

/**
 * A title without the minutes it gives and a label of its place; a section of a lesson note keeps its whole
 * name ("Period: 2nd", "Time: 40 minutes"), by which it is known as one.
 */
function ownTitle(line: string): { title: string; minutes: Minutes | null } {
  const inLine = titleMinutes(line);
  return { title: isStage(line) ? withoutPlace(inLine ? inLine.title : line) : line, minutes: inLine?.minutes ?? null };
}

/** A text as a name: on one line, without the minutes it gives, a label of its place or a copied template's brackets. */
function nameIn(value: unknown): { name: string; minutes: Minutes | null } {
  const { title, minutes } = ownTitle(oneLine(untemplated(text(value))));
  return { name: title, minutes };
}

/** The minutes of a record's field: a field that holds them, or a text that says nothing else. */
const entryMinutes = ([k, v]: [string, unknown]) => (isMinutesKey(k) ? fieldMinutes(v) : onlyMinutes(text(v)));

/**
 * An activity given as a record. The title is the text of a key that names it, else (for a stage of a
 * lesson note) the stage's name, else the record's first short text; a record whose one text stands
 * alone is read as that text is. The minutes come from a field that holds them, else from the title or
 * the start of the description, else from its parts. The description is the other texts: one stands
 * alone; of several, each goes on its own line, after its key in words unless the key only says that it
 * is the description.
 */
export function recordItem(record: Record<string, unknown>, stage?: string): Item {
  const entries = Object.entries(record);
  const titled = entries.find(([k, v]) => isTitleKey(k) && worded(nameIn(v).name));
  const timing = entries.find((entry) => entryMinutes(entry) !== null);
  // A label of the activity's place ({"step": "Step 1"}) neither names nor describes it.
  const label = entries.map(([, v]) => oneLine(text(v))).find((t) => worded(t) && withoutPlace(t) === '');
  let others = entries.filter(
    ([k, v]) => !isTitleKey(k) && k !== timing?.[0] && !isMinutesKey(k) && textsIn(v).length > 0 && oneLine(text(v)) !== label,
  );
  let minutes = timing ? entryMinutes(timing) : null;

  // One text and nothing to name it: {"activity": "Warm-up: counting in 5s around the class", "duration": 5}.
  if (!titled && stage === undefined && others.length === 1 && typeof others[0][1] === 'string') {
    const item = textItem(others[0][1]);
    return { ...item, minutes: minutes ?? item.minutes };
  }
  const named =
    titled ?? (stage === undefined ? others.find(([k, v]) => SHORT_TITLE_KEYS.has(keyName(k)) && titleLike(nameIn(v).name)) : undefined);
  others = others.filter((entry) => entry !== named);
  let title = stage ?? '';
  if (named) {
    const { name, minutes: inName } = nameIn(named[1]);
    title = name;
    minutes ??= inName;
  } else if (stage === undefined) {
    // The first text in words names the activity; it leaves the description when the title is all of it.
    const first = others.find(([, v]) => worded(text(v)));
    const firstText = first ? withoutPlace(text(first[1])) : '';
    title = first ? titleOf('', [firstText]) : '';
    if (first && firstText.replace(/(?<![.:;,])[.:;,]+$/, '') === title) others = others.filter((entry) => entry !== first);
    const inTitle = titleMinutes(title);
    if (inTitle) [title, minutes] = [inTitle.title, minutes ?? inTitle.minutes];
  }
  const sources = others.map(([k, v]) => [k, textsIn(v)] as const);
  minutes ??= sources.length > 0 ? describedMinutes(sources[0][1][0]) : null;
  minutes ??= partsMinutes(others.flatMap(([, v]) => (Array.isArray(v) ? v : isRecord(v) ? [v] : [])));
  const description = sources
    .map(([k, parts]) => (sources.length > 1 && !PLAIN_KEYS.has(keyName(k)) ? `${keyWords(k)}: ${inOneLine(parts)}` : parts.join('\n')))
    .join('\n');
  // The label titles the activity when nothing else does ({"title": "Part 1", "duration": 10}).
  title ||= label ?? '';
  return { title, minutes, description };
}

/** A record that names what it is and says what happens: {"title": "Warm-up", "description": "…"}. */
export function namedAndDescribed(record: Record<string, unknown>): boolean {
  const entries = Object.entries(record);
  return entries.some(([k, v]) => isTitleKey(k) && titleLike(text(v))) && entries.some(([k, v]) => PLAIN_KEYS.has(keyName(k)) && text(v) !== '');
}

/**
 * An activity given as a short list: its title, its minutes, and perhaps what happens (["Warm-up", 5],
 * ["Warm-up", "10 minutes", "Count in fives."]); null for a list of any other shape, or whose first text
 * cannot stand as a title (a sum and its answer, ["3 + 4", 7]).
 */
function shortListItem(list: unknown[]): Item | null {
  const [title, length, ...rest] = list;
  const minutes = fieldMinutes(length);
  if (typeof title !== 'string' || minutes === null || !rest.every((v) => typeof v === 'string')) return null;
  const { name } = nameIn(title);
  if (!titleLike(name)) return null;
  return { title: name, minutes, description: rest.flatMap(textsIn).join('\n') };
}

/**
 * One item of a list: a text, a short list, a record, or a record of one entry that names the activity by
 * its key ([{"Introduction": "…"}, {"Main activity": {…}}]).
 */
export function listItem(value: unknown): Item | null {
  if (typeof value === 'string') return textItem(value);
  if (Array.isArray(value)) return shortListItem(value);
  if (!isRecord(value)) return null;
  const entries = Object.entries(value);
  const [key, only] = entries.length === 1 ? entries[0] : ['', undefined];
  const named =
    only !== undefined && !isTitleKey(key) && !PLAIN_KEYS.has(keyName(key)) && !SHORT_TITLE_KEYS.has(keyName(key)) && !isMinutesKey(key);
  return named ? stageItem(key, only) : recordItem(value);
}

/**
 * One named stage of a lesson note ("introduction": {…}, "conclusion": "…"), titled by its own title or
 * else by its key in words, without the minutes the key gives ("Presentation (25 minutes)"). A text is
 * its description whole; a list gives its texts, one to a line, and the minutes of its parts.
 */
export function stageItem(key: string, value: unknown): Item | null {
  const words = keyWords(key);
  const { title, minutes } = ownTitle(words);
  const item = title === '' ? unnamedStage(value) : namedStage(title, value);
  if (item === null) return null;
  // The key's minutes come first, as a head's do; a label of its place titles it only when nothing else does.
  return { ...item, title: item.title || (titleMinutes(words)?.title ?? words), minutes: minutes ?? item.minutes };
}

/**
 * A stage under a key that only says where or when it stands ("step_1", "0-5 min", "9:00 - 9:10"): the
 * key does not name it, and its value is read as an item of a list is.
 */
function unnamedStage(value: unknown): Item | null {
  const lines = Array.isArray(value) ? textsIn(value).join('\n') : value;
  if (typeof lines !== 'string') return listItem(lines);
  return lines.trim() === '' ? null : textItem(lines);
}

/** A stage under a key that names it, titled `title` unless a record gives its own. */
function namedStage(title: string, value: unknown): Item | null {
  if (isRecord(value)) return recordItem(value, title);
  if (Array.isArray(value)) return { title, minutes: partsMinutes(value), description: textsIn(value).join('\n') };
  if (typeof value !== 'string' || value.trim() === '') return null;
  const only = onlyMinutes(value);
  if (only !== null) return { title, minutes: only, description: '' };
  return { title, minutes: textMinutes(...headAndRest(value.trim())), description: value.trim() };
}

/** The activities with their minutes: the model's own, and shares of the chosen duration for the others. */
export function timedRows(items: Item[], minutes: number): Row[] {
  const whole = activityMinutes(items.map((item) => item.minutes), minutes);
  return items.map((item, i) => ({ title: item.title, duration: String(whole[i]), description: item.description }));
}
