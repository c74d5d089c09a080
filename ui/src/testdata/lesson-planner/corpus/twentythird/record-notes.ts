// Lessons carried by JSON records of the model's own keys in subjects other than mathematics and the sciences:
// lesson_plan, stages, phases, activities, procedure, steps; minutes as "5 mins", numbers or keys of their own;
// the teacher's and pupils' activities, working lines and asides beside them. These notes were written without a
// look at how the planner reads answers, and kept as a regression set.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const separationOfPowers = (): CorpusNote => {
  const s = {
    introT: 'Teacher asks: Who makes laws in Nigeria? Who carries them out? Who interprets them?',
    introS: 'Students answer: the National Assembly, the President and the courts.',
    explT: 'Teacher explains that separation of powers, made popular by Baron de Montesquieu in 1748, means that the legislative, executive and judicial powers are held by different organs and different persons.',
    explS: 'Students copy the chart of the three organs and their functions.',
    meritsT: 'Merits: it prevents tyranny and protects the rights of citizens. Demerits: it may cause delay, and complete separation is impossible in practice.',
    meritsS: 'Students give examples from Nigeria, such as ministers who are not members of the National Assembly.',
    evalT: 'Teacher asks: Who propounded the theory? Name the three organs of government.',
    evalS: 'Students answer orally and in their notebooks.',
    conclT: 'Teacher summarises the lesson on the board.',
  };
  return note({
    name: 'Government, SS2, separation of powers: a lesson_plan record with particulars, a list of objectives, materials, previous knowledge, stages with time, teacher_activity and students_activity, and an assignment',
    reply: json({
      lesson_plan: {
        subject: 'Government',
        class: 'SS2',
        topic: 'Separation of Powers',
        duration: '40 minutes',
        objectives: [
          'Explain the meaning of separation of powers.',
          'Identify the three organs of government and their functions.',
          'State two merits and two demerits of the principle.',
        ],
        instructional_materials: ['Chart of the three arms of government', 'A copy of the 1999 Constitution'],
        previous_knowledge: 'Students have been taught the organs of government.',
        stages: [
          { stage: 'Introduction', time: '5 mins', teacher_activity: s.introT, students_activity: s.introS },
          { stage: 'Explanation', time: '15 mins', teacher_activity: s.explT, students_activity: s.explS },
          { stage: 'Merits and Demerits', time: '10 mins', teacher_activity: s.meritsT, students_activity: s.meritsS },
          { stage: 'Evaluation', time: '7 mins', teacher_activity: s.evalT, students_activity: s.evalS },
          { stage: 'Conclusion', time: '3 mins', teacher_activity: s.conclT },
        ],
        assignment: 'Explain the principle of checks and balances with two examples from Nigeria.',
      },
    }),
    objectives: numbered(
      'Explain the meaning of separation of powers.',
      'Identify the three organs of government and their functions.',
      'State two merits and two demerits of the principle.',
    ),
    rows: [
      stage('Introduction', 5, s.introT, s.introS),
      stage('Explanation', 15, s.explT, s.explS),
      stage('Merits and Demerits', 10, s.meritsT, s.meritsS),
      stage('Evaluation', 7, s.evalT, s.evalS),
      stage('Conclusion', 3, s.conclT),
    ],
    inNoRow: ['Chart of the three arms of government', 'Students have been taught the organs of government.', 'Explain the principle of checks and balances with two examples from Nigeria.'],
  });
};

const myFamily = (): CorpusNote => {
  const song = 'Teacher sings "Daddy, Mummy, I love you" with the pupils.';
  const members = ['Teacher shows the family picture chart.', 'Pupils name the members: father, mother, brothers and sisters.', 'Father + Mother + Children = Nuclear family'];
  const duties = ['Father provides food, school fees and shelter.', 'Mother cares for the children and the home.', 'Children obey their parents and help with house chores.'];
  const drawing = 'Pupils draw their family and colour it with crayons.';
  return note({
    name: 'Social Studies, Primary 2, my family: objectives as one string lettered (a) (b) (c), activities with title, minutes as numbers and steps',
    reply: json({
      topic: 'My Family',
      class: 'Primary 2',
      objectives: 'At the end of the lesson, pupils should be able to: (a) name the members of a family (b) say two duties of a father and a mother (c) draw their family',
      materials: 'Family picture chart, crayons, drawing books',
      activities: [
        { title: 'Song', minutes: 5, steps: [song] },
        { title: 'Members of the family', minutes: 15, steps: members },
        { title: 'Duties of family members', minutes: 10, steps: duties },
        { title: 'Drawing', minutes: 10, steps: [drawing] },
      ],
    }),
    objectives: numbered('name the members of a family', 'say two duties of a father and a mother', 'draw their family'),
    rows: [
      stage('Song', 5, song),
      stage('Members of the family', 15, ...members),
      stage('Duties of family members', 10, ...duties),
      stage('Drawing', 10, drawing),
    ],
    inNoRow: ['At the end of the lesson, pupils should be able to:', 'Family picture chart, crayons, drawing books'],
  });
};

