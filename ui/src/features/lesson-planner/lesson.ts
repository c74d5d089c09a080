// An ordinary lesson, one that carries no plan, read as sections (see lower.ts): each heading opens one; the parts
// before the first form one titled by the lesson's title. The note's asides are none. Sections share the duration
// in proportion to the milliseconds of their parts.

import type { Row, RowLines } from './item';
import { field, namesTopic } from './lower';
import { shareMinutes } from './minutes';
import { plainName, readName } from './names';
import { lineAt, lineIds, type Entry } from './entry';
import { titleOf, worded } from './kinds';
import { isRecord } from './words';
import { isParticularsLine } from './sections';
import { append, prepend } from './append';

/** One section before it is timed: the parts of the lesson it came from, and the ids of the lines it holds. */
interface Section {
  title: string;
  /** The line its title came from, a heading's. */
  titleAt: number[];
  written: string[];
  writtenAt: number[];
  said: string[];
  /** Every line it holds, its heading's but for its title's. */
  ids: number[];
  sources: number[];
}

const LEADING_NUMBER = /^\s*(\d+(?:\.\d+)?)/;
// The kinds of entry that are no section of an ordinary lesson.
const NOT_SECTIONS = new Set(['objectives', 'aside', 'total', 'particular', 'minutes']);

/** A part's length in milliseconds: a number, or a text that starts with one; null otherwise. */
function durationOf(item: unknown): number | null {
  if (!isRecord(item)) return null;
  const value = field(item, 'duration');
  if (typeof value === 'number') return Number.isFinite(value) && value >= 0 ? value : null;
  const match = typeof value === 'string' ? LEADING_NUMBER.exec(value) : null;
  return match ? Number(match[1]) : null;
}

/** Everything written in an entry, its steps' lines after its own, with their ids. */
function writtenIn(e: Entry, out: { lines: string[]; at: number[] } = { lines: [], at: [] }): { lines: string[]; at: number[] } {
  append(out.lines, e.lines);
  append(out.at, e.lines.map((_, i) => lineAt(e, i)));
  for (const p of e.parts) writtenIn(p, out);
  return out;
}

/** A part's description: what it writes or shows, then what it says; not a first line that is all of its title. */
function description(title: string, written: string[], said: string[]): string {
  const shown = written.filter(worded);
  const described = shown.length > 0 && shown[0].replace(/(?<![.:;,])[.:;,]+$/, '') === title ? shown.slice(1) : shown;
  return [...described, ...said].filter((t) => t !== '').join('\n');
}

