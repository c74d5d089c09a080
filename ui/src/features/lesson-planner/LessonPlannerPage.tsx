import { useEffect, useRef, useState } from 'react';
import { ArrowLeft, BookOpen, GripVertical, LoaderCircle, Plus, Sparkles, Trash2 } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { Card } from '@/components/ui/Card';
import { Field } from '@/components/ui/Field';
import { Dropdown, type DropdownOption } from '@/components/ui/Dropdown';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { askAiTutor, getSubjects, saveAiLesson } from '@/lib/bridge/commands';
import { failureText } from '@/lib/failure';
import { useLatestLoad } from '@/lib/late-replies';
import { prepareReader, readAnswerAside, ReadTimedOut } from './read';
import { INITIAL_ACTIVITIES, lessonData, totalMinutes, type PlannerActivity } from './plan';
import * as T from './texts';

const FIELD_LOOK =
  'rounded-xl border border-border bg-white px-4 py-2.5 text-sm outline-none transition focus:border-primary focus:ring-2 focus:ring-primary/20';
const FIELD = `${FIELD_LOOK} w-full`;

const nameOptions = (names: string[]): DropdownOption[] => names.map((name) => ({ label: name, value: name }));

/** The teacher writes one lesson plan, with the model's help if wanted, and stores it. */
export function LessonPlannerPage() {
  const navigate = useNavigate();
  const [subjects, setSubjects] = useState<DropdownOption[]>([]);
  const [subject, setSubject] = useState('');
  const [classLevel, setClassLevel] = useState('Pry 5');
  const [topic, setTopic] = useState('');
  const [duration, setDuration] = useState('45');
  const [objectives, setObjectives] = useState('');
  const [activities, setActivities] = useState<PlannerActivity[]>(INITIAL_ACTIVITIES);
  const [generating, setGenerating] = useState(false);
  const [saving, setSaving] = useState(false);
  const [error, setError] = useState('');
  const [saveError, setSaveError] = useState('');
  const begin = useLatestLoad();
  // The generation under way, which leaving the page or asking again lets go: its reading ends, and what it would
  // have given is never shown.
  const generation = useRef<AbortController | null>(null);

  // The model takes seconds to answer; meanwhile the reader gets ready.
  useEffect(() => {
    prepareReader();
    return () => generation.current?.abort();
  }, []);

  useEffect(() => {
    const current = begin();
    const offer = (names: string[]) => {
      if (!current()) return;
      setSubjects(nameOptions(names));
      if (names.length > 0) setSubject((chosen) => chosen || names[0]);
    };
    getSubjects(null).then(
      (rows) => offer([...new Set(rows.map((s) => s.name))].sort()),
      () => offer(T.FALLBACK_SUBJECTS),
    );
  }, [begin]);

  const hasTopic = topic.trim() !== '';

  const generate = async () => {
    generation.current?.abort();
    const own = new AbortController();
    generation.current = own;
    const current = () => !own.signal.aborted;
    setGenerating(true);
    setError('');
    try {
      const answer = await askAiTutor({
        prompt: T.lessonPlanPrompt(topic, subject, classLevel, duration),
        subject,
        classLevel,
        mode: T.TUTOR_MODE,
      });
      const found = await readAnswerAside(answer, Number(duration), Date.now(), { signal: own.signal }).catch((e: unknown) => {
        // A fault of the reader is ours, not the teacher's: the page says only that the answer could not be read. A
        // reading past its time limit, or one the page let go, ends the generation.
        if (e instanceof ReadTimedOut || !current()) throw e;
        console.error(T.READ_FAILED_LOG, e);
        return null;
      });
      if (!current()) return;
      if (found === null || (found.objectives === null && found.activities.length === 0)) {
        setError(T.generationFailed(T.NO_PLAN_IN_ANSWER));
        return;
      }
      if (found.objectives !== null) setObjectives(found.objectives);
      // Without activities of the answer's own, the rows on the screen are not Nyela's plan: say so.
      if (found.activities.length > 0) setActivities(found.activities);
      else setError(T.generationFailed(T.NO_ACTIVITIES_IN_ANSWER));
    } catch (e) {
      if (current()) setError(T.generationFailed(e instanceof ReadTimedOut ? T.READ_TOO_LONG : failureText(e)));
    } finally {
      if (current()) setGenerating(false);
    }
  };

  const save = async () => {
    setSaving(true);
    setSaveError('');
    try {
      await saveAiLesson({
        teacherCommand: T.teacherCommand(topic),
        subject,
        classLevel,
        mode: T.LESSON_PLAN_MODE,
        lessonData: lessonData({ subject, classLevel, topic, duration, objectives, activities }),
      });
      navigate('/prepare');
    } catch (e) {
      // The plan stays on the screen, so nothing the teacher wrote is lost.
      console.error(T.SAVE_FAILED_LOG, e);
      setSaveError(failureText(e, T.SAVE_FAILED));
    } finally {
      setSaving(false);
    }
  };

  const editActivity = (id: string, field: keyof Omit<PlannerActivity, 'id'>, value: string) =>
    setActivities((rows) => rows.map((row) => (row.id === id ? { ...row, [field]: value } : row)));

  // A new row's id is the clock in milliseconds, moved on when a row already has it (two quick clicks).
  const addActivity = () =>
    setActivities((rows) => {
      let ms = Date.now();
      while (rows.some((r) => r.id === String(ms))) ms += 1;
      return [...rows, { id: String(ms), title: '', duration: '5', description: '' }];
    });

  const removeActivity = (id: string) => setActivities((rows) => (rows.length > 1 ? rows.filter((r) => r.id !== id) : rows));

  return (
    <div className="mx-auto max-w-4xl space-y-5">
      <Button variant="ghost" size="sm" onClick={() => navigate('/prepare')}>
        <ArrowLeft size={16} />
        {T.BACK}
      </Button>

      <div className="flex items-center gap-3">
        <BookOpen size={28} className="text-primary" />
        <h1 className="text-2xl font-bold text-text-primary">{T.HEADING}</h1>
      </div>

      <Card>
        <h2 className="mb-4 text-lg font-semibold text-text-primary">{T.DETAILS_CARD}</h2>
        <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
          <Field id="planner-subject" label={T.SUBJECT}>
            <Dropdown id="planner-subject" options={subjects} value={subject} onChange={setSubject} />
          </Field>
          <Field id="planner-class" label={T.CLASS}>
            <Dropdown id="planner-class" options={CLASS_LEVEL_OPTIONS} value={classLevel} onChange={setClassLevel} />
          </Field>
          <Field id="planner-topic" label={T.TOPIC}>
            <input
              id="planner-topic"
              className={FIELD}
              value={topic}
              onChange={(e) => setTopic(e.target.value)}
              placeholder={T.TOPIC_PLACEHOLDER}
            />
          </Field>
          <Field id="planner-duration" label={T.DURATION}>
            <Dropdown id="planner-duration" options={T.DURATION_OPTIONS} value={duration} onChange={setDuration} />
          </Field>
        </div>
      </Card>

      <div>
        <Button variant="outline" disabled={!hasTopic || generating} onClick={() => void generate()}>
          {generating ? <LoaderCircle size={18} className="animate-spin" /> : <Sparkles size={18} />}
          {generating ? T.GENERATING : T.AUTO_GENERATE}
        </Button>
        {error && (
          <p role="alert" className="mt-2 whitespace-pre-line text-sm text-red-600">
            {error}
          </p>
        )}
      </div>

      <Card>
        <label htmlFor="planner-objectives" className="mb-3 block text-lg font-semibold text-text-primary">
          {T.OBJECTIVES_CARD}
        </label>
        <textarea
          id="planner-objectives"
          rows={4}
          className={`${FIELD} resize-y`}
          value={objectives}
          onChange={(e) => setObjectives(e.target.value)}
          placeholder={T.OBJECTIVES_PLACEHOLDER}
        />
      </Card>

      <Card>
        <div className="mb-4 flex items-center justify-between">
          <h2 className="text-lg font-semibold text-text-primary">{T.ACTIVITIES_CARD}</h2>
          <button type="button" onClick={addActivity} className="flex items-center gap-1 text-sm font-medium text-primary hover:underline">
            <Plus size={16} />
            {T.ADD_ACTIVITY}
          </button>
        </div>
        <ol className="space-y-3">
          {activities.map((activity, i) => (
            <li key={activity.id} aria-label={`Activity ${i + 1}`} className="flex gap-3 rounded-xl border border-border p-3">
              <div className="flex flex-col items-center pt-2 text-text-muted">
                <GripVertical size={16} />
                <span className="text-xs font-semibold">{i + 1}</span>
              </div>
              <div className="min-w-0 flex-1 space-y-2">
                <div className="flex items-center gap-2">
                  <input
                    aria-label="Activity title"
                    className={`${FIELD_LOOK} min-w-0 flex-1`}
                    value={activity.title}
                    onChange={(e) => editActivity(activity.id, 'title', e.target.value)}
                    placeholder={T.ACTIVITY_TITLE_PLACEHOLDER}
                  />
                  <input
                    aria-label="Minutes"
                    type="number"
                    min={1}
                    max={60}
                    className={`${FIELD_LOOK} w-20 shrink-0`}
                    value={activity.duration}
                    onChange={(e) => editActivity(activity.id, 'duration', e.target.value)}
                  />
                  <span className="text-sm text-text-secondary">{T.MIN}</span>
                </div>
                <textarea
                  aria-label="Activity description"
                  rows={2}
                  className={`${FIELD} resize-y`}
                  value={activity.description}
                  onChange={(e) => editActivity(activity.id, 'description', e.target.value)}
                  placeholder={T.ACTIVITY_DESCRIPTION_PLACEHOLDER}
                />
              </div>
              <button
                type="button"
                title={T.REMOVE_ACTIVITY}
                onClick={() => removeActivity(activity.id)}
                className="flex size-9 shrink-0 items-center justify-center self-start rounded-lg text-text-muted hover:bg-red-50 hover:text-red-600"
              >
                <Trash2 size={18} />
              </button>
            </li>
          ))}
        </ol>
        <p className="mt-3 text-right text-sm font-medium text-text-secondary">{T.totalLine(totalMinutes(activities))}</p>
      </Card>

      <div className="flex flex-col items-end gap-2">
        <div className="flex gap-2">
          <Button variant="outline" onClick={() => navigate('/prepare')}>
            {T.CANCEL}
          </Button>
          <Button disabled={!hasTopic || saving} onClick={() => void save()}>
            {saving ? T.SAVING : T.SAVE}
          </Button>
        </div>
        {saveError && (
          <p role="alert" className="whitespace-pre-line text-sm text-red-600">
            {saveError}
          </p>
        )}
      </div>
    </div>
  );
}
