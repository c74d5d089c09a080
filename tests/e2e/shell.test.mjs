// The window's shell as a boundary: what the page may reach through the bridge, where the web view may
// connect, which addresses it may show, and calls it cannot read.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { mkdir, readFile, writeFile, chmod } from 'node:fs/promises';
import { execFileSync, spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
  REPO, childPids, copyProgram, fakeOllama, invoke, makeHome, openWindow, saveScreenshot, seedDatabase, signIn,
  startServer, waitUntil,
} from './lib/app.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A TCP listener on the loopback address that counts the connections made to it, whatever their protocol.
async function listen() {
  let connections = 0;
  const server = createServer((socket) => {
    connections++;
    socket.destroy();
  });
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return {
    port: server.address().port,
    connections: () => connections,
    close: () => new Promise((r) => server.close(r)),
  };
}

// Puts a link into the page and clicks it with the pointer, as a user would.
async function clickLink(window, href, target = '') {
  await window.execute(`
    const [href, target] = arguments;
    document.getElementById('test-link')?.remove();
    const link = document.createElement('a');
    link.id = 'test-link';
    link.href = href;
    if (target) { link.target = target; link.rel = 'noopener noreferrer'; }
    link.textContent = 'Open';
    link.style.cssText = 'position:fixed;top:10px;left:10px;z-index:99999;padding:20px;background:#fff';
    document.body.append(link);`, href, target);
  await window.click(await window.find('#test-link'));
}

// The default browser of the test's HOME: a program that writes the address it is given to a file.
async function fakeBrowser(home) {
  const opened = join(home.root, 'browser-opened.txt');
  const bin = join(home.root, 'browser-bin');
  await mkdir(bin, { recursive: true });
  await writeFile(join(bin, 'fake-browser'), `#!/bin/sh\nprintf '%s\\n' "$1" >> '${opened}'\n`);
  await chmod(join(bin, 'fake-browser'), 0o755);
  const applications = join(home.env.XDG_DATA_HOME, 'applications');
  await mkdir(applications, { recursive: true });
  await writeFile(join(applications, 'fake-browser.desktop'),
    `[Desktop Entry]\nType=Application\nName=Fake Browser\nExec=${join(bin, 'fake-browser')} %u\n` +
    'MimeType=x-scheme-handler/http;x-scheme-handler/https;\n');
  await mkdir(home.env.XDG_CONFIG_HOME, { recursive: true });
  await writeFile(join(home.env.XDG_CONFIG_HOME, 'mimeapps.list'),
    '[Default Applications]\nx-scheme-handler/https=fake-browser.desktop\nx-scheme-handler/http=fake-browser.desktop\n');
  return async () => (existsSync(opened) ? (await readFile(opened, 'utf8')).split('\n').filter(Boolean) : []);
}

