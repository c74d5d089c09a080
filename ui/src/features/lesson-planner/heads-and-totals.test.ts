// How a note's head, its stages' names and its total are written where nothing but the words mark them: a title line
// over the note's particulars names the lesson while the model's opening sentence over the objectives stays in the first row, a short name with its minutes after a blank ("Shape hunt 15mins") is a
// stage, a question may name a step's heading (after "Slide 2:" as after "Step 2:"), a timed record's name stands whole beside the list of what happens in
// it, a total given after "=" is the total, a lesson's duration at the top is the whole lesson's and a number before a part's title
// only its place, minutes given apart by name (a time allocation at the foot or listed under its name, a table of the
// stages' minutes over them) time the stages they name, a section that only gives the particulars is none of them, a memory verse before the timed stages is a stage while the named groups inside a stage are its text, and a note
// in Hausa names its particulars, objectives and steps in Hausa.
// Each in the carrier a model wrote it in and in others.

import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const CHOSEN = 40;

/** The rows as [title, minutes, description]. */
const rows = (answer: unknown) => readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0).activities
  .map((a) => [a.title, a.duration, a.description]);

const heading = (content: string, narration = '') => ({ action: 'heading', content, narration, duration: 3000 });
const write = (content: string, narration = '') => ({ action: 'write', content, narration, duration: 5000 });
const board = (title: string, ...steps: unknown[]) => ({ title, mode: 'whiteboard', steps });
const slide = (title: string, body: string, narration = '') => ({ title, body, bullets: [], narration, duration: 6000 });
const slides = (title: string, ...list: unknown[]) => ({ title, mode: 'slideshow', slides: list });

describe('a title line over the particulars names the lesson', () => {
  const pendulum = [['Introduction (5 mins)', 'To find g.'], ['Procedure (25 mins)', 'Time 20 oscillations.'], ['Results (10 mins)', 'T = 1.27 s']];
  const note = (title: string) => `${title}\nClass: SS 2\n\n${pendulum.map(([n, t]) => `${n}:\n${t}`).join('\n\n')}`;
  const shown = [['Introduction', '5', 'To find g.'], ['Procedure', '25', 'Time 20 oscillations.'], ['Results', '10', 'T = 1.27 s']];
  it.each([
    ['in capitals, as plain text', note('PRACTICAL: DETERMINATION OF g USING A SIMPLE PENDULUM')],
    ['with its subject and class, as plain text', note('ROAD SAFETY – Security Education, Primary 5')],
    ['in a record\'s note', { lesson_note: note('The Simple Pendulum') }],
    ['over the materials', { note: note('Simple Pendulum').replace('Class: SS 2', 'Teaching aids: a bob, a thread, a stopwatch') }],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(shown);
  });

  it.each([
    ['a sentence', 'Pupils find g with a pendulum.'],
    ['a lead-in', 'Here is the plan:'],
  ])('is text of the first stage when it is %s', (_, first) => {
    expect(rows(note(first))[0]).toEqual(['Introduction', '5', `${first}\nTo find g.`]);
  });
});

describe('the model\'s opening sentence over the objectives stays in the first row', () => {
  // A colon inside the sentence leaves it no name of a stage, nor the lesson's title.
  const note = (first: string) => `${first}\n\n**Objectives**\n- State Mendel's first law\n\n` +
    '**Step 1: Introduction** (10 mins)\n- Teacher: Why do children look like their parents?\n\n**Step 2: Crosses** (30 mins)\n- Tt × Tt gives 3 tall : 1 dwarf.';
  it.each([
    ['with the colon in bold, as plain text', note('Here is your lesson plan on **Genetics: Mendel\'s First Law**.'), 'Here is your lesson plan on Genetics: Mendel\'s First Law.'],
    ['with the colon in bold, in a record\'s key', { response: note('Here is your lesson plan on **Genetics: Mendel\'s First Law**.') }, 'Here is your lesson plan on Genetics: Mendel\'s First Law.'],
    ['with a plain colon, as a JSON text', JSON.stringify(note('Here is your plan on genetics: monohybrid crosses.')), 'Here is your plan on genetics: monohybrid crosses.'],
  ])('%s', (_, answer, shown) => {
    expect(rows(answer)).toEqual([
      ['Introduction', '10', `${shown}\nTeacher: Why do children look like their parents?`], ['Crosses', '30', 'Tt × Tt gives 3 tall : 1 dwarf.'],
    ]);
  });
});

