// A formula of the board as a teacher writes it in a lesson note: "\frac{1}{4} + \frac{1}{4} = \frac{2}{4}" is
// "1/4 + 1/4 = 2/4". Only what has a plain form is rewritten; a formula with anything else keeps its source.

// Commands with a sign of their own.
const SIGNS: Record<string, string> = {
  times: '×', div: '÷', cdot: '·', pm: '±', mp: '∓', le: '≤', leq: '≤', ge: '≥', geq: '≥', neq: '≠', ne: '≠',
  approx: '≈', equiv: '≡', infty: '∞', degree: '°', circ: '°', pi: 'π', theta: 'θ', alpha: 'α', beta: 'β',
  gamma: 'γ', delta: 'δ', Delta: 'Δ', lambda: 'λ', mu: 'μ', sigma: 'σ', Sigma: 'Σ', omega: 'ω', rightarrow: '→',
  to: '→', Rightarrow: '⇒', therefore: '∴', because: '∵', angle: '∠', triangle: '△', perp: '⊥', parallel: '∥',
  percent: '%', ldots: '…', dots: '…', cdots: '⋯', colon: ':',
};
// Commands that only space or size what follows them.
// A sign's command ("\\,") may meet a letter; a word's ("\\quad") ends where its letters do.
const SPACING = /\\(?:[,;:! ]|(?:quad|qquad|left|right|big|Big|bigg|Bigg|displaystyle|textstyle)(?![A-Za-z]))/g;
const SUPERSCRIPTS: Record<string, string> = { '0': '⁰', '1': '¹', '2': '²', '3': '³', '4': '⁴', '5': '⁵', '6': '⁶', '7': '⁷', '8': '⁸', '9': '⁹' };

/** Wraps a part in brackets when it is more than one term: "x + 1" gives "(x + 1)". */
const grouped = (part: string) => (/^[\w.×·√²³°]+$/u.test(part.trim()) ? part.trim() : `(${part.trim()})`);

/** A formula in plain text where it has one, else its source as written. */
export function plainFormula(source: string): string {
  const written = source.trim();
  let text = written.replace(/^\$\$?|\$\$?$/g, '').replace(/^\\[([]|\\[)\]]$/g, '').trim();
  let before: string;
  do {
    before = text;
    text = text
      .replace(/\\[dt]?frac\s*\{([^{}]*)\}\s*\{([^{}]*)\}/g, (_, top: string, bottom: string) => `${grouped(top)}/${grouped(bottom)}`)
      .replace(/\\sqrt\s*\{([^{}]*)\}/g, (_, inside: string) => `√${grouped(inside)}`)
      .replace(/\\(?:text|mathrm|mathbf|textbf|mathit|operatorname)\s*\{([^{}]*)\}/g, '$1')
      .replace(/\^\s*\{?\\circ\}?/g, '°')
      .replace(/\^\s*\{(\d+)\}|\^(\d)/g, (_, braced: string | undefined, bare: string | undefined) =>
        [...(braced ?? bare ?? '')].map((digit) => SUPERSCRIPTS[digit]).join(''))
      .replace(/(?<![A-Za-z}])\{([^{}]*)\}/g, '$1');
  } while (text !== before);
  text = text
    .replace(SPACING, ' ')
    .replace(/\\([A-Za-z]+)/g, (whole, name: string) => SIGNS[name] ?? whole)
    .replace(/\\%/g, '%')
    .replace(/\s+/g, ' ')
    .replace(/([([])\s+|\s+([)\]])/g, '$1$2')
    .trim();
  return /\\|[{}^_]/.test(text) || text === '' ? written : text;
}
