// Only the named asides are set aside, and every name is kept: a stage called "Mode" or "Memory Verse", a section given
// minutes of its own, a particular's name over a stage's text among the stages, a heading said over with nothing
// written under it, a name that holds a power written plainly, and a note written as the answer's one text under a key
// of the model's own. Each in the carrier a model wrote it in and in others.

import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const CHOSEN = 40;

/** The rows as [title, minutes, description]. */
const rows = (answer: unknown) => readAnswer(JSON.stringify(answer), CHOSEN, 0).activities.map((a) => [a.title, a.duration, a.description]);

const heading = (content: string, narration = '') => ({ action: 'heading', content, narration, duration: 3000 });
const write = (content: string, narration = '') => ({ action: 'write', content, narration, duration: 5000 });
const board = (title: string, ...steps: unknown[]) => ({ title, mode: 'whiteboard', steps });
const slide = (title: string, body: string, narration = '') => ({ title, body, bullets: [], narration, duration: 6000 });
const slides = (title: string, ...list: unknown[]) => ({ title, mode: 'slideshow', slides: list });
const segment = (visual: string, keyPoints: string[], narration = '') => ({ visual, narration, keyPoints, duration: 8000 });
const segments = (title: string, ...list: unknown[]) => ({ title, mode: 'narrated', segments: list });

