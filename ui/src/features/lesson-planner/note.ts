// A lesson note written as one text inside the model's JSON, read as writing on the board is: its lines in
// order, each label opening a section of the note ("**Instructional Materials:**", "INTRODUCTION (5 mins):",
// "## Evaluation", "Step 1: …", "ACTIVITY: Warm-up | 10 minutes"), the sections known by the table of
// sections.ts, and what is written under a label belonging to its section. Each stage of the lesson is one
// activity, timed by its label, else by a line of minutes under it, else by the minutes written on its
// steps, added up. A Markdown table's rows are stages of their own, timed by the table's time column; under
// the label of a stage, rows that only number its steps are its steps.

import { headAndRest, textItem, writtenMinutes, type Item } from './item';
import { fieldMinutes, firstLineMinutes, once, titleMinutes, type Minutes } from './minutes';
import { isListHeading, noteSection, numbered, objectiveLines } from './sections';
import { inCapitals, isStageName, titleLike, titleOf, untemplated, withoutPlace } from './words';

export interface NoteRead {
  /** The objectives under their label, numbered; null when there are none. */
  objectives: string | null;
  /** The stages of the lesson, in order. */
  items: Item[];
}

/** One line of the note: a label (a heading, or a name before a colon), a table's row, or writing. */
type Line =
  | { kind: 'label'; name: string; rest: string }
  | { kind: 'step'; text: string; numbered: boolean }
  | { kind: 'row'; title: string; minutes: Minutes | null; cells: string[] }
  | { kind: 'written'; text: string }
  | { kind: 'blank' };

interface Section {
  kind: 'none' | 'objectives' | 'aside' | 'stage';
  title: string;
  minutes: Minutes | null;
  lines: string[];
  /** How the stage was opened: by a label, a step's line ("Step 2: …"), a numbered line ("2. …") or a table's row. */
  by?: 'label' | 'step' | 'numbered' | 'row';
}

const section = (kind: Section['kind'], title = '', minutes: Minutes | null = null, by?: Section['by'], lines: string[] = []): Section =>
  ({ kind, title, minutes, lines, by });

