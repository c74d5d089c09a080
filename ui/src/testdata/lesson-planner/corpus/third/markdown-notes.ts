// Lesson notes of the third corpus written as one Markdown text, in a key of a JSON record or as the whole
// answer: numbered "##" headings with the minutes after an em dash, stages as "*" bullets with their lines
// indented four blanks under a "Procedure:" line, a table with a serial-number column, a block-quoted clock line
// under each heading, bold step labels over the teacher's and the students' bold activities, numbered lines that
// start again under each bold stage, headings in Yoruba, an emoji before a bold name and its minutes after it,
// titled activities under a timed development, "#####" headings; and as the whole answer, arrows between a stage
// and its text, the NERDC sections in capitals with an entry behaviour and techniques, "Teacher:" and "Students:"
// lines, "1) Name – 5 mins" lines, the text after "Name [5 mins]:", and a key vocabulary among bold stages.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

// ---- A record holding Markdown ----

const lcmAndHcf = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks: if buses leave the park every 6 minutes and taxis every 4 minutes, when do they leave together again?']],
    ['Factors and HCF', 15, ['Teacher lists the factors of 12 and 18 and circles the highest common factor, 6.']],
    ['Multiples and LCM', 15, ['Teacher lists the multiples of 4 and 6 and circles the lowest common multiple, 12.', 'Students find the LCM of 8 and 12.']],
    ['Evaluation', 5, ['Students find the HCF and the LCM of 15 and 20.']],
  ] as const;
  return note({
    name: 'Mathematics, JSS1, LCM and HCF: "##" headings numbered with the minutes after an em dash, "## 1. Introduction — 5 mins"',
    reply: json({
      lesson_note: lines(
        '# LCM and HCF of Whole Numbers',
        '',
        '## Objectives',
        '- find the factors and multiples of a number',
        '- find the HCF of two numbers',
        '- find the LCM of two numbers',
        '',
        ...stages.flatMap(([name, minutes, texts], i) => [`## ${i + 1}. ${name} — ${minutes} mins`, ...texts, '']),
      ),
    }),
    objectives: numbered('find the factors and multiples of a number', 'find the HCF of two numbers', 'find the LCM of two numbers'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const comma = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher writes "Let us eat, Grandma" and "Let us eat Grandma" and asks pupils what each means.']],
    ['Explanation', 15, ['Teacher shows commas in a list: I bought yams, rice, beans and oil.', 'Teacher shows the comma after yes and no: Yes, I am coming.']],
    ['Practice', 10, ['Pupils put commas in ten sentences on the board.']],
    ['Evaluation', 10, ['Pupils write three sentences of their own with commas.']],
  ] as const;
  return note({
    name: 'English, Pry 6, the comma: plain names as "*" bullets under a "Procedure:" line, each stage\'s lines bulleted four blanks in',
    reply: json({
      lesson_plan: lines(
        'Topic: Using the Comma',
        'Class: Primary 6',
        '',
        'Objectives:',
        '* use commas to separate items in a list',
        '* use a comma after yes or no at the start of a sentence',
        '',
        'Procedure:',
        ...stages.flatMap(([name, minutes, texts]) => [`* ${name} (${minutes} mins)`, ...texts.map((t) => `    * ${t}`)]),
      ),
    }),
    objectives: numbered('use commas to separate items in a list', 'use a comma after yes or no at the start of a sentence'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
    inNoRow: ['Using the Comma'],
  });
};

const periodicTrends = (): CorpusNote => {
  const rows = [
    ['Introduction', 5, 'Asks students to find sodium and chlorine on the periodic table', 'Locate the elements on the chart'],
    ['Atomic Radius', 10, 'Explains why atoms get smaller across a period and bigger down a group', 'Copy the trend into their notes'],
    ['Ionisation Energy and Electronegativity', 15, 'Explains both trends with the elements of period 3', 'Arrange five elements in order of electronegativity'],
    ['Evaluation', 10, 'Gives five questions on the trends', 'Answer the questions in their notebooks'],
  ] as const;
  return note({
    name: 'Chemistry, SS3, periodic trends: a table with a serial-number column "S/N", the stage, its duration, what each side does and the materials',
    reply: json({
      lesson_note: lines(
        '**Topic:** The Periodic Table: Trends in Properties',
        '**Class:** SS3',
        '**Duration:** 40 minutes',
        '',
        '**Objectives:** At the end of the lesson, students should be able to:',
        '1. explain the trend of atomic radius across a period and down a group',
        '2. explain the trend of ionisation energy',
        '3. explain the trend of electronegativity',
        '',
        '| S/N | Stage | Duration | Teacher\'s Activity | Students\' Activity | Instructional Materials |',
        '|-----|-------|----------|-------------------|--------------------|-------------------------|',
        ...rows.map(([name, minutes, teacher, students], i) => `| ${i + 1} | ${name} | ${minutes} minutes | ${teacher} | ${students} | Periodic table chart |`),
      ),
    }),
    objectives: numbered('explain the trend of atomic radius across a period and down a group', 'explain the trend of ionisation energy',
      'explain the trend of electronegativity'),
    rows: rows.map(([name, minutes, teacher, students]) => stage(name, minutes, teacher, students)),
    inNoRow: ['The Periodic Table: Trends in Properties', 'At the end of the lesson'],
  });
};

const skeleton = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks students to feel the bones of their arms and count their fingers.']],
    ['Parts of the Skeleton', 15, ['Teacher names the skull, the vertebral column, the ribs, the girdles and the limb bones on a model skeleton.']],
    ['Functions of the Skeleton', 15, ['Teacher explains support, protection, movement and the making of blood cells.', 'Students say which bones protect the heart.']],
    ['Evaluation', 5, ['Students label the bones of the arm on a drawing.']],
  ] as const;
  return note({
    name: 'Biology, SS1, the skeleton: "###" headings, each stage\'s minutes on a block-quoted clock line under the heading, "> ⏱️ 5 minutes"',
    reply: json({
      lesson_note: lines(
        '## The Mammalian Skeleton',
        '',
        '### Objectives',
        '1. name the parts of the mammalian skeleton',
        '2. state four functions of the skeleton',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`### ${name}`, `> ⏱️ ${minutes} minutes`, '', ...texts, '']),
      ),
    }),
    objectives: numbered('name the parts of the mammalian skeleton', 'state four functions of the skeleton'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const socialGroups = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Asks students to name the groups they belong to at home, in school and in church or mosque.', 'Name their clubs and groups.'],
    ['Meaning of Social Groups', 10, 'Explains a social group as two or more people who share a common interest.', 'Give examples from their community.'],
    ['Types of Social Groups', 15, 'Explains primary groups like the family and secondary groups like trade unions.', 'Sort ten groups into primary and secondary.'],
    ['Evaluation', 10, 'Asks students what a social group does for its members.', 'Write the answers in their notebooks.'],
  ] as const;
  return note({
    name: 'Social Studies, JSS2, social groups: bold step labels "**Step 1: Introduction (5 mins)**" over bold "Teacher\'s Activity:" and "Students\' Activity:" lines',
    reply: json({
      lesson_note: lines(
        '**Topic: Social Groups**',
        '',
        '**Objectives:**',
        '1. define a social group',
        '2. name two types of social groups',
        '3. state two functions of social groups',
        '',
        ...stages.flatMap(([name, minutes, teacher, students], i) => [
          `**Step ${i + 1}: ${name} (${minutes} mins)**`,
          `**Teacher's Activity:** ${teacher}`,
          `**Students' Activity:** ${students}`,
          '',
        ]),
      ),
    }),
    objectives: numbered('define a social group', 'name two types of social groups', 'state two functions of social groups'),
    rows: stages.map(([name, minutes, teacher, students]) => stage(name, minutes, teacher, students)),
  });
};

