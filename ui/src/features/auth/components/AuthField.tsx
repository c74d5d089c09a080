import { useId, type InputHTMLAttributes, type ReactNode } from 'react';
import { Eye, EyeOff } from 'lucide-react';
import { cn } from '@/lib/cn';

export interface AuthFieldProps extends Omit<InputHTMLAttributes<HTMLInputElement>, 'onChange' | 'value'> {
  label: string;
  value: string;
  onChange: (value: string) => void;
  icon?: ReactNode;
  /** A control at the right end of the field, such as the show-password button. */
  trailing?: ReactNode;
}

export function AuthField({ label, value, onChange, icon, trailing, className, ...input }: AuthFieldProps) {
  const id = useId();
  return (
    <div className={className}>
      <label htmlFor={id} className="mb-1.5 block text-sm font-medium text-text-primary">
        {label}
      </label>
      <div className="relative">
        {icon && (
          <span className="pointer-events-none absolute inset-y-0 left-0 flex w-11 items-center justify-center text-text-muted">
            {icon}
          </span>
        )}
        <input
          id={id}
          value={value}
          onChange={(e) => onChange(e.target.value)}
          className={cn(
            'w-full rounded-lg border border-border bg-white py-2.5 text-text-primary outline-none transition',
            'placeholder:text-text-muted focus:border-primary focus:ring-2 focus:ring-primary/20',
            icon ? 'pl-11' : 'pl-4',
            trailing ? 'pr-11' : 'pr-4',
          )}
          {...input}
        />
        {trailing && <span className="absolute inset-y-0 right-0 flex w-11 items-center justify-center">{trailing}</span>}
      </div>
    </div>
  );
}

export function RevealButton({ shown, onToggle }: { shown: boolean; onToggle: () => void }) {
  return (
    <button
      type="button"
      aria-label={shown ? 'Hide password' : 'Show password'}
      onClick={onToggle}
      className="flex size-8 items-center justify-center rounded-md text-text-muted transition-colors hover:text-text-secondary"
    >
      {shown ? <EyeOff size={18} /> : <Eye size={18} />}
    </button>
  );
}
