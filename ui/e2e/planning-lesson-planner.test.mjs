// The AI lesson planner, in browser mode and with a scripted bridge.

import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { FORMS } from './fixtures/planner-forms.mjs';
import { STAGES } from './fixtures/planner-stages.mjs';
import { callsOf, openAsTeacher, screenshot, startHarness, teacherBridge } from './harness.mjs';

const SUBJECTS = [
  { id: 'agric-jss1', name: 'Agricultural Science', icon: null, class_level: 'JSS1', description: null },
  { id: 'maths-jss1', name: 'Mathematics', icon: null, class_level: 'JSS1', description: null },
  { id: 'maths-jss2', name: 'Mathematics', icon: null, class_level: 'JSS2', description: null },
];
const ANSWER = [
  'OBJECTIVES:',
  '1. Name the parts of a fraction',
  '2. Compare two fractions',
  '',
  'ACTIVITIES:',
  'ACTIVITY: Orange sharing | 10 minutes',
  'Cut an orange into four equal parts.',
  '',
  'ACTIVITY: Fraction wall | 30 minutes',
  'Pupils build a fraction wall with paper strips.',
].join('\n');
// A second answer, for a second generation.
const COUNTING = [
  'OBJECTIVES:',
  '1. Count in twos to 20',
  '',
  'ACTIVITIES:',
  'ACTIVITY: Counting bottle tops | 15 minutes',
  'Pupils count bottle tops in twos.',
  '',
  'ACTIVITY: Skip counting song | 25 minutes',
  'Pupils sing the twos song.',
].join('\n');
// A whiteboard lesson, as the shell hands over the model's JSON: formula steps, and a first line before any heading.
const WHITEBOARD = {
  title: 'Area of a Rectangle',
  subject: 'Mathematics',
  classLevel: 'Pry 5',
  mode: 'whiteboard',
  steps: [
    { action: 'write', content: '$A = l \\times b$', narration: 'How much floor does a mat cover?', duration: 6000 },
    { action: 'heading', content: 'What is area?', narration: 'Area is the space a shape covers.', duration: 4000 },
    { action: 'equation', content: '\\text{Area} = 4 \\times 3', narration: 'Count the squares: four rows of three.', duration: 16000 },
    { action: 'heading', content: 'The formula', narration: 'Now the quick way.', duration: 4000 },
    { action: 'equation', content: 'A = l \\times b = 12\\,\\text{cm}^2', narration: 'Length times breadth gives twelve square centimetres.', duration: 36000 },
  ],
};
// A lesson note as a model writes it in JSON mode: named stages with minutes in fields and in words, one stage
// with a title of its own, one without minutes, and the plan in a wrapper beside an object of notes.
const LESSON_NOTE = {
  lessonNote: {
    topic: 'Area of a Rectangle',
    behavioural_objectives: ['Find the area of a rectangle by counting squares', 'Use length times breadth'],
    introduction: 'Pupils count the floor tiles under a mat (5 minutes).',
    lesson_development: {
      time: '10-15 minutes',
      teacher_activity: 'Draws a 4 by 3 rectangle on the board.',
      pupils_activity: 'Count the squares.',
    },
    guidedPractice: { title: 'Measure the desk', duration: 'fifteen minutes', content: 'Pairs measure a desk and work out its area.' },
    conclusion: 'Pupils say the rule in their own words.',
  },
  notes: { differentiation: 'Give weaker pupils squared paper.', homework: 'Find the area of a book cover.' },
};
// A schedule of slots as a model writes it: each step's one text under "activity", some led by a label of
// their place, one too long to stand as a title.
const SCHEDULE = {
  lesson_plan: {
    objectives: ['Add fractions with the same denominator'],
    procedure: [
      { time: '0-5 min', activity: 'Step 1: Teacher greets the class and counts in fives' },
      { time: '5-25 min', activity: 'Step 2 - Explanation: Teacher explains fractions using oranges' },
      { time: '25-35 min', activity: 'Teacher models adding fractions with the same denominator on the board' },
      { time: '35-40 min', activity: 'Exit ticket: three quick sums' },
    ],
  },
};

// The plan the prompt asks for, written on the assistant's board: the first heading names the objectives,
// the others are activity lines, and what is written under each is its description.
const BOARD_PLAN = {
  title: 'Area of a Rectangle',
  subject: 'Mathematics',
  classLevel: 'Pry 5',
  mode: 'whiteboard',
  steps: [
    { action: 'heading', content: 'OBJECTIVES:', narration: 'Here is what we will learn today.', duration: 4000 },
    { action: 'write', content: '1. Find the area of a rectangle by counting squares\n2. Use length times breadth', narration: '', duration: 8000 },
    { action: 'heading', content: 'ACTIVITY: Introduction | 5 minutes', narration: 'Look at the floor tiles.', duration: 4000 },
    { action: 'write', content: 'Count the tiles under a mat.', narration: '', duration: 6000 },
    { action: 'heading', content: 'ACTIVITY: Counting squares | 15 minutes', narration: '', duration: 4000 },
    { action: 'equation', content: '\\text{Area} = 4 \\times 3', narration: 'Four rows of three squares.', duration: 16000 },
    { action: 'heading', content: 'Measure the desk (ten minutes)', narration: '', duration: 4000 },
    { action: 'write', content: 'Pairs measure a desk and work out its area.', narration: '', duration: 6000 },
    { action: 'heading', content: 'Summary', narration: 'Say the rule to your partner.', duration: 4000 },
  ],
};

