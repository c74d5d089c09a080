// The planner's reading of every note of the corpora, judged against the note's truth: the rows are the note's
// stages with their minutes and texts, the objectives are its own, and no text the model wrote is lost. The
// measuring script (scripts/planner-corpus.ts) shows how a failing note was read.

import { describe, expect, it } from 'vitest';
import { problemsOf, read, textsLost } from '../reading-judge';
import type { CorpusNote } from './kit';
import { CORPUS } from './notes';
import { SECOND_CORPUS } from './second/notes';
import { FOURTH_CORPUS } from './fourth/notes';
import { THIRD_CORPUS } from './third/notes';

const NOW = 1_700_000_000_000;

const cases = (notes: CorpusNote[]) => notes.map((n) => [n.name, n] as const);

describe.each([
  ['the first corpus', CORPUS],
  ['the second corpus', SECOND_CORPUS],
  ['the third corpus', THIRD_CORPUS],
  ['the fourth corpus', FOURTH_CORPUS],
] as const)('%s', (_, notes) => {
  describe.each(cases(notes))('the reading of %s', (_, note) => {
    const reading = read(note.reply, note.chosen, NOW);

    it('loses no text the note holds', () => {
      expect(textsLost(note.truth, reading)).toEqual([]);
    });

    it('is the note\'s truth', () => {
      expect(problemsOf(note.truth, reading, note)).toEqual([]);
    });
  });
});
