import type { ReactNode } from 'react';

/** A screen's main heading beside its icon, drawn in primary. */
export function PageTitle({ icon, children }: { icon: ReactNode; children: ReactNode }) {
  return (
    <div className="flex items-center gap-3">
      <span className="flex text-primary">{icon}</span>
      <h1 className="text-2xl font-bold text-text-primary">{children}</h1>
    </div>
  );
}
