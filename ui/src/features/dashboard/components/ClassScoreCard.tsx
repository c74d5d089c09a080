import { Trophy } from 'lucide-react';
import { cn } from '@/lib/cn';
import type { ClassFigures } from '../figures';
import { TEXTS } from '../texts';

export interface ClassScoreCardProps {
  figures: ClassFigures;
  loading: boolean;
}

/** The class's score beside the work assigned to its class level. */
export function ClassScoreCard({ figures, loading }: ClassScoreCardProps) {
  const pulse = loading && 'animate-pulse';
  return (
    <section className="grid h-full grid-cols-2 divide-x divide-border rounded-xl bg-white shadow-card">
      <div className="p-6">
        <h2 className="text-sm font-medium text-text-secondary">{TEXTS.overallScore}</h2>
        <div className="mt-3 flex items-center gap-3">
          <span className={cn('text-4xl font-bold text-text-primary', pulse)}>{figures.score}</span>
          <span className="flex size-9 items-center justify-center rounded-full bg-accent/15 text-accent">
            <Trophy size={18} />
          </span>
        </div>
        <p className={cn('mt-3 text-sm text-text-secondary', pulse)}>
          {TEXTS.gradeAverage}
          <span className="font-semibold text-primary">{figures.gradeAverage}</span>
        </p>
      </div>
      <div className="p-6">
        <h2 className="text-sm font-medium text-text-secondary">{TEXTS.workAssigned}</h2>
        <div className={cn('mt-3 text-4xl font-bold text-text-primary', pulse)}>{figures.workAssigned}</div>
        <p className={cn('mt-3 text-sm text-text-secondary', pulse)}>
          {TEXTS.totalStudents}
          <span className="font-semibold text-text-primary">{figures.totalStudents}</span>
        </p>
      </div>
    </section>
  );
}
