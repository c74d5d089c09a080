// Which parts of an answer are the lesson's stages, in every carrier a model uses: a step named by its place label and
// a name of its own ("**Step I: Meaning of a noun**" over its time line and what each side does), a section named for
// what the note says about the lesson ("Vocabulary") when it is timed or listed among the activities, and a stage
// timed only by what is said over its heading, slide or segment ("This part takes 20 minutes.").

import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';

const NOW = 1_700_000_000_000;

/** The rows without their ids, as [title, minutes, description]. */
const rows = (reply: unknown, minutes: number) => readAnswer(reply, minutes, NOW).activities.map((a) => [a.title, a.duration, a.description]);

describe('steps named by their place and a name of their own, over a time line and what each side does', () => {
  // The commonest Nigerian template: each step's place label and name, its time line, then the teacher's and the pupils' part.
  const steps = [
    { place: 'I', name: 'Meaning of a noun', minutes: 10, teacher: 'Explains that a noun names a person, place or thing.', pupils: 'Give examples from the classroom.' },
    { place: 'II', name: 'Kinds of nouns', minutes: 5, teacher: 'Lists proper and common nouns.', pupils: 'Sort words into two groups.' },
    { place: 'III', name: 'Practice', minutes: 15, teacher: 'Writes sentences on the board.', pupils: 'Underline the nouns.' },
  ];
  type Step = (typeof steps)[number];
  const sides = (s: Step) => `Teacher's Activity: ${s.teacher}\nPupils' Activity: ${s.pupils}`;
  const truth = steps.map((s) => [s.name, String(s.minutes), sides(s)]);

  const headings: [string, (s: Step) => string][] = [
    ['a line wholly in bold', (s) => `**Step ${s.place}: ${s.name}**`],
    ['a bold label of its place before the name', (s) => `**Step ${s.place}:** ${s.name}`],
    ['a "##" heading', (s) => `## Step ${s.place}: ${s.name}`],
    ['a plain line', (s) => `Step ${s.place}: ${s.name}`],
  ];
  const timeLines: [string, (s: Step) => string][] = [
    ['a bold time label', (s) => `**Time:** ${s.minutes} mins`],
    ['a plain time label', (s) => `Time: ${s.minutes} minutes`],
    ['a bold duration label', (s) => `**Duration:** ${s.minutes} minutes`],
  ];
  const block = (head: (s: Step) => string, time: (s: Step) => string) => (s: Step) =>
    `${head(s)}\n${time(s)}\n**Teacher's Activity:** ${s.teacher}\n**Pupils' Activity:** ${s.pupils}`;
  const note = (head: (s: Step) => string, time: (s: Step) => string) =>
    `**Lesson Plan: Nouns**\n\n**Instructional Materials:** Charts, flash cards\n\n**Entry Behaviour:** Pupils can name things in the class.\n\n` +
    steps.map(block(head, time)).join('\n\n');

  // The note in a record's text, in one write step, as the whole answer in a JSON text, and step by step on the board,
  // on slides, in segments and in a list of texts.
  const carriers: [string, (head: (s: Step) => string, time: (s: Step) => string) => unknown][] = [
    ['a record\'s text', (head, time) => ({ lesson_note: note(head, time) })],
    ['one write step', (head, time) => ({ title: 'Nouns', mode: 'whiteboard', steps: [{ action: 'write', content: note(head, time), narration: '' }] })],
    ['a JSON text', (head, time) => JSON.stringify(note(head, time))],
    ['a write step for each step', (head, time) => ({ title: 'Nouns', mode: 'whiteboard', steps: steps.map((s) => ({ action: 'write', content: block(head, time)(s), narration: '' })) })],
    ['a list of texts', (head, time) => ({ topic: 'Nouns', lesson_steps: steps.map(block(head, time)) })],
  ];

  it.each(carriers.flatMap(([carrier, write]) => headings.flatMap(([heading, head]) => timeLines.map(([timed, time]) => [carrier, heading, timed, write(head, time)] as const))))(
    'in %s, with each step named by %s and timed by %s: one row a step, its own minutes, both sides\' texts', (_, __, ___, answer) => {
      expect(rows(answer, 30)).toEqual(truth);
    });

  // Each step as a part of a lesson: the place label and name its heading, slide title or segment title.
  it.each([
    ['heading steps over a write step', { title: 'Nouns', mode: 'whiteboard', steps: steps.flatMap((s) => [
      { action: 'heading', content: `Step ${s.place}: ${s.name}`, narration: '' },
      { action: 'write', content: `**Time:** ${s.minutes} mins\n**Teacher's Activity:** ${s.teacher}\n**Pupils' Activity:** ${s.pupils}`, narration: '' },
    ]) }],
    ['slides', { title: 'Nouns', mode: 'slideshow', slides: steps.map((s) => ({ title: `Step ${s.place}: ${s.name}`, body: `Time: ${s.minutes} mins\n${sides(s)}` })) }],
    ['slides with bold bullets', { title: 'Nouns', mode: 'slideshow', slides: steps.map((s) => ({ title: `Step ${s.place}: ${s.name}`,
      bullets: [`**Time:** ${s.minutes} mins`, `**Teacher's Activity:** ${s.teacher}`, `**Pupils' Activity:** ${s.pupils}`] })) }],
    ['segments', { title: 'Nouns', mode: 'narrated', segments: steps.map((s) => ({ title: `Step ${s.place}: ${s.name}`,
      keyPoints: [`Time: ${s.minutes} mins`, `Teacher's Activity: ${s.teacher}`, `Pupils' Activity: ${s.pupils}`], narration: '' })) }],
  ])('as %s', (_, answer) => {
    expect(rows(answer, 30)).toEqual(truth);
  });

  it('shows neither the materials nor the entry behaviour in a step', () => {
    for (const [, , , answer] of carriers.flatMap(([carrier, write]) => headings.map(([heading, head]) => [carrier, heading, '', write(head, timeLines[0][1])] as const))) {
      const shown = rows(answer, 30).flat().join('\n');
      expect(shown).not.toContain('Charts, flash cards');
      expect(shown).not.toContain('Pupils can name things in the class.');
    }
  });

  it.each([
    // A step's line that says what happens as a sentence is named by its place, and the sentence is its text, as in the
    // "##" form; the time line under it still times it.
    ['a sentence after the place', '**Step 1: Teacher greets the class.**\n**Time:** 5 mins\n\n**Step 2: Pupils read the passage aloud.**\n**Time:** 25 mins',
      [['Step 1', '5', 'Teacher greets the class.'], ['Step 2', '25', 'Pupils read the passage aloud.']]],
    // The prompt's own activity line in bold keeps its own reading.
    ['the prompt\'s activity line in bold', '**ACTIVITY: Sharing oranges | 10 minutes**\nTeacher shares oranges.\n\n**ACTIVITY: Folding paper | 20 minutes**\nPupils fold paper.',
      [['Sharing oranges', '10', 'Teacher shares oranges.'], ['Folding paper', '20', 'Pupils fold paper.']]],
  ])('reads %s as its other forms are read', (_, note, expected) => {
    expect(rows({ lesson_note: note }, 30)).toEqual(expected);
  });
});

