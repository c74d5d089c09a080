// A teacher writes her own notes for a week while the model is still writing notes for the plan, in the real
// window against a stand-in model server whose answers the test holds and lets go: what she saves stays stored,
// the model's answer that comes after is not stored and she is told so, her typing is never replaced unseen, the
// work still running shows when she comes back to the plan, and suggestions fill each week once. Another program
// on the same data folder stands for a second window or another teacher: what it stores after the plan was read
// is never replaced by an answer the plan asked for, and the plan then shows it.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import {
  buttonIn, closeWithModel, invoke, invokeElsewhere, openWithModel, saveScreenshot, signIn, sql, topicButton, waitUntil,
} from './lib/app.mjs';

const notesFor = (topic) => ({
  lesson_notes: `${topic}, as Nyela writes it.\nIntroduction: a market scene in Naira.`,
  objectives: [`Explain ${topic}`],
  activities: ['Starter (5 min): a market question', 'Pairs (20 min): worked examples'],
});
const NOT_STORED = (week, topic) =>
  `Nyela's notes for Week ${week} (${topic}) were not stored, because the week's notes changed after this plan showed them. The notes stored now stay.`;
const TOPIC_CHANGED = (week, topic) =>
  `Nyela's notes for Week ${week} (${topic}) were not stored, because the week's topic or lesson length changed after this plan showed it.`;
const KEEPS_NOTES_ONLY = '"Keep my text" keeps your lesson notes; the objectives and activities come from the stored notes.';
const NEWER_NOTES = 'Newer notes for this week are stored. Your text is kept here, not saved.';
const REFUSED = 'These notes were changed while you had them open, so nothing was saved.';

// An answer the model gives only once the test lets it go.
function heldAnswer() {
  let release;
  const answer = new Promise((resolve) => (release = resolve));
  return { answer, release };
}

