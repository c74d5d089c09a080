// A question as a model writes it, as the screens show, send, list and save it (`shownQuestion`) and as they
// read it aloud (`spokenQuestion`). Shown, it loses only what the model put around the question: its own
// number, the word that says it is a question ("Check:", "**Quick check:**", "Q."), and marks around the whole
// of it. Emphasis on a word inside the question stays as written, since the question may point at that word
// ("Which word is in bold: The **tall** boy ran."); read aloud, the marks are not said.
//
// Emphasis is read by marked's lexer, with the question's inline syntax only: a question is one text, never
// a heading or a list. An asterisk between two numbers ("2*3", "2 * 3", "2 *3* 4") is a sign: it opens and
// closes no emphasis. Marks inside a word may point at its letters ("k**n**ife"), and are read as emphasis.

import { Hooks, Lexer, Tokenizer, type Token, type Tokens } from 'marked';
import { withoutOwnNumber } from './question-number';

/**
 * The words a model writes before a question to say that it is one, each ended by a colon ("Check:"), by a
 * dash between blanks ("Check -"), or, for "Q", by a full stop ("Q. What is …"); set in bold or italic marks
 * or not, the colon inside the marks or after them.
 */
export const LEAD_INS = ['Check', 'Check question', 'Quick check', "Let's check", 'Question', 'Quick question', 'Think', 'Q'] as const;

const leadInWords = LEAD_INS.map((words) =>
  words.split(' ').map((word) => word.replace("'", "['’]")).join(String.raw`\s+`),
).join('|');
// What ends a lead-in: a colon, a dash with a blank on each side, or the full stop of "Q.".
const LEAD_IN_END = String.raw`(?::|(?<=q)\.|\s[-–—](?=\s))`;
/** A lead-in at the start of plain text, with the blanks after it. */
const LEAD_IN_TEXT = new RegExp(String.raw`^\s*(?:${leadInWords})\s*${LEAD_IN_END}(?=\s|$)\s*`, 'iu');
/** The text inside marks that is a lead-in with its end: "Check:", "Q.". */
const LEAD_IN_ENDED = new RegExp(String.raw`^\s*(?:${leadInWords})\s*${LEAD_IN_END}\s*$`, 'iu');
/** The text inside marks that is a lead-in's words alone, its end after the marks: "**Check**:". */
const LEAD_IN_WORDS = new RegExp(String.raw`^\s*(?:${leadInWords})\s*$`, 'iu');
/** The end of a lead-in after its marks, with the blanks after it; the full stop only after "Q". */
const END_AFTER_MARKS = /^\s*(?::|[-–—](?=\s))\s*/u;
const STOP_AFTER_MARKS = /^\.(?=\s)\s*/u;

// Asterisks that are signs: one alone between two numbers, blanks allowed ("2 * 3", "2 *3* 4"). Two are bold
// marks: "Which digit is in bold: 4 **5** 6?". The asterisk is found before what stands behind it is looked at,
// so a long run of blanks is not looked back over at each of its blanks.
const SIGNS = /\*(?<=\p{N}[^\S\n]*\*)(?<!\*\*)(?!\*)(?=[^\S\n]*\p{N})/gu;

/** The text as marked looks for its emphasis marks: each sign hidden by a "+". */
const masked = (text: string) => (text.includes('*') ? text.replace(SIGNS, '+') : text);

/**
 * A tokenizer of emphasis alone, which keeps a sign as text. marked looks for the marks that close emphasis in the
 * masked text, but opens it from the text itself; the masked text says where a sign stands.
 *
 * Bare links and line breaks are read as text: a question shows them as written either way. Their rules, and the
 * rule that opens emphasis, would otherwise be tried at each place of the text, and WebKit's engine tries such a
 * rule all through the rest of the text when it does not match at its start: a question of 64 kB with bold words
 * and links took 20 s to read in the window.
 */
class EmphasisOnly extends Tokenizer {
  emStrong(src: string, maskedSrc: string, prevChar = '') {
    if (src[0] !== '*' && src[0] !== '_') return undefined;
    if (src[0] === '*' && maskedSrc[maskedSrc.length - src.length] === '+') {
      return { type: 'text', raw: '*', text: '*' } as unknown as Tokens.Em;
    }
    return super.emStrong(src, maskedSrc, prevChar);
  }

