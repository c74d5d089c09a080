// Lessons of whiteboard steps in subjects other than mathematics and the sciences, Primary 4 to SS 3: headings with
// their minutes written many ways, board steps whose `duration` is milliseconds (never lesson minutes), equations,
// asides under their own headings. Written by hand without a look at how the planner reads a note, as a regression
// set, each with what a teacher wants from it.

import { diagram, equation, heading, highlight, lesson, note, numbered, stage, withEquation, write, type CorpusNote } from '../kit';

// ---- English Language, JSS 2: headings with "(n minutes)", objectives and assignment under headings ----

const quoted = '"I am hungry," said Chidi. → Chidi said that he was hungry.';
const tense = 'Present tense becomes past tense: is → was, am → was, are → were.';

const reportedSpeech = note({
  name: 'English Language, JSS 2, direct and indirect speech: board steps, minutes in the headings, objectives and assignment under headings',
  reply: lesson('whiteboard', 'Direct and Indirect Speech', 'English Language', 'JSS 2', [
    heading('Objectives', 'By the end of this lesson, students should be able to do three things.'),
    write('1. Identify direct speech in a sentence.'),
    write('2. Change statements from direct to indirect speech.'),
    write('3. Apply the rules of tense change correctly.'),
    heading('Introduction (5 minutes)', 'Call two students to the front.', 3000),
    write('Two students act a short dialogue; the class repeats what each one said.', 'Ask: what exactly did Musa say?'),
    write('Direct speech: the exact words of the speaker, inside quotation marks.'),
    heading('Rules of Reported Speech (15 minutes)'),
    write('Remove the quotation marks and add "that".'),
    write(tense),
    highlight(quoted, 'Notice that "I" becomes "he" and "am" becomes "was".', 6000),
    write('Will → would; can → could; this → that; here → there; today → that day.'),
    heading('Guided Practice (10 minutes)'),
    write('Change to indirect speech: "We are going to Kano," the boys said.'),
    write('Answer: The boys said that they were going to Kano.', 'Let the class say it together.'),
    heading('Evaluation (7 minutes)'),
    write('1. "I can swim," said Amaka.'),
    write('2. "This book is mine," Tunde said.'),
    heading('Summary (3 minutes)'),
    write('In reported speech the tense moves one step back.'),
    heading('Assignment'),
    write('Exercise 4B, page 62 of Intensive English for JSS 2: questions 1–10.'),
  ]),
  objectives: numbered(
    'Identify direct speech in a sentence.',
    'Change statements from direct to indirect speech.',
    'Apply the rules of tense change correctly.',
  ),
  rows: [
    stage('Introduction', 5, 'Two students act a short dialogue; the class repeats what each one said.', 'Direct speech: the exact words of the speaker, inside quotation marks.'),
    stage('Rules of Reported Speech', 15, 'Remove the quotation marks and add "that".', tense, quoted, 'Will → would; can → could; this → that; here → there; today → that day.'),
    stage('Guided Practice', 10, 'Change to indirect speech: "We are going to Kano," the boys said.', 'Answer: The boys said that they were going to Kano.'),
    stage('Evaluation', 7, '"I can swim," said Amaka.', '"This book is mine," Tunde said.'),
    stage('Summary', 3, 'In reported speech the tense moves one step back.'),
  ],
  inNoRow: ['Exercise 4B, page 62 of Intensive English for JSS 2: questions 1–10.'],
});

// ---- Yoruba, Primary 4: stages named in Yoruba, no minutes at all, step durations of whole minutes in ms ----

