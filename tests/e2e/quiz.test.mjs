// The student's main road through the quiz screens in the real window: a self-assessment built from
// the model's answer, answered with real clicks, stored in the database and listed in the history.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot, sql, waitUntil } from './lib/app.mjs';
import { button, byXPath, customQuiz, generateQuiz, option, options, play, question, showing } from './lib/quiz.mjs';

const customMathsQuiz = (window, userName) => customQuiz(window, userName, 'Mathematics');

// The model writes options with their letters, in two forms, and names the right one in three ways.
const QUIZ = {
  questions: [
    {
      question_text: 'What is 7 × 8?',
      question_type: 'mcq',
      options: ['A) 54', 'B) 56', 'C) 58', 'D) 64'],
      correct_answer: 'B) 56',
      explanation: 'Seven eights are fifty-six.',
      difficulty: 2,
    },
    {
      question_text: 'Which number is even?',
      question_type: 'mcq',
      options: ['Option A: 13', 'Option B: 21', 'Option C: 34', 'Option D: 45'],
      correct_answer: 'C',
      explanation: 'An even number ends in 0, 2, 4, 6 or 8.',
      difficulty: 1,
    },
    {
      question_text: 'How many hundreds make one thousand?',
      question_type: 'mcq',
      options: ['A) 10', 'B) 100', 'C) 1,000', 'D) 10,000'],
      correct_answer: '10',
      explanation: 'Ten hundreds are one thousand.',
      difficulty: 1,
    },
  ],
};

describe('a student takes a quiz the model wrote', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('signs in, composes a self-assessment and gets the model’s questions for the student’s class', async () => {
    await customMathsQuiz(window, 'zainab');
    await window.waitFor(
      `return [...document.querySelectorAll('label')].some((l) => l.textContent === 'Topic') &&
              document.body.innerText.includes('Whole Numbers');`,
      { what: 'the topics of Mathematics' });
    await window.click(await button(window, 'Generate Quiz'));

    await showing(window, 'Q 1/3', 'the runner');
    const path = await window.execute('return location.pathname + location.search;');
    assert.match(path, /^\/assess\/quiz-self-\d+\?subject=Mathematics&topics=Whole%20Numbers&mode=single&difficulty=medium&count=10$/);
    // Zainab is in JSS1: the model is asked for her class, not the primary default.
    const request = model.chats.at(-1).messages.at(-1).content;
    assert.match(request, /^Generate 10 quiz questions for JSS1 students\.\nSubject: Mathematics\nTopic: Whole Numbers\nDifficulty: medium\n/);
    await saveScreenshot(window, 'window-quiz-runner');

    // Read aloud, each option is said once, after its letter. The voice is kept silent: what it is
    // asked to say is written down. The stand-in goes on the prototype: WebKit may drop the script
    // object of speechSynthesis when nothing refers to it, and a new one has no stand-in of its own.
    await window.execute('window.__spoken = []; SpeechSynthesis.prototype.speak = (utterance) => window.__spoken.push(utterance.text);');
    await window.click(await button(window, 'Read Question'));
    const spoken = await window.waitFor('return window.__spoken.length > 0 && window.__spoken;', { what: 'the question read aloud' });
    assert.deepEqual(spoken, ['Question 1. What is 7 × 8? The options are: Option A: 54. Option B: 56. Option C: 58. Option D: 64']);
    await window.click(await button(window, 'Stop'));
    await showing(window, 'Read Question');
  });

  it('answers with real clicks and stores the attempt', async () => {
    await window.click(await option(window, 2)); // B) 56: right
    await window.click(await button(window, 'Next'));
    await showing(window, 'Q 2/3');
    await window.click(await button(window, 'Next')); // left unanswered
    await showing(window, 'Q 3/3');
    await window.click(await option(window, 1)); // A) 10: right, named by its text alone
    await window.click(await button(window, 'Submit Quiz'));
    await showing(window, 'Review Wrong Answers', 'the results');
    assert.ok(await window.execute(`return document.body.innerText.includes('67%');`));
    // The missed answer is reviewed as it stood beside its badge, its own "Option C:" not repeated.
    assert.ok(await window.execute(`return document.body.innerText.includes('Correct answer: 34\\n');`));
    await saveScreenshot(window, 'window-quiz-results');

    const stored = () => sql(home, `SELECT student_id, subject_id, topic_id, quiz_type, total_questions, correct_answers,
      score, questions_data, time_taken_seconds >= 0 AS timed FROM quiz_attempts`);
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{
      student_id: 's5', subject_id: null, topic_id: null, quiz_type: 'practice', total_questions: 3, correct_answers: 2,
      score: 67, questions_data: '[1,null,0]', timed: 1,
    }]);
  });

  it('lists the attempt in the quiz history', async () => {
    await window.click(await button(window, 'Back to Quizzes'));
    await window.waitFor(`return location.pathname === '/student/quizzes';`, { what: 'the quizzes screen' });
    const historyTab = "//button[@role='tab'][normalize-space()='Quiz History']";
    await window.waitFor(
      `return !!document.evaluate(${JSON.stringify(historyTab)}, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;`,
      { what: 'the history tab' });
    await window.click(await byXPath(window, historyTab));
    const card = await window.waitFor(
      `const card = document.querySelector('[data-testid="attempt"]'); return card && card.innerText;`,
      { what: 'the attempt card' });
    assert.match(card, /^Quiz\nJust now · practice\n67%\n2\/3 correct/);
    await saveScreenshot(window, 'window-quiz-history');
  });
});

