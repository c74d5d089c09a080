// The monitoring screen's fixed texts, exactly as the teacher sees them.

export const TEXTS = {
  title: 'Student Monitoring',
  classChoice: 'Class',
  sampleNote: 'Sample figures — not drawn from your class\'s records yet.',
  topicsCovered: 'Topics Covered',
  quizzesTaken: 'Quizzes Taken',
  avgScore: 'Avg Score',
  studyHours: 'Study Hours',
  trendTitle: 'Score Trend (Last 30 Days)',
  score: 'Score',
  strengths: 'Strengths',
  needsImprovement: 'Needs Improvement',
  breakdownTitle: 'Subject Breakdown',
} as const;
