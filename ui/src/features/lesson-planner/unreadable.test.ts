// Answers the planner can make no rows of, or only some: whatever JSON comes back, the reader gives rows, or none
// and the page says so; it never fails with an error of its own. Activities that are nothing but minutes are none,
// and the objectives beside them are kept.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readAnswer, type AnswerPlan } from './answer';

const NOW = 1_700_000_000_000;
const CHOSEN = 45;
const SEED = 70;

/** Whether a reading is one the page can show: a text in every field. */
const wellFormed = (plan: AnswerPlan) =>
  (plan.objectives === null || typeof plan.objectives === 'string') &&
  plan.activities.every((a) => [a.id, a.title, a.duration, a.description].every((field) => typeof field === 'string'));

// Keys and texts of the shapes the model writes (a record of activities, whiteboard steps, slides, segments, a
// note), so that arbitrary values land where the reader looks for a plan, beside keys of any other name.
const KEYS = ['title', 'topic', 'objectives', 'activities', 'steps', 'action', 'content', 'narration', 'slides', 'bullets',
  'segments', 'visual', 'key_points', 'duration', 'time', 'minutes', 'description', 'lesson_note', 'lesson', 'mode', 'introduction'];
const TEXTS = ['', ' ', 'Introduction', 'heading', 'write', 'Time: 5 minutes', '10 mins', '(5 mins)', 'Step I', '**Step II: Practice**',
  '## Introduction', '- ', '1. Name nouns', 'Teacher shows a goat.', 'Objectives:', 'Assignment:', '2*3 = 6', 'H_2O', '$x^2$', '|a|b|\n|-|-|'];
const lessonish = fc.letrec((tie) => ({
  value: fc.oneof(
    { depthSize: 'small', withCrossShrink: true },
    fc.constantFrom(null, true, 0, 5, 10, -1, 2.5),
    fc.constantFrom(...TEXTS),
    fc.string(),
    fc.array(tie('value'), { maxLength: 4 }),
    fc.dictionary(fc.oneof(fc.constantFrom(...KEYS), fc.string()), tie('value'), { maxKeys: 5 }),
  ),
})).value;

describe('the reader never fails', () => {
  // Each property runs the same answers every time (one seed); fast-check shrinks a failure to its smallest answer.
  it.each([
    ['any JSON value', fc.jsonValue(), 4000],
    ['any JSON text', fc.json(), 4000],
    ['any JSON value in the shapes of a lesson', lessonish, 4000],
    ['any JSON text in the shapes of a lesson', lessonish.map((v) => JSON.stringify(v)), 2000],
  ] as const)('%s gives rows or none', (_, answers, numRuns) => {
    fc.assert(
      fc.property(answers as fc.Arbitrary<unknown>, (answer) => wellFormed(readAnswer(answer, CHOSEN, NOW))),
      { seed: SEED, numRuns },
    );
  });

  // Entries that hold nothing but empty values once failed the reader ("Cannot read properties of undefined").
  it.each([
    ['a whiteboard heading with no words', { title: '', mode: 'whiteboard', steps: [{ action: 'heading', content: '', narration: '' }] }, []],
    ['a slide with no words', { title: '', slides: [{ title: '', bullets: [], narration: '' }] }, []],
    ['a narrated segment with no words', { title: '', segments: [{ title: '', narration: '', visual: '' }] }, []],
    ['narrated segments of minutes alone', { title: 'Nouns', segments: [{ title: '', narration: '', duration: 10 }, { duration: 15 }] }, []],
    ['a stage of empty lists', { introduction: [[null], null] }, [['Introduction', '45', '']]],
    ['a JSON text of a whiteboard heading with no words', JSON.stringify({ title: '', mode: 'whiteboard', steps: [{ action: 'heading', content: '', narration: '' }] }), []],
    ['a heading with no words after a section', { title: 'Nouns', steps: [{ action: 'heading', content: 'Introduction', narration: 'Hello.' }, { action: 'heading', content: '', narration: '' }] },
      [['Introduction', '45', 'Hello.']]],
  ])('%s gives rows or none', (_, answer, expected) => {
    expect(readAnswer(answer, CHOSEN, NOW).activities.map((a) => [a.title, a.duration, a.description])).toEqual(expected);
  });
});

describe('activities that cannot be read', () => {
  const objectives = ['Name nouns', 'Use nouns'];
  const shown = '1. Name nouns\n2. Use nouns';
  // The page then says "Nyela's answer held no activities that the planner could read", and shows the objectives.
  it.each([
    ['a record of minutes alone', { objectives, activities: [10, 15, 15, 5] }],
    ['the same record as a JSON text', JSON.stringify({ objectives, activities: [10, 15, 15, 5] })],
    ['a titled record of minutes alone', { title: 'Nouns', objectives, activities: [10, 15, 15, 5] }],
    ['a record of minutes alone inside the lesson', { lesson: { title: 'Nouns', objectives, activities: [10, 15, 15, 5] } }],
    ['activities of minutes alone as records', { objectives, activities: [{ duration: '10 minutes' }, { time: 15 }] }],
    ['activities of minutes alone as texts', { objectives, activities: ['10 minutes', '15 minutes'] }],
    ['activities with empty titles', { objectives, activities: [{ title: null, duration: 10 }, { title: '', duration: 15, description: '' }] }],
    ['slides: a slide of minutes alone', { title: 'Nouns', slides: [{ title: 'Objectives', content: objectives }, { title: '', content: null, duration: 10 }] }],
    ['narrated segments of minutes alone', { title: 'Nouns', objectives, segments: [{ title: '', narration: '', duration: 10 }, { duration: 15 }] }],
    ['a Markdown note of minutes alone', { lesson_note: `## Objectives\n1. Name nouns\n2. Use nouns\n\n## Activities\n- 10 minutes\n- 15 minutes` }],
    ['labelled lines without activity blocks', 'OBJECTIVES:\n1. Name nouns\n2. Use nouns\n\nACTIVITIES:\n10\n15\n15\n5'],
  ])('%s keeps the objectives and gives no rows', (_, answer) => {
    expect(readAnswer(answer, CHOSEN, NOW)).toEqual({ objectives: shown, activities: [] });
  });

  // A note that is one stage stays one: by its stage's name, or by what it says happens.
  it.each([
    ['named as a stage, with its minutes', { introduction: { time: '5 mins' } }, [['Introduction', '5', '']]],
    ['titled, saying what happens', { title: 'Nouns', objectives, activities: 'Pupils name things in the class.' }, [['Nouns', '45', 'Pupils name things in the class.']]],
  ])('a note of one stage %s is read', (_, answer, expected) => {
    expect(readAnswer(answer, CHOSEN, NOW).activities.map((a) => [a.title, a.duration, a.description])).toEqual(expected);
  });
});
