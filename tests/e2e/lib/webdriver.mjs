// A small W3C WebDriver client for WebKitWebDriver driving the real Orvane window.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

async function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export class WebDriverError extends Error {}

// One WebKitWebDriver process and one session on it: the program started with --automation.
export class Session {
  static async start({ binary, args = ['--automation'], env }) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    const session = new Session(driver, `http://127.0.0.1:${port}`);
    driver.stdout.on('data', (d) => (session.output += d));
    driver.stderr.on('data', (d) => (session.output += d));
    driver.on('exit', () => (session.driverExited = true));
    try {
      const end = Date.now() + 30000;
      for (;;) {
        try {
          const res = await fetch(`${session.base}/status`);
          if (res.ok) break;
        } catch {
          /* not listening yet */
        }
        if (Date.now() > end || session.driverExited) throw new WebDriverError(`WebKitWebDriver did not start:\n${session.output}`);
        await sleep(50);
      }
      const reply = await session.request('POST', '/session', {
        capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args } } },
      });
      session.id = reply.sessionId;
      return session;
    } catch (error) {
      await session.close();
      throw error;
    }
  }

  constructor(driver, base) {
    this.driver = driver;
    this.base = base;
    this.output = '';
    this.driverExited = false;
    // How long a script may run in the page before the driver gives up on it: WebDriver's default.
    this.scriptTimeout = 30000;
  }

  // Lets scripts run for up to `ms` milliseconds (the session's script timeout).
  async setScriptTimeout(ms) {
    await this.cmd('POST', '/timeouts', { script: ms });
    this.scriptTimeout = ms;
  }

  async request(method, path, body) {
    const res = await fetch(this.base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      // A script's reply is awaited a while past its own limit, so that the driver reports a timeout.
      signal: AbortSignal.timeout(this.scriptTimeout + 15000),
    });
    const json = await res.json();
    if (!res.ok) throw new WebDriverError(`${method} ${path}: ${json.value?.error}: ${json.value?.message}`);
    return json.value;
  }

  cmd(method, path, body) {
    return this.request(method, `/session/${this.id}${path}`, body);
  }

  // Runs an async function body in the page; `done` is the last argument, as WebDriver gives it.
  executeAsync(body, ...args) {
    return this.cmd('POST', '/execute/async', { script: body, args });
  }

  execute(body, ...args) {
    return this.cmd('POST', '/execute/sync', { script: body, args });
  }

  // The first element matching a CSS selector, as a handle for click() and type().
  async find(selector) {
    const found = await this.cmd('POST', '/element', { using: 'css selector', value: selector });
    return Object.values(found)[0];
  }

  click(element) {
    return this.cmd('POST', `/element/${element}/click`, {});
  }

  type(element, text) {
    return this.cmd('POST', `/element/${element}/value`, { text });
  }

  async navigate(url) {
    return this.cmd('POST', '/url', { url });
  }

  async refresh() {
    return this.cmd('POST', '/refresh', {});
  }

  async url() {
    return this.cmd('GET', '/url');
  }

  // WebKitGTK takes the picture at the page's next rendering update, which an idle page never has: keep
  // the page repainting (an invisible opacity flicker) until the picture is taken.
  async screenshot() {
    await this.execute(`
      window.__keepPainting = true;
      const tick = () => {
        document.body.style.opacity = document.body.style.opacity === '0.999' ? '' : '0.999';
        if (window.__keepPainting) requestAnimationFrame(tick);
        else document.body.style.opacity = '';
      };
      requestAnimationFrame(tick);`);
    try {
      return Buffer.from(await this.cmd('GET', '/screenshot'), 'base64');
    } finally {
      await this.execute('window.__keepPainting = false;');
    }
  }

  async waitFor(body, { timeout = 30000, what = 'condition' } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await this.execute(body);
      if (value) return value;
      if (Date.now() > end) throw new WebDriverError(`timed out waiting for ${what}`);
      await sleep(50);
    }
  }

  // Ends the session, which closes the window, and stops the driver.
  async close() {
    try {
      if (this.id) await this.request('DELETE', `/session/${this.id}`);
    } finally {
      if (!this.driverExited) {
        const exited = new Promise((r) => this.driver.once('exit', r));
        this.driver.kill('SIGTERM');
        await exited;
      }
    }
  }
}
