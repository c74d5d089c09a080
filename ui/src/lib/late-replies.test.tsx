// @vitest-environment jsdom
import { StrictMode } from 'react';
import { renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { useLatestLoad, useShown } from './late-replies';

// Under StrictMode a development build mounts, unmounts and mounts again: the checks must survive that.
describe.each([
  ['plain', undefined],
  ['StrictMode', StrictMode],
])('late replies, %s', (_, wrapper) => {
  it('useLatestLoad: a newer load or leaving the screen drops a load', () => {
    const { result, unmount } = renderHook(() => useLatestLoad(), { wrapper });
    const first = result.current();
    expect(first()).toBe(true);
    const second = result.current();
    expect([first(), second()]).toEqual([false, true]);
    unmount();
    expect(second()).toBe(false);
  });

  it('useShown: true while shown, whatever else happens, and false once left', () => {
    const { result, rerender, unmount } = renderHook(() => useShown(), { wrapper });
    const shown = result.current;
    rerender();
    expect(result.current).toBe(shown);
    expect(shown()).toBe(true);
    unmount();
    expect(shown()).toBe(false);
  });
});