// A lesson note as teachers write it, on the assistant's board: its particulars, the objectives headed by who
// will be able to do what, materials, previous knowledge, stages whose minutes stand on their heading or on
// the first line under it, an assignment and the total.
const BOARD_NOTE = {
  title: 'Perimeter of a Rectangle',
  subject: 'Mathematics',
  classLevel: 'Pry 5',
  mode: 'whiteboard',
  steps: [
    { action: 'heading', content: 'Perimeter of a Rectangle', narration: 'Good morning, class.', duration: 4000 },
    { action: 'write', content: 'Subject: Mathematics\nClass: Primary 5\nDuration: 40 minutes', narration: '', duration: 6000 },
    { action: 'heading', content: 'By the end of the lesson, pupils should be able to:', narration: 'Here is what we will learn.', duration: 4000 },
    { action: 'write', content: '(i) define perimeter\n(ii) find the perimeter of a rectangle', narration: '', duration: 8000 },
    { action: 'heading', content: 'Instructional Materials', narration: '', duration: 4000 },
    { action: 'write', content: 'Rulers, a tape measure, cardboard rectangles', narration: '', duration: 6000 },
    { action: 'heading', content: 'Previous Knowledge', narration: '', duration: 4000 },
    { action: 'write', content: 'Pupils can add whole numbers.', narration: 'You already know how to add.', duration: 6000 },
    { action: 'heading', content: 'Introduction', narration: '', duration: 4000 },
    { action: 'write', content: '(5 mins) Teacher walks round the edge of the classroom.', narration: 'Watch me walk round the room.', duration: 6000 },
    { action: 'heading', content: 'Presentation', narration: '', duration: 4000 },
    { action: 'write', content: 'Time: 20 mins', narration: '', duration: 2000 },
    { action: 'write', content: 'Perimeter is the distance round a shape.', narration: 'Add up all four sides.', duration: 8000 },
    { action: 'equation', content: 'P = 2(l + b)', narration: 'Two lengths and two breadths.', duration: 8000 },
    { action: 'heading', content: 'Evaluation (10 mins)', narration: '', duration: 4000 },
    { action: 'write', content: 'Find the perimeter of a rectangle 6 cm by 4 cm.', narration: 'Work alone.', duration: 6000 },
    { action: 'heading', content: 'Conclusion', narration: '', duration: 4000 },
    { action: 'write', content: '5 minutes - Pupils say the rule in their own words.', narration: '', duration: 6000 },
    { action: 'heading', content: 'Assignment', narration: 'Do this at home.', duration: 4000 },
    { action: 'write', content: 'Measure your desk and find its perimeter.', narration: '', duration: 6000 },
    { action: 'heading', content: 'Total = 40 mins', narration: '', duration: 4000 },
  ],
};

// Lesson notes as models write them in JSON mode, one of each kind the planner must read (the objectives' lead-in
// both in a list and in one text), for a lesson of 40 minutes: the class and topic typed on the screen, the note,
// and what the planner must show of it.
const LEVER_STEPS = [
  'Step 1 (5 mins): Teacher explains that a lever is a stiff bar that turns about a fixed point.',
  'Step 2 (5 mins): Teacher names the parts of a lever: the effort, the load and the fulcrum.',
  'Step 3 (5 mins): Pupils in groups lift a book with a ruler over a pencil and mark the fulcrum.',
  'Step 4 (5 mins): Pupils move the pencil nearer the book and say whether lifting is easier.',
  'Step 5 (5 mins): Teacher shows a bottle opener and a pair of scissors; pupils point to the fulcrum of each.',
];
const DEMAND_STEPS = [
  'Step 1 (5 mins): Teacher states the law: the higher the price, the lower the quantity demanded.',
  'Step 2 (10 mins): Teacher builds a demand schedule for oranges with the class and draws the curve on the board.',
  'Step 3 (10 mins): Students in pairs draw the demand curve from a schedule for bread.',
].join('\n');
const AIR_POLLUTION_STAGES = {
  introduction: 'Teacher asks: what do you smell near a generator or a burning refuse dump? (5 minutes)',
  presentation: 'Teacher explains the sources of air pollution: smoke from vehicles, generators, bush burning and factories. (20 minutes)',
  evaluation: 'Students name two sources of air pollution and one way to reduce each. (10 minutes)',
  conclusion: 'Teacher sums up and students copy the note. (5 minutes)',
};
const AIR_POLLUTION_ROWS = [
  ['Introduction', '5', AIR_POLLUTION_STAGES.introduction],
  ['Presentation', '20', AIR_POLLUTION_STAGES.presentation],
  ['Evaluation', '10', AIR_POLLUTION_STAGES.evaluation],
  ['Conclusion', '5', AIR_POLLUTION_STAGES.conclusion],
];
const AIR_POLLUTION_OBJECTIVES =
  '1. define air pollution\n2. name three sources of air pollution in their town\n3. suggest two ways to reduce air pollution';
