import { create } from 'zustand';
import { persist } from 'zustand/middleware';
import { persistedFields } from './persisted';

/** The speech speeds the settings dialog offers, slowest first. */
export const SPEECH_RATES = [
  { label: 'Slow', value: '-15%' },
  { label: 'Normal', value: '-5%' },
  { label: 'Fast', value: '+5%' },
] as const;

export interface TtsSettingsState {
  rate: string;
  pitch: string;
  setRate: (rate: string) => void;
  setPitch: (pitch: string) => void;
}

export const useTtsSettingsStore = create<TtsSettingsState>()(
  persist(
    (set) => ({
      rate: '-5%',
      pitch: '0%',
      setRate: (rate) => set({ rate }),
      setPitch: (pitch) => set({ pitch }),
    }),
    persistedFields<TtsSettingsState, 'rate' | 'pitch'>('orvane-tts-settings', ['rate', 'pitch']),
  ),
);
