// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { BrowserSpeech, chooseVoice, cleanText, readingTimeMs, speakAloud, type SpeechOutcome } from './speech';

describe('cleanText', () => {
  it.each([
    ['## Fractions\nA fraction is **part** of a *whole*.', 'Fractions A fraction is part of a whole.'],
    ['Use `x = 2` here', 'Use  here'],
    ['`only code`', ''],
    ['See [the notes](https://example.org/n) now', 'See the notes now'],
    ['- one\n  * two\n+ three', 'one two three'],
    ['1. first\n  22. second', 'first second'],
    ['The answer is $x^2$.', 'The answer is math expression.'],
    ['Then $$\\frac{1}{2}$$ of it', 'Then math expression of it'],
    ['First paragraph.\n\nSecond paragraph.', 'First paragraph.. Second paragraph.'],
    ['line one\nline two', 'line one line two'],
    ['**bold\nacross** lines', '**bold across** lines'],
    ['   padded   ', 'padded'],
  ])('%j → %j', (input, spoken) => {
    expect(cleanText(input)).toBe(spoken);
  });
});

const voice = (name: string, lang: string) => ({ name, lang }) as SpeechSynthesisVoice;

describe('chooseVoice', () => {
  it.each([
    [[voice('A', 'en-US'), voice('Female B', 'en-GB'), voice('C', 'en-NG')], 'C'],
    [[voice('A', 'en-US'), voice('Samantha FEMALE', 'en-GB')], 'Samantha FEMALE'],
    [[voice('A', 'fr-FR'), voice('B', 'en-US'), voice('C', 'en-GB')], 'B'],
    [[voice('A', 'fr-FR')], undefined],
  ])('%# picks %s', (voices, expected) => {
    expect(chooseVoice(voices)?.name).toBe(expected);
  });
});

// A stand-in for the web view's speech service: utterances end when the test says so.
class FakeSynth {
  spoken: SpeechSynthesisUtterance[] = [];
  voices: SpeechSynthesisVoice[] = [voice('Test', 'en-GB')];
  speaking = false;
  paused = false;
  getVoices = () => this.voices;
  speak = (u: SpeechSynthesisUtterance) => {
    this.spoken.push(u);
    this.speaking = true;
  };
  cancel = () => {
    const last = this.spoken.at(-1);
    this.speaking = false;
    last?.onerror?.({} as SpeechSynthesisErrorEvent); // browsers report a cancelled utterance as failed
  };
  pause = () => {};
  resume = () => {};
  end(i = this.spoken.length - 1) {
    this.speaking = false;
    this.spoken[i].onend?.({} as SpeechSynthesisEvent);
  }
}

class FakeUtterance {
  rate = 1;
  pitch = 1;
  lang = '';
  voice: SpeechSynthesisVoice | null = null;
  onend: ((e: unknown) => void) | null = null;
  onerror: ((e: unknown) => void) | null = null;
  constructor(public text: string) {}
}

describe('BrowserSpeech', () => {
  let synth: FakeSynth;
  beforeEach(() => {
    synth = new FakeSynth();
    vi.stubGlobal('speechSynthesis', synth);
    vi.stubGlobal('SpeechSynthesisUtterance', FakeUtterance);
  });
  afterEach(() => vi.unstubAllGlobals());

  it('speaks the cleaned text in Nigerian English and reports its end once', () => {
    const speech = new BrowserSpeech();
    const outcomes: SpeechOutcome[] = [];
    speech.speak('**Hello** class', 0.9, (o) => outcomes.push(o));
    const u = synth.spoken[0] as unknown as FakeUtterance;
    expect([u.text, u.rate, u.pitch, u.lang, u.voice?.name]).toEqual(['Hello class', 0.9, 1.05, 'en-NG', 'Test']);
    synth.end();
    synth.end();
    expect(outcomes).toEqual(['ended']);
  });

  it('settles a superseded utterance as cancelled, and its late end report calls nothing', () => {
    const speech = new BrowserSpeech();
    const first: SpeechOutcome[] = [];
    const second: SpeechOutcome[] = [];
    speech.speak('one', 0.95, (o) => first.push(o));
    speech.speak('two', 0.95, (o) => second.push(o));
    synth.end(0);
    expect(first).toEqual(['cancelled']);
    expect(second).toEqual([]);
    synth.end(1);
    expect(second).toEqual(['ended']);
  });

  it('ends at once when nothing is left to say', () => {
    const onEnd = vi.fn();
    new BrowserSpeech().speak('`code only`', 0.95, onEnd);
    expect(onEnd).toHaveBeenCalledWith('ended');
    expect(synth.spoken).toHaveLength(0);
  });
});

