import { useMemo, type ReactNode, type Ref } from 'react';
import {
  CircleCheck, CircleX, Download, Loader2, Monitor, Pause, Play, RotateCcw, Send, SkipForward, Volume2, X, Zap,
} from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { ProgressBar } from '@/components/ui/ProgressBar';
import { QuestionText } from '@/components/ui/QuestionText';
import { cn } from '@/lib/cn';
import { useHeightVar } from '@/lib/height-var';
import { toBoardElements } from '../board';
import { formatClock } from '../summary';
import { DONE, LESSON, LOADING, OUTCOMES, segmentLine, taughtLine } from '../texts';
import type { Lesson } from '../useLesson';
import { useKeepInView } from '../useKeepInView';
import { ClassroomTools } from './ClassroomTools';
import { VoiceInputButton } from './VoiceInputButton';
import { Whiteboard } from './Whiteboard';

const LESSON_LENGTH_S = 30 * 60;

/** The lesson on the board: header, progress, tools, board, and then the question and the summary. */
export function LessonView({ lesson }: { lesson: Lesson }) {
  const { phase, plan, segment, segmentIndex, projector } = lesson;
  const titles = plan?.segment_titles ?? [];
  const total = titles.length;
  const elements = useMemo(() => toBoardElements(segment?.board_steps), [segment]);
  const teaching = phase === 'teaching';
  const asking = phase === 'question' || phase === 'done';
  const progress = total ? ((asking ? segmentIndex + 1 : segmentIndex) / total) * 100 : 0;
  // The newest thing on the board stays in view: the step being taught, then the question card.
  const hasCard = asking && !!segment;
  const newest = teaching ? `step ${segmentIndex}.${lesson.stepIndex}` : hasCard ? `question ${segmentIndex}` : null;
  const keepInView = useKeepInView(newest, teaching ? 'end' : 'start');

  return (
    <div className={cn('mx-auto flex flex-col gap-4', !projector && 'max-w-[1100px]')}>
      <Header lesson={lesson} total={total} />
      <ProgressBar value={progress} size="sm" />
      <ClassroomTools
        subject={lesson.subject}
        topic={lesson.topic.trim()}
        classLevel={lesson.classLevel}
        projector={projector}
        onOpen={lesson.onToolOpen}
        onNote={lesson.setLessonNote}
      />
      <div className="flex min-h-[300px] flex-col overflow-clip rounded-2xl bg-white shadow-card">
        <Whiteboard
          steps={elements}
          currentStepIndex={teaching ? lesson.stepIndex : elements.length - 1}
          isPlaying={teaching && lesson.playing}
          currentRef={teaching ? keepInView : undefined}
        />
      </div>
      {teaching && (
        <p className="flex items-center gap-2 text-sm text-text-secondary">
          <Volume2 size={18} className="animate-pulse text-primary" />
          {LESSON.teaching}
        </p>
      )}
      {hasCard && <QuestionCard key={segmentIndex} lesson={lesson} hasNext={segmentIndex + 1 < total} cardRef={keepInView} />}
      {phase === 'done' && <SummaryCard lesson={lesson} />}
    </div>
  );
}

