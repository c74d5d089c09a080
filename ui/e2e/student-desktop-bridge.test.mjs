// The student's screens as the desktop shell runs them: a scripted bridge answers every command and
// records what was sent, so each test checks the exact command names and arguments.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import {
  countOneSecondIntervals, oneSecondIntervals, oneSecondIntervalStarted, screenshot, settleCall, settled, signIn, startHarness,
} from './harness.mjs';

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

const USER = {
  id: 'user-s1', username: 'chiamaka', full_name: 'Chiamaka Okafor', role: 'student', student_id: 's1',
  created_at: '2026-01-15T08:00:00+00:00',
};
const STUDENT = {
  id: 's1', full_name: 'Chiamaka Okafor', class_level: 'JSS2', avatar_url: null, streak_days: 0, total_points: 0,
  created_at: '2026-01-15 08:00:00', status: 'active',
};
const subject = (id, name) => ({ id, name, icon: null, class_level: 'JSS2', description: `JSS2 ${name} covering the basics` });
const topic = (subjectId, n, name, locked = false) => ({
  id: `${subjectId}-t${n}`, subject_id: subjectId, name, description: `About ${name}`, sort_order: n, is_locked: locked,
  is_taught: !locked, estimated_minutes: 40,
});
const SUBJECTS = [subject('sci-jss2', 'Basic Science'), subject('maths-jss2', 'Mathematics')];
const TOPICS = {
  'maths-jss2': [topic('maths-jss2', 1, 'Fractions'), topic('maths-jss2', 2, 'Addition and Subtraction'), topic('maths-jss2', 3, 'Geometry', true)],
  'sci-jss2': [topic('sci-jss2', 1, 'Photosynthesis')],
};
const progressRow = (topicId, score, lastAccessed, mastery, status = 'completed') => ({
  id: `s1-${topicId}`, student_id: 's1', topic_id: topicId, status, score, time_spent_seconds: 0, last_accessed: lastAccessed,
  mastery_level: mastery,
});

const BASE = {
  login: { resolve: { user: USER, success: true, message: 'Login successful' } },
  get_student: { resolve: STUDENT },
  get_student_progress: { resolve: [] },
  get_subjects: { resolve: SUBJECTS },
  get_topics: { lookup: { arg: 'subjectId', values: TOPICS } },
};

const FRACTIONS = '/student/subjects/maths-jss2/topics/maths-jss2-t1';
const ADDITION = '/student/subjects/maths-jss2/topics/maths-jss2-t2';

async function go(page, path) {
  await page.evaluate((to) => {
    window.history.pushState({}, '', to);
    window.dispatchEvent(new PopStateEvent('popstate'));
  }, path);
}

/** A signed-in student on `path`, with the bridge answering from BASE and `answers`. */
async function openAs(answers, path, { clock } = {}) {
  const opened = await harness.newPage({ bridge: { ...BASE, ...answers } });
  if (clock) {
    await opened.page.clock.install({ time: new Date(clock) });
    await countOneSecondIntervals(opened.page);
  }
  await opened.page.goto(`${harness.url}/login`);
  await signIn(opened.page, 'chiamaka', 'pupil07465');
  await opened.page.waitForURL('**/student');
  await go(opened.page, path);
  const sent = async (name) => (await opened.calls()).filter((c) => c.name === name).map((c) => c.args);
  return { ...opened, sent };
}

