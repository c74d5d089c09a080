// Building a quiz. Three sources are tried in turn and the first that yields
// a question wins: the model (generate_quiz_ai), the stored questions of the
// quiz's topics (get_questions), then the built-in bank, which cannot fail.

import { generateQuizAi, getQuestions, getStudent, getSubjects, getTopics } from '@/lib/bridge/commands';
import type { LeadingLabel } from '@/lib/format';
import { withoutOwnNumber } from '@/lib/question-number';
import type { Question, User } from '@/lib/types';
import { builtInQuestions } from './bank';
import { leadingLetter, lettersAreLabels, optionLabels, ownLetters } from './labels';
import type { QuizQuestion } from './types';

/** The class level a quiz is generated for when the user has none: a teacher's quiz. */
export const DEFAULT_QUIZ_CLASS_LEVEL = 'Pry 5';

export const AI_QUIZ_FAILED = 'AI quiz generation failed, trying backend DB:';

/** A Fisher–Yates shuffle of a copy; the list given is left as it is. */
export function shuffleQuestions<T>(list: readonly T[]): T[] {
  const copy = [...list];
  for (let n = copy.length - 1; n > 0; n--) {
    const r = Math.floor(Math.random() * (n + 1));
    [copy[n], copy[r]] = [copy[r], copy[n]];
  }
  return copy;
}

// An answer that is a letter alone: "B" or "b".
const BARE_LETTER = /^\s*([A-Za-z])\s*$/;
// A letter with a full stop and no blank after it starts an abbreviation, not a label: "A.U.", "D.N.A", "B.Sc".
const DOTTED = /^\s*[A-Za-z]\.[\p{L}\p{N}]/u;

/** The letter an answer begins with, with what follows it: "B", "(B)", "B)", "Option B", "B. 12". */
function answerLabel(answer: string): LeadingLabel | undefined {
  if (DOTTED.test(answer)) return undefined;
  const label = leadingLetter(answer);
  if (label) return label;
  const bare = BARE_LETTER.exec(answer);
  return bare ? { letter: bare[1].toUpperCase(), rest: '' } : undefined;
}

/** A text as compared with another: blanks run together. */
function spaced(text: string): string {
  return text.replace(/\s+/g, ' ').trim();
}

/** A text as compared where no option has it exactly: letter case and a closing full stop aside as well. */
const folded = (text: string) => spaced(text).replace(/\.$/, '').toLowerCase();

/**
 * Whether two options are one: the same text, blanks aside. Options that differ in letter case or
 * punctuation are two ("Monday" and "monday", "Lagos." and "Lagos", "Co" and "CO"): a question on
 * writing offers just such options.
 */
function sameOption(a: string, b: string): boolean {
  return spaced(a) === spaced(b);
}

/**
 * The options whose text is the one wanted: those with exactly that text, blanks aside; only when none has
 * it, those with it once letter case and a closing full stop are set aside ("abuja" or "Abuja." for
 * "Abuja"). `texts` holds each option's texts as compared: the option whole and, where it is read with a
 * label (see readWithLabels), its text after the label.
 */
function optionsWithText(texts: readonly string[][], wanted: string): number[] {
  const fitting = (same: (text: string) => boolean) => texts.flatMap((own, i) => (own.some(same) ? [i] : []));
  const exact = fitting((text) => spaced(text) === spaced(wanted));
  return exact.length > 0 ? exact : fitting((text) => folded(text) === folded(wanted));
}

/** Each option as the pupil reads it: after its label where the labels run in place, else whole. */
function readOptions(options: readonly string[]): string[] {
  const labels = optionLabels(options);
  return options.map((option, i) => labels[i]?.rest ?? option);
}

/**
 * Each option's texts as an answer's text is compared with them: the option whole and, where the options
 * carry the letters A, B, C, … as labels, in place or out of order (see lettersAreLabels), its text after
 * its letter: "ate" for "B) ate" among "A) eated", "C) eaten", "D) eats".
 */
function readWithLabels(options: readonly string[], own: readonly (LeadingLabel | undefined)[]): string[][] {
  const labelled = lettersAreLabels(own);
  return options.map((option, i) => {
    const rest = labelled ? own[i]?.rest : undefined;
    return rest === undefined || rest === option || rest.trim() === '' ? [option] : [option, rest];
  });
}

