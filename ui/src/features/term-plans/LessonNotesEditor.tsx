import { useEffect, useReducer, useRef, useState, type ChangeEvent } from 'react';
import { Activity, CircleAlert, FileText, LoaderCircle, Save, Sparkles, Target, Upload, X } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { updatePlanTopic } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { fileExtension, readDocumentText } from '@/lib/documents';
import { failureText } from '@/lib/failure';
import type { PlanTopic, TermPlan } from '@/lib/types';
import { draftFields, draftReducer, editedFields, startDraft } from './notes-draft';
import { notesSeen, type PlanNotice } from './plan-work';
import { PlanNotices } from './PlanNotices';
import { notesPreview } from './plans';
import * as T from './texts';

type Tab = (typeof T.TABS)[number]['key'];

const TAB_ICONS: Record<Tab, typeof FileText> = { notes: FileText, objectives: Target, activities: Activity };
const SAVED_FLAG_MS = 2500;

export interface LessonNotesEditorProps {
  /** The topic as the plan has it: a generation's answer, or notes read again, reach the editor here. */
  topic: PlanTopic;
  plan: TermPlan;
  onClose: () => void;
  onSaved: (topic: PlanTopic) => void;
  /** Reads the plan's topics again, into the plan too: a save found the notes changed since it was given them. */
  onReread: () => Promise<PlanTopic[]>;
  onGenerate: (topic: PlanTopic) => void;
  generating: boolean;
  /** The week is no longer in the plan: nothing can be saved, and her text stays until she closes. */
  gone: boolean;
  /** What the model's work could not do for this week. */
  notices: PlanNotice[];
  onDismissNotice: (id: number) => void;
}

