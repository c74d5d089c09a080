// Planning in the real window, against the real commands and a stand-in model server: a term plan created
// for the subject row of its class, filled with suggested topics, given AI notes and edited; a lesson plan
// filled from the model's JSON answer by the lesson planner, and stored.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { FORMS } from '../../ui/e2e/fixtures/planner-forms.mjs';
import { buttonIn, closeWithModel, elementIn, openWithModel, saveScreenshot, signIn, sql, topicButton } from './lib/app.mjs';
import { plannerIn } from './lib/planner.mjs';

const NOTES = {
  lesson_notes: 'Introduction (5 min): solve 2x + 5 = 15 with bottle tops.\nMain teaching: balance both sides.',
  objectives: ['Solve equations of the form ax + b = c', 'Check a solution by substitution'],
  activities: ['Balance-scale demonstration', 'Pair practice'],
};

// The lesson plan a model writes in JSON mode: objectives as a list, minutes as numbers or as text.
const PLAN_ANSWER = {
  objectives: ['Solve equations of the form ax + b = c', 'Check a solution by substitution', 'Form an equation from a word problem'],
  activities: [
    { title: 'Balance-scale demonstration', duration: '10 minutes', description: 'Bottle tops on a balance show 2x + 5 = 15.' },
    { title: 'Guided practice', duration: 20, description: 'Pupils solve five equations in pairs.' },
    { title: 'Exit ticket', duration: 10, description: 'Each pupil solves 3x - 4 = 11 and checks it.' },
  ],
};
const OBJECTIVES_SHOWN = PLAN_ANSWER.objectives.map((o, i) => `${i + 1}. ${o}`).join('\n');
const ROWS_SHOWN = [
  ['Balance-scale demonstration', '10', 'Bottle tops on a balance show 2x + 5 = 15.'],
  ['Guided practice', '20', 'Pupils solve five equations in pairs.'],
  ['Exit ticket', '10', 'Each pupil solves 3x - 4 = 11 and checks it.'],
];

// A plan as models often write it in JSON mode: wrapped in one object, under close key names.
const WRAPPED_PLAN = {
  lesson_plan: {
    topic: 'Linear Equations',
    learning_objectives: ['Solve equations of the form x/a + b = c', 'Explain each step as undoing an operation'],
    lesson_activities: [
      { title: 'Balance warm-up', duration: '10 minutes', description: 'Bottle tops on a balance: what keeps it level?' },
      { title: 'Worked examples', duration: 20, description: 'The teacher solves three equations, pupils explain each step.' },
      { title: 'Exit ticket', duration: 10, description: 'Each pupil solves one equation alone.' },
    ],
  },
};
// The teaching assistant's own whiteboard lesson: headings, writing, formula steps, narration, milliseconds.
const WHITEBOARD_LESSON = {
  title: 'Linear Equations',
  subject: 'Mathematics',
  classLevel: 'JSS2',
  mode: 'whiteboard',
  steps: [
    { action: 'heading', content: 'What is an equation?', narration: 'Today we solve equations.', duration: 4000 },
    { action: 'write', content: 'An equation is a balance', narration: 'Both sides of an equation weigh the same.', duration: 8000 },
    { action: 'equation', content: '\\frac{x}{2} + 3 = 7', narration: 'Here, x over two, plus three, makes seven.', duration: 6000 },
    { action: 'heading', content: 'Undo each step', narration: 'We undo each step in turn.', duration: 4000 },
    { action: 'equation', content: '\\frac{x}{2} = 4', narration: 'Take three from both sides.', duration: 10000 },
    { action: 'equation', content: 'x = 8', narration: 'Multiply both sides by two: x is eight.', duration: 8000 },
    { action: 'heading', content: 'Your turn', narration: 'Now try one yourselves.', duration: 4000 },
    { action: 'write', content: 'Solve \\frac{y}{3} - 1 = 5', narration: 'Solve y over three, minus one, equals five.', duration: 16000 },
  ],
};

// A lesson note as a model writes it in JSON mode: its named stages (minutes in a field, in a stage's text, or
// none), a presentation in steps of its own, and the note in a wrapper beside other objects.
const LESSON_NOTE = {
  lesson_note: {
    topic: 'Linear Equations',
    class: 'JSS2',
    duration: '40 minutes',
    behavioural_objectives: ['Solve equations of the form ax + b = c', 'Check a solution by substitution'],
    instructional_materials: ['A balance scale', 'Bottle tops'],
    introduction: {
      time: '5 minutes',
      teacher_activity: 'Puts 2 bags of tops and 5 loose tops on one side of a balance, 15 tops on the other.',
      pupils_activity: 'Say what keeps the balance level.',
    },
    presentation: {
      step_1: 'Take 5 from both sides: 2x = 10.',
      step_2: 'Share both sides by 2: x = 5.',
      step_3: 'Put 5 back into 2x + 5 to check.',
    },
    evaluation: 'Solve 3x - 4 = 11 (5 mins)',
    conclusion: 'Pupils say the rule in their own words - 5 mins',
  },
  teaching_notes: { common_errors: ['Taking 5 from one side only'], differentiation: 'Give fast finishers 5x + 3 = 2x + 12.' },
  assignment: { questions: ['Solve 4x + 1 = 17', 'Solve 7 = 2x - 3'] },
};

