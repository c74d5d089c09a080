// Lesson notes whose stages are marked in ways that a reader deciding each line by its look gets wrong: a stage
// named "… Time", an emoji before a label, bold or heading sub-steps inside a stage, the lesson's title as the first
// heading of a board, a heading step that holds a whole step line, a segment's visual beside the objectives, a
// label with its minutes on the next line, objectives with a lead-in and no colon, and the note's title above its
// sections and its stages, each with a label of its place, a stage's minutes as its last line, a note written
// in French, stages numbered in Roman numerals, names glossed in brackets, names labelled as a stage ("Stage:"),
// places counted with a slash ("Part 2/4"), names between banners of equals signs, minutes in Hausa ("minti 5"), Yoruba
// ("ìṣẹ́jú 5") and Igbo ("Nkeji 5"),
// steps, slides and segments named, timed and written under keys of the model's own or in their narration,
// objectives as a sentence before the first stage, and an outline that times stages named alone. Each note is
// written in the carriers a model uses for it: the whiteboard's steps as models split them, slides, segments, a
// record keyed by the stages, and a record holding Markdown.

import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const CHOSEN = 40;

/** A stage as the planner must show it: its title, its minutes, and texts its description must keep. */
type Shown = [title: string, minutes: string, ...kept: string[]];

const heading = (content: string, narration = '') => ({ action: 'heading', content, narration, duration: 4000 });
const write = (content: string, narration = '') => ({ action: 'write', content, narration, duration: 4000 });
const board = (title: string, ...steps: object[]) => ({ title, subject: 'Mathematics', classLevel: 'JSS1', mode: 'whiteboard', steps });
const slide = (title: string, body: string, bullets: string[] = []) => ({ title, body, bullets, equation: '', narration: '', duration: 6000 });
const slides = (title: string, ...list: object[]) => ({ title, subject: 'English', classLevel: 'Pry 5', mode: 'slideshow', slides: list });
const segment = (visual: string, keyPoints: string[], more: object = {}) => ({ visual, narration: '', keyPoints, highlightTerms: [], duration: 8000, ...more });
const segments = (title: string, ...list: object[]) => ({ title, subject: 'English', classLevel: 'Pry 5', mode: 'narrated', segments: list });

// ---- A stage named "… Time" ----

const TIMES: Shown[] = [
  ['Story Time', '10', 'Teacher tells the story of Ada and the lost goat.'],
  ['Question Time', '10', 'Pupils answer questions on the story.'],
  ['Reading Time', '15', 'Pupils read the story aloud in pairs.'],
  ['Conclusion', '5', 'Teacher sums up the lesson.'],
];
const TIME_OBJECTIVES = ['retell the story of Ada', 'answer questions on the story'];
const timeStages = (label: (name: string, minutes: string) => string) => TIMES.map(([name, minutes, text]) => [label(name, minutes), text] as const);

// ---- Minutes labelled inside a name's brackets ----

const RELAY: Shown[] = [
  ['Warm-up', '5', 'Pupils jog round the field twice.'],
  ['Baton Passing', '15', 'Teacher shows the upsweep pass and pairs practise it while walking.'],
  ['Relay Race', '15', 'Teams of four run a shuttle relay across the field.'],
  ['Cool-down', '5', 'Pupils stretch their legs and drink water.'],
];
const RELAY_OBJECTIVES = ['pass a baton without dropping it', 'run a leg of a relay race'];

// ---- A passage given its own minutes among the stages ----

const IKHLAS: Shown[] = [
  ['Opening Dua', '5', 'Pupils say the opening dua together.'],
  ["Qur'anic Text", '10', 'Pupils recite Surah Al-Ikhlas verse by verse after the teacher.'],
  ['Meaning of the Surah', '15', 'Teacher explains that Allah is One and has no partner.'],
  ['Evaluation', '10', 'Pupils recite the surah in turns.'],
];

// ---- An emoji before a label ----

const MARKET: Shown[] = [
  ['Introduction', '5', 'Teacher shows a picture of a market.'],
  ['Presentation', '20', 'Teacher explains buying and selling with naira notes.'],
  ['Evaluation', '10', 'Pupils work out the change from N500.'],
  ['Conclusion', '5', 'Teacher sums up the lesson.'],
];
const EMOJI = ['📌', '📚', '🔸', '✅'];
const marketText = (label: (name: string, minutes: string, i: number) => string) =>
  MARKET.map(([name, minutes, text], i) => `${label(name, minutes, i)}\n${text}`).join('\n\n');

// ---- Sub-steps inside a stage ----

const STEPS = ['Teacher solves x + 4 = 10 on the board.', 'Teacher solves 2x = 12 on the board.', 'Pupils solve x - 3 = 5 in pairs.'];
const EQUATIONS: Shown[] = [
  ['Introduction', '5', 'Teacher revises addition and subtraction.'],
  ['Presentation', '25', ...STEPS],
  ['Evaluation', '10', 'Pupils solve three equations in their books.'],
];
const [REVISE, , CHECK] = EQUATIONS.map(([, , text]) => text);
const ROMAN = ['I', 'II', 'III'];
/** A note of the three stages, the Presentation's steps each under a label of its own. */
const stepped = (stage: (name: string, minutes: string) => string, step: (i: number) => string, inline: boolean) =>
  [
    `${stage('Introduction', '5')}\n${REVISE}`,
    [stage('Presentation', '25'), ...STEPS.map((text, i) => (inline ? `${step(i)} ${text}` : `${step(i)}\n${text}`))].join('\n'),
    `${stage('Evaluation', '10')}\n${CHECK}`,
  ].join('\n\n');

// ---- The lesson's title heads the board ----

const SHARING: Shown[] = [
  ['Introduction', '5', 'Teacher shares 10 oranges between two pupils.'],
  ['Presentation', '20', 'Teacher shows that x + 4 = 10 gives x = 6.'],
  ['Evaluation', '10', 'Pupils solve five equations.'],
  ['Conclusion', '5', 'Teacher sums up the lesson.'],
];

// ---- A whole step line ----

const STORY: Shown[] = [
  ['Introduction', '5', 'Teacher tells a story about sharing.'],
  ['Presentation', '20', 'Teacher explains the meaning of a fraction.'],
  ['Evaluation', '10', 'Pupils shade half of a circle.'],
  ['Conclusion', '5', 'Teacher sums up the lesson.'],
];
const stepLine = ([name, minutes, text]: Shown, i: number) => `Step ${i + 1}: ${name} (${minutes} mins) - ${text}`;

// ---- Minutes on the line after the label ----

const GREET: Shown[] = [
  ['Introduction', '5', 'Teacher greets the class and shows a hoe.'],
  ['Presentation', '25', 'Teacher names the farm tools and their uses.'],
  ['Evaluation', '10', 'Pupils match each tool to its use.'],
];
const FARM_OBJECTIVES = ['name four farm tools', 'state the use of each tool'];

// ---- Objectives with a lead-in and no colon ----

const LEAD_IN = 'Pupils should be able to read three-letter words and spell them.';
// A sentence is one objective, whatever "and" it holds.
const SPELLING = ['read three-letter words and spell them'];
const WORDS: Shown[] = [
  ['Introduction', '10', 'Teacher shows flash cards of cat, dog and pen.'],
  ['Presentation', '30', 'Pupils sound out each word and spell it aloud.'],
];

// ---- The note's title above its sections, its stages each with a label of its place ----

