// The quiz runner shows a model's questions as the classroom does: without the opening the model put before
// them ("Question 1 of 4:", "Q.", "**Think:**", "Ìbéèrè 4:"), with the words they point at drawn in bold or
// italics, never as their marks, and with a sign between numbers kept; "Read Question" says them without the
// marks, and the review of wrong answers draws them as the runner did.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness } from './harness.mjs';
import { bridgeFor, fenced, modelItem, openMenuLink, pageErrors, STUDENT } from './quiz-fixtures.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

describe('a model quiz whose questions point at words', () => {
  it('shows each question after its opening, draws its bold and italic words, reads it without the marks and reviews it drawn', async () => {
    const PARTS = ['A) noun', 'B) verb', 'C) adjective', 'D) adverb'];
    const items = [
      modelItem('Question 1 of 4: What part of speech is the word in bold: The **tall** boy ran.', 'C', PARTS),
      modelItem('Q. Which part of speech is the word in italics: She *quickly* ran home?', 'D', PARTS),
      modelItem('**Think:**Evaluate 2 *3* 4, __not__ 2 + 3 + 4', 'B', ['A) 9', 'B) 24', 'C) 234', 'D) 10']),
      modelItem('Ìbéèrè 4: Kí ni _ọ̀rẹ́_ ní èdè Gẹ̀ẹ́sì?', 'A', ['A) friend', 'B) child', 'C) house', 'D) market']),
    ];
    const { page, problems } = await harness.newPage({
      bridge: bridgeFor(STUDENT, { generate_quiz_ai: { resolve: fenced({ questions: items }) } }),
    });
    await page.addInitScript(() => {
      window.__spoken = [];
      window.speechSynthesis.speak = (utterance) => window.__spoken.push(utterance.text);
    });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'zainab', 'pupil07465');
    await page.waitForURL('**/student');
    await openMenuLink(page, 'Quizzes');
    await page.getByLabel('Subject').click();
    await page.getByRole('option', { name: 'Mathematics' }).click();
    await page.getByLabel('Topic', { exact: true }).getByText('Whole Numbers').waitFor();
    await page.getByRole('button', { name: 'Generate Quiz' }).click();

    const drawn = [];
    for (let i = 0; i < 4; i++) {
      await page.getByText(`Q ${i + 1}/4`).waitFor();
      drawn.push(await page.locator('p.text-lg').first().innerHTML());
      if (i === 0) await screenshot(page, 'quiz-question-pointed-word');
      await page.getByRole('button', { name: 'Read Question' }).click();
      await page.getByRole('button', { name: 'Stop' }).click();
      // The first two are answered wrongly, the others rightly.
      await page.getByRole('group', { name: 'Options' }).getByRole('button').nth([0, 0, 1, 0][i]).click();
      await page.getByRole('button', { name: i < 3 ? 'Next' : 'Submit Quiz' }).click();
    }
    assert.deepEqual(drawn, [
      'What part of speech is the word in bold: The <strong>tall</strong> boy ran.',
      'Which part of speech is the word in italics: She <em>quickly</em> ran home?',
      'Evaluate 2 *3* 4, <strong>not</strong> 2 + 3 + 4',
      'Kí ni <em>ọ̀rẹ́</em> ní èdè Gẹ̀ẹ́sì?',
    ]);
    const spoken = (await page.evaluate(() => window.__spoken)).map((text) => text.slice(0, text.indexOf(' The options are:')));
    assert.deepEqual([spoken[0], spoken[1], spoken[3]], [
      'Question 1. What part of speech is the word in bold: The tall boy ran.',
      'Question 2. Which part of speech is the word in italics: She quickly ran home?',
      'Question 4. Kí ni ọ̀rẹ́ ní èdè Gẹ̀ẹ́sì?',
    ]);
    // The web view's voice is given the text with its own cleaning, which takes a pair of asterisks off.
    assert.match(spoken[2], /^Question 3\. Evaluate 2 \*?3\*? 4, not 2 \+ 3 \+ 4\.$/);

    await page.getByText('2/4', { exact: true }).waitFor();
    const reviewed = page.getByRole('heading', { name: 'Review Wrong Answers' }).locator('xpath=following-sibling::div/p[1]');
    assert.deepEqual(await reviewed.evaluateAll((shown) => shown.map((p) => p.innerHTML)), [
      'Q1. What part of speech is the word in bold: The <strong>tall</strong> boy ran.',
      'Q2. Which part of speech is the word in italics: She <em>quickly</em> ran home?',
    ]);
    await screenshot(page, 'quiz-review-pointed-word');
    assert.deepEqual(pageErrors(problems), []);
  });
});
