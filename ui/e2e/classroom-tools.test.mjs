// The classroom's tools row and its voice input, with a scripted bridge in place of the desktop shell.

import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { after, before, describe, it } from 'node:test';
import {
  countOneSecondIntervals, oneSecondIntervals, oneSecondIntervalStarted, screenshot, settleCall, settled, startHarness,
} from './harness.mjs';
import { SIGN_IN, STORED_LESSON, openClassroom, startClass } from './classroom-fixtures.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const LESSON = { subject: 'Mathematics', topic: 'Adding  Fractions', classLevel: 'JSS1' };
const QUIZ = {
  title: 'Quick check: adding fractions',
  questions: [
    { question: 'What is 1/4 + 1/4?', answer: '2/4, which is 1/2' },
    { question: 'What is 2/7 + 3/7?', answer: '5/7' },
    { question: 'What is 1/3 + 1/6?', answer: '1/3 = 2/6, so 2/6 + 1/6 = 3/6 = 1/2' },
    { question: 'Ada ate 1/8 of a cake and Bola 3/8. How much did they eat?', answer: '4/8 = 1/2' },
  ],
};
const NOTE = {
  title: 'Adding Fractions',
  objectives: ['add fractions with the same denominator', 'add fractions with different denominators'],
  key_points: ['Only the numerators are added.', 'Find a common denominator first.'],
  examples: [],
  homework: ['Add 1/3 and 1/6.', 'Add 2/7 and 3/7.'],
};
const EXPLAINED = {
  class: 'Class, a fraction is a part of a whole.\nLet us add two of them.',
  simpler: 'Chiamaka, think of a loaf of bread.',
  prerequisites: '1. What a fraction is.\n2. Equivalent fractions.',
};

const pending = (page, name) => page.evaluate((n) => window.__deferred.filter((d) => d.name === n).length, name);
async function settleAll(page, name) {
  while (await pending(page, name)) await settleCall(page, name);
}
const since = async (calls, from) => (await calls()).slice(from).filter((c) => !['get_setting'].includes(c.name));

async function teachStoredLesson(bridge) {
  const { page, calls, problems } = await harness.newPage({
    bridge: { ...SIGN_IN, get_generated_lesson: { resolve: STORED_LESSON }, speak_text: { deferred: true }, ...bridge },
  });
  await openClassroom(harness, page);
  await startClass(page, 'Adding  Fractions');
  await page.getByRole('button', { name: 'Start teaching' }).click();
  await page.getByText('Segment 1 of 2 · Same denominators').waitFor();
  return { page, calls, problems };
}

