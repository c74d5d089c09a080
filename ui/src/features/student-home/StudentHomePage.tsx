import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function StudentHomePage() {
  return <ScreenPlaceholder title="Home" padded />;
}
