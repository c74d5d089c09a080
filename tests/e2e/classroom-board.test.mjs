// The board in front of the class, in the real 1280 × 800 window: a segment of nine steps outgrows the view,
// and the page follows each newest step and then the question card without anyone scrolling. The speech
// engine is a stand-in that speaks each narration until the test lets it end, so the test looks at every
// step while it is the newest one.
import assert from 'node:assert/strict';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { shownWhole } from '../../ui/e2e/fixtures/shown-whole.mjs';
import { REPO, closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import { element, fakeSpdSay, startClass } from './lib/classroom.mjs';

const PLAN = { title: 'Adding Fractions', segment_titles: ['Adding fractions'] };
// Nine steps that outgrow the view (shared with the browser test of the same behaviour).
const SEGMENT = JSON.parse(await readFile(join(REPO, 'ui/e2e/fixtures/nine-step-segment.json'), 'utf8'));

// Whether the newest board element or the question card stands wholly in the view, as a script for the window.
const placed = (n) => `return (${shownWhole})(${JSON.stringify(n)});`;

describe('the board in front of the class', () => {
  let home;
  let window;
  let model;
  let speech;
  before(async () => {
    // spd-say speaks nothing and ends a narration when the test creates its file (or gives up after half a
    // minute, so that a failed run leaves nothing behind); stopping ends at once.
    const prepare = async (home) => {
      speech = join(home.root, 'speech');
      await mkdir(speech);
      await fakeSpdSay(
        home,
        `#!/bin/sh
[ "$1" = "-w" ] || exit 0
n=$(( $(cat '${speech}/count' 2>/dev/null || echo 0) + 1 ))
echo $n > '${speech}/count'
i=0
while [ ! -e '${speech}/end-'$n ]; do
  i=$((i + 1)); [ $i -lt 600 ] || exit 1
  sleep 0.05
done
`,
      );
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(PLAN), JSON.stringify(SEGMENT));
  });
  after(() => closeWithModel({ window, model, home }));

  // Lets the n-th narration (the greeting is the first) end, once it has begun.
  const endNarration = async (n) => {
    const begun = async () => Number(await readFile(join(speech, 'count'), 'utf8').catch(() => '0')) >= n;
    await waitUntil(begun, { what: `narration ${n} to begin` });
    await writeFile(join(speech, `end-${n}`), '');
  };

  it('keeps each newest step and then the question card in the 1280 × 800 view', async () => {
    await startClass(window, 'Adding Fractions');
    assert.deepEqual(await window.execute('return [innerWidth, innerHeight];'), [1280, 800]);

    await endNarration(1); // the greeting
    const last = SEGMENT.board_steps.length - 1;
    for (let i = 0; i <= last; i += 1) {
      await window.waitFor(placed(i), { what: `step ${i + 1} in view` });
      if (i === last) {
        // The last step is written to its end and stands in view.
        await window.waitFor(
          `return document.querySelectorAll('[data-kind]')[${i}].textContent === ${JSON.stringify(SEGMENT.board_steps[i].content)};`,
          { what: 'the last step written' },
        );
        assert.ok(await window.execute(placed(i)), 'the last step, written, is in view');
        await saveScreenshot(window, 'window-classroom-newest-step');
      }
      await endNarration(i + 2);
    }
    assert.ok(await window.execute('return scrollY > 0;'), 'the board outgrew the view');

    await window.waitFor(placed('card'), { what: 'the question card in view' });
    await saveScreenshot(window, 'window-classroom-question-card');
  });
});
