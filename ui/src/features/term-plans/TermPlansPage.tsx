import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function TermPlansPage() {
  return <ScreenPlaceholder title="Term Plans" />;
}
