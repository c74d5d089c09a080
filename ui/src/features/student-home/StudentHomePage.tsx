import { useEffect, useState, type ReactNode } from 'react';
import { Link } from 'react-router-dom';
import { ArrowRight, BookOpen, Brain, ClipboardCheck, Flame, Target, TrendingUp, Trophy } from 'lucide-react';
import { firstName } from '@/components/layout/StudentHeader';
import { getStudent, getStudentProgress } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList, asNumber, asText } from '@/lib/reply';
import type { Student, StudentProgress } from '@/lib/types';
import { useAuthStore } from '@/stores/auth-store';
import { averageScore } from './figures';
import { DATE_FORMAT, QUICK_ACTIONS, TEXT } from './texts';

const ACTION_LOOKS: Record<(typeof QUICK_ACTIONS)[number]['key'], { icon: ReactNode; tile: string }> = {
  subjects: { icon: <BookOpen size={22} />, tile: 'bg-primary/10 text-primary' },
  quizzes: { icon: <ClipboardCheck size={22} />, tile: 'bg-amber-100 text-accent' },
  progress: { icon: <TrendingUp size={22} />, tile: 'bg-blue-100 text-blue-600' },
};

const NUMBER_FORMAT = new Intl.NumberFormat();

export function StudentHomePage() {
  const fullName = useAuthStore((s) => s.user?.full_name);
  const studentId = useAuthStore((s) => s.user?.student_id ?? null);
  const [student, setStudent] = useState<Student | null>(null);
  const [progress, setProgress] = useState<StudentProgress[]>([]);
  const begin = useLatestLoad();

  // Two independent loads; a failure leaves the defaults without a word.
  useEffect(() => {
    const current = begin();
    if (!studentId) return;
    getStudent(studentId).then(
      (s) => current() && setStudent(s ?? null),
      () => {},
    );
    getStudentProgress(studentId).then(
      (rows) => current() && setProgress(asList<StudentProgress>(rows).filter(Boolean)),
      () => {},
    );
  }, [begin, studentId]);

  const streak = asNumber(student?.streak_days);
  const points = asNumber(student?.total_points);

  return (
    <div className="space-y-6 p-6">
      <section className="relative overflow-hidden rounded-2xl bg-gradient-to-br from-primary to-primary/80 p-8 text-white shadow-card">
        <Brain aria-hidden="true" size={160} className="absolute -top-6 -right-6 opacity-10" />
        <p className="text-sm font-medium text-white/80">{DATE_FORMAT.format(new Date())}</p>
        <h1 className="mt-1 text-3xl font-bold">{TEXT.welcome(firstName(fullName ?? ''))}</h1>
        <p className="mt-1 text-white/90">{TEXT.tagline}</p>
        <Link
          to="/student/subjects"
          className="mt-5 inline-flex items-center gap-2 rounded-lg bg-white/20 px-5 py-2.5 font-medium backdrop-blur-sm transition-colors hover:bg-white/30"
        >
          {TEXT.continueLearning}
          <ArrowRight size={18} />
        </Link>
      </section>

      <section className="grid gap-4 sm:grid-cols-3">
        <Figure icon={<Flame size={22} />} tile="bg-orange-100 text-orange-500" value={String(streak)} label={TEXT.dayStreak} />
        <Figure icon={<Trophy size={22} />} tile="bg-amber-100 text-amber-500" value={NUMBER_FORMAT.format(points)} label={TEXT.totalPoints} />
        <Figure icon={<Target size={22} />} tile="bg-green-100 text-primary" value={`${averageScore(progress)}%`} label={TEXT.averageScore} />
      </section>

      <section>
        <h2 className="mb-3 text-lg font-semibold">{TEXT.quickActions}</h2>
        <div className="grid gap-4 sm:grid-cols-3">
          {QUICK_ACTIONS.map((action) => (
            <Link
              key={action.key}
              to={action.to}
              className="flex items-center gap-4 rounded-xl bg-white p-5 shadow-soft transition-all duration-200 hover:-translate-y-0.5 hover:shadow-md"
            >
              <span className={`flex size-12 shrink-0 items-center justify-center rounded-xl ${ACTION_LOOKS[action.key].tile}`}>
                {ACTION_LOOKS[action.key].icon}
              </span>
              <span>
                <span className="block font-semibold text-text-primary">{action.label}</span>
                <span className="block text-sm text-text-secondary">{action.description}</span>
              </span>
            </Link>
          ))}
        </div>
      </section>

      <section className="flex flex-wrap items-center gap-4 rounded-xl border border-primary/20 bg-primary/5 p-6">
        <span className="flex size-12 shrink-0 items-center justify-center rounded-xl bg-primary/15 text-primary">
          <Brain size={24} />
        </span>
        <div className="min-w-0 flex-1">
          <h2 className="font-semibold">{TEXT.tutorHeading}</h2>
          <p className="text-sm text-text-secondary">{TEXT.tutorLine}</p>
        </div>
        <Link
          to="/student/subjects"
          className="inline-flex items-center gap-2 rounded-lg bg-primary px-5 py-2.5 font-medium text-white transition-colors hover:bg-primary-dark"
        >
          {TEXT.startLearning}
        </Link>
      </section>

      <section className="rounded-xl bg-white p-6 shadow-soft">
        <h2 className="mb-4 text-lg font-semibold">{TEXT.recentActivity}</h2>
        {progress.length === 0 ? (
          <div className="flex flex-col items-center gap-2 py-6 text-center text-text-secondary">
            <BookOpen size={32} className="text-text-muted" />
            <p>{TEXT.noActivity}</p>
            <Link to="/student/subjects" className="font-medium text-primary hover:underline">
              {TEXT.browseSubjects}
            </Link>
          </div>
        ) : (
          <ul className="divide-y divide-border">
            {progress.slice(0, 5).map((row, i) => (
              <li key={asText(row.id) || i} className="flex items-center gap-3 py-3">
                <span className="flex size-9 shrink-0 items-center justify-center rounded-lg bg-primary/10 text-primary">
                  <ClipboardCheck size={18} />
                </span>
                <div>
                  <p className="font-medium">{TEXT.activityScore(Math.round(asNumber(row.score)))}</p>
                  <p className="text-sm text-text-secondary">
                    {TEXT.activityStatus(asText(row.status), asText(row.mastery_level))}
                  </p>
                </div>
              </li>
            ))}
          </ul>
        )}
      </section>
    </div>
  );
}

function Figure({ icon, tile, value, label }: { icon: ReactNode; tile: string; value: string; label: string }) {
  return (
    <div className="flex items-center gap-4 rounded-xl bg-white p-5 shadow-soft">
      <span className={`flex size-12 shrink-0 items-center justify-center rounded-xl ${tile}`}>{icon}</span>
      <div>
        <p className="text-2xl font-bold">{value}</p>
        <p className="text-sm text-text-secondary">{label}</p>
      </div>
    </div>
  );
}
