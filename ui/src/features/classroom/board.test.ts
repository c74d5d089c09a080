import { describe, expect, it } from 'vitest';
import type { BoardStep } from '@/lib/types';
import { looksLikeTex, texSource, toBoardElements } from './board';

describe('looksLikeTex', () => {
  it.each([
    ['\\frac{1}{2}', true],
    ['\\(x + 1\\)', true],
    ['\\[ y \\]', true],
    ['\\sqrt{16} = 4', true],
    ['3 \\times 4', true],
    ['8 \\div 2', true],
    ['\\sum_i i', true],
    ['\\int f', true],
    ['a \\cdot b', true],
    ['$$x$$', true],
    ['x^2', true],
    ['Raise 2^3 in prose', true],
    ['a_{1}', true],
    ['a_1 without braces', false],
    ['A price of $5', false],
    ['Two halves make a whole', false],
    ['', false],
  ])('%j → %s', (content, tex) => {
    expect(looksLikeTex(content)).toBe(tex);
  });
});

const step = (action: string, content: string, narration = 'said'): BoardStep =>
  ({ action, content, narration }) as BoardStep;

describe('toBoardElements', () => {
  it.each([
    // [action, content, kind drawn]
    ['heading', 'Fractions', 'heading'],
    ['write', 'A fraction is part of a whole.', 'write'],
    ['highlight', 'Same denominator: add the tops', 'highlight'],
    ['diagram', 'A pizza cut into 8 slices', 'diagram'],
    ['equation', '1 + 1 = 2', 'equation'],
    ['write|equation', '2 + 3 = 5', 'equation'],
    ['write', 'x^2 + 1', 'equation'],
    ['heading', '\\frac{1}{2}', 'equation'],
    ['draw', 'a circle', 'write'],
    ['Heading', 'capital letter', 'write'],
    ['', 'no action', 'write'],
  ])('%j with %j is drawn as %s', (action, content, kind) => {
    expect(toBoardElements([step(action, content)])).toEqual([{ action: kind, content, narration: 'said' }]);
  });

  it('keeps the order and the texts unchanged', () => {
    const steps = [step('heading', '  Title  ', 'Welcome.\nLet us start.'), step('write', 'line', '')];
    expect(toBoardElements(steps)).toEqual([
      { action: 'heading', content: '  Title  ', narration: 'Welcome.\nLet us start.' },
      { action: 'write', content: 'line', narration: '' },
    ]);
  });

  it('reads missing steps and fields as empty', () => {
    expect(toBoardElements(undefined)).toEqual([]);
    expect(toBoardElements(null)).toEqual([]);
    expect(toBoardElements([{ action: 'write' } as BoardStep, null as unknown as BoardStep])).toEqual([
      { action: 'write', content: '', narration: '' },
      { action: 'write', content: '', narration: '' },
    ]);
  });
});

describe('texSource', () => {
  it.each([
    ['$$\\frac{1}{2}$$', '\\frac{1}{2}'],
    ['\\(\\frac{1}{2}\\)', '\\frac{1}{2}'],
    ['\\[ x^2 \\]', 'x^2'],
    ['$x + 1$', 'x + 1'],
    ['  \\frac{2}{5} + \\frac{3}{5} = \\frac{5}{5}  ', '\\frac{2}{5} + \\frac{3}{5} = \\frac{5}{5}'],
    ['\\left( a \\right)', '\\left( a \\right)'],
    ['', ''],
  ])('%j → %j', (equation, source) => {
    expect(texSource(equation)).toBe(source);
  });
});
