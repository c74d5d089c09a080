// What large replies cost through the bridge, in the real window. Run under Xvfb (scripts/measure-bridge
// does that):
//   node measure-bridge.mjs [ROUNDS] [STUDENTS] [ROWS]
// A school of STUDENTS students (2,005 by default, the five demo students among them) with ROWS progress
// rows each (25) is written into a fresh data folder before the window starts. In the page, each round
// times, in turns:
//   bridge: one get_student_progress per student, all sent together through window.__ORVANE__.invoke,
//           until every reply is parsed (as the dashboard loads its table);
//   parse:  JSON.parse of the same reply texts, in the page;
//   floor:  the same reply texts echoed by the bridge itself (a call of its own under --automation),
//           all sent together through invoke: the message path with no command behind it.
import { execFile, execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { cpus } from 'node:os';
import { dirname, join } from 'node:path';
import { promisify } from 'node:util';
import { BINARY, closeWithModel, openWithModel } from './lib/app.mjs';

const [roundsArg, studentsArg, rowsArg] = process.argv.slice(2);
const ROUNDS = Number(roundsArg ?? 7);
const STUDENTS = Number(studentsArg ?? 2005);
const ROWS = Number(rowsArg ?? 25);
const INVOKE_TOOL = join(dirname(BINARY), 'orvane-invoke');

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

// The demo school made by the program's own start-up, then the extra students and every student's
// progress rows, written with sqlite3.
async function makeSchool(home) {
  execFileSync(INVOKE_TOOL, ['--data-dir', home.dataDir, 'get_setting', '{"key":"school_name"}'], { env: home.env, stdio: 'ignore' });
  const db = join(home.dataDir, 'orvane.db');
  const extra = Math.max(0, STUDENTS - 5);
  execFileSync('sqlite3', [db], {
    input: `
      BEGIN;
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ${extra})
      INSERT INTO students (id, full_name, class_level)
        SELECT printf('%08x-0000-4000-8000-%012x', i, i * 7919), 'Student ' || i,
               CASE i % 4 WHEN 0 THEN 'Pry 5' WHEN 1 THEN 'Pry 6' WHEN 2 THEN 'JSS 1' ELSE 'JSS 2' END FROM n;
      DELETE FROM student_progress;
      CREATE TEMP TABLE picked AS SELECT id FROM topics ORDER BY id LIMIT ${ROWS};
      INSERT INTO student_progress (id, student_id, topic_id, status, score, time_spent_seconds, last_accessed, mastery_level)
        SELECT lower(hex(randomblob(4))) || '-' || lower(hex(randomblob(2))) || '-4' || substr(lower(hex(randomblob(2))), 2)
                 || '-a' || substr(lower(hex(randomblob(2))), 2) || '-' || lower(hex(randomblob(6))),
               s.id, t.id, CASE abs(random()) % 3 WHEN 0 THEN 'completed' WHEN 1 THEN 'in_progress' ELSE 'not_started' END,
               abs(random()) % 101, abs(random()) % 3600, datetime('2025-01-06', '+' || (abs(random()) % 200000) || ' minutes'),
               CASE abs(random()) % 3 WHEN 0 THEN 'mastered' WHEN 1 THEN 'working_towards' ELSE 'needs_attention' END
        FROM students s CROSS JOIN picked t;
      COMMIT;`,
  });
  const ids = execFileSync('sqlite3', [db, 'SELECT id FROM students ORDER BY id'], { encoding: 'utf8' }).trim().split('\n');
  const topics = Number(execFileSync('sqlite3', [db, 'SELECT COUNT(DISTINCT topic_id) FROM student_progress'], { encoding: 'utf8' }));
  if (ids.length !== STUDENTS || topics !== ROWS) throw new Error(`made ${ids.length} students with ${topics} topics`);
  return ids;
}

// The exact reply text of every student's get_student_progress, from the command-line tool, several at once.
async function replyTexts(home, ids) {
  const run = promisify(execFile);
  const texts = new Array(ids.length);
  let next = 0;
  const worker = async () => {
    while (next < ids.length) {
      const i = next++;
      const { stdout } = await run(INVOKE_TOOL, ['--data-dir', home.dataDir, 'get_student_progress',
        JSON.stringify({ studentId: ids[i] })], { env: home.env, maxBuffer: 1 << 26 });
      texts[i] = stdout.replace(/\n$/, '');
    }
  };
  await Promise.all(Array.from({ length: cpus().length }, worker));
  return texts;
}

// One round in the page: the three timings, in the order given, in milliseconds.
const ROUND = `
  const [order, done] = arguments;
  const { ids, texts } = window.__measure;
  const invoke = window.__ORVANE__.invoke;
  const time = async (work) => { const start = performance.now(); await work(); return performance.now() - start; };
  const ways = {
    bridge: () => Promise.all(ids.map((studentId) => invoke('get_student_progress', { studentId }))).then((replies) => {
      if (replies.length !== ids.length || !replies.every(Array.isArray)) throw new Error('a reply is not a list');
    }),
    parse: () => { const parsed = texts.map((text) => JSON.parse(text)); if (parsed.length !== texts.length) throw 0; },
    floor: () => Promise.all(texts.map((_, index) => invoke('__echo', { index }))),
  };
  (async () => {
    const result = {};
    for (const way of order) result[way] = await time(ways[way]);
    return result;
  })().then(done, (error) => done({ error: String(error) }));`;

const started = performance.now();
let ids;
let texts;
const opened = await openWithModel({
  prepare: async (home) => {
    delete home.env.ORVANE_LOG;
    ids = await makeSchool(home);
    texts = await replyTexts(home, ids);
  },
});
const { window } = opened;
try {
  const bytes = texts.reduce((sum, t) => sum + Buffer.byteLength(t), 0);
  console.log(`${ids.length} students × ${ROWS} progress rows: ${(bytes / 1e6).toFixed(1)} MB of replies ` +
    `(ready in ${((performance.now() - started) / 1000).toFixed(0)} s; load ${load()})`);
  await window.execute('window.__measure = { ids: arguments[0], texts: arguments[1] };', ids, texts);
  const kept = await window.executeAsync(
    `const done = arguments[0];
     window.__ORVANE__.invoke('__echo_keep', { texts: window.__measure.texts }).then(done, (e) => done('refused: ' + e));`);
  if (kept !== texts.length) throw new Error(`the bridge kept ${kept}`);
  // The bridge's replies are the tool's, byte for byte as far as the page can tell.
  const same = await window.executeAsync(
    `const done = arguments[0];
     const { ids, texts } = window.__measure;
     Promise.all(ids.map((studentId) => window.__ORVANE__.invoke('get_student_progress', { studentId })))
       .then((replies) => done(replies.every((r, i) => JSON.stringify(r) === JSON.stringify(JSON.parse(texts[i])))));`);
  if (same !== true) throw new Error('the window\'s replies differ from the tool\'s');

  const ways = ['bridge', 'parse', 'floor'];
  const rounds = [];
  for (let r = 0; r < ROUNDS; r++) {
    const order = ways.map((_, i) => ways[(i + r) % ways.length]);
    const result = await window.executeAsync(ROUND, order);
    if (result.error) throw new Error(result.error);
    rounds.push(result);
  }
  const ms = (x) => `${Math.round(x)} ms`.padStart(8);
  console.log(`${ROUNDS} rounds, best / median (each round: ${rounds.map((r) => ways.map((w) => Math.round(r[w])).join('/')).join(', ')})`);
  for (const way of ways) {
    const values = rounds.map((r) => r[way]);
    console.log(`  ${way.padEnd(7)}${ms(Math.min(...values))} ${ms(median(values))}`);
  }
  for (const way of ['bridge', 'floor']) {
    const ratios = rounds.map((r) => r[way] / r.parse);
    console.log(`  ${way} / parse, same round: best ${Math.min(...ratios).toFixed(1)}×, median ${median(ratios).toFixed(1)}×`);
  }
  console.log(`load average at the end ${load()}`);
} finally {
  await closeWithModel(opened);
}
