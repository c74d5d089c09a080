// Lessons carried as Markdown in subjects other than mathematics and the sciences: Markdown inside a key of a
// JSON record (nested or not, fenced or not, with chatter around it) or as a JSON text of its own, with headings,
// bold labels, lists and tables. These notes were written without a look at how the planner reads answers, and
// kept as a regression set.

import { json, lines, note, numbered, stage, withEquation, type CorpusNote } from '../kit';

const primaryKeys = (): CorpusNote => {
  const intro = 'Teacher asks: How does the school office find your record among 1,200 students? Students suggest names, then admission numbers.';
  const db = 'A database is an organised collection of related records stored so that they can be found and updated easily.';
  const pk = 'A **primary key** is a field whose value is different for every record, e.g. StudentID.';
  const fk = 'A **foreign key** is a field in one table that refers to the primary key of another table.';
  const practical = 'In pairs, students create a table `Students` in Microsoft Access and set StudentID as the primary key.';
  const q1 = '1. Why can Name not be used as a primary key?';
  const q2 = '2. Give one example of a foreign key in a school database.';
  const md = lines(
    '# Lesson Plan: Primary and Foreign Keys',
    '',
    '**Subject:** Data Processing  ',
    '**Class:** SS2  ',
    '**Duration:** 40 minutes',
    '',
    '## Objectives',
    'By the end of the lesson, students should be able to:',
    '1. define a database',
    '2. explain primary key and foreign key',
    '3. set a primary key in a table',
    '',
    '## Introduction (5 minutes)',
    intro,
    '',
    '## Explanation (15 minutes)',
    `- ${db}`,
    `- ${pk}`,
    `- ${fk}`,
    '',
    '| StudentID | Name | Class |',
    '|-----------|------|-------|',
    '| 001 | Amina Bello | SS2A |',
    '| 002 | Chidi Okafor | SS2B |',
    '',
    '## Practical (15 minutes)',
    practical,
    '',
    '## Evaluation (5 minutes)',
    q1,
    q2,
    '',
    '## Assignment',
    'Design a table for the school library and choose its primary key.',
  );
  return note({
    name: 'Data Processing, SS2, primary and foreign keys: Markdown in a lesson_plan key, bold particulars, numbered objectives, "## Name (n minutes)" headings, a table and an assignment',
    reply: json({ lesson_plan: md }),
    objectives: numbered('define a database', 'explain primary key and foreign key', 'set a primary key in a table'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Explanation', 15, db, pk, fk, 'Amina Bello', 'Chidi Okafor'),
      stage('Practical', 15, practical),
      stage('Evaluation', 5, q1, q2),
    ],
    inNoRow: ['By the end of the lesson, students should be able to:', 'Design a table for the school library and choose its primary key.'],
  });
};

const ruleOfLaw = (): CorpusNote => {
  const introT = 'Reads a news report of a governor who ignored a court order.';
  const introS = 'Say whether the governor was right.';
  const meaningT = 'Explains that the rule of law means the supremacy of the law: no one is above the law, and everyone is equal before it.';
  const dicey = 'A. V. Dicey (1885) gave three pillars: supremacy of the law, equality before the law, and respect for the rights of citizens.';
  const meaningS = 'Copy the three pillars.';
  const limitsT = 'Leads a discussion on the limitations: immunity of the President and governors, state of emergency, ignorance of the law, poverty.';
  const limitsS = 'Give examples from the news.';
  const evalQ = 'Mention the three pillars of the rule of law and two factors that limit it in Nigeria.';
  const md = lines(
    '## Rule of Law — SS3 Civic Education',
    '',
    '**Duration:** 40 minutes | **Instructional materials:** newspaper cuttings, a copy of the 1999 Constitution',
    '',
    '### 1. Introduction — 5 mins',
    `**Teacher:** ${introT}`,
    `**Students:** ${introS}`,
    '',
    '### 2. Meaning of Rule of Law — 15 mins',
    `**Teacher:** ${meaningT}`,
    `> ${dicey}`,
    '',
    `**Students:** ${meaningS}`,
    '',
    '### 3. Limitations — 12 mins',
    `**Teacher:** ${limitsT}`,
    `**Students:** ${limitsS}`,
    '',
    '### 4. Evaluation — 8 mins',
    evalQ,
  );
  return note({
    name: 'Civic Education, SS3, rule of law: the whole answer one JSON text of Markdown, "### n. Name — n mins" headings, bold Teacher and Students labels and a quotation',
    reply: JSON.stringify(md),
    objectives: null,
    rows: [
      stage('Introduction', 5, introT, introS),
      stage('Meaning of Rule of Law', 15, meaningT, dicey, meaningS),
      stage('Limitations', 12, limitsT, limitsS),
      stage('Evaluation', 8, evalQ),
    ],
    inNoRow: ['**Duration:** 40 minutes'],
  });
};

