// The plan in the prompt's labelled form: "OBJECTIVES:" and its list, up to "ACTIVITIES:" or the end; then blocks of
// "ACTIVITY: Greetings | 10 minutes", a line break and the description, up to the next "ACTIVITY:" or the end. A
// title that holds a "|" ends at the last one followed by minutes and the line's end. A forward scan reads no
// stretch of the answer more than a few times, also a stuck model's 64 kB of one letter after "ACTIVITY: ".

import type { Row } from './item';
import { isStage } from './sections';
import { untemplated } from './words';

/** One activity block of a labelled answer, by where its parts stand in the answer. */
export interface Block {
  /** Where its "ACTIVITY:" starts. */
  start: number;
  title: string;
  /** Its minutes, the digits as written. */
  minutes: string;
  /** Where its description starts (its first written character) and ends (the next "ACTIVITY:", or the end). */
  from: number;
  to: number;
}

// The blanks that end a line.
const LINE_ENDS = new Set([0x0a, 0x0d, 0x2028, 0x2029]);
const LF = 0x0a;

const BLANK = /\s/;
const blank = (text: string, i: number) => BLANK.test(text.charAt(i));
const digit = (text: string, i: number) => {
  const c = text.charCodeAt(i);
  return c >= 0x30 && c <= 0x39;
};

/** Whether `word` (in small letters) stands at `at`, in any letter case of its English letters. */
function wordAt(text: string, at: number, word: string): boolean {
  if (at + word.length > text.length) return false;
  for (let k = 0; k < word.length; k++) {
    let c = text.charCodeAt(at + k);
    if (c >= 0x41 && c <= 0x5a) c += 0x20;
    if (c !== word.charCodeAt(k)) return false;
  }
  return true;
}

/** Where `word` next stands at or after `from`, in any letter case; -1 when nowhere. */
function nextWord(text: string, word: string, from: number): number {
  for (let at = from; at + word.length <= text.length; at++) if (wordAt(text, at, word)) return at;
  return -1;
}

/** The first place at or after `from` that is no blank. */
function pastBlanks(text: string, from: number, lineBreaks = true): number {
  let i = from;
  while (i < text.length && blank(text, i) && (lineBreaks || text.charCodeAt(i) !== LF)) i++;
  return i;
}

const ACTIVITY = 'activity:';

/**
 * What follows a title that ends before `from`, when it is "|", a number and "minute" or "minutes", each after
 * blanks, then blanks holding a line break: the digits, and where the blanks after that line break start.
 */
function minutesAfter(text: string, from: number): { minutes: string; end: number } | null {
  let i = pastBlanks(text, from);
  if (text[i] !== '|') return null;
  const first = pastBlanks(text, i + 1);
  i = first;
  while (digit(text, i)) i++;
  if (i === first) return null;
  const minutes = text.slice(first, i);
  i = pastBlanks(text, i);
  if (!wordAt(text, i, 'minute')) return null;
  i += 'minute'.length;
  if (wordAt(text, i, 's')) i++;
  // Blanks up to a line break: past it, the description's blanks follow.
  i = pastBlanks(text, i, false);
  return text.charCodeAt(i) === LF ? { minutes, end: i + 1 } : null;
}

/** The block whose "ACTIVITY:" starts at `start`, or null when none does. */
function blockAt(text: string, start: number): Block | null {
  const first = pastBlanks(text, start + ACTIVITY.length);
  if (first >= text.length) return null;
  const block = (last: number, found: { minutes: string; end: number }): Block => {
    const from = pastBlanks(text, found.end);
    const next = nextWord(text, ACTIVITY, from);
    return { start, title: text.slice(first, last + 1), minutes: found.minutes, from, to: next < 0 ? text.length : next };
  };
  // The shortest title first: each end of more than one character up to the line's end or the next "ACTIVITY:",
  // and only then the first character alone.
  for (let last = first + 1; last < text.length; last++) {
    if (LINE_ENDS.has(text.charCodeAt(last)) || wordAt(text, last, ACTIVITY)) break;
    if (blank(text, last)) continue;
    const found = minutesAfter(text, last + 1);
    if (found !== null) return block(last, found);
  }
  const found = minutesAfter(text, first + 1);
  return found === null ? null : block(first, found);
}