describe('a section named for what the note says about the lesson', () => {
  const names = ['Vocabulary', 'New Words', 'Key Words', 'Key Concepts', 'Safety Precautions', 'Tips', 'Common Mistakes'];
  const around = (name: string) => [['Introduction', '5', 'Greet.'], [name, '10', 'market, trader'], ['Reading', '15', 'Read the passage.'], ['Conclusion', '10', 'Sum up.']];
  const four = (name: string) => [['Introduction', 5, 'Greet.'], [name, 10, 'market, trader'], ['Reading', 15, 'Read the passage.'], ['Conclusion', 10, 'Sum up.']] as const;

  // The same four stages, the second named for the lesson's new words, timed or listed among the activities.
  const carriers: [string, (name: string) => unknown][] = [
    ['a record of the activities, timed', (name) => ({ activities: four(name).map(([title, duration, description]) => ({ title, duration, description })) })],
    ['a record of the activities, untimed among timed ones', (name) => ({ activities: four(name).map(([title, duration, description]) =>
      (title === name ? { title, description } : { title, duration, description })) })],
    ['a key of the activities', (name) => ({ activities: Object.fromEntries(four(name).map(([title, duration, description]) =>
      [title, title === name ? description : { minutes: duration, details: description }])) })],
    ['a text of a list of the stages', (name) => ({ procedure: four(name).map(([title, duration, description]) =>
      title === name ? `${title}: ${description}` : `${title} (${duration} mins): ${description}`) })],
    ['items under the name of a list of the activities', (name) => ({ lesson_note: `Lesson activities:\n${four(name).map(([title, duration, description]) =>
      (title === name ? `- ${title}: ${description}` : `- ${title} (${duration} mins): ${description}`)).join('\n')}` })],
    ['bold labels with their minutes', (name) => ({ lesson_note: four(name).map(([title, duration, description]) => `**${title} (${duration} mins):** ${description}`).join('\n\n') })],
    ['headings over a time line', (name) => ({ lesson_note: four(name).map(([title, duration, description]) => `### ${title}\nTime: ${duration} mins\n${description}`).join('\n\n') })],
    ['board headings with their minutes', (name) => ({ title: 'Market', mode: 'whiteboard', steps: four(name).flatMap(([title, duration, description]) =>
      [{ action: 'heading', content: `${title} (${duration} mins)`, narration: '' }, { action: 'write', content: description, narration: '' }]) })],
    ['slides with a time key', (name) => ({ title: 'Market', mode: 'slideshow', slides: four(name).map(([title, duration, description]) =>
      ({ title, time: `${duration} minutes`, body: description })) })],
    ['segments with their minutes', (name) => ({ title: 'Market', mode: 'narrated', segments: four(name).map(([title, duration, description]) =>
      ({ title: `${title} (${duration} mins)`, visual: description, narration: '' })) })],
  ];

  // The untimed entry of a list shares what the timed ones leave: 10 of the 40.
  it.each(carriers.flatMap(([carrier, write]) => names.map((name) => [name, carrier, write(name)] as const)))('makes %j a row in %s', (name, _, answer) => {
    expect(rows(answer, 40)).toEqual(around(name));
  });

  it.each(names)('keeps an untimed %j line inside a stage that stage\'s text', (name) => {
    const text = 'Read the passage.';
    const expected = [['Introduction', '5', 'Greet.'], ['Reading', '25', `${text}\n${name}: market, trader`], ['Conclusion', '10', 'Sum up.']];
    expect(rows({ lesson_note: `### Introduction (5 mins)\nGreet.\n\n### Reading (25 mins)\n${text}\n**${name}:** market, trader\n\n### Conclusion (10 mins)\nSum up.` }, 40))
      .toEqual(expected);
    expect(rows({ title: 'Market', mode: 'whiteboard', steps: [
      { action: 'heading', content: 'Introduction (5 mins)', narration: '' }, { action: 'write', content: 'Greet.', narration: '' },
      { action: 'heading', content: 'Reading (25 mins)', narration: '' }, { action: 'write', content: `${text}\n${name}: market, trader`, narration: '' },
      { action: 'heading', content: 'Conclusion (10 mins)', narration: '' }, { action: 'write', content: 'Sum up.', narration: '' },
    ] }, 40)).toEqual(expected);
    expect(rows({ title: 'Market', mode: 'slideshow', slides: [
      { title: 'Introduction (5 mins)', body: 'Greet.' }, { title: 'Reading (25 mins)', body: text, bullets: [`${name}: market, trader`] },
      { title: 'Conclusion (10 mins)', body: 'Sum up.' },
    ] }, 40)).toEqual(expected);
  });

  it('takes no field that says what the note is for a stage, whatever its number', () => {
    expect(rows({ id: 3, version: 2, activities: [{ title: 'Warm-up', duration: 10, description: 'Go.' }, { title: 'Pair work', duration: 30, description: 'Go.' }] }, 40))
      .toEqual([['Warm-up', '10', 'Go.'], ['Pair work', '30', 'Go.']]);
  });
});

