// Lesson notes carried by a JSON record of keys, as local models write a lesson note when they leave the
// teaching assistant's shapes: the NERDC headings as keys, the stages as keys or as a list of records, each
// stage's minutes in its key, in a field of its own or in its steps.

import { json, note, numbered, stage, type CorpusNote } from './kit';

const quadratics = (): CorpusNote => {
  const intro = 'Teacher revises factorisation of x² + 5x + 6.';
  const steps = [
    'Teacher writes x² + 5x + 6 = 0 and factorises it as (x + 2)(x + 3) = 0.',
    'Teacher sets each factor to zero: x = -2 or x = -3.',
    'Students solve x² - 7x + 12 = 0 in pairs.',
  ];
  const evaluation = 'Solve: (a) x² - 5x + 6 = 0 (b) x² + x - 12 = 0';
  const conclusion = 'Teacher sums up the steps of solving by factorisation.';
  const materials = 'Charts of worked examples, a chalkboard';
  const previous = 'Students can factorise quadratic expressions.';
  const assignment = 'Solve five equations from page 112 of the textbook.';
  return note({
    name: 'Mathematics, SS1, quadratic equations: the NERDC headings as keys in capitals, "STEP I" to "STEP III" inside the presentation, no minutes',
    reply: json({
      SUBJECT: 'Mathematics',
      CLASS: 'SS 1',
      TOPIC: 'Quadratic Equations',
      'SUB-TOPIC': 'Solving by factorisation',
      DURATION: '40 minutes',
      'INSTRUCTIONAL MATERIALS': materials,
      'PREVIOUS KNOWLEDGE': previous,
      'BEHAVIOURAL OBJECTIVES': 'At the end of the lesson, students should be able to: (i) solve quadratic equations by factorisation (ii) check their solutions',
      INTRODUCTION: intro,
      PRESENTATION: { 'STEP I': steps[0], 'STEP II': steps[1], 'STEP III': steps[2] },
      EVALUATION: evaluation,
      CONCLUSION: conclusion,
      ASSIGNMENT: assignment,
    }),
    looseTitles: true,
    objectives: numbered('solve quadratic equations by factorisation', 'check their solutions'),
    rows: [
      stage('Introduction', null, intro),
      stage('Presentation', null, ...steps),
      stage('Evaluation', null, evaluation),
      stage('Conclusion', null, conclusion),
    ],
    inNoRow: ['Quadratic Equations', 'Solving by factorisation', materials, previous, assignment],
  });
};

const theCell = (): CorpusNote => {
  const stages = [
    ['engage', 'Engage', 5, 'Shows a brick wall and asks what a wall is made of', 'Answer that a wall is made of bricks'],
    ['explore', 'Explore', 10, 'Gives each group an onion skin on a slide', 'Observe the cells under the microscope'],
    ['explain', 'Explain', 10, 'Explains the cell as the basic unit of life and names its parts', 'Copy the labelled diagram'],
    ['elaborate', 'Elaborate', 10, 'Compares plant and animal cells on a chart', 'Write down two differences'],
    ['evaluate', 'Evaluate', 5, 'Asks students to label a blank diagram', 'Label the nucleus, cytoplasm and cell membrane'],
  ] as const;
  return note({
    name: 'Biology, SS1, the cell: the 5E model as keys in small letters, each a record of its time and what the teacher and the students do',
    reply: json({
      lesson_plan: {
        topic: 'The Cell',
        class: 'SS1',
        objectives: ['Define the cell', 'Draw and label an animal cell', 'State two differences between plant and animal cells'],
        ...Object.fromEntries(stages.map(([key, , minutes, teacher, students]) => [key, { time: `${minutes} mins`, teacher, students }])),
      },
    }),
    looseTitles: true,
    objectives: numbered('Define the cell', 'Draw and label an animal cell', 'State two differences between plant and animal cells'),
    rows: stages.map(([, title, minutes, teacher, students]) => stage(title, minutes, teacher, students)),
    inNoRow: ['The Cell'],
  });
};

