// Nothing scrolled under a bar that sticks to the top of the window shows through it: the app's header in
// the teacher's and the student's layout, and the lesson's own header below it, at the window's smallest
// size and at 1280 × 800. Two views of the same rule: every sticky bar's computed background is opaque, and
// the app's header looks the same, pixel for pixel, with the page at its top and with the page scrolled
// beneath it.

import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ARTIFACTS, signIn, startHarness } from './harness.mjs';
import { SIGN_IN, STORED_LESSON, openClassroom, startClass } from './classroom-fixtures.mjs';
import { seeThroughBars } from './fixtures/see-through.mjs';
import { scrollStill } from './fixtures/scroll-still.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const SIZES = [[900, 600], [1280, 800]];

const scrollTo = async (page, y) => {
  await page.evaluate((to) => scrollTo(0, to === 'end' ? document.documentElement.scrollHeight : to), y);
  return scrollStill(page);
};

// The app's header as the window draws it, where it stands.
async function headerPicture(page) {
  const box = await page.locator('header').first().boundingBox();
  return page.screenshot({ clip: { x: 0, y: 0, width: box.width, height: box.height } });
}

// The page at its top, then at its end: the bars hide what passes beneath them, and the app's header is
// drawn the same over the page's background as over what scrolled under it.
async function scrolledBeneath(page, name) {
  await page.evaluate(() => document.fonts.ready);
  assert.equal(await scrollTo(page, 0), 0);
  const atTop = await headerPicture(page);
  assert.ok((await scrollTo(page, 'end')) > 0, 'the page scrolls beneath the header');
  assert.deepEqual(await page.evaluate(seeThroughBars), []);
  assert.ok(atTop.equals(await headerPicture(page)), 'the app\u2019s header looks the same with the page scrolled beneath it');
  // What the window shows, the page scrolled beneath the header.
  mkdirSync(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: join(ARTIFACTS, `${name}.png`) });
}

describe('the bars that stick to the top of the window', () => {
  for (const [width, height] of SIZES) {
    it(`hide the lesson scrolled beneath them in the teacher's layout at ${width} × ${height}`, async () => {
      const { page, problems } = await harness.newPage({
        viewport: { width, height },
        bridge: { ...SIGN_IN, get_generated_lesson: { resolve: STORED_LESSON }, speak_text: { resolve: null } },
      });
      await openClassroom(harness, page);
      await startClass(page, 'Adding Fractions');
      // Every narration ends at once: the first segment runs to its question by itself.
      await page.getByText('What is 1/5 + 2/5?').waitFor();
      await scrollStill(page);
      await scrolledBeneath(page, `sticky-bars-classroom-${width}x${height}`);
      assert.deepEqual(problems, []);
    });

    it(`hide the page scrolled beneath them in the student's layout at ${width} × ${height}`, async () => {
      const { page, problems } = await harness.newPage({ viewport: { width, height } });
      await page.goto(`${harness.url}/login`);
      await signIn(page, 'chiamaka', 'pupil07465');
      await page.waitForURL('**/student');
      await page.getByRole('heading', { level: 1, name: 'Welcome back, Chiamaka!' }).waitFor();
      await scrolledBeneath(page, `sticky-bars-student-${width}x${height}`);
      assert.deepEqual(problems, []);
    });
  }
});
