// Lesson notes of the second corpus as plain text, not JSON: the labelled lines the planner's prompt asks for,
// written as local models vary them (labels in Title Case, a title that holds a bar, blanks around the bar, one
// minute, the objectives run on after their label, a word of the model's own around the plan). The objectives
// show as the model wrote them, between their label and "ACTIVITIES:".

import { lines, note, stage, type CorpusNote } from '../kit';

const pythagoras = (): CorpusNote => {
  const warm = 'Students square the numbers 3, 4 and 5 on their slates.';
  const discovery = ['Students draw a triangle with sides 3 cm, 4 cm and 5 cm and build a square on each side.',
    'Teacher shows that the two small squares together equal the big square.'];
  const examples = 'Teacher finds the hypotenuse of a triangle with sides 6 cm and 8 cm.';
  const exercise = 'Students find the missing sides of four triangles.';
  const objectives = lines('1. State the theorem of Pythagoras', '2. Find the third side of a right-angled triangle');
  return note({
    name: 'Mathematics, JSS2, the theorem of Pythagoras: the labelled lines in Title Case, "Objectives:", "Activities:" and "Activity: Warm-up | 5 minutes"',
    reply: lines(
      'Objectives:',
      objectives,
      '',
      'Activities:',
      'Activity: Warm-up | 5 minutes',
      warm,
      '',
      'Activity: Discovery | 15 minutes',
      ...discovery,
      '',
      'Activity: Worked Examples | 10 minutes',
      examples,
      '',
      'Activity: Exercise | 10 minutes',
      exercise,
    ),
    objectives,
    rows: [stage('Warm-up', 5, warm), stage('Discovery', 15, ...discovery), stage('Worked Examples', 10, examples), stage('Exercise', 10, exercise)],
  });
};

const respiration = (): CorpusNote => {
  const intro = 'Teacher asks students why they breathe faster after running.';
  const kinds = 'Teacher compares aerobic and anaerobic respiration and writes the word equation of each.';
  const yeast = 'Students set up yeast in sugar solution and watch the bubbles of carbon dioxide.';
  const evaluation = 'Students state two differences between the two kinds of respiration.';
  const objectives = lines('1. Define respiration', '2. Compare aerobic and anaerobic respiration', '3. Name the products of respiration in yeast');
  return note({
    name: 'Biology, SS2, respiration: the labelled lines after a sentence of the model\'s own, an activity whose title holds a bar, "Aerobic | Anaerobic | 15 minutes"',
    reply: lines(
      'Sure! Here is a detailed lesson plan on respiration for SS2 students.',
      '',
      'OBJECTIVES:',
      objectives,
      '',
      'ACTIVITIES:',
      'ACTIVITY: Introduction | 5 minutes',
      intro,
      '',
      'ACTIVITY: Aerobic | Anaerobic | 15 minutes',
      kinds,
      '',
      'ACTIVITY: Yeast Experiment | 15 minutes',
      yeast,
      '',
      'ACTIVITY: Evaluation | 5 minutes',
      evaluation,
    ),
    objectives,
    rows: [stage('Introduction', 5, intro), stage('Aerobic | Anaerobic', 15, kinds), stage('Yeast Experiment', 15, yeast), stage('Evaluation', 5, evaluation)],
  });
};

const soilTypes = (): CorpusNote => {
  const roll = 'Teacher calls the register.';
  const intro = 'Teacher asks students where they find the best soil for growing yams.';
  const samples = 'Students rub samples of sandy, clay and loamy soil between their fingers and describe how each feels.';
  const experiment = 'Students pour water through the three soils in funnels and measure how much drains in ten minutes.';
  const evaluation = 'Students say which soil is best for farming and why.';
  const objectives = lines('1. Name the three types of soil', '2. Compare how well each type holds water');
  return note({
    name: 'Agricultural Science, JSS1, types of soil: the labelled lines with blanks around the bar and a stage of one minute, "ACTIVITY:   Roll Call  |  1 minute"',
    reply: lines(
      'OBJECTIVES:',
      objectives,
      '',
      'ACTIVITIES:',
      'ACTIVITY:   Roll Call  |  1 minute',
      roll,
      '',
      'ACTIVITY:   Introduction  |  4 minutes',
      intro,
      '',
      'ACTIVITY:   Soil Samples  |  15 minutes',
      samples,
      '',
      'ACTIVITY:   Drainage Experiment  |  15 minutes',
      experiment,
      '',
      'ACTIVITY:   Evaluation  |  5 minutes',
      evaluation,
    ),
    objectives,
    rows: [
      stage('Roll Call', 1, roll),
      stage('Introduction', 4, intro),
      stage('Soil Samples', 15, samples),
      stage('Drainage Experiment', 15, experiment),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

const punctuation = (): CorpusNote => {
  const intro = ['Teacher reads a short passage without stopping.', 'Pupils say why it was hard to follow.'];
  const teach = ['Teacher shows that a full stop ends a statement.', 'Teacher shows that a question mark ends a question.'];
  const practice = ['Pupils put full stops and question marks in ten sentences on the board.'];
  const objectives = '1. Use the full stop correctly 2. Use the question mark correctly';
  return note({
    name: 'English, Pry 5, the full stop and the question mark: the objectives run on after "OBJECTIVES:" on its line, bulleted descriptions',
    reply: lines(
      `OBJECTIVES: ${objectives}`,
      'ACTIVITIES:',
      'ACTIVITY: Listening | 5 minutes',
      ...intro.map((t) => `- ${t}`),
      'ACTIVITY: Teaching | 10 minutes',
      ...teach.map((t) => `- ${t}`),
      'ACTIVITY: Practice | 15 minutes',
      ...practice.map((t) => `- ${t}`),
    ),
    chosen: 30,
    objectives,
    rows: [stage('Listening', 5, ...intro), stage('Teaching', 10, ...teach), stage('Practice', 15, ...practice)],
  });
};

export const PLAIN_NOTES_2: CorpusNote[] = [pythagoras(), respiration(), soilTypes(), punctuation()];
