// A text as marked's lexer is given it, bounded: list or quote marks nested on one line ("- - - - … a") and emphasis
// marks that close nothing ("**_* **_* …") cost marked time in the square of their length. Past a depth and a number
// that no note reaches, such marks are escaped, so each reads as the character it is. Fenced code is left as it is.

import { append } from './append';

/** How many lists and block quotes one line may open one inside another. */
export const DEEPEST_MARKS = 8;
/** How many runs of emphasis marks that close nothing one paragraph may hold before they are read as text. */
export const MOST_UNMATCHED = 64;
/** How deep emphasis may stand inside emphasis before the deeper is read as text. */
export const DEEPEST_EMPHASIS = 8;

// ---- Marks of lists and block quotes ----

const isBlank = (c: string | undefined) => c === ' ' || c === '\t';

const afterBlanks = (line: string, at: number) => {
  while (isBlank(line[at])) at += 1;
  return at;
};

/** The end of a mark at `at` that opens a list item or a block quote, and of the blanks after it; null when none. */
function markEnd(line: string, at: number): number | null {
  if (line[at] === '>') return isBlank(line[at + 1]) ? at + 2 : at + 1;
  let end = at;
  if (line[at] === '-' || line[at] === '+' || line[at] === '*') end += 1;
  else {
    while (end - at < 9 && line[end] >= '0' && line[end] <= '9') end += 1;
    if (end === at || (line[end] !== '.' && line[end] !== ')')) return null;
    end += 1;
  }
  return end === line.length ? end : isBlank(line[end]) ? afterBlanks(line, end) : null;
}

// A thematic break: three or more of one of "-", "*" and "_", perhaps with blanks between them.
const BREAK = /^(?:(?:-[ \t]*){3,}|(?:\*[ \t]*){3,}|(?:_[ \t]*){3,})$/;

/**
 * The line with at most `DEEPEST_MARKS` marks of lists and block quotes opened at its start, the mark after
 * them escaped (the "-" of a bullet, the "." of a number, the ">" of a quote); and where its text begins (its
 * end, for a thematic break, which holds no text).
 */
function boundMarks(line: string): { line: string; text: number } {
  let at = afterBlanks(line, 0);
  for (let marks = 0; ; marks++) {
    // A thematic break is no run of marks: marked reads it at once.
    if ('-*_'.includes(line[at] ?? ' ') && BREAK.test(line.slice(at).trimEnd())) return { line, text: line.length };
    const end = markEnd(line, at);
    if (end === null) return { line, text: at };
    if (marks === DEEPEST_MARKS) {
      let mark = at;
      while (line[mark] >= '0' && line[mark] <= '9') mark += 1;
      return { line: `${line.slice(0, mark)}\\${line.slice(mark)}`, text: at };
    }
    at = end;
  }
}

// ---- Emphasis ----

/** A run of one emphasis mark ("**", "_", "~~"), as CommonMark reads it. */
interface Run {
  char: string;
  start: number;
  length: number;
  canOpen: boolean;
  canClose: boolean;
  /** How many of its marks close emphasis opened before it: the first ones. */
  closing: number;
  /** How many of its marks open emphasis closed after it: the last ones. */
  opening: number;
}

/** A pair of matched marks: where the opening ones begin and the closing ones end, and the marks of both. */
interface Pair {
  from: number;
  to: number;
  marks: number[];
}

const WHITE = /\s/u;
const PUNCTUATION = /[\p{P}\p{S}]/u;

/** The character before `at`, whole when it is a pair of surrogates; a line break at the line's start. */
function charBefore(text: string, at: number): string {
  if (at === 0) return '\n';
  const low = text.charCodeAt(at - 1);
  return low >= 0xdc00 && low <= 0xdfff && at >= 2 ? text.slice(at - 2, at) : text[at - 1];
}

const charAfter = (text: string, at: number) => (at >= text.length ? '\n' : String.fromCodePoint(text.codePointAt(at) ?? 10));

/** Whether a run of marks between two characters is left-flanking and right-flanking, as CommonMark says. */
function flanking(before: string, after: string) {
  const [whiteBefore, whiteAfter] = [WHITE.test(before), WHITE.test(after)];
  const [punctuationBefore, punctuationAfter] = [PUNCTUATION.test(before), PUNCTUATION.test(after)];
  return {
    left: !whiteAfter && (!punctuationAfter || whiteBefore || punctuationBefore),
    right: !whiteBefore && (!punctuationBefore || whiteAfter || punctuationAfter),
    punctuationBefore,
    punctuationAfter,
  };
}

