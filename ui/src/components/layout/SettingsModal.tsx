import { useEffect, useRef, useState } from 'react';
import { CircleCheck, Eye, EyeOff, Key, TriangleAlert, X } from 'lucide-react';
import { cn } from '@/lib/cn';
import { useSettingsStore } from '@/stores/settings-store';
import { SPEECH_RATES, useTtsSettingsStore } from '@/stores/tts-settings-store';

const SAVED_FLAG_MS = 2000;

export interface SettingsModalProps {
  typedKey: string;
  onTypedKeyChange: (key: string) => void;
  keyShown: boolean;
  onKeyShownChange: (shown: boolean) => void;
  onClose: () => void;
}

/** The teacher's settings dialog: the online service key and the speech speed. */
export function SettingsModal({ typedKey, onTypedKeyChange, keyShown, onKeyShownChange, onClose }: SettingsModalProps) {
  const setClaudeApiKey = useSettingsStore((s) => s.setClaudeApiKey);
  const rate = useTtsSettingsStore((s) => s.rate);
  const setRate = useTtsSettingsStore((s) => s.setRate);
  const [saved, setSaved] = useState(false);
  const timers = useRef<number[]>([]);

  useEffect(() => () => timers.current.forEach((t) => window.clearTimeout(t)), []);

  const save = async () => {
    await setClaudeApiKey(typedKey);
    setSaved(true);
    timers.current.push(window.setTimeout(() => setSaved(false), SAVED_FLAG_MS));
  };

  const hasKey = typedKey !== '';

  return (
    <div className="fixed inset-0 z-[60] flex items-center justify-center bg-black/40 p-4 backdrop-blur-sm">
      <div
        role="dialog"
        aria-modal="true"
        aria-labelledby="settings-title"
        className="max-h-[90vh] w-full max-w-lg overflow-y-auto rounded-2xl bg-white p-6 shadow-2xl"
      >
        <div className="mb-6 flex items-center justify-between">
          <h2 id="settings-title" className="text-xl font-bold text-text-primary">
            Settings
          </h2>
          <button
            type="button"
            aria-label="Close"
            onClick={onClose}
            className="flex size-8 items-center justify-center rounded-full text-text-secondary transition-colors hover:bg-black/5 hover:text-text-primary"
          >
            <X size={18} />
          </button>
        </div>

        <label htmlFor="settings-api-key" className="mb-2 flex items-center gap-2 text-sm font-medium text-text-primary">
          <Key size={16} className="text-primary" />
          <span>
            Claude API Key <span className="font-normal text-text-muted">(optional)</span>
          </span>
        </label>
        <div className="relative">
          <input
            id="settings-api-key"
            type={keyShown ? 'text' : 'password'}
            value={typedKey}
            onChange={(e) => onTypedKeyChange(e.target.value)}
            placeholder="sk-ant-..."
            autoComplete="off"
            spellCheck={false}
            className="w-full rounded-lg border border-border bg-white py-2.5 pl-3.5 pr-11 font-mono text-sm outline-none transition focus:border-primary focus:ring-2 focus:ring-primary/20"
          />
          <button
            type="button"
            aria-label={keyShown ? 'Hide key' : 'Show key'}
            onClick={() => onKeyShownChange(!keyShown)}
            className="absolute inset-y-0 right-0 flex w-11 items-center justify-center text-text-muted transition-colors hover:text-text-secondary"
          >
            {keyShown ? <EyeOff size={18} /> : <Eye size={18} />}
          </button>
        </div>
        <p className="mt-2 text-xs text-text-secondary">
          Optional online backend for development. The app runs fully offline on the local model by default.
        </p>
        {hasKey && <StatusLine ok small text="Key configured" />}

        <hr className="my-6 border-border" />

        <p className="mb-2 text-sm font-medium text-text-primary">Speech Speed</p>
        <div className="grid grid-cols-3 gap-2">
          {SPEECH_RATES.map((option) => (
            <button
              key={option.value}
              type="button"
              aria-pressed={rate === option.value}
              onClick={() => setRate(option.value)}
              className={cn(
                'rounded-lg px-3 py-2 text-sm font-medium transition-colors',
                rate === option.value
                  ? 'bg-primary text-white shadow-sm'
                  : 'bg-gray-100 text-text-secondary hover:bg-gray-200',
              )}
            >
              {option.label}
            </button>
          ))}
        </div>

        <div className="mt-6 space-y-2 rounded-xl bg-bg-secondary p-4">
          {hasKey ? (
            <StatusLine ok text="Online Claude backend configured" />
          ) : (
            <StatusLine text="Running offline on the local model (default)" />
          )}
          <StatusLine ok text="Offline neural voice active — no internet required" />
        </div>

        <button
          type="button"
          onClick={() => void save()}
          className={cn(
            'mt-6 w-full rounded-lg px-5 py-3 font-medium text-white transition-colors',
            saved ? 'bg-green-600' : 'bg-primary hover:bg-primary-dark',
          )}
        >
          {saved ? 'Saved!' : 'Save Settings'}
        </button>
      </div>
    </div>
  );
}

function StatusLine({ ok = false, small = false, text }: { ok?: boolean; small?: boolean; text: string }) {
  const Icon = ok ? CircleCheck : TriangleAlert;
  return (
    <p
      className={cn(
        'flex items-center gap-2',
        small ? 'mt-2 text-xs' : 'text-sm',
        ok ? 'text-green-700' : 'text-amber-600',
      )}
    >
      <Icon size={small ? 14 : 16} className="shrink-0" />
      {text}
    </p>
  );
}
