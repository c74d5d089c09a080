// A note names the same few things again and again ("Step 1", "Introduction", "**Materials:**"), so each such
// text is read once. What is kept is dropped all at once when it grows large, so a long session holds no more.

const KEPT = 100_000;

/**
 * `read`, with each answer kept by the texts it was given and handed out again (the same object) for them; kept by
 * the first text, then the second, as a key of the texts joined would copy and hash a long text on every reading.
 */
export function readOnce<A extends [string] | [string, string], R>(read: (...args: A) => R): (...args: A) => R {
  const known = new Map<string, Map<string, R>>();
  let size = 0;
  return (...args) => {
    const [first, second = ''] = args;
    const byFirst = known.get(first);
    const kept = byFirst?.get(second);
    if (kept !== undefined || byFirst?.has(second)) return kept as R;
    const answer = read(...args);
    if (size >= KEPT) {
      known.clear();
      size = 0;
    }
    const into = known.get(first) ?? new Map<string, R>();
    into.set(second, answer);
    known.set(first, into);
    size += 1;
    return answer;
  };
}
