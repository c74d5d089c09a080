// A plan that the model wrote on its board, its slides or its narrated segments, as the planner's prompt
// asks for one, or as a lesson note: headings that are activity lines ("ACTIVITY: Introduction | 5 minutes",
// "Practice (10 mins)", "Step 2 - Group work, ten minutes"), or headings whose minutes stand on the first
// line under them ("Presentation" and "Time: 20 mins"), and the sections of a lesson note that are no
// activity (the objectives, the materials, the assignment, a total…, see sections.ts), each with what is
// written under it. A written line with the prompt's label is an activity line too, so one step may hold a
// whole labelled plan; and a board without such headings may write its activity lines instead, each at the
// start of a step ("Introduction (5 minutes)" and what happens under it). The lesson's own heading, which
// names its topic, is no activity. What is written under an activity describes it, then what is said;
// formula source is left out, as the narration says it in words.

import { describedMinutes, headAndRest, textItem, type Item } from './item';
import { firstLineMinutes, onlyMinutes, titleMinutes } from './minutes';
import { isListHeading, noteSection, numbered, objectiveLines } from './sections';
import { isStageName, titleLike, titleOf, untemplated, withoutPlace, worded } from './words';

/**
 * One step of a lesson, or one slide or segment: its heading (null when it goes on under the heading
 * before it), the texts it writes or shows, and what it says.
 */
export interface Mark {
  head: string | null;
  written: string[];
  said: string;
  /** Whether the first line it writes may be an activity line, as a heading is (a board's writing). */
  leads?: boolean;
}

export interface BoardPlan {
  /** The objectives written under their heading, numbered; null when there are none. */
  objectives: string | null;
  /** The activities, when at least one heading, or a written line with the prompt's label, gives minutes; null otherwise. */
  items: Item[] | null;
  /** The marks whose first line stands in a section that is no activity: they are no activity in any reading. */
  aside: Set<number>;
  /** Each mark's written lines that stand in an activity or before the first heading, as they describe it. */
  shown: string[][];
}

// The label the prompt puts before each activity line, and the one before its objectives.
const ACTIVITY_LABEL = /^ACTIVITY\s*:/i;
const OBJECTIVES_LABEL = /^OBJECTIVES\s*:/i;
// The whole lesson's title as a heading: "Lesson plan: Adding fractions".
const LESSON_PLAN = /^lesson\s+plan\b/i;
// A written title that names a length or an answer, which no activity is: "Time", "Duration", "Time
// allowed", "Answer" ("Answer: 30 minutes" in a lesson on time).
const NO_ACTIVITY = /^(?:(?:lesson|class)\s+)?(?:time|duration|length|answer|solution)(?:\s+(?:allowed|allocated|needed|taken))?$/i;
// A stop that ends a sentence; the one after a unit ("Warm-up: 5 mins.") does not.
const SENTENCE_END = /(?:[!?]|(?<!\b(?:mins?|hrs?))\.)$/i;

/**
 * A part of the plan: the objectives, one activity, a section of the lesson note that is no activity
 * (`aside`: the materials, the assignment, a total…), or what belongs to none (a title).
 */
interface Section {
  kind: 'objectives' | 'activity' | 'aside' | 'none';
  /** An activity's heading read as an activity line. */
  item: Item | null;
  /** Whether the activity's heading is an activity line: one that gives minutes. */
  line: boolean;
  written: string[];
  said: string[];
}

const section = (kind: Section['kind'], item: Item | null = null, line = false, written: string[] = []): Section =>
  ({ kind, item, line, written, said: [] });

/** A heading read as an activity line: its title without a label of its place, and the minutes it gives. */
function headItem(line: string): Item {
  const inLine = titleMinutes(line);
  if (inLine) return { title: withoutPlace(inLine.title), minutes: inLine.minutes, description: '' };
  // "Introduction (5 minutes): Greet the class" gives a title, its minutes and a description.
  const item = textItem(line);
  return item.minutes !== null ? item : { title: withoutPlace(line), minutes: null, description: '' };
}

/** A text's words in lower case, without its punctuation and blanks. */
const wordsOf = (value: string) => value.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter((word) => word !== '');
/** Whether a heading names a stage of a lesson: "Introduction", "Main teaching:", "Warm-up". */
const namesStage = (line: string) => isStageName(wordsOf(line).join(' '));