describe('her own notes while the model writes', () => {
  let home;
  let model;
  let window;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    await signIn(window, 'teacher', 'mentor4821');
    await window.waitFor(`return location.pathname === '/dashboard' && !!document.querySelector('main');`, { what: 'the dashboard' });
  });
  after(() => closeWithModel({ window, model, home }));

  const button = (text) => buttonIn(window, text);
  const titled = (title, topic) => topicButton(window, title, topic);
  const has = (text) => `document.querySelector('main')?.innerText.includes(${JSON.stringify(text)})`;
  const dialogHas = (text) => `document.querySelector('[role=dialog]')?.innerText.includes(${JSON.stringify(text)})`;
  const noticesHave = (text) => `[...document.querySelectorAll('[role=alert]')].some((a) => a.innerText.includes(${JSON.stringify(text)}))`;
  const rowOf = (topic) => `[...document.querySelectorAll('main li')].find((li) => li.getAttribute('aria-label') === ${JSON.stringify(topic)})`;
  const rowNoticeHas = (topic, text) => `${rowOf(topic)}?.querySelector('[role=alert]')?.innerText.includes(${JSON.stringify(text)})`;
  const notesField = () => window.execute(`return document.querySelector('[role=dialog] textarea[aria-label="Lesson notes"]').value;`);
  const saveDisabled = () => window.execute(`return [...document.querySelectorAll('[role=dialog] button')]
    .find((b) => b.textContent.trim() === 'Save Notes').disabled;`);
  // A button that is disabled and shows the spinning loader, as a running command's button does.
  const busy = (script) => `const b = ${script}; return !!b && b.disabled && !!b.querySelector('.animate-spin');`;
  const mainButton = (text) => `[...document.querySelectorAll('main button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)})`;
  const rowButton = (title, topic) => `[...document.querySelectorAll('li')].find((li) => li.getAttribute('aria-label') === ${JSON.stringify(topic)})
    ?.querySelector('button[title=${JSON.stringify(title)}]')`;
  const asked = (topic) => model.chats.filter((c) => c.messages.at(-1).content.includes(`- Topic: ${topic}\n`)).length;

  const rows = (planId) =>
    sql(home, `SELECT week_number, topic_name, lesson_notes, objectives, activities, is_ai_generated FROM term_plan_topics
      WHERE plan_id = '${planId}' ORDER BY week_number, rowid`);
  const stored = (planId, topic) => rows(planId).find((r) => r.topic_name === topic);

  // A plan of Mathematics for JSS2 with these topics in weeks 1, 2, …, shown on its screen.
  async function openPlan(title, topics) {
    const { value: subjects } = await invoke(window, 'get_subjects', { classLevel: 'JSS2' });
    const maths = subjects.find((s) => s.name === 'Mathematics');
    const { value: plan } = await invoke(window, 'create_term_plan', {
      subjectId: maths.id, subjectName: 'Mathematics', classLevel: 'JSS2', term: 1, academicYear: '2025/2026', title,
    });
    for (const [i, topicName] of topics.entries()) {
      await invoke(window, 'add_plan_topic', { planId: plan.id, weekNumber: i + 1, topicName, topicId: null, durationMinutes: null });
    }
    // From the Dashboard, so that nothing of the case before stays open.
    await window.execute(`history.pushState(null, '', '/dashboard'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.waitFor(`return document.querySelector('main h1')?.textContent === 'Dashboard';`, { what: 'the dashboard' });
    await window.execute(`history.pushState(null, '', '/curriculum/${plan.id}'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.waitFor(`return document.querySelector('main h1')?.textContent === ${JSON.stringify(title)} &&
      ${has(`0/${topics.length} have notes`)};`, { what: `the plan "${title}"` });
    return plan.id;
  }

  async function openEditor(topic) {
    await window.click(await titled('View / edit lesson notes', topic));
    await window.waitFor(`return document.querySelector('[role=dialog] h2')?.textContent === ${JSON.stringify(topic)};`,
      { what: `the editor of ${topic}` });
  }

  async function typeNotes(text) {
    await window.type(await window.find('[role=dialog] textarea[aria-label="Lesson notes"]'), text);
  }

  async function saveNotes() {
    await window.click(await button('Save Notes'));
    await window.waitFor(`return ${dialogHas('Saved ✓')};`, { what: 'the saved notes' });
  }

  async function closeEditor() {
    await window.click(await button('Cancel'));
    await window.waitFor(`return !document.querySelector('[role=dialog]');`, { what: 'the editor to close' });
  }

  // To the Dashboard and back to the plan, through the header's link and the window's history.
  async function leaveAndComeBack(planId, title) {
    await window.click(await window.find('header a[href="/dashboard"]'));
    await window.waitFor(`return location.pathname === '/dashboard' && document.querySelector('main h1')?.textContent === 'Dashboard';`,
      { what: 'the dashboard' });
    await window.execute('history.back();');
    await window.waitFor(`return location.pathname === '/curriculum/${planId}' &&
      document.querySelector('main h1')?.textContent === ${JSON.stringify(title)};`, { what: 'the plan again' });
  }

  // The pictures are taken once nothing moves but the spinners.
  const still = () => window.waitFor(`return document.getAnimations().every((a) => a.playState === 'finished' ||
    a.effect?.target?.closest?.('.animate-spin'));`, { what: 'the screen to settle' });

  it('1: her save while the model writes that week is stored, and the answer after it is not', async () => {
    const topic = 'Linear Equations';
    const planId = await openPlan('Case 1', [topic, 'Inequalities']);
    const reply = heldAnswer();
    model.answerTo(/- Topic: Linear Equations\n/, reply.answer);

    await openEditor(topic);
    await window.click(await button('Generate with AI'));
    await waitUntil(() => asked(topic) === 1, { what: 'the model to be asked' });
    await window.waitFor(`return ${dialogHas('Generating…')};`, { what: 'the editor to show the generation' });
    // Save Notes stays usable while the model writes.
    assert.equal(await saveDisabled(), false);
    await typeNotes('My own notes on balancing both sides.');
    await saveNotes();
    const mine = { week_number: 1, topic_name: topic, lesson_notes: 'My own notes on balancing both sides.', objectives: '[]', activities: '[]', is_ai_generated: 0 };
    assert.deepEqual(stored(planId, topic), mine);

    reply.release(JSON.stringify(notesFor(topic)));
    await window.waitFor(`return ${dialogHas('Generate with AI')};`, { what: 'the generation to end' });
    assert.deepEqual(stored(planId, topic), mine);
    await window.waitFor(`return ${noticesHave(NOT_STORED(1, topic))};`, { what: 'the notice that the answer was not stored' });
    assert.equal(await notesField(), mine.lesson_notes);
    assert.equal(await window.execute(`return ${dialogHas(NEWER_NOTES)};`), false);
    await still();
    await saveScreenshot(window, 'window-plan-save-while-generating');

    await closeEditor();
    assert.equal(await window.execute(`return ${has('1/2 have notes')};`), true);
    assert.equal(await window.execute(`return ${rowNoticeHas(topic, NOT_STORED(1, topic))};`), true);
    await window.click(await window.find('main li [role=alert] button[aria-label="Dismiss"]'));
    await window.waitFor(`return !${noticesHave(NOT_STORED(1, topic))};`, { what: 'the notice to go' });
  });

  it('2: Generate All skips the weeks she saved after it began, and shows as running when she comes back', async () => {
    const title = 'Case 2';
    const planId = await openPlan(title, ['Number Bases', 'Fractions', 'Decimals']);
    const reply = heldAnswer();
    model.answerTo(/- Topic: Number Bases\n/, reply.answer);

    await window.click(await button('Generate All Notes'));
    await waitUntil(() => asked('Number Bases') === 1, { what: 'the model to be asked for week 1' });
    // Her notes for a later week, before the run reaches it.
    await openEditor('Decimals');
    await typeNotes('My decimals notes.');
    await saveNotes();
    await closeEditor();

    await leaveAndComeBack(planId, title);
    await window.waitFor(busy(mainButton('Generate All Notes')), { what: 'Generate All Notes to show as running' });
    await window.waitFor(busy(rowButton('Generate lesson notes with AI', 'Number Bases')), { what: 'week 1 to show as being written' });
    await still();
    await saveScreenshot(window, 'window-plan-generate-all-back');

    // The editor of a week the run has not reached yet: she writes and saves there too.
    await openEditor('Fractions');
    assert.equal(await notesField(), '');
    await typeNotes('My fractions notes.');
    await saveNotes();
    await closeEditor();

    reply.release(JSON.stringify(notesFor('Number Bases')));
    await window.waitFor(`return ${has('3/3 have notes')} && !document.querySelector('main .animate-spin');`, { what: 'the run to end' });
    assert.equal(asked('Number Bases'), 1);
    assert.equal(asked('Fractions'), 0);
    assert.equal(asked('Decimals'), 0);
    assert.deepEqual(rows(planId), [
      { week_number: 1, topic_name: 'Number Bases', lesson_notes: notesFor('Number Bases').lesson_notes,
        objectives: JSON.stringify(notesFor('Number Bases').objectives), activities: JSON.stringify(notesFor('Number Bases').activities),
        is_ai_generated: 1 },
      { week_number: 2, topic_name: 'Fractions', lesson_notes: 'My fractions notes.', objectives: '[]', activities: '[]', is_ai_generated: 0 },
      { week_number: 3, topic_name: 'Decimals', lesson_notes: 'My decimals notes.', objectives: '[]', activities: '[]', is_ai_generated: 0 },
    ]);
    // The screen says what is stored: the AI badge on week 1 only, no notice.
    assert.deepEqual(await window.execute(`return [...document.querySelectorAll('main li')].map((li) => li.innerText.replace(/\\s+/g, ' ').trim());`), [
      'W1 Number Bases AI Notes 40 min lesson', 'W2 Fractions Notes 40 min lesson', 'W3 Decimals Notes 40 min lesson',
    ]);
    assert.equal(await window.execute(`return !!document.querySelector('main [role=alert]');`), false);
  });

  it('4: her typing stays when new notes arrive or her save is refused, until she chooses', async () => {
    const planId = await openPlan('Case 4', ['Ratio', 'Percentages']);
    const reply = heldAnswer();
    model.answerTo(/- Topic: Ratio\n/, reply.answer);

    // New notes arrive while she types.
    await openEditor('Ratio');
    await window.click(await button('Generate with AI'));
    await waitUntil(() => asked('Ratio') === 1, { what: 'the model to be asked' });
    await typeNotes('My ratio notes, not saved yet.');
    reply.release(JSON.stringify(notesFor('Ratio')));
    await window.waitFor(`return ${dialogHas(NEWER_NOTES)} && ${dialogHas(KEEPS_NOTES_ONLY)};`,
      { what: 'the editor to say newer notes are stored, and what she keeps' });
    assert.equal(stored(planId, 'Ratio').lesson_notes, notesFor('Ratio').lesson_notes);
    assert.equal(await notesField(), 'My ratio notes, not saved yet.');
    assert.equal(await saveDisabled(), true);
    await still();
    await saveScreenshot(window, 'window-plan-newer-notes');
    // She keeps her text: her save then replaces the stored notes, knowingly, and keeps the model's objectives
    // and activities, which she did not touch.
    await window.click(await button('Keep my text'));
    await window.waitFor(`return !${dialogHas(NEWER_NOTES)};`, { what: 'the choice to go' });
    assert.equal(await notesField(), 'My ratio notes, not saved yet.');
    await saveNotes();
    assert.deepEqual(stored(planId, 'Ratio'), {
      week_number: 1, topic_name: 'Ratio', lesson_notes: 'My ratio notes, not saved yet.', objectives: JSON.stringify(notesFor('Ratio').objectives),
      activities: JSON.stringify(notesFor('Ratio').activities), is_ai_generated: 1,
    });
    await closeEditor();

    // Notes stored by another writer, which this screen did not see: her save is refused, her text stays.
    await openEditor('Percentages');
    await typeNotes('My percentages notes.');
    const [{ id }] = sql(home, `SELECT id FROM term_plan_topics WHERE plan_id = '${planId}' AND topic_name = 'Percentages'`);
    const other = await invoke(window, 'update_plan_topic', {
      topicId: id, topicName: null, lessonNotes: 'Notes from elsewhere.', objectives: '["Find 10% of ₦500"]', activities: null,
      weekNumber: null, durationMinutes: null, expected: null,
    });
    assert.equal(other.value, true);
    await window.click(await button('Save Notes'));
    await window.waitFor(`return document.querySelector('[role=dialog] [role=status]')?.textContent === ${JSON.stringify(REFUSED)} &&
      ${dialogHas(NEWER_NOTES)};`, { what: 'the refused save' });
    assert.equal(await notesField(), 'My percentages notes.');
    assert.equal(await saveDisabled(), true);
    assert.deepEqual(stored(planId, 'Percentages'), {
      week_number: 2, topic_name: 'Percentages', lesson_notes: 'Notes from elsewhere.', objectives: '["Find 10% of ₦500"]', activities: null, is_ai_generated: 0,
    });
    await still();
    await saveScreenshot(window, 'window-plan-save-refused');
    // She takes the stored notes instead.
    await window.click(await button('Take the stored notes'));
    await window.waitFor(`return !${dialogHas(NEWER_NOTES)};`, { what: 'the choice to go' });
    assert.equal(await notesField(), 'Notes from elsewhere.');
    assert.equal(await saveDisabled(), false);
    assert.equal(stored(planId, 'Percentages').lesson_notes, 'Notes from elsewhere.');
    await closeEditor();
  });

  it('5: suggestions still running show when she comes back, and asked twice fill each week once', async () => {
    const title = 'Case 5';
    const planId = await openPlan(title, []);
    const names = ['Whole Numbers', 'Place Value', 'Addition', 'Subtraction', 'Multiplication', 'Division', 'Factors',
      'Multiples', 'Fractions', 'Decimals'];
    const suggestion = heldAnswer();
    model.answerTo(/Suggest 10 topics/, suggestion.answer);

    await window.click(await button('AI Suggest Topics'));
    await waitUntil(() => model.chats.filter((c) => /Suggest 10 topics/.test(c.messages.at(-1).content)).length === 1,
      { what: 'the model to be asked for topics' });
    await leaveAndComeBack(planId, title);
    await window.waitFor(busy(mainButton('AI Suggest Topics')), { what: 'AI Suggest Topics to show as running' });
    assert.equal(await window.execute(`return ${has('No topics yet.')} && ${mainButton('AI Suggest 10 Topics')}.disabled;`), true);
    await still();
    await saveScreenshot(window, 'window-plan-suggesting-back');

    // She adds week 1 herself meanwhile; the suggestions then go around it.
    await window.click(await button('Add Manually'));
    await window.type(await window.find('input[aria-label="Topic name"]'), 'whole numbers');
    await window.click(await button('Add'));
    await window.waitFor(`return ${has('Add topic (Week 2)')};`, { what: 'her topic in week 1' });

    suggestion.release(JSON.stringify(names));
    await window.waitFor(`return ${has('Add topic (Week 11)')} && !${mainButton('AI Suggest Topics')}.disabled;`, { what: 'the suggested topics' });
    // Asked again: every name is in the plan already.
    await window.click(await button('AI Suggest Topics'));
    await waitUntil(() => model.chats.filter((c) => /Suggest 10 topics/.test(c.messages.at(-1).content)).length === 2,
      { what: 'the model to be asked again' });
    await window.waitFor(`return !${mainButton('AI Suggest Topics')}.disabled;`, { what: 'the second run to end' });

    const weeks = rows(planId).map((r) => [r.week_number, r.topic_name]);
    assert.deepEqual(weeks, [[1, 'whole numbers'], ...names.slice(1).map((name, i) => [i + 2, name])]);
    assert.equal(await window.execute(`return document.querySelectorAll('main li').length;`), 10);
    assert.equal(await window.execute(`return ${has('0/10 have notes')} && ${has('Add topic (Week 11)')};`), true);
    await still();
    await saveScreenshot(window, 'window-plan-suggested-once');
  });

  // The id of a week's topic, as another program would name it.
  const idOf = (planId, week) => sql(home, `SELECT id FROM term_plan_topics WHERE plan_id = '${planId}' AND week_number = ${week}`)[0].id;

  it('notes another program stores after the plan was read stay when she asks for that week, and the plan shows them', async () => {
    const topic = 'Algebraic Expressions';
    const planId = await openPlan('Notes from elsewhere', [topic, 'Simple Equations']);
    const theirs = { lessonNotes: 'Notes from the other window.', objectives: '["Simplify 3a + 2a"]', activities: '["Pairs (10 min)"]' };
    assert.equal(invokeElsewhere(home, 'update_plan_topic', { topicId: idOf(planId, 1), ...theirs }), true);
    // The plan shows the week as it read it: without notes, so the sparkles ask nothing.
    assert.equal(await window.execute(`return ${has('0/2 have notes')};`), true);

    await window.click(await titled('Generate lesson notes with AI', topic));
    await window.waitFor(`return ${rowNoticeHas(topic, NOT_STORED(1, topic))};`, { what: 'the notice under the week' });
    await window.waitFor(`return ${has('1/2 have notes')} && ${rowOf(topic)}.innerText.includes('Notes');`, { what: 'the week with its notes' });
    assert.equal(asked(topic), 0);
    assert.deepEqual(stored(planId, topic), {
      week_number: 1, topic_name: topic, lesson_notes: theirs.lessonNotes, objectives: theirs.objectives, activities: theirs.activities,
      is_ai_generated: 0,
    });
    await still();
    await saveScreenshot(window, 'window-plan-notes-from-elsewhere');
  });

  it('notices lie over none of the header\'s links and none of the plan\'s buttons, at 1280 × 800 and 1024 × 768', async () => {
    const topics = ['Number Patterns and Sequences in Everyday Market Trading', 'Indices', 'Standard Form'];
    const planId = await openPlan('Notices', topics);
    for (const week of [1, 3]) {
      invokeElsewhere(home, 'update_plan_topic', { topicId: idOf(planId, week), lessonNotes: `Week ${week}, from the other window.` });
      await window.click(await titled('Generate lesson notes with AI', topics[week - 1]));
      await window.waitFor(`return ${rowNoticeHas(topics[week - 1], NOT_STORED(week, topics[week - 1]))};`, { what: `the notice of week ${week}` });
    }
    assert.deepEqual(rows(planId).map((r) => r.lesson_notes), ['Week 1, from the other window.', null, 'Week 3, from the other window.']);

    // The box of every notice against the box of every link of the header and every button of the plan.
    const overlaps = () => window.execute(`
      const box = (e) => e.getBoundingClientRect();
      const meet = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      const notices = [...document.querySelectorAll('[role=alert]')];
      const controls = [...document.querySelectorAll('header a, main button')]
        .filter((e) => !e.closest('[role=alert]') && box(e).width > 0 && box(e).height > 0);
      return {
        notices: notices.length,
        controls: controls.length,
        overlaps: notices.flatMap((n) => controls.filter((c) => meet(box(n), box(c)))
          .map((c) => c.innerText.trim() || c.title || c.getAttribute('aria-label'))),
      };`);
    try {
      for (const [width, height] of [[1280, 800], [1024, 768]]) {
        await window.cmd('POST', '/window/rect', { width, height });
        await window.waitFor(`return innerWidth === ${width} && innerHeight === ${height};`, { what: `the window at ${width} × ${height}` });
        await still();
        const found = await overlaps();
        assert.equal(found.notices, 2);
        // The header's five links and the logo, the plan's two buttons and Back to Plans, five buttons a row.
        assert.ok(found.controls >= 6 + 3 + 3 * 5, `${found.controls} controls`);
        assert.deepEqual(found.overlaps, [], `at ${width} × ${height}`);
        await saveScreenshot(window, `window-plan-notices-${width}x${height}`);
      }
    } finally {
      await window.cmd('POST', '/window/rect', { width: 1280, height: 800 });
    }
  });

  it('a week renamed while the model writes gets nothing under its new name, and she is told', async () => {
    const planId = await openPlan('Renamed while writing', ['Vulgar Fractions', 'Decimal Fractions']);
    const reply = heldAnswer();
    model.answerTo(/- Topic: Vulgar Fractions\n/, reply.answer);

    await window.click(await titled('Generate lesson notes with AI', 'Vulgar Fractions'));
    await waitUntil(() => asked('Vulgar Fractions') === 1, { what: 'the model to be asked' });
    assert.equal(invokeElsewhere(home, 'update_plan_topic', { topicId: idOf(planId, 1), topicName: 'Photosynthesis' }), true);
    reply.release(JSON.stringify(notesFor('Vulgar Fractions')));

    await window.waitFor(`return ${rowNoticeHas('Photosynthesis', TOPIC_CHANGED(1, 'Vulgar Fractions'))};`,
      { what: 'the notice under the renamed week' });
    assert.deepEqual(stored(planId, 'Photosynthesis'), {
      week_number: 1, topic_name: 'Photosynthesis', lesson_notes: null, objectives: null, activities: null, is_ai_generated: 0,
    });
    assert.equal(await window.execute(`return ${rowOf('Photosynthesis')}.querySelector('div').innerText.replace(/\\s+/g, ' ').trim();`),
      'W1 Photosynthesis 40 min lesson');
    assert.equal(await window.execute(`return ${has('0/2 have notes')};`), true);
    await still();
    await saveScreenshot(window, 'window-plan-renamed-while-writing');
  });
});
