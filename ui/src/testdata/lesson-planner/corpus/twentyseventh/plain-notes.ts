// Lesson notes in subjects other than mathematics and the sciences, as plain text: the Nigerian teachers' template
// with its particulars and Step I to Step III, the labelled lines the planner asks for, a Markdown answer between
// chatter, minutes on lines of their own and in a time allocation apart, money worked in naira. Written without a
// look at how the planner reads them, as a regression set: each truth is what a teacher reads in the note.

import { lines, note, numbered, stage, type CorpusNote } from '../kit';

const callOfSamuel = (): CorpusNote => {
  const t1 = "Teacher's Activity: Teacher asks students to retell the story of Hannah's prayer and the birth of Samuel.";
  const s1 = "Students' Activity: Students retell the story.";
  const t2 = "Teacher's Activity: Teacher narrates 1 Samuel 3:1-10: the LORD called Samuel three times and Samuel ran to Eli; the fourth time Samuel answered, \"Speak, for your servant is listening.\"";
  const s2 = "Students' Activity: Students read the passage aloud in turns.";
  const t3 = "Teacher's Activity: Teacher guides students to draw lessons: God calls children too; obedience; respect for elders; listening to God.";
  const s3 = "Students' Activity: Students write the lessons in their notes.";
  const evaluation = lines('1. Who was the priest in Shiloh when Samuel was called?', '2. How many times did God call Samuel?', '3. State two lessons from the call of Samuel.');
  const conclusion = 'Teacher summarises the lesson and leads a short prayer.';
  const assignment = 'Read 1 Samuel 3:11-21 and write the message God gave Samuel about the house of Eli.';
  return note({
    name: 'CRS, JSS2, the call of Samuel: plain text of the Nigerian template, PRESENTATION over Step I to Step III, then EVALUATION and CONCLUSION with minutes, objectives as i., ii.',
    looseTitles: true,
    reply: lines(
      'SUBJECT: Christian Religious Studies',
      'CLASS: JSS 2',
      'TOPIC: The Call of Samuel (1 Samuel 3:1-21)',
      'DURATION: 40 Minutes',
      'INSTRUCTIONAL MATERIALS: Bible, picture of young Samuel sleeping in the temple',
      'PREVIOUS KNOWLEDGE: Students have learnt about the birth of Samuel.',
      '',
      'BEHAVIOURAL OBJECTIVES: By the end of the lesson, students should be able to:',
      'i. narrate the story of the call of Samuel',
      'ii. state three lessons from the story',
      '',
      'PRESENTATION:',
      'Step I: Introduction (5 mins)',
      t1,
      s1,
      '',
      'Step II: The Story of the Call (15 mins)',
      t2,
      s2,
      '',
      'Step III: Lessons from the Call (10 mins)',
      t3,
      s3,
      '',
      'EVALUATION (7 mins):',
      evaluation,
      '',
      'CONCLUSION (3 mins): ' + conclusion,
      '',
      'ASSIGNMENT: ' + assignment,
    ),
    objectives: numbered('narrate the story of the call of Samuel', 'state three lessons from the story'),
    rows: [
      stage('Introduction', 5, t1, s1),
      stage('The Story of the Call', 15, t2, s2),
      stage('Lessons from the Call', 10, t3, s3),
      stage('EVALUATION', 7, '1. Who was the priest in Shiloh when Samuel was called?', '2. How many times did God call Samuel?', '3. State two lessons from the call of Samuel.'),
      stage('CONCLUSION', 3, conclusion),
    ],
    inNoRow: ['INSTRUCTIONAL MATERIALS: Bible, picture of young Samuel sleeping in the temple', 'PREVIOUS KNOWLEDGE: Students have learnt about the birth of Samuel.', assignment],
  });
};

