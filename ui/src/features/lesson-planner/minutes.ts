// Minutes as a model writes them (15, "15 mins", "10-15 minutes", "fifteen minutes", "1 hour 10 minutes", "0-5 min"
// in a schedule, "9:00 - 9:10"), and how the planner makes whole minutes of them for its rows.

import { ONES, TEENS, toneBlind, unbracketed } from './words';
import { readOnce } from './memo';

const TENS = 'twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety';
// The end and the start of a word, next to a letter of a pattern: `\b` written out, which a browser's regular
// expression engine compiles several times faster in the long, case-blind patterns below.
const END = '(?!\\w)';
const START = '(?<!\\w)';
const WORD_VALUES = new Map(
  [...ONES.split('|'), ...TEENS.split('|')].map((word, i) => [word, i + 1] as [string, number])
    .concat(TENS.split('|').map((word, i) => [word, (i + 2) * 10])),
);

// A number in digits or in words ("twenty-five").
const NUMBER = `(?:\\d+(?:\\.\\d+)?|(?:(?:${TENS})(?:[- ](?:${ONES}))?|${TEENS}|${ONES})${END})`;
// What stands between the two ends of a range.
const TO = '\\s*(?:-|–|—|to)\\s*';
// A number or a range of them ("10-15", "10 to 15"); not the end of a longer word, number, range or time.
const RANGE = `(?<![\\w.:\\-–])${NUMBER}(?:${TO}${NUMBER})?`;
// The unit, after a blank or a hyphen ("10 mins", "a 5-minute quiz", "5 mn" in French).
const UNIT = `(?:\\s*|-)m(?:in(?:ute)?s?|n)${END}\\.?`;
const HOUR_UNIT = `(?:\\s*|-)(?:hours?|hrs?)${END}\\.?`;
// Hours, perhaps with minutes after them: "1.5 hrs", "an hour and a half", "half an hour", "1 hour 10 minutes".
const HALF = '(?:\\s+and\\s+a\\s+half)';
const HOURS = `(?:(?:${RANGE}|${START}an)${HALF}?${HOUR_UNIT}${HALF}?|${START}half\\s+an\\s+hour${END})(?:\\s*(?:and\\s+)?${NUMBER}${UNIT})?`;
// A time of day: "9:00", "9:00am", "9.00 a.m.", "9am".
const CLOCK = `\\d{1,2}(?::\\d{2}(?:\\s*[ap]\\.?m${END}\\.?)?|(?:\\.\\d{2})?\\s*[ap]\\.?m${END}\\.?)`;
// A slot of the lesson from one time of day to another: "9:00 - 9:10", "10:00am–10:05am".
const CLOCK_SLOT = `(?<![\\w.:])${CLOCK}${TO}${CLOCK}`;
// Minutes in a note in Hausa ("minti"), Igbo ("nkeji", "minit") or Yoruba ("ìṣẹ́jú", "iseju"), the unit before the number
// or after it: "minti 5", "(Nkeji 10)", "Ìṣẹ́jú 5", "5 ìṣẹ́jú".
const LOCAL_UNIT = `(?:minti|minit|nkeji|${toneBlind('iseju')})`;
// Minutes in any of these forms.
const PHRASE = `(?:${CLOCK_SLOT}|${HOURS}|${RANGE}(?:${UNIT}|\\s+${LOCAL_UNIT}${END})|${START}${LOCAL_UNIT}\\s+${RANGE}${END})`;

// Words a model puts before its minutes: "about 10 minutes", "a 5-minute quiz".
const ABOUT = `(?:(?:about|around|approx\\.?|approximately|roughly|~|an?${END})\\s*)?`;
// What parts a title from its minutes: a dash or bar with a blank before it, a colon or a comma.
const SEPARATOR = '(?:\\s+[-–—|]|\\s*[:,])';

