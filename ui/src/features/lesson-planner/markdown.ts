// Markdown as models write it inside their answers, read by a Markdown parser (mdast, with GFM tables): the
// headings, bold labels, list items and tables of a text come from the parser's tree, and every line comes
// out as plain text, its dress gone. The planner's own reading then deals only in names, minutes and sections.

import type { Nodes, Parent, PhrasingContent, Root, RootContent, Table } from 'mdast';
import { fromMarkdown } from 'mdast-util-from-markdown';
import { gfmTableFromMarkdown } from 'mdast-util-gfm-table';
import { gfmTable } from 'micromark-extension-gfm-table';

/** One line of a text as the tree gives it. */
export type MarkdownLine =
  /** A heading, or a line wholly in bold (`strong`, "**Materials:**"): its text. */
  | { kind: 'heading'; text: string; strong?: boolean }
  /** A line that opens with a bold label, and what follows the label on it ("**Introduction (5 mins):** Teacher…"). */
  | { kind: 'bold'; label: string; rest: string }
  /** A line of an item of a list; `number` is its number in a numbered list, else null; `first` for its first line. */
  | { kind: 'item'; text: string; number: number | null; first: boolean }
  /** A table: the cells of its header row, then of its other rows. */
  | { kind: 'table'; header: string[]; rows: string[][] }
  /** Any other line. */
  | { kind: 'text'; text: string }
  /** An empty line between blocks. */
  | { kind: 'blank' };

const OPTIONS = { extensions: [gfmTable()], mdastExtensions: [gfmTableFromMarkdown()] };

/** The tree of a text. */
const parse = (text: string): Root => fromMarkdown(text, OPTIONS);

/** A node's text without its dress; a line break written in it ("<br>") is one. */
function plain(node: Nodes): string {
  if (node.type === 'html') return /^<br\s*\/?>$/i.test(node.value) ? '\n' : node.value;
  if (node.type === 'break') return '\n';
  if ('value' in node) return node.value;
  if (node.type === 'image') return node.alt ?? '';
  return 'children' in node ? (node.children as Nodes[]).map(plain).join('') : '';
}

/** A run of inline nodes cut into its lines, at each line break inside a text and at each break. */
function inlineLines(nodes: PhrasingContent[]): PhrasingContent[][] {
  const lines: PhrasingContent[][] = [[]];
  for (const node of nodes) {
    if (node.type === 'break') {
      lines.push([]);
    } else if (node.type === 'text' && node.value.includes('\n')) {
      node.value.split('\n').forEach((piece, i) => {
        if (i > 0) lines.push([]);
        if (piece !== '') lines[lines.length - 1].push({ type: 'text', value: piece });
      });
    } else {
      lines[lines.length - 1].push(node);
    }
  }
  return lines;
}

/** One line of inline nodes: a bold label with what follows it, a line wholly in bold, or plain text. */
function inlineLine(nodes: PhrasingContent[]): MarkdownLine {
  const first = nodes.findIndex((n) => !(n.type === 'text' && n.value.trim() === ''));
  const lead = nodes[first];
  const text = nodes.map(plain).join('').trim();
  if (lead?.type === 'strong') {
    const label = plain(lead).trim();
    const rest = nodes.slice(first + 1).map(plain).join('').trim();
    if (label !== '') return rest === '' || rest === ':' ? { kind: 'heading', text: label, strong: true } : { kind: 'bold', label, rest };
  }
  // A bullet that Markdown does not know ("• ", "▪ ") begins an item all the same.
  const bullet = /^[•▪●◦‣]\s*/.exec(text);
  if (bullet) return { kind: 'item', text: text.slice(bullet[0].length), number: null, first: true };
  return { kind: 'text', text };
}

/** A table's cells as plain text, row by row. */
function tableLine(rows: Table['children']): MarkdownLine {
  const [header, ...others] = rows.map((row) => row.children.map((cell) => plain(cell).replace(/[^\S\n]*\n[^\S\n]*/g, '\n').trim()));
  return { kind: 'table', header: header ?? [], rows: others };
}

/**
 * A table and what follows it: GFM goes on with a table's rows up to an empty line, so a line without a bar
 * written right after the table ("**Conclusion:** Teacher sums up.") is read as a row of one cell. Models mean
 * it as a line of its own, and it is read as such, with the lines after it.
 */
function tableLines(table: Table, text: string): MarkdownLine[] {
  const barless = table.children.findIndex((row, i) => {
    const { start, end } = row.position ?? {};
    return i > 0 && start !== undefined && end !== undefined && !text.slice(start.offset, end.offset).includes('|');
  });
  if (barless < 0) return [tableLine(table.children)];
  const from = table.children[barless].position?.start.offset ?? 0;
  return [tableLine(table.children.slice(0, barless)), ...markdownLines(text.slice(from, table.position?.end.offset))];
}

