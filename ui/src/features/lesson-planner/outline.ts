// A lesson note as an outline of entries, whatever wrote it: a key, a name field, a pair's head, a label or heading
// names an entry; a field of minutes is its length; its texts are its lines; anything else it holds is its parts.
// A text is read into the same entries (note.ts), and find.ts reads the outline one way, whatever the note's form.

import { asWritten, entry, lineAt, type Entry, type Lesson } from './entry';
import { lessonKind, lessonLines } from './lower';
import { mayBeDressed, plainMarkdown } from './markdown';
import { fieldMinutes, onlyMinutes, type Minutes } from './minutes';
import { isMinutesKey, keyWords } from './keys';
import { readName, WRITING_IN_A_STAGE, type NameKind } from './names';
import { noteSection } from './sections';
import { entriesOf, noteEntries, type TextOutline } from './note';
import { nameLike, ruleItems, signOpens, titleLike } from './kinds';
import { inCapitals, isRecord, isStageName, keyName, text, untemplated } from './words';
import { idsFromFirstWritten, idsOf, linesOf, presentationText } from './origin';
import { append } from './append';

// A key whose text names the entry: "title", "activity_title", "stage_name", "heading", in French "titre"…
const TITLE_KEY = /(title|name|heading|label|titre)$/;
// Keys that name the entry with a short text beside others ("activity": "Warm-up", in French "etape", "activite", in
// Hausa "mataki"); alone, a text says what happens.
const SHORT_TITLE_KEYS = new Set(['activity', 'stage', 'phase', 'step', 'section', 'part', 'segment', 'etape', 'activite', 'mataki']);
// Keys whose text says what happens.
const PLAIN_KEYS = new Set(['description', 'details', 'detail', 'content', 'text', 'body', 'procedure', 'activity', 'activities', 'activite', 'contenu']);
// Of those, the keys whose list of texts is also what happens, line by line.
const LINES_KEYS = new Set(['description', 'details', 'detail', 'content', 'text', 'body']);

/** Whether a key is one of a record's fields: its title, its length, or a text that names it or says what happens. */
function isFieldKey(key: string): boolean {
  const k = keyName(key);
  return TITLE_KEY.test(k) || PLAIN_KEYS.has(k) || SHORT_TITLE_KEYS.has(k) || isMinutesKey(key);
}

const minutesText = (value: unknown) => (typeof value === 'number' ? `${value} minutes` : String(value).trim());

// No lesson note nests its steps this deep: below it, what is written is kept as lines of text, read without
// recursion, so that a note of any depth is read in one pass and within the stack.
const DEEPEST = 64;

/** Every written line of every text a value holds, trimmed, in order, with its id, found without recursion. */
function flatTexts(value: unknown): { lines: string[]; at: number[] } {
  const found = { lines: [] as string[], at: [] as number[] };
  const stack: [unknown, number[]][] = [[value, []]];
  while (stack.length > 0) {
    const [next, ids] = stack.pop() as [unknown, number[]];
    if (typeof next === 'string') {
      linesOf(next).forEach((line, i) => {
        if (line.trim() === '') return;
        found.lines.push(line.trim());
        found.at.push(ids[i] ?? -1);
      });
    } else if (Array.isArray(next)) for (let i = next.length - 1; i >= 0; i--) stack.push([next[i], idsOf(next, i)]);
    else if (isRecord(next)) {
      const keys = Object.keys(next);
      for (let i = keys.length - 1; i >= 0; i--) stack.push([next[keys[i]], idsOf(next, keys[i])]);
    }
  }
  return found;
}

/**
 * The outline of a JSON value, under `name` (a key of the answer, in words); null for a value that says nothing.
 * `ids` are the ids of a text's lines in the answer.
 */
