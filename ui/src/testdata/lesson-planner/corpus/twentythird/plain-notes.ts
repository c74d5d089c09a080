// Lessons carried as plain text in subjects other than mathematics and the sciences: the labelled lines the
// planner asks for, Nigerian teachers' templates (particulars, Presentation and its steps, Evaluation,
// Assignment), Markdown answers with chatter around them, time-allocation lists and lettered stages. These notes
// were written without a look at how the planner reads answers, and kept as a regression set.

import { lines, note, numbered, stage, type CorpusNote } from '../kit';

const nouns = (): CorpusNote => {
  const intro = 'Teacher brings out a bag holding a pencil, an orange and a toy car, and pupils name each thing as it comes out.';
  const explain = 'Teacher explains that a noun is a naming word: the name of a person, an animal, a place or a thing. Examples: Musa, goat, Lagos, chair.';
  const game = 'Pupils pick word cards (Ngozi, market, dog, spoon, Kano, teacher) and stick each one under Person, Animal, Place or Thing on the wall chart.';
  const evaluation = 'Pupils underline the nouns in five sentences on the board, e.g. "The boy kicked the ball."';
  return note({
    name: 'English Language, Primary 3, naming words: the labelled plain lines asked for, OBJECTIVES then ACTIVITY: title | n minutes blocks',
    reply: lines(
      'OBJECTIVES:',
      '1. Define a noun as a naming word.',
      '2. Identify nouns in simple sentences.',
      '3. Group nouns into persons, animals, places and things.',
      '',
      'ACTIVITIES:',
      'ACTIVITY: Introduction | 5 minutes',
      intro,
      '',
      'ACTIVITY: Explanation | 10 minutes',
      explain,
      '',
      'ACTIVITY: Sorting Game | 15 minutes',
      game,
      '',
      'ACTIVITY: Evaluation | 10 minutes',
      evaluation,
    ),
    objectives: numbered('Define a noun as a naming word.', 'Identify nouns in simple sentences.', 'Group nouns into persons, animals, places and things.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Explanation', 10, explain),
      stage('Sorting Game', 15, game),
      stage('Evaluation', 10, evaluation),
    ],
  });
};

const callOfAbraham = (): CorpusNote => {
  const intro = 'Teacher asks students if they have ever moved to a new town and how they felt.';
  const call = 'Teacher narrates Genesis 12:1–4: God told Abram, then 75 years old, to leave his country, his people and his father\'s house for a land He would show him.';
  const promises = 'God promised to make him a great nation, to bless him, to make his name great, and that all families of the earth would be blessed through him.';
  const lessons = 'Students discuss: faith means trusting God even when we cannot see the future; obedience brings blessing.';
  const evaluation = '1. How old was Abram when God called him? 2. Mention three promises God made to Abram.';
  const conclusion = 'Teacher summarises the lesson and students sing "Father Abraham".';
  return note({
    name: 'CRS, JSS2, the call of Abraham: a Nigerian template in capitals, objectives numbered i. ii. iii., a PRESENTATION over "Step I: Name (n mins) —" steps, then EVALUATION and CONCLUSION with minutes',
    looseTitles: true,
    reply: lines(
      'SUBJECT: Christian Religious Studies',
      'CLASS: JSS 2',
      'TOPIC: The Call of Abraham',
      'DURATION: 40 Minutes',
      'BEHAVIOURAL OBJECTIVES: At the end of the lesson, students should be able to:',
      'i. narrate the call of Abraham',
      'ii. mention the promises God made to Abraham',
      'iii. state two lessons from Abraham\'s obedience',
      'INSTRUCTIONAL MATERIALS: Bible, picture of Abraham leaving Haran',
      'REFERENCE: Genesis 12:1–9',
      'PREVIOUS KNOWLEDGE: Students know the story of creation.',
      '',
      'PRESENTATION:',
      `Step I: Introduction (5 mins) — ${intro}`,
      `Step II: The Call (10 mins) — ${call}`,
      `Step III: God's Promises (10 mins) — ${promises}`,
      `Step IV: Lessons for Us (5 mins) — ${lessons}`,
      '',
      `EVALUATION (7 mins): ${evaluation}`,
      '',
      `CONCLUSION (3 mins): ${conclusion}`,
      '',
      'ASSIGNMENT: Read Genesis 22:1–19 and write the story of the sacrifice of Isaac.',
    ),
    objectives: numbered('narrate the call of Abraham', 'mention the promises God made to Abraham', 'state two lessons from Abraham\'s obedience'),
    rows: [
      stage('Introduction', 5, intro),
      stage('The Call', 10, call),
      stage("God's Promises", 10, promises),
      stage('Lessons for Us', 5, lessons),
      stage('Evaluation', 7, evaluation),
      stage('Conclusion', 3, conclusion),
    ],
    inNoRow: [
      'At the end of the lesson, students should be able to:',
      'INSTRUCTIONAL MATERIALS: Bible, picture of Abraham leaving Haran',
      'REFERENCE: Genesis 12:1–9',
      'PREVIOUS KNOWLEDGE: Students know the story of creation.',
      'ASSIGNMENT: Read Genesis 22:1–19 and write the story of the sacrifice of Isaac.',
    ],
  });
};

