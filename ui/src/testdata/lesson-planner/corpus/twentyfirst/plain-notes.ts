// Twenty-first set, plain text: answers that are no JSON at all, from the labelled lines the planner asks for to
// Nigerian teachers' templates, numbered notes, capitals and whole Markdown with chatter around it, in social
// studies, IRS, Hausa, government, accounting, home economics, music and English. Written without a look at how
// the planner reads an answer, as a regression set: each truth is what a teacher wants from the note alone.

import { lines, note, numbered, stage, type CorpusNote } from '../kit';

/** Drug abuse: the labelled lines the planner asks for, "ACTIVITY: Name | n minutes | text". */
const drugAbuse = (): CorpusNote => {
  const a = [
    { n: 'Introduction', m: 5, t: 'Teacher shows a newspaper headline on codeine syrup abuse and asks students what they know about it.' },
    { n: 'Meaning of Drug Abuse', m: 8, t: 'Drug abuse is the wrong use of drugs, or the use of drugs without a doctor\'s prescription.' },
    { n: 'Commonly Abused Drugs', m: 10, t: 'Cannabis (Indian hemp), codeine, tramadol, cocaine, alcohol and glue sniffing; students give local names they have heard.' },
    { n: 'Effects of Drug Abuse', m: 10, t: 'Mental illness, crime, dropping out of school, road accidents and early death; the NDLEA fights drug trafficking.' },
    { n: 'Evaluation', m: 7, t: 'Students answer: Name three drugs commonly abused by youths. Where can a drug addict get help?' },
  ];
  return note({
    name: 'Social Studies, JSS 3, drug abuse: the labelled lines the planner asks for, "ACTIVITY: Name | n minutes | text"',
    reply: lines(
      'OBJECTIVES:',
      '1. Define drug abuse.',
      '2. List five commonly abused drugs in Nigeria.',
      '3. State the effects of drug abuse on the individual and society.',
      'ACTIVITIES:',
      ...a.map((x) => `ACTIVITY: ${x.n} | ${x.m} minutes | ${x.t}`),
    ),
    objectives: numbered('Define drug abuse.', 'List five commonly abused drugs in Nigeria.', 'State the effects of drug abuse on the individual and society.'),
    rows: a.map((x) => stage(x.n, x.m, x.t)),
  });
};

/** Wudu: a teacher's template with "STEP n — NAME" in capitals, a "Time:" line and each side's activity, then evaluation. */
const wudu = (): CorpusNote => {
  const s1 = { t: 'Teacher asks pupils what they do before they pray.', p: 'Pupils answer: we perform ablution.' };
  const s2 = { t: 'Teacher explains that wudu is the washing of some parts of the body with clean water in a special order before salat.', p: 'Pupils repeat the meaning after the teacher.' };
  const s3 = ['1. Niyyah (intention)', '2. Say Bismillah and wash both hands three times', '3. Rinse the mouth and the nose three times', '4. Wash the face three times, then the arms up to the elbows', '5. Wipe the head and the ears once', '6. Wash the feet up to the ankles three times'];
  const s3p = 'Pupils perform wudu one after the other with the buta.';
  const s4 = { t: 'Teacher lists what breaks wudu: passing urine or faeces, passing wind, deep sleep, loss of consciousness.', p: 'Pupils copy the list.' };
  const ev = ['What is wudu?', 'Mention the first three steps of wudu.', 'Name two things that nullify wudu.'];
  const materials = 'A buta (kettle) of clean water, a basin, a prayer mat';
  const prev = 'Pupils can recite Suratul Fatiha.';
  const assignment = 'Perform wudu at home before Maghrib and tell your parents the steps.';
  return note({
    name: 'Islamic Religious Studies, Pry 6, wudu: a teacher\'s template with "STEP n — NAME", a "Time:" line and each side\'s activity',
    looseTitles: true,
    reply: lines(
      'SUBJECT: Islamic Religious Studies',
      'CLASS: Primary 6',
      'WEEK: 3',
      'TOPIC: Wudu (Ablution)',
      'DURATION: 40 minutes',
      `INSTRUCTIONAL MATERIALS: ${materials}`,
      `PREVIOUS KNOWLEDGE: ${prev}`,
      'BEHAVIOURAL OBJECTIVES: By the end of the lesson, pupils should be able to:',
      'a. explain the meaning of wudu',
      'b. perform wudu in the correct order',
      'c. mention things that nullify wudu',
      '',
      'STEP 1 — INTRODUCTION',
      'Time: 5 mins',
      `Teacher's Activity: ${s1.t}`,
      `Pupils' Activity: ${s1.p}`,
      '',
      'STEP 2 — MEANING OF WUDU',
      'Time: 5 mins',
      `Teacher's Activity: ${s2.t}`,
      `Pupils' Activity: ${s2.p}`,
      '',
      'STEP 3 — DEMONSTRATION OF WUDU',
      'Time: 15 mins',
      'Teacher\'s Activity: Teacher demonstrates the steps:',
      ...s3,
      `Pupils' Activity: ${s3p}`,
      '',
      'STEP 4 — THINGS THAT NULLIFY WUDU',
      'Time: 8 mins',
      `Teacher's Activity: ${s4.t}`,
      `Pupils' Activity: ${s4.p}`,
      '',
      'EVALUATION:',
      ...ev.map((e, i) => `${i + 1}. ${e}`),
      '',
      `ASSIGNMENT: ${assignment}`,
    ),
    objectives: numbered('explain the meaning of wudu', 'perform wudu in the correct order', 'mention things that nullify wudu'),
    rows: [
      stage('INTRODUCTION', 5, s1.t, s1.p),
      stage('MEANING OF WUDU', 5, s2.t, s2.p),
      stage('DEMONSTRATION OF WUDU', 15, 'Teacher demonstrates the steps:', ...s3, s3p),
      stage('THINGS THAT NULLIFY WUDU', 8, s4.t, s4.p),
      stage('EVALUATION', null, ...ev),
    ],
    inNoRow: [materials, prev, assignment, 'TOPIC: Wudu (Ablution)', 'DURATION: 40 minutes'],
  });
};