describe('a stage named as a section or a field is elsewhere', () => {
  const statistics = [['Mean', '15', 'Add the ages and divide by 5.'], ['Mode', '15', 'Mode = 13 years'], ['Median', '10', 'Arrange the ages in order.']];
  const verse = [
    ['Introduction', '10', 'Teacher asks who loves them.'],
    ['Memory Verse', '10', 'John 3:16 - "For God so loved the world..."\nSay it together three times.'],
    ['Story', '20', 'Teacher tells the story of Nicodemus.'],
  ];
  it.each([
    ['"Mode" on slides', slides('Mean, Median and Mode', slide('Mean (15 mins)', 'Add the ages and divide by 5.'), slide('Mode (15 mins)', 'Mode = 13 years'),
      slide('Median (10 mins)', 'Arrange the ages in order.')), statistics],
    ['"Mode" in Markdown headings', { lesson_note: '## Mean (15 minutes)\nAdd the ages and divide by 5.\n\n## Mode (15 minutes)\nMode = 13 years\n\n' +
      '## Median (10 minutes)\nArrange the ages in order.' }, statistics],
    ['"Mode" on the board', board('Mean, Median and Mode', heading('Mean (15 minutes)'), write('Add the ages and divide by 5.'), heading('Mode (15 minutes)'),
      write('Mode = 13 years'), heading('Median (10 minutes)'), write('Arrange the ages in order.')), statistics],
    ['"Mode" as a key beside the lesson\'s "mode"', { mode: 'lesson_plan', 'Mean (15 mins)': 'Add the ages and divide by 5.', 'Mode (15 mins)': 'Mode = 13 years',
      'Median (10 mins)': 'Arrange the ages in order.' }, statistics],
    ['"Mode" in a record of its stage', { activities: [{ title: 'Mean', duration: 15, description: 'Add the ages and divide by 5.' },
      { title: 'Mode', duration: 15, description: 'Mode = 13 years' }, { title: 'Median', duration: 10, description: 'Arrange the ages in order.' }] }, statistics],
    ['"MODE" as a key in capitals over its record', { MEAN: { time: '15 mins', text: 'Add the ages and divide by 5.' }, MODE: { time: '15 mins', text: 'Mode = 13 years' },
      MEDIAN: { time: '10 mins', text: 'Arrange the ages in order.' } }, statistics],
    ['"Memory Verse" on the board', board('God\'s Love', heading('Introduction (10 minutes)'), write('Teacher asks who loves them.'), heading('Memory Verse'),
      write('John 3:16 - "For God so loved the world..."', 'Say it together three times.'), heading('Story (20 minutes)'),
      write('Teacher tells the story of Nicodemus.')), verse],
    ['"Memory Verse" on slides', slides('God\'s Love', slide('Introduction (10 mins)', 'Teacher asks who loves them.'),
      slide('Memory Verse', 'John 3:16 - "For God so loved the world..."', 'Say it together three times.'),
      slide('Story (20 mins)', 'Teacher tells the story of Nicodemus.')), verse],
    ['"Memory Verse" in bold labels', { lesson_note: '**Subject:** CRS\n\n**Introduction (10 minutes):**\nTeacher asks who loves them.\n\n**Memory Verse:**\n' +
      'John 3:16 - "For God so loved the world..."\nSay it together three times.\n\n**Story (20 minutes):**\nTeacher tells the story of Nicodemus.' }, verse],
    ['"Memory Verse" as a key', { subject: 'CRS', 'Introduction (10 mins)': 'Teacher asks who loves them.',
      'Memory Verse': 'John 3:16 - "For God so loved the world..."\nSay it together three times.', 'Story (20 mins)': 'Teacher tells the story of Nicodemus.' }, verse],
  ])('is a row with its text: %s', (_, answer, shown) => {
    expect(rows(answer)).toEqual(shown);
  });

  // A section the planner sets aside, given minutes of its own, is a stage; its name alone is set aside with what it holds.
  const timed = [['Warm-up', '10', 'Count in twos.'], ['Assignment', '5', 'Copy the sums into your books.'], ['Practice', '25', 'Pupils work the sums.']];
  it.each([
    ['by its name, on the board', board('Sums', heading('Warm-up (10 mins)'), write('Count in twos.'), heading('Assignment (5 mins)'),
      write('Copy the sums into your books.'), heading('Practice (25 mins)'), write('Pupils work the sums.'))],
    ['on the line under it, in Markdown', { lesson_note: '### Warm-up (10 mins)\nCount in twos.\n\n### Assignment\nTime: 5 minutes\nCopy the sums into your books.\n\n' +
      '### Practice (25 mins)\nPupils work the sums.' }],
    ['in a field of its own', { activities: [{ stage: 'Warm-up', time: '10 mins', activity: 'Count in twos.' },
      { stage: 'Assignment', time: '5 mins', activity: 'Copy the sums into your books.' }, { stage: 'Practice', time: '25 mins', activity: 'Pupils work the sums.' }] }],
    ['by the prompt\'s own line', 'ACTIVITY: Warm-up | 10 minutes\nCount in twos.\nACTIVITY: Assignment | 5 minutes\nCopy the sums into your books.\n' +
      'ACTIVITY: Practice | 25 minutes\nPupils work the sums.'],
  ])('is a stage given minutes of its own: an assignment timed %s', (_, answer) => {
    expect(rows(answer)).toEqual(timed);
  });

  // So is the aim of a practical, or its objectives, given minutes of its own: the lesson then has no objectives apart.
  const practical = [['Aim', '5', 'To compare how much water soils hold.'], ['Procedure', '25', 'Pour water into each funnel.'], ['Conclusion', '10', 'Clay holds the most water.']];
  it.each([
    ['by its name, on the board', board('Soils', heading('Aim (5 mins)'), write('To compare how much water soils hold.'), heading('Procedure (25 mins)'),
      write('Pour water into each funnel.'), heading('Conclusion (10 mins)'), write('Clay holds the most water.'))],
    ['by its name, in Markdown', { lesson_note: '### Aim (5 mins)\nTo compare how much water soils hold.\n\n### Procedure (25 mins)\nPour water into each funnel.\n\n' +
      '### Conclusion (10 mins)\nClay holds the most water.' }],
    ['by its slide\'s title', slides('Soils', slide('Aim (5 mins)', 'To compare how much water soils hold.'), slide('Procedure (25 mins)', 'Pour water into each funnel.'),
      slide('Conclusion (10 mins)', 'Clay holds the most water.'))],
  ])('is a stage given minutes of its own: an aim timed %s', (_, answer) => {
    const read = readAnswer(JSON.stringify(answer), CHOSEN, 0);
    expect([read.objectives, rows(answer)]).toEqual([null, practical]);
  });

  it.each([
    ['a heading over a labelled line of its minutes', { lesson_note: '**Time:**\nTime: 10 minutes.\nPupils read the clock face.\n\n**Practice:**\nPupils draw the hands.' },
      [['Time', '10', 'Pupils read the clock face.'], ['Practice', '30', 'Pupils draw the hands.']]],
    ['a slide\'s title with its minutes', slides('Telling the time', slide('Time (10 mins)', 'Pupils read the clock face.'), slide('Practice (30 mins)', 'Pupils draw the hands.')),
      [['Time', '10', 'Pupils read the clock face.'], ['Practice', '30', 'Pupils draw the hands.']]],
  ])('is a row named "Time": %s', (_, answer, shown) => {
    expect(rows(answer)).toEqual(shown);
  });

  // "Story Time" reads as minutes given apart for a stage "Story" until what follows shows it is a stage's name.
  const story = [['Introduction', '5', 'Sing: "Be honest in all you do."'], ['Story Time', '15', 'Tell the story of Chidi.\nAsk: What would you have done?'],
    ['Evaluation', '5', 'What is honesty?']];
  const timedUnder = (name: (n: string) => string, time: (m: string) => string, line: (t: string) => string) =>
    story.map(([n, m, t]) => [name(n), time(m), ...t.split('\n').map(line)].join('\n')).join('\n\n');
  it.each([
    ['a heading over a bullet of its minutes', timedUnder((n) => `### ${n}`, (m) => `- **Time:** ${m} mins`, (t) => `- ${t}`)],
    ['a bold label over a bold line of its minutes', timedUnder((n) => `**${n}**`, (m) => `**Time:** ${m} mins`, (t) => t)],
  ])('is a stage named "… Time" with its minutes alone under its name: %s', (_, note) => {
    expect(rows({ plan: note })).toEqual(story);
  });
});