/** The runs of emphasis marks of a line's text, past code spans and escaped characters. */
function runsOf(text: string, from: number): Run[] {
  const runs: Run[] = [];
  // Where the next run of each length of backticks begins, found once and walked forward.
  const ticks = new Map<number, number[]>();
  for (const m of text.matchAll(/`+/g)) {
    if (m.index < from) continue;
    const same = ticks.get(m[0].length);
    if (same) same.push(m.index);
    else ticks.set(m[0].length, [m.index]);
  }
  const nextTicks = new Map<number, number>();
  // Where the last code span or escaped character ended: marked reads a mark right after one as if after a blank.
  let token = -1;
  for (let at = from; at < text.length; ) {
    const c = text[at];
    if (c === '\\') {
      at += 2;
      token = at;
      continue;
    }
    let end = at + 1;
    while (text[end] === c) end += 1;
    if (c === '`') {
      // A code span runs to the next run of as many backticks; without one, the backticks are text.
      const starts = ticks.get(end - at) ?? [];
      let i = nextTicks.get(end - at) ?? 0;
      while (i < starts.length && starts[i] <= at) i += 1;
      nextTicks.set(end - at, i);
      if (i < starts.length) token = starts[i] + (end - at);
      at = i < starts.length ? token : end;
      continue;
    }
    if (c === '*' || c === '_' || (c === '~' && end - at <= 2)) {
      // marked opens emphasis by the character before the run as its tokens give it (none after a code span or
      // an escaped character), and closes it by the character written there.
      const written = charBefore(text, at);
      const [opening, closing] = [at === token ? '\n' : written, written].map((before) => flanking(before, charAfter(text, end)));
      const underscore = c === '_';
      runs.push({
        char: c,
        start: at,
        length: end - at,
        canOpen: opening.left && (!underscore || !opening.right || opening.punctuationBefore),
        canClose: closing.right && (!underscore || !closing.left || closing.punctuationAfter),
        closing: 0,
        opening: 0,
      });
    }
    at = end;
  }
  return runs;
}

/**
 * Matches a line's runs as CommonMark does (its rule of three included; "~" with a run as long), in time in
 * step with their number, and gives the pairs matched.
 */
function matchRuns(runs: Run[]): Pair[] {
  const pairs: Pair[] = [];
  const openers: Run[] = [];
  // Below which place in `openers` a closer of a kind found no opener, so that none is sought there again.
  const bottom = new Map<string, number>();
  const left = (run: Run) => run.length - run.closing - run.opening;
  for (const run of runs) {
    const kind = `${run.char}${run.canOpen}${run.length % 3}`;
    while (run.canClose && left(run) > 0) {
      let i = openers.length - 1;
      const lowest = bottom.get(kind) ?? 0;
      while (i >= lowest) {
        const opener = openers[i];
        const three = (opener.canClose || run.canOpen) && (opener.length + run.length) % 3 === 0 && (opener.length % 3 !== 0 || run.length % 3 !== 0);
        if (opener.char === run.char && (run.char === '~' ? opener.length === run.length : !three)) break;
        i -= 1;
      }
      if (i < lowest) {
        bottom.set(kind, openers.length);
        break;
      }
      const opener = openers[i];
      const used = run.char === '~' ? run.length : Math.min(left(opener), left(run)) >= 2 ? 2 : 1;
      const openAt = opener.start + opener.length - opener.opening - used;
      const closeAt = run.start + run.closing;
      opener.opening += used;
      run.closing += used;
      const marks = Array.from({ length: used }, (_, k) => [openAt + k, closeAt + k]).flat();
      pairs.push({ from: openAt, to: closeAt + used, marks });
      // The openers after it close nothing now; it closes no more once all its marks are used.
      openers.length = left(opener) > 0 ? i + 1 : i;
      for (const [k, place] of bottom) if (place > openers.length) bottom.set(k, openers.length);
    }
    if (run.canOpen && left(run) > 0) openers.push(run);
  }
  return pairs;
}

