// Lesson plans as records of the model's own keys, in subjects other than mathematics and the sciences, Primary 2
// to SS 3: stages in lists and in keys, minutes as "5 mins", "(10 minutes)", numbers and "5min", teacher's and
// pupils' activities, named and unnamed steps under a part, asides under their keys. Written by hand without a look
// at how the planner reads a note, as a regression set, each with what a teacher wants from it.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

// ---- Government, SS 2: the usual lesson_plan record, teacher's and students' activities, asides under keys ----

const separationOfPowers = note({
  name: 'Government, SS 2, separation of powers: a lesson_plan record of stages with time, teacher_activity and students_activity, asides under keys',
  reply: json({
    lesson_plan: {
      subject: 'Government',
      class: 'SS 2',
      topic: 'Separation of Powers',
      duration: '40 minutes',
      week: 4,
      objectives: [
        'Explain the meaning of separation of powers.',
        'Name the three organs of government and their functions.',
        'State two merits and two demerits of separation of powers.',
      ],
      instructional_materials: ['Chart of the three organs of government', 'A copy of the 1999 Constitution'],
      previous_knowledge: 'Students have learnt the organs of government.',
      activities: [
        { stage: 'Introduction', time: '5 mins', teacher_activity: 'Asks: Who makes laws in Nigeria?', students_activity: 'Students answer: the National Assembly.' },
        {
          stage: 'Meaning and Origin',
          time: '10 mins',
          teacher_activity: 'Explains that separation of powers means the legislative, executive and judicial powers are held by different organs and persons. Baron de Montesquieu popularised it in The Spirit of the Laws (1748).',
          students_activity: 'Students copy the meaning into their notebooks.',
        },
        {
          stage: 'The Three Organs',
          time: '12 mins',
          teacher_activity: 'Draws a table: Legislature makes laws; Executive carries out laws; Judiciary interprets laws.',
          students_activity: 'Students give a Nigerian example of each organ: National Assembly, the President, the Supreme Court.',
        },
        {
          stage: 'Merits and Demerits',
          time: '8 mins',
          teacher_activity: 'Merits: it prevents tyranny and protects the rights of citizens. Demerits: it can cause delay and deadlock between the organs.',
          students_activity: 'Students discuss in pairs whether Nigeria practises full separation of powers.',
        },
        { stage: 'Evaluation', time: '5 mins', teacher_activity: 'Asks: Which organ interprets the law? Give one demerit of separation of powers.', students_activity: 'Students answer orally.' },
      ],
      assignment: 'Write short notes on checks and balances, with two examples from Nigeria.',
    },
  }),
  objectives: numbered(
    'Explain the meaning of separation of powers.',
    'Name the three organs of government and their functions.',
    'State two merits and two demerits of separation of powers.',
  ),
  rows: [
    stage('Introduction', 5, 'Asks: Who makes laws in Nigeria?', 'Students answer: the National Assembly.'),
    stage('Meaning and Origin', 10,
      'Explains that separation of powers means the legislative, executive and judicial powers are held by different organs and persons.',
      'Baron de Montesquieu popularised it in The Spirit of the Laws (1748).',
      'Students copy the meaning into their notebooks.'),
    stage('The Three Organs', 12,
      'Draws a table: Legislature makes laws; Executive carries out laws; Judiciary interprets laws.',
      'Students give a Nigerian example of each organ: National Assembly, the President, the Supreme Court.'),
    stage('Merits and Demerits', 8,
      'Merits: it prevents tyranny and protects the rights of citizens.',
      'Demerits: it can cause delay and deadlock between the organs.',
      'Students discuss in pairs whether Nigeria practises full separation of powers.'),
    stage('Evaluation', 5, 'Asks: Which organ interprets the law? Give one demerit of separation of powers.', 'Students answer orally.'),
  ],
  inNoRow: [
    'Chart of the three organs of government',
    'A copy of the 1999 Constitution',
    'Students have learnt the organs of government.',
    'Write short notes on checks and balances, with two examples from Nigeria.',
  ],
});

// ---- Agricultural Science, Primary 5: stages with a number of minutes and a list of steps, objectives inline ----

