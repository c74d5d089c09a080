// The clean-up of a test's home: the program's speech server outlives the window and goes on writing its
// log into the home. The clean-up removes the home only once that server has ended as well, and what
// never ends is named, ended and its home removed all the same.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, it } from 'node:test';
import { childPids, invoke, isRunning, makeHome, openWindow, waitUntil } from './lib/app.mjs';
import { speakingSpdSay } from './lib/classroom.mjs';

// A stand-in speech-dispatcher first on the program's PATH. `--spawn` starts the server in a session of
// its own and returns at once, as the real one does; the server notes its pid in `record` (outside the
// home), writes its log into the home's runtime folder for as long as the program runs, and then goes on
// writing for `linger` more lines, or for ever when it is null.
async function speechServer(home, record, linger) {
  const after = linger === null ? 'while :; do write; done' : `for i in $(seq ${linger}); do write; done`;
  await writeFile(join(home.root, 'bin', 'speech-dispatcher'), `#!/bin/sh
if [ "$1" = --spawn ]; then
  setsid "$0" --serve "$PPID" </dev/null >/dev/null 2>&1 &
  exit 0
fi
echo $$ > '${record}/server.pid'
log="$XDG_RUNTIME_DIR/speech-dispatcher/log"
write() { mkdir -p "$log"; echo "$$ $(date +%s.%N)" >> "$log/speech-dispatcher.log"; sleep 0.05; }
running() { s=$(cat /proc/$1/stat 2>/dev/null) && case "\${s##*) }" in Z*) false ;; esac; }
while running "$2"; do write; done
${after}
`, { mode: 0o755 });
}

// Opens the window of `test.home`, with the stand-in speech server (see above) and a spd-say that speaks
// at once, and speaks once, which starts the server. Every process the program started is added to
// `test.started` as soon as it is known: the program, its children, and the server.
async function openSpeaking(test, linger) {
  const { home, record, started } = test;
  await speakingSpdSay(home);
  await speechServer(home, record, linger);
  test.window = await openWindow(home);
  const [program] = childPids(test.window.driver.pid);
  started.push(program);
  assert.deepEqual(await invoke(test.window, 'speak_text', { text: 'Good morning, class.' }), { value: null });
  const serverPid = () => readFile(join(record, 'server.pid'), 'utf8').catch(() => '');
  await waitUntil(async () => /^\d+\n$/.test(await serverPid()), { what: 'the speech server' });
  started.push(Number(await serverPid()));
  const walk = (pid) => childPids(pid).forEach((child) => (started.push(child), walk(child)));
  walk(program);
  return test.window;
}

describe('the clean-up of a test\'s home', () => {
  let test;
  beforeEach(async () => {
    test = { record: await mkdtemp(join(tmpdir(), 'orvane-e2e-record-')), home: await makeHome(), started: [] };
  });
  // Whatever a failed clean-up left, so that the run goes on without it.
  afterEach(async () => {
    const { record, home, window, started } = test;
    if (window && !window.driverExited) await window.close().catch(() => {});
    await waitUntil(() => {
      for (const pid of started.filter(isRunning)) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch {
          /* ended meanwhile */
        }
      }
      return !started.some(isRunning);
    }, { what: 'the processes left to be killed' });
    await rm(home.root, { recursive: true, force: true });
    await rm(record, { recursive: true, force: true });
  });

  it('removes the home once the speech server, still writing there when the window closed, has ended', async () => {
    const { home, started } = test;
    const window = await openSpeaking(test, 40);
    await window.close();
    await home.cleanup();
    assert.equal(existsSync(home.root), false);
    assert.deepEqual(started.filter(isRunning), []);
  });

  it('names what still runs after its wait, ends it and removes the home', async () => {
    const { home, started } = test;
    const window = await openSpeaking(test, null);
    const server = started[1];
    await window.close();
    await assert.rejects(home.cleanup({ timeout: 1000 }), (error) => {
      const [heading, ...left] = error.message.split('\n');
      assert.equal(heading,
        `left behind in ${home.root}, still running 1 s after the test had closed what it started, and killed:`);
      const named = `  ${server} speech-dispatch: /bin/sh ${home.root}/bin/speech-dispatcher --serve `;
      assert.ok(left.some((line) => line.startsWith(named)), error.message);
      return true;
    });
    assert.equal(existsSync(home.root), false);
    assert.deepEqual(started.filter(isRunning), []);
  });
});