// A small model in JSON mode often writes bare options and names the right one by its letter alone, in
// whatever form it likes.
const LETTER_QUIZ = {
  questions: [
    { question_text: 'What is 245 + 132?', question_type: 'mcq', options: ['367', '377', '387', '477'],
      correct_answer: 'B', explanation: 'Add the units, then the tens, then the hundreds: 377.', difficulty: 1 },
    { question_text: 'What is 508 + 296?', question_type: 'mcq', options: ['704', '794', '804', '814'],
      correct_answer: '(C)', explanation: '8 + 6 = 14: write 4, carry 1. 0 + 9 + 1 = 10: write 0, carry 1. 5 + 2 + 1 = 8.', difficulty: 2 },
    { question_text: 'Add 1,250 and 3,475.', question_type: 'mcq', options: ['4,615', '4,625', '4,715', '4,725'],
      correct_answer: 'Option D', explanation: '1,250 + 3,475 = 4,725.', difficulty: 2 },
    { question_text: 'What is 99 + 1?', question_type: 'mcq', options: ['100', '101', '109', '1000'],
      correct_answer: 'a', explanation: 'One more than 99 is 100.', difficulty: 1 },
  ],
};

describe('a model quiz with unlabelled options answered by letter, played to its results', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(LETTER_QUIZ, null, 2));
  });
  after(() => closeWithModel({ window, model, home }));

  it('gives a Pry 5 pupil the model’s addition questions and counts the right answers by their letters', async () => {
    await generateQuiz(window, 'chiamaka', { subject: 'Mathematics', firstTopic: 'Whole Numbers', topic: 'Addition and Subtraction', questions: 4 });
    assert.match(model.chats.at(-1).messages.at(-1).content, /^Generate 10 quiz questions for Pry 5 students\.\nSubject: Mathematics\nTopic: Addition and Subtraction\n/);
    assert.equal(model.chats.at(-1).format, 'json');

    // B, A, D and A, where B, C, D and A are right.
    const seen = [];
    const picks = [2, 1, 4, 1];
    for (let i = 0; i < 4; i++) {
      await showing(window, `Q ${i + 1}/4`);
      seen.push(await question(window));
      await window.click(await option(window, picks[i]));
      await window.click(await button(window, i < 3 ? 'Next' : 'Submit Quiz'));
    }
    assert.deepEqual(seen, LETTER_QUIZ.questions.map((q) => q.question_text));
    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n3\/4\n75%\nGreat job! Keep up the good work!\n/);
    assert.match(results, /Q2\. What is 508 \+ 296\?\nYour answer: 704\nCorrect answer: 804\n/);
    assert.doesNotMatch(results, /Q[134]\./);
    await saveScreenshot(window, 'window-quiz-letter-answers');

    const stored = () => sql(home, 'SELECT student_id, total_questions, correct_answers, score, questions_data FROM quiz_attempts');
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{ student_id: 's1', total_questions: 4, correct_answers: 3, score: 75, questions_data: '[1,0,3,0]' }]);
  });
});

