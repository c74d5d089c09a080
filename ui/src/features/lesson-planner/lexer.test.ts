// The sticky rules, and the setext headings sought only where one may stand, match exactly what marked's own do: the
// same tokens for any text built from the pieces Markdown is made of, and a rule is made sticky only when it can match
// nowhere but at the start.

import fc from 'fast-check';
import { Lexer, type Tokens } from 'marked';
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

// A mark of emphasis or of a struck-out text between two letters or digits ("2*3", "H~2~O").
const MARK_IN_A_WORD = /[\p{L}\p{N}][*~]+[\p{L}\p{N}]/u;

describe('marked lexer with sticky rules', () => {
  it('gives the tokens of the same lexer without them', () => {
    fc.assert(
      fc.property(markdown, (text) => {
        expect(markdownLexer().lex(text)).toEqual(markdownLexer(false).lex(text));
      }),
      { seed: 63, numRuns: 3000 },
    );
  });

  it('gives the tokens of marked own lexer where no mark stands inside a word', () => {
    fc.assert(
      fc.property(markdown.filter((text) => !MARK_IN_A_WORD.test(text)), (text) => {
        expect(markdownLexer().lex(text)).toEqual(new Lexer({ gfm: true }).lex(text));
      }),
      { seed: 63, numRuns: 3000 },
    );
  });

  // A setext heading is sought only where a line that may underline it stands before the next empty line: inside an
  // item of a list, whose paragraph marked reads line by line, and around the lines that end that search.
  it.each([
    '1. Introduction (5 minutes)\n2x = 4\nx = 2\n-----\nx = 2',
    '1. Introduction\nTeacher greets.\n\nPupils answer.\n=====',
    '- Introduction\n  Teacher greets.\n  \t\n  ====\n- Practice\n  Pupils count.\n  ---',
    '- a\n  b\n  c\n  d',
    '> - a\n>   b\n>   ---',
    '- a\n  b\n  ---\n\n  c\n  ===\n  d',
  ])('reads a setext heading in an item of a list as marked does: %j', (text) => {
    expect(markdownLexer().lex(text)).toEqual(new Lexer({ gfm: true }).lex(text));
  });

  /** The plain text of a paragraph's inline tokens, and whether any is emphasis or struck out. */
  const inline = (text: string) => {
    const [paragraph] = markdownLexer().lex(text) as Tokens.Paragraph[];
    return [paragraph.tokens.map((t) => ('text' in t ? t.text : '')).join(''), paragraph.tokens.some((t) => ['em', 'strong', 'del'].includes(t.type))];
  };

  it.each([
    ['Work out 2*3 = 6 and 5*4 = 20.', 'Work out 2*3 = 6 and 5*4 = 20.', false],
    ['Area = l*b*h, and l*b for a rectangle.', 'Area = l*b*h, and l*b for a rectangle.', false],
    ['Momentum p = m*v and *this* too', 'Momentum p = m*v and this too', true],
    ['Water is H~2~O, ~~not~~ oil.', 'Water is H~2~O, not oil.', true],
    ['A word**in bold** and **a word** in bold', 'A word**in bold** and a word in bold', true],
    ['CO_2 and a_n', 'CO_2 and a_n', false],
  ])('keeps a mark inside a word as text: %j', (text, plain, dressed) => {
    expect(inline(text)).toEqual([plain, dressed]);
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
