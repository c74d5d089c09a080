// Nothing the model wrote is ever dropped. Whichever reading of the answer was kept, every text of it (each line of
// each text in the JSON) is looked for in what the planner shows, a row's title or description or the objectives,
// and in the sections that have no field on the screen (the materials, a reference, the particulars…), which the
// reading set aside; a text of such a section counts only where the answer itself has it under a heading, a key or
// a label that the sections table names, so that a misreading never hides a stage's text. Values of fields that say
// how a step looks or what it is (its kind, colour, picture, voice…) are no texts of the lesson. A text found in none
// of them goes into the stage it stood under: the row that holds the text before it in the answer, right after that
// text; before the first row's text, at the head of the first row. So what a reading could not place is shown where
// the model wrote it, in the answer's order, as it was written.
//
// A text is found when each of its pieces is: a label and what follows it ("Introduction (5 mins): Teacher…") are
// read into a title, minutes and a description, so the pieces between its separators are looked for one by one,
// and those that are only dress (minutes, a label of its place, a section's name) need not be. Texts are compared
// by their words alone, on both sides in one form, as dress and punctuation are the reading's to take off; a line
// put in is kept as written, its marks inside words too ("2*3", "CO_2"). Each text is sought from where the
// one before it was found, as a note's texts come in its rows' order, so an answer is crossed about once.

import type { SetAside } from './find';
import type { Row } from './item';
import { namingKey } from './lower';
import { plainMarkdown } from './markdown';
import { firstLineMinutes, onlyMinutes, titleMinutes } from './minutes';
import { onlyCarriedOn, readName, type NameKind } from './names';
import { isParticularValue, noteSection, withoutMark, type NoteSection } from './sections';
import { plainFormula } from './tex';
import { isRecord, keyName, unbracketed, untemplated, withoutPlace } from './words';

