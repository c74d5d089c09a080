/** Three bouncing dots: the sign that an answer is being written. */
export function TypingDots() {
  return (
    <div className="flex items-center gap-1" aria-hidden="true">
      {[0, 0.2, 0.4].map((delay) => (
        <span
          key={delay}
          className="size-3 animate-typing rounded-full bg-primary"
          style={{ animationDelay: `${delay}s` }}
        />
      ))}
    </div>
  );
}
