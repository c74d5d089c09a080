import { create } from 'zustand';
import { persist } from 'zustand/middleware';
import { getSetting, setSetting } from '@/lib/bridge/commands';
import { persistedFields } from './persisted';

export const DEFAULT_SCHOOL_NAME = 'Orvane Demo School';

export interface SettingsState {
  /** Key of the optional online model service. Kept in the database only, never in local storage. */
  claudeApiKey: string;
  schoolName: string;
  isLoaded: boolean;
  loadSettings: () => Promise<void>;
  setClaudeApiKey: (key: string) => Promise<void>;
  setSchoolName: (name: string) => Promise<void>;
}

export const useSettingsStore = create<SettingsState>()(
  persist(
    (set) => ({
      claudeApiKey: '',
      schoolName: DEFAULT_SCHOOL_NAME,
      isLoaded: false,

      loadSettings: async () => {
        try {
          const [key, school] = await Promise.all([getSetting('claude_api_key'), getSetting('school_name')]);
          set({ claudeApiKey: key || '', schoolName: school || DEFAULT_SCHOOL_NAME, isLoaded: true });
        } catch {
          // Keep what the store holds; the screens work without these values.
          set({ isLoaded: true });
        }
      },

      setClaudeApiKey: async (claudeApiKey) => {
        set({ claudeApiKey });
        try {
          await setSetting('claude_api_key', claudeApiKey);
        } catch {
          // The local copy keeps the new value; the next save tries again.
        }
      },

      setSchoolName: async (schoolName) => {
        set({ schoolName });
        try {
          await setSetting('school_name', schoolName);
        } catch {
          // As above.
        }
      },
    }),
    persistedFields<SettingsState, 'schoolName' | 'isLoaded'>('orvane-settings', ['schoolName', 'isLoaded']),
  ),
);
