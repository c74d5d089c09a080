import 'katex/dist/katex.min.css';
import katex from 'katex';
import { useLayoutEffect, useRef } from 'react';
import { cn } from '@/lib/cn';
import { texSource } from '../board';

// The model's TeX is drawn by KaTeX alone, and only as maths: no commands that reach outside the formula
// (links, classes, styles), errors drawn in place instead of thrown, and limits on size and macro expansion.
const KATEX_OPTIONS = {
  displayMode: true,
  throwOnError: false,
  trust: false,
  strict: 'ignore',
  maxSize: 20,
  maxExpand: 200,
  output: 'htmlAndMathml',
} as const;

export interface BoardEquationProps {
  equation: string;
  animate: boolean;
}

/** One formula on the board, without its delimiters. If KaTeX cannot draw it at all, its text shows. */
export function BoardEquation({ equation, animate }: BoardEquationProps) {
  const box = useRef<HTMLDivElement>(null);
  const source = texSource(equation);

  useLayoutEffect(() => {
    const target = box.current;
    if (!target) return;
    try {
      katex.render(source, target, KATEX_OPTIONS);
    } catch {
      target.textContent = source;
    }
  }, [source]);

  return <div ref={box} className={cn('my-4 text-center text-3xl', animate && 'board-equation-in')} />;
}