// A model may write options as JSON numbers, alone or among texts, and may name the right option by one
// letter and another option's text ("c) 25" where 25 is B's): that answer is in two minds, so its question
// is left out and the others are played.
const NUMBER_QUIZ = {
  questions: [
    { question_text: 'What is 6 × 7?', question_type: 'mcq', options: [36, 42, 48, 54], correct_answer: 42,
      explanation: 'Six sevens are forty-two.', difficulty: 1 },
    { question_text: 'What is 18 + 7?', question_type: 'mcq', options: ['A) 15', 'B) 25', 'C) 35', 'D) 45'],
      correct_answer: 'c) 25', explanation: '18 + 7 = 25.', difficulty: 1 },
    { question_text: 'What is half of 9?', question_type: 'mcq', options: ['4', 4.5, 5, '5.5'], correct_answer: 'B',
      explanation: '9 ÷ 2 = 4.5.', difficulty: 2 },
  ],
};

describe('a model quiz with options written as numbers and an answer in two minds', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(NUMBER_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('shows the numbers as options, scores them, and leaves out the question whose letter and text disagree', async () => {
    await customMathsQuiz(window, 'zainab');
    await showing(window, 'Whole Numbers', 'the topics of Mathematics');
    await window.click(await button(window, 'Generate Quiz'));

    await showing(window, 'Q 1/2', 'the runner');
    assert.equal(await question(window), 'What is 6 × 7?');
    assert.deepEqual(await options(window), ['A\n36', 'B\n42', 'C\n48', 'D\n54']);
    await window.click(await option(window, 2)); // 42: right
    await saveScreenshot(window, 'window-quiz-number-options');
    await window.click(await button(window, 'Next'));

    await showing(window, 'Q 2/2');
    assert.equal(await question(window), 'What is half of 9?');
    assert.deepEqual(await options(window), ['A\n4', 'B\n4.5', 'C\n5', 'D\n5.5']);
    await window.click(await option(window, 1)); // 4: wrong, 4.5 is right
    await window.click(await button(window, 'Submit Quiz'));

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n1\/2\n50%\nKeep practicing, you'll get better!\n/);
    assert.match(results, /Q2\. What is half of 9\?\nYour answer: 4\nCorrect answer: 4\.5\n/);
    assert.doesNotMatch(results, /Q1\.|18 \+ 7/);
    await saveScreenshot(window, 'window-quiz-number-results');

    const stored = () => sql(home, 'SELECT total_questions, correct_answers, score, questions_data FROM quiz_attempts');
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{ total_questions: 2, correct_answers: 1, score: 50, questions_data: '[1,0]' }]);
  });
});

