import { useEffect, useRef, useState, type ReactNode } from 'react';
import {
  BookOpen, Download, Eye, EyeOff, ListChecks, ListOrdered, Loader2, MessageSquare, User, Volume2, X,
} from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { QuestionText } from '@/components/ui/QuestionText';
import { classroomClassQuiz, classroomExplain, classroomLessonNote } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { downloadTextFile } from '@/lib/download';
import { failureText } from '@/lib/failure';
import { shownQuestion, spokenQuestion } from '@/lib/question-text';
import { useShown } from '@/lib/late-replies';
import { cancelSpeech, speakAloud } from '@/lib/speech';
import type { ClassQuiz, LessonNote } from '@/lib/types';
import { answerWithoutWord } from '../class-quiz';
import { formatLessonNote, lessonNoteFileName } from '../lesson-note';
import { TOOLS, answerLine } from '../texts';

type Tool = 'explain' | 'simpler' | 'prerequisites' | 'quiz' | 'note';

// A reply that is not a record at all counts as a failure of the tool.
function record<T>(reply: T): T {
  if (!reply || typeof reply !== 'object') throw new Error('not a record');
  return reply;
}

const EXPLAIN_MODES = { explain: 'class', simpler: 'simpler', prerequisites: 'prerequisites' } as const;

export interface ClassroomToolsProps {
  subject: string;
  /** Already trimmed. */
  topic: string;
  classLevel: string;
  projector: boolean;
  /** A tool or the student picker opened: the classroom pauses and falls silent. */
  onOpen: () => void;
  /** Every lesson note that arrives, also after its dialog was closed. */
  onNote: (note: LessonNote) => void;
}

