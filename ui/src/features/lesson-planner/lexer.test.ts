// The sticky rules match exactly what marked's own do: the same tokens for any text built from the pieces
// Markdown is made of, and a rule is made sticky only when it can match nowhere but at the start.

import fc from 'fast-check';
import { Lexer } from 'marked';
import { describe, expect, it } from 'vitest';
import { atStart, markdownLexer, startsEachAlternative } from './lexer';

// Pieces of Markdown as notes and stuck models write them: marks of blocks and of emphasis, links, code,
// tags, tables, breaks, indents and plain words.
const PIECES = [
  '- ', '* ', '+ ', '1. ', '2) ', '> ', '# ', '### ', '**', '*', '__', '_', '~~', '~', '`', '```', '~~~', '[', ']', '(', ')', '![',
  '<', '>', '<div>', '</div>', '<br>', '<!-- ', ' -->', '|', '| --- |', '---', '===', '***', '\\', '&amp;', 'http://a.b/c_d', 'www.a.b',
  'a@b.c', ' ', '  ', '    ', '\t', '\n', '\n\n', '  \n', 'a', 'Teacher shows', '5 mins', 'Step 1:', '😀', '.', ':',
];
const markdown = fc.array(fc.constantFrom(...PIECES), { maxLength: 60 }).map((pieces) => pieces.join(''));

describe('marked lexer with sticky rules', () => {
  it('gives the tokens of marked own lexer', () => {
    fc.assert(
      fc.property(markdown, (text) => {
        expect(markdownLexer().lex(text)).toEqual(new Lexer({ gfm: true }).lex(text));
      }),
      { seed: 63, numRuns: 3000 },
    );
  });

  it.each([
    ['^a', true],
    ['^a|^b', true],
    ['^(?:a|b)c', true],
    ['^a|b', false],
    ['a^', false],
    ['^[|]a|^b', true],
    ['^\\|a|^b', true],
    ['^(a|b)|c', false],
    ['^a|[^b]', false],
    ['', false],
  ])('the pattern /%s/ can match only at the start: %s', (source, expected) => {
    expect(startsEachAlternative(source)).toBe(expected);
  });

  it('makes sticky only what is tied to the start, and keeps where a search or split stands', () => {
    for (const rule of [/^a/g, /^a/m, /^a/y, /a/, /^a|b/]) expect(atStart(rule)).toBe(rule);
    const rule = atStart(/^(?:-[ \t]*){3,}/);
    expect(rule.sticky).toBe(true);
    // A rule used again on another text starts at its start, wherever the last match ended.
    expect(rule.exec('- - - x')?.[0]).toBe('- - - ');
    expect(rule.exec('- - -')?.[0]).toBe('- - -');
    expect(rule.exec('x - - -')).toBeNull();
    expect('- - - a'.replace(rule, '')).toBe('a');
    expect('a - - - b'.split(atStart(/^ /))).toEqual('a - - - b'.split(/^ /));
  });
});
