import { describe, expect, it } from 'vitest';
import { failureText } from './failure';

describe('failureText', () => {
  it.each([
    ['a command text', 'Ollama error 500: busy', 'Fixed.', 'Ollama error 500: busy', 'Ollama error 500: busy'],
    ['an empty command text', '', 'Fixed.', '', ''],
    ['an Error', new Error('Desktop shell is not available: login'), 'Fixed.', 'Fixed.', 'Desktop shell is not available: login'],
    ['another value', 42, 'Fixed.', 'Fixed.', '42'],
    ['nothing', undefined, 'Fixed.', 'Fixed.', 'undefined'],
  ])('%s: the step’s own sentence stands in for anything but text', (_, error, fallback, withFallback, without) => {
    expect(failureText(error, fallback)).toBe(withFallback);
    expect(failureText(error)).toBe(without);
  });
});
