// The lesson planner's own texts, exactly as the teacher sees them, and the prompt it sends.

import { endSentence } from '@/lib/sentence';

export const BACK = 'Back to Prepare';
export const HEADING = 'Create Lesson Plan';
export const DETAILS_CARD = 'Lesson Details';
export const SUBJECT = 'Subject';
export const CLASS = 'Class';
export const TOPIC = 'Topic';
export const TOPIC_PLACEHOLDER = 'e.g., Linear Equations';
export const DURATION = 'Duration';
export const AUTO_GENERATE = 'Auto-generate with AI';
export const GENERATING = 'Nyela is generating...';
export const OBJECTIVES_CARD = 'Learning Objectives';
export const OBJECTIVES_PLACEHOLDER = 'What should students learn from this lesson?';
export const ACTIVITIES_CARD = 'Lesson Activities';
export const ADD_ACTIVITY = 'Add Activity';
export const ACTIVITY_TITLE_PLACEHOLDER = 'Activity title';
export const ACTIVITY_DESCRIPTION_PLACEHOLDER = 'Describe what happens in this activity...';
export const MIN = 'min';
export const REMOVE_ACTIVITY = 'Remove activity';
export const totalLine = (minutes: number) => `Total: ${minutes} minutes`;
export const CANCEL = 'Cancel';
export const SAVE = 'Save Lesson Plan';
export const SAVING = 'Saving...';

export const DURATION_OPTIONS = ['30', '40', '45', '60', '90'].map((m) => ({ label: `${m} minutes`, value: m }));
export const FALLBACK_SUBJECTS = ['Mathematics', 'English', 'Basic Science'];

export const generationFailed = (error: string) =>
  `AI generation failed: ${endSentence(error)} You can still fill in the plan manually.`;
/** Our reason when the answer holds neither objectives nor activities that the planner can read. */
export const NO_PLAN_IN_ANSWER = "Nyela's answer held no objectives or activities";
/** Our reason when the answer gives objectives but no activities that the planner can read. */
export const NO_ACTIVITIES_IN_ANSWER = "Nyela's answer held no activities that the planner could read";
/** Our reason when the reading of the answer passed its time limit. */
export const READ_TOO_LONG = "Nyela's answer took too long to read";
export const READ_FAILED_LOG = 'Failed to read the answer:';
export const SAVE_FAILED = 'Could not save the lesson plan. Please try again.';
export const SAVE_FAILED_LOG = 'Failed to save:';

export const LESSON_PLAN_MODE = 'lesson_plan';
export const TUTOR_MODE = 'whiteboard';
export const teacherCommand = (topic: string) => `Lesson Plan: ${topic}`;

export function lessonPlanPrompt(topic: string, subject: string, classLevel: string, duration: string): string {
  return [
    `Create a detailed lesson plan for teaching "${topic}" in ${subject} to ${classLevel} students. Duration: ${duration} minutes.`,
    '',
    'Return the lesson plan in this exact format (plain text, not JSON):',
    '',
    'OBJECTIVES:',
    '1. [first objective]',
    '2. [second objective]',
    '3. [third objective]',
    '',
    'ACTIVITIES:',
    'ACTIVITY: [title] | [duration in minutes] minutes',
    '[detailed description of what happens]',
    '',
    'ACTIVITY: [title] | [duration in minutes] minutes',
    '[detailed description of what happens]',
    '',
    `(Include 4-6 activities that add up to ${duration} minutes total. Make activities specific to the Nigerian NERDC curriculum.)`,
  ].join('\n');
}
