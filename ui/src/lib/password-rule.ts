// The one rule a new password must meet, wherever an account is made: sign-up and enrolment.

export const MIN_PASSWORD_LENGTH = 6;
export const PASSWORD_TOO_SHORT = 'Password must be at least 6 characters';

/** Whether a password is too short; characters are counted, not UTF-16 units. */
export function passwordTooShort(password: string): boolean {
  return Array.from(password).length < MIN_PASSWORD_LENGTH;
}
