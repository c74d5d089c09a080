import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function CurriculumLibraryPage() {
  return <ScreenPlaceholder title="Curriculum Library" />;
}
