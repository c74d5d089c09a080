// How a model's answer marks an option, in order: the answer is exactly one option's text (after its
// label, whatever letters the options carry); else its letter names one option; else its text once the
// differences no teacher marks are set aside (code points, typographic quotes, quotes around the whole,
// blanks around signs, case, one closing mark) fits exactly one option. A question that is in two minds
// is left out.

import fc from 'fast-check';
import { describe, expect, it, vi } from 'vitest';
import { optionLetter } from '@/lib/format';

vi.mock('@/lib/bridge/commands', () => ({}));

const { matchCorrectOption, questionsFromModel } = await import('./engine');
const { leadingLetter } = await import('./labels');
const { loose } = await import('./text-forms');

/** The index marked for a model's question, or null when the question is left out. */
function marked(options: readonly string[], answer: string): number | null {
  const item = { question_text: 'Which is right?', options, correct_answer: answer, explanation: '', difficulty: 'easy' };
  const [question] = questionsFromModel(JSON.stringify({ questions: [item] }));
  return question ? question.correctAnswer : null;
}

const nfd = (text: string) => text.normalize('NFD');
const nfc = (text: string) => text.normalize('NFC');

const ARTICLES = ['the', 'a', 'an', 'no article'];
const LABELLED_ARTICLES = ['A) an', 'B) a', 'C) the', 'D) no article'];
const VARIABLES = ['x', 'y', 'a', 'b'];
const LABELLED_VARIABLES = ['A) y', 'B) a', 'C) x', 'D) b'];

describe('a letter over options one of which is that letter as a word', () => {
  it.each([
    // [options, the model's correct_answer, index marked or null when the question is left out]
    // "A" names the first option by its place, or the article "a": two minds, in every form of the letter.
    [ARTICLES, 'A', null],
    [ARTICLES, 'A.', null],
    [ARTICLES, '(A)', null],
    [ARTICLES, 'A)', null],
    [ARTICLES, 'Option A', null],
    // The text itself, or a letter and a text that agree, choose.
    [ARTICLES, 'a', 1],
    [ARTICLES, 'the', 0],
    [ARTICLES, 'The', 0],
    [ARTICLES, 'A) the', 0],
    [ARTICLES, 'B) a', 1],
    // The other letters are no option's text: they name their places.
    [ARTICLES, 'B', 1],
    [ARTICLES, 'c.', 2],
    [ARTICLES, 'Option D', 3],
    // Maths: a variable named a.
    [VARIABLES, 'A', null],
    [VARIABLES, '(a)', null],
    [VARIABLES, 'a', 2],
    [VARIABLES, 'C', 2],
    [VARIABLES, 'B', null],
    [VARIABLES, 'D', 3],
    // With labels, a capital letter is the label; the letter in the text's own case is in two minds.
    [LABELLED_ARTICLES, 'A', 0],
    [LABELLED_ARTICLES, 'A.', 0],
    [LABELLED_ARTICLES, '(A)', 0],
    [LABELLED_ARTICLES, 'Option A', 0],
    [LABELLED_ARTICLES, 'B', 1],
    [LABELLED_ARTICLES, 'the', 2],
    [LABELLED_ARTICLES, 'a', null],
    [LABELLED_VARIABLES, 'A', 0],
    [LABELLED_VARIABLES, 'A.', 0],
    [LABELLED_VARIABLES, 'x', 2],
    [LABELLED_VARIABLES, 'a', null],
  ])('%j with answer %j marks %s', (options, answer, index) => {
    expect(marked(options, answer)).toBe(index);
  });
});

describe('letters doubled, skipped or shifted', () => {
  it.each([
    // [options, the model's correct_answer, index marked or null when the question is left out]
    // One option has the answer's text after its letter: it is marked, whatever the letters.
    [['A) go', 'B) went', 'B) gone', 'D) goes'], 'gone', 2],
    [['A) go', 'B) went', 'D) gone', 'E) goes'], 'went', 1],
    [['A) go', 'B) went', 'D) gone', 'E) goes'], 'D) gone', 2],
    [['A) 12', 'B) 14', 'B) 16', 'D) 18'], '16', 2],
    [['a. oxygen', 'b. hydrogen', 'd. nitrogen', 'e. carbon dioxide'], 'nitrogen', 2],
    [['A) Lagos', 'B) Abuja', 'D) Kano', 'E) Ibadan'], 'Kano', 2],
    // A letter names the option it labels; a letter that labels two, or none, names none.
    [['A) go', 'B) went', 'D) gone', 'E) goes'], 'D', 2],
    [['A) go', 'B) went', 'D) gone', 'E) goes'], 'C', null],
    [['A) go', 'B) went', 'B) gone', 'D) goes'], 'B', null],
    [['A) go', 'B) went', 'B) gone', 'D) goes'], 'B) gone', 2],
    [['B) ate', 'C) eated', 'D) eaten', 'E) eats'], 'ate', 0],
    [['B) ate', 'C) eated', 'D) eaten', 'E) eats'], 'C', 1],
    [['B) ate', 'C) eated', 'D) eaten', 'E) eats'], 'A', null],
    [['B. 12', 'C. 15', 'D. 18', 'E. 20'], 'A', null],
    [['B. 12', 'C. 15', 'D. 18', 'E. 20'], '15', 1],
  ])('%j with answer %j marks %s', (options, answer, index) => {
    expect(marked(options, answer)).toBe(index);
  });
});

