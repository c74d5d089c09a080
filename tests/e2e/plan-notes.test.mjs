// Lesson notes that a slow model writes while the teacher is elsewhere, in the real window against a stand-in
// model server that answers only when the test lets it: the answer lands in the plan she came back to, the
// editor opens on what is stored, and her typing is never replaced by notes she was not shown.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import {
  buttonIn, closeWithModel, elementIn, invoke, openWithModel, saveScreenshot, signIn, sql, topicButton, waitUntil,
} from './lib/app.mjs';

// What the model writes for a topic: its activities as records, as models sometimes write them.
const notesFor = (topic) => ({
  lesson_notes: `${topic}\nIntroduction: two bags of bottle tops and 5 loose tops balance 15 tops.\nMain teaching: do the same to both sides.`,
  objectives: ['Solve equations of the form ax + b = c', 'Check a solution by substitution'],
  activities: [
    { activity: 'Introduction', duration: '5 mins', description: 'Bottle tops on a balance show 2x + 5 = 15.' },
    { activity: 'Pair practice', duration: 20, description: 'Pupils solve five equations in pairs.' },
  ],
});
// The activities as the editor shows them, and as it saves them.
const ACTIVITY_WORDS = [
  'Introduction (5 mins): Bottle tops on a balance show 2x + 5 = 15.',
  'Pair practice (20 mins): Pupils solve five equations in pairs.',
];
const TOPICS = ['Linear Equations', 'Simultaneous Equations', 'Inequalities'];
const NEWER_NOTES = 'Newer notes for this week are stored. Your text is kept here, not saved.';

