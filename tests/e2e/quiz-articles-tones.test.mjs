// Two quizzes a pupil plays by clicks in the real window, with the attempt read back from the database:
// an English quiz on articles, whose options include the article "a" beside the letter A, and a quiz on
// Nigerian languages whose words carry tone marks written in other code points than the answer's, or left
// off by it.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import { button, generateQuiz, mcq as item, play, showing, storedAttempts } from './lib/quiz.mjs';

const ARTICLES = ['the', 'a', 'an', 'no article'];
// The model names the right article by its text, by its letter over plain and labelled options, and over
// labels doubled or skipped; once by "A" over options of which "a" is one, which is in two minds.
const ARTICLES_QUIZ = {
  questions: [
    item('I saw ___ elephant at the zoo. The missing word is a/an:', ARTICLES, 'an', '"Elephant" begins with a vowel sound, so we use "an".'),
    item('___ moon shines at night.', ARTICLES, 'A', 'There is only one moon, so we say "the".'),
    item('She ate ___ orange.', ['A) an', 'B) a', 'C) the', 'D) no article'], 'A.', '"Orange" begins with a vowel sound.'),
    item('He has ___ dog.', ARTICLES, 'B', '"Dog" begins with a consonant sound, so we use "a".'),
    item('We waited for ___ hour.', ['A) a', 'B) the', 'B) an', 'D) no article'], 'an', 'The h in "hour" is silent.'),
    item('___ sun rises in the east.', ['A) a', 'B) an', 'D) the', 'E) no article'], 'the', 'There is only one sun.'),
    item('Which is written correctly?', ['“an apple”', '“a apple”', '“an mango”', '“a egg”'], '"an apple"', 'We say "an apple".'),
    item('Choose the correct sentence.', ['I have an egg', 'I have a egg', 'I have egg', 'I has an egg'], 'I have an egg.', '"Egg" takes "an".'),
  ],
};

// Words with tone marks, each written in one code point per letter (NFC) or with its marks apart (NFD).
const nfc = (text) => text.normalize('NFC');
const nfd = (text) => text.normalize('NFD');
const WORDS = [nfc('ọmọ'), nfc('ọ̀rẹ́'), nfc('ilé'), nfc('ọjà')];
const TOWNS = [nfc('Ọ̀yọ́'), nfc('Ifẹ̀'), nfc('Ìbàdàn'), nfc('Ọ̀ṣogbo')];
// Ọ̀yọ́ with the marks over and under each ọ in the other order than the normal one.
const OYO_MARKS_SWAPPED = 'O\u0300\u0323yo\u0301\u0323';

const LANGUAGES_QUIZ = {
  questions: [
    item('Kí ni “friend” ní èdè Yorùbá?', WORDS, nfd(WORDS[1]), `${WORDS[1]} means friend.`),
    item('Which town is the home of the Ooni?', TOWNS.map(nfd), TOWNS[1], `The Ooni lives in ${TOWNS[1]}.`),
    item('Which town was the seat of the Aláàfin?', TOWNS, OYO_MARKS_SWAPPED, `The Aláàfin ruled from ${TOWNS[0]}.`),
    item('How do you say “thank you” in Igbo?', ['Ndewo', nfc('Daalụ'), 'Kedu', 'Biko'], nfd('Daalụ'), `${nfc('Daalụ')} means thank you.`),
    item('Whose language is Yorùbá?', ['the Yoruba people’s', 'the Igbo people’s', 'the Hausa people’s', 'the Tiv people’s'],
      "the Yoruba people's", 'Yorùbá is spoken in the south-west.'),
    item('Which word means “market”?', WORDS, 'D', `${WORDS[3]} means market.`),
    // The same word twice, in two code point forms: one option offered twice, so the question is left out.
    item('Which word means “child”?', [WORDS[1], nfd(WORDS[1]), WORDS[0], WORDS[2]], WORDS[0], `${WORDS[0]} means child.`),
    // The answer without its tone marks, alone and after its label: one word fits it.
    item('Which Yorùbá word means “friend”?', WORDS, 'ore', `${WORDS[1]} means friend.`),
    item('Which of these is the Yorùbá word for “friend”?', WORDS.map((word, i) => `${'ABCD'[i]}) ${word}`), 'B) ore', `${WORDS[1]} means friend.`),
  ],
};

