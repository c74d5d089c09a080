// A lesson note written as one text, read into the outline's entries (see outline.ts) as writing on the board
// is read: line by line, each label opening an entry ("**Instructional Materials:**", "INTRODUCTION (5 mins):",
// "## Evaluation", "Time allocation:"), what is written under a label belonging to it. A step ("Step 1: …",
// "2. …", "ACTIVITY: Warm-up | 10 minutes", "Introduction | 5 minutes | …") is a part of the stage whose label
// stands alone above it, else an entry of its own; so is a table's row, named by the table's stage column and
// timed by its time column. What the names are (a stage, the objectives, an aside…) is read by names.ts, the
// same for every form.

import { headAndRest } from './item';
import { markdownLines, type MarkdownLine } from './markdown';
import { fieldMinutes, firstLineMinutes, onlyMinutes, titleMinutes } from './minutes';
import { readName, type NameKind } from './names';
import { noteSection } from './sections';
import { entry, type Entry } from './outline';
import { inCapitals, titleLike, withoutPlace } from './words';

/**
 * How a line is set, by which a note marks its stages: a Markdown heading, a bold label, a plain label ("Name:"),
 * a label in capitals, a label that begins an item of a list, the prompt's "ACTIVITY:" line, a step's line, a
 * table's row.
 */
export type Form = 'heading' | 'bold' | 'plain' | 'caps' | 'item' | 'activity' | 'step' | 'row';

/**
 * One line of the note: a label (a heading, or a name before a colon), a step, a table, writing, or what is said
 * aloud over a lesson's board. `source` is the part of a lesson (a whiteboard step, a slide, a segment) it came from.
 */
export type Line = (
  | { kind: 'label'; name: string; rest: string; form: Form; topic?: boolean; text?: string; depth?: number; inItem?: boolean }
  | { kind: 'step'; text: string; numbered: boolean; named?: ItemName; inItem?: boolean }
  | { kind: 'table'; rows: Entry[] }
  | { kind: 'written'; text: string; named?: ItemName }
  | { kind: 'said'; text: string }
  | { kind: 'blank' }
) & { source?: number };

/**
 * A name of its own before a colon, that begins an item of a list ("- Sharing oranges: Teacher shows…"): a stage's
 * label where the note sets its stages as such items, else writing. `depth` is how many lists hold its own.
 */
export interface ItemName {
  name: string;
  rest: string;
  depth: number;
}

// The prompt's own label before an activity line.
const ACTIVITY_LABEL = /^ACTIVITY\s*:/i;
// A table's column of minutes.
const TIME_COLUMN = /time|duration|min/i;
// A column of what one side does: "Teacher's activity", "Pupils' activities", "Learners".
const SIDE_COLUMN = /teacher|pupil|student|learner|children|resource|material|remark|assessment\s+strateg/i;
// A column that only says what happens, whose cells need no name before them: "Description", "Activities".
const SAYS = /^(?:description|details?|activit(?:y|ies)|content|what happens|procedure|notes?)$/i;
// A label is a short name: not a sentence.
const LABEL_LENGTH = 60;

/** Whether a name can stand as a label: short, in words, not a sentence. */
const labelLike = (name: string) => name !== '' && name.length <= LABEL_LENGTH && /\p{L}/u.test(name) && !/[.!?]\s|[.!?]$/.test(name);

/** A name without its minutes and its label of place. */
function bareName(name: string): string {
  const timed = titleMinutes(name);
  return withoutPlace(timed ? timed.title : name).replace(/:$/, '').trim();
}

/**
 * Whether a name before a colon on a line of writing labels a section: a section of the note, a stage of a
 * lesson, a list of them, a name with its minutes ("Group work (10 mins)"), or a name in capitals.
 */
function labels(name: string): boolean {
  const read = readName(name);
  return read.kind !== 'stage' || read.stageLike || inCapitals(bareName(name));
}

/** Whether a cell only says where its row stands: "1", "2.", "Step 1", "Stage II". */
const placeCell = (cell: string) => {
  const read = readName(cell);
  return /^\d+\.?$/.test(cell) || (read.title === '' && read.minutes === null && read.place !== '');
};
/** Whether a cell only gives minutes: "5", "5 mins", "0 - 5 mins", "9:00 - 9:10". */
const minutesCell = (cell: string) => /^\d+(?:\.\d+)?$/.test(cell) || onlyMinutes(cell) !== null;