/** The row of things the teacher can ask Nyela for at any moment of the lesson, each shown in a dialog. */
export function ClassroomTools({ subject, topic, classLevel, projector, onOpen, onNote }: ClassroomToolsProps) {
  const [openTool, setOpenTool] = useState<Tool | null>(null);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState('');
  const [explanation, setExplanation] = useState('');
  const [quiz, setQuiz] = useState<ClassQuiz | null>(null);
  const [note, setNote] = useState<LessonNote | null>(null);
  const [studentName, setStudentName] = useState('');
  const [pickerOpen, setPickerOpen] = useState(false);
  const [answersShown, setAnswersShown] = useState(false);
  // A reading of the quiz goes on question by question until the teacher silences Nyela.
  const reading = useRef(0);
  const noteTo = useRef(onNote);
  noteTo.current = onNote;
  // Replies that arrive after the lesson view has gone are dropped: nothing to show, nobody to speak to.
  const shown = useShown();

  const silence = () => {
    reading.current += 1;
    void cancelSpeech();
  };

  // Escape silences Nyela (the classroom stops the speech); it also ends the quiz reading here.
  useEffect(() => {
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key === 'Escape') reading.current += 1;
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, []);

  // Each question is read as the dialog shows it, its emphasis marks unsaid.
  const readQuiz = async (questions: readonly { question: string }[]) => {
    const mine = ++reading.current;
    for (const { question } of questions) {
      if (reading.current !== mine) return;
      if ((await speakAloud(spokenQuestion(question))) === 'cancelled') return;
    }
  };

  const run = async (tool: Tool, name: string | null = null) => {
    onOpen();
    silence();
    setOpenTool(tool);
    setLoading(true);
    setError('');
    setExplanation('');
    setQuiz(null);
    setNote(null);
    setAnswersShown(false);
    const lesson = { subject, topic, classLevel };
    try {
      if (tool === 'quiz') {
        const reply = record(await classroomClassQuiz(lesson));
        if (!shown()) return;
        // Its questions are shown without their own number and lead-in, and read aloud without emphasis marks.
        const questions = (Array.isArray(reply.questions) ? reply.questions : []).map((q) => ({ ...q, question: shownQuestion(q.question) }));
        setQuiz({ ...reply, questions });
        void readQuiz(questions);
      } else if (tool === 'note') {
        const reply = record(await classroomLessonNote(lesson));
        if (!shown()) return;
        setNote(reply);
        noteTo.current(reply);
      } else {
        const reply = await classroomExplain({ ...lesson, mode: EXPLAIN_MODES[tool], studentName: name });
        if (!shown()) return;
        setExplanation(typeof reply === 'string' ? reply : '');
        void speakAloud(reply);
      }
    } catch (failure) {
      if (shown()) setError(failureText(failure, TOOLS.failed));
    } finally {
      setLoading(false);
    }
  };

  const closeDialog = () => {
    silence();
    setOpenTool(null);
    setError('');
    setExplanation('');
    setQuiz(null);
    setAnswersShown(false);
    setPickerOpen(false);
  };

  const openPicker = () => {
    onOpen();
    setPickerOpen(true);
    setOpenTool(null);
  };

  const reExplain = () => {
    const name = studentName.trim();
    if (!name) return;
    setPickerOpen(false);
    void run('simpler', name);
  };

  const say = (text: string) => {
    silence();
    void speakAloud(text);
  };

  const label = openTool === 'quiz' ? TOOLS.quizLabel : openTool === 'note' ? TOOLS.noteLabel : TOOLS.explainsLabel;

  return (
    <div className="flex flex-wrap items-center gap-2">
      <span className="mr-1 text-xs font-semibold uppercase tracking-wide text-text-muted">{TOOLS.label}</span>
      <ToolButton icon={<MessageSquare size={16} />} tooltip={TOOLS.explainTooltip} projector={projector} onClick={() => void run('explain')}>
        {TOOLS.explain}
      </ToolButton>
      <ToolButton icon={<User size={16} />} tooltip={TOOLS.simplerTooltip} projector={projector} onClick={openPicker}>
        {TOOLS.simpler}
      </ToolButton>
      <ToolButton icon={<ListOrdered size={16} />} tooltip={TOOLS.prerequisitesTooltip} projector={projector} onClick={() => void run('prerequisites')}>
        {TOOLS.prerequisites}
      </ToolButton>
      <ToolButton icon={<ListChecks size={16} />} tooltip={TOOLS.quizTooltip} projector={projector} onClick={() => void run('quiz')}>
        {TOOLS.quiz}
      </ToolButton>
      <ToolButton icon={<BookOpen size={16} />} tooltip={TOOLS.noteTooltip} projector={projector} onClick={() => void run('note')}>
        {TOOLS.note}
      </ToolButton>

      {pickerOpen && (
        <Backdrop onClose={() => setPickerOpen(false)}>
          <div role="dialog" aria-modal="true" aria-label={TOOLS.simpler} className="w-full max-w-md rounded-2xl bg-white p-6 shadow-2xl">
            <p className="mb-3 font-medium text-text-primary">{TOOLS.pickerQuestion}</p>
            <input
              autoFocus
              value={studentName}
              onChange={(e) => setStudentName(e.target.value)}
              onKeyDown={(e) => e.key === 'Enter' && reExplain()}
              placeholder={TOOLS.pickerPlaceholder}
              aria-label={TOOLS.pickerPlaceholder}
              className="w-full rounded-lg border border-border px-3.5 py-2.5 outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
            />
            <div className="mt-4 flex justify-end gap-2">
              <Button variant="ghost" size="sm" onClick={() => setPickerOpen(false)}>
                {TOOLS.cancel}
              </Button>
              <Button size="sm" disabled={!studentName.trim()} onClick={reExplain}>
                {TOOLS.reExplain}
              </Button>
            </div>
          </div>
        </Backdrop>
      )}

      {openTool && (
        <Backdrop onClose={closeDialog}>
          <div
            role="dialog"
            aria-modal="true"
            aria-label={label}
            className={cn(
              'max-h-[85vh] w-full overflow-y-auto rounded-2xl bg-white p-6 shadow-2xl',
              projector ? 'max-w-4xl' : 'max-w-2xl',
            )}
          >
            <div className="mb-4 flex items-center justify-between">
              <span className="text-xs font-semibold uppercase tracking-wide text-primary">{label}</span>
              <button
                type="button"
                title={TOOLS.closeTooltip}
                aria-label={TOOLS.closeTooltip}
                onClick={closeDialog}
                className="flex size-8 items-center justify-center rounded-full text-text-secondary hover:bg-black/5"
              >
                <X size={18} />
              </button>
            </div>

            {loading && (
              <div className="flex items-center gap-2 text-text-secondary">
                <Loader2 size={18} className="animate-spin" />
                {TOOLS.preparing}
              </div>
            )}
            {error && <p className="whitespace-pre-line text-red-600">{error}</p>}

            {explanation && (
              <div>
                <p className={cn('whitespace-pre-line leading-relaxed text-text-primary', projector ? 'text-2xl' : 'text-base')}>
                  {explanation}
                </p>
                <Button variant="outline" size="sm" className="mt-4" onClick={() => say(explanation)}>
                  <Volume2 size={16} />
                  {TOOLS.sayAgain}
                </Button>
              </div>
            )}

            {quiz && <QuizResult quiz={quiz} projector={projector} answersShown={answersShown} onSay={say} onToggleAnswers={() => setAnswersShown((v) => !v)} />}

            {note && <NoteResult note={note} onSave={() => downloadTextFile(lessonNoteFileName(topic), formatLessonNote(note))} />}
          </div>
        </Backdrop>
      )}
    </div>
  );
}

