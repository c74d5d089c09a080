// Lesson notes of the fourth corpus written as one Markdown text, in a key of a JSON record or as the whole
// answer: a table whose time comes last, bold numbered stages over lettered sub-steps, bullets of a bold label
// holding its minutes and colon, "1️⃣ Introduction – 5 mins" lines, "**Stage 1** — Name — 5 mins", "###" headings
// timed after a colon, "(approx. 5 mins)"; and as the whole answer, the minutes first in square brackets, stages
// numbered "(i)" in small Roman numerals, three labelled lines per stage, "▶️ INTRODUCTION (5 mins)" in capitals,
// and names between banners of equals signs.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

type Stage = readonly [name: string, minutes: number, texts: readonly string[]];
const rowsOf = (stages: readonly Stage[]) => stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts));

// ---- A record holding Markdown ----

const fishPreservation = (): CorpusNote => {
  const rows = [
    ['Introduction', 'Shows smoked fish and fresh fish and asks which lasts longer', 'Compare the two fish', 5],
    ['Methods of Preservation', 'Explains smoking, salting, sun-drying, freezing and canning', 'Copy the methods into their notes', 15],
    ['Smoking Demonstration', 'Smokes catfish in a drum smoking kiln', 'Turn the fish and watch the fire', 15],
    ['Evaluation', 'Asks why fish spoils quickly', 'Give two reasons', 5],
  ] as const;
  return note({
    name: 'Fisheries, SS2, fish preservation: a table whose columns are the stage, what each side does and, last, its time "5 min"',
    reply: json({
      lesson_note: lines(
        '**Topic:** Fish Preservation',
        '**Class:** SS2',
        '',
        '**Objectives:**',
        '1. explain why fish must be preserved',
        '2. describe four methods of fish preservation',
        '',
        '| Stage | Teacher\'s Activities | Learners\' Activities | Time |',
        '|---|---|---|---|',
        ...rows.map(([name, teacher, learners, minutes]) => `| ${name} | ${teacher} | ${learners} | ${minutes} min |`),
      ),
    }),
    objectives: numbered('explain why fish must be preserved', 'describe four methods of fish preservation'),
    rows: rows.map(([name, teacher, learners, minutes]) => stage(name, minutes, teacher, learners)),
    inNoRow: ['Fish Preservation'],
  });
};

const sawm = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher asks who fasted during the last Ramadan.']],
    ['Meaning and Types of Sawm', 15, ['Teacher explains that sawm is keeping away from food, drink and bad deeds from dawn to sunset.', 'Teacher names the obligatory and the voluntary fasts.']],
    ['Who May Break the Fast', 10, ['Students list the sick, travellers, pregnant women and nursing mothers.']],
    ['Evaluation', 10, ['Students state three benefits of fasting.']],
  ];
  return note({
    name: 'Islamic Studies, JSS3, sawm: a numbered list of bold stages with their minutes after the bold, each over sub-steps lettered "a."',
    reply: json({
      lesson_plan: lines(
        '# Sawm (Fasting)',
        '',
        'Objectives:',
        '- explain the meaning of sawm',
        '- name the types of fasting',
        '- state who may break the fast',
        '',
        ...stages.flatMap(([name, minutes, texts], i) => [
          `${i + 1}. **${name}** (${minutes} minutes)`,
          ...texts.map((t, j) => `    ${String.fromCharCode(97 + j)}. ${t}`),
        ]),
      ),
    }),
    objectives: numbered('explain the meaning of sawm', 'name the types of fasting', 'state who may break the fast'),
    rows: rowsOf(stages),
  });
};

const stillLife = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher arranges a pot, a calabash and two oranges on a table.']],
    ['Observation', 10, ['Students look at the light and the shadows on each object.']],
    ['Drawing', 20, ['Students draw the arrangement in pencil, starting with light outlines.']],
    ['Appraisal', 5, ['Students pin their drawings on the wall and say what they like in each.']],
  ];
  return note({
    name: 'Visual Arts, SS1, still-life drawing: bullets of a bold label that holds its minutes and a colon, "- **Drawing (20 mins):** …"',
    reply: json({
      lesson: lines(
        'Topic: Still-Life Drawing',
        '',
        'Objectives:',
        '1. arrange objects for a still-life drawing',
        '2. draw objects with light and shade',
        '',
        'Procedure:',
        ...stages.map(([name, minutes, texts]) => `- **${name} (${minutes} mins):** ${texts.join(' ')}`),
      ),
    }),
    objectives: numbered('arrange objects for a still-life drawing', 'draw objects with light and shade'),
    rows: rowsOf(stages),
    inNoRow: ['Still-Life Drawing'],
  });
};

