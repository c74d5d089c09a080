import { memo, type Ref } from 'react';
import { cn } from '@/lib/cn';
import type { BoardElement } from '../board';
import { BoardEquation } from './BoardEquation';
import { TypewriterText } from './TypewriterText';

export interface WhiteboardProps {
  steps: readonly BoardElement[];
  currentStepIndex: number;
  isPlaying: boolean;
  /** Given the element being taught, for the classroom to keep it in view. */
  currentRef?: Ref<HTMLDivElement>;
}

/**
 * The board: every element up to the current one, the current one being
 * written while the lesson plays. It only draws; the classroom moves it on.
 * It redraws only when its own inputs change (not on every tick of the clock).
 */
export const Whiteboard = memo(function Whiteboard({ steps, currentStepIndex, isPlaying, currentRef }: WhiteboardProps) {
  const shown = steps.slice(0, Math.max(0, currentStepIndex + 1));
  return (
    <div className="board-dots w-full flex-1" data-testid="whiteboard">
      <div className="mx-auto flex max-w-[900px] flex-col gap-6 px-6 pb-16 pt-8">
        {shown.map((element, i) => {
          const current = i === currentStepIndex;
          // Keyed by position: the first step of the next segment takes the place of the old one in place.
          return (
            <div
              key={i}
              ref={current ? currentRef : undefined}
              className="board-rise below-headers scroll-mb-6 [contain:layout_style]"
              data-kind={element.action}
            >
              <BoardItem element={element} current={current} active={current && isPlaying} />
            </div>
          );
        })}
      </div>
    </div>
  );
});

// A step that was already written is not drawn again when the next one arrives.
const BoardItem = memo(function BoardItem({ element, current, active }: { element: BoardElement; current: boolean; active: boolean }) {
  switch (element.action) {
    case 'heading':
      return (
        <h2 className="whitespace-pre-line text-4xl font-bold text-text-primary">
          <TypewriterText text={element.content} speed={30} isActive={active} />
        </h2>
      );
    case 'write':
      return (
        <p className="whitespace-pre-line text-xl leading-relaxed text-text-primary">
          <TypewriterText text={element.content} speed={35} isActive={active} />
        </p>
      );
    case 'equation':
      return <BoardEquation equation={element.content} animate={current} />;
    case 'highlight':
      return (
        <div
          className={cn(
            'board-marker whitespace-pre-line rounded-xl px-5 py-3 text-xl font-semibold text-text-primary',
            active && 'board-marker-draw',
          )}
        >
          <TypewriterText text={element.content} speed={30} isActive={active} />
        </div>
      );
    case 'diagram':
      return (
        <div className="mx-auto whitespace-pre-line rounded-xl border-2 border-dashed border-gray-300 px-6 py-8 text-center text-2xl italic text-text-secondary">
          {element.content}
        </div>
      );
    default:
      return null;
  }
});
