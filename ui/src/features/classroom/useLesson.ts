// The classroom's lesson: from the teacher's topic to the greeting, the segments taught on the board with
// narration, the check questions, and the summary. All of it lives as long as the screen. What the screen
// shows changes in lesson-state.ts alone; this hook sends the commands and the speech, and reports each
// outcome there.

import { useCallback, useEffect, useReducer, useRef } from 'react';
import {
  bakeLesson,
  classroomEvaluateAnswer,
  classroomPlanLesson,
  classroomTeachSegment,
  getGeneratedLesson,
  type LessonTopic,
} from '@/lib/bridge/commands';
import { downloadTextFile } from '@/lib/download';
import { failureText } from '@/lib/failure';
import { useShown } from '@/lib/late-replies';
import { cancelSpeech, speakAloud, type EngineMemory } from '@/lib/speech';
import type { GeneratedLesson, LessonNote, LessonPlan, TeachingSegment } from '@/lib/types';
import { toBoardElements } from './board';
import { INITIAL_LESSON, lessonReducer, questionOnScreen, type Edit } from './lesson-state';
import { classSummaryText, coveredSegments, summaryFileName } from './summary';
import { ERRORS, SPOKEN, bakedLine, greetingText, spokenFeedback } from './texts';

/** The one segment being fetched ahead of time; its promise yields null when the fetch failed. */
interface Prefetch {
  index: number;
  promise: Promise<TeachingSegment | null>;
  /** Whether its reply has come. */
  arrived: boolean;
}

/**
 * What the steps of the running lesson read after a wait. Every start and every end of a class makes a new
 * one, so a reply checks that its lesson is still the running one by identity.
 */
interface Run {
  /** The lesson's command arguments. */
  args: LessonTopic;
  plan: LessonPlan | null;
  stored: GeneratedLesson | null;
  prefetch: Prefetch | null;
  /** Set once the first segment has been asked for, by the greeting's end or by the teacher. */
  started: boolean;
  startTime: number | null;
  /** Whether the speech engine failed in this lesson; the next lesson tries it again. */
  voice: EngineMemory;
}

const newRun = (args: LessonTopic): Run => ({
  args, plan: null, stored: null, prefetch: null, started: false, startTime: null, voice: { failed: false },
});

// Replies are checked for the fields the lesson cannot go on without; a reply without them counts as a
// failure of its step. Missing texts inside are read as empty.
function checkedPlan(reply: LessonPlan | null): LessonPlan {
  const titles = reply?.segment_titles;
  if (!Array.isArray(titles) || titles.length === 0) throw new Error('no segments in the plan');
  return { title: typeof reply?.title === 'string' ? reply.title : '', segment_titles: titles.map(String) };
}

function checkedSegment(reply: TeachingSegment | null): TeachingSegment {
  if (!Array.isArray(reply?.board_steps)) throw new Error('no board steps in the segment');
  return { board_steps: reply.board_steps, check_question: typeof reply.check_question === 'string' ? reply.check_question : '' };
}