/**
 * The option a letter names by its place, A the first, or -1: none past the last option, and none
 * where another option is that letter alone (options "B", "A", … are answers, not places).
 */
function optionAtPlace(options: readonly string[], letter: string): number {
  const place = letter.charCodeAt(0) - 'A'.charCodeAt(0);
  if (place >= options.length) return -1;
  if (options.some((option, i) => i !== place && option.trim().toUpperCase() === letter)) return -1;
  return place;
}

/** The options a letter may name, and whether it names them without a doubt. */
interface Named {
  options: number[];
  sure: boolean;
}

/**
 * The options a letter may name. A letter never names an option that carries another letter of its own
 * (see ownLetters):
 * - a letter that no option at another place begins with names the option at its place, unless that
 *   option carries another letter of its own: "A" over "B) ate", "C) eated", "D) eaten", "E) eats" names
 *   none; "A" over "P. falciparum", "P. vivax", … names the first, whose P is none's own;
 * - a letter that one option at another place begins with names that option where the letter names no
 *   place (past the last option) or the options carry the letters A, B, C, … as labels out of order
 *   ("B" over "B) ate", "A) eated", "C) eaten", "D) eats" names the first). Else it is in two minds
 *   between that option and the one at its place, and names either only with a text that chooses: "A"
 *   over "C) 10", "12", "A) 13", "14", or over "O. Awolowo", "A. Bello", "N. Azikiwe", "M. Okpara";
 * - a letter that several options at other places begin with names none.
 */
function optionsNamedBy(options: readonly string[], own: readonly (LeadingLabel | undefined)[], letter: string): Named {
  const place = optionAtPlace(options, letter);
  const atPlace = place >= 0 && !(own[place] && own[place].letter !== letter) ? [place] : [];
  const begun = options.flatMap((option, i) => (i !== place && leadingLetter(option)?.letter === letter ? [i] : []));
  if (begun.length === 0) return { options: atPlace, sure: true };
  if (begun.length > 1) return { options: [], sure: true };
  if (place < 0 || lettersAreLabels(own)) return { options: begun, sure: true };
  return { options: [...atPlace, ...begun], sure: false };
}

/**
 * The option an answer names by its leading letter (see optionsNamedBy), -1 when it names none that way,
 * or null when its letter and its text name two options. The letter is a label only when what follows it
 * agrees: nothing ("B", "(B)", "Option B"), or the text of an option the letter names ("B) 15" or "b. 15"
 * for "B) 15"), which also chooses where the letter alone is in two minds ("A) O. Awolowo" over
 * "O. Awolowo", "A. Bello", …). A letter followed by a text no option has is no label: "C. Achebe" over
 * "C) Chimamanda Adichie" names no option by its letter. A letter followed by another option's text is
 * in two minds: "B) ade lives in lagos." over "A) ade lives in lagos.", "B) Ade lives in Lagos." names
 * none, whatever else fits.
 */
function optionByLetter(
  options: readonly string[],
  own: readonly (LeadingLabel | undefined)[],
  texts: readonly string[][],
  answer: string,
): number | null {
  const label = answerLabel(answer);
  if (!label) return -1;
  const named = optionsNamedBy(options, own, label.letter);
  if (named.options.length === 0) return -1;
  if (label.rest.trim() === '') return named.sure && named.options.length === 1 ? named.options[0] : -1;
  const fits = optionsWithText(texts, label.rest);
  if (fits.length > 0 && !fits.some((i) => named.options.includes(i))) return null;
  return fits.length === 1 ? fits[0] : -1;
}

/**
 * The index of the option the model meant by its answer, or -1 when none fits, so that the question
 * is left out rather than marked at a guess:
 * - the option equal to the answer;
 * - the option the answer's leading letter names, where what follows the letter agrees (see
 *   optionByLetter), unless the whole answer is another option's text: "A" over "A) O", "B) A" is in
 *   two minds and names none;
 * - else the one option whose text is the whole answer, whatever letter it begins with ("A. gambiae"
 *   for "D) A. gambiae", "B.Sc" for "C) B.Sc.").
 * An answer whose letter and text disagree ("C) 15" over "B) 15", "C) 18"; "C. Achebe" over
 * "B) Chinua Achebe", "C) Chimamanda Adichie"; "B) ade lives in lagos." over "A) ade lives in lagos.",
 * "B) Ade lives in Lagos.") names none. Texts are compared as in optionsWithText:
 * exactly first, and with case and a closing stop aside only when no option has the text exactly; each
 * option's whole and, where the options carry the letters A, B, C, … as labels, also without its letter
 * (see readWithLabels): "ate" names "B) ate" among "A) eated", "C) eaten", "D) eats".
 */
