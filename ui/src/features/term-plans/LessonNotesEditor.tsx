import { useEffect, useRef, useState, type ChangeEvent } from 'react';
import { Activity, CircleAlert, FileText, LoaderCircle, Save, Sparkles, Target, Upload, X } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { getPlanTopics, updatePlanTopic } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { appendDocumentText, fileExtension, readDocumentText } from '@/lib/documents';
import { failureText } from '@/lib/failure';
import type { PlanTopic, TermPlan } from '@/lib/types';
import { parseTextList, sameNotesShown } from './plans';
import * as T from './texts';

type Tab = (typeof T.TABS)[number]['key'];

const TAB_ICONS: Record<Tab, typeof FileText> = { notes: FileText, objectives: Target, activities: Activity };
const SAVED_FLAG_MS = 2500;

export interface LessonNotesEditorProps {
  topic: PlanTopic;
  plan: TermPlan;
  onClose: () => void;
  onSaved: (topic: PlanTopic) => void;
  /** The topic as stored, when its notes were changed elsewhere while the editor was open. */
  onChangedElsewhere: (topic: PlanTopic) => void;
  onGenerate: (topic: PlanTopic) => void;
  generating: boolean;
}

/** One plan topic's lesson notes, objectives and activities, over the plan screen. */
export function LessonNotesEditor({
  topic,
  plan,
  onClose,
  onSaved,
  onChangedElsewhere,
  onGenerate,
  generating,
}: LessonNotesEditorProps) {
  const [tab, setTab] = useState<Tab>('notes');
  const [notes, setNotes] = useState(topic.lesson_notes ?? '');
  const [objectives, setObjectives] = useState(() => parseTextList(topic.objectives));
  const [activities, setActivities] = useState(() => parseTextList(topic.activities));
  const [saving, setSaving] = useState(false);
  const [saveError, setSaveError] = useState('');
  const [saved, setSaved] = useState(false);
  const [uploading, setUploading] = useState(false);
  const [uploadError, setUploadError] = useState('');
  const fileInput = useRef<HTMLInputElement>(null);
  const savedTimer = useRef<number | undefined>(undefined);

  // A new topic, a generation's reply or a saved copy resets the fields; unsaved edits go.
  useEffect(() => {
    setNotes(topic.lesson_notes ?? '');
    setObjectives(parseTextList(topic.objectives));
    setActivities(parseTextList(topic.activities));
  }, [topic.id, topic.lesson_notes, topic.objectives, topic.activities]);

  useEffect(() => () => window.clearTimeout(savedTimer.current), []);

  const save = async () => {
    setSaving(true);
    setSaveError('');
    setSaved(false);
    const stored = { lesson_notes: notes, objectives: JSON.stringify(objectives), activities: JSON.stringify(activities) };
    try {
      // A generation that was still running when the teacher opened these notes may have stored new ones
      // since: those are never written over unseen. The editor shows them instead, and nothing is saved.
      const current = (await getPlanTopics(plan.id)).find((t) => t.id === topic.id);
      if (current && !sameNotesShown(current, topic)) {
        onChangedElsewhere(current);
        setSaveError(T.NOTES_CHANGED_WHILE_OPEN);
        return;
      }
      await updatePlanTopic({
        topicId: topic.id,
        lessonNotes: stored.lesson_notes,
        objectives: stored.objectives,
        activities: stored.activities,
      });
      onSaved({ ...topic, ...stored });
      setSaved(true);
      window.clearTimeout(savedTimer.current);
      savedTimer.current = window.setTimeout(() => setSaved(false), SAVED_FLAG_MS);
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
        setNotes((current) => appendDocumentText(current, text));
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
            <Button size="sm" disabled={generating} onClick={() => onGenerate(topic)}>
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
                onChange={(e) => setNotes(e.target.value)}
                placeholder={T.NOTES_PLACEHOLDER}
                className="w-full resize-y rounded-lg border border-border p-3 font-mono text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
              />
            </>
          )}
          {tab === 'objectives' && (
            <TextList
              hint={T.OBJECTIVES_HINT}
              items={objectives}
              onChange={setObjectives}
              addLabel={T.ADD_OBJECTIVE}
              itemLabel="Objective"
            />
          )}
          {tab === 'activities' && (
            <TextList
              hint={T.ACTIVITIES_HINT}
              items={activities}
              onChange={setActivities}
              addLabel={T.ADD_ACTIVITY}
              itemLabel="Activity"
            />
          )}
        </div>

        <footer className="flex items-center justify-between gap-4 border-t border-border px-6 py-4">
          <p
            role="status"
            className={cn('text-sm', saveError ? 'text-red-600' : saved ? 'text-green-700' : 'text-text-muted')}
          >
            {saveError || (saved ? T.SAVED : T.SUPPORTED_FILES)}
          </p>
          <div className="flex shrink-0 gap-2">
            <Button variant="outline" size="sm" onClick={onClose}>
              {T.CANCEL}
            </Button>
            <Button size="sm" disabled={saving} onClick={() => void save()}>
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
