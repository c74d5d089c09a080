import fc from 'fast-check';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { optionLetter } from '@/lib/format';
import type { Question, Subject, Topic } from '@/lib/types';

vi.mock('@/lib/bridge/commands', () => ({
  EVERY_QUESTION: -1,
  generateQuizAi: vi.fn(),
  getQuestions: vi.fn(),
  getStudent: vi.fn(),
  getSubjects: vi.fn(),
  getTopics: vi.fn(),
}));

const commands = await import('@/lib/bridge/commands');
const { buildQuiz, findQuizTopics, fromStoredQuestion, questionsFromModel, shuffleQuestions } = await import('./engine');
const { matchCorrectOption } = await import('./marking');
const { builtInQuestions } = await import('./bank');
const { optionLabels } = await import('./labels');

const generateQuizAi = vi.mocked(commands.generateQuizAi);
const getQuestions = vi.mocked(commands.getQuestions);
const getSubjects = vi.mocked(commands.getSubjects);
const getTopics = vi.mocked(commands.getTopics);

const LETTERED = ['A) 12', 'B) 15', 'C) 18', 'D) 20'];
const OPTION_WORDS = ['Option A: 5 cm', 'Option B: 10 cm', 'Option C: 15 cm', 'Option D: 20 cm'];
const PLAIN = ['10', '12', '13', '14'];
const WRITERS = ['A. Chinua Achebe', 'B. Wole Soyinka', 'C. Ola Rotimi', 'D. Elechi Amadi'];

// Options written in each label form the models use, from the texts the pupil reads.
const LABEL_FORMS: [string, (letter: string, text: string) => string][] = [
  ['A)', (letter, text) => `${letter}) ${text}`],
  ['A.', (letter, text) => `${letter}. ${text}`],
  ['(a)', (letter, text) => `(${letter.toLowerCase()}) ${text}`],
  ['a)', (letter, text) => `${letter.toLowerCase()}) ${text}`],
  ['Option A:', (letter, text) => `Option ${letter}: ${text}`],
];

