// Term plans: the list, one plan's topics, and the lesson notes editor, in browser mode and with a
// scripted bridge.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { callsOf, openAsTeacher, screenshot, settleCall, settled, startHarness, stillness, teacherBridge } from './harness.mjs';

const NOT_STORED = "Nyela's notes were not stored, because this week's notes changed while she wrote.";
const TOPIC_CHANGED = "Nyela's notes were not stored, because this week's topic or lesson length changed while she wrote.";
const notStoredNotice = (week, name) =>
  `Nyela's notes for Week ${week} (${name}) were not stored, because the week's notes changed after this plan showed them. The notes stored now stay.`;
const topicChangedNotice = (week, name) =>
  `Nyela's notes for Week ${week} (${name}) were not stored, because the week's topic or lesson length changed after this plan showed it.`;
const WEEK_GONE = 'This week is no longer in the plan, so nothing here can be saved. Your text stays until you close these notes.';
const NEWER_NOTES = 'Newer notes for this week are stored. Your text is kept here, not saved.';
const REFUSED_KEPT = 'These notes were changed while you had them open, so nothing was saved.';
const REFUSED_SHOWN = 'These notes were changed while you had them open, so nothing was saved. The latest notes are shown now.';
/** What a writer that saw a topic's notes tells the program. */
const seen = (t) => ({ lessonNotes: t.lesson_notes, objectives: t.objectives, activities: t.activities });
/** What a generation's writer that saw a topic tells the program: its notes, and the name and length asked about. */
const shown = (t) => ({ ...seen(t), topicName: t.topic_name, durationMinutes: t.duration_minutes });
/** Makes the scripted bridge answer get_plan_topics with these topics from now on: what is stored. */
const storeNow = (page, topics) => page.evaluate((answer) => (window.__bridgeTable.get_plan_topics = answer), topics);

const DOCX = {
  name: 'fractions.docx',
  mimeType: 'application/octet-stream',
  buffer: readFileSync(join(import.meta.dirname, 'fixtures', 'fractions.docx')),
};
const textFile = (name, text) => ({ name, mimeType: 'text/plain', buffer: Buffer.from(text) });

const subject = (id, name, class_level) => ({ id, name, icon: null, class_level, description: `${class_level} ${name}` });
const SUBJECTS = [
  subject('eng-jss1', 'English', 'JSS1'),
  subject('maths-pry5', 'Mathematics', 'Pry 5'),
  subject('maths-jss1', 'Mathematics', 'JSS1'),
  subject('maths-jss2', 'Mathematics', 'JSS2'),
];

const PLAN = {
  id: 'plan-1',
  subject_id: 'maths-jss2',
  subject_name: 'Mathematics',
  class_level: 'JSS2',
  term: 1,
  academic_year: '2025/2026',
  title: 'Mathematics — Term 1 (2025/2026)',
  is_active: true,
  created_at: '2026-01-10T09:00:00+00:00',
  topic_count: 3,
};

const topic = (id, week_number, topic_name, more = {}) => ({
  id,
  plan_id: 'plan-1',
  week_number,
  topic_name,
  topic_id: null,
  lesson_notes: null,
  objectives: null,
  activities: null,
  duration_minutes: 40,
  is_ai_generated: false,
  is_taught: false,
  taught_at: null,
  created_at: '2026-01-10T09:00:00+00:00',
  ...more,
});
const LONG_NOTES = `Base two counts in twos.\nBase ten counts in tens.\n${'x'.repeat(600)}`;
const TOPICS = [
  topic('t1', 1, 'Number Bases', {
    lesson_notes: LONG_NOTES,
    objectives: '["Convert 1011 to base ten"]',
    activities: 'null',
    is_ai_generated: true,
  }),
  topic('t2', 2, 'Fractions and Decimals', { duration_minutes: 35 }),
  topic('t3', 5, 'Algebraic Expressions', { lesson_notes: '' }),
];
const generated = (t) => ({ ...t, lesson_notes: `Notes for ${t.topic_name}`, objectives: '["Explain"]', activities: '["Practise"]', is_ai_generated: true });
const PLAN_TABLE = {
  get_term_plans: { resolve: [PLAN] },
  get_plan_topics: { resolve: TOPICS },
};

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

async function open(path, bridge) {
  const opened = await harness.newPage(bridge ? { bridge: teacherBridge(bridge) } : {});
  await openAsTeacher(opened.page, harness.url, path);
  await opened.page.getByRole('heading', { level: 1 }).waitFor();
  return opened;
}

const row = (page, name) => page.getByRole('listitem', { name, exact: true });

