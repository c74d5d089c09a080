// Nothing the model wrote is ever dropped. Whichever reading of the answer was kept, every text of it (each line of
// each text in the JSON) is looked for in what the planner shows, a row's title or description or the objectives,
// and in the sections that have no field on the screen (the materials, a reference, the particulars…), which the
// reading set aside. A text found in none of them goes into the stage it stood under: the row that holds the text
// before it in the answer, right after that text; before the first row's text, at the head of the first row. So
// what a reading could not place is shown where the model wrote it, in the answer's order, as it was written.
//
// A text is found when each of its pieces is: a label and what follows it ("Introduction (5 mins): Teacher…") are
// read into a title, minutes and a description, so the pieces between its separators are looked for one by one,
// and those that are only dress (minutes, a label of its place, a section's name) need not be. Texts are compared
// by their words alone, as dress and punctuation are the reading's to take off. Each text is sought from where the
// one before it was found, as a note's texts come in its rows' order, so an answer is crossed about once.

import type { Row } from './item';
import { plainMarkdown } from './markdown';
import { firstLineMinutes, onlyMinutes } from './minutes';
import { readName } from './names';
import { isParticularValue, noteSection, withoutMark } from './sections';
import { plainFormula } from './tex';
import { isRecord, keyName, keyWords, unbracketed, untemplated, withoutPlace } from './words';

/** A text's words and numbers in lower case, one blank between them and one at each end; '' when it has none. */
function words(text: string): string {
  const bare = text.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
  return bare === '' ? '' : ` ${bare} `;
}

// What a whiteboard step does ("write", "heading"…): a word of the lesson's format, never a text of the lesson.
const BOARD_ACTIONS = new Set(['heading', 'write', 'equation', 'highlight', 'diagram']);

// A line break, also one written in a table's cell.
const LINE_BREAK = /\n|<br\s*\/?>/i;
// A table's delimiter row ("|---|:--:|"), under its header.
const DELIMITER_ROW = /^\s*\|?\s*:?-+:?\s*(?:\|\s*:?-+:?\s*)*\|?\s*$/;

/** A line of a text of the answer, the key it stands under ('' for none), and the record that holds it (by number). */
interface Text {
  line: string;
  key: string;
  record: number;
}

/** The lines of every text an answer holds, in the answer's order. */
function answerTexts(value: unknown): Text[] {
  const texts: Text[] = [];
  const stack: [value: unknown, key: string, record: number][] = [[value, '', 0]];
  let records = 0;
  while (stack.length > 0) {
    const [next, key, record] = stack.pop() as [unknown, string, number];
    if (typeof next === 'string') {
      if (keyName(key) === 'action' && BOARD_ACTIONS.has(next.trim().toLowerCase())) continue;
      const lines = next.split(LINE_BREAK);
      lines.forEach((line, i) => {
        // A table's header names its columns, as labels do.
        if (/[\p{L}\p{N}]/u.test(line) && !DELIMITER_ROW.test(lines[i + 1] ?? '')) texts.push({ line: line.trim(), key, record });
      });
    } else if (Array.isArray(next)) {
      for (let i = next.length - 1; i >= 0; i--) stack.push([next[i], key, record]);
    } else if (isRecord(next)) {
      const own = ++records;
      const entries = Object.entries(next);
      for (let i = entries.length - 1; i >= 0; i--) stack.push([entries[i][1], entries[i][0], own]);
    }
  }
  return texts;
}

// What parts a label from what it names or says: a bar, a colon before a blank, a dash between blanks, dot leaders,
// brackets, a bullet or a clock set between a name and its minutes.
const SEPARATORS = /\s*(?:\||:(?=\s|$)|\s[-–—]\s|\.{2,}|[()[\]•·⏱⏰])\s*/gu;

// The same, and a comma, between the particulars of a note on one line ("Week 3, Lesson 2").
const PARTICULARS = /\s*(?:[|,•·–—]|\s-\s)\s*/u;

/** The pieces of a line between its separators, each with where it starts. */
function piecesOf(line: string): { piece: string; at: number }[] {
  const pieces: { piece: string; at: number }[] = [];
  let at = 0;
  for (const m of line.matchAll(SEPARATORS)) {
    pieces.push({ piece: line.slice(at, m.index), at });
    at = (m.index ?? 0) + m[0].length;
  }
  pieces.push({ piece: line.slice(at), at });
  return pieces.filter(({ piece }) => piece.trim() !== '');
}

/**
 * Whether a piece of a text is only dress: minutes, a label of its place, the name of a section or of one side, or,
 * beside other pieces, a number or a time of day ("9:40").
 */
function onlyDress(piece: string, alone: boolean): boolean {
  if ((!alone && !/\p{L}/u.test(piece)) || onlyMinutes(piece) !== null || withoutPlace(piece) === '') return true;
  const name = readName(piece);
  return name.title === '' || !['stage', 'minutes'].includes(name.kind);
}

/** Whether a line is minutes alone, or a section the sections table names: "Time: 5 minutes", "Class: JSS1". */
function setApart(line: string): boolean {
  if (firstLineMinutes(unbracketed(line))?.rest === '') return true;
  const section = noteSection(withoutMark(line));
  return section !== null && !section.sentence;
}

/** A text with its formulas in their plain form where they have one: each between "$"s, else the whole text. */
const plainText = (text: string) => (text.includes('$') ? text.replace(/\$\$?([^$\n]+)\$\$?/g, (_, formula: string) => plainFormula(formula)) : plainFormula(text));

