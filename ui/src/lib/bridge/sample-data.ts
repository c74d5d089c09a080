// The small data set browser mode answers from. Shapes follow the program's
// replies; ids and names match the desktop program's demo seed.

import type { ClassOverview, Question, Student, StudentProgress, Subject, Topic, User } from '../types';

const CREATED = '2026-01-15';

function student(id: string, full_name: string, class_level: string, streak_days: number, total_points: number): Student {
  return { id, full_name, class_level, avatar_url: null, streak_days, total_points, created_at: CREATED };
}

export const SAMPLE_STUDENTS: Student[] = [
  student('s1', 'Chiamaka Okafor', 'Pry 5', 12, 2450),
  student('s2', 'Tunde Adeyemi', 'Pry 5', 5, 1820),
  student('s3', 'Amina Bello', 'Pry 6', 18, 3100),
  student('s4', 'Emeka Nwosu', 'Pry 6', 3, 980),
  student('s5', 'Zainab Ibrahim', 'JSS1', 8, 1650),
];

function subject(id: string, name: string, icon: string, class_level: string): Subject {
  return { id, name, icon, class_level, description: `${class_level} ${name}` };
}

export const SAMPLE_SUBJECTS: Subject[] = [
  subject('maths-pry5', 'Mathematics', 'calculator', 'Pry 5'),
  subject('maths-pry6', 'Mathematics', 'calculator', 'Pry 6'),
  subject('maths-jss1', 'Mathematics', 'calculator', 'JSS1'),
  subject('maths-jss2', 'Mathematics', 'calculator', 'JSS2'),
  subject('eng-pry5', 'English', 'book-open', 'Pry 5'),
  subject('eng-pry6', 'English', 'book-open', 'Pry 6'),
  subject('eng-jss1', 'English', 'book-open', 'JSS1'),
  subject('eng-jss2', 'English', 'book-open', 'JSS2'),
  subject('sci-pry5', 'Basic Science', 'flask-conical', 'Pry 5'),
  subject('sci-jss1', 'Basic Science', 'flask-conical', 'JSS1'),
  subject('sci-jss2', 'Basic Science', 'flask-conical', 'JSS2'),
  subject('soc-pry5', 'Social Studies', 'globe', 'Pry 5'),
];

// [name, description, estimated minutes] in sort order.
type TopicRow = [string, string, number];

function topics(subjectId: string, rows: TopicRow[], locked: string[] = []): Topic[] {
  return rows.map(([name, description, estimated_minutes], i) => {
    const isLocked = locked.includes(name);
    return {
      id: `${subjectId}-t${i + 1}`,
      subject_id: subjectId,
      name,
      description,
      sort_order: i + 1,
      is_locked: isLocked,
      is_taught: !isLocked,
      estimated_minutes,
    };
  });
}

export const SAMPLE_TOPICS: Record<string, Topic[]> = {
  'maths-pry5': topics('maths-pry5', [
    ['Whole Numbers', 'Place value, ordering, and rounding', 35],
    ['Addition and Subtraction', 'Adding and subtracting large numbers', 30],
    ['Multiplication and Division', 'Multiplying and dividing by 2-digit numbers', 35],
    ['Fractions', 'Proper fractions and simple operations', 40],
  ]),
  'maths-jss1': topics('maths-jss1', [
    ['Whole Numbers', 'Counting in millions, billions, and trillions, and place value', 40],
    ['Basic Operations', 'The order of operations with whole numbers and brackets', 35],
    ['Factors and Multiples', 'Prime factors, highest common factor, and lowest common multiple', 45],
    ['Fractions', 'The four operations on fractions and word problems', 40],
  ]),
  'maths-jss2': topics(
    'maths-jss2',
    [
      ['Number Bases', 'Converting between number bases', 45],
      ['Fractions and Decimals', 'Operations with fractions and decimals', 40],
      ['Algebraic Expressions', 'Simplifying and evaluating expressions', 50],
      ['Linear Equations', 'Solving linear equations', 45],
      ['Geometry', 'Properties of shapes', 50],
      ['Statistics', 'Mean, median, mode', 40],
    ],
    ['Geometry', 'Statistics'],
  ),
  'eng-jss1': topics('eng-jss1', [
    ['Parts of Speech', 'Nouns, verbs, adjectives, adverbs', 40],
    ['Sentence Structure', 'Subject, predicate, types of sentences', 35],
    ['Comprehension', 'Reading passages and answering questions', 45],
    ['Composition', 'Descriptive and narrative essay writing', 50],
  ]),
};

