// The class watches the newest thing on the board: the step being written, then the question card. On the
// big screen nobody should have to scroll to it, so the page follows it, smoothly, while it grows. What
// scrolls is the window itself (the layout has no scroll box of its own), and scrollIntoView moves it.
// A teacher who scrolls back up by hand is left where they went until the next step starts.

import { useEffect, useRef, useState } from 'react';

/** Which edge of the newest thing shows when it is taller than the view: a step's newest line, a card's top. */
export type TallEdge = 'start' | 'end';

const UP_KEYS = new Set(['ArrowUp', 'PageUp', 'Home']);

function inTextField(target: EventTarget | null): boolean {
  return target instanceof HTMLElement && (target.isContentEditable || /^(INPUT|TEXTAREA|SELECT)$/.test(target.tagName));
}

function reveal(element: HTMLElement, tallEdge: TallEdge) {
  // The scroll margins keep the element clear of the sticky header and off the bottom edge.
  const style = getComputedStyle(element);
  const margins = (parseFloat(style.scrollMarginTop) || 0) + (parseFloat(style.scrollMarginBottom) || 0);
  const { top, bottom } = element.getBoundingClientRect();
  const fits = bottom - top + margins <= window.innerHeight;
  element.scrollIntoView?.({ behavior: 'smooth', block: fits ? 'nearest' : tallEdge });
}

/**
 * Keeps the element given to the returned ref in view while it grows. `newest` names what is newest
 * (null when nothing is): each new name follows again, even after the teacher scrolled away.
 */
export function useKeepInView(newest: string | null, tallEdge: TallEdge) {
  const [target, setTarget] = useState<HTMLElement | null>(null);
  const following = useRef(true);

  // Scrolling up by hand (wheel, keys, a finger, the scroll bar) stops the following for this step.
  useEffect(() => {
    const stop = () => {
      following.current = false;
    };
    const onWheel = (event: WheelEvent) => {
      if (event.deltaY < 0) stop();
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (UP_KEYS.has(event.key) && !inTextField(event.target)) stop();
    };
    // A press on the page's own scroll bar lands on the root element.
    const onPointerDown = (event: PointerEvent) => {
      if (event.target === document.documentElement) stop();
    };
    window.addEventListener('wheel', onWheel, { passive: true });
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('touchmove', stop, { passive: true });
    window.addEventListener('pointerdown', onPointerDown);
    return () => {
      window.removeEventListener('wheel', onWheel);
      window.removeEventListener('keydown', onKeyDown);
      window.removeEventListener('touchmove', stop);
      window.removeEventListener('pointerdown', onPointerDown);
    };
  }, []);

  useEffect(() => {
    following.current = true;
  }, [newest]);

  useEffect(() => {
    if (!target) return;
    const keep = () => {
      if (following.current) reveal(target, tallEdge);
    };
    keep();
    // A step grows line by line as it is typed; an equation when its fonts arrive; the card with its result.
    if (typeof ResizeObserver === 'undefined') return;
    const watch = new ResizeObserver(keep);
    watch.observe(target);
    return () => watch.disconnect();
  }, [target, newest, tallEdge]);

  return setTarget;
}
