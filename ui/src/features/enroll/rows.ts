// The entry rows of a batch and the user names generated from full names.

export interface EntryRow {
  fullName: string;
  username: string;
  classLevel: string;
}

export const EMPTY_ROW: EntryRow = { fullName: '', username: '', classLevel: 'Pry 5' };

/** "Ada  Obi" → "ada.obi": lower case, each run of white space a dot, nothing but a-z and dots kept. */
export function usernameFrom(fullName: string): string {
  return fullName
    .toLowerCase()
    .replace(/\s+/gu, '.')
    .replace(/[^a-z.]/gu, '');
}

/** The rows worth sending, as [full name, user name, class level]; rows missing either name are left out. */
export function batchOf(rows: EntryRow[]): [string, string, string][] {
  return rows
    .map((row): [string, string, string] => [row.fullName.trim(), row.username.trim(), row.classLevel])
    .filter(([fullName, username]) => fullName !== '' && username !== '');
}
