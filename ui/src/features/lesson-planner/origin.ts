// Every line of Nyela's answer, numbered in the order it was written: the lines of each text of a JSON answer
// (its values, never its keys), or of a plain answer. The reading carries each line's number (its id) wherever
// the line goes, so that each line is given one place, once (see placed.ts).

import { keyName, isRecord } from './words';

/** One line of a text of the answer. */
export interface AnswerLine {
  /** The line as written. */
  text: string;
  /** The key of the text it is a line of ('' for the whole answer or an item of a list). */
  key: string;
  /** Which text of the answer it is a line of (in the answer's order), and which line of it. */
  string: number;
  line: number;
  /** Whether its text is one line. */
  single: boolean;
  /** Its text's place in a list (0 for the first item), or -1 when no list holds it. */
  item: number;
  /** Whether its text is under a key that only says how a step looks or what it is (its kind, colour, picture…). */
  presentation: boolean;
  /** How the line is shown, where a reading of its text found its dress in context; else `dressLine` of it. */
  shown?: string;
  /** A place the lowering of a lesson gave it: a field that only says how its step looks, or its part's name again. */
  placed?: 'presentation' | 'title';
}

// What a whiteboard step does ("write", "heading"…): a word of the lesson's format, never a text of the lesson.
export const BOARD_ACTIONS = new Set(['heading', 'write', 'equation', 'highlight', 'diagram']);

// Keys whose values say how a step, a slide or a segment looks or moves or what it is, never what is taught
// ("type": "write", "color": "red", "image": "diagram.png", "voice": "female", "startTime": "00:30").
const PRESENTATION = new RegExp(
  '^(?:type|kind|mode|format|layout|style|id|uuid|(?:step|slide|segment|scene|item)id|size|fontsize|font|width|height|[xyz]|left|top|' +
    'position|align(?:ment)?|opacity|zindex|layer|voice|speaker|language|lang|locale|start|end|timestamps?|(?:start|end)(?:time|at)|' +
    '(?:created|updated)at|highlightterms)$|(?:colou?r|image|img|picture|photo|icon|url|src|filename|animation|effect|transition|audio|sound)s?$',
);

// Of those, the keys that say what a thing is in a word or two ("mode": "whiteboard"). Over a sentence, more words,
// lines or what a part holds, such a key names a part of the lesson ("Mode" in a lesson on averages).
const WHAT_IT_IS = /^(?:type|kind|mode|format|layout|style)$/;

/** Whether a value under `key` only says how a step looks or what it is: a presentation field, or a step's action. */
export function presentationText(key: string, value: unknown): boolean {
  const name = keyName(key);
  const said = typeof value === 'string' ? value.trim() : '';
  if (name === 'action') return BOARD_ACTIONS.has(said.toLowerCase());
  if (!WHAT_IT_IS.test(name)) return PRESENTATION.test(name);
  return typeof value !== 'object' && !said.includes('\n') && !/[.!?]$/.test(said) && said.split(/\s+/).length <= 2;
}

/** The lines of a text: split at its line breaks. */
export const linesOf = (text: string) => text.replace(/\r\n?/g, '\n').split('\n');

/** How many line breaks a text holds. */
export function lineBreaks(text: string): number {
  let count = 0;
  for (let i = text.indexOf('\n'); i >= 0; i = text.indexOf('\n', i + 1)) count += 1;
  return count;
}

/** The ids of a text's lines from its first written one: those of the blank lines before it left out. */
export const idsFromFirstWritten = (text: string, ids: number[]) => ids.slice(lineBreaks(text.slice(0, text.length - text.trimStart().length)));

export class Origins {
  readonly lines: AnswerLine[] = [];
  // The id of the first line of each text, by what holds it (a record or a list) and its key or index there.
  private readonly firsts = new WeakMap<object, Map<string, number>>();
  private strings = 0;

  /** The lines of an answer: a plain text, or a JSON value, walked in the order it was written. */
  constructor(answer: unknown) {
    if (typeof answer === 'string') {
      this.add(answer, '', false, -1);
      return;
    }
    const stack: [value: unknown, holder: object | null, key: string, slot: string][] = [[answer, null, '', '']];
    while (stack.length > 0) {
      const [value, holder, key, slot] = stack.pop() as [unknown, object | null, string, string];
      if (typeof value === 'string') {
        const first = this.add(value, key, presentationText(key, value), Array.isArray(holder) ? Number(slot) : -1);
        if (holder !== null) this.slots(holder).set(slot, first);
      } else if (Array.isArray(value)) {
        for (let i = value.length - 1; i >= 0; i--) stack.push([value[i], value, key, String(i)]);
      } else if (isRecord(value)) {
        const entries = Object.entries(value);
        for (let i = entries.length - 1; i >= 0; i--) stack.push([entries[i][1], value, entries[i][0], entries[i][0]]);
      }
    }
  }

  private slots(holder: object): Map<string, number> {
    const found = this.firsts.get(holder) ?? new Map<string, number>();
    this.firsts.set(holder, found);
    return found;
  }

  private add(text: string, key: string, presentation: boolean, item: number): number {
    const first = this.lines.length;
    const string = this.strings++;
    const lines = linesOf(text);
    lines.forEach((line, i) => this.lines.push({ text: line, key, string, line: i, single: lines.length === 1, item, presentation }));
    return first;
  }

  /** The ids of the lines of the text under `slot` (a key, or an index) of `holder`; none when it holds no text there. */
  idsOf(holder: object, slot: string | number): number[] {
    const first = this.firsts.get(holder)?.get(String(slot));
    if (first === undefined) return [];
    const { string } = this.lines[first];
    const ids: number[] = [];
    for (let id = first; id < this.lines.length && this.lines[id].string === string; id++) ids.push(id);
    return ids;
  }
}

// The lines of the answer now being read. The reading is one synchronous pass, so the builders of its outline
// find the ids of the texts they read here rather than each being handed them.
let current: Origins | null = null;

/** Reads with `origins` as the answer's lines. */
export function withOrigins<T>(origins: Origins, read: () => T): T {
  const before = current;
  current = origins;
  try {
    return read();
  } finally {
    current = before;
  }
}

/** The ids of the lines of the text under `slot` of `holder` in the answer now being read. */
export const idsOf = (holder: object, slot: string | number): number[] => current?.idsOf(holder, slot) ?? [];

/** The answer now being read. */
export const origins = (): Origins | null => current;

/** Keeps how a line of the answer now being read is shown in the context of its text, the first time it is read. */
export function noteShown(id: number, shown: string): void {
  const line = current?.lines[id];
  if (line !== undefined && line.shown === undefined) line.shown = shown;
}

/** Gives lines of the answer now being read a place of their own, the first time they are read. */
export function markPlace(ids: number[], place: 'presentation' | 'title'): void {
  for (const id of ids) {
    const line = current?.lines[id];
    if (line !== undefined) line.placed ??= place;
  }
}

/** Lines that only say how a step looks: its length in milliseconds, and the like. */
export const markPresentation = (ids: number[]) => markPlace(ids, 'presentation');
