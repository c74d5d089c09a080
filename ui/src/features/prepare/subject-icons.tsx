import { Atom, BookOpen, Calculator, Cpu, FlaskConical, Globe, GraduationCap, Landmark, Leaf, Scale, Wrench, type LucideIcon } from 'lucide-react';

export interface SubjectIcon {
  Icon: LucideIcon;
  /** Tile background and icon colour. */
  tile: string;
  color: string;
}

const FALLBACK: SubjectIcon = { Icon: GraduationCap, tile: '#F3F4F6', color: '#4B5563' };

/** A subject's icon key → the icon and the tint of the tile behind it. */
export const SUBJECT_ICONS: Readonly<Record<string, SubjectIcon>> = {
  calculator: { Icon: Calculator, tile: 'color-mix(in srgb, var(--color-primary) 10%, transparent)', color: 'var(--color-primary)' },
  'book-open': { Icon: BookOpen, tile: '#FEF3C7', color: '#D97706' },
  'flask-conical': { Icon: FlaskConical, tile: '#DBEAFE', color: '#2563EB' },
  wrench: { Icon: Wrench, tile: '#F3E8FF', color: '#9333EA' },
  atom: { Icon: Atom, tile: '#E0E7FF', color: '#4F46E5' },
  globe: { Icon: Globe, tile: '#CCFBF1', color: '#0D9488' },
  landmark: { Icon: Landmark, tile: '#FFE4E6', color: '#E11D48' },
  cpu: { Icon: Cpu, tile: '#CFFAFE', color: '#0891B2' },
  leaf: { Icon: Leaf, tile: '#DCFCE7', color: '#16A34A' },
  scale: { Icon: Scale, tile: '#FFEDD5', color: '#EA580C' },
};

export function subjectIcon(key: string | null | undefined): SubjectIcon {
  return key && Object.hasOwn(SUBJECT_ICONS, key) ? SUBJECT_ICONS[key] : FALLBACK;
}