/**
 * A table's rows as entries. The columns are known by their headers and their cells, in any order: the time
 * column (a header of time, or cells of minutes only) times each row; a column of places ("1", "Step 1") gives
 * its place; the stage column (the first other column whose cells name something) names it; the other cells
 * describe it, each after its column's name. A row with a total in any cell is a total.
 */
function tableEntries(header: string[], rows: string[][]): Entry[] {
  const width = Math.max(header?.length ?? 0, ...rows.map((row) => row.length));
  const column = (i: number) => rows.map((row) => row[i] ?? '').filter((cell) => cell !== '');
  const columns = Array.from({ length: width }, (_, i) => i);
  // Without a header of time, a column of minutes says so itself: bare numbers only count the rows.
  const timeAt =
    (header ? header.findIndex((name) => TIME_COLUMN.test(name)) : -1) + 1 ||
    columns.findIndex((i) => column(i).length > 0 && column(i).every((cell) => onlyMinutes(cell) !== null)) + 1;
  const time = timeAt - 1;
  const placeAt = columns.find((i) => i !== time && column(i).length > 0 && column(i).every(placeCell)) ?? -1;
  const free = columns.filter((i) => i !== time && i !== placeAt);
  const stageAt =
    free.find((i) => !SIDE_COLUMN.test(header?.[i] ?? '') && column(i).some((cell) => titleLike(cell) && !placeCell(cell))) ??
    (placeAt < 0 ? free[0] : undefined) ??
    -1;
  return rows.map((row) => {
    const total = row.find((cell) => cell !== '' && readName(cell).kind === 'total');
    if (total !== undefined) return entry(total, [], [], { value: total });
    const place = (row[placeAt] ?? '').replace(/\.$/, '');
    const stage = (row[stageAt] ?? '').replace(/\s*\n\s*/g, ' ');
    const name = place === '' || stage === '' ? place || stage : `${place}${/^\d+$/.test(place) ? '.' : ':'} ${stage}`;
    const lines = columns
      .filter((i) => i !== time && i !== placeAt && i !== stageAt && (row[i] ?? '') !== '')
      .map((i) => (header?.[i] && !SAYS.test(header[i]) ? `${header[i]}: ${row[i]}` : row[i]));
    const cell = row[time] ?? '';
    const length = cell === '' ? null : /^\d+(?:\.\d+)?$/.test(cell) ? fieldMinutes(Number(cell)) : fieldMinutes(cell);
    return entry(name, lines, [], length ? { length, lengthText: /^\d+(?:\.\d+)?$/.test(cell) ? `${cell} minutes` : cell } : {});
  });
}

/**
 * The note's lines, as the Markdown parser gives them, each read as a label, a step, a table or writing: a
 * heading or a line wholly in bold is a label; so is a bold label with what follows it, when it is a name; a
 * numbered item is a step unless it is a label; any other line is read by its words.
 */
export function noteLines(lines: MarkdownLine[]): Line[] {
  return lines.map((line): Line => {
    switch (line.kind) {
      case 'blank':
        return line;
      case 'table':
        return { kind: 'table', rows: tableEntries(line.header, line.rows) };
      case 'heading': {
        // The prompt's activity line, and an item on one line with its parts between bars ("### Introduction | 5
        // minutes | …"), read the same however they are dressed.
        if (ACTIVITY_LABEL.test(line.text) || BARRED.test(line.text)) return { kind: 'step', text: line.text, numbered: false };
        return sideOrLabel(line.text.replace(/\s*:$/, ''), '', line.text, line.strong ? 'bold' : 'heading');
      }
      case 'bold': {
        const name = line.label.replace(/\s*:$/, '').trim();
        const rest = line.rest.replace(/^(?::\s*|[-–—]\s+)/, '').trim();
        const whole = `${line.label} ${line.rest}`;
        if (ACTIVITY_LABEL.test(whole) || BARRED.test(whole)) return { kind: 'step', text: whole.trim(), numbered: false };
        return labelLike(name) ? sideOrLabel(name, rest, whole, 'bold') : lineOf(whole);
      }
      case 'item': {
        if (ACTIVITY_LABEL.test(line.text)) return { kind: 'step', text: line.text, numbered: false };
        const read = lineOf(line.text);
        if (read.kind === 'label' && line.first) return { ...read, form: 'item', depth: line.depth };
        const named = line.first && read.kind === 'written' ? itemName(line.text, line.depth) : undefined;
        // A label or a step on a later line of an item stands inside that item.
        if ((read.kind === 'label' || read.kind === 'step') && !line.first) return { ...read, inItem: true };
        if (line.number === null || !line.first || read.kind === 'label' || (read.kind === 'step' && !read.numbered)) return read.kind === 'written' && named ? { ...read, named } : read;
        return { kind: 'step', text: `${line.number}. ${line.text}`, numbered: true, ...(named ? { named } : {}) };
      }
      case 'text':
        return lineOf(line.text);
    }
  });
}