describe('tutor chat with the desktop shell', () => {
  it('sends the tutor turn\'s arguments, shows the answer as text, rates it and summarises once on leaving', async () => {
    const answer = '<img src=x onerror="window.__xss = 1"> **bold** and <b>tags</b>\nsecond line';
    const { page, sent, problems } = await openAs({
      ai_agent_chat: { deferred: true },
      submit_ai_feedback: { resolve: true },
      generate_conversation_summary: { resolve: 'They practised adding fractions.' },
      get_questions: { resolve: [] },
      get_topic_videos: { resolve: [] },
    }, ADDITION, { clock: '2025-03-15T10:00:00Z' });
    await page.getByRole('heading', { level: 1, name: 'Addition and Subtraction' }).waitFor();
    await page.getByRole('button', { name: 'Explain it simply' }).click();
    await page.getByText('Nyela is thinking...').waitFor();
    assert.equal(await page.getByPlaceholder('Ask Nyela a question...').isDisabled(), true);
    await settleCall(page, 'ai_agent_chat', { resolve: { message: answer, conversation_id: 'ignored', message_id: 'msg-42' } });

    const bubble = page.getByText('second line', { exact: false });
    await bubble.waitFor();
    assert.equal(await bubble.textContent(), answer);
    assert.equal(await bubble.evaluate((el) => getComputedStyle(el).whiteSpace), 'pre-wrap');
    assert.equal(await page.locator('main img, main b').count(), 0);
    assert.equal(await page.evaluate(() => window.__xss), undefined);

    const conversationId = 's1-Addition-and-Subtrac-2025-03-15';
    assert.deepEqual(await sent('ai_agent_chat'), [{
      studentId: 's1', message: 'Explain it simply (about Addition and Subtraction in Mathematics)', subject: 'Mathematics',
      topic: 'Addition and Subtraction', classLevel: 'JSS2', conversationId,
    }]);

    await page.getByRole('button', { name: 'This helped me' }).click();
    await page.getByText('Thanks for the feedback!').waitFor();
    assert.equal(await page.getByRole('button', { name: "This didn't help" }).count(), 0);
    assert.deepEqual(await sent('submit_ai_feedback'), [{
      studentId: 's1', messageId: 'msg-42', conversationId, feedbackType: 'thumbs_up', feedbackDetail: null,
      aiResponseText: answer, studentQuestion: 'Explain it simply (about Addition and Subtraction in Mathematics)',
      topicId: 'maths-jss2-t2', subject: 'Mathematics',
    }]);
    await screenshot(page, 'student-chat-desktop');

    await page.getByRole('tab', { name: 'Practice' }).click();
    await page.getByRole('tab', { name: 'Nyela' }).click();
    await page.getByRole('button', { name: 'Start Learning with Nyela' }).waitFor();
    await page.getByRole('tab', { name: 'Videos' }).click();
    assert.deepEqual(await sent('generate_conversation_summary'), [
      { studentId: 's1', conversationId, subject: 'Mathematics', topic: 'Addition and Subtraction' },
    ]);
    // The only complaint: the policy refusing the curated video's outside thumbnail.
    assert.deepEqual(problems.filter((p) => !p.includes('violates the following Content Security Policy directive: "img-src')), []);
  });

  it('a failed message shows the fixed text and the error unchanged; the UTC date changing leaves the conversation', async () => {
    const failure = 'Could not reach Ollama at http://127.0.0.1:11434 — is `ollama serve` running? (Connection refused)';
    const { page, sent } = await openAs({
      ai_agent_chat: { reject: failure },
      generate_conversation_summary: { resolve: 'Session too short to summarize.' },
    }, FRACTIONS, { clock: '2025-03-15T23:59:00Z' });
    await page.getByRole('button', { name: 'Start Learning with Nyela' }).click();
    const bubble = page.getByText(/^Nyela is having trouble connecting/);
    await bubble.waitFor();
    assert.equal(await bubble.textContent(),
      'Nyela is having trouble connecting right now. Please check your internet connection and API key in Settings.\n\n' +
      `Error: ${failure}`);
    // An error bubble can be read aloud but not rated.
    assert.equal(await page.getByRole('button', { name: 'Read Aloud' }).count(), 1);
    assert.equal(await page.getByRole('button', { name: 'This helped me' }).count(), 0);
    await screenshot(page, 'student-chat-failure');

    await page.clock.runFor(120_000); // past midnight UTC
    const box = page.getByPlaceholder('Ask Nyela a question...');
    await box.fill('  What is a numerator?  ');
    await box.press('Enter');
    await page.getByText('What is a numerator?', { exact: true }).waitFor();
    await page.getByText(/^Nyela is having trouble connecting/).nth(1).waitFor();
    await page.getByRole('tab', { name: 'Quiz' }).click();

    const chats = await sent('ai_agent_chat');
    assert.deepEqual(chats.map((c) => [c.message, c.conversationId]), [
      ['Please teach me about "Fractions" in Mathematics. Start from the basics and explain step by step.', 's1-Fractions-2025-03-15'],
      ['What is a numerator?', 's1-Fractions-2025-03-16'],
    ]);
    // Each conversation left is summarised once: the old one when the date changed, the new one on leaving.
    assert.deepEqual((await sent('generate_conversation_summary')).map((s) => s.conversationId),
      ['s1-Fractions-2025-03-15', 's1-Fractions-2025-03-16']);
  });

  it('drops an answer that arrives after the chat has closed, and asks no summary for one message', async () => {
    const { page, sent } = await openAs({
      ai_agent_chat: { deferred: true },
      generate_conversation_summary: { resolve: '' },
    }, FRACTIONS);
    await page.getByRole('button', { name: 'Give me real-life examples' }).click();
    await page.getByText('Nyela is thinking...').waitFor();
    await page.getByRole('tab', { name: 'Practice' }).click();
    await page.getByRole('tab', { name: 'Nyela' }).click();
    await page.getByRole('button', { name: 'Start Learning with Nyela' }).waitFor();
    await settleCall(page, 'ai_agent_chat', { resolve: { message: 'Late answer', conversation_id: 'x', message_id: 'm1' } });
    await settled(page);
    assert.equal(await page.getByText('Late answer').count(), 0);
    assert.equal(await page.getByRole('button', { name: 'Start Learning with Nyela' }).count(), 1);
    assert.deepEqual(await sent('generate_conversation_summary'), []);
  });
});

