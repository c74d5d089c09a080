import { useEffect, useState } from 'react';
import { useLocation, useNavigate } from 'react-router-dom';
import {
  ArrowRight, Check, ChevronLeft, ChevronRight, CircleCheck, Clock, Layers, LoaderCircle, Lock, Play, Sparkles,
} from 'lucide-react';
import { getStudent, getStudentProgress, getSubjects, getTopics } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList, asNumber, asText } from '@/lib/reply';
import type { StudentProgress, Subject, Topic, User } from '@/lib/types';
import { useAuthStore } from '@/stores/auth-store';
import { continuePick, gaugeValue, subjectFigures, topicsOf, topicState, type TopicsBySubject } from './figures';
import { ProgressRing } from './ProgressRing';
import { overlay, themeOf } from './subject-themes';
import { masteryStyle, TEXT } from './texts';

interface Loaded {
  classLevel: string | null;
  progress: StudentProgress[];
  subjects: Subject[];
  topics: TopicsBySubject;
}

const NOTHING: Loaded = { classLevel: null, progress: [], subjects: [], topics: {} };

/**
 * Loads in order: the student (for the class level; a failure is ignored), the
 * progress rows, the subjects of that class (all classes without one), then
 * every subject's topics at once. A failed progress or subject load ends the
 * load with what was found so far; a failed topic load counts as no topics.
 */
async function loadSubjects(user: User | null, keep: (partial: Partial<Loaded>) => void): Promise<void> {
  const studentId = user?.student_id;
  let classLevel: string | null = null;
  if (studentId) {
    try {
      classLevel = asText((await getStudent(studentId))?.class_level) || null;
      keep({ classLevel });
    } catch {
      /* the subjects of every class are shown instead */
    }
  }
  try {
    if (studentId) keep({ progress: asList<StudentProgress>(await getStudentProgress(studentId)).filter(Boolean) });
    const subjects = asList<Subject>(await getSubjects(classLevel)).filter(Boolean);
    keep({ subjects });
    const lists = await Promise.all(
      subjects.map((s) => getTopics(s.id).then((t) => asList<Topic>(t).filter(Boolean), () => [] as Topic[])),
    );
    keep({ topics: Object.fromEntries(subjects.map((s, i) => [s.id, lists[i]])) });
  } catch (error) {
    console.error(TEXT.loadFailed, error);
  }
}

export function StudentSubjectsPage() {
  const user = useAuthStore((s) => s.user);
  const location = useLocation();
  const navigate = useNavigate();
  const expandSubject = (location.state as { expandSubject?: unknown } | null)?.expandSubject;
  const [selectedId, setSelectedId] = useState<string | null>(typeof expandSubject === 'string' ? expandSubject : null);
  const [data, setData] = useState<Loaded>(NOTHING);
  const [loading, setLoading] = useState(true);
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    setData(NOTHING);
    setLoading(true);
    loadSubjects(user, (partial) => current() && setData((d) => ({ ...d, ...partial }))).finally(
      () => current() && setLoading(false),
    );
  }, [begin, user]);

  if (loading) {
    return (
      <div className="flex min-h-[60vh] flex-col items-center justify-center gap-3 text-text-secondary">
        <LoaderCircle size={32} className="animate-spin text-primary" />
        <p>{TEXT.loading}</p>
      </div>
    );
  }

  const selected = data.subjects.find((s) => s.id === selectedId) ?? null;
  const pick = continuePick(data.subjects, data.topics, data.progress);

  return (
    <div className="space-y-6 p-6">
      <div>
        <h1 className="text-2xl font-bold">{TEXT.heading}</h1>
        <p className="text-text-secondary">{data.classLevel ? TEXT.curriculum(data.classLevel) : TEXT.journey}</p>
      </div>

      {pick && !selected && (
        <ContinueBanner
          subject={pick.subject}
          topic={pick.topic}
          percent={Math.round(asNumber(pick.row.score))}
          onResume={() => setSelectedId(pick.subject.id)}
        />
      )}

      {selected ? (
        <SubjectTopics
          subject={selected}
          topics={topicsOf(data.topics, selected.id)}
          progress={data.progress}
          onBack={() => setSelectedId(null)}
          onOpen={(topic) =>
            navigate(`/student/subjects/${encodeURIComponent(selected.id)}/topics/${encodeURIComponent(topic.id)}`)
          }
        />
      ) : (
        <div className="grid gap-5 sm:grid-cols-2">
          {data.subjects.map((subject) => (
            <SubjectCard
              key={subject.id}
              subject={subject}
              topics={data.topics}
              progress={data.progress}
              onSelect={() => setSelectedId(subject.id)}
            />
          ))}
        </div>
      )}
    </div>
  );
}

