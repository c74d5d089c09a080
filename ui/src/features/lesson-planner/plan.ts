// The lesson plan as the planner holds it, and its stored form; its activities are the rows read into (item.ts).

import type { PlannerActivity } from './item';

export type { PlannerActivity };

export const INITIAL_ACTIVITIES: PlannerActivity[] = [
  { id: '1', title: 'Introduction', duration: '5', description: '' },
  { id: '2', title: 'Main Teaching', duration: '25', description: '' },
  { id: '3', title: 'Practice', duration: '10', description: '' },
  { id: '4', title: 'Summary & Assessment', duration: '5', description: '' },
];

/** The sum of each row's leading whole number of minutes; a row without one counts 0. */
export function totalMinutes(activities: Pick<PlannerActivity, 'duration'>[]): number {
  return activities.reduce((sum, a) => sum + (parseInt(a.duration, 10) || 0), 0);
}

export interface PlannerLesson {
  subject: string;
  classLevel: string;
  topic: string;
  duration: string;
  objectives: string;
  activities: PlannerActivity[];
}

/** The stored form of a plan: compact JSON with its keys in this order. */
export function lessonData(lesson: PlannerLesson): string {
  return JSON.stringify({
    subject: lesson.subject,
    classLevel: lesson.classLevel,
    topic: lesson.topic,
    duration: lesson.duration,
    objectives: lesson.objectives,
    activities: lesson.activities.map(({ id, title, duration, description }) => ({ id, title, duration, description })),
  });
}
