// Twenty-first set, Markdown carried in JSON: a record holding the lesson as Markdown (lesson_plan, content,
// response, notes…), or the whole answer one JSON string of Markdown, in English, literature, economics, PHE,
// civic education, home economics, computing and Yoruba. Written without a look at how the planner reads an
// answer, as a regression set: each truth is what a teacher wants from the note alone.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

/** Nouns: a lesson_plan string of Markdown with bold particulars and "## n. Name (n mins)" headings. */
const nouns = (): CorpusNote => {
  const intro = ['Teacher points at objects in the class: chair, window, Tunde, chalk.', 'Pupils say the names of other things they can see.'];
  const meaning = 'A noun is the name of a person, animal, place or thing.';
  const kinds = ['**Proper nouns**: Lagos, Chinwe, River Niger, Monday', '**Common nouns**: boy, market, goat, book', '**Collective nouns**: a flock of birds, a team of players', '**Abstract nouns**: honesty, joy, fear'];
  const exercise = ['Underline the nouns: "Amaka bought three oranges at Oja-Oba market."', 'Give the collective noun for a group of soldiers.'];
  const summary = 'Every sentence you speak has at least one noun.';
  const materials = 'Flash cards, a wall chart of nouns';
  const md = lines(
    '# Lesson Plan: Nouns',
    '**Subject:** English Language  ',
    '**Class:** JSS 1  ',
    '**Duration:** 40 minutes  ',
    `**Instructional materials:** ${materials}`,
    '',
    '## Objectives',
    'By the end of the lesson, students should be able to:',
    '1. define a noun;',
    '2. identify four kinds of nouns;',
    '3. use nouns correctly in sentences.',
    '',
    '## 1. Introduction (5 mins)',
    ...intro.map((l) => `- ${l}`),
    '',
    '## 2. Meaning of a Noun (5 mins)',
    meaning,
    '',
    '## 3. Kinds of Nouns (15 mins)',
    ...kinds.map((l) => `- ${l}`),
    '',
    '## 4. Class Exercise (10 mins)',
    ...exercise.map((l, n) => `${n + 1}. ${l}`),
    '',
    '## 5. Summary (5 mins)',
    summary,
  );
  return note({
    name: 'English Language, JSS 1, nouns: a lesson_plan string of Markdown with bold particulars and "## n. Name (n mins)" headings',
    reply: json({ lesson_plan: md }),
    objectives: numbered('define a noun', 'identify four kinds of nouns', 'use nouns correctly in sentences.'),
    rows: [
      stage('Introduction', 5, ...intro),
      stage('Meaning of a Noun', 5, meaning),
      stage('Kinds of Nouns', 15, ...kinds),
      stage('Class Exercise', 10, ...exercise),
      stage('Summary', 5, summary),
    ],
    inNoRow: [materials, 'By the end of the lesson, students should be able to'],
  });
};

/** Elements of drama: the whole answer one JSON string, bold stage names with a "Time:" line under each. */
const dramaElements = (): CorpusNote => {
  const a = ['Teacher asks: What makes a Nollywood film interesting to watch?', 'Students mention the story, the actors and the costumes.'];
  const b = ['**Plot** — the arrangement of events (exposition, rising action, climax, falling action, resolution)', '**Characters** — the persons in the play: protagonist and antagonist', '**Setting** — the time and place of the action', '**Dialogue** — the conversation between characters', '**Conflict** — the struggle that drives the action'];
  const c = 'Students read Act One, Scene One of "The Lion and the Jewel" aloud in roles and name the setting and the main characters.';
  const d = ['Define plot.', 'Differentiate between a protagonist and an antagonist.'];
  const assignment = 'Read the rest of Act One and write the conflict in five sentences.';
  const md = lines(
    '## Topic: Elements of Drama',
    '**Class:** SS 1 | **Subject:** Literature-in-English',
    '',
    '**Objectives:** Students should be able to list the elements of drama and identify them in a play text.',
    '',
    '**Introduction**',
    'Time: 5 minutes',
    ...a,
    '',
    '**Explanation of the Elements**',
    'Time: 15 minutes',
    ...b.map((l) => `* ${l}`),
    '',
    '**Reading in Roles**',
    'Time: 12 minutes',
    c,
    '',
    '**Evaluation**',
    'Time: 8 minutes',
    ...d.map((l) => `- ${l}`),
    '',
    `**Assignment:** ${assignment}`,
  );
  return note({
    name: 'Literature in English, SS 1, elements of drama: the whole answer one JSON string of Markdown, bold stage names with a "Time:" line',
    reply: JSON.stringify(md),
    objectives: numbered('list the elements of drama and identify them in a play text.'),
    rows: [
      stage('Introduction', 5, ...a),
      stage('Explanation of the Elements', 15, ...b),
      stage('Reading in Roles', 12, c),
      stage('Evaluation', 8, ...d),
    ],
    inNoRow: [assignment],
  });
};

