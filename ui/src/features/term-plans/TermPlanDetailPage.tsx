import { useEffect, useState } from 'react';
import {
  ArrowLeft,
  BookOpen,
  Check,
  ChevronDown,
  ChevronUp,
  Circle,
  CircleCheck,
  FileText,
  LoaderCircle,
  Pencil,
  Plus,
  Sparkles,
  Trash2,
  WandSparkles,
  X,
} from 'lucide-react';
import { useNavigate, useParams } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { addPlanTopic, deletePlanTopic, markPlanTopicTaught, updatePlanTopic } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { useLatestLoad } from '@/lib/late-replies';
import type { PlanTopic } from '@/lib/types';
import { LessonNotesEditor } from './LessonNotesEditor';
import { NO_WORK, usePlanWorkStore, type PlanNotice } from './plan-work';
import { PlanNotices } from './PlanNotices';
import { hasNotes, nextWeekNumber, notesPreview } from './plans';
import * as T from './texts';

/**
 * One term plan's topics, week by week, with their notes and taught marks. The plan, its topics and the
 * model's work on them live in the plan work store, so work begun here is still shown running, and its
 * answers land in the list, when the teacher leaves the plan and comes back.
 */
export function TermPlanDetailPage() {
  const { planId = '' } = useParams();
  const navigate = useNavigate();
  const work = usePlanWorkStore((s) => s.plans[planId]) ?? NO_WORK;
  const { plan, topics, generating, generatingAll, suggesting, notices } = work;
  const { load, refresh, changeTopics, generateTopic: generate, generateAll, suggestTopics, dismissNotice } =
    usePlanWorkStore.getState();
  const [loadedId, setLoadedId] = useState<string | null>(null);
  const [expandedId, setExpandedId] = useState<string | null>(null);
  const [editorId, setEditorId] = useState<string | null>(null);
  const [adding, setAdding] = useState(false);
  const [newName, setNewName] = useState('');
  const [renamingId, setRenamingId] = useState<string | null>(null);
  const [renameText, setRenameText] = useState('');
  const begin = useLatestLoad();
  const beginOpening = useLatestLoad();

  // The plan and its topics are read anew on every entry; work still running keeps its marks.
  useEffect(() => {
    const current = begin();
    void load(planId).finally(() => current() && setLoadedId(planId));
  }, [begin, load, planId]);
  const loading = loadedId !== planId;

  const nextWeek = nextWeekNumber(topics);
  const taught = topics.filter((t) => t.is_taught).length;
  const withNotes = topics.filter(hasNotes).length;
  // A week deleted elsewhere while its notes are open stays in the editor, as last listed, until she closes it.
  const listedEditorTopic = topics.find((t) => t.id === editorId) ?? null;
  const [lastEditorTopic, setLastEditorTopic] = useState<PlanTopic | null>(null);
  if (listedEditorTopic && listedEditorTopic !== lastEditorTopic) setLastEditorTopic(listedEditorTopic);
  const editorTopic = listedEditorTopic ?? (lastEditorTopic?.id === editorId ? lastEditorTopic : null);
  const noticesOf = (topicId: string) => notices.filter((n) => n.topicId === topicId);
  const unlistedNotices = notices.filter((n) => !topics.some((t) => t.id === n.topicId));
  const dismiss = (id: number) => dismissNotice(planId, id);

  const setTopics = (change: (list: PlanTopic[]) => PlanTopic[]) => changeTopics(planId, change);
  const replaceTopic = (updated: PlanTopic) => setTopics((list) => list.map((t) => (t.id === updated.id ? updated : t)));

  const addTopic = async () => {
    const name = newName.trim();
    if (!plan || name === '') return;
    try {
      const topic = await addPlanTopic({ planId: plan.id, weekNumber: nextWeek, topicName: name });
      setTopics((list) => [...list, topic]);
      setNewName('');
      setAdding(false);
    } catch (e) {
      console.error(T.ADD_TOPIC_FAILED_LOG, e);
    }
  };

  const closeAddRow = () => {
    setAdding(false);
    setNewName('');
  };

  const startRename = (topic: PlanTopic) => {
    setRenamingId(topic.id);
    setRenameText(topic.topic_name);
  };

  const saveRename = async (topic: PlanTopic) => {
    const name = renameText.trim();
    if (name === '') return;
    try {
      await updatePlanTopic({ topicId: topic.id, topicName: name });
      setTopics((list) => list.map((t) => (t.id === topic.id ? { ...t, topic_name: name } : t)));
      setRenamingId(null);
    } catch {
      // The field stays open with the text, so the teacher can try again.
    }
  };

  const toggleTaught = async (topic: PlanTopic) => {
    try {
      await markPlanTopicTaught(topic.id, !topic.is_taught);
      setTopics((list) => list.map((t) => (t.id === topic.id ? { ...t, is_taught: !topic.is_taught } : t)));
    } catch {
      // Nothing changed.
    }
  };

  const removeTopic = async (topic: PlanTopic) => {
    try {
      await deletePlanTopic(topic.id);
      setTopics((list) => list.filter((t) => t.id !== topic.id));
    } catch {
      // Nothing changed.
    }
  };

  // Writing notes for one topic overwrites what it has, so a topic with notes asks first. The answer is
  // stored only over what this screen shows of the topic, and shows expanded when this screen is still up.
  const generateTopic = async (topic: PlanTopic) => {
    if (!plan) return;
    if (hasNotes(topic) && !window.confirm(T.regenerateQuestion(topic.topic_name))) return;
    const updated = await generate(plan, topic);
    if (updated) setExpandedId(updated.id);
  };

  // The editor opens on the topic as it is stored now, which the list then shows too; when the read fails,
  // it opens on the list's topic.
  const openEditor = async (topic: PlanTopic) => {
    const current = beginOpening();
    await refresh(planId).catch((e) => console.warn(T.READ_TOPICS_FAILED_LOG, e));
    if (current()) setEditorId(topic.id);
  };

  if (loading) {
    return (
      <div className="flex justify-center py-16 text-primary">
        <LoaderCircle size={36} className="animate-spin" aria-label="Loading" />
      </div>
    );
  }
  if (!plan) {
    return <h1 className="py-16 text-center text-text-secondary">{T.PLAN_NOT_FOUND}</h1>;
  }

  return (
    <div className="mx-auto max-w-4xl space-y-4">
      <button
        type="button"
        onClick={() => navigate('/curriculum')}
        className="flex items-center gap-1.5 text-sm font-medium text-primary hover:underline"
      >
        <ArrowLeft size={16} />
        {T.BACK_TO_PLANS}
      </button>

      <div className="flex flex-wrap items-start justify-between gap-4">
        <div>
          <h1 className="text-2xl font-bold text-text-primary">{T.planTitle(plan)}</h1>
          <p className="text-sm text-text-secondary">
            {plan.class_level} · {plan.academic_year} · <span className="text-green-700">{T.taughtOf(taught, topics.length)}</span>
            {' · '}
            <span className="text-primary">{T.notesOf(withNotes, topics.length)}</span>
          </p>
        </div>
        <div className="flex gap-2">
          <Button variant="outline" size="sm" disabled={suggesting} onClick={() => void suggestTopics(plan)}>
            {suggesting ? <LoaderCircle size={16} className="animate-spin" /> : <WandSparkles size={16} />}
            {T.SUGGEST_TOPICS}
          </Button>
          <Button size="sm" disabled={generatingAll || withNotes === topics.length} onClick={() => void generateAll(plan)}>
            {generatingAll ? <LoaderCircle size={16} className="animate-spin" /> : <Sparkles size={16} />}
            {T.GENERATE_ALL}
          </Button>
        </div>
      </div>

      <PlanNotices notices={unlistedNotices} onDismiss={dismiss} />

      {topics.length === 0 ? (
        <div className="flex flex-col items-center gap-3 rounded-xl border-2 border-dashed border-border p-10 text-center">
          <BookOpen size={36} className="text-text-muted" />
          <p className="text-sm text-text-secondary">{T.NO_TOPICS}</p>
          <div className="flex gap-2">
            <Button variant="outline" size="sm" onClick={() => setAdding(true)}>
              {T.ADD_MANUALLY}
            </Button>
            <Button size="sm" disabled={suggesting} onClick={() => void suggestTopics(plan)}>
              {T.SUGGEST_TEN}
            </Button>
          </div>
        </div>
      ) : (
        <ul className="space-y-3">
          {topics.map((topic) => (
            <TopicRow
              key={topic.id}
              topic={topic}
              notices={noticesOf(topic.id)}
              onDismissNotice={dismiss}
              expanded={expandedId === topic.id}
              generating={generating.has(topic.id)}
              renaming={renamingId === topic.id}
              renameText={renameText}
              onRenameText={setRenameText}
              onStartRename={() => startRename(topic)}
              onSaveRename={() => void saveRename(topic)}
              onCancelRename={() => setRenamingId(null)}
              onToggleTaught={() => void toggleTaught(topic)}
              onGenerate={() => void generateTopic(topic)}
              onOpenEditor={() => void openEditor(topic)}
              onToggleExpanded={() => setExpandedId((id) => (id === topic.id ? null : topic.id))}
              onDelete={() => void removeTopic(topic)}
            />
          ))}
        </ul>
      )}

      {adding ? (
        <div className="flex items-center gap-3 rounded-xl bg-white p-3 shadow-soft">
          <WeekBadge week={nextWeek} />
          <input
            autoFocus
            aria-label="Topic name"
            value={newName}
            onChange={(e) => setNewName(e.target.value)}
            onKeyDown={(e) => {
              if (e.key === 'Enter') void addTopic();
              if (e.key === 'Escape') closeAddRow();
            }}
            placeholder={T.TOPIC_PLACEHOLDER}
            className="min-w-0 flex-1 rounded-lg border border-border px-3 py-2 text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
          />
          <Button size="sm" disabled={newName.trim() === ''} onClick={() => void addTopic()}>
            {T.ADD}
          </Button>
          <Button variant="outline" size="sm" onClick={closeAddRow}>
            {T.CANCEL}
          </Button>
        </div>
      ) : (
        <button
          type="button"
          onClick={() => setAdding(true)}
          className="flex w-full items-center justify-center gap-2 rounded-xl border-2 border-dashed border-border py-3 text-sm font-medium text-text-secondary transition-colors hover:border-primary hover:text-primary"
        >
          <Plus size={16} />
          {T.addTopicFor(nextWeek)}
        </button>
      )}

      {editorTopic && (
        <LessonNotesEditor
          topic={editorTopic}
          plan={plan}
          onClose={() => setEditorId(null)}
          onSaved={replaceTopic}
          onReread={() => refresh(planId)}
          onGenerate={(topic) => void generateTopic(topic)}
          generating={generating.has(editorTopic.id)}
          gone={!listedEditorTopic}
          notices={noticesOf(editorTopic.id)}
          onDismissNotice={dismiss}
        />
      )}
    </div>
  );
}