describe('a particular\'s name', () => {
  const grammar = [['Introduction', '5', 'Teacher writes a sentence on the board.'], ['Subject', '18', 'The subject is the doer of the action'],
    ['Predicate', '17', 'The predicate tells what the subject does']];
  it.each([
    ['in Markdown, under the particulars at its head', { lesson_note: '**Subject:**\nEnglish Language\n\n**Class:** JSS 1\n\n### Introduction (5 mins)\n' +
      'Teacher writes a sentence on the board.\n\n### Subject\nThe subject is the doer of the action\n\n### Predicate\nThe predicate tells what the subject does' }],
    ['on slides', slides('Subject and Predicate', slide('Introduction (5 mins)', 'Teacher writes a sentence on the board.'),
      slide('Subject', 'The subject is the doer of the action'), slide('Predicate', 'The predicate tells what the subject does'))],
    ['on the board', board('Subject and Predicate', heading('Introduction (5 mins)'), write('Teacher writes a sentence on the board.'), heading('Subject'),
      write('The subject is the doer of the action'), heading('Predicate'), write('The predicate tells what the subject does'))],
  ])('over its text among the stages is a stage: %s', (_, answer) => {
    expect(rows(answer)).toEqual(grammar);
  });
});

describe('a heading said over with nothing written under it', () => {
  const counting = [['Let us Start', '10', 'Count with me from 1 to 20.'], ['Counting Objects', '15', 'Pupils count bottle tops in tens.'],
    ['Practice', '15', 'Pupils count beads on a string.']];
  it.each([
    ['on the board', board('Counting to 20', heading('Let us Start', 'Count with me from 1 to 20.'), heading('Counting Objects (15 minutes)'),
      write('Pupils count bottle tops in tens.'), heading('Practice (15 minutes)'), write('Pupils count beads on a string.'))],
    ['on slides', slides('Counting to 20', slide('Let us Start', '', 'Count with me from 1 to 20.'), slide('Counting Objects (15 mins)', 'Pupils count bottle tops in tens.'),
      slide('Practice (15 mins)', 'Pupils count beads on a string.'))],
    ['in narrated segments', segments('Counting to 20', segment('Let us Start', [], 'Count with me from 1 to 20.'),
      segment('Counting Objects (15 minutes)', ['Pupils count bottle tops in tens.']), segment('Practice (15 minutes)', ['Pupils count beads on a string.']))],
  ])('names a row of its own: %s', (_, answer) => {
    expect(rows(answer)).toEqual(counting);
  });

  it('is shown in the first row where the timed stages fill the lesson', () => {
    const answer = board('Counting to 20', heading('Let us Start', 'Count with me from 1 to 20.'), heading('Counting Objects (20 minutes)'),
      write('Pupils count bottle tops in tens.'), heading('Practice (20 minutes)'), write('Pupils count beads on a string.'));
    expect(rows(answer)).toEqual([
      ['Counting Objects', '20', 'Let us Start\nCount with me from 1 to 20.\nPupils count bottle tops in tens.'],
      ['Practice', '20', 'Pupils count beads on a string.'],
    ]);
  });
});