/** Options as the database sends them: JSON text with ", " between items. */
function optionsText(items: string[]): string {
  return `[${items.map((item) => JSON.stringify(item)).join(', ')}]`;
}

function mcq(
  id: string,
  topic_id: string,
  question_text: string,
  options: string[],
  correct_answer: string,
  explanation: string,
  difficulty: number,
): Question {
  return {
    id,
    topic_id,
    question_text,
    question_type: 'mcq',
    options: optionsText(options),
    correct_answer,
    explanation,
    difficulty,
  };
}

export const SAMPLE_QUESTIONS: Question[] = [
  mcq('q1', 'maths-jss2-t4', 'Solve for x: 2x + 5 = 15', ['x = 3', 'x = 5', 'x = 7', 'x = 10'], 'x = 5',
    'Subtract 5 from both sides: 2x = 10. Divide by 2: x = 5.', 2),
  mcq('q2', 'maths-jss2-t4', 'Solve for x: 3x - 7 = 14', ['x = 5', 'x = 6', 'x = 7', 'x = 8'], 'x = 7',
    'Add 7 to both sides: 3x = 21. Divide by 3: x = 7.', 2),
  mcq('q3', 'maths-jss2-t4', 'Solve for y: 5y + 3 = 28', ['y = 4', 'y = 5', 'y = 6', 'y = 7'], 'y = 5',
    'Subtract 3 from both sides: 5y = 25. Divide by 5: y = 5.', 2),
  mcq('q4', 'maths-jss2-t4', 'What is the value of x if 4x = 36?', ['x = 6', 'x = 8', 'x = 9', 'x = 12'], 'x = 9',
    'Divide both sides by 4: x = 36 ÷ 4 = 9.', 1),
  mcq('q5', 'maths-jss2-t4', 'Solve: x/3 + 4 = 10', ['x = 6', 'x = 12', 'x = 18', 'x = 42'], 'x = 18',
    'Subtract 4 from both sides: x/3 = 6. Multiply both sides by 3: x = 18.', 3),
  mcq('q6', 'eng-jss1-t1', "Which word is a noun in the sentence 'The boy runs fast'?", ['The', 'boy', 'runs', 'fast'],
    'boy', "A noun names a person, place or thing. 'Boy' names a person.", 1),
  mcq('q7', 'eng-jss1-t1', "In the sentence 'She wore a beautiful dress', what part of speech is 'beautiful'?",
    ['Noun', 'Verb', 'Adjective', 'Adverb'], 'Adjective', "'Beautiful' describes the noun 'dress', so it is an adjective.", 1),
  mcq('q8', 'eng-jss1-t1', "Which word is the verb in 'The students studied hard for the exam'?",
    ['students', 'studied', 'hard', 'exam'], 'studied', "A verb is an action word. 'Studied' tells us what the students did.", 1),
  mcq('q9', 'eng-jss1-t1', "Which word is an adverb in 'Ada sang beautifully at the concert'?",
    ['Ada', 'sang', 'beautifully', 'concert'], 'beautifully', "An adverb tells us more about a verb. 'Beautifully' tells us how Ada sang.", 2),
  mcq('q10', 'eng-jss1-t1', "Which words are the pronouns in 'He gave it to them'?",
    ['He, gave, them', 'He, it, them', 'gave, it, to', 'it, to, them'], 'He, it, them',
    "Pronouns stand in for nouns. 'He', 'it' and 'them' each take the place of a noun.", 2),
];

export function masteryLevel(score: number): string {
  if (score >= 80) return 'mastered';
  if (score >= 50) return 'working_towards';
  return 'needs_attention';
}

// [topic id, status, score, seconds spent], newest first.
type ProgressRow = [string, string, number, number];

