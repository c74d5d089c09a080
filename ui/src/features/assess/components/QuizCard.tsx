import type { ReactNode } from 'react';
import { Calculator, Clock, FileText, FlaskConical, GraduationCap, Wrench } from 'lucide-react';
import { useNavigate } from 'react-router-dom';
import { Button } from '@/components/ui/Button';
import { Card } from '@/components/ui/Card';
import { quizLink } from '@/lib/quiz/link';
import type { AvailableQuiz } from '@/lib/quiz/types';
import { MINUTES, questionsCount, START_QUIZ } from '../texts';
import { DifficultyBadge } from './PillBadge';

interface SubjectLook {
  icon: ReactNode;
  background: string;
  colour: string;
}

const QUIZ_SUBJECT_ICONS: Record<string, SubjectLook> = {
  Mathematics: { icon: <Calculator size={20} />, background: 'rgb(46 125 50 / 0.1)', colour: 'var(--color-primary)' },
  English: { icon: <FileText size={20} />, background: '#FEF3C7', colour: '#D97706' },
  'Basic Science': { icon: <FlaskConical size={20} />, background: '#DBEAFE', colour: '#2563EB' },
  'Basic Technology': { icon: <Wrench size={20} />, background: '#F3E8FF', colour: '#9333EA' },
};

const OTHER_SUBJECT: SubjectLook = { icon: <GraduationCap size={20} />, background: '#F3F4F6', colour: '#4B5563' };

export function QuizCard({ quiz }: { quiz: AvailableQuiz }) {
  const navigate = useNavigate();
  const look = Object.hasOwn(QUIZ_SUBJECT_ICONS, quiz.subject) ? QUIZ_SUBJECT_ICONS[quiz.subject] : OTHER_SUBJECT;
  return (
    <Card hover className="flex flex-col">
      <div className="mb-4 flex items-start justify-between">
        <span
          className="flex size-10 items-center justify-center rounded-lg"
          style={{ backgroundColor: look.background, color: look.colour }}
        >
          {look.icon}
        </span>
        <DifficultyBadge difficulty={quiz.difficulty} />
      </div>
      <h3 className="text-lg font-semibold text-text-primary">{quiz.topic}</h3>
      <p className="text-sm text-text-secondary">{quiz.subject}</p>
      <div className="mt-3 mb-4 flex items-center gap-4 text-sm text-text-secondary">
        <span>{questionsCount(quiz.questionCount)}</span>
        <span className="flex items-center gap-1">
          <Clock size={14} />
          {quiz.duration} {MINUTES}
        </span>
      </div>
      <Button fullWidth className="mt-auto" onClick={() => navigate(quizLink(quiz.id))}>
        {START_QUIZ}
      </Button>
    </Card>
  );
}