// Initials are not labels unless the letters run A, B, C, D each at its own place: "O. Awolowo",
// "A. Bello", … are shown whole and named by their text, while "A. Lagos", "B. Abuja", … lose their
// labels. "A" alone over the initials is in two minds (the first by its place, or A. Bello by its
// initial), so that question is left out; so is one that offers the same option twice ("Lagos" and
// " Lagos ") or an empty one (here the answer itself).
const INITIALS_QUIZ = {
  questions: [
    { question_text: 'Who was the first Premier of the Western Region?', question_type: 'mcq',
      options: ['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], correct_answer: 'O. Awolowo',
      explanation: 'Obafemi Awolowo led the Western Region from 1954.', difficulty: 2 },
    { question_text: 'Who was the first Premier of the Northern Region?', question_type: 'mcq',
      options: ['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], correct_answer: 'A',
      explanation: 'Ahmadu Bello led the Northern Region from 1954.', difficulty: 2 },
    { question_text: 'Which city is the largest in Nigeria?', question_type: 'mcq',
      options: ['Lagos', 'Kano', 'Ibadan', ' Lagos '], correct_answer: 'Lagos',
      explanation: 'Lagos has the most people.', difficulty: 1 },
    { question_text: 'What is the capital of Nigeria?', question_type: 'mcq',
      options: ['A. Lagos', 'B. Abuja', 'C. Kano', 'D. Ibadan'], correct_answer: 'B',
      explanation: 'Abuja became the capital in 1991.', difficulty: 1 },
    { question_text: 'What is 9 + 6?', question_type: 'mcq', options: ['14', '', '16', '17'], correct_answer: 'B',
      explanation: '9 + 6 = 15.', difficulty: 1 },
  ],
};

describe('a model quiz with initials, labels in place, a repeated option and an empty one', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(INITIALS_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('shows initials whole and labels left out, and leaves out the letter in two minds, the repeated and the empty', async () => {
    await customMathsQuiz(window, 'zainab');
    await showing(window, 'Whole Numbers', 'the topics of Mathematics');
    await window.click(await button(window, 'Generate Quiz'));

    await showing(window, 'Q 1/2', 'the runner');
    assert.equal(await question(window), 'Who was the first Premier of the Western Region?');
    assert.deepEqual(await options(window), ['A\nO. Awolowo', 'B\nA. Bello', 'C\nN. Azikiwe', 'D\nM. Okpara']);
    await window.click(await option(window, 1)); // O. Awolowo: right, named by its text
    await saveScreenshot(window, 'window-quiz-initials');
    await window.click(await button(window, 'Next'));

    await showing(window, 'Q 2/2');
    assert.equal(await question(window), 'What is the capital of Nigeria?');
    assert.deepEqual(await options(window), ['A\nLagos', 'B\nAbuja', 'C\nKano', 'D\nIbadan']);
    await window.click(await option(window, 3)); // Kano: wrong, Abuja is right
    await saveScreenshot(window, 'window-quiz-labels-in-place');
    await window.click(await button(window, 'Submit Quiz'));

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n1\/2\n50%\nKeep practicing, you'll get better!\n/);
    assert.match(results, /\nQ2\. What is the capital of Nigeria\?\nYour answer: Kano\nCorrect answer: Abuja\n/);
    assert.doesNotMatch(results, /Q1\.|Northern|largest|9 \+ 6/);
    await saveScreenshot(window, 'window-quiz-initials-results');

    const stored = () => sql(home, 'SELECT student_id, total_questions, correct_answers, score, questions_data FROM quiz_attempts');
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{ student_id: 's5', total_questions: 2, correct_answers: 1, score: 50, questions_data: '[0,2]' }]);
  });
});

// With lettered options, a model often names the right one by its text alone, and that text may begin
// with another option's letter: an initial ("A. gambiae" under D), a degree ("B.Sc." under C) or, with
// five options, "E. coli" under C. Each marks the option it is. A letter alone that is one option's label
// and another's text ("A" over "A) O", "B) A") is in two minds, so its question is left out.
const TEXT_ANSWER_QUIZ = {
  questions: [
    { question_text: 'Which mosquito carries malaria most often in Nigeria?', question_type: 'mcq',
      options: ['A) Culex', 'B) Aedes', 'C) Tsetse', 'D) A. gambiae'], correct_answer: 'A. gambiae',
      explanation: 'Anopheles gambiae is the main carrier of malaria here.', difficulty: 2 },
    { question_text: 'Which award does a university give after a first degree course?', question_type: 'mcq',
      options: ['Option A: OND', 'Option B: HND', 'Option C: B.Sc.', 'Option D: M.Sc.'], correct_answer: 'B.Sc.',
      explanation: 'A first degree from a university is a bachelor’s degree, such as the B.Sc.', difficulty: 2 },
    { question_text: 'Which germ in dirty water often causes diarrhoea?', question_type: 'mcq',
      options: ['(a) S. aureus', '(b) V. cholerae', '(c) E. coli', '(d) P. falciparum', '(e) C. albicans'],
      correct_answer: 'E. coli', explanation: 'E. coli in water fouled by faeces causes diarrhoea.', difficulty: 3 },
    { question_text: 'Which blood group can give blood to every group?', question_type: 'mcq',
      options: ['A) O', 'B) A', 'C) B', 'D) AB'], correct_answer: 'A',
      explanation: 'Group O is the universal donor.', difficulty: 2 },
  ],
};