// Markdown's marks: a heading's "#"s, a quotation's ">", and the stars and underscores of emphasis.
const HEADING = /^#{1,6}\s+(.*)$/;
const EMPHASIS = /\*\*|__|(?<![\p{L}\p{N}])[*_](?=\S)|(?<=\S)[*_](?![\p{L}\p{N}])/gu;
// A line wholly in bold, perhaps with a colon after it: "**Introduction (5 mins)**", "**Materials:**".
const BOLD_LINE = /^(?:\*\*|__)([^*_]+?)(?:\*\*|__)\s*:?\s*$/;
// A bold label and what follows it on its line: "**Instructional Materials:** Chalk", "**Step 1** - Teacher…".
const BOLD_LABEL = /^(?:\*\*|__)([^*_]+?)(?:\*\*|__)\s*(?::\s*|[-–—]\s+)?(.*)$/;
// What one side does within a stage, which heads no stage of its own: "Teacher's activity", "Pupils' activities".
const SIDE = /^(?:the\s+)?(?:teacher|pupil|student|learner|child)(?:s|ren)?['’]?s?\s+(?:activit(?:y|ies)|roles?|tasks?|work)$/i;
// The whole lesson's title as a label: "Lesson plan: Adding fractions", "Lesson note on fractions".
const LESSON_TITLE = /^lesson\s+(?:plan|note)s?\b/i;
// The prompt's own label before an activity line.
const ACTIVITY_LABEL = /^ACTIVITY\s*:/i;
// A table's row, its separator row, and a column of minutes.
const TABLE_ROW = /^\|.*\|$/;
const TABLE_RULE = /^\|?(?:\s*:?-{2,}:?\s*\|)+\s*:?-{0,}:?\s*\|?$/;
const TIME_COLUMN = /time|duration|min/i;
// A label is a short name: not a sentence.
const LABEL_LENGTH = 60;

/** A text without the stars and underscores of Markdown's emphasis. */
const plain = (value: string) => value.replace(EMPHASIS, '').trim();

/** Whether a name can stand as a label: short, in words, not a sentence. */
const labelLike = (name: string) => name !== '' && name.length <= LABEL_LENGTH && /\p{L}/u.test(name) && !/[.!?]\s|[.!?]$/.test(name);

/** What a name is known by: without its minutes and a label of its place. */
function bareName(name: string): string {
  const timed = titleMinutes(name);
  return withoutPlace(timed ? timed.title : name).replace(/:$/, '').trim();
}

/**
 * Whether a name before a colon on a line of writing labels a section: a section of the note, a stage of a
 * lesson, a name with its minutes ("Group work (10 mins)"), or a name in capitals.
 */
function labels(name: string): boolean {
  const bare = bareName(name);
  return noteSection(name) !== null || isStageName(bare) || isListHeading(bare) || titleMinutes(name) !== null || inCapitals(bare);
}

/** A table's cells, without the bars at its ends. */
const cells = (row: string) => row.replace(/^\|/, '').replace(/\|$/, '').split('|').map((cell) => plain(cell));

/**
 * A row of a table as a stage: titled by its first cell, or by the next when the first only numbers the
 * rows; timed by the column of minutes, or by minutes in its title; described by its other cells, each
 * after its column's name.
 */
function tableRow(row: string[], header: string[] | null): Line {
  const timeAt = header ? header.findIndex((name) => TIME_COLUMN.test(name)) : -1;
  const minutesOf = (cell: string) => (/^\d+(?:\.\d+)?$/.test(cell) ? once(Number(cell)) : fieldMinutes(cell));
  const timeCell = timeAt >= 0 ? timeAt : row.findIndex((cell, i) => i > 0 && firstLineMinutes(cell)?.rest === '');
  // A first column that only numbers the rows ("1", "2.") leaves the title to the next.
  const titleAt = /^\d+\.?$/.test(row[0] ?? '') && titleLike(row[1] ?? '') && timeCell !== 1 ? 1 : 0;
  // The title's cell may give the minutes itself: "Step I (10 minutes)".
  const inTitle = titleMinutes(row[titleAt] ?? '');
  const named = inTitle?.title || (row[titleAt] ?? '');
  const described = row
    .map((cell, i) => (i <= titleAt || i === timeCell || cell === '' ? '' : header?.[i] ? `${header[i]}: ${cell}` : cell))
    .filter((cell) => cell !== '');
  const minutes = (timeCell >= 0 ? minutesOf(row[timeCell] ?? '') : null) ?? inTitle?.minutes ?? null;
  return { kind: 'row', title: withoutPlace(named) || named, minutes, cells: described };
}

/** The note's lines, each read as a label, a step, a table's row or writing. */
function noteLines(text: string): Line[] {
  const raw = untemplated(text).split('\n').map((line) => line.trim().replace(/^>\s*/, ''));
  const lines: Line[] = [];
  for (let i = 0; i < raw.length; i++) {
    const line = raw[i];
    if (line === '') {
      lines.push({ kind: 'blank' });
      continue;
    }
    if (TABLE_ROW.test(line)) {
      // A table: its header when a separator follows it, then its rows.
      const header = TABLE_RULE.test(raw[i + 1] ?? '') ? cells(line) : null;
      if (header) i += 1;
      for (; i + 1 < raw.length && TABLE_ROW.test(raw[i + 1]); i++) {
        if (!TABLE_RULE.test(raw[i + 1])) lines.push(tableRow(cells(raw[i + 1]), header));
      }
      if (!header) lines.push(tableRow(cells(line), null));
      continue;
    }
    lines.push(lineOf(line));
  }
  return lines;
}

/**
 * One line that is not a table's: a heading or bold label, a name before a colon, a step, or writing. What
 * one side does within a stage ("**Teacher's activity:** …") is writing of that stage, however it is set.
 */
function lineOf(line: string): Line {
  const read = labelOrStep(line);
  return read.kind === 'label' && SIDE.test(bareName(read.name)) ? { kind: 'written', text: plain(line) } : read;
}

function labelOrStep(line: string): Line {
  const heading = HEADING.exec(line) ?? BOLD_LINE.exec(line);
  if (heading) return { kind: 'label', name: plain(heading[1].replace(/\s#+$/, '')).replace(/:$/, '').trim(), rest: '' };
  const bold = BOLD_LABEL.exec(line);
  if (bold && labelLike(plain(bold[1]).replace(/:$/, ''))) return { kind: 'label', name: plain(bold[1]).replace(/:$/, '').trim(), rest: plain(bold[2]) };
  const text = plain(line);
  if (ACTIVITY_LABEL.test(text)) return { kind: 'step', text, numbered: false };
  // Minutes alone, perhaps labelled ("Time: 10 minutes"), time the section they stand in.
  if (firstLineMinutes(text)?.rest === '') return { kind: 'written', text };
  // A step: a line that starts with a label of its place ("Step 2: …", "2. …", "Step 2 (10 mins): …").
  const [head, rest] = headAndRest(text);
  if (withoutPlace(text) !== text || (rest !== '' && bareName(head) === '')) return { kind: 'step', text, numbered: /^\d/.test(text) };
  if (text.endsWith(':') && labelLike(text.slice(0, -1)) && !/:/.test(text.slice(0, -1))) return { kind: 'label', name: text.slice(0, -1).trim(), rest: '' };
  if (labelLike(text) && inCapitals(text)) return { kind: 'label', name: text, rest: '' };
  if (rest !== '' && head !== text && labelLike(head) && labels(head)) return { kind: 'label', name: head, rest };
  // A stage named with its minutes and nothing else: "Introduction (5 minutes)", "Evaluation – 5 mins".
  const timed = titleMinutes(text);
  if (rest === '' && timed && labelLike(timed.title) && labels(text)) return { kind: 'label', name: text, rest: '' };
  return { kind: 'written', text };
}

/** The section a label opens: the objectives, a section that is no stage, none (a title or a list's heading), or a stage. */
function labelSection(name: string): Section {
  const timed = titleMinutes(name);
  const named = (timed ? noteSection(timed.title) : null) ?? noteSection(name);
  if (named?.kind === 'objectives' && !named.sentence) return section('objectives');
  if (named && !named.sentence) return section('aside');
  const bare = bareName(name);
  if (isListHeading(bare) || LESSON_TITLE.test(bare)) return section('none');
  return section('stage', bare || timed?.title || name, timed?.minutes ?? null, 'label');
}

/** A stage as an activity: timed by its label, else by a line of minutes under it, else by its steps; described by its lines. */
function stageItem(section: Section): Item {
  const lines = [...section.lines];
  let minutes = section.minutes;
  let summed = false;
  if (minutes === null && lines.length > 0) {
    const first = firstLineMinutes(lines[0]);
    if (first && section.by !== 'row') {
      minutes = first.minutes;
      if (first.rest === '') lines.shift();
      else lines[0] = first.rest;
    } else {
      const written = writtenMinutes(lines);
      minutes = written?.minutes ?? null;
      summed = written?.summed ?? false;
    }
  }
  const title = section.title || titleOf('', lines);
  return { title, minutes, description: lines.filter((line) => line !== title).join('\n'), summed };
}

/** A table's row as a line of its stage's steps: "Introduction (5 minutes) - Teacher's activity: …; Pupils' activity: …". */
function rowLine(row: Extract<Line, { kind: 'row' }>): string {
  const minutes = row.minutes === null ? '' : ` (${row.minutes.from === row.minutes.to ? row.minutes.from : `${row.minutes.from}-${row.minutes.to}`} minutes)`;
  return [`${row.title}${minutes}`, row.cells.join('; ')].filter((part) => part !== '').join(' - ');
}

/** Reads a lesson note written as one text: its objectives and its stages. */
export function readNote(text: string): NoteRead {
  const sections: Section[] = [section('none')];
  for (const line of noteLines(text)) {
    const here = sections[sections.length - 1];
    // A stage opened by a label of its own takes the steps and rows that follow it.
    const takesSteps = here.kind === 'stage' && here.by === 'label';
    if (line.kind === 'blank') {
      // A blank line ends a list of objectives or materials; a stage goes on over its paragraphs.
      if ((here.kind === 'objectives' || here.kind === 'aside') && here.lines.length > 0) sections.push(section('none'));
      continue;
    }
    // A line of minutes alone, perhaps labelled, first under a stage's label times it ("Time: 5 mins").
    const whole = line.kind === 'label' ? [line.name, line.rest].filter((t) => t !== '').join(': ') : line.kind === 'row' ? '' : line.text;
    const first = here.kind === 'stage' && here.minutes === null && here.lines.length === 0 ? firstLineMinutes(whole) : null;
    if (first !== null && first.rest === '') {
      here.minutes = first.minutes;
      continue;
    }
    if (line.kind === 'label') {
      // A label that holds what it names ("Materials: chalk", "Class: Pry 5") opens a section that is no stage.
      const named = noteSection(`${line.name}: ${line.rest}`);
      const opened = line.rest !== '' && named !== null && named.kind !== 'objectives' && !named.sentence ? section('aside') : labelSection(line.name);
      sections.push(opened);
      if (line.rest !== '') opened.lines.push(line.rest);
    } else if (line.kind === 'step') {
      // A step ("Step 2: …") opens a stage of its own, unless a stage's label heads it. A numbered line
      // belongs to the section it stands in (an objective, a material, a step of a stage), unless it stands
      // in none or follows another numbered stage.
      const own = line.numbered ? here.kind !== 'none' && here.by !== 'numbered' : takesSteps;
      if (own) here.lines.push(line.text);
      else {
        const item = textItem(line.text);
        const [head] = headAndRest(withoutPlace(line.text) || line.text);
        const lines = item.description === '' ? [] : [item.description];
        sections.push(section('stage', item.title || head, item.minutes, line.numbered ? 'numbered' : 'step', lines));
      }
    } else if (line.kind === 'row') {
      // Under a stage's label, a row that only says where it stands ("Step 1") is a step of that stage; a row
      // with a name of its own ("Evaluation") is a stage.
      if (takesSteps && withoutPlace(line.title) === '') here.lines.push(rowLine(line));
      else sections.push(section('stage', line.title, line.minutes, 'row', line.cells.length > 0 ? [line.cells.join('\n')] : []));
    } else {
      // A section held on one line ("Materials: chalk") is no part of the one it is written in; a particular
      // ("Class: Mammalia") is writing like any other.
      const named = noteSection(line.text);
      if (named !== null && !named.sentence && named.kind !== 'objectives' && named.kind !== 'particulars' && named.rest !== '') continue;
      here.lines.push(line.text);
    }
  }
  const objectives = sections.filter((s) => s.kind === 'objectives').map((s) => objectiveLines(s.lines)).find((lines) => lines.length > 0);
  return {
    objectives: numbered(objectives ?? []),
    items: sections.filter((s) => s.kind === 'stage').map(stageItem).filter((item) => item.title !== ''),
  };
}
