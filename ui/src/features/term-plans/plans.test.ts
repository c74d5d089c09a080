import { describe, expect, it } from 'vitest';
import { SAMPLE_SUBJECTS } from '@/lib/bridge/sample-data';
import { firstOfEachName, hasNotes, nextWeekNumber, notesPreview, parseTextList, sameNotesShown, subjectRowFor } from './plans';

describe('term plans', () => {
  it('offers the first row of each subject name and files a plan under the row of its class', () => {
    expect(firstOfEachName(SAMPLE_SUBJECTS).map((s) => s.id)).toEqual(['maths-pry5', 'eng-pry5', 'sci-pry5', 'soc-pry5']);
    expect(subjectRowFor(SAMPLE_SUBJECTS, 'Mathematics', 'JSS2')?.id).toBe('maths-jss2');
    // No Social Studies for JSS2: the first row of the name.
    expect(subjectRowFor(SAMPLE_SUBJECTS, 'Social Studies', 'JSS2')?.id).toBe('soc-pry5');
    expect(subjectRowFor(SAMPLE_SUBJECTS, 'Physics', 'SS1')).toBeUndefined();
  });

  it('numbers the next week after the highest one', () => {
    expect(nextWeekNumber([])).toBe(1);
    expect(nextWeekNumber([{ week_number: 1 }, { week_number: 5 }, { week_number: 2 }])).toBe(6);
    expect(nextWeekNumber([{ week_number: 1 }, { week_number: 2 }])).toBe(3);
  });

  it('counts only non-empty notes as notes', () => {
    expect([null, '', ' ', 'Intro'].map((lesson_notes) => hasNotes({ lesson_notes }))).toEqual([false, false, true, true]);
  });

  it('previews 600 characters, with an ellipsis only when there are more', () => {
    const exact = 'n'.repeat(600);
    expect(notesPreview(exact)).toBe(exact);
    expect(notesPreview(`${exact}x`)).toBe(`${exact}…`);
  });

  it.each([
    [null, []],
    ['', []],
    ['null', []],
    ['"one sentence"', []],
    ['{"a":1}', []],
    ['42', []],
    ['Explain the water cycle', ['Explain the water cycle']],
    ['[]', []],
    ['["Add fractions",""]', ['Add fractions', '']],
    ['[1,null,true,{"step":"x"},["a"]]', ['1', '', 'true', 'x', 'a']],
  ])('the stored list %j opens as %j', (stored, list) => {
    expect(parseTextList(stored)).toEqual(list);
  });

  // Models write some activities and objectives as records: each opens as words, which saving then stores.
  it.each([
    [{ activity: 'Introduction', duration: '5 mins', description: 'Teacher greets the class.' }, 'Introduction (5 mins): Teacher greets the class.'],
    [{ title: 'Guided practice', duration: 20, description: 'Pupils solve five equations in pairs.' },
      'Guided practice (20 mins): Pupils solve five equations in pairs.'],
    [{ Stage: 'Evaluation', Time: '10', Teacher_activity: 'Asks three questions', Pupils_activity: 'Answer in their books.' },
      'Evaluation (10 mins): Asks three questions; Answer in their books.'],
    // The name is found whatever the order of the keys; a record with one text is that text.
    [{ description: 'Pupils sing the song.', step: 'Conclusion' }, 'Conclusion: Pupils sing the song.'],
    [{ objective: 'Define photosynthesis' }, 'Define photosynthesis'],
    [{ text: 'State two rewards of honesty' }, 'State two rewards of honesty'],
    [{ name: 'Exit ticket', minutes: 5 }, 'Exit ticket (5 mins)'],
    // Lists and records inside a record give their texts; null and empty texts give nothing.
    [{ stage: 'Presentation', steps: ['Take 5 from both sides.', 'Share by 2.'], notes: null, extra: '' },
      'Presentation: Take 5 from both sides. Share by 2.'],
    [{ activity: 'Group work', details: { teacher: 'Hands out bottle tops.', pupils: 'Count in fives.' } },
      'Group work: Hands out bottle tops. Count in fives.'],
    [{}, ''],
  ])('the item %j opens as %j', (item, words) => {
    expect(parseTextList(JSON.stringify([item]))).toEqual([words]);
  });

  it('tells notes shown alike apart from changed ones', () => {
    const empty = { lesson_notes: null, objectives: null, activities: null };
    // Nothing shows as nothing, however it is stored.
    expect(sameNotesShown(empty, { lesson_notes: '', objectives: '[]', activities: 'null' })).toBe(true);
    expect(sameNotesShown(empty, { ...empty, lesson_notes: 'Notes' })).toBe(false);
    expect(sameNotesShown(empty, { ...empty, objectives: '["Define"]' })).toBe(false);
    expect(sameNotesShown({ ...empty, activities: '["Recap"]' }, { ...empty, activities: '["Recap","Quiz"]' })).toBe(false);
  });
});
