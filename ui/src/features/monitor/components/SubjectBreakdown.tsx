import { Card } from '@/components/ui/Card';
import { ProgressBar } from '@/components/ui/ProgressBar';
import { subjectLines } from '../figures';
import { useMonitorStore } from '../monitor-store';
import { TEXTS } from '../texts';

export function SubjectBreakdown() {
  const subjectProgress = useMonitorStore((s) => s.subjectProgress);
  return (
    <Card className="shadow-card">
      <h2 className="mb-4 text-lg font-semibold text-text-primary">{TEXTS.breakdownTitle}</h2>
      <ul className="space-y-4">
        {subjectLines(subjectProgress).map((line, i) => (
          <li key={`${line.label}-${i}`}>
            <div className="mb-1.5 flex justify-between text-sm">
              <span className="font-medium text-text-primary">{line.label}</span>
              <span className="text-text-secondary">{line.percent}%</span>
            </div>
            <ProgressBar value={line.percent} color={line.color} size="md" />
          </li>
        ))}
      </ul>
    </Card>
  );
}
