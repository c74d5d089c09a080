// Questions that point at a word, set in bold or italics by the model or the teacher, played by clicks in the
// real window: the runner, its review and the topic page's Quiz tab draw the word bold or italic and never show
// the marks. A bare "a" among the articles is the article, not the letter A. The Quiz tab fills the count chosen
// though some of the topic's stored questions cannot be asked. Each attempt is read back from the database.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, elementIn, openWithModel, saveScreenshot, seedDatabase, signIn, sql, waitUntil } from './lib/app.mjs';
import { byXPath, button, generateQuiz, mcq as item, play, showing, storedAttempts } from './lib/quiz.mjs';

// Marks never shown: asterisks, and underscores against a letter (a blank "___" stands apart from its words).
const MARKS = /\*|_\p{L}|\p{L}_/u;

// The model's answer to the request below: the ten questions asked, all but one lettered as its prompt shows.
const REQUEST = /^Generate 10 quiz questions for Pry 5 students\.\nSubject: English\nTopic: Nouns and Pronouns\nDifficulty: medium\n/;
const NOUNS_QUIZ = {
  questions: [
    item('What is the **plural** of child?', ['A) childs', 'B) children', 'C) childrens', 'D) childes'], 'B) children',
      'Child becomes children.'),
    item('Which word is *not* a plural?', ['A) boys', 'B) women', 'C) mice', 'D) house'], 'D) house', 'House names one thing.'),
    item('Which word in this sentence is a __pronoun__: “She sold the yam.”', ['A) She', 'B) sold', 'C) the', 'D) yam'], 'A) She',
      '"She" stands for a person’s name.'),
    item('Fill the gap with an article: “Ada bought ___ pen.”', ['no article', 'a', 'an', 'the'], 'a',
      '"Pen" begins with a consonant sound.'),
    item('Choose the right article: “Musa saw ___ goat.”', ['A) no article', 'B) a', 'C) an', 'D) the'], 'a',
      '"Goat" begins with a consonant sound.'),
    item('Which of these is a _proper_ noun?', ['A) city', 'B) Lagos', 'C) river', 'D) school'], 'B) Lagos',
      'Lagos is the name of a place.'),
    item('Which pronoun can stand for **Ada and Tunde** in “___ are friends”?', ['A) He', 'B) She', 'C) They', 'D) It'], 'C) They',
      'Two people are "they".'),
    item('Which word is a __collective__ noun?', ['A) flock', 'B) sheep', 'C) grass', 'D) field'], 'A) flock',
      'A flock is a group of birds or sheep.'),
    item('What is the plural of *mouse*?', ['A) mouses', 'B) mice', 'C) mices', 'D) mouse'], 'B) mice', 'Mouse becomes mice.'),
    item('Choose the noun in “The **market** is busy.”', ['A) The', 'B) market', 'C) is', 'D) busy'], 'B) market',
      'A market is a place.'),
  ],
};

