// The topic page's own words: the page, the tutor chat, practice, the topic quiz and the videos.

import { endSentence } from '@/lib/sentence';

export const PAGE_TEXT = {
  notFound: 'Topic not found.',
  backToSubjects: 'Back to subjects',
  mySubjects: 'My Subjects',
  loadFailed: 'Failed to load topic data:',
} as const;

export const TABS = [
  { key: 'learn', label: 'Nyela' },
  { key: 'practice', label: 'Practice' },
  { key: 'quiz', label: 'Quiz' },
  { key: 'videos', label: 'Videos' },
] as const;

export type TabKey = (typeof TABS)[number]['key'];

export const CHAT_TEXT = {
  meet: 'Meet Nyela',
  introBefore: "Nyela is your personal AI tutor. She'll explain",
  introAfter: ' step by step, answer your questions, and help you truly understand — not just memorise.',
  start: 'Start Learning with Nyela',
  startMessage: (topic: string, subject: string) =>
    `Please teach me about "${topic}" in ${endSentence(subject)} Start from the basics and explain step by step.`,
  chips: ['Explain it simply', 'Give me real-life examples', 'How will this help me in WAEC?'],
  chipMessage: (label: string, topic: string, subject: string) => `${label} (about ${topic} in ${subject})`,
  failure: (error: string) =>
    'Nyela is having trouble connecting right now. Please check your internet connection and API key in Settings.' +
    `\n\nError: ${error}`,
  thinking: 'Nyela is thinking...',
  placeholder: 'Ask Nyela a question...',
  send: 'Send',
  readAloud: 'Read Aloud',
  stop: 'Stop',
  helpful: 'Was this helpful?',
  helped: 'This helped me',
  didNotHelp: "This didn't help",
  thanks: 'Thanks for the feedback!',
} as const;

export const PRACTICE_TEXT = {
  loading: 'Loading practice questions...',
  noneHeading: 'No Practice Questions Yet',
  none: (topic: string) => `Your teacher hasn't added practice questions for ${topic} yet. Check back later!`,
  verdicts: { high: 'Excellent!', mid: 'Good job!', low: 'Keep practicing!' },
  got: (correct: number, total: number) => `You got ${correct} out of ${total} correct`,
  again: 'Practice Again',
  position: (n: number, total: number) => `Question ${n} of ${total}`,
  correctCount: (n: number) => `${n} correct`,
  right: 'Correct!',
  notQuite: "Not quite — here's why:",
  next: 'Next Question',
  results: 'See Results',
  noOptions: 'This question has no answer choices.',
  loadFailed: 'Failed to load questions:',
} as const;

export const QUIZ_TEXT = {
  heading: 'Topic Quiz',
  introBefore: 'Test your knowledge on ',
  introAfter: '. This quiz is scored and timed.',
  questions: 'Questions',
  timeLimit: 'Time Limit',
  minutes: (n: number) => `${n} min`,
  start: 'Start Quiz',
  loading: 'Loading...',
  position: (n: number, total: number) => `Question ${n}/${total}`,
  previous: 'Previous',
  next: 'Next',
  submit: (answered: number, total: number) => `Submit Quiz (${answered}/${total} answered)`,
  noOptions: 'This question has no answer choices.',
  verdicts: { high: 'Excellent!', mid: 'Good effort!', low: 'Keep practicing!' },
  correctOf: (correct: number, total: number) => `${correct}/${total} correct`,
  yourAnswer: 'Your answer: ',
  skipped: 'Skipped',
  correct: ' · Correct: ',
  nyelaExplains: 'Nyela explains:',
  readAloud: 'Read aloud',
  askNyela: 'Ask Nyela to explain',
  thinking: 'Nyela is thinking...',
  another: 'Take Another Quiz',
  explainFailed: "Sorry, Nyela couldn't explain right now. Please try again later.",
  explainRequest: (topic: string, question: string, answer: string | null, correct: string) =>
    [
      `I got this question wrong on a quiz about "${topic}". Please explain the answer simply and help me understand.`,
      '',
      `Question: ${question}`,
      `My answer: ${answer ?? 'I skipped it'}`,
      `Correct answer: ${correct}`,
      '',
      'Explain step by step why the correct answer is right.',
    ].join('\n'),
  loadFailed: 'Failed to load questions:',
  saveFailed: 'Failed to save quiz:',
} as const;

export const VIDEO_TEXT = {
  loading: 'Loading videos...',
  search: 'Search videos...',
  noneHeading: 'No Videos Available',
  noneBefore: 'There are no videos for ',
  noneAfter: ' yet. Your teacher can add videos, or check back later!',
  player: 'Video player',
  close: 'Close player',
  searchLink: 'Search YouTube for more videos',
  loadFailed: 'Failed to load videos:',
} as const;