const channels = (): CorpusNote => {
  const set = 'Teacher asks how a bag of sugar gets from the factory to the mama put shop near the school.';
  const meaning = 'Channels of distribution are the routes through which goods pass from the producer to the final consumer.';
  const types = 'Teacher draws the channels on the board and explains each.';
  const board = ['Manufacturer → Wholesaler → Retailer → Consumer', 'Manufacturer → Retailer → Consumer', 'Manufacturer → Consumer (direct)', 'Manufacturer → Agent → Wholesaler → Retailer → Consumer'];
  const factors = 'Nature of the product, cost of distribution, size of the market, capital of the producer and government policy.';
  const group = 'Groups trace the channel for one product each: fresh tomatoes, Indomie noodles, a Toyota car, and bread.';
  const closure = 'Group leaders present; teacher corrects and sums up.';
  return note({
    name: 'Commerce, SS1, channels of distribution: a double period of 80 minutes, learningOutcomes, phases with duration_minutes, a board list with arrows and homework',
    chosen: 80,
    reply: json({
      lessonTitle: 'Channels of Distribution',
      level: 'SS 1',
      duration: '80 minutes (double period)',
      learningOutcomes: [
        'define channel of distribution',
        'draw four channels of distribution',
        'explain five factors that determine the choice of a channel',
      ],
      phases: [
        { phase: 'Set induction', duration_minutes: 10, description: set },
        { phase: 'Meaning of channels of distribution', duration_minutes: 15, description: meaning },
        { phase: 'Types of channels', duration_minutes: 20, description: types, board },
        { phase: 'Factors determining the choice of channel', duration_minutes: 15, description: factors },
        { phase: 'Group work', duration_minutes: 12, description: group },
        { phase: 'Closure', duration_minutes: 8, description: closure },
      ],
      homework: 'Draw the channel of distribution for petrol in Nigeria.',
    }),
    objectives: numbered('define channel of distribution', 'draw four channels of distribution', 'explain five factors that determine the choice of a channel'),
    rows: [
      stage('Set induction', 10, set),
      stage('Meaning of channels of distribution', 15, meaning),
      stage('Types of channels', 20, types, ...board),
      stage('Factors determining the choice of channel', 15, factors),
      stage('Group work', 12, group),
      stage('Closure', 8, closure),
    ],
    inNoRow: ['Draw the channel of distribution for petrol in Nigeria.'],
  });
};

const onuogugu = (): CorpusNote => {
  const steps = [
    { t: 'Onye nkuzi na-ekele ụmụakwụkwọ: "Ndeewo nụ!" ma jụọ ha ọnụọgụgụ ha maara.', s: 'Ụmụakwụkwọ na-aza: "Ndeewo!" ma gụọ otu ruo ise.' },
    { t: 'Onye nkuzi na-ede: otu (1), abụọ (2), atọ (3), anọ (4), ise (5), isii (6), asaa (7), asatọ (8), itoolu (9), iri (10).', s: 'Ụmụakwụkwọ na-agụ ha n\'olu dara ụda.' },
    { t: 'Onye nkuzi na-akọwa: iri na otu (11), iri na abụọ (12) … iri abụọ (20). Iri + otu = iri na otu.', s: 'Ụmụakwụkwọ na-agụ site na iri na otu ruo iri abụọ.' },
    { t: 'Onye nkuzi na-ajụ: Gụọ ọnụọgụgụ site na otu ruo iri abụọ. Dee "iri na asaa" na ọnụọgụgụ.', s: 'Ụmụakwụkwọ na-aza n\'akwụkwọ ha.' },
  ];
  const times = ['(5 minutes)', '(12 minutes)', '(13 minutes)', '(10 minutes)'];
  return note({
    name: 'Igbo, JSS2, ọnụọgụgụ (counting 1 to 20): a record with Igbo keys, its procedure a list of steps named only "Step n" with minutes in brackets and teacher and students sides',
    reply: json({
      isiokwu: 'Ọnụọgụgụ: otu ruo iri abụọ',
      klas: 'JSS 2',
      oge: '40 minit',
      usoro: steps.map((x, i) => ({ stage: `Step ${i + 1}`, time: times[i], teacher: x.t, students: x.s })),
    }),
    objectives: null,
    rows: [
      stage('Step 1', 5, steps[0].t, steps[0].s),
      stage('Step 2', 12, steps[1].t, steps[1].s),
      stage('Step 3', 13, steps[2].t, steps[2].s),
      stage('Step 4', 10, steps[3].t, steps[3].s),
    ],
    inNoRow: ['Ọnụọgụgụ: otu ruo iri abụọ'],
  });
};

