// Each line of Nyela's answer in its one place, and the rows shown from them: a line the reading placed nowhere goes
// into the row of the line written before it. A row's text is its lines in the order written, each without its dress
// (`dressLine`), one under a model's own key after that key ("Teacher activity: Shows an orange."). No line is shown
// twice, and none is left out but those the reading placed elsewhere.

import type { Apart } from './find';
import { append } from './append';
import type { Row, RowLines } from './item';
import { dressLine } from './markdown';
import { firstLineMinutes, onlyMinutes } from './minutes';
import { isParticularValue, noteSection, withoutMark } from './sections';
import type { Origins } from './origin';
import { unbracketed, withoutPlace } from './words';

/** Where a line of the answer is: in a row (its title, minutes or text), or elsewhere. */
export type Place =
  | { kind: 'title' | 'minutes' | 'text'; row: number }
  | { kind: 'objectives' | 'aside' | 'presentation' }
  /** A part's name said again (over another of its steps, in a list of the stages' names), or its place alone. */
  | { kind: 'title again' };

/** A row before its text is shown, with the lines it holds. */
export type HeldRow = Row & { lines?: RowLines };

// What parts the particulars of a note written on one line ("Mathematics · JSS1 · Second Term").
const PARTICULARS = /\s*(?:[|,•·–—]|\s-\s)\s*/u;

/**
 * Whether a line is a section that has no field on the screen, whole on its line: minutes ("Duration: 40 minutes"),
 * a section's name with what it holds ("Class: JSS1"), or particulars without their names, one at least a class, a
 * term, a date or minutes, the others given elsewhere in the answer (`particulars`: its subject, its topic).
 */
function asideLine(line: string, particulars: Set<string>): boolean {
  if (firstLineMinutes(unbracketed(line))?.rest === '') return true;
  const section = noteSection(withoutMark(line));
  if (section !== null) return !section.sentence && section.kind !== 'objectives';
  const pieces = line.split(PARTICULARS).map((piece) => piece.trim()).filter((piece) => piece !== '');
  const particular = (piece: string) => isParticularValue(piece) || onlyMinutes(piece) !== null;
  return pieces.length > 1 && pieces.some(particular) && pieces.every((piece) => particular(piece) || particulars.has(piece.toLowerCase()));
}

/**
 * The line that titles a note written as one text, as a title heading would ("PRACTICAL: DETERMINATION OF g USING A
 * SIMPLE PENDULUM" over "Class: SS 2"): the note's first line, read into no place, a name rather than a sentence, with
 * the note's particulars or other asides straight under it; null when the note opens otherwise.
 */
