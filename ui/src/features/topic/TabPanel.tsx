import type { ReactNode } from 'react';
import { cn } from '@/lib/cn';
import { BAND_CIRCLES, scoreBand, type ScoreBand } from './questions';

/** The white card that holds the practice and quiz tabs. */
export function TabPanel({ children }: { children: ReactNode }) {
  return <section className="mx-auto max-w-3xl rounded-2xl bg-white p-6 shadow-card">{children}</section>;
}

/** A finished run's shown percentage in its band's circle, the band's verdict and one line under it. */
export function ScoreResult({ percent, verdicts, line }: { percent: number; verdicts: Record<ScoreBand, string>; line: string }) {
  const band = scoreBand(percent);
  return (
    <>
      <div className={cn('flex size-32 items-center justify-center rounded-full text-4xl font-bold', BAND_CIRCLES[band])}>
        {percent}%
      </div>
      <h2 className="text-2xl font-bold">{verdicts[band]}</h2>
      <p className="text-text-secondary">{line}</p>
    </>
  );
}