describe('matchCorrectOption', () => {
  it.each([
    // [options, the model's correct_answer, index marked]
    [LETTERED, 'B) 15', 1],
    [['12', '15', '18', '20'], '18', 2],
    [LETTERED, 'B', 1],
    [LETTERED, 'B)', 1],
    [LETTERED, 'B.', 1],
    [LETTERED, 'c', 2],
    [['A. 12', 'B. 15', 'C. 18'], 'C)', 2],
    [LETTERED, '18', 2],
    [LETTERED, ' 20 ', 3],
    // No fit: never the first option by default.
    [LETTERED, 'E', -1],
    [LETTERED, '99', -1],
    [[], 'A', -1],
    // A word that starts with a letter is no label.
    [['A cat', 'A dog'], 'A bird', -1],
    // Options labelled in other words, named by their letter or by their text.
    [OPTION_WORDS, 'B', 1],
    [OPTION_WORDS, 'Option C', 2],
    [OPTION_WORDS, '(D)', 3],
    [OPTION_WORDS, '10 cm', 1],
    [OPTION_WORDS, 'Option B: 10 cm', 1],
    [['A - one', 'B - two', 'C - three'], 'C', 2],
    [['A - one', 'B - two', 'C - three'], 'two', 1],
    [['[A] 1', '[B] 2'], 'B', 1],
    // A letter is a label only when what follows it is nothing or that option's own text; with another
    // option's text, or one no option has, it is in two minds and names none. Texts compare as below, each
    // option's with or without its own label.
    [WRITERS, 'c. wole soyinka', -1],
    [WRITERS, 'c) ola rotimi.', 2],
    [LETTERED, 'C) 15', -1],
    [LETTERED, 'D) b) 15', -1],
    [OPTION_WORDS, 'Option C: 10 cm', -1],
    [LETTERED, 'B) fifteen', -1],
    [LETTERED, 'Option B: fifteen', -1],
    [['A) 10', '12', 'C) 13', '14'], 'C) 12', -1],
    [['A) 5', 'B) 5', 'C) 6'], 'b) 5', 1],
  ])('%j with answer %j marks %i', (options, answer, index) => {
    expect(matchCorrectOption(options, answer)).toBe(index);
  });

  it.each([
    // [options, the model's correct_answer, index marked]
    // Options without letters: the letter names the option at its place, A the first, in any form and case.
    [PLAIN, 'B', 1],
    [PLAIN, '(B)', 1],
    [PLAIN, 'B)', 1],
    [PLAIN, 'Option D', 3],
    [PLAIN, 'option b.', 1],
    [PLAIN, 'b', 1],
    [PLAIN, '[c]', 2],
    [PLAIN, 'A:', 0],
    [['True', 'False'], 'B', 1],
    // A letter past the last option names none.
    [PLAIN, 'E', -1],
    [PLAIN, 'Option E', -1],
    [['True', 'False'], 'C', -1],
    // A text after the letter must be the option's own; one that differs names none.
    [PLAIN, 'B) 12', 1],
    [PLAIN, 'B. 12', 1],
    [PLAIN, 'B:12', 1],
    // A letter with a full stop and no blank after it begins an abbreviation, never a label.
    [PLAIN, 'B.12', -1],
    [['Lagos', 'Abuja', 'Kano', 'Ibadan'], 'b) abuja.', 1],
    [PLAIN, 'B) 13', -1],
    [PLAIN, 'B. twelve', -1],
    [PLAIN, 'Option B: 14', -1],
    // Some options with letters: the letters are no labels unless every option has one at its own
    // place, so a letter names the option at its place, but never one that carries another letter of its
    // own: a letter that another option begins with is in two minds.
    [['A) 10', '12', 'C) 13', '14'], 'B', 1],
    [['A) 10', '12', 'C) 13', '14'], 'D', 3],
    [['A) 10', 'B) 12', 'C) 13', '14'], 'D', 3],
    [['C) 10', '12', 'A) 13', '14'], 'A', -1],
    [['C) 10', '12', 'A) 13', '14'], 'C', -1],
    [['C) 10', '12', 'A) 13', '14'], 'B', 1],
    // Options that are letters themselves: a letter that is one option's text and another's place names none.
    [['B', 'A', 'C', 'D'], 'A', -1],
    [['B', 'A', 'C', 'D'], '(A)', -1],
    [['A', 'B', 'C', 'D'], 'b', 1],
    // A dash between single letters is algebra or sets, not a label: "A" names the first of these by its place.
    [['B - A', 'A - B', 'a - b'], 'A', 0],
    // Small letters with a dash, running a, b, c… in place, are labels like the others.
    [['a - go', 'b - goes', 'c - went', 'd - gone'], 'b', 1],
    [['a - go', 'b - goes', 'c - went', 'd - gone'], 'went', 2],
    [['a - go', 'b - goes', 'c - went', 'd - gone'], 'D) gone', 3],
    [['a - go', 'b - goes', 'c - went', 'd - gone'], 'b - went', -1],
    // Before a number they are part of the options.
    [['a - 12', 'b - 15', 'c - 18'], '15', -1],
    // Out of place, each still an option's own letter: the text after it and the letter name that option.
    [['a - go', 'c - goes', 'b - went'], 'goes', 1],
    [['a - go', 'c - goes', 'b - went'], 'c - goes', 1],
    [['a - go', 'c - goes', 'b - went'], 'C', 1],
    // A word that starts with a letter names no letter.
    [PLAIN, 'A dozen', -1],
  ])('%j with answer %j marks %i', (options, answer, index) => {
    expect(matchCorrectOption(options, answer)).toBe(index);
  });

  const CITIES = ['Lagos', 'Abuja', 'Kano', 'Ibadan'];
  it.each([
    // [options, the model's correct_answer, index marked]
    // A text answer is the option's text whatever its case, blanks around it and one closing full stop.
    [CITIES, 'abuja', 1],
    [CITIES, 'Abuja.', 1],
    [CITIES, '  IBADAN  ', 3],
    [CITIES, 'kano.', 2],
    [['Lagos', 'Port  Harcourt'], 'port harcourt', 1],
    [['A) Lagos', 'B) Abuja', 'C) Kano'], 'abuja', 1],
    [['Option A: Lagos', 'Option B: Abuja'], 'ABUJA.', 1],
    [['True', 'False'], 'false', 1],
    [['I', 'II', 'III', 'IV'], 'iii', 2],
    // The exact text still decides between options that differ only in case; so does the case of an
    // answer between symbols that differ only in case, and without it the answer is in two minds.
    [['Co', 'CO', 'Cu'], ' CO ', 1],
    [['A) Co', 'B) CO', 'C) Cu'], 'b) CO', 1],
    [['A) Co', 'B) CO', 'C) Cu'], 'B) Co', -1],
    [['Co', 'CO', 'Cu'], 'co', -1],
    [['Co', 'Cu', 'Fe'], 'CO', 0],
    [['Abuja', 'abuja'], 'abuja', 1],
    // Two options that are the answer that way: none is marked.
    [['Abuja', 'ABUJA', 'Kano'], 'abuja', -1],
    // Labels that do not run in place are part of the options: "A) Abuja" is not "abuja".
    [['A) Abuja', 'abuja', 'Kano'], 'ABUJA', 1],
    [['A) 5', 'B) 5', 'C) 6'], '5', -1],
    // Nothing else is aside: a second full stop, another word or another spelling names none.
    [CITIES, 'Abuja..', -1],
    [CITIES, 'Abuja city', -1],
    [CITIES, 'Abujah', -1],
  ])('%j with answer %j marks %i', (options, answer, index) => {
    expect(matchCorrectOption(options, answer)).toBe(index);
  });

  const STATESMEN = ['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'];
  const MOSQUITOES = ['A. gambiae', 'An. funestus', 'C. quinquefasciatus', 'Ae. aegypti'];
  const PARASITES = ['P. falciparum', 'P. vivax', 'P. malariae', 'P. ovale'];
  it.each([
    // [options, the model's correct_answer, index marked]
    // Initials are no labels: they are part of the names, so a text is compared with the whole options,
    // and a letter that is no option's initial names the option at its place, whatever initial that
    // option has. A letter that begins an option at another place is in two minds: "A" is neither
    // O. Awolowo nor A. Bello, unless a text chooses. Past the last option, a letter names the one option
    // it begins.
    [STATESMEN, 'A', -1],
    [STATESMEN, 'B', 1],
    [STATESMEN, '(D)', 3],
    [STATESMEN, 'Option C', 2],
    [STATESMEN, 'Option M', 3],
    [STATESMEN, 'A. Bello', 1],
    [STATESMEN, 'a. bello', 1],
    [STATESMEN, 'Bello', -1],
    [STATESMEN, 'A) O. Awolowo', 0],
    [STATESMEN, 'C) A. Bello', -1],
    [MOSQUITOES, 'A', 0],
    [MOSQUITOES, 'C', 2],
    [MOSQUITOES, 'gambiae', -1],
    [MOSQUITOES, 'a. GAMBIAE', 0],
    [PARASITES, 'A', 0],
    [PARASITES, 'P. vivax', 1],
    [PARASITES, 'D', 3],
    // A letter several options begin with is none's own: the place names the option.
    [['S. aureus', 'S. typhi', 'E. coli', 'V. cholerae'], 'B', 1],
    [['S. aureus', 'S. typhi', 'E. coli', 'V. cholerae'], 'S', -1],
    // A letter past the last option names the one option it begins.
    [['S. aureus', 'S. typhi', 'E. coli', 'V. cholerae'], 'E', 2],
    // Labels that run without a gap from another letter than A label none at A, and the text after a label
    // is the option's text.
    [['C: 2,4', 'D: 1,3', 'E: 5', 'F: none'], 'A', -1],
    [['C: 2,4', 'D: 1,3', 'E: 5', 'F: none'], '2,4', 0],
    [['A) 10', '12', 'C) 13', '14'], '13', -1],
    [['A.12', 'B.15', 'C:18', 'D) 20', 'F) 22'], 'F', 4],
    // The same initials running A, B, C, D each at its place are labels.
    [['A. gambiae', 'B. funestus', 'C. aegypti', 'D. arabiensis'], 'gambiae', 0],
    [['A. gambiae', 'B. funestus', 'C. aegypti', 'D. arabiensis'], 'C', 2],
    [['A.12', 'B.15', 'C:18', 'D) 20'], '15', 1],
    [['a) cat', 'b) dog', 'c) goat'], 'B) dog', 1],
    [['a) cat', 'b) dog', 'c) goat'], 'B) puppy', -1],
  ])('%j with answer %j marks %i', (options, answer, index) => {
    expect(matchCorrectOption(options, answer)).toBe(index);
  });

  const VECTORS = ['Culex', 'Aedes', 'Tsetse', 'A. gambiae'];
  const AWARDS = ['OND', 'HND', 'B.Sc.', 'M.Sc.'];
  const BACTERIA = ['S. aureus', 'V. cholerae', 'E. coli', 'S. typhi', 'C. albicans'];
  const SYMBOLS = ['V', 'A', 'Ω', 'W'];
  const BLOOD_GROUPS = ['O', 'A', 'B', 'AB', 'none'];
  const cases: [string[], string, number][] = [
    // [the options' texts, the model's correct_answer, index marked]
    // An answer that is one option's whole text marks it, whatever letter it begins with.
    [VECTORS, 'A. gambiae', 3],
    [VECTORS, 'a. GAMBIAE.', 3],
    [AWARDS, 'B.Sc.', 2],
    [AWARDS, ' m.sc ', 3],
    [BACTERIA, 'E. coli', 2],
    [BACTERIA, 'C. albicans', 4],
    [SYMBOLS, 'Ω', 2],
    // A letter past the last option is no label: it is a text like any other.
    [['V', 'E', 'Ω', 'W'], 'E', 1],
    // A letter alone that is a label and another option's whole text is in two minds, in either case.
    [SYMBOLS, 'A', -1],
    [SYMBOLS, 'a.', -1],
    [BLOOD_GROUPS, 'A', -1],
    [BLOOD_GROUPS, 'b', -1],
    [BLOOD_GROUPS, 'O', 0],
    [BLOOD_GROUPS, 'AB', 3],
    [['A', 'B', 'AB', 'O'], 'B', 1],
    // A letter that is no option's whole text still names its option, in any form.
    [VECTORS, 'A', 0],
    [VECTORS, 'D', 3],
    [BACTERIA, 'E', 4],
    [AWARDS, '(B)', 1],
    [SYMBOLS, 'B', 1],
    [BACTERIA, 'Option E', 4],
  ];
  // A shortened name or a dotted abbreviation begins with a letter, and that letter is a label only when
  // what follows it is that option's own text. Where it is not, the answer is in two minds and names none,
  // with or without labels on the options.
  const WRITERS_FULL = ['Wole Soyinka', 'Chinua Achebe', 'Chimamanda Adichie', 'Buchi Emecheta'];
  const DIPLOMAS = ['OND', 'HND', 'NCE', 'PGD'];
  const GERMS = ['Staphylococcus aureus', 'Vibrio cholerae', 'Escherichia coli', 'Salmonella typhi'];
  const MOLECULES = ['Deoxyribonucleic acid', 'Ribonucleic acid', 'Adenosine triphosphate', 'Glucose'];
  const BODIES = ['ECOWAS', 'OPEC', 'Commonwealth', 'NATO'];
  const agreeing: [string[], string, number][] = [
    // [the options' texts, the model's correct_answer, index marked]
    [WRITERS_FULL, 'C. Achebe', -1],
    [WRITERS_FULL, 'c) achebe', -1],
    [WRITERS_FULL, 'Option C: Achebe', -1],
    [DIPLOMAS, 'B.Sc', -1],
    [DIPLOMAS, 'B.Sc.', -1],
    [AWARDS, 'B.Sc', 2],
    [GERMS, 'C. albicans', -1],
    [GERMS, 'E. coli', -1],
    [MOLECULES, 'A.T.P', -1],
    [MOLECULES, 'D.N.A', -1],
    [BODIES, 'A.U.', -1],
    // The reverse: a letter whose text is its own option's marks it, in any form and case.
    [WRITERS_FULL, 'B. Chinua Achebe', 1],
    [WRITERS_FULL, 'b) chinua  achebe.', 1],
    [WRITERS_FULL, 'C. Chimamanda Adichie', 2],
    [DIPLOMAS, 'B. HND', 1],
    [DIPLOMAS, '(d) PGD', 3],
    [GERMS, 'C. Escherichia coli', 2],
    [MOLECULES, 'A. Deoxyribonucleic acid', 0],
    [MOLECULES, 'Option C: adenosine triphosphate', 2],
    [BODIES, 'A. ECOWAS', 0],
  ];
  // Each table's options written in each of these forms.
  const inForms = (forms: typeof LABEL_FORMS, table: [string[], string, number][]) => forms.flatMap(([form, write]) =>
    table.map(([texts, answer, index]) => [form, texts.map((text, i) => write(optionLetter(i), text)), answer, index] as const));
  it.each([...inForms(LABEL_FORMS, cases), ...inForms([...LABEL_FORMS, ['no label', (_, text) => text]], agreeing)])(
    'labels %s: %j with answer %j marks %i', (_, options, answer, index) => {
      expect(matchCorrectOption(options, answer)).toBe(index);
    },
  );

  it('leaves out a letter that is one option\'s text and names another by its place', () => {
    expect(matchCorrectOption(['B', 'A', 'C'], 'A')).toBe(-1);
  });
});

