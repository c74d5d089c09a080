// Building a quiz. Three sources are tried in turn and the first that yields
// a question wins: the model (generate_quiz_ai), the stored questions of the
// quiz's topics (get_questions), then the built-in bank, which cannot fail.

import { generateQuizAi, getQuestions, getStudent, getSubjects, getTopics } from '@/lib/bridge/commands';
import type { LeadingLabel } from '@/lib/format';
import { shownQuestion } from '@/lib/question-text';
import type { Question, User } from '@/lib/types';
import { builtInQuestions } from './bank';
import { beginsWithInitial, carriesLabels, labelLetter, leadingLetter, optionLabels } from './labels';
import { loose, spaced } from './text-forms';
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

/** The options that have a text in the given form: `texts` holds each option's texts as compared (see readWithLabels). */
function fitting(texts: readonly string[][], form: (text: string) => string, wanted: string): number[] {
  const target = form(wanted);
  return texts.flatMap((own, i) => (own.some((text) => form(text) === target) ? [i] : []));
}

/**
 * The options whose text is the one wanted: those with exactly that text (see spaced); only when none
 * has it, those with it once the differences no teacher marks are set aside (see loose): "abuja",
 * "Abuja." or "ABUJA" for "Abuja", "boy's" for "boy’s".
 */
function optionsWithText(texts: readonly string[][], wanted: string): number[] {
  const exact = fitting(texts, spaced, wanted);
  return exact.length > 0 ? exact : fitting(texts, loose, wanted);
}

/** Each option as the pupil reads it: after its label where the labels run in place, else whole. */
function readOptions(options: readonly string[]): string[] {
  const labels = optionLabels(options);
  return options.map((option, i) => labels[i]?.rest ?? option);
}

/**
 * Each option's texts as an answer's text is compared with them: the option whole and, where the options
 * carry labels (see carriesLabels), its text after its letter: "ate" for "B) ate" among "A) eated",
 * "C) eaten", "D) eats"; "gone" for "B) gone" among "A) go", "B) went", "D) goes".
 */
function readWithLabels(options: readonly string[], labelled: boolean): string[][] {
  return options.map((option) => {
    const rest = labelled ? labelLetter(option)?.rest : undefined;
    return rest === undefined || rest === option || rest.trim() === '' ? [option] : [option, rest];
  });
}

/** The options a letter may name, and whether it names them without a doubt. */
interface Named {
  options: number[];
  sure: boolean;
}

/**
 * The options a letter may name.
 * - Where the options carry labels (see carriesLabels), the options it labels: "B" over "B) ate",
 *   "A) eated", … names the first; "A" over "A) an", "B) a", … names "A) an"; "C" over "A) go", "B) went",
 *   "D) gone" names none.
 * - Over options without labels, the option at its place, A the first. It is in two minds between that
 *   option and another where the other is, case aside, the letter's text ("A" over "the", "a", "an") or
 *   begins with the letter as its own initial or label ("A" over "O. Awolowo", "A. Bello", …, or over
 *   "C) 10", "12", "A) 13", "14"). An initial on the option at the letter's place does not stand in the
 *   way ("B" over "A. Bello", "N. Azikiwe", … names N. Azikiwe), but a label of another letter does ("A"
 *   over "B) ate", "eated", … names none). A letter past the last option names the one option that
 *   begins with it ("E" over "S. aureus", "S. typhi", "E. coli", "V. cholerae"); a letter that several
 *   options begin with names none.
 */
function optionsNamedBy(options: readonly string[], labelled: boolean, letter: string): Named {
  if (labelled) {
    const labels = options.flatMap((option, i) => (labelLetter(option)?.letter === letter ? [i] : []));
    return { options: labels, sure: labels.length === 1 };
  }
  const index = letter.charCodeAt(0) - 'A'.charCodeAt(0);
  const place = index < options.length ? index : -1;
  const others = options.flatMap((option, i) =>
    i !== place && (leadingLetter(option)?.letter === letter || loose(option) === letter.toLowerCase()) ? [i] : []);
  if (others.length > 1) return { options: [], sure: true };
  if (place < 0) return { options: others, sure: true };
  const own = labelLetter(options[place]);
  const atPlace = own && own.letter !== letter && !beginsWithInitial(options[place]) ? [] : [place];
  return others.length === 0 ? { options: atPlace, sure: true } : { options: [...atPlace, ...others], sure: false };
}

