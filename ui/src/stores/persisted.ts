import { createJSONStorage, type PersistOptions, type PersistStorage, type StorageValue } from 'zustand/middleware';

/**
 * Local storage as JSON, where an entry written with a version other than 0
 * reads as no entry: it is not applied, and nothing is logged about it.
 */
function storageOfVersion0<T>(): PersistStorage<T> | undefined {
  const storage = createJSONStorage<T>(() => localStorage);
  if (!storage) return undefined;
  return {
    ...storage,
    getItem: (name) => {
      // Local storage answers at once, never with a promise.
      const value = storage.getItem(name) as StorageValue<T> | null;
      return typeof value?.version === 'number' && value.version !== 0 ? null : value;
    },
  };
}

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
    storage: storageOfVersion0(),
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