const yoAaro = 'Olùkọ́ kí àwọn akẹ́kọ̀ọ́: "Ẹ kú àárọ̀ o!" Àwọn akẹ́kọ̀ọ́ dáhùn: "Ẹ kú àárọ̀ mà!"';
const yoMorning = 'Ẹ kú àárọ̀ — Good morning';
const yoAfternoon = 'Ẹ kú ọ̀sán — Good afternoon';
const yoEvening = 'Ẹ kú ìrọ̀lẹ́ — Good evening';
const yoNight = 'Ó dàárọ̀ — Good night';
const yoKneel = 'Ọmọdé máa ń dọ̀bálẹ̀ tàbí kúnlẹ̀ láti kí àgbà.';
const yoPeer = 'Ẹ kú àárọ̀ (sí àgbà) — Káàárọ̀ (sí ẹgbẹ́)';
const yoQ1 = '1. Báwo ni a ṣe ń kí ènìyàn ní ọ̀sán?';
const yoQ2 = '2. Kí ni ọmọkùnrin máa ń ṣe tí ó bá ń kí àgbà?';
const yoHome = 'Kọ ìkíni márùn-ún tí ẹ máa ń lò nílé.';

const yorubaGreetings = note({
  name: 'Yoruba, Primary 4, greetings (ìkíni): board steps named in Yoruba with tone marks, no minutes, step durations of 5 and 10 minutes in ms',
  reply: lesson('whiteboard', 'Ìkíni ní Èdè Yorùbá', 'Yoruba', 'Primary 4', [
    heading('Ìfáàrà (Introduction)', 'Olùkọ́ bẹ̀rẹ̀ pẹ̀lú ìkíni.', 300000),
    write(yoAaro, '', 120000),
    heading('Ìkíni ní Àkókò Ọjọ́', 'Let us learn the greetings for each time of day.', 600000),
    write(yoMorning, '', 60000),
    write(yoAfternoon, '', 60000),
    write(yoEvening, '', 60000),
    write(yoNight, '', 60000),
    heading('Ìkíni fún Àgbà àti Ẹgbẹ́', '', 600000),
    highlight(yoKneel, 'Boys prostrate, girls kneel.', 120000),
    write(yoPeer, '', 60000),
    heading('Ìgbéléwọ̀n (Evaluation)', '', 300000),
    write(yoQ1),
    write(yoQ2),
    heading('Iṣẹ́ Àṣetiléwá'),
    write(yoHome),
  ]),
  objectives: null,
  rows: [
    stage('Ìfáàrà (Introduction)', null, yoAaro),
    stage('Ìkíni ní Àkókò Ọjọ́', null, yoMorning, yoAfternoon, yoEvening, yoNight),
    stage('Ìkíni fún Àgbà àti Ẹgbẹ́', null, yoKneel, yoPeer),
    stage('Ìgbéléwọ̀n (Evaluation)', null, yoQ1.slice(3), yoQ2.slice(3)),
  ],
  inNoRow: [yoHome],
});

// ---- Financial Accounting, SS 1: numbered headings with "(n min)", the equation in LaTeX, naira working ----

