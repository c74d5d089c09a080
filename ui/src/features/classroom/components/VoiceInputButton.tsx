import { useCallback, useEffect, useRef, useState } from 'react';
import { Loader2, Mic, Square } from 'lucide-react';
import { sttAvailable, sttCancel, sttStart, sttStop } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { failureText } from '@/lib/failure';
import { useLatestLoad, useShown } from '@/lib/late-replies';
import { VOICE } from '../texts';

/** The longest recording, in seconds. */
export const RECORDING_LIMIT_S = 30;

export interface VoiceInputButtonProps {
  onTranscript: (text: string) => void;
  projector: boolean;
  /** No new recording starts; one under way can still be stopped. */
  disabled?: boolean;
}

// Space belongs to the text a teacher is typing, not to the microphone.
function typingInto(target: EventTarget | null): boolean {
  if (!(target instanceof HTMLElement)) return false;
  return target.isContentEditable || target.tagName === 'INPUT' || target.tagName === 'TEXTAREA';
}

/**
 * The microphone of the question card: Space or a click starts recording a
 * student's answer, the same again (or 30 seconds) stops it, and the transcript
 * goes to `onTranscript`. A recording left running when the card goes away is
 * cancelled.
 */
export function VoiceInputButton({ onTranscript, projector, disabled = false }: VoiceInputButtonProps) {
  const [available, setAvailable] = useState<boolean | null>(null);
  const [recording, setRecording] = useState(false);
  const [transcribing, setTranscribing] = useState(false);
  const [secondsLeft, setSecondsLeft] = useState(RECORDING_LIMIT_S);
  const [message, setMessage] = useState('');
  const secondsRef = useRef(RECORDING_LIMIT_S);
  const busy = useRef(false);
  const recordingRef = useRef(false);
  const transcribingRef = useRef(false);
  const shown = useShown();
  const beginCheck = useLatestLoad();
  const transcriptTo = useRef(onTranscript);
  transcriptTo.current = onTranscript;
  const disabledRef = useRef(disabled);
  disabledRef.current = disabled;

  useEffect(() => {
    const current = beginCheck();
    sttAvailable().then(
      (yes) => current() && setAvailable(yes === true),
      () => current() && setAvailable(false),
    );
    return () => {
      if (recordingRef.current || busy.current) void sttCancel().catch(() => {});
    };
  }, [beginCheck]);

  const start = useCallback(async () => {
    if (busy.current) return;
    busy.current = true;
    setMessage('');
    try {
      await sttStart();
      if (!shown()) return;
      secondsRef.current = RECORDING_LIMIT_S;
      setSecondsLeft(RECORDING_LIMIT_S);
      recordingRef.current = true;
      setRecording(true);
    } catch (error) {
      if (shown()) setMessage(failureText(error, VOICE.startFailed));
    } finally {
      busy.current = false;
    }
  }, []);

  const stop = useCallback(async () => {
    if (busy.current) return;
    busy.current = true;
    recordingRef.current = false;
    transcribingRef.current = true;
    setRecording(false);
    setTranscribing(true);
    try {
      const transcript = await sttStop();
      if (!shown()) return;
      transcriptTo.current(transcript);
      setMessage('');
    } catch (error) {
      if (shown()) setMessage(failureText(error, VOICE.stopFailed));
    } finally {
      transcribingRef.current = false;
      busy.current = false;
      if (shown()) setTranscribing(false);
    }
  }, []);

  const toggle = useCallback(() => {
    if (transcribingRef.current) return;
    if (recordingRef.current) void stop();
    else if (!disabledRef.current) void start();
  }, [start, stop]);

  // The countdown: the tick that finds one second or less left stops the recording.
  useEffect(() => {
    if (!recording) return;
    const tick = window.setInterval(() => {
      const left = secondsRef.current <= 1 ? 0 : secondsRef.current - 1;
      secondsRef.current = left;
      setSecondsLeft(left);
      if (left === 0) {
        window.clearInterval(tick);
        void stop();
      }
    }, 1000);
    return () => window.clearInterval(tick);
  }, [recording, stop]);

  useEffect(() => {
    if (!available) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.code !== 'Space' || typingInto(event.target)) return;
      event.preventDefault();
      toggle();
    };
    window.addEventListener('keydown', onKeyDown);
    return () => window.removeEventListener('keydown', onKeyDown);
  }, [available, toggle]);

  if (available === null) return null;
  if (!available) {
    return (
      <span className="shrink-0 text-sm text-text-muted" title={VOICE.unavailableTooltip}>
        {VOICE.unavailable}
      </span>
    );
  }

  const label = recording ? VOICE.stop : transcribing ? VOICE.transcribingLabel : VOICE.speak;
  return (
    <div className="flex shrink-0 items-center gap-2">
      <button
        type="button"
        onClick={toggle}
        disabled={transcribing || (disabled && !recording)}
        title={label}
        aria-label={label}
        className={cn(
          'flex items-center justify-center rounded-full transition-colors disabled:opacity-50',
          projector ? 'size-12' : 'size-10',
          recording ? 'animate-pulse bg-red-600 text-white' : 'border-2 border-primary text-primary hover:bg-primary/10',
        )}
      >
        {transcribing ? (
          <Loader2 size={projector ? 22 : 18} className="animate-spin" />
        ) : recording ? (
          <Square size={projector ? 20 : 16} fill="currentColor" />
        ) : (
          <Mic size={projector ? 22 : 18} />
        )}
      </button>
      {recording && (
        <span className={cn('font-mono text-red-600', projector ? 'text-xl' : 'text-sm')} aria-live="polite">
          0:{String(secondsLeft).padStart(2, '0')}
        </span>
      )}
      {transcribing && <span className="text-sm text-text-secondary">{VOICE.transcribing}</span>}
      {message && <span className="text-xs text-red-600">{message}</span>}
    </div>
  );
}