function ContinueBanner({ subject, topic, percent, onResume }: { subject: Subject; topic: Topic; percent: number; onResume: () => void }) {
  const theme = themeOf(subject.name);
  return (
    <section className="relative h-36 overflow-hidden rounded-2xl shadow-card" aria-label={TEXT.continueLearning}>
      <img src={theme.photo} alt="" className="absolute inset-0 size-full object-cover" />
      <div className="absolute inset-0" style={{ background: overlay(theme, 'to right') }} />
      <div className="relative flex h-full items-center gap-6 px-6 text-white">
        <div className="min-w-0 flex-1">
          <p className="flex items-center gap-1.5 text-xs font-semibold tracking-wider text-white/80 uppercase">
            <Sparkles size={14} />
            {TEXT.continueLearning}
          </p>
          <p className="mt-1 truncate text-sm text-white/90">{subject.name}</p>
          <p className="truncate text-xl font-bold">{topic.name}</p>
          <button
            type="button"
            onClick={onResume}
            className="mt-2 inline-flex items-center gap-1.5 rounded-lg bg-white/20 px-4 py-1.5 text-sm font-medium backdrop-blur-sm transition-colors hover:bg-white/30"
          >
            <Play size={14} />
            {TEXT.resume}
          </button>
        </div>
        <ProgressRing percent={percent} size={64} stroke={5} />
      </div>
    </section>
  );
}

function SubjectCard({
  subject, topics, progress, onSelect,
}: { subject: Subject; topics: TopicsBySubject; progress: StudentProgress[]; onSelect: () => void }) {
  const theme = themeOf(subject.name);
  const figures = subjectFigures(subject.id, topics, progress);
  return (
    <button
      type="button"
      onClick={onSelect}
      className="group overflow-hidden rounded-2xl bg-white text-left shadow-card transition-all duration-200 hover:-translate-y-0.5 hover:shadow-lg"
    >
      <div className="relative h-40 overflow-hidden">
        <img
          src={theme.photo}
          alt=""
          className="absolute inset-0 size-full object-cover transition-transform duration-500 group-hover:scale-105"
        />
        <div className="absolute inset-0" style={{ background: overlay(theme, 'to top') }} />
        <div className="relative flex h-full flex-col justify-between p-5 text-white">
          <div className="flex items-start justify-between">
            <span className="flex size-11 items-center justify-center rounded-xl bg-white/20 backdrop-blur-sm">
              <theme.Icon size={22} />
            </span>
            <ProgressRing percent={gaugeValue(figures)} />
          </div>
          <div className="min-w-0">
            <h2 className="truncate text-xl font-bold">{subject.name}</h2>
            {subject.description && <p className="truncate text-sm text-white/85">{subject.description}</p>}
          </div>
        </div>
      </div>
      <div className="flex items-center gap-5 px-5 py-3 text-sm text-text-secondary">
        <span className="flex items-center gap-1.5">
          <Layers size={16} />
          {TEXT.topicCount(topicsOf(topics, subject.id).length)}
        </span>
        <span className="flex items-center gap-1.5">
          <CircleCheck size={16} />
          {TEXT.completedOf(figures.completed, figures.total)}
        </span>
        <span className="ml-auto flex items-center gap-1 font-medium text-primary opacity-0 transition-opacity group-hover:opacity-100">
          {TEXT.open}
          <ArrowRight size={16} />
        </span>
      </div>
      <div className="h-1 bg-track">
        <div className="h-full bg-primary transition-[width] duration-500" style={{ width: `${figures.completion}%` }} />
      </div>
    </button>
  );
}