const seedbed = note({
  name: 'Agricultural Science, Primary 5, making a seedbed: a record of stages with numeric minutes and step lists, objectives numbered "1) … 2) …" on one line',
  reply: json({
    title: 'Making a Seedbed',
    subject: 'Agricultural Science',
    class: 'Primary 5',
    objectives: 'Pupils should be able to: 1) list the tools used for making a seedbed 2) make a seedbed of 1 m by 3 m on the school farm',
    materials: ['Cutlass', 'Hoe', 'Rake', 'Pegs and rope', 'Measuring tape', 'Watering can'],
    stages: [
      { name: 'Introduction', minutes: 5, steps: ['Show pupils a picture of a vegetable garden.', 'Ask: where does a farmer first plant tomato seeds?'] },
      { name: 'Tools for the Job', minutes: 5, steps: ['Cutlass for clearing, hoe for digging, rake for levelling.', 'Pupils hold each tool and say its name.'] },
      {
        name: 'Practical on the School Farm',
        minutes: 20,
        steps: [
          'Clear the grass with a cutlass.',
          'Mark out 1 m × 3 m with pegs and rope.',
          'Dig the soil 15–20 cm deep with a hoe and break the clods.',
          'Mix in well-rotted manure and rake the surface level.',
        ],
      },
      { name: 'Cleaning and Storing Tools', minutes: 5, steps: ['Wash the tools, dry them and oil the metal parts.', 'Return the tools to the store.'] },
      { name: 'Evaluation', minutes: 5, steps: ['Why do we break the clods?', 'Name two tools used to make a seedbed.'] },
    ],
  }),
  objectives: numbered('list the tools used for making a seedbed', 'make a seedbed of 1 m by 3 m on the school farm'),
  rows: [
    stage('Introduction', 5, 'Show pupils a picture of a vegetable garden.', 'Ask: where does a farmer first plant tomato seeds?'),
    stage('Tools for the Job', 5, 'Cutlass for clearing, hoe for digging, rake for levelling.', 'Pupils hold each tool and say its name.'),
    stage('Practical on the School Farm', 20,
      'Clear the grass with a cutlass.', 'Mark out 1 m × 3 m with pegs and rope.',
      'Dig the soil 15–20 cm deep with a hoe and break the clods.', 'Mix in well-rotted manure and rake the surface level.'),
    stage('Cleaning and Storing Tools', 5, 'Wash the tools, dry them and oil the metal parts.', 'Return the tools to the store.'),
    stage('Evaluation', 5, 'Why do we break the clods?', 'Name two tools used to make a seedbed.'),
  ],
});

// ---- Social Studies, Primary 2: activities with "5min", objectives parted by semicolons, a total apart ----

const myFamily = note({
  name: 'Social Studies, Primary 2, my family: a record of activities with "duration": "5min", objectives parted by semicolons, a total_time key',
  reply: json({
    title: 'My Family',
    subject: 'Social Studies',
    level: 'Primary 2',
    objectives: 'Pupils should be able to: name the members of a family; state one duty of the father and the mother; draw their own family.',
    activities: [
      { activity: 'Song', duration: '5min', details: "Sing 'Father, Mother, I love you' with actions." },
      { activity: 'Members of the Family', duration: '10min', details: 'Show a family picture. Father, mother, brothers, sisters; grandparents, uncles, aunts and cousins make the extended family.' },
      { activity: 'Duties in the Family', duration: '10min', details: 'Father provides food and school fees. Mother cares for the home and the children. Children run errands and obey their parents.' },
      { activity: 'Drawing', duration: '10min', details: 'Pupils draw their family and write the name of each person under the drawing.' },
      { activity: 'Evaluation', duration: '5min', details: 'Who is your father’s brother? Mention one duty of a child.' },
    ],
    total_time: '40min',
  }),
  objectives: numbered('name the members of a family', 'state one duty of the father and the mother', 'draw their own family.'),
  rows: [
    stage('Song', 5, "Sing 'Father, Mother, I love you' with actions."),
    stage('Members of the Family', 10, 'Show a family picture.', 'Father, mother, brothers, sisters; grandparents, uncles, aunts and cousins make the extended family.'),
    stage('Duties in the Family', 10, 'Father provides food and school fees.', 'Mother cares for the home and the children.', 'Children run errands and obey their parents.'),
    stage('Drawing', 10, 'Pupils draw their family and write the name of each person under the drawing.'),
    stage('Evaluation', 5, 'Who is your father’s brother? Mention one duty of a child.'),
  ],
});