describe('a short name with its minutes after a blank is a stage', () => {
  const shapes = [['Introduction', '5', 'Show a box. Ask: what shape is it?'], ['Naming shapes', '10', 'Square – 4 equal sides.'],
    ['Shape hunt', '15', 'Pupils find 2 things for each shape.'], ['Drawing and colouring', '10', 'Draw one of each shape.']];
  const note = (gap: string) => shapes.map(([n, m, t]) => `${n}${gap}${m}mins\n${t}`).join('\n\n');
  it.each([
    ['run together, as plain text', note(' ')],
    ['run together, after the lesson\'s name', `Lesson: Shapes Around Us (Primary 2)\n\n${note(' ')}`],
    ['as a record\'s note', { lesson_note: note(' ') }],
    ['in a record\'s note with a blank before the unit', { lesson_note: shapes.map(([n, m, t]) => `${n} ${m} minutes\n${t}`).join('\n\n') }],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(shapes);
  });

  it.each([
    ['for', 'Practise with your partner for 5 minutes'],
    ['a stop', 'Rub the fat in 5 minutes.'],
  ])('not a line that says how long something in a stage is done, after %s', (_, line) => {
    expect(rows(`Introduction (10 mins)\nTeacher shows a bun.\n\nMethod (30 mins)\n${line}\nAdd sugar.`))
      .toEqual([['Introduction', '10', 'Teacher shows a bun.'], ['Method', '30', `${line}\nAdd sugar.`]]);
  });
});

describe('a question names a step where it stands as its heading\'s name', () => {
  const neighbour = [['Introduction', '10', 'Pupils share stories.'], ['Who is my neighbour?', '20', 'Anyone who needs my help.'], ['Evaluation', '10', 'Who is your neighbour?']];
  it.each([
    ['on the board', board('The Good Samaritan', heading('Step 1: Introduction – 10 mins'), write('Pupils share stories.'),
      heading('Step 2: Who is my neighbour? – 20 mins'), write('Anyone who needs my help.'), heading('Step 3: Evaluation – 10 mins'),
      write('Who is your neighbour?'))],
    ['in Markdown headings', { lesson_note: '### Step 1: Introduction – 10 mins\nPupils share stories.\n\n### Step 2: Who is my neighbour? – 20 mins\n' +
      'Anyone who needs my help.\n\n### Step 3: Evaluation – 10 mins\nWho is your neighbour?' }],
    ['on slides', slides('The Good Samaritan', slide('Step 1: Introduction – 10 mins', 'Pupils share stories.'),
      slide('Step 2: Who is my neighbour? – 20 mins', 'Anyone who needs my help.'), slide('Step 3: Evaluation – 10 mins', 'Who is your neighbour?'))],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(neighbour);
  });
});

describe('a slide\'s number in words before its name is only its place, as a step\'s is', () => {
  // "Slide 2: What is highlife?" names its row by the question, timed or not.
  const highlife = (m: [string, string]) => [['What is highlife?', m[0], 'A dance music of West Africa.'], ['Features of highlife', m[1], 'Guitar over a 4/4 beat.']];
  const titles = (timed: boolean) => ['Slide 2: What is highlife?' + (timed ? ' (15 mins)' : ''), 'Slide 3: Features of highlife' + (timed ? ' (25 mins)' : '')];
  it.each([
    ['on slides, untimed', false, (t: string[]) => slides('Highlife', slide(t[0], 'A dance music of West Africa.'), slide(t[1], 'Guitar over a 4/4 beat.'))],
    ['on slides, timed', true, (t: string[]) => slides('Highlife', slide(t[0], 'A dance music of West Africa.'), slide(t[1], 'Guitar over a 4/4 beat.'))],
    ['on the board, untimed', false, (t: string[]) => board('Highlife', heading(t[0]), write('A dance music of West Africa.'), heading(t[1]), write('Guitar over a 4/4 beat.'))],
    ['in Markdown headings, timed', true, (t: string[]) => ({ lesson_note: `### ${t[0]}\nA dance music of West Africa.\n\n### ${t[1]}\nGuitar over a 4/4 beat.` })],
  ])('%s', (_, timed, answer) => {
    expect(rows(answer(titles(timed)))).toEqual(highlife(timed ? ['15', '25'] : ['20', '20']));
  });
});

