// Twenty-first set, board lessons: answers in the teaching assistant's JSON lesson of whiteboard steps, in
// languages, humanities, commerce, arts, PHE, computing and cooking, Primary 4 to SS2. Written without a look at
// how the planner reads an answer, as a regression set: each truth is what a teacher wants from the note alone.

import { diagram, equation, heading, highlight, lesson, note, numbered, stage, withEquation, write, type CorpusNote } from '../kit';

/** Yoruba proverbs, with the stage's minutes after a dash in each heading and the assignment among the stages. */
const yorubaProverbs = (): CorpusNote => {
  const intro1 = "Olùkọ́ kí àwọn akẹ́kọ̀ọ́, ó sì béèrè pé: 'Ta ló mọ òwe kan?'";
  const intro2 = 'Àwọn akẹ́kọ̀ọ́ sọ òwe tí wọ́n ti gbọ́ lẹ́nu òbí wọn.';
  const meaning1 = 'Òwe ni ẹṣin ọ̀rọ̀; bí ọ̀rọ̀ bá sọnù, òwe la fi ń wá a.';
  const meaning2 = 'Òwe jẹ́ ọ̀rọ̀ ìjìnlẹ̀ tí ó kún fún ọgbọ́n àti ìrírí àwọn àgbà.';
  const ex1 = '1. Àgbà kì í wà lọ́jà kí orí ọmọ tuntun wọ́. (Elders keep things in order.)';
  const ex2 = '2. Bí ọmọdé bá mọ ọwọ́ wẹ̀, á bá àgbà jẹun. (Good conduct earns respect.)';
  const ex3 = '3. Ilé ọba tó jó, ẹwà ló bù kún un. (Loss can bring a better beginning.)';
  const exSaid = 'Ẹ jẹ́ ká ka àwọn òwe wọ̀nyí papọ̀.';
  const evaluation = 'Parí òwe wọ̀nyí: (a) Àgbà kì í wà lọ́jà ... (b) Bí ọmọdé bá mọ ọwọ́ wẹ̀ ...';
  const assignment = 'Kọ òwe mẹ́wàá pẹ̀lú ìtumọ̀ wọn sínú ìwé àṣetiléwá rẹ.';
  const conclusion = 'Olùkọ́ ṣe àkópọ̀ ẹ̀kọ́, ó sì tẹnu mọ́ ìwúlò òwe nínú ọ̀rọ̀ sísọ.';
  return note({
    name: 'Yoruba, JSS 2, òwe (proverbs): board headings in Yoruba with the minutes after a dash, assignment before the conclusion',
    reply: lesson('whiteboard', 'Òwe Yorùbá', 'Yoruba', 'JSS 2', [
      heading('Àfojúsùn Ẹ̀kọ́ (Objectives)', 'Ní òpin ẹ̀kọ́ yìí, akẹ́kọ̀ọ́ yóò lè ṣe àwọn nǹkan wọ̀nyí.'),
      write('1. Kí akẹ́kọ̀ọ́ lè sọ ìtumọ̀ òwe.'),
      write('2. Kí akẹ́kọ̀ọ́ lè pa òwe márùn-ún pẹ̀lú ìtumọ̀ wọn.'),
      write('3. Kí akẹ́kọ̀ọ́ lè lo òwe nínú gbólóhùn.'),
      heading('Ìfáárà (Introduction) – 5 mins'),
      write(intro1, 'Ẹ kú àárọ̀ o!'),
      write(intro2, '', 5000),
      heading('Ìtumọ̀ Òwe – 10 mins'),
      write(meaning1),
      highlight(meaning2, '', 3000),
      heading('Àpẹẹrẹ Òwe àti Ìtumọ̀ Wọn – 15 mins'),
      write(ex1, exSaid, 7000),
      write(ex2, '', 7000),
      write(ex3, '', 7000),
      heading('Ìgbéléwọ̀n (Evaluation) – 7 mins'),
      write(evaluation),
      heading('Iṣẹ́ Àṣetiléwá (Assignment)'),
      write(assignment),
      heading('Ìparí (Conclusion) – 3 mins'),
      write(conclusion, 'Ó dàbọ̀ o!'),
    ]),
    objectives: numbered('Kí akẹ́kọ̀ọ́ lè sọ ìtumọ̀ òwe.', 'Kí akẹ́kọ̀ọ́ lè pa òwe márùn-ún pẹ̀lú ìtumọ̀ wọn.', 'Kí akẹ́kọ̀ọ́ lè lo òwe nínú gbólóhùn.'),
    rows: [
      stage('Ìfáárà (Introduction)', 5, intro1, intro2),
      stage('Ìtumọ̀ Òwe', 10, meaning1, meaning2),
      stage('Àpẹẹrẹ Òwe àti Ìtumọ̀ Wọn', 15, ex1, ex2, ex3, exSaid),
      stage('Ìgbéléwọ̀n (Evaluation)', 7, evaluation),
      stage('Ìparí (Conclusion)', 3, conclusion),
    ],
    inNoRow: [assignment],
  });
};

