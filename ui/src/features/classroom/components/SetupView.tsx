import { GraduationCap, Loader2, Package, Sparkles } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { Card } from '@/components/ui/Card';
import { Dropdown } from '@/components/ui/Dropdown';
import { CLASS_LEVEL_OPTIONS } from '@/components/ui/class-levels';
import type { Lesson } from '../useLesson';
import { SETUP } from '../texts';

const FIELD =
  'w-full rounded-xl border border-border bg-white px-4 py-2.5 text-sm outline-none transition focus:border-primary focus:ring-2 focus:ring-primary/20';

/** Where the teacher chooses what to teach. */
export function SetupView({ lesson }: { lesson: Lesson }) {
  return (
    <div className="mx-auto max-w-[760px] py-6">
      <div className="mb-6 text-center">
        <GraduationCap size={48} className="mx-auto mb-3 text-primary" />
        <h1 className="text-3xl font-bold text-text-primary">{SETUP.title}</h1>
        <p className="mt-2 text-text-secondary">{SETUP.intro}</p>
      </div>
      <Card className="shadow-card">
        <div className="flex flex-col gap-3 sm:flex-row">
          <input
            value={lesson.subject}
            onChange={(e) => lesson.setSubject(e.target.value)}
            placeholder={SETUP.subjectPlaceholder}
            aria-label={SETUP.subjectPlaceholder}
            className={`${FIELD} sm:w-48`}
          />
          <Dropdown
            options={CLASS_LEVEL_OPTIONS}
            value={lesson.classLevel}
            onChange={lesson.setClassLevel}
            aria-label={SETUP.classLevelLabel}
            className="sm:w-40"
          />
          <input
            value={lesson.topic}
            onChange={(e) => lesson.setTopic(e.target.value)}
            onKeyDown={(e) => e.key === 'Enter' && void lesson.startClass()}
            placeholder={SETUP.topicPlaceholder}
            aria-label={SETUP.topicPlaceholder}
            className={`${FIELD} flex-1`}
          />
        </div>
        <div className="mt-4 flex flex-wrap items-center justify-between gap-3">
          {lesson.error ? (
            <p role="alert" className="min-w-0 flex-1 whitespace-pre-line text-sm text-red-600">
              {lesson.error}
            </p>
          ) : (
            <p className="min-w-0 flex-1 text-sm text-text-muted">{SETUP.hint}</p>
          )}
          <div className="flex shrink-0 gap-2">
            <Button
              variant="outline"
              size="sm"
              title={SETUP.preGenerateTooltip}
              disabled={lesson.baking || !lesson.topic.trim()}
              onClick={() => void lesson.preGenerate()}
            >
              {lesson.baking ? <Loader2 size={16} className="animate-spin" /> : <Package size={16} />}
              {SETUP.preGenerate}
            </Button>
            <Button size="sm" onClick={() => void lesson.startClass()}>
              <Sparkles size={16} />
              {SETUP.startClass}
            </Button>
          </div>
        </div>
      </Card>
      {lesson.bakeStatus && <p className="mt-3 text-center text-sm text-text-secondary">{lesson.bakeStatus}</p>}
    </div>
  );
}