const majorScale = (): CorpusNote => {
  const listen = 'Teacher plays the C major scale on the keyboard, going up and coming down; students hum along.';
  const pattern = 'The pattern of a major scale is T T S T T T S (T = tone, S = semitone).';
  const cScale = 'C D E F G A B C\' — tonic sol-fa: d r m f s l t d\'';
  const semis = 'The semitones fall between E–F (m–f) and B–C (t–d\').';
  const g = 'G major: G A B C D E F♯ G — one sharp (F♯) is needed to keep the pattern.';
  const sing = 'Students sing the scale in sol-fa, then write the G major scale on the stave.';
  const check = 'Which two degrees of the major scale are a semitone apart? Write the D major scale.';
  return note({
    name: 'Music, SS1, the major scale: a Markdown answer with chatter before and after, "### Activity n: Name (n minutes)" headings, sol-fa and sharps, and a bold Total line',
    reply: lines(
      'Sure! Here is a detailed lesson plan on the major scale for SS1 students:',
      '',
      '# The Major Scale',
      '',
      '**Objectives:**',
      '- State the pattern of tones and semitones in a major scale',
      '- Sing the major scale in tonic sol-fa',
      '- Write the C and G major scales on the stave',
      '',
      '### Activity 1: Listening (5 minutes)',
      listen,
      '',
      '### Activity 2: The Pattern (12 minutes)',
      pattern,
      '',
      `    ${cScale}`,
      '',
      semis,
      '',
      '### Activity 3: Scale of G Major (10 minutes)',
      g,
      '',
      '### Activity 4: Singing and Writing (8 minutes)',
      sing,
      '',
      '### Activity 5: Evaluation (5 minutes)',
      check,
      '',
      '**Total: 40 minutes**',
      '',
      'I hope this helps! Let me know if you would like a worksheet to go with it.',
    ),
    objectives: numbered(
      'State the pattern of tones and semitones in a major scale',
      'Sing the major scale in tonic sol-fa',
      'Write the C and G major scales on the stave',
    ),
    rows: [
      stage('Listening', 5, listen),
      stage('The Pattern', 12, pattern, cScale, semis),
      stage('Scale of G Major', 10, g),
      stage('Singing and Writing', 8, sing),
      stage('Evaluation', 5, check),
    ],
    inNoRow: ['Sure! Here is a detailed lesson plan on the major scale for SS1 students:', 'Total: 40 minutes', 'I hope this helps!'],
  });
};

const scaleOfPreference = (): CorpusNote => {
  const intro = 'Teacher asks: You have ₦1,000 and you need a notebook, a meat pie and a bus fare. Which will you buy first?';
  const s1 = 'Teacher explains that human wants are many but the means to satisfy them are limited (scarcity), so we must choose.';
  const s2 = 'Teacher explains that a scale of preference is a list of wants arranged in order of importance, and that opportunity cost is the alternative forgone.';
  const s3 = [
    'Teacher works an example on the board: Tunde has ₦5,000.',
    '1. School sandals — ₦3,500',
    '2. Textbook — ₦1,500',
    '3. Cinema ticket — ₦2,000',
    'He buys 1 and 2: ₦3,500 + ₦1,500 = ₦5,000. His opportunity cost is the cinema ticket.',
  ];
  const evaluation = 'Students draw their own scale of preference for ₦3,000 and state their opportunity cost.';
  const conclusion = 'Teacher stresses that wise choices avoid waste.';
  return note({
    name: 'Economics, SS1, scale of preference: a plain template in capitals, an INTRODUCTION, then a PRESENTATION of steps labelled only "Step n (n mins):", one holding a numbered list of naira prices',
    looseTitles: true,
    reply: lines(
      'SUBJECT: ECONOMICS',
      'CLASS: SS 1',
      'TOPIC: SCALE OF PREFERENCE AND OPPORTUNITY COST',
      'DURATION: 40 MINUTES',
      'INSTRUCTIONAL MATERIALS: Price list of school items, chart',
      '',
      `INTRODUCTION (5 mins): ${intro}`,
      '',
      'PRESENTATION:',
      `Step 1 (8 mins): ${s1}`,
      `Step 2 (10 mins): ${s2}`,
      `Step 3 (10 mins): ${s3[0]}`,
      ...s3.slice(1),
      '',
      `EVALUATION (5 mins): ${evaluation}`,
      '',
      `CONCLUSION (2 mins): ${conclusion}`,
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Presentation: Step 1', 8, s1),
      stage('Presentation: Step 2', 10, s2),
      stage('Presentation: Step 3', 10, ...s3),
      stage('Evaluation', 5, evaluation),
      stage('Conclusion', 2, conclusion),
    ],
    inNoRow: ['INSTRUCTIONAL MATERIALS: Price list of school items, chart'],
  });
};

