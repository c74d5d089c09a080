import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function StudentQuizzesPage() {
  return <ScreenPlaceholder title="Quizzes" padded />;
}
