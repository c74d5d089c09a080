// Questions about writing, and options that carry their letters out of order (issue 69). Options are the
// same only when they are the same text, blanks aside; an answer given as text marks the option with
// exactly that text, and only when none has it may letter case and a closing stop be set aside, when
// exactly one option then fits. A letter never marks an option whose own label is another letter.

import fc from 'fast-check';
import { describe, expect, it, vi } from 'vitest';
import { optionLetter } from '@/lib/format';

vi.mock('@/lib/bridge/commands', () => ({}));

const { questionsFromModel } = await import('./engine');

/** The index marked for a model's question, or null when the question is left out. */
function marked(options: readonly string[], answer: string): number | null {
  const item = { question_text: 'Which is right?', options, correct_answer: answer, explanation: '', difficulty: 'easy' };
  const [question] = questionsFromModel(JSON.stringify({ questions: [item] }));
  return question ? question.correctAnswer : null;
}

// English: which is written correctly, which is punctuated correctly (the examples).
const WRITTEN = ['A) ade lives in lagos.', 'B) Ade lives in Lagos.', 'C) ade Lives in lagos.', 'D) Ade lives in lagos.'];
const DAYS = ['A) monday', 'B) Monday', 'C) MONDAY', 'D) mONDAY'];
const PUNCTUATED = ['Where are you going?', 'Where are you going.', 'where are you going?', 'Where are you going'];
const APOSTROPHES = ["A. Chidi's book is red.", 'B. Chidis book is red.', "C. Chidi's book is red", "D. chidi's book is red."];
const COMMAS = ['Ngozi, come here.', 'Ngozi come here.', 'Ngozi, come here', 'ngozi, come here.'];
// The same in other subjects: formulas, units, names, titles.
const WATER = ['A) H2O', 'B) h2o', 'C) H2o', 'D) h2O'];
const COBALT = ['Co', 'CO', 'co', 'cO'];
const MILLIMETRE = ['1 mm', '1 Mm', '1 MM', '1 mM'];
const COUNTRY = ['Nigeria', 'nigeria', 'NIGERIA', 'NiGeRiA'];
const TITLES = ['Mr. Okafor', 'mr. Okafor', 'Mr Okafor', 'mr okafor'];
const STOPS = ['Lagos.', 'Abuja', 'Lagos'];
// Options that carry their own letters out of order, in several orders and forms.
const ATE = ['B) ate', 'A) eated', 'C) eaten', 'D) eats'];
const TWELVE = ['C) 12', 'A) 10', 'B) 11', 'D) 13'];
const CAPITAL = ['D) Abuja', 'C) Lagos', 'B) Kano', 'A) Ibadan'];
const GASES = ['b. oxygen', 'c. carbon dioxide', 'a. hydrogen', 'd. nitrogen'];
const DAYS_MOVED = ['B) Monday', 'A) monday', 'C) MONDAY', 'D) mONDAY'];

