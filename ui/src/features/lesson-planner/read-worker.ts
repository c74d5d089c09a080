// The worker that reads Nyela's answers for the lesson planner (see read.ts): one answer a message, and the plan,
// or the failure's text, back.

import { readAnswer } from './answer';
import type { ReadReply, ReadRequest } from './read';

addEventListener('message', (event: MessageEvent<ReadRequest>) => {
  const { id, reply, minutes, nowMs } = event.data;
  let answer: ReadReply;
  try {
    answer = { id, plan: readAnswer(reply, minutes, nowMs) };
  } catch (error) {
    answer = { id, failure: error instanceof Error ? error.message : String(error) };
  }
  postMessage(answer);
});
