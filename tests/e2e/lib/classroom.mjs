// What the real-window classroom tests share: a stand-in spd-say first on the program's PATH, the road
// from the teacher's sign-in to a class started on a topic, the question card, the done view and the saved
// summary.
import { existsSync } from 'node:fs';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { saveScreenshot, signIn, waitUntil } from './app.mjs';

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

// Signs the teacher in, opens Teach and starts the class on the topic, in the subject given or the one the
// screen starts with.
export async function startClass(window, topic, { subject } = {}) {
  await signIn(window, 'teacher', 'mentor4821');
  await window.waitFor(`return location.pathname === '/dashboard';`, { what: 'the dashboard' });
  await window.click(await element(window, `return [...document.querySelectorAll('a')].find((a) => a.textContent === 'Teach');`));
  await window.waitFor(`return document.body.innerText.includes('Teach a Class');`, { what: 'the classroom' });
  if (subject !== undefined) {
    const field = await window.find('input[aria-label^="Subject"]');
    const typed = await window.execute(`return document.querySelector('input[aria-label^="Subject"]').value;`);
    await window.type(field, '\uE003'.repeat(typed.length) + subject);
  }
  await window.type(await window.find('input[placeholder="Topic — e.g. Adding fractions"]'), topic);
  await window.click(await element(window, `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Start Class');`));
}

// The button whose text is `label`, waited for.
export const button = (window, label) =>
  element(window, `return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(label)});`,
    { timeout: 15000 });

// Waits until the page shows `text`.
export const shown = (window, text, timeout = 20000) =>
  window.waitFor(`return document.body.innerText.includes(${JSON.stringify(text)});`, { what: `"${text}"`, timeout });

// The question card's question, as the class reads it.
export const cardQuestion = (window) =>
  window.execute(`return [...document.querySelectorAll('p')].find((p) => p.textContent === 'Nyela asks the class')
    .nextElementSibling.textContent;`);

// Checks the student's answer on the card and gives the request Nyela was asked to judge.
export async function check(window, model, answer, verdict) {
  await window.type(await window.find('input[placeholder^="Type or speak"]'), answer);
  await window.click(await button(window, 'Check'));
  await shown(window, verdict.feedback);
  return model.chats.at(-1).messages.at(-1).content;
}

// The done view's "Questions Nyela asked", screenshotted as `name`.
export async function doneViewQuestions(window, name) {
  const asked = await window.execute(`
    const list = [...document.querySelectorAll('h3, p, span')].find((e) => e.textContent === 'Questions Nyela asked')
      .parentElement.querySelector('ul');
    return [...list.querySelectorAll('li')].map((li) => li.innerText.trim());`);
  await window.execute(`[...document.querySelectorAll('h2')].find((h) => h.textContent.startsWith('Lesson complete')).scrollIntoView();`);
  await saveScreenshot(window, name);
  return asked;
}

// Saves the class summary of the topic and gives its text, and its lines from "QUESTIONS NYELA ASKED:" to the
// empty line after them.
export async function savedSummary(window, home, topic) {
  await window.click(await button(window, 'Save summary'));
  const saved = [join(home.root, 'Downloads'), home.root].map((dir) => join(dir, `class-summary-${topic}.txt`));
  await waitUntil(() => saved.some(existsSync), { what: 'the saved summary' });
  const summary = await readFile(saved.find(existsSync), 'utf8');
  const lines = summary.split('\n');
  const from = lines.indexOf('QUESTIONS NYELA ASKED:');
  return { summary, asked: lines.slice(from, lines.indexOf('', from)) };
}

// A reply the model holds back until the test lets it go.
export const held = () => {
  let release;
  const promise = new Promise((resolve) => (release = resolve));
  return { promise, release };
};
