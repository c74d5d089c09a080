// Markdown as models write it inside their answers, read by a Markdown parser (marked's lexer, with GFM
// tables): the headings, bold labels, list items and tables of a text come from the parser's tokens, and every
// line comes out as plain text, its dress gone. The planner's own reading then deals only in names, minutes and sections.

import type { Token, Tokens } from 'marked';
import { bounded } from './bounded';
import { markdownLexer } from './lexer';
import { readOnce } from './memo';

/** One line of a text as the parser gives it. */
export type MarkdownLine =
  /**
   * A heading (`level` 1 to 6), or a line wholly in bold (`strong`, "**Materials:**", level 0): its text. Inside an
   * item of a list, `depth` is how many lists hold its own and `first` whether it begins the item.
   */
  | { kind: 'heading'; text: string; level: number; strong?: boolean; depth?: number; first?: boolean }
  /** A line that opens with a bold label, and what follows the label on it ("**Introduction (5 mins):** Teacher…"). */
  | { kind: 'bold'; label: string; rest: string; depth?: number; first?: boolean }
  /**
   * A line of an item of a list; `number` is its number in a numbered list, else null; `first` for its first line;
   * `depth` how many lists hold its own (0 for an item of a list that no item holds).
   */
  | { kind: 'item'; text: string; number: number | null; first: boolean; depth: number }
  /** A table: the cells of its header row, then of its other rows. */
  | { kind: 'table'; header: string[]; rows: string[][] }
  /** Any other line. */
  | { kind: 'text'; text: string }
  /** An empty line between blocks. */
  | { kind: 'blank' };

/** A token's text without its dress; a line break written in it ("<br>") is one. */
function plain(token: Token): string {
  if (token.type === 'br') return '\n';
  if (token.type === 'html') return /^<br\s*\/?>$/i.test(token.text.trim()) ? '\n' : token.text;
  if (token.type === 'image') return token.text ?? '';
  if ('tokens' in token && token.tokens) return token.tokens.map(plain).join('');
  return 'text' in token && typeof token.text === 'string' ? token.text : '';
}

/** A run of inline tokens cut into its lines, at each line break inside a text and at each break. */
function inlineLines(tokens: Token[]): Token[][] {
  const lines: Token[][] = [[]];
  for (const token of tokens) {
    if (token.type === 'br') {
      lines.push([]);
    } else if ((token.type === 'text' || token.type === 'escape') && !('tokens' in token && token.tokens) && token.text.includes('\n')) {
      token.text.split('\n').forEach((piece: string, i: number) => {
        if (i > 0) lines.push([]);
        if (piece !== '') lines[lines.length - 1].push({ type: 'text', raw: piece, text: piece } as Tokens.Text);
      });
    } else {
      lines[lines.length - 1].push(token);
    }
  }
  return lines;
}

