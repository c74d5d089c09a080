// What the dashboard works out from the class overview and each student's progress rows.

import { formatPercent } from '@/lib/format';
import { asList, asNumber as figure, asText as text } from '@/lib/reply';
import type { ClassOverview, Student, StudentProgress } from '@/lib/types';

export interface ClassFigures {
  score: string;
  gradeAverage: string;
  workAssigned: number;
  totalStudents: number;
  mastered: { count: number; share: string };
  workingTowards: { count: number; share: string };
  needsAttention: { count: number; share: string };
}

/**
 * The score card and mastery cards; every figure is 0 without an overview. The
 * grade average is the score raised by 4 %, but never above 100 %. A student
 * may count in more than one mastery card, so the shares can add up to more
 * than 100 %.
 */
export function classFigures(overview: ClassOverview | null): ClassFigures {
  const average = figure(overview?.average_score);
  const total = figure(overview?.total_students);
  const divisor = total > 0 ? total : 1;
  const card = (count: unknown) => {
    const n = figure(count);
    return { count: n, share: formatPercent((n / divisor) * 100) };
  };
  return {
    score: formatPercent(average),
    gradeAverage: formatPercent(Math.min(100, average * 1.04)),
    workAssigned: figure(overview?.total_work_assigned),
    totalStudents: total,
    mastered: card(overview?.mastered_count),
    workingTowards: card(overview?.working_towards_count),
    needsAttention: card(overview?.needs_attention_count),
  };
}

/** Up to two upper-case initials: the first character of each word between single spaces. */
export function initialsOf(name: string): string {
  const firsts = text(name)
    .split(' ')
    .map((word) => Array.from(word)[0] ?? '')
    .join('');
  return Array.from(firsts.toUpperCase()).slice(0, 2).join('');
}

export interface StudentRow {
  id: string;
  name: string;
  classLevel: string;
  status: string;
  initials: string;
  workCompleted: string;
  averageScore: number;
  mastered: number;
  workingTowards: number;
  needsAttention: number;
}

/** One line of the proficiency table, from a student and that student's progress rows. */
export function studentRow(student: Student, progress: StudentProgress[]): StudentRow {
  const rows = asList<StudentProgress | null>(progress);
  let completed = 0;
  let total = 0;
  const levels = { mastered: 0, working_towards: 0, needs_attention: 0 };
  for (const row of rows) {
    if (!row) continue;
    if (row.status === 'completed') completed += 1;
    total += figure(row.score);
    if (Object.hasOwn(levels, row.mastery_level)) levels[row.mastery_level as keyof typeof levels] += 1;
  }
  const name = text(student.full_name);
  return {
    id: student.id,
    name,
    classLevel: text(student.class_level),
    status: text(student.status) || 'active',
    initials: initialsOf(name),
    workCompleted: `${completed}/${rows.length}`,
    averageScore: rows.length > 0 ? Math.round(total / rows.length) : 0,
    mastered: levels.mastered,
    workingTowards: levels.working_towards,
    needsAttention: levels.needs_attention,
  };
}

export const AVATAR_COLORS = ['#F472B6', '#60A5FA', '#C084FC', '#2DD4BF', '#FBBF24', '#4ADE80', '#818CF8', '#FB7185'];

/** The avatar colour follows the row's place in the table, not the student. */
export function avatarColor(position: number): string {
  return AVATAR_COLORS[position % AVATAR_COLORS.length];
}

export interface ScoreBand {
  fill: string;
  text: string;
}

/** Bar and text colours of an average score: 75 and above, 50 and above, below 50. */
export function scoreBand(score: number): ScoreBand {
  if (score >= 75) return { fill: 'var(--color-card-green)', text: '#166534' };
  if (score >= 50) return { fill: 'var(--color-card-orange)', text: '#9A3412' };
  return { fill: 'var(--color-card-coral)', text: '#991B1B' };
}
