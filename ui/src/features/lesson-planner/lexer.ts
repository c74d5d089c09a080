// marked's lexer, its rules made sticky. WebKit's engine does not always see a rule written "^…" as tied to the start
// of the rest of the text, and tries it at every place of it, taking time in the square of the number of tokens (23 s
// for 64 kB of short paragraphs). A sticky copy of such a rule is tried at the start alone, and matches what it does.

import { Hooks, Lexer, Tokenizer, type Token, type Tokens, type TokensList } from 'marked';

type Rules = Tokenizer['rules'];

/** Whether each alternative of a pattern, at its top level, begins with "^". */
export function startsEachAlternative(source: string): boolean {
  let depth = 0;
  let inClass = false;
  let opening = true;
  for (let i = 0; i < source.length; i++) {
    const c = source[i];
    if (opening) {
      if (c !== '^') return false;
      opening = false;
    }
    if (c === '\\') i += 1;
    else if (inClass) inClass = c !== ']';
    else if (c === '[') inClass = true;
    else if (c === '(') depth += 1;
    else if (c === ')') depth -= 1;
    else if (c === '|' && depth === 0) opening = true;
  }
  return !opening;
}

/**
 * A rule that matches at the start of its text alone, tried only there, whatever its `lastIndex` says; and only
 * on a text that begins as its matches must (`begins`), when that is given.
 */
class AtStart extends RegExp {
  // What splits or searches a text all through builds a plain copy, which keeps its place as a sticky rule does.
  static get [Symbol.species]() {
    return RegExp;
  }

  constructor(
    source: string,
    flags: string,
    private readonly begins?: RegExp,
  ) {
    super(source, flags);
  }

  exec(text: string): RegExpExecArray | null {
    this.lastIndex = 0;
    return this.begins && !this.begins.test(text) ? null : super.exec(text);
  }
}

// How a text begins that two long block rules may match: a quote, raw HTML. A rule is compiled when it is first
// tried, and most answers hold neither, so a first reading is spared both.
const BEGINS: Record<string, RegExp> = { blockquote: /^ {0,3}>/, html: /^ {0,3}</ };

const sticky = new WeakMap<RegExp, RegExp>();

/**
 * The rule tried at the start of its text alone when it can match nowhere else (every alternative begins with
 * "^", without the flags g, m or y, which let "^" or the search go further), and first tested by how its
 * matches begin (`begins`); any other rule as it is.
 */
export function atStart(rule: RegExp, begins?: RegExp): RegExp {
  if (/[gmy]/.test(rule.flags) || !startsEachAlternative(rule.source)) return rule;
  let made = sticky.get(rule);
  if (made === undefined) {
    made = new AtStart(rule.source, `${rule.flags}y`, begins);
    sticky.set(rule, made);
  }
  return made;
}

/**
 * A set of rules, each made sticky where it can be, and each rule that a function builds from its arguments;
 * `begins` says how the matches of some of them begin.
 */
function stickyRules<T extends object>(rules: T, begins: Record<string, RegExp> = {}): T {
  const made: Record<string, unknown> = {};
  for (const [name, value] of Object.entries(rules)) {
    if (value instanceof RegExp) made[name] = atStart(value, begins[name]);
    else if (typeof value === 'function') {
      made[name] = (...args: unknown[]) => {
        const built: unknown = value(...args);
        return built instanceof RegExp ? atStart(built) : built;
      };
    } else made[name] = value;
  }
  return made as T;
}

let rules: Rules | undefined;

// A mark of emphasis or of a struck-out text between two letters or digits is part of what is written: "2*3",
// "m*v", "l*b*h", "H~2~O". Emphasis is dress only where it wraps whole words.
const INSIDE_A_WORD = /(?<=[\p{L}\p{N}])[*~]+(?=[\p{L}\p{N}])/gu;

/**
 * The text as marked looks for the marks that open and close emphasis in it: each mark inside a word hidden (by a
 * character of its own length that is no mark), so that marked keeps it as text.
 */
const maskedInWords = (masked: string) => (/[*~]/.test(masked) ? masked.replace(INSIDE_A_WORD, (marks) => '+'.repeat(marks.length)) : masked);

const hooks = Object.assign(new Hooks(), { emStrongMask: maskedInWords });

