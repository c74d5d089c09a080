// The classroom's check question as a model writes it, with its own number in bold marks ("**Q1.**",
// "**Question 2**:") or a lead-in ("**Check:**", "Quick check:"): the question card, the evaluation asked of
// the model, the done view's "Questions Nyela asked" and the saved class summary all carry the question
// bare, with no mark or colon of the number or lead-in left; so do the class quiz's questions, shown and
// read aloud.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ARTIFACTS, closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import {
  button, cardQuestion, check, doneViewQuestions, element, savedSummary, shown, speakingSpdSay, startClass, step,
} from './lib/classroom.mjs';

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

// Goes on to the last segment, checks its card shows the question given, and finishes the lesson.
async function finishOn(window, question) {
  await window.click(await button(window, 'Continue lesson'));
  await shown(window, question);
  assert.equal(await cardQuestion(window), question);
  await window.click(await button(window, 'Finish lesson'));
  await shown(window, 'Lesson complete');
}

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

    const evaluation = await check(window, model, 'one naira', VERDICT);
    assert.match(evaluation, /\nQuestion you asked: 100 kobo make how many naira\?\nStudent's answer: one naira/);
    await saveScreenshot(window, 'window-classroom-check-question-judged');
    await finishOn(window, ASKED[1]);
  });

  it('lists the questions bare in the done view, and saves them bare in the summary', async () => {
    assert.deepEqual(await doneViewQuestions(window, 'window-classroom-check-question-done'), ASKED);
    const { summary, asked } = await savedSummary(window, home, 'money');
    assert.deepEqual(asked, [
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

// Check questions and class-quiz questions with the lead-in a model puts before them ("**Check:**",
// "Quick check:", "Question:"): shown, judged, read aloud, listed and saved without it. Emphasis on a word inside
// a question is drawn as such, never as its marks, and is read aloud and saved without them.
const SENTENCES_PLAN = { title: 'Sentences', segment_titles: ['Ending a question', 'Naming words'] };
const SENTENCES_SEGMENTS = [
  {
    board_steps: [step('heading', 'Ending a question', 'Every question ends with a mark.'), step('write', 'Where are you going?', 'See the mark at the end.')],
    check_question: '**Check:** What mark ends a question?',
  },
  {
    board_steps: [step('write', 'boy, girl, Lagos', 'These are naming words.')],
    check_question: 'Quick check: Which word is a *naming* word: run, boy or blue?',
  },
];
const SENTENCES_ASKED = ['What mark ends a question?', 'Which word is a naming word: run, boy or blue?'];
const CLASS_QUIZ = {
  title: 'Sentences quiz',
  questions: [
    { question: '1. Check: Which mark ends a statement?', answer: 'A full stop' },
    { question: '**Question:** Which word is a noun: boy or run?', answer: 'boy' },
  ],
};
const QUIZ_ASKED = ['Which mark ends a statement?', 'Which word is a noun: boy or run?'];
const MARK_VERDICT = { is_correct: true, feedback: 'Yes! A question mark.', remediation: '' };

describe('check questions and a class quiz with lead-ins', () => {
  let home;
  let window;
  let model;
  let spoken;
  before(async () => {
    const prepare = async (home) => {
      spoken = await speakingSpdSay(home);
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(SENTENCES_PLAN), ...SENTENCES_SEGMENTS.map((s) => JSON.stringify(s)));
    model.answerTo(/<quiz title>/, JSON.stringify(CLASS_QUIZ));
    model.answerTo(/Question you asked:/, JSON.stringify(MARK_VERDICT));
  });
  after(() => closeWithModel({ window, model, home }));

  it('shows the check question bare on the card, and shows and reads the class quiz bare', async () => {
    await startClass(window, 'Sentences');
    await shown(window, SENTENCES_ASKED[0]);
    assert.equal(await cardQuestion(window), SENTENCES_ASKED[0]);
    assert.doesNotMatch(await window.execute('return document.body.innerText;'), /\*|Check:/);
    await saveScreenshot(window, 'window-classroom-lead-in-card');

    await window.click(await button(window, 'Quiz the class'));
    await shown(window, CLASS_QUIZ.title);
    const listed = await window.execute(`return [...document.querySelectorAll('[role="dialog"] li p')].map((p) => p.textContent);`);
    assert.deepEqual(listed, QUIZ_ASKED.map((q, i) => `${i + 1}. ${q}`));
    await waitUntil(async () => {
      const texts = await spoken();
      return QUIZ_ASKED.every((q) => texts.includes(q));
    }, { what: 'the class quiz read aloud' });
    await saveScreenshot(window, 'window-classroom-lead-in-class-quiz');
    await window.click(await element(window, `return document.querySelector('[role="dialog"] button[aria-label^="Close"]');`));
  });

  it('asks Nyela to judge the bare question, and lists and saves both questions bare', async () => {
    const evaluation = await check(window, model, 'a question mark', MARK_VERDICT);
    assert.match(evaluation, /\nQuestion you asked: What mark ends a question\?\nStudent's answer: a question mark/);
    await finishOn(window, SENTENCES_ASKED[1]);

    assert.deepEqual(await doneViewQuestions(window, 'window-classroom-lead-in-done'), SENTENCES_ASKED);
    const { summary, asked } = await savedSummary(window, home, 'sentences');
    // Kept beside the screenshots, to be read as the teacher would.
    await writeFile(join(ARTIFACTS, 'window-classroom-lead-in-summary.txt'), summary);
    assert.deepEqual(asked, [
      'QUESTIONS NYELA ASKED:',
      '  - What mark ends a question? (answered correctly)',
      '  - Which word is a naming word: run, boy or blue? (not answered)',
    ]);
    assert.doesNotMatch(summary, /\*|Check:|Quick check/);
    assert.equal((await spoken()).some((text) => /\*|Check:|Question:/.test(text)), false);
  });
});