describe('matchCorrectOption over lettered options, generated', () => {
  // Option texts as models write them: names whole and shortened, dotted abbreviations, initials, letters,
  // symbols that differ only in case, numbers, and texts that themselves begin like a label.
  const TEXTS = [
    'Chinua Achebe', 'Achebe', 'C. Achebe', 'Chimamanda Adichie', 'Wole Soyinka', 'HND', 'B.Sc', 'B.Sc.', 'A.T.P',
    'D.N.A', 'A.U.', 'E. coli', 'C. albicans', 'Escherichia coli', 'A. gambiae', 'gambiae', 'A', 'B', 'C', 'AB', 'O',
    'Co', 'CO', 'No', 'NO', '12', '15', 'B) 15', 'b. 12', 'Abuja', 'abuja city', 'go', 'goes',
  ];
  const text = fc.oneof(fc.constantFrom(...TEXTS), fc.stringMatching(/^[A-Ea-e][.)]? ?[A-Za-z.]{1,6}$/));
  const optionTexts = fc.uniqueArray(text, { minLength: 2, maxLength: 5, selector: (t) => t.replace(/\s+/g, ' ').trim().replace(/\.$/, '').toLowerCase() });
  // How options carry their letters, and how an answer may write its letter before a text. A letter with
  // a full stop and no blank ("B.Sc") begins an abbreviation: it is tried, but never read as a label.
  const OPTION_FORMS = [...LABEL_FORMS.map(([, write]) => write), (letter: string, t: string) => `${letter.toLowerCase()} - ${t}`];
  const ANSWER_FORMS = [
    (l: string) => `${l}. `, (l: string) => `${l}) `, (l: string) => `(${l.toLowerCase()}) `, (l: string) => `${l.toLowerCase()}) `,
    (l: string) => `Option ${l}: `, (l: string) => `${l}: `, (l: string) => `${l} - `,
  ];
  const DOTTED = (l: string) => `${l}.`;
  const letter = fc.integer({ min: 0, max: 5 }).map(optionLetter);
  const folded = (t: string) => t.replace(/\s+/g, ' ').trim().replace(/\.$/, '').trim().toLowerCase();
  const SETTINGS = { seed: 65, numRuns: 3000 };

  it('never marks an option whose text differs from the answer\'s text after its label', () => {
    const cases = fc.record({
      texts: optionTexts,
      form: fc.constantFrom(...OPTION_FORMS),
      letter,
      answerForm: fc.constantFrom(...ANSWER_FORMS, DOTTED),
      // The answer's text: none, one of the options' texts, or any other.
      rest: fc.oneof(fc.constant(''), text),
    });
    fc.assert(fc.property(cases, ({ texts, form, letter: named, answerForm, rest }) => {
      const options = texts.map((t, i) => form(optionLetter(i), t));
      const answer = `${answerForm(named)}${rest}`;
      const marked = matchCorrectOption(options, answer);
      if (marked < 0) return true;
      const own = texts[marked];
      const byPlace = rest.trim() === '' && optionLetter(marked) === named;
      return folded(own) === folded(rest) || folded(own) === folded(answer) || byPlace;
    }), SETTINGS);
  });

  it('marks the option whose letter and text the answer gives', () => {
    const cases = fc.record({ texts: optionTexts, form: fc.constantFrom(...OPTION_FORMS), answerForm: fc.constantFrom(...ANSWER_FORMS), at: fc.nat() });
    fc.assert(fc.property(cases, ({ texts, form, answerForm, at }) => {
      const index = at % texts.length;
      const options = texts.map((t, i) => form(optionLetter(i), t));
      const answer = `${answerForm(optionLetter(index))}${texts[index]}`;
      // Where the options carry labels, neither the answer nor its text is another option's, whole or after its
      // label, and no option is the letter alone.
      fc.pre(optionLabels(options).every((label) => label !== undefined));
      // A dash before a text that is no word or number is algebra ("A - B"), not a label.
      fc.pre(answerForm('A') !== 'A - ' || /^(?:\p{N}|\p{L}{2})/u.test(texts[index]));
      const others = texts.flatMap((t, i) => (i === index ? [] : [t, options[i]]));
      fc.pre(others.every((t) => folded(t) !== folded(answer) && folded(t) !== folded(texts[index]) && t.trim().toUpperCase() !== optionLetter(index)));
      return matchCorrectOption(options, answer) === index;
    }), SETTINGS);
  });
});