// Short tests of whether a text may hold minutes, which spare a long pattern the texts that cannot (a browser takes
// tens of milliseconds to compile one when it is first tried): minutes begin with a number, "an", "half" or a unit
// that comes first, and end with a digit, a unit, "am", "pm" or "half"; what holds them holds a digit, a number in
// words or an hour.
const NUMBER_WORD = `(?:${TENS}|${TEENS}|${ONES})`;
const MAY_START = new RegExp(`^\\s*[([]?\\s*${ABOUT}(?:\\d|${NUMBER_WORD}${END}|an|half|${LOCAL_UNIT})`, 'i');
const MAY_END = new RegExp(`(?:\\d|mn?|mins?|minutes?|hours?|hrs?|half|${LOCAL_UNIT})[\\s.)\\]]*$`, 'i');
const MAY_HOLD = new RegExp(`\\d|hour|hr|${NUMBER_WORD}`, 'i');

/** `pattern`, tried only on the texts that `may` finds may hold its match. */
const guarded = (may: RegExp, pattern: RegExp) => ({
  exec: (text: string) => (may.test(text) ? pattern.exec(text) : null),
  test: (text: string) => may.test(text) && pattern.test(text),
});
type Guarded = ReturnType<typeof guarded>;

const NUMBERS = new RegExp(NUMBER, 'gi');
const CLOCK_TIMES = /(\d{1,2})(?:[:.](\d{2}))?\s*(?:([ap])\.?m)?/gi;
const IS_CLOCK_SLOT = new RegExp(`^${CLOCK_SLOT}$`, 'i');
// The hours of a phrase, and whether a half is added: "half an hour", "1 hour", "one and a half hours".
const HOURS_PART = new RegExp(`^(?:half\\s+an\\s+hour\\b|(.+?)(${HALF})?${HOUR_UNIT}(${HALF})?)`, 'i');
export const ANY_PHRASE = guarded(MAY_HOLD, new RegExp(PHRASE, 'i'));
const ONLY_PHRASE = guarded(MAY_START, new RegExp(`^${ABOUT}(${PHRASE})$`, 'i'));
// A field's value: a bare number or range, perhaps with its unit.
const ONLY_RANGE = new RegExp(`^(${RANGE})(?:${UNIT})?$`, 'i');
const AT_START = guarded(MAY_START, new RegExp(`^[([]?\\s*${ABOUT}(${PHRASE})`, 'i'));

// Minutes at the start or the end of a text come in brackets, in square brackets or set off from the rest. Which
// form a text may hold, the bracket it starts (or ends) with says, so each form is a pattern of its own, compiled
// when a text first needs it.
const IN_BRACKETS = `\\(\\s*${ABOUT}(${PHRASE})\\s*\\)`;
const IN_SQUARE_BRACKETS = `\\[\\s*${ABOUT}(${PHRASE})\\s*\\]`;
const SET_OFF = `${ABOUT}(${PHRASE})(?=${SEPARATOR}|\\s*$)`;
type Forms = Record<'inBrackets' | 'inSquareBrackets' | 'other', Guarded>;
const forms = (pattern: (form: string) => Guarded, before: string, other: string): Forms => ({
  inBrackets: pattern(`${before}${IN_BRACKETS}`),
  inSquareBrackets: pattern(`${before}${IN_SQUARE_BRACKETS}`),
  other: pattern(other),
});
/** The form of `forms` for a text whose first or last character but blanks is `edge`, a bracket of `brackets` or not. */
const formAt = (edge: string | undefined, [round, square]: string, { inBrackets, inSquareBrackets, other }: Forms) =>
  edge === round ? inBrackets : edge === square ? inSquareBrackets : other;