describe('speakAloud without the desktop shell', () => {
  afterEach(() => {
    vi.useRealTimers();
    vi.unstubAllGlobals();
  });

  it('completes at once for a blank text', async () => {
    await expect(speakAloud('   ')).resolves.toBe('ended');
  });

  it('with no voice at all, ends after the reading time', async () => {
    vi.useFakeTimers();
    const synth = new FakeSynth();
    synth.voices = [];
    vi.stubGlobal('speechSynthesis', synth);
    vi.stubGlobal('SpeechSynthesisUtterance', FakeUtterance);
    let done = false;
    void speakAloud('Good day, class!').then(() => (done = true));
    await vi.advanceTimersByTimeAsync(readingTimeMs('Good day, class!') - 1);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
    expect(synth.spoken).toHaveLength(0);
  });

  it.each([
    ['ends before it could have been heard: the reading time', 900, 6000],
    ['takes longer than the reading time: its own end', 7000, 7000],
  ])('a voice that %s', async (_, voiceMs, doneAt) => {
    vi.useFakeTimers();
    const synth = new FakeSynth();
    vi.stubGlobal('speechSynthesis', synth);
    vi.stubGlobal('SpeechSynthesisUtterance', FakeUtterance);
    const text = 'x'.repeat(100); // a reading time of 6 s
    let done = false;
    void speakAloud(text).then(() => (done = true));
    await vi.advanceTimersByTimeAsync(voiceMs);
    synth.end();
    await vi.advanceTimersByTimeAsync(Math.max(0, doneAt - voiceMs - 1));
    expect(done).toBe(doneAt === voiceMs);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
  });
});

describe('readingTimeMs', () => {
  it.each([
    ['', 1500],
    ['short', 1500],
    ['x'.repeat(100), 6000],
    ['₦'.repeat(30), 1800],
  ])('%j → %i ms', (text, ms) => {
    expect(readingTimeMs(text)).toBe(ms);
  });
});

