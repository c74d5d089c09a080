import { useCallback, useEffect, useMemo, useRef, useState, type ChangeEvent, type ReactNode } from 'react';
import {
  CircleAlert,
  CircleCheck,
  Database,
  Download,
  FileText,
  Library,
  LoaderCircle,
  Package,
  Trash2,
  Upload,
} from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { Dropdown, type DropdownOption } from '@/components/ui/Dropdown';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import {
  curriculumStats,
  deleteCurriculumDocument,
  exportCurriculumPack,
  getSubjects,
  importCurriculumPack,
  ingestCurriculumText,
  listCurriculumDocuments,
} from '@/lib/bridge/commands';
import { appendDocumentText, readDocumentText, readPlainText, withoutExtension } from '@/lib/documents';
import { failureText } from '@/lib/failure';
import type { CurriculumDocument, CurriculumStats } from '@/lib/types';
import { ImportChoice } from './ImportChoice';
import { sourceTypeLabel, subjectOptions, utcDate } from './library';
import * as T from './texts';

// A text area lays out all of its text whenever it changes, which for a whole textbook (a 2 MB file
// holds some 25,000 lines) freezes the page for seconds. Longer content is kept whole and added whole,
// but the area shows only its start, read-only.
const EDITABLE_LENGTH = 100_000;
const SHOWN_LENGTH = 10_000;

const FIELD =
  'w-full rounded-xl border border-border bg-white px-4 py-2.5 text-sm outline-none transition focus:border-primary focus:ring-2 focus:ring-primary/20';

