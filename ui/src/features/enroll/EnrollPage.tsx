import { useCallback, useEffect, useRef, useState } from 'react';
import { CircleCheck, Plus, Trash2, TriangleAlert, UserPlus, Users } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import { Dropdown } from '@/components/ui/Dropdown';
import { PageTitle } from '@/components/ui/PageTitle';
import { deleteUser, enrollStudents, getAllUsers, getSetting } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { asList, asText } from '@/lib/reply';
import { readStoredTime } from '@/lib/stored-time';
import { PASSWORD_TOO_SHORT, passwordTooShort } from '@/lib/password-rule';
import type { User } from '@/lib/types';
import { batchOf, EMPTY_ROW, usernameFrom, type EntryRow } from './rows';
import { LOG, TEXTS } from './texts';

/** The setting that holds the password new students start with. */
export const DEFAULT_PASSWORD_SETTING = 'default_student_password';

const FIELD =
  'rounded-xl border border-border bg-white px-3 py-2 text-sm outline-none focus:border-primary focus:ring-2 focus:ring-primary/20';
const ROW_GRID = 'grid grid-cols-[1fr_1fr_140px_40px] items-center gap-3';

/** A stored creation time as a date in the web view's local format; anything else as it is. */
function joinedOn(createdAt: string): string {
  return readStoredTime(createdAt)?.toLocaleDateString() ?? asText(createdAt);
}