/** Hausa proverbs: a whole answer of Markdown with chatter before and after, "## Name (Minti n)" headings. */
const karinMagana = (): CorpusNote => {
  const g = 'Malami zai tambayi ɗalibai ko sun taɓa jin kakanninsu suna amfani da karin magana.';
  const m = 'Kàrin màganà gajeren zance ne mai ɗauke da hikima da ma\'ana mai zurfi, wanda ake amfani da shi don ƙawata magana.';
  const mis = ['"Komai nisan jifa, ƙasa zai dawo." — However far a stone is thrown, it falls back to earth.', '"Sannu-sannu bata hana zuwa." — Going slowly does not stop one from arriving.', '"Ruwa ba ya tsami banza." — Water does not turn sour for nothing.'];
  const k = ['Mene ne karin magana?', 'Ka bayar da misalan karin magana guda uku da ma\'anarsu.'];
  return note({
    name: 'Hausa, JSS 3, karin magana (proverbs): whole Markdown with chatter before and after, "## Name (Minti n)" headings',
    reply: lines(
      'Certainly! Below is a lesson plan on Karin Magana for JSS 3 students.',
      '',
      '# Kàrin Màganà (Hausa Proverbs)',
      '**Aji:** JSS 3 · **Lokaci:** Minti 40',
      '',
      '## Manufofi',
      '- Ɗalibai su iya bayyana ma\'anar karin magana',
      '- Ɗalibai su iya faɗar karin magana guda biyar',
      '- Ɗalibai su iya amfani da karin magana a cikin jimla',
      '',
      '## Gabatarwa (Minti 5)',
      g,
      '',
      '## Ma\'anar Karin Magana (Minti 10)',
      m,
      '',
      '## Misalan Karin Magana (Minti 15)',
      ...mis.map((x, i) => `${i + 1}. ${x}`),
      '',
      '## Kimantawa (Minti 10)',
      ...k.map((x) => `- ${x}`),
      '',
      '---',
      'I hope this helps your class! Let me know if you want the proverbs explained in more detail.',
    ),
    objectives: numbered('Ɗalibai su iya bayyana ma\'anar karin magana', 'Ɗalibai su iya faɗar karin magana guda biyar', 'Ɗalibai su iya amfani da karin magana a cikin jimla'),
    rows: [
      stage('Gabatarwa', 5, g),
      stage('Ma\'anar Karin Magana', 10, m),
      stage('Misalan Karin Magana', 15, ...mis),
      stage('Kimantawa', 10, ...k),
    ],
    inNoRow: ['Certainly! Below is a lesson plan on Karin Magana for JSS 3 students', 'I hope this helps your class'],
  });
};

