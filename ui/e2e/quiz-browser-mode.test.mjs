// The quiz screens in an ordinary browser: sample data, no model, the built-in bank.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness, textsOnceEqual } from './harness.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

// Records, from the first paint on, whether a text was ever shown: the loading view of a quiz
// built from the sample data lasts only a moment.
function watchFor(page, text) {
  return page.addInitScript((wanted) => {
    window.__seen = false;
    new MutationObserver(() => {
      if (document.body?.textContent.includes(wanted)) window.__seen = true;
    }).observe(document, { subtree: true, childList: true, characterData: true });
  }, text);
}

const pageErrors = (problems) => problems.filter((p) => p.startsWith('page error'));

describe('quizzes in browser mode', () => {
  it('a teacher takes the Algebra quiz, sees the results, and the card moves to "Completed"', async () => {
    const { page, problems } = await harness.newPage();
    await watchFor(page, 'Generating quiz questions...');
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'teacher', 'mentor4821');
    await page.waitForURL('**/dashboard');
    await page.getByRole('navigation', { name: 'Main' }).first().getByRole('link', { name: 'Assess' }).click();
    await page.getByRole('heading', { name: 'Assessments', level: 1 }).waitFor();

    const cardsAre = async (titles) => assert.deepEqual(await textsOnceEqual(page.locator('h3'), titles), titles);
    await cardsAre(['Algebra', 'Linear Equations', 'Tenses', 'Cells', 'Simple Machines']);
    await page.getByRole('heading', { name: 'Generate Custom Quiz' }).waitFor();
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-assess');

    // The first card is Algebra's.
    await page.getByRole('button', { name: 'Start Quiz' }).first().click();
    await page.waitForURL('**/assess/quiz-math-algebra');
    await page.getByText('Q 1/10').waitFor();
    assert.equal(await page.evaluate(() => window.__seen), true, 'the loading view never showed');
    assert.equal(await page.getByRole('heading', { level: 1 }).textContent(), 'Mathematics · Algebra');

    // The bank's ten questions: answer the first right (its badge letters show A to D) and leave the rest.
    await page.getByRole('button', { name: 'Hint' }).click();
    await page.getByText(/^Hint: .+\. Think about this carefully\.$/).waitFor();
    await page.getByRole('group', { name: 'Options' }).getByRole('button').first().click();
    await screenshot(page, 'quiz-runner');
    for (let n = 2; n <= 10; n++) {
      await page.getByRole('button', { name: 'Next' }).click();
      await page.getByText(`Q ${n}/10`).waitFor();
    }
    assert.equal(await page.getByRole('button', { name: 'Next' }).count(), 0);
    await page.getByRole('button', { name: 'Submit Quiz' }).click();

    await page.getByRole('button', { name: 'Retake Quiz' }).waitFor();
    await page.getByText("Keep practicing, you'll get better!").waitFor();
    assert.ok((await page.getByText('Not answered', { exact: false }).count()) >= 9);
    await screenshot(page, 'quiz-results');

    await page.getByRole('button', { name: 'Back to Quizzes' }).click();
    await page.waitForURL('**/assess');
    await cardsAre(['Linear Equations', 'Tenses', 'Cells', 'Simple Machines']);
    await page.getByRole('tab', { name: 'Completed' }).click();
    await cardsAre(['Algebra']);
    await page.getByRole('tab', { name: 'Assigned' }).click();
    await page.locator('h3').nth(4).waitFor();
    assert.equal(await page.locator('h3').count(), 5);
    await page.getByRole('tab', { name: 'Create New' }).click();
    await page.getByText('Generate a custom assessment below to get started.').waitFor();
    assert.deepEqual(pageErrors(problems), []);
  });

  it('a JSS1 student’s Ask AI Tutor opens a JSS1 topic’s chat with the missed question in the box', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'zainab', 'pupil07465');
    await page.waitForURL('**/student');
    await page.getByRole('navigation', { name: 'Main' }).first().getByRole('link', { name: 'Quizzes' }).click();
    // The form offers each subject by its first class's topics: Mathematics is Pry 5's, Whole Numbers first.
    await page.getByLabel('Topic', { exact: true }).getByText('Whole Numbers').waitFor();
    await page.getByRole('button', { name: 'Generate Quiz' }).click();
    await page.getByText('Q 1/10').waitFor();
    for (let n = 2; n <= 10; n++) {
      await page.getByRole('button', { name: 'Next' }).click();
      await page.getByText(`Q ${n}/10`).waitFor();
    }
    await page.getByRole('button', { name: 'Submit Quiz' }).click();

    // Nothing answered: every question is reviewed; ask about the first.
    const card = page.getByRole('button', { name: 'Ask AI Tutor' }).first().locator('..');
    const question = (await card.locator('p').first().textContent()).replace(/^Q1\. /, '');
    const answer = (await card.getByText(/^Correct answer: /).textContent()).replace(/^Correct answer: /, '');
    await page.getByRole('button', { name: 'Ask AI Tutor' }).first().click();

    await page.waitForURL('**/student/subjects/maths-jss1/topics/maths-jss1-t1');
    await page.getByText('Counting in millions, billions, and trillions, and place value').waitFor();
    const box = page.getByRole('textbox', { name: 'Ask Nyela a question...' });
    assert.equal(await box.inputValue(),
      `I got the question "${question}" wrong. The correct answer is "${answer}". Please explain it to me.`);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'tutor-chat-draft');
    assert.equal(await page.getByText('Nyela is thinking...').count(), 0, 'the draft went out by itself');

    await box.press('Enter');
    await page.getByText(/^Hi! I'm Nyela, your AI tutor\. I'm ready to help you learn about "Whole Numbers"\./).waitFor();
    assert.equal(await box.inputValue(), '');
    await page.getByRole('tab', { name: 'Quiz' }).click();
    await page.getByRole('tab', { name: 'Nyela' }).click();
    await page.getByText('Meet Nyela').waitFor();
    assert.deepEqual(pageErrors(problems), []);
  });

  it('a student’s progress comes from the sample data', async () => {
    const { page, problems } = await harness.newPage();
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'chiamaka', 'pupil07465');
    await page.waitForURL('**/student');
    await page.getByRole('navigation', { name: 'Main' }).first().getByRole('link', { name: 'My Progress' }).click();
    await page.getByRole('heading', { name: 'My Progress' }).waitFor();
    // s1: 85, 72, 90, 65, 40, 88: three mastered, two working towards, one needing attention; 73 on average.
    const figures = await page.locator('.grid > div').allInnerTexts();
    assert.deepEqual(figures.map((f) => f.replace(/\s+/g, ' ').trim()),
      ['73% Average Score', '3 Mastered', '2 In Progress', '1 Needs Work']);
    assert.equal(await page.getByTestId('topic-score').count(), 6);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-student-progress');

    await page.getByRole('link', { name: 'Quizzes' }).first().click();
    await page.getByRole('tab', { name: 'Quiz History' }).click();
    await page.getByText('No quiz history yet.').waitFor();
    assert.deepEqual(pageErrors(problems), []);
  });
});
