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
    ['minutes without a line break', 'ACTIVITY: Drill | 10 minutes of drill\nGo', null, 0],
    // In JSON mode a plain answer comes as a JSON text.
    ['labelled lines in a JSON text', JSON.stringify('OBJECTIVES:\nAdd\nACTIVITIES:\nACTIVITY: Drill | 10 minutes\nGo'), 'Add', 1],
  ])('an answer with %s', (_, answer, objectives, blocks) => {
    const found = readAnswer(answer, CHOSEN, NOW);
    expect(found.objectives).toBe(objectives);
    expect(found.activities).toHaveLength(blocks);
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
      objectives: 'Compare fractions',
      activities: [{ id: `${NOW}0`, title: 'Drill', duration: '15', description: 'Go' }],
    });
  });

  it.each([
    [15, '15'],
    ['15 minutes', '15'],
    ['  7.5 min', '7.5'],
    ['about ten minutes', ''],
    [-5, ''],
    [null, ''],
    [undefined, ''],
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
        'Exit\nticket',
      ],
    });
    expect(readAnswer(reply, CHOSEN, NOW)).toEqual({
      objectives: null,
      activities: [
        { id: `${NOW}0`, title: 'Pairs work', duration: '10', description: 'Share {"bread": 1}' },
        { id: `${NOW}1`, title: 'Exit ticket', duration: '', description: '' },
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
    ['a plan wrapped in "plan" beside other texts', { status: 'ok', note: 'Here you are', plan: { Objectives: objectives, Activities: activities } },
      numbered, activityRows],
    ['close key names', { learning_objectives: objectives, lesson_activities: activities }, numbered, activityRows],
    ['close key names in other cases, with "-" and blanks', { 'Lesson-Objectives': objectives, 'LESSON ACTIVITIES': activities }, numbered, activityRows],
    ['close key names inside a wrapper', { lesson_plan: { learning_objectives: objectives, lesson_activities: activities } }, numbered, activityRows],
    ['activities as labelled texts',
      { objectives, activities: ['Warm-up | 10 minutes', 'ACTIVITY: Pairs | groups | 25 minutes', 'Exit ticket|10 minute'] }, numbered,
      [['Warm-up', '10', ''], ['Pairs | groups', '25', ''], ['Exit ticket', '10', '']]],
    ['a labelled text with its description', { activities: ['Warm-up | 10 minutes\nMental sums.'] }, null, [['Warm-up', '10', 'Mental sums.']]],
    // Without any minutes the activities share the chosen duration.
    ['activities as plain titles', { objectives, activities: ['Warm-up', 'Guided practice', 'Exit ticket', 'Homework'] }, numbered,
      [['Warm-up', '12', ''], ['Guided practice', '11', ''], ['Exit ticket', '11', ''], ['Homework', '11', '']]],
    ['activities without minutes', { activities: [{ title: 'Warm-up', description: 'Sums.' }, { title: 'Practice', description: 'Pairs.' }] }, null,
      [['Warm-up', '23', 'Sums.'], ['Practice', '22', 'Pairs.']]],
    ['the labelled text under a key', { lesson_plan: 'OBJECTIVES:\n1. Compare fractions\nACTIVITIES:\nACTIVITY: Drill | 5 minutes\nGo' },
      '1. Compare fractions', [['Drill', '5', 'Go']]],
    ['a lesson wrapped in "lesson"', { lesson: { title: 'Fractions', mode: 'slideshow', slides: [{ title: 'Halves', narration: 'Two equal parts.' }] } },
      null, [['Halves', '45', 'Two equal parts.']]],
  ])('reads %s', (_, answer, objectivesShown, rowsShown) => {
    for (const reply of [JSON.stringify(answer, null, 2), answer]) {
      expect(readAnswer(reply, CHOSEN, NOW).objectives).toBe(objectivesShown);
      expect(rows(reply)).toEqual(rowsShown);
    }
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

  it('makes each whiteboard section an activity titled by its heading, described by its narrations, timed in proportion', () => {
    expect(rows(BOARD)).toEqual([
      ['Adding Fractions', '3', 'How do we add a half and a quarter?'],
      ['What is a fraction?', '10', 'First, what is a fraction?\nOne slice of an orange is a fraction of it.\nOne half is one of two equal parts.'],
      ['Adding fractions', '14', 'Now let us add.\nTwo quarters and one quarter make three quarters.\nMake the denominators the same first.'],
      ['Practice', '18', 'Try these.\nFold the strips into thirds and sixths.'],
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
    ] }, [['Squares', '45', 'x squared.\nTimes itself.']]],
    ['a worded step cut short when the title is formula or missing', { title: '$x^2$', steps: [
      { action: 'equation', content: 'x^2' },
      { action: 'write', content: '$3^2 = 9$' },
      { action: 'write', content: 'The square of a number is that number multiplied by itself, as we see on the board today. It grows fast.' },
    ] }, [['The square of a number is that number multiplied…', '45', '']]],
    ['the first sentence of a worded step', { steps: [{ action: 'write', content: 'Squares grow fast. Watch this.\nx_{1}' }] },
      [['Squares grow fast', '45', '']]],
    ['a worded step after a heading that is formula source', { title: 'Squares', steps: [
      { action: 'heading', content: '\\textbf{Squares}', duration: 4000 },
      { action: 'equation', content: 'a_{n} = n^2', narration: 'Each term is a square.', duration: 4000 },
      { action: 'highlight', content: 'Squares of whole numbers', duration: 4000 },
    ] }, [['Squares of whole numbers', '45', 'Each term is a square.']]],
    ['the narration when no step is worded', { steps: [{ action: 'equation', content: '\\sqrt{16}=4', narration: 'The square root of sixteen is four. Check it.' }] },
      [['The square root of sixteen is four', '45', 'The square root of sixteen is four. Check it.']]],
  ])('titles a section in words: %s', (_, lesson, rowsShown) => {
    expect(rows(JSON.stringify({ mode: 'whiteboard', ...lesson }))).toEqual(rowsShown);
  });

  it('makes each slide an activity titled by its title in words, described by its narration or else its worded body', () => {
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
      ['What is a fraction?', '2', 'A fraction is part of a whole.'],
      ['One half', '28', 'One half'],
      ['Four equal parts', '15', ''],
    ]);
  });

  it('makes each narrated segment an activity titled by a key point or its visual, described by its narration', () => {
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
      ['Equal parts make fractions', '11', 'Here is a pizza in eight slices.'],
      ['Three of the eight slices are eaten', '23', 'Three of the eight slices are eaten.'],
      ['Fair shares', '11', 'Share it fairly.'],
    ]);
  });

  it('prefers the plan\'s own activities, then the first list with a usable part', () => {
    const step = { action: 'heading', content: 'Step', narration: 'Said', duration: 4000 };
    expect(rows(JSON.stringify({ Steps: [step], activities: [{ title: 'Own', duration: 5, description: '' }] }))).toEqual([['Own', '5', '']]);
    expect(rows(JSON.stringify({ activities: [{}], slides: [{ notes: 'x' }], SEGMENTS: [{ visual: 'Map', duration: 8000 }] })))
      .toEqual([['Map', '45', '']]);
  });
});

describe('an answer with nothing usable', () => {
  it.each([
    ['an empty lesson', '{"title":"Fractions","mode":"whiteboard","steps":[]}'],
    ['a lesson of formula source only', '{"mode":"whiteboard","steps":[{"action":"equation","content":"\\\\frac{1}{2}"},{"action":"heading","content":"$x^2$"}]}'],
    ['a list', '[{"title":"Drill","duration":5}]'],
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
