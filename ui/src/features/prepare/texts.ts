// The preparation screen's fixed texts, exactly as the teacher sees them.

export const TEXTS = {
  title: 'Prepare Lessons',
  plannerTitle: 'Term Curriculum Planner',
  plannerLine: 'Organise topics by week · AI-generate lesson notes · Track taught status',
  lessonTitle: 'AI Lesson Planner',
  lessonLine: 'Generate a single lesson plan with AI for any topic',
  filterBy: 'Filter by class:',
  loading: 'Loading...',
  noSubjects: (classLevel: string | null) => `No subjects found${classLevel ? ` for ${classLevel}` : ''}.`,
  topicCount: (n: number) => `${n} ${n === 1 ? 'topic' : 'topics'}`,
  taughtLine: (taught: number, total: number) => `${taught}/${total} taught`,
  back: 'Back to Prepare',
  subjectFallback: 'Subject',
  topicsTaught: (taught: number, total: number) => `${taught}/${total} topics taught`,
  loadingTopics: 'Loading topics...',
  notePrefix: 'Mark topics as ',
  noteTaught: 'Taught',
  noteSuffix: " to unlock them for your students. Students can only access topics you've marked as taught.",
  noTopics: 'No topics found for this subject.',
  taught: 'Taught',
  notTaught: 'Not Taught',
} as const;

export const ALL_CLASSES = { label: 'All Classes', value: 'All' } as const;

// Console prefixes of failures the teacher is not shown.
export const LOG = {
  subjects: 'Failed to load subjects:',
  subject: 'Failed to load subject data:',
  toggle: 'Failed to toggle taught status:',
} as const;
