// The reading of an answer in a worker, both sides: the page's requests reach the worker's module and its plans
// come back to the reading that asked for each, a failure in the reading fails that reading with its text, and
// where the worker cannot run the page reads in place, so that no answer is left unread.

import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { readAnswer } from './answer';
import type { Limit, ReadReply, ReadRequest } from './read';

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

// The page's side as last loaded.
let side: typeof import('./read');

/** The page's side, loaded anew with `Worker` as given (none when undefined). */
async function pageSide(worker: unknown) {
  vi.resetModules();
  FakeWorker.made = [];
  vi.stubGlobal('Worker', worker);
  side = await import('./read');
  return side.readAnswerAside;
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

/** A time limit that the test ends: `expire()` passes it, and `stopped` says whether the reading stopped it. */
function fakeLimit() {
  const limit = { expire: () => {}, stopped: false, started: 0 };
  const start: Limit = (expire) => {
    limit.started += 1;
    limit.expire = expire;
    return () => {
      limit.stopped = true;
    };
  };
  return { limit, start };
}

describe('ending a reading', () => {
  // How a reading is ended (the page's signal, or its time limit), and how it fails then.
  type Ends = { abort: () => void; expire: () => void };
  const ended = [
    ['the page lets it go', (end: Ends) => end.abort(), (e: unknown) => expect(e).toBe('left')],
    ['it passes its time limit', (end: Ends) => end.expire(), (e: unknown) => expect(e).toBeInstanceOf(side.ReadTimedOut)],
  ] as const;

  it.each(ended)('when %s, ends its worker, gives no plan even if one comes late, and the next reading has a new worker', async (_, end, failed) => {
    const readAside = await pageSide(FakeWorker);
    const { limit, start } = fakeLimit();
    const page = new AbortController();
    const slow = readAside(answer('Counting'), 40, NOW, { signal: page.signal, limit: start });
    const [old] = FakeWorker.made;
    end({ abort: () => page.abort('left'), expire: limit.expire });
    await slow.then(() => expect.unreachable('an ended reading gave a plan'), failed);
    expect(old.terminated).toBe(true);
    expect(limit.stopped).toBe(true);

    const next = readAside(answer('Grouping'), 40, NOW);
    expect(FakeWorker.made).toHaveLength(2);
    const fresh = FakeWorker.made[1];
    // The ended worker's late answer lands nowhere; the new worker's answer is the new reading's.
    const [late] = old.sent;
    old.answer({ id: late.id, plan: readAnswer(late.reply, late.minutes, late.nowMs) });
    old.answer({ id: fresh.sent[0].id, plan: readAnswer(late.reply, late.minutes, late.nowMs) });
    fresh.answer({ id: fresh.sent[0].id, plan: readAnswer(answer('Grouping'), 40, NOW) });
    expect((await next).activities.map((row) => row.title)).toEqual(['Grouping']);
  });

  it('sends what else the ended worker held to the new one, each once', async () => {
    const readAside = await pageSide(FakeWorker);
    const page = new AbortController();
    const left = readAside(answer('Counting'), 40, NOW, { signal: page.signal });
    const kept = readAside(answer('Grouping'), 45, NOW);
    const [old] = FakeWorker.made;
    page.abort('left');
    await expect(left).rejects.toBe('left');
    const [, fresh] = FakeWorker.made;
    expect(FakeWorker.made).toHaveLength(2);
    expect(fresh.sent.map(({ reply, minutes }) => [reply, minutes])).toEqual([[answer('Grouping'), 45]]);
    expect(fresh.sent[0].id).toBe(old.sent[1].id);
    fresh.answer({ id: fresh.sent[0].id, plan: readAnswer(answer('Grouping'), 45, NOW) });
    expect((await kept).activities.map((row) => row.title)).toEqual(['Grouping']);
  });

  it('leaves a reading that came back, and its worker, alone', async () => {
    const readAside = await pageSide(FakeWorker);
    const { limit, start } = fakeLimit();
    const page = new AbortController();
    const reading = readAside(answer('Counting'), 40, NOW, { signal: page.signal, limit: start });
    const [worker] = FakeWorker.made;
    worker.answer({ id: worker.sent[0].id, plan: readAnswer(answer('Counting'), 40, NOW) });
    expect((await reading).activities.map((row) => row.title)).toEqual(['Counting']);
    expect(limit.stopped).toBe(true);
    page.abort('left');
    limit.expire();
    expect(worker.terminated).toBe(false);
    readAside(answer('Grouping'), 40, NOW);
    expect(FakeWorker.made).toHaveLength(1);
  });

  it('sends nothing for a page that has already let the reading go', async () => {
    const readAside = await pageSide(FakeWorker);
    const { limit, start } = fakeLimit();
    await expect(readAside(answer('Counting'), 40, NOW, { signal: AbortSignal.abort('left'), limit: start })).rejects.toBe('left');
    expect(FakeWorker.made.flatMap((worker) => worker.sent)).toEqual([]);
    expect(limit.started).toBe(0);
  });

  it('gives no plan read in place to a page that has let it go', async () => {
    const readAside = await pageSide(undefined);
    const page = new AbortController();
    const reading = readAside(answer('Counting'), 40, NOW, { signal: page.signal });
    page.abort('left');
    await expect(reading).rejects.toBe('left');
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
