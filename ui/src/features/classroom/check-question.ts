// A question Nyela asks the class (a segment's check question, a class quiz's question) as it is shown,
// sent for judging, read aloud, listed and saved: without what the model put before it to say it is a
// question (its own number, "Check:", "Quick check:", "Question:", in bold or not) and without the
// emphasis marks a screen of plain text would show as they are.

import { withoutOwnNumber } from '@/lib/question-number';

// The word a model may write before the question, in bold or italic marks or none, with its colon inside
// or after the marks, or a dash between blanks: "Check:", "**Check:**", "**Quick check**:", "_Question:_",
// "Check question -".
const LEAD_IN = /^\s*(\*\*|__|\*|_)?\s*(?:quick\s+check|check(?:\s+question)?|question)\s*(?:\1\s*:|:\s*\1|\s[-–—](?=\s))\s*/i;

// Emphasis around words: "**plural**", "*not*", "__all__", "_one_". The marks stand at the edges of the
// words they wrap, so a mark between digits or inside a word ("2*3", "H_2O") and a blank of underscores
// ("___") are the text's own.
const EMPHASIS = /(^|[\s([{“‘"'])(\*\*|__|\*|_)(?=[^\s*_])(.+?)(?<=[^\s*_])\2(?=$|[\s)\]}.,;:!?”’"'])/g;
// Asterisks left alone at either end: "What ends a question?**", "** Which is a noun?".
const STRAY = /^\s*\*{1,3}\s*|\s*\*{1,3}\s*$/g;

/** The question after its lead-in, where it has one. */
function afterLeadIn(question: string): string {
  const found = LEAD_IN.exec(question);
  return found ? question.slice(found[0].length) : question;
}

/** A question to the class without its number, lead-in and emphasis marks; a question that is nothing else stays as written. */
export function bareQuestion(question: string): string {
  const bare = withoutOwnNumber(afterLeadIn(withoutOwnNumber(question))).replace(EMPHASIS, '$1$3').replace(STRAY, '');
  return bare.trim() ? bare : question;
}
