import { useEffect, useState, type ReactNode } from 'react';
import { Link, useLocation, useNavigate, useParams } from 'react-router-dom';
import { BookOpen, Brain, ChevronRight, ClipboardCheck, LoaderCircle, Video } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { getStudent, getSubjects, getTopics } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { useLatestLoad } from '@/lib/late-replies';
import { asList, asText } from '@/lib/reply';
import { tutorDraftOf } from '@/lib/tutor-draft';
import type { Subject, Topic } from '@/lib/types';
import { useAuthStore } from '@/stores/auth-store';
import { PracticeTab } from './PracticeTab';
import { TopicQuizTab } from './TopicQuizTab';
import { TutorChatTab } from './TutorChatTab';
import { VideosTab } from './VideosTab';
import { PAGE_TEXT, TABS, type TabKey } from './texts';

const TAB_ICONS: Record<TabKey, ReactNode> = {
  learn: <Brain size={16} />,
  practice: <BookOpen size={16} />,
  quiz: <ClipboardCheck size={16} />,
  videos: <Video size={16} />,
};

interface Found {
  subject: Subject | null;
  topic: Topic | null;
  classLevel: string;
}

export function TopicPage() {
  const { subjectId = '', topicId = '' } = useParams();
  const user = useAuthStore((s) => s.user);
  const navigate = useNavigate();
  const [found, setFound] = useState<Found>({ subject: null, topic: null, classLevel: 'Pry 5' });
  const [loading, setLoading] = useState(true);
  const [tab, setTab] = useState<TabKey>('learn');
  const location = useLocation();
  // A message handed with the address for the chat's box. It goes to the chat view that opens first
  // and no other: choosing a tab drops it.
  const [draft, setDraft] = useState('');
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    const keep = (partial: Partial<Found>) => current() && setFound((f) => ({ ...f, ...partial }));
    setLoading(true);
    setTab('learn');
    setDraft('');
    setFound({ subject: null, topic: null, classLevel: 'Pry 5' });
    (async () => {
      if (user?.student_id) {
        try {
          const level = asText((await getStudent(user.student_id))?.class_level);
          if (level) keep({ classLevel: level });
        } catch {
          /* the class level stays "Pry 5" */
        }
      }
      try {
        const subjects = asList<Subject>(await getSubjects(null));
        keep({ subject: subjects.find((s) => s?.id === subjectId) ?? null });
        if (subjectId) {
          const topics = asList<Topic>(await getTopics(subjectId));
          keep({ topic: topics.find((t) => t?.id === topicId) ?? null });
        }
      } catch (error) {
        console.error(PAGE_TEXT.loadFailed, error);
      }
    })().finally(() => current() && setLoading(false));
  }, [begin, subjectId, topicId, user]);

  // Declared after the load, so a draft that comes with a new address outlives that load's reset.
  // It is taken out of the history entry at once: back, forward or a reload never bring it again.
  useEffect(() => {
    const handed = tutorDraftOf(location.state);
    if (handed === null) return;
    setDraft(handed);
    navigate(location, { replace: true, state: null });
  }, [location, navigate]);

  if (loading) {
    return (
      <div className="flex min-h-[60vh] items-center justify-center">
        <LoaderCircle aria-label="Loading" size={32} className="animate-spin text-primary" />
      </div>
    );
  }

  const { subject, topic, classLevel } = found;
  // A locked topic is as closed as an unknown one, even when its address is typed.
  if (!subject || !topic || topic.is_locked) {
    return (
      <div className="flex min-h-[60vh] flex-col items-center justify-center gap-4 p-6">
        <h1 className="text-xl font-semibold text-text-secondary">{PAGE_TEXT.notFound}</h1>
        <Button onClick={() => navigate('/student/subjects')}>{PAGE_TEXT.backToSubjects}</Button>
      </div>
    );
  }

  const subjectName = asText(subject.name);
  const topicName = asText(topic.name);

  return (
    <div className="space-y-6 p-6">
      <section className="rounded-2xl bg-white p-6 shadow-card">
        <nav aria-label="Breadcrumb" className="flex flex-wrap items-center gap-1.5 text-sm text-text-secondary">
          <Link to="/student/subjects" className="hover:text-primary">
            {PAGE_TEXT.mySubjects}
          </Link>
          <ChevronRight size={14} />
          <Link to="/student/subjects" state={{ expandSubject: subject.id }} className="hover:text-primary">
            {subjectName}
          </Link>
          <ChevronRight size={14} />
          <span className="text-text-primary">{topicName}</span>
        </nav>
        <h1 className="mt-3 text-2xl font-bold">{topicName}</h1>
        {topic.description && <p className="mt-1 text-text-secondary">{topic.description}</p>}
        <div role="tablist" className="mt-5 inline-flex flex-wrap gap-1 rounded-xl bg-gray-100 p-1">
          {TABS.map(({ key, label }) => (
            <button
              key={key}
              type="button"
              role="tab"
              aria-selected={tab === key}
              onClick={() => {
                setDraft('');
                setTab(key);
              }}
              className={cn(
                'flex items-center gap-2 rounded-lg px-4 py-2 text-sm font-medium transition-all',
                tab === key ? 'bg-white text-primary shadow-sm' : 'text-gray-500 hover:text-gray-700',
              )}
            >
              {TAB_ICONS[key]}
              {label}
            </button>
          ))}
        </div>
      </section>

      <div role="tabpanel">
        {tab === 'learn' && (
          <TutorChatTab subject={subjectName} topic={topicName} topicId={topic.id} classLevel={classLevel} draft={draft} />
        )}
        {tab === 'practice' && <PracticeTab topicId={topic.id} topicName={topicName} />}
        {tab === 'quiz' && (
          <TopicQuizTab
            topicId={topic.id}
            topicName={topicName}
            subjectId={subject.id}
            subjectName={subjectName}
            classLevel={classLevel}
          />
        )}
        {tab === 'videos' && <VideosTab subject={subjectName} topic={topicName} classLevel={classLevel} />}
      </div>
    </div>
  );
}
