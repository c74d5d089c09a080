import { GraduationCap, Loader2, SkipForward } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { cn } from '@/lib/cn';
import type { Lesson } from '../useLesson';
import { GREETING, LOADING } from '../texts';

/** Nyela greets the class before the first segment. */
export function GreetingView({ lesson }: { lesson: Lesson }) {
  return (
    <div className="mx-auto flex max-w-4xl flex-col items-center py-16 text-center">
      <GraduationCap size={64} className="mb-6 text-primary" />
      <h1 className={cn('whitespace-pre-line font-bold leading-snug text-text-primary', lesson.projector ? 'text-5xl' : 'text-3xl')}>
        {lesson.greeting}
      </h1>
      <Button size="lg" className="mt-10" onClick={lesson.startTeaching}>
        <SkipForward size={20} />
        {GREETING.startTeaching}
      </Button>
    </div>
  );
}

/** Waiting for the plan or for a segment. */
export function LoadingView({ lesson }: { lesson: Lesson }) {
  return (
    <div className="flex flex-col items-center py-24 text-center" role="status">
      <Loader2 size={40} className="mb-4 animate-spin text-primary" />
      <p className="text-lg font-medium text-text-primary">{lesson.plan ? LOADING.nextPart : LOADING.planning}</p>
      <p className="mt-1 text-sm text-text-muted">{LOADING.onDevice}</p>
    </div>
  );
}