const ubochiIzu = (): CorpusNote => {
  const s = [
    'Teacher greets "Ndeewo nụ!" and asks pupils the name of today\'s market day.',
    'Teacher writes the four days on the board: Eke, Orie, Afọ, Nkwọ. Izu otu = ụbọchị anọ; izu ukwu = ụbọchị asatọ.',
    'Pupils sing the song "Eke, Orie, Afọ, Nkwọ" and name the market held on each day in their town, e.g. Nkwọ Nnewi, Eke Awka.',
    'Teacher asks: Kedu ụbọchị na-esote Orie? Pupils say the four days of the week in order: Eke, Orie, Afọ, Nkwọ.',
  ];
  return note({
    name: 'Igbo, Primary 4, ụbọchị izu (the days of the Igbo week): a plain template of 30 minutes whose only stage, PRESENTATION, holds steps labelled only "Step I (n mins):", then an assignment',
    chosen: 30,
    looseTitles: true,
    reply: lines(
      'Topic: Ụbọchị Izu Igbo',
      'Class: Primary 4',
      'Duration: 30 minutes',
      'Instructional materials: Calendar chart showing Eke, Orie, Afọ and Nkwọ',
      '',
      'PRESENTATION',
      `Step I (5 mins): ${s[0]}`,
      `Step II (10 mins): ${s[1]}`,
      `Step III (10 mins): ${s[2]}`,
      `Step IV (5 mins): ${s[3]}`,
      '',
      'ASSIGNMENT: Jụọ nne na nna gị ụbọchị ahịa obodo gị.',
    ),
    objectives: null,
    rows: [
      stage('Step I', 5, s[0]),
      stage('Step II', 10, s[1]),
      stage('Step III', 10, s[2]),
      stage('Step IV', 5, s[3]),
    ],
    inNoRow: ['Instructional materials: Calendar chart showing Eke, Orie, Afọ and Nkwọ', 'ASSIGNMENT: Jụọ nne na nna gị ụbọchị ahịa obodo gị.'],
  });
};

const passeCompose = (): CorpusNote => {
  const warm = 'Le professeur demande : « Qu\'est-ce que tu as fait hier ? » Les élèves répondent comme ils peuvent.';
  const rule = 'Formation : sujet + avoir (au présent) + participe passé.';
  const parts = ['-er → -é : manger → mangé', '-ir → -i : finir → fini', '-re → -u : vendre → vendu'];
  const examples = 'j\'ai mangé, tu as fini, il a vendu, nous avons parlé';
  const ex = 'Mettez au passé composé : 1. Je (regarder) la télé. 2. Nous (finir) nos devoirs. 3. Ils (attendre) le bus.';
  const evaluation = 'Chaque élève écrit trois phrases sur son week-end au passé composé.';
  return note({
    name: 'French, SS2, le passé composé avec avoir: plain text in French, objectives after dashes, stages numbered "1)" with "(n mn)", bullets of endings with arrows, chatter after',
    reply: lines(
      'Plan de leçon — Français, SS2',
      'Thème : Le passé composé avec « avoir »',
      'Durée : 40 minutes',
      '',
      'Objectifs : à la fin de la leçon, l\'élève sera capable de :',
      '– former le passé composé des verbes en -er, -ir et -re avec avoir',
      '– raconter ce qu\'il a fait hier en trois phrases',
      '',
      '1) Mise en train (5 mn)',
      warm,
      '',
      '2) Explication (15 mn)',
      rule,
      ...parts.map((p) => `• ${p}`),
      `Exemples : ${examples}`,
      '',
      '3) Exercices (12 mn)',
      ex,
      '',
      '4) Évaluation (8 mn)',
      evaluation,
      '',
      'N\'hésitez pas à adapter ce plan au niveau de votre classe.',
    ),
    objectives: numbered('former le passé composé des verbes en -er, -ir et -re avec avoir', 'raconter ce qu\'il a fait hier en trois phrases'),
    rows: [
      stage('Mise en train', 5, warm),
      stage('Explication', 15, rule, ...parts, examples),
      stage('Exercices', 12, ex),
      stage('Évaluation', 8, evaluation),
    ],
    inNoRow: ['Thème : Le passé composé avec « avoir »', 'Durée : 40 minutes', 'Objectifs : à la fin de la leçon, l\'élève sera capable de :', 'N\'hésitez pas à adapter ce plan au niveau de votre classe.'],
  });
};

