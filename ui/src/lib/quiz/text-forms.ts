// The forms in which a quiz's texts are compared. A model writes the same text in several ways that no
// pupil or teacher sees as different: a letter with its tone marks in one code point or several, a curly
// apostrophe or a straight one, quotes around the whole option, "x=5" or "x = 5". Two forms are used:
//
// - `spaced`: the text as written, blanks run together and in one Unicode normal form (NFC). Texts that
//   differ only here are the same text: options that are the same this way are one option offered twice.
// - `loose`: `spaced` with what a teacher would not mark set aside as well: typographic apostrophes and
//   quotes as plain ones, quotes around the whole text, blanks around signs, letter case, and one closing
//   full stop, question mark or exclamation mark. Options may differ only this way ("Monday" and
//   "monday", "Where?" and "Where", "its" and "it's" in quotes): a question on writing offers just such
//   options, so this form never makes two options one; it only finds the option an answer means when
//   no option has the answer's text exactly and exactly one has it this way.

/** A text with its blanks run together, trimmed, in NFC. */
export function spaced(text: string): string {
  return text.normalize('NFC').replace(/\s+/g, ' ').trim();
}

// Apostrophes and single quotes as typesetters write them: ‘ ’ ‚ ‛, the modifier letter ʼ and the prime ′.
const SINGLE_QUOTES = /[\u2018\u2019\u201A\u201B\u02BC\u2032]/g;
// Double quotes: “ ” „ ‟, the double prime ″ and the guillemets « ».
const DOUBLE_QUOTES = /[\u201C\u201D\u201E\u201F\u2033\u00AB\u00BB]/g;
// Signs of arithmetic and comparison, with any blanks on either side: "x = 5", "3 × 4", "a - b", "5 > 3".
const SIGN = /\s*([=+\-\u2212\u2013\u00D7\u00F7*/<>\u2264\u2265\u2260\u00B1^])\s*/g;
// Quotes that wrap the whole text: "its", 'it's'.
const WRAPPED = /^(["'])(.+)\1$/s;
const CLOSING_MARK = /[.?!]$/;

function unwrapped(text: string): string {
  const wrapped = WRAPPED.exec(text);
  return wrapped ? wrapped[2].trim() : text;
}

/** A text with the differences no teacher would mark set aside (see above). */
export function loose(text: string): string {
  const plain = spaced(text).replace(SINGLE_QUOTES, "'").replace(DOUBLE_QUOTES, '"').replace(SIGN, '$1').toLowerCase();
  return unwrapped(unwrapped(plain).replace(CLOSING_MARK, '').trim());
}