describe('an English quiz whose questions point at words in bold and italics', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answerTo(REQUEST, JSON.stringify(NOUNS_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('draws the words in bold and italics in the runner and the review, marks the article "a", and stores the score', async () => {
    await generateQuiz(window, 'chiamaka',
      { subject: 'English', firstTopic: 'Reading Comprehension', topic: 'Nouns and Pronouns', questions: 10 });
    assert.match(model.chats.at(-1).messages.at(-1).content, REQUEST);

    const letters = (list) => list.map((text, i) => `${'ABCD'[i]}\n${text}`);
    const shown = [
      ['What is the plural of child?', letters(['childs', 'children', 'childrens', 'childes']),
        'What is the <strong>plural</strong> of child?'],
      ['Which word is not a plural?', letters(['boys', 'women', 'mice', 'house']), 'Which word is <em>not</em> a plural?'],
      ['Which word in this sentence is a pronoun: “She sold the yam.”', letters(['She', 'sold', 'the', 'yam']),
        'Which word in this sentence is a <strong>pronoun</strong>: “She sold the yam.”'],
      ['Fill the gap with an article: “Ada bought ___ pen.”', letters(['no article', 'a', 'an', 'the'])],
      ['Choose the right article: “Musa saw ___ goat.”', letters(['no article', 'a', 'an', 'the'])],
      ['Which of these is a proper noun?', letters(['city', 'Lagos', 'river', 'school']), 'Which of these is a <em>proper</em> noun?'],
      ['Which pronoun can stand for Ada and Tunde in “___ are friends”?', letters(['He', 'She', 'They', 'It']),
        'Which pronoun can stand for <strong>Ada and Tunde</strong> in “___ are friends”?'],
      ['Which word is a collective noun?', letters(['flock', 'sheep', 'grass', 'field']),
        'Which word is a <strong>collective</strong> noun?'],
      ['What is the plural of mouse?', letters(['mouses', 'mice', 'mices', 'mouse']), 'What is the plural of <em>mouse</em>?'],
      ['Choose the noun in “The market is busy.”', letters(['The', 'market', 'is', 'busy']),
        'Choose the noun in “The <strong>market</strong> is busy.”'],
    ];
    // Wrong on the first three, which point at their words in three ways; "a" on both article questions, and
    // right everywhere else.
    const picks = [3, 1, 2, 2, 2, 2, 3, 1, 2, 2];
    await play(window, shown, picks, { 0: 'window-quiz-pointed-bold', 1: 'window-quiz-pointed-italic', 4: 'window-quiz-pointed-article' });

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n7\/10\n70%\nKeep practicing, you'll get better!\n/);
    assert.doesNotMatch(results, MARKS);
    const reviewed = await window.execute(`return [...document.querySelectorAll('section > div')].map((card) =>
      [...card.querySelectorAll('p')].slice(0, 3).map((p, i) => (i === 0 ? p.innerHTML : p.textContent)));`);
    assert.deepEqual(reviewed, [
      ['Q1. What is the <strong>plural</strong> of child?', 'Your answer: childrens', 'Correct answer: children'],
      ['Q2. Which word is <em>not</em> a plural?', 'Your answer: boys', 'Correct answer: house'],
      ['Q3. Which word in this sentence is a <strong>pronoun</strong>: “She sold the yam.”', 'Your answer: sold',
        'Correct answer: She'],
    ]);
    await saveScreenshot(window, 'window-quiz-pointed-review');
    await window.execute(`document.querySelector('section > div:nth-of-type(3)').scrollIntoView({ block: 'end' });`);
    await saveScreenshot(window, 'window-quiz-pointed-review-underscores');

    await waitUntil(() => storedAttempts(home).length > 0, { what: 'the stored attempt' });
    assert.deepEqual(storedAttempts(home), [{
      student_id: 's1', quiz_type: 'practice', total_questions: 10, correct_answers: 7, score: 70, questions_data: '[2,0,1,1,1,1,2,0,1,1]',
    }]);
  });
});

// Eight more stored questions of Parts of Speech beside its five (JSS1 English): five a teacher would ask,
// pointing at words or opened by a number of their own, and three that cannot be asked. Thirteen stored, ten
// to ask: asking for ten rows and then leaving some out would leave the quiz short.
const TOPIC = 'eng-jss1-t1';
const stored = (id, text, options, answer) => ({ id, text, options, answer });
const STORED = [
  stored('pw-1', '**Question 6 (2 marks):** What is the **plural** of child?', ['childs', 'children', 'childrens', 'childes'], 'children'),
  stored('pw-2', 'Which word is *not* a noun?', ['table', 'Lagos', 'quickly', 'goat'], 'quickly'),
  stored('pw-3', 'What part of speech is the word in bold: “__She__ sold the yam.”', ['noun', 'pronoun', 'verb', 'adjective'],
    'pronoun'),
  stored('pw-4', 'Fill the gap: “Tunde ate ___ banana.”', ['no article', 'a', 'an', 'the'], 'a'),
  stored('pw-5', 'In “The _tall_ boy ran”, what part of speech is the word in italics?',
    ['A) noun', 'B) verb', 'C) adjective', 'D) adverb'], 'C) adjective'),
  // The answer names no option; "C" is the third option's letter and the fourth's text; "sing" is offered twice.
  stored('pw-6', 'Which word is a pronoun?', ['table', 'run', 'blue', 'green'], 'they'),
  stored('pw-7', 'Which letter comes after B?', ['B', 'D', 'A', 'C'], 'C'),
  stored('pw-8', 'Which word is a verb?', ['sing', 'sing', 'chair', 'blue'], 'sing'),
];
const literal = (text) => `'${text.replaceAll("'", "''")}'`;
const SEED = STORED.map(({ id, text, options, answer }) => `INSERT INTO questions (id, topic_id, question_text, options, correct_answer)
  VALUES (${[id, TOPIC, text, JSON.stringify(options), answer].map(literal).join(', ')});`).join('\n');

// The ten that can be asked, by the text shown: the options shown, the option clicked, the question as drawn
// where it differs, and the screenshot to save.
const ASKED = new Map([
  ['Which of these words is a noun?', { options: ['Quickly', 'Lagos', 'Beautiful', 'Run'], pick: 'Lagos' }],
  ['Which word is the verb in the sentence "Ada sings in the choir"?', { options: ['Ada', 'sings', 'in', 'choir'], pick: 'sings' }],
  ['Which word is an adjective in the sentence "He wore a blue shirt"?', { options: ['He', 'wore', 'blue', 'shirt'], pick: 'blue' }],
  ['In the sentence "She spoke softly", what part of speech is "softly"?',
    { options: ['Adjective', 'Adverb', 'Noun', 'Preposition'], pick: 'Adverb' }],
  ['Which word is a preposition in the sentence "The book is under the table"?',
    { options: ['book', 'is', 'under', 'table'], pick: 'under' }],
  ['What is the plural of child?', { options: ['childs', 'children', 'childrens', 'childes'], pick: 'children',
    drawn: 'What is the <strong>plural</strong> of child?', shot: 'window-topic-quiz-bold' }],
  // Wrong: "quickly" is right.
  ['Which word is not a noun?', { options: ['table', 'Lagos', 'quickly', 'goat'], pick: 'table',
    drawn: 'Which word is <em>not</em> a noun?', shot: 'window-topic-quiz-italic' }],
  ['What part of speech is the word in bold: “She sold the yam.”', { options: ['noun', 'pronoun', 'verb', 'adjective'], pick: 'pronoun',
    drawn: 'What part of speech is the word in bold: “<strong>She</strong> sold the yam.”', shot: 'window-topic-quiz-underscores' }],
  ['Fill the gap: “Tunde ate ___ banana.”',
    { options: ['no article', 'a', 'an', 'the'], pick: 'a', shot: 'window-topic-quiz-article' }],
  ['In “The tall boy ran”, what part of speech is the word in italics?', { options: ['noun', 'verb', 'adjective', 'adverb'],
    pick: 'adjective', drawn: 'In “The <em>tall</em> boy ran”, what part of speech is the word in italics?' }],
]);

describe('the topic page’s Quiz tab over stored questions of which some cannot be asked', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel({ prepare: (home) => seedDatabase(home, SEED) }));
  });
  after(() => closeWithModel({ window, model, home }));

  it('asks the ten chosen, draws the pointed-at words, marks "a", and stores the score', async () => {
    await signIn(window, 'zainab', 'pupil07465');
    await window.waitFor(`return location.pathname === '/student' && !!document.querySelector('header nav a[href="/student/subjects"]');`,
      { what: 'the student home' });
    await window.click(await window.find('header nav a[href="/student/subjects"]'));
    await window.click(await elementIn(window, `return document.evaluate("//main//button[.//h2[text()='English']]", document, null,
      XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;`, 'the English card'));
    await window.click(await elementIn(window, `return document.evaluate("//main//ol/li/button[.//span[text()='Parts of Speech']]",
      document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;`, 'the topic Parts of Speech'));
    await window.waitFor(`return location.pathname === '/student/subjects/eng-jss1/topics/${TOPIC}' &&
      document.querySelectorAll('[role=tab]').length === 4;`, { what: 'the topic page' });
    await window.click(await byXPath(window, `//main//button[@role='tab'][normalize-space(.)='Quiz']`));
    await showing(window, 'Topic Quiz');
    await window.click(await byXPath(window, `//div[@role='group'][@aria-label='Questions']/button[normalize-space(.)='10']`));
    await window.click(await button(window, 'Start Quiz'));

    const seen = [];
    for (let n = 1; n <= 10; n++) {
      const screen = await window.waitFor(`const counter = [...document.querySelectorAll('main span')]
          .find((s) => /^Question ${n}\\/\\d+$/.test(s.textContent));
        const question = document.querySelector('main h2.text-lg');
        return counter && {
          counter: counter.textContent, question: question.textContent, drawn: question.innerHTML,
          options: [...document.querySelectorAll('main button[aria-pressed]')].map((b) => b.lastElementChild.textContent),
        };`, { what: `question ${n}` });
      assert.equal(screen.counter, `Question ${n}/10`);
      const asked = ASKED.get(screen.question);
      assert.ok(asked, `not to be asked: ${screen.question}`);
      assert.deepEqual([screen.options, screen.drawn], [asked.options, asked.drawn ?? screen.question]);
      seen.push(screen.question);
      await window.click(await byXPath(window, `//main//button[@aria-pressed][span[2]=${JSON.stringify(asked.pick)}]`));
      if (asked.shot) {
        await window.execute('window.scrollTo(0, document.body.scrollHeight);');
        await saveScreenshot(window, asked.shot);
      }
      await window.click(await button(window, n < 10 ? 'Next' : 'Submit Quiz (10/10 answered)'));
    }
    assert.deepEqual(seen.toSorted(), [...ASKED.keys()].toSorted());

    await showing(window, '9/10 correct', 'the results');
    const results = await window.execute('return document.querySelector("main").innerText;');
    assert.match(results, /\n90%\nExcellent!\n9\/10 correct\n/);
    assert.doesNotMatch(results, MARKS);
    const listed = await window.execute(`return [...document.querySelectorAll('main ol > li p.font-medium')].map((p) => p.innerHTML);`);
    assert.deepEqual(listed, seen.map((text) => ASKED.get(text).drawn ?? text));
    assert.match(results, /\nWhich word is not a noun\?\nYour answer: table · Correct: quickly\n/);
    await saveScreenshot(window, 'window-topic-quiz-results');
    await window.execute(`[...document.querySelectorAll('main ol > li')].find((li) => li.textContent.includes('Your answer'))
      .scrollIntoView({ block: 'center' });`);
    await saveScreenshot(window, 'window-topic-quiz-results-wrong');

    const attempt = () => sql(home, `SELECT student_id, subject_id, topic_id, quiz_type, total_questions, correct_answers, score
      FROM quiz_attempts`);
    await waitUntil(() => attempt().length > 0, { what: 'the stored attempt' });
    assert.deepEqual(attempt(), [{
      student_id: 's5', subject_id: 'eng-jss1', topic_id: TOPIC, quiz_type: 'topic_quiz', total_questions: 10, correct_answers: 9,
      score: 90,
    }]);
  });
});