/** The accounting equation: the lesson's title as a first heading, no minutes anywhere, naira working on the board. */
const accountingEquation = (): CorpusNote => {
  const intro1 = 'Every business owns things (assets), and every asset is paid for either by the owner or by outsiders.';
  const intro2 = "Who provided the money for your mother's provision shop?";
  const eqWrite = 'Capital = Assets − Liabilities';
  const w1 = 'Ada starts a business with ₦500,000 cash and borrows ₦200,000 from her bank.';
  const w2 = 'Assets = ₦500,000 + ₦200,000 = ₦700,000';
  const w3 = '₦700,000 = ₦500,000 + ₦200,000 ✓';
  const t1 = 'Bought goods on credit ₦80,000: Stock +₦80,000, Creditors +₦80,000';
  const t2 = 'Paid a creditor ₦30,000 by cheque: Bank −₦30,000, Creditors −₦30,000';
  const tSaid = 'Notice that both sides change by the same amount.';
  const c1 = 'Total assets ₦1,250,000; liabilities ₦450,000. Find the capital.';
  const c2 = 'Answer: ₦1,250,000 − ₦450,000 = ₦800,000';
  const summary = 'The equation always balances: every transaction has two effects.';
  return note({
    name: 'Financial Accounting, SS 2, the accounting equation: board lesson with the title as first heading, no minutes, naira working',
    reply: lesson('whiteboard', 'The Accounting Equation', 'Financial Accounting', 'SS 2', [
      heading('The Accounting Equation', 'Good morning, class.', 3000),
      heading('Learning Objectives', '', 3000),
      write('Students should be able to: (i) state the accounting equation; (ii) explain how transactions affect it; (iii) solve simple problems on it.', '', 9000),
      heading('Introduction', '', 2500),
      write(intro1, 'Think of any shop you know.', 8000),
      write(intro2, '', 5000),
      heading('The Equation', '', 2500),
      equation('\\text{Assets} = \\text{Capital} + \\text{Liabilities}', 'Assets equal capital plus liabilities.', 6000),
      write(eqWrite, '', 5000),
      heading('Worked Example', '', 2500),
      write(w1, '', 7000),
      write(w2, '', 6000),
      write('Capital = ₦500,000; Liabilities = ₦200,000', '', 6000),
      write(w3, 'So the equation balances.', 6000),
      heading('Effect of Transactions', '', 2500),
      write(t1, tSaid, 7000),
      write(t2, '', 7000),
      heading('Class Exercise', '', 2500),
      write(c1, '', 7000),
      write(c2, '', 6000),
      heading('Summary', '', 2500),
      write(summary, '', 6000),
    ]),
    objectives: numbered('state the accounting equation', 'explain how transactions affect it', 'solve simple problems on it.'),
    rows: [
      stage('Introduction', null, intro1, intro2),
      withEquation(stage('The Equation', null, eqWrite), 'Assets = Capital + Liabilities'),
      stage('Worked Example', null, w1, w2, 'Capital = ₦500,000; Liabilities = ₦200,000', w3),
      stage('Effect of Transactions', null, t1, t2, tSaid),
      stage('Class Exercise', null, c1, c2),
      stage('Summary', null, summary),
    ],
    inNoRow: ['The Accounting Equation'],
  });
};

