import { describe, expect, it } from 'vitest';
import { normaliseUsername, PASSWORD_TOO_SHORT, PASSWORDS_DIFFER, signupProblem } from './signup-rules';

describe('normaliseUsername', () => {
  it.each([
    ['Chiamaka', 'chiamaka'],
    [' Ada  Obi ', 'adaobi'],
    ['tab\there\nnew', 'tabherenew'],
    ['no\u00a0break', 'nobreak'],
    ['   ', ''],
    ['j.doe_99', 'j.doe_99'],
  ])('%j becomes %j', (typed, kept) => {
    expect(normaliseUsername(typed)).toBe(kept);
  });
});

describe('signupProblem', () => {
  it.each([
    ['abcdef', 'abcdef', null],
    ['abcde', 'abcde', PASSWORD_TOO_SHORT],
    ['abc', 'abd', PASSWORDS_DIFFER],
    ['abcdefg', 'abcdefh', PASSWORDS_DIFFER],
    ['😀😀😀😀😀😀', '😀😀😀😀😀😀', null],
  ])('%j / %j', (password, confirmation, problem) => {
    expect(signupProblem(password, confirmation)).toBe(problem);
  });
});