const drugAbuse = (): CorpusNote => {
  const r = [
    ['Introduction', '5 mins', 'Shows pictures of a healthy youth and a youth addicted to drugs.', 'Compare the two pictures.'],
    ['Meaning of drug abuse', '8 mins', 'Explains that drug abuse is the use of drugs without a doctor’s prescription or in excess.', 'Give examples: tramadol, codeine syrup, Indian hemp.'],
    ['Causes and effects', '12 mins', 'Lists causes (peer pressure, curiosity, frustration) and effects (mental illness, crime, school dropout).', 'Discuss in groups and report.'],
    ['Prevention and NDLEA', '10 mins', 'Explains the work of the NDLEA and how to say “No” to drugs.', 'Role-play saying “No” to a friend.'],
    ['Evaluation', '5 mins', 'Asks: Give three effects of drug abuse.', 'Answer in their notebooks.'],
  ];
  const md = lines(
    '**Topic:** Drug Abuse',
    '**Class:** JSS 3',
    '',
    '**Learning objectives** – students will:',
    '- define drug abuse',
    '- state three causes and three effects of drug abuse',
    '- name the agency that fights drug abuse in Nigeria',
    '',
    '| Stage | Time | Teacher\'s Activity | Learners\' Activity |',
    '|---|---|---|---|',
    ...r.map((row) => `| ${row.join(' | ')} |`),
  );
  return note({
    name: 'Social Studies, JSS3, drug abuse: Markdown in a content key beside a title, objectives as dashes, the stages as a table of Stage, Time and both sides\' activities',
    reply: json({ title: 'Drug Abuse', content: md }),
    objectives: numbered('define drug abuse', 'state three causes and three effects of drug abuse', 'name the agency that fights drug abuse in Nigeria'),
    rows: r.map(([title, time, t, s]) => stage(title, Number.parseInt(time, 10), t, s)),
    inNoRow: ['**Topic:** Drug Abuse'],
  });
};

const tortoiseFolktale = (): CorpusNote => {
  const intro = 'Teacher asks pupils to tell any tortoise story they heard at home.';
  const reading = 'Teacher reads "Why the Tortoise\'s Shell Is Cracked": Tortoise borrows feathers from the birds, calls himself "All of you" and eats the feast in the sky.';
  const readingS = 'Pupils listen and read the story aloud in turns.';
  const themes = 'Greed and deceit are punished; the birds take back their feathers and Tortoise falls, cracking his shell.';
  const themesS = 'Pupils name the trickster and the moral of the story.';
  const evaluation = 'Who is the trickster in the story? What lesson does the story teach?';
  const conclusion = 'Teacher links the moral to honesty in school life.';
  const md = lines(
    '**Subject:** Literature-in-English',
    '**Class:** JSS 2',
    '**Topic:** Folktales — Why the Tortoise\'s Shell Is Cracked',
    '**Previous Knowledge:** Pupils have heard folktales from their parents.',
    '**Instructional Materials:** Pictures of birds and a tortoise; the story printed on cardboard.',
    '',
    '### Presentation',
    `**Step I – Introduction (5 mins):** ${intro}`,
    '',
    `**Step II – Reading the Story (15 mins):** ${reading}`,
    `*Pupils:* ${readingS}`,
    '',
    `**Step III – Discussion of Themes (10 mins):** ${themes}`,
    `*Pupils:* ${themesS}`,
    '',
    '### Evaluation (5 mins)',
    evaluation,
    '',
    '### Conclusion (5 mins)',
    conclusion,
  );
  return note({
    name: 'Literature-in-English, JSS2, a tortoise folktale: Markdown in a notes key, bold particulars and asides, a Presentation heading over bold "Step I – Name (n mins):" steps, then Evaluation and Conclusion',
    reply: json({ notes: md }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Reading the Story', 15, reading, readingS),
      stage('Discussion of Themes', 10, themes, themesS),
      stage('Evaluation', 5, evaluation),
      stage('Conclusion', 5, conclusion),
    ],
    inNoRow: ['**Previous Knowledge:** Pupils have heard folktales from their parents.', '**Instructional Materials:** Pictures of birds and a tortoise'],
  });
};