describe('an English quiz on articles', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(ARTICLES_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('marks each article the model named right, leaves out the letter in two minds, reads the colon without a stop, and stores the score', async () => {
    await generateQuiz(window, 'chiamaka', { subject: 'English', firstTopic: 'Reading Comprehension', topic: 'Nouns and Pronouns', questions: 7 });

    // Read aloud, the question that ends in a colon gets no full stop after it.
    await window.execute('window.__spoken = []; SpeechSynthesis.prototype.speak = (utterance) => window.__spoken.push(utterance.text);');
    await window.click(await button(window, 'Read Question'));
    const spoken = await window.waitFor('return window.__spoken.length > 0 && window.__spoken;', { what: 'the question read aloud' });
    assert.deepEqual(spoken, ['Question 1. I saw ___ elephant at the zoo. The missing word is a/an: The options are: ' +
      'Option A: the. Option B: a. Option C: an. Option D: no article']);
    await window.click(await button(window, 'Stop'));
    await showing(window, 'Read Question');

    const shown = [
      ['I saw ___ elephant at the zoo. The missing word is a/an:', ['A\nthe', 'B\na', 'C\nan', 'D\nno article']],
      ['She ate ___ orange.', ['A\nan', 'B\na', 'C\nthe', 'D\nno article']],
      ['He has ___ dog.', ['A\nthe', 'B\na', 'C\nan', 'D\nno article']],
      // Letters doubled or skipped are not in place: the options are shown whole.
      ['We waited for ___ hour.', ['A\nA) a', 'B\nB) the', 'C\nB) an', 'D\nD) no article']],
      ['___ sun rises in the east.', ['A\nA) a', 'B\nB) an', 'C\nD) the', 'D\nE) no article']],
      ['Which is written correctly?', ['A\n“an apple”', 'B\n“a apple”', 'C\n“an mango”', 'D\n“a egg”']],
      ['Choose the correct sentence.', ['A\nI have an egg', 'B\nI have a egg', 'C\nI have egg', 'D\nI has an egg']],
    ];
    // "a" (wrong: "an" is right), then the right option of each other question.
    const picks = [2, 1, 2, 3, 3, 1, 1];
    await play(window, shown, picks, { 0: 'window-quiz-articles', 1: 'window-quiz-articles-labelled', 3: 'window-quiz-articles-doubled-letter' });

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n6\/7\n86%\nGreat job! Keep up the good work!\n/);
    assert.match(results, /\nQ1\. I saw ___ elephant at the zoo\. The missing word is a\/an:\nYour answer: a\nCorrect answer: an\n/);
    assert.doesNotMatch(results, /Q[2-7]\.|moon/);
    await saveScreenshot(window, 'window-quiz-articles-results');

    await waitUntil(() => storedAttempts(home).length > 0, { what: 'the stored attempt' });
    assert.deepEqual(storedAttempts(home), [{
      student_id: 's1', quiz_type: 'practice', total_questions: 7, correct_answers: 6, score: 86, questions_data: '[1,0,1,2,2,0,0]',
    }]);
  });
});

describe('a quiz on Nigerian languages with tone marks', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(LANGUAGES_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('marks the word whose tone marks the answer writes in other code points or leaves off, and leaves out the word offered twice', async () => {
    await generateQuiz(window, 'tunde', { subject: 'Social Studies', firstTopic: 'Family', topic: 'Nigerian Culture', questions: 8 });

    const letters = (list) => list.map((text, i) => `${'ABCD'[i]}\n${text}`);
    const shown = [
      ['Kí ni “friend” ní èdè Yorùbá?', letters(WORDS)],
      ['Which town is the home of the Ooni?', letters(TOWNS.map(nfd))],
      ['Which town was the seat of the Aláàfin?', letters(TOWNS)],
      ['How do you say “thank you” in Igbo?', letters(['Ndewo', nfc('Daalụ'), 'Kedu', 'Biko'])],
      ['Whose language is Yorùbá?', letters(['the Yoruba people’s', 'the Igbo people’s', 'the Hausa people’s', 'the Tiv people’s'])],
      ['Which word means “market”?', letters(WORDS)],
      ['Which Yorùbá word means “friend”?', letters(WORDS)],
      ['Which of these is the Yorùbá word for “friend”?', letters(WORDS)],
    ];
    // Ifẹ̀ for the seat of the Aláàfin (wrong: Ọ̀yọ́ is right), the right word everywhere else.
    const picks = [2, 2, 2, 2, 1, 4, 2, 2];
    await play(window, shown, picks, { 0: 'window-quiz-tone-marks', 2: 'window-quiz-tone-marks-town', 6: 'window-quiz-tone-marks-left-out' });

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n7\/8\n88%\nGreat job! Keep up the good work!\n/);
    assert.ok(results.includes(`\nQ3. Which town was the seat of the Aláàfin?\nYour answer: ${TOWNS[1]}\nCorrect answer: ${TOWNS[0]}\n`));
    assert.doesNotMatch(results, /Q[124-8]\.|child/);
    await saveScreenshot(window, 'window-quiz-tone-marks-results');

    await waitUntil(() => storedAttempts(home).length > 0, { what: 'the stored attempt' });
    assert.deepEqual(storedAttempts(home), [{
      student_id: 's2', quiz_type: 'practice', total_questions: 8, correct_answers: 7, score: 88, questions_data: '[1,1,1,1,0,3,1,1]',
    }]);
  });
});