describe('minutes said over a stage\'s heading, slide or segment', () => {
  const names = ['Introduction', 'Presentation', 'Practice', 'Conclusion'];
  const texts = ['A fraction is part of a whole.', 'Halves and quarters.', 'Shade half.', 'Sum up.'];
  const board = (said: string[]) => ({ title: 'Fractions', mode: 'whiteboard', steps: names.flatMap((name, i) => [
    { action: 'heading', content: name, narration: said[i] }, { action: 'write', content: texts[i], narration: '' }]) });
  const slides = (said: string[]) => ({ title: 'Fractions', mode: 'slideshow', slides: names.map((title, i) => ({ title, body: texts[i], narration: said[i] })) });
  const segments = (said: string[]) => ({ title: 'Fractions', mode: 'narrated', segments: names.map((title, i) => ({ title, visual: texts[i], narration: said[i] })) });
  const carriers = [['board headings', board], ['slides', slides], ['segments', segments]] as const;
  /**
   * The rows' titles and minutes, and whether each shows what was said over it, as it was said, where it was said: over
   * a board's heading, before what is written under it; over a slide or a segment, after what it shows.
   */
  const timed = (answer: unknown, said: string[]) => {
    const read = rows(answer, 40);
    const saidFirst = (answer as { mode: string }).mode === 'whiteboard';
    read.forEach(([, , description], i) =>
      expect(description).toBe((saidFirst ? [said[i], texts[i]] : [texts[i], said[i]]).filter((t) => t !== '').join('\n')));
    return read.map(([title, minutes]) => [title, minutes]);
  };

  it.each(carriers.flatMap(([carrier, write]) => [
    ['"This part takes … minutes."', ['This part takes 5 minutes.', 'This part takes 20 minutes.', 'This part takes 10 minutes.', 'This part takes 5 minutes.']],
    ['the minutes a sentence of the class spends', ['Good morning. We will spend about 5 minutes on this.', 'You have 20 minutes for this part.',
      'For the next 10 minutes, work in pairs.', 'Time: 5 minutes.']],
    ['minutes in brackets and an order to spend them', ['(5 minutes)', 'Spend 20 minutes copying the examples.', 'Let us take 10 minutes to practise.', 'This lasts 5 minutes.']],
  ].map(([form, said]) => [carrier, form as string, write(said as string[]), said as string[]] as const)))('in %s, %s time each stage', (_, __, answer, said) => {
    expect(timed(answer, said)).toEqual([['Introduction', '5'], ['Presentation', '20'], ['Practice', '10'], ['Conclusion', '5']]);
  });

  it.each(carriers)('in %s, one stage timed so leaves the others what it leaves', (_, write) => {
    const said = ['Hello.', 'This part takes 16 minutes.', '', ''];
    expect(timed(write(said), said)).toEqual([['Introduction', '8'], ['Presentation', '16'], ['Practice', '8'], ['Conclusion', '8']]);
  });

  it.each(carriers.flatMap(([carrier, write]) => [
    ['minutes of something else', ['There are 60 minutes in an hour.', 'It takes 8 minutes for light from the sun to reach us.', '', '']],
    ['minutes in words', ['This part takes five minutes.', 'This part takes twenty minutes.', '', '']],
    ['minutes said twice', ['We spend 5 minutes here and 10 minutes later.', '', '', '']],
    ['the whole lesson\'s minutes', ['Welcome! This lesson takes 40 minutes.', 'We have 40 minutes today.', '', '']],
  ].map(([form, said]) => [carrier, form as string, write(said as string[]), said as string[]] as const)))('in %s, %s time nothing', (_, __, answer, said) => {
    expect(timed(answer, said).map(([, minutes]) => minutes)).toEqual(['10', '10', '10', '10']);
  });

  it.each([
    ['the heading\'s own minutes', { title: 'F', mode: 'whiteboard', steps: names.flatMap((name, i) => [
      { action: 'heading', content: `${name} (10 mins)`, narration: 'This part takes 20 minutes.' }, { action: 'write', content: texts[i], narration: '' }]) }],
    ['a time line written under the heading', { title: 'F', mode: 'whiteboard', steps: names.flatMap((name, i) => [
      { action: 'heading', content: name, narration: 'This part takes 20 minutes.' }, { action: 'write', content: `Time: 10 mins\n${texts[i]}`, narration: '' }]) }],
    ['a slide\'s time key', { title: 'F', mode: 'slideshow', slides: names.map((title, i) => ({ title, time: '10 minutes', body: texts[i], narration: 'This part takes 20 minutes.' })) }],
  ])('gives way to %s', (_, answer) => {
    expect(rows(answer, 40).map(([, minutes]) => minutes)).toEqual(['10', '10', '10', '10']);
  });
});

