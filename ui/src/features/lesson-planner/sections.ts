// The sections of a lesson note, by the names teachers give them (in English, French, Hausa, Igbo or Yoruba). The
// objectives fill their own field; the materials, the references, the previous knowledge, the assignment, the total
// and the note's particulars are no part of any activity. The table below is the closed list of them: every other
// section is a stage, and so is one of these given minutes of its own. Also the objectives as the planner shows them.

import { onlyMinutes, titleMinutes } from './minutes';
import { toneBlind, untemplated, WHO_DOES, withoutPlace } from './words';
import { append } from './append';

/** What a section of a lesson note holds, when it is no stage of the lesson. */
export type SectionKind = 'objectives' | 'materials' | 'references' | 'previous knowledge' | 'assignment' | 'total' | 'particulars';

export interface NoteSection {
  kind: SectionKind;
  /** What stands after the name on its line ("Materials: oranges" gives "oranges"); the whole line for an objective. */
  rest: string;
  /** Whether the line is an objective that says who will be able to do what, rather than a name. */
  sentence: boolean;
  /** Whether what the section holds is minutes (a total, the lesson's duration): minutes by its name are its own value. */
  timing?: boolean;
}

// The objectives: "Learning outcomes", "Aims and objectives", "Specific objectives of the lesson", "What we will learn".
const AIM = '(?:objectives?|objectifs?(?:\\s+(?:p[ée]dagogiques|sp[ée]cifiques|g[ée]n[ée]raux|op[ée]rationnels))?|outcomes?|aims?|goals?|intentions?)';
const AIM_KIND = "(?:specific|general|main|lesson|learning|behaviou?ral|instructional|performance|intended|expected|teaching|today'?s|our|the)";
const OF_LESSON = "(?:\\s+(?:of|for)\\s+(?:the|this|today'?s)\\s+(?:lesson|class|period|topic))?";
// The objectives by domain, as teachers are trained to write them: "Cognitive", "Affective domain", "Psychomotor objectives".
const DOMAIN = '(?:cognitive|affective|psychomotor)(?:\\s+(?:domain|objectives?))?';
const LEARN = 'what\\s+(?:we|you|pupils|students|learners)\\s+(?:will|are\\s+going\\s+to)\\s+learn(?:\\s+today)?|we\\s+are\\s+learning\\s+to';
// What teaching is done with: "Teaching aids", "Teaching and learning resources", "Equipment". A cooking lesson's
// "Ingredients" are what it teaches: a stage.
const FOR_TEACHING = '(?:instructional|teaching|learning|lesson|visual|resource)';
const MATERIALS = `(?:${FOR_TEACHING}(?:\\s+and\\s+|\\s*[/&]\\s*|\\s+))*(?:materials?|resources?)(?:\\s+(?:needed|required|used))?|` +
  `${FOR_TEACHING}\\s+aids?|equipment|apparatus|mat[ée]riels?(?:\\s+(?:didactiques?|p[ée]dagogiques?))?|supports?\\s+(?:didactiques?|p[ée]dagogiques?)`;
// The passage of scripture a lesson is on: "Bible passage", "Qur'anic text". A reading of it in class ("Bible
// reading") is a stage, and so is "Memory verse".
const SCRIPTURE = "(?:bible|scripture|qur['’]?an(?:ic)?)\\s+(?:passages?|texts?|references?)";
const REFERENCES = `r[ée]f[ée]rences?|bibliographie|reference\\s+(?:materials?|books?|texts?)|(?:recommended\\s+)?text\\s*books?|recommended\\s+texts?|bibliography|${SCRIPTURE}`;
// Whose it is, after the name: "Previous knowledge of pupils", "Average age of the students".
const OF_CLASS = '(?:\\s+of\\s+(?:the\\s+)?(?:pupils|students|learners|class))?';
const PREVIOUS_KNOWLEDGE = `(?:(?:pupils'?|students'?|learners'?|relevant)\\s+)?(?:previous|prior|entry)\\s+(?:knowledge|behaviou?rs?)${OF_CLASS}|` +
  'pre-?requisites?(?:\\s+knowledge)?|pr[ée]-?requis|connaissances\\s+(?:ant[ée]rieures|pr[ée]alables)';
