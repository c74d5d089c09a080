// The lesson plan as the planner holds it, and what it reads out of the model's answer.

export interface PlannerActivity {
  id: string;
  title: string;
  /** Minutes, as typed. */
  duration: string;
  description: string;
}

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

const OBJECTIVES = /OBJECTIVES:\s*([\s\S]*?)(?=ACTIVITIES:|$)/i;
// "ACTIVITY: title | 10 minutes", a line break, then the description up to the next activity or the end.
// The title is the shortest text on its line after which a "|", a number of minutes and the line's end follow.
const ACTIVITY = /ACTIVITY:\s*(.+?)\s*\|\s*(\d+)\s*minutes?[^\S\n]*\n\s*([\s\S]*?)(?=ACTIVITY:|$)/gi;

export interface AnswerPlan {
  /** The objectives text, or null when the answer has no "OBJECTIVES:". */
  objectives: string | null;
  /** The activity blocks found, in order; empty when there are none. */
  activities: PlannerActivity[];
}

/** Reads objectives and activity blocks out of the model's plain-text answer. */
export function readAnswer(answer: string, nowMs = Date.now()): AnswerPlan {
  const objectives = OBJECTIVES.exec(answer);
  const activities = [...answer.matchAll(ACTIVITY)].map((m, i) => ({
    id: `${nowMs}${i}`,
    title: m[1].trim(),
    duration: m[2],
    description: m[3].trim(),
  }));
  return { objectives: objectives ? objectives[1].trim() : null, activities };
}
