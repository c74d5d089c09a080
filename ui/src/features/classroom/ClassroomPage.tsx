import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function ClassroomPage() {
  return <ScreenPlaceholder title="Classroom" />;
}
