// Small helpers for reading the texts of a model's JSON answer: keys as they are compared, and the rules for what
// may stand as an activity's title.

/** Number words as a model writes them, in its minutes and in the labels of its steps. */
export const ONES = 'one|two|three|four|five|six|seven|eight|nine';
export const TEENS = 'ten|eleven|twelve|thirteen|fourteen|fifteen|sixteen|seventeen|eighteen|nineteen';

// A letter of Yoruba or Igbo with its tone and its dot below or without them, composed or as marks after it: "ẹ́",
// "é", "e", "ụ".
const MARKED: Record<string, string> = { a: 'aàá', e: 'eèéẹ', i: 'iìíị', o: 'oòóọ', u: 'uùúụ', s: 'sṣ', n: 'nńǹ' };
/** A pattern of words of Yoruba or Igbo ("iseju", "ohun elo"), however their tones and dots are written or left off. */
export const toneBlind = (words: string) => [...words].map((l) => (l === ' ' ? '\\s+' : `[${MARKED[l] ?? l}][\\u0300\\u0301\\u0323]*`)).join('');
// A step in a note in Hausa ("Mataki na 1"), Yoruba ("Ìgbésẹ̀ 1") or Igbo ("Nzọụkwụ 1").
export const LOCAL_STEP = `(?:mataki(?:\\s+na)?|${toneBlind('igbese')}|${toneBlind('nzoukwu')})`;

// The words that label a step's place, and the numbers that count the places.
const STEP_WORD = `step|stage|phase|part|activity|section|segment|slide|[ée]tape|partie|activit[ée]|${LOCAL_STEP}`;
const COUNT = `(?:\\d+|[ivx]+|${ONES}|${TEENS})`;
// A label that only says where an activity stands ("Step 1", "Part IV", "Phase one") or what it is ("Activity"). It
// may count the places ("Step 1 of 4"), and a phase may be the lesson's ("Lesson Phase 2").
const PLACE = `(?:lesson\\s+(?=phase|stage|step))?(?:${STEP_WORD}|session|period)(?:\\s*${COUNT}(?:\\s+of\\s+\\d+)?)?\\b`;
const ONLY_PLACE = new RegExp(`^(?:${PLACE}|\\d+)\\s*[.):]?$`, 'i');
// Such a label at the start of a text with what parts it from the rest ("Step 1: ", "Stage 2" and a line break, "1. ").
const PLACE_FIRST = new RegExp(`^(?:${PLACE}\\s*(?:[-–—:.)]\\s+|\\n\\s*)|\\d+[.)]\\s+)`, 'i');
// A Roman numeral or a letter in capitals, as a note numbers its stages: "IV. ", "B. ". One in small letters numbers
// the items of a list ("i. define a fraction", "b) name its parts").
const ROMAN_FIRST = /^(?:[IVX]{1,4}|[A-H])[.)]\s+/;
// A numbered step at the start of a line: "Step 2: …", "Step II (10 mins) …", "2. …".
const STEP_FIRST = new RegExp(`^(?:(?:${STEP_WORD})\\s*${COUNT}\\b(?=\\s*(?:[-–—:.)(]|$))|\\d+[.)]\\s)`, 'i');

// A line of the prompt's template as a small model copies it, its blanks filled in inside their brackets: an
// activity line ("ACTIVITY: [Introduction] | [5] minutes"), or a line that is one bracketed text, perhaps numbered.
const BRACKETED = /\[([^[\]\n]*)\]/g;
const ACTIVITY_LINE = /\|\s*\d+\s*minutes?\b/i;
const BRACKETED_LINE = /^(\s*(?:(?:\d+[.)]|[-•*])\s*)?)\[([^[\]\n]*)\]\s*$/;