/** The Good Samaritan: "Step n: Name (n minutes)" headings, a materials heading and an untimed memory verse. */
const goodSamaritan = (): CorpusNote => {
  const materials = 'Picture chart of the Good Samaritan; Good News Bible';
  const i1 = 'Teacher asks: Have you ever helped someone who was hurt on the road?';
  const i2 = 'Pupils share their stories.';
  const s1 = 'A man going down from Jerusalem to Jericho was attacked by robbers and left half dead.';
  const s2 = 'A priest and a Levite saw him but passed by on the other side.';
  const s3 = 'A Samaritan stopped, bandaged his wounds, took him to an inn and paid two silver coins for his care.';
  const sSaid = 'Look at the picture. Who is kneeling beside the wounded man?';
  const l1 = '1. Love your neighbour as yourself.';
  const l2 = '2. Help people in need, even strangers.';
  const l3 = '3. Do not pass by when someone is suffering.';
  const verse = '"You shall love your neighbour as yourself." — Luke 10:27';
  const e1 = 'Who helped the wounded man?';
  const e2 = 'Why do you think the priest and the Levite passed by?';
  return note({
    name: 'CRS, Pry 4, the Good Samaritan: "Step n: Name (n minutes)" headings, a materials heading and an untimed memory verse',
    reply: lesson('whiteboard', 'The Good Samaritan (Luke 10:25-37)', 'Christian Religious Studies', 'Primary 4', [
      heading('Bible Story: The Good Samaritan (Luke 10:25-37)', 'Today we will hear a story Jesus told.', 3000),
      heading('Instructional Materials', '', 2000),
      write(materials, '', 3000),
      heading('Step 1: Introduction (5 minutes)', '', 2000),
      write(i1, '', 5000),
      write(i2, '', 4000),
      heading('Step 2: Story Telling (12 minutes)', '', 2000),
      write(s1, sSaid, 8000),
      write(s2, '', 6000),
      write(s3, '', 9000),
      heading('Step 3: Lessons from the Story (8 minutes)', '', 2000),
      write(l1, '', 4000),
      write(l2, '', 4000),
      write(l3, '', 4000),
      heading('Memory Verse', '', 2000),
      highlight(verse, 'Say it after me.', 6000),
      heading('Step 4: Evaluation (5 minutes)', '', 2000),
      write(e1, '', 4000),
      write(e2, '', 5000),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, i1, i2),
      stage('Story Telling', 12, s1, s2, s3, sSaid),
      stage('Lessons from the Story', 8, l1, l2, l3),
      stage('Memory Verse', null, verse),
      stage('Evaluation', 5, e1, e2),
    ],
    inNoRow: [materials, 'Bible Story: The Good Samaritan (Luke 10:25-37)'],
  });
};