describe('a number before a part\'s title is only its place, and the title names the part whole', () => {
  // "2. Primary colours" once lost its name to the slide's body, "4. Practical: paint …" its words after the colon.
  const titles = ['1. Introduction', '2. Primary colours', '3. Practical: paint your own colour wheel'];
  const texts = ['Show a fabric.', 'Red, yellow and blue.', 'Pupils draw a circle.'];
  const segment = (title: string, point: string) => ({ title, visual: '', narration: '', keyPoints: [point], duration: 8000 });
  it.each([
    ['on slides', slides('The Colour Wheel', ...titles.map((t, i) => slide(t, texts[i])))],
    ['on slides, under a lesson\'s duration at the top', { ...slides('The Colour Wheel', ...titles.map((t, i) => slide(t, texts[i]))), duration: '30 minutes' }],
    ['on the board', board('The Colour Wheel', ...titles.flatMap((t, i) => [heading(t), write(texts[i])]))],
    ['in narrated segments', { title: 'The Colour Wheel', mode: 'narrated', segments: titles.map((t, i) => segment(t, texts[i])) }],
  ])('%s', (_, answer) => {
    expect(rows(answer).map(([title, , text]) => [title, (text as string).split('\n')[0]]))
      .toEqual([['Introduction', texts[0]], ['Primary colours', texts[1]], ['Practical: paint your own colour wheel', texts[2]]]);
  });
});

describe('a lesson\'s duration at the top is the whole lesson\'s: its untimed parts share the minutes chosen', () => {
  // Once it made the lesson one stage of its minutes, named by its title, every part its text.
  const names = ['Introduction', 'Primary colours', 'Appraisal'];
  const texts = ['Show a fabric.', 'Red, yellow and blue.', 'Pupils pin their wheels.'];
  const shared = [['Introduction', '14', texts[0]], ['Primary colours', '13', texts[1]], ['Appraisal', '13', texts[2]]];
  it.each([
    ['slides', slides('The Colour Wheel', ...names.map((n, i) => slide(n, texts[i])))],
    ['the board', board('The Colour Wheel', ...names.flatMap((n, i) => [heading(n), write(texts[i])]))],
    ['narrated segments', { title: 'The Colour Wheel', mode: 'narrated', segments: names.map((title, i) => ({ title, narration: '', keyPoints: [texts[i]] })) }],
  ])('on %s', (_, lesson) => {
    for (const duration of ['30 minutes', 30]) expect(rows({ ...lesson, subject: 'Creative Arts', duration })).toEqual(shared);
  });
});

describe('a section that only gives the particulars is no stage, whatever it is called or carried in', () => {
  // Once "Lesson Information" and "Lesson details" were rows, the last with the lesson's minutes, and
  // a first stage named by an aspect of the topic ("Meaning of Honesty") was taken for the lesson's title.
  const names = ['Meaning of Honesty', 'Rewards of Honesty'];
  const texts = ['Honesty is telling the truth.', 'People trust an honest child.'];
  const shown = [['Meaning of Honesty', '20', texts[0]], ['Rewards of Honesty', '20', texts[1]]];
  it.each([
    ['a slide of particulars', slides('Honesty', slide('Lesson Information', 'Class: Primary 3\nTopic: Honesty\nDuration: 40 minutes'),
      ...names.map((n, i) => slide(n, texts[i])))],
    ['a slide of particulars on one line', slides('Honesty', slide('Lesson Details', 'Class: Primary 3 | Duration: 40 minutes | Teacher: Mrs. Bello'),
      ...names.map((n, i) => slide(n, texts[i])))],
    ['a plain line of particulars set apart by blanks', ['Sub: Civic Education     Class: Primary 3     Time: 40 mins', '',
      ...names.flatMap((n, i) => [n, texts[i], ''])].join('\n')],
  ])('in %s', (_, answer) => {
    expect(rows(answer)).toEqual(shown);
  });
});

