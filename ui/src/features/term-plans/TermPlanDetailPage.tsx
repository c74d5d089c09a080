import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function TermPlanDetailPage() {
  return <ScreenPlaceholder title="Term Plan" />;
}