describe('speakAloud and cancelSpeech inside the desktop shell', () => {
  type Call = { name: string; args: unknown; settle: (error?: string) => void };
  let calls: Call[];
  let synth: FakeSynth;
  let speech: typeof import('./speech');

  beforeEach(async () => {
    calls = [];
    synth = new FakeSynth();
    vi.stubGlobal('speechSynthesis', synth);
    vi.stubGlobal('SpeechSynthesisUtterance', FakeUtterance);
    // The shell's bridge: every call waits until the test settles it (an error text rejects it).
    window.__ORVANE__ = {
      invoke: (name, args) =>
        new Promise((resolve, reject) =>
          calls.push({ name, args, settle: (error) => (error === undefined ? resolve(null) : reject(error)) })),
    };
    vi.resetModules();
    speech = await import('./speech');
  });
  afterEach(() => {
    delete window.__ORVANE__;
    vi.unstubAllGlobals();
  });

  const until = (check: () => boolean) => vi.waitFor(() => expect(check()).toBe(true));

  it('speaks through speak_text and ends when it replies', async () => {
    const done = speech.speakAloud('Good day, class!');
    await until(() => calls.length === 1);
    expect([calls[0].name, calls[0].args]).toEqual(['speak_text', { text: 'Good day, class!' }]);
    calls[0].settle();
    await expect(done).resolves.toBe('ended');
    expect(synth.spoken).toHaveLength(0);
  });

  it('falls back to the web view\u2019s voice when speak_text fails', async () => {
    const done = speech.speakAloud('Good day, class!');
    await until(() => calls.length === 1);
    calls[0].settle('Speech engine returned an error.');
    await until(() => synth.spoken.length === 1);
    vi.useFakeTimers();
    synth.end();
    await vi.advanceTimersByTimeAsync(speech.readingTimeMs('Good day, class!')); // a voice that ends at once keeps the reading pace
    await expect(done).resolves.toBe('ended');
    vi.useRealTimers();
  });

  it('a narration silenced while speak_text was answering does not start again in the web view', async () => {
    const done = speech.speakAloud('Good day, class!');
    await until(() => calls.length === 1);
    void speech.cancelSpeech();
    await until(() => calls.length === 2);
    expect(calls[1].name).toBe('stop_speaking');
    calls[0].settle('Speech engine returned an error.');
    await expect(done).resolves.toBe('cancelled');
    expect(synth.spoken).toHaveLength(0);
  });

  it('once the engine has failed, the rest of the lesson speaks in the web view\u2019s voice; a new lesson tries the engine again', async () => {
    const lesson = { failed: false };
    void speech.speakAloud('Good day, class!', lesson);
    await until(() => calls.length === 1);
    calls[0].settle('Speech engine returned an error.');
    await until(() => synth.spoken.length === 1);

    // The next narration of the lesson goes to the web view's voice at once: no speak_text.
    void speech.speakAloud('Look at the denominators first.', lesson);
    await until(() => synth.spoken.length === 2);
    expect(calls).toHaveLength(1);
    expect((synth.spoken[1] as unknown as FakeUtterance).text).toBe('Look at the denominators first.');

    const nextLesson = { failed: false };
    const nextGreeting = speech.speakAloud('Good day, class!', nextLesson);
    await until(() => calls.length === 2);
    expect([calls[1].name, calls[1].args]).toEqual(['speak_text', { text: 'Good day, class!' }]);
    calls[1].settle();
    await expect(nextGreeting).resolves.toBe('ended');
  });

  it('a speak_text that fails because Nyela was silenced does not count as the engine failing', async () => {
    const lesson = { failed: false };
    const greeting = speech.speakAloud('Good day, class!', lesson);
    await until(() => calls.length === 1);
    void speech.cancelSpeech();
    await until(() => calls.length === 2);
    calls[0].settle('Speech engine returned an error.');
    await expect(greeting).resolves.toBe('cancelled');

    // The engine is tried again, and only its own failure is remembered.
    void speech.speakAloud('Today we add fractions.', lesson);
    await until(() => calls.length === 3);
    expect([calls[2].name, calls[2].args]).toEqual(['speak_text', { text: 'Today we add fractions.' }]);
    expect(synth.spoken).toHaveLength(0);
    calls[2].settle('Speech engine returned an error.');
    await until(() => synth.spoken.length === 1);
    void speech.speakAloud('Look at the denominators first.', lesson);
    await until(() => synth.spoken.length === 2);
    expect(calls).toHaveLength(3);
  });

  it('cancelSpeech silences the web view\u2019s voice before stop_speaking answers, and ignores its failure', async () => {
    const outcomes: SpeechOutcome[] = [];
    speech.browserSpeech.speak('fallback narration', 0.95, (o) => outcomes.push(o));
    const stopped = speech.cancelSpeech();
    expect(outcomes).toEqual(['cancelled']);
    await until(() => calls.length === 1);
    calls[0].settle('Speech engine unavailable (install speech-dispatcher / espeak-ng): no engine');
    await expect(stopped).resolves.toBeUndefined();
  });
});
