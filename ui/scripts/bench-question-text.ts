// Times the reading of a question's text (as shown, as read aloud, and its emphasis) on texts of 16, 32 and 64 kB
// that a stuck model can write: runs of emphasis marks before letters, marks alone, blanks before a mark, bold
// words, signs, lead-ins and numbers repeated. The last column is the time for each kB at 64 kB over that at
// 16 kB: near 1 where the reading grows in step with the text, near 4 where it grows with its square.
// Run: cd ui && npx vite-node scripts/bench-question-text.ts [-- --ui DIR] [--only NAME ...]
// (--ui reads the question text of another checkout's ui folder, whose node_modules must be in place; --only
// times only the texts of those names, as listed below.)

import { resolve } from 'node:path';

const argv = process.argv.slice(2);
const uiDir = resolve(argv.includes('--ui') ? argv[argv.indexOf('--ui') + 1] : new URL('..', import.meta.url).pathname);
const onlyAt = argv.indexOf('--only');
const only = onlyAt < 0 ? [] : argv.slice(onlyAt + 1).filter((name) => name !== '--ui' && name !== argv[argv.indexOf('--ui') + 1]);
const text = (await import(`${uiDir}/src/lib/question-text.ts`)) as Record<string, (question: string) => unknown>;

const UNITS: [name: string, unit: string][] = [
  ['_a', '_a'],
  ['*a', '*a'],
  ['**a', '**a'],
  ['a_', 'a_'],
  ['_', '_'],
  ['*', '*'],
  ['__a__ ', '__a__ '],
  ['**bold** word ', '**bold** word '],
  ['*a b', '*a b'],
  ['2*3 ', '2*3 '],
  ['H_2O ', 'H_2O '],
  ['blank', ' '],
  ['`a', '`a'],
  ['[a', '[a'],
  ['\\*a', '\\*a'],
  ['Check: ', 'Check: '],
  ['Question 1 of 7: ', 'Question 1 of 7: '],
  ['Q1 (a) ', 'Q1 (a) '],
  ['**Q', '**Q'],
  // Marks that open emphasis which closes nowhere near, each looked for to the end by marked itself.
  [' **a.*.', ' **a.*.'],
  ['*a **b', '*a **b'],
  ['\\\\*a', '\\\\*a'],
  ['*_a', '*_a'],
  ['_*a ', '_*a '],
  ['``a`', '``a`'],
  ['<a b ', '<a b '],
  ['[a](', '[a]('],
];

// Each text is wrapped as a model may write it: bare, after a lead-in, and with a stray mark at its end.
const WRAPS: [name: string, wrap: (body: string) => string][] = [
  ['bare', (body) => body],
  ['lead-in', (body) => `**Check:** ${body}?`],
  ['stray end', (body) => `Which ${body}     **`],
];

const FUNCTIONS = ['shownQuestion', 'emphasisOf', 'spokenQuestion'].filter((name) => typeof text[name] === 'function');

function timed(run: () => unknown): number {
  const start = performance.now();
  run();
  return performance.now() - start;
}

const SIZES = [16, 32, 64];
console.log(`${uiDir}\nfunction        text                       wrap       ${SIZES.map((kb) => `${kb} kB ms`.padStart(10)).join(' ')}  64/16 per kB`);
let worst = 0;
for (const name of FUNCTIONS) {
  for (const [unitName, unit] of UNITS.filter(([unitName]) => only.length === 0 || only.includes(unitName))) {
    for (const [wrapName, wrap] of WRAPS) {
      const times = SIZES.map((kb) => {
        // The function's name in the middle makes each text new to it: a text read before is not read again.
        const body = unit.repeat(Math.ceil((kb * 1024) / unit.length)).slice(0, kb * 1024);
        const question = wrap(`${body.slice(0, body.length / 2)} ${name} ${body.slice(body.length / 2)}`);
        timed(() => text[name](question.slice(0, 1024))); // warm up
        return timed(() => text[name](question));
      });
      const ratio = times[2] / 4 / Math.max(times[0], 0.05);
      worst = Math.max(worst, times[2]);
      console.log(
        `${name.padEnd(15)} ${JSON.stringify(unitName).padEnd(26)} ${wrapName.padEnd(10)} ${times.map((t) => t.toFixed(1).padStart(10)).join(' ')}  ${ratio.toFixed(2).padStart(6)}`,
      );
    }
  }
}
console.log(`slowest at 64 kB: ${worst.toFixed(0)} ms`);
