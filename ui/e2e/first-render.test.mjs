// Time to first render of the sign-in screen, from a cold page load on the
// loopback server: the first contentful paint, which for this page is the
// first frame React draws. The figure is reported beside the aim, not enforced:
// a timing depends on the machine, and a busy CI machine must not fail the build.

import assert from 'node:assert/strict';
import { after, before, it } from 'node:test';
import { startHarness } from './harness.mjs';

const LOADS = 7;
const AIM_MS = 300;

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

it(`"/login" renders from a cold load (median of ${LOADS} loads reported)`, async (t) => {
  const times = [];
  for (let i = 0; i < LOADS; i += 1) {
    const { page, context } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await page.getByRole('heading', { name: 'Welcome Back' }).waitFor();
    // The paint entry is recorded shortly after the frame; wait for it.
    const paint = await page.evaluate(
      () =>
        new Promise((resolve) => {
          new PerformanceObserver((list) => {
            const entry = list.getEntriesByName('first-contentful-paint')[0];
            if (entry) resolve(entry.startTime);
          }).observe({ type: 'paint', buffered: true });
        }),
    );
    times.push(paint);
    await context.close();
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  t.diagnostic(
    `first contentful paint of /login, ms: ${times.map((v) => v.toFixed(0)).join(' ')}; ` +
      `median ${median.toFixed(0)} (aim ${AIM_MS})`,
  );
  assert.ok(times.every((v) => v > 0), 'every load painted');
});
