import { useEffect, useState } from 'react';
import { BookOpen, ClipboardCheck } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { CustomQuizForm } from '@/components/quiz/CustomQuizForm';
import { SegmentedTabs } from '@/components/ui/SegmentedTabs';
import { Spinner } from '@/components/ui/Spinner';
import { PageTitle } from '@/components/ui/PageTitle';
import { getQuizAttempts } from '@/lib/bridge/commands';
import { useLatestLoad } from '@/lib/late-replies';
import { quizLink, SELF_QUIZ_PREFIX } from '@/lib/quiz/link';
import { asList } from '@/lib/reply';
import type { QuizAttempt } from '@/lib/types';
import { useAuthStore } from '@/stores/auth-store';
import { AttemptCard } from './components/AttemptCard';
import * as T from './texts';

type QuizzesTab = keyof typeof T.TAB_LABELS;

const TABS = (Object.keys(T.TAB_LABELS) as QuizzesTab[]).map((value) => ({ value, label: T.TAB_LABELS[value] }));

/** The student's Quizzes: a self-assessment of their own making, and the quizzes they have taken. */
export function StudentQuizzesPage() {
  const navigate = useNavigate();
  const studentId = useAuthStore((s) => s.user?.student_id ?? null);
  const [tab, setTab] = useState<QuizzesTab>('self-assess');
  const [attempts, setAttempts] = useState<QuizAttempt[]>([]);
  const [loading, setLoading] = useState(false);
  const begin = useLatestLoad();

  useEffect(() => {
    const current = begin();
    if (!studentId) return;
    setLoading(true);
    getQuizAttempts(studentId)
      .then((list) => {
        if (current()) setAttempts(asList(list));
      })
      .catch((error: unknown) => console.error(T.HISTORY_FAILED, error))
      .finally(() => {
        if (current()) setLoading(false);
      });
  }, [begin, studentId]);

  return (
    <div className="space-y-6 p-6">
      <PageTitle icon={<ClipboardCheck size={28} />}>{T.QUIZZES_TITLE}</PageTitle>

      <SegmentedTabs tabs={TABS} value={tab} onChange={setTab} label={T.QUIZZES_TITLE} />

      {tab === 'self-assess' ? (
        <div className="space-y-4">
          <p className="text-text-secondary">{T.SELF_ASSESS_INTRO}</p>
          <CustomQuizForm onGenerate={(request) => navigate(quizLink(`${SELF_QUIZ_PREFIX}-${Date.now()}`, request))} />
        </div>
      ) : loading ? (
        <div className="flex justify-center py-16">
          <Spinner size={32} />
        </div>
      ) : attempts.length > 0 ? (
        <div className="space-y-3">
          {attempts.map((attempt) => (
            <AttemptCard key={attempt.id} attempt={attempt} />
          ))}
        </div>
      ) : (
        <div className="flex flex-col items-center py-16 text-center">
          <BookOpen size={48} className="mb-3 text-text-muted" />
          <p className="font-medium text-text-primary">{T.NO_HISTORY}</p>
          <p className="mt-1 text-sm text-text-secondary">{T.NO_HISTORY_HINT}</p>
        </div>
      )}
    </div>
  );
}