const ASSIGNMENT = "(?:take[- ]home\\s+|home\\s+)?assignments?|home[\\s-]*works?|devoirs?(?:\\s+[àa]\\s+la\\s+maison)?";
// The total, in French too: "Durée totale", "Temps total".
const TOTAL = '(?:grand\\s+|overall\\s+)?total(?:\\s+(?:lesson\\s+)?(?:time|duration|minutes|length))?(?:\\s+(?:allocated|allowed|taken))?|(?:dur[ée]e|temps)\\s+totale?';
// Who teaches where and when, and who wrote the note: "Name of school", "Venue", "Term", "Lesson number", "Author".
const WHO_WHERE = "(?:name\\s+of\\s+)?school|name\\s+of\\s+(?:the\\s+)?teacher|(?:school|teacher)(?:'?s)?\\s+name|venue|location|classroom|term|session|" +
  "academic\\s+(?:year|session)|day|time\\s+of\\s+(?:the\\s+)?lesson|lesson\\s+(?:number|no\\.?)|grade|level|strand|th[eè]me|unit|" +
  'sub[- ]?theme|(?:curriculum\\s+)?reference\\s+(?:number|code)|author|version|status';
// The same in a note in French ("Classe", "Matière"), in Igbo ("Klas", "Klaasị", "Isiokwu": the topic), in Hausa ("Darasi":
// the subject, "Aji": the class, "Maudu'i": the topic) and in Yoruba, with its tones or without ("Kíláàsì": the class,
// "Orí-ọ̀rọ̀": the topic, "Ẹ̀kọ́": the lesson).
const OTHER_PARTICULARS = "classe|le[çc]on|mati[èe]re|sujet|niveau|semaine|s[ée]ance|klas|isiokwu|darasi|aji|maudu(?:['’]?i)?|" +
  `${toneBlind('klaasi')}|${toneBlind('kilaasi')}|${toneBlind('ori')}-?${toneBlind('oro')}|${toneBlind('eko')}`;
const PARTICULARS = `subject|subj|sub|class(?:\\s+level)?|(?:lesson\\s+)?(?:topic|sub[- ]?topic)|lesson(?:\\s+title)?|date|week|period|(?:average\\s+)?age(?:\\s+range)?${OF_CLASS}|sex|gender|` +
  `(?:number|no\\.?)\\s+(?:in\\s+class|on\\s+roll|of\\s+(?:pupils|students|learners))|class\\s+size|${WHO_WHERE}|${OTHER_PARTICULARS}`;
const DURATION = '(?:lesson\\s+)?duration|time\\s+(?:allowed|allocated|allotted)|dur[ée]e';
// A section that only gives them: "Lesson Information", "Lesson Details", "Particulars", a record's "meta".
const PARTICULARS_SECTION = '(?:lesson|general|basic)\\s+(?:information|info|details|particulars|data)|(?:lesson\\s+)?particulars|meta(?:data)?';

/**
 * The table: each kind with its names, and what may follow the name on its line (`holds`): anything (no `holds`); a
 * value ("Class: Pry 5"; a bare "Class" names a stage); its minutes ("TOTAL 40 MINUTES"); or its minutes or nothing
 * ("Duration"). Names may be joined ("Assignment/Homework") and have a note in brackets; a colon, "=" or a dash follows.
 */
