// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

type Commands = typeof import('./commands');

// Loads the wrappers as the page does inside the desktop shell: the bridge
// object exists before the interface's script runs.
async function loadInShell(invoke: (name: string, args: Record<string, unknown>) => Promise<unknown>) {
  window.__ORVANE__ = { invoke: vi.fn(invoke) };
  vi.resetModules();
  const commands: Commands = await import('./commands');
  return { commands, invoke: window.__ORVANE__.invoke as ReturnType<typeof vi.fn> };
}

afterEach(() => {
  delete window.__ORVANE__;
  vi.resetModules();
});

const lesson = { subject: 'Mathematics', topic: 'Fractions', classLevel: 'Pry 5' };

// [wrapper call, command name, argument object sent]
const CASES: [string, (c: Commands) => Promise<unknown>, string, Record<string, unknown>][] = [
  ['login', (c) => c.login('Teacher ', 'pw'), 'login', { username: 'Teacher ', password: 'pw' }],
  ['register teacher', (c) => c.register({ username: 'ada', password: 'secret', fullName: 'Ada', role: 'teacher' }),
    'register', { username: 'ada', password: 'secret', fullName: 'Ada', role: 'teacher', classLevel: null }],
  ['register student', (c) => c.register({ username: 'ada', password: 'secret', fullName: 'Ada', role: 'student', classLevel: 'JSS1' }),
    'register', { username: 'ada', password: 'secret', fullName: 'Ada', role: 'student', classLevel: 'JSS1' }],
  ['getAllUsers', (c) => c.getAllUsers(), 'get_all_users', {}],
  ['enrollStudents', (c) => c.enrollStudents([['Ada Obi', 'ada', 'JSS1']], 'welcome1'),
    'enroll_students', { students: [['Ada Obi', 'ada', 'JSS1']], defaultPassword: 'welcome1' }],
  ['deleteUser', (c) => c.deleteUser('u1'), 'delete_user', { userId: 'u1' }],
  ['getSetting', (c) => c.getSetting('school_name'), 'get_setting', { key: 'school_name' }],
  ['setSetting empty value', (c) => c.setSetting('claude_api_key', ''), 'set_setting', { key: 'claude_api_key', value: '' }],
  ['getClassOverview', (c) => c.getClassOverview('JSS1'), 'get_class_overview', { classLevel: 'JSS1' }],
  ['getAllStudents', (c) => c.getAllStudents(), 'get_all_students', {}],
  ['getStudent', (c) => c.getStudent('s1'), 'get_student', { studentId: 's1' }],
  ['getStudentProgress', (c) => c.getStudentProgress('s1'), 'get_student_progress', { studentId: 's1' }],
  ['updateStudent name only', (c) => c.updateStudent({ studentId: 's1', fullName: 'Ada' }),
    'update_student', { studentId: 's1', fullName: 'Ada', classLevel: null }],
  ['setStudentStatus', (c) => c.setStudentStatus('s1', 'suspended'), 'set_student_status', { studentId: 's1', status: 'suspended' }],
  ['deleteStudent', (c) => c.deleteStudent('s1'), 'delete_student', { studentId: 's1' }],
  ['updateStudentProgress', (c) => c.updateStudentProgress({ studentId: 's1', topicId: 't1', score: 75.5, status: 'completed' }),
    'update_student_progress', { studentId: 's1', topicId: 't1', score: 75.5, status: 'completed' }],
  ['getQuizAttempts', (c) => c.getQuizAttempts('s1'), 'get_quiz_attempts', { studentId: 's1' }],
  ['saveQuizAttempt bare', (c) => c.saveQuizAttempt({ studentId: 's1', quizType: 'practice', totalQuestions: 5, correctAnswers: 4, score: 80 }),
    'save_quiz_attempt', { studentId: 's1', subjectId: null, topicId: null, quizType: 'practice', totalQuestions: 5,
      correctAnswers: 4, score: 80, timeTakenSeconds: null, questionsData: null }],
  ['saveQuizAttempt full', (c) => c.saveQuizAttempt({ studentId: 's1', subjectId: 'm', topicId: 't', quizType: 'topic_quiz',
    totalQuestions: 5, correctAnswers: 0, score: 0, timeTakenSeconds: 0, questionsData: '' }),
    'save_quiz_attempt', { studentId: 's1', subjectId: 'm', topicId: 't', quizType: 'topic_quiz', totalQuestions: 5,
      correctAnswers: 0, score: 0, timeTakenSeconds: 0, questionsData: '' }],
  ['getSubjects without level', (c) => c.getSubjects(), 'get_subjects', { classLevel: null }],
  ['getSubjects empty level unchanged', (c) => c.getSubjects(''), 'get_subjects', { classLevel: '' }],
  ['getTopics', (c) => c.getTopics('maths-jss2'), 'get_topics', { subjectId: 'maths-jss2' }],
  ['markTopicTaught', (c) => c.markTopicTaught('t1', false), 'mark_topic_taught', { topicId: 't1', isTaught: false }],
  ['getQuestions', (c) => c.getQuestions('t1', 10), 'get_questions', { topicId: 't1', difficulty: null, limit: 10 }],
  ['getQuestions without limit', (c) => c.getQuestions('t1'), 'get_questions', { topicId: 't1', difficulty: null, limit: null }],
  ['getTopicVideos', (c) => c.getTopicVideos('Mathematics', 'Fractions'), 'get_topic_videos', { subject: 'Mathematics', topic: 'Fractions' }],
  ['saveAiLesson', (c) => c.saveAiLesson({ teacherCommand: 'Teach fractions', subject: null, mode: 'lesson_plan', lessonData: '{}' }),
    'save_ai_lesson', { teacherCommand: 'Teach fractions', subject: null, classLevel: null, mode: 'lesson_plan', lessonData: '{}' }],
  ['ingestCurriculumText', (c) => c.ingestCurriculumText({ title: 'T', subject: '', classLevel: 'JSS1', sourceType: 'textbook', content: 'x' }),
    'ingest_curriculum_text', { title: 'T', subject: '', classLevel: 'JSS1', sourceType: 'textbook', content: 'x' }],
  ['listCurriculumDocuments', (c) => c.listCurriculumDocuments(), 'list_curriculum_documents', {}],
  ['deleteCurriculumDocument', (c) => c.deleteCurriculumDocument('d1'), 'delete_curriculum_document', { documentId: 'd1' }],
  ['curriculumStats', (c) => c.curriculumStats(), 'curriculum_stats', {}],
  ['exportCurriculumPack', (c) => c.exportCurriculumPack('Orvane Curriculum Pack', '2026-03-25'),
    'export_curriculum_pack', { name: 'Orvane Curriculum Pack', version: '2026-03-25' }],
  ['importCurriculumPack', (c) => c.importCurriculumPack('{}', true), 'import_curriculum_pack', { packJson: '{}', replace: true }],
  ['generateQuizAi unchanged', (c) => c.generateQuizAi({ ...lesson, difficulty: 'medium', numQuestions: 5 }),
    'generate_quiz_ai', { ...lesson, difficulty: 'medium', numQuestions: 5 }],
  ['askAiTutor unchanged', (c) => c.askAiTutor({ prompt: 'p', subject: 's', classLevel: 'JSS1', mode: 'auto' }),
    'ask_ai_tutor', { prompt: 'p', subject: 's', classLevel: 'JSS1', mode: 'auto' }],
  ['askStudentTutor unchanged', (c) => c.askStudentTutor({ messages: [['user', 'hi']], subject: 's', topic: 't', classLevel: 'JSS1' }),
    'ask_student_tutor', { messages: [['user', 'hi']], subject: 's', topic: 't', classLevel: 'JSS1' }],
  ['aiAgentChat without topic', (c) => c.aiAgentChat({ studentId: 's1', message: 'hi', subject: 'Maths', classLevel: 'JSS1', conversationId: 'c1' }),
    'ai_agent_chat', { studentId: 's1', message: 'hi', subject: 'Maths', topic: null, classLevel: 'JSS1', conversationId: 'c1' }],
  ['submitAiFeedback', (c) => c.submitAiFeedback({ studentId: 's1', messageId: 'm1', conversationId: 'c1', feedbackType: 'thumbs_up',
    aiResponseText: 'a', studentQuestion: 'q' }),
    'submit_ai_feedback', { studentId: 's1', messageId: 'm1', conversationId: 'c1', feedbackType: 'thumbs_up', feedbackDetail: null,
      aiResponseText: 'a', studentQuestion: 'q', topicId: null, subject: null }],
  ['generateConversationSummary', (c) => c.generateConversationSummary({ studentId: 's1', conversationId: 'c1', subject: 'Maths' }),
    'generate_conversation_summary', { studentId: 's1', conversationId: 'c1', subject: 'Maths', topic: null }],
  ['getGeneratedLesson', (c) => c.getGeneratedLesson(lesson), 'get_generated_lesson', lesson],
  ['classroomPlanLesson', (c) => c.classroomPlanLesson(lesson), 'classroom_plan_lesson', lesson],
  ['classroomTeachSegment', (c) => c.classroomTeachSegment({ ...lesson, segmentTitle: 'Intro', segmentIndex: 1, totalSegments: 8 }),
    'classroom_teach_segment', { ...lesson, segmentTitle: 'Intro', segmentIndex: 1, totalSegments: 8 }],
  ['classroomEvaluateAnswer', (c) => c.classroomEvaluateAnswer({ subject: 's', topic: 't', question: 'q', studentAnswer: 'a' }),
    'classroom_evaluate_answer', { subject: 's', topic: 't', question: 'q', studentAnswer: 'a' }],
  ['classroomExplain', (c) => c.classroomExplain({ ...lesson, mode: 'simpler' }),
    'classroom_explain', { ...lesson, mode: 'simpler', studentName: null }],
  ['classroomClassQuiz', (c) => c.classroomClassQuiz(lesson), 'classroom_class_quiz', lesson],
  ['classroomLessonNote', (c) => c.classroomLessonNote(lesson), 'classroom_lesson_note', lesson],
  ['bakeLesson', (c) => c.bakeLesson(lesson), 'bake_lesson', lesson],
  ['getTermPlans ignores filters', (c) => c.getTermPlans('maths-jss1', 'JSS1'), 'get_term_plans', { subjectId: null, classLevel: null }],
  ['createTermPlan', (c) => c.createTermPlan({ subjectId: 'm', subjectName: 'Maths', classLevel: 'JSS1', term: 2, academicYear: '2025/2026' }),
    'create_term_plan', { subjectId: 'm', subjectName: 'Maths', classLevel: 'JSS1', term: 2, academicYear: '2025/2026', title: null }],
  ['deleteTermPlan', (c) => c.deleteTermPlan('p1'), 'delete_term_plan', { planId: 'p1' }],
  ['getPlanTopics', (c) => c.getPlanTopics('p1'), 'get_plan_topics', { planId: 'p1' }],
  ['addPlanTopic', (c) => c.addPlanTopic({ planId: 'p1', weekNumber: 3, topicName: 'Fractions' }),
    'add_plan_topic', { planId: 'p1', weekNumber: 3, topicName: 'Fractions', topicId: null, durationMinutes: null }],
  ['updatePlanTopic', (c) => c.updatePlanTopic({ topicId: 't1', lessonNotes: '' }),
    'update_plan_topic', { topicId: 't1', topicName: null, lessonNotes: '', objectives: null, activities: null, weekNumber: null,
      durationMinutes: null, expected: null }],
  ['updatePlanTopic with the notes shown', (c) => c.updatePlanTopic({
    topicId: 't1', lessonNotes: 'Mine', expected: { lessonNotes: null, objectives: 'null', activities: '[]' },
  }), 'update_plan_topic', { topicId: 't1', topicName: null, lessonNotes: 'Mine', objectives: null, activities: null, weekNumber: null,
    durationMinutes: null, expected: { lessonNotes: null, objectives: 'null', activities: '[]' } }],
  ['deletePlanTopic', (c) => c.deletePlanTopic('t1'), 'delete_plan_topic', { topicId: 't1' }],
  ['markPlanTopicTaught', (c) => c.markPlanTopicTaught('t1', true), 'mark_plan_topic_taught', { topicId: 't1', isTaught: true }],
  ['suggestTermTopics', (c) => c.suggestTermTopics({ subject: 'Maths', classLevel: 'JSS1', term: 1, numWeeks: 10 }),
    'suggest_term_topics', { subject: 'Maths', classLevel: 'JSS1', term: 1, numWeeks: 10 }],
  ['generatePlanTopicAi default length', (c) => c.generatePlanTopicAi({ planTopicId: 't1', topicName: 'F', subject: 'M', classLevel: 'JSS1' }),
    'generate_plan_topic_ai', { planTopicId: 't1', topicName: 'F', subject: 'M', classLevel: 'JSS1', durationMinutes: 40, expected: null }],
  ['generatePlanTopicAi given length and what was shown', (c) => c.generatePlanTopicAi({
    planTopicId: 't1', topicName: 'F', subject: 'M', classLevel: 'JSS1', durationMinutes: 80,
    expected: { lessonNotes: '', objectives: null, activities: null, topicName: 'F', durationMinutes: 80 },
  }), 'generate_plan_topic_ai', { planTopicId: 't1', topicName: 'F', subject: 'M', classLevel: 'JSS1', durationMinutes: 80,
    expected: { lessonNotes: '', objectives: null, activities: null, topicName: 'F', durationMinutes: 80 } }],
  ['sttAvailable', (c) => c.sttAvailable(), 'stt_available', {}],
  ['sttStart', (c) => c.sttStart(), 'stt_start', {}],
  ['sttStop', (c) => c.sttStop(), 'stt_stop', {}],
  ['sttCancel', (c) => c.sttCancel(), 'stt_cancel', {}],
];

