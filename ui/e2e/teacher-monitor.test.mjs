// The monitoring screen in the built interface (browser mode): its sample figures, the note that says
// so, and the score trend drawn by the chart library.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness } from './harness.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

describe('monitor', () => {
  it('shows the sample figures with their note, and the score trend as an SVG line with five dots', async () => {
    // West of Greenwich the stored days must not move back a day.
    const { page, problems } = await harness.newPage({ context: { timezoneId: 'America/Los_Angeles' } });
    const scripts = [];
    page.on('request', (request) => {
      if (request.resourceType() === 'script') scripts.push(new URL(request.url()).pathname);
    });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    await page.locator('tbody tr').first().waitFor();
    const beforeMonitor = scripts.length;
    await page.getByRole('navigation', { name: 'Main' }).first().getByRole('link', { name: 'Monitor' }).click();
    await page.getByRole('heading', { name: 'Student Monitoring', level: 1 }).waitFor();
    // The chart library arrives with this screen, not before.
    assert.ok(scripts.slice(beforeMonitor).some((path) => path.includes('MonitorPage')), JSON.stringify(scripts));
    assert.ok(scripts.slice(0, beforeMonitor).every((path) => !path.includes('MonitorPage')));

    assert.equal(await page.getByRole('note').innerText(), 'Sample figures — not drawn from your class\'s records yet.');
    const stats = await page.locator('section[aria-label]').evaluateAll((cards) =>
      cards.map((card) => card.innerText.replace(/\s+/g, ' ').trim()));
    assert.deepEqual(stats, ['12 Topics Covered +3', '5 Quizzes Taken +5', '64% Avg Score +4%', '15hrs Study Hours +8hrs']);

    const chart = page.getByTestId('score-trend');
    await chart.locator('.recharts-line-dots circle').nth(4).waitFor();
    assert.equal(await chart.locator('.recharts-line-curve').count(), 1);
    assert.equal(await chart.locator('.recharts-line-curve').getAttribute('stroke'), '#1565C0');
    assert.equal(await chart.locator('.recharts-line-dots circle').count(), 5);
    const ticks = await chart.locator('.recharts-xAxis-tick-labels text').allTextContents();
    assert.deepEqual(ticks, ['Mar 21', 'Mar 22', 'Mar 23', 'Mar 24', 'Mar 25']);
    const yTicks = await chart.locator('.recharts-yAxis-tick-labels text').allTextContents();
    assert.deepEqual(yTicks, ['0%', '25%', '50%', '75%', '100%']);
    // The dots stand at 70, 90, 30, 50 and 80 %: higher scores nearer the top.
    const heights = await chart.locator('.recharts-line-dots circle').evaluateAll((dots) => dots.map((d) => Number(d.getAttribute('cy'))));
    const order = [...heights.keys()].sort((a, b) => heights[a] - heights[b]);
    assert.deepEqual(order, [1, 4, 0, 3, 2]);

    // Hovering a point shows its day and score.
    const box = await chart.locator('.recharts-line-dots circle').nth(1).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    const tooltip = chart.locator('.recharts-tooltip-wrapper');
    await tooltip.getByText('Mar 22').waitFor();
    assert.match((await tooltip.innerText()).replace(/\s+/g, ' '), /Mar 22 Score : 90%/);

    const breakdown = await page.locator('section, div').filter({ has: page.getByRole('heading', { name: 'Subject Breakdown' }) })
      .last().locator('li').allInnerTexts();
    assert.deepEqual(breakdown.map((t) => t.replace(/\s+/g, ' ').trim()),
      ['Mathematics 80%', 'English 50%', 'Basic Science 20%', 'Basic Technology 67%']);

    // The class choice changes nothing else.
    await page.getByRole('button', { name: 'Class', exact: true }).click();
    await page.getByRole('option', { name: 'Class A' }).click();
    assert.deepEqual(await page.locator('section[aria-label]').evaluateAll((cards) =>
      cards.map((card) => card.innerText.replace(/\s+/g, ' ').trim())), stats);
    await page.mouse.move(0, 0);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'teacher-monitor');
    assert.deepEqual(problems, []);
  });
});