type Holds = 'a value' | 'a name' | 'minutes' | 'minutes or none';
const TABLE: { kind: SectionKind; names: string; holds?: Holds; lesson?: boolean }[] = [
  // The objectives in Hausa ("Manufofi", "Manufa"), Igbo ("Ebumnuche", "Ebumnobi") and Yoruba ("Àfojúsùn", "Àwọn Èròǹgbà Ẹ̀kọ́").
  { kind: 'objectives', names: `(?:${AIM_KIND}\\s+)*${AIM}${OF_LESSON}|${LEARN}|${DOMAIN}|manufofi|manufa|ebumnuche|ebumnobi|${toneBlind('afojusun')}|(?:${toneBlind('awon')}\\s+)?${toneBlind('erongba')}(?:\\s+${toneBlind('eko')})?` },
  { kind: 'references', names: REFERENCES },
  // The materials in Hausa ("Kayan koyarwa"), Igbo ("Ihe nkuzi") and Yoruba ("Ohun èlò ìkọ́ni").
  { kind: 'materials', names: `${MATERIALS}|kayan\\s+koyarwa|${toneBlind('ihe nkuzi')}|${toneBlind('ohun elo')}(?:\\s+${toneBlind('ikoni')})?` },
  { kind: 'previous knowledge', names: PREVIOUS_KNOWLEDGE },
  // The homework in Hausa ("Aikin gida"), Igbo ("Ọrụ ụlọ", "Ihe omume ụlọ") and Yoruba ("Iṣẹ́ àṣetiléwá").
  { kind: 'assignment', names: `${ASSIGNMENT}|aikin\\s+gida|${toneBlind('oru ulo')}|${toneBlind('ihe omume ulo')}|${toneBlind('ise asetilewa')}` },
  { kind: 'total', names: TOTAL, holds: 'minutes or none' },
  { kind: 'particulars', names: PARTICULARS, holds: 'a value' },
  // Minutes it gives are the lesson's: "Lesson details" with "Duration: 60 minutes" is no stage of 60.
  { kind: 'particulars', names: PARTICULARS_SECTION, lesson: true },
  // "Teacher: Mrs. Adaeze Okafor" names who teaches; "Teacher: Shows an orange" says what the teacher does.
  { kind: 'particulars', names: 'teacher', holds: 'a name' },
  { kind: 'particulars', names: DURATION, holds: 'minutes or none' },
  // "Oge" (Igbo), "Lokaci" (Hausa) and "Àkókò" (Yoruba) are the time.
  { kind: 'particulars', names: `time|oge|lokaci|${toneBlind('akoko')}`, holds: 'minutes' },
];
// A name ends where no letter follows it, a letter with its tones too ("Àkókò:").
const SECTIONS = TABLE.map(({ kind, names, holds, lesson }) => ({
  kind,
  holds,
  lesson,
  pattern: new RegExp(
    `^(?:${names})(?:\\s*(?:[/&,]|\\band\\b)\\s*(?:${names}))*(?![\\w\\u00c0-\\u024f\\u0300-\\u036f\\u1e00-\\u1eff])(?:\\s*\\([^()\\n]*\\))?` +
      `(?:(?:${holds?.startsWith('minutes') ? '\\s*(?::-?|[=\\-–—])|\\s' : '\\s*(?::-?|=)|\\s[-–—]'})\\s*(.*)|\\.)?$`,
    'i',
  ),
}));

/** Whether what follows a name on its line is what that name `holds`. */
function holdsRest(holds: Holds | undefined, rest: string): boolean {
  if (holds === undefined) return true;
  if (rest === '') return holds === 'minutes or none';
  // A value is a word or a few, a number or a date, not a sentence ("Class: Of theirs." and "Class: Teacher reads a
  // story" are no particulars).
  if (holds === 'a value') return !/\p{L}[.!?]$/u.test(rest) && !WHO_DOES.test(rest);
  // A person's name: words that each begin with a capital, perhaps with a title and initials ("Dr. A. Bello"); no
  // stop ends a sentence after it ("Teacher: Reads aloud.").
  if (holds === 'a name') return /^\p{Lu}[\p{L}'’.-]*(?:\s+(?:\p{Lu}\.|\p{Lu}[\p{L}'’-]*))*$/u.test(rest);
  // Minutes may have a note in brackets after them ("Duration: 80 minutes (double period)").
  return onlyMinutes(rest.replace(/\([^()]*\)$/, '')) !== null;
}