const COMMUNITY: Shown[] = [
  ['Introduction', '5', 'Teacher asks who helps when a house is on fire.'],
  ['Community Helpers', '20', 'Teacher shows pictures of a nurse, a farmer and a fireman.'],
  ['Role Play', '10', 'Pupils act the work of one helper for the class to guess.'],
  ['Evaluation', '5', 'Pupils name one helper and what he does.'],
];
const HELPERS = ['name three community helpers', 'say what each helper does'];
const titled = (title: string, objectives: string, stage: (name: string, minutes: string, i: number) => string) =>
  [title, '', objectives, ...HELPERS.map((o) => `- ${o}`), '', ...COMMUNITY.flatMap(([n, m, t], i) => [stage(n, m, i), t, ''])].join('\n');

// ---- A stage's minutes as its last line ----

const SOUNDS: Shown[] = [
  ['Warm-up', '5', 'Pupils clap the beat of a song they know.'],
  ['Loud and Soft', '15', 'Teacher beats a drum loudly, then softly, and pupils name each sound.'],
  ['Group Play', '15', 'Each group plays a rhythm on bottles filled with water.'],
  ['Wrap-up', '5', 'Pupils say which sound they liked best.'],
];
const closedBy = (last: (minutes: string) => string) => SOUNDS.map(([n, m, t]) => [n, `${t}\n${last(m)}`] as const);

// ---- A note written in French ----

const COULEURS: Shown[] = [
  ['Rappel', '5', 'Les élèves récitent les jours de la semaine.'],
  ['Découverte', '15', 'Le professeur montre des images et dit le nom de chaque couleur.'],
  ['Pratique', '15', 'Les élèves nomment la couleur des objets de la classe.'],
  ['Synthèse', '5', 'Le professeur résume les couleurs apprises.'],
];
const OBJECTIFS = ['nommer six couleurs', 'décrire un objet par sa couleur'];

// ---- Stages numbered in Roman numerals ----

const TRADE: Shown[] = [
  ['Warm-up', '5', 'Teacher asks what pupils bought at the market on Saturday.'],
  ['Barter and Money', '15', 'Teacher explains how people exchanged goods before money was used.'],
  ['Market Play', '15', 'Pupils buy and sell in a make-believe market with paper naira.'],
  ['Review', '5', 'Pupils say one problem of barter.'],
];
const TRADE_OBJECTIVES = ['explain what barter is', 'state two uses of money'];
const ROMANS = ['I', 'II', 'III', 'IV'];

// ---- Names glossed in brackets, and slides numbered in their titles ----

const AHU: Shown[] = [
  ['Mmalite (Introduction)', '14', 'Teacher points to her eyes, ears and nose and names them in Igbo.'],
  ['Nkuzi (Presentation)', '13', 'Teacher shows a chart of the body and pupils repeat each name.'],
  ['Nnwale (Evaluation)', '13', 'Pupils touch each part the teacher names.'],
];
const AHU_ASSIGNMENT = 'Draw a face and name its parts in Igbo.';

// ---- Names labelled as a stage, places counted with a slash, banners, and minutes in Hausa ----

const MAPS: Shown[] = [
  ['Warm-up', '5', 'Teacher asks pupils how they find their way to school.'],
  ['Compass Points', '15', 'Teacher marks north, south, east and west on the classroom floor.'],
  ['Map Drawing', '15', 'Pupils draw a map of the school compound with a key.'],
  ['Review', '5', 'Pupils point to the east when the teacher calls it.'],
];
const MAPS_OBJECTIVES = ['name the four points of the compass', 'draw a simple map'];

const KIRGA: Shown[] = [
  ['Shimfiɗa', '5', 'Malama ta nuna wa yara duwatsu goma.'],
  ['Koyarwa', '15', 'Malama ta ƙirga duwatsun ɗaya bayan ɗaya.'],
  ['Atisaye', '15', 'Yara su ƙirga ƙwayoyin masara a rukuni.'],
  ['Tambayoyi', '5', 'Malama ta tambayi yara su ƙirga yatsunsu.'],
];
const IKINI: Shown[] = [
  ['Ìfáárà', '5', 'Olùkọ́ kí àwọn akẹ́kọ̀ọ́.'],
  ['Ìkíni fún àwọn àgbà', '20', 'Ọmọkùnrin máa ń dọ̀bálẹ̀; ọmọbìnrin máa ń kúnlẹ̀.'],
  ['Ìgbéléwọ̀n', '15', 'Báwo la ṣe ń kí àgbà ní àárọ̀?'],
];
const ILU: Shown[] = [
  ['MMALITE', '5', 'Onye nkuzi tụrụ ilu.'],
  ['NKUZI', '25', 'Ilu bụ okwu nwere nzere miri emi.'],
  ['NNWALE', '10', 'Tụọ ilu abụọ ma kọwaa ha.'],
];

// ---- Keys of the model's own on steps and slides ----

const SOAP: Shown[] = [
  ['Warm-up', '5', 'Teacher asks pupils what their mothers use to wash clothes.'],
  ['How Soap Forms', '10', 'Teacher shows caustic soda, palm kernel oil and water in labelled bottles.'],
  ['Demonstration', '20', 'Teacher stirs the oil into the lye while pupils watch from a safe distance.'],
  ['Review', '5', 'Pupils name two things soap is made from.'],
];
const SOAP_OBJECTIVES = ['name the materials for making soap', 'describe how soap is made'];
const SOAP_WARNING = 'Safety first';

const numbered = (items: string[]) => items.map((item, i) => `${i + 1}. ${item}`).join('\n');

// ---- Stages counted by their place, each with a name of its own ----

const MOUSE: Shown[] = [
  ['Warm-up', '5', 'Pupils point to the left button and the right button.'],
  ['Holding the Mouse', '5', 'Demonstrate: palm resting on the mouse, a finger on each button.'],
  ['Drag and Drop', '15', 'Drag: press and hold the left button, move, then release.'],
  ['Wrap-up', '15', 'Pupils tell a partner one thing they learnt.'],
];
// The last stage gives no minutes: it has what the others leave.
const mouseNote = MOUSE.flatMap(([n, m, t], i) => [`Activity ${i + 1} — ${n}${i === MOUSE.length - 1 ? '' : ` (${m} minutes)`}`, t, '']);

// ---- Stages named on lines alone, one of them a name of a few words without minutes ----

const GAME: Shown[] = [
  ['Introduction', '5', 'Pupils sing the number song with actions.'],
  ['Counting with Objects', '15', 'Give each group 20 bottle tops and count aloud.'],
  ['Number Game', '20', 'Pupils stand in a circle and count round.'],
];
const gameNote = GAME.flatMap(([n, m, t], i) => [i === GAME.length - 1 ? n : `${n} - ${m} minutes`, t, '']);
const INDICES: Shown[] = [
  ['Revision', '10', 'What is 2 × 2 × 2? Write it as 2^3.'],
  ['Law 1 and Law 2', '10', 'a^m × a^n = a^(m+n)'],
  ['Zero and negative indices', '10', 'a^0 = 1, so 7^0 = 1'],
  ['Class work', '10', 'Simplify: x^5 × x^3'],
];
const indicesNote = INDICES.flatMap(([n, , t]) => [n, t, '']);

