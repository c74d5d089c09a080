import { useState } from 'react';
import { ClipboardCheck } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { CustomQuizForm } from '@/components/quiz/CustomQuizForm';
import { SegmentedTabs } from '@/components/ui/SegmentedTabs';
import { PageTitle } from '@/components/ui/PageTitle';
import { GENERATED_QUIZ_PREFIX, quizLink } from '@/lib/quiz/link';
import { QuizCard } from './components/QuizCard';
import { useQuizStore } from './stores/quiz-store';
import * as T from './texts';

type AssessTab = keyof typeof T.TAB_LABELS;

const TABS = (Object.keys(T.TAB_LABELS) as AssessTab[]).map((value) => ({ value, label: T.TAB_LABELS[value] }));

/** The teacher's Assessments: the built-in quizzes under four tabs, and the custom quiz form. */
export function AssessPage() {
  const navigate = useNavigate();
  const availableQuizzes = useQuizStore((s) => s.availableQuizzes);
  const quizResults = useQuizStore((s) => s.quizResults);
  const [tab, setTab] = useState<AssessTab>('available');

  const completed = new Set(quizResults.map((r) => r.quizId));
  const shown =
    tab === 'available'
      ? availableQuizzes.filter((q) => !completed.has(q.id))
      : tab === 'completed'
        ? availableQuizzes.filter((q) => completed.has(q.id))
        : availableQuizzes;

  return (
    <div className="space-y-6">
      <PageTitle icon={<ClipboardCheck size={28} />}>{T.ASSESS_TITLE}</PageTitle>

      <SegmentedTabs tabs={TABS} value={tab} onChange={setTab} label={T.ASSESS_TITLE} />

      {tab === 'create' ? (
        <p className="text-text-secondary">{T.CREATE_HINT}</p>
      ) : (
        <div className="grid grid-cols-1 gap-5 sm:grid-cols-2 lg:grid-cols-3">
          {shown.map((quiz) => (
            <QuizCard key={quiz.id} quiz={quiz} />
          ))}
          {shown.length === 0 && (
            <p className="col-span-full py-10 text-center text-text-secondary">
              {tab === 'completed' ? T.NO_COMPLETED : T.NO_AVAILABLE}
            </p>
          )}
        </div>
      )}

      <CustomQuizForm onGenerate={(request) => navigate(quizLink(`${GENERATED_QUIZ_PREFIX}-${Date.now()}`, request))} />
    </div>
  );
}
