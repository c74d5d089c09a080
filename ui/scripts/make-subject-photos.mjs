// Draws the 23 subject pictures of the subject cards as SVG compositions and renders each once to a
// JPEG with Debian's Chromium (the browser the interface's tests use). The JPEGs are committed in
// src/assets/subjects/; run this again only to change them:
//
//   cd ui && node scripts/make-subject-photos.mjs
//
// Everything here is our own drawing: no outside picture, font or clip art is used.

import { mkdirSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const OUT = join(dirname(fileURLToPath(import.meta.url)), '..', 'src', 'assets', 'subjects');
const W = 1200;
const H = 400;
const QUALITY = 72;

// ---- drawing helpers ------------------------------------------------------------------------------

const g = (transform, body) => `<g transform="${transform}">${body}</g>`;
const at = (x, y, body, { r = 0, s = 1 } = {}) => g(`translate(${x} ${y}) rotate(${r}) scale(${s})`, body);
const rect = (x, y, w, h, fill, extra = '') => `<rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${fill}" ${extra}/>`;
const circle = (cx, cy, r, fill, extra = '') => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="${fill}" ${extra}/>`;
const path = (d, fill, extra = '') => `<path d="${d}" fill="${fill}" ${extra}/>`;
const line = (x1, y1, x2, y2, stroke, w = 2, extra = '') =>
  `<line x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}" stroke="${stroke}" stroke-width="${w}" stroke-linecap="round" ${extra}/>`;
const text = (x, y, s, size, fill, extra = '') =>
  `<text x="${x}" y="${y}" font-size="${size}" fill="${fill}" font-family="DejaVu Sans, sans-serif" font-weight="700" ${extra}>${s}</text>`;
const shadow = (body) => `<g filter="url(#shade)">${body}</g>`;

/** The scene: a lit backdrop, a table top, and the objects on it. */
function scene({ wall, table, glow = '#ffffff' }, objects) {
  return `<svg xmlns="http://www.w3.org/2000/svg" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">
  <defs>
    <linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${wall[0]}"/><stop offset="1" stop-color="${wall[1]}"/></linearGradient>
    <linearGradient id="table" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="${table[0]}"/><stop offset="1" stop-color="${table[1]}"/></linearGradient>
    <radialGradient id="glow" cx="0.3" cy="0.25" r="0.7"><stop offset="0" stop-color="${glow}" stop-opacity="0.55"/><stop offset="1" stop-color="${glow}" stop-opacity="0"/></radialGradient>
    <filter id="shade" x="-20%" y="-20%" width="140%" height="150%"><feDropShadow dx="6" dy="10" stdDeviation="8" flood-color="#000" flood-opacity="0.35"/></filter>
    <filter id="soft"><feGaussianBlur stdDeviation="2"/></filter>
  </defs>
  ${rect(0, 0, W, H, 'url(#wall)')}
  ${rect(0, 270, W, 130, 'url(#table)')}
  ${line(0, 270, W, 270, '#000', 2, 'opacity="0.15"')}
  ${objects}
  ${rect(0, 0, W, H, 'url(#glow)')}
</svg>`;
}

// Objects, each drawn around its own origin.
const book = (w, h, cover, pages = '#f5f0e1', spine = '#00000033') =>
  rect(0, 0, w, h, cover, 'rx="4"') + rect(w - 10, 4, 8, h - 8, pages) + rect(0, 0, 10, h, spine, 'rx="3"');
const openBook = (w, h, lines = '#b9b2a0') => {
  let rows = '';
  for (let y = 24; y < h - 16; y += 14) rows += line(18, y, w / 2 - 16, y, lines, 2) + line(w / 2 + 16, y, w - 18, y, lines, 2);
  return path(`M0 10 Q${w / 4} -6 ${w / 2} 10 Q${(3 * w) / 4} -6 ${w} 10 L${w} ${h} Q${(3 * w) / 4} ${h - 16} ${w / 2} ${h} Q${w / 4} ${h - 16} 0 ${h} Z`, '#fbf7ec') +
    line(w / 2, 10, w / 2, h, '#d8cfb8', 3) + rows;
};
const pencil = (len, body = '#f4b400') =>
  rect(0, 0, len, 16, body, 'rx="2"') + rect(len - 18, 0, 18, 16, '#e38b8b') + rect(len - 24, 0, 6, 16, '#c0c0c0') +
  path(`M0 0 L-26 8 L0 16 Z`, '#e8c9a0') + path('M-18 5.5 L-26 8 L-18 10.5 Z', '#333');
const flask = (liquid) =>
  path('M-18 0 L18 0 L18 50 L62 140 Q66 150 56 150 L-56 150 Q-66 150 -62 140 L-18 50 Z', '#e8f4f8', 'opacity="0.9"') +
  path('M-40 100 L40 100 L62 140 Q66 150 56 150 L-56 150 Q-66 150 -62 140 Z', liquid) + rect(-22, -8, 44, 10, '#cfe3ea', 'rx="3"') +
  circle(-10, 118, 6, '#ffffff88') + circle(12, 128, 4, '#ffffff88') + circle(2, 108, 3, '#ffffff88');
const beaker = (w, h, liquid, level = 0.55) =>
  path(`M0 0 L${w} 0 L${w - 6} ${h} L6 ${h} Z`, '#e8f4f8', 'opacity="0.9"') +
  path(`M${3 + 6 * (1 - level)} ${h * (1 - level)} L${w - 3 - 6 * (1 - level)} ${h * (1 - level)} L${w - 6} ${h} L6 ${h} Z`, liquid) +
  [0.25, 0.5, 0.75].map((f) => line(w - 20, h * f, w - 8, h * f, '#8aa', 2)).join('');