describe('a model quiz whose answers are option texts beginning with another option’s letter', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(TEXT_ANSWER_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('marks the option each text names, five options and E too, and leaves out the letter in two minds', async () => {
    await customMathsQuiz(window, 'zainab');
    await showing(window, 'Whole Numbers', 'the topics of Mathematics');
    await window.click(await button(window, 'Generate Quiz'));

    await showing(window, 'Q 1/3', 'the runner');
    assert.equal(await question(window), 'Which mosquito carries malaria most often in Nigeria?');
    assert.deepEqual(await options(window), ['A\nCulex', 'B\nAedes', 'C\nTsetse', 'D\nA. gambiae']);
    await window.click(await option(window, 4)); // A. gambiae: right
    await saveScreenshot(window, 'window-quiz-text-answer');
    await window.click(await button(window, 'Next'));

    await showing(window, 'Q 2/3');
    assert.equal(await question(window), 'Which award does a university give after a first degree course?');
    assert.deepEqual(await options(window), ['A\nOND', 'B\nHND', 'C\nB.Sc.', 'D\nM.Sc.']);
    await window.click(await option(window, 2)); // HND: wrong, B.Sc. is right
    await window.click(await button(window, 'Next'));

    await showing(window, 'Q 3/3');
    assert.equal(await question(window), 'Which germ in dirty water often causes diarrhoea?');
    // Badges run A to D: the fifth option has none and keeps its own label.
    assert.deepEqual(await options(window), ['A\nS. aureus', 'B\nV. cholerae', 'C\nE. coli', 'D\nP. falciparum', '(e) C. albicans']);
    await window.click(await option(window, 3)); // E. coli: right
    await saveScreenshot(window, 'window-quiz-five-options');
    await window.click(await button(window, 'Submit Quiz'));

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n2\/3\n67%\n/);
    assert.match(results, /\nQ2\. Which award does a university give after a first degree course\?\nYour answer: HND\nCorrect answer: B\.Sc\.\n/);
    assert.doesNotMatch(results, /Q[13]\.|blood group/);
    await saveScreenshot(window, 'window-quiz-text-answer-results');

    const stored = () => sql(home, 'SELECT student_id, total_questions, correct_answers, score, questions_data FROM quiz_attempts');
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{ student_id: 's5', total_questions: 3, correct_answers: 2, score: 67, questions_data: '[3,1,2]' }]);
  });
});

// A model's answer may shorten a name ("C. Achebe") or write an abbreviation with stops ("B.Sc",
// "A.T.P"): its first letter is a label only when what follows it is that option's own text, so these
// mark no option by their letter and their questions are left out, unless the answer is an option's
// text whole. A question the model numbered itself ("2. ", "**3.**", "1.Which") is shown and read bare.
const WRITERS = ['A) Wole Soyinka', 'B) Chinua Achebe', 'C) Chimamanda Adichie', 'D) Buchi Emecheta'];
const SHORTENED_QUIZ = {
  questions: [
    { question_text: '2. Who wrote Things Fall Apart?', question_type: 'mcq', options: WRITERS,
      correct_answer: 'B. Chinua Achebe', explanation: 'Chinua Achebe wrote Things Fall Apart.', difficulty: 1 },
    { question_text: 'Who wrote Arrow of God?', question_type: 'mcq', options: WRITERS,
      correct_answer: 'C. Achebe', explanation: 'Chinua Achebe wrote Arrow of God.', difficulty: 2 },
    { question_text: 'Which award does a university give?', question_type: 'mcq',
      options: ['A) OND', 'B) HND', 'C) NCE', 'D) PGD'], correct_answer: 'B.Sc',
      explanation: 'A university gives degrees such as the B.Sc.', difficulty: 2 },
    { question_text: '**3.** Which award comes after a first degree course?', question_type: 'mcq',
      options: ['Option A: OND', 'Option B: HND', 'Option C: B.Sc.', 'Option D: M.Sc.'], correct_answer: 'B.Sc',
      explanation: 'A first degree from a university is a bachelor’s degree, such as the B.Sc.', difficulty: 2 },
    { question_text: 'Which molecule carries energy in cells?', question_type: 'mcq',
      options: ['(a) Deoxyribonucleic acid', '(b) Ribonucleic acid', '(c) Adenosine triphosphate', '(d) Glucose'],
      correct_answer: 'A.T.P', explanation: 'ATP carries energy.', difficulty: 3 },
    { question_text: '1.Who wrote Half of a Yellow Sun?', question_type: 'mcq', options: WRITERS,
      correct_answer: 'c) chimamanda adichie', explanation: 'Chimamanda Adichie wrote Half of a Yellow Sun.', difficulty: 2 },
  ],
};

