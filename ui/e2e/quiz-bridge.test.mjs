// Quizzes with a scripted bridge: what the quiz screen sends, how it reads the model's answer, where
// it turns when the model fails, and what a finished quiz stores.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { screenshot, signIn, startHarness } from './harness.mjs';
import {
  bridgeFor, fenced, modelItem, openMenuLink, pageErrors, storedQuestion, STUDENT, SUBJECTS, TEACHER, TOPICS, topic,
} from './quiz-fixtures.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const callsOf = async (calls, name) => (await calls()).filter((c) => c.name === name).map((c) => c.args);

/** Signs the student in and opens a Self Assessment quiz on Mathematics · Whole Numbers. */
async function startSelfAssessment(page) {
  await page.goto(`${harness.url}/login`);
  await signIn(page, 'zainab', 'pupil07465');
  await page.waitForURL('**/student');
  await openMenuLink(page, 'Quizzes');
  await page.getByRole('heading', { name: 'Quizzes', level: 1 }).waitFor();
  await page.getByLabel('Subject').click();
  await page.getByRole('option', { name: 'Mathematics' }).click();
  await page.getByLabel('Topic', { exact: true }).getByText('Whole Numbers').waitFor();
  await page.getByRole('button', { name: 'Generate Quiz' }).click();
  await page.waitForURL(/\/assess\/quiz-self-\d+\?subject=Mathematics&topics=Whole%20Numbers&mode=single&difficulty=medium&count=10$/);
}

/** Signs the teacher in and starts the built-in Algebra quiz. */
async function startAlgebra(page) {
  await page.goto(`${harness.url}/login`);
  await signIn(page, 'teacher', 'mentor4821');
  await page.waitForURL('**/dashboard');
  await openMenuLink(page, 'Assess');
  await page.getByRole('button', { name: 'Start Quiz' }).first().click();
}

const optionButtons = (page) => page.getByRole('group', { name: 'Options' }).getByRole('button');

