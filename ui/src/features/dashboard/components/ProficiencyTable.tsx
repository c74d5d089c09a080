import { memo } from 'react';
import { ArrowUpDown, Ban, Pencil, RotateCcw, Trash2 } from 'lucide-react';
import { cn } from '@/lib/cn';
import { avatarColor, scoreBand, type StudentRow } from '../figures';
import { ACTIONS_COLUMN, COLUMNS, TEXTS } from '../texts';
import { useWindowRows } from '../use-window-rows';

export interface EditTarget {
  id: string;
  name: string;
  classLevel: string;
}

export interface RowActions {
  onEdit: (student: EditTarget) => void;
  onToggleSuspend: (id: string, name: string, status: string) => void;
  onDelete: (id: string, name: string) => void;
}

export interface ProficiencyTableProps {
  students: StudentRow[];
  loading: boolean;
  /** Without actions the table has no "Actions" column. */
  actions?: RowActions;
}

const COUNT_TINTS = {
  needsAttention: 'bg-card-coral/15 text-card-coral',
  workingTowards: 'bg-card-orange/15 text-card-orange',
  mastered: 'bg-card-green/15 text-card-green',
} as const;

// The table fits the card from the smallest window (900 px) up, every column in view: below 1280 px the
// figure columns are narrower, their headings wrap at word breaks and the average score stands above its
// bar, so that the names keep room to show in full.
const PAD = 'px-2 xl:px-4';
const NAME_PAD = 'pl-4 pr-2 xl:pr-4';
const HEAD = 'py-3 text-left text-xs font-semibold uppercase tracking-wide text-text-secondary';
const CELL = 'py-2.5';
/**
 * Every row is this high (a 32 px avatar, or a name of two lines, and the padding), so rows out of view
 * can be left out. A name longer than two lines makes its row taller, which the rows drawn around the
 * view absorb.
 */
const ROW_HEIGHT = 52;

export const ProficiencyTable = memo(function ProficiencyTable({ students, loading, actions }: ProficiencyTableProps) {
  const columns = COLUMNS.length + (actions ? 1 : 0);
  const { body, range } = useWindowRows<HTMLTableSectionElement>(students.length, ROW_HEIGHT);
  const spacer = (rows: number) =>
    rows > 0 && (
      <tr aria-hidden>
        <td colSpan={columns} className="p-0" style={{ height: rows * ROW_HEIGHT }} />
      </tr>
    );
  return (
    <section className="rounded-xl bg-white shadow-card">
      <div className="flex flex-wrap items-center justify-between gap-3 px-6 pt-5 pb-3">
        <h2 className="text-lg font-semibold text-text-primary">{TEXTS.proficiency}</h2>
        <div className="flex gap-1 text-sm">
          <button type="button" className="rounded-lg px-3 py-1.5 font-medium text-primary hover:bg-primary/5">
            {TEXTS.learningObjectives}
          </button>
          <button type="button" className="rounded-lg px-3 py-1.5 text-text-secondary hover:bg-primary/5">
            {TEXTS.allStrands}
          </button>
        </div>
      </div>
      <div className="overflow-x-auto">
        <table aria-rowcount={students.length + 1} className="w-full min-w-[800px] table-fixed text-sm">
          <colgroup>
            <col />
            <col className="w-29 xl:w-32" />
            <col className="w-25 xl:w-44" />
            <col className="w-27 xl:w-32" />
            <col className="w-25 xl:w-32" />
            <col className="w-27 xl:w-28" />
            {actions && <col className="w-31 xl:w-32" />}
          </colgroup>
          <thead className="border-y border-border bg-bg-app/60">
            <tr>
              {COLUMNS.map((column, i) => (
                <th key={column} scope="col" className={cn(HEAD, i === 0 ? NAME_PAD : PAD)}>
                  <span className="inline-flex items-center gap-1">
                    {column}
                    <ArrowUpDown size={12} aria-hidden className="text-text-muted" />
                  </span>
                </th>
              ))}
              {actions && (
                <th scope="col" className={cn(HEAD, PAD, 'text-right')}>
                  {ACTIONS_COLUMN}
                </th>
              )}
            </tr>
          </thead>
          <tbody ref={body} className={cn(loading && 'animate-pulse')}>
            {students.length === 0 && !loading && (
              <tr>
                <td colSpan={columns} className="px-4 py-10 text-center text-text-muted">
                  {TEXTS.noStudents}
                </td>
              </tr>
            )}
            {spacer(range.start)}
            {students.slice(range.start, range.end).map((student, i) => (
              <ProficiencyRow key={student.id} student={student} position={range.start + i} actions={actions} />
            ))}
            {spacer(students.length - range.end)}
          </tbody>
        </table>
      </div>
    </section>
  );
});

