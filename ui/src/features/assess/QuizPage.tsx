import { useEffect, useMemo, useState } from 'react';
import { useNavigate, useParams, useSearchParams } from 'react-router-dom';
import { TypingDots } from '@/components/ui/TypingDots';
import { cn } from '@/lib/cn';
import { failureText } from '@/lib/failure';
import { useLatestLoad } from '@/lib/late-replies';
import { buildQuiz, studentClassLevel } from '@/lib/quiz/engine';
import { readQuizLink } from '@/lib/quiz/link';
import type { QuizQuestion } from '@/lib/quiz/types';
import { tutorDraftState } from '@/lib/tutor-draft';
import { useAuthStore } from '@/stores/auth-store';
import { QuizResultsView } from './components/QuizResultsView';
import { QuizRunner } from './components/QuizRunner';
import { useQuizStore } from './stores/quiz-store';
import { GENERATING, noTutorTopic } from './texts';
import { tutorDraftFor, tutorTopicPath } from './tutor-topic';

/**
 * The quiz screen, for teachers and students: builds the quiz the address
 * names, runs it and shows the result.
 */
export function QuizPage() {
  const { quizId = '' } = useParams();
  const [search] = useSearchParams();
  const query = search.toString();
  const navigate = useNavigate();
  const user = useAuthStore((s) => s.user);
  const availableQuizzes = useQuizStore((s) => s.availableQuizzes);
  const startQuiz = useQuizStore((s) => s.startQuiz);
  const currentQuiz = useQuizStore((s) => s.currentQuiz);
  const latestResult = useQuizStore((s) => s.quizResults[0]);
  const [loading, setLoading] = useState(true);
  const [showResults, setShowResults] = useState(false);
  const [classLevel, setClassLevel] = useState<string | undefined>();
  // Each retake builds the quiz again.
  const [round, setRound] = useState(0);
  const begin = useLatestLoad();

  const quiz = useMemo(
    () => readQuizLink(quizId, new URLSearchParams(query), availableQuizzes),
    [quizId, query, availableQuizzes],
  );
  const isStudent = user?.role === 'student';
  const quizList = isStudent ? '/student/quizzes' : '/assess';
  const title = `${quiz.subject} · ${quiz.topic}`;

  useEffect(() => {
    // A build that ends after the screen has moved on starts nothing.
    const current = begin();
    setLoading(true);
    setShowResults(false);
    void (async () => {
      const level = await studentClassLevel(user);
      const questions = await buildQuiz(quiz.count, quiz.difficulty, quiz.subject, quiz.topic, level);
      if (!current()) return;
      setClassLevel(level);
      startQuiz(questions);
      setLoading(false);
    })();
  }, [begin, quiz, round, user, startQuiz]);

  // The tutor chat lives on a topic page of the student's own class; it opens with the missed
  // question in its box. Without an open topic to take it, the review says so beside the question.
  const askTutor = async (question: QuizQuestion): Promise<string | undefined> => {
    let path: string | null;
    try {
      path = await tutorTopicPath(quiz.subject, quiz.topic, classLevel);
    } catch (failure) {
      return failureText(failure, noTutorTopic(quiz.subject));
    }
    if (!path) return noTutorTopic(quiz.subject);
    navigate(path, { state: tutorDraftState(tutorDraftFor(question)) });
    return undefined;
  };

  let view = null;
  if (loading) {
    view = (
      <div className="flex flex-col items-center gap-4 py-24">
        <h1 className="sr-only">{title}</h1>
        <TypingDots />
        <p className="text-text-secondary">{GENERATING}</p>
      </div>
    );
  } else if (!currentQuiz) {
    view = null;
  } else if (showResults) {
    view = latestResult ? (
      <>
        <h1 className="sr-only">{title}</h1>
        <QuizResultsView
          results={{ ...latestResult, questions: currentQuiz.questions }}
          onRetake={() => setRound((r) => r + 1)}
          onBack={() => navigate(quizList)}
          onAskTutor={isStudent ? askTutor : undefined}
        />
      </>
    ) : null;
  } else {
    view = (
      <QuizRunner
        quizId={quizId}
        subject={quiz.subject}
        topic={quiz.topic}
        onExit={() => navigate(quizList)}
        onComplete={() => setShowResults(true)}
      />
    );
  }

  return <div className={cn('mx-auto max-w-3xl', isStudent && 'p-6')}>{view}</div>;
}
