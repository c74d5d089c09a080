// Small helpers for reading the texts of a model's JSON answer: keys as they are compared, keys in words,
// and the rules for what may stand as an activity's title.

// Formula source: a TeX command or delimiter, a power, a subscript group, or a "$".
const FORMULA = /\\[A-Za-z([]|\^|_\{|\$/;
// A title made from a longer text is its first sentence, cut at a word to at most this many characters.
const SHORT_TITLE = 50;
// A text given as an activity's name, or found among its texts, stands as its title when it is this short.
const TITLE_LENGTH = 60;

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A key as it is compared: in lower case, without "_", "-" and blanks. */
export const keyName = (key: string) => key.toLowerCase().replace(/[\s_-]/g, '');

/** A text value trimmed; anything else (a number, a list, an object) gives the empty text. */
export function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

/** A title stands on one line. */
export const oneLine = (value: string) => value.replace(/\s*\n\s*/g, ' ');

/** Text that is not formula source. */
export const worded = (value: string) => value !== '' && !FORMULA.test(value);

/** A text that can stand as a title as it is: one line, short, with a letter in it, not formula source. */
export const titleLike = (value: string) =>
  worded(value) && !value.includes('\n') && value.length <= TITLE_LENGTH && /\p{L}/u.test(value);

/**
 * A key in words, as a title: "lesson_development" and "lessonDevelopment" give "Lesson development",
 * "step_1" gives "Step 1". A key that is already words with blanks between them keeps its own letters.
 */
export function keyWords(key: string): string {
  const trimmed = key.trim();
  const words = /\s/.test(trimmed)
    ? trimmed
    : trimmed
        .replace(/([a-z])([A-Z])/g, '$1 $2')
        .replace(/([A-Za-z])(\d)/g, '$1 $2')
        .replace(/_+/g, ' ')
        .trim()
        .toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** A longer text as a title: its first sentence, without its closing stop, cut at a word when long. */
function shortTitle(value: string): string {
  const line = oneLine(value);
  const sentence = (/^(.+?[.!?])\s/.exec(line)?.[1] ?? line).replace(/[.:;,]+$/, '');
  if (sentence.length <= SHORT_TITLE) return sentence;
  const cut = sentence.slice(0, SHORT_TITLE + 1);
  const atWord = cut.lastIndexOf(' ') > 0 ? cut.slice(0, cut.lastIndexOf(' ')) : sentence.slice(0, SHORT_TITLE);
  return `${atWord.replace(/[\s.,;:]+$/, '')}…`;
}

/** `own` when it is in words, else the first of `others` that is in words once cut short; empty when none is. */
export function titleOf(own: string, others: string[]): string {
  return [oneLine(own), ...others.map(shortTitle)].find(worded) ?? '';
}
