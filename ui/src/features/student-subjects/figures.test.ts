import { describe, expect, it } from 'vitest';
import type { StudentProgress, Subject, Topic } from '@/lib/types';
import { continuePick, gaugeValue, ringColor, subjectFigures, topicState } from './figures';
import { masteryStyle } from './texts';
import { themeOf } from './subject-themes';

const subject = (id: string, name = 'Mathematics'): Subject => ({ id, name, icon: null, class_level: 'JSS2', description: null });
const topic = (id: string, subjectId: string): Topic => ({
  id, subject_id: subjectId, name: id, description: null, sort_order: 1, is_locked: false, is_taught: true, estimated_minutes: 30,
});
const row = (topic_id: string, score: number, status = 'completed', last_accessed: string | null = null, mastery_level = 'mastered'): StudentProgress => ({
  id: `p-${topic_id}`, student_id: 's1', topic_id, status, score, time_spent_seconds: 0, last_accessed, mastery_level,
});

describe('subject figures', () => {
  const ten = Array.from({ length: 10 }, (_, i) => topic(`m-t${i + 1}`, 'm'));
  it.each([
    // [progress rows, expected figures, gauge]
    [[row('m-t1', 80), row('m-t2', 70), row('m-t3', 60), row('m-t4', 50)], { completed: 4, total: 10, average: 65, completion: 40 }, 65],
    [[row('m-t1', 0), row('m-t2', 0), row('m-t3', 0, 'in_progress')], { completed: 2, total: 10, average: 0, completion: 20 }, 20],
    [[row('m-t1', 50), row('m-t2', 51)], { completed: 2, total: 10, average: 51, completion: 20 }, 51],
    [[row('other-t1', 90)], { completed: 0, total: 10, average: 0, completion: 0 }, 0],
  ])('%#', (progress, figures, gauge) => {
    const result = subjectFigures('m', { m: ten }, progress);
    expect(result).toEqual(figures);
    expect(gaugeValue(result)).toBe(gauge);
  });

  it('counts nothing for a subject whose topics did not load', () => {
    expect(subjectFigures('x', {}, [row('x-t1', 90)])).toEqual({ completed: 0, total: 0, average: 0, completion: 0 });
  });
});

describe('continue-learning pick', () => {
  const subjects = [subject('a'), subject('b', 'English')];
  const topics = { a: [topic('a-t1', 'a'), topic('a-t2', 'a')], b: [topic('b-t1', 'b')] };
  it.each([
    // [rows, picked topic or null]
    [[], null],
    [[row('a-t1', 50, 'completed', '2026-03-24 10:00:00'), row('b-t1', 50, 'completed', '2026-03-25 09:00:00')], 'b-t1'],
    // Equal times: the first row wins; a missing time counts as the earliest.
    [[row('a-t2', 50, 'completed', '2026-03-25 09:00:00'), row('b-t1', 50, 'completed', '2026-03-25 09:00:00')], 'a-t2'],
    [[row('b-t1', 50, 'completed', null), row('a-t1', 50, 'completed', '2020-01-01 00:00:00')], 'a-t1'],
    // Read as instants: a stored time and an RFC 3339 time of the same day compare by the clock.
    [[row('a-t1', 50, 'completed', '2026-03-25 10:00:00'), row('b-t1', 50, 'completed', '2026-03-25T09:00:00+00:00')], 'a-t1'],
    // The latest topic belongs to no loaded subject (another class): no pick.
    [[row('z-t9', 50, 'completed', '2026-03-26 10:00:00'), row('a-t1', 50, 'completed', '2026-03-25 10:00:00')], null],
  ])('%#', (progress, picked) => {
    expect(continuePick(subjects, topics, progress)?.topic.id ?? null).toBe(picked);
  });
});

describe('topic state and looks', () => {
  it.each([
    [[], 'not_started', 0, 'Not Started'],
    [[row('t', 66.666, 'completed', null, 'working_towards')], 'working_towards', 67, 'In Progress'],
    [[row('t', 90, 'completed', null, 'mastered')], 'mastered', 90, 'Mastered'],
    [[row('t', 30, 'in_progress', null, '')], 'not_started', 30, 'Not Started'],
    [[row('t', 45, 'in_progress', null, 'beginner')], 'beginner', 45, 'Not Started'],
  ])('%# → %s', (progress, level, percent, badge) => {
    const state = topicState('t', progress);
    expect([state.level, state.percent, masteryStyle(state.level).label]).toEqual([level, percent, badge]);
  });

  it.each([[100, '#22c55e'], [80, '#22c55e'], [79, '#f59e0b'], [50, '#f59e0b'], [49, '#ef4444'], [1, '#ef4444'], [0, '#94a3b8']])(
    'ring at %i%% is %s',
    (percent, colour) => expect(ringColor(percent)).toBe(colour),
  );

  it('gives a subject outside the table the basic-science photo, a grey overlay and the open-book icon', () => {
    const own = themeOf('Yoruba');
    expect([own.photo, own.from, own.to, own.Icon]).toEqual([themeOf('Basic Science').photo, '#111827', '#111827', themeOf('English').Icon]);
    expect(themeOf('toString')).toBe(own);
  });
});
