// @vitest-environment jsdom
import { cleanup, render, screen, waitFor } from '@testing-library/react';
import { MemoryRouter, useLocation, useParams } from 'react-router-dom';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import { useAuthStore } from '@/stores/auth-store';
import type { User } from '@/lib/types';
import { AppRoutes } from './AppRoutes';

// The lazily loaded screens are stood in for by a heading with the screen's name and the address
// parameters it receives: the table and the gate are what is checked here; the screens themselves
// are opened whole by the browser tests.
function standIn(name: string) {
  return {
    [name]: function StandIn() {
      const params = Object.entries(useParams()).map(([key, value]) => ` ${key}=${value}`);
      return <h1>{name + params.join('')}</h1>;
    },
  };
}
vi.mock('@/features/assess/AssessPage', () => standIn('AssessPage'));
vi.mock('@/features/assess/QuizPage', () => standIn('QuizPage'));
vi.mock('@/features/classroom/ClassroomPage', () => standIn('ClassroomPage'));
vi.mock('@/features/curriculum-library/CurriculumLibraryPage', () => standIn('CurriculumLibraryPage'));
vi.mock('@/features/dashboard/DashboardPage', () => standIn('DashboardPage'));
vi.mock('@/features/enroll/EnrollPage', () => standIn('EnrollPage'));
vi.mock('@/features/lesson-planner/LessonPlannerPage', () => standIn('LessonPlannerPage'));
vi.mock('@/features/monitor/MonitorPage', () => standIn('MonitorPage'));
vi.mock('@/features/prepare/PreparePage', () => standIn('PreparePage'));
vi.mock('@/features/student-home/StudentHomePage', () => standIn('StudentHomePage'));
vi.mock('@/features/student-progress/StudentProgressPage', () => standIn('StudentProgressPage'));
vi.mock('@/features/student-progress/StudentQuizzesPage', () => standIn('StudentQuizzesPage'));
vi.mock('@/features/student-subjects/StudentSubjectsPage', () => standIn('StudentSubjectsPage'));
vi.mock('@/features/term-plans/TermPlanDetailPage', () => standIn('TermPlanDetailPage'));
vi.mock('@/features/term-plans/TermPlansPage', () => standIn('TermPlansPage'));
vi.mock('@/features/topic/TopicPage', () => standIn('TopicPage'));

afterEach(() => {
  cleanup();
  useAuthStore.getState().logout();
});

function Where() {
  return <output data-testid="path">{useLocation().pathname}</output>;
}

function signIn(role: string) {
  const user: User = { id: 'u', username: 'u', full_name: 'Ada Obi', role, student_id: 's1', created_at: '' };
  useAuthStore.getState().login(user);
}

// A screen is loaded the first time it is drawn, and React, having shown nothing in its place, then
// holds the reveal back a moment. All at once here, rather than once in each test.
beforeAll(async () => {
  const screens = {
    teacher: ['/dashboard', '/prepare', '/prepare/lesson-planner', '/teach', '/assess', '/assess/q', '/monitor', '/enroll',
      '/curriculum-library', '/curriculum', '/curriculum/p'],
    student: ['/student', '/student/subjects', '/student/quizzes', '/student/progress', '/student/subjects/s/topics/t'],
  };
  for (const [role, paths] of Object.entries(screens)) {
    signIn(role);
    render(paths.map((path) => <MemoryRouter key={path} initialEntries={[path]}><AppRoutes /></MemoryRouter>));
    await waitFor(() => expect(screen.getAllByRole('heading', { level: 1 })).toHaveLength(paths.length));
    cleanup();
    useAuthStore.getState().logout();
  }
});

async function visit(path: string, role?: string) {
  if (role !== undefined) signIn(role);
  render(
    <MemoryRouter initialEntries={[path]}>
      <AppRoutes />
      <Where />
    </MemoryRouter>,
  );
  const heading = (await screen.findByRole('heading', { level: 1 })).textContent;
  return { path: screen.getByTestId('path').textContent, heading };
}

