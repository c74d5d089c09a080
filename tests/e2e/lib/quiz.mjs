// What the real-window quiz tests share: finding buttons and texts, the road from a student's sign-in to
// the custom quiz form, and the runner's question and options.
import assert from 'node:assert/strict';
import { saveScreenshot, signIn, sql } from './app.mjs';

// The first element an XPath expression finds, as a handle for click() and type().
export async function byXPath(window, xpath) {
  const found = await window.cmd('POST', '/element', { using: 'xpath', value: xpath });
  return Object.values(found)[0];
}

export const button = (window, text) => byXPath(window, `//button[normalize-space()='${text}']`);
export const showing = (window, text, what = text) =>
  window.waitFor(`return document.body.innerText.includes(${JSON.stringify(text)});`, { what, timeout: 20000 });

// Picks a value of one of the custom quiz form's drop-downs, by its label.
export async function choose(window, label, value) {
  await window.click(await byXPath(window, `//label[normalize-space()='${label}']/following-sibling::div/button`));
  await window.click(await byXPath(window, `//button[@role='option'][normalize-space()='${value}']`));
}

// Signs a student in and opens the custom quiz form with the subject chosen.
export async function customQuiz(window, userName, subject) {
  await signIn(window, userName, 'pupil07465');
  // The address changes before the router has drawn the student layout: wait for its link.
  await window.waitFor(`return location.pathname === '/student' && !!document.querySelector('header nav a[href="/student/quizzes"]');`,
    { what: 'the student home' });
  await window.click(await window.find('header nav a[href="/student/quizzes"]'));
  await showing(window, 'Generate Custom Quiz');
  await choose(window, 'Subject', subject);
}

// The question shown in the runner (its text, and as drawn: emphasis as elements), its options' texts (the
// badge's letter, a line break, the option) and one option.
export const question = (window) => window.execute(`return document.querySelector('p.text-lg').textContent;`);
export const drawnQuestion = (window) => window.execute(`return document.querySelector('p.text-lg').innerHTML;`);
export const options = (window) =>
  window.execute(`return [...document.querySelectorAll('[aria-label="Options"] button')].map((b) => b.innerText.trim());`);
export const option = (window, n) => window.find(`[aria-label="Options"] button:nth-of-type(${n})`);

// Signs a student in, composes a custom quiz on a topic of the subject and waits for its runner. The form
// shows the subject's first topic once its topics have come.
export async function generateQuiz(window, userName, { subject, firstTopic, topic, questions }) {
  await customQuiz(window, userName, subject);
  await showing(window, firstTopic, `the topics of ${subject}`);
  await choose(window, 'Topic', topic);
  await window.click(await button(window, 'Generate Quiz'));
  await showing(window, `Q 1/${questions}`, 'the runner');
}

// Plays the runner: checks each question and its options as shown (and the question as drawn, where a row
// gives it third), clicks the option given (from 1) and submits after the last. `screenshots` names the
// screens to save, by question from 0.
export async function play(window, shown, picks, screenshots = {}) {
  for (let i = 0; i < shown.length; i++) {
    await showing(window, `Q ${i + 1}/${shown.length}`);
    const [text, texts, drawn] = shown[i];
    assert.deepEqual([await question(window), await options(window)], [text, texts]);
    if (drawn !== undefined) assert.equal(await drawnQuestion(window), drawn);
    await window.click(await option(window, picks[i]));
    if (screenshots[i]) await saveScreenshot(window, screenshots[i]);
    await window.click(await button(window, i < shown.length - 1 ? 'Next' : 'Submit Quiz'));
  }
}

// A multiple-choice question as the model writes one.
export const mcq = (question_text, options, correct_answer, explanation) =>
  ({ question_text, question_type: 'mcq', options, correct_answer, explanation, difficulty: 1 });

// The quiz attempts stored in the home's database.
export const storedAttempts = (home) => sql(home, `SELECT student_id, quiz_type, total_questions, correct_answers, score, questions_data
  FROM quiz_attempts`);
