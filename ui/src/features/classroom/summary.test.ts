import { describe, expect, it } from 'vitest';
import type { LessonNote } from '@/lib/types';
import { formatLessonNote, lessonNoteFileName } from './lesson-note';
import { classSummaryText, coveredSegments, fileTopic, formatClock, summaryFileName } from './summary';

describe('formatClock', () => {
  it.each([
    [0, '0:00'],
    [9, '0:09'],
    [61, '1:01'],
    [1800, '30:00'],
    [4500, '75:00'],
    [59.9, '0:59'],
  ])('%s s → %s', (seconds, shown) => {
    expect(formatClock(seconds)).toBe(shown);
  });
});

describe('file names', () => {
  it.each([
    ['Adding  Fractions', 'adding-fractions'],
    ['  Simple Interest ', 'simple-interest'],
    ['Parts\tof\n Speech', 'parts-of-speech'],
    ['Ọ̀rọ̀ Orúkọ', 'ọ̀rọ̀-orúkọ'],
  ])('%j → %j', (topic, slug) => {
    expect(fileTopic(topic)).toBe(slug);
  });

  it('names the summary and the note after the topic', () => {
    expect(summaryFileName('Adding  Fractions')).toBe('class-summary-adding-fractions.txt');
    expect(lessonNoteFileName('Simple Interest')).toBe('lesson-note-simple-interest.txt');
  });
});

describe('coveredSegments', () => {
  const titles = ['One', 'Two', 'Three'];
  it('covers the segments up to the current one, each with its log entry', () => {
    const log = [{ question: 'Q1?', correct: true }];
    expect(coveredSegments(titles, 1, log)).toEqual([
      { title: 'One', log: { question: 'Q1?', correct: true } },
      { title: 'Two', log: undefined },
    ]);
  });
  it('never covers more than the plan has', () => {
    expect(coveredSegments(titles, 7, []).map((c) => c.title)).toEqual(titles);
    expect(coveredSegments([], 0, [])).toEqual([]);
  });
});

describe('classSummaryText', () => {
  const base = { title: 'Adding Fractions', subject: 'Mathematics', classLevel: 'JSS1', date: '25/03/2026' };

  it("writes every section, with outcomes and homework; a question's emphasis marks come off, its signs stay", () => {
    const text = classSummaryText({
      ...base,
      covered: [
        { title: 'Same denominators', log: { question: 'What is 1/5 + 2/5?', correct: true } },
        { title: 'Different denominators', log: { question: 'Which is **not** equal to 1/2 + 1/3: 5/6, 2*5/12 or _2/5_?', correct: false } },
        { title: 'Word problems', log: { question: 'Ada ate 1/4…', correct: null } },
        { title: 'Practice', log: undefined },
      ],
      homework: ['Add 1/3 and 1/6.', 'Add 2/7 and 3/7.'],
    });
    expect(text).toBe(
      [
        'ORVANE CLASS SUMMARY',
        'Adding Fractions — Mathematics, JSS1 — 25/03/2026',
        '',
        'TOPICS COVERED:',
        '  - Same denominators',
        '  - Different denominators',
        '  - Word problems',
        '  - Practice',
        '',
        'QUESTIONS NYELA ASKED:',
        '  - What is 1/5 + 2/5? (answered correctly)',
        '  - Which is not equal to 1/2 + 1/3: 5/6, 2*5/12 or 2/5? (needs revision)',
        '  - Ada ate 1/4… (not answered)',
        '',
        'HOMEWORK:',
        '  - Add 1/3 and 1/6.',
        '  - Add 2/7 and 3/7.',
        '',
        'TOPICS TO REVISIT:',
        '  - Different denominators',
      ].join('\n'),
    );
  });

  it('fills the empty lists with their fixed lines, and ends without a line feed', () => {
    const text = classSummaryText({ ...base, covered: [{ title: 'Only', log: undefined }], homework: null });
    expect(text.split('\n').slice(6)).toEqual([
      'QUESTIONS NYELA ASKED:',
      '  - (none)',
      '',
      'HOMEWORK:',
      '  - (generate a lesson note to include homework)',
      '',
      'TOPICS TO REVISIT:',
      '  - None — well done, class!',
    ]);
    expect(text.endsWith('\n')).toBe(false);
  });

  it('a lesson note without homework lists none', () => {
    const text = classSummaryText({ ...base, covered: [], homework: [] });
    expect(text).toContain('HOMEWORK:\n\nTOPICS TO REVISIT:');
  });
});

describe('formatLessonNote', () => {
  const note: LessonNote = {
    title: 'Adding Fractions',
    objectives: ['add fractions with the same denominator', 'add fractions with different denominators'],
    key_points: ['Only the numerators are added.'],
    examples: ['1/5 + 2/5 = 3/5'],
    homework: ['Add 1/3 and 1/6.', 'Add 2/7 and 3/7.'],
  };

  it('writes five sections with numbered items, a blank line between them', () => {
    expect(formatLessonNote(note)).toBe(
      'ADDING FRACTIONS\n\n' +
        'OBJECTIVES — by the end of the lesson, pupils should be able to:\n' +
        '  1. add fractions with the same denominator\n' +
        '  2. add fractions with different denominators\n\n' +
        'KEY POINTS\n  1. Only the numerators are added.\n\n' +
        'WORKED EXAMPLES\n  1. 1/5 + 2/5 = 3/5\n\n' +
        'HOMEWORK\n  1. Add 1/3 and 1/6.\n  2. Add 2/7 and 3/7.',
    );
  });

  it('keeps the header of an empty list', () => {
    expect(formatLessonNote({ ...note, examples: [] })).toContain('\n\nWORKED EXAMPLES\n\n\nHOMEWORK\n');
  });
});
