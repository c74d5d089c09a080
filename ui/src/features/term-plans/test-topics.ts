import type { PlanTopic } from '@/lib/types';

/** A stored plan topic for the tests: week 1's "Number Bases" without notes, with `fields` over it. */
export const planTopic = (fields: Partial<PlanTopic> = {}): PlanTopic => ({
  id: 't1',
  plan_id: 'p1',
  week_number: 1,
  topic_name: 'Number Bases',
  topic_id: null,
  lesson_notes: null,
  objectives: null,
  activities: null,
  duration_minutes: 40,
  is_ai_generated: false,
  is_taught: false,
  taught_at: null,
  created_at: '',
  ...fields,
});
