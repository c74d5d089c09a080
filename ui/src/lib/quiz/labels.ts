// The letters a quiz's options are written with. A model may write its options with their letters
// ("A) 12", "B) 15", …), with numbers ("1. an", "2. a", …), without either, or with an initial that is
// part of the text ("A. Bello", "P. falciparum", "C: 2,4"). One reading serves everywhere an option is
// matched, shown, read aloud, reviewed or told to the tutor: the leading letters are labels only when
// every option of the question has one and they run A, B, C, … each at its own place; the leading
// numbers only when they run 1, 2, 3, … each at its own place, and what follows them differs from
// option to option. A numbered option is then read like a lettered one: its number stands for the
// letter of its place. Otherwise no option has a label and each is what it says, whole. Only the marking
// of an answer also reads letters out of order, doubled or skipped (carriesLabels): an answer's letter
// names the option it labels.

import { leadingLabel, optionLetter, type LeadingLabel } from '@/lib/format';

// A letter and a closing bracket, full stop or colon, also without a blank after it: "B:12" or "B.12";
// or a small letter and a dash between blanks before a word: "a - go". Before a single letter or a
// number it is algebra or sets ("a - b", "a - 2"), not a label.
const LOOSE_LABEL = /^\s*([A-Za-z])\s*[).:]\s*|^\s*([a-z])\s+[-\u2013\u2014]\s+(?=\p{L}{2})/u;

/** The letter a text starts with as a label, in any form the screens know and the looser ones above. */
export function leadingLetter(text: string): LeadingLabel | undefined {
  const label = leadingLabel(text);
  if (label) return label;
  const loose = LOOSE_LABEL.exec(text);
  return loose ? { letter: (loose[1] ?? loose[2]).toUpperCase(), rest: text.slice(loose[0].length) } : undefined;
}

// A number written as a label: "1.", "1)" or "(1)", the full stop only before a blank ("1.5" is a number).
const NUMBER_LABEL = /^\s*(?:\((\d{1,2})\)|(\d{1,2})\)|(\d{1,2})\.(?=\s))\s*/;

/** The number a text starts with as a label, with the text after it: 2 and "a" for "2. a". */
export function leadingNumber(text: string): { number: number; rest: string } | undefined {
  const found = NUMBER_LABEL.exec(text);
  return found ? { number: Number(found[1] ?? found[2] ?? found[3]), rest: text.slice(found[0].length) } : undefined;
}

/**
 * The labels of options numbered 1, 2, 3, … each at its place, each with the letter of its place; none
 * when they are not, or when two options would read the same after their numbers ("(1) only",
 * "(2) only": the numbers there are part of the options).
 */
function numberLabels(options: readonly string[]): LeadingLabel[] | undefined {
  const numbers = options.map(leadingNumber);
  if (!numbers.every((label, i) => label?.number === i + 1 && label.rest.trim() !== '')) return undefined;
  const rests = numbers.map((label) => label!.rest.replace(/\s+/g, ' ').trim());
  if (new Set(rests).size !== rests.length) return undefined;
  return numbers.map((label, i) => ({ letter: optionLetter(i), rest: label!.rest }));
}

/**
 * The labels of a question's options, one entry per option: each option's own where they run A, B,
 * C, … each at its place ("A) 12", "B) 15", "C) 18") or 1, 2, 3, … ("1. an", "2) a", "(3) the", each
 * taking the letter of its place); else none at all ("O. Awolowo", "A. Bello", or "A) 10", "12",
 * "C) 13": the letters there are part of the options).
 */
export function optionLabels(options: readonly string[]): (LeadingLabel | undefined)[] {
  return lettersInPlace(options) ?? numberLabels(options) ?? options.map(() => undefined);
}

// A capital letter and a dash between blanks before a text: "B - a", "C – b", "D — no article".
const DASH_LABEL = /^\s*([A-Z])\s+[-\u2013\u2014]\s+(?=\S)/;

/**
 * The texts after the options' dashes where every option begins with a capital letter and a dash and
 * the letters run A, B, C, … each at its place: "an", "a", "the" for "A - an", "B - a", "C - the"; "A",
 * "C", "K" for "A - A", "B - C", "C - K".
 */
export function dashedTexts(options: readonly string[]): string[] | undefined {
  const found = options.map((option) => DASH_LABEL.exec(option));
  if (options.length === 0 || !found.every((dash, i) => dash?.[1] === optionLetter(i))) return undefined;
  return found.map((dash, i) => options[i].slice(dash![0].length));
}

