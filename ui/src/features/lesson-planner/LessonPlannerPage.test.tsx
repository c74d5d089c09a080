// @vitest-environment jsdom
// What the page says when Nyela's answer gives no plan: the reader's own faults never reach the teacher as an
// engine's message, and objectives without activities are kept with a sentence that says so; a reading the page no
// longer waits for is ended.
import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnswerPlan } from './answer';

const bridge = vi.hoisted(() => ({ askAiTutor: vi.fn(), getSubjects: vi.fn(), saveAiLesson: vi.fn() }));
const reader = vi.hoisted(() => ({ prepareReader: vi.fn(), readAnswerAside: vi.fn(), ReadTimedOut: class ReadTimedOut extends Error {} }));
vi.mock('@/lib/bridge/commands', () => bridge);
vi.mock('./read', () => reader);

const { LessonPlannerPage } = await import('./LessonPlannerPage');

beforeEach(() => {
  bridge.getSubjects.mockResolvedValue([]);
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

/** Asks for a plan on a fresh page and gives what the page then shows: its alert and the objectives. */
async function generate() {
  render(
    <MemoryRouter>
      <LessonPlannerPage />
    </MemoryRouter>,
  );
  fireEvent.change(screen.getByLabelText('Topic'), { target: { value: 'Nouns' } });
  fireEvent.click(screen.getByRole('button', { name: 'Auto-generate with AI' }));
  const alert = await screen.findByRole('alert');
  return { alert: alert.textContent, objectives: (screen.getByLabelText('Learning Objectives') as HTMLTextAreaElement).value };
}

const plan = (objectives: string | null): AnswerPlan => ({ objectives, activities: [] });

describe('an answer that gives no plan', () => {
  it.each([
    ['the reader fails', () => Promise.reject(new TypeError("undefined is not an object (evaluating 'e.replace')")), '',
      "AI generation failed: Nyela's answer held no objectives or activities. You can still fill in the plan manually."],
    ['the reader finds nothing', () => Promise.resolve(plan(null)), '',
      "AI generation failed: Nyela's answer held no objectives or activities. You can still fill in the plan manually."],
    ['the reader finds objectives alone', () => Promise.resolve(plan('1. Name nouns\n2. Use nouns')), '1. Name nouns\n2. Use nouns',
      "AI generation failed: Nyela's answer held no activities that the planner could read. You can still fill in the plan manually."],
    ['the reading passes its time limit', () => Promise.reject(new reader.ReadTimedOut()), '',
      "AI generation failed: Nyela's answer took too long to read. You can still fill in the plan manually."],
  ])('when %s, says so in our words', async (_, read, objectives, alert) => {
    bridge.askAiTutor.mockResolvedValue('{"title":"","mode":"whiteboard","steps":[{"action":"heading","content":"","narration":""}]}');
    reader.readAnswerAside.mockImplementation(read);
    expect(await generate()).toEqual({ alert, objectives });
  });

  it('when the model cannot be asked, shows the shell\'s own text', async () => {
    bridge.askAiTutor.mockRejectedValue('The model server is not running.');
    expect(await generate()).toEqual({ alert: 'AI generation failed: The model server is not running. You can still fill in the plan manually.', objectives: '' });
    expect(reader.readAnswerAside).not.toHaveBeenCalled();
  });
});

it('ends the reading in flight when the teacher leaves the page', async () => {
  bridge.askAiTutor.mockResolvedValue('OBJECTIVES: Name nouns');
  let signal: AbortSignal | undefined;
  reader.readAnswerAside.mockImplementation((_answer: unknown, _minutes: number, _now: number, options: { signal: AbortSignal }) => {
    signal = options.signal;
    return new Promise(() => {});
  });
  const page = render(
    <MemoryRouter>
      <LessonPlannerPage />
    </MemoryRouter>,
  );
  fireEvent.change(screen.getByLabelText('Topic'), { target: { value: 'Nouns' } });
  fireEvent.click(screen.getByRole('button', { name: 'Auto-generate with AI' }));
  await vi.waitFor(() => expect(signal).toBeDefined());
  expect(signal?.aborted).toBe(false);
  page.unmount();
  expect(signal?.aborted).toBe(true);
});
