// A lesson on a machine whose speech server takes the text but has no sound device to speak it: spd-say -w
// never ends, and the program gives up on it only after its time limit. Nyela tries the engine once, with
// the greeting; after that failure the lesson goes on in the web view's voice without waiting on the engine
// again, and six short steps reach the question.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { shownWhole } from '../../ui/e2e/fixtures/shown-whole.mjs';
import { closeWithModel, isRunning, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import { fakeSpdSay, startClass, step } from './lib/classroom.mjs';

const PLAN = { title: 'Halves', segment_titles: ['What a half is'] };
const SEGMENT = {
  board_steps: [
    step('heading', 'Halves', 'Halves.'),
    step('write', 'Two equal parts.', 'Two equal parts.'),
    step('write', 'Each part is one half.', 'Each is a half.'),
    step('equation', '\\frac{1}{2} + \\frac{1}{2} = 1', 'Two halves make one.'),
    step('highlight', 'Equal parts only!', 'Parts must be equal.'),
    step('diagram', 'An orange cut in two', 'Picture an orange.'),
  ],
  check_question: 'What is half of 8?',
};
const GREETING = 'Good day, class! I am Nyela. Today in Mathematics, we are learning about Halves. Sit up, listen well, and let us begin!';

describe('a lesson with a voice that never speaks', () => {
  let home;
  let window;
  let model;
  let started;
  before(async () => {
    // spd-say -w notes its pid and then waits for ever, as it does when the speech server has no sound
    // device; spd-say -S (stop) ends at once.
    const prepare = async (home) => {
      started = join(home.root, 'spd-say-started');
      await fakeSpdSay(home, `#!/bin/sh\n[ "$1" = "-w" ] || exit 0\necho $$ >> '${started}'\nexec sleep 600\n`);
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(PLAN), JSON.stringify(SEGMENT));
  });
  after(() => closeWithModel({ window, model, home }));

  // The pids of the spd-say -w runs started so far.
  const speakers = async () => (await readFile(started, 'utf8').catch(() => '')).split('\n').filter(Boolean).map(Number);
  const questionShown = () => window.execute(`return document.body.innerText.includes(${JSON.stringify(SEGMENT.check_question)});`);

  it('tries the engine once, with the greeting, and then reaches the question without it', async (t) => {
    await startClass(window, 'Halves');
    await window.waitFor(`return document.body.innerText.includes(${JSON.stringify(GREETING)});`, { what: 'the greeting' });

    // The greeting's spd-say runs until the program's time limit for it (10 s and 150 ms a byte) ends it.
    await waitUntil(async () => (await speakers()).length > 0, { what: 'the greeting to be spoken' });
    const [greeting] = await speakers();
    await waitUntil(() => !isRunning(greeting), { what: 'the greeting to fail', timeout: 180000 });
    const failedAt = Date.now();

    await waitUntil(async () => (await speakers()).length > 1 || (await questionShown()), {
      what: 'the question, or another spd-say',
      timeout: 180000,
    });
    const questionAfter = (Date.now() - failedAt) / 1000;
    assert.equal((await speakers()).length, 1, 'no spd-say -w after the greeting failed');
    assert.ok(await questionShown());
    assert.equal(await window.execute(`return document.querySelectorAll('[data-kind]').length;`), SEGMENT.board_steps.length);
    t.diagnostic(`six steps from the greeting's failure to the question: ${questionAfter.toFixed(1)} s`);
    await window.waitFor(`return (${shownWhole})('card');`, { what: 'the question card in view' });
    await saveScreenshot(window, 'window-classroom-silent-voice');
  });
});