/** National income: a record whose content is a Markdown table of stages, with the income formula and naira working. */
const nationalIncome = (): CorpusNote => {
  const rows = [
    { s: 'Introduction', m: 5, t: 'Asks why Nigeria rebased its GDP in 2014', p: 'Give guesses and discuss' },
    { s: 'Concepts', m: 10, t: 'Explains GDP, GNP and NNP; writes GNP = GDP + net factor income from abroad', p: 'Copy the definitions' },
    { s: 'Expenditure Approach', m: 12, t: 'Writes GDP = C + I + G + (X − M) and works GDP = ₦40bn + ₦15bn + ₦10bn + (₦8bn − ₦5bn) = ₦68bn', p: 'Solve a similar example in pairs' },
    { s: 'Problems of Measurement', m: 8, t: 'Discusses double counting, the informal sector and poor records', p: 'Give local examples of unrecorded output' },
    { s: 'Evaluation', m: 5, t: 'Asks: If GDP is ₦500bn and net factor income is −₦20bn, find GNP', p: 'Answer: ₦480bn' },
  ];
  const content = lines(
    '### National Income Accounting — SS 3 Economics (40 minutes)',
    '',
    '**Objectives**',
    '- Define GDP, GNP and NNP',
    '- Calculate GDP by the expenditure approach',
    '- Explain the problems of measuring national income in Nigeria',
    '',
    '| Stage | Time | Teacher\'s Activity | Students\' Activity |',
    '|---|---|---|---|',
    ...rows.map((r) => `| ${r.s} | ${r.m} min | ${r.t} | ${r.p} |`),
    '',
    '**Reference:** Essential Economics for SS, chapter 14',
  );
  return note({
    name: 'Economics, SS 3, national income: a record whose content is a Markdown table of stages, the formula and naira working in cells',
    reply: json({ title: 'National Income Accounting', classLevel: 'SS 3', subject: 'Economics', content }),
    objectives: numbered('Define GDP, GNP and NNP', 'Calculate GDP by the expenditure approach', 'Explain the problems of measuring national income in Nigeria'),
    rows: rows.map((r) => stage(r.s, r.m, r.t, r.p)),
    inNoRow: ['Essential Economics for SS, chapter 14'],
  });
};

/** Personal hygiene: a response string with bold "Step n: Name (n minutes)" lines and a song as a stage. */
const hygiene = (): CorpusNote => {
  const s1 = 'Teacher shows two pictures: a clean boy and a dirty boy. Pupils say which one they like and why.';
  const s2 = ['Bathe every day with soap and water.', 'Brush your teeth in the morning and at night.', 'Cut your nails and keep them clean.', 'Wash your hands after using the toilet and before eating.'];
  const s3 = 'Teacher demonstrates hand washing with soap for as long as it takes to sing "Happy Birthday" twice (about 20 seconds); pupils take turns at the tap.';
  const song = ['This is the way we wash our hands, wash our hands, wash our hands,', 'This is the way we wash our hands early in the morning.'];
  const s5 = 'Pupils point to pictures of clean habits on the chart.';
  const md = lines(
    'Here is a simple lesson for Primary 1 pupils.',
    '',
    '**Topic:** Personal Hygiene  ',
    '**Teaching aids:** soap, a bucket of water, a towel, pictures of clean and dirty children',
    '',
    '**Step 1: Introduction (5 minutes)**',
    s1,
    '',
    '**Step 2: Ways of Keeping the Body Clean (10 minutes)**',
    ...s2.map((l) => `- ${l}`),
    '',
    '**Step 3: Hand Washing Practice (10 minutes)**',
    s3,
    '',
    '**Step 4: Song (5 minutes)**',
    ...song.map((l) => `> ${l}`),
    '',
    '**Step 5: Evaluation (5 minutes)**',
    s5,
  );
  return note({
    name: 'Physical and Health Education, Pry 1, personal hygiene: a response string with bold "Step n: Name (n minutes)" lines, a song stage',
    reply: json({ response: md }),
    objectives: null,
    rows: [
      stage('Introduction', 5, s1),
      stage('Ways of Keeping the Body Clean', 10, ...s2),
      stage('Hand Washing Practice', 10, s3),
      stage('Song', 5, ...song),
      stage('Evaluation', 5, s5),
    ],
    inNoRow: ['soap, a bucket of water, a towel, pictures of clean and dirty children', 'Here is a simple lesson for Primary 1 pupils'],
  });
};

