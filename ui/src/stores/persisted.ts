import { createJSONStorage, type PersistOptions } from 'zustand/middleware';

/**
 * Options shared by the interface's persisted stores: written to local storage
 * as compact {"state": {...}, "version": 0} on every change and read once at
 * load. Only the listed fields are stored, and a stored field replaces its
 * default only when it has the default's type.
 */
export function persistedFields<S extends object, K extends keyof S>(
  name: string,
  fields: readonly K[],
): PersistOptions<S, Pick<S, K>> {
  return {
    name,
    version: 0,
    storage: createJSONStorage(() => localStorage),
    partialize: (state) => {
      const stored = {} as Pick<S, K>;
      for (const field of fields) stored[field] = state[field];
      return stored;
    },
    merge: (persisted, current) => {
      const merged = { ...current };
      if (persisted && typeof persisted === 'object') {
        const from = persisted as Partial<S>;
        for (const field of fields) {
          if (Object.hasOwn(from, field) && typeof from[field] === typeof current[field]) {
            merged[field] = from[field] as S[K];
          }
        }
      }
      return merged;
    },
  };
}