// ---- Business Studies, JSS 3: stages as keys in lower case, a development of named, timed steps ----

const officeEquipment = note({
  name: 'Business Studies, JSS 3, office equipment: a lessonNote record with stages as lower-case keys, a development list of named steps with their own minutes',
  looseTitles: true,
  reply: json({
    lessonNote: {
      topic: 'Office Equipment',
      class: 'JSS 3',
      duration: '40 minutes',
      behaviouralObjectives: ['define office equipment', 'list five office equipment and their uses', 'state two ways of caring for office equipment'],
      introduction: { time: '5 minutes', content: 'The teacher shows a stapler, a perforator and a calculator and asks students to name them.' },
      development: [
        { step: 'Meaning of office equipment', time: '8 minutes', content: 'Office equipment are machines and tools used in the office to make work faster, neater and more accurate.' },
        {
          step: 'Types and uses',
          time: '12 minutes',
          content: 'Photocopier: makes copies of documents. Shredder: destroys secret documents. Franking machine: prints postage on letters. Computer: types, stores and sends documents.',
        },
        { step: 'Care of office equipment', time: '7 minutes', content: 'Cover machines after use; switch off at the socket; service them regularly.' },
      ],
      evaluation: { time: '5 minutes', questions: ['What is a shredder used for?', 'State two ways of caring for a photocopier.'] },
      conclusion: { time: '3 minutes', content: 'The teacher sums up: good equipment saves time, but only when it is well kept.' },
    },
  }),
  objectives: numbered('define office equipment', 'list five office equipment and their uses', 'state two ways of caring for office equipment'),
  rows: [
    stage('Introduction', 5, 'The teacher shows a stapler, a perforator and a calculator and asks students to name them.'),
    stage('Development: Meaning of office equipment', 8, 'Office equipment are machines and tools used in the office to make work faster, neater and more accurate.'),
    stage('Development: Types and uses', 12,
      'Photocopier: makes copies of documents.', 'Shredder: destroys secret documents.',
      'Franking machine: prints postage on letters.', 'Computer: types, stores and sends documents.'),
    stage('Development: Care of office equipment', 7, 'Cover machines after use; switch off at the socket; service them regularly.'),
    stage('Evaluation', 5, 'What is a shredder used for?', 'State two ways of caring for a photocopier.'),
    stage('Conclusion', 3, 'The teacher sums up: good equipment saves time, but only when it is well kept.'),
  ],
});

// ---- Hausa, JSS 1: a procedure of named, timed steps holding the whole lesson, Hausa with its hooked letters ----

const haObj1 = 'Su gane haruffa masu ƙugiya: ɓ, ɗ, ƙ, ƴ';
const haObj2 = 'Su rubuta kalmomi masu ɗauke da su';
const haObj3 = 'Su karanta gajerun jimloli a fili';
const haIntro = 'Malami ya gaida ɗalibai: "Sànnu da zuwa!" Ɗalibai su amsa: "Yâuwa, sànnu!"';
const haLetters = 'ɓ (b mai ƙugiya), ɗ (d mai ƙugiya), ƙ (k mai ƙugiya), ƴ (y mai ƙugiya)';
const haWords = 'ɓera — rat; ɗaki — room; ƙofa — door; ƙwai — egg';
const haSentence = 'Ɗan’uwana yana cikin ɗaki.';
const haSentence2 = 'Ɓera ya shiga ƙofa.';