describe('the tools row', () => {
  it('explains, re-explains for a student, quizzes the class and writes a lesson note', async () => {
    const { page, calls, problems } = await teachStoredLesson({
      classroom_explain: { lookup: { arg: 'mode', values: EXPLAINED } },
      classroom_class_quiz: { resolve: QUIZ },
      classroom_lesson_note: { resolve: NOTE },
    });
    const dialog = page.getByRole('dialog');

    // Explain to class: the lesson pauses, Nyela falls silent, then explains aloud.
    let from = (await calls()).length;
    await page.getByRole('button', { name: 'Explain to class' }).click();
    await dialog.getByText('Let us add two of them.', { exact: false }).waitFor();
    assert.equal(await page.getByRole('button', { name: 'Play' }).count(), 1);
    assert.equal(await dialog.getByText('Nyela explains').count(), 1);
    // The classroom stops Nyela as it pauses, and the tool once more before it asks.
    assert.deepEqual(await since(calls, from), [
      { name: 'stop_speaking', args: {} },
      { name: 'stop_speaking', args: {} },
      { name: 'classroom_explain', args: { ...LESSON, mode: 'class', studentName: null } },
      { name: 'speak_text', args: { text: EXPLAINED.class } },
    ]);
    await screenshot(page, 'classroom-tools-explain');
    // A click on the dimmed backdrop closes the dialog and silences Nyela; a click inside does not.
    await dialog.click();
    assert.equal(await dialog.count(), 1);
    await page.mouse.click(10, 790);
    await dialog.waitFor({ state: 'detached' });
    await settleAll(page, 'speak_text');

    // Re-explain for a student: not for a name of blanks; the name goes trimmed.
    await page.getByRole('button', { name: 'Re-explain for a student' }).click();
    const name = page.getByPlaceholder("Student's name — e.g. Chiamaka");
    assert.equal(await name.evaluate((e) => e === document.activeElement), true);
    await name.fill('   ');
    assert.equal(await page.getByRole('button', { name: 'Re-explain', exact: true }).isDisabled(), true);
    await name.press('Enter');
    assert.equal(await name.count(), 1);
    await name.fill('  Chiamaka ');
    from = (await calls()).length;
    await name.press('Enter');
    await dialog.getByText(EXPLAINED.simpler).waitFor();
    assert.deepEqual((await since(calls, from)).find((c) => c.name === 'classroom_explain').args,
      { ...LESSON, mode: 'simpler', studentName: 'Chiamaka' });
    await page.getByRole('button', { name: "Close (Esc stops Nyela's voice)" }).click();
    await settleAll(page, 'speak_text');

    // Quiz the class: shown, then read aloud question by question.
    from = (await calls()).length;
    await page.getByRole('button', { name: 'Quiz the class' }).click();
    await dialog.getByText('Class quiz').waitFor();
    await dialog.getByRole('heading', { name: QUIZ.title }).waitFor();
    assert.deepEqual(await dialog.locator('li p').first().textContent(), '1. What is 1/4 + 1/4?');
    for (const { question } of QUIZ.questions.slice(0, 2)) {
      await page.waitForFunction((q) => window.__calls.at(-1).args.text === q, question);
      await settleCall(page, 'speak_text');
    }
    // A question's speaker button stops the reading and says that question.
    await page.waitForFunction((q) => window.__calls.at(-1).args.text === q, QUIZ.questions[2].question);
    const beforeButton = (await calls()).length;
    await dialog.getByRole('button', { name: 'Nyela reads this question aloud' }).nth(0).click();
    assert.deepEqual((await since(calls, beforeButton)).slice(0, 2), [
      { name: 'stop_speaking', args: {} },
      { name: 'speak_text', args: { text: QUIZ.questions[0].question } },
    ]);
    await settleAll(page, 'speak_text');
    await settled(page);
    assert.deepEqual(
      (await since(calls, from)).filter((c) => c.name === 'speak_text').map((c) => c.args.text),
      [QUIZ.questions[0].question, QUIZ.questions[1].question, QUIZ.questions[2].question, QUIZ.questions[0].question],
    );
    assert.equal(await dialog.getByText('Answer:', { exact: false }).count(), 0);
    await dialog.getByRole('button', { name: 'Show answers (teacher)' }).click();
    assert.deepEqual(await dialog.getByText('Answer:', { exact: false }).allTextContents(), QUIZ.questions.map((q) => `Answer: ${q.answer}`));
    await screenshot(page, 'classroom-tools-quiz');
    await dialog.getByRole('button', { name: 'Hide answers' }).click();
    assert.equal(await dialog.getByText('Answer:', { exact: false }).count(), 0);

    // Lesson note: shown, saved as a text file, and its homework reaches the summary.
    await page.getByRole('button', { name: "Close (Esc stops Nyela's voice)" }).click();
    await page.getByRole('button', { name: 'Lesson note' }).click();
    await dialog.getByText('Lesson note — review before use').waitFor();
    await dialog.getByText('Review and edit before giving it to the class.').waitFor();
    await screenshot(page, 'classroom-tools-note');
    const [download] = await Promise.all([page.waitForEvent('download'), dialog.getByRole('button', { name: 'Save note' }).click()]);
    assert.equal(download.suggestedFilename(), 'lesson-note-adding-fractions.txt');
    assert.equal(
      await readFile(await download.path(), 'utf8'),
      'ADDING FRACTIONS\n\n' +
        'OBJECTIVES — by the end of the lesson, pupils should be able to:\n' +
        '  1. add fractions with the same denominator\n  2. add fractions with different denominators\n\n' +
        'KEY POINTS\n  1. Only the numerators are added.\n  2. Find a common denominator first.\n\n' +
        'WORKED EXAMPLES\n\n\n' +
        'HOMEWORK\n  1. Add 1/3 and 1/6.\n  2. Add 2/7 and 3/7.',
    );
    await page.getByRole('button', { name: "Close (Esc stops Nyela's voice)" }).click();
    await page.getByRole('button', { name: 'Skip to question' }).click();
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByRole('button', { name: 'Skip to question' }).click();
    await page.getByRole('button', { name: 'Finish lesson' }).click();
    await page.getByText('Lesson complete 🎉').waitFor();
    assert.equal(await page.getByText('Add 2/7 and 3/7.').count(), 1);
    assert.deepEqual(problems, []);
  });

  it('a quiz question that starts with its own number or a lead-in shows the dialog\'s number only, is read without either, and says "Answer:" once', async () => {
    // Each question as the model wrote it, as the dialog shows it, and as Nyela reads it; then its answer
    // as the model wrote it and as the dialog shows it.
    const questions = [
      ['1. What is 1/4 + 1/4?', '1. What is 1/4 + 1/4?', 'What is 1/4 + 1/4?', 'Answer: 1/2', 'Answer: 1/2'],
      ['Q2) Simplify 2/4.', '2. Simplify 2/4.', 'Simplify 2/4.', '1/2', 'Answer: 1/2'],
      ['12 + 5 = ?', '3. 12 + 5 = ?', '12 + 5 = ?', '**Answer:** 17', 'Answer: 17'],
      ['3. Which is larger, 1/2 or 1/3?', '4. Which is larger, 1/2 or 1/3?', 'Which is larger, 1/2 or 1/3?', 'answer - 1/2', 'Answer: 1/2'],
      ['Question 5: What is 2/7 + 3/7?', '5. What is 2/7 + 3/7?', 'What is 2/7 + 3/7?', 'Answers vary: 5/7', 'Answer: Answers vary: 5/7'],
      ['**6.** Which of these is a fraction?', '6. Which of these is a fraction?', 'Which of these is a fraction?', '3/4', 'Answer: 3/4'],
      ['1.What is half of 8?', '7. What is half of 8?', 'What is half of 8?', 'Answer: It is 4', 'Answer: It is 4'],
      ['1 - What is 1/3 of 9?', '8. What is 1/3 of 9?', 'What is 1/3 of 9?', '3', 'Answer: 3'],
      // A lead-in comes off as the number does; emphasis on a word is drawn without its marks, and read without them.
      ['4. Check: Which word is a verb?', '9. Which word is a verb?', 'Which word is a verb?', 'run', 'Answer: run'],
      ['**Quick check:** What is 1/2 of 10?', '10. What is 1/2 of 10?', 'What is 1/2 of 10?', '5', 'Answer: 5'],
      ['Question: Which is *not* a fraction?', '11. Which is not a fraction?', 'Which is not a fraction?', '7', 'Answer: 7'],
      ["Let's check: Which word is in bold: The **tall** boy?", '12. Which word is in bold: The tall boy?', 'Which word is in bold: The tall boy?', 'tall', 'Answer: tall'],
      // Openings come off whole: a count or the marks beside the number, a Yoruba number, a lead-in with no blank.
      ['Question 13 of 15: What is 3/4 of 8?', '13. What is 3/4 of 8?', 'What is 3/4 of 8?', '6', 'Answer: 6'],
      ['**Question 14 (2 marks):** Name __two__ fractions.', '14. Name two fractions.', 'Name two fractions.', '1/2, 1/3', 'Answer: 1/2, 1/3'],
      ['Ìbéèrè 15: Kí ni ìdajì mẹ́wàá?', '15. Kí ni ìdajì mẹ́wàá?', 'Kí ni ìdajì mẹ́wàá?', '5', 'Answer: 5'],
      ['Check:What is 2*3?', '16. What is 2*3?', 'What is 2*3?', '6', 'Answer: 6'],
    ];
    const quiz = { title: 'Numbered by the model', questions: questions.map(([question, , , answer]) => ({ question, answer })) };
    const { page, calls, problems } = await teachStoredLesson({ classroom_class_quiz: { resolve: quiz } });
    const dialog = page.getByRole('dialog');
    const from = (await calls()).length;
    await page.getByRole('button', { name: 'Quiz the class' }).click();
    await dialog.getByRole('heading', { name: quiz.title }).waitFor();
    assert.deepEqual(await dialog.locator('li p').allTextContents(), questions.map(([, shown]) => shown));
    const drawn = await dialog.locator('li p').evaluateAll((shown) => shown.map((p) => p.innerHTML).filter((html) => html.includes('<')));
    assert.deepEqual(drawn, [
      '11. Which is <em>not</em> a fraction?', '12. Which word is in bold: The <strong>tall</strong> boy?', '14. Name <strong>two</strong> fractions.',
    ]);

    const read = async () => (await since(calls, from)).filter((c) => c.name === 'speak_text').map((c) => c.args.text);
    // Each question is read once the one before has been.
    for (let heard = 0; heard < questions.length; heard = (await read()).length) await settleCall(page, 'speak_text');
    await settled(page);
    assert.deepEqual(await read(), questions.map(([, , spoken]) => spoken));
    await dialog.getByRole('button', { name: 'Nyela reads this question aloud' }).nth(1).click();
    await page.waitForFunction(() => window.__calls.at(-1).name === 'speak_text');
    assert.equal((await read()).at(-1), 'Simplify 2/4.');
    await dialog.getByRole('button', { name: 'Show answers (teacher)' }).click();
    assert.deepEqual(await dialog.locator('li p.text-primary').allTextContents(), questions.map(([, , , , answer]) => answer));
    await screenshot(page, 'classroom-tools-quiz-numbers');
    assert.deepEqual(problems, []);
  });

  it('a tool that fails says so in its dialog', async () => {
    const { page } = await teachStoredLesson({
      classroom_class_quiz: { reject: 'Could not understand the quiz Nyela generated: missing field `questions` at line 1 column 30' },
      classroom_lesson_note: { reject: { message: 'not a text' } },
    });
    await page.getByRole('button', { name: 'Quiz the class' }).click();
    await page.getByRole('dialog').getByText('Could not understand the quiz Nyela generated', { exact: false }).waitFor();
    await page.getByRole('button', { name: "Close (Esc stops Nyela's voice)" }).click();
    await page.getByRole('button', { name: 'Lesson note' }).click();
    await page.getByRole('dialog').getByText('Nyela could not do that just now — try again.').waitFor();
  });
});

