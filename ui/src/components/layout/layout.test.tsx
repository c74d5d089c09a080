// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import { useAuthStore } from '@/stores/auth-store';
import { StudentHeader, firstName } from './StudentHeader';
import { TeacherHeader } from './TeacherHeader';

afterEach(() => {
  cleanup();
  useAuthStore.getState().logout();
});

describe('firstName', () => {
  it.each([
    ['Chiamaka Okafor', 'Chiamaka'],
    ['Zainab', 'Zainab'],
    [' Leading space', 'Student'],
    ['', 'Student'],
    [undefined, 'Student'],
  ])('%j shows %j', (name, shown) => {
    expect(firstName(name)).toBe(shown);
  });
});

function current(path: string, header: 'teacher' | 'student') {
  render(<MemoryRouter initialEntries={[path]}>{header === 'teacher' ? <TeacherHeader /> : <StudentHeader />}</MemoryRouter>);
  // The links appear twice (bar and narrow-window row); both agree.
  return [...new Set(screen.queryAllByRole('link').filter((a) => a.getAttribute('aria-current') === 'page').map((a) => a.textContent))];
}

describe('highlighted navigation item', () => {
  it.each([
    ['/dashboard', ['Dashboard']],
    ['/prepare/lesson-planner', ['Prepare']],
    ['/prepare/maths-jss2', ['Prepare']],
    ['/teach', ['Teach']],
    ['/classroom', []],
    ['/assess/custom', ['Assess']],
    ['/enroll', []],
    ['/curriculum/p1', []],
  ])('teacher at %s', (path, highlighted) => {
    expect(current(path, 'teacher')).toEqual(highlighted);
  });

  it.each([
    ['/student', ['Home']],
    ['/student/subjects/maths-jss2/topics/maths-jss2-t4', ['My Subjects']],
    ['/student/quizzes', ['Quizzes']],
    ['/student/progress', ['My Progress']],
    ['/assess/custom', []],
  ])('student at %s', (path, highlighted) => {
    expect(current(path, 'student')).toEqual(highlighted);
  });
});
