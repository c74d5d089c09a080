import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const NOW = 1_700_000_000_000;
/** The duration chosen on the screen, in minutes. */
const CHOSEN = 45;

/** The rows without their ids, as [title, minutes, description]. */
const rows = (reply: unknown, minutes = CHOSEN) =>
  readAnswer(reply, minutes, NOW).activities.map((a) => [a.title, a.duration, a.description]);

describe('a plain answer with labelled lines', () => {
  it('takes the objectives and every activity block', () => {
    const answer = [
      'Here is your plan.',
      'objectives:  1. Define a fraction',
      '2. Compare fractions',
      '',
      'ACTIVITIES:',
      'ACTIVITY: Warm-up | 5 minutes',
      'Count the oranges.',
      '',
      'Activity: Pairs | groups | 10 minute  ',
      '  Share the bread.',
      'ACTIVITY: Wrap-up|3 minutes',
      'Quick quiz.',
      'Good luck with the lesson!',
    ].join('\n');
    expect(readAnswer(answer, CHOSEN, NOW)).toEqual({
      objectives: '1. Define a fraction\n2. Compare fractions',
      activities: [
        { id: `${NOW}0`, title: 'Warm-up', duration: '5', description: 'Count the oranges.' },
        // Only the last "|" before the minutes ends the title.
        { id: `${NOW}1`, title: 'Pairs | groups', duration: '10', description: 'Share the bread.' },
        // Closing remarks stay with the last activity.
        { id: `${NOW}2`, title: 'Wrap-up', duration: '3', description: 'Quick quiz.\nGood luck with the lesson!' },
      ],
    });
  });

  it.each([
    ['neither', 'Here is a lovely lesson about fractions.', null, 0],
    ['objectives only', 'OBJECTIVES:\nAdd fractions', 'Add fractions', 0],
    ['activities only', 'ACTIVITY: Drill | 10 minutes\nTimes tables', null, 1],
    // Without "ACTIVITIES:" the objectives run to the end, blocks included.
    ['no ACTIVITIES: line', 'OBJECTIVES: Add\nACTIVITY: Drill | 10 minutes\nGo', 'Add\nACTIVITY: Drill | 10 minutes\nGo', 1],
    // A label that opens no block is read as a lesson note's: its minutes time it.
    ['minutes without a line break', 'ACTIVITY: Drill | 10 minutes of drill\nGo', null, 1],
    // In JSON mode a plain answer comes as a JSON text.
    ['labelled lines in a JSON text', JSON.stringify('OBJECTIVES:\nAdd\nACTIVITIES:\nACTIVITY: Drill | 10 minutes\nGo'), 'Add', 1],
  ])('an answer with %s', (_, answer, objectives, blocks) => {
    const found = readAnswer(answer, CHOSEN, NOW);
    expect(found.objectives).toBe(objectives);
    expect(found.activities).toHaveLength(blocks);
  });
});

describe('a JSON answer with the model\'s words around it', () => {
  const plan = { objectives: ['Name a triangle'], activities: [{ title: 'Warm-up', duration: 10, description: 'Pupils find shapes.' }] };
  it.each([
    ['a json fence', ['Sure! Here is the plan:', '', '```json', JSON.stringify(plan, null, 2), '```', '', 'I hope this helps!']],
    ['a bare fence', ['```', JSON.stringify(plan), '```']],
    ['a fence of code before it', ['First, a sum:', '```', '2 + 3 = 5', '```', '```json', JSON.stringify(plan), '```']],
    ['no fence, between greetings', ['Ẹ kú àárọ̀ o! Here is the lesson:', JSON.stringify(plan, null, 2), 'Ẹ ṣé o!']],
  ])('reads the JSON in %s as the JSON alone', (_, lines) => {
    expect(readAnswer(lines.join('\n'), CHOSEN, NOW)).toEqual(readAnswer(JSON.stringify(plan), CHOSEN, NOW));
  });

  it('reads a JSON answer whose text holds a fence as it stands', () => {
    const note = { lesson_note: '## Column sums (40 mins)\n```\n  345\n+ 123\n-----\n  468\n```' };
    expect(readAnswer(JSON.stringify(note), CHOSEN, NOW).activities.map((a) => [a.title, a.description])).toEqual([
      ['Column sums', '345\n+ 123\n-----\n468'],
    ]);
  });
});

describe('a lesson note given as a JSON text', () => {
  const note = [
    '# Shapes around us', '', 'Objectives:', '- Name a triangle', '- Count its sides', '',
    '## Warm-up (10 mins)', 'Pupils find shapes in the room.', '', '## Group work (35 mins)', 'Each group cuts out three triangles.',
  ].join('\n');

  it('reads a note without activity blocks as a record holding the same text is read', () => {
    const found = readAnswer(JSON.stringify(note), CHOSEN, NOW);
    expect(found).toEqual(readAnswer({ lesson_note: note }, CHOSEN, NOW));
    expect(found.objectives).toBe('1. Name a triangle\n2. Count its sides');
    expect(rows(JSON.stringify(note))).toEqual([
      ['Warm-up', '10', 'Pupils find shapes in the room.'],
      ['Group work', '35', 'Each group cuts out three triangles.'],
    ]);
  });

  it('reads a JSON text of stages with names of their own as the note, not as one stage\'s steps', () => {
    const stages = ['Counting Song (5 mins)', 'Pupils sing the counting song.', '', 'Bottle Tops (35 mins)', 'Pupils count bottle tops in fives.'];
    expect(rows(JSON.stringify(stages.join('\n')))).toEqual([
      ['Counting Song', '5', 'Pupils sing the counting song.'],
      ['Bottle Tops', '35', 'Pupils count bottle tops in fives.'],
    ]);
  });

  it('reads the same note written plainly, outside JSON, as the JSON text', () => {
    expect(readAnswer(note, CHOSEN, NOW)).toEqual(readAnswer(JSON.stringify(note), CHOSEN, NOW));
  });

  it.each([
    // The template's activity line copied with its blanks unfilled names no stage, plainly or in JSON.
    ['the template echoed unfilled', 'OBJECTIVES:\n1. Find the area\n\nACTIVITIES:\nACTIVITY: [title] | [duration in minutes] minutes\n', '1. Find the area', 0],
    ['the template echoed unfilled in a JSON text', JSON.stringify('OBJECTIVES:\n1. Find the area\n\nACTIVITIES:\nACTIVITY: [title] | [duration in minutes] minutes'), '1. Find the area', 0],
    // With no stage to read, the labelled lines stand.
    ['plain text of objectives only', 'OBJECTIVES:\n1. Name a triangle\n\nThank you.', '1. Name a triangle\n\nThank you.', 0],
    ['a JSON text of objectives only', JSON.stringify('OBJECTIVES:\n1. Name a triangle\n\nThank you.'), '1. Name a triangle\n\nThank you.', 0],
  ])('keeps the labelled reading for %s', (_, answer, objectives, count) => {
    const found = readAnswer(answer, CHOSEN, NOW);
    expect(found.objectives).toBe(objectives);
    expect(found.activities).toHaveLength(count);
  });
});

describe('a JSON plan', () => {
  it('numbers a list of objectives and takes each activity with its minutes', () => {
    const reply = JSON.stringify({
      title: 'Fractions',
      objectives: ['Name the parts of a fraction', '2. Compare two fractions', '', 7, 'Add like fractions'],
      activities: [
        { title: 'Orange sharing', duration: 10, description: 'Cut an orange into four equal parts.' },
        { title: 'Fraction wall', duration: '25 minutes', description: 'Build a wall of paper strips.' },
        { title: 'Exit ticket', duration: 5, description: 'Three quick questions.' },
      ],
    });
    expect(readAnswer(reply, CHOSEN, NOW)).toEqual({
      objectives: '1. Name the parts of a fraction\n2. Compare two fractions\n3. Add like fractions',
      activities: [
        { id: `${NOW}0`, title: 'Orange sharing', duration: '10', description: 'Cut an orange into four equal parts.' },
        { id: `${NOW}1`, title: 'Fraction wall', duration: '25', description: 'Build a wall of paper strips.' },
        { id: `${NOW}2`, title: 'Exit ticket', duration: '5', description: 'Three quick questions.' },
      ],
    });
  });

  it.each([
    ['OBJECTIVES', 'ACTIVITIES', 'Title', 'Duration', 'Description'],
    ['Objectives', 'Activities', 'TITLE', 'DURATION', 'DESCRIPTION'],
    ['objectives', 'activities', 'title', 'duration', 'description'],
  ])('matches the keys %s, %s, %s… in any letter case', (objectives, activities, title, duration, description) => {
    const reply = JSON.stringify({ [objectives]: '  Compare fractions  ', [activities]: [{ [title]: 'Drill', [duration]: 15, [description]: 'Go' }] });
    expect(readAnswer(reply, CHOSEN, NOW)).toEqual({
      objectives: '1. Compare fractions',
      activities: [{ id: `${NOW}0`, title: 'Drill', duration: '15', description: 'Go' }],
    });
  });

  // Beside a "Wrap-up" of 5 minutes: a fraction is rounded with their sum kept (7.5 + 5 gives 8 + 5), and
  // an activity without minutes has what the others leave of the chosen 45.
  it.each([
    [15, '15'],
    ['15', '15'],
    ['15 minutes', '15'],
    ['  7.5 min', '8'],
    ['10-15 minutes', '13'],
    ['10 to 20 mins', '15'],
    ['about ten minutes', '10'],
    ['five minutes', '5'],
    ['twenty-five mins.', '25'],
    ['Fifteen Minutes', '15'],
    ['1 hour', '60'],
    ['1 hr', '60'],
    ['an hour', '60'],
    ['1.5 hours', '90'],
    ['an hour and a half', '90'],
    ['half an hour', '30'],
    ['1 hour 10 minutes', '70'],
    // A slot between two times of day gives its length.
    ['9:00 - 9:10', '10'],
    ['10:00am–10:05am', '5'],
    ['11:50 to 12:10', '20'],
    ['9:40 - 9:40', '40'],
    [-5, '40'],
    [0, '40'],
    [null, '40'],
    [undefined, '40'],
  ])('reads a duration of %j as %j minutes', (duration, minutes) => {
    const reply = JSON.stringify({ activities: [{ title: 'Drill', duration, description: 'Go' }, { title: 'Wrap-up', duration: 5 }] });
    expect(rows(reply)).toEqual([['Drill', minutes, 'Go'], ['Wrap-up', '5', '']]);
  });

  it('keeps texts only: no JSON ever lands in a field, and a title stands on one line', () => {
    const reply = JSON.stringify({
      objectives: { first: 'OBJECTIVES: Compare' },
      activities: [
        7,
        { title: { text: 'Drill' }, duration: { minutes: 5 }, description: ['Go'] },
        { title: 'Pairs\n  work', duration: 10, description: 'Share {"bread": 1}' },
        'Exit ticket\nThree quick questions.',
      ],
    });
    // Objectives in a record are read by their texts, as the objectives by domain are. A record that reads as no
    // activity (its title is no text) keeps its texts in the activity after it, the first.
    expect(readAnswer(reply, CHOSEN, NOW)).toEqual({
      objectives: '1. Compare',
      activities: [
        { id: `${NOW}0`, title: 'Pairs work', duration: '10', description: 'Drill\nGo\nShare {"bread": 1}' },
        { id: `${NOW}1`, title: 'Exit ticket', duration: '35', description: 'Three quick questions.' },
      ],
    });
  });
});

describe('a plan in the shapes a model writes it', () => {
  const activities = [
    { title: 'Warm-up', duration: '10 minutes', description: 'Mental sums with halves.' },
    { title: 'Guided practice', duration: 35, description: 'Pairs add fractions with paper strips.' },
  ];
  const activityRows = [
    ['Warm-up', '10', 'Mental sums with halves.'],
    ['Guided practice', '35', 'Pairs add fractions with paper strips.'],
  ];
  const objectives = ['Add like fractions', 'Add unlike fractions'];
  const numbered = '1. Add like fractions\n2. Add unlike fractions';

  it.each([
    ['a plan wrapped in "lesson_plan"', { lesson_plan: { topic: 'Fractions', objectives, activities } }, numbered, activityRows],
    // A note beside the plan is shown with the stage it stands before; a status is no text of the lesson.
    ['a plan wrapped in "plan" beside other texts', { status: 'ok', note: 'Here you are', plan: { Objectives: objectives, Activities: activities } },
      numbered, [[activityRows[0][0], activityRows[0][1], `Here you are\n${activityRows[0][2]}`], ...activityRows.slice(1)]],
    ['close key names', { learning_objectives: objectives, lesson_activities: activities }, numbered, activityRows],
    ['close key names in other cases, with "-" and blanks', { 'Lesson-Objectives': objectives, 'LESSON ACTIVITIES': activities }, numbered, activityRows],
    ['close key names inside a wrapper', { lesson_plan: { learning_objectives: objectives, lesson_activities: activities } }, numbered, activityRows],
    ['activities as labelled texts',
      { objectives, activities: ['Warm-up | 10 minutes', 'ACTIVITY: Pairs | groups | 25 minutes', 'Exit ticket|10 minute'] }, numbered,
      [['Warm-up', '10', ''], ['Pairs | groups', '25', ''], ['Exit ticket', '10', '']]],
    ['a labelled text with its description', { activities: ['Warm-up | 10 minutes\nMental sums.'] }, null, [['Warm-up', '10', 'Mental sums.']]],
    // Without any minutes the activities share the chosen duration. Homework is no activity of the lesson.
    ['activities as plain titles', { objectives, activities: ['Warm-up', 'Guided practice', 'Exit ticket', 'Homework'] }, numbered,
      [['Warm-up', '15', ''], ['Guided practice', '15', ''], ['Exit ticket', '15', '']]],
    ['activities without minutes', { activities: [{ title: 'Warm-up', description: 'Sums.' }, { title: 'Practice', description: 'Pairs.' }] }, null,
      [['Warm-up', '23', 'Sums.'], ['Practice', '22', 'Pairs.']]],
    ['the labelled text under a key', { lesson_plan: 'OBJECTIVES:\n1. Compare fractions\nACTIVITIES:\nACTIVITY: Drill | 5 minutes\nGo' },
      '1. Compare fractions', [['Drill', '5', 'Go']]],
    ['activities as one labelled text beside a list of objectives',
      { objectives, activities: 'ACTIVITY: Warm-up | 10 minutes\nMental sums with halves.\n\nACTIVITY: Guided practice | 35 minutes\nPairs add fractions with paper strips.' },
      numbered, activityRows],
    ['objectives as records', { objectives: [{ id: 1, text: 'Add like fractions' }, { objective: '2. Add unlike fractions', level: 'cognitive' }],
      activities }, numbered, activityRows],
    ['a lesson wrapped in "lesson"', { lesson: { title: 'Fractions', mode: 'slideshow', slides: [{ title: 'Halves', narration: 'Two equal parts.' }] } },
      null, [['Halves', '45', 'Two equal parts.']]],
  ])('reads %s', (_, answer, objectivesShown, rowsShown) => {
    for (const reply of [JSON.stringify(answer, null, 2), answer]) {
      expect(readAnswer(reply, CHOSEN, NOW).objectives).toBe(objectivesShown);
      expect(rows(reply)).toEqual(rowsShown);
    }
  });
});