function WeekBadge({ week }: { week: number }) {
  return (
    <span className="flex h-9 min-w-11 shrink-0 items-center justify-center rounded-lg bg-primary/10 px-2 text-sm font-bold text-primary">
      W{week}
    </span>
  );
}

interface TopicRowProps {
  topic: PlanTopic;
  notices: PlanNotice[];
  onDismissNotice: (id: number) => void;
  expanded: boolean;
  generating: boolean;
  renaming: boolean;
  renameText: string;
  onRenameText: (text: string) => void;
  onStartRename: () => void;
  onSaveRename: () => void;
  onCancelRename: () => void;
  onToggleTaught: () => void;
  onGenerate: () => void;
  onOpenEditor: () => void;
  onToggleExpanded: () => void;
  onDelete: () => void;
}

const ICON_BUTTON =
  'flex size-8 items-center justify-center rounded-lg text-text-muted transition-colors hover:bg-bg-secondary hover:text-text-primary disabled:cursor-not-allowed';

function TopicRow(p: TopicRowProps) {
  const { topic } = p;
  const notes = hasNotes(topic);
  return (
    <li
      aria-label={topic.topic_name}
      className={cn('group rounded-xl border bg-white p-4 shadow-soft', topic.is_taught ? 'border-green-400' : 'border-transparent')}
    >
      <div className="flex items-center gap-3">
        <WeekBadge week={topic.week_number} />
        <div className="min-w-0 flex-1">
          {p.renaming ? (
            <div className="flex items-center gap-1.5">
              <input
                autoFocus
                aria-label="New topic name"
                value={p.renameText}
                onChange={(e) => p.onRenameText(e.target.value)}
                onKeyDown={(e) => {
                  if (e.key === 'Enter') p.onSaveRename();
                  if (e.key === 'Escape') p.onCancelRename();
                }}
                className="min-w-0 flex-1 rounded-lg border border-border px-2.5 py-1.5 text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
              />
              <button type="button" aria-label="Save name" onClick={p.onSaveRename} className={cn(ICON_BUTTON, 'text-green-600')}>
                <Check size={16} />
              </button>
              <button type="button" aria-label="Cancel renaming" onClick={p.onCancelRename} className={ICON_BUTTON}>
                <X size={16} />
              </button>
            </div>
          ) : (
            <div className="flex flex-wrap items-center gap-2">
              <span className={cn('font-semibold', topic.is_taught ? 'text-text-muted line-through' : 'text-text-primary')}>
                {topic.topic_name}
              </span>
              <button
                type="button"
                aria-label="Rename topic"
                onClick={p.onStartRename}
                className="rounded p-0.5 text-text-muted opacity-0 transition hover:text-primary focus:opacity-100 group-hover:opacity-100"
              >
                <Pencil size={14} />
              </button>
              {topic.is_ai_generated && (
                <span className="rounded-full bg-purple-100 px-2 py-0.5 text-xs font-medium text-purple-700">{T.AI_BADGE}</span>
              )}
              {notes && (
                <span className="flex items-center gap-1 rounded-full bg-blue-100 px-2 py-0.5 text-xs font-medium text-blue-700">
                  <FileText size={12} />
                  {T.NOTES_BADGE}
                </span>
              )}
            </div>
          )}
          <p className="text-xs text-text-secondary">{T.minutesLesson(topic.duration_minutes)}</p>
        </div>
        <div className="flex shrink-0 items-center gap-0.5">
          <button
            type="button"
            title={topic.is_taught ? T.MARK_NOT_TAUGHT : T.MARK_TAUGHT}
            onClick={p.onToggleTaught}
            className={ICON_BUTTON}
          >
            {topic.is_taught ? <CircleCheck size={18} className="text-green-600" /> : <Circle size={18} />}
          </button>
          <button type="button" title={T.GENERATE_TOPIC_TIP} disabled={p.generating} onClick={p.onGenerate} className={ICON_BUTTON}>
            {p.generating ? <LoaderCircle size={18} className="animate-spin text-primary" /> : <Sparkles size={18} />}
          </button>
          <button type="button" title={T.OPEN_EDITOR_TIP} onClick={p.onOpenEditor} className={ICON_BUTTON}>
            <FileText size={18} />
          </button>
          {notes && (
            <button
              type="button"
              aria-label={p.expanded ? 'Hide notes' : 'Show notes'}
              aria-expanded={p.expanded}
              onClick={p.onToggleExpanded}
              className={ICON_BUTTON}
            >
              {p.expanded ? <ChevronUp size={18} /> : <ChevronDown size={18} />}
            </button>
          )}
          <button type="button" aria-label="Delete topic" onClick={p.onDelete} className={cn(ICON_BUTTON, 'hover:text-red-600')}>
            <Trash2 size={18} />
          </button>
        </div>
      </div>
      {p.expanded && notes && (
        <div className="mt-3 rounded-lg bg-bg-secondary p-3">
          <p data-testid="notes-preview" className="line-clamp-6 whitespace-pre-wrap break-words text-sm text-text-secondary">
            {notesPreview(topic.lesson_notes ?? '')}
          </p>
          <button type="button" onClick={p.onOpenEditor} className="mt-2 text-sm font-medium text-primary hover:underline">
            {T.OPEN_FULL_NOTES}
          </button>
        </div>
      )}
      {p.notices.length > 0 && (
        <div className="mt-3">
          <PlanNotices notices={p.notices} onDismiss={p.onDismissNotice} />
        </div>
      )}
    </li>
  );
}