/**
 * Whether a heading names the lesson's topic as its title does, in words: the title holds the heading's
 * words in a row ("Solving Linear Equations" in "Lesson Plan: Solving Linear Equations in One Variable"), or
 * the heading holds the title's. A heading that names a stage of a lesson ("Introduction") names an activity,
 * also when the title holds its word ("Introduction to Fractions").
 */
function namesTitle(line: string, lessonTitle: string): boolean {
  const [heading, title] = [wordsOf(line), wordsOf(lessonTitle)].map((words) => ` ${words.join(' ')} `);
  return title.trim() !== '' && heading.trim() !== '' && (title.includes(heading) || heading.includes(title)) && !namesStage(line);
}

/**
 * The section a line opens as a heading would, read as `item`: a section of the lesson note by its name,
 * without the minutes given to it ("Objectives (2 mins)", "ACTIVITY: Assignment | 5 minutes"); else an
 * activity, also a heading in words that is no activity line.
 */
function lineSection(line: string, item: Item): Section {
  const named = (item.minutes !== null ? noteSection(item.title) : null) ?? noteSection(line);
  // What follows the objectives' name on its line is the first of them ("Objectives: Define perimeter").
  if (named?.kind === 'objectives') return section('objectives', null, false, named.rest === '' ? [] : [named.rest]);
  if (named) return section('aside');
  if (isListHeading(line) || LESSON_PLAN.test(line)) return section('none');
  return section('activity', item, item.minutes !== null);
}

/** The section a heading opens. Every heading opens one. */
function headSection(head: string): Section {
  const line = untemplated(head).trim();
  return line === '' ? section('activity') : lineSection(line, headItem(line));
}

/**
 * A written line read as an activity line: a short title in words with its minutes set off before or
 * after it as a title has them ("Introduction (5 minutes)", "Group work — 10 minutes", "(5 mins) Exit
 * ticket", "Conclusion: 5 minutes"), perhaps with what happens after a colon ("Main teaching - 20 mins:
 * Teacher explains…"); null otherwise. A sentence is none: a line that ends with a stop, that gives its
 * minutes "for" so long ("Practise with your partner for 5 minutes"), or whose title is more than a name
 * ("Distance: 10 km, Time: 30 min", "8:15 - 8:45 = 30 minutes").
 */
function lineItem(line: string): Item | null {
  const [head, rest] = headAndRest(line);
  return timedHead(line, '') ?? timedHead(head, rest);
}

/**
 * A head with its minutes set off as a title has them, and what follows it, as an activity; null when
 * the head is a sentence or names nothing. A head that is only minutes, or a label of its place, is titled
 * by what follows it ("10 mins: Pair work"); a label alone by what is written under it ("Activity 2 -
 * 10 minutes"), as a heading is.
 */
function timedHead(head: string, rest: string): Item | null {
  const timed = titleMinutes(head);
  if (timed === null || SENTENCE_END.test(head) || givenFor(head, timed.title)) return null;
  const own = withoutPlace(timed.title);
  if (own !== '') return isName(own) ? { title: own, minutes: timed.minutes, description: rest } : null;
  if (rest !== '') {
    const item = textItem(rest);
    return isName(item.title) ? { ...item, minutes: timed.minutes } : null;
  }
  return timed.title !== '' ? { title: '', minutes: timed.minutes, description: '' } : null;
}

/** Whether a head gives its minutes after its title "for" so long, as a sentence does. */
const givenFor = (head: string, title: string) => head.startsWith(title) && /^\s*for\b/i.test(head.slice(title.length));

/** Whether a written title is a name in words: it starts with a letter, has no sum or second part in it, and is short. */
const isName = (title: string) =>
  titleLike(title) && /^\p{L}/u.test(title) && !/=|[.!?:;]\s/.test(title) && !NO_ACTIVITY.test(title);

/**
 * Whether what follows the objectives' name on a written line leaves the line their heading: nothing, the
 * minutes given to them ("Lesson objectives - 2 mins"), or who will be able to do what ("Behavioural
 * objectives: By the end of the lesson, pupils should be able to:"). Any other text makes it writing ("Aim:
 * score a goal").
 */
