// Browser mode: without the desktop shell, every command is answered here so
// that each screen can still be shown. Replies come from the sample data, are
// made up, or are refused; nothing here is ever read inside the shell.

import { invokeCommand, type CommandArgs } from './invoke';
import {
  DEMO_ACCOUNTS,
  INITIAL_BROWSER_SETTINGS,
  SAMPLE_CLASS_OVERVIEW,
  SAMPLE_PROGRESS,
  SAMPLE_QUESTIONS,
  SAMPLE_STUDENTS,
  SAMPLE_SUBJECTS,
  SAMPLE_TOPICS,
} from './sample-data';
import type { AgentChatResponse, AiLesson, AuthResponse, QuizAttempt } from '../types';

export const AGENT_CHAT_DELAY_MS = 600;

const browserSettings = new Map<string, string>(Object.entries(INITIAL_BROWSER_SETTINGS));

const EMPTY_LIST = new Set([
  'get_quiz_attempts',
  'get_topic_videos',
  'get_all_users',
  'enroll_students',
  'get_term_plans',
  'get_plan_topics',
  'suggest_term_topics',
  'list_curriculum_documents',
]);

const NO_VALUE = new Set([
  'update_student_progress',
  'mark_topic_taught',
  'delete_user',
  'delete_student',
  'update_student',
  'set_student_status',
]);

const TRUE = new Set([
  'submit_ai_feedback',
  'delete_term_plan',
  'update_plan_topic',
  'delete_plan_topic',
  'mark_plan_topic_taught',
]);

const REFUSALS: Record<string, string> = {
  generate_quiz_ai: 'AI quiz generation needs the desktop app backend. Using offline fallback.',
  create_term_plan: 'Desktop app required',
  add_plan_topic: 'Desktop app required',
  generate_plan_topic_ai: 'Desktop app required',
};

const text = (v: unknown): string => (typeof v === 'string' ? v : '');
/** A record's own entry only, so names like "constructor" find nothing. */
const own = <T>(record: Readonly<Record<string, T>>, key: string): T | undefined =>
  Object.hasOwn(record, key) ? record[key] : undefined;
const orNull = <T>(v: T | undefined): T | null => (v === undefined ? null : v);
const nowMs = () => Date.now();
const nowIso = () => new Date().toISOString();

function emptyUser() {
  return { id: '', username: '', full_name: '', role: '', student_id: null, created_at: '' };
}

function login(args: CommandArgs): AuthResponse {
  const account = own(DEMO_ACCOUNTS, text(args.username).toLowerCase());
  if (account && account.password === args.password) {
    return { user: { ...account.user }, success: true, message: 'Login successful' };
  }
  return { user: emptyUser(), success: false, message: account ? 'Incorrect password' : 'User not found' };
}

function register(args: CommandArgs): AuthResponse {
  const ms = nowMs();
  return {
    user: {
      id: `user-${ms}`,
      username: text(args.username),
      full_name: text(args.fullName),
      role: text(args.role),
      student_id: args.role === 'student' ? `s-${ms}` : null,
      created_at: nowIso(),
    },
    success: true,
    message: 'Account created (browser mode)',
  };
}

function saveQuizAttempt(args: CommandArgs): QuizAttempt {
  return {
    id: `qa-${nowMs()}`,
    student_id: text(args.studentId),
    subject_id: orNull(args.subjectId as string | null | undefined),
    topic_id: orNull(args.topicId as string | null | undefined),
    quiz_type: text(args.quizType),
    total_questions: args.totalQuestions as number,
    correct_answers: args.correctAnswers as number,
    score: args.score as number,
    time_taken_seconds: orNull(args.timeTakenSeconds as number | null | undefined),
    questions_data: orNull(args.questionsData as string | null | undefined),
    created_at: nowIso(),
  };
}

function saveAiLesson(args: CommandArgs): AiLesson {
  return {
    id: `al-${nowMs()}`,
    teacher_command: text(args.teacherCommand),
    subject: orNull(args.subject as string | null | undefined),
    class_level: orNull(args.classLevel as string | null | undefined),
    mode: text(args.mode),
    lesson_data: text(args.lessonData),
    duration_seconds: null,
    created_at: nowIso(),
  };
}

async function agentChat(args: CommandArgs): Promise<AgentChatResponse> {
  await new Promise((resolve) => setTimeout(resolve, AGENT_CHAT_DELAY_MS));
  const about = text(args.topic) || text(args.subject);
  return {
    message:
      `Hi! I'm Nyela, your AI tutor. I'm ready to help you learn about "${about}". ` +
      'This is a browser preview: run the desktop application for real answers with memory and curriculum context.',
    conversation_id: text(args.conversationId),
    message_id: `msg-${nowMs()}`,
  };
}

