import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import { Card } from '@/components/ui/Card';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { Dropdown, type DropdownOption } from '@/components/ui/Dropdown';
import { ProgressBar } from '@/components/ui/ProgressBar';
import { Spinner } from '@/components/ui/Spinner';
import { getSubjects, getTopics } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList } from '@/lib/reply';
import type { Subject } from '@/lib/types';
import { subjectIcon } from '../subject-icons';
import { byName, firstOfEachName, summaryOf, taughtPercent, type SubjectSummary } from '../summaries';
import { ALL_CLASSES, LOG, TEXTS } from '../texts';

export const CLASS_FILTER_OPTIONS: DropdownOption[] = [ALL_CLASSES, ...CLASS_LEVEL_OPTIONS];

/** Every subject name once, with how many of its topics are taught; filtered by class. */
export function SubjectGrid() {
  const [classFilter, setClassFilter] = useState<string>(ALL_CLASSES.value);
  const [summaries, setSummaries] = useState<SubjectSummary[]>([]);
  const [loading, setLoading] = useState(true);
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    const load = async () => {
      setLoading(true);
      try {
        const subjects = await getSubjects(classFilter === ALL_CLASSES.value ? null : classFilter);
        const kept = firstOfEachName(asList<Subject>(subjects));
        const topics = await Promise.all(kept.map((subject) => getTopics(subject.id).catch(() => null)));
        if (current()) setSummaries(kept.map((subject, i) => summaryOf(subject, topics[i])).sort(byName));
      } catch (error) {
        if (current()) console.error(LOG.subjects, error);
      } finally {
        if (current()) setLoading(false);
      }
    };
    void load();
  }, [begin, classFilter]);

  return (
    <section className="space-y-4">
      <div className="flex items-center gap-3">
        <span className="text-sm font-medium text-text-secondary">{TEXTS.filterBy}</span>
        <Dropdown
          aria-label={TEXTS.filterBy}
          options={CLASS_FILTER_OPTIONS}
          value={classFilter}
          onChange={setClassFilter}
          size="sm"
          className="w-40"
        />
      </div>
      {loading ? (
        <div role="status" aria-label={TEXTS.loading} className="flex justify-center py-12">
          <Spinner size={28} />
        </div>
      ) : summaries.length === 0 ? (
        <p className="py-8 text-center text-text-muted">
          {TEXTS.noSubjects(classFilter === ALL_CLASSES.value ? null : classFilter)}
        </p>
      ) : (
        <div className="grid grid-cols-1 gap-4 md:grid-cols-2 lg:grid-cols-4">
          {summaries.map((summary) => (
            <SubjectCard key={summary.id} summary={summary} />
          ))}
        </div>
      )}
    </section>
  );
}

function SubjectCard({ summary }: { summary: SubjectSummary }) {
  const navigate = useNavigate();
  const { Icon, tile, color } = subjectIcon(summary.icon);
  const percent = taughtPercent(summary);
  const open = () => navigate(`/prepare/${encodeURIComponent(summary.id)}`);
  return (
    <Card hover onClick={open} className="flex flex-col gap-4">
      <div
        role="link"
        tabIndex={0}
        onKeyDown={(e) => {
          if (e.key === 'Enter') open();
        }}
        className="flex items-center gap-3 outline-none"
      >
        <span className="flex size-10 shrink-0 items-center justify-center rounded-xl" style={{ backgroundColor: tile, color }}>
          <Icon size={20} />
        </span>
        <div className="min-w-0">
          <h3 className="truncate font-semibold text-text-primary">{summary.name}</h3>
          <p className="text-xs text-text-secondary">{TEXTS.topicCount(summary.topicCount)}</p>
        </div>
      </div>
      <div className="flex items-center gap-2">
        <div className="flex-1">
          <ProgressBar value={percent} size="sm" />
        </div>
        <span className="text-xs font-medium text-text-secondary">{percent}%</span>
      </div>
      <p className="text-sm text-text-secondary">{TEXTS.taughtLine(summary.taughtCount, summary.topicCount)}</p>
    </Card>
  );
}