// Who will be able to do what, heading the objectives or beginning one: "By the end of the lesson, pupils
// should be able to", "By the end, students will", "Learners will", in French "À la fin de la leçon, les élèves
// doivent pouvoir", in Hausa "Ɗalibai za su iya" ("pupils will be able to"), in Igbo "Ná ngwụcha nkuzi a,
// ụmụakwụkwọ ga-enwe ike" ("at the end of this lesson, students will be able to").
const WHO_WILL = new RegExp(
  `^((?:by|at)\\s+the\\s+end(?:\\s+of\\s+(?:the|this|today'?s)\\s+(?:lesson|class|period|topic|week))?|(?:[ɗd]alibai|yara)\\s+za\\s+su|${toneBlind('na ngwucha')}|[àa]\\s+la\\s+fin\\s+de\\s+(?:la|cette)\\s+(?:le[çc]on|s[ée]ance)|` +
    '(?:the\\s+)?(?:pupils|students|learners|children)\\s+(?:will|should|shall))\\b([^:]*)(?::(.*))?$',
  'i',
);
// How a lead-in into the objectives ends, without its colon: "…should be able to", "Learners will", "…able to —",
// "…doivent pouvoir", "…seront capables de", "…za su iya", "…ga-enwe ike".
const LEAD_END = /(?:^|\bto|\bwill|\bshould|\bshall|\bpouvoir|\bcapables?\s+de|\biya|\bga-enwe\s+ike),?\s*(?:…|\.{2,}|[-–—]+)?$/i;

// The same in a note in Yoruba, with its tones or without: "Ní òpin ẹ̀kọ́ yìí, akẹ́kọ̀ọ́ yóò lè:". Read on the line's
// decomposed letters, so that each tone and dot is a mark that may stand or not.
const toneless = (words: string) => words.replace(/\p{L}/gu, '$&\\p{M}*').replace(/ /g, '\\s+');
const YORUBA_WHO_WILL = new RegExp(`^${toneless('ni opin')}\\s+(?:${toneless('eko')}\\s+)?(?:${toneless('yii')}|${toneless('oni')})(?!\\p{L})([^:]*?)${toneless('yoo')}(?:\\s+${toneless('le')})?\\s*(?::(.*))?$`, 'iu');

/** A line as its section's name is read: by who will be able to do what, or by the table. */
function namedBy(line: string): NoteSection | null {
  const yoruba = YORUBA_WHO_WILL.exec(line.normalize('NFD'));
  if (yoruba) return { kind: 'objectives', rest: (yoruba[2] ?? '').trim().normalize('NFC'), sentence: false };
  const who = WHO_WILL.exec(line);
  if (who) {
    const [, lead, more, after] = who;
    // A colon after the lead-in opens the objectives; one after a verb is the objective's own ("…able to sing the
    // sol-fa scale: do re mi…").
    if (LEAD_END.test(more.trim())) return { kind: 'objectives', rest: (after ?? '').trim(), sentence: false };
    // "By the end of the lesson, pupils should be able to define perimeter." is an objective; "Pupils will
    // work in pairs" says what happens.
    return /^(?:by|at|[àa]\s)/i.test(lead) || /\bable\s+to\b/i.test(more) ? { kind: 'objectives', rest: line, sentence: true } : null;
  }
  for (const { kind, holds, lesson, pattern } of SECTIONS) {
    const m = pattern.exec(line);
    const rest = (m?.[1] ?? '').trim();
    if (!m || !holdsRest(holds, rest)) continue;
    const timing = holds?.startsWith('minutes') === true || lesson === true;
    const section: NoteSection = { kind, rest, sentence: false, ...(timing ? { timing } : {}) };
    if (stageWhenTimed(section) && timedName(line.slice(0, line.length - (m[1] ?? '').length))) continue;
    return section;
  }
  return null;
}

/** Whether a section's name gives minutes of its own ("Memory verse (5 mins)", "Assignment (5 minutes)"): they time a stage. */
const timedName = (name: string) => titleMinutes(name.replace(/[\s:=.–—-]+$/, '')) !== null;

