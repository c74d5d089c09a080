import { Route, Routes } from 'react-router-dom';
import { StudentLayout } from '@/components/layout/StudentLayout';
import { TeacherLayout } from '@/components/layout/TeacherLayout';
import { AssessPage } from '@/features/assess/AssessPage';
import { QuizPage } from '@/features/assess/QuizPage';
import { LoginPage } from '@/features/auth/components/LoginPage';
import { SignupPage } from '@/features/auth/components/SignupPage';
import { ClassroomPage } from '@/features/classroom/ClassroomPage';
import { CurriculumLibraryPage } from '@/features/curriculum-library/CurriculumLibraryPage';
import { DashboardPage } from '@/features/dashboard/DashboardPage';
import { EnrollPage } from '@/features/enroll/EnrollPage';
import { LessonPlannerPage } from '@/features/lesson-planner/LessonPlannerPage';
import { MonitorPage } from '@/features/monitor/MonitorPage';
import { PreparePage } from '@/features/prepare/PreparePage';
import { StudentHomePage } from '@/features/student-home/StudentHomePage';
import { StudentProgressPage } from '@/features/student-progress/StudentProgressPage';
import { StudentQuizzesPage } from '@/features/student-progress/StudentQuizzesPage';
import { StudentSubjectsPage } from '@/features/student-subjects/StudentSubjectsPage';
import { TermPlanDetailPage } from '@/features/term-plans/TermPlanDetailPage';
import { TermPlansPage } from '@/features/term-plans/TermPlansPage';
import { TopicPage } from '@/features/topic/TopicPage';
import { signedInRole, useAuthStore } from '@/stores/auth-store';
import { RoleRedirect } from './RoleRedirect';

/**
 * The address map and role gate. A role's routes exist only while a user of
 * that role is signed in, so any other address falls through to the last
 * route, which sends the visitor home or to sign-in.
 */
export function AppRoutes() {
  const role = useAuthStore(signedInRole);

  return (
    <Routes>
      <Route path="/login" element={role ? <RoleRedirect /> : <LoginPage />} />
      <Route path="/signup" element={role ? <RoleRedirect /> : <SignupPage />} />
      <Route path="/" element={<RoleRedirect />} />

      {role === 'teacher' && (
        <Route element={<TeacherLayout />}>
          <Route path="/dashboard" element={<DashboardPage />} />
          <Route path="/prepare" element={<PreparePage />} />
          <Route path="/prepare/lesson-planner" element={<LessonPlannerPage />} />
          <Route path="/prepare/:subjectId" element={<PreparePage />} />
          <Route path="/teach" element={<ClassroomPage />} />
          <Route path="/classroom" element={<ClassroomPage />} />
          <Route path="/assess" element={<AssessPage />} />
          <Route path="/assess/:quizId" element={<QuizPage />} />
          <Route path="/monitor" element={<MonitorPage />} />
          <Route path="/enroll" element={<EnrollPage />} />
          <Route path="/curriculum-library" element={<CurriculumLibraryPage />} />
          <Route path="/curriculum" element={<TermPlansPage />} />
          <Route path="/curriculum/:planId" element={<TermPlanDetailPage />} />
        </Route>
      )}

      {role === 'student' && (
        <Route element={<StudentLayout />}>
          <Route path="/student" element={<StudentHomePage />} />
          <Route path="/student/subjects" element={<StudentSubjectsPage />} />
          <Route path="/student/quizzes" element={<StudentQuizzesPage />} />
          <Route path="/student/progress" element={<StudentProgressPage />} />
          <Route path="/student/subjects/:subjectId/topics/:topicId" element={<TopicPage />} />
          <Route path="/assess/:quizId" element={<QuizPage />} />
        </Route>
      )}

      <Route path="*" element={<RoleRedirect />} />
    </Routes>
  );
}
