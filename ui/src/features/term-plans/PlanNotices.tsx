import { CircleAlert, X } from 'lucide-react';
import type { PlanNotice } from './plan-work';
import * as T from './texts';

/**
 * What the model's work could not do, in the flow of the page where it is about (under its week's row, or
 * in that week's notes), so that it never lies over anything; each stays until dismissed.
 */
export function PlanNotices({ notices, onDismiss }: { notices: PlanNotice[]; onDismiss: (id: number) => void }) {
  if (notices.length === 0) return null;
  return (
    <div className="space-y-2">
      {notices.map((notice) => (
        <div
          key={notice.id}
          role="alert"
          className="flex items-start gap-2 rounded-xl border border-amber-200 bg-amber-50 px-4 py-3 text-sm text-amber-900"
        >
          <CircleAlert size={16} className="mt-0.5 shrink-0 text-amber-600" />
          <p className="min-w-0 flex-1 break-words">{notice.text}</p>
          <button
            type="button"
            aria-label={T.DISMISS}
            onClick={() => onDismiss(notice.id)}
            className="flex size-6 shrink-0 items-center justify-center rounded-full text-amber-700 hover:bg-amber-100 hover:text-amber-900"
          >
            <X size={14} />
          </button>
        </div>
      ))}
    </div>
  );
}
