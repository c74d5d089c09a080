// The lesson planner reads the model's answer in a worker of its own, in the real window against a stand-in
// model server: an answer that once froze the page for seconds (marks of lists one inside another, as a stuck
// model writes them) gives its plan soon after the reply while the page keeps answering, lesson notes in forms no
// other window test uses read into the planner, and so do a maths lesson with marks on the board and a reading
// lesson whose new words are a stage of their own; where a line of content looks like the note's structure (a minus,
// a rule under working, a timeline's years, a label of place over a sentence), content wins, as read and as saved;
// a stage named as no stage usually is ("Mode", "Memory Verse") and each timed step under a part is a row of its
// own, and the stored plan is the form as shown; answers without activities that can be read say so; a reading the teacher left is ended, so that the next
// generation's plan shows at once.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { STAGES } from '../../ui/e2e/fixtures/planner-stages.mjs';
import { buttonIn, closeWithModel, openWithModel, saveScreenshot, seedDatabase, signIn, sql, waitUntil } from './lib/app.mjs';
import { plannerIn } from './lib/planner.mjs';

// A whiteboard lesson whose write steps hold "- " 4,000 times: alone (a thematic break), and before a sentence
// (4,000 lists, each inside the item before: the window froze on it for 21-28 s).
const STUCK = {
  title: 'Counting in twos', subject: 'Mathematics', classLevel: 'Pry 5', mode: 'whiteboard',
  steps: [
    { action: 'heading', content: 'Introduction (5 minutes)', narration: 'Let us count.' },
    { action: 'write', content: `${'- '.repeat(4000)}Pupils count in twos.`, narration: '' },
    { action: 'heading', content: 'Practice (10 minutes)', narration: '' },
    { action: 'write', content: '- '.repeat(4000), narration: '' },
    { action: 'write', content: 'Pupils count bottle tops.', narration: 'Count with me.' },
  ],
};

