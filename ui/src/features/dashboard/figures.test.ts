import { describe, expect, it } from 'vitest';
import type { ClassOverview, Student, StudentProgress } from '@/lib/types';
import { classFigures, initialsOf, scoreBand, studentRow } from './figures';

const overview = (o: Partial<Record<keyof ClassOverview, unknown>>) => o as unknown as ClassOverview;

describe('class figures', () => {
  it.each([
    // [overview, score, grade average, [mastered, working towards, needs attention] shares]
    [{ average_score: 71.6666, total_students: 3, mastered_count: 2, working_towards_count: 1, needs_attention_count: 0 },
      '72%', '75%', ['67%', '33%', '0%']],
    // 97 × 1.04 = 100.88: the grade average stops at 100 %.
    [{ average_score: 97, total_students: 4, mastered_count: 4, working_towards_count: 3, needs_attention_count: 1 },
      '97%', '100%', ['100%', '75%', '25%']],
    [{ average_score: 100, total_students: 1, mastered_count: 1 }, '100%', '100%', ['100%', '0%', '0%']],
    // A class without students divides by 1.
    [{ average_score: 0, total_students: 0, mastered_count: 0, total_work_assigned: 22 }, '0%', '0%', ['0%', '0%', '0%']],
    // Halves go up: 12.5 → 13.
    [{ average_score: 49.5, total_students: 8, mastered_count: 1 }, '50%', '51%', ['13%', '0%', '0%']],
  ])('%j', (o, score, grade, shares) => {
    const f = classFigures(overview(o));
    expect([f.score, f.gradeAverage]).toEqual([score, grade]);
    expect([f.mastered.share, f.workingTowards.share, f.needsAttention.share]).toEqual(shares);
  });

  it('reads 0 everywhere without an overview, or with nulls and texts where numbers belong', () => {
    for (const o of [null, overview({ average_score: null, total_students: null, total_work_assigned: '22', mastered_count: undefined })]) {
      const f = classFigures(o);
      expect(f).toEqual({
        score: '0%',
        gradeAverage: '0%',
        workAssigned: 0,
        totalStudents: 0,
        mastered: { count: 0, share: '0%' },
        workingTowards: { count: 0, share: '0%' },
        needsAttention: { count: 0, share: '0%' },
      });
    }
  });
});

describe('initialsOf', () => {
  it.each([
    ['Chiamaka Okafor', 'CO'],
    ['ada obi nwosu', 'AO'],
    ['Zainab', 'Z'],
    ['  two  spaces', 'TS'],
    ['', ''],
    ['élodie ñúñez', 'ÉÑ'],
    ['😀 smile', '😀S'],
  ])('%j gives %j', (name, initials) => {
    expect(initialsOf(name)).toBe(initials);
  });
});

const student = (s: Partial<Student> = {}): Student => ({
  id: 's1',
  full_name: 'Amina Bello',
  class_level: 'Pry 6',
  avatar_url: null,
  streak_days: 0,
  total_points: 0,
  created_at: '',
  ...s,
});

const progress = (status: string, score: number | null, mastery_level: string) =>
  ({ status, score, mastery_level }) as unknown as StudentProgress;

describe('a student row', () => {
  it('counts completed work, averages the scores and counts each mastery level', () => {
    const rows = [
      progress('completed', 95, 'mastered'),
      progress('completed', 80, 'mastered'),
      progress('in_progress', 52, 'working_towards'),
      progress('completed', 38, 'needs_attention'),
    ];
    expect(studentRow(student({ status: 'suspended' }), rows)).toEqual({
      id: 's1',
      name: 'Amina Bello',
      classLevel: 'Pry 6',
      status: 'suspended',
      initials: 'AB',
      workCompleted: '3/4',
      averageScore: 66, // 265 / 4 = 66.25
      mastered: 2,
      workingTowards: 1,
      needsAttention: 1,
    });
  });

  it('reads 0/0, 0 % and no counts without progress, and "active" without a status', () => {
    expect(studentRow(student(), [])).toMatchObject({
      status: 'active',
      workCompleted: '0/0',
      averageScore: 0,
      mastered: 0,
      workingTowards: 0,
      needsAttention: 0,
    });
  });

  it('takes a null score as 0 and a null reply as no rows', () => {
    expect(studentRow(student(), [progress('completed', null, 'needs_attention'), progress('completed', 85, 'mastered')]))
      .toMatchObject({ workCompleted: '2/2', averageScore: 43 });
    expect(studentRow(student({ full_name: null as unknown as string }), null as unknown as StudentProgress[]))
      .toMatchObject({ name: '', initials: '', workCompleted: '0/0' });
  });
});

describe('score bands', () => {
  it.each([
    [100, '#166534'],
    [75, '#166534'],
    [74, '#9A3412'],
    [50, '#9A3412'],
    [49, '#991B1B'],
    [0, '#991B1B'],
  ])('%d', (score, text) => {
    expect(scoreBand(score).text).toBe(text);
  });
});