// The plan the planner asks for, as a model writes it on the teaching assistant's board in JSON mode: its
// first heading names the objectives, the others are activity lines (one without minutes), and what is
// written under each (writing, equations, a highlight) says what happens, with the narration.
const BOARD_PLAN = {
  title: 'Linear Equations',
  subject: 'Mathematics',
  classLevel: 'JSS2',
  mode: 'whiteboard',
  steps: [
    { action: 'heading', content: 'OBJECTIVES:', narration: 'Here is what we will learn today.', duration: 4000 },
    { action: 'write', content: '1. Solve equations of the form ax + b = c\n2. Check a solution by substitution',
      narration: 'Two things to master.', duration: 8000 },
    { action: 'heading', content: 'ACTIVITY: Balance warm-up | 5 minutes', narration: 'Look at the balance.', duration: 4000 },
    { action: 'write', content: 'Two bags of tops and 5 loose tops balance 15 tops.', narration: 'What keeps it level?', duration: 8000 },
    { action: 'heading', content: 'ACTIVITY: Undo each step | 20 minutes', narration: '', duration: 4000 },
    { action: 'equation', content: '2x + 5 = 15', narration: 'Take five from both sides.', duration: 6000 },
    { action: 'equation', content: '\\frac{2x}{2} = \\frac{10}{2}', narration: 'Share both sides by two: x is five.', duration: 6000 },
    { action: 'heading', content: 'Check by substitution', narration: '', duration: 4000 },
    { action: 'write', content: 'Put 5 back into 2x + 5.', narration: '', duration: 30000 },
    { action: 'heading', content: 'ACTIVITY: Exit ticket | 10 minutes', narration: '', duration: 4000 },
    { action: 'highlight', content: 'Solve 3x - 4 = 11 and check it.', narration: 'Work alone.', duration: 4000 },
  ],
};

// A lesson note as Nigerian teachers write it, as a model writes it on the teaching assistant's board in JSON
// mode: its particulars, its objectives headed by who will be able to do what, instructional materials,
// previous knowledge, stages timed on their heading or on the first line under it, an assignment and a total.
const BOARD_NOTE = {
  title: 'Linear Equations',
  subject: 'Mathematics',
  classLevel: 'JSS2',
  mode: 'whiteboard',
  steps: [
    { action: 'heading', content: 'Linear Equations', narration: 'Good morning, JSS2.', duration: 4000 },
    { action: 'write', content: 'Subject: Mathematics\nClass: JSS 2\nDuration: 40 minutes', narration: '', duration: 6000 },
    { action: 'heading', content: 'Pupils will be able to:', narration: 'By the end of today you can do these.', duration: 4000 },
    { action: 'write', content: '(i) solve equations of the form ax + b = c\n(ii) check a solution by substitution', narration: '', duration: 8000 },
    { action: 'heading', content: 'Instructional Materials', narration: '', duration: 4000 },
    { action: 'write', content: 'A balance scale, bottle tops, two small bags', narration: '', duration: 6000 },
    { action: 'heading', content: 'Previous Knowledge', narration: 'You can already add and subtract.', duration: 4000 },
    { action: 'write', content: 'Pupils can add and subtract whole numbers.', narration: '', duration: 6000 },
    { action: 'heading', content: 'Introduction', narration: '', duration: 4000 },
    { action: 'write', content: '(5 mins) Two bags of tops and 5 loose tops balance 15 tops.', narration: 'What keeps it level?', duration: 8000 },
    { action: 'heading', content: 'Presentation', narration: '', duration: 4000 },
    { action: 'write', content: 'Time: 20 mins', narration: '', duration: 2000 },
    { action: 'equation', content: '2x + 5 = 15', narration: 'Take five from both sides.', duration: 6000 },
    { action: 'equation', content: '\\frac{2x}{2} = \\frac{10}{2}', narration: 'Share both sides by two: x is five.', duration: 6000 },
    { action: 'heading', content: 'Evaluation (10 mins)', narration: '', duration: 4000 },
    { action: 'highlight', content: 'Solve 3x - 4 = 11 and check it.', narration: 'Work alone.', duration: 6000 },
    { action: 'heading', content: 'Conclusion', narration: '', duration: 4000 },
    { action: 'write', content: '5 minutes - Pupils say the rule in their own words.', narration: '', duration: 6000 },
    { action: 'heading', content: 'Assignment', narration: 'For tomorrow.', duration: 4000 },
    { action: 'write', content: 'Solve 4x + 1 = 17 and 7 = 2x - 3.', narration: '', duration: 6000 },
    { action: 'heading', content: 'Total = 40 mins', narration: '', duration: 4000 },
  ],
};

