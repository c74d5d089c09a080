// The lesson's objectives as the planner shows them, one to a line and numbered, and the words teachers
// head them with on a board or a slide.

import { untemplated } from './words';

// What names the objectives: "OBJECTIVES", "Learning objectives", "Behavioural objectives", "Learning
// outcomes", "Lesson aims", "Aims and objectives", "Specific objectives of the lesson", "Our goals"…
const NAME = '(?:objectives?|outcomes?|aims?|goals?|intentions?)';
const KIND = "(?:specific|general|main|lesson|learning|behaviou?ral|instructional|performance|intended|expected|teaching|today'?s|our|the)";
const NAMED = `(?:${KIND}\\s+)*${NAME}(?:\\s+(?:and|&)\\s+${NAME})?(?:\\s+(?:of|for)\\s+(?:the|this|today'?s)\\s+(?:lesson|class|period|topic))?`;
// "By the end of the lesson, pupils should be able to", "At the end of this lesson, students will…"
const END_OF_LESSON = "(?:by|at)\\s+the\\s+end\\s+of\\s+(?:the|this|today'?s)\\s+(?:lesson|class|period|topic)\\b[^:\\n]*";
// "What we will learn today", "We are learning to".
const LEARN = 'what\\s+(?:we|you|pupils|students|learners)\\s+(?:will|are\\s+going\\s+to)\\s+learn(?:\\s+today)?|we\\s+are\\s+learning\\s+to';
// Such a heading, and what may follow it on its own line after a colon or a dash ("Objectives: Pupils…").
const HEADING = new RegExp(`^(?:${NAMED}|${END_OF_LESSON}|${LEARN})\\s*(?:(?::|\\s[-–—])\\s*(.*))?$`, 'i');
// A mark before an objective of a list: "1. ", "(2) ", "b) ", "- ", "• ".
const MARK = /^(?:\(?\d+[.):]|\(?[a-z][.)]|[-–•*·▪●])\s+/i;

/**
 * Whether a line heads the lesson's objectives, and what stands after it on that line (empty when
 * nothing does); null when the line names no objectives.
 */
export function objectivesHeading(line: string): string | null {
  const m = HEADING.exec(line.trim());
  return m ? (m[1] ?? '').trim() : null;
}

/**
 * The objectives among lines written under their heading: each line without its mark, leaving out blank
 * lines and those that only lead into the list ("Pupils should be able to:").
 */
export function objectiveLines(lines: string[]): string[] {
  return lines
    .flatMap((line) => untemplated(line).split('\n'))
    .map((line) => line.trim().replace(MARK, '').trim())
    .filter((line) => line !== '' && !line.endsWith(':'));
}

/** Objectives numbered one to a line ("1. …"); null when there are none. */
export const numbered = (objectives: string[]) =>
  objectives.length > 0 ? objectives.map((objective, i) => `${i + 1}. ${objective}`).join('\n') : null;