const headsObjectives = (rest: string) => rest === '' || onlyMinutes(rest) !== null || noteSection(rest)?.kind === 'objectives';

/**
 * The section a written line opens: a line that only names a section of the lesson note, as a heading does
 * ("Instructional materials:", "Learning objectives", "Pupils will be able to:"), or that names the
 * objectives as their heading (see `headsObjectives`) or with the prompt's "OBJECTIVES:", with the first of
 * them; an activity line with the prompt's label and its minutes; or a
 * heading of the list of activities. A line that names a section and holds it ("Materials: a ball", "Total =
 * 40 mins") is that section's only line (`ONE_LINE`): it is left out, and the section it stands in goes on.
 * The lesson has one list of objectives: once it is open, a line that leads into a list ("Pupils should:")
 * stays where it stands. A particular of the note is writing ("Class: Mammalia" under "Kingdom: Animalia"),
 * unless its mark writes only particulars (see `onlyParticulars`). Null for any other line, which goes on
 * with the section it stands in. A line that `leads` opens a section as a heading would when it is an
 * activity line without the label.
 */
function writtenSection(line: string, leads: boolean, objectivesOpen: boolean): Section | typeof ONE_LINE | null {
  const named = noteSection(line);
  if (named?.kind === 'objectives' && !named.sentence && (headsObjectives(named.rest) || OBJECTIVES_LABEL.test(line))) {
    const first = named.rest === '' || onlyMinutes(named.rest) !== null ? [] : [named.rest];
    return objectivesOpen ? null : section('objectives', null, false, first);
  }
  if (named && named.kind !== 'objectives' && named.kind !== 'particulars') return named.rest === '' ? section('aside') : ONE_LINE;
  if (isListHeading(line)) return section('none');
  if (!ACTIVITY_LABEL.test(line)) {
    const item = leads ? lineItem(line) : null;
    return item === null ? null : lineSection(line, item);
  }
  const item = headItem(line);
  return item.minutes !== null ? lineSection(line, item) : null;
}
const ONE_LINE = 'one line';

/**
 * Whether a mark writes the note's particulars and nothing else ("Subject: Mathematics", "Class: Pry 5",
 * "Duration: 40 minutes"). A line of minutes alone ("Time: 20 mins") is not such a mark: under a heading it
 * gives that section's minutes.
 */
function onlyParticulars(lines: string[]): boolean {
  const written = lines.filter((line) => line !== '');
  return written.some((line) => firstLineMinutes(line) === null) && written.every((line) => noteSection(line)?.kind === 'particulars');
}

/** Whether a text shown with a segment heads a part of a plan: an activity line or a section of the lesson note. */
export function isPlanHeading(value: string): boolean {
  const line = untemplated(value).trim();
  return noteSection(line) !== null || headItem(line).minutes !== null;
}

/**
 * An activity section as an activity: titled in words by its heading, else by what it writes or says,
 * timed by its heading, else by the start or end of its first line, and described by what is written,
 * then what is said. A line that is all of the title does not describe it again.
 */
function activityOf({ item, written, said }: Section): Item {
  const head = item ?? { title: '', minutes: null, description: '' };
  const shown = written.filter(worded);
  const title = titleOf(head.title, [...shown, ...said]);
  return {
    title,
    minutes: head.minutes ?? (shown.length > 0 ? describedMinutes(shown[0]) : null),
    description: [head.description, description(title, shown, said)].filter((t) => t !== '').join('\n'),
  };
}

/**
 * What describes a part of a lesson titled `title`: what it writes or shows in words first, then what it
 * says. A first line that is all of the title, which titled it, does not describe it again.
 */
export function description(title: string, written: string[], said: string[]): string {
  const shown = written.filter(worded);
  const described = shown.length > 0 && shown[0].replace(/(?<![.:;,])[.:;,]+$/, '') === title ? shown.slice(1) : shown;
  return [...described, ...said].filter((t) => t !== '').join('\n');
}

/**
 * Reads the marks of a lesson as a plan. Each heading opens a section, and the lines written after it
 * belong to it, unless a written line opens one of its own; a mark's narration goes with the section of
 * its first line. What stands before the first heading belongs to no activity. When no heading is an
 * activity line, the first line of a mark that leads may be one; the lines after it never are, unless
 * they carry the prompt's label.
 */