const hygiene = (): CorpusNote => {
  const intro = 'Teacher shows two dolls, one clean and one dirty, and asks: Which one would you like to sit beside?';
  const demo = [
    '1. Wash your hands with soap under running water for 20 seconds.',
    '2. Brush your teeth every morning and every night.',
    '3. Take your bath every day and cut your fingernails short.',
  ];
  const song = 'Pupils sing "This is the way we wash our hands" and act each line.';
  const practice = 'Pupils take turns washing their hands at the Veronica bucket.';
  const evaluation = 'Teacher asks: When should we wash our hands? Pupils answer: before eating and after using the toilet.';
  return note({
    name: 'Physical and Health Education, Primary 1, keeping my body clean: a time-allocation list first, then stages named with a colon and no minutes of their own, 35 minutes',
    chosen: 35,
    reply: lines(
      'Lesson Plan — Physical and Health Education',
      'Class: Primary One',
      'Topic: Keeping My Body Clean',
      'Duration: 35 minutes',
      '',
      'Time allocation:',
      'Introduction – 5 mins',
      'Demonstration – 15 mins',
      'Song and practice – 10 mins',
      'Evaluation – 5 mins',
      '',
      'Introduction:',
      intro,
      '',
      'Demonstration:',
      ...demo,
      '',
      'Song and practice:',
      song,
      practice,
      '',
      'Evaluation:',
      evaluation,
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Demonstration', 15, ...demo),
      stage('Song and practice', 10, song, practice),
      stage('Evaluation', 5, evaluation),
    ],
    inNoRow: ['Topic: Keeping My Body Clean', 'Time allocation:'],
  });
};

const appropriation = (): CorpusNote => {
  const set = 'Teacher asks: Ade and Bola run a business together. How should they share the profit?';
  const items = 'Teacher explains the items of the appropriation account: interest on capital, partners\' salaries, interest on drawings and the share of residual profit in the profit-sharing ratio.';
  const given = 'Net profit ₦1,200,000. Capitals: Ade ₦2,000,000, Bola ₦1,000,000. Interest on capital 5% a year; salary to Bola ₦120,000; profits shared 3:2.';
  const working = [
    'Interest on capital: Ade ₦2,000,000 × 5% = ₦100,000; Bola ₦1,000,000 × 5% = ₦50,000',
    'Residual profit = ₦1,200,000 − (₦100,000 + ₦50,000 + ₦120,000) = ₦930,000',
    'Ade: 3/5 × ₦930,000 = ₦558,000',
    'Bola: 2/5 × ₦930,000 = ₦372,000',
  ];
  const classwork = 'Students prepare the appropriation account of Uche and Femi from the data on page 112.';
  return note({
    name: 'Financial Accounting, SS3, the partnership appropriation account: plain text with a week line and entry behaviour, a "Lesson development" heading over lettered named steps with "[n min]", indented naira working',
    reply: lines(
      'WEEK 6 — SS3 FINANCIAL ACCOUNTING',
      'TOPIC: Partnership Appropriation Account',
      'Entry behaviour: Students can prepare a trading, profit and loss account.',
      '',
      'Lesson development',
      `a) Set induction [4 min] — ${set}`,
      `b) Explanation of items [12 min] — ${items}`,
      'c) Worked example [16 min]',
      `   ${given}`,
      ...working.map((w) => `   ${w}`),
      `d) Class work [8 min] — ${classwork}`,
      '',
      'Homework: Exercise 7.3, numbers 1 and 2.',
    ),
    objectives: null,
    rows: [
      stage('Set induction', 4, set),
      stage('Explanation of items', 12, items),
      stage('Worked example', 16, given, ...working),
      stage('Class work', 8, classwork),
    ],
    inNoRow: ['WEEK 6 — SS3 FINANCIAL ACCOUNTING', 'Entry behaviour: Students can prepare a trading, profit and loss account.', 'Homework: Exercise 7.3, numbers 1 and 2.'],
  });
};

export const PLAIN_NOTES_23: CorpusNote[] = [
  nouns(),
  callOfAbraham(),
  majorScale(),
  scaleOfPreference(),
  ubochiIzu(),
  passeCompose(),
  hygiene(),
  appropriation(),
];