describe('a step named only by its place, whose first line says who does what', () => {
  // "Teacher works on the board:" leads into the working under it: it is the step's text, and the step is known by its place.
  const STEPS: [place: string, minutes: number, lines: string[]][] = [
    ['Step 1', 5, ['Revise the 6 times table by chanting.']],
    ['Step 2', 15, ['Teacher works on the board:', '24 × 6 = 144']],
    ['Step 3', 20, ['Pupils write on the board:', '35 × 4 = 140']],
  ];
  const truth = STEPS.map(([place, minutes, lines]) => [place, String(minutes), lines.join('\n')]);
  const note = (label: (place: string, minutes: number) => string) => STEPS.flatMap(([place, minutes, lines]) => [label(place, minutes), ...lines, '']).join('\n');

  it.each([
    ['bold labels in a record\'s text', { lesson: note((p, m) => `**${p} (${m} mins)**`) }],
    ['headings in a JSON text', JSON.stringify(note((p, m) => `## ${p} (${m} mins)`))],
    ['plain labels in a record\'s text', { lesson_note: note((p, m) => `${p} (${m} mins)`) }],
    ['heading steps over write steps', { title: 'Multiplication', mode: 'whiteboard', steps: STEPS.flatMap(([place, minutes, lines]) => [
      { action: 'heading', content: `${place} (${minutes} mins)`, narration: '' }, { action: 'write', content: lines.join('\n'), narration: '' }]) }],
    ['slides', { title: 'Multiplication', mode: 'slideshow', slides: STEPS.map(([place, minutes, lines]) => ({ title: `${place} (${minutes} mins)`, body: lines.join('\n'), narration: '' })) }],
  ])('in %s', (_, answer) => {
    expect(rows(typeof answer === 'string' ? answer : JSON.stringify(answer), 40)).toEqual(truth);
  });
});

