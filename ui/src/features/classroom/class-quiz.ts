// The class quiz's questions as the dialog numbers them.

// A number written at the start of a question, as models write it: "1. ", "1) ", "(1) ", "1: ", or after
// a word, "Q1. ", "Q1: ", "Q.1 ", "Qn 1 - ", "Question 1: ", "No. 1)". A bare number counts only with its
// full stop, bracket or colon and a blank after it, so "12 + 5 = ?" and "1.5 + 2.5 = ?" are left alone.
const OWN_NUMBER =
  /^\s*(?:\((\d+)\)\s+|(\d+)(?:\.\)|[.):])\s+|(?:(?:q|qn|question)\.?|no\.)\s*(\d+)\s*(?:\.\)|[.):\-–—])?\s+)/i;

/**
 * A question as it stands after its number in the list: the question's own number, when it is the one the
 * list gives it, is dropped, so "1. What is 2 + 2?" at number 1 is shown "1. What is 2 + 2?", not
 * "1. 1. What is …". A question starting with another number keeps it, since it is what the question says;
 * one that is nothing but its number stays too.
 */
export function questionAfterNumber(question: string, number: number): string {
  const found = OWN_NUMBER.exec(question);
  if (!found) return question;
  const own = Number(found[1] ?? found[2] ?? found[3]);
  const rest = question.slice(found[0].length);
  return own === number && rest.trim() ? rest : question;
}