/** [what the note is, the answer, the rows the planner must show, the objectives it must show (when the note gives any)]. */
const ROWS: [string, unknown, Shown[], string[]?][] = [
  // A stage named "… Time".
  ['stages named "… Time" as activity lines in a list', {
    objectives: TIME_OBJECTIVES,
    activities: TIMES.map(([name, minutes, text]) => `ACTIVITY: ${name} | ${minutes} minutes\n${text}`),
  }, TIMES, TIME_OBJECTIVES],
  ['stages named "… Time" as keys with their minutes', {
    objectives: TIME_OBJECTIVES, ...Object.fromEntries(timeStages((name, minutes) => `${name} (${minutes} minutes)`)),
  }, TIMES, TIME_OBJECTIVES],
  ['stages named "… Time" as keys in snake case, each a record', {
    objectives: TIME_OBJECTIVES,
    ...Object.fromEntries(TIMES.map(([name, minutes, text]) => [name.toLowerCase().replace(/ /g, '_'), { duration: `${minutes} minutes`, activity: text }])),
  }, TIMES.map(([name, ...rest]) => [name.replace(' Time', ' time'), ...rest] as Shown), TIME_OBJECTIVES],
  ['stages named "… Time" as bold labels in a record holding Markdown', {
    title: 'The Lost Goat',
    lesson_note: ['**Objectives:**', ...TIME_OBJECTIVES.map((o) => `- ${o}`), '', ...TIMES.map(([n, m, t]) => `**${n} (${m} minutes):** ${t}`)].join('\n'),
  }, TIMES, TIME_OBJECTIVES],
  ['stages named "… Time" as headings on the board', board('The Lost Goat',
    heading('Objectives'), write(TIME_OBJECTIVES.join('\n')),
    ...TIMES.flatMap(([n, m, t]) => [heading(`${n} (${m} minutes)`), write(t)]),
  ), TIMES, TIME_OBJECTIVES],
  ['stages named "… Time" as slides', slides('The Lost Goat',
    slide('Objectives', '', TIME_OBJECTIVES), ...TIMES.map(([n, m, t]) => slide(`${n} (${m} mins)`, t)),
  ), TIMES, TIME_OBJECTIVES],
  ['stages named "… Time" as segments', segments('The Lost Goat',
    segment('Objectives', TIME_OBJECTIVES), ...TIMES.map(([n, m, t]) => segment(`${n} (${m} minutes)`, [t])),
  ), TIMES, TIME_OBJECTIVES],

  // Minutes labelled inside a name's brackets: the name is a stage's, never a particular of the note.
  ['headings on the board, each timed "(Time: 5 mins)"', board('Relay Race',
    heading('Relay Race', 'Good morning, class.'), heading('Objectives'), write(RELAY_OBJECTIVES.join('\n')),
    ...RELAY.flatMap(([n, m, t]) => [heading(`${n} (Time: ${m} mins)`), write(t)]),
  ), RELAY, RELAY_OBJECTIVES],
  ['slides titled "Warm-up [Duration - 5 minutes]"', slides('Relay Race', ...RELAY.map(([n, m, t]) => slide(`${n} [Duration - ${m} minutes]`, t))), RELAY],
  ['keys timed "(Time allotted: 5 minutes)"', { objectives: RELAY_OBJECTIVES, ...Object.fromEntries(RELAY.map(([n, m, t]) => [`${n} (Time allotted: ${m} minutes)`, t])) },
    RELAY, RELAY_OBJECTIVES],
  ['bold labels timed "(Duration: 5 mins)" in a record holding Markdown', {
    lesson_note: RELAY.map(([n, m, t]) => `**${n} (Duration: ${m} mins)**\n${t}`).join('\n\n'),
  }, RELAY],

  // A passage given its own minutes among the stages: what the class does with it, a stage.
  ['a passage timed among the stages as headings in Markdown', { lesson_note: IKHLAS.map(([n, m, t]) => `### ${n} - ${m} mins\n${t}`).join('\n\n') }, IKHLAS],
  ['a passage timed among the stages as keys', Object.fromEntries(IKHLAS.map(([n, m, t]) => [`${n} (${m} minutes)`, t])), IKHLAS],
  ['a passage timed among the stages as step lines on the board', board('Surah Al-Ikhlas',
    ...IKHLAS.map(([n, m, t], i) => write(`Step ${i + 1}: ${n} (${m} minutes) - ${t}`)),
  ), IKHLAS],

  // Slides and segments named and timed under keys of the model's own.
  ['slides named under "slideHeading" and timed under "time_in_minutes"', {
    title: 'Trade and Money', mode: 'slideshow',
    slides: TRADE.map(([n, m, t]) => ({ slideHeading: n, time_in_minutes: Number(m), body: t, bullets: [], narration: '', duration: 6000 })),
  }, TRADE],
  ['segments named under "stage_name" and timed under "minutesAllotted"', {
    title: 'Trade and Money', mode: 'narrated',
    segments: TRADE.map(([n, m, t]) => ({ stage_name: n, minutesAllotted: `${m} mins`, visual: 'A market scene', keyPoints: [t], narration: '', duration: 8000 })),
  }, TRADE],

  // A segment's visual that opens with its part's label, then says what is shown.
  ['segments whose visual opens with the part\'s label, "Warm-up (5 mins): A drum…"', segments('Loud and Soft',
    segment('Objectives: The aims on a flash card', TRADE_OBJECTIVES),
    ...SOUNDS.map(([n, m, t]) => segment(`${n} (${m} mins): A drum and two sticks on a table`, [t])),
  ), SOUNDS.map(([n, m, t]) => [n, m, t, 'A drum and two sticks on a table'] as Shown), TRADE_OBJECTIVES],

  // A segment timed by a key point of minutes alone, wherever it stands among its key points.
  ['segments timed by a key point of minutes alone among the others', segments('Farm Tools',
    segment('Objectives', FARM_OBJECTIVES),
    ...GREET.map(([n, m, t], i) => segment('Farm tools laid out on a mat', i % 2 === 0 ? [t, `[${m} mins]`, 'Pupils listen.'] : [`${m} minutes`, t], { title: n })),
  ), GREET, FARM_OBJECTIVES],

  // Minutes after a label, behind a clock or a word of length.
  ['bold labels with their minutes behind a clock after them, "**Warm-up** ⏱ 5 mins"', { lesson_note: SOUNDS.map(([n, m, t]) => `**${n}** ⏱ ${m} mins\n${t}`).join('\n\n') }, SOUNDS],
  ['headings with their minutes after a dash and a word of length, "Warm-up — Duration: 5 mins"', {
    lesson_note: SOUNDS.map(([n, m, t]) => `## ${n} — Duration: ${m} mins\n${t}`).join('\n\n'),
  }, SOUNDS],

  // Minutes as a sentence of their own before what happens, shown once.
  ['slides whose body opens with its minutes as a sentence, "Duration: 5 minutes. Teacher…"', slides('Farm Tools',
    ...GREET.map(([n, m, t]) => slide(n, `Duration: ${m} minutes. ${t}`)),
  ), GREET.map(([n, m, t]) => [n, m, t] as Shown)],

  // An arrow between a stage's label and its text.
  ['one line per stage, "=>" between the label and its text', { lesson_note: COMMUNITY.map(([n, m, t]) => `${n} [${m} mins] => ${t}`).join('\n') }, COMMUNITY],
  ['bullets of one stage each, "->" between the label and its text, the objectives above', {
    lesson_note: ['Objectives:', ...HELPERS.map((o) => `- ${o}`), '', ...COMMUNITY.map(([n, m, t]) => `- ${n} (${m} minutes) -> ${t}`)].join('\n'),
  }, COMMUNITY, HELPERS],

  // An emoji before a label.
  ['an emoji before each bold label', { lesson_note: marketText((n, m, i) => `${EMOJI[i]} **${n} (${m} minutes)**`) }, MARKET],
  ['an emoji before each bold label without minutes', { lesson_note: marketText((n, _, i) => `${EMOJI[i]} **${n}**`) },
    MARKET.map(([n, , t]) => [n, '10', t] as Shown)],
  ['an emoji inside each heading, the minutes in brackets', { lesson_note: marketText((n, m, i) => `## ${EMOJI[i]} ${n} [${m} minutes]`) }, MARKET],
  ['an emoji before each bold step label, the minutes after it', { lesson_note: marketText((n, m, i) => `🔸 **Step ${i + 1}: ${n}** (${m} mins)`) }, MARKET],
  ['an emoji before each heading on the board', board('Buying and Selling',
    ...MARKET.flatMap(([n, m, t], i) => [heading(`${EMOJI[i]} ${n} (${m} minutes)`), write(t)]),
  ), MARKET],
  ['an emoji before each slide\'s title', slides('Buying and Selling', ...MARKET.map(([n, m, t], i) => slide(`${EMOJI[i]} ${n} (${m} mins)`, t))), MARKET],
  ['an emoji before each segment\'s title', segments('Buying and Selling',
    ...MARKET.map(([n, m, t], i) => segment('A market stall with naira notes', [t], { title: `${EMOJI[i]} ${n} (${m} minutes)` })),
  ), MARKET],
  ['an emoji before each key', Object.fromEntries(MARKET.map(([n, m, t], i) => [`${EMOJI[i]} ${n} (${m} minutes)`, t])), MARKET],

  // Sub-steps inside a stage.
  ['bold sub-steps under bold stages', { lesson_note: stepped((n, m) => `**${n} (${m} mins)**`, (i) => `**Step ${i + 1}:**`, true) }, EQUATIONS],
  ['heading sub-steps under headings', { lesson_note: stepped((n, m) => `### ${n} (${m} mins)`, (i) => `#### Step ${ROMAN[i]}`, false) }, EQUATIONS],
  ['sub-steps in capitals under bold stages', { lesson_note: stepped((n, m) => `**${n} (${m} mins)**`, (i) => `STEP ${ROMAN[i]}`, false) }, EQUATIONS],
  ['sub-steps in capitals under stages in capitals', { lesson_note: stepped((n, m) => `${n.toUpperCase()} (${m} MINS)`, (i) => `STEP ${ROMAN[i]}:`, true) },
    EQUATIONS.map(([n, ...rest]) => [n.toUpperCase(), ...rest] as Shown)],
  ['bold sub-steps on the board under heading steps', board('Linear Equations',
    heading('Introduction (5 mins)'), write(REVISE),
    heading('Presentation (25 mins)'), write(STEPS.map((text, i) => `**Step ${i + 1}:** ${text}`).join('\n')),
    heading('Evaluation (10 mins)'), write(CHECK),
  ), EQUATIONS],
  ['bold sub-steps on the board, each in a write step of its own', board('Linear Equations',
    heading('Introduction (5 mins)'), write(REVISE),
    heading('Presentation (25 mins)'), ...STEPS.map((text, i) => write(`**Step ${i + 1}:** ${text}`)),
    heading('Evaluation (10 mins)'), write(CHECK),
  ), EQUATIONS],
  ['bold sub-steps in a slide\'s body', slides('Linear Equations',
    slide('Introduction (5 mins)', REVISE), slide('Presentation (25 mins)', STEPS.map((text, i) => `**Step ${i + 1}:** ${text}`).join('\n')),
    slide('Evaluation (10 mins)', CHECK),
  ), EQUATIONS],
  ['bold sub-steps in a stage keyed by its name', {
    'Introduction (5 mins)': REVISE,
    'Presentation (25 mins)': STEPS.map((text, i) => `**Step ${i + 1}:** ${text}`).join('\n'),
    'Evaluation (10 mins)': CHECK,
  }, EQUATIONS],

  // The lesson's title heads the board.
  ['the lesson\'s title as the first heading, then a write step per stage and a one-line objectives write', board('Linear Equations',
    heading('Solving Simple Equations'),
    write('Objectives: solve simple linear equations'),
    ...SHARING.map(([n, m, t]) => write(`${n} (${m} minutes): ${t}`)),
  ), SHARING, ['solve simple linear equations']],
  ['the lesson\'s title as the first heading, then a write step per stage, its label on a line of its own', board('Linear Equations',
    heading('Solving Simple Equations'),
    write('Objectives: solve simple linear equations'),
    ...SHARING.map(([n, m, t]) => write(`${n} (${m} minutes)\n${t}`)),
  ), SHARING, ['solve simple linear equations']],

  // A whole step line.
  ['heading steps that hold a whole step line', board('Fractions', ...STORY.map((stage, i) => heading(stepLine(stage, i)))), STORY],
  ['heading steps that hold a whole step line, each with a write step', board('Fractions',
    ...STORY.flatMap((stage, i) => [heading(stepLine(stage, i)), write('Pupils listen and answer.')]),
  ), STORY],
  ['slides titled by a whole step line', slides('Fractions', ...STORY.map((stage, i) => slide(stepLine(stage, i), 'Pupils listen and answer.'))), STORY],
  ['headings that hold a whole step line', { lesson_note: STORY.map((stage, i) => `### ${stepLine(stage, i)}`).join('\n\n') }, STORY],

  // A segment's visual beside the objectives.
  ['a segment of the objectives with a visual', segments('Fractions',
    segment('A chart listing the objectives', ['define a fraction', 'name the parts of a fraction'], { title: 'Objectives' }),
    ...STORY.map(([n, m, t]) => segment('A picture of an orange cut into parts', [t], { title: `${n} (${m} minutes)` })),
  ), STORY, ['define a fraction', 'name the parts of a fraction']],
  ['a segment of the objectives shown by its visual alone', segments('Fractions',
    segment('A chart listing the objectives', ['define a fraction', 'name the parts of a fraction']),
    ...STORY.map(([n, m, t]) => segment(`${n} (${m} minutes)`, [t])),
  ), STORY, ['define a fraction', 'name the parts of a fraction']],

  // Minutes on the line after the label.
  ['labels with their minutes on the next line', {
    lesson_note: ['Objectives:', ...FARM_OBJECTIVES, '', ...GREET.flatMap(([n, m, t]) => [n, `(${m} mins)`, t, ''])].join('\n'),
  }, GREET, FARM_OBJECTIVES],
  ['bold labels with their minutes on the next line', {
    lesson_note: ['**Objectives:**', ...FARM_OBJECTIVES.map((o) => `- ${o}`), '', ...GREET.flatMap(([n, m, t]) => [`**${n}**`, `(${m} mins)`, t, ''])].join('\n'),
  }, GREET, FARM_OBJECTIVES],
  ['labels with their minutes on the next line, a write step per stage', board('Farm Tools',
    write(['Objectives:', ...FARM_OBJECTIVES].join('\n')), ...GREET.map(([n, m, t]) => write(`${n}\n(${m} mins)\n${t}`)),
  ), GREET, FARM_OBJECTIVES],
  ['labels with their minutes on the next line, keyed', { objectives: FARM_OBJECTIVES, ...Object.fromEntries(GREET.map(([n, m, t]) => [n, `(${m} mins)\n${t}`])) },
    GREET, FARM_OBJECTIVES],

  // The note's title above its sections.
  ['a title heading over an objectives heading and headed stages, each with its place', {
    lesson_note: titled('# Our Community', '## Learning Objectives', (n, m, i) => `## Part ${i + 1}: ${n} (${m} minutes)`),
  }, COMMUNITY, HELPERS],
  ['a bold title over a bold objectives label and bold stages, each with its place in words', {
    lesson_note: titled('**Our Community**', '**Objectives:**', (n, m, i) => `**Phase ${['one', 'two', 'three', 'four'][i]} - ${n} (${m} mins)**`),
  }, COMMUNITY, HELPERS],
  ['a title heading over an objectives heading and stages in capitals, each with its place', {
    lesson_note: titled('## Our Community', '### Objectives', (n, m, i) => `STEP ${i + 1} — ${n.toUpperCase()} (${m} MINS)`),
  }, COMMUNITY.map(([n, ...rest]) => [n.toUpperCase(), ...rest] as Shown), HELPERS],

  // A stage's minutes as its last line.
  ['each stage\'s minutes as the last line of its write step', board('Loud and Soft Sounds',
    ...closedBy((m) => `Duration: ${m} mins`).flatMap(([n, t]) => [heading(n), write(t)]),
  ), SOUNDS],
  ['each stage\'s minutes in brackets as the last line of its text, keyed', Object.fromEntries(closedBy((m) => `(${m} minutes)`)), SOUNDS],
  ['each stage\'s minutes as the last line under its heading', {
    lesson_note: closedBy((m) => `Time allowed - ${m} minutes`).map(([n, t]) => `### ${n}\n${t}`).join('\n\n'),
  }, SOUNDS],

  // A note written in French: its sections, its stages and the labels of their places.
  ['a note in French as slides, its stages each with its place', slides('Les couleurs',
    slide('Objectifs pédagogiques', '', OBJECTIFS), slide('Matériel didactique', 'des crayons de couleur'),
    ...COULEURS.map(([n, m, t], i) => slide(`Étape ${i + 1} : ${n}`, `Durée : ${m} minutes\n${t}`)),
  ), COULEURS, OBJECTIFS],
  ['a note in French keyed by its stages\' names', {
    objectifs: OBJECTIFS, classe: 'JSS2', ...Object.fromEntries(COULEURS.map(([n, m, t]) => [n, `${t} (${m} min)`])), devoirs: 'Colorier un drapeau.',
  }, COULEURS, OBJECTIFS],
  ['a note in French as a record of its steps under "deroulement", keyed in French', {
    titre: 'Les couleurs', objectifs: OBJECTIFS,
    deroulement: COULEURS.map(([n, m, t]) => ({ etape: n, duree: `${m} min`, activite: t })),
  }, COULEURS, OBJECTIFS],
  ['a note in French of plain labels, each stage\'s minutes on the line under its label', {
    lesson_note: ['Objectifs :', ...OBJECTIFS.map((o) => `• ${o}`), '', ...COULEURS.flatMap(([n, m, t]) => [`${n} :`, `Durée : ${m} minutes`, t, ''])].join('\n'),
  }, COULEURS, OBJECTIFS],
  ['a note in French under headings, its particulars in bold', {
    fiche_pedagogique: ['**Matière :** Français', '**Niveau :** JSS2', '', '## Objectifs', ...OBJECTIFS.map((o) => `- ${o}`), '',
      ...COULEURS.flatMap(([n, m, t]) => [`## ${n} (${m} min)`, t, '']), '## Devoirs', 'Colorier un drapeau.'].join('\n'),
  }, COULEURS, OBJECTIFS],

  // Stages numbered in Roman numerals.
  ['stages numbered in Roman capitals as plain lines, the objectives in small Roman numerals', {
    lesson_note: ['Objectives:', ...TRADE_OBJECTIVES.map((o, i) => `${['i', 'ii'][i]}. ${o}`), '',
      ...TRADE.flatMap(([n, m, t], i) => [`${ROMANS[i]}. ${n} (${m} mins)`, t, ''])].join('\n'),
  }, TRADE, TRADE_OBJECTIVES],
  ['headings numbered in Roman capitals under a title heading that holds the particulars', {
    lesson_note: ['## Trade and Money', '**Class:** Pry 6  **Duration:** 40 minutes', '', '### Objectives', ...TRADE_OBJECTIVES.map((o) => `- ${o}`), '',
      ...TRADE.flatMap(([n, m, t], i) => [`### ${ROMANS[i]}. ${n} - ${m} minutes`, t, ''])].join('\n'),
  }, TRADE, TRADE_OBJECTIVES],

  // Names glossed in brackets, and slides numbered in their titles.
  ['slides titled by names glossed in brackets, the assignment among them', slides('Akụkụ Ahụ',
    ...AHU.map(([n, , t]) => slide(n, t)), slide('Ihe Omume (Assignment)', AHU_ASSIGNMENT),
  ), AHU],
  ['labels glossed in brackets in a JSON text, the assignment among them', ['Mbunuche (Objectives):', '- name five parts of the body', '',
    ...AHU.flatMap(([n, , t]) => [`${n}:`, t, '']), 'Ihe Omume (Assignment):', AHU_ASSIGNMENT].join('\n'), AHU, ['name five parts of the body']],
  ['slides numbered in their titles', slides('Buying and Selling', ...MARKET.map(([n, m, t], i) => slide(`Slide ${i + 1}: ${n} (${m} mins)`, t))), MARKET],

  // Names labelled as a stage, places counted with a slash, banners, and minutes in Hausa.
  ['slides whose places are counted with a slash', slides('Map Reading',
    slide('Objectives', MAPS_OBJECTIVES.join('\n')), ...MAPS.map(([n, m, t], i) => slide(`Part ${i + 1}/4 - ${n} (${m} minutes)`, t)),
  ), MAPS, MAPS_OBJECTIVES],
  ['segments whose visual labels the stage and its minutes', segments('Map Reading',
    ...MAPS.map(([n, m, t]) => segment(`Phase: ${n} | Duration: ${m} minutes`, [t])),
  ), MAPS],
  ['headings in Markdown labelled as the lesson\'s stages', {
    lesson_note: ['## Objectives', ...MAPS_OBJECTIVES.map((o) => `- ${o}`), '',
      ...MAPS.flatMap(([n, m, t]) => [`### Lesson Stage: ${n} (${m} mins)`, t, ''])].join('\n'),
  }, MAPS, MAPS_OBJECTIVES],
  ['heading steps between banners of equals signs', board('Map Reading',
    ...MAPS.flatMap(([n, m, t]) => [heading(`== ${n} - ${m} minutes ==`), write(t)]),
  ), MAPS],
  ['a record whose note sets each stage between banners of equals signs', {
    plan: ['Objectives:', ...MAPS_OBJECTIVES.map((o) => `* ${o}`), '',
      ...MAPS.flatMap(([n, m, t]) => [`==== ${n} [${m} minutes] ====`, t, ''])].join('\n'),
  }, MAPS, MAPS_OBJECTIVES],
  ['a plain note whose stages each give their minutes under a label named as a stage with nothing of its own', [
    'Objectives:', ...MAPS_OBJECTIVES.map((o) => `- ${o}`), '',
    'Lesson Development:', ...MAPS.flatMap(([n, m, t], i) => [`${String.fromCharCode(97 + i)}) ${n} (${m} minutes)`, t]),
  ].join('\n'), MAPS, MAPS_OBJECTIVES],
  ['Markdown headings of the stages under a heading named as a stage with nothing of its own', {
    lesson_note: ['## Objectives', ...MAPS_OBJECTIVES.map((o) => `- ${o}`), '', '## Lesson Development', '',
      ...MAPS.flatMap(([n, m, t]) => [`### ${n} (${m} minutes)`, t, ''])].join('\n'),
  }, MAPS, MAPS_OBJECTIVES],
  ['a JSON text of such headings under the lesson\'s title', ['# Map Reading', '', '## Lesson Development', '',
    ...MAPS.flatMap(([n, m, t]) => [`### ${n} (${m} minutes)`, t, ''])].join('\n'), MAPS],

  // A note fenced as Markdown is Markdown.
  ['a JSON text fenced as Markdown, each stage a bold line with its place, its minutes after it', ['```markdown',
    ...MAPS.flatMap(([n, m, t], i) => [`**Stage ${i + 1}: ${n}** (${m} minutes)`, `- Teacher: ${t}`, '']), '```'].join('\n'), MAPS],
  ['a record whose note is fenced as Markdown, each stage a bold line with its place, its minutes after it', {
    lesson_note: ['```md', ...MAPS.flatMap(([n, m, t], i) => [`**Stage ${i + 1}: ${n}** (${m} minutes)`, `- Teacher: ${t}`, '']), '```'].join('\n'),
  }, MAPS],

  // Minutes between the place and the name, and a line of working in a stage that gives hours, which time nothing.
  ...[['bold', (line: string) => `**${line}**`], ['plain', (line: string) => line]].map(([how, set]): [string, unknown, Shown[]] => [
    `${how} step labels with the minutes before the name, a stage's working in hours`, {
      lesson_note: MAPS.flatMap(([n, m, t], i) => [(set as (line: string) => string)(`Step ${i + 1} (${m} minutes): ${n}`), t,
        ...(i === 1 ? ['A walk north for 2 hours: 2 × 4 km = 8 km'] : []), '']).join('\n'),
    }, MAPS]),
  ['a note in Hausa whose minutes put the unit first', ['Objectives:', '- ƙirga daga ɗaya zuwa goma', '',
    ...KIRGA.flatMap(([n, m, t]) => [`${n} (minti ${m})`, t, ''])].join('\n'), KIRGA, ['ƙirga daga ɗaya zuwa goma']],
  // Minutes in Yoruba ("ìṣẹ́jú", its tones composed, decomposed or left off; before the number or after it) and in Igbo ("nkeji").
  ['a note in Yoruba whose headings give minutes in brackets, the unit first', IKINI.flatMap(([n, m, t]) => [`${n} (ìṣẹ́jú ${m})`, t, '']).join('\n'), IKINI],
  ['a Markdown note in Yoruba whose bold labels give minutes without tones', {
    content: IKINI.map(([n, m, t]) => `**${n} (Iseju ${m}):** ${t}`).join('\n\n'),
  }, IKINI],
  ['the whiteboard in Yoruba, the minutes after a dash and the number first, their tones decomposed', board('Ìkíni',
    ...IKINI.flatMap(([n, m, t]) => [heading(`${n} — ${m} ${'ìṣẹ́jú'.normalize('NFD')}`), write(t)]),
  ), IKINI],
  ['a note in Igbo whose minutes put the unit first', ILU.flatMap(([n, m, t]) => [`${n} (Nkeji ${m})`, t, '']).join('\n'), ILU],
  // "minit" in Igbo, after the number: the lesson's under "oge", a stage's in its heading.
  ['a record in Igbo whose lesson takes its minutes under "oge"', { isiokwu: 'Ilu', oge: '40 minit', usoro: ILU.map(([n, m, t]) => ({ stage: n, oge: `${m} minit`, activity: t })) }, ILU],
  ['a note in Igbo whose headings give "minit" after the number', ILU.flatMap(([n, m, t]) => [`${n} (${m} minit)`, t, '']).join('\n'), ILU],
  // Steps labelled in Yoruba ("Ìgbésẹ̀ 1") and Igbo ("Nzọụkwụ 1"): the label is the stage's place, not its name.
  ['a note in Yoruba whose stages are labelled "Ìgbésẹ̀ 1"', IKINI.flatMap(([n, m, t], i) => [`Ìgbésẹ̀ ${i + 1}: ${n} — ${m} ìṣẹ́jú`, t, '']).join('\n'), IKINI],
  ['a Markdown note in Igbo whose bold labels are "Nzọụkwụ 1"', {
    lesson_note: ILU.flatMap(([n, m, t], i) => [`**Nzọụkwụ ${i + 1}: ${n} (nkeji ${m})**`, t, '']).join('\n'),
  }, ILU],
  ['a record in Hausa whose stages are named under "Mataki", beside its particulars, objectives and materials', {
    Darasi: 'Lissafi', Aji: 'Primary 1', Maudu: 'Ƙirga', Manufa: ['ƙirga daga ɗaya zuwa goma'], Kayan_Koyarwa: 'Duwatsu',
    Matakai: KIRGA.map(([n, m, t]) => ({ Mataki: n, Lokaci: `minti ${m}`, Malami: t })),
  }, KIRGA, ['ƙirga daga ɗaya zuwa goma']],
  ['a record in Hausa whose stages give their minutes under "lokaci", as the lesson does', {
    darasi: 'Lissafi', aji: 'Primary 1', lokaci: 'minti 40', steps: KIRGA.map(([n, m, t]) => ({ stage: n, lokaci: `minti ${m}`, activity: t })),
  }, KIRGA],

  // Objectives as a sentence of who will be able to do what, before the first stage, under no label of their own.
  ['a JSON text whose objectives are a sentence before the first stage', [
    `At the end of the lesson, pupils should be able to ${MAPS_OBJECTIVES[0]} and ${MAPS_OBJECTIVES[1]}.`, '',
    ...MAPS.flatMap(([n, m, t]) => [`${n} (${m} minutes)`, t, '']),
  ].join('\n'), MAPS, [MAPS_OBJECTIVES.join(' and ')]],
  ['a first slide named for the topic whose body is the objectives\' sentence', slides('Map Reading',
    slide('Map Reading', `Pupils will be able to ${MAPS_OBJECTIVES[0]} and ${MAPS_OBJECTIVES[1]}.`),
    ...MAPS.map(([n, m, t]) => slide(`${n} (${m} minutes)`, t)),
  ), MAPS, [MAPS_OBJECTIVES.join(' and ')]],

  // A list of the stages that only times them, before the stages named alone.
  ['an outline in Markdown that times the stages, then a heading for each stage by its name alone', {
    lesson_note: ['## Lesson Outline', ...MAPS.map(([n, m]) => `- ${n}: ${m} min`), '', ...MAPS.flatMap(([n, , t]) => [`## ${n}`, t, ''])].join('\n'),
  }, MAPS],

  // Keys of the model's own on steps and slides.
  ['whiteboard steps each naming their part under a key of their own, a heading inside a part', board('Soap Making',
    { action: 'write', content: numbered(SOAP_OBJECTIVES), narration: '', duration: 4000, phase: 'Objectives' },
    ...SOAP.flatMap(([n, m, t], i) => [
      ...(i === 2 ? [{ action: 'heading', content: SOAP_WARNING, narration: '', duration: 4000, phase: `${n} - ${m} minutes` }] : []),
      { action: 'write', content: t, narration: '', duration: 4000, phase: `${n} - ${m} minutes` },
    ]),
  ), SOAP.map(([n, m, t], i): Shown => (i === 2 ? [n, m, SOAP_WARNING, t] : [n, m, t])), SOAP_OBJECTIVES],
  ['heading steps timed by a key of their own, write steps holding lists of lines', board('Soap Making',
    heading('Objectives'), { ...write(''), content: SOAP_OBJECTIVES },
    ...SOAP.flatMap(([n, m, t]) => [{ ...heading(n), duration_minutes: Number(m) }, { ...write(''), content: [t] }]),
  ), SOAP, SOAP_OBJECTIVES],
  ['slides whose body and bullets sit under keys of the model\'s own, timed in words in their duration', slides('Soap Making',
    { title: 'Objectives', text: 'Pupils will:', bulletPoints: SOAP_OBJECTIVES, narration: '', duration: 6000 },
    ...SOAP.map(([n, m, t]) => ({ title: n, text: t, bulletPoints: [], narration: '', duration: `about ${m} minutes` })),
  ), SOAP, SOAP_OBJECTIVES],
  ['segments whose narration opens with the part\'s name and minutes', segments('Soap Making',
    segment('A chart of the objectives', SOAP_OBJECTIVES, { narration: 'These are our aims.' }),
    ...SOAP.map(([n, m, t]) => segment('A bar of soap on a tray', [t], { narration: `${n} - ${m} minutes: Watch and listen carefully.` })),
  ), SOAP],
  ['segments whose key points label the stage and its minutes', segments('Soap Making',
    ...SOAP.map(([n, m, t]) => segment('A bar of soap on a tray', [t, `Phase: ${n}`, `Duration: ${m} minutes`])),
  ), SOAP],
  ['a record keyed by each stage\'s place, then its minutes, then its name', Object.fromEntries(
    SOAP.map(([n, m, t], i) => [`Phase ${i + 1} (${m} minutes): ${n}`, t]),
  ), SOAP],

  // Objectives with a lead-in and no colon.
  ['objectives with a lead-in and no colon, keyed', { objectives: LEAD_IN, introduction: `${WORDS[0][2]} (10 minutes)`, presentation: `${WORDS[1][2]} (30 minutes)` },
    WORDS, SPELLING],
  ['objectives with a lead-in and no colon, under a heading in Markdown', {
    lesson_note: ['## Objectives', LEAD_IN, '', ...WORDS.flatMap(([n, m, t]) => [`## ${n} (${m} minutes)`, t, ''])].join('\n'),
  }, WORDS, SPELLING],
  ['objectives with a lead-in and no colon, on the board', board('Three-letter Words',
    heading('Objectives'), write(LEAD_IN), ...WORDS.flatMap(([n, m, t]) => [heading(`${n} (${m} minutes)`), write(t)]),
  ), WORDS, SPELLING],
  ['objectives with a lead-in and no colon, in a slide\'s body', slides('Three-letter Words',
    slide('Objectives', LEAD_IN), ...WORDS.map(([n, m, t]) => slide(`${n} (${m} minutes)`, t)),
  ), WORDS, SPELLING],
  ['objectives with a lead-in and no colon, as a segment\'s key point', segments('Three-letter Words',
    segment('Objectives', [LEAD_IN]), ...WORDS.map(([n, m, t]) => segment(`${n} (${m} minutes)`, [t])),
  ), WORDS, SPELLING],
  // Stages counted "Activity 1 —", "Activity 2 —" with names of their own, a word and what it means in one of them.
  ['stages counted by their place with names of their own, in a plain note', mouseNote.join('\n'), MOUSE],
  ['stages counted by their place with names of their own, in a note under a key', { lesson_note: mouseNote.join('\n') }, MOUSE],
  // Stages named on lines alone over what happens in them, one named by a few words of its own.
  ['stages named on lines alone, the last without minutes, in a plain note', gameNote.join('\n'), GAME],
  ['stages named on lines alone, the last without minutes, in a note under a key', { lesson_note: gameNote.join('\n') }, GAME],
  ['stages named on lines alone without minutes over working, in a plain note', indicesNote.join('\n'), INDICES],
  ['stages named on lines alone without minutes over working, in a note under a key', { lesson_note: indicesNote.join('\n') }, INDICES],
];

