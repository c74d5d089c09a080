// Minutes in every form a model writes them are found wherever a title or a line may give them: before a title,
// after it, alone or labelled on a line. The long patterns that find them are tried only on texts that a short
// test lets through, and no form of minutes may fail that test.

import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { fieldMinutes, firstLineMinutes, leadingMinutes, onlyMinutes, titleMinutes, trailingMinutes } from './minutes';

const cased = (text: string) => fc.constantFrom(text, text.toUpperCase(), text[0].toUpperCase() + text.slice(1));
const unit = fc.constantFrom('min', 'mins', 'minute', 'minutes', 'min.', 'mins.', 'mn').chain(cased);
const hourUnit = fc.constantFrom('hour', 'hours', 'hr', 'hrs').chain(cased);
// A number and the gap before its unit: digits may meet their unit, words may not.
const number = fc.oneof(
  fc.tuple(fc.integer({ min: 1, max: 90 }).map(String), fc.constantFrom('', ' ', '-', '  ')),
  fc.tuple(fc.constantFrom('five', 'ten', 'fifteen', 'twenty', 'twenty-five', 'thirty five', 'forty').chain(cased), fc.constantFrom(' ', '-')),
);
// Minutes as models write them: a number or range of minutes, hours (perhaps with minutes), "an hour",
// "half an hour", a slot between two times of day.
const phrase = fc.oneof(
  fc.tuple(number, unit).map(([[n, gap], u]) => `${n}${gap}${u}`),
  fc.tuple(number, fc.constantFrom('-', ' - ', ' to ', '–'), number, unit).map(([[from], to, [n, gap], u]) => `${from}${to}${n}${gap}${u}`),
  fc.tuple(fc.integer({ min: 1, max: 2 }), fc.constantFrom('', ' ', '-'), hourUnit).map((p) => p.join('')),
  fc.tuple(fc.constantFrom('an', 'An', 'AN'), fc.constantFrom(' ', ''), hourUnit).map((p) => p.join('')),
  cased('half an hour'),
  fc.tuple(fc.integer({ min: 1, max: 2 }), hourUnit, number, unit).map(([h, hu, [n, gap], u]) => `${h} ${hu} ${n}${gap}${u}`),
  fc.constantFrom('9:00 - 9:10', '10:00am–10:05am', '9.00 a.m. - 9.15 a.m.'),
);
const about = fc.constantFrom('', 'about ', 'approx. ', '~');

describe('minutes found in every form', () => {
  it('before and after a title, alone or labelled on a line', () => {
    fc.assert(
      fc.property(phrase, about, (minutes, lead) => {
        const given = `${lead}${minutes}`;
        expect(titleMinutes(`Introduction (${given})`)?.title).toBe('Introduction');
        expect(titleMinutes(`Introduction - ${given}`)?.title).toBe('Introduction');
        expect(titleMinutes(`Introduction [${given}].`)?.title).toBe('Introduction');
        expect(titleMinutes(`(${given}) Introduction`)?.title).toBe('Introduction');
        expect(titleMinutes(`Introduction (Time: ${given})`)?.title).toBe('Introduction');
        expect(titleMinutes(`Introduction [Duration - ${given}]`)?.title).toBe('Introduction');
        expect(titleMinutes(`(Time allotted: ${given}) Introduction`)?.title).toBe('Introduction');
        expect(titleMinutes(`Introduction — Duration: ${given}`)?.title).toBe('Introduction');
        expect(titleMinutes(`Introduction | Time: ${given}`)?.title).toBe('Introduction');
        expect(trailingMinutes(`Pupils read the story for ${given}.`)).not.toBeNull();
        expect(leadingMinutes(`${given} quiz`)).not.toBeNull();
        expect(onlyMinutes(given)).not.toBeNull();
        expect(fieldMinutes(given)).not.toBeNull();
        expect(firstLineMinutes(`Time: ${given}`)?.rest).toBe('');
        expect(firstLineMinutes(`⏱ ${given}`)?.rest).toBe('');
        expect(firstLineMinutes(`(${given}) Teacher greets the class.`)?.rest).toBe('Teacher greets the class.');
      }),
      { seed: 63, numRuns: 400 },
    );
  });

  it.each(['Introduction', 'Story Time', 'Counting in twos', 'Teacher greets the class.', ''])('none in "%s"', (text) => {
    expect(titleMinutes(text)).toBeNull();
    expect(firstLineMinutes(text)).toBeNull();
    expect(fieldMinutes(text)).toBeNull();
  });
});
