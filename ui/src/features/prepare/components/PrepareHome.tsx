import { BookMarked, BookOpen, Calendar, Plus, type LucideIcon } from 'lucide-react';
import { Link } from 'react-router-dom';
import { PageTitle } from '@/components/ui/PageTitle';
import { cn } from '@/lib/cn';
import { TEXTS } from '../texts';
import { SubjectGrid } from './SubjectGrid';

export function PrepareHome() {
  return (
    <div className="space-y-6">
      <PageTitle icon={<BookOpen size={26} />}>{TEXTS.title}</PageTitle>
      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
        <LinkCard
          to="/curriculum"
          title={TEXTS.plannerTitle}
          line={TEXTS.plannerLine}
          Icon={BookMarked}
          tile="bg-primary/10 text-primary"
          hoverTitle="group-hover:text-primary"
          Trailing={Calendar}
        />
        <LinkCard
          to="/prepare/lesson-planner"
          title={TEXTS.lessonTitle}
          line={TEXTS.lessonLine}
          Icon={Plus}
          tile="bg-amber-100 text-amber-600"
          hoverTitle="group-hover:text-amber-600"
        />
      </div>
      <SubjectGrid />
    </div>
  );
}

interface LinkCardProps {
  to: string;
  title: string;
  line: string;
  Icon: LucideIcon;
  tile: string;
  hoverTitle: string;
  Trailing?: LucideIcon;
}

function LinkCard({ to, title, line, Icon, tile, hoverTitle, Trailing }: LinkCardProps) {
  return (
    <Link
      to={to}
      className="group flex items-center gap-4 rounded-xl bg-white p-5 shadow-card transition-shadow hover:shadow-lg"
    >
      <span className={cn('flex size-12 shrink-0 items-center justify-center rounded-xl', tile)}>
        <Icon size={22} />
      </span>
      <span className="min-w-0 flex-1">
        <span className={cn('block font-semibold text-text-primary transition-colors', hoverTitle)}>{title}</span>
        <span className="block text-sm text-text-secondary">{line}</span>
      </span>
      {Trailing && <Trailing size={20} className="shrink-0 text-text-muted" />}
    </Link>
  );
}
