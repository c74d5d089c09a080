// Counts, line by line, where the lesson planner puts what Nyela wrote, over every note of the corpora
// (src/testdata/lesson-planner/corpus): each line of each text of an answer read as JSON, with the place the reading
// gave it (a row's title, minutes or text, the objectives, a section with no field on the screen, a field of how a
// step looks), each checked against the source line as the planner's dress shows it (`dressLine`), not against the
// reading's own idea of the line:
// - a line of a row's text is looked for in the rows: as written (a line of a row is exactly that); changed (no
//   line is, but one holds its words, its marks, case or spacing changed); doubled (shown more often than the answer
//   writes it); lost (nothing shown holds its words);
// - a line set aside must stand in a named section that has no field on the screen, by this script's own closed list
//   (the materials and resources, the references, the previous knowledge and entry behaviour, the assignment and
//   homework, the note's particulars, totals, minutes given apart), under its key or its heading in the text, or be
//   such a heading: a line set aside under any other name is lost;
// - a line of how a step looks must be such a field (its action or type, id, colour, image, voice, effect, words to
//   highlight, a length in milliseconds), or only lay the note out: a rule under a heading of words, the header of a
//   table whose rows are the stages, a heading over the list of stages;
// - a line of the objectives must be shown whole in the objectives, or be their heading or lead-in, each objective the
//   note parts it into (by its marks, lines and semicolons) whole in one objective shown, never in pieces;
// - a line of a row's title must be that title, its minutes and the labels of its place aside, and what it says
//   more must be in the row's text; a key point or a line of a text that says what happens is no title, but misplaced.
// - a line that times a row must give minutes apart from what happens: minutes said inside a sentence or a numbered
//   step of the row's text ("1. Soak the raffia for 10 minutes.") or a total are no stage's own;
// - a row's title is no cut copy of a line: no "…" and no half of a character, and no sentence of the answer with its
//   stop taken off while the sentence itself is shown nowhere in the row.
// Each line that breaks its check is listed with its note, its place and the reason, for use as an oracle.
// Run: cd ui && npx vite-node scripts/planner-lines.ts [--against FILE] [--notes FILE] [words of a note's name]
// With --against, the rows of an earlier reader (a JSON file of {name: {objectives, activities}}, as
// scripts/planner-dump.ts writes it) are measured against the same places. With --notes, the notes checked are those
// of a JSON file of [{name, reply, chosen}] (scripts/planner-examples.json holds answers that once read wrong), not
// the corpora; words after the options check only the notes whose names hold them.

import { readFileSync } from 'node:fs';
import { readPlaced } from '../src/features/lesson-planner/answer';
import { dressLine } from '../src/features/lesson-planner/markdown';
import { plainFormula } from '../src/features/lesson-planner/tex';
import type { AnswerPlan, Placed } from '../src/features/lesson-planner/answer';
import { NOTES } from './planner-notes';

const args = process.argv.slice(2);
/** The value given after an option, and the arguments left without the two. */
function option(name: string): string | null {
  const at = args.indexOf(name);
  if (at < 0) return null;
  const [value] = args.splice(at, 2).slice(1);
  return value ?? null;
}
const againstFile = option('--against');
const notesFile = option('--notes');
const earlier: Record<string, AnswerPlan> | null = againstFile === null ? null : JSON.parse(readFileSync(againstFile, 'utf8'));
const notes: { name: string; reply: unknown; chosen: number }[] = notesFile === null ? NOTES : JSON.parse(readFileSync(notesFile, 'utf8'));
const only = args.join(' ').toLowerCase();

/** A line's words, as lines are compared loosely: a script's mark counts for nothing ("x^2" is "x²", "H_2O" "H₂O"). */
const words = (text: string) => text.normalize('NFKC').toLowerCase().replace(/[\^_{}]/g, '').replace(/[^\p{L}\p{N}]+/gu, ' ').trim();
/** A key as it is compared: in small letters, without blanks, "_" and "-". */
const keyName = (key: string) => key.toLowerCase().replace(/[\s_-]+/g, '');

// ---- Where each line stands in the answer, found apart from the reading ----

/** One line of the answer, with the keys of the JSON that hold it (an item of a list as "#"). */
interface Source {
  text: string;
  path: string[];
  /** Its text's number in the answer, and its line in that text. */
  string: number;
  line: number;
  /** Whether its text is one line. */
  single: boolean;
  /** The record that holds its text, if one does. */
  holder?: Record<string, unknown>;
  /** For a cell of the first of a list of rows, the number of the first line of the row under it. */
  rowUnder?: number;
  /** What each key of its path holds: the value under `path[i]` is `under[i]`. */
  under: unknown[];
}

/**
 * An answer's JSON: the whole text, else JSON written between code fences with words around it, else what stands from
 * its first "{" or "[" to the last that closes it, after a model's greeting; undefined for none.
 */
