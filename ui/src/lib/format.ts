/** A percentage limited to 0..100 (NaN counts as 0). */
export function clampPercent(value: number): number {
  if (Number.isNaN(value)) return 0;
  return Math.min(100, Math.max(0, value));
}

/** A computed percentage as shown: the whole number nearest, halves upward, then "%". */
export function formatPercent(value: number): string {
  return `${Math.round(value)}%`;
}

/** The letter of the option at a position: A, B, C, … */
export function optionLetter(index: number): string {
  return String.fromCharCode(65 + index);
}

// A label written at the start of an option to name its letter, as models write it, optionally after
// the word "Option": "A) ", "(A) ", "[A] ", "A. ", "A: ", "A - " (also with an en or em dash), "Option A: ",
// "option a. ". A full stop or colon counts only before a blank, so "A.M." or "B:12" are left alone; a
// dash counts only between blanks. After "Option", the letter alone at the end is a label as well
// ("Option B"). The groups hold the word "Option", then the letter of each form in this order.
const LEADING_LABEL =
  /^\s*(option\s+)?(?:\(([a-z])\)|\[([a-z])\]|([a-z])\)|([a-z])[.:](?=\s|$)|([a-z])\s+[-\u2013\u2014](?=\s|$)|([a-z])(?=\s*$))\s*/i;

// What follows a dash label without the word "Option": a number (with its currency sign, if any) or a
// word of two letters or more. A dash between single letters is algebra or sets, not a label: "a - b",
// "A - B", "A - (B ∪ C)".
const AFTER_DASH_LABEL = /^(?:\p{Sc}?\p{N}|\p{L}{2})/u;
const DASH_FORM = 4;
const LONE_LETTER_FORM = 5;

/** The label at the start of a text: its letter, in capitals, and the text after it. */
export interface LeadingLabel {
  letter: string;
  rest: string;
}

/**
 * The label an option (or a model's answer) starts with, or undefined when it starts with none. A dash
 * label needs the word "Option" or a capital letter followed by a number or a word, since "a - b" and
 * "A - B" are answers in their own right; the lone letter needs the word "Option", since "A" alone is a
 * word or an answer.
 */
export function leadingLabel(text: string): LeadingLabel | undefined {
  const found = LEADING_LABEL.exec(text);
  if (!found) return undefined;
  const [label, word, ...letters] = found;
  const form = letters.findIndex((l) => l !== undefined);
  const letter = letters[form];
  const rest = text.slice(label.length);
  if (!word) {
    if (form === LONE_LETTER_FORM) return undefined;
    if (form === DASH_FORM && (letter !== letter.toUpperCase() || !AFTER_DASH_LABEL.test(rest))) return undefined;
  }
  return { letter: letter.toUpperCase(), rest };
}