/** Human rights: the Nigerian template in a lessonNote string, PRESENTATION over named timed steps, then evaluation. */
const humanRights = (): CorpusNote => {
  const st = [
    { n: 'Introduction', m: 5, t: 'Teacher asks students what happens when a person is arrested and detained without trial.', p: 'Students share news stories they have heard.' },
    { n: 'Meaning of Human Rights', m: 10, t: 'Teacher explains that human rights are the basic rights and freedoms every person is entitled to because he is human.', p: 'Students write the definition.' },
    { n: 'Fundamental Human Rights in the 1999 Constitution', m: 10, t: 'Teacher lists: right to life, dignity of the human person, personal liberty, fair hearing, private and family life, freedom of thought, conscience and religion, freedom of expression, movement and association (Chapter IV, sections 33–46).', p: 'Students read the sections from copies of the Constitution.' },
    { n: 'Protection of Human Rights', m: 5, t: 'Teacher discusses the courts, the National Human Rights Commission, the press and NGOs.', p: 'Students name one NGO that defends human rights.' },
  ];
  const ev = ['Define human rights.', 'List five fundamental human rights in the 1999 Constitution.', 'Mention two bodies that protect human rights in Nigeria.'];
  const concl = 'Teacher summarises the lesson and writes a note on the board.';
  const prev = 'Students have learnt about the Constitution in JSS 3.';
  const assignment = 'Write on three ways human rights are abused in Nigeria.';
  const md = lines(
    'SUBJECT: Civic Education',
    'CLASS: SS 3',
    'TOPIC: Human Rights',
    'DURATION: 40 minutes',
    '',
    'BEHAVIOURAL OBJECTIVES: At the end of the lesson, students should be able to:',
    '(i) define human rights',
    '(ii) list the fundamental human rights in the 1999 Constitution',
    '(iii) explain ways of protecting human rights.',
    '',
    `PREVIOUS KNOWLEDGE: ${prev}`,
    'INSTRUCTIONAL MATERIALS: Copies of the 1999 Constitution, newspaper cuttings',
    '',
    'PRESENTATION:',
    ...st.flatMap((s, i) => [
      `Step ${['I', 'II', 'III', 'IV'][i]}: ${s.n} (${s.m} mins)`,
      `Teacher's Activity: ${s.t}`,
      `Students' Activity: ${s.p}`,
      '',
    ]),
    'EVALUATION (5 mins):',
    ...ev.map((e, i) => `${i + 1}. ${e}`),
    '',
    `CONCLUSION (5 mins): ${concl}`,
    '',
    `ASSIGNMENT: ${assignment}`,
  );
  return note({
    name: 'Civic Education, SS 3, human rights: the Nigerian template in a lessonNote string, PRESENTATION over named timed steps',
    reply: json({ lessonNote: md }),
    looseTitles: true,
    objectives: numbered('define human rights', 'list the fundamental human rights in the 1999 Constitution', 'explain ways of protecting human rights.'),
    rows: [
      ...st.map((s) => stage(s.n, s.m, s.t, s.p)),
      stage('Evaluation', 5, ...ev),
      stage('Conclusion', 5, concl),
    ],
    inNoRow: [prev, 'Copies of the 1999 Constitution, newspaper cuttings', assignment, 'SUBJECT: Civic Education', 'TOPIC: Human Rights'],
  });
};