interface RowProps {
  student: StudentRow;
  position: number;
  actions?: RowActions;
}

const ProficiencyRow = memo(function ProficiencyRow({ student, position, actions }: RowProps) {
  const suspended = student.status === 'suspended';
  const band = scoreBand(student.averageScore);
  return (
    <tr
      aria-rowindex={position + 2}
      style={{ height: ROW_HEIGHT }}
      className={cn(position % 2 === 1 && 'bg-slate-50', suspended && 'opacity-[0.55]')}
    >
      <td className={cn(CELL, NAME_PAD)}>
        <div className="flex items-center gap-3">
          <span
            aria-hidden
            className="flex size-8 shrink-0 items-center justify-center rounded-full text-xs font-semibold text-white"
            style={{ backgroundColor: avatarColor(position) }}
          >
            {student.initials}
          </span>
          {/* The whole name, on a second line when it must; the badge follows it, or goes below. */}
          <div className="flex min-w-0 flex-wrap items-center gap-x-2 gap-y-0.5">
            <span data-name className="min-w-0 font-medium leading-4 break-words text-text-primary">
              {student.name}
            </span>
            {suspended && (
              <span className="shrink-0 rounded-full bg-red-100 px-2 py-0.5 text-[11px] font-semibold text-red-700">
                {TEXTS.suspended}
              </span>
            )}
          </div>
        </div>
      </td>
      <td className={cn(CELL, PAD, 'text-text-secondary')}>{student.workCompleted}</td>
      <td className={cn(CELL, PAD)}>
        <div className="flex flex-col-reverse items-start gap-0.5 xl:flex-row xl:items-center xl:gap-2">
          <div className="h-2 w-20 overflow-hidden rounded-full bg-track">
            <div
              className="h-full rounded-full"
              style={{ width: `${Math.min(100, Math.max(0, student.averageScore))}%`, backgroundColor: band.fill }}
            />
          </div>
          <span className="font-semibold" style={{ color: band.text }}>
            {student.averageScore}%
          </span>
        </div>
      </td>
      <td className={cn(CELL, PAD)}>
        <Count value={student.needsAttention} tint={COUNT_TINTS.needsAttention} />
      </td>
      <td className={cn(CELL, PAD)}>
        <Count value={student.workingTowards} tint={COUNT_TINTS.workingTowards} />
      </td>
      <td className={cn(CELL, PAD)}>
        <Count value={student.mastered} tint={COUNT_TINTS.mastered} />
      </td>
      {actions && (
        <td className={cn(CELL, PAD, 'text-right')}>
          <RowButtons student={student} actions={actions} suspended={suspended} />
        </td>
      )}
    </tr>
  );
});

function Count({ value, tint }: { value: number; tint: string }) {
  return (
    <span className={cn('inline-flex size-8 items-center justify-center rounded-full text-sm font-semibold', tint)}>
      {value}
    </span>
  );
}

const ICON_BUTTON = 'flex size-8 items-center justify-center rounded-lg transition-colors';

function RowButtons({ student, actions, suspended }: { student: StudentRow; actions: RowActions; suspended: boolean }) {
  const { id, name, classLevel, status } = student;
  const statusTip = suspended ? TEXTS.reactivateTooltip : TEXTS.suspendTooltip;
  const deleteTip = TEXTS.deleteTooltip(name);
  return (
    <div className="flex justify-end gap-1">
      <button
        type="button"
        title={TEXTS.editTooltip}
        aria-label={TEXTS.editTooltip}
        onClick={() => actions.onEdit({ id, name, classLevel })}
        className={cn(ICON_BUTTON, 'text-text-secondary hover:bg-primary/10 hover:text-primary')}
      >
        <Pencil size={15} />
      </button>
      <button
        type="button"
        title={statusTip}
        aria-label={statusTip}
        onClick={() => actions.onToggleSuspend(id, name, status)}
        className={cn(ICON_BUTTON, suspended ? 'text-green-600 hover:bg-green-50' : 'text-amber-500 hover:bg-amber-50')}
      >
        {suspended ? <RotateCcw size={15} /> : <Ban size={15} />}
      </button>
      <button
        type="button"
        title={deleteTip}
        aria-label={deleteTip}
        onClick={() => actions.onDelete(id, name)}
        className={cn(ICON_BUTTON, 'text-red-500 hover:bg-red-50')}
      >
        <Trash2 size={15} />
      </button>
    </div>
  );
}
