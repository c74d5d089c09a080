/**
 * Outside text (an error, a model's words, a stored name) placed at the end of
 * a sentence of ours: a full stop is added only when the text does not already
 * end with ".", "!" or "?", so the sentence never ends "..".
 */
export function endSentence(text: string): string {
  const trimmed = text.trimEnd();
  return /[.!?]$/.test(trimmed) ? trimmed : `${trimmed}.`;
}
