// The Assessments screen's and the quiz screen's own texts.

import { endSentence } from '@/lib/sentence';

export const ASSESS_TITLE = 'Assessments';
export const TAB_LABELS = { available: 'Available', assigned: 'Assigned', completed: 'Completed', create: 'Create New' } as const;
export const CREATE_HINT = 'Generate a custom assessment below to get started.';
export const NO_COMPLETED = 'No completed assessments yet.';
export const NO_AVAILABLE = 'No available assessments right now.';
export const questionsCount = (n: number) => `${n} questions`;
export const MINUTES = 'min';
export const START_QUIZ = 'Start Quiz';

export const GENERATING = 'Generating quiz questions...';

export const position = (n: number, total: number) => `Q ${n}/${total}`;
export const TIME_LABEL = 'Time';
export const OPTIONS_LABEL = 'Options';
export const EXIT = 'Exit';
export const HINT = 'Hint';
export const READ_QUESTION = 'Read Question';
export const STOP = 'Stop';
export const PREVIOUS = 'Previous';
export const NEXT = 'Next';
export const SUBMIT = 'Submit Quiz';
export const hintWith = (first: string) => `Hint: ${endSentence(first)} Think about this carefully.`;
export const hintWithout = (topic: string) => `Hint: Consider each option carefully. The answer relates to ${endSentence(topic)}`;

export const GREAT = 'Great job! Keep up the good work!';
export const KEEP_PRACTICING = "Keep practicing, you'll get better!";
export const pointsEarned = (points: number) => `+${points} points earned`;
export const STREAK = '· Streak maintained!';
export const CORRECT = 'Correct';
export const WRONG = 'Wrong';
export const TIME_TAKEN = 'Time Taken';
export const REVIEW_WRONG = 'Review Wrong Answers';
export const reviewNumber = (n: number) => `Q${n}. `;
export const yourAnswer = (answer: string) => `Your answer: ${answer}`;
export const NOT_ANSWERED = 'Not answered';
export const correctAnswer = (option: string) => `Correct answer: ${option}`;
export const ASK_TUTOR = 'Ask AI Tutor';
/** Said under "Ask AI Tutor" when no open topic of the student's class has a tutor chat for the quiz. */
export const noTutorTopic = (subject: string) =>
  `No ${subject} topic is open for you yet, so Nyela cannot take up this question. Ask your teacher to open one.`;
export const RETAKE = 'Retake Quiz';
export const BACK_TO_QUIZZES = 'Back to Quizzes';
/** What "Ask AI Tutor" puts in the tutor chat's message box, for the student to send. */
export const tutorDraft = (question: string, answer: string) =>
  `I got the question "${question}" wrong. The correct answer is "${answer}". Please explain it to me.`;
