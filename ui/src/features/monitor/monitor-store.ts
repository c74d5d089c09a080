import { create } from 'zustand';
import type { DropdownOption } from '@/components/ui/Dropdown';

// The monitoring screen's figures. They are fixed sample data that no command
// fills yet: the same for every teacher and every class, and the screen says so.

export interface SubjectProgressEntry {
  subjectId: string;
  topicsCompleted: number;
  totalTopics: number;
  /** Minutes. */
  timeSpent: number;
}

export interface QuizHistoryEntry {
  subject: string;
  topic: string;
  /** Correct answers. */
  score: number;
  totalQuestions: number;
  /** YYYY-MM-DD. */
  date: string;
}

export interface MonitorState {
  subjectProgress: SubjectProgressEntry[];
  /** Newest first. */
  quizHistory: QuizHistoryEntry[];
  strengths: string[];
  weaknesses: string[];
}

export const useMonitorStore = create<MonitorState>()(() => ({
  subjectProgress: [
    { subjectId: 'mathematics', topicsCompleted: 4, totalTopics: 5, timeSpent: 320 },
    { subjectId: 'english', topicsCompleted: 3, totalTopics: 6, timeSpent: 210 },
    { subjectId: 'basic-science', topicsCompleted: 1, totalTopics: 5, timeSpent: 75 },
    { subjectId: 'basic-technology', topicsCompleted: 4, totalTopics: 6, timeSpent: 280 },
  ],
  quizHistory: [
    { subject: 'Mathematics', topic: 'Linear Equations', score: 8, totalQuestions: 10, date: '2026-03-25' },
    { subject: 'English', topic: 'Tenses', score: 5, totalQuestions: 10, date: '2026-03-24' },
    { subject: 'Basic Science', topic: 'Living Cells', score: 3, totalQuestions: 10, date: '2026-03-23' },
    { subject: 'Mathematics', topic: 'Algebra', score: 9, totalQuestions: 10, date: '2026-03-22' },
    { subject: 'Basic Technology', topic: 'Simple Machines', score: 7, totalQuestions: 10, date: '2026-03-21' },
  ],
  strengths: ['Algebra & Linear Equations', 'Technical Drawing', 'Sentence Construction', 'Simple Machines'],
  weaknesses: ['Cell Biology', 'Tenses & Grammar', 'Chemical Equations', 'Statistics & Probability'],
}));

export const MONITOR_SUBJECTS: Readonly<Record<string, { label: string; color: string }>> = {
  mathematics: { label: 'Mathematics', color: '#3B82F6' },
  english: { label: 'English', color: '#22C55E' },
  'basic-science': { label: 'Basic Science', color: '#A855F7' },
  'basic-technology': { label: 'Basic Technology', color: '#F97316' },
};

export const MONITOR_CLASS_OPTIONS: DropdownOption[] = ['All Classes', 'Class A', 'Class B'].map((c) => ({
  label: c,
  value: c,
}));
