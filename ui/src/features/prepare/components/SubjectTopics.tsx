import { useEffect, useState } from 'react';
import { ArrowLeft, Check, GraduationCap } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { Spinner } from '@/components/ui/Spinner';
import { getSubjects, getTopics, markTopicTaught } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { useLatestLoad } from '@/lib/late-replies';
import { asList } from '@/lib/reply';
import type { Subject, Topic } from '@/lib/types';
import { LOG, TEXTS } from '../texts';

/** One subject's topics, each with a switch that marks it taught (open to students) or not. */
export function SubjectTopics({ subjectId }: { subjectId: string }) {
  const navigate = useNavigate();
  const [subject, setSubject] = useState<Subject | null>(null);
  const [topicList, setTopicList] = useState<Topic[]>([]);
  const [loading, setLoading] = useState(true);
  const [togglingId, setTogglingId] = useState<string | null>(null);
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    setLoading(true);
    // The two reads run together; whatever arrives stays, even when the other fails.
    const subjectRead = getSubjects(null).then((subjects) => {
      if (current()) setSubject(asList<Subject>(subjects).find((s) => s?.id === subjectId) ?? null);
    });
    const topicsRead = getTopics(subjectId).then((topics) => {
      if (current()) setTopicList(asList<Topic>(topics));
    });
    Promise.all([subjectRead, topicsRead])
      .catch((error) => {
        if (current()) console.error(LOG.subject, error);
      })
      .finally(() => {
        if (current()) setLoading(false);
      });
  }, [begin, subjectId]);

  const toggle = async (topic: Topic) => {
    const wasTaught = topic.is_taught;
    setTogglingId(topic.id);
    try {
      await markTopicTaught(topic.id, !wasTaught);
      setTopicList((list) =>
        list.map((t) => (t.id === topic.id ? { ...t, is_taught: !t.is_taught, is_locked: wasTaught } : t)),
      );
    } catch (error) {
      console.error(LOG.toggle, error);
    } finally {
      setTogglingId((id) => (id === topic.id ? null : id));
    }
  };

  const taught = topicList.filter((t) => t.is_taught).length;

  return (
    <div className="space-y-6">
      <Button variant="ghost" size="sm" onClick={() => navigate('/prepare')}>
        <ArrowLeft size={16} />
        {TEXTS.back}
      </Button>

      <div className="flex items-center gap-4">
        <span className="flex size-12 shrink-0 items-center justify-center rounded-xl bg-primary/10 text-primary">
          <GraduationCap size={24} />
        </span>
        <div>
          {loading && !subject ? (
            <div className="h-8 w-48 animate-pulse rounded-lg bg-track" />
          ) : (
            <h1 className="text-2xl font-bold text-text-primary">{subject?.name ?? TEXTS.subjectFallback}</h1>
          )}
          <p className="text-sm text-text-secondary">
            {loading && topicList.length === 0 ? TEXTS.loadingTopics : TEXTS.topicsTaught(taught, topicList.length)}
          </p>
        </div>
      </div>

      <p className="rounded-xl bg-blue-50 px-4 py-3 text-sm text-blue-800">
        {TEXTS.notePrefix}
        <strong>{TEXTS.noteTaught}</strong>
        {TEXTS.noteSuffix}
      </p>

      {loading ? (
        <div role="status" aria-label={TEXTS.loadingTopics} className="flex justify-center py-12">
          <Spinner size={28} />
        </div>
      ) : topicList.length === 0 ? (
        <p className="py-8 text-center text-text-muted">{TEXTS.noTopics}</p>
      ) : (
        <ul className="space-y-2">
          {topicList.map((topic, index) => (
            <TopicRow
              key={topic.id}
              topic={topic}
              position={index + 1}
              busy={togglingId === topic.id}
              onToggle={() => void toggle(topic)}
            />
          ))}
        </ul>
      )}
    </div>
  );
}

interface TopicRowProps {
  topic: Topic;
  position: number;
  busy: boolean;
  onToggle: () => void;
}

function TopicRow({ topic, position, busy, onToggle }: TopicRowProps) {
  const taught = topic.is_taught;
  return (
    <li className="flex items-center gap-4 rounded-xl bg-white px-5 py-3.5 shadow-card">
      <span
        className={cn(
          'flex size-10 shrink-0 items-center justify-center rounded-full text-sm font-semibold',
          taught ? 'bg-[#DCFCE7] text-[#16A34A]' : 'bg-[#F3F4F6] text-[#9CA3AF]',
        )}
      >
        {taught ? <Check size={18} aria-label={TEXTS.taught} /> : position}
      </span>
      <div className="min-w-0 flex-1">
        <p className="truncate font-medium text-text-primary">{topic.name}</p>
        {topic.description && <p className="truncate text-sm text-text-secondary">{topic.description}</p>}
      </div>
      <span
        className={cn(
          'shrink-0 rounded-full px-2.5 py-0.5 text-xs font-semibold',
          taught ? 'bg-[#DCFCE7] text-[#16A34A]' : 'bg-[#F3F4F6] text-[#6B7280]',
        )}
      >
        {taught ? TEXTS.taught : TEXTS.notTaught}
      </span>
      <button
        type="button"
        role="switch"
        aria-checked={taught}
        aria-label={topic.name}
        disabled={busy}
        onClick={onToggle}
        className={cn(
          'relative h-7 w-12 shrink-0 rounded-full transition-colors disabled:opacity-50',
          taught ? 'bg-[#22C55E]' : 'bg-[#D1D5DB]',
        )}
      >
        <span
          className={cn(
            'absolute top-1 size-5 rounded-full bg-white shadow transition-all',
            taught ? 'left-6' : 'left-1',
          )}
        />
      </button>
    </li>
  );
}