/** Price elasticity of demand: "— n min" headings, percentage working and a fraction in an equation step. */
const elasticity = (): CorpusNote => {
  const set = 'Teacher asks: If the price of garri doubles tomorrow, will your family buy the same quantity?';
  const d1 = 'Price elasticity of demand measures how responsive quantity demanded is to a change in price.';
  const d2 = 'PED = % change in quantity demanded ÷ % change in price';
  const w1 = 'Price of a loaf of bread rises from ₦100 to ₦110; quantity demanded falls from 50 to 40 loaves.';
  const w2 = '% change in price = (110 − 100) ÷ 100 × 100 = 10%';
  const w3 = '% change in quantity = (40 − 50) ÷ 50 × 100 = −20%';
  const w4 = 'PED > 1, so demand for bread here is elastic';
  const types = ['Elastic: PED > 1', 'Inelastic: PED < 1', 'Unitary: PED = 1', 'Perfectly inelastic: PED = 0'];
  const ev = 'The price of sugar falls from ₦800 to ₦600 a bag and quantity demanded rises from 10 to 12 bags. Calculate PED.';
  const assignment = 'List five goods with inelastic demand in Nigeria and give a reason for each.';
  return note({
    name: 'Economics, SS 1, price elasticity of demand: headings with "— n min", percentage working and a fraction in an equation step',
    reply: lesson('whiteboard', 'Price Elasticity of Demand', 'Economics', 'SS 1', [
      heading('Price Elasticity of Demand'),
      heading('Objectives'),
      write('1. Define price elasticity of demand'),
      write('2. Calculate PED from given figures'),
      write('3. Interpret values of PED (elastic, inelastic, unitary)'),
      heading('Set Induction — 5 min'),
      write(set, 'Let us think about this together.'),
      heading('Definition — 8 min'),
      write(d1),
      write(d2, 'Copy this formula into your notebooks.'),
      heading('Worked Example — 12 min'),
      write(w1),
      write(w2),
      write(w3, 'We ignore the minus sign when we read PED.'),
      equation('PED = \\frac{20\\%}{10\\%} = 2'),
      highlight(w4),
      heading('Types of PED — 8 min'),
      ...types.map((t) => write(t, '', 3000)),
      heading('Evaluation — 5 min'),
      write(ev),
      heading('Assignment'),
      write(assignment),
    ]),
    objectives: numbered('Define price elasticity of demand', 'Calculate PED from given figures', 'Interpret values of PED (elastic, inelastic, unitary)'),
    rows: [
      stage('Set Induction', 5, set),
      stage('Definition', 8, d1, d2),
      withEquation(stage('Worked Example', 12, w1, w2, w3, w4, 'We ignore the minus sign when we read PED.'), 'PED = 20%/10% = 2'),
      stage('Types of PED', 8, ...types),
      stage('Evaluation', 5, ev),
    ],
    inNoRow: [assignment],
  });
};

/** Relay race: headings in capitals with "(n MINS)", a diagram step and an untimed safety stage. */
const relayRace = (): CorpusNote => {
  const w1 = 'Jogging round the field twice';
  const w2 = 'Stretching: hamstrings, quadriceps and calves';
  const d1 = "Teacher demonstrates the upsweep: the incoming runner swings the baton up into the receiver's open palm.";
  const d2 = 'Downsweep: the baton is pressed down into a palm facing upward.';
  const dia = 'Runner A → Runner B inside the 20 m changeover zone';
  const g1 = 'Students in teams of four practise the exchange at walking pace, then at full speed.';
  const g2 = '4 × 100 m relay: each runner covers 100 m.';
  const cool = 'Light jogging and deep breathing.';
  const safety = 'Run in your own lane; drink water; report any injury to the teacher at once.';
  return note({
    name: 'Physical and Health Education, JSS 3, relay race baton exchange: capital headings with "(n MINS)", a diagram and an untimed safety stage',
    looseTitles: true,
    reply: lesson('whiteboard', 'Relay Race: Baton Exchange', 'Physical and Health Education', 'JSS 3', [
      heading('RELAY RACE — BATON EXCHANGE'),
      heading('PERFORMANCE OBJECTIVES'),
      write('Students should be able to:'),
      write('a) hold the baton correctly'),
      write('b) perform the upsweep and downsweep exchange'),
      write('c) pass the baton within the 20 m changeover zone'),
      heading('WARM-UP (10 MINS)'),
      write(w1, 'Everybody on the track!'),
      write(w2),
      heading('SKILL DEMONSTRATION (10 MINS)'),
      write(d1),
      diagram(dia),
      write(d2),
      heading('GROUP PRACTICE (12 MINS)'),
      write(g1, 'Do not look back when you receive the baton.'),
      write(g2),
      heading('COOL DOWN (5 MINS)'),
      write(cool),
      heading('SAFETY'),
      highlight(safety),
    ]),
    objectives: numbered('hold the baton correctly', 'perform the upsweep and downsweep exchange', 'pass the baton within the 20 m changeover zone'),
    rows: [
      stage('WARM-UP', 10, w1, w2),
      stage('SKILL DEMONSTRATION', 10, d1, dia, d2),
      stage('GROUP PRACTICE', 12, g1, g2, 'Do not look back when you receive the baton.'),
      stage('COOL DOWN', 5, cool),
      stage('SAFETY', null, safety),
    ],
    inNoRow: ['RELAY RACE — BATON EXCHANGE'],
  });
};

