// What reaches the lexer is bounded without a word lost: lists and quotes opened one inside another on one line
// stop at a depth and keep the rest of their marks as text, emphasis that closes nothing is escaped only where
// it reads as text anyway, and ordinary notes, fenced code and code spans pass as they are.

import fc from 'fast-check';
import { marked } from 'marked';
import { describe, expect, it } from 'vitest';
import { bounded, DEEPEST_MARKS, MOST_UNMATCHED } from './bounded';
import { markdownLines } from './markdown';

const html = (text: string) => marked.parse(text, { gfm: true, async: false });


describe('marks of lists and quotes on one line', () => {
  // Thousands of marks: without a bound, marked nests as many lists and runs out of stack.
  it.each([
    ['bullets', '- '],
    ['stars', '* '],
    ['pluses', '+ '],
    ['numbers', '1. '],
    ['numbers with a bracket', '3) '],
    ['bullets and numbers', '- 1. '],
  ])('%s stop at the deepest list kept, the rest of the marks are the item\'s text', (_, mark) => {
    const text = `${mark.repeat(5000)}Pupils count.`;
    const rest = text.split(' ').slice(DEEPEST_MARKS).join(' ');
    expect(markdownLines(text)).toEqual([expect.objectContaining({ kind: 'item', text: rest, depth: DEEPEST_MARKS - 1 })]);
  });

  it('quotes inside quotes keep their marks as text', () => {
    expect(markdownLines(`${'> '.repeat(5000)}Pupils count.`)).toEqual([expect.objectContaining({ kind: 'text', text: `${'> '.repeat(5000 - DEEPEST_MARKS)}Pupils count.` })]);
  });

  it.each([
    ['a thematic break', '- '.repeat(5000)],
    ['a thematic break in an item', `+ ${'* '.repeat(5000)}`],
    ['as many marks as are kept', `${'- '.repeat(DEEPEST_MARKS)}Pupils count.`],
    ['marks inside fenced code', `\`\`\`\n${'- '.repeat(50)}a\n${'**_* '.repeat(100)}\n\`\`\`\n`],
    ['marks inside fenced code of tildes, unclosed', `~~~ text\n${'1. '.repeat(50)}a`],
    ['a number too long to be a list\'s', `${'1234567890. '.repeat(20)}a`],
  ])('%s passes as it is', (_, text) => {
    expect(bounded(text)).toBe(text);
  });
});

// Pieces of a paragraph's emphasis: marks, letters, blanks, punctuation, code spans and escapes.
const EMPHASIS_PIECES = ['*', '**', '***', '_', '__', '~', '~~', 'a', 'Teacher', ' ', '.', '(', ')', '`', '`*_`', '\\*', '- ', '😀', 'é', '\n'];

describe('emphasis', () => {
  it.each([
    ['stars, underscores and a star', '**_* '.repeat(3000), '\\**\\_* '.repeat(3000)],
    ['a star and an underscore about a letter', '*a_'.repeat(5000), '\\*a\\_'.repeat(5000)],
    ['one underscore and a star on each line', '_a*\n'.repeat(3000), '\\_a\\*\n'.repeat(3000)],
    ['tildes about words', '~~a '.repeat(3000), '\\~\\~a '.repeat(3000)],
  ])('%s that close nothing are escaped', (_, text, escaped) => {
    expect(bounded(text)).toBe(escaped);
  });

  it('keeps every character of a paragraph past the bound but the marks it reads as emphasis', () => {
    // What the page shows of a text, emphasis marks aside: escaping a mark anywhere but before a mark would show.
    const shown = (text: string) => html(text).replace(/<[^>]*>/g, '').replace(/[*_~]/g, '');
    const paragraph = fc
      .tuple(fc.array(fc.constantFrom(...EMPHASIS_PIECES), { minLength: 1, maxLength: 12 }), fc.integer({ min: 1, max: 40 }))
      .map(([pieces, times]) => pieces.join('').repeat(Math.ceil((times * (MOST_UNMATCHED + 1)) / pieces.length)))
      .filter((text) => text.length < 4000);
    fc.assert(
      fc.property(paragraph, (text) => {
        expect(shown(bounded(text))).toBe(shown(text));
      }),
      { seed: 63, numRuns: 500 },
    );
  });

  it.each([
    ['bold labels, one to a line', '**Stage 1 (1 min):** Teacher _shows_ the *chart*.\n'.repeat(100)],
    ['code spans of marks', '`**_*` and `*a_` '.repeat(100)],
    ['emphasis nested a few deep', `${'*a _b '.repeat(4)}c${' b_ a*'.repeat(4)}\n`.repeat(20)],
  ])('%s pass as they are', (_, text) => {
    expect(bounded(text)).toBe(text);
  });
});