/**
 * The section a heading, title or written line names, with what follows the name; null for a stage's name
 * ("Introduction", "Materials that conduct heat"). A label of place ("Step 7:") and a template's brackets do not count.
 */
export function noteSection(value: string): NoteSection | null {
  const line = untemplated(value).trim();
  const unplaced = withoutPlace(line);
  return namedBy(line) ?? (unplaced !== '' && unplaced !== line ? namedBy(unplaced) : null);
}

// A particular of the note written without its name, as a title slide gives them: a class ("Pry 5", "JSS 2"), a term
// ("Second Term"), a week, a lesson or a period by its number ("Week 3"), a date ("Monday", "10th March 2025").
const PARTICULAR_VALUE = new RegExp(
  '^(?:(?:pry|primary|basic|jss|js|sss|ss|grade|year)\\s*\\d{1,2}|(?:first|second|third|1st|2nd|3rd)\\s+term|term\\s*\\d|' +
    '(?:week|lesson|period)\\s*\\d{1,2}|(?:mon|tues|wednes|thurs|fri|satur|sun)day|' +
    '\\d{1,2}(?:st|nd|rd|th)?\\s+(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\\.?(?:,?\\s*\\d{4})?)$',
  'i',
);

/** Whether a text is a particular of the note without its name: "JSS3", "Second Term", "Week 4". */
export const isParticularValue = (text: string) => PARTICULAR_VALUE.test(text.trim());

// What parts the note's particulars run on one line: "Chemistry · SS 1 · Second Term, Week 5 · Duration: 40 minutes",
// "PHYSICAL AND HEALTH EDUCATION — SS 1" (a dash between blanks), "Sub: Geography     Class: SS3" (a run of blanks).
// (No blanks in the pattern round a mark: the pieces are trimmed, and a run of blanks is never scanned twice.)
const PARTICULARS_SEPARATOR = /[|·•]|,(?=\s)|\s{3,}|(?<=\s)[-–—](?=\s)/u;
// A class at the head of a piece that names the subject after it: "SS 3 Music", "JSS 2 Basic Science".
const CLASS_FIRST = /^(?:pry|primary|basic|jss|js|sss|ss|grade|year)\s*\d{1,2}\s+\p{L}/iu;

/**
 * Whether a line is the note's particulars run on one line, as a title slide or the head of a note gives them: a class,
 * a term or a week among them, and each of the others a particular with or without its name, minutes, or the one
 * name the line may hold without its label (the subject or the topic). Its minutes are the lesson's, no stage's.
 */
export function isParticularsLine(line: string): boolean {
  const pieces = line.split(PARTICULARS_SEPARATOR).map((piece) => piece.trim()).filter((piece) => piece !== '');
  if (pieces.length < 2) return false;
  const labelled = (piece: string) => noteSection(piece)?.kind === 'particulars';
  const strong = (piece: string) => isParticularValue(piece) || CLASS_FIRST.test(piece);
  const free = pieces.filter((piece) => !strong(piece) && !labelled(piece) && onlyMinutes(piece) === null);
  return (pieces.some(strong) || pieces.filter(labelled).length >= 2) && free.length <= 1 && free.every((piece) => !/[.!?:]/.test(piece) && piece.split(/\s+/).length <= 4);
}

/** Whether a section given minutes of its own is a stage: any but one whose value is minutes ("Aim (3 mins)" too). */
export const stageWhenTimed = (section: NoteSection) => section.timing !== true;

/**
 * Whether a title names a stage of the lesson, which an activity may be: no section of the table, or an objective in
 * words; given minutes of its own (`timed`), also the name of a section alone ("ACTIVITY: Assignment | 5 minutes").
 */
export function isStage(title: string, timed = false): boolean {
  if (isParticularsLine(title)) return false;
  const named = noteSection(title);
  return named === null || named.sentence || (timed && named.rest === '' && stageWhenTimed(named));
}

