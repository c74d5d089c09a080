// The letters a quiz's options are written with. A model may write its options with their letters
// ("A) 12", "B) 15", …), without them, or with an initial that is part of the text ("A. Bello",
// "P. falciparum", "C: 2,4"). One reading serves everywhere an option is matched, shown, read aloud,
// reviewed or told to the tutor: the leading letters are labels only when every option of the
// question has one and they run A, B, C, … each at its own place. Otherwise no option has a label and
// each is what it says, whole. Only the marking of an answer also reads letters out of order (ownLetters,
// lettersAreLabels): an answer's letter never marks an option that carries another letter of its own.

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

/**
 * The labels of a question's options, one entry per option: each option's own where they run A, B,
 * C, … each at its place ("A) 12", "B) 15", "C) 18"); else none at all ("O. Awolowo", "A. Bello", or
 * "A) 10", "12", "C) 13": the letters there are part of the options).
 */
export function optionLabels(options: readonly string[]): (LeadingLabel | undefined)[] {
  const labels = options.map(leadingLetter);
  return labels.every((label, i) => label?.letter === optionLetter(i)) ? labels : options.map(() => undefined);
}

/**
 * Each option's own letter, one entry per option: its label where the labels run in place (see
 * optionLabels); else the letter it begins with as a label when no other option begins with that letter
 * ("B) ate" among "A) eated", "C) eaten", "D) eats", or the initial of "A. Bello" among "O. Awolowo",
 * "N. Azikiwe"). A letter that several options begin with is no option's own: "P." on "P. falciparum",
 * "P. vivax".
 */
export function ownLetters(options: readonly string[]): (LeadingLabel | undefined)[] {
  const inPlace = optionLabels(options);
  if (inPlace.some((label) => label !== undefined)) return inPlace;
  const leading = options.map(leadingLetter);
  return leading.map((label) => (label && leading.filter((other) => other?.letter === label.letter).length === 1 ? label : undefined));
}

/**
 * Whether the options carry the letters A, B, C, … as labels, each its own, in place or out of order
 * ("B) ate", "A) eated", "C) eaten", "D) eats"). Initials are other letters: "O. Awolowo", "A. Bello",
 * "N. Azikiwe", "M. Okpara" carry O, N and M over four options.
 */
export function lettersAreLabels(own: readonly (LeadingLabel | undefined)[]): boolean {
  return own.every((label) => label !== undefined && label.letter.charCodeAt(0) - 'A'.charCodeAt(0) < own.length);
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
