import { Suspense } from 'react';
import { Outlet } from 'react-router-dom';
import { StudentHeader } from './StudentHeader';

/** The frame of every student screen; the screens set their own spacing. */
export function StudentLayout() {
  return (
    <div className="min-h-screen bg-bg-app">
      <StudentHeader />
      <main className="mx-auto max-w-[1400px]">
        <Suspense fallback={null}>
          <Outlet />
        </Suspense>
      </main>
    </div>
  );
}