describe('a stage named by a question about the lesson\'s topic', () => {
  // "What is separation of powers?" asks about the topic "Separation of Powers": it names a stage, not the lesson.
  const STAGES: [name: string, text: string][] = [
    ['What is separation of powers?', 'Powers are shared among three organs.'],
    ['The three organs', 'Legislature, executive and judiciary.'],
    ['Summary', 'It prevents tyranny.'],
  ];
  const truth = STAGES.map(([name, text]) => [name, expect.any(String), text]);
  const lesson = (mode: string, key: string, list: object[]) => JSON.stringify({ title: 'Separation of Powers', subject: 'Government', classLevel: 'SS 1', mode, [key]: list });

  it.each([
    ['slides after a slide of objectives', lesson('slideshow', 'slides', [
      { title: 'Lesson Objectives', body: 'At the end of this lesson, students should be able to:', bullets: ['explain separation of powers'], narration: '' },
      ...STAGES.map(([title, body]) => ({ title, body, bullets: [], narration: '' }))])],
    ['heading steps over write steps', lesson('whiteboard', 'steps', STAGES.flatMap(([content, text]) => [
      { action: 'heading', content, narration: '' }, { action: 'write', content: text, narration: '' }]))],
    ['Markdown headings under a record\'s key', JSON.stringify({ title: 'Separation of Powers', lesson_note: STAGES.map(([name, text]) => `## ${name}\n${text}`).join('\n\n') })],
  ])('in %s', (_, answer) => {
    expect(rows(answer, 30)).toEqual(truth);
  });
});

