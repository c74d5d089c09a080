// One reading of a name wherever it stands (a key, a label or heading, a table's column, a line's head): its place's
// label ("Step 1:") and its minutes come off, and the rest is known by sections.ts's table (the objectives, an aside,
// a total, a particular), or says how it holds others: a list of the stages, minutes given apart, what one side does,
// the lesson's own name. Any other name is a stage's.

import { plainMarkdown } from './markdown';
import { readOnce } from './memo';
import { fieldMinutes, firstLineMinutes, onlyMinutes, titleMinutes, type Minutes } from './minutes';
import { isParticularsLine, noteSection, stageWhenTimed } from './sections';
import { isStageName, keyName, LOCAL_STEP, ONES, TEENS, untemplated, WHO_DOES, withoutPlace } from './words';

export type NameKind =
  'stage' | 'objectives' | 'aside' | 'total' | 'particular' | 'about' | 'minutes' | 'side' | 'list' | 'wrapper';

/** The kinds of section that, inside a stage, are its own writing: its materials, "Class: Mammalia", the topic's name. */
export const WRITING_IN_A_STAGE: ReadonlySet<NameKind> = new Set(['aside', 'particular', 'total', 'about']);

export interface Name {
  /** The name without its label of place and its minutes; '' when it is only those. */
  title: string;
  /** The label of its place ("Step 2", "Stage I"), or ''. */
  place: string;
  /** The minutes written in the name. */
  minutes: Minutes | null;
  kind: NameKind;
  /** For minutes given apart under a stage's name ("introduction_time"): the stage they time. */
  times?: string;
  /** Whether the name says by itself that it is a stage: a stage's name, a label of its place, or its minutes. */
  stageLike: boolean;
}

// The prompt's own label before an activity's name ("ACTIVITY: Introduction | 5 minutes"), or one like it ("Stage: X").
const ACTIVITY_LABEL = /^(?:lesson\s+)?(?:activity|stage|phase|step)\s*:\s*(?=\S)/i;

/** Whether a text opens with a label that says it names a stage: "Stage: Introduction", "Lesson Phase: Practice". */
export const labelledAsStage = (text: string) => /^(?:lesson\s+)?(?:stage|phase)\s*:\s*\S/i.test(text.trim());

// What sets a name apart from its minutes as dress: a clock ("Introduction ⏱ 5 mins"), a bullet, dot leaders; and
// pictographs after the name or inside it ("Evaluation ✅"), which are only dress.
const SET_APART = /\s*(?:[⏱⏰⏲⌚⏳⌛]\uFE0F?|•|\.{3,})\s*/gu;
// Banners of equals signs round a name: "=== Introduction (5 mins) ===".
const BANNER = /^\s*={2,}\s*|\s*={2,}\s*$/g;
const PICTOGRAPHS = /\s*[\p{Extended_Pictographic}\uFE0F\u200D]+/gu;

// A name as it is read: one line, without its dress (Markdown's marks, read by the parser; a copied template's
// brackets; the prompt's "ACTIVITY:" label; pictographs; a closing colon).
export const plainName = (name: string) =>
  plainMarkdown(untemplated(name))
    .replace(BANNER, '')
    .replace(SET_APART, ' - ')
    .replace(PICTOGRAPHS, '')
    .replace(/^\s*-\s+|\s+-\s*$/g, '')
    .replace(ACTIVITY_LABEL, '')
    .replace(/\s*:-?\s*$/, '')
    .trim();

// A label of a place in words: "Step I", "Stage 2", "Slide 2". A bare mark ("1.", "II.") numbers a list as often as
// it places a stage ("**1. Define a noun**" under "**Objectives**").
export const PLACE_IN_WORDS = new RegExp(`^(?:lesson\\s+)?(?:step|stage|phase|part|activity|section|segment|slide|session|period|[ée]tape|partie|activit[ée]|${LOCAL_STEP})(?!\\w)`, 'i');

