import { describe, expect, it } from 'vitest';
import type { Question, TopicVideo } from '@/lib/types';
import { conversationIdFor } from './conversation';
import { answerAsShown, exactPercent, keyedQuestions, optionsOf, scoreBand } from './questions';
import { QUIZ_TEXT } from './texts';
import { filterCards, formatDuration, searchUrl, videoCards } from './videos';

describe('conversationIdFor', () => {
  const march15 = new Date('2025-03-15T12:00:00Z');
  it.each([
    ['s1', 'Addition and Subtraction', march15, 's1-Addition-and-Subtrac-2025-03-15'],
    ['s2', 'Photosynthesis', march15, 's2-Photosynthesis-2025-03-15'],
    ['s3', '  Parts of Speech', march15, 's3--Parts-of-Speech-2025-03-15'],
    // Cut first, then runs of white space (tabs, several blanks) become one "-".
    ['s4', 'Ratio \t and   Proportion', march15, 's4-Ratio-and-Propor-2025-03-15'],
    ['', 'Fractions', march15, '-Fractions-2025-03-15'],
    // The UTC date, not the local one: 23:30 UTC, and 00:30 the next day in Lagos.
    ['s1', 'Fractions', new Date('2025-03-15T23:30:00Z'), 's1-Fractions-2025-03-15'],
    ['s1', 'Fractions', new Date('2025-03-16T00:30:00+01:00'), 's1-Fractions-2025-03-15'],
  ])('%j, %j, %s → %j', (student, topic, now, id) => {
    expect(conversationIdFor(student, topic, now)).toBe(id);
  });
});

describe('scores', () => {
  it.each([
    // [right, total, shown percent, band]
    [4, 5, 80, 'high'],
    [3, 5, 60, 'mid'],
    [2, 3, 67, 'mid'],
    [1, 2, 50, 'low'],
    [0, 0, 0, 'low'],
    [10, 10, 100, 'high'],
    [59, 100, 59, 'low'],
    [79, 100, 79, 'mid'],
  ])('%i of %i shows %i%% (%s)', (right, total, shown, band) => {
    const exact = exactPercent(right, total);
    expect(Math.round(exact)).toBe(shown);
    expect(scoreBand(Math.round(exact))).toBe(band);
  });

  it('keeps the exact score: 2 of 3 is 66.666…', () => {
    expect(exactPercent(2, 3)).toBeCloseTo(66.6667, 3);
  });

  it.each([
    [null, []],
    ['["x = 3", "x = 5"]', ['x = 3', 'x = 5']],
    ['not json', []],
    ['{"a": 1}', []],
    ['[1, "two"]', ['1', 'two']],
  ])('options %j read as %j', (options, read) => {
    expect(optionsOf({ options } as Pick<Question, 'options'>)).toEqual(read);
  });

  // The review shows an answer as the quiz showed it beside its letter: without its label where the
  // labels run A, B, C… each at its place, whole where they do not.
  it.each([
    [['A) 1/4', 'B) 1/2', 'C) 3/4', 'D) 1', 'E) 2'], 'E) 2', '2'],
    [['Option A: 5 cm', 'option b. 10 cm', 'C - 15 cm', '(d) 20 cm'], 'option b. 10 cm', '10 cm'],
    [['a - go', 'b - goes', 'c - went', 'd - gone'], 'c - went', 'went'],
    [['1. an', '2. a', '3. the', '4. no article'], '2. a', 'a'],
    [['A) 1/4', 'A) 1/2', 'C) 3/4', '3/4'], 'A) 1/4', 'A) 1/4'],
    [['A) 1/4', 'A) 1/2', 'C) 3/4', '3/4'], 'C) 3/4', 'C) 3/4'],
    [['O. Awolowo', 'A. Bello', 'N. Azikiwe', 'M. Okpara'], 'A. Bello', 'A. Bello'],
    [['A - B', 'Option B: 10 cm', 'C - D'], 'Option B: 10 cm', 'Option B: 10 cm'],
    // An answer that is no option is shown as it is.
    [['A) 1/4', 'B) 1/2'], 'C) 3/4', 'C) 3/4'],
  ])('among %j reviews the answer %j as %j', (options, answer, shown) => {
    expect(answerAsShown(options, answer)).toBe(shown);
  });

  // The practice and the quiz key a stored question as the quiz runner keys a model's: the option its
  // answer names, or none, and then the question is left out.
  it.each([
    // [options, the stored answer, the option marked right, or null when the question is left out]
    [['x = 3', 'x = 5', 'x = 7'], 'x = 5', 'x = 5'],
    [['A) 12', 'B) 15', 'C) 18'], 'B) 15', 'B) 15'],
    [['A) 12', 'B) 15', 'C) 18'], '15', 'B) 15'],
    [['1. an', '2. a', '3. the', '4. no article'], 'the', '3. the'],
    [['1. an', '2. a', '3. the', '4. no article'], 'a', '2. a'],
    [['1. an', '2. a', '3. the', '4. no article'], 'a.', null],
    [['B', 'C', 'E', 'D'], 'E', 'E'],
    [['B', 'C', 'E', 'D'], 'C', null],
    [['Lagos', 'Lagos\u200b', 'Kano'], 'Kano', null],
    [['3/4', '2/6', '1/6'], 'seven', null],
  ])('among %j the answer %j keys %j', (options, answer, keyed) => {
    const question = { id: 'q1', options: JSON.stringify(options), correct_answer: answer } as Question;
    expect(keyedQuestions([question]).map((q) => q.correct_answer)).toEqual(keyed === null ? [] : [keyed]);
  });

  it('keeps a question without options as it is, to be passed over', () => {
    const question = { id: 'q9', options: null, correct_answer: null } as unknown as Question;
    expect(keyedQuestions([question])).toEqual([question]);
  });

  it('keeps the first of those it can ask, up to the count, passing over those left out', () => {
    const asked = (id: string, correct_answer: string) => ({ id, options: '["a", "an", "the"]', correct_answer }) as unknown as Question;
    const rows = [asked('q1', 'the'), asked('q2', 'these'), asked('q3', 'an'), asked('q4', 'those'), asked('q5', 'a'), asked('q6', 'the')];
    expect(keyedQuestions(rows, 3).map((q) => q.id)).toEqual(['q1', 'q3', 'q5']);
    expect(keyedQuestions(rows, 10).map((q) => q.id)).toEqual(['q1', 'q3', 'q5', 'q6']);
  });

  it('asks Nyela with the fixed request, "I skipped it" for no answer', () => {
    expect(QUIZ_TEXT.explainRequest('Linear Equations', 'Solve: x/3 + 4 = 10', null, 'x = 18')).toBe(
      'I got this question wrong on a quiz about "Linear Equations". Please explain the answer simply and help me understand.\n' +
        '\nQuestion: Solve: x/3 + 4 = 10\nMy answer: I skipped it\nCorrect answer: x = 18\n\n' +
        'Explain step by step why the correct answer is right.',
    );
  });
});

