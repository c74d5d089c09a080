import { Suspense, useEffect } from 'react';
import { Outlet } from 'react-router-dom';
import { useSettingsStore } from '@/stores/settings-store';
import { TeacherHeader } from './TeacherHeader';

/** The frame of every teacher screen. Created once per sign-in, it loads the settings then. */
export function TeacherLayout() {
  const loadSettings = useSettingsStore((s) => s.loadSettings);
  useEffect(() => {
    void loadSettings();
  }, [loadSettings]);

  return (
    <div className="min-h-screen bg-bg-app">
      <TeacherHeader />
      <main className="mx-auto max-w-[1400px] p-6">
        <Suspense fallback={null}>
          <Outlet />
        </Suspense>
      </main>
    </div>
  );
}
