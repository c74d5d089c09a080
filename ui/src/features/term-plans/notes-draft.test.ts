import { describe, expect, it } from 'vitest';
import type { PlanTopic } from '@/lib/types';
import { planTopic } from './test-topics';
import { draftFields, draftReducer, hasEdits, startDraft, type DraftAction, type NotesDraft } from './notes-draft';

// Stored objectives of JSON null, as the program may hold them.
const topic = (fields: Partial<PlanTopic> = {}) => planTopic({ objectives: 'null', ...fields });
const NEWER = topic({ lesson_notes: 'Nyela wrote these', objectives: '["Count in base two"]', activities: '["Pairs"]' });
const run = (draft: NotesDraft, ...actions: DraftAction[]) => actions.reduce(draftReducer, draft);
const typed = (text: string) => run(startDraft(topic()), { type: 'notes', notes: text });

describe('the lesson notes draft', () => {
  it('counts as edited only what shows differently from the notes it began from', () => {
    const opened = startDraft(topic());
    expect(hasEdits(opened)).toBe(false);
    // Stored null objectives show as an empty list, and save as one; that is no edit.
    expect(draftFields(opened)).toEqual({ lesson_notes: '', objectives: '[]', activities: '[]' });
    expect(hasEdits(run(opened, { type: 'objectives', items: [] }))).toBe(false);
    expect(hasEdits(run(opened, { type: 'activities', items: [''] }))).toBe(true);
    expect(hasEdits(typed('x'))).toBe(true);
    expect(hasEdits(run(typed('x'), { type: 'notes', notes: '' }))).toBe(false);
  });

  it.each([
    ['without edits, newer notes replace the fields', startDraft(topic()), {
      notes: 'Nyela wrote these', objectives: ['Count in base two'], incoming: null, base: NEWER.lesson_notes,
    }],
    ['with edits, her text stays and the newer notes wait for her choice', typed('Mine'), {
      notes: 'Mine', objectives: [], incoming: NEWER.lesson_notes, base: null,
    }],
  ])('%s', (_, draft, after) => {
    const next = draftReducer(draft, { type: 'topic', topic: NEWER });
    expect({
      notes: next.notes,
      objectives: next.objectives,
      incoming: next.incoming?.lesson_notes ?? null,
      base: next.base.lesson_notes,
    }).toEqual(after);
  });

  it('takes stored notes that show the same as those it began from as its new beginning, with nothing to choose', () => {
    const next = draftReducer(typed('Mine'), { type: 'topic', topic: topic({ lesson_notes: '', objectives: '[]' }) });
    expect(next.incoming).toBeNull();
    expect(next.base).toEqual({ lesson_notes: '', objectives: '[]', activities: null });
    expect(next.notes).toBe('Mine');
  });

  it('keeps her text over the newer notes, which a save then expects, or takes the stored notes', () => {
    const waiting = draftReducer(typed('Mine'), { type: 'topic', topic: NEWER });
    const kept = draftReducer(waiting, { type: 'keepMine' });
    expect([kept.notes, kept.incoming]).toEqual(['Mine', null]);
    expect(kept.base).toEqual({ lesson_notes: NEWER.lesson_notes, objectives: NEWER.objectives, activities: NEWER.activities });
    // The same version again (as the plan gives it) asks nothing more.
    expect(draftReducer(kept, { type: 'topic', topic: NEWER })).toBe(kept);

    const taken = draftReducer(waiting, { type: 'takeStored' });
    expect([taken.notes, taken.objectives, taken.activities, taken.incoming]).toEqual([
      'Nyela wrote these', ['Count in base two'], ['Pairs'], null,
    ]);
    expect(hasEdits(taken)).toBe(false);
  });

  it('after a refused save keeps her edits and offers the stored notes, or shows them when she had none', () => {
    const refused = draftReducer(typed('Mine'), { type: 'refused', stored: NEWER });
    expect([refused.refused, refused.notes, refused.incoming?.lesson_notes]).toEqual(['kept', 'Mine', NEWER.lesson_notes]);

    const shown = draftReducer(startDraft(topic()), { type: 'refused', stored: NEWER });
    expect([shown.refused, shown.notes, shown.incoming]).toEqual(['shown', 'Nyela wrote these', null]);

    // The topic is gone: her text stays, with nothing to offer.
    const gone = draftReducer(startDraft(topic()), { type: 'refused', stored: undefined });
    expect([gone.refused, gone.incoming]).toEqual(['kept', null]);
    expect(draftReducer(refused, { type: 'saving' }).refused).toBeNull();
  });

  it('begins from what it saved, and starts afresh on another topic', () => {
    const saved = draftReducer(typed('Mine'), { type: 'saved', stored: draftFields(typed('Mine')) });
    expect(saved.base).toEqual({ lesson_notes: 'Mine', objectives: '[]', activities: '[]' });
    expect(hasEdits(saved)).toBe(false);
    // The plan's copy of the saved topic changes nothing.
    expect(draftReducer(saved, { type: 'topic', topic: topic({ lesson_notes: 'Mine', objectives: '[]', activities: '[]' }) })).toBe(saved);

    const other = draftReducer(typed('Mine'), { type: 'topic', topic: { ...NEWER, id: 't2' } });
    expect([other.topicId, other.notes, other.incoming]).toEqual(['t2', 'Nyela wrote these', null]);
  });

  it('appends a file\'s text after the notes as they are when it has been read', () => {
    expect(run(typed('Typed while reading'), { type: 'append', text: ' From the file \n' }).notes).toBe(
      'Typed while reading\n\n---\n\nFrom the file',
    );
  });
});
