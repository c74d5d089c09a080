// One activity read out of a model's answer: a record of fields, a text, or one named stage of a lesson
// note. Its title, minutes and description are found by what the values look like as much as by their keys.

import {
  activityMinutes, fieldMinutes, firstLineMinutes, isMinutesKey, leadingMinutes, lengths, once, onlyMinutes, titleMinutes,
  trailingMinutes, type Minutes,
} from './minutes';
import {
  inCapitals, isRecord, isStageName, keyName, keyWords, oneLine, startsWithStep, text, titleLike, titleOf, untemplated, withoutPlace,
  worded,
} from './words';
import type { PlannerActivity } from './plan';
import { isStage } from './sections';

/** An activity as the planner shows it, before it is given an id. */
export type Row = Omit<PlannerActivity, 'id'>;

/** One activity before it is timed: `minutes` are the model's own, or null when it gave none. */
export interface Item {
  title: string;
  minutes: Minutes | null;
  description: string;
  /** Whether `minutes` are the sum of those written on the activity's steps rather than its own. */
  summed?: boolean;
  /**
   * Whether a text gives its title as a name (false: the title is only its first words, as "Teacher asks"
   * in "Teacher asks: who has shared an orange?", or a long sentence cut short).
   */
  named?: boolean;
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
// A text's head is what stands before the first separator of its first line, within this many characters.
const HEAD_LENGTH = 60;
// A separator after a head: a colon and a blank (not a time of day's, "9:00"), or a dash between blanks
// after a head in words ("Introduction (5 minutes) - Teacher tells…"; not a slot's, "9:00 - 9:10").
const SEPARATOR = /(?<!\d):(?=\s)|(?<=\s)[-–—](?=\s)/g;

// How many heads that name nothing a text's title is sought after. Each is read with the whole rest of the
// text, and no plan puts more than a label and minutes before a title; a text that only repeats them
// ("5 mins: 5 mins: …") names nothing.
const HEADS_PASSED = 2;

/**
 * A text cut after its head: what stands before the first separator of its first line, outside brackets,
 * and the rest; else its first line and the lines after it. Minutes that stand alone right after the
 * separator are the head's ("Introduction - 5 minutes: Teacher greets…" has the head "Introduction - 5
 * minutes"), as are minutes in brackets before it ("Introduction (5 minutes) - …"); a colon or dash
 * further on belongs to the rest ("Teacher tells the class: today we…").
 */
export function headAndRest(whole: string): [string, string] {
  const lineEnd = whole.indexOf('\n');
  const firstLine = lineEnd < 0 ? whole : whole.slice(0, lineEnd);
  for (const m of firstLine.slice(0, HEAD_LENGTH + 2).matchAll(SEPARATOR)) {
    const at = m.index ?? 0;
    const head = firstLine.slice(0, at).trim();
    if (head === '' || head.length > HEAD_LENGTH || !outsideBrackets(head) || (m[0] !== ':' && !/\p{L}/u.test(head))) continue;
    const rest = whole.slice(at + 1).trim();
    if (titleMinutes(head) !== null) return [head, rest];
    // Minutes alone after the separator: "Introduction - 5 minutes: …", "Conclusion: (5 mins) …".
    const restLine = rest.split('\n')[0];
    const after = firstLineMinutes(restLine);
    if (after === null) return [head, rest];
    const cut = after.rest === '' ? restLine.length : restLine.lastIndexOf(after.rest);
    const minutes = restLine.slice(0, cut).replace(/[\s:,|–—-]+$/, '');
    return [`${head} ${m[0]} ${minutes}`, rest.slice(cut).trim()];
  }
  return lineEnd < 0 ? [whole.trim(), ''] : [firstLine.trim(), whole.slice(lineEnd + 1).trim()];
}

/** Whether every bracket opened in a text is closed in it. */
function outsideBrackets(text: string): boolean {
  let depth = 0;
  for (const c of text) depth += c === '(' || c === '[' ? 1 : c === ')' || c === ']' ? -1 : 0;
  return depth <= 0;
}

/** The minutes a description gives at its start or its end ("5 min quiz", "… for 3 minutes."). */
export const describedMinutes = (description: string) => leadingMinutes(description) ?? trailingMinutes(description);

/**
 * The minutes a text gives at the edges of its head or at its start, else those of the rest: at its start
 * or end when it is one line, else those written on its lines (see `writtenMinutes`).
 */
function textMinutes(head: string, rest: string): Pick<Item, 'minutes' | 'summed'> {
  const inHead = titleMinutes(head)?.minutes ?? leadingMinutes(head);
  if (inHead !== null) return { minutes: inHead };
  return rest.includes('\n') ? writtenMinutes([rest]) ?? { minutes: null } : { minutes: describedMinutes(rest) };
}

/**
 * The minutes of what is written about an activity, its texts in order: a line that gives only minutes
 * ("Time: 5 mins", "10 minutes") gives the activity's own; one line gives them as a text does, at the
 * edges of its head or the start or end of the rest; several lines are its steps, and it has the sum of
 * the minutes written on them (`summed`), read as one list's are. Null when no line gives any.
 */
export function writtenMinutes(texts: string[]): { minutes: Minutes; summed: boolean } | null {
  const lines = texts.flatMap((t) => t.split('\n')).map((line) => line.trim()).filter((line) => line !== '');
  for (const line of lines) {
    const only = firstLineMinutes(line);
    if (only !== null && only.rest === '') return { minutes: only.minutes, summed: false };
  }
  const each = lines.map((line) => textMinutes(...headAndRest(line)).minutes);
  if (lines.length === 1) return each[0] === null ? null : { minutes: each[0], summed: false };
  const summed = sumOf(each);
  return summed === null ? null : { minutes: summed, summed: true };
}

/** Minutes added up as one list's are read (slots of a schedule give their lengths); null when none is given. */
function sumOf(minutes: (Minutes | null)[]): Minutes | null {
  const given = lengths(minutes).filter((m): m is number => m !== null);
  return given.length > 0 ? once(given.reduce((a, b) => a + b, 0)) : null;
}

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
  const trimmed = value.trim();
  const whole = withoutPlace(value) || trimmed;
  const [head, rest] = headAndRest(whole);
  const inHead = titleMinutes(head);
  const own = inHead ? inHead.title : head;
  const title = withoutPlace(own);
  // A label of the text's place in words ("Step 2", "Phase one"), before it or as its head, titles it when
  // the text names nothing.
  const before = trimmed.slice(0, trimmed.length - whole.length).replace(/[\s:.)–—-]+$/, '');
  const place = [before, own].find((label) => /\p{L}/u.test(label) && withoutPlace(label) === '');
  const byPlace = (item: Item, description: string): Item =>
    item.named === false && place !== undefined ? { ...item, title: place, description, named: true } : item;
  // A head that is only minutes or a label ("10-15 minutes: Pair work", "Step 2 (5 mins): Pupils fold
  // strips") does not name the activity: the text after it does, timed by the head if it gives minutes.
  if (title === '' && rest !== '' && passed < HEADS_PASSED) {
    const item = textItem(rest, passed + 1);
    return byPlace({ ...item, minutes: inHead?.minutes ?? item.minutes }, rest);
  }
  // A text that is only minutes names nothing and says nothing else.
  if (own === '' && inHead) return { title: '', minutes: inHead.minutes, description: '' };
  const timing = textMinutes(head, rest);
  const shown = (title || own).replace(/(?<![.;,])[.;,]+$/, '');
  // A head of more than one sentence is titled by its first.
  if (titleLike(shown) && !/[.!?]\s/.test(shown)) {
    return byPlace({ title: shown, ...timing, description: rest, named: namesItself(whole, head, inHead) }, whole);
  }
  return byPlace({ title: titleOf('', [shown, rest]), ...timing, description: whole, named: false }, whole);
}