// Lesson notes as models write them in JSON mode, one of each kind the planner must read, for a lesson of 40
// minutes: the subject, class and topic chosen on the screen, the note, and what the planner must show of it.
const PHOTOSYNTHESIS_STEPS = [
  'Step 1 (5 mins): Teacher defines photosynthesis as the making of food by green plants in sunlight.',
  'Step 2 (5 mins): Teacher explains the conditions: light, chlorophyll, carbon dioxide and water.',
  'Step 3 (5 mins): Teacher tests a leaf for starch with iodine solution; students watch it turn blue-black.',
  'Step 4 (5 mins): Students copy the word equation: carbon dioxide + water gives glucose + oxygen.',
  'Step 5 (5 mins): Students name green plants around the school that make their own food.',
];
const FARM_TOOLS_STEPS = [
  'Step 1 (5 mins): Teacher shows the hoe, cutlass, rake, shovel and watering can one after another.',
  'Step 2 (10 mins): Students say what each tool is used for and the teacher writes it on the board.',
  'Step 3 (5 mins): Teacher shows how to clean and oil a cutlass after use.',
].join('\n');
const JSON_NOTES = [
  {
    kind: '(a) five timed steps listed inside a stage, between timed stages: each a row of its own',
    shot: 'steps-in-a-stage',
    subject: 'Biology',
    classLevel: 'SS2',
    topic: 'Photosynthesis',
    note: {
      lesson_note: {
        subject: 'Biology',
        class: 'SS 2',
        topic: 'Photosynthesis',
        duration: '40 minutes',
        objectives: ['Define photosynthesis', 'State the conditions needed for photosynthesis', 'Write the word equation of photosynthesis'],
        instructional_materials: ['A potted plant', 'Iodine solution', 'A chart of a leaf'],
        set_induction: 'Teacher asks: where does a plant get its food, since it does not eat like we do? (5 minutes)',
        lesson_development: PHOTOSYNTHESIS_STEPS,
        evaluation: 'Students name the four conditions needed for photosynthesis. (5 minutes)',
        conclusion: 'Teacher sums up the lesson and gives the assignment. (5 minutes)',
      },
    },
    objectives: '1. Define photosynthesis\n2. State the conditions needed for photosynthesis\n3. Write the word equation of photosynthesis',
    rows: [
      ['Set induction', '5', 'Teacher asks: where does a plant get its food, since it does not eat like we do? (5 minutes)'],
      // Each step that gives its own minutes is a row, named by its place, each keeping the stage's name.
      ...PHOTOSYNTHESIS_STEPS.map((step, i) => [`Lesson development: Step ${i + 1}`, '5', step.replace(/^Step \d \(5 mins\): /, '')]),
      ['Evaluation', '5', 'Students name the four conditions needed for photosynthesis. (5 minutes)'],
      ['Conclusion', '5', 'Teacher sums up the lesson and gives the assignment. (5 minutes)'],
    ],
  },
  {
    kind: '(b) timed steps on the lines of a stage’s text, each a row of its own, and an untimed stage given what is left',
    shot: 'steps-in-lines',
    subject: 'Agricultural Science',
    classLevel: 'JSS1',
    topic: 'Simple farm tools',
    note: {
      Subject: 'Agricultural Science',
      Class: 'JSS 1',
      Topic: 'Simple Farm Tools',
      Objectives: ['Name five simple farm tools', 'State the use of each tool', 'Describe how to care for farm tools'],
      Introduction: '(5 mins) Teacher shows a hoe and a cutlass and asks who has used them on the farm.',
      'Lesson Development': FARM_TOOLS_STEPS,
      Evaluation: 'Students match the tools to their uses on the board. (10 mins)',
      Conclusion: 'Teacher summarises and students copy the table into their notebooks.',
    },
    objectives: '1. Name five simple farm tools\n2. State the use of each tool\n3. Describe how to care for farm tools',
    rows: [
      // Minutes at the start of a stage's first line are its own, and no part of its description.
      ['Introduction', '5', 'Teacher shows a hoe and a cutlass and asks who has used them on the farm.'],
      // 5 + 10 + 5, written on its steps, each a row.
      ['Lesson Development: Step 1', '5', 'Teacher shows the hoe, cutlass, rake, shovel and watering can one after another.'],
      ['Lesson Development: Step 2', '10', 'Students say what each tool is used for and the teacher writes it on the board.'],
      ['Lesson Development: Step 3', '5', 'Teacher shows how to clean and oil a cutlass after use.'],
      ['Evaluation', '10', 'Students match the tools to their uses on the board. (10 mins)'],
      // What the others leave of the 40.
      ['Conclusion', '5', 'Teacher summarises and students copy the table into their notebooks.'],
    ],
  },
  {
    kind: '(c) minutes given apart, in a "time_allocation" record keyed by the stages',
    shot: 'time-allocation',
    subject: 'Civic Education',
    classLevel: 'Pry 6',
    topic: 'Honesty',
    note: {
      lesson_plan: {
        subject: 'Civic Education',
        class: 'Primary 6',
        topic: 'Honesty',
        behavioural_objectives: [
          'By the end of the lesson, pupils should be able to:',
          '(i) explain the meaning of honesty',
          '(ii) give three examples of honest behaviour at home and in school',
          '(iii) state two rewards of honesty',
        ],
        introduction: 'Teacher tells the story of a pupil who found a purse in the school field and took it to the headmaster.',
        presentation: 'Teacher explains that honesty means telling the truth and not taking what is not yours.\n' +
          'Pupils give examples from home and school.',
        evaluation: 'Pupils answer: what should you do when the seller gives you too much change?',
        conclusion: 'Pupils sing a short song about honesty.',
        time_allocation: { introduction: '5 minutes', presentation: '20 minutes', evaluation: '10 minutes', conclusion: '5 minutes' },
      },
    },
    objectives: '1. explain the meaning of honesty\n2. give three examples of honest behaviour at home and in school\n3. state two rewards of honesty',
    rows: [
      ['Introduction', '5', 'Teacher tells the story of a pupil who found a purse in the school field and took it to the headmaster.'],
      ['Presentation', '20', 'Teacher explains that honesty means telling the truth and not taking what is not yours.\nPupils give examples from home and school.'],
      ['Evaluation', '10', 'Pupils answer: what should you do when the seller gives you too much change?'],
      ['Conclusion', '5', 'Pupils sing a short song about honesty.'],
    ],
  },
  {
    kind: '(d) a list of activities written as title lines "Step 1: Revision (5 minutes) - …"',
    shot: 'title-lines',
    subject: 'Basic Technology',
    classLevel: 'JSS3',
    topic: 'Isometric drawing',
    note: {
      topic: 'Isometric Drawing',
      class: 'JSS 3',
      objectives: ['Draw isometric axes at 30 degrees', 'Make an isometric drawing of a rectangular block'],
      activities: [
        'Step 1: Revision (5 minutes) - Teacher asks: what is the use of the set square in drawing?',
        'Step 2: Demonstration (15 minutes) - Teacher draws the isometric axes with a 30-60 set square on the board.',
        'Step 3: Class Work (15 minutes) - Students draw a block 60 mm by 40 mm by 30 mm in isometric.',
        'Step 4: Conclusion (5 minutes) - Teacher marks some drawings and points out common errors.',
      ],
    },
    objectives: '1. Draw isometric axes at 30 degrees\n2. Make an isometric drawing of a rectangular block',
    rows: [
      ['Revision', '5', 'Teacher asks: what is the use of the set square in drawing?'],
      ['Demonstration', '15', 'Teacher draws the isometric axes with a 30-60 set square on the board.'],
      ['Class Work', '15', 'Students draw a block 60 mm by 40 mm by 30 mm in isometric.'],
      ['Conclusion', '5', 'Teacher marks some drawings and points out common errors.'],
    ],
  },
  {
    kind: '(e) objectives as one text, its lead-in and "(i) … (ii) … (iii) …" on one line',
    shot: 'objectives-run-on',
    subject: 'Chemistry',
    classLevel: 'SS2',
    topic: 'Rates of chemical reactions',
    note: {
      subject: 'Chemistry',
      class: 'SS 2',
      topic: 'Rates of Chemical Reactions',
      learning_objectives: 'At the end of the lesson, students should be able to: (i) state the factors that affect the rate of a reaction ' +
        '(ii) explain how temperature changes the rate (iii) describe the reaction of marble chips with dilute acid',
      procedure: [
        { stage: 'Introduction', duration: '5 minutes', description: 'Teacher asks: why does milk go sour faster outside the fridge?' },
        { stage: 'Presentation', duration: '20 minutes', description: 'Teacher explains the factors: temperature, concentration, surface area and catalyst.' },
        { stage: 'Experiment', duration: '10 minutes', description: 'Students drop marble chips and marble powder into dilute acid and compare the bubbles.' },
        { stage: 'Conclusion', duration: '5 minutes', description: 'Teacher sums up: smaller pieces react faster.' },
      ],
    },
    objectives: '1. state the factors that affect the rate of a reaction\n2. explain how temperature changes the rate\n' +
      '3. describe the reaction of marble chips with dilute acid',
    rows: [
      ['Introduction', '5', 'Teacher asks: why does milk go sour faster outside the fridge?'],
      ['Presentation', '20', 'Teacher explains the factors: temperature, concentration, surface area and catalyst.'],
      ['Experiment', '10', 'Students drop marble chips and marble powder into dilute acid and compare the bubbles.'],
      ['Conclusion', '5', 'Teacher sums up: smaller pieces react faster.'],
    ],
  },
  {
    kind: '(f) the whole note as one text, with bold labels and a Markdown table of the stages',
    shot: 'one-text-table',
    subject: 'Government',
    classLevel: 'SS1',
    topic: 'Democracy',
    note: {
      lesson_note: [
        '**Subject:** Government',
        '**Class:** SS 1',
        '**Topic:** Democracy',
        '**Duration:** 40 minutes',
        '',
        '**Behavioural Objectives:**',
        'At the end of the lesson, students should be able to:',
        '1. Define democracy',
        '2. State four features of democracy',
        '3. Explain the difference between direct and representative democracy',
        '',
        '**Instructional Materials:** A ballot box, voter cards and a chart of the arms of government',
        '**Previous Knowledge:** Students have voted for class prefects.',
        '',
        "| Step | Teacher's activity | Students' activity | Time |",
        '| --- | --- | --- | --- |',
        '| Introduction | Teacher asks how the class prefect was chosen. | Students describe the class election. | 5 mins |',
        '| Presentation | Teacher defines democracy as government of the people, by the people, for the people. | Students copy the definition. | 15 mins |',
        '| Discussion | Teacher explains direct and representative democracy with examples. | Students give Nigerian examples of each. | 10 mins |',
        '| Evaluation | Teacher asks students to list four features of democracy. | Students answer in their notebooks. | 5 mins |',
        '| Conclusion | Teacher sums up the lesson. | Students ask questions. | 5 mins |',
        '',
        '**Assignment:** Write short notes on the rule of law.',
      ].join('\n'),
    },
    // The objectives alone: not the lead-in, the materials, the table or the assignment.
    objectives: '1. Define democracy\n2. State four features of democracy\n3. Explain the difference between direct and representative democracy',
    rows: [
      ['Introduction', '5', "Teacher's activity: Teacher asks how the class prefect was chosen.\nStudents' activity: Students describe the class election."],
      ['Presentation', '15', "Teacher's activity: Teacher defines democracy as government of the people, by the people, for the people.\n" +
        "Students' activity: Students copy the definition."],
      ['Discussion', '10', "Teacher's activity: Teacher explains direct and representative democracy with examples.\n" +
        "Students' activity: Students give Nigerian examples of each."],
      ['Evaluation', '5', "Teacher's activity: Teacher asks students to list four features of democracy.\nStudents' activity: Students answer in their notebooks."],
      ['Conclusion', '5', "Teacher's activity: Teacher sums up the lesson.\nStudents' activity: Students ask questions."],
    ],
  },
];

