// What the two screens compute from the records: the age of an attempt, its
// score's colour and stars, and the progress figures.

import { readStoredTime } from '@/lib/stored-time';
import type { StudentProgress } from '@/lib/types';
import { daysAgo, hoursAgo, JUST_NOW, YESTERDAY } from './texts';

const HOUR_MS = 3_600_000;

/** The age of an attempt in words: "Just now", "{h} hours ago", "Yesterday", "{d} days ago", or its date. */
export function formatAttemptTime(createdAt: string, now: number = Date.now()): string {
  const when = readStoredTime(createdAt);
  if (!when) return createdAt;
  const h = Math.floor((now - when.getTime()) / HOUR_MS);
  if (h < 1) return JUST_NOW;
  if (h < 24) return hoursAgo(h);
  const d = Math.floor(h / 24);
  if (d === 1) return YESTERDAY;
  if (d < 7) return daysAgo(d);
  return when.toLocaleDateString('en-NG', { day: 'numeric', month: 'short' });
}

/** The green, amber and red of scores and of the mastery figures. */
export const GREEN = '#16A34A';
export const AMBER = '#D97706';
export const RED = '#EF4444';

/** Green from 80 %, amber from 60 %, else red. */
export function scoreColour(percent: number): string {
  if (percent >= 80) return GREEN;
  if (percent >= 60) return AMBER;
  return RED;
}

/** How many of the five stars are filled: a fifth of the percentage, to the nearest (halves upward). */
export function filledStars(percent: number): number {
  return Math.round(percent / 20);
}

export const MASTERY_COLOURS = { mastered: '#22C55E', working_towards: '#FBBF24', other: '#F87171' } as const;

export function masteryColour(level: string): string {
  if (level === 'mastered') return MASTERY_COLOURS.mastered;
  if (level === 'working_towards') return MASTERY_COLOURS.working_towards;
  return MASTERY_COLOURS.other;
}

export interface ProgressFigures {
  mastered: number;
  working: number;
  attention: number;
  /** The mean score, whole (halves upward); 0 without rows. */
  average: number;
  /** The bar's whole: the number of rows, or 1 without rows. */
  base: number;
}

export function progressFigures(rows: readonly Pick<StudentProgress, 'score' | 'mastery_level'>[]): ProgressFigures {
  const count = (level: string) => rows.filter((r) => r.mastery_level === level).length;
  const n = rows.length;
  return {
    mastered: count('mastered'),
    working: count('working_towards'),
    attention: count('needs_attention'),
    average: n > 0 ? Math.round(rows.reduce((sum, r) => sum + r.score, 0) / n) : 0,
    base: n > 0 ? n : 1,
  };
}