describe('a plan in the model\'s own words', () => {
  const objectives = ['Add like fractions', 'Add unlike fractions'];
  const numbered = '1. Add like fractions\n2. Add unlike fractions';
  // The same three activities as a model may write them.
  const threeRows = [
    ['Warm-up', '10', 'Mental sums with halves.'],
    ['Guided practice', '25', 'Pairs add fractions with paper strips.'],
    ['Exit ticket', '10', 'Three quick questions.'],
  ];

  it.each([
    ['a "procedure" of items with a name, a time and details', { lesson_plan: { objectives, procedure: [
      { step: 1, name: 'Warm-up', time: '10 mins', details: 'Mental sums with halves.' },
      { step: 2, name: 'Guided practice', time: '25 mins', details: 'Pairs add fractions with paper strips.' },
      { step: 3, name: 'Exit ticket', time: '10 mins', details: 'Three quick questions.' },
    ] } }, numbered, threeRows],
    ['"sections" of items with an activity, duration_minutes and content', { objectives, sections: [
      { activity: 'Warm-up', duration_minutes: 10, content: 'Mental sums with halves.' },
      { activity: 'Guided practice', duration_minutes: 25, content: 'Pairs add fractions with paper strips.' },
      { activity: 'Exit ticket', duration_minutes: 10, content: 'Three quick questions.' },
    ] }, numbered, threeRows],
    ['a "lesson_procedure" of headings with a timing and a description', { lesson_procedure: [
      { heading: 'Warm-up', timing: '10 minutes', description: 'Mental sums with halves.' },
      { heading: 'Guided practice', timing: '25 minutes', description: 'Pairs add fractions with paper strips.' },
      { heading: 'Exit ticket', timing: '10 minutes', description: 'Three quick questions.' },
    ] }, null, threeRows],
    ['"lesson_steps" with a stage name and minutes', { learning_outcomes: objectives, lesson_steps: [
      { stage_name: 'Warm-up', minutes: 10, procedure: 'Mental sums with halves.' },
      { stage_name: 'Guided practice', minutes: 25, procedure: 'Pairs add fractions with paper strips.' },
      { stage_name: 'Exit ticket', minutes: 10, procedure: 'Three quick questions.' },
    ] }, numbered, threeRows],
    ['"phases" keyed by their places, each with a name and a "period" of minutes', { objectives, phases: {
      phase_1: { name: 'Warm-up', period: '10 min', details: 'Mental sums with halves.' },
      phase_2: { name: 'Guided practice', period: '25 min', details: 'Pairs add fractions with paper strips.' },
      phase_3: { name: 'Exit ticket', period: '10 min', details: 'Three quick questions.' },
    } }, numbered, threeRows],
    ['a "Lesson" list of steps with their times, then a stage under a key of its own', { Topic: 'Fractions', Duration: '45 mins', Lesson: [
      { Step: 'Warm-up', Time: '10 mins', Details: 'Mental sums with halves.' },
      { Step: 'Guided practice', Time: '25 mins', Details: 'Pairs add fractions with paper strips.' },
    ], 'Exit ticket': { Time: '10 mins', Details: 'Three quick questions.' } }, null, threeRows],
    ['"phases" whose items are texts with their minutes', { aims: objectives, phases: [
      'Warm-up (10 minutes): Mental sums with halves.',
      'Guided practice - 25 mins\nPairs add fractions with paper strips.',
      '10 min: Exit ticket\nThree quick questions.',
    ] }, numbered, threeRows],
    ['a plan\'s own "steps", titled, timed and described', { title: 'Adding fractions', subject: 'Mathematics', objectives, steps: [
      { step: 1, title: 'Warm-up', duration: '10 minutes', description: 'Mental sums with halves.' },
      { step: 2, title: 'Guided practice', duration: '25 minutes', description: 'Pairs add fractions with paper strips.' },
      { step: 3, title: 'Exit ticket', duration: '10 minutes', description: 'Three quick questions.' },
    ] }, numbered, threeRows],
    ['a plan\'s own "segments", timed in minutes', { segments: [
      { title: 'Warm-up', duration: 10, description: 'Mental sums with halves.' },
      { title: 'Guided practice', duration: 25, description: 'Pairs add fractions with paper strips.' },
      { title: 'Exit ticket', duration: 10, description: 'Three quick questions.' },
    ] }, null, threeRows],
    ['a list of records of one entry, each named by its key', { activities: [
      { 'Warm-up': 'Mental sums with halves (10 minutes)' },
      { guidedPractice: { time: 25, details: 'Pairs add fractions with paper strips.' } },
      { 'Exit ticket': 'Three quick questions.' },
    ] }, null, [
      ['Warm-up', '10', 'Mental sums with halves (10 minutes)'],
      ['Guided practice', '25', 'Pairs add fractions with paper strips.'],
      ['Exit ticket', '10', 'Three quick questions.'],
    ]],
    ['a list under a name of the model\'s own, each item timed', { lesson: { body: [
      { label: 'Warm-up', length_in_time: 10, summary: 'Mental sums with halves.' },
      { label: 'Guided practice', length_in_time: 25, summary: 'Pairs add fractions with paper strips.' },
      { label: 'Exit ticket', length_in_time: 10, summary: 'Three quick questions.' },
    ] } }, null, threeRows],
    ['a list under a name of the model\'s own, each item titled and described', { plan: { goals: objectives, lesson_body: [
      { title: 'Warm-up', description: 'Mental sums with halves.' },
      { title: 'Guided practice', description: 'Pairs add fractions with paper strips.' },
      { title: 'Exit ticket', description: 'Three quick questions.' },
    ] } }, numbered, [
      ['Warm-up', '15', 'Mental sums with halves.'],
      ['Guided practice', '15', 'Pairs add fractions with paper strips.'],
      ['Exit ticket', '15', 'Three quick questions.'],
    ]],
    ['a list as the whole answer', [
      { title: 'Warm-up', duration: 10, description: 'Mental sums with halves.' },
      { title: 'Guided practice', duration: 25, description: 'Pairs add fractions with paper strips.' },
      { title: 'Exit ticket', duration: 10, description: 'Three quick questions.' },
    ], null, threeRows],
    ['a plan beside other objects in its wrapper', {
      lessonPlan: { topic: 'Fractions', objectives, activities: [
        { title: 'Warm-up', duration: 10, description: 'Mental sums with halves.' },
        { title: 'Guided practice', duration: 25, description: 'Pairs add fractions with paper strips.' },
        { title: 'Exit ticket', duration: 10, description: 'Three quick questions.' },
      ] },
      notes: { differentiation: 'Give weaker pupils paper strips.', homework: 'Exercise 4, page 31.' },
    }, numbered, [...threeRows.slice(0, 2), [threeRows[2][0], threeRows[2][1], `${threeRows[2][2]}\nGive weaker pupils paper strips.`]]],
    // Lists that are not activities stand beside them, longer than they are, and an object beside the plan.
    ['a procedure beside resources, vocabulary, questions and references', {
      plan: {
        objectives,
        vocabulary: [{ word: 'Numerator', meaning: 'The top number.' }, { word: 'Denominator', meaning: 'The bottom number.' },
          { word: 'Fraction', meaning: 'A part of a whole.' }, { word: 'Sum', meaning: 'What adding gives.' }],
        procedure: [
          { title: 'Warm-up', duration: 10, description: 'Mental sums with halves.' },
          { title: 'Guided practice', duration: 25, description: 'Pairs add fractions with paper strips.' },
          { title: 'Exit ticket', duration: 10, description: 'Three quick questions.' },
        ],
        assessment_questions: [{ question: 'What is 1/4 + 2/4?', answer: '3/4' }, { question: 'What is 1/2 + 1/4?', answer: '3/4' },
          { question: 'What is 1/3 + 1/3?', answer: '2/3' }, { question: 'What is 2/5 + 1/5?', answer: '3/5' }],
        references: [{ title: 'New General Mathematics, Book 1', author: 'M. F. Macrae' }, { title: 'Primary Mathematics 5', author: 'NERDC' },
          { title: 'Fractions in Daily Life', author: 'A. Bello' }, { title: 'Teaching Fractions', author: 'C. Okafor' }],
      },
      resources: { materials: ['Oranges', 'Paper strips', 'Chalkboard', 'Knife'], teaching_aids: ['A fraction chart'] },
    }, numbered, [
      // The vocabulary is no activity, and goes with the one it stands before; the questions go with the one they follow.
      [threeRows[0][0], threeRows[0][1], ['Numerator', 'The top number.', 'Denominator', 'The bottom number.', 'Fraction', 'A part of a whole.', 'Sum',
        'What adding gives.', threeRows[0][2]].join('\n')],
      threeRows[1],
      ['Exit ticket', '10', ['Three quick questions.', 'What is 1/4 + 2/4?', '3/4', 'What is 1/2 + 1/4?', '3/4', 'What is 1/3 + 1/3?', '2/3',
        'What is 2/5 + 1/5?', '3/5'].join('\n')],
    ]],
  ])('reads %s', (_, answer, objectivesShown, rowsShown) => {
    for (const reply of [JSON.stringify(answer, null, 2), answer]) {
      expect(readAnswer(reply, CHOSEN, NOW).objectives).toBe(objectivesShown);
      expect(rows(reply)).toEqual(rowsShown);
    }
  });

  it.each([
    ['records and texts', {
      introduction: { duration: '5 minutes', content: 'Cut an orange into two equal parts.' },
      development: { time: 30, details: 'Pupils fold paper strips into halves and quarters.' },
      conclusion: 'Pupils say what a half is.',
    }, [
      ['Introduction', '5', 'Cut an orange into two equal parts.'],
      ['Development', '30', 'Pupils fold paper strips into halves and quarters.'],
      ['Conclusion', '10', 'Pupils say what a half is.'],
    ]],
    ['keys in other forms, and a stage\'s own title', {
      set_induction: 'A song about sharing bread (5 mins)',
      lessonDevelopment: { duration: 20, content: 'Pupils fold paper strips.' },
      'Guided Practice': { title: 'Shading halves', time: '10 minutes', content: 'Pairs shade halves.' },
      WRAP_UP: '5 minutes',
    }, [
      ['Set induction', '5', 'A song about sharing bread (5 mins)'],
      ['Lesson development', '20', 'Pupils fold paper strips.'],
      ['Shading halves', '10', 'Pairs shade halves.'],
      ['Wrap up', '5', ''],
    ]],
    ['teacher and pupil activities, and the plan\'s own fields beside them', {
      topic: 'Halves', duration: '45 minutes', objectives: ['Name a half'], materials: ['Oranges'],
      introduction: { time: '5 min', teacher_activity: 'Shows an orange.', pupils_activity: 'Name the parts.' },
      presentation: { time: '30 min', teacher_activity: 'Cuts the orange in two.', pupils_activity: ['Fold paper.', 'Shade one half.'] },
      evaluation: ['What is half of 8?', 'Which part is bigger?'],
    }, [
      ['Introduction', '5', 'Teacher activity: Shows an orange.\nPupils activity: Name the parts.'],
      ['Presentation', '30', 'Teacher activity: Cuts the orange in two.\nPupils activity: Fold paper.\nShade one half.'],
      ['Evaluation', '10', 'What is half of 8?\nWhich part is bigger?'],
    ]],
    ['numbered steps, each a record or a text', {
      activities: {
        'Step 1': { title: 'Warm-up', time: '5-10 minutes', description: 'Mental sums.' },
        'Step 2': { time: '20 minutes', description: 'Pairs fold strips.' },
        'Step 3': 'Exit ticket',
      },
    }, [['Warm-up', '8', 'Mental sums.'], ['Step 2', '20', 'Pairs fold strips.'], ['Exit ticket', '17', '']]],
    ['numbered steps that only say where they stand', {
      procedure: {
        step_1: 'Teacher greets the class (5 minutes)',
        'Step 2': { activity: 'Teacher explains fractions using oranges', time: '15 minutes' },
        step3: { title: 'Practice', time: '20 minutes', details: 'Pairs shade halves.' },
        'Stage 4': ['Exit ticket', 'Three quick questions.'],
        step_5: '5 minutes',
      },
    }, [
      ['Teacher greets the class', '5', ''],
      ['Teacher explains fractions using oranges', '15', ''],
      ['Practice', '20', 'Pairs shade halves.'],
      ['Exit ticket', '1', 'Three quick questions.'],
      ['Step 5', '5', ''],
    ]],
    ['activities named by their keys', { lesson_plan: { activities: {
      'Orange sharing': { minutes: 10, details: 'Cut oranges.' },
      fractionWall: 'Build a wall of strips.',
    } } }, [['Orange sharing', '10', 'Cut oranges.'], ['Fraction wall', '35', 'Build a wall of strips.']]],
    // Steps that each give their minutes are activities of their own, each named after the stage too.
    ['steps that give their minutes, a summary, and an assignment that is not an activity of the lesson', {
      set_induction: { duration: '5 minutes', teacher_activity: 'Shares an orange.' },
      presentation: [
        { step: 1, teacher_activity: 'Explains a fraction.', pupils_activity: 'Listen.', duration: '10 minutes' },
        { step: 2, teacher_activity: 'Cuts cardboard into quarters.', pupils_activity: 'Count the parts.', duration: '10 minutes' },
      ],
      evaluation: ['What is a fraction? (3 minutes)', 'Shade 1/4 of a shape (2 minutes)'],
      conclusion: { step_1: { activity: 'Pupils say the rule', time: '2 minutes' }, step_2: { activity: 'Recap', time: '3 minutes' } },
      summary: 'The teacher sums up the lesson.',
      assignment: 'Exercise 3, page 20.',
    }, [
      ['Set induction', '5', 'Shares an orange.'],
      ['Presentation: Step 1', '10', 'Teacher activity: Explains a fraction.\nPupils activity: Listen.'],
      ['Presentation: Step 2', '10', 'Teacher activity: Cuts cardboard into quarters.\nPupils activity: Count the parts.'],
      ['Evaluation', '5', 'What is a fraction? (3 minutes)\nShade 1/4 of a shape (2 minutes)'],
      ['Conclusion: Pupils say the rule', '2', ''],
      ['Conclusion: Recap', '3', ''],
      ['Summary', '10', 'The teacher sums up the lesson.'],
    ]],
    ['steps numbered in roman numerals', {
      objectives: ['Name four rivers'],
      'Step I': { time: '5 mins', title: 'Introduction', content: 'Teacher shows a map of Nigeria.' },
      'Step II': { time: '25 mins', title: 'The Niger and the Benue', content: 'Teacher traces the rivers.' },
      'Step III': { time: '10 mins', title: 'Evaluation', content: 'Pupils name four rivers.' },
    }, [
      ['Introduction', '5', 'Teacher shows a map of Nigeria.'],
      ['The Niger and the Benue', '25', 'Teacher traces the rivers.'],
      ['Evaluation', '10', 'Pupils name four rivers.'],
    ]],
    ['a lesson note whose presentation has steps of its own', {
      behavioural_objectives: ['Define a fraction'],
      introduction: 'The teacher cuts an orange into two equal parts.',
      presentation: { step_1: 'The teacher explains the numerator.', step_2: 'Pupils shade parts of shapes.', step_3: 'Pupils add like fractions.' },
      evaluation: 'What is 1/4 + 2/4?',
      conclusion: 'The teacher sums up the lesson.',
    }, [
      ['Introduction', '12', 'The teacher cuts an orange into two equal parts.'],
      ['Presentation', '11', 'Step 1: The teacher explains the numerator.\nStep 2: Pupils shade parts of shapes.\nStep 3: Pupils add like fractions.'],
      ['Evaluation', '11', 'What is 1/4 + 2/4?'],
      ['Conclusion', '11', 'The teacher sums up the lesson.'],
    ]],
  ])('makes each named stage of a lesson note one activity: %s', (_, note, rowsShown) => {
    // The note's tips are no stage: they are shown once, in the stage they follow, and the rows are the stages.
    const read = rows({ lessonNote: note, notes: { tips: 'Keep it practical.' } });
    const tips = (description: string) => description.split('\n').filter((line) => line === 'Keep it practical.').length;
    expect(read.reduce((n, [, , description]) => n + tips(description), 0)).toBe(1);
    const withoutTips = read.map(([title, minutes, description]) =>
      [title, minutes, description.split('\n').filter((line) => line !== 'Keep it practical.').join('\n')]);
    expect(withoutTips).toEqual(rowsShown);
  });

  it.each([
    ['their names and minutes', { lesson_note: {
      'Introduction (5 minutes)': 'Greet the class.',
      'Presentation - 25 mins': { content: 'Teach with oranges.' },
      'Evaluation: 10 min': 'Ask three questions.',
    } }, [['Introduction', '5', 'Greet the class.'], ['Presentation', '25', 'Teach with oranges.'], ['Evaluation', '10', 'Ask three questions.']]],
    ['slots of a schedule', { schedule: { '0-5 min': 'Warm-up', '5-25 min': { activity: 'Teaching', details: 'Oranges.' }, '25-40 min': 'Pair work' } },
      [['Warm-up', '5', ''], ['Teaching', '20', 'Oranges.'], ['Pair work', '15', '']]],
    ['times of day', { lesson_plan: { timeline: { '9:00 - 9:10': 'Warm-up', '9:10 - 9:40': 'Teaching' } } }, [['Warm-up', '10', ''], ['Teaching', '30', '']]],
    ['titles with minutes, in records of one entry', { activities: [{ 'Warm-up (5 mins)': 'Count in fives.' }, { 'Main teaching - 25 minutes': 'Oranges.' }] },
      [['Warm-up', '5', 'Count in fives.'], ['Main teaching', '25', 'Oranges.']]],
  ])('reads activities keyed by %s', (_, answer, rowsShown) => {
    expect(rows(answer)).toEqual(rowsShown);
  });

  it.each([
    ['a timed procedure over a list of bare titles as long', {
      activities: ['Warm-up', 'Guided practice', 'Exit ticket'],
      procedure: [
        { title: 'Warm-up', duration: 10, description: 'Mental sums with halves.' },
        { title: 'Guided practice', duration: 25, description: 'Pairs add fractions with paper strips.' },
        { title: 'Exit ticket', duration: 10, description: 'Three quick questions.' },
      ],
    }, threeRows],
    ['an activity\'s own steps as part of it, though they are more', { activities: [
      { title: 'Warm-up', duration: 10, steps: ['Count', 'Add', 'Compare', 'Write', 'Share'] },
      { title: 'Guided practice', duration: 35, description: 'Pairs add fractions.' },
    ] }, [['Warm-up', '10', 'Count\nAdd\nCompare\nWrite\nShare'], ['Guided practice', '35', 'Pairs add fractions.']]],
    // Steps inside a stage stand in its place, however many, each a row of its own where each is timed: the stage beside
    // it keeps its row, and the first stage only heads its named steps.
    ['a stage whose own activities are more than the stages, timed by them', {
      lesson: {
        lesson_development: { activities: [
          { title: 'Warm-up', duration: 10, description: 'Mental sums with halves.' },
          { title: 'Guided practice', duration: 25, description: 'Pairs add fractions with paper strips.' },
          { title: 'Exit ticket', duration: 10, description: 'Three quick questions.' },
        ] },
        evaluation: 'Ask three questions.',
      },
      notes: { tips: 'Keep it practical.' },
    }, [
      ['Warm-up', '10', 'Mental sums with halves.'],
      ['Guided practice', '25', 'Pairs add fractions with paper strips.'],
      ['Exit ticket', '10', 'Three quick questions.'],
      ['Evaluation', '1', 'Ask three questions.\nKeep it practical.'],
    ]],
    // A list's name timed by a field of its own over steps that give no minutes is one stage: the steps are its text.
    ['a practical\'s timed procedure over its untimed steps, as one stage', { practical: {
      introduction: { minutes: 5, text: 'Greet the class.' },
      procedure: { minutes: 25, steps: ['Connect the circuit.', 'Read the meters.'] },
      conclusion: 'V rises with I.',
    } }, [['Introduction', '5', 'Greet the class.'], ['Procedure', '25', 'Connect the circuit.\nRead the meters.'], ['Conclusion', '15', 'V rises with I.']]],
    ['timed activities over untimed steps, as one stage', { lesson: {
      introduction: { duration: '5 minutes', text: 'Greet the class.' },
      activities: { duration: '25 minutes', steps: ['Pupils fold strips.', 'Pupils shade halves.'] },
      evaluation: 'Ask three questions.',
    } }, [['Introduction', '5', 'Greet the class.'], ['Activities', '25', 'Pupils fold strips.\nPupils shade halves.'], ['Evaluation', '15', 'Ask three questions.']]],
  ])('chooses %s', (_, answer, rowsShown) => {
    expect(rows(answer)).toEqual(rowsShown);
  });

  it.each([
    ['Introduction (5 minutes): Greet the class and revise halves.', ['Introduction', '5', 'Greet the class and revise halves.']],
    ['Main teaching - 20 mins', ['Main teaching', '20', '']],
    ['Assessment: 5 min quiz', ['Assessment', '5', '5 min quiz']],
    ['Group work for five minutes', ['Group work', '5', '']],
    ['Plenary – about ten minutes', ['Plenary', '10', '']],
    ['(15 mins) Exit ticket', ['Exit ticket', '15', '']],
    ['10-15 minutes: Pair work\nPairs fold strips.', ['Pair work', '13', 'Pairs fold strips.']],
    ['Warm-up [twenty-five minutes]', ['Warm-up', '25', '']],
    ['Assessment: a 5-minute quiz', ['Assessment', '5', 'a 5-minute quiz']],
    ['Pair work (10-minute)', ['Pair work', '10', '']],
    ['Practice, 12 minutes.', ['Practice', '12', '']],
    ['Group work: pupils cut oranges into four equal parts for 3 minutes.', ['Group work', '3', 'pupils cut oranges into four equal parts for 3 minutes.']],
    // Minutes in the middle of a sentence say how long something within the activity takes.
    ['Pupils count to 5 minutes past the hour', ['Pupils count to 5 minutes past the hour', '45', '']],
    ['After 5 minutes of silent reading the teacher asks each pair to retell the story to the class.',
      ['After 5 minutes of silent reading the teacher asks…', '45',
        'After 5 minutes of silent reading the teacher asks each pair to retell the story to the class.']],
  ])('reads the minutes inside the text %j', (activity, row) => {
    expect(rows({ activities: [activity] })).toEqual([row]);
  });

  it.each([
    ['Warm-up (10 minutes)', ['Warm-up', '10', 'Sums.']],
    ['Main teaching - 20 mins', ['Main teaching', '20', 'Sums.']],
    ['Exit ticket: 5 min', ['Exit ticket', '5', 'Sums.']],
  ])('reads the minutes inside the title %j', (title, row) => {
    expect(rows({ activities: [{ title, description: 'Sums.' }] })).toEqual([row]);
  });

  it.each([
    ['Step 1: Teacher greets the class (5 minutes)', ['Teacher greets the class', '5', '']],
    ['Step 1 - Introduction (5 mins): Teacher greets the pupils.', ['Introduction', '5', 'Teacher greets the pupils.']],
    ['Stage 2 (10 mins): Pupils fold paper strips into halves', ['Pupils fold paper strips into halves', '10', '']],
    ['Activity 3\nPupils fold strips (10 minutes)', ['Pupils fold strips', '10', '']],
    ['Part IV – Practice, 10 minutes', ['Practice', '10', '']],
    // A text that names nothing, a sentence or more, is titled by the label and described whole.
    ['Phase one: Pupils count in fives. The teacher claps the beat (5 min)',
      ['Phase one', '5', 'Pupils count in fives. The teacher claps the beat (5 min)']],
    ['1. Introduction (5 min)', ['Introduction', '5', '']],
    ['2) Group work: pupils share oranges', ['Group work', '45', 'pupils share oranges']],
    ['Step 2: Teacher explains fractions by sharing oranges among four pupils (15 minutes)',
      ['Step 2', '15', 'Teacher explains fractions by sharing oranges among four pupils (15 minutes)']],
    ['Step 3: Teacher asks: who has shared an orange?', ['Step 3', '45', 'Teacher asks: who has shared an orange?']],
    ['Activity: Pupils count in fives (5 min)', ['Pupils count in fives', '5', '']],
    // A label is not taken out of a title that goes on without a separator.
    ['Part 2 of the story (10 mins)', ['Part 2 of the story', '10', '']],
    ['Stepping stones game (5 min)', ['Stepping stones game', '5', '']],
    ['Step 3', ['Step 3', '45', '']],
  ])('titles the text %j by what follows the label of its place', (activity, row) => {
    expect(rows({ procedure: [activity] })).toEqual([row]);
  });

  it.each([
    [{ activity: 'Warm-up: counting in 5s around the class', duration: 5 }, ['Warm-up', '5', 'counting in 5s around the class']],
    [{ activity: 'Teacher models adding fractions with the same denominator on the board', duration: 15 },
      ['Teacher models adding fractions with the same…', '15', 'Teacher models adding fractions with the same denominator on the board']],
    [{ details: 'Group work (10 minutes): pairs fold strips.' }, ['Group work', '10', 'pairs fold strips.']],
    [{ step: 'Step 1', activity: 'Teacher greets the class', duration: '5 mins' }, ['Teacher greets the class', '5', '']],
    // A sentence names nothing: the label of its place is all the name there is, a number under "step" too.
    [{ step: 3, activity: 'Pupils fold strips. Then they shade halves.', time: 10 }, ['Step 3', '10', 'Pupils fold strips. Then they shade halves.']],
    [{ stage: 'Stage 3', description: 'Pupils practise in pairs.', time: 10 }, ['Stage 3', '10', 'Pupils practise in pairs.']],
    [{ title: 'Step 2: Explanation', content: 'Teacher explains.', time: '15 min' }, ['Explanation', '15', 'Teacher explains.']],
    [{ title: 'Step 4', description: 'Exit ticket (5 minutes)' }, ['Exit ticket', '5', '']],
    [{ label: 'Activity 5', duration: 5 }, ['Activity 5', '5', '']],
    // A title of its own keeps its colon.
    [{ title: 'Review: adding fractions', duration: 10 }, ['Review: adding fractions', '10', '']],
  ])('reads the record %j by its one text, without a label of its place', (activity, row) => {
    expect(rows({ activities: [activity] })).toEqual([row]);
  });

  const TITLES = ['Warm-up', 'Teaching', 'Practice', 'Exit ticket'];
  const timed = (times: string[]) => ({ activities: times.map((time, i) => ({ title: TITLES[i], time, description: 'Go.' })) });
  it.each([
    ['slots in a field', timed(['0-5 min', '5-25 min', '25-35 min', '35-40 min']), ['5', '20', '10', '5']],
    ['slots with a break between them', timed(['0 - 5 minutes', '5 - 25 minutes', '30 - 40 minutes']), ['5', '20', '10']],
    ['slots at the head of texts', { procedure: ['0-5 min: Warm-up', '5–25 mins - Teaching', '25 to 40 minutes: Practice'] }, ['5', '20', '15']],
    ['slots in titles', { activities: [{ title: 'Warm-up (0-5 min)', description: 'Go.' }, { title: 'Teaching (5-25 min)', description: 'Go.' }] },
      ['5', '20']],
    ['slots of a lesson note\'s stages', { lesson_note: {
      introduction: { time: '0-5 mins', content: 'Greet.' }, presentation: { time: '5-30 mins', content: 'Teach.' }, evaluation: '30-40 mins',
    } }, ['5', '25', '10']],
    ['times of day', timed(['9:00 - 9:10', '9:10 - 9:40', '9:40am – 9:45am']), ['10', '30', '5']],
    ['times of day at the head of texts', { activities: ['9:00 - 9:10: Warm-up', '9:10-9:40 Teaching'] }, ['10', '30']],
    ['a range alone', timed(['10-15 minutes', '20 minutes']), ['13', '20']],
    ['ranges that do not start at 0', timed(['5-10 minutes', '10-15 minutes', '20-25 minutes']), ['8', '13', '22']],
  ])('reads %s', (_, answer, minutes) => {
    expect(rows(answer).map(([, m]) => m)).toEqual(minutes);
  });

  it.each([
    ['rounds fractions, keeping their sum', [7.5, 7.5, 12.5, 12.5], ['8', '8', '12', '12']],
    ['rounds a sum of fractions to the nearest whole minute', [7.5, 10.25, 20], ['8', '10', '20']],
    ['shares what the given minutes leave among the others', [10, null, 20, null], ['10', '8', '20', '7']],
    ['gives each of the others a minute when the given ones use up the lesson', [30, 20, null, null], ['30', '20', '1', '1']],
    ['shares the whole lesson when none is given', [null, null, null, null], ['12', '11', '11', '11']],
  ])('%s', (_, given, shown) => {
    const activities = given.map((minutes, i) => ({ title: `Part ${i + 1}`, duration: minutes }));
    expect(rows({ activities }).map(([, minutes]) => minutes)).toEqual(shown);
  });
});