describe('options that differ in case or punctuation are kept apart', () => {
  it.each([
    // [options, the model's correct_answer, index marked or null when the question is left out]
    [WRITTEN, 'B', 1],
    [WRITTEN, 'Option B', 1],
    [WRITTEN, 'B) Ade lives in Lagos.', 1],
    [WRITTEN, 'b. Ade lives in Lagos.', 1],
    [WRITTEN, 'Ade lives in Lagos.', 1],
    [WRITTEN, 'D', 3],
    [WRITTEN, 'Ade lives in lagos.', 3],
    [WRITTEN, 'ade lives in lagos.', 0],
    // Its letter names one option and its text another: in two minds.
    [WRITTEN, 'B) ade lives in lagos.', null],
    // No option has that text exactly; with the stop aside it is one option's, and only with case aside all four's.
    [WRITTEN, 'Ade lives in Lagos', 1],
    [DAYS, 'B', 1],
    [DAYS, '(b)', 1],
    [DAYS, 'Monday', 1],
    [DAYS, 'B) Monday', 1],
    [DAYS, 'MONDAY', 2],
    [DAYS, ' mONDAY ', 3],
    [DAYS, 'monday.', 0],
    [['monday', 'Monday', 'MONDAY', 'mONDAY'], 'B', 1],
    [['monday', 'Monday', 'MONDAY', 'mONDAY'], 'b) Monday', 1],
    [PUNCTUATED, 'Where are you going?', 0],
    [PUNCTUATED, 'A', 0],
    [PUNCTUATED, 'Where are you going.', 1],
    [PUNCTUATED, 'Where are you going', 3],
    [PUNCTUATED, 'D', 3],
    [PUNCTUATED, 'WHERE ARE YOU GOING?', null],
    [APOSTROPHES, 'A', 0],
    [APOSTROPHES, "Chidi's book is red.", 0],
    [APOSTROPHES, 'C', 2],
    [APOSTROPHES, "Chidi's book is red", 2],
    [COMMAS, 'Ngozi, come here.', 0],
    [COMMAS, 'A', 0],
    [COMMAS, 'b', 1],
    [WATER, 'A', 0],
    [WATER, 'H2O', 0],
    [WATER, 'a) H2O', 0],
    [WATER, 'h2o', 1],
    [COBALT, 'Co', 0],
    [COBALT, 'A', 0],
    [MILLIMETRE, '1 mm', 0],
    [MILLIMETRE, 'A', 0],
    [MILLIMETRE, 'D', 3],
    [COUNTRY, 'Nigeria', 0],
    [COUNTRY, 'A', 0],
    [COUNTRY, 'c', 2],
    [TITLES, 'Mr. Okafor', 0],
    [TITLES, 'C', 2],
    [TITLES, 'mr okafor', 3],
    [STOPS, 'Abuja', 1],
    [STOPS, 'Lagos', 2],
    [STOPS, 'Lagos.', 0],
    [STOPS, 'A', 0],
    // Case and a closing stop are set aside only when no option has the text exactly, and one then fits.
    [['Monday', 'monday', 'Friday', 'Sunday'], 'FRIDAY', 2],
    [['Monday', 'monday', 'Friday', 'Sunday'], 'friday.', 2],
    [['Monday', 'monday', 'Friday', 'Sunday'], 'MONDAY', null],
    [['Ade is tall.', 'ade is tall', 'Kano is far.'], 'Kano is far', 2],
    [['Ade is tall.', 'ade is tall', 'Kano is far.'], 'ADE IS TALL', null],
  ])('%j with answer %j marks %s', (options, answer, index) => {
    expect(marked(options, answer)).toBe(index);
  });
});

describe('letters out of order', () => {
  it.each([
    // [options, the model's correct_answer, index marked or null when the question is left out]
    // Every option carries a letter of its own: a letter names the option it labels, never the one at its place.
    [ATE, 'B', 0],
    [ATE, '(b)', 0],
    [ATE, 'Option B', 0],
    [ATE, 'B) ate', 0],
    [ATE, 'B. ate', 0],
    [ATE, 'ate', 0],
    [ATE, 'A', 1],
    [ATE, 'C', 2],
    [ATE, 'D', 3],
    [TWELVE, 'C', 0],
    [TWELVE, 'c. 12', 0],
    [TWELVE, '12', 0],
    [TWELVE, 'A', 1],
    [TWELVE, 'B', 2],
    [CAPITAL, 'D', 0],
    [CAPITAL, 'Option D: Abuja', 0],
    [CAPITAL, 'Abuja', 0],
    [CAPITAL, 'A', 3],
    [GASES, 'b', 0],
    [GASES, 'B. oxygen', 0],
    [GASES, 'A', 2],
    [GASES, 'hydrogen', 2],
    [DAYS_MOVED, 'B', 0],
    [DAYS_MOVED, 'Monday', 0],
    [DAYS_MOVED, 'A', 1],
    [DAYS_MOVED, 'monday', 1],
    // The letter labels one option and its text is another's: in two minds.
    [ATE, 'B) eated', null],
    [ATE, 'A) ate', null],
    // The letter labels an option at another place, and not every option carries a letter of its own: in two minds.
    [['B) ate', 'A) eated', 'eaten', 'eats'], 'B', null],
    [['B) ate', 'B) eated', 'C) eaten', 'D) eats'], 'B', null],
    [['C) 10', '12', 'A) 13', '14'], 'A', null],
    // The option at the letter's place carries another letter of its own.
    [['B) ate', 'C) eated', 'D) eaten', 'E) eats'], 'A', null],
  ])('%j with answer %j marks %s', (options, answer, index) => {
    expect(marked(options, answer)).toBe(index);
  });
});