describe('the quiz screen with the desktop shell', () => {
  it('builds a student’s quiz from the model at the student’s class level and stores the attempt', async () => {
    const items = [
      modelItem('What is 2 + 2?', 'A'),
      modelItem('What is 3 + 3?', 'B'),
      modelItem('What is 1 + 3?', 'A) 4'),
      modelItem('Which is the odd one?', 'E) none of these'),
      modelItem('What is 4 + 4?', '8'),
      modelItem('What is 5 + 5?', 'D.'),
      modelItem('What is 2 × 3?', 'B) six'),
      modelItem('What is 8 − 4?', 'A)'),
    ];
    const { page, calls, problems } = await harness.newPage({
      bridge: bridgeFor(STUDENT, { generate_quiz_ai: { resolve: fenced({ questions: items }) } }),
    });
    await startSelfAssessment(page);
    await page.getByText('Q 1/6').waitFor();

    assert.deepEqual(await callsOf(calls, 'generate_quiz_ai'), [
      { subject: 'Mathematics', topic: 'Whole Numbers', classLevel: 'JSS1', difficulty: 'medium', numQuestions: 10 },
    ]);
    assert.deepEqual(await callsOf(calls, 'get_questions'), []);

    // The question whose answer names no option is gone, and so is the one whose letter and text disagree
    // ("B) six" where B is 6); "B" marks B, "D." marks D.
    const seen = [];
    const answers = [1, null, 0, null, 3, null];
    for (let i = 0; i < 6; i++) {
      seen.push(await page.locator('p.text-lg').first().textContent());
      if (answers[i] !== null) await optionButtons(page).nth(answers[i]).click();
      await page.getByRole('button', { name: i < 5 ? 'Next' : 'Submit Quiz' }).click();
    }
    assert.deepEqual(seen, ['What is 2 + 2?', 'What is 3 + 3?', 'What is 1 + 3?', 'What is 4 + 4?', 'What is 5 + 5?',
      'What is 8 − 4?']);

    // Answered B, A and D where A, A and D are right: two of six.
    await page.getByText('2/6', { exact: true }).waitFor();
    await page.getByText('33%', { exact: true }).waitFor();
    const [save] = await callsOf(calls, 'save_quiz_attempt');
    assert.equal(typeof save.timeTakenSeconds, 'number');
    assert.deepEqual(save, {
      studentId: 's5', subjectId: null, topicId: null, quizType: 'practice', totalQuestions: 6, correctAnswers: 2,
      score: 33, timeTakenSeconds: save.timeTakenSeconds, questionsData: '[1,null,0,null,3,null]',
    });
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-student-results');

    // The tutor lives on the topic's page: the quiz's topic at the student's own class level.
    await page.getByRole('button', { name: 'Ask AI Tutor' }).first().click();
    await page.waitForURL('**/student/subjects/maths-jss1/topics/maths-jss1-t1');
    assert.deepEqual(pageErrors(problems), []);
  });

  it('plays a model quiz whose options carry no letters and whose answers name them by letter, scored by place', async () => {
    // A Pry 5 pupil's addition quiz, as a small model writes it: bare options, the answer a letter in
    // one form or another. "E" names no option of four, so that question is left out.
    const items = [
      modelItem('What is 5 + 7?', 'B', ['10', '12', '13', '14']),
      modelItem('What is 9 + 4?', '(C)', ['11', '12', '13', '15']),
      modelItem('What is 6 + 8?', 'Option D', ['12', '13', '15', '14']),
      modelItem('What is 1 + 1?', 'E', ['1', '2', '3', '4']),
      modelItem('What is 20 + 5?', 'a.', ['25', '30', '35', '52']),
      modelItem('What is 3 + 3?', 'B) 6', ['5', '6', '7', '8']),
    ];
    const pry5 = { id: 's5', full_name: 'Zainab Ibrahim', class_level: 'Pry 5', avatar_url: null, streak_days: 0,
      total_points: 0, created_at: '2026-01-01 08:00:00', status: 'active' };
    const { page, calls, problems } = await harness.newPage({
      bridge: bridgeFor(STUDENT, { get_student: { resolve: pry5 }, generate_quiz_ai: { resolve: JSON.stringify({ questions: items }) } }),
    });
    await startSelfAssessment(page);
    await page.getByText('Q 1/5').waitFor();
    assert.equal((await callsOf(calls, 'generate_quiz_ai'))[0].classLevel, 'Pry 5');

    // Answered B, C, A, A and C where B, C, D, A and B are right: three of five.
    const seen = [];
    const answers = [1, 2, 0, 0, 2];
    for (let i = 0; i < 5; i++) {
      await page.getByText(`Q ${i + 1}/5`).waitFor();
      seen.push(await page.locator('p.text-lg').first().textContent());
      await optionButtons(page).nth(answers[i]).click();
      await page.getByRole('button', { name: i < 4 ? 'Next' : 'Submit Quiz' }).click();
    }
    assert.deepEqual(seen, ['What is 5 + 7?', 'What is 9 + 4?', 'What is 6 + 8?', 'What is 20 + 5?', 'What is 3 + 3?']);
    await page.getByText('3/5', { exact: true }).waitFor();
    await page.getByText('60%', { exact: true }).waitFor();
    const reviewed = await page.locator('p.text-sm.text-red-600, p.text-sm.text-green-700').allTextContents();
    assert.deepEqual(reviewed, ['Your answer: 12', 'Correct answer: 14', 'Your answer: 7', 'Correct answer: 6']);
    // The model's quiz, with nothing asked of the stored questions.
    assert.deepEqual(await callsOf(calls, 'get_questions'), []);
    const [save] = await callsOf(calls, 'save_quiz_attempt');
    assert.deepEqual([save.totalQuestions, save.correctAnswers, save.score, save.questionsData], [5, 3, 60, '[1,2,0,0,2]']);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-letter-answers-results');
    assert.deepEqual(pageErrors(problems), []);
  });

  it('shows initials whole, leaves out labels that run in place, keeps options that differ in case, drops a letter in two minds, a repeated or an empty option', async () => {
    // "A. gambiae", "An. funestus", … carry initials, not labels: they are shown whole. "A. Lagos",
    // "B. Abuja", … carry labels. "Lagos" and "LAGOS" are two options. "A" over "O. Awolowo", "A. Bello", …
    // is in two minds (the first by its place, or the one it begins), so its question is left out, as is
    // one that offers "5" twice or an empty option.
    const STATESMEN = ['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'];
    const MOSQUITOES = ['A. gambiae', 'An. funestus', 'C. quinquefasciatus', 'Ae. aegypti'];
    const items = [
      modelItem('Who was the first Premier of the Western Region?', 'A', STATESMEN),
      modelItem('Which city is the largest?', 'Lagos', ['Lagos', 'Kano', 'LAGOS', 'Ibadan']),
      modelItem('Which mosquito carries malaria most often here?', 'A', MOSQUITOES),
      modelItem('What is 7 + 8?', 'B', ['12', '', '15', '18']),
      modelItem('What is the capital of Nigeria?', 'B', ['A. Lagos', 'B. Abuja', 'C. Kano', 'D. Ibadan']),
      modelItem('Which is the same twice?', 'C', ['A) 5', 'B) 6', 'C) 5', 'D) 7']),
      modelItem('Which is empty?', 'A', ['A. 5', 'B. 6', 'C.', 'D. 8']),
    ];
    const { page, calls, problems } = await harness.newPage({
      bridge: bridgeFor(STUDENT, {
        generate_quiz_ai: { resolve: fenced({ questions: items }) },
        ai_agent_chat: { resolve: { message: 'Anopheles gambiae.', conversation_id: 'c', message_id: 'm1' } },
        generate_conversation_summary: { resolve: '' },
      }),
    });
    await page.addInitScript(() => {
      window.__spoken = [];
      window.speechSynthesis.speak = (utterance) => window.__spoken.push(utterance.text);
    });
    await startSelfAssessment(page);
    await page.getByText('Q 1/3').waitFor();

    // Lagos (right), C. quinquefasciatus (wrong: A. gambiae is right), B. Abuja (right).
    const seen = [];
    const answers = [0, 2, 1];
    for (let i = 0; i < 3; i++) {
      await page.getByText(`Q ${i + 1}/3`).waitFor();
      seen.push([await page.locator('p.text-lg').first().textContent(), await optionButtons(page).allInnerTexts()]);
      await page.getByRole('button', { name: 'Read Question' }).click();
      await page.getByRole('button', { name: 'Stop' }).click();
      await optionButtons(page).nth(answers[i]).click();
      await page.getByRole('button', { name: i < 2 ? 'Next' : 'Submit Quiz' }).click();
    }
    assert.deepEqual(seen, [
      ['Which city is the largest?', ['A\nLagos', 'B\nKano', 'C\nLAGOS', 'D\nIbadan']],
      ['Which mosquito carries malaria most often here?', ['A\nA. gambiae', 'B\nAn. funestus', 'C\nC. quinquefasciatus', 'D\nAe. aegypti']],
      ['What is the capital of Nigeria?', ['A\nLagos', 'B\nAbuja', 'C\nKano', 'D\nIbadan']],
    ]);
    assert.deepEqual(await page.evaluate(() => window.__spoken), [
      'Question 1. Which city is the largest? The options are: Option A: Lagos. Option B: Kano. Option C: LAGOS. Option D: Ibadan',
      'Question 2. Which mosquito carries malaria most often here? The options are: Option A: A. gambiae. Option B: An. funestus. Option C: C. quinquefasciatus. Option D: Ae. aegypti',
      'Question 3. What is the capital of Nigeria? The options are: Option A: Lagos. Option B: Abuja. Option C: Kano. Option D: Ibadan',
    ]);

    await page.getByText('2/3', { exact: true }).waitFor();
    await page.getByText('67%', { exact: true }).waitFor();
    const review = await page.locator('section .rounded-xl p').allTextContents();
    assert.deepEqual(review.slice(0, 3), ['Q2. Which mosquito carries malaria most often here?',
      'Your answer: C. quinquefasciatus', 'Correct answer: A. gambiae']);
    assert.equal(await page.getByRole('button', { name: 'Ask AI Tutor' }).count(), 1);
    const [save] = await callsOf(calls, 'save_quiz_attempt');
    assert.deepEqual([save.totalQuestions, save.correctAnswers, save.score, save.questionsData], [3, 2, 67, '[0,2,1]']);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-initials-results');

    // The tutor is told the right answer as the pupil read it.
    await page.getByRole('button', { name: 'Ask AI Tutor' }).click();
    await page.waitForURL('**/student/subjects/maths-jss1/topics/maths-jss1-t1');
    assert.equal(await page.getByRole('textbox', { name: 'Ask Nyela a question...' }).inputValue(),
      'I got the question "Which mosquito carries malaria most often here?" wrong. The correct answer is "A. gambiae". Please explain it to me.');
    assert.deepEqual(pageErrors(problems), []);
  });

  it('marks no option for a shortened name or a dotted abbreviation, shows numbered questions bare, keeps symbols apart by case', async () => {
    const WRITERS = ['A) Wole Soyinka', 'B) Chinua Achebe', 'C) Chimamanda Adichie', 'D) Buchi Emecheta'];
    const items = [
      // Kept: the letter and the text agree; the model's own number comes off.
      modelItem('2. Who wrote Things Fall Apart?', 'B. Chinua Achebe', WRITERS),
      // Left out: "C. Achebe" is not C's text, and "B.Sc" is no label and no option here.
      modelItem('Who wrote Arrow of God?', 'C. Achebe', WRITERS),
      modelItem('Which award is a university degree?', 'B.Sc', ['A) OND', 'B) HND', 'C) NCE', 'D) PGD']),
      // Kept: "B.Sc" is C's own text.
      modelItem('**3.** Which award is a first degree?', 'B.Sc', ['A) OND', 'B) HND', 'C) B.Sc.', 'D) M.Sc.']),
      // Kept: "Co" and "CO" are two options.
      modelItem('1.Which is the formula of carbon monoxide?', 'CO', ['Co', 'CO', 'Cu', 'Ca']),
      // Kept: small letters with a dash, running a, b, c, d, are labels.
      modelItem('1 - Which word completes "She ___ to school every day"?', 'b', ['a - go', 'b - goes', 'c - went', 'd - gone']),
    ];
    const { page, calls, problems } = await harness.newPage({
      bridge: bridgeFor(STUDENT, { generate_quiz_ai: { resolve: fenced({ questions: items }) } }),
    });
    await page.addInitScript(() => {
      window.__spoken = [];
      window.speechSynthesis.speak = (utterance) => window.__spoken.push(utterance.text);
    });
    await startSelfAssessment(page);
    await page.getByText('Q 1/4').waitFor();

    // Chimamanda Adichie (wrong: Chinua Achebe is right), B.Sc., CO and goes.
    const seen = [];
    const answers = [2, 2, 1, 1];
    for (let i = 0; i < 4; i++) {
      await page.getByText(`Q ${i + 1}/4`).waitFor();
      seen.push([await page.locator('p.text-lg').first().textContent(), await optionButtons(page).allInnerTexts()]);
      await page.getByRole('button', { name: 'Read Question' }).click();
      await page.getByRole('button', { name: 'Stop' }).click();
      await optionButtons(page).nth(answers[i]).click();
      await page.getByRole('button', { name: i < 3 ? 'Next' : 'Submit Quiz' }).click();
    }
    assert.deepEqual(seen, [
      ['Who wrote Things Fall Apart?', ['A\nWole Soyinka', 'B\nChinua Achebe', 'C\nChimamanda Adichie', 'D\nBuchi Emecheta']],
      ['Which award is a first degree?', ['A\nOND', 'B\nHND', 'C\nB.Sc.', 'D\nM.Sc.']],
      ['Which is the formula of carbon monoxide?', ['A\nCo', 'B\nCO', 'C\nCu', 'D\nCa']],
      ['Which word completes "She ___ to school every day"?', ['A\ngo', 'B\ngoes', 'C\nwent', 'D\ngone']],
    ]);
    assert.deepEqual(await page.evaluate(() => window.__spoken), [
      'Question 1. Who wrote Things Fall Apart? The options are: Option A: Wole Soyinka. Option B: Chinua Achebe. Option C: Chimamanda Adichie. Option D: Buchi Emecheta',
      'Question 2. Which award is a first degree? The options are: Option A: OND. Option B: HND. Option C: B.Sc. Option D: M.Sc.',
      'Question 3. Which is the formula of carbon monoxide? The options are: Option A: Co. Option B: CO. Option C: Cu. Option D: Ca',
      'Question 4. Which word completes "She ___ to school every day"? The options are: Option A: go. Option B: goes. Option C: went. Option D: gone',
    ]);

    await page.getByText('3/4', { exact: true }).waitFor();
    await page.getByText('75%', { exact: true }).waitFor();
    assert.deepEqual(await page.locator('section .rounded-xl p').allTextContents(), [
      'Q1. Who wrote Things Fall Apart?', 'Your answer: Chimamanda Adichie', 'Correct answer: Chinua Achebe',
      'Work it out: 2. Who wrote Things Fall Apart?',
    ]);
    const [save] = await callsOf(calls, 'save_quiz_attempt');
    assert.deepEqual([save.totalQuestions, save.correctAnswers, save.score, save.questionsData], [4, 3, 75, '[2,2,1,1]']);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-shortened-names-results');

    // The tutor is told the question without its number.
    await page.getByRole('button', { name: 'Ask AI Tutor' }).click();
    await page.waitForURL('**/student/subjects/maths-jss1/topics/maths-jss1-t1');
    assert.equal(await page.getByRole('textbox', { name: 'Ask Nyela a question...' }).inputValue(),
      'I got the question "Who wrote Things Fall Apart?" wrong. The correct answer is "Chinua Achebe". Please explain it to me.');
    assert.deepEqual(pageErrors(problems), []);
  });

  it('falls back to all the stored questions of the topic, asked for by id, leaving out one keyed to no option, then to the built-in bank', async () => {
    const stored = [
      storedQuestion('q-jss1-1', 'maths-jss1-t1', 'Round 6,847 to the nearest hundred.'),
      { ...storedQuestion('q-jss1-3', 'maths-jss1-t1', 'Round 6,912 to the nearest hundred.'), correct_answer: 'seventy' },
      storedQuestion('q-jss1-2', 'maths-jss1-t1', 'Round 6,812 to the nearest hundred.'),
    ];
    const { page, calls } = await harness.newPage({
      bridge: bridgeFor(STUDENT, { get_questions: { lookup: { arg: 'topicId', values: { 'maths-jss1-t1': stored } } } }),
    });
    await startSelfAssessment(page);
    await page.getByText('Q 1/2').waitFor();
    // The student's own class level has a topic of that name: all its questions, by id.
    assert.deepEqual(await callsOf(calls, 'get_questions'), [{ topicId: 'maths-jss1-t1', difficulty: null, limit: -1 }]);
    assert.match(await page.locator('p.text-lg').first().textContent(), /^Round 6,8\d\d to the nearest hundred\.$/);

    // No stored questions either: the bank's ten.
    await page.evaluate(() => {
      window.__bridgeTable.get_questions = { resolve: [] };
    });
    await page.getByRole('button', { name: 'Exit' }).click();
    await page.waitForURL('**/student/quizzes');
    await page.getByLabel('Subject').click();
    await page.getByRole('option', { name: 'Mathematics' }).click();
    await page.getByRole('button', { name: 'Generate Quiz' }).click();
    await page.getByText('Q 1/10').waitFor();
    assert.equal((await callsOf(calls, 'get_questions')).length, 2);
  });

  it('handles model answers of the wrong shape by falling back, never with a broken runner; options lose only their own labels', async () => {
    // The Algebra quiz finds its stored questions under the topic of that name.
    const stored = [storedQuestion('q-alg', 'maths-pry5-t9', 'Stored: round 6,847 to the nearest hundred.')];
    const { page, problems } = await harness.newPage({
      bridge: bridgeFor(TEACHER, {
        get_topics: { lookup: { arg: 'subjectId', values: { 'maths-pry5': [topic('maths-pry5-t9', 'Algebra', 9)] } } },
        get_questions: { lookup: { arg: 'topicId', values: { 'maths-pry5-t9': stored } } },
      }),
    });
    // The web view's voice is kept silent: what it is asked to say is written down.
    await page.addInitScript(() => {
      window.__spoken = [];
      window.speechSynthesis.speak = (utterance) => window.__spoken.push(utterance.text);
    });
    await startAlgebra(page);
    await page.getByText('Q 1/1').waitFor();

    // Each case: the model's answer, then the runner's count and first question.
    const cases = [
      ['not JSON', 'I am sorry, I cannot write a quiz.', 'Q 1/1', 'Stored: round 6,847 to the nearest hundred.'],
      ['JSON without questions', '{"quiz": "none"}', 'Q 1/1', 'Stored: round 6,847 to the nearest hundred.'],
      ['questions without options', JSON.stringify({ questions: [{ question_text: 'Say 4', correct_answer: '4' }] }),
        'Q 1/1', 'Stored: round 6,847 to the nearest hundred.'],
      ['options written as numbers', JSON.stringify({ questions: [{ question_text: 'Pick 4', options: [2, 4], correct_answer: 4 }] }),
        'Q 1/1', 'Pick 4'],
      ['an option that is an object', JSON.stringify({ questions: [{ question_text: 'Pick 4', options: [2, { value: 4 }], correct_answer: 4 }] }),
        'Q 1/1', 'Stored: round 6,847 to the nearest hundred.'],
      ['five options', JSON.stringify({ questions: [modelItem('Pick ten', 'E) 10', ['A) 2', 'B) 4', 'C) 6', 'D) 8', 'E) 10'])] }),
        'Q 1/1', 'Pick ten'],
    ];
    for (const [what, reply, position, first] of cases) {
      await page.evaluate((answer) => {
        window.__bridgeTable.generate_quiz_ai = { resolve: answer };
      }, reply);
      await page.getByRole('button', { name: 'Exit' }).click();
      await page.waitForURL('**/assess');
      await page.getByRole('button', { name: 'Start Quiz' }).first().click();
      await page.getByText(position).waitFor();
      assert.equal(await page.locator('p.text-lg').first().textContent(), first, what);
    }
    // Five options: each label that repeats its badge's letter is dropped; the fifth has no badge,
    // so its own label stays.
    assert.deepEqual(await optionButtons(page).allInnerTexts(), ['A\n2', 'B\n4', 'C\n6', 'D\n8', 'E) 10']);
    // Read aloud, every option follows its letter, the fifth's too, so none of the labels is said again.
    await page.getByRole('button', { name: 'Read Question' }).click();
    await page.getByRole('button', { name: 'Stop' }).waitFor();
    assert.deepEqual(await page.evaluate(() => window.__spoken), [
      'Question 1. Pick ten. The options are: Option A: 2. Option B: 4. Option C: 6. Option D: 8. Option E: 10',
    ]);
    await optionButtons(page).nth(4).click();
    await page.getByRole('button', { name: 'Submit Quiz' }).click();
    await page.getByText('Great job! Keep up the good work!').waitFor();

    // Options labelled in other words ("Option B: 10 cm", "A - one") are shown, read and reviewed
    // without the label that repeats their letter.
    await page.evaluate((answer) => {
      window.__bridgeTable.generate_quiz_ai = { resolve: answer };
      window.__spoken = [];
    }, JSON.stringify({ questions: [
      modelItem('How long is the pencil?', 'Option B: 10 cm', ['Option A: 5 cm', 'Option B: 10 cm', 'Option C: 15 cm', 'Option D: 20 cm']),
      modelItem('Which word is 1?', 'A - one', ['A - one', 'B – two', 'C — three', 'D - four']),
    ] }));
    await page.getByRole('button', { name: 'Back to Quizzes' }).click();
    await page.waitForURL('**/assess');
    await page.getByRole('button', { name: 'Start Quiz' }).first().click();
    await page.getByText('Q 1/2').waitFor();
    const shown = [await optionButtons(page).allInnerTexts()];
    await page.getByRole('button', { name: 'Read Question' }).click();
    await page.getByRole('button', { name: 'Stop' }).click();
    await page.getByRole('button', { name: 'Next' }).click();
    await page.getByText('Q 2/2').waitFor();
    shown.push(await optionButtons(page).allInnerTexts());
    await page.getByRole('button', { name: 'Read Question' }).click();
    const spoken = await page.evaluate(() => window.__spoken);
    await optionButtons(page).nth(3).click();
    await page.getByRole('button', { name: 'Submit Quiz' }).click();
    await page.getByText('Review Wrong Answers').waitFor();
    const reviewed = await page.locator('p.text-sm.text-red-600, p.text-sm.text-green-700').allTextContents();
    assert.deepEqual({ shown, spoken, reviewed }, {
      shown: [['A\n5 cm', 'B\n10 cm', 'C\n15 cm', 'D\n20 cm'], ['A\none', 'B\ntwo', 'C\nthree', 'D\nfour']],
      spoken: [
        'Question 1. How long is the pencil? The options are: Option A: 5 cm. Option B: 10 cm. Option C: 15 cm. Option D: 20 cm',
        'Question 2. Which word is 1? The options are: Option A: one. Option B: two. Option C: three. Option D: four',
      ],
      reviewed: ['Your answer: Not answered', 'Correct answer: 10 cm', 'Your answer: four', 'Correct answer: one'],
    });
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-review-labels');
    assert.deepEqual(pageErrors(problems), []);
  });

  // The runner is drawn from the model's answer alone: no command between asking the model and the
  // first question on the page, and one question drawn of the 400. The time is reported, not judged,
  // since it depends on the machine.
  it('builds a 400-question quiz from the model’s answer alone and shows its first question (time reported)', async (t) => {
    const items = Array.from({ length: 400 }, (_, i) =>
      modelItem(`Question ${i + 1}: what is ${i} + ${i}?`, ['A', 'B) 6', 'C) 8', '10'][i % 4]));
    const { page } = await harness.newPage({ bridge: bridgeFor(TEACHER) });
    // Each round: from asking the model to the runner in the page, and to the next frame, with the
    // commands sent meanwhile.
    await page.addInitScript((reply) => {
      window.__bridgeTable.generate_quiz_ai = { resolve: reply };
      window.__rounds = [];
      const invoke = window.__ORVANE__.invoke;
      window.__ORVANE__.invoke = (name, args) => {
        if (name === 'generate_quiz_ai') window.__rounds.push({ asked: performance.now(), from: window.__calls.length });
        return invoke(name, args);
      };
      new MutationObserver(() => {
        const round = window.__rounds.at(-1);
        if (round && round.shown === undefined && document.body.textContent.includes('Q 1/400')) {
          round.shown = performance.now() - round.asked;
          round.sent = window.__calls.slice(round.from).map((call) => call.name);
          requestAnimationFrame(() => (round.painted = performance.now() - round.asked));
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    }, fenced({ questions: items }));
    await startAlgebra(page);
    for (let round = 1; round <= 3; round++) {
      await page.getByText('Q 1/400').waitFor();
      // The model's own "Question 1:" comes off: the runner numbers its questions itself.
      assert.deepEqual(await page.locator('p.text-lg').allTextContents(), ['what is 0 + 0?']);
      assert.deepEqual(await optionButtons(page).allInnerTexts(), ['A\n4', 'B\n6', 'C\n8', 'D\n10']);
      await page.waitForFunction((n) => window.__rounds[n - 1]?.painted !== undefined, round);
      if (round < 3) {
        await page.getByRole('button', { name: 'Exit' }).click();
        await page.getByRole('button', { name: 'Start Quiz' }).first().click();
      }
    }
    const rounds = await page.evaluate(() => window.__rounds);
    assert.deepEqual(rounds.map((r) => r.sent), Array(3).fill(['generate_quiz_ai']));
    const shown = rounds.map((r) => r.shown.toFixed(1)).join(', ');
    const painted = rounds.map((r) => r.painted.toFixed(1)).join(', ');
    t.diagnostic(`400-question quiz, three rounds: built and rendered in ${shown} ms; painted after ${painted} ms`);
  });
});

describe('Ask AI Tutor with the desktop shell', () => {
  const choose = async (page, label, option) => {
    await page.getByLabel(label, { exact: true }).click();
    await page.getByRole('option', { name: option, exact: true }).click();
  };
  const oneQuestion = { generate_quiz_ai: { resolve: fenced({ questions: [modelItem('What is 3 + 3?', 'B')] }) } };
  const DRAFT = 'I got the question "What is 3 + 3?" wrong. The correct answer is "6". Please explain it to me.';
  const messageBox = (page) => page.getByRole('textbox', { name: 'Ask Nyela a question...' });
  const mathsPry5 = TOPICS['maths-pry5'];

  /**
   * Signs the JSS1 student in, takes a one-question self assessment on a subject and topic, misses it and
   * asks the tutor; `beforeAsking` runs in the page just before.
   */
  async function missAndAsk(page, subject, topicName, beforeAsking = () => {}) {
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'zainab', 'pupil07465');
    await page.waitForURL('**/student');
    await openMenuLink(page, 'Quizzes');
    await choose(page, 'Subject', subject);
    await choose(page, 'Topic', topicName);
    await page.getByRole('button', { name: 'Generate Quiz' }).click();
    await page.getByText('Q 1/1').waitFor();
    await page.getByRole('button', { name: 'Submit Quiz' }).click();
    await page.getByText('Correct answer: 6').waitFor();
    await page.evaluate(beforeAsking);
    await page.getByRole('button', { name: 'Ask AI Tutor' }).click();
  }

  it('leads to a topic of the student’s own class, names matched in any letter case, with the question ready to send', async () => {
    // The Pry 5 pack writes its names in capitals; the JSS1 subject holds a topic of the same name.
    const subjects = [
      { ...SUBJECTS[1], name: 'MATHEMATICS' },
      ...SUBJECTS.filter((s) => s.id !== 'maths-pry5'),
    ];
    const topics = { ...TOPICS, 'maths-pry5': [topic('maths-pry5-t1', 'WHOLE NUMBERS', 1), topic('maths-pry5-t2', 'BASIC ALGEBRA', 2)] };
    const { page, calls, problems } = await harness.newPage({
      bridge: bridgeFor(STUDENT, {
        ...oneQuestion,
        get_subjects: { resolve: subjects },
        get_topics: { lookup: { arg: 'subjectId', values: topics } },
        ai_agent_chat: { resolve: { message: 'Three and three make six.', conversation_id: 'c', message_id: 'm1' } },
        generate_conversation_summary: { resolve: '' },
      }),
    });
    await missAndAsk(page, 'MATHEMATICS', 'BASIC ALGEBRA');
    await page.waitForURL('**/student/subjects/maths-jss1/topics/maths-jss1-t2');
    await page.getByRole('heading', { name: 'Basic Algebra', level: 1 }).waitFor();
    assert.equal(await messageBox(page).inputValue(), DRAFT);
    assert.equal(await page.getByText('Meet Nyela').count(), 0);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'tutor-chat-draft-bridge');
    // Ready, not sent: nothing went to the tutor until the student sends it.
    assert.deepEqual(await callsOf(calls, 'ai_agent_chat'), []);

    await page.getByRole('button', { name: 'Send' }).click();
    await page.getByText('Three and three make six.').waitFor();
    const [sent] = await callsOf(calls, 'ai_agent_chat');
    assert.deepEqual({ message: sent.message, topic: sent.topic, subject: sent.subject, classLevel: sent.classLevel },
      { message: DRAFT, topic: 'Basic Algebra', subject: 'Mathematics', classLevel: 'JSS1' });
    assert.equal(await messageBox(page).inputValue(), '');

    // Sent, it never comes back: not in a new chat view, nor by going back and forward again.
    await page.getByRole('tab', { name: 'Practice' }).click();
    await page.getByRole('tab', { name: 'Nyela' }).click();
    await page.getByText('Meet Nyela').waitFor();
    await page.goBack();
    await page.waitForURL(/\/assess\/quiz-self-\d+/);
    await page.goForward();
    await page.waitForURL('**/student/subjects/maths-jss1/topics/maths-jss1-t2');
    await page.getByText('Meet Nyela').waitFor();
    assert.equal(await messageBox(page).count(), 0);
    assert.equal((await callsOf(calls, 'ai_agent_chat')).length, 1);
    assert.deepEqual(pageErrors(problems), []);
  });

  it('falls back to the subject’s first open topic; without an open topic it says so on the review; a teacher’s review has no link', async () => {
    const jss1 = (list) => ({ get_topics: { lookup: { arg: 'subjectId', values: { ...TOPICS, 'maths-jss1': list } } } });
    const locked = (t) => ({ ...t, is_locked: true, is_taught: false });
    const cases = [
      ['a topic the class lacks: the subject’s first topic', {}, 'Mathematics', 'Time',
        '/student/subjects/maths-jss1/topics/maths-jss1-t1'],
      ['locked topics are passed over', jss1([locked(TOPICS['maths-jss1'][0]), TOPICS['maths-jss1'][1]]),
        'Mathematics', mathsPry5[0].name, '/student/subjects/maths-jss1/topics/maths-jss1-t2'],
      ['a subject the class lacks', {}, 'English', 'Tenses', null],
      ['a subject without topics', jss1([]), 'Mathematics', 'Whole Numbers', null],
      ['a subject whose topics are all locked', jss1(TOPICS['maths-jss1'].map(locked)), 'Mathematics', 'Whole Numbers', null],
    ];
    for (const [what, over, subject, topicName, path] of cases) {
      const { page, calls, context } = await harness.newPage({ bridge: bridgeFor(STUDENT, { ...oneQuestion, ...over }) });
      await missAndAsk(page, subject, topicName);
      if (path === null) {
        // The question stays where she asked it, and the review says why.
        const notice = page.getByRole('status');
        await notice.waitFor();
        assert.equal(await notice.textContent(),
          `No ${subject} topic is open for you yet, so Nyela cannot take up this question. Ask your teacher to open one.`, what);
        assert.match(page.url(), /\/assess\/quiz-self-\d+/, what);
        await page.getByText('Correct answer: 6').waitFor();
        if (what.includes('locked')) {
          await page.evaluate(() => document.fonts.ready);
          await screenshot(page, 'quiz-ask-tutor-no-open-topic');
        }
      } else {
        await page.waitForURL((url) => url.pathname === path);
        assert.equal(await messageBox(page).inputValue(), DRAFT, what);
        // Cleared, it does not come back either.
        await messageBox(page).fill('');
        await page.getByRole('tab', { name: 'Practice' }).click();
        await page.getByRole('tab', { name: 'Nyela' }).click();
        await page.getByText('Meet Nyela').waitFor();
      }
      assert.deepEqual(await callsOf(calls, 'ai_agent_chat'), [], what);
      await context.close();
    }

    // A lookup that fails says so in its own words.
    const failing = await harness.newPage({ bridge: bridgeFor(STUDENT, oneQuestion) });
    await missAndAsk(failing.page, 'Mathematics', 'Whole Numbers', () => {
      window.__bridgeTable.get_subjects = { reject: 'poisoned lock: another task failed inside' };
    });
    await failing.page.getByRole('status').getByText('poisoned lock: another task failed inside', { exact: true }).waitFor();
    await failing.context.close();

    const { page } = await harness.newPage({ bridge: bridgeFor(TEACHER, oneQuestion) });
    await startAlgebra(page);
    await page.getByText('Q 1/1').waitFor();
    await page.getByRole('button', { name: 'Submit Quiz' }).click();
    await page.getByText('Correct answer: 6').waitFor();
    assert.equal(await page.getByRole('button', { name: 'Ask AI Tutor' }).count(), 0);
  });
});

describe('the student’s Quizzes and My Progress with the desktop shell', () => {
  const NOW = '2026-03-15T12:00:00Z';
  const attempt = (id, created_at, over = {}) => ({
    id, student_id: 's5', subject_id: null, topic_id: null, quiz_type: 'practice', total_questions: 3,
    correct_answers: 2, score: 66.66666666666667, time_taken_seconds: 40, questions_data: '[1,null,0]', created_at, ...over,
  });

  it('lists the history newest first, with ages read as UTC, scores, colours and stars', async () => {
    const attempts = [
      attempt('a1', '2026-03-15 11:30:00'),
      attempt('a2', '2026-03-15 11:00:00', { subject_id: 'maths-jss1', topic_id: 'maths-jss1-t1', quiz_type: 'topic_quiz', score: 59.5, correct_answers: 7, total_questions: 10 }),
      attempt('a3', '2026-03-15 07:00:00', { score: 59.4 }),
      attempt('a4', '2026-03-14 06:00:00', { quiz_type: 'ai_generated', score: 100, correct_answers: 3 }),
      attempt('a5', '2026-03-12 12:00:00', { score: 80 }),
      attempt('a6', '2026-03-05 12:00:00', { score: 0, correct_answers: 0 }),
    ];
    const { page, calls, context } = await harness.newPage({
      bridge: bridgeFor(STUDENT, { get_quiz_attempts: { resolve: attempts } }),
      context: { timezoneId: 'Africa/Lagos' },
    });
    await context.clock.setFixedTime(new Date(NOW));
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'zainab', 'pupil07465');
    await page.waitForURL('**/student');
    await openMenuLink(page, 'Quizzes');
    await page.getByText('Generate a custom quiz to test yourself on any topic.').waitFor();
    await page.getByRole('tab', { name: 'Quiz History' }).click();
    await page.getByTestId('attempt').first().waitFor();
    assert.deepEqual(await callsOf(calls, 'get_quiz_attempts'), [{ studentId: 's5' }]);

    const cards = await page.getByTestId('attempt').evaluateAll((nodes) =>
      nodes.map((n) => {
        const [title, subtitle] = [...n.querySelectorAll('.min-w-0 p')].map((p) => p.textContent);
        const percent = n.querySelector('.text-right p');
        return [title, subtitle, percent.textContent, percent.style.color,
          n.querySelectorAll('.text-right p')[1].textContent, n.querySelectorAll('svg[data-filled="true"]').length];
      }));
    assert.deepEqual(cards, [
      ['Quiz', 'Just now · practice', '67%', 'rgb(217, 119, 6)', '2/3 correct', 3],
      ['maths-jss1 — maths-jss1-t1', '1 hour ago · topic_quiz', '60%', 'rgb(217, 119, 6)', '7/10 correct', 3],
      ['Quiz', '5 hours ago · practice', '59%', 'rgb(239, 68, 68)', '2/3 correct', 3],
      ['Quiz', 'Yesterday · ai_generated', '100%', 'rgb(22, 163, 74)', '3/3 correct', 5],
      ['Quiz', '3 days ago · practice', '80%', 'rgb(22, 163, 74)', '2/3 correct', 4],
      ['Quiz', '5 Mar · practice', '0%', 'rgb(239, 68, 68)', '0/3 correct', 0],
    ]);
    await page.evaluate(() => document.fonts.ready);
    await screenshot(page, 'quiz-history');
  });

  it('sums up progress: the four figures, the mastery bar and the topic scores', async () => {
    const row = (id, topic_id, score, mastery_level) => ({
      id, student_id: 's5', topic_id, status: 'completed', score, time_spent_seconds: 600, last_accessed: '2026-03-14 09:00:00', mastery_level,
    });
    const rows = [
      row('p1', 'maths-jss1-t1', 85, 'mastered'),
      row('p2', 'maths-jss1-t2', 72, 'working_towards'),
      row('p3', 'eng-jss1-t1', 40, 'needs_attention'),
    ];
    const { page, calls } = await harness.newPage({ bridge: bridgeFor(STUDENT, { get_student_progress: { resolve: rows } }) });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'zainab', 'pupil07465');
    await page.waitForURL('**/student');
    await openMenuLink(page, 'My Progress');
    await page.getByRole('heading', { name: 'My Progress' }).waitFor();
    // The student home asks for the same rows: the last call is this screen's.
    assert.deepEqual((await callsOf(calls, 'get_student_progress')).at(-1), { studentId: 's5' });
    const figures = await page.locator('.grid > div').allInnerTexts();
    assert.deepEqual(figures.map((f) => f.replace(/\s+/g, ' ').trim()),
      ['66% Average Score', '1 Mastered', '1 In Progress', '1 Needs Work']);
    const segments = await page.getByTestId('mastery-bar').locator('div').evaluateAll((nodes) =>
      nodes.map((n) => [Number.parseFloat(n.style.width).toFixed(1), n.style.backgroundColor]));
    assert.deepEqual(segments, [['33.3', 'rgb(34, 197, 94)'], ['33.3', 'rgb(251, 191, 36)'], ['33.3', 'rgb(248, 113, 113)']]);
    await page.getByText(' Working Towards (1)').waitFor();
    assert.deepEqual(await page.getByTestId('topic-score').allInnerTexts(),
      ['maths-jss1-t1\n85%', 'maths-jss1-t2\n72%', 'eng-jss1-t1\n40%']);
  });

  it('a student account without a student record sends nothing and shows the empty states', async () => {
    const { page, calls } = await harness.newPage({ bridge: bridgeFor({ ...STUDENT, student_id: null }) });
    await page.goto(`${harness.url}/login`);
    await signIn(page, 'zainab', 'pupil07465');
    await page.waitForURL('**/student');
    await openMenuLink(page, 'Quizzes');
    await page.getByRole('tab', { name: 'Quiz History' }).click();
    await page.getByText('No quiz history yet.').waitFor();
    await openMenuLink(page, 'My Progress');
    await page.getByText('No progress recorded yet. Start learning to see your scores!').waitFor();
    const figures = await page.locator('.grid > div').allInnerTexts();
    assert.deepEqual(figures.map((f) => f.replace(/\s+/g, ' ').trim()), ['0% Average Score', '0 Mastered', '0 In Progress', '0 Needs Work']);
    assert.equal(await page.getByTestId('mastery-bar').locator('div').count(), 0);
    const sent = (await calls()).map((c) => c.name);
    assert.equal(sent.includes('get_quiz_attempts') || sent.includes('get_student_progress'), false);
  });
});