describe('a lesson of the teaching assistant', () => {
  // A whiteboard lesson as a model writes it: a line of formula before the first heading, then three
  // sections, formula steps among them and one step without a duration (an average one).
  const BOARD = {
    title: 'Adding Fractions',
    subject: 'Mathematics',
    classLevel: 'Pry 5',
    mode: 'whiteboard',
    steps: [
      { action: 'write', content: '\\frac{1}{2}+\\frac{1}{4}=?', narration: 'How do we add a half and a quarter?', duration: 6000 },
      { action: 'heading', content: 'What is a fraction?', narration: 'First, what is a fraction?', duration: 4000 },
      { action: 'write', content: 'A fraction is a part of a whole', narration: 'One slice of an orange is a fraction of it.', duration: 8000 },
      { action: 'equation', content: '\\frac{1}{2}', narration: 'One half is one of two equal parts.', duration: 6000 },
      { action: 'Heading', content: 'Adding fractions', narration: 'Now let us add.', duration: 4000 },
      { action: 'equation', content: '\\frac{2}{4}+\\frac{1}{4}=\\frac{3}{4}', narration: 'Two quarters and one quarter make three quarters.', duration: 12000 },
      { action: 'highlight', content: 'Same bottom numbers first', narration: 'Make the denominators the same first.' },
      { action: 'heading', content: 'Practice', narration: 'Try these.', duration: 4000 },
      { action: 'diagram', content: 'Three strips of paper', narration: 'Fold the strips into thirds and sixths.', duration: 30000 },
    ],
  };

  // A formula is written as a teacher writes it on the board ("1/2"), in a write step too.
  it('makes each whiteboard section an activity titled by its heading, described by what it writes then says, timed in proportion', () => {
    expect(rows(BOARD)).toEqual([
      ['Adding Fractions', '3', '1/2 + 1/4 =?\nHow do we add a half and a quarter?'],
      ['What is a fraction?', '10',
        'First, what is a fraction?\nA fraction is a part of a whole\nOne slice of an orange is a fraction of it.\n1/2\nOne half is one of two equal parts.'],
      ['Adding fractions', '14',
        'Now let us add.\n2/4 + 1/4 = 3/4\nTwo quarters and one quarter make three quarters.\nSame bottom numbers first\nMake the denominators the same first.'],
      ['Practice', '18', 'Try these.\nThree strips of paper\nFold the strips into thirds and sixths.'],
    ]);
  });

  it.each([30, 40, 45, 60, 90])('fills %i minutes with whole minutes of at least 1', (minutes) => {
    for (const lesson of [BOARD, { ...BOARD, steps: [{ action: 'heading', content: 'Tiny', duration: 1 }, ...BOARD.steps] }]) {
      const durations = rows(JSON.stringify(lesson), minutes).map(([, m]) => Number(m));
      expect(durations.every((m) => Number.isInteger(m) && m >= 1)).toBe(true);
      expect(durations.reduce((a, b) => a + b, 0)).toBe(minutes);
    }
  });

  it.each([
    ['the lesson\'s title for a board without headings', { title: 'Squares', steps: [
      { action: 'equation', content: 'x^2', narration: 'x squared.', duration: 5000 },
      { action: 'write', content: 'A square number', narration: 'Times itself.', duration: 5000 },
    ] }, [['Squares', '45', 'x²\nx squared.\nA square number\nTimes itself.']]],
    ['a worded step cut short when the title is formula or missing', { title: '$x^2$', steps: [
      { action: 'equation', content: 'x^2' },
      { action: 'write', content: '$3^2 = 9$' },
      { action: 'write', content: 'The square of a number is that number multiplied by itself, as we see on the board today. It grows fast.' },
    ] }, [['The square of a number is that number multiplied…', '45',
      'x²\n3² = 9\nThe square of a number is that number multiplied by itself, as we see on the board today. It grows fast.']]],
    ['the first sentence of a worded step', { steps: [{ action: 'write', content: 'Squares grow fast. Watch this.\nx_{1}' }] },
      // Formula source without a plain form is written as it stands.
      [['Squares grow fast', '45', 'Squares grow fast. Watch this.\nx_{1}']]],
    // A heading in formula source is written plain, and names its section as words do.
    ['a heading of formula source written plain', { title: 'Squares', steps: [
      { action: 'heading', content: '\\textbf{Squares}', duration: 4000 },
      { action: 'equation', content: 'a_{n} = n^2', narration: 'Each term is a square.', duration: 4000 },
      { action: 'highlight', content: 'Squares of whole numbers', duration: 4000 },
    ] }, [['Squares', '45', 'aₙ = n²\nEach term is a square.\nSquares of whole numbers']]],
    ['a formula with a thin space before its unit', { title: 'Floor Area', steps: [
      { action: 'equation', content: 'A = 5 \\times 2 = 10\\,\\text{m}^2', narration: 'Ten square metres.', duration: 5000 },
    ] }, [['Floor Area', '45', 'A = 5 × 2 = 10 m²\nTen square metres.']]],
    ['the narration when no step is worded', { steps: [{ action: 'equation', content: '\\sqrt{16}=4', narration: 'The square root of sixteen is four. Check it.' }] },
      [['The square root of sixteen is four', '45', '√16 = 4\nThe square root of sixteen is four. Check it.']]],
    ['a formula whose thin space meets a unit in words', { title: 'Speed', steps: [
      { action: 'heading', content: 'Speed', duration: 4000 },
      { action: 'equation', content: 'v = 100\\,\\text{m} \\div 20\\,\\text{s} = 5\\,\\text{m/s}', narration: 'Distance over time.', duration: 4000 },
    ] }, [['Speed', '45', 'v = 100 m ÷ 20 s = 5 m/s\nDistance over time.']]],
  ])('titles a section in words: %s', (_, lesson, rowsShown) => {
    expect(rows(JSON.stringify({ mode: 'whiteboard', ...lesson }))).toEqual(rowsShown);
  });

  // The lesson's title heads the board once; what is said over it greets the class before the first section, and the
  // particulars written under it are no section. The headings after it that hold the topic's words name sections on it.
  const magnets = (...between: object[]) => ({ title: 'Magnets', mode: 'whiteboard', steps: [
    { action: 'heading', content: 'Magnets', narration: 'Welcome, class.', duration: 4000 },
    ...between,
    { action: 'heading', content: 'What are Magnets?', duration: 4000 },
    { action: 'write', content: 'A magnet attracts iron and steel.', duration: 8000 },
    { action: 'heading', content: 'Poles of Magnets', duration: 4000 },
    { action: 'write', content: 'Like poles repel; unlike poles attract.', duration: 8000 },
    { action: 'heading', content: 'Uses of Magnets', duration: 4000 },
    { action: 'write', content: 'Magnets hold fridge doors shut.', duration: 8000 },
  ] });
  it.each([
    ['with no objectives', magnets()],
    ['with objectives after a lead-in', magnets({ action: 'write', content: 'Pupils should be able to:\n- state what a magnet is\n- name its two poles', duration: 8000 })],
    ['with its particulars written under it', magnets({ action: 'write', content: 'Primary 5 | Second Term, Week 3', duration: 4000 })],
  ])('reads a board of sections whose headings hold the title\'s words, the title heading no section, %s', (_, lesson) => {
    const shown = rows(JSON.stringify(lesson), 36);
    expect(shown.map(([title]) => title)).toEqual(['What are Magnets?', 'Poles of Magnets', 'Uses of Magnets']);
    expect(shown.map(([, , description]) => description.split('\n').sort())).toEqual([
      ['A magnet attracts iron and steel.', 'Welcome, class.'], ['Like poles repel; unlike poles attract.'], ['Magnets hold fridge doors shut.'],
    ]);
    expect(shown.reduce((sum, [, minutes]) => sum + Number(minutes), 0)).toBe(36);
  });

  it('keeps a first slide that only says something a section of its own, when its title is not the lesson\'s', () => {
    const lesson = { title: 'Soil', mode: 'slideshow', slides: [
      { title: 'Where does it come from?', body: '', narration: 'Rocks break down over many years.', duration: 10000 },
      { title: 'Layers', body: '', narration: 'Topsoil lies over subsoil.', duration: 20000 },
    ] };
    expect(rows(JSON.stringify(lesson), 30)).toEqual([
      ['Where does it come from?', '10', 'Rocks break down over many years.'],
      ['Layers', '20', 'Topsoil lies over subsoil.'],
    ]);
  });

  it('reads write steps that each open with a bold label over writing as the lesson\'s parts, without minutes or stage names', () => {
    const lesson = { title: 'Market Survey', mode: 'whiteboard', steps: [
      { action: 'heading', content: 'Market Survey', duration: 4000 },
      { action: 'write', content: '**Planning the Survey**\nGroups choose five goods to price.', duration: 8000 },
      { action: 'write', content: '**At the Market**\nEach group writes the price of each good at two stalls.', duration: 8000 },
      { action: 'write', content: '**Comparing Prices**\nGroups find the cheaper stall for each good.', duration: 8000 },
    ] };
    expect(rows(JSON.stringify(lesson), 30)).toEqual([
      ['Planning the Survey', '10', 'Groups choose five goods to price.'],
      ['At the Market', '10', 'Each group writes the price of each good at two stalls.'],
      ['Comparing Prices', '10', 'Groups find the cheaper stall for each good.'],
    ]);
  });

  it('makes each slide an activity titled by its title in words, described by what it shows in words, then its narration', () => {
    const lesson = {
      title: 'Fractions',
      mode: 'slideshow',
      slides: [
        { title: 'What is a fraction?', body: 'A part of a whole.', bullets: [], narration: 'A fraction is part of a whole.', duration: 6000 },
        { title: '\\frac{1}{2}', body: 'One half', bullets: ['Two equal parts'], equation: '\\frac{1}{2}', narration: '', duration: 90000 },
        { title: '', body: '$\\frac{1}{4}$', bullets: ['Four equal parts', 'One of them'], narration: '' },
        { title: '', body: '', bullets: [], equation: '\\frac{1}{8}' },
      ],
    };
    expect(rows(JSON.stringify(lesson))).toEqual([
      ['What is a fraction?', '1', 'A part of a whole.\nA fraction is part of a whole.'],
      // A formula names no slide: what titles it in words is not shown again; its formulas are, written plain.
      // A slide that nothing names (its bullets are text) is no activity: what it shows goes with the one before it,
      // and so do its minutes.
      ['One half', '44', '1/2\nTwo equal parts\n1/2\n1/4\nFour equal parts\nOne of them\n1/8'],
    ]);
  });

  it('makes each narrated segment an activity titled by its visual, described by its narration, then its key points', () => {
    const lesson = {
      title: 'Fractions',
      mode: 'narrated',
      segments: [
        { visual: 'A pizza cut into eight equal slices', narration: 'Here is a pizza in eight slices.', keyPoints: ['Equal parts make fractions'], duration: 8000 },
        { visual: 'The pizza with \\frac{3}{8} shaded', narration: 'Three of the eight slices are eaten.', keyPoints: [], duration: 16000 },
        { visual: 'Children sharing bread', narration: 'Share it fairly.', keyPoints: ['$\\frac{1}{2}$', 'Fair shares. Everyone gets the same.'], duration: 8000 },
      ],
    };
    expect(rows(JSON.stringify(lesson))).toEqual([
      ['A pizza cut into eight equal slices', '11', 'Here is a pizza in eight slices.\nEqual parts make fractions'],
      // Its formula written plain.
      ['The pizza with 3/8 shaded', '23', 'Three of the eight slices are eaten.'],
      // A key point never titles a segment, even a short sentence.
      ['Children sharing bread', '11', 'Share it fairly.\n1/2\nFair shares. Everyone gets the same.'],
    ]);
  });

  it('prefers the plan\'s own activities, then the first list with a usable part', () => {
    const step = { action: 'heading', content: 'Step', narration: 'Said', duration: 4000 };
    // What the lesson says is kept, in the activity it stands before.
    expect(rows(JSON.stringify({ Steps: [step], activities: [{ title: 'Own', duration: 5, description: '' }] }))).toEqual([['Own', '5', 'Said']]);
    expect(rows(JSON.stringify({ activities: [{}], slides: [{ notes: 'x' }], SEGMENTS: [{ visual: 'Map', duration: 8000 }] })))
      .toEqual([['Map', '45', 'x']]);
  });
});