// The names of a lesson's stages as keys are compared, French ones too ("Découverte"), and numbered ones ("Step II").
const STAGE_NAME = new RegExp(
  '^(?:lesson)?(?:introduction|intro|setinduction|induction|starter|warmup|opening|motivation|presentation|development|' +
    'maindevelopment|mainteaching|mainactivity|mainlesson|explanation|demonstration|modelling|modeling|guidedpractice|' +
    'independentpractice|practice|groupwork|pairwork|evaluation|assessment|recap|review|summary|conclusion|closure|plenary|' +
    'wrapup|consolidation|revision|recapitulation|application|discussion|engage|engagement|explore|exploration|explain|hook|body|' +
    'elaborate|elaboration|evaluate|extension|classwork|classactivity|groupactivity|classexercise|exercise|boardsummary|' +
    'chalkboardsummary|production|memoryverse|miseentrain|miseensituation|rappel|decouverte|pratique|synthese|resume)$|' +
    '^(?:step|stage|phase|part|activity|section|segment|slide|etape|partie|activite)?\\d+$|' +
    '^(?:step|stage|phase|part|activity|section|segment|slide|etape)[ivx]+$',
);

/** Who does what, as a sentence begins ("Teacher shows…"); not what a part or a stage is called ("Group work"). */
export const WHO_DOES =
  /^(?:[Tt]he\s+)?(?:[Tt]eachers?|[Pp]upils?|[Ss]tudents?|[Ll]earners?|[Cc]hildren|[Cc]lass|[Gg]roups?)\s+(?!(?:activit(?:y|ies)|work|tasks?|discussion|exercises?|time|roles?|of|in|and|on)\b)\p{Ll}/u;

export const isRecord = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** A key as compared: in lower case, without "_", "-", blanks, a closing colon and accents ("Évaluation"). */
export const keyName = (key: string) => {
  const lower = key.toLowerCase().replace(/[\s_-]|:+$/g, '');
  return /[^\x00-\x7f]/.test(lower) ? lower.normalize('NFD').replace(/\p{M}/gu, '') : lower;
};

/** Whether a key or a title names a stage of a lesson: "set_induction", "Main teaching", "Warm-up", "Step 2". */
export const isStageName = (name: string) => STAGE_NAME.test(keyName(name));

// The stages that open and close a lesson ("Introduction", "Evaluation"): no stage's step is one of them.
const OPENS_OR_CLOSES = /^(?:introduction|intro|set induction|induction|starter|warm-?up|opening|motivation|evaluation|assessment|conclusion|closure|summary|plenary|wrap-?up)$/i;
export const opensOrCloses = (title: string) => OPENS_OR_CLOSES.test(title);

/** A text value trimmed; anything else (a number, a list, an object) gives the empty text. */
export function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

/** A text without the label of its place first, which names nothing ("Step 1: …"); empty when it is only one. */
export function withoutPlace(value: string): string {
  const trimmed = value.trim();
  if (ONLY_PLACE.test(trimmed)) return '';
  const unplaced = trimmed.replace(PLACE_FIRST, '');
  return unplaced === trimmed ? trimmed.replace(ROMAN_FIRST, '') : unplaced;
}

/** Whether a name is written in capitals: "INTRODUCTION", "LESSON DEVELOPMENT (25 MINUTES)". */
export const inCapitals = (name: string) => !/\p{Ll}/u.test(name) && /\p{Lu}{2}/u.test(name);

/** Whether a line begins with a numbered step's label ("Step 2: …", "Step II (10 mins) …", "2. …", "II. …"). */
export const startsWithStep = (line: string) => STEP_FIRST.test(line.trim()) || ROMAN_FIRST.test(line.trim());

/** A title stands on one line. (A run of blanks is crossed once: a line break is sought from where the run starts.) */
export const oneLine = (value: string) => value.replace(/(?<!\s)\s*\n\s*/g, ' ');

/** A text without the brackets around its parts: "[5] minutes" gives "5 minutes". */
export const unbracketed = (value: string) => value.replace(BRACKETED, '$1');

/** A line read as if the brackets of a copied template were absent. */
function untemplatedLine(line: string): string {
  if (!line.includes('[')) return line;
  const whole = unbracketed(line);
  return ACTIVITY_LINE.test(whole) ? whole : line.replace(BRACKETED_LINE, '$1$2');
}

/** A text whose lines are read as if the brackets of a copied template were absent. */
export const untemplated = (value: string) => (value.includes('[') ? value.split('\n').map(untemplatedLine).join('\n') : value);