describe('practice and the topic quiz with the desktop shell', () => {
  const q = (id, text, options, correct, explanation = null) => ({
    id, topic_id: 'maths-jss2-t1', question_text: text, question_type: 'mcq', options: JSON.stringify(options),
    correct_answer: correct, explanation, difficulty: 2,
  });
  const FIVE = [
    q('q1', 'What is 1/2 + 1/4?', ['3/4', '2/6', '1/6', '2/4'], '3/4', 'Make the quarters: 2/4 + 1/4 = 3/4.'),
    q('q2', 'Which is the biggest?', ['1/2', '1/3', '1/4', '1/5'], '1/2'),
    q('q3', 'Simplify 4/8', ['1/2', '2/4', '4/8', '8/4'], '1/2'),
    q('q4', 'What is 3/5 of 10?', ['3', '5', '6', '30'], '6'),
    q('q5', 'Which equals 0.25?', ['1/2', '1/4', '2/5', '4/1'], '1/4'),
  ];

  it('practice asks for every question and keeps ten; a question without options can be passed; a failed load shows the empty view', async () => {
    const noOptions = { id: 'q9', topic_id: 'maths-jss2-t1', question_text: 'Explain <script>alert(1)</script>', question_type: 'mcq',
      options: null, correct_answer: null, explanation: null, difficulty: null };
    const { page, sent } = await openAs({ get_questions: { resolve: [noOptions, FIVE[0]] } }, FRACTIONS);
    await page.getByRole('tab', { name: 'Practice' }).click();
    await page.getByText('Question 1 of 2').waitFor();
    assert.deepEqual(await sent('get_questions'), [{ topicId: 'maths-jss2-t1', difficulty: null, limit: -1 }]);
    assert.equal(await page.getByText('Explain <script>alert(1)</script>').count(), 1);
    await page.getByText('This question has no answer choices.').waitFor();
    await page.getByRole('button', { name: 'Next Question' }).click();
    await page.locator('main button.border-2').filter({ hasText: '2/6' }).click();
    await page.getByText('Make the quarters: 2/4 + 1/4 = 3/4.').waitFor();
    await page.getByRole('button', { name: 'See Results' }).click();
    await page.getByText('Keep practicing!').waitFor();
    assert.equal(await page.getByText('You got 0 out of 2 correct').count(), 1);

    const failed = await openAs({ get_questions: { reject: 'no such table: questions' } }, FRACTIONS);
    await failed.page.getByRole('tab', { name: 'Practice' }).click();
    await failed.page.getByRole('heading', { name: 'No Practice Questions Yet' }).waitFor();
    assert.equal(await failed.page.getByText("Your teacher hasn't added practice questions for Fractions yet. Check back later!").count(), 1);
    assert.deepEqual(failed.problems, ['console error: Failed to load questions: no such table: questions']);
  });

  it('a 5-question quiz with 3 right saves 60 as "topic_quiz", then the progress; a wrong answer is explained by Nyela', async () => {
    const explanation = 'Step 1: **halve** it.\nStep 2: <i>done</i>.';
    const { page, sent, calls, problems } = await openAs({
      get_questions: { resolve: FIVE },
      save_quiz_attempt: { resolve: { id: 'qa-1' } },
      update_student_progress: { resolve: null },
      ask_student_tutor: { deferred: true },
    }, FRACTIONS, { clock: '2025-03-15T10:00:00Z' });
    await page.getByRole('tab', { name: 'Quiz' }).click();
    await page.getByRole('group', { name: 'Questions' }).getByRole('button', { name: '5', exact: true }).click();
    await page.clock.pauseAt(new Date('2025-03-15T11:00:00Z')); // the quiz clock shows its full time until told
    await page.getByRole('button', { name: 'Start Quiz' }).click();
    await page.getByText('Question 1/5').waitFor();
    assert.deepEqual(await sent('get_questions'), [{ topicId: 'maths-jss2-t1', difficulty: null, limit: -1 }]);
    assert.equal(await page.getByRole('timer').textContent(), '10:00');
    await page.clock.resume();

    const choose = (text) => page.locator('main button.border-2').filter({ hasText: new RegExp(`^[A-D]${text.replace('/', '\\/')}$`) }).click();
    await choose('3/4'); // right
    await page.getByRole('button', { name: 'Next', exact: true }).click();
    await choose('1/3'); // wrong
    await choose('1/2'); // changed before submitting: right
    await page.getByRole('button', { name: 'Next', exact: true }).click();
    await choose('2/4'); // wrong
    await page.getByRole('button', { name: 'Question 5/5' }).click(); // the bars jump; question 4 stays unanswered
    await choose('1/4'); // right
    await screenshot(page, 'student-quiz-active');
    await page.getByRole('button', { name: 'Submit Quiz (4/5 answered)' }).click();

    await page.getByText('Good effort!').waitFor();
    assert.equal(await page.getByText('3/5 correct').count(), 1);
    await page.waitForFunction(() => window.__calls.some((c) => c.name === 'update_student_progress'));
    const saving = (await calls()).filter((c) => ['save_quiz_attempt', 'update_student_progress'].includes(c.name));
    assert.equal(saving[0].name, 'save_quiz_attempt');
    const { timeTakenSeconds, ...attempt } = saving[0].args;
    assert.ok(Number.isInteger(timeTakenSeconds) && timeTakenSeconds >= 0 && timeTakenSeconds < 120, String(timeTakenSeconds));
    assert.deepEqual(attempt, {
      studentId: 's1', subjectId: 'maths-jss2', topicId: 'maths-jss2-t1', quizType: 'topic_quiz', totalQuestions: 5,
      correctAnswers: 3, score: 60, questionsData: null,
    });
    assert.deepEqual(saving[1], { name: 'update_student_progress', args: { studentId: 's1', topicId: 'maths-jss2-t1', score: 60, status: 'completed' } });

    const cards = page.locator('main ol > li');
    assert.equal(await cards.nth(3).getByText('Skipped').count(), 1);
    await cards.nth(2).getByRole('button', { name: 'Ask Nyela to explain' }).click();
    await cards.nth(2).getByRole('button', { name: 'Nyela is thinking...' }).waitFor();
    await settleCall(page, 'ask_student_tutor', { resolve: explanation });
    await cards.nth(2).getByText('Nyela explains:').waitFor();
    assert.equal(await cards.nth(2).locator('p.whitespace-pre-wrap').last().textContent(), explanation);
    assert.equal(await cards.nth(2).getByRole('button', { name: 'Ask Nyela to explain' }).count(), 0);
    await cards.nth(3).getByRole('button', { name: 'Ask Nyela to explain' }).click();
    await settleCall(page, 'ask_student_tutor', { resolve: explanation });
    await cards.nth(3).getByText('Nyela explains:').waitFor();
    const lines = (answer, right, text) => [
      'I got this question wrong on a quiz about "Fractions". Please explain the answer simply and help me understand.', '',
      `Question: ${text}`, `My answer: ${answer}`, `Correct answer: ${right}`, '', 'Explain step by step why the correct answer is right.',
    ].join('\n');
    assert.deepEqual(await sent('ask_student_tutor'), [
      { messages: [['user', lines('2/4', '1/2', 'Simplify 4/8')]], subject: 'Mathematics', topic: 'Fractions', classLevel: 'JSS2' },
      { messages: [['user', lines('I skipped it', '6', 'What is 3/5 of 10?')]], subject: 'Mathematics', topic: 'Fractions', classLevel: 'JSS2' },
    ]);
    await page.evaluate(() => window.scrollTo(0, 0));
    await screenshot(page, 'student-quiz-results');

    // Another quiz keeps the explanations already held.
    await page.getByRole('button', { name: 'Take Another Quiz' }).click();
    await page.getByRole('button', { name: 'Start Quiz' }).click();
    await page.getByRole('button', { name: 'Question 5/5' }).click();
    await page.getByRole('button', { name: 'Submit Quiz (0/5 answered)' }).click();
    await page.getByText('Keep practicing!').waitFor();
    assert.equal(await page.getByText('Nyela explains:').count(), 2);
    assert.equal((await sent('ask_student_tutor')).length, 2);
    assert.deepEqual(problems, []);
  });

  it('the count chosen is filled though stored questions are left out, and a word a question points at is drawn, never its marks', async () => {
    // Thirteen stored questions in the order the database drew them, two keyed to no option among the first ten;
    // the bridge cuts to the limit as the database does.
    const drawn = [
      q('p1', 'Question 1 of 13: Which fraction is **not** equal to 1/2?', ['2/4', '3/6', '4/6', '5/10'], '4/6', 'Only 4/6 is not a half.'),
      q('p2', 'Ìbéèrè 2: Kí ni ìdajì _mẹ́rin_?', ['1', '2', '3', '4'], '2'),
      q('p3', 'Which is the biggest?', ['1/2', '1/3', '1/4', '1/5'], 'seven'),
      ...Array.from({ length: 5 }, (_, i) => q(`p${i + 4}`, `What is ${i + 1}/${i + 2} of ${2 * (i + 2)}?`, ['1', `${2 * (i + 1)}`, '99', '0'], `${2 * (i + 1)}`)),
      q('p9', 'Simplify 6/8', ['3/4', '2/3', '6/8', '1/2'], 'twelve'),
      ...Array.from({ length: 4 }, (_, i) => q(`p${i + 10}`, `**Q${i + 10}.** Which is __larger__: 1/${i + 2} or 1/${i + 3}?`, [`1/${i + 2}`, `1/${i + 3}`], `1/${i + 2}`)),
    ];
    const { page, sent, problems } = await openAs({
      get_questions: { lookup: { arg: 'limit', values: { '-1': drawn, 10: drawn.slice(0, 10), 5: drawn.slice(0, 5) } } },
      save_quiz_attempt: { resolve: { id: 'qa-3' } },
      update_student_progress: { resolve: null },
    }, FRACTIONS);
    const question = page.locator('main h2');

    await page.getByRole('tab', { name: 'Practice' }).click();
    await page.getByText('Question 1 of 10').waitFor();
    assert.equal(await question.innerHTML(), 'Which fraction is <strong>not</strong> equal to 1/2?');
    await page.locator('main button.border-2').filter({ hasText: '3/6' }).click();
    await page.getByText('Not quite — here\'s why:').waitFor();
    await screenshot(page, 'student-practice-pointed-word');

    await page.getByRole('tab', { name: 'Quiz' }).click();
    await page.getByRole('button', { name: 'Start Quiz' }).click();
    await page.getByText('Question 1/10').waitFor();
    assert.deepEqual(await sent('get_questions'), [
      { topicId: 'maths-jss2-t1', difficulty: null, limit: -1 }, { topicId: 'maths-jss2-t1', difficulty: null, limit: -1 },
    ]);
    assert.equal(await question.innerHTML(), 'Which fraction is <strong>not</strong> equal to 1/2?');
    await page.locator('main button.border-2').filter({ hasText: '3/6' }).click();
    await page.getByRole('button', { name: 'Next', exact: true }).click();
    assert.equal(await question.innerHTML(), 'Kí ni ìdajì <em>mẹ́rin</em>?');
    await page.getByRole('button', { name: 'Question 9/10' }).click();
    assert.equal(await question.innerHTML(), 'Which is <strong>larger</strong>: 1/3 or 1/4?');
    await screenshot(page, 'student-quiz-pointed-word');
    await page.getByRole('button', { name: 'Question 10/10' }).click();
    await page.getByRole('button', { name: 'Submit Quiz (1/10 answered)' }).click();
    await page.getByText('0/10 correct').waitFor();
    const reviewed = page.locator('main ol > li p.font-medium');
    assert.equal(await reviewed.first().innerHTML(), 'Which fraction is <strong>not</strong> equal to 1/2?');
    assert.equal(await reviewed.nth(1).innerHTML(), 'Kí ni ìdajì <em>mẹ́rin</em>?');
    assert.doesNotMatch(await page.locator('main').innerText(), /\*\*|__|Question 1 of 13|Ìbéèrè/);
    await page.evaluate(() => window.scrollTo(0, 0));
    await screenshot(page, 'student-quiz-pointed-word-results');
    assert.deepEqual(problems, []);

    // A topic none of whose stored questions can be asked: the practice is empty, the quiz stays on its set-up.
    const unasked = await openAs({ get_questions: { resolve: [drawn[2], drawn[8]] } }, FRACTIONS);
    await unasked.page.getByRole('tab', { name: 'Practice' }).click();
    await unasked.page.getByRole('heading', { name: 'No Practice Questions Yet' }).waitFor();
    await unasked.page.getByRole('tab', { name: 'Quiz' }).click();
    await unasked.page.getByRole('button', { name: 'Start Quiz' }).click();
    await unasked.page.waitForFunction(() => window.__calls.filter((c) => c.name === 'get_questions').length === 2);
    await settled(unasked.page);
    await unasked.page.getByRole('button', { name: 'Start Quiz' }).waitFor();
    assert.equal(await unasked.page.getByText(/^Question \d/).count(), 0);
  });

  it('reviews a labelled option as it stood beside its letter: "1/2", never "B) 1/2" or "Option B: 10 cm"; initials stay; a question\'s own number is left off', async () => {
    const labelled = [
      q('q6', 'What is 1/2 + 1/4?', ['A) 3/4', 'B) 1/2', 'C) 2/6', 'D) 1/6'], 'A) 3/4'),
      q('q7', '**2.** How long is the pencil?', ['Option A: 5 cm', 'Option B: 10 cm', 'Option C: 15 cm', 'Option D: 20 cm'], 'Option B: 10 cm'),
      q('q8', '3.Which word is 1?', ['A - one', 'B – two', 'C — three', 'D - four'], 'A - one'),
      // Initials are no labels unless every option's letter runs in place; small letters with a dash are.
      q('q9', 'Who was the first Premier of the Northern Region?', ['A. Bello', 'O. Awolowo', 'N. Azikiwe', 'M. Okpara'], 'A. Bello'),
      q('q10', 'Which word completes "He ___ home now"?', ['a - go', 'b - goes', 'c - went', 'd - gone'], 'b - goes'),
    ];
    const { page, problems } = await openAs({
      get_questions: { resolve: labelled },
      save_quiz_attempt: { resolve: { id: 'qa-2' } },
      update_student_progress: { resolve: null },
    }, FRACTIONS);
    await page.getByRole('tab', { name: 'Quiz' }).click();
    await page.getByRole('button', { name: 'Start Quiz' }).click();
    // Chosen: B, A, B, B and C, each wrong.
    const shown = [];
    const asked = [];
    for (const [n, chosen] of [[1, 1], [2, 0], [3, 1], [4, 1], [5, 2]]) {
      await page.getByText(`Question ${n}/5`).waitFor();
      asked.push(await page.locator('main h2').textContent());
      const options = page.locator('main button[aria-pressed]');
      shown.push(await options.allInnerTexts());
      await options.nth(chosen).click();
      if (n < 5) await page.getByRole('button', { name: 'Next' }).click();
    }
    await page.getByRole('button', { name: 'Submit Quiz (5/5 answered)' }).click();
    await page.getByText('0/5 correct').waitFor();
    const reviewed = await page.locator('main ol > li p.text-sm').allTextContents();
    const reviewedQuestions = await page.locator('main ol > li p.font-medium').allTextContents();
    const questions = ['What is 1/2 + 1/4?', 'How long is the pencil?', 'Which word is 1?', labelled[3].question_text, labelled[4].question_text];
    assert.deepEqual({ asked, reviewedQuestions }, { asked: questions, reviewedQuestions: questions });
    assert.deepEqual({ shown, reviewed }, {
      shown: [
        ['A\n3/4', 'B\n1/2', 'C\n2/6', 'D\n1/6'], ['A\n5 cm', 'B\n10 cm', 'C\n15 cm', 'D\n20 cm'], ['A\none', 'B\ntwo', 'C\nthree', 'D\nfour'],
        ['A\nA. Bello', 'B\nO. Awolowo', 'C\nN. Azikiwe', 'D\nM. Okpara'], ['A\ngo', 'B\ngoes', 'C\nwent', 'D\ngone'],
      ],
      reviewed: ['Your answer: 1/2 · Correct: 3/4', 'Your answer: 5 cm · Correct: 10 cm', 'Your answer: two · Correct: one',
        'Your answer: O. Awolowo · Correct: A. Bello', 'Your answer: went · Correct: goes'],
    });
    assert.deepEqual(problems, []);
  });

  it('the clock submits by itself at zero; failed saves and explanations are handled', async () => {
    const { page, sent, problems } = await openAs({
      get_questions: { resolve: FIVE.slice(0, 2) },
      save_quiz_attempt: { reject: 'database is locked' },
      update_student_progress: { resolve: null },
      ask_student_tutor: { reject: 'Ollama error 500: model crashed' },
    }, FRACTIONS, { clock: '2025-03-15T10:00:00Z' });
    await page.getByRole('tab', { name: 'Quiz' }).click();
    await page.getByRole('group', { name: 'Time Limit' }).getByRole('button', { name: '5 min', exact: true }).click();
    await page.clock.pauseAt(new Date('2025-03-15T11:00:00Z')); // from here on, time moves only when told
    const before = await oneSecondIntervals(page);
    await page.getByRole('button', { name: 'Start Quiz' }).click();
    const timer = page.getByRole('timer');
    await timer.waitFor();
    assert.equal(await timer.textContent(), '5:00');
    await oneSecondIntervalStarted(page, before);
    await page.clock.runFor(241_000);
    await page.waitForFunction(() => document.querySelector('[role=timer]')?.textContent === '0:59');
    assert.match(await timer.getAttribute('class'), /text-red-600/);
    await page.clock.runFor(58_000);
    await page.waitForFunction(() => document.querySelector('[role=timer]')?.textContent === '0:01');
    await page.clock.runFor(1_000);
    await page.getByText('Keep practicing!').waitFor();

    const [attempt] = await sent('save_quiz_attempt');
    assert.equal(attempt.timeTakenSeconds, 300);
    assert.deepEqual([attempt.correctAnswers, attempt.score], [0, 0]);
    assert.deepEqual(await sent('update_student_progress'), []);
    assert.deepEqual(problems, ['console error: Failed to save quiz: database is locked']);

    await page.locator('main ol > li').first().getByRole('button', { name: 'Ask Nyela to explain' }).click();
    await page.getByText("Sorry, Nyela couldn't explain right now. Please try again later.").waitFor();
    assert.equal(await page.locator('main ol > li').first().getByRole('button', { name: 'Ask Nyela to explain' }).count(), 0);
  });

  it('a quiz on a question with missing fields still runs to its results; one without an answer is left out', async () => {
    const bare = { id: 'q1', options: '["Yes", "No"]', correct_answer: 'No' };
    const unanswered = { id: 'q2', options: '["Yes", "No"]' };
    const { page, problems } = await openAs({ get_questions: { resolve: [unanswered, bare, null] }, save_quiz_attempt: { resolve: null }, update_student_progress: { resolve: null } }, FRACTIONS);
    await page.getByRole('tab', { name: 'Quiz' }).click();
    await page.getByRole('button', { name: 'Start Quiz' }).click();
    await page.locator('main button.border-2').filter({ hasText: 'Yes' }).click();
    await page.getByRole('button', { name: 'Submit Quiz (1/1 answered)' }).click();
    await page.getByText('0/1 correct').waitFor();
    assert.deepEqual(problems, []);
  });
});

