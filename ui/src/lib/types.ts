// Records exchanged with the program's commands. Keys are snake_case and
// nullable columns travel as null, exactly as the commands send them.

export type Role = 'teacher' | 'student';

export type ClassLevel = 'Pry 5' | 'Pry 6' | 'JSS1' | 'JSS2' | 'JSS3' | 'SS1' | 'SS2' | 'SS3';

export interface User {
  id: string;
  username: string;
  full_name: string;
  /** "teacher" or "student" for every account the program creates. */
  role: string;
  student_id: string | null;
  created_at: string;
}

export interface AuthResponse {
  user: User;
  success: boolean;
  message: string;
}

export interface Student {
  id: string;
  full_name: string;
  class_level: string;
  avatar_url: string | null;
  streak_days: number;
  total_points: number;
  created_at: string;
  /** "active" or "suspended"; the browser-mode samples carry none. */
  status?: string;
}

export interface Subject {
  id: string;
  name: string;
  icon: string | null;
  class_level: string;
  description: string | null;
}

export interface Topic {
  id: string;
  subject_id: string;
  name: string;
  description: string | null;
  sort_order: number;
  is_locked: boolean;
  is_taught: boolean;
  estimated_minutes: number;
}

export interface Question {
  id: string;
  topic_id: string;
  question_text: string;
  question_type: string;
  /** JSON text of the list of option texts, or null. */
  options: string | null;
  correct_answer: string;
  explanation: string | null;
  difficulty: number;
}

export interface QuizAttempt {
  id: string;
  student_id: string;
  subject_id: string | null;
  topic_id: string | null;
  quiz_type: string;
  total_questions: number;
  correct_answers: number;
  score: number;
  time_taken_seconds: number | null;
  questions_data: string | null;
  created_at: string;
}

export type ProgressStatus = 'not_started' | 'in_progress' | 'completed';
export type MasteryLevel = 'mastered' | 'working_towards' | 'needs_attention';

export interface StudentProgress {
  id: string;
  student_id: string;
  topic_id: string;
  status: string;
  score: number;
  time_spent_seconds: number;
  last_accessed: string | null;
  mastery_level: string;
}

export interface ClassOverview {
  total_students: number;
  average_score: number;
  mastered_count: number;
  working_towards_count: number;
  needs_attention_count: number;
  total_work_assigned: number;
}

export interface TopicVideo {
  id: string;
  title: string;
  youtube_id: string | null;
  subject: string;
  topic: string | null;
  class_level: string | null;
  duration_seconds: number | null;
  description: string | null;
  source: string;
  created_at: string;
}

export interface AiLesson {
  id: string;
  teacher_command: string;
  subject: string | null;
  class_level: string | null;
  mode: string;
  lesson_data: string;
  duration_seconds: number | null;
  created_at: string;
}

export interface TermPlan {
  id: string;
  subject_id: string;
  subject_name: string;
  class_level: string;
  term: number;
  academic_year: string;
  title: string | null;
  is_active: boolean;
  created_at: string;
  topic_count: number;
}

export interface PlanTopic {
  id: string;
  plan_id: string;
  week_number: number;
  topic_name: string;
  topic_id: string | null;
  lesson_notes: string | null;
  /** JSON text, as a rule an array of texts. */
  objectives: string | null;
  /** JSON text, as a rule an array of texts. */
  activities: string | null;
  duration_minutes: number;
  is_ai_generated: boolean;
  is_taught: boolean;
  taught_at: string | null;
  created_at: string;
}

export interface CurriculumDocument {
  id: string;
  title: string;
  subject: string | null;
  class_level: string | null;
  source_type: string;
  chunk_count: number;
  created_at: string;
}

export interface IngestResult {
  document_id: string;
  chunks: number;
}

export interface CurriculumStats {
  documents: number;
  chunks: number;
}

export interface PackImportResult {
  documents: number;
  chunks: number;
  lessons: number;
  replaced: boolean;
}

export interface AgentChatResponse {
  message: string;
  conversation_id: string;
  message_id: string;
}

export type BoardAction = 'heading' | 'write' | 'equation' | 'highlight' | 'diagram';

export interface BoardStep {
  action: BoardAction;
  content: string;
  narration: string;
}

export interface GeneratedSegment {
  title: string;
  board_steps: BoardStep[];
  check_question: string;
}

export interface GeneratedLesson {
  subject: string;
  class_level: string;
  topic: string;
  title: string;
  segments: GeneratedSegment[];
}

export interface LessonPlan {
  title: string;
  segment_titles: string[];
}

export interface TeachingSegment {
  board_steps: BoardStep[];
  check_question: string;
}

export interface AnswerEvaluation {
  is_correct: boolean;
  feedback: string;
  remediation: string | null;
}

export interface LessonNote {
  title: string;
  objectives: string[];
  key_points: string[];
  examples: string[];
  homework: string[];
}

export interface ClassQuizQuestion {
  question: string;
  answer: string;
}

export interface ClassQuiz {
  title: string;
  questions: ClassQuizQuestion[];
}