describe('lesson notes written while the teacher is away', () => {
  let home;
  let model;
  let window;
  let planId;
  before(async () => {
    ({ window, model, home } = await openWithModel());
  });
  after(() => closeWithModel({ window, model, home }));

  const element = (body, what) => elementIn(window, body, what);
  const button = (text) => buttonIn(window, text);
  const titled = (title, topic) => topicButton(window, title, topic);
  const has = (text) => `document.querySelector('main')?.innerText.includes(${JSON.stringify(text)})`;
  const stored = (topic) =>
    sql(home, `SELECT lesson_notes, objectives, activities FROM term_plan_topics WHERE plan_id = '${planId}' AND topic_name = '${topic}'`)[0];
  const dialogText = () => window.execute(`return document.querySelector('[role=dialog]')?.innerText ?? '';`);
  const notesField = () => window.execute(`return document.querySelector('[role=dialog] textarea[aria-label="Lesson notes"]').value;`);
  const listFields = () => window.execute(`return [...document.querySelectorAll('[role=dialog] [role=tabpanel] input')].map((i) => i.value);`);

  // Steps 1 and 2 of the report: the sparkles of a topic, then the Dashboard and back to the plan while the model
  // is still writing. Returns the means to let the model answer.
  async function generateAndLeave(topic) {
    // What the plan says of its notes, as it will again once loaded anew.
    const counts = await window.execute(`return document.querySelector('main').innerText.match(/\\d+\\/\\d+ have notes/)[0];`);
    let release;
    model.answer(new Promise((resolve) => (release = resolve)));
    const asked = model.chats.length;
    await window.click(await titled('Generate lesson notes with AI', topic));
    await waitUntil(() => model.chats.length > asked, { what: 'the model to be asked' });
    assert.match(model.chats.at(-1).messages.at(-1).content, new RegExp(topic));

    await window.click(await window.find('header a[href="/dashboard"]'));
    await window.waitFor(`return location.pathname === '/dashboard' && document.querySelector('main h1')?.textContent === 'Dashboard';`,
      { what: 'the dashboard' });
    await window.execute('history.back();');
    await window.waitFor(`return location.pathname === '/curriculum/${planId}' && ${has(counts)};`, { what: 'the plan again' });
    return async () => {
      release(JSON.stringify(notesFor(topic)));
      // Step 3: the answer is stored, and lands in the plan she came back to.
      await waitUntil(() => stored(topic).lesson_notes !== null, { what: `the notes of ${topic} to be stored` });
      const [withNotes, total] = counts.split(' ')[0].split('/').map(Number);
      await window.waitFor(`return ${has(`${withNotes + 1}/${total} have notes`)};`, { what: 'the plan to show the answer' });
    };
  }

  it('sets up a plan of three topics without notes', async () => {
    await signIn(window, 'teacher', 'mentor4821');
    await window.waitFor(`return location.pathname === '/dashboard' && !!document.querySelector('main');`, { what: 'the dashboard' });
    const { value: subjects } = await invoke(window, 'get_subjects', { classLevel: 'JSS2' });
    const maths = subjects.find((s) => s.name === 'Mathematics');
    const { value: plan } = await invoke(window, 'create_term_plan', {
      subjectId: maths.id, subjectName: 'Mathematics', classLevel: 'JSS2', term: 1, academicYear: '2025/2026', title: null,
    });
    planId = plan.id;
    for (const [i, topicName] of TOPICS.entries()) {
      const { value } = await invoke(window, 'add_plan_topic', { planId, weekNumber: i + 1, topicName, topicId: null, durationMinutes: null });
      assert.equal(value.topic_name, topicName);
    }
    await window.execute(`history.pushState(null, '', '/curriculum/${planId}'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.waitFor(`return ${has('0/3 have notes')};`, { what: 'the plan' });
  });

  it('the editor opened after the answer is stored shows the AI notes, and Save Notes keeps them', async () => {
    const topic = TOPICS[0];
    const answerArrives = await generateAndLeave(topic);
    await answerArrives();
    const ai = stored(topic);
    assert.equal(ai.lesson_notes, notesFor(topic).lesson_notes);

    // Step 4: the editor shows what is stored, the activities as words.
    await window.click(await titled('View / edit lesson notes', topic));
    await element(`return document.querySelector('[role=dialog] textarea');`, 'the editor');
    assert.equal(await notesField(), ai.lesson_notes);
    await saveScreenshot(window, 'window-plan-notes-stored');
    await window.click(await button('Activities'));
    assert.deepEqual(await listFields(), ACTIVITY_WORDS);
    // The tabs change colour in a short transition: the picture waits for it to end.
    await window.waitFor('return document.getAnimations().length === 0;', { what: 'the tabs to settle' });
    await saveScreenshot(window, 'window-plan-notes-stored-activities');

    // Step 5: Save Notes stores what was shown: the AI notes, the activities in words.
    await window.click(await button('Save Notes'));
    await window.waitFor(`return document.querySelector('[role=dialog]').innerText.includes('Saved ✓');`, { what: 'the saved notes' });
    assert.deepEqual(stored(topic), {
      lesson_notes: notesFor(topic).lesson_notes,
      objectives: JSON.stringify(notesFor(topic).objectives),
      activities: JSON.stringify(ACTIVITY_WORDS),
    });
    await window.click(await button('Cancel'));
    await window.waitFor(`return !document.querySelector('[role=dialog]');`, { what: 'the editor to close' });
  });

  it('the editor already open when the answer is stored keeps her typing, shows that newer notes are stored, and saves nothing over them', async () => {
    const topic = TOPICS[1];
    const answerArrives = await generateAndLeave(topic);
    await window.click(await titled('View / edit lesson notes', topic));
    const notes = await element(`return document.querySelector('[role=dialog] textarea');`, 'the editor');
    assert.equal(await notesField(), '');
    await window.type(notes, 'My own notes');
    await answerArrives();
    const ai = stored(topic);

    await window.waitFor(`return document.querySelector('[role=dialog]').innerText.includes(${JSON.stringify(NEWER_NOTES)});`,
      { what: 'the editor to say newer notes are stored' });
    assert.equal(await notesField(), 'My own notes');
    assert.equal(await window.execute(`return [...document.querySelectorAll('[role=dialog] button')]
      .find((b) => b.textContent.trim() === 'Save Notes').disabled;`), true);
    await window.waitFor('return document.getAnimations().length === 0;', { what: 'the editor to settle' });
    await saveScreenshot(window, 'window-plan-notes-changed');
    assert.match(await dialogText(), new RegExp(topic));

    // She takes the stored notes; saving them stores what she sees, the activities as words.
    await window.click(await button('Take the stored notes'));
    await window.waitFor(`return document.querySelector('[role=dialog] textarea').value === ${JSON.stringify(ai.lesson_notes)};`,
      { what: 'the stored notes in the editor' });
    await window.click(await button('Save Notes'));
    await window.waitFor(`return document.querySelector('[role=dialog]').innerText.includes('Saved ✓');`, { what: 'the saved notes' });
    assert.deepEqual(stored(topic), { ...ai, activities: JSON.stringify(ACTIVITY_WORDS) });
  });
});