/** Hausa greetings: "Mataki na n: Name (minti n)" headings, hooked letters and tone marks, homework as "Aikin Gida". */
const hausaGreetings = (): CorpusNote => {
  const g = 'Malami ya gaishe da ɗalibai: "Ìnā kwānā?" Ɗalibai su amsa: "Lāfiyā lau."';
  const m1 = 'Safe: Ìnā kwānā? — Lāfiyā lau.';
  const m2 = 'Rana: Ìnā wuni? — Lāfiyā.';
  const m3 = 'Yamma: Barka da yamma! — Barka kàdai.';
  const m4 = 'Yaro yakan durƙusa ko ya sunkuya yayin gaisuwa da babba.';
  const k = 'Ɗalibai biyu-biyu su yi gaisuwa a gaban aji.';
  const e1 = 'Yaya ake gaishe da mutum da rana?';
  const e2 = 'Me ake cewa idan an ce "Sannu da zuwa"?';
  const home = 'Rubuta gaisuwa biyar da amsoshinsu a littafinka.';
  return note({
    name: 'Hausa, Pry 6, gaisuwa (greetings): "Mataki na n" headings with "(minti n)", bullet objectives, homework as "Aikin Gida"',
    reply: lesson('whiteboard', 'Gaisuwa a Hausa', 'Hausa', 'Primary 6', [
      heading('Darasi: Gaisuwa a Hausa — Aji na 6'),
      heading('Manufofin Darasi'),
      write('A ƙarshen darasi, ɗalibai za su iya:'),
      write('• yin gaisuwar safe, rana da yamma'),
      write('• amsa gaisuwa cikin ladabi'),
      write('• bambanta gaisuwar babba da ta ƙarami'),
      heading('Mataki na 1: Gabatarwa (minti 5)'),
      write(g, 'Barkanku da safiya!'),
      heading('Mataki na 2: Gaisuwar Safe, Rana da Yamma (minti 15)'),
      write(m1),
      write(m2),
      write(m3),
      highlight(m4),
      heading('Mataki na 3: Wasan Kwaikwayo (minti 10)'),
      write(k),
      heading('Mataki na 4: Kimantawa (minti 7)'),
      write(e1),
      write(e2),
      heading('Aikin Gida'),
      write(home),
    ]),
    objectives: numbered('yin gaisuwar safe, rana da yamma', 'amsa gaisuwa cikin ladabi', 'bambanta gaisuwar babba da ta ƙarami'),
    rows: [
      stage('Gabatarwa', 5, g),
      stage('Gaisuwar Safe, Rana da Yamma', 15, m1, m2, m3, m4),
      stage('Wasan Kwaikwayo', 10, k),
      stage('Kimantawa', 7, e1, e2),
    ],
    inNoRow: [home, 'Darasi: Gaisuwa a Hausa — Aji na 6', 'A ƙarshen darasi, ɗalibai za su iya'],
  });
};