describe('video cards', () => {
  const stored = (over: Partial<TopicVideo>): TopicVideo => ({
    id: 'v1', title: 'Stored', youtube_id: 'abc', subject: 'Mathematics', topic: 'Fractions', class_level: null,
    duration_seconds: null, description: null, source: 'teacher', created_at: '2026-01-01 10:00:00', ...over,
  });

  it.each([
    [null, ''],
    [0, ''],
    [75, '1:15'],
    [605, '10:05'],
    [3600, '60:00'],
  ])('duration %j shows %j', (seconds, shown) => {
    expect(formatDuration(seconds)).toBe(shown);
  });

  it('puts the stored videos first, then the curated ones of the topic name', () => {
    const cards = videoCards([stored({ duration_seconds: 605, description: 'Halves' }), stored({ id: 'v2', youtube_id: null })], 'Fractions');
    expect(cards.map((c) => [c.id, c.youtubeId, c.duration, c.description, c.source])).toEqual([
      ['v1', 'abc', '10:05', 'Halves', 'saved'],
      ['v2', '', '', '', 'saved'],
      ['curated-0', 'kZy0Hgp2Z4Y', '12:00', '', 'curated'],
      ['curated-1', 'bX7ilcdsOhQ', '10:30', '', 'curated'],
    ]);
    expect(videoCards([], 'Yoruba Proverbs')).toEqual([]);
    expect(videoCards([], 'constructor')).toEqual([]);
  });

  it('searches titles ignoring letter case', () => {
    const cards = videoCards([], 'Photosynthesis');
    expect(filterCards(cards, 'PHOTO')).toHaveLength(2);
    expect(filterCards(cards, 'explained').map((c) => c.id)).toEqual(['curated-1']);
    expect(filterCards(cards, 'volcano')).toEqual([]);
  });

  it('searches the video service for topic, subject, class and Nigeria', () => {
    expect(searchUrl('Linear Equations', 'Mathematics', 'JSS2')).toBe(
      'https://www.youtube.com/results?search_query=Linear%20Equations%20Mathematics%20JSS2%20Nigeria',
    );
  });
});
