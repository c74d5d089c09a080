// The custom quiz form with a scripted bridge: its subjects and topics, its four topic modes, the
// question-count slider, when it may generate, and the quiz address it opens.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness } from './harness.mjs';
import { bridgeFor, openMenuLink, pageErrors, TEACHER } from './quiz-fixtures.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

async function openAssessments(bridge) {
  const opened = await harness.newPage({ bridge });
  const { page } = opened;
  await page.goto(`${harness.url}/login`);
  await signIn(page, 'teacher', 'mentor4821');
  await page.waitForURL('**/dashboard');
  await openMenuLink(page, 'Assess');
  await page.getByRole('heading', { name: 'Generate Custom Quiz' }).waitFor();
  return opened;
}

const choose = async (page, label, option) => {
  await page.getByLabel(label, { exact: true }).click();
  await page.getByRole('option', { name: option, exact: true }).click();
};

describe('the custom quiz form', () => {
  it('offers each subject name once, loads the first subject’s topics, and opens the quiz of each mode', async () => {
    const { page, calls, problems } = await openAssessments(bridgeFor(TEACHER));
    const sent = async (name) => (await calls()).filter((c) => c.name === name).map((c) => c.args);
    const generate = page.getByRole('button', { name: 'Generate Quiz' });

    assert.deepEqual(await sent('get_subjects'), [{ classLevel: null }]);
    await page.getByLabel('Subject').click();
    assert.deepEqual(await page.getByRole('option').allTextContents(), ['English', 'Mathematics', 'Social Studies']);
    await page.getByRole('option', { name: 'Mathematics' }).click();
    // "Mathematics" stands for its first subject, the Pry 5 one.
    await page.getByLabel('Topic', { exact: true }).getByText('Whole Numbers').waitFor();
    assert.deepEqual(await sent('get_topics'), [{ subjectId: 'eng-pry5' }, { subjectId: 'maths-pry5' }]);

    // Custom: nothing picked, nothing to generate; two picked in order.
    await choose(page, 'Topic Selection', 'Custom (Pick Topics)');
    await page.getByText('Select Topics (0 selected)').waitFor();
    await page.getByText('Pick at least one topic').waitFor();
    assert.equal(await generate.isDisabled(), true);
    await page.getByRole('button', { name: 'Time', exact: true }).click();
    await page.getByRole('button', { name: 'Whole Numbers', exact: true }).click();
    await page.getByText('Select Topics (2 selected)').waitFor();
    assert.equal(await page.getByText('Pick at least one topic').count(), 0);
    assert.equal(await generate.textContent(), 'Generate Quiz(2 topics · 10 questions)');
    await page.evaluate(() => document.fonts.ready.then(() => window.scrollTo(0, 0)));
    await screenshot(page, 'quiz-form-custom');

    // The slider: its ends and every step between, one arrow press each.
    const slider = page.getByLabel(/^Number of Questions:/);
    const count = async () => (await page.locator('label', { hasText: 'Number of Questions:' }).textContent()).replace('Number of Questions: ', '');
    await slider.focus();
    await page.keyboard.press('End');
    assert.equal(await count(), '400');
    await page.keyboard.press('Home');
    const steps = [await count()];
    for (let i = 0; i < 12; i++) {
      await page.keyboard.press('ArrowRight');
      steps.push(await count());
    }
    assert.deepEqual(steps, ['5', '10', '20', '30', '50', '100', '150', '200', '250', '300', '350', '400', '400']);
    await page.keyboard.press('ArrowLeft');
    assert.equal(await count(), '350');
    // A drag to a point of the track chooses the nearest step: a third of the way is 50 (step 4 of 11).
    const box = await slider.boundingBox();
    await page.mouse.click(box.x + box.width / 3, box.y + box.height / 2);
    assert.equal(await count(), '50');

    await choose(page, 'Difficulty', 'Hard');
    await generate.click();
    await page.waitForURL(/\/assess\/quiz-gen-\d+\?subject=Mathematics&topics=Time%2CWhole%20Numbers&mode=custom&difficulty=hard&count=50$/);
    await page.getByText('Mathematics · Time,Whole Numbers').waitFor();

    // Mixed and all: every topic, in teaching order.
    for (const [mode, note, value] of [
      ['Mixed (Random)', 'Questions will be randomly mixed from all topics above', 'mixed'],
      ['All Topics', 'Questions will cover all topics above equally', 'all'],
    ]) {
      await page.getByRole('button', { name: 'Exit' }).click();
      await choose(page, 'Subject', 'Mathematics');
      await page.getByLabel('Topic', { exact: true }).waitFor();
      await choose(page, 'Topic Selection', mode);
      await page.getByText('Topics Included').waitFor();
      await page.getByText(note).waitFor();
      await page.getByRole('button', { name: 'Generate Quiz' }).click();
      await page.waitForURL(new RegExp(`topics=Whole%20Numbers%2CFractions%2CTime&mode=${value}&difficulty=medium&count=10$`));
    }

    // A subject without topics cannot be generated.
    await page.getByRole('button', { name: 'Exit' }).click();
    await choose(page, 'Subject', 'Social Studies');
    await page.getByText('No topics found for Social Studies. The teacher may not have added topics yet.').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Generate Quiz' }).isDisabled(), true);
    assert.deepEqual(pageErrors(problems), []);
  });

  it('choosing a subject goes back to a single topic; while topics load nothing can be generated', async () => {
    const { page } = await openAssessments(bridgeFor(TEACHER));
    const generate = page.getByRole('button', { name: 'Generate Quiz' });
    await choose(page, 'Subject', 'Mathematics');
    await choose(page, 'Topic Selection', 'All Topics');
    await page.getByText('Topics Included').waitFor();
    assert.equal(await generate.isEnabled(), true);

    await page.evaluate(() => {
      window.__bridgeTable.get_topics = { pending: true };
    });
    await choose(page, 'Subject', 'English');
    await page.getByText('Loading topics...').waitFor();
    assert.equal(await generate.isDisabled(), true);
    assert.equal(await page.getByLabel('Topic Selection').textContent(), 'Single Topic');
  });

  it('without the subject list it offers the fallback subjects, which have no topics', async () => {
    const { page, calls } = await openAssessments(bridgeFor(TEACHER, { get_subjects: { reject: 'poisoned lock: another task failed inside' } }));
    await page.getByText('No topics found for Mathematics. The teacher may not have added topics yet.').waitFor();
    await page.getByLabel('Subject').click();
    assert.deepEqual(await page.getByRole('option').allTextContents(),
      ['Mathematics', 'English', 'Basic Science', 'Basic Technology', 'Social Studies', 'Biology', 'Chemistry', 'Physics']);
    assert.equal(await page.getByRole('button', { name: 'Generate Quiz' }).isDisabled(), true);
    assert.equal((await calls()).some((c) => c.name === 'get_topics'), false);
  });
});
