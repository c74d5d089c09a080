import type { ReactNode } from 'react';
import { NavLink } from 'react-router-dom';
import { Logo } from '@/components/ui/Logo';
import { cn } from '@/lib/cn';
import { useHeightVar } from '@/lib/height-var';

export interface NavItem {
  label: string;
  to: string;
  icon?: ReactNode;
  /** Highlighted only on the path itself, not below it. */
  exact?: boolean;
}

/**
 * The sticky bar both headers share: logo and name, the navigation links, and
 * the header's own buttons on the right. Below 768 px the links move to a
 * second, sideways-scrolling row. Its height is kept in --app-header-height, for what sticks below it.
 * It is opaque: a translucent bar lets the page scrolled beneath it show through its links, and the
 * web view of the desktop window draws no blur behind it.
 */
export function HeaderBar({ items, children }: { items: NavItem[]; children: ReactNode }) {
  const publishHeight = useHeightVar('--app-header-height');
  return (
    <header ref={publishHeight} className="sticky top-0 z-40 border-b border-border/70 bg-white">
      <div className="mx-auto flex max-w-[1400px] items-center gap-6 px-6 py-3">
        <div className="flex shrink-0 items-center gap-2.5">
          <Logo size={32} />
          <span className="text-lg font-bold tracking-tight text-text-primary">Orvane</span>
        </div>
        <nav aria-label="Main" className="hidden items-center gap-1 md:flex">
          {items.map((item) => (
            <HeaderLink key={item.to} item={item} />
          ))}
        </nav>
        <div className="ml-auto flex items-center gap-1.5">{children}</div>
      </div>
      <nav aria-label="Main" className="flex gap-1 overflow-x-auto px-4 pb-2 md:hidden">
        {items.map((item) => (
          <HeaderLink key={item.to} item={item} compact />
        ))}
      </nav>
    </header>
  );
}

function HeaderLink({ item, compact = false }: { item: NavItem; compact?: boolean }) {
  return (
    <NavLink
      to={item.to}
      end={item.exact}
      className={({ isActive }) =>
        cn(
          'flex shrink-0 items-center gap-2 rounded-lg font-medium whitespace-nowrap transition-colors',
          compact ? 'px-3 py-1.5 text-xs' : 'px-4 py-2 text-sm',
          isActive ? 'bg-bg-secondary text-primary' : 'text-text-secondary hover:text-text-primary',
        )
      }
    >
      {item.icon}
      {item.label}
    </NavLink>
  );
}

export function IconButton({ label, children }: { label: string; children: ReactNode }) {
  return (
    <button
      type="button"
      aria-label={label}
      className="relative flex size-9 items-center justify-center rounded-full text-text-secondary transition-colors hover:bg-black/5 hover:text-text-primary"
    >
      {children}
    </button>
  );
}
