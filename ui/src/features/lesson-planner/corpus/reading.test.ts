// The planner's reading of every note of the corpus, judged against the note's truth: the rows are the note's
// stages with their minutes and texts, the objectives are its own, and no text the model wrote is lost. The
// measuring script (scripts/planner-corpus.ts) shows how a failing note was read.

import { describe, expect, it } from 'vitest';
import { problemsOf, read, textsLost } from '../reading-judge';
import { CORPUS } from './notes';

const NOW = 1_700_000_000_000;

describe.each(CORPUS.map((n) => [n.name, n] as const))('the reading of %s', (_, note) => {
  const reading = read(note.reply, note.chosen, NOW);

  it('loses no text the note holds', () => {
    expect(textsLost(note.truth, reading)).toEqual([]);
  });

  it('is the note\'s truth', () => {
    expect(problemsOf(note.truth, reading, note)).toEqual([]);
  });
});