/**
 * The options' dash labels where they run A, B, C, … each at its place (see dashedTexts): "A - an",
 * "B - a", "C - the"; "A – e", "B – d", "C – b". Alone, a dash before a single letter is algebra or sets
 * ("A - B"), so these are labels only all together, and not where a text after a dash is one of the
 * labels' own letters standing alone: "A - B", "B - A", "C - (A ∪ B)" are differences of sets, and
 * "A - A", "B - C", "C - K" may be vitamins or sets.
 */
function dashesInPlace(options: readonly string[]): LeadingLabel[] | undefined {
  const rests = dashedTexts(options);
  if (!rests) return undefined;
  const letters = options.map((_, i) => optionLetter(i)).join('');
  const sets = new RegExp(`^\\(?[${letters}](?![\\p{L}\\p{N}])`, 'u');
  if (rests.some((rest) => sets.test(rest))) return undefined;
  return rests.map((rest, i) => ({ letter: optionLetter(i), rest }));
}

/** The options' letters where they run A, B, C, … each at its place (see also dashesInPlace). */
function lettersInPlace(options: readonly string[]): LeadingLabel[] | undefined {
  const labels = options.map(leadingLetter);
  if (labels.every((label, i) => label?.letter === optionLetter(i))) return labels as LeadingLabel[];
  return dashesInPlace(options);
}

// A letter with a full stop and a letter straight after it begins an abbreviation, not a label: "B.Sc", "D.N.A".
const DOTTED = /^\s*[A-Za-z]\.\p{L}/u;
// An initial before a name: a capital letter, a full stop, a blank and a word ("A. Bello", "P. falciparum").
const INITIAL = /^\s*\p{Lu}\.\s+\p{L}/u;

/** The letter an option begins with as a label, unless it begins an abbreviation ("B.Sc."). */
export function labelLetter(option: string): LeadingLabel | undefined {
  return DOTTED.test(option) ? undefined : leadingLetter(option);
}

/** Whether an option begins with an initial before a name rather than a label: "N. Azikiwe". */
export function beginsWithInitial(option: string): boolean {
  return INITIAL.test(option);
}

/**
 * Whether the options carry their letters as labels, as an answer's letter is read against them: the
 * letters run in place (see optionLabels), or every option begins with a letter of its own however the
 * letters run: out of order, doubled or skipped ("B) ate", "A) eated", …; "A) go", "B) went", "B) gone",
 * "D) goes"). Initials before names are part of the names ("A. Bello", "N. Azikiwe", "O. Awolowo",
 * "T. Balewa"), unless their letters run without a gap, as labels do ("B. ate", "C. eated", "D. eaten",
 * "E. eats").
 */
export function carriesLabels(options: readonly string[]): boolean {
  if (options.length === 0) return false;
  if (optionLabels(options).every((label) => label !== undefined)) return true;
  const letters = options.map(labelLetter);
  if (letters.some((label) => label === undefined)) return false;
  if (!options.every(beginsWithInitial)) return true;
  const codes = [...new Set(letters.map((label) => label!.letter.charCodeAt(0)))].sort((a, b) => a - b);
  return codes.length === options.length && codes[codes.length - 1] - codes[0] === codes.length - 1;
}

/** Whether the options carry numbers as labels (see optionLabels), so that an answer's number names one. */
export function numbered(options: readonly string[]): boolean {
  return options.length > 0 && !lettersInPlace(options) && numberLabels(options) !== undefined;
}

/**
 * The label each option carries as an answer's letter is read against them (see carriesLabels), or
 * undefined when they carry none: the labels in place, of letters or numbers, else each option's own
 * letter however the letters run.
 */
export function carriedLabels(options: readonly string[]): LeadingLabel[] | undefined {
  if (!carriesLabels(options)) return undefined;
  const inPlace = optionLabels(options);
  return inPlace.every((label) => label !== undefined) ? (inPlace as LeadingLabel[]) : options.map((option) => labelLetter(option)!);
}

/**
 * Each option as the pupil reads it: the text after its label where the labels run in place, else
 * the whole option. An option that is nothing but its label is kept whole.
 */
export function optionTexts(options: readonly string[]): string[] {
  const labels = optionLabels(options);
  return options.map((option, i) => {
    const rest = labels[i]?.rest;
    return rest !== undefined && rest.trim() !== '' ? rest : option;
  });
}