export function fromJson(value: unknown, chosen: number, name = '', depth = 0, ids: number[] = [], whole = false): Entry | null {
  const keyed = name !== '' ? { keyed: true } : {};
  if (depth > DEEPEST && typeof value === 'object' && value !== null) {
    const { lines, at } = flatTexts(value);
    return lines.length > 0 ? entry(name, lines, [], { value, at, ...keyed }) : null;
  }
  if (typeof value === 'string') {
    const read = fromText(value, name, chosen, ids, whole);
    return read !== null && read.name === name && name !== '' ? { ...read, ...keyed } : read;
  }
  if (typeof value === 'number') {
    const length = fieldMinutes(value);
    return length ? entry(name, [], [], { length, lengthText: minutesText(value), value }) : null;
  }
  if (Array.isArray(value)) {
    const kind = lessonKind(name, value);
    if (kind !== null) return lessonEntry({ kind, items: value, title: '' }, name, chosen);
    // A note's lines one to a text, with blanks or headings among them or opening on its objectives, are the note.
    const lines = value.length > 1 && value.every((item) => typeof item === 'string' && !item.includes('\n'));
    if (lines && (value.some((item) => item.trim() === '' || /^#{1,6}\s/.test(item)) || noteSection(value[0])?.kind === 'objectives')) {
      const { text: said, ids: own } = joined(value);
      return fromText(said, name, chosen, own, whole);
    }
    const pairs = value.map((item) => (Array.isArray(item) ? pairOf(item, depth + 1, chosen) : null));
    // A first row of the columns' names over rows that are stages ([["Stage", "Time", "Activity"], ["Introduction",
    // "5 mins", "…"], …]) only lays them out.
    const header = value[0];
    const headed = Array.isArray(header) && pairs[0] === null && pairs[1] != null && (value[1] as unknown[]).length === header.length &&
      header.every((cell) => typeof cell === 'string' && titleLike(cell.trim()));
    if (headed) pairs[1] = { ...pairs[1]!, layoutAt: header.flatMap((_, k) => idsOf(header, k)) };
    // A rule under or between items of working is written where it stands, as it is in one text.
    const rules = ruleItems(value);
    const ruleEntry = (i: number) => entry('', [(value[i] as string).trim()], [], { value: value[i], at: idsOf(value, i).slice(0, 1) });
    const parts = value
      .map((item, i) => (headed && i === 0 ? null : pairs[i] ?? (rules.has(i) ? ruleEntry(i) : fromJson(item, chosen, '', depth + 1, idsOf(value, i)))))
      .filter((e): e is Entry => e !== null);
    if (name !== '' && readName(name).kind === 'list') for (const part of parts) part.listed = true;
    return entry(name, [], parts, { list: true, value, ...keyed });
  }
  if (!isRecord(value)) return null;
  const read = fromRecord(value, name, depth, chosen);
  return read !== null && read.nameAt === undefined && read.name === name && name !== '' ? { ...read, ...keyed } : read;
}

/** A lesson lowered to the lines of one document, read as a note written as one text is. */
function lessonEntry(lesson: Lesson, name: string, chosen: number): Entry {
  const read = entriesOf(lessonLines(lesson.kind, lesson.items, lesson.title), chosen);
  return entry(name, read.lines, read.parts, { text: true, lesson, said: read.said, saidAt: read.saidAt, at: read.at, sources: read.sources, value: lesson.items });
}

// A text trimmed of its blank lines and blanks at each end, with the ids of the lines left; a list of texts so, as
// the lines of one text.
const trimmed = (value: string, ids: number[]) => ({ text: untemplated(value).trim(), ids: idsFromFirstWritten(value, ids) });
const joined = (list: string[]) => trimmed(list.join('\n'), list.flatMap((_, i) => idsOf(list, i)));

/**
 * A text: one line is written under the name; several are read as a note is, by their labels, steps and rows.
 * A text of one labelled part is that part. `whole` when it is the answer's one text, under a key in words.
 */
function fromText(value: string, name: string, chosen: number, given: number[], whole: boolean): Entry | null {
  const { text, ids } = trimmed(value, given);
  if (text === '') return null;
  // One line is written under its name, without its dress; a dressed line on its own ("**Introduction (5 mins):**
  // …", "- Warm-up"), or any line under a name that holds a note ("lesson_note", "procedure"), is read as a note is.
  const holdsNote = name === '' ? mayBeDressed(text) : ['wrapper', 'list'].includes(readName(name).kind);
  if (!text.includes('\n') && !holdsNote) return entry(name, [name === '' ? text : plainMarkdown(text)], [], { value, at: [ids[0] ?? -1] });
  const read = noteEntries(text, chosen, ids);
  if (name === '' && read.lines.length === 0 && read.parts.length === 1) return read.parts[0];
  // A whole lesson note under a key of the model's own ("response": "# Lesson Note …") holds the lesson, as one
  // under "lesson_note" does; so does the answer's one text under such a key wherever it names a part of its own
  // ({"output": "## Subtraction (25 minutes)\n…\n## Checking (15 minutes)\n…"}).
  const key = readName(name);
  if (name !== '' && key.kind === 'stage' && !key.stageLike && ((whole && read.parts.some(namedPart)) || wholeNote(read))) return noteEntry(name, read, value);
  const { lines, at, parts } = name !== '' && ['stage', 'side'].includes(readName(name).kind) ? stageText(read) : read;
  return entry(name, lines, parts, { text: parts.length > 0, value, at, said: read.said, saidAt: read.saidAt });
}

// The sections of a lesson note beside its stages.
const NOTE_SECTIONS: NameKind[] = ['objectives', 'aside', 'particular', 'total', 'wrapper'];

/** Whether a text read as a note is a whole lesson note: sections of a note beside two stages or more. */
function wholeNote(read: TextOutline): boolean {
  const kinds = read.parts.map((p) => (p.topic === true ? 'wrapper' : readName(p.name, p.lines[0] ?? '')));
  const sections = kinds.filter((k) => k === 'wrapper' || NOTE_SECTIONS.includes(k.kind)).length;
  const stages = kinds.filter((k) => k !== 'wrapper' && k.kind === 'stage' && k.stageLike).length;
  return stages >= 2 && sections > 0;
}

/**
 * Whether a part of a text is named by a name of its own, as a stage or the objectives are: not by its place alone ("Step
 * 1: …"), and no writing of a stage (what one side does, its materials).
 */
function namedPart(part: Entry): boolean {
  const name = readName(part.name, part.lines[0] ?? '');
  return name.title !== '' && name.kind !== 'side' && !WRITING_IN_A_STAGE.has(name.kind);
}

/** A whole lesson note under `name`, which holds the lesson as one under "lesson_note" does. */
const noteEntry = (name: string, read: TextOutline, value: unknown): Entry =>
  entry(name, read.lines, read.parts, { text: true, value, at: read.at, said: read.said, saidAt: read.saidAt, note: true });

/**
 * A stage's own text: what a section's label heads within it ("Reference: …", "Materials: …") is the stage's
 * writing, not a section of the note.
 */
function stageText(read: { lines: string[]; at: number[]; parts: Entry[] }): { lines: string[]; at: number[]; parts: Entry[] } {
  const lines = [...read.lines];
  const at = [...read.at];
  const parts: Entry[] = [];
  for (const part of read.parts) {
    if (WRITING_IN_A_STAGE.has(readName(part.name, part.lines[0] ?? '').kind) && part.parts.length === 0) {
      const own = part.at ?? part.lines.map(() => -1);
      const labelAt = part.nameAt ?? -1;
      const [first = '', ...more] = part.lines;
      if (first !== '' && own[0] === labelAt) {
        // The label and its first line stood on one line.
        append(lines, [asWritten(part, `${part.name}: ${first}`), ...more]);
        append(at, [labelAt, ...own.slice(1)]);
      } else {
        append(lines, [`${part.name}:`, ...part.lines]);
        append(at, [labelAt, ...own]);
      }
    } else parts.push(part);
  }
  return { lines, at, parts };
}

/**
 * An item written as a short list: a name, then its minutes, what happens or both (["Warm-up", 5], ["Intro", "Teacher
 * greets.", "5 mins"]); null for another shape, a first text no name (["3 + 4", 7]) or names alone (["Oranges"]).
 */
function pairOf(list: unknown[], depth: number, chosen: number): Entry | null {
  const [head, ...rest] = list;
  if (typeof head !== 'string' || rest.length === 0) return null;
  const name = untemplated(head).trim();
  if (!titleLike(name) || /[.!?]$/.test(name)) return null;
  const minutesOf = (v: unknown) => (typeof v === 'number' ? fieldMinutes(v) : typeof v === 'string' ? onlyMinutes(v) : null);
  const timing = rest.findIndex((v) => minutesOf(v) !== null);
  const others = rest.map((value, i) => ({ value, at: i + 1 })).filter((_, i) => i !== timing);
  // What happens: texts, then perhaps one list or record of its steps, last.
  const last = others[others.length - 1];
  const held = typeof last?.value === 'object' && last.value !== null ? fromJson(last.value, chosen, '', depth + 1) : null;
  const said = others.filter((v): v is { value: string; at: number } => typeof v.value === 'string' && v.value.trim() !== '');
  if (said.length + (held === null ? 0 : 1) !== others.length) return null;
  if (timing < 0 && held === null && (said.length > 2 || !said.every((t) => /\S\s+\S/.test(t.value.trim())))) return null;
  const length = timing < 0 ? null : minutesOf(rest[timing]);
  const lengthMore = length ? { length, lengthText: minutesText(rest[timing]), lengthAt: idsOf(list, timing + 1)[0] } : {};
  const lines: string[] = [];
  const at: number[] = [];
  const parts: Entry[] = [];
  for (const { value, at: slot } of said) {
    const { text, ids } = trimmed(value, idsOf(list, slot));
    addWriting({ lines, at, parts }, text, ids, text.includes('\n') ? noteEntries(text, chosen, ids) : null);
  }
  if (held !== null) {
    append(lines, held.lines);
    append(at, held.at ?? held.lines.map(() => -1));
    append(parts, held.list || held.name === '' ? held.parts : [held]);
  }
  return entry(name, lines, parts, { ...lengthMore, nameAt: idsOf(list, 0)[0], at });
}

/**
 * Adds what a text under a stage says to the stage (`to`): its lines, its steps and its sections, as `note` read them
 * where it has several lines; else the text itself, with the id of its line.
 */
function addWriting(to: { lines: string[]; at: number[]; parts: Entry[] }, text: string, ids: number[], note: TextOutline | null): void {
  const read = note ? stageText(note) : { lines: [text], at: [ids[0] ?? -1], parts: [] };
  append(to.lines, read.lines);
  append(to.at, read.at);
  append(to.parts, read.parts);
}

/**
 * Whether a key is dressed as a label ("**Sharing oranges:**", "- Warm-up:", "SHARING ORANGES", the prompt's "ACTIVITY:
 * Sharing oranges"): it is set apart as a stage's label is.
 */
const dressedKey = (key: string) => /:\s*$/.test(key) || /^\s*activity\s*:/i.test(key) || plainMarkdown(key) !== key.trim() || inCapitals(key);

/** Whether a key is dressed in Markdown's marks ("- Activity:", "**Time:**"). */
const marked = (key: string) => plainMarkdown(key).replace(/\s*:+$/, '') !== key.trim().replace(/\s*:+$/, '');

/** Whether a key holds the record's own length ("duration", "time", "mins"), not minutes given apart for a stage. */
function ownLengthKey(key: string): boolean {
  const name = readName(keyWords(key));
  return (isMinutesKey(key) || name.kind === 'minutes') && name.times === undefined && name.kind !== 'total';
}

/** A text that only says where an entry stands: "Step 1", "Stage 3", "2". */
const onlyPlace = (value: string) => {
  const name = readName(value);
  return name.title === '' && name.minutes === null && name.place !== '';
};

/**
 * A record: named by its title field, else a short text under a naming key beside other texts, else its place
 * ("step": 1), else `outer`; its length from a field of minutes; its lines the texts of what happens; all else its
 * parts. A record of one entry is that entry named by its key ([{"Warm-up": "…"}]); an empty title leaves it unread.
 */
function fromRecord(record: Record<string, unknown>, outer: string, depth: number, chosen: number): Entry | null {
  // What only says how a step looks or what it is (its kind, id, colour, picture…) is no part of the note.
  const entries = Object.entries(record).filter(([key, value]) => !presentationText(key, value));
  if (entries.length === 1 && outer === '') {
    const [key, value] = entries[0];
    if (!isFieldKey(key)) {
      // The answer's one text under a key in words may be the whole note.
      const only = fromJson(value, chosen, keyWords(key), depth, idsOf(record, key), depth === 0 && !dressedKey(key));
      if (only !== null && only.name !== '' && dressedKey(key)) only.labelled = true;
      return only;
    }
  }
  // Under the name of a list of the stages, a record keyed by names is the list: each key names a stage
  // ({"activities": {"Warm-up": …, "Text": …}}), also one that elsewhere names a field.
  if (outer !== '' && ['list', 'minutes'].includes(readName(outer).kind) && entries.filter(([key]) => !isFieldKey(key)).length >= 2) {
    const parts = entries
      .filter(([key]) => !TITLE_KEY.test(keyName(key)))
      .map(([key, value]) => fromJson(value, chosen, keyWords(key), depth + 1, idsOf(record, key)));
    const listed = parts.filter((e): e is Entry => e !== null);
    for (const part of listed) part.listed = true;
    return entry(outer, [], listed, { value: record });
  }
  let title: string | null = null;
  let titleAt: number | undefined;
  let place = '';
  let placeAt: number | undefined;
  let length: Minutes | null = null;
  let lengthText = '';
  let lengthAt: number | undefined;
  const titleMore: number[] = [];
  // What it holds under a key that says what happens.
  const doing = new Set<Entry>();
  // The texts that say what happens: the key each stands under, the text, and the ids of its lines.
  const texts: [string, string, number[]][] = [];
  const parts: Entry[] = [];
  for (const [key, value] of entries) {
    const ids = idsOf(record, key);
    // A key in Markdown's dress ("- Activity:", "**Time:**"), or a stage's name set as a label ("Body:"), is a stage's
    // label, never a field of the record.
    const k = marked(key) || (/\S\s*:\s*$/.test(key) && isStageName(key)) ? '' : keyName(key);
    if (TITLE_KEY.test(k) && readName(keyWords(key)).kind === 'stage') {
      if (typeof value !== 'string') {
        if (value !== null && value !== undefined) return null;
        continue;
      }
      const { text: said, ids: own } = trimmed(value, ids);
      const named = said.replace(/\s*\n\s*/g, ' ');
      if (named !== '' && title === null) {
        if (onlyPlace(named)) {
          place ||= named;
          placeAt ??= own[0];
        } else [title, titleAt] = [named, own[0]];
        // A title written over several lines is one.
        append(titleMore, own.slice(1));
      }
      continue;
    }
    // A text that gives several stages their minutes ("Introduction - 5 mins, Presentation - 20 mins") is minutes
    // given apart, not the record's own; a text with a line that gives no minutes says something else ("time":
    // "Teacher tells a story."): it is kept.
    const several = (said: string) => said.split(/[,;\n]/).filter((piece) => fieldMinutes(piece) !== null).length > 1;
    const told = (said: string) => said.split('\n').some((line) => /\p{L}{2}/u.test(line) && fieldMinutes(line) === null);
    if (k !== '' && ownLengthKey(key) && (typeof value === 'number' || (typeof value === 'string' && !several(value) && !told(value)))) {
      // A field of minutes that gives none ("9:40 - 9:40", 0) still only says how long the stage is.
      const given = fieldMinutes(value);
      if (given && length === null) [length, lengthText, lengthAt] = [given, minutesText(value), ids[0]];
      else if (length === null && lengthAt === undefined) lengthAt = ids[0];
      continue;
    }
    if (SHORT_TITLE_KEYS.has(k) || PLAIN_KEYS.has(k)) {
      // A number gives the item's place ("step": 3 is "Step 3"), by which it is named when nothing else names it.
      if (typeof value === 'number' && SHORT_TITLE_KEYS.has(k)) {
        place ||= `${keyWords(key)} ${value}`;
        continue;
      }
      if (typeof value === 'string') {
        const { text: said, ids: own } = trimmed(value, ids);
        if (said !== '' && SHORT_TITLE_KEYS.has(k) && onlyPlace(said)) {
          place ||= said;
          placeAt ??= own[0];
        } else if (said !== '') texts.push([k, said, own]);
        continue;
      }
      // A list of texts is the lines of one text.
      if (Array.isArray(value) && value.every((v) => typeof v === 'string') && LINES_KEYS.has(k)) {
        const { text: said, ids: own } = joined(value);
        if (said !== '') texts.push([k, said, own]);
        continue;
      }
    }
    const kind = Array.isArray(value) ? lessonKind(key, value) : null;
    const part = kind !== null
      ? lessonEntry({ kind, items: value as unknown[], title: text(record.title) }, keyWords(key), chosen)
      : fromJson(value, chosen, keyWords(key), depth + 1, ids);
    if (part !== null && part.name !== '' && dressedKey(key)) part.labelled = true;
    if (part !== null) parts.push(part);
    if (part !== null && PLAIN_KEYS.has(k) && part.name === keyWords(key) && readName(part.name).kind === 'stage') doing.add(part);
  }
  // The length beside a lesson's slides, steps or segments ("duration": "30 minutes") is the whole lesson's, which its
  // parts share: it makes no one stage of the lesson.
  if (length !== null && parts.some((part) => part.lesson !== undefined)) [length, lengthText] = [null, ''];
  // An item's one text under a key of its own says what happens: {"title": "Warm-up", "summary": "…"},
  // {"stage": "Introduction", "notes": "…"}.
  const only = parts.length === 1 && typeof parts[0].value === 'string' && parts[0].parts.length === 0 ? parts[0] : null;
  const named = title !== null || place !== '' || texts.some(([k]) => SHORT_TITLE_KEYS.has(k));
  const item = named || length !== null;
  // What a named item does, given as its steps under a key that says what happens ("activity": {"first_step": …},
  // "description": [{"step": 1, …}, …]), is its own steps; elsewhere the key names what it holds ({"Body": {…}}).
  for (const held of named ? doing : []) {
    parts.splice(parts.indexOf(held), 1, ...held.parts);
    held.lines.forEach((line, i) => texts.push(['', line, [lineAt(held, i)]]));
  }
  if (only && item && texts.every(([k]) => SHORT_TITLE_KEYS.has(k)) && ['stage', 'side'].includes(readName(only.name, only.lines[0]).kind)) {
    append(texts, only.lines.map((line, i): [string, string, number[]] => ['', line, [lineAt(only, i)]]));
    parts.length = 0;
  }
  // Beside other texts, a short text under a key that names ("activity": "Warm-up") is the name; so is one set as
  // a label ("stage": "**ACTIVITY: Introduction**"). A sentence ("activity": "Pupils fold paper strips.") names nothing.
  if (title === null) {
    const label = (v: string) => mayBeDressed(v) || /^activity\s*:/i.test(v) || /:\s*$/.test(v);
    // A record timed by a field of its own is a stage, and its naming text the name whole, signs and all ("Fraction ×
    // Fraction"), also beside a list of what happens in it; but a formula between "$" or working that opens with a
    // sign ("- 3 + 5 = 2 (start at -3)") is what the stage writes, never its name.
    const named = (v: string) => (length !== null ? nameLike(v) && !signOpens(v) && !/^\$[^$]+\$$/.test(v.trim()) : titleLike(v));
    const beside = texts.length > 1 || (length !== null && parts.length > 0);
    const naming = texts.find(([k, v]) => SHORT_TITLE_KEYS.has(k) && named(v) && !/[.!?]["”’)]*$/.test(v) && (beside || label(v)));
    if (naming) {
      [title, titleAt] = [naming[1], naming[2][0]];
      texts.splice(texts.indexOf(naming), 1);
    }
  }
  // What happens, written as a note is, with its own steps and sections ("Step 1 (5 mins): …\nStep 2 …"). The
  // answer's one text ({"content": "…"}) may be the whole note.
  const lines: string[] = [];
  const at: number[] = [];
  const whole = depth === 0 && outer === '' && entries.length === 1;
  for (const [k, said, own] of texts) {
    const note = said.includes('\n') ? noteEntries(said, chosen, own) : null;
    // A whole lesson note under "content", "text" or "body" is the lesson's, as it is under any other key.
    if (note !== null && (wholeNote(note) || (whole && note.parts.some(namedPart)))) {
      parts.push(noteEntry(keyWords(k), note, said));
      continue;
    }
    addWriting({ lines, at, parts }, said, own, note);
  }
  if (title === null && lines.length === 0 && parts.length === 0 && length === null && place === '') return null;
  // A key that only says where or when the record stands ("Step I", "5-25 min") stays before its own title.
  const outerName = readName(outer);
  // Under the name of a list ("steps": {…}), the record is one of its items, named by its own place.
  const own = outerName.kind === 'list' ? place || outer : outer || place;
  const name = title !== null && outer !== '' && outerName.title === '' ? `${outer}: ${title}` : title ?? own;
  const nameAt = title !== null ? titleAt : name === place && place !== '' ? placeAt : undefined;
  const dressAt = [...(placeAt !== undefined && placeAt !== nameAt ? [placeAt] : []), ...titleMore];
  return entry(name, lines, parts, {
    length,
    lengthText,
    described: title !== null && lines.length > 0,
    titled: title !== null,
    value: record,
    at,
    ...(nameAt !== undefined ? { nameAt } : {}),
    ...(dressAt.length > 0 ? { dressAt } : {}),
    ...(lengthAt !== undefined ? { lengthAt } : {}),
  });
}