// A mark before an item of a list: a number, a letter or a roman numeral, bracketed or followed by ")" or "."
// ("1.1. ", "2: ", "(iii) ", "b) "), or a bullet.
const MARK = /^(?:\(?(?:\d+(?:\.\d+)*[.):]|(?:[ivx]+|[a-z])[.)])|[-–•*·▪●])\s+/i;
// A bare number before a word ("2 Compare fractions", "1.0 Define"), or a bare letter or roman numeral before a
// capital ("ii Find", "b Name"); "A" and "I" before a capital are words ("A Venn diagram…").
const BARE_MARK = /^(?:\d+(?:\.\d+)*\s+(?=\p{L})|(?:[ivx]+|[IVX]{2,}|[a-zB-HJ-Z])\s+(?=\p{Lu}))/u;

/** An item of a list without its mark. */
export function withoutMark(item: string): string {
  const unmarked = item.replace(MARK, '');
  return (unmarked !== item ? unmarked : item.replace(BARE_MARK, '')).trim();
}

// A mark that may stand inside a line, after a blank, a colon or the line's start: "(ii) ", "b) ", "3. ".
const INLINE_MARK = /(?<=^|[\s:;])(\()?(\d{1,2}|[ivx]{1,5}|[a-z])([.)])(?=\s)/gi;

const ROMAN = ['i', 'ii', 'iii', 'iv', 'v', 'vi', 'vii', 'viii', 'ix', 'x', 'xi', 'xii'];
/** The place of a mark's value in its kind of list, counted from 0: "1", "a" and "i" are the first. */
const placeAs = (value: string, kind: 'number' | 'letter' | 'roman') =>
  kind === 'number' ? Number(value) - 1 : kind === 'letter' ? value.toLowerCase().charCodeAt(0) - 97 : ROMAN.indexOf(value.toLowerCase());

// A line that runs marked items together ("…able to: (i) define a fraction (ii) name its parts"), cut before each mark
// of the run: marks of one form that count on from the first of their kind. Any other line is left whole.
function markedRun(line: string): string[] {
  const marks = [...line.matchAll(INLINE_MARK)];
  const tried = new Set<string>();
  for (const [i, first] of marks.entries()) {
    const form = `${first[1] ?? ''}${first[3]}`;
    const kind = /\d/.test(first[2]) ? 'number' : first[2].toLowerCase() === 'i' ? 'roman' : first[2].length === 1 ? 'letter' : null;
    // A run is sought from the first mark of each form that could begin one, so the line is crossed a few times at most.
    if (kind === null || placeAs(first[2], kind) !== 0 || tried.has(`${kind}${form}`)) continue;
    tried.add(`${kind}${form}`);
    const run = [first];
    for (const next of marks.slice(i + 1)) {
      if (`${next[1] ?? ''}${next[3]}` === form && placeAs(next[2], kind) === run.length) run.push(next);
    }
    if (run.length < 2) continue;
    const cuts = run.map((m) => m.index ?? 0);
    // Each item of the run loses what joins it to the next: a comma or semicolon, "and" or "or", a closing stop.
    const items = cuts.map((at, k) => line.slice(at, cuts[k + 1]).trim().replace(/(?:[,;]|\s+(?:and|or))*\s*$/i, '').replace(/(?:[,;.]|\s+(?:and|or))$/i, ''));
    return [line.slice(0, cuts[0]).trim(), ...items].filter((part) => part !== '');
  }
  return [line];
}

/**
 * The objectives a line names and gives on it ("OBJECTIVES: 1. Name the planets"); '' when it gives none: it only
 * leads into them ("Objectives: Pupils should be able to:"), gives their minutes ("Objectives - 5 minutes") or says
 * what shows them ("Objectives: The aims on a flash card").
 */
export function objectivesGiven(text: string): string {
  const named = noteSection(text);
  if (named?.kind !== 'objectives' || named.sentence || named.rest === '' || onlyMinutes(named.rest) !== null) return '';
  const lead = noteSection(named.rest);
  if (lead?.kind === 'objectives') return lead.sentence || lead.rest !== '' ? named.rest : '';
  return /^(?:a|an|the|this|these|those|our|its)\s/i.test(named.rest) ? '' : named.rest;
}

