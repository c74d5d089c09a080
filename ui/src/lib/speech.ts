// Nyela's voice in the interface.
//
// `browserSpeech` wraps the web view's own speech synthesis. The student's
// screens and the quiz runner read aloud with it directly, also inside the
// desktop shell. The classroom speaks through `speakAloud` and `cancelSpeech`,
// which use the program's speech engine (`speak_text`, `stop_speaking`) inside
// the desktop shell and the web view's voice outside it.

import { invokeCommand } from './bridge/invoke';
import { inDesktopShell } from './bridge/shell';

/** How one utterance finished: spoken to its end (or failed), or silenced by a newer one or by stop(). */
export type SpeechOutcome = 'ended' | 'cancelled';

/** Makes a text fit for speaking: no Markdown marks, formulas named, paragraphs as sentences. */
export function cleanText(text: string): string {
  return text
    .replace(/#{1,6}\s/g, '')
    .replace(/\*\*(.+?)\*\*/g, '$1')
    .replace(/\*(.+?)\*/g, '$1')
    .replace(/`{1,3}[^`]*`{1,3}/g, '')
    .replace(/\[([^\]]*)\]\([^)]*\)/g, '$1')
    .replace(/^[ \t]*[-*+]\s+/gm, '')
    .replace(/^[ \t]*\d+\.\s+/gm, '')
    .replace(/\${1,2}[^$]*\${1,2}/g, 'math expression')
    .replace(/\n{2,}/g, '. ')
    .replace(/\n/g, ' ')
    .trim();
}

/** The voice for Nyela: Nigerian English, else a female English voice, else any English voice. */
export function chooseVoice(voices: readonly SpeechSynthesisVoice[]): SpeechSynthesisVoice | undefined {
  return (
    voices.find((v) => v.lang === 'en-NG') ??
    voices.find((v) => v.lang.startsWith('en') && v.name.toLowerCase().includes('female')) ??
    voices.find((v) => v.lang.startsWith('en'))
  );
}

/**
 * The web view's voice. One utterance at a time: speaking a new text silences
 * the one before, whose end callback is then called with 'cancelled', so that
 * nobody waits forever on speech that was cut off.
 */
export class BrowserSpeech {
  private utterance: SpeechSynthesisUtterance | null = null;
  private pendingEnd: ((outcome: SpeechOutcome) => void) | null = null;

  private get synth(): SpeechSynthesis | undefined {
    return typeof window !== 'undefined' ? window.speechSynthesis : undefined;
  }

  /** Whether the web view can speak at all: a speech service with at least one voice. */
  get hasVoice(): boolean {
    const synth = this.synth;
    return !!synth && typeof SpeechSynthesisUtterance !== 'undefined' && synth.getVoices().length > 0;
  }

  get speaking(): boolean {
    return this.synth?.speaking ?? false;
  }

  get paused(): boolean {
    return this.synth?.paused ?? false;
  }

  speak(text: string, rate = 0.95, onEnd?: (outcome: SpeechOutcome) => void): void {
    this.stop();
    const cleaned = cleanText(text);
    const synth = this.synth;
    if (!cleaned || !synth || typeof SpeechSynthesisUtterance === 'undefined') {
      onEnd?.('ended');
      return;
    }
    const utterance = new SpeechSynthesisUtterance(cleaned);
    utterance.rate = rate;
    utterance.pitch = 1.05;
    utterance.lang = 'en-NG';
    const voice = chooseVoice(synth.getVoices());
    if (voice) utterance.voice = voice;

    this.utterance = utterance;
    this.pendingEnd = onEnd ?? null;
    const finish = () => {
      if (this.utterance !== utterance) return; // an earlier, cancelled utterance reporting late
      const callback = this.pendingEnd;
      this.utterance = null;
      this.pendingEnd = null;
      callback?.('ended');
    };
    utterance.onend = finish;
    utterance.onerror = finish;
    synth.speak(utterance);
  }

  pause(): void {
    this.synth?.pause();
  }

  resume(): void {
    this.synth?.resume();
  }

  /** Silences everything spoken or queued; a waiting end callback is told 'cancelled'. */
  stop(): void {
    const callback = this.pendingEnd;
    this.utterance = null;
    this.pendingEnd = null;
    this.synth?.cancel();
    callback?.('cancelled');
  }
}

export const browserSpeech = new BrowserSpeech();

/** How long a text takes to read silently: the pace of a narration that has no voice to speak it. */
export function readingTimeMs(text: string): number {
  return Math.max(1500, 60 * [...text].length);
}

function delay(ms: number): Promise<void> {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

/**
 * Speaks with the web view's voice and completes when the speech is over, but
 * never before the text's reading time: with no voice at all, or a voice that
 * ends before anyone could have heard it (WebKit's voices report the end of a
 * long text at once when the machine has no audio device), whatever follows
 * the narration still comes at the pace of someone reading.
 */
async function speakInWebView(text: string): Promise<SpeechOutcome> {
  if (!browserSpeech.hasVoice) {
    await delay(readingTimeMs(text));
    return 'ended';
  }
  const started = Date.now();
  const outcome = await new Promise<SpeechOutcome>((resolve) => browserSpeech.speak(text, 0.95, resolve));
  const left = readingTimeMs(text) - (Date.now() - started);
  if (outcome === 'ended' && left > 0) await delay(left);
  return outcome;
}

// Counts the calls of cancelSpeech, so that a narration silenced while the speech engine was still
// answering does not start again in the web view's voice when the engine then fails.
let cancels = 0;

/**
 * What the speech of one occasion (a lesson) has learnt of the speech engine. An engine that failed is
 * missing or has no sound device, and stays so: a speech server without a sound device fails each text
 * only after its time limit, so the rest of the occasion speaks in the web view's voice at once.
 */
export interface EngineMemory {
  failed: boolean;
}

/**
 * Speaks a text as Nyela and completes when it has been spoken. Inside the
 * desktop shell the program's speech engine speaks it; when that fails (no
 * engine, no audio device) the web view's voice takes over, so a narration
 * always ends, unless Nyela was silenced meanwhile. With a `memory`, an engine
 * failure is noted there and later texts of that memory skip the engine. Does
 * not silence earlier speech itself: call `cancelSpeech` first where that matters.
 */
export async function speakAloud(text: string | null | undefined, memory?: EngineMemory): Promise<SpeechOutcome> {
  if (!text || !text.trim()) return 'ended';
  if (inDesktopShell && !memory?.failed) {
    const cancelsBefore = cancels;
    try {
      await invokeCommand('speak_text', { text });
      return 'ended';
    } catch {
      // Silenced while the engine was answering: that says nothing about the engine.
      if (cancels !== cancelsBefore) return 'cancelled';
      if (memory) memory.failed = true;
      return speakInWebView(text);
    }
  }
  return speakInWebView(text);
}

/**
 * Silences Nyela: the web view's voice at once (a narration may have fallen
 * back to it), then the program's speech engine. A failure to stop is ignored.
 */
export async function cancelSpeech(): Promise<void> {
  cancels += 1;
  browserSpeech.stop();
  if (!inDesktopShell) return;
  try {
    await invokeCommand('stop_speaking', {});
  } catch {
    /* nothing to stop, or no engine: either way it is quiet */
  }
}
