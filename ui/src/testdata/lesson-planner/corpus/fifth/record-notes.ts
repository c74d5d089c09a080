// Lesson notes of the fifth corpus carried by a JSON record of keys: activities of chemistry written with their
// marks ("CaCO_3", "3*16"), a timed "New Words" activity in an explicit list, minutes in words "fifteen minutes",
// steps of the "Step I" template as records ("step", "title", "time", "teacher_activity", "pupils_activity"),
// Yoruba stage names under English keys, objectives in one sentence numbered "(i) … (ii) …", untimed stages keyed
// by name beside the lesson's duration, and minutes said inside the activity's sentence.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const limestone = (): CorpusNote => {
  const activities = [
    { title: 'Introduction', duration: 5, description: 'Teacher shows chalk, marble and a piece of limestone and asks what they have in common.' },
    { title: 'Formula Mass', duration: 15, description: 'Teacher works out the formula mass of CaCO_3 = 40 + 12 + 3*16 = 100.' },
    { title: 'Action of Heat', duration: 15, description: 'Students heat limestone and test the gas with lime water: CaCO_3 → CaO + CO_2.' },
    { title: 'Evaluation', duration: 5, description: 'Students find the formula mass of Na_2CO_3 (Na = 23, C = 12, O = 16).' },
  ];
  return note({
    name: 'Chemistry, SS2, calcium carbonate: an activities list of title, duration and description, formulas and products written "CaCO_3" and "3*16"',
    reply: json({
      topic: 'Calcium Trioxocarbonate(IV)',
      class: 'SS2',
      objectives: ['calculate the formula mass of a compound', 'describe the action of heat on limestone'],
      activities,
    }),
    objectives: numbered('calculate the formula mass of a compound', 'describe the action of heat on limestone'),
    rows: activities.map((a) => stage(a.title, a.duration, a.description)),
    inNoRow: ['Calcium Trioxocarbonate(IV)'],
  });
};

const newWords = (): CorpusNote => {
  const activities = [
    { title: 'Introduction', duration: 5, description: 'Teacher shows a picture of a farm and asks what the pupils see.' },
    { title: 'New Words', duration: 10, description: 'hoe, cutlass, harvest, barn, weeding' },
    { title: 'Reading', duration: 15, description: 'Pupils read "A Day on Baba Ade\'s Farm" aloud in turns.' },
    { title: 'Evaluation', duration: 10, description: 'Pupils use three of the new words in sentences.' },
  ];
  return note({
    name: 'English Studies, Pry 5, a day on the farm: an activities list with a timed "New Words" activity',
    reply: json({ subject: 'English Studies', class: 'Primary 5', topic: 'Reading: A Day on the Farm', objectives: ['read the passage fluently', 'use the new words in sentences'], activities }),
    objectives: numbered('read the passage fluently', 'use the new words in sentences'),
    rows: activities.map((a) => stage(a.title, a.duration, a.description)),
    inNoRow: ['Reading: A Day on the Farm'],
  });
};

const wordMinutes = (): CorpusNote => {
  const activities = [
    { stage: 'Introduction', time: 'five minutes', activity: 'Teacher asks students to name the crops grown in their villages.' },
    { stage: 'Classification of Crops', time: 'fifteen minutes', activity: 'Teacher classifies crops as cereals, legumes, tubers, vegetables and fruits.' },
    { stage: 'Group Work', time: 'fifteen minutes', activity: 'Groups sort samples of maize, beans, yam, okra and orange into their classes.' },
    { stage: 'Evaluation', time: 'five minutes', activity: 'Students give two examples of each class of crops.' },
  ];
  const minutes = [5, 15, 15, 5];
  return note({
    name: 'Agricultural Science, JSS2, classification of crops: activities of stage, time and activity, the time in words "fifteen minutes"',
    reply: json({ topic: 'Classification of Crops', class: 'JSS2', objectives: ['classify crops by their uses', 'give examples of each class'], activities }),
    objectives: numbered('classify crops by their uses', 'give examples of each class'),
    rows: activities.map((a, i) => stage(a.stage, minutes[i], a.activity)),
  });
};

