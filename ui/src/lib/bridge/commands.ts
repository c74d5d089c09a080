// One thin wrapper per command the interface sends. Each builds the command's
// argument object with exactly its camelCase keys: optional values the caller
// leaves out go as null, empty texts go unchanged. Wrappers with one or two
// arguments take them in order; the others take one object with the command's
// keys. Nothing is caught here: every failure reaches the calling screen.
//
// Outside the desktop shell the same argument object is answered by browser
// mode from its sample data instead.

import { answerInBrowser } from './browser-mode';
import { invokeCommand, type CommandArgs } from './invoke';
import { inDesktopShell } from './shell';
import type {
  AgentChatResponse,
  AiLesson,
  AnswerEvaluation,
  AuthResponse,
  ClassOverview,
  ClassQuiz,
  CurriculumDocument,
  CurriculumStats,
  GeneratedLesson,
  IngestResult,
  LessonNote,
  LessonPlan,
  PackImportResult,
  PlanTopic,
  Question,
  QuizAttempt,
  Student,
  StudentProgress,
  Subject,
  TeachingSegment,
  TermPlan,
  Topic,
  TopicVideo,
  User,
} from '../types';

function call<T>(name: string, args?: CommandArgs): Promise<T> {
  return inDesktopShell ? invokeCommand<T>(name, args) : answerInBrowser<T>(name, args ?? {});
}

type Maybe<T> = T | null | undefined;

// ---- accounts -------------------------------------------------------------

export function login(username: string, password: string) {
  return call<AuthResponse>('login', { username, password });
}

export function register(a: {
  username: string;
  password: string;
  fullName: string;
  role: string;
  classLevel?: Maybe<string>;
}) {
  return call<AuthResponse>('register', {
    username: a.username,
    password: a.password,
    fullName: a.fullName,
    role: a.role,
    classLevel: a.classLevel ?? null,
  });
}

export function getAllUsers() {
  return call<User[]>('get_all_users');
}

/** Each entry is [full name, user name, class level]. */
export function enrollStudents(students: [string, string, string][], defaultPassword: string) {
  return call<User[]>('enroll_students', { students, defaultPassword });
}

export function deleteUser(userId: string) {
  return call<null>('delete_user', { userId });
}

// ---- settings -------------------------------------------------------------

export function getSetting(key: string) {
  return call<string | null>('get_setting', { key });
}

export function setSetting(key: string, value: string) {
  return call<null>('set_setting', { key, value });
}

// ---- students and progress ------------------------------------------------

export function getClassOverview(classLevel: string) {
  return call<ClassOverview>('get_class_overview', { classLevel });
}

export function getAllStudents() {
  return call<Student[]>('get_all_students');
}

export function getStudent(studentId: string) {
  return call<Student>('get_student', { studentId });
}

export function getStudentProgress(studentId: string) {
  return call<StudentProgress[]>('get_student_progress', { studentId });
}

export function updateStudent(a: { studentId: string; fullName?: Maybe<string>; classLevel?: Maybe<string> }) {
  return call<null>('update_student', {
    studentId: a.studentId,
    fullName: a.fullName ?? null,
    classLevel: a.classLevel ?? null,
  });
}

export function setStudentStatus(studentId: string, status: string) {
  return call<null>('set_student_status', { studentId, status });
}

export function deleteStudent(studentId: string) {
  return call<null>('delete_student', { studentId });
}

export function updateStudentProgress(a: { studentId: string; topicId: string; score: number; status: string }) {
  return call<null>('update_student_progress', {
    studentId: a.studentId,
    topicId: a.topicId,
    score: a.score,
    status: a.status,
  });
}

export function getQuizAttempts(studentId: string) {
  return call<QuizAttempt[]>('get_quiz_attempts', { studentId });
}

export function saveQuizAttempt(a: {
  studentId: string;
  subjectId?: Maybe<string>;
  topicId?: Maybe<string>;
  quizType: string;
  totalQuestions: number;
  correctAnswers: number;
  score: number;
  timeTakenSeconds?: Maybe<number>;
  questionsData?: Maybe<string>;
}) {
  return call<QuizAttempt>('save_quiz_attempt', {
    studentId: a.studentId,
    subjectId: a.subjectId ?? null,
    topicId: a.topicId ?? null,
    quizType: a.quizType,
    totalQuestions: a.totalQuestions,
    correctAnswers: a.correctAnswers,
    score: a.score,
    timeTakenSeconds: a.timeTakenSeconds ?? null,
    questionsData: a.questionsData ?? null,
  });
}