/** The teacher's screen for feeding the tutor's knowledge base. */
export function CurriculumLibraryPage() {
  const [documents, setDocuments] = useState<CurriculumDocument[]>([]);
  const [counts, setCounts] = useState<CurriculumStats>({ documents: 0, chunks: 0 });
  const [subjects, setSubjects] = useState<DropdownOption[]>([]);
  const [firstLoad, setFirstLoad] = useState(true);

  const [title, setTitle] = useState('');
  const [subject, setSubject] = useState('');
  const [classLevel, setClassLevel] = useState('JSS1');
  const [sourceType, setSourceType] = useState('textbook');
  const [content, setContent] = useState('');

  const [adding, setAdding] = useState(false);
  const [reading, setReading] = useState(false);
  const [packBusy, setPackBusy] = useState(false);
  const [pendingPack, setPendingPack] = useState<string | null>(null);
  const [success, setSuccess] = useState('');
  const [error, setError] = useState('');

  const documentInput = useRef<HTMLInputElement>(null);
  const packInput = useRef<HTMLInputElement>(null);

  const load = useCallback(async () => {
    try {
      const [list, stats, subjectRows] = await Promise.all([listCurriculumDocuments(), curriculumStats(), getSubjects(null)]);
      const options = subjectOptions(subjectRows);
      setDocuments(list);
      setCounts(stats);
      setSubjects(options);
      if (options.length > 0) setSubject((chosen) => chosen || options[0].value);
    } catch (e) {
      console.error(T.LOAD_FAILED_LOG, e);
    } finally {
      setFirstLoad(false);
    }
  }, []);

  useEffect(() => {
    void load();
  }, [load]);

  const readDocument = async (event: ChangeEvent<HTMLInputElement>) => {
    const input = event.currentTarget;
    const file = input.files?.[0];
    if (!file) return;
    setReading(true);
    setError('');
    try {
      const text = await readDocumentText(file);
      if (text === null) {
        setError(T.UNSUPPORTED_FILE);
        return;
      }
      if (text.trim() === '') {
        setError(T.EMPTY_FILE);
        return;
      }
      setContent((current) => appendDocumentText(current, text));
      setTitle((current) => (current.trim() === '' ? withoutExtension(file.name) : current));
    } catch {
      setError(T.READ_FAILED);
    } finally {
      setReading(false);
      input.value = '';
    }
  };

  const add = async () => {
    setSuccess('');
    setError('');
    const trimmedTitle = title.trim();
    if (trimmedTitle === '') {
      setError(T.NEED_TITLE);
      return;
    }
    const trimmedContent = content.trim();
    if (trimmedContent === '') {
      setError(T.NEED_CONTENT);
      return;
    }
    setAdding(true);
    try {
      const result = await ingestCurriculumText({
        title: trimmedTitle,
        subject,
        classLevel,
        sourceType,
        content: trimmedContent,
      });
      setSuccess(T.addedMessage(trimmedTitle, result.chunks));
      setTitle('');
      setContent('');
      await load();
    } catch (e) {
      setError(failureText(e, T.ADD_FAILED));
    } finally {
      setAdding(false);
    }
  };

  const remove = async (document: CurriculumDocument) => {
    if (!window.confirm(T.removeQuestion(document.title))) return;
    try {
      await deleteCurriculumDocument(document.id);
      await load();
    } catch (e) {
      console.error(T.DELETE_FAILED_LOG, e);
    }
  };

  const exportPack = async () => {
    setSuccess('');
    setError('');
    setPackBusy(true);
    try {
      setSuccess(T.exportedMessage(await exportCurriculumPack(T.PACK_NAME, utcDate())));
    } catch (e) {
      setError(failureText(e, T.EXPORT_FAILED));
    } finally {
      setPackBusy(false);
    }
  };

  // Importing runs in two steps: the chosen file is read, then the teacher
  // decides in the page whether it replaces the library, adds to it, or is dropped.
  const readPack = async (event: ChangeEvent<HTMLInputElement>) => {
    const input = event.currentTarget;
    const file = input.files?.[0];
    if (!file) return;
    setSuccess('');
    setError('');
    setPackBusy(true);
    try {
      setPendingPack(await readPlainText(file));
    } catch {
      setError(T.IMPORT_FAILED);
      setPackBusy(false);
    } finally {
      input.value = '';
    }
  };

  const importPack = async (replace: boolean | null) => {
    const packJson = pendingPack;
    setPendingPack(null);
    if (packJson === null || replace === null) {
      setPackBusy(false);
      return;
    }
    try {
      const result = await importCurriculumPack(packJson, replace);
      setSuccess(T.importedMessage(result.documents, result.chunks, result.replaced));
      await load();
    } catch (e) {
      setError(failureText(e, T.IMPORT_FAILED));
    } finally {
      setPackBusy(false);
    }
  };

  const readyCount = useMemo(() => content.trim().length, [content]);
  const tooLong = content.length > EDITABLE_LENGTH;
  const subjectChoices = subjects.length > 0 ? subjects : [{ label: T.NO_SUBJECTS, value: '' }];

  return (
    <div className="mx-auto max-w-[1100px] space-y-6">
      <div className="flex flex-wrap items-start justify-between gap-4 md:flex-nowrap">
        <div className="flex min-w-0 items-start gap-3">
          <span className="flex size-11 shrink-0 items-center justify-center rounded-xl bg-primary/10 text-primary">
            <Library size={22} />
          </span>
          <div>
            <h1 className="text-2xl font-bold text-text-primary">{T.HEADING}</h1>
            <p className="text-sm text-text-secondary">{T.INTRO}</p>
          </div>
        </div>
        <div className="flex shrink-0 items-center gap-2">
          <Button variant="outline" size="sm" title={T.IMPORT_PACK_TIP} disabled={packBusy} onClick={() => packInput.current?.click()}>
            {packBusy ? <LoaderCircle size={16} className="animate-spin" /> : <Package size={16} />}
            {T.IMPORT_PACK}
          </Button>
          <Button variant="outline" size="sm" title={T.EXPORT_PACK_TIP} disabled={packBusy} onClick={() => void exportPack()}>
            <Download size={16} />
            {T.EXPORT_PACK}
          </Button>
          <div
            data-testid="library-counts"
            className="hidden items-center gap-2 rounded-xl bg-white px-3 py-1.5 text-sm text-text-secondary shadow-soft md:flex"
          >
            <Database size={16} className="text-primary" />
            {T.countsLine(counts.documents, counts.chunks)}
          </div>
          <input ref={packInput} type="file" accept=".json" hidden aria-label="Curriculum pack file" onChange={(e) => void readPack(e)} />
        </div>
      </div>

      <section className="rounded-xl bg-white p-6 shadow-soft">
        <h2 className="mb-4 text-lg font-semibold text-text-primary">{T.ADD_CARD}</h2>
        <div className="grid grid-cols-1 gap-3 md:grid-cols-2">
          <input
            aria-label="Document title"
            className={FIELD}
            value={title}
            onChange={(e) => setTitle(e.target.value)}
            placeholder={T.TITLE_PLACEHOLDER}
          />
          <Dropdown aria-label="Subject" options={subjectChoices} value={subject} onChange={setSubject} />
          <Dropdown aria-label="Class" options={CLASS_LEVEL_OPTIONS} value={classLevel} onChange={setClassLevel} />
          <Dropdown aria-label="Source type" options={T.SOURCE_TYPE_OPTIONS} value={sourceType} onChange={setSourceType} />
        </div>
        <textarea
          aria-label="Document text"
          rows={8}
          spellCheck={false}
          readOnly={tooLong}
          className={`${FIELD} mt-3 resize-y font-mono text-xs read-only:bg-bg-secondary`}
          value={tooLong ? `${content.slice(0, SHOWN_LENGTH)}…` : content}
          onChange={(e) => setContent(e.target.value)}
          placeholder={T.CONTENT_PLACEHOLDER}
        />
        <div className="mt-3 flex flex-wrap items-center gap-3">
          <Button variant="ghost" size="sm" disabled={reading} onClick={() => documentInput.current?.click()}>
            {reading ? <LoaderCircle size={16} className="animate-spin" /> : <Upload size={16} />}
            {T.UPLOAD}
          </Button>
          <input
            ref={documentInput}
            type="file"
            accept=".txt,.md,.doc,.docx"
            hidden
            aria-label="Document file"
            onChange={(e) => void readDocument(e)}
          />
          {readyCount > 0 && <span className="text-sm text-text-secondary">{T.charactersReady(readyCount)}</span>}
          {tooLong && <span className="text-sm text-text-muted">{T.LONG_TEXT_NOTE}</span>}
          <Button className="ml-auto" disabled={adding} onClick={() => void add()}>
            {adding ? T.ADDING : T.ADD}
          </Button>
        </div>
      </section>

      {(success || error) && (
        <div className="space-y-2">
          {success && (
            <Message tone="success" icon={<CircleCheck size={18} />}>
              {success}
            </Message>
          )}
          {error && (
            <Message tone="error" icon={<CircleAlert size={18} />}>
              {error}
            </Message>
          )}
        </div>
      )}

      <section className="rounded-xl bg-white p-6 shadow-soft">
        <h2 className="mb-4 text-lg font-semibold text-text-primary">
          {T.LIST_CARD}
          {documents.length > 0 && <span className="font-normal text-text-muted">({documents.length})</span>}
        </h2>
        {firstLoad ? (
          <div className="flex justify-center py-10 text-primary">
            <LoaderCircle size={28} className="animate-spin" aria-label="Loading" />
          </div>
        ) : documents.length === 0 ? (
          <div className="flex flex-col items-center gap-3 py-10 text-center text-text-secondary">
            <FileText size={36} className="text-text-muted" />
            <p className="max-w-md text-sm">{T.EMPTY_LIBRARY}</p>
          </div>
        ) : (
          <ul className="space-y-2">
            {documents.map((document) => (
              <li key={document.id} className="flex items-center gap-3 rounded-xl border border-border px-4 py-3">
                <div className="min-w-0 flex-1">
                  <p className="truncate font-medium text-text-primary">{document.title}</p>
                  <div className="mt-1 flex flex-wrap items-center gap-1.5">
                    {document.subject && <TagChip>{document.subject}</TagChip>}
                    {document.class_level && <TagChip>{document.class_level}</TagChip>}
                    <TagChip>{sourceTypeLabel(document.source_type)}</TagChip>
                    <span className="text-xs text-text-muted">{T.passagesOf(document.chunk_count)}</span>
                  </div>
                </div>
                <button
                  type="button"
                  title={T.REMOVE_TIP}
                  aria-label={T.REMOVE_TIP}
                  onClick={() => void remove(document)}
                  className="flex size-9 shrink-0 items-center justify-center rounded-lg text-text-muted transition-colors hover:bg-red-50 hover:text-red-600"
                >
                  <Trash2 size={18} />
                </button>
              </li>
            ))}
          </ul>
        )}
      </section>

      {pendingPack !== null && <ImportChoice onChoose={(replace) => void importPack(replace)} />}
    </div>
  );
}

/** A small grey pill label of the document list. */
function TagChip({ children }: { children: ReactNode }) {
  return (
    <span className="rounded-full bg-bg-secondary px-2 py-0.5 text-xs font-medium text-text-secondary">{children}</span>
  );
}

function Message({ tone, icon, children }: { tone: 'success' | 'error'; icon: ReactNode; children: ReactNode }) {
  return (
    <p
      role={tone === 'error' ? 'alert' : 'status'}
      className={
        tone === 'success'
          ? 'flex items-center gap-2 text-sm font-medium text-green-700'
          : 'flex items-center gap-2 text-sm font-medium text-red-600'
      }
    >
      <span className="shrink-0">{icon}</span>
      <span className="whitespace-pre-line">{children}</span>
    </p>
  );
}
