import type { ReactNode } from 'react';
import { CircleAlert, CircleCheck } from 'lucide-react';
import { Card } from '@/components/ui/Card';
import { useMonitorStore } from '../monitor-store';
import { TEXTS } from '../texts';

export function StrengthsPanel() {
  const strengths = useMonitorStore((s) => s.strengths);
  const weaknesses = useMonitorStore((s) => s.weaknesses);
  return (
    <Card className="grid grid-cols-1 gap-6 shadow-card md:grid-cols-2">
      <ItemList
        title={TEXTS.strengths}
        items={strengths}
        icon={<CircleCheck size={18} className="shrink-0 text-green-600" />}
        hover="hover:bg-green-50"
      />
      <ItemList
        title={TEXTS.needsImprovement}
        items={weaknesses}
        icon={<CircleAlert size={18} className="shrink-0 text-orange-500" />}
        hover="hover:bg-orange-50"
      />
    </Card>
  );
}

/** A titled list; its items look pressable but do nothing yet. */
function ItemList({ title, items, icon, hover }: { title: string; items: string[]; icon: ReactNode; hover: string }) {
  return (
    <div>
      <h2 className="mb-3 text-lg font-semibold text-text-primary">{title}</h2>
      <ul className="space-y-2">
        {items.map((item) => (
          <li key={item} className={`flex cursor-pointer items-center gap-2 rounded-lg px-3 py-2 text-sm ${hover}`}>
            {icon}
            {item}
          </li>
        ))}
      </ul>
    </div>
  );
}
