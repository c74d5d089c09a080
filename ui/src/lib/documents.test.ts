import { describe, expect, it } from 'vitest';
import { appendDocumentText, fileExtension, withoutExtension } from './documents';

describe('document file names', () => {
  it.each([
    ['Notes.TXT', 'txt', 'Notes'],
    ['notes.final.md', 'md', 'notes.final'],
    ['README', 'readme', 'README'],
    ['scheme.DocX', 'docx', 'scheme'],
    ['.hidden', 'hidden', ''],
  ])('%s has the extension %s and the title %s', (name, extension, title) => {
    expect(fileExtension(name)).toBe(extension);
    expect(withoutExtension(name)).toBe(title);
  });
});

describe('stacking a file after what is there', () => {
  it.each([
    ['', '  Fractions\n', 'Fractions'],
    [' \n\t', 'Fractions', 'Fractions'],
    ['Week 1 notes  ', '\n Decimals \n', 'Week 1 notes  \n\n---\n\nDecimals'],
  ])('%j then %j gives %j', (current, added, result) => {
    expect(appendDocumentText(current, added)).toBe(result);
  });
});
