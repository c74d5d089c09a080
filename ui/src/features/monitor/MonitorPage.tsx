import { useState } from 'react';
import { Activity, Info } from 'lucide-react';
import { Dropdown } from '@/components/ui/Dropdown';
import { PageTitle } from '@/components/ui/PageTitle';
import { MonitorStatCards } from './components/MonitorStatCards';
import { ScoreTrendChart } from './components/ScoreTrendChart';
import { StrengthsPanel } from './components/StrengthsPanel';
import { SubjectBreakdown } from './components/SubjectBreakdown';
import { MONITOR_CLASS_OPTIONS } from './monitor-store';
import { TEXTS } from './texts';

/** Headline figures, a score trend, strengths and a subject breakdown; all of it sample data for now. */
export function MonitorPage() {
  // The choice changes nothing else yet: the figures are the same for every class.
  const [classChoice, setClassChoice] = useState('All Classes');
  return (
    <div className="space-y-6">
      <div className="flex flex-wrap items-center justify-between gap-4">
        <PageTitle icon={<Activity size={26} />}>{TEXTS.title}</PageTitle>
        <Dropdown
          aria-label={TEXTS.classChoice}
          options={MONITOR_CLASS_OPTIONS}
          value={classChoice}
          onChange={setClassChoice}
          className="w-44"
        />
      </div>
      <p role="note" className="flex items-center gap-2 rounded-xl bg-amber-50 px-4 py-3 text-sm text-amber-800">
        <Info size={18} className="shrink-0" />
        {TEXTS.sampleNote}
      </p>
      <MonitorStatCards />
      <div className="grid grid-cols-1 gap-6 lg:grid-cols-2">
        <ScoreTrendChart />
        <StrengthsPanel />
      </div>
      <SubjectBreakdown />
    </div>
  );
}