/**
 * The option an answer names by its leading letter (see optionsNamedBy), -1 when it names none that way,
 * or null when it is in two minds, which leaves the question out. The letter is a label only when what
 * follows it agrees: nothing ("B", "(B)", "Option B"), or the text of an option the letter names ("B) 15"
 * or "b. 15" for "B) 15"), which also chooses where the letter alone is in two minds ("A) the" over
 * "the", "a", "an"). A letter followed by a text no option has is no label: "C. Achebe" over
 * "C) Chimamanda Adichie" names no option by its letter. A letter followed by another option's text is
 * in two minds: "B) ade lives in lagos." over "A) ade lives in lagos.", "B) Ade lives in Lagos.".
 */
function optionByLetter(options: readonly string[], labelled: boolean, texts: readonly string[][], answer: string): number | null {
  const label = answerLabel(answer);
  if (!label) return -1;
  const named = optionsNamedBy(options, labelled, label.letter);
  if (label.rest.trim() === '') {
    if (named.options.length === 0) return -1;
    return named.sure ? named.options[0] : null;
  }
  if (named.options.length === 0) return -1;
  const fits = optionsWithText(texts, label.rest);
  if (fits.length > 0 && !fits.some((i) => named.options.includes(i))) return null;
  return fits.length === 1 ? fits[0] : -1;
}

/**
 * The index of the option the model meant by its answer, or -1 when none fits, so that the question is
 * left out rather than marked at a guess. The first of these that names exactly one option marks it:
 * 1. the answer is exactly one option's text (see spaced), whole or after its label where the options
 *    carry labels, whatever letters they carry: "gone" over "A) go", "B) went", "B) gone", "D) goes";
 * 2. the answer's letter, alone or before a text that agrees (see optionByLetter): "B", "(B)", "A.",
 *    "Option B", "B) 15";
 * 3. the answer's text once the differences no teacher marks are set aside (see loose), where exactly
 *    one option then fits: "Where" for "Where?", "it's" for "\"it's\"", "x=5" for "x = 5".
 * An answer in two minds names none: a letter alone that labels one option and is another's exact text
 * ("A" over "A) V", "B) A"), a letter over unlabelled options that is, case aside, another option's text
 * ("A" over "the", "a", "an"), or a letter whose text is another option's ("C) 15" over "B) 15", "C) 18").
 */
export function matchCorrectOption(options: readonly string[], answer: string): number {
  const exactly = options.indexOf(answer);
  if (exactly >= 0) return exactly;
  const labelled = carriesLabels(options);
  const texts = readWithLabels(options, labelled);
  const exact = fitting(texts, spaced, answer);
  const byLetter = optionByLetter(options, labelled, texts, answer);
  if (exact.length === 1) return byLetter !== null && byLetter >= 0 && byLetter !== exact[0] ? -1 : exact[0];
  if (exact.length > 1 || byLetter === null) return -1;
  if (byLetter >= 0) return byLetter;
  const near = fitting(texts, loose, answer);
  return near.length === 1 ? near[0] : -1;
}

/**
 * Whether a question's options can be offered: none empty and no two the same text (see spaced), as the
 * pupil reads them, after their labels where labels run in place. "C." among "A. 5", "B. 6" is empty;
 * "A) Lagos" and "B) Lagos" are the same option twice, and so are "ọ̀rẹ́" written in one code point a
 * letter and in several; "A) Lagos" and "B) lagos" are two.
 */
function soundOptions(options: readonly string[]): boolean {
  const read = readOptions(options).map(spaced);
  if (read.some((text) => text === '')) return false;
  return new Set(read).size === read.length;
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
  const question = shownQuestion(textOf(item, 'question_text', position) || textOf(item, 'question', position) || '');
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
    question: shownQuestion(question.question_text),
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
