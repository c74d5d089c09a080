// Preparation in the built interface: the subject grid and a subject's topics, in browser mode and with
// a scripted bridge standing in for the desktop shell.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, settled, signIn, startHarness } from './harness.mjs';
import { teacherPage } from './teacher-bridge.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const cards = (page) =>
  page.locator('.grid > div').evaluateAll((divs) => divs.map((d) => d.innerText.replace(/\s+/g, ' ').trim()));

async function chooseClass(page, level) {
  await page.getByRole('button', { name: 'Filter by class:' }).click();
  await page.getByRole('option', { name: level, exact: true }).click();
}

describe('prepare in browser mode', () => {
  it('shows one card per subject name, filters by class, and marks a topic taught', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    await page.getByRole('navigation', { name: 'Main' }).first().getByRole('link', { name: 'Prepare' }).click();
    await page.getByRole('heading', { name: 'Prepare Lessons', level: 1 }).waitFor();
    await page.getByText('4/4 taught').waitFor();
    // "All Classes": the first subject of each name stands for it (the Pry 5 ones here), sorted by name.
    assert.deepEqual(await cards(page), [
      'Basic Science 0 topics 0% 0/0 taught',
      'English 0 topics 0% 0/0 taught',
      'Mathematics 4 topics 100% 4/4 taught',
      'Social Studies 0 topics 0% 0/0 taught',
    ]);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'teacher-prepare');

    await chooseClass(page, 'JSS2');
    await page.getByText('4/6 taught').waitFor();
    assert.deepEqual(await cards(page), [
      'Basic Science 0 topics 0% 0/0 taught',
      'English 0 topics 0% 0/0 taught',
      'Mathematics 6 topics 67% 4/6 taught',
    ]);
    await chooseClass(page, 'SS3');
    await page.getByText('No subjects found for SS3.').waitFor();

    await chooseClass(page, 'JSS2');
    await page.getByText('Mathematics').click();
    await page.waitForURL('**/prepare/maths-jss2');
    await page.getByRole('heading', { name: 'Mathematics', level: 1 }).waitFor();
    await page.getByText('4/6 topics taught').waitFor();
    const geometry = page.locator('li').filter({ hasText: 'Geometry' });
    assert.equal((await geometry.innerText()).replace(/\s+/g, ' ').trim(), '5 Geometry Properties of shapes Not Taught');
    const toggle = page.getByRole('switch', { name: 'Geometry' });
    assert.equal(await toggle.getAttribute('aria-checked'), 'false');
    await toggle.click();
    await page.getByText('5/6 topics taught').waitFor();
    assert.equal((await geometry.innerText()).replace(/\s+/g, ' ').trim(), 'Geometry Properties of shapes Taught');
    assert.equal(await toggle.getAttribute('aria-checked'), 'true');
    await screenshot(page, 'teacher-prepare-subject');

    await page.getByRole('button', { name: 'Back to Prepare' }).click();
    await page.waitForURL('**/prepare');
    await page.getByRole('link', { name: /Term Curriculum Planner/ }).click();
    await page.waitForURL('**/curriculum');
    assert.deepEqual(problems, []);
  });
});

const subject = (id, name, icon, class_level) => ({ id, name, icon, class_level, description: null });
const topic = (subject_id, n, name, is_taught) =>
  ({ id: `${subject_id}-t${n}`, subject_id, name, description: null, sort_order: n, is_locked: !is_taught, is_taught, estimated_minutes: 40 });
const SUBJECTS = [
  subject('agric-jss1', 'Agricultural Science', 'leaf', 'JSS1'),
  subject('maths-pry5', 'Mathematics', 'calculator', 'Pry 5'),
  subject('maths-jss1', 'Mathematics', 'calculator', 'JSS1'),
  subject('yor-jss1', 'Yoruba', null, 'JSS1'),
];
const TOPICS = {
  'maths-pry5': [topic('maths-pry5', 1, 'Whole Numbers', true), topic('maths-pry5', 2, 'Fractions', false), topic('maths-pry5', 3, 'Money', false)],
  'yor-jss1': [topic('yor-jss1', 1, 'Ìkíni', false)],
};

