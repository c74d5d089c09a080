export const PASSWORDS_DIFFER = 'Passwords do not match';
export const PASSWORD_TOO_SHORT = 'Password must be at least 6 characters';
export const MIN_PASSWORD_LENGTH = 6;

/** User names are kept in lower case without any white space, inner ones included. */
export function normaliseUsername(typed: string): string {
  return typed.toLowerCase().replace(/\s/gu, '');
}

/** What stops a sign-up before anything is sent, or null. A mismatch is reported first. */
export function signupProblem(password: string, confirmation: string): string | null {
  if (password !== confirmation) return PASSWORDS_DIFFER;
  if (Array.from(password).length < MIN_PASSWORD_LENGTH) return PASSWORD_TOO_SHORT;
  return null;
}