describe('planning in the real window', () => {
  let home;
  let model;
  let window;
  before(async () => {
    ({ window, model, home } = await openWithModel());
  });
  after(() => closeWithModel({ window, model, home }));

  const element = (body, what) => elementIn(window, body, what);
  const button = (text) => buttonIn(window, text);
  const titled = (title, topic) => topicButton(window, title, topic);
  const has = (text) => `document.querySelector('main').innerText.includes(${JSON.stringify(text)})`;
  const planner = plannerIn(() => window);
  const { form } = planner;
  // A planner opened afresh for the topic, by default "Linear Equations".
  const freshPlanner = ({ topic = 'Linear Equations', ...rest } = {}) => planner.fresh({ topic, ...rest });
  const formScreenshots = planner.screenshots;

  it('creates a plan, adds the suggested topics, writes notes with AI and saves an edit', async () => {
    await signIn(window, 'teacher', 'mentor4821');
    await window.waitFor(`return location.pathname === '/dashboard' && !!document.querySelector('main');`, { what: 'the dashboard' });
    await window.execute(`history.pushState(null, '', '/curriculum'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.waitFor(`return ${has('No term plans yet')};`, { what: 'the empty plan list' });

    await window.click(await button('New Term Plan'));
    await window.click(await window.find('#plan-subject'));
    await window.click(await button('Mathematics'));
    await window.click(await window.find('#plan-class'));
    await window.click(await button('JSS2'));
    await window.click(await button('Create Plan'));
    const planId = await window.waitFor(`return location.pathname.match(/^\\/curriculum\\/(.+)$/)?.[1];`, { what: 'the new plan' });
    const [plan] = sql(home, `SELECT p.subject_id, s.name, s.class_level, p.class_level AS plan_class, p.term, p.title, p.is_active
      FROM term_plans p JOIN subjects s ON s.id = p.subject_id WHERE p.id = '${planId}'`);
    assert.deepEqual(plan, {
      subject_id: plan.subject_id, name: 'Mathematics', class_level: 'JSS2', plan_class: 'JSS2', term: 1,
      title: 'Mathematics — Term 1 (2024/2025)', is_active: 1,
    });
    await window.waitFor(`return ${has('Mathematics — Term 1 (2024/2025)')} && ${has('No topics yet.')};`, { what: 'the plan' });

    model.answer('```json\n["Linear Equations", "Simultaneous Equations"]\n```');
    await window.click(await button('AI Suggest 10 Topics'));
    await window.waitFor(`return ${has('Add topic (Week 3)')};`, { what: 'the suggested topics' });
    assert.deepEqual(sql(home, `SELECT week_number, topic_name FROM term_plan_topics WHERE plan_id = '${planId}' ORDER BY week_number`), [
      { week_number: 1, topic_name: 'Linear Equations' },
      { week_number: 2, topic_name: 'Simultaneous Equations' },
    ]);

    model.answer(JSON.stringify(NOTES));
    await window.click(await titled('Generate lesson notes with AI', 'Linear Equations'));
    await window.waitFor(`return ${has('Open full notes →')} && ${has('1/2 have notes')};`, { what: 'the generated notes' });
    assert.match(model.chats.at(-1).messages.at(-1).content, /Linear Equations/);

    await window.click(await titled('View / edit lesson notes', 'Linear Equations'));
    await window.click(await button('Objectives'));
    await window.click(await button('+ Add objective'));
    await window.type(await window.find('input[aria-label="Objective 3"]'), 'Form an equation from a word problem');
    await window.click(await button('Save Notes'));
    await window.waitFor(`return document.querySelector('[role=dialog]').innerText.includes('Saved ✓');`, { what: 'the saved notes' });
    await saveScreenshot(window, 'window-plan-notes');

    const [stored] = sql(home, `SELECT lesson_notes, objectives, activities, is_ai_generated FROM term_plan_topics
      WHERE plan_id = '${planId}' AND topic_name = 'Linear Equations'`);
    assert.deepEqual(stored, {
      lesson_notes: NOTES.lesson_notes,
      objectives: JSON.stringify([...NOTES.objectives, 'Form an equation from a word problem']),
      activities: JSON.stringify(NOTES.activities),
      is_ai_generated: 1,
    });
  });
  it('the lesson planner fills its plan from the model\'s JSON answer and stores it', async () => {
    await window.execute(`history.pushState(null, '', '/prepare/lesson-planner'); dispatchEvent(new PopStateEvent('popstate'));`);
    const topic = await element(`return document.querySelector('#planner-topic');`, 'the planner');
    await window.type(topic, 'Linear Equations');
    await window.click(await window.find('#planner-duration'));
    await window.click(await button('40 minutes'));

    // In JSON mode the model writes the plan the prompt asks for as a JSON object.
    model.answer(JSON.stringify(PLAN_ANSWER, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return ${has('Total: 40 minutes')};`, { what: 'the filled plan' });
    const chat = model.chats.at(-1);
    assert.equal(chat.format, 'json');
    assert.match(chat.messages.at(-1).content, /^Teacher command: "Create a detailed lesson plan for teaching "Linear Equations"/);
    assert.deepEqual(await form(), { objectives: OBJECTIVES_SHOWN, rows: ROWS_SHOWN, alert: null });
    await saveScreenshot(window, 'window-lesson-planner');
    await window.execute(`document.querySelector('li[aria-label="Activity 1"]').scrollIntoView({ block: 'start', behavior: 'instant' });`);
    await saveScreenshot(window, 'window-lesson-planner-activities');
    await window.execute(`scrollTo({ top: 0, behavior: 'instant' });`);

    // A lesson without any step holds no plan: the form keeps what it has.
    model.answer(JSON.stringify({ title: 'Linear Equations', subject: 'Mathematics', classLevel: 'Pry 5', mode: 'whiteboard', steps: [] }));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return document.querySelector('[role=alert]')?.textContent ===
      "AI generation failed: Nyela's answer held no objectives or activities. You can still fill in the plan manually.";`,
    { what: 'the generation message' });
    assert.deepEqual({ ...(await form()), alert: null }, { objectives: OBJECTIVES_SHOWN, rows: ROWS_SHOWN, alert: null });

    await window.click(await button('Save Lesson Plan'));
    await window.waitFor(`return location.pathname === '/prepare';`, { what: 'the return to Prepare' });
    const [lesson] = sql(home, `SELECT teacher_command, subject, class_level, mode, lesson_data FROM ai_lessons`);
    const data = JSON.parse(lesson.lesson_data);
    assert.deepEqual({ ...lesson, lesson_data: undefined }, {
      teacher_command: 'Lesson Plan: Linear Equations',
      subject: 'Agricultural Science',
      class_level: 'Pry 5',
      mode: 'lesson_plan',
      lesson_data: undefined,
    });
    assert.deepEqual([data.topic, data.duration, data.objectives, data.activities.map((a) => [a.title, a.duration, a.description])],
      ['Linear Equations', '40', OBJECTIVES_SHOWN, ROWS_SHOWN]);
  });

  it('the lesson planner reads a wrapped plan and a whiteboard lesson as a model writes them', async () => {
    await window.execute(`history.pushState(null, '', '/prepare/lesson-planner'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.type(await element(`return document.querySelector('#planner-topic');`, 'the planner'), 'Linear Equations');
    await window.click(await window.find('#planner-duration'));
    await window.click(await button('40 minutes'));

    model.answer(JSON.stringify(WRAPPED_PLAN, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return ${has('Total: 40 minutes')};`, { what: 'the plan read from its wrapper' });
    assert.deepEqual(await form(), {
      objectives: '1. Solve equations of the form x/a + b = c\n2. Explain each step as undoing an operation',
      rows: [
        ['Balance warm-up', '10', 'Bottle tops on a balance: what keeps it level?'],
        ['Worked examples', '20', 'The teacher solves three equations, pupils explain each step.'],
        ['Exit ticket', '10', 'Each pupil solves one equation alone.'],
      ],
      alert: null,
    });
    // The objectives, the activities and their total in one view, below the page's header.
    await window.execute(`scrollTo({ top: document.querySelector('#planner-objectives').getBoundingClientRect().top + scrollY - 75,
      behavior: 'instant' });`);
    await saveScreenshot(window, 'window-planner-wrapped-plan');

    // The assistant's own lesson: its sections, titled by their headings, share the chosen hour; each is described
    // by what is written (a formula as a teacher writes it) and what is said, in the order it was.
    await window.execute(`scrollTo({ top: 0, behavior: 'instant' });`);
    await window.click(await window.find('#planner-duration'));
    await window.click(await button('60 minutes'));
    model.answer(JSON.stringify(WHITEBOARD_LESSON, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return ${has('Total: 60 minutes')};`, { what: 'the plan read from the whiteboard lesson' });
    assert.deepEqual((await form()).rows, [
      ['What is an equation?', '18', 'Today we solve equations.\nAn equation is a balance\nBoth sides of an equation weigh the same.\n' +
        'x/2 + 3 = 7\nHere, x over two, plus three, makes seven.'],
      ['Undo each step', '22', 'We undo each step in turn.\nx/2 = 4\nTake three from both sides.\nx = 8\nMultiply both sides by two: x is eight.'],
      ['Your turn', '20', 'Now try one yourselves.\nSolve y/3 - 1 = 5\nSolve y over three, minus one, equals five.'],
    ]);
    await window.execute(`document.querySelector('li[aria-label="Activity 1"]').scrollIntoView({ block: 'start', behavior: 'instant' });`);
    await saveScreenshot(window, 'window-planner-whiteboard');
  });

  it('a planner filled from a lesson note\'s named stages inside a wrapper that holds other objects', async () => {
    await freshPlanner();

    model.answer(JSON.stringify(LESSON_NOTE, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return document.querySelector('li[aria-label="Activity 2"] input')?.value === 'Presentation';`,
      { what: 'the plan read from the lesson note' });
    assert.match(model.chats.at(-1).messages.at(-1).content, /^Teacher command: "Create a detailed lesson plan for teaching "Linear Equations"/);
    assert.deepEqual(await form(), {
      objectives: '1. Solve equations of the form ax + b = c\n2. Check a solution by substitution',
      rows: [
        ['Introduction', '5', 'Teacher activity: Puts 2 bags of tops and 5 loose tops on one side of a balance, 15 tops on the other.\n' +
          'Pupils activity: Say what keeps the balance level.'],
        // The one stage without minutes has what the others leave of the 40.
        ['Presentation', '25', 'Step 1: Take 5 from both sides: 2x = 10.\nStep 2: Share both sides by 2: x = 5.\nStep 3: Put 5 back into 2x + 5 to check.'],
        ['Evaluation', '5', 'Solve 3x - 4 = 11 (5 mins)'],
        // The teaching notes are no stage: they are shown with the last, which they follow; the assignment is an aside.
        ['Conclusion', '5', 'Pupils say the rule in their own words - 5 mins\nTaking 5 from one side only\nGive fast finishers 5x + 3 = 2x + 12.'],
      ],
      alert: null,
    });
    await window.waitFor(`return ${has('Total: 40 minutes')};`, { what: 'the total' });
    await formScreenshots('window-planner-lesson-note');
  });

  it('a planner filled from a board lesson whose headings are activity lines and whose first heading names the objectives', async () => {
    await freshPlanner();

    model.answer(JSON.stringify(BOARD_PLAN, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return document.querySelector('li[aria-label="Activity 1"] input')?.value === 'Balance warm-up';`,
      { what: 'the plan read from the board' });
    assert.equal(model.chats.at(-1).format, 'json');
    assert.deepEqual(await form(), {
      objectives: '1. Solve equations of the form ax + b = c\n2. Check a solution by substitution',
      rows: [
        // What is said over the objectives is no objective: it is shown with the first activity.
        ['Balance warm-up', '5', 'Here is what we will learn today.\nTwo things to master.\nLook at the balance.\n' +
          'Two bags of tops and 5 loose tops balance 15 tops.\nWhat keeps it level?'],
        // The board's formulas are written as a teacher writes them, each beside what is said over it.
        ['Undo each step', '20', '2x + 5 = 15\nTake five from both sides.\n2x/2 = 10/2\nShare both sides by two: x is five.'],
        // The one heading without minutes has what the others leave of the 40, whatever its steps' milliseconds.
        ['Check by substitution', '5', 'Put 5 back into 2x + 5.'],
        ['Exit ticket', '10', 'Solve 3x - 4 = 11 and check it.\nWork alone.'],
      ],
      alert: null,
    });
    await window.waitFor(`return ${has('Total: 40 minutes')};`, { what: 'the total' });
    await formScreenshots('window-planner-board-plan');
  });

  it('a planner filled from a board lesson note: materials, previous knowledge, assignment and total no rows, objectives headed by who will', async () => {
    await freshPlanner();

    model.answer(JSON.stringify(BOARD_NOTE, null, 2));
    await window.click(await button('Auto-generate with AI'));
    // The first default row is "Introduction" too: the second row tells the filled plan.
    await window.waitFor(`return document.querySelector('li[aria-label="Activity 2"] input')?.value === 'Presentation';`,
      { what: 'the plan read from the lesson note on the board' });
    assert.equal(model.chats.at(-1).format, 'json');
    assert.deepEqual(await form(), {
      objectives: '1. solve equations of the form ax + b = c\n2. check a solution by substitution',
      rows: [
        // Minutes on the first line under a heading are the stage's own, and no part of its description; the greeting
        // over the note's title opens the first stage.
        ['Introduction', '5', 'Good morning, JSS2.\nBy the end of today you can do these.\nTwo bags of tops and 5 loose tops balance 15 tops.\nWhat keeps it level?'],
        ['Presentation', '20', '2x + 5 = 15\nTake five from both sides.\n2x/2 = 10/2\nShare both sides by two: x is five.'],
        ['Evaluation', '10', 'Solve 3x - 4 = 11 and check it.\nWork alone.'],
        ['Conclusion', '5', 'Pupils say the rule in their own words.'],
      ],
      alert: null,
    });
    await window.waitFor(`return ${has('Total: 40 minutes')};`, { what: 'the total' });
    await formScreenshots('window-planner-board-note');
  });

  // Fills a fresh planner from each note, in 40 minutes, and expects each note's stages to fill them with no
  // failure shown beside them.
  const fillsFromEach = async (notes, shots) => {
    const shown = [];
    for (const { kind, shot, subject, classLevel, topic, note } of notes) {
      await freshPlanner({ topic, subject, classLevel });
      model.answer(JSON.stringify(note, null, 2));
      await window.click(await button('Auto-generate with AI'));
      // Every note has objectives, filled in the same render as the rows.
      await window.waitFor(`return document.querySelector('#planner-objectives').value !== '';`, { what: `the plan read from ${kind}` });
      const asked = model.chats.at(-1);
      assert.equal(asked.format, 'json');
      assert.ok(asked.messages.at(-1).content.includes(`teaching "${topic}" in ${subject} to ${classLevel} students. Duration: 40 minutes.`),
        asked.messages.at(-1).content.split('\n')[0]);
      shown.push({
        kind,
        ...(await form()),
        total: await window.execute(`return [...document.querySelectorAll('main p')].find((p) => /^Total: /.test(p.textContent))?.textContent;`),
      });
      await formScreenshots(`${shots}-${shot}`);
    }
    assert.deepEqual(shown, notes.map(({ kind, objectives, rows }) => ({ kind, objectives, rows, alert: null, total: 'Total: 40 minutes' })));
  };

  it('a planner filled from JSON lesson notes of each kind: every stage with its text and minutes, the objectives alone', async () => {
    await fillsFromEach(JSON_NOTES, 'window-planner-json-note');
  });

  it('a planner filled alike from a lesson note in each form once read wrong: rows, minutes and objectives', async () => {
    await fillsFromEach(FORMS, 'window-planner-form');
  });
});