// Lesson notes in forms the other window tests do not use: slides, narrated segments, a note whose stages are a
// numbered list of bold names with their minutes after a dash and their steps as bullets, a note written as one
// JSON text, and a whiteboard lesson written in French that times each stage on its last line.
const FRESH_NOTES = [
  {
    shot: 'window-planner-fresh-slides', subject: 'Civic Education', classLevel: 'JSS2', topic: 'Road Safety',
    answer: {
      title: 'Road Safety', subject: 'Civic Education', classLevel: 'JSS2', mode: 'slideshow',
      slides: [
        { title: 'Learning Objectives', bullets: ['State three road signs and their meaning', 'Explain how to cross a road safely'],
          narration: 'Today we learn to stay safe on the road.' },
        { title: 'Introduction (5 mins)', body: 'Students tell of a road they cross on the way to school.', bullets: [], narration: 'Who walks to school?' },
        { title: 'Road signs (15 mins)', body: 'Teacher shows the stop sign, the zebra crossing and the speed limit sign.',
          bullets: ['A red octagon means stop', 'Zebra stripes mark where to cross'], narration: 'Look at each sign.' },
        { title: 'Group work (15 mins)', body: 'Groups draw a junction near the school and mark where to cross.', bullets: [], narration: 'Draw your junction.' },
        { title: 'Evaluation (5 mins)', body: 'Students answer: what does a red octagon mean?', bullets: [], narration: 'Who can tell me?' },
      ],
    },
    objectives: '1. State three road signs and their meaning\n2. Explain how to cross a road safely',
    rows: [
      ['Introduction', '5', 'Today we learn to stay safe on the road.\nStudents tell of a road they cross on the way to school.\nWho walks to school?'],
      ['Road signs', '15', 'Teacher shows the stop sign, the zebra crossing and the speed limit sign.\nA red octagon means stop\n' +
        'Zebra stripes mark where to cross\nLook at each sign.'],
      ['Group work', '15', 'Groups draw a junction near the school and mark where to cross.\nDraw your junction.'],
      ['Evaluation', '5', 'Students answer: what does a red octagon mean?\nWho can tell me?'],
    ],
  },
  {
    shot: 'window-planner-fresh-segments', subject: 'Basic Science', classLevel: 'Pry 6', topic: 'Parts of a Flower',
    answer: {
      title: 'Parts of a Flower', mode: 'narrated',
      segments: [
        { title: 'Warm-up (5 minutes)', visual: 'A hibiscus flower from the school garden', keyPoints: ['Pupils name flowers they know'],
          narration: 'Who has seen this flower before?' },
        { title: 'The parts (15 minutes)', visual: 'A labelled drawing of a hibiscus',
          keyPoints: ['Petals attract insects', 'The stamen makes pollen', 'The pistil holds the ovary'], narration: 'Each part has a job.' },
        { title: 'Dissection (15 minutes)', visual: 'Pupils in pairs with a flower and a razor blade',
          keyPoints: ['Pairs cut a flower open and find each part'], narration: 'Cut gently along the middle.' },
        { title: 'Summary (5 minutes)', visual: 'The labelled drawing again', keyPoints: ['Pupils label a blank drawing'], narration: 'Label your own drawing.' },
      ],
    },
    objectives: '',
    rows: [
      ['Warm-up', '5', 'A hibiscus flower from the school garden\nPupils name flowers they know\nWho has seen this flower before?'],
      ['The parts', '15', 'A labelled drawing of a hibiscus\nPetals attract insects\nThe stamen makes pollen\nThe pistil holds the ovary\nEach part has a job.'],
      ['Dissection', '15', 'Pupils in pairs with a flower and a razor blade\nPairs cut a flower open and find each part\nCut gently along the middle.'],
      ['Summary', '5', 'The labelled drawing again\nPupils label a blank drawing\nLabel your own drawing.'],
    ],
  },
  {
    shot: 'window-planner-fresh-numbered', subject: 'Biology', classLevel: 'SS1', topic: 'Food Nutrients',
    answer: {
      lesson_note: [
        '### Lesson Note: Food Nutrients',
        '**Behavioural objectives:** By the end of the lesson, students should be able to:',
        '1. name the six classes of food nutrients;',
        '2. give two sources of each class.',
        '',
        '**Lesson procedure**',
        '1. **Introduction** – 5 mins',
        '   - Teacher shows a plate of jollof rice, beans and fried plantain.',
        '   - Students name the foods they see.',
        '2. **Explanation** – 15 mins',
        '   - Teacher explains carbohydrates, proteins, fats and oils, vitamins, minerals and water.',
        '3. **Class activity** – 15 mins',
        '   - Students sort food pictures into the six classes.',
        '4. **Evaluation** – 5 mins',
        '   - Students give two sources of protein.',
      ].join('\n'),
    },
    objectives: '1. name the six classes of food nutrients\n2. give two sources of each class.',
    rows: [
      ['Introduction', '5', 'Teacher shows a plate of jollof rice, beans and fried plantain.\nStudents name the foods they see.'],
      ['Explanation', '15', 'Teacher explains carbohydrates, proteins, fats and oils, vitamins, minerals and water.'],
      ['Class activity', '15', 'Students sort food pictures into the six classes.'],
      ['Evaluation', '5', 'Students give two sources of protein.'],
    ],
  },
  {
    shot: 'window-planner-fresh-json-text', subject: 'Social Studies', classLevel: 'Pry 5', topic: 'Our Markets',
    answer: [
      '# Our Markets', '',
      '**Objectives:** Pupils should be able to name two markets in their town and say what is sold in each.', '',
      '**Introduction (5 mins)**', 'Teacher asks who went to the market on Saturday.', '',
      '**Presentation (20 mins)**', '**Step 1:** Teacher shows pictures of a big town market and a village market.',
      '**Step 2:** Pupils say what is sold in each.', '',
      '**Evaluation (15 mins)**', 'Pupils draw a stall and label what it sells.',
    ].join('\n'),
    objectives: '1. name two markets in their town and say what is sold in each',
    rows: [
      ['Introduction', '5', 'Teacher asks who went to the market on Saturday.'],
      ['Presentation', '20', 'Step 1: Teacher shows pictures of a big town market and a village market.\nStep 2: Pupils say what is sold in each.'],
      ['Evaluation', '15', 'Pupils draw a stall and label what it sells.'],
    ],
  },
  {
    shot: 'window-planner-fresh-french', subject: 'English', classLevel: 'JSS1', topic: 'Les couleurs',
    answer: {
      title: 'Les couleurs', subject: 'French', classLevel: 'JSS1', mode: 'whiteboard',
      steps: [
        { action: 'heading', content: 'Les couleurs', narration: 'Bonjour, la classe !' },
        { action: 'heading', content: 'Objectifs pédagogiques' },
        { action: 'write', content: '- nommer six couleurs\n- décrire un objet par sa couleur' },
        { action: 'heading', content: 'Matériel didactique' },
        { action: 'write', content: 'Des crayons de couleur et des cartes' },
        { action: 'heading', content: 'Étape 1 : Rappel' },
        { action: 'write', content: 'Les élèves récitent les jours de la semaine.\nDurée : 5 minutes' },
        { action: 'heading', content: 'Étape 2 : Découverte' },
        { action: 'write', content: 'Le professeur montre des cartes et dit le nom de chaque couleur.\nDurée : 15 minutes',
          narration: 'Répétez après moi : rouge, bleu, vert.' },
        { action: 'heading', content: 'Étape 3 : Pratique' },
        { action: 'write', content: 'Les élèves nomment la couleur des objets de la classe.\nDurée : 15 minutes' },
        { action: 'heading', content: 'Étape 4 : Synthèse' },
        { action: 'write', content: 'Le professeur résume les couleurs apprises.\nDurée : 5 minutes' },
        { action: 'heading', content: 'Devoirs' },
        { action: 'write', content: 'Colorier le drapeau du Nigeria.' },
      ],
    },
    objectives: '1. nommer six couleurs\n2. décrire un objet par sa couleur',
    rows: [
      ['Rappel', '5', 'Bonjour, la classe !\nLes élèves récitent les jours de la semaine.'],
      ['Découverte', '15', 'Le professeur montre des cartes et dit le nom de chaque couleur.\nRépétez après moi : rouge, bleu, vert.'],
      ['Pratique', '15', 'Les élèves nomment la couleur des objets de la classe.'],
      ['Synthèse', '5', 'Le professeur résume les couleurs apprises.'],
    ],
  },
];

