import { useEffect, useState, type MouseEvent, type ReactNode } from 'react';
import { BookMarked, Calendar, ChevronRight, GraduationCap, LoaderCircle, Plus, Trash2 } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { Dropdown } from '@/components/ui/Dropdown';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { createTermPlan, deleteTermPlan, getSubjects, getTermPlans } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import type { Subject, TermPlan } from '@/lib/types';
import { firstOfEachName, subjectRowFor } from './plans';
import * as T from './texts';

/** The teacher's term plans: the list, the creation form and deletion. */
export function TermPlansPage() {
  const navigate = useNavigate();
  const [plans, setPlans] = useState<TermPlan[]>([]);
  const [subjectRows, setSubjectRows] = useState<Subject[]>([]);
  const [loading, setLoading] = useState(true);
  const [formShown, setFormShown] = useState(false);
  const [creating, setCreating] = useState(false);
  const [deleting, setDeleting] = useState<string | null>(null);
  const [subjectId, setSubjectId] = useState('');
  const [classLevel, setClassLevel] = useState('JSS1');
  const [term, setTerm] = useState('1');
  const [academicYear, setAcademicYear] = useState('2024/2025');
  const begin = useLatestLoad();

  const subjects = firstOfEachName(subjectRows);

  useEffect(() => {
    const current = begin();
    void Promise.allSettled([getSubjects(null), getTermPlans()]).then(([subjectReply, planReply]) => {
      if (!current()) return;
      if (subjectReply.status === 'fulfilled') {
        setSubjectRows(subjectReply.value);
        const first = firstOfEachName(subjectReply.value)[0];
        if (first) setSubjectId(first.id);
      } else {
        console.error(T.LOAD_PLANS_FAILED_LOG, subjectReply.reason);
      }
      if (planReply.status === 'fulfilled') setPlans(planReply.value);
      else console.error(T.LOAD_PLANS_FAILED_LOG, planReply.reason);
      setLoading(false);
    });
  }, [begin]);

  const create = async () => {
    const chosen = subjects.find((s) => s.id === subjectId);
    if (!chosen) return;
    // The plan belongs to the subject of that name at the class chosen, when the school has it.
    const row = subjectRowFor(subjectRows, chosen.name, classLevel) ?? chosen;
    setCreating(true);
    try {
      const plan = await createTermPlan({
        subjectId: row.id,
        subjectName: row.name,
        classLevel,
        term: Number(term),
        academicYear,
        title: null,
      });
      setPlans((list) => [plan, ...list]);
      setFormShown(false);
      navigate(`/curriculum/${plan.id}`);
    } catch (e) {
      console.error(T.CREATE_FAILED_LOG, e);
    } finally {
      setCreating(false);
    }
  };

  const remove = async (event: MouseEvent, plan: TermPlan) => {
    event.stopPropagation();
    if (!window.confirm(T.DELETE_PLAN_QUESTION)) return;
    setDeleting(plan.id);
    try {
      await deleteTermPlan(plan.id);
      setPlans((list) => list.filter((p) => p.id !== plan.id));
    } catch (e) {
      console.error(T.DELETE_PLAN_FAILED_LOG, e);
    } finally {
      setDeleting(null);
    }
  };

  return (
    <div className="mx-auto max-w-4xl space-y-6">
      <div className="flex flex-wrap items-center justify-between gap-4">
        <div className="flex items-center gap-3">
          <span className="flex size-11 items-center justify-center rounded-xl bg-primary/10 text-primary">
            <BookMarked size={22} />
          </span>
          <div>
            <h1 className="text-2xl font-bold text-text-primary">{T.PLANS_HEADING}</h1>
            <p className="text-sm text-text-secondary">{T.PLANS_INTRO}</p>
          </div>
        </div>
        <Button onClick={() => setFormShown(true)}>
          <Plus size={18} />
          {T.NEW_PLAN}
        </Button>
      </div>

      {formShown && (
        <section className="rounded-xl bg-white p-6 shadow-soft">
          <h2 className="mb-4 text-lg font-semibold text-text-primary">{T.CREATE_CARD}</h2>
          <div className="grid grid-cols-2 gap-4">
            <Field id="plan-subject" label={T.SUBJECT} wide>
              <Dropdown
                id="plan-subject"
                options={subjects.map((s) => ({ label: s.name, value: s.id }))}
                value={subjectId}
                onChange={setSubjectId}
              />
            </Field>
            <Field id="plan-class" label={T.CLASS}>
              <Dropdown id="plan-class" options={CLASS_LEVEL_OPTIONS} value={classLevel} onChange={setClassLevel} />
            </Field>
            <Field id="plan-term" label={T.TERM}>
              <Dropdown id="plan-term" options={T.TERM_OPTIONS} value={term} onChange={setTerm} />
            </Field>
            <Field id="plan-year" label={T.ACADEMIC_YEAR} wide>
              <Dropdown id="plan-year" options={T.ACADEMIC_YEAR_OPTIONS} value={academicYear} onChange={setAcademicYear} />
            </Field>
          </div>
          <div className="mt-5 flex gap-2">
            <Button disabled={creating || !subjectId} onClick={() => void create()}>
              {creating && <LoaderCircle size={16} className="animate-spin" />}
              {T.CREATE_PLAN}
            </Button>
            <Button variant="outline" onClick={() => setFormShown(false)}>
              {T.CANCEL}
            </Button>
          </div>
        </section>
      )}

      {loading ? (
        <div className="flex justify-center py-16 text-primary">
          <LoaderCircle size={36} className="animate-spin" aria-label="Loading" />
        </div>
      ) : plans.length === 0 ? (
        <div className="flex flex-col items-center gap-2 py-16 text-center">
          <BookMarked size={48} className="text-gray-300" />
          <h2 className="text-lg font-semibold text-text-primary">{T.NO_PLANS}</h2>
          <p className="text-sm text-text-secondary">
            {T.NO_PLANS_BEFORE}
            <strong>{T.NEW_PLAN}</strong>
            {T.NO_PLANS_AFTER}
          </p>
        </div>
      ) : (
        <ul className="space-y-3">
          {plans.map((plan) => (
            <li key={plan.id}>
              <div
                role="link"
                tabIndex={0}
                aria-label={T.planTitle(plan)}
                onClick={() => navigate(`/curriculum/${plan.id}`)}
                onKeyDown={(e) => {
                  if (e.key === 'Enter' && e.target === e.currentTarget) navigate(`/curriculum/${plan.id}`);
                }}
                className="group flex cursor-pointer items-center gap-4 rounded-xl bg-white p-4 shadow-soft transition-all hover:-translate-y-0.5 hover:shadow-md"
              >
                <span className="flex size-11 shrink-0 items-center justify-center rounded-xl bg-primary/10 text-primary">
                  <GraduationCap size={22} />
                </span>
                <div className="min-w-0 flex-1">
                  <p className="truncate font-semibold text-text-primary">{T.planTitle(plan)}</p>
                  <p className="flex flex-wrap items-center gap-1.5 text-sm text-text-secondary">
                    <span>{plan.class_level}</span>
                    <span>•</span>
                    <Calendar size={14} />
                    <span>{plan.academic_year}</span>
                    <span>•</span>
                    <span>{T.topicCount(plan.topic_count)}</span>
                    {plan.is_active && (
                      <span className="rounded-full bg-green-100 px-2 py-0.5 text-xs font-medium text-green-700">{T.ACTIVE}</span>
                    )}
                  </p>
                </div>
                <button
                  type="button"
                  aria-label="Delete plan"
                  disabled={deleting === plan.id}
                  onClick={(e) => void remove(e, plan)}
                  className="flex size-9 items-center justify-center rounded-lg text-text-muted opacity-0 transition hover:bg-red-50 hover:text-red-600 focus:opacity-100 group-hover:opacity-100 disabled:opacity-100"
                >
                  {deleting === plan.id ? <LoaderCircle size={18} className="animate-spin" /> : <Trash2 size={18} />}
                </button>
                <ChevronRight size={20} className="shrink-0 text-text-muted" />
              </div>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

function Field({ id, label, wide = false, children }: { id: string; label: string; wide?: boolean; children: ReactNode }) {
  return (
    <div className={wide ? 'col-span-2' : undefined}>
      <label htmlFor={id} className="mb-1.5 block text-sm font-medium text-text-primary">
        {label}
      </label>
      {children}
    </div>
  );
}