// Pictographs set before a label as dress: "📌 **Presentation**", "## 📚 Introduction", "1️⃣ Warm-up", "➤ Step 1".
const PICTOGRAPHS = /^(?:[\p{Extended_Pictographic}\p{Regional_Indicator}\u{FE0F}\u{200D}\u{20E3}➤►▸★☆✓→⇒◆◇❖✦✧]|[0-9#*]\u{FE0F}?\u{20E3})+\s*/u;

/** A text without the pictographs set before it as dress. */
const undecorated = (text: string) => text.replace(PICTOGRAPHS, '');

/** One line of inline tokens: a bold label with what follows it, a line wholly in bold, or plain text. */
function inlineLine(tokens: Token[]): MarkdownLine {
  // Pictographs before the first mark are dress, as a bullet is.
  const first = tokens.findIndex((t) => !(t.type === 'text' && undecorated(t.text.trim()) === ''));
  const lead = tokens[first];
  const text = undecorated(tokens.map(plain).join('').trim());
  if (lead?.type === 'strong') {
    const label = undecorated(plain(lead).trim());
    const rest = tokens.slice(first + 1).map(plain).join('').trim();
    if (label !== '') return rest === '' || rest === ':' ? { kind: 'heading', text: label, level: 0, strong: true } : { kind: 'bold', label, rest };
  }
  // A bullet that Markdown does not know ("• ", "▪ ") begins an item all the same.
  const bullet = /^[•▪●◦‣]\s*/.exec(text);
  if (bullet) return { kind: 'item', text: text.slice(bullet[0].length), number: null, first: true, depth: 0 };
  return { kind: 'text', text };
}

/** The inline tokens of a paragraph or of a list item's text. */
const inlineOf = (token: Token): Token[] => ('tokens' in token && token.tokens ? token.tokens : [{ type: 'text', raw: token.raw, text: plain(token) } as Tokens.Text]);

/** A table's cells as plain text, row by row. */
function tableLine(table: Tokens.Table): MarkdownLine {
  const cells = (row: Tokens.TableCell[]) => row.map((cell) => cell.tokens.map(plain).join('').replace(/[^\S\n]*\n[^\S\n]*/g, '\n').trim());
  return { kind: 'table', header: cells(table.header), rows: table.rows.map(cells) };
}

// A table's delimiter row ("|---|:--:|", "--- | ---"), by which a table begins.
const DELIMITER_ROW = /^\s*\|?\s*:?-+:?\s*(?:\|\s*:?-+:?\s*)*\|?\s*$/;

/**
 * The text with each table ended at its first line without a bar. GFM goes on with a table's rows up to an empty
 * line, so a line written right after a table ("**Conclusion:** Teacher sums up.") would be a row of one cell,
 * and so would every line and table after it up to an empty line. Models mean such a line as a line of its own:
 * an empty line is put before it, and the text is then parsed once.
 */
function endTables(text: string): string {
  if (!text.includes('|')) return text;
  const lines = text.split('\n');
  let inTable = false;
  return lines
    .map((line, i) => {
      const barred = line.includes('|');
      if (!inTable) {
        inTable = barred && DELIMITER_ROW.test(lines[i + 1] ?? '') && lines[i + 1].includes('-');
        return line;
      }
      if (barred) return line;
      inTable = false;
      return line.trim() === '' ? line : `\n${line}`;
    })
    .join('\n');
}

// A bullet that Markdown does not know, at a line's start ("• ", "▪ "): it begins an item as "- " does, and the
// lines indented under it go on with that item.
const OTHER_BULLET = /^([^\S\n]*)[•▪●◦‣][^\S\n]*/gm;

/**
 * The lines of a text, block by block: a heading, a paragraph's lines, each line of each item of a list, a
 * table; an empty line where the text leaves one between blocks. What a block quote holds is read as if it
 * stood alone, and so is an indented block, which models write by mistake.
 */
export function markdownLines(written: string): MarkdownLine[] {
  const lines: MarkdownLine[] = [];
  // How many lists hold what is read now.
  let depth = 0;
  const paragraph = (inline: Token[], item: { number: number | null } | null) => {
    const own = inlineLines(inline).map(inlineLine).filter((line) => !(line.kind === 'text' && line.text === ''));
    own.forEach((line, i) => {
      if (line.kind === 'text' && item !== null) lines.push({ kind: 'item', text: line.text, number: item.number, first: i === 0, depth: depth - 1 });
      else if ((line.kind === 'bold' || line.kind === 'heading') && depth > 0) lines.push({ ...line, depth: depth - 1, first: item !== null && i === 0 });
      else lines.push(line);
    });
  };
  const block = (token: Token, item: { number: number | null } | null) => {
    switch (token.type) {
      case 'space':
        lines.push({ kind: 'blank' });
        return;
      case 'heading':
        lines.push({ kind: 'heading', text: undecorated(plain(token).replace(/\s*\n\s*/g, ' ').trim()), level: (token as Tokens.Heading).depth });
        return;
      case 'paragraph':
      case 'text':
        paragraph(inlineOf(token), item);
        return;
      case 'list':
        depth += 1;
        (token as Tokens.List).items.forEach((child, i) => {
          const start = typeof token.start === 'number' ? token.start : 1;
          const number = token.ordered ? start + i : null;
          child.tokens.forEach((inner, j) => block(inner, j === 0 ? { number } : null));
          if (/\n[^\S\n]*\n\s*$/.test(child.raw)) lines.push({ kind: 'blank' });
        });
        depth -= 1;
        return;
      case 'blockquote':
        (token as Tokens.Blockquote).tokens.forEach((inner) => block(inner, null));
        return;
      case 'table':
        lines.push(tableLine(token as Tokens.Table));
        return;
      case 'code':
        // An indented block is text indented by mistake; a fenced block is written as it stands.
        if (token.codeBlockStyle === 'indented') lines.push(...markdownLines(token.text));
        else lines.push(...textLines(token.text));
        return;
      case 'hr':
        lines.push({ kind: 'blank' });
        return;
      case 'html':
        lines.push(...textLines(token.text));
        return;
      default:
        if ('tokens' in token && token.tokens) token.tokens.forEach((inner) => block(inner, null));
    }
  };
  for (const token of markdownLexer().lex(bounded(endTables(written.replace(OTHER_BULLET, '$1- '))))) block(token, null);
  return lines;
}

/** Lines written as they stand, without Markdown. */
const textLines = (value: string): MarkdownLine[] =>
  value.split('\n').map((line) => line.trim()).filter((line) => line !== '').map((text) => ({ kind: 'text', text }));

// Characters that may begin Markdown's dress in a short text: emphasis, a heading, a list's mark, code, a link,
// a tag, an escape, a table's bar. A name without any is its own plain text, and is not parsed.
const MAY_BE_DRESSED = /[*_#`[<\\>~•▪●◦‣]|^\s*(?:[-+]\s|\d+[.)]\s)|^\s*[=-]+\s*$/;

/** Whether a line may carry Markdown's dress, which only the parser can read. */
export const mayBeDressed = (line: string) => MAY_BE_DRESSED.test(line);

/**
 * A name as plain text: one line, without Markdown's dress (emphasis, a heading's marks, a list's bullet or
 * number). A name that is no Markdown at all is itself.
 */
export function plainMarkdown(name: string): string {
  const line = undecorated(name.replace(/\s+/g, ' ').trim());
  return MAY_BE_DRESSED.test(line) ? parsedName(line) : line;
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
