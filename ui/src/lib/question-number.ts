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

/** The question without a number of its own before it; a question that is nothing but a number stays as it is. */
export function withoutOwnNumber(question: string): string {
  const found = OWN_NUMBER.exec(question);
  if (!found) return question;
  const rest = question.slice(found[0].length);
  return rest.trim() ? rest : question;
}