describe('the term plans list', () => {
  it('in browser mode: no plans, the sample subjects once each, and a creation that cannot succeed', async () => {
    const { page } = await open('/curriculum');
    await page.getByRole('heading', { name: 'No term plans yet' }).waitFor();
    assert.equal(
      await page.getByText(/^Click/).textContent(),
      'Click New Term Plan above to organise your topics and generate AI lesson notes.',
    );
    await page.getByRole('button', { name: 'New Term Plan' }).click();
    await page.getByLabel('Subject').click();
    assert.deepEqual(await page.getByRole('option').allTextContents(), ['Mathematics', 'English', 'Basic Science', 'Social Studies']);
    await page.getByRole('option', { name: 'English' }).click();
    await page.getByRole('button', { name: 'Create Plan' }).click();
    await page.getByRole('button', { name: 'Create Plan' }).waitFor({ state: 'visible' });
    assert.equal(new URL(page.url()).pathname, '/curriculum');
    await page.getByRole('button', { name: 'Cancel' }).click();
    assert.equal(await page.getByText('Create New Term Plan').count(), 0);
  });

  it('creates a plan for the subject row of the chosen class, then opens it', async () => {
    const created = { ...PLAN, id: 'plan-new', term: 2, topic_count: 0 };
    const { page, calls } = await open('/curriculum', {
      get_subjects: { resolve: SUBJECTS },
      get_term_plans: { resolve: [] },
      create_term_plan: { resolve: created },
      get_plan_topics: { resolve: [] },
    });
    await page.getByRole('heading', { name: 'No term plans yet' }).waitFor();
    await page.getByRole('button', { name: 'New Term Plan' }).click();
    await page.getByLabel('Subject').click();
    assert.deepEqual(await page.getByRole('option').allTextContents(), ['English', 'Mathematics']);
    await page.getByRole('option', { name: 'Mathematics' }).click();
    await page.getByLabel('Class').click();
    await page.getByRole('option', { name: 'JSS2' }).click();
    await page.getByLabel('Term').click();
    await page.getByRole('option', { name: 'Term 2 (Jan–Apr)' }).click();
    await page.getByLabel('Academic Year').click();
    await page.getByRole('option', { name: '2025/2026' }).click();
    await screenshot(page, 'planning-create-plan');
    await page.getByRole('button', { name: 'Create Plan' }).click();
    await page.waitForURL('**/curriculum/plan-new');
    await page.getByRole('heading', { name: 'Plan not found.' }).waitFor();
    assert.deepEqual(callsOf(await calls(), 'get_subjects', 'get_term_plans', 'create_term_plan'), [
      ['get_subjects', { classLevel: null }],
      ['get_term_plans', { subjectId: null, classLevel: null }],
      ['create_term_plan', {
        subjectId: 'maths-jss2',
        subjectName: 'Mathematics',
        classLevel: 'JSS2',
        term: 2,
        academicYear: '2025/2026',
        title: null,
      }],
      ['get_term_plans', { subjectId: null, classLevel: null }],
    ]);
  });

  it('lists the plans, opens one on a click, and deletes one only when confirmed', async () => {
    const plans = [
      PLAN,
      { ...PLAN, id: 'plan-2', title: null, subject_name: 'English', term: 3, is_active: false, topic_count: 1 },
      { ...PLAN, id: 'plan-3', title: '', class_level: 'JSS1', term: 2, topic_count: 0 },
    ];
    const { page, calls } = await open('/curriculum', {
      get_subjects: { resolve: SUBJECTS },
      get_term_plans: { resolve: plans },
      delete_term_plan: { resolve: true },
      get_plan_topics: { resolve: TOPICS },
    });
    const rows = page.getByRole('link');
    await rows.first().waitFor();
    assert.deepEqual((await page.locator('main li').allInnerTexts()).map((t) => t.replace(/\s+/g, ' ').trim()), [
      'Mathematics — Term 1 (2025/2026) JSS2 • 2025/2026 • 3 topics Active',
      'English — Term 3 JSS2 • 2025/2026 • 1 topic',
      'Mathematics — Term 2 JSS1 • 2025/2026 • 0 topics Active',
    ]);
    await screenshot(page, 'planning-plans');

    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      void (asked.length === 1 ? dialog.dismiss() : dialog.accept());
    });
    const english = page.getByRole('link', { name: 'English — Term 3' });
    await english.hover();
    await english.getByRole('button', { name: 'Delete plan' }).click();
    await english.getByRole('button', { name: 'Delete plan' }).click();
    await english.waitFor({ state: 'detached' });
    assert.deepEqual(asked, Array(2).fill('Delete this term plan and all its topics?'));
    assert.deepEqual(callsOf(await calls(), 'delete_term_plan'), [['delete_term_plan', { planId: 'plan-2' }]]);
    assert.equal(new URL(page.url()).pathname, '/curriculum');

    await page.getByRole('link', { name: 'Mathematics — Term 1 (2025/2026)' }).click();
    await page.waitForURL('**/curriculum/plan-1');
  });
});

