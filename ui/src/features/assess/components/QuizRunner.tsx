import { useEffect, useState } from 'react';
import { ChevronLeft, ChevronRight, CircleX, Clock, Lightbulb, Volume2, VolumeX } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { ProgressBar } from '@/components/ui/ProgressBar';
import { browserSpeech } from '@/lib/speech';
import { formatElapsed, hintFor, readAloudText } from '../quiz-text';
import { useQuizStore } from '../stores/quiz-store';
import * as T from '../texts';
import { QuestionView } from './QuestionView';

const READ_RATE = 0.9;

/** Goes back one question; the store has no action for it. */
function previousQuestion() {
  useQuizStore.setState((s) =>
    s.currentQuiz ? { currentQuiz: { ...s.currentQuiz, currentIndex: Math.max(0, s.currentQuiz.currentIndex - 1) } } : {},
  );
}

/** The quiz in progress, one question at a time, with a clock, a hint and read-aloud. */
export function QuizRunner({
  quizId,
  subject,
  topic,
  onExit,
  onComplete,
}: {
  quizId: string;
  subject: string;
  topic: string;
  onExit: () => void;
  onComplete: () => void;
}) {
  const run = useQuizStore((s) => s.currentQuiz);
  const answerQuestion = useQuizStore((s) => s.answerQuestion);
  const nextQuestion = useQuizStore((s) => s.nextQuestion);
  const finishQuiz = useQuizStore((s) => s.finishQuiz);
  const [elapsed, setElapsed] = useState(0);
  const [hintShown, setHintShown] = useState(false);
  const [reading, setReading] = useState(false);
  const index = run?.currentIndex ?? 0;

  useEffect(() => {
    const timer = setInterval(() => setElapsed((s) => s + 1), 1000);
    return () => clearInterval(timer);
  }, []);
  // Leaving the runner silences the voice.
  useEffect(() => () => browserSpeech.stop(), []);
  useEffect(() => setHintShown(false), [index]);

  if (!run || run.questions.length === 0) return null;
  const total = run.questions.length;
  const question = run.questions[index];
  const last = index === total - 1;

  const readAloud = () => {
    if (reading) {
      browserSpeech.stop();
      setReading(false);
      return;
    }
    setReading(true);
    browserSpeech.speak(readAloudText(question, index + 1), READ_RATE, () => setReading(false));
  };

  const submit = () => {
    finishQuiz(quizId, subject, topic);
    onComplete();
  };

  return (
    <div className="space-y-4">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <h1 className="text-lg font-semibold text-text-primary">
          {subject} · {topic}
        </h1>
        <div className="flex items-center gap-4 text-sm">
          <span className="font-medium text-text-secondary">
            {T.position(index + 1, total)}
          </span>
          <span className="flex items-center gap-1 font-mono text-text-secondary" aria-label={T.TIME_LABEL}>
            <Clock size={16} />
            {formatElapsed(elapsed)}
          </span>
          <button
            type="button"
            onClick={onExit}
            className="flex items-center gap-1 rounded-lg px-2 py-1 font-medium text-red-600 hover:bg-red-50"
          >
            <CircleX size={16} />
            {T.EXIT}
          </button>
        </div>
      </div>

      <ProgressBar value={((index + 1) / total) * 100} size="sm" />

      <QuestionView question={question} selectedAnswer={run.answers[index] ?? null} onSelectAnswer={answerQuestion} />

      <div className="flex flex-wrap gap-2">
        <Button variant="ghost" size="sm" aria-expanded={hintShown} onClick={() => setHintShown((s) => !s)}>
          <Lightbulb size={16} />
          {T.HINT}
        </Button>
        <Button variant="ghost" size="sm" onClick={readAloud}>
          {reading ? <VolumeX size={16} /> : <Volume2 size={16} />}
          {reading ? T.STOP : T.READ_QUESTION}
        </Button>
      </div>
      {hintShown && (
        <p className="rounded-xl border border-amber-200 bg-amber-50 px-4 py-3 text-sm whitespace-pre-line text-amber-900">
          {hintFor(question, topic)}
        </p>
      )}

      <div className="flex justify-between">
        <Button variant="outline" disabled={index === 0} onClick={previousQuestion}>
          <ChevronLeft size={18} />
          {T.PREVIOUS}
        </Button>
        {last ? (
          <Button onClick={submit}>{T.SUBMIT}</Button>
        ) : (
          <Button onClick={nextQuestion}>
            {T.NEXT}
            <ChevronRight size={18} />
          </Button>
        )}
      </div>
    </div>
  );
}