const stepRecords = (): CorpusNote => {
  const steps = [
    { step: 'Step I', title: 'Introduction', time: '5 mins', teacher_activity: 'Asks pupils to count the pencils in a box of 12.', pupils_activity: 'Count the pencils aloud.' },
    { step: 'Step II', title: 'Multiplying by Two Digits', time: '15 mins', teacher_activity: 'Works out 24 × 13 on the board by long multiplication.', pupils_activity: 'Copy the working into their books.' },
    { step: 'Step III', title: 'Practice', time: '10 mins', teacher_activity: 'Gives five sums such as 35 × 21.', pupils_activity: 'Work the sums in pairs.' },
    { step: 'Step IV', title: 'Evaluation', time: '10 mins', teacher_activity: 'Gives a short test of three sums.', pupils_activity: 'Solve the sums alone.' },
  ];
  return note({
    name: 'Mathematics, Pry 5, long multiplication: steps as records of "step" ("Step I"), "title", "time", "teacher_activity" and "pupils_activity"',
    reply: json({
      subject: 'Mathematics',
      class: 'Primary 5',
      topic: 'Multiplication of Whole Numbers by Two-Digit Numbers',
      objectives: ['multiply a three-digit number by a two-digit number', 'solve word problems on multiplication'],
      instructional_materials: ['counters', 'multiplication chart'],
      lesson_steps: steps,
    }),
    objectives: numbered('multiply a three-digit number by a two-digit number', 'solve word problems on multiplication'),
    rows: steps.map((s) => stage(s.title, Number.parseInt(s.time, 10), s.teacher_activity, s.pupils_activity)),
    inNoRow: ['counters', 'multiplication chart', 'Multiplication of Whole Numbers by Two-Digit Numbers'],
  });
};

const owe = (): CorpusNote => {
  const procedure = [
    { stage: 'Ìfáàrà', time: '5 minutes', teacher: 'Olùkọ́ pa òwe kan: "Àgbà kì í wà lọ́jà kí orí ọmọ tuntun wọ́."', students: 'Akẹ́kọ̀ọ́ sọ ohun tí òwe náà túmọ̀ sí.' },
    { stage: 'Àlàyé', time: '15 minutes', teacher: 'Olùkọ́ ṣàlàyé ìwúlò òwe nínú ọ̀rọ̀ Yorùbá.', students: 'Akẹ́kọ̀ọ́ kọ òwe márùn-ún sílẹ̀.' },
    { stage: 'Iṣẹ́ Ẹgbẹ́', time: '15 minutes', teacher: 'Olùkọ́ pín akẹ́kọ̀ọ́ sí ẹgbẹ́ mẹ́rin.', students: 'Ẹgbẹ́ kọ̀ọ̀kan pa òwe mẹ́ta, wọ́n sì ṣàlàyé rẹ̀.' },
    { stage: 'Ìgbéléwọ̀n', time: '5 minutes', teacher: 'Olùkọ́ béèrè ìbéèrè mẹ́ta.', students: 'Akẹ́kọ̀ọ́ dáhùn.' },
  ];
  return note({
    name: 'Yoruba, SS1, proverbs: a procedure of records under English keys "stage", "time", "teacher" and "students", the stage names and texts in Yoruba',
    reply: json({ subject: 'Yoruba', class: 'SS1', topic: 'Òwe Yorùbá', objectives: ['ṣàlàyé ohun tí òwe jẹ́', 'pa òwe márùn-ún'], procedure }),
    objectives: numbered('ṣàlàyé ohun tí òwe jẹ́', 'pa òwe márùn-ún'),
    rows: procedure.map((p) => stage(p.stage, Number.parseInt(p.time, 10), p.teacher, p.students)),
    inNoRow: ['Òwe Yorùbá'],
  });
};

