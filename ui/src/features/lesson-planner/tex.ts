// A formula of the board as a teacher reads it in a lesson note: "\frac{1}{4} + \frac{1}{4} = \frac{2}{4}" is
// "1/4 + 1/4 = 2/4", "2H_2 + O_2 \rightarrow 2H_2O" is "2H₂ + O₂ → 2H₂O". KaTeX's parser reads it, and its tree is
// written out here; a formula it cannot read, or with a part that has no plain form here (a matrix), keeps its source.

import katex from 'katex';

// The fields of a node of KaTeX's parse tree that hold one node, and those that hold a name or a sign.
const CHILDREN = ['base', 'sub', 'sup', 'index', 'numer', 'denom'] as const;
type Named = 'text' | 'name' | 'family' | 'mclass' | 'label' | 'left' | 'right' | 'delim';

/** A node of KaTeX's parse tree, read loosely: which fields it has depends on its type. */
interface TexNode extends Partial<Record<(typeof CHILDREN)[number], TexNode | null>>, Partial<Record<Named, string>> {
  type: string;
  /** Where KaTeX read the node: its place in the text it was given, or in a macro's body. */
  loc?: { start: number; end: number; lexer?: { input?: string } };
  body?: TexNode | TexNode[];
  mathml?: TexNode[];
  symbol?: boolean;
  hasBarLine?: boolean;
  dimension?: { number: number };
}

// The parser is not in KaTeX's types; it is the one the renderer uses.
const parse = (katex as unknown as { __parse(expr: string, settings: object): TexNode[] }).__parse;
const SETTINGS = { throwOnError: true, strict: 'ignore', trust: false };

// The longest formula handed to the parser; a longer one keeps its source.
const LONGEST = 1000;
// What a line may hand to the parser in all; formulas past it keep their source. An ordinary line holds far less.
const LINE_BUDGET = 8000;

// Signs by the name of their command. Greek letters are found by their names below.
const SIGNS: Record<string, string> = {
  times: '×', div: '÷', cdot: '·', pm: '±', mp: '∓', circ: '°', degree: '°', prime: '′',
  le: '≤', leq: '≤', ge: '≥', geq: '≥', lt: '<', gt: '>', approx: '≈', equiv: '≡', cong: '≅', propto: '∝',
  to: '→', rightarrow: '→', longrightarrow: '⟶', Rightarrow: '⇒', Longrightarrow: '⟹', leftarrow: '←', gets: '←',
  longleftarrow: '⟵', Leftarrow: '⇐', leftrightarrow: '↔', longleftrightarrow: '⟷', Leftrightarrow: '⇔',
  Longleftrightarrow: '⟺', rightleftharpoons: '⇌', uparrow: '↑', downarrow: '↓',
  infty: '∞', sum: '∑', prod: '∏', int: '∫',
  in: '∈', ni: '∋', cup: '∪', cap: '∩', subset: '⊂', subseteq: '⊆', supset: '⊃', supseteq: '⊇', emptyset: '∅',
  varnothing: '∅', setminus: '∖', forall: '∀', exists: '∃', neg: '¬', lnot: '¬', land: '∧', wedge: '∧', lor: '∨', vee: '∨',
  angle: '∠', triangle: '△', perp: '⊥', parallel: '∥', therefore: '∴', because: '∵',
  ldots: '…', '@cdots': '⋯', mid: '|',
  lbrace: '{', rbrace: '}', langle: '⟨', rangle: '⟩', vert: '|', lvert: '|', rvert: '|', Vert: '‖', '|': '‖',
};
// Greek letters in the order of their Unicode points, small from α and capital from Α ("varsigma" is ς's place).
const GREEK = new Map(
  ('alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho varsigma sigma tau ' +
    'upsilon phi chi psi omega').split(' ').flatMap((name, i) => [
    [name, String.fromCodePoint(0x3b1 + i)],
    [name[0].toUpperCase() + name.slice(1), String.fromCodePoint(0x391 + i)],
  ]),
);
// Marks set over each letter of what they stand over.
const ACCENTS: Record<string, string> = { '\\bar': '\u0304', '\\vec': '\u20d7', '\\hat': '\u0302' };

