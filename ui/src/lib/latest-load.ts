import { useCallback, useEffect, useRef } from 'react';

/**
 * Tags a screen's loads so that only the newest one may store what it read.
 * `begin()` starts a load and returns its check: true while no newer load has
 * begun and the screen is still shown. A slow old reply that a newer load has
 * overtaken is thereby dropped instead of overwriting newer figures.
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
