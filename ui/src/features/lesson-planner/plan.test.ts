import { describe, expect, it } from 'vitest';
import { INITIAL_ACTIVITIES, lessonData, readAnswer, totalMinutes } from './plan';
import { lessonPlanPrompt } from './texts';

const NOW = 1_700_000_000_000;

describe('reading the model\'s answer', () => {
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
    ['neither', '{"title":"Fractions","steps":[]}', null, 0],
    ['objectives only', 'OBJECTIVES:\nAdd fractions', 'Add fractions', 0],
    ['activities only', 'ACTIVITY: Drill | 10 minutes\nTimes tables', null, 1],
    // Without "ACTIVITIES:" the objectives run to the end, blocks included.
    ['no ACTIVITIES: line', 'OBJECTIVES: Add\nACTIVITY: Drill | 10 minutes\nGo', 'Add\nACTIVITY: Drill | 10 minutes\nGo', 1],
    ['minutes without a line break', 'ACTIVITY: Drill | 10 minutes of drill\nGo', null, 0],
  ])('an answer with %s', (_, answer, objectives, blocks) => {
    const found = readAnswer(answer, NOW);
    expect(found.objectives).toBe(objectives);
    expect(found.activities).toHaveLength(blocks);
  });
});

describe('the plan', () => {
  it('adds up each row\'s leading whole minutes', () => {
    expect(totalMinutes(INITIAL_ACTIVITIES)).toBe(45);
    expect(totalMinutes([{ duration: '5' }, { duration: '' }, { duration: '7' }, { duration: '12.5' }, { duration: 'ten' }])).toBe(24);
  });

  it('stores compact JSON with its keys in order and the topic as typed', () => {
    const data = lessonData({
      subject: 'Mathematics',
      classLevel: 'JSS2',
      topic: '  Linear Equations',
      duration: '40',
      objectives: 'Solve 2x + 5 = 15',
      activities: [{ id: '1', title: 'Intro', duration: '5', description: '' }],
    });
    expect(data).toBe(
      '{"subject":"Mathematics","classLevel":"JSS2","topic":"  Linear Equations","duration":"40",' +
        '"objectives":"Solve 2x + 5 = 15","activities":[{"id":"1","title":"Intro","duration":"5","description":""}]}',
    );
  });

  it('asks for the labelled plain-text form', () => {
    const prompt = lessonPlanPrompt('Fractions', 'Mathematics', 'Pry 5', '45').split('\n');
    expect(prompt).toHaveLength(17);
    expect(prompt[0]).toBe('Create a detailed lesson plan for teaching "Fractions" in Mathematics to Pry 5 students. Duration: 45 minutes.');
    expect(prompt[16]).toBe(
      '(Include 4-6 activities that add up to 45 minutes total. Make activities specific to the Nigerian NERDC curriculum.)',
    );
  });
});