/** One plan topic's lesson notes, objectives and activities, over the plan screen. */
export function LessonNotesEditor({
  topic,
  plan,
  onClose,
  onSaved,
  onReread,
  onGenerate,
  generating,
  gone,
  notices,
  onDismissNotice,
}: LessonNotesEditorProps) {
  const [tab, setTab] = useState<Tab>('notes');
  const [draft, dispatch] = useReducer(draftReducer, topic, startDraft);
  const { notes, objectives, activities, incoming } = draft;
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState('');
  const [saved, setSaved] = useState(false);
  const [uploading, setUploading] = useState(false);
  const [uploadError, setUploadError] = useState('');
  const fileInput = useRef<HTMLInputElement>(null);
  const savedTimer = useRef<number | undefined>(undefined);

  // Another topic, or newer notes for this one: the fields follow them, unless the teacher has edits of her
  // own, which stay until she chooses.
  useEffect(() => {
    dispatch({ type: 'topic', topic });
  }, [topic.id, topic.lesson_notes, topic.objectives, topic.activities]);

  useEffect(() => () => window.clearTimeout(savedTimer.current), []);

  // The notes are stored only while they are still the ones the draft began from; the program checks that
  // as it writes. Notes stored since are never written over unseen: the plan is read again, and the editor
  // shows them, or, when the teacher has edits, keeps hers and lets her choose. A week gone from the plan
  // says so.
  const save = async () => {
    setSaving(true);
    setSaveError('');
    setSaved(false);
    dispatch({ type: 'saving' });
    const sent = draftFields(draft);
    try {
      const stored = await updatePlanTopic({
        topicId: topic.id,
        lessonNotes: sent.lesson_notes,
        objectives: sent.objectives,
        activities: sent.activities,
        expected: notesSeen(draft.base),
      });
      if (stored) {
        dispatch({ type: 'saved', stored: sent });
        onSaved({ ...topic, ...sent });
        setSaved(true);
        window.clearTimeout(savedTimer.current);
        savedTimer.current = window.setTimeout(() => setSaved(false), SAVED_FLAG_MS);
      } else {
        const current = (await onReread()).find((t) => t.id === topic.id);
        dispatch({ type: 'refused', stored: current });
      }
    } catch (e) {
      console.error(T.SAVE_FAILED_LOG, e);
      setSaveError(failureText(e, T.SAVE_FAILED));
    } finally {
      setSaving(false);
    }
  };

  const upload = async (event: ChangeEvent<HTMLInputElement>) => {
    const input = event.currentTarget;
    const file = input.files?.[0];
    if (!file) return;
    setUploadError('');
    setUploading(true);
    try {
      const text = await readDocumentText(file);
      if (text === null) {
        setUploadError(T.UNSUPPORTED_FILE);
      } else if (text.trim() === '') {
        setUploadError(T.EMPTY_FILE);
      } else {
        dispatch({ type: 'append', text });
        setTab('notes');
      }
    } catch {
      // An older Word file (.doc) is no zip, so the extractor cannot open it.
      setUploadError(fileExtension(file.name) === 'doc' ? T.DOC_UNSUPPORTED : T.READ_FAILED);
    } finally {
      setUploading(false);
      input.value = '';
    }
  };

  const refusal =
    draft.refused === 'kept' ? T.NOTES_CHANGED_TEXT_KEPT : draft.refused === 'shown' ? T.NOTES_CHANGED_WHILE_OPEN : '';
  // What went wrong last, in red: a week gone from the plan above all.
  const problem = gone ? T.WEEK_GONE : saveError || refusal;

  return (
    <div className="fixed inset-0 z-[60] flex items-center justify-center bg-black/50 p-4">
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby="notes-editor-title"
        className="flex max-h-[90vh] w-full max-w-3xl flex-col overflow-hidden rounded-2xl bg-white shadow-2xl"
      >
        <header className="flex items-start justify-between gap-4 border-b border-border px-6 py-4">
          <div className="min-w-0">
            <p className="text-xs font-semibold uppercase tracking-wide text-text-muted">
              {T.weekLine(topic.week_number, plan.subject_name, plan.class_level)}
            </p>
            <h2 id="notes-editor-title" className="text-xl font-bold text-text-primary">
              {topic.topic_name}
            </h2>
          </div>
          <div className="flex shrink-0 items-center gap-2">
            <Button
              variant="outline"
              size="sm"
              title={T.UPLOAD_NOTES_TIP}
              disabled={uploading}
              onClick={() => fileInput.current?.click()}
            >
              {uploading ? <LoaderCircle size={16} className="animate-spin" /> : <Upload size={16} />}
              {T.UPLOAD_NOTES}
            </Button>
            <Button size="sm" disabled={generating || gone} onClick={() => onGenerate(topic)}>
              {generating ? <LoaderCircle size={16} className="animate-spin" /> : <Sparkles size={16} />}
              {generating ? T.GENERATING : T.GENERATE_WITH_AI}
            </Button>
            <button
              type="button"
              aria-label="Close"
              onClick={onClose}
              className="flex size-8 items-center justify-center rounded-full text-text-secondary hover:bg-black/5 hover:text-text-primary"
            >
              <X size={18} />
            </button>
            <input
              ref={fileInput}
              type="file"
              accept=".txt,.md,.doc,.docx"
              hidden
              aria-label="Notes file"
              onChange={(e) => void upload(e)}
            />
          </div>
        </header>

        {notices.length > 0 && (
          <div className="mx-6 mt-4">
            <PlanNotices notices={notices} onDismiss={onDismissNotice} />
          </div>
        )}

        {incoming && !gone && (
          <div role="alert" className="mx-6 mt-4 rounded-lg border border-amber-200 bg-amber-50 px-3 py-2 text-sm text-amber-900">
            <p className="flex items-center gap-2 font-medium">
              <CircleAlert size={16} className="shrink-0 text-amber-600" />
              {T.NEWER_NOTES_STORED}
            </p>
            {incoming.lesson_notes && (
              <p className="ml-6 mt-1 line-clamp-3 whitespace-pre-wrap break-words text-amber-800">{notesPreview(incoming.lesson_notes)}</p>
            )}
            <p className="ml-6 mt-1">{T.keepMineSays(editedFields(draft))}</p>
            <div className="ml-6 mt-2 flex flex-wrap gap-2">
              <Button variant="outline" size="sm" onClick={() => dispatch({ type: 'keepMine' })}>
                {T.KEEP_MY_TEXT}
              </Button>
              <Button variant="outline" size="sm" onClick={() => dispatch({ type: 'takeStored' })}>
                {T.TAKE_STORED_NOTES}
              </Button>
            </div>
          </div>
        )}

        {uploadError && (
          <p role="alert" className="mx-6 mt-4 flex items-center gap-2 rounded-lg bg-red-50 px-3 py-2 text-sm text-red-700">
            <CircleAlert size={16} className="shrink-0" />
            {uploadError}
          </p>
        )}

        <div role="tablist" className="flex gap-1 border-b border-border px-6">
          {T.TABS.map(({ key, label }) => {
            const Icon = TAB_ICONS[key];
            return (
              <button
                key={key}
                type="button"
                role="tab"
                aria-selected={tab === key}
                onClick={() => setTab(key)}
                className={cn(
                  '-mb-px flex items-center gap-1.5 border-b-2 px-3 py-2.5 text-sm font-medium transition-colors',
                  tab === key ? 'border-primary text-primary' : 'border-transparent text-text-secondary hover:text-text-primary',
                )}
              >
                <Icon size={16} />
                {label}
              </button>
            );
          })}
        </div>

        <div role="tabpanel" className="flex-1 overflow-y-auto px-6 py-4">
          {tab === 'notes' && (
            <>
              {notes === '' && <p className="mb-2 text-sm text-text-muted">{T.NOTES_HINT}</p>}
              <textarea
                aria-label="Lesson notes"
                rows={16}
                value={notes}
                onChange={(e) => dispatch({ type: 'notes', notes: e.target.value })}
                placeholder={T.NOTES_PLACEHOLDER}
                className="w-full resize-y rounded-lg border border-border p-3 font-mono text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
              />
            </>
          )}
          {tab === 'objectives' && (
            <TextList
              hint={T.OBJECTIVES_HINT}
              items={objectives}
              onChange={(items) => dispatch({ type: 'objectives', items })}
              addLabel={T.ADD_OBJECTIVE}
              itemLabel="Objective"
            />
          )}
          {tab === 'activities' && (
            <TextList
              hint={T.ACTIVITIES_HINT}
              items={activities}
              onChange={(items) => dispatch({ type: 'activities', items })}
              addLabel={T.ADD_ACTIVITY}
              itemLabel="Activity"
            />
          )}
        </div>

        <footer className="flex items-center justify-between gap-4 border-t border-border px-6 py-4">
          <p
            role="status"
            className={cn('text-sm', problem ? 'text-red-600' : saved ? 'text-green-700' : 'text-text-muted')}
          >
            {problem || (saved ? T.SAVED : T.SUPPORTED_FILES)}
          </p>
          <div className="flex shrink-0 gap-2">
            <Button variant="outline" size="sm" onClick={onClose}>
              {T.CANCEL}
            </Button>
            <Button size="sm" disabled={saving || gone || incoming !== null} onClick={() => void save()}>
              {saving ? <LoaderCircle size={16} className="animate-spin" /> : <Save size={16} />}
              {T.SAVE_NOTES}
            </Button>
          </div>
        </footer>
      </div>
    </div>
  );
}