/** One objective, and the items it holds when it ends with a colon ("Define the following terms:", "a. Noun"). */
export interface Objective {
  text: string;
  under: string[];
}

/** How an item of a list is marked: by a number, a letter or a roman numeral, a bullet, or not at all. */
export function listMark(line: string): string {
  const mark = MARK.exec(line.trim())?.[0].trim() ?? '';
  if (mark === '') return '';
  if (/\d/.test(mark)) return 'number';
  if (/^\(?[ivx]+[.)]$/i.test(mark)) return 'roman';
  return /^\(?[a-z][.)]$/i.test(mark) ? 'letter' : 'bullet';
}

/**
 * The objectives in lines under their heading, a text or a list: each line, or each item run on one line, without its
 * mark, blanks and lead-ins ("Pupils should be able to:") left out; a line naming them gives what follows the name,
 * and one ending with a colon holds the items marked otherwise after it ("1. Define the following terms:", "a. Noun").
 */
export function objectiveLines(lines: string[]): Objective[] {
  const found: Objective[] = [];
  let holder: { objective: Objective; mark: string } | null = null;
  for (const line of lines.flatMap((given) => untemplated(given).split('\n')).flatMap(markedRun).flatMap(semicolonRun)) {
    const mark = listMark(line);
    if (holder !== null && mark !== '' && mark !== holder.mark) {
      holder.objective.under.push(line.trim());
      continue;
    }
    holder = null;
    const named = noteSection(line);
    const text = withoutMark(named?.kind === 'objectives' && !named.sentence ? named.rest : line.trim());
    // An objective said after its lead-in ("Pupils should be able to read words.") is what the lead-in runs on into;
    // one that says who will do what ("Pupils will obey the safety rules.") is the note's own sentence, kept whole.
    const said = noteSection(text)?.sentence === true;
    // A semicolon that ends an item only parts it from the next ("define rate;").
    const texts = (said ? [text.replace(LEAD_IN, '').trim().replace(/[.;]+$/, '')] : [text.replace(/\s*;$/, '')]).filter((t) => /[\p{L}\p{N}]/u.test(t));
    // A line that ends with a colon is an objective ("state the laws of indices:"), unless it only leads into the list:
    // it names the objectives, or says who will do what ("Pupils should be able to:", "In this lesson you will:").
    const kept = texts.filter((t) => !t.endsWith(':') || !(said || named !== null || LEAD_END.test(t.slice(0, -1).trim())));
    append(found, kept.map((t) => ({ text: t, under: [] })));
    const last = found[found.length - 1];
    if (kept.length > 0 && last.text.endsWith(':')) holder = { objective: last, mark };
  }
  return found;
}

/** Objectives run on one line between semicolons ("draw letters; space them"), each with words enough to be one. */
function semicolonRun(line: string): string[] {
  if (!line.includes(';')) return [line];
  const parts = line.replace(/[.;]+\s*$/, '').split(/\s*;\s*/);
  return parts.length > 1 && parts.every((part, i) => part.split(/\s+/).length >= 2 && (i === 0 || !GOES_ON.test(part))) ? parts : [line];
}

// What leads into objectives said as a sentence: "…should be able to ", else "…will ", "…should ", "…shall ".
const LEAD_IN = /^(?:.*?\bable\s+to\s+|(?!.*\bable\s+to\b).*?\b(?:will|should|shall)\s+)/i;
// A word that begins no objective of its own, but goes on with the one before it ("their uses", "it").
const GOES_ON = /^(?:the|a|an|their|its|his|her|our|your|them|it|other|some|all|each|these|those|this|that|so|then)\b/i;

/** Objectives numbered one to a line ("1. …"), the items an objective holds under it as written; null when there are none. */
export const numbered = (objectives: Objective[]) =>
  objectives.length > 0 ? objectives.flatMap(({ text, under }, i) => [`${i + 1}. ${text}`, ...under.map((item) => `   ${item}`)]).join('\n') : null;
