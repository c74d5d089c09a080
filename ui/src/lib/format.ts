/** A percentage limited to 0..100 (NaN counts as 0). */
export function clampPercent(value: number): number {
  if (Number.isNaN(value)) return 0;
  return Math.min(100, Math.max(0, value));
}

/** A computed percentage as shown: the whole number nearest, halves upward, then "%". */
export function formatPercent(value: number): string {
  return `${Math.round(value)}%`;
}

/** The letter of the option at a position: A, B, C, … */
export function optionLetter(index: number): string {
  return String.fromCharCode(65 + index);
}
