// The teacher's main road in the real window: a class taught on a topic, the board filling step by step
// with no speech engine and no voice on the machine, the check question, and an answer judged by Nyela, once
// during the lesson and once more in the done view.
// The model server is a fake with the plan, the segments and the evaluation queued in order.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot } from './lib/app.mjs';
import { element, fakeSpdSay, startClass } from './lib/classroom.mjs';

const PLAN = { title: 'Adding Fractions', segment_titles: ['Same denominators', 'Different denominators'] };
const SEGMENT_1 = {
  board_steps: [
    { action: 'heading', content: 'Adding Fractions', narration: 'Let us add fractions.' },
    { action: 'write', content: 'Same bottom: add the tops.', narration: 'Look at the bottoms.' },
    { action: 'equation', content: '\\frac{1}{4} + \\frac{2}{4} = \\frac{3}{4}', narration: 'One plus two is three.' },
  ],
  check_question: 'What is 1/5 + 2/5?',
};
const SEGMENT_2 = {
  board_steps: [{ action: 'write', content: 'Find a common bottom first.', narration: 'Now harder ones.' }],
  check_question: 'What is 1/2 + 1/4?',
};
const EVALUATION = { is_correct: true, feedback: 'Well done! Three fifths.', remediation: null };
const DONE_EVALUATION = { is_correct: false, feedback: 'Not yet.', remediation: 'Make the bottoms match first: 2/4 + 1/4.' };
const GREETING =
  'Good day, class! I am Nyela. Today in Mathematics, we are learning about Adding Fractions. Sit up, listen well, and let us begin!';

const button = (window, label) =>
  element(window, `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(label)} || b.title === ${JSON.stringify(label)});`, { timeout: 15000 });
const shown = (window, text, timeout = 15000) =>
  window.waitFor(`return document.body.innerText.includes(${JSON.stringify(text)});`, { what: `"${text}"`, timeout });

describe('a class taught in the window', () => {
  let home;
  let window;
  let model;
  before(async () => {
    // No speech engine that works: a speech server with no sound device, as on a test machine. The
    // spd-say first on PATH fails at once, so the greeting falls back to the web view, and the rest of the
    // lesson speaks there without asking the engine again.
    const prepare = (home) => fakeSpdSay(home, '#!/bin/sh\necho "no sound device" >&2\nexit 1\n');
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(
      JSON.stringify(PLAN),
      JSON.stringify(SEGMENT_1),
      JSON.stringify(SEGMENT_2),
      JSON.stringify(EVALUATION),
      JSON.stringify(DONE_EVALUATION),
    );
  });
  after(() => closeWithModel({ window, model, home }));

  it('greets, fills the board step by step without audio, asks the question and judges the answer', async () => {
    await startClass(window, 'Adding Fractions');

    // The greeting has nobody to speak it: it ends after its reading time and the lesson begins by itself.
    await shown(window, GREETING);
    await saveScreenshot(window, 'window-classroom-greeting');
    await shown(window, 'Segment 1 of 2 · Same denominators', 20000);
    await window.waitFor(`return document.querySelectorAll('[data-kind]').length === 3;`, { what: 'three board steps', timeout: 20000 });
    await window.waitFor(`return document.querySelector('[data-kind="equation"] .katex') !== null;`, { what: 'the formula' });
    await shown(window, 'What is 1/5 + 2/5?', 20000);
    assert.equal(await window.execute(`return document.querySelector('[data-testid="whiteboard"]').innerText.includes('$');`), false);
    await saveScreenshot(window, 'window-classroom-board');

    await window.type(await window.find('input[placeholder^="Type or speak"]'), 'three fifths');
    await window.click(await button(window, 'Check'));
    await shown(window, 'Well done! Three fifths.');
    await shown(window, 'Correct');
    await saveScreenshot(window, 'window-classroom-answer');

    // The model was asked for the plan, the first segment, the next one ahead of time, and the evaluation.
    assert.equal(model.chats.length, 4);
    const [plan, first, second, evaluation] = model.chats.map((c) => c.messages);
    assert.match(plan[0].content, /## CLASSROOM MODE — LESSON PLANNING/);
    assert.match(plan.at(-1).content, /^Subject: Mathematics\nClass: JSS1\nTopic: Adding Fractions/);
    assert.match(first.at(-1).content, /This segment: Same denominators/);
    assert.match(first[0].content, /You are teaching segment 1 of 2 of a live class for JSS1\./);
    assert.match(second[0].content, /You are teaching segment 2 of 2 of a live class for JSS1\./);
    assert.match(evaluation.at(-1).content, /Question you asked: What is 1\/5 \+ 2\/5\?\nStudent's answer: three fifths/);

    await window.click(await button(window, 'Continue lesson'));
    await shown(window, 'Segment 2 of 2 · Different denominators');
    await shown(window, 'What is 1/2 + 1/4?', 20000);
    await window.click(await button(window, 'Finish lesson'));
    await shown(window, 'Lesson complete');
    await window.execute(`[...document.querySelectorAll('h2')].find((h) => h.textContent.startsWith('Lesson complete')).scrollIntoView();`);
    await saveScreenshot(window, 'window-classroom-done');

    // The last question stays on screen above the summary, and can still be checked.
    await window.type(await window.find('input[placeholder^="Type or speak"]'), 'two sixths');
    await window.click(await button(window, 'Check'));
    await shown(window, 'Make the bottoms match first: 2/4 + 1/4.');
    await shown(window, 'Not quite');
    assert.equal(model.chats.length, 5);
    assert.match(model.chats[4].messages.at(-1).content, /Question you asked: What is 1\/2 \+ 1\/4\?\nStudent's answer: two sixths/);
    await window.execute(`[...document.querySelectorAll('p')].find((p) => p.textContent === 'Not quite').scrollIntoView({ block: 'center' });`);
    await saveScreenshot(window, 'window-classroom-done-check');
  });
});