const testTube = (h, liquid) => rect(0, 0, 22, h, '#e8f4f8', 'rx="11"') + rect(0, h * 0.45, 22, h * 0.55, liquid, 'rx="11"');
const gear = (r, teeth, fill) => {
  let d = '';
  for (let i = 0; i < teeth; i += 1) {
    const a = (i / teeth) * Math.PI * 2;
    d += `M${Math.cos(a - 0.12) * r} ${Math.sin(a - 0.12) * r} L${Math.cos(a - 0.08) * (r + 14)} ${Math.sin(a - 0.08) * (r + 14)} L${Math.cos(a + 0.08) * (r + 14)} ${Math.sin(a + 0.08) * (r + 14)} L${Math.cos(a + 0.12) * r} ${Math.sin(a + 0.12) * r} Z `;
  }
  return path(d, fill) + circle(0, 0, r, fill) + circle(0, 0, r * 0.35, '#00000055');
};
const globe = (r, sea = '#3b82c4', land = '#5aa35a') =>
  circle(0, 0, r, sea) +
  path(`M${-r * 0.6} ${-r * 0.5} q${r * 0.3} ${-r * 0.3} ${r * 0.6} ${-r * 0.1} q${r * 0.1} ${r * 0.3} ${-r * 0.2} ${r * 0.5} q${-r * 0.3} ${r * 0.2} ${-r * 0.4} ${-r * 0.4} Z`, land) +
  path(`M${r * 0.1} ${r * 0.05} q${r * 0.4} ${-r * 0.2} ${r * 0.6} ${r * 0.2} q${-r * 0.1} ${r * 0.45} ${-r * 0.35} ${r * 0.5} q${-r * 0.25} ${-r * 0.3} ${-r * 0.25} ${-r * 0.7} Z`, land) +
  `<ellipse cx="0" cy="0" rx="${r}" ry="${r * 0.35}" fill="none" stroke="#ffffff55" stroke-width="2"/>` +
  `<ellipse cx="0" cy="0" rx="${r * 0.35}" ry="${r}" fill="none" stroke="#ffffff55" stroke-width="2"/>` +
  circle(-r * 0.35, -r * 0.35, r * 0.3, '#ffffff22');
const globeOnStand = (r) =>
  path(`M${-r - 14} 0 A${r + 14} ${r + 14} 0 0 1 ${r + 14} 0`, 'none', 'stroke="#b08d57" stroke-width="6"') + globe(r) +
  rect(-6, r, 12, 40, '#8a6d3b') + path(`M-50 ${r + 40} L50 ${r + 40} L40 ${r + 52} L-40 ${r + 52} Z`, '#6b5430');
const pin = (fill) => path('M0 0 C-22 -30 -22 -60 0 -60 C22 -60 22 -30 0 0 Z', fill) + circle(0, -42, 8, '#fff');
const coin = (r, fill = '#e0b43c') => circle(0, 0, r, fill) + circle(0, 0, r * 0.78, 'none', `stroke="#b58a1e" stroke-width="3"`) + text(-r * 0.32, r * 0.35, '₦', r, '#9c7415');
const leaf = (s, fill) => path(`M0 0 C${s * 0.6} ${-s * 0.2} ${s * 0.9} ${-s * 0.7} ${s} ${-s} C${s * 0.3} ${-s * 0.9} ${-s * 0.1} ${-s * 0.5} 0 0 Z`, fill) + line(0, 0, s * 0.85, -s * 0.85, '#0003', 2);
const building = (w, h, fill = '#f1ece0') => {
  let cols = '';
  const n = 6;
  for (let i = 0; i < n; i += 1) cols += rect(20 + (i * (w - 60)) / (n - 1), 34, 20, h - 54, fill, 'rx="3"');
  return path(`M-10 34 L${w / 2} 0 L${w + 10} 34 Z`, fill) + rect(-4, 30, w + 8, 10, '#d8d0bf') + cols + rect(-10, h - 20, w + 20, 10, '#d8d0bf') + rect(-20, h - 10, w + 40, 12, '#c9c0ad');
};
const flagNg = (w, h) => rect(0, 0, w / 3, h, '#008751') + rect(w / 3, 0, w / 3, h, '#ffffff') + rect((2 * w) / 3, 0, w / 3, h, '#008751');
const monitor = (w, h, screen) =>
  rect(0, 0, w, h, '#2b2f36', 'rx="10"') + rect(10, 10, w - 20, h - 24, screen, 'rx="4"') + rect(w / 2 - 14, h, 28, 34, '#3b4048') + rect(w / 2 - 60, h + 30, 120, 10, '#2b2f36', 'rx="5"');
const note = (fill) => `<ellipse cx="0" cy="0" rx="14" ry="10" fill="${fill}" transform="rotate(-20)"/>` + rect(10, -70, 5, 70, fill) + path('M15 -70 q30 10 20 40 q-5 -22 -20 -24 Z', fill);
const football = (r) => circle(0, 0, r, '#ffffff') + path(`M0 ${-r * 0.35} L${r * 0.33} ${-r * 0.1} L${r * 0.2} ${r * 0.28} L${-r * 0.2} ${r * 0.28} L${-r * 0.33} ${-r * 0.1} Z`, '#222') +
  [[0, -1], [0.95, -0.3], [0.6, 0.8], [-0.6, 0.8], [-0.95, -0.3]].map(([x, y]) => circle(x * r * 0.85, y * r * 0.85, r * 0.2, '#222')).join('') + circle(0, 0, r, 'none', 'stroke="#0002" stroke-width="3"');
const dumbbell = (len) => rect(0, -7, len, 14, '#9aa0a8', 'rx="4"') + rect(-16, -34, 22, 68, '#30343a', 'rx="5"') + rect(-34, -26, 18, 52, '#30343a', 'rx="5"') +
  rect(len - 6, -34, 22, 68, '#30343a', 'rx="5"') + rect(len + 16, -26, 18, 52, '#30343a', 'rx="5"');
const palette = (blobs) => path('M0 60 C0 0 80 -20 140 10 C190 35 170 80 130 78 C105 76 110 100 120 115 C130 140 60 150 25 120 C8 106 0 85 0 60 Z', '#d9b382') +
  circle(40, 98, 12, '#c79e6a') + blobs.map(([x, y, c]) => circle(x, y, 14, c)).join('');
const brush = (len, tip) => rect(0, -5, len, 10, '#7a4b2a', 'rx="5"') + rect(len, -7, 26, 14, '#c0c0c0') + path(`M${len + 26} -8 Q${len + 60} 0 ${len + 26} 8 Z`, tip);
const scroll = (w, h) => rect(12, 0, w - 24, h, '#efe0bb') + rect(0, -8, w, 18, '#d6bf8b', 'rx="9"') + rect(0, h - 10, w, 18, '#d6bf8b', 'rx="9"') +
  [0.2, 0.33, 0.46, 0.59, 0.72].map((f) => line(36, h * f, w - 36 - (f * 97) % 40, h * f, '#8b6f3d', 3)).join('');
const hourglass = (h) => rect(-34, 0, 68, 10, '#7a4b2a', 'rx="3"') + rect(-34, h - 10, 68, 10, '#7a4b2a', 'rx="3"') +
  path(`M-26 10 L26 10 L4 ${h / 2} L26 ${h - 10} L-26 ${h - 10} L-4 ${h / 2} Z`, '#e8f2f5', 'opacity="0.85"') +
  path(`M-14 ${h - 10} L14 ${h - 10} L0 ${h * 0.7} Z`, '#d9b15f') + path(`M-16 22 L16 22 L2 ${h / 2 - 4} Z`, '#d9b15f');
