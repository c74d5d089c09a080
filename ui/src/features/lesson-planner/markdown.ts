// Markdown as models write it inside their answers, read by a Markdown parser (marked's lexer, with GFM
// tables): the headings, bold labels, list items and tables of a text come from the parser's tokens. Each line
// keeps the number of the line of the text it came from, and how it is shown: the line as written, with only its
// dress taken off (see `dressLine`). The planner's own reading then deals in names, minutes and sections.

import type { Token, Tokens } from 'marked';
import { bounded } from './bounded';
import { bulletByContent, kindsOf, signOpens, type LineKind } from './kinds';
import { markdownLexer } from './lexer';
import { readOnce } from './memo';
import { lineBreaks } from './origin';
import { plainLine } from './tex';
import { untemplated } from './words';

/** One line of a text as the parser gives it. */
export type MarkdownLine = (
  /** A heading (`level` 1 to 6), or a line wholly in bold (`strong`, level 0); `depth` and `first` as an item's. */
  | { kind: 'heading'; text: string; level: number; strong?: boolean; depth?: number; first?: boolean }
  /** A line that opens with a bold label, and what follows the label on it ("**Introduction (5 mins):** Teacher…"). */
  | { kind: 'bold'; label: string; rest: string; depth?: number; first?: boolean }
  /** A line of an item of a list: its `number` in a numbered list, `first` for its first line, `depth` its lists - 1. */
  | { kind: 'item'; text: string; number: number | null; first: boolean; depth: number }
  /** A table: the cells of its header row and of its other rows, and the lines of the text each of its rows stands on. */
  | { kind: 'table'; header: string[]; rows: string[][]; headerLine: number; delimiterLine: number; rowLines: number[]; written: string[] }
  /** Any other line. */
  | { kind: 'text'; text: string }
  /** An empty line between blocks; with its `line`, a line that only sets them out (a rule, a code block's fence). */
  | { kind: 'blank' }
) & {
  /** The line of the text it came from (a table's: its header's). */
  line?: number;
  /** How the line is shown: as written, its dress taken off. A table's rows are shown by their own lines. */
  shown?: string;
};

// ---- How a line is shown ----

/**
 * What a token shows: emphasis and struck-out text without their marks, a line break written "<br>" as one, tags that
 * dress words without them, and everything else as written (code with its backticks, a sign, a link).
 */
function shownOf(token: Token): string {
  switch (token.type) {
    case 'strong':
    case 'em':
    case 'del':
      return 'tokens' in token && token.tokens ? token.tokens.map(shownOf).join('') : token.raw;
    case 'br':
      return '\n';
    case 'escape':
      return token.text;
    case 'html':
      return /^<br\s*\/?>$/i.test(token.raw.trim()) ? '\n' : DRESS_TAG.test(token.raw.trim()) ? '' : token.raw;
    default:
      return token.raw;
  }
}

// Tags that only dress the words between them, as emphasis marks do: "<b>Introduction</b>", "<em>", "<span …>".
const DRESS_TAG = /^<\/?(?:b|strong|i|em|u|s|strike|del|ins|mark|span|font|small|big)(?:\s[^<>]*)?>$/i;

/** What inline tokens show, their lines trimmed. */
const shownText = (tokens: Token[]) =>
  tokens.map(shownOf).join('').split('\n').map((line) => line.trim()).join('\n').trim();

