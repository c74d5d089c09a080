// What the real-window classroom tests share: a stand-in spd-say first on the program's PATH, and the road
// from the teacher's sign-in to a class started on a topic.
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { signIn } from './app.mjs';

// A board step of a segment the fake model server writes.
export const step = (action, content, narration) => ({ action, content, narration });

// An element of the page by a script that finds it, as a handle for click() and type().
export async function element(window, script, { timeout } = {}) {
  const found = await window.waitFor(script, { what: script, timeout });
  return Object.values(found)[0];
}

// Puts a shell script as spd-say first on the PATH of the program the home is for.
export async function fakeSpdSay(home, script) {
  const bin = join(home.root, 'bin');
  await mkdir(bin);
  await writeFile(join(bin, 'spd-say'), script, { mode: 0o755 });
  home.env.PATH = `${bin}:${home.env.PATH}`;
}

// A stand-in spd-say that has spoken each text as soon as it is given; stopping ends at once. Returns a
// function that gives the texts spoken so far, in order.
export async function speakingSpdSay(home) {
  const log = join(home.root, 'spoken.log');
  // The text is the last argument; a line of the log each.
  await fakeSpdSay(home, `#!/bin/sh\n[ "$1" = "-w" ] || exit 0\nfor text; do :; done\nprintf '%s\\n' "$text" >> '${log}'\n`);
  return async () => (await readFile(log, 'utf8').catch(() => '')).split('\n').filter(Boolean);
}

// Signs the teacher in, opens Teach and starts the class on the topic.
export async function startClass(window, topic) {
  await signIn(window, 'teacher', 'mentor4821');
  await window.waitFor(`return location.pathname === '/dashboard';`, { what: 'the dashboard' });
  await window.click(await element(window, `return [...document.querySelectorAll('a')].find((a) => a.textContent === 'Teach');`));
  await window.waitFor(`return document.body.innerText.includes('Teach a Class');`, { what: 'the classroom' });
  await window.type(await window.find('input[placeholder="Topic — e.g. Adding fractions"]'), topic);
  await window.click(await element(window, `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Start Class');`));
}
