import { expect, it } from 'vitest';
import { endSentence } from './sentence';

it.each([
  ['Cannot reach the model server', 'Cannot reach the model server.'],
  ['Cannot reach the model server.', 'Cannot reach the model server.'],
  ['Is the server running?', 'Is the server running?'],
  ['Try again!', 'Try again!'],
  ['disk full.\n', 'disk full.'],
  ['Using v2.5', 'Using v2.5.'],
  // A question that ends in a colon or another closing mark is read without a stop after it.
  ['The boy ate ___ orange. The missing word is a/an:', 'The boy ate ___ orange. The missing word is a/an:'],
  ['Complete the sentence: We have three kinds of rock;', 'Complete the sentence: We have three kinds of rock;'],
  ['Count on: 2, 4, 6…', 'Count on: 2, 4, 6…'],
  ['Which word is the verb in “Ada sings.”', 'Which word is the verb in “Ada sings.”'],
  ['Name the capital (of Nigeria?)', 'Name the capital (of Nigeria?)'],
  ['Which word is a noun in "The boy ran"', 'Which word is a noun in "The boy ran".'],
  ['Simplify (x + 2)', 'Simplify (x + 2).'],
])('%j ends its sentence once', (text, expected) => {
  expect(endSentence(text)).toBe(expected);
});
