import type { ReactNode } from 'react';
import { Logo } from '@/components/ui/Logo';

// Two soft glows of the brand colours behind the card. Gradients, not blurred
// shapes: they cost next to nothing to paint.
const BACKDROP = {
  backgroundImage:
    'radial-gradient(circle at 8% 12%, rgb(102 187 106 / 0.22), transparent 38%), ' +
    'radial-gradient(circle at 92% 92%, rgb(255 143 0 / 0.14), transparent 36%)',
};

/** The frame of the sign-in and sign-up screens: brand above a white card. */
export function AuthScreen({ tagline, children }: { tagline: string; children: ReactNode }) {
  return (
    <div className="flex min-h-screen items-center justify-center bg-bg-app px-4 py-10" style={BACKDROP}>
      <div className="w-full max-w-md">
        <div className="mb-8 flex flex-col items-center text-center">
          <Logo size={48} />
          <h1 className="mt-3 text-3xl font-bold tracking-tight text-text-primary">Orvane</h1>
          <p className="mt-1 text-text-secondary">{tagline}</p>
        </div>
        <div className="rounded-xl border border-white/60 bg-white p-8 shadow-card">{children}</div>
      </div>
    </div>
  );
}

export function CardTitle({ icon, children }: { icon: ReactNode; children: ReactNode }) {
  return (
    <div className="mb-6 flex items-center gap-3">
      <span className="flex size-10 items-center justify-center rounded-lg bg-primary/10 text-primary">{icon}</span>
      <h2 className="text-2xl font-bold text-text-primary">{children}</h2>
    </div>
  );
}

export function ErrorBox({ message }: { message: string }) {
  if (!message) return null;
  return (
    <div role="alert" className="rounded-lg border border-red-200 bg-red-50 px-4 py-3 text-sm text-red-700">
      {message}
    </div>
  );
}
