// @vitest-environment jsdom
import { StrictMode } from 'react';
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { aiAgentChat, generateConversationSummary } from '@/lib/bridge/commands';
import { useAuthStore } from '@/stores/auth-store';
import { TutorChatTab } from './TutorChatTab';

vi.mock('@/lib/bridge/commands', () => ({
  aiAgentChat: vi.fn(),
  generateConversationSummary: vi.fn(),
  submitAiFeedback: vi.fn(),
}));

const chat = vi.mocked(aiAgentChat);
const summary = vi.mocked(generateConversationSummary);

beforeEach(() => {
  vi.useFakeTimers({ shouldAdvanceTime: true, now: new Date('2025-03-15T10:00:00Z') });
  summary.mockResolvedValue('summary');
  useAuthStore.getState().login({ id: 'u', username: 'ada', full_name: 'Ada Obi', role: 'student', student_id: 's7', created_at: '' });
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  vi.clearAllMocks();
  vi.unstubAllGlobals();
  useAuthStore.getState().logout();
});

function openChat() {
  return render(
    <StrictMode>
      <TutorChatTab subject="Mathematics" topic="Fractions" topicId="maths-jss2-t1" classLevel="JSS2" />
    </StrictMode>,
  );
}

describe('leaving the tutor chat (effects run twice, as in development)', () => {
  it('asks for the summary exactly once after one exchange', async () => {
    chat.mockResolvedValue({ message: 'Halves and quarters.', conversation_id: 'x', message_id: 'm1' });
    const view = openChat();
    fireEvent.click(screen.getByRole('button', { name: 'Start Learning with Nyela' }));
    await screen.findByText('Halves and quarters.');
    expect(summary).not.toHaveBeenCalled();
    view.unmount();
    expect(summary.mock.calls).toEqual([
      [{ studentId: 's7', conversationId: 's7-Fractions-2025-03-15', subject: 'Mathematics', topic: 'Fractions' }],
    ]);
  });

  it('asks for none with one message, and drops the answer that comes after leaving', async () => {
    let answer!: (v: { message: string; conversation_id: string; message_id: string }) => void;
    chat.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    const view = openChat();
    fireEvent.click(screen.getByRole('button', { name: 'Explain it simply' }));
    await screen.findByText('Nyela is thinking...');
    view.unmount();
    await act(async () => answer({ message: 'Too late', conversation_id: 'x', message_id: 'm1' }));
    expect(summary).not.toHaveBeenCalled();
  });
});

describe('reading an answer aloud', () => {
  it('marks the answer being read, moves the mark to another, and clears it when the speech ends', async () => {
    const spoken: { text: string; onend: (() => void) | null; onerror: (() => void) | null }[] = [];
    class Utterance {
      onend: (() => void) | null = null;
      onerror: (() => void) | null = null;
      constructor(public text: string) {}
    }
    vi.stubGlobal('SpeechSynthesisUtterance', Utterance);
    vi.stubGlobal('speechSynthesis', {
      speak: (u: Utterance) => spoken.push(u),
      cancel: () => spoken.at(-1)?.onerror?.(),
      getVoices: () => [],
      speaking: false,
      paused: false,
    });
    chat.mockResolvedValueOnce({ message: 'First answer.', conversation_id: 'x', message_id: 'm1' });
    chat.mockResolvedValueOnce({ message: 'Second answer.', conversation_id: 'x', message_id: 'm2' });
    openChat();
    fireEvent.click(screen.getByRole('button', { name: 'Start Learning with Nyela' }));
    await screen.findByText('First answer.');
    fireEvent.change(screen.getByPlaceholderText('Ask Nyela a question...'), { target: { value: 'More?' } });
    fireEvent.submit(screen.getByPlaceholderText('Ask Nyela a question...').closest('form')!);
    await screen.findByText('Second answer.');

    const readButtons = () => screen.getAllByRole('button', { name: /^(Read Aloud|Stop)$/ }).map((b) => b.textContent);
    fireEvent.click(screen.getAllByRole('button', { name: 'Read Aloud' })[0]);
    expect(readButtons()).toEqual(['Stop', 'Read Aloud']);
    fireEvent.click(screen.getAllByRole('button', { name: 'Read Aloud' })[0]); // the second answer: the first is cut off
    expect(readButtons()).toEqual(['Read Aloud', 'Stop']);
    act(() => spoken.at(-1)!.onend!());
    expect(readButtons()).toEqual(['Read Aloud', 'Read Aloud']);
    expect(spoken.map((u) => u.text)).toEqual(['First answer.', 'Second answer.']);
  });

  it('clears the mark at once when the web view cannot speak', async () => {
    vi.stubGlobal('speechSynthesis', undefined);
    chat.mockResolvedValueOnce({ message: 'An answer.', conversation_id: 'x', message_id: 'm1' });
    openChat();
    fireEvent.click(screen.getByRole('button', { name: 'Start Learning with Nyela' }));
    await screen.findByText('An answer.');
    fireEvent.click(screen.getByRole('button', { name: 'Read Aloud' }));
    expect(screen.getByRole('button', { name: 'Read Aloud' })).toBeTruthy();
  });
});
