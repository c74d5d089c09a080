// @vitest-environment jsdom
import { act, cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { BoardElement } from '../board';
import { BoardEquation } from './BoardEquation';
import { TypewriterText } from './TypewriterText';
import { Whiteboard } from './Whiteboard';

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('TypewriterText', () => {
  const HEADING = 'Adding Two Fractions'; // 20 characters

  it('writes a character per tick, then drops its cursor half a second after the last', () => {
    vi.useFakeTimers();
    const { container } = render(<TypewriterText text={HEADING} speed={30} isActive />);
    const seen = () => container.textContent;
    expect(seen()).toBe('|');
    act(() => void vi.advanceTimersByTime(30));
    expect(seen()).toBe('A|');
    act(() => void vi.advanceTimersByTime(570));
    expect(seen()).toBe(`${HEADING}|`);
    act(() => void vi.advanceTimersByTime(30 + 499));
    expect(seen()).toBe(`${HEADING}|`);
    act(() => void vi.advanceTimersByTime(1));
    expect(seen()).toBe(HEADING);
  });

  it('inactive, shows the whole text and no cursor; active again, starts over', () => {
    vi.useFakeTimers();
    const { container, rerender } = render(<TypewriterText text="Half of 8" speed={35} isActive={false} />);
    expect(container.textContent).toBe('Half of 8');
    rerender(<TypewriterText text="Half of 8" speed={35} isActive />);
    act(() => void vi.advanceTimersByTime(70));
    expect(container.textContent).toBe('Ha|');
  });

  it('counts characters, not UTF-16 units', () => {
    vi.useFakeTimers();
    const { container } = render(<TypewriterText text="₦5 🍊" speed={10} isActive />);
    act(() => void vi.advanceTimersByTime(40));
    expect(container.textContent).toBe('₦5 🍊|');
  });
});

describe('BoardEquation', () => {
  it.each(['$$\\frac{1}{2}$$', '\\(\\frac{1}{2}\\)', '\\frac{1}{2}'])('draws %j as the fraction, without delimiters', (equation) => {
    const { container } = render(<BoardEquation equation={equation} animate={false} />);
    expect(container.querySelector('.katex-display .mfrac')).not.toBeNull();
    expect(container.querySelector('annotation')?.textContent).toBe('\\frac{1}{2}');
    expect(container.textContent).not.toContain('$');
  });

  it('a formula that does not parse shows as its text, marked, and nothing throws', () => {
    const { container } = render(<BoardEquation equation="\frac{1}{" animate />);
    const error = container.querySelector('.katex-error');
    expect(error?.textContent).toBe('\\frac{1}{');
  });

  it('takes no markup, links or styles from the model', () => {
    const { container } = render(
      <BoardEquation equation={'\\href{javascript:alert(1)}{x} + \\htmlClass{evil}{y} + <img src=x onerror=alert(1)>'} animate={false} />,
    );
    expect(container.querySelector('a, img, .evil')).toBeNull();
  });

  it('limits macro expansion', () => {
    const bomb = '\\def\\a{xxxxxxxxxx}\\def\\b{\\a\\a\\a\\a\\a\\a\\a\\a\\a\\a}\\def\\c{\\b\\b\\b\\b\\b\\b\\b\\b\\b\\b}\\c\\c\\c';
    const { container } = render(<BoardEquation equation={bomb} animate={false} />);
    expect(container.querySelector('.katex-error')).not.toBeNull();
  });
});

describe('Whiteboard', () => {
  const steps: BoardElement[] = [
    { action: 'heading', content: 'Fractions', narration: '' },
    { action: 'write', content: 'A fraction is part of a whole.', narration: '' },
    { action: 'equation', content: '\\frac{1}{2}', narration: '' },
    { action: 'diagram', content: 'A pizza in eight slices', narration: '' },
  ];
  const kinds = (container: HTMLElement) => [...container.querySelectorAll('[data-kind]')].map((e) => e.getAttribute('data-kind'));

  it.each([
    [-1, []],
    [0, ['heading']],
    [2, ['heading', 'write', 'equation']],
    [3, ['heading', 'write', 'equation', 'diagram']],
  ])('with the current index %i shows %j', (index, shown) => {
    const { container } = render(<Whiteboard steps={steps} currentStepIndex={index} isPlaying={false} />);
    expect(kinds(container)).toEqual(shown);
  });

  it('writes only the current element while playing; the ones before stand whole', () => {
    const { container } = render(<Whiteboard steps={steps} currentStepIndex={1} isPlaying />);
    const [heading, line] = container.querySelectorAll('[data-kind]');
    expect(heading.textContent).toBe('Fractions');
    expect(line.textContent).toBe('|');
  });
});
