import { startTransition, useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';

/** Rows drawn above and below the visible ones, so a fast scroll finds them ready. */
const OVERSCAN = 30;
/** The drawn rows change in blocks of this many, so most scrolled frames change nothing. */
const BLOCK = 40;

export interface RowWindow {
  start: number;
  end: number;
}

/**
 * Which rows of a long table of fixed-height rows the window can show, as
 * [start, end). The page scrolls as a whole, so this follows the window's
 * scrolling and size and the table body's place on the page. A school of
 * thousands of students then costs the rows in view, not thousands of rows.
 */
export function useWindowRows<T extends HTMLElement>(count: number, rowHeight: number) {
  const body = useRef<T>(null);
  const [range, setRange] = useState<RowWindow>({ start: 0, end: Math.min(count, 3 * OVERSCAN) });

  const measure = useCallback(() => {
    const element = body.current;
    if (!element) return;
    const top = element.getBoundingClientRect().top;
    const first = Math.floor(-top / rowHeight) - OVERSCAN;
    const last = Math.ceil((window.innerHeight - top) / rowHeight) + OVERSCAN;
    const start = Math.min(count, Math.max(0, Math.floor(first / BLOCK) * BLOCK));
    const end = Math.min(count, Math.max(start, Math.ceil(last / BLOCK) * BLOCK));
    setRange((old) => (old.start === start && old.end === end ? old : { start, end }));
  }, [count, rowHeight]);

  useLayoutEffect(measure, [measure]);

  useEffect(() => {
    // While scrolling, the next block of rows is drawn in slices between frames: the overscan keeps
    // rows ready meanwhile, and no frame waits for a whole block.
    const onScroll = () => startTransition(measure);
    window.addEventListener('scroll', onScroll, { passive: true });
    window.addEventListener('resize', onScroll);
    return () => {
      window.removeEventListener('scroll', onScroll);
      window.removeEventListener('resize', onScroll);
    };
  }, [measure]);

  return { body, range };
}