const sokoto = (): CorpusNote => {
  const intro = 'Teacher shows the map of the Sokoto Caliphate and asks where Sokoto, Gwandu and Kano are.';
  const words = ['Jihad – holy struggle', 'Caliph – successor of the Prophet and head of the caliphate', 'Emirate – a state ruled by an Emir'];
  const jihad = 'In 1804 Usman dan Fodio led a jihad against the Hausa kings of Gobir, accusing them of corruption, heavy taxes and mixing Islam with paganism.';
  const admin = 'The caliphate was split into two: Sokoto under Muhammad Bello and Gwandu under Abdullahi. Emirs paid tribute (kharaj) to the Caliph.';
  const evaluation = 'Give two causes of the 1804 jihad and name the two headquarters of the caliphate.';
  const md = lines(
    '# The Sokoto Caliphate',
    '',
    '## Stage 1: Introduction (5 min)',
    intro,
    '',
    '## Key Words',
    ...words.map((w) => `* ${w}`),
    '',
    '## Stage 2: The Jihad of 1804 (12 min)',
    jihad,
    '',
    '## Stage 3: Administration (12 min)',
    admin,
    '',
    '## Stage 4: Evaluation (6 min)',
    evaluation,
  );
  return note({
    name: 'History, SS2, the Sokoto Caliphate: Markdown under lesson.markdown, headings "## Stage n: Name (n min)" with an untimed Key Words section among them',
    reply: json({ lesson: { title: 'The Sokoto Caliphate', class: 'SS2', markdown: md } }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Key Words', null, ...words),
      stage('The Jihad of 1804', 12, jihad),
      stage('Administration', 12, admin),
      stage('Evaluation', 6, evaluation),
    ],
  });
};

const familyBudget = (): CorpusNote => {
  const intro = 'Teacher asks: If your parents earn ₦150,000 a month, what do they spend it on?';
  const meaning = 'A budget is a plan of how income will be spent and saved over a period.';
  const shares = [
    'Rent: 30% × ₦150,000 = ₦45,000',
    'Food: 40% × ₦150,000 = ₦60,000',
    'Transport: 10% × ₦150,000 = ₦15,000',
    'Savings: 10% × ₦150,000 = ₦15,000',
    'Others: 10% × ₦150,000 = ₦15,000',
  ];
  const total = 'Total = ₦45,000 + ₦60,000 + ₦15,000 + ₦15,000 + ₦15,000 = ₦150,000';
  const evaluation = 'If the income rises to ₦200,000, how much goes to food at 40%?';
  const md = lines(
    'FAMILY BUDGET — Home Economics, SS1',
    '',
    '**Introduction** (5 minutes)',
    intro,
    '',
    '**Meaning of a Budget** (8 minutes)',
    meaning,
    '',
    '**Sharing the Income** (17 minutes)',
    ...shares.map((s, i) => `${i + 1}. ${s}`),
    '',
    total,
    '',
    '**Evaluation** (10 minutes)',
    evaluation,
    '',
    '_Homework:_ Prepare a weekly budget for your own pocket money of ₦2,000.',
  );
  return note({
    name: 'Home Economics, SS1, the family budget: Markdown in a plan key, bold names with "(n minutes)" after them, percentages and naira working, an italic homework line',
    reply: json({ plan: md }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Meaning of a Budget', 8, meaning),
      stage('Sharing the Income', 17, ...shares, total),
      stage('Evaluation', 10, evaluation),
    ],
    inNoRow: ['Prepare a weekly budget for your own pocket money of ₦2,000.'],
  });
};

