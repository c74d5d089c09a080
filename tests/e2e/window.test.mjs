// The real window: orvanedesk --automation under Xvfb, driven through WebKitWebDriver.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
  BINARY, childPids, copyProgram, fakeOllama, invoke, isRunning, makeHome, openWindow, saveScreenshot, signIn, startServer,
  waitUntil,
} from './lib/app.mjs';

const SEEDED_PACK = /^INFO app_lib: Seeded (\d+) curriculum documents from bundled pack$/m;
const PACK_NOT_LOADED = /^WARN app_lib: Bundled curriculum pack not loaded: .+$/gm;

describe('first start with an empty home', () => {
  let home;
  let window;
  let slowServer;
  let holding = false;
  const held = [];
  const answerModels = (res) => res.setHeader('Content-Type', 'application/json').end('{"models":[]}');
  before(async () => {
    // The model server address answers its model list at once, or, while a test holds it, when the test
    // lets it go: the connectivity check is then an asynchronous command in flight.
    slowServer = await startServer((req, res) => (holding ? held.push(res) : answerModels(res)));
    home = await makeHome();
    home.env.OLLAMA_HOST = slowServer.url;
    window = await openWindow(home);
  });
  after(async () => {
    await window?.close();
    held.splice(0).forEach(answerModels);
    await slowServer?.close();
    await home?.cleanup();
  });

  it('creates orvane.db, seeds the demo school and loads the default pack', async () => {
    assert.ok(existsSync(join(home.dataDir, 'orvane.db')));
    assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' });
    const seeded = window.output.match(SEEDED_PACK);
    assert.ok(seeded && Number(seeded[1]) > 0, `no pack line in:\n${window.output}`);
  });

  it('shows the sign-in screen in a centred 1280 × 800 window that cannot shrink below 900 × 600', async () => {
    await window.waitFor(`return [...document.querySelectorAll('h1,h2,h3')].some((h) => h.textContent.includes('Welcome Back'));`,
      { what: 'the sign-in screen' });
    await saveScreenshot(window, 'window-sign-in');

    const tree = execFileSync('xwininfo', ['-root', '-tree'], { env: home.env, encoding: 'utf8' });
    const line = tree.split('\n').find((l) => l.includes('"Orvane AI Tutor"') && l.includes('1280x800'));
    assert.ok(line, `no 1280x800 window titled "Orvane AI Tutor" in:\n${tree}`);
    const screen = execFileSync('xwininfo', ['-root'], { env: home.env, encoding: 'utf8' });
    const [, sw, sh] = screen.match(/Width: (\d+)[\s\S]*Height: (\d+)/);
    const [, x, y] = line.match(/1280x800\+(\d+)\+(\d+)/);
    assert.deepEqual([Number(x), Number(y)], [(sw - 1280) / 2, (sh - 800) / 2]);
    const hints = execFileSync('xprop', ['-id', line.trim().split(' ')[0], 'WM_NORMAL_HINTS'], { env: home.env, encoding: 'utf8' });
    assert.match(hints, /minimum size: 900 by 600/);
  });

  it('signs the demo teacher in with real clicks and keys', async () => {
    await signIn(window, 'teacher', 'mentor4821');
    // Only a signed-in teacher gets past the role gate to the dashboard.
    await window.waitFor(`return location.pathname === '/dashboard' &&
      [...document.querySelectorAll('h1')].some((h) => h.textContent === 'Dashboard');`, { what: 'the dashboard' });
    await saveScreenshot(window, 'window-teacher-dashboard');
  });

  it('rejects an unknown command with the plain text', async () => {
    assert.deepEqual(await invoke(window, 'nope', {}), { error: 'Command nope not found', type: 'string' });
    assert.deepEqual(await invoke(window, 'get_student', {}), {
      error: 'invalid args `studentId` for command `get_student`: command get_student missing required key studentId',
      type: 'string',
    });
  });

  it('answers a sync call while two slow async calls are in flight', async () => {
    holding = true;
    const before = slowServer.requests.length;
    await window.execute(`
      window.__order = [];
      const note = (label) => (value) => window.__order.push([label, value]);
      [1, 2].forEach(() => window.__ORVANE__.invoke('check_connectivity').then(note('slow'), note('slow failed')));
      window.__ORVANE__.invoke('get_setting', { key: 'school_name' }).then(note('sync'), note('sync failed'));`);
    // Both checks wait at the model server, and the sync call is answered meanwhile. (Each check gives up
    // after its 3 s, so the replies are let go as soon as that is seen.)
    await waitUntil(() => slowServer.requests.length >= before + 2, { what: 'the two checks at the model server' });
    await window.waitFor('return window.__order.length > 0;', { what: 'the sync answer' });
    holding = false;
    held.splice(0).forEach(answerModels);
    await window.waitFor('return window.__order.length === 3;', { what: 'the checks\' answers' });
    assert.deepEqual(await window.execute('return window.__order;'),
      [['sync', 'Orvane Demo School'], ['slow', true], ['slow', true]]);
  });

  it('serves the page at any route, with the content security policy, also on reload', async () => {
    const served = await window.executeAsync(`
      const done = arguments[0];
      Promise.all(['/dashboard', '/index.html', '/assets/no-such-file.js'].map(async (path) => {
        const res = await fetch(path);
        return { status: res.status, type: res.headers.get('content-type'), policy: res.headers.get('content-security-policy'),
                 page: (await res.text()).includes('<div id="root"></div>') };
      })).then(done, (error) => done(String(error)));`);
    const policy = "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; connect-src 'self'; " +
      "media-src 'self' blob:; img-src 'self' data: blob:";
    for (const answer of served) assert.deepEqual(answer, { status: 200, type: 'text/html', policy, page: true });

    // Reloading a route the interface does not let a visitor stay on: the page loads again and
    // sends the visitor to sign in.
    await window.navigate('app://localhost/dashboard');
    await window.refresh();
    const page = await window.waitFor(
      `return document.readyState === 'complete' && document.getElementById('root')?.childElementCount > 0 &&
              { title: document.title, bridge: typeof window.__ORVANE__?.invoke, path: location.pathname };`,
      { what: 'the page after a reload at /dashboard' });
    assert.deepEqual(page, { title: 'Orvane - AI Tutor', bridge: 'function', path: '/login' });
  });

  it('saves a text made in memory as a download, under its name', async () => {
    await window.execute(`
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob(['Fractions: halves and quarters'], { type: 'text/plain' }));
      link.download = 'lesson-note-Fractions.txt';
      document.body.append(link);
      link.click();
      link.remove();`);
    // The user's download folder, which is HOME itself when none is configured.
    const saved = [join(home.root, 'Downloads'), home.root].map((dir) => join(dir, 'lesson-note-Fractions.txt'));
    await waitUntil(() => saved.some(existsSync), { what: 'the downloaded file' });
    assert.equal(await readFile(saved.find(existsSync), 'utf8'), 'Fractions: halves and quarters');
  });

  it('refuses images and connections to other origins, and navigation away from the app', async () => {
    const other = await startServer();
    try {
      const result = await window.executeAsync(`
        const [otherUrl, done] = arguments;
        const violations = [];
        document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
        const load = (src) => new Promise((resolve) => {
          const img = new Image();
          img.onload = () => resolve('loaded');
          img.onerror = () => resolve('refused');
          img.src = src;
        });
        const pixel = 'data:image/gif;base64,R0lGODlhAQABAAAAACH5BAEKAAEALAAAAAABAAEAAAICTAEAOw==';
        Promise.all([
          load(otherUrl + '/thumbnail.jpg'),
          load(pixel),
          fetch(otherUrl + '/api').then(() => 'connected', () => 'refused'),
        ]).then(([remote, data, connect]) => done({ remote, data, connect, violations }));`, other.url);
      assert.equal(result.remote, 'refused');
      assert.equal(result.data, 'loaded');
      assert.equal(result.connect, 'refused');
      assert.ok(result.violations.some((d) => d.startsWith('img-src')), JSON.stringify(result.violations));

      await window.execute('window.location.href = arguments[0] + "/elsewhere";', other.url);
      await new Promise((r) => setTimeout(r, 500));
      assert.match(await window.url(), /^app:\/\/localhost\//);
      assert.deepEqual(other.requests, []);
    } finally {
      await other.close();
    }
  });

});

describe('a second start', () => {
  it('keeps the records and the page\'s local storage, and imports no pack again', async () => {
    const home = await makeHome();
    let window;
    try {
      window = await openWindow(home);
      assert.match(window.output, SEEDED_PACK);
      await invoke(window, 'set_setting', { key: 'school_name', value: 'Ikoyi Model School' });
      await window.execute(`localStorage.setItem('orvane-settings', '{"state":{"theme":"light"},"version":0}');`);
      await window.close();

      window = await openWindow(home);
      assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Ikoyi Model School' });
      assert.equal(await window.execute(`return localStorage.getItem('orvane-settings');`),
        '{"state":{"theme":"light"},"version":0}');
      assert.doesNotMatch(window.output, SEEDED_PACK);
    } finally {
      await window?.close();
      await home.cleanup();
    }
  });
});

describe('start-up problems', () => {
  it('fails with "Failed to open database" when the data directory cannot be written', async () => {
    const home = await makeHome();
    try {
      // A data directory inside a plain file can be neither created nor written, not even by root.
      await writeFile(join(home.root, 'not-a-folder'), '');
      home.env.XDG_DATA_HOME = join(home.root, 'not-a-folder', 'data');
      const child = spawn(BINARY, [], { env: home.env, stdio: ['ignore', 'ignore', 'pipe'] });
      let stderr = '';
      child.stderr.on('data', (d) => (stderr += d));
      const status = await new Promise((r) => child.on('exit', r));
      assert.notEqual(status, 0);
      assert.match(stderr, /Failed to open database: /);
    } finally {
      await home.cleanup();
    }
  });

  it('goes on after one warn line when the default pack is corrupt and the knowledge base empty', async () => {
    const home = await makeHome();
    let window;
    try {
      const { binary, resources } = await copyProgram(home);
      await writeFile(join(resources, 'default_curriculum_pack.json'), '{"name": "broken", "documents": [');
      window = await openWindow(home, { binary });
      assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' });
      assert.equal(window.output.match(PACK_NOT_LOADED)?.length, 1, window.output);
      assert.doesNotMatch(window.output, SEEDED_PACK);
    } finally {
      await window?.close();
      await home.cleanup();
    }
  });
});

describe('installed with cmake --install', () => {
  it('finds its resources under share/orvanedesk', async () => {
    const home = await makeHome();
    let window;
    try {
      const prefix = join(home.root, 'prefix');
      execFileSync('cmake', ['--install', dirname(BINARY), '--prefix', prefix], { stdio: 'ignore' });
      assert.ok(existsSync(join(prefix, 'share/orvanedesk/default_curriculum_pack.json')));
      window = await openWindow(home, { binary: join(prefix, 'bin/orvanedesk') });
      assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' });
      assert.match(window.output, SEEDED_PACK);
    } finally {
      await window?.close();
      await home.cleanup();
    }
  });
});

describe('the model server at start and exit', () => {
  it('starts `ollama serve` when nothing answers, and stops it when the window closes', async () => {
    const home = await makeHome();
    const silent = await startServer();
    const address = silent.url;
    await silent.close(); // a port on which nothing listens
    home.env.OLLAMA_HOST = address;
    const ollama = await fakeOllama(home);
    let window;
    try {
      window = await openWindow(home);
      await waitUntil(async () => (await ollama.servePid()) !== null, { what: 'ollama serve' });
      const serve = await ollama.servePid();
      assert.ok(isRunning(serve));
      const [app] = childPids(window.driver.pid);
      await window.cmd('DELETE', '/window');
      await waitUntil(() => !isRunning(app), { what: 'the program to end' });
      await waitUntil(() => !isRunning(serve), { what: 'ollama serve to be stopped' });
    } finally {
      await window?.close().catch(() => {});
      await home.cleanup();
    }
  });

  it('reuses a server that already answers and stops nothing', async () => {
    const home = await makeHome();
    const server = await startServer((req, res) => res.setHeader('Content-Type', 'application/json').end('{"models":[]}'));
    home.env.OLLAMA_HOST = server.url;
    const ollama = await fakeOllama(home);
    let window;
    try {
      window = await openWindow(home);
      const [app] = childPids(window.driver.pid);
      await window.cmd('DELETE', '/window');
      await waitUntil(() => !isRunning(app), { what: 'the program to end' });
      assert.equal(await ollama.servePid(), null);
      assert.ok(!(await ollama.calls()).some((c) => c.startsWith('serve')));
    } finally {
      await window?.close().catch(() => {});
      await server.close();
      await home.cleanup();
    }
  });
});
