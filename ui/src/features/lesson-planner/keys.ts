// A model's JSON keys as the planner takes them: a key in words, as a title, and a key that holds a length.

import { plainMarkdown } from './markdown';
import { ANY_PHRASE } from './minutes';

// A word of place, before a Roman numeral in a key ("step_ii").
const PLACE_WORD = /^(?:step|stage|phase|part)$/i;

/** A key in words, as a title ("lessonDevelopment": "Lesson development"); a key in words keeps its own letters. */
export function keyWords(key: string): string {
  // A key dressed as a label ("**Introduction:**", "ACTIVITIES:") keeps its own letters, without the dress.
  const plain = plainMarkdown(key).replace(/\s*:+$/, '').trim();
  const trimmed = plain !== key.trim() && plain !== '' ? `${plain} ` : key.trim();
  const words = /\s/.test(trimmed)
    ? trimmed
    : trimmed
        .replace(/([a-z])([A-Z])/g, '$1 $2')
        .replace(/([A-Za-z])(\d)/g, '$1 $2')
        .replace(/_+/g, ' ')
        .trim()
        .split(' ')
        // A roman numeral keeps its capitals, and takes them after a word of place: "Step_II" and "step_ii" are "Step II".
        .map((word, i, all) => (/^[IVX]+$/.test(word) || (/^[ivx]+$/.test(word) && PLACE_WORD.test(all[i - 1] ?? '')) ? word.toUpperCase() : word.toLowerCase()))
        .join(' ');
  return words.charAt(0).toUpperCase() + words.slice(1);
}

/** A key that holds a length ("time_allotted"); one giving minutes ("Main teaching - 25 minutes") names an activity. */
export const isMinutesKey = (key: string) => {
  const words = keyWords(key).toLowerCase().split(/[\s_-]+/).filter((word) => word !== '');
  return words.some((word) => LENGTH_WORD.test(word)) && words.every((word) => LENGTH_WORD.test(word) || LENGTH_MORE.test(word)) && !ANY_PHRASE.test(key);
};
// A word of length, perhaps with words that say whose or how it is ("length_in_time", "activity_duration"), in Hausa
// "lokaci", in Igbo "oge"; a key of other words ("Story Time") names a stage.
const LENGTH_WORD = /^(?:time|duration|minutes?|mins?|length|period|timing|dur[ée]e|temps|lokaci|oge)$/;
const LENGTH_MORE = /^(?:in|of|allotted|allocated|allowed|taken|needed|required|estimated|approx|approximate|suggested|lesson|activity|stage|step|phase)$/;