/** Every activity block of a text, in order. */
export function activityBlocks(text: string): Block[] {
  const blocks: Block[] = [];
  let at = nextWord(text, ACTIVITY, 0);
  while (at >= 0) {
    const block = blockAt(text, at);
    if (block !== null) blocks.push(block);
    at = block === null ? nextWord(text, ACTIVITY, at + 1) : block.to < text.length ? block.to : -1;
  }
  return blocks;
}

/** The objectives of a text, trimmed: from the first "OBJECTIVES:" to the nearest "ACTIVITIES:" or the end; null when it has none. */
export function labelledObjectives(text: string): string | null {
  const at = nextWord(text, 'objectives:', 0);
  if (at < 0) return null;
  const from = pastBlanks(text, at + 'objectives:'.length);
  const to = nextWord(text, 'activities:', from);
  return text.slice(from, to < 0 ? text.length : to).trim();
}

// A line that opens with "ACTIVITY:", which may open no block; "Teacher's activity:" inside a line is no such label.
const ACTIVITY_LABEL = /^[^\S\n]*ACTIVITY:/im;
// The prompt's own template line, its blanks unfilled ("ACTIVITY: [title] | [duration in minutes] minutes").
const UNFILLED = /^[^\S\n]*ACTIVITY:.*\[(?:title|duration in minutes)\]/i;

/** Whether a text copies the template's activity line with its blanks unfilled: the prompt's form, echoed. */
export const echoesTemplate = (text: string) => text.split('\n').some((line) => UNFILLED.test(line));

/** Whether a text has a line that opens with "ACTIVITY:" and is more than the template's unfilled line. */
const activityWrittenOtherwise = (text: string) => text.split('\n').some((line) => ACTIVITY_LABEL.test(line) && !UNFILLED.test(line));

// A line that opens with "ACTIVITY:" after a note label's dress: a heading's marks, a list's, bold ("### ACTIVITY:").
const DRESSED_LABEL = /^(?:[-*•+#_.)\d]|[^\S\n])*?ACTIVITY:/i;

/**
 * Whether the blocks found are the prompt's own form: each "ACTIVITY:" opens its line with nothing before it but
 * blanks, and no other line opens with one, bare or dressed, but the template's unfilled line.
 */
function ownForm(text: string, blocks: Block[]): boolean {
  if (blocks.length === 0) return false;
  const opensLine = (at: number) => {
    for (let i = at - 1; i >= 0 && text.charCodeAt(i) !== LF; i--) if (!blank(text, i)) return false;
    return true;
  };
  if (!blocks.every((b) => opensLine(b.start))) return false;
  const labels = text.split('\n').filter((line) => DRESSED_LABEL.test(line) && !UNFILLED.test(line)).length;
  return labels === blocks.length;
}

/** A labelled answer's objectives and rows, and whether an "ACTIVITY:" line of it opened no activity. */
export interface Labelled {
  objectives: string | null;
  rows: Row[];
  bent: boolean;
  /** Whether its blocks are the prompt's own form, every "ACTIVITY:" line bare and opening one. */
  own: boolean;
}

/**
 * A text read by its labelled lines. A copied template's brackets are read as if they were absent, and a section
 * that is no stage is no activity. An "ACTIVITY:" line written otherwise than the template's opens no row: it is
 * shown as written in the row of the block before it (before the first, in the first).
 */
export function readLabelled(text: string): Labelled {
  const answer = untemplated(text);
  const blocks = activityBlocks(answer);
  // What follows a block up to the next is its description, also past an "ACTIVITY:" that opens no block.
  const described = blocks.map((b, i) => answer.slice(b.from, blocks[i + 1]?.start ?? answer.length).trim());
  // Past a line that opens with "ACTIVITY:" and opens no block, the model wrote an activity otherwise.
  const unread = blocks.some((b, i) => activityWrittenOtherwise(described[i].slice(answer.slice(b.from, b.to).trimEnd().length)));
  const first = blocks.length === 0 ? -1 : answer.search(ACTIVITY_LABEL);
  const before = first >= 0 && first < blocks[0].start ? answer.slice(first, blocks[0].start).trim() : '';
  const rows = blocks
    .map((b, i) => ({
      title: b.title.trim(),
      duration: b.minutes,
      description: [i === 0 ? before : '', described[i]].filter((part) => part !== '').join('\n'),
    }))
    .filter((row) => isStage(row.title, true));
  const bent = unread || before !== '' || (blocks.length === 0 && activityWrittenOtherwise(text));
  return { objectives: labelledObjectives(answer), rows, bent, own: ownForm(answer, blocks) };
}