const weatherInstruments = (): CorpusNote => {
  const intro = 'Teacher asks pupils how the weather man on TV knows it will rain tomorrow.';
  const instruments = [
    '**Rain gauge** – measures rainfall in millimetres (mm)',
    '**Thermometer** – measures temperature in degrees Celsius (°C)',
    '**Wind vane** – shows the direction of the wind',
    '**Anemometer** – measures wind speed in km/h',
    '**Barometer** – measures air pressure in millibars (mb)',
  ];
  const trip = 'Pupils visit the school weather station and record the day\'s temperature and rainfall.';
  const evaluation = 'Match each instrument with what it measures.';
  const md = lines(
    '## Introduction - 5mins',
    intro,
    '',
    '## Instruments and their uses - 20mins',
    ...instruments.map((i) => `- ${i}`),
    '',
    '## Visit to the weather station - 10mins',
    trip,
    '',
    '## Evaluation - 5mins',
    evaluation,
  );
  return note({
    name: 'Geography, JSS1, weather instruments: chatter, then a fenced JSON record whose lesson_notes key holds Markdown with "## Name - nmins" headings and a bold list',
    reply: lines(
      'Here is the lesson plan for Weather Instruments in the format you asked for:',
      '',
      '```json',
      json({ topic: 'Weather Instruments', class: 'JSS 1', lesson_notes: md }),
      '```',
      '',
      'Let me know if you want me to add a class exercise.',
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Instruments and their uses', 20, ...instruments),
      stage('Visit to the weather station', 10, trip),
      stage('Evaluation', 5, evaluation),
    ],
    inNoRow: ['Let me know if you want me to add a class exercise.'],
  });
};

const farmAccounts = (): CorpusNote => {
  const revision = 'Students recall the farm records kept on the school poultry farm.';
  const terms = 'Revenue is money received from sales; cost is money spent on production; profit is what remains.';
  const working = [
    'Total revenue = 500 crates × ₦2,800 = ₦1,400,000',
    'Total cost = ₦950,000',
    'Profit = ₦1,400,000 − ₦950,000 = ₦450,000',
    'Profit margin = ₦450,000 ÷ ₦1,400,000 × 100 = 32.1%',
  ];
  const exercise = 'A maize farmer sold 80 bags at ₦45,000 each and spent ₦2,600,000. Find the profit.';
  const md = lines(
    '**1. Revision – 3 min**',
    revision,
    '',
    '**2. Terms used in farm accounts – 10 min**',
    terms,
    '',
    '$$P = TR - TC$$',
    '',
    '**3. Worked example – 15 min**',
    'The school poultry sold 500 crates of eggs.',
    ...working.map((w) => `- ${w}`),
    '',
    '**4. Class exercise – 12 min**',
    exercise,
  );
  return note({
    name: 'Agricultural Science, SS3, farm accounts: a teaching-assistant record whose lessonPlan key holds Markdown with bold numbered names and minutes after a dash, display LaTeX and naira working',
    reply: json({ title: 'Farm Accounts: Profit and Loss', subject: 'Agricultural Science', classLevel: 'SS3', mode: 'whiteboard', lessonPlan: md }),
    objectives: null,
    rows: [
      stage('Revision', 3, revision),
      withEquation(stage('Terms used in farm accounts', 10, terms), 'P = TR - TC'),
      stage('Worked example', 15, 'The school poultry sold 500 crates of eggs.', ...working),
      stage('Class exercise', 12, exercise),
    ],
  });
};

export const MARKDOWN_NOTES_23: CorpusNote[] = [
  primaryKeys(),
  ruleOfLaw(),
  drugAbuse(),
  tortoiseFolktale(),
  sokoto(),
  familyBudget(),
  weatherInstruments(),
  farmAccounts(),
];