// ---- subjects, topics, questions, videos -----------------------------------

export function getSubjects(classLevel?: Maybe<string>) {
  return call<Subject[]>('get_subjects', { classLevel: classLevel ?? null });
}

export function getTopics(subjectId: string) {
  return call<Topic[]>('get_topics', { subjectId });
}

export function markTopicTaught(topicId: string, isTaught: boolean) {
  return call<null>('mark_topic_taught', { topicId, isTaught });
}

/**
 * The limit that asks for every stored question of the topic: the screens ask for all of them and take the
 * count they want from those they can ask, so that a question left out does not leave the count short.
 */
export const EVERY_QUESTION = -1;

/** No screen filters by difficulty, so it always goes as null. A negative limit asks for every question. */
export function getQuestions(topicId: string, limit?: Maybe<number>) {
  return call<Question[]>('get_questions', { topicId, difficulty: null, limit: limit ?? null });
}

export function getTopicVideos(subject: string, topic: string) {
  return call<TopicVideo[]>('get_topic_videos', { subject, topic });
}

export function saveAiLesson(a: {
  teacherCommand: string;
  subject?: Maybe<string>;
  classLevel?: Maybe<string>;
  mode: string;
  lessonData: string;
}) {
  return call<AiLesson>('save_ai_lesson', {
    teacherCommand: a.teacherCommand,
    subject: a.subject ?? null,
    classLevel: a.classLevel ?? null,
    mode: a.mode,
    lessonData: a.lessonData,
  });
}

// ---- curriculum library ---------------------------------------------------

export function ingestCurriculumText(a: {
  title: string;
  subject: string;
  classLevel: string;
  sourceType: string;
  content: string;
}) {
  return call<IngestResult>('ingest_curriculum_text', {
    title: a.title,
    subject: a.subject,
    classLevel: a.classLevel,
    sourceType: a.sourceType,
    content: a.content,
  });
}

export function listCurriculumDocuments() {
  return call<CurriculumDocument[]>('list_curriculum_documents');
}

/** Resolves with no value once the document is gone. */
export async function deleteCurriculumDocument(documentId: string): Promise<void> {
  await call<null>('delete_curriculum_document', { documentId });
}

export function curriculumStats() {
  return call<CurriculumStats>('curriculum_stats');
}

/** Resolves with the path of the written pack file. */
export function exportCurriculumPack(name: string, version: string) {
  return call<string>('export_curriculum_pack', { name, version });
}

export function importCurriculumPack(packJson: string, replace: boolean) {
  return call<PackImportResult>('import_curriculum_pack', { packJson, replace });
}

// ---- AI tutor ---------------------------------------------------------------

export interface QuizGenerationRequest {
  subject: string;
  topic: string;
  classLevel: string;
  difficulty: string;
  numQuestions: number;
}

/** Resolves with the JSON text of the generated quiz, unparsed. */
export function generateQuizAi(request: QuizGenerationRequest) {
  return call<string>('generate_quiz_ai', request as unknown as CommandArgs);
}

export interface TutorRequest {
  prompt: string;
  subject: string;
  classLevel: string;
  mode: string;
}

/** Resolves with the JSON text of the lesson the teaching assistant wrote. */
export function askAiTutor(request: TutorRequest) {
  return call<string>('ask_ai_tutor', request as unknown as CommandArgs);
}

export interface StudentTutorRequest {
  /** [role, content] pairs, oldest first. */
  messages: [string, string][];
  subject: string;
  topic: string;
  classLevel: string;
}

export function askStudentTutor(request: StudentTutorRequest) {
  return call<string>('ask_student_tutor', request as unknown as CommandArgs);
}

