import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';

export type PillLook = 'success' | 'warning' | 'error' | 'info' | 'neutral';

const LOOKS: Record<PillLook, string> = {
  success: 'bg-[#DCFCE7] text-[#166534]',
  warning: 'bg-[#FEF3C7] text-[#92400E]',
  error: 'bg-[#FEE2E2] text-[#991B1B]',
  info: 'bg-blue-100 text-blue-800',
  neutral: 'bg-gray-100 text-gray-700',
};

const SIZES = { sm: 'px-2 py-0.5 text-xs', md: 'px-3 py-1 text-sm' } as const;

/** A fully rounded inline label. */
export function PillBadge({
  children,
  look = 'neutral',
  size = 'md',
}: {
  children: ReactNode;
  look?: PillLook;
  size?: 'sm' | 'md';
}) {
  return <span className={cn('inline-flex items-center rounded-full font-medium', LOOKS[look], SIZES[size])}>{children}</span>;
}

const DIFFICULTY_LOOKS: Record<string, PillLook> = { easy: 'success', medium: 'warning', hard: 'error' };

/** A quiz's difficulty, capitalised, in the look of its level. */
export function DifficultyBadge({ difficulty }: { difficulty: string }) {
  return (
    <PillBadge look={DIFFICULTY_LOOKS[difficulty] ?? 'neutral'} size="sm">
      {difficulty.charAt(0).toUpperCase() + difficulty.slice(1)}
    </PillBadge>
  );
}
