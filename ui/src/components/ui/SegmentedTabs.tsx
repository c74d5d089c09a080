import { cn } from '@/lib/cn';

export interface SegmentedTab<T extends string> {
  value: T;
  label: string;
}

/** A row of tabs on a grey track; the open one is white with primary text and a card shadow. */
export function SegmentedTabs<T extends string>({
  tabs,
  value,
  onChange,
  label,
}: {
  tabs: readonly SegmentedTab<T>[];
  value: T;
  onChange: (value: T) => void;
  label: string;
}) {
  return (
    <div role="tablist" aria-label={label} className="inline-flex max-w-full gap-1 overflow-x-auto rounded-xl bg-gray-200/70 p-1">
      {tabs.map((tab) => {
        const open = tab.value === value;
        return (
          <button
            key={tab.value}
            type="button"
            role="tab"
            aria-selected={open}
            onClick={() => onChange(tab.value)}
            className={cn(
              'rounded-lg px-4 py-2 text-sm font-medium whitespace-nowrap transition-all duration-200',
              open ? 'bg-white text-primary shadow-card' : 'text-text-secondary hover:text-text-primary',
            )}
          >
            {tab.label}
          </button>
        );
      })}
    </div>
  );
}
