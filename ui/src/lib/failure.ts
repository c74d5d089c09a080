/**
 * What a screen shows for a failed command: the command's own failure when it
 * is a text, otherwise the screen's fixed sentence for that step (outside the
 * desktop shell, for example, the failure is an error object).
 */
export function failureText(error: unknown, fallback: string): string {
  return typeof error === 'string' ? error : fallback;
}
