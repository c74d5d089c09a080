import { useCallback, useMemo, useState } from 'react';
import { deleteStudent, setStudentStatus } from '@/lib/bridge/commands';
import { DashboardHeader } from './components/DashboardHeader';
import { ClassScoreCard } from './components/ClassScoreCard';
import { EditStudentDialog } from './components/EditStudentDialog';
import { MasteryCards } from './components/MasteryCards';
import { ProficiencyTable, type EditTarget, type RowActions } from './components/ProficiencyTable';
import { classFigures, studentRow } from './figures';
import { LOG, TEXTS } from './texts';
import { useDashboard } from './use-dashboard';

/** The teacher's landing screen: one class level's figures and every student's proficiency. */
export function DashboardPage() {
  const [selectedClass, setSelectedClass] = useState('Pry 5');
  const [editing, setEditing] = useState<EditTarget | null>(null);
  const { overview, rows, loading, reload } = useDashboard(selectedClass);

  const figures = useMemo(() => classFigures(overview), [overview]);
  const students = useMemo(() => rows.map((row) => studentRow(row.student, row.progress)), [rows]);

  const actions = useMemo<RowActions>(
    () => ({
      onEdit: setEditing,
      onToggleSuspend: async (id, name, status) => {
        const next = status === 'suspended' ? 'active' : 'suspended';
        if (!window.confirm(TEXTS.confirmStatus(next, name))) return;
        try {
          await setStudentStatus(id, next);
        } catch (error) {
          console.error(LOG.status, error);
          return;
        }
        void reload();
      },
      onDelete: async (id, name) => {
        if (!window.confirm(TEXTS.confirmDelete(name))) return;
        try {
          await deleteStudent(id);
        } catch (error) {
          console.error(LOG.delete, error);
          return;
        }
        void reload();
      },
    }),
    [reload],
  );

  const closeEditor = useCallback(() => setEditing(null), []);
  const saved = useCallback(() => {
    setEditing(null);
    void reload();
  }, [reload]);

  return (
    <div className="space-y-6">
      <DashboardHeader selectedClass={selectedClass} onClassChange={setSelectedClass} />
      <div className="grid grid-cols-1 gap-6 lg:grid-cols-5">
        <div className="lg:col-span-2">
          <ClassScoreCard figures={figures} loading={loading} />
        </div>
        <div className="lg:col-span-3">
          <MasteryCards figures={figures} loading={loading} />
        </div>
      </div>
      <ProficiencyTable students={students} loading={loading} actions={actions} />
      {editing && <EditStudentDialog student={editing} onClose={closeEditor} onSaved={saved} />}
    </div>
  );
}