// A maths lesson with marks on the board: a "*" between digits and a "_" before a subscript are text, shown as
// written (or in their plain forms, "×" and "₂"), each line once.
const MARKS = {
  topic: 'Multiplication facts', subject: 'Mathematics', classLevel: 'Pry 5',
  answer: {
    title: 'Multiplication facts', subject: 'Mathematics', classLevel: 'Pry 5', mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'Introduction (5 minutes)', narration: 'Good morning, class. Today we multiply.' },
      { action: 'write', content: 'Work out 2*3 = 6.', narration: 'Two groups of three make six.' },
      { action: 'heading', content: 'Presentation (20 minutes)', narration: '' },
      { action: 'write', content: 'Water is H_2O.', narration: 'Two hydrogen atoms and one oxygen atom.' },
      { action: 'write', content: 'Count the atoms: 2 + 1 = 3.', narration: '' },
      { action: 'heading', content: 'Practice (15 minutes)', narration: '' },
      { action: 'write', content: 'Pupils work out 4 × 5 and 3 × 7 in their books.', narration: 'Show your working.' },
    ],
  },
  rows: [['Introduction', '5'], ['Presentation', '20'], ['Practice', '15']],
  marked: ['Work out 2*3 = 6.', 'Water is H_2O.'],
};

// A reading lesson whose new words are a timed stage of their own, as every language lesson has.
const NEW_WORDS = {
  topic: 'Going to the Market', subject: 'English', classLevel: 'Pry 5',
  answer: {
    title: 'Going to the Market', subject: 'English', classLevel: 'Pry 5', mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'Introduction (5 minutes)', narration: 'Who has been to the market?' },
      { action: 'write', content: 'Pupils tell what their parents buy at the market.', narration: '' },
      { action: 'heading', content: 'New Words (10 minutes)', narration: '' },
      { action: 'write', content: 'market, trader, customer, price', narration: 'Say each word after me.' },
      { action: 'heading', content: 'Reading (15 minutes)', narration: '' },
      { action: 'write', content: 'Pupils read the passage "Mama Ngozi\'s Stall" aloud in turns.', narration: '' },
      { action: 'heading', content: 'Conclusion (10 minutes)', narration: '' },
      { action: 'write', content: 'Pupils use two new words in sentences of their own.', narration: '' },
    ],
  },
  rows: [['Introduction', '5'], ['New Words', '10'], ['Reading', '15'], ['Conclusion', '10']],
};

// A maths lesson on the board: a table of values under a stage's heading, column working whose lines open with a
// sign or are a rule, and a line of working that opens with a minus sign. Each is text of its stage, as written.
const TABLES_AND_WORKING = {
  topic: 'Tables of Values and Adding Money', subject: 'Mathematics', classLevel: 'JSS1',
  answer: {
    title: 'Tables of Values and Adding Money', subject: 'Mathematics', classLevel: 'JSS1', mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'Introduction (5 mins)', narration: 'Good morning, class. Today we use tables and add money.', duration: 4000 },
      { action: 'write', content: 'A table of values pairs each x with its y.', narration: '', duration: 4000 },
      { action: 'heading', content: 'ACTIVITY: Table of Values | 15 minutes', narration: 'We fill a table for y = 2x + 1.', duration: 4000 },
      { action: 'write', content: '| x | 0 | 1 | 2 | 3 |\n|---|---|---|---|---|\n| y | 1 | 3 | 5 | 7 |', narration: 'Substitute each x.', duration: 8000 },
      { action: 'equation', content: 'y = 2x + 1', narration: '', duration: 4000 },
      { action: 'heading', content: 'Column Working (15 mins)', narration: 'Now we add and take away in columns.', duration: 4000 },
      { action: 'write', content: '  ₦2.50\n+ ₦1.75\n= ₦4.25', narration: 'Add the kobo first, then the naira.', duration: 6000 },
      { action: 'write', content: '  345\n- 128\n-----\n  217', narration: 'Borrow one ten when the top digit is smaller.', duration: 6000 },
      { action: 'heading', content: 'Evaluation (5 mins)', narration: '', duration: 4000 },
      { action: 'write', content: '- 3 + 5 = 2\nPupils check each answer on their slates.', narration: '', duration: 4000 },
    ],
  },
  objectives: '',
  rows: [
    ['Introduction', '5', 'Good morning, class. Today we use tables and add money.\nA table of values pairs each x with its y.'],
    ['Table of Values', '15', 'We fill a table for y = 2x + 1.\n| x | 0 | 1 | 2 | 3 |\n|---|---|---|---|---|\n| y | 1 | 3 | 5 | 7 |\nSubstitute each x.\ny = 2x + 1'],
    ['Column Working', '15', 'Now we add and take away in columns.\n₦2.50\n+ ₦1.75\n= ₦4.25\nAdd the kobo first, then the naira.\n345\n- 128\n-----\n217\n' +
      'Borrow one ten when the top digit is smaller.'],
    ['Evaluation', '5', '- 3 + 5 = 2\nPupils check each answer on their slates.'],
  ],
};