// The lesson's own controls stay in reach below the app's header while the board and the question card
// scroll beneath them; its height is kept in --lesson-header-height for what is scrolled into view.
function Header({ lesson, total }: { lesson: Lesson; total: number }) {
  const { plan, phase, projector } = lesson;
  const n = Math.min(lesson.segmentIndex + 1, total);
  const segmentTitle = plan ? plan.segment_titles[lesson.segmentIndex] : undefined;
  const publishHeight = useHeightVar('--lesson-header-height');
  return (
    <header
      ref={publishHeight}
      className="sticky top-[var(--app-header-height,0px)] z-30 -mx-3 -my-3 flex flex-wrap items-start justify-between gap-4 bg-bg-app px-3 py-3"
    >
      <div className="min-w-0">
        <div className="flex flex-wrap items-center gap-3">
          <h1 className={cn('font-bold text-text-primary', projector ? 'text-4xl' : 'text-2xl')}>
            {plan?.title || lesson.topic.trim()}
          </h1>
          {lesson.preloaded && (
            <span className="inline-flex items-center gap-1 rounded-full bg-primary/10 px-2.5 py-0.5 text-xs font-semibold text-primary">
              <Zap size={12} fill="currentColor" />
              {LESSON.preloaded}
            </span>
          )}
        </div>
        <p className={cn('mt-1 text-text-secondary', projector ? 'text-lg' : 'text-sm')}>
          {segmentLine(n, total)}
          {plan && ` · ${segmentTitle ?? ''}`}
        </p>
      </div>
      <div className="flex items-center gap-2">
        <span
          className={cn(
            'rounded-lg bg-white px-3 py-1.5 font-mono text-sm shadow-soft',
            lesson.elapsed >= LESSON_LENGTH_S ? 'text-primary' : 'text-text-secondary',
          )}
        >
          {formatClock(lesson.elapsed)} / 30:00
        </span>
        <HeaderButton
          label={LESSON.projectorTooltip}
          pressed={projector}
          onClick={() => lesson.setProjector(!projector)}
        >
          <Monitor size={18} />
        </HeaderButton>
        {phase === 'teaching' && (
          <>
            <HeaderButton label={lesson.playing ? LESSON.pause : LESSON.play} onClick={lesson.togglePlaying}>
              {lesson.playing ? <Pause size={18} /> : <Play size={18} />}
            </HeaderButton>
            <HeaderButton label={LESSON.skip} onClick={lesson.skipToQuestion}>
              <SkipForward size={18} />
            </HeaderButton>
          </>
        )}
        <HeaderButton label={LESSON.endClass} onClick={lesson.endClass} danger>
          <X size={18} />
        </HeaderButton>
      </div>
    </header>
  );
}

function HeaderButton({ label, onClick, pressed, danger, children }: {
  label: string; onClick: () => void; pressed?: boolean; danger?: boolean; children: ReactNode;
}) {
  return (
    <button
      type="button"
      title={label}
      aria-label={label}
      aria-pressed={pressed}
      onClick={onClick}
      className={cn(
        'flex size-9 items-center justify-center rounded-lg shadow-soft transition-colors',
        danger
          ? 'bg-white text-red-600 hover:bg-red-50'
          : pressed
            ? 'bg-primary text-white'
            : 'bg-white text-text-secondary hover:bg-bg-secondary',
      )}
    >
      {children}
    </button>
  );
}

function QuestionCard({ lesson, hasNext, cardRef }: { lesson: Lesson; hasNext: boolean; cardRef: Ref<HTMLElement> }) {
  const { projector, evaluation, segment, preparingNext } = lesson;
  return (
    <section ref={cardRef} className="below-headers scroll-mb-6 rounded-2xl bg-white p-6 shadow-card">
      <p className="text-xs font-semibold uppercase tracking-wide text-primary">{LESSON.asks}</p>
      <p className={cn('mt-2 whitespace-pre-line font-semibold text-text-primary', projector ? 'text-3xl' : 'text-xl')}>
        {segment && <QuestionText text={segment.check_question} />}
      </p>
      <div className="mt-4 flex items-center gap-3">
        <VoiceInputButton onTranscript={lesson.addTranscript} projector={projector} disabled={preparingNext} />
        <input
          value={lesson.answer}
          disabled={preparingNext}
          onChange={(e) => lesson.setAnswer(e.target.value)}
          onKeyDown={(e) => e.key === 'Enter' && void lesson.check()}
          placeholder={LESSON.answerPlaceholder}
          aria-label={LESSON.answerPlaceholder}
          className={cn(
            'min-w-0 flex-1 rounded-xl border border-border px-4 py-2.5 outline-none focus:border-primary focus:ring-2 focus:ring-primary/20 disabled:bg-bg-secondary disabled:opacity-60',
            projector && 'text-xl',
          )}
        />
        <Button onClick={() => void lesson.check()} disabled={lesson.checking || preparingNext || !lesson.answer.trim()}>
          {lesson.checking ? <Loader2 size={16} className="animate-spin" /> : <Send size={16} />}
          {LESSON.check}
        </Button>
      </div>
      {lesson.error && (
        <p role="alert" className="mt-3 whitespace-pre-line text-sm text-red-600">
          {lesson.error}
        </p>
      )}
      {evaluation && (
        <div
          className={cn(
            'mt-4 rounded-xl border p-4',
            evaluation.is_correct ? 'border-green-200 bg-green-50' : 'border-amber-200 bg-amber-50',
          )}
        >
          <p className={cn('flex items-center gap-2 font-semibold', evaluation.is_correct ? 'text-green-700' : 'text-amber-700')}>
            {evaluation.is_correct ? <CircleCheck size={20} /> : <CircleX size={20} />}
            {evaluation.is_correct ? LESSON.correct : LESSON.notQuite}
          </p>
          <p className={cn('mt-2 whitespace-pre-line text-text-primary', projector ? 'text-2xl' : 'text-base')}>
            {evaluation.feedback}
          </p>
          {evaluation.remediation && (
            <>
              <hr className="my-3 border-amber-200" />
              <p className={cn('flex items-start gap-2 whitespace-pre-line text-text-primary', projector ? 'text-2xl' : 'text-base')}>
                <RotateCcw size={18} className="mt-1 shrink-0 text-amber-700" />
                <span>{evaluation.remediation}</span>
              </p>
            </>
          )}
        </div>
      )}
      {lesson.phase === 'question' && (
        <div className="mt-4 flex justify-end">
          <Button variant="secondary" onClick={lesson.continueLesson} disabled={preparingNext}>
            {preparingNext && <Loader2 size={16} className="animate-spin" />}
            {preparingNext ? LOADING.nextPart : hasNext ? LESSON.continueLesson : LESSON.finishLesson}
          </Button>
        </div>
      )}
    </section>
  );
}

