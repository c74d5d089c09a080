// A message handed to a topic's tutor chat through the navigation state of the topic page's address:
// the chat opens with it in the message box, unsent. The topic page takes it out of the history entry
// as soon as it has read it, so going back, forward or reloading never brings it back.

const KEY = 'tutorDraft';

/** The navigation state that carries a draft to the topic page. */
export function tutorDraftState(text: string): Record<typeof KEY, string> {
  return { [KEY]: text };
}

/** The draft a navigation state carries, or null. */
export function tutorDraftOf(state: unknown): string | null {
  if (typeof state !== 'object' || state === null) return null;
  const text = (state as Record<string, unknown>)[KEY];
  return typeof text === 'string' && text.trim() ? text : null;
}
