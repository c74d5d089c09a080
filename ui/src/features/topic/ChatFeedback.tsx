import { useRef, useState } from 'react';
import { CircleCheck, ThumbsDown, ThumbsUp } from 'lucide-react';
import { submitAiFeedback } from '@/lib/bridge/commands';
import { CHAT_TEXT } from './texts';

type FeedbackType = 'thumbs_up' | 'thumbs_down';

export interface ChatFeedbackProps {
  studentId: string;
  messageId: string;
  conversationId: string;
  aiResponseText: string;
  studentQuestion: string;
  topicId: string;
  subject: string;
}

/** Thumbs up or down on one answer. A failed send changes nothing, so the student can try again. */
export function ChatFeedback(props: ChatFeedbackProps) {
  const [chosen, setChosen] = useState<FeedbackType | null>(null);
  const [sending, setSending] = useState(false);
  const inFlight = useRef(false);

  async function rate(feedbackType: FeedbackType) {
    if (chosen || inFlight.current) return;
    inFlight.current = true;
    setSending(true);
    try {
      await submitAiFeedback({ ...props, feedbackType, feedbackDetail: null });
      setChosen(feedbackType);
    } catch {
      /* not reported: the buttons work again */
    } finally {
      inFlight.current = false;
      setSending(false);
    }
  }

  if (chosen) {
    return (
      <span className="flex items-center gap-1 text-xs font-medium text-green-600">
        <CircleCheck size={14} />
        {CHAT_TEXT.thanks}
      </span>
    );
  }
  const thumb = 'rounded-md p-1 text-text-muted transition-colors hover:bg-bg-app hover:text-primary disabled:opacity-40';
  return (
    <span className="flex items-center gap-1 text-xs text-text-muted">
      {CHAT_TEXT.helpful}
      <button type="button" title={CHAT_TEXT.helped} aria-label={CHAT_TEXT.helped} disabled={sending} onClick={() => void rate('thumbs_up')} className={thumb}>
        <ThumbsUp size={14} />
      </button>
      <button type="button" title={CHAT_TEXT.didNotHelp} aria-label={CHAT_TEXT.didNotHelp} disabled={sending} onClick={() => void rate('thumbs_down')} className={thumb}>
        <ThumbsDown size={14} />
      </button>
    </span>
  );
}
