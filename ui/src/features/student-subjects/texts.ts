// The subjects screen's own words.
export const TEXT = {
  loading: 'Loading your subjects...',
  heading: 'My Subjects',
  curriculum: (classLevel: string) => `${classLevel} Curriculum`,
  journey: 'Your learning journey',
  continueLearning: 'Continue Learning',
  resume: 'Resume',
  topicCount: (n: number) => `${n} topics`,
  completedOf: (completed: number, total: number) => `${completed}/${total}`,
  open: 'Open',
  backToSubjects: 'Back to subjects',
  subjectLine: (classLevel: string, n: number) => `${classLevel} · ${n} topics`,
  minutes: (n: number) => `${n} min`,
  loadFailed: 'Failed to load subjects:',
} as const;

export interface MasteryStyle {
  label: string;
  row: { background: string; border: string };
  badge: { background: string; color: string };
}

/** A topic row's looks by mastery level; any other level looks "Not Started". */
export const MASTERY_STYLES: Record<string, MasteryStyle> = {
  mastered: { label: 'Mastered', row: { background: '#F0FDF4', border: '#BBF7D0' }, badge: { background: '#DCFCE7', color: '#15803D' } },
  working_towards: { label: 'In Progress', row: { background: '#FFFBEB', border: '#FDE68A' }, badge: { background: '#FEF3C7', color: '#B45309' } },
  needs_attention: { label: 'Needs Work', row: { background: '#FEF2F2', border: '#FECACA' }, badge: { background: '#FEE2E2', color: '#DC2626' } },
  not_started: { label: 'Not Started', row: { background: '#FFFFFF', border: '#F3F4F6' }, badge: { background: '#F3F4F6', color: '#6B7280' } },
};

export function masteryStyle(level: string): MasteryStyle {
  return Object.hasOwn(MASTERY_STYLES, level) ? MASTERY_STYLES[level] : MASTERY_STYLES.not_started;
}
