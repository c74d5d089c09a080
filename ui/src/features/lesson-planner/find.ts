// The plan in a lesson note's outline (outline.ts), read one way whatever the note's form. Its stages are the parts of
// one entry; of every list and record, the one with the most stages (then the most timed) wins. A stage's minutes are
// its own, else those given apart under its name, else its steps' sum; minutes given apart are the plan only alone.

import { inOneLine, placed, sumOf, textItem, writtenMinutes, type Item, type RowLines } from './item';
import { fieldMinutes, firstLineMinutes, lengths, onlyMinutes, titleMinutes, type Minutes } from './minutes';
import { minutesOnly, PLACE_IN_WORDS, plainName, readName, TIMELINE, WRITING_IN_A_STAGE, type Name, type NameKind } from './names';
import { asWritten, entry, lineAt, lineIds, type Entry } from './entry';
import { origins } from './origin';
import { isStage as namesStage, noteSection, numbered, objectiveLines, objectivesGiven, type Objective } from './sections';
import { isSentence, titleOf, worded } from './kinds';
import { isMinutesKey, keyWords } from './keys';
import { isRecord, isStageName, keyName, opensOrCloses, startsWithStep, text, WHO_DOES, withoutPlace } from './words';
import { append } from './append';

/** An entry's name as read, and, when nothing but its text names it, how the head of its text reads. */
interface Reading {
  name: Name;
  head: Item | null;
  /** Whether the head was read from the texts of its parts, which are then no steps. */
  fromParts?: boolean;
  /** Whether the texts of its parts are its lines, as a stage's ("Procedure": ["1. Soak the raffia.", "2. Weave."]). */
  linesOnly?: boolean;
  /** The ids of the lines the head was read from, in order; and of a line of minutes alone beside them that times it. */
  headFrom?: number[];
  timedBy?: number;
}

/** The texts of a list that holds only texts, or null; a list of nothing but empty values ([null, ""]) holds none. */
function onlyTexts(e: Entry): string[] | null {
  if (e.parts.length === 0 || !e.parts.every((p) => p.name === '' && p.parts.length === 0 && p.length === null)) return null;
  const texts = e.parts.flatMap((p) => p.lines);
  return texts.length > 0 ? texts : null;
}

/** An entry's own texts: its lines, else those of a list of texts; and their ids, in order. */
const ownTexts = (e: Entry): string[] => (e.lines.length > 0 ? e.lines : onlyTexts(e) ?? []);
const ownIds = (e: Entry): number[] =>
  e.lines.length > 0 ? e.lines.map((_, i) => lineAt(e, i)) : e.parts.flatMap((p) => p.lines.map((_, i) => lineAt(p, i)));

const readings = new WeakMap<Entry, Reading>();

/**
 * How an entry is named, read once: by its name, with the first line under it ("Class" and "Pry 5"); or, when its
 * name is only a label of its place or none, by the head of its text ("Step 2: Explanation").
 */