  url() {
    return undefined;
  }

  br() {
    return undefined;
  }
}

/** The inline tokens of a text; their raw texts, in order, make up the text. */
function inlineTokens(text: string): Token[] {
  const lexer = new Lexer({ gfm: true, tokenizer: new EmphasisOnly(), hooks: Object.assign(new Hooks(), { emStrongMask: masked }) });
  return lexer.inlineTokens(text);
}

const isEmphasis = (token: Token | undefined): token is Tokens.Strong | Tokens.Em => token?.type === 'strong' || token?.type === 'em';

/** What tokens say aloud: emphasis without its marks, an escaped mark as the mark, all else as written. */
function spokenOf(tokens: Token[]): string {
  return tokens
    .map((token) => {
      if (isEmphasis(token)) return spokenOf(token.tokens);
      if (token.type === 'escape') return token.text;
      return token.raw;
    })
    .join('');
}

/** The question without a lead-in before it, where it has one. */
function afterLeadIn(text: string): string {
  const start = text.trimStart();
  const [first] = inlineTokens(start);
  if (!isEmphasis(first)) {
    const found = LEAD_IN_TEXT.exec(start);
    return found ? start.slice(found[0].length) : text;
  }
  const inside = spokenOf(first.tokens);
  const rest = start.slice(first.raw.length);
  if (LEAD_IN_ENDED.test(inside)) return rest.trimStart();
  if (LEAD_IN_WORDS.test(inside)) {
    const end = END_AFTER_MARKS.exec(rest) ?? (/^q$/i.test(inside.trim()) ? STOP_AFTER_MARKS.exec(rest) : null);
    if (end) return rest.slice(end[0].length);
  }
  return text;
}

// What may follow marks around a whole question outside them: its closing marks ("*What is a noun*?").
const CLOSING = /^[.?!:;…]+$/u;

/** The question without emphasis marks around the whole of it: "**Which word fits?**", "*What is a noun*?". */
function unwrapped(text: string): string {
  let current = text.trim();
  for (;;) {
    const tokens = inlineTokens(current);
    const [first, after] = tokens;
    const whole = isEmphasis(first) && (tokens.length === 1 || (tokens.length === 2 && after.type === 'text' && CLOSING.test(after.raw)));
    if (!whole || !first.text.trim()) return current;
    current = `${first.text}${tokens.length === 2 ? after.raw : ''}`.trim();
  }
}

// Asterisks that close or open nothing, left alone at either end: "What ends a question?**", "** Which is a noun?".
const STRAY_START = /^\*{1,3}\s*/;
// Sought only from the first of a run of blanks, so a long run is not tried again from each of its blanks.
const STRAY_END = /(?<!\s)\s*\*{1,3}$/;

/** The question without stray asterisks at its ends; emphasis and signs stay. */
function withoutStrays(text: string): string {
  const tokens = inlineTokens(text);
  const first = tokens[0];
  const last = tokens.at(-1);
  let start = 0;
  let end = text.length;
  if (first?.type === 'text') start = STRAY_START.exec(first.raw)?.[0].length ?? 0;
  if (last?.type === 'text' && (last !== first || start < last.raw.length)) end -= STRAY_END.exec(last.raw)?.[0].length ?? 0;
  return start < end ? text.slice(start, end) : '';
}

/**
 * A question as shown, sent for judging, listed and saved: without its own number, its lead-in and marks around
 * the whole of it, and with stray asterisks at its ends gone; emphasis on words inside it and signs stay as
 * written. A question that is nothing but these stays as written.
 */
export function shownQuestion(question: string): string {
  const bare = withoutStrays(unwrapped(withoutOwnNumber(afterLeadIn(unwrapped(withoutOwnNumber(question)))))).trim();
  return bare ? bare : question;
}

/** A shown question as it is read aloud: emphasis marks are not said; signs are. */
export function spokenQuestion(shown: string): string {
  return spokenOf(inlineTokens(shown));
}
