import { expect, it } from 'vitest';
import { endSentence } from './sentence';

it.each([
  ['Cannot reach the model server', 'Cannot reach the model server.'],
  ['Cannot reach the model server.', 'Cannot reach the model server.'],
  ['Is the server running?', 'Is the server running?'],
  ['Try again!', 'Try again!'],
  ['disk full.\n', 'disk full.'],
  ['Using v2.5', 'Using v2.5.'],
])('%j ends its sentence once', (text, expected) => {
  expect(endSentence(text)).toBe(expected);
});
