import { asNumber } from '@/lib/reply';
import type { StudentProgress } from '@/lib/types';

/** The mean score of all progress rows, to the nearest whole number (halves up); 0 without rows. */
export function averageScore(progress: readonly Pick<StudentProgress, 'score'>[]): number {
  if (progress.length === 0) return 0;
  const total = progress.reduce((sum, row) => sum + asNumber(row?.score), 0);
  return Math.round(total / progress.length);
}
