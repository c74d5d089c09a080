import { useEffect, useRef, useState } from 'react';
import { Bot, CircleCheck, CircleX, Clock, LoaderCircle, Play, RotateCcw, Trophy, Volume2 } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { QuestionText } from '@/components/ui/QuestionText';
import { EVERY_QUESTION, askStudentTutor, getQuestions, saveQuizAttempt, updateStudentProgress } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { optionLetter } from '@/lib/format';
import { optionTexts } from '@/lib/quiz/labels';
import { shownQuestion } from '@/lib/question-text';
import { asList, asText } from '@/lib/reply';
import { browserSpeech } from '@/lib/speech';
import type { Question } from '@/lib/types';
import { useAuthStore } from '@/stores/auth-store';
import { answerAsShown, countCorrect, exactPercent, keyedQuestions, optionsOf } from './questions';
import { TabPanel as Panel, ScoreResult } from './TabPanel';
import { QUIZ_TEXT } from './texts';

export interface TopicQuizTabProps {
  topicId: string;
  topicName: string;
  subjectId: string;
  subjectName: string;
  classLevel: string;
}

type Phase = 'setup' | 'active' | 'results';
type Answer = string | null;

const CHOICES = [5, 10, 15, 20] as const;

function clock(seconds: number): string {
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

/** A scored, timed quiz on the topic's stored questions; the result is saved as an attempt and as progress. */
export function TopicQuizTab({ topicId, topicName, subjectId, subjectName, classLevel }: TopicQuizTabProps) {
  const studentId = useAuthStore((s) => s.user?.student_id) ?? '';
  const [phase, setPhase] = useState<Phase>('setup');
  const [questions, setQuestions] = useState<Question[]>([]);
  const [answers, setAnswers] = useState<Answer[]>([]);
  const [current, setCurrent] = useState(0);
  const [secondsLeft, setSecondsLeft] = useState(0);
  const [count, setCount] = useState(10);
  const [minutes, setMinutes] = useState(10);
  const [starting, setStarting] = useState(false);
  const [explanations, setExplanations] = useState<Record<string, string>>({});
  const [explaining, setExplaining] = useState<string | null>(null);

  // The timer and the submit button both end the quiz through `submit`, which reads these refs so that
  // it ends it once, with the answers as they stand at that moment.
  const phaseRef = useRef<Phase>('setup');
  const quizRef = useRef({ questions: [] as Question[], answers: [] as Answer[], startedAt: 0 });
  const leftRef = useRef(0);

  function submit() {
    if (phaseRef.current !== 'active') return;
    phaseRef.current = 'results';
    setPhase('results');
    const { questions: qs, answers: given, startedAt } = quizRef.current;
    const correctAnswers = countCorrect(qs, given);
    const score = exactPercent(correctAnswers, qs.length);
    const timeTakenSeconds = Math.round((Date.now() - startedAt) / 1000);
    if (!studentId) return;
    saveQuizAttempt({
      studentId,
      subjectId,
      topicId,
      quizType: 'topic_quiz',
      totalQuestions: qs.length,
      correctAnswers,
      score,
      timeTakenSeconds,
      questionsData: null,
    })
      .then(() => updateStudentProgress({ studentId, topicId, score, status: score >= 50 ? 'completed' : 'in_progress' }))
      .catch((error) => console.error(QUIZ_TEXT.saveFailed, error));
  }

  useEffect(() => {
    if (phase !== 'active') return;
    const timer = setInterval(() => {
      if (phaseRef.current !== 'active') return;
      const left = leftRef.current;
      if (left <= 1) {
        leftRef.current = 0;
        setSecondsLeft(0);
        submit();
      } else {
        leftRef.current = left - 1;
        setSecondsLeft(left - 1);
      }
    }, 1000);
    // Leaving the tab mid-quiz stops the clock: the quiz is discarded, never submitted.
    return () => clearInterval(timer);
  }, [phase]);

  async function start() {
    if (starting) return;
    setStarting(true);
    try {
      // Every stored question comes, in the random order of the reply, so that those left out do not leave the
      // quiz short of the count chosen.
      const list = keyedQuestions(asList<Question>(await getQuestions(topicId, EVERY_QUESTION)).filter(Boolean), count);
      if (list.length === 0) return;
      const blank: Answer[] = list.map(() => null);
      quizRef.current = { questions: list, answers: blank, startedAt: Date.now() };
      leftRef.current = minutes * 60;
      phaseRef.current = 'active';
      setQuestions(list);
      setAnswers(blank);
      setCurrent(0);
      setSecondsLeft(minutes * 60);
      setPhase('active');
    } catch (error) {
      console.error(QUIZ_TEXT.loadFailed, error);
    } finally {
      setStarting(false);
    }
  }

  function answer(option: string) {
    const next = [...quizRef.current.answers];
    next[current] = option;
    quizRef.current.answers = next;
    setAnswers(next);
  }

  async function explain(question: Question, given: Answer) {
    const id = asText(question.id);
    if (Object.hasOwn(explanations, id) || explaining === id) return;
    setExplaining(id);
    let text: string;
    try {
      const request = QUIZ_TEXT.explainRequest(topicName, shownQuestion(asText(question.question_text)), given, asText(question.correct_answer));
      text = asText(await askStudentTutor({ messages: [['user', request]], subject: subjectName, topic: topicName, classLevel }));
    } catch {
      text = QUIZ_TEXT.explainFailed;
    }
    setExplanations((held) => ({ ...held, [id]: text }));
    setExplaining((e) => (e === id ? null : e));
  }

  if (phase === 'setup') {
    return (
      <Panel>
        <div className="flex flex-col items-center gap-4 text-center">
          <span className="flex size-16 items-center justify-center rounded-full bg-primary/10 text-primary">
            <Trophy size={30} />
          </span>
          <h2 className="text-2xl font-bold">{QUIZ_TEXT.heading}</h2>
          <p className="text-text-secondary">
            {QUIZ_TEXT.introBefore}
            <strong className="text-text-primary">{topicName}</strong>
            {QUIZ_TEXT.introAfter}
          </p>
          <Choices label={QUIZ_TEXT.questions} value={count} onChange={setCount} show={String} />
          <Choices label={QUIZ_TEXT.timeLimit} value={minutes} onChange={setMinutes} show={QUIZ_TEXT.minutes} />
          <Button size="lg" disabled={starting} onClick={() => void start()}>
            <Play size={18} />
            {starting ? QUIZ_TEXT.loading : QUIZ_TEXT.start}
          </Button>
        </div>
      </Panel>
    );
  }

  const total = questions.length;

  if (phase === 'active') {
    const question = questions[current];
    const options = optionsOf(question);
    const shown = optionTexts(options);
    const answeredCount = answers.filter((a) => a != null).length;
    return (
      <Panel>
        <div className="flex items-center justify-between">
          <span className="font-medium text-text-secondary">{QUIZ_TEXT.position(current + 1, total)}</span>
          <span
            role="timer"
            className={cn(
              'flex items-center gap-1.5 rounded-full px-3 py-1 font-mono text-sm font-semibold',
              secondsLeft < 60 ? 'bg-red-100 text-red-600' : 'bg-gray-100 text-gray-700',
            )}
          >
            <Clock size={14} />
            {clock(secondsLeft)}
          </span>
        </div>
        <div className="mt-4 flex gap-1.5">
          {questions.map((_, i) => (
            <button
              key={i}
              type="button"
              aria-label={QUIZ_TEXT.position(i + 1, total)}
              onClick={() => setCurrent(i)}
              className={cn(
                'h-2 flex-1 rounded-full transition-colors',
                i === current ? 'bg-primary' : answers[i] != null ? 'bg-green-400' : 'bg-gray-200',
              )}
            />
          ))}
        </div>
        <h2 className="mt-6 mb-4 text-lg font-semibold whitespace-pre-wrap">
          <QuestionText text={shownQuestion(asText(question.question_text))} />
        </h2>
        {options.length === 0 && <p className="text-text-muted">{QUIZ_TEXT.noOptions}</p>}
        <div className="space-y-3">
          {options.map((option, i) => (
            <button
              key={i}
              type="button"
              aria-pressed={answers[current] === option}
              onClick={() => answer(option)}
              className={cn(
                'flex w-full items-center gap-3 rounded-xl border-2 px-4 py-3 text-left transition-colors',
                answers[current] === option ? 'border-primary bg-primary/5' : 'border-border hover:border-primary/50',
              )}
            >
              <span className="flex size-8 shrink-0 items-center justify-center rounded-full bg-gray-100 text-sm font-semibold">
                {optionLetter(i)}
              </span>
              <span className="flex-1 whitespace-pre-wrap">{shown[i]}</span>
            </button>
          ))}
        </div>
        <div className="mt-6 flex justify-between">
          <Button variant="ghost" disabled={current === 0} onClick={() => setCurrent((c) => c - 1)}>
            {QUIZ_TEXT.previous}
          </Button>
          {current < total - 1 ? (
            <Button onClick={() => setCurrent((c) => c + 1)}>{QUIZ_TEXT.next}</Button>
          ) : (
            <Button className="bg-green-600 hover:enabled:bg-green-700" onClick={submit}>
              {QUIZ_TEXT.submit(answeredCount, total)}
            </Button>
          )}
        </div>
      </Panel>
    );
  }

  const correct = countCorrect(questions, answers);
  return (
    <Panel>
      <div className="flex flex-col items-center gap-2 text-center">
        <ScoreResult
          percent={Math.round(exactPercent(correct, total))}
          verdicts={QUIZ_TEXT.verdicts}
          line={QUIZ_TEXT.correctOf(correct, total)}
        />
      </div>
      <ol className="mt-6 space-y-3">
        {questions.map((q, i) => {
          const given = answers[i] ?? null;
          const right = given != null && given === q.correct_answer;
          const id = asText(q.id);
          const held = Object.hasOwn(explanations, id) ? explanations[id] : null;
          return (
            <li key={i} className={cn('rounded-xl border p-4', right ? 'border-green-200 bg-green-50' : 'border-red-200 bg-red-50')}>
              <div className="flex items-start gap-2">
                {right ? <CircleCheck size={20} className="mt-0.5 shrink-0 text-green-600" /> : <CircleX size={20} className="mt-0.5 shrink-0 text-red-600" />}
                <div className="min-w-0 flex-1">
                  <p className="font-medium whitespace-pre-wrap">
                    <QuestionText text={shownQuestion(asText(q.question_text))} />
                  </p>
                  {!right && (
                    <p className="mt-1 text-sm">
                      {QUIZ_TEXT.yourAnswer}
                      <span className="font-medium text-red-600">{given === null ? QUIZ_TEXT.skipped : answerAsShown(optionsOf(q), given)}</span>
                      {QUIZ_TEXT.correct}
                      <span className="font-medium text-green-700">{answerAsShown(optionsOf(q), asText(q.correct_answer))}</span>
                    </p>
                  )}
                  {q.explanation && <p className="mt-1 text-sm whitespace-pre-wrap text-text-muted">{q.explanation}</p>}
                  {!right &&
                    (held !== null ? (
                      <div className="mt-3 rounded-lg border border-border bg-white p-3">
                        <p className="flex items-center gap-2 text-sm font-semibold text-primary">
                          <Bot size={16} />
                          {QUIZ_TEXT.nyelaExplains}
                          <button
                            type="button"
                            title={QUIZ_TEXT.readAloud}
                            aria-label={QUIZ_TEXT.readAloud}
                            onClick={() => browserSpeech.speak(held)}
                            className="rounded p-1 text-text-muted hover:text-primary"
                          >
                            <Volume2 size={14} />
                          </button>
                        </p>
                        <p className="mt-1 text-sm whitespace-pre-wrap">{held}</p>
                      </div>
                    ) : (
                      <Button
                        size="sm"
                        variant="outline"
                        className="mt-3"
                        disabled={explaining === id}
                        onClick={() => void explain(q, given)}
                      >
                        {explaining === id ? <LoaderCircle size={14} className="animate-spin" /> : <Bot size={14} />}
                        {explaining === id ? QUIZ_TEXT.thinking : QUIZ_TEXT.askNyela}
                      </Button>
                    ))}
                </div>
              </div>
            </li>
          );
        })}
      </ol>
      <div className="mt-6 flex justify-center">
        <Button
          onClick={() => {
            phaseRef.current = 'setup';
            setPhase('setup');
            setAnswers([]);
            setCurrent(0);
          }}
        >
          <RotateCcw size={18} />
          {QUIZ_TEXT.another}
        </Button>
      </div>
    </Panel>
  );
}

function Choices({ label, value, onChange, show }: { label: string; value: number; onChange: (n: number) => void; show: (n: number) => string }) {
  return (
    <div className="flex flex-col items-center gap-2">
      <span className="text-sm font-medium text-text-secondary">{label}</span>
      <div role="group" aria-label={label} className="flex gap-2">
        {CHOICES.map((n) => (
          <button
            key={n}
            type="button"
            aria-pressed={value === n}
            onClick={() => onChange(n)}
            className={cn(
              'min-w-16 rounded-lg px-4 py-2 text-sm font-medium transition-colors',
              value === n ? 'bg-primary text-white' : 'bg-gray-100 text-gray-700 hover:bg-gray-200',
            )}
          >
            {show(n)}
          </button>
        ))}
      </div>
    </div>
  );
}