const PROGRESS_ROWS: [string, ProgressRow[]][] = [
  ['s1', [
    ['maths-jss2-t1', 'completed', 85, 1200],
    ['maths-jss2-t2', 'completed', 72, 900],
    ['maths-jss2-t3', 'completed', 90, 1500],
    ['eng-jss1-t1', 'completed', 65, 800],
    ['eng-jss1-t2', 'in_progress', 40, 600],
    ['eng-jss1-t3', 'completed', 88, 1100],
  ]],
  ['s2', [
    ['maths-jss2-t1', 'completed', 55, 1000],
    ['maths-jss2-t2', 'completed', 42, 800],
    ['eng-jss1-t1', 'completed', 78, 1200],
    ['eng-jss1-t2', 'in_progress', 35, 500],
  ]],
  ['s3', [
    ['maths-jss2-t1', 'completed', 95, 1400],
    ['maths-jss2-t2', 'completed', 92, 1300],
    ['maths-jss2-t3', 'completed', 88, 1600],
    ['eng-jss1-t1', 'completed', 90, 1000],
    ['eng-jss1-t2', 'completed', 85, 1100],
  ]],
  ['s4', [
    ['maths-jss2-t1', 'completed', 38, 700],
    ['maths-jss2-t2', 'in_progress', 30, 400],
    ['eng-jss1-t1', 'completed', 52, 900],
  ]],
  ['s5', [
    ['maths-jss2-t1', 'completed', 70, 1100],
    ['maths-jss2-t2', 'completed', 80, 1000],
    ['eng-jss1-t1', 'completed', 68, 950],
    ['eng-jss1-t2', 'in_progress', 45, 600],
  ]],
];

/** The day `daysBack` days before 25 March 2026, as YYYY-MM-DD. */
function dayBefore(daysBack: number): string {
  return new Date(Date.UTC(2026, 2, 25 - daysBack)).toISOString().slice(0, 10);
}

function buildProgress(): Record<string, StudentProgress[]> {
  let next = 1;
  const byStudent: Record<string, StudentProgress[]> = {};
  for (const [studentId, rows] of PROGRESS_ROWS) {
    byStudent[studentId] = rows.map(([topic_id, status, score, time_spent_seconds], i) => ({
      id: `sp${next++}`,
      student_id: studentId,
      topic_id,
      status,
      score,
      time_spent_seconds,
      last_accessed: dayBefore(i),
      mastery_level: masteryLevel(score),
    }));
  }
  return byStudent;
}

export const SAMPLE_PROGRESS: Record<string, StudentProgress[]> = buildProgress();

export const SAMPLE_CLASS_OVERVIEW: ClassOverview = {
  total_students: 5,
  average_score: 68,
  mastered_count: 2,
  working_towards_count: 2,
  needs_attention_count: 1,
  total_work_assigned: 22,
};

export const DEMO_TEACHER_PASSWORD = 'mentor4821';
export const DEMO_STUDENT_PASSWORD = 'pupil07465';

/** Settings as browser mode keeps them: in memory, for this page load only. */
export const INITIAL_BROWSER_SETTINGS: Readonly<Record<string, string>> = {
  school_name: 'Orvane Demo School',
  tts_voice: 'amy',
  tts_speed: '1.0',
  offline_mode: 'true',
  claude_api_key: '',
  // New students start with the demo students' password, as in the desktop program's demo school.
  default_student_password: DEMO_STUDENT_PASSWORD,
};

export interface DemoAccount {
  password: string;
  user: User;
}

const DEMO_CREATED = '2024-01-01T00:00:00Z';

function studentAccount(s: Student, n: number): [string, DemoAccount] {
  const username = s.full_name.split(' ')[0].toLowerCase();
  return [
    username,
    {
      password: DEMO_STUDENT_PASSWORD,
      user: { id: `user-s${n}`, username, full_name: s.full_name, role: 'student', student_id: s.id, created_at: DEMO_CREATED },
    },
  ];
}

/** The accounts browser mode signs in, keyed by lower-case user name. */
export const DEMO_ACCOUNTS: Readonly<Record<string, DemoAccount>> = Object.fromEntries([
  [
    'teacher',
    {
      password: DEMO_TEACHER_PASSWORD,
      user: {
        id: 'user-teacher-1',
        username: 'teacher',
        full_name: 'Mrs. Folake Adebayo',
        role: 'teacher',
        student_id: null,
        created_at: DEMO_CREATED,
      },
    },
  ],
  ...SAMPLE_STUDENTS.map((s, i) => studentAccount(s, i + 1)),
]);