/** Blanks squashed, and a closing stop ignored. */
const squash = (value: string) => value.replace(/\s+/g, ' ').trim().replace(/[.!?]$/, '');

describe('a lesson note whose stages are marked in a way that misleads a reading line by line', () => {
  it.each(ROWS)('reads %s', (_, answer, shown, objectives) => {
    const read = readAnswer(JSON.stringify(answer), CHOSEN, 0);
    // No sentence is shown twice in a row's description, once after what opened its line.
    for (const activity of read.activities) {
      const lines = activity.description.split('\n');
      const twice = lines.filter((line, i) => /[.!?]$/.test(line) && lines.some((other, j) => j !== i && other.endsWith(` ${line}`)));
      expect(twice, activity.title).toEqual([]);
    }
    expect(read.activities.map((a) => [a.title, a.duration])).toEqual(shown.map(([title, minutes]) => [title, minutes]));
    read.activities.forEach((activity, i) => {
      for (const text of shown[i].slice(2)) expect(squash(activity.description), activity.title).toContain(squash(text));
    });
    if (objectives !== undefined) expect(read.objectives).toBe(numbered(objectives));
  });
});

// ---- A note in Igbo, Yoruba or Hausa: its particulars, other sections and the lead-in to its objectives ----

const AHU_TIMED: Shown[] = [
  ['Mmalite (Introduction)', '10', 'Teacher points to her eyes, ears and nose and names them in Igbo.'],
  ['Nkuzi (Presentation)', '20', 'Teacher shows a chart of the body and pupils repeat each name.'],
  ['Nnwale (Evaluation)', '10', 'Pupils touch each part the teacher names.'],
];
const AHU_OBJECTIVES = ['kpọọ akụkụ ahụ ise aha', 'gosi akụkụ ọ bụla'];

