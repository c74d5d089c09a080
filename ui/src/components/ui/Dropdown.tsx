import { useEffect, useId, useRef, useState, type ReactNode } from 'react';
import { ChevronDown } from 'lucide-react';
import { cn } from '@/lib/cn';

export interface DropdownOption {
  label: string;
  value: string;
  icon?: ReactNode;
  disabled?: boolean;
}

export interface DropdownProps {
  options: DropdownOption[];
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
  icon?: ReactNode;
  disabled?: boolean;
  className?: string;
  size?: 'sm' | 'md';
  /** Accessible name of the trigger, for screens that show their label elsewhere. */
  'aria-label'?: string;
  id?: string;
}

const TRIGGER_SIZES = { sm: 'px-3 py-2 text-xs', md: 'px-4 py-2.5 text-sm' } as const;
const OPTION_SIZES = { sm: 'px-3 py-1.5 text-xs', md: 'px-4 py-2.5 text-sm' } as const;

export function Dropdown({
  options,
  value,
  onChange,
  placeholder = 'Select...',
  icon,
  disabled = false,
  className,
  size = 'md',
  id,
  'aria-label': ariaLabel,
}: DropdownProps) {
  const [open, setOpen] = useState(false);
  const boxRef = useRef<HTMLDivElement>(null);
  const listId = useId();
  const selected = options.find((o) => o.value === value);

  // A press anywhere outside closes the list; observed on mouse down so the
  // list is gone before a click elsewhere takes effect.
  useEffect(() => {
    const onMouseDown = (event: MouseEvent) => {
      if (boxRef.current && !boxRef.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener('mousedown', onMouseDown);
    return () => document.removeEventListener('mousedown', onMouseDown);
  }, []);

  return (
    <div ref={boxRef} className={cn('relative', className)}>
      <button
        type="button"
        id={id}
        aria-label={ariaLabel}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        disabled={disabled}
        onClick={() => setOpen((o) => !o)}
        className={cn(
          'flex w-full items-center gap-2 rounded-xl border bg-white text-left font-medium transition-all duration-200',
          'outline-none hover:shadow-md focus:border-primary focus:ring-2 focus:ring-primary/20',
          open ? 'border-primary ring-2 ring-primary/20' : 'border-border',
          'disabled:cursor-not-allowed disabled:opacity-50 disabled:hover:shadow-none',
          TRIGGER_SIZES[size],
        )}
      >
        {icon && <span className="flex shrink-0 text-text-secondary">{icon}</span>}
        {selected?.icon && <span className="flex shrink-0">{selected.icon}</span>}
        <span className={cn('min-w-0 flex-1 truncate', !selected && 'text-text-muted')}>
          {selected ? selected.label : placeholder}
        </span>
        <ChevronDown
          size={size === 'sm' ? 14 : 16}
          className={cn('shrink-0 text-text-secondary transition-transform duration-200', open && 'rotate-180')}
        />
      </button>

      {open && (
        <div
          id={listId}
          role="listbox"
          className="absolute left-0 top-full z-50 mt-1.5 max-h-60 w-full min-w-40 overflow-y-auto rounded-xl border border-border bg-white py-1 shadow-lg"
        >
          {options.map((option, i) => {
            const isSelected = option.value === value;
            return (
              <button
                key={`${option.value}-${i}`}
                type="button"
                role="option"
                aria-selected={isSelected}
                aria-disabled={option.disabled || undefined}
                onClick={() => {
                  if (option.disabled) return;
                  onChange(option.value);
                  setOpen(false);
                }}
                className={cn(
                  'flex w-full items-center gap-2 text-left transition-colors',
                  OPTION_SIZES[size],
                  isSelected ? 'bg-primary/10 font-medium text-primary' : 'text-text-primary hover:bg-bg-secondary',
                  option.disabled && 'cursor-not-allowed opacity-40 hover:bg-transparent',
                )}
              >
                {option.icon && <span className="flex shrink-0">{option.icon}</span>}
                <span className="truncate">{option.label}</span>
              </button>
            );
          })}
        </div>
      )}
    </div>
  );
}
