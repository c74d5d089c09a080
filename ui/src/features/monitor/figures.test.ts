import { afterEach, describe, expect, it, vi } from 'vitest';
import { chartPoints, statValues, subjectLines } from './figures';
import { useMonitorStore } from './monitor-store';

describe('monitor figures from the sample data', () => {
  const sample = useMonitorStore.getState();

  it('stat cards: topics, quizzes, mean score and 885 minutes as 15 hours', () => {
    expect(statValues(sample)).toEqual({ topicsCovered: '12', quizzesTaken: '5', avgScore: '64%', studyHours: '15hrs' });
    expect(statValues({ subjectProgress: [], quizHistory: [] })).toEqual({
      topicsCovered: '0',
      quizzesTaken: '0',
      avgScore: '0%',
      studyHours: '0hrs',
    });
  });

  it('chart points run oldest first although the history is newest first', () => {
    expect(chartPoints(sample.quizHistory)).toEqual([
      { date: 'Mar 21', score: 70 },
      { date: 'Mar 22', score: 90 },
      { date: 'Mar 23', score: 30 },
      { date: 'Mar 24', score: 50 },
      { date: 'Mar 25', score: 80 },
    ]);
  });

  it('subject lines with their colours; an unknown subject is labelled with its id, in grey', () => {
    expect(subjectLines([...sample.subjectProgress, { subjectId: 'yoruba', topicsCompleted: 1, totalTopics: 3, timeSpent: 0 }]))
      .toEqual([
        { label: 'Mathematics', color: '#3B82F6', percent: 80 },
        { label: 'English', color: '#22C55E', percent: 50 },
        { label: 'Basic Science', color: '#A855F7', percent: 20 },
        { label: 'Basic Technology', color: '#F97316', percent: 67 },
        { label: 'yoruba', color: '#6B7280', percent: 33 },
      ]);
  });
});

describe('chart dates west of Greenwich', () => {
  afterEach(() => vi.unstubAllEnvs());

  it('keep their calendar day', async () => {
    // The formatter is built when the module loads, so load a fresh copy under the new zone.
    vi.stubEnv('TZ', 'America/Los_Angeles');
    vi.resetModules();
    const fresh = await import('./figures');
    expect(new Date('2026-03-21T00:00:00Z').getDate()).toBe(20);
    expect(fresh.chartPoints([{ subject: 'M', topic: 'T', score: 7, totalQuestions: 10, date: '2026-03-21' }])).toEqual([
      { date: 'Mar 21', score: 70 },
    ]);
  });
});
