import { describe, expect, it } from 'vitest';
import { questionCountSteps } from './bank';
import { countForSlider, quizLink, readQuizLink, sliderForCount } from './link';

describe('the quiz link', () => {
  it('carries a custom quiz in its query and a built-in one by id alone', () => {
    const request = {
      subject: 'Basic Science & Tech',
      topics: ['Algebra', 'Linear Equations'],
      topicMode: 'custom' as const,
      difficulty: 'hard' as const,
      questionCount: 20,
    };
    expect(quizLink('quiz-gen-1700000000000', request)).toBe(
      '/assess/quiz-gen-1700000000000?subject=Basic%20Science%20%26%20Tech&topics=Algebra%2CLinear%20Equations&mode=custom&difficulty=hard&count=20',
    );
    expect(quizLink('quiz-math-algebra')).toBe('/assess/quiz-math-algebra');
  });

  it.each([
    ['quiz-eng-tenses', '', { subject: 'English', topic: 'Tenses', count: 10, difficulty: 'easy' }],
    // A built-in id wins over any query.
    ['quiz-math-algebra', 'subject=English&count=5', { subject: 'Mathematics', topic: 'Algebra', count: 10, difficulty: 'medium' }],
    ['quiz-self-1', 'subject=Mathematics&topics=Algebra%2CLinear%20Equations&mode=custom&difficulty=hard&count=20',
      { subject: 'Mathematics', topic: 'Algebra,Linear Equations', count: 20, difficulty: 'hard' }],
    ['custom', '', { subject: 'Mathematics', topic: 'Custom Quiz', count: 10, difficulty: undefined }],
    ['quiz-gen-1', 'count=abc', { subject: 'Mathematics', topic: 'Custom Quiz', count: 10, difficulty: undefined }],
    ['quiz-gen-1', 'count=0', { subject: 'Mathematics', topic: 'Custom Quiz', count: 10, difficulty: undefined }],
    ['quiz-gen-1', 'count=-5', { subject: 'Mathematics', topic: 'Custom Quiz', count: 10, difficulty: undefined }],
    ['quiz-gen-1', 'count=400', { subject: 'Mathematics', topic: 'Custom Quiz', count: 400, difficulty: undefined }],
  ])('%s?%s asks for %j', (id, query, params) => {
    expect(readQuizLink(id, new URLSearchParams(query))).toEqual(params);
  });
});

describe('the question-count slider', () => {
  it('stands at k / 11 of its track for the k-th step, and at 0 for a count that is no step', () => {
    expect(questionCountSteps.map(sliderForCount)).toEqual(questionCountSteps.map((_, k) => (k / 11) * 100));
    expect(sliderForCount(7)).toBe(0);
  });

  it.each([
    [0, 5],
    [100, 400],
    [4.5, 5],
    [4.55, 10],
    [50, 150],
    [-20, 5],
    [140, 400],
  ])('at %d chooses %i', (position, count) => {
    expect(countForSlider(position)).toBe(count);
  });

  it('every step reads back as itself', () => {
    expect(questionCountSteps.map((c) => countForSlider(sliderForCount(c)))).toEqual([...questionCountSteps]);
  });
});
