import { LoaderCircle } from 'lucide-react';
import { cn } from '@/lib/cn';

/** The turning circle of every loading indicator. */
export function Spinner({ size = 24, className }: { size?: number; className?: string }) {
  return <LoaderCircle size={size} aria-hidden="true" className={cn('animate-spin text-primary', className)} />;
}
