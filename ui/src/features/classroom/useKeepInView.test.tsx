// @vitest-environment jsdom
import { act, cleanup, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useKeepInView } from './useKeepInView';

// The page has no layout here: the test grows the element itself, through a stand-in ResizeObserver, and
// counts the calls that would scroll it into view.
let grow: () => void = () => {};
class FakeResizeObserver {
  constructor(private readonly callback: () => void) {}
  observe() {
    grow = () => this.callback();
  }
  disconnect() {
    grow = () => {};
  }
}

let scrolls: ScrollIntoViewOptions[] = [];
beforeEach(() => {
  scrolls = [];
  vi.stubGlobal('ResizeObserver', FakeResizeObserver);
  HTMLElement.prototype.scrollIntoView = function (options?: boolean | ScrollIntoViewOptions) {
    scrolls.push(options as ScrollIntoViewOptions);
  };
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  delete (HTMLElement.prototype as Partial<HTMLElement>).scrollIntoView;
});

function Board({ newest, tallEdge = 'end' }: { newest: string; tallEdge?: 'start' | 'end' }) {
  const keep = useKeepInView(newest, tallEdge);
  return (
    <>
      <input aria-label="answer" />
      <p ref={keep}>{newest}</p>
    </>
  );
}

describe('useKeepInView', () => {
  const cases: [string, () => void, boolean][] = [
    ['the wheel turned up', () => window.dispatchEvent(new WheelEvent('wheel', { deltaY: -120 })), true],
    ['the wheel turned down', () => window.dispatchEvent(new WheelEvent('wheel', { deltaY: 120 })), false],
    ['Page Up', () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'PageUp', bubbles: true })), true],
    ['the up arrow', () => document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowUp', bubbles: true })), true],
    ['the up arrow in a text field', () => {
      document.querySelector('input')!.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowUp', bubbles: true }));
    }, false],
    ['a finger dragging the page', () => window.dispatchEvent(new Event('touchmove')), true],
    ['a press on the page’s scroll bar', () => {
      document.documentElement.dispatchEvent(new MouseEvent('pointerdown', { bubbles: true }));
    }, true],
    ['a press on the board', () => document.querySelector('p')!.dispatchEvent(new MouseEvent('pointerdown', { bubbles: true })), false],
  ];

  it.each(cases)('%s: the growing step is followed again only if the teacher did not scroll up', (_, move, stops) => {
    render(<Board newest="step 0.3" />);
    expect(scrolls).toEqual([{ behavior: 'smooth', block: 'nearest' }]);
    act(move);
    grow();
    expect(scrolls.length).toBe(stops ? 1 : 2);
  });

  it('the next step is followed again after the teacher scrolled up', () => {
    const { rerender } = render(<Board newest="step 0.3" />);
    window.dispatchEvent(new WheelEvent('wheel', { deltaY: -120 }));
    grow();
    expect(scrolls.length).toBe(1);
    rerender(<Board newest="step 0.4" />);
    expect(scrolls.length).toBe(2);
    grow();
    expect(scrolls.length).toBe(3);
  });

  it('a step taller than the view shows its newest line, a card its top', () => {
    const tall = vi.spyOn(HTMLElement.prototype, 'getBoundingClientRect').mockReturnValue(new DOMRect(0, 100, 800, innerHeight + 1));
    render(<Board newest="step 0.3" />);
    render(<Board newest="question 0" tallEdge="start" />);
    expect(tall).toHaveBeenCalled();
    expect(scrolls).toEqual([{ behavior: 'smooth', block: 'end' }, { behavior: 'smooth', block: 'start' }]);
  });
});
