import { describe, expect, it } from 'vitest';
import type { AnswerEvaluation, LessonNote, TeachingSegment } from '@/lib/types';
import { INITIAL_LESSON, lessonReducer, questionOnScreen, type LessonEvent, type LessonState } from './lesson-state';
import { classSummaryText, coveredSegments } from './summary';

const plan = { title: 'Fractions', segment_titles: ['Halves', 'Quarters'] };
const segment = (question: string): TeachingSegment => ({
  board_steps: [{ action: 'write', content: 'x', narration: '' }],
  check_question: question,
});
const evaluation = (correct: boolean): AnswerEvaluation => ({ is_correct: correct, feedback: 'f', remediation: '' });
const note = { homework: ['Page 4'] } as unknown as LessonNote;

const after = (events: LessonEvent[], from: LessonState = INITIAL_LESSON) => events.reduce(lessonReducer, from);

// The first question of a lesson, checked, the check still out.
const checkingFirstQuestion = after([
  { type: 'start' },
  { type: 'greet', plan, greeting: 'Good day', preloaded: true },
  { type: 'goToSegment', fetching: false },
  { type: 'teach', index: 0, segment: segment('Q1') },
  { type: 'askQuestion' },
  { type: 'edit', change: { answer: 'a half' } },
  { type: 'checkBegun', id: 1 },
]);
const inFirstQuestion = after([{ type: 'leaveQuestion' }], checkingFirstQuestion);

// A live lesson in its second segment's question: the first was checked wrong, a note was made.
const inSecondQuestion = after([
  { type: 'edit', change: { subject: 'Maths ', topic: 'Fractions', classLevel: 'JSS2', projector: true } },
  { type: 'start' },
  { type: 'greet', plan, greeting: 'Good day', preloaded: false },
  { type: 'goToSegment', fetching: true },
  { type: 'teach', index: 0, segment: segment('Q1') },
  { type: 'askQuestion' },
  { type: 'evaluated', index: 0, question: 'Q1', evaluation: evaluation(false) },
  { type: 'edit', change: { lessonNote: note } },
  { type: 'leaveQuestion' },
  { type: 'goToSegment', fetching: false },
  { type: 'teach', index: 1, segment: segment('Q2') },
  { type: 'nextStep', index: 1 },
  { type: 'askQuestion' },
  { type: 'tick', elapsed: 600 },
]);

