// What the classroom shows, and every change to it in one place. The lesson runs through the phases
// setup → loading → greeting → (loading →) teaching → question → … → done, and back to setup at the end of a
// class or on a failure. The commands and the speech that drive it live in useLesson; each of their outcomes
// arrives here as one event.
//
// The fields are not cut per phase on purpose: a lesson's plan, question log, note and clock outlive a failed
// segment until the next start.
//
// A check's verdict counts only where the class sees it: on the card of its own question, which stays on screen
// after Continue lesson until the next segment is there, and above the summary once the lesson is done. A verdict
// that comes back later is neither shown nor logged, so the summary says of each question what the class was
// shown. Once Continue lesson is pressed, the card takes no more checks.

import { shownQuestion } from '@/lib/question-text';
import type { AnswerEvaluation, LessonNote, LessonPlan, TeachingSegment } from '@/lib/types';
import type { QuestionLogEntry } from './summary';
import { BAKE } from './texts';

export type Phase = 'setup' | 'greeting' | 'loading' | 'teaching' | 'question' | 'done';

export interface LessonState {
  // The teacher's choices; they outlive every lesson.
  subject: string;
  classLevel: string;
  topic: string;
  projector: boolean;
  /** Shown by the set-up view, and by the question card when the check of its own question failed. */
  error: string;
  phase: Phase;
  plan: LessonPlan | null;
  /** The current segment, from 0. */
  segmentIndex: number;
  segment: TeachingSegment | null;
  /** The board step being taught. */
  stepIndex: number;
  /** False while the teacher has paused. */
  playing: boolean;
  greeting: string;
  /** The student's answer in the question card. */
  answer: string;
  checking: boolean;
  /**
   * Continue lesson was pressed and the next segment, asked for ahead of time, is still on its way: the
   * question stays on screen until it comes, and neither takes a check nor can be continued a second time.
   */
  preparingNext: boolean;
  /** The check `checking` waits for; the end of one the class has moved on from leaves it alone. */
  checkId: number;
  evaluation: AnswerEvaluation | null;
  /** The last note made with the tools row: the homework of the summary. */
  lessonNote: LessonNote | null;
  /** The lesson clock, in whole seconds. */
  elapsed: number;
  /** The running lesson came from a stored pre-generated lesson. */
  preloaded: boolean;
  baking: boolean;
  bakeStatus: string;
  /** Indexed by segment. */
  questionLog: (QuestionLogEntry | undefined)[];
}

export const INITIAL_LESSON: LessonState = {
  subject: 'Mathematics',
  classLevel: 'JSS1',
  topic: '',
  projector: false,
  error: '',
  phase: 'setup',
  plan: null,
  segmentIndex: 0,
  segment: null,
  stepIndex: 0,
  playing: true,
  greeting: '',
  answer: '',
  checking: false,
  preparingNext: false,
  checkId: 0,
  evaluation: null,
  lessonNote: null,
  elapsed: 0,
  preloaded: false,
  baking: false,
  bakeStatus: '',
  questionLog: [],
};

/** The fields the teacher edits directly. */
export type Edit = Partial<Pick<LessonState, 'subject' | 'classLevel' | 'topic' | 'projector' | 'answer' | 'lessonNote'>>;

export type LessonEvent =
  | { type: 'edit'; change: Edit }
  /** A transcript from the voice widget, added to what was typed while the card takes checks. */
  | { type: 'transcript'; text: string }
  /** A failure that leaves the phase as it is: a refused start or pre-generation. */
  | { type: 'error'; error: string }
  /** Start Class with a topic: the previous lesson goes, the plan is on its way. */
  | { type: 'start' }
  | { type: 'greet'; plan: LessonPlan; greeting: string; preloaded: boolean }
  /** The plan or a segment could not be had: back to the set-up view with the failure. */
  | { type: 'fail'; error: string }
  /**
   * Going to a segment; `fetching` when it must be fetched now, not taken from a stored lesson or the prefetch;
   * `onItsWay` when it was asked for ahead of time and has not come yet.
   */
  | { type: 'goToSegment'; fetching: boolean; onItsWay?: boolean }
  | { type: 'teach'; index: number; segment: TeachingSegment }
  /** The narration of a step ended and a later step follows. */
  | { type: 'nextStep'; index: number }
  | { type: 'askQuestion' }
  | { type: 'togglePlaying' }
  /** A dialog of the tools row opened: the lesson waits until the teacher plays it again. */
  | { type: 'pause' }
  /** A check, numbered by the hook, of the question on screen. */
  | { type: 'checkBegun'; id: number }
  /** The check of segment `index`'s question came back; it counts only while that question's card is on screen. */
  | { type: 'evaluated'; index: number; question: string; evaluation: AnswerEvaluation }
  /** The check of segment `index`'s question failed, whatever segment is current by now. */
  | { type: 'checkFailed'; index: number; error: string }
  | { type: 'checkEnded'; id: number }
  /** Continue lesson: the current segment's question counts as not answered unless it was checked. */
  | { type: 'leaveQuestion' }
  | { type: 'finish' }
  /** End class, or Teach another topic. */
  | { type: 'end' }
  | { type: 'bakeBegun' }
  | { type: 'baked'; status: string }
  | { type: 'bakeFailed'; error: string }
  | { type: 'bakeEnded' }
  | { type: 'tick'; elapsed: number };

