import { useEffect, useMemo, useState } from 'react';

const CURSOR_LINGER_MS = 500;

export interface TypewriterTextProps {
  text: string;
  /** Milliseconds per character. */
  speed: number;
  isActive: boolean;
}

/**
 * Text that writes itself one character at a time, with a blinking cursor that
 * goes half a second after the last character. Inactive, it shows the whole
 * text at once and no cursor; each time it becomes active it starts again.
 */
export function TypewriterText({ text, speed, isActive }: TypewriterTextProps) {
  const characters = useMemo(() => Array.from(text), [text]);
  const [shown, setShown] = useState(0);
  const [cursor, setCursor] = useState(true);

  useEffect(() => {
    if (!isActive) return;
    setShown(0);
    setCursor(true);
    let count = 0;
    let hide: number | undefined;
    const tick = window.setInterval(() => {
      if (count >= characters.length) {
        window.clearInterval(tick);
        hide = window.setTimeout(() => setCursor(false), CURSOR_LINGER_MS);
        return;
      }
      count += 1;
      setShown(count);
    }, speed);
    return () => {
      window.clearInterval(tick);
      window.clearTimeout(hide);
    };
  }, [isActive, characters, speed]);

  if (!isActive) return <>{text}</>;
  return (
    <>
      {characters.slice(0, shown).join('')}
      {cursor && (
        <span aria-hidden="true" className="ml-0.5 animate-pulse font-bold text-primary">
          |
        </span>
      )}
    </>
  );
}