const hookedLetters = note({
  name: 'Hausa, JSS 1, the hooked letters (haruffa masu ƙugiya): a procedure of named, timed steps that holds the whole lesson, stages named in Hausa, objectives lettered',
  reply: json({
    lesson: {
      subject: 'Hausa',
      class: 'JSS 1',
      topic: 'Haruffa Masu Ƙugiya (Hooked Letters)',
      duration: '40 mins',
      objectives: `a. ${haObj1}\nb. ${haObj2}\nc. ${haObj3}`,
      teaching_aids: 'Katin haruffa (letter cards), allo, alli',
    },
    procedure: [
      { step: 1, title: 'Gabatarwa (Introduction)', time: '5 mins', teacher: haIntro, students: 'Ɗalibai suna amsa gaisuwa.' },
      { step: 2, title: 'Haruffa Masu Ƙugiya', time: '10 mins', teacher: `Malami ya rubuta a kan allo: ${haLetters}`, students: 'Ɗalibai suna furta kowane harafi.' },
      { step: 3, title: 'Kalmomi (Words)', time: '10 mins', teacher: haWords, students: 'Ɗalibai suna rubuta kalmomin a littattafansu.' },
      { step: 4, title: 'Karatu (Reading)', time: '10 mins', teacher: `Malami ya karanta: ${haSentence} ${haSentence2}`, students: 'Ɗalibai suna karantawa bi da bi.' },
      { step: 5, title: 'Kimantawa (Evaluation)', time: '5 mins', teacher: 'Rubuta kalmomi uku masu ɗauke da ƙ.', students: 'Ɗalibai suna rubutawa.' },
    ],
  }),
  objectives: numbered(haObj1, haObj2, haObj3),
  rows: [
    stage('Gabatarwa (Introduction)', 5, haIntro, 'Ɗalibai suna amsa gaisuwa.'),
    stage('Haruffa Masu Ƙugiya', 10, haLetters, 'Ɗalibai suna furta kowane harafi.'),
    stage('Kalmomi (Words)', 10, haWords, 'Ɗalibai suna rubuta kalmomin a littattafansu.'),
    stage('Karatu (Reading)', 10, haSentence, haSentence2, 'Ɗalibai suna karantawa bi da bi.'),
    stage('Kimantawa (Evaluation)', 5, 'Rubuta kalmomi uku masu ɗauke da ƙ.', 'Ɗalibai suna rubutawa.'),
  ],
  inNoRow: ['Katin haruffa (letter cards), allo, alli'],
});

// ---- Literature in English, SS 3: a lessonPlan record whose steps carry a number of minutes in "duration" ----

const lionAndJewel = note({
  name: 'Literature in English, SS 3, themes in The Lion and the Jewel: a lessonPlan record of steps with stepNumber, title and a numeric duration in minutes, one objective as a sentence',
  reply: json({
    lessonPlan: {
      title: 'Themes in Wole Soyinka’s The Lion and the Jewel',
      subject: 'Literature in English',
      classLevel: 'SS 3',
      duration: 40,
      objectives: 'Students will be able to discuss the major themes of the play and relate them to modern Nigerian society.',
      steps: [
        { stepNumber: 1, title: 'Recap of the Plot', duration: 8, description: 'Students retell the story of Sidi, Lakunle and Baroka in Ilujinle, scene by scene: Morning, Noon, Night.' },
        { stepNumber: 2, title: 'Tradition versus Modernity', duration: 10, description: 'Lakunle stands for half-baked modernity; Baroka stands for tradition. Baroka wins Sidi, so tradition seems to triumph.' },
        { stepNumber: 3, title: 'Love, Marriage and the Bride Price', duration: 8, description: 'Lakunle refuses to pay the bride price and calls it a savage custom. Sidi insists on it because it shows her worth.' },
        { stepNumber: 4, title: 'The Role of Women', duration: 7, description: 'Sadiku, the head wife, and Sidi show how women are valued and used in the village.' },
        { stepNumber: 5, title: 'Group Discussion and Evaluation', duration: 7, description: 'Groups answer: Is Baroka’s victory a victory for tradition? Give two reasons from the text.' },
      ],
    },
  }),
  objectives: numbered('discuss the major themes of the play and relate them to modern Nigerian society.'),
  rows: [
    stage('Recap of the Plot', 8, 'Students retell the story of Sidi, Lakunle and Baroka in Ilujinle, scene by scene: Morning, Noon, Night.'),
    stage('Tradition versus Modernity', 10, 'Lakunle stands for half-baked modernity; Baroka stands for tradition.', 'Baroka wins Sidi, so tradition seems to triumph.'),
    stage('Love, Marriage and the Bride Price', 8, 'Lakunle refuses to pay the bride price and calls it a savage custom.', 'Sidi insists on it because it shows her worth.'),
    stage('The Role of Women', 7, 'Sadiku, the head wife, and Sidi show how women are valued and used in the village.'),
    stage('Group Discussion and Evaluation', 7, 'Groups answer: Is Baroka’s victory a victory for tradition? Give two reasons from the text.'),
  ],
});