const JSON_NOTES = [
  {
    kind: '(a) five timed steps listed inside a stage, between timed stages, each a row',
    shot: 'steps-in-a-stage',
    subject: 'Basic Science',
    classLevel: 'Pry 5',
    topic: 'Simple machines: the lever',
    note: {
      lesson_note: {
        subject: 'Basic Science',
        class: 'Primary 5',
        topic: 'Simple Machines: The Lever',
        duration: '40 minutes',
        behavioural_objectives: ['Name the three parts of a lever', 'Give two examples of levers used at home'],
        instructional_materials: ['A ruler', 'A pencil', 'A bottle opener', 'A pair of scissors'],
        set_induction: 'Teacher asks a pupil to lift a bag of books with one finger, then with a ruler over a pencil. (5 minutes)',
        lesson_development: LEVER_STEPS,
        evaluation: 'Pupils label the effort, the load and the fulcrum on a drawn see-saw. (5 minutes)',
        conclusion: 'Teacher sums up: a lever makes work easier. (5 minutes)',
        assignment: 'List three levers you use at home.',
      },
    },
    objectives: '1. Name the three parts of a lever\n2. Give two examples of levers used at home',
    rows: [
      ['Set induction', '5', 'Teacher asks a pupil to lift a bag of books with one finger, then with a ruler over a pencil. (5 minutes)'],
      // The five steps, 5 minutes each, are a row each, named after the stage too.
      ...LEVER_STEPS.map((step, j) => [`Lesson development: Step ${j + 1}`, '5', step.replace(/^Step \d \(5 mins\): /, '')]),
      ['Evaluation', '5', 'Pupils label the effort, the load and the fulcrum on a drawn see-saw. (5 minutes)'],
      ['Conclusion', '5', 'Teacher sums up: a lever makes work easier. (5 minutes)'],
    ],
  },
  {
    kind: '(b) a stage of timed steps on the lines of its text, a row each, and an untimed stage given what is left',
    shot: 'steps-in-lines',
    subject: 'Economics',
    classLevel: 'SS1',
    topic: 'The law of demand',
    note: {
      Topic: 'The Law of Demand',
      Class: 'SS 1',
      Duration: '40 minutes',
      Objectives: '1. State the law of demand\n2. Draw a demand curve from a demand schedule',
      Introduction: 'Teacher asks: if a mudu of garri goes up from N500 to N800, will your mother buy more or less? (5 mins)',
      'Lesson Development': DEMAND_STEPS,
      Evaluation: 'Students answer: why does a demand curve slope downwards? (5 mins)',
      Conclusion: 'Teacher summarises the lesson and students copy the note.',
    },
    objectives: '1. State the law of demand\n2. Draw a demand curve from a demand schedule',
    rows: [
      ['Introduction', '5', 'Teacher asks: if a mudu of garri goes up from N500 to N800, will your mother buy more or less? (5 mins)'],
      // 5, 10 and 10, written on its steps, a row each.
      ['Lesson Development: Step 1', '5', 'Teacher states the law: the higher the price, the lower the quantity demanded.'],
      ['Lesson Development: Step 2', '10', 'Teacher builds a demand schedule for oranges with the class and draws the curve on the board.'],
      ['Lesson Development: Step 3', '10', 'Students in pairs draw the demand curve from a schedule for bread.'],
      ['Evaluation', '5', 'Students answer: why does a demand curve slope downwards? (5 mins)'],
      ['Conclusion', '5', 'Teacher summarises the lesson and students copy the note.'],
    ],
  },
  {
    kind: '(c) minutes given apart, in a "timing" list of stage and minutes',
    shot: 'timing-apart',
    subject: 'Social Studies',
    classLevel: 'JSS2',
    topic: 'Road safety',
    note: {
      lesson_plan: {
        subject: 'Social Studies',
        class: 'JSS 2',
        topic: 'Road Safety',
        objectives: ['Explain the meaning of road safety', 'Say what four road signs mean', 'Cross the road safely with the kerb drill'],
        introduction: 'Teacher asks students how they cross the express road on their way to school.',
        presentation: 'Teacher shows a chart of road signs: stop, zebra crossing, no parking and speed limit.\nStudents say what each sign means.',
        evaluation: 'Students match five road signs to their meanings on the board.',
        conclusion: 'Teacher and students recite the kerb drill: look right, look left, look right again.',
        timing: [
          { stage: 'Introduction', minutes: 5 },
          { stage: 'Presentation', minutes: 20 },
          { stage: 'Evaluation', minutes: 10 },
          { stage: 'Conclusion', minutes: 5 },
        ],
      },
    },
    objectives: '1. Explain the meaning of road safety\n2. Say what four road signs mean\n3. Cross the road safely with the kerb drill',
    rows: [
      ['Introduction', '5', 'Teacher asks students how they cross the express road on their way to school.'],
      ['Presentation', '20', 'Teacher shows a chart of road signs: stop, zebra crossing, no parking and speed limit.\nStudents say what each sign means.'],
      ['Evaluation', '10', 'Students match five road signs to their meanings on the board.'],
      ['Conclusion', '5', 'Teacher and students recite the kerb drill: look right, look left, look right again.'],
    ],
  },
  {
    kind: '(d) a list of activities written as title lines "Step 1: Introduction (5 minutes) - …"',
    shot: 'title-lines',
    subject: 'Mathematics',
    classLevel: 'Pry 5',
    topic: 'Fractions: halves and quarters',
    note: {
      topic: 'Fractions: Halves and Quarters',
      class: 'Primary 5',
      objectives: ['Share a whole into equal parts', 'Write one half and one quarter as fractions'],
      activities: [
        'Step 1: Introduction (5 minutes) - Teacher tells the class: today we share oranges.',
        'Step 2: Presentation (20 minutes) - Teacher cuts an orange into 2 and then 4 equal parts, and pupils name each part.',
        'Step 3: Class Activity (10 minutes) - Pupils fold paper strips into halves and quarters and shade one part.',
        'Step 4: Conclusion (5 minutes) - Pupils read 1/2 and 1/4 aloud and copy them into their notebooks.',
      ],
    },
    objectives: '1. Share a whole into equal parts\n2. Write one half and one quarter as fractions',
    rows: [
      ['Introduction', '5', 'Teacher tells the class: today we share oranges.'],
      ['Presentation', '20', 'Teacher cuts an orange into 2 and then 4 equal parts, and pupils name each part.'],
      ['Class Activity', '10', 'Pupils fold paper strips into halves and quarters and shade one part.'],
      ['Conclusion', '5', 'Pupils read 1/2 and 1/4 aloud and copy them into their notebooks.'],
    ],
  },
  {
    kind: '(e) objectives as a list led in by "…should be able to:", each with its mark "a)"',
    shot: 'objectives-list',
    subject: 'Basic Science',
    classLevel: 'JSS1',
    topic: 'Air pollution',
    note: {
      lesson_plan: {
        topic: 'Air Pollution',
        class: 'JSS 1',
        learning_objectives: [
          'At the end of the lesson, students should be able to:',
          'a) define air pollution',
          'b) name three sources of air pollution in their town',
          'c) suggest two ways to reduce air pollution',
        ],
        ...AIR_POLLUTION_STAGES,
      },
    },
    objectives: AIR_POLLUTION_OBJECTIVES,
    rows: AIR_POLLUTION_ROWS,
  },
  {
    kind: '(e) objectives as one text, its lead-in and "(i) … (ii) … (iii) …" on one line',
    shot: 'objectives-run-on',
    subject: 'Basic Science',
    classLevel: 'JSS1',
    topic: 'Air pollution',
    note: {
      lesson_plan: {
        topic: 'Air Pollution',
        class: 'JSS 1',
        learning_objectives: 'At the end of the lesson, students should be able to: (i) define air pollution ' +
          '(ii) name three sources of air pollution in their town (iii) suggest two ways to reduce air pollution',
        ...AIR_POLLUTION_STAGES,
      },
    },
    objectives: AIR_POLLUTION_OBJECTIVES,
    rows: AIR_POLLUTION_ROWS,
  },
  {
    kind: '(f) the whole note as one text, with bold labels and a Markdown table of the stages',
    shot: 'one-text-table',
    subject: 'English Language',
    classLevel: 'Pry 6',
    topic: 'Common and proper nouns',
    note: {
      lesson_note: [
        '**Subject:** English Language',
        '**Class:** Primary 6',
        '**Topic:** Nouns: Common and Proper Nouns',
        '**Duration:** 40 minutes',
        '',
        '**Behavioural Objectives:**',
        'By the end of the lesson, pupils should be able to:',
        '1. Define a noun',
        '2. Tell a common noun from a proper noun',
        '3. Write five proper nouns with capital letters',
        '',
        '**Instructional Materials:** A chart of nouns, flash cards and a map of Nigeria',
        '**Previous Knowledge:** Pupils can name the things in their classroom.',
        '',
        "| Step | Teacher's activity | Pupils' activity | Time |",
        '|------|--------------------|------------------|------|',
        '| Introduction | Teacher points to things in the class and asks pupils to name them. | Pupils name them: chair, board, Ada, Lagos. | 5 mins |',
        '| Presentation | Teacher explains: a noun is the name of a person, animal, place or thing. | Pupils give their own examples of each. | 15 mins |',
        '| Class activity | Teacher shares flash cards and asks pupils to sort them. | Pupils sort the cards into common and proper nouns. | 10 mins |',
        '| Evaluation | Teacher writes five sentences on the board. | Pupils underline the nouns and say which are proper. | 5 mins |',
        '| Conclusion | Teacher sums up the lesson. | Pupils read the chart aloud. | 5 mins |',
        '',
        '**Assignment:** Write five names of towns and five names of people you know.',
      ].join('\n'),
    },
    // The objectives alone: not the lead-in, the materials, the table or the assignment.
    objectives: '1. Define a noun\n2. Tell a common noun from a proper noun\n3. Write five proper nouns with capital letters',
    rows: [
      ['Introduction', '5',
        "Teacher's activity: Teacher points to things in the class and asks pupils to name them.\nPupils' activity: Pupils name them: chair, board, Ada, Lagos."],
      ['Presentation', '15',
        "Teacher's activity: Teacher explains: a noun is the name of a person, animal, place or thing.\nPupils' activity: Pupils give their own examples of each."],
      ['Class activity', '10',
        "Teacher's activity: Teacher shares flash cards and asks pupils to sort them.\nPupils' activity: Pupils sort the cards into common and proper nouns."],
      ['Evaluation', '5',
        "Teacher's activity: Teacher writes five sentences on the board.\nPupils' activity: Pupils underline the nouns and say which are proper."],
      ['Conclusion', '5', "Teacher's activity: Teacher sums up the lesson.\nPupils' activity: Pupils read the chart aloud."],
    ],
  },
];

