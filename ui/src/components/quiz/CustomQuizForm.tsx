import { useEffect, useId, useState, type KeyboardEvent } from 'react';
import { Check, Sparkles } from 'lucide-react';
import { Button } from '@/components/ui/Button';
import { Card } from '@/components/ui/Card';
import { Field } from '@/components/ui/Field';
import { Dropdown, type DropdownOption } from '@/components/ui/Dropdown';
import { Spinner } from '@/components/ui/Spinner';
import { getSubjects, getTopics } from '@/lib/bridge/commands';
import { cn } from '@/lib/cn';
import { useLatestLoad } from '@/lib/late-replies';
import { questionCountSteps } from '@/lib/quiz/bank';
import { countForSlider, sliderForCount } from '@/lib/quiz/link';
import type { CustomQuizRequest, QuizDifficulty, TopicMode } from '@/lib/quiz/types';
import * as T from './texts';

const MIN_COUNT = 5;
const MAX_COUNT = 400;

/** The topics a request carries in each mode. */
export function chosenTopics(mode: TopicMode, single: string, picked: string[], topics: string[]): string[] {
  if (mode === 'single') return single ? [single] : [];
  if (mode === 'custom') return picked;
  return topics;
}

/**
 * The "Generate Custom Quiz" card: a subject, which of its topics, a
 * difficulty and a number of questions. It only gathers the choice and hands
 * it to `onGenerate`.
 */