/** Balanced diet: a fenced JSON record of notes in Markdown, chatter outside, a food table inside a stage. */
const balancedDiet = (): CorpusNote => {
  const warm = 'Pupils tell the class what they ate for breakfast this morning.';
  const table = ['| Class of food | Examples | Use in the body |', '|---|---|---|', '| Carbohydrates | rice, yam, garri | give energy |', '| Proteins | beans, fish, eggs | body building |', '| Fats and oils | palm oil, groundnut oil | give heat and energy |', '| Vitamins and minerals | oranges, ugwu, carrots | protect against disease |', '| Water | clean water | helps digestion |'];
  const diet = 'A balanced diet contains all the classes of food in the right quantity. Example: rice, beans, fried fish, vegetable stew and an orange.';
  const group = 'Each group plans a balanced lunch from picture cards of Nigerian foods.';
  const closing = 'Which class of food helps us grow?';
  const md = lines(
    '## Balanced Diet (Home Economics, Primary 4)',
    '',
    '### Warm-up — 5 min',
    warm,
    '',
    '### Classes of Food — 15 min',
    ...table,
    '',
    '### What Is a Balanced Diet? — 8 min',
    diet,
    '',
    '### Group Work — 8 min',
    group,
    '',
    '### Closing Question — 4 min',
    closing,
  );
  return note({
    name: 'Home Economics, Pry 4, balanced diet: a fenced JSON record of Markdown notes with chatter outside, a food table inside a stage',
    reply: lines('Okay, here is the lesson plan in JSON format as requested:', '', '```json', json({ notes: md, mode: 'whiteboard' }), '```', '', 'Let me know if you need the evaluation questions expanded.'),
    objectives: null,
    rows: [
      stage('Warm-up', 5, warm),
      stage('Classes of Food', 15, 'Carbohydrates', 'rice, yam, garri', 'give energy', 'beans, fish, eggs', 'body building', 'palm oil, groundnut oil', 'oranges, ugwu, carrots', 'protect against disease', 'helps digestion'),
      stage('What Is a Balanced Diet?', 8, diet),
      stage('Group Work', 8, group),
      stage('Closing Question', 4, closing),
    ],
    inNoRow: ['Okay, here is the lesson plan in JSON format as requested', 'Let me know if you need the evaluation questions expanded'],
  });
};

/** Using the mouse: a nested record holding Markdown notes with "### Activity n: Name (n min)" and an untimed wrap-up. */
const usingTheMouse = (): CorpusNote => {
  const a1 = ['Teacher holds up a mouse and names its parts: left button, right button, scroll wheel.', 'Pupils hold the mouse with the index finger on the left button.'];
  const a2 = ['Click: press and release the left button once.', 'Double-click: press the left button twice quickly to open a folder.', 'Right-click: press the right button to see more options.'];
  const a3 = 'Pupils open Paint and drag the mouse to draw a house, then save it.';
  const wrap = 'Pupils shut down the computers properly: Start → Power → Shut down.';
  const md = lines(
    '**Objective:** Pupils should be able to hold the mouse correctly and click, double-click, right-click and drag.',
    '',
    '### Activity 1: Parts of the Mouse (10 min)',
    ...a1.map((l) => `- ${l}`),
    '',
    '### Activity 2: Mouse Actions (15 min)',
    ...a2.map((l) => `- ${l}`),
    '',
    '### Activity 3: Drag and Draw (10 min)',
    a3,
    '',
    '### Wrap-up',
    wrap,
  );
  return note({
    name: 'Computer Studies, Pry 4, using the mouse: a nested record of Markdown notes with "### Activity n: Name (n min)", an untimed wrap-up',
    reply: json({ lesson: { title: 'Using the Mouse', class: 'Primary 4', subject: 'Computer Studies', notes: md } }),
    objectives: numbered('hold the mouse correctly and click, double-click, right-click and drag.'),
    rows: [
      stage('Parts of the Mouse', 10, ...a1),
      stage('Mouse Actions', 15, ...a2),
      stage('Drag and Draw', 10, a3),
      stage('Wrap-up', null, wrap),
    ],
  });
};

