// The videos tab's cards: the videos stored for a topic, then the curated ones for its name.

import { asNumber, asText } from '@/lib/reply';
import type { TopicVideo } from '@/lib/types';

export interface CuratedVideo {
  title: string;
  youtubeId: string;
  duration: string;
}

const v = (title: string, youtubeId: string, duration: string): CuratedVideo => ({ title, youtubeId, duration });

/** Curated videos by exact topic name, whatever the subject or class. */
export const curatedVideos: Readonly<Record<string, readonly CuratedVideo[]>> = {
  'Whole Numbers': [
    v('Understanding Place Value - Primary Maths', 'rpelS9Lxeas', '8:30'),
    v('Ordering and Comparing Numbers', 'YNc1uUMWP-Y', '6:15'),
  ],
  'Addition and Subtraction': [v('Addition and Subtraction of Large Numbers', 'Fe8u2I_eksQ', '10:00')],
  'Multiplication and Division': [
    v('Long Multiplication Made Easy', 'mv6mUyYBmgY', '9:45'),
    v('Division of Whole Numbers', 'W4QBCdMhP38', '7:20'),
  ],
  Fractions: [
    v('Introduction to Fractions', 'kZy0Hgp2Z4Y', '12:00'),
    v('Adding and Subtracting Fractions', 'bX7ilcdsOhQ', '10:30'),
  ],
  'Linear Equations': [
    v('Solving Linear Equations Step by Step', 'GmMX3-nTWbE', '14:20'),
    v('Linear Equations Word Problems', '9IUEk9fn2Vs', '11:00'),
  ],
  'Algebraic Expressions': [
    v('Introduction to Algebra for Beginners', 'NybHckSEQBI', '15:00'),
    v('Simplifying Algebraic Expressions', '3nQejB-XPoY', '8:45'),
  ],
  'Parts of Speech': [
    v('The 8 Parts of Speech Explained', 'prMBa0gAP0c', '12:00'),
    v('Nouns, Verbs, Adjectives & Adverbs', '3TAiMkl8HPo', '9:30'),
  ],
  'Sentence Structure': [v('Understanding Sentence Structure', 'TP-PCWeCuYE', '10:15')],
  Photosynthesis: [
    v('Photosynthesis - How Plants Make Food', 'UPBMG5EYydo', '8:00'),
    v('The Process of Photosynthesis Explained', 'sQK3Yr4Sc_k', '6:30'),
  ],
  'Number Bases': [v('Number Base Conversion Made Easy', 'T3pOqJEysjg', '13:00')],
  'The Solar System': [v('The Solar System - Planets and Space', 'libKVRa01L8', '10:00')],
  Energy: [v('Forms of Energy and Energy Transformation', 'CW0_S5YpYVo', '9:00')],
};

export interface VideoEntry {
  id: string;
  title: string;
  youtubeId: string;
  duration: string;
  description: string;
  source: 'saved' | 'curated';
}

/** Whole minutes, a colon and two-digit seconds; empty for none or 0. */
export function formatDuration(seconds: number | null | undefined): string {
  const s = asNumber(seconds);
  if (s <= 0) return '';
  return `${Math.floor(s / 60)}:${String(Math.floor(s % 60)).padStart(2, '0')}`;
}

export function videoCards(stored: readonly TopicVideo[], topicName: string): VideoEntry[] {
  const saved: VideoEntry[] = stored.map((video) => ({
    id: asText(video.id),
    title: asText(video.title),
    youtubeId: asText(video.youtube_id),
    duration: formatDuration(video.duration_seconds),
    description: asText(video.description),
    source: 'saved',
  }));
  const curated: VideoEntry[] = (Object.hasOwn(curatedVideos, topicName) ? curatedVideos[topicName] : []).map(
    (video, i) => ({ id: `curated-${i}`, ...video, description: '', source: 'curated' }),
  );
  return [...saved, ...curated];
}

/** The cards whose title contains the query, ignoring letter case; all of them for an empty query. */
export function filterCards(cards: readonly VideoEntry[], query: string): VideoEntry[] {
  if (!query) return [...cards];
  const q = query.toLowerCase();
  return cards.filter((card) => card.title.toLowerCase().includes(q));
}

// The video service's addresses. Inside the window the content security policy
// refuses its frames and images (the program works offline); the search link
// is a navigation that the desktop window hands to the system's browser.
export const playerUrl = (youtubeId: string) =>
  `https://www.youtube-nocookie.com/embed/${encodeURIComponent(youtubeId)}?autoplay=1&rel=0`;
export const thumbnailUrl = (youtubeId: string) => `https://i.ytimg.com/vi/${encodeURIComponent(youtubeId)}/mqdefault.jpg`;
export const searchUrl = (topic: string, subject: string, classLevel: string) =>
  `https://www.youtube.com/results?search_query=${encodeURIComponent(`${topic} ${subject} ${classLevel} Nigeria`)}`;