const maps = (): CorpusNote => {
  const activities = [
    { title: 'Introduction', duration: '5 minutes', description: 'Teacher shows a map of Nigeria and asks pupils to find their state.' },
    { title: 'Elements of a Map', duration: '15 minutes', description: 'Teacher explains the title, the key, the scale and the north direction of a map.' },
    { title: 'Sketch Map of the School', duration: '15 minutes', description: 'Pupils draw a sketch map of the school compound with a key.' },
    { title: 'Evaluation', duration: '5 minutes', description: 'Pupils name the four elements of a map.' },
  ];
  return note({
    name: 'Social Studies, JSS1, maps: objectives in one sentence numbered "(i) … (ii) … (iii) …" after their lead-in',
    reply: json({
      topic: 'Maps',
      class: 'JSS1',
      objectives: 'By the end of the lesson, pupils should be able to (i) define a map (ii) name the elements of a map (iii) draw a sketch map of their school.',
      activities,
    }),
    objectives: numbered('define a map', 'name the elements of a map', 'draw a sketch map of their school'),
    rows: activities.map((a) => stage(a.title, Number.parseInt(a.duration, 10), a.description)),
    inNoRow: ['Maps', 'By the end of the lesson, pupils should be able to'],
  });
};

const untimed = (): CorpusNote => {
  const parts = {
    introduction: 'Teacher asks pupils to share an orange among four friends equally.',
    presentation: 'Teacher shows that 1/2 + 1/4 = 2/4 + 1/4 = 3/4 by changing halves into quarters.',
    evaluation: 'Pupils add 1/3 + 1/6 and 2/5 + 3/10.',
    conclusion: 'Teacher sums up: change to the same denominator before adding.',
  };
  return note({
    name: 'Mathematics, Pry 6, adding fractions: untimed stages keyed by name, "introduction" to "conclusion", beside the lesson\'s "duration": "40 minutes"',
    reply: json({ subject: 'Mathematics', class: 'Primary 6', topic: 'Addition of Fractions', duration: '40 minutes', objectives: ['add fractions with different denominators'], ...parts }),
    looseTitles: true,
    objectives: numbered('add fractions with different denominators'),
    rows: Object.entries(parts).map(([key, text]) => stage(key.charAt(0).toUpperCase() + key.slice(1), null, text)),
    inNoRow: ['Addition of Fractions'],
  });
};

const spokenMinutes = (): CorpusNote => {
  const activities = [
    { name: 'Introduction', details: 'The teacher spends 5 minutes asking students what makes a torch light up.', minutes: 5 },
    { name: 'Ohm\'s Law', details: 'For 15 minutes the teacher explains that V = IR and works out I = 12/4 = 3 A.', minutes: 15 },
    { name: 'Experiment', details: 'Students spend 15 minutes measuring V and I for a resistor and plotting V against I.', minutes: 15 },
    { name: 'Evaluation', details: 'In the last 5 minutes students find the resistance when V = 6 V and I = 2 A.', minutes: 5 },
  ];
  return note({
    name: 'Physics, SS3, Ohm\'s law: activities of a name and details, the minutes said inside the details\' sentence, "The teacher spends 5 minutes …"',
    reply: json({ topic: 'Ohm\'s Law', class: 'SS3', objectives: ['state Ohm\'s law', 'verify Ohm\'s law by experiment'], activities: activities.map(({ name, details }) => ({ name, details })) }),
    objectives: numbered('state Ohm\'s law', 'verify Ohm\'s law by experiment'),
    rows: activities.map((a) => stage(a.name, a.minutes, a.details)),
  });
};

export const RECORD_NOTES_5: CorpusNote[] = [limestone(), newWords(), wordMinutes(), stepRecords(), owe(), maps(), untimed(), spokenMinutes()];