// ---- Security Education, JSS 2: a procedure of unnamed "Step n" items with minutes, a conclusion without minutes ----

const kidnapping = note({
  name: 'Security Education, JSS 2, kidnapping, prevention and reporting: a record whose procedure holds unnamed timed steps, a conclusion without minutes, asides under keys',
  looseTitles: true,
  reply: json({
    subject: 'Security Education',
    class: 'JSS 2',
    topic: 'Kidnapping: Prevention and Reporting',
    duration: '40 minutes',
    specific_objectives: [
      'Explain what kidnapping is',
      'Mention three signs of a kidnap attempt',
      'State four ways to stay safe',
      'Name the people and agencies to report to',
    ],
    entry_behaviour: 'Students have heard news reports of kidnapping on radio and television.',
    introduction: { time: '5 minutes', activity: 'The teacher reads a short news report of schoolchildren kidnapped and later rescued, and asks how they feel.' },
    procedure: [
      { label: 'Step 1', time: '10 minutes', content: 'Kidnapping is taking a person away by force or by trick and holding him or her, often for ransom.' },
      { label: 'Step 2', time: '10 minutes', content: 'Signs: a stranger who offers a lift or gifts, a car that follows you, someone asking about your parents’ money. Never accept a lift or gifts from strangers; walk in groups; tell your parents where you are going; do not post your location online.' },
      { label: 'Step 3', time: '5 minutes', content: 'Report to your parents, teachers, the police (dial 112) or the nearest vigilance group.' },
    ],
    evaluation: { time: '5 minutes', questions: ['What is kidnapping?', 'State two ways of staying safe on your way home.'] },
    conclusion: 'Stay alert, stay in groups and report anything strange.',
    assignment: 'Draw a poster on “Say No to Strangers”.',
  }),
  objectives: numbered('Explain what kidnapping is', 'Mention three signs of a kidnap attempt', 'State four ways to stay safe', 'Name the people and agencies to report to'),
  rows: [
    stage('Introduction', 5, 'The teacher reads a short news report of schoolchildren kidnapped and later rescued, and asks how they feel.'),
    stage('Procedure', 25,
      'Kidnapping is taking a person away by force or by trick and holding him or her, often for ransom.',
      'Signs: a stranger who offers a lift or gifts, a car that follows you, someone asking about your parents’ money.',
      'Never accept a lift or gifts from strangers; walk in groups; tell your parents where you are going; do not post your location online.',
      'Report to your parents, teachers, the police (dial 112) or the nearest vigilance group.'),
    stage('Evaluation', 5, 'What is kidnapping?', 'State two ways of staying safe on your way home.'),
    stage('Conclusion', null, 'Stay alert, stay in groups and report anything strange.'),
  ],
  inNoRow: ['Students have heard news reports of kidnapping on radio and television.', 'Draw a poster on “Say No to Strangers”.'],
});

// ---- Cultural and Creative Arts, Primary 4: capitalised keys, "(n minutes)" in a Time key, a safety note in a stage ----

