import { useId, useState, type FormEvent } from 'react';
import { Loader2, X } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { Dropdown } from '@/components/ui/Dropdown';
import { updateStudent } from '@/lib/bridge/commands';
import { failureText } from '@/lib/failure';
import { TEXTS } from '../texts';
import type { EditTarget } from './ProficiencyTable';

export interface EditStudentDialogProps {
  student: EditTarget;
  onClose: () => void;
  onSaved: () => void;
}

/** Renames a student or moves the student to another class. Only its own buttons close it. */
export function EditStudentDialog({ student, onClose, onSaved }: EditStudentDialogProps) {
  const [name, setName] = useState(student.name);
  const [classLevel, setClassLevel] = useState(student.classLevel);
  const [error, setError] = useState('');
  const [saving, setSaving] = useState(false);
  const ids = useId();

  const save = async (event: FormEvent) => {
    event.preventDefault();
    if (saving) return;
    const trimmed = name.trim();
    if (trimmed === '') {
      setError(TEXTS.nameEmpty);
      return;
    }
    setError('');
    setSaving(true);
    try {
      await updateStudent({ studentId: student.id, fullName: trimmed, classLevel });
      onSaved();
    } catch (failure) {
      setError(failureText(failure, TEXTS.updateFailed));
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="fixed inset-0 z-[60] flex items-center justify-center bg-black/40 p-4 backdrop-blur-sm">
      <form
        role="dialog"
        aria-modal="true"
        aria-labelledby={`${ids}-title`}
        onSubmit={save}
        className="w-full max-w-md rounded-2xl bg-white p-6 shadow-2xl"
      >
        <div className="mb-5 flex items-center justify-between">
          <h2 id={`${ids}-title`} className="text-lg font-bold text-text-primary">
            {TEXTS.editTitle}
          </h2>
          <button
            type="button"
            aria-label={TEXTS.close}
            onClick={onClose}
            className="flex size-8 items-center justify-center rounded-full text-text-secondary hover:bg-black/5"
          >
            <X size={18} />
          </button>
        </div>

        <label htmlFor={`${ids}-name`} className="mb-1.5 block text-sm font-medium text-text-primary">
          {TEXTS.fullName}
        </label>
        <input
          id={`${ids}-name`}
          value={name}
          onChange={(e) => setName(e.target.value)}
          className="mb-4 w-full rounded-xl border border-border px-4 py-2.5 text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20"
        />

        <label htmlFor={`${ids}-class`} className="mb-1.5 block text-sm font-medium text-text-primary">
          {TEXTS.classLabel}
        </label>
        <Dropdown id={`${ids}-class`} options={CLASS_LEVEL_OPTIONS} value={classLevel} onChange={setClassLevel} />

        {error && (
          <p role="alert" className="mt-3 text-sm text-red-600">
            {error}
          </p>
        )}

        <div className="mt-6 flex justify-end gap-3">
          <Button variant="outline" onClick={onClose}>
            {TEXTS.cancel}
          </Button>
          <Button type="submit" disabled={saving}>
            {saving && <Loader2 size={16} className="animate-spin" />}
            {TEXTS.save}
          </Button>
        </div>
      </form>
    </div>
  );
}
