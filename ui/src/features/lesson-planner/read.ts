// The reading of Nyela's answer in a worker, so that the page keeps answering however long a reading takes. A
// reading the page no longer waits for (the teacher left, or asked again) or past the time limit is ended with its
// worker, and the next reading gets a new one. Where no worker can run (tests in Node; a worker the page may not
// start), the answer is read in place.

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

/** How long a reading may take: far more than a reply cut at 4,000 tokens needs (scripts/bench-planner.ts), on any machine. */
export const READ_LIMIT_MS = 30_000;

/** Starts the time limit of one reading: `expire` is called when it is past; the function given back stops it. */
export type Limit = (expire: () => void) => () => void;

const timer: Limit = (expire) => {
  const id = setTimeout(expire, READ_LIMIT_MS);
  return () => clearTimeout(id);
};

/** The failure of a reading that passed its time limit. */
export class ReadTimedOut extends Error {
  constructor() {
    super('The reading of the answer passed its time limit');
    this.name = 'ReadTimedOut';
  }
}

export interface ReadOptions {
  /** Ends the reading when aborted: its promise fails with the signal's reason and no plan comes. */
  signal?: AbortSignal;
  /** The time limit (`READ_LIMIT_MS` by default). */
  limit?: Limit;
}

interface Waiting {
  request: ReadRequest;
  resolve: (plan: AnswerPlan) => void;
  reject: (error: unknown) => void;
  /** Stops the time limit and forgets the signal. */
  release: () => void;
}

// The worker, once started; null when none can run.
let worker: Worker | null | undefined;
// The readings sent to the worker that have not come back.
const waiting = new Map<number, Waiting>();
let lastId = 0;

// The reader itself is loaded into the page only when it reads there.
const inPlace = ({ request, resolve, reject }: Pick<Waiting, 'request' | 'resolve' | 'reject'>) =>
  import('./answer')
    .then(({ readAnswer }) => resolve(readAnswer(request.reply, request.minutes, request.nowMs)))
    .catch((error: unknown) => reject(error instanceof Error ? error : new Error(String(error))));

/** Takes a reading off the list of those waiting, with its time limit, and gives it; undefined when it is not there. */
function takeWaiting(id: number): Waiting | undefined {
  const asked = waiting.get(id);
  if (asked === undefined) return undefined;
  waiting.delete(id);
  asked.release();
  return asked;
}

/** The worker cannot run: what it was given is read in place, and so is every answer after. */
function withoutWorker() {
  worker?.terminate();
  worker = null;
  const left = [...waiting.keys()].map(takeWaiting).filter((asked): asked is Waiting => asked !== undefined);
  left.forEach((asked) => void inPlace(asked));
}

function startWorker(): Worker | null {
  if (typeof Worker === 'undefined') return null;
  try {
    const started = new Worker(new URL('./read-worker.ts', import.meta.url), { type: 'module', name: 'lesson-planner reader' });
    // A worker that was ended says nothing more: what it read late is of a reading already ended or sent again.
    started.addEventListener('message', (event: MessageEvent<ReadReply>) => {
      if (started !== worker) return;
      const reply = event.data;
      const asked = takeWaiting(reply.id);
      if (asked === undefined) return;
      if ('plan' in reply) asked.resolve(reply.plan);
      else asked.reject(new Error(reply.failure));
    });
    const broken = () => {
      if (started === worker) withoutWorker();
    };
    started.addEventListener('error', broken);
    started.addEventListener('messageerror', broken);
    return started;
  } catch {
    return null;
  }
}

/** Starts the worker ahead of the first answer, so that it has loaded the reader by the time the answer comes. */
export function prepareReader() {
  if (worker === undefined) worker = startWorker();
}

/** Sends a reading to the worker, or reads it in place where the worker cannot take it. */
function send(asked: Waiting) {
  if (worker) {
    try {
      worker.postMessage(asked.request);
      return;
    } catch {
      // An answer that cannot be sent (no JSON value) is read in place.
    }
  }
  takeWaiting(asked.request.id);
  void inPlace(asked);
}

/** Ends a reading that has not come back, with `error`, and its worker: what else that worker had goes to a new one. */
function end(id: number, error: unknown) {
  const asked = takeWaiting(id);
  if (asked === undefined) return;
  worker?.terminate();
  worker = undefined;
  asked.reject(error);
  if (waiting.size === 0) return;
  prepareReader();
  [...waiting.values()].forEach(send);
}

/**
 * `readAnswer` (see answer.ts), done in the worker. The reading fails with `ReadTimedOut` once it passes its time
 * limit, and with the signal's reason when the signal aborts it; either way its worker is ended and no plan comes.
 */
export function readAnswerAside(reply: unknown, minutes: number, nowMs = Date.now(), options: ReadOptions = {}): Promise<AnswerPlan> {
  const { signal, limit = timer } = options;
  if (signal?.aborted) return Promise.reject(signal.reason);
  prepareReader();
  const id = ++lastId;
  return new Promise<AnswerPlan>((resolve, reject) => {
    const request: ReadRequest = { id, reply, minutes, nowMs };
    if (worker === null) {
      // Read in place, it cannot be ended; its plan is only not given to a page that has let it go.
      void inPlace({ request, resolve: (plan) => (signal?.aborted ? reject(signal.reason) : resolve(plan)), reject });
      return;
    }
    const abort = () => end(id, signal?.reason);
    let stopLimit = () => {};
    const release = () => {
      stopLimit();
      signal?.removeEventListener('abort', abort);
    };
    waiting.set(id, { request, resolve, reject, release });
    signal?.addEventListener('abort', abort, { once: true });
    stopLimit = limit(() => end(id, new ReadTimedOut()));
    const asked = waiting.get(id);
    if (asked !== undefined) send(asked);
  });
}
