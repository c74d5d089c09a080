import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function QuizPage() {
  return <ScreenPlaceholder title="Quiz" />;
}