const scales = (w) => rect(-5, 0, 10, 150, '#b08d57') + rect(-40, 150, 80, 12, '#8a6d3b', 'rx="4"') + line(-w / 2, 14, w / 2, 14, '#b08d57', 6) +
  line(-w / 2, 14, -w / 2 - 30, 80, '#b08d57', 2) + line(-w / 2, 14, -w / 2 + 30, 80, '#b08d57', 2) + path(`M${-w / 2 - 40} 80 L${-w / 2 + 40} 80 Q${-w / 2} 110 ${-w / 2 - 40} 80 Z`, '#d4b06a') +
  line(w / 2, 14, w / 2 - 30, 80, '#b08d57', 2) + line(w / 2, 14, w / 2 + 30, 80, '#b08d57', 2) + path(`M${w / 2 - 40} 80 L${w / 2 + 40} 80 Q${w / 2} 110 ${w / 2 - 40} 80 Z`, '#d4b06a') + circle(0, 10, 10, '#d4b06a');
const barChart = (values, colors) => values.map((v, i) => rect(i * 48, -v, 34, v, colors[i % colors.length], 'rx="4"')).join('') + line(-10, 0, values.length * 48, 0, '#334', 4);
const atom = (r, fill) => [0, 60, 120].map((a) => `<ellipse cx="0" cy="0" rx="${r}" ry="${r * 0.36}" fill="none" stroke="${fill}" stroke-width="5" transform="rotate(${a})"/>`).join('') +
  circle(0, 0, r * 0.16, '#e4572e') + circle(r, 0, 8, fill) + circle(-r * 0.5, -r * 0.31, 8, fill, `transform="rotate(60)"`);
const molecule = () => line(0, 0, 70, -40, '#555', 8) + line(0, 0, 70, 40, '#555', 8) + line(0, 0, -80, 0, '#555', 8) +
  circle(0, 0, 30, '#333') + circle(70, -40, 20, '#f2f2f2') + circle(70, 40, 20, '#f2f2f2') + circle(-80, 0, 26, '#d9412b');
const tile = (sym, num, fill) => rect(0, 0, 70, 80, fill, 'rx="6"') + text(8, 22, num, 16, '#0008') + text(14, 64, sym, 36, '#1a1a2e');
const microscope = () => rect(-60, 200, 150, 18, '#2d3239', 'rx="6"') + path('M40 200 Q90 140 40 60 L60 50 Q115 140 60 200 Z', '#3b4048') +
  rect(-30, 130, 90, 12, '#3b4048', 'rx="4"') + at(20, 30, rect(-14, -40, 28, 120, '#d7dbe0', 'rx="6"') + rect(-18, -56, 36, 22, '#2d3239', 'rx="6"') + rect(-10, 78, 20, 20, '#2d3239'), { r: -25 }) +
  circle(70, 120, 14, '#9aa0a8');
const helix = (len) => {
  let body = '';
  for (let i = 0; i <= 14; i += 1) {
    const x = (i / 14) * len;
    const y = Math.sin((i / 14) * Math.PI * 3) * 40;
    body += line(x, y, x, -y, i % 2 ? '#f59e0b' : '#22c55e', 5) + circle(x, y, 9, '#3b82f6') + circle(x, -y, 9, '#ec4899');
  }
  return body;
};
const cell = (r) => `<ellipse cx="0" cy="0" rx="${r}" ry="${r * 0.7}" fill="#b7e3a8" stroke="#5b9a4a" stroke-width="6"/>` + circle(-r * 0.15, 0, r * 0.28, '#7a5ca8') +
  circle(-r * 0.2, -r * 0.05, r * 0.1, '#4b3575') + `<ellipse cx="${r * 0.45}" cy="${-r * 0.25}" rx="${r * 0.18}" ry="${r * 0.08}" fill="#3f8d3a"/>` +
  `<ellipse cx="${r * 0.42}" cy="${r * 0.28}" rx="${r * 0.16}" ry="${r * 0.07}" fill="#3f8d3a"/>`;
const magnet = () => path('M0 0 L40 0 L40 90 A40 40 0 0 0 120 90 L120 0 L160 0 L160 90 A80 80 0 0 1 0 90 Z', '#d63c3c') + rect(0, 0, 40, 26, '#e6e6e6') + rect(120, 0, 40, 26, '#e6e6e6');
const prism = () => path('M0 120 L70 0 L140 120 Z', '#e0f2fe', 'opacity="0.85"') + line(-140, 80, 40, 60, '#fff', 6) +
  ['#ef4444', '#f97316', '#facc15', '#22c55e', '#3b82f6', '#8b5cf6'].map((c, i) => line(100, 66 + i * 4, 260, 60 + i * 18, c, 6)).join('');
const pot = () => path('M0 30 L160 30 L150 110 Q80 130 10 110 Z', '#3a3f46') + rect(-14, 34, 20, 10, '#3a3f46', 'rx="4"') + rect(154, 34, 20, 10, '#3a3f46', 'rx="4"') +
  rect(-6, 20, 172, 14, '#4b5058', 'rx="6"') + circle(80, 14, 10, '#4b5058') + path('M40 0 q10 -20 0 -40 M80 -4 q10 -20 0 -40 M120 0 q10 -20 0 -40', 'none', 'stroke="#ffffff66" stroke-width="5"');
const tomato = (r) => circle(0, 0, r, '#e03b2f') + path(`M-12 ${-r + 2} L0 ${-r - 8} L12 ${-r + 2} L0 ${-r + 8} Z`, '#3f8d3a') + circle(-r * 0.35, -r * 0.3, r * 0.2, '#ffffff44');
const pepper = () => path('M0 0 C30 -10 70 0 90 30 C70 40 20 40 0 0 Z', '#2f9e44') + path('M-4 2 q-10 -14 4 -20', 'none', 'stroke="#2b6e32" stroke-width="5"');
const drum = () => path('M0 0 Q50 30 100 0 L90 140 Q50 160 10 140 Z', '#9c5a2c') + `<ellipse cx="50" cy="0" rx="50" ry="14" fill="#efdcb8"/>` +
  [0, 1, 2, 3, 4, 5].map((i) => line(8 + i * 17, 6, 14 + i * 14, 142, '#5a321a', 3)).join('');
const keys = (n) => {
  let k = '';
  for (let i = 0; i < n; i += 1) k += rect(i * 34, 0, 32, 130, '#fafafa', 'rx="3"');
  for (let i = 0; i < n - 1; i += 1) if (i % 7 !== 2 && i % 7 !== 6) k += rect(i * 34 + 22, 0, 22, 80, '#1f1f1f', 'rx="2"');
  return k;
};
const eiffel = () => path('M60 0 L66 0 L70 60 L90 150 L110 260 L88 260 Q63 200 38 260 L16 260 L36 150 L56 60 Z', '#5b4a3a') +
  rect(42, 146, 42, 10, '#5b4a3a') + rect(54, 56, 18, 8, '#5b4a3a');
