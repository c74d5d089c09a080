import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const NOW = 1_700_000_000_000;

/** The rows without their ids, as [title, minutes, description]. */
const rows = (reply: unknown) => readAnswer(reply, NOW).activities.map((a) => [a.title, a.duration, a.description]);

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
    expect(readAnswer(answer, NOW)).toEqual({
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
    const found = readAnswer(answer, NOW);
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
    expect(readAnswer(reply, NOW)).toEqual({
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
    expect(readAnswer(reply, NOW)).toEqual({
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
    expect(rows(JSON.stringify({ activities: [{ title: 'Drill', duration, description: 'Go' }] }))).toEqual([['Drill', minutes, 'Go']]);
  });

  it('keeps texts only: no JSON ever lands in a field, and a title stands on one line', () => {
    const reply = JSON.stringify({
      objectives: { first: 'OBJECTIVES: Compare' },
      activities: [
        'A text is not an activity',
        { title: { text: 'Drill' }, duration: { minutes: 5 }, description: ['Go'] },
        { title: 'Pairs\n  work', duration: 10, description: 'Share {"bread": 1}' },
      ],
    });
    expect(readAnswer(reply, NOW)).toEqual({
      objectives: null,
      activities: [{ id: `${NOW}0`, title: 'Pairs work', duration: '10', description: 'Share {"bread": 1}' }],
    });
  });
});

describe('a lesson of the teaching assistant', () => {
  it.each([
    ['steps', 'content', 'whiteboard'],
    ['slides', 'title', 'slideshow'],
    ['segments', 'visual', 'narrated'],
  ])('makes each of its %s an activity, titled by its %s', (list, titleKey, mode) => {
    const reply = JSON.stringify({
      title: 'Fractions',
      subject: 'Mathematics',
      classLevel: 'Pry 5',
      mode,
      [list]: [
        { [titleKey]: 'What is a fraction?', narration: 'A fraction is part of a whole.', duration: 4000 },
        { [titleKey]: 'Halves', narration: 'Two equal parts.', duration: 60_000 },
        { [titleKey]: 'Quarters', narration: 'Four equal parts.', duration: 60_001 },
        { [titleKey]: 'Eighths', narration: 'Eight equal parts.', duration: '150000' },
        { [titleKey]: 'Review', narration: 'Let us recall.', duration: 0 },
        { [titleKey]: 'Goodbye', narration: 'Well done.' },
      ],
    });
    expect(readAnswer(reply, NOW)).toEqual({
      objectives: null,
      activities: [
        { id: `${NOW}0`, title: 'What is a fraction?', duration: '1', description: 'A fraction is part of a whole.' },
        { id: `${NOW}1`, title: 'Halves', duration: '1', description: 'Two equal parts.' },
        { id: `${NOW}2`, title: 'Quarters', duration: '2', description: 'Four equal parts.' },
        { id: `${NOW}3`, title: 'Eighths', duration: '3', description: 'Eight equal parts.' },
        { id: `${NOW}4`, title: 'Review', duration: '1', description: 'Let us recall.' },
        { id: `${NOW}5`, title: 'Goodbye', duration: '', description: 'Well done.' },
      ],
    });
  });

  it('prefers the plan\'s own activities, then the first list with a usable part', () => {
    const step = { content: 'Step', narration: 'Said', duration: 4000 };
    expect(rows(JSON.stringify({ Steps: [step], activities: [{ title: 'Own', duration: 5, description: '' }] }))).toEqual([['Own', '5', '']]);
    expect(rows(JSON.stringify({ activities: [{}], slides: [{ notes: 'x' }], SEGMENTS: [{ visual: 'Map', duration: 8000 }] })))
      .toEqual([['Map', '1', '']]);
  });
});

describe('an answer with nothing usable', () => {
  it.each([
    ['an empty lesson', '{"title":"Fractions","mode":"whiteboard","steps":[]}'],
    ['a list', '[{"title":"Drill","duration":5}]'],
    ['a number', '42'],
    ['null', 'null'],
    ['only other keys', '{"lesson_plan":"OBJECTIVES: Compare\\nACTIVITY: Drill | 5 minutes\\nGo"}'],
    ['blank objectives and empty activities', '{"objectives":["", "  "],"activities":[{"title":"","description":""}]}'],
    ['an empty text', ''],
  ])('%s gives neither objectives nor activities', (_, reply) => {
    expect(readAnswer(reply, NOW)).toEqual({ objectives: null, activities: [] });
  });
});