export function boardPlan(marks: Mark[], lessonTitle: string): BoardPlan {
  const heads = marks.map((mark) => (mark.head === null ? null : headSection(mark.head.split('\n')[0])));
  const lines = marks.map((mark) =>
    [...(mark.head === null ? [] : mark.head.split('\n').slice(1)), ...mark.written]
      .flatMap((text) => untemplated(text).split('\n'))
      .map((line) => line.trim()));
  // The note's particulars are no part of any section.
  for (const marked of lines) if (onlyParticulars(marked)) marked.fill('');
  takeFirstLineMinutes(heads, lines);
  // A plan written line by line: no heading is an activity line.
  const unheaded = !heads.some((head) => head?.line);
  const sections: Section[] = [section('none')];
  const current = () => sections[sections.length - 1];
  let objectivesOpen = false;
  const aside = new Set<number>();
  const shown = marks.map((): string[] => []);
  marks.forEach((mark, i) => {
    const opening = heads[i];
    if (opening !== null) sections.push(opening);
    let home = opening;
    for (const [j, line] of lines[i].entries()) {
      objectivesOpen ||= current().kind === 'objectives';
      const opened = writtenSection(line, unheaded && opening === null && j === 0 && mark.leads === true, objectivesOpen);
      if (opened !== null && opened !== ONE_LINE) sections.push(opened);
      else if (opened === null && line !== '') {
        current().written.push(line);
        if (current().kind === 'activity' || current().kind === 'none') shown[i].push(line);
      }
      home ??= current();
    }
    home ??= current();
    if (mark.said.trim() !== '') home.said.push(mark.said.trim());
    if (home.kind === 'objectives' || home.kind === 'aside') aside.add(i);
  });

  leaveLessonHeadings(sections, lessonTitle);
  const objectives = sections
    .filter((s) => s.kind === 'objectives')
    .map((s) => objectiveLines(s.written))
    .find((lines) => lines.length > 0);
  const activities = sections.filter((s) => s.kind === 'activity');
  return {
    objectives: numbered(objectives ?? []),
    items: activities.some((s) => s.line) ? activities.map(activityOf).filter((item) => item.title !== '') : null,
    aside,
    shown,
  };
}

/**
 * The minutes of a section that stand on the first line under its heading, alone, labelled or at its start
 * ("Time: 5 mins", "(15 mins) Teacher labels…", "5 minutes - Pupils answer…"): they time an activity whose
 * heading gives none, and that line or its start is no part of what is written.
 */
function takeFirstLineMinutes(heads: (Section | null)[], lines: string[][]): void {
  heads.forEach((head, i) => {
    if (head === null || (head.kind === 'activity' && head.item?.minutes != null)) return;
    // The first line under the heading, in its own mark or in those after it that go on under it.
    for (let k = i; k < lines.length && (k === i || heads[k] === null); k++) {
      const j = lines[k].findIndex((line) => line !== '');
      if (j < 0) continue;
      const first = firstLineMinutes(lines[k][j]);
      if (first === null) return;
      lines[k][j] = first.rest;
      if (head.kind === 'activity') {
        head.item = { title: '', description: '', ...head.item, minutes: first.minutes };
        head.line = true;
      }
      return;
    }
  });
}

/**
 * In a plan, the headings in words without minutes that stand before every activity line name the lesson
 * ("Linear Equations — JSS2"), not an activity, when they stand before the objectives too or name the
 * lesson's topic as its title does; unless they name a stage of it ("Introduction") or only its place
 * ("Step 1"). Without objectives, another such heading may be the plan's first activity, and stays one; so
 * does a heading among the activities ("Linear equations in real life").
 */
function leaveLessonHeadings(sections: Section[], lessonTitle: string): void {
  const firstLineAt = sections.findIndex((s) => s.line);
  if (firstLineAt < 0) return;
  const objectivesAt = sections.findIndex((s) => s.kind === 'objectives');
  sections.slice(0, firstLineAt).forEach((s, i) => {
    if (s.kind !== 'activity' || s.item === null || s.item.title === '' || namesStage(s.item.title)) return;
    if ((objectivesAt >= 0 && i < objectivesAt) || namesTitle(s.item.title, lessonTitle)) s.kind = 'none';
  });
}