describe('a slide named by the lesson\'s topic that gives minutes of its own', () => {
  // A lesson on Ohm's law whose first slide is "Ohm's Law", timed: that slide is a stage, not the lesson's title.
  const truth = [["Ohm's Law", '10', 'Current is proportional to voltage.'], ['Experiment', '20', 'Record V and I.'], ['Calculation', '10', 'R = V ÷ I']];
  const slide = (title: string, body: string, more: object = {}) => ({ title, body, bullets: [], narration: '', ...more });
  const rest = [slide('Experiment', 'Time: 20 mins\nRecord V and I.'), slide('Calculation', 'Time: 10 mins\nR = V ÷ I')];
  const lesson = (first: object) => JSON.stringify({ title: "Ohm's Law", subject: 'Physics', classLevel: 'SS 2', mode: 'slideshow', slides: [first, ...rest] });

  it.each([
    ['by its body\'s first line', lesson(slide("Ohm's Law", 'Time: 10 mins\nCurrent is proportional to voltage.'))],
    ['by a field of its own', lesson(slide("Ohm's Law", 'Current is proportional to voltage.', { minutes: 10 }))],
    ['by its first bullet', lesson(slide("Ohm's Law", 'Current is proportional to voltage.', { bullets: ['Time: 10 mins', 'V = I × R'] }))],
    ['by its narration', lesson(slide("Ohm's Law", 'Current is proportional to voltage.', { narration: 'This part takes 10 minutes.' }))],
  ])('timed %s', (_, answer) => {
    // What is said over it stays in its text after what is written.
    expect(rows(answer, 40).map(([title, minutes, text]) => [title, minutes, text.split('\n')[0]])).toEqual(truth);
  });
});

describe('a step named by its place and a question', () => {
  // "Step 3: Who is my neighbour? – 10 mins" names its stage by the question; what follows is its text.
  const STEPS: [name: string, minutes: number, text: string][] = [
    ['Introduction', 5, 'Pupils share stories.'],
    ['Who is my neighbour?', 10, 'My neighbour is anyone who needs my help.'],
    ['Evaluation', 25, 'Who passed by first?'],
  ];
  const truth = STEPS.map(([name, minutes, text]) => [name, String(minutes), text]);
  const label = (i: number, name: string, minutes: number) => `Step ${i + 1}: ${name} – ${minutes} mins`;

  it.each([
    ['heading steps over write steps', JSON.stringify({ title: 'The Good Samaritan', mode: 'whiteboard', steps: STEPS.flatMap(([n, m, t], i) => [
      { action: 'heading', content: label(i, n, m), narration: '' }, { action: 'write', content: t, narration: '' }]) })],
    ['bold labels in a record\'s text', JSON.stringify({ lesson_note: STEPS.map(([n, m, t], i) => `**${label(i, n, m)}**\n${t}`).join('\n\n') })],
    ['Markdown headings in a JSON text', JSON.stringify(STEPS.map(([n, m, t], i) => `### ${label(i, n, m)}\n${t}`).join('\n\n'))],
  ])('in %s', (_, answer) => {
    expect(rows(answer, 40)).toEqual(truth);
  });
});
