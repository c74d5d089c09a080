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

// A label written at the start of an option: "A) ", "(A) ", "A. " or "A: ". A full stop or colon
// counts only before a blank, so "A.M." or "B:12" are left alone.
const LEADING_LABEL = /^\s*(?:\(([A-Za-z])\)|([A-Za-z])\))\s*|^\s*([A-Za-z])[.:]\s+/;

/**
 * An option as shown beside its letter badge: a label of the option's own that repeats the badge's
 * letter is dropped, so "A) 54" on badge A reads "54". A label naming another letter stays, since
 * the option then is not what its text calls it; an option that is nothing but its label stays too.
 */
export function optionBesideBadge(option: string, badge: string): string {
  const found = LEADING_LABEL.exec(option);
  if (!found || !badge) return option;
  const letter = found[1] ?? found[2] ?? found[3];
  const rest = option.slice(found[0].length);
  return letter.toUpperCase() === badge.toUpperCase() && rest.trim() ? rest : option;
}