const formalLetter = (): CorpusNote => {
  const intro = 'Teacher asks students who has ever written a letter to the principal.';
  const reading = 'Students read a model letter of application from the textbook.';
  const features = ['The writer\'s address', 'The date', 'The recipient\'s address', 'The salutation: Dear Sir', 'The title', 'The body',
    'The subscript: Yours faithfully'];
  const practice = 'Students write a letter to the Chairman of their Local Government asking for a borehole.';
  return note({
    name: 'English, JSS3, the formal letter: stages keyed with their minutes run on, "(5mins)", a stage named "Reading Time", objectives led in without a colon',
    reply: json({
      title: 'Writing a Formal Letter',
      objectives: 'Students should be able to state the features of a formal letter and write a letter of application.',
      'Introduction (5mins)': intro,
      'Reading Time (10mins)': reading,
      'Features of a Formal Letter (15mins)': features,
      'Writing Practice (10mins)': practice,
    }),
    objectives: numbered('state the features of a formal letter and write a letter of application'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Reading Time', 10, reading),
      stage('Features of a Formal Letter', 15, ...features),
      stage('Writing Practice', 10, practice),
    ],
    inNoRow: ['Students should be able to'],
  });
};

const alkanes = (): CorpusNote => {
  const development = [
    { step: 'Step I', duration: '10 minutes', teacher_activity: 'Defines alkanes as saturated hydrocarbons with the general formula CnH2n+2',
      student_activity: 'Write the formula in their notes', learning_point: 'Alkanes have only single bonds' },
    { step: 'Step II', duration: '10 minutes', teacher_activity: 'Names the first five alkanes: methane, ethane, propane, butane, pentane',
      student_activity: 'Recite the names in order', learning_point: 'Each name ends in -ane' },
    { step: 'Step III', duration: '5 minutes', teacher_activity: 'Draws the structure of ethane', student_activity: 'Draw the structure of propane',
      learning_point: 'Each carbon atom forms four bonds' },
  ];
  const sides = (step: { teacher_activity: string; student_activity: string }) => [step.teacher_activity, step.student_activity];
  const induction = { duration: '5 minutes', teacher_activity: 'Shows a cooking gas cylinder and asks what gas is inside', student_activity: 'Answer: butane' };
  const evaluation = { duration: '5 minutes', teacher_activity: 'Asks students to name C5H12', student_activity: 'Give the name pentane' };
  const conclusion = { duration: '5 minutes', teacher_activity: 'Sums up the naming of alkanes', student_activity: 'Ask questions' };
  return note({
    name: 'Chemistry, SS3, alkanes: a lesson development of step records, each with its minutes, the teacher\'s and the students\' activities and a learning point',
    reply: json({
      lesson_note: {
        topic: 'Alkanes',
        objectives: ['Define alkanes', 'Name the first five members of the alkane series', 'Draw the structures of simple alkanes'],
        set_induction: induction,
        lesson_development: development,
        evaluation,
        conclusion,
      },
    }),
    looseTitles: true,
    objectives: numbered('Define alkanes', 'Name the first five members of the alkane series', 'Draw the structures of simple alkanes'),
    rows: [
      stage('Set Induction', 5, ...sides(induction)),
      // Its steps each give their minutes: each is a row, named after the stage too.
      ...development.map((step) => stage(`Lesson Development: ${step.step}`, Number.parseInt(step.duration, 10),
        ...sides(step), step.learning_point)),
      stage('Evaluation', 5, ...sides(evaluation)),
      stage('Conclusion', 5, ...sides(conclusion)),
    ],
  });
};

const weatherAndClimate = (): CorpusNote => {
  const procedure = {
    '1. Introduction': { time_minutes: 5, details: 'Teacher asks students what the weather was like this morning.' },
    '2. Weather and Climate': { time_minutes: 15,
      details: 'Teacher explains that weather is the condition of the air at a place for a short time and climate is the average weather over about 35 years.' },
    '3. Elements of Weather': { time_minutes: 10, details: 'Teacher lists rainfall, temperature, humidity, wind and sunshine, and shows a rain gauge.' },
    '4. Evaluation': { time_minutes: 10, details: 'Students answer five short questions.' },
  };
  const assignment = 'Keep a weather diary for one week.';
  return note({
    name: 'Geography, JSS2, weather and climate: a procedure keyed by numbered names, each stage\'s minutes as a number under "time_minutes"',
    reply: json({
      topic: 'Weather and Climate',
      class: 'JSS 2',
      duration: '40 minutes',
      learning_objectives: ['Define weather', 'Define climate', 'Name four elements of weather'],
      procedure,
      assignment,
    }),
    objectives: numbered('Define weather', 'Define climate', 'Name four elements of weather'),
    rows: Object.entries(procedure).map(([key, { time_minutes, details }]) => stage(key.replace(/^\d+\. /, ''), time_minutes, details)),
    inNoRow: [assignment],
  });
};

