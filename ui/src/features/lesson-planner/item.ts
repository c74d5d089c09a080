// One activity read out of a text: its head (before the first separator of its first line) names it, without
// a label of its place and the minutes it gives, and the rest describes it; the minutes written on its lines
// time it. Also the rows the planner shows, with whole minutes.

import {
  activityMinutes, firstLineMinutes, leadingMinutes, lengths, once, onlyMinutes, titleMinutes, trailingMinutes, type Minutes,
} from './minutes';
import { plainMarkdown } from './markdown';
import { isMinus, isSentence, titleLike, titleOf } from './kinds';
import { inCapitals, isStageName, startsWithStep, untemplated, withoutPlace } from './words';
import { isStage } from './sections';

/** An activity as the planner holds and shows it. */
export interface PlannerActivity {
  id: string;
  title: string;
  /** Minutes, as typed. */
  duration: string;
  description: string;
}

/** An activity as the planner shows it, before it is given an id. */
export type Row = Omit<PlannerActivity, 'id'>;

/** One activity before it is timed: `minutes` are the model's own, or null when it gave none. */
export interface Item {
  title: string;
  minutes: Minutes | null;
  description: string;
  /** Whether `minutes` are the sum of those written on the activity's steps rather than its own. */
  summed?: boolean;
  /** Whether a text gives its title as a name (false: its first words, "Teacher asks: …", or a sentence cut short). */
  named?: boolean;
  /** The label of its place ("Step 2"), by which minutes given apart may name it. */
  place?: string;
  /** The lines of the answer its row holds, by their ids (see origin.ts). */
  lines?: RowLines;
}

/** The lines of the answer a row holds, each once, by their ids (see origin.ts). */
export interface RowLines {
  /** The lines that name it: its label, its title field, a label of its place. */
  title: number[];
  /** The lines that time it apart from its name: a field of minutes, a line of minutes alone. */
  minutes: number[];
  /** Every other line it holds: its text. */
  text: number[];
  /** Lines that name or time it and say more: what of each is shown in its text, where the line stands. */
  cuts?: { at: number; rest: string[] }[];
}

// A text's head is what stands before the first separator of its first line, within this many characters.
const HEAD_LENGTH = 60;
// A separator after a head: a colon and a blank (not a time of day's, "9:00"), or a dash or an arrow between blanks
// after a head in words ("Introduction (5 mins) → Teacher shows…"; not a slot's, "9:00 - 9:10").
const SEPARATOR = /:(?=\s)|(?<=\s)(?:[-–—→⇒➔➜]|->|=>)(?=\s)/g;

// How many heads that name nothing a text's title is sought after: no plan puts more than a label and minutes
// before a title, and a text that only repeats them ("5 mins: 5 mins: …") names nothing.
const HEADS_PASSED = 2;

/**
 * A text cut after its head: what stands before the first separator of its first line, outside brackets, and the
 * rest; else its first line and the lines after it. Minutes alone right after the separator are the head's
 * ("Introduction - 5 minutes: Teacher greets…"); a colon or dash further on belongs to the rest.
 */