const item = (over: Record<string, unknown> = {}) => ({
  question_text: 'What is 3 × 5?',
  question_type: 'mcq',
  options: LETTERED,
  correct_answer: 'B) 15',
  explanation: 'Three fives are fifteen.',
  difficulty: 2,
  ...over,
});

describe('questionsFromModel', () => {
  const one = JSON.stringify({ questions: [item()] });

  it.each([
    ['bare JSON', one],
    ['a fence with a json tag', `Here it is:\n\`\`\`json\n${one}\n\`\`\`\nGood luck!`],
    ['a fence without a tag', `\`\`\`\n${one}\n\`\`\``],
    ['a bare list of questions', JSON.stringify([item()])],
    ['white space around', `\n  ${one}  \n`],
  ])('reads %s', (_, reply) => {
    expect(questionsFromModel(reply)).toEqual([
      {
        id: 'ai-q-0',
        question: 'What is 3 × 5?',
        options: LETTERED,
        correctAnswer: 1,
        explanation: 'Three fives are fifteen.',
        difficulty: '2',
      },
    ]);
  });

  it('keeps the model order and numbering, leaves out questions without a fitting option, keeps five options', () => {
    const reply = JSON.stringify({
      questions: [
        item({ correct_answer: 'A' }),
        item({ correct_answer: 'nowhere' }),
        item({ options: undefined }),
        item({ question_text: undefined, question: 'Older key', options: ['1', '2', '3', '4', '5'], correct_answer: '5' }),
        item({ explanation: null, difficulty: undefined }),
        item({ correct_answer: 'C) 15' }),
      ],
    });
    const questions = questionsFromModel(reply);
    expect(questions.map((q) => [q.id, q.question, q.correctAnswer, q.explanation, q.difficulty])).toEqual([
      ['ai-q-0', 'What is 3 × 5?', 0, 'Three fives are fifteen.', '2'],
      ['ai-q-3', 'Older key', 4, 'Three fives are fifteen.', '2'],
      ['ai-q-4', 'What is 3 × 5?', 1, '', 'medium'],
    ]);
  });

  it('takes off the number a model wrote before a question', () => {
    const asked = ['2. What is 9 × 7?', '**3.** Which of these is a gas?', '1.What is a noun?', '1 - What is a verb?', '12 + 5 = ?'];
    const reply = JSON.stringify({ questions: asked.map((question_text) => item({ question_text })) });
    expect(questionsFromModel(reply).map((q) => q.question)).toEqual([
      'What is 9 × 7?', 'Which of these is a gas?', 'What is a noun?', 'What is a verb?', '12 + 5 = ?',
    ]);
  });

  it.each([
    // [what, options as the model writes them, its correct_answer, the index marked or null when left out]
    ['the same option twice', ['Lagos', 'Abuja', 'Lagos', 'Kano'], 'Lagos', null],
    ['the same option twice, one not the answer', ['Lagos', 'Abuja', 'Kano', 'Abuja'], 'Lagos', null],
    ['the same option in other blanks', ['Port Harcourt', 'Kano', ' Port  Harcourt ', 'Jos'], 'Kano', null],
    ['a number and its text', [10, '10', 12, 14], 12, null],
    ['the same text after labels that run in place', ['A) Lagos', 'B) Abuja', 'C) Lagos', 'D) Kano'], 'B', null],
    ['the same text under other labels in place', ['A. 5', 'B. 6', 'C. 5', 'D. 7'], 'B', null],
    ['an empty option', ['12', '', '15', '18'], '15', null],
    ['an empty option that is the answer', ['12', '15', '', '18'], 'C', null],
    ['an option of blanks', ['12', '15', '  \n ', '18'], 'A', null],
    ['a label with nothing after it, labels in place', ['A. 5', 'B. 6', 'C.', 'D. 8'], 'B', null],
    ['a label alone that is the answer', ['A) 12', 'B)', 'C) 15', 'D) 18'], 'B', null],
    ['an answer that is a label and another option', ['A) O', 'B) A', 'C) B', 'D) AB'], 'A', null],
    // Kept: initials that differ, a letter that is an option's whole text, texts that only begin alike.
    ['initials on the same name', ['S. Bello', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], 'S. Bello', 0],
    // Left out: a letter that is one option's initial and names another by its place.
    ['initials on the same name, answered by one', ['S. Bello', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], 'A', null],
    ['"C." among options without labels', ['12', 'C.', '15'], '15', 2],
    ['texts that begin alike', ['Abuja', 'Abuja City', 'Lagos'], 'abuja city', 1],
    ['options that differ in a full stop inside', ['2.5', '25', '2,5'], '25', 1],
    // Letter case and punctuation tell options apart: symbols, formulas, words and sentences alike.
    ['symbols that differ in case', ['Co', 'CO', 'Cu', 'Fe'], 'CO', 1],
    ['symbols that differ in case, labelled', ['A) No', 'B) NO', 'C) Na', 'D) Ne'], 'A', 0],
    ['formulas of three characters', ['Cs', 'CS', 'CS2', 'Cs2'], 'Cs2', 3],
    ['words that differ in case', ['Abuja', 'Kano', 'ABUJA', 'Jos'], 'Kano', 1],
    ['a word of four letters in two cases', ['Iron', 'IRON', 'Zinc'], 'IRON', 1],
    ['words that differ in case and blanks', ['Port Harcourt', 'Kano', ' port  HARCOURT ', 'Jos'], 'port HARCOURT', 2],
    ['words that differ in a closing full stop', ['Lagos.', 'Abuja', 'Lagos'], 'Abuja', 1],
    ['texts after labels in place that differ in case', ['A) Lagos', 'B) Abuja', 'C) lagos', 'D) Kano'], 'B', 1],
  ])('%s: %j answered %j', (_, options, answer, index) => {
    const questions = questionsFromModel(JSON.stringify({ questions: [item({ options, correct_answer: answer }), item()] }));
    expect(questions.map((q) => [q.id, q.correctAnswer])).toEqual([...(index === null ? [] : [['ai-q-0', index]]), ['ai-q-1', 1]]);
  });

  it.each([
    // [options as the model writes them, its correct_answer, the options shown, the index marked]
    [[10, 12, 14, 16], 14, ['10', '12', '14', '16'], 2],
    [[10, 12, 14, 16], 'B', ['10', '12', '14', '16'], 1],
    [['1/2', 0.25, -3, '0'], '0.25', ['1/2', '0.25', '-3', '0'], 1],
  ])('reads options %j answered %j, numbers as their text', (options, answer, shown, index) => {
    const [question] = questionsFromModel(JSON.stringify({ questions: [item({ options, correct_answer: answer })] }));
    expect([question.options, question.correctAnswer]).toEqual([shown, index]);
  });

  it.each([
    ['an object without questions', '{"quiz": []}'],
    ['an empty list', '[]'],
  ])('%s gives no questions', (_, reply) => {
    expect(questionsFromModel(reply)).toEqual([]);
  });

  it.each([
    ['text that is not JSON', 'Sorry, I cannot make a quiz.'],
    ['a truncated answer', '{"questions": [{"question_text": "2 + 2"'],
    ['questions that are not a list', '{"questions": {"a": 1}}'],
    ['an item that is not an object', '{"questions": ["What is 2 + 2?"]}'],
    ['an option that is an object', JSON.stringify({ questions: [item({ options: ['12', { text: '15' }, '18'] })] })],
    ['an option that is a list', JSON.stringify({ questions: [item({ options: ['12', ['15'], '18'] })] })],
    ['null among the options', JSON.stringify({ questions: [item({ options: ['12', null, '18'] })] })],
    ['options that are true and false', JSON.stringify({ questions: [item({ options: [true, false], correct_answer: 'A' })] })],
    ['options that are one text', JSON.stringify({ questions: [item({ options: 'A) 12 B) 15' })] })],
    ['a question that is not a text', JSON.stringify({ questions: [item({ question_text: { en: 'x' } })] })],
    ['a number', '42'],
    ['no text at all', null],
  ])('refuses %s', (_, reply) => {
    expect(() => questionsFromModel(reply)).toThrow();
  });
});