/** A note with `head` as its particulars and its objectives under `heading`, after `leadIn` (perhaps none), in three carriers. */
const localNote = (head: string[], heading: string, leadIn: string): [string, unknown][] => {
  const objectives = [...(leadIn === '' ? [] : [leadIn]), ...AHU_OBJECTIVES.map((o, i) => `${i + 1}. ${o}`)];
  return [
    ['a Markdown note under a key', { response: ['# Akụkụ Ahụ', '', ...head.map((line) => line.replace(/([^|:]+):/g, '**$1:**')), '',
      `## ${heading}`, ...objectives, '', ...AHU_TIMED.flatMap(([n, m, t]) => [`## ${n} — ${m} mins`, t, ''])].join('\n') }],
    ['a plain note', [...head, '', `${heading}:`, ...objectives, '', ...AHU_TIMED.flatMap(([n, m, t]) => [`${n} (${m} mins)`, t, ''])].join('\n')],
    ['the whiteboard', board('Akụkụ Ahụ', write(head.join('\n')), heading_(heading), write(objectives.join('\n')),
      ...AHU_TIMED.flatMap(([n, m, t]) => [heading_(`${n} (${m} mins)`), write(t)]))],
  ];
};
const heading_ = heading;

const LOCAL: [string, string[], string, string][] = [
  ['Igbo particulars, one to a line', ['Klas: SS 1', 'Oge: 40 mins', 'Isiokwu: Akụkụ ahụ'], 'Ebumnobi (Objectives)', ''],
  ['Igbo particulars run on one line', ['Klas: SS 1 | Oge: 40 mins'], 'Ebumnobi (Objectives)', ''],
  ['a Yoruba lead-in with its tones', ['Class: SS 1'], 'Objectives', 'Ní òpin ẹ̀kọ́ yìí, akẹ́kọ̀ọ́ yóò lè:'],
  ['a Yoruba lead-in without its tones', ['Class: SS 1'], 'Objectives', 'Ni opin eko yii, akekoo yoo le:'],
  ['Yoruba particulars, materials and homework with their tones', ['Ẹ̀kọ́: Ìṣirò', 'Kíláàsì: SS 1', 'Àkókò: 40 ìṣẹ́jú', 'Ohun èlò ìkọ́ni: káàdì',
    'Iṣẹ́ àṣetiléwá: Kọ orúkọ márùn-ún.'], 'Àfojúsùn', ''],
  ['Yoruba particulars without their tones', ['Kilaasi: SS 1', 'Ori-oro: Ara'], 'Awon Erongba Eko', ''],
  ['Hausa particulars, materials and homework', ['Aji: SS 1', 'Maudu: Jiki', 'Lokaci: minti 40', 'Kayan koyarwa: Allo', 'Aikin gida: Rubuta sunaye.'], 'Manufa', ''],
  ['Igbo homework', ['Klas: SS 1', 'Ọrụ ụlọ: Dee aha ise.'], 'Ebumnuche', ''],
  ['Igbo particulars, materials and homework, and an Igbo lead-in', ['Klaasị: SS 1', 'Oge: Nkeji 40', 'Ihe nkuzi: chaatị', 'Ihe omume ụlọ: Dee aha ise.'],
    'Ebumnobi', 'Ná ngwụcha nkuzi a, ụmụakwụkwọ ga-enwe ike:'],
  ['a Hausa lead-in', ['Aji: SS 1'], 'Manufofi', 'Ɗalibai za su iya:'],
];