describe('voice input', () => {
  it('Space records and transcribes a student\u2019s answer; the recording stops itself at 30 seconds', async () => {
    const { page, calls, problems } = await (async () => {
      const setup = await harness.newPage({
        bridge: {
          ...SIGN_IN,
          get_generated_lesson: { resolve: STORED_LESSON },
          speak_text: { deferred: true },
          stt_available: { resolve: true },
          stt_start: { resolve: null },
          stt_stop: { deferred: true },
          stt_cancel: { resolve: null },
        },
      });
      await setup.page.clock.install();
      await countOneSecondIntervals(setup.page);
      return setup;
    })();
    await openClassroom(harness, page);
    await startClass(page, 'Adding  Fractions');
    await page.getByRole('button', { name: 'Start teaching' }).click();
    await page.getByRole('button', { name: 'Skip to question' }).click();
    const answer = page.getByPlaceholder("Type or speak (Space) a student's answer…");
    await answer.waitFor();
    const stt = async () => (await calls()).filter((c) => c.name.startsWith('stt_')).map((c) => c.name);
    await page.getByRole('button', { name: 'Speak to Nyela (Space)' }).waitFor();
    await page.evaluate(() => document.activeElement?.blur());

    // From here the clock moves only when told, so that each figure of the countdown stays to be read.
    await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
    let before = await oneSecondIntervals(page);
    await page.keyboard.press('Space');
    await page.getByText('0:30', { exact: true }).waitFor();
    await oneSecondIntervalStarted(page, before);
    await page.clock.runFor(1000);
    await page.getByText('0:29', { exact: true }).waitFor();
    await screenshot(page, 'classroom-voice-recording');
    await page.keyboard.press('Space');
    await page.getByText('Transcribing…').waitFor();
    await page.keyboard.press('Space'); // ignored while transcribing
    await settleCall(page, 'stt_stop', { resolve: 'three quarters' });
    await page.waitForFunction(() => document.querySelector('input[placeholder^="Type or speak"]').value === 'three quarters');
    assert.deepEqual(await stt(), ['stt_available', 'stt_start', 'stt_stop']);

    // Space in the answer field types a blank.
    await answer.focus();
    await page.keyboard.press('End');
    await page.keyboard.press('Space');
    assert.equal(await answer.inputValue(), 'three quarters ');
    assert.deepEqual(await stt(), ['stt_available', 'stt_start', 'stt_stop']);

    // Left running, a recording stops itself after 30 seconds; the transcript follows what was typed.
    await answer.fill('Ada says');
    await page.evaluate(() => document.activeElement?.blur());
    before = await oneSecondIntervals(page);
    await page.keyboard.press('Space');
    await page.getByText('0:30', { exact: true }).waitFor();
    await oneSecondIntervalStarted(page, before);
    await page.clock.runFor(29_000);
    await page.getByText('0:01', { exact: true }).waitFor();
    assert.deepEqual((await stt()).slice(3), ['stt_start']);
    await page.clock.runFor(1000);
    await page.getByText('Transcribing…').waitFor();
    await settleCall(page, 'stt_stop', { resolve: 'one half' });
    await page.waitForFunction(() => document.querySelector('input[placeholder^="Type or speak"]').value === 'Ada says one half');

    // A failed start shows the service's text; leaving while recording cancels the recording.
    await page.clock.resume();
    await page.evaluate(() => (window.__bridgeTable.stt_start = { reject: 'Already recording.' }));
    await page.keyboard.press('Space');
    await page.getByText('Already recording.').waitFor();
    await page.evaluate(() => (window.__bridgeTable.stt_start = { resolve: null }));
    await page.keyboard.press('Space');
    await page.getByText('0:30', { exact: true }).waitFor();
    await page.getByRole('button', { name: 'Continue lesson' }).click();
    await page.getByText('Segment 2 of 2 · Different denominators').waitFor();
    await page.waitForFunction(() => window.__calls.at(-1).name === 'stt_cancel' || window.__calls.some((c, i) => i > 0 && c.name === 'stt_cancel'));
    assert.deepEqual(await stt(), [
      'stt_available', 'stt_start', 'stt_stop', 'stt_start', 'stt_stop', 'stt_start', 'stt_start', 'stt_cancel',
    ]);
    assert.deepEqual(problems, []);
  });
});