/** Characters with a raised or lowered form of their own. */
const forms = (from: string, to: string) => new Map([...from].map((c, i) => [c, [...to][i]]));
const RAISED = forms(
  '0123456789+-=()abcdefghijklmnoprstuvwxyzABDEGHIJKLMNOPRTUVW',
  '⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ᵃᵇᶜᵈᵉᶠᵍʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛʷˣʸᶻᴬᴮᴰᴱᴳᴴᴵᴶᴷᴸᴹᴺᴼᴾᴿᵀᵁⱽᵂ',
);
const LOWERED = forms('0123456789+-=()aehijklmnoprstuvx', '₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ');

/** How a piece of a formula stands with its neighbours: blanks go round an operator or relation, none inside brackets. */
type Kind = 'ord' | 'bin' | 'sign' | 'rel' | 'open' | 'close' | 'punct' | 'word' | 'blank';
interface Piece {
  text: string;
  kind: Kind;
  /** A fraction written "a/b" without brackets round it: its numerator and denominator. */
  fraction?: { numer: string; denom: string };
  /** A root whose radicand is written without brackets ("√6"): what follows it straight on would read as more of it. */
  root?: boolean;
  /** Words of text ("\text{kg}"), set apart from a formula by a blank. */
  words?: boolean;
}
const FAMILIES: Record<string, Kind> = { bin: 'bin', rel: 'rel', open: 'open', close: 'close', punct: 'punct' };
const CLASSES: Record<string, Kind> = { mbin: 'bin', mrel: 'rel', mopen: 'open', mclose: 'close', mpunct: 'punct' };

/** Thrown where a formula holds a part with no plain form here. */
class Unwritten extends Error {}

/** The plain character of a symbol, as KaTeX names it ("\rho", "x", "\%"). */
function sign(text = ''): string {
  if (!text.startsWith('\\')) return text;
  const name = text.slice(1);
  const known = SIGNS[name] ?? GREEK.get(name) ?? GREEK.get(name.replace(/^var/, ''));
  if (known !== undefined) return known;
  // An escaped character stands for itself: "\%", "\{", "\$".
  if (/^[^A-Za-z\s]$/.test(name)) return name;
  throw new Unwritten(text);
}

/** A bracket of "\left", "\right" or "\big"; "." is none. */
const bracket = (delim = '') => (delim === '.' ? '' : sign(delim));

/** Whether a text is wholly inside one pair of brackets: "(x + 1)", not "(a)(b)". */
function wrapped(text: string): boolean {
  if (!text.startsWith('(') || !text.endsWith(')')) return false;
  let depth = 0;
  for (let i = 0; i < text.length; i++) {
    if (text[i] === '(') depth++;
    else if (text[i] === ')' && --depth === 0) return i === text.length - 1;
  }
  return false;
}

// Fractions with a character of their own, for a mixed number ("2½"), by the fraction they stand for ("1/2").
const VULGAR = new Map([...'½⅓⅔¼¾⅕⅖⅗⅘⅙⅚⅐⅛⅜⅝⅞⅑⅒'].map((c) => [c.normalize('NFKD').replace('\u2044', '/'), c]));

/** A part of a fraction or root, in brackets when it is more than one term: "(x + 1)", "(1/2)", "(2½)". */
const term = (text: string) => (/[\s/\u00bd\u00bc\u00be\u2150-\u215e]/.test(text) && !wrapped(text) ? `(${text})` : text);

/**
 * A superscript or subscript: in raised or lowered characters where each has one ("²", "ⁿ⁺¹", "₁₂"), else after
 * "^" or "_", in brackets when it is more than one character ("x^q", "e^(iπ)"). Degrees and primes stay as they are.
 */
function script(text: string, raised: boolean): string {
  const chars = [...text.replace(/\s+/g, '')];
  if (chars.every((c) => c === '°' || c === '′')) return chars.join('');
  const table = raised ? RAISED : LOWERED;
  if (chars.every((c) => table.has(c))) return chars.map((c) => table.get(c)).join('');
  const mark = raised ? '^' : '_';
  return chars.length === 1 ? `${mark}${chars[0]}` : `${mark}(${text})`;
}

/** The nodes a node holds in its body. */
const bodyOf = (node: TexNode): TexNode[] => [node.body ?? []].flat();

/** Whether the source has a blank between two nodes; `named` also counts blanks that a command's place takes in. */
function blankBetween(before: TexNode, after: TexNode, source: string, named = false): boolean {
  const end = edge(before, source, 'end');
  const start = edge(after, source, 'start');
  if (end === undefined || start === undefined || end > start) return false;
  return /\s/.test(source.slice(end, start)) || (named && /\s/.test(source[end - 1] ?? ''));
}