describe('a plan on the board', () => {
  // Whiteboard steps as the teaching assistant's lessons have them.
  const heading = (content: string, narration = '') => ({ action: 'heading', content, narration, duration: 4000 });
  const write = (content: string, narration = '', action = 'write') => ({ action, content, narration, duration: 8000 });
  const board = (...steps: object[]) => ({ title: 'Adding Fractions', subject: 'Mathematics', classLevel: 'Pry 5', mode: 'whiteboard', steps });
  const objectives = '1. Name the parts of a fraction\n2. Compare two fractions';

  it.each([
    // Minutes the plan gives are kept, not shared out by the steps' milliseconds.
    ['headings that are labelled activity lines, the first naming the objectives', board(
      heading('OBJECTIVES:', 'Here is what we will learn.'),
      write('1. Name the parts of a fraction\n2. Compare two fractions'),
      heading('ACTIVITY: Introduction | 5 minutes', 'Let us begin.'),
      write('Share an orange into four equal parts.', 'Each piece is one quarter.'),
      heading('ACTIVITY: Guided practice | 25 minutes'),
      write('\\frac{1}{4} + \\frac{2}{4} = \\frac{3}{4}', 'One quarter and two quarters make three quarters.', 'equation'),
      write('1/4 + 2/4 = 3/4', '', 'equation'),
      heading('ACTIVITY: Exit ticket | 10 minutes'),
      write('Three quick sums.', '', 'highlight'),
    ), objectives, [
      // What is said over the objectives is no objective: it is shown with the first activity.
      ['Introduction', '5', 'Here is what we will learn.\nLet us begin.\nShare an orange into four equal parts.\nEach piece is one quarter.'],
      // Each formula written is shown where it stands, in its plain form.
      ['Guided practice', '25', '1/4 + 2/4 = 3/4\nOne quarter and two quarters make three quarters.\n1/4 + 2/4 = 3/4'],
      ['Exit ticket', '10', 'Three quick sums.'],
    ]],
    ['headings with minutes in brackets, after a dash, in words and after a step label; the objectives further down', board(
      heading('Introduction (5 mins)', 'Good morning, class.'),
      write('Count the oranges in the basket.'),
      heading('Learning outcomes'),
      write('By the end of the lesson, pupils should be able to:\n- name the parts of a fraction\n- compare two fractions'),
      heading('Step 2 - Group work, ten minutes'),
      write('Pupils fold paper strips.'),
      heading('Objects around us – 15 min'),
      heading('Summary'),
      write('Pupils say what a fraction is.'),
      heading('Total: 45 minutes'),
    ), '1. name the parts of a fraction\n2. compare two fractions', [
      ['Introduction', '5', 'Good morning, class.\nCount the oranges in the basket.'],
      ['Group work', '10', 'Pupils fold paper strips.'],
      ['Objects around us', '15', ''],
      // The one heading without minutes has what the others leave of the 45.
      ['Summary', '15', 'Pupils say what a fraction is.'],
    ]],
    ['the lesson\'s title and the particulars before the first heading, which are no activities', board(
      write('Mathematics · Pry 5 · 45 minutes'),
      heading('Adding Fractions'),
      write('Week 3, Lesson 2'),
      heading('Warm-up (10 min)'),
      heading('$\\frac{1}{2}$ practice - 20 minutes'),
      write('\\frac{1}{2} + \\frac{1}{2}', '', 'equation'),
      write('Pupils add halves in pairs.'),
    ), null, [
      ['Warm-up', '10', ''],
      // No formula source as a title: a formula in the heading is written plain, as is the one under it.
      ['1/2 practice', '20', '1/2 + 1/2\nPupils add halves in pairs.'],
    ]],
    ['one step that holds the whole labelled plan', board(
      write('OBJECTIVES:\n1. Name the parts of a fraction\n2. Compare two fractions\n\nACTIVITIES:\n' +
        'ACTIVITY: Warm-up | 10 minutes\nCount in halves.\n\nACTIVITY: Pair work | 30 minutes\nPupils fold strips.', 'Here is our plan.'),
    ), objectives, [['Warm-up', '10', 'Count in halves.'], ['Pair work', '30', 'Pupils fold strips.\nHere is our plan.']]],
    ['a heading that holds its description, and steps written one line each', board(
      heading('ACTIVITY: Warm-up | 10 minutes\nCount in halves.', 'Stand up, everyone.'),
      write('Objectives'),
      write('Name the parts of a fraction'),
      write('Compare two fractions'),
      write('ACTIVITY: Pair work | 30 minutes', 'Find a partner.'),
      write('Pupils fold strips.'),
    ), objectives, [['Warm-up', '10', 'Count in halves.\nStand up, everyone.'], ['Pair work', '30', 'Find a partner.\nPupils fold strips.']]],
    ['slides titled by activity lines, the objectives in a slide\'s bullets', { title: 'Fractions', mode: 'slideshow', slides: [
      { title: 'Fractions', body: 'Mathematics · Pry 5', narration: 'Welcome.' },
      { title: 'Lesson objectives', body: 'By the end of the lesson, pupils should be able to:',
        bullets: ['Name the parts of a fraction', 'Compare two fractions'], narration: 'Our aims today.' },
      { title: 'Introduction (5 mins)', body: 'Share an orange.', bullets: ['Halves', 'Quarters'], narration: 'Look at this orange.', duration: 6000 },
      { title: 'Main teaching - 25 mins', body: '', bullets: [], equation: '\\frac{1}{2} > \\frac{1}{4}', narration: 'A half is more than a quarter.',
        duration: 90000 },
      { title: 'Exit ticket', body: 'Three quick questions.', narration: '' },
    ] }, objectives, [
      // What stands before the first activity goes into it, but for the particulars it names ("Pry 5").
      ['Introduction', '5', 'Mathematics · Pry 5\nWelcome.\nOur aims today.\nShare an orange.\nHalves\nQuarters\nLook at this orange.'],
      ['Main teaching', '25', '1/2 > 1/4\nA half is more than a quarter.'],
      ['Exit ticket', '15', 'Three quick questions.'],
    ]],
    ['narrated segments that show activity lines and the objectives', { mode: 'narrated', segments: [
      { visual: 'Learning objectives', keyPoints: ['Name the parts of a fraction', 'Compare two fractions'], narration: 'Here is our aim.', duration: 8000 },
      { visual: 'ACTIVITY: Warm-up | 10 minutes', keyPoints: ['Count in halves'], narration: 'Let us count.', duration: 8000 },
      { visual: 'A pizza cut into eight slices', keyPoints: ['Equal parts'], narration: 'Eight equal slices.', duration: 16000 },
    ] }, objectives, [
      ['Warm-up', '10', 'Here is our aim.\nCount in halves\nLet us count.'],
      // A key point is text: the visual names its segment.
      ['A pizza cut into eight slices', '35', 'Equal parts\nEight equal slices.'],
    ]],
  ])('reads %s', (_, lesson, objectivesShown, rowsShown) => {
    const reply = JSON.stringify(lesson);
    expect(readAnswer(reply, CHOSEN, NOW).objectives).toBe(objectivesShown);
    expect(rows(reply)).toEqual(rowsShown);
  });

  it.each([
    'OBJECTIVES:',
    'Learning Objectives',
    'Lesson objectives',
    'Behavioural objectives:',
    'Specific objectives of the lesson',
    'Learning outcomes',
    'Aims',
    'Aims and objectives',
    'By the end of the lesson, pupils should be able to:',
    'At the end of this lesson, students will be able to',
    'Learning objectives (2 mins)',
    'Objectives - 5 minutes',
    // Who will be able to do what.
    'Pupils will be able to:',
    'Students will be able to',
    'Learners will:',
    'Objectives (Pupils will be able to):',
    'By the end of the lesson, the pupils should be able to',
    'By the end of this lesson, learners will be able to …',
    'Students should be able to...',
    'À la fin de la leçon, les élèves doivent pouvoir :',
    'A la fin de cette séance, les élèves seront capables de :',
    'By the end, students should be able to:',
    // In Hausa and in Igbo.
    'Ɗalibai za su iya:',
    'Ná ngwụcha nkuzi a, ụmụakwụkwọ ga-enwe ike:',
  ])('takes what stands under the heading %j as the objectives, and no activity', (objectivesHeading) => {
    const lesson = board(
      heading('Warm-up (10 minutes)'),
      heading(objectivesHeading, 'This is what we will learn.'),
      write('1. Name the parts of a fraction\n2) Compare two fractions'),
      heading('Pair work (35 minutes)'),
    );
    expect(readAnswer(lesson, CHOSEN, NOW).objectives).toBe(objectives);
    // What is said over the objectives is no objective: it is shown in the activity it follows.
    expect(rows(lesson)).toEqual([['Warm-up', '10', 'This is what we will learn.'], ['Pair work', '35', '']]);
  });

  it('reads a lesson note without activity lines as its stages, but its objectives and its total are no activities', () => {
    const lesson = board(
      heading('Learning objectives', 'By the end of this lesson you will add fractions.'),
      write('Name the parts of a fraction'),
      write('Compare two fractions'),
      heading('What is a fraction?', 'A fraction is part of a whole.'),
      write('Part of a whole', 'One slice of an orange.'),
      heading('Practice', 'Try these.'),
      heading('Total: 45 minutes', 'That is our lesson.'),
    );
    expect(readAnswer(lesson, CHOSEN, NOW).objectives).toBe(objectives);
    // A lesson that gives its objectives is a note: its untimed stages share the chosen duration as any note's do,
    // not by the milliseconds the board shows them for. Each is described by what is written, then said.
    expect(rows(lesson)).toEqual([
      ['What is a fraction?', '23', 'By the end of this lesson you will add fractions.\nA fraction is part of a whole.\nPart of a whole\nOne slice of an orange.'],
      ['Practice', '22', 'Try these.'],
    ]);
    // Objectives and no activity: the screen says that the activities could not be read.
    expect(readAnswer(board(heading('Aims'), write('Compare two fractions')), CHOSEN, NOW))
      .toEqual({ objectives: '1. Compare two fractions', activities: [] });
  });

  describe('the lesson\'s own heading', () => {
    const lesson = (title: string | null, ...steps: object[]) => ({ ...(title === null ? {} : { title }), mode: 'whiteboard', steps });
    const solveObjectives = '1. Solve equations such as 2x + 3 = 7\n2. Check a solution';
    const objectivesSteps = [heading('OBJECTIVES:'), write('1. Solve equations such as 2x + 3 = 7\n2. Check a solution')];

    it.each([
      ['a topic heading that the title holds, before the objectives', lesson('Lesson Plan: Solving Linear Equations in One Variable',
        heading('Solving Linear Equations', 'Good morning, class.'),
        ...objectivesSteps,
        heading('ACTIVITY: Introduction | 5 minutes'), write('Pupils share sweets equally.'),
        heading('ACTIVITY: Main teaching | 20 minutes'), write('Do the same to both sides.'),
        heading('ACTIVITY: Evaluation | 10 minutes'), write('Three sums.'),
      ), solveObjectives, [
        ['Introduction', '5', 'Good morning, class.\nPupils share sweets equally.'], ['Main teaching', '20', 'Do the same to both sides.'],
        ['Evaluation', '10', 'Three sums.'],
      ]],
      ['a first heading without minutes in a lesson without a title', lesson(null,
        heading('Linear Equations — JSS2'), write('Week 4, Lesson 1'),
        heading('Learning Objectives'), write('Solve equations such as 2x + 3 = 7\nCheck a solution'),
        heading('Introduction (5 mins)'), write('Pupils share sweets equally.'),
        heading('Group work - 15 minutes'),
      ), solveObjectives, [['Introduction', '5', 'Pupils share sweets equally.'], ['Group work', '15', '']]],
      ['a heading that holds the title, in other letters and marks, after the objectives', lesson('Linear equations',
        ...objectivesSteps,
        heading('LINEAR EQUATIONS – JSS 2'),
        heading('Introduction (5 minutes)'), heading('Practice (30 minutes)'),
      ), solveObjectives, [['Introduction', '5', ''], ['Practice', '30', '']]],
      ['a first heading before objectives written, not headed, in a plan written line by line', lesson(null,
        heading('Linear Equations — JSS2'),
        write('OBJECTIVES:\n1. Solve equations such as 2x + 3 = 7\n2. Check a solution'),
        write('Introduction (5 minutes)\nPupils share sweets equally.'),
        write('Practice - 30 minutes\nFive sums.'),
      ), solveObjectives, [['Introduction', '5', 'Pupils share sweets equally.'], ['Practice', '30', 'Five sums.']]],
    ])('keeps the lesson\'s heading out of the activities: %s', (_, answer, objectivesShown, rowsShown) => {
      expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe(objectivesShown);
      expect(rows(answer)).toEqual(rowsShown);
    });

    it.each([
      ['a timed heading, though it names the topic, and an untimed one after an activity line', lesson('Linear Equations',
        ...objectivesSteps,
        heading('Introduction (5 minutes)'),
        heading('Linear equations - 20 minutes'),
        heading('Word problems'), write('Ages and prices.'),
      ), [['Introduction', '5', ''], ['Linear equations', '20', ''], ['Word problems', '20', 'Ages and prices.']]],
      ['a heading that names a stage of the lesson, though the title holds its word', lesson('Introduction to Linear Equations',
        ...objectivesSteps,
        heading('Introduction'), write('Pupils share sweets equally.'),
        heading('Main teaching (25 minutes)'),
      ), [['Introduction', '20', 'Pupils share sweets equally.'], ['Main teaching', '25', '']]],
      ['the first heading of a plan without objectives, which may be its first activity', lesson('Linear Equations',
        heading('Sharing sweets'), write('Pupils share twelve sweets equally.'),
        heading('Pair work (30 minutes)'),
      ), [['Sharing sweets', '15', 'Pupils share twelve sweets equally.'], ['Pair work', '30', '']]],
      ['a heading among the activities that holds the title\'s words', lesson('Linear Equations',
        ...objectivesSteps,
        heading('Introduction (5 minutes)'),
        heading('Linear equations in real life'), write('Ages and prices.'),
        heading('Practice (30 minutes)'),
      ), [['Introduction', '5', ''], ['Linear equations in real life', '10', 'Ages and prices.'], ['Practice', '30', '']]],
      // Untimed, the lesson opens with the part its topic heads, as it does read as its sections.
      ['the topic heading of an untimed lesson, before the objectives, over what happens', lesson('Linear Equations',
        heading('Linear Equations', 'Good morning.'), write('Ada is twice as old as Obi. How old is Obi?'),
        ...objectivesSteps,
        heading('Worked Example'), write('2x + 3 = 7, so x = 2'),
        heading('Class Exercise'), write('Solve 3x = 12.'),
      ), [['Linear Equations', '15', 'Good morning.\nAda is twice as old as Obi. How old is Obi?'], ['Worked Example', '15', '2x + 3 = 7, so x = 2'],
        ['Class Exercise', '15', 'Solve 3x = 12.']]],
      ['the topic slide of untimed slides, before the objectives, over what happens', { title: 'Linear Equations', mode: 'slideshow', slides: [
        { title: 'Linear Equations', body: 'Ada is twice as old as Obi. How old is Obi?', bullets: [], narration: 'Good morning.' },
        { title: 'Objectives', body: '', bullets: ['Solve equations such as 2x + 3 = 7', 'Check a solution'], narration: '' },
        { title: 'Worked Example', body: '2x + 3 = 7, so x = 2', bullets: [], narration: '' },
        { title: 'Class Exercise', body: 'Solve 3x = 12.', bullets: [], narration: '' },
      ] }, [['Linear Equations', '15', 'Ada is twice as old as Obi. How old is Obi?\nGood morning.'], ['Worked Example', '15', '2x + 3 = 7, so x = 2'],
        ['Class Exercise', '15', 'Solve 3x = 12.']]],
    ])('keeps as an activity %s', (_, answer, rowsShown) => {
      expect(rows(answer)).toEqual(rowsShown);
    });
  });

  describe('activity lines written, not headed', () => {
    it('opens an activity at the first line of a written step that is a title with minutes', () => {
      const answer = { title: 'Solving Linear Equations', mode: 'whiteboard', steps: [
        write('OBJECTIVES:\n1. Solve equations such as 2x + 3 = 7\n2. Check a solution', 'Here is what we will learn.'),
        write('Introduction (5 minutes)\nTeacher greets the class and shares sweets equally.', 'Good morning.'),
        write('Main teaching - 15 mins: Teacher does the same to both sides.'),
        write('2x + 3 = 7', 'Take three from both sides.', 'equation'),
        // A line labelled by its place opens an activity, as it does in a note written as one text.
        write('Step 1: Subtract 3 from both sides', '', 'highlight'),
        // A title with its minutes opens an activity on any line of a step, as in a note written as one text.
        write('Group work — 10 minutes\nPupils solve five equations.\nRecap (5 minutes)'),
        write('(5 mins) Quick quiz'),
        // A label of the step's place is titled by what is written under it.
        write('Step 5 (5 mins)\nExit ticket\nSolve 3x = 12.'),
        write('Conclusion: 5 minutes'),
      ] };
      expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe('1. Solve equations such as 2x + 3 = 7\n2. Check a solution');
      expect(rows(answer)).toEqual([
        ['Introduction', '5', 'Here is what we will learn.\nTeacher greets the class and shares sweets equally.\nGood morning.'],
        ['Main teaching', '15', 'Teacher does the same to both sides.\n2x + 3 = 7\nTake three from both sides.'],
        ['Subtract 3 from both sides', '1', ''],
        ['Group work', '10', 'Pupils solve five equations.'],
        ['Recap', '5', ''],
        ['Quick quiz', '5', ''],
        ['Exit ticket', '5', 'Solve 3x = 12.'],
        ['Conclusion', '5', ''],
      ]);
    });

    // An ordinary lesson: two sections sharing the 45 minutes by their milliseconds, described by what is written, then said.
    const ordinary = (content: string, action = 'write') => ({ title: 'Solving equations', mode: 'whiteboard', steps: [
      heading('Solving equations', 'Let us solve.'), write(content, 'Try it.', action), heading('Practice', 'Your turn.'),
    ] });
    it.each([
      ['Practise for 5 minutes with your partner.'],
      ['Practise with your partner for 5 minutes'],
      ['Step 1: Multiply both sides by 3'],
      ['Work in pairs: solve the sums for 5 minutes.'],
      ['Read the story again - 5 minutes.'],
      ['Distance: 10 km, Time: 30 min'],
      ['Answer: 30 minutes'],
      ['8:15 - 8:45 = 30 minutes'],
      ['Pair work (5 minutes)', 'equation'],
      ['Timeline of a day (5 minutes)', 'diagram'],
    ])('makes no plan of an ordinary lesson that writes %j', (content, action = 'write') => {
      expect(rows(ordinary(content, action))).toEqual([['Solving equations', '34', `Let us solve.\n${content}\nTry it.`], ['Practice', '11', 'Your turn.']]);
    });

    it('reads a title with its minutes below a step\'s first line as it reads it in a note written as one text', () => {
      // What stands before it goes into it.
      expect(rows(ordinary('Multiply both sides by 3\nPair work (5 minutes)')))
        .toEqual([['Pair work', '5', 'Let us solve.\nMultiply both sides by 3\nTry it.'], ['Practice', '40', 'Your turn.']]);
    });

    it('opens no activity at a written line when a heading is an activity line', () => {
      const answer = board(
        heading('ACTIVITY: Warm-up | 10 minutes'), write('Pair work (5 minutes)\nPupils fold strips.'),
        heading('ACTIVITY: Practice | 30 minutes'),
      );
      expect(rows(answer)).toEqual([['Warm-up', '10', 'Pair work (5 minutes)\nPupils fold strips.'], ['Practice', '30', '']]);
    });
  });
});