export function aiAgentChat(a: {
  studentId: string;
  message: string;
  subject: string;
  topic?: Maybe<string>;
  classLevel: string;
  conversationId: string;
}) {
  return call<AgentChatResponse>('ai_agent_chat', {
    studentId: a.studentId,
    message: a.message,
    subject: a.subject,
    topic: a.topic ?? null,
    classLevel: a.classLevel,
    conversationId: a.conversationId,
  });
}

export function submitAiFeedback(a: {
  studentId: string;
  messageId: string;
  conversationId: string;
  feedbackType: string;
  feedbackDetail?: Maybe<string>;
  aiResponseText: string;
  studentQuestion: string;
  topicId?: Maybe<string>;
  subject?: Maybe<string>;
}) {
  return call<boolean>('submit_ai_feedback', {
    studentId: a.studentId,
    messageId: a.messageId,
    conversationId: a.conversationId,
    feedbackType: a.feedbackType,
    feedbackDetail: a.feedbackDetail ?? null,
    aiResponseText: a.aiResponseText,
    studentQuestion: a.studentQuestion,
    topicId: a.topicId ?? null,
    subject: a.subject ?? null,
  });
}

export function generateConversationSummary(a: {
  studentId: string;
  conversationId: string;
  subject: string;
  topic?: Maybe<string>;
}) {
  return call<string>('generate_conversation_summary', {
    studentId: a.studentId,
    conversationId: a.conversationId,
    subject: a.subject,
    topic: a.topic ?? null,
  });
}

// ---- classroom ----------------------------------------------------------------

export interface LessonTopic {
  subject: string;
  topic: string;
  classLevel: string;
}

function lessonTopic(a: LessonTopic): CommandArgs {
  return { subject: a.subject, topic: a.topic, classLevel: a.classLevel };
}

/** Resolves with the stored lesson, or null when none is stored. */
export function getGeneratedLesson(a: LessonTopic) {
  return call<GeneratedLesson | null>('get_generated_lesson', lessonTopic(a));
}

export function classroomPlanLesson(a: LessonTopic) {
  return call<LessonPlan>('classroom_plan_lesson', lessonTopic(a));
}

/** `segmentIndex` counts from 1. */
export function classroomTeachSegment(a: LessonTopic & { segmentTitle: string; segmentIndex: number; totalSegments: number }) {
  return call<TeachingSegment>('classroom_teach_segment', {
    ...lessonTopic(a),
    segmentTitle: a.segmentTitle,
    segmentIndex: a.segmentIndex,
    totalSegments: a.totalSegments,
  });
}

export function classroomEvaluateAnswer(a: { subject: string; topic: string; question: string; studentAnswer: string }) {
  return call<AnswerEvaluation>('classroom_evaluate_answer', {
    subject: a.subject,
    topic: a.topic,
    question: a.question,
    studentAnswer: a.studentAnswer,
  });
}

/** Resolves with the spoken explanation's text. */
export function classroomExplain(a: LessonTopic & { mode: string; studentName?: Maybe<string> }) {
  return call<string>('classroom_explain', {
    ...lessonTopic(a),
    mode: a.mode,
    studentName: a.studentName ?? null,
  });
}

export function classroomClassQuiz(a: LessonTopic) {
  return call<ClassQuiz>('classroom_class_quiz', lessonTopic(a));
}

export function classroomLessonNote(a: LessonTopic) {
  return call<LessonNote>('classroom_lesson_note', lessonTopic(a));
}

export function bakeLesson(a: LessonTopic) {
  return call<GeneratedLesson>('bake_lesson', lessonTopic(a));
}

// ---- term plans -----------------------------------------------------------------

/** Every screen wants all plans: the filters are always sent as null. */
export function getTermPlans(_subjectId?: Maybe<string>, _classLevel?: Maybe<string>) {
  return call<TermPlan[]>('get_term_plans', { subjectId: null, classLevel: null });
}

export function createTermPlan(a: {
  subjectId: string;
  subjectName: string;
  classLevel: string;
  term: number;
  academicYear: string;
  title?: Maybe<string>;
}) {
  return call<TermPlan>('create_term_plan', {
    subjectId: a.subjectId,
    subjectName: a.subjectName,
    classLevel: a.classLevel,
    term: a.term,
    academicYear: a.academicYear,
    title: a.title ?? null,
  });
}