describe('a note in Igbo, Yoruba or Hausa', () => {
  it.each(LOCAL.flatMap(([what, head, named, leadIn]) => localNote(head, named, leadIn).map(([carrier, answer]) => [`${what}, in ${carrier}`, answer, head, leadIn] as const)))(
    'sets the particulars and the lead-in aside: %s', (_, answer, head, leadIn) => {
      const read = readAnswer(JSON.stringify(answer), CHOSEN, 0);
      expect(read.activities.map((a) => [a.title, a.duration])).toEqual(AHU_TIMED.map(([title, minutes]) => [title, minutes]));
      expect(read.objectives).toBe(numbered(AHU_OBJECTIVES));
      const shown = read.activities.map((a) => `${a.title}\n${a.description}`).join('\n');
      expect([...head, leadIn].filter((line) => line !== '' && shown.includes(line.split(':')[0]))).toEqual([]);
    });
});

// ---- The note's particulars run on one line ----

const MIXTURES: Shown[] = [
  ['What is a Mixture?', '14', 'A mixture holds substances not chemically combined.'],
  ['Practical: Sand and Salt', '13', 'Dissolve, filter and evaporate.'],
  ['Results', '13', 'Residue: sand. Filtrate: salt solution.'],
];

describe('the note\'s particulars run on one line, ending with the lesson\'s minutes', () => {
  // "Chemistry · SS 1 · Second Term, Week 5 · Duration: 40 minutes" names no stage: its minutes are the lesson's.
  it.each(['Chemistry · SS 1 · Second Term, Week 5 · Duration: 40 minutes', 'SS 3 Chemistry · Duration: 40 minutes', 'Chemistry | SS1 | 40 minutes',
    'CHEMISTRY — SS 1'])(
    'sets %j aside in every carrier', (line) => {
      const answers: [string, unknown][] = [
        ['a title slide', slides('Separation of Mixtures', slide('Separation of Mixtures', line), ...MIXTURES.map(([n, , t]) => slide(n, t)))],
        ['a write step at the head of the board', board('Separation of Mixtures', write(line), ...MIXTURES.flatMap(([n, , t]) => [heading(n), write(t)]))],
        ['the head of a Markdown note', { lesson_note: [line, '', ...MIXTURES.flatMap(([n, , t]) => [`## ${n}`, t, ''])].join('\n') }],
      ];
      for (const [carrier, answer] of answers) {
        const read = readAnswer(JSON.stringify(answer), CHOSEN, 0);
        expect([carrier, read.activities.map((a) => [a.title, a.duration, a.description])]).toEqual([carrier, MIXTURES]);
      }
    });

  // Over lettered stages whose minutes come only from an allocation at the foot, it is no stage holding them all.
  const lettered = ['PHYSICAL AND HEALTH EDUCATION — SS 1', 'Topic: First Aid', '', 'Objectives — students should be able to:', 'a) define first aid', '',
    'A. Introduction', 'A student acts a twisted ankle.', '', 'B. Demonstration', 'Rest, Ice, Compression, Elevation.', '',
    'TIME ALLOCATION', 'Introduction ........ 10 mins', 'Demonstration ....... 30 mins'].join('\n');
  it.each([['plain text', lettered], ['a record\'s note', JSON.stringify({ lesson_note: lettered })]])('sets a title line after a dash aside in %s', (_, reply) => {
    expect(readAnswer(reply, CHOSEN, 0).activities.map((a) => [a.title, a.duration, a.description]))
      .toEqual([['Introduction', '10', 'A student acts a twisted ankle.'], ['Demonstration', '30', 'Rest, Ice, Compression, Elevation.']]);
  });

  it.each(['Introduction · 5 minutes', 'Warm-up | 10 minutes'])('leaves %j a stage with its minutes', (line) => {
    const read = readAnswer(JSON.stringify(slides('Mixtures', slide(line, 'Teacher shows sand and salt.'), slide('Practice (35 minutes)', 'Pupils separate.'))), CHOSEN, 0);
    expect(read.activities.map((a) => [a.title.split(/\s*[·|]\s*/)[0], a.duration])).toEqual([[line.split(/\s*[·|]\s*/)[0], line.match(/\d+/)?.[0]], ['Practice', '35']]);
  });
});

