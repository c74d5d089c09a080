// The outline's entries (see outline.ts): a name, what is written under it, what it holds, and the ids of the
// answer's lines each came from. Every carrier is read into them, and the plan is found in them.

import type { Minutes } from './minutes';
import { append } from './append';

export interface Entry {
  /** Its name as written ("" when it has none): a key in words, a name field, a pair's head, a label, a row's stage. */
  name: string;
  /** What is written under it, line by line. */
  lines: string[];
  /** What it holds, in order: its steps, or a note's stages and sections. */
  parts: Entry[];
  /** Its length when a field of its own gives it: a "duration" field, a pair's minutes, a table's time column. */
  length: Minutes | null;
  /** That length as it was written ("10 mins"). */
  lengthText: string;
  /** A JSON list: its parts are its items. */
  list?: boolean;
  /** An item of a list of the stages by its name ("activities": […]): a stage, whatever its name says. */
  listed?: boolean;
  /** Parts read from a text: its labels, steps and rows. */
  text?: boolean;
  /** A text's label that stands alone on its line (or leads into what follows with a colon): the steps after it are its own. */
  alone?: boolean;
  /** A record named by its title field, that also says what happens under a key for it. */
  described?: boolean;
  /** A record named by its title field. */
  titled?: boolean;
  /** The JSON value it was read from. */
  value?: unknown;
  /** A lesson's whiteboard steps, slides or segments, lowered to lines: a plan only when it reads as one. */
  lesson?: Lesson;
  /** The minutes that what is said over its heading, slide or segment says it takes ("This part takes 20 minutes."). */
  narrated?: Minutes;
  /** What is said aloud over it, on a lesson's board: it describes the entry after what is written. */
  said?: string[];
  /** The parts of a lesson (whiteboard steps, slides, segments) that its lines came from, in order. */
  sources?: number[];
  /** A heading that names the lesson's topic, as its title does: no stage. */
  topic?: boolean;
  /** How the label that opened it was set, for an entry of a text. */
  form?: Form;
  /** Whether its key was dressed as a label ("**Sharing oranges:**"). */
  labelled?: boolean;
  /** The line of a text that opened it, as it was written, when its name and its first line stood on it together. */
  written?: string;
  /** The ids of its lines in the answer (see origin.ts), one for each of `lines`; -1 for a line the reading made. */
  at?: number[];
  /** The id of the line of the answer that named it: a label, a title field, a table's row. */
  nameAt?: number;
  /** The ids of what is said over it, one for each of `said`. */
  saidAt?: number[];
  /** The id of the line that gave its length, when a text did ("time": "5 mins"). */
  lengthAt?: number;
  /** Whether its name is a key of the answer's JSON, in words. */
  keyed?: boolean;
  /** The ids of lines that only dress its name: a field that gives its place ("step": "Step 1") beside its title. */
  dressAt?: number[];
  /** A row of a table. */
  row?: boolean;
  /** A whole lesson note under a key of the model's own, which holds the lesson as "lesson_note" does. */
  note?: boolean;
  /** The ids of lines that only lay it out: the header and the delimiter row of the table whose first row it is. */
  layoutAt?: number[];
}

/** The id of an entry's line `i`, or -1. */
export const lineAt = (e: Entry, i: number) => e.at?.[i] ?? -1;

/** Which of an entry's lines `lineIds` gives. */
interface Held {
  /** Its own name's, place's and length's lines (its parts' are always given). */
  named?: boolean;
  /** What is said over it and its parts. */
  said?: boolean;
  /** Parts left out, with all they hold. */
  skip?: (part: Entry) => boolean;
}

/** The ids of the lines an entry holds, its parts' however deep, as `held` says; -1 for a line the reading made. */
export function lineIds(e: Entry, held: Held = {}, out: number[] = []): number[] {
  const { named = true, said = true, skip } = held;
  if (named) {
    out.push(e.nameAt ?? -1);
    append(out, e.dressAt ?? []);
    out.push(e.lengthAt ?? -1);
  }
  append(out, e.at ?? []);
  if (said) append(out, e.saidAt ?? []);
  for (const p of e.parts) if (!skip?.(p)) lineIds(p, { said, skip }, out);
  return out;
}

/** Writes a line under an entry, with the id of the line of the answer it is. */
export function writeLine(e: Entry, text: string, id = -1): void {
  const at = e.at ?? (e.at = e.lines.map(() => -1));
  while (at.length < e.lines.length) at.push(-1);
  e.lines.push(text);
  at.push(id);
}

/** Notes what is said over an entry, with the id of the line of the answer it is. */
export function sayLine(e: Entry, text: string, id = -1): void {
  (e.said ??= []).push(text);
  (e.saidAt ??= []).push(id);
}

/**
 * How a line that may open a part is set: a lesson's own part (a whiteboard heading, a slide's title, a segment's
 * head), a Markdown heading, the prompt's "ACTIVITY:" line, a bold label, a label in capitals, a plain label or a
 * step's line, the first line of an item of a list.
 */
export type Form = 'part' | 'heading' | 'activity' | 'bold' | 'caps' | 'plain' | 'item';

/** The kind of a lesson's parts: whiteboard steps, slides or narrated segments. */
export type LessonKind = 'steps' | 'slides' | 'segments';

/** A lesson of the teaching assistant: what kind its parts are, the parts, and its title. */
export interface Lesson {
  kind: LessonKind;
  items: unknown[];
  title: string;
}

export const entry = (name: string, lines: string[] = [], parts: Entry[] = [], more: Partial<Entry> = {}): Entry => ({
  name,
  lines,
  parts,
  length: null,
  lengthText: '',
  ...more,
});

/** An entry's name and first line as they stood together on the line that opened it, else as `joined`. */
export const asWritten = (e: Entry, joined: string) => (e.written !== undefined && e.lines.length > 0 ? e.written : joined);