describe('a model quiz answered with a shortened name, dotted abbreviations and numbered questions', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(SHORTENED_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('scores every right answer as right, shows and reads the questions bare, and stores the score', async () => {
    await customMathsQuiz(window, 'zainab');
    await showing(window, 'Whole Numbers', 'the topics of Mathematics');
    await window.click(await button(window, 'Generate Quiz'));

    await showing(window, 'Q 1/3', 'the runner');
    assert.equal(await question(window), 'Who wrote Things Fall Apart?');
    assert.deepEqual(await options(window), ['A\nWole Soyinka', 'B\nChinua Achebe', 'C\nChimamanda Adichie', 'D\nBuchi Emecheta']);
    await window.execute('window.__spoken = []; SpeechSynthesis.prototype.speak = (utterance) => window.__spoken.push(utterance.text);');
    await window.click(await button(window, 'Read Question'));
    const spoken = await window.waitFor('return window.__spoken.length > 0 && window.__spoken;', { what: 'the question read aloud' });
    assert.deepEqual(spoken, ['Question 1. Who wrote Things Fall Apart? The options are: Option A: Wole Soyinka. ' +
      'Option B: Chinua Achebe. Option C: Chimamanda Adichie. Option D: Buchi Emecheta']);
    await window.click(await button(window, 'Stop'));
    await showing(window, 'Read Question');
    await window.click(await option(window, 2)); // Chinua Achebe: right
    await saveScreenshot(window, 'window-quiz-shortened-name');
    await window.click(await button(window, 'Next'));

    await showing(window, 'Q 2/3');
    assert.equal(await question(window), 'Which award comes after a first degree course?');
    assert.deepEqual(await options(window), ['A\nOND', 'B\nHND', 'C\nB.Sc.', 'D\nM.Sc.']);
    await window.click(await option(window, 3)); // B.Sc.: right
    await saveScreenshot(window, 'window-quiz-dotted-abbreviation');
    await window.click(await button(window, 'Next'));

    await showing(window, 'Q 3/3');
    assert.equal(await question(window), 'Who wrote Half of a Yellow Sun?');
    await window.click(await option(window, 3)); // Chimamanda Adichie: right
    await window.click(await button(window, 'Submit Quiz'));

    await showing(window, 'Back to Quizzes', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n3\/3\n100%\nGreat job! Keep up the good work!\n/);
    assert.doesNotMatch(results, /Review Wrong Answers|Arrow of God|university give|molecule/);
    await saveScreenshot(window, 'window-quiz-shortened-results');

    const stored = () => sql(home, 'SELECT student_id, total_questions, correct_answers, score, questions_data FROM quiz_attempts');
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{ student_id: 's5', total_questions: 3, correct_answers: 3, score: 100, questions_data: '[1,2,2]' }]);
  });
});