const bubble = (w, h, fill, words) => rect(0, 0, w, h, fill, 'rx="18"') + path(`M24 ${h} L18 ${h + 22} L46 ${h} Z`, fill) + text(20, h / 2 + 12, words, 30, '#1a1a2e');
const masks = () => path('M0 0 Q60 -10 120 0 Q125 90 60 120 Q-5 90 0 0 Z', '#f3d36b') + circle(35, 40, 10, '#1a1a2e') + circle(85, 40, 10, '#1a1a2e') + path('M30 75 Q60 100 90 75', 'none', 'stroke="#1a1a2e" stroke-width="6"') +
  at(110, 30, path('M0 0 Q60 -10 120 0 Q125 90 60 120 Q-5 90 0 0 Z', '#d9534f') + circle(35, 42, 10, '#1a1a2e') + circle(85, 42, 10, '#1a1a2e') + path('M30 95 Q60 70 90 95', 'none', 'stroke="#1a1a2e" stroke-width="6"'), { r: 14 });
const quill = () => path('M0 0 C40 -60 100 -130 170 -160 C130 -100 80 -40 8 6 Z', '#f4f1ea') + line(0, 0, 150, -145, '#cfc7b4', 2) + line(-6, 10, 4, 0, '#333', 4) +
  at(-40, 20, rect(0, 0, 56, 44, '#1f2a44', 'rx="6"') + rect(10, -10, 36, 12, '#2c3a5c', 'rx="3"'));
const ballotBox = () => rect(0, 20, 150, 110, '#f2f2f2', 'rx="6"') + rect(0, 20, 150, 24, '#dcdcdc', 'rx="6"') + rect(45, 26, 60, 8, '#555', 'rx="3"') +
  at(62, -30, rect(0, 0, 36, 50, '#fff', 'stroke="#999" stroke-width="2"') + path('M8 26 l8 8 l14 -18', 'none', 'stroke="#2e7d32" stroke-width="5"'), { r: 8 }) + at(45, 70, flagNg(60, 36));
const gavel = () => at(0, 0, rect(0, -18, 90, 36, '#7a4b2a', 'rx="8"') + rect(35, 18, 14, 110, '#8b5a33', 'rx="6"'), { r: -35 }) + rect(60, 120, 90, 22, '#6b4226', 'rx="6"');
const hoe = () => line(0, 0, 200, -150, '#8b5a33', 10) + path('M-10 -10 L40 -4 L30 30 L-20 20 Z', '#7d8791');
const maize = (h) => line(0, 0, 0, -h, '#4d8b31', 8) + leaf(70, '#5aa33a').replace('<path', `<path transform="translate(0 ${-h * 0.3}) rotate(10)"`) +
  at(0, -h * 0.55, leaf(70, '#4d8b31'), { r: -100 }) + at(6, -h * 0.7, `<ellipse cx="0" cy="0" rx="12" ry="34" fill="#f2c94c"/>` + path('M-12 -10 Q0 40 12 -10 L14 30 Q0 50 -14 30 Z', '#7bb34a'), { r: 18 });
const code = (w) => {
  const colours = ['#7dd3fc', '#fca5a5', '#86efac', '#fde68a', '#c4b5fd'];
  let out = '';
  for (let i = 0; i < 7; i += 1) out += rect(20 + (i % 3) * 18, 22 + i * 18, 40 + ((i * 53) % (w - 120)), 8, colours[i % colours.length], 'rx="4"');
  return out;
};
const keyboard = (w) => {
  let k = rect(0, 0, w, 70, '#d4d8dd', 'rx="8"');
  for (let r = 0; r < 3; r += 1) for (let c = 0; c < Math.floor((w - 20) / 26); c += 1) k += rect(10 + c * 26 + r * 6, 10 + r * 19, 20, 14, '#f6f7f8', 'rx="3"');
  return k;
};
const compassRose = (r) => [0, 90, 180, 270].map((a) => path(`M0 ${-r} L12 0 L0 ${r * 0.2} L-12 0 Z`, a === 0 ? '#d64545' : '#2b3a4a', `transform="rotate(${a})"`)).join('') +
  [45, 135, 225, 315].map((a) => path(`M0 ${-r * 0.6} L8 0 L-8 0 Z`, '#6b7c8c', `transform="rotate(${a})"`)).join('') + circle(0, 0, 10, '#e8e2d0') +
  text(-10, -r - 10, 'N', 30, '#2b3a4a');
const contour = (cx, cy, colour) => [1, 2, 3, 4, 5, 6].map((i) => `<ellipse cx="${cx + i * 6}" cy="${cy - i * 3}" rx="${40 * i}" ry="${24 * i}" fill="none" stroke="${colour}" stroke-width="3" opacity="0.7"/>`).join('');
const mountains = () => path('M0 140 L90 20 L150 90 L210 0 L320 140 Z', '#6b8f71') + path('M90 20 L72 45 L108 45 Z', '#fff') + path('M210 0 L190 30 L230 30 Z', '#fff');
const whistle = () => circle(0, 0, 30, '#d8dde3') + rect(0, -30, 80, 26, '#d8dde3', 'rx="6"') + circle(0, 0, 12, '#9aa4ae') + path('M-30 -6 q-50 -30 -80 10', 'none', 'stroke="#d6453d" stroke-width="5"');
const stopwatch = (r) => circle(0, 0, r, '#2d3239') + circle(0, 0, r * 0.84, '#f4f6f8') + rect(-10, -r - 22, 20, 20, '#2d3239', 'rx="4"') +
  line(0, 0, 0, -r * 0.6, '#d64545', 5) + line(0, 0, r * 0.4, r * 0.2, '#2d3239', 5) +
  Array.from({ length: 12 }, (_, i) => line(0, -r * 0.84 + 4, 0, -r * 0.84 + 14, '#2d3239', 3, `transform="rotate(${i * 30})"`)).join('');
const track = () => {
  let t = rect(0, 0, W, 130, '#c4563a');
  for (let i = 1; i < 5; i += 1) t += line(0, i * 26, W, i * 26, '#fff', 3, 'opacity="0.8"');
  return t;
};
const vase = () => path('M30 0 L90 0 L80 30 Q130 70 100 150 L20 150 Q-10 70 40 30 Z', '#b5562f') + path('M22 80 L98 80 L102 96 L18 96 Z', '#1f1f1f') +
  path('M26 110 Q60 100 94 110', 'none', 'stroke="#1f1f1f" stroke-width="4"');
