import { afterEach, describe, expect, it, vi } from 'vitest';
import * as c from './commands';
import { resetBrowserSettings } from './browser-mode';
import { SAMPLE_PROGRESS, SAMPLE_SUBJECTS } from './sample-data';

// No bridge object exists in this test environment, so every wrapper answers
// as browser mode does.

afterEach(() => {
  resetBrowserSettings();
  vi.useRealTimers();
});

describe('browser-mode login', () => {
  it.each([
    ['TEACHER', 'mentor4821', true, 'Login successful', 'teacher'],
    ['teacher', 'Mentor4821', false, 'Incorrect password', ''],
    ['chiamaka', 'pupil07465', true, 'Login successful', 'student'],
    ['Zainab', 'pupil07465', true, 'Login successful', 'student'],
    ['chiamaka', 'mentor4821', false, 'Incorrect password', ''],
    ['nobody', 'mentor4821', false, 'User not found', ''],
    ['constructor', 'x', false, 'User not found', ''],
    ['', '', false, 'User not found', ''],
  ])('%s / %s', async (username, password, success, message, role) => {
    const reply = await c.login(username, password);
    expect(reply).toMatchObject({ success, message });
    expect(reply.user.role).toBe(role);
    if (!success) {
      expect(reply.user).toEqual({ id: '', username: '', full_name: '', role: '', student_id: null, created_at: '' });
    }
  });

  it('signs a student in with the matching sample student', async () => {
    const reply = await c.login('tunde', 'pupil07465');
    expect(reply.user).toEqual({
      id: 'user-s2',
      username: 'tunde',
      full_name: 'Tunde Adeyemi',
      role: 'student',
      student_id: 's2',
      created_at: '2024-01-01T00:00:00Z',
    });
  });

  it('hands out a copy, so the caller cannot change the accounts', async () => {
    const first = await c.login('teacher', 'mentor4821');
    first.user.full_name = 'Changed';
    expect((await c.login('teacher', 'mentor4821')).user.full_name).toBe('Mrs. Folake Adebayo');
  });
});

describe('browser-mode sample answers', () => {
  it.each([
    ['Pry 5', 4],
    ['JSS1', 3],
    ['Pry 6', 2],
    ['SS3', 0],
    [null, SAMPLE_SUBJECTS.length],
    ['', SAMPLE_SUBJECTS.length],
  ])('get_subjects for %s gives %i subjects', async (level, count) => {
    const subjects = await c.getSubjects(level);
    expect(subjects).toHaveLength(count);
    if (level) expect(subjects.every((s) => s.class_level === level)).toBe(true);
  });

  it.each([
    ['maths-jss2-t4', 2, ['q1', 'q2']],
    ['maths-jss2-t4', null, ['q1', 'q2', 'q3', 'q4', 'q5']],
    ['maths-jss2-t4', 0, ['q1', 'q2', 'q3', 'q4', 'q5']],
    ['maths-jss2-t4', -1, ['q1', 'q2', 'q3', 'q4', 'q5']],
    ['eng-jss1-t1', 10, ['q6', 'q7', 'q8', 'q9', 'q10']],
    ['maths-pry5-t1', 10, []],
  ])('get_questions %s limit %s', async (topicId, limit, ids) => {
    expect((await c.getQuestions(topicId, limit)).map((q) => q.id)).toEqual(ids);
  });

  it('questions carry their options as database-style JSON text', async () => {
    const [q1] = await c.getQuestions('maths-jss2-t4', 1);
    expect(q1.options).toBe('["x = 3", "x = 5", "x = 7", "x = 10"]');
    expect(JSON.parse(q1.options!)).toContain(q1.correct_answer);
  });

  it('get_topics knows four subjects and locks two maths topics', async () => {
    const topics = await c.getTopics('maths-jss2');
    expect(topics.map((t) => t.id)).toEqual(['maths-jss2-t1', 'maths-jss2-t2', 'maths-jss2-t3', 'maths-jss2-t4', 'maths-jss2-t5', 'maths-jss2-t6']);
    expect(topics.filter((t) => t.is_locked).map((t) => t.name)).toEqual(['Geometry', 'Statistics']);
    expect(topics.every((t) => t.is_taught === !t.is_locked)).toBe(true);
    expect(await c.getTopics('sci-jss1')).toEqual([]);
  });

  it('progress rows are numbered sp1 to sp22 and dated back from 25 March', () => {
    const rows = Object.values(SAMPLE_PROGRESS).flat();
    expect(rows.map((r) => r.id)).toEqual(Array.from({ length: 22 }, (_, i) => `sp${i + 1}`));
    expect(SAMPLE_PROGRESS.s1.map((r) => r.last_accessed)).toEqual([
      '2026-03-25', '2026-03-24', '2026-03-23', '2026-03-22', '2026-03-21', '2026-03-20',
    ]);
    expect(SAMPLE_PROGRESS.s4.map((r) => r.mastery_level)).toEqual(['needs_attention', 'needs_attention', 'working_towards']);
    expect(SAMPLE_PROGRESS.s3[4]).toMatchObject({ score: 85, mastery_level: 'mastered' });
  });

  it('get_student finds a sample student and refuses others with an error object', async () => {
    expect((await c.getStudent('s5')).full_name).toBe('Zainab Ibrahim');
    await expect(c.getStudent('s9')).rejects.toThrow(new Error('Student not found'));
  });

  it('set_setting changes what get_setting reads, in memory', async () => {
    expect(await c.getSetting('tts_voice')).toBe('amy');
    expect(await c.getSetting('no_such_key')).toBeNull();
    await expect(c.setSetting('school_name', 'Hilltop')).resolves.toBeUndefined();
    expect(await c.getSetting('school_name')).toBe('Hilltop');
  });

  it('gives the same overview for every class', async () => {
    expect(await c.getClassOverview('SS3')).toEqual(await c.getClassOverview('Pry 5'));
  });
});

