// Start-up figures of the real window, beside the same built interface in headless Chromium.
// Run under Xvfb with the framebuffer in a file (scripts/measure-startup does both):
//   node measure.mjs FRAMEBUFFER_FILE [RUNS]
// The window's runs and Chromium's alternate, and each pair's ratio is printed beside the medians.
// For orvanedesk, on a first start with an empty HOME and on a later start with the same HOME: when its
// window first shows on screen, when the sign-in screen is painted (the "Sign In" button's green is on
// screen), and the total PSS of all its processes on the sign-in screen. For Chromium: the same page from
// a local server, until the sign-in button is painted, and the PSS of all Chromium's processes.
import { execFileSync, spawn } from 'node:child_process';
import { openSync, readSync, closeSync, readdirSync, readFileSync, statSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join } from 'node:path';
import { chromium } from 'playwright-core';
import { BINARY, REPO, childPids, makeHome } from './lib/app.mjs';

const [fbFile, runsArg] = process.argv.slice(2);
const RUNS = Number(runsArg ?? 5);
const SIGN_IN_GREEN = [0x2e, 0x7d, 0x32]; // the "Sign In" button

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The Xvfb screen as an XWD file: header, colour map, then 32-bit pixels.
function readScreen() {
  const fd = openSync(fbFile, 'r');
  try {
    const head = Buffer.alloc(100);
    readSync(fd, head, 0, 100, 0);
    const headerSize = head.readUInt32BE(0);
    const width = head.readUInt32BE(16);
    const height = head.readUInt32BE(20);
    const bytesPerLine = head.readUInt32BE(48);
    const colours = head.readUInt32BE(76);
    const pixels = Buffer.alloc(bytesPerLine * height);
    readSync(fd, pixels, 0, pixels.length, headerSize + colours * 12);
    return { width, height, bytesPerLine, pixels };
  } finally {
    closeSync(fd);
  }
}

// How many pixels of the screen are not black, and how many have the given colour (sampled every 2nd pixel).
function look(screen, [r, g, b]) {
  let lit = 0;
  let match = 0;
  for (let y = 0; y < screen.height; y += 2) {
    for (let x = 0; x < screen.width; x += 2) {
      const i = y * screen.bytesPerLine + x * 4; // BGRX
      const pb = screen.pixels[i], pg = screen.pixels[i + 1], pr = screen.pixels[i + 2];
      if (pr | pg | pb) lit++;
      if (pr === r && pg === g && pb === b) match++;
    }
  }
  return { lit, match };
}

function descendants(pid) {
  const all = [];
  const walk = (p) => childPids(p).forEach((c) => (all.push(c), walk(c)));
  walk(pid);
  return all;
}