const inflation = (): CorpusNote => {
  const intro = 'Teacher asks students how much a loaf of bread cost last year and now.';
  const meaning = 'Teacher defines inflation as a persistent rise in the general price level and explains demand-pull and cost-push inflation.';
  const causes = ['Causes: too much money in circulation, low production, high cost of imports', 'Control: reducing government spending, raising interest rates'];
  const evaluation = 'Students explain why prices rise when production falls.';
  return note({
    name: 'Economics, SS2, inflation: stages keyed "I. Name – 5 mins" in Roman numerals, one of them a list of labelled lines',
    reply: json({
      lesson: {
        objectives: ['define inflation', 'state three causes of inflation', 'suggest two ways of controlling inflation'],
        'I. Introduction – 5 mins': intro,
        'II. Meaning and Types – 15 mins': meaning,
        'III. Causes and Control – 15 mins': causes,
        'IV. Evaluation – 5 mins': evaluation,
      },
    }),
    objectives: numbered('define inflation', 'state three causes of inflation', 'suggest two ways of controlling inflation'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Meaning and Types', 15, meaning),
      stage('Causes and Control', 15, ...causes),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

const democracy = (): CorpusNote => {
  const activities = [
    { name: 'Introduction', minutes: 5, description: 'Teacher asks students how their class captain was chosen.' },
    { name: 'Explanation', minutes: 15, description: 'Teacher explains democracy as government of the people, by the people and for the people, and lists its features.' },
    { name: 'Question Time', minutes: 10, description: 'Students ask questions about elections in Nigeria and the teacher answers them.' },
    { name: 'Evaluation', minutes: 10, description: 'Students write four features of democracy in their notebooks.' },
  ];
  return note({
    name: 'Government, SS1, democracy: activity records with a stage named "Question Time", objectives in one sentence led in without a colon',
    reply: json({
      title: 'Democracy',
      subject: 'Government',
      classLevel: 'SS1',
      objectives: 'Students should be able to define democracy and list the features of democracy.',
      activities,
    }),
    objectives: numbered('define democracy and list the features of democracy'),
    rows: activities.map(({ name, minutes, description }) => stage(name, minutes, description)),
    inNoRow: ['Students should be able to'],
  });
};

const footballPassing = (): CorpusNote => {
  const stages = {
    'Warm-up': { duration: '10 mins', activities: ['Jogging round the field', 'Stretching the legs and arms', 'High knees'] },
    'Skill Development': { duration: '15 mins', activities: ['Teacher demonstrates the inside-foot pass', 'Students pass in pairs 5 metres apart'] },
    'Minor Game': { duration: '10 mins', activities: ['Five-a-side game with passes only, no dribbling'] },
    'Cool-down': { duration: '5 mins', activities: ['Slow walking and deep breathing'] },
  };
  return note({
    name: 'PHE, JSS1, passing in football: stages keyed by name, each a record of its duration and a list of activities without stops',
    reply: json({
      lesson_note: {
        topic: 'Football: Passing the Ball',
        objectives: ['Pass the ball with the inside of the foot', 'Receive a pass and control the ball'],
        ...stages,
      },
    }),
    objectives: numbered('Pass the ball with the inside of the foot', 'Receive a pass and control the ball'),
    rows: Object.entries(stages).map(([title, { duration, activities }]) => stage(title, Number.parseInt(duration, 10), ...activities)),
    inNoRow: ['Football: Passing the Ball'],
  });
};

const igboFamily = (): CorpusNote => {
  const procedure = [
    { activity: 'Introduction', time: '5 minutes', teacher: 'Teacher asks: Ole ndị bi n\'ụlọ gị?', pupils: 'Pupils name the people in their homes.' },
    { activity: 'Presentation', time: '20 minutes', teacher: 'Teacher teaches the words nna (father), nne (mother), nwanne (sibling) and nne nne (grandmother).',
      pupils: 'Pupils say each word after the teacher.' },
    { activity: 'Practice', time: '10 minutes', teacher: 'Teacher shows a family picture and points at each person.', pupils: 'Pupils say who each person is in Igbo.' },
    { activity: 'Conclusion', time: '5 minutes', teacher: 'Teacher sums up the family words.', pupils: 'Pupils sing "Nne m, nna m".' },
  ];
  return note({
    name: 'Igbo, JSS1, the family: a procedure of records of an activity, its time, what the teacher and the pupils do, written with Igbo words',
    reply: json({
      lesson_plan: {
        topic: 'Ezinụlọ (The Family)',
        objectives: ['name members of the family in Igbo', 'use the family words in simple sentences'],
        procedure,
      },
    }),
    objectives: numbered('name members of the family in Igbo', 'use the family words in simple sentences'),
    rows: procedure.map(({ activity, time, teacher, pupils }) => stage(activity, Number.parseInt(time, 10), teacher, pupils)),
    inNoRow: ['Ezinụlọ (The Family)'],
  });
};

const callOfAbraham = (): CorpusNote => {
  const intro = 'Teacher asks students whether they have ever moved to a new town and how they felt.';
  const steps = [
    'Teacher narrates how God called Abram to leave Haran for a land He would show him.',
    'Students read Genesis 12:1-4 aloud.',
    'Teacher explains the promises God made to Abram: a great nation, a great name and a blessing to all families.',
  ];
  const evaluation = 'Students state two promises God made to Abram.';
  const conclusion = 'Teacher says that obeying God brings blessing.';
  const assignment = 'Read Genesis 13 and write what happened between Abram and Lot.';
  return note({
    name: 'CRS, SS1, the call of Abraham: a Bible passage among the particulars, a presentation keyed "step_i" to "step_iii", no minutes',
    reply: json({
      lesson_note: {
        topic: 'The Call of Abraham',
        bible_passage: 'Genesis 12:1-9',
        objectives: ['narrate the call of Abraham', 'state the promises God made to Abraham', 'explain the lessons of his obedience'],
        introduction: intro,
        presentation: { step_i: steps[0], step_ii: steps[1], step_iii: steps[2] },
        evaluation,
        conclusion,
        assignment,
      },
    }),
    looseTitles: true,
    objectives: numbered('narrate the call of Abraham', 'state the promises God made to Abraham', 'explain the lessons of his obedience'),
    rows: [
      stage('Introduction', null, intro),
      stage('Presentation', null, ...steps),
      stage('Evaluation', null, evaluation),
      stage('Conclusion', null, conclusion),
    ],
    inNoRow: ['Genesis 12:1-9', assignment],
  });
};

const figuresOfSpeech = (): CorpusNote => {
  const steps = [
    { stage: 'Reading Time', time: '10 minutes', activity: 'Students read the poem "The Drum" aloud and underline words that compare things.' },
    { stage: 'Explanation', time: '15 minutes', activity: 'Teacher explains simile, metaphor and personification with examples from the poem.' },
    { stage: 'Group Task', time: '10 minutes', activity: 'Each group writes two similes and two metaphors about the market.' },
    { stage: 'Evaluation', time: '5 minutes', activity: 'Students say which figure of speech is in "The wind whispered to the trees".' },
  ];
  return note({
    name: 'Literature, SS2, figures of speech: "lesson_steps" records of a stage, its time and its activity, a stage named "Reading Time"',
    reply: json({
      topic: 'Figures of Speech',
      learning_outcomes: ['define simile, metaphor and personification', 'identify figures of speech in a poem'],
      lesson_steps: steps,
    }),
    objectives: numbered('define simile, metaphor and personification', 'identify figures of speech in a poem'),
    rows: steps.map(({ stage: title, time, activity }) => stage(title, Number.parseInt(time, 10), activity)),
    inNoRow: ['Figures of Speech'],
  });
};

const ledger = (): CorpusNote => {
  const stages = [
    { stage: 'Introduction', time: '5 mins', teacher_activities: ['Revises the journal', 'Asks what happens after a journal entry'],
      students_activities: ['Answer questions on the journal'] },
    { stage: 'Presentation', time: '20 mins', teacher_activities: ['Explains the ledger as the book of final entry', 'Posts three transactions to the cash account'],
      students_activities: ['Copy the cash account', 'Post two transactions of their own'] },
    { stage: 'Evaluation', time: '10 mins', teacher_activities: ['Gives four transactions to post'], students_activities: ['Post them and balance the account'] },
    { stage: 'Conclusion', time: '5 mins', teacher_activities: ['Sums up the rules of debit and credit'], students_activities: ['Ask questions'] },
  ];
  return note({
    name: 'Business Studies, JSS3, the ledger: stage records whose teacher\'s and students\' activities are lists',
    reply: json({
      subject: 'Business Studies',
      class: 'JSS 3',
      topic: 'The Ledger',
      objectives: ['Explain the ledger', 'Post transactions to the ledger', 'Balance a ledger account'],
      lesson_procedure: stages,
    }),
    objectives: numbered('Explain the ledger', 'Post transactions to the ledger', 'Balance a ledger account'),
    rows: stages.map((s) => stage(s.stage, Number.parseInt(s.time, 10), ...s.teacher_activities, ...s.students_activities)),
    inNoRow: ['The Ledger'],
  });
};

const perspective = (): CorpusNote => {
  const intro = 'Teacher shows a photograph of a long road with electric poles getting smaller.';
  const steps = [
    'Teacher draws a horizon line across the paper.',
    'Teacher marks a vanishing point in the middle of the line.',
    'Teacher draws the road edges meeting at the vanishing point.',
  ];
  const practice = 'Students draw a street of houses in one-point perspective.';
  const appraisal = 'Teacher and students discuss the best drawings.';
  return note({
    name: 'Fine Art, SS1, perspective drawing: stages keyed by name, a stage\'s value Markdown with bold sub-steps under its minutes',
    reply: json({
      topic: 'One-Point Perspective',
      objectives: ['define perspective', 'draw a road in one-point perspective'],
      introduction: `(5 minutes) ${intro}`,
      demonstration: `**Duration:** 15 minutes\n\n${steps.map((s, j) => `**Step ${j + 1}:** ${s}`).join('\n')}`,
      practice: `(15 minutes) ${practice}`,
      appraisal: `(5 minutes) ${appraisal}`,
    }),
    looseTitles: true,
    objectives: numbered('define perspective', 'draw a road in one-point perspective'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Demonstration', 15, ...steps),
      stage('Practice', 15, practice),
      stage('Appraisal', 5, appraisal),
    ],
    inNoRow: ['One-Point Perspective'],
  });
};

const marriage = (): CorpusNote => {
  const intro = 'Teacher shows a wedding photograph and asks students to describe it.';
  const types = 'Teacher explains the types of marriage in Nigeria: church, court, Islamic and traditional marriage.';
  const discuss = 'Students discuss the importance of marriage to the family and the society.';
  const evaluation = 'Students name the four types of marriage in Nigeria.';
  return note({
    name: 'Social Studies, JSS1, marriage: keys in capitals "STEP ONE: INTRODUCTION (5 MINUTES)" with the step\'s number in words',
    reply: json({
      'LESSON PLAN': {
        TOPIC: 'Marriage',
        OBJECTIVES: ['Define marriage', 'State the types of marriage', 'Explain two importance of marriage'],
        'STEP ONE: INTRODUCTION (5 MINUTES)': intro,
        'STEP TWO: TYPES OF MARRIAGE (15 MINUTES)': types,
        'STEP THREE: DISCUSSION (10 MINUTES)': discuss,
        'STEP FOUR: EVALUATION (10 MINUTES)': evaluation,
      },
    }),
    looseTitles: true,
    objectives: numbered('Define marriage', 'State the types of marriage', 'Explain two importance of marriage'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Types of Marriage', 15, types),
      stage('Discussion', 10, discuss),
      stage('Evaluation', 10, evaluation),
    ],
  });
};

const wordProblems = (): CorpusNote => {
  const plan = {
    duration: '60 minutes',
    objectives: ['Solve word problems on addition of money', 'Give change after a purchase'],
    activities: [
      { title: 'Market Role Play', duration_mins: '15', description: 'Pupils act as buyers and sellers at a mock market with paper naira notes.' },
      { title: 'Worked Examples', duration_mins: '20', description: 'Teacher solves: Ada buys bread for ₦350 and milk for ₦480. How much does she pay?' },
      { title: 'Group Practice', duration_mins: '15', description: 'Groups solve five problems on giving change.' },
      { title: 'Exit Ticket', duration_mins: '10', description: 'Each pupil solves one problem on a slip of paper.' },
    ],
  };
  return note({
    name: 'Mathematics, Pry 5, money word problems: a 60-minute plan, activity records with their minutes as text under "duration_mins"',
    reply: json(plan),
    chosen: 60,
    objectives: numbered('Solve word problems on addition of money', 'Give change after a purchase'),
    rows: plan.activities.map(({ title, duration_mins, description }) => stage(title, Number(duration_mins), description)),
  });
};

export const RECORD_NOTES: CorpusNote[] = [
  quadratics(), theCell(), formalLetter(), alkanes(), weatherAndClimate(), inflation(), democracy(), footballPassing(), igboFamily(),
  callOfAbraham(), figuresOfSpeech(), ledger(), perspective(), marriage(), wordProblems(),
];
