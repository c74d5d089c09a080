import { User } from 'lucide-react';
import { cn } from '@/lib/cn';
import type { ClassFigures } from '../figures';
import { TEXTS } from '../texts';

export interface MasteryCardsProps {
  figures: ClassFigures;
  loading: boolean;
}

/** How many of the class have mastered, are working towards, or need attention in at least one topic. */
export function MasteryCards({ figures, loading }: MasteryCardsProps) {
  const cards = [
    { label: TEXTS.mastered, ...figures.mastered, color: 'bg-card-green' },
    { label: TEXTS.workingTowards, ...figures.workingTowards, color: 'bg-card-orange' },
    { label: TEXTS.needsAttention, ...figures.needsAttention, color: 'bg-card-coral' },
  ];
  return (
    <div className="grid h-full grid-cols-1 gap-4 sm:grid-cols-3">
      {cards.map((card) => (
        <section
          key={card.label}
          aria-label={card.label}
          className={cn('relative overflow-hidden rounded-xl p-6 text-white shadow-card', card.color)}
        >
          <User size={84} aria-hidden className="absolute -bottom-4 -right-3 opacity-15" />
          <div className={cn('text-4xl font-bold', loading && 'animate-pulse')}>{card.count}</div>
          <p className={cn('mt-1 text-sm text-white/90', loading && 'animate-pulse')}>
            {card.share}
            {TEXTS.ofClass}
          </p>
          <h2 className="mt-3 font-semibold">{card.label}</h2>
        </section>
      ))}
    </div>
  );
}
