import { useCallback, useEffect, useRef, useState } from 'react';
import { getAllStudents, getClassOverview, getStudentProgress } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList } from '@/lib/reply';
import type { ClassOverview, Student, StudentProgress } from '@/lib/types';
import { LOG } from './texts';

export interface StudentWithProgress {
  student: Student;
  progress: StudentProgress[];
}

/**
 * The class overview of one class level and every student with their progress
 * rows. A load runs when the class changes and on `reload`; a load that a newer
 * one has overtaken stores nothing, so a slow old reply never shows another
 * class's figures.
 */
export function useDashboard(selectedClass: string) {
  const [overview, setOverview] = useState<ClassOverview | null>(null);
  const [rows, setRows] = useState<StudentWithProgress[]>([]);
  const [loading, setLoading] = useState(true);
  const begin = useLatestLoad();
  const classLevel = useRef(selectedClass);

  // Stable across class changes, so the table's row actions stay the same functions.
  const load = useCallback(async () => {
    const current = begin();
    setLoading(true);
    try {
      const [classOverview, students] = await Promise.all([getClassOverview(classLevel.current), getAllStudents()]);
      if (!current()) return;
      setOverview(classOverview);
      const list = asList<Student>(students);
      const progress = await Promise.all(list.map((student) => getStudentProgress(student.id)));
      if (!current()) return;
      setRows(list.map((student, i) => ({ student, progress: progress[i] })));
    } catch (error) {
      if (current()) console.error(LOG.load, error);
    } finally {
      if (current()) setLoading(false);
    }
  }, [begin]);

  useEffect(() => {
    classLevel.current = selectedClass;
    void load();
  }, [selectedClass, load]);

  return { overview, rows, loading, reload: load };
}