// An English quiz on writing: its options differ only in capital letters or punctuation, and each is an
// option of its own. The model names the right one by its letter, by its text, or by both; one question
// carries its letters out of order (the right option moved first, keeping its letter "B"), and one whose
// letters are out of order on only some options is in two minds and left out.
const CAPITALS_QUIZ = {
  questions: [
    { question_text: 'Which sentence is written correctly?', question_type: 'mcq',
      options: ['A) ade lives in lagos.', 'B) Ade lives in Lagos.', 'C) ade Lives in lagos.', 'D) Ade lives in lagos.'],
      correct_answer: 'B', explanation: 'Names of people and places begin with capital letters.', difficulty: 1 },
    { question_text: 'Which day of the week is written correctly?', question_type: 'mcq',
      options: ['A) monday', 'B) Monday', 'C) MONDAY', 'D) mONDAY'], correct_answer: 'Monday',
      explanation: 'The days of the week begin with a capital letter.', difficulty: 1 },
    { question_text: 'Which sentence is punctuated correctly?', question_type: 'mcq',
      options: ['Where are you going?', 'Where are you going.', 'where are you going?', 'Where are you going'],
      correct_answer: 'A', explanation: 'A question begins with a capital letter and ends with a question mark.', difficulty: 1 },
    { question_text: 'What is the past tense of "eat"?', question_type: 'mcq',
      options: ['B) ate', 'A) eated', 'C) eaten', 'D) eats'], correct_answer: 'B',
      explanation: '"Ate" is the past tense of "eat".', difficulty: 2 },
    { question_text: 'Which name is written correctly?', question_type: 'mcq',
      options: ['A. chinua achebe', 'B. Chinua achebe', 'C. Chinua Achebe', 'D. CHINUA achebe'], correct_answer: 'c) Chinua Achebe',
      explanation: 'Each part of a person’s name begins with a capital letter.', difficulty: 1 },
    { question_text: 'What is the past tense of "go"?', question_type: 'mcq',
      options: ['B) went', 'A) goed', 'gone', 'goes'], correct_answer: 'B',
      explanation: '"Went" is the past tense of "go".', difficulty: 2 },
  ],
};

describe('an English quiz on capital letters and punctuation', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(CAPITALS_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('keeps every question whose options differ in case or punctuation, marks each right answer, and stores the score', async () => {
    // Five of the six questions: none is dropped for offering the same option twice, so the pupil gets
    // the model's English questions and not the built-in algebra bank.
    await generateQuiz(window, 'chiamaka', { subject: 'English', firstTopic: 'Reading Comprehension', topic: 'Sentence Construction', questions: 5 });
    assert.ok(await window.execute(`return document.body.innerText.includes('English · Sentence Construction');`));
    assert.match(model.chats.at(-1).messages.at(-1).content, /^Generate 10 quiz questions for Pry 5 students\.\nSubject: English\nTopic: Sentence Construction\n/);

    const shown = [
      ['Which sentence is written correctly?',
        ['A\nade lives in lagos.', 'B\nAde lives in Lagos.', 'C\nade Lives in lagos.', 'D\nAde lives in lagos.']],
      ['Which day of the week is written correctly?', ['A\nmonday', 'B\nMonday', 'C\nMONDAY', 'D\nmONDAY']],
      ['Which sentence is punctuated correctly?',
        ['A\nWhere are you going?', 'B\nWhere are you going.', 'C\nwhere are you going?', 'D\nWhere are you going']],
      // Letters out of order are shown whole, as the model wrote them.
      ['What is the past tense of "eat"?', ['A\nB) ate', 'B\nA) eated', 'C\nC) eaten', 'D\nD) eats']],
      ['Which name is written correctly?', ['A\nchinua achebe', 'B\nChinua achebe', 'C\nChinua Achebe', 'D\nCHINUA achebe']],
    ];
    // Right, MONDAY (wrong: Monday is right), right, "B) ate" (right), right.
    const picks = [2, 3, 1, 1, 3];
    await play(window, shown, picks, ['window-quiz-capitals', 'window-quiz-capitals-days', 'window-quiz-punctuation',
      'window-quiz-letters-out-of-order', 'window-quiz-capitals-name']);

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n4\/5\n80%\nGreat job! Keep up the good work!\n/);
    assert.match(results, /\nQ2\. Which day of the week is written correctly\?\nYour answer: MONDAY\nCorrect answer: Monday\n/);
    assert.doesNotMatch(results, /Q[1345]\.|"go"/);
    await saveScreenshot(window, 'window-quiz-capitals-results');

    const stored = () => sql(home, `SELECT student_id, quiz_type, total_questions, correct_answers, score, questions_data
      FROM quiz_attempts`);
    await waitUntil(() => stored().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(stored(), [{
      student_id: 's1', quiz_type: 'practice', total_questions: 5, correct_answers: 4, score: 80, questions_data: '[1,2,0,0,2]',
    }]);
  });
});
