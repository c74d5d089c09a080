// Replies read defensively: a screen must not break on a record with a
// missing or null field, or on a list that is not a list.

/** The reply itself when it is a list, else an empty list. */
export function asList<T>(value: unknown): T[] {
  return Array.isArray(value) ? (value as T[]) : [];
}

/** A finite number, else 0. */
export function asNumber(value: unknown): number {
  return typeof value === 'number' && Number.isFinite(value) ? value : 0;
}

/** A text, else the empty text. */
export function asText(value: unknown): string {
  return typeof value === 'string' ? value : '';
}