const startPattern = (form: string) => guarded(MAY_START, new RegExp(`^${form}[\\s\\-–—|:,]*`, 'i'));
// Minutes before a title, in brackets or followed by a separator, or a slot between two times of day:
// "(5 mins) Warm-up", "5 minutes - Warm-up", "9:00 - 9:10 Warm-up".
const HEAD_START = forms(startPattern, '\\s*', `\\s*(?:${SET_OFF}|(${CLOCK_SLOT})(?=\\s))`);
// Minutes at the start of a section's first line, set off from what follows it: "(15 mins) Teacher labels…", "10
// mins: Pair work"; or alone on it, perhaps labelled: "5 mins", "Time: 5 mins", "Duration:- 10 minutes", "Durée : 5 min".
const LINE_START = forms(startPattern, '', SET_OFF);
const LINE_LABEL = /^(?:(?:lesson\s+)?(?:time|duration)(?:\s+(?:allowed|allocated|allotted))?|dur[ée]e|temps)\s*(?::-?|=|\s[-–—])\s*/i;
// Minutes after a title, in brackets, after a separator or after "for": "Introduction (5 minutes)", "Main teaching - 20
// mins", "Group work for ten minutes". A match starts where a run of blanks does, not inside it, so that a long run is
// crossed once.
const HEAD_END = forms(
  (form) => guarded(MAY_END, new RegExp(`(?<!\\s)${form}[\\s.]*$`, 'i')),
  '\\s*',
  `(?:^|${SEPARATOR}|\\s+for)\\s*${ABOUT}(${PHRASE})`,
);
const headStart = (text: string) => formAt(text[text.search(/\S|$/)], '([', HEAD_START).exec(text);
const lineStart = (text: string) => (/^\s/.test(text) ? null : formAt(text[0], '([', LINE_START).exec(text));
function headEnd(text: string) {
  let last = text.length - 1;
  while (last >= 0 && (text[last] === '.' || /\s/.test(text[last]))) last -= 1;
  return formAt(text[last], ')]', HEAD_END).exec(text);
}

// Minutes as a model gives them: one number (`from` is `to`), or a range: a guess whose middle is meant ("10-15
// minutes"), or a slot of the lesson's schedule ("5-25 min"; always so between two times of day, `clock`).
export interface Minutes { from: number; to: number; clock?: boolean }

// A number in words with its digits in brackets, as teachers write it: "Five (5) minutes", "ten (10) mins".
const WORDS_THEN_DIGITS = new RegExp(`${START}(?:${NUMBER})\\s*\\((\\d+)\\)(?=\\s*(?:-|\\s)?(?:min|hour|hr))`, 'gi');
/** A text with "Five (5) minutes" read as "5 minutes". */
const digitsOnly = (value: string) => value.replace(WORDS_THEN_DIGITS, '$1');

/** Minutes given as one number. */
export const once = (minutes: number): Minutes => ({ from: minutes, to: minutes });

const numberValue = (word: string) =>
  /\d/.test(word) ? Number(word) : word.toLowerCase().split(/[- ]/).reduce((sum, part) => sum + (WORD_VALUES.get(part) ?? 0), 0);

/** The first number or range of a text as [from, to] ("an" is one, as in "an hour"); null when it has none. */
function rangeIn(phrase: string): [number, number] | null {
  if (/^an\b/i.test(phrase)) return [1, 1];
  const values = [...phrase.matchAll(NUMBERS)].slice(0, 2).map((m) => numberValue(m[0]));
  return values.length === 0 ? null : [values[0], values[values.length - 1]];
}

/** The minutes between two times of day, less than 12 hours apart: "11:50 - 12:10" and "12:50 - 1:10" are 20. */
function clockSlot(phrase: string): Minutes | null {
  const [from, to] = [...phrase.matchAll(CLOCK_TIMES)].map(([, hour, minute, half]) => {
    const h = (Number(hour) % (half ? 12 : 24)) + (half?.toLowerCase() === 'p' ? 12 : 0);
    return h * 60 + Number(minute ?? 0);
  });
  const length = (((to - from) % 720) + 720) % 720;
  return length > 0 ? { from, to: from + length, clock: true } : null;
}