describe('route table and role gate', () => {
  it.each([
    // [signed-in role or undefined, address, where it ends, main heading]
    [undefined, '/student/subjects', '/login', 'Orvane'],
    [undefined, '/dashboard', '/login', 'Orvane'],
    [undefined, '/no/such/page', '/login', 'Orvane'],
    [undefined, '/', '/login', 'Orvane'],
    [undefined, '/signup', '/signup', 'Orvane'],
    ['teacher', '/', '/dashboard', 'DashboardPage'],
    ['teacher', '/login', '/dashboard', 'DashboardPage'],
    ['teacher', '/signup', '/dashboard', 'DashboardPage'],
    ['teacher', '/student', '/dashboard', 'DashboardPage'],
    ['teacher', '/student/subjects/maths-jss2/topics/maths-jss2-t4', '/dashboard', 'DashboardPage'],
    ['teacher', '/prepare/lesson-planner', '/prepare/lesson-planner', 'LessonPlannerPage'],
    ['teacher', '/prepare', '/prepare', 'PreparePage'],
    ['teacher', '/prepare/maths-jss2', '/prepare/maths-jss2', 'PreparePage subjectId=maths-jss2'],
    ['teacher', '/monitor', '/monitor', 'MonitorPage'],
    ['teacher', '/enroll', '/enroll', 'EnrollPage'],
    ['teacher', '/teach', '/teach', 'ClassroomPage'],
    ['teacher', '/classroom', '/classroom', 'ClassroomPage'],
    ['teacher', '/assess', '/assess', 'AssessPage'],
    ['teacher', '/assess/custom', '/assess/custom', 'QuizPage quizId=custom'],
    ['teacher', '/curriculum', '/curriculum', 'TermPlansPage'],
    ['teacher', '/curriculum/p1', '/curriculum/p1', 'TermPlanDetailPage planId=p1'],
    ['teacher', '/curriculum-library', '/curriculum-library', 'CurriculumLibraryPage'],
    ['student', '/', '/student', 'StudentHomePage'],
    ['student', '/login', '/student', 'StudentHomePage'],
    ['student', '/dashboard', '/student', 'StudentHomePage'],
    ['student', '/assess', '/student', 'StudentHomePage'],
    ['student', '/monitor', '/student', 'StudentHomePage'],
    ['student', '/signup', '/student', 'StudentHomePage'],
    ['student', '/student/subjects', '/student/subjects', 'StudentSubjectsPage'],
    ['student', '/assess/custom', '/assess/custom', 'QuizPage quizId=custom'],
    ['student', '/student/quizzes', '/student/quizzes', 'StudentQuizzesPage'],
    ['student', '/student/progress', '/student/progress', 'StudentProgressPage'],
    ['student', '/student/subjects/maths-jss2/topics/maths-jss2-t4', '/student/subjects/maths-jss2/topics/maths-jss2-t4',
      'TopicPage subjectId=maths-jss2 topicId=maths-jss2-t4'],
    // A role the program never creates has no screens: it counts as signed out.
    ['admin', '/dashboard', '/login', 'Orvane'],
    ['admin', '/login', '/login', 'Orvane'],
  ])('%s at %s ends on %s', async (role, path, endPath, heading) => {
    const seen = await visit(path, role);
    expect(seen.path).toBe(endPath);
    expect(seen.heading).toBe(heading);
  });

  it.each([
    ['teacher', '/assess/custom', 'Dashboard'],
    ['student', '/assess/custom', 'My Subjects'],
    ['teacher', '/dashboard', 'Dashboard'],
    ['student', '/student', 'My Subjects'],
  ])('a %s at %s sees the screen in the frame with the "%s" link', async (role, path, link) => {
    await visit(path, role);
    const other = link === 'Dashboard' ? 'My Subjects' : 'Dashboard';
    expect(screen.getAllByRole('link', { name: link }).length).toBeGreaterThan(0);
    expect(screen.queryByRole('link', { name: other })).toBeNull();
  });

  it('the sign-in screen signs out whoever it finds', async () => {
    await visit('/login', 'admin');
    expect(useAuthStore.getState().isLoggedIn).toBe(false);
  });
});