/** Federalism: numbered stages without minutes, which are given only in a "Time allocation" line above them. */
const federalism = (): CorpusNote => {
  const intro = 'Teacher asks: Why does Lagos State have its own governor as well as the President in Abuja?';
  const dev = [
    '(i) Meaning: Federalism is a system of government in which powers are shared between a central government and the component units by the constitution.',
    '(ii) Features: a written and rigid constitution; division of powers into exclusive, concurrent and residual lists; the Supreme Court as umpire; a bicameral legislature.',
    '(iii) Reasons for federalism in Nigeria: large size, ethnic and cultural diversity, fear of domination, and the Lyttleton Constitution of 1954.',
  ];
  const ev = ['Define federalism.', 'Name the three legislative lists.'];
  const summary = 'Teacher summarises the lesson and gives students a note.';
  const assignment = 'Compare federalism with a unitary system of government.';
  return note({
    name: 'Government, SS 3, federalism: numbered stages without minutes, which only a "Time allocation" line above them gives',
    reply: lines(
      'Topic: Federalism',
      'Class: SS 3',
      'Time allocation: Introduction – 5 mins; Development – 25 mins; Evaluation – 5 mins; Summary – 5 mins',
      'Objectives: Students should be able to (a) define federalism (b) state four features of federalism (c) give reasons why Nigeria adopted federalism.',
      '',
      '1. Introduction',
      intro,
      '',
      '2. Development',
      ...dev,
      '',
      '3. Evaluation',
      ...ev.map((e) => `- ${e}`),
      '',
      '4. Summary',
      summary,
      '',
      `Assignment: ${assignment}`,
    ),
    objectives: numbered('define federalism', 'state four features of federalism', 'give reasons why Nigeria adopted federalism.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Development', 25, ...dev),
      stage('Evaluation', 5, ...ev),
      stage('Summary', 5, summary),
    ],
    inNoRow: [assignment, 'Time allocation: Introduction – 5 mins'],
  });
};

/** Trial balance: "Stage n — Name (n minutes)" lines, a pipe table of accounts and naira totals in the presentation. */
const trialBalance = (): CorpusNote => {
  const intro = 'Teacher reviews the double-entry rule: every debit has a corresponding credit.';
  const meaning = 'A trial balance is a list of the balances of all ledger accounts on a particular date, to check the arithmetical accuracy of the books.';
  const table = [
    '| Account | Dr (₦) | Cr (₦) |',
    '|---|---|---|',
    '| Capital | | 500,000 |',
    '| Cash | 120,000 | |',
    '| Bank | 230,000 | |',
    '| Purchases | 300,000 | |',
    '| Sales | | 410,000 |',
    '| Creditors | | 90,000 |',
    '| Rent | 50,000 | |',
    '| Furniture | 300,000 | |',
    '| **Total** | **1,000,000** | **1,000,000** |',
  ];
  const dr = 'Dr total: ₦120,000 + ₦230,000 + ₦300,000 + ₦50,000 + ₦300,000 = ₦1,000,000';
  const cr = 'Cr total: ₦500,000 + ₦410,000 + ₦90,000 = ₦1,000,000';
  const ev = ['Prepare a trial balance from: Capital ₦800,000; Cash ₦150,000; Stock ₦250,000; Sales ₦300,000; Purchases ₦700,000.', 'Name two errors a trial balance does not reveal.'];
  const concl = 'Teacher stresses that assets and expenses are debit balances; capital, liabilities and income are credit balances.';
  return note({
    name: 'Financial Accounting, SS 1, the trial balance: "Stage n — Name (n minutes)" lines, a pipe table of accounts and naira totals',
    reply: lines(
      'TOPIC: THE TRIAL BALANCE',
      'CLASS: SS 1',
      'DURATION: 40 minutes',
      'OBJECTIVES: Students should be able to define a trial balance; prepare a trial balance from given balances; state the errors it does not reveal.',
      '',
      'Stage 1 — Introduction (5 minutes)',
      intro,
      '',
      'Stage 2 — Presentation (20 minutes)',
      meaning,
      'Example: Trial balance of Bisi Stores as at 31 March 2025',
      ...table,
      dr,
      cr,
      '',
      'Stage 3 — Evaluation (10 minutes)',
      ...ev,
      '',
      'Stage 4 — Conclusion (5 minutes)',
      concl,
    ),
    objectives: numbered('define a trial balance', 'prepare a trial balance from given balances', 'state the errors it does not reveal.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Presentation', 20, meaning, 'Example: Trial balance of Bisi Stores as at 31 March 2025', 'Furniture', '410,000', 'Creditors', dr, cr),
      stage('Evaluation', 10, ...ev),
      stage('Conclusion', 5, concl),
    ],
    inNoRow: ['TOPIC: THE TRIAL BALANCE'],
  });
};