/** Binary numbers: numbered headings with a "Time: n minutes" write step under each, and powers in an equation. */
const binaryNumbers = (): CorpusNote => {
  const i = 'Computers understand only two states: ON (1) and OFF (0).';
  const p1 = '2^3 = 8, 2^2 = 4, 2^1 = 2, 2^0 = 1';
  const p2 = '| 8 | 4 | 2 | 1 |';
  const c1 = 'Convert 1101 (base 2) to base 10:';
  const c2 = '8 + 4 + 0 + 1 = 13';
  const d = ['Divide by 2 and write the remainders from bottom to top:', '13 ÷ 2 = 6 r 1', '6 ÷ 2 = 3 r 0', '3 ÷ 2 = 1 r 1', '1 ÷ 2 = 0 r 1', 'So 13 = 1101 (base 2)'];
  const e1 = 'Convert 1010 (base 2) to decimal.';
  const e2 = 'Convert 25 to binary.';
  return note({
    name: 'Computer Studies, JSS 1, binary to decimal: numbered headings with a "Time: n minutes" step under each, powers in an equation',
    reply: lesson('whiteboard', 'Binary Number System', 'Computer Studies', 'JSS 1', [
      heading('Binary Number System', 'Welcome to today\'s computer lesson.', 3000),
      heading('1. Introduction'),
      write('Time: 5 minutes', '', 1500),
      write(i),
      heading('2. Place Values in Base 2'),
      write('Time: 10 minutes', '', 1500),
      write(p1),
      diagram(p2, 'Each box is double the one on its right.'),
      heading('3. Converting Binary to Decimal'),
      write('Time: 10 minutes', '', 1500),
      write(c1),
      equation('1 \\times 2^3 + 1 \\times 2^2 + 0 \\times 2^1 + 1 \\times 2^0 = 13'),
      write(c2),
      heading('4. Converting Decimal to Binary'),
      write('Time: 10 minutes', '', 1500),
      ...d.map((line) => write(line, '', 3000)),
      heading('5. Evaluation'),
      write('Time: 5 minutes', '', 1500),
      write(e1),
      write(e2),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, i),
      stage('Place Values in Base 2', 10, p1, p2, 'Each box is double the one on its right.'),
      withEquation(stage('Converting Binary to Decimal', 10, c1, c2), '1 × 2^3 + 1 × 2^2 + 0 × 2^1 + 1 × 2^0 = 13'),
      stage('Converting Decimal to Binary', 10, ...d),
      stage('Evaluation', 5, e1, e2),
    ],
    inNoRow: ['Binary Number System'],
  });
};

