// The prompt's labelled form: read by a scan exactly as the prompt's reading defines it, and read the same wherever
// the answer carries it, plainly, as a JSON text, or as the one text of a record under any key.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readAnswer } from './answer';
import { activityBlocks, labelledObjectives } from './labelled';

const CHOSEN = 40;
const SEED = 11;

/** The objectives and the rows as [title, minutes, text]. */
function read(reply: unknown) {
  const plan = readAnswer(reply, CHOSEN, 0);
  return { objectives: plan.objectives, rows: plan.activities.map((a) => [a.title, a.duration, a.description]) };
}

// The reading as the prompt's form defines it, written as the patterns it reads by: the first "OBJECTIVES:" up to
// the nearest "ACTIVITIES:", and each block from "ACTIVITY:" to the next, its title the shortest on its line after
// which "|", minutes and a line break follow.
const DEFINED_OBJECTIVES = /OBJECTIVES:\s*([\s\S]*?)(?=ACTIVITIES:|$)/i;
const DEFINED_BLOCK = /ACTIVITY:\s*(\S(?:(?:(?!ACTIVITY:).)*?\S)?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*\n\s*([\s\S]*?)(?=ACTIVITY:|$)/gi;

const defined = (text: string) => ({
  objectives: DEFINED_OBJECTIVES.exec(text)?.[1].trim() ?? null,
  blocks: [...text.matchAll(DEFINED_BLOCK)].map((m) => [m.index, m[1], m[2], m[3]]),
});
const scanned = (text: string) => ({
  objectives: labelledObjectives(text),
  blocks: activityBlocks(text).map((b) => [b.start, b.title, b.minutes, text.slice(b.from, b.to)]),
});

describe('the labelled form, scanned', () => {
  it.each([
    ['the prompt\'s form', 'OBJECTIVES:\n1. Add\n\nACTIVITIES:\nACTIVITY: Drill | 10 minutes\nGo.\n\nACTIVITY: Song | 5 minutes\nSing.',
      '1. Add', [['Drill', '10', 'Go.\n\n'], ['Song', '5', 'Sing.']]],
    ['a title holding "|", cut at the last one', 'ACTIVITY: Pairs | groups | 10 minutes\nShare.', null, [['Pairs | groups', '10', 'Share.']]],
    ['one minute, in capitals, with blanks before the line break', 'activity: Drill|1 MINUTE \t\r\nGo', null, [['Drill', '1', 'Go']]],
    ['the title on the line after the label', 'ACTIVITY:\n  Drill | 10 minutes\nGo', null, [['Drill', '10', 'Go']]],
    ['the "|" on the line after the title', 'ACTIVITY: Drill\n| 10 minutes\nGo', null, [['Drill', '10', 'Go']]],
    ['a label said twice', 'ACTIVITY: ACTIVITY: Drill | 5 minutes\nGo', null, [['ACTIVITY: Drill', '5', 'Go']]],
    ['a title of one character', 'ACTIVITY: A | 5 minutes\nGo', null, [['A', '5', 'Go']]],
    ['a description running to a label inside a line', 'ACTIVITY: A | 5 minutes\nGo. ACTIVITY: B | 6 minutes\nOn', null,
      [['A', '5', 'Go. '], ['B', '6', 'On']]],
    ['no line break after the minutes', 'ACTIVITY: Drill | 10 minutes of drill\nGo', null, []],
    ['minutes misspelt', 'ACTIVITY: Drill | 10 minutess\nGo', null, []],
    ['no digits', 'ACTIVITY: Drill | ten minutes\nGo', null, []],
    ['a title that would cross a label: the label opens the block', 'ACTIVITY: A ACTIVITY: B\n| 5 minutes\nGo', null, [['B', '5', 'Go']]],
    ['objectives without "ACTIVITIES:"', 'Objectives:  Add\nACTIVITY: Drill | 10 minutes\nGo', 'Add\nACTIVITY: Drill | 10 minutes\nGo', [['Drill', '10', 'Go']]],
  ])('%s', (_, text, objectives, blocks) => {
    const found = scanned(text);
    expect(found.objectives).toBe(objectives);
    expect(found.blocks.map(([, title, minutes, description]) => [title, minutes, description])).toEqual(blocks);
    expect(found).toEqual(defined(text));
  });

  // Pieces of the form and of what models write round it, strung together: the scan reads them as defined.
  const PIECES = [
    'ACTIVITY:', 'activity:', 'AcTiViTy:', 'OBJECTIVES:', 'objectives:', 'ACTIVITIES:', 'activities:', '|', ' | ', '10', '5',
    ' minutes', 'minute', 'MINUTES', 's', '\n', '\r\n', '\r', '\u2028', ' ', '\t', '\u00a0', 'Greetings', 'x', 'a b', '[title]',
    '[10]', '(20 minutes)', 'Materials', '1.', '### ', '**',
  ];
  const texts = fc.oneof(
    fc.array(fc.constantFrom(...PIECES), { maxLength: 40 }).map((pieces) => pieces.join('')),
    fc.string({ unit: fc.constantFrom(...'ACTIVITYactivity:|1 \n\rminutesOBJEC'), maxLength: 60 }),
  );

  it('reads any text as the form defines it', () => {
    fc.assert(fc.property(texts, (text) => {
      expect(scanned(text)).toEqual(defined(text));
    }), { seed: SEED, numRuns: 5000 });
  });

  // A stuck model's answer: a label and a long run of one letter or of blanks opens no block; with minutes after it,
  // the run is the title.
  it.each([
    ['one letter', `OBJECTIVES: x\nACTIVITY: ${'a'.repeat(3000)}`, []],
    ['blanks', `ACTIVITY: a${' '.repeat(3000)}b`, []],
    ['one letter, then minutes', `ACTIVITY: ${'a'.repeat(3000)} | 10 minutes\nGo`, [['a'.repeat(3000), '10', 'Go']]],
  ])('reads a long run of %s', (_, text, blocks) => {
    expect(scanned(text).blocks.map(([, title, minutes, description]) => [title, minutes, description])).toEqual(blocks);
  });
});

describe('the labelled form wherever the answer carries it', () => {
  const PLAN = (first: string) => [
    'OBJECTIVES:', '1. Greet one another in Yoruba', '2. Count from one to ten', '', 'ACTIVITIES:',
    `ACTIVITY: ${first} | 10 minutes`, 'Pupils greet one another: "E kaaro".', '',
    'ACTIVITY: Counting | 20 minutes', 'Pupils count bottle tops from ookan to eewa.', '',
    'ACTIVITY: Closing | 10 minutes', 'Pupils say goodbye.',
  ].join('\n');
  const EXPECTED = (first: string) => ({
    objectives: '1. Greet one another in Yoruba\n2. Count from one to ten',
    rows: [
      [first, '10', 'Pupils greet one another: "E kaaro".'],
      ['Counting', '20', 'Pupils count bottle tops from ookan to eewa.'],
      ['Closing', '10', 'Pupils say goodbye.'],
    ],
  });
  const CARRIERS: [string, (text: string) => unknown][] = [
    ['a plain answer', (text) => text],
    ['a JSON text', (text) => JSON.stringify(text)],
    ...['response', 'answer', 'output', 'result', 'lesson_plan', 'Generated Text'].map((key): [string, (text: string) => unknown] =>
      [`a record of one text under "${key}"`, (text) => JSON.stringify({ [key]: text })]),
    ['a record of one text under "response", one deeper', (text) => JSON.stringify({ data: { response: text } })],
    ['a record of one text beside its kind', (text) => JSON.stringify({ type: 'lesson_plan', answer: text })],
    ['a record given as a value, not as text', (text) => ({ output: text })],
  ];

  it.each(['Greetings', 'Song', 'Story Time', 'Introduction'].flatMap((first) => CARRIERS.map(([carrier, carry]) => [first, carrier, carry] as const)))(
    'reads a plan whose first activity is "%s" in %s', (first, _, carry) => {
      expect(read(carry(PLAN(first)))).toEqual(EXPECTED(first));
    });

  it('reads a Markdown note with one activity line among its headings as a note, under a key and as a JSON text', () => {
    const note = [
      '## Introduction (5 mins)', 'Teacher greets the class.', '', 'ACTIVITY: Group work | 10 minutes', 'Pupils sort leaves in groups.', '',
      '## Evaluation (5 mins)', 'Pupils answer questions.',
    ].join('\n');
    const rows = [['Introduction', '5', 'Teacher greets the class.'], ['Group work', '10', 'Pupils sort leaves in groups.'], ['Evaluation', '5', 'Pupils answer questions.']];
    expect(read(JSON.stringify({ lesson_note: note })).rows).toEqual(rows);
    expect(read(JSON.stringify(note)).rows).toEqual(rows);
  });

  // Labels dressed as a note's ("### ACTIVITY: …", "1. ACTIVITY: …") are a lesson note's: its reading takes the dress
  // off, where it finds the stages.
  it.each([
    ['headings', (n: string, m: number) => `### ACTIVITY: ${n} | ${m} minutes`],
    ['numbered labels', (n: string, m: number, i: number) => `${i + 1}. ACTIVITY: ${n} | ${m} minutes`],
  ])('reads activity lines dressed as %s as a note\'s, under a key and as a JSON text', (_, label) => {
    const note = [['Introduction', 10, 'Pupils greet one another.'], ['Presentation', 30, 'Pupils count bottle tops.']]
      .flatMap(([n, m, t], i) => [label(n as string, m as number, i), t as string, '']).join('\n');
    const rows = [['Introduction', '10', 'Pupils greet one another.'], ['Presentation', '30', 'Pupils count bottle tops.']];
    expect(read(JSON.stringify({ response: note })).rows).toEqual(rows);
    expect(read(JSON.stringify(note)).rows).toEqual(rows);
  });
});