const stored = (over: Partial<Question> = {}): Question => ({
  id: 'q-1',
  topic_id: 'maths-pry5-t1',
  question_text: 'Round 6,847 to the nearest hundred.',
  question_type: 'mcq',
  options: '["6,800", "6,850", "6,900", "7,000"]',
  correct_answer: '6,800',
  explanation: 'Look at the tens digit.',
  difficulty: 3,
  ...over,
});

describe('fromStoredQuestion', () => {
  it.each([
    [1, 'easy'],
    [2, 'medium'],
    [3, 'hard'],
    [4, 'medium'],
  ])('difficulty %i reads %s', (difficulty, text) => {
    expect(fromStoredQuestion(stored({ difficulty }))?.difficulty).toBe(text);
  });

  it('takes off the number stored before a question', () => {
    expect(fromStoredQuestion(stored({ question_text: 'Q4. Round 6,847 to the nearest hundred.' }))?.question).toBe(
      'Round 6,847 to the nearest hundred.',
    );
  });

  it('maps the row', () => {
    expect(fromStoredQuestion(stored({ correct_answer: '6,900', explanation: null }))).toEqual({
      id: 'q-1',
      question: 'Round 6,847 to the nearest hundred.',
      options: ['6,800', '6,850', '6,900', '7,000'],
      correctAnswer: 2,
      explanation: '',
      difficulty: 'hard',
    });
  });

  it.each([
    ['options of null', { options: null }],
    ['an answer that is no option', { correct_answer: 'seven thousand' }],
    ['an option offered twice', { options: '["6,800", "6,900", "6,900", "7,000"]' }],
    ['a letter that is one option\'s text and names another by its place', { options: '["B", "C", "E", "D"]', correct_answer: 'C' }],
  ])('leaves out a question with %s', (_, over) => {
    expect(fromStoredQuestion(stored(over))).toBeNull();
  });

  it('refuses options that are not JSON', () => {
    expect(() => fromStoredQuestion(stored({ options: 'A, B, C' }))).toThrow();
  });
});

