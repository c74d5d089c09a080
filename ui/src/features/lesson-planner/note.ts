// A lesson note written as one text, or a lesson lowered to one (lower.ts), read into the outline's entries. A note
// marks its stages its own way (headings, bold labels, capitals, "Name:" lines, items, a table's rows…); a note that
// uses two goes wrong when each line is read by its look, so the note is read once for each mark its lines carry,
// that mark and those above it opening the parts, and the reading that accounts for it best is kept (`consistency`).

import { headAndRest, textItem, writtenMinutes } from './item';
import { markdownLines, type MarkdownLine } from './markdown';
import { markPresentation, noteShown, origins } from './origin';
import { fieldMinutes, firstLineMinutes, lengths, onlyMinutes, titleMinutes, type Minutes } from './minutes';
import { readOnce } from './memo';
import { carriedOn, minutesOnly, PLACE_IN_WORDS, readName, type NameKind } from './names';
import { isParticularsLine, listMark, noteSection, objectivesGiven } from './sections';
import { entry, sayLine, writeLine, type Entry, type Form } from './entry';
import { datedTable, isWorking, minutesColumn, nameLike } from './kinds';
import { inCapitals, isStageName, opensOrCloses, WHO_DOES, withoutPlace } from './words';


/** The mark of a line that may open a part. */
export interface Mark {
  form: Form;
  /** A heading's level; for any other form, how many lists hold the line (an item's own list counted). */
  level: number;
  numbered?: boolean;
  /** A plain label of a name of its own ("Sharing oranges: Teacher shows…"), which no stage's name, place or minutes marks. */
  free?: boolean;
  /** Such a name among the note's title and particulars, before its first other label. */
  head?: boolean;
}

/**
 * One line of the note: a label that may open a part (`name` '' when its text names the part, as a step's line does;
 * `place` when it only says where the part stands, "**Step 2:** Pupils fold…"; `weak` for a name before no sentence,
 * "Numerator: the top number"), a table, writing (`visual`: what a segment shows), or what is said over a board;
 * `source` is the part of a lesson it came from.
 */
export type Line = (
  | { kind: 'label'; mark: Mark; name: string; rest: string; text: string; topic?: boolean; place: boolean; weak?: boolean; narrated?: Minutes; next?: string }
  | { kind: 'table'; rows: Entry[]; timed: boolean; dated: boolean; written: Piece[]; header: string[]; cells: string[][]; apart?: boolean }
  | { kind: 'written'; text: string; visual?: boolean }
  | { kind: 'said'; text: string }
  | { kind: 'blank' }
) & { source?: number; at?: number };

/** A line's text and the id of the line of the answer it is (see origin.ts). */
export interface Piece {
  text: string;
  at: number;
}

type Label = Extract<Line, { kind: 'label' }>;