describe('one term plan', () => {
  it('in browser mode every plan is not found', async () => {
    const { page } = await open('/curriculum/plan-1');
    assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Plan not found.');
  });

  it('shows the weeks, the counts and a preview of the notes', async () => {
    const { page, problems } = await open('/curriculum/plan-1', PLAN_TABLE);
    assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Mathematics — Term 1 (2025/2026)');
    await page.getByText('JSS2 · 2025/2026 · 0/3 taught · 1/3 have notes').waitFor();
    assert.deepEqual(
      (await page.locator('main li').allInnerTexts()).map((t) => t.replace(/\s+/g, ' ').trim()),
      ['W1 Number Bases AI Notes 40 min lesson', 'W2 Fractions and Decimals 35 min lesson', 'W5 Algebraic Expressions 40 min lesson'],
    );
    await page.getByRole('button', { name: 'Add topic (Week 6)' }).waitFor();
    assert.equal(await row(page, 'Fractions and Decimals').getByRole('button', { name: 'Show notes' }).count(), 0);

    await row(page, 'Number Bases').getByRole('button', { name: 'Show notes' }).click();
    const preview = await page.getByTestId('notes-preview').textContent();
    assert.equal(preview, `${LONG_NOTES.slice(0, 600)}…`);
    await screenshot(page, 'planning-plan-detail');
    assert.deepEqual(problems, []);
  });

  it('adds, renames (Enter saves, Escape cancels), marks taught and deletes topics', async () => {
    const { page, calls } = await open('/curriculum/plan-1', {
      ...PLAN_TABLE,
      add_plan_topic: { resolve: topic('t4', 6, 'Statistics', { duration_minutes: 40 }) },
      update_plan_topic: { resolve: true },
      mark_plan_topic_taught: { resolve: true },
      delete_plan_topic: { resolve: true },
    });
    await page.getByRole('button', { name: 'Add topic (Week 6)' }).click();
    await page.getByLabel('Topic name', { exact: true }).fill('Discard me');
    await page.getByLabel('Topic name', { exact: true }).press('Escape');
    await page.getByRole('button', { name: 'Add topic (Week 6)' }).click();
    assert.equal(await page.getByLabel('Topic name', { exact: true }).inputValue(), '');
    await page.getByLabel('Topic name', { exact: true }).fill('   ');
    assert.equal(await page.getByRole('button', { name: 'Add', exact: true }).isDisabled(), true);
    await page.getByLabel('Topic name', { exact: true }).fill('  Statistics ');
    await page.getByLabel('Topic name', { exact: true }).press('Enter');
    await row(page, 'Statistics').waitFor();
    await page.getByRole('button', { name: 'Add topic (Week 7)' }).waitFor();

    const bases = row(page, 'Number Bases');
    await bases.hover();
    await bases.getByRole('button', { name: 'Rename topic' }).click();
    await page.getByLabel('New topic name').fill('Bases that were not saved');
    await page.getByLabel('New topic name').press('Escape');
    await bases.hover();
    await bases.getByRole('button', { name: 'Rename topic' }).click();
    assert.equal(await page.getByLabel('New topic name').inputValue(), 'Number Bases');
    await page.getByLabel('New topic name').fill('  Number Bases II ');
    await page.getByLabel('New topic name').press('Enter');
    await row(page, 'Number Bases II').waitFor();

    await row(page, 'Fractions and Decimals').getByRole('button', { name: 'Mark as taught' }).click();
    await page.getByText('1/4 taught').waitFor();
    await row(page, 'Fractions and Decimals').getByRole('button', { name: 'Mark as not taught' }).click();
    await page.getByText('0/4 taught').waitFor();

    await row(page, 'Statistics').getByRole('button', { name: 'Delete topic' }).click();
    await row(page, 'Statistics').waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Add topic (Week 6)' }).waitFor();

    assert.deepEqual(
      callsOf(await calls(), 'add_plan_topic', 'update_plan_topic', 'mark_plan_topic_taught', 'delete_plan_topic'),
      [
        ['add_plan_topic', { planId: 'plan-1', weekNumber: 6, topicName: 'Statistics', topicId: null, durationMinutes: null }],
        ['update_plan_topic', {
          topicId: 't1', topicName: 'Number Bases II', lessonNotes: null, objectives: null, activities: null, weekNumber: null, durationMinutes: null,
          expected: null,
        }],
        ['mark_plan_topic_taught', { topicId: 't2', isTaught: true }],
        ['mark_plan_topic_taught', { topicId: 't2', isTaught: false }],
        ['delete_plan_topic', { topicId: 't4' }],
      ],
    );
  });

  it('"Generate All Notes" writes notes for the topics without any, one after the other, each read again at its turn', async () => {
    const { page, calls } = await open('/curriculum/plan-1', { ...PLAN_TABLE, generate_plan_topic_ai: { deferred: true } });
    await page.getByRole('button', { name: 'Generate All Notes' }).click();
    // While a topic's notes are being written, the next topic waits.
    for (const t of [TOPICS[1], TOPICS[2]]) {
      await page.waitForFunction(() => window.__deferred.length > 0);
      await settled(page);
      assert.equal(await page.evaluate(() => window.__deferred.length), 1);
      await settleCall(page, 'generate_plan_topic_ai', { resolve: generated(t) });
    }
    await page.getByText('3/3 have notes').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Generate All Notes' }).isDisabled(), true);
    const generate = (t) => ['generate_plan_topic_ai', {
      planTopicId: t.id, topicName: t.topic_name, subject: 'Mathematics', classLevel: 'JSS2', durationMinutes: t.duration_minutes, expected: shown(t),
    }];
    assert.deepEqual(callsOf(await calls(), 'get_plan_topics', 'generate_plan_topic_ai'), [
      ['get_plan_topics', { planId: 'plan-1' }],
      ['get_plan_topics', { planId: 'plan-1' }],
      generate(TOPICS[1]),
      ['get_plan_topics', { planId: 'plan-1' }],
      generate(TOPICS[2]),
    ]);
    // The run expands nothing.
    assert.equal(await page.getByTestId('notes-preview').count(), 0);
  });

  it('"Generate All Notes" skips a topic that has notes by its turn, and its spinners show again after leaving and coming back', async () => {
    const { page, calls } = await open('/curriculum/plan-1', { ...PLAN_TABLE, generate_plan_topic_ai: { deferred: true } });
    await page.getByRole('button', { name: 'Generate All Notes' }).click();
    await page.waitForFunction(() => window.__deferred.length > 0);
    // Notes for week 5 are stored while week 2 is being written (the teacher's own, saved in the editor).
    const hers = { ...TOPICS[2], lesson_notes: 'Her own notes for week 5' };
    await storeNow(page, { resolve: [TOPICS[0], TOPICS[1], hers] });

    await page.getByRole('link', { name: 'Dashboard' }).click();
    await page.getByRole('heading', { level: 1, name: 'Dashboard', exact: true }).waitFor();
    await page.goBack();
    await row(page, 'Fractions and Decimals').waitFor();
    const busy = async (button) => (await button.isDisabled()) && (await button.locator('.animate-spin').count()) === 1;
    assert.equal(await busy(page.getByRole('button', { name: 'Generate All Notes' })), true);
    assert.equal(await busy(row(page, 'Fractions and Decimals').getByRole('button', { name: 'Generate lesson notes with AI' })), true);
    assert.equal(await busy(row(page, 'Number Bases').getByRole('button', { name: 'Generate lesson notes with AI' })), false);
    await stillness(page, 'main h1');
    await screenshot(page, 'planning-generate-all-back');

    await settleCall(page, 'generate_plan_topic_ai', { resolve: generated(TOPICS[1]) });
    await page.getByText('3/3 have notes').waitFor();
    await page.locator('main .animate-spin').waitFor({ state: 'detached' });
    assert.deepEqual(callsOf(await calls(), 'generate_plan_topic_ai').map(([, a]) => a.planTopicId), ['t2']);
    assert.equal(await row(page, 'Algebraic Expressions').getByText('Notes', { exact: true }).count(), 1);
  });

  it('a topic\'s AI button asks before it replaces notes, and shows the new ones', async () => {
    const { page, calls } = await open('/curriculum/plan-1', {
      ...PLAN_TABLE,
      generate_plan_topic_ai: { lookup: { arg: 'planTopicId', values: { t1: generated(TOPICS[0]), t2: generated(TOPICS[1]) } } },
    });
    const asked = [];
    page.on('dialog', (dialog) => {
      asked.push(dialog.message());
      void (asked.length === 1 ? dialog.dismiss() : dialog.accept());
    });
    const generate = (name) => row(page, name).getByRole('button', { name: 'Generate lesson notes with AI' }).click();
    await generate('Number Bases');
    assert.deepEqual(callsOf(await calls(), 'generate_plan_topic_ai'), []);
    await generate('Number Bases');
    await page.getByTestId('notes-preview').getByText('Notes for Number Bases').waitFor();
    // A topic without notes does not ask.
    await generate('Fractions and Decimals');
    await page.getByTestId('notes-preview').getByText('Notes for Fractions and Decimals').waitFor();
    assert.deepEqual(asked, Array(2).fill('"Number Bases" already has lesson notes. Replace them with new notes written by AI?'));
    assert.deepEqual(callsOf(await calls(), 'generate_plan_topic_ai').map(([, args]) => args.planTopicId), ['t1', 't2']);
  });

  it('a topic\'s AI button tells the program what its row showed; a refusal shows its notice under the row, over the list as stored', async () => {
    const { page, calls, problems } = await open('/curriculum/plan-1', { ...PLAN_TABLE, generate_plan_topic_ai: { deferred: true } });
    const generate = (name) => row(page, name).getByRole('button', { name: 'Generate lesson notes with AI' }).click();

    // Another program stores notes for week 2 after the plan was read; the row still shows none.
    await generate('Fractions and Decimals');
    const elsewhere = { ...TOPICS[1], lesson_notes: 'Notes stored elsewhere', objectives: '["Theirs"]' };
    await storeNow(page, { resolve: [TOPICS[0], elsewhere, TOPICS[2]] });
    await settleCall(page, 'generate_plan_topic_ai', { reject: NOT_STORED });
    const notes = row(page, 'Fractions and Decimals').getByRole('alert');
    await notes.getByText(notStoredNotice(2, 'Fractions and Decimals'), { exact: true }).waitFor();
    await page.getByText('2/3 have notes').waitFor();
    assert.equal(await row(page, 'Fractions and Decimals').getByText('Notes', { exact: true }).count(), 1);

    // Week 5 is renamed while the model writes: nothing lands under the new name.
    await generate('Algebraic Expressions');
    const renamed = { ...TOPICS[2], topic_name: 'Photosynthesis' };
    await storeNow(page, { resolve: [TOPICS[0], elsewhere, renamed] });
    await settleCall(page, 'generate_plan_topic_ai', { reject: TOPIC_CHANGED });
    await row(page, 'Photosynthesis').getByRole('alert').getByText(topicChangedNotice(5, 'Algebraic Expressions'), { exact: true }).waitFor();
    assert.equal(await row(page, 'Photosynthesis').getByText('Notes', { exact: true }).count(), 0);
    await stillness(page, 'main');
    await screenshot(page, 'planning-plan-notices');

    const ask = (t) => ['generate_plan_topic_ai', {
      planTopicId: t.id, topicName: t.topic_name, subject: 'Mathematics', classLevel: 'JSS2', durationMinutes: t.duration_minutes, expected: shown(t),
    }];
    assert.deepEqual(callsOf(await calls(), 'get_plan_topics', 'generate_plan_topic_ai').slice(1), [
      ask(TOPICS[1]),
      ['get_plan_topics', { planId: 'plan-1' }],
      ask(TOPICS[2]),
      ['get_plan_topics', { planId: 'plan-1' }],
    ]);
    // Each notice goes with its own row, and goes when dismissed.
    await notes.getByRole('button', { name: 'Dismiss' }).click();
    await notes.waitFor({ state: 'detached' });
    assert.equal(await page.getByRole('alert').count(), 1);
    assert.deepEqual(problems, []);
  });

  it('"AI Suggest Topics" adds each suggested name against the topics as stored then: no name twice, no week twice', async () => {
    const { page, calls } = await open('/curriculum/plan-1', {
      ...PLAN_TABLE,
      suggest_term_topics: { deferred: true },
      add_plan_topic: { deferred: true },
    });
    const suggest = page.getByRole('button', { name: 'AI Suggest Topics' });
    await suggest.click();
    // Still running after the teacher leaves the plan and comes back.
    await page.getByRole('link', { name: 'Dashboard' }).click();
    await page.getByRole('heading', { level: 1, name: 'Dashboard', exact: true }).waitFor();
    await page.goBack();
    await row(page, 'Number Bases').waitFor();
    assert.equal(await suggest.isDisabled(), true);
    assert.equal(await suggest.locator('.animate-spin').count(), 1);

    // Meanwhile week 6 is taken (by a topic added by hand, say).
    const stored = [...TOPICS, topic('t6', 6, 'Geometry')];
    await storeNow(page, { resolve: stored });
    await settleCall(page, 'suggest_term_topics', { resolve: ['number bases', 'Statistics', 'GEOMETRY', 'Probability', 'Statistics'] });
    for (const added of [topic('t7', 7, 'Statistics'), topic('t8', 8, 'Probability')]) {
      await page.waitForFunction(() => window.__deferred.some((d) => d.name === 'add_plan_topic'));
      stored.push(added);
      await storeNow(page, { resolve: stored });
      await settleCall(page, 'add_plan_topic', { resolve: added });
    }
    await page.waitForFunction(() => !document.querySelector('main .animate-spin'));
    await row(page, 'Probability').waitFor();
    assert.deepEqual(callsOf(await calls(), 'suggest_term_topics', 'add_plan_topic'), [
      ['suggest_term_topics', { subject: 'Mathematics', classLevel: 'JSS2', term: 1, numWeeks: 10 }],
      ['add_plan_topic', { planId: 'plan-1', weekNumber: 7, topicName: 'Statistics', topicId: null, durationMinutes: null }],
      ['add_plan_topic', { planId: 'plan-1', weekNumber: 8, topicName: 'Probability', topicId: null, durationMinutes: null }],
    ]);
    // Each name was checked against a fresh read.
    assert.equal(callsOf(await calls(), 'get_plan_topics').length, 2 + 5);
    assert.equal(await suggest.isDisabled(), false);
  });

  it('an empty plan offers to add by hand or by suggestion', async () => {
    const { page } = await open('/curriculum/plan-1', { get_term_plans: { resolve: [PLAN] }, get_plan_topics: { resolve: [] } });
    await page.getByText('No topics yet. Add topics manually or let AI suggest them.').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Generate All Notes' }).isDisabled(), true);
    await page.getByRole('button', { name: 'Add topic (Week 1)' }).waitFor();
    await page.getByRole('button', { name: 'Add Manually' }).click();
    await page.getByPlaceholder('Topic name…').waitFor();
  });
});

