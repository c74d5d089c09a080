import { useEffect, useRef, useState, type ReactNode } from 'react';
import { LogOut } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { cn } from '@/lib/cn';
import { useAuthStore } from '@/stores/auth-store';

export interface UserMenuProps {
  /** The avatar button's content. */
  trigger: ReactNode;
  triggerLabel: string;
  name: string;
  roleLabel: string;
  /** Items between the name and "Sign out"; each gets `close` to shut the menu. */
  children: (close: () => void) => ReactNode;
}

/** The avatar button and its menu, closed by a press anywhere outside both. */
export function UserMenu({ trigger, triggerLabel, name, roleLabel, children }: UserMenuProps) {
  const [open, setOpen] = useState(false);
  const boxRef = useRef<HTMLDivElement>(null);
  const logout = useAuthStore((s) => s.logout);
  const navigate = useNavigate();

  useEffect(() => {
    if (!open) return;
    const onMouseDown = (event: MouseEvent) => {
      if (boxRef.current && !boxRef.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onMouseDown);
    return () => document.removeEventListener('mousedown', onMouseDown);
  }, [open]);

  const close = () => setOpen(false);

  return (
    <div ref={boxRef} className="relative">
      <button
        type="button"
        aria-label={triggerLabel}
        aria-haspopup="menu"
        aria-expanded={open}
        onClick={() => setOpen((o) => !o)}
        className="flex items-center gap-2 rounded-full p-0.5 transition-colors hover:bg-black/5"
      >
        {trigger}
      </button>
      {open && (
        <div
          role="menu"
          className="absolute right-0 top-full z-50 mt-2 w-52 overflow-hidden rounded-xl border border-border bg-white py-1.5 shadow-lg"
        >
          <div className="border-b border-border px-4 pb-2.5 pt-1.5">
            <p className="truncate font-semibold text-text-primary">{name}</p>
            <p className="text-xs text-text-muted">{roleLabel}</p>
          </div>
          <div className="py-1">{children(close)}</div>
          <div className="border-t border-border pt-1">
            <MenuItem
              icon={<LogOut size={16} />}
              className="text-red-600 hover:bg-red-50"
              onClick={() => {
                logout();
                navigate('/login');
              }}
            >
              Sign out
            </MenuItem>
          </div>
        </div>
      )}
    </div>
  );
}

export function MenuItem({
  icon,
  children,
  onClick,
  className,
}: {
  icon?: ReactNode;
  children: ReactNode;
  onClick?: () => void;
  className?: string;
}) {
  return (
    <button
      type="button"
      role="menuitem"
      onClick={onClick}
      className={cn(
        'flex w-full items-center gap-3 px-4 py-2 text-left text-sm transition-colors',
        className ?? 'text-text-primary hover:bg-bg-secondary',
      )}
    >
      {icon && <span className="flex shrink-0 text-current opacity-80">{icon}</span>}
      {children}
    </button>
  );
}
