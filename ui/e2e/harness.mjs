// Shared set-up of the browser tests: the built page on a loopback server,
// Debian's Chromium driven headless, and an optional scripted bridge that
// stands in for the desktop shell.

import { existsSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveStatic } from './server.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const DIST = join(here, '..', 'dist');
export const ARTIFACTS = join(here, '..', '..', 'artifacts');

const CHROMIUM_ARGS = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function startHarness() {
  if (!existsSync(join(DIST, 'index.html'))) {
    throw new Error(`No built interface in ${DIST}: run "npm run build" first.`);
  }
  const server = await serveStatic(DIST);
  const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: CHROMIUM_ARGS });
  return {
    url: server.url,
    async close() {
      await browser.close();
      await server.close();
    },
    /**
     * A fresh page (own storage). With `bridge`, a stand-in for the shell's
     * bridge object is injected before the page's script runs: it records every
     * call in window.__calls and answers from the table, name → { resolve },
     * { reject } (sent as is, like the shell's error texts) or
     * { lookup: { arg, values } } (the value under that argument, else null)
     * or { pending: true } (never settles) or { deferred: true } (waits until
     * the test settles it with settleCall).
     * The table stays reachable as window.__bridgeTable, so a test may change
     * an answer midway. `context` adds options of the browser context (a time
     * zone, say).
     */
    async newPage({ bridge, viewport = { width: 1280, height: 800 }, context: contextOptions = {} } = {}) {
      const context = await browser.newContext({ viewport, ...contextOptions });
      const page = await context.newPage();
      await page.addInitScript(countPostedMessages);
      const problems = [];
      page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
      page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
      });
      if (bridge) {
        await page.addInitScript((table) => {
          window.__calls = [];
          window.__deferred = [];
          window.__bridgeTable = table;
          window.__ORVANE__ = {
            invoke(name, args) {
              window.__calls.push({ name, args: JSON.parse(JSON.stringify(args)) });
              const entry = window.__bridgeTable[name];
              if (!entry) return Promise.reject(`Command ${name} not found`);
              if ('reject' in entry) return Promise.reject(entry.reject);
              if ('pending' in entry) return new Promise(() => {});
              if ('deferred' in entry) return new Promise((resolve, reject) => window.__deferred.push({ name, resolve, reject }));
              if ('lookup' in entry) return Promise.resolve(entry.lookup.values[args[entry.lookup.arg]] ?? null);
              return Promise.resolve(entry.resolve);
            },
          };
        }, bridge);
      }
      return { page, context, problems, calls: () => page.evaluate(() => window.__calls) };
    },
  };
}

/**
 * Counts the messages posted through a MessageChannel and not yet handled. React renders, and runs
 * the effects of a render, in tasks it posts itself that way; so when none is waiting, the page has
 * done all it will do about what has happened so far. Run before the page's own script.
 */
function countPostedMessages() {
  const Native = window.MessageChannel;
  const onmessage = Object.getOwnPropertyDescriptor(MessagePort.prototype, 'onmessage');
  window.__postedMessages = 0;
  window.MessageChannel = function MessageChannel() {
    const channel = new Native();
    for (const port of [channel.port1, channel.port2]) {
      const post = port.postMessage.bind(port);
      port.postMessage = (...args) => {
        window.__postedMessages += 1;
        post(...args);
      };
      let handler = null;
      Object.defineProperty(port, 'onmessage', {
        get: () => handler,
        set(listener) {
          handler = listener;
          onmessage.set.call(port, listener && ((event) => {
            try {
              return listener.call(port, event);
            } finally {
              window.__postedMessages -= 1;
            }
          }));
        },
      });
    }
    return channel;
  };
}

/**
 * Waits until the page has done all it will do about what has happened so far: the replies settled
 * and the clicks made have had every effect they are going to have (a command sent, a screen
 * changed). A check that something did not happen waits for this, never for a time. Replies still
 * held back by the test are, of course, not waited for.
 */
export async function settled(page) {
  await page.waitForFunction(() => window.__postedMessages === 0);
}

/**
 * Waits until nothing under the selector moves any more: its animations and transitions have all
 * ended (an endless one, a blinking cursor say, must be gone). For a screenshot of a still picture.
 */
export async function stillness(page, selector) {
  await page.waitForFunction(
    (s) => document.querySelector(s)?.getAnimations({ subtree: true }).every((a) => a.playState === 'finished'),
    selector,
  );
}