/** Laundering white cotton: a procedure as the only stage, heading timed steps "Step I (n mins):" and nothing else. */
const laundry = (): CorpusNote => {
  const s = [
    'Teacher sorts the clothes and explains why white cotton is washed apart from coloured clothes.',
    'Steep the shirt in cold water for 30 minutes (done before the lesson); wash in hot soapy water, rubbing the collar and cuffs well.',
    'Rinse twice in clean water, then in blue water to keep it white; starch the collar and cuffs.',
    'Dry in the sun, damp slightly and iron the collar, the yoke, the sleeves and then the body.',
    'Students fold the ironed shirt and the teacher assesses the work.',
  ];
  const minutes = [5, 10, 10, 10, 5];
  const labels = ['Step I', 'Step II', 'Step III', 'Step IV', 'Step V'];
  const materials = 'A white cotton shirt, bar soap, detergent, blue, starch, two basins, a pressing iron';
  const assignment = 'Wash and iron your school uniform at home and bring it on Monday.';
  return note({
    name: 'Home Economics, JSS 2, laundering white cotton: a procedure as the only stage over timed steps "Step I (n mins):"',
    reply: lines(
      'Subject: Home Economics',
      'Class: JSS 2',
      'Topic: Laundering White Cotton Articles',
      'Duration: 40 minutes',
      'Objectives: Students should be able to wash, rinse, starch, dry and iron a white cotton shirt.',
      `Materials: ${materials}.`,
      '',
      'PROCEDURE:',
      ...s.map((x, i) => `${labels[i]} (${minutes[i]} mins): ${x}`),
      '',
      `Assignment: ${assignment}`,
    ),
    objectives: numbered('wash, rinse, starch, dry and iron a white cotton shirt.'),
    rows: s.map((x, i) => stage(labels[i], minutes[i], x)),
    inNoRow: [materials, assignment, 'Topic: Laundering White Cotton Articles'],
  });
};

/** Nigerian instruments: capital headings "NAME (n MINUTES)", an untimed key words section before them, a reference. */
const instruments = (): CorpusNote => {
  const keys = 'Idiophone, membranophone, aerophone, chordophone';
  const intro = 'Teacher beats a gángan (talking drum) and asks students to guess the message.';
  const cls = [
    'Idiophones (sound from the body of the instrument): ṣẹ̀kẹ̀rẹ̀, ogene, udu',
    'Membranophones (sound from a stretched skin): gángan, bàtá, kalangu',
    'Aerophones (sound from blown air): algaita, kakaki, oja',
    'Chordophones (sound from strings): goje, molo, kora',
  ];
  const listen = 'Students listen to recordings and name the instrument and its class.';
  const ev = 'Give two examples each of idiophones and aerophones found in Nigeria.';
  const concl = 'Teacher stresses the role of traditional instruments in festivals, worship and communication.';
  const reference = 'Cultural and Creative Arts for Senior Secondary Schools, Book 1';
  return note({
    name: 'Music, SS 1, Nigerian traditional instruments: capital headings "NAME (n MINUTES)", an untimed key words section first, a reference',
    looseTitles: true,
    reply: lines(
      'MUSIC — SS 1',
      'TOPIC: NIGERIAN TRADITIONAL MUSICAL INSTRUMENTS',
      '',
      'OBJECTIVES',
      '1. Classify Nigerian traditional instruments into four groups.',
      '2. Identify instruments by their sound.',
      '',
      'KEY WORDS',
      keys,
      '',
      'INTRODUCTION (5 MINUTES)',
      intro,
      '',
      'CLASSIFICATION OF INSTRUMENTS (15 MINUTES)',
      ...cls,
      '',
      'LISTENING AND IDENTIFICATION (8 MINUTES)',
      listen,
      '',
      'EVALUATION (5 MINUTES)',
      ev,
      '',
      'CONCLUSION (5 MINUTES)',
      concl,
      '',
      'REFERENCE',
      reference,
    ),
    objectives: numbered('Classify Nigerian traditional instruments into four groups.', 'Identify instruments by their sound.'),
    rows: [
      stage('KEY WORDS', null, keys),
      stage('INTRODUCTION', 5, intro),
      stage('CLASSIFICATION OF INSTRUMENTS', 15, ...cls),
      stage('LISTENING AND IDENTIFICATION', 8, listen),
      stage('EVALUATION', 5, ev),
      stage('CONCLUSION', 5, concl),
    ],
    inNoRow: [reference, 'TOPIC: NIGERIAN TRADITIONAL MUSICAL INSTRUMENTS'],
  });
};

