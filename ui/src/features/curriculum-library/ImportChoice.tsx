import { useEffect, useRef } from 'react';
import { Button } from '@/components/ui/Button';
import * as T from './texts';

/**
 * Asks, over the page, what a pack that has been read should do: replace the
 * library (`true`), add to it (`false`), or nothing at all (`null`). Escape
 * counts as Cancel.
 */
export function ImportChoice({ onChoose }: { onChoose: (replace: boolean | null) => void }) {
  const choose = useRef(onChoose);
  choose.current = onChoose;

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === 'Escape') choose.current(null);
    };
    document.addEventListener('keydown', onKey);
    return () => document.removeEventListener('keydown', onKey);
  }, []);

  return (
    <div className="fixed inset-0 z-[60] flex items-center justify-center bg-black/40 p-4 backdrop-blur-sm">
      <div
        role="alertdialog"
        aria-modal="true"
        aria-labelledby="import-question"
        className="w-full max-w-md rounded-2xl bg-white p-6 shadow-2xl"
      >
        <h2 id="import-question" className="text-lg font-semibold text-text-primary">
          {T.IMPORT_QUESTION}
        </h2>
        <ul className="mt-3 space-y-1 text-sm text-text-secondary">
          <li>{T.IMPORT_REPLACE_HINT}</li>
          <li>{T.IMPORT_ADD_HINT}</li>
        </ul>
        <div className="mt-6 flex justify-end gap-2">
          <Button autoFocus variant="ghost" size="sm" onClick={() => onChoose(null)}>
            {T.CANCEL}
          </Button>
          <Button variant="outline" size="sm" onClick={() => onChoose(false)}>
            {T.ADD_TO_LIBRARY}
          </Button>
          <Button size="sm" onClick={() => onChoose(true)}>
            {T.REPLACE}
          </Button>
        </div>
      </div>
    </div>
  );
}