describe('the lesson notes editor', () => {
  async function editor(table = {}) {
    const opened = await open('/curriculum/plan-1', { ...PLAN_TABLE, ...table });
    await row(opened.page, 'Number Bases').getByRole('button', { name: 'View / edit lesson notes' }).click();
    await opened.page.getByRole('dialog').waitFor();
    return opened;
  }

  it('saves the notes and the two lists as JSON texts; a stored "null" opens empty', async () => {
    const { page, calls } = await editor({ update_plan_topic: { resolve: true } });
    const dialog = page.getByRole('dialog');
    await dialog.getByText('Week 1 · Mathematics · JSS2').waitFor();
    assert.equal(await dialog.getByRole('heading').textContent(), 'Number Bases');
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), LONG_NOTES);
    await dialog.getByLabel('Lesson notes').fill('Base two counts in twos.');

    await dialog.getByRole('tab', { name: 'Objectives' }).click();
    assert.equal(await dialog.getByLabel('Objective 1', { exact: true }).inputValue(), 'Convert 1011 to base ten');
    await dialog.getByRole('button', { name: '+ Add objective' }).click();
    await dialog.getByLabel('Objective 2', { exact: true }).fill('Count in base five');

    await dialog.getByRole('tab', { name: 'Activities' }).click();
    await dialog.getByText('Introduction, teaching, practice, and wrap-up activities.').waitFor();
    assert.equal(await dialog.getByRole('textbox').count(), 0);
    await dialog.getByRole('button', { name: '+ Add activity' }).click();
    await dialog.getByRole('button', { name: '+ Add activity' }).click();
    await dialog.getByLabel('Activity 1', { exact: true }).fill('Group work with bottle tops');
    await screenshot(page, 'planning-notes-editor');

    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByText('Saved ✓').waitFor();
    // One call: the program stores the notes only while they are still those the editor was given.
    assert.deepEqual(callsOf(await calls(), 'get_plan_topics', 'update_plan_topic').slice(2), [
      ['update_plan_topic', {
        topicId: 't1',
        topicName: null,
        lessonNotes: 'Base two counts in twos.',
        objectives: '["Convert 1011 to base ten","Count in base five"]',
        activities: '["Group work with bottle tops",""]',
        weekNumber: null,
        durationMinutes: null,
        expected: { lessonNotes: LONG_NOTES, objectives: '["Convert 1011 to base ten"]', activities: 'null' },
      }],
    ]);
    // A second save expects what the first stored.
    await dialog.getByRole('tab', { name: 'Lesson Notes' }).click();
    await dialog.getByLabel('Lesson notes').fill('Base two counts in twos, and base five in fives.');
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await page.waitForFunction(() => window.__calls.filter((c) => c.name === 'update_plan_topic').length === 2);
    assert.deepEqual(callsOf(await calls(), 'update_plan_topic')[1][1].expected, {
      lessonNotes: 'Base two counts in twos.',
      objectives: '["Convert 1011 to base ten","Count in base five"]',
      activities: '["Group work with bottle tops",""]',
    });
    // The plan screen takes the saved notes: the preview shows them once the editor closes.
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await row(page, 'Number Bases').getByRole('button', { name: 'Show notes' }).click();
    assert.equal(await page.getByTestId('notes-preview').textContent(), 'Base two counts in twos, and base five in fives.');
  });

  it('a failed save keeps the edits and shows the failure', async () => {
    const failure = 'database is locked';
    const { page } = await editor({ update_plan_topic: { reject: failure } });
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Lesson notes').fill('Unsaved but kept');
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByText(failure).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Unsaved but kept');
  });

  // What a generation that ended after the plan was loaded (the teacher was on another screen meanwhile)
  // stored for "Fractions and Decimals": its activities as records, as models sometimes write them.
  const STORED_T2 = {
    ...TOPICS[1],
    lesson_notes: 'Fractions written while you were away',
    objectives: '["Change 1/4 to a decimal"]',
    activities: '[{"activity":"Introduction","duration":"5 mins","description":"Teacher cuts an orange into four."},' +
      '{"title":"Practice","duration":20,"description":"Pairs change fractions to decimals."}]',
    is_ai_generated: true,
  };
  const WORDS_T2 = ['Introduction (5 mins): Teacher cuts an orange into four.', 'Practice (20 mins): Pairs change fractions to decimals.'];
  const fields = (dialog) => dialog.getByRole('textbox').evaluateAll((boxes) => boxes.map((b) => b.value));

  it('opens on the topic as stored now, records shown as words, and the plan shows it too', async () => {
    const { page, calls } = await open('/curriculum/plan-1', { ...PLAN_TABLE, update_plan_topic: { resolve: true } });
    await page.getByText('1/3 have notes').waitFor();
    await storeNow(page, { resolve: [TOPICS[0], STORED_T2, TOPICS[2]] });
    await row(page, 'Fractions and Decimals').getByRole('button', { name: 'View / edit lesson notes' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByRole('heading', { name: 'Fractions and Decimals' }).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Fractions written while you were away');
    await dialog.getByRole('tab', { name: 'Activities' }).click();
    assert.deepEqual(await fields(dialog), WORDS_T2);
    await screenshot(page, 'planning-notes-editor-stored');
    // The plan's counts and badges follow what was read.
    await page.getByText('2/3 have notes').waitFor();
    assert.equal(await row(page, 'Fractions and Decimals').getByText('Notes', { exact: true }).count(), 1);

    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByText('Saved ✓').waitFor();
    assert.deepEqual(callsOf(await calls(), 'get_plan_topics', 'update_plan_topic'), [
      ['get_plan_topics', { planId: 'plan-1' }],
      ['get_plan_topics', { planId: 'plan-1' }],
      ['update_plan_topic', {
        topicId: 't2',
        topicName: null,
        lessonNotes: 'Fractions written while you were away',
        objectives: '["Change 1/4 to a decimal"]',
        activities: JSON.stringify(WORDS_T2),
        weekNumber: null,
        durationMinutes: null,
        expected: seen(STORED_T2),
      }],
    ]);
  });

  it('"Open full notes →" reads the stored topic too, and a failed read opens the topic as listed', async () => {
    const stored = { ...TOPICS[0], lesson_notes: 'Number bases, as stored now' };
    const { page, calls, problems } = await open('/curriculum/plan-1', PLAN_TABLE);
    await storeNow(page, { resolve: [stored, TOPICS[1], TOPICS[2]] });
    await row(page, 'Number Bases').getByRole('button', { name: 'Show notes' }).click();
    await page.getByRole('button', { name: 'Open full notes →' }).click();
    const dialog = page.getByRole('dialog');
    await dialog.getByText('Number bases, as stored now').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });

    await storeNow(page, { reject: 'database is locked' });
    await row(page, 'Number Bases').getByRole('button', { name: 'View / edit lesson notes' }).click();
    await dialog.waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Number bases, as stored now');
    assert.deepEqual(callsOf(await calls(), 'get_plan_topics').length, 3);
    assert.deepEqual(problems, []);
  });

  // Notes another writer stored for week 1 while the editor was open: its activities as a record.
  const STORED_T1 = { ...TOPICS[0], lesson_notes: 'Notes the model wrote meanwhile', activities: '[{"step":"Recap","time":"5 mins"}]' };

  it('a refused save keeps her edits and lets her choose: her text, saved over the stored notes knowingly', async () => {
    const { page, calls } = await editor({ update_plan_topic: { resolve: false } });
    const dialog = page.getByRole('dialog');
    const save = dialog.getByRole('button', { name: 'Save Notes' });
    await dialog.getByLabel('Lesson notes').fill('My own edit');
    await storeNow(page, { resolve: [STORED_T1, TOPICS[1], TOPICS[2]] });
    await save.click();
    await dialog.getByRole('status').getByText(REFUSED_KEPT, { exact: true }).waitFor();
    await dialog.getByText(NEWER_NOTES).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'My own edit');
    assert.equal(await save.isDisabled(), true);
    // The stored notes begin to show in the choice.
    await dialog.getByRole('alert').getByText('Notes the model wrote meanwhile').waitFor();
    await stillness(page, '[role=dialog]');
    await screenshot(page, 'planning-notes-editor-refused');
    assert.deepEqual(callsOf(await calls(), 'update_plan_topic', 'get_plan_topics').slice(2), [
      ['update_plan_topic', {
        topicId: 't1', topicName: null, lessonNotes: 'My own edit', objectives: '["Convert 1011 to base ten"]', activities: '[]',
        weekNumber: null, durationMinutes: null, expected: seen(TOPICS[0]),
      }],
      ['get_plan_topics', { planId: 'plan-1' }],
    ]);

    await dialog.getByRole('button', { name: 'Keep my text' }).click();
    await dialog.getByText(NEWER_NOTES).waitFor({ state: 'detached' });
    assert.equal(await dialog.getByRole('status').textContent(), 'Supports .docx, .doc, .txt, .md');
    await storeNow(page, { resolve: [TOPICS[0], TOPICS[1], TOPICS[2]] });
    await page.evaluate(() => (window.__bridgeTable.update_plan_topic = { resolve: true }));
    await save.click();
    await dialog.getByText('Saved ✓').waitFor();
    assert.deepEqual(callsOf(await calls(), 'update_plan_topic').at(-1)[1].expected, seen(STORED_T1));
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'My own edit');
  });

  it('a refused save without edits shows the stored notes; with edits she may take the stored notes', async () => {
    const { page, calls } = await editor({ update_plan_topic: { resolve: false } });
    const dialog = page.getByRole('dialog');
    await storeNow(page, { resolve: [STORED_T1, TOPICS[1], TOPICS[2]] });
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByRole('status').getByText(REFUSED_SHOWN, { exact: true }).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Notes the model wrote meanwhile');
    assert.equal(await dialog.getByText(NEWER_NOTES).count(), 0);
    await dialog.getByRole('tab', { name: 'Activities' }).click();
    assert.deepEqual(await fields(dialog), ['Recap (5 mins)']);
    await dialog.getByRole('tab', { name: 'Lesson Notes' }).click();
    await stillness(page, '[role=dialog]');
    await screenshot(page, 'planning-notes-editor-changed');

    // Newer notes again, this time over an edit: she takes them.
    await dialog.getByLabel('Lesson notes').fill('An edit she will give up');
    const newer = { ...STORED_T1, lesson_notes: 'Newer still', objectives: '["Count in base five"]' };
    await storeNow(page, { resolve: [newer, TOPICS[1], TOPICS[2]] });
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByText(NEWER_NOTES).waitFor();
    await dialog.getByRole('button', { name: 'Take the stored notes' }).click();
    await dialog.getByText(NEWER_NOTES).waitFor({ state: 'detached' });
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Newer still');
    await dialog.getByRole('tab', { name: 'Objectives' }).click();
    assert.deepEqual(await fields(dialog), ['Count in base five']);
    assert.deepEqual(callsOf(await calls(), 'update_plan_topic').map(([, a]) => [a.lessonNotes, a.expected.lessonNotes]), [
      [LONG_NOTES, LONG_NOTES],
      ['An edit she will give up', 'Notes the model wrote meanwhile'],
    ]);
  });

  it('a refused save whose read of the stored notes fails keeps the edits and shows the failure', async () => {
    const { page, calls } = await editor({ update_plan_topic: { resolve: false } });
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Lesson notes').fill('Kept for another try');
    await storeNow(page, { reject: 'database is locked' });
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByRole('status').getByText('database is locked').waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Kept for another try');
    assert.equal(callsOf(await calls(), 'update_plan_topic').length, 1);
    assert.equal(await dialog.getByRole('button', { name: 'Save Notes' }).isDisabled(), false);
  });

  it('an answer that lands while she types waits for her choice; a save while the model writes is stored and its answer is not', async () => {
    const { page, calls } = await editor({ update_plan_topic: { resolve: true }, generate_plan_topic_ai: { deferred: true } });
    const dialog = page.getByRole('dialog');
    page.on('dialog', (d) => void d.accept());
    await dialog.getByRole('button', { name: 'Generate with AI' }).click();
    await dialog.getByRole('button', { name: 'Generating…' }).waitFor();
    await dialog.getByLabel('Lesson notes').fill('Typed while the model wrote');
    await settleCall(page, 'generate_plan_topic_ai', { resolve: generated(TOPICS[0]) });
    await dialog.getByText(NEWER_NOTES).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Typed while the model wrote');
    await dialog.getByRole('alert').getByText('Notes for Number Bases').waitFor();
    await dialog.getByRole('button', { name: 'Take the stored notes' }).click();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Notes for Number Bases');

    // Again, and this time she saves while the model writes: Save Notes stays usable.
    await dialog.getByRole('button', { name: 'Generate with AI' }).click();
    await dialog.getByRole('button', { name: 'Generating…' }).waitFor();
    await dialog.getByLabel('Lesson notes').fill('Saved while the model wrote');
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByText('Saved ✓').waitFor();
    await storeNow(page, { resolve: [{ ...generated(TOPICS[0]), lesson_notes: 'Saved while the model wrote' }, TOPICS[1], TOPICS[2]] });
    await settleCall(page, 'generate_plan_topic_ai', { reject: NOT_STORED });
    const notice = dialog.getByRole('alert').filter({ hasText: notStoredNotice(1, 'Number Bases') });
    await notice.waitFor();
    await dialog.getByRole('button', { name: 'Generate with AI' }).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Saved while the model wrote');
    assert.equal(await dialog.getByText(NEWER_NOTES).count(), 0);
    await stillness(page, 'body');
    await screenshot(page, 'planning-notes-not-stored');
    assert.deepEqual(callsOf(await calls(), 'update_plan_topic').map(([, a]) => [a.lessonNotes, a.expected.lessonNotes]), [
      ['Saved while the model wrote', 'Notes for Number Bases'],
    ]);

    // The notice stays with the week's row once the editor is closed, until dismissed.
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    const rowNotice = row(page, 'Number Bases').getByRole('alert');
    assert.equal(await rowNotice.textContent(), notStoredNotice(1, 'Number Bases'));
    await rowNotice.getByRole('button', { name: 'Dismiss' }).click();
    await rowNotice.waitFor({ state: 'detached' });
  });

  it('"Keep my text" keeps the notes she typed while the model wrote, with the model\'s objectives and activities', async () => {
    const { page, calls } = await editor({ update_plan_topic: { resolve: true }, generate_plan_topic_ai: { deferred: true } });
    const dialog = page.getByRole('dialog');
    page.on('dialog', (d) => void d.accept());
    await dialog.getByRole('button', { name: 'Generate with AI' }).click();
    await dialog.getByLabel('Lesson notes').fill('Typed while the model wrote');
    const answer = generated(TOPICS[0]);
    await settleCall(page, 'generate_plan_topic_ai', { resolve: answer });
    await dialog.getByText(NEWER_NOTES).waitFor();
    await dialog
      .getByText('"Keep my text" keeps your lesson notes; the objectives and activities come from the stored notes.', { exact: true })
      .waitFor();
    await stillness(page, '[role=dialog]');
    await screenshot(page, 'planning-notes-keep-choice');

    await dialog.getByRole('button', { name: 'Keep my text' }).click();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Typed while the model wrote');
    await dialog.getByRole('tab', { name: 'Objectives' }).click();
    assert.deepEqual(await fields(dialog), ['Explain']);
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByText('Saved ✓').waitFor();
    assert.deepEqual(callsOf(await calls(), 'update_plan_topic'), [
      ['update_plan_topic', {
        topicId: 't1', topicName: null, lessonNotes: 'Typed while the model wrote', objectives: '["Explain"]', activities: '["Practise"]',
        weekNumber: null, durationMinutes: null, expected: seen(answer),
      }],
    ]);
  });

  it('a save on a week deleted elsewhere says so, and her text stays until she closes the notes', async () => {
    const { page } = await editor({ update_plan_topic: { resolve: false } });
    const dialog = page.getByRole('dialog');
    await dialog.getByLabel('Lesson notes').fill('Notes for a week that is gone');
    await storeNow(page, { resolve: [TOPICS[1], TOPICS[2]] });
    await dialog.getByRole('button', { name: 'Save Notes' }).click();
    await dialog.getByRole('status').getByText(WEEK_GONE, { exact: true }).waitFor();
    assert.equal(await dialog.getByLabel('Lesson notes').inputValue(), 'Notes for a week that is gone');
    assert.equal(await dialog.getByRole('button', { name: 'Save Notes' }).isDisabled(), true);
    assert.equal(await dialog.getByRole('button', { name: 'Generate with AI' }).isDisabled(), true);
    // Behind it the plan shows what is stored.
    await row(page, 'Number Bases').waitFor({ state: 'detached' });
    await page.getByText('0/2 have notes').waitFor();
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    await dialog.waitFor({ state: 'detached' });
  });

  it('uploads notes from .docx and .txt, and says why other files are refused', async () => {
    const { page } = await editor();
    const dialog = page.getByRole('dialog');
    const input = dialog.locator('input[type=file]');
    await dialog.getByLabel('Lesson notes').fill('');
    await dialog.getByText('Write notes, upload a file (.txt / .md), or generate with AI.').waitFor();
    await dialog.getByRole('tab', { name: 'Objectives' }).click();

    await input.setInputFiles(DOCX);
    await dialog.getByRole('tab', { name: 'Lesson Notes', selected: true }).waitFor();
    assert.match(await dialog.getByLabel('Lesson notes').inputValue(), /^Fractions for JSS1\n\nA fraction names/);

    for (const [file, sentence] of [
      [textFile('old.doc', 'not a zip at all'), '.doc format is not fully supported. Please save as .docx and try again.'],
      [textFile('scan.pdf', '%PDF'), 'Unsupported file type. Please use .docx, .doc, .txt, or .md.'],
      [textFile('blank.txt', '\n  \n'), 'The file appears to be empty or could not be read.'],
    ]) {
      await input.setInputFiles(file);
      await dialog.getByRole('alert').getByText(sentence).waitFor();
    }
    await input.setInputFiles(textFile('Homework.TXT', '\n1. Convert 12 to base two\n'));
    await dialog.getByRole('alert').waitFor({ state: 'detached' });
    // The file is read after the alert goes: wait for its text to arrive.
    const notes = await dialog.getByLabel('Lesson notes').elementHandle();
    await page.waitForFunction((area) => area.value.endsWith('base two'), notes);
    assert.match(await dialog.getByLabel('Lesson notes').inputValue(), /4\/8\.\n\n---\n\n1\. Convert 12 to base two$/);
  });
});
