/**
 * What a screen shows for a failed command. Inside the desktop shell a command fails with its own text,
 * which is shown unchanged. Any other failure (outside the shell the bridge fails with an error object,
 * for example) gives way to the step's fixed sentence when the step has one; a step that sets the failure
 * inside a sentence of its own gets the error's message, or the value written out.
 */
export function failureText(error: unknown, fallback?: string): string {
  if (typeof error === 'string') return error;
  if (fallback !== undefined) return fallback;
  return error instanceof Error ? error.message : String(error);
}
