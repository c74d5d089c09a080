import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { PlanTopic, TermPlan } from '@/lib/types';
import { planTopic } from './test-topics';

vi.mock('@/lib/bridge/commands', () => ({
  addPlanTopic: vi.fn(),
  generatePlanTopicAi: vi.fn(),
  getPlanTopics: vi.fn(),
  getTermPlans: vi.fn(),
  suggestTermTopics: vi.fn(),
}));

const bridge = vi.mocked(await import('@/lib/bridge/commands'));
const { createPlanWorkStore } = await import('./plan-work');
const T = await import('./texts');

const PLAN: TermPlan = {
  id: 'p1',
  subject_id: 'maths-jss2',
  subject_name: 'Mathematics',
  class_level: 'JSS2',
  term: 1,
  academic_year: '2025/2026',
  title: null,
  is_active: true,
  created_at: '',
  topic_count: 0,
};

const topic = (id: string, week_number: number, topic_name: string, lesson_notes: string | null = null) =>
  planTopic({ id, week_number, topic_name, lesson_notes });
const written = (t: PlanTopic): PlanTopic => ({ ...t, lesson_notes: `Notes for ${t.topic_name}`, is_ai_generated: true });

/** A promise the test settles. */
function deferred<T>() {
  let resolve!: (value: T) => void;
  let reject!: (error: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

// What the program stores, as the mocked commands read and write it.
let stored: PlanTopic[];
// The generations asked for and not yet answered, by topic id.
let asked: Map<string, ReturnType<typeof deferred<PlanTopic>>>;
let store: ReturnType<typeof createPlanWorkStore>;
const work = () => store.getState().plans.p1;
/** Lets the awaited replies and what follows them run. */
const settle = () => new Promise((r) => setTimeout(r, 0));

beforeEach(() => {
  stored = [];
  asked = new Map();
  store = createPlanWorkStore();
  bridge.getTermPlans.mockImplementation(async () => [PLAN]);
  bridge.getPlanTopics.mockImplementation(async () => stored.map((t) => ({ ...t })));
  bridge.generatePlanTopicAi.mockImplementation((a) => {
    const reply = deferred<PlanTopic>();
    asked.set(a.planTopicId, reply);
    return reply.promise;
  });
  bridge.addPlanTopic.mockImplementation(async ({ weekNumber, topicName }) => {
    const added = topic(`t${stored.length + 1}`, weekNumber, topicName);
    stored.push(added);
    return { ...added };
  });
});

/** Waits until the model is asked for the topic, then answers with what is stored for it, written. */
async function answer(id: string) {
  await vi.waitFor(() => expect(asked.has(id)).toBe(true));
  const reply = written(stored.find((t) => t.id === id)!);
  stored = stored.map((t) => (t.id === id ? reply : t));
  asked.get(id)!.resolve(reply);
  asked.delete(id);
  await settle();
}

describe('the plan work store', () => {
  it('loads the plan and its topics as stored, keeping the work that runs, and drops an older load that answers late', async () => {
    stored = [topic('t1', 1, 'Number Bases')];
    await store.getState().load('p1');
    const running = store.getState().generateTopic(PLAN, work().topics[0]);
    expect(work().generating).toEqual(new Set(['t1']));

    const late = deferred<PlanTopic[]>();
    bridge.getPlanTopics.mockReturnValueOnce(late.promise);
    const older = store.getState().load('p1');
    stored = [...stored, topic('t2', 2, 'Fractions')];
    await store.getState().load('p1');
    late.resolve([]);
    await older;
    expect(work().plan).toEqual(PLAN);
    expect(work().topics.map((t) => t.id)).toEqual(['t1', 't2']);
    expect(work().generating).toEqual(new Set(['t1']));

    await answer('t1');
    await running;
    expect(work().topics[0].lesson_notes).toBe('Notes for Number Bases');
    expect(work().generating).toEqual(new Set());

    bridge.getTermPlans.mockRejectedValueOnce('database is locked');
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    await store.getState().load('p1');
    expect(work().plan).toBeNull();
    expect(logged).toHaveBeenCalledWith(T.LOAD_PLAN_FAILED_LOG, 'database is locked');
  });

  it('marks each topic being written, so the first to end leaves the other marked', async () => {
    stored = [topic('t1', 1, 'Number Bases'), topic('t2', 2, 'Fractions')];
    await store.getState().load('p1');
    const [first, second] = work().topics;
    const one = store.getState().generateTopic(PLAN, first);
    const two = store.getState().generateTopic(PLAN, second);
    expect(await store.getState().generateTopic(PLAN, first)).toBeNull();
    expect(bridge.generatePlanTopicAi).toHaveBeenCalledTimes(2);
    expect(work().generating).toEqual(new Set(['t1', 't2']));

    await answer('t1');
    expect(await one).toEqual(written(first));
    expect(work().generating).toEqual(new Set(['t2']));
    await answer('t2');
    await two;
    expect(work().generating).toEqual(new Set());
    expect(work().topics.map((t) => t.lesson_notes)).toEqual(['Notes for Number Bases', 'Notes for Fractions']);
  });

  it('tells the program what the screen showed of the topic, not what is stored when it asks', async () => {
    stored = [planTopic({ duration_minutes: 0 })];
    await store.getState().load('p1');
    stored = [planTopic({ topic_name: 'Bases', lesson_notes: 'Stored elsewhere', duration_minutes: 0 })];
    void store.getState().generateTopic(PLAN, work().topics[0]);
    expect(bridge.generatePlanTopicAi).toHaveBeenCalledWith({
      planTopicId: 't1', topicName: 'Number Bases', subject: 'Mathematics', classLevel: 'JSS2', durationMinutes: 40,
      expected: { lessonNotes: null, objectives: null, activities: null, topicName: 'Number Bases', durationMinutes: 0 },
    });
  });

  // Whatever ends a generation without storing it, the list is read again, so that the teacher acts on what is
  // stored; a refusal also says so, about the week as the screen showed it.
  it.each([
    ['notes stored meanwhile', T.NOTES_NOT_STORED_ERROR, { lesson_notes: 'Stored elsewhere' },
      "Nyela's notes for Week 3 (Number Bases) were not stored, because the week's notes changed after this plan showed them. The notes stored now stay."],
    ['renamed meanwhile', T.TOPIC_CHANGED_ERROR, { topic_name: 'Bases' },
      "Nyela's notes for Week 3 (Number Bases) were not stored, because the week's topic or lesson length changed after this plan showed it."],
    ['another failure', 'Failed to parse AI response: expected value at line 1 column 1', {}, null],
  ])('%s: the list shows what is stored, and the notice says what is true', async (_, error, meanwhile, notice) => {
    stored = [topic('t1', 3, 'Number Bases'), topic('t2', 4, 'Fractions')];
    await store.getState().load('p1');
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    const run = store.getState().generateTopic(PLAN, work().topics[0]);
    stored = stored.map((t) => (t.id === 't1' ? { ...t, ...meanwhile } : t));
    asked.get('t1')!.reject(error);
    expect(await run).toBeNull();

    expect(work().notices).toEqual(notice ? [{ id: expect.any(Number), topicId: 't1', text: notice }] : []);
    expect(logged.mock.calls).toEqual(notice ? [] : [[T.GENERATE_FAILED_LOG, error]]);
    expect(work().topics).toEqual(stored);
    expect(work().generating).toEqual(new Set());
    if (notice) {
      store.getState().dismissNotice('p1', work().notices[0].id);
      expect(work().notices).toEqual([]);
    }
  });

  it('a failed read after a refusal leaves the list as it was', async () => {
    stored = [topic('t1', 3, 'Number Bases')];
    await store.getState().load('p1');
    const warned = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const run = store.getState().generateTopic(PLAN, work().topics[0]);
    bridge.getPlanTopics.mockRejectedValueOnce('database is locked');
    asked.get('t1')!.reject(T.NOTES_NOT_STORED_ERROR);
    await run;
    expect(work().topics).toEqual([topic('t1', 3, 'Number Bases')]);
    expect(work().notices).toHaveLength(1);
    expect(warned).toHaveBeenCalledWith(T.READ_TOPICS_FAILED_LOG, 'database is locked');
  });

  it('Generate All looks at each topic as stored when its turn comes, and tells the model what it saw', async () => {
    stored = [
      topic('t1', 1, 'Number Bases'),
      topic('t2', 2, 'Fractions'),
      topic('t3', 3, 'Decimals', ''),
      topic('t4', 4, 'Ratio'),
      topic('t5', 5, 'Percentages'),
      topic('t6', 6, 'Algebra', 'Notes at the click'),
    ];
    await store.getState().load('p1');
    const run = store.getState().generateAll(PLAN);
    expect(work().generatingAll).toBe(true);
    await vi.waitFor(() => expect(asked.has('t1')).toBe(true));

    // Meanwhile: the teacher saves notes for Fractions, deletes Ratio, and has Percentages written on its own.
    stored = stored.map((t) => (t.id === 't2' ? { ...t, lesson_notes: 'Her own notes' } : t)).filter((t) => t.id !== 't4');
    const own = store.getState().generateTopic(PLAN, work().topics[4]);
    await answer('t1');
    await answer('t3');
    await run;
    expect(work().generatingAll).toBe(false);

    const seen = (name: string, lessonNotes: string | null = null) =>
      ({ lessonNotes, objectives: null, activities: null, topicName: name, durationMinutes: 40 });
    expect(bridge.generatePlanTopicAi.mock.calls.map(([a]) => [a.planTopicId, a.expected])).toEqual([
      ['t1', seen('Number Bases')],
      ['t5', seen('Percentages')],
      ['t3', seen('Decimals', '')],
    ]);
    // Her notes show in the list, read when the run came to them.
    expect(work().topics.map((t) => t.lesson_notes)).toEqual([
      'Notes for Number Bases', 'Her own notes', 'Notes for Decimals', null, null, 'Notes at the click',
    ]);
    expect(work().generating).toEqual(new Set(['t5']));
    await answer('t5');
    await own;
  });

  it('Generate All goes on past a topic whose read fails', async () => {
    stored = [topic('t1', 1, 'Number Bases'), topic('t2', 2, 'Fractions')];
    await store.getState().load('p1');
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    bridge.getPlanTopics.mockRejectedValueOnce('database is locked');
    const run = store.getState().generateAll(PLAN);
    await answer('t2');
    await run;
    expect(bridge.generatePlanTopicAi.mock.calls.map(([a]) => a.planTopicId)).toEqual(['t2']);
    expect(logged).toHaveBeenCalledWith(T.GENERATE_FAILED_LOG, 'database is locked');
  });

  it('adds suggestions against the topics as stored when each is added: no name twice, no week twice', async () => {
    stored = [topic('t1', 1, 'Whole Numbers'), topic('t2', 3, 'Fractions')];
    await store.getState().load('p1');
    const names = deferred<string[]>();
    bridge.suggestTermTopics.mockReturnValueOnce(names.promise);
    const run = store.getState().suggestTopics(PLAN);
    expect(work().suggesting).toBe(true);
    expect(await store.getState().suggestTopics(PLAN)).toBeUndefined();
    expect(bridge.suggestTermTopics).toHaveBeenCalledTimes(1);

    // While the model thinks, the teacher adds week 4 and week 6 by hand.
    stored.push(topic('h1', 4, 'Decimals'), topic('h2', 6, 'Ratio'));
    // The add of "Angles" fails: its week stays empty.
    bridge.addPlanTopic.mockImplementationOnce(async ({ weekNumber, topicName }) => {
      const added = topic('t9', weekNumber, topicName);
      stored.push(added);
      return added;
    });
    bridge.addPlanTopic.mockRejectedValueOnce('FOREIGN KEY constraint failed');
    names.resolve(['whole numbers', 'Statistics', 'Angles', 'DECIMALS', 'Statistics', 'Probability', 'Sets']);
    await run;
    expect(work().suggesting).toBe(false);

    expect(bridge.suggestTermTopics).toHaveBeenCalledWith({ subject: 'Mathematics', classLevel: 'JSS2', term: 1, numWeeks: 10 });
    expect(bridge.addPlanTopic.mock.calls.map(([a]) => [a.weekNumber, a.topicName])).toEqual([
      [7, 'Statistics'],
      [8, 'Angles'],
      [9, 'Probability'],
      [10, 'Sets'],
    ]);
    expect(bridge.getPlanTopics).toHaveBeenCalledTimes(1 + 7);
    // The list has what was added, as it was added; the hand-made topics come with the next load.
    expect(work().topics.map((t) => `${t.week_number} ${t.topic_name}`)).toEqual([
      '1 Whole Numbers', '3 Fractions', '7 Statistics', '9 Probability', '10 Sets',
    ]);
  });

  it('a suggestion run passes over weeks taken meanwhile, and stops when it cannot read what is stored', async () => {
    await store.getState().load('p1');
    bridge.suggestTermTopics.mockResolvedValueOnce(['Sets', 'Angles', 'Ratio']);
    // Week 2 is taken between the first add and the second.
    bridge.addPlanTopic.mockImplementationOnce(async ({ weekNumber, topicName }) => {
      stored.push(topic('s1', weekNumber, topicName), topic('h1', 2, 'Decimals'));
      return topic('s1', weekNumber, topicName);
    });
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    bridge.getPlanTopics
      .mockImplementationOnce(async () => [])
      .mockImplementationOnce(async () => stored.map((t) => ({ ...t })))
      .mockRejectedValueOnce('database is locked');
    await store.getState().suggestTopics(PLAN);
    expect(bridge.addPlanTopic.mock.calls.map(([a]) => [a.weekNumber, a.topicName])).toEqual([
      [1, 'Sets'],
      [3, 'Angles'],
    ]);
    expect(logged).toHaveBeenCalledWith(T.SUGGEST_FAILED_LOG, 'database is locked');
    expect(work().suggesting).toBe(false);
  });
});
