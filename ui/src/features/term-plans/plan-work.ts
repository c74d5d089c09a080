import { create } from 'zustand';
import {
  addPlanTopic,
  generatePlanTopicAi,
  getPlanTopics,
  getTermPlans,
  suggestTermTopics,
  type NotesSeen,
  type TopicSeen,
} from '@/lib/bridge/commands';
import type { PlanTopic, TermPlan } from '@/lib/types';
import { hasNotes, nextWeekNumber } from './plans';
import * as T from './texts';

// Each plan's topics and the model's work on them, kept outside the plan screen: the work runs here, so it
// goes on when the teacher leaves the plan, and she finds it still running, and its answers in the list,
// when she comes back.

const SUGGESTED_WEEKS = 10;
const DEFAULT_MINUTES = 40;

/** What the model's work could not do for one topic, shown with that topic until dismissed. */
export interface PlanNotice {
  id: number;
  topicId: string;
  text: string;
}

export interface PlanWork {
  /** None until loaded, and when the plan was not found. */
  plan: TermPlan | null;
  topics: PlanTopic[];
  /** The topics whose notes the model is writing now. */
  generating: ReadonlySet<string>;
  generatingAll: boolean;
  suggesting: boolean;
  notices: PlanNotice[];
}

export const NO_WORK: PlanWork = {
  plan: null,
  topics: [],
  generating: new Set(),
  generatingAll: false,
  suggesting: false,
  notices: [],
};

export interface PlanWorkState {
  plans: Record<string, PlanWork>;
  /** Reads the plan and its topics as stored; the work still running stays. Settles once both reads have. */
  load: (planId: string) => Promise<void>;
  /** Reads the plan's topics as stored into the list, and gives them; a failed read leaves the list. */
  refresh: (planId: string) => Promise<PlanTopic[]>;
  /** A change the screen made to the topics (an add, a rename, a deletion, a save …). */
  changeTopics: (planId: string, change: (topics: PlanTopic[]) => PlanTopic[]) => void;
  /**
   * Has the model write one topic's notes, stored only while the topic is as given (what the teacher was
   * shown of it): the reply, or null when nothing was stored.
   */
  generateTopic: (plan: TermPlan, topic: PlanTopic) => Promise<PlanTopic | null>;
  /** Notes for every topic listed without any, one after the other. */
  generateAll: (plan: TermPlan) => Promise<void>;
  /** Adds the model's suggested topics for the term. */
  suggestTopics: (plan: TermPlan) => Promise<void>;
  dismissNotice: (planId: string, id: number) => void;
}

/** A topic's notes as stored, as a writer that saw them tells the program. */
export const notesSeen = (topic: Pick<PlanTopic, 'lesson_notes' | 'objectives' | 'activities'>): NotesSeen => ({
  lessonNotes: topic.lesson_notes,
  objectives: topic.objectives,
  activities: topic.activities,
});

/** What a generation's writer was shown of a topic: its notes, and the name and length the model is asked about. */
const topicSeen = (topic: PlanTopic): TopicSeen => ({
  ...notesSeen(topic),
  topicName: topic.topic_name,
  durationMinutes: topic.duration_minutes,
});

const sameName = (a: string, b: string) => a.toLowerCase() === b.toLowerCase();