/** The minutes of a phrase: a number or range of minutes, hours and perhaps minutes, or a slot between two times of day. */
function phraseMinutes(phrase: string): Minutes | null {
  const trimmed = phrase.trim();
  if (IS_CLOCK_SLOT.test(trimmed)) return clockSlot(trimmed);
  const hours = HOURS_PART.exec(trimmed);
  if (!hours) {
    const range = rangeIn(trimmed);
    return range && range[1] > 0 ? { from: range[0], to: range[1] } : null;
  }
  // "half an hour", else a number or range of hours, perhaps and a half, then perhaps minutes after them.
  const half = hours[2] || hours[3] ? 0.5 : 0;
  const [from, to] = hours[1] === undefined ? [0.5, 0.5] : (rangeIn(hours[1]) ?? [0, 0]).map((h) => h + half);
  const extra = rangeIn(trimmed.slice(hours[0].length))?.[0] ?? 0;
  return to > 0 ? { from: from * 60 + extra, to: to * 60 + extra } : null;
}

/** The minutes of a field that holds an activity's length: a number, or a text that gives them ("[5] minutes"). */
export function fieldMinutes(value: unknown): Minutes | null {
  if (typeof value === 'number') return Number.isFinite(value) && value > 0 ? once(value) : null;
  if (typeof value !== 'string') return null;
  const given = digitsOnly(unbracketed(value));
  const phrase = ONLY_RANGE.exec(given.trim())?.[1] ?? ANY_PHRASE.exec(given)?.[0];
  return phrase === undefined ? null : phraseMinutes(phrase);
}

