// Lessons carried by whiteboard steps in subjects other than mathematics and the sciences: heading steps that name
// the stages (with or without their minutes), write, highlight, diagram and equation steps under them. These notes
// were written without a look at how the planner reads answers, and kept as a regression set.

import { diagram, equation, heading, highlight, lesson, note, numbered, stage, withEquation, write, type CorpusNote } from '../kit';

const depreciation = (): CorpusNote => {
  const meaning = 'Depreciation is the fall in the value of a fixed asset through use, wear and tear or the passage of time.';
  const introSaid = 'Think of a new bus bought by the school. Is it worth the same after five years?';
  const formula = 'Annual depreciation = (Cost − Scrap value) ÷ Useful life in years';
  const formulaSaid = 'Under the straight-line method the same amount is charged every year.';
  const given = 'A motor van cost ₦2,400,000. Its scrap value is ₦400,000 and its useful life is 5 years.';
  const perYear = 'Annual depreciation = ₦400,000 per year';
  const nbv = 'Net book value after 2 years = ₦2,400,000 − ₦800,000 = ₦1,600,000';
  const q1 = '1. A machine cost ₦900,000, scrap value ₦100,000, life 4 years. Find the annual depreciation.';
  const q2 = '2. State two causes of depreciation.';
  const homework = 'Find the net book value of the machine in question 1 after 3 years.';
  return note({
    name: 'Financial Accounting, SS2, straight-line depreciation: heading steps with minutes in brackets, a LaTeX equation step and an assignment heading at the end',
    reply: lesson('whiteboard', 'Depreciation of Fixed Assets: Straight-Line Method', 'Financial Accounting', 'SS2', [
      heading('Introduction (5 mins)', 'Good morning, SS2. Today we look at depreciation.', 3000),
      write(meaning, introSaid, 6000),
      heading('The Formula (10 mins)', '', 3000),
      write(formula, formulaSaid, 8000),
      heading('Worked Example (15 mins)', '', 3000),
      write(given, 'Copy this into your notebooks.', 6000),
      equation('\\frac{2400000 - 400000}{5} = 400000', 'Cost minus scrap value, divided by the life.', 8000),
      write(perYear, '', 4000),
      write(nbv, 'Two years of depreciation are taken off the cost.', 6000),
      heading('Evaluation (7 mins)', '', 3000),
      write(q1, '', 5000),
      write(q2, '', 5000),
      heading('Assignment', '', 3000),
      write(homework, 'Submit on Monday.', 4000),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, meaning, introSaid),
      stage('The Formula', 10, formula, formulaSaid),
      withEquation(stage('Worked Example', 15, given, perYear, nbv), '(2400000 - 400000)/5 = 400000'),
      stage('Evaluation', 7, q1, q2),
    ],
    inNoRow: [homework],
  });
};

const yorubaProverbs = (): CorpusNote => {
  const opening = 'Olùkọ́ yóò béèrè lọ́wọ́ àwọn akẹ́kọ̀ọ́ pé kí wọ́n sọ òwe kan tí wọ́n mọ̀.';
  const meaning = 'Òwe ni ẹṣin ọ̀rọ̀; bí ọ̀rọ̀ bá sọnù, òwe la fi ń wá a.';
  const meaningSaid = 'Ẹ jẹ́ ká kà á papọ̀.';
  const ex1 = '1. Àgbà kì í wà lọ́jà kí orí ọmọ tuntun wọ́.';
  const ex2 = '2. Ilé ọba tó jó, ẹwà ló bù kún un.';
  const ex3 = '3. Ọ̀nà kan ò wọjà.';
  const test = 'Kọ òwe mẹ́ta sílẹ̀ kí o sì ṣàlàyé ìtumọ̀ wọn.';
  const homework = 'Béèrè òwe márùn-ún lọ́wọ́ àwọn òbí rẹ.';
  return note({
    name: 'Yoruba, JSS1, òwe (proverbs): headings in Yoruba with tone marks, no minutes anywhere, a highlight step and an Iṣẹ́ Àṣetiléwá (homework) heading',
    reply: lesson('whiteboard', 'Òwe Yorùbá', 'Yoruba', 'JSS1', [
      heading('Ìfáàrà', 'Ẹ káàárọ̀ o, ẹ̀yin ọmọ mi.'),
      write(opening),
      heading('Ìtumọ̀ Òwe'),
      write(meaning, meaningSaid),
      highlight('ẹṣin ọ̀rọ̀'),
      heading('Àpẹẹrẹ Òwe'),
      write(ex1, 'A máa ń lo òwe yìí láti fi hàn pé àgbà ni olùtọ́nisọ́nà.'),
      write(ex2),
      write(ex3),
      heading('Ìgbéléwọ̀n'),
      write(test),
      heading('Iṣẹ́ Àṣetiléwá'),
      write(homework),
    ]),
    objectives: null,
    rows: [
      stage('Ìfáàrà', null, opening),
      stage('Ìtumọ̀ Òwe', null, meaning, meaningSaid, 'ẹṣin ọ̀rọ̀'),
      stage('Àpẹẹrẹ Òwe', null, ex1, 'A máa ń lo òwe yìí láti fi hàn pé àgbà ni olùtọ́nisọ́nà.', ex2, ex3),
      stage('Ìgbéléwọ̀n', null, test),
    ],
    inNoRow: [homework],
  });
};