export function createPlanWorkStore() {
  let lastNotice = 0;
  // The newest load of each plan, and the newest read of its topics: an older one that answers later
  // stores nothing.
  const loads = new Map<string, number>();
  const reads = new Map<string, number>();
  const begin = (tags: Map<string, number>, planId: string) => {
    const tag = (tags.get(planId) ?? 0) + 1;
    tags.set(planId, tag);
    return () => tags.get(planId) === tag;
  };

  return create<PlanWorkState>()((set, get) => {
    const work = (planId: string) => get().plans[planId] ?? NO_WORK;
    const change = (planId: string, update: (w: PlanWork) => Partial<PlanWork>) =>
      set((state) => {
        const w = state.plans[planId] ?? NO_WORK;
        return { plans: { ...state.plans, [planId]: { ...w, ...update(w) } } };
      });
    const changeTopics = (planId: string, update: (topics: PlanTopic[]) => PlanTopic[]) =>
      change(planId, (w) => ({ topics: update(w.topics) }));
    const replaceTopic = (planId: string, topic: PlanTopic) =>
      changeTopics(planId, (topics) => topics.map((t) => (t.id === topic.id ? topic : t)));
    const mark = (planId: string, topicId: string, on: boolean) =>
      change(planId, (w) => {
        const generating = new Set(w.generating);
        if (on) generating.add(topicId);
        else generating.delete(topicId);
        return { generating };
      });
    const notify = (planId: string, topicId: string, text: string) =>
      change(planId, (w) => ({ notices: [...w.notices, { id: ++lastNotice, topicId, text }] }));

    const refresh = async (planId: string) => {
      const newest = begin(reads, planId);
      const topics = await getPlanTopics(planId);
      if (newest()) changeTopics(planId, () => topics);
      return topics;
    };

    // A topic whose notes are being written already is left to that generation. When nothing was stored,
    // the list is read again, so that the teacher acts on what is stored.
    const generateTopic = async (plan: TermPlan, topic: PlanTopic) => {
      if (work(plan.id).generating.has(topic.id)) return null;
      mark(plan.id, topic.id, true);
      try {
        const updated = await generatePlanTopicAi({
          planTopicId: topic.id,
          topicName: topic.topic_name,
          subject: plan.subject_name,
          classLevel: plan.class_level,
          durationMinutes: topic.duration_minutes || DEFAULT_MINUTES,
          expected: topicSeen(topic),
        });
        replaceTopic(plan.id, updated);
        return updated;
      } catch (e) {
        if (e === T.NOTES_NOT_STORED_ERROR) notify(plan.id, topic.id, T.notesNotStored(topic.week_number, topic.topic_name));
        else if (e === T.TOPIC_CHANGED_ERROR) notify(plan.id, topic.id, T.topicChanged(topic.week_number, topic.topic_name));
        else console.error(T.GENERATE_FAILED_LOG, e);
        await refresh(plan.id).catch((read) => console.warn(T.READ_TOPICS_FAILED_LOG, read));
        return null;
      } finally {
        mark(plan.id, topic.id, false);
      }
    };

    return {
      plans: {},

      load: async (planId) => {
        const newestLoad = begin(loads, planId);
        const newestRead = begin(reads, planId);
        try {
          const [plans, topics] = await Promise.all([getTermPlans(), getPlanTopics(planId)]);
          if (newestLoad())
            change(planId, () => ({ plan: plans.find((p) => p.id === planId) ?? null, ...(newestRead() ? { topics } : {}) }));
        } catch (e) {
          console.error(T.LOAD_PLAN_FAILED_LOG, e);
          if (newestLoad()) change(planId, () => ({ plan: null }));
        }
      },

      refresh,
      changeTopics,
      generateTopic,

      // The topics without notes at the click, in list order. Each is looked at again as stored when its turn
      // comes: one that has notes by then (the teacher's, say), is gone, or is being written already is
      // skipped. The model is told what the run saw, so that notes stored after that are never replaced.
      generateAll: async (plan) => {
        if (work(plan.id).generatingAll) return;
        change(plan.id, () => ({ generatingAll: true }));
        try {
          for (const listed of work(plan.id).topics.filter((t) => !hasNotes(t))) {
            let stored: PlanTopic | undefined;
            try {
              stored = (await getPlanTopics(plan.id)).find((t) => t.id === listed.id);
            } catch (e) {
              console.error(T.GENERATE_FAILED_LOG, e);
              continue;
            }
            if (!stored) continue;
            if (hasNotes(stored)) {
              replaceTopic(plan.id, stored);
              continue;
            }
            await generateTopic(plan, stored);
          }
        } finally {
          change(plan.id, () => ({ generatingAll: false }));
        }
      },

      // Each name goes in against the topics as stored just before it: a name the plan has already (in any
      // letter case) is skipped, and a week that has a topic already is passed over. The weeks follow on
      // from the last stored week when the names arrive; a name that could not be added leaves its week empty.
      suggestTopics: async (plan) => {
        if (work(plan.id).suggesting) return;
        change(plan.id, () => ({ suggesting: true }));
        try {
          const names = await suggestTermTopics({
            subject: plan.subject_name,
            classLevel: plan.class_level,
            term: plan.term,
            numWeeks: SUGGESTED_WEEKS,
          });
          let week: number | null = null;
          for (const name of names) {
            const stored = await getPlanTopics(plan.id);
            let weekNumber: number = week ?? nextWeekNumber(stored);
            if (stored.some((t) => sameName(t.topic_name, name))) {
              week = weekNumber;
              continue;
            }
            while (stored.some((t) => t.week_number === weekNumber)) weekNumber += 1;
            week = weekNumber + 1;
            try {
              const added = await addPlanTopic({ planId: plan.id, weekNumber, topicName: name });
              changeTopics(plan.id, (topics) => (topics.some((t) => t.id === added.id) ? topics : [...topics, added]));
            } catch {
              // Its week stays empty.
            }
          }
        } catch (e) {
          console.error(T.SUGGEST_FAILED_LOG, e);
        } finally {
          change(plan.id, () => ({ suggesting: false }));
        }
      },

      dismissNotice: (planId, id) => change(planId, (w) => ({ notices: w.notices.filter((n) => n.id !== id) })),
    };
  });
}

export const usePlanWorkStore = createPlanWorkStore();