const weathering = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher shows a cracked rock from the school compound.']],
    ['Physical Weathering', 15, ['Teacher explains how heating by day and cooling by night break rocks in the north of Nigeria.']],
    ['Chemical Weathering', 15, ['Teacher explains how rain water with carbon dioxide dissolves limestone.']],
    ['Evaluation', 5, ['Students give one example of each type of weathering.']],
  ];
  const keycaps = ['1️⃣', '2️⃣', '3️⃣', '4️⃣'];
  return note({
    name: 'Geography, SS1, weathering: plain lines numbered with keycap emoji and timed after a dash, "2️⃣ Physical Weathering – 15 mins", the text under each',
    reply: json({
      content: lines(
        'Weathering',
        '',
        'Objectives',
        '• define weathering',
        '• explain physical and chemical weathering',
        '',
        ...stages.flatMap(([name, minutes, texts], i) => [`${keycaps[i]} ${name} – ${minutes} mins`, ...texts, '']),
      ),
    }),
    objectives: numbered('define weathering', 'explain physical and chemical weathering'),
    rows: rowsOf(stages),
  });
};

const matrices = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher shows a table of the goals scored by three teams in two matches.']],
    ['Order of a Matrix', 10, ['Teacher explains rows, columns and the order of a matrix.']],
    ['Addition and Multiplication', 20, ['Teacher adds two 2 × 2 matrices and multiplies a matrix by a scalar.', 'Students work three examples in pairs.']],
    ['Evaluation', 5, ['Students find the sum of two 2 × 2 matrices.']],
  ];
  return note({
    name: 'Further Mathematics, SS2, matrices: lines of a bold place label, the name and the minutes between em dashes, "**Stage 1** — Introduction — 5 mins"',
    reply: json({
      lesson_note: lines(
        '## Matrices',
        '',
        '**Objectives:** Students should be able to:',
        '1. state the order of a matrix',
        '2. add two matrices',
        '3. multiply a matrix by a scalar',
        '',
        ...stages.flatMap(([name, minutes, texts], i) => [`**Stage ${i + 1}** — ${name} — ${minutes} mins`, ...texts, '']),
      ),
    }),
    objectives: numbered('state the order of a matrix', 'add two matrices', 'multiply a matrix by a scalar'),
    rows: rowsOf(stages),
    inNoRow: ['Students should be able to'],
  });
};

const trafficking = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher reads the story of a girl promised a job in Italy who was sold on arrival.']],
    ['Meaning and Causes', 15, ['Teacher explains human trafficking and its causes: poverty, ignorance and greed.']],
    ['Preventing Trafficking', 15, ['Groups write messages warning young people against fake job offers abroad.', 'The class names NAPTIP as the agency that fights trafficking.']],
    ['Evaluation', 5, ['Students state three causes of human trafficking.']],
  ];
  return note({
    name: 'Civic Education, SS3, human trafficking: "###" headings timed after a colon, "### Meaning and Causes: 15 minutes"',
    reply: json({
      lesson_note: lines(
        '### Objectives',
        '1. define human trafficking',
        '2. state its causes',
        '3. suggest ways of preventing it',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`### ${name}: ${minutes} minutes`, ...texts, '']),
      ),
    }),
    objectives: numbered('define human trafficking', 'state its causes', 'suggest ways of preventing it'),
    rows: rowsOf(stages),
  });
};

const touristSites = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher asks students which places in Nigeria they would show a visitor.']],
    ['Natural Attractions', 15, ['Teacher shows pictures of the Obudu Mountain Resort, the Yankari Game Reserve and the Erin Ijesha waterfalls.']],
    ['Man-made Attractions', 10, ['Teacher shows the National Theatre, the Olumo Rock steps and the Kano city walls.']],
    ['Evaluation', 10, ['Students name one attraction in their own state.']],
  ];
  return note({
    name: 'Tourism, SS2, tourist attractions: "###" headings timed "(approx. 5 mins)"',
    reply: json({
      markdown: lines(
        '# Tourist Attractions in Nigeria',
        '',
        '**Learning objectives**',
        '- name natural tourist attractions in Nigeria',
        '- name man-made tourist attractions in Nigeria',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`### ${name} (approx. ${minutes} mins)`, ...texts, '']),
      ),
    }),
    objectives: numbered('name natural tourist attractions in Nigeria', 'name man-made tourist attractions in Nigeria'),
    rows: rowsOf(stages),
  });
};

// ---- The whole answer a JSON text ----

const evolution = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher shows pictures of a giraffe and an okapi and asks why their necks differ.']],
    ['Lamarck\'s Theory', 10, ['Teacher explains use and disuse and the inheritance of acquired characters.']],
    ['Darwin\'s Theory', 15, ['Teacher explains variation, the struggle for existence and natural selection.']],
    ['Evaluation', 10, ['Students state one weakness of Lamarck\'s theory.']],
  ];
  return note({
    name: 'Biology, SS3, evolution: a JSON text of stage lines with the minutes first in square brackets, "[5 mins] Introduction", the text under each',
    reply: JSON.stringify(lines(
      'TOPIC: Theories of Evolution',
      '',
      'OBJECTIVES:',
      '1. state Lamarck\'s theory of evolution',
      '2. state Darwin\'s theory of evolution',
      '',
      ...stages.flatMap(([name, minutes, texts]) => [`[${minutes} mins] ${name}`, ...texts, '']),
    )),
    objectives: numbered('state Lamarck\'s theory of evolution', 'state Darwin\'s theory of evolution'),
    rows: rowsOf(stages),
    inNoRow: ['Theories of Evolution'],
  });
};