// The prompt's own label before an activity line.
const ACTIVITY_LABEL = /^ACTIVITY\s*:/i;
// A line between banners of equals signs; a rule of equals signs alone is none ("=====" under a sum).
const BANNERED = /^={2,}\s*([^\s=].*?)\s*={2,}$/;
// A column of what one side does: "Teacher's activity", "Pupils' activities", "Learners".
const SIDE_COLUMN = /teacher|pupil|student|learner|children|resource|material|remark|assessment\s+strateg/i;
// A column that only says what happens, whose cells need no name before them: "Description", "Activities".
const SAYS = /^(?:description|details?|activit(?:y|ies)|content|what happens|procedure|notes?)$/i;
// A label is a short name: not a sentence.
const LABEL_LENGTH = 60;
// Who acts, at the start of a sentence: "Teacher asks: …", "Pupils answer: …".
const WHO_ACTS = /^(?:the\s+)?(?:teachers?|pupils?|students?|learners?|children|class|groups?)\b(?!['’])/i;

/** Whether a name can stand as a label: short, in words, not a sentence (the stop after a label of its place aside, "B."). */
const labelLike = (name: string) =>
  name !== '' && name.length <= LABEL_LENGTH && /\p{L}/u.test(name) && !/[.!?]\s|[.!?]$/.test((withoutPlace(name) || name).replace(/\.{3,}/g, ' ')) &&
  !isWorking(name);

/** Whether what follows a label says what happens, as a sentence: who does what, or words that end with a stop. */
const says = (rest: string) => WHO_ACTS.test(rest) || /^\p{Lu}.*[.!?]["”’)]*$/u.test(rest.split('\n')[0].trim());

/** Whether a text says what happens as a sentence does, rather than naming: it ends with a stop, or says who does what. */
const sentence = (text: string) => !labelLike(text.replace(/["”’)]+$/, '')) || WHO_DOES.test(text);

/** A name without its minutes and its label of place. */
function bareName(name: string): string {
  const timed = titleMinutes(name);
  return withoutPlace(timed ? timed.title : name).replace(/:$/, '').trim();
}

/** Whether a name before a colon labels a part: a section's, a stage's (by name, place or minutes), or in capitals. */
function labels(name: string): boolean {
  const read = readName(name);
  // Minutes given "for" so long say how long something is done ("A bulb on for 10 hours"): they make no stage's name.
  const timed = titleMinutes(name);
  const done = timed !== null && givenFor(name, timed.title) && read.place === '' && !isStageName(read.title);
  return read.kind !== 'stage' || (read.stageLike && !done) || inCapitals(bareName(name));
}

// ---- Tables ----

/** Whether a cell only says where its row stands: "1", "2.", "Step 1", "Stage II". */
const placeCell = (cell: string) => {
  const read = readName(cell);
  return /^\d+\.?$/.test(cell) || (read.title === '' && read.minutes === null && read.place !== '');
};

/**
 * A table's rows as entries, its columns known by headers and cells: minutes (`minutesColumn`), places ("Step 1"),
 * the stage (the first other naming column), the rest each cell after its column's name; a row with a total is one.
 */
function tableEntries(header: string[], rows: string[][], rowIds: number[]): { rows: Entry[]; timed: boolean } {
  const width = rows.reduce((most, row) => Math.max(most, row.length), header?.length ?? 0);
  const column = (i: number) => rows.map((row) => row[i] ?? '').filter((cell) => cell !== '');
  const columns = Array.from({ length: width }, (_, i) => i);
  const time = minutesColumn(header, rows);
  const placeAt = columns.find((i) => i !== time && column(i).length > 0 && column(i).every(placeCell)) ?? -1;
  const free = columns.filter((i) => i !== time && i !== placeAt);
  const stageAt =
    free.find((i) => !SIDE_COLUMN.test(header?.[i] ?? '') && column(i).some((cell) => nameLike(cell) && !placeCell(cell))) ??
    (placeAt < 0 ? free[0] : undefined) ?? -1;
  const read = rows.map((row, r) => {
    const id = rowIds[r] ?? -1;
    const total = row.find((cell) => cell !== '' && readName(cell).kind === 'total');
    if (total !== undefined) return entry(total, [], [], { value: total, nameAt: id });
    const place = (row[placeAt] ?? '').replace(/\.$/, '');
    const stage = (row[stageAt] ?? '').replace(/\s*\n\s*/g, ' ');
    const name = place === '' || stage === '' ? place || stage : `${place}${/^\d+$/.test(place) ? '.' : ':'} ${stage}`;
    const lines = columns
      .filter((i) => i !== time && i !== placeAt && i !== stageAt && (row[i] ?? '') !== '')
      .map((i) => (header?.[i] && !SAYS.test(header[i]) ? `${header[i]}: ${row[i]}` : row[i]));
    const cell = row[time] ?? '';
    const length = cell === '' ? null : /^\d+(?:\.\d+)?$/.test(cell) ? fieldMinutes(Number(cell)) : fieldMinutes(cell);
    const ids = { nameAt: id, at: lines.map(() => id), row: true };
    return entry(name, lines, [], length ? { length, lengthText: /^\d+(?:\.\d+)?$/.test(cell) ? `${cell} minutes` : cell, lengthAt: id, ...ids } : ids);
  });
  return { rows: read, timed: time >= 0 };
}

/**
 * Whether the rows of places after a stage's row ("| Step 1 | | … |") are its steps: the row only names the stage,
 * or the minutes are the stage's row's alone, its steps' alone, or both alike (two steps or more adding up to it).
 */
function rowTakesSteps(row: Entry, after: Entry[]): boolean {
  const run: Entry[] = [];
  for (const next of after) {
    if (next.name === '' || readName(next.name).title !== '') break;
    run.push(next);
  }
  if (run.length === 0 || row.lines.length === 0) return true;
  const timed = run.filter((step) => step.length !== null);
  if (row.length === null) return timed.length === run.length;
  if (timed.length === 0) return true;
  const sum = timed.reduce((total, step) => total + (step.length?.to ?? 0), 0);
  return timed.length === run.length && run.length > 1 && sum === row.length.to;
}

// ---- Each line, and how it is marked ----

// An item on one line, its parts between bars, one of them its minutes: "Introduction | 5 minutes | Teacher…".
const BARRED = /\S\s*\|\s*\S/;
/** Whether a cell only gives minutes: "5", "5 mins", "0 - 5 mins", "9:00 - 9:10". */
const minutesCell = (cell: string) => /^\d+(?:\.\d+)?$/.test(cell) || onlyMinutes(cell) !== null;
/** Whether a line is an item on one line, its parts between bars, one of them its minutes. */
const barredLine = (text: string) => BARRED.test(text) && text.split('|').some((cell) => minutesCell(cell.trim()));

// A stop that ends a sentence; the one after a unit ("Warm-up: 5 mins.") does not.
const SENTENCE_END = /(?:[!?]|(?<!\b(?:mins?|hrs?))\.)$/i;
// A name of how long something takes, or of what a sum comes to ("Answer: 30 minutes"), which no stage is: "Time".
const NO_STAGE = /^(?:(?:lesson|class)\s+)?(?:time|duration|length|answer|solution)(?:\s+(?:allowed|allocated|needed|taken))?$/i;

/** Whether a line gives its minutes "for" so long after its name ("Practise with your partner for 5 minutes"). */
const givenFor = (line: string, title: string) => line.startsWith(title) && /^\s*for\b/i.test(line.slice(title.length));

/**
 * Whether a line of a name and its minutes names a stage, not a sentence of how long something takes: no stop ends
 * it, no "for" leads the minutes ("Practise with your partner for 5 minutes"), no sum ("8:15 - 8:45 = 30 minutes").
 */
function timedName(line: string, title: string): boolean {
  return !SENTENCE_END.test(line) && !givenFor(line, title) && !/=|[.!?:;]\s/.test(title) && !NO_STAGE.test(title.trim());
}

/** Whether a label only says where its part stands, with no name of its own ("Step 1", "Step 2 (5 mins): Pupils…"). */
function placeOnly(name: string, rest: string): boolean {
  const [label, after] = name === '' ? headAndRest(rest) : [name, rest];
  const read = readName(label);
  if (read.place === '') return false;
  const own = read.title || after.split('\n')[0].trim();
  return own === '' || sentence(own);
}

const label = (name: string, rest: string, text: string, form: Form, level: number, numbered = false): Label => {
  const mark = { form, level, ...(numbered ? { numbered } : {}) };
  return { kind: 'label', mark, name, rest, text, place: placeOnly(name, rest) };
};

/** A label, unless it names one side's part of a stage ("**Teacher's activity:**") without minutes of its own. */
function sideOrLabel(name: string, rest: string, whole: string, form: Form, level: number): Line {
  const read = readName(name);
  const timed = read.minutes !== null && whole.trim().startsWith(name);
  return read.kind === 'side' && !timed ? { kind: 'written', text: whole.trim() } : label(name, rest, whole.trim(), form, level);
}

/** A line of plain text read by its words: a label ("Name:", "Name (5 mins)"), a step's line ("Step 2: …"), writing. */
function lineOf(line: string, level: number): Line {
  const text = line.trim();
  // Minutes written beside a name in capitals ("INTRODUCTION (5 minutes)") leave it in capitals.
  const form = (name: string): Form => (inCapitals(titleMinutes(name)?.title || name) ? 'caps' : 'plain');
  const step = (): Line => {
    const place = text.slice(0, text.length - withoutPlace(text).length);
    return label('', text, text, form(place.trim() !== '' ? place : headAndRest(text)[0]), level);
  };
  if (ACTIVITY_LABEL.test(text)) return label('', text, text, 'activity', 0);
  // A line between banners of equals signs ("=== Introduction (5 mins) ===") is set as a heading is.
  const bannered = BANNERED.exec(text);
  if (bannered) return setLabel(bannered[1], 'heading', 1);
  // Minutes before a stage's name ("Time: 5 minutes — Step 1: Collect data") time it as minutes after it do.
  const [before, after] = headAndRest(text);
  const moved = after !== '' && firstLineMinutes(before)?.rest === '' && labelLike(after) && readName(after).stageLike ? lineOf(`${after} (${before})`, level) : null;
  if (moved?.kind === 'label') return { ...moved, text };
  // Minutes alone, perhaps labelled ("Time: 10 minutes"), time the section they stand in.
  if (firstLineMinutes(text)?.rest === '') return { kind: 'written', text };
  if (barredLine(text)) return step();
  // Working ("345", "2x + y = 500") is written, never a label of a place or a name.
  if (isWorking(text)) return { kind: 'written', text };
  // A label of a place alone ("Step I:") names what follows it, as does one before a stage's name ("Step 2: Review").
  const afterPlace = withoutPlace(text);
  if ((afterPlace === '' && /\p{L}/u.test(text)) || (afterPlace !== text && labelLike(afterPlace.replace(/:$/, '')) &&
    readName(afterPlace).stageLike && readName(afterPlace).title !== '')) {
    return label(text.replace(/\s*:$/, ''), '', text, form(text), level);
  }
  // A step: a line that starts with a label of its place ("Step 2: …", "2. …", "Step 2 (10 mins): …"), or with minutes.
  const [head, rest] = headAndRest(text);
  if (afterPlace !== text || (rest !== '' && bareName(head) === '')) return step();
  const name = text.endsWith(':') ? text.slice(0, -1).trim() : '';
  // A sentence of who does what that leads into what follows is writing; a short one stays a label ("Teacher asks:").
  const leadIn = WHO_DOES.test(name) && name.split(/\s+/).length > 3;
  if (labelLike(name) && !name.includes(':') && !leadIn) return sideOrLabel(name, '', text, form(name), level);
  if (labelLike(text) && inCapitals(text)) return label(text, '', text, 'caps', level);
  // A line that only names a section of the note ("Objectives", "Time allocation") or a stage ("Introduction") heads it.
  const section = noteSection(text);
  const apart = readName(text).kind === 'minutes' && !/\d/.test(text);
  const named = (section && !section.sentence && section.rest === '') || (isStageName(text) && !section) || apart;
  if (labelLike(text) && named) return label(text, '', text, 'plain', level);
  // A total given after "=" ("Total = 40 mins") is the total, as one given after a colon is.
  if (section?.kind === 'total' && section.rest !== '' && /=/.test(text.slice(0, text.length - section.rest.length))) {
    return label(text.slice(0, text.length - section.rest.length).replace(/[\s=]+$/, ''), section.rest, text, 'plain', level);
  }
  if (rest !== '' && head !== text && labelLike(head) && labels(head)) return sideOrLabel(head, rest, text, form(head), level);
  // A name of its own before what happens ("Sharing oranges: Teacher shows an orange.") may label a stage too, as a
  // mark of its own: a reading takes it as one only where that accounts for the note better ("Kingdom: Animalia").
  if (rest !== '' && head !== text && labelLike(head) && !sentence(head) && !/[|]/.test(head)) {
    const read = sideOrLabel(head, rest, text, 'plain', level);
    return read.kind === 'label' ? { ...read, mark: { ...read.mark, free: true }, weak: !says(rest) } : read;
  }
  // A stage named with its minutes and nothing else: "Introduction (5 minutes)", "Evaluation – 5 mins".
  const timed = titleMinutes(text);
  if (rest === '' && timed && labelLike(timed.title) && labels(text) && timedName(text, timed.title)) return sideOrLabel(text, '', text, form(text), level);
  // A short name with its minutes after a blank and nothing else, as a quick note is written ("Shape hunt 15mins").
  const spaced = text.length <= LABEL_LENGTH + 20 ? SPACED_MINUTES.exec(text) : null;
  if (rest === '' && spaced && bareTitle(spaced[1]) && onlyMinutes(spaced[2]) !== null) {
    return sideOrLabel(`${spaced[1]} - ${spaced[2]}`, '', text, form(spaced[1]), level);
  }
  return { kind: 'written', text };
}

// A line that ends with minutes in digits after a blank: "Shape hunt 15mins", but not "Practise … for 5 minutes".
const SPACED_MINUTES = /^(\S.*?)(?<!\s(?:for|in|about|within|after|over|takes?|lasts?|spend|spends))\s+(\d{1,3}\s*min(?:ute)?s?)$/i;

/** Whether a text is a name of a few words and no more: it opens with a capital and holds no stop, colon, comma or digit, nor who does what. */
const bareTitle = (text: string) =>
  text.split(/\s+/).length <= 6 && /^\p{Lu}/u.test(text) && labelLike(text) && !/[.!?:;,\d]/.test(text) && !WHO_DOES.test(text);

/** Whether a line over a paragraph may name it, as a title is written ("Types of Quantities"), if that reads better. */
function headsParagraph(text: string): boolean {
  const words = text.trim().split(/\s+/);
  return words.length <= 6 && words.every((word) => word.length <= 3 || /^\p{Lu}/u.test(word)) && /^\p{Lu}/u.test(text) && labelLike(text) &&
    !/[.!?:;,]/.test(text) && !WHO_DOES.test(text) && titleMinutes(text) === null && firstLineMinutes(text) === null;
}

/** A label by how it is set (a heading, a line in bold, a lesson's part): its text names it, unless a step's line. */
export function setLabel(text: string, form: Form, level: number): Label {
  // An item on one line with its parts between bars ("### Introduction | 5 minutes | …") names itself however set.
  if (BARRED.test(text)) return label('', text, text, ACTIVITY_LABEL.test(text) && form !== 'part' ? 'activity' : form, level);
  const read = lineOf(text, level);
  // Set alone as a label, a label of its place before a name of its own ("**Step I: Meaning of a noun**") is that
  // name, as one before a stage's name is: what follows it (its minutes, what each side does) is its writing.
  if (read.kind === 'label' && read.name === '' && read.mark.form !== 'activity' && placedName(text)) return label(text.replace(/\s*:$/, ''), '', text, form, level);
  if (read.kind === 'label' && read.name === '') return { ...read, mark: { ...read.mark, form: read.mark.form === 'activity' && form !== 'part' ? 'activity' : form, level } };
  const name = text.replace(/\s*:$/, '');
  return label(name, '', text, form, level);
}

/**
 * Whether a line is a label of its place in words and a name of its own, nothing else: "Step I: Meaning of a noun",
 * "Step 3: Who is my neighbour?", not "Step 1: Teacher greets the class." nor "Step 2: Introduction - Teacher tells…".
 */
function placedName(text: string): boolean {
  const name = withoutPlace(text).replace(/\s*:$/, '');
  const [head, rest] = headAndRest(name);
  const whole = rest === '' ? head === name : !says(rest) && firstLineMinutes(rest) === null;
  // Signs and all, the place says a name follows ("Stage 2: Fraction × Fraction"), a question too ("Step 3: Who …?").
  const asked = name.replace(/\?(?=\s*(?:[-–—(|]|$))/, '');
  return PLACE_IN_WORDS.test(text.trim()) && name !== text.trim() && whole && nameLike(name) && !/[.!?](?:\s|$)/.test(asked) &&
    !WHO_DOES.test(name);
}

/** The Markdown parser's lines, each read as a label (a heading, a bold line, or by its words), a table or writing. */
export function noteLines(lines: MarkdownLine[], ids: number[] = [], whole = true): Line[] {
  const idOf = (line: number | undefined) => (line === undefined ? -1 : ids[line] ?? -1);
  // A line alone after an empty line, with a line under it.
  const heads = (i: number) => lines[i].kind === 'text' && (i === 0 || lines[i - 1].kind === 'blank') && (lines[i + 1]?.kind === 'text' || lines[i + 1]?.kind === 'item');
  // Whether the note names two stages or more so, as plain lines.
  let alone: boolean | undefined;
  const setAlone = () => (alone ??= lines.filter((line, i) => {
    const read = line.kind === 'text' && heads(i) ? lineOf(line.text, 0) : null;
    return read?.kind === 'label' && read.mark.form === 'plain' && !read.mark.free && read.rest === '' && readName(read.name).kind === 'stage';
  }).length >= 2);
  const read = lines.map((line, i): Line => {
    switch (line.kind) {
      case 'blank':
        // A line that only sets the blocks out (a rule between them, a fence) says how the note looks.
        if (line.line !== undefined && whole) markPresentation([idOf(line.line)]);
        return { kind: 'blank' };
      case 'table': {
        const { rows, timed } = tableEntries(line.header, line.rows, line.rowLines.map(idOf));
        const written = [line.headerLine, line.delimiterLine, ...line.rowLines].map((at, r) => ({ text: line.written[r], at: idOf(at) }));
        return { kind: 'table', rows, timed, dated: !timed && datedTable(line.rows), written, header: line.header, cells: line.rows };
      }
      case 'heading': {
        const level = line.strong ? (line.depth === undefined ? 0 : line.depth + 1) : line.level;
        const read = setLabel(line.text, line.strong ? 'bold' : 'heading', level);
        return read.name === '' ? read : sideOrLabel(read.name, '', line.text, read.mark.form, level);
      }
      case 'bold': {
        const name = line.label.replace(/\s*:$/, '').trim();
        const rest = line.rest.replace(/^(?::\s*|[-–—]\s+)/, '').trim();
        const whole = `${line.label} ${line.rest}`.trim();
        const level = line.depth === undefined ? 0 : line.depth + 1;
        if (ACTIVITY_LABEL.test(whole)) return label('', whole, whole, 'activity', 0);
        if (barredLine(whole)) return label('', whole, whole, 'bold', level);
        return labelLike(name) ? sideOrLabel(name, rest, whole, 'bold', level) : lineOf(whole, level);
      }
      case 'item': {
        // A line after an item's first stands inside the item, a level below it.
        if (!line.first) return lineOf(line.text, line.depth + 1);
        const read = lineOf(line.text, line.depth);
        if (read.kind === 'label') {
          if (read.mark.form === 'activity') return read;
          const own = line.number !== null && read.name === '' ? numberedText(line) : read.rest;
          const text = read.name === '' ? own : line.number !== null ? numberedText(line) : read.text;
          const item = label(read.name, own, text, 'item', line.depth, line.number !== null);
          // Among items, one of a name of its own is marked as the others are ("- Sharing oranges: …"); only a weak
          // one without lines of its own under it stays apart.
          const next = lines[i + 1];
          const holds = next?.kind === 'item' && !next.first && next.depth === line.depth;
          return read.mark.free ? { ...item, weak: read.weak && !holds } : item;
        }
        return line.number === null ? read : label('', numberedText(line), numberedText(line), 'item', line.depth, true);
      }
      case 'text': {
        const own = lineOf(line.text, 0);
        // A name of no stage or section that leads into what follows, under a line of its paragraph ("Worked example
        // for a maize farm:" under its stage's name), marks a stage only as a name of its own does.
        const within = own.kind === 'label' && own.rest === '' && line.text.trim().endsWith(':') && lines[i - 1]?.kind === 'text' && !labels(own.name);
        const read: Line = within ? { ...own, mark: { ...own.mark, free: true } } : own;
        const next = lines[i + 1];
        // Writing under it, or a name of its own before what happens ("Starch: blue-black.").
        const under = next?.kind === 'text' || next?.kind === 'item' ? lineOf(next.text, 0) : null;
        const writing = under?.kind === 'written' || (under?.kind === 'label' && under.mark.free === true);
        if (read.kind !== 'written' || !heads(i) || !writing) return read;
        // In a note that names its stages on lines alone over what happens in them, a name of a few words set so is
        // one of its stages ("Number Game" after "Writing Numbers - 12 minutes").
        if (setAlone() && (headsParagraph(line.text) || bareTitle(line.text))) return label(line.text, '', line.text, 'plain', 0);
        return headsParagraph(line.text) ? { ...label(line.text, '', line.text, 'plain', 0), mark: { form: 'plain', level: 0, free: true }, weak: true } : read;
      }
    }
  });
  // How each line of the answer is shown, in the context of its text: some lines are shown as several (a "<br>").
  const shown = new Map<number, string[]>();
  lines.forEach((line) => {
    const at = idOf(line.line);
    if (at >= 0 && line.shown !== undefined) shown.set(at, [...(shown.get(at) ?? []), line.shown]);
  });
  if (whole) shown.forEach((pieces, at) => noteShown(at, pieces.join('\n')));
  return read.map((line, i) => {
    const at = idOf(lines[i].line);
    return at < 0 ? line : { ...line, at };
  });
}

/** The first line of a numbered item with its number as it was written ("3) Pupils read."). */
const numberedText = (line: Extract<MarkdownLine, { kind: 'item' }>) => `${/^\d+[.)]/.exec(line.shown ?? '')?.[0] ?? `${line.number}.`} ${line.text}`;

// ---- Reading the lines one way ----

/** The kinds of entry whose lines are a list (the objectives, the materials…), not a stage's writing. */
const LISTS: NameKind[] = ['objectives', 'aside', 'particular', 'about', 'minutes', 'total'];
/** The kinds of section whose value on its label's line is all of it. */
const ENDS_ON_ITS_LINE: NameKind[] = ['aside', 'particular', 'total'];
/** The kinds of entry that are no stage of the lesson. */
const SECTIONS: NameKind[] = [...LISTS, 'list', 'wrapper'];

/** What a note written as one text holds: the lines before its first label, and its entries in order. */
export interface TextOutline {
  lines: string[];
  /** The ids of those lines in the answer. */
  at: number[];
  parts: Entry[];
  /** What is said before the first label. */
  said: string[];
  saidAt: number[];
  /** The parts of a lesson that the lines before the first label came from. */
  sources: number[];
}

/** Whether an item names no part of its own, as an objective does; one led by a place ("- Phase 2: …") is a stage's. */
function listItem(line: Label): boolean {
  if (line.name !== '' || line.mark.form !== 'item') return false;
  const unnumbered = line.text.replace(/^\d+[.)]\s+/, '');
  return !/\p{L}/u.test(unnumbered.slice(0, unnumbered.length - withoutPlace(unnumbered).length));
}

/** A mark as a key: two lines have one mark when they are set alike at one level. */
const markKey = (mark: Mark) => `${mark.form}${mark.level}${mark.numbered ? '#' : ''}${mark.free ? '~' : ''}${mark.head ? '^' : ''}`;
const headingLike = (mark: Mark) => mark.form === 'part' || mark.form === 'heading';

/** A text read as an activity is, once: each reading of a note asks again of the same texts. */
const itemOf = readOnce((text: string) => textItem(text));

/** How a line that names its part itself reads by its head ("Step 7: Assignment"), with what follows it, else `next`. */
const headKind = readOnce((text: string, next: string): NameKind => {
  const item = itemOf(text);
  return readName(item.title, item.description.split('\n')[0] || next).kind;
});

/** How the name of a label reads, with what follows it on its line, else with the line written under it. */
const kindOfLabel = (line: Label): NameKind => (line.name === '' ? headKind(line.rest, line.next ?? '') : readName(line.name, line.rest || line.next || '').kind);

/** The kind of an entry: one named for one side (with its own minutes), or "Time" over what happens, is a stage. */
function kindOf(e: Entry): NameKind {
  if (e.topic) return 'about';
  const k = e.name === '' ? headKind(e.lines[0] ?? '', e.lines[1] ?? '') : readName(e.name, e.lines[0] ?? '').kind;
  return k === 'side' || (k === 'minutes' && !minutesOnly(e.lines)) ? 'stage' : k;
}

/** The label of place a part's name gives it, or its first line where it has none ("Step I: Meaning of a noun", "Step 2 (5 mins): …"). */
const placeOf = (name: string, first: string) => readName(name !== '' ? name : headAndRest(first)[0]).place;

/** Whether that label of place is in words ("Step I", "Stage 2"), not a mark ("(ii)", "3."). */
const inWords = (name: string, first: string) => PLACE_IN_WORDS.test(placeOf(name, first));
// The word a place is counted in ("Activity" of "Activity 2 — Warm-up"): stages counted alike are one another's equals.
const placeWord = (name: string, first = '') => /^\S*/.exec(placeOf(name, first).toLowerCase())?.[0];

/** The entry a label opens: its name, and the rest of its line as its first line. */
function labelEntry(line: Label, topic = false): Entry {
  const alone = line.name !== '' && (line.rest === '' || line.rest.endsWith(':'));
  const written = line.name !== '' && line.rest !== '' && !line.rest.includes('\n') ? { written: line.text } : {};
  const narrated = line.narrated ? { narrated: line.narrated } : {};
  const ids = { nameAt: line.at ?? -1, at: line.rest === '' ? [] : [line.at ?? -1] };
  return entry(line.name, line.rest === '' ? [] : [line.rest], [], { alone, topic, form: line.mark.form, ...written, ...narrated, ...ids });
}

/**
 * The steps a stage's own lines hold ("**Step I (5 minutes)**" … "**Step II (15 minutes)**" …), each from a label
 * of its place, set as the first is, to the next; null unless two or more each carry their own minutes, for untimed
 * steps are the stage's writing. `from` is where the first stands among the stage's lines.
 */
function heldSteps(e: Entry, labels: { from: number; line: Label }[]): { from: number; steps: Entry[] } | null {
  if (e.parts.length > 0) return null;
  const naming = labels.filter(({ line }) => kindOfLabel(line) === 'stage' && placeOf(line.name, line.rest) !== '');
  const opening = naming.filter(({ line }) => markKey(line.mark) === markKey(naming[0]?.line.mark ?? line.mark));
  if (opening.length < 2) return null;
  const steps = opening.map(({ from, line }, i) => {
    const step = labelEntry(line);
    for (let k = from + 1; k < (opening[i + 1]?.from ?? e.lines.length); k++) writeLine(step, e.lines[k], e.at?.[k] ?? -1);
    return step;
  });
  return steps.every((step) => stageView(step).minutes !== null && stageView(step).own) ? { from: opening[0].from, steps } : null;
}

/** Whether a part has nothing under its label yet. */
const holdsNothing = (e: Entry) => e.parts.length === 0 && (e.name !== '' ? e.lines.length === 0 : itemOf(e.lines.join('\n')).description === '');

/** Whether a part is named as stages are: by a stage's name, a place or minutes. */
function namedAsStage(e: Entry): boolean {
  if (e.name !== '') return readName(e.name).stageLike;
  const item = itemOf(e.lines.join('\n'));
  return item.minutes !== null || readName(item.title).stageLike;
}

/** Whether two names name one stage, their places, minutes and dress aside. */
const sameName = (a: string, b: string) => {
  const key = (name: string) => readName(name).title.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, '');
  return key(a) !== '' && key(a) === key(b);
};

/** A reading of the note, and how much of it the reading leaves in no part. */
type Reading = TextOutline & { lost: number };

/**
 * The note read with its stages marked by `marks[k]`: the labels of that mark and of every mark above it (`marks` is
 * strongest first) open its parts, and a label of any other mark is writing of the part it stands in. What stands in
 * no part (before the first, or after a list an empty line closed with no stage before it) is the reading's `lost`.
 */
function readWith(noteLines: Line[], marks: string[], k: number): Reading {
  const rank = (key: string) => {
    const at = marks.indexOf(key);
    return at < 0 || at > k ? Infinity : at;
  };
  // How strongly each part was marked, the parts that only say where they stand, and those that hold steps.
  const ranks = new Map<Entry, number>();
  const places = new Set<Entry>();
  const holding = new Set<Entry>();
  const lines: string[] = [];
  const at: number[] = [];
  const parts: Entry[] = [];
  const said: string[] = [];
  const saidAt: number[] = [];
  const sources: number[] = [];
  let lost = 0;
  // The entry the lines written now belong to (none before the first label, or after a list a blank line closed),
  // and how it was opened. `titled` when the stage above held nothing and named no stage right above one of the
  // note's sections: it names the note ("## Farm Tools" over "### Objectives"), and holds no label after them.
  const now: { here: Entry | null; by: 'label' | 'row'; closed: boolean; blank: boolean; stage: Entry | null; titled: boolean } =
    { here: null, by: 'label', closed: false, blank: false, stage: null, titled: false };
  let objectivesSeen = false;
  const objectivesAhead = noteLines.some((line) => line.kind === 'label' && kindOfLabel(line) === 'objectives');
  let topicSeen = false;
  // The labels each stage holds as lines of its own, each with where it stands among them (see `heldSteps`).
  const labelsIn = new Map<Entry, { from: number; line: Label }[]>();
  const writeLabel = (here: Entry, line: Label) => {
    const labels = labelsIn.get(here) ?? labelsIn.set(here, []).get(here);
    labels?.push({ from: here.lines.length, line });
    write(here, line.text, line);
  };
  // The entry that the first line of each part of a lesson went to: what is said over the part goes with it.
  const firstOf = new Map<number, Entry | null>();
  const from = (e: Entry | null, line: Line) => {
    if (line.source === undefined) return;
    if (!firstOf.has(line.source)) firstOf.set(line.source, e);
    const list = e === null ? sources : (e.sources ??= []);
    if (list[list.length - 1] !== line.source) list.push(line.source);
  };
  // Whether a stage may hold a label right under it as its step: one more weakly marked, or one of its own mark that
  // says where it stands ("Step 2"), under a label that names the stage alone in the same part of a lesson; one counted as
  // that stage is, with a name of its own, is the next stage ("Activity 3 — Drag" after "Activity 2 — Click").
  const takes = (e: Entry, line: Label, key: string) =>
    rank(key) > (ranks.get(e) ?? Infinity) ||
    (rank(key) === ranks.get(e) && (line.place || (inWords(line.name, line.rest) && placeWord(e.name) !== placeWord(line.name, line.rest))) &&
      !places.has(e) && e.alone === true && e.sources?.[0] === line.source);
  const open = (e: Entry, by: typeof now.by, line: Line) => {
    parts.push(e);
    const stage = now.stage;
    if (SECTIONS.includes(kindOf(e))) now.titled ||= stage !== null && now.here === stage && holdsNothing(stage) && !namedAsStage(stage);
    else Object.assign(now, { stage: e, titled: false });
    Object.assign(now, { here: e, by, closed: false, blank: false });
    if (line.kind === 'label') ranks.set(e, rank(markKey(line.mark)));
    if (line.kind === 'label' && line.place) places.add(e);
    from(e, line);
  };
  const write = (here: Entry | null, text: string, line: Line) => {
    // What a list closed by an empty line leaves goes on in the stage above it, but for a label under the note's title.
    const into = here ?? (now.closed && !(now.titled && line.kind === 'label') ? now.stage : null);
    if (into) {
      writeLine(into, text, line.at);
      from(into, line);
    } else {
      lost += text.length;
      if (!now.closed) {
        lines.push(text);
        at.push(line.at ?? -1);
        from(null, line);
      }
    }
  };
  for (const line of noteLines) {
    const here = now.here;
    const kind = here ? kindOf(here) : null;
    const isList = kind !== null && LISTS.includes(kind);
    const inStage = here !== null && kind === 'stage' && now.by === 'label';
    if (line.kind === 'blank') {
      // A blank line ends a list of objectives or materials; a stage goes on over its paragraphs.
      if (here && isList && here.lines.length > 0) Object.assign(now, { here: null, closed: true });
      now.blank = true;
      continue;
    }
    const afterBlank = now.blank;
    // Whether no stage came before, but one that holds nothing and names no stage (the model's words, "Here's a plan:").
    const beforeStages = () => now.stage === null || (here === now.stage && holdsNothing(now.stage) && !namedAsStage(now.stage));
    if (line.kind !== 'said') now.blank = false;
    // What is said over a part, or a segment shows, that gives the objectives ("Objectives: state …") is them.
    const given = objectivesSeen || (line.kind !== 'said' && !(line.kind === 'written' && line.visual)) ? '' : objectivesGiven(line.text);
    if (given !== '') {
      objectivesSeen = true;
      parts.push(entry('Objectives', [given], [], { at: [line.at ?? -1], nameAt: line.at ?? -1 }));
      continue;
    }
    if (line.kind === 'said') {
      const over = line.source !== undefined && firstOf.has(line.source) ? firstOf.get(line.source) ?? null : here;
      if (over) {
        sayLine(over, line.text, line.at);
      } else {
        said.push(line.text);
        saidAt.push(line.at ?? -1);
      }
      from(over, line);
      continue;
    }
    if (line.kind === 'written') {
      // A sentence of who will be able to do what, before the first stage, opens the objectives. Whether a stage came
      // before is asked last: it reads the whole stage, which would be read again for each of its lines.
      if (!objectivesSeen && !line.visual && noteSection(line.text)?.kind === 'objectives' && beforeStages()) {
        objectivesSeen = true;
        open(entry('Objectives', [line.text], [], { at: [line.at ?? -1] }), 'label', line);
        continue;
      }
      // What a segment shows beside a list of the note is none of the list; beside "Time", it is what that stage says.
      if (line.visual && here && isList && kind !== 'minutes') sayLine(here, line.text, line.at);
      else if (here && line.source !== undefined && here.sources?.[0] !== line.source && ((!here.alone && (here.form === 'plain' || here.form === 'item') &&
        here.lines.length > 0 && ENDS_ON_ITS_LINE.includes(kind as NameKind)) || (kind === 'objectives' && here.lines.length === 0 && objectivesGiven(here.name) !== ''))) {
        // A section written on one line ("Materials: chalk") holds nothing another part of the lesson writes.
        Object.assign(now, { here: null, closed: true });
        write(null, line.text, line);
      } else if (here && (kind === 'particular' || kind === 'total') && here.form === 'bold' && here.written !== undefined) {
        // A particular given in bold with its value on its line ("**Time:** 1 mins") holds no line after it.
        Object.assign(now, { here: null, closed: false });
        write(null, line.text, line);
      } else write(here, line.text, line);
      continue;
    }
    if (line.kind === 'table' && line.apart) {
      // A schedule of the stages' minutes by name, apart from the stages, is one entry; its header only lays it out.
      const layoutAt = line.written.slice(0, 2).map((piece) => piece.at);
      const rows = line.rows.map((row, i) => ({ ...row, lines: [...row.lines], parts: [...row.parts], at: [...(row.at ?? [])], ...(i === 0 ? { layoutAt } : {}) }));
      open(entry('Time allocation', [], rows), 'row', line);
      Object.assign(now, { here: null, closed: true });
      continue;
    }
    if (line.kind === 'table') {
      // A table without minutes (a table of values) is the writing of the stage or section it stands in, unless each
      // row names a section of the note ("| Class | JSS1 |"); standing in none, it sets out the stages, but for a
      // table of years or dates (a timeline), which is what the part above it says.
      const sections = line.rows.length > 0 && line.rows.every((row) => SECTIONS.includes(kindOf(row)));
      if (!line.timed && !sections && (inStage || (here !== null && isList) || line.dated)) {
        for (const { text, at } of line.written) write(here, text, { ...line, at });
        continue;
      }
      // Its header and its delimiter row only lay its rows out.
      if (line.rows.length > 0) line.rows[0] = { ...line.rows[0], layoutAt: line.written.slice(0, 2).map((piece) => piece.at) };
      // Under a stage's label, or a row that names one ("| Explanation | 20 mins | … |"), a row that only says where
      // it stands ("Step 1") is a step of that stage; a row with a name of its own ("Evaluation") is an entry.
      let holder = inStage && here?.alone === true ? here : null;
      const placeRow = (row: Entry) => row.name !== '' && readName(row.name).title === '';
      line.rows.forEach((given, i) => {
        // Each reading writes into rows of its own.
        const row: Entry = { ...given, lines: [...given.lines], parts: [...given.parts], at: [...(given.at ?? [])] };
        if (holder && now.here === holder && placeRow(row)) {
          holder.parts.push(row);
          from(holder, line);
        } else if (row.name !== '' || row.lines.length > 0) {
          open(row, 'row', line);
          holder = readName(row.name).title !== '' && rowTakesSteps(row, line.rows.slice(i + 1)) ? row : null;
        }
      });
      continue;
    }
    // A sentence with a colon in it, first in a note whose objectives follow ("Here is your lesson plan on Genetics:
    // Mendel's First Law."), names neither a stage nor the lesson: it is the model's words, before the first part.
    if (line.mark.free && SENTENCE_END.test(line.text) && parts.length === 0 && objectivesAhead) {
      write(null, line.text, line);
      continue;
    }
    const key = markKey(line.mark);
    const named = kindOfLabel(line);
    // A section's label opens the section outside a stage; within one, only where it is set as strongly as the stage,
    // is a heading, follows an empty line, or opens the objectives (not given yet) alone or under the note's title.
    // Otherwise it is the stage's writing ("Materials: a green leaf" under an "ACTIVITY:" line).
    const section = SECTIONS.includes(named);
    const opensObjectives = named === 'objectives' && !objectivesSeen && (line.rest === '' || (inStage && holdsNothing(here) && !namedAsStage(here)));
    const set = !inStage || rank(key) <= (ranks.get(here) ?? Infinity) || afterBlank || headingLike(line.mark) || opensObjectives;
    const opensHere = section ? set : rank(key) <= k;
    // A stage may hold the labels right under it as its steps ("**Presentation (25 mins)**" over "**Step 1:** …").
    const under = inStage && !section && takes(here, line, key);
    // A step that says where it stands ("### Step 1: Introduction"), set more weakly than its stage, is its step.
    const step = inStage && !section && (line.place || inWords(line.name, line.rest)) && rank(key) > (ranks.get(here) ?? Infinity);
    if (!opensHere || step || (under && holding.has(here))) {
      if (inStage) writeLabel(here, line);
      else write(here, line.text, line);
      continue;
    }
    const whole = line.name === '' ? line.rest : [line.name, line.rest].filter((t) => t !== '').join(': ');
    // A stage's label named as stages are, with nothing under it yet (or writing but no minutes, over a timed step:
    // "**Presentation:**", a sentence, "**Step 1 (5 minutes)**"), takes the steps right under it as its own.
    const timedStep = () => here !== null && (line.place || inWords(line.name, line.rest)) && stageView(labelEntry(line)).minutes !== null &&
      stageView(here).minutes === null;
    // One that opens or closes a lesson, with no place ("### Introduction" under "## Lesson Development"), is the lesson's.
    const own = readName(line.name || headAndRest(line.rest)[0]);
    const lessons = own.place === '' && opensOrCloses(own.title);
    if (under && (holdsNothing(here) || timedStep()) && namedAsStage(here) && !lessons) {
      holding.add(here);
      writeLabel(here, line);
      continue;
    }
    // A label that only says where a stage stands ("Activity 3", "Step I:") is named by a label after it.
    if (inStage && here.lines.length === 0 && here.parts.length === 0 && here.name !== '' && readName(here.name).title === '' && line.name !== '' && named === 'stage') {
      writeLine(here, whole, line.at);
      from(here, line);
      continue;
    }
    // A line that starts with minutes ("**Time:** 5 mins"), first under a stage's label (or under "**Step I:** Meaning
    // of a noun"), or right under a step the stage holds, is the stage's text, timed.
    const onlyItsName = here !== null && here.lines.length === 1 &&
      (here.name === '' ? itemOf(here.lines[0]).minutes === null : here.written !== undefined && readName(here.name).title === '');
    const last = here === null ? undefined : labelsIn.get(here)?.at(-1);
    const underStep = here !== null && last?.from === here.lines.length - 1 && placeOf(last.line.name, last.line.rest) !== '' &&
      firstLineMinutes(whole)?.rest === '';
    if (inStage && firstLineMinutes(whole) !== null && (underStep || ((here.lines.length === 0 || onlyItsName) && here.parts.length === 0 &&
      (here.name !== '' || onlyItsName) && readName(here.name).minutes === null))) {
      write(here, whole, line);
      continue;
    }
    // Under minutes given apart, a stage's name with its minutes is one of them, and so are minutes alone right under
    // the name ("### Story Time" over "**Time:** 15 mins"): what follows says whether the name is a stage's.
    const minutesAlone = holdsNothing(here ?? entry('')) && firstLineMinutes(whole)?.rest === '';
    if (here && kind === 'minutes' && !headingLike(line.mark) && ((line.rest === '' && titleMinutes(line.name || line.rest)) || minutesAlone)) {
      write(here, line.text, line);
      continue;
    }
    // Inside a list of the note, an item of a list is one of its items.
    if (here && isList && listItem(line)) {
      write(here, line.text, line);
      continue;
    }
    // A part that carries the stage before it on under its name ("Presentation (cont'd)") is more of that stage.
    const carried = line.name === '' ? null : carriedOn(line.name);
    if (carried !== null && now.stage !== null && now.stage.name !== '' && sameName(carried, now.stage.name)) {
      if (line.rest !== '') write(now.stage, line.rest, line);
      Object.assign(now, { here: now.stage, closed: false });
      continue;
    }
    objectivesSeen ||= named === 'objectives';
    // A heading names the lesson's topic only before the first stage, and only once: a later one on the topic ("What
    // is Advertising?") names a part of the lesson.
    const topic: boolean = line.topic === true && !topicSeen && beforeStages();
    topicSeen ||= topic;
    open(labelEntry(line, topic || line.mark.head === true), 'label', line);
  }
  // A stage's steps that each give their minutes are its parts, as a record's are.
  for (const [e, labels] of labelsIn) {
    const steps = heldSteps(e, labels);
    if (steps === null) continue;
    e.at = e.at?.slice(0, steps.from);
    e.lines.length = steps.from;
    e.parts.push(...steps.steps);
  }
  // A first stage with nothing under it (nothing said over it either), named by no stage's name, place or minutes,
  // above the note's other stages ("Solving Simple Equations") is the note's title.
  const stagesRead = parts.filter((e) => !SECTIONS.includes(kindOf(e)));
  const [first] = stagesRead;
  if (stagesRead.length > 1 && ranks.has(first) && holdsNothing(first) && !first.said?.length && !namedAsStage(first)) first.topic = true;
  const timed = (e: Entry) => !SECTIONS.includes(kindOf(e)) && stageView(e).minutes !== null && stageView(e).own;
  const heads = (e: Entry) => !SECTIONS.includes(kindOf(e)) && holdsNothing(e) && namedAsStage(e) && !timed(e);
  // One right above two or more stages that each give their own but that it does not hold, whose places are no words
  // ("Lesson Presentation:" over "(i) Introduction – 5 mins", …), heads them: it is no stage of its own.
  const stages = parts.filter((e) => !SECTIONS.includes(kindOf(e)));
  let timedAfter = 0;
  for (let i = stages.length - 1; i >= 0; i--) {
    if (timedAfter > 1 && heads(stages[i])) stages[i].topic = true;
    timedAfter = timed(stages[i]) ? timedAfter + 1 : 0;
  }
  return { lines, at, parts, said, saidAt, sources, lost };
}

// ---- What the lowered lines are, from their neighbours ----

// A label of a place in words before an item's text ("1. Step 2: …", "- Stage 1 …").
const PLACED_ITEM = /^(?:\d+[.)]\s+)?(?:step|stage|phase|part|activity|section|segment|period)\b/i;

/** Whether an item names a stage: by its minutes, a stage's name, its place in words, or a name before what happens. */
function itemNamesStage(line: Label): boolean {
  const text = line.name !== '' ? line.name : headAndRest(line.rest)[0].replace(/^\d+[.)]\s+/, '');
  const read = readName(text);
  return read.minutes !== null || isStageName(read.title) || PLACED_ITEM.test(line.name || line.rest) || (line.name !== '' && says(line.rest));
}

/**
 * The lowered lines with the items of a list under the objectives' label (or a sentence that leads into them) read as
 * objectives, whatever they look like ("1. Solve 2x - 3 = 7"). The list ends at a label that is no item, at an item
 * that names a stage ("1. Introduction (5 mins): …"), and at an empty line before anything but its next number.
 */
function objectivesUnder(lines: Line[]): Line[] {
  let open = false;
  let blank = false;
  // The number of the last item of the list, or null for a list of bullets or none yet.
  let last: number | null = null;
  let items = 0;
  // Whether the list's items are plain lines with marks of their own, not a Markdown list's.
  let plain = false;
  const numberOf = (line: Label) => {
    const text = (line.at === undefined ? undefined : origins()?.lines[line.at]?.shown) ?? line.text;
    return { text, number: /^\s*(\d+)[.)]/.exec(text)?.[1] };
  };
  return lines.map((line): Line => {
    if (line.kind === 'blank' || line.kind === 'said' || line.kind === 'table') {
      blank ||= line.kind === 'blank';
      open &&= line.kind !== 'table';
      return line;
    }
    const afterBlank = blank;
    blank = false;
    const leads = line.kind === 'label' ? kindOfLabel(line) === 'objectives' : line.kind === 'written' && noteSection(line.text)?.kind === 'objectives';
    if (leads) {
      open = line.kind === 'written' || objectivesGiven(line.name === '' ? line.text : [line.name, line.rest].filter((t) => t !== '').join(': ')) === '';
      [last, items, plain] = [null, 0, false];
      return line;
    }
    if (!open) return line;
    // Lines under an item go on with it; what is no item, right under the label, is a list of another kind. A plain
    // line marked as an item ("(ii) greet elders", "b) say a colour: « rouge »") is one, and its list goes on only so.
    const marked = !afterBlank && (items === 0 || plain) && listMark(line.text) !== '';
    if (line.kind === 'written' && ((items > 0 && !afterBlank) || marked)) {
      if (marked) [items, plain] = [items + 1, true];
      return line;
    }
    const form = line.kind === 'label' ? line.mark.form : null;
    const item = line.kind === 'label' && ((form === 'item' && !plain) || (form === 'plain' && marked)) && !itemNamesStage(line) ? line : null;
    plain ||= item !== null && form === 'plain';
    const { text, number } = item === null ? { text: '', number: undefined } : numberOf(item);
    const goesOn = !afterBlank || (last !== null && number !== undefined && Number(number) === last + 1);
    if (item === null || !goesOn) {
      open = false;
      return line;
    }
    [last, items] = [number === undefined ? null : Number(number), items + 1];
    return { kind: 'written', text, ...(line.source !== undefined ? { source: line.source } : {}), ...(line.at !== undefined ? { at: line.at } : {}) };
  });
}

// ---- How well a reading accounts for the note ----

/** What a stage shows of itself: its minutes (`own` when its label or minutes alone give them), a name, writing. */
function stageView(e: Entry): { minutes: Minutes | null; own: boolean; named: boolean; written: boolean } {
  if (e.name === '') {
    const text = e.lines.join('\n');
    const item = itemOf(text);
    const written = item.description !== '' || e.parts.length > 0 || (e.said?.length ?? 0) > 0;
    const own = !item.summed || stepsTimeIt(e.lines.slice(1));
    const minutes = item.minutes ?? e.narrated ?? null;
    // A label of a place before a sentence ("Step 2: Teacher solves…") names its stage as well as a name does.
    return { minutes, own: own || item.minutes === null, named: placeOnly('', text) || (item.named !== false && !sentence(item.title)), written };
  }
  const name = readName(e.name, e.lines[0] ?? '');
  const first = e.lines.length > 0 ? firstLineMinutes(e.lines[0]) : null;
  // Minutes alone as its last line, under what happens ("Time: 5 mins"), are its own too.
  const last = e.lines.length > 1 && e.parts.length === 0 ? firstLineMinutes(e.lines[e.lines.length - 1]) : null;
  const given = name.minutes ?? e.length ?? first?.minutes ?? (last?.rest === '' ? last.minutes : null) ?? e.narrated ?? null;
  const written = given === null ? writtenMinutes(e.lines) : null;
  return {
    minutes: given ?? written?.minutes ?? null,
    // The minutes of its steps ("Step 1 (3 mins): …") are a stage's own; those of stages written under it are not.
    own: given !== null || (written?.summed === true && stepsTimeIt(e.lines)),
    named: name.title === '' || !sentence(name.title),
    written: e.lines.length > (first?.rest === '' ? 1 : 0) || e.parts.length > 0 || (e.said?.length ?? 0) > 0,
  };
}

/**
 * Whether every line of a stage that gives minutes is a step's, which only says where it stands ("Step 1 (3 mins):
 * Teacher solves…"), not a stage written under it ("II. Explanation (15 mins)").
 */
const stepsTimeIt = (lines: string[]) =>
  lines.every((line) => firstLineMinutes(line)?.rest === '' || writtenMinutes([line]) === null || placeOnly('', line));

/** Stages in a number a lesson has. */
const PLAUSIBLE = 15;

/** How consistent a lesson a reading's stages make: own minutes adding up to the lesson, named, written, not many. */
function consistency(parts: Entry[], chosen: number): number {
  const stages = parts.filter((e) => kindOf(e) === 'stage');
  if (stages.length === 0) return -1;
  const views = stages.map(stageView);
  const share = (count: number) => count / views.length;
  // Only a stage's own minutes add up to the lesson: those of stages written under it are theirs.
  const timed = lengths(views.map((v) => (v.own ? v.minutes : null))).filter((m): m is number => m !== null);
  const sum = timed.reduce((a, b) => a + b, 0);
  const untimed = views.length - timed.length;
  const fits = timed.length > 0 && untimed === 0 ? Math.max(0, 1 - Math.abs(sum - chosen) / chosen) : 0;
  const plausible = views.length <= PLAUSIBLE ? 1 : 0;
  // A stage whose name is a sentence, or with nothing written, counts against a reading however many others it has.
  const unnamed = views.filter((v) => !v.named).length;
  const unwritten = views.filter((v) => !v.written).length;
  return 2 * share(views.filter((v) => v.minutes !== null && v.own).length) + 2 * fits - unnamed / 2 - unwritten / 4 + plausible;
}

// No note sets its stages deeper than this many marks down: a note of lists nested hundreds deep is read a few times.
const MOST_MARKS = 12;

/** The marks that may open a stage, strongest first: a lesson's parts, headings by level, then others as first used. */
function stageMarks(noteLines: Line[]): string[] {
  const headings = new Map<string, number>();
  const others: string[] = [];
  // Headings that only say where a part stands ("#### Step 1") are ranked where the note first uses them, as steps are.
  const named = new Set(noteLines.flatMap((line) => (line.kind === 'label' && headingLike(line.mark) && !line.place ? [markKey(line.mark)] : [])));
  // Under a list of the note (its objectives, its materials), a step's or a numbered line is one of its items.
  let inList = false;
  for (const line of noteLines) {
    if (line.kind === 'blank') inList = false;
    if (line.kind !== 'label') continue;
    const kind = kindOfLabel(line);
    if (inList && listItem(line)) continue;
    inList = LISTS.includes(kind);
    // "Time" alone may head minutes given apart or a stage; what follows it says which.
    if (SECTIONS.includes(kind) && kind !== 'minutes') continue;
    const key = markKey(line.mark);
    if (named.has(key)) headings.set(key, line.mark.form === 'part' ? 0 : line.mark.level);
    else if (!others.includes(key)) others.push(key);
  }
  // A name of its own before what happens marks a stage more weakly than any other mark of the note.
  const rest = others.filter((key) => !headings.has(key));
  const all = [...rest.filter((key) => key.endsWith('^')), ...[...headings].sort((a, b) => a[1] - b[1]).map(([key]) => key),
    ...rest.filter((key) => !key.endsWith('~') && !key.endsWith('^')), ...rest.filter((key) => key.endsWith('~'))];
  return all.slice(0, MOST_MARKS);
}

/**
 * Reads a note's lines into the outline's entries every way it could mark its stages, and keeps the reading that leaves
 * least in no part, then the most `consistency` for the `chosen` minutes, then the one whose stages are marked highest.
 */
export function entriesOf(lines: Line[], chosen: number): TextOutline {
  // Minutes said over a part that are the whole lesson's, or more, are no part's ("We have 40 minutes today."). A label
  // with nothing after its name is read with the line under it ("**Story Time:**" over "Time: 5 minutes."). A table of
  // slots that add up to more than the labels that time themselves leave of the lesson is a timetable, no schedule.
  const ownMinutes = (line: Line) => (line.kind === 'label' && readName(line.text).kind === 'stage' ? readName(line.text).minutes?.to ?? 0 : 0);
  const left = chosen - lines.reduce((sum, line) => sum + ownMinutes(line), 0);
  const given = lines.map((line, i): Line => {
    const after = lines[i + 1];
    if (line.kind === 'label' && line.narrated && line.narrated.to >= chosen) return { ...line, narrated: undefined };
    if (line.kind === 'label' && (line.rest === '' || line.name === '') && after?.kind === 'written') return { ...line, next: after.text };
    return line.kind === 'table' && line.timed && minutesColumn(line.header, line.cells, left) < 0 ? { ...line, timed: false } : line;
  });
  // A label of a name of its own before no sentence ("- Numerator: the top number") opens a stage only in a note whose
  // stages are set otherwise too, or with a line of writing under it: on its own it is a word and what it means.
  // Before the note's first other label, such labels are its title and particulars ("Biology – SS 1"): a mark of their
  // own, which opens their parts in every reading.
  const set = given.some((line) => line.kind === 'label' && !line.mark.free && !line.weak && SECTIONS.includes(kindOfLabel(line)) === false);
  const head = given.findIndex((line) => line.kind === 'label' && !line.mark.free);
  const noteLines = allocated(given.map((line, i): Line => {
    if (line.kind === 'label' && line.weak && set && line.mark.free && i < head) return { ...line, mark: { ...line.mark, head: true } };
    return line.kind === 'label' && line.weak && !set && given[i + 1]?.kind !== 'written' ? { kind: 'written', text: line.text, source: line.source, at: line.at } : line;
  }));
  const under = objectivesUnder(noteLines);
  const marks = stageMarks(under);
  if (marks.length === 0) return readWith(under, [], -1);
  // What stands under a title heading is the note's: the title says what the note is about.
  const titleAt = titleLine(under);
  const titled = under[titleAt];
  const read = titled?.kind === 'label' ? under.map((line, i) => (i === titleAt ? { ...titled, topic: true } : line)) : under;
  const title = titled?.kind === 'label' ? markKey(titled.mark) : null;
  let best: Reading | null = null;
  let bestScore = -Infinity;
  for (let k = 0; k < marks.length; k++) {
    // A title heading names the lesson: the sections under it are the stages, never the one stage it would make.
    if ((marks[k] === title || marks[k].endsWith('^')) && k + 1 < marks.length) continue;
    const reading = readWith(read, marks, k);
    const score = consistency(reading.parts, chosen);
    if (best === null || reading.lost < best.lost || (reading.lost === best.lost && score > bestScore + 1e-9)) [best, bestScore] = [reading, score];
  }
  return listedUnder(best as Reading);
}

/**
 * The line of a heading that titles the note ("## Standard Form" over "### Revision"), or -1: its first label, named
 * as no stage is, the only one of its mark, over labels of another mark (the note's particulars aside).
 */
function titleLine(lines: Line[]): number {
  const labels = lines.flatMap((line, i) => (line.kind === 'label' ? [{ line, i }] : []));
  // The model's words may lead into it, each a line that holds nothing and names no stage ("Here's a lesson plan for you:").
  const leadsIn = ({ line, i }: { line: Label; i: number }, n: number) =>
    line.mark.form === 'plain' && line.rest === '' && readName(line.name).kind === 'stage' && !readName(line.name).stageLike &&
    lines.slice(i + 1, labels[n + 1]?.i).every((under) => under.kind === 'blank');
  const at = labels.findIndex((label, n) => !leadsIn(label, n));
  const first = labels[at];
  if (first === undefined || first.line.mark.form !== 'heading' || first.line.place) return -1;
  const key = markKey(first.line.mark);
  // The note's particulars may stand under it ("Class: SS 1 · Duration: 40 minutes", "*JSS 2 · 40 minutes*"), and its
  // sections with what they hold ("**Time allocation:** …", "**Objectives**" over its items).
  const particular = (line: Line) =>
    (line.kind === 'written' && (noteSection(line.text)?.kind === 'particulars' || isParticularsLine(line.text))) ||
    (line.kind === 'label' && readName(line.text).kind === 'particular');
  let inSection = false;
  const next = lines.slice(first.i + 1).find((line) => {
    if (line.kind === 'label' && (SECTIONS.includes(kindOfLabel(line)) || (inSection && listItem(line)))) inSection = true;
    else if (line.kind !== 'blank' && !particular(line) && !(inSection && line.kind !== 'label')) return true;
    return false;
  });
  if (next?.kind !== 'label' || markKey(next.mark) === key || (next.mark.form === 'heading' && next.mark.level <= first.line.mark.level)) return -1;
  const name = readName(first.line.text);
  if (name.kind !== 'stage' || name.stageLike || labels.some(({ line }, n) => n !== at && markKey(line.mark) === key)) return -1;
  // It titles stages: two at least, set as the label under it is.
  const stages = labels.filter(({ line }) => markKey(line.mark) === markKey(next.mark) && readName(line.text).kind === 'stage');
  return stages.length >= 2 ? first.i : -1;
}

/**
 * The lines with a line of writing that only names a stage the note gives minutes apart by name set as a label
 * ("Worked example", with "Time allocation: …; Worked example – 10 mins" at the foot).
 */
function allocated(lines: Line[]): Line[] {
  const names = new Set<string>();
  // Minutes given on the label's line, or one to a line under it alone ("Time allocation" over "Introduction ...... 5 mins").
  const given = (line: Label, i: number) => {
    if (line.rest !== '') return line.rest;
    const end = lines.findIndex((after, j) => j > i && after.kind !== 'label' && after.kind !== 'written');
    return lines.slice(i + 1, end < 0 ? undefined : end).map((after) => (after.kind === 'label' || after.kind === 'written' ? after.text : '')).join('\n');
  };
  for (const [i, line] of lines.entries()) {
    if (line.kind !== 'label' || readName(line.name).kind !== 'minutes') continue;
    // A stop ends a piece; a leader of dots does not.
    for (const piece of given(line, i).split(/[,;]\s+|(?<!\.)\.\s+|\n/)) {
      const timed = titleMinutes(piece.replace(/\.$/, '').trim());
      if (timed && timed.title !== '') names.add(timed.title.toLowerCase());
    }
  }
  // A table that only names stages with their minutes, each named again by a label of the note, gives them apart.
  const labelled = new Set(lines.flatMap((line) => (line.kind === 'label' && line.name !== '' ? [readName(line.name).title.toLowerCase()] : [])));
  const schedule = (line: Line) =>
    line.kind === 'table' && line.timed && line.rows.length > 1 &&
    line.rows.every((row) => row.length !== null && row.lines.length === 0 && row.parts.length === 0 && labelled.has(readName(row.name).title.toLowerCase()));
  const apart = lines.map((line): Line => (line.kind === 'table' && schedule(line) ? { ...line, apart: true } : line));
  return apart.map((line): Line =>
    line.kind === 'written' && names.has(line.text.trim().toLowerCase()) && labelLike(line.text)
      ? { ...label(line.text.trim(), '', line.text, 'plain', 0), source: line.source, at: line.at }
      : line);
}

/** A reading with the items under a list of the stages ("Activities:") marked as listed, as a JSON list's are. */
function listedUnder(reading: Reading): Reading {
  let listing = false;
  for (const e of reading.parts) {
    if (listing && e.form === 'item') e.listed = true;
    else listing = kindOf(e) === 'list' && holdsNothing(e);
  }
  return reading;
}

/** Reads a note written as one text into the outline's entries; `ids` are the ids of its lines in the answer. */
export function noteEntries(text: string, chosen: number, ids: number[] = []): TextOutline {
  return entriesOf(noteLines(markdownLines(text), ids), chosen);
}
