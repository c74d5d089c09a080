import { clampPercent, formatPercent } from '@/lib/format';

export interface ProgressBarProps {
  /** A percentage; values outside 0..100 are shown at the nearest end. */
  value: number;
  color?: string;
  size?: 'sm' | 'md' | 'lg';
  showLabel?: boolean;
}

const HEIGHTS = { sm: 'h-1.5', md: 'h-2.5', lg: 'h-4' } as const;

export function ProgressBar({ value, color = 'var(--color-primary)', size = 'md', showLabel = false }: ProgressBarProps) {
  const shown = clampPercent(value);
  return (
    <div className="w-full">
      {showLabel && (
        <div className="mb-1 text-right text-sm font-medium text-text-secondary">{formatPercent(shown)}</div>
      )}
      <div
        className={`w-full overflow-hidden rounded-full bg-track ${HEIGHTS[size]}`}
        role="progressbar"
        aria-valuemin={0}
        aria-valuemax={100}
        aria-valuenow={Math.round(shown)}
      >
        <div
          className={`${HEIGHTS[size]} rounded-full transition-[width] duration-500`}
          style={{ width: `${shown}%`, backgroundColor: color }}
        />
      </div>
    </div>
  );
}