describe('command wrappers inside the desktop shell', () => {
  it.each(CASES)('%s sends its exact argument object', async (_label, callWrapper, name, args) => {
    const { commands, invoke } = await loadInShell(async () => null);
    await callWrapper(commands);
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(invoke.mock.calls[0][0]).toBe(name);
    // toStrictEqual also fails on keys sent as undefined instead of null.
    expect(invoke.mock.calls[0][1]).toStrictEqual(args);
  });

  it('covers every wrapper', async () => {
    const { commands } = await loadInShell(async () => null);
    const wrappers = Object.entries(commands).filter(([, v]) => typeof v === 'function').map(([k]) => k);
    expect(wrappers).toHaveLength(57);
    const sent = new Set(CASES.map(([, , name]) => name));
    const expected = wrappers.map((w) => w.replace(/[A-Z]/g, (c) => `_${c.toLowerCase()}`));
    expect([...sent].sort()).toEqual(expected.sort());
  });

  it('passes the reply through unchanged', async () => {
    const reply = { user: { id: 'u1' }, success: true, message: 'Login successful' };
    const { commands } = await loadInShell(async () => reply);
    await expect(commands.login('a', 'b')).resolves.toBe(reply);
  });

  it('rejects with the command failure text itself', async () => {
    const { commands } = await loadInShell(() => Promise.reject('Username already taken'));
    await expect(commands.register({ username: 'a', password: 'b', fullName: 'c', role: 'student' })).rejects.toBe(
      'Username already taken',
    );
  });

  it('deleteCurriculumDocument resolves with no value', async () => {
    const { commands } = await loadInShell(async () => null);
    await expect(commands.deleteCurriculumDocument('d1')).resolves.toBeUndefined();
  });
});

describe('invokeCommand', () => {
  beforeEach(() => vi.resetModules());

  it('outside the shell fails at once with an error object naming the command', async () => {
    const { invokeCommand } = await import('./invoke');
    const failure = await invokeCommand('bake_lesson').catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toBe('Desktop shell is not available: bake_lesson');
  });

  it('sends a missing argument object as an empty object', async () => {
    window.__ORVANE__ = { invoke: vi.fn(async () => 'ok') };
    const { invokeCommand } = await import('./invoke');
    await expect(invokeCommand('stt_stop')).resolves.toBe('ok');
    expect(window.__ORVANE__.invoke).toHaveBeenCalledWith('stt_stop', {});
  });
});
