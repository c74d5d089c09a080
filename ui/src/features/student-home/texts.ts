// The student home's own words.
export const TEXT = {
  welcome: (firstName: string) => `Welcome back, ${firstName}!`,
  tagline: 'Keep learning and growing every day',
  continueLearning: 'Continue Learning',
  dayStreak: 'Day Streak',
  totalPoints: 'Total Points',
  averageScore: 'Average Score',
  quickActions: 'Quick Actions',
  tutorHeading: 'Nyela - AI Tutor',
  tutorLine: 'Ask Nyela anything about your subjects. She explains step by step and reads aloud!',
  startLearning: 'Start Learning',
  recentActivity: 'Recent Activity',
  activityScore: (score: number) => `Score: ${score}% on a topic`,
  activityStatus: (status: string, mastery: string) => `Status: ${status} · Mastery: ${mastery}`,
  noActivity: 'No activity yet. Start learning to see your progress here!',
  browseSubjects: 'Browse subjects',
} as const;

export const QUICK_ACTIONS = [
  { key: 'subjects', label: 'My Subjects', description: 'Continue learning where you left off', to: '/student/subjects' },
  { key: 'quizzes', label: 'Take a Quiz', description: 'Test your knowledge', to: '/student/quizzes' },
  { key: 'progress', label: 'My Progress', description: 'Track your performance', to: '/student/progress' },
] as const;

/** Today as the welcome banner shows it: weekday, day and month in full, no year. */
export const DATE_FORMAT = new Intl.DateTimeFormat('en-NG', { weekday: 'long', day: 'numeric', month: 'long' });
