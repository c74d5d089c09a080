// A scripted bridge for the teacher screens' tests: like the harness's, it records every call in
// window.__calls and answers from a table, and it can also answer in turn ({ sequence: [a, b] }, the
// last one repeated) or hold a call until the test settles it ({ hold: true }; see `settle`), and a
// lookup may refuse some values ({ lookup: { arg, values, rejects: { value: text } } }).

import { DASHBOARD_READS, TEACHER_USER as TEACHER, signIn } from './harness.mjs';

export { TEACHER };

/** What every signed-in teacher page needs: sign-in, the settings the layout reads and the dashboard's reads. */
export const SIGNED_IN = {
  login: { resolve: { user: TEACHER, success: true, message: 'Login successful' } },
  get_setting: { lookup: { arg: 'key', values: {} } },
  ...DASHBOARD_READS,
};

function installBridge(table) {
  window.__calls = [];
  window.__held = {};
  window.__table = table;
  window.__ORVANE__ = {
    invoke(name, args) {
      window.__calls.push({ name, args: JSON.parse(JSON.stringify(args)) });
      (window.__firstAt ??= {})[name] ??= performance.now();
      const entry = window.__table[name];
      if (!entry) return Promise.reject(`Command ${name} not found`);
      if ('reject' in entry) return Promise.reject(entry.reject);
      if ('hold' in entry) {
        return new Promise((resolve, reject) => (window.__held[name] ??= []).push({ args, resolve, reject }));
      }
      if ('sequence' in entry) {
        const next = entry.sequence.length > 1 ? entry.sequence.shift() : entry.sequence[0];
        return Promise.resolve(next);
      }
      if ('lookup' in entry) {
        const key = args[entry.lookup.arg];
        if (entry.lookup.rejects && key in entry.lookup.rejects) return Promise.reject(entry.lookup.rejects[key]);
        return Promise.resolve(entry.lookup.values[key] ?? null);
      }
      return Promise.resolve(entry.resolve);
    },
  };
}

/**
 * A page of the built interface with the scripted bridge, signed in as the teacher and at `path`.
 * `table` entries override SIGNED_IN's; `init` is a further script run before the page's own.
 */
export async function teacherPage(harness, table, path = '/dashboard', { init, ...options } = {}) {
  const opened = await harness.newPage(options);
  const { page } = opened;
  await page.addInitScript(installBridge, { ...SIGNED_IN, ...table });
  if (init) await page.addInitScript(init);
  await page.goto(`${harness.url}/login`);
  await signIn(page, 'teacher', 'mentor4821');
  await page.waitForURL('**/dashboard');
  let since = 0;
  if (path !== '/dashboard') {
    // Moving inside the page keeps the signed-in user, as a click on a link would.
    await page.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor();
    since = await page.evaluate((to) => {
      history.pushState(null, '', to);
      dispatchEvent(new PopStateEvent('popstate'));
      return window.__calls.length;
    }, path);
    await page.waitForURL(`**${path}`);
  }
  return {
    ...opened,
    /** The calls at `path`, as [name, args], leaving out sign-in and the layout's settings reads. */
    sent: async (...names) =>
      (await page.evaluate(() => window.__calls))
        .slice(since)
        .filter(({ name }) => (names.length ? names.includes(name) : name !== 'login' && name !== 'get_setting'))
        .map(({ name, args }) => [name, args]),
    /** Settles the `index`th held call of `name` with a value, or rejects it with `{ reject }`. */
    settle: (name, index, outcome) =>
      page.evaluate(
        ([n, i, o]) => {
          const call = window.__held[n]?.[i];
          if (!call) throw new Error(`no held call ${n}[${i}]`);
          if (o && typeof o === 'object' && 'reject' in o) call.reject(o.reject);
          else call.resolve(o);
        },
        [name, index, outcome],
      ),
    held: (name) => page.evaluate((n) => (window.__held[n] ?? []).map((c) => c.args), name),
    /** Changes how a command answers from now on. */
    script: (name, entry) => page.evaluate(([n, e]) => (window.__table[n] = e), [name, entry]),
  };
}