describe('shuffleQuestions', () => {
  it('draws r = floor(random × (n + 1)) from the last index down, on a copy', () => {
    const list = ['a', 'b', 'c', 'd'];
    vi.spyOn(Math, 'random').mockReturnValue(0);
    // n = 3 swaps 3↔0, n = 2 swaps 2↔0, n = 1 swaps 1↔0.
    expect(shuffleQuestions(list)).toEqual(['b', 'c', 'd', 'a']);
    vi.spyOn(Math, 'random').mockReturnValue(0.999);
    expect(shuffleQuestions(list)).toEqual(['a', 'b', 'c', 'd']);
    expect(list).toEqual(['a', 'b', 'c', 'd']);
  });
});

const subject = (id: string, name: string, class_level: string): Subject => ({
  id,
  name,
  icon: null,
  class_level,
  description: null,
});
const topic = (id: string, name: string): Topic => ({
  id,
  subject_id: id.replace(/-t\d+$/, ''),
  name,
  description: null,
  sort_order: 1,
  is_locked: false,
  is_taught: true,
  estimated_minutes: 40,
});

const SUBJECTS = [
  subject('eng-pry5', 'English', 'Pry 5'),
  subject('maths-pry5', 'Mathematics', 'Pry 5'),
  subject('maths-jss1', 'Mathematics', 'JSS1'),
];
const TOPICS: Record<string, Topic[]> = {
  'maths-pry5': [topic('maths-pry5-t1', 'Whole Numbers'), topic('maths-pry5-t2', 'Fractions')],
  'maths-jss1': [topic('maths-jss1-t1', 'Whole Numbers'), topic('maths-jss1-t2', 'Basic Algebra')],
};

