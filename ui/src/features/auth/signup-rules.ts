import { PASSWORD_TOO_SHORT, passwordTooShort } from '@/lib/password-rule';

export { PASSWORD_TOO_SHORT };
export const PASSWORDS_DIFFER = 'Passwords do not match';

/** User names are kept in lower case without any white space, inner ones included. */
export function normaliseUsername(typed: string): string {
  return typed.toLowerCase().replace(/\s/gu, '');
}

/** What stops a sign-up before anything is sent, or null. A mismatch is reported first. */
export function signupProblem(password: string, confirmation: string): string | null {
  if (password !== confirmation) return PASSWORDS_DIFFER;
  if (passwordTooShort(password)) return PASSWORD_TOO_SHORT;
  return null;
}