function parsed(reply: string): unknown {
  const fenced = /```(?:json)?[^\S\n]*\n([^]*?)\n[^\S\n]*```/i.exec(reply)?.[1];
  const first = reply.search(/[{[]/);
  const braced = first < 0 ? undefined : reply.slice(first, reply.lastIndexOf(reply[first] === '{' ? '}' : ']') + 1);
  for (const text of [reply, fenced, braced]) {
    try {
      if (text !== undefined) return JSON.parse(text);
    } catch {
      // Not JSON: the next is tried.
    }
  }
  return undefined;
}

/** The lines of an answer in the order the reading numbers them: each text's lines, the texts as written. */
function sources(reply: unknown): Source[] {
  let value = reply;
  if (typeof reply === 'string') {
    value = parsed(reply);
    if (value === undefined) return [];
  }
  // A JSON text read as a note is read as the note of a record.
  if (typeof value === 'string') value = { lesson_note: value };
  const found: Source[] = [];
  let strings = 0;
  const walk = (v: unknown, path: string[], holder?: Record<string, unknown>, under: unknown[] = []) => {
    if (typeof v === 'string') {
      const string = strings++;
      const lines = v.replace(/\r\n?/g, '\n').split('\n');
      lines.forEach((text, line) => found.push({ text, path, string, line, single: lines.length === 1, holder, under }));
    } else if (Array.isArray(v)) {
      const headed = v.length > 1 && Array.isArray(v[0]) && v[0].every((cell: unknown) => typeof cell === 'string') && Array.isArray(v[1]);
      const first = found.length;
      v.forEach((item, i) => {
        if (headed && i === 1) for (let k = first; k < found.length; k++) found[k].rowUnder = found.length;
        walk(item, [...path, '#'], undefined, [...under, item]);
      });
    }
    else if (typeof v === 'object' && v !== null) {
      for (const [key, item] of Object.entries(v)) walk(item, [...path, key], v as Record<string, unknown>, [...under, item]);
    }
  };
  walk(value, []);
  return found;
}

// The keys of what is said aloud over a step, a slide or a segment.
const SAID_KEY = /^(?:narration|speech|say|said|voiceover|script|speakernotes|notes)$/;

// ---- Sections that have no field on the screen: this script's own closed list, apart from the reader's ----

const ASIDE_NAME = new RegExp(
  `^(?:${[
    // The materials and resources.
    '(?:teaching|learning|instructional|teaching and learning|teaching/learning)?\\s*(?:materials?|resources?|aids?)(?: needed| required| used)?',
    'apparatus|equipment|things needed|what you need',
    // In Hausa and Yoruba (read without tones): "Kayan koyarwa", "Ohun èlò ìkọ́ni".
    'kayan koyarwa|ohun elo(?: ikoni)?',
    // In French: "Matériel didactique", "Supports pédagogiques".
    '(?:materiels?|supports?)(?: didactiques?| pedagogiques?)?',
    // The references.
    'references?|sources?|bibliography|textbooks?|reference books?|further reading|reading list|(?:bible|scripture|quran|qur.an)\\s*(?:passages?|references?|texts?)',
    // The previous knowledge and entry behaviour.
    '(?:previous|prior|relevant|pre-?requisite|entry)\\s*(?:knowledge|behaviou?rs?|skills?)|entry behaviou?r|prerequisites?|assumed knowledge|rpk',
    // The assignment and homework.
    'assignments?|home\\s*work|take[- ]home(?: assignment)?',
    // In French (read without accents): "Devoir", "Travail à la maison".
    'devoirs?(?: a la maison)?|travail a la maison',
    // In Hausa, Igbo and Yoruba (read without tones): "Aikin gida", "Ọrụ ụlọ", "Iṣẹ́ àṣetiléwá".
    'aikin gida|oru ulo|ise asetilewa',
    // Totals.
    'total(?: time| duration| minutes)?',
    // Minutes given apart from the stages.
    'time allocation|time allotment|time breakdown|timing|timings',
  ].join('|')})$`,
  'i',
);
// The particulars of a lesson note.
const PARTICULAR_NAME =
  /^(?:subject|class|class ?level|level|grade|form|(?:lesson )?topic|sub[- ]?topic|(?:lesson )?title|lesson|lesson plan|lesson note|theme|unit|duration|time|lesson duration|time allowed|(?:estimated|suggested) (?:time|duration)|date|day|term|week|period|session|teacher|name of teacher|school|name of school|venue|age|average age|sex|gender|number of (?:pupils|students|learners)|class size|enrolment|strand|sub[- ]?strand|klas|oge|isiokwu|lokaci|maudu(?:'?i)?|kilaasi|ori-?oro|eko|akoko|duree|classe|matiere|niveau|lecon|theme)$/i;
// A name without its tones and dots, as the names in Yoruba and Igbo above are written.
const toneless = (name: string) => name.trim().normalize('NFD').replace(/\p{M}/gu, '');
// A name may have a note in brackets after it ("Iṣẹ́ Àṣetiléwá (Assignment)"); minutes in them make it a stage's.
const asideName = (name: string) => ASIDE_NAME.test(toneless(name).replace(/\s*\([^()\d]*\)$/, ''));
// The keys of a section's own minutes: {"stage": "Resources", "time": "10 mins", …} is a stage, whatever its name.
const MINUTES_KEY = /^(?:time|duration|minutes|mins|timing|timeallotted|timeallocated|timeallowed|length)$/;
/** Whether a record gives minutes of its own: a section so timed is a stage, never an aside. */
const timedRecord = (value: unknown) => typeof value === 'object' && value !== null && !Array.isArray(value) &&
  Object.entries(value).some(([key, v]) => MINUTES_KEY.test(keyName(key)) && (typeof v === 'number' ? v > 0 && v <= 240 :
    typeof v === 'string' && !milliseconds(key, v) && /^\s*\d{1,3}\s*$|\d\s*(?:mins?|minutes?|hrs?|hours?)\b/i.test(v)));
const particularName = (name: string) => PARTICULAR_NAME.test(toneless(name));

/** A section's name from a heading or a label: without its marks, number, pictographs and closing colon. */
const sectionName = (label: string) =>
  label
    .replace(/\d\uFE0F?\u20E3|[\p{Extended_Pictographic}\uFE0F➤►▶▸→]/gu, '')
    .replace(/^[\s#*_>•=-]*(?:\(?(?:\d+|[a-h]|[ivx]+)[.)]\s+)?(?:slide\s+\d+\s*[:.\-–—]\s*)?/i, '')
    .replace(/[*_]+/g, '')
    .replace(/[\s=]*:*[\s=]*$/, '')
    .trim();

/** The label of a line and what follows it on the line: "Materials: chalk" gives ["Materials", "chalk"]. */
function labelOf(shown: string): [string, string] | null {
  const found = /^([^:]{1,50}?)\s*:\s*(.*)$/.exec(shown);
  if (found === null || /\d:\d/.test(shown.slice(0, found[1].length + 3))) return null;
  return [sectionName(found[1]), found[2].trim()];
}

/** Whether a line of a text is a heading: marked as one, wholly bold, or a short label standing alone. */
function headingLine(raw: string, shown: string): boolean {
  const text = raw.trim();
  if (/^#{1,6}\s/.test(text) || /^(\*\*|__)[^*_]+\1\s*:?\s*$/.test(text)) return true;
  const label = labelOf(shown);
  if (label !== null && label[1] === '' && label[0].split(/\s+/).length <= 6) return true;
  return shown.length <= 40 && /\p{Lu}{2}/u.test(shown) && !/\p{Ll}/u.test(shown);
}

// Keys whose one line names what follows: a slide's or a segment's title, a record's name.
const NAMING_KEY = /^(?:title|heading|name|stage|label|visual|activity|step|section)$/;

/** Whether a line of the answer is a heading: in the text's own dress, or as a step, slide or record gives one. */
function isHeading(source: Source): boolean {
  const shown = dressLine(source.text);
  if (headingLine(source.text, shown)) return true;
  if (!source.single) return false;
  const key = keyName(source.path[source.path.length - 1] ?? '');
  const action = String(source.holder?.action ?? source.holder?.type ?? '').toLowerCase();
  return NAMING_KEY.test(key) || (['content', 'text'].includes(key) && ['heading', 'title'].includes(action));
}

// A value of the particulars that names itself: a class, a term, a week, a date, a length of time.
const PARTICULAR_VALUE =
  /^(?:(?:j\.?s\.?s|s\.?s|pry|primary|basic|p|jss|ss|nursery|kg)\s*\.?\s*\d|(?:first|second|third|1st|2nd|3rd)\s+term|term\s*\d|week\s*\d|\d{1,2}(?:st|nd|rd|th)?\s+\p{L}+,?\s+\d{4}|\d{1,2}[/.-]\d{1,2}[/.-]\d{2,4}|\d+\s*(?:mins?|minutes?|hours?|hrs?)\.?$|\p{L}+day\b)/iu;

// ---- Fields of how a step looks ----

const LOOK_KEY =
  /^(?:action|type|kind|mode|format|layout|style|id|uuid|\w*id|colou?rs?|\w*colou?r|images?|img|picture|photo|icon|url|src|filename|voice|speaker|language|lang|locale|effects?|animation|transition|audio|sound|highlightterms?|highlights?|size|fontsize|font|width|height|[xyz]|left|top|position|align(?:ment)?|opacity|zindex|layer|start|end|timestamps?|(?:start|end)(?:time|at))$/;
/** Whether a text under `key` gives a length in milliseconds ("duration": "4000"). */
const milliseconds = (key: string, text: string) => /^duration(?:ms)?$/.test(keyName(key)) && /^\s*(?:\d{3,}|\d+\s*ms)\s*$/.test(text);

// A line that only sets blocks out: a rule of dashes, equals signs, underscores, stars or tildes.
const RULE = /^\s*(?:[-=_*~]\s*){3,}$/;
// A line of working: numbers or letters joined by signs.
const WORKING = /[\p{N}\p{L})]\s*(?:[-+=×÷*/<>≤≥→]|\s[x]\s)\s*[\p{N}\p{L}(]|^\s*[-+×x÷*]?\s*\d[\d\s,.]*$/u;
const TABLE_ROW = /^\s*\|.*\|\s*$/;
const DELIMITER_ROW = /^\s*\|?\s*:?-{2,}:?\s*(?:\|\s*:?-{2,}:?\s*)*\|?\s*$/;
// A heading over the list of the stages.
const STAGES_HEADING = /^(?:lesson\s+|teaching\s+|learning\s+)?(?:steps?|procedures?|activities|agenda|plan|steps of the lesson|lesson notes?)$/i;

// ---- The objectives ----

const OBJECTIVES_HEADING = /^(?:(?:specific|behaviou?ral|learning|instructional|lesson|performance|general|the|today'?s)\s+)*(?:objectives?|objectifs?|outcomes?|aims?|goals?)$|^what we will learn(?: today)?$/i;
/** Whether a line only names the objectives: "🎯 Learning Objectives", "OBJECTIVES:", "Àwọn Àfojúsùn (Objectives)". */
const objectivesHeading = (shown: string) => {
  const name = sectionName(shown);
  return OBJECTIVES_HEADING.test(name) || OBJECTIVES_HEADING.test(/\(([^)]*)\)\s*$/.exec(name)?.[1] ?? '');
};
const LEAD_IN =
  /^(?:at the end of|by the end of)\s+(?:the|this)\s+(?:lesson|period|class|topic)\s*,?\s*|^(?:the\s+)?(?:pupils|students|learners|children|you|they|each pupil|each student)\s+(?:should|will|must|would|shall)\s+(?:be\s+able\s+to|have|know)\s*:?\s*/i;
// The same in Yoruba, tones and dots as marks that may stand or not: "Ní òpin ẹ̀kọ́ yìí, akẹ́kọ̀ọ́ yóò lè:".
const YORUBA_LEAD_IN = /^n\p{M}*i\p{M}*\s+o\p{M}*pi\p{M}*n\s+(?:e\p{M}*ko\p{M}*\s+)?(?:yi\p{M}*i\p{M}*|o\p{M}*ni\p{M}*)[^:]*?yo\p{M}*o\p{M}*(?:\s+le\p{M}*)?\s*:\s*/iu;
// The mark of an item, at the line's start or inside a run-on line: "1.", "(ii)", "b)", "-", "•".
const ITEM_MARK = /(?:^|[\s,;:])\(?(?:\d{1,2}|[ivx]{1,4}|[a-h])[.)](?=\s)|^\s*[-•*▪]\s/gi;

/** A line of the objectives in its pieces: without its heading, lead-in and marks, cut at the marks of run-on items. */
function objectivePieces(shown: string): string[] {
  let text = shown.trim();
  const label = labelOf(text);
  if (label !== null && OBJECTIVES_HEADING.test(label[0])) text = label[1];
  for (let before = ''; before !== text; ) {
    before = text;
    text = text.replace(LEAD_IN, '').normalize('NFD').replace(YORUBA_LEAD_IN, '').normalize('NFC').trim();
  }
  return text
    .split(ITEM_MARK)
    .flatMap((piece) => piece.split(/\s*;\s*/))
    .map((piece) => words(piece).replace(/(?:^|\s)and$/, '').trim())
    .filter((piece) => piece !== '');
}

/** Whether every word of `piece` stands in `whole` in the same order ("and" and the items' numbers aside). */
function inOrder(piece: string, whole: string[]): boolean {
  const wanted = piece.split(' ').filter((w) => w !== 'and');
  let at = 0;
  for (const word of whole) if (at < wanted.length && word === wanted[at]) at++;
  return at === wanted.length;
}

const IN_PIECES = 'is an objective shown in pieces';
// A step's place among its stage's steps, which titles a step that gives no name of its own.
const STEP_PLACE = /^step \d+$/i;

// ---- A row's minutes ----

const FROM_TEXT = 'times its row by minutes said in a line of its text';
// The label of a line that gives minutes apart: "Time:", "Duration -", "Time allotted:".
const MINUTES_LABEL = /^(?:(?:time|duration|timing|length)(?:\s+(?:allotted|allocated|allowed|needed|required|taken))?|(?:allotted|allocated)\s+time|approx\.?|about)\s*[:=\-–—]?\s*/i;

/**
 * Why a line that times a row gives no stage's own minutes, or null: a total, or minutes said after words of what
 * happens, in a sentence or a numbered step of its text ("1. Soak the raffia for 10 minutes."). What is said over a
 * part ("This part takes 20 minutes.") and a table's row of the stages time their stage.
 */
function minutesProblem(source: Source | undefined, shown: string): string | null {
  const own = source?.path.filter((key) => key !== '#').slice(-1)[0] ?? '';
  if (SAID_KEY.test(keyName(own)) || TABLE_ROW.test(source?.text ?? shown)) return null;
  const text = shown.trim();
  if (/^[\W_]*(?:grand\s+|overall\s+)?total\b/i.test(text)) return 'times its row by a total';
  const at = new RegExp(LENGTH, 'i').exec(text);
  if (at === null) return null;
  const before = text.slice(0, at.index).replace(/^\s*(?:\(?(?:\d{1,2}|[a-h]|[ivx]{1,4})[.)]|[-*•])\s+/i, '').replace(MINUTES_LABEL, '');
  const said = before.split(/\s+/).filter((word) => /\p{L}{2}/u.test(word));
  return said.length >= 2 ? FROM_TEXT : null;
}

// Minutes said inside a sentence of what happens: "Soak the raffia for 10 minutes.", "Boil it in 5 mins".
const SAID_MINUTES = new RegExp(`\\b(?:for|in|about|spend|spends|spent|within|lasting|lasts|after)\\s+(?:about\\s+|around\\s+)?(\\d+)(?:\\s*(?:-|–|to)\\s*\\d+)?\\s*(?:mins?|minutes?)\\b`, 'i');

/**
 * The line of a row's own that its minutes come from where they are said inside a sentence of what happens, or null:
 * no line times the row apart (a field or a line of minutes, minutes by its name), and a line of it says them so.
 */
function minutesFromText(row: number, duration: string, placed: Placed, at: Source[], keys: Set<string>): string | null {
  const own = [...placed.places].filter(([, place]) => 'row' in place && place.row === row).map(([id, place]) => ({ id, kind: place.kind }));
  if (own.some(({ kind }) => kind === 'minutes')) return null;
  const shownOf = (id: number) => dressLine(placed.lines[id].text);
  const length = new RegExp(LENGTH, 'i');
  // Minutes by the row's name, on a line or a key ("Procedure (20 mins)").
  if (own.some(({ id, kind }) => kind === 'title' && length.test(shownOf(id).replace(SAID_MINUTES, '')))) return null;
  if ([...keys].some((key) => length.test(key))) return null;
  const said = own.find(({ id }) => {
    const source = at[id];
    if (source !== undefined && SAID_KEY.test(keyName(source.path.filter((key) => key !== '#').slice(-1)[0] ?? ''))) return false;
    return SAID_MINUTES.exec(shownOf(id))?.[1] === duration;
  });
  return said === undefined ? null : shownOf(said.id);
}

// ---- A row's title ----

// An item of a list: "1. …", "2) …", "- …", "• …".
const ITEM = /^\s*(?:\(?\d{1,2}[.)]|[-*•])\s+\S/;

const NUMBER_WORDS = 'one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|fifteen|twenty|twenty-five|thirty|forty|forty-five|fifty|sixty|first|second|third|fourth|fifth|sixth';
const COUNT = `(?:\\d+|${NUMBER_WORDS})`;
// Minutes as they are written by a name: "(5 mins)", "[10 minutes]", "(Time: 5 mins)", "| 10 minutes", "- 5 mins",
// "• 15 min", "(approx. 10 mins)", "(~5 min)", "(Fifteen minutes)", "(minti 15)", "10 min |" before the name.
const LENGTH = `(?:(?:time|duration|approx\\.?|about|~)\\s*[:=-]?\\s*)?${COUNT}(?:\\s*(?:-|–|to)\\s*${COUNT})?\\s*(?:mins?|minutes?|hrs?|hours?)\\b\\.?|(?:minti|nkeji|[iìí][\\u0300\\u0301\\u0323]*[sṣ][\\u0300\\u0301\\u0323]*[eèéẹ][\\u0300\\u0301\\u0323]*j[uùú][\\u0300\\u0301\\u0323]*)\\s*\\d+|\\d+\\s+(?:minti|nkeji|[iìí][\\u0300\\u0301\\u0323]*[sṣ][\\u0300\\u0301\\u0323]*[eèéẹ][\\u0300\\u0301\\u0323]*j[uùú][\\u0300\\u0301\\u0323]*)`;
const MINUTES = new RegExp(`\\s*(?:[([]\\s*(?:${LENGTH})\\s*[)\\]]|(?:[-–—|:,•·]|\\s|^)\\s*(?:${LENGTH})\\s*(?:[|:]\\s*)?)`, 'gi');
// A label of place before a name: "Step 2:", "Stage One –", "Step 1 of 4 —", "Lesson Phase 1:", "Period 3:",
// "Mataki na 1:", "ACTIVITY:", "1.",
// "(ii)", "B.", "1️⃣", "===".
const PLACE = new RegExp(
  `^(?:=+\\s*|(?:lesson\\s+)?(?:activity|step|stage|phase|part|segment|slide|section|period|session|[ée]tape|mataki(?:\\s+na)?)\\b\\s*(?:(?:\\d+|[ivxlc]+\\b|[a-h]\\b|(?:${NUMBER_WORDS})\\b)(?:\\s*(?:of|/)\\s*\\d+)?\\s*[:.\\-–—]?|[:\\-–—])\\s*|\\(?(?:\\d+|[ivxlc]+|[a-h])[.)]\\s+)`,
  'i',
);
const SEPARATOR = /^\s*(?::|-|–|—|→|\.|\|)\s*/;

/** A title line as the name it gives: its pictographs, minutes, labels of place and closing marks taken off. */
function asName(shown: string): string {
  let name = shown.replace(/\d\uFE0F?\u20E3|[\p{Extended_Pictographic}\uFE0F➤►▶▸→•]/gu, '').replace(MINUTES, ' ').replace(/\s+/g, ' ').trim();
  for (let before = ''; before !== name; ) {
    before = name;
    name = name.replace(PLACE, '').trim();
  }
  return name.replace(/\s*[:|\-–—•=]+\s*$/, '').replace(/^\s*[:|\-–—•=]+\s*/, '').trim();
}

// The keys of a slide's or a segment's points.
const KEY_POINT = /^(?:keypoints?|points|bullets|bulletpoints)$/;

/**
 * Whether a line of the answer says what happens, as a sentence of a text does: words that end with a stop, set as
 * no heading or label, with no minutes and no label of a place.
 */
function textLine(source: Source): boolean {
  const shown = dressLine(source.text).trim();
  return /[.!?]["”’)]*$/.test(shown) && shown.split(/\s+/).length >= 3 && !isHeading(source) && labelOf(shown) === null &&
    !new RegExp(LENGTH, 'i').test(shown) && !PLACE.test(shown);
}

/** Why a title line is not its row's title as written, or null when it is. */
function titleProblem(raw: string, shown: string, title: string, text: string[]): string | null {
  if (title.trim() === '') return 'the row has no title';
  const same = (a: string) => a.replace(/\s+/g, ' ').toLowerCase() === title.replace(/\s+/g, ' ').toLowerCase();
  const all = words(text.join('\n'));
  const inText = (said: string) => words(said) === '' || all.includes(words(said));
  // A row of a table of the stages: one cell is the title; the others are minutes, a number, or in the row's text.
  if (TABLE_ROW.test(raw)) {
    const cells = raw.trim().replace(/^\||\|$/g, '').split('|').map((cell) => dressLine(cell.replace(/<br\s*\/?>/gi, ' ').trim()));
    const at = cells.findIndex((cell) => same(asName(cell)));
    if (at < 0) return `titled ${JSON.stringify(title)}, no cell of its row`;
    // A bare number is a cell of minutes, where it could be the minutes of a stage (a year, 1923, could not).
    const minutes = (cell: string) => /^\d+$/.test(cell.trim()) && Number(cell) >= 1 && Number(cell) <= 120;
    const unshown = cells.filter((cell, k) => k !== at && asName(cell) !== '' && !minutes(cell) && !inText(cell));
    return unshown.length === 0 ? null : `titled ${JSON.stringify(title)}; not in its text: ${JSON.stringify(unshown.join(' | '))}`;
  }
  const name = asName(shown);
  if (same(name)) return null;
  // Only a label of place: it dresses the name the row has from elsewhere.
  if (name === '') return null;
  // A label of place is no name where the line gives one ("ACTIVITY" of "ACTIVITY: Solving 2x + 3 = 11"), but a
  // sentence after it says what happens: the label is all the name there is ("Step 2 (15 minutes): Build the table.").
  if (asName(title) === '') {
    const sentence = /[.!?]["”’)]*$/.test(name) && name.split(/\s+/).length >= 3;
    return sentence && inText(name) ? null : `titled ${JSON.stringify(title)}, its label of place`;
  }
  // A line that names the row and says more: the rest, after a separator, is in the row's text. A dash between two
  // terms of working is a minus, no separator ("Solve 2x - 3 = 7").
  for (const head of [name, shown.trim()]) {
    if (!head.toLowerCase().startsWith(title.toLowerCase())) continue;
    const rest = head.slice(title.length);
    const said = asName(rest.replace(SEPARATOR, ''));
    const minus = /^\s*[-–−]\s*(?:\d|[a-z]\b)/i.test(rest) && /(?:\d|\b[a-z])\s*$/i.test(title);
    if ((SEPARATOR.test(rest) || /^\s*[([]/.test(rest)) && said !== '' && !minus && inText(said)) return null;
  }
  return `titled ${JSON.stringify(title)}`;
}

// ---- The count ----

interface Count {
  checked: number;
  placed: Record<string, number>;
  asWritten: number;
  changed: number;
  doubled: number;
  lost: number;
  /** Lines set aside under a name that is no section of the closed list: lost too. */
  lostAside: number;
  /** Lines checked and broken, for each check of a place set apart or a title. */
  held: Record<string, [checked: number, broken: number]>;
  /** Rows shown, and those whose title no line gives. */
  rows: number;
  unnamed: number;
  /** Objectives shown in pieces, rows timed from a line of their text, titles that are cut copies of a line. */
  inPieces: number;
  fromText: number;
  cutTitles: number;
}

const count = (): Count => ({
  checked: 0, placed: {}, asWritten: 0, changed: 0, doubled: 0, lost: 0, lostAside: 0, held: {}, rows: 0, unnamed: 0, inPieces: 0, fromText: 0, cutTitles: 0,
});
const now = count();
const before = count();
const lostNow: string[] = [];
const changedNow: string[] = [];
const doubledNow: string[] = [];
const brokenNow: string[] = [];

/** Checks of the places set apart and the titles, one line each: the reason a line breaks its place, or null. */
/** A title's stage name and step name, where it is a step's title after its stage's name ("Presentation: Step I"); else null. */
function titlePieces(title: string): [string, string] | null {
  const at = title.indexOf(': ');
  return at > 0 ? [title.slice(0, at), title.slice(at + 2)] : null;
}

/** The answer's keys as names: in words, in small letters, with and without their minutes and labels of place. */
function keyNames(reply: unknown): Set<string> {
  const keys = new Set<string>();
  const walkKeys = (v: unknown) => {
    if (Array.isArray(v)) v.forEach(walkKeys);
    else if (typeof v === 'object' && v !== null) {
      for (const [key, item] of Object.entries(v)) {
        const shownKey = dressLine(key.replace(/_+/g, ' '));
        keys.add(asName(shownKey).toLowerCase());
        // A label of place alone names its row ("Step I (10 minutes)").
        keys.add(shownKey.replace(MINUTES, ' ').replace(/\s+/g, ' ').trim().toLowerCase());
        walkKeys(item);
      }
    }
  };
  try {
    walkKeys(typeof reply === 'string' ? parsed(reply) : reply);
  } catch {
    // A plain answer has no keys.
  }
  return keys;
}

function placeProblem(kind: string, id: number, placed: Placed, at: Source[], read: AnswerPlan, row: number | undefined, keys: Set<string>): string | null {
  const line = placed.lines[id];
  const source = at[id];
  const shown = dressLine(line.text);
  const path = source?.path.filter((key) => key !== '#') ?? [line.key];
  const own = path[path.length - 1] ?? '';
  // The other lines of the same text, before this one.
  const earlierLines = at.filter((s) => source !== undefined && s.string === source.string && s.line < source.line);
  switch (kind) {
    case 'aside': {
      // Under a key that names such a section, or a particular of the note's head (no list above it).
      const unkeyed = (key: string) => key.replace(/[_-]+/g, ' ').replace(/([a-z])([A-Z])/g, '$1 $2');
      // A section with minutes of its own, in its name or a field, is a stage whatever its name.
      const timedName = (name: string) => new RegExp(LENGTH, 'i').test(name);
      const keyPath = source?.path ?? [];
      if (keyPath.some((key, k) => key !== '#' && asideName(unkeyed(key)) && !timedRecord(source?.under[k]))) return null;
      if (source === undefined && path.some((key) => asideName(unkeyed(key)))) return null;
      // A particular's key holds its value, a line ("subject": "Mathematics"): a note under "lesson_note" is no particular.
      const listed = source?.path.includes('#') ?? false;
      if (!listed && source?.single !== false && particularName(unkeyed(own))) return null;
      // Its own label, or its own heading.
      const label = labelOf(shown);
      if (label !== null && (asideName(label[0]) || particularName(label[0]))) return null;
      const heading = source !== undefined ? isHeading(source) : headingLine(line.text, shown);
      const timedHeading = (s: Source | undefined, text: string) => timedName(text) || (s !== undefined && s.single && timedRecord(s.holder));
      if (heading && !timedHeading(source, shown) && (asideName(sectionName(shown)) || particularName(sectionName(shown)))) return null;
      // The lesson's own title: a heading, or a short line that ends no sentence, at the note's head, before any
      // stage or objective, that nothing is said over (a heading said over is a stage's: "Let us Start" over "Count
      // with me."); or its topic said again.
      const saidOver = Object.entries(source?.holder ?? {}).some(([key, said]) => SAID_KEY.test(keyName(key)) && typeof said === 'string' && said.trim() !== '');
      const head = !saidOver && [...placed.places].every(([k, place]) => k >= id || !['title', 'objectives', 'text'].includes(place.kind));
      const objectivesNamed = OBJECTIVES_HEADING.test(sectionName(label?.[0] ?? shown).split(/\s*[:(]/)[0]);
      const timed = new RegExp(LENGTH, 'i').test(shown);
      const placeLabel = PLACE.test(sectionName(shown)) && asName(shown) !== sectionName(shown);
      if (head && !objectivesNamed && !timed && !placeLabel && (heading || (shown.split(/\s+/).length <= 12 && !/[.!?]$/.test(shown)))) return null;
      // What is said over a section set aside (a segment titled "Homework", a step that writes "Topic: …") is its own.
      if (source?.holder !== undefined && SAID_KEY.test(keyName(own))) {
        const named = Object.entries(source.holder)
          .filter(([key, value]) => typeof value === 'string' && (NAMING_KEY.test(keyName(key)) || ['content', 'text'].includes(keyName(key))))
          .map(([, value]) => dressLine(value as string))
          .map((text) => labelOf(text)?.[0] ?? sectionName(text));
        if (named.some((name) => asideName(name) || particularName(name))) return null;
      }
      // What is said over a step that holds two stages or more is said over the lesson, of no stage.
      if (source?.holder !== undefined && SAID_KEY.test(keyName(own))) {
        const titled = at.filter((s, k) => s.holder === source.holder && s.string !== source.string && placed.places.get(k)?.kind === 'title');
        if (titled.length >= 2) return null;
      }
      // The lesson's title or topic, under its key in the record of the lesson (also one wrapped in a key of its own), or
      // a heading that names it, whole or in part ("The Harmattan Morning" of "Reading Comprehension: The Harmattan
      // Morning").
      const topics = at.filter((s) => !s.path.includes('#') && /^(?:title|topic|lessontitle|subject)$/.test(keyName(s.path[s.path.length - 1] ?? '')))
        .map((s) => words(s.text)).filter((t) => t !== '');
      if (topics.some((topic) => words(shown).includes(topic) || (heading && words(shown) !== '' && topic.includes(words(shown))))) return null;
      // A heading with nothing under it over the stages' names only heads them ("Lesson Presentation:" over "(i)
      // Introduction – 5 mins"): it lays the note out.
      const next = at.findIndex((s, k) => k > id && source !== undefined && s.string === source.string && s.text.trim() !== '');
      if (heading && !saidOver && next >= 0 && placed.places.get(next)?.kind === 'title') return null;
      // The nearest heading above it.
      for (let k = id - 1; k >= 0; k--) {
        const above = at[k];
        if (above === undefined || above.text.trim() === '' || LOOK_KEY.test(keyName(above.path[above.path.length - 1] ?? ''))) continue;
        const aboveShown = dressLine(above.text);
        const aboveLabel = labelOf(aboveShown);
        // A line above that gives a stage's minutes apart by its name ("- Introduction: 5 minutes") heads nothing, nor
        // does an item of a list with its label and its value ("- Passage: …" under "## Instructional Materials").
        if (aboveLabel !== null && new RegExp(`^(?:${LENGTH})$`, 'i').test(aboveLabel[1].trim())) continue;
        if (aboveLabel !== null && aboveLabel[1] !== '' && /^\s*(?:[-*+•]|\d+[.)])\s/.test(above.text) && !isHeading(above)) continue;
        if (isHeading(above) || (aboveLabel !== null && aboveLabel[0].split(/\s+/).length <= 4)) {
          const name = aboveLabel?.[0] ?? sectionName(aboveShown);
          if (timedHeading(above, aboveShown)) break;
          if (asideName(name) || (particularName(name) && (aboveLabel === null || aboveLabel[1] === ''))) return null;
          break;
        }
      }
      // The particulars written without their names ("Mathematics · JSS1 · Second Term").
      const pieces = shown.split(/\s*(?:[|,•·–—]|\s-\s)\s*/u).filter((piece) => piece.trim() !== '');
      if (pieces.length > 1 && pieces.some((piece) => PARTICULAR_VALUE.test(piece.trim()))) return null;
      return 'stands under no section set aside';
    }
    case 'presentation': {
      if (LOOK_KEY.test(keyName(own)) || milliseconds(own, line.text)) return null;
      const next = at.find((s) => source !== undefined && s.string === source.string && s.line > source.line && s.text.trim() !== '');
      const previous = [...earlierLines].reverse().find((s) => s.text.trim() !== '');
      // A rule under a heading of words, or between sections; never under or over working.
      if (RULE.test(line.text)) {
        const working = [previous, next].some((s) => s !== undefined && WORKING.test(dressLine(s.text)) && !RULE.test(s.text));
        return working ? 'is a rule in working' : null;
      }
      // The first of a list of rows, over rows that are stages: the columns' names.
      if (source?.rowUnder !== undefined) {
        return placed.places.get(source.rowUnder)?.kind === 'title' ? null : 'is a row of a list';
      }
      // The header and delimiter of a table whose rows are the stages' titles.
      if (TABLE_ROW.test(line.text) || DELIMITER_ROW.test(line.text)) {
        const table = at.map((s, k) => ({ s, k })).filter(({ s }) => source !== undefined && s.string === source.string && s.line >= source.line && TABLE_ROW.test(s.text));
        const first = (() => {
          const rows: number[] = [];
          for (const { s, k } of table) {
            if (rows.length > 0 && s.line !== at[rows[rows.length - 1]].line + 1) break;
            rows.push(k);
          }
          return rows;
        })();
        const header = source !== undefined && (DELIMITER_ROW.test(line.text) || DELIMITER_ROW.test(at[id + 1]?.text ?? ''));
        // A header lays out rows that name stages, or that time them by name apart from them.
        if (header && first.some((k) => ['title', 'minutes'].includes(placed.places.get(k)?.kind ?? ''))) return null;
        return 'is a table row';
      }
      if (STAGES_HEADING.test(sectionName(shown))) return null;
      // A heading, or a short name alone on its line, with nothing under it but the stages, the first named on the
      // line after it: it only heads them ("Lesson presentation" over "Step 1 – Sources of water (8 minutes): …").
      const named = shown.split(/\s+/).length <= 6 && /\p{L}/u.test(shown) && !/[.!?]$/.test(shown);
      const heading = named || (source !== undefined ? isHeading(source) : headingLine(line.text, shown));
      const following = placed.lines.findIndex((l, k) => k > id && l.string === line.string && l.text.trim() !== '');
      if (heading && following >= 0 && placed.places.get(following)?.kind === 'title') return null;
      return `is under "${own}", no field of how a step looks`;
    }
    case 'objectives': {
      if (objectivesHeading(shown)) return null;
      // What a segment shows while the objectives are said: a picture of them.
      if (keyName(own) === 'visual' && /\bobjectives?\b/i.test(shown)) return null;
      const pieces = objectivePieces(shown);
      if (pieces.length === 0) return null;
      const shownWords = words((read.objectives ?? '').replace(/^\s*\d+\.\s*/gm, '')).split(' ');
      const missing = pieces.filter((piece) => !inOrder(piece, shownWords));
      if (missing.length > 0) return `is not in the objectives whole: ${JSON.stringify(missing.join(' / '))}`;
      // Each objective the note gives is one objective shown, not cut where the note does not cut it (at "and", a comma).
      const each = (read.objectives ?? '').split('\n').map((objective) => words(objective.replace(/^\s*\d+\.\s*/, '')).split(' '));
      const cut = pieces.filter((piece) => !each.some((objective) => inOrder(piece, objective)));
      return cut.length === 0 ? null : `${IN_PIECES}: ${JSON.stringify(cut.join(' / '))}`;
    }
    case 'title': {
      const r = row === undefined ? undefined : read.activities[row];
      if (r === undefined) return 'names no row';
      // A key point, or a line of a text that says what happens, is no name: it is misplaced as a title. A key point set
      // as a stage's name (in bold, with its minutes or its place, or labelled "Stage:") names its stage.
      const named = headingLine(line.text, shown) || new RegExp(LENGTH, 'i').test(shown) || PLACE.test(shown) || /^(?:lesson\s+)?(?:stage|phase)\s*:/i.test(shown);
      if (KEY_POINT.test(keyName(own)) && !named) return 'is a key point, misplaced as a title';
      if (source !== undefined && !(source.single && NAMING_KEY.test(keyName(own))) && textLine(source)) return 'is a line of text, misplaced as a title';
      // An item of a list under the objectives' heading is an objective, unless it gives a stage's minutes.
      if (ITEM.test(line.text) && !new RegExp(LENGTH, 'i').test(shown)) {
        for (let k = id - 1; k >= 0; k--) {
          const above = at[k];
          if (above === undefined || above.text.trim() === '' || ITEM.test(above.text) || /^\s{2,}\S/.test(above.text)) continue;
          if (LOOK_KEY.test(keyName(above.path[above.path.length - 1] ?? ''))) continue;
          if (objectivesHeading(dressLine(above.text))) return 'is an item of the objectives';
          break;
        }
      }
      const text = r.description.split('\n');
      const problem = titleProblem(line.text, shown, r.title, text);
      // A step's row is titled by its stage's name before its own ("Presentation: Step I"): a line may give either,
      // where another line of the row's title or a key of the answer gives the other.
      const pieces = titlePieces(r.title);
      if (problem === null || pieces === null) return problem;
      const givenElsewhere = (piece: string) => keys.has(piece.toLowerCase()) || [...placed.places].some(([k, place]) =>
        k !== id && place.kind === 'title' && 'row' in place && place.row === row && titleProblem(placed.lines[k].text, dressLine(placed.lines[k].text), piece, text) === null);
      const [stageName, stepName] = pieces;
      const gives = (piece: string) => titleProblem(line.text, shown, piece, text) === null;
      // A step that gives no name of its own is known by its place among its stage's steps ("Presentation: Step 2").
      if (gives(stageName) && STEP_PLACE.test(stepName)) return null;
      return (gives(stageName) && givenElsewhere(stepName)) || (gives(stepName) && givenElsewhere(stageName)) ? null : problem;
    }
    case 'minutes':
      return minutesProblem(source, shown);
    default:
      return null;
  }
}

const CUT = 'is a cut copy of a line';
/**
 * Why a row's title is a cut copy of a line, or null: it is cut ("…", half of a character), or a sentence of the
 * answer with its stop taken off ("Presentation: Pupils draw a square on the board") that the row does not show whole.
 */
function cutTitle(title: string, text: string[], at: Source[]): string | null {
  if (/…$/.test(title) || /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(title)) return `${CUT}: ${JSON.stringify(title)}`;
  const named = [title, ...(titlePieces(title)?.slice(1) ?? [])].map((t) => t.trim().toLowerCase());
  const sentence = at.find((s) => {
    const shown = dressLine(s.text).trim();
    return /[.!?]$/.test(shown) && shown.split(/\s+/).length >= 3 && named.includes(shown.slice(0, -1).toLowerCase());
  });
  if (sentence === undefined) return null;
  const whole = dressLine(sentence.text).trim();
  return text.some((line) => line === whole || line.endsWith(` ${whole}`)) ? null : `${CUT}: ${JSON.stringify(whole)} titles its row`;
}

for (const { name, reply, chosen } of notes) {
  if (!name.toLowerCase().includes(only)) continue;
  const { plan, placed } = readPlaced(reply, chosen);
  if (placed === null) continue;
  const found = sources(reply);
  // The reading numbers the lines as they are written; a line it numbered otherwise is checked by its own key.
  const at = found.length === placed.lines.length && found.every((s, i) => s.text === placed.lines[i].text) ? found : [];
  const keys = keyNames(reply);
  const measure = (into: Count, read: AnswerPlan, logs: { lost: string[]; changed: string[]; doubled: string[]; broken: string[] } | null) => {
    const shown = read.activities.flatMap((row) => row.description.split('\n')).filter((line) => line !== '');
    const titles = read.activities.map((row) => row.title);
    const loose = shown.map(words);
    const written = new Map<string, number>();
    // How often each line is written, as it is and in its plain form: "(a+b)^3" in an equation and "$(a + b)^3$" in a
    // bullet are one formula written twice.
    placed.lines.forEach((line) => {
      for (const form of new Set([dressLine(line.text), plainFormula(line.text)])) written.set(form, (written.get(form) ?? 0) + 1);
    });
    placed.lines.forEach((line, id) => {
      if (line.text.trim() === '') return;
      const place = placed.places.get(id);
      into.checked += 1;
      into.placed[place?.kind ?? 'nowhere'] = (into.placed[place?.kind ?? 'nowhere'] ?? 0) + 1;
      const text = dressLine(line.text);
      if (place === undefined) return;
      if (place.kind !== 'text') {
        if (!['aside', 'presentation', 'objectives', 'title', 'minutes'].includes(place.kind)) return;
        const held = (into.held[place.kind] ??= [0, 0]);
        held[0] += 1;
        const problem = placeProblem(place.kind, id, placed, at, read, 'row' in place ? place.row : undefined, keys);
        if (problem !== null) {
          held[1] += 1;
          // A line set aside where no section of the closed list stands is shown nowhere: it is lost.
          if (place.kind === 'aside') {
            into.lost += 1;
            into.lostAside += 1;
            logs?.lost.push(`${name}: ${JSON.stringify(text)} set aside, ${problem}`);
          } else logs?.broken.push(`${name}: [${place.kind}] ${JSON.stringify(text)} ${problem}`);
          if (problem.startsWith(IN_PIECES)) into.inPieces += 1;
          if (problem === FROM_TEXT || problem === 'times its row by a total') into.fromText += 1;
        }
        return;
      }
      // A line shown after its key, or with its row's title, counts as written where a shown line ends with it; a
      // formula, as written where it shows in its plain form ("x^2" as "x²").
      const forms = [text, plainFormula(line.text)];
      const exact = shown.filter((l) => forms.some((form) => l === form || l.endsWith(`: ${form}`))).length;
      const near = loose.filter((l) => words(text) !== '' && l.includes(words(text))).length;
      if (exact > 0) into.asWritten += 1;
      else if (near > 0 || titles.some((t) => words(t) === words(text))) {
        into.changed += 1;
        logs?.changed.push(`${name}: ${JSON.stringify(text)}`);
      }
      else {
        into.lost += 1;
        logs?.lost.push(`${name}: ${JSON.stringify(text)}`);
      }
      if (exact > Math.max(1, ...forms.map((form) => written.get(form) ?? 0))) {
        into.doubled += 1;
        logs?.doubled.push(`${name}: ${JSON.stringify(text)} ${exact}/${near}`);
      }
    });
  };
  measure(now, plan, { lost: lostNow, changed: changedNow, doubled: doubledNow, broken: brokenNow });
  // A row whose title no line of the answer gives, nor a key of it (nor, for a step's row titled after its stage, keys
  // of both): the reading made it up, or took it from a line placed elsewhere.
  plan.activities.forEach((row, i) => {
    now.rows += 1;
    const pieces = titlePieces(row.title);
    // A step known by its place is named by its stage's name, given by a key or a line that titles a row.
    const stageNamed = pieces !== null && STEP_PLACE.test(pieces[1]) && (keys.has(pieces[0].toLowerCase()) ||
      [...placed.places].some(([k, place]) => place.kind === 'title' && words(dressLine(placed.lines[k].text)) === words(pieces[0])));
    const named = keys.has(row.title.toLowerCase()) || (pieces !== null && pieces.every((piece) => keys.has(piece.toLowerCase()))) || stageNamed ||
      [...placed.places].some(([, place]) => place.kind === 'title' && 'row' in place && place.row === i);
    if (!named) {
      now.unnamed += 1;
      brokenNow.push(`${name}: row ${i + 1} ${JSON.stringify(row.title)} is named by no line`);
    }
    const timedBy = minutesFromText(i, row.duration, placed, at, keys);
    if (timedBy !== null) {
      now.fromText += 1;
      brokenNow.push(`${name}: row ${i + 1} ${JSON.stringify(row.title)} ${FROM_TEXT}: ${JSON.stringify(timedBy)}`);
    }
    const cut = cutTitle(row.title, row.description.split('\n'), found);
    if (cut !== null) {
      now.cutTitles += 1;
      brokenNow.push(`${name}: row ${i + 1} ${JSON.stringify(row.title)} ${cut}`);
    }
  });
  const old = earlier?.[name];
  if (old) measure(before, old, null);
}

const PLACES: Record<string, string> = { aside: 'set aside', presentation: 'of how a step looks', objectives: 'in the objectives', title: 'titles', minutes: 'minutes' };
const line = (label: string, c: Count) =>
  `${label}: ${c.checked} lines checked; placed: ${Object.entries(c.placed).map(([k, n]) => `${k} ${n}`).join(', ')}; ` +
  `of the lines placed in a row's text: ${c.asWritten} as written, ${c.changed} changed, ${c.doubled} doubled; ` +
  `lost: ${c.lost} (${c.lostAside} of them set aside under no section of the closed list); ` +
  `of the lines placed elsewhere, breaking their place: ` +
  Object.entries(PLACES).map(([kind, what]) => `${what} ${c.held[kind]?.[1] ?? 0} of ${c.held[kind]?.[0] ?? 0}`).join(', ') +
  (c.rows > 0 ? `; rows named by no line: ${c.unnamed} of ${c.rows}; titles that are cut copies of a line: ${c.cutTitles}` : '') +
  `; objectives shown in pieces: ${c.inPieces}; rows timed by minutes from a line of their text or a total: ${c.fromText}`;
console.log(line('This reader', now));
if (earlier) console.log(line('The earlier reader', before));
if (lostNow.length > 0) console.log(['Lost now:', ...lostNow].join('\n  '));
if (changedNow.length > 0) console.log(['Changed now:', ...changedNow].join('\n  '));
if (doubledNow.length > 0) console.log(['Shown more often than written now:', ...doubledNow].join('\n  '));
if (brokenNow.length > 0) console.log(['Placed where they do not stand now:', ...brokenNow].join('\n  '));
