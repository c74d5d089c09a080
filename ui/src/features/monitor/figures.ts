// The monitoring screen's figures, worked out from its store.

import { MONITOR_SUBJECTS, type MonitorState, type QuizHistoryEntry, type SubjectProgressEntry } from './monitor-store';

const percentOf = (part: number, whole: number) => (whole > 0 ? (part / whole) * 100 : 0);

export interface StatValues {
  topicsCovered: string;
  quizzesTaken: string;
  avgScore: string;
  studyHours: string;
}

export function statValues({ subjectProgress, quizHistory }: Pick<MonitorState, 'subjectProgress' | 'quizHistory'>): StatValues {
  const topics = subjectProgress.reduce((sum, s) => sum + s.topicsCompleted, 0);
  const minutes = subjectProgress.reduce((sum, s) => sum + s.timeSpent, 0);
  const scores = quizHistory.map((q) => percentOf(q.score, q.totalQuestions));
  const mean = scores.length > 0 ? scores.reduce((a, b) => a + b, 0) / scores.length : 0;
  return {
    topicsCovered: String(topics),
    quizzesTaken: String(quizHistory.length),
    avgScore: `${Math.round(mean)}%`,
    studyHours: `${Math.round(minutes / 60)}hrs`,
  };
}

export interface ChartPoint {
  date: string;
  score: number;
}

// The stored date is a calendar day: written in UTC, it names the same day everywhere.
const DAY = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric', timeZone: 'UTC' });

/** Every quiz as a point, oldest first: "Mar 21" and the percentage. */
export function chartPoints(history: QuizHistoryEntry[]): ChartPoint[] {
  return [...history]
    .sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0))
    .map((q) => ({
      date: DAY.format(new Date(`${q.date}T00:00:00Z`)),
      score: Math.round(percentOf(q.score, q.totalQuestions)),
    }));
}

export interface SubjectLine {
  label: string;
  color: string;
  percent: number;
}

export function subjectLines(progress: SubjectProgressEntry[]): SubjectLine[] {
  return progress.map((s) => {
    const known = Object.hasOwn(MONITOR_SUBJECTS, s.subjectId) ? MONITOR_SUBJECTS[s.subjectId] : null;
    return {
      label: known?.label ?? s.subjectId,
      color: known?.color ?? '#6B7280',
      percent: Math.round(percentOf(s.topicsCompleted, s.totalTopics)),
    };
  });
}
