// From a segment's board steps to what the whiteboard draws.

import type { BoardAction, BoardStep } from '@/lib/types';

/** One thing on the board: its kind, what is written, and what Nyela says with it. */
export interface BoardElement {
  action: BoardAction;
  content: string;
  narration: string;
}

const KINDS: readonly string[] = ['write', 'equation', 'highlight', 'heading', 'diagram'];

// Any of these in a step's text means it is maths, whatever the model called it.
const TEX_MARKS = ['\\(', '\\[', '\\frac', '\\sqrt', '\\times', '\\div', '\\sum', '\\int', '\\cdot', '$$', '^', '_{'];

/** Whether a text reads as TeX. Any caret counts, even in prose. */
export function looksLikeTex(content: string): boolean {
  return TEX_MARKS.some((mark) => content.includes(mark));
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

/**
 * The board elements of a segment's steps, in order. A step whose action names
 * an equation ("write|equation" too) or whose content reads as TeX becomes an
 * equation; an action outside the five kinds becomes "write". A step with a
 * missing field keeps an empty text there.
 */
export function toBoardElements(steps: readonly BoardStep[] | null | undefined): BoardElement[] {
  if (!Array.isArray(steps)) return [];
  return steps.map((step) => {
    const action = text(step?.action);
    const content = text(step?.content);
    const kind: BoardAction =
      action.includes('equation') || looksLikeTex(content)
        ? 'equation'
        : KINDS.includes(action)
          ? (action as BoardAction)
          : 'write';
    return { action: kind, content, narration: text(step?.narration) };
  });
}

/** The formula of an equation step: its TeX with every math delimiter removed, trimmed. */
export function texSource(equation: string): string {
  return equation.replace(/\\\(|\\\)|\\\[|\\\]|\$/g, '').trim();
}
