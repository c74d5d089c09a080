// A bar that sticks to the top of the window covers what scrolls beneath it. It publishes its height as a
// CSS custom property on the document's root, for as long as it is shown, so that what sticks below it
// and what is scrolled into view can keep clear of it whatever its height (projector text, a wrapped row,
// a narrow window).

import { useLayoutEffect, useState } from 'react';

/** Keeps the height of the element given to the returned ref in the root's custom property `name`. */
export function useHeightVar(name: `--${string}`) {
  const [element, setElement] = useState<HTMLElement | null>(null);

  useLayoutEffect(() => {
    if (!element) return;
    const root = document.documentElement.style;
    const publish = () => root.setProperty(name, `${element.offsetHeight}px`);
    publish();
    const watch = typeof ResizeObserver === 'undefined' ? null : new ResizeObserver(publish);
    watch?.observe(element, { box: 'border-box' });
    return () => {
      watch?.disconnect();
      root.removeProperty(name);
    };
  }, [element, name]);

  return setElement;
}
