import { Maximize2, Users } from 'lucide-react';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { Dropdown } from '@/components/ui/Dropdown';
import { TEXTS } from '../texts';

export interface DashboardHeaderProps {
  selectedClass: string;
  onClassChange: (classLevel: string) => void;
}

export function DashboardHeader({ selectedClass, onClassChange }: DashboardHeaderProps) {
  return (
    <div className="flex flex-wrap items-center justify-between gap-4">
      <h1 className="text-2xl font-bold text-text-primary">{TEXTS.title}</h1>
      <div className="flex items-center gap-3">
        <Dropdown
          options={CLASS_LEVEL_OPTIONS}
          value={selectedClass}
          onChange={onClassChange}
          icon={<Users size={16} />}
          className="w-40"
          aria-label={TEXTS.classChoice}
        />
        <button
          type="button"
          aria-label={TEXTS.maximise}
          className="flex size-10 items-center justify-center rounded-full bg-white text-text-secondary shadow-soft transition-shadow hover:shadow-md"
        >
          <Maximize2 size={16} />
        </button>
      </div>
    </div>
  );
}
