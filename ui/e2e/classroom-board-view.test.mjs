// The board on the big screen at 1280 × 800: the page follows the newest step as it is written and brings
// the question card into view, with nobody touching the page. A teacher who scrolls back up during a step
// stays there while the step grows, and is taken to the next step when it starts. The narration waits
// until the test lets it end, so every check waits for a state of the page.

import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ARTIFACTS, settleCall, startHarness } from './harness.mjs';
import { SIGN_IN, openClassroom, startClass } from './classroom-fixtures.mjs';
import { inReach } from './fixtures/in-reach.mjs';
import { shownWhole } from './fixtures/shown-whole.mjs';
import { scrollStill } from './fixtures/scroll-still.mjs';

const FIXTURES = join(dirname(fileURLToPath(import.meta.url)), 'fixtures');

// Nine steps that outgrow the view; the seventh is a long paragraph that takes seconds to write.
const SEGMENT = JSON.parse(readFileSync(join(FIXTURES, 'nine-step-segment.json'), 'utf8'));
const LONG_INDEX = 6;
const LAST = SEGMENT.board_steps.at(-1).content;

const LESSON = {
  subject: 'Mathematics', class_level: 'JSS1', topic: 'Adding Fractions', title: 'Adding Fractions',
  segments: [{ title: 'Adding', ...SEGMENT }],
};

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const waitShown = (page, n, what) =>
  page.waitForFunction(shownWhole, n, { timeout: 30_000 }).catch(async () => {
    const where = await page.evaluate(() => ({ scrollY, height: document.documentElement.scrollHeight }));
    assert.fail(`${what} did not come into view (${JSON.stringify(where)})`);
  });

// What the class sees: the view, not the whole page.
async function screenshot(page, name) {
  mkdirSync(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: join(ARTIFACTS, `${name}.png`) });
}

it('follows the newest step and the question card; a teacher who scrolls up stays there until the next step', async () => {
  const { page, problems } = await harness.newPage({
    bridge: { ...SIGN_IN, get_generated_lesson: { resolve: LESSON }, speak_text: { deferred: true } },
  });
  await openClassroom(harness, page);
  await startClass(page, 'Adding Fractions');
  await page.getByRole('button', { name: 'Start teaching' }).click();
  await settleCall(page, 'speak_text'); // the greeting, cut short by the click
  // The big screen: projector mode, switched on while the top of the page is still in view.
  await page.getByRole('button', { name: 'Projector mode — large text, readable from the back row' }).click();

  for (let i = 0; i < LONG_INDEX; i += 1) {
    await waitShown(page, i, `step ${i + 1}`);
    await settleCall(page, 'speak_text');
  }
  assert.ok(await page.evaluate(() => scrollY > 0), 'the board outgrew the view');

  // The long step is being typed: the teacher scrolls back up with the wheel.
  await waitShown(page, LONG_INDEX, 'the long step');
  const long = page.locator('[data-kind]').nth(LONG_INDEX);
  const followedTo = await scrollStill(page);
  await page.mouse.move(640, 500);
  await page.mouse.wheel(0, -300);
  await page.waitForFunction((y) => scrollY < y, followedTo);
  const teacherAt = await scrollStill(page);
  const heightBefore = await long.evaluate((el) => el.getBoundingClientRect().height);
  assert.notEqual(await long.textContent(), SEGMENT.board_steps[LONG_INDEX].content, 'the long step is still being written');
  // The step goes on growing and is written to its end; the page stays where the teacher put it.
  await long.evaluate((el, h) => new Promise((resolve) => {
    const grown = () => el.getBoundingClientRect().height > h;
    if (grown()) resolve();
    else new ResizeObserver((_, o) => grown() && (o.disconnect(), resolve())).observe(el);
  }), heightBefore);
  const longText = SEGMENT.board_steps[LONG_INDEX].content;
  await page.waitForFunction(([i, text]) => document.querySelectorAll('[data-kind]')[i].textContent === text, [LONG_INDEX, longText]);
  assert.equal(await scrollStill(page), teacherAt);
  assert.equal(await page.evaluate(shownWhole, LONG_INDEX), false, 'the long step grew below the view');

  // The next step takes the page to it again, and so on to the end of the segment.
  await settleCall(page, 'speak_text');
  await waitShown(page, LONG_INDEX + 1, 'the step after the long one');
  await settleCall(page, 'speak_text');
  await waitShown(page, LONG_INDEX + 2, 'the last step');
  await page.waitForFunction(([i, text]) => document.querySelectorAll('[data-kind]')[i].textContent === text, [LONG_INDEX + 2, LAST]);
  await scrollStill(page);
  assert.ok(await page.evaluate(shownWhole, LONG_INDEX + 2), 'the last step, written, is in view');
  await screenshot(page, 'classroom-board-follow-step');
  await settleCall(page, 'speak_text');
  await waitShown(page, 'card', 'the question card');
  await scrollStill(page);
  await screenshot(page, 'classroom-board-follow-question');
  // The board itself never scrolls: only the page does.
  assert.equal(await page.locator('[data-testid="whiteboard"]').evaluate((el) => el.parentElement.scrollTop), 0);

  assert.deepEqual(problems, []);
});

it('keeps the lesson header, End class with it, in reach while the card and its verdict are in view', async () => {
  const { page, problems } = await harness.newPage({
    bridge: {
      ...SIGN_IN,
      get_generated_lesson: { resolve: LESSON },
      speak_text: { resolve: null },
      classroom_evaluate_answer: { resolve: { is_correct: false, feedback: 'Not yet.', remediation: 'Find a common bottom first: 3/6 + 2/6.' } },
    },
  });
  await openClassroom(harness, page);
  await startClass(page, 'Adding Fractions');
  // Every narration ends at once: the page follows the board to the question card by itself.
  await waitShown(page, 'card', 'the question card');
  await page.getByPlaceholder("Type or speak (Space) a student's answer…").fill('2/5');
  await page.getByRole('button', { name: 'Check' }).click();
  await page.getByText('Find a common bottom first: 3/6 + 2/6.').waitFor();

  const projector = page.getByRole('button', { name: 'Projector mode — large text, readable from the back row' });
  // Each view follows on from the one before.
  const views = [
    ['1280 × 800', 'wide', async () => {}],
    ['projector mode', 'projector', () => projector.click()],
    ['projector mode in a 900 px window', 'narrow-projector', () => page.setViewportSize({ width: 900, height: 800 })],
    ['a 900 px window', 'narrow', () => projector.click()],
  ];
  for (const [view, name, change] of views) {
    await change();
    await waitShown(page, 'verdict', `the verdict (${view})`);
    await scrollStill(page);
    assert.ok(await page.evaluate(() => scrollY > 0), `the page is scrolled down to the card (${view})`);
    assert.ok(await page.evaluate(shownWhole, 'verdict'), `the verdict is in view (${view})`);
    assert.deepEqual(await page.evaluate(inReach, 'End class'), { inside: true, uncovered: true }, `End class (${view})`);
    assert.deepEqual(await page.evaluate(inReach, 'Projector mode — large text, readable from the back row'),
      { inside: true, uncovered: true }, `the projector button (${view})`);
    await screenshot(page, `classroom-end-class-in-reach-${name}`);
  }

  await page.getByRole('button', { name: 'End class' }).click();
  await page.getByRole('heading', { name: 'Teach a Class' }).waitFor();
  assert.deepEqual(problems, []);
});
