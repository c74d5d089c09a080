import { describe, expect, it } from 'vitest';
import { batchOf, usernameFrom } from './rows';

describe('usernameFrom', () => {
  it.each([
    ['Ada Obi', 'ada.obi'],
    ['  Ada   Obi', '.ada.obi'],
    ['Ada Obi ', 'ada.obi.'],
    ["Chi-Chi O'Neil 2nd", 'chichi.oneil.nd'],
    ['Émeka Nwosu', 'meka.nwosu'],
    ['Tunde\tAdeyemi', 'tunde.adeyemi'],
    ['', ''],
  ])('%j gives %j', (fullName, username) => {
    expect(usernameFrom(fullName)).toBe(username);
  });
});

describe('batchOf', () => {
  it('trims both names, keeps the class, and leaves out rows missing either name', () => {
    expect(
      batchOf([
        { fullName: ' Ada Obi ', username: 'ada.obi. ', classLevel: 'JSS1' },
        { fullName: 'No User', username: '  ', classLevel: 'Pry 5' },
        { fullName: '', username: 'ghost', classLevel: 'Pry 5' },
        { fullName: 'Tunde', username: 'tunde', classLevel: 'SS3' },
      ]),
    ).toEqual([
      ['Ada Obi', 'ada.obi.', 'JSS1'],
      ['Tunde', 'tunde', 'SS3'],
    ]);
  });
});