describe('a model\'s own words set off from the note by rules', () => {
  // "Sure! …" over a rule at the note's head and "I hope …" under one at its foot speak to the asker: no row shows them.
  const OPENING = 'Sure! Here is a lesson plan on federalism for SS 2.';
  const CLOSING = 'I hope this lesson plan helps! Let me know if you want a quiz.';
  const NOTE = [
    '### Objectives', '- Define federalism', '', '#### Activity 1: Introduction (5 minutes)', 'Ask students why Lagos has a governor.', '',
    '#### Activity 2: Features of federalism (30 minutes)', '- A written constitution', '- A Supreme Court', '',
    '#### Activity 3: Evaluation (5 minutes)', '1. Define federalism.',
  ];
  const answer = [OPENING, '', '---', '', ...NOTE, '', '---', '', CLOSING].join('\n');
  const expected = [
    ['Introduction', '5', 'Ask students why Lagos has a governor.'],
    ['Features of federalism', '30', 'A written constitution\nA Supreme Court'],
    ['Evaluation', '5', '1. Define federalism.'],
  ];
  const rows = (reply: string) => readAnswer(reply, CHOSEN, 0).activities.map((a) => [a.title, a.duration, a.description]);
  it.each([
    ['the whole answer', answer],
    ['a JSON text', JSON.stringify(answer)],
    ['a record\'s key', JSON.stringify({ lesson_note: answer })],
  ])('shows neither in %s', (_, reply) => {
    expect(rows(reply)).toEqual(expected);
  });

  it.each([
    ['a rule under the last stage\'s name, over its text', [...NOTE.slice(0, -1), '---', ...NOTE.slice(-1)], '1. Define federalism.'],
    ['words under a rule, with no words of the stage above it', [...NOTE.slice(0, -1), '', '---', '', CLOSING], CLOSING],
  ])('keeps the text of a stage for %s', (_, lines, last) => {
    expect(rows(lines.join('\n')).at(-1)?.[2]).toBe(last);
  });
});
