// The student's screens in an ordinary browser: no desktop shell, the sample data of browser mode.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness, textsOnceEqual } from './harness.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

/** Moves the signed-in page to another address without reloading it (a reload signs out). */
async function go(page, path) {
  await page.evaluate((to) => {
    window.history.pushState({}, '', to);
    window.dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}

async function chiamaka() {
  const opened = await harness.newPage();
  await opened.page.goto(`${harness.url}/login`);
  await signIn(opened.page, 'chiamaka', 'pupil07465');
  await opened.page.waitForURL('**/student');
  return opened;
}

const LINEAR_EQUATIONS = '/student/subjects/maths-jss2/topics/maths-jss2-t4';

describe('student screens in browser mode', () => {
  it('home: the sample figures, the en-NG date and the five latest activities', async () => {
    const { page, problems } = await chiamaka();
    await page.getByRole('heading', { level: 1, name: 'Welcome back, Chiamaka!' }).waitFor();
    const figure = (label) => page.getByText(label, { exact: true }).locator('xpath=preceding-sibling::p');
    assert.equal(await figure('Day Streak').textContent(), '12');
    assert.equal(await figure('Total Points').textContent(), '2,450');
    // Scores 85, 72, 90, 65, 40 and 88: a mean of 73.3.
    assert.equal(await figure('Average Score').textContent(), '73%');

    const now = new Date();
    const part = (o) => now.toLocaleDateString('en-GB', o);
    const date = await page.locator('section').first().locator('p').first().textContent();
    assert.match(date, new RegExp(`^${part({ weekday: 'long' })},? ${now.getDate()} ${part({ month: 'long' })}$`));

    const activity = page.getByRole('listitem');
    assert.equal(await activity.count(), 5);
    assert.deepEqual(await activity.first().locator('p').allTextContents(), ['Score: 85% on a topic', 'Status: completed · Mastery: mastered']);
    assert.deepEqual(await activity.nth(4).locator('p').allTextContents(), ['Score: 40% on a topic', 'Status: in_progress · Mastery: needs_attention']);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'student-home');
    assert.deepEqual(problems, []);
  });

  it('subjects: the class\'s cards with their rings, then a subject\'s topics, then a topic page', async () => {
    const { page, problems } = await chiamaka();
    await page.getByRole('link', { name: 'My Subjects' }).first().click();
    await page.getByRole('heading', { level: 1, name: 'My Subjects' }).waitFor();
    assert.equal(await page.getByText('Pry 5 Curriculum').count(), 1);
    const cards = page.locator('main button:has(h2)');
    const subjects = ['Mathematics', 'English', 'Basic Science', 'Social Studies'];
    assert.deepEqual(await textsOnceEqual(cards.locator('h2'), subjects), subjects);
    // No progress on the Pry 5 topics: every ring shows the completion, 0%.
    assert.deepEqual(await cards.locator('[role="img"]').evaluateAll((rings) => rings.map((r) => r.getAttribute('aria-label'))), ['0%', '0%', '0%', '0%']);
    assert.equal(await cards.first().getByText('4 topics').count(), 1);
    assert.equal(await cards.first().getByText('0/4').count(), 1);
    // The sample progress of this student lies in JSS subjects, which are not loaded: no banner.
    assert.equal(await page.getByRole('region', { name: 'Continue Learning' }).count(), 0);
    await page.evaluate(() => Promise.all([...document.images].map((img) => img.decode().catch(() => {}))));
    await screenshot(page, 'student-subjects');

    await cards.first().click();
    await page.getByText('Pry 5 · 4 topics').waitFor();
    const topics = page.locator('ol > li');
    assert.equal(await topics.count(), 4);
    assert.equal(await topics.first().innerText().then((t) => t.replace(/\s+/g, ' ').trim()), '1 Whole Numbers Place value, ordering, and rounding 35 min Not Started');
    await screenshot(page, 'student-subject-topics');

    await topics.first().getByRole('button').click();
    await page.waitForURL('**/student/subjects/maths-pry5/topics/maths-pry5-t1');
    await page.getByRole('heading', { level: 1, name: 'Whole Numbers' }).waitFor();
    assert.deepEqual(await page.getByRole('tab').allTextContents(), ['Nyela', 'Practice', 'Quiz', 'Videos']);
    assert.equal(await page.getByRole('tab', { name: 'Nyela' }).getAttribute('aria-selected'), 'true');

    // The subject in the breadcrumb returns with that subject's topics open.
    await page.getByRole('navigation', { name: 'Breadcrumb' }).getByRole('link', { name: 'Mathematics' }).click();
    await page.getByText('Pry 5 · 4 topics').waitFor();
    assert.deepEqual(problems, []);
  });

  it('topic page: "Start Learning with Nyela" gets the browser-mode reply', async () => {
    const { page, problems } = await chiamaka();
    await go(page, LINEAR_EQUATIONS);
    await page.getByRole('heading', { level: 1, name: 'Linear Equations' }).waitFor();
    await page.getByText('Solving linear equations', { exact: true }).waitFor();
    await screenshot(page, 'student-topic-start');
    await page.getByRole('button', { name: 'Start Learning with Nyela' }).click();
    await page.getByText('Please teach me about "Linear Equations" in Mathematics. Start from the basics and explain step by step.').waitFor();
    // The thinking indicator lasts only the sample reply's delay: the scripted-bridge tests hold it open.
    const reply = page.getByText(/^Hi! I'm Nyela, your AI tutor\./);
    await reply.waitFor();
    assert.match(await reply.textContent(), /"Linear Equations"/);
    assert.equal(await page.getByText('Nyela is thinking...').count(), 0);
    assert.equal(await page.getByRole('button', { name: 'This helped me' }).count(), 1);
    await screenshot(page, 'student-topic-chat');
    assert.deepEqual(problems, []);
  });

  it('a locked topic and an unknown one show "Topic not found."', async () => {
    const { page } = await chiamaka();
    for (const path of ['/student/subjects/maths-jss2/topics/maths-jss2-t5', '/student/subjects/maths-jss2/topics/maths-jss2-t99', '/student/subjects/nope/topics/nope-t1']) {
      await go(page, path);
      await page.getByRole('heading', { level: 1, name: 'Topic not found.' }).waitFor();
      assert.equal(await page.getByRole('tab').count(), 0, path);
    }
    await screenshot(page, 'student-topic-not-found');
    await page.getByRole('button', { name: 'Back to subjects' }).click();
    await page.waitForURL('**/student/subjects');
  });

  it('practice: one answer per question, the score and its verdict by band', async () => {
    const { page, problems } = await chiamaka();
    await go(page, LINEAR_EQUATIONS);
    await page.getByRole('tab', { name: 'Practice' }).click();
    // Browser mode gives the topic's five sample questions in order; their right answers:
    const right = ['x = 5', 'x = 7', 'y = 5', 'x = 9', 'x = 18'];
    const wrong = ['x = 3', 'x = 5', 'y = 4', 'x = 6', 'x = 6'];
    const run = async (correct) => {
      for (let i = 0; i < 5; i += 1) {
        await page.getByText(`Question ${i + 1} of 5`).waitFor();
        const choice = i < correct ? right[i] : wrong[i];
        const options = page.locator('main button.border-2');
        await options.filter({ has: page.getByText(choice, { exact: true }) }).click();
        // Taken: every option is now disabled, so a second choice is impossible.
        assert.equal(await options.count(), 4);
        assert.equal(await page.locator('main button.border-2:enabled').count(), 0);
        await page.getByText(i < correct ? 'Correct!' : "Not quite — here's why:").waitFor();
        if (i === 0 && correct === 4) await screenshot(page, 'student-practice-answered');
        await page.getByRole('button', { name: i === 4 ? 'See Results' : 'Next Question' }).click();
      }
    };
    for (const [correct, percent, verdict] of [[4, '80%', 'Excellent!'], [3, '60%', 'Good job!'], [2, '40%', 'Keep practicing!']]) {
      await run(correct);
      await page.getByText(verdict, { exact: true }).waitFor();
      assert.equal(await page.getByText(percent, { exact: true }).count(), 1);
      assert.equal(await page.getByText(`You got ${correct} out of 5 correct`).count(), 1);
      if (correct === 4) await screenshot(page, 'student-practice-result');
      await page.getByRole('button', { name: 'Practice Again' }).click();
    }
    assert.deepEqual(problems, []);
  });

  it('videos: curated cards without a search box, or "No Videos Available"', async () => {
    const { page } = await chiamaka();
    await go(page, LINEAR_EQUATIONS);
    await page.getByRole('tab', { name: 'Videos' }).click();
    const titles = page.locator('main li p.font-semibold');
    await titles.first().waitFor();
    assert.deepEqual(await titles.allTextContents(), ['Solving Linear Equations Step by Step', 'Linear Equations Word Problems']);
    assert.equal(await page.getByPlaceholder('Search videos...').count(), 0);
    const link = page.getByRole('link', { name: 'Search YouTube for more videos' });
    assert.equal(await link.getAttribute('target'), '_blank');
    assert.equal(await link.getAttribute('rel'), 'noopener noreferrer');
    assert.match(await link.getAttribute('href'), /search_query=Linear%20Equations%20Mathematics%20Pry%205%20Nigeria$/);
    // The policy refuses the outside thumbnails: each hides and leaves its grey box.
    await page.waitForFunction(() => document.querySelectorAll('main li img').length === 0);
    await screenshot(page, 'student-videos');

    await go(page, '/student/subjects/eng-jss1/topics/eng-jss1-t3');
    await page.getByRole('tab', { name: 'Videos' }).click();
    await page.getByRole('heading', { name: 'No Videos Available' }).waitFor();
    assert.equal(await page.getByText('There are no videos for Comprehension yet. Your teacher can add videos, or check back later!').count(), 1);
  });
});