describe('a name that holds a power written plainly', () => {
  const quadratics = [['Introduction', '10', 'Teacher revises factors.'], ['Solving x^2 - 5x + 6 = 0', '20', '(x - 2)(x - 3) = 0'],
    ['Practice', '10', 'Pupils solve x^2 - 7x + 12 = 0.']];
  it.each([
    ['a board heading', board('Quadratic equations', heading('Introduction (10 mins)'), write('Teacher revises factors.'), heading('Solving x^2 - 5x + 6 = 0 (20 mins)'),
      write('(x - 2)(x - 3) = 0'), heading('Practice (10 mins)'), write('Pupils solve x^2 - 7x + 12 = 0.'))],
    ['a slide\'s title', slides('Quadratic equations', slide('Introduction (10 mins)', 'Teacher revises factors.'), slide('Solving x^2 - 5x + 6 = 0 (20 mins)', '(x - 2)(x - 3) = 0'),
      slide('Practice (10 mins)', 'Pupils solve x^2 - 7x + 12 = 0.'))],
    ['a segment\'s visual', segments('Quadratic equations', segment('Introduction (10 mins)', ['Teacher revises factors.']),
      segment('Solving x^2 - 5x + 6 = 0 (20 mins)', ['(x - 2)(x - 3) = 0']), segment('Practice (10 mins)', ['Pupils solve x^2 - 7x + 12 = 0.']))],
    ['an item of a list, its text after a colon', { activities: ['Introduction (10 mins): Teacher revises factors.',
      'Solving x^2 - 5x + 6 = 0 (20 mins): (x - 2)(x - 3) = 0', 'Practice (10 mins): Pupils solve x^2 - 7x + 12 = 0.'] }],
    ['a bullet, untimed, beside timed ones', { lesson_note: '- Introduction (10 mins): Teacher revises factors.\n- Solving x^2 - 5x + 6 = 0: (x - 2)(x - 3) = 0\n' +
      '- Practice (10 mins): Pupils solve x^2 - 7x + 12 = 0.' }],
  ])('is the name whole: %s', (_, answer) => {
    expect(rows(answer)).toEqual(quadratics);
  });
});