describe('initials before names', () => {
  const LEADERS = ['A. Bello', 'N. Azikiwe', 'O. Awolowo', 'T. Balewa'];
  const GERMS = ['A. gambiae', 'C. pipiens', 'M. tuberculosis', 'T. brucei'];
  it.each([
    // [options, the model's correct_answer, index marked or null when the question is left out]
    // A letter that is no option's initial names the option at its place.
    [LEADERS, 'B', 1],
    [LEADERS, '(D)', 3],
    [LEADERS, 'Option C', 2],
    [GERMS, 'B', 1],
    [GERMS, 'D', 3],
    // A letter that is an option's own initial at its own place names it.
    [LEADERS, 'A', 0],
    [GERMS, 'A', 0],
    // A letter that is one option's initial and names another place is in two minds.
    [GERMS, 'C', null],
    [['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], 'A', null],
    [['T. Balewa', 'A. Bello', 'N. Azikiwe', 'O. Awolowo'], 'B', 1],
    // Initials are part of the names: half a name names none.
    [LEADERS, 'Azikiwe', null],
    [LEADERS, 'n. azikiwe', 1],
  ])('%j with answer %j marks %s', (options, answer, index) => {
    expect(marked(options, answer)).toBe(index);
  });
});

describe('the same text in other code points, quotes or blanks', () => {
  const FRIEND = nfc('ọ̀rẹ́');
  const YORUBA = [nfc('ọmọ'), FRIEND, nfc('ilé'), nfc('ọjà')];
  const IGBO = [nfc('Ndewo'), nfc('Daalụ'), nfc('Ka ọ dị'), nfc('Biko')];
  const TOWNS = [nfc('Ọ̀yọ́'), nfc('Ìbàdàn'), nfc('Ọ̀ṣogbo'), nfc('Ifẹ̀')];
  const HAUSA = [nfc('Sannu'), nfc('Nagode'), nfc('Yâ kake'), nfc('Barka')];
  // ọ̀ with its marks in the other order than the normal one: o, grave, dot below.
  const FRIEND_MARKS_SWAPPED = 'o\u0300\u0323r\u1EB9\u0301';
  it.each([
    // [what, options, the model's correct_answer, index marked or null when the question is left out]
    ['Yoruba, options in one code point, answer decomposed', YORUBA, nfd(FRIEND), 1],
    ['Yoruba, options decomposed, answer in one code point', YORUBA.map(nfd), FRIEND, 1],
    ['Yoruba, the marks in another order', YORUBA, FRIEND_MARKS_SWAPPED, 1],
    ['Yoruba, letter and decomposed text', YORUBA.map((t, i) => `${optionLetter(i)}) ${t}`), `B) ${nfd(FRIEND)}`, 1],
    ['Igbo, answer decomposed', IGBO, nfd('Daalụ'), 1],
    ['Hausa, answer decomposed', HAUSA, nfd('Yâ kake'), 2],
    ['Social studies, towns with tone marks', TOWNS, nfd('Ọ̀ṣogbo'), 2],
    ['an option offered twice in two code point forms', [FRIEND, nfd(FRIEND), nfc('ọmọ'), nfc('ilé')], nfc('ọmọ'), null],
    // Typographic apostrophes and quotes are the plain ones.
    ['a curly apostrophe in the options', ['boy’s', 'boys’', 'boys', 'boyes'], "boy's", 0],
    ['a curly apostrophe in the answer', ["boy's", "boys'", 'boys', 'boyes'], 'boy’s', 0],
    ['a curly apostrophe in a shortened word', ['it’s', 'its', 'its’', 'it is'], "it's", 0],
    ['curly quotes around a word', ['“noun”', '“verb”', '“adverb”', '“adjective”'], '"verb"', 1],
    // Quotes around the whole option or answer.
    ['quoted options', ['"its"', '"it\'s"', '"its\'"', '"it is"'], "it's", 1],
    ['a quoted answer', ['its', "it's", "its'", 'it is'], '"its"', 0],
    ['quoted options in single quotes', ["'Abuja'", "'Lagos'", "'Kano'"], 'Lagos', 1],
    // Blanks around signs.
    ['an equation without blanks', ['x = 5', 'x = 6', 'x = 7', 'x = 8'], 'x=5', 0],
    ['an equation with blanks', ['x=5', 'x=6', 'x=7'], 'x = 6', 1],
    ['a product', ['3 × 4 = 12', '3 × 4 = 7', '3 × 4 = 34'], '3×4=12', 0],
    ['a comparison', ['5 > 3', '3 > 5', '5 < 3'], '5>3', 0],
    // One closing mark.
    ['a question mark the options lack', ['Where', 'When', 'Who', 'Why'], 'Where?', 0],
    ['an exclamation mark', ['Stop', 'Go', 'Wait'], 'Stop!', 0],
    ['a full stop the answer lacks', ['Ade is tall.', 'Ade is short.'], 'Ade is tall', 0],
    // Never where that makes two options one: a question on punctuation or capitals keeps its meaning.
    ['both with and without the mark, answered with another', ['Where?', 'Where', 'When'], 'Where!', null],
    ['both with and without the mark, answered with one', ['Where?', 'Where', 'When'], 'Where', 1],
    ['capitals, answered in neither case', ['Monday', 'monday', 'Friday'], 'MONDAY', null],
    ['quoted and unquoted, answered with one', ['"its"', 'its', "it's"], 'its', 1],
    ['curly and straight, answered with one', ['boy’s', "boy's", 'boys'], 'boy’s', 0],
    ['two apostrophes that differ only in their shape, answered with neither', ['boy’s', "boy's", 'boys'], 'boy‘s', null],
    ['blanks that make two sums one', ['2 + 3', '2+3', '5'], '2 +3', null],
  ])('%s: %j answered %j', (_, options, answer, index) => {
    expect(marked(options, answer)).toBe(index);
  });
});

describe('marking, generated', () => {
  // Texts as the quizzes of several subjects write them, with the differences no teacher sees: a letter
  // alone, articles, words with tone marks, apostrophes, quoted words, equations, closing marks.
  const WORDS = [
    'a', 'A', 'an', 'the', 'no article', 'b', 'B', 'x', 'went', 'gone', 'go', 'Where', 'Where?', 'where', 'Monday', 'monday',
    nfc('ọ̀rẹ́'), nfc('ọmọ'), nfc('Daalụ'), nfc('Ìbàdàn'), "boy's", 'boy’s', 'boys', '"its"', "it's", 'its', 'x = 5', 'x=6',
    '3 × 4', '12', '15', 'A. Bello', 'N. Azikiwe', 'O. Awolowo', 'Lagos.', 'Lagos', 'LAGOS',
  ];
  // Another way of writing the same text: decomposed, curly apostrophes, quoted, other case or blanks.
  const DRESS = [
    (t: string) => t, nfd, (t: string) => t.replace(/'/g, '’'), (t: string) => `"${t}"`, (t: string) => t.toUpperCase(),
    (t: string) => t.replace(/ ?([=×]) ?/g, '$1'), (t: string) => `${t}.`, (t: string) => ` ${t} `,
  ];
  // How options carry their letters: none, in place, out of order, doubled or skipped.
  const LETTERINGS = [
    () => null,
    (n: number) => Array.from({ length: n }, (_, i) => optionLetter(i)),
    (n: number) => Array.from({ length: n }, (_, i) => optionLetter((i + 1) % n)),
    (n: number) => Array.from({ length: n }, (_, i) => optionLetter(i === n - 1 ? i - 1 : i)),
    (n: number) => Array.from({ length: n }, (_, i) => optionLetter(i < 2 ? i : i + 1)),
  ];
  const FORMS = [(l: string, t: string) => `${l}) ${t}`, (l: string, t: string) => `${l}. ${t}`, (l: string, t: string) => `(${l.toLowerCase()}) ${t}`, (l: string, t: string) => `Option ${l}: ${t}`];
  const LETTER_ANSWERS = [(l: string) => l, (l: string) => l.toLowerCase(), (l: string) => `${l}.`, (l: string) => `(${l})`, (l: string) => `${l})`, (l: string) => `Option ${l}`];
  const SETTINGS = { seed: 74, numRuns: 5000 };

  const question = fc.record({
    texts: fc.uniqueArray(fc.constantFrom(...WORDS), { minLength: 2, maxLength: 5, selector: (t) => t.normalize('NFC').trim() }),
    lettering: fc.constantFrom(...LETTERINGS),
    form: fc.constantFrom(...FORMS),
  }).map(({ texts, lettering, form }) => {
    const letters = lettering(texts.length);
    return { texts, letters, options: texts.map((t, i) => (letters ? form(letters[i], t) : t)) };
  });

  it('never marks an option whose text and letter both differ from the answer', () => {
    const cases = fc.record({
      question,
      answer: fc.oneof(
        fc.record({ letter: fc.integer({ min: 0, max: 5 }).map(optionLetter), write: fc.constantFrom(...LETTER_ANSWERS), text: fc.constant('') }),
        fc.record({ letter: fc.integer({ min: 0, max: 5 }).map(optionLetter), write: fc.constant((l: string) => `${l}) `), text: fc.constantFrom(...WORDS) }),
        fc.record({ letter: fc.constant(''), write: fc.constant(() => ''), text: fc.tuple(fc.constantFrom(...WORDS), fc.constantFrom(...DRESS)).map(([t, dress]) => dress(t)) }),
      ),
    });
    fc.assert(fc.property(cases, ({ question: { texts, letters, options }, answer: { letter, write, text } }) => {
      const given = `${write(letter)}${text}`;
      const index = matchCorrectOption(options, given);
      if (index < 0) return true;
      // The option's letters: the one it carries, and its place.
      const itsLetters = [optionLetter(index), letters?.[index], leadingLetter(texts[index])?.letter];
      // The answer's letter: the one written before it, or the answer itself when it is a letter ("B", "b.").
      const said = letter || leadingLetter(given)?.letter || /^\s*([A-Za-z])\.?\s*$/.exec(given)?.[1].toUpperCase();
      const byLetter = !!said && itsLetters.includes(said);
      const itsTexts = [texts[index], options[index]].map(loose);
      const byText = [given, text].some((t) => t.trim() !== '' && itsTexts.includes(loose(t)));
      return byLetter || byText;
    }), SETTINGS);
  });

  // Options that differ only in what the loose form sets aside, as a question on writing offers them.
  const BASES = ["it's", 'where are you going', 'monday', 'x = 5', nfc('ọ̀rẹ́ mi'), "the boy's book", 'lagos'];
  const VARIANT = [
    (t: string) => t, (t: string) => t[0].toUpperCase() + t.slice(1), (t: string) => t.toUpperCase(), (t: string) => `${t}?`,
    (t: string) => `${t}.`, (t: string) => `"${t}"`, (t: string) => t.replace(/'/g, '’'), (t: string) => t.replace(/ = /g, '='),
  ];
  const variants = fc.constantFrom(...BASES).chain((base) =>
    fc.uniqueArray(fc.constantFrom(...VARIANT).map((dress) => dress(base)), { minLength: 2, maxLength: 4, selector: (t) => t.normalize('NFC').trim() }));

  it('never makes two options one: every such question is kept, and an option\'s own text, in any code points, marks it', () => {
    const cases = fc.record({ texts: variants, at: fc.nat(), decompose: fc.boolean(), lettered: fc.boolean() });
    fc.assert(fc.property(cases, ({ texts, at, decompose, lettered }) => {
      const index = at % texts.length;
      const options = lettered ? texts.map((t, i) => `${optionLetter(i)}) ${t}`) : texts;
      const answer = decompose ? nfd(texts[index]) : texts[index];
      return marked(options, answer) === index;
    }), SETTINGS);
  });

  it('never marks one of two options that the loose form makes one, for an answer that is neither exactly', () => {
    const cases = fc.record({ texts: variants, dress: fc.constantFrom(...VARIANT), lettered: fc.boolean() });
    fc.assert(fc.property(cases, ({ texts, dress, lettered }) => {
      const answer = dress(loose(texts[0]));
      fc.pre(!texts.some((t) => t.normalize('NFC') === answer.normalize('NFC')));
      const options = lettered ? texts.map((t, i) => `${optionLetter(i)}) ${t}`) : texts;
      return marked(options, answer) === null;
    }), SETTINGS);
  });
});