// A chemistry lesson on the board: its objectives in a heading step, equations in LaTeX as the whiteboard's prompt
// asks for them, and lines that mix "$…$" with bare LaTeX. Each formula is shown once, in its plain form.
const EQUATIONS = {
  topic: 'Chemical Equations', subject: 'Chemistry', classLevel: 'SS1',
  answer: {
    title: 'Chemical Equations', subject: 'Chemistry', classLevel: 'SS1', mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'OBJECTIVES: 1. Balance a chemical equation 2. Write a formula in symbols', narration: '', duration: 4000 },
      { action: 'heading', content: 'Introduction (5 mins)', narration: 'What happens when hydrogen burns?', duration: 4000 },
      { action: 'equation', content: '2H_2 + O_2 \\rightarrow 2H_2O', narration: 'Hydrogen and oxygen give water.', duration: 6000 },
      { action: 'heading', content: 'Photosynthesis (15 mins)', narration: '', duration: 4000 },
      { action: 'equation', content: '6CO_2 + 6H_2O \\rightarrow C_6H_{12}O_6 + 6O_2', narration: '', duration: 6000 },
      { action: 'write', content: 'Plants take in carbon dioxide and give out oxygen: $\\Delta H > 0$.', narration: '', duration: 6000 },
      { action: 'heading', content: 'Density (15 mins)', narration: '', duration: 4000 },
      { action: 'equation', content: '\\rho = \\frac{m}{V}', narration: 'Density is mass over volume.', duration: 6000 },
      { action: 'write', content: 'Half the mass is \\frac{1}{2}m, written $\\frac{m}{2}$ here.', narration: '', duration: 6000 },
      { action: 'heading', content: 'Evaluation (5 mins)', narration: '', duration: 4000 },
      { action: 'write', content: 'Balance: $Na + Cl_2 \\rightarrow NaCl$', narration: '', duration: 4000 },
    ],
  },
  objectives: '1. Balance a chemical equation\n2. Write a formula in symbols',
  rows: [
    ['Introduction', '5', 'What happens when hydrogen burns?\n2H₂ + O₂ → 2H₂O\nHydrogen and oxygen give water.'],
    ['Photosynthesis', '15', '6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂\nPlants take in carbon dioxide and give out oxygen: ΔH > 0.'],
    ['Density', '15', 'ρ = m/V\nDensity is mass over volume.\nHalf the mass is 1/2 · m, written m/2 here.'],
    ['Evaluation', '5', 'Balance: Na + Cl₂ → NaCl'],
  ],
};

// A JSS maths lesson whose objectives quote subtraction, with a pair of equations solved by elimination under a
// rule, long multiplication and mixed numbers in LaTeX: a minus is no separator, a rule under working no heading's
// underline, and a mixed number keeps its boundary ("2½", not "21/2").
const ELIMINATION = {
  topic: 'Simultaneous Equations', subject: 'Mathematics', classLevel: 'JSS3',
  answer: {
    lesson_note: [
      '# Lesson Note: Simultaneous Equations',
      '**Objectives:** By the end of the lesson, students should be able to:',
      '1. Solve 2x - 3 = 7',
      '2. Find x - y when x + y = 350 and 2x + y = 500',
      '',
      '**Introduction (5 mins):** Teacher revises solving one equation.',
      '',
      '## Elimination (20 mins)',
      'Teacher takes the second equation from the first.',
      '',
      '2x + y = 500',
      'x + y = 350',
      '-----------',
      'x = 150',
      '',
      'So y = 200.',
      '',
      '## Long Multiplication (10 mins)',
      '  128',
      'x   3',
      '-----',
      '  384',
      '',
      '## Evaluation (5 mins)',
      'Students solve 3x - 2 = 10 in their books.',
      'Then they work out $2\\frac{1}{2} + 1\\frac{3}{4}$ and $3\\frac{5}{12} - 1\\frac{1}{4}$.',
    ].join('\n'),
  },
  objectives: '1. Solve 2x - 3 = 7\n2. Find x - y when x + y = 350 and 2x + y = 500',
  rows: [
    ['Introduction', '5', 'Teacher revises solving one equation.'],
    ['Elimination', '20', 'Teacher takes the second equation from the first.\n2x + y = 500\nx + y = 350\n-----------\nx = 150\nSo y = 200.'],
    ['Long Multiplication', '10', '128\nx   3\n-----\n384'],
    ['Evaluation', '5', 'Students solve 3x - 2 = 10 in their books.\nThen they work out 2½ + 1¾ and 3 5/12 - 1¼.'],
  ],
};

