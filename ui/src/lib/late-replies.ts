import { useCallback, useEffect, useRef } from 'react';

// Replies arrive after the screen may have moved on. These two checks say whether a screen still takes one.

/**
 * Tags a screen's loads so that only the newest one may store what it read.
 * `begin()` starts a load and returns its check: true while no newer load has
 * begun and the screen is still shown. A slow old reply that a newer load has
 * overtaken is thereby dropped instead of overwriting newer figures.
 *
 * A load run by an effect calls `begin()` first of all, before any early
 * return, so that changed inputs always leave the older load behind. Loads
 * of different things, which must not void each other, take a hook each.
 */
export function useLatestLoad(): () => () => boolean {
  const latest = useRef(0);
  useEffect(
    () => () => {
      latest.current += 1;
    },
    [],
  );
  return useCallback(() => {
    latest.current += 1;
    const tag = latest.current;
    return () => tag === latest.current;
  }, []);
}

/**
 * True while the screen is shown. For the reply to something the user did:
 * once the screen is gone there is nothing to show it on, while a newer
 * action does not void an older one.
 */
export function useShown(): () => boolean {
  const shown = useRef(true);
  useEffect(() => {
    shown.current = true;
    return () => {
      shown.current = false;
    };
  }, []);
  return useCallback(() => shown.current, []);
}