/** Jollof rice: an untimed ingredients stage, a method whose sentences give cooking times, board durations in ms. */
const jollofRice = (): CorpusNote => {
  const intro = 'Teacher asks students to name the dishes served at their last family party.';
  const ing = ['3 cups of long-grain parboiled rice', '5 fresh tomatoes, 3 tatashe and 2 scotch bonnet peppers (blended)', '½ cup of vegetable oil and 2 tablespoons of tomato paste', '2 onions, 2 seasoning cubes, salt, thyme and curry powder', '500 g chicken, washed and seasoned'];
  const method = [
    '1. Boil the seasoned chicken for 15 minutes and keep the stock.',
    '2. Parboil the rice for 10 minutes, rinse and drain.',
    '3. Fry the sliced onion in hot oil, add the tomato paste and fry for 5 minutes.',
    '4. Add the blended pepper mix and fry until the oil floats on top.',
    '5. Pour in the stock, seasoning, curry and thyme, then add the rice.',
    '6. Cover with foil and cook on low heat for 25–30 minutes until the rice is soft.',
  ];
  const methodSaid = 'Never leave the pot unattended on the fire.';
  const serve = 'Serve hot with fried plantain, coleslaw and the fried chicken; garnish with sliced onion rings.';
  const ev1 = 'Why is the rice parboiled before cooking?';
  const ev2 = 'Name two food groups found in jollof rice.';
  return note({
    name: 'Home Economics, SS 1, cooking jollof rice: an untimed ingredients heading, cooking times inside the method, board durations in ms',
    reply: lesson('whiteboard', 'Preparation of Jollof Rice', 'Home Economics', 'SS 1', [
      heading('Introduction (5 mins)', '', 300000),
      write(intro, '', 60000),
      heading('Ingredients', '', 120000),
      ...ing.map((i) => write(i, '', 20000)),
      heading('Method (20 mins)', '', 600000),
      ...method.map((m, n) => write(m, n === 0 ? methodSaid : '', 120000)),
      heading('Serving and Garnishing (5 mins)', '', 300000),
      write(serve, '', 60000),
      heading('Evaluation (5 mins)', '', 300000),
      write(ev1, '', 30000),
      write(ev2, '', 30000),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Ingredients', null, ...ing),
      stage('Method', 20, ...method, methodSaid),
      stage('Serving and Garnishing', 5, serve),
      stage('Evaluation', 5, ev1, ev2),
    ],
  });
};

/** Amalgamation of 1914: "[n min]" after each heading, "Teacher:" and "Students:" lines, a references heading. */
const amalgamation = (): CorpusNote => {
  const i1 = 'Teacher: Asks students when Nigeria got its name and who gave it.';
  const i2 = 'Students: Answer that Flora Shaw suggested the name in 1897.';
  const b = ['The Colony and Protectorate of Lagos was merged with the Southern Protectorate in 1906.', 'On 1 January 1914, Lord Frederick Lugard amalgamated the Northern and Southern Protectorates.', 'Lugard became the first Governor-General of Nigeria.'];
  const r = ['Administrative convenience: one government for both protectorates', 'Economic: the surplus of the South paid for the deficit of the North', 'The railway from Lagos to Kano linked both regions'];
  const rSaid = 'In 1913 the North received a grant of about £100,000 from Britain.';
  const e = ['Students: The amalgamation joined two peoples without consulting them.', 'Teacher: Guides a debate on whether the amalgamation was a "mistake".'];
  const ev = ['Who amalgamated Nigeria in 1914?', 'Give two reasons for the amalgamation.'];
  const refs = 'Obaro Ikime (ed.), Groundwork of Nigerian History';
  return note({
    name: 'History, SS 3, the amalgamation of 1914: "[n min]" after each heading, "Teacher:" and "Students:" lines, a references heading',
    reply: lesson('whiteboard', 'The Amalgamation of 1914', 'History', 'SS 3', [
      heading('The Amalgamation of Northern and Southern Protectorates, 1914'),
      heading('Introduction [5 min]'),
      write(i1),
      write(i2),
      heading('Background [10 min]'),
      ...b.map((x) => write(x)),
      heading('Reasons for the Amalgamation [10 min]'),
      ...r.map((x, n) => (n === 1 ? highlight(x, rSaid) : write(x))),
      heading('Effects and Debate [10 min]'),
      ...e.map((x) => write(x)),
      heading('Evaluation [5 min]'),
      ...ev.map((x) => write(x)),
      heading('References'),
      write(refs),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, i1, i2),
      stage('Background', 10, ...b),
      stage('Reasons for the Amalgamation', 10, ...r, rSaid),
      stage('Effects and Debate', 10, ...e),
      stage('Evaluation', 5, ...ev),
    ],
    inNoRow: [refs, 'The Amalgamation of Northern and Southern Protectorates, 1914'],
  });
};

export const BOARD_NOTES_21: CorpusNote[] = [
  yorubaProverbs(),
  accountingEquation(),
  goodSamaritan(),
  elasticity(),
  relayRace(),
  hausaGreetings(),
  binaryNumbers(),
  jollofRice(),
  amalgamation(),
];
