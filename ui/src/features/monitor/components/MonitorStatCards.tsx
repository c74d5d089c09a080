import { BookOpen, Clock, FileQuestion, Target } from 'lucide-react';
import { statValues } from '../figures';
import { useMonitorStore } from '../monitor-store';
import { TEXTS } from '../texts';
import { StatCard } from './StatCard';

export function MonitorStatCards() {
  const subjectProgress = useMonitorStore((s) => s.subjectProgress);
  const quizHistory = useMonitorStore((s) => s.quizHistory);
  const values = statValues({ subjectProgress, quizHistory });
  return (
    <div className="grid grid-cols-1 gap-4 sm:grid-cols-2 lg:grid-cols-4">
      <StatCard icon={<BookOpen size={24} />} label={TEXTS.topicsCovered} value={values.topicsCovered} trend="up" trendValue="+3" />
      <StatCard icon={<FileQuestion size={24} />} label={TEXTS.quizzesTaken} value={values.quizzesTaken} trend="up" trendValue="+5" />
      <StatCard icon={<Target size={24} />} label={TEXTS.avgScore} value={values.avgScore} trend="up" trendValue="+4%" />
      <StatCard icon={<Clock size={24} />} label={TEXTS.studyHours} value={values.studyHours} trend="up" trendValue="+8hrs" />
    </div>
  );
}