const trafficking = (): CorpusNote => {
  const intro = 'Teacher shows a newspaper cutting about girls rescued at a border post and asks pupils what happened to them.';
  const meaning = 'Human trafficking is the buying, selling and moving of people by force or deceit for forced labour or sexual exploitation.';
  const causes = 'Poverty; unemployment; ignorance; greed; broken homes.';
  const consequences = 'Consequences: loss of life, HIV/AIDS, dropping out of school.';
  const agencies = 'Agencies: NAPTIP, Nigeria Immigration Service, Nigeria Police Force.';
  const evaluation = 'Pupils mention two causes of human trafficking and one agency fighting it.';
  return note({
    name: 'Civic Education, JSS2, human trafficking: heading steps in capitals as "STEP n — NAME (n MINUTES)"',
    reply: lesson('whiteboard', 'Human Trafficking', 'Civic Education', 'JSS2', [
      heading('STEP 1 — INTRODUCTION (5 MINUTES)'),
      write(intro, 'Who can tell us what this story is about?'),
      heading('STEP 2 — MEANING OF HUMAN TRAFFICKING (10 MINUTES)'),
      write(meaning),
      highlight('force or deceit'),
      heading('STEP 3 — CAUSES (10 MINUTES)'),
      write(causes, 'Poverty is the biggest cause in our country.'),
      heading('STEP 4 — CONSEQUENCES AND AGENCIES (10 MINUTES)'),
      write(consequences),
      write(agencies),
      heading('STEP 5 — EVALUATION (5 MINUTES)'),
      write(evaluation),
    ]),
    looseTitles: true,
    objectives: null,
    rows: [
      stage('Introduction', 5, intro, 'Who can tell us what this story is about?'),
      stage('Meaning of Human Trafficking', 10, meaning),
      stage('Causes', 10, causes, 'Poverty is the biggest cause in our country.'),
      stage('Consequences and Agencies', 10, consequences, agencies),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

const joursDeLaSemaine = (): CorpusNote => {
  const lead = 'À la fin de la leçon, les élèves doivent pouvoir :';
  const revision = 'Le professeur fait réciter les nombres de un à dix.';
  const days = 'lundi, mardi, mercredi, jeudi, vendredi, samedi, dimanche';
  const rule = "En français, les jours s'écrivent avec une minuscule.";
  const dialogue = "— Quel jour sommes-nous aujourd'hui ? — Aujourd'hui, nous sommes mardi.";
  const pairs = 'Les élèves jouent le dialogue deux à deux.';
  const test = 'Complétez : lundi, ____, mercredi, ____, vendredi.';
  return note({
    name: 'French, JSS3, les jours de la semaine: an Objectifs heading with its items as write steps, then headings with "(n min)"',
    reply: lesson('whiteboard', 'Les jours de la semaine', 'French', 'JSS3', [
      heading('Objectifs'),
      write(lead),
      write('1. nommer les sept jours de la semaine'),
      write('2. épeler chaque jour correctement'),
      write('3. répondre à la question « Quel jour sommes-nous ? »'),
      heading('Révision (5 min)'),
      write(revision, 'Un, deux, trois… tout le monde !'),
      heading('Présentation (15 min)'),
      write(days, 'Répétez après moi.'),
      highlight(rule),
      heading('Pratique (10 min)'),
      write(dialogue),
      write(pairs),
      heading('Évaluation (5 min)'),
      write(test),
    ]),
    objectives: numbered('nommer les sept jours de la semaine', 'épeler chaque jour correctement', 'répondre à la question « Quel jour sommes-nous ? »'),
    rows: [
      stage('Révision', 5, revision, 'Un, deux, trois… tout le monde !'),
      stage('Présentation', 15, days, 'Répétez après moi.', rule),
      stage('Pratique', 10, dialogue, pairs),
      stage('Évaluation', 5, test),
    ],
    inNoRow: [lead],
  });
};

const jollofRice = (): CorpusNote => {
  const materials = 'Pot, gas cooker, chopping board, knife, measuring cups, serving plates.';
  const ing = [
    '2 cups of parboiled rice',
    '½ cup of vegetable oil',
    '5 fresh tomatoes, 3 tatashe and 2 onions, blended',
    '2 seasoning cubes, 1 tsp curry, 1 tsp thyme, salt to taste',
  ];
  const method = [
    '1. Wash the rice and parboil it for 10 minutes, then drain.',
    '2. Fry sliced onions in the oil, add the blended pepper and fry for 15 minutes until the oil floats.',
    '3. Add stock, seasoning, curry, thyme and salt.',
    '4. Pour in the rice, cover with foil and cook on low heat for 25–30 minutes.',
  ];
  const serving = 'Serve hot with fried plantain and coleslaw.';
  const hygiene = 'Wash your hands and tie your hair before handling food.';
  const evaluation = 'List four ingredients used for jollof rice and state two hygiene rules in the kitchen.';
  return note({
    name: 'Home Economics, JSS1, cooking jollof rice: a Materials heading, then Ingredients and Method headings with minutes only inside the cooking sentences',
    reply: lesson('whiteboard', 'Practical: Preparing Jollof Rice', 'Home Economics', 'JSS1', [
      heading('Materials'),
      write(materials),
      heading('Ingredients'),
      ...ing.map((line) => write(line)),
      heading('Method'),
      ...method.map((line, i) => write(line, i === 1 ? 'Stir so that it does not burn.' : '', 10000)),
      heading('Serving and Hygiene'),
      write(serving),
      highlight(hygiene),
      heading('Evaluation'),
      write(evaluation),
    ]),
    objectives: null,
    rows: [
      stage('Ingredients', null, ...ing),
      stage('Method', null, ...method, 'Stir so that it does not burn.'),
      stage('Serving and Hygiene', null, serving, hygiene),
      stage('Evaluation', null, evaluation),
    ],
    inNoRow: [materials],
  });
};

const noteValues = (): CorpusNote => {
  const intro = 'Teacher claps a simple rhythm and pupils clap it back.';
  const values = ['Semibreve = 4 beats', 'Minim = 2 beats', 'Crotchet = 1 beat', 'Quaver = ½ beat'];
  const sum = '1 minim + 2 crotchets = 1 semibreve';
  const clap = 'Pupils clap: ta ta ti-ti ta | ta-a ta ta |';
  const evaluation = 'How many crotchets make one minim?';
  return note({
    name: 'Music, Primary 4, note values: headings without minutes, board durations of one and two minutes in milliseconds, an equation step',
    reply: lesson('whiteboard', 'Note Values', 'Music', 'Primary 4', [
      heading('Introduction', 'Good morning, Primary 4!', 60000),
      write(intro, 'Listen and clap after me.', 120000),
      heading('Note values', '', 60000),
      ...values.map((line) => write(line, '', 60000)),
      diagram('Draw a semibreve, a minim, a crotchet and a quaver side by side.', '', 120000),
      heading('Adding beats', '', 60000),
      equation('2 + 1 + 1 = 4', 'A minim and two crotchets give the same beats as a semibreve.', 120000),
      write(sum, '', 60000),
      heading('Clapping practice', '', 60000),
      write(clap, 'Ta is one beat, ti-ti is two quavers.', 300000),
      heading('Evaluation', '', 60000),
      write(evaluation, '', 60000),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, intro, 'Listen and clap after me.'),
      stage('Note values', null, ...values, 'Draw a semibreve, a minim, a crotchet and a quaver side by side.'),
      withEquation(stage('Adding beats', null, sum, 'A minim and two crotchets give the same beats as a semibreve.'), '2 + 1 + 1 = 4'),
      stage('Clapping practice', null, clap, 'Ta is one beat, ti-ti is two quavers.'),
      stage('Evaluation', null, evaluation),
    ],
  });
};

const sawm = (): CorpusNote => {
  const intro = "Teacher asks students what Muslims do during the month of Ramadan.";
  const meaning = 'Sawm means abstaining from food, drink and marital relations from dawn (Fajr) to sunset (Maghrib) with the intention of worship.';
  const ruling = 'It is the fourth pillar of Islam, made compulsory in Q2:183: "O you who believe, fasting is prescribed for you…"';
  const exempted = 'The sick, travellers, pregnant and nursing mothers, the very old, children and women in their menses.';
  const makeUp = 'Those who can fast later make up the days (Qada); those who cannot feed a poor person for each day (Fidyah).';
  const breakers = 'Eating or drinking on purpose, marital relations, deliberate vomiting, menstruation.';
  const evaluation = '1. What is Sawm? 2. Mention four groups exempted from fasting.';
  const reference = 'Islamic Religious Studies for Senior Secondary Schools, Book 1, pp. 45–48';
  return note({
    name: 'IRS, SS1, Sawm (fasting in Ramadan): headings as "Name — n mins", a Qur\'anic quotation and a Reference heading at the end',
    reply: lesson('whiteboard', 'Sawm: Fasting in Ramadan', 'Islamic Religious Studies', 'SS1', [
      heading('Introduction — 4 mins'),
      write(intro),
      heading('Meaning and Ruling of Sawm — 10 mins'),
      write(meaning),
      write(ruling, 'Let us read the verse together.'),
      heading('Those Exempted — 10 mins'),
      write(exempted),
      write(makeUp),
      heading('Things that Break the Fast — 8 mins'),
      write(breakers),
      heading('Conclusion and Evaluation — 8 mins'),
      write(evaluation),
      heading('Reference'),
      write(reference),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 4, intro),
      stage('Meaning and Ruling of Sawm', 10, meaning, ruling, 'Let us read the verse together.'),
      stage('Those Exempted', 10, exempted, makeUp),
      stage('Things that Break the Fast', 8, breakers),
      stage('Conclusion and Evaluation', 8, evaluation),
    ],
    inNoRow: [reference],
  });
};

const keyboard = (): CorpusNote => {
  const intro = 'Teacher points at the computer keyboard and asks pupils to name any key they know.';
  const groups = 'Alphabet keys, number keys, function keys (F1–F12), arrow keys, the Enter key and the space bar.';
  const sketch = 'Sketch of a keyboard with the groups of keys shaded in different colours.';
  const shortcuts = 'Ctrl + C = copy, Ctrl + V = paste, Ctrl + Z = undo';
  const practical = 'In pairs, pupils type their names and class in Notepad and press Enter after each line.';
  const evaluation = 'Name three groups of keys on the keyboard.';
  return note({
    name: 'Computer Studies, Primary 5, parts of the keyboard: numbered headings with "[n min]" after them, a diagram step and shortcuts with plus signs',
    reply: lesson('whiteboard', 'Parts of the Keyboard', 'Computer Studies', 'Primary 5', [
      heading('1. Introduction [5 min]'),
      write(intro),
      heading('2. Groups of keys [15 min]'),
      write(groups, 'Each group has its own work.'),
      diagram(sketch),
      write(shortcuts),
      heading('3. Practical [15 min]'),
      write(practical, 'Use your two hands, not one finger!'),
      heading('4. Evaluation [5 min]'),
      write(evaluation),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Groups of keys', 15, groups, 'Each group has its own work.', sketch, shortcuts),
      stage('Practical', 15, practical, 'Use your two hands, not one finger!'),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

export const BOARD_NOTES_23: CorpusNote[] = [
  depreciation(),
  yorubaProverbs(),
  trafficking(),
  joursDeLaSemaine(),
  jollofRice(),
  noteValues(),
  sawm(),
  keyboard(),
];
