import { cn } from '@/lib/cn';

/**
 * The heading a screen shows until the screen itself is built. Student screens
 * set their own spacing, so they ask for `padded`.
 */
export function ScreenPlaceholder({ title, padded = false }: { title: string; padded?: boolean }) {
  return <h1 className={cn('text-2xl font-bold text-text-primary', padded && 'p-6')}>{title}</h1>;
}