beforeEach(() => {
  getSubjects.mockResolvedValue(SUBJECTS);
  getTopics.mockImplementation(async (id) => TOPICS[id] ?? []);
});

afterEach(() => {
  vi.resetAllMocks();
});

describe('findQuizTopics', () => {
  it.each([
    ['a topic, no class level: the first subject of the name', 'Whole Numbers', undefined, 'maths-pry5', ['maths-pry5-t1']],
    ['a topic at the student’s level first', 'Whole Numbers', 'JSS1', 'maths-jss1', ['maths-jss1-t1']],
    ['a topic only at another level', 'Fractions', 'JSS1', 'maths-pry5', ['maths-pry5-t2']],
    ['topics joined by ","', 'Whole Numbers,Fractions', undefined, 'maths-pry5', ['maths-pry5-t1', 'maths-pry5-t2']],
    ['no topic: the whole subject', '', undefined, 'maths-pry5', ['maths-pry5-t1', 'maths-pry5-t2']],
  ])('%s', async (_, topicText, level, subjectId, topicIds) => {
    expect(await findQuizTopics('Mathematics', topicText, level)).toEqual({ subjectId, topicIds });
  });

  it('finds nothing for a name no subject has', async () => {
    expect(await findQuizTopics('Mathematics', 'Algebra')).toBeNull();
    expect(await findQuizTopics('Physics', 'Whole Numbers')).toBeNull();
  });
});