const shield = () => path('M0 0 L80 0 Q86 90 40 130 Q-6 90 0 0 Z', '#8b2e2e') + path('M40 12 L40 118 M10 50 L70 50', 'none', 'stroke="#e8c26a" stroke-width="8"');
const chalk = (x, y, s, size = 46, r = 0) => at(x, y, text(0, 0, s, size, '#ffffffcc', 'font-family="DejaVu Serif, serif" font-style="italic"'), { r });
const lamp = () => path('M0 40 Q60 0 120 40 L100 60 L20 60 Z', '#d9a74a') + rect(50, 60, 20, 70, '#b7862f') + rect(20, 128, 80, 14, '#8a6424', 'rx="6"') +
  circle(60, 20, 60, '#ffe9a8', 'opacity="0.25"');
const archWindow = (w, h) => path(`M0 ${h} L0 ${w / 2} A${w / 2} ${w / 2} 0 0 1 ${w} ${w / 2} L${w} ${h} Z`, '#fdf3c4') +
  line(w / 2, 0, w / 2, h, '#8a6d3b', 6) + line(0, h * 0.55, w, h * 0.55, '#8a6d3b', 6) +
  path(`M0 ${h} L0 ${w / 2} A${w / 2} ${w / 2} 0 0 1 ${w} ${w / 2} L${w} ${h} Z`, 'none', 'stroke="#8a6d3b" stroke-width="10"');
const candle = (h) => rect(0, 0, 26, h, '#f6efe0', 'rx="4"') + path('M13 -34 Q26 -14 13 -2 Q0 -14 13 -34 Z', '#f7b731') + circle(13, -16, 26, '#ffe39a', 'opacity="0.35"');
const beads = () => Array.from({ length: 22 }, (_, i) => {
  const a = (i / 22) * Math.PI * 2;
  return circle(Math.cos(a) * 60, Math.sin(a) * 40, 8, '#8b5a33');
}).join('');
const basket = () => path('M0 40 L180 40 L160 130 L20 130 Z', '#c9964f') + path('M20 40 Q90 -50 160 40', 'none', 'stroke="#a8773a" stroke-width="10"') +
  [1, 2, 3, 4, 5, 6, 7].map((i) => line(i * 22, 44, i * 20 + 10, 128, '#a8773a', 3)).join('') + line(10, 80, 170, 80, '#a8773a', 3);
const needle = () => line(0, 0, 160, -60, '#b8c0c8', 5) + path('M150 -56 q-80 80 -160 20 q60 -70 120 -10', 'none', 'stroke="#d6453d" stroke-width="3"');
const spoon = () => line(0, 0, 150, -20, '#a0703f', 12) + `<ellipse cx="172" cy="-23" rx="30" ry="18" fill="#a0703f" transform="rotate(-8 172 -23)"/>`;
const canvasEasel = () => line(20, 0, -20, 260, '#8b5a33', 10) + line(160, 0, 200, 260, '#8b5a33', 10) + line(90, 0, 90, 260, '#8b5a33', 8) +
  rect(0, 20, 180, 140, '#fbfaf5') + path('M12 140 Q60 40 100 110 T170 60 L170 150 L12 150 Z', '#60a5fa', 'opacity="0.8"') + circle(130, 60, 22, '#fbbf24') +
  path('M20 130 Q80 90 160 140', 'none', 'stroke="#e11d48" stroke-width="8" opacity="0.8"') + rect(-10, 158, 200, 10, '#6b4226');
const briefcase = () => rect(0, 30, 170, 110, '#6b3f24', 'rx="10"') + rect(55, 10, 60, 26, 'none', 'stroke="#4a2a17" stroke-width="8" rx="6"') + rect(0, 70, 170, 6, '#4a2a17') + rect(72, 64, 26, 18, '#d4b06a', 'rx="3"');
const arrowUp = (len) => line(0, 0, len, -len * 0.6, '#16a34a', 12) + path(`M${len + 10} ${-len * 0.6 - 6} L${len - 34} ${-len * 0.6 - 14} L${len - 12} ${-len * 0.6 + 24} Z`, '#16a34a');
const curve = (colour, up) => path(up ? 'M0 160 Q80 150 120 90 T240 0' : 'M0 0 Q80 10 120 70 T240 160', 'none', `stroke="${colour}" stroke-width="8" stroke-linecap="round"`);
const axes = () => line(0, 0, 0, 180, '#334', 5) + line(0, 180, 260, 180, '#334', 5);
const stall = () => rect(0, 60, 220, 90, '#a0703f') + path('M-20 60 L240 60 L220 0 L0 0 Z', '#e4572e') + [0, 1, 2, 3, 4, 5].map((i) => rect(i * 40 - 10, 0, 20, 60, '#fff', 'opacity="0.5"')).join('') +
  circle(40, 54, 16, '#f59e0b') + circle(76, 54, 16, '#e03b2f') + circle(112, 54, 16, '#84cc16') + circle(150, 54, 16, '#f59e0b') + circle(186, 54, 16, '#e03b2f');
const screwdriver = () => rect(0, -12, 80, 24, '#e4572e', 'rx="10"') + rect(80, -4, 110, 8, '#b8c0c8') + path('M190 -4 L206 0 L190 4 Z', '#9aa4ae');
const wrench = () => rect(0, -10, 200, 20, '#9aa4ae', 'rx="10"') + path('M200 -30 A34 34 0 1 1 200 30 L212 12 L234 12 L234 -12 L212 -12 Z', '#9aa4ae');
const hammer = () => rect(0, -9, 170, 18, '#a0703f', 'rx="8"') + rect(160, -40, 36, 80, '#5b6570', 'rx="6"') + path('M196 -40 Q230 -36 236 -20 L196 -14 Z', '#5b6570');
const ruler = (len) => rect(0, 0, len, 40, '#f2d06b', 'rx="4"') + Array.from({ length: Math.floor(len / 12) }, (_, i) => line(8 + i * 12, 0, 8 + i * 12, i % 5 ? 12 : 22, '#5a4a1a', 2)).join('');
const protractor = (r) => path(`M${-r} 0 A${r} ${r} 0 0 1 ${r} 0 Z`, '#bfe3f2', 'opacity="0.85"') + path(`M${-r * 0.55} 0 A${r * 0.55} ${r * 0.55} 0 0 1 ${r * 0.55} 0`, 'none', 'stroke="#5a8aa0" stroke-width="2"') +
  Array.from({ length: 19 }, (_, i) => line(0, -r + 4, 0, -r + (i % 3 ? 14 : 24), '#336', 2, `transform="rotate(${-90 + i * 10})"`)).join('');
