// The quiz runner shows a model's questions as the classroom does: without the lead-in the model put before
// them ("Question:", "Q.", "Think:"), with the words they point at in bold or italics as written, and with a
// sign between numbers kept; "Read Question" says them without the marks.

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
  it('shows each question after its lead-in, with its bold and italic words as written, and reads it without the marks', async () => {
    const PARTS = ['A) noun', 'B) verb', 'C) adjective', 'D) adverb'];
    const items = [
      modelItem('Question: What part of speech is the word in bold: The **tall** boy ran.', 'C', PARTS),
      modelItem('Q. Which part of speech is the word in italics: She *quickly* ran home?', 'D', PARTS),
      modelItem('**Think:** Evaluate 2 *3* 4', 'B', ['A) 9', 'B) 24', 'C) 234', 'D) 10']),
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

    const seen = [];
    for (let i = 0; i < 3; i++) {
      await page.getByText(`Q ${i + 1}/3`).waitFor();
      seen.push(await page.locator('p.text-lg').first().textContent());
      if (i === 0) await screenshot(page, 'quiz-question-pointed-word');
      await page.getByRole('button', { name: 'Read Question' }).click();
      await page.getByRole('button', { name: 'Stop' }).click();
      await page.getByRole('group', { name: 'Options' }).getByRole('button').nth([2, 3, 1][i]).click();
      await page.getByRole('button', { name: i < 2 ? 'Next' : 'Submit Quiz' }).click();
    }
    assert.deepEqual(seen, [
      'What part of speech is the word in bold: The **tall** boy ran.',
      'Which part of speech is the word in italics: She *quickly* ran home?',
      'Evaluate 2 *3* 4',
    ]);
    const spoken = await page.evaluate(() => window.__spoken);
    assert.deepEqual(spoken.slice(0, 2).map((text) => text.slice(0, text.indexOf(' The options are:'))), [
      'Question 1. What part of speech is the word in bold: The tall boy ran.',
      'Question 2. Which part of speech is the word in italics: She quickly ran home?',
    ]);
    assert.match(spoken[2], /^Question 3\. Evaluate 2 /);
    await page.getByText('3/3', { exact: true }).waitFor();
    assert.deepEqual(pageErrors(problems), []);
  });
});
