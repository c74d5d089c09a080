// What the classroom's browser tests share: a teacher signed in through the scripted bridge, and the
// lessons and replies Nyela's commands give.

import { DASHBOARD_READS, TEACHER_USER as TEACHER } from './harness.mjs';

/** The bridge answers every page needs to sign a teacher in; the test adds the classroom's. */
export const SIGN_IN = {
  login: { resolve: { user: TEACHER, success: true, message: 'Login successful' } },
  get_setting: { lookup: { arg: 'key', values: {} } },
  ...DASHBOARD_READS,
  set_setting: { resolve: null },
  stop_speaking: { resolve: null },
  stt_available: { resolve: false },
};

/** Signs the teacher in and opens the classroom from the header, as a teacher would. */
export async function openClassroom(harness, page) {
  await page.goto(`${harness.url}/login`);
  await page.getByLabel('Username').fill('teacher');
  await page.getByLabel('Password', { exact: true }).fill('mentor4821');
  await page.getByRole('button', { name: 'Sign In' }).click();
  await page.waitForURL('**/dashboard');
  await page.getByRole('link', { name: 'Teach' }).first().click();
  await page.getByRole('heading', { name: 'Teach a Class' }).waitFor();
}

/** Types the topic and starts the class. */
export async function startClass(page, topic) {
  await page.getByPlaceholder('Topic — e.g. Adding fractions').fill(topic);
  await page.getByRole('button', { name: 'Start Class' }).click();
}

/** The calls the page made so far, without the sign-in's and the dashboard's. */
export async function classroomCalls(calls) {
  const elsewhere = ['login', 'get_setting', 'set_setting', ...Object.keys(DASHBOARD_READS)];
  return (await calls()).filter((c) => !elsewhere.includes(c.name));
}

export const step = (action, content, narration) => ({ action, content, narration });

export const SEGMENT_SAME = {
  title: 'Same denominators',
  board_steps: [
    step('heading', 'Adding Fractions', 'Today we add fractions.'),
    step('write', 'When the bottoms match, add the tops.', 'Look at the denominators first.'),
    step('equation', '$$\\frac{1}{4} + \\frac{2}{4} = \\frac{3}{4}$$', 'One quarter plus two quarters is three quarters.'),
    step('highlight', 'Keep the denominator the same!', 'Never add the denominators.'),
  ],
  check_question: 'What is 1/5 + 2/5?',
};

export const SEGMENT_DIFFERENT = {
  title: 'Different denominators',
  board_steps: [
    step('write', 'Find a common denominator first.', ''),
    step('diagram', 'Two pizzas: one in halves, one in quarters', 'Picture two pizzas.'),
  ],
  check_question: 'What is 1/2 + 1/4?',
};

/** A stored lesson of two segments, as get_generated_lesson returns it. */
export const STORED_LESSON = {
  subject: 'Mathematics',
  class_level: 'JSS1',
  topic: 'Adding  Fractions',
  title: 'Adding Fractions',
  segments: [SEGMENT_SAME, SEGMENT_DIFFERENT],
};

/** A live lesson: the plan, and the segment for each segmentIndex (counted from 1). */
export const PLAN = { title: 'Adding Fractions', segment_titles: ['Same denominators', 'Different denominators', 'Word problems'] };
const teaching = ({ board_steps, check_question }) => ({ board_steps, check_question });
export const SEGMENTS_BY_INDEX = {
  1: teaching(SEGMENT_SAME),
  2: teaching(SEGMENT_DIFFERENT),
  3: { board_steps: [step('write', 'Ada ate 1/4 of a cake and Bola 2/4.', 'A story.')], check_question: 'How much did they eat?' },
};