// Marks that a reading may take off or keep, and that say nothing in words: emphasis, code, a power, a subscript,
// an escape.
const MARKS = /[*_~`^\\]+/g;

/**
 * A text as texts are compared: its formulas in their plain form, its marks taken out, then its words and numbers in
 * lower case (a power or a subscript as the digit it is), one blank between them and one at each end; '' when it has
 * none. A line of the answer and a line shown are compared in this one form, whatever dress the reading took off
 * ("CO_2" and "CO₂", "x^2" and "x²", "2*3" as written or "**2*3**").
 */
function words(text: string): string {
  const plain = FORMULA.test(text) ? plainText(text) : text;
  const bare = plain.normalize('NFKC').replace(MARKS, '').toLowerCase().replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
  return bare === '' ? '' : ` ${bare} `;
}

// What a whiteboard step does ("write", "heading"…): a word of the lesson's format, never a text of the lesson.
const BOARD_ACTIONS = new Set(['heading', 'write', 'equation', 'highlight', 'diagram']);

// Keys whose values say how a step, a slide or a segment looks or moves or what it is, never what is taught: its
// kind, id, colour, size, place, effect, picture, voice, language, times ("type": "write", "color": "red",
// "image": "diagram.png", "voice": "female", "animation": "fade-in", "startTime": "00:30").
const PRESENTATION = new RegExp(
  '^(?:type|kind|mode|format|layout|style|id|uuid|(?:step|slide|segment|scene|item)id|size|fontsize|font|width|height|[xyz]|left|top|' +
    'position|align(?:ment)?|opacity|zindex|layer|voice|speaker|language|lang|locale|start|end|timestamps?|(?:start|end)(?:time|at)|' +
    '(?:created|updated)at)$|(?:colou?r|image|img|picture|photo|icon|url|src|filename|animation|effect|transition|audio|sound)s?$',
);

// A line break, also one written in a table's cell.
const LINE_BREAK = /\n|<br\s*\/?>/i;
// A table's delimiter row ("|---|:--:|", "--- | ---"), under its header.
const DELIMITER_ROW = /^(?=[^|]*\|)\s*\|?\s*:?-+:?\s*(?:\|\s*:?-+:?\s*)*\|?\s*$/;

/** A line of a text of the answer, and the record that holds it (by number). */
interface Text {
  line: string;
  record: number;
  /** Whether more lines of its text follow it. */
  over: boolean;
  /** Whether the answer has it under a section the sections table names, or it is one ("Materials: chalk"). */
  aside: boolean;
}

// Keys whose text is what a record says under its name.
const SAYING_KEY = /^(?:content|narration|body|text|description|details|bullets|(?:key|bullet)?points|visual|equation|activity|activities|notes?)$/;
// A line that heads what follows it: a heading, a line wholly in bold, a label alone ("Materials:").
const HEADING_LINE = /^\s*(?:#{1,6}\s|(?:\*\*|__)[^*_]+(?:\*\*|__)\s*:?\s*$|[^:]{1,60}:\s*$)/;
// A line that opens with a label: "**Time:** 10 mins", "Teacher's Activity: …", "Class: Pry 5".
const LABELLED_LINE = /^\s*(?:\*\*|__|[^:]{1,60}:\s)/;

/**
 * The section of the note that has no field on the screen, or the objectives, that a name, a heading or a labelled
 * line names; null when it names none.
 */
function asideNamed(line: string): NoteSection | null {
  const section = noteSection(withoutMark(plainMarkdown(untemplated(line))));
  return section !== null && !section.sentence ? section : null;
}
const namesAside = (line: string) => asideNamed(line) !== null;

/** A key of the model's own in words, as a section's name: "instructional_materials" gives "instructional materials". */
const spokenKey = (key: string) => key.replace(/[_-]+/g, ' ');

/**
 * The lines of every text an answer holds, in the answer's order, each marked as under a section or not: under a
 * key that names one, or after a heading, a record's name or a text's first line that names one, up to the next
 * heading or labelled line. A line that the reading set aside counts as kept only where the answer has it so.
 */
function answerTexts(value: unknown): Text[] {
  const texts: Text[] = [];
  const stack: [value: unknown, key: string, record: number, parent: Record<string, unknown> | null, under: boolean][] = [[value, '', 0, null, false]];
  let records = 0;
  // Whether the lines that follow stand under a section.
  let block = false;
  while (stack.length > 0) {
    const [next, key, record, parent, under] = stack.pop() as [unknown, string, number, Record<string, unknown> | null, boolean];
    if (typeof next === 'string') {
      const name = keyName(key);
      if ((name === 'action' && BOARD_ACTIONS.has(next.trim().toLowerCase())) || PRESENTATION.test(name)) continue;
      const lines = next.split(LINE_BREAK).filter((line) => /[\p{L}\p{N}]/u.test(line) || DELIMITER_ROW.test(line));
      // A key that names a step, a slide, a segment or an activity heads what the record holds.
      const heading = namingKey(name) || (name === 'content' && parent !== null && /^heading$/i.test(String(parent.action ?? '').trim()));
      const keyed = key !== '' && !heading && !SAYING_KEY.test(name) && !/^\d+$/.test(key);
      // A key of the model's own names a section, or gives one with its value ("topic": "Football: Passing the Ball").
      const named = keyed && (namesAside(spokenKey(key)) || namesAside(`${spokenKey(key)}: ${lines[0] ?? ''}`));
      if (keyed) block = named;
      const inside = under || named;
      lines.forEach((line, i) => {
        // A row of a table is a section's when a cell of its first two names one alone ("| Assignment | Draw… |").
        if (/^\s*\|/.test(line)) {
          const cells = line.split('|').map((cell) => cell.trim()).filter((cell) => cell !== '').slice(0, 2);
          block = false;
          if (!DELIMITER_ROW.test(line) && !DELIMITER_ROW.test(lines[i + 1] ?? '')) texts.push({ line: line.trim(), record, over: i < lines.length - 1, aside: inside || cells.some((cell) => asideNamed(cell)?.rest === '') });
          return;
        }
        const section = inside ? null : asideNamed(line);
        let aside = inside || section !== null;
        // A section's name alone heads the lines that follow it, and so does the first line of a text over the text's
        // other lines; a heading or a labelled line of anything else ends it. A labelled line ("**Teacher's activity:**
        // …") is never under a section.
        if (section !== null) block = section.rest === '' || (i === 0 && (heading || lines.length > 1));
        else if ((heading && i === 0) || HEADING_LINE.test(line) || LABELLED_LINE.test(line)) block = false;
        else aside ||= block;
        // A table's header names its columns, as labels do.
        if (!DELIMITER_ROW.test(line) && !DELIMITER_ROW.test(lines[i + 1] ?? '')) texts.push({ line: line.trim(), record, over: i < lines.length - 1, aside });
      });
    } else if (Array.isArray(next)) {
      for (let i = next.length - 1; i >= 0; i--) stack.push([next[i], key, record, parent, under]);
    } else if (isRecord(next)) {
      const own = ++records;
      const inside = under || (key !== '' && !/^\d+$/.test(key) && namesAside(spokenKey(key)));
      const entries = Object.entries(next);
      for (let i = entries.length - 1; i >= 0; i--) stack.push([entries[i][1], entries[i][0], own, next, inside]);
    }
  }
  return texts;
}

// What parts a label from what it names or says: a bar, a colon before a blank, a dash or an arrow between blanks, dot leaders,
// brackets, a bullet or a clock set between a name and its minutes.
const SEPARATORS = /\s*(?:\||:(?=\s|$)|\s(?:[-–—→⇒➔➜]|->|=>)\s|\.{2,}|[()[\]•·⏱⏰])\s*/gu;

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
function onlyDress(piece: string, stands: Stands): boolean {
  if (cheapDress(piece, stands)) return true;
  // A section's or one side's name beside what it names; alone on its line, the label of a list or a section over the
  // lines that follow it ("Objectives", "Materials", "Lesson procedure").
  const name = readName(piece);
  if (name.title === '') return true;
  if (stands === 'beside') return !['stage', 'minutes'].includes(name.kind);
  return stands === 'over' && HEADS_WHAT_FOLLOWS.includes(name.kind) && !/[.!?]$/.test(piece.trim());
}

/** Whether a piece is dress that short tests know: a number or a time beside other pieces, minutes, a label of its place. */
const cheapDress = (piece: string, stands: Stands) =>
  (stands === 'beside' && !/\p{L}/u.test(piece)) || titleMinutes(piece)?.title === '' || withoutPlace(piece) === '' || onlyCarriedOn(piece);

/** How a piece stands on its line: beside others, alone over more lines of its text, or alone as the last of them. */
type Stands = 'beside' | 'over' | 'last';

const HEADS_WHAT_FOLLOWS: NameKind[] = ['objectives', 'aside', 'list', 'wrapper'];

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

/**
 * The rows' titles and lines as one text of words, where each begins in it, and each by its words: a text is found
 * whole at once, and a piece of one by where its rarest word stands, from where the last text was found.
 */
class Shown {
  private readonly text: string;
  private readonly starts: number[] = [];
  private readonly places: Place[] = [];
  private readonly lines = new Map<string, number[]>();
  /** Where each word stands in the text, in order. */
  private readonly words = new Map<string, number[]>();
  /** Where the last text was found in the rows' text, and its place. */
  at = 0;
  place: Place | null = null;

  constructor(rows: string[][]) {
    const parts: string[] = [];
    let at = 0;
    rows.forEach((lines, row) =>
      lines.forEach((line, i) => {
        const said = words(line);
        const part = `${said}\u0001`;
        this.starts.push(at);
        this.places.push({ row, line: i - 1 });
        const same = this.lines.get(said);
        if (same === undefined) this.lines.set(said, [at]);
        else same.push(at);
        let word = at + 1;
        for (const each of said.slice(1, -1).split(' ')) {
          if (each === '') continue;
          const where = this.words.get(each);
          if (where === undefined) this.words.set(each, [word]);
          else where.push(word);
          word += each.length + 1;
        }
        parts.push(part);
        at += part.length;
      }),
    );
    this.text = parts.join('');
  }

  /** Whether a title or line of the rows is the text: the first at or after the last found, else the last before. */
  whole(text: string): boolean {
    const starts = this.lines.get(text);
    if (starts === undefined) return false;
    const next = firstAtOrAfter(starts, this.at);
    return this.foundAt(next < starts.length ? starts[next] : starts[starts.length - 1]);
  }

  /**
   * Whether the rows hold the text anywhere: the first after the last found, else the last before. Only the places of
   * its rarest word are tried, so that a text is sought in about as many steps as that word is shown.
   */
  holds(text: string): boolean {
    let rarest: number[] | undefined;
    let offset = 0;
    let from = 1;
    for (const each of text.slice(1, -1).split(' ')) {
      const where = this.words.get(each);
      if (where === undefined) return false;
      if (rarest === undefined || where.length < rarest.length) [rarest, offset] = [where, from];
      from += each.length + 1;
    }
    if (rarest === undefined) return false;
    const next = firstAtOrAfter(rarest, this.at + offset);
    for (let i = next; i < rarest.length; i++) if (this.text.startsWith(text, rarest[i] - offset)) return this.foundAt(rarest[i] - offset);
    for (let i = next - 1; i >= 0; i--) if (this.text.startsWith(text, rarest[i] - offset)) return this.foundAt(rarest[i] - offset);
    return false;
  }

  private foundAt(index: number): boolean {
    if (index < 0) return false;
    const next = firstAtOrAfter(this.starts, index + 1);
    [this.at, this.place] = [index, this.places[next - 1]];
    return true;
  }
}

/** The first place in ascending numbers whose number is at least `value`; their count when none is. */
function firstAtOrAfter(numbers: number[], value: number): number {
  let [low, high] = [0, numbers.length];
  while (low < high) {
    const mid = (low + high) >> 1;
    if (numbers[mid] < value) low = mid + 1;
    else high = mid;
  }
  return low;
}

/**
 * The rows with every text of the answer that nothing shown holds put into the stage it stood under. `setAside`
 * are the texts of the sections the reading kept out of the rows on purpose.
 */
export function keepEveryText(answer: unknown, rows: Row[], objectives: string | null, setAside: SetAside): Row[] {
  if (rows.length === 0) return rows;
  const descriptions = rows.map((row) => (row.description === '' ? [] : row.description.split('\n')));
  const shown = new Shown(rows.map((row, i) => [row.title, ...descriptions[i]]));
  // The objectives hold their texts in the words they were given; a section set aside holds its lines whole, also
  // after the label a reading put before one ("Teacher's activity: …" of a table's column).
  const objectiveWords = words(objectives ?? '');
  const apart = (texts: string[]) => new Set(texts.flatMap((text) => [text, /^[^:]{1,60}:\s+(.+)$/.exec(text)?.[1] ?? ''].map(words)));
  const [namesApart, sectionsApart] = [apart(setAside.names), apart(setAside.sections)];
  // Whether the line now sought stands under a section in the answer.
  let aside = false;
  const setApartLines = { has: (text: string) => namesApart.has(text) || (aside && sectionsApart.has(text)) };
  const elsewhere = (text: string) => setApartLines.has(text) || objectiveWords.includes(text);
  /** Whether a piece of a line is shown: as dress, found, or as a name without its place and minutes ("1. Introduction"). */
  const held = (piece: string, stands: Stands): boolean => {
    const text = words(piece);
    if (text === '' || cheapDress(piece, stands) || elsewhere(text) || shown.holds(text)) return true;
    if (onlyDress(piece, stands)) return true;
    const title = words(readName(piece).title);
    return title !== '' && title !== text && shown.holds(title);
  };
  /** Whether a line is shown or set aside: whole, piece by piece, or as a section of the note. */
  const kept = (line: string, over: boolean): boolean => {
    const plain = FORMULA.test(line) ? plainText(line) : line;
    // Formula source with no plain form is sought whole.
    if (FORMULA.test(plain)) {
      const formula = words(plain);
      return shown.whole(formula) || shown.holds(formula) || elsewhere(formula);
    }
    const bare = undressed(untemplated(plain));
    const whole = words(bare);
    if (whole === '' || shown.whole(whole) || elsewhere(whole)) return true;
    // A name with its minutes ("Introduction (5 minutes)") is shown by its title.
    const timed = titleMinutes(bare);
    if (timed !== null && (timed.title === '' || shown.whole(words(timed.title)) || shown.whole(words(readName(timed.title).title)))) return true;
    const pieces = piecesOf(bare);
    const stands: Stands = pieces.length > 1 ? 'beside' : over ? 'over' : 'last';
    if (pieces.every(({ piece }) => held(piece, stands))) return true;
    // Minutes that open a line before what happens ("Time: 5 minutes. Teacher shows a goat.") time its stage: the rest is
    // what is shown.
    const rest = firstLineMinutes(bare)?.rest ?? '';
    if (rest !== '' && (shown.whole(words(rest)) || elsewhere(words(rest)))) return true;
    // A section the sections table names, or a line of the note's particulars without their names ("Mathematics ·
    // JSS1 · Second Term"), one of them at least a class, a term, a date or minutes.
    const particulars = bare.split(PARTICULARS);
    return (
      setApart(bare) ||
      (particulars.some((piece) => isParticularValue(piece) || onlyMinutes(piece) !== null) &&
        particulars.every((piece) => isParticularValue(piece) || onlyMinutes(piece) !== null || namesApart.has(words(piece)) || sectionsApart.has(words(piece))))
    );
  };
  /**
   * A line as it is kept: formulas plain, Markdown's dress off (but a mark inside a word, which is written: "2*3",
   * "CO_2"), from its first piece that is more than dress ("5 mins: Pair work").
   */
  const asKept = (line: string, over: boolean): string => {
    const plain = FORMULA.test(line) ? plainText(line) : line;
    if (FORMULA.test(plain)) return plain;
    const bare = plainMarkdown(untemplated(plain));
    const pieces = piecesOf(bare);
    const stands: Stands = pieces.length > 1 ? 'beside' : over ? 'over' : 'last';
    return bare.slice(pieces.find(({ piece }) => !onlyDress(piece, stands))?.at ?? 0);
  };
  // What each row gains, by the line it goes after (-1: at the head of its description).
  const gained = rows.map(() => new Map<number, string[]>());
  const put = ({ row, line }: Place, text: string) => {
    const after = gained[row].get(line);
    if (after === undefined) gained[row].set(line, [text]);
    else after.push(text);
  };
  // The last text found in a row: how far its row's texts have come, and the record it stood in. The texts found
  // nowhere since, waiting for the next one found, which may be of their own record.
  let last: { place: Place; record: number } | null = null;
  let waiting: { text: string; record: number }[] = [];
  const first: Place = { row: 0, line: -1 };
  for (const { line, record, over, aside: under } of answerTexts(answer)) {
    shown.place = null;
    aside = under;
    if (!kept(line, over)) {
      waiting.push({ text: asKept(line, over), record });
      continue;
    }
    const at = shown.place as Place | null;
    if (at === null) continue;
    // A text stands under the stage of the text before it; one that shares its record (a segment, a slide) only
    // with the text after it stands with that one, right before it.
    for (const w of waiting) {
      const own = w.record === record && last?.record !== record;
      put(own ? { row: at.row, line: Math.max(at.line - 1, -1) } : last?.place ?? first, w.text);
    }
    waiting = [];
    const further: boolean = last !== null && last.place.row === at.row && last.place.line > at.line;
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
