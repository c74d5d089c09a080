// The student's Quizzes and My Progress screens' own texts.

export const QUIZZES_TITLE = 'Quizzes';
export const TAB_LABELS = { 'self-assess': 'Self Assessment', history: 'Quiz History' } as const;
export const SELF_ASSESS_INTRO = 'Generate a custom quiz to test yourself on any topic.';
export const NO_HISTORY = 'No quiz history yet.';
export const NO_HISTORY_HINT = 'Take a quiz from Self Assessment or from a topic page to see your results here.';
export const UNTITLED_QUIZ = 'Quiz';
export const TITLE_SEPARATOR = ' — ';
export const SUBTITLE_SEPARATOR = ' · ';
export const correctOf = (correct: number, total: number) => `${correct}/${total} correct`;
export const starsLabel = (n: number) => `${n} of 5 stars`;
export const HISTORY_FAILED = 'Failed to load quiz history:';

export const JUST_NOW = 'Just now';
export const hoursAgo = (h: number) => `${h} hour${h > 1 ? 's' : ''} ago`;
export const YESTERDAY = 'Yesterday';
export const daysAgo = (d: number) => `${d} days ago`;

export const PROGRESS_TITLE = 'My Progress';
export const LOADING_PROGRESS = 'Loading progress...';
export const PROGRESS_FAILED = 'Failed to load progress:';
export const AVERAGE_SCORE = 'Average Score';
export const MASTERED = 'Mastered';
export const IN_PROGRESS = 'In Progress';
export const NEEDS_WORK = 'Needs Work';
export const MASTERY_OVERVIEW = 'Mastery Overview';
export const legendMastered = (n: number) => ` Mastered (${n})`;
export const legendWorking = (n: number) => ` Working Towards (${n})`;
export const legendAttention = (n: number) => ` Needs Attention (${n})`;
export const TOPIC_SCORES = 'Topic Scores';
export const NO_PROGRESS = 'No progress recorded yet. Start learning to see your scores!';
