// The command bridge in the real window: at school scale, 2,000 progress calls made together with a write
// among them while a model request waits on the model server; and replies that come late.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import {
  BINARY, childPids, closeWithModel, invoke, isRunning, openWithModel, seedDatabase, sql, waitUntil,
} from './lib/app.mjs';

const STUDENTS = 2000;
const COLUMNS = 'id, student_id, topic_id, status, score, time_spent_seconds, last_accessed, mastery_level';

// Students 0 to 1999, each with 0 to 3 progress rows of its own; every score ends in .5, so that the
// page's JSON.stringify writes a reply as the program does.
const SCHOOL = `
  BEGIN;
  WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ${STUDENTS - 1})
  INSERT INTO students (id, full_name, class_level) SELECT printf('e2e-%04d', i), 'Student ' || i, 'Pry 5' FROM n;
  CREATE TEMP TABLE picked AS SELECT id, row_number() OVER (ORDER BY id) AS k FROM topics ORDER BY id LIMIT 3;
  INSERT INTO student_progress (${COLUMNS})
    SELECT s.id || '-' || t.id, s.id, t.id, 'in_progress', (CAST(substr(s.id, 5) AS INTEGER) * 7 + t.k * 13) % 100 + 0.5,
           t.k * 60, '2025-02-0' || t.k || ' 08:30:00', 'working_towards'
    FROM students s JOIN picked t ON t.k <= CAST(substr(s.id, 5) AS INTEGER) % 4
    WHERE s.id LIKE 'e2e-%' ORDER BY s.id, t.id;
  COMMIT;`;

// Each student's progress rows as the command writes them: in its key order, and in the order of the index
// it reads them by (mastery level, then score).
function progressTexts(home) {
  const texts = new Map();
  const rows = sql(home, `SELECT ${COLUMNS} FROM student_progress WHERE student_id LIKE 'e2e-%'
    ORDER BY student_id, mastery_level, score`);
  for (const row of rows) {
    const rows = texts.get(row.student_id) ?? [];
    rows.push(Object.fromEntries(COLUMNS.split(', ').map((column) => [column, row[column]])));
    texts.set(row.student_id, rows);
  }
  return (studentId) => JSON.stringify(texts.get(studentId) ?? []);
}

describe('2,000 progress calls and a write while a model request is pending', () => {
  let opened;
  before(async () => {
    opened = await openWithModel({ prepare: (home) => seedDatabase(home, SCHOOL) });
  });
  after(() => closeWithModel(opened));

  it('answers every call with its own reply, in order, and the model request once the model answers', async () => {
    const { window, model, home } = opened;
    const ids = Array.from({ length: STUDENTS }, (_, i) => `e2e-${String(i).padStart(4, '0')}`);
    const written = ids[999]; // three rows, read just before the write and again last
    const [topic] = sql(home, `SELECT topic_id FROM student_progress WHERE student_id = '${written}' ORDER BY topic_id LIMIT 1`);
    const before = progressTexts(home);

    let release;
    model.answer(new Promise((resolve) => (release = resolve)));
    await window.execute(`
      window.__tutor = null;
      window.__ORVANE__.invoke('ask_student_tutor', { messages: [['user', 'What is a fraction?']], subject: 'Mathematics',
        topic: 'Fractions', classLevel: 'Pry 5' }).then((value) => (window.__tutor = { value }), (error) => (window.__tutor = { error }));`);
    await waitUntil(() => model.chats.length === 1, { what: 'the model request', timeout: 20000 });

    // Made in one go: 1,000 reads, the write, then 1,000 reads ending with the written student's again.
    const calls = [...ids.slice(0, 1000), null, ...ids.slice(1000, STUDENTS - 1), written];
    const write = { studentId: written, topicId: topic.topic_id, score: 99.5, status: 'completed' };
    const answers = await window.executeAsync(`
      const [calls, write, done] = arguments;
      const invoke = window.__ORVANE__.invoke;
      const sent = calls.map((studentId) => studentId === null
        ? invoke('update_student_progress', write)
        : invoke('get_student_progress', { studentId }));
      Promise.allSettled(sent).then((results) => done(results.map((r) =>
        r.status === 'fulfilled' ? JSON.stringify(r.value) : { error: r.reason })));`, calls, write);
    assert.equal(await window.execute('return window.__tutor;'), null, 'the model request answered before the model did');

    const after = progressTexts(home);
    assert.notEqual(after(written), before(written));
    assert.equal(answers.length, STUDENTS + 1);
    calls.forEach((studentId, i) => {
      if (studentId === null) assert.equal(answers[i], 'null', 'the write');
      else assert.equal(answers[i], (i < 1000 ? before : after)(studentId), `call ${i}, ${studentId}`);
    });
    assert.match(after(written), /"status":"completed","score":99.5,/);
    // The texts above are the command's own, byte for byte.
    const tool = join(dirname(BINARY), 'orvane-invoke');
    for (const studentId of [written, ids[1998], ids[2]]) {
      const text = execFileSync(tool, ['--data-dir', home.dataDir, 'get_student_progress', JSON.stringify({ studentId })],
        { env: home.env, encoding: 'utf8' });
      assert.equal(text, `${after(studentId)}\n`);
    }

    release('A fraction is a part of a whole.');
    await window.waitFor('return window.__tutor !== null;', { what: 'the model request\'s reply' });
    assert.deepEqual(await window.execute('return window.__tutor;'), { value: 'A fraction is a part of a whole.' });
  });
});

