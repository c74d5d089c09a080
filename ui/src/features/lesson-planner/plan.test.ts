import { describe, expect, it } from 'vitest';
import { INITIAL_ACTIVITIES, lessonData, totalMinutes } from './plan';
import { generationFailed, lessonPlanPrompt } from './texts';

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

it.each([
  ['Cannot reach the local model server', 'AI generation failed: Cannot reach the local model server. You can still fill in the plan manually.'],
  ['Cannot reach the local model server.', 'AI generation failed: Cannot reach the local model server. You can still fill in the plan manually.'],
  ['Is the model server running?', 'AI generation failed: Is the model server running? You can still fill in the plan manually.'],
])('the failure sentence around %j ends it with one stop', (error, sentence) => {
  expect(generationFailed(error)).toBe(sentence);
});