export function headAndRest(whole: string): [string, string] {
  const lineEnd = whole.indexOf('\n');
  const firstLine = lineEnd < 0 ? whole : whole.slice(0, lineEnd);
  for (const m of firstLine.slice(0, HEAD_LENGTH + 2).matchAll(SEPARATOR)) {
    const at = m.index ?? 0;
    const head = firstLine.slice(0, at).trim();
    if (head === '' || head.length > HEAD_LENGTH || !outsideBrackets(head) || (m[0] !== ':' && !/\p{L}/u.test(head))) continue;
    // A minus between two terms of maths parts nothing: "Solve 2x - 3 = 7".
    if (m[0] === '-' && isMinus(firstLine, at)) continue;
    const rest = whole.slice(at + m[0].length).trim();
    if (titleMinutes(head) !== null) return [head, rest];
    // Minutes alone after the separator: "Conclusion: (5 mins) …".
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

/**
 * The minutes a text gives at the edges of its head or at its start, else those of the rest: at its start
 * or end when it is one line, else those written on its lines (see `writtenMinutes`).
 */
function textMinutes(head: string, rest: string): Pick<Item, 'minutes' | 'summed'> {
  const inHead = titleMinutes(head)?.minutes ?? leadingMinutes(head);
  if (inHead !== null) return { minutes: inHead };
  if (rest.includes('\n')) return writtenMinutes([rest]) ?? { minutes: null };
  return { minutes: leadingMinutes(rest) ?? trailingMinutes(rest) };
}

/**
 * The minutes of what is written about an activity, its texts in order: a line of minutes only ("Time: 5 mins")
 * gives its own; one line gives them as a text does (see `textMinutes`); several lines are its steps, and it has the
 * sum of the minutes written on them (`summed`), read as one list's are. Null when no line gives any.
 */
export function writtenMinutes(texts: string[]): { minutes: Minutes; summed: boolean } | null {
  const lines = texts.flatMap((t) => t.split('\n')).map((line) => line.trim()).filter((line) => line !== '');
  // Minutes alone on the first line time the activity; below it, labelled or not, they are writing ("Time: 5
  // minutes" in a sum).
  const only = lines.length > 0 ? firstLineMinutes(lines[0]) : null;
  if (only !== null && only.rest === '') return { minutes: only.minutes, summed: false };
  const each = lines.map((line, i) => (i > 0 && firstLineMinutes(line)?.rest === '' ? null : textMinutes(...headAndRest(line)).minutes));
  if (lines.length === 1) return each[0] === null ? null : { minutes: each[0], summed: false };
  const summed = sumOf(each);
  return summed === null ? null : { minutes: summed, summed: true };
}

/** Minutes added up as one list's are read (slots of a schedule give their lengths); null when none is given. */
export function sumOf(minutes: (Minutes | null)[]): Minutes | null {
  const given = lengths(minutes).filter((m): m is number => m !== null);
  return given.length > 0 ? once(given.reduce((a, b) => a + b, 0)) : null;
}

/**
 * An activity given as a text. Its head is the title when it is short, without the minutes it gives, and the rest
 * is the description; a text that is all one sentence is titled by its beginning and kept whole. A label of its place
 * ("Step 1: …", "1. …") is not part of it, and the brackets of a copied template are read as if they were absent.
 */
export function textItem(given: string, passed = 0): Item {
  const value = untemplated(given);
  const trimmed = value.trim();
  const barred = barredItem(trimmed);
  if (barred) return barred;
  // After a head that names nothing, minutes alone on a line time the lines after it ("Step 2" over "Time: 5
  // minutes."); on a text's first line, they name a section of the note ("Duration: 40 minutes").
  const [named, ...more] = trimmed.split('\n');
  const alone = passed > 0 ? firstLineMinutes(named) : null;
  if (alone?.rest === '' && more.length > 0 && passed < HEADS_PASSED) return { ...textItem(more.join('\n'), passed + 1), minutes: alone.minutes, summed: false };
  // A section of a lesson note keeps its whole name, by which it is known as one ("Time: 40 minutes"), unless minutes of
  // its own on the line under it make it a stage ("ACTIVITY: Materials" over "Time: 5 minutes.").
  if (!isStage(named, firstLineMinutes(more[0] ?? '')?.rest === '')) return { title: named, minutes: null, description: '' };
  const whole = withoutPlace(value) || trimmed;
  const [head, rest] = headAndRest(whole);
  const inHead = titleMinutes(head);
  const own = inHead ? inHead.title : head;
  const title = withoutPlace(own);
  // A label of the text's place in words ("Step 2"), before it or as its head, titles it when the text names nothing.
  const before = trimmed.slice(0, trimmed.length - whole.length).replace(/[\s:.)–—-]+$/, '');
  const place = [before, own].find((label) => /\p{L}/u.test(label) && withoutPlace(label) === '');
  const byPlace = (item: Item, description: string): Item =>
    item.named === false && place !== undefined ? { ...item, title: place, description, named: true } : item;
  // A head that is only minutes or a label ("Step 2 (5 mins): Pupils fold strips") names nothing: the text after
  // it does, timed by the head if it gives minutes.
  if (title === '' && rest !== '' && passed < HEADS_PASSED) {
    // Minutes in the head are the activity's own, whatever its lines add up to.
    const item = textItem(rest, passed + 1);
    return byPlace(inHead ? { ...item, minutes: inHead.minutes, summed: false } : item, rest);
  }
  // A text that is only minutes names nothing and says nothing else.
  if (own === '' && inHead) return { title: '', minutes: inHead.minutes, description: '' };
  const timing = textMinutes(head, rest);
  const shown = (title || own).replace(/(?<![.;,])[.;,]+$/, '');
  // A head of more than one sentence is titled by its first. After a label of its place, a head set off by a dash
  // names it even as a sentence ("Step IV: Air has weight – Teacher hangs…").
  const dashed = place !== undefined && rest !== '' && /^[–—]/.test(whole.slice(head.length).trimStart());
  if ((titleLike(shown) || dashed) && !/[.!?]\s/.test(shown)) {
    return byPlace({ title: shown, ...timing, description: rest, named: dashed || namesItself(whole, head, inHead) }, whole);
  }
  return byPlace({ title: titleOf('', [shown, rest]), ...timing, description: whole, named: false }, whole);
}

/**
 * An item written on one line between bars, one part perhaps its minutes: "ACTIVITY: Pair work | 10 mins | …",
 * "5 mins | Warm-up | …". The parts before the minutes name it (or the one after them, when they come first), the
 * rest and the lines after it describe it. Null for any other text.
 */
function barredItem(value: string): Item | null {
  const [dressed, ...after] = value.split('\n');
  const first = plainMarkdown(dressed);
  const cells = first.replace(/^ACTIVITY:\s*/i, '').split('|').map((cell) => cell.trim());
  if (cells.length < 2) return null;
  const at = cells.findIndex((cell) => /^\d+$/.test(cell) || onlyMinutes(cell) !== null);
  // Without minutes, a name and what happens: "Introduction | Teacher greets the class.".
  if (at < 0) {
    const [name, said] = cells;
    const named = cells.length === 2 && titleLike(name) && !/[.!?]$/.test(name) && /\S\s+\S/.test(said);
    if (!named) return null;
    const described = [said, ...after.map((line) => line.trim())].filter((t) => t !== '');
    return { title: name, ...(writtenMinutes(described) ?? { minutes: null }), description: described.join('\n') };
  }
  const minutes = /^\d+$/.test(cells[at]) ? once(Number(cells[at])) : onlyMinutes(cells[at]);
  // The name is the parts that can stand as one, up to the first that says what happens as a sentence does.
  const others = cells.filter((_, i) => i !== at);
  const said = others.findIndex((cell, i) => i > 0 && (!titleLike(cell) || /[.!?]["”’)]*$|:\s/.test(cell)));
  const titleCells = others.slice(0, said < 0 ? (at === 0 ? 1 : at) : Math.min(said, at === 0 ? 1 : at));
  const title = titleCells.join(' | ');
  if (title === '' || !titleLike(title)) return null;
  const described = [...others.slice(titleCells.length).filter((cell) => cell !== ''), ...after.map((line) => line.trim())].filter((t) => t !== '');
  return { title, minutes, description: described.join('\n') };
}

/**
 * Whether a text's head is a name: its whole first line, or a head before a separator that names a stage, is in
 * capitals or has its minutes after it ("Group work (10 mins) - …"). Other words before a colon only begin a
 * sentence ("Teacher asks: who…"), as do minutes before them.
 */
function namesItself(whole: string, head: string, inHead: ReturnType<typeof titleMinutes>): boolean {
  // A text, or a first line, that is one sentence says what happens, its minutes after it or not: it names nothing
  // ("Teacher explains the present perfect.", "Pupils fold a paper strip in two. (1 minute)").
  if (whole.trim() === head || /^[^\S\n]*\n/.test(whole.slice(head.length))) return !isSentence(inHead?.title || head);
  if (!whole.startsWith(head)) return true;
  const named = inHead?.title ?? head;
  const minutesAfter = inHead !== null && inHead.title !== '' && head.startsWith(inHead.title);
  return minutesAfter || isStageName(named) || inCapitals(named);
}

/** Texts after one key, on one line: "Fold paper; Shade one half." */
export const inOneLine = (parts: readonly string[]) =>
  parts.map((part, i) => (i < parts.length - 1 ? part.replace(/(?<![.;])[.;]+$/, '') : part)).join('; ');

/**
 * A text's activity titled by a label of its place ("Step I") when the text gives no name of its own: it
 * only begins a sentence, is a sentence too long to stand as a title, or is lines of numbered steps ("Step
 * 1: …\nStep 2: …"), which time it by the sum of theirs. The text describes it whole.
 */
export function placed(item: Item, given: string, place: string | undefined): Item {
  if (place === undefined) return item;
  const description = untemplated(given).trim();
  if (startsWithStep(description) && description.includes('\n')) {
    return { title: place, ...(writtenMinutes([description]) ?? { minutes: null }), description, named: true };
  }
  return item.named !== false ? item : { ...item, title: place, description };
}

/** The activities with their minutes: the model's own, and shares of the chosen duration for the others. */
export function timedRows(items: Item[], minutes: number): (Row & { lines?: RowLines })[] {
  const whole = activityMinutes(items.map((item) => item.minutes), minutes);
  return items.map((item, i) => ({ title: item.title, duration: String(whole[i]), description: item.description, ...(item.lines ? { lines: item.lines } : {}) }));
}
