// The custom quiz form's own texts.

import type { DropdownOption } from '@/components/ui/Dropdown';
import { endSentence } from '@/lib/sentence';

export const FORM_TITLE = 'Generate Custom Quiz';
export const SUBJECT_LABEL = 'Subject';
export const TOPIC_SELECTION_LABEL = 'Topic Selection';
export const TOPIC_LABEL = 'Topic';
export const LOADING_TOPICS = 'Loading topics...';
export const selectTopicsLabel = (n: number) => `Select Topics (${n} selected)`;
export const PICK_ONE = 'Pick at least one topic';
export const TOPICS_INCLUDED = 'Topics Included';
export const MIXED_NOTE = 'Questions will be randomly mixed from all topics above';
export const ALL_NOTE = 'Questions will cover all topics above equally';
export const noTopicsFor = (subject: string) =>
  `No topics found for ${endSentence(subject)} The teacher may not have added topics yet.`;
export const DIFFICULTY_LABEL = 'Difficulty';
export const NUMBER_OF_QUESTIONS = 'Number of Questions: ';
export const SLIDER_MARKS = ['5', '50', '100', '200', '400'];
export const GENERATE = 'Generate Quiz';
export const generateSuffix = (topics: number, count: number) => `(${topics} topics · ${count} questions)`;

export const TOPIC_MODE_OPTIONS: DropdownOption[] = [
  { label: 'Single Topic', value: 'single' },
  { label: 'Custom (Pick Topics)', value: 'custom' },
  { label: 'Mixed (Random)', value: 'mixed' },
  { label: 'All Topics', value: 'all' },
];

export const DIFFICULTY_OPTIONS: DropdownOption[] = [
  { label: 'Easy', value: 'easy' },
  { label: 'Medium', value: 'medium' },
  { label: 'Hard', value: 'hard' },
];

/** Offered when the subject list cannot be had; they have no ids, so no topics load for them. */
export const FALLBACK_SUBJECTS = [
  'Mathematics',
  'English',
  'Basic Science',
  'Basic Technology',
  'Social Studies',
  'Biology',
  'Chemistry',
  'Physics',
];