export function deleteTermPlan(planId: string) {
  return call<boolean>('delete_term_plan', { planId });
}

export function getPlanTopics(planId: string) {
  return call<PlanTopic[]>('get_plan_topics', { planId });
}

export function addPlanTopic(a: {
  planId: string;
  weekNumber: number;
  topicName: string;
  topicId?: Maybe<string>;
  durationMinutes?: Maybe<number>;
}) {
  return call<PlanTopic>('add_plan_topic', {
    planId: a.planId,
    weekNumber: a.weekNumber,
    topicName: a.topicName,
    topicId: a.topicId ?? null,
    durationMinutes: a.durationMinutes ?? null,
  });
}

/** A plan topic's notes, objectives and activities as stored (null for none): what a writer was shown. */
export interface NotesSeen {
  lessonNotes: string | null;
  objectives: string | null;
  activities: string | null;
}

const notesSeen = (seen: Maybe<NotesSeen>) =>
  seen ? { lessonNotes: seen.lessonNotes, objectives: seen.objectives, activities: seen.activities } : null;

/** What a generation's writer was shown of a topic: its notes, and the name and length the model is asked about. */
export interface TopicSeen extends NotesSeen {
  topicName: string;
  durationMinutes: number;
}

const topicSeen = (seen: Maybe<TopicSeen>) =>
  seen ? { ...notesSeen(seen), topicName: seen.topicName, durationMinutes: seen.durationMinutes } : null;

/**
 * Fields left out (or null) stay as they are. With `expected`, the update is
 * stored only while the topic's notes are still those, and answers false
 * when they are not (or the topic is gone); without it, always true.
 */
export function updatePlanTopic(a: {
  topicId: string;
  topicName?: Maybe<string>;
  lessonNotes?: Maybe<string>;
  objectives?: Maybe<string>;
  activities?: Maybe<string>;
  weekNumber?: Maybe<number>;
  durationMinutes?: Maybe<number>;
  expected?: Maybe<NotesSeen>;
}) {
  return call<boolean>('update_plan_topic', {
    topicId: a.topicId,
    topicName: a.topicName ?? null,
    lessonNotes: a.lessonNotes ?? null,
    objectives: a.objectives ?? null,
    activities: a.activities ?? null,
    weekNumber: a.weekNumber ?? null,
    durationMinutes: a.durationMinutes ?? null,
    expected: notesSeen(a.expected),
  });
}

export function deletePlanTopic(topicId: string) {
  return call<boolean>('delete_plan_topic', { topicId });
}

export function markPlanTopicTaught(topicId: string, isTaught: boolean) {
  return call<boolean>('mark_plan_topic_taught', { topicId, isTaught });
}

export function suggestTermTopics(a: { subject: string; classLevel: string; term: number; numWeeks: number }) {
  return call<string[]>('suggest_term_topics', {
    subject: a.subject,
    classLevel: a.classLevel,
    term: a.term,
    numWeeks: a.numWeeks,
  });
}

/**
 * A lesson length left out is taken as 40 minutes. The answer is stored only
 * over the notes the generation began from: `expected` when given (notes
 * stored since fail it at once, and so does a topic renamed or given another
 * length), else those stored when it begins.
 */
export function generatePlanTopicAi(a: {
  planTopicId: string;
  topicName: string;
  subject: string;
  classLevel: string;
  durationMinutes?: Maybe<number>;
  expected?: Maybe<TopicSeen>;
}) {
  return call<PlanTopic>('generate_plan_topic_ai', {
    planTopicId: a.planTopicId,
    topicName: a.topicName,
    subject: a.subject,
    classLevel: a.classLevel,
    durationMinutes: a.durationMinutes ?? 40,
    expected: topicSeen(a.expected),
  });
}

// ---- voice input --------------------------------------------------------------------

export function sttAvailable() {
  return call<boolean>('stt_available');
}

export function sttStart() {
  return call<null>('stt_start');
}

/** Resolves with the transcript. */
export function sttStop() {
  return call<string>('stt_stop');
}

export function sttCancel() {
  return call<null>('stt_cancel');
}