// A history lesson on the board (in Social Studies, which teaches Nigeria's history at JSS) with a timeline of years
// inside its stage "Timeline": the years are what the stage says, no schedule of the lesson.
const TIMELINE = {
  topic: 'The Road to Independence', subject: 'Social Studies', classLevel: 'JSS3',
  answer: {
    title: 'The Road to Independence', subject: 'Social Studies', classLevel: 'JSS3', mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'Introduction (10 mins)', narration: 'When did Nigeria become independent?' },
      { action: 'write', content: 'Students say what they know of 1 October 1960.', narration: '' },
      { action: 'heading', content: 'Timeline (20 mins)', narration: 'Copy the timeline into your notes.' },
      { action: 'write', content: '| Year | Event |\n|---|---|\n| 1923 | NNDP formed |\n| 1944 | NCNC formed |\n| 1960 | Independence |', narration: '' },
      { action: 'heading', content: 'Evaluation (10 mins)', narration: '' },
      { action: 'write', content: 'Students name the party formed in 1944.', narration: '' },
    ],
  },
  objectives: '',
  rows: [
    ['Introduction', '10', 'When did Nigeria become independent?\nStudents say what they know of 1 October 1960.'],
    ['Timeline', '20', 'Copy the timeline into your notes.\n| Year | Event |\n|---|---|\n| 1923 | NNDP formed |\n| 1944 | NCNC formed |\n| 1960 | Independence |'],
    ['Evaluation', '10', 'Students name the party formed in 1944.'],
  ],
};

// An English lesson in the teachers' "Step I" keys, each over a sentence: the label is the name, the sentence the text.
const STEPS_IN_KEYS = {
  topic: 'The Present Perfect Tense', subject: 'English', classLevel: 'JSS2',
  answer: {
    objectives: ['Form the present perfect tense', 'Use it in sentences of their own'],
    'Step I (10 minutes)': 'Teacher explains the present perfect with examples.',
    'Step II (15 minutes)': 'Pupils write five sentences about what they have done today.',
    'Step III (15 minutes)': 'Pupils read their sentences aloud and correct one another.',
  },
  objectives: '1. Form the present perfect tense\n2. Use it in sentences of their own',
  rows: [
    ['Step I', '10', 'Teacher explains the present perfect with examples.'],
    ['Step II', '15', 'Pupils write five sentences about what they have done today.'],
    ['Step III', '15', 'Pupils read their sentences aloud and correct one another.'],
  ],
};

// The plan asked for again after the teacher left a reading of another answer.
const SECOND_GENERATION = {
  topic: 'Counting in twos', subject: 'Mathematics', classLevel: 'Pry 5',
  answer: {
    title: 'Counting in twos', mode: 'whiteboard',
    steps: [
      { action: 'heading', content: 'Counting bottle tops (15 minutes)', narration: 'Count with me.' },
      { action: 'write', content: 'Pupils count bottle tops in twos to 20.' },
      { action: 'heading', content: 'Skip counting song (25 minutes)', narration: '' },
      { action: 'write', content: 'Pupils sing the twos song and clap on each number.' },
    ],
  },
  objectives: '',
  rows: [
    ['Counting bottle tops', '15', 'Count with me.\nPupils count bottle tops in twos to 20.'],
    ['Skip counting song', '25', 'Pupils sing the twos song and clap on each number.'],
  ],
};

// Answers that give no plan, or objectives alone: the page says so in its own words, the objectives kept.
const NO_PLAN = [
  {
    topic: 'An empty board', shot: 'window-planner-no-plan', answer: { title: '', mode: 'whiteboard', steps: [{ action: 'heading', content: '', narration: '' }] },
    objectives: '', alert: "AI generation failed: Nyela's answer held no objectives or activities. You can still fill in the plan manually.",
  },
  {
    topic: 'Nouns', shot: 'window-planner-no-activities', answer: { objectives: ['Name nouns', 'Use nouns'], activities: [10, 15, 15, 5] },
    objectives: '1. Name nouns\n2. Use nouns',
    alert: "AI generation failed: Nyela's answer held no activities that the planner could read. You can still fill in the plan manually.",
  },
];

