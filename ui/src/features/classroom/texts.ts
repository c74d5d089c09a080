// Every fixed text of the classroom screens, exactly as the teacher sees or hears it.

import { endSentence } from '@/lib/sentence';

export const SETUP = {
  title: 'Teach a Class',
  intro: 'Nyela teaches the whole topic on the whiteboard, aloud, for a full ~30-minute period — with questions along the way.',
  subjectPlaceholder: 'Subject',
  topicPlaceholder: 'Topic — e.g. Adding fractions',
  classLevelLabel: 'Class level',
  hint: 'If this lesson was pre-installed, it plays instantly. Otherwise Nyela generates it live.',
  preGenerate: 'Pre-generate',
  preGenerateTooltip: 'Pre-generate this lesson once so it plays instantly everywhere (for content producers)',
  startClass: 'Start Class',
} as const;

export const GREETING = {
  startTeaching: 'Start teaching',
};

export const LOADING = {
  nextPart: 'Preparing the next part…',
  planning: 'Nyela is planning the lesson…',
  onDevice: 'Generating on-device with Qwen.',
};

export const LESSON = {
  preloaded: 'Pre-loaded',
  projectorTooltip: 'Projector mode — large text, readable from the back row',
  pause: 'Pause',
  play: 'Play',
  skip: 'Skip to question',
  endClass: 'End class',
  teaching: 'Nyela is teaching…',
  asks: 'Nyela asks the class',
  answerPlaceholder: "Type or speak (Space) a student's answer…",
  check: 'Check',
  correct: 'Correct',
  notQuite: 'Not quite',
  continueLesson: 'Continue lesson',
  finishLesson: 'Finish lesson',
};

export const DONE = {
  complete: 'Lesson complete 🎉',
  topicsCovered: 'Topics covered',
  questionsAsked: 'Questions Nyela asked',
  noQuestions: 'No questions were answered.',
  homework: 'Homework',
  noHomework: 'Use “Lesson note” above to generate homework for the class.',
  revisit: 'Topics to revisit',
  nothingToRevisit: 'None — well done, class!',
  saveSummary: 'Save summary',
  another: 'Teach another topic',
};

/** How the class did on a check question, in the summary. */
export const OUTCOMES = {
  correct: 'answered correctly',
  wrong: 'needs revision',
  unanswered: 'not answered',
};

/** "Taught {n} segments in {elapsed}." */
export function taughtLine(segments: number, elapsed: string): string {
  return `Taught ${segments} segments in ${elapsed}.`;
}

/** "Segment {n} of {total}" */
export function segmentLine(n: number, total: number): string {
  return `Segment ${n} of ${total}`;
}

export const SPOKEN = {
  whatTopic: 'What are we learning about today?',
  closing: 'Well done, class. That is the end of our lesson today. Keep practising!',
};

/** What Nyela says after a check: the feedback, then the remediation as a sentence of its own. */
export function spokenFeedback(feedback: unknown, remediation: unknown): string {
  const said = [feedback, remediation].filter((t): t is string => typeof t === 'string' && t !== '');
  return said.length === 2 ? `${endSentence(said[0])} ${said[1]}` : (said[0] ?? '');
}

/** What Nyela says, and the greeting view shows, before the lesson. */
export function greetingText(subject: string, title: string): string {
  return `Good day, class! I am Nyela. Today in ${subject}, we are learning about ${endSentence(title)} Sit up, listen well, and let us begin!`;
}

export const ERRORS = {
  noTopic: 'Nyela asks: “What are we learning about today?” — enter a topic to begin.',
  noPlan: 'Nyela could not plan the lesson.',
  noSegment: 'Nyela could not prepare this segment.',
  noEvaluation: 'Nyela could not evaluate the answer.',
  noBakeTopic: 'Enter a topic to pre-generate.',
  noBake: 'Could not pre-generate the lesson.',
};

export const BAKE = {
  running: 'Pre-generating the full lesson… this runs once and can take a few minutes.',
};

/** The status line after a pre-generation: Saved "{title}" ({n} segments). … */
export function bakedLine(title: string, segments: number): string {
  return `Saved "${title}" (${segments} segments). It will now play instantly and can be exported in a pack.`;
}

export const TOOLS = {
  label: 'Ask Nyela to…',
  explain: 'Explain to class',
  explainTooltip: 'Explain the topic to the whole class again',
  simpler: 'Re-explain for a student',
  simplerTooltip: 'Re-explain more simply for one student',
  prerequisites: 'Prerequisites',
  prerequisitesTooltip: 'Remind the class what they must already know',
  quiz: 'Quiz the class',
  quizTooltip: 'Quiz the class: 3–5 questions, shown and read aloud',
  note: 'Lesson note',
  noteTooltip: 'Generate a lesson note to review and save',
  pickerQuestion: 'Which student should Nyela carry along?',
  pickerPlaceholder: "Student's name — e.g. Chiamaka",
  cancel: 'Cancel',
  reExplain: 'Re-explain',
  quizLabel: 'Class quiz',
  noteLabel: 'Lesson note — review before use',
  explainsLabel: 'Nyela explains',
  closeTooltip: "Close (Esc stops Nyela's voice)",
  preparing: 'Nyela is preparing…',
  sayAgain: 'Say it again',
  readQuestion: 'Nyela reads this question aloud',
  showAnswers: 'Show answers (teacher)',
  hideAnswers: 'Hide answers',
  objectives: 'Objectives — pupils should be able to:',
  keyPoints: 'Key points',
  examples: 'Worked examples',
  homework: 'Homework',
  saveNote: 'Save note',
  reviewNote: 'Review and edit before giving it to the class.',
  failed: 'Nyela could not do that just now — try again.',
};

/** "Answer: {answer}" under a quiz question while the answers are shown. */
export function answerLine(answer: string): string {
  return `Answer: ${answer}`;
}

export const VOICE = {
  unavailable: 'Voice unavailable — type instead',
  unavailableTooltip:
    'Voice needs the Whisper engine installed (scripts/setup_voice.sh --with-whisper) and at least 6 GB of free memory.',
  speak: 'Speak to Nyela (Space)',
  stop: 'Stop recording (Space)',
  transcribing: 'Transcribing…',
  transcribingLabel: 'Transcribing',
  startFailed: 'Could not start the microphone.',
  stopFailed: 'Could not transcribe — please type instead.',
};