// Who acts, at the start of a sentence: "Teacher asks: …", "Pupils answer: …".
const WHO_ACTS = /^(?:the\s+)?(?:teachers?|pupils?|students?|learners?|children|class|groups?)\b(?!['’])/i;

/** The name of its own before a colon at the start of an item of a list, when it can stand as a stage's name. */
function itemName(text: string, depth: number): ItemName | undefined {
  const [head, rest] = headAndRest(text.trim());
  if (rest === '' || head === text.trim() || !labelLike(head) || WHO_ACTS.test(head) || /[:|]/.test(head)) return undefined;
  const read = readName(head);
  return read.kind === 'stage' && read.place === '' && read.title !== '' ? { name: head, rest, depth } : undefined;
}

/**
 * A label, unless it names what one side does within a stage ("**Teacher's activity:** …"), which is writing of
 * that stage; a stage named for one side with its own minutes ("**Pupils' Activity (15 minutes):**") is a stage.
 */
function sideOrLabel(name: string, rest: string, whole: string, form: Form): Line {
  const read = readName(name);
  const timed = read.minutes !== null && whole.trim().startsWith(name);
  return read.kind === 'side' && !timed ? { kind: 'written', text: whole.trim() } : { kind: 'label', name, rest, form, text: whole.trim() };
}

/**
 * One line of writing, read as a label, a step or writing. What one side does within a stage ("Teacher's
 * activity: …") is writing of that stage, however it is set.
 */
function lineOf(line: string): Line {
  const read = labelOrStep(line);
  if (read.kind !== 'label') return read;
  // Minutes written beside a name in capitals ("INTRODUCTION (5 minutes)") leave it in capitals.
  const caps = inCapitals(titleMinutes(read.name)?.title || read.name);
  return sideOrLabel(read.name, read.rest, line, caps ? 'caps' : read.form);
}

// An item on one line, its parts between bars, one of them its minutes: "Introduction | 5 minutes | Teacher…".
const BARRED = /\S\s*\|\s*\S/;

/** Whether a line is an item on one line, its parts between bars, one of them its minutes. */
const barredLine = (text: string) => BARRED.test(text) && text.split('|').some((cell) => minutesCell(cell.trim()));

function labelOrStep(line: string): Line {
  const text = line.trim();
  if (ACTIVITY_LABEL.test(text)) return { kind: 'step', text, numbered: false };
  // Minutes alone, perhaps labelled ("Time: 10 minutes"), time the section they stand in.
  if (firstLineMinutes(text)?.rest === '') return { kind: 'written', text };
  if (barredLine(text)) return { kind: 'step', text, numbered: false };
  // A label of a place alone names what follows it ("Step I:", "Activity 3"), and so does one with the name of
  // a stage and nothing else ("Step 2: Presentation (20 minutes)").
  if (withoutPlace(text) === '' && /\p{L}/u.test(text)) return { kind: 'label', name: text.replace(/\s*:$/, ''), rest: '', form: 'plain' };
  const afterPlace = withoutPlace(text);
  if (afterPlace !== text && labelLike(afterPlace.replace(/:$/, '')) && readName(afterPlace).stageLike && readName(afterPlace).title !== '') {
    return { kind: 'label', name: text.replace(/\s*:$/, ''), rest: '', form: 'plain' };
  }
  // A step: a line that starts with a label of its place ("Step 2: …", "2. …", "Step 2 (10 mins): …").
  const [head, rest] = headAndRest(text);
  if (withoutPlace(text) !== text || (rest !== '' && bareName(head) === '')) return { kind: 'step', text, numbered: /^\d/.test(text) };
  if (text.endsWith(':') && labelLike(text.slice(0, -1)) && !/:/.test(text.slice(0, -1))) return { kind: 'label', name: text.slice(0, -1).trim(), rest: '', form: 'plain' };
  if (labelLike(text) && inCapitals(text)) return { kind: 'label', name: text, rest: '', form: 'plain' };
  // A line that only names a section of the note heads it: "Objectives", "Instructional materials".
  const section = noteSection(text);
  if (section && !section.sentence && section.rest === '' && labelLike(text)) return { kind: 'label', name: text, rest: '', form: 'plain' };
  if (rest !== '' && head !== text && labelLike(head) && labels(head)) return { kind: 'label', name: head, rest, form: 'plain' };
  // A stage named with its minutes and nothing else: "Introduction (5 minutes)", "Evaluation – 5 mins".
  const timed = titleMinutes(text);
  if (rest === '' && timed && labelLike(timed.title) && labels(text) && timedName(text, timed.title)) return { kind: 'label', name: text, rest: '', form: 'plain' };
  return { kind: 'written', text };
}

// A stop that ends a sentence; the one after a unit ("Warm-up: 5 mins.") does not.
const SENTENCE_END = /(?:[!?]|(?<!\b(?:mins?|hrs?))\.)$/i;
// A name that says how long something takes, or what a sum comes to, which no stage is: "Time", "Duration",
// "Time allowed", "Answer" ("Answer: 30 minutes" in a lesson on time).
const NO_STAGE = /^(?:(?:lesson|class)\s+)?(?:time|duration|length|answer|solution)(?:\s+(?:allowed|allocated|needed|taken))?$/i;

/**
 * Whether a line of a name and its minutes names a stage, rather than saying as a sentence how long something
 * takes: no stop ends it, it gives no minutes "for" so long ("Practise with your partner for 5 minutes"), and
 * its name holds no sum ("8:15 - 8:45 = 30 minutes").
 */
function timedName(line: string, title: string): boolean {
  const givenFor = line.startsWith(title) && /^\s*for\b/i.test(line.slice(title.length));
  return !SENTENCE_END.test(line) && !givenFor && !/=|[.!?:;]\s/.test(title) && !NO_STAGE.test(title.trim());
}

/**
 * How a label of a place counts: its word and its kind of numeral ("step roman" for "STEP II", "step digits" for
 * "Step 1"), and its number; null when a text starts with none.
 */
function placeKind(text: string): { kind: string; number: number } | null {
  const m = /^(step|stage|phase|part|activity|section|segment)\s*(?:(\d+)|([ivx]+)\b|([a-z])\b)/i.exec(text.trim());
  if (!m) return null;
  const [, word, digits, roman, letter] = m;
  const number = digits ? Number(digits) : roman ? ROMAN.indexOf(roman.toLowerCase()) + 1 : letter.toLowerCase().charCodeAt(0) - 96;
  return { kind: `${word.toLowerCase()} ${digits ? 'digits' : roman ? 'roman' : 'letter'}`, number };
}

const ROMAN = ['i', 'ii', 'iii', 'iv', 'v', 'vi', 'vii', 'viii', 'ix', 'x', 'xi', 'xii'];

/**
 * Whether a step's line counts on from the label above it, in the same way ("STEP II" and "STEP III: …"): then
 * it is no step of it. Steps that count again from the start ("Step 2: Presentation" and "Step 1: …") are.
 */
function samePlaces(label: string, line: string): boolean {
  const [above, below] = [placeKind(label), placeKind(line)];
  return above !== null && above.kind === below?.kind && below.number > above.number;
}

/**
 * Whether the rows of places after a stage's row ("| Step 1 | | … |") are its steps rather than stages of their
 * own: the row only names the stage, or the stage's row and its steps' rows time it one way: the stage's row
 * alone, its steps' rows alone, or both alike (the steps' minutes adding up to the stage's).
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
  return timed.length === run.length && sum === row.length.to;
}

/** The kinds of entry whose lines are a list (the objectives, the materials…), not a stage's steps. */
const LISTS: NameKind[] = ['objectives', 'aside', 'particular', 'about', 'minutes', 'total'];

/** What a note written as one text holds: the lines before its first label, and its entries in order. */
export interface TextOutline {
  lines: string[];
  parts: Entry[];
  /** What is said before the first label. */
  said: string[];
  /** The parts of a lesson that the lines before the first label came from. */
  sources: number[];
}

/** Reads a note written as one text into the outline's entries. */
export function noteEntries(text: string): TextOutline {
  return entriesOf(noteLines(markdownLines(text)));
}

/** How a step's line is set: the prompt's "ACTIVITY:" line, a numbered item, a label in capitals, or a plain one. */
function stepForm(text: string, numbered: boolean): Form {
  if (ACTIVITY_LABEL.test(text)) return 'activity';
  if (numbered) return 'item';
  const place = text.slice(0, text.length - withoutPlace(text).length);
  const head = headAndRest(text)[0];
  return inCapitals(place.trim() !== '' ? place : titleMinutes(head)?.title || head) ? 'caps' : 'step';
}

/** Whether two lines are set alike: a step's line labelled by its place is set as a plain label is. */
const sameForm = (a: Form, b: Form) => a === b || (['plain', 'step'].includes(a) && ['plain', 'step'].includes(b));

/** Whether a step's line opens a stage by its form: the prompt's "ACTIVITY:" line, or a label of its place before a stage. */
function stepOpensStage(text: string): boolean {
  if (ACTIVITY_LABEL.test(text)) return true;
  const [head, rest] = headAndRest(text);
  return withoutPlace(text) !== text && readName(head, rest).kind === 'stage';
}

// How a stage is checked: a line of it, "Assessment: Pupils shade one half.", as well as a stage's name.
const CHECK = /^(?:assessment|evaluation)$/i;

/** Whether a label is a plain line of how a stage is checked, with what is checked on it: it may stand inside a stage. */
const checkLine = (line: Line) => line.kind === 'label' && line.form === 'plain' && line.rest !== '' && CHECK.test(line.name.trim());

/** Reads a note's lines into the outline's entries. */
export function entriesOf(noteLines: Line[]): TextOutline {
  const lines: string[] = [];
  const parts: Entry[] = [];
  const said: string[] = [];
  const sources: number[] = [];
  // The entry that the lines written now belong to (none before the first label, or after a list that a blank
  // line closed), and how it was opened: by a label, a step's line, a numbered line or a table's row.
  const now: { here: Entry | null; by: 'label' | 'step' | 'numbered' | 'row'; closed: boolean; blank: boolean } = {
    here: null,
    by: 'label',
    closed: false,
    blank: false,
  };
  // How the note marks its stages: the form of the first line that opened a stage by its name, place or minutes.
  let stageForm: Form | null = null;
  // Whether that line named its stage as stages are named (by the table of stages, a place or minutes).
  let formNamed = false;
  let objectivesSeen = false;
  // The entry that the first line of each part of a lesson went to: what is said over the part goes with it.
  const firstOf = new Map<number, Entry | null>();
  // A stage named for one side, with its own minutes, is a stage like any other.
  const kindOf = (e: Entry) => {
    const k = readName(e.name, e.lines[0] ?? '').kind;
    return k === 'side' ? 'stage' : k;
  };
  const from = (e: Entry | null, line: Line) => {
    if (line.source === undefined) return;
    if (!firstOf.has(line.source)) firstOf.set(line.source, e);
    const list = e === null ? sources : (e.sources ??= []);
    if (list[list.length - 1] !== line.source) list.push(line.source);
  };
  const open = (e: Entry, by: typeof now.by, line: Line) => {
    parts.push(e);
    Object.assign(now, { here: e, by, closed: false, blank: false });
    from(e, line);
  };
  const formOf = (line: Line): Form => (line.kind === 'label' ? line.form : line.kind === 'step' ? stepForm(line.text, line.numbered) : 'row');
  const write = (here: Entry | null, text: string, line: Line) => {
    if (here) {
      here.lines.push(text);
      from(here, line);
    } else if (!now.closed) {
      lines.push(text);
      from(null, line);
    }
  };
  // Where a note sets its stages as items of a list ("- Introduction (5 minutes): …"), an item at their depth that
  // begins with a name of its own ("- Sharing oranges: …") is a stage's label too. In a note that sets no stage
  // otherwise, so is such an item whose text says who does what ("- Sharing oranges: Teacher shows…"), unlike a
  // word and its meaning ("- Numerator: the top number").
  const itemStages = new Set<number>();
  let stageSet = false;
  for (const line of noteLines) {
    const read = line.kind === 'label' ? readName(line.name, line.rest) : null;
    if (read && line.kind === 'label' && line.form === 'item' && line.depth !== undefined && read.stageLike) itemStages.add(line.depth);
    stageSet ||= (read !== null && read.kind === 'stage' && !(line.kind === 'label' && (line.topic || line.inItem || checkLine(line)))) || (read?.kind === 'side' && read.minutes !== null) ||
      (line.kind === 'step' && !line.inItem && line.named === undefined && stepOpensStage(line.text)) || (line.kind === 'table' && line.rows.length > 0);
  }
  const promoted = (named: ItemName | undefined) => named !== undefined && (itemStages.has(named.depth) || (!stageSet && WHO_ACTS.test(named.rest)));
  for (const given of noteLines) {
    const named = (given.kind === 'written' || given.kind === 'step') && promoted(given.named) ? given : null;
    const line: Line = named?.named
      ? { kind: 'label', name: named.named.name, rest: named.named.rest, form: 'item', depth: named.named.depth, text: named.text, source: given.source }
      : given;
    const here = now.here;
    const kind = here ? kindOf(here) : null;
    const isList = kind !== null && LISTS.includes(kind);
    // A stage opened by a label of its own on its line takes the steps and rows that follow it.
    const takesSteps = here !== null && kind === 'stage' && now.by === 'label' && here.alone === true;
    if (line.kind === 'blank') {
      // A blank line ends a list of objectives or materials; a stage goes on over its paragraphs.
      if (here && isList && here.lines.length > 0) Object.assign(now, { here: null, closed: true });
      now.blank = true;
      continue;
    }
    const afterBlank = now.blank;
    if (line.kind !== 'said') now.blank = false;
    if (line.kind === 'said') {
      const over = line.source !== undefined && firstOf.has(line.source) ? firstOf.get(line.source) ?? null : here;
      if (over) (over.said ??= []).push(line.text);
      else said.push(line.text);
      from(over, line);
      continue;
    }
    // A label that only says where a stage stands ("Activity 3", "Step I:") is named by a label after it.
    const placeOnly = here !== null && now.by === 'label' && here.lines.length === 0 && here.parts.length === 0 && readName(here.name).title === '';
    if (placeOnly && line.kind === 'label' && readName(line.name).kind === 'stage') {
      here.lines.push([line.name, line.rest].filter((t) => t !== '').join(': '));
      from(here, line);
      continue;
    }
    if (line.kind === 'label') {
      const whole = [line.name, line.rest].filter((t) => t !== '').join(': ');
      const named = readName(line.name, line.rest);
      // A line that starts with minutes, first under a stage's label, is its text, timed ("**Time:** 5 mins",
      // "(5 mins) Teacher asks: …"); under minutes given apart, a stage's name with its minutes is one of them.
      if (here && kind === 'stage' && here.lines.length === 0 && here.parts.length === 0 && readName(here.name).minutes === null &&
        firstLineMinutes(whole) !== null) {
        write(here, whole, line);
        continue;
      }
      if (here && kind === 'minutes' && line.rest === '' && line.form !== 'heading' && titleMinutes(line.name)) {
        write(here, line.name, line);
        continue;
      }
      // Within a stage, a label set in another form than the note's stages is the stage's writing ("Materials: a
      // green leaf", "Assessment: …" under an "ACTIVITY:" line). A heading always begins a part of its own, and so
      // does a label of a place ("STEP II:"); a table's row holds only its cells; after an empty line a label
      // begins the note's next section.
      // The objectives' name alone opens them where they stand, unless the note already gave them.
      const opensObjectives = named.kind === 'objectives' && line.rest === '' && !objectivesSeen;
      // Before the note's stages are known by their form, a section's label (the materials, a reference) set
      // otherwise than the stage it stands in is that stage's writing too.
      const form = stageForm ?? (['aside', 'total', 'about'].includes(named.kind) ? here?.form : undefined);
      // A form known only from a stage of a name of its own ("Sharing oranges") gives way to a stage named as
      // stages are, or timed ("Introduction (5 minutes)"), right under it: the first was the note's title.
      const namedStage = (named.kind === 'stage' && named.stageLike) || (named.kind === 'side' && named.minutes !== null);
      const underTitle = namedStage && !formNamed && here !== null && here.lines.length === 0 && here.parts.length === 0;
      const within = here !== null && kind === 'stage' && now.by !== 'row' && !afterBlank && line.form !== 'heading' &&
        named.place === '' && !opensObjectives && form !== undefined && line.form !== form && !underTitle;
      if (within) {
        write(here, line.text ?? whole, line);
        continue;
      }
      // A heading names the lesson's topic only before the first stage.
      const topic = line.topic === true && stageForm === null;
      const stageLike = named.kind === 'stage' || (named.kind === 'side' && named.minutes !== null);
      if ((stageForm === null || (namedStage && !formNamed)) && stageLike && !topic) {
        stageForm = line.form;
        formNamed = namedStage;
      }
      objectivesSeen ||= named.kind === 'objectives';
      open(entry(line.name, line.rest === '' ? [] : [line.rest], [], { alone: line.rest === '' || line.rest.endsWith(':'), topic, form: line.form }), 'label', line);
      continue;
    }
    if (line.kind === 'step') {
      // A line that starts with minutes, first under a stage's label, is its text, timed ("5 minutes - Teacher…").
      const timesStage = here !== null && kind === 'stage' && now.by === 'label' && here.lines.length === 0 && here.parts.length === 0 &&
        readName(here.name).minutes === null && firstLineMinutes(line.text) !== null;
      // The prompt's "ACTIVITY:" line always begins a stage.
      const activity = ACTIVITY_LABEL.test(line.text);
      // Within a stage, a step's line set otherwise than the note's stages is a step of that stage ("Step 1: …"
      // under "**Introduction (5 minutes):**").
      const ownStep = here !== null && kind === 'stage' && now.by !== 'row' && !afterBlank && !activity && stageForm !== null &&
        !sameForm(stepForm(line.text, line.numbered), stageForm);
      if (here && !activity && (isList || timesStage)) write(here, line.text, line);
      else if (here && !activity && (ownStep || (takesSteps && !samePlaces(here.name, line.text)))) {
        here.parts.push(entry('', [line.text]));
        from(here, line);
      }
      // A numbered line goes on with the stage that a step's line opened ("Step 2: Teacher asks:" and "1. …").
      else if (here && line.numbered && now.by === 'step') write(here, line.text, line);
      else {
        if ((stageForm === null || !formNamed) && stepOpensStage(line.text)) [stageForm, formNamed] = [formOf(line), true];
        open(entry('', [line.text]), line.numbered ? 'numbered' : 'step', line);
      }
      continue;
    }
    if (line.kind === 'table') {
      // Under a stage's label, a row that only says where it stands ("Step 1") is a step of that stage; a row
      // with a name of its own ("Evaluation") is an entry of its own. So is a row under a row that names a
      // stage ("| Explanation | 20 mins | … |").
      let label = takesSteps ? here : null;
      const placeRow = (row: Entry) => row.name !== '' && readName(row.name).title === '';
      line.rows.forEach((row, i) => {
        if (label && now.here === label && placeRow(row)) {
          label.parts.push(row);
          from(label, line);
        } else if (row.name !== '' || row.lines.length > 0) {
          if (stageForm === null || !formNamed) [stageForm, formNamed] = ['row', true];
          open(row, 'row', line);
          label = readName(row.name).title !== '' && rowTakesSteps(row, line.rows.slice(i + 1)) ? row : null;
        }
      });
      continue;
    }
    write(here, line.text, line);
  }
  return { lines, parts, said, sources };
}