function ToolButton({ icon, tooltip, projector, onClick, children }: {
  icon: ReactNode; tooltip: string; projector: boolean; onClick: () => void; children: ReactNode;
}) {
  return (
    <Button variant="outline" size="sm" title={tooltip} onClick={onClick} className={cn(projector && 'text-base')}>
      {icon}
      {children}
    </Button>
  );
}

// A dimmed layer over the whole window; a click on it (not inside the dialog) closes the dialog.
function Backdrop({ onClose, children }: { onClose: () => void; children: ReactNode }) {
  return (
    <div
      className="fixed inset-0 z-[60] flex items-center justify-center bg-black/40 p-4"
      onClick={(e) => e.target === e.currentTarget && onClose()}
    >
      {children}
    </div>
  );
}

const list = (items: unknown): string[] => (Array.isArray(items) ? items.map(String) : []);

function QuizResult({ quiz, projector, answersShown, onSay, onToggleAnswers }: {
  quiz: ClassQuiz; projector: boolean; answersShown: boolean; onSay: (text: string) => void; onToggleAnswers: () => void;
}) {
  const { questions } = quiz;
  return (
    <div>
      <h3 className={cn('mb-4 font-bold text-text-primary', projector ? 'text-3xl' : 'text-xl')}>{quiz.title}</h3>
      <ol className="space-y-3">
        {questions.map((q, i) => (
          <li key={i} className="rounded-xl border border-border p-4">
            <div className="flex items-start justify-between gap-3">
              <p className={cn('whitespace-pre-line text-text-primary', projector ? 'text-2xl' : 'text-base')}>
                {`${i + 1}. `}
                <QuestionText text={q.question} />
              </p>
              <button
                type="button"
                title={TOOLS.readQuestion}
                aria-label={TOOLS.readQuestion}
                onClick={() => onSay(spokenQuestion(q.question))}
                className="flex size-8 shrink-0 items-center justify-center rounded-full text-primary hover:bg-primary/10"
              >
                <Volume2 size={18} />
              </button>
            </div>
            {answersShown && (
              <p className={cn('mt-2 whitespace-pre-line font-medium text-primary', projector ? 'text-xl' : 'text-sm')}>
                {answerLine(answerWithoutWord(q.answer))}
              </p>
            )}
          </li>
        ))}
      </ol>
      <Button variant="ghost" size="sm" className="mt-4" onClick={onToggleAnswers}>
        {answersShown ? <EyeOff size={16} /> : <Eye size={16} />}
        {answersShown ? TOOLS.hideAnswers : TOOLS.showAnswers}
      </Button>
    </div>
  );
}

function NoteResult({ note, onSave }: { note: LessonNote; onSave: () => void }) {
  const sections: [string, unknown][] = [
    [TOOLS.objectives, note.objectives],
    [TOOLS.keyPoints, note.key_points],
    [TOOLS.examples, note.examples],
    [TOOLS.homework, note.homework],
  ];
  return (
    <div>
      <h3 className="mb-4 text-xl font-bold text-text-primary">{note.title}</h3>
      {sections.map(([heading, items]) => (
        <section key={heading} className="mb-4">
          <h4 className="mb-1 font-semibold text-text-primary">{heading}</h4>
          <ul className="list-disc space-y-1 pl-6 text-text-primary">
            {list(items).map((item, i) => (
              <li key={i} className="whitespace-pre-line">
                {item}
              </li>
            ))}
          </ul>
        </section>
      ))}
      <div className="flex flex-wrap items-center gap-3">
        <Button size="sm" onClick={onSave}>
          <Download size={16} />
          {TOOLS.saveNote}
        </Button>
        <span className="text-sm text-text-muted">{TOOLS.reviewNote}</span>
      </div>
    </div>
  );
}