/**
 * Settles the oldest waiting call of a { deferred: true } command: with
 * { resolve: value } (null when left out) or { reject: text }. Waits for the
 * call to be made first.
 */
export async function settleCall(page, name, outcome = {}) {
  await page.waitForFunction((n) => window.__deferred.some((d) => d.name === n), name);
  await page.evaluate(
    ([n, o]) => {
      const i = window.__deferred.findIndex((d) => d.name === n);
      const [call] = window.__deferred.splice(i, 1);
      if ('reject' in o) call.reject(o.reject);
      else call.resolve(o.resolve ?? null);
    },
    [name, outcome],
  );
}

/**
 * The texts of a locator's elements once they equal `expected`, or whatever they are when the
 * time runs out (for the caller's assertion to show): lists filled by an asynchronous read
 * may still be empty when the page's heading is already there.
 */
export async function textsOnceEqual(locator, expected, timeout = 30_000) {
  const end = Date.now() + timeout;
  for (;;) {
    const texts = await locator.allTextContents();
    if (JSON.stringify(texts) === JSON.stringify(expected) || Date.now() > end) return texts;
    await new Promise((r) => setTimeout(r, 50));
  }
}

/**
 * Counts the one-second intervals the page starts, for tests that run a fake clock: a countdown's
 * interval starts in an effect just after its first figure shows, so a test waits for it
 * (`oneSecondIntervalStarted`) before moving the clock on. Call before the page loads.
 */
export async function countOneSecondIntervals(page) {
  await page.addInitScript(() => {
    const setInterval = window.setInterval;
    window.__oneSecondIntervals = 0;
    window.setInterval = (fn, ms, ...rest) => {
      if (ms === 1000) window.__oneSecondIntervals += 1;
      return setInterval.call(window, fn, ms, ...rest);
    };
  });
}

export const oneSecondIntervals = (page) => page.evaluate(() => window.__oneSecondIntervals);

/** Waits until more one-second intervals have started than `before`. */
export async function oneSecondIntervalStarted(page, before) {
  await page.waitForFunction((n) => window.__oneSecondIntervals > n, before);
}

export async function screenshot(page, name) {
  mkdirSync(ARTIFACTS, { recursive: true });
  await page.screenshot({ path: join(ARTIFACTS, `${name}.png`), fullPage: true });
}

export async function signIn(page, username, password) {
  await page.getByLabel('Username').fill(username);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign In' }).click();
}

// ---- a signed-in teacher on one screen ----

/** An empty school, for the dashboard a teacher lands on after signing in. */
export const DASHBOARD_READS = {
  get_class_overview: { resolve: null },
  get_all_students: { resolve: [] },
};

export const TEACHER_USER = {
  id: 'user-teacher-1',
  username: 'teacher',
  full_name: 'Mrs. Folake Adebayo',
  role: 'teacher',
  student_id: null,
  created_at: '2026-01-01T08:00:00+00:00',
};

/**
 * A scripted bridge that signs the teacher in and answers the layout's settings reads and the dashboard's
 * reads (the teacher lands there first), plus `table`.
 */
export function teacherBridge(table = {}) {
  return {
    login: { resolve: { user: TEACHER_USER, success: true, message: 'Login successful' } },
    get_setting: { resolve: null },
    set_setting: { resolve: null },
    ...DASHBOARD_READS,
    ...table,
  };
}

/**
 * Signs the teacher in (demo password; a scripted bridge answers from teacherBridge) and opens `path`
 * through the page's own router: loading an address anew would sign out again.
 */
export async function openAsTeacher(page, url, path) {
  await page.goto(`${url}/login`);
  await signIn(page, 'teacher', 'mentor4821');
  await page.waitForURL('**/dashboard');
  await page.evaluate((to) => {
    history.pushState(null, '', to);
    dispatchEvent(new PopStateEvent('popstate'));
  }, path);
  await page.waitForURL(`**${path}`);
  // The address changes before the screen does: the dashboard stays until the new screen replaces it.
  if (!path.startsWith('/dashboard')) {
    await page.getByRole('heading', { level: 1, name: 'Dashboard', exact: true }).waitFor({ state: 'detached' });
  }
}

/** The calls of the named commands only, as [name, args]. */
export function callsOf(calls, ...names) {
  return calls.filter((c) => names.includes(c.name)).map((c) => [c.name, c.args]);
}
