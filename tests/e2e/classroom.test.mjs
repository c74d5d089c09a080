// The teacher's main road in the real window: a class taught on a topic, the board filling step by step
// with no speech engine and no voice on the machine, the check question, and an answer judged by Nyela, once
// during the lesson and once more in the done view. Then the checks as a busy class makes them: Enter
// pressed twice, a check that fails after the class moved on, and End class with the verdict in view. Last,
// Continue lesson while the model is still writing the next segment: the button waits, End class does not.
// The model server is a fake with the plan, the segments and the evaluations queued in order, or given
// for the question they ask about.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { inReach } from '../../ui/e2e/fixtures/in-reach.mjs';
import { shownWhole } from '../../ui/e2e/fixtures/shown-whole.mjs';
import { seeThroughBars } from '../../ui/e2e/fixtures/see-through.mjs';
import { closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import { element, fakeSpdSay, held, speakingSpdSay, startClass, step } from './lib/classroom.mjs';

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

describe('checks in the window', () => {
  const plan = { title: 'Adding Fractions', segment_titles: ['Same denominators', 'Different denominators', 'Mixed practice'] };
  const segments = [
    {
      board_steps: [step('heading', 'Same denominators', 'Same bottoms.'), step('write', 'Add the tops.', 'Add the tops.')],
      check_question: 'What is 1/5 + 2/5?',
    },
    {
      board_steps: [step('heading', 'Different denominators', 'Different bottoms.'), step('write', 'Make the bottoms match.', 'Match them.')],
      check_question: 'What is 1/2 + 1/4?',
    },
    {
      // A board that, with the card and its verdict, outgrows the 1280 × 800 view.
      board_steps: [
        step('heading', 'Mixed practice', 'Let us practise.'),
        step('write', 'First find a common bottom.', 'Common bottom first.'),
        step('equation', '\\frac{2}{3} = \\frac{4}{6}', 'Two thirds is four sixths.'),
        step('write', 'Then add the tops.', 'Then the tops.'),
        step('equation', '\\frac{4}{6} + \\frac{1}{6} = \\frac{5}{6}', 'Five sixths.'),
        step('highlight', 'Simplify at the end!', 'Always simplify.'),
      ],
      check_question: 'What is 2/3 + 1/6?',
    },
  ];
  const asked = (question) => new RegExp(`\nQuestion you asked: ${question.replace(/[/+?]/g, '\\$&')}\n`);
  const verdictOne = { is_correct: true, feedback: 'Well done, three fifths.', remediation: '' };
  const verdictThree = { is_correct: false, feedback: 'Not yet.', remediation: 'Make both bottoms six first.' };
  const checkOne = held();
  const failureTwo = held();

  let home;
  let window;
  let model;
  let spoken;
  before(async () => {
    // A speech engine that speaks at once and notes what it said.
    const prepare = async (home) => {
      spoken = await speakingSpdSay(home);
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(plan), ...segments.map((s) => JSON.stringify(s)));
    model.answerTo(asked(segments[0].check_question), checkOne.promise);
    model.answerTo(asked(segments[1].check_question), failureTwo.promise);
    model.answerTo(asked(segments[2].check_question), JSON.stringify(verdictThree));
  });
  after(() => closeWithModel({ window, model, home }));

  const requestsAbout = (question) => model.chats.filter((c) => asked(question).test(c.messages.at(-1).content)).length;
  const answerField = () => window.find('input[placeholder^="Type or speak"]');

  it('Enter twice while a check is out sends one evaluation, and Nyela speaks the verdict once', async () => {
    await startClass(window, 'Adding Fractions');
    await shown(window, segments[0].check_question, 20000);
    const field = await answerField();
    await window.type(field, '3/5');
    await window.type(field, '\uE007');
    await waitUntil(() => requestsAbout(segments[0].check_question) === 1, { what: 'the evaluation request' });
    await window.waitFor(`return document.querySelector('button .animate-spin') !== null;`, { what: 'the check under way' });
    await window.type(field, '\uE007');

    checkOne.release(JSON.stringify(verdictOne));
    await shown(window, verdictOne.feedback);
    await waitUntil(async () => (await spoken()).includes(verdictOne.feedback), { what: 'the verdict spoken' });
    await saveScreenshot(window, 'window-classroom-one-check');
    assert.equal(requestsAbout(segments[0].check_question), 1);
    assert.deepEqual((await spoken()).filter((text) => text === verdictOne.feedback), [verdictOne.feedback]);
  });

  it('a check that fails after Continue lesson never shows its failure on the next question\u2019s card', async () => {
    await window.click(await button(window, 'Continue lesson'));
    await shown(window, segments[1].check_question, 20000);
    await window.type(await answerField(), '3/4');
    await window.click(await button(window, 'Check'));
    await waitUntil(() => requestsAbout(segments[1].check_question) === 1, { what: 'the evaluation request' });
    await window.click(await button(window, 'Continue lesson'));
    await shown(window, segments[2].check_question, 20000);

    // From here on, every failure text that shows anywhere on the page is noted.
    await window.execute(`
      window.__alerts = [];
      new MutationObserver(() => {
        for (const alert of document.querySelectorAll('[role="alert"]')) window.__alerts.push(alert.textContent);
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);
    // The model server fails the check, and fails it again when the program asks a second time.
    failureTwo.release({ status: 500, body: '{"error":"model runner crashed"}' });
    await waitUntil(() => requestsAbout(segments[1].check_question) === 2, { what: 'the second attempt' });

    // The question on screen is checked and judged after the failure came back.
    await window.type(await answerField(), '3/6');
    await window.click(await button(window, 'Check'));
    await shown(window, verdictThree.remediation);
    await shown(window, 'Not quite');
    assert.deepEqual(await window.execute('return window.__alerts;'), []);
    assert.equal(await window.execute(`return document.body.innerText.includes('could not produce valid JSON');`), false);
  });

  it('hides the lesson scrolled beneath the app\u2019s header and the lesson\u2019s', async () => {
    await window.waitFor(`return (${shownWhole})('verdict');`, { what: 'the verdict in view' });
    assert.ok(await window.execute('return scrollY > 0;'), 'the page is scrolled down to the card');
    assert.deepEqual(await window.execute(`return (${seeThroughBars})();`), []);
    await saveScreenshot(window, 'window-classroom-scrolled-beneath');
  });

  it('keeps End class in reach at 1280 × 800 with the verdict in view, and ends the class', async () => {
    assert.deepEqual(await window.execute('return [innerWidth, innerHeight];'), [1280, 800]);
    await window.waitFor(`return (${shownWhole})('verdict');`, { what: 'the verdict in view' });
    assert.ok(await window.execute('return scrollY > 0;'), 'the page is scrolled down to the card');
    assert.deepEqual(await window.execute(`return (${inReach})('End class');`), { inside: true, uncovered: true });
    await saveScreenshot(window, 'window-classroom-end-class');

    await window.click(await element(window, `return document.querySelector('button[aria-label="End class"]');`));
    await shown(window, 'Teach a Class');
    assert.equal(await window.execute(`return document.querySelector('button[aria-label="End class"]');`), null);
  });
});

describe('Continue while the next segment is on its way', () => {
  const plan = { title: 'Adding Fractions', segment_titles: ['Same denominators', 'Different denominators', 'Word problems'] };
  const segments = [
    { board_steps: [step('heading', 'Same denominators', 'Same bottoms.')], check_question: 'What is 1/5 + 2/5?' },
    { board_steps: [step('heading', 'Different denominators', 'Different bottoms.')], check_question: 'What is 1/2 + 1/4?' },
    { board_steps: [step('write', 'Ada ate 1/4 of a cake and Bola 2/4.', 'A story.')], check_question: 'How much did they eat?' },
  ];
  // The model writes the second and the third segment only when the test lets it.
  const second = held();
  const third = held();

  let home;
  let window;
  let model;
  before(async () => {
    const prepare = async (home) => {
      await speakingSpdSay(home);
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(plan), JSON.stringify(segments[0]), second.promise, third.promise);
  });
  after(() => {
    second.release(JSON.stringify(segments[1]));
    third.release(JSON.stringify(segments[2]));
    return closeWithModel({ window, model, home });
  });

  const segmentRequests = () => model.chats.filter((c) => /This segment: /.test(c.messages.at(-1).content)).length;
  // The Continue button, whatever it reads, as the teacher sees it.
  const continueButton = `const card = [...document.querySelectorAll('section')].find((s) => s.textContent.startsWith('Nyela asks the class'));
    const button = card && [...card.querySelectorAll('button')].at(-1);
    return button && { text: button.textContent, disabled: button.disabled, spinning: !!button.querySelector('svg.animate-spin') };`;
  const waitsForTheSegment = async () => {
    await window.waitFor(`return (() => { ${continueButton} })()?.text === 'Preparing the next part…';`, { what: 'the button waiting' });
    assert.deepEqual(await window.execute(continueButton), { text: 'Preparing the next part…', disabled: true, spinning: true });
    assert.deepEqual(await window.execute(`return (${inReach})('End class');`), { inside: true, uncovered: true });
  };

  it('the button waits, disabled, beside the spinner; when the segment comes the lesson goes on', async () => {
    await startClass(window, 'Adding Fractions');
    await shown(window, segments[0].check_question, 20000);
    await waitUntil(() => segmentRequests() === 2, { what: 'the second segment asked for ahead of time' });
    await window.click(await button(window, 'Continue lesson'));
    await waitsForTheSegment();
    assert.equal(await window.execute(`return document.body.innerText.includes(${JSON.stringify(segments[0].check_question)});`), true);
    await saveScreenshot(window, 'window-classroom-preparing-next');

    second.release(JSON.stringify(segments[1]));
    await shown(window, 'Segment 2 of 3 · Different denominators');
    await shown(window, segments[1].check_question, 20000);
    assert.deepEqual(await window.execute(continueButton), { text: 'Continue lesson', disabled: false, spinning: false });
    await saveScreenshot(window, 'window-classroom-next-arrived');
  });

  it('End class stays usable while the next segment is on its way', async () => {
    await waitUntil(() => segmentRequests() === 3, { what: 'the third segment asked for ahead of time' });
    await window.click(await button(window, 'Continue lesson'));
    await waitsForTheSegment();
    await window.click(await element(window, `return document.querySelector('button[aria-label="End class"]');`));
    await shown(window, 'Teach a Class');
    assert.equal(await window.execute(`return document.querySelector('button[aria-label="End class"]');`), null);
  });
});
