// The reading of Nyela's answer off the page's main thread: a worker reads it, so that the page keeps answering
// however long an answer takes to read. Where no worker can run (tests in Node; a worker the page may not
// start), the answer is read in place, as before.

import type { AnswerPlan } from './answer';

/** What the page asks the worker: one answer to read, with the lesson's minutes and the clock for the rows' ids. */
export interface ReadRequest {
  id: number;
  reply: unknown;
  minutes: number;
  nowMs: number;
}

/** What the worker answers: the plan read, or the failure's text. */
export type ReadReply = { id: number; plan: AnswerPlan } | { id: number; failure: string };

interface Waiting {
  request: ReadRequest;
  resolve: (plan: AnswerPlan) => void;
  reject: (error: Error) => void;
}

// The worker, once started; null when none can run.
let worker: Worker | null | undefined;
const waiting = new Map<number, Waiting>();
let lastId = 0;

// The reader itself is loaded into the page only when it reads there.
const inPlace = ({ request, resolve, reject }: Waiting) =>
  import('./answer')
    .then(({ readAnswer }) => resolve(readAnswer(request.reply, request.minutes, request.nowMs)))
    .catch((error: unknown) => reject(error instanceof Error ? error : new Error(String(error))));

/** The worker cannot run: what it was given is read in place, and so is every answer after. */
function withoutWorker() {
  worker?.terminate();
  worker = null;
  const left = [...waiting.values()];
  waiting.clear();
  left.forEach((asked) => void inPlace(asked));
}

function startWorker(): Worker | null {
  if (typeof Worker === 'undefined') return null;
  try {
    const started = new Worker(new URL('./read-worker.ts', import.meta.url), { type: 'module', name: 'lesson-planner reader' });
    started.addEventListener('message', (event: MessageEvent<ReadReply>) => {
      const reply = event.data;
      const asked = waiting.get(reply.id);
      if (asked === undefined) return;
      waiting.delete(reply.id);
      if ('plan' in reply) asked.resolve(reply.plan);
      else asked.reject(new Error(reply.failure));
    });
    started.addEventListener('error', withoutWorker);
    started.addEventListener('messageerror', withoutWorker);
    return started;
  } catch {
    return null;
  }
}

/** Starts the worker ahead of the first answer, so that it has loaded the reader by the time the answer comes. */
export function prepareReader() {
  if (worker === undefined) worker = startWorker();
}

/** `readAnswer` (see answer.ts), done in the worker. */
export function readAnswerAside(reply: unknown, minutes: number, nowMs = Date.now()): Promise<AnswerPlan> {
  prepareReader();
  const reader = worker ?? null;
  return new Promise((resolve, reject) => {
    const asked: Waiting = { request: { id: ++lastId, reply, minutes, nowMs }, resolve, reject };
    if (reader === null) {
      void inPlace(asked);
      return;
    }
    waiting.set(asked.request.id, asked);
    try {
      reader.postMessage(asked.request);
    } catch {
      // An answer that cannot be sent (no JSON value) is read in place.
      waiting.delete(asked.request.id);
      void inPlace(asked);
    }
  });
}