const adire = note({
  name: 'Cultural and Creative Arts, Primary 4, tie and dye (adire): a LessonPlan record with capitalised keys, "Time": "(10 minutes)", a safety note inside a stage',
  reply: json({
    LessonPlan: {
      Subject: 'Cultural and Creative Arts',
      Class: 'Primary 4',
      Topic: 'Tie and Dye (Adire)',
      Duration: '40 minutes',
      Objectives: '(i) name the materials used for tie and dye\n(ii) tie a cloth using the marble and folding methods\n(iii) dye, rinse and dry the cloth',
      Materials: ['White cotton cloth', 'Indigo or packaged dye', 'Caustic soda and hydrosulphite', 'Rubber bands, raffia and marbles', 'Bowls and rubber gloves'],
      Activities: [
        { Title: 'Looking at Adire', Time: '(5 minutes)', Teacher: 'Shows adire cloths from Abeokuta and asks pupils to describe the patterns.', Pupils: 'Describe circles, lines and stripes.' },
        { Title: 'Tying the Cloth', Time: '(10 minutes)', Teacher: 'Demonstrates tying marbles into the cloth with rubber bands, and folding and tying with raffia.', Pupils: 'Tie their own pieces of cloth.' },
        {
          Title: 'Dyeing',
          Time: '(10 minutes)',
          Teacher: 'Soaks the tied cloth in the dye bath for 10 minutes.',
          Pupils: 'Watch the colour change from green to blue as the cloth meets the air.',
          Safety: 'Wear rubber gloves; the dye stains the skin and the caustic soda burns.',
        },
        { Title: 'Rinsing and Drying', Time: '(10 minutes)', Teacher: 'Rinses the cloth in clean water, removes the ties and spreads it to dry in the shade.', Pupils: 'Untie their cloths and see the patterns.' },
        { Title: 'Display and Appraisal', Time: '(5 minutes)', Teacher: 'Hangs the cloths on a line.', Pupils: 'Say which pattern they like best and why.' },
      ],
    },
  }),
  objectives: numbered('name the materials used for tie and dye', 'tie a cloth using the marble and folding methods', 'dye, rinse and dry the cloth'),
  rows: [
    stage('Looking at Adire', 5, 'Shows adire cloths from Abeokuta and asks pupils to describe the patterns.', 'Describe circles, lines and stripes.'),
    stage('Tying the Cloth', 10, 'Demonstrates tying marbles into the cloth with rubber bands, and folding and tying with raffia.', 'Tie their own pieces of cloth.'),
    stage('Dyeing', 10, 'Soaks the tied cloth in the dye bath for 10 minutes.', 'Watch the colour change from green to blue as the cloth meets the air.', 'Wear rubber gloves; the dye stains the skin and the caustic soda burns.'),
    stage('Rinsing and Drying', 10, 'Rinses the cloth in clean water, removes the ties and spreads it to dry in the shade.', 'Untie their cloths and see the patterns.'),
    stage('Display and Appraisal', 5, 'Hangs the cloths on a line.', 'Say which pattern they like best and why.'),
  ],
  inNoRow: ['White cotton cloth', 'Indigo or packaged dye', 'Caustic soda and hydrosulphite', 'Rubber bands, raffia and marbles', 'Bowls and rubber gloves'],
});

// ---- Igbo, JSS 2: a record in a ```json fence between a greeting and a wish, phases named in Igbo with duration_minutes ----

const igObj = ['Kọwaa ihe ilu bụ', 'Kwuo ilu Igbo ise na nkọwa ha', "Jiri ilu mee ahịrịokwu"];
const igOpen = 'Onye nkuzi kwuru ilu: "Onye wetara ọjị, wetara ndụ." Ụmụ akwụkwọ kọwara ihe ọ pụtara.';
const igMeaning = 'Ilu bụ okwu nwere nzuzo, nke ndị okenye ji akọwa okwu n’ụzọ dị mkpụmkpụ.';
const igIlu = [
  'Egbe bere, ugo bere; nke sị ibe ya ebela, nku kwaa ya. — Live and let live.',
  'Onye aghala nwanne ya. — Do not abandon your kin.',
  'Ihe onye metara, ọ bụrụ ya. — As you make your bed, so you lie on it.',
];
const igEval = 'Kwuo ilu abụọ ma kọwaa ha.';

