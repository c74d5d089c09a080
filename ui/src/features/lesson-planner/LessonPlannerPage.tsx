import { ScreenPlaceholder } from '@/components/ScreenPlaceholder';

export function LessonPlannerPage() {
  return <ScreenPlaceholder title="AI Lesson Planner" />;
}