function pssKiB(pids) {
  let total = 0;
  for (const pid of pids) {
    try {
      total += Number(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8').match(/^Pss:\s+(\d+) kB/m)[1]);
    } catch {
      /* ended */
    }
  }
  return total;
}

async function measureStart(home) {
  const start = performance.now();
  const child = spawn(BINARY, [], { env: home.env, stdio: 'ignore' });
  let shown = null;
  let painted = null;
  while (painted === null && performance.now() - start < 20000) {
    const { lit, match } = look(readScreen(), SIGN_IN_GREEN);
    const now = performance.now() - start;
    if (shown === null && lit > 1000) shown = now;
    if (match > 1000) painted = now;
    else await sleep(2);
  }
  await sleep(2000);
  const processes = [child.pid, ...descendants(child.pid)];
  const names = processes.map((p) => { try { return readFileSync(`/proc/${p}/comm`, 'utf8').trim(); } catch { return '?'; } });
  const pss = pssKiB(processes);
  child.kill('SIGTERM');
  await new Promise((r) => child.on('exit', r));
  await sleep(300);
  return { shown, painted, pss, names };
}

// A first start with an empty HOME, then a later start with the same HOME.
async function measureWindow() {
  const home = await makeHome({ ORVANE_LOG: '' });
  delete home.env.ORVANE_LOG;
  try {
    return { first: await measureStart(home), later: await measureStart(home) };
  } finally {
    await home.cleanup();
  }
}

function serveDist() {
  const dist = join(REPO, 'ui/dist');
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
    '.jpg': 'image/jpeg', '.woff2': 'font/woff2', '.woff': 'font/woff', '.ttf': 'font/ttf', '.png': 'image/png' };
  const server = createServer((req, res) => {
    let file = join(dist, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    try { if (!statSync(file).isFile()) throw 0; } catch { file = join(dist, 'index.html'); }
    res.setHeader('Content-Type', types[extname(file)] ?? 'application/octet-stream');
    res.end(readFileSync(file));
  });
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

async function measureChromium(url) {
  const profile = mkdtempSync(join(tmpdir(), 'orvane-chromium-'));
  const start = performance.now();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium', headless: true, viewport: { width: 1280, height: 800 } });
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url);
  await page.getByRole('button', { name: 'Sign In' }).waitFor();
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const painted = performance.now() - start;
  await sleep(2000);
  const processes = descendants(process.pid);
  const pss = pssKiB(processes);
  await context.close();
  rmSync(profile, { recursive: true, force: true });
  return { painted, pss, processes: processes.length };
}

const stripped = join(mkdtempSync(join(tmpdir(), 'orvane-strip-')), 'orvanedesk');
execFileSync('strip', ['-o', stripped, BINARY]);
const binaryMiB = statSync(stripped).size / 2 ** 20;

// The window and Chromium take turns, run by run (each pair in the other order from the last), so that
// a change of the machine's load between runs falls on both alike.
const server = await serveDist();
const url = `http://127.0.0.1:${server.address().port}/`;
const starts = [];
const browser = [];
for (let i = 0; i < RUNS; i++) {
  const pair = [async () => starts.push(await measureWindow()), async () => browser.push(await measureChromium(url))];
  if (i % 2) pair.reverse();
  for (const run of pair) await run();
}
server.close();

const ms = (x) => `${Math.round(x)} ms`;
const mb = (kib) => `${(kib / 1024).toFixed(0)} MB`;
const row = (label, values, format) =>
  console.log(`  ${label.padEnd(21)}${format(median(values))}   (runs: ${values.map((v) => Math.round(v)).join(', ')})`);
const ratios = (label, values) =>
  console.log(`  ${label.padEnd(21)}${median(values).toFixed(2)}×   (pairs: ${values.map((v) => v.toFixed(2)).join(', ')})`);
const load = readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
console.log(`orvanedesk (${RUNS} runs, median; WEBKIT_DISABLE_DMABUF_RENDERER=${process.env.WEBKIT_DISABLE_DMABUF_RENDERER ?? ''}; load average at the end ${load})`);
for (const kind of ['first', 'later']) {
  const window = starts.map((s) => s[kind]);
  console.log(kind === 'first' ? ' first start, empty HOME' : ' later start, same HOME');
  row('window on screen', window.map((w) => w.shown), ms);
  row('sign-in painted', window.map((w) => w.painted), ms);
  row('PSS, all processes', window.map((w) => w.pss / 1024), (v) => `${v.toFixed(0)} MB`);
}
console.log(`  processes            ${starts[0].first.names.join(', ')}`);
console.log(`  stripped binary      ${binaryMiB.toFixed(1)} MiB`);
console.log(`headless Chromium ${execFileSync('/usr/bin/chromium', ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim()}, same ui/dist (${RUNS} runs, median)`);
row('sign-in painted', browser.map((b) => b.painted), ms);
console.log(`  PSS, all processes   ${mb(median(browser.map((b) => b.pss)))}   (${browser[0].processes} processes)`);
console.log('sign-in painted, window / Chromium of the same pair (median)');
ratios('first start', starts.map((s, i) => s.first.painted / browser[i].painted));
ratios('later start', starts.map((s, i) => s.later.painted / browser[i].painted));