describe('the window as a boundary', () => {
  let home;
  let window;
  let browserOpened;
  before(async () => {
    home = await makeHome();
    browserOpened = await fakeBrowser(home);
    window = await openWindow(home);
  });
  after(async () => {
    await window?.close();
    await home?.cleanup();
  });

  it('makes no connection when a link to an outside address is clicked, and stays on the app', async () => {
    const listener = await listen();
    try {
      for (const scheme of ['http', 'https']) {
        await clickLink(window, `${scheme}://127.0.0.1:${listener.port}/lesson`);
        await sleep(1000);
        assert.equal(listener.connections(), 0, `a connection after the ${scheme} link was clicked`);
        assert.match(await window.url(), /^app:\/\/localhost\//);
      }
    } finally {
      await listener.close();
    }
  });

  it('opens an https link meant for a new window in the default browser, never in the app', async () => {
    const listener = await listen();
    try {
      const address = `https://127.0.0.1:${listener.port}/results?search_query=Fractions+lesson`;
      await clickLink(window, address, '_blank');
      // The link is handed over in the very step that refuses it in the app: once the browser has it,
      // the app has decided.
      await waitUntil(async () => (await browserOpened()).length > 0, { what: 'the default browser' });
      assert.deepEqual(await browserOpened(), [address]);
      assert.equal(listener.connections(), 0);
      assert.match(await window.url(), /^app:\/\/localhost\//);
      assert.deepEqual(await window.cmd('GET', '/window/handles').then((h) => h.length), 1);
    } finally {
      await listener.close();
    }
  });

  it('answers no command posted to the message channel from a frame, nor from outside invoke', async () => {
    const answers = await window.executeAsync(`
      const done = arguments[0];
      const frame = document.createElement('iframe');
      document.body.append(frame);
      const post = (w) => {
        const channel = w.webkit?.messageHandlers?.orvane;
        if (!channel) return Promise.resolve('no channel');
        return channel.postMessage(JSON.stringify({ name: 'get_setting', args: { key: 'school_name' } }))
          .then((value) => 'answered ' + value, (error) => 'refused');
      };
      Promise.all([post(frame.contentWindow), post(window)]).then((r) => { frame.remove(); done(r); });`);
    for (const answer of answers) assert.doesNotMatch(answer, /answered/);
    // The page's own bridge still answers.
    assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' });
  });

  it('refuses to show another host of the app scheme', async () => {
    await window.execute('window.location.href = "app://elsewhere/";');
    await sleep(500);
    assert.match(await window.url(), /^app:\/\/localhost\//);
    assert.equal(await window.execute('return typeof window.__ORVANE__?.invoke;'), 'function');
  });

  it('survives a call nested 200,000 deep, refuses deep calls alone, and answers the next ones', async () => {
    // The page's JSON.stringify gives up long before 200,000 levels: the text goes straight to the channel,
    // as any script of the page could send it, and is refused unread.
    const raw = await window.executeAsync(`
      const done = arguments[0];
      const depth = 200000;
      const text = JSON.stringify({ name: 'get_setting', args: { key: '@' } })
        .replace('"@"', '['.repeat(depth) + ']'.repeat(depth) + ',"x":1');
      window.webkit.messageHandlers.orvane.postMessage(text).then(() => done('answered'), (e) => done(e.message));`);
    assert.equal(raw, '"The command call did not come from the app\'s page."');
    // Through the bridge, calls made together travel together, and a deep one is refused on its own. The
    // call is the first level, its arguments the second; 127 levels in all pass.
    const answers = await window.executeAsync(`
      const done = arguments[0];
      const nested = (depth) => { let key = []; for (let i = 1; i < depth; i++) key = [key]; return key; };
      const invoke = window.__ORVANE__.invoke;
      Promise.allSettled([
        invoke('get_setting', { key: 'school_name' }),
        invoke('get_setting', { key: nested(2000), x: 1 }),
        invoke('get_setting', { key: nested(126), x: 1 }),
        invoke('get_setting', { key: nested(125) }),
        invoke('get_student', {}),
      ]).then((results) => done(results.map((r) => r.value ?? r.reason)));`);
    assert.deepEqual(answers.slice(0, 3), [
      'Orvane Demo School',
      'The command call nests arrays and objects more than 127 deep.',
      'The command call nests arrays and objects more than 127 deep.',
    ]);
    assert.match(answers[3], /^invalid args `key` for command `get_setting`: invalid type: sequence/);
    assert.equal(answers[4], 'invalid args `studentId` for command `get_student`: command get_student missing required key studentId');
    assert.deepEqual(await invoke(window, 'get_setting', { key: 'school_name' }), { value: 'Orvane Demo School' });
  });

  it('names the whole command in the refusal of a name holding NUL', async () => {
    assert.deepEqual(await invoke(window, 'get_setting\u0000x', {}), {
      error: 'Command get_setting\u0000x not found',
      type: 'string',
    });
  });
});

describe('the demo passwords', () => {
  it('seed the accounts but reach no child process: not the model server, not the web view\'s', async () => {
    const home = await makeHome({ ORVANE_DEMO_TEACHER_PASSWORD: 'staffroom-2291' });
    const silent = await startServer();
    home.env.OLLAMA_HOST = silent.url;
    await silent.close(); // nothing answers there, so the program starts `ollama serve`
    const ollama = await fakeOllama(home);
    let window;
    try {
      window = await openWindow(home);
      const login = await invoke(window, 'login', { username: 'teacher', password: 'staffroom-2291' });
      assert.equal(login.value?.success, true);
      await waitUntil(async () => (await ollama.servePid()) !== null, { what: 'ollama serve' });
      const [app] = childPids(window.driver.pid);
      const descendants = [];
      const walk = (pid) => childPids(pid).forEach((child) => (descendants.push(child), walk(child)));
      walk(app);
      assert.ok(descendants.includes(await ollama.servePid()));
      assert.ok(descendants.length >= 3, `only ${descendants.length} processes below the program`);
      for (const pid of descendants) {
        const environment = readFileSync(`/proc/${pid}/environ`, 'utf8');
        assert.ok(environment.includes('HOME='), `no environment read for ${pid}`);
        assert.doesNotMatch(environment, /ORVANE_DEMO_/, readFileSync(`/proc/${pid}/comm`, 'utf8'));
      }
    } finally {
      await window?.close().catch(() => {});
      await home.cleanup();
    }
  });
});

describe('commands sent while start-up still prepares the database', () => {
  it('wait for it, in order, and are answered as usual once it is ready', async () => {
    const home = await makeHome();
    let window;
    try {
      // The default pack, the last of the database's start-up steps, is read from a pipe that stays
      // empty until the test fills it: the page is up long before the database is ready.
      const { binary, resources } = await copyProgram(home);
      const pack = join(resources, 'default_curriculum_pack.json');
      execFileSync('mkfifo', [pack]);
      window = await openWindow(home, { binary });
      await window.execute(`
        window.__answers = [];
        const note = (label) => (value) => window.__answers.push([label, value]);
        const bridge = window.__ORVANE__;
        bridge.invoke('get_setting', { key: 'school_name' }).then(note('school'), note('refused'));
        bridge.invoke('login', { username: 'teacher', password: 'mentor4821' }).then((r) => note('login')(r.success), note('refused'));
        bridge.invoke('get_student', {}).then(note('unexpected'), note('student'));
        // A message without the page's key is refused at once, ready or not: once that refusal is back,
        // the three calls before it have reached the program.
        window.webkit.messageHandlers.orvane.postMessage('{}').then(note('marker'), () => (window.__refused = true));`);
      await window.waitFor('return window.__refused === true;', { what: 'the refusal' });
      assert.deepEqual(await window.execute('return window.__answers;'), []);
      assert.doesNotMatch(window.output, /Seeded \d+ curriculum documents/);

      await writeFile(pack, await readFile(join(REPO, 'resources/default_curriculum_pack.json')));
      await window.waitFor('return window.__answers.length === 3;', { what: 'the answers' });
      assert.deepEqual(await window.execute('return window.__answers;'), [
        ['school', 'Orvane Demo School'],
        ['login', true],
        ['student', 'invalid args `studentId` for command `get_student`: command get_student missing required key studentId'],
      ]);
      assert.match(window.output, /Seeded \d+ curriculum documents from bundled pack/);
    } finally {
      await window?.close();
      await home.cleanup();
    }
  });
});

describe('a start beside another program that holds the whole database file', () => {
  it('shows the sign-in page at once, and signing in waits without a word until the other program lets go', async () => {
    const home = await makeHome();
    seedDatabase(home, '');  // the database as a first start leaves it
    // Another program's exclusive transaction holds the whole file, readers kept out, as a large pack
    // import does once its write outgrows its cache.
    const holder = spawn('sqlite3', [join(home.dataDir, 'orvane.db')], { stdio: ['pipe', 'pipe', 'inherit'] });
    let said = '';
    holder.stdout.on('data', (chunk) => (said += chunk));
    const ended = new Promise((resolve) => holder.on('exit', resolve));
    let window;
    try {
      holder.stdin.write("BEGIN EXCLUSIVE;\nINSERT INTO settings (key, value) VALUES ('import', 'running');\nSELECT 'held';\n");
      await waitUntil(() => said.includes('held'), { what: 'the other program to hold the file' });

      window = await openWindow(home);
      await signIn(window, 'teacher', 'mentor4821');
      await window.waitFor(`return document.querySelector('button[type="submit"]')?.textContent === 'Signing in...';`,
        { what: 'the sign-in under way' });
      await saveScreenshot(window, 'window-start-behind-a-held-database');
      // However long the other program holds the file, the sign-in neither ends nor says anything.
      assert.equal(await window.execute(`return location.pathname + ' | ' +
        document.querySelector('button[type="submit"]')?.textContent + ' | ' + document.querySelectorAll('[role="alert"]').length;`),
        '/login | Signing in... | 0');

      holder.stdin.end('COMMIT;\n');
      await ended;
      await window.waitFor(`return location.pathname === '/dashboard';`, { what: 'the dashboard' });
    } finally {
      holder.kill();
      await window?.close();
      await home.cleanup();
    }
  });
});