const igboProverbs = note({
  name: 'Igbo, JSS 2, proverbs (ilu): a record inside a ```json fence between a greeting and a wish, phases named in Igbo with duration_minutes, learning outcomes in Igbo',
  reply: lines(
    'Ndewo! Here is the lesson plan in JSON as requested:',
    '',
    '```json',
    json({
      lesson_title: 'Ilu Igbo (Igbo Proverbs)',
      class: 'JSS 2',
      learning_outcomes: igObj,
      lesson_flow: [
        { phase: 'Mmalite (Introduction)', duration_minutes: 5, activities: [igOpen] },
        { phase: 'Nkọwa Ilu (Meaning of Proverbs)', duration_minutes: 10, activities: [igMeaning] },
        { phase: 'Ọmụmaatụ Ilu (Examples)', duration_minutes: 15, activities: igIlu },
        { phase: 'Nyocha (Evaluation)', duration_minutes: 10, activities: [igEval] },
      ],
      homework: 'Dee ilu iri na nkọwa ha.',
    }),
    '```',
    '',
    'I hope this helps your class. Daalụ!',
  ),
  objectives: numbered(...igObj),
  rows: [
    stage('Mmalite (Introduction)', 5, igOpen),
    stage('Nkọwa Ilu (Meaning of Proverbs)', 10, igMeaning),
    stage('Ọmụmaatụ Ilu (Examples)', 15, ...igIlu),
    stage('Nyocha (Evaluation)', 10, igEval),
  ],
  inNoRow: ['Dee ilu iri na nkọwa ha.', 'Ndewo! Here is the lesson plan in JSON as requested:', 'I hope this helps your class. Daalụ!'],
});

// ---- Economics, SS 3: the minutes in a time_allocation record apart from the content record that names the stages ----

const nationalIncome = note({
  name: 'Economics, SS 3, national income: a record whose time_allocation keys give the minutes apart from the content keys that hold the stages, one objective as a sentence, formulas with signs and naira in trillions',
  reply: json({
    topic: 'National Income: GDP, GNP and NNP',
    class: 'SS 3',
    duration: '40 minutes',
    objectives: 'Students should be able to define national income, distinguish GDP from GNP and compute GNP and NNP from given data.',
    time_allocation: { Introduction: '5 min', 'Basic Concepts': '12 min', Computation: '15 min', Evaluation: '8 min' },
    content: {
      Introduction: 'Ask: if every worker in Nigeria added up what they produced this year, what would we call the total?',
      'Basic Concepts': [
        'National income is the total money value of all goods and services produced in a country in a year.',
        'GDP counts production inside the country, whoever owns the factors.',
        'GNP = GDP + net factor income from abroad.',
      ],
      Computation: [
        'GDP = ₦250 trillion; net factor income from abroad = −₦5 trillion',
        'GNP = ₦250 trillion + (−₦5 trillion) = ₦245 trillion',
        'Depreciation = ₦20 trillion, so NNP = GNP − Depreciation = ₦245 trillion − ₦20 trillion = ₦225 trillion',
      ],
      Evaluation: 'GDP is ₦180 trillion and net factor income is ₦3 trillion. Find GNP.',
    },
  }),
  objectives: numbered('define national income, distinguish GDP from GNP and compute GNP and NNP from given data.'),
  rows: [
    stage('Introduction', 5, 'Ask: if every worker in Nigeria added up what they produced this year, what would we call the total?'),
    stage('Basic Concepts', 12,
      'National income is the total money value of all goods and services produced in a country in a year.',
      'GDP counts production inside the country, whoever owns the factors.',
      'GNP = GDP + net factor income from abroad.'),
    stage('Computation', 15,
      'GDP = ₦250 trillion; net factor income from abroad = −₦5 trillion',
      'GNP = ₦250 trillion + (−₦5 trillion) = ₦245 trillion',
      'Depreciation = ₦20 trillion, so NNP = GNP − Depreciation = ₦245 trillion − ₦20 trillion = ₦225 trillion'),
    stage('Evaluation', 8, 'GDP is ₦180 trillion and net factor income is ₦3 trillion. Find GNP.'),
  ],
});

export const RECORD_NOTES_13: CorpusNote[] = [
  separationOfPowers,
  seedbed,
  myFamily,
  officeEquipment,
  hookedLetters,
  lionAndJewel,
  kidnapping,
  adire,
  igboProverbs,
  nationalIncome,
];
