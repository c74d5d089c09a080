import { describe, expect, it } from 'vitest';
import { SAMPLE_SUBJECTS } from '@/lib/bridge/sample-data';
import { sourceTypeLabel, subjectOptions, utcDate } from './library';
import { addedMessage, importedMessage } from './texts';

describe('curriculum library', () => {
  it('offers each subject name once, in character-code order', () => {
    const rows = [...SAMPLE_SUBJECTS, { ...SAMPLE_SUBJECTS[0], id: 'x', name: 'agriculture' }];
    expect(subjectOptions(rows).map((o) => o.value)).toEqual(['Basic Science', 'English', 'Mathematics', 'Social Studies', 'agriculture']);
    expect(subjectOptions([])).toEqual([]);
  });

  it.each([
    ['past_questions', 'Past Questions'],
    ['curriculum', 'Curriculum'],
    ['tutor_qa', 'tutor_qa'],
    ['constructor', 'constructor'],
  ])('a %s document shows the chip %s', (sourceType, label) => {
    expect(sourceTypeLabel(sourceType)).toBe(label);
  });

  it('words the add and import results by their numbers', () => {
    expect(addedMessage('JSS1 Maths', 1)).toBe('Added "JSS1 Maths" — indexed 1 passage. Nyela can now use it.');
    expect(addedMessage('JSS1 Maths', 12)).toBe('Added "JSS1 Maths" — indexed 12 passages. Nyela can now use it.');
    expect(importedMessage(1, 1, false)).toBe('Imported 1 document (1 passages).');
    expect(importedMessage(3, 40, true)).toBe('Imported 3 documents (40 passages), replacing the old curriculum.');
  });

  it('versions an export with the UTC date', () => {
    expect(utcDate(new Date('2025-01-31T23:30:00-05:00'))).toBe('2025-02-01');
  });
});