function studentTutor(args: CommandArgs): string {
  const messages = Array.isArray(args.messages) ? (args.messages as [string, string][]) : [];
  const last = messages.length > 0 ? text(messages[messages.length - 1][1]) : '';
  return [
    `Hello! Great question about "${text(args.topic)}". Let me explain...`,
    `This is a demo response in browser mode. In the desktop application you would get a detailed, step-by-step explanation suited to ${text(args.classLevel)} students.`,
    `You asked: "${last}"`,
    'To get real answers, run the desktop application, or set the online API key in Settings.',
  ].join('\n\n');
}

// The teaching assistant's sample answer: JSON text, as the model answers in JSON mode, here a lesson plan
// whose objectives and timed activities (45 minutes in all) fill the lesson planner's form.
function teachingAssistant(args: CommandArgs): string {
  const level = text(args.classLevel);
  return JSON.stringify({
    title: `Sample ${text(args.subject)} lesson plan`,
    objectives: [
      'State the key idea of the topic in their own words',
      `Work through two examples suited to ${level} students`,
      'Answer three short questions on the topic',
    ],
    activities: [
      {
        title: 'Introduction',
        duration: 5,
        description: 'This is a sample plan in browser mode. Run the desktop application for a plan written by Nyela for your topic.',
      },
      { title: 'Main Teaching', duration: 25, description: 'Explain the idea step by step with everyday Nigerian examples.' },
      { title: 'Practice', duration: 10, description: 'Students solve two examples in pairs while the teacher goes round.' },
      { title: 'Summary & Assessment', duration: 5, description: 'Recap the key idea and ask three quick questions.' },
    ],
  });
}

function fromSamples(name: string, args: CommandArgs): { found: boolean; value?: unknown } {
  switch (name) {
    case 'get_all_students':
      return { found: true, value: SAMPLE_STUDENTS.map((s) => ({ ...s })) };
    case 'get_student': {
      const s = SAMPLE_STUDENTS.find((x) => x.id === args.studentId);
      if (!s) throw new Error('Student not found');
      return { found: true, value: { ...s } };
    }
    case 'get_subjects': {
      const level = text(args.classLevel);
      return { found: true, value: SAMPLE_SUBJECTS.filter((s) => !level || s.class_level === level) };
    }
    case 'get_topics':
      return { found: true, value: [...(own(SAMPLE_TOPICS, text(args.subjectId)) ?? [])] };
    case 'get_questions': {
      const all = SAMPLE_QUESTIONS.filter((q) => q.topic_id === args.topicId);
      // A negative limit asks for every question, as it does of the database.
      const limit = typeof args.limit === 'number' ? args.limit : 0;
      return { found: true, value: limit > 0 ? all.slice(0, limit) : all };
    }
    case 'get_student_progress':
      return { found: true, value: [...(own(SAMPLE_PROGRESS, text(args.studentId)) ?? [])] };
    case 'get_class_overview':
      return { found: true, value: { ...SAMPLE_CLASS_OVERVIEW } };
    case 'get_setting':
      return { found: true, value: browserSettings.get(text(args.key)) ?? null };
    case 'set_setting':
      browserSettings.set(text(args.key), text(args.value));
      return { found: true, value: undefined };
    default:
      return { found: false };
  }
}

async function answer(name: string, args: CommandArgs): Promise<unknown> {
  const sample = fromSamples(name, args);
  if (sample.found) return sample.value;
  if (EMPTY_LIST.has(name)) return [];
  if (NO_VALUE.has(name)) return undefined;
  if (TRUE.has(name)) return true;
  const refusal = own(REFUSALS, name);
  if (refusal !== undefined) throw new Error(refusal);
  switch (name) {
    case 'curriculum_stats':
      return { documents: 0, chunks: 0 };
    case 'generate_conversation_summary':
      return '';
    case 'stt_available':
      return false;
    case 'login':
      return login(args);
    case 'register':
      return register(args);
    case 'save_quiz_attempt':
      return saveQuizAttempt(args);
    case 'save_ai_lesson':
      return saveAiLesson(args);
    case 'ai_agent_chat':
      return agentChat(args);
    case 'ask_student_tutor':
      return studentTutor(args);
    case 'ask_ai_tutor':
      return teachingAssistant(args);
    default:
      // Everything else needs the program itself: the bridge refuses it.
      return invokeCommand(name, args);
  }
}

/** Answers one command the way browser mode does. Failures are Error objects. */
export function answerInBrowser<T>(name: string, args: CommandArgs): Promise<T> {
  return answer(name, args) as Promise<T>;
}

/** Restores the in-memory settings, as a page reload would. For tests. */
export function resetBrowserSettings(): void {
  browserSettings.clear();
  for (const [k, v] of Object.entries(INITIAL_BROWSER_SETTINGS)) browserSettings.set(k, v);
}
