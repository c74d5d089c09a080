import { useEffect, useState, type ReactNode } from 'react';
import { Award, BookOpen, ChartColumn, Target, TrendingUp } from 'lucide-react';
import { PageTitle } from '@/components/ui/PageTitle';
import { getStudentProgress } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList } from '@/lib/reply';
import type { StudentProgress } from '@/lib/types';
import { useAuthStore } from '@/stores/auth-store';
import { AMBER, GREEN, MASTERY_COLOURS, RED, masteryColour, progressFigures } from './progress-figures';
import * as T from './texts';

/** The student's progress per topic, summed up by mastery. */
export function StudentProgressPage() {
  const user = useAuthStore((s) => s.user);
  const [rows, setRows] = useState<StudentProgress[]>([]);
  const [loading, setLoading] = useState(true);
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    const studentId = user?.student_id;
    if (!studentId) {
      setLoading(false);
      return;
    }
    getStudentProgress(studentId)
      .then((list) => {
        if (current()) setRows(asList(list));
      })
      .catch((error: unknown) => console.error(T.PROGRESS_FAILED, error))
      .finally(() => {
        if (current()) setLoading(false);
      });
  }, [begin, user]);

  if (loading) {
    return <p className="flex min-h-[50vh] items-center justify-center p-6 text-text-secondary">{T.LOADING_PROGRESS}</p>;
  }

  const { mastered, working, attention, average, base } = progressFigures(rows);
  const segments = [
    { count: mastered, colour: MASTERY_COLOURS.mastered },
    { count: working, colour: MASTERY_COLOURS.working_towards },
    { count: attention, colour: MASTERY_COLOURS.other },
  ];

  return (
    <div className="space-y-6 p-6">
      <PageTitle icon={<TrendingUp size={28} />}>{T.PROGRESS_TITLE}</PageTitle>

      <div className="grid grid-cols-2 gap-4 sm:grid-cols-4">
        <Figure icon={<Target size={24} className="text-primary" />} value={`${average}%`} label={T.AVERAGE_SCORE} />
        <Figure icon={<Award size={24} color={GREEN} />} value={String(mastered)} colour={GREEN} label={T.MASTERED} />
        <Figure icon={<ChartColumn size={24} color={AMBER} />} value={String(working)} colour={AMBER} label={T.IN_PROGRESS} />
        <Figure icon={<BookOpen size={24} color={RED} />} value={String(attention)} colour={RED} label={T.NEEDS_WORK} />
      </div>

      <section className="rounded-xl bg-white p-6 shadow-card">
        <h2 className="mb-4 text-lg font-semibold text-text-primary">{T.MASTERY_OVERVIEW}</h2>
        <div className="flex h-6 overflow-hidden rounded-full bg-gray-200" data-testid="mastery-bar">
          {segments.map(
            ({ count, colour }) =>
              count > 0 && (
                <div key={colour} style={{ width: `${(count / base) * 100}%`, backgroundColor: colour }} />
              ),
          )}
        </div>
        <div className="mt-3 flex flex-wrap gap-4 text-sm text-text-secondary">
          <Legend colour={MASTERY_COLOURS.mastered}>{T.legendMastered(mastered)}</Legend>
          <Legend colour={MASTERY_COLOURS.working_towards}>{T.legendWorking(working)}</Legend>
          <Legend colour={MASTERY_COLOURS.other}>{T.legendAttention(attention)}</Legend>
        </div>
      </section>

      <section className="rounded-xl bg-white p-6 shadow-card">
        <h2 className="mb-4 text-lg font-semibold text-text-primary">{T.TOPIC_SCORES}</h2>
        {rows.length === 0 ? (
          <p className="text-text-secondary">{T.NO_PROGRESS}</p>
        ) : (
          <ul className="space-y-4">
            {rows.map((row) => (
              <li key={row.id} data-testid="topic-score">
                <div className="mb-1 flex justify-between text-sm">
                  <span className="font-medium text-text-primary">{row.topic_id}</span>
                  <span className="font-semibold text-text-primary">{Math.round(row.score)}%</span>
                </div>
                <div className="h-2 overflow-hidden rounded-full bg-gray-200">
                  <div
                    className="h-2 rounded-full"
                    style={{ width: `${Math.min(Math.max(row.score, 0), 100)}%`, backgroundColor: masteryColour(row.mastery_level) }}
                  />
                </div>
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}

function Figure({ icon, value, label, colour }: { icon: ReactNode; value: string; label: string; colour?: string }) {
  return (
    <div className="flex flex-col items-center rounded-xl bg-white p-5 shadow-card">
      {icon}
      <p className="mt-2 text-3xl font-bold text-text-primary" style={colour ? { color: colour } : undefined}>
        {value}
      </p>
      <p className="text-sm text-text-secondary">{label}</p>
    </div>
  );
}

function Legend({ colour, children }: { colour: string; children: ReactNode }) {
  return (
    <span className="flex items-center whitespace-pre">
      <span className="inline-block size-3 rounded-full" style={{ backgroundColor: colour }} />
      {children}
    </span>
  );
}
