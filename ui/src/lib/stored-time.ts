// Times as the program stores them. The database writes "YYYY-MM-DD HH:MM:SS"
// (datetime('now')), which is UTC but carries no zone: read naively, a browser
// would take it as local time. Every stored time is read through here before
// it is compared, counted with or formatted.

const SQLITE_TIME = /^(\d{4}-\d{2}-\d{2})[ T](\d{2}:\d{2}:\d{2}(?:\.\d+)?)$/;
const DATE_ONLY = /^\d{4}-\d{2}-\d{2}$/;

/**
 * The instant a stored time names, or null when the text is missing or is not
 * a time. A time without a zone is UTC; one with a zone (RFC 3339) keeps it.
 */
export function readStoredTime(text: string | null | undefined): Date | null {
  if (typeof text !== 'string') return null;
  const value = text.trim();
  const naive = SQLITE_TIME.exec(value);
  let iso: string;
  if (naive) iso = `${naive[1]}T${naive[2]}Z`;
  else if (DATE_ONLY.test(value)) iso = `${value}T00:00:00Z`;
  else if (/^\d{4}-\d{2}-\d{2}T.+(?:Z|[+-]\d{2}:\d{2})$/i.test(value)) iso = value;
  else return null;
  const date = new Date(iso);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** The UTC calendar date of an instant, as YYYY-MM-DD. */
export function utcDate(when: Date): string {
  return when.toISOString().slice(0, 10);
}