describe('videos with the desktop shell', () => {
  const stored = (id, title, youtubeId, seconds, description) => ({
    id, title, youtube_id: youtubeId, subject: 'Mathematics', topic: 'Fractions', class_level: 'JSS2',
    duration_seconds: seconds, description, source: 'teacher', created_at: '2026-03-01 09:00:00',
  });

  it('stored cards first, then curated ones; the search box above 3 cards; the player opens only with an id', async () => {
    const { page, sent } = await openAs({
      get_topic_videos: { resolve: [stored('v1', 'Fractions on a number line', 'abc123', 605, 'Our class video'), stored('v2', 'Fraction wall song', null, null, null)] },
    }, FRACTIONS);
    await page.getByRole('tab', { name: 'Videos' }).click();
    const titles = page.locator('main li p.font-semibold');
    await titles.first().waitFor();
    assert.deepEqual(await sent('get_topic_videos'), [{ subject: 'Mathematics', topic: 'Fractions' }]);
    assert.deepEqual(await titles.allTextContents(),
      ['Fractions on a number line', 'Fraction wall song', 'Introduction to Fractions', 'Adding and Subtracting Fractions']);
    assert.equal(await page.locator('main li').first().getByText('10:05').count(), 1);
    assert.equal(await page.locator('main li').nth(1).locator('.bg-black\\/75').count(), 0);

    await page.locator('main li').nth(1).getByRole('button').click();
    assert.equal(await page.locator('iframe').count(), 0);
    await page.locator('main li').nth(2).getByRole('button').click();
    const frame = page.locator('iframe[title="Video player"]');
    assert.equal(await frame.getAttribute('src'), 'https://www.youtube-nocookie.com/embed/kZy0Hgp2Z4Y?autoplay=1&rel=0');
    await screenshot(page, 'student-videos-player');
    await page.getByRole('button', { name: 'Close player' }).click();
    assert.equal(await frame.count(), 0);

    const search = page.getByPlaceholder('Search videos...');
    await search.fill('ADDING');
    assert.deepEqual(await titles.allTextContents(), ['Adding and Subtracting Fractions']);
    await search.fill('volcano');
    await page.getByRole('heading', { name: 'No Videos Available' }).waitFor();
    assert.match(await page.getByRole('link', { name: 'Search YouTube for more videos' }).getAttribute('href'),
      /search_query=Fractions%20Mathematics%20JSS2%20Nigeria$/);
  });

  it('a failed load writes its line and still shows the curated videos', async () => {
    const { page, problems } = await openAs({ get_topic_videos: { reject: 'no such column: youtube_id' } }, FRACTIONS);
    await page.getByRole('tab', { name: 'Videos' }).click();
    await page.getByText('Introduction to Fractions').waitFor();
    assert.ok(problems.includes('console error: Failed to load videos: no such column: youtube_id'), problems.join('\n'));
  });
});