function titleLine(origins: Origins, places: Map<number, Place>): number | null {
  const [first, next] = origins.lines.flatMap((line, id) => (line.text.trim() !== '' ? [id] : []));
  if (first === undefined || next === undefined) return null;
  const line = origins.lines[first];
  const shown = shownLine(origins, first);
  const named = shown.length <= 80 && /\p{L}/u.test(shown) && !/[.!?:;]["”’)]*$/u.test(shown) && !/[.!?]\s/.test(shown);
  const heads = !line.single && origins.lines[next].string === line.string && places.get(next)?.kind === 'aside';
  return named && heads ? first : null;
}

// A thematic break: three or more of one mark, "-", "*" or "_", spaces between them allowed.
const RULE = /^\s*([-*_])(?:\s*\1){2,}\s*$/;

/**
 * The model's own words round a note written as one text, set off by a rule ("Sure! Here is…" over "---", "I hope
 * this helps!" under it): the lines before the first rule, or after the last, where a stage is named on the rule's
 * other side and each line's row has text there too.
 */
function modelsWords(origins: Origins, places: Map<number, Place>): number[] {
  const texts = new Map<number, number[]>();
  origins.lines.forEach((line, id) => {
    if (line.single || line.text.trim() === '') return;
    if (!texts.has(line.string)) texts.set(line.string, []);
    texts.get(line.string)!.push(id);
  });
  const words: number[] = [];
  const rule = (id: number) => RULE.test(origins.lines[id].text) && places.get(id)?.kind === 'presentation';
  const titled = (ids: number[]) => ids.some((id) => places.get(id)?.kind === 'title');
  // A line of a row's text whose row has text on the note's side of the rule too: the rule parts no stage's name
  // from its text ("### Evaluation" over "---" over its questions).
  const rowOf = (id: number) => {
    const place = places.get(id);
    return place?.kind === 'text' ? place.row : -1;
  };
  const spoken = (edge: number[], beyond: number[]) => {
    const rows = new Set(beyond.map(rowOf));
    return edge.every((id) => rowOf(id) >= 0 && rows.has(rowOf(id)));
  };
  for (const ids of texts.values()) {
    const first = ids.findIndex(rule);
    if (first < 0) continue;
    const last = ids.length - 1 - [...ids].reverse().findIndex(rule);
    for (const [edge, beyond] of [[ids.slice(0, first), ids.slice(first + 1)], [ids.slice(last + 1), ids.slice(0, last)]]) {
      if (edge.length > 0 && titled(beyond) && spoken(edge, beyond)) append(words, edge);
    }
  }
  return words;
}

/** How a line of the answer is shown: as written, its dress taken off, after the key it stands under when `label`. */
function shownLine(origins: Origins, id: number, label?: string): string {
  const line = origins.lines[id];
  const shown = line.shown ?? dressLine(line.text);
  return shown === '' || label === undefined ? shown : `${label}: ${shown}`;
}

/**
 * The rows with their text shown from the lines they hold, every line of the answer in one place. `apart` are the
 * lines the reading placed outside the rows on purpose.
 */
export function placeLines(rows: HeldRow[], apart: Apart, origins: Origins): { rows: Row[]; places: Map<number, Place> } {
  const places = new Map<number, Place>();
  const put = (ids: number[], place: Place) => {
    for (const id of ids) if (id >= 0 && id < origins.lines.length && !places.has(id)) places.set(id, place);
  };
  const held: number[][] = rows.map(() => []);
  rows.forEach((row, i) => {
    for (const kind of ['title', 'minutes', 'text'] as const) if (row.lines) put(row.lines[kind], { kind, row: i });
  });
  for (const kind of ['objectives', 'aside', 'presentation'] as const) put(apart[kind], { kind });
  origins.lines.forEach((line, id) => {
    if (line.presentation || line.placed === 'presentation') put([id], { kind: 'presentation' });
    else if (line.placed === 'title') put([id], { kind: 'title again' });
  });
  // A line read into no place goes into the row of the line written before it, unless it is a section that has no
  // field on the screen, whole on its line ("Class: JSS1", "Duration: 40 minutes", "Mathematics · Pry 5 · 45
  // minutes"), or only names a row again (a list of the stages' names beside the stages).
  const shownOf = (id: number) => shownLine(origins, id);
  const particulars = new Set([...places].filter(([, place]) => place.kind === 'aside').map(([id]) => shownOf(id).toLowerCase()));
  const titles = new Set(rows.map((row) => row.title.toLowerCase()));
  let last = 0;
  const unread = new Set<number>();
  origins.lines.forEach((line, id) => {
    const place = places.get(id);
    if (place !== undefined) {
      if ('row' in place) last = place.row;
      return;
    }
    if (line.text.trim() === '') return;
    const shown = shownOf(id);
    if (asideLine(shown, particulars)) places.set(id, { kind: 'aside' });
    else if (titles.has(shown.replace(/[.:]$/, '').toLowerCase()) || withoutPlace(shown) === '') places.set(id, { kind: 'title again' });
    else if (rows.length > 0) {
      places.set(id, { kind: 'text', row: last });
      unread.add(id);
    }
  });
  const title = titleLine(origins, places);
  if (title !== null && unread.has(title)) places.set(title, { kind: 'aside' });
  for (const id of modelsWords(origins, places)) places.set(id, { kind: 'aside' });
  places.forEach((place, id) => {
    if (place.kind === 'text') held[place.row].push(id);
  });
  const shown = rows.map((row, i): Row => {
    // A line that names or times the row and says more shows what it says more where it stands.
    const own = (at: number) => {
      const place = places.get(at);
      return place !== undefined && 'row' in place && place.row === i;
    };
    const cuts = new Map((row.lines?.cuts ?? []).filter(({ at }) => own(at)).map(({ at, rest }) => [at, rest]));
    const text = [...new Set([...held[i], ...cuts.keys()])]
      .sort((a, b) => a - b)
      .flatMap((id) => cuts.get(id) ?? [shownLine(origins, id, apart.labels.get(id))])
      .flatMap((line) => line.split('\n'))
      .map((line) => line.trim())
      .filter((line) => line !== '');
    return { title: row.title, duration: row.duration, description: text.join('\n') };
  });
  return { rows: shown, places };
}