interface TextListProps {
  hint: string;
  items: string[];
  onChange: (items: string[]) => void;
  addLabel: string;
  itemLabel: string;
}

function TextList({ hint, items, onChange, addLabel, itemLabel }: TextListProps) {
  return (
    <div className="space-y-2">
      <p className="text-sm text-text-muted">{hint}</p>
      {items.map((item, i) => (
        <div key={i} className="flex items-center gap-2">
          <span className="w-6 shrink-0 text-right text-sm font-semibold text-primary">{i + 1}.</span>
          <input
            aria-label={`${itemLabel} ${i + 1}`}
            value={item}
            onChange={(e) => onChange(items.map((old, j) => (j === i ? e.target.value : old)))}
            className="min-w-0 flex-1 rounded-lg border border-border px-3 py-2 text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
          />
          <button
            type="button"
            aria-label={`Remove ${itemLabel.toLowerCase()} ${i + 1}`}
            onClick={() => onChange(items.filter((_, j) => j !== i))}
            className="flex size-7 shrink-0 items-center justify-center rounded-lg text-text-muted hover:bg-red-50 hover:text-red-600"
          >
            <X size={14} />
          </button>
        </div>
      ))}
      <button type="button" onClick={() => onChange([...items, ''])} className="text-sm font-medium text-primary hover:underline">
        {addLabel}
      </button>
    </div>
  );
}
