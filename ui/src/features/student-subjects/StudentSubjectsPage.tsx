import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function StudentSubjectsPage() {
  return <ScreenPlaceholder title="My Subjects" padded />;
}