export function matchCorrectOption(options: readonly string[], answer: string): number {
  const exact = options.indexOf(answer);
  if (exact >= 0) return exact;
  const own = ownLetters(options);
  const texts = readWithLabels(options, own);
  const whole = optionsWithText(texts, answer);
  const byLetter = optionByLetter(options, own, texts, answer);
  if (byLetter === null) return -1;
  if (byLetter >= 0) return whole.length === 1 && whole[0] !== byLetter ? -1 : byLetter;
  return whole.length === 1 ? whole[0] : -1;
}

/**
 * Whether a question's options can be offered: none empty and no two the same (see sameOption), as the
 * pupil reads them, after their labels where labels run in place. "C." among "A. 5", "B. 6" is empty;
 * "A) Lagos" and "B) Lagos" are the same option twice; "A) Lagos" and "B) lagos" are two.
 */
function soundOptions(options: readonly string[]): boolean {
  const read = readOptions(options);
  if (read.some((text) => text.trim() === '')) return false;
  return read.every((text, i) => read.every((other, j) => j <= i || !sameOption(text, other)));
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A text field of a model item: absent or null gives undefined, any other non-text breaks the item. */
function textOf(item: Record<string, unknown>, key: string, position: number): string | undefined {
  const value = item[key];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'string') throw new Error(`question ${position + 1}: ${key} is not a text`);
  return value;
}

/** A model's text, or a number written as its digits ("options": [10, 12], "correct_answer": 12); else undefined. */
function textOrNumber(value: unknown): string | undefined {
  if (typeof value === 'string') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return undefined;
}

/** The options of a model item as texts: absent or null gives none, any option not a text or number breaks the item. */
function optionsOf(item: Record<string, unknown>, position: number): string[] {
  const value = item.options;
  if (value === undefined || value === null) return [];
  const options = Array.isArray(value) ? value.map(textOrNumber) : undefined;
  if (!options || options.some((option) => option === undefined)) {
    throw new Error(`question ${position + 1}: options are not a list of texts or numbers`);
  }
  return options as string[];
}

/** The model's answer as text: numbers count as their digits, anything else as no answer. */
function answerOf(item: Record<string, unknown>): string | undefined {
  return textOrNumber(item.correct_answer);
}

function difficultyOf(item: Record<string, unknown>): string {
  const value = item.difficulty;
  if (typeof value === 'string' && value !== '') return value;
  if (typeof value === 'number' && Number.isFinite(value)) return String(value);
  return 'medium';
}

/**
 * One model item as a question, or null when it cannot be asked: an option is empty or offered twice,
 * or no option is the answer it gives.
 */
function fromModelItem(item: unknown, position: number): QuizQuestion | null {
  if (!isRecord(item)) throw new Error(`question ${position + 1} is not an object`);
  const question = withoutOwnNumber(textOf(item, 'question_text', position) || textOf(item, 'question', position) || '');
  const explanation = textOf(item, 'explanation', position) ?? '';
  const options = optionsOf(item, position);
  const answer = answerOf(item);
  const correctAnswer = answer === undefined || !soundOptions(options) ? -1 : matchCorrectOption(options, answer);
  if (correctAnswer < 0) return null;
  return { id: `ai-q-${position}`, question, options, correctAnswer, explanation, difficulty: difficultyOf(item) };
}

// The first fenced block: three backticks, an optional "json" tag, its content up to the next three.
const FENCED = /```(?:json)?\s*([\s\S]*?)```/;

/**
 * The questions of the model's answer, in its order. The answer may sit in a
 * fenced block; it is a list of questions or an object holding one under
 * `questions` (an object without it has none). Questions whose answer matches
 * no option, or with an empty or repeated option, are left out. Throws on a text that is not JSON or an item of the
 * wrong shape.
 */
