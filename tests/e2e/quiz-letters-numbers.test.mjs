// An English quiz a pupil plays by clicks in the real window, with the attempt read back from the
// database: options that are single letters answered by a letter, lettered options answered "b.",
// numbered options, and options that differ by an apostrophe. Where an answer names one option by its
// text and another by its letter, its question is left out, but a small letter alone that is one
// option's own text is that word; the review and the tutor are told the right option as the pupil saw it.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot, waitUntil } from './lib/app.mjs';
import { button, generateQuiz, mcq as item, play, showing, storedAttempts } from './lib/quiz.mjs';

const POSSESSIVES = ["boy's", "boys'", 'boys', 'boyes'];
const ENGLISH_QUIZ = {
  questions: [
    // Single letters: "E" is an option and no other option's place; "B" is no option, so it names the second.
    item('Which letter is a vowel?', ['B', 'C', 'E', 'D'], 'E', 'E is a vowel.'),
    item('Which of these letters is a vowel?', ['K', 'O', 'T', 'S'], 'B', 'O is a vowel.'),
    // "C" is an option and the letter of "E": in two minds, left out.
    item('Which letter comes after B?', ['B', 'C', 'E', 'D'], 'C', 'C comes after B.'),
    // Lettered options answered "b.": the letter of "an", no option's text; and the letter of "a" and
    // the text "b", in two minds, left out.
    item('She has ___ umbrella.', ['A) a', 'B) an', 'C) the', 'D) no article'], 'b.', '"Umbrella" begins with a vowel sound.'),
    item('Which letter is silent in "lamb"?', ['A) l', 'B) a', 'C) m', 'D) b'], 'b.', 'The b in "lamb" is silent.'),
    // A capital over capital labels is the label, though "a" is another option with case aside.
    item('Which letter is silent in "knife"?', ['A) k', 'B) n', 'C) a', 'D) f'], 'A', 'The k in "knife" is silent.'),
    // Numbered options: the text after the number, a letter by place; "a" alone is the article "2. a",
    // a word before a letter.
    item('He is ___ honest man.', ['1. a', '2. an', '3. the', '4. no article'], 'an', 'The h in "honest" is silent.'),
    item('Which word is a noun?', ['1. quickly', '2. table', '3. run', '4. blue'], 'B', 'A table is a thing.'),
    item('___ boy is here.', ['1. an', '2. a', '3. the', '4. no article'], 'a', '"Boy" begins with a consonant sound.'),
    // Apostrophes: a curly one is the straight one; quotes around "it's" come off; "'boys'" reads "boys"
    // or "boys'", two options, and is left out.
    item('Which word shows the toys of many boys?', POSSESSIVES, 'boys’', 'The apostrophe comes after the s of "boys".'),
    item('Which is the short form of "it is"?', ['its', "it's", "its'", 'it is'], "'it's'", 'The apostrophe stands for the i of "is".'),
    item('Which word is the plural of "boy"?', POSSESSIVES, "'boys'", 'Add s to "boy".'),
  ],
};

describe('an English quiz of letters, numbered options and apostrophes', () => {
  let home;
  let window;
  let model;
  before(async () => {
    ({ window, model, home } = await openWithModel());
    model.answer(JSON.stringify(ENGLISH_QUIZ));
  });
  after(() => closeWithModel({ window, model, home }));

  it('marks each option that the answer\'s text and letter agree on, leaves out the rest, stores the score, and tells the tutor the option as shown', async () => {
    await generateQuiz(window, 'zainab', { subject: 'English', firstTopic: 'Reading Comprehension', topic: 'Nouns and Pronouns', questions: 9 });
    assert.match(model.chats.at(-1).messages.at(-1).content, /^Generate 10 quiz questions for JSS1 students\.\nSubject: English\n/);

    const letters = (list) => list.map((text, i) => `${'ABCD'[i]}\n${text}`);
    const shown = [
      ['Which letter is a vowel?', letters(['B', 'C', 'E', 'D'])],
      ['Which of these letters is a vowel?', letters(['K', 'O', 'T', 'S'])],
      ['She has ___ umbrella.', letters(['a', 'an', 'the', 'no article'])],
      ['Which letter is silent in "knife"?', letters(['k', 'n', 'a', 'f'])],
      // Numbered options are shown as lettered ones: the text beside its badge.
      ['He is ___ honest man.', letters(['a', 'an', 'the', 'no article'])],
      ['Which word is a noun?', letters(['quickly', 'table', 'run', 'blue'])],
      ['___ boy is here.', letters(['an', 'a', 'the', 'no article'])],
      ['Which word shows the toys of many boys?', letters(POSSESSIVES)],
      ['Which is the short form of "it is"?', letters(['its', "it's", "its'", 'it is'])],
    ];
    // "a" for the honest man (wrong: "an" is right), the right option of every other question.
    const picks = [3, 2, 2, 1, 1, 2, 2, 2, 2];
    await play(window, shown, picks, { 0: 'window-quiz-single-letters', 2: 'window-quiz-letter-stop', 4: 'window-quiz-numbered',
      6: 'window-quiz-apostrophes' });

    await showing(window, 'Review Wrong Answers', 'the results');
    const results = await window.execute('return document.body.innerText;');
    assert.match(results, /\n8\/9\n89%\nGreat job! Keep up the good work!\n/);
    assert.match(results, /\nQ5\. He is ___ honest man\.\nYour answer: a\nCorrect answer: an\n/);
    assert.doesNotMatch(results, /Q[1-46-9]\.|comes after|lamb|___ boy|plural/);
    await saveScreenshot(window, 'window-quiz-letters-numbers-results');

    await waitUntil(() => storedAttempts(home).length > 0, { what: 'the stored attempt' });
    assert.deepEqual(storedAttempts(home), [{
      student_id: 's5', quiz_type: 'practice', total_questions: 9, correct_answers: 8, score: 89, questions_data: '[2,1,1,0,0,1,1,1,1]',
    }]);

    // The tutor is told the right option as the pupil saw it, without its number.
    await window.click(await button(window, 'Ask AI Tutor'));
    const draft = await window.waitFor(`const box = document.querySelector('input[aria-label="Ask Nyela a question..."]');
      return box && box.value;`, { what: 'the tutor chat with its draft' });
    assert.equal(draft, 'I got the question "He is ___ honest man." wrong. The correct answer is "an". Please explain it to me.');
    await saveScreenshot(window, 'window-quiz-numbered-tutor');
  });
});
