import { CircleAlert, CircleCheck } from 'lucide-react';
import { Card } from '@/components/ui/Card';
import { useMonitorStore } from '../monitor-store';
import { TEXTS } from '../texts';

export function StrengthsPanel() {
  const strengths = useMonitorStore((s) => s.strengths);
  const weaknesses = useMonitorStore((s) => s.weaknesses);
  return (
    <Card className="grid grid-cols-1 gap-6 shadow-card md:grid-cols-2">
      <div>
        <h2 className="mb-3 text-lg font-semibold text-text-primary">{TEXTS.strengths}</h2>
        <ul className="space-y-2">
          {strengths.map((item) => (
            <li key={item} className="flex cursor-pointer items-center gap-2 rounded-lg px-3 py-2 text-sm hover:bg-green-50">
              <CircleCheck size={18} className="shrink-0 text-green-600" />
              {item}
            </li>
          ))}
        </ul>
      </div>
      <div>
        <h2 className="mb-3 text-lg font-semibold text-text-primary">{TEXTS.needsImprovement}</h2>
        <ul className="space-y-2">
          {weaknesses.map((item) => (
            <li key={item} className="flex cursor-pointer items-center gap-2 rounded-lg px-3 py-2 text-sm hover:bg-orange-50">
              <CircleAlert size={18} className="shrink-0 text-orange-500" />
              {item}
            </li>
          ))}
        </ul>
      </div>
    </Card>
  );
}
