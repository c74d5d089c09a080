// What the real-window classroom tests share: a stand-in spd-say first on the program's PATH, and the road
// from the teacher's sign-in to a class started on a topic.
import { mkdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { signIn } from './app.mjs';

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

// Signs the teacher in, opens Teach and starts the class on the topic.
export async function startClass(window, topic) {
  await signIn(window, 'teacher', 'mentor4821');
  await window.waitFor(`return location.pathname === '/dashboard';`, { what: 'the dashboard' });
  await window.click(await element(window, `return [...document.querySelectorAll('a')].find((a) => a.textContent === 'Teach');`));
  await window.waitFor(`return document.body.innerText.includes('Teach a Class');`, { what: 'the classroom' });
  await window.type(await window.find('input[placeholder="Topic — e.g. Adding fractions"]'), topic);
  await window.click(await element(window, `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Start Class');`));
}
