// A question as it is shown and read aloud: without the number a model wrote before it. The screens
// number their questions themselves ("Q 1/5", "1. "), and a model's own number may not even be the
// place the question has there.

// The number, as models write it: "2. ", "1) ", "(3) ", "1: ", "Q1. ", "Q.2 ", "Qn 1 - ", "Question 1: ",
// "No. 1)". A bare number counts only with its full stop, bracket or colon and a blank after it, so
// "12 + 5 = ?", "1.5 + 2.5 = ?" and "2:3 is a ratio" are left alone; after a full stop, bracket or colon
// a word may follow at once ("1.What"). A number and a dash count before a word ("1 - What", not "1 - 1").
// A named number comes off with what a model writes beside it: the count of questions ("Question 1 of 7:"),
// the part ("Q3 (a)") and the marks it is worth ("Question 4 (2 marks):"). The word may be
// Yoruba, Igbo or Hausa ("Ìbéèrè 5:", "Ajụjụ 1:", "Tambaya ta 1:"), with its tone marks or without.
// Any of these may be set in bold or italic marks, with what ends the number inside them or after them:
// "**3.**", "**3**.", "*Q2:*", "**Question 3**:", "**Q3** -". Nothing of the number is left behind.

/** Letters with accents, found once: the forms a letter of a word may take when it is written with them. */
const ACCENTED = Array.from({ length: 0x250 - 0xc0 }, (_, i) => String.fromCodePoint(0xc0 + i))
  .concat(Array.from({ length: 0x100 }, (_, i) => String.fromCodePoint(0x1e00 + i)))
  .filter((letter) => /^[a-z]\p{M}/iu.test(letter.normalize('NFD')));

/** A word of small plain letters as a pattern that matches it with tone marks or other accents or without. */
function withAnyAccents(word: string): string {
  return [...word]
    .map((plain) => `[${plain}${ACCENTED.filter((letter) => letter.normalize('NFD')[0].toLowerCase() === plain).join('')}]\\p{M}*`)
    .join('');
}

/** The words that name a question's number: English, Yoruba, Igbo and Hausa. */
const NUMBER_WORD = String.raw`(?:(?:q|qn|question)\.?|no\.|${withAnyAccents('ibeere')}|${withAnyAccents('ajuju')}(?:\s+nke)?|tambaya(?:\s+ta)?)`;
/** What a named number may carry: the count of questions, the part, the marks it is worth. */
// The count only where the number ends after it, so "Q. 1 of 4 equal parts…" keeps its count.
const OF_COUNT = String.raw`(?:\s*of\s*\d{1,3}(?=\s*[.):\-–—([*_]))?`;
const PART = String.raw`(?:\s*\((?:[a-h]|i{1,3}|iv)\))?`;
const WORTH = String.raw`(?:\s*[([]\d{1,3}\s*(?:marks?|mks?|points?|pts?)[)\]])?`;
const NUMBER = String.raw`(?:\(\d{1,3}\)|\d{1,3}(?:\.\)|[.):])|${NUMBER_WORD}\s*\d{1,3}${OF_COUNT}${PART}${WORTH}\s*(?:\.\)|[.):\-–—])?)`;
const AFTER_MARKS = String.raw`(?:\s*(?:\.\)|[.):]|[-–—](?=\s)))?`;
const OWN_NUMBER = new RegExp(
  String.raw`^\s*(?:(\*\*|__|\*|_)(?:${NUMBER}\1${AFTER_MARKS}|\d{1,3}\1(?:\.\)|[.):]))\s*|${NUMBER}(?:\s+|(?<=[.):])(?=\p{L}{2}))|\d{1,3}\s*[-–—]\s+(?=\p{L}{2}))`,
  'iu',
);

// What follows a number that belongs to the question rather than numbering it: a sign ("(2) + (3) = ?",
// "Q.5 + 2?"), a digit after a bare number ("10: 2 simplified is?"), or a word that goes on a sentence
// about the number ("No. 10 is even.", "2. and 3 are primes", "Q. 1 of 4 parts is shaded"). Any other text starts the question, also
// in small letters ("1. what is 0 + 0?") or with a digit after a named number ("Q1. 100 kobo make…").
// An asterisk is a sign only where no emphasised word follows it ("(2) * (3)", not "1. *Which* …").
const SIGN_AFTER = /^\s*(?:[+\-\u2212\u2013\u2014\u00D7\u00F7/=<>^%\u2264\u2265\u2260]|\*(?![*_\p{L}]))/u;
const DIGIT_AFTER = /^\s*\p{N}/u;
const WORD_GOING_ON =
  /^\s*(?:is|are|was|were|has|have|had|and|or|of|plus|minus|times|divided|multiplied|equals?|squared|cubed|more|less)(?!\p{L})/u;
const NAMED = new RegExp(String.raw`^\s*[*_]*${NUMBER_WORD}`, 'iu');

/** Whether the text after a number starts the question, the number being named ("Q1", "No. 3") or bare. */
function startsQuestion(rest: string, named: boolean): boolean {
  return !SIGN_AFTER.test(rest) && !WORD_GOING_ON.test(rest) && (named || !DIGIT_AFTER.test(rest));
}

/**
 * The question without a number of its own before it. A question that is nothing but a number stays as
 * it is, and so does a number that the question is about (see startsQuestion).
 */
export function withoutOwnNumber(question: string): string {
  const found = OWN_NUMBER.exec(question);
  if (!found) return question;
  const rest = question.slice(found[0].length);
  return rest.trim() && startsQuestion(rest, NAMED.test(found[0])) ? rest : question;
}