function readingOf(e: Entry): Reading {
  const known = readings.get(e);
  if (known) return known;
  // A particular is known by its value, also a number ("week": 6).
  const named = readName(e.name, e.lines[0] ?? onlyTexts(e)?.[0] ?? (typeof e.value === 'number' ? String(e.value) : ''));
  // A name of minutes given apart ("Time") over what happens, or given by a record's own title field, is a stage's.
  const overWriting = () => named.times === undefined && !minutesOnly([...e.lines, ...(onlyTexts(e) ?? [])]);
  // But not one over the stages' minutes by their names ("Time allocation: Introduction – 5 mins; Explanation – 15 mins.").
  const byName = e.parts.length === 0 && e.lines.length > 0 && namedInText(e.lines) !== null;
  const timing = named.kind === 'minutes' && !byName && (e.titled === true || overWriting() || textsOf(e).some(saysWhatHappens) || !givesMinutes(e));
  // So is a timeline with minutes of its own, or what is written under it (a table of years): no schedule of the lesson.
  const timeline = named.kind === 'list' && TIMELINE.test(named.title) && (e.length !== null || e.lines.length > 0);
  // And a list's name over minutes of its own or writing that times no stages ("Procedure" over a practical's steps, not
  // "Agenda" over "Warm-up – 5 mins"): in the singular over sentences, or timed over untimed steps, it is one stage;
  // in the plural each sentence is one ("Activities": ["Pupils sing.", …]).
  const ownStage = named.kind === 'list' && (e.parts.length === 0 ? e.length !== null || e.lines.some(saysWhatHappensIn)
    : (!/s$/i.test(named.title) && sentencesOnly(e)) || (e.length !== null && !givesMinutes(e)));
  // And a section timed by a field of its own ({"Materials": {"duration": 5, …}}), but not a number ("week": 6).
  const timedSection = ['aside', 'particular'].includes(named.kind) && e.length !== null && typeof e.value !== 'number' && namesStage(plainName(e.name), true);
  const own: Name = e.topic ? { ...named, kind: 'about', stageLike: false } : e.note ? { ...named, kind: 'wrapper', stageLike: false }
    : timing || timeline || ownStage || timedSection || amongStages.has(e) ? { ...named, kind: 'stage', times: undefined } : named;
  let reading: Reading = { name: own, head: null, ...(ownStage && e.parts.length > 0 ? { linesOnly: true } : {}) };
  const texts = e.lines.length > 0 ? e.lines : own.title === '' ? onlyTexts(e) : null;
  if (own.title === '' && texts !== null) {
    // Under a label of its place or as a lesson's part, a first line of minutes alone is the entry's own ("Step I" and
    // "Time: 10 minutes"); the head is read after it. Unnamed, such a line names a section ("Duration: 40 minutes").
    const first = own.place !== '' || e.form === 'part' ? firstLineMinutes(texts[0]) : null;
    const alone = first !== null && first.rest === '';
    // So are minutes alone on the line under a head that gives none ("Step I: Nouns", then "Time: 10 mins").
    const second = !alone && texts.length > 1 && textItem(texts[0]).minutes === null ? firstLineMinutes(texts[1]) : null;
    const under = second !== null && second.rest === '' ? second.minutes : null;
    const said = (alone ? texts.slice(1) : under ? [texts[0], ...texts.slice(2)] : texts).join('\n');
    const ids = ownIds(e);
    const headFrom = alone ? ids.slice(1) : under ? [ids[0], ...ids.slice(2)] : ids;
    const timedBy = alone ? ids[0] : under ? ids[1] : undefined;
    const head = said === '' ? { title: '', minutes: null, description: '' } : placed(textItem(said), said, own.place || undefined);
    // What one side does is writing of the stage its place names, as is a sentence of who does what that leads in.
    const leadsIn = WHO_DOES.test(head.title) && /:$/.test(said.split('\n')[0].trim());
    const side = own.place !== '' && (readName(head.title).kind === 'side' || leadsIn);
    if (side) Object.assign(head, { title: '', ...(writtenMinutes(texts) ?? { minutes: null }), description: said });
    // The head of a text names its stage, whatever its words: a sentence ("Teacher step.") is no label, and neither
    // "Teacher time." nor "Time" over what happens gives minutes apart.
    const firstLine = withoutPlace(said.split('\n')[0].trim());
    const sentence = /[.!?]["”’)]*$/.test(firstLine) && !firstLine.includes(':') && (head.title === firstLine || head.title === firstLine.slice(0, -1));
    const given: Name = sentence ? { title: head.title, place: '', minutes: null, kind: 'stage', stageLike: false } : readName(head.title, head.description.split('\n')[0]);
    // A section timed on its own line, the line under it or a field of its own ("Step 3: Memory verse (5 mins) - Pupils
    // say it.") is a stage, as its name with those minutes is.
    const timedHere = alone || under !== null || (head.minutes !== null && !head.summed) || e.length !== null;
    const section = ['aside', 'particular'].includes(given.kind) && namesStage(head.title, true);
    // A list's name at the head of a text holds no stages: it names its own ("Procedure | Pupils stir the water.").
    const read: Name = (section && timedHere) || given.kind === 'list' ? { ...given, kind: 'stage' } : given;
    const described = head.description.split('\n').filter((line) => line.trim() !== '');
    const apart = read.times !== undefined || (read.kind === 'minutes' && !minutesOnly(described));
    const named: Name = apart ? { ...read, kind: 'stage', times: undefined } : read;
    // A head that names nothing but its place and minutes ("Step I - 10 minutes") is known by that place.
    const place = named.place || own.place || (head.title === '' ? readName(said.split('\n')[0]).place : '');
    const title = named.title || (named.place === '' && head.title !== place ? head.title : '');
    const minutes = own.minutes ?? (alone ? first.minutes : null) ?? under ?? named.minutes;
    // A heading that names the lesson's topic by the head of its text says what the note is about too.
    const about: Partial<Name> = e.topic ? { kind: 'about', stageLike: false } : {};
    reading = {
      name: { ...named, title, place, minutes, stageLike: named.kind === 'stage' && (named.stageLike || place !== '' || minutes !== null || head.minutes !== null), ...about },
      head: { ...head, title: title || place, minutes: minutes ?? head.minutes },
      fromParts: e.lines.length === 0,
      headFrom,
      timedBy,
    };
  }
  readings.set(e, reading);
  return reading;
}

/** Whether an entry says by itself that it is a stage: by its name, place, minutes, label, or a text of who does what. */
const namedAsStage = (e: Entry) =>
  nameOf(e).stageLike || e.labelled === true || readStage(e).minutes !== null || (e.name !== '' && WHO_DOES.test(e.lines[0] ?? onlyTexts(e)?.[0] ?? ''));

/** Whether what an entry holds gives minutes anywhere; its own length beside what it holds only times it. */
function givesMinutes(e: Entry): boolean {
  if (e.length !== null && e.parts.length === 0) return true;
  const all: Entry[] = [e];
  for (let i = 0; i < all.length; i++) {
    const next = all[i];
    if ((next !== e && next.length !== null) || titleMinutes(next.name) !== null || next.lines.some((line) => fieldMinutes(line) !== null)) return true;
    append(all, next.parts);
  }
  return false;
}

/** Whether a text says what happens, as a sentence does: who does what, or words that end with a stop. */
const saysWhatHappens = (line: string) => WHO_DOES.test(line) || /\p{L}.*[.!?]["”’)]*$/u.test(line.trim());

/** An entry's name, read once. */
const nameOf = (e: Entry) => readingOf(e).name;

// Headings read as a particular by what they hold, standing among the stages ("Subject" over "The subject is the
// doer of the action" after "Introduction"), are stages. A particular stands at the note's head, or as a key.
const amongStages = new WeakSet<Entry>();

/** Finds the headings named as particulars among the stages, before any of them is read. */
function findAmongStages(root: Entry): void {
  const queue: Entry[] = [root];
  for (let i = 0; i < queue.length; i++) {
    let stages = false;
    for (const p of queue[i].parts) {
      const heading = p.name !== '' && p.keyed !== true && p.row !== true && p.written === undefined && p.lines.length > 0 && noteSection(plainName(p.name)) === null;
      if (stages && heading && readName(p.name, p.lines[0]).kind === 'particular') amongStages.add(p);
      else stages ||= kind(p) === 'stage';
      queue.push(p);
    }
  }
}

const kind = (e: Entry) => nameOf(e).kind;

// ---- Stages ----

/** The steps of an entry: its parts but what one side does and the sections that are no stage; a list's items in its place. */
function stepsOf(e: Entry): Entry[] {
  return e.parts.flatMap((p) => {
    const k = kind(p);
    // A list's items stand in its place; a list that says something of its own is a step like any other.
    if ((k === 'list' && p.lines.length === 0 && p.length === null) || (p.list && p.name === '')) return stepsOf(p);
    return k === 'stage' || k === 'wrapper' || k === 'list' ? [p] : [];
  });
}

/** The texts an entry holds, in order: its lines and those of everything it holds. */
function textsOf(e: Entry, out: string[] = []): string[] {
  append(out, e.lines);
  for (const p of e.parts) textsOf(p, out);
  return out;
}

/** What one side does, on one line: "Teacher's activity: Shows an orange.", "Pupils' activity: Fold paper; Shade one half.". */
function sideLine(e: Entry): string {
  const steps: string[] = [];
  for (const step of stepsOf(e)) stepLines(step, steps);
  const said = inOneLine([...e.lines, ...steps]);
  // An unnamed text names its side itself ("Teacher: Shows an orange").
  return e.name === '' ? said : headed(e, plainName(e.name), said, e.lines.length === 1 && steps.length === 0);
}

/** "Name: text", as the answer wrote it where it is one of `e`'s lines (`written`; see asWritten). */
const headed = (e: Entry, name: string, text: string, written: boolean) =>
  written ? asWritten(e, `${name}: ${text}`) : `${name}: ${text}`;

/** The minutes of what one side does: those written on its text, or the sum of its steps'. */
function sideMinutes(e: Entry): { minutes: Minutes | null; summed: boolean } {
  const steps = stepsOf(e);
  if (steps.length === 0) return writtenMinutes(e.lines) ?? { minutes: null, summed: false };
  const minutes = sumOf(steps.map((step) => readStage(step).minutes));
  return { minutes, summed: minutes !== null };
}

/** A step as written in its stage's description, with its minutes ("Step 1 (5 mins): Shares oranges."), then its steps. */
function stepLines(e: Entry, out: string[]): void {
  // A name that only says it holds steps ("Steps", "Activities") is no step's name.
  const head = kind(e) === 'list' ? '' : plainName(e.name);
  const length = e.lengthText !== '' && !titleMinutes(head) ? e.lengthText : '';
  const said = [...e.lines];
  const sides = e.parts.filter((p) => kind(p) === 'side').map(sideLine);
  const steps = stepsOf(e);
  // A step that holds only texts says them on its line: "Questions: What is half of 8?; Which part is bigger?".
  const leaves = said.length === 0 && sides.length === 0 && steps.length > 0 && steps.every((s) => s.parts.length === 0 && s.name === '' && s.length === null);
  const body = leaves ? [inOneLine(steps.flatMap((s) => s.lines))] : [...said, ...sides];
  const named = head === '' ? '' : length === '' ? head : `${head} (${length})`;
  const joined = headed(e, named, body[0], length === '' && body[0] === e.lines[0]);
  const first = body.length === 0 ? named : named === '' ? (length === '' ? body[0] : `${body[0]} (${length})`) : joined;
  if (first !== '') out.push(first);
  append(out, body.slice(1));
  if (!leaves) for (const step of steps) stepLines(step, out);
}

/** A stage as read, before its description is written out: its title, its minutes and its own lines. */
interface StageRead {
  title: string;
  minutes: Minutes | null;
  summed: boolean;
  /** What is written under it, but what each side does and its steps. */
  described: string[];
  steps: Entry[];
  sides: Entry[];
  /** The id of the line that gave its minutes apart from its name: a field of minutes, or a line of minutes alone. */
  minutesAt?: number;
  /** The id of its first line, when minutes at its start gave the stage's ("(5 mins) Teacher asks…"). */
  minutesFrom?: number;
}

const stageReads = new WeakMap<Entry, StageRead>();

/**
 * A stage as read, once (so that a note is read in one pass however deep its steps go). Its title is its name without
 * its place and minutes, else the head of its text, else its place. Its minutes are those of its name, else its own
 * field's, else a line of minutes alone, else its text's, else one side's, else the sum of its steps'.
 */
function readStage(e: Entry): StageRead {
  const known = stageReads.get(e);
  if (known) return known;
  const reading = readingOf(e);
  const { name, head, fromParts } = reading;
  // A list of texts whose first gives the minutes ("Time: 5 minutes.", then what happens) is the stage's lines.
  const texts = e.lines.length === 0 && head === null ? onlyTexts(e) : null;
  const linesOnly = texts !== null && (firstLineMinutes(texts[0]) !== null || reading.linesOnly === true);
  const steps = fromParts || linesOnly ? [] : stepsOf(e);
  const sides = e.parts.filter((p) => kind(p) === 'side');
  let title = name.title;
  let minutes = name.minutes ?? e.length;
  let minutesAt = name.minutes === null && e.length !== null ? e.lengthAt : undefined;
  let minutesFrom: number | undefined;
  let summed = false;
  let described: string[] = linesOnly ? [...texts] : [...e.lines];
  if (head !== null) {
    // Nothing names the stage but the head of its text ("Step 2: Explanation", "Exit ticket (5 minutes)").
    title = head.title;
    if (minutes === null) {
      [minutes, summed] = e.narrated && (head.minutes === null || head.summed) ? [e.narrated, false] : [head.minutes, head.summed ?? false];
    }
    described = head.description === '' ? [] : head.description.split('\n');
  } else if (minutes === null && described.length > 0) {
    // Minutes on the first line, alone or at its start, are the stage's own and no part of what is written.
    const first = firstLineMinutes(described[0]);
    if (first) {
      minutes = first.minutes;
      const id = ownIds(e)[0];
      if (first.rest === '') minutesAt = id;
      else minutesFrom = id;
      described = first.rest === '' ? described.slice(1) : [first.rest, ...described.slice(1)];
    } else if (steps.length === 0 && !e.narrated) {
      // How long a thing in it takes, said in its sentence ("Soak the raffia for 10 minutes."), is no stage's minutes.
      const written = writtenMinutes(described.map((line) => (TAKES.test(line) ? '' : line)));
      [minutes, summed] = [written?.minutes ?? null, written?.summed ?? false];
    }
  }
  // What is said over its heading says them when nothing written does ("This part takes 20 minutes.").
  if (minutes === null && e.narrated) minutes = e.narrated;
  // What one side does says the stage's minutes when nothing else does ("teacher_activity": "… (10 minutes)").
  if (minutes === null && described.length === 0 && sides.length > 0) ({ minutes, summed } = sideMinutes(sides[0]));
  if (minutes === null && steps.length > 0) {
    minutes = sumOf([...steps.map((step) => readStage(step).minutes), ...(described.length > 0 ? [writtenMinutes(described)?.minutes ?? null] : [])]);
    summed = minutes !== null;
  }
  const read: StageRead = { title: title || name.place, minutes, summed, described, steps, sides, minutesAt, minutesFrom };
  stageReads.set(e, read);
  return read;
}

/** Whether a line says what happens: no schedule of a stage's minutes ("Warm-up – 5 mins"), nor minutes alone. */
const saysWhatHappensIn = (line: string) => titleMinutes(plainName(line)) === null && fieldMinutes(line) === null && firstLineMinutes(line) === null;

/** Whether an entry holds texts alone, each a sentence and no more or minutes alone, one a sentence at least. */
function sentencesOnly(e: Entry): boolean {
  const texts = onlyTexts(e);
  return texts !== null && texts.some(sentenceOnly) && texts.every((t) => sentenceOnly(t) || firstLineMinutes(t)?.rest === '');
}

/** Whether a text is a sentence and no more, without a name before it ("1. Soak the raffia.", not "Warm-up: Pupils sing."). */
const sentenceOnly = (text: string) =>
  isSentence(text) && !/^[^:|]{1,60}[:|]\s/.test(text) && (TAKES.test(text) || titleMinutes(text.replace(/[.!?]+$/, '')) === null);

// Minutes said at the end of a sentence, after "for": "Rub the fat in for 5 minutes.", "Boil for about ten minutes".
const TAKES = /\p{L}\s+for\s+(?:about\s+|around\s+)?[\p{L}\d]+(?:\s*(?:-|–|to)\s*[\p{L}\d]+)?\s+min(?:ute)?s?\b[.!]?\s*$/iu;

/** What a stage holds that is no step of it, as its writing (see WRITING_IN_A_STAGE). */
function asideLines(e: Entry): string[] {
  return e.parts
    .filter((p) => WRITING_IN_A_STAGE.has(kind(p)) && !p.lesson)
    .flatMap((p) => {
      const texts = textsOf(p);
      const name = plainName(p.name);
      return name === '' || texts.length === 0 ? texts : [headed(p, name, texts[0], texts[0] === p.lines[0]), ...texts.slice(1)];
    });
}

/** A stage as an activity: its text, what each side does, its steps, then what stands `beside` it among the stages. */
function stageItem(e: Entry, beside: string[] = [], closing?: Minutes): Item {
  const read = readStage(e);
  const { title, steps, sides } = read;
  // Minutes that close the stage time it, and are no part of what is written (see `closingMinutes`).
  const [minutes, summed, described] = closing ? [closing, false, read.described.slice(0, -1)] : [read.minutes, read.summed, read.described];
  const stepped: string[] = [];
  for (const step of steps) stepLines(step, stepped);
  // A line written twice in a row (a formula and the same in plain words) is shown once.
  const description = [...described, ...asideLines(e), ...sides.map(sideLine), ...stepped, ...(e.said ?? []), ...beside].filter(
    (line, i, all) => i === 0 || line !== all[i - 1],
  );
  // A name that is working alone titles nothing: the first words of what it says do; but one that says it names a
  // stage is the name whole, signs and all ("Fraction × Fraction (15 minutes)").
  const shown = worded(title) || (title !== '' && (nameOf(e).stageLike || e.length !== null)) ? title : titleOf('', description);
  const lines = rowLines(e, read, closing !== undefined);
  return { title: shown, minutes, description: description.filter((line) => line !== shown).join('\n'), summed, place: nameOf(e).place, lines };
}

// The kinds of entry a stage holds that are none of its text: the lesson's objectives, and minutes given apart.
const NOT_A_STAGES: NameKind[] = ['objectives', 'minutes'];

/**
 * The lines of the answer a stage's row holds: those that name it, the one that times it apart from its name, and
 * every other line it holds, its text. What a line that names or times it says more is shown in its text.
 */
function rowLines(e: Entry, read: StageRead, closing: boolean): RowLines {
  const { head, headFrom, timedBy } = readingOf(e);
  const title: number[] = [...(e.nameAt !== undefined ? [e.nameAt] : []), ...(e.dressAt ?? [])];
  const minutes = [e.lengthAt, read.minutesAt, timedBy].filter((id): id is number => id !== undefined);
  const cuts = new Map<number, string[]>();
  const own = ownIds(e);
  // A table's row names the stage and holds its text: each of its cells is shown after its column's name.
  const tableRow = e.row === true && e.nameAt !== undefined && e.lines.length > 0 && own.every((id) => id === e.nameAt);
  if (tableRow) cuts.set(e.nameAt as number, [...e.lines]);
  else if (head !== null && headFrom !== undefined && headFrom.length > 0) {
    // The head was cut from the front of its lines: a line taken whole is the title's, or minutes alone, and any other
    // line is text all the same; a line that lost its head shows what is left of it.
    const textOf = (at: number) => ownTexts(e)[own.indexOf(at)] ?? '';
    const extra = read.described.length - headFrom.length;
    let named = false;
    for (const at of extra < 0 ? headFrom.slice(0, -extra) : []) {
      if (firstLineMinutes(textOf(at))?.rest === '') minutes.push(at);
      else if (!named && nameKey(textOf(at)).includes(nameKey(read.title))) {
        title.push(at);
        named = true;
      }
    }
    if (extra >= 0 && !(extra === 0 && read.described[0] === textOf(headFrom[0]) && headFrom[0] !== e.nameAt)) {
      title.push(headFrom[0]);
      cuts.set(headFrom[0], read.described.slice(0, extra + 1));
    }
  } else if (read.minutesFrom !== undefined && read.minutesFrom !== e.nameAt) {
    // Minutes that open its first line time it, and are not shown again.
    minutes.push(read.minutesFrom);
    cuts.set(read.minutesFrom, read.described.slice(0, 1));
  }
  // The name's line that also holds lines of its text ("**Step I:** Teacher asks…") shows them.
  const at = e.nameAt;
  const saidOnIt = (e.said ?? []).filter((_, i) => e.saidAt?.[i] === at);
  const readInHead = head !== null && headFrom?.includes(at ?? -1) === true;
  if (at !== undefined && !cuts.has(at) && !readInHead && (own.includes(at) || saidOnIt.length > 0)) {
    const written = own.flatMap((id, i) => (id !== at ? [] : i > 0 ? [e.lines[i]] : [read.described[0] ?? e.lines[0]]));
    // Its first line may be minutes alone, which time it ("**Introduction:** 5 mins").
    const timedAlone = read.minutesAt === at && e.lengthAt !== at;
    cuts.set(at, [...(timedAlone ? [] : written), ...saidOnIt]);
  }
  // Minutes that close the stage are its last line.
  if (closing && own.length > 0) minutes.push(own[own.length - 1]);
  const placed = new Set([...title, ...minutes]);
  // Every other line it holds but the objectives and minutes given apart inside it.
  const text = lineIds(e, { named: false, skip: (p) => NOT_A_STAGES.includes(kind(p)) }).filter((id) => id >= 0 && !placed.has(id));
  return {
    title: title.filter((id) => id >= 0),
    minutes: minutes.filter((id) => id >= 0 && !title.includes(id)),
    text,
    cuts: [...cuts].map(([id, rest]) => ({ at: id, rest })),
  };
}

/** Whether a stage has a title: its own, or the first words of what it says. */
const titled = (e: Entry) => {
  const read = readStage(e);
  return read.title !== '' || read.described.length > 0 || read.sides.length > 0 || read.steps.length > 0;
};

// ---- Where the stages stand ----

/** Whether an entry is a stage with something in it. */
const isStage = (e: Entry) =>
  kind(e) === 'stage' && !e.lesson && !(e.list && e.name === '') && !sectionsOnly(e) && !formulaOnly(e) &&
  (e.lines.length > 0 || e.parts.length > 0 || e.length !== null || e.name !== '');

/** Whether an entry is a formula written alone ("s = d/t" among a list's activities): no stage, but the one before's text. */
const formulaOnly = (e: Entry) =>
  e.name === '' && e.parts.length === 0 && e.length === null && e.lines.length > 0 && e.lines.every((line) => !worded(line));

// The note's sections, whose texts have no place in the rows: the objectives fill their own field, the screen has
// no field for the others, and minutes given apart time the stages. A heading that names the topic is one of them.
const SET_ASIDE: NameKind[] = ['objectives', 'aside', 'particular', 'total', 'minutes'];
const SECTIONS: NameKind[] = [...SET_ASIDE, 'about'];

/** Whether an entry writes what happens: a text, outside the note's sections, that is more than minutes. */
function writesWhatHappens(e: Entry): boolean {
  const lines = e.lines.filter((line) => line.trim() !== '');
  return (lines.length > 0 && !minutesOnly(lines)) || e.parts.some((p) => !SECTIONS.includes(kind(p)) && writesWhatHappens(p));
}

/** Whether an entry only groups the note's sections ({"details": {"topic": …}}); a stage named as one does not. */
const sectionsOnly = (e: Entry) =>
  e.lines.length === 0 && e.parts.length > 0 && !nameOf(e).stageLike && e.parts.every((p) => SECTIONS.includes(kind(p)));

/** Whether an entry holds stages of the lesson rather than steps of its own: one that opens or closes a lesson beside another. */
function holdsStages(e: Entry): boolean {
  const named = e.parts.filter((p) => kind(p) === 'stage' && isStageName(nameOf(p).title));
  return named.length >= 2 && named.some((p) => opensOrCloses(nameOf(p).title));
}

/** Whether an entry names what one side does with minutes of its own, in its name or a field of its own: a stage. */
const timedSide = (e: Entry) => kind(e) === 'side' && (nameOf(e).minutes !== null || e.length !== null);

/** The stages an entry holds as a level of a note: its stage parts, with a list of them (also one named "Lesson") in its place. */
function levelStages(e: Entry): Entry[] {
  return e.parts.flatMap((p) => {
    const listed = (kind(p) === 'list' || (kind(p) === 'wrapper' && p.list)) && !nameOf(p).stageLike;
    if (listed || (kind(p) === 'stage' && holdsStages(p))) return levelStages(p);
    // Among the stages, what one side does is a stage too when named for its activity or timed; a side's name alone
    // ("Teacher") among the note's particulars is none.
    const sideStage = kind(p) === 'side' && (timedSide(p) || (p.name === '' && readStage(p).minutes !== null) ||
      (!e.parts.every((q) => kind(q) === 'side') && (!/^(?:the\s+)?(?:teacher|pupil|student|learner|child)\S*$/i.test(nameOf(p).title) || readStage(p).minutes !== null)));
    return isStage(p) || sideStage ? [p] : [];
  });
}

/** A note's stages without the headings before its objectives that name no stage: those name the lesson. */
function withoutTitles(e: Entry, stages: Entry[]): Entry[] {
  const objectivesAt = e.parts.findIndex((p) => kind(p) === 'objectives');
  if (objectivesAt < 0) return stages;
  return stages.filter((s) => {
    const at = e.parts.indexOf(s);
    const stage = at < 0 || at > objectivesAt || nameOf(s).stageLike || (s.name === '' && readStage(s).minutes !== null);
    if (!stage) titles.add(s);
    return stage;
  });
}

/** The headings read as naming the lesson, before its objectives. */
const titles = new WeakSet<Entry>();

/** A candidate: the stages of one entry, and how many have minutes of their own. */
interface Candidate {
  stages: Entry[];
  timed: number;
  /** The entry whose parts they are. */
  level?: Entry;
  /** The stages' minutes given by their last lines. */
  closing?: Map<Entry, Minutes>;
}

/**
 * The minutes that untimed stages give as their last line, alone ("Time: 5 minutes" as a slide's last bullet), when two
 * or more end so; one stage that ends so only writes it ("Distance: 10 km" over "Time: 5 minutes" in a sum).
 */
function closingMinutes(stages: Entry[]): Map<Entry, Minutes> {
  const found = new Map<Entry, Minutes>();
  for (const stage of stages) {
    const { described, minutes, summed } = readStage(stage);
    const last = described.length > 1 ? firstLineMinutes(described[described.length - 1]) : null;
    if (last?.rest === '' && (minutes === null || summed)) found.set(stage, last.minutes);
  }
  return found.size >= 2 ? found : new Map();
}

function candidateOf(stages: Entry[], level: Entry): Candidate | null {
  const kept = stages.filter(titled);
  if (kept.length === 0) return null;
  const closing = closingMinutes(kept);
  const timed = kept.filter((s) => readStage(s).minutes !== null || closing.has(s)).length;
  return { stages: kept, timed, level, closing };
}

/**
 * The stages an entry holds, or null when it is no level of a note: a list of the stages by its name; a JSON list of
 * timed, described or named stages; a text's labels and lines; a record whose parts name two stages, or one beside
 * the note's sections.
 */
function planOf(e: Entry): Candidate | null {
  const own = nameOf(e);
  if (!['stage', 'list', 'wrapper'].includes(own.kind)) return null;
  const stages = e.text ? withoutTitles(e, levelStages(e)) : levelStages(e);
  if (stages.length === 0) return null;
  // The lesson's own name ("lesson_plan") holds its stages as a list of them does, unless a list of them is among them.
  const listed = (own.kind === 'list' || (own.kind === 'wrapper' && !e.parts.some((p) => kind(p) === 'list'))) && !own.stageLike;
  const stageNamed = e.parts.filter((p) => (isStage(p) && namedAsStage(p)) || timedSide(p)).length;
  // The texts listed under a stage's own name are its lines, unless they are the lesson's stages.
  if (e.list && e.name !== '' && own.kind === 'stage' && !holdsStages(e) && onlyTexts(e) !== null) return null;
  if (e.list) {
    const found = candidateOf(stages, e);
    const described = stages.every((s) => s.described);
    return found && (listed || found.timed * 2 >= found.stages.length || described || stageNamed >= 2) ? found : null;
  }
  const sections = e.parts.some((p) => SET_ASIDE.includes(kind(p)));
  if (e.lesson) return lessonPlan(candidateOf(stages, e), sections, e);
  // A stage's own text holds its steps, unless they are the lesson's stages.
  if (e.text && own.kind === 'stage' && !holdsStages(e)) return null;
  return listed || e.text || stageNamed >= 2 || (stageNamed === 1 && sections) ? candidateOf(stages, e) : null;
}

/**
 * A lesson's parts read as a plan, when a stage gives its own minutes, two are named as stages ("Introduction",
 * "Step 2"), or the lesson is a note with sections (`noted`); any other lesson is read as its sections (lesson.ts).
 */
function lessonPlan(found: Candidate | null, noted: boolean, lesson: Entry): Candidate | null {
  if (found === null) return null;
  const named = found.stages.filter((s) => isStageName(nameOf(s).title) || nameOf(s).place !== '').length;
  // Labels set in bold within what is written, each over writing of its own, set out parts as headings would.
  const set = found.stages.length >= 2 && found.stages.every((s) => s.form === 'bold' && s.alone === true && (s.lines.length > 0 || s.parts.length > 0));
  if (found.timed === 0 && named < 2 && !noted && !set) return null;
  // Untimed, it opens with the part its topic heads where that writes what happens (a sentence, not the particulars
  // "Computer Studies – JSS2"), as it does read as its sections.
  const [first] = lesson.parts;
  const opens = found.timed === 0 && first?.topic === true && first.lines.some(isSentence) && !found.stages.includes(first);
  return opens ? { ...found, stages: [first, ...found.stages] } : found;
}

/** Minutes given apart, by the name of the stage they time. */
interface NamedMinutes {
  name: string;
  minutes: Minutes;
  /** The lines of the answer that gave them, where they are theirs alone: they time the row they are matched to. */
  at?: number[];
}

/** One text that gives minutes by name, "Introduction - 5 mins, Presentation - 20 mins", or its lines. */
function namedInText(lines: string[]): NamedMinutes[] | null {
  // A total among them, after a stop or in brackets ("…. Total: 40 mins", "(Total: 10 mins)"), times no stage.
  const pieces = lines
    // A number before a line is its place in the list ("1. Introduction: 5 mins"), no stop; nor is a leader of dots.
    .flatMap((line) => line.replace(/^\s*\(?\d{1,2}[.)]\s+/, '').replace(/\(([^()]*)\)\s*$/, '; $1').split(/[,;]\s+|(?<!\.)\.\s+|\n/))
    .map((piece) => plainName(piece.replace(/^[-•*]\s+/, '').replace(/\.$/, '')))
    .filter((piece) => piece !== '' && readName(piece).kind !== 'total');
  const named = pieces.map((piece) => {
    const timed = titleMinutes(piece);
    return timed && timed.title !== '' ? { name: timed.title, minutes: timed.minutes } : null;
  });
  return named.length > 0 && named.every((n) => n !== null) ? (named as NamedMinutes[]) : null;
}

/**
 * Minutes given apart from what happens, or null: under a stage's name ("introduction_time": "5 minutes"); a record
 * or list of names with minutes and nothing else ({"Introduction": 5}); or, under a name of minutes apart
 * ("time_allocation") or a list of the stages ("agenda"), one text of them.
 */
function minutesApart(e: Entry): NamedMinutes[] | null {
  const name = nameOf(e);
  if (name.times !== undefined) {
    const minutes = e.length ?? (e.lines.length === 1 ? onlyMinutes(e.lines[0]) : null);
    return minutes ? [{ name: name.times, minutes, at: lineIds(e, { named: false }) }] : null;
  }
  // A list of the stages that only names them with their minutes ("Agenda": "Warm-up – 5 mins", …) gives them apart too.
  if ((name.kind === 'minutes' || (name.kind === 'list' && !name.stageLike)) && e.parts.length === 0) return namedInText(e.lines);
  if (e.parts.length < 2 || e.lines.length > 0) return null;
  const named = e.parts.map((p) => {
    const read = readStage(p);
    const bare = read.described.length === 0 && read.steps.length === 0 && read.sides.length === 0;
    // A row of a table names and times on one line, which then times the stage it names.
    const at = p.row === true && p.lengthAt !== undefined ? [p.lengthAt] : lineIds(p, { named: false });
    return read.minutes === null || read.title === '' || !bare ? null : { name: read.title, minutes: read.minutes, at };
  });
  return named.every((n) => n !== null) ? (named as NamedMinutes[]) : null;
}

const better = (a: Candidate, b: Candidate) => a.stages.length - b.stages.length || a.timed - b.timed;

/** A name as names are matched: its letters and digits, in lower case. */
const nameKey = (name: string) => name.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, '');

/**
 * The activities timed by minutes given apart, matched by name (the same, else one that holds the other), each
 * used once. They time an activity without minutes of its own, or whose minutes only add up its steps'.
 */
function timeByName(items: Item[], given: NamedMinutes[]): Item[] {
  const apart = given.map((entry) => ({ ...entry, key: nameKey(entry.name), used: false }));
  const find = (key: string, same: boolean) =>
    apart.find((g) => !g.used && key !== '' && g.key !== '' && (same ? g.key === key : g.key.includes(key) || key.includes(g.key)));
  return items.map((item) => {
    if (item.minutes !== null && !item.summed) return item;
    const key = nameKey(item.title);
    const place = nameKey(item.place ?? '');
    const match = find(key, true) ?? (place === '' ? undefined : find(place, true)) ?? find(key, false);
    if (match === undefined) return item;
    match.used = true;
    const lines = item.lines && match.at ? { ...item.lines, minutes: [...item.lines.minutes, ...match.at.filter((at) => at >= 0)] } : item.lines;
    return { ...item, minutes: match.minutes, summed: false, ...(lines ? { lines } : {}) };
  });
}

/** The plan found in an outline: its activities, and the entries it was read from. */
export interface Plan {
  items: Item[];
  held: Set<Entry>;
  /** The entries its activities were read from, in order. */
  stages: Entry[];
  /** A part that only heads the stages, its timed steps: no stage itself. */
  heads?: Entry[];
  /** Set when the plan is the whole note taken for one stage though nothing in it says what happens. */
  unwritten?: true;
}

/**
 * The best level of stages anywhere in the outline, or null; what one candidate holds is part of its stages, never
 * a plan in its place. `minutes` is the lesson's chosen duration.
 */
export function findPlan(root: Entry, minutes: number): Plan | null {
  findAmongStages(root);
  let best: Candidate | null = null;
  let apart: Candidate | null = null;
  // The stages that the shallowest of the lesson's own names holds: a plan only when nothing else is one, and no
  // lesson of the teaching assistant is read as its sections instead.
  let wrapped: Candidate | null = null;
  let lesson = false;
  const given: NamedMinutes[] = [];
  const held = new Set<Entry>();
  const queue: Entry[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const e = queue[i];
    const inside = held.has(e);
    const found = inside ? null : planOf(e);
    const table = inside ? null : minutesApart(e);
    if (table) append(given, table);
    if (found && table) {
      if (apart === null || better(found, apart) > 0) apart = found;
    } else if (found && (best === null || better(found, best) > 0)) best = found;
    if (found) for (const stage of found.stages) held.add(stage);
    if (!found && !inside && wrapped === null && kind(e) === 'wrapper') wrapped = candidateOf(levelStages(e), e);
    lesson ||= e.lesson !== undefined;
    for (const p of e.parts) {
      if (inside) held.add(p);
      queue.push(p);
    }
  }
  // A note of one stage is that stage ({"Story": "Share sweets."}); what it holds may be records of what happens
  // ({"Story": {"teacher": …}}), unless that is a lesson read as its sections.
  const writing = !lesson && root.parts.some((p) => !SECTIONS.includes(kind(p)) && textsOf(p).length > 0);
  const one = isStage(root) && titled(root) && (namedAsStage(root) || (root.name !== '' && (root.lines.length > 0 || writing)));
  const whole: Candidate | null = one ? { stages: [root], timed: 0 } : null;
  const chosen = best ?? apart ?? (lesson ? null : wrapped) ?? whole;
  if (chosen === null) return null;
  const beside = chosen.level ? strays(chosen.level, chosen.stages) : new Map<Entry, string[]>();
  const read = chosen.stages.map((stage) => stageItem(stage, beside.get(stage), chosen.closing?.get(stage)));
  // A stage whose steps each give their own minutes is read as those steps, each a row of its own.
  const steps = chosen.stages.map((stage) => (chosen.closing?.has(stage) ? null : timedSteps(stage)));
  const kept = timedOut(chosen.stages, best ? timeByName(read, given) : read, minutes).map((keep, i) => keep || steps[i] !== null);
  // A part whose timed steps are all the lesson's stages only heads them ("Lesson Development" over "Step I" …):
  // it is no stage, and no step takes its name. So does a first part whose steps have names of their own, as the
  // template's "PRESENTATION" over "Step I: Introduction", "Step II: Meaning of Marriage" … before its evaluation.
  const first = kept.indexOf(true);
  const only = kept.filter(Boolean).length === 1;
  const heads = first >= 0 && (only ? steps[first] !== null : steps[first]?.some((step) => !placeOnly(step))) ? [chosen.stages[first]] : [];
  const stages: Entry[] = [];
  const items = chosen.stages.flatMap((stage, i) => {
    if (!kept[i]) return [];
    const held = steps[i];
    const onlyHeads = heads.includes(stage);
    stages.push(...(onlyHeads ? [] : [stage]), ...(held ?? []));
    return held === null ? [read[i]] : stepItems(stage, held, beside.get(stage), onlyHeads);
  });
  // Such a note says what happens in it, unless its name is a stage's ({"title": "Nouns", "activities": [10, 15]}).
  const unwritten = chosen === whole && !nameOf(root).stageLike && root.labelled !== true && !writesWhatHappens(root);
  return { items: best ? timeByName(items, given) : items, held, stages, heads, ...(unwritten ? { unwritten } : {}) };
}

/**
 * Which stages are kept: all, but a part that gives no minutes among stages whose own minutes fill the lesson, unless
 * its name, a label of its place, a key of the answer or a list of the stages says it is one. What it says is said in
 * the stage before it ("**Key Vocabulary:** nephron, glomerulus" before four stages of 40 minutes in all).
 */
function timedOut(stages: Entry[], items: Item[], minutes: number): boolean[] {
  const given = lengths(items.map((item) => item.minutes));
  const timed = given.filter((m): m is number => m !== null);
  const full = timed.length > 0 && timed.length < given.length && timed.reduce((a, b) => a + b, 0) >= minutes;
  const placed = (stage: Entry) => startsWithStep(stage.name || stage.lines[0] || '');
  const keyed = (stage: Entry) => stage.name !== '' && (stage.nameAt ?? -1) < 0;
  return stages.map((stage, i) => !full || given[i] !== null || namedAsStage(stage) || placed(stage) || keyed(stage) || stage.listed === true);
}

/**
 * The steps of a stage that are activities of their own: two or more, each timed and named, whose minutes make the
 * stage's own where it gives any ("Presentation" over "Step I" of 5 minutes, "Step II" of 15…); else null.
 */
function timedSteps(e: Entry): Entry[] | null {
  const { minutes, summed, sides } = readStage(e);
  // Steps listed under what one side does are the stage's, where that side alone lists any.
  const listed = [stepsOf(e), ...sides.map(stepsOf)].filter((steps) => steps.length > 0);
  // What says neither where it stands nor how long it takes is the stage's writing, and so are minutes alone.
  const steps = (listed.length === 1 ? listed[0] : []).filter((p) => (readStage(p).minutes !== null || nameOf(p).place !== '') &&
    !(p.lines.length === 1 && p.parts.length === 0 && firstLineMinutes(p.lines[0])?.rest === ''));
  if (steps.length < 2) return null;
  const each = steps.map((step) => readStage(step).minutes);
  if (each.some((m) => m === null) || !steps.every(namedStep)) return null;
  return minutes === null || summed || lengths([minutes])[0] === lengths([sumOf(each)])[0] ? steps : null;
}

/**
 * Whether a step is named, as a row is: by a label of its place in words ("Step I"), else by anything but a sentence;
 * a question with its minutes ("What is a noun? (5 minutes)") names nothing.
 */
function namedStep(p: Entry): boolean {
  const { name } = readingOf(p);
  return PLACE_IN_WORDS.test(name.place) || !isSentence(name.title);
}

/**
 * A stage's timed steps as its activities, each with the lines it holds. The stage's name heads the first step's
 * ("Presentation: Step I"), with its lines and minutes; its other lines go with the step they are written by.
 */
function stepItems(e: Entry, steps: Entry[], beside: string[] = [], heads = false): Item[] {
  const whole = stageItem(e);
  const items = steps.map((step, i) => stageItem(step, i === steps.length - 1 ? beside : []));
  const held = steps.map((step) => lineIds(step).filter((at) => at >= 0));
  const inSteps = new Set(held.flat());
  // Where each step begins among the answer's lines, in the order they are written.
  const firsts = held.map((ids, i) => [ids.reduce((a, b) => Math.min(a, b), Infinity), i]).sort((a, b) => a[0] - b[0]);
  const own = whole.lines ?? { title: [], minutes: [], text: [] };
  const texts = items.map((): number[] => []);
  for (const at of own.text) {
    if (inSteps.has(at)) continue;
    // The last step begun before the line, else the first.
    const before = firsts.filter(([first]) => first < at).pop();
    texts[before ? before[1] : 0].push(at);
  }
  const words = (text: string) => text.toLowerCase().replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
  // A part that only heads the steps keeps no line of its name in them, but one that says more, whose rest stays in
  // the first step's text.
  const saysMore = new Set((own.cuts ?? []).map(({ at }) => at));
  return items.map((given, i) => {
    const item = unnamedStep(steps[i]) ? sentenceStep(given, steps[i], whole.title, i) : given;
    const lines = item.lines ?? { title: [], minutes: [], text: [] };
    const first = i === 0;
    const title = heads || whole.title === '' || ` ${words(item.title)} `.includes(` ${words(whole.title)} `) ? item.title : `${whole.title}: ${item.title}`;
    return {
      ...item,
      title,
      lines: {
        title: [...(first ? own.title.filter((at) => !heads || saysMore.has(at)) : []), ...lines.title],
        minutes: [...(first ? own.minutes : []), ...lines.minutes],
        text: [...texts[i], ...lines.text],
        cuts: [...(first ? own.cuts ?? [] : []), ...(lines.cuts ?? [])],
      },
    };
  });
}

/** Whether a step is named by no more than its place ("Step II"), or not even that. */
const placeOnly = (step: Entry) => unnamedStep(step) || readingOf(step).name.title === '';

/** Whether a step gives no name of its own: no key, title or label of its place names it, only a sentence of what happens. */
const unnamedStep = (step: Entry) => step.name === '' && nameOf(step).place === '' && readingOf(step).head?.named === false;

/** A timed step that names nothing, titled by its stage's name and place ("Presentation: Step 2"), its sentence its text. */
function sentenceStep(item: Item, step: Entry, stage: string, i: number): Item {
  const place = `Step ${i + 1}`;
  const lines = item.lines ?? { title: [], minutes: [], text: [] };
  const texts = ownTexts(step).map((line) => line.trim());
  const said = texts.filter((line) => line !== '' && firstLineMinutes(line)?.rest !== '');
  const rest = item.description.split('\n').filter((line) => line.trim() !== '' && !said.includes(line.trim()));
  return {
    ...item,
    title: stage === '' ? place : `${stage}: ${place}`,
    description: [...said, ...rest].join('\n'),
    named: true,
    place,
    lines: { ...lines, title: [], text: [...lines.title, ...lines.text].sort((a, b) => a - b), cuts: (lines.cuts ?? []).filter(({ at }) => !lines.title.includes(at)) },
  };
}

/** What one side does, set among a note's stages but no stage itself, by the stage it follows: nothing is left out. */
function strays(level: Entry, stages: Entry[]): Map<Entry, string[]> {
  const found = new Map<Entry, string[]>();
  let last: Entry | null = null;
  for (const p of level.parts) {
    if (stages.includes(p)) last = p;
    else if (last !== null && kind(p) === 'side') found.set(last, [...(found.get(last) ?? []), sideLine(p)]);
  }
  return found;
}

// ---- What the reading sets aside ----

/** The lines of the answer that the reading keeps out of the rows on purpose, by their place. */
export interface Apart {
  /** The objectives, which fill their own field. */
  objectives: number[];
  /**
   * What stands under a section that has no field on the screen (the materials, a total, minutes given apart…), and
   * the names of what holds the stages that name the lesson (its title, a heading that names its topic).
   */
  aside: number[];
  /** Headings over the stages that only say that stages follow ("Activities", "Lesson procedure"). */
  presentation: number[];
  /**
   * Lines shown after the key of the model's own they stand under, in words: the first line of a part of a stage named
   * by such a key ("teacher_activity": "Shows an orange."), of one side's part beside the stages, and minutes under one.
   */
  labels: Map<number, string>;
}

/**
 * The lines the reading keeps out of the rows on purpose: everything under the objectives or a section that has no
 * place in them (but one that holds the stages), and the names of what holds the stages ("Lesson plan", "Activities").
 * What is said over the objectives is no objective, and is left to a stage.
 */
export function placesApart(root: Entry, stages: Entry[], heads: Entry[] = []): Apart {
  const order: Entry[] = [root];
  for (let i = 0; i < order.length; i++) append(order, order[i].parts);
  // The entries that hold a stage of the plan, found from the deepest up.
  const chosen = new Set<Entry>(stages);
  const holding = new Set<Entry>(stages);
  for (let i = order.length - 1; i >= 0; i--) if (order[i].parts.some((p) => holding.has(p))) holding.add(order[i]);
  // What the stages hold, however deep: the parts of a stage or of what one holds, parents first.
  const held = new Set<Entry>();
  for (const e of order) if (chosen.has(e) || held.has(e)) for (const p of e.parts) held.add(p);
  const found: Apart = { objectives: [], aside: [], presentation: [], labels: labelsOf(order, chosen, held) };
  const queue: Entry[] = [root];
  for (let i = 0; i < queue.length; i++) {
    const e = queue[i];
    if (SET_ASIDE.includes(kind(e)) && !holding.has(e)) {
      if (kind(e) === 'objectives') lineIds(e, { said: false }, found.objectives);
      else lineIds(e, {}, found.aside);
      continue;
    }
    // The length of what is no stage is the lesson's, one of its particulars ("duration": "40 minutes").
    if (e.lengthAt !== undefined && !chosen.has(e)) found.aside.push(e.lengthAt);
    if (e.nameAt !== undefined && !chosen.has(e)) {
      if (e === root || e.topic || titles.has(e) || kind(e) === 'wrapper') found.aside.push(e.nameAt);
      else if (kind(e) === 'list' || heads.includes(e)) found.presentation.push(e.nameAt);
    }
    // What a stage of the plan holds is its row's, but the objectives and minutes given apart.
    append(queue, chosen.has(e) ? e.parts.filter((p) => NOT_A_STAGES.includes(kind(p))) : e.parts);
  }
  // The header of a table whose rows are the note's stages and sections only lays them out: each cell is shown after
  // its column's name. A table of a stage's steps is shown as it was written.
  for (const e of order) if (chosen.has(e) || !held.has(e)) append(found.presentation, e.layoutAt ?? []);
  const kept = (ids: number[]) => ids.filter((at) => at >= 0);
  return { ...found, objectives: kept(found.objectives), aside: kept(found.aside), presentation: kept(found.presentation) };
}

/** The labels of the lines that stand under keys of the model's own (see `Apart`). */
function labelsOf(entries: Entry[], stages: Set<Entry>, inStages: Set<Entry>): Map<number, string> {
  const labels = new Map<number, string>();
  const keyOf = (at: number) => origins()?.lines[at]?.key ?? '';
  for (const e of entries) {
    if (stages.has(e)) continue;
    // Minutes under a key of their own ("time": "2 minutes"), a text of one line.
    const key = e.lengthAt !== undefined && origins()?.lines[e.lengthAt]?.single ? keyOf(e.lengthAt) : '';
    if (key !== '' && isMinutesKey(key)) labels.set(e.lengthAt as number, keyWords(key).trim());
    // Inside a stage, each of its parts named by a key ("teacher_activity"); elsewhere, what one side does.
    const named = inStages.has(e) ? !['list', 'wrapper'].includes(kind(e)) : kind(e) === 'side';
    if (e.keyed !== true || e.name === '' || !named) continue;
    const first = lineIds(e).filter((at) => at >= 0).sort((a, b) => a - b)[0];
    if (first !== undefined && !labels.has(first)) labels.set(first, plainName(e.name));
  }
  return labels;
}

// ---- The objectives ----

// Keys of a record of one objective that hold it, and keys that only tag it ("domain": "cognitive").
const OBJECTIVE_KEY = /objective|outcome|aim|goal|text|description|statement|content/;
const TAG_KEY = /^(?:domain|level|type|category|kind|id|number|no|sn)$/;

/** One objective of a list: a text, or a record's text under a key that holds it, else its first that is no tag. */
function objective(item: unknown): string {
  if (!isRecord(item)) return text(item);
  const said = Object.entries(item).filter(([, v]) => text(v) !== '');
  const found = said.find(([k]) => OBJECTIVE_KEY.test(keyName(k))) ?? said.find(([k]) => !TAG_KEY.test(keyName(k)));
  return found ? text(found[1]) : '';
}

/** The texts of objectives given in JSON: a text, a list, or a record of them by domain ({"cognitive": […], …}). */
function objectiveTexts(value: unknown): string[] {
  if (typeof value === 'string') return [value];
  if (Array.isArray(value)) return value.map(objective);
  return isRecord(value) ? Object.values(value).flatMap(objectiveTexts) : [];
}

/** The objectives an entry gives, one to a line: from its JSON value, else from what is written under it. */
function objectivesIn(e: Entry): Objective[] {
  if (e.value !== undefined) return objectiveLines(objectiveTexts(e.value));
  // A heading that holds them after its name ("OBJECTIVES: 1. Draw a circuit 2. Use V = IR").
  const given = objectivesGiven(plainName(e.name));
  return objectiveLines([...(given === '' ? [] : [given]), ...textsOf(e)]);
}

/**
 * The objectives: those of the shallowest entry named as the objectives, with those beside it named so too (by
 * domain); outside the stages, as a stage's own objective is not the lesson's. Null when there are none.
 */
export function findObjectives(root: Entry, held: Set<Entry>): { objectives: string; ids: number[] } | null {
  const queue: Entry[] = [entry('', [], [root])];
  for (let i = 0; i < queue.length; i++) {
    const e = queue[i];
    const beside = e.parts.filter((p) => kind(p) === 'objectives' && !held.has(p));
    const lines = beside.flatMap(objectivesIn);
    if (lines.length > 0) {
      // Their lines, but what is said over them.
      const ids: number[] = [];
      for (const p of beside) lineIds(p, { said: false }, ids);
      return { objectives: numbered(lines) ?? '', ids: ids.filter((at) => at >= 0) };
    }
    for (const p of e.parts) if (!held.has(p) && kind(p) !== 'objectives') queue.push(p);
  }
  return null;
}
