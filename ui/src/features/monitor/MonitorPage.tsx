import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function MonitorPage() {
  return <ScreenPlaceholder title="Monitor" />;
}