describe('browser-mode stand-ins', () => {
  it.each([
    ['empty list', () => c.getTermPlans(), []],
    ['empty list', () => c.enrollStudents([['A B', 'ab', 'JSS1']], 'pw1234'), []],
    ['zero stats', () => c.curriculumStats(), { documents: 0, chunks: 0 }],
    ['empty summary', () => c.generateConversationSummary({ studentId: 's1', conversationId: 'c', subject: 's' }), ''],
    ['no voice input', () => c.sttAvailable(), false],
    ['no value', () => c.deleteStudent('s1'), undefined],
    ['true', () => c.markPlanTopicTaught('t', true), true],
  ])('%s', async (_label, run, expected) => {
    expect(await run()).toEqual(expected);
  });

  it.each([
    ['generate_quiz_ai', () => c.generateQuizAi({ subject: 's', topic: 't', classLevel: 'JSS1', difficulty: 'easy', numQuestions: 3 }),
      /Using offline fallback\.$/],
    ['create_term_plan', () => c.createTermPlan({ subjectId: 'm', subjectName: 'M', classLevel: 'JSS1', term: 1, academicYear: '2026' }),
      /desktop app required/i],
    ['classroom_plan_lesson', () => c.classroomPlanLesson({ subject: 's', topic: 't', classLevel: 'JSS1' }),
      /^Desktop shell is not available: classroom_plan_lesson$/],
    ['delete_curriculum_document', () => c.deleteCurriculumDocument('d1'), /^Desktop shell is not available: delete_curriculum_document$/],
    ['stt_start', () => c.sttStart(), /^Desktop shell is not available: stt_start$/],
  ])('%s is refused with an error object', async (_name, run, message) => {
    const failure = await run().catch((e: unknown) => e);
    expect(failure).toBeInstanceOf(Error);
    expect((failure as Error).message).toMatch(message);
  });

  it('ask_ai_tutor answers a sample lesson plan as JSON text, its activities adding up to 45 minutes', async () => {
    const reply = await c.askAiTutor({ prompt: 'p', subject: 'Mathematics', classLevel: 'JSS1', mode: 'whiteboard' });
    expect(typeof reply).toBe('string');
    const plan = JSON.parse(reply) as { objectives: string[]; activities: { duration: number }[] };
    expect(plan.objectives).toHaveLength(3);
    expect(plan.objectives[1]).toContain('JSS1');
    expect(plan.activities.reduce((sum, a) => sum + a.duration, 0)).toBe(45);
  });

  it('register makes up a signed-up user', async () => {
    vi.useFakeTimers({ now: 1_700_000_000_000 });
    const student = await c.register({ username: 'ada', password: 'secret', fullName: 'Ada Obi', role: 'student', classLevel: 'JSS1' });
    expect(student).toEqual({
      user: {
        id: 'user-1700000000000',
        username: 'ada',
        full_name: 'Ada Obi',
        role: 'student',
        student_id: 's-1700000000000',
        created_at: '2023-11-14T22:13:20.000Z',
      },
      success: true,
      message: 'Account created (browser mode)',
    });
    const teacher = await c.register({ username: 'bo', password: 'secret', fullName: 'Bo', role: 'teacher' });
    expect(teacher.user.student_id).toBeNull();
  });

  it('save_quiz_attempt copies every argument into the record', async () => {
    const attempt = await c.saveQuizAttempt({ studentId: 's1', topicId: 't1', quizType: 'practice', totalQuestions: 4, correctAnswers: 3, score: 75 });
    expect(attempt).toMatchObject({
      student_id: 's1', subject_id: null, topic_id: 't1', quiz_type: 'practice', total_questions: 4, correct_answers: 3,
      score: 75, time_taken_seconds: null, questions_data: null,
    });
    expect(attempt.id).toMatch(/^qa-\d+$/);
  });

  it('the tutor chat answers after a pause, naming the topic or else the subject', async () => {
    vi.useFakeTimers();
    const pending = c.aiAgentChat({ studentId: 's1', message: 'hi', subject: 'Mathematics', classLevel: 'JSS2', conversationId: 'conv-1' });
    let settled = false;
    void pending.then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(599);
    expect(settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    const reply = await pending;
    expect(reply.conversation_id).toBe('conv-1');
    expect(reply.message).toMatch(/^Hi! I'm Nyela, your AI tutor\..*"Mathematics"/);
    expect(reply.message_id).toMatch(/^msg-\d+$/);
  });

  it('the student tutor quotes the last message', async () => {
    const text = await c.askStudentTutor({ messages: [['user', 'first'], ['assistant', 'x'], ['user', 'What is a fraction?']],
      subject: 'Mathematics', topic: 'Fractions', classLevel: 'Pry 5' });
    const paragraphs = text.split('\n\n');
    expect(paragraphs).toHaveLength(4);
    expect(paragraphs[0]).toMatch(/"Fractions".*Let me explain\.\.\.$/);
    expect(paragraphs[1]).toMatch(/^This is a demo response in browser mode\..*Pry 5/);
    expect(paragraphs[2]).toBe('You asked: "What is a fraction?"');
    const empty = await c.askStudentTutor({ messages: [], subject: 's', topic: 't', classLevel: 'JSS1' });
    expect(empty.split('\n\n')[2]).toBe('You asked: ""');
  });
});