describe('buildQuiz', () => {
  const modelQuiz = (n: number) => JSON.stringify({ questions: Array.from({ length: n }, () => item()) });

  it('asks the model at the class level given, and uses its quiz as it comes', async () => {
    generateQuizAi.mockResolvedValue(modelQuiz(7));
    const questions = await buildQuiz(10, 'hard', 'Mathematics', 'Fractions', 'JSS1');
    expect(generateQuizAi).toHaveBeenCalledWith({
      subject: 'Mathematics',
      topic: 'Fractions',
      classLevel: 'JSS1',
      difficulty: 'hard',
      numQuestions: 10,
    });
    expect(questions.map((q) => q.id)).toEqual(['ai-q-0', 'ai-q-1', 'ai-q-2', 'ai-q-3', 'ai-q-4', 'ai-q-5', 'ai-q-6']);
    expect(getQuestions).not.toHaveBeenCalled();
  });

  it('uses a model quiz whose options carry no letters and whose answers name them by letter', async () => {
    const byLetter = (correct_answer: string) => item({ question_text: 'What is 6 + 6?', options: PLAIN, correct_answer });
    generateQuizAi.mockResolvedValue(JSON.stringify({ questions: ['B', '(B)', 'Option D', 'c.', 'E'].map(byLetter) }));
    const questions = await buildQuiz(5, 'easy', 'Mathematics', 'Addition', 'Pry 5');
    expect(questions.map((q) => [q.id, q.options[q.correctAnswer]])).toEqual([
      ['ai-q-0', '12'],
      ['ai-q-1', '12'],
      ['ai-q-2', '14'],
      ['ai-q-3', '13'],
    ]);
    expect(getSubjects).not.toHaveBeenCalled();
  });

  it('asks at "Pry 5" and "medium" when neither is given', async () => {
    generateQuizAi.mockResolvedValue(modelQuiz(1));
    await buildQuiz(5, undefined, 'English', 'Tenses');
    expect(generateQuizAi).toHaveBeenCalledWith(expect.objectContaining({ classLevel: 'Pry 5', difficulty: 'medium' }));
  });

  it('falls back to the stored questions of the topics, all asked for by id, shuffled and cut to the count, which those left out do not leave short', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    generateQuizAi.mockRejectedValue('Could not reach Ollama');
    // Six stored questions a topic, the first three of each keyed to no option; a limit cuts as the database does.
    getQuestions.mockImplementation(async (id, limit) =>
      Array.from({ length: 6 }, (_, i) => stored({ id: `${id}-q${i}`, topic_id: id, ...(i < 3 && { correct_answer: 'seven thousand' }) }))
        .slice(0, limit != null && limit >= 0 ? limit : undefined),
    );
    const questions = await buildQuiz(5, 'easy', 'Mathematics', 'Whole Numbers,Fractions', 'Pry 5');
    expect(getQuestions.mock.calls).toEqual([
      ['maths-pry5-t1', -1],
      ['maths-pry5-t2', -1],
    ]);
    expect(questions).toHaveLength(5);
    expect(new Set(questions.map((q) => q.id)).size).toBe(5);
    expect(questions.every((q) => Number(q.id.at(-1)) >= 3)).toBe(true);
    expect(warn).toHaveBeenCalledWith('AI quiz generation failed, trying backend DB:', 'Could not reach Ollama');
  });

  it.each([
    ['a reply without questions', '{"error": "none"}', false],
    ['a reply none of whose questions fits its answer', JSON.stringify({ questions: [item({ correct_answer: 'Z' })] }), false],
    ['a reply whose questions offer an option twice or an empty one',
      JSON.stringify({ questions: [item({ options: ['5', '5', '6'], correct_answer: '6' }), item({ options: ['A) 5', 'B)'] })] }), false],
    ['a reply that is not JSON', 'no quiz today', true],
  ])('goes on to the stored questions after %s', async (_, reply, warned) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    generateQuizAi.mockResolvedValue(reply);
    getQuestions.mockResolvedValue([stored()]);
    expect((await buildQuiz(10, 'medium', 'Mathematics', 'Whole Numbers')).map((q) => q.id)).toEqual(['q-1']);
    expect(warn.mock.calls.length > 0).toBe(warned);
  });

  it.each([
    // [count, difficulty, questions drawn, the rows they are drawn from]
    [10, 'medium', 10, builtInQuestions],
    [5, 'medium', 5, builtInQuestions.filter((q) => q.difficulty === 'medium')],
    [10, 'easy', 10, builtInQuestions],
    [5, 'easy', 5, builtInQuestions.filter((q) => q.difficulty === 'easy')],
    [3, 'hard', 3, builtInQuestions.filter((q) => q.difficulty === 'hard')],
    [400, undefined, 15, builtInQuestions],
  ])('with nothing stored, %i %s questions draw %i from the bank', async (count, difficulty, drawn, pool) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    generateQuizAi.mockRejectedValue(new Error('AI quiz generation needs the desktop app backend.'));
    getQuestions.mockResolvedValue([]);
    const questions = await buildQuiz(count, difficulty, 'Mathematics', 'Whole Numbers');
    expect(questions).toHaveLength(drawn);
    expect(new Set(questions.map((q) => q.id)).size).toBe(drawn);
    for (const q of questions) expect(pool).toContainEqual(q);
  });

  it('leaves out the stored questions whose answer keys no one option, and answers from the bank when none is left', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    generateQuizAi.mockRejectedValue('down');
    getQuestions.mockResolvedValue([stored({ id: 'q-1' }), stored({ id: 'q-2', correct_answer: 'seven thousand' })]);
    expect((await buildQuiz(5, undefined, 'Mathematics', 'Whole Numbers')).map((q) => q.id)).toEqual(['q-1']);
    getQuestions.mockResolvedValue([stored({ options: '["B", "C", "E", "D"]', correct_answer: 'C' })]);
    expect((await buildQuiz(5, undefined, 'Mathematics', 'Whole Numbers')).every((q) => q.id.startsWith('mq-'))).toBe(true);
  });

  it('answers from the bank when the stored questions cannot be read', async () => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    generateQuizAi.mockRejectedValue('down');
    getQuestions.mockResolvedValue([stored({ options: 'not json' })]);
    const questions = await buildQuiz(5, undefined, 'Mathematics', 'Whole Numbers');
    expect(questions.every((q) => q.id.startsWith('mq-'))).toBe(true);

    getSubjects.mockRejectedValue('poisoned lock: another task failed inside');
    expect((await buildQuiz(5, undefined, 'Mathematics', 'Whole Numbers')).every((q) => q.id.startsWith('mq-'))).toBe(true);
  });
});

describe('the bank', () => {
  it('holds 15 questions of four options, 7 easy, 5 medium and 3 hard', () => {
    expect(builtInQuestions.map((q) => q.id)).toEqual(Array.from({ length: 15 }, (_, i) => `mq-${String(i + 1).padStart(3, '0')}`));
    expect(builtInQuestions.every((q) => q.options.length === 4 && q.correctAnswer < 4)).toBe(true);
    const count = (d: string) => builtInQuestions.filter((q) => q.difficulty === d).length;
    expect([count('easy'), count('medium'), count('hard')]).toEqual([7, 5, 3]);
  });
});