/** Everything of a lesson but the teacher's own choices (subject, class, topic, projector) and the error. */
const DROPPED_LESSON = {
  plan: null,
  segment: null,
  questionLog: [],
  lessonNote: null,
  greeting: '',
  elapsed: 0,
  preloaded: false,
  preparingNext: false,
} satisfies Partial<LessonState>;

function withEntry(log: LessonState['questionLog'], index: number, entry: QuestionLogEntry): LessonState['questionLog'] {
  const next = [...log];
  next[index] = entry;
  return next;
}

/** The segment whose question card is on screen: in the question, and above the summary when the lesson is done. */
export function questionOnScreen({ phase, segment, segmentIndex }: LessonState): number | null {
  return (phase === 'question' || phase === 'done') && segment ? segmentIndex : null;
}

export function lessonReducer(state: LessonState, event: LessonEvent): LessonState {
  switch (event.type) {
    case 'edit':
      return { ...state, ...event.change };
    case 'transcript':
      if (state.preparingNext) return state;
      return { ...state, answer: state.answer ? `${state.answer} ${event.text}` : event.text };
    case 'error':
      return { ...state, error: event.error };
    case 'start':
      return { ...state, ...DROPPED_LESSON, phase: 'loading', error: '' };
    case 'greet':
      return {
        ...state,
        plan: event.plan,
        preloaded: event.preloaded,
        segmentIndex: 0,
        greeting: event.greeting,
        phase: 'greeting',
      };
    case 'fail':
      return { ...state, error: event.error, phase: 'setup', preparingNext: false };
    case 'goToSegment':
      // A check still out belongs to the question being left: the next one can be checked at once.
      return {
        ...state,
        error: '',
        evaluation: null,
        answer: '',
        checking: false,
        stepIndex: 0,
        phase: event.fetching ? 'loading' : state.phase,
        preparingNext: event.onItsWay === true,
      };
    case 'teach':
      // Every question's answer box starts empty. A check that came back, or failed, while the segment was on its
      // way stayed on the card it was made on. The check question is shown, checked, logged and saved without a number or lead-in of its own ("**Q2:** …",
      // "**Check:** …"); emphasis on a word inside it stays, as the question may point at that word.
      return {
        ...state,
        segment: { ...event.segment, check_question: shownQuestion(event.segment.check_question) },
        segmentIndex: event.index,
        playing: true,
        phase: 'teaching',
        answer: '',
        evaluation: null,
        error: '',
        preparingNext: false,
      };
    case 'nextStep':
      return { ...state, stepIndex: event.index };
    case 'askQuestion':
      return { ...state, phase: 'question' };
    case 'togglePlaying':
      return { ...state, playing: !state.playing };
    case 'pause':
      return { ...state, playing: false };
    case 'checkBegun':
      return { ...state, checking: true, checkId: event.id, evaluation: null };
    case 'evaluated':
      // A check that comes back after the lesson moved on is shown on no card, and the class never saw it.
      if (questionOnScreen(state) !== event.index) return state;
      return {
        ...state,
        evaluation: event.evaluation,
        questionLog: withEntry(state.questionLog, event.index, {
          question: event.question,
          correct: event.evaluation.is_correct === true,
        }),
      };
    case 'checkFailed':
      // Like a late result, a late failure is not shown on another question's card.
      return questionOnScreen(state) === event.index ? { ...state, error: event.error } : state;
    case 'checkEnded':
      return event.id === state.checkId ? { ...state, checking: false } : state;
    case 'leaveQuestion':
      if (!state.segment || state.questionLog[state.segmentIndex]) return state;
      return {
        ...state,
        questionLog: withEntry(state.questionLog, state.segmentIndex, {
          question: state.segment.check_question,
          correct: null,
        }),
      };
    case 'finish':
      return { ...state, phase: 'done' };
    case 'end':
      return { ...state, ...DROPPED_LESSON, phase: 'setup' };
    case 'bakeBegun':
      return { ...state, baking: true, error: '', bakeStatus: BAKE.running };
    case 'baked':
      return { ...state, bakeStatus: event.status };
    case 'bakeFailed':
      return { ...state, bakeStatus: '', error: event.error };
    case 'bakeEnded':
      return { ...state, baking: false };
    case 'tick':
      return { ...state, elapsed: event.elapsed };
  }
}
