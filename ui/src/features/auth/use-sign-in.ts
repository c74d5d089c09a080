import { useRef, useState } from 'react';
import { useNavigate } from 'react-router-dom';
import type { AuthResponse } from '@/lib/types';
import { homePathFor, useAuthStore } from '@/stores/auth-store';

/**
 * The step that the sign-in and sign-up forms share. One call at a time: a reply that signs the account
 * in takes it to its home screen, a refusal shows the reply's message unchanged, and a call that fails
 * shows `failedText`.
 */
export function useSignIn(failedText: string) {
  const storeLogin = useAuthStore((s) => s.login);
  const navigate = useNavigate();
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const pending = useRef(false);

  /** Sends `call`, unless a call is on its way; a `problem` found before sending is shown instead. */
  const signIn = async (call: () => Promise<AuthResponse>, problem: string | null = null) => {
    if (pending.current) return;
    setError(problem ?? '');
    if (problem) return;
    pending.current = true;
    setBusy(true);
    try {
      const reply = await call();
      if (reply.success) {
        storeLogin(reply.user);
        navigate(homePathFor(reply.user.role));
      } else {
        setError(reply.message);
      }
    } catch {
      setError(failedText);
    } finally {
      pending.current = false;
      setBusy(false);
    }
  };

  return { error, busy, signIn };
}