/** A line without Markdown's marks of emphasis, a heading's or a quote's, which part no label from its text. */
const undressed = (line: string) => line.replace(/[*_`~]+/g, '').replace(/^\s*(?:#+|>+)\s*/, '');

// Formula source: a TeX command or delimiter, a power, a subscript group, a "$". It is shown in its plain form
// where it has one.
const FORMULA = /\\[A-Za-z([]|\^|_\{|\$/;

/** Where a text was found among the rows: the row, and the line of its description (-1 for its title). */
interface Place {
  row: number;
  line: number;
}

/** The rows' titles and lines as one text of words, and where each row's title and lines begin in it. */
class Shown {
  readonly text: string;
  private readonly starts: number[] = [];
  private readonly places: Place[] = [];

  constructor(rows: string[][]) {
    const parts: string[] = [];
    let at = 0;
    rows.forEach((lines, row) =>
      lines.forEach((line, i) => {
        const part = `${words(line)}\u0001`;
        this.starts.push(at);
        this.places.push({ row, line: i - 1 });
        parts.push(part);
        at += part.length;
      }),
    );
    this.text = parts.join('');
  }

  /** The place of the row's title or line that holds a character of the text. */
  placeAt(index: number): Place {
    let [low, high] = [0, this.starts.length - 1];
    while (low < high) {
      const mid = (low + high + 1) >> 1;
      if (this.starts[mid] <= index) low = mid;
      else high = mid - 1;
    }
    return this.places[low];
  }
}

/**
 * The rows with every text of the answer that nothing shown holds put into the stage it stood under. `setAside`
 * are the texts of the sections the reading kept out of the rows on purpose.
 */
export function keepEveryText(answer: unknown, rows: Row[], objectives: string | null, setAside: string[]): Row[] {
  if (rows.length === 0) return rows;
  const descriptions = rows.map((row) => (row.description === '' ? [] : row.description.split('\n')));
  const shown = new Shown(rows.map((row, i) => [row.title, ...descriptions[i]]));
  const elsewhere = [objectives ?? '', ...setAside].map(words).join('\u0001');
  // Where in the rows' text the search starts: where the last text was found in them.
  let cursor = 0;
  // The place in the rows where the text read now was found, if it was.
  let foundAt: Place | null = null;
  const found = (text: string): boolean => {
    if (elsewhere.includes(text)) return true;
    const ahead = shown.text.indexOf(text, cursor);
    const at = ahead < 0 ? shown.text.lastIndexOf(text, cursor) : ahead;
    if (at < 0) return false;
    cursor = at;
    foundAt = shown.placeAt(at);
    return true;
  };
  const held = (piece: string, alone: boolean): boolean => {
    if (onlyDress(piece, alone)) return true;
    const text = words(piece);
    if (text === '' || found(text)) return true;
    // A name is shown without its place and minutes ("1. Introduction (5 min)", "Practice, 12 minutes.").
    const title = words(readName(piece).title);
    return title !== '' && title !== text && found(title);
  };
  // What each row gains, by the line it goes after (-1: at the head of its description).
  const gained = rows.map(() => new Map<number, string[]>());
  const put = ({ row, line }: Place, text: string) => gained[row].set(line, [...(gained[row].get(line) ?? []), text]);
  // The last text found in a row: how far its row's texts have come, and the record it stood in. The texts found
  // nowhere since, waiting for the next one found, which may be of their own record.
  let last: { place: Place; record: number } | null = null;
  let waiting: { text: string; record: number }[] = [];
  const first: Place = { row: 0, line: -1 };
  for (const { line, key, record } of answerTexts(answer)) {
    foundAt = null;
    const plain = FORMULA.test(line) ? plainText(line) : line;
    if (FORMULA.test(plain)) {
      // Formula source with no plain form is sought whole.
      if (!found(words(plain))) {
        waiting.push({ text: plain, record });
        continue;
      }
    } else {
      const bare = undressed(untemplated(plain));
      // A value under the name of a section is that section's ("teacher": "Mrs. Bello" is who teaches).
      if (setApart(bare) || (key !== '' && setApart(`${keyWords(key)}: ${bare}`))) continue;
      // A line of the note's particulars without their names ("Mathematics · JSS1 · Second Term") is theirs.
      if (bare.split(PARTICULARS).every((piece) => isParticularValue(piece) || onlyMinutes(piece) !== null || elsewhere.includes(words(piece)))) continue;
      // Every piece is sought, so that the place of the last one found is where the text stood.
      const pieces = piecesOf(bare);
      if (!pieces.map(({ piece }) => held(piece, pieces.length === 1)).every(Boolean) && (plain === line || !found(words(line)))) {
        // The text is kept as it was written, from its first piece that is more than dress ("5 mins: Pair work").
        const from = pieces.find(({ piece }) => !onlyDress(piece, pieces.length === 1))?.at ?? 0;
        waiting.push({ text: plainMarkdown(bare.slice(from)), record });
        continue;
      }
    }
    const at = foundAt as Place | null;
    if (at === null) continue;
    // A text stands under the stage of the text before it; one that shares its record (a segment, a slide) only
    // with the text after it stands with that one, right before it.
    for (const w of waiting) {
      const own = w.record === record && last?.record !== record;
      put(own ? { row: at.row, line: Math.max(at.line - 1, -1) } : last?.place ?? first, w.text);
    }
    waiting = [];
    const further = last !== null && last.place.row === at.row && last.place.line > at.line;
    last = { place: further && last ? last.place : at, record };
  }
  for (const w of waiting) put(last?.place ?? first, w.text);
  return rows.map((row, i) => {
    if (gained[i].size === 0) return row;
    const lines = [...(gained[i].get(-1) ?? [])];
    descriptions[i].forEach((line, j) => lines.push(line, ...(gained[i].get(j) ?? [])));
    return { ...row, description: lines.filter((line) => line !== '').join('\n') };
  });
}
