import { useEffect, useRef, useState, type FormEvent } from 'react';
import { Bot, LoaderCircle, Send, Sparkles, User, Volume2, VolumeX } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { aiAgentChat, generateConversationSummary } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { failureText } from '@/lib/failure';
import { useShown } from '@/lib/late-replies';
import { asText } from '@/lib/reply';
import { browserSpeech } from '@/lib/speech';
import { useAuthStore } from '@/stores/auth-store';
import { ChatFeedback } from './ChatFeedback';
import { conversationIdFor } from './conversation';
import { CHAT_TEXT } from './texts';

interface ChatEntry {
  role: 'user' | 'assistant';
  content: string;
  /** Only on answers that came back from the tutor: the stored answer's id and the question it answers. */
  messageId?: string;
  userContent?: string;
}

export interface TutorChatTabProps {
  subject: string;
  topic: string;
  topicId: string;
  classLevel: string;
  /** A message to open with, in the box and unsent; the chat view then shows from the start. */
  draft?: string;
}

/** The chat with Nyela. One conversation per student, topic and UTC day; a summary is asked for on leaving it. */
export function TutorChatTab({ subject, topic, topicId, classLevel, draft = '' }: TutorChatTabProps) {
  const studentId = useAuthStore((s) => s.user?.student_id) ?? '';
  // Read afresh at every drawing: a view left open past midnight UTC moves to the next day's conversation.
  const conversationId = conversationIdFor(studentId, topic);
  const [messages, setMessages] = useState<ChatEntry[]>([]);
  // Read once: a draft fills the box of the view it opens, and never returns after it is sent or cleared.
  const [input, setInput] = useState(draft);
  const [drafted] = useState(draft.trim() !== '');
  const [waiting, setWaiting] = useState(false);
  const [started, setStarted] = useState(false);
  const [reading, setReading] = useState<number | null>(null);
  const column = useRef<HTMLDivElement>(null);
  const busy = useRef(false);
  const shown = useShown();

  // Leaving a conversation (closing the view, or its id changing) asks once for its summary, when the
  // view holds at least two messages. Refs, not state: the request must not wait for a drawing.
  const latest = useRef({ studentId, subject, topic, count: 0 });
  const inUse = useRef<string | null>(null);
  const summarised = useRef(new Set<string>());
  useEffect(() => {
    latest.current = { studentId, subject, topic, count: messages.length };
  });
  const leave = useRef((id: string) => {
    const { studentId: student, subject: s, topic: t, count } = latest.current;
    if (!student || count < 2 || summarised.current.has(id)) return;
    summarised.current.add(id);
    browserSpeech.stop();
    generateConversationSummary({ studentId: student, conversationId: id, subject: s, topic: t }).catch(() => {});
  }).current;
  useEffect(() => {
    if (inUse.current !== null && inUse.current !== conversationId) leave(inUse.current);
    inUse.current = conversationId;
  }, [conversationId, leave]);
  useEffect(() => {
    return () => {
      if (inUse.current !== null) leave(inUse.current);
    };
  }, [leave]);

  useEffect(() => {
    const el = column.current;
    el?.scrollTo?.({ top: el.scrollHeight, behavior: 'smooth' });
  }, [messages, waiting]);

  async function send(text: string) {
    if (!text.trim() || busy.current) return;
    busy.current = true;
    setStarted(true);
    setMessages((m) => [...m, { role: 'user', content: text }]);
    setInput('');
    setWaiting(true);
    let answer: ChatEntry;
    try {
      const reply = await aiAgentChat({ studentId, message: text, subject, topic, classLevel, conversationId });
      answer = { role: 'assistant', content: asText(reply?.message), messageId: asText(reply?.message_id) || undefined, userContent: text };
    } catch (error) {
      answer = { role: 'assistant', content: CHAT_TEXT.failure(failureText(error)) };
    }
    busy.current = false;
    if (!shown()) return; // the view has closed: the answer is stored, not shown
    setMessages((m) => [...m, answer]);
    setWaiting(false);
  }

  function submit(event: FormEvent) {
    event.preventDefault();
    if (!waiting && input.trim()) void send(input.trim());
  }

  function toggleReading(index: number, text: string) {
    if (reading === index) {
      browserSpeech.stop();
      setReading(null);
      return;
    }
    // Marked first: without a voice the end comes at once, from inside speak().
    setReading(index);
    browserSpeech.speak(text, 0.95, (outcome) => {
      if (outcome === 'ended') setReading((r) => (r === index ? null : r));
    });
  }

  if (!started && !drafted) {
    return (
      <div className="flex flex-col items-center gap-5 rounded-2xl bg-white p-10 text-center shadow-card">
        <span className="flex size-20 items-center justify-center rounded-full bg-gradient-to-br from-primary-light to-primary text-white shadow-lg">
          <Bot size={40} />
        </span>
        <h2 className="text-2xl font-bold">{CHAT_TEXT.meet}</h2>
        <p className="max-w-xl text-text-secondary">
          {CHAT_TEXT.introBefore} <strong className="text-text-primary">{topic}</strong>
          {CHAT_TEXT.introAfter}
        </p>
        <Button size="lg" onClick={() => void send(CHAT_TEXT.startMessage(topic, subject))}>
          <Sparkles size={20} />
          {CHAT_TEXT.start}
        </Button>
        <div className="grid w-full max-w-3xl gap-3 md:grid-cols-3">
          {CHAT_TEXT.chips.map((label) => (
            <button
              key={label}
              type="button"
              onClick={() => void send(CHAT_TEXT.chipMessage(label, topic, subject))}
              className="rounded-xl border border-border bg-bg-app px-4 py-3 text-sm font-medium text-text-primary transition-colors hover:border-primary hover:text-primary"
            >
              {label}
            </button>
          ))}
        </div>
      </div>
    );
  }

  return (
    <div
      className="flex flex-col overflow-hidden rounded-2xl bg-white shadow-card"
      style={{ height: 'max(400px, calc(100vh - 320px))' }}
    >
      <div ref={column} className="flex-1 space-y-4 overflow-y-auto p-6" aria-live="polite">
        {messages.map((entry, i) =>
          entry.role === 'user' ? (
            <div key={i} className="flex items-start justify-end gap-3">
              <p className="max-w-[75%] rounded-2xl rounded-tr-sm bg-primary px-4 py-3 break-words whitespace-pre-wrap text-white">
                {entry.content}
              </p>
              <Avatar kind="user" />
            </div>
          ) : (
            <div key={i} className="flex items-start gap-3">
              <Avatar kind="bot" />
              <div className="max-w-[75%] min-w-0">
                <p className="rounded-2xl rounded-tl-sm border border-border bg-white px-4 py-3 break-words whitespace-pre-wrap text-text-primary shadow-soft">
                  {entry.content}
                </p>
                <div className="mt-1.5 flex flex-wrap items-center gap-4 pl-1">
                  <button
                    type="button"
                    onClick={() => toggleReading(i, entry.content)}
                    className={cn(
                      'flex items-center gap-1.5 rounded-md px-2 py-1 text-xs font-medium transition-colors',
                      reading === i ? 'bg-primary/10 text-primary' : 'text-text-muted hover:text-primary',
                    )}
                  >
                    {reading === i ? <VolumeX size={14} /> : <Volume2 size={14} />}
                    {reading === i ? CHAT_TEXT.stop : CHAT_TEXT.readAloud}
                  </button>
                  {entry.messageId && studentId && (
                    <ChatFeedback
                      studentId={studentId}
                      messageId={entry.messageId}
                      conversationId={conversationId}
                      aiResponseText={entry.content}
                      studentQuestion={entry.userContent ?? ''}
                      topicId={topicId}
                      subject={subject}
                    />
                  )}
                </div>
              </div>
            </div>
          ),
        )}
        {waiting && (
          <div className="flex items-start gap-3">
            <Avatar kind="bot" />
            <p className="flex items-center gap-2 rounded-2xl rounded-tl-sm border border-border bg-white px-4 py-3 text-text-secondary">
              <LoaderCircle size={16} className="animate-spin text-primary" />
              {CHAT_TEXT.thinking}
            </p>
          </div>
        )}
      </div>
      <form onSubmit={submit} className="flex gap-3 border-t border-border p-4">
        <input
          value={input}
          onChange={(e) => setInput(e.target.value)}
          disabled={waiting}
          autoFocus={drafted}
          placeholder={CHAT_TEXT.placeholder}
          aria-label={CHAT_TEXT.placeholder}
          className="min-w-0 flex-1 rounded-xl border border-border px-4 py-3 outline-none focus:border-primary focus:ring-2 focus:ring-primary/20 disabled:opacity-60"
        />
        <Button type="submit" disabled={waiting || !input.trim()} aria-label={CHAT_TEXT.send}>
          <Send size={18} />
        </Button>
      </form>
    </div>
  );
}

function Avatar({ kind }: { kind: 'user' | 'bot' }) {
  return kind === 'user' ? (
    <span className="flex size-9 shrink-0 items-center justify-center rounded-full bg-accent text-white">
      <User size={18} />
    </span>
  ) : (
    <span className="flex size-9 shrink-0 items-center justify-center rounded-full bg-gradient-to-br from-primary-light to-primary text-white">
      <Bot size={18} />
    </span>
  );
}