/** Parts of the body in Yoruba: the whole answer a JSON string, numbered stages with "(ìṣẹ́jú n)" and a song. */
const yorubaBody = (): CorpusNote => {
  const s1 = 'Olùkọ́ kọ orin "Orí, èjìká, orúnkún, ẹsẹ̀" pẹ̀lú àwọn ọmọ.';
  const s2 = ['orí – head', 'ojú – eye', 'etí – ear', 'imú – nose', 'ẹnu – mouth', 'ọwọ́ – hand', 'ẹsẹ̀ – leg'];
  const s3 = 'Olùkọ́ fọwọ́ kan ẹ̀yà ara kan; àwọn ọmọ sọ orúkọ rẹ̀ ní Yorùbá.';
  const s4 = 'Kí ni à ń fi ojú ṣe? Kí ni à ń fi etí ṣe?';
  const md = lines(
    'Ẹ̀kọ́: Àwọn Ẹ̀yà Ara',
    'Kíláàsì: Primary 1',
    '',
    'Àfojúsùn: Ní òpin ẹ̀kọ́ yìí, àwọn ọmọ yóò lè:',
    '- dárúkọ ẹ̀yà ara méje ní èdè Yorùbá',
    '- tọ́ka sí ẹ̀yà ara kọ̀ọ̀kan lára ara wọn',
    '',
    '1. Ìfáárà (ìṣẹ́jú 5)',
    s1,
    '',
    '2. Orúkọ Ẹ̀yà Ara (ìṣẹ́jú 15)',
    ...s2.map((l) => `   - ${l}`),
    '',
    '3. Eré Ìdárayá (ìṣẹ́jú 10)',
    s3,
    '',
    '4. Ìgbéléwọ̀n (ìṣẹ́jú 10)',
    s4,
  );
  return note({
    name: 'Yoruba, Pry 1, àwọn ẹ̀yà ara (parts of the body): the whole answer a JSON string, numbered stages with "(ìṣẹ́jú n)"',
    reply: JSON.stringify(md),
    objectives: numbered('dárúkọ ẹ̀yà ara méje ní èdè Yorùbá', 'tọ́ka sí ẹ̀yà ara kọ̀ọ̀kan lára ara wọn'),
    rows: [
      stage('Ìfáárà', 5, s1),
      stage('Orúkọ Ẹ̀yà Ara', 15, ...s2),
      stage('Eré Ìdárayá', 10, s3),
      stage('Ìgbéléwọ̀n', 10, s4),
    ],
    inNoRow: ['Ẹ̀kọ́: Àwọn Ẹ̀yà Ara', 'Kíláàsì: Primary 1'],
  });
};

/** Poultry housing: an answer string of Markdown with "#### Name — _n minutes_" headings and a bold-lettered objectives list. */
const poultryHousing = (): CorpusNote => {
  const a = 'Teacher asks students who keeps chickens at home and where the birds sleep at night.';
  const b = ['**Deep litter system**: birds are kept in a house with wood shavings on the floor.', '**Battery cage system**: birds are kept in wire cages; eggs roll out for collection.', '**Free range system**: birds roam about during the day and return at night.'];
  const c = ['Good ventilation: the long side of the house faces east–west.', 'A floor space of about 0.3 m² per layer in deep litter.', 'Clean water, feeders and a foot dip at the door.'];
  const d = 'Students visit the school poultry and note the system used, then report.';
  const e = ['Mention three systems of poultry keeping.', 'Give two advantages of the battery cage system.'];
  const md = lines(
    '### Topic: Poultry Housing — JSS 2 Agricultural Science',
    '',
    '**Learning objectives:**',
    '**a.** describe three systems of poultry housing',
    '**b.** state the features of a good poultry house',
    '**c.** compare the deep litter and battery cage systems',
    '',
    '#### Set Induction — _5 minutes_',
    a,
    '',
    '#### Systems of Poultry Housing — _12 minutes_',
    ...b.map((x) => `- ${x}`),
    '',
    '#### Features of a Good Poultry House — _8 minutes_',
    ...c.map((x) => `- ${x}`),
    '',
    '#### Field Visit — _10 minutes_',
    d,
    '',
    '#### Evaluation — _5 minutes_',
    ...e.map((x, n) => `${n + 1}. ${x}`),
  );
  return note({
    name: 'Agricultural Science, JSS 2, poultry housing: an answer string of Markdown with "#### Name — _n minutes_" headings, bold-lettered objectives',
    reply: json({ answer: md }),
    objectives: numbered('describe three systems of poultry housing', 'state the features of a good poultry house', 'compare the deep litter and battery cage systems'),
    rows: [
      stage('Set Induction', 5, a),
      stage('Systems of Poultry Housing', 12, ...b),
      stage('Features of a Good Poultry House', 8, ...c),
      stage('Field Visit', 10, d),
      stage('Evaluation', 5, ...e),
    ],
  });
};

export const MARKDOWN_NOTES_21: CorpusNote[] = [
  nouns(),
  dramaElements(),
  nationalIncome(),
  hygiene(),
  humanRights(),
  balancedDiet(),
  usingTheMouse(),
  yorubaBody(),
  poultryHousing(),
];
