// Writes what the lesson planner reads out of every note of its corpora, as JSON of {name: {objectives,
// activities}}, so that another version of the reader can be measured against the same lines
// (scripts/planner-lines.ts --against FILE).
// Run: cd ui && npx vite-node scripts/planner-dump.ts > FILE

import { readAnswer } from '../src/features/lesson-planner/answer';
import { NOTES } from './planner-notes';

console.log(JSON.stringify(Object.fromEntries(NOTES.map((note) => [note.name, readAnswer(note.reply, note.chosen, 0)]))));