describe('a lesson note on the board', () => {
  const heading = (content: string, narration = '') => ({ action: 'heading', content, narration, duration: 4000 });
  const write = (content: string, narration = '') => ({ action: 'write', content, narration, duration: 8000 });
  const board = (...steps: object[]) => ({ title: 'Perimeter of a Rectangle', subject: 'Mathematics', classLevel: 'Pry 5', mode: 'whiteboard', steps });
  const twoRows = [['Warm-up', '10', 'Go.'], ['Pair work', '30', 'Go.']];

  it('reads the note as teachers write it: particulars, objectives, materials, previous knowledge, timed stages, assignment, total', () => {
    const note = board(
      heading('Perimeter of a Rectangle'),
      write('Subject: Mathematics\nClass: Pry 5\nDuration: 40 minutes'),
      heading('OBJECTIVES:'),
      write('By the end of the lesson, pupils should be able to define perimeter and find the perimeter of a rectangle.'),
      heading('Instructional Materials'),
      write('Rulers, a tape measure, cardboard rectangles'),
      heading('Previous Knowledge', 'You can already add and measure.'),
      write('Pupils can add whole numbers and measure length in centimetres.'),
      heading('Introduction (5 mins)'),
      write('Teacher walks round the edge of the classroom.', 'Watch me walk round the room.'),
      heading('Presentation'),
      write('Time: 20 mins'),
      write('Perimeter is the distance round a shape.', 'The distance round a shape is its perimeter.'),
      write('P = 2(l + b)', 'Add the length and the breadth, then double.'),
      heading('Evaluation'),
      write('(10 mins) Find the perimeter of a rectangle 6 cm by 4 cm.', 'Work alone.'),
      heading('Conclusion'),
      write('5 minutes - Pupils say the rule in their own words.'),
      heading('Assignment'),
      write('Measure your desk and find its perimeter.', 'Bring it tomorrow.'),
      heading('Total = 40 mins'),
    );
    // Objectives said as one sentence are one objective, whatever "and" it holds, their lead-in left out.
    expect(readAnswer(note, 40, NOW).objectives).toBe('1. define perimeter and find the perimeter of a rectangle');
    // Each stage's own minutes, 40 in all; what is written and said, in the order it was.
    expect(rows(note, 40)).toEqual([
      ['Introduction', '5', 'Teacher walks round the edge of the classroom.\nWatch me walk round the room.'],
      ['Presentation', '20', 'Perimeter is the distance round a shape.\nThe distance round a shape is its perimeter.\nP = 2(l + b)\n' +
        'Add the length and the breadth, then double.'],
      ['Evaluation', '10', 'Find the perimeter of a rectangle 6 cm by 4 cm.\nWork alone.'],
      ['Conclusion', '5', 'Pupils say the rule in their own words.'],
    ]);
  });

  // Every reading path of a title: a board heading, a slide's title, a segment's title, a labelled line, a
  // record's title, a key of a list of activities and a text of one. What stands under the section goes with it.
  const readings: [string, (title: string) => unknown][] = [
    ['a board heading', (title) => board(heading('Warm-up (10 minutes)'), write('Go.'), heading(title), write('Of theirs.', 'Said of theirs.'),
      heading('Pair work (30 minutes)'), write('Go.'))],
    ['a slide\'s title', (title) => ({ mode: 'slideshow', slides: [{ title: 'Warm-up (10 minutes)', body: 'Go.' },
      { title, body: 'Of theirs.', narration: 'Said of theirs.' }, { title: 'Pair work (30 minutes)', body: 'Go.' }] })],
    ['a segment\'s title', (title) => ({ mode: 'narrated', segments: [{ title: 'Warm-up (10 minutes)', visual: 'Go.' },
      { title, visual: 'Of theirs.', narration: 'Said of theirs.' }, { title: 'Pair work (30 minutes)', visual: 'Go.' }] })],
    ['a labelled line', (title) => `ACTIVITY: Warm-up | 10 minutes\nGo.\nACTIVITY: ${title} | 5 minutes\nOf theirs.\nACTIVITY: Pair work | 30 minutes\nGo.`],
    ['a record\'s title', (title) => ({ activities: [{ title: 'Warm-up', duration: 10, description: 'Go.' },
      { title, duration: 5, description: 'Of theirs.' }, { title: 'Pair work', duration: 30, description: 'Go.' }] })],
    ['a key of the activities', (title) => ({ activities: { 'Warm-up': { minutes: 10, details: 'Go.' }, [title]: 'Of theirs.',
      'Pair work': { minutes: 30, details: 'Go.' } } })],
    ['a text of a list', (title) => ({ procedure: ['Warm-up (10 minutes)\nGo.', `${title}\nOf theirs.`, 'Pair work (30 minutes)\nGo.'] })],
  ];

  // The readings that give the title minutes of its own: the prompt's activity line, and a record with its minutes.
  const timed = ['a labelled line', 'a record\'s title'];

  // The name of a section set aside, alone: what stands under it is set aside with it, but a section given minutes of its
  // own is a stage of the lesson.
  it.each([
    'Instructional Materials', 'Teaching aids', 'Materials needed', 'Teaching and learning materials', 'Instructional materials/Teaching aids',
    'Reference Materials', 'References', 'Previous Knowledge', 'Entry Behaviour', 'Pupils\' previous knowledge', 'Assignment', 'Homework',
    'Assignment/Homework', 'Previous Knowledge of Pupils', 'Entry Behavior of the Students', 'Home-work', 'Resource Materials',
    'Matériel didactique', 'Devoirs', 'Prérequis', 'Step 6: Assignment',
  ])('makes no row of %j untimed, nor of anything under it, and a row of it given minutes of its own', (title) => {
    for (const [where, answer] of readings) {
      // A label of its place may title the row with it ("Step 6: Assignment") or not.
      const shown = timed.includes(where) ? [twoRows[0], [expect.stringContaining(title.replace(/^Step 6: /, '')), '5', 'Of theirs.'], twoRows[1]] : twoRows;
      expect([where, rows(answer(title))]).toEqual([where, shown]);
    }
  });

  // A section's value, a total or the lesson's duration is set aside in every reading.
  it.each([
    'Total', 'Total = 40 mins', 'Total time = 40 minutes',
    'TOTAL 40 MINUTES', 'Total: 40 minutes.', 'Subject: Mathematics', 'Class: Pry 5', 'Topic: Perimeter', 'Date: 12th March',
    'Week: 3', 'Period: 2nd', 'Age: 10 years', 'Sex: Mixed', 'Number in class: 35', 'Duration: 40 minutes', 'Duration', 'Time: 40 minutes',
    'Average age of pupils: 11 years', 'Age range: 9 - 11 years', 'No. on roll: 35', 'Duration: 80 minutes (double period)', 'Duration:- 40 minutes',
    'Total:- 40 minutes', 'Bible passage: Luke 10:25-37', "Qur'anic text: Surah Al-Fatihah",
    'Classe : JSS1', 'Thème : Les couleurs', 'Leçon : Les couleurs', 'Durée : 40 minutes', 'Lesson topic: Erosion', 'Lesson Title: The Water Cycle', 'Lesson: Vowel Sounds',
    'Klas: SS 1', 'Oge: 40 mins', 'Isiokwu: Iri ji ọhụrụ',
  ])('makes no row of %j, nor of anything under it, in every reading', (title) => {
    for (const [where, answer] of readings) expect([where, rows(answer(title))]).toEqual([where, twoRows]);
  });

  // Only the named asides are set aside: any other name, also one of what the note says about the lesson, is a stage.
  it.each([
    'Introduction to Fractions', 'Evaluation', 'Conclusion', 'Presentation', 'Materials that conduct heat', 'Types of materials',
    'Natural resources', 'Class activity', 'Review of previous lesson', 'Homework review', 'Total recall game', 'Period of silent reading',
    'Subject and verb agreement', 'Pupils will work in pairs', 'Subject', 'Class', 'Text', 'Bible reading', 'Bible story',
    'Memory verse', 'Mode', 'Vocabulary', 'Key vocabulary', 'Success criteria', 'Safety precautions', 'Key concepts', 'Rationale',
    'Differentiation', 'Teaching notes', 'Common errors', 'Misconceptions', 'Ingredients', 'Ingredients needed', 'Procedure', 'Method',
    'Observation', 'Results',
  ])('keeps %j a stage of the lesson', (title) => {
    for (const [where, answer] of readings) {
      expect([where, rows(answer(title)).map(([shown, minutes]) => [shown, minutes])])
        .toEqual([where, [['Warm-up', '10'], [title.replace(/ \(.*$/, ''), '5'], ['Pair work', '30']]]);
    }
  });

  it.each([
    ['one sentence that says who will be able to do what, whole',
      'By the end of the lesson, pupils should be able to define perimeter and find the perimeter of a rectangle.',
      ['define perimeter and find the perimeter of a rectangle']],
    ['sentences that begin with who will', 'Pupils should be able to define perimeter.\nPupils will be able to find the perimeter of a rectangle.',
      ['define perimeter', 'find the perimeter of a rectangle']],
    ['a sentence whose "and" joins what one objective does', 'Pupils should be able to add and subtract fractions.', ['add and subtract fractions']],
    ['a sentence whose "and" goes on with what comes before it', 'Pupils should be able to name types of soil and their uses.',
      ['name types of soil and their uses']],
    ['a sentence that lists things', 'Pupils should be able to list solids, liquids and gases.', ['list solids, liquids and gases']],
    ['a sentence of three things to do, whole', 'Pupils should be able to name three animals, describe their homes and draw one.',
      ['name three animals, describe their homes and draw one']],
    ['a sentence of who should do what, without "able to", whole', 'Students should value a balanced diet.', ['Students should value a balanced diet.']],
    ['an aim of who will do what, whole', 'Aim: Pupils will state and obey the safety rules of the school workshop.',
      ['Pupils will state and obey the safety rules of the school workshop.']],
    ['a lead-in, then roman numerals in brackets', 'By the end of the lesson, pupils should be able to:\n(i) define perimeter\n' +
      '(ii) find the perimeter of a rectangle\n(iii) measure a desk', ['define perimeter', 'find the perimeter of a rectangle', 'measure a desk']],
    ['roman numerals followed by a mark, and bare before a capital', 'i. define perimeter\nii) find the perimeter\niv Measure a desk',
      ['define perimeter', 'find the perimeter', 'Measure a desk']],
    ['letters', '(a) define perimeter\nb) find the perimeter\nc. measure a desk\nd Compare two shapes',
      ['define perimeter', 'find the perimeter', 'measure a desk', 'Compare two shapes']],
    ['numbers bare, bracketed and followed by a mark', '1 define perimeter\n(2) find the perimeter\n3) measure a desk\n4. compare two shapes',
      ['define perimeter', 'find the perimeter', 'measure a desk', 'compare two shapes']],
    ['numbers with a point', '1.0 define perimeter\n2.0 find the perimeter\n2.1. measure a desk', ['define perimeter', 'find the perimeter', 'measure a desk']],
    ['a line of objectives between semicolons', 'define perimeter; find the perimeter of a rectangle; measure a desk.',
      ['define perimeter', 'find the perimeter of a rectangle', 'measure a desk']],
    ['a semicolon whose part goes on with the one before it', 'name types of soil; their uses', ['name types of soil; their uses']],
    ['numbered lines each ended by a semicolon', '1. define principal, rate, time and interest;\n2. calculate simple interest using I = PRT/100;\n' +
      '3. find the amount at the end of the period.', ['define principal, rate, time and interest', 'calculate simple interest using I = PRT/100',
      'find the amount at the end of the period.']],
    ['a lead-in in French, then bullets', 'À la fin de la leçon, les élèves doivent pouvoir :\n- nommer les jours\n- épeler les jours',
      ['nommer les jours', 'épeler les jours']],
    ['a lead-in that ends in an ellipsis', 'By the end of the lesson, pupils should be able to…\nI. define perimeter\nII. find the perimeter',
      ['define perimeter', 'find the perimeter']],
    ['a lead-in of "By the end" alone, then objectives between semicolons', 'By the end, students should be able to define perimeter; find the perimeter.',
      ['define perimeter', 'find the perimeter']],
  ])('takes every line under the objectives\' heading as an objective: %s', (_, written, objectivesShown) => {
    const answer = board(heading('OBJECTIVES:'), write(written), heading('Warm-up (10 minutes)'), write('Go.'), heading('Pair work (30 minutes)'), write('Go.'));
    expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe(objectivesShown.map((o, i) => `${i + 1}. ${o}`).join('\n'));
    expect(rows(answer)).toEqual(twoRows);
  });

  it.each([
    // A section set in another form than the stages, within a stage, stays in the stage as its writing.
    ['a line that names a section and holds it', 'Materials: a ball and two goal posts\nKick the ball to your partner.\nTotal = 10 mins', null,
      'Materials: a ball and two goal posts\nKick the ball to your partner.\nTotal = 10 mins'],
    ['a line that only names a section, with the lines after it', 'Kick the ball to your partner.\nHomework:\nPractise at home.',
      null, 'Kick the ball to your partner.\nHomework:\nPractise at home.'],
    ['a line that names the objectives and holds a text, which is writing', 'Aim: score a goal\nKick the ball to your partner.', null,
      'Aim: score a goal\nKick the ball to your partner.'],
    ['a lead-in after the objectives, which stays where it stands', 'Pupils should:\n1. kick the ball\n2. score a goal',
      '1. Define perimeter', 'Pupils should:\n1. kick the ball\n2. score a goal'],
  ])('reads the writing under a stage: %s', (_, written, objectivesShown, described) => {
    const objectives = objectivesShown === null ? [] : [heading('Objectives'), write('Define perimeter')];
    const answer = board(...objectives, heading('Game (10 minutes)'), write(written), heading('Pair work (30 minutes)'), write('Go.'));
    expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe(objectivesShown);
    expect(rows(answer)).toEqual([['Game', '10', described], ['Pair work', '30', 'Go.']]);
  });

  it.each([
    ['who will be able to do what', 'Behavioural Objectives: By the end of the lesson, pupils should be able to:\n(i) define perimeter\n(ii) find the perimeter',
      ['define perimeter', 'find the perimeter']],
    ['their minutes', 'Lesson objectives - 2 mins\n1. define perimeter\n2. find the perimeter', ['define perimeter', 'find the perimeter']],
    ['an objective that says who will be able to do what', 'Specific objectives: pupils should be able to define perimeter.',
      ['define perimeter']],
  ])('takes a written line that names the objectives with %s for their heading', (_, written, objectivesShown) => {
    const answer = board(heading('Perimeter of a Rectangle'), write(written), heading('Warm-up (10 minutes)'), write('Go.'),
      heading('Pair work (30 minutes)'), write('Go.'));
    expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe(objectivesShown.map((o, i) => `${i + 1}. ${o}`).join('\n'));
    expect(rows(answer)).toEqual(twoRows);
  });

  it('leaves out the lines under the objectives\' heading that only head them, and keeps what follows a name', () => {
    const answer = board(heading('OBJECTIVES'), write('Learning objectives\nAt the end of this lesson, students will be able to\n' +
      'Objectives: define perimeter\n(ii) find the perimeter'), heading('Warm-up (10 minutes)'), write('Go.'), heading('Pair work (30 minutes)'), write('Go.'));
    expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe('1. define perimeter\n2. find the perimeter');
  });

  it.each([
    ['alone', ['5 mins', 'Teacher walks round the room.'], ['35 minutes', 'Pupils measure their desks.']],
    ['labelled', ['Time: 5 mins', 'Teacher walks round the room.'], ['Duration - 35 minutes\nPupils measure their desks.']],
    ['labelled as allowed', ['Time allowed: 5 minutes\nTeacher walks round the room.'], ['Time: thirty-five minutes.', 'Pupils measure their desks.']],
    ['labelled with ":-" and "="', ['Time:- 5 mins', 'Teacher walks round the room.'], ['Time = 35 minutes\nPupils measure their desks.']],
    ['in brackets at the start of the first line', ['(5 mins) Teacher walks round the room.'], ['(35 mins) Pupils measure their desks.']],
    ['at the start of the first line, before a dash or a colon', ['5 minutes - Teacher walks round the room.'], ['35 mins: Pupils measure their desks.']],
  ])('reads the minutes on the first line under a heading, %s, as the activity\'s own', (_, introduction, practice) => {
    const answer = board(
      heading('Introduction', 'Watch me.'), ...introduction.map((content) => write(content)),
      heading('Practice'), ...practice.map((content) => write(content)),
    );
    expect(rows(answer)).toEqual([
      ['Introduction', '5', 'Watch me.\nTeacher walks round the room.'],
      ['Practice', '35', 'Pupils measure their desks.'],
    ]);
  });

  it.each([
    ['a slide\'s first bullet', { title: 'Perimeter', mode: 'slideshow', slides: [
      { title: 'Introduction', bullets: ['(5 mins) Teacher walks round the room.', 'Edges'], narration: 'Watch me.' },
      { title: 'Practice', bullets: ['35 minutes - Pupils measure their desks.'], narration: 'Use your rulers.' },
    ] }],
    ['a segment\'s first key point', { title: 'Perimeter', mode: 'narrated', segments: [
      { title: 'Introduction', keyPoints: ['(5 mins) Teacher walks round the room.', 'Edges'], visual: '', narration: 'Watch me.' },
      { title: 'Practice', keyPoints: ['35 minutes - Pupils measure their desks.'], visual: '', narration: 'Use your rulers.' },
    ] }],
  ])('reads the minutes at the start of %s as its part\'s own, and the lesson as a whole', (_, lesson) => {
    expect(rows(lesson)).toEqual([
      ['Introduction', '5', 'Teacher walks round the room.\nEdges\nWatch me.'],
      ['Practice', '35', 'Pupils measure their desks.\nUse your rulers.'],
    ]);
  });

  it('reads the minutes at the start of a slide\'s body, and keeps what is shown before what is said', () => {
    const slides = { title: 'Perimeter', mode: 'slideshow', slides: [
      { title: 'Introduction', body: '(5 mins) Teacher walks round the room.', bullets: ['Edges', 'Corners'], narration: 'Watch me.' },
      { title: 'Practice', body: '30 minutes - Pupils measure their desks.', narration: 'Use your rulers.' },
      { title: 'Wrap-up', body: 'Duration: 5 minutes. Pupils say what a perimeter is.' },
    ] };
    expect(rows(slides)).toEqual([
      ['Introduction', '5', 'Teacher walks round the room.\nEdges\nCorners\nWatch me.'],
      ['Practice', '30', 'Pupils measure their desks.\nUse your rulers.'],
      ['Wrap-up', '5', 'Pupils say what a perimeter is.'],
    ]);
  });

  it.each([
    ['minutes that stand below the first line', 'Distance: 10 km\nTime: 5 minutes'],
    ['particulars among other writing', 'Kingdom: Animalia\nPhylum: Chordata\nClass: Mammalia'],
  ])('keeps as writing, and makes no plan of, %s', (_, content) => {
    const answer = board(heading('Our example', 'Look at the board.'), write(content), heading('Practice', 'Your turn.'));
    expect(rows(answer)).toEqual([['Our example', '34', `Look at the board.\n${content}`], ['Practice', '11', 'Your turn.']]);
  });
});

describe('a copy of the template, a total and a short list', () => {
  const twoRows = [['Warm-up', '10', 'Count in halves.'], ['Pair work', '30', 'Pupils fold strips.']];
  const objectives = '1. Name the parts of a fraction\n2. Compare two fractions';

  it.each([
    ['a plain answer', [
      'OBJECTIVES:', '1. [Name the parts of a fraction]', '2. [Compare two fractions]', '', 'ACTIVITIES:',
      'ACTIVITY: [Warm-up] | [10] minutes', '[Count in halves.]', '', 'ACTIVITY: [Pair work] | [30] minutes', '[Pupils fold strips.]',
    ].join('\n'), objectives],
    ['labelled texts in JSON', { objectives: ['1. [Name the parts of a fraction]', '2. [Compare two fractions]'],
      activities: ['ACTIVITY: [Warm-up] | [10] minutes\n[Count in halves.]', 'ACTIVITY: [Pair work] | [30 minutes]\nPupils fold strips.'] }, objectives],
    ['records in JSON', { objectives: ['[Name the parts of a fraction]', '[Compare two fractions]'], activities: [
      { title: '[Warm-up]', duration: '[10] minutes', description: '[Count in halves.]' },
      { title: '[Pair work]', duration: '[30]', description: 'Pupils fold strips.' },
    ] }, objectives],
    // The prompt's own form under a key reads as the same answer written plainly: its objectives as written.
    ['a labelled text under a key', { lesson_plan: 'OBJECTIVES:\n- [Name the parts of a fraction]\nACTIVITIES:\n' +
      'ACTIVITY: [Warm-up] | [10] minutes\nCount in halves.\nACTIVITY: Pair work | [30] minutes\nPupils fold strips.' }, '- Name the parts of a fraction'],
    ['headings on the board', { mode: 'whiteboard', steps: [
      { action: 'heading', content: 'OBJECTIVES:', narration: '' },
      { action: 'write', content: '1. [Name the parts of a fraction]\n2. [Compare two fractions]', narration: '' },
      { action: 'heading', content: 'ACTIVITY: [Warm-up] | [10] minutes', narration: '' },
      { action: 'write', content: '[Count in halves.]', narration: '' },
      { action: 'heading', content: 'ACTIVITY: [Pair work] | [30] minutes', narration: '' },
      { action: 'write', content: 'Pupils fold strips.', narration: '' },
    ] }, objectives],
  ])('reads the brackets of the template copied into %s as if they were absent', (_, answer, objectivesShown) => {
    expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe(objectivesShown);
    expect(rows(answer)).toEqual(twoRows);
  });

  it.each([
    ['labelled texts', { activities: ['Warm-up | 10 minutes\nCount in halves.', 'Pair work | 30 minutes\nPupils fold strips.', 'Total | 40 minutes'] }],
    ['a text of the total time', { procedure: ['Warm-up (10 minutes): Count in halves.', 'Pair work (30 minutes): Pupils fold strips.', 'Total time: 40 minutes'] }],
    ['a text of the total time in French', { procedure: ['Warm-up (10 minutes): Count in halves.', 'Pair work (30 minutes): Pupils fold strips.', 'Durée totale : 40 minutes'] }],
    ['a key of the total time in French', { 'durée totale': '40 minutes', déroulement: [
      { étape: 'Warm-up', durée: '10 min', description: 'Count in halves.' }, { étape: 'Pair work', durée: '30 min', description: 'Pupils fold strips.' }] }],
    ['records', { activities: [
      { title: 'Warm-up', duration: 10, description: 'Count in halves.' },
      { title: 'Pair work', duration: 30, description: 'Pupils fold strips.' },
      { title: 'Total', duration: 40 },
    ] }],
    ['a record of the grand total beside a schedule', { schedule: [
      { activity: 'Warm-up', time: '0-10 min', details: 'Count in halves.' },
      { activity: 'Pair work', time: '10-40 min', details: 'Pupils fold strips.' },
      { activity: 'Grand total', time: '40 minutes' },
    ] }],
    ['labelled lines', 'ACTIVITY: Warm-up | 10 minutes\nCount in halves.\nACTIVITY: Pair work | 30 minutes\nPupils fold strips.\nACTIVITY: Total | 40 minutes\n'],
  ])('takes no total as an activity: %s', (_, answer) => {
    expect(rows(answer)).toEqual(twoRows);
  });

  it.each([
    ['under "activities"', { activities: [['Warm-up', 10, 'Count in halves.'], ['Pair work', '30 minutes', 'Pupils fold strips.']] }],
    ['inside a wrapper, beside the objectives', { lesson_plan: { objectives: ['Add halves'], procedure: [
      ['Warm-up', '10 mins', 'Count in halves.'], ['Pair work', 30, 'Pupils fold strips.'],
    ] } }],
    ['as the whole answer', [['Warm-up', 10, 'Count in halves.'], ['Pair work', 30, 'Pupils fold strips.']]],
    ['under a name of the model\'s own', { timetable: [['Warm-up', 10, 'Count in halves.'], ['Pair work', 30, 'Pupils fold strips.']] }],
  ])('reads activities given as short lists %s', (_, answer) => {
    expect(rows(answer)).toEqual(twoRows);
  });

  it('reads a short list of a title and minutes alone or with several texts, and a list of another shape as no activity', () => {
    expect(rows({ activities: [['Warm-up', 10], ['Pair work', 35, 'Pupils fold strips.', 'Pairs compare.'], [10, 'Exit ticket'], ['Oranges', 'Knife']],
      practice: [['3 + 4', 7], ['5 + 2', 7], ['6 + 1', 7]] }))
      // What reads as no activity goes with the activity before it.
      .toEqual([['Warm-up', '10', ''], ['Pair work', '35', 'Pupils fold strips.\nPairs compare.\nExit ticket\nOranges\nKnife\n3 + 4\n5 + 2\n6 + 1']]);
  });
});

describe('an answer with nothing usable', () => {
  it.each([
    ['an empty lesson', '{"title":"Fractions","mode":"whiteboard","steps":[]}'],
    ['a lesson of formula source only', '{"mode":"whiteboard","steps":[{"action":"equation","content":"\\\\frac{1}{2}"},{"action":"heading","content":"$x^2$"}]}'],
    ['a list of texts', '["Oranges", "Paper strips"]'],
    ['resources, vocabulary and references only', JSON.stringify({ resources: ['Oranges', 'Knife'],
      vocabulary: [{ word: 'Half', meaning: 'One of two equal parts.' }], references: [{ title: 'Primary Mathematics 5', author: 'NERDC' }] })],
    ['a number', '42'],
    ['null', 'null'],
    ['only other keys', '{"status":"ok","note":"Fractions are fun","lesson_plan":"Teach fractions"}'],
    ['two objects, neither a plan', '{"lesson_plan":{"topic":"Fractions"},"meta":{"model":"nyela"}}'],
    ['blank objectives and empty activities', '{"objectives":["", "  "],"activities":[{"title":"","description":""}]}'],
    ['an empty text', ''],
  ])('%s gives neither objectives nor activities', (_, reply) => {
    expect(readAnswer(reply, CHOSEN, NOW)).toEqual({ objectives: null, activities: [] });
  });
});

describe('a note of one stage', () => {
  // A note that names its stages always reads as holding them, however few: one stage is one row, whatever else
  // the note gives beside it.
  it.each([
    ['beside a particular', { topic: 'Fractions', introduction: 'Sing a song about sharing.' }],
    ['alone', { introduction: 'Sing a song about sharing.' }],
    ['as a record', { introduction: { activity: 'Sing a song about sharing.' } }],
  ])('%s is that stage', (_, note) => {
    expect(rows(note)).toEqual([['Introduction', '45', 'Sing a song about sharing.']]);
  });
});

describe('a lesson note written as one text in the JSON', () => {
  const objectives = '1. Define a fraction\n2. Name its parts';
  it.each([
    ['steps under a part, after a title line and particulars that name nothing of their own', [
      'Mathematics — Primary 4 — First Term, Week 2', 'Topic: Fractions', 'Duration: 40 min', '', 'Lesson Presentation:',
      'Step 1 — Introduction – 5 min: Ask pupils to share an orange.', 'Step 2 — Halves – 30 min: Teacher cuts an orange into two equal parts.',
      'Step 3 — Evaluation – 10 min: Pupils shade one half.',
    ], null, [
      ['Introduction', '5', 'Lesson Presentation:\nAsk pupils to share an orange.'],
      ['Halves', '30', 'Teacher cuts an orange into two equal parts.'],
      ['Evaluation', '10', 'Pupils shade one half.'],
    ]],
    ['a name that leads with a colon into working under a stage\'s line, as its text', [
      'Step 1: Introduction (Time: 5 min)', 'Teacher asks a question.', '',
      'Step 2: Profit and loss account (Time: 20 min)', 'Worked example for a maize farm:', 'Sales of maize: 40 bags × ₦35,000 = ₦1,400,000',
      'Profit = ₦1,400,000 − ₦850,000 = ₦550,000', '', 'Step 3: Evaluation (Time: 10 min)', 'Pupils answer.', '', 'Conclusion', 'Teacher sums up.',
    ], null, [
      ['Introduction', '5', 'Teacher asks a question.'],
      ['Profit and loss account', '20', 'Worked example for a maize farm:\nSales of maize: 40 bags × ₦35,000 = ₦1,400,000\nProfit = ₦1,400,000 − ₦850,000 = ₦550,000'],
      ['Evaluation', '10', 'Pupils answer.'],
      ['Conclusion', '10', 'Teacher sums up.'],
    ]],
    ['minutes given before each step\'s name', [
      'Time: 5 minutes — Step 1: Collect data', 'Ask pupils their shoe sizes.', '', 'Time: 30 minutes — Step 2: The mean', 'Mean = 54 ÷ 9 = 6', '',
      'Time: 10 minutes — Step 3: Class exercise', 'Find the mean of 2, 4 and 6.',
    ], null, [
      ['Collect data', '5', 'Ask pupils their shoe sizes.'],
      ['The mean', '30', 'Mean = 54 ÷ 9 = 6'],
      ['Class exercise', '10', 'Find the mean of 2, 4 and 6.'],
    ]],
    ['stages named on lines alone under a title and the class, a list and names of their own in their text', [
      'Practical Class: Food Tests', 'Biology – SS 1', '', 'Introduction', 'Ask: What food class is found in yam?', '',
      'Procedure', '1. Starch: add iodine to mashed yam.', '2. Fat: rub groundnut on white paper.', '',
      'Results', 'Starch: blue-black. Fat: translucent spot.', '', 'Conclusion', 'Yam contains starch.',
    ], null, [
      ['Introduction', '12', 'Ask: What food class is found in yam?'],
      ['Procedure', '11', '1. Starch: add iodine to mashed yam.\n2. Fat: rub groundnut on white paper.'],
      ['Results', '11', 'Starch: blue-black. Fat: translucent spot.'],
      ['Conclusion', '11', 'Yam contains starch.'],
    ]],
    ['a table under a stage\'s label, its steps timed by the time column, each a row', [
      '**Objectives:**', '1. Define a fraction', '2. Name its parts', '',
      '**Introduction (5 minutes):** Teacher shows an orange.',
      '**Presentation:**',
      '| Step | Teacher\'s activity | Time |', '|---|---|---|',
      '| Step 1 | Cuts the orange into halves | 10 mins |', '| Step 2 | Names each part | 15 mins |',
      '**Conclusion:** Teacher sums up.',
    ], objectives, [
      ['Introduction', '5', 'Teacher shows an orange.'],
      // Each cell is shown after its column's name, as a table of the stages' is.
      ['Presentation: Step 1', '10', 'Teacher\'s activity: Cuts the orange into halves'],
      ['Presentation: Step 2', '15', 'Teacher\'s activity: Names each part'],
      ['Conclusion', '15', 'Teacher sums up.'],
    ]],
    ['a table under a stage\'s label whose rows name stages of their own', [
      '**Presentation:**', 'Step 1 (10 mins): Teacher cuts the orange.',
      '| Stage | Teacher\'s activity | Time |', '|---|---|---|',
      '| Evaluation | Asks what a half is | 5 mins |', '| Conclusion | Sums up | 5 mins |',
    ], null, [
      ['Presentation', '10', 'Step 1 (10 mins): Teacher cuts the orange.'],
      ['Evaluation', '5', 'Teacher\'s activity: Asks what a half is'],
      ['Conclusion', '5', 'Teacher\'s activity: Sums up'],
    ]],
    ['what the teacher and the pupils do, and a particular written in a stage, as its writing', [
      'INTRODUCTION (10 MINUTES)', "Teacher's activity: Shows a frog.", "Pupils' activity: Name it.",
      'PRESENTATION (30 MINUTES)', 'Kingdom: Animalia', 'Class: Amphibia', 'Teacher explains the class of the frog.',
    ], null, [
      ['INTRODUCTION', '10', "Teacher's activity: Shows a frog.\nPupils' activity: Name it."],
      ['PRESENTATION', '30', 'Kingdom: Animalia\nClass: Amphibia\nTeacher explains the class of the frog.'],
    ]],
    ['numbered stages after the objectives, and materials held on one line', [
      'Objectives:', '1. Define a fraction', '2. Name its parts', '', 'Materials: oranges, a knife', '',
      '1. Introduction (5 mins): Teacher greets.', '2. Presentation (30 mins): Teacher explains: a half is one of two equal parts.',
      '3. Evaluation: Pupils answer.',
    ], objectives, [
      ['Introduction', '5', 'Teacher greets.'],
      ['Presentation', '30', 'Teacher explains: a half is one of two equal parts.'],
      ['Evaluation', '10', 'Pupils answer.'],
    ]],
    // The objectives end at the blank line after them: what follows, which names no stage, is in neither.
    ['prose after the objectives', ['**Objectives:**', '', '1. Define a fraction', '2. Name its parts', '',
      'The teacher begins by showing an orange.', 'Pupils then fold paper.'], objectives, []],
  ])('reads %s', (_, lines, objectivesShown, rowsShown) => {
    const answer = { lesson_note: lines.join('\n') };
    expect(readAnswer(JSON.stringify(answer), CHOSEN, NOW).objectives).toBe(objectivesShown);
    expect(rows(answer)).toEqual(rowsShown);
  });
});

describe('a lesson note given as a list of its lines', () => {
  // Each line once read alone: the objectives took every line after them, and a heading over its lines named nothing.
  const stages = ['Introduction (5 mins): Teacher shows an orange.', 'Sharing (25 mins): Pupils cut oranges into halves.', 'Evaluation (15 mins): Pupils shade half a circle.'];
  const shown = [['Introduction', '5', 'Teacher shows an orange.'], ['Sharing', '25', 'Pupils cut oranges into halves.'], ['Evaluation', '15', 'Pupils shade half a circle.']];
  it.each([
    ['opening on its objectives, at the root', ['Objectives: Pupils should be able to: share a whole into halves.', ...stages, 'Assignment: Cut a paper into halves.']],
    ['with blank lines, under a key', { plan: ['Objectives: Pupils should be able to: share a whole into halves.', '', ...stages.flatMap((line) => [line, ''])] }],
    ['of Markdown headings', { plan: ['# Halves', '## Objectives', '- share a whole into halves.', '', ...stages.flatMap((line) => {
      const [name, text] = line.split(': ');
      return [`## ${name}`, text, ''];
    })] }],
  ])('%s', (_, answer) => {
    const read = readAnswer(JSON.stringify(answer), CHOSEN, NOW);
    expect(read.objectives).toBe('1. share a whole into halves.');
    expect(rows(answer)).toEqual(shown);
  });
});

describe('objectives marked as items on plain lines, one with an example after a colon', () => {
  // The example after the colon is the objective's own: the item is no stage named by its words.
  it.each([
    ['French', 'Objectifs :', ['nommer six couleurs', 'dire la couleur d\'un objet : « Le sac est rouge. »'], 'a) ', 'b) '],
    ['English', 'Objectives:', ['name the planets', 'state which is nearest: "Mercury is."'], '(i) ', '(ii) '],
  ])('reads the %s objectives whole in every carrier', (_, heading_, objectivesShown, first, second) => {
    const head = [heading_, `${first}${objectivesShown[0]}`, `${second}${objectivesShown[1]}`];
    const stages = ['Step 1: Revision (5 min)', 'Pupils count to ten.', '', 'Step 2: Game (35 min)', 'Pupils play.'];
    for (const answer of [[...head, '', ...stages].join('\n'), JSON.stringify({ lesson_note: [...head, '', ...stages].join('\n') }),
      JSON.stringify({ mode: 'whiteboard', steps: [[heading_], head.slice(1), ['Revision (5 min)'], ['Pupils count to ten.'], ['Game (35 min)'], ['Pupils play.']]
        .map((lines, i) => ({ action: i % 2 === 0 ? 'heading' : 'write', content: lines.join('\n') })) })]) {
      expect(readAnswer(answer, CHOSEN, NOW).objectives).toBe(objectivesShown.map((o, i) => `${i + 1}. ${o}`).join('\n'));
      expect(rows(answer)).toEqual([['Revision', '5', 'Pupils count to ten.'], ['Game', '35', 'Pupils play.']]);
    }
  });
});

describe('objectives, wherever they stand', () => {
  const shown = '1. Define a fraction\n2. Name its parts';
  // The same objectives as a note writes them: a lead-in, marks of its own, one to a line or run together.
  const FORMS: [string, string[]][] = [
    ['a lead-in and "(i) … (ii) …" on one line', ['At the end of the lesson, students should be able to: (i) Define a fraction (ii) Name its parts']],
    ['a lead-in line and lettered lines', ['Pupils should be able to:', 'a) Define a fraction', 'b) Name its parts']],
    ['numbered lines', ['1. Define a fraction', '2. Name its parts']],
    ['a lead-in ending in an ellipsis and bulleted lines', ['By the end of this lesson, learners will be able to…', '- Define a fraction', '- Name its parts']],
    ['"1." and "2." run together after "Objectives:"', ['Objectives: 1. Define a fraction 2. Name its parts']],
  ];
  const activities = ['Introduction (5 minutes)', 'Practice (35 minutes)'];
  const PLACES: [string, (lines: string[]) => unknown][] = [
    ['a JSON text', (lines) => ({ objectives: lines.join('\n'), activities })],
    ['a JSON list', (lines) => ({ learning_objectives: lines, activities })],
    ['the board', (lines) => ({ mode: 'whiteboard', steps: [
      { action: 'heading', content: 'Learning objectives' }, { action: 'write', content: lines.join('\n') },
      { action: 'heading', content: activities[0] }, { action: 'heading', content: activities[1] },
    ] })],
    ['a slide', (lines) => ({ mode: 'slideshow', slides: [
      { title: 'Lesson objectives', body: lines[0], bullets: lines.slice(1) }, { title: activities[0] }, { title: activities[1] },
    ] })],
  ];
  it.each(FORMS.flatMap(([form, lines]) => PLACES.map(([place, answer]) => [form, place, answer(lines)] as const)))(
    'reads %s in %s one to a line, numbered',
    (_, __, answer) => {
      expect(readAnswer(JSON.stringify(answer), CHOSEN, NOW).objectives).toBe(shown);
      expect(rows(answer).map(([title]) => title)).toEqual(['Introduction', 'Practice']);
    },
  );
});

describe('a model that repeats itself', () => {
  const heading = (content: string) => ({ action: 'heading', content, narration: '', duration: 4000 });
  // Each text is read in one pass: on texts this long, a pattern that tries a run again from each of its
  // places, or a read that goes into the text once for each repeated part, would hold the page for minutes.
  const objectivesAgain = `${'objectives and '.repeat(44)}x`;
  it.each([
    ['a heading of names of the objectives', { mode: 'whiteboard', steps: [
      heading('Warm-up (10 minutes)'), heading(objectivesAgain), heading('Pair work (30 minutes)'),
    ] }, [['Warm-up', '10', ''], ['Pair work', '30', '']]],
    // The heads name nothing: the line is shown as written with the activity after it.
    ['an activity of heads that name nothing', { activities: [`${'5 mins: '.repeat(7500)}Pair work`, 'Warm-up (10 minutes)'] },
      [['Warm-up', '10', `${'5 mins: '.repeat(7500)}Pair work`]]],
  ])('reads %s', (_, answer, rowsShown) => {
    expect(rows(answer)).toEqual(rowsShown);
  });

  it('reads a plain answer of labels, and shows the labels that open no activity as they were written', () => {
    const read = rows(`${'ACTIVITY: '.repeat(100_000)}x\nACTIVITY: Warm-up | 10 minutes\nCount in halves.`);
    expect(read.map(([title, minutes]) => [title, minutes])).toEqual([['ACTIVITY', '35'], ['Warm-up', '10']]);
    expect(read[0][2]).toMatch(/^(?:ACTIVITY: )+x$/);
    expect(read[1][2]).toBe('Count in halves.');
  });
});

describe('steps nested inside steps', () => {
  // A stage whose steps each hold the next, thousands deep: read in one pass and within the stack, the stage
  // keeping every step's text and the minutes written on them.
  const nested = (depth: number) => {
    let steps: unknown = `Pupils shade part ${depth + 1}. (1 minute)`;
    for (let i = depth; i > 0; i--) steps = { step: `Step ${i}`, activity: `Teacher shows part ${i}.`, time: '1 minute', steps };
    return { objectives: ['Define a fraction'], introduction: 'Teacher greets the class. (5 minutes)', presentation: steps };
  };
  it.each([10, 2000])('keeps %i levels of steps in their stage', (depth) => {
    const [introduction, presentation, ...others] = rows(nested(depth), 40);
    expect(others).toEqual([]);
    expect(introduction).toEqual(['Introduction', '5', 'Teacher greets the class. (5 minutes)']);
    expect(presentation[0]).toBe('Presentation');
    for (const part of [1, Math.ceil(depth / 2), depth]) expect(presentation[2]).toContain(`Teacher shows part ${part}.`);
    expect(presentation[2]).toContain(`Pupils shade part ${depth + 1}. (1 minute)`);
  });
});

describe('a lesson note written in ways a model may choose', () => {
  // Each note gives Introduction (5 minutes) and Evaluation (10 minutes) in some way, beside what is no stage.
  const two = { introduction: 'Teacher greets. (5 mins)', evaluation: 'Pupils answer. (10 mins)' };
  const twoRows = [['Introduction', '5', 'Teacher greets. (5 mins)'], ['Evaluation', '10', 'Pupils answer. (10 mins)']];
  it.each([
    ['a particular given as a number', { week: 6, number_in_class: 35, ...two }, twoRows],
    ['particulars grouped in a record', { lesson_details: { topic: 'Air', duration: '40 minutes' }, ...two }, twoRows],
    ['the stages under a stage\'s key, beside the objectives', { objectives: ['Use the comma'],
      lesson_development: ['Introduction (5 minutes): Teacher greets.', 'Evaluation (10 minutes): Pupils answer.'] },
    [['Introduction', '5', 'Teacher greets.'], ['Evaluation', '10', 'Pupils answer.']]],
    ['steps after bullets', { note: 'Introduction: Teacher greets. (5 mins)\n\nPresentation:\n- Step 1 (5 mins): Teacher decants.\n' +
      '- Step 2 (10 mins): Students filter.' },
    [['Introduction', '5', 'Teacher greets. (5 mins)'], ['Presentation: Step 1', '5', 'Teacher decants.'], ['Presentation: Step 2', '10', 'Students filter.']]],
    ['a stage named by its place whose steps count again from 1', { note: 'Step 1: Introduction (5 minutes)\nTeacher greets.\n\n' +
      'Step 2: Presentation (20 minutes)\nStep 1: Teacher decants.\nStep 2: Students filter.' },
    [['Introduction', '5', 'Teacher greets.'], ['Presentation', '20', 'Step 1: Teacher decants.\nStep 2: Students filter.']]],
    ['a stage of the pupils\' activity among the stages', { procedure: [{ stage: 'Introduction', time: '5 mins', activity: 'Teacher greets.' },
      { stage: "Pupils' Activity", time: '15 mins', activity: 'Pupils write a draft.' }] },
    [['Introduction', '5', 'Teacher greets.'], ["Pupils' Activity", '15', 'Pupils write a draft.']]],
    ['minutes in words with their digits', { introduction: 'Time: Five (5) minutes\nTeacher tells a story.', evaluation: { time: 'ten (10) mins',
      activity: 'Pupils answer.' } }, [['Introduction', '5', 'Teacher tells a story.'], ['Evaluation', '10', 'Pupils answer.']]],
    ['minutes given apart with their total', { introduction: 'Teacher greets.', evaluation: 'Pupils answer.',
      time_allocation: 'Introduction: 5 mins; Evaluation: 10 mins. Total: 15 mins' },
    [['Introduction', '5', 'Teacher greets.'], ['Evaluation', '10', 'Pupils answer.']]],
    ['minutes given apart by the stages\' places', { step1_introduction: 'Teacher greets.', step1_time: '5 mins', step2_evaluation: 'Pupils answer.',
      step2_time: '10 mins' }, [['Introduction', '5', 'Teacher greets.'], ['Evaluation', '10', 'Pupils answer.']]],
    ['a stage\'s text under "notes"', { stages: [{ stage: 'Introduction', time: '5 mins', notes: 'Teacher greets.' },
      { stage: 'Evaluation', allotted_time: '10 mins', notes: 'Pupils answer.' }] },
    [['Introduction', '5', 'Teacher greets.'], ['Evaluation', '10', 'Pupils answer.']]],
    ['one-line items with their minutes last', { activities: ['Introduction | Teacher reads: "It is a zoo." | 5 mins',
      'Evaluation | Pupils answer. | 10 mins'] }, [['Introduction', '5', 'Teacher reads: "It is a zoo."'], ['Evaluation', '10', 'Pupils answer.']]],
    ['stages named only for one side, each timed by a field', { activities: [
      { stage: "Teacher's Activity", duration: 5, description: 'Teacher greets.' }, { stage: "Pupils' Activity", duration: 10, description: 'Pupils answer.' }] },
    [["Teacher's Activity", '5', 'Teacher greets.'], ["Pupils' Activity", '10', 'Pupils answer.']]],
    ['bulleted stages, one of a name of its own', { note: 'Objectives:\nDefine a fraction\n\n- Sharing oranges: Teacher greets.\n\n' +
      '- Evaluation (10 minutes): Pupils answer.' }, [['Sharing oranges', '30', 'Teacher greets.'], ['Evaluation', '10', 'Pupils answer.']]],
    ['what the teacher does, without a stop, as the one line under a stage\'s key', { objectives: ['Define a fraction'],
      '**Sharing oranges:**': ['Teacher: Shows an orange cut into four'], '**Evaluation (10 minutes):**': ['Teacher: Asks what a half is'] },
    [['Sharing oranges', '30', 'Teacher: Shows an orange cut into four'], ['Evaluation', '10', 'Teacher: Asks what a half is']]],
    ['the teacher\'s name among the particulars in a group', { lesson_info: ['Teacher: Mrs. Adaeze Okafor', 'Class: Primary 4'], ...two }, twoRows],
    ['one stage keyed in capitals beside the objectives', { OBJECTIVES: ['Define a fraction'], 'SHARING ORANGES': 'Teacher greets.' },
      [['SHARING ORANGES', '40', 'Teacher greets.']]],
    ['a stage\'s record whose activity is a sentence, beside an example', { introduction: { activity: 'Teacher greets.', time: '5 mins' },
      evaluation: { activity: 'Pupils fold paper strips.', example: '2x + 3 = 7', time: '10 mins' } },
    [['Introduction', '5', 'Teacher greets.'], ['Evaluation', '10', 'Pupils fold paper strips.\n2x + 3 = 7']]],
    ['one stage keyed as the prompt\'s activity line beside the objectives', { 'OBJECTIVES:': ['Define a fraction'], 'ACTIVITY: Sharing oranges': 'Teacher greets.' },
      [['Sharing oranges', '40', 'Teacher greets.']]],
    ['one bulleted stage of a name of its own, its text saying who does what, an assessment indented under it', {
      note: 'Objectives:\nDefine a fraction\n\n• Sharing oranges: Teacher greets.\n  Assessment: Pupils shade one half.' },
    [['Sharing oranges', '40', 'Teacher greets.\nAssessment: Pupils shade one half.']]],
    ['a numbered stage of a name of its own on the board, its assessment in a write step of its own', { mode: 'whiteboard', steps: [
      { action: 'write', content: 'Objectives:\nDefine a fraction' }, { action: 'write', content: '1. Sharing oranges: Teacher greets.' },
      { action: 'write', content: 'Assessment: Pupils shade one half.' }] },
    [['Sharing oranges', '40', 'Teacher greets.\nAssessment: Pupils shade one half.']]],
    ['bulleted words and their meanings after the objectives, which are no stages', {
      note: 'Objectives:\nDefine a fraction\n\n- Numerator: the top number\n- Denominator: the bottom number' }, []],
    ['what one side does, set among the stages, with the stage it follows', { introduction: 'Teacher greets. (5 mins)',
      teacher: 'Explains the lesson.', evaluation: 'Pupils answer. (10 mins)' },
    [['Introduction', '5', 'Teacher greets. (5 mins)\nTeacher: Explains the lesson.'], ['Evaluation', '10', 'Pupils answer. (10 mins)']]],
    ['a table with line breaks in its cells', { note: '| Stage | Activity | Time |\n|---|---|---|\n| Introduction | Teacher greets.<br>Pupils sing. | 5 mins |\n' +
      '| Evaluation | Pupils answer. | 10 mins |' }, [['Introduction', '5', 'Teacher greets.\nPupils sing.'], ['Evaluation', '10', 'Pupils answer.']]],
  ])('reads %s', (_, note, rowsShown) => {
    expect(rows(note, 40).slice(0, rowsShown.length)).toEqual(rowsShown);
    expect(rows(note, 40)).toHaveLength(rowsShown.length);
  });

  it('reads objectives tagged by their domain', () => {
    const note = { objectives: [{ domain: 'cognitive', objective: 'Name three diseases' }, { domain: 'affective', objective: 'Show concern' }], ...two };
    expect(readAnswer(JSON.stringify(note), 40, NOW).objectives).toBe('1. Name three diseases\n2. Show concern');
  });
});