// A label of a place: a word for a part of the lesson with its number, numeral, number word or letter ("Stage IV",
// "Phase one", "Étape 1", in Hausa "Mataki na 1", in Yoruba "Ìgbésẹ̀ 1", in Igbo "Nzọụkwụ 1"), an ordinal with such a
// word ("First step"), or a mark ("1.", "b)").
const PLACE_WORD = `(?:step|stage|phase|part|activity|section|segment|slide|session|period|episode|[ée]tape|partie|activit[ée]|s[ée]quence|${LOCAL_STEP})`;
const ORDINAL = '(?:first|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth|last|final)';
// A place may count the places ("Step 1 of 4", "Step 1/4"), and a phase may be the lesson's ("Lesson Phase 2").
const NUMBERED = `(?:(?:lesson\\s+)?${PLACE_WORD}\\s*(?:\\d+[a-z]?|[ivx]+|${ONES}|${TEENS}|[a-h])(?:\\s+of\\s+\\d+|\\s*\\/\\s*\\d+)?|${ORDINAL}\\s+${PLACE_WORD})`;
const ONLY_PLACE = new RegExp(`^(?:${NUMBERED}|\\d+|[ivx]+|[a-h])\\s*[.):]?$`, 'i');
// A place before the name, set off by a separator ("Step 1: ", "1. ", "(b) ") or by a blank alone after a numbered
// word ("Step 1 Introduction", as "step1_introduction" reads in words).
const PLACE_THEN = new RegExp(`^(${NUMBERED}|\\(?(?:\\d+|[ivx]+|[a-h])\\))(\\s*[-–—:.)]\\s*|\\s+)(\\S.*)$`, 'i');
const MARK_THEN = /^(\d+|[ivx]+|[a-h])([.)]\s+)(\S.*)$/i;
// A word that joins what stands before it to what follows, so that a place before it is part of one name.
const JOINING = /^(?:of|the|and|to|for|in|on|at|by|with|from|a|an|or|is|was)\b/i;
// A place word after the name: "Introduction Stage", "Presentation phase".
const THEN_PLACE = /^(\S.*?)\s+(stage|phase|step|segment)$/i;

// Who does something, first in a sentence.
const WHO_FIRST = /^(?:the\s+)?(?:teachers?|pupils?|students?|learners?)\b(?!['’])/i;

/** A name's label of its place and what is left of it; the label is kept when what follows it is no name. */
function placeOf(name: string): { place: string; rest: string } {
  if (ONLY_PLACE.test(name)) return { place: name.replace(/\s*[.):]$/, ''), rest: '' };
  const mark = MARK_THEN.exec(name) ?? PLACE_THEN.exec(name);
  if (mark) {
    const [, place, separator, rest] = mark;
    // Words that go on without a separator are one name: "Part 2 of the story", "Step a teacher…", "Activity x + 4".
    if (separator.trim() !== '' || (!JOINING.test(rest) && /[\d)]$/.test(place))) {
      return { place: place.replace(/[()]/g, ''), rest };
    }
  }
  const after = THEN_PLACE.exec(name);
  // The word before it says which step it is ("The next stage"), or the words are a sentence ("Teacher explains each
  // step"): the words are one name.
  const before = after?.[1].split(/\s+/).pop() ?? '';
  const said = new RegExp(`^(?:${ORDINAL}|next|main|the|this|that|each|every|one|a|an|last|final|what|which|who|how|on|in|at|of|to|for|with|by|from|into)$`, 'i');
  // "Step" or "segment" after a name is a place only after a stage's name ("Introduction step"); a sentence ends so.
  const stageWord = /^(?:stage|phase)$/i.test(after?.[2] ?? '') || isStageName(after?.[1] ?? '');
  if (after && stageWord && !said.test(before) && !WHO_FIRST.test(after[1])) return { place: after[2], rest: after[1] };
  return { place: '', rest: name };
}

