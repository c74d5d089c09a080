import { cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter, useLocation } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import { useAuthStore } from '@/stores/auth-store';
import type { User } from '@/lib/types';
import { AppRoutes } from './AppRoutes';

afterEach(() => {
  cleanup();
  useAuthStore.getState().logout();
});

function Where() {
  return <output data-testid="path">{useLocation().pathname}</output>;
}

// Screens load lazily: the heading appears once the screen's module has arrived, which on a busy
// machine can take longer than the default second.
async function visit(path: string, role?: string) {
  if (role !== undefined) {
    const user: User = { id: 'u', username: 'u', full_name: 'Ada Obi', role, student_id: 's1', created_at: '' };
    useAuthStore.getState().login(user);
  }
  render(
    <MemoryRouter initialEntries={[path]}>
      <AppRoutes />
      <Where />
    </MemoryRouter>,
  );
  const heading = (await screen.findByRole('heading', { level: 1 }, { timeout: 10_000 })).textContent;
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
    ['teacher', '/', '/dashboard', 'Dashboard'],
    ['teacher', '/login', '/dashboard', 'Dashboard'],
    ['teacher', '/student', '/dashboard', 'Dashboard'],
    ['teacher', '/prepare/lesson-planner', '/prepare/lesson-planner', 'Create Lesson Plan'],
    ['teacher', '/prepare', '/prepare', 'Prepare Lessons'],
    ['teacher', '/prepare/maths-jss2', '/prepare/maths-jss2', 'Mathematics'],
    ['teacher', '/monitor', '/monitor', 'Student Monitoring'],
    ['teacher', '/enroll', '/enroll', 'Enroll Students'],
    ['teacher', '/teach', '/teach', 'Teach a Class'],
    ['teacher', '/classroom', '/classroom', 'Teach a Class'],
    ['teacher', '/assess', '/assess', 'Assessments'],
    ['teacher', '/assess/custom', '/assess/custom', 'Mathematics · Custom Quiz'],
    ['teacher', '/curriculum', '/curriculum', 'Curriculum Planner'],
    // Browser mode has no plans.
    ['teacher', '/curriculum/p1', '/curriculum/p1', 'Plan not found.'],
    ['teacher', '/curriculum-library', '/curriculum-library', 'Curriculum Library'],
    ['student', '/dashboard', '/student', 'Welcome back, Ada!'],
    ['student', '/assess', '/student', 'Welcome back, Ada!'],
    ['student', '/signup', '/student', 'Welcome back, Ada!'],
    ['student', '/student/subjects', '/student/subjects', 'My Subjects'],
    ['student', '/assess/custom', '/assess/custom', 'Mathematics · Custom Quiz'],
    ['student', '/student/quizzes', '/student/quizzes', 'Quizzes'],
    ['student', '/student/progress', '/student/progress', 'My Progress'],
    ['student', '/student/subjects/maths-jss2/topics/maths-jss2-t4', '/student/subjects/maths-jss2/topics/maths-jss2-t4',
      'Linear Equations'],
    // A role the program never creates has no screens: it counts as signed out.
    ['admin', '/dashboard', '/login', 'Orvane'],
    ['admin', '/login', '/login', 'Orvane'],
  ])('%s at %s ends on %s', async (role, path, endPath, heading) => {
    const seen = await visit(path, role);
    expect(seen.path).toBe(endPath);
    expect(seen.heading).toBe(heading);
  }, 15_000);

  it('a quiz opened by a student is drawn in the student layout', async () => {
    await visit('/assess/custom', 'student');
    expect(screen.getAllByRole('link', { name: 'My Subjects' }).length).toBeGreaterThan(0);
    expect(screen.queryByRole('link', { name: 'Dashboard' })).toBeNull();
  });

  it('the sign-in screen signs out whoever it finds', async () => {
    await visit('/login', 'admin');
    expect(useAuthStore.getState().isLoggedIn).toBe(false);
  });
});
