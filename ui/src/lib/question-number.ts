// A question as it is shown and read aloud: without the number a model wrote before it. The screens
// number their questions themselves ("Q 1/5", "1. "), and a model's own number may not even be the
// place the question has there.

// The number, as models write it: "2. ", "1) ", "(3) ", "1: ", "Q1. ", "Q.2 ", "Qn 1 - ", "Question 1: ",
// "No. 1)". A bare number counts only with its full stop, bracket or colon and a blank after it, so
// "12 + 5 = ?", "1.5 + 2.5 = ?" and "2:3 is a ratio" are left alone; after a full stop or bracket a
// word may follow at once ("1.What"). A number and a dash count before a word ("1 - What", not "1 - 1").
// Any of these may be set in bold or italic marks, with what ends the number inside them or after them:
// "**3.**", "**3**.", "*Q2:*", "**Question 3**:", "**Q3** -". Nothing of the number is left behind.
const NUMBER = String.raw`(?:\(\d{1,3}\)|\d{1,3}(?:\.\)|[.):])|(?:(?:q|qn|question)\.?|no\.)\s*\d{1,3}\s*(?:\.\)|[.):\-–—])?)`;
const AFTER_MARKS = String.raw`(?:\s*(?:\.\)|[.):]|[-–—](?=\s)))?`;
const OWN_NUMBER = new RegExp(
  String.raw`^\s*(?:(\*\*|__|\*|_)(?:${NUMBER}\1${AFTER_MARKS}|\d{1,3}\1(?:\.\)|[.):]))\s*|${NUMBER}(?:\s+|(?<=[.)])(?=\p{L}{2}))|\d{1,3}\s*[-–—]\s+(?=\p{L}{2}))`,
  'iu',
);

// What follows a number that belongs to the question rather than numbering it: a sign ("(2) + (3) = ?",
// "Q.5 + 2?"), a digit after a bare number ("10: 2 simplified is?"), or a word that goes on a sentence
// about the number ("No. 10 is even.", "2. and 3 are primes"). Any other text starts the question, also
// in small letters ("1. what is 0 + 0?") or with a digit after a named number ("Q1. 100 kobo make…").
// An asterisk is a sign only where no emphasised word follows it ("(2) * (3)", not "1. *Which* …").
const SIGN_AFTER = /^\s*(?:[+\-\u2212\u2013\u2014\u00D7\u00F7/=<>^%\u2264\u2265\u2260]|\*(?![*_\p{L}]))/u;
const DIGIT_AFTER = /^\s*\p{N}/u;
const WORD_GOING_ON =
  /^\s*(?:is|are|was|were|has|have|had|and|or|plus|minus|times|divided|multiplied|equals?|squared|cubed|more|less)(?!\p{L})/u;
const NAMED = /^\s*[*_]*(?:q|qn|question|no)(?!\p{L})/iu;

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