/** A line in the marks' written form: "×" as "*", a subscript two as "_2". */
const asWritten = (line) => line.replaceAll('×', '*').replaceAll('₂', '_2');
/** A line without its marks, as a reading that lost them would show it: "Work out 23 = 6.", "Water is H2O.". */
const unmarked = (line) => asWritten(line).replace(/[*_]/g, '');

// A bound on what the page is measured to do, far above what it does on a quiet machine (see the test).
const RESULT_WITHIN_MS = 3000;
const STILL_AT_MOST_MS = 1000;

describe('the planner reading answers in the real window', () => {
  let home;
  let model;
  let window;
  before(async () => {
    // The school teaches CRS too, which the demo's subjects leave out.
    ({ window, model, home } = await openWithModel({ prepare: (home) => seedDatabase(home, `INSERT INTO subjects (id, name, icon, class_level, description)
      VALUES ('crs-jss1', 'Christian Religious Studies', 'book-open', 'JSS1', 'Bible stories and Christian living');`) }));
    await signIn(window, 'teacher', 'mentor4821');
    await window.waitFor(`return location.pathname === '/dashboard' && !!document.querySelector('main');`, { what: 'the dashboard' });
  });
  after(() => closeWithModel({ window, model, home }));

  const button = (text) => buttonIn(window, text);
  const has = (text) => `document.querySelector('main').innerText.includes(${JSON.stringify(text)})`;
  const planner = plannerIn(() => window);
  const { form } = planner;

  it('an answer of 4,000 lists one inside another gives its plan within 3 s of the reply, read in the worker while the page answers', async () => {
    // What the page does, by its own clock: a heartbeat every 20 ms and the longest still moment between two beats
    // since the reply; when the answer went to the reader's worker and came back; when the plan showed.
    await planner.fresh({ topic: 'Counting in twos' }, `
      const probe = window.__probe = { replied: null, sent: null, read: null, shown: null, readings: 0, beats: 0, longestStill: 0, last: 0 };
      setInterval(() => {
        const now = performance.now();
        if (probe.replied !== null && probe.shown === null) {
          probe.longestStill = Math.max(probe.longestStill, now - Math.max(probe.last, probe.replied));
          probe.beats += 1;
        }
        probe.last = now;
      }, 20);
      const Native = window.Worker;
      window.Worker = class extends Native {
        constructor(...args) {
          super(...args);
          this.addEventListener('message', () => { probe.readings += 1; probe.read = performance.now(); });
        }
        postMessage(...args) {
          probe.sent = performance.now();
          return super.postMessage(...args);
        }
      };
      new MutationObserver(() => {
        if (probe.shown === null && document.querySelector('li[aria-label="Activity 1"] input')?.value === 'Introduction' &&
            document.querySelector('main').innerText.includes('Total: 15 minutes')) probe.shown = performance.now();
      }).observe(document.body, { subtree: true, childList: true, characterData: true });`);

    let reply;
    model.answer(new Promise((resolve) => (reply = resolve)));
    const asked = model.chats.length;
    await window.click(await button('Auto-generate with AI'));
    await waitUntil(() => model.chats.length > asked, { what: 'the model to be asked' });
    await window.execute('window.__probe.replied = performance.now();');
    reply(JSON.stringify(STUCK));

    await window.waitFor('return window.__probe.shown !== null;', { what: 'the plan read from the answer' });
    const probe = await window.execute('return window.__probe;');
    const { rows, alert } = await form();
    assert.deepEqual(rows.map(([title, minutes]) => [title, minutes]), [['Introduction', '5'], ['Practice', '10']]);
    // Every word is kept, the marks that could not be lists with them.
    assert.match(rows[0][2], /^Let us count\.\n(- ){3000,}Pupils count in twos\.$/);
    assert.equal(rows[1][2], 'Pupils count bottle tops.\nCount with me.');
    assert.equal(alert, null);

    const figures = {
      'reply to plan shown': Math.round(probe.shown - probe.replied),
      'reading in the worker': Math.round(probe.read - probe.sent),
      'longest still moment': Math.round(probe.longestStill),
      'heartbeats meanwhile': probe.beats,
    };
    console.log(`The page, by its own clock (ms): ${JSON.stringify(figures)}`);
    assert.equal(probe.readings, 1, 'the answer was read in the worker');
    assert.ok(probe.shown - probe.replied < RESULT_WITHIN_MS, `the plan showed ${figures['reply to plan shown']} ms after the reply`);
    assert.ok(probe.longestStill < STILL_AT_MOST_MS, `the page stood still for ${figures['longest still moment']} ms`);
    await window.execute(`document.querySelector('li[aria-label="Activity 1"]').scrollIntoView({ block: 'start', behavior: 'instant' });`);
    await saveScreenshot(window, 'window-planner-stuck-answer');
  });

  it('a second generation after leaving a reading that does not end shows its own plan at once', async () => {
    // The readers' workers, each with the readings sent to it and whether it was ended. The first to be sent a reading
    // from now on is busy with it, as with a very long answer: it takes what it is sent and answers nothing. The
    // planner's worker may have started in an earlier test: the browser's own Worker is watched, under any stand-in.
    await planner.fresh({ topic: 'Counting in twos' }, `
      let own = Worker.prototype;
      while (Object.getPrototypeOf(own) !== EventTarget.prototype) own = Object.getPrototypeOf(own);
      const readers = window.__readers = [];
      const seen = (worker) => readers.find((r) => r.worker === worker) ?? readers[readers.push({ worker, readings: 0, ended: false }) - 1];
      const { postMessage, terminate } = own;
      own.postMessage = function (...args) {
        seen(this).readings += 1;
        if (readers[0].worker !== this) return postMessage.apply(this, args);
      };
      own.terminate = function () {
        seen(this).ended = true;
        return terminate.call(this);
      };`);
    const readers = () => window.execute('return window.__readers.map(({ readings, ended }) => ({ readings, ended }));');
    model.answer(JSON.stringify(STUCK));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return window.__readers[0]?.readings === 1 && ${has('Nyela is generating...')};`, { what: 'the reading under way' });

    await window.click(await button('Back to Prepare'));
    await window.waitFor(`return !document.querySelector('#planner-topic') && ${has('AI Lesson Planner')};`, { what: 'Prepare' });
    assert.deepEqual(await readers(), [{ readings: 1, ended: true }]);

    await planner.fresh(SECOND_GENERATION);
    model.answer(JSON.stringify(SECOND_GENERATION.answer));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return document.querySelector('li[aria-label="Activity 1"] input')?.value === 'Counting bottle tops' && ${has('Total: 40 minutes')};`,
      { what: 'the plan of the second generation' });
    assert.deepEqual(await form(), { objectives: SECOND_GENERATION.objectives, rows: SECOND_GENERATION.rows, alert: null });
    assert.deepEqual(await readers(), [{ readings: 1, ended: true }, { readings: 1, ended: false }]);
    await window.waitFor('return document.getAnimations().length === 0;', { what: 'the page to settle' });
    await planner.screenshots('window-planner-after-left-reading');
  });

  for (const note of FRESH_NOTES) {
    it(`a fresh lesson note read into the planner: ${note.topic}, as ${note.shot.replace('window-planner-fresh-', '')}`, async () => {
      await planner.fresh(note);
      model.answer(JSON.stringify(note.answer, null, 2));
      await window.click(await button('Auto-generate with AI'));
      await window.waitFor(`return document.querySelector('li[aria-label="Activity 1"] input')?.value === ${JSON.stringify(note.rows[0][0])}
        && ${has('Total: 40 minutes')};`, { what: `the plan of ${note.topic}` });
      assert.deepEqual(await form(), { objectives: note.objectives, rows: note.rows, alert: null });
      await window.waitFor('return document.getAnimations().length === 0;', { what: 'the page to settle' });
      await planner.screenshots(note.shot);
    });
  }

  /** Asks for the plan of `lesson` and waits until the answer has been read: its rows shown, or a failure said. */
  async function readLesson(lesson) {
    await planner.fresh(lesson);
    model.answer(JSON.stringify(lesson.answer, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return !${has('Nyela is generating...')} && (!!document.querySelector('[role=alert]')
      || document.querySelector('li[aria-label="Activity 2"] input')?.value !== 'Main Teaching');`, { what: `the plan of ${lesson.topic}` });
    return form();
  }

  /** The screenshots of the plan, each row's text opened to its full height so that every line of it shows. */
  async function screenshotsWhole(name) {
    await window.execute(`document.querySelectorAll('li[aria-label^="Activity "] textarea').forEach((t) => { t.style.height = t.scrollHeight + 2 + 'px'; });`);
    await window.waitFor('return document.getAnimations().length === 0;', { what: 'the page to settle' });
    await planner.screenshots(name);
  }

  for (const lesson of NO_PLAN) {
    it(`an answer without activities that can be read says so: ${lesson.topic}`, async () => {
      const { objectives, rows, alert } = await readLesson(lesson);
      assert.deepEqual({ objectives, alert }, { objectives: lesson.objectives, alert: lesson.alert });
      // The rows are the page's own, as they were before the answer.
      assert.deepEqual(rows.map(([title]) => title), ['Introduction', 'Main Teaching', 'Practice', 'Summary & Assessment']);
      await window.execute(`document.querySelector('[role=alert]').scrollIntoView({ block: 'start', behavior: 'instant' }); scrollBy(0, -120);`);
      await window.waitFor('return document.getAnimations().length === 0;', { what: 'the page to settle' });
      await saveScreenshot(window, lesson.shot);
    });
  }

  it('a maths lesson with 2*3 and H_2O on the board shows each marked line once, with its marks', async () => {
    const { rows, alert } = await readLesson(MARKS);
    await screenshotsWhole('window-planner-marks');
    assert.equal(alert, null);
    assert.deepEqual(rows.map(([title, minutes]) => [title, minutes]), MARKS.rows);
    const shown = rows.flatMap(([title, , description]) => [title, ...description.split('\n')]);
    for (const line of MARKS.marked) {
      assert.deepEqual(shown.filter((s) => unmarked(s) === unmarked(line)).map(asWritten), [line], `"${line}" is shown once, as written`);
    }
    const text = asWritten(shown.join('\n'));
    assert.equal(text.split('2*3').length - 1, 1, 'the text shows 2*3 once');
    assert.equal(text.split('H_2O').length - 1, 1, 'the text shows H_2O once');
  });

  for (const [what, lesson, shot] of [
    ['a maths lesson with a table of values and column working on the board', TABLES_AND_WORKING, 'window-planner-tables-working'],
    ['a chemistry lesson with LaTeX equations on the board', EQUATIONS, 'window-planner-equations'],
    ['a maths lesson whose objectives quote subtraction, with elimination under a rule and long multiplication', ELIMINATION,
      'window-planner-elimination'],
    ['a history lesson with a timeline of years inside its stage', TIMELINE, 'window-planner-timeline'],
    ['an English lesson in the "Step I" keys', STEPS_IN_KEYS, 'window-planner-step-keys'],
    ...STAGES.map((lesson) => [lesson.kind, { ...lesson, answer: lesson.note }, `window-planner-${lesson.shot}`]),
  ]) {
    it(`${what} shows each line once, as written, and is saved so`, async () => {
      const { objectives, rows, alert } = await readLesson(lesson);
      const asked = model.chats.at(-1);
      assert.equal(asked.format, 'json');
      assert.ok(asked.messages.at(-1).content.includes(
        `teaching "${lesson.topic}" in ${lesson.subject} to ${lesson.classLevel} students. Duration: 40 minutes.`), asked.messages.at(-1).content.split('\n')[0]);
      assert.deepEqual({ objectives, rows, alert }, { objectives: lesson.objectives, rows: lesson.rows, alert: null });
      // The rest of the form as shown: its details and the total of its rows.
      const shown = await window.execute(`return {
        subject: document.querySelector('#planner-subject').textContent.trim(),
        classLevel: document.querySelector('#planner-class').textContent.trim(),
        topic: document.querySelector('#planner-topic').value,
        duration: document.querySelector('#planner-duration').textContent.trim(),
        total: [...document.querySelectorAll('main p')].find((p) => /^Total: /.test(p.textContent))?.textContent,
      };`);
      assert.deepEqual(shown, { subject: lesson.subject, classLevel: lesson.classLevel, topic: lesson.topic, duration: '40 minutes',
        total: 'Total: 40 minutes' });
      await screenshotsWhole(shot);
      await window.click(await button('Save Lesson Plan'));
      await window.waitFor(`return location.pathname === '/prepare';`, { what: 'the return to Prepare' });
      // The stored plan is the form as it was shown.
      const saved = sql(home, `SELECT subject, class_level, lesson_data FROM ai_lessons
        WHERE teacher_command = 'Lesson Plan: ${lesson.topic.replaceAll("'", "''")}'`);
      assert.equal(saved.length, 1);
      const { activities, ...data } = JSON.parse(saved[0].lesson_data);
      assert.deepEqual({ record: [saved[0].subject, saved[0].class_level], ...data, activities: activities.map((a) => [a.title, a.duration, a.description]) }, {
        record: [shown.subject, shown.classLevel], subject: shown.subject, classLevel: shown.classLevel, topic: shown.topic, duration: '40',
        objectives, activities: rows,
      });
    });
  }

  it('a lesson with a timed "New Words" stage shows it as a row with its minutes and its words', async () => {
    const { rows, alert } = await readLesson(NEW_WORDS);
    await screenshotsWhole('window-planner-new-words');
    assert.equal(alert, null);
    assert.deepEqual(rows.map(([title, minutes]) => [title, minutes]), NEW_WORDS.rows);
    assert.match(rows[1][2], /^market, trader, customer, price\nSay each word after me\.$/);
    assert.ok(await window.execute(`return ${has('Total: 40 minutes')};`), 'the plan adds to 40 minutes');
  });
});