const calculator = () => rect(0, 0, 130, 190, '#2d3239', 'rx="14"') + rect(14, 14, 102, 40, '#b7d7a8', 'rx="4"') + text(40, 45, '3.14', 26, '#1f3a1f') +
  Array.from({ length: 12 }, (_, i) => rect(14 + (i % 3) * 36, 66 + Math.floor(i / 3) * 30, 28, 22, i % 3 === 2 ? '#ff8f00' : '#5b6570', 'rx="4"')).join('');
const compassTool = () => line(0, 0, -40, 150, '#9aa4ae', 6) + line(0, 0, 40, 150, '#9aa4ae', 6) + circle(0, 0, 10, '#5b6570') + rect(-5, -30, 10, 30, '#5b6570') + line(40, 150, 44, 166, '#333', 4);
const pillaredHall = () => building(320, 190, '#f4f1ea') + at(120, -70, path('M0 70 A40 40 0 0 1 80 70 Z', '#8aa6b8') + rect(36, 0, 8, 30, '#555') + rect(44, 2, 30, 18, '#008751'));
const house = (w, fill, roof) => rect(0, 30, w, w * 0.7, fill) + path(`M-10 34 L${w / 2} -10 L${w + 10} 34 Z`, roof) + rect(w / 2 - 10, 30 + w * 0.7 - 34, 20, 34, '#6b4226');
const people = () => [[0, '#e4572e'], [60, '#2e7d32'], [120, '#3b82f6']].map(([x, c]) => at(x, 0, circle(0, 0, 18, '#7a4a2a') + path('M-26 90 Q-26 26 0 26 Q26 26 26 90 Z', c))).join('');

// ---- the 23 pictures ------------------------------------------------------------------------------

const WOOD = ['#b07a48', '#7d5230'];
const DESK = ['#d9d4c7', '#b8b1a0'];

