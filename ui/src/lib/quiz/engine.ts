// Building a quiz. Three sources are tried in turn and the first that yields
// a question wins: the model (generate_quiz_ai), the stored questions of the
// quiz's topics (get_questions), then the built-in bank, which cannot fail.

import { EVERY_QUESTION, generateQuizAi, getQuestions, getStudent, getSubjects, getTopics } from '@/lib/bridge/commands';
import { shownQuestion } from '@/lib/question-text';
import type { Question, User } from '@/lib/types';
import { builtInQuestions } from './bank';
import { keyedOption, matchCorrectOption, soundOptions } from './marking';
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

/**
 * A stored question as the runner shows it (see shownQuestion), or null when it cannot be asked:
 * it has no options, or its answer keys none (see keyedOption). Throws when its options are not JSON.
 */
export function fromStoredQuestion(question: Question): QuizQuestion | null {
  const options: string[] = question.options === null ? [] : JSON.parse(question.options);
  const correct = keyedOption(options, question.correct_answer);
  if (correct < 0) return null;
  return {
    id: question.id,
    question: shownQuestion(question.question_text),
    options,
    correctAnswer: correct,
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
  // Every stored question of the topics comes, so that those left out do not leave the quiz short of the count.
  for (const topicId of found.topicIds) rows.push(...(await getQuestions(topicId, EVERY_QUESTION)));
  const questions = rows.map(fromStoredQuestion).filter((q): q is QuizQuestion => q !== null);
  return shuffleQuestions(questions).slice(0, count);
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