// What one side does within a stage: "Teacher's activity", "Pupils' activities", "Learner's role".
const SIDE = /^(?:the\s+)?(?:teacher|pupil|student|learner|child)(?:s|ren)?['’]?s?(?:\s+(?:activit(?:y|ies)|roles?|tasks?|work|actions?))?$/i;
// The lesson's own name as a label or wrapper: "Lesson plan", "Lesson note on fractions", "Fiche de préparation"; or
// the note as a model names its writing ("markdown", "plan_markdown").
const WRAPPER = /^(?:lesson|plan|lesson\s*(?:plan|note)s?\b.*|fiche(?:\s+(?:de|p[ée]dagogique)\b.*)?|plan\s+de\s+le[çc]on\b.*|(?:(?:lesson|plan|note)\s+)?(?:markdown|md))$/i;
// A list of the stages: "Procedure", "Lesson steps", "Teaching and learning activities", "Déroulement de la leçon".
const LIST =
  /^(?:(?:lesson|learning|teaching|class|teaching\s+and\s+learning|instructional)\s+)?(?:activities|procedures?|steps|stages|phases|sections|flow|sequence|outline|agenda|timeline|schedule|breakdown|body)$|^(?:d[ée]roulement(?:\s+de\s+la\s+le[çc]on)?|[ée]tapes|activit[ée]s)$/i;
// A timeline: a list of the stages, or a stage of a lesson on one.
export const TIMELINE = /^time\s*line$/i;
// Minutes given apart from the stages: "Time allocation", "Timing", "Time breakdown".
const MINUTES_APART = /^(?:time|timing|timings|duration|minutes)(?:\s+(?:allocation|allotment|breakdown|distribution|plan|table|guide|per\s+stage))?$/i;
// Words before "time" that name no stage: "Lesson time", "Allotted time", "Total duration".
const NO_STAGE =
  /^(?:lesson|class|total|overall|estimated|approximate|suggested|required|expected|allotted|allocated|the)$|\b(?:time|timing|duration|minutes?|mins?|length)\b|\bin$/i;
// A stage's minutes apart under a name after them: "Time for introduction", "Duration of the evaluation".
const MINUTES_FOR = /^(?:time|duration|minutes|timing)\s+(?:for|of)\s+(?:the\s+)?(.+)$/i;
// A stage's minutes apart under its name: "Introduction time", "presentation_duration".
const STAGE_MINUTES = /^(.+?)\s+(?:time|duration|timing|minutes|mins|length)(?:\s+(?:allotted|allocated|allowed|in\s+minutes))?$/i;

// A mark that a part carries a stage on: "Presentation (cont'd)", "Presentation – continued", "Explanation contd.".
const CARRIED_ON = /\s*(?:[-–—:,]\s*)?[([]?\s*(?:cont(?:['’]?d|inued)|contd)\.?\s*[)\]]?\s*$/i;

/** The name a part carries on, without its mark ("Presentation (cont'd)" gives "Presentation"); null for any other name. */
export function carriedOn(name: string): string | null {
  const plain = plainName(name);
  const bare = plain.replace(CARRIED_ON, '');
  return bare !== plain && bare !== '' ? bare : null;
}

/** Whether every line of minutes given apart gives minutes: one that gives none says what happens in a stage. */
export const minutesOnly = (lines: string[]) => lines.every((line) => fieldMinutes(line) !== null);

/** Whether a value gives minutes and nothing else, or is not known. */
const onlyMinutesOrNone = (value: string) => value.trim() === '' || /^\d+(?:\.\d+)?$/.test(value.trim()) || onlyMinutes(value) !== null;

const readNameKept = readOnce(readGlossed);

/** Reads a name. `value` is the first line of what it holds, by which a particular is known ("Class" with "Pry 5"). */
export const readName = (raw: string, value = ''): Name => readNameKept(raw, value);

// A name glossed in brackets: "Ìfáàrà (Introduction)", "Iṣẹ́ Àṣetiléwá (Assignment)".
const GLOSSED = /^[^()]*\S\s*\(([^()]+)\)$/;

// A name that says nothing of itself, glossed in brackets in words that do, is known by its gloss (a note in Yoruba
// names its stages and sections so). Its title is kept whole.
function readGlossed(raw: string, value: string): Name {
  const name = readNameOnce(raw, value);
  const gloss = name.kind === 'stage' && !name.stageLike ? GLOSSED.exec(name.title)?.[1] : undefined;
  // A gloss is a name: words in brackets that label a value ("(Time: 5 mins)", "(Class: JSS1)") gloss nothing.
  if (gloss === undefined || /:\s*\S|\d/.test(gloss)) return name;
  const glossed = readNameOnce(gloss, value);
  return glossed.kind === 'stage' && !glossed.stageLike ? name : { ...glossed, title: name.title, place: name.place, minutes: name.minutes ?? glossed.minutes };
}

function readNameOnce(raw: string, value: string): Name {
  const plain = plainName(raw);
  // The note's particulars on one line name no stage, whatever minutes they end with ("SS 3 Music · Duration: 40 minutes").
  if (isParticularsLine(plain)) return { title: plain, place: '', minutes: null, kind: 'particular', stageLike: false };
  const timed = titleMinutes(plain);
  let { place, rest } = placeOf(timed ? timed.title.replace(/[\s:;,–—-]+$/, '') : plain);
  // A name's dress comes off once however it is layered: "1. ACTIVITY: Introduction", "1. Step 1: Introduction".
  for (let layers = 0; layers < 2; layers++) {
    const unlabelled = rest.replace(ACTIVITY_LABEL, '');
    const inner = placeOf(unlabelled);
    if (unlabelled === rest && inner.place === '') break;
    if (inner.place !== '') place = inner.place;
    rest = inner.rest;
  }
  // Minutes between the place and the name: "Step 2 (15 mins): Group Work", "Stage 3 - 10 minutes - Practice".
  const timedAfterPlace = timed === null && place !== '' ? titleMinutes(rest) : null;
  if (timedAfterPlace !== null && timedAfterPlace.title !== '') rest = timedAfterPlace.title.replace(/^[\s:;,–—-]+|[\s:;,–—-]+$/g, '');
  // "Step 1 introduction" (a key in words) names "Introduction".
  const title = place !== '' && /^\p{Lu}/u.test(plain) ? rest.charAt(0).toUpperCase() + rest.slice(1) : rest;
  const minutes = timed?.minutes ?? (timedAfterPlace?.title ? timedAfterPlace.minutes : null);
  const stageLike = isStageName(title) || place !== '' || minutes !== null;
  const name = (kind: NameKind, times?: string): Name => ({ title, place, minutes, kind, stageLike: kind === 'stage' && stageLike, times });
  // Minutes given apart under a stage's name, whatever labels that name: "step_ii_duration", "introduction_time".
  const times = timed === null ? (STAGE_MINUTES.exec(plain) ?? MINUTES_FOR.exec(plain))?.[1] : undefined;
  // A stage's name is a few words, not a sentence ("Teacher explains principal, rate and time"); a name over what
  // happens ("Story Time" over "Teacher tells the story.") is a stage of its own.
  const stageName = times !== undefined && times.split(/\s+/).length <= 4 && !/[,;.!?]/.test(times) && onlyMinutesOrNone(value);
  if (stageName && !NO_STAGE.test(times) && noteSection(plain)?.kind !== 'total') return name('minutes', times);
  if (title === '') return name('stage');
  // A particular is known by its value ("Class" and "Pry 5"); a value that is a labelled line of its own is none.
  const withValue = value !== '' && noteSection(value) === null ? noteSection(`${title}: ${value}`) : null;
  if (SIDE.test(title)) return withValue?.kind === 'particulars' ? name('particular') : name('side');
  // A name whose minutes make it a section ("Time - 5 mins", "Total (5 minutes)") is a stage's over what happens, unless
  // they are its value after a colon ("Time: 40 minutes").
  const timedSection = onlyMinutesOrNone(value) || /:\s*\S/.test(withoutPlace(plain) || plain) ? noteSection(plain) : null;
  const named = noteSection(title);
  const section = named ?? (withValue?.kind === 'particulars' ? withValue : null) ?? timedSection;
  // A section given minutes of its own, by its name or alone on the line under it, is a stage ("Assignment (5 minutes)"),
  // but the objectives, one whose value is minutes ("Total (40 minutes)") and a line that gives a section's value.
  const ownMinutes = minutes !== null || (section?.rest === '' && firstLineMinutes(value)?.rest === '');
  const timedStage = ownMinutes && section !== null && stageWhenTimed(section) && (named === null || named.rest === '');
  if (section !== null && !section.sentence && !timedStage) {
    const { kind } = section;
    return name(kind === 'objectives' || kind === 'total' ? kind : kind === 'particulars' ? 'particular' : 'aside');
  }
  // A name that speaks of objectives names them ("A chart listing the objectives"); a sentence of who does what with
  // them does not ("Teacher reads out the objectives").
  if (/objective|outcome/.test(keyName(title)) && !WHO_DOES.test(title)) return name('objectives');
  // "Time" over what happens ("**Time:**" and "Teacher tells a story.") is a stage's name like any other.
  if (MINUTES_APART.test(title) && (value.trim() === '' || fieldMinutes(value) !== null)) return name('minutes');
  if (isStageName(title)) return name('stage');
  // A timeline with minutes or a place of its own is a stage of a lesson on one ("Timeline (20 mins)"), no schedule of it.
  if (TIMELINE.test(title) && stageLike) return name('stage');
  // A list of the stages given minutes of its own is a stage ("Procedure (15 minutes)", the middle of a practical).
  if (LIST.test(title) && minutes === null) return name('list');
  if (WRAPPER.test(title)) return name('wrapper');
  return name('stage');
}