describe('home, subjects and topic page with the desktop shell', () => {
  it('home and subjects survive replies with missing or null fields', async () => {
    const { page, problems } = await openAs({
      get_student: { resolve: { id: 's1', streak_days: null, total_points: null, class_level: null } },
      get_student_progress: { resolve: [{ id: 'p1', topic_id: 'maths-jss2-t1', score: null, status: null, mastery_level: null, last_accessed: null }, null] },
      get_subjects: { resolve: [{ id: 'yor-jss2', name: 'Yoruba', icon: null, class_level: null, description: null }] },
      get_topics: { resolve: null },
    }, '/student');
    await page.getByRole('heading', { level: 1, name: 'Welcome back, Chiamaka!' }).waitFor();
    await page.getByText('Score: 0% on a topic').waitFor();
    assert.equal(await page.getByText('Status:  · Mastery: ').count(), 1);
    await go(page, '/student/subjects');
    await page.getByRole('heading', { level: 2, name: 'Yoruba' }).waitFor();
    assert.equal(await page.getByText('Your learning journey').count(), 1);
    assert.equal(await page.getByText('0 topics').count(), 1);
    assert.deepEqual(problems, []);
  });

  it('the topic page, the chat and the videos survive replies with missing or null fields', async () => {
    const { page, problems } = await openAs({
      get_student: { resolve: null },
      get_subjects: { resolve: [null, { id: 'maths-jss2', name: null }] },
      get_topics: { resolve: [null, { id: 'maths-jss2-t1', name: 'Fractions', description: null }] },
      ai_agent_chat: { resolve: { message: null } },
      get_topic_videos: { resolve: [null, { id: 'v1', title: null }] },
    }, FRACTIONS);
    await page.getByRole('heading', { level: 1, name: 'Fractions' }).waitFor();
    await page.getByRole('button', { name: 'Start Learning with Nyela' }).click();
    await page.getByRole('button', { name: 'Read Aloud' }).waitFor(); // an empty answer, and no thumbs without an id
    assert.equal(await page.getByRole('button', { name: 'This helped me' }).count(), 0);
    await page.getByRole('tab', { name: 'Videos' }).click();
    await page.getByText('Introduction to Fractions').waitFor();
    assert.equal(await page.locator('main li').count(), 3);
    assert.deepEqual(problems.filter((p) => !p.includes('Content Security Policy')), []);
  });

  it('subjects: the continue-learning banner picks the latest progress row; failures are one console line', async () => {
    const { page, sent } = await openAs({
      get_student_progress: { resolve: [
        progressRow('maths-jss2-t1', 90, '2026-03-20 10:00:00', 'mastered'),
        progressRow('maths-jss2-t2', 200 / 3, '2026-03-25 08:00:00', 'working_towards'),
        progressRow('sci-jss2-t1', 40, '2026-03-24 09:00:00', 'needs_attention', 'in_progress'),
      ] },
    }, '/student/subjects');
    const banner = page.getByRole('region', { name: 'Continue Learning' });
    await banner.waitFor();
    assert.equal(await banner.getByText('Addition and Subtraction').count(), 1);
    assert.equal(await banner.locator('[role="img"]').getAttribute('aria-label'), '67%');
    assert.deepEqual((await sent('get_subjects')), [{ classLevel: 'JSS2' }]);
    assert.deepEqual((await sent('get_topics')).map((a) => a.subjectId).sort(), ['maths-jss2', 'sci-jss2']);
    const maths = page.locator('main button:has(h2)').filter({ hasText: 'Mathematics' });
    // Rows 90 and 66.7 average 78; one of three topics completed... both are: 2 of 3.
    assert.equal(await maths.locator('[role="img"]').getAttribute('aria-label'), '78%');
    assert.equal(await maths.getByText('2/3').count(), 1);
    await page.evaluate(() => Promise.all([...document.images].map((img) => img.decode().catch(() => {}))));
    await screenshot(page, 'student-subjects-desktop');

    await banner.getByRole('button', { name: 'Resume' }).click();
    await page.getByText('JSS2 · 3 topics').waitFor();
    const rows = page.locator('main ol > li');
    assert.deepEqual(await rows.locator('span.rounded-full.px-2\\.5').allTextContents(), ['Mastered', 'In Progress', 'Not Started']);
    assert.equal(await rows.nth(1).getByText('67%').count(), 1);
    assert.equal(await rows.nth(2).getByRole('button').count(), 0); // locked: no way in
    await screenshot(page, 'student-subject-topics-desktop');

    const failed = await openAs({ get_student_progress: { reject: 'database disk image is malformed' } }, '/student/subjects');
    await failed.page.getByRole('heading', { level: 1, name: 'My Subjects' }).waitFor();
    assert.equal(await failed.page.locator('main button:has(h2)').count(), 0);
    assert.deepEqual(failed.problems, ['console error: Failed to load subjects: database disk image is malformed']);
  });

  it('a locked topic by address, and a failed topic load, show "Topic not found."', async () => {
    const { page } = await openAs({}, '/student/subjects/maths-jss2/topics/maths-jss2-t3');
    await page.getByRole('heading', { level: 1, name: 'Topic not found.' }).waitFor();
    const failed = await openAs({ get_topics: { reject: 'no such table: topics' } }, FRACTIONS);
    await failed.page.getByRole('heading', { level: 1, name: 'Topic not found.' }).waitFor();
    assert.deepEqual(failed.problems, ['console error: Failed to load topic data: no such table: topics']);
  });

  it('the topic page is interactive soon after navigation (figure reported)', async (t) => {
    const { page } = await openAs({}, '/student');
    await page.getByRole('heading', { level: 1, name: 'Welcome back, Chiamaka!' }).waitFor();
    const visit = (path, name) => page.evaluate(({ path, name }) => new Promise((resolve) => {
      const start = performance.now();
      const ready = () => document.querySelector('main h1')?.textContent === name && document.querySelectorAll('[role=tab]').length === 4;
      const observer = new MutationObserver(() => {
        if (ready()) {
          observer.disconnect();
          resolve(performance.now() - start);
        }
      });
      observer.observe(document.body, { childList: true, subtree: true, characterData: true });
      window.history.pushState({}, '', path);
      window.dispatchEvent(new PopStateEvent('popstate'));
    }), { path, name });
    const times = [];
    for (let i = 0; i < 6; i += 1) {
      times.push(await visit(i % 2 ? ADDITION : FRACTIONS, i % 2 ? 'Addition and Subtraction' : 'Fractions'));
      await go(page, '/student');
      await page.getByRole('heading', { level: 1, name: 'Welcome back, Chiamaka!' }).waitFor();
    }
    const [first, ...warm] = times;
    warm.sort((a, b) => a - b);
    t.diagnostic(`topic page interactive after navigation, ms: first visit (loads the screen) ${first.toFixed(0)}; ` +
      `later visits ${warm.map((v) => v.toFixed(0)).join(' ')}, median ${warm[2].toFixed(0)} (aim 300)`);
    assert.ok(times.every((v) => v > 0));
  });
});
