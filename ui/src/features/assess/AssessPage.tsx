import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function AssessPage() {
  return <ScreenPlaceholder title="Assess" />;
}
