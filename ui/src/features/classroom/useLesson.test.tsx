// @vitest-environment jsdom
import { act, cleanup, renderHook, waitFor } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { classroomEvaluateAnswer, classroomPlanLesson, classroomTeachSegment, getGeneratedLesson } from '@/lib/bridge/commands';
import type { AnswerEvaluation, TeachingSegment } from '@/lib/types';
import { classSummaryText } from './summary';
import { useLesson } from './useLesson';

vi.mock('@/lib/bridge/commands', () => ({
  bakeLesson: vi.fn(),
  classroomEvaluateAnswer: vi.fn(),
  classroomPlanLesson: vi.fn(),
  classroomTeachSegment: vi.fn(),
  getGeneratedLesson: vi.fn(),
}));
// Nyela has said each text as soon as she is given it: every segment runs to its question at once.
vi.mock('@/lib/speech', () => ({ speakAloud: vi.fn(async () => 'ended'), cancelSpeech: vi.fn(async () => {}) }));

/** A reply held back until the test settles it. */
function held<T>() {
  let settle!: (value: T) => void;
  const promise = new Promise<T>((resolve) => (settle = resolve));
  return { promise, settle };
}

const PLAN = { title: 'Parts of speech', segment_titles: ['Adjectives', 'Adverbs', 'Nouns'] };
const segment = (question: string): TeachingSegment => ({ board_steps: [{ action: 'write', content: 'x', narration: 'x' }], check_question: question });
const FIRST = 'What part of speech is the word in bold: The **tall** boy ran.';
/** The first question as the saved summary writes it: plain text. */
const FIRST_SAVED = 'What part of speech is the word in bold: The tall boy ran.';
const SECOND = 'Which word is in italics: She *quickly* ran home?';
const notQuite: AnswerEvaluation = { is_correct: false, feedback: 'Not yet: tall describes the boy.', remediation: '' };
const right: AnswerEvaluation = { is_correct: true, feedback: 'Yes, an adjective.', remediation: '' };

let segments: Record<number, ReturnType<typeof held<TeachingSegment>>>;
let verdicts: ReturnType<typeof held<AnswerEvaluation>>[];

beforeEach(() => {
  segments = { 1: held(), 2: held(), 3: held() };
  verdicts = [];
  vi.mocked(getGeneratedLesson).mockResolvedValue(null);
  vi.mocked(classroomPlanLesson).mockResolvedValue(PLAN);
  vi.mocked(classroomTeachSegment).mockImplementation(({ segmentIndex }) => segments[segmentIndex].promise);
  vi.mocked(classroomEvaluateAnswer).mockImplementation(() => {
    const verdict = held<AnswerEvaluation>();
    verdicts.push(verdict);
    return verdict.promise;
  });
});
afterEach(() => {
  cleanup();
  vi.clearAllMocks();
});

/** A live lesson at its first question, "**Check:** …" as the model wrote it; the second segment asked for ahead. */
async function atFirstQuestion() {
  const lesson = renderHook(() => useLesson());
  act(() => lesson.result.current.setTopic('Parts of speech'));
  await act(() => lesson.result.current.startClass());
  await act(async () => segments[1].settle(segment(`**Check:** ${FIRST}`)));
  await waitFor(() => expect(lesson.result.current.phase).toBe('question'));
  expect(vi.mocked(classroomTeachSegment).mock.calls.map(([a]) => a.segmentIndex)).toEqual([1, 2]);
  return lesson;
}

/** Types the answer and presses Check; the verdict, if one is asked for, is held back. */
async function checkAnswer(lesson: Awaited<ReturnType<typeof atFirstQuestion>>, answer: string) {
  act(() => lesson.result.current.setAnswer(answer));
  await act(async () => {
    void lesson.result.current.check();
  });
}

function summaryOf(current: ReturnType<typeof useLesson>) {
  return classSummaryText({ title: 'Parts of speech', subject: 'English', classLevel: 'JSS1', date: '1/9/2026', covered: current.covered, homework: null });
}

describe('a check while the next part is prepared', () => {
  it('the card takes no more checks once Continue lesson is pressed, and the next question starts empty', async () => {
    const lesson = await atFirstQuestion();
    expect(lesson.result.current.segment?.check_question).toBe(FIRST);
    act(() => lesson.result.current.continueLesson());
    expect(lesson.result.current).toMatchObject({ phase: 'question', preparingNext: true, answer: '' });

    // Typed or dictated while the next part is prepared: nothing is judged, nothing stays for the next question.
    await checkAnswer(lesson, 'an adjective');
    act(() => lesson.result.current.addTranscript('a describing word'));
    expect(classroomEvaluateAnswer).not.toHaveBeenCalled();
    expect(lesson.result.current.checking).toBe(false);

    await act(async () => segments[2].settle(segment(SECOND)));
    await waitFor(() => expect(lesson.result.current.phase).toBe('question'));
    expect(lesson.result.current).toMatchObject({ segmentIndex: 1, answer: '', evaluation: null, preparingNext: false });
    expect(lesson.result.current.questionLog).toEqual([{ question: FIRST, correct: null }]);
  });

  // A first check was judged "Not quite" on the card; a second is out when Continue lesson is pressed.
  it.each([
    ['before the next part comes: shown on its card, and counted', true],
    ['after the next part came: never shown, and the summary keeps what the class saw', false],
  ])('a verdict that comes back %s', async (_when, beforeNextPart) => {
    const lesson = await atFirstQuestion();
    await checkAnswer(lesson, 'a verb');
    await act(async () => verdicts[0].settle(notQuite));
    expect(lesson.result.current.evaluation).toEqual(notQuite);
    await checkAnswer(lesson, 'an adjective');
    expect(classroomEvaluateAnswer).toHaveBeenLastCalledWith({
      subject: 'Mathematics', topic: 'Parts of speech', question: FIRST, studentAnswer: 'an adjective',
    });
    act(() => lesson.result.current.continueLesson());
    expect(lesson.result.current.preparingNext).toBe(true);

    if (beforeNextPart) {
      await act(async () => verdicts[1].settle(right));
      expect(lesson.result.current).toMatchObject({ segmentIndex: 0, evaluation: right, checking: false });
    }
    await act(async () => segments[2].settle(segment(SECOND)));
    await waitFor(() => expect(lesson.result.current.phase).toBe('question'));
    if (!beforeNextPart) await act(async () => verdicts[1].settle(right));

    const { current } = lesson.result;
    expect(current).toMatchObject({ segmentIndex: 1, evaluation: null, checking: false });
    const first = beforeNextPart ? right : notQuite;
    expect(current.questionLog).toEqual([{ question: FIRST, correct: first.is_correct }]);
    const summary = summaryOf(current);
    expect(summary).toContain(`  - ${FIRST_SAVED} (${beforeNextPart ? 'answered correctly' : 'needs revision'})`);
    expect(summary.endsWith(beforeNextPart ? 'TOPICS TO REVISIT:\n  - None — well done, class!' : 'TOPICS TO REVISIT:\n  - Adjectives')).toBe(true);
  });
});
