import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function EnrollPage() {
  return <ScreenPlaceholder title="Enroll Students" />;
}