export function useLesson() {
  const [state, dispatch] = useReducer(lessonReducer, INITIAL_LESSON);
  const { subject, classLevel, topic, phase, plan, segmentIndex, segment, stepIndex, playing, lessonNote } = state;
  const shown = useShown();
  const run = useRef<Run>(newRun({ subject: '', topic: '', classLevel: '' }));
  // The narration being spoken, so that a stop sent by a button is not sent again when it is superseded.
  const narration = useRef<{ over: boolean } | null>(null);

  const current = (mine: Run) => shown() && run.current === mine;
  // The segment whose question is on screen, if any: a check's feedback is spoken only while it still is.
  const cardOnScreen = useRef<number | null>(null);
  const onScreen = questionOnScreen(state);
  useEffect(() => {
    cardOnScreen.current = onScreen;
  }, [onScreen]);
  const checks = useRef(0);

  // Leaving the screen silences Nyela.
  useEffect(() => () => void cancelSpeech(), []);

  /** Stops Nyela, including the narration in progress (whose own stop is then not sent twice). */
  const silence = useCallback(() => {
    if (narration.current) narration.current.over = true;
    void cancelSpeech();
  }, []);

  const fetchSegment = (mine: Run, k: number): Promise<TeachingSegment> => {
    const titles = mine.plan?.segment_titles ?? [];
    return classroomTeachSegment({
      ...mine.args,
      segmentTitle: titles[k] ?? '',
      segmentIndex: k + 1,
      totalSegments: titles.length,
    }).then(checkedSegment);
  };

  const fetchAhead = (mine: Run, j: number) => {
    const titles = mine.plan?.segment_titles ?? [];
    if (j >= titles.length || mine.prefetch?.index === j) return;
    const slot: Prefetch = { index: j, promise: fetchSegment(mine, j).catch(() => null), arrived: false };
    void slot.promise.then(() => (slot.arrived = true));
    mine.prefetch = slot;
  };

  const goToSegment = async (k: number, mine: Run) => {
    const lesson = mine.stored;
    const slot = mine.prefetch;
    const waitsForPrefetch = slot !== null && slot.index === k;
    dispatch({ type: 'goToSegment', fetching: !lesson && !waitsForPrefetch, onItsWay: !lesson && waitsForPrefetch && !slot.arrived });

    if (lesson) {
      const next = lesson.segments[k];
      if (next) dispatch({ type: 'teach', index: k, segment: { board_steps: next.board_steps, check_question: next.check_question } });
      return;
    }

    let next: TeachingSegment | null;
    if (waitsForPrefetch) {
      next = await slot.promise;
      // Ended, or another click already took this segment: the reply is not ours any more.
      if (!current(mine) || mine.prefetch !== slot) return;
      if (!next) {
        dispatch({ type: 'fail', error: ERRORS.noSegment });
        return;
      }
    } else {
      try {
        next = await fetchSegment(mine, k);
      } catch (failure) {
        if (current(mine)) dispatch({ type: 'fail', error: failureText(failure, ERRORS.noSegment) });
        return;
      }
      if (!current(mine)) return;
    }
    mine.prefetch = null;
    dispatch({ type: 'teach', index: k, segment: next });
    fetchAhead(mine, k + 1);
  };

  const greet = (lessonPlan: LessonPlan, mine: Run) => {
    mine.plan = lessonPlan;
    mine.startTime = Date.now();
    mine.started = false;
    const text = greetingText(mine.args.subject, lessonPlan.title || mine.args.topic);
    dispatch({ type: 'greet', plan: lessonPlan, greeting: text, preloaded: mine.stored !== null });
    void speakAloud(text, mine.voice).then((outcome) => {
      if (outcome === 'cancelled' || !current(mine) || mine.started) return;
      mine.started = true;
      void goToSegment(0, mine);
    });
  };

  const startClass = async () => {
    const trimmed = topic.trim();
    if (!trimmed) {
      dispatch({ type: 'error', error: ERRORS.noTopic });
      void speakAloud(SPOKEN.whatTopic);
      return;
    }
    const mine = newRun({ subject, topic: trimmed, classLevel });
    run.current = mine;
    dispatch({ type: 'start' });
    try {
      const found = await getGeneratedLesson(mine.args);
      if (!current(mine)) return;
      if (found && Array.isArray(found.segments) && found.segments.length > 0) {
        mine.stored = found;
        greet({ title: found.title, segment_titles: found.segments.map((s) => s.title) }, mine);
        return;
      }
      const reply = await classroomPlanLesson(mine.args);
      if (!current(mine)) return;
      greet(checkedPlan(reply), mine);
    } catch (failure) {
      if (current(mine)) dispatch({ type: 'fail', error: failureText(failure, ERRORS.noPlan) });
    }
  };

  const startTeaching = () => {
    const mine = run.current;
    if (!mine.plan || mine.started) return;
    mine.started = true;
    silence();
    void goToSegment(0, mine);
  };

  // Narration drives the board: each step is spoken, and when the voice has finished the board moves on.
  useEffect(() => {
    if (phase !== 'teaching' || !segment || !playing) return;
    const steps = toBoardElements(segment.board_steps);
    const step = steps[stepIndex];
    if (!step) {
      // A segment with nothing to write goes straight to its question.
      if (steps.length === 0) dispatch({ type: 'askQuestion' });
      return;
    }
    const mine = { over: false };
    narration.current = mine;
    let superseded = false;
    void speakAloud(step.narration || step.content, run.current.voice).then((outcome) => {
      mine.over = true;
      if (superseded || !shown() || outcome === 'cancelled') return;
      if (stepIndex < steps.length - 1) dispatch({ type: 'nextStep', index: stepIndex + 1 });
      else dispatch({ type: 'askQuestion' });
    });
    return () => {
      superseded = true;
      if (!mine.over) {
        mine.over = true;
        void cancelSpeech();
      }
    };
  }, [phase, segment, stepIndex, playing, shown]);

  // The lesson clock ticks from the greeting until the lesson is done, pauses and questions included.
  const clockRuns = phase !== 'setup' && phase !== 'done';
  useEffect(() => {
    if (!clockRuns) return;
    const tick = window.setInterval(() => {
      const { startTime } = run.current;
      if (startTime !== null) dispatch({ type: 'tick', elapsed: Math.floor((Date.now() - startTime) / 1000) });
    }, 1000);
    return () => window.clearInterval(tick);
  }, [clockRuns]);

  // Escape silences Nyela anywhere on the screen; the lesson goes on.
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'Escape') void cancelSpeech();
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, []);

  const togglePlaying = () => {
    silence();
    dispatch({ type: 'togglePlaying' });
  };

  const skipToQuestion = () => {
    silence();
    dispatch({ type: 'askQuestion' });
  };

  const check = async () => {
    const studentAnswer = state.answer.trim();
    // One check at a time: while one is out, Enter in the answer field does nothing, as the button does; and none
    // once the lesson goes on to the next segment.
    if (!segment || !studentAnswer || state.checking || state.preparingNext) return;
    const mine = run.current;
    const index = segmentIndex;
    const question = segment.check_question;
    const id = ++checks.current;
    silence();
    dispatch({ type: 'checkBegun', id });
    try {
      const reply = await classroomEvaluateAnswer({ subject: mine.args.subject, topic: mine.args.topic, question, studentAnswer });
      if (!current(mine)) return;
      if (!reply || typeof reply !== 'object') throw new Error('not an evaluation');
      dispatch({ type: 'evaluated', index, question, evaluation: reply });
      if (cardOnScreen.current !== index) return;
      void speakAloud(spokenFeedback(reply.feedback, reply.remediation), mine.voice);
    } catch (failure) {
      if (current(mine)) dispatch({ type: 'checkFailed', index, error: failureText(failure, ERRORS.noEvaluation) });
    } finally {
      if (shown()) dispatch({ type: 'checkEnded', id });
    }
  };

  const continueLesson = () => {
    silence();
    const mine = run.current;
    if (!mine.plan) return;
    dispatch({ type: 'leaveQuestion' });
    if (segmentIndex + 1 < mine.plan.segment_titles.length) {
      void goToSegment(segmentIndex + 1, mine);
    } else {
      dispatch({ type: 'finish' });
      void speakAloud(SPOKEN.closing, mine.voice);
    }
  };

  const endClass = () => {
    silence();
    // The arguments stay with the new, empty run: only a new start replaces them.
    run.current = newRun(run.current.args);
    dispatch({ type: 'end' });
  };

  const preGenerate = async () => {
    const trimmed = topic.trim();
    if (!trimmed) {
      dispatch({ type: 'error', error: ERRORS.noBakeTopic });
      return;
    }
    dispatch({ type: 'bakeBegun' });
    try {
      const baked = await bakeLesson({ subject, topic: trimmed, classLevel });
      dispatch({ type: 'baked', status: bakedLine(baked.title, Array.isArray(baked.segments) ? baked.segments.length : 0) });
    } catch (failure) {
      dispatch({ type: 'bakeFailed', error: failureText(failure, ERRORS.noBake) });
    } finally {
      dispatch({ type: 'bakeEnded' });
    }
  };

  // The tools row opened a dialog: the lesson waits, silent, until the teacher plays it again.
  const onToolOpen = () => {
    silence();
    dispatch({ type: 'pause' });
  };

  const covered = coveredSegments(plan?.segment_titles ?? [], segmentIndex, state.questionLog);

  const saveSummary = () => {
    const { args } = run.current;
    const text = classSummaryText({
      title: plan?.title || args.topic,
      subject: args.subject,
      classLevel: args.classLevel,
      date: new Date().toLocaleDateString(),
      covered,
      homework: lessonNote ? (Array.isArray(lessonNote.homework) ? lessonNote.homework : []) : null,
    });
    downloadTextFile(summaryFileName(args.topic), text);
  };

  const edit = (change: Edit) => dispatch({ type: 'edit', change });

  return {
    ...state,
    covered,
    setSubject: (value: string) => edit({ subject: value }),
    setClassLevel: (value: string) => edit({ classLevel: value }),
    setTopic: (value: string) => edit({ topic: value }),
    setProjector: (value: boolean) => edit({ projector: value }),
    setAnswer: (value: string) => edit({ answer: value }),
    setLessonNote: (value: LessonNote | null) => edit({ lessonNote: value }),
    /** A transcript from the voice widget follows what was typed, after one blank. */
    addTranscript: (text: string) => dispatch({ type: 'transcript', text }),
    startClass, startTeaching, togglePlaying, skipToQuestion, check, continueLesson, endClass,
    preGenerate, onToolOpen, saveSummary,
  };
}

export type Lesson = ReturnType<typeof useLesson>;
