import { useMemo, type ReactNode } from 'react';
import { emphasisOf, type Emphasised } from '@/lib/question-text';

function drawn(pieces: readonly Emphasised[]): ReactNode[] {
  return pieces.map((piece, i) => {
    if (typeof piece === 'string') return piece;
    const Tag = piece.kind;
    return <Tag key={i}>{drawn(piece.inside)}</Tag>;
  });
}

/**
 * A shown question (see shownQuestion) as text: a word it points at in bold or italic, drawn as such, never
 * as its marks. The line breaks are the text's own; the element around it says how they are kept.
 */
export function QuestionText({ text }: { text: string }) {
  return <>{useMemo(() => drawn(emphasisOf(text)), [text])}</>;
}