const arithmeticProgression = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher writes 3, 7, 11, 15 on the board.', 'Students find the next two numbers.']],
    ['Development', 20, ['Teacher shows that the common difference is 4.', 'Teacher derives the nth term: Tn = a + (n - 1)d.', 'Teacher finds the 20th term of 3, 7, 11.']],
    ['Class Exercise', 10, ['Students find the 15th term of 5, 8, 11.']],
    ['Evaluation', 5, ['Students find the sum of the first 10 terms of 2, 4, 6.']],
  ] as const;
  return note({
    name: 'Mathematics, SS2, arithmetic progression: bold stage labels, each stage\'s lines a numbered list that starts again at 1 after the numbered objectives',
    reply: json({
      lesson_plan: lines(
        '**Lesson Plan: Arithmetic Progression (SS2)**',
        '',
        '**Objectives**',
        '1. define an arithmetic progression',
        '2. find the nth term of an AP',
        '3. find the sum of the first n terms of an AP',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`**${name} (${minutes} minutes)**`, ...texts.map((t, j) => `${j + 1}. ${t}`), '']),
      ),
    }),
    objectives: numbered('define an arithmetic progression', 'find the nth term of an AP', 'find the sum of the first n terms of an AP'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const yorubaEssay = (): CorpusNote => {
  const stages = [
    ['Ìfáàrà', 5, ['Olùkọ́ béèrè: Ṣé ilé-ìwé aládàáni dára ju ti ìjọba lọ?']],
    ['Ìdánilẹ́kọ̀ọ́', 20, ['Olùkọ́ ṣàlàyé ìfáàrà, kókó ọ̀rọ̀ àti ìparí àròkọ.', 'Akẹ́kọ̀ọ́ to kókó ọ̀rọ̀ mẹ́ta fún àti lòdì sí àkòrí náà.']],
    ['Ìgbéléwọ̀n', 10, ['Akẹ́kọ̀ọ́ kọ ìlapa èrò fún àkòrí: Owó ló ń ṣe ayé.']],
    ['Ìkádìí', 5, ['Olùkọ́ ṣe àkópọ̀ ẹ̀kọ́ náà.']],
  ] as const;
  return note({
    name: 'Yoruba, JSS3, the argumentative essay: a note in Yoruba, "###" headings of Yoruba stage names with their minutes, the objectives glossed in English',
    reply: json({
      lesson_note: lines(
        '## Àròkọ Aláríyànjiyàn (Argumentative Essay)',
        '',
        '### Èròǹgbà (Objectives)',
        '1. ṣàlàyé ohun tí àròkọ aláríyànjiyàn jẹ́',
        '2. kọ ìlapa èrò fún àròkọ aláríyànjiyàn',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`### ${name} (${minutes} mins)`, ...texts, '']),
      ),
    }),
    objectives: numbered('ṣàlàyé ohun tí àròkọ aláríyànjiyàn jẹ́', 'kọ ìlapa èrò fún àròkọ aláríyànjiyàn'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const flowcharts = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher asks students to say the steps they follow to buy recharge card airtime.'],
    ['Flowchart Symbols', 15, 'Teacher draws the terminal, process, decision and input/output symbols and explains each.'],
    ['Drawing a Flowchart', 15, 'Students draw a flowchart that reads two numbers and prints the larger one.'],
    ['Evaluation', 5, 'Students name the symbol used for a decision.'],
  ] as const;
  return note({
    name: 'Computer Studies, SS2, flowcharts: an emoji before each bold name, its minutes after the bold and an em dash, "🔷 **Introduction** — 5 mins"',
    reply: json({
      lesson_plan: lines(
        '🖥️ **Flowcharts** (SS2 Computer Studies)',
        '',
        '🎯 **Objectives**',
        '- define a flowchart',
        '- draw the standard flowchart symbols',
        '- draw a flowchart for a simple problem',
        '',
        ...stages.flatMap(([name, minutes, text]) => [`🔷 **${name}** — ${minutes} mins`, text, '']),
      ),
    }),
    objectives: numbered('define a flowchart', 'draw the standard flowchart symbols', 'draw a flowchart for a simple problem'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
  });
};

const soilFertility = (): CorpusNote => {
  const intro = 'Teacher shows two maize plants, one green and tall, one yellow and stunted, and asks why they differ.';
  const activities = [
    ['Meaning of Soil Fertility', ['Teacher explains soil fertility as the ability of the soil to supply nutrients to crops.']],
    ['Ways of Maintaining Soil Fertility', ['Teacher explains crop rotation, bush fallowing, cover cropping and the use of manure and fertilisers.',
      'Students say which of these their parents use.']],
    ['Compost Demonstration', ['Teacher shows a compost pit of leaves, kitchen waste and animal dung in layers.']],
  ] as const;
  const evaluation = 'Students explain how compost makes the soil fertile.';
  return note({
    name: 'Agricultural Science, SS2, soil fertility: "### Stage 2: Development (25 mins)" holding titled "#### Activity 1: …" headings of its own',
    reply: json({
      lesson_note: lines(
        '## Soil Fertility',
        '',
        '### Objectives',
        '- define soil fertility',
        '- state four ways of maintaining soil fertility',
        '',
        '### Stage 1: Introduction (5 mins)',
        intro,
        '',
        '### Stage 2: Development (25 mins)',
        ...activities.flatMap(([title, texts], j) => [`#### Activity ${j + 1}: ${title}`, ...texts]),
        '',
        '### Stage 3: Evaluation (10 mins)',
        evaluation,
      ),
    }),
    objectives: numbered('define soil fertility', 'state four ways of maintaining soil fertility'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Development', 25, ...activities.flatMap(([title, texts]) => [title, ...texts])),
      stage('Evaluation', 10, evaluation),
    ],
  });
};

const musicalInstruments = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher plays a talking drum and asks pupils to name it.']],
    ['Percussion Instruments', 10, ['Teacher shows the gong, the shekere, the udu and the drums and how each is played.']],
    ['Wind and String Instruments', 10, ['Teacher shows the flute, the algaita and the goje and pupils listen to each.']],
    ['Making a Shaker', 10, ['Pupils fill empty cans with stones and seal them to make shakers.']],
    ['Conclusion', 5, ['Pupils play their shakers while the class sings.']],
  ] as const;
  return note({
    name: 'Cultural and Creative Arts, Pry 5, Nigerian musical instruments: stages under "#####" headings, the deepest level Markdown has',
    reply: json({
      lesson_note: lines(
        '### Nigerian Musical Instruments',
        '',
        '##### Objectives',
        '1. name five Nigerian musical instruments',
        '2. group them as percussion, wind or string instruments',
        '3. make a simple shaker',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`##### ${name} (${minutes} mins)`, ...texts, '']),
      ),
    }),
    objectives: numbered('name five Nigerian musical instruments', 'group them as percussion, wind or string instruments', 'make a simple shaker'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

// ---- The whole answer a JSON text ----

const centralBank = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher shows a ₦1,000 note and asks who prints the naira.'],
    ['Functions of the Central Bank', 15, 'Teacher explains that the Central Bank issues currency, banks for the government and the commercial banks, and acts as the lender of last resort.'],
    ['Monetary Policy', 15, 'Teacher explains how the bank rate, open market operations and cash reserves control the money supply.'],
    ['Evaluation', 5, 'Students state four functions of the Central Bank.'],
  ] as const;
  return note({
    name: 'Economics, SS2, the Central Bank: a JSON text of one line per stage, an arrow between the stage and its text, "Introduction (5 mins) → …"',
    reply: JSON.stringify(lines(
      'Topic: The Central Bank of Nigeria',
      'Class: SS2',
      '',
      'Objectives:',
      '1. state the functions of the Central Bank',
      '2. explain how the Central Bank controls the money supply',
      '',
      ...stages.map(([name, minutes, text]) => `${name} (${minutes} mins) → ${text}`),
    )),
    objectives: numbered('state the functions of the Central Bank', 'explain how the Central Bank controls the money supply'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
    inNoRow: ['The Central Bank of Nigeria'],
  });
};

const kidnapping = (): CorpusNote => {
  const induction = 'Teacher reads a short news report of pupils kidnapped on their way home.';
  const steps = [
    'Teacher explains kidnapping as taking a person away by force or by trick.',
    'Teacher lists the safety tips: walk in groups, never follow strangers, never accept gifts or lifts from strangers, tell an adult where you are going.',
    'Students act a stranger offering a lift and a student who refuses and reports to a teacher.',
  ];
  const evaluation = 'Students list the safety tips they will follow on their way home.';
  const summary = 'Teacher sums up: stay alert and report strangers at once.';
  const reference = 'Security Education for Junior Secondary Schools, Book 1';
  const techniques = 'Questioning, discussion and role play';
  const entry = 'Students have heard news of kidnapping on the radio.';
  const assignment = 'List five people you can report a stranger to.';
  return note({
    name: 'Security Education, JSS1, kidnapping: a JSON text in capitals with a reference book, instructional techniques and an entry behaviour before the stages',
    reply: JSON.stringify(lines(
      'SUBJECT: SECURITY EDUCATION',
      'CLASS: JSS 1',
      'TOPIC: KIDNAPPING: HOW TO STAY SAFE',
      'DURATION: 40 MINUTES',
      `REFERENCE BOOK: ${reference}`,
      `INSTRUCTIONAL TECHNIQUES: ${techniques}`,
      `ENTRY BEHAVIOUR: ${entry}`,
      '',
      'BEHAVIOURAL OBJECTIVES: By the end of the lesson, students should be able to:',
      '(i) define kidnapping',
      '(ii) state four safety tips against kidnapping',
      '',
      `SET INDUCTION (5 MINS): ${induction}`,
      '',
      'PRESENTATION (25 MINS):',
      ...steps.map((s, j) => `STEP ${['I', 'II', 'III'][j]}: ${s}`),
      '',
      `EVALUATION (5 MINS): ${evaluation}`,
      '',
      `SUMMARY (5 MINS): ${summary}`,
      '',
      `ASSIGNMENT: ${assignment}`,
    )),
    looseTitles: true,
    objectives: numbered('define kidnapping', 'state four safety tips against kidnapping'),
    rows: [
      stage('Set Induction', 5, induction),
      stage('Presentation', 25, ...steps),
      stage('Evaluation', 5, evaluation),
      stage('Summary', 5, summary),
    ],
    inNoRow: ['KIDNAPPING: HOW TO STAY SAFE', reference, techniques, entry, assignment],
  });
};

const debate = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Asks whether students should be allowed to bring phones to school.', 'Raise their hands for or against.'],
    ['Features of a Debate', 15, 'Explains the salutation, the introduction of the speaker, the points and the conclusion.', 'Read a model debate from the textbook.'],
    ['Writing Practice', 15, 'Gives the motion "Day schools are better than boarding schools".', 'Write the introduction and two points.'],
    ['Evaluation', 5, 'Asks two students to read their speeches aloud.', 'Check the features in each speech.'],
  ] as const;
  return note({
    name: 'English, JSS3, writing a debate: a JSON text of "Step 1 – Introduction (5 mins)" lines, each over a "Teacher:" and a "Students:" line',
    reply: JSON.stringify(lines(
      'Lesson: Writing a Debate',
      'Class: JSS3',
      '',
      'Objectives:',
      '- state the features of a debate',
      '- write a debate speech for or against a motion',
      '',
      ...stages.flatMap(([name, minutes, teacher, students], i) => [`Step ${i + 1} – ${name} (${minutes} mins)`, `Teacher: ${teacher}`, `Students: ${students}`, '']),
    )),
    objectives: numbered('state the features of a debate', 'write a debate speech for or against a motion'),
    rows: stages.map(([name, minutes, teacher, students]) => stage(name, minutes, teacher, students)),
    inNoRow: ['Writing a Debate'],
  });
};

