// The shapes the quiz screens share: a question as the runner shows it, the
// built-in quizzes and the custom quiz a user composes.

export type QuizDifficulty = 'easy' | 'medium' | 'hard';

export interface QuizQuestion {
  /** "ai-q-{i}" for a generated question, the stored row's id, or "mq-001" … "mq-015" for the bank. */
  id: string;
  question: string;
  /** The choices in the order shown; normally four. */
  options: string[];
  /** Index into `options` of the right choice. */
  correctAnswer: number;
  /** Worked explanation, possibly empty; its first sentence is also the runner's hint. */
  explanation: string;
  /** "easy", "medium" or "hard"; for a generated question whatever the model gave. */
  difficulty: string;
}

export interface AvailableQuiz {
  id: string;
  subject: string;
  topic: string;
  questionCount: number;
  /** Minutes; shown only. */
  duration: number;
  difficulty: QuizDifficulty;
}

export type TopicMode = 'single' | 'custom' | 'mixed' | 'all';

/** What the custom quiz form hands to its owner. */
export interface CustomQuizRequest {
  subject: string;
  topics: string[];
  topicMode: TopicMode;
  difficulty: QuizDifficulty;
  questionCount: number;
}