/** The first or last place in the source that a node or anything in it was read from. */
function edge(node: TexNode, source: string, which: 'start' | 'end'): number | undefined {
  if (node.loc?.lexer?.input === source) return node.loc[which];
  const inside = [...CHILDREN.map((field) => node[field]), ...bodyOf(node)];
  const found = inside.flatMap((child) => (child ? [edge(child, source, which)] : [])).filter((at) => at !== undefined);
  if (found.length === 0) return undefined;
  return found.reduce((a, b) => (which === 'start' ? Math.min(a, b) : Math.max(a, b)));
}

/** The blank that goes between two pieces; `blank` says whether the source has one there. */
function between(before: Piece, after: Piece, blank: boolean): string {
  // A colon is set as written, a label's ("Total debits: 850") or a ratio's ("1:50,000"), though the parser reads a relation.
  if ((before.kind === 'rel' && before.text === ':') || (after.kind === 'rel' && after.text === ':')) return blank ? ' ' : '';
  // A closing mark after a relation stands on its own: "= ?".
  if (before.kind === 'rel') return ' ';
  if (before.kind === 'open' || after.kind === 'close' || after.kind === 'punct') return '';
  if (before.kind === 'bin' || after.kind === 'bin' || after.kind === 'rel') return ' ';
  // A named operator stands apart from what it works on ("sin x", "2 sin x"), but not from its brackets ("sin(x)").
  if (before.kind === 'word' && after.kind !== 'open') return ' ';
  if (after.kind === 'word' && before.kind !== 'sign') return ' ';
  return blank ? ' ' : '';
}

/**
 * The fraction part of a mixed number, where a whole number stands before a fraction of whole numbers, with or
 * without a blank: "½" of "2\frac{1}{2}", " 5/12" of "3\frac{5}{12}"; undefined where `before` ends no whole number.
 */
function mixedPart(text: string, before: Piece, fraction: { numer: string; denom: string }): string | undefined {
  const shown = `${fraction.numer}/${fraction.denom}`;
  if (before.kind !== 'ord' || !/^\d+$/.test(before.text) || !/^\d+\/\d+$/.test(shown)) return undefined;
  if (!/(?:^|[^\p{L}\p{N}.,′])\d+$/u.test(text)) return undefined;
  return VULGAR.get(shown) ?? ` ${shown}`;
}

/**
 * What stands between two pieces of a product: nothing, unless they would run into one term. A fraction beside a
 * number or letter, or a root before one, takes "·" ("1/2 · x", "√6 · x"), a bracket ends them, words take a blank.
 */
function side(before: Piece, after: Piece, gap: string): string {
  if (gap !== '') return gap;
  const against = ((before.fraction !== undefined || before.root === true) && /^[\p{L}\p{N}√∛∜]/u.test(after.text)) ||
    (after.fraction !== undefined && /[\p{L}\p{N}\p{M}′°]$/u.test(before.text));
  if (!against) return gap;
  return before.words || after.words ? ' ' : ' · ';
}

/** A list of nodes, one after another, with blanks round its operators and where the source has them. */
function written(nodes: TexNode[], source: string): string {
  let text = '';
  let last: { piece: Piece; node: TexNode } | undefined;
  // An operator that opens the list is a sign, set apart from what follows where the source sets it apart (the blank
  // after a command's name counted): the first term may be in the words before it, "length \times breadth".
  let opening = false;
  for (const node of nodes) {
    let piece = pieceOf(node, source);
    if (piece.kind === 'blank') {
      text += ' ';
      continue;
    }
    if (piece.text === '') continue;
    // An operator with nothing before it to work on is a sign: "-3", "x = -3", "(±2)".
    if (piece.kind === 'bin' && (!last || ['bin', 'sign', 'rel', 'open', 'punct'].includes(last.piece.kind))) {
      piece = { ...piece, kind: 'sign' };
    }
    const blank = last ? blankBetween(last.node, node, source, opening) : false;
    const mixed = last && piece.fraction ? mixedPart(text, last.piece, piece.fraction) : undefined;
    if (mixed !== undefined) text += mixed;
    else {
      if (last) text += side(last.piece, piece, between(last.piece, piece, blank));
      text += piece.text;
    }
    opening = !last && piece.kind === 'sign';
    last = { piece, node };
  }
  return text;
}

