import { useEffect, useState } from 'react';
import { ArrowRight, CircleCheck, CircleX, Lightbulb, LoaderCircle, RotateCcw } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { ProgressBar } from '@/components/ui/ProgressBar';
import { QuestionText } from '@/components/ui/QuestionText';
import { EVERY_QUESTION, getQuestions } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { optionLetter } from '@/lib/format';
import { optionTexts } from '@/lib/quiz/labels';
import { useLatestLoad } from '@/lib/late-replies';
import { shownQuestion } from '@/lib/question-text';
import { asList, asText } from '@/lib/reply';
import type { Question } from '@/lib/types';
import { exactPercent, keyedQuestions, optionsOf } from './questions';
import { TabPanel as Panel, ScoreResult } from './TabPanel';
import { PRACTICE_TEXT } from './texts';

/** How many questions a practice asks at most. */
const PRACTICE_QUESTIONS = 10;

/** Up to ten of the topic's questions, marked one by one; nothing is stored. */
export function PracticeTab({ topicId, topicName }: { topicId: string; topicName: string }) {
  const [questions, setQuestions] = useState<Question[]>([]);
  const [loading, setLoading] = useState(true);
  const [current, setCurrent] = useState(0);
  const [selected, setSelected] = useState<string | null>(null);
  const [answered, setAnswered] = useState(false);
  const [correct, setCorrect] = useState(0);
  const [finished, setFinished] = useState(false);
  const begin = useLatestLoad();

  useEffect(() => {
    const latest = begin();
    setLoading(true);
    // Every stored question comes, in the random order of the reply, so that those left out do not leave the
    // practice short of ten.
    getQuestions(topicId, EVERY_QUESTION)
      .then(
        (list) => latest() && setQuestions(keyedQuestions(asList<Question>(list).filter(Boolean), PRACTICE_QUESTIONS)),
        (error) => console.error(PRACTICE_TEXT.loadFailed, error),
      )
      .finally(() => latest() && setLoading(false));
  }, [begin, topicId]);

  if (loading) {
    return (
      <Panel>
        <div className="flex flex-col items-center gap-3 py-10 text-text-secondary">
          <LoaderCircle size={28} className="animate-spin text-primary" />
          <p>{PRACTICE_TEXT.loading}</p>
        </div>
      </Panel>
    );
  }

  if (questions.length === 0) {
    return (
      <Panel>
        <div className="flex flex-col items-center gap-3 py-10 text-center">
          <Lightbulb size={40} className="text-amber-500" />
          <h2 className="text-xl font-semibold">{PRACTICE_TEXT.noneHeading}</h2>
          <p className="max-w-md text-text-secondary">{PRACTICE_TEXT.none(topicName)}</p>
        </div>
      </Panel>
    );
  }

  const total = questions.length;

  if (finished) {
    return (
      <Panel>
        <div className="flex flex-col items-center gap-3 py-6 text-center">
          <ScoreResult
            percent={Math.round(exactPercent(correct, total))}
            verdicts={PRACTICE_TEXT.verdicts}
            line={PRACTICE_TEXT.got(correct, total)}
          />
          <Button
            onClick={() => {
              setCurrent(0);
              setSelected(null);
              setAnswered(false);
              setCorrect(0);
              setFinished(false);
            }}
          >
            <RotateCcw size={18} />
            {PRACTICE_TEXT.again}
          </Button>
        </div>
      </Panel>
    );
  }

  const question = questions[current];
  const options = optionsOf(question);
  const shown = optionTexts(options);
  const answer = asText(question.correct_answer);
  const last = current === total - 1;

  function choose(option: string) {
    if (answered) return;
    setSelected(option);
    setAnswered(true);
    if (option === answer) setCorrect((n) => n + 1);
  }

  function next() {
    if (last) {
      setFinished(true);
      return;
    }
    setCurrent((c) => c + 1);
    setSelected(null);
    setAnswered(false);
  }

  return (
    <Panel>
      <div className="mb-2 flex items-center justify-between text-sm font-medium text-text-secondary">
        <span>{PRACTICE_TEXT.position(current + 1, total)}</span>
        <span>{PRACTICE_TEXT.correctCount(correct)}</span>
      </div>
      <ProgressBar value={(((answered ? current + 1 : current) / total) * 100)} size="sm" />
      <h2 className="mt-6 mb-4 text-lg font-semibold whitespace-pre-wrap">
        <QuestionText text={shownQuestion(asText(question.question_text))} />
      </h2>
      {options.length === 0 && <p className="text-text-muted">{PRACTICE_TEXT.noOptions}</p>}
      <div className="space-y-3">
        {options.map((option, i) => {
          const isAnswer = answered && option === answer;
          const isWrongChoice = answered && option === selected && option !== answer;
          return (
            <button
              key={i}
              type="button"
              disabled={answered}
              onClick={() => choose(option)}
              className={cn(
                'flex w-full items-center gap-3 rounded-xl border-2 px-4 py-3 text-left transition-colors',
                !answered && 'border-border hover:border-primary hover:bg-primary/5',
                isAnswer && 'border-green-500 bg-green-50',
                isWrongChoice && 'border-red-500 bg-red-50',
                answered && !isAnswer && !isWrongChoice && 'border-border opacity-50',
              )}
            >
              <span className="flex size-8 shrink-0 items-center justify-center rounded-full bg-gray-100 text-sm font-semibold">
                {optionLetter(i)}
              </span>
              <span className="flex-1 whitespace-pre-wrap">{shown[i]}</span>
              {isAnswer && <CircleCheck size={20} className="text-green-600" />}
              {isWrongChoice && <CircleX size={20} className="text-red-600" />}
            </button>
          );
        })}
      </div>
      {answered && question.explanation && (
        <div
          className={cn(
            'mt-4 rounded-xl border p-4',
            selected === answer ? 'border-green-200 bg-green-50' : 'border-amber-200 bg-amber-50',
          )}
        >
          <p className={cn('flex items-center gap-2 font-semibold', selected === answer ? 'text-green-700' : 'text-amber-700')}>
            {selected === answer ? <CircleCheck size={18} /> : <Lightbulb size={18} />}
            {selected === answer ? PRACTICE_TEXT.right : PRACTICE_TEXT.notQuite}
          </p>
          <p className="mt-1 whitespace-pre-wrap text-text-primary">{question.explanation}</p>
        </div>
      )}
      {(answered || options.length === 0) && (
        <div className="mt-6 flex justify-end">
          <Button onClick={next}>
            {last ? PRACTICE_TEXT.results : PRACTICE_TEXT.next}
            <ArrowRight size={18} />
          </Button>
        </div>
      )}
    </Panel>
  );
}