describe('prepare with the desktop shell', () => {
  it('asks for the subjects, then once for the topics of each subject name; a failing topic read counts none', async () => {
    const { page, sent, problems } = await teacherPage(harness, {
      get_subjects: { resolve: SUBJECTS },
      get_topics: { lookup: { arg: 'subjectId', values: TOPICS, rejects: { 'agric-jss1': 'database is locked' } } },
    }, '/prepare');
    await page.getByText('1/3 taught').waitFor();
    assert.deepEqual(await sent(), [
      ['get_subjects', { classLevel: null }],
      ['get_topics', { subjectId: 'agric-jss1' }],
      ['get_topics', { subjectId: 'maths-pry5' }],
      ['get_topics', { subjectId: 'yor-jss1' }],
    ]);
    // The failed read of agric-jss1's topics counts as none, silently.
    assert.deepEqual(await cards(page), [
      'Agricultural Science 0 topics 0% 0/0 taught',
      'Mathematics 3 topics 33% 1/3 taught',
      'Yoruba 1 topic 0% 0/1 taught',
    ]);
    await chooseClass(page, 'JSS1');
    await page.getByText('Yoruba').waitFor();
    assert.deepEqual((await sent('get_subjects')).at(-1), ['get_subjects', { classLevel: 'JSS1' }]);
    assert.deepEqual(problems, []);
  });

  it('a grid load that a newer one has overtaken is dropped', async () => {
    const { page, settle, held } = await teacherPage(harness, {
      get_subjects: { hold: true },
      get_topics: { lookup: { arg: 'subjectId', values: TOPICS } },
    }, '/prepare');
    await page.waitForFunction(() => window.__held.get_subjects?.length === 1);
    await chooseClass(page, 'Pry 5');
    await page.waitForFunction(() => window.__held.get_subjects?.length === 2);
    assert.deepEqual(await held('get_subjects'), [{ classLevel: null }, { classLevel: 'Pry 5' }]);
    await settle('get_subjects', 1, [SUBJECTS[1]]);
    await page.getByText('Mathematics').waitFor();
    await settle('get_subjects', 0, SUBJECTS);
    await settled(page);
    assert.deepEqual(await cards(page), ['Mathematics 3 topics 33% 1/3 taught']);
  });

  it('a failing subject read is logged and shows "No subjects found."', async () => {
    const { page, problems } = await teacherPage(harness, { get_subjects: { reject: 'no such table: subjects' } }, '/prepare');
    await page.getByText('No subjects found.').waitFor();
    assert.deepEqual(problems, ['console error: Failed to load subjects: no such table: subjects']);
  });

  it('a topic\'s switch sends mark_topic_taught with the flipped value; a failure leaves it as it was', async () => {
    const { page, sent, problems, script } = await teacherPage(harness, {
      get_subjects: { resolve: SUBJECTS },
      get_topics: { lookup: { arg: 'subjectId', values: TOPICS } },
      mark_topic_taught: { resolve: null },
    }, '/prepare/maths-pry5');
    await page.getByRole('heading', { name: 'Mathematics', level: 1 }).waitFor();
    await page.getByText('1/3 topics taught').waitFor();
    assert.deepEqual(await sent(), [['get_subjects', { classLevel: null }], ['get_topics', { subjectId: 'maths-pry5' }]]);

    await page.getByRole('switch', { name: 'Whole Numbers' }).click();
    await page.getByText('0/3 topics taught').waitFor();
    await page.getByRole('switch', { name: 'Money' }).click();
    await page.getByText('1/3 topics taught').waitFor();
    assert.deepEqual(await sent('mark_topic_taught'), [
      ['mark_topic_taught', { topicId: 'maths-pry5-t1', isTaught: false }],
      ['mark_topic_taught', { topicId: 'maths-pry5-t3', isTaught: true }],
    ]);
    assert.equal(await page.locator('li').filter({ hasText: 'Whole Numbers' }).locator('span').first().innerText(), '1');

    await script('mark_topic_taught', { reject: 'database is locked' });
    await page.getByRole('switch', { name: 'Fractions' }).click();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'mark_topic_taught').length === 3);
    await settled(page);
    assert.equal(await page.getByRole('switch', { name: 'Fractions' }).getAttribute('aria-checked'), 'false');
    await page.getByText('1/3 topics taught').waitFor();
    assert.deepEqual(problems, ['console error: Failed to toggle taught status: database is locked']);
  });

  it('an unknown subject is titled "Subject" and has no topics', async () => {
    const { page } = await teacherPage(harness, {
      get_subjects: { resolve: SUBJECTS },
      get_topics: { resolve: [] },
    }, '/prepare/no-such-subject');
    await page.getByRole('heading', { name: 'Subject', level: 1 }).waitFor();
    await page.getByText('No topics found for this subject.').waitFor();
    await page.getByText('0/0 topics taught').waitFor();
  });
});
