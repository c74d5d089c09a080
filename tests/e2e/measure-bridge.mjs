// What large replies cost through the bridge, in the real window. Run under Xvfb (scripts/measure-bridge
// does that):
//   node measure-bridge.mjs [ROUNDS] [STUDENTS] [ROWS]
// A school of STUDENTS students (2,005 by default, the five demo students among them) with ROWS progress
// rows each (25) is written into a fresh data folder before the window starts. Scores end in .5, so that
// the page's JSON.stringify writes each reply as the program does; that is checked byte for byte against
// the command-line tool for a sample of students. In the page, each round times, in turns:
//   bridge: one get_student_progress per student, all sent together through window.__ORVANE__.invoke,
//           until every reply is parsed (as the dashboard loads its table);
//   parse:  JSON.parse of the same reply texts, in the page;
//   floor:  the same reply texts echoed by the bridge itself (a call of its own under --automation),
//           all sent together through invoke: the message path with no command behind it.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { BINARY, childPids, closeWithModel, openWithModel, seedDatabase } from './lib/app.mjs';

const [roundsArg, studentsArg, rowsArg] = process.argv.slice(2);
const ROUNDS = Number(roundsArg ?? 7);
const STUDENTS = Number(studentsArg ?? 2005);
const ROWS = Number(rowsArg ?? 25);
const INVOKE_TOOL = join(dirname(BINARY), 'orvane-invoke');

// Each script in the page reaches every progress row of the school, the set-up most of all: it asks for
// every reply and writes each one out. The time grows with the size asked and stretches on a busy
// machine, so the scripts are allowed 0.2 ms a row, and never less than WebDriver's default of 30 s.
const SCRIPT_LIMIT_MS = Math.max(30000, Math.ceil(STUDENTS * ROWS * 0.2));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const load = () => readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');

// The demo school, then the extra students and every student's progress rows.
function makeSchool(home) {
  const extra = Math.max(0, STUDENTS - 5);
  seedDatabase(home, `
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
             abs(random()) % 100 + 0.5, abs(random()) % 3600, datetime('2025-01-06', '+' || (abs(random()) % 200000) || ' minutes'),
             CASE abs(random()) % 3 WHEN 0 THEN 'mastered' WHEN 1 THEN 'working_towards' ELSE 'needs_attention' END
      FROM students s CROSS JOIN picked t;
    COMMIT;`);
  const db = join(home.dataDir, 'orvane.db');
  const ids = execFileSync('sqlite3', [db, 'SELECT id FROM students ORDER BY id'], { encoding: 'utf8' }).trim().split('\n');
  const topics = Number(execFileSync('sqlite3', [db, 'SELECT COUNT(DISTINCT topic_id) FROM student_progress'], { encoding: 'utf8' }));
  if (ids.length !== STUDENTS || topics !== ROWS) throw new Error(`made ${ids.length} students with ${topics} topics`);
  return ids;
}

// The reply text of get_student_progress for some students, from the command-line tool.
function toolReplies(home, ids) {
  return ids.map((studentId) => execFileSync(INVOKE_TOOL, ['--data-dir', home.dataDir, 'get_student_progress',
    JSON.stringify({ studentId })], { env: home.env, encoding: 'utf8' }).replace(/\n$/, ''));
}

// CPU time (ms) and minor page faults of a process so far, from /proc.
function usage(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return { cpu: ((Number(fields[11]) + Number(fields[12])) * 1000) / TICKS, faults: Number(fields[7]) };
}
const TICKS = Number(execFileSync('getconf', ['CLK_TCK'], { encoding: 'utf8' }));

// One way of one round in the page, in milliseconds.
const WAY = `
  const [way, done] = arguments;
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
  time(ways[way]).then(done, (error) => done({ error: String(error) }));`;

let ids;
let home;
const opened = await openWithModel({
  prepare: async (h) => {
    delete h.env.ORVANE_LOG;
    home = h;
    ids = makeSchool(h);
  },
});
const { window } = opened;
try {
  await window.setScriptTimeout(SCRIPT_LIMIT_MS);
  // The reply texts, as the page writes them back from the replies, and the bridge keeps them for the floor.
  const bytes = await window.executeAsync(
    `const [ids, done] = arguments;
     const invoke = window.__ORVANE__.invoke;
     Promise.all(ids.map((studentId) => invoke('get_student_progress', { studentId }))).then(async (replies) => {
       const texts = replies.map((reply) => JSON.stringify(reply));
       window.__measure = { ids, texts };
       const kept = await invoke('__echo_keep', { texts });
       done(kept === texts.length ? texts.reduce((sum, text) => sum + new TextEncoder().encode(text).length, 0) : 'kept ' + kept);
     }, (error) => done('failed: ' + error));`, ids);
  if (typeof bytes !== 'number') throw new Error(`the replies could not be kept: ${bytes}`);
  const sample = ids.filter((_, i) => i % Math.ceil(ids.length / 20) === 0);
  const written = await window.execute(
    'return arguments[0].map((id) => window.__measure.texts[window.__measure.ids.indexOf(id)]);', sample);
  const tool = toolReplies(home, sample);
  if (written.some((text, i) => text !== tool[i])) throw new Error('the page writes the replies otherwise than the program');
  console.log(`${ids.length} students × ${ROWS} progress rows: ${(bytes / 1e6).toFixed(1)} MB of replies (load ${load()})`);

  // Where the time goes: the CPU time and page faults of the program (the window and the commands) and of
  // its web process (the page), over each way.
  const [program] = childPids(window.driver.pid);
  const webProcess = childPids(program).find((pid) => readFileSync(`/proc/${pid}/comm`, 'utf8').startsWith('WebKitWebProces'));
  const ways = ['bridge', 'parse', 'floor'];
  const rounds = [];
  for (let r = 0; r < ROUNDS; r++) {
    const round = {};
    for (const way of ways.map((_, i) => ways[(i + r) % ways.length])) {
      const before = [usage(program), usage(webProcess)];
      const ms = await window.executeAsync(WAY, way);
      if (ms.error) throw new Error(ms.error);
      const after = [usage(program), usage(webProcess)];
      round[way] = { ms, cpu: after.map((a, i) => a.cpu - before[i].cpu), faults: after.map((a, i) => a.faults - before[i].faults) };
    }
    rounds.push(round);
  }
  const ms = (x) => `${Math.round(x)} ms`.padStart(8);
  const count = (x) => String(x).padStart(7);
  const of = (way, pick) => rounds.map((r) => pick(r[way]));
  const best = (way) => Math.min(...of(way, (w) => w.ms));
  const middle = (way) => median(of(way, (w) => w.ms));
  console.log(`${ROUNDS} rounds: best and median; median CPU time and page faults of the program and of its web process`);
  for (const way of ways) {
    console.log(`  ${way.padEnd(7)}${ms(best(way))} ${ms(middle(way))}   CPU ${ms(median(of(way, (w) => w.cpu[0])))} ` +
      `${ms(median(of(way, (w) => w.cpu[1])))}   faults ${count(median(of(way, (w) => w.faults[0])))} ${count(median(of(way, (w) => w.faults[1])))}`);
  }
  for (const way of ['bridge', 'floor']) {
    console.log(`  ${way} / parse: best ${(best(way) / best('parse')).toFixed(1)}×, median ${(middle(way) / middle('parse')).toFixed(1)}×`);
  }
  console.log(`  each round, bridge/parse/floor ms: ${rounds.map((r) => ways.map((w) => Math.round(r[w].ms)).join('/')).join(', ')}`);
  console.log(`load average at the end ${load()}`);
} finally {
  await closeWithModel(opened);
}
