// The classroom's lesson: from the teacher's topic to the greeting, the segments taught on the board with
// narration, the check questions, and the summary. All of it lives as long as the screen.

import { useCallback, useEffect, useRef, useState } from 'react';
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
import { cancelSpeech, speakAloud } from '@/lib/speech';
import type { AnswerEvaluation, GeneratedLesson, LessonNote, LessonPlan, TeachingSegment } from '@/lib/types';
import { toBoardElements } from './board';
import { classSummaryText, coveredSegments, summaryFileName, type QuestionLogEntry } from './summary';
import { BAKE, ERRORS, SPOKEN, bakedLine, greetingText } from './texts';

export type Phase = 'setup' | 'greeting' | 'loading' | 'teaching' | 'question' | 'done';

/** The one segment being fetched ahead of time; its promise yields null when the fetch failed. */
interface Prefetch {
  index: number;
  promise: Promise<TeachingSegment | null>;
}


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
  const [subject, setSubject] = useState('Mathematics');
  const [classLevel, setClassLevel] = useState('JSS1');
  const [topic, setTopic] = useState('');
  const [phase, setPhase] = useState<Phase>('setup');
  const [error, setError] = useState('');
  const [plan, setPlan] = useState<LessonPlan | null>(null);
  const [segmentIndex, setSegmentIndex] = useState(0);
  const [segment, setSegment] = useState<TeachingSegment | null>(null);
  const [stepIndex, setStepIndex] = useState(0);
  const [playing, setPlaying] = useState(true);
  const [projector, setProjector] = useState(false);
  const [greeting, setGreeting] = useState('');
  const [answer, setAnswer] = useState('');
  const [checking, setChecking] = useState(false);
  const [evaluation, setEvaluation] = useState<AnswerEvaluation | null>(null);
  const [lessonNote, setLessonNote] = useState<LessonNote | null>(null);
  const [elapsed, setElapsed] = useState(0);
  const [preloaded, setPreloaded] = useState(false);
  const [baking, setBaking] = useState(false);
  const [bakeStatus, setBakeStatus] = useState('');
  const [questionLog, setQuestionLog] = useState<(QuestionLogEntry | undefined)[]>([]);

  const mounted = useRef(true);
  const started = useRef(false);
  const startTime = useRef<number | null>(null);
  const stored = useRef<GeneratedLesson | null>(null);
  const prefetch = useRef<Prefetch | null>(null);
  // Which lesson a reply belongs to: every start and every end of a class makes a new one.
  const lessonId = useRef(0);
  // What async steps read after a wait: the running lesson's plan and its command arguments.
  const planRef = useRef<LessonPlan | null>(null);
  const args = useRef<LessonTopic>({ subject: '', topic: '', classLevel: '' });
  // The narration being spoken, so that a stop sent by a button is not sent again when it is superseded.
  const narration = useRef<{ over: boolean } | null>(null);

  const current = (id: number) => mounted.current && lessonId.current === id;

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
      void cancelSpeech();
    };
  }, []);

  /** Stops Nyela, including the narration in progress (whose own stop is then not sent twice). */
  const silence = useCallback(() => {
    if (narration.current) narration.current.over = true;
    void cancelSpeech();
  }, []);

  const fetchSegment = (k: number): Promise<TeachingSegment> => {
    const titles = planRef.current?.segment_titles ?? [];
    return classroomTeachSegment({
      ...args.current,
      segmentTitle: titles[k] ?? '',
      segmentIndex: k + 1,
      totalSegments: titles.length,
    }).then(checkedSegment);
  };

  const fetchAhead = (j: number) => {
    const titles = planRef.current?.segment_titles ?? [];
    if (j >= titles.length || prefetch.current?.index === j) return;
    prefetch.current = { index: j, promise: fetchSegment(j).catch(() => null) };
  };

  const teach = (k: number, next: TeachingSegment) => {
    setSegment(next);
    setSegmentIndex(k);
    setPlaying(true);
    setPhase('teaching');
  };

  const goToSegment = async (k: number, id: number) => {
    setError('');
    setEvaluation(null);
    setAnswer('');
    setStepIndex(0);

    const lesson = stored.current;
    if (lesson) {
      const next = lesson.segments[k];
      if (next) teach(k, { board_steps: next.board_steps, check_question: next.check_question });
      return;
    }

    const slot = prefetch.current;
    let next: TeachingSegment | null;
    if (slot && slot.index === k) {
      next = await slot.promise;
      // Ended, or another click already took this segment: the reply is not ours any more.
      if (!current(id) || prefetch.current !== slot) return;
      if (!next) {
        setError(ERRORS.noSegment);
        setPhase('setup');
        return;
      }
    } else {
      setPhase('loading');
      try {
        next = await fetchSegment(k);
      } catch (failure) {
        if (!current(id)) return;
        setError(failureText(failure, ERRORS.noSegment));
        setPhase('setup');
        return;
      }
      if (!current(id)) return;
    }
    prefetch.current = null;
    teach(k, next);
    fetchAhead(k + 1);
  };

  const greet = (lessonPlan: LessonPlan, id: number) => {
    planRef.current = lessonPlan;
    setPlan(lessonPlan);
    setSegmentIndex(0);
    startTime.current = Date.now();
    const text = greetingText(args.current.subject, lessonPlan.title || args.current.topic);
    setGreeting(text);
    setPhase('greeting');
    started.current = false;
    void speakAloud(text).then((outcome) => {
      if (outcome === 'cancelled' || !current(id) || started.current) return;
      started.current = true;
      void goToSegment(0, id);
    });
  };

  // Everything of a lesson but the teacher's own choices (subject, class, topic, projector) and the error.
  const dropLesson = () => {
    lessonId.current += 1;
    planRef.current = null;
    setPlan(null);
    setSegment(null);
    startTime.current = null;
    stored.current = null;
    prefetch.current = null;
    setQuestionLog([]);
    setLessonNote(null);
    setGreeting('');
    setElapsed(0);
    setPreloaded(false);
  };

  const startClass = async () => {
    const trimmed = topic.trim();
    if (!trimmed) {
      setError(ERRORS.noTopic);
      void speakAloud(SPOKEN.whatTopic);
      return;
    }
    dropLesson();
    const id = lessonId.current;
    args.current = { subject, topic: trimmed, classLevel };
    setPhase('loading');
    setError('');
    try {
      const found = await getGeneratedLesson(args.current);
      if (!current(id)) return;
      if (found && Array.isArray(found.segments) && found.segments.length > 0) {
        stored.current = found;
        setPreloaded(true);
        greet({ title: found.title, segment_titles: found.segments.map((s) => s.title) }, id);
        return;
      }
      stored.current = null;
      setPreloaded(false);
      const reply = await classroomPlanLesson(args.current);
      if (!current(id)) return;
      greet(checkedPlan(reply), id);
    } catch (failure) {
      if (!current(id)) return;
      setError(failureText(failure, ERRORS.noPlan));
      setPhase('setup');
    }
  };

  const startTeaching = () => {
    if (!planRef.current || started.current) return;
    started.current = true;
    silence();
    void goToSegment(0, lessonId.current);
  };

  // Narration drives the board: each step is spoken, and when the voice has finished the board moves on.
  useEffect(() => {
    if (phase !== 'teaching' || !segment || !playing) return;
    const steps = toBoardElements(segment.board_steps);
    const step = steps[stepIndex];
    if (!step) {
      // A segment with nothing to write goes straight to its question.
      if (steps.length === 0) setPhase('question');
      return;
    }
    const mine = { over: false };
    narration.current = mine;
    let superseded = false;
    void speakAloud(step.narration || step.content).then((outcome) => {
      mine.over = true;
      if (superseded || !mounted.current || outcome === 'cancelled') return;
      if (stepIndex < steps.length - 1) setStepIndex(stepIndex + 1);
      else setPhase('question');
    });
    return () => {
      superseded = true;
      if (!mine.over) {
        mine.over = true;
        void cancelSpeech();
      }
    };
  }, [phase, segment, stepIndex, playing]);

  // The lesson clock ticks from the greeting until the lesson is done, pauses and questions included.
  const clockRuns = phase !== 'setup' && phase !== 'done';
  useEffect(() => {
    if (!clockRuns) return;
    const tick = window.setInterval(() => {
      if (startTime.current !== null) setElapsed(Math.floor((Date.now() - startTime.current) / 1000));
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
    setPlaying((p) => !p);
  };

  const skipToQuestion = () => {
    silence();
    setPhase('question');
  };

  const check = async () => {
    const studentAnswer = answer.trim();
    if (!segment || !studentAnswer) return;
    const id = lessonId.current;
    const index = segmentIndex;
    const question = segment.check_question;
    silence();
    setChecking(true);
    setEvaluation(null);
    try {
      const reply = await classroomEvaluateAnswer({ subject: args.current.subject, topic: args.current.topic, question, studentAnswer });
      if (!current(id)) return;
      if (!reply || typeof reply !== 'object') throw new Error('not an evaluation');
      setEvaluation(reply);
      setQuestionLog((log) => {
        const next = [...log];
        next[index] = { question, correct: reply.is_correct === true };
        return next;
      });
      void speakAloud([reply.feedback, reply.remediation].filter((t) => typeof t === 'string' && t).join('. '));
    } catch (failure) {
      if (current(id)) setError(failureText(failure, ERRORS.noEvaluation));
    } finally {
      if (mounted.current) setChecking(false);
    }
  };

  /** A transcript from the voice widget follows what was typed, after one blank. */
  const addTranscript = (text: string) => setAnswer((typed) => (typed ? `${typed} ${text}` : text));

  const continueLesson = () => {
    silence();
    const lessonPlan = planRef.current;
    if (!lessonPlan) return;
    if (segment) {
      const question = segment.check_question;
      const index = segmentIndex;
      setQuestionLog((log) => {
        if (log[index]) return log;
        const next = [...log];
        next[index] = { question, correct: null };
        return next;
      });
    }
    if (segmentIndex + 1 < lessonPlan.segment_titles.length) {
      void goToSegment(segmentIndex + 1, lessonId.current);
    } else {
      setPhase('done');
      void speakAloud(SPOKEN.closing);
    }
  };

  const endClass = () => {
    silence();
    setPhase('setup');
    dropLesson();
  };

  const preGenerate = async () => {
    const trimmed = topic.trim();
    if (!trimmed) {
      setError(ERRORS.noBakeTopic);
      return;
    }
    setBaking(true);
    setError('');
    setBakeStatus(BAKE.running);
    try {
      const baked = await bakeLesson({ subject, topic: trimmed, classLevel });
      setBakeStatus(bakedLine(baked.title, Array.isArray(baked.segments) ? baked.segments.length : 0));
    } catch (failure) {
      setBakeStatus('');
      setError(failureText(failure, ERRORS.noBake));
    } finally {
      setBaking(false);
    }
  };

  // The tools row opened a dialog: the lesson waits, silent, until the teacher plays it again.
  const onToolOpen = () => {
    silence();
    setPlaying(false);
  };

  const titles = plan?.segment_titles ?? [];
  const covered = coveredSegments(titles, segmentIndex, questionLog);

  const saveSummary = () => {
    const text = classSummaryText({
      title: plan?.title || args.current.topic,
      subject: args.current.subject,
      classLevel: args.current.classLevel,
      date: new Date().toLocaleDateString(),
      covered,
      homework: lessonNote ? (Array.isArray(lessonNote.homework) ? lessonNote.homework : []) : null,
    });
    downloadTextFile(summaryFileName(args.current.topic), text);
  };

  return {
    subject, setSubject, classLevel, setClassLevel, topic, setTopic,
    phase, error, plan, segmentIndex, segment, stepIndex, playing, projector, setProjector,
    greeting, answer, setAnswer, checking, evaluation, lessonNote, setLessonNote, elapsed, preloaded,
    baking, bakeStatus, covered,
    startClass, startTeaching, togglePlaying, skipToQuestion, check, addTranscript, continueLesson, endClass,
    preGenerate, onToolOpen, saveSummary,
  };
}

export type Lesson = ReturnType<typeof useLesson>;
