// The student's main road in the real window: sign in, open a topic, ask Nyela, and the answer of the
// (fake) local model server appears and is stored.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot, signIn, sql, waitUntil } from './lib/app.mjs';

const PERSONA_OPENING = 'You are Nyela, the Orvane AI tutor for Nigerian students';
const QUESTION = 'Please teach me about "Whole Numbers" in Mathematics. Start from the basics and explain step by step.';
const ANSWER = 'Great question, Chiamaka!\nA whole number has no fractional part: 0, 1, 2, 3 and so on.\n\n**Place value** tells us what each digit is worth.';

// The first element matching an XPath expression, for real clicks.
async function byXPath(window, expression) {
  const found = await window.cmd('POST', '/element', { using: 'xpath', value: expression });
  return Object.values(found)[0];
}

describe('the student\'s main road in the real window', () => {
  let home;
  let model;
  let window;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(ANSWER);
  });
  after(() => closeWithModel({ window, model, home }));

  it('the demo student signs in and opens a topic from "My Subjects"', async () => {
    await signIn(window, 'chiamaka', 'pupil07465');
    await window.waitFor(`return [...document.querySelectorAll('main h1')].some((h) => h.textContent === 'Welcome back, Chiamaka!');`,
      { what: 'the student home' });
    await saveScreenshot(window, 'window-student-home');

    await window.click(await byXPath(window, `//header//a[normalize-space(.)='My Subjects']`));
    await window.waitFor(`return [...document.querySelectorAll('main h2')].some((h) => h.textContent === 'Mathematics');`,
      { what: 'the subject cards' });
    await window.waitFor(`return [...document.images].every((img) => img.complete && img.naturalWidth > 0);`, { what: 'the subject pictures' });
    await saveScreenshot(window, 'window-student-subjects');

    await window.click(await byXPath(window, `//main//button[.//h2[text()='Mathematics']]`));
    await window.click(await byXPath(window, `//main//ol/li/button[.//span[text()='Whole Numbers']]`));
    await window.waitFor(`return location.pathname === '/student/subjects/maths-pry5/topics/maths-pry5-t1' &&
      document.querySelector('main h1')?.textContent === 'Whole Numbers' && document.querySelectorAll('[role=tab]').length === 4;`,
    { what: 'the topic page' });
  });

  it('asks Nyela and shows the model\'s answer; the turn is stored and the model got the persona', async () => {
    await window.click(await byXPath(window, `//main//button[normalize-space(.)='Start Learning with Nyela']`));
    const shown = await window.waitFor(
      `const bubble = [...document.querySelectorAll('main p')].find((p) => p.textContent.startsWith('Great question, Chiamaka!'));
       return bubble && { text: bubble.textContent, whiteSpace: getComputedStyle(bubble).whiteSpace };`,
      { what: 'the answer in the chat', timeout: 20000 });
    assert.deepEqual(shown, { text: ANSWER, whiteSpace: 'pre-wrap' });
    await saveScreenshot(window, 'window-student-chat');

    const rows = sql(home, `SELECT role, content, conversation_id FROM chat_history WHERE student_id = 's1' ORDER BY rowid`);
    const conversationId = `s1-Whole-Numbers-${new Date().toISOString().slice(0, 10)}`;
    assert.deepEqual(rows, [
      { role: 'user', content: QUESTION, conversation_id: conversationId },
      { role: 'assistant', content: ANSWER, conversation_id: conversationId },
    ]);
    const asked = model.chats.find((request) => request.messages?.some((m) => m.role === 'user' && m.content.includes(QUESTION)));
    assert.ok(asked, `no chat request carried the question: ${JSON.stringify(model.chats).slice(0, 500)}`);
    assert.equal(asked.messages[0].role, 'system');
    assert.ok(asked.messages[0].content.startsWith(PERSONA_OPENING), asked.messages[0].content.slice(0, 200));
  });

  it('a thumb stores the feedback on that answer; leaving the chat stores its summary', async () => {
    model.answer('Chiamaka learnt what whole numbers are and how place value works.');
    await window.click(await byXPath(window, `//main//button[@title='This helped me']`));
    await window.waitFor(`return document.body.textContent.includes('Thanks for the feedback!');`, { what: 'the thanks' });
    const [answer] = sql(home, `SELECT id FROM chat_history WHERE student_id = 's1' AND role = 'assistant'`);
    const feedback = sql(home, `SELECT message_id, feedback_type, feedback_detail, topic_id, subject, student_question FROM ai_feedback`);
    assert.deepEqual(feedback, [{
      message_id: answer.id, feedback_type: 'thumbs_up', feedback_detail: null, topic_id: 'maths-pry5-t1', subject: 'Mathematics',
      student_question: QUESTION,
    }]);

    await window.click(await byXPath(window, `//main//button[@role='tab'][normalize-space(.)='Practice']`));
    await waitUntil(() => sql(home, 'SELECT 1 FROM conversation_summaries').length > 0, { what: 'the stored summary' });
    assert.deepEqual(sql(home, 'SELECT subject, topic, summary, messages_count FROM conversation_summaries'), [{
      subject: 'Mathematics', topic: 'Whole Numbers', summary: 'Chiamaka learnt what whole numbers are and how place value works.', messages_count: 2,
    }]);
  });
});