const fireSafety = (): CorpusNote => {
  const p = [
    { t: 'Teacher shows a picture of a burnt market and asks pupils what could have caused the fire.', s: 'Pupils mention candles, bad wires and cooking gas.' },
    { t: 'Teacher lists the causes: naked flames left alone, faulty wiring, overloaded sockets, gas leaks, bush burning.', s: 'Pupils copy the causes and add examples from home.' },
    { t: 'Teacher writes: Fuel + Heat + Oxygen = Fire. Remove any one side and the fire goes out.', s: 'Pupils draw the fire triangle.' },
    { t: 'Teacher demonstrates Stop, Drop and Roll and explains how to use a fire extinguisher (P.A.S.S.: Pull, Aim, Squeeze, Sweep).', s: 'Pupils practise Stop, Drop and Roll in turns.' },
  ];
  const evaluation = 'Pupils mention three causes of fire and say what to do if their clothes catch fire. Emergency number: 112.';
  return note({
    name: 'Security Education, JSS1, fire safety: a "Lesson Plan" record in title case, a Procedure of steps with Step, Title, Time and both sides\' activities, then Evaluation without minutes, 35 minutes',
    chosen: 35,
    reply: json({
      'Lesson Plan': {
        Subject: 'Security Education',
        Class: 'JSS 1',
        Topic: 'Fire Safety at Home and in School',
        Duration: '35 minutes',
        'Entry Behaviour': 'Pupils have seen fire used for cooking at home.',
        'Instructional Materials': 'Fire extinguisher, pictures of fire outbreaks, a chart of the fire triangle',
        Procedure: [
          { Step: 'I', Title: 'Introduction', Time: '5 mins', "Teacher's Activity": p[0].t, "Pupils' Activity": p[0].s },
          { Step: 'II', Title: 'Causes of Fire', Time: '8 mins', "Teacher's Activity": p[1].t, "Pupils' Activity": p[1].s },
          { Step: 'III', Title: 'The Fire Triangle', Time: '5 mins', "Teacher's Activity": p[2].t, "Pupils' Activity": p[2].s },
          { Step: 'IV', Title: 'What to Do in a Fire', Time: '10 mins', "Teacher's Activity": p[3].t, "Pupils' Activity": p[3].s },
        ],
        Evaluation: evaluation,
        Assignment: 'List five things in your home that can start a fire.',
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, p[0].t, p[0].s),
      stage('Causes of Fire', 8, p[1].t, p[1].s),
      stage('The Fire Triangle', 5, p[2].t, p[2].s),
      stage('What to Do in a Fire', 10, p[3].t, p[3].s),
      stage('Evaluation', null, evaluation),
    ],
    inNoRow: ['Pupils have seen fire used for cooking at home.', 'Fire extinguisher, pictures of fire outbreaks, a chart of the fire triangle', 'List five things in your home that can start a fire.'],
  });
};

const cashBook = (): CorpusNote => {
  const revision = 'Teacher asks: What is a source document? Pupils name the receipt and the invoice.';
  const explain = 'A cash book records cash received on the debit side and cash paid on the credit side.';
  const given = 'On 1 March, Ada Stores had cash ₦15,000. Sales ₦42,500; paid rent ₦12,000; paid wages ₦19,200.';
  const working = [
    'Total Dr = ₦15,000 + ₦42,500 = ₦57,500',
    'Total Cr = ₦12,000 + ₦19,200 = ₦31,200',
    'Balance c/d = ₦57,500 − ₦31,200 = ₦26,300',
  ];
  const exercise = 'Prepare the cash book of Musa Ventures: cash ₦8,000; sales ₦20,000; purchases ₦11,500; transport ₦2,500.';
  return note({
    name: 'Business Studies, JSS3, the cash book: steps with no, name, mins and content keys, a working list of naira sums',
    reply: json({
      title: 'Single Column Cash Book',
      class: 'JSS 3',
      time: '40 mins',
      steps: [
        { no: 1, name: 'Revision', mins: 4, content: revision },
        { no: 2, name: 'Explanation', mins: 10, content: explain },
        { no: 3, name: 'Worked example', mins: 16, content: given, working },
        { no: 4, name: 'Class exercise', mins: 10, content: exercise },
      ],
    }),
    objectives: null,
    rows: [
      stage('Revision', 4, revision),
      stage('Explanation', 10, explain),
      stage('Worked example', 16, given, ...working),
      stage('Class exercise', 10, exercise),
    ],
  });
};

const tieAndDye = (): CorpusNote => {
  const look = ['Teacher displays adire and tie-dye fabrics.', 'Pupils describe the patterns they see.'];
  const demo = [
    'Fold the white cotton cloth like a fan.',
    'Tie it tightly with raffia at 5 cm intervals.',
    'Wear gloves: caustic soda burns the skin.',
    'Dip the cloth in the dye bath for 10 minutes.',
    'Rinse in cold water, untie and spread to dry.',
  ];
  const practice = ['Each pupil ties and dyes a handkerchief.', 'Teacher moves round to help.'];
  const display = ['Pupils hang their work on a line.', 'Class says which pattern is neatest and why.'];
  return note({
    name: 'Cultural and Creative Arts, Primary 5, tie and dye: Title-case keys, Materials list, Activities each with activity, time in words and a procedure list, minutes only inside a procedure sentence',
    reply: json({
      Topic: 'Tie and Dye',
      Class: 'Basic 5',
      Materials: ['White cotton cloth', 'Raffia', 'Dye', 'Caustic soda', 'Hydrosulphite', 'Bowls', 'Gloves'],
      Activities: [
        { activity: 'Looking at samples', time: '5 minutes', procedure: look },
        { activity: 'Demonstration', time: '15 minutes', procedure: demo },
        { activity: "Pupils' practice", time: '15 minutes', procedure: practice },
        { activity: 'Display and appraisal', time: '5 minutes', procedure: display },
      ],
    }),
    objectives: null,
    rows: [
      stage('Looking at samples', 5, ...look),
      stage('Demonstration', 15, ...demo),
      stage("Pupils' practice", 15, ...practice),
      stage('Display and appraisal', 5, ...display),
    ],
  });
};

const summaryWriting = (): CorpusNote => {
  const intro = 'Teacher reads a short paragraph on road accidents and asks: What is the paragraph mainly about?';
  const s1 = 'Teacher explains that the topic sentence carries the main idea and is often, but not always, the first sentence.';
  const s2 = 'Students underline the topic sentence in each of the three paragraphs of the passage "Plastic Waste in Our Cities".';
  const s3 = 'Students rewrite each main point in one sentence of their own, leaving out examples and repetition.';
  const conclusion = 'Teacher reads out the best answers and reminds students that WAEC penalises copying whole sentences from the passage.';
  return note({
    name: 'English Language, SS3, summary writing: Title-case keys, objectives in one sentence split by semicolons, an Introduction, a Development list of steps labelled only "Step I" with minutes, and a Conclusion',
    reply: json({
      Topic: 'Summary Writing: Identifying Topic Sentences',
      Class: 'SS 3',
      Duration: '40 minutes',
      Objectives: 'Students should be able to identify the topic sentence of a paragraph; write the main point of each paragraph in one sentence; avoid repetition and examples in a summary.',
      Introduction: { time: '5 minutes', activity: intro },
      Development: [
        { step: 'Step I', time: '10 minutes', activity: s1 },
        { step: 'Step II', time: '10 minutes', activity: s2 },
        { step: 'Step III', time: '8 minutes', activity: s3 },
      ],
      Conclusion: { time: '7 minutes', activity: conclusion },
    }),
    objectives: numbered('identify the topic sentence of a paragraph', 'write the main point of each paragraph in one sentence', 'avoid repetition and examples in a summary'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Development: Step I', 10, s1),
      stage('Development: Step II', 10, s2),
      stage('Development: Step III', 8, s3),
      stage('Conclusion', 7, conclusion),
    ],
    inNoRow: ['Summary Writing: Identifying Topic Sentences'],
  });
};

export const RECORD_NOTES_23: CorpusNote[] = [
  separationOfPowers(),
  myFamily(),
  channels(),
  onuogugu(),
  fireSafety(),
  cashBook(),
  tieAndDye(),
  summaryWriting(),
];