let harness;
before(async () => {
  harness = await startHarness();
});
after(async () => {
  await harness?.close();
});

async function planner(bridge) {
  const opened = await harness.newPage(bridge ? { bridge: teacherBridge({ get_subjects: { resolve: SUBJECTS }, ...bridge }) } : {});
  await openAsTeacher(opened.page, harness.url, '/prepare/lesson-planner');
  await opened.page.getByRole('heading', { name: 'Create Lesson Plan' }).waitFor();
  return opened;
}

// Waits until the answer has filled the rows: the default rows also add up to 45 minutes.
const firstTitle = (page, title) =>
  page.waitForFunction((t) => document.querySelector('li[aria-label="Activity 1"] input')?.value === t, title);
// Waits until the answer has filled the objectives, which start empty: for answers whose first row is
// "Introduction", as the default plan's is.
const objectivesFilled = (page) => page.waitForFunction(() => document.querySelector('#planner-objectives')?.value !== '');

const activityRows = (page) =>
  page.getByRole('listitem', { name: /^Activity \d+$/ }).evaluateAll((rows) =>
    rows.map((row) => [...row.querySelectorAll('input, textarea')].map((field) => field.value)));

describe('the lesson planner', () => {
  it('in browser mode: sample subjects, the default plan, a sample answer that fills the form', async () => {
    const { page } = await planner();
    assert.equal(await page.getByLabel('Subject').textContent(), 'Basic Science');
    await page.getByLabel('Subject').click();
    assert.deepEqual(await page.getByRole('option').allTextContents(), ['Basic Science', 'English', 'Mathematics', 'Social Studies']);
    await page.getByRole('option', { name: 'Mathematics' }).click();
    assert.equal(await page.getByLabel('Class').textContent(), 'Pry 5');
    assert.equal(await page.getByLabel('Duration').textContent(), '45 minutes');
    assert.deepEqual(await activityRows(page), [
      ['Introduction', '5', ''],
      ['Main Teaching', '25', ''],
      ['Practice', '10', ''],
      ['Summary & Assessment', '5', ''],
    ]);
    await page.getByText('Total: 45 minutes').waitFor();

    const generate = page.getByRole('button', { name: 'Auto-generate with AI' });
    const save = page.getByRole('button', { name: 'Save Lesson Plan' });
    await page.getByLabel('Topic').fill('   ');
    assert.deepEqual([await generate.isDisabled(), await save.isDisabled()], [true, true]);
    await page.getByLabel('Topic').fill('Fractions');
    await page.getByLabel('Class').click();
    await page.getByRole('option', { name: 'JSS1' }).click();
    await generate.click();
    await objectivesFilled(page);
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), [
      '1. State the key idea of the topic in their own words',
      '2. Work through two examples suited to JSS1 students',
      '3. Answer three short questions on the topic',
    ].join('\n'));
    assert.deepEqual((await activityRows(page)).map(([title, minutes]) => [title, minutes]), [
      ['Introduction', '5'],
      ['Main Teaching', '25'],
      ['Practice', '10'],
      ['Summary & Assessment', '5'],
    ]);
    assert.match((await activityRows(page))[0][2], /sample plan in browser mode/);
    await page.getByText('Total: 45 minutes').waitFor();
    assert.equal(await page.getByRole('alert').count(), 0);
    await screenshot(page, 'planning-lesson-planner');
    await save.click();
    await page.waitForURL('**/prepare');
  });

  it('fills objectives and activities from the answer, then saves the plan as compact JSON', async () => {
    const { page, calls } = await planner({ ask_ai_tutor: { resolve: ANSWER }, save_ai_lesson: { resolve: { id: 'al-1' } } });
    await page.getByLabel('Subject').click();
    await page.getByRole('option', { name: 'Mathematics' }).click();
    await page.getByLabel('Class').click();
    await page.getByRole('option', { name: 'Pry 6' }).click();
    await page.getByLabel('Duration').click();
    await page.getByRole('option', { name: '40 minutes' }).click();
    await page.getByLabel('Topic').fill(' Fractions');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await page.getByText('Total: 40 minutes').waitFor();
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '1. Name the parts of a fraction\n2. Compare two fractions');
    assert.deepEqual(await activityRows(page), [
      ['Orange sharing', '10', 'Cut an orange into four equal parts.'],
      ['Fraction wall', '30', 'Pupils build a fraction wall with paper strips.'],
    ]);
    const [ask] = callsOf(await calls(), 'ask_ai_tutor');
    assert.deepEqual({ ...ask[1], prompt: ask[1].prompt.split('\n')[0] }, {
      prompt: 'Create a detailed lesson plan for teaching " Fractions" in Mathematics to Pry 6 students. Duration: 40 minutes.',
      subject: 'Mathematics',
      classLevel: 'Pry 6',
      mode: 'whiteboard',
    });

    // Hand edits: one more activity, and a row removed.
    await page.getByRole('button', { name: 'Add Activity' }).click();
    await page.getByRole('listitem', { name: 'Activity 3' }).getByLabel('Activity title').fill('Exit ticket');
    await page.getByRole('listitem', { name: 'Activity 1' }).getByRole('button', { name: 'Remove activity' }).click();
    await page.getByText('Total: 35 minutes').waitFor();

    await page.getByRole('button', { name: 'Save Lesson Plan' }).click();
    await page.waitForURL('**/prepare');
    const [[, saved]] = callsOf(await calls(), 'save_ai_lesson');
    assert.deepEqual({ ...saved, lessonData: undefined }, {
      teacherCommand: 'Lesson Plan:  Fractions',
      subject: 'Mathematics',
      classLevel: 'Pry 6',
      mode: 'lesson_plan',
      lessonData: undefined,
    });
    const lesson = JSON.parse(saved.lessonData);
    assert.equal(saved.lessonData, JSON.stringify(lesson), 'compact JSON');
    assert.deepEqual(Object.keys(lesson), ['subject', 'classLevel', 'topic', 'duration', 'objectives', 'activities']);
    assert.deepEqual({ ...lesson, activities: lesson.activities.map(({ id, ...rest }) => [typeof id, rest]) }, {
      subject: 'Mathematics',
      classLevel: 'Pry 6',
      topic: ' Fractions',
      duration: '40',
      objectives: '1. Name the parts of a fraction\n2. Compare two fractions',
      activities: [
        ['string', { title: 'Fraction wall', duration: '30', description: 'Pupils build a fraction wall with paper strips.' }],
        ['string', { title: 'Exit ticket', duration: '5', description: '' }],
      ],
    });
    assert.deepEqual(Object.keys(lesson.activities[0]), ['id', 'title', 'duration', 'description']);
  });

  it('fills the form from a JSON answer: a plan, or a lesson of slides', async () => {
    const plan = JSON.stringify({
      Objectives: ['Name the parts of a fraction', 'Compare two fractions'],
      Activities: [
        { Title: 'Orange sharing', Duration: '10 minutes', Description: 'Cut an orange into four equal parts.' },
        { Title: 'Fraction wall', Duration: 30, Description: 'Pupils build a fraction wall.' },
      ],
    });
    const { page } = await planner({ ask_ai_tutor: { resolve: plan } });
    await page.getByLabel('Topic').fill('Fractions');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await page.getByText('Total: 40 minutes').waitFor();
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '1. Name the parts of a fraction\n2. Compare two fractions');
    assert.deepEqual(await activityRows(page), [
      ['Orange sharing', '10', 'Cut an orange into four equal parts.'],
      ['Fraction wall', '30', 'Pupils build a fraction wall.'],
    ]);

    const slides = JSON.stringify({
      title: 'Fractions',
      mode: 'slideshow',
      slides: [
        { title: 'What is a fraction?', body: '', narration: 'A fraction is part of a whole.', duration: 6000 },
        { title: 'Halves', body: '', narration: 'Two equal parts.', duration: 90000 },
      ],
    });
    const other = await planner({ ask_ai_tutor: { resolve: slides } });
    await other.page.getByLabel('Topic').fill('Fractions');
    await other.page.getByLabel('Learning Objectives').fill('My own objective');
    await other.page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    // The slides share the chosen 45 minutes in proportion to their lengths.
    await firstTitle(other.page, 'What is a fraction?');
    await other.page.getByText('Total: 45 minutes').waitFor();
    assert.deepEqual(await activityRows(other.page), [
      ['What is a fraction?', '3', 'A fraction is part of a whole.'],
      ['Halves', '42', 'Two equal parts.'],
    ]);
    assert.equal(await other.page.getByLabel('Learning Objectives').inputValue(), 'My own objective');
  });

  it('fills the rows from a whiteboard lesson: sections titled in words, minutes that fill the chosen duration', async () => {
    const { page } = await planner({ ask_ai_tutor: { resolve: WHITEBOARD } });
    await page.getByLabel('Topic').fill('Area of a rectangle');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await firstTitle(page, 'Area of a Rectangle');
    await page.getByText('Total: 45 minutes').waitFor();
    assert.deepEqual(await activityRows(page), [
      // A formula is written as a teacher writes it on the board, and what is said stays beside what it is said over.
      ['Area of a Rectangle', '4', 'A = l × b\nHow much floor does a mat cover?'],
      ['What is area?', '14', 'Area is the space a shape covers.\nArea = 4 × 3\nCount the squares: four rows of three.'],
      ['The formula', '27', 'Now the quick way.\nA = l × b = 12 cm²\nLength times breadth gives twelve square centimetres.'],
    ]);
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '');
    assert.equal(await page.getByRole('alert').count(), 0);
    await screenshot(page, 'planning-lesson-planner-whiteboard');
  });

  it('fills the rows from a lesson note\'s named stages, its own minutes kept and the rest of the hour shared', async () => {
    const { page } = await planner({ ask_ai_tutor: { resolve: JSON.stringify(LESSON_NOTE, null, 2) } });
    await page.getByLabel('Topic').fill('Area of a rectangle');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await objectivesFilled(page);
    await page.getByText('Total: 45 minutes').waitFor();
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(),
      '1. Find the area of a rectangle by counting squares\n2. Use length times breadth');
    assert.deepEqual(await activityRows(page), [
      ['Introduction', '5', 'Pupils count the floor tiles under a mat (5 minutes).'],
      // The middle of "10-15 minutes", rounded up so that the given minutes keep their sum (5 + 12.5 + 15).
      ['Lesson development', '13', 'Teacher activity: Draws a 4 by 3 rectangle on the board.\nPupils activity: Count the squares.'],
      ['Measure the desk', '15', 'Pairs measure a desk and work out its area.'],
      // The one stage without minutes has what the others leave of the 45.
      // The note's differentiation is no stage: it is shown with the last, which it follows; the homework is an aside.
      ['Conclusion', '12', 'Pupils say the rule in their own words.\nGive weaker pupils squared paper.'],
    ]);
    assert.equal(await page.getByRole('alert').count(), 0);
    await screenshot(page, 'planning-lesson-planner-lesson-note');
  });

  it('fills the rows from a schedule of slots, each titled by its text rather than the label of its step', async () => {
    const { page } = await planner({ ask_ai_tutor: { resolve: JSON.stringify(SCHEDULE) } });
    await page.getByLabel('Topic').fill('Adding fractions');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await firstTitle(page, 'Teacher greets the class and counts in fives');
    // The slots' lengths: 5 + 20 + 10 + 5 of the chosen 45.
    await page.getByText('Total: 40 minutes').waitFor();
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '1. Add fractions with the same denominator');
    assert.deepEqual(await activityRows(page), [
      ['Teacher greets the class and counts in fives', '5', ''],
      ['Explanation', '20', 'Teacher explains fractions using oranges'],
      ['Teacher models adding fractions with the same…', '10', 'Teacher models adding fractions with the same denominator on the board'],
      ['Exit ticket', '5', 'three quick sums'],
    ]);
    assert.equal(await page.getByRole('alert').count(), 0);
    await screenshot(page, 'planning-lesson-planner-schedule');
  });

  it('fills the form from a plan on the board: its objectives, its activity lines with their minutes and what is written', async () => {
    const { page } = await planner({ ask_ai_tutor: { resolve: JSON.stringify(BOARD_PLAN) } });
    await page.getByLabel('Topic').fill('Area of a rectangle');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await objectivesFilled(page);
    await page.getByText('Total: 45 minutes').waitFor();
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(),
      '1. Find the area of a rectangle by counting squares\n2. Use length times breadth');
    assert.deepEqual(await activityRows(page), [
      // What is said over the objectives is no objective: it is shown with the first activity.
      ['Introduction', '5', 'Here is what we will learn today.\nLook at the floor tiles.\nCount the tiles under a mat.'],
      ['Counting squares', '15', 'Area = 4 × 3\nFour rows of three squares.'],
      ['Measure the desk', '10', 'Pairs measure a desk and work out its area.'],
      // The one heading without minutes has what the others leave of the 45.
      ['Summary', '15', 'Say the rule to your partner.'],
    ]);
    assert.equal(await page.getByRole('alert').count(), 0);
    await screenshot(page, 'planning-lesson-planner-board-plan');
  });

  it('fills the form from a lesson note on the board: its objectives and its timed stages, none of its other sections', async () => {
    const { page } = await planner({ ask_ai_tutor: { resolve: JSON.stringify(BOARD_NOTE) } });
    await page.getByLabel('Topic').fill('Perimeter of a rectangle');
    await page.getByLabel('Duration').click();
    await page.getByRole('option', { name: '40 minutes' }).click();
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    // The default rows add up to 45 minutes: 40 is the note's.
    await page.getByText('Total: 40 minutes').waitFor();
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '1. define perimeter\n2. find the perimeter of a rectangle');
    // Each stage with its own minutes, described by what is written and said in the order it was; the greeting over
    // the note's title opens the first.
    assert.deepEqual(await activityRows(page), [
      ['Introduction', '5', 'Good morning, class.\nHere is what we will learn.\nTeacher walks round the edge of the classroom.\nWatch me walk round the room.'],
      ['Presentation', '20', 'Perimeter is the distance round a shape.\nAdd up all four sides.\nP = 2(l + b)\nTwo lengths and two breadths.'],
      ['Evaluation', '10', 'Find the perimeter of a rectangle 6 cm by 4 cm.\nWork alone.'],
      ['Conclusion', '5', 'Pupils say the rule in their own words.'],
    ]);
    assert.equal(await page.getByRole('alert').count(), 0);
    await screenshot(page, 'planning-lesson-planner-board-note');
  });

  // Fills a fresh planner from each note, in 40 minutes, and expects each note's stages to fill them with no
  // failure shown beside them.
  const fillsFromEach = async (notes, shots) => {
    const shown = [];
    for (const { kind, shot, subject, classLevel, topic, note } of notes) {
      const { page } = await planner({
        get_subjects: { resolve: [{ id: 'subject-1', name: subject, icon: null, class_level: classLevel, description: null }] },
        ask_ai_tutor: { resolve: JSON.stringify(note, null, 2) },
      });
      await page.getByLabel('Subject').getByText(subject).waitFor();
      await page.getByLabel('Class').click();
      await page.getByRole('option', { name: classLevel, exact: true }).click();
      await page.getByLabel('Topic').fill(topic);
      await page.getByLabel('Duration').click();
      await page.getByRole('option', { name: '40 minutes' }).click();
      await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
      // Every note has objectives, filled in the same render as the rows.
      await objectivesFilled(page);
      shown.push({
        kind,
        objectives: await page.getByLabel('Learning Objectives').inputValue(),
        rows: await activityRows(page),
        total: await page.getByText(/^Total: \d+ minutes$/).textContent(),
        alerts: await page.getByRole('alert').allTextContents(),
      });
      // Each row's text opened to its full height, so that the picture shows every line of it.
      await page.getByRole('listitem', { name: /^Activity \d+$/ }).locator('textarea')
        .evaluateAll((fields) => fields.forEach((t) => { t.style.height = `${t.scrollHeight + 2}px`; }));
      await screenshot(page, `${shots}-${shot}`);
    }
    assert.deepEqual(shown, notes.map(({ kind, objectives, rows }) => ({ kind, objectives, rows, total: 'Total: 40 minutes', alerts: [] })));
  };

  it('fills the form from JSON lesson notes of each kind: every stage with its text and minutes, the objectives alone', async () => {
    await fillsFromEach(JSON_NOTES, 'planning-lesson-planner-json-note');
  });

  it('fills the form alike from a lesson note in each form once read wrong: rows, minutes and objectives', async () => {
    await fillsFromEach(FORMS, 'planning-lesson-planner-form');
  });

  it('fills the form from lessons with a stage "Mode", a "Memory Verse" and timed steps under "Presentation": each a row', async () => {
    await fillsFromEach(STAGES, 'planning-lesson-planner-stage');
  });

  it('reads answers that once froze the page in a worker of its own: their stages with every word written', async () => {
    // Marks of lists one inside another, and emphasis that closes nothing, as a stuck model writes them.
    const stuck = ['- '.repeat(4000), '**_* '.repeat(3000), '*a_'.repeat(5000)];
    for (const marks of stuck) {
      const lesson = { title: 'Counting in twos', mode: 'whiteboard', steps: [
        { action: 'heading', content: 'Introduction (5 minutes)' },
        { action: 'write', content: `${marks}Pupils count in twos.` },
        { action: 'heading', content: 'Practice (10 minutes)' },
        { action: 'write', content: 'Pupils count bottle tops.' },
      ] };
      const { page } = await harness.newPage({ bridge: teacherBridge({ get_subjects: { resolve: SUBJECTS }, ask_ai_tutor: { resolve: JSON.stringify(lesson) } }) });
      // The readings the page's workers send back; the planner starts its worker as it opens.
      await page.addInitScript(() => {
        const Native = window.Worker;
        window.__readings = 0;
        window.Worker = class extends Native {
          constructor(...args) {
            super(...args);
            this.addEventListener('message', () => (window.__readings += 1));
          }
        };
      });
      await openAsTeacher(page, harness.url, '/prepare/lesson-planner');
      await page.getByLabel('Topic').fill('Counting in twos');
      await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
      await page.getByText('Total: 15 minutes').waitFor();
      const rows = await activityRows(page);
      assert.deepEqual(rows.map(([title, minutes]) => [title, minutes]), [['Introduction', '5'], ['Practice', '10']]);
      assert.match(rows[0][2], /Pupils count in twos\.$/);
      assert.equal(rows[1][2], 'Pupils count bottle tops.');
      assert.equal(await page.evaluate(() => window.__readings), 1);
    }
  });

  it('ends a reading the teacher left: back on the planner, the next answer is read and shown at once', async () => {
    const { page } = await harness.newPage({ bridge: teacherBridge({ get_subjects: { resolve: SUBJECTS }, ask_ai_tutor: { resolve: ANSWER } }) });
    // The page's reading workers, each with the readings sent to it and whether it was ended. The first is busy with
    // a reading that does not end, as one of a very long answer: it takes what it is sent and answers nothing.
    await page.addInitScript(() => {
      const Native = window.Worker;
      window.__workers = [];
      window.Worker = class extends Native {
        constructor(...args) {
          super(...args);
          this.seen = { readings: 0, ended: false };
          this.busy = window.__workers.length === 0;
          window.__workers.push(this.seen);
        }
        postMessage(message) {
          this.seen.readings += 1;
          if (!this.busy) super.postMessage(message);
        }
        terminate() {
          this.seen.ended = true;
          super.terminate();
        }
      };
    });
    await openAsTeacher(page, harness.url, '/prepare/lesson-planner');
    await page.getByLabel('Topic').fill('Fractions');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await page.waitForFunction(() => window.__workers[0]?.readings === 1);
    await page.getByRole('button', { name: 'Nyela is generating...' }).waitFor();

    await page.getByRole('button', { name: 'Back to Prepare' }).click();
    await page.getByRole('heading', { name: 'Create Lesson Plan' }).waitFor({ state: 'detached' });
    assert.deepEqual(await page.evaluate(() => window.__workers), [{ readings: 1, ended: true }]);

    await page.getByText('AI Lesson Planner').click();
    await page.getByRole('heading', { name: 'Create Lesson Plan' }).waitFor();
    await page.evaluate((answer) => (window.__bridgeTable.ask_ai_tutor = { resolve: answer }), COUNTING);
    await page.getByLabel('Topic').fill('Counting in twos');
    await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await firstTitle(page, 'Counting bottle tops');
    assert.deepEqual(await activityRows(page), [
      ['Counting bottle tops', '15', 'Pupils count bottle tops in twos.'],
      ['Skip counting song', '25', 'Pupils sing the twos song.'],
    ]);
    assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '1. Count in twos to 20');
    assert.equal(await page.getByRole('alert').count(), 0);
    assert.deepEqual(await page.evaluate(() => window.__workers), [{ readings: 1, ended: true }, { readings: 1, ended: false }]);
    await screenshot(page, 'planning-lesson-planner-after-left-reading');
  });

  it('keeps the objectives it could read and says that the activities could not be read', async () => {
    const answers = [
      // Objectives, and the template's activity line with its blanks unfilled.
      'OBJECTIVES:\n1. [Find the area of a rectangle]\n2. [Use length times breadth]\n\nACTIVITIES:\nACTIVITY: [title] | [duration in minutes] minutes\n',
      // The objectives on the board, and no activity line.
      JSON.stringify({ title: 'Area', mode: 'whiteboard', steps: [
        { action: 'heading', content: 'Learning objectives', narration: 'Our aims.' },
        { action: 'write', content: '- Find the area of a rectangle\n- Use length times breadth', narration: '' },
      ] }),
    ];
    for (const [i, answer] of answers.entries()) {
      const { page } = await planner({ ask_ai_tutor: { resolve: answer } });
      await page.getByLabel('Topic').fill('Area of a rectangle');
      await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
      await page.getByRole('alert').getByText(
        "AI generation failed: Nyela's answer held no activities that the planner could read. You can still fill in the plan manually.",
        { exact: true },
      ).waitFor();
      assert.equal(await page.getByLabel('Learning Objectives').inputValue(), '1. Find the area of a rectangle\n2. Use length times breadth');
      assert.deepEqual((await activityRows(page)).map(([title]) => title), ['Introduction', 'Main Teaching', 'Practice', 'Summary & Assessment']);
      if (i === 0) await screenshot(page, 'planning-lesson-planner-no-activities');
    }
  });

  it('says so when the answer holds no plan, or the model fails, and keeps the form', async () => {
    const formulaOnly = { mode: 'whiteboard', steps: [{ action: 'equation', content: '\\frac{1}{2}', duration: 4000 }] };
    for (const answer of ['{"title":"Fractions","mode":"whiteboard","steps":[]}', formulaOnly]) {
      const { page } = await planner({ ask_ai_tutor: { resolve: answer } });
      await page.getByLabel('Topic').fill('Fractions');
      await page.getByLabel('Learning Objectives').fill('My own objective');
      await page.getByRole('button', { name: 'Auto-generate with AI' }).click();
      await page.getByRole('alert').getByText(
        "AI generation failed: Nyela's answer held no objectives or activities. You can still fill in the plan manually.",
      ).waitFor();
      assert.equal(await page.getByLabel('Learning Objectives').inputValue(), 'My own objective');
      assert.deepEqual((await activityRows(page)).map(([title]) => title), ['Introduction', 'Main Teaching', 'Practice', 'Summary & Assessment']);
    }

    // A failure that ends with its own full stop is not given a second one.
    const failure = 'Cannot reach the local model server at http://127.0.0.1:11434.';
    const other = await planner({ ask_ai_tutor: { reject: failure } });
    await other.page.getByLabel('Topic').fill('Fractions');
    await other.page.getByRole('button', { name: 'Auto-generate with AI' }).click();
    await other.page.getByRole('alert').getByText(`AI generation failed: ${failure} You can still fill in the plan manually.`, { exact: true }).waitFor();
    await screenshot(other.page, 'planning-lesson-planner-failure');
  });

  it('a failed save stays on the page with the reason and the plan; the fixed subjects stand in when none load', async () => {
    const failure = 'database or disk is full';
    const { page, calls } = await planner({ get_subjects: { reject: 'no such table: subjects' }, save_ai_lesson: { reject: failure } });
    assert.equal(await page.getByLabel('Subject').textContent(), 'Mathematics');
    await page.getByLabel('Subject').click();
    assert.deepEqual(await page.getByRole('option').allTextContents(), ['Mathematics', 'English', 'Basic Science']);
    await page.getByRole('option', { name: 'Mathematics' }).click();
    await page.getByLabel('Topic').fill('Fractions');
    await page.getByRole('button', { name: 'Save Lesson Plan' }).click();
    await page.getByRole('alert').getByText(failure).waitFor();
    assert.equal(new URL(page.url()).pathname, '/prepare/lesson-planner');
    assert.equal(await page.getByLabel('Topic').inputValue(), 'Fractions');
    assert.equal(await page.getByRole('button', { name: 'Save Lesson Plan' }).isEnabled(), true);
    assert.equal(callsOf(await calls(), 'save_ai_lesson').length, 1);
  });
});