/** The marks of pairs that stand inside `DEEPEST_EMPHASIS` others or more. */
function tooDeep(pairs: Pair[]): number[] {
  if (pairs.length <= DEEPEST_EMPHASIS) return [];
  const marks: number[] = [];
  const open: number[] = [];
  for (const pair of [...pairs].sort((a, b) => a.from - b.from || b.to - a.to)) {
    while (open.length > 0 && open[open.length - 1] <= pair.from) open.pop();
    if (open.length >= DEEPEST_EMPHASIS) append(marks, pair.marks);
    open.push(pair.to);
  }
  return marks;
}

/** A line with a backslash before each of the characters at `places`. */
function escaped(line: string, places: number[]): string {
  if (places.length === 0) return line;
  const sorted = [...new Set(places)].sort((a, b) => a - b);
  const parts: string[] = [];
  let from = 0;
  for (const at of sorted) {
    parts.push(line.slice(from, at), '\\');
    from = at;
  }
  parts.push(line.slice(from));
  return parts.join('');
}

const EMPHASIS_RUNS = /[*_~]+/g;

/** A line as it is read, with where its text begins after the marks of lists and quotes it keeps. */
interface Line {
  line: string;
  text: number;
}

/**
 * A block's lines with its emphasis bounded: when it holds more than `MOST_UNMATCHED` runs of marks that close
 * nothing, those marks are escaped; and so are the marks of emphasis inside `DEEPEST_EMPHASIS` others.
 */
function boundEmphasis(block: Line[]): string[] {
  let count = 0;
  for (const { line } of block) count += line.match(EMPHASIS_RUNS)?.length ?? 0;
  if (count <= MOST_UNMATCHED) return block.map(({ line }) => line);
  // The block's text, as marked reads it at once, and where each line's own place 0 stands in it.
  const offsets: number[] = [];
  let joined = '';
  block.forEach(({ line, text }, i) => {
    if (i > 0) joined += '\n';
    offsets.push(joined.length - text);
    joined += line.slice(text);
  });
  const runs = runsOf(joined, 0);
  const places = tooDeep(matchRuns(runs));
  const unmatched = runs.filter((run) => run.length > run.closing + run.opening);
  if (unmatched.length > MOST_UNMATCHED) {
    for (const run of unmatched) for (let at = run.start + run.closing; at < run.start + run.length - run.opening; at++) places.push(at);
  }
  places.sort((a, b) => a - b);
  let next = 0;
  return block.map(({ line }, i) => {
    const end = i + 1 < block.length ? offsets[i + 1] + block[i + 1].text - 1 : joined.length;
    const own: number[] = [];
    while (next < places.length && places[next] < end) own.push(places[next++] - offsets[i]);
    return escaped(line, own);
  });
}

// ---- The text ----

// A fence of code: three or more backticks or tildes, indented less than a block of code.
const FENCE = /^ {0,3}(`{3,}|~{3,})/;

/**
 * Whether a line begins a block of its own, whose emphasis marked reads apart from the lines before it: an
 * item of a list, a quote, a heading, a thematic break, a row of a table.
 */
const beginsBlock = ({ line, text }: Line) => text > afterBlanks(line, 0) || text === line.length || /^\s*#/.test(line) || line.includes('|');

/** The text with its marks of lists, block quotes and emphasis bounded; itself when nothing needs it. */
export function bounded(text: string): string {
  const out: string[] = [];
  let block: Line[] = [];
  const endBlock = () => {
    append(out, boundEmphasis(block));
    block = [];
  };
  let fence: string | null = null;
  for (const line of text.split('\n')) {
    const opens = FENCE.exec(line);
    if (fence !== null) {
      out.push(line);
      if (opens && opens[1][0] === fence[0] && opens[1].length >= fence.length && line.slice(opens[0].length).trim() === '') fence = null;
    } else if (opens && !(opens[1][0] === '`' && line.slice(opens[0].length).includes('`'))) {
      endBlock();
      out.push(line);
      fence = opens[1];
    } else if (line.trim() === '') {
      endBlock();
      out.push(line);
    } else {
      const read = boundMarks(line);
      if (beginsBlock(read)) endBlock();
      block.push(read);
    }
  }
  endBlock();
  return out.join('\n');
}