function SubjectTopics({
  subject, topics, progress, onBack, onOpen,
}: {
  subject: Subject;
  topics: readonly Topic[];
  progress: StudentProgress[];
  onBack: () => void;
  onOpen: (topic: Topic) => void;
}) {
  const theme = themeOf(subject.name);
  return (
    <section className="space-y-4">
      <button type="button" onClick={onBack} className="flex items-center gap-1 font-medium text-text-secondary hover:text-primary">
        <ChevronLeft size={18} />
        {TEXT.backToSubjects}
      </button>
      <div className="relative h-44 overflow-hidden rounded-2xl shadow-card">
        <img src={theme.photo} alt="" className="absolute inset-0 size-full object-cover" />
        <div className="absolute inset-0" style={{ background: overlay(theme, 'to right') }} />
        <div className="relative flex h-full items-center gap-4 px-8 text-white">
          <span className="flex size-14 items-center justify-center rounded-2xl bg-white/20 backdrop-blur-sm">
            <theme.Icon size={28} />
          </span>
          <div>
            <h2 className="text-2xl font-bold">{subject.name}</h2>
            <p className="text-white/85">{TEXT.subjectLine(asText(subject.class_level), topics.length)}</p>
          </div>
        </div>
      </div>
      <ol className="space-y-3">
        {topics.map((topic, i) => (
          <TopicRow key={topic.id} topic={topic} position={i + 1} progress={progress} onOpen={() => onOpen(topic)} />
        ))}
      </ol>
    </section>
  );
}

function TopicRow({ topic, position, progress, onOpen }: { topic: Topic; position: number; progress: StudentProgress[]; onOpen: () => void }) {
  const state = topicState(topic.id, progress);
  const style = masteryStyle(state.level);
  const locked = !!topic.is_locked;

  let marker;
  if (locked) marker = <span className="flex size-10 items-center justify-center rounded-full bg-gray-200 text-gray-500"><Lock size={16} /></span>;
  else if (state.level === 'mastered') marker = <span className="flex size-10 items-center justify-center rounded-full bg-[#22C55E] text-white"><Check size={18} /></span>;
  else if (state.level === 'not_started') marker = <span className="flex size-10 items-center justify-center rounded-full bg-gray-100 font-semibold text-gray-500">{position}</span>;
  else marker = <span className="flex size-10 items-center justify-center rounded-full bg-gradient-to-br from-primary-light to-primary font-semibold text-white">{position}</span>;

  const body = (
    <>
      {marker}
      <span className="min-w-0 flex-1">
        <span className="block font-semibold text-text-primary">{topic.name}</span>
        {topic.description && <span className="block truncate text-sm text-text-secondary">{topic.description}</span>}
      </span>
      <span className="hidden items-center gap-1 text-sm text-text-muted sm:flex">
        <Clock size={14} />
        {TEXT.minutes(asNumber(topic.estimated_minutes))}
      </span>
      {state.row && state.percent > 0 && <span className="text-sm font-semibold text-text-primary">{state.percent}%</span>}
      <span className="rounded-full px-2.5 py-0.5 text-xs font-semibold" style={style.badge}>
        {style.label}
      </span>
      {!locked && <ChevronRight size={18} className="text-text-muted" />}
    </>
  );

  return (
    <li>
      {locked ? (
        <div aria-disabled="true" className="flex items-center gap-4 rounded-xl border border-gray-100 bg-[#F9FAFB] p-4 opacity-50">
          {body}
        </div>
      ) : (
        <button
          type="button"
          onClick={onOpen}
          className="flex w-full items-center gap-4 rounded-xl border p-4 text-left transition-shadow hover:shadow-md"
          style={{ background: style.row.background, borderColor: style.row.border }}
        >
          {body}
        </button>
      )}
    </li>
  );
}
