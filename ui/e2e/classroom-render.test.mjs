// How long the board takes to draw one new step that holds an equation: from the end of the narration
// before it to the new step on the page with its formula drawn by KaTeX, styled and laid out. Reported beside
// the aim of one frame (16 ms), not enforced: a busy CI machine must not fail the build on a timing.

import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { settleCall, startHarness } from './harness.mjs';
import { SIGN_IN, openClassroom, startClass, step } from './classroom-fixtures.mjs';

const AIM_MS = 16;
const FORMULAS = [
  '\\frac{1}{4} + \\frac{2}{4} = \\frac{3}{4}',
  '\\frac{2}{3} + \\frac{1}{6} = \\frac{4}{6} + \\frac{1}{6} = \\frac{5}{6}',
  'x^2 + 5x + 6 = (x + 2)(x + 3)',
  '\\sqrt{144} = 12',
  '\\text{Area} = \\pi r^2 = \\frac{22}{7} \\times 7^2 = 154\\,\\text{cm}^2',
  '\\sum_{i=1}^{10} i = \\frac{10 \\times 11}{2} = 55',
  'y = \\frac{-b \\pm \\sqrt{b^2 - 4ac}}{2a}',
  '3\\frac{1}{2} \\div \\frac{7}{4} = \\frac{7}{2} \\times \\frac{4}{7} = 2',
];
// Each formula twice, the second time with other numbers: new text for KaTeX every step.
const EQUATIONS = [...FORMULAS, ...FORMULAS.map((f) => f.replace(/\d/g, (d) => String((Number(d) + 1) % 10)))];

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

it(`a new board step with an equation renders within a frame (aim ${AIM_MS} ms; median reported)`, async (t) => {
  const lesson = {
    subject: 'Mathematics', class_level: 'JSS1', topic: 'Equations', title: 'Equations',
    segments: [{
      title: 'Working', check_question: 'Done?',
      board_steps: [step('heading', 'Worked examples', 'Watch the board.'), ...EQUATIONS.map((e) => step('equation', e, 'Next.'))],
    }],
  };
  const { page, problems } = await harness.newPage({
    bridge: { ...SIGN_IN, get_generated_lesson: { resolve: lesson }, speak_text: { deferred: true } },
  });
  await openClassroom(harness, page);
  await startClass(page, 'Equations');
  await page.getByRole('button', { name: 'Start teaching' }).click();
  await page.locator('[data-kind="heading"]').waitFor();
  await settleCall(page, 'speak_text'); // the greeting, cut short by the click: it moves nothing

  const drawn = [];
  const laidOut = [];
  for (let i = 1; i <= EQUATIONS.length; i += 1) {
    await page.waitForFunction((n) => window.__calls.filter((c) => c.name === 'speak_text').length >= n + 1, i);
    // End the narration of step i - 1 inside the page, and time until step i stands with its formula.
    const [onPage, withLayout] = await page.evaluate(
      (n) =>
        new Promise((resolve) => {
          const board = document.querySelector('[data-testid="whiteboard"]');
          let start = 0;
          const observer = new MutationObserver(() => {
            if (board.querySelectorAll('.katex').length < n) return;
            observer.disconnect();
            const onPage = performance.now() - start;
            void board.offsetHeight; // style and layout of the new step, done now rather than at the next frame
            resolve([onPage, performance.now() - start]);
          });
          observer.observe(board, { childList: true, subtree: true });
          const i = window.__deferred.findIndex((d) => d.name === 'speak_text');
          const [call] = window.__deferred.splice(i, 1);
          start = performance.now();
          call.resolve(null);
        }),
      i,
    );
    drawn.push(onPage);
    laidOut.push(withLayout);
  }
  const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
  const figures = (xs) => `min ${Math.min(...xs).toFixed(1)}, median ${median(xs).toFixed(1)}, max ${Math.max(...xs).toFixed(1)}`;
  t.diagnostic(
    `new equation step, narration end → on the page (React and KaTeX): ${figures(drawn)} ms; ` +
      `→ styled and laid out: ${figures(laidOut)} ms (aim ${AIM_MS}); all: ${laidOut.map((v) => v.toFixed(1)).join(' ')}`,
  );
  assert.equal(await page.locator('[data-testid="whiteboard"] .katex').count(), EQUATIONS.length);
  assert.equal(await page.locator('.katex-error').count(), 0);
  await settleCall(page, 'speak_text');
  await page.getByText('Done?').waitFor();
  assert.deepEqual(problems, []);
});
