// Times as the program stores them: RFC 3339 text, or the database's own
// "YYYY-MM-DD HH:MM:SS" in UTC without a zone, which not every web view reads.

const DATABASE_TIME = /^(\d{4}-\d{2}-\d{2})[ T](\d{2}:\d{2}(?::\d{2}(?:\.\d+)?)?)$/;

/** The moment a stored time names, or null when the text is not a time. */
export function parseStoredTime(text: string): Date | null {
  if (typeof text !== 'string' || text === '') return null;
  const zoneless = DATABASE_TIME.exec(text);
  const date = new Date(zoneless ? `${zoneless[1]}T${zoneless[2]}Z` : text);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** A stored time as a date in the web view's local format; text that is no time is shown as it is. */
export function formatStoredDate(text: string): string {
  const date = parseStoredTime(text);
  return date ? date.toLocaleDateString() : typeof text === 'string' ? text : '';
}