export function CustomQuizForm({ onGenerate }: { onGenerate: (request: CustomQuizRequest) => void }) {
  const [subjectOptions, setSubjectOptions] = useState<DropdownOption[]>([]);
  const [subjectIds, setSubjectIds] = useState<ReadonlyMap<string, string>>(new Map());
  const [subjectsLoading, setSubjectsLoading] = useState(true);
  const [subject, setSubject] = useState('');
  const [topics, setTopics] = useState<string[]>([]);
  const [topicsLoading, setTopicsLoading] = useState(false);
  const [topicMode, setTopicMode] = useState<TopicMode>('single');
  const [singleTopic, setSingleTopic] = useState('');
  const [picked, setPicked] = useState<string[]>([]);
  const [difficulty, setDifficulty] = useState<QuizDifficulty>('medium');
  const [questionCount, setQuestionCount] = useState(10);
  const ids = useId();
  const beginSubjects = useLatestLoad();
  const beginTopics = useLatestLoad();

  // Subjects of one name exist once per class level: the first of each name stands for it.
  useEffect(() => {
    const current = beginSubjects();
    getSubjects(null)
      .then((list) => {
        if (!current()) return;
        const firsts = new Map<string, string>();
        for (const s of list) if (!firsts.has(s.name)) firsts.set(s.name, s.id);
        setSubjectIds(firsts);
        setSubjectOptions([...firsts.keys()].map((name) => ({ label: name, value: name })));
        setSubject([...firsts.keys()][0] ?? '');
      })
      .catch(() => {
        if (!current()) return;
        setSubjectOptions(T.FALLBACK_SUBJECTS.map((name) => ({ label: name, value: name })));
        setSubject(T.FALLBACK_SUBJECTS[0]);
      })
      .finally(() => {
        if (current()) setSubjectsLoading(false);
      });
  }, [beginSubjects]);

  useEffect(() => {
    const current = beginTopics();
    const subjectId = subjectIds.get(subject);
    if (!subject || !subjectId) return;
    setTopicsLoading(true);
    setTopics([]);
    setSingleTopic('');
    setPicked([]);
    getTopics(subjectId)
      .then((list) => {
        if (!current()) return;
        const names = list.map((t) => t.name);
        setTopics(names);
        setSingleTopic(names[0] ?? '');
      })
      .catch(() => {
        // The subject simply shows no topics.
      })
      .finally(() => {
        if (current()) setTopicsLoading(false);
      });
  }, [beginTopics, subject, subjectIds]);

  const chosen = chosenTopics(topicMode, singleTopic, picked, topics);
  const valid = chosen.length > 0 && questionCount >= MIN_COUNT && questionCount <= MAX_COUNT && !topicsLoading;

  const chooseSubject = (name: string) => {
    setSubject(name);
    setTopicMode('single');
    setPicked([]);
  };
  const chooseMode = (mode: string) => {
    setTopicMode(mode as TopicMode);
    setPicked([]);
  };
  const togglePick = (name: string) =>
    setPicked((list) => (list.includes(name) ? list.filter((t) => t !== name) : [...list, name]));

  const generate = () => {
    if (!valid) return;
    onGenerate({ subject, topics: chosen, topicMode, difficulty, questionCount });
  };

  // The slider's steps are uneven in value but even in position; the arrow keys move one step.
  const stepBy = (event: KeyboardEvent<HTMLInputElement>) => {
    const delta = { ArrowRight: 1, ArrowUp: 1, PageUp: 1, ArrowLeft: -1, ArrowDown: -1, PageDown: -1 }[event.key];
    if (delta === undefined) return;
    event.preventDefault();
    const k = Math.max(0, questionCountSteps.indexOf(questionCount));
    setQuestionCount(questionCountSteps[Math.min(questionCountSteps.length - 1, Math.max(0, k + delta))]);
  };

  if (subjectsLoading) {
    return (
      <Card className="flex justify-center py-10">
        <Spinner />
      </Card>
    );
  }

  const noTopics = !topicsLoading && subject !== '' && topics.length === 0;

  return (
    <Card className="shadow-card">
      <div className="mb-5 flex items-center gap-2">
        <Sparkles size={20} className="text-primary" />
        <h2 className="text-lg font-semibold text-text-primary">{T.FORM_TITLE}</h2>
      </div>

      <div className="grid grid-cols-1 gap-4 sm:grid-cols-2">
        <Field label={T.SUBJECT_LABEL} id={`${ids}-subject`}>
          <Dropdown id={`${ids}-subject`} options={subjectOptions} value={subject} onChange={chooseSubject} />
        </Field>
        <Field label={T.TOPIC_SELECTION_LABEL} id={`${ids}-mode`}>
          <Dropdown id={`${ids}-mode`} options={T.TOPIC_MODE_OPTIONS} value={topicMode} onChange={chooseMode} />
        </Field>

        {topicsLoading && (
          <p className="flex items-center gap-2 text-sm text-text-secondary sm:col-span-2">
            <Spinner size={16} />
            {T.LOADING_TOPICS}
          </p>
        )}

        {!topicsLoading && topicMode === 'single' && topics.length > 0 && (
          <Field label={T.TOPIC_LABEL} id={`${ids}-topic`}>
            <Dropdown
              id={`${ids}-topic`}
              options={topics.map((name) => ({ label: name, value: name }))}
              value={singleTopic}
              onChange={setSingleTopic}
            />
          </Field>
        )}

        {!topicsLoading && topicMode === 'custom' && (
          <div className="sm:col-span-2">
            <p className="mb-1.5 text-sm font-medium text-text-primary">{T.selectTopicsLabel(picked.length)}</p>
            <div className="flex flex-wrap gap-2">
              {topics.map((name) => {
                const on = picked.includes(name);
                return (
                  <button
                    key={name}
                    type="button"
                    aria-pressed={on}
                    onClick={() => togglePick(name)}
                    className={cn(
                      'flex items-center gap-1 rounded-full border px-3 py-1.5 text-sm transition-colors',
                      on
                        ? 'border-primary bg-primary text-white'
                        : 'border-gray-300 bg-white text-text-primary hover:border-primary hover:text-primary',
                    )}
                  >
                    {on && <Check size={14} />}
                    {name}
                  </button>
                );
              })}
            </div>
            {picked.length === 0 && <p className="mt-1.5 text-xs text-amber-600">{T.PICK_ONE}</p>}
          </div>
        )}

        {!topicsLoading && (topicMode === 'mixed' || topicMode === 'all') && topics.length > 0 && (
          <div className="sm:col-span-2">
            <p className="mb-1.5 text-sm font-medium text-text-primary">{T.TOPICS_INCLUDED}</p>
            <div className="flex flex-wrap gap-2">
              {topics.map((name) => (
                <span key={name} className="rounded-full bg-green-50 px-3 py-1 text-sm text-green-800">
                  {name}
                </span>
              ))}
            </div>
            <p className="mt-1.5 text-xs text-text-secondary">{topicMode === 'mixed' ? T.MIXED_NOTE : T.ALL_NOTE}</p>
          </div>
        )}

        {noTopics && <p className="text-sm text-amber-600 sm:col-span-2">{T.noTopicsFor(subject)}</p>}

        <Field label={T.DIFFICULTY_LABEL} id={`${ids}-difficulty`}>
          <Dropdown
            id={`${ids}-difficulty`}
            options={T.DIFFICULTY_OPTIONS}
            value={difficulty}
            onChange={(value) => setDifficulty(value as QuizDifficulty)}
          />
        </Field>

        <div>
          <label htmlFor={`${ids}-count`} className="mb-1.5 block text-sm font-medium text-text-primary">
            {T.NUMBER_OF_QUESTIONS}
            <span className="font-bold text-primary">{questionCount}</span>
          </label>
          <input
            id={`${ids}-count`}
            type="range"
            min={0}
            max={100}
            step="any"
            value={sliderForCount(questionCount)}
            onChange={(event) => setQuestionCount(countForSlider(Number(event.target.value)))}
            onKeyDown={stepBy}
            className="w-full accent-primary"
          />
          <div className="flex justify-between text-xs text-text-muted">
            {T.SLIDER_MARKS.map((mark) => (
              <span key={mark}>{mark}</span>
            ))}
          </div>
        </div>
      </div>

      <Button className="mt-6" disabled={!valid} onClick={generate}>
        <Sparkles size={18} />
        {T.GENERATE}
        {chosen.length > 1 && <span className="text-sm opacity-80">{T.generateSuffix(chosen.length, questionCount)}</span>}
      </Button>
    </Card>
  );
}