const contours = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher shows a photograph of the Obudu hills and asks how a map can show a hill.']],
    ['Contour Lines', 15, ['Teacher explains contour lines as lines joining places of equal height.', 'Teacher shows that close lines mean a steep slope.']],
    ['Relief Features', 15, ['Students identify a hill, a valley, a ridge and a plateau on a contour map.']],
    ['Evaluation', 5, ['Students draw the contours of a conical hill.']],
  ] as const;
  return note({
    name: 'Geography, SS3, contour lines: a JSON text of stage lines numbered with a bracket and timed after a dash, "1) Introduction – 5 mins"',
    reply: JSON.stringify(lines(
      'CONTOUR LINES AND RELIEF FEATURES (SS3)',
      '',
      'Objectives:',
      '1) define a contour line',
      '2) identify relief features on a contour map',
      '',
      ...stages.flatMap(([name, minutes, texts], i) => [`${i + 1}) ${name} – ${minutes} mins`, ...texts, '']),
    )),
    objectives: numbered('define a contour line', 'identify relief features on a contour map'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const romanNumerals = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher shows a clock face with Roman numerals and asks pupils to read the time.'],
    ['Symbols and Rules', 15, 'Teacher writes I, V, X, L and C with their values and shows that IV is 4 and VI is 6.'],
    ['Matching Game', 10, 'Pupils match cards of Roman numerals to cards of numbers.'],
    ['Evaluation', 10, 'Pupils write 9, 14, 40 and 99 in Roman numerals.'],
  ] as const;
  return note({
    name: 'Mathematics, Pry 5, Roman numerals: a JSON text of labels timed in square brackets with the text after a colon, "Introduction [5 mins]: …"',
    reply: JSON.stringify(lines(
      'Roman Numerals – Primary 5',
      '',
      'Objectives:',
      '- read Roman numerals up to 100',
      '- write numbers up to 100 in Roman numerals',
      '',
      ...stages.map(([name, minutes, text]) => `${name} [${minutes} mins]: ${text}`),
    )),
    objectives: numbered('read Roman numerals up to 100', 'write numbers up to 100 in Roman numerals'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
  });
};

const kidney = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks why people pass more urine on a cold day.']],
    ['Structure of the Kidney', 15, ['Teacher shows a longitudinal section of a goat\'s kidney and names the cortex, the medulla and the pelvis.']],
    ['How Urine is Formed', 15, ['Teacher explains ultrafiltration in the glomerulus and selective reabsorption in the tubules.']],
    ['Evaluation', 5, ['Students label a diagram of a nephron.']],
  ] as const;
  const vocabulary = 'nephron, glomerulus, ureter, ultrafiltration';
  return note({
    name: 'Biology, SS3, the kidney: a JSON text of bold numbered labels "**1. Introduction (5 mins)**", a bold "Key Vocabulary" line before the stages',
    reply: JSON.stringify(lines(
      '**Excretion in Mammals: The Kidney**',
      '',
      '**Objectives:**',
      '- describe the structure of the kidney',
      '- explain how urine is formed',
      '',
      `**Key Vocabulary:** ${vocabulary}`,
      '',
      ...stages.flatMap(([name, minutes, texts], i) => [`**${i + 1}. ${name} (${minutes} mins)**`, ...texts, '']),
    )),
    objectives: numbered('describe the structure of the kidney', 'explain how urine is formed'),
    // The key vocabulary before the stages is shown with the first.
    rows: stages.map(([name, minutes, texts], i) => stage(name, minutes, ...(i === 0 ? [vocabulary] : []), ...texts)),
  });
};

export const MARKDOWN_NOTES_3: CorpusNote[] = [
  lcmAndHcf(), comma(), periodicTrends(), skeleton(), socialGroups(), arithmeticProgression(), yorubaEssay(), flowcharts(), soilFertility(),
  musicalInstruments(), centralBank(), kidnapping(), debate(), contours(), romanNumerals(), kidney(),
];