// Minutes in digits, perhaps a range, in what is said aloud: "20 minutes", "10-15 mins". Minutes in words are not sought
// there: a narration says "a minute" or "one or two things" too often.
const SAID_MINUTES = /(?<![\w.:-])\d{1,3}(?:\s*(?:-|–|to)\s*\d{1,3})?(?:\s*|-)min(?:ute)?s?(?!\w)/gi;
// What leads into minutes that a part of the lesson takes: a verb of taking time, a few words before them ("This part
// takes about 20 minutes", "We will spend the next 10 minutes", "You have 5 minutes"), said of the lesson (OURS)…
const TAKES = /(?:^|\s)(?:takes?|taking|lasts?|lasting|spend(?:s|ing)?|allow(?:s|ed)?|allot(?:s|ted)?|have|has|get)(?:\s+[\p{L}'’]+){0,3}\s*$/iu;
const OURS = /(?:^|\s)(?:we|we'll|we’ll|us|let's|let’s|you|you'll|you’ll|class|this|part|stage|section|step|activity|segment|session|lesson)(?=\s)/i;
// …or by itself an order to take it ("Spend 10 minutes…", "Take 5 minutes…"); "for the next", "in the next"; a label of
// time ("Time: 5 minutes"); or brackets round the minutes alone ("(20 minutes)").
const ORDERED = /^\s*(?:spend|take|allow)\s+(?:about\s+|around\s+|only\s+|the\s+next\s+)?$/i;
const NEXT = /(?:^|\s)(?:for|in|within|over)\s+the\s+next\s+$/i;
const LABELLED = /^\s*(?:time|duration)\s*(?::-?|=|[-–—])\s*(?:about\s+)?$/i;
// The whole lesson, whose minutes a sentence may give too ("This lesson takes 40 minutes.", "Today's class lasts…").
const WHOLE_LESSON = /(?:^|\s)(?:the|this|our|today's|today’s|whole|entire)\s+(?:lesson|class|period)(?=\s|$)/i;

/**
 * The minutes that what is said over a part of the lesson says the part takes ("We will spend 10 minutes on this.").
 * Null when it says none, minutes more than once, or minutes of something else ("There are 60 minutes in an hour.").
 */
export function saidMinutes(said: string): Minutes | null {
  const [m, another] = [...said.matchAll(SAID_MINUTES)];
  if (m === undefined || another !== undefined) return null;
  const at = m.index ?? 0;
  // What stands before the minutes in their sentence, and right after them.
  const before = said.slice(0, at).split(/[.!?;](?:\s|$)|\n/).pop() ?? '';
  const after = said.slice(at + m[0].length);
  if (WHOLE_LESSON.test(before)) return null;
  const taken = TAKES.test(before) && OURS.test(before);
  const bracketed = /\(\s*$/.test(before) && /^\s*\)/.test(after);
  return taken || ORDERED.test(before) || NEXT.test(before) || LABELLED.test(before) || bracketed ? phraseMinutes(m[0]) : null;
}

/** The minutes of the phrase a match of the patterns above holds, in its first group that took part. */
const matchMinutes = (m: RegExpExecArray | null) => (m ? phraseMinutes(m[1] ?? m[2]) : null);

/** The minutes of a text that says nothing else ("10 minutes", "about 5 mins"); null otherwise. */
export const onlyMinutes = (value: string): Minutes | null => matchMinutes(ONLY_PHRASE.exec(digitsOnly(value).trim()));

/** Minutes at the start of a text ("5 min quiz", "(10 minutes) Pupils…"); null when it does not start so. */
export const leadingMinutes = (value: string): Minutes | null => matchMinutes(AT_START.exec(digitsOnly(value).trim()));

/** Minutes at the end of a text, after a separator or "for" ("… for 3 minutes."); null otherwise. */
export const trailingMinutes = (value: string): Minutes | null => matchMinutes(headEnd(digitsOnly(value)));

const CLOCK_FIRST = /^[⏱⏰⏲⌚⏳⌛]\uFE0F?\s*/u;

/**
 * The minutes that a section's first line gives at its start or as all of it ("Time: 5 mins"), with what is left of
 * it; null otherwise. Minutes at its end say how long something in it takes ("Read the story again - 5 minutes.").
 */
export function firstLineMinutes(line: string): { minutes: Minutes; rest: string } | null {
  // A clock before the minutes is dress ("⏱ 5 mins").
  const trimmed = digitsOnly(line).trim().replace(CLOCK_FIRST, '');
  const label = LINE_LABEL.exec(trimmed);
  const labelled = label ? onlyMinutes(trimmed.slice(label[0].length)) : null;
  if (labelled) return { minutes: labelled, rest: '' };
  // Labelled minutes as a sentence of their own before what happens: "Time: 5 minutes. Teacher shows a goat."
  const sentence = label ? /^(.+?)\.\s+(\S.*)$/.exec(trimmed.slice(label[0].length)) : null;
  const first = sentence ? onlyMinutes(sentence[1]) : null;
  if (sentence && first) return { minutes: first, rest: sentence[2] };
  const m = lineStart(trimmed);
  const minutes = matchMinutes(m);
  return m && minutes ? { minutes, rest: trimmed.slice(m[0].length).trim() } : null;
}

/** Minutes given before or after a title ("Introduction (5 minutes)"), with what is left of it; null without them. */
export const titleMinutes = readOnce(titleMinutesOnce);

// Dress that sets minutes apart from a name as a dash does: a clock ("Introduction ⏱ 5 mins"), a bullet, dot leaders.
const SET_APART = /(?<=\S)\s*(?:[⏱⏰⏲⌚⏳⌛]\uFE0F?|•|\.{3,})\s*(?=\S)/g;

// A word of length that labels minutes in their brackets or after a separator: "(Time: 5 mins)", "[Duration - 10
// minutes]", "Introduction — Duration: 5 mins". It is dress, as the brackets are. (What stands before the word is
// looked at only where such a word starts, so that a long run of blanks is not read back from each of its places.)
const LENGTH_LABEL = /(?=time|dur|temps)(?<=[([]\s*|\s[-–—|]\s*|[:,]\s*)(?:time|duration|dur[ée]e|temps)(?:\s+(?:allowed|allocated|allotted))?\s*(?::-?|=|[-–—])\s*(?=\S)/gi;

function titleMinutesOnce(given: string): { minutes: Minutes; title: string } | null {
  const title = digitsOnly(given).replace(SET_APART, ' - ').replace(LENGTH_LABEL, '');
  const end = headEnd(title);
  const atEnd = matchMinutes(end);
  if (end && atEnd) return { minutes: atEnd, title: title.slice(0, end.index).trim() };
  const start = headStart(title);
  const atStart = matchMinutes(start);
  return start && atStart ? { minutes: atStart, title: title.slice(start[0].length).trim() } : null;
}

// ---- Whole minutes for the rows ----

/** `total` shared in proportion to `quotas`, in whole minutes by the largest remainder (the first on a tie). */
function largestRemainder(quotas: number[], total: number): number[] {
  const shares = quotas.map(Math.floor);
  const left = total - shares.reduce((a, b) => a + b, 0);
  const byRemainder = quotas.map((_, i) => i).sort((a, b) => quotas[b] - shares[b] - (quotas[a] - shares[a]) || a - b);
  byRemainder.slice(0, Math.max(left, 0)).forEach((i) => (shares[i] += 1));
  return shares;
}

/** `total` shared in proportion to `weights` by the largest remainder, each at least 1 (taken from the largest share). */
export function shareMinutes(weights: number[], total: number): number[] {
  const sum = weights.reduce((a, b) => a + b, 0);
  const shares = largestRemainder(weights.map((w) => (sum > 0 ? (w * total) / sum : total / weights.length)), total);
  // Shares only shrink, so once none has a minute to spare none will again: the largest is sought at most once a minute.
  let spare = true;
  for (let i = 0; i < shares.length; i++) {
    if (shares[i] > 0) continue;
    if (spare) {
      const largest = shares.reduce((first, share, j) => (share > shares[first] ? j : first), 0);
      if (shares[largest] > 1) shares[largest] -= 1;
      else spare = false;
    }
    shares[i] = 1;
  }
  return shares;
}

/**
 * The minutes of each activity of one list. Ranges that follow on from 0, each starting where the last ended or later
 * ("0-5 min", "5-25 min"), are slots and give their lengths, as times of day do; another range gives its middle.
 */
export function lengths(given: (Minutes | null)[]): (number | null)[] {
  const slots = new Set<Minutes>();
  // Where the run of slots so far ends; a range that is a guess breaks the run.
  let end: number | null = null;
  for (const m of given) {
    if (m === null || m.clock || m.from >= m.to) continue;
    const slot: boolean = m.from === 0 || (end !== null && m.from >= end);
    if (slot) slots.add(m);
    end = slot ? m.to : null;
  }
  return given.map((m) => {
    if (m === null || m.from === m.to) return m?.from ?? null;
    return m.clock || slots.has(m) ? m.to - m.from : (m.from + m.to) / 2;
  });
}

/**
 * Whole minutes for one list's activities, each given its own or none (null), in a lesson of `chosen` minutes: given
 * ones kept, rounded so that their sum stays theirs; the others share what those leave, at least 1 minute each.
 */
export function activityMinutes(minutes: (Minutes | null)[], chosen: number): number[] {
  const given = lengths(minutes);
  const own = given.filter((m): m is number => m !== null);
  const rounded = largestRemainder(own, Math.round(own.reduce((a, b) => a + b, 0)));
  const untimed = given.length - own.length;
  const left = chosen - rounded.reduce((a, b) => a + b, 0);
  const shares = untimed > 0 ? shareMinutes(Array<number>(untimed).fill(1), Math.max(left, 0)) : [];
  let [nextOwn, nextShare] = [0, 0];
  return given.map((m) => (m === null ? shares[nextShare++] : rounded[nextOwn++]));
}
