// The photo, overlay and icon of each subject's cards and headers, by exact subject name.
// The photographs are our own drawings (see ../../assets/subjects/README.md).

import type { LucideIcon } from 'lucide-react';
import {
  Atom, Beaker, BookHeart, BookOpen, Calculator, Dumbbell, FlaskConical, Globe, Landmark, Languages, Leaf, MapPin,
  Microscope, Monitor, Music, Palette, Scale, ScrollText, ShoppingCart, TrendingUp, Wrench,
} from 'lucide-react';
import agriculturalSciencePhoto from '@/assets/subjects/agricultural-science.jpg';
import basicSciencePhoto from '@/assets/subjects/basic-science.jpg';
import basicTechnologyPhoto from '@/assets/subjects/basic-technology.jpg';
import biologyPhoto from '@/assets/subjects/biology.jpg';
import businessStudiesPhoto from '@/assets/subjects/business-studies.jpg';
import chemistryPhoto from '@/assets/subjects/chemistry.jpg';
import civicEducationPhoto from '@/assets/subjects/civic-education.jpg';
import computerStudiesPhoto from '@/assets/subjects/computer-studies.jpg';
import economicsPhoto from '@/assets/subjects/economics.jpg';
import englishPhoto from '@/assets/subjects/english.jpg';
import fineArtsPhoto from '@/assets/subjects/fine-arts.jpg';
import frenchPhoto from '@/assets/subjects/french.jpg';
import geographyPhoto from '@/assets/subjects/geography.jpg';
import governmentPhoto from '@/assets/subjects/government.jpg';
import historyPhoto from '@/assets/subjects/history.jpg';
import homeEconomicsPhoto from '@/assets/subjects/home-economics.jpg';
import literaturePhoto from '@/assets/subjects/literature.jpg';
import mathematicsPhoto from '@/assets/subjects/mathematics.jpg';
import musicPhoto from '@/assets/subjects/music.jpg';
import physicalEducationPhoto from '@/assets/subjects/physical-education.jpg';
import physicsPhoto from '@/assets/subjects/physics.jpg';
import religiousStudiesPhoto from '@/assets/subjects/religious-studies.jpg';
import socialStudiesPhoto from '@/assets/subjects/social-studies.jpg';

export interface SubjectTheme {
  photo: string;
  /** Overlay gradient: from `from` at 80% opacity to `to` at 60%. */
  from: string;
  to: string;
  Icon: LucideIcon;
}

const theme = (photo: string, Icon: LucideIcon, from: string, to: string): SubjectTheme => ({ photo, Icon, from, to });

export const SUBJECT_THEMES: Readonly<Record<string, SubjectTheme>> = {
  Mathematics: theme(mathematicsPhoto, Calculator, '#1E3A8A', '#312E81'),
  English: theme(englishPhoto, BookOpen, '#581C87', '#831843'),
  'Basic Science': theme(basicSciencePhoto, FlaskConical, '#064E3B', '#134E4A'),
  'Social Studies': theme(socialStudiesPhoto, Globe, '#78350F', '#7C2D12'),
  'Basic Technology': theme(basicTechnologyPhoto, Wrench, '#0F172A', '#111827'),
  'Civic Education': theme(civicEducationPhoto, Landmark, '#881337', '#7F1D1D'),
  'Agricultural Science': theme(agriculturalSciencePhoto, Leaf, '#14532D', '#365314'),
  'Computer Studies': theme(computerStudiesPhoto, Monitor, '#164E63', '#1E3A8A'),
  ICT: theme(computerStudiesPhoto, Monitor, '#164E63', '#1E3A8A'),
  'Home Economics': theme(homeEconomicsPhoto, ShoppingCart, '#831843', '#881337'),
  'Fine Arts': theme(fineArtsPhoto, Palette, '#4C1D95', '#581C87'),
  'Creative Arts': theme(fineArtsPhoto, Palette, '#4C1D95', '#581C87'),
  Music: theme(musicPhoto, Music, '#701A75', '#831843'),
  'Physical Education': theme(physicalEducationPhoto, Dumbbell, '#7C2D12', '#7F1D1D'),
  PHE: theme(physicalEducationPhoto, Dumbbell, '#7C2D12', '#7F1D1D'),
  French: theme(frenchPhoto, Languages, '#1E3A8A', '#312E81'),
  'Religious Studies': theme(religiousStudiesPhoto, BookHeart, '#78350F', '#713F12'),
  CRS: theme(religiousStudiesPhoto, BookHeart, '#78350F', '#713F12'),
  IRS: theme(religiousStudiesPhoto, BookHeart, '#78350F', '#713F12'),
  'Business Studies': theme(businessStudiesPhoto, TrendingUp, '#111827', '#0F172A'),
  History: theme(historyPhoto, ScrollText, '#1C1917', '#78350F'),
  Geography: theme(geographyPhoto, MapPin, '#134E4A', '#14532D'),
  Biology: theme(biologyPhoto, Microscope, '#14532D', '#064E3B'),
  Chemistry: theme(chemistryPhoto, Beaker, '#0C4A6E', '#1E3A8A'),
  Physics: theme(physicsPhoto, Atom, '#312E81', '#4C1D95'),
  Economics: theme(economicsPhoto, Scale, '#064E3B', '#14532D'),
  Government: theme(governmentPhoto, Landmark, '#1E3A8A', '#0F172A'),
  Literature: theme(literaturePhoto, BookOpen, '#881337', '#831843'),
  'Literature in English': theme(literaturePhoto, BookOpen, '#881337', '#831843'),
};

export const DEFAULT_SUBJECT_THEME: SubjectTheme = theme(basicSciencePhoto, BookOpen, '#111827', '#111827');

export function themeOf(subjectName: string): SubjectTheme {
  return Object.hasOwn(SUBJECT_THEMES, subjectName) ? SUBJECT_THEMES[subjectName] : DEFAULT_SUBJECT_THEME;
}

/** The overlay as a CSS gradient running towards `direction`. */
export function overlay(t: SubjectTheme, direction: 'to top' | 'to right'): string {
  return `linear-gradient(${direction}, ${t.from}cc, ${t.to}99)`;
}