const population = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher asks how many people live in the students\' compounds.']],
    ['Population Growth', 15, ['Teacher explains birth rate, death rate and migration.']],
    ['Effects of Overpopulation', 15, ['Groups discuss traffic, housing and unemployment in Lagos.']],
    ['Evaluation', 5, ['Students state two effects of a rapid growth of population.']],
  ];
  const roman = ['i', 'ii', 'iii', 'iv'];
  return note({
    name: 'Social Studies, JSS3, population: a JSON text of stages numbered in small Roman numerals in brackets, "(ii) Population Growth – 15 mins"',
    reply: JSON.stringify(lines(
      'Lesson Plan: Population',
      'Objectives:',
      '- define population',
      '- explain the factors of population growth',
      '',
      'Lesson Presentation:',
      ...stages.flatMap(([name, minutes, texts], i) => [`(${roman[i]}) ${name} – ${minutes} mins`, ...texts]),
    )),
    objectives: numbered('define population', 'explain the factors of population growth'),
    rows: rowsOf(stages),
  });
};

const drawingInstruments = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher asks students to bring out their mathematical sets.']],
    ['Drawing Instruments', 15, ['Teacher shows the T-square, the set squares, the compass and the drawing board and gives the use of each.']],
    ['Practice', 15, ['Students draw parallel lines with the T-square and a circle of radius 4 cm with the compass.']],
    ['Evaluation', 5, ['Students name five drawing instruments.']],
  ];
  return note({
    name: 'Basic Technology, JSS1, drawing instruments: a JSON text of three labelled lines per stage, "Lesson Stage:", "Duration:" and "Activity:"',
    reply: JSON.stringify(lines(
      'Objectives:',
      '1. name the drawing instruments',
      '2. use the T-square and the compass',
      '',
      ...stages.flatMap(([name, minutes, texts]) => [`Lesson Stage: ${name}`, `Duration: ${minutes} minutes`, `Activity: ${texts.join(' ')}`, '']),
    )),
    objectives: numbered('name the drawing instruments', 'use the T-square and the compass'),
    rows: rowsOf(stages),
  });
};

const majorScale = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher plays the C major scale on a keyboard.']],
    ['Tones and Semitones', 15, ['Teacher explains the pattern T T S T T T S.']],
    ['Singing Practice', 15, ['Students sing the scale in tonic solfa, going up and coming down.']],
    ['Evaluation', 5, ['Students write the G major scale on the staff.']],
  ];
  return note({
    name: 'Music, SS1, the major scale: a JSON text of an emoji and a name in capitals before the minutes, "▶️ TONES AND SEMITONES (15 mins)"',
    reply: JSON.stringify(lines(
      '🎼 THE MAJOR SCALE',
      '',
      '🎯 OBJECTIVES',
      '1. state the pattern of tones and semitones in a major scale',
      '2. sing the major scale',
      '',
      ...stages.flatMap(([name, minutes, texts]) => [`▶️ ${name.toUpperCase()} (${minutes} mins)`, ...texts, '']),
    )),
    looseTitles: true,
    objectives: numbered('state the pattern of tones and semitones in a major scale', 'sing the major scale'),
    rows: rowsOf(stages),
  });
};

const tenCommandments = (): CorpusNote => {
  const stages: Stage[] = [
    ['Introduction', 5, ['Teacher asks why a school needs rules.']],
    ['The Giving of the Law', 15, ['Teacher tells how God gave Moses the law on Mount Sinai in Exodus 20.']],
    ['Duties to God and to Neighbour', 15, ['Students group the commandments into duties to God and duties to neighbours.']],
    ['Evaluation', 5, ['Students write the fifth commandment.']],
  ];
  return note({
    name: 'CRS, SS1, the Ten Commandments: a JSON text of names between banners of equals signs, "=== Introduction (5 mins) ==="',
    reply: JSON.stringify(lines(
      '=== Objectives ===',
      '1. narrate how the Ten Commandments were given',
      '2. group the commandments into duties to God and to neighbours',
      '',
      ...stages.flatMap(([name, minutes, texts]) => [`=== ${name} (${minutes} mins) ===`, ...texts, '']),
    )),
    objectives: numbered('narrate how the Ten Commandments were given', 'group the commandments into duties to God and to neighbours'),
    rows: rowsOf(stages),
  });
};

export const MARKDOWN_NOTES_4: CorpusNote[] = [
  fishPreservation(), sawm(), stillLife(), weathering(), matrices(), trafficking(), touristSites(), evolution(), population(), drawingInstruments(),
  majorScale(), tenCommandments(),
];