/** The sections of a lesson's document: what stands before its first heading, then each part a heading opens. */
function sectionsOf(lesson: Entry, lessonTitle: string): Section[] {
  const root: Section = {
    title: lessonTitle, titleAt: [], written: [...lesson.lines], writtenAt: lesson.lines.map((_, i) => lineAt(lesson, i)),
    said: [...(lesson.said ?? [])], ids: [...(lesson.at ?? []), ...(lesson.saidAt ?? [])], sources: [...(lesson.sources ?? [])],
  };
  const sections: Section[] = [root];
  const goesOn = (section: Section, part: Entry, named: boolean) => {
    const { lines, at } = writtenIn(part);
    append(section.written, lines);
    append(section.writtenAt, at);
    append(section.said, part.said ?? []);
    lineIds(part, { named: !named }, section.ids);
    append(section.sources, part.sources ?? []);
  };
  // What stands before the first heading is a section when something is written or said there.
  for (const part of lesson.parts) {
    const last = sections[sections.length - 1];
    if (part.form !== 'part' && part.form !== 'heading') {
      // A part that a written line opened goes on in the section it stands in.
      const name = plainName(part.name);
      if (name !== '') {
        last.written.push(name);
        last.writtenAt.push(part.nameAt ?? -1);
      }
      goesOn(last, part, false);
      continue;
    }
    // A heading that names the lesson's topic in its title's words heads what stands before the first part.
    if (part.topic && sections.length === 1 && worded(part.name) && namesTopic(plainName(part.name), lessonTitle)) {
      goesOn(root, part, true);
      continue;
    }
    const kind = readName(part.name, part.lines[0] ?? '').kind;
    // A heading in formula source titles nothing: what is written or said under it does.
    const title = worded(part.name) ? plainName(part.name) : '';
    const section: Section = { title, titleAt: title !== '' && part.nameAt !== undefined ? [part.nameAt] : [], written: [], writtenAt: [], said: [], ids: [], sources: [] };
    goesOn(section, part, title !== '');
    // The objectives and the note's other sections take what is written under them with them.
    sections.push(NOT_SECTIONS.has(kind) && !part.topic ? { ...section, title: '', titleAt: [], written: [], writtenAt: [], said: [], ids: [] } : section);
  }
  // What is said over the lesson's title, before anything but its particulars is written ("Primary 5 | Second Term"),
  // greets the class: it opens the first part, and the particulars are set aside.
  const next = sections.findIndex((section, i) => i > 0 && section.title !== '');
  // A line read as a label and what it holds ("Class" over "Primary 6 | Duration: 60 minutes") is one line of the answer.
  const lines = [...new Set(root.writtenAt)].map((at) => root.written.filter((_, i) => root.writtenAt[i] === at).join(': '));
  if (lines.every(isParticularsLine) && (root.said.length > 0 || root.written.length > 0) && next > 0) {
    const aside = new Set(root.writtenAt);
    prepend(sections[next].said, root.said);
    prepend(sections[next].ids, root.ids.filter((id) => !aside.has(id)));
    prepend(sections[next].sources, root.sources);
    Object.assign(root, { written: [], writtenAt: [], said: [], ids: [], sources: [] });
  }
  return sections;
}

/** An ordinary lesson's rows: its sections titled in words, sharing `minutes` in proportion to their parts' lengths. */
export function lessonRows(lesson: Entry, minutes: number): (Row & { lines: RowLines })[] {
  const { items, title: lessonTitle } = lesson.lesson ?? { items: [], title: '' };
  const counted = new Set<number>();
  const parts = sectionsOf(lesson, lessonTitle).flatMap((section) => {
    // Each part of the lesson counts in the first section it writes in.
    const own = section.sources.filter((i) => !counted.has(i));
    own.forEach((i) => counted.add(i));
    // Working titles nothing (see `titleOf`): the first words of what is written or said do.
    const title = titleOf(section.title, [...section.written, ...section.said]);
    if (title === '' || (section.written.length === 0 && section.said.length === 0 && section.sources.length === 0)) return [];
    return [{ title, description: description(title, section.written, section.said), ms: own.map((i) => durationOf(items[i])), lines: sectionLines(section, title) }];
  });
  const known = parts.flatMap((part) => part.ms).filter((ms): ms is number => ms !== null);
  // A part without a length counts as an average one.
  const average = known.length > 0 ? known.reduce((a, b) => a + b, 0) / known.length : 1;
  const shares = shareMinutes(parts.map((part) => part.ms.reduce<number>((sum, ms) => sum + (ms ?? average), 0)), minutes);
  return parts.map((part, i) => ({ title: part.title, duration: String(shares[i]), description: part.description, lines: part.lines }));
}

/**
 * The lines a section's row holds: its heading's line and a first line written that is all of its title name it;
 * the heading's line that also says more is cut after its name; every other line is its text.
 */
function sectionLines(section: Section, title: string): RowLines {
  const titleAt = [...section.titleAt];
  const first = section.written.findIndex(worded);
  if (section.title === '' && first >= 0 && section.written[first].replace(/(?<![.:;,])[.:;,]+$/, '') === title) titleAt.push(section.writtenAt[first]);
  const heading = section.titleAt[0];
  const rest = section.written.filter((_, i) => heading !== undefined && section.writtenAt[i] === heading);
  const text = section.ids.filter((at) => at >= 0 && !titleAt.includes(at));
  return { title: titleAt.filter((at) => at >= 0), minutes: [], text, ...(rest.length > 0 ? { cuts: [{ at: heading, rest }] } : {}) };
}