export function questionsFromModel(reply: unknown): QuizQuestion[] {
  if (typeof reply !== 'string') throw new Error('the reply is not a text');
  let text = reply.trim();
  const fenced = FENCED.exec(text);
  if (fenced) text = fenced[1].trim();
  const parsed: unknown = JSON.parse(text);
  let items: unknown[];
  if (Array.isArray(parsed)) {
    items = parsed;
  } else if (isRecord(parsed)) {
    const listed = parsed.questions;
    if (listed === undefined || listed === null) return [];
    if (!Array.isArray(listed)) throw new Error('questions is not a list');
    items = listed;
  } else {
    throw new Error('the reply is not a quiz');
  }
  return items.map(fromModelItem).filter((q): q is QuizQuestion => q !== null);
}

const STORED_DIFFICULTY: Record<number, string> = { 1: 'easy', 2: 'medium', 3: 'hard' };

/** A stored question as the runner shows it, without a number of its own. Throws when its options are not JSON. */
export function fromStoredQuestion(question: Question): QuizQuestion {
  const options: string[] = question.options === null ? [] : JSON.parse(question.options);
  const correct = options.indexOf(question.correct_answer);
  return {
    id: question.id,
    question: withoutOwnNumber(question.question_text),
    options,
    correctAnswer: correct >= 0 ? correct : 0,
    explanation: question.explanation ?? '',
    difficulty: STORED_DIFFICULTY[question.difficulty] ?? 'medium',
  };
}

export interface QuizTopics {
  subjectId: string;
  topicIds: string[];
}

/**
 * Finds the stored topics a quiz is about. The quiz names its subject and its
 * topics (several joined by ","; none means the whole subject); subjects of one
 * name exist once per class level, so those of `classLevel` are tried first,
 * then the others in the order listed. The first subject with a topic of those
 * names answers. Null when none has.
 */
export async function findQuizTopics(subject: string, topic: string, classLevel?: string): Promise<QuizTopics | null> {
  const names = new Set([topic, ...topic.split(',')].map((name) => name.trim()).filter(Boolean));
  const named = (await getSubjects(null)).filter((s) => s.name === subject);
  const ordered = [...named.filter((s) => s.class_level === classLevel), ...named.filter((s) => s.class_level !== classLevel)];
  for (const candidate of ordered) {
    const topics = await getTopics(candidate.id);
    const topicIds = topics.filter((t) => names.size === 0 || names.has(t.name)).map((t) => t.id);
    if (topicIds.length > 0) return { subjectId: candidate.id, topicIds };
  }
  return null;
}

async function fromStoredQuestions(count: number, subject: string, topic: string, classLevel?: string): Promise<QuizQuestion[]> {
  const found = await findQuizTopics(subject, topic, classLevel);
  if (!found) return [];
  const rows: Question[] = [];
  for (const topicId of found.topicIds) rows.push(...(await getQuestions(topicId, count)));
  return shuffleQuestions(rows.map(fromStoredQuestion)).slice(0, count);
}

function fromBank(count: number, difficulty?: string): QuizQuestion[] {
  const same = builtInQuestions.filter((q) => q.difficulty === difficulty);
  const pool = difficulty && same.length >= count ? same : builtInQuestions;
  return shuffleQuestions(pool).slice(0, count);
}

/**
 * The questions of a quiz; never fails. The model is asked at `classLevel`
 * ("Pry 5" when none is given); its quiz is used as it answers, neither cut to
 * `count` nor shuffled. Stored questions and the bank are shuffled and cut to
 * `count`.
 */
export async function buildQuiz(
  count: number,
  difficulty: string | undefined,
  subject: string,
  topic: string,
  classLevel?: string,
): Promise<QuizQuestion[]> {
  try {
    const reply = await generateQuizAi({
      subject,
      topic,
      classLevel: classLevel ?? DEFAULT_QUIZ_CLASS_LEVEL,
      difficulty: difficulty ?? 'medium',
      numQuestions: count,
    });
    const questions = questionsFromModel(reply);
    if (questions.length > 0) return questions;
  } catch (error) {
    console.warn(AI_QUIZ_FAILED, error);
  }

  try {
    const stored = await fromStoredQuestions(count, subject, topic, classLevel);
    if (stored.length > 0) return stored;
  } catch {
    // No stored questions to be had: the bank answers.
  }

  return fromBank(count, difficulty);
}

/** The class level of the signed-in student, or none for a teacher or when it cannot be read. */
export async function studentClassLevel(user: User | null): Promise<string | undefined> {
  if (!user?.student_id) return undefined;
  try {
    return (await getStudent(user.student_id)).class_level || undefined;
  } catch {
    return undefined;
  }
}
