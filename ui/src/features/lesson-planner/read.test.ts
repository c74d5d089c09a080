// The reading of an answer in a worker, both sides: the page's requests reach the worker's module and its plans
// come back to the reading that asked for each, a failure in the reading fails that reading with its text, and
// where the worker cannot run the page reads in place, so that no answer is left unread.

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { readAnswer } from './answer';
import type { ReadReply, ReadRequest } from './read';

const NOW = 1_700_000_000_000;
const answer = (title: string) => `OBJECTIVES:\n1. Count in twos\n\nACTIVITIES:\nACTIVITY: ${title} | 10 minutes\nPupils count.\n`;

/** A stand-in for the browser's Worker: it keeps what the page sends, and answers when the test says so. */
class FakeWorker extends EventTarget {
  static made: FakeWorker[] = [];
  readonly sent: ReadRequest[] = [];
  terminated = false;
  constructor(readonly url: URL, readonly options: WorkerOptions) {
    super();
    FakeWorker.made.push(this);
  }
  postMessage(request: ReadRequest) {
    this.sent.push(request);
  }
  terminate() {
    this.terminated = true;
  }
  answer(reply: ReadReply) {
    this.dispatchEvent(new MessageEvent('message', { data: reply }));
  }
}

/** The page's side, loaded anew with `Worker` as given (none when undefined). */
async function pageSide(worker: unknown) {
  vi.resetModules();
  FakeWorker.made = [];
  vi.stubGlobal('Worker', worker);
  return (await import('./read')).readAnswerAside;
}

afterEach(() => {
  vi.unstubAllGlobals();
});

describe('reading in a worker', () => {
  it('sends each answer once to one worker module, and gives each reading its own plan in whatever order they come', async () => {
    const readAside = await pageSide(FakeWorker);
    const first = readAside(answer('Counting'), 40, NOW);
    const second = readAside(answer('Grouping'), 45, NOW + 1);
    const [worker] = FakeWorker.made;
    expect(FakeWorker.made).toHaveLength(1);
    expect(worker.options.type).toBe('module');
    expect(worker.url.pathname).toMatch(/read-worker\.ts$/);
    expect(worker.sent.map(({ reply, minutes, nowMs }) => [reply, minutes, nowMs])).toEqual([
      [answer('Counting'), 40, NOW],
      [answer('Grouping'), 45, NOW + 1],
    ]);
    const [one, two] = worker.sent;
    worker.answer({ id: two.id, plan: readAnswer(two.reply, two.minutes, two.nowMs) });
    worker.answer({ id: one.id, plan: readAnswer(one.reply, one.minutes, one.nowMs) });
    expect((await first).activities.map((row) => row.title)).toEqual(['Counting']);
    expect((await second).activities.map((row) => row.title)).toEqual(['Grouping']);
  });

  it('fails a reading with the text of the failure in the worker', async () => {
    const readAside = await pageSide(FakeWorker);
    const reading = readAside(answer('Counting'), 40, NOW);
    const [worker] = FakeWorker.made;
    worker.answer({ id: worker.sent[0].id, failure: 'Maximum call stack size exceeded' });
    await expect(reading).rejects.toThrow('Maximum call stack size exceeded');
  });

  it('reads in place what a worker that breaks was given, and every answer after, without it', async () => {
    const readAside = await pageSide(FakeWorker);
    const held = readAside(answer('Counting'), 40, NOW);
    const [worker] = FakeWorker.made;
    worker.dispatchEvent(new Event('error'));
    expect(worker.terminated).toBe(true);
    expect(await held).toEqual(readAnswer(answer('Counting'), 40, NOW));
    expect(await readAside(answer('Grouping'), 40, NOW)).toEqual(readAnswer(answer('Grouping'), 40, NOW));
    expect(FakeWorker.made).toHaveLength(1);
    expect(worker.sent).toHaveLength(1);
  });

  it('reads in place where there is no worker, or none may start', async () => {
    const refused = class {
      constructor() {
        throw new DOMException('Refused by the content security policy', 'SecurityError');
      }
    };
    for (const worker of [undefined, refused]) {
      const readAside = await pageSide(worker);
      expect(await readAside(answer('Counting'), 40, NOW)).toEqual(readAnswer(answer('Counting'), 40, NOW));
    }
  });
});

describe("the worker's module", () => {
  let listener: ((event: MessageEvent<ReadRequest>) => void) | undefined;
  let posted: ReadReply[];
  beforeEach(async () => {
    posted = [];
    vi.resetModules();
    vi.stubGlobal('addEventListener', (type: string, handler: typeof listener) => {
      if (type === 'message') listener = handler;
    });
    vi.stubGlobal('postMessage', (reply: ReadReply) => posted.push(reply));
    await import('./read-worker');
  });

  it('answers each request with its id and the plan read', () => {
    listener?.(new MessageEvent('message', { data: { id: 7, reply: answer('Counting'), minutes: 40, nowMs: NOW } }));
    expect(posted).toEqual([{ id: 7, plan: readAnswer(answer('Counting'), 40, NOW) }]);
  });
});
