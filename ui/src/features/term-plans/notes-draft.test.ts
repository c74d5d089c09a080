import { describe, expect, it } from 'vitest';
import type { PlanTopic } from '@/lib/types';
import { planTopic } from './test-topics';
import { draftFields, draftReducer, editedFields, hasEdits, startDraft, type DraftAction, type NotesDraft } from './notes-draft';
import { keepMineSays } from './texts';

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

  // Each field of three: edited by her or not, changed in the stored notes or not. "Keep my text" keeps the
  // fields she edited, and takes every other from the stored notes, which her next save then expects.
  describe('"Keep my text" merges by field', () => {
    const GIVEN = planTopic({ lesson_notes: 'Given notes', objectives: '["Given objective"]', activities: '["Given activity"]' });
    const HERS = { notes: 'Her notes', objectives: ['Her objective'], activities: ['Her activity'] };
    const STORED = { lesson_notes: 'Stored notes', objectives: '["Stored objective"]', activities: '["Stored activity"]' };
    const SHOWN = {
      given: { notes: 'Given notes', objectives: ['Given objective'], activities: ['Given activity'] },
      stored: { notes: 'Stored notes', objectives: ['Stored objective'], activities: ['Stored activity'] },
    };
    const FIELDS = ['notes', 'objectives', 'activities'] as const;
    const STORED_KEY = { notes: 'lesson_notes', objectives: 'objectives', activities: 'activities' } as const;
    // Every mix of the three fields, each either way on both counts.
    const mixes = [0, 1, 2, 3, 4, 5, 6, 7].map((bits) => FIELDS.filter((_, i) => bits & (1 << i)));
    const cases = mixes.flatMap((edited) => mixes.map((changed) => [edited, changed] as const));

    it('keeps each field she edited, and takes each other one from the stored notes', () => {
      for (const [edited, changed] of cases) {
        const what = `edited [${edited}], stored changed in [${changed}]`;
        let draft = startDraft(GIVEN);
        for (const field of edited) {
          draft = draftReducer(draft, field === 'notes' ? { type: 'notes', notes: HERS.notes } : { type: field, items: HERS[field] });
        }
        const newer = { ...GIVEN };
        for (const field of changed) newer[STORED_KEY[field]] = STORED[STORED_KEY[field]];
        // Newer notes come while she has edits (or a save of hers is refused over them).
        const waiting = draftReducer(draft, { type: 'refused', stored: newer });
        if (edited.length === 0 || changed.length === 0) {
          expect(waiting.incoming, what).toBeNull();
          continue;
        }
        const kept = draftReducer(waiting, { type: 'keepMine' });
        for (const field of FIELDS) {
          const expected = edited.includes(field) ? HERS[field] : changed.includes(field) ? SHOWN.stored[field] : SHOWN.given[field];
          expect(kept[field], `${what}: ${field}`).toEqual(expected);
        }
        expect(kept.incoming, what).toBeNull();
        expect(kept.base, what).toEqual({ lesson_notes: newer.lesson_notes, objectives: newer.objectives, activities: newer.activities });
      }
    });

    it('counts a field put back as she was given it as not edited', () => {
      const draft = run(
        startDraft(GIVEN),
        { type: 'notes', notes: 'Her notes' },
        { type: 'objectives', items: ['Changed'] },
        { type: 'objectives', items: ['Given objective'] },
        { type: 'topic', topic: { ...GIVEN, ...STORED } },
      );
      expect(editedFields(draft)).toEqual({ lesson_notes: true, objectives: false, activities: false });
      expect(draftReducer(draft, { type: 'keepMine' }).objectives).toEqual(['Stored objective']);
    });

    it.each([
      [{ lesson_notes: true, objectives: false, activities: false },
        '"Keep my text" keeps your lesson notes; the objectives and activities come from the stored notes.'],
      [{ lesson_notes: false, objectives: true, activities: true },
        '"Keep my text" keeps your objectives and activities; the lesson notes come from the stored notes.'],
      [{ lesson_notes: true, objectives: true, activities: true }, '"Keep my text" keeps your lesson notes, objectives and activities.'],
      [{ lesson_notes: false, objectives: false, activities: false }, 'The lesson notes, objectives and activities come from the stored notes.'],
    ])('says which fields she keeps: %o', (edited, text) => {
      expect(keepMineSays(edited)).toBe(text);
    });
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