/**
 * Whether a text's head is a name: its whole first line, or a head before a separator that names a stage
 * ("Introduction: …"), is in capitals or has its minutes after it ("Group work (10 mins) - …"). Other words
 * before a colon only begin a sentence ("Teacher asks: who…"), as do minutes before them.
 */
function namesItself(whole: string, head: string, inHead: ReturnType<typeof titleMinutes>): boolean {
  if (!whole.startsWith(head) || /^[^\S\n]*\n/.test(whole.slice(head.length)) || whole.trim() === head) return true;
  const named = inHead?.title ?? head;
  const minutesAfter = inHead !== null && inHead.title !== '' && head.startsWith(inHead.title);
  return minutesAfter || isStageName(named) || inCapitals(named);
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
  return sumOf(parts.map((part) => listItem(part)?.minutes ?? null));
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
export function recordItem(record: Record<string, unknown>, stage?: string, place?: string): Item {
  const entries = Object.entries(record);
  const titled = entries.find(([k, v]) => isTitleKey(k) && worded(nameIn(v).name));
  const timing = entries.find((entry) => entryMinutes(entry) !== null);
  // A label of the activity's place ({"step": "Step 1"}) neither names nor describes it.
  const label = entries.map(([, v]) => oneLine(text(v))).find((t) => worded(t) && withoutPlace(t) === '') ?? place;
  let others = entries.filter(
    ([k, v]) => !isTitleKey(k) && k !== timing?.[0] && !isMinutesKey(k) && textsIn(v).length > 0 && oneLine(text(v)) !== label,
  );
  let minutes = timing ? entryMinutes(timing) : null;

  // One text and nothing to name it: {"activity": "Warm-up: counting in 5s around the class", "duration": 5}.
  if (!titled && stage === undefined && others.length === 1 && typeof others[0][1] === 'string') {
    const item = placed(textItem(others[0][1]), others[0][1], label);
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
    // The first text in words names the activity, unless a label of its place can title it: when it has
    // several texts (the teacher's and the pupils' activities), or its text only begins a sentence. The
    // first text leaves the description when the title is all of it.
    const first = others.find(([, v]) => worded(text(v)));
    const firstText = first ? withoutPlace(text(first[1])) : '';
    if (label === undefined || !first || (others.length === 1 && textItem(firstText).named !== false)) {
      title = first ? titleOf('', [firstText]) : '';
      if (first && firstText.replace(/(?<![.:;,])[.:;,]+$/, '') === title) others = others.filter((entry) => entry !== first);
      const inTitle = titleMinutes(title);
      if (inTitle) [title, minutes] = [inTitle.title, minutes ?? inTitle.minutes];
    }
  }
  const sources = others.map(([k, v]) => [k, textsIn(v)] as const);
  // Else the minutes written in its first text, or on its parts, added up.
  let summed = false;
  if (minutes === null) {
    const written = sources.length > 0 ? writtenMinutes(sources[0][1]) : null;
    const parts = written ? null : partsMinutes(others.flatMap(([, v]) => (Array.isArray(v) ? v : isRecord(v) ? [v] : [])));
    minutes = written?.minutes ?? parts;
    summed = written?.summed ?? parts !== null;
  }
  const description = sources
    .map(([k, parts]) => (sources.length > 1 && !PLAIN_KEYS.has(keyName(k)) ? `${keyWords(k)}: ${inOneLine(parts)}` : parts.join('\n')))
    .join('\n');
  // The label titles the activity when nothing else does ({"title": "Part 1", "duration": 10}).
  title ||= label ?? '';
  return { title, minutes, description, summed };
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
export function listItem(value: unknown, place?: string): Item | null {
  if (typeof value === 'string') return placed(textItem(value), value, place);
  if (Array.isArray(value)) return shortListItem(value);
  if (!isRecord(value)) return null;
  const entries = Object.entries(value);
  const [key, only] = entries.length === 1 ? entries[0] : ['', undefined];
  const named =
    only !== undefined && !isTitleKey(key) && !PLAIN_KEYS.has(keyName(key)) && !SHORT_TITLE_KEYS.has(keyName(key)) && !isMinutesKey(key);
  return named ? stageItem(key, only) : recordItem(value, undefined, place);
}

/**
 * A text's activity titled by a label of its place ("Step I") when the text gives no name of its own: it
 * only begins a sentence, is a sentence too long to stand as a title, or is lines of numbered steps ("Step
 * 1: …\nStep 2: …"), which time it by the sum of theirs. The text describes it whole.
 */
function placed(item: Item, given: string, place: string | undefined): Item {
  if (place === undefined) return item;
  const description = untemplated(given).trim();
  if (startsWithStep(description) && description.includes('\n')) {
    return { title: place, ...(writtenMinutes([description]) ?? { minutes: null }), description, named: true };
  }
  return item.named !== false ? item : { ...item, title: place, description };
}

/**
 * One named stage of a lesson note ("introduction": {…}, "conclusion": "…"), titled by its own title or
 * else by its key in words, without the minutes the key gives ("Presentation (25 minutes)"). A text is
 * its description whole; a list gives its texts, one to a line, and the minutes of its parts.
 */
export function stageItem(key: string, value: unknown): Item | null {
  const words = keyWords(key);
  const { title, minutes } = ownTitle(words);
  const withoutMinutes = titleMinutes(words)?.title;
  const item = title === '' ? unnamedStage(value, withoutMinutes || words) : namedStage(title, value);
  if (item === null) return null;
  // The key's minutes come first, as a head's do; a label of its place titles it only when nothing else does.
  const named = item.title || (withoutMinutes ?? words);
  return minutes === null ? { ...item, title: named } : { ...item, title: named, minutes, summed: false };
}

/**
 * A stage under a key that only says where or when it stands ("step_1", "0-5 min", "9:00 - 9:10"): the
 * key does not name it, and its value is read as an item of a list is.
 */
function unnamedStage(value: unknown, key: string): Item | null {
  // Steps listed with their minutes are the stage's steps.
  if (Array.isArray(value) && value.some((v) => listItem(v)?.minutes != null)) return namedStage(key, value);
  // A key that only says where the stage stands ("Step II", not "0-5 min") titles it when its text names nothing.
  const place = withoutPlace(key) === '' ? key : undefined;
  const lines = Array.isArray(value) ? textsIn(value).join('\n') : value;
  if (typeof lines !== 'string') return listItem(lines, place);
  return lines.trim() === '' ? null : placed(textItem(lines), lines, place);
}

/** A stage under a key that names it, titled `title` unless a record gives its own. */
function namedStage(title: string, value: unknown): Item | null {
  if (isRecord(value)) return recordItem(value, title);
  if (Array.isArray(value)) {
    const minutes = partsMinutes(value);
    return { title, minutes, description: textsIn(value).join('\n'), summed: minutes !== null };
  }
  if (typeof value !== 'string' || value.trim() === '') return null;
  const only = onlyMinutes(value);
  if (only !== null) return { title, minutes: only, description: '' };
  return { title, ...(writtenMinutes([value]) ?? { minutes: null }), description: value.trim() };
}

/** The activities with their minutes: the model's own, and shares of the chosen duration for the others. */
export function timedRows(items: Item[], minutes: number): Row[] {
  const whole = activityMinutes(items.map((item) => item.minutes), minutes);
  return items.map((item, i) => ({ title: item.title, duration: String(whole[i]), description: item.description }));
}