/** A node of the tree in plain text, with how it stands with its neighbours. */
function pieceOf(node: TexNode, source: string): Piece {
  const ord = (text: string): Piece => ({ text, kind: 'ord' });
  const of = (child: TexNode | null | undefined) => (child ? pieceOf(child, source).text : '');
  switch (node.type) {
    case 'mathord':
    case 'textord':
      return ord(sign(node.text));
    case 'atom':
      return { text: sign(node.text), kind: FAMILIES[node.family ?? ''] ?? 'ord' };
    case 'spacing':
      return { text: ' ', kind: 'blank' };
    case 'kern':
      return (node.dimension?.number ?? 0) > 0 ? { text: ' ', kind: 'blank' } : ord('');
    case 'op':
      // "\sum" and "\int" are signs; "\sin" and "\log" are words.
      if (node.name === undefined) return ord(written(bodyOf(node), source));
      return node.symbol ? ord(sign(node.name)) : { text: node.name.slice(1), kind: 'word' };
    case 'operatorname':
      return { text: written(bodyOf(node), source), kind: 'word' };
    case 'text':
      return { ...ord(written(bodyOf(node), source)), words: true };
    case 'ordgroup':
    case 'styling':
    case 'sizing':
    case 'color': {
      // A group of one fraction or root is that fraction or root to what stands beside it. (Its one node is read
      // once: a group read twice would read a group inside it four times, and so on down.)
      const body = bodyOf(node);
      if (body.length !== 1) return ord(written(body, source));
      const only = pieceOf(body[0], source);
      return { ...ord(only.text), fraction: only.fraction, root: only.root };
    }
    case 'font':
      return pieceOf(node.body as TexNode, source);
    case 'mclass':
      return { text: written(bodyOf(node), source), kind: CLASSES[node.mclass ?? ''] ?? 'ord' };
    case 'htmlmathml':
      // A sign KaTeX builds of others ("\neq", "\notin"): its plain form is the one it gives MathML.
      return node.mathml?.length === 1 ? pieceOf(node.mathml[0], source) : ord(written(node.mathml ?? [], source));
    case 'leftright':
      return ord(`${bracket(node.left)}${written(bodyOf(node), source)}${bracket(node.right)}`);
    case 'middle':
    case 'delimsizing':
      return { text: bracket(node.delim), kind: CLASSES[node.mclass ?? ''] ?? 'ord' };
    case 'supsub': {
      const base = node.base ? pieceOf(node.base, source) : ord('');
      const text = `${node.base?.type === 'genfrac' ? term(base.text) : base.text}${node.sub ? script(of(node.sub), false) : ''}${node.sup ? script(of(node.sup), true) : ''}`;
      return { text, kind: base.kind === 'bin' || base.kind === 'blank' ? 'ord' : base.kind };
    }
    case 'genfrac': {
      if (!node.hasBarLine) throw new Unwritten(node.type);
      const numer = of(node.numer);
      const denom = of(node.denom);
      return { ...ord(`${term(numer)}/${term(denom)}`), fraction: { numer, denom } };
    }
    case 'sqrt': {
      const index = of(node.index).trim();
      const root = index === '' ? '√' : index === '3' ? '∛' : index === '4' ? '∜' : `${script(index, true)}√`;
      const radicand = term(of(node.body as TexNode));
      return { ...ord(`${root}${radicand}`), root: !wrapped(radicand) };
    }
    case 'accent':
    case 'overline': {
      // An overline is a bar over what it stands over, as "\bar" is.
      const mark = ACCENTS[node.type === 'overline' ? '\\bar' : (node.label ?? '')];
      if (mark === undefined) throw new Unwritten(node.label);
      return ord(of(node.base ?? (node.body as TexNode)).replace(/[\p{L}\p{N}]/gu, `$&${mark}`));
    }
    default:
      throw new Unwritten(node.type);
  }
}

/** A formula's text without the "$…$", "$$…$$", "\(…\)" or "\[…\]" round it. */
function undelimited(text: string): string {
  const found = /^(?:\$\$([^]*)\$\$|\$([^]*)\$|\\\(([^]*)\\\)|\\\[([^]*)\\\])$/.exec(text);
  return found ? (found[1] ?? found[2] ?? found[3] ?? found[4]) : text;
}

/**
 * A formula with each "%" escaped, an escaped character kept as it is: in a lesson a "%" is a per cent sign
 * ("2.5% × ₦400,000"), never a comment's start.
 */
const perCent = (source: string) => source.replace(/\\[^]|%/g, (found) => (found === '%' ? '\\%' : found));