/** Creates student accounts in bulk, all with one starting password, and removes accounts. */
export function EnrollPage() {
  const [accounts, setAccounts] = useState<User[]>([]);
  const [loading, setLoading] = useState(true);
  const [enrolling, setEnrolling] = useState(false);
  const [password, setPassword] = useState('');
  const [success, setSuccess] = useState('');
  const [error, setError] = useState('');
  const [rows, setRows] = useState<EntryRow[]>([EMPTY_ROW]);
  const passwordTyped = useRef(false);
  const pending = useRef(false);
  const begin = useLatestLoad();
  const beginPasswordRead = useLatestLoad();

  const loadAccounts = useCallback(async () => {
    const current = begin();
    try {
      const users = await getAllUsers();
      if (current()) setAccounts(asList<User>(users));
    } catch (failure) {
      if (current()) console.error(LOG.load, failure);
    } finally {
      if (current()) setLoading(false);
    }
  }, [begin]);

  useEffect(() => {
    void loadAccounts();
  }, [loadAccounts]);

  // The field starts with the school's default student password, unless the teacher has typed first.
  useEffect(() => {
    const current = beginPasswordRead();
    getSetting(DEFAULT_PASSWORD_SETTING).then(
      (value) => {
        if (current() && !passwordTyped.current && typeof value === 'string') setPassword(value);
      },
      (failure) => console.error(LOG.password, failure),
    );
  }, [beginPasswordRead]);

  const editRow = (index: number, change: Partial<EntryRow>) =>
    setRows((all) => all.map((row, i) => (i === index ? { ...row, ...change } : row)));

  const enroll = async () => {
    if (pending.current) return;
    const batch = batchOf(rows);
    if (batch.length === 0) {
      setError(TEXTS.noRows);
      return;
    }
    if (passwordTooShort(password)) {
      setError(PASSWORD_TOO_SHORT);
      return;
    }
    pending.current = true;
    setEnrolling(true);
    setError('');
    setSuccess('');
    try {
      const created = await enrollStudents(batch, password);
      setSuccess(TEXTS.success(asList(created).length));
      setRows([EMPTY_ROW]);
      await loadAccounts();
    } catch {
      setError(TEXTS.failed);
    } finally {
      pending.current = false;
      setEnrolling(false);
    }
  };

  const remove = async (account: User) => {
    if (!window.confirm(TEXTS.confirmRemove(account.full_name))) return;
    try {
      await deleteUser(account.id);
    } catch (failure) {
      console.error(LOG.delete, failure);
      return;
    }
    await loadAccounts();
  };

  const students = accounts.filter((account) => account?.role === 'student');

  return (
    <div className="space-y-6">
      <PageTitle icon={<UserPlus size={26} />}>{TEXTS.title}</PageTitle>

      <section className="rounded-xl bg-white p-6 shadow-card">
        <h2 className="mb-4 text-lg font-semibold text-text-primary">{TEXTS.addTitle}</h2>
        <div className={`${ROW_GRID} mb-2 text-xs font-semibold text-text-secondary`}>
          <span>{TEXTS.fullName}</span>
          <span>{TEXTS.username}</span>
          <span>{TEXTS.classLevel}</span>
          <span />
        </div>
        <div className="space-y-2">
          {rows.map((row, index) => (
            <div key={index} className={ROW_GRID}>
              <input
                aria-label={TEXTS.fullName}
                value={row.fullName}
                placeholder={TEXTS.namePlaceholder}
                onChange={(e) => editRow(index, { fullName: e.target.value, username: usernameFrom(e.target.value) })}
                className={`${FIELD} w-full`}
              />
              <input
                aria-label={TEXTS.username}
                value={row.username}
                placeholder={TEXTS.usernamePlaceholder}
                onChange={(e) => editRow(index, { username: e.target.value })}
                className={`${FIELD} w-full`}
              />
              <Dropdown
                aria-label={TEXTS.classLevel}
                options={CLASS_LEVEL_OPTIONS}
                value={row.classLevel}
                onChange={(classLevel) => editRow(index, { classLevel })}
                size="sm"
              />
              {rows.length > 1 ? (
                <button
                  type="button"
                  aria-label={TEXTS.removeRow}
                  onClick={() => setRows((all) => all.filter((_, i) => i !== index))}
                  className="flex size-9 items-center justify-center rounded-lg text-red-500 hover:bg-red-50"
                >
                  <Trash2 size={16} />
                </button>
              ) : (
                <span />
              )}
            </div>
          ))}
        </div>

        <button
          type="button"
          onClick={() => setRows((all) => [...all, EMPTY_ROW])}
          className="mt-3 inline-flex items-center gap-1.5 text-sm font-medium text-primary hover:underline"
        >
          <Plus size={16} />
          {TEXTS.addRow}
        </button>

        <div className="mt-5 flex flex-wrap items-center gap-3 text-sm">
          <label htmlFor="enroll-default-password" className="font-medium text-text-primary">
            {TEXTS.defaultPassword}
          </label>
          <input
            id="enroll-default-password"
            type="text"
            value={password}
            onChange={(e) => {
              passwordTyped.current = true;
              setPassword(e.target.value);
            }}
            autoComplete="off"
            className={`${FIELD} w-48 shrink-0`}
          />
          <span className="text-text-muted">{TEXTS.passwordHint}</span>
        </div>

        {success && (
          <div role="status" className="mt-4 flex items-center gap-2 rounded-xl bg-green-50 px-4 py-3 text-sm text-green-700">
            <CircleCheck size={18} />
            {success}
          </div>
        )}
        {error && (
          <div role="alert" className="mt-4 flex items-center gap-2 rounded-xl bg-red-50 px-4 py-3 text-sm text-red-700">
            <TriangleAlert size={18} />
            {error}
          </div>
        )}

        <div className="mt-5">
          <Button onClick={enroll} disabled={enrolling}>
            <UserPlus size={18} />
            {enrolling ? TEXTS.enrolling : TEXTS.enroll}
          </Button>
        </div>
      </section>

      <section className="rounded-xl bg-white p-6 shadow-card">
        <h2 className="mb-4 flex items-center gap-2 text-lg font-semibold text-text-primary">
          <Users size={20} className="text-primary" />
          {TEXTS.enrolled(loading ? 0 : students.length)}
        </h2>
        {loading ? (
          <p className="text-sm text-text-muted">{TEXTS.loading}</p>
        ) : students.length === 0 ? (
          <p className="text-sm text-text-muted">{TEXTS.none}</p>
        ) : (
          <table className="w-full text-sm">
            <thead>
              <tr className="border-b border-border text-left text-xs font-semibold text-text-secondary">
                <th className="py-2 pr-4">{TEXTS.name}</th>
                <th className="py-2 pr-4">{TEXTS.username}</th>
                <th className="py-2 pr-4">{TEXTS.joined}</th>
                <th className="py-2 text-right">{TEXTS.actions}</th>
              </tr>
            </thead>
            <tbody>
              {students.map((account) => (
                <tr key={account.id} className="border-b border-border/60 last:border-0">
                  <td className="py-2.5 pr-4 font-medium text-text-primary">{account.full_name}</td>
                  <td className="py-2.5 pr-4 text-text-secondary">@{account.username}</td>
                  <td className="py-2.5 pr-4 text-text-secondary">{joinedOn(account.created_at)}</td>
                  <td className="py-2.5 text-right">
                    <button
                      type="button"
                      aria-label={TEXTS.remove(account.full_name)}
                      onClick={() => void remove(account)}
                      className="inline-flex size-8 items-center justify-center rounded-lg text-red-500 hover:bg-red-50"
                    >
                      <Trash2 size={16} />
                    </button>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        )}
      </section>
    </div>
  );
}
