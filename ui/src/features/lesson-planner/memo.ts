// A note names the same few things again and again ("Step 1", "Introduction", "**Materials:**"), so each such
// text is read once. What is kept is dropped all at once when it grows large, so a long session holds no more.

const KEPT = 100_000;

/** `read`, with each answer kept by the texts it was given and handed out again (the same object) for them. */
export function readOnce<A extends string[], R>(read: (...args: A) => R): (...args: A) => R {
  const known = new Map<string, R>();
  return (...args) => {
    const key = args.join('\u0000');
    if (known.has(key)) return known.get(key) as R;
    const answer = read(...args);
    if (known.size >= KEPT) known.clear();
    known.set(key, answer);
    return answer;
  };
}