/**
 * The lines of a text, block by block: a heading, a paragraph's lines, each line of each item of a list, a
 * table; an empty line where the text leaves one between blocks. What a block quote holds is read as if it
 * stood alone, and so is an indented block, which models write by mistake.
 */
export function markdownLines(text: string): MarkdownLine[] {
  const lines: MarkdownLine[] = [];
  let end: number | null = null;
  const gap = (node: Nodes) => {
    const start = node.position?.start.offset;
    if (end !== null && start !== undefined && /\n[^\S\n]*\n/.test(text.slice(end, start))) lines.push({ kind: 'blank' });
    end = node.position?.end.offset ?? end;
  };
  const block = (node: RootContent, item: { number: number | null } | null) => {
    switch (node.type) {
      case 'heading':
        gap(node);
        lines.push({ kind: 'heading', text: plain(node).replace(/\s*\n\s*/g, ' ').trim() });
        return;
      case 'paragraph': {
        gap(node);
        const own = inlineLines(node.children).map(inlineLine).filter((line) => !(line.kind === 'text' && line.text === ''));
        own.forEach((line, i) => {
          const asItem = item !== null && line.kind === 'text';
          lines.push(asItem ? { kind: 'item', text: line.text, number: item.number, first: i === 0 } : line);
        });
        if (item !== null) item.number = null;
        return;
      }
      case 'list':
        node.children.forEach((child, i) => {
          const number = node.ordered ? (node.start ?? 1) + i : null;
          child.children.forEach((inner, j) => block(inner, j === 0 ? { number } : null));
        });
        return;
      case 'blockquote':
        node.children.forEach((inner) => block(inner, null));
        return;
      case 'table':
        gap(node);
        lines.push(...tableLines(node, text));
        return;
      case 'code':
        gap(node);
        // An indented block is text indented by mistake; a fenced block is written as it stands.
        if (node.lang == null && !/^\s*(```|~~~)/.test(text.slice(node.position?.start.offset ?? 0))) {
          lines.push(...markdownLines(node.value));
        } else {
          lines.push(...node.value.split('\n').map((value): MarkdownLine => ({ kind: 'text', text: value.trim() })).filter((l) => l.kind !== 'text' || l.text !== ''));
        }
        return;
      case 'thematicBreak':
        gap(node);
        lines.push({ kind: 'blank' });
        return;
      case 'html':
        gap(node);
        lines.push(...node.value.split('\n').map((value): MarkdownLine => ({ kind: 'text', text: value.trim() })).filter((l) => l.kind !== 'text' || l.text !== ''));
        return;
      default:
        if ('children' in node) (node as Parent).children.forEach((inner) => block(inner as RootContent, null));
    }
  };
  for (const node of parse(text).children) block(node, null);
  return lines;
}

// Characters that may begin Markdown's dress in a short text: emphasis, a heading, a list's mark, code, a link,
// a tag, an escape, a table's bar. A name without any is its own plain text, and is not parsed.
const MAY_BE_DRESSED = /[*_#`[<\\>~•▪●◦‣]|^\s*(?:[-+]\s|\d+[.)]\s)|^\s*[=-]+\s*$/;
const plainNames = new Map<string, string>();

/** Whether a line may carry Markdown's dress, which only the parser can read. */
export const mayBeDressed = (line: string) => MAY_BE_DRESSED.test(line);

/**
 * A name as plain text: one line, without Markdown's dress (emphasis, a heading's marks, a list's bullet or
 * number). A name that is no Markdown at all is itself.
 */
export function plainMarkdown(name: string): string {
  const line = name.replace(/\s+/g, ' ').trim();
  if (!MAY_BE_DRESSED.test(line)) return line;
  let known = plainNames.get(line);
  if (known === undefined) {
    known = markdownLines(line)
      .map((read) => {
        if (read.kind === 'bold') return `${read.label} ${read.rest}`;
        if (read.kind === 'table') return [read.header, ...read.rows].flat().join(' ');
        if (read.kind === 'item') return read.number !== null && read.first ? `${read.number}. ${read.text}` : read.text;
        return read.kind === 'blank' ? '' : read.text;
      })
      .join(' ')
      .replace(/\s+/g, ' ')
      .trim();
    if (plainNames.size > 10_000) plainNames.clear();
    plainNames.set(line, known);
  }
  return known;
}
