// The planner's files stand in layers: a file imports only from the layers below its own, so no file imports another
// that imports it back, however far round, and no helper imports the reading it serves. A new file takes its place
// in the table.

import { expect, it } from 'vitest';

/** The folder's files (without ".ts" or ".tsx"), layer by layer, the lowest first. */
const LAYERS: string[][] = [
  // Helpers of text that know nothing of a lesson.
  ['append', 'lexer', 'memo', 'tex', 'words'],
  // Minutes, the answer's lines and their ids, and the parser's bound on a text.
  ['bounded', 'minutes', 'origin'],
  // What each line is, the sections a note holds besides its stages, and the outline's entries.
  ['entry', 'kinds', 'sections'],
  // A text's Markdown, line by line.
  ['markdown'],
  // Names, keys, and one activity read out of a text.
  ['item', 'keys', 'names'],
  // A text read into entries, and the prompt's labelled form.
  ['labelled', 'note'],
  // Whiteboard steps, slides and segments lowered to the lines of a text.
  ['lower'],
  // Every carrier read into one outline, and a lesson's own sections.
  ['lesson', 'outline'],
  // The plan found in the outline, then the place of each line of the answer.
  ['find'],
  ['placed'],
  ['answer'],
  // The page's side: the plan it holds, its texts, the reading off its thread, the worker that reads.
  ['plan', 'read', 'texts'],
  ['LessonPlannerPage', 'read-worker'],
];

const SOURCES = import.meta.glob<string>(['./*.ts', './*.tsx', '!./*.test.ts', '!./*.test.tsx'], { query: '?raw', import: 'default', eager: true });

// An import of a file of this folder: `from './x'`, `import './x'`, `import('./x')`, types included.
const LOCAL_IMPORT = /(?:\bfrom|\bimport)\s*\(?\s*['"]\.\/([\w-]+)['"]/g;

const nameOf = (path: string) => path.replace(/^\.\//, '').replace(/\.tsx?$/, '');

it("imports only from the layers below each file's own", () => {
  const layerOf = new Map(LAYERS.flatMap((names, layer) => names.map((name) => [name, layer] as const)));
  const files = Object.keys(SOURCES).map(nameOf);
  const wrong = [
    ...files.filter((name) => !layerOf.has(name)).map((name) => `${name} stands in no layer`),
    ...[...layerOf.keys()].filter((name) => !files.includes(name)).map((name) => `${name} is in a layer but is no file`),
  ];
  for (const [path, source] of Object.entries(SOURCES)) {
    const name = nameOf(path);
    for (const [, target] of source.matchAll(LOCAL_IMPORT)) {
      if ((layerOf.get(target) ?? -1) >= (layerOf.get(name) ?? -1)) wrong.push(`${name} imports ${target}, which is not below it`);
    }
  }
  expect(files.length).toBeGreaterThan(20);
  expect(wrong).toEqual([]);
});