describe('a timed record\'s name stands whole beside the list of what happens in it', () => {
  const relay = [['Warm-up', '8', 'Jog two laps.'], ['Skill: baton exchange', '20', 'Teacher demonstrates the upsweep pass.\nPupils pass in pairs.'],
    ['Cool-down', '12', 'Slow walk.']];
  const lists = relay.map(([n, m, t]) => [n, m, t.split('\n')] as const);
  it.each([
    ['phases with activity lists', { phases: lists.map(([phase, m, activities]) => ({ phase, duration_minutes: Number(m), activities })) }],
    ['stages with a time and steps', { stages: lists.map(([stage, m, steps]) => ({ stage, time: `${m} mins`, steps })) }],
    ['a "Name - more" name', { phases: lists.map(([phase, m, activities]) => ({ phase: phase.replace(': ', ' - '), duration_minutes: Number(m), activities })) }],
  ])('%s', (label, answer) => {
    expect(rows(answer)).toEqual(label.startsWith('a "Name') ? relay.map(([n, m, t]) => [n.replace(': ', ' - '), m, t]) : relay);
  });
});

describe('a total given after "=" is the total', () => {
  const vectors = [['Magnitude', '15', '|a| = √(3² + 4²) = 5'], ['Direction', '15', 'tan θ = 4/3'], ['Exercise', '10', 'Find |p| if p = (−5, 12).']];
  it.each(['Total = 40 mins', 'TOTAL = 40 minutes', 'Total time = 40 mins'])('%s', (total) => {
    for (const answer of [
      `Activities:\n${vectors.map(([n, m, t]) => `Activity: ${n} | ${m} mins\n${t}`).join('\n\n')}\n\n${total}`,
      { lesson_note: `${vectors.map(([n, m, t]) => `## ${n} (${m} mins)\n${t}`).join('\n\n')}\n\n${total}` },
      { plan: `${vectors.map(([n, m, t]) => `**${n} (${m} mins)**\n${t}`).join('\n\n')}\n\n${total}` },
    ]) {
      expect(rows(answer)).toEqual(vectors);
    }
  });
});

describe('a note in Hausa', () => {
  const head = 'Darasi: Harshen Hausa\nAji: SS 1\nMaudu\'i: Rubutun Wasiƙar Abota\nLokaci: minti 40\n\n' +
    'Manufofi: A ƙarshen darasin, ɗalibai za su iya:\n1. faɗi sassan wasiƙar abota\n2. rubuta gajeriyar wasiƙa';
  const steps = [['Gabatarwa', '10', 'Malami ya karanta wasiƙa.'], ['Rubutu', '20', 'Kowane ɗalibi ya rubuta wasiƙa.'], ['Kimantawa', '10', 'Malami ya tambayi.']];
  it.each([
    ['as plain text', `${head}\n\n${steps.map(([n, m, t], i) => `Mataki na ${i + 1}: ${n} (minti ${m})\n${t}`).join('\n\n')}`],
    ['in Markdown headings under a key', { lesson_note: `${head}\n\n${steps.map(([n, m, t], i) => `### Mataki na ${i + 1}: ${n} (minti ${m})\n${t}`).join('\n\n')}` }],
    ['on the board', board('Wasiƙar Abota', write(head), ...steps.flatMap(([n, m, t], i) => [heading(`Mataki na ${i + 1}: ${n} (minti ${m})`), write(t)]))],
  ])('is read by its Hausa names: %s', (_, answer) => {
    const plan = readAnswer(typeof answer === 'string' ? answer : JSON.stringify(answer), CHOSEN, 0);
    expect(plan.objectives).toBe('1. faɗi sassan wasiƙar abota\n2. rubuta gajeriyar wasiƙa');
    expect(plan.activities.map((a) => [a.title, a.duration, a.description])).toEqual(steps);
  });
});

describe('a time allocation at the foot or the head times the stages it names', () => {
  const stages = [['Introduction', '5', 'Teacher asks what pupils would buy first.'], ['Explanation', '15', 'Wants are many; means are limited.'],
    ['Worked example', '10', 'Tunde has ₦5,000 and buys a textbook.'], ['Evaluation', '10', 'Arrange five wants of your own.']];
  const allocation = 'Time allocation: Introduction – 5 mins; Explanation – 15 mins; Worked example – 10 mins; Evaluation – 10 mins.';
  const listed = (between: string) => `Time allocation\n${stages.map(([n, m]) => `${n}${between}${m} mins`).join('\n')}`;
  it.each([
    ['as plain text', `Class: SS 1\n\n${stages.map(([n, , t]) => `${n}\n${t}`).join('\n\n')}\n\n${allocation}`],
    ['in bold labels under a key', { lesson_note: `${stages.map(([n, , t]) => `**${n}**\n${t}`).join('\n\n')}\n\n${allocation}` }],
    ['in Markdown headings as a JSON text', JSON.stringify({ note: `${stages.map(([n, , t]) => `### ${n}\n${t}`).join('\n\n')}\n\n${allocation}` })],
    // Listed one to a line under its name alone, the minutes after a dash or a leader of dots.
    ['listed after dashes, as plain text', `Class: SS 1\n\n${listed(' – ')}\n\n${stages.map(([n, , t]) => `${n}\n${t}`).join('\n\n')}`],
    ['listed after leaders, as plain text', `Class: SS 1\n\n${listed(' .......... ')}\n\n${stages.map(([n, , t]) => `${n}\n${t}`).join('\n\n')}`],
    ['listed after leaders, under a key', { lesson_note: `${listed(' ...... ')}\n\n${stages.map(([n, , t]) => `${n}\n${t}`).join('\n\n')}` }],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(stages);
  });

  // A record of the minutes names the stages by their keys, also a list of steps named as what happens ("Procedure").
  const keyed = [['Introduction', '5', 'Teacher swings a bob.'], ['Procedure', '15', 'Hang the bob.\nTime 20 swings.'], ['Evaluation', '5', 'Why time 20 swings?']];
  const minutes = Object.fromEntries(keyed.map(([n, m]) => [n, `${m} min`]));
  const texts = Object.fromEntries(keyed.map(([n, , t]) => [n, t.includes('\n') ? t.split('\n') : t]));
  it.each([
    ['a record under "time_allocation" before the stages\' keys', { topic: 'The pendulum', time_allocation: minutes, ...texts }],
    ['a record under "timing" after them', { class: 'SS 2', ...texts, timing: minutes }],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(keyed);
  });
});

describe('a table of the stages\' minutes apart from them times the stages it names', () => {
  const stages = [['Introduction', '5', 'Show a flyer: "20% OFF".'], ['Meaning of Percent', '10', 'Percent means out of 100.'],
    ['Discount', '15', 'Discount = 20% of ₦6,000 = ₦1,200.'], ['Evaluation', '10', 'Find the selling price.']];
  const table = `| Stage | Minutes |\n|---|---|\n${stages.map(([n, m]) => `| ${n} | ${m} |`).join('\n')}`;
  it.each([
    ['over Markdown headings under a key', { lessonNote: `# Percentages\n\n${table}\n\n${stages.map(([n, , t]) => `## ${n}\n${t}`).join('\n\n')}` }],
    ['over bold labels as plain text', `${table}\n\n${stages.map(([n, , t]) => `**${n}**\n${t}`).join('\n\n')}`],
    ['under the stages as a JSON text', JSON.stringify({ note: `${stages.map(([n, , t]) => `### ${n}\n${t}`).join('\n\n')}\n\n${table}` })],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(stages);
  });

  it('is the plan where no stage is written apart from it', () => {
    expect(rows({ lessonNote: `# Percentages\n\n${table}` })).toEqual(stages.map(([n, m]) => [n, m, '']));
  });
});

describe('a memory verse before the timed stages is a stage; named groups inside a stage are its text', () => {
  const verse = 'Memory verse: "You shall have no other gods before me." (Exodus 20:3)';
  const presentation = 'The teacher reads Exodus 20:1-17.\nDuty to God (1–4): no other gods, no idols.\nDuty to neighbour (5–10): honour your parents, do not kill.';
  const shown = [['Memory verse', '5', '"You shall have no other gods before me." (Exodus 20:3)'], ['Introduction', '5', 'The teacher asks why.'],
    ['Presentation', '20', presentation], ['Evaluation', '10', 'Where did God give them?']];
  const timed = shown.slice(1);
  it.each([
    ['as plain text', `Class: JSS 2\n\n${verse}\n\n${timed.map(([n, m, t]) => `${n} (${m} mins)\n${t}`).join('\n\n')}`],
    ['as a record\'s note', { lesson_note: `${verse}\n\n${timed.map(([n, m, t]) => `${n} (${m} mins)\n${t}`).join('\n\n')}` }],
  ])('%s', (_, answer) => {
    expect(rows(answer)).toEqual(shown);
  });
});
