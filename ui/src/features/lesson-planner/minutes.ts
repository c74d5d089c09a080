// Minutes as a model writes them (15, "15", "15 mins", "10-15 minutes", "fifteen minutes"), and how the
// planner makes whole minutes of them for its rows.

import { keyName } from './words';

const ONES = 'one|two|three|four|five|six|seven|eight|nine';
const TEENS = 'ten|eleven|twelve|thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen';
const TENS = 'twenty|thirty|forty|fifty|sixty|seventy|eighty|ninety';
const WORD_VALUES = new Map(
  [...ONES.split('|'), ...TEENS.split('|')].map((word, i) => [word, i + 1] as [string, number])
    .concat(TENS.split('|').map((word, i) => [word, (i + 2) * 10])),
);

// A number in digits or in words ("twenty-five").
const NUMBER = `(?:\\d+(?:\\.\\d+)?|(?:(?:${TENS})(?:[- ](?:${ONES}))?|${TEENS}|${ONES})\\b)`;
// A number or a range of them ("10-15", "10 to 15"), whose middle is taken; not the end of a longer word,
// number or range.
const RANGE = `(?<![\\w.\\-–])${NUMBER}(?:\\s*(?:-|–|—|to)\\s*${NUMBER})?`;
const UNIT = 'min(?:ute)?s?\\b\\.?';
const PHRASE = `${RANGE}\\s*${UNIT}`;

// Words a model puts before its minutes: "about 10 minutes".
const ABOUT = '(?:(?:about|around|approx\\.?|approximately|roughly|~)\\s*)?';
// What parts a title from its minutes: a dash or bar with a blank before it, a colon or a comma.
const SEPARATOR = '(?:\\s+[-–—|]|\\s*[:,])';

const NUMBERS = new RegExp(NUMBER, 'gi');
const ANY_PHRASE = new RegExp(PHRASE, 'i');
const ONLY_PHRASE = new RegExp(`^${ABOUT}(${PHRASE})$`, 'i');
// A field's value: a bare number or range, perhaps with its unit.
const ONLY_RANGE = new RegExp(`^(${RANGE})\\s*(?:${UNIT})?$`, 'i');
const AT_START = new RegExp(`^[([]?\\s*${ABOUT}(${PHRASE})`, 'i');
// Minutes before a title, in brackets or followed by a separator: "(5 mins) Warm-up", "5 minutes - Warm-up".
const HEAD_START = new RegExp(
  `^\\s*(?:\\(\\s*${ABOUT}(${PHRASE})\\s*\\)|\\[\\s*${ABOUT}(${PHRASE})\\s*\\]|${ABOUT}(${PHRASE})(?=${SEPARATOR}|\\s*$))[\\s\\-–—|:,]*`,
  'i',
);
// Minutes after a title, in brackets, after a separator or after "for": "Introduction (5 minutes)", "Main
// teaching - 20 mins", "Group work for ten minutes".
const HEAD_END = new RegExp(
  `(?:\\s*\\(\\s*${ABOUT}(${PHRASE})\\s*\\)|\\s*\\[\\s*${ABOUT}(${PHRASE})\\s*\\]|(?:^|${SEPARATOR}|\\s+for)\\s*${ABOUT}(${PHRASE}))[\\s.]*$`,
  'i',
);

const numberValue = (word: string) =>
  /\d/.test(word) ? Number(word) : word.toLowerCase().split(/[- ]/).reduce((sum, part) => sum + (WORD_VALUES.get(part) ?? 0), 0);

/** The minutes of a phrase that holds a number or a range: a range gives its middle. */
function phraseMinutes(phrase: string): number | null {
  const values = [...phrase.matchAll(NUMBERS)].slice(0, 2).map((m) => numberValue(m[0]));
  const minutes = values.reduce((a, b) => a + b, 0) / values.length;
  return values.length > 0 && minutes > 0 ? minutes : null;
}

/** A key that holds an activity's length: "time", "duration", "duration_minutes", "mins", "time_allotted"… */
export const isMinutesKey = (key: string) => /time|duration|minute|^mins?$/.test(keyName(key));

/** The minutes of a field that holds an activity's length: a number, or a text that gives them. */
export function fieldMinutes(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) && value > 0 ? value : null;
  if (typeof value !== 'string') return null;
  const phrase = ONLY_RANGE.exec(value.trim())?.[1] ?? ANY_PHRASE.exec(value)?.[0];
  return phrase === undefined ? null : phraseMinutes(phrase);
}

/** The minutes of a text that says nothing else ("10 minutes", "about 5 mins"); null otherwise. */
export function onlyMinutes(value: string): number | null {
  const phrase = ONLY_PHRASE.exec(value.trim())?.[1];
  return phrase === undefined ? null : phraseMinutes(phrase);
}

/** Minutes at the start of a text ("5 min quiz", "(10 minutes) Pupils…"); null when it does not start so. */
export function leadingMinutes(value: string): number | null {
  const phrase = AT_START.exec(value.trim())?.[1];
  return phrase === undefined ? null : phraseMinutes(phrase);
}

/** Minutes at the end of a text, after a separator or "for" ("… for 3 minutes."); null otherwise. */
export function trailingMinutes(value: string): number | null {
  const m = HEAD_END.exec(value);
  return m ? phraseMinutes(m[1] ?? m[2] ?? m[3]) : null;
}

/**
 * Minutes given before or after a title ("Introduction (5 minutes)", "Main teaching - 20 mins"), with the
 * title that is left without them and their punctuation; null when the title holds none.
 */
export function titleMinutes(title: string): { minutes: number; title: string } | null {
  for (const [pattern, rest] of [
    [HEAD_END, (m: RegExpExecArray) => title.slice(0, m.index)],
    [HEAD_START, (m: RegExpExecArray) => title.slice(m[0].length)],
  ] as const) {
    const m = pattern.exec(title);
    const minutes = m ? phraseMinutes(m[1] ?? m[2] ?? m[3]) : null;
    if (m && minutes !== null) return { minutes, title: rest(m).trim() };
  }
  return null;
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

/**
 * `total` minutes shared in proportion to `weights`, in whole minutes by the largest remainder, each at
 * least 1 (taken from the largest share). They add up to `total` unless there are more shares than minutes.
 */
export function shareMinutes(weights: number[], total: number): number[] {
  const sum = weights.reduce((a, b) => a + b, 0);
  const shares = largestRemainder(weights.map((w) => (sum > 0 ? (w * total) / sum : total / weights.length)), total);
  for (let i = 0; i < shares.length; i++) {
    if (shares[i] > 0) continue;
    const largest = shares.indexOf(Math.max(...shares));
    if (shares[largest] > 1) shares[largest] -= 1;
    shares[i] = 1;
  }
  return shares;
}

/**
 * Whole minutes for activities, each given its own minutes or none (null), in a lesson of `chosen` minutes.
 * Given minutes are kept, rounded so that their sum stays their own (rounded once). The activities without
 * minutes share what the given ones leave of the chosen duration, at least 1 minute each.
 */
export function activityMinutes(given: (number | null)[], chosen: number): number[] {
  const own = given.filter((m): m is number => m !== null);
  const rounded = largestRemainder(own, Math.round(own.reduce((a, b) => a + b, 0)));
  const untimed = given.length - own.length;
  const left = chosen - rounded.reduce((a, b) => a + b, 0);
  const shares = untimed > 0 ? shareMinutes(Array<number>(untimed).fill(1), Math.max(left, 0)) : [];
  let nextOwn = 0;
  let nextShare = 0;
  return given.map((m) => (m === null ? shares[nextShare++] : rounded[nextOwn++]));
}