const PICTURES = {
  mathematics: scene({ wall: ['#1f4d3a', '#173b2c'], table: WOOD }, [
    chalk(420, 90, 'x² + 2x − 8 = 0'), chalk(820, 80, 'π ≈ 3.14', 40, -4), chalk(980, 190, '√16 = 4', 38, 3), chalk(560, 200, 'a² + b² = c²', 40, -2),
    chalk(120, 60, '∑', 60), chalk(300, 210, '½ + ¼ = ¾', 36, 4),
    at(80, 180, shadow(calculator()), { r: -8 }), at(320, 330, shadow(ruler(300)), { r: -4 }), at(760, 300, shadow(protractor(110))),
    at(940, 340, shadow(pencil(200)), { r: -12 }), at(1100, 150, shadow(compassTool()), { r: 12 }),
  ].join('')),
  english: scene({ wall: ['#f0e6d8', '#d9c7ae'], table: WOOD }, [
    at(380, 230, shadow(openBook(420, 150)), { r: -3 }),
    at(60, 130, shadow(book(180, 40, '#7b2d5b') + at(10, -40, book(170, 40, '#2d4f7b')) + at(-6, -80, book(190, 40, '#b5651d')) + at(14, -118, book(160, 38, '#2e7d32')))),
    text(860, 160, 'Aa', 120, '#581c87', 'opacity="0.8" font-family="DejaVu Serif, serif"'), text(1010, 120, 'Bb', 70, '#831843', 'opacity="0.6" font-family="DejaVu Serif, serif"'),
    text(900, 250, 'ABC', 60, '#1a1a2e', 'opacity="0.35"'), at(880, 340, shadow(pencil(220, '#2d4f7b')), { r: -6 }),
    at(330, 360, shadow(quill()), { r: 10, s: 0.7 }),
  ].join('')),
  'basic-science': scene({ wall: ['#d6efe6', '#a8d8c8'], table: DESK }, [
    at(300, 140, shadow(flask('#22c55e'))), at(520, 170, shadow(beaker(110, 120, '#3b82f6'))), at(700, 140, shadow(testTube(140, '#f59e0b') + at(40, 0, testTube(140, '#ef4444')) + at(80, 0, testTube(140, '#8b5cf6')))),
    at(700, 250, rect(-10, 0, 140, 14, '#8b5a33') + rect(-10, 30, 140, 14, '#8b5a33')),
    at(960, 230, shadow(circle(0, 0, 60, '#dbeafe', 'opacity="0.7" stroke="#333" stroke-width="12"') + line(42, 42, 120, 120, '#333', 18)), { r: 0 }),
    at(120, 300, shadow(leaf(90, '#4caf50')), { r: 20 }), circle(330, 90, 10, '#22c55e88'), circle(350, 60, 7, '#22c55e66'), circle(318, 40, 5, '#22c55e55'),
  ].join('')),
  'social-studies': scene({ wall: ['#f6e3c4', '#e5c48f'], table: WOOD }, [
    at(220, 150, shadow(globeOnStand(100))),
    at(440, 60, shadow(rect(0, 0, 360, 220, '#f3ead2') + path('M40 60 Q120 20 180 80 T330 70 L320 190 Q220 160 150 200 T40 180 Z', '#b8d8a8') + path('M60 120 Q150 100 200 140', 'none', 'stroke="#3b82c4" stroke-width="6"'))),
    at(520, 150, pin('#d64545')), at(700, 110, pin('#2563eb')), at(620, 190, pin('#16a34a')),
    at(880, 150, shadow(house(90, '#f1c27d', '#b5562f') + at(120, 20, house(70, '#e8d3b0', '#8b2e2e')))), at(900, 290, shadow(people())),
  ].join('')),
  'basic-technology': scene({ wall: ['#cfd8e3', '#9fb0c4'], table: ['#6b7280', '#4b5563'] }, [
    at(230, 150, shadow(gear(70, 12, '#9aa4ae'))), at(370, 100, shadow(gear(46, 9, '#c0863f'))), at(360, 220, shadow(gear(36, 8, '#5b6570'))),
    at(520, 330, shadow(wrench()), { r: -10 }), at(560, 200, shadow(screwdriver()), { r: 8 }), at(850, 320, shadow(hammer()), { r: -20 }),
    at(860, 40, rect(0, 0, 260, 170, '#1e3a8a') + Array.from({ length: 8 }, (_, i) => line(0, i * 22, 260, i * 22, '#ffffff22', 1) + line(i * 34, 0, i * 34, 170, '#ffffff22', 1)).join('') +
      rect(60, 50, 120, 70, 'none', 'stroke="#fff" stroke-width="3"') + line(60, 50, 100, 20, '#fff', 3) + line(180, 50, 220, 20, '#fff', 3) + line(100, 20, 220, 20, '#fff', 3) + line(220, 20, 220, 90, '#fff', 3) + line(180, 120, 220, 90, '#fff', 3)),
  ].join('')),
  'civic-education': scene({ wall: ['#e7eef3', '#c6d4de'], table: WOOD }, [
    at(120, 90, shadow(pillaredHall()), { s: 0.9 }), at(520, 40, line(0, 0, 0, 240, '#6b6b6b', 8) + shadow(flagNg(180, 110))),
    at(780, 180, shadow(ballotBox())), at(1030, 110, shadow(scales(150)), { s: 0.9 }),
  ].join('')),
  'agricultural-science': scene({ wall: ['#bfe3f7', '#e9f6d8'], table: ['#8b5a33', '#5e3b1f'], glow: '#fff7cc' }, [
    circle(1080, 80, 56, '#fcd34d'), circle(1080, 80, 90, '#fde68a', 'opacity="0.35"'),
    path('M0 270 Q300 220 600 260 T1200 240 L1200 270 L0 270 Z', '#7cb342'),
    ...[120, 260, 400, 540, 680, 820, 960].map((x, i) => at(x, 268, maize(150 + (i % 3) * 20))),
    ...Array.from({ length: 9 }, (_, i) => line(0, 290 + i * 12, W, 280 + i * 14, '#4a2e17', 3, 'opacity="0.5"')),
    at(1000, 390, shadow(hoe()), { s: 0.9 }), at(300, 350, shadow(leaf(50, '#4caf50') + at(10, 0, leaf(40, '#66bb6a'), { r: -60 }))),
  ].join('')),
  'computer-studies': scene({ wall: ['#dbe7f0', '#b9ccdc'], table: DESK }, [
    at(380, 40, shadow(monitor(420, 240, '#0f172a') + at(10, 10, code(400)))),
    at(380, 320, shadow(keyboard(420))), at(860, 330, shadow(`<ellipse cx="0" cy="0" rx="34" ry="48" fill="#d4d8dd"/>` + line(0, -48, 0, -10, '#9aa0a8', 2))),
    text(60, 110, '1010', 64, '#164e63', 'opacity="0.35" font-family="DejaVu Sans Mono, monospace"'), text(60, 200, '0110', 64, '#164e63', 'opacity="0.25" font-family="DejaVu Sans Mono, monospace"'),
    text(930, 130, '&lt;/&gt;', 90, '#1e3a8a', 'opacity="0.4" font-family="DejaVu Sans Mono, monospace"'), at(1000, 250, shadow(rect(0, 0, 150, 100, '#2d3239', 'rx="8"') + rect(8, 8, 134, 84, '#38bdf8', 'rx="3"')), { r: 6 }),
  ].join('')),
  'home-economics': scene({ wall: ['#fbe4e4', '#f3c8c8'], table: WOOD }, [
    at(160, 170, shadow(pot())), at(420, 320, shadow(tomato(40))), at(500, 300, shadow(tomato(32))), at(560, 320, shadow(pepper())),
    at(700, 330, shadow(spoon()), { r: -8 }), at(780, 150, shadow(basket())), at(1000, 200, shadow(needle()), { r: 10 }),
    at(1020, 300, shadow(circle(0, 0, 36, '#d6453d') + circle(0, 0, 14, '#a8322b')), { r: 0 }),
  ].join('')),
  'fine-arts': scene({ wall: ['#efe7fb', '#d8c8f2'], table: WOOD }, [
    at(820, 60, shadow(canvasEasel())),
    at(200, 200, shadow(palette([[40, 40, '#e11d48'], [80, 24, '#f59e0b'], [120, 40, '#22c55e'], [130, 70, '#3b82f6'], [30, 80, '#8b5cf6']])), { r: -10, s: 1.2 }),
    at(520, 330, shadow(brush(180, '#e11d48')), { r: -14 }), at(500, 250, shadow(brush(160, '#3b82f6')), { r: -30 }),
    path('M40 60 Q160 0 300 80', 'none', 'stroke="#f59e0b" stroke-width="26" stroke-linecap="round" opacity="0.5"'),
    path('M520 90 Q620 30 700 100', 'none', 'stroke="#22c55e" stroke-width="22" stroke-linecap="round" opacity="0.45"'),
  ].join('')),
  music: scene({ wall: ['#f6e1f4', '#e3b8df'], table: ['#2a2a33', '#15151b'] }, [
    at(80, 250, shadow(keys(20)), { s: 0.8 }), at(760, 150, shadow(drum()), { s: 1.1 }),
    at(980, 120, shadow(`<ellipse cx="60" cy="150" rx="70" ry="80" fill="#b5651d"/>` + `<ellipse cx="60" cy="70" rx="50" ry="56" fill="#b5651d"/>` + circle(60, 120, 22, '#3b2414') + rect(52, -120, 16, 190, '#5a321a')), { r: 18, s: 0.9 }),
    at(160, 150, note('#701a75')), at(290, 110, note('#831843')), at(420, 160, note('#701a75')), at(560, 100, note('#a21caf')),
    path('M100 180 Q300 120 640 150', 'none', 'stroke="#701a75" stroke-width="3" opacity="0.4"'), path('M100 200 Q300 140 640 170', 'none', 'stroke="#701a75" stroke-width="3" opacity="0.4"'),
  ].join('')),
  'physical-education': scene({ wall: ['#d4ecd5', '#9fd1a3'], table: ['#c4563a', '#9c3f29'] }, [
    at(0, 270, track()), at(260, 240, shadow(football(70))), at(520, 340, shadow(dumbbell(160)), { r: -6 }),
    at(900, 170, shadow(stopwatch(80))), at(700, 190, shadow(whistle()), { r: -10 }),
    at(60, 60, rect(0, 0, 200, 140, 'none', 'stroke="#ffffff" stroke-width="8"') + line(100, 0, 100, 140, '#fff', 6) + circle(100, 70, 30, 'none', 'stroke="#fff" stroke-width="6"'), { r: -4 }),
  ].join('')),
  french: scene({ wall: ['#dbe4fb', '#b7c6ef'], table: WOOD }, [
    at(120, 20, shadow(eiffel()), { s: 1 }), at(330, 40, shadow(bubble(220, 70, '#ffffff', 'Bonjour !'))), at(600, 120, shadow(bubble(200, 70, '#fde2e2', 'Merci'))),
    at(380, 180, shadow(bubble(250, 70, '#e0e7ff', 'Ça va ?'))),
    at(900, 60, line(0, 0, 0, 220, '#6b6b6b', 8) + shadow(rect(0, 0, 70, 130, '#1d4ed8') + rect(70, 0, 70, 130, '#ffffff') + rect(140, 0, 70, 130, '#dc2626'))),
    at(700, 290, shadow(book(220, 50, '#1e3a8a') + text(50, 36, 'Le livre', 26, '#ffffffcc'))),
  ].join('')),
  'religious-studies': scene({ wall: ['#f5ead6', '#e3cfa5'], table: WOOD, glow: '#fff2c0' }, [
    at(500, 20, archWindow(200, 250)), ...[0, 1, 2, 3, 4].map((i) => path(`M600 ${120} L${380 + i * 110} 400 L${420 + i * 110} 400 Z`, '#fff6d0', 'opacity="0.18"')),
    at(180, 250, shadow(openBook(300, 110)), { r: -4 }), at(860, 180, shadow(lamp())),
    at(1060, 220, shadow(candle(80))), at(1110, 240, shadow(candle(60))), at(300, 330, beads(), { s: 0.9 }),
  ].join('')),
  'business-studies': scene({ wall: ['#e5e7eb', '#cbd0d8'], table: DESK }, [
    at(120, 250, shadow(barChart([60, 90, 80, 130, 170], ['#60a5fa', '#34d399']))), at(160, 190, arrowUp(230)),
    at(520, 170, shadow(briefcase())), at(760, 300, shadow(coin(40))), at(820, 330, shadow(coin(34))), at(700, 340, shadow(coin(30))),
    at(920, 120, shadow(calculator()), { r: 10 }), text(1080, 110, '₦', 110, '#111827', 'opacity="0.25"'),
  ].join('')),
  history: scene({ wall: ['#ead9bd', '#c9ab7c'], table: ['#6b4226', '#4a2c17'] }, [
    at(120, 130, shadow(scroll(300, 170)), { r: -5 }), at(520, 130, shadow(hourglass(170))),
    at(660, 140, shadow(vase()), { s: 1.1 }), at(880, 120, shadow(shield()), { s: 1.2 }), at(1000, 40, line(0, 0, 120, 320, '#6b4226', 8) + path('M-6 -10 L14 -6 L6 30 Z', '#9aa4ae')),
    text(150, 80, 'MDCCCLXI', 40, '#5a3a1a', 'opacity="0.35" font-family="DejaVu Serif, serif"'),
  ].join('')),
  geography: scene({ wall: ['#d7efe9', '#a7d7cb'], table: ['#d9c8a0', '#b8a47a'] }, [
    contour(300, 160, '#14532d'), contour(860, 120, '#134e4a'),
    at(520, 130, shadow(mountains())), at(160, 250, shadow(globe(80))), at(1000, 220, shadow(compassRose(90))),
    at(720, 330, pin('#d64545')), at(420, 320, pin('#2563eb')),
  ].join('')),
  biology: scene({ wall: ['#dff2e1', '#b2dfb8'], table: DESK }, [
    at(150, 40, shadow(microscope()), { s: 1 }), at(520, 160, shadow(cell(110))),
    at(740, 180, helix(360)), at(1060, 320, shadow(leaf(100, '#2e7d32')), { r: -30 }), at(470, 330, shadow(leaf(60, '#43a047')), { r: 30 }),
  ].join('')),
  chemistry: scene({ wall: ['#dbeefb', '#a9d3f1'], table: DESK }, [
    at(120, 140, shadow(beaker(120, 130, '#ec4899'))), at(270, 110, shadow(flask('#0ea5e9'))), at(420, 170, shadow(beaker(90, 100, '#84cc16', 0.7))),
    at(660, 180, shadow(molecule())),
    at(850, 60, shadow(tile('H', '1', '#fde68a') + at(76, 0, tile('He', '2', '#bfdbfe')) + at(0, 86, tile('C', '6', '#d9f99d')) + at(76, 86, tile('O', '8', '#fecaca')) + at(152, 86, tile('Na', '11', '#e9d5ff')))),
  ].join('')),
  physics: scene({ wall: ['#e0e3fb', '#b9bff0'], table: ['#3f3f56', '#2a2a3c'] }, [
    at(220, 150, shadow(atom(100, '#4338ca'))), at(430, 220, shadow(prism()), { s: 0.9 }),
    at(820, 180, shadow(magnet()), { r: 180, s: 0.8 }), at(900, 30, line(0, 0, 200, 0, '#555', 6) + line(100, 0, 160, 170, '#777', 3) + circle(160, 180, 22, '#d4b06a')),
    path('M40 350 Q90 300 140 350 T240 350 T340 350', 'none', 'stroke="#a5b4fc" stroke-width="6"'),
  ].join('')),
  economics: scene({ wall: ['#dcefe6', '#add7c2'], table: WOOD }, [
    at(130, 60, axes() + at(0, 10, curve('#2563eb', true)) + at(0, 10, curve('#dc2626', false)) + text(200, 30, 'S', 34, '#2563eb') + text(200, 190, 'D', 34, '#dc2626')),
    at(560, 100, shadow(scales(160))), at(820, 150, shadow(stall())), at(480, 330, shadow(coin(34))), at(540, 350, shadow(coin(28))),
  ].join('')),
  government: scene({ wall: ['#e2e8f0', '#bac6d6'], table: WOOD }, [
    at(100, 80, shadow(pillaredHall())), at(560, 40, line(0, 0, 0, 240, '#6b6b6b', 8) + shadow(flagNg(180, 110))),
    at(800, 200, shadow(gavel())), at(1000, 170, shadow(ballotBox()), { s: 0.9 }),
  ].join('')),
  literature: scene({ wall: ['#f6e0e4', '#e4b5be'], table: ['#6b4226', '#4a2c17'] }, [
    at(120, 150, shadow(book(220, 42, '#881337') + at(-10, -42, book(240, 42, '#1e3a8a')) + at(8, -84, book(200, 42, '#14532d')) + at(-4, -124, book(230, 40, '#78350f')))),
    at(470, 240, shadow(openBook(360, 130)), { r: 2 }), at(900, 300, shadow(quill()), { r: 0 }), at(950, 60, shadow(masks()), { s: 0.9 }),
  ].join('')),
};

// ---- render ---------------------------------------------------------------------------------------

mkdirSync(OUT, { recursive: true });
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless', '--no-sandbox', '--disable-gpu'] });
try {
  const page = await browser.newPage({ viewport: { width: W, height: H } });
  for (const [name, svg] of Object.entries(PICTURES)) {
    await page.setContent(`<html><body style="margin:0">${svg}</body></html>`);
    const file = join(OUT, `${name}.jpg`);
    writeFileSync(file, await page.screenshot({ type: 'jpeg', quality: QUALITY, clip: { x: 0, y: 0, width: W, height: H } }));
    console.log(`${name}.jpg ${(statSync(file).size / 1024).toFixed(1)} KB`);
  }
} finally {
  await browser.close();
}
