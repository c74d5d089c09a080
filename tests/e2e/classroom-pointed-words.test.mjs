// An English lesson whose check questions and class quiz point at words set in bold and italics, taught against
// a slow model that writes each next part only when the test lets it. The questions are shown and listed with
// their words drawn in bold and italics, never as the marks; judged with the marks as written, so Nyela knows the
// word; saved as plain text; and all without the lead-ins the model put before them.
// Once Continue lesson is pressed, the card that waits for the next part takes no more checks; a verdict that
// comes back while it waits is shown on it, and one that comes back after the next part changes nothing in the
// summary, which says of each question what the class was shown.
import assert from 'node:assert/strict';
import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { ARTIFACTS, closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import {
  button, cardQuestion, check, doneViewQuestions, element, held, savedSummary, shown, speakingSpdSay, startClass, step,
} from './lib/classroom.mjs';

const PLAN = { title: 'Describing words', segment_titles: ['Adjectives', 'Adverbs', 'Words and signs'] };
const SEGMENTS = [
  {
    board_steps: [step('heading', 'Adjectives', 'An adjective describes a noun.'), step('write', 'The tall boy ran.', 'Tall tells us about the boy.')],
    check_question: '**Check:** What part of speech is the word in bold: The **tall** boy ran.',
  },
  {
    board_steps: [step('write', 'She quickly ran home.', 'Quickly tells us how she ran.')],
    check_question: "Let's check: Which word is in italics: She *quickly* ran home?",
  },
  {
    board_steps: [step('write', '2 × 3 × 4 = 24', 'A star between numbers is a times sign.')],
    check_question: '**Q3.** Evaluate 2 *3* 4',
  },
];
// The check questions as the class reads them, and as they are drawn.
const ASKED = [
  'What part of speech is the word in bold: The tall boy ran.',
  'Which word is in italics: She quickly ran home?',
  'Evaluate 2 *3* 4',
];
const ASKED_DRAWN = [
  'What part of speech is the word in bold: The <strong>tall</strong> boy ran.',
  'Which word is in italics: She <em>quickly</em> ran home?',
  'Evaluate 2 *3* 4',
];
const drawnCardQuestion = (window) =>
  window.execute(`return [...document.querySelectorAll('p')].find((p) => p.textContent === 'Nyela asks the class')
    .nextElementSibling.innerHTML;`);
const CLASS_QUIZ = {
  title: 'Describing words quiz',
  questions: [
    { question: 'Think: Which word is in bold: The **red** ball bounced.', answer: 'red' },
    { question: '**Quick question:** Which word is in italics: Ada sang *softly*.', answer: 'softly' },
    { question: 'Q. Evaluate 2 *3* 4', answer: '24' },
  ],
};
const QUIZ_SHOWN = [
  '1. Which word is in bold: The <strong>red</strong> ball bounced.',
  '2. Which word is in italics: Ada sang <em>softly</em>.',
  '3. Evaluate 2 *3* 4',
];
const NOT_QUITE = { is_correct: false, feedback: 'Not quite: tall tells us about the boy.', remediation: 'An adjective describes a noun.' };
const LATE = { is_correct: true, feedback: 'Yes, tall is an adjective.', remediation: '' };
const WHILE_WAITING = { is_correct: true, feedback: 'Yes, quickly tells us how she ran.', remediation: '' };


describe('a lesson that points at words in bold and italics, against a slow model', () => {
  const second = held();
  const third = held();
  const late = held();
  const whileWaiting = held();
  let home;
  let window;
  let model;
  let spoken;
  before(async () => {
    const prepare = async (home) => {
      spoken = await speakingSpdSay(home);
    };
    ({ window, model, home } = await openWithModel({ prepare }));
    model.answer(JSON.stringify(PLAN), JSON.stringify(SEGMENTS[0]), second.promise, third.promise);
    model.answerTo(/<quiz title>/, JSON.stringify(CLASS_QUIZ));
    model.answerTo(/Student's answer: a verb\n/, JSON.stringify(NOT_QUITE));
    model.answerTo(/Student's answer: an adjective\n/, late.promise);
    model.answerTo(/Student's answer: quickly\n/, whileWaiting.promise);
  });
  after(() => {
    for (const [reply, text] of [[second, SEGMENTS[1]], [third, SEGMENTS[2]], [late, LATE], [whileWaiting, WHILE_WAITING]]) {
      reply.release(JSON.stringify(text));
    }
    return closeWithModel({ window, model, home });
  });

  const segmentRequests = () => model.chats.filter((c) => /This segment: /.test(c.messages.at(-1).content)).length;
  const judgeRequests = (answer) => model.chats.filter((c) => c.messages.at(-1).content.includes(`Student's answer: ${answer}\n`)).length;
  // The question card's answer box, Check and Continue as the teacher finds them.
  const card = `const card = [...document.querySelectorAll('section')].find((s) => s.textContent.startsWith('Nyela asks the class'));
    const buttons = [...card.querySelectorAll('button')];
    return {
      answer: card.querySelector('input').value,
      answerDisabled: card.querySelector('input').disabled,
      checkDisabled: buttons.find((b) => b.textContent.trim() === 'Check').disabled,
      next: buttons.at(-1).textContent,
    };`;
  const continueAndWait = async () => {
    await window.click(await button(window, 'Continue lesson'));
    await window.waitFor(`return (() => { ${card} })().next === 'Preparing the next part…';`, { what: 'the card waiting for the next part' });
  };

  it('shows the check question and the class quiz with their bold and italic words drawn, and without lead-ins', async () => {
    await startClass(window, 'Describing words', { subject: 'English Language' });
    await shown(window, ASKED[0]);
    assert.equal(await cardQuestion(window), ASKED[0]);
    assert.equal(await drawnCardQuestion(window), ASKED_DRAWN[0]);
    assert.doesNotMatch(await window.execute('return document.body.innerText;'), /Check:|\*\*/);
    await saveScreenshot(window, 'window-classroom-pointed-words-card');

    await window.click(await button(window, 'Quiz the class'));
    await shown(window, CLASS_QUIZ.title);
    const listed = await window.execute(`return [...document.querySelectorAll('[role="dialog"] li p')].map((p) => p.innerHTML);`);
    assert.deepEqual(listed, QUIZ_SHOWN);
    // Read aloud as the words are said: without the marks, and without the lead-ins.
    const read = ['Which word is in bold: The red ball bounced.', 'Which word is in italics: Ada sang softly.'];
    await waitUntil(async () => {
      const texts = await spoken();
      return read.every((text) => texts.includes(text)) && texts.some((text) => text.startsWith('Evaluate 2'));
    }, { what: 'the class quiz read aloud' });
    assert.equal((await spoken()).some((text) => /\*|Think|Quick question|Q\./.test(text)), false);
    await saveScreenshot(window, 'window-classroom-pointed-words-class-quiz');
    await window.click(await element(window, `return document.querySelector('[role="dialog"] button[aria-label^="Close"]');`));
  });

  it('asks Nyela to judge the question with its bold word; once Continue lesson is pressed, the waiting card takes no more checks', async () => {
    await check(window, model, 'a verb', NOT_QUITE);
    const asked = model.chats.map((c) => c.messages.at(-1).content).find((content) => content.includes("Student's answer: a verb\n"));
    assert.match(asked, /\nQuestion you asked: What part of speech is the word in bold: The \*\*tall\*\* boy ran\.\nStudent's answer: a verb\n/);
    // A second pupil answers; Nyela is still judging when the teacher goes on, and the model still writes the next part.
    const field = await window.find('input[placeholder^="Type or speak"]');
    await window.type(field, '\uE003'.repeat('a verb'.length) + 'an adjective');
    await window.click(await button(window, 'Check'));
    await waitUntil(() => judgeRequests('an adjective') === 1, { what: 'the second answer sent to be judged' });
    await waitUntil(() => segmentRequests() === 2, { what: 'the second part asked for ahead of time' });
    await continueAndWait();
    assert.deepEqual(await window.execute(card), {
      answer: '', answerDisabled: true, checkDisabled: true, next: 'Preparing the next part…',
    });
    // The card the class still sees, its second answer still being judged.
    assert.equal(await cardQuestion(window), ASKED[0]);
    await saveScreenshot(window, 'window-classroom-pointed-words-preparing');

    // The next part comes before the verdict: a new card, its answer box empty.
    second.release(JSON.stringify(SEGMENTS[1]));
    await shown(window, ASKED[1]);
    assert.equal(await cardQuestion(window), ASKED[1]);
    assert.equal(await drawnCardQuestion(window), ASKED_DRAWN[1]);
    assert.deepEqual(await window.execute(card), { answer: '', answerDisabled: false, checkDisabled: true, next: 'Continue lesson' });
    late.release(JSON.stringify(LATE));
  });

  it('shows on the waiting card a verdict that comes before the next part, and on no card one that comes after', async () => {
    // The late verdict was sent before this answer is even typed, so it has reached the page before this one's.
    await window.type(await window.find('input[placeholder^="Type or speak"]'), 'quickly');
    await window.click(await button(window, 'Check'));
    await waitUntil(() => judgeRequests('quickly') === 1, { what: 'the answer sent to be judged' });
    await waitUntil(() => segmentRequests() === 3, { what: 'the third part asked for ahead of time' });
    await continueAndWait();
    whileWaiting.release(JSON.stringify(WHILE_WAITING));
    await shown(window, WHILE_WAITING.feedback);
    await shown(window, 'Correct');
    assert.equal(await cardQuestion(window), ASKED[1]);
    assert.equal(await window.execute(`return document.body.innerText.includes(${JSON.stringify(LATE.feedback)});`), false);
    await waitUntil(async () => (await spoken()).includes(WHILE_WAITING.feedback), { what: 'the verdict spoken' });
    await saveScreenshot(window, 'window-classroom-pointed-words-verdict-while-preparing');

    third.release(JSON.stringify(SEGMENTS[2]));
    await shown(window, ASKED[2]);
    assert.equal(await cardQuestion(window), ASKED[2]);
    await window.click(await button(window, 'Finish lesson'));
    await shown(window, 'Lesson complete');
    assert.equal((await spoken()).includes(LATE.feedback), false);
  });

  it('lists the questions drawn and saves them as plain text, each with what the class was shown', async () => {
    assert.deepEqual(await doneViewQuestions(window, 'window-classroom-pointed-words-done'), ASKED);
    const drawn = await window.execute(`
      const list = [...document.querySelectorAll('h3')].find((e) => e.textContent === 'Questions Nyela asked').parentElement.querySelector('ul');
      return [...list.querySelectorAll('li span')].map((span) => span.innerHTML);`);
    assert.deepEqual(drawn, ASKED_DRAWN);
    const { summary, asked } = await savedSummary(window, home, 'describing-words');
    await writeFile(join(ARTIFACTS, 'window-classroom-pointed-words-summary.txt'), summary);
    assert.deepEqual(asked, [
      'QUESTIONS NYELA ASKED:',
      '  - What part of speech is the word in bold: The tall boy ran. (needs revision)',
      '  - Which word is in italics: She quickly ran home? (answered correctly)',
      '  - Evaluate 2 *3* 4 (not answered)',
    ]);
    assert.match(summary, /^ORVANE CLASS SUMMARY\nDescribing words — English Language, JSS1 — /);
    assert.ok(summary.endsWith('TOPICS TO REVISIT:\n  - Adjectives'), summary);
    assert.doesNotMatch(summary, /Check:|Let's check|Q3/);
  });
});