// What a plain form must keep of its source: each digit, letter and sign. Blanks, braces, scripts' marks and the
// like only lay the formula out, and "~" is a blank.
const KEPT = /[\p{L}\p{N}\p{Sc}+\-=<>%×÷±≤≥≠≈→←↔⇒⇌∈∪∩]/gu;
// Plain characters that stand for more than one of the source's: a cube or fourth root, a minus raised or lowered.
const STANDS_FOR: Record<string, string> = { '∛': '3', '∜': '4', '\u2212': '-' };

/** The characters of `text` that a plain form must keep, counted. */
function keptCounts(text: string): Map<string, number> {
  const counts = new Map<string, number>();
  for (const [c] of text.matchAll(KEPT)) counts.set(c, (counts.get(c) ?? 0) + 1);
  return counts;
}

/**
 * Whether a plain form keeps every digit, letter and sign of its source that stands outside a command's name: a
 * group the parser reads as an argument it does not show ("\color{red}", "\hspace{1cm}") would drop them.
 */
function keepsAll(source: string, shown: string): boolean {
  const given = keptCounts(source.replace(/\\[A-Za-z]+/g, ' ').normalize('NFKD'));
  const plainChars = [...shown.normalize('NFKD')].map((c) => STANDS_FOR[c] ?? c).join('');
  const kept = keptCounts(plainChars);
  return [...given].every(([c, n]) => (kept.get(c) ?? 0) >= n);
}

/** A formula's plain form, or undefined where the parser cannot read it, a part of it has none, or it would drop a sign. */
function plain(given: string): string | undefined {
  if (given.length > LONGEST) return undefined;
  const source = perCent(given);
  try {
    const text = written(parse(source, SETTINGS), source)
      .replace(/\s+/g, ' ')
      .replace(/([([{⟨])\s+/g, '$1')
      .replace(/\s+([)\]}⟩])/g, '$1')
      .trim();
    return text === '' || !keepsAll(given, text) ? undefined : text;
  } catch {
    return undefined;
  }
}

/** A formula in plain text where it has one, else its source as written. */
export function plainFormula(source: string): string {
  const trimmed = source.trim();
  return plain(undelimited(trimmed).trim()) ?? trimmed;
}

// A line of text is shown with its formulas in their plain form and nothing else changed: each formula between
// "$…$", "$$…$$", "\(…\)" or "\[…\]", and each written bare among words ("We write \frac{1}{2} as a half.").

/** A formula of a line in its plain form, while the line's budget (what it may still hand to the parser) lasts. */
function spent(source: string, budget: { left: number }): string | undefined {
  if (source.length > budget.left) return undefined;
  budget.left -= source.length;
  return plain(source);
}

/**
 * The formulas between delimiters in a line, with their places. A single "$" opens one only where its text up to the
 * next "$" has no blank at either end and no digit follows that "$": prices stay prose ("$5 and $10").
 */
function* delimited(line: string) {
  const dollars = [...line.matchAll(/(?<!\\)\$/g)].map((found) => found.index);
  let next = 0;
  // Closers not found past an opener, so none is looked for again: a line of openers alone stays one pass.
  const missing = new Set<string>();
  let i = 0;
  while (i < line.length) {
    const pair = line.slice(i, i + 2);
    const closer = pair === '\\(' ? '\\)' : pair === '\\[' ? '\\]' : pair === '$$' ? '$$' : undefined;
    if (closer !== undefined) {
      const end = missing.has(closer) ? -1 : line.indexOf(closer, i + 2);
      if (end < 0) missing.add(closer);
      else {
        yield { start: i, end: end + 2, inside: line.slice(i + 2, end) };
        i = end + 2;
        continue;
      }
    }
    if (line[i] === '\\' || pair === '$$') {
      i += 2;
      continue;
    }
    if (line[i] === '$') {
      while (next < dollars.length && dollars[next] <= i) next++;
      const end = dollars[next];
      const inside = end === undefined ? '' : line.slice(i + 1, end);
      if (end !== undefined && /^\S(?:[^\n]*\S)?$/.test(inside) && !/\d/.test(line[end + 1] ?? '')) {
        yield { start: i, end: end + 1, inside };
        i = end + 1;
        continue;
      }
    }
    i++;
  }
}

interface Token {
  start: number;
  end: number;
  /** What the piece of a line is to a bare formula: part of one, a command in one, a blank inside one, or prose. */
  role: 'formula' | 'command' | 'blank' | 'prose';
  // Whether a word next to it belongs to the formula ("H" in "H_2", "cm" in "12\,cm").
  glues: boolean;
}

