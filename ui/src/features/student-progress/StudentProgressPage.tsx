import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function StudentProgressPage() {
  return <ScreenPlaceholder title="My Progress" padded />;
}
