import './classroom.css';
import { GreetingView, LoadingView } from './components/GreetingView';
import { LessonView } from './components/LessonView';
import { SetupView } from './components/SetupView';
import { useLesson } from './useLesson';

/** The teacher's classroom: Nyela teaches a whole class on the board, aloud, with check questions. */
export function ClassroomPage() {
  const lesson = useLesson();
  switch (lesson.phase) {
    case 'setup':
      return <SetupView lesson={lesson} />;
    case 'greeting':
      return <GreetingView lesson={lesson} />;
    case 'loading':
      if (!lesson.segment) return <LoadingView lesson={lesson} />;
      return <LessonView lesson={lesson} />;
    default:
      return <LessonView lesson={lesson} />;
  }
}
