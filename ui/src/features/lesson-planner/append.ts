// A list added to another item by item. Spread into a call's arguments (`into.push(...items)`), a list takes a slot
// of the stack for each item and overflows it past some tens of thousands of items (the engines differ), which the
// lines of a long answer reach.

/** Adds `items` at the end of `into`, in order. */
export function append<T>(into: T[], items: Iterable<T>) {
  for (const item of items) into.push(item);
}

/** Puts `items` before what `into` holds, in order. */
export function prepend<T>(into: T[], items: readonly T[]) {
  const held = into.splice(0, into.length);
  append(into, items);
  append(into, held);
}