/** The run of marks at the start of `src`, after `before`, as text when it stands inside a word; else null. */
function inAWord(src: string, before: string): Tokens.Text | null {
  const marks = /[\p{L}\p{N}]$/u.test(before) ? /^[*~]+(?=[\p{L}\p{N}])/u.exec(src) : null;
  return marks === null ? null : { type: 'text', raw: marks[0], text: marks[0] };
}

// A line that may underline a setext heading ("Introduction" over "====="), and an empty line before another.
const UNDERLINE = /^ {0,3}(?:=+|-+)[ \t]*$/gm;
const EMPTY = /^[ \t]*\n/gm;

/** The starts of the lines of a text that `pattern` (global, multiline) finds. */
const startsOf = (text: string, pattern: RegExp) => Array.from(text.matchAll(pattern), (m) => m.index);

/** The first of the sorted `starts` past `at`, or Infinity. */
function firstPast(starts: number[], at: number): number {
  let [low, high] = [0, starts.length];
  while (low < high) {
    const mid = (low + high) >> 1;
    if (starts[mid] <= at) low = mid + 1;
    else high = mid;
  }
  return starts[low] ?? Infinity;
}

/**
 * A text that the lexer reads block by block, and where its lines that may underline a setext heading and its empty
 * lines stand, found once when first asked.
 */
class BlockText {
  private underlines?: number[];
  private empty?: number[];

  constructor(readonly text: string) {}

  /**
   * Whether a setext heading may begin where `src`, the rest of the text from the start of a line, begins: a line that
   * may underline it stands after that line, with no empty line between them, which a heading's text never crosses.
   */
  mayUnderline(src: string): boolean {
    // What the lexer has left of the text: its end, from a line's start.
    const at = this.text.length - src.length;
    const end = this.text.indexOf('\n', at);
    if (end < 0) return false;
    this.underlines ??= startsOf(this.text, UNDERLINE);
    this.empty ??= startsOf(this.text, EMPTY);
    return firstPast(this.underlines, end) < firstPast(this.empty, end);
  }
}

/**
 * marked's lexer, keeping the texts it reads block by block, the innermost last, for its tokenizer to look ahead in
 * (see `WordMarks.lheading`).
 */
class BlockLexer extends Lexer {
  readonly texts: BlockText[] = [];

  blockTokens(src: string, tokens?: Token[], lastParagraphClipped?: boolean): Token[];
  blockTokens(src: string, tokens?: TokensList, lastParagraphClipped?: boolean): TokensList;
  blockTokens(src: string, tokens: Token[] = [], lastParagraphClipped = false): Token[] {
    this.texts.push(new BlockText(src));
    try {
      return super.blockTokens(src, tokens, lastParagraphClipped);
    } finally {
      this.texts.pop();
    }
  }
}

/**
 * A tokenizer that never opens emphasis or a struck-out text with marks inside a word: they are text. marked takes
 * whatever token a tokenizer gives, so the whole run of marks is one text token, which its types do not foresee.
 */
class WordMarks extends Tokenizer {
  emStrong(src: string, masked: string, before = '') {
    return (inAWord(src, before) as unknown as Tokens.Em | null) ?? super.emStrong(src, masked, before);
  }

  del(src: string, masked: string, before = '') {
    return (inAWord(src, before) as unknown as Tokens.Del | null) ?? super.del(src, masked, before);
  }

  /**
   * A setext heading, sought only where a line that may underline it stands before the next empty line: in a list's
   * item marked tried it from each line to the paragraph's end, in time the square of a long paragraph's length.
   */
  lheading(src: string) {
    // The lexer reads on from the start of what is left of its innermost text: `src` is that rest.
    const text = this.lexer instanceof BlockLexer ? this.lexer.texts.at(-1) : undefined;
    const rest = text !== undefined && text.text.startsWith(src.split('\n', 1)[0], text.text.length - src.length);
    return rest && !text.mayUnderline(src) ? undefined : super.lheading(src);
  }
}

/**
 * marked's lexer for GFM, with its tables, that keeps marks inside words as text; the lexer alone, as nothing is
 * rendered. Its rules are made sticky unless `sticky` is false.
 */
export function markdownLexer(sticky = true): Lexer {
  const tokenizer = new WordMarks();
  const lexer = new BlockLexer({ gfm: true, tokenizer, hooks });
  if (!sticky) return lexer;
  const own = tokenizer.rules;
  rules ??= { other: stickyRules(own.other), block: stickyRules(own.block, BEGINS), inline: stickyRules(own.inline) };
  tokenizer.rules = rules;
  return lexer;
}