function SummaryCard({ lesson }: { lesson: Lesson }) {
  const { covered, projector, lessonNote } = lesson;
  const asked = covered.filter((c) => c.log);
  const revisit = covered.filter((c) => c.log?.correct === false);
  const homework = lessonNote && Array.isArray(lessonNote.homework) ? lessonNote.homework : null;
  const itemText = projector ? 'text-xl' : 'text-sm';
  return (
    <section className="rounded-2xl bg-white p-6 shadow-card">
      <h2 className="text-2xl font-bold text-text-primary">{DONE.complete}</h2>
      <p className="mt-1 text-text-secondary">{taughtLine(covered.length, formatClock(lesson.elapsed))}</p>
      <div className={cn('mt-5 grid gap-6', !projector && 'md:grid-cols-2')}>
        <SummaryList title={DONE.topicsCovered}>
          {covered.map((c, i) => (
            <li key={i} className={itemText}>{c.title}</li>
          ))}
        </SummaryList>
        <SummaryList title={DONE.questionsAsked}>
          {asked.length ? (
            asked.map((c, i) => (
              <li key={i} className={cn('flex items-start gap-2', itemText)}>
                {c.log!.correct === true ? (
                  <CircleCheck size={16} className="mt-0.5 shrink-0 text-green-600" aria-label={OUTCOMES.correct} />
                ) : c.log!.correct === false ? (
                  <CircleX size={16} className="mt-0.5 shrink-0 text-amber-600" aria-label={OUTCOMES.wrong} />
                ) : (
                  <SkipForward size={16} className="mt-0.5 shrink-0 text-text-muted" aria-label={OUTCOMES.unanswered} />
                )}
                <span className="whitespace-pre-line">
                  <QuestionText text={c.log!.question} />
                </span>
              </li>
            ))
          ) : (
            <li className={cn('text-text-muted', itemText)}>{DONE.noQuestions}</li>
          )}
        </SummaryList>
        <SummaryList title={DONE.homework}>
          {homework ? (
            homework.map((h, i) => (
              <li key={i} className={cn('whitespace-pre-line', itemText)}>{h}</li>
            ))
          ) : (
            <li className={cn('text-text-muted', itemText)}>{DONE.noHomework}</li>
          )}
        </SummaryList>
        <SummaryList title={DONE.revisit}>
          {revisit.length ? (
            revisit.map((c, i) => (
              <li key={i} className={cn('text-amber-700', itemText)}>{c.title}</li>
            ))
          ) : (
            <li className={cn('text-green-700', itemText)}>{DONE.nothingToRevisit}</li>
          )}
        </SummaryList>
      </div>
      <div className="mt-6 flex flex-wrap gap-3">
        <Button onClick={lesson.saveSummary}>
          <Download size={16} />
          {DONE.saveSummary}
        </Button>
        <Button variant="outline" onClick={lesson.endClass}>
          {DONE.another}
        </Button>
      </div>
    </section>
  );
}

function SummaryList({ title, children }: { title: string; children: ReactNode }) {
  return (
    <div>
      <h3 className="mb-2 font-semibold text-text-primary">{title}</h3>
      <ul className="space-y-1.5 text-text-primary">{children}</ul>
    </div>
  );
}