describe('lessonReducer', () => {
  it('continuing keeps a checked answer and logs an unchecked question as not answered', () => {
    expect(inSecondQuestion.questionLog).toEqual([{ question: 'Q1', correct: false }]);
    expect(after([{ type: 'leaveQuestion' }], inSecondQuestion).questionLog).toEqual([
      { question: 'Q1', correct: false },
      { question: 'Q2', correct: null },
    ]);
  });

  it.each([
    ['**Q1.** 100 kobo make how many naira?', '100 kobo make how many naira?'],
    ['**Q2:** 100 kobo make how many naira?', '100 kobo make how many naira?'],
    ['**Question 3**: What is a noun?', 'What is a noun?'],
    ['**Q3**: What is a noun?', 'What is a noun?'],
    ['2. Name a noun.', 'Name a noun.'],
    ['12 pupils share 36 oranges. How many each?', '12 pupils share 36 oranges. How many each?'],
    ['**Check:** What mark ends a question?', 'What mark ends a question?'],
    ['Quick check: Which word is a noun?', 'Which word is a noun?'],
    ["**Let's check:** Which word is a verb: run or boy?", 'Which word is a verb: run or boy?'],
    ['Think: Why do we boil water?', 'Why do we boil water?'],
    // Emphasis stays on the screen and in the log; the saved summary is plain text, without the marks.
    ['Question: What is the **plural** of child?', 'What is the **plural** of child?', 'What is the plural of child?'],
    ['**Q3.** What part of speech is the word in bold: The **tall** boy ran.', 'What part of speech is the word in bold: The **tall** boy ran.',
      'What part of speech is the word in bold: The tall boy ran.'],
    ['Question 1 of 7: Check:What is the past tense of go?', 'What is the past tense of go?'],
  ])('the check question %j is shown and logged as %j', (asked, shown, saved = shown) => {
    const taught = after([{ type: 'teach', index: 1, segment: segment(asked) }, { type: 'askQuestion' }], inSecondQuestion);
    expect(taught.segment?.check_question).toBe(shown);
    const left = after([{ type: 'leaveQuestion' }], taught);
    expect(left.questionLog[1]).toEqual({ question: shown, correct: null });
    const summary = classSummaryText({
      title: 'Money', subject: 'Maths', classLevel: 'Pry 5', date: '1/9/2026',
      covered: coveredSegments(plan.segment_titles, 1, left.questionLog), homework: null,
    });
    expect(summary).toContain(`\n  - ${saved} (not answered)\n`);
  });

  it('a check that comes back after the class moved on is neither shown nor logged: the summary keeps what the class saw', () => {
    const late = after([{ type: 'evaluated', index: 0, question: 'Q1', evaluation: evaluation(true) }], inSecondQuestion);
    expect(late).toBe(inSecondQuestion);
    expect(late.questionLog).toEqual([{ question: 'Q1', correct: false }]);
    const onTime = after([{ type: 'evaluated', index: 1, question: 'Q2', evaluation: evaluation(true) }], inSecondQuestion);
    expect(onTime.evaluation).toEqual(evaluation(true));
    expect(onTime.questionLog[1]).toEqual({ question: 'Q2', correct: true });
  });

  it('a check made or still pending when the lesson is finished shows its result in the done view', () => {
    const checkedThere = after([{ type: 'finish' }, { type: 'checkBegun', id: 1 }], inSecondQuestion);
    const checkedBefore = after([{ type: 'checkBegun', id: 1 }, { type: 'leaveQuestion' }, { type: 'finish' }], inSecondQuestion);
    for (const pending of [checkedThere, checkedBefore]) {
      const judged = after(
        [{ type: 'evaluated', index: 1, question: 'Q2', evaluation: evaluation(true) }, { type: 'checkEnded', id: 1 }],
        pending,
      );
      expect(judged).toMatchObject({ phase: 'done', evaluation: evaluation(true), checking: false });
      expect(judged.questionLog[1]).toEqual({ question: 'Q2', correct: true });
    }
  });

  it('continuing while a check is pending leaves the next question free to check; a result the class never saw counts for nothing', () => {
    const movedOn: [string, LessonEvent[], LessonState['questionLog']][] = [
      // The next segment is at hand: taught at once, before the result comes.
      ['at once', [{ type: 'goToSegment', fetching: false }, { type: 'teach', index: 1, segment: segment('Q2') }], [{ question: 'Q1', correct: null }]],
      // The next segment is still on its way: the first card stays until it comes, and the result lands on it.
      ['after a wait', [
        { type: 'goToSegment', fetching: false, onItsWay: true },
        { type: 'evaluated', index: 0, question: 'Q1', evaluation: evaluation(false) },
        { type: 'teach', index: 1, segment: segment('Q2') },
      ], [{ question: 'Q1', correct: false }]],
    ];
    for (const [how, events, log] of movedOn) {
      const second = after([...events, { type: 'askQuestion' }], inFirstQuestion);
      expect(second, how).toMatchObject({ phase: 'question', segmentIndex: 1, checking: false, evaluation: null });

      // The teacher checks the second question; a check of the first one then comes back, and ends.
      const late = after(
        [
          { type: 'edit', change: { answer: 'three quarters' } },
          { type: 'checkBegun', id: 2 },
          { type: 'evaluated', index: 0, question: 'Q1', evaluation: evaluation(true) },
          { type: 'checkEnded', id: 1 },
        ],
        second,
      );
      expect(late, how).toMatchObject({ checking: true, evaluation: null });
      expect(late.questionLog, how).toEqual(log);
      const judged = after(
        [{ type: 'evaluated', index: 1, question: 'Q2', evaluation: evaluation(true) }, { type: 'checkEnded', id: 2 }],
        late,
      );
      expect(judged, how).toMatchObject({ checking: false, evaluation: evaluation(true) });
    }
  });

  it('a failed check shows its failure on its own card; one that fails after the class moved on shows nothing on the next', () => {
    const failed: LessonEvent = { type: 'checkFailed', index: 0, error: 'The AI could not produce valid JSON (Ollama error 500).' };
    expect(after([failed, { type: 'checkEnded', id: 1 }], checkingFirstQuestion)).toMatchObject({
      phase: 'question', segmentIndex: 0, checking: false, error: failed.error,
    });

    const goOn: LessonEvent = { type: 'goToSegment', fetching: false };
    const teachNext: LessonEvent = { type: 'teach', index: 1, segment: segment('Q2') };
    const ask: LessonEvent = { type: 'askQuestion' };
    const moments: [string, LessonEvent[]][] = [
      // The next segment is still on its way: the first card is still shown, and the failure is its own.
      ['while the next segment is on its way', [goOn, failed, teachNext, ask]],
      ['while the next segment is taught', [goOn, teachNext, failed, ask]],
      ['on the next question', [goOn, teachNext, ask, failed]],
    ];
    for (const [when, events] of moments) {
      expect(after(events, inFirstQuestion), when).toMatchObject({ phase: 'question', segmentIndex: 1, error: '' });
    }
    // The new question's own failure still shows.
    const own = after([goOn, teachNext, ask, { type: 'checkFailed', index: 1, error: 'Nyela could not evaluate the answer.' }], inFirstQuestion);
    expect(own.error).toBe('Nyela could not evaluate the answer.');
  });

  it('while the next segment is on its way the card takes no dictation, and the next question starts empty', () => {
    const waiting = after([{ type: 'goToSegment', fetching: false, onItsWay: true }], inFirstQuestion);
    const dictated = after([{ type: 'transcript', text: 'four fifths' }], waiting);
    expect(dictated.answer).toBe('');
    // Whatever stood in the box, the next question's starts empty.
    const typed = after([{ type: 'edit', change: { answer: '4/5' } }, { type: 'teach', index: 1, segment: segment('Q2') }], waiting);
    expect(typed.answer).toBe('');
  });

  it('knows while the next segment is on its way after Continue lesson, and only then', () => {
    const onItsWay: LessonEvent = { type: 'goToSegment', fetching: false, onItsWay: true };
    const teachNext: LessonEvent = { type: 'teach', index: 1, segment: segment('Q2') };
    const cases: [string, LessonEvent[], Partial<LessonState>][] = [
      // The first question stays on screen, and the lesson knows it waits.
      ['the next segment on its way', [onItsWay], { phase: 'question', segmentIndex: 0, preparingNext: true }],
      ['the segment arrived', [onItsWay, teachNext], { phase: 'teaching', segmentIndex: 1, preparingNext: false }],
      ['the segment failed', [onItsWay, { type: 'fail', error: 'Nyela could not prepare this segment.' }],
        { phase: 'setup', error: 'Nyela could not prepare this segment.', preparingNext: false }],
      ['End class during the wait', [onItsWay, { type: 'end' }], { phase: 'setup', preparingNext: false }],
      ['a new class after a wait that was ended', [onItsWay, { type: 'end' }, { type: 'start' }], { phase: 'loading', preparingNext: false }],
      // No wait: a stored lesson's next segment, or one fetched now in the loading view.
      ['a segment at hand', [{ type: 'goToSegment', fetching: false }], { phase: 'question', preparingNext: false }],
      ['a segment fetched now', [{ type: 'goToSegment', fetching: true }], { phase: 'loading', preparingNext: false }],
    ];
    for (const [what, events, expected] of cases) {
      expect(after(events, inFirstQuestion), what).toMatchObject(expected);
    }
    // The card that stays on screen during the wait is the question's own.
    expect(questionOnScreen(after([onItsWay], inFirstQuestion))).toBe(0);
  });

  it('ending the class drops the lesson and keeps the teacher’s choices and the error', () => {
    const ended = after([{ type: 'error', error: 'Nyela could not evaluate the answer.' }, { type: 'end' }], inSecondQuestion);
    expect(ended).toMatchObject({
      phase: 'setup',
      subject: 'Maths ',
      topic: 'Fractions',
      classLevel: 'JSS2',
      projector: true,
      error: 'Nyela could not evaluate the answer.',
    });
    // The lesson itself is gone: as before the first start.
    for (const field of ['plan', 'segment', 'questionLog', 'lessonNote', 'greeting', 'elapsed', 'preloaded'] as const) {
      expect(ended[field]).toEqual(INITIAL_LESSON[field]);
    }
  });

  it('a segment that cannot be had shows its failure and keeps the lesson until the next start', () => {
    const failed = after([{ type: 'goToSegment', fetching: true }, { type: 'fail', error: 'Ollama error 500' }], inSecondQuestion);
    expect(failed).toMatchObject({ phase: 'setup', error: 'Ollama error 500', plan, lessonNote: note, elapsed: 600 });
    expect(failed.questionLog).toHaveLength(1);
    const restarted = after([{ type: 'start' }], failed);
    expect(restarted).toMatchObject({ phase: 'loading', error: '', plan: null, lessonNote: null, questionLog: [], elapsed: 0 });
  });

  it('a transcript follows what was typed after one blank', () => {
    const typed = after([{ type: 'transcript', text: 'four' }]);
    expect(typed.answer).toBe('four');
    expect(after([{ type: 'transcript', text: 'quarters' }], typed).answer).toBe('four quarters');
  });
});