/** Letter sounds: chatter around plain "Name – n mins: text" lines, objectives split by semicolons, a total line. */
const letterSounds = (): CorpusNote => {
  const st = [
    { n: 'Warm-up', m: 5, t: 'Sing the alphabet song and clap to the beat.' },
    { n: 'Sound s', m: 5, t: 'Show a picture of a snake; pupils hiss "sssss" and trace s in the air.' },
    { n: 'Sound a', m: 5, t: 'Show a picture of an ant; pupils say /a/ /a/ /a/ and point to the letter a on the chart.' },
    { n: 'Sound t', m: 5, t: 'Show a picture of a tap dripping; pupils say /t/ /t/ /t/ and tap the table.' },
    { n: 'Blending', m: 10, t: 'Teacher says s-a-t … sat, a-t … at; pupils blend the sounds with her.' },
    { n: 'Writing', m: 7, t: 'Pupils write s, a and t three times each in their exercise books.' },
    { n: 'Goodbye song', m: 3, t: 'Pupils sing the sounds song and say goodbye.' },
  ];
  return note({
    name: 'English Language, Pry 1, letter sounds s, a, t: chatter around "Name – n mins: text" lines, objectives split by semicolons, a total',
    reply: lines(
      'Here\'s a lesson plan for teaching letter sounds to Primary 1 pupils:',
      '',
      'Lesson: Letter Sounds /s/, /a/, /t/',
      'Objectives: say the sounds s, a and t; blend them to read "sat" and "at"; write the three letters.',
      '',
      ...st.map((x) => `${x.n} – ${x.m} mins: ${x.t}`),
      '',
      'Total: 40 minutes',
      '',
      'Hope this helps! You can add flash cards or a sand tray for the writing part.',
    ),
    objectives: numbered('say the sounds s, a and t', 'blend them to read "sat" and "at"', 'write the three letters.'),
    rows: st.map((x) => stage(x.n, x.m, x.t)),
    inNoRow: ['Total: 40 minutes', 'Here\'s a lesson plan for teaching letter sounds to Primary 1 pupils', 'Hope this helps!', 'Lesson: Letter Sounds /s/, /a/, /t/'],
  });
};

/** Cultism: a template with an introduction, then a presentation over unnamed timed steps, then evaluation and conclusion. */
const cultism = (): CorpusNote => {
  const intro = 'Teacher reads a newspaper report of a cult clash in a secondary school and asks students how it makes them feel.';
  const steps = [
    { m: 8, t: 'Teacher explains that a secret cult is a group whose members, aims and activities are hidden and who use violence to achieve them.', s: 'Students give the meaning in their own words.' },
    { m: 8, t: 'Teacher lists causes: peer pressure, quest for power and protection, broken homes, drug abuse.', s: 'Students add causes they have observed.' },
    { m: 9, t: 'Teacher discusses the dangers: death, injury, expulsion from school, arrest and imprisonment.', s: 'Students role-play refusing an invitation to join a cult.' },
  ];
  const ev = ['What is a secret cult?', 'State three dangers of cultism.'];
  const concl = 'Teacher urges students to report any cult invitation to the school counsellor or the principal.';
  const materials = 'Newspaper cuttings, a chart of the dangers of cultism';
  return note({
    name: 'Security Education, SS 1, cultism in schools: a template with an introduction, then a presentation over unnamed timed steps',
    reply: lines(
      'Subject: Security Education',
      'Class: SS 1',
      'Topic: Cultism in Schools',
      `Instructional Materials: ${materials}`,
      'Objectives: At the end of the lesson, students should be able to:',
      '1. explain the meaning of secret cults;',
      '2. state the causes of cultism;',
      '3. discuss the dangers of cultism.',
      '',
      'Introduction (5 mins):',
      intro,
      '',
      'Presentation:',
      ...steps.flatMap((x, n) => [`Step ${n + 1} (${x.m} mins): ${x.t}`, `Students: ${x.s}`]),
      '',
      'Evaluation (5 mins):',
      ...ev.map((x) => `- ${x}`),
      '',
      'Conclusion (5 mins):',
      concl,
    ),
    objectives: numbered('explain the meaning of secret cults', 'state the causes of cultism', 'discuss the dangers of cultism.'),
    rows: [
      stage('Introduction', 5, intro),
      ...steps.map((x, n) => stage(`Presentation: Step ${n + 1}`, x.m, x.t, x.s)),
      stage('Evaluation', 5, ...ev),
      stage('Conclusion', 5, concl),
    ],
    inNoRow: [materials, 'Topic: Cultism in Schools'],
  });
};

export const PLAIN_NOTES_21: CorpusNote[] = [
  drugAbuse(),
  wudu(),
  karinMagana(),
  federalism(),
  trialBalance(),
  laundry(),
  instruments(),
  letterSounds(),
  cultism(),
];
