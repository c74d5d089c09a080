import { lazy } from 'react';
import { Route, Routes } from 'react-router-dom';
import { StudentLayout } from '@/components/layout/StudentLayout';
import { TeacherLayout } from '@/components/layout/TeacherLayout';
import { LoginPage } from '@/features/auth/components/LoginPage';
import { SignupPage } from '@/features/auth/components/SignupPage';
import { signedInRole, useAuthStore } from '@/stores/auth-store';
import { RoleRedirect } from './RoleRedirect';

// Every screen but sign-in and sign-up is loaded when first opened, so the first load stays small; the
// layouts show their frame meanwhile.
const AssessPage = lazy(() => import('@/features/assess/AssessPage').then((m) => ({ default: m.AssessPage })));
const QuizPage = lazy(() => import('@/features/assess/QuizPage').then((m) => ({ default: m.QuizPage })));
const ClassroomPage = lazy(() => import('@/features/classroom/ClassroomPage').then((m) => ({ default: m.ClassroomPage })));
const CurriculumLibraryPage = lazy(() => import('@/features/curriculum-library/CurriculumLibraryPage').then((m) => ({ default: m.CurriculumLibraryPage })));
const DashboardPage = lazy(() => import('@/features/dashboard/DashboardPage').then((m) => ({ default: m.DashboardPage })));
const EnrollPage = lazy(() => import('@/features/enroll/EnrollPage').then((m) => ({ default: m.EnrollPage })));
const LessonPlannerPage = lazy(() => import('@/features/lesson-planner/LessonPlannerPage').then((m) => ({ default: m.LessonPlannerPage })));
const MonitorPage = lazy(() => import('@/features/monitor/MonitorPage').then((m) => ({ default: m.MonitorPage })));
const PreparePage = lazy(() => import('@/features/prepare/PreparePage').then((m) => ({ default: m.PreparePage })));
const StudentHomePage = lazy(() => import('@/features/student-home/StudentHomePage').then((m) => ({ default: m.StudentHomePage })));
const StudentProgressPage = lazy(() => import('@/features/student-progress/StudentProgressPage').then((m) => ({ default: m.StudentProgressPage })));
const StudentQuizzesPage = lazy(() => import('@/features/student-progress/StudentQuizzesPage').then((m) => ({ default: m.StudentQuizzesPage })));
const StudentSubjectsPage = lazy(() => import('@/features/student-subjects/StudentSubjectsPage').then((m) => ({ default: m.StudentSubjectsPage })));
const TermPlanDetailPage = lazy(() => import('@/features/term-plans/TermPlanDetailPage').then((m) => ({ default: m.TermPlanDetailPage })));
const TermPlansPage = lazy(() => import('@/features/term-plans/TermPlansPage').then((m) => ({ default: m.TermPlansPage })));
const TopicPage = lazy(() => import('@/features/topic/TopicPage').then((m) => ({ default: m.TopicPage })));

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