const culture = (): CorpusNote => {
  const intro = 'Teacher shows pictures of the Durbar festival in Kano, the Argungu fishing festival and the New Yam festival, and asks pupils what they have in common.';
  const meaning = 'Teacher explains that culture is the total way of life of a people: their language, food, dress, religion, music and beliefs. Pupils copy the definition.';
  const components = 'Material culture: things we can see and touch (clothes, tools, food). Non-material culture: things we cannot touch (language, beliefs, values). Pupils sort a list of ten items into the two groups.';
  const group = 'Each group presents a cultural practice from its community, e.g. greeting by prostrating, the naming ceremony, the wrestling festival.';
  const evaluation = 'Pupils answer: What is culture? Give two examples each of material and non-material culture.';
  return note({
    name: 'Social Studies, JSS1, culture: plain labelled lines as the planner asks, OBJECTIVES as dashes and ACTIVITY: title | n minutes',
    reply: lines(
      'OBJECTIVES:',
      '- Explain the meaning of culture.',
      '- Identify the components of culture.',
      '- Mention three cultural practices in their community.',
      'ACTIVITIES:',
      'ACTIVITY: Introduction | 5 minutes',
      intro,
      'ACTIVITY: Meaning of culture | 10 minutes',
      meaning,
      'ACTIVITY: Components of culture | 12 minutes',
      components,
      'ACTIVITY: Group presentation | 8 minutes',
      group,
      'ACTIVITY: Evaluation | 5 minutes',
      evaluation,
    ),
    objectives: numbered('Explain the meaning of culture.', 'Identify the components of culture.', 'Mention three cultural practices in their community.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Meaning of culture', 10, meaning),
      stage('Components of culture', 12, components),
      stage('Group presentation', 8, group),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

const weathering = (): CorpusNote => {
  const intro = 'Show students a cracked rock from the school compound and a rusty nail. Ask: what broke the rock? what changed the nail?';
  const physical = ['Exfoliation: rocks expand in the day heat and contract at night until the outer layers peel off.', 'Frost action: water freezes in cracks and widens them.', 'Plants and animals: roots grow in cracks and split rocks.'];
  const chemical = ['Solution, carbonation, oxidation and hydrolysis', 'Carbonation: CaCO₃ + H₂CO₃ → Ca(HCO₃)₂', 'Oxidation turns iron in rocks reddish-brown, like rust.'];
  const factors = 'Climate, rock type, relief, vegetation and time all affect the rate of weathering.';
  const keyWords = 'exfoliation, frost action, carbonation, oxidation, hydrolysis';
  const evaluation = ['1. Define weathering.', '2. Differentiate between physical and chemical weathering.', '3. Why is chemical weathering faster in southern Nigeria than in the Sahel?'];
  return note({
    name: 'Geography, SS1, weathering: a whole Markdown answer between chatter, minutes in italic brackets, objectives with semicolons, an untimed key-words section',
    reply: lines(
      "Here's a detailed lesson plan for your SS1 class on Weathering:",
      '',
      '# Weathering',
      '',
      '**Class:** SS1 | **Time:** 40 minutes',
      '',
      '## Learning Objectives',
      'Students will:',
      '1. define weathering;',
      '2. distinguish between physical and chemical weathering;',
      '3. explain the factors that influence weathering.',
      '',
      '## Introduction *(5 minutes)*',
      intro,
      '',
      '## Physical (Mechanical) Weathering *(10 minutes)*',
      ...physical.map((line) => `- ${line}`),
      '',
      '## Chemical Weathering *(10 minutes)*',
      ...chemical.map((line) => `- ${line}`),
      '',
      '## Factors Affecting Weathering *(8 minutes)*',
      factors,
      '',
      '## Key Words',
      keyWords,
      '',
      '## Evaluation *(5 minutes)*',
      ...evaluation,
      '',
      'Let me know if you would like a worksheet to go with it!',
    ),
    objectives: numbered('define weathering', 'distinguish between physical and chemical weathering', 'explain the factors that influence weathering.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Physical (Mechanical) Weathering', 10, ...physical),
      stage('Chemical Weathering', 10, ...chemical),
      stage('Factors Affecting Weathering', 8, factors),
      stage('Key Words', null, keyWords),
      stage('Evaluation', 5, ...evaluation),
    ],
    inNoRow: ["Here's a detailed lesson plan for your SS1 class on Weathering:", 'Let me know if you would like a worksheet to go with it!', 'Students will:'],
  });
};

const wudu = (): CorpusNote => {
  const induction = 'Teacher asks: What do we do before we pray? Pupils answer: we perform ablution.';
  const meaning = 'Wudu is the washing of certain parts of the body with clean water before Salat. Allah says in Qur’an 5:6: "O you who believe, when you rise for prayer, wash your faces…"';
  const steps = ['1. Niyyah (intention) and Bismillah', '2. Wash the hands up to the wrists 3 times', '3. Rinse the mouth 3 times', '4. Rinse the nose 3 times', '5. Wash the face 3 times', '6. Wash the right arm then the left arm up to the elbows 3 times', '7. Wipe the head once', '8. Wipe the ears once', '9. Wash the right foot then the left foot up to the ankles 3 times'];
  const stepsPupils = 'Pupils come out in turns to demonstrate with a kettle (buta) and a bowl.';
  const nullify = 'Passing urine, stool or wind, deep sleep, bleeding and loss of consciousness nullify Wudu.';
  const evaluation = 'Pupils list the steps of Wudu in order and mention two things that spoil it.';
  const summary = 'Teacher repeats that Salat without Wudu is not accepted.';
  return note({
    name: 'IRS, Primary 5, ablution (Wudu): plain text, a set induction, then LESSON DEVELOPMENT over named timed steps ("Step 1 – Name (n mins):"), week and date particulars',
    looseTitles: true,
    reply: lines(
      'WEEK: 4        DATE: 28/01/2026',
      'SUBJECT: Islamic Religious Studies',
      'CLASS: Primary 5',
      'TOPIC: Wudu (Ablution)',
      'DURATION: 40 mins',
      'ENTRY BEHAVIOUR: Pupils have seen their parents performing ablution.',
      'TEACHING AIDS: Kettle (buta), bowl, water, wall chart of the steps of Wudu',
      '',
      'SET INDUCTION (5 mins):',
      induction,
      '',
      'LESSON DEVELOPMENT:',
      'Step 1 – Meaning of Wudu (5 mins):',
      meaning,
      'Step 2 – How to perform Wudu (15 mins):',
      ...steps,
      stepsPupils,
      'Step 3 – Things that nullify Wudu (8 mins):',
      nullify,
      '',
      'EVALUATION (5 mins): ' + evaluation,
      'SUMMARY (2 mins): ' + summary,
    ),
    objectives: null,
    rows: [
      stage('SET INDUCTION', 5, induction),
      stage('LESSON DEVELOPMENT: Meaning of Wudu', 5, meaning),
      stage('LESSON DEVELOPMENT: How to perform Wudu', 15, ...steps, stepsPupils),
      stage('LESSON DEVELOPMENT: Things that nullify Wudu', 8, nullify),
      stage('EVALUATION', 5, evaluation),
      stage('SUMMARY', 2, summary),
    ],
    inNoRow: ['ENTRY BEHAVIOUR: Pupils have seen their parents performing ablution.', 'TEACHING AIDS: Kettle (buta), bowl, water, wall chart of the steps of Wudu', 'TOPIC: Wudu (Ablution)'],
  });
};

const igboProverbs = (): CorpusNote => {
  const intro = 'Onye nkụzi ga-ajụ ụmụ akwụkwọ ma ha nụtụla ka ndị okenye si ekwu okwu n’ọgbakọ.';
  const meaning = 'Ilu bụ mmanụ e ji eri okwu. Ndị okenye na-eji ilu akọwa ihe n’ụzọ miri emi.';
  const examples = ['a) Onye wetara ọjị wetara ndụ. – He who brings kola brings life.', 'b) Egbe bere, ugo bere; nke sị ibe ya ebela, nku kwaa ya. – Live and let live.', 'c) Aka nri kwọọ aka ekpe, aka ekpe akwọọ aka nri. – Cooperation brings success.'];
  const drill = 'Ụmụ akwụkwọ ga-ekwu ilu abụọ ha maara ma kọwaa ha n’asụsụ Bekee.';
  return note({
    name: 'Igbo, SS2, proverbs (ilu): plain text in Igbo, roman-numbered stages with minutes in square brackets, lettered examples',
    reply: lines(
      'Isiokwu: Ilu Igbo',
      'Klaasị: SS2',
      'Oge: 40 minutes',
      '',
      'I. Mmeghe [5 minutes]',
      intro,
      '',
      'II. Nkọwa ilu [10 minutes]',
      meaning,
      '',
      'III. Ihe atụ ilu [15 minutes]',
      ...examples,
      '',
      'IV. Mmega [10 minutes]',
      drill,
    ),
    objectives: null,
    rows: [
      stage('Mmeghe', 5, intro),
      stage('Nkọwa ilu', 10, meaning),
      stage('Ihe atụ ilu', 15, ...examples),
      stage('Mmega', 10, drill),
    ],
    inNoRow: ['Isiokwu: Ilu Igbo', 'Oge: 40 minutes'],
  });
};

const salutations = (): CorpusNote => {
  const warm = 'Sing "Bonjour, bonjour, comment ça va ?" with actions.';
  const greetings = ['Bonjour – Good morning / Good afternoon', 'Bonsoir – Good evening', 'Salut – Hi (to friends)', 'Au revoir – Goodbye', 'Bonne nuit – Good night'];
  const dialogue = ['— Bonjour, Madame ! Comment allez-vous ?', '— Je vais bien, merci. Et toi ?', '— Ça va bien, merci. Au revoir, Madame !'];
  const role = 'Pupils in pairs act the dialogue: one is the teacher, one is the pupil, then they swap.';
  const wrap = 'Teacher says a greeting; pupils answer with the right reply. Revise "tu" (friend) and "vous" (elder).';
  return note({
    name: 'French, JSS1, greetings: plain text, stage names on their own lines with "Time: n min" under each, stages apart by a rule',
    reply: lines(
      'French – JSS 1 – Les salutations',
      '',
      'Warm-up',
      'Time: 5 min',
      warm,
      '---',
      'Presentation of greetings',
      'Time: 10 min',
      ...greetings,
      '---',
      'Dialogue practice',
      'Time: 10 min',
      ...dialogue,
      '---',
      'Role play',
      'Time: 10 min',
      role,
      '---',
      'Wrap-up',
      'Time: 5 min',
      wrap,
    ),
    objectives: null,
    rows: [
      stage('Warm-up', 5, warm),
      stage('Presentation of greetings', 10, ...greetings),
      stage('Dialogue practice', 10, ...dialogue),
      stage('Role play', 10, role),
      stage('Wrap-up', 5, wrap),
    ],
  });
};

const spreadsheet = (): CorpusNote => {
  const intro = 'Ask: how does the school bursar add up the fees paid by 500 students so quickly?';
  const data = 'Students type item names in column A, quantities in column B and unit prices (₦) in column C, rows 2 to 6.';
  const formulas = ['=B2*C2 gives the cost of the first item; copy it down to D6.', '=SUM(D2:D6) gives the total cost in D7.', '=AVERAGE(C2:C6) gives the average unit price.', '=D7-D8 gives the balance after the ₦5,000 discount in D8.'];
  const formulasSaid = 'Every formula must begin with the equals sign (=).';
  const practical = 'In pairs at the computers, students build a budget for a class party of ₦25,000 and check that the total does not exceed it.';
  const evaluation = 'What is the result of =SUM(4,6)*2 ?';
  return note({
    name: 'Computer Studies, SS1, spreadsheet formulas: plain text with chatter, "1) Name — n mins" steps, formulas with = * and ranges, materials and a total apart',
    reply: lines(
      'Okay, here is a lesson plan you can use.',
      '',
      'Lesson Plan – Spreadsheet Formulas (SS1 Computer Studies)',
      'Materials: Computer lab with MS Excel or LibreOffice Calc, projector',
      '',
      'Lesson steps:',
      '1) Introduction — 5 mins',
      '   ' + intro,
      '2) Entering data — 8 mins',
      '   ' + data,
      '3) Writing formulas — 12 mins',
      ...formulas.map((line) => '   • ' + line),
      '   ' + formulasSaid,
      '4) Practical on the computers — 10 mins',
      '   ' + practical,
      '5) Evaluation — 5 mins',
      '   ' + evaluation,
      '',
      'Total: 40 minutes',
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Entering data', 8, data),
      stage('Writing formulas', 12, ...formulas, formulasSaid),
      stage('Practical on the computers', 10, practical),
      stage('Evaluation', 5, evaluation),
    ],
    inNoRow: ['Okay, here is a lesson plan you can use.', 'Materials: Computer lab with MS Excel or LibreOffice Calc, projector', 'Total: 40 minutes'],
  });
};

const cashBook = (): CorpusNote => {
  const induction = 'Teacher asks students how a shop owner knows how much cash is in the drawer and in the bank.';
  const explanation = 'A two-column cash book records cash and bank transactions. Receipts are on the debit side (left); payments are on the credit side (right).';
  const example = ['Jan 1   Balance b/d        Cash ₦15,000   Bank ₦60,000', 'Jan 3   Sales              Cash ₦8,500', 'Jan 5   Rent (cheque)      Bank ₦12,000 (credit side)', 'Cash: ₦15,000 + ₦8,500 = ₦23,500', 'Bank: ₦60,000 − ₦12,000 = ₦48,000', 'Jan 31  Balance c/d        Cash ₦23,500   Bank ₦48,000'];
  const exercise = 'Enter in a two-column cash book: Feb 1 cash ₦20,000, bank ₦45,000; Feb 4 cash sales ₦6,000; Feb 9 paid wages in cash ₦4,500; Feb 12 paid Obi by cheque ₦10,000. Balance the book.';
  const summary = 'The balance b/d of one month is the opening balance of the next.';
  return note({
    name: 'Business Studies, JSS3, two-column cash book: plain text, stage names without minutes, a time allocation at the end naming each stage, columns of naira figures',
    reply: lines(
      'Business Studies JSS3 — Topic: The Two-Column Cash Book',
      '',
      'Set induction',
      induction,
      '',
      'Explanation',
      explanation,
      '',
      'Worked example',
      ...example,
      '',
      'Class exercise',
      exercise,
      '',
      'Summary',
      summary,
      '',
      'Time allocation: Set induction – 4 mins; Explanation – 10 mins; Worked example – 14 mins; Class exercise – 8 mins; Summary – 4 mins.',
    ),
    objectives: null,
    rows: [
      stage('Set induction', 4, induction),
      stage('Explanation', 10, explanation),
      stage('Worked example', 14, ...example),
      stage('Class exercise', 8, exercise),
      stage('Summary', 4, summary),
    ],
    inNoRow: ['Time allocation: Set induction – 4 mins; Explanation – 10 mins'],
  });
};

const benin = (): CorpusNote => {
  const s1 = 'Teacher shows a picture of the Benin bronze head of the Queen Mother and asks where it came from.';
  const s2 = 'Teacher tells the story of the Ogiso rulers, the coming of Oranmiyan from Ile-Ife and the birth of Eweka I, the first Oba.';
  const s3 = 'Students locate Benin City on the map of Nigeria and list the great Obas: Ewuare, Esigie and Ovonramwen.';
  const s4 = 'Teacher asks: Who was the first Oba of Benin? What happened in 1897?';
  const assignment = 'Write a short note on Oba Ovonramwen Nogbaisi.';
  return note({
    name: 'History, JSS1, the origin of Benin Kingdom: plain text whose only stage is a PROCEDURE of unnamed timed steps',
    reply: lines(
      'Class: JSS 1',
      'Subject: History',
      'Topic: Origin of the Benin Kingdom',
      'Duration: 40 minutes',
      '',
      'PROCEDURE:',
      `Step 1 (5 mins): ${s1}`,
      `Step 2 (15 mins): ${s2}`,
      `Step 3 (12 mins): ${s3}`,
      `Step 4 (8 mins): ${s4}`,
      '',
      `ASSIGNMENT: ${assignment}`,
    ),
    objectives: null,
    rows: [
      stage('Step 1', 5, s1),
      stage('Step 2', 15, s2),
      stage('Step 3', 12, s3),
      stage('Step 4', 8, s4),
    ],
    inNoRow: [assignment, 'Topic: Origin of the Benin Kingdom'],
  });
};

export const PLAIN_NOTES_27: CorpusNote[] = [callOfSamuel(), culture(), weathering(), wudu(), igboProverbs(), salutations(), spreadsheet(), cashBook(), benin()];
