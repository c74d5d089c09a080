// The classroom's check question as a model writes it, with its own number in bold marks ("**Q1.**",
// "**Question 2**:"): the question card, the evaluation asked of the model, the done view's "Questions Nyela
// asked" and the saved class summary all carry the question bare, with no mark or colon of the number left.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import { element, speakingSpdSay, startClass, step } from './lib/classroom.mjs';

const PLAN = { title: 'Money', segment_titles: ['Kobo and naira', 'Counting change'] };
const SEGMENTS = [
  {
    board_steps: [step('heading', 'Kobo and naira', 'Let us count money.'), step('write', '100 kobo = 1 naira', 'A hundred kobo make a naira.')],
    check_question: '**Q1.** 100 kobo make how many naira?',
  },
  {
    board_steps: [step('write', '50 kobo is half a naira.', 'Fifty kobo is half.')],
    check_question: '**Question 2**: What is 50 kobo in naira?',
  },
];
const ASKED = ['100 kobo make how many naira?', 'What is 50 kobo in naira?'];
const VERDICT = { is_correct: true, feedback: 'Yes! One naira.', remediation: '' };

const button = (window, label) =>
  element(window, `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(label)});`,
    { timeout: 15000 });
const shown = (window, text, timeout = 20000) =>
  window.waitFor(`return document.body.innerText.includes(${JSON.stringify(text)});`, { what: `"${text}"`, timeout });
// The question card's question, as the class reads it.
const cardQuestion = (window) =>
  window.execute(`return [...document.querySelectorAll('p')].find((p) => p.textContent === 'Nyela asks the class')
    .nextElementSibling.textContent;`);

describe('a check question the model numbered itself', () => {
  let home;
  let window;
  let model;
  let spoken;
  before(async () => {
    const prepare = async (home) => {
      spoken = await speakingSpdSay(home);
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(PLAN), ...SEGMENTS.map((s) => JSON.stringify(s)), JSON.stringify(VERDICT));
  });
  after(() => closeWithModel({ window, model, home }));

  it('shows the question bare on the card and asks Nyela to judge the bare question', async () => {
    await startClass(window, 'Money');
    await shown(window, ASKED[0]);
    assert.equal(await cardQuestion(window), ASKED[0]);
    assert.equal(await window.execute(`return document.body.innerText.includes('**') || document.body.innerText.includes('Q1');`), false);
    await saveScreenshot(window, 'window-classroom-check-question');

    await window.type(await window.find('input[placeholder^="Type or speak"]'), 'one naira');
    await window.click(await button(window, 'Check'));
    await shown(window, VERDICT.feedback);
    const evaluation = model.chats.at(-1).messages.at(-1).content;
    assert.match(evaluation, /\nQuestion you asked: 100 kobo make how many naira\?\nStudent's answer: one naira/);
    await saveScreenshot(window, 'window-classroom-check-question-judged');

    await window.click(await button(window, 'Continue lesson'));
    await shown(window, ASKED[1]);
    assert.equal(await cardQuestion(window), ASKED[1]);
    await window.click(await button(window, 'Finish lesson'));
    await shown(window, 'Lesson complete');
  });

  it('lists the questions bare in the done view, and saves them bare in the summary', async () => {
    const asked = await window.execute(`
      const list = [...document.querySelectorAll('h3, p, span')].find((e) => e.textContent === 'Questions Nyela asked')
        .parentElement.querySelector('ul');
      return [...list.querySelectorAll('li')].map((li) => li.innerText.trim());`);
    assert.deepEqual(asked, ASKED);
    await window.execute(`[...document.querySelectorAll('h2')].find((h) => h.textContent.startsWith('Lesson complete')).scrollIntoView();`);
    await saveScreenshot(window, 'window-classroom-check-question-done');

    await window.click(await button(window, 'Save summary'));
    const saved = [join(home.root, 'Downloads'), home.root].map((dir) => join(dir, 'class-summary-money.txt'));
    await waitUntil(() => saved.some(existsSync), { what: 'the saved summary' });
    const summary = await readFile(saved.find(existsSync), 'utf8');
    const lines = summary.split('\n');
    const from = lines.indexOf('QUESTIONS NYELA ASKED:');
    assert.deepEqual(lines.slice(from, from + 3), [
      'QUESTIONS NYELA ASKED:',
      '  - 100 kobo make how many naira? (answered correctly)',
      '  - What is 50 kobo in naira? (not answered)',
    ]);
    assert.doesNotMatch(summary, /\*|Q1|Question 2/);
    // Nyela spoke her narration and her verdict; the numbered text was never read out.
    assert.ok((await spoken()).includes(VERDICT.feedback));
    assert.equal((await spoken()).some((text) => text.includes('**')), false);
  });
});