const accountingEquation = note({
  name: 'Financial Accounting, SS 1, the accounting equation: numbered board headings with minutes, a LaTeX equation, naira working',
  reply: lesson('whiteboard', 'The Accounting Equation', 'Financial Accounting', 'SS 1', [
    heading('1. Introduction (5 min)', 'Ask what a business owns and what it owes.'),
    write('Recall: a business owns things (assets) and owes others (liabilities and capital).'),
    heading('2. The Accounting Equation (10 min)'),
    equation('\\text{Assets} = \\text{Liabilities} + \\text{Capital}', 'Assets equal liabilities plus capital.', 5000),
    write('Every transaction affects at least two items, but the equation always balances.'),
    heading('3. Worked Example (15 min)'),
    write('Ngozi starts a shop with ₦500,000 cash and a bank loan of ₦200,000.'),
    write('Assets = ₦500,000 + ₦200,000 = ₦700,000'),
    write('Liabilities = ₦200,000; Capital = ₦500,000'),
    write('Check: Capital = ₦700,000 − ₦200,000 = ₦500,000'),
    write('She buys goods on credit for ₦50,000: Assets rise to ₦750,000; Liabilities rise to ₦250,000.'),
    heading('4. Class Work (7 min)'),
    write('Find the capital: Assets ₦1,250,000, Liabilities ₦430,000.'),
    write('Answer: ₦1,250,000 − ₦430,000 = ₦820,000'),
    heading('5. Conclusion (3 min)'),
    write('A = L + C holds after every transaction.'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Recall: a business owns things (assets) and owes others (liabilities and capital).'),
    withEquation(stage('The Accounting Equation', 10, 'Every transaction affects at least two items, but the equation always balances.'), 'Assets = Liabilities + Capital'),
    stage('Worked Example', 15,
      'Ngozi starts a shop with ₦500,000 cash and a bank loan of ₦200,000.',
      'Assets = ₦500,000 + ₦200,000 = ₦700,000',
      'Liabilities = ₦200,000; Capital = ₦500,000',
      'Check: Capital = ₦700,000 − ₦200,000 = ₦500,000',
      'She buys goods on credit for ₦50,000: Assets rise to ₦750,000; Liabilities rise to ₦250,000.'),
    stage('Class Work', 7, 'Find the capital: Assets ₦1,250,000, Liabilities ₦430,000.', 'Answer: ₦1,250,000 − ₦430,000 = ₦820,000'),
    stage('Conclusion', 3, 'A = L + C holds after every transaction.'),
  ],
});

// ---- Geography, SS 2: "— n mins" after headings, an entry-behaviour heading, a diagram and a scale equation ----

const mapScale = note({
  name: 'Geography, SS 2, map scale and distance: board headings with "— n mins", entry behaviour as a heading, a diagram step and an equation',
  reply: lesson('whiteboard', 'Map Reading: Scale and Distance', 'Geography', 'SS 2', [
    heading('Entry Behaviour', 'Students already measure lines in centimetres.'),
    write('Students can measure straight lines with a ruler in centimetres.'),
    heading('Introduction — 5 mins'),
    write('Show a topographical map of Ibadan (1 : 50,000) and ask how far Mokola is from Dugbe.'),
    heading('Types of Scale — 10 mins'),
    write('Statement scale: 1 cm represents 0.5 km'),
    write('Representative fraction (R.F.): 1 : 50,000'),
    diagram('Linear scale: |0|——|1 km|——|2 km|——|3 km|', 'Draw the scale bar under the map.'),
    heading('Converting Scales — 10 mins'),
    write('1 cm : 50,000 cm = 1 cm : 500 m = 1 cm : 0.5 km'),
    write('Remember: 100,000 cm = 1 km'),
    heading('Measuring Distance on a Map — 10 mins'),
    write('Lay a thread along the road, then measure the thread: 6.5 cm.'),
    equation('\\text{Distance} = 6.5\\,\\text{cm} \\times 0.5\\,\\text{km} = 3.25\\,\\text{km}', 'Multiply the map length by the scale.'),
    heading('Evaluation — 5 mins'),
    write('On a map of 1 : 25,000, two towns are 8 cm apart. Find the distance on the ground in km.'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Show a topographical map of Ibadan (1 : 50,000) and ask how far Mokola is from Dugbe.'),
    stage('Types of Scale', 10, 'Statement scale: 1 cm represents 0.5 km', 'Representative fraction (R.F.): 1 : 50,000', 'Linear scale: |0|——|1 km|——|2 km|——|3 km|'),
    stage('Converting Scales', 10, '1 cm : 50,000 cm = 1 cm : 500 m = 1 cm : 0.5 km', 'Remember: 100,000 cm = 1 km'),
    withEquation(stage('Measuring Distance on a Map', 10, 'Lay a thread along the road, then measure the thread: 6.5 cm.'), 'Distance = 6.5 cm × 0.5 km = 3.25 km'),
    stage('Evaluation', 5, 'On a map of 1 : 25,000, two towns are 8 cm apart. Find the distance on the ground in km.'),
  ],
  inNoRow: ['Students can measure straight lines with a ruler in centimetres.'],
});

// ---- CRS, Primary 5: "[n mins]" after headings, a memory verse heading of no minutes ----

const samaritanVerse = '"Love your neighbour as yourself." — Luke 10:27';

const goodSamaritan = note({
  name: 'CRS, Primary 5, the parable of the Good Samaritan: board headings with "[n mins]", a memory verse heading without minutes',
  reply: lesson('whiteboard', 'The Good Samaritan', 'Christian Religious Studies', 'Primary 5', [
    heading('Introduction [5 mins]'),
    write('Ask: Who is your neighbour? Let three pupils answer.'),
    heading('Bible Reading: Luke 10:25-37 [10 mins]', 'Pupils read in turns, two verses each.'),
    write('Pupils read Luke 10:25-37 aloud in turns.'),
    heading('The Story [10 mins]'),
    write('A man going from Jerusalem to Jericho was beaten by robbers.'),
    write('A priest and a Levite passed by on the other side.'),
    write('A Samaritan bandaged his wounds, took him to an inn and paid two silver coins.'),
    heading('Memory Verse'),
    highlight(samaritanVerse, 'Say it together three times.'),
    heading('Lessons from the Parable [8 mins]'),
    write('1. Show kindness to everyone, even strangers.'),
    write('2. Do not pass by when someone needs help.'),
    heading('Evaluation [5 mins]'),
    write('Who showed mercy to the wounded man?'),
    write('Name two people who passed by.'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Ask: Who is your neighbour? Let three pupils answer.'),
    stage('Bible Reading: Luke 10:25-37', 10, 'Pupils read Luke 10:25-37 aloud in turns.'),
    stage('The Story', 10,
      'A man going from Jerusalem to Jericho was beaten by robbers.',
      'A priest and a Levite passed by on the other side.',
      'A Samaritan bandaged his wounds, took him to an inn and paid two silver coins.'),
    stage('Memory Verse', null, samaritanVerse),
    stage('Lessons from the Parable', 8, 'Show kindness to everyone, even strangers.', 'Do not pass by when someone needs help.'),
    stage('Evaluation', 5, 'Who showed mercy to the wounded man?', 'Name two people who passed by.'),
  ],
});

// ---- Computer Studies, JSS 1: a heading that only repeats the topic, the objective in a write step ----

const computerParts = note({
  name: 'Computer Studies, JSS 1, parts of a computer: board steps opening with the topic as a heading, one objective in a write step, "— n min" headings',
  reply: lesson('whiteboard', 'Parts of a Computer System', 'Computer Studies', 'JSS 1', [
    heading('Parts of a Computer System', 'Good morning class. Today we look at the computer.'),
    write('Objective: At the end of the lesson, students should be able to name the four main parts of a computer and state one use of each.'),
    heading('Introduction — 5 min'),
    diagram('[ Monitor ]  [ System Unit ]  [ Keyboard ]  [ Mouse ]', 'Point to each part on the chart.'),
    write('Students name any part of a computer they have seen.'),
    heading('The System Unit — 10 min'),
    write('The system unit holds the CPU, memory and the hard disk.'),
    highlight('CPU = Central Processing Unit, the brain of the computer'),
    heading('Input Devices — 10 min'),
    write('Keyboard: for typing letters and numbers.'),
    write('Mouse: for pointing, clicking and dragging.'),
    heading('Output Devices — 10 min'),
    write('Monitor: shows words and pictures.'),
    write('Printer: puts our work on paper (hard copy).'),
    heading('Evaluation — 5 min'),
    write('Point to the monitor, the keyboard and the mouse, and say what each does.'),
  ]),
  objectives: numbered('name the four main parts of a computer and state one use of each.'),
  rows: [
    stage('Introduction', 5, '[ Monitor ]  [ System Unit ]  [ Keyboard ]  [ Mouse ]', 'Students name any part of a computer they have seen.'),
    stage('The System Unit', 10, 'The system unit holds the CPU, memory and the hard disk.', 'CPU = Central Processing Unit, the brain of the computer'),
    stage('Input Devices', 10, 'Keyboard: for typing letters and numbers.', 'Mouse: for pointing, clicking and dragging.'),
    stage('Output Devices', 10, 'Monitor: shows words and pictures.', 'Printer: puts our work on paper (hard copy).'),
    stage('Evaluation', 5, 'Point to the monitor, the keyboard and the mouse, and say what each does.'),
  ],
  inNoRow: ['Parts of a Computer System'],
});

// ---- Civic Education, SS 3: headings in capitals with "(n MINS)", a reference heading ----

const humanRights = note({
  name: 'Civic Education, SS 3, human rights: board headings in capitals with "(n MINS)", sections of the constitution, a reference heading',
  looseTitles: true,
  reply: lesson('whiteboard', 'Human Rights', 'Civic Education', 'SS 3', [
    heading('INTRODUCTION (5 MINS)'),
    write('Ask students to mention any right they enjoy as Nigerians.'),
    heading('MEANING OF HUMAN RIGHTS (8 MINS)'),
    write('Human rights are the basic rights and freedoms every person has because he or she is human.'),
    highlight('They are universal, inalienable and protected by law.'),
    heading('FUNDAMENTAL HUMAN RIGHTS IN THE 1999 CONSTITUTION (12 MINS)'),
    write('Chapter IV, Sections 33–46 of the 1999 Constitution (as amended)'),
    write('Right to life (S.33)'),
    write('Right to dignity of the human person (S.34)'),
    write('Right to personal liberty (S.35)'),
    write('Right to fair hearing (S.36)'),
    write('Freedom of expression and the press (S.39)'),
    heading('LIMITATIONS TO HUMAN RIGHTS (8 MINS)'),
    write('During a state of emergency.'),
    write('In the interest of defence, public safety, public order and public health.'),
    write('When a court of law convicts a person of a crime.'),
    heading('EVALUATION (5 MINS)'),
    write('List four fundamental human rights and the section that guarantees each.'),
    heading('CONCLUSION (2 MINS)'),
    write('Rights go with duties: respect the rights of others.'),
    heading('REFERENCE'),
    write('Civic Education for Senior Secondary Schools, Book 3, pp. 45–52'),
  ]),
  objectives: null,
  rows: [
    stage('INTRODUCTION', 5, 'Ask students to mention any right they enjoy as Nigerians.'),
    stage('MEANING OF HUMAN RIGHTS', 8,
      'Human rights are the basic rights and freedoms every person has because he or she is human.',
      'They are universal, inalienable and protected by law.'),
    stage('FUNDAMENTAL HUMAN RIGHTS IN THE 1999 CONSTITUTION', 12,
      'Chapter IV, Sections 33–46 of the 1999 Constitution (as amended)',
      'Right to life (S.33)', 'Right to dignity of the human person (S.34)', 'Right to personal liberty (S.35)',
      'Right to fair hearing (S.36)', 'Freedom of expression and the press (S.39)'),
    stage('LIMITATIONS TO HUMAN RIGHTS', 8,
      'During a state of emergency.',
      'In the interest of defence, public safety, public order and public health.',
      'When a court of law convicts a person of a crime.'),
    stage('EVALUATION', 5, 'List four fundamental human rights and the section that guarantees each.'),
    stage('CONCLUSION', 2, 'Rights go with duties: respect the rights of others.'),
  ],
  inNoRow: ['Civic Education for Senior Secondary Schools, Book 3, pp. 45–52'],
});

// ---- Home Economics, JSS 3: materials under a heading, ingredients as a stage without minutes, cooking times in sentences ----

const jollofRice = note({
  name: 'Home Economics, JSS 3, cooking jollof rice: board steps with a materials heading, an ingredients heading of no minutes, cooking times inside the method',
  reply: lesson('whiteboard', 'Preparing Jollof Rice', 'Home Economics', 'JSS 3', [
    heading('Materials'),
    write('Pot, gas stove, chopping board, knife, blender, measuring cups'),
    heading('Introduction (5 mins)'),
    write('Ask: Who cooked at home last Sunday? What did you cook?'),
    write('Jollof rice is a one-pot rice dish cooked in a tomato and pepper sauce.'),
    heading('Ingredients'),
    write('2 cups of long-grain parboiled rice'),
    write('5 fresh tomatoes, 3 tatashe and 2 onions (blended)'),
    write('1/4 cup of vegetable oil'),
    write('2 seasoning cubes, 1 tsp salt, 1 tsp curry and thyme'),
    heading('Method (20 mins)', 'Demonstrate each step while students copy.', 20000),
    write('1. Parboil the rice for 10 minutes, then rinse.'),
    write('2. Fry the blended pepper mix in hot oil for 15 minutes.'),
    write('3. Add stock, seasoning and the rice; cover and cook on low heat for 20 minutes.'),
    highlight('Stir gently so the rice does not burn at the bottom.'),
    heading('Scaling the Recipe (5 mins)'),
    write('For 8 people, double everything: 2 cups × 2 = 4 cups of rice.'),
    write('Cost of rice: 4 cups × ₦650 = ₦2,600'),
    heading('Evaluation (5 mins)'),
    write('Why do we parboil the rice before cooking it in the sauce?'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Ask: Who cooked at home last Sunday? What did you cook?', 'Jollof rice is a one-pot rice dish cooked in a tomato and pepper sauce.'),
    stage('Ingredients', null,
      '2 cups of long-grain parboiled rice', '5 fresh tomatoes, 3 tatashe and 2 onions (blended)',
      '1/4 cup of vegetable oil', '2 seasoning cubes, 1 tsp salt, 1 tsp curry and thyme'),
    stage('Method', 20,
      'Parboil the rice for 10 minutes, then rinse.',
      'Fry the blended pepper mix in hot oil for 15 minutes.',
      'Add stock, seasoning and the rice; cover and cook on low heat for 20 minutes.',
      'Stir gently so the rice does not burn at the bottom.'),
    stage('Scaling the Recipe', 5, 'For 8 people, double everything: 2 cups × 2 = 4 cups of rice.', 'Cost of rice: 4 cups × ₦650 = ₦2,600'),
    stage('Evaluation', 5, 'Why do we parboil the rice before cooking it in the sauce?'),
  ],
  inNoRow: ['Pot, gas stove, chopping board, knife, blender, measuring cups'],
});

// ---- IRS, Primary 6: a presentation heading over named steps that carry their own minutes, Arabic on the board ----

const bismillah = 'بِسْمِ ٱللَّٰهِ — In the name of Allah';

const wudu = note({
  name: 'IRS, Primary 6, how to perform wudu: board steps with a "Presentation" heading over named write steps carrying their own minutes, after an introduction, Arabic on the board',
  reply: lesson('whiteboard', 'Wudu (Ablution)', 'Islamic Religious Studies', 'Primary 6', [
    heading('Introduction (5 mins)'),
    write('Ask: What must a Muslim do before observing salat?', 'Let pupils answer: wudu.'),
    heading('Presentation'),
    write('Step 1 – Intention and washing the hands (8 mins): Make niyyah in the heart, say Bismillah and wash both hands to the wrists three times.'),
    write(bismillah),
    write('Step 2 – Mouth, nose and face (8 mins): Rinse the mouth three times, sniff water into the nose and blow it out three times, wash the face three times.'),
    write('Step 3 – Arms, head, ears and feet (10 mins): Wash the right arm then the left to the elbows, wipe the head and the ears once, wash the right foot then the left to the ankles.'),
    highlight('Things that nullify wudu: passing wind, urine or stool, deep sleep, loss of consciousness.'),
    heading('Evaluation (5 mins)'),
    write('Pupils demonstrate wudu with a kettle (buta) in front of the class.'),
    heading('Conclusion (4 mins)'),
    write('Allah loves those who purify themselves (Qur’an 2:222).'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Ask: What must a Muslim do before observing salat?'),
    stage('Presentation: Intention and washing the hands', 8, 'Make niyyah in the heart, say Bismillah and wash both hands to the wrists three times.', bismillah),
    stage('Presentation: Mouth, nose and face', 8, 'Rinse the mouth three times, sniff water into the nose and blow it out three times, wash the face three times.'),
    stage('Presentation: Arms, head, ears and feet', 10,
      'Wash the right arm then the left to the elbows, wipe the head and the ears once, wash the right foot then the left to the ankles.',
      'Things that nullify wudu: passing wind, urine or stool, deep sleep, loss of consciousness.'),
    stage('Evaluation', 5, 'Pupils demonstrate wudu with a kettle (buta) in front of the class.'),
    stage('Conclusion', 4, 'Allah loves those who purify themselves (Qur’an 2:222).'),
  ],
});

// ---- Music, JSS 2: previous knowledge with minutes of its own (so a stage), headings with "— nmins" ----

const instruments = note({
  name: 'Music, JSS 2, Nigerian musical instruments: board headings with "— nmins", a previous-knowledge heading with minutes of its own',
  reply: lesson('whiteboard', 'Traditional Musical Instruments of Nigeria', 'Music', 'JSS 2', [
    heading('Previous Knowledge — 3mins', 'Recall last week’s lesson.'),
    write('Students recall the four classes of instruments learnt last week: membranophones, idiophones, aerophones, chordophones.'),
    heading('Membranophones — 10mins'),
    write('Talking drum (gángan / dùndún) — Yoruba'),
    write('Bata drums — Yoruba; Kalangu — Hausa'),
    diagram('A drum: a skin (membrane) stretched over a hollow body', 'Sketch it on the board.'),
    heading('Idiophones — 10mins'),
    write('Ekwe (slit drum) and Ogene (metal gong) — Igbo'),
    write('Shekere (beaded gourd rattle) — Yoruba'),
    heading('Aerophones and Chordophones — 10mins'),
    write('Kakaki (long metal trumpet) and Algaita — Hausa'),
    write('Goje (one-string fiddle) — Hausa; Ubo (thumb piano) — Igbo'),
    heading('Evaluation — 7mins'),
    write('Classify: ogene, kakaki, goje, gángan.'),
  ]),
  objectives: null,
  rows: [
    stage('Previous Knowledge', 3, 'Students recall the four classes of instruments learnt last week: membranophones, idiophones, aerophones, chordophones.'),
    stage('Membranophones', 10, 'Talking drum (gángan / dùndún) — Yoruba', 'Bata drums — Yoruba; Kalangu — Hausa', 'A drum: a skin (membrane) stretched over a hollow body'),
    stage('Idiophones', 10, 'Ekwe (slit drum) and Ogene (metal gong) — Igbo', 'Shekere (beaded gourd rattle) — Yoruba'),
    stage('Aerophones and Chordophones', 10, 'Kakaki (long metal trumpet) and Algaita — Hausa', 'Goje (one-string fiddle) — Hausa; Ubo (thumb piano) — Igbo'),
    stage('Evaluation', 7, 'Classify: ogene, kakaki, goje, gángan.'),
  ],
});

export const BOARD_NOTES_13: CorpusNote[] = [
  reportedSpeech,
  yorubaGreetings,
  accountingEquation,
  mapScale,
  goodSamaritan,
  computerParts,
  humanRights,
  jollofRice,
  wudu,
  instruments,
];