describe('a note written as the answer\'s one text', () => {
  const note = '## Subtraction (25 minutes)\nTeacher shows 503 - 267 on the board.\n\n## Checking (15 minutes)\nPupils add to check their answers.';
  const subtraction = [['Subtraction', '25', 'Teacher shows 503 - 267 on the board.'], ['Checking', '15', 'Pupils add to check their answers.']];
  it.each([
    ...['answer', 'response', 'output', 'result', 'note', 'content', 'lesson_note'].map((key) => [`under "${key}"`, { [key]: note }]),
    ['as the whole answer', note],
    ['in bold labels under "output"', { output: note.replace(/## (.*)/g, '**$1**') }],
    ['beside its title under "answer"', { answer: `# Subtraction of 3-digit numbers\n\n${note}` }],
  ])('reads the same whatever its key: %s', (_, answer) => {
    expect(rows(answer)).toEqual(subtraction);
  });

  it('under a key that names a stage is that stage with its steps', () => {
    expect(rows({ Story: 'Teacher tells the story.\nStep 1: Pupils retell it.' })).toEqual([['Story', '40', 'Teacher tells the story.\nStep 1: Pupils retell it.']]);
  });
});

describe('a part without a title', () => {
  // Key points are text, whatever they look like ("Green - agriculture", "Oba Ewuare (c. 1440 - 1473)").
  const nigeria = [['Flag of Nigeria', '20', 'Our flag has two colours.\nGreen - agriculture\nWhite - peace'],
    ['Great Obas', '20', 'Benin had great kings.\nOba Ewuare (c. 1440 - 1473)\nHe rebuilt Benin City']];
  const pictured = (visual: string, keyPoints: string[], narration: string) => ({ visual, narration, keyPoints, duration: 8000 });
  it.each([
    ['narrated segments', segments('Our Country', segment('Flag of Nigeria', ['Green - agriculture', 'White - peace'], 'Our flag has two colours.'),
      segment('Great Obas', ['Oba Ewuare (c. 1440 - 1473)', 'He rebuilt Benin City'], 'Benin had great kings.'))],
    ['slides with a visual and key points', slides('Our Country', pictured('Flag of Nigeria', ['Green - agriculture', 'White - peace'], 'Our flag has two colours.'),
      pictured('Great Obas', ['Oba Ewuare (c. 1440 - 1473)', 'He rebuilt Benin City'], 'Benin had great kings.'))],
    ['Markdown headings over bullets', { lesson_note: '## Flag of Nigeria\nOur flag has two colours.\n- Green - agriculture\n- White - peace\n\n' +
      '## Great Obas\nBenin had great kings.\n- Oba Ewuare (c. 1440 - 1473)\n- He rebuilt Benin City' }],
  ])('is named by its visual, never by a key point: %s', (_, answer) => {
    expect(rows(answer)).toEqual(nigeria);
  });

  // A stage's name before "time" is no label of the part's minutes: what the visual shows after it is its name too.
  it.each([
    ['Song time: children clapping in a circle', 'Sing and clap.'],
    ['Story time: a tortoise and a bird on a drum', 'Listen to the story.'],
  ])('is its visual whole where it opens with a stage\'s name and "time": "%s"', (visual, point) => {
    expect(rows(segments('Honesty', segment('A girl telling the truth', ['Tell the truth.']), segment(visual, [point])))).toEqual([
      ['A girl telling the truth', '20', 'Tell the truth.'], [visual, '20', point],
    ]);
  });

  // With nothing to name them, the parts run on under the lesson's title rather than under a key point.
  const untitled = (points: string[], narration: string) => ({ narration, keyPoints: points, duration: 8000 });
  it.each([
    ['narrated segments', segments('Our Country', untitled(['Green - agriculture'], 'Our flag.'), untitled(['Oba Ewuare (c. 1440 - 1473)'], 'Benin had kings.'))],
    ['slides', slides('Our Country', untitled(['Green - agriculture'], 'Our flag.'), untitled(['Oba Ewuare (c. 1440 - 1473)'], 'Benin had kings.'))],
  ])('and without a visual opens no row of its own: %s', (_, answer) => {
    expect(rows(answer)).toEqual([['Our Country', '40', 'Our flag.\nGreen - agriculture\nBenin had kings.\nOba Ewuare (c. 1440 - 1473)']]);
  });

  it('keeps a first key point that labels its stage as the name', () => {
    expect(rows(segments('First aid', segment('A boy with a cut knee', ['Introduction (10 mins)', 'Cuts need care'], 'What happened here?'),
      segment('A first aid box', ['Step 2: Practice (30 mins)', 'Wash, dry, cover'], 'Now in pairs.')))).toEqual([
      ['Introduction', '10', 'A boy with a cut knee\nWhat happened here?\nCuts need care'],
      ['Practice', '30', 'A first aid box\nNow in pairs.\nWash, dry, cover'],
    ]);
  });
});

describe('a whiteboard step\'s text', () => {
  const shapes = [['Introduction', '20', 'Good morning\nA square has four sides.\nLook'], ['Practice', '20', 'Now you\nDraw a square.\nDraw']];
  const step = (action: string, key: string, value: string, narration: string) => ({ action, [key]: value, narration, duration: 4000 });
  it.each(['content', 'text', 'body'].flatMap((key) => [
    [`under "${key}"`, board('Shapes', step('heading', key, 'Introduction', 'Good morning'), step('write', key, 'A square has four sides.', 'Look'),
      step('heading', key, 'Practice', 'Now you'), step('write', key, 'Draw a square.', 'Draw'))],
    [`under "${key}", the step's kind under "type"`, board('Shapes', ...[['heading', 'Introduction', 'Good morning'], ['write', 'A square has four sides.', 'Look'],
      ['heading', 'Practice', 'Now you'], ['write', 'Draw a square.', 'Draw']].map(([type, value, narration]) => ({ type, [key]: value, narration, duration: 4000 })))],
  ]))('is read %s', (_, answer) => {
    expect(rows(answer)).toEqual(shapes);
  });

  it.each([
    ['on slides', slides('Shapes', { title: 'Introduction', text: 'A square has four sides.', narration: 'Look' }, { title: 'Practice', text: 'Draw a square.', narration: 'Draw' })],
    ['in segments', segments('Shapes', { title: 'Introduction', text: 'A square has four sides.', narration: 'Look' }, { title: 'Practice', text: 'Draw a square.', narration: 'Draw' })],
  ])('and a part\'s "text" elsewhere is its text: %s', (_, answer) => {
    expect(rows(answer)).toEqual([['Introduction', '20', 'A square has four sides.\nLook'], ['Practice', '20', 'Draw a square.\nDraw']]);
  });
});

describe('a stage named as a practical or a cooking lesson names it', () => {
  const practical = [['Introduction', '5', 'Teacher asks what dissolves in water.'], ['Procedure', '20', 'Pupils stir sugar into warm water.'],
    ['Conclusion', '15', 'Sugar dissolves faster in warm water.']];
  const parts: [string, number, string][] = [['Introduction', 5, 'Teacher asks what dissolves in water.'], ['Procedure', 20, 'Pupils stir sugar into warm water.'],
    ['Conclusion', 15, 'Sugar dissolves faster in warm water.']];
  it.each([
    ['in Markdown headings', { lesson_note: parts.map(([n, m, t]) => `## ${n} (${m} minutes)\n${t}`).join('\n\n') }],
    ['in bold labels', { lesson_note: parts.map(([n, m, t]) => `**${n} (${m} mins)**\n${t}`).join('\n\n') }],
    ['in stage records', { activities: parts.map(([stage, m, content]) => ({ stage, time: `${m} mins`, content })) }],
    ['as keys', Object.fromEntries(parts.map(([n, m, t]) => [`${n} (${m} mins)`, t]))],
    ['on the board', board('Dissolving', ...parts.flatMap(([n, m, t]) => [heading(`${n} (${m} minutes)`), write(t)]))],
    ['on slides', slides('Dissolving', ...parts.map(([n, m, t]) => slide(`${n} (${m} mins)`, t)))],
    ['in narrated segments', segments('Dissolving', ...parts.map(([n, m, t]) => segment(`${n} (${m} minutes)`, [t])))],
    ['in the prompt\'s lines', parts.map(([n, m, t]) => `ACTIVITY: ${n} | ${m} minutes\n${t}`).join('\n')],
  ])('"Procedure" is a row with its minutes: %s', (_, answer) => {
    expect(rows(answer)).toEqual(practical);
  });

  // Untimed, it is still a stage, and a step of it that says how long something takes does not time it.
  const raffia = [['Introduction', '14', 'Teacher shows a raffia mat.'], ['Procedure', '13', '1. Soak the raffia for 10 minutes.\n2. Weave the strands.'],
    ['Evaluation', '13', 'Pupils show their mats.']];
  it.each([
    ['in Markdown headings', { lesson_note: '## Introduction\nTeacher shows a raffia mat.\n\n## Procedure\n1. Soak the raffia for 10 minutes.\n2. Weave the strands.\n\n' +
      '## Evaluation\nPupils show their mats.' }],
    ['on the board', board('Raffia mats', heading('Introduction'), write('Teacher shows a raffia mat.'), heading('Procedure'),
      write('1. Soak the raffia for 10 minutes.\n2. Weave the strands.'), heading('Evaluation'), write('Pupils show their mats.'))],
    ['as keys', { Introduction: 'Teacher shows a raffia mat.', Procedure: ['1. Soak the raffia for 10 minutes.', '2. Weave the strands.'], Evaluation: 'Pupils show their mats.' }],
  ])('"Procedure" untimed is a row, its steps its text: %s', (_, answer) => {
    expect(rows(answer)).toEqual(raffia);
  });

  const buns = [['Introduction', '10', 'Teacher shows a rock bun.'], ['Ingredients', '10', '200g plain flour\n100g margarine\n3 tablespoons milk'],
    ['Method', '10', 'Rub the fat into the flour.'], ['Evaluation', '10', 'Name two ingredients.']];
  it.each([
    ['in Markdown headings', { lesson_note: '## Introduction\nTeacher shows a rock bun.\n\n## Ingredients\n- 200g plain flour\n- 100g margarine\n- 3 tablespoons milk\n\n' +
      '## Method\nRub the fat into the flour.\n\n## Evaluation\nName two ingredients.' }],
    ['on the board', board('Rock buns', heading('Introduction'), write('Teacher shows a rock bun.'), heading('Ingredients'),
      write('200g plain flour\n100g margarine\n3 tablespoons milk'), heading('Method'), write('Rub the fat into the flour.'), heading('Evaluation'), write('Name two ingredients.'))],
    ['on slides', { title: 'Rock buns', mode: 'slideshow', slides: [slide('Introduction', 'Teacher shows a rock bun.'),
      { title: 'Ingredients', body: '', bullets: ['200g plain flour', '100g margarine', '3 tablespoons milk'] }, slide('Method', 'Rub the fat into the flour.'),
      slide('Evaluation', 'Name two ingredients.')] }],
    ['as keys', { Introduction: 'Teacher shows a rock bun.', Ingredients: ['200g plain flour', '100g margarine', '3 tablespoons milk'], Method: 'Rub the fat into the flour.',
      Evaluation: 'Name two ingredients.' }],
  ])('"Ingredients" is a row with every line under it: %s', (_, answer) => {
    expect(rows(answer)).toEqual(buns);
  });

  // A section given minutes of its own among stages that each list what the teacher and the pupils do.
  const fish = [['Introduction', '5', 'Teacher: Asks who has eaten fish.\nPupils: Answer.'], ['Resources', '10', 'Teacher: Shows tilapia and clarias (catfish).\nPupils: Touch the fish.'],
    ['Practice', '25', 'Teacher: Asks for the parts.\nPupils: Label a drawing.']];
  const sides: [string, number, string, string][] = [['Introduction', 5, 'Asks who has eaten fish.', 'Answer.'],
    ['Resources', 10, 'Shows tilapia and clarias (catfish).', 'Touch the fish.'], ['Practice', 25, 'Asks for the parts.', 'Label a drawing.']];
  it.each([
    ['in stage records with lists', { stages: sides.map(([stage, m, t, p]) => ({ stage, time: `${m} mins`, teacher: [t], pupils: [p] })) }],
    ['in stage records with texts', { stages: sides.map(([stage, m, t, p]) => ({ stage, time: `${m} mins`, teacher: t, pupils: p })) }],
    ['as keys over each side', Object.fromEntries(sides.map(([n, m, t, p]) => [`${n} (${m} mins)`, { teacher: t, pupils: p }]))],
    ['in bold labels', { lesson_note: sides.map(([n, m, t, p]) => `**${n} (${m} mins)**\nTeacher: ${t}\nPupils: ${p}`).join('\n\n') }],
  ])('"Resources" timed is a row: %s', (_, answer) => {
    expect(rows(answer)).toEqual(fish);
  });
});

describe('a title heading over the note', () => {
  const standard = [['Revision', '14', 'Recall powers of ten.'], ['Writing Numbers in Standard Form', '13', '4500 = 4.5 × 10³'], ['Summary', '13', 'Recap.']];
  const sections = '### Revision\nRecall powers of ten.\n\n### Writing Numbers in Standard Form\n4500 = 4.5 × 10³\n\n### Summary\nRecap.';
  it.each([
    ['in Markdown, a level above its sections', { lesson_note: `## Standard Form\n\n${sections}` }],
    ['in Markdown, the whole answer', `# Standard Form\n\n${sections.replace(/###/g, '##')}`],
    ['over bold labels, under a key of the model\'s own', { answer: `# Standard Form\n\n${sections.replace(/### (.*)/g, '**$1**')}` }],
    ['on the board, a heading step each', board('Mathematics', heading('## Standard Form'), heading('### Revision'), write('Recall powers of ten.'),
      heading('### Writing Numbers in Standard Form'), write('4500 = 4.5 × 10³'), heading('### Summary'), write('Recap.'))],
    ['on the board, in one write step', board('Mathematics', write(`## Standard Form\n\n${sections}`))],
  ])('names the lesson, and the sections under it are the stages: %s', (_, answer) => {
    expect(rows(answer)).toEqual(standard);
  });

  // A practical's title with its particulars under it, over timed stages and untimed ingredients.
  const stew = [['Introduction', '5', 'Pupils name stews they eat at home.'], ['Ingredients', '15', '500 g beef\n4 tomatoes'],
    ['Method', '20', 'Boil the beef, then fry the tomatoes.']];
  const stewStages = '## Introduction (5 mins)\nPupils name stews they eat at home.\n\n## Ingredients\n- 500 g beef\n- 4 tomatoes\n\n## Method (20 mins)\n' +
    'Boil the beef, then fry the tomatoes.';
  const ITALICS = 'Home Economics · JSS 2 · 40 minutes';
  it.each<[string, unknown, string?]>([
    ['in Markdown, with the particulars on a line', { plan: '## Practical Lesson: Beef Stew\nClass: JSS 2 · Duration: 40 minutes\n\n### Introduction (5 mins)\n' +
      'Pupils name stews they eat at home.\n\n### Ingredients\n- 500 g beef\n- 4 tomatoes\n\n### Method (20 mins)\nBoil the beef, then fry the tomatoes.' }],
    ['on the board', board('Beef Stew', heading('## Practical Lesson: Beef Stew'), write('Class: JSS 2'), heading('### Introduction (5 mins)'),
      write('Pupils name stews they eat at home.'), heading('### Ingredients'), write('500 g beef\n4 tomatoes'), heading('### Method (20 mins)'),
      write('Boil the beef, then fry the tomatoes.'))],
    ['over bold labels', { answer: '# Practical Lesson: Beef Stew\nClass: JSS 2\n\n**Introduction (5 mins)**\nPupils name stews they eat at home.\n\n**Ingredients**\n' +
      '500 g beef\n4 tomatoes\n\n**Method (20 mins)**\nBoil the beef, then fry the tomatoes.' }],
    // Particulars without their names are no section: the first stage's text.
    ['in Markdown, with the particulars in italics', { plan: `# Practical Lesson: Beef Stew\n*${ITALICS}*\n\n${stewStages}` }, ITALICS],
    ['in Markdown after the model\'s words, over the lesson\'s duration in bold', `Here's a lesson plan for your class:\n\n# Practical Lesson: Beef Stew\n\n` +
      `**Duration:** 40 minutes\n\n${stewStages}`],
    ['in Markdown, over its objectives in bold and the stages\' minutes given apart', { plan: `# Practical Lesson: Beef Stew\n*${ITALICS}*\n\n**Objectives**\n` +
      `- Cook a beef stew.\n\n**Time allocation:** Introduction – 5 min; Ingredients – 15 min; Method – 20 min\n\n${stewStages.replace(/ \(\d+ mins\)/g, '')}` }, ITALICS],
  ])('over its particulars names the lesson: %s', (_, answer, lead?: string) => {
    expect(rows(answer)).toEqual(lead === undefined ? stew : [[...stew[0].slice(0, 2), `${lead}\n${stew[0][2]}`], ...stew.slice(1)]);
  });

  it('is a stage when its name is a stage\'s', () => {
    expect(rows({ lesson_note: '## Introduction\n\n### Revision\nRecall powers of ten.\n\n### Calculations\nMultiply.' }))
      .toEqual([['Introduction', '40', 'Revision\nRecall powers of ten.\nCalculations\nMultiply.']]);
  });
});

describe('minutes that are no stage\'s own', () => {
  const table = '| Day | Subject | Time |\n|---|---|---|\n| Monday | Maths | 4:00 - 4:30 pm |\n| Tuesday | English | 4:00 - 4:30 pm |';
  const timetable = [['Introduction', '10', 'We read a timetable.'], ['Development', '20', table], ['Evaluation', '10', 'When is English?']];
  it.each([
    ['under Markdown headings', { lesson_note: `## Introduction (10 minutes)\nWe read a timetable.\n\n## Development (20 minutes)\n${table}\n\n## Evaluation (10 minutes)\nWhen is English?` }],
    ['under bold labels', { lesson_note: `**Introduction (10 mins)**\nWe read a timetable.\n\n**Development (20 mins)**\n${table}\n\n**Evaluation (10 mins)**\nWhen is English?` }],
    ['on the board', board('Timetables', heading('Introduction (10 minutes)'), write('We read a timetable.'), heading('Development (20 minutes)'), write(table),
      heading('Evaluation (10 minutes)'), write('When is English?'))],
  ])('a timetable of clock times in a timed stage is its text: %s', (_, answer) => {
    expect(rows(answer)).toEqual(timetable);
  });

  const buns = [['Introduction', '14', 'Teacher shows a bun.'], ['Method', '13', 'Rub the fat in for 5 minutes.\nAdd sugar.'], ['Evaluation', '13', 'Name the steps.']];
  it.each([
    ['under Markdown headings', { lesson_note: '## Introduction\nTeacher shows a bun.\n\n## Method\nRub the fat in for 5 minutes.\nAdd sugar.\n\n## Evaluation\nName the steps.' }],
    ['under keys', { Introduction: 'Teacher shows a bun.', Method: 'Rub the fat in for 5 minutes.\nAdd sugar.', Evaluation: 'Name the steps.' }],
    ['on slides', slides('Rock buns', slide('Introduction', 'Teacher shows a bun.'), slide('Method', 'Rub the fat in for 5 minutes.\nAdd sugar.'),
      slide('Evaluation', 'Name the steps.'))],
  ])('how long a step of a stage takes does not time the stage: %s', (_, answer) => {
    expect(rows(answer)).toEqual(buns);
  });

  // Minutes given apart by name, in a list numbered at the foot of the note: each its stage's, the total none.
  const allocated = [['Introduction', '5', 'Teacher greets.'], ['Presentation', '25', 'Teacher explains.'], ['Evaluation', '10', 'Pupils answer.']];
  const allocation = '1. Introduction: 5 mins\n2. Presentation: 25 mins\n3. Evaluation: 10 mins\nTotal: 40 minutes';
  it.each([
    ['under a bold label', { lesson_note: `## Introduction\nTeacher greets.\n\n## Presentation\nTeacher explains.\n\n## Evaluation\nPupils answer.\n\n**Time allocation:**\n${allocation}` }],
    ['in plain lines, the whole answer', `Introduction:\nTeacher greets.\n\nPresentation:\nTeacher explains.\n\nEvaluation:\nPupils answer.\n\nTime allocation:\n${allocation}`],
    ['on the board', board('Greetings', heading('Introduction'), write('Teacher greets.'), heading('Presentation'), write('Teacher explains.'), heading('Evaluation'),
      write('Pupils answer.'), heading('Time allocation'), write(allocation))],
  ])('minutes given apart by name in a numbered list time their stages: %s', (_, answer) => {
    expect(rows(answer)).toEqual(allocated);
  });
});