describe('options that differ only in case or punctuation, generated', () => {
  // Sentences and words as a writing quiz asks them, each beginning with a word of two letters or more.
  const BASES = [
    'ade lives in lagos', 'monday', 'where are you going', 'my name is chidi', 'we visited abuja on friday',
    'mr okafor is our teacher', 'the river niger', 'nigeria', 'chidis book is red', 'ngozi come here', 'uche and emeka',
  ];
  const CLOSERS = ['', '.', '?', '!', ',', '...'];
  // One option: the base with each letter in either case, perhaps a comma after a word and a closing mark.
  const variant = (base: string) =>
    fc.record({
      upper: fc.array(fc.boolean(), { minLength: base.length, maxLength: base.length }),
      comma: fc.nat({ max: 4 }),
      apostrophe: fc.boolean(),
      closer: fc.constantFrom(...CLOSERS),
    }).map(({ upper, comma, apostrophe, closer }) => {
      const words = [...base].map((c, i) => (upper[i] ? c.toUpperCase() : c)).join('').split(' ');
      if (comma > 0 && comma < words.length) words[comma - 1] += ',';
      if (apostrophe && words[0].length > 2) words[0] = `${words[0].slice(0, -1)}'${words[0].slice(-1)}`;
      return `${words.join(' ')}${closer}`;
    });
  const squash = (t: string) => t.replace(/\s+/g, ' ').trim();
  const texts = fc.constantFrom(...BASES).chain((base) => fc.uniqueArray(variant(base), { minLength: 2, maxLength: 5, selector: squash }));

  // How the options carry their letters: none, in place in one of the forms models use, or moved about.
  const FORMS = [
    (l: string, t: string) => `${l}) ${t}`, (l: string, t: string) => `${l}. ${t}`, (l: string, t: string) => `(${l.toLowerCase()}) ${t}`,
    (l: string, t: string) => `${l.toLowerCase()}) ${t}`, (l: string, t: string) => `Option ${l}: ${t}`, (l: string, t: string) => `${l.toLowerCase()} - ${t}`,
  ];
  // How an answer names a letter, alone or before the option's text.
  const LETTERS = [(l: string) => l, (l: string) => l.toLowerCase(), (l: string) => `(${l})`, (l: string) => `Option ${l}`, (l: string) => `${l})`, (l: string) => `${l}.`];
  const BEFORE = [(l: string) => `${l}) `, (l: string) => `${l.toLowerCase()}. `, (l: string) => `Option ${l}: `, (l: string) => `(${l}) `];

  const cases = texts.chain((own) =>
    fc.record({
      own: fc.constant(own),
      labels: fc.oneof(
        fc.constant(null),
        fc.constant(own.map((_, i) => optionLetter(i))),
        fc.shuffledSubarray(own.map((_, i) => optionLetter(i)), { minLength: own.length, maxLength: own.length }),
      ),
      form: fc.constantFrom(...FORMS),
      at: fc.nat({ max: own.length - 1 }),
      answer: fc.oneof(
        fc.record({ kind: fc.constant('text' as const), pad: fc.constantFrom('', ' ', '  ') }),
        fc.record({ kind: fc.constant('letter' as const), write: fc.constantFrom(...LETTERS) }),
        fc.record({ kind: fc.constant('letter and text' as const), write: fc.constantFrom(...BEFORE) }),
        fc.constant({ kind: 'whole' as const }),
      ),
    }),
  );

  it('keeps every question and marks the option whose text the answer gives or whose own letter it names', () => {
    fc.assert(
      fc.property(cases, ({ own, labels, form, at, answer }) => {
        const options = own.map((t, i) => (labels ? form(labels[i], t) : t));
        // The option's own letter: its label, or its place when the options carry none.
        const letter = labels ? labels[at] : optionLetter(at);
        const given =
          answer.kind === 'text' ? `${answer.pad}${own[at]}${answer.pad}`
            : answer.kind === 'letter' ? answer.write(letter)
              : answer.kind === 'letter and text' ? `${answer.write(letter)}${own[at]}`
                : options[at];
        return marked(options, given) === at;
      }),
      { seed: 69, numRuns: 3000 },
    );
  });
});
