// A closing mark that already ends what is said: a full stop, question or exclamation mark, colon,
// semicolon or ellipsis, also inside a closing quote or bracket ("…is a/an:", "He said “Go.”", "(see above.)").
const ENDED = /[.!?:;…]["'”’»)\]]*$/;

/**
 * Outside text (an error, a model's words, a stored name) placed at the end of
 * a sentence of ours: a full stop is added only when the text does not already
 * end with a closing mark, so the sentence never ends ".." or ":.".
 */
export function endSentence(text: string): string {
  const trimmed = text.trimEnd();
  return ENDED.test(trimmed) ? trimmed : `${trimmed}.`;
}
