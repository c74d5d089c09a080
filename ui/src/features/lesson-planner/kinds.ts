// What each line of a text is, decided once from the line and its neighbours before a note's structure reads it:
// working, a rule under working, a table's row, a name, or prose. Where content looks like structure, content wins:
// a minus parts no name from its text, a column of years or clock times is no schedule, a name may hold a sign.

import { readOnce } from './memo';
import { fieldMinutes, onlyMinutes, type Minutes } from './minutes';
import { plainLine } from './tex';
import { oneLine, WHO_DOES } from './words';

export type LineKind = 'blank' | 'working' | 'rule' | 'row' | 'name' | 'prose';

// ---- Working ----

// Formula source: a TeX command, a subscript group, or a pair of "$" round a formula ("$x^2$", but "$5 and $10" are
// prices). A plain power ("x^2") is no source: "Solving x^2 - 5x + 6 = 0" is a name, as "Solving 2x + 3 = 11" is.
const SOURCE = /\\[A-Za-z([]|_\{|\$(?=\S)[^$\n]*(?<=\S)\$(?!\d)/;
// What joins the terms of working: a relation, a reaction's arrow, a sign; "-" between blanks or next to a number, "x"
// alone between numbers. The blanks round a sign stay with the (trimmed) terms, and the "x" is found before what stands
// behind it is looked at: else each blank of a long run would look back over it, in time in the square of its length.
const RELATION = '=|≠|≈|≡|≤|≥|<|>|→|⇒|⇌|↔|←|⟶|->';
const JOINS_ALL = new RegExp(`${RELATION}|[+×÷*/^±·−]|(?<=^|[\\s\\d).])-|-(?=[\\s\\d(.])|[xX](?<=\\d\\s*[xX])(?=\\s*\\d)`, 'gu');
// Numbers and signs alone, as column working writes them ("  345", "- 128", "x   3", "= 4.25"), naira also "N125.50".
// (The digit is sought apart: a digit between two runs of the class takes time in the square of a line's length.)
const NUMBERS_ONLY = /^[\s\d.,+\-−×÷*/=()%₦$£€:xX<>≤≥]*$/;
const numbersAlone = (line: string) => NUMBERS_ONLY.test(line.replace(/(?<!\p{L})N(?=\d)/gu, '₦')) && /\d/.test(line);
// A chemical formula ("H2O", "C6H12O6", "CH₃COOH"): it has a digit, and is no class's name ("JSS1", "SS3", "Pry 5").
const CHEMICAL = /^(?!(?:J?SS|JS|PRY|Pry|P)\s?\d{1,2}$)(?=\S*[\d₀-₉])\d*(?:[A-Z][a-z]?[\d₀-₉]*|\((?:[A-Z][a-z]?[\d₀-₉]*)+\)[\d₀-₉]*){2,}$/;
const SCRIPTS = /[⁰¹²³⁴⁵⁶⁷⁸⁹₀₁₂₃₄₅₆₇₈₉]/;
// Words of three letters or more that a term may hold, the names of functions and units: "log ab", "sin θ", "5 kwh".
const MATHS_WORD = /^(?:log|sin|cos|tan|sec|cot|cosec|csc|lim|max|min|exp|det|mod|gcd|lcm|hcf|sqrt|kwh|mol)$/i;

// Two words of three letters or more side by side.
const TWO_WORDS = /(?:^|\s)\p{L}{3,}\s+\p{L}{3,}(?=\s|$)/u;

/** Whether one side of a sign of working is a term of maths: numbers, letters for numbers, a function, a unit, one word. */
function isTerm(operand: string): boolean {
  const words = operand.replace(/[()[\]{}|,;.!?]/g, ' ').trim().split(/\s+/);
  // A word of three letters or more, beside anything but a function or a unit, is prose ("Solve 2x", "20 mins").
  const long = words.filter((w) => /\p{L}{3,}/u.test(w) && !MATHS_WORD.test(w) && !CHEMICAL.test(w));
  return long.length === 0 || (words.length === 1 && /^[\p{L}'’]+$/u.test(words[0]));
}

/**
 * Whether a line is working: terms of maths joined by a relation or a sign ("2x + y = 500", "Glucose + Oxygen →
 * Water"), numbers and signs alone ("- 128", "x   3"), a chemical formula, or formula source that is all of its line;
 * not a sentence that holds working ("Solve 2x - 3 = 7"), a time of day ("9:00 - 9:10") or minutes ("Step 1 - 5 mins").
 */
export const isWorking = readOnce((line: string): boolean => {
  const plain = SOURCE.test(line) ? plainLine(line.trim()) : line.trim();
  if (/\d:\d\d/.test(plain)) return false;
  // Formula source the parser cannot read is working however it is spelled, unless it holds two words in a row.
  if (SOURCE.test(plain) && !TWO_WORDS.test(plain.replace(/\\[A-Za-z]+/g, ' '))) return true;
  if (numbersAlone(plain)) return true;
  const operands = plain.split(JOINS_ALL);
  if (operands.length < 2) return CHEMICAL.test(plain) || (SCRIPTS.test(plain) && isTerm(plain));
  if (!operands.every(isTerm) || !operands.some((o) => /[\p{L}\p{N}]/u.test(o))) return false;
  // Words are joined as working by a relation or a sign of sums ("Glucose + Oxygen → Water"); "Assignment/Homework" and
  // "Introduction - Conclusion" are names.
  return !operands.some((o) => /\p{L}{3,}/u.test(o)) || new RegExp(`${RELATION}|[+×÷]`).test(plain);
});

/** Text that is no working, nor formula source: words, which may name a part of a lesson. */
export const worded = (value: string) => value !== '' && !isWorking(value);

// A text given as an activity's name, or found among its texts, stands as its title when it is this short.
const TITLE_LENGTH = 60;
// A title made from a longer text is its first sentence, cut at a word to at most this many characters.
const SHORT_TITLE = 50;

/** A text that can stand where a name stands: one line, short, with a letter in it, signs and all. */
export const nameLike = (value: string) => value !== '' && !value.includes('\n') && value.length <= TITLE_LENGTH && /\p{L}/u.test(value);

/** A text that can stand as a title as it is, wherever it stands: a name that is no working. */
export const titleLike = (value: string) => nameLike(value) && worded(value);

/** A longer text as a title: its first sentence, without its closing stop, cut at a word when long. */
function shortTitle(value: string): string {
  const line = oneLine(value);
  const sentence = (/^(.+?[.!?])\s/.exec(line)?.[1] ?? line).replace(/(?<![.:;,])[.:;,]+$/, '');
  // Counted in characters, not in halves of one: a cut never leaves half of an emoji or of a letter beyond the basic plane.
  const chars = [...sentence];
  if (chars.length <= SHORT_TITLE) return sentence;
  const cut = chars.slice(0, SHORT_TITLE + 1).join('');
  const atWord = cut.lastIndexOf(' ') > 0 ? cut.slice(0, cut.lastIndexOf(' ')) : chars.slice(0, SHORT_TITLE).join('');
  return `${atWord.replace(/[\s.,;:]+$/, '')}…`;
}

/** `own` when it is in words, else the first of `others` that is in words once cut short; empty when none is. */
export function titleOf(own: string, others: string[]): string {
  return [oneLine(own), ...others.map(shortTitle)].find(worded) ?? '';
}

/**
 * Whether a dash at `at` in a line is a minus: between two terms of maths, numbers or letters for numbers, a power
 * perhaps ("2x - 3", "a² - 4b²", "x^2 - 5x"); never before minutes ("Step 1 - 5 mins") nor between words ("Stage 2 -
 * Practice").
 */
export function isMinus(line: string, at: number): boolean {
  const before = /(?:^|[\s(=+^])(?:\d+(?:\.\d+)?[a-z]?|[a-z]|\))(?:[⁰¹²³⁴-⁹]+|\^\{?\w+\}?)?\s*$/i.exec(line.slice(0, at));
  const after = /^\s*(\d+(?:\.\d+)?[a-z]?|[a-z]|\()(?![\p{L}])(.*)$/iu.exec(line.slice(at + 1));
  if (before === null || after === null) return false;
  // A number that minutes follow is a length of time, not a term: "Step 1 - 5 mins".
  return !(/^\d/.test(after[1]) && fieldMinutes(`${after[1]}${after[2].split(/[,:;|]/)[0]}`) !== null && /^\s*(?:-\s*)?(?:min|hour|hr)/i.test(after[2]));
}

// ---- Prose ----

/**
 * Whether a text is a sentence that says what happens rather than a name: words enough, or who does what, that end with
 * a stop ("Build the table of deviations.", "Teacher decants."). "Evaluation." is a name.
 */
export const isSentence = (text: string) => {
  const trimmed = text.trim();
  return /[.!?]["”’)]*$/.test(trimmed) && (trimmed.split(/\s+/).length >= 3 || WHO_DOES.test(trimmed));
};

// ---- A text's lines, with their neighbours ----

// A rule: a run of dashes, low lines or equals signs, perhaps after a sign ("-----", "____", "====", "- ---------").
const RULE = /^\s*(?:[-+]\s+)?(?:-{3,}|_{3,}|={3,}|~{3,})\s*$/;
// A table's delimiter row ("|---|:--:|", "--- | ---"), by which a table begins.
const DELIMITER_ROW = /^\s*\|?\s*:?-+:?\s*(?:\|\s*:?-+:?\s*)*\|?\s*$/;

/**
 * What each line of a text is, from the line and the lines beside it: the lines of a table (header, delimiter row,
 * rows) are rows; a rule under or between lines of working is working's own; a line that is working alone is working;
 * any other is prose, or blank. Names are read by the rules of structure from what is left.
 */
export const kindsOf = readOnce((text: string): LineKind[] => {
  const lines = text.replace(/\r\n?/g, '\n').split('\n');
  const kinds: LineKind[] = lines.map((line) => (line.trim() === '' ? 'blank' : isWorking(line) ? 'working' : 'prose'));
  let inTable = false;
  lines.forEach((line, i) => {
    const barred = line.includes('|');
    if (!inTable) inTable = barred && DELIMITER_ROW.test(lines[i + 1] ?? '');
    else if (!barred) inTable = false;
    if (inTable) kinds[i] = 'row';
  });
  lines.forEach((line, i) => {
    // A rule holds no "|", so it is no row of a table.
    if (!RULE.test(line)) return;
    // Working right above the rule, or right below it, with no blank line between: the rule adds it up or sets it out.
    if (kinds[i - 1] === 'working' || (kinds[i + 1] === 'working' && kinds[i - 1] !== 'prose')) kinds[i] = 'rule';
  });
  return kinds;
});

/**
 * The items of a list of one-line texts that are rules under or between its lines of working, read as the lines of
 * one text ("2x = 4", "-----", "x = 2"): read alone, such an item would only part blocks.
 */
export function ruleItems(items: unknown[]): Set<number> {
  if (!items.every((item) => typeof item === 'string' && !item.includes('\n'))) return new Set();
  return new Set(kindsOf(items.join('\n')).flatMap((kind, i) => (kind === 'rule' ? [i] : [])));
}

// A sign that opens a line before a term: a number or an amount, a letter standing for a number, a bracket, formula source.
const OPENING_SIGN = /^\s*[-+]\s+(?:[\d.(₦$£€\\]|\p{L}(?!\p{L}))/u;
// Where words begin after working: a word of three letters or more, perhaps in brackets ("(start at -3)", "in pairs").
const WORDS_AFTER = /\s+(?=[([]?\p{L}{3,})/u;

/** The working a line opens with, where words that say more of it follow: "- 3 + 5 = 2" of "- 3 + 5 = 2 (start at -3)". */
function workingHead(line: string): string | null {
  const cut = WORDS_AFTER.exec(line);
  if (cut === null) return null;
  const head = line.slice(0, cut.index).trim();
  // Working that the words finish ("- 5 = five") is none.
  if (new RegExp(`(?:${RELATION}|[-+×÷*/^±·−])$`).test(head)) return null;
  return new RegExp(RELATION).test(head) && isWorking(head) ? head : null;
}

/**
 * Whether a line of working opens with a sign before a term, not a list's mark: before a number or an amount ("- 128",
 * "+ N125.50"), a letter for a number ("+ x - 5y"), a bracket or formula source, whatever words follow the working
 * ("- 3 + 5 = 2 (start at -3)"); a word after the dash ("- Solve x^2 - 7x + 12 = 0 in pairs.") begins a list's item.
 * An equation of numbers is read the way it holds: "- 3 + 5 = 2" opens with a minus, "- 3 + 5 = 8" with a mark.
 */
export function signOpens(line: string): boolean {
  if (!OPENING_SIGN.test(line)) return false;
  const working = (isWorking(line) ? line : workingHead(line))?.trim();
  return working !== undefined && !(holds(working.slice(1)) === true && holds(working) === false);
}

/** Whether a list's mark before a line is a bullet by what the line says: an equation of numbers that holds only without it. */
export const bulletByContent = (line: string) => OPENING_SIGN.test(line) && !signOpens(line) && holds(line.trim().slice(1)) === true;

// ---- Equations of numbers ----

// An equation of numbers alone: numbers, the four operations, brackets and "=" ("3 + 5 = 8", "12 ÷ (2 + 1) = 4").
const NUMBER_EQUATION = /^[\d\s.+\-−×÷*/()=]+$/;

/**
 * Whether an equation of numbers holds: true or false, or null where the line is no such equation (words, letters, a
 * side that does not read as a sum). Sides are compared to a millionth, as written decimals round.
 */
export function holds(line: string): boolean | null {
  if (line.length > 200 || !NUMBER_EQUATION.test(line) || !line.includes('=')) return null;
  const sides = line.split('=').map((side) => valueOf(side.replace(/−/g, '-')));
  if (sides.some((v) => v === null)) return null;
  const values = sides as number[];
  return values.every((v) => Math.abs(v - values[0]) <= 1e-6 * Math.max(1, Math.abs(values[0])));
}

/** The value of a sum of numbers with the four operations and brackets; null where it reads as none. */
function valueOf(text: string): number | null {
  const tokens = text.match(/\d+(?:\.\d+)?|\.\d+|[-+×÷*/()]|\S/g) ?? [];
  let at = 0;
  const work = (op: string, a: number, b: number) =>
    op === '+' ? a + b : op === '-' ? a - b : op === '×' || op === '*' ? a * b : a / b;
  // Operands joined by operators of one rank, worked left to right: a sum of products, a product of factors.
  const chain = (operators: string[], operand: () => number | null) => (): number | null => {
    let value = operand();
    while (value !== null && operators.includes(tokens[at])) {
      const op = tokens[at++];
      const next = operand();
      value = next === null ? null : work(op, value, next);
    }
    return value;
  };
  const factor = (): number | null => {
    const token = tokens[at++];
    if (token === '-' || token === '+') {
      const next = factor();
      return next === null ? null : token === '-' ? -next : next;
    }
    if (token === '(') {
      const inside = sum();
      return tokens[at++] === ')' ? inside : null;
    }
    return token !== undefined && /^[\d.]/.test(token) ? Number(token) : null;
  };
  const sum = chain(['+', '-'], chain(['×', '*', '÷', '/'], factor));
  const value = sum();
  return value !== null && at === tokens.length && Number.isFinite(value) ? value : null;
}

// ---- Tables ----

// A header of a column of lengths of time: "Time", "Duration", "Minutes", "Time (mins)".
const TIME_HEADER = /time|duration|min/i;

/**
 * The column giving the minutes a table's rows take when its rows are stages, else -1: minutes, ranges of them or slots
 * between times of day, under a header of time or with their unit (bare numbers under a header of time alone). Years,
 * dates, seconds, lone clock times and slots adding up to far more than `chosen` minutes (a timetable) are content.
 */
export function minutesColumn(header: string[] | undefined, rows: string[][], chosen = Infinity): number {
  const width = rows.reduce((most, row) => Math.max(most, row.length), header?.length ?? 0);
  const cells = (i: number) => rows.map((row) => row[i] ?? '').filter((cell) => cell !== '');
  const length = (cell: string, headed: boolean): Minutes | null =>
    /^\d+(?:\.\d+)?$/.test(cell) ? (headed ? fieldMinutes(Number(cell)) : null) : onlyMinutes(cell);
  const timed = (i: number, headed: boolean) => {
    // Under a header of time, a cell of words alone says when instead ("Throughout"); a number says how long.
    const given = cells(i).filter((cell) => !headed || /\d/.test(cell));
    if (given.length === 0 || !given.every((cell) => length(cell, headed) !== null)) return false;
    // Slots between times of day are the lesson's only when they add up to about its length.
    const slots = given.map((cell) => length(cell, headed) as Minutes).filter((m) => m.clock);
    const sum = slots.reduce((total, m) => total + (m.to - m.from), 0);
    return slots.length === 0 || sum <= chosen * 1.5;
  };
  const columns = Array.from({ length: width }, (_, i) => i);
  return columns.find((i) => TIME_HEADER.test(header?.[i] ?? '') && timed(i, true)) ?? columns.find((i) => timed(i, false)) ?? -1;
}

// Cells that say when, not how long: years ("1923", "1914–1918", "c. 1500", "300 BC"), dates ("1 October 1960",
// "October 1960"), times of day ("8:00", "9.30 am") and seconds ("12 secs").
const WHEN = new RegExp(
  '^(?:(?:c\\.\\s*)?\\d{3,4}(?:\\s*[-–]\\s*\\d{2,4})?(?:\\s*(?:BC|AD|BCE|CE))?|' +
    '(?:\\d{1,2}(?:st|nd|rd|th)?\\s+)?(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\\.?,?\\s+\\d{4}|' +
    '\\d{1,2}[:.]\\d{2}\\s*(?:[ap]\\.?m\\.?)?|\\d+(?:\\.\\d+)?\\s*(?:s|secs?|seconds))$',
  'i',
);

/**
 * Whether a table says what happened when or how fast rather than setting out the lesson: a column of its cells are
 * all years, dates, times of day or seconds (a timeline, a race's results), what its stage says wherever it stands.
 */
export function datedTable(rows: string[][]): boolean {
  const width = rows.reduce((most, row) => Math.max(most, row.length), 0);
  return Array.from({ length: width }, (_, i) => rows.map((row) => (row[i] ?? '').trim()).filter((cell) => cell !== ''))
    .some((cells) => cells.length > 0 && cells.every((cell) => WHEN.test(cell)));
}

