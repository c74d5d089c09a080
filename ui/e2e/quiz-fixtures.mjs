// Records the quiz tests script the bridge with.

export { TEACHER_USER as TEACHER } from './harness.mjs';

export const STUDENT = {
  id: 'user-s5',
  username: 'zainab',
  full_name: 'Zainab Ibrahim',
  role: 'student',
  student_id: 's5',
  created_at: '2026-01-01T08:00:00+00:00',
};

const subject = (id, name, class_level) => ({ id, name, icon: null, class_level, description: null });
export const topic = (id, name, sort_order) => ({
  id,
  subject_id: id.replace(/-t\d+$/, ''),
  name,
  description: null,
  sort_order,
  is_locked: false,
  is_taught: true,
  estimated_minutes: 40,
});

// Ordered by name, as get_subjects answers: "Mathematics" once per class level.
export const SUBJECTS = [
  subject('eng-pry5', 'English', 'Pry 5'),
  subject('maths-pry5', 'Mathematics', 'Pry 5'),
  subject('maths-jss1', 'Mathematics', 'JSS1'),
  subject('soc-pry5', 'Social Studies', 'Pry 5'),
];

export const TOPICS = {
  'eng-pry5': [topic('eng-pry5-t1', 'Parts of Speech', 1), topic('eng-pry5-t2', 'Tenses', 2)],
  'maths-pry5': [topic('maths-pry5-t1', 'Whole Numbers', 1), topic('maths-pry5-t2', 'Fractions', 2), topic('maths-pry5-t3', 'Time', 3)],
  'maths-jss1': [topic('maths-jss1-t1', 'Whole Numbers', 1), topic('maths-jss1-t2', 'Basic Algebra', 2)],
  'soc-pry5': [],
};

export const storedQuestion = (id, topic_id, question_text) => ({
  id,
  topic_id,
  question_text,
  question_type: 'mcq',
  options: '["6,800", "6,850", "6,900", "7,000"]',
  correct_answer: '6,800',
  explanation: 'Look at the tens digit.',
  difficulty: 1,
});

/** A model item: options written "A) …", the answer given as the model chooses. */
export const modelItem = (question_text, correct_answer, options = ['A) 4', 'B) 6', 'C) 8', 'D) 10']) => ({
  question_text,
  question_type: 'mcq',
  options,
  correct_answer,
  explanation: `Work it out: ${question_text}`,
  difficulty: 2,
});

export const fenced = (value) => `Here is your quiz:\n\`\`\`json\n${JSON.stringify(value, null, 2)}\n\`\`\``;

/** The bridge answers of a signed-in user's session; `over` replaces or adds entries. */
export function bridgeFor(user, over = {}) {
  return {
    login: { resolve: { user, success: true, message: 'Login successful' } },
    get_setting: { resolve: null },
    get_student: { resolve: { id: 's5', full_name: 'Zainab Ibrahim', class_level: 'JSS1', avatar_url: null, streak_days: 0, total_points: 0, created_at: '2026-01-01 08:00:00', status: 'active' } },
    get_subjects: { resolve: SUBJECTS },
    get_topics: { lookup: { arg: 'subjectId', values: TOPICS } },
    get_questions: { resolve: [] },
    generate_quiz_ai: { reject: 'Could not reach Ollama at http://127.0.0.1:11434 — is `ollama serve` running? (Connection refused)' },
    save_quiz_attempt: { resolve: { id: 'qa-1' } },
    get_quiz_attempts: { resolve: [] },
    get_student_progress: { resolve: [] },
    ...over,
  };
}

/** Only the page's own uncaught errors: other screens may log the commands these tests leave unscripted. */
export const pageErrors = (problems) => problems.filter((p) => p.startsWith('page error'));

export async function openMenuLink(page, name) {
  await page.getByRole('navigation', { name: 'Main' }).first().getByRole('link', { name }).click();
}