// A command that opens a formula: a name ("\frac") or an escaped sign ("\{", "\%", "\,").
const COMMAND = /^\\(?:[A-Za-z]+|[{}%$&#_,;:!|])$/;
// Signs that may stand in a formula; any other (a "$", "%", "?", a quote, a line break) is prose.
const FORMULA_SIGN = /^(?:[-+=<>*/^_()[\]|'!,.:;]|\p{Sm})$/u;
// Marks that end a sentence, left to it at either end of a bare formula.
const SENTENCE_MARK = /^[,.;:!?]$/;
const TOKEN = /\\(?:[A-Za-z]+|[^A-Za-z])?|[\p{L}\p{M}]+|\d+(?:\.\d+)?|[ \t]+|[^]/gu;

/** The place of the closing brace of each opening one. */
function braces(text: string): Map<number, number> {
  const pairs = new Map<number, number>();
  const open: number[] = [];
  for (let i = 0; i < text.length; i++) {
    if (text[i] === '\\') i++;
    else if (text[i] === '{') open.push(i);
    else if (text[i] === '}' && open.length > 0) pairs.set(open.pop() as number, i);
  }
  return pairs;
}

/** A text in tokens, a braced group as one. */
function tokensOf(text: string): Token[] {
  const pairs = braces(text);
  const tokens: Token[] = [];
  TOKEN.lastIndex = 0;
  for (let found = TOKEN.exec(text); found !== null; found = TOKEN.exec(text)) {
    const start = found.index;
    const piece = found[0];
    const closed = pairs.get(start);
    if (closed !== undefined) TOKEN.lastIndex = closed + 1;
    const end = TOKEN.lastIndex;
    if (piece.startsWith('\\')) tokens.push({ start, end, role: COMMAND.test(piece) ? 'command' : 'formula', glues: true });
    else if (/^[\p{L}\p{M}]/u.test(piece)) tokens.push({ start, end, role: [...piece].length === 1 ? 'formula' : 'prose', glues: false });
    else if (/^[ \t]/.test(piece)) tokens.push({ start, end, role: 'blank', glues: false });
    else {
      const formula = /^[\d{}]/.test(piece) || FORMULA_SIGN.test(piece);
      tokens.push({ start, end, role: formula ? 'formula' : 'prose', glues: /^[\d{}^_]/.test(piece) });
    }
  }
  // A word written against a number, a command, a brace or a script mark is part of the formula: "2H", "H_2O".
  tokens.forEach((token, k) => {
    if (token.role === 'prose' && /^[\p{L}\p{M}]/u.test(text.slice(token.start, token.end)) && (tokens[k - 1]?.glues || tokens[k + 1]?.glues)) {
      token.role = 'formula';
    }
  });
  return tokens;
}

/** A text with each bare formula (a run of formula text with a command in it, between words of prose) in plain form. */
function bare(text: string, budget: { left: number }): string {
  if (!text.includes('\\')) return text;
  const tokens = tokensOf(text);
  let out = '';
  let from = 0;
  const run = (first: number, last: number) => {
    const isEdge = (token: Token) => token.role === 'blank' || SENTENCE_MARK.test(text.slice(token.start, token.end));
    while (first <= last && isEdge(tokens[first])) first++;
    while (last >= first && isEdge(tokens[last])) last--;
    if (!tokens.slice(first, last + 1).some((token) => token.role === 'command')) return;
    const source = text.slice(tokens[first].start, tokens[last].end);
    const plainForm = spent(source, budget);
    if (plainForm === undefined) return;
    out += text.slice(from, tokens[first].start) + plainForm;
    from = tokens[last].end;
  };
  let first = -1;
  let last = -1;
  tokens.forEach((token, k) => {
    if (token.role === 'prose') {
      if (first >= 0) run(first, last);
      first = -1;
    } else if (token.role !== 'blank') {
      if (first < 0) first = k;
      last = k;
    }
  });
  if (first >= 0) run(first, last);
  return out + text.slice(from);
}

/** A line with its formulas in their plain form, where they have one; a line without "\" or "$" as it is. */
export function plainLine(line: string): string {
  if (!/[\\$]/.test(line)) return line;
  const budget = { left: LINE_BUDGET };
  let out = '';
  let from = 0;
  for (const span of delimited(line)) {
    out += bare(line.slice(from, span.start), budget);
    out += spent(span.inside.trim(), budget) ?? line.slice(span.start, span.end);
    from = span.end;
  }
  return out + bare(line.slice(from), budget);
}