// Pictographs set before a label as dress: "📌 **Presentation**", "## 📚 Introduction", "1️⃣ Warm-up", "➤ Step 1".
const PICTOGRAPHS = /^(?:[\p{Extended_Pictographic}\p{Regional_Indicator}\u{FE0F}\u{200D}\u{20E3}➤►▸★☆✓→⇒◆◇❖✦✧]|[0-9#*]\u{FE0F}?\u{20E3})+\s*/u;

/** A text without the pictographs set before it as dress. */
export const undecorated = (text: string) => text.replace(PICTOGRAPHS, '');

/** A run of inline tokens cut into its lines at each line break, each with the line of the run's text it starts on. */
function inlineLines(tokens: Token[]): { tokens: Token[]; at: number }[] {
  const lines = [{ tokens: [] as Token[], at: 0 }];
  let at = 0;
  const newLine = () => lines.push({ tokens: [], at });
  for (const token of tokens) {
    if (token.type === 'br') {
      at += lineBreaks(token.raw);
      newLine();
    } else if ((token.type === 'text' || token.type === 'escape') && !('tokens' in token && token.tokens) && token.raw.includes('\n')) {
      token.raw.split('\n').forEach((piece: string, i: number) => {
        if (i > 0) {
          at += 1;
          newLine();
        }
        if (piece !== '') lines[lines.length - 1].tokens.push({ type: 'text', raw: piece, text: piece } as Tokens.Text);
      });
    } else {
      lines[lines.length - 1].tokens.push(token);
      at += lineBreaks(token.raw);
    }
  }
  return lines;
}

/** One line of inline tokens: a bold label with what follows it, a line wholly in bold, or plain text. */
function inlineLine(tokens: Token[]): MarkdownLine {
  // Pictographs before the first mark are dress, as a bullet is.
  const first = tokens.findIndex((t) => !(t.type === 'text' && undecorated(t.raw.trim()) === ''));
  const lead = tokens[first];
  const shown = shownText(tokens);
  const text = undecorated(shown);
  if (lead?.type === 'strong') {
    const label = undecorated(shownText([lead]));
    const rest = shownText(tokens.slice(first + 1));
    if (label !== '') return rest === '' || rest === ':' ? { kind: 'heading', text: label, level: 0, strong: true, shown } : { kind: 'bold', label, rest, shown };
  }
  // A bullet that Markdown does not know ("• ", "▪ ") begins an item all the same.
  const bullet = /^[•▪●◦‣]\s*/;
  if (bullet.test(text)) return { kind: 'item', text: text.replace(bullet, ''), number: null, first: true, depth: 0, shown: shown.replace(bullet, '') };
  return { kind: 'text', text, shown };
}

/** The inline tokens of a paragraph or of a list item's text. */
const inlineOf = (token: Token): Token[] => ('tokens' in token && token.tokens ? token.tokens : [{ type: 'text', raw: token.raw, text: token.raw } as Tokens.Text]);

/** A table's cells as they are shown, row by row. */
const tableCells = (row: Tokens.TableCell[]) =>
  row.map((cell) => shownText(cell.tokens).replace(/[^\S\n]*\n[^\S\n]*/g, '\n'));

/**
 * The text with each table ended at its first line that is no row of it (see kinds.ts): GFM would read that line and
 * those after it up to an empty line as rows of one cell, where models mean a line of its own ("**Conclusion:** …").
 * An empty line is put before it; `from` gives, for each line of what is parsed, the line it was, or -1 for one put in.
 */
function endTables(lines: string[], kinds: LineKind[]): { lines: string[]; from: number[] } {
  const out: string[] = [];
  const from: number[] = [];
  lines.forEach((line, i) => {
    if (kinds[i - 1] === 'row' && kinds[i] !== 'row' && kinds[i] !== 'blank') {
      out.push('');
      from.push(-1);
    }
    out.push(line);
    from.push(i);
  });
  return { lines: out, from };
}

// A bullet that Markdown does not know, at a line's start ("• ", "▪ "): it begins an item as "- " does, and the
// lines indented under it go on with that item.
const OTHER_BULLET = /^([^\S\n]*)[•▪●◦‣][^\S\n]*/;

/**
 * A text's lines block by block (a heading, a paragraph's lines, each line of a list's items, a table; an empty line
 * between blocks); a block quote or an indented block is read as if it stood alone. What each line is was decided
 * before (kinds.ts): working keeps its sign and a rule under it is written ("- 128", "-----"), not a list or a break.
 */
export function markdownLines(written: string): MarkdownLine[] {
  const source = written.replace(/\r\n?/g, '\n').split('\n').map((line) => plainLine(untemplated(line)));
  const kinds = kindsOf(source.join('\n'));
  const ended = endTables(source.map((line) => line.replace(OTHER_BULLET, '$1- ')), kinds);
  const parsed = bounded(ended.lines.join('\n'));
  const out: MarkdownLine[] = [];
  // Where a line of what is parsed came from: its line of the text, or -1.
  const origin = (at: number) => ended.from[at] ?? -1;
  const push = (line: MarkdownLine, at: number) => {
    const from = origin(at);
    out.push(from < 0 ? line : { ...line, line: from });
  };
  // How many lists hold what is read now.
  let depth = 0;
  const paragraph = (token: Token, start: number, item: { number: number | null } | null) => {
    inlineLines(inlineOf(token)).forEach(({ tokens, at }, i) => {
      const line = inlineLine(tokens);
      if (line.kind === 'text' && line.text === '') return;
      if (line.kind === 'text' && item !== null) push({ kind: 'item', text: line.text, number: item.number, first: i === 0, depth: depth - 1, shown: line.shown }, start + at);
      else if ((line.kind === 'bold' || line.kind === 'heading') && depth > 0) push({ ...line, depth: depth - 1, first: item !== null && i === 0 }, start + at);
      else push(line, start + at);
    });
  };
  // `count` lines of the text from `at`, each as it was written, trimmed, shown as it stands.
  const asWritten = (at: number, count = 1) => {
    for (let i = at; i < at + count; i++) {
      const from = origin(i);
      const text = from < 0 ? '' : source[from].trim();
      if (text !== '') out.push({ kind: 'text', text, shown: text, line: from });
    }
  };
  const blocks = (tokens: Token[], start: number, item: { number: number | null } | null) => {
    let at = start;
    tokens.forEach((token, j) => {
      block(token, at, j === 0 ? item : null);
      at += lineBreaks(token.raw);
    });
  };
  const block = (token: Token, start: number, item: { number: number | null } | null) => {
    switch (token.type) {
      case 'space':
        out.push({ kind: 'blank' });
        return;
      case 'heading': {
        const heading = token as Tokens.Heading;
        // Lines of working over a rule are those lines, and the rule under them: no heading.
        const lines = heading.raw.replace(/\n+$/, '').split('\n');
        if (lines.length > 1 && kinds[origin(start + lines.length - 1)] === 'rule') {
          asWritten(start, lines.length);
          return;
        }
        const shown = undecorated(shownText(heading.tokens).replace(/\s*\n\s*/g, ' '));
        push({ kind: 'heading', text: shown, level: heading.depth, shown }, start);
        // The rule under a heading so written ("Introduction\n====") only sets it.
        if (lines.length > 1) push({ kind: 'blank' }, start + lines.length - 1);
        return;
      }
      case 'paragraph':
      case 'text':
        paragraph(token, start, item);
        return;
      case 'list': {
        const list = token as Tokens.List;
        // A sign of working before a term ("- 128", "+ x - 5y", "+ N125.50") and a rule under working ("- -----") are
        // written, not a list's mark, where every item of the list is such a line: a column of working. Beside an item
        // in words ("- state the laws of indices:", "- a^m × a^n = a^{m+n}") each mark is a bullet.
        let next = start;
        const firsts = list.items.map((child) => {
          const first = next;
          next += lineBreaks(child.raw);
          return first;
        });
        const signed = (first: number) => origin(first) >= 0 && (signOpens(source[origin(first)]) || kinds[origin(first)] === 'rule');
        // In such a column, an equation of numbers that holds only without its dash is an item all the same: "- 3 + 5 = 8".
        const marked = (first: number) => origin(first) >= 0 && bulletByContent(source[origin(first)]);
        const column = !list.ordered && firsts.some(signed) && firsts.every((first) => signed(first) || marked(first));
        list.items.forEach((child, i) => {
          const at = firsts[i];
          const number = list.ordered ? (typeof list.start === 'number' ? list.start : 1) + i : null;
          const firstLine = origin(at) < 0 ? '' : source[origin(at)].trim();
          const [lead] = child.tokens;
          if (column && !marked(at) && lead !== undefined && (lead.type === 'text' || lead.type === 'paragraph' || lead.type === 'hr')) {
            // Its first block is written as it stands; what the item holds after it is read as usual.
            asWritten(at, lineBreaks(lead.raw.replace(/\n+$/, '')) + 1);
            blocks(child.tokens.slice(1), at + lineBreaks(lead.raw), null);
          } else {
            depth += 1;
            blocks(child.tokens, at, { number });
            depth -= 1;
            // The item's number as it was written ("1.", "3)"), before what it says, after the bullets of the lists
            // that hold it on its line ("- 1. What is honesty?").
            if (number !== null) {
              const mark = /^\s*(?:[-*+]\s+)*(\d+[.)])/.exec(firstLine)?.[1];
              const opened = [...out].reverse().find((line) => line.line === origin(at) && line.kind !== 'blank');
              if (mark && opened && opened.shown !== undefined && !opened.shown.startsWith(mark)) opened.shown = `${mark} ${opened.shown}`;
            }
          }
          if (/\n[^\S\n]*\n\s*$/.test(child.raw)) out.push({ kind: 'blank' });
        });
        return;
      }
      case 'table': {
        const table = token as Tokens.Table;
        const rowLines = table.rows.map((_, i) => origin(start + 2 + i));
        const written = [origin(start), origin(start + 1), ...rowLines].map((at) => (at < 0 ? '' : source[at].trim()));
        out.push({
          kind: 'table', header: tableCells(table.header), rows: table.rows.map(tableCells),
          headerLine: origin(start), delimiterLine: origin(start + 1), rowLines, written, line: origin(start),
        });
        return;
      }
      case 'code': {
        // An indented block is text indented by mistake, and a block fenced as Markdown ("```markdown") is Markdown: both
        // are read as such. Any other fenced block is written as it stands, its fences aside.
        const lines = token.raw.replace(/\n+$/, '').split('\n');
        const read = (from: number) =>
          markdownLines(token.text).forEach((line) => out.push(line.line === undefined ? line : { ...line, line: origin(from + line.line) }));
        if (token.codeBlockStyle === 'indented') {
          read(start);
          return;
        }
        const closed = lines.length > 1 && /^\s*(?:`{3,}|~{3,})\s*$/.test(lines[lines.length - 1]);
        push({ kind: 'blank' }, start);
        if (/^(?:markdown|md)$/i.test(token.lang ?? '')) read(start + 1);
        else asWritten(start + 1, lines.length - (closed ? 2 : 1));
        if (closed) push({ kind: 'blank' }, start + lines.length - 1);
        return;
      }
      case 'hr': {
        // A rule under or between lines of working is written. Any other rule only parts blocks.
        if (kinds[origin(start)] === 'rule') asWritten(start);
        else push({ kind: 'blank' }, start);
        return;
      }
      case 'html':
        asWritten(start, lineBreaks(token.raw.replace(/\n+$/, '')) + 1);
        return;
      default:
        // A block quote's blocks are read as if they stood alone.
        if ('tokens' in token && token.tokens) blocks(token.tokens, start, null);
    }
  };
  blocks(markdownLexer().lex(parsed), 0, null);
  return out;
}

// ---- Dress ----

// Characters that may begin Markdown's dress in a short text (emphasis, a heading, a list's mark, code, a link, a tag,
// an escape). A name without any is its own plain text, and is not parsed.
const MAY_BE_DRESSED = /[*_#`[<\\>~•▪●◦‣$]|^\s*(?:[-+]\s|\d+[.)]\s)|^\s*[=-]+\s*$/;

/** Whether a line may carry Markdown's dress, which only the parser can read. */
export const mayBeDressed = (line: string) => MAY_BE_DRESSED.test(line);

/**
 * A line as the planner shows it: as written, without its dress (emphasis around whole words, a heading's "#"s, a
 * bullet, a quote's ">", a template's brackets, a formula's source: "\frac{1}{2}" is "1/2"); signs, rules and the rest stay.
 */
export const dressLine = readOnce((line: string): string => {
  const text = line.trim();
  if (!mayBeDressed(text)) return text;
  const shown = markdownLines(text)
    .map((read) => read.shown ?? (read.kind === 'table' ? text : ''))
    .filter((piece) => piece !== '')
    .join('\n');
  // A line that is all dress on its own (a rule, "-----") is written: it sets nothing out by itself.
  return shown === '' ? text : shown;
});

/**
 * A name as plain text: one line, without Markdown's dress (emphasis, a heading's marks, a list's bullet or
 * number) and the pictographs before it. A name that is no Markdown at all is itself.
 */
export function plainMarkdown(name: string): string {
  const line = undecorated(name.replace(/\s+/g, ' ').trim());
  return mayBeDressed(line) ? parsedName(line) : line;
}

/** A one-line name read by the parser, its lines joined as plain words. */
const parsedName = readOnce((line: string) =>
  markdownLines(line)
    .map((read) => {
      if (read.kind === 'bold') return `${read.label} ${read.rest}`;
      if (read.kind === 'table') return [read.header, ...read.rows].flat().join(' ');
      if (read.kind === 'item') return read.number !== null && read.first ? `${read.number}. ${read.text}` : read.text;
      return read.kind === 'blank' ? '' : read.text;
    })
    .join(' ')
    .replace(/\s+/g, ' ')
    .trim(),
);
