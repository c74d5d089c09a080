// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { QuizQuestion } from '@/lib/quiz/types';
import { browserSpeech, type SpeechOutcome } from '@/lib/speech';
import { useQuizStore } from '../stores/quiz-store';
import { QuizRunner } from './QuizRunner';

const question = (id: string, text: string, explanation = ''): QuizQuestion => ({
  id,
  question: text,
  options: ['x = 3', 'x = 5'],
  correctAnswer: 1,
  explanation,
  difficulty: 'easy',
});

let finished: (outcome: SpeechOutcome) => void;

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(browserSpeech, 'speak').mockImplementation((_text, _rate, onEnd) => {
    finished = onEnd ?? (() => {});
  });
  vi.spyOn(browserSpeech, 'stop').mockImplementation(() => finished?.('cancelled'));
  useQuizStore.getState().startQuiz([
    question('q1', 'Solve for x: 2x + 5 = 15', 'Subtract 5 from both sides: 2x = 10. Divide by 2.'),
    question('q2', 'Solve for x: x + 1 = 6'),
  ]);
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function renderRunner(onComplete = vi.fn()) {
  const onExit = vi.fn();
  const view = render(
    <QuizRunner quizId="quiz-self-1" subject="Mathematics" topic="Linear Equations" onExit={onExit} onComplete={onComplete} />,
  );
  return { ...view, onExit, onComplete };
}

const button = (name: string) => screen.getByRole('button', { name });

describe('QuizRunner', () => {
  it('counts the seconds shown, moves between questions and hides the hint on the way', () => {
    renderRunner();
    act(() => vi.advanceTimersByTime(75_000));
    expect(screen.getByLabelText('Time').textContent).toBe('01:15');
    expect((button('Previous') as HTMLButtonElement).disabled).toBe(true);

    fireEvent.click(button('Hint'));
    screen.getByText('Hint: Subtract 5 from both sides: 2x = 10. Think about this carefully.');
    fireEvent.click(button('Next'));
    screen.getByText('Q 2/2');
    expect(screen.queryByText(/^Hint:/)).toBeNull();
    fireEvent.click(button('Hint'));
    screen.getByText('Hint: Consider each option carefully. The answer relates to Linear Equations.');

    fireEvent.click(button('Previous'));
    screen.getByText('Q 1/2');
  });

  it('reads the question aloud at rate 0.9, offers "Stop" until it ends, and goes quiet when left', () => {
    const { unmount } = renderRunner();
    fireEvent.click(button('Read Question'));
    expect(browserSpeech.speak).toHaveBeenCalledWith(
      'Question 1. Solve for x: 2x + 5 = 15. The options are: Option A: x = 3. Option B: x = 5',
      0.9,
      expect.any(Function),
    );
    fireEvent.click(button('Stop'));
    expect(browserSpeech.stop).toHaveBeenCalledTimes(1);
    fireEvent.click(button('Read Question'));
    act(() => finished('ended'));
    button('Read Question');

    unmount();
    expect(browserSpeech.stop).toHaveBeenCalledTimes(2);
  });

  it('draws a pointed-at word in bold, never its marks, and reads it aloud without them', () => {
    useQuizStore.getState().startQuiz([question('q1', 'Which word is the **plural** of _child_?')]);
    const { container } = renderRunner();
    expect(container.querySelector('strong')?.textContent).toBe('plural');
    expect(container.querySelector('em')?.textContent).toBe('child');
    expect(container.textContent).not.toMatch(/[*_]/);
    fireEvent.click(button('Read Question'));
    expect(vi.mocked(browserSpeech.speak).mock.calls[0][0]).toMatch(/^Question 1\. Which word is the plural of child\? The options/);
  });

  it('submits on the last question: the answers are scored and the screen told', () => {
    const { onComplete, onExit } = renderRunner();
    // The badges read A and B: a choice's name is its letter and its text.
    fireEvent.click(button('B x = 5'));
    fireEvent.click(button('A x = 3'));
    fireEvent.click(button('B x = 5'));
    fireEvent.click(button('Next'));
    expect(screen.queryByRole('button', { name: 'Next' })).toBeNull();
    fireEvent.click(button('Submit Quiz'));
    expect(onComplete).toHaveBeenCalledTimes(1);
    expect(useQuizStore.getState().quizResults[0]).toMatchObject({ quizId: 'quiz-self-1', score: 1, answers: [1, null] });

    fireEvent.click(button('Exit'));
    expect(onExit).toHaveBeenCalledTimes(1);
  });
});
