// Planning in the real window, against the real commands and a stand-in model server: a term plan created
// for the subject row of its class, filled with suggested topics, given AI notes and edited; a lesson plan
// filled from the model's JSON answer by the lesson planner, and stored.
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { closeWithModel, openWithModel, saveScreenshot, signIn, sql } from './lib/app.mjs';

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

describe('planning in the real window', () => {
  let home;
  let model;
  let window;
  before(async () => {
    ({ window, model, home } = await openWithModel());
  });
  after(() => closeWithModel({ window, model, home }));

  const element = async (body, what) => Object.values(await window.waitFor(body, { what }))[0];
  const button = (text) =>
    element(`return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(text)});`,
      `the button "${text}"`);
  const titled = (title, topic) =>
    element(`return [...document.querySelectorAll('li')].find((li) => li.getAttribute('aria-label') === ${JSON.stringify(topic)})
      ?.querySelector('button[title=${JSON.stringify(title)}]');`, `"${title}" of ${topic}`);
  const has = (text) => `document.querySelector('main').innerText.includes(${JSON.stringify(text)})`;
  // A planner opened afresh through Prepare, for "Linear Equations" in 40 minutes.
  // Prepare is drawn in between: a planner that had no render to leave would keep its form.
  const freshPlanner = async () => {
    await window.execute(`history.pushState(null, '', '/prepare'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.waitFor(`return !document.querySelector('#planner-topic') && ${has('AI Lesson Planner')};`, { what: 'Prepare' });
    await window.execute(`history.pushState(null, '', '/prepare/lesson-planner'); dispatchEvent(new PopStateEvent('popstate'));`);
    await window.type(await element(`return document.querySelector('#planner-topic');`, 'the planner'), 'Linear Equations');
    await window.click(await window.find('#planner-duration'));
    await window.click(await button('40 minutes'));
  };
  // The objectives and the first activities below the page's header, then the last ones and their total.
  const formScreenshots = async (name) => {
    await window.execute(`scrollTo({ top: document.querySelector('label[for="planner-objectives"]').getBoundingClientRect().top + scrollY - 90,
      behavior: 'instant' });`);
    await saveScreenshot(window, name);
    await window.execute(`scrollTo({ top: document.body.scrollHeight, behavior: 'instant' });`);
    await saveScreenshot(window, `${name}-total`);
  };
  const form = () => window.execute(`return {
    objectives: document.querySelector('#planner-objectives').value,
    rows: [...document.querySelectorAll('li[aria-label^="Activity "]')].map((li) =>
      [...li.querySelectorAll('input, textarea')].map((field) => field.value)),
    alert: document.querySelector('[role=alert]')?.textContent ?? null,
  };`);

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
    // by what is written in words (not formula source), then what is said.
    await window.execute(`scrollTo({ top: 0, behavior: 'instant' });`);
    await window.click(await window.find('#planner-duration'));
    await window.click(await button('60 minutes'));
    model.answer(JSON.stringify(WHITEBOARD_LESSON, null, 2));
    await window.click(await button('Auto-generate with AI'));
    await window.waitFor(`return ${has('Total: 60 minutes')};`, { what: 'the plan read from the whiteboard lesson' });
    assert.deepEqual((await form()).rows, [
      ['What is an equation?', '18',
        'An equation is a balance\nToday we solve equations.\nBoth sides of an equation weigh the same.\nHere, x over two, plus three, makes seven.'],
      ['Undo each step', '22', 'x = 8\nWe undo each step in turn.\nTake three from both sides.\nMultiply both sides by two: x is eight.'],
      ['Your turn', '20', 'Now try one yourselves.\nSolve y over three, minus one, equals five.'],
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
        ['Conclusion', '5', 'Pupils say the rule in their own words - 5 mins'],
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
        ['Balance warm-up', '5', 'Two bags of tops and 5 loose tops balance 15 tops.\nLook at the balance.\nWhat keeps it level?'],
        // The board's formula source is left out: its narration says it in words.
        ['Undo each step', '20', '2x + 5 = 15\nTake five from both sides.\nShare both sides by two: x is five.'],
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
        // Minutes on the first line under a heading are the stage's own, and no part of its description.
        ['Introduction', '5', 'Two bags of tops and 5 loose tops balance 15 tops.\nWhat keeps it level?'],
        ['Presentation', '20', '2x + 5 = 15\nTake five from both sides.\nShare both sides by two: x is five.'],
        ['Evaluation', '10', 'Solve 3x - 4 = 11 and check it.\nWork alone.'],
        ['Conclusion', '5', 'Pupils say the rule in their own words.'],
      ],
      alert: null,
    });
    await window.waitFor(`return ${has('Total: 40 minutes')};`, { what: 'the total' });
    await formScreenshots('window-planner-board-note');
  });
});