// The web view keeps the script context that carries the page's messages only while messages come: once
// none has come for 10 s, it lets the context go and makes a new one for the next message. A reply that
// comes after that, such as a model's answer that took longer than 10 s, must still reach the page, and
// nothing of the old context may be left for the window to trip over. Each round: a model request held
// by the model server, the window left without a message for longer than the web view waits, another
// call, then the late answer. The allocator fills freed memory, so that a use of it crashes the window
// rather than pass unseen; several windows at once keep the wall time down.
describe('replies that come after the web view has let the message context go', () => {
  const WINDOWS = 4;
  const ROUNDS = 3;
  // Longer than the web view waits before it lets the context go. No state shows when it has done so.
  const IDLE_MS = 12000;
  const ANSWER = 'A fraction is a part of a whole.';
  const ENDED = 'the window ended';

  async function rounds(w) {
    const opened = await openWithModel({
      prepare: (home) => Object.assign(home.env, { Malloc: '1', MALLOC_PERTURB_: '165' }),
    });
    const { window, model } = opened;
    try {
      const [program] = childPids(window.driver.pid);
      // The page's late reply, null until it comes, or ENDED once the window has ended.
      const lateReply = async () => {
        if (!isRunning(program)) return ENDED;
        try {
          return await window.execute('return window.__late;');
        } catch (error) {
          await waitUntil(() => !isRunning(program), { what: 'the window to end' }).catch(() => { throw error; });
          return ENDED;
        }
      };
      for (let round = 1; round <= ROUNDS; round++) {
        const where = `window ${w + 1}, round ${round}`;
        let release;
        model.answer(new Promise((resolve) => (release = resolve)));
        const asked = model.chats.length;
        await window.execute(`
          window.__late = null;
          window.__ORVANE__.invoke('ask_student_tutor', { messages: [['user', 'What is a fraction?']],
            subject: 'Mathematics', topic: 'Fractions', classLevel: 'Pry 5' })
            .then((value) => (window.__late = { value }), (error) => (window.__late = { error }));`);
        await waitUntil(() => model.chats.length > asked, { what: `the model request (${where})` });
        await sleep(IDLE_MS);
        assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' }, where);
        release(ANSWER);
        let late = null;
        await waitUntil(async () => (late = await lateReply()) !== null, { what: `the late reply (${where})` });
        assert.notEqual(late, ENDED, `the window ended as the late reply came back (${where})`);
        assert.deepEqual(late, { value: ANSWER }, where);
      }
      // The window still answers.
      assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' });
    } finally {
      await window.close().catch(() => {});
      await closeWithModel({ model: opened.model, home: opened.home });
    }
  }

  it(`keep the window alive and reach the page, ${ROUNDS} rounds in each of ${WINDOWS} windows`, async () => {
    const results = await Promise.allSettled(Array.from({ length: WINDOWS }, (_, w) => rounds(w)));
    const failed = results.filter((r) => r.status === 'rejected').map((r) => r.reason);
    if (failed.length) throw failed.length === 1 ? failed[0] : new AggregateError(failed, failed.map((e) => e.message).join('; '));
  });
});
