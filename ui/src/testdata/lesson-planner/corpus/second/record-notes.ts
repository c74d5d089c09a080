// Lesson notes of the second corpus carried by a JSON record of keys: camelCase keys, keys in Title Case with
// blanks, French keys, shortened keys ("intro", "mins"), a table given as a list of rows under a header row,
// objectives by knowledge, skill and attitude, the NERDC sections with an entry behaviour, what each side does
// as nested lists or as lines led by "T:" and "S:", the minutes in a key, a field, or after a dash at the end.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const woodworkTools = (): CorpusNote => {
  const activities = [
    { activityTitle: 'Introduction', timeAllocation: '5 mins', activityDescription: 'Teacher holds up a saw and a hammer and asks students where they have seen them.' },
    { activityTitle: 'Measuring and Marking Tools', timeAllocation: '10 mins', activityDescription: 'Teacher shows the steel rule, the try square and the marking gauge.' },
    { activityTitle: 'Cutting and Driving Tools', timeAllocation: '15 mins', activityDescription: 'Teacher shows the tenon saw, the chisel, the claw hammer and the mallet.' },
    { activityTitle: 'Evaluation', timeAllocation: '10 mins', activityDescription: 'Students sort ten tools into measuring, cutting and driving tools.' },
  ];
  return note({
    name: 'Basic Technology, JSS2, woodwork hand tools: camelCase keys, "lessonObjectives" and "lessonActivities" records of "activityTitle", "timeAllocation" and "activityDescription"',
    reply: json({
      lessonTitle: 'Woodwork Hand Tools',
      subject: 'Basic Technology',
      classLevel: 'JSS2',
      lessonObjectives: ['Name six woodwork hand tools', 'State the use of each tool', 'Group the tools by their use'],
      lessonActivities: activities,
    }),
    objectives: numbered('Name six woodwork hand tools', 'State the use of each tool', 'Group the tools by their use'),
    rows: activities.map((a) => stage(a.activityTitle, Number.parseInt(a.timeAllocation, 10), a.activityDescription)),
    inNoRow: ['Woodwork Hand Tools'],
  });
};

const simultaneousEquations = (): CorpusNote => {
  const entry = 'Students can solve linear equations in one unknown.';
  const resources = 'A chart of worked examples, a graph board';
  const induction = 'Teacher asks: if two pens and a ruler cost ₦250 and one pen and a ruler cost ₦150, what is the cost of a pen?';
  const steps = [
    { teacher: 'Writes 2x + y = 250 and x + y = 150 on the board.', students: 'Copy the two equations.' },
    { teacher: 'Subtracts the second equation from the first to get x = 100.', students: 'Follow the working and ask questions.' },
    { teacher: 'Puts x = 100 into the second equation to find y = 50.', students: 'Check the answers in both equations.' },
  ];
  const evaluation = 'Solve by elimination: 3a + b = 11 and a + b = 5.';
  const summary = 'Teacher goes over the steps of the elimination method.';
  const assignment = 'Exercise 4.2, numbers 1 to 10, in the New General Mathematics.';
  return note({
    name: 'Mathematics, JSS3, simultaneous equations: the NERDC sections in snake case with an "entry_behaviour", the presentation\'s steps as records of what the teacher and the students do, no minutes',
    reply: json({
      lesson_note: {
        subject: 'Mathematics',
        class: 'JSS 3',
        topic: 'Simultaneous Linear Equations',
        duration: '40 minutes',
        entry_behaviour: entry,
        instructional_resources: resources,
        behavioural_objectives: ['solve two simultaneous linear equations by elimination', 'check a solution in both equations'],
        set_induction: induction,
        presentation: {
          step_one: steps[0],
          step_two: steps[1],
          step_three: steps[2],
        },
        evaluation,
        summary,
        assignment,
      },
    }),
    looseTitles: true,
    objectives: numbered('solve two simultaneous linear equations by elimination', 'check a solution in both equations'),
    rows: [
      stage('Set Induction', null, induction),
      stage('Presentation', null, ...steps.flatMap((s) => [s.teacher, s.students])),
      stage('Evaluation', null, evaluation),
      stage('Summary', null, summary),
    ],
    inNoRow: ['Simultaneous Linear Equations', entry, resources, assignment],
  });
};

const electrolysis = (): CorpusNote => {
  const phases = [
    { phase: 'Safety Briefing', minutes: 10, teacher_does: 'Reminds students to wear goggles and never touch the electrodes while the current flows.',
      learners_do: 'Put on goggles and lab coats.' },
    { phase: 'Setting Up', minutes: 15, teacher_does: 'Shows how to connect the battery, the carbon electrodes and the beaker of copper(II) sulphate solution.',
      learners_do: 'Set up the cell in groups of four.' },
    { phase: 'Observation', minutes: 20, teacher_does: 'Moves round the groups and asks what is forming at each electrode.',
      learners_do: 'Record the changes at the cathode and the anode every five minutes.' },
    { phase: 'Discussion', minutes: 15, teacher_does: 'Explains why copper is deposited at the cathode.', learners_do: 'Write the ionic equations in their notebooks.' },
  ];
  return note({
    name: 'Chemistry, SS2, electrolysis: a 60-minute practical as "lesson_phases" records of a phase, its minutes as a number, what the teacher does and what the learners do',
    reply: json({
      topic: 'Electrolysis of Copper(II) Sulphate Solution',
      duration: '60 minutes',
      objectives: ['describe the set-up of an electrolytic cell', 'state the products at each electrode', 'write the electrode equations'],
      lesson_phases: phases,
    }),
    chosen: 60,
    objectives: numbered('describe the set-up of an electrolytic cell', 'state the products at each electrode', 'write the electrode equations'),
    rows: phases.map((p) => stage(p.phase, p.minutes, p.teacher_does, p.learners_do)),
    inNoRow: ['Electrolysis of Copper(II) Sulphate Solution'],
  });
};

const vowelContrast = (): CorpusNote => {
  const stages = {
    'Warm-up (5 mins)': ['Students say tongue twisters after the teacher.'],
    'Presentation (15 mins)': ['Teacher says sheep, seat and leave with a long vowel.', 'Teacher says ship, sit and live with a short vowel.'],
    'Minimal Pair Drill (10 mins)': ['Teacher calls out one word of each pair and students point to the word they hear.'],
    'Evaluation (10 mins)': ['Students read ten words aloud and the teacher marks each sound.'],
  };
  return note({
    name: 'English, SS1, the vowels of sheep and ship: objectives in Roman numerals run on one line with no lead-in, stages keyed "Name (5 mins)" with lists of lines',
    reply: json({
      lesson: {
        topic: 'Vowel Contrast: /iː/ and /ɪ/',
        objectives: 'i. pronounce the long vowel /iː/ correctly ii. pronounce the short vowel /ɪ/ correctly iii. tell the two vowels apart by ear',
        ...stages,
      },
    }),
    objectives: numbered('pronounce the long vowel /iː/ correctly', 'pronounce the short vowel /ɪ/ correctly', 'tell the two vowels apart by ear'),
    rows: Object.entries(stages).map(([key, texts]) => stage(key.replace(/ \(.*$/, ''), Number.parseInt(key.replace(/^.*\(/, ''), 10), ...texts)),
    inNoRow: ['Vowel Contrast'],
  });
};

const factorsOfProduction = (): CorpusNote => {
  const stages = {
    introduction: { duration: '5 minutes', content: 'Teacher asks students what a bakery needs before it can bake bread.', method: 'Questioning' },
    presentation: { duration: '20 minutes', content: 'Teacher explains land, labour, capital and entrepreneur and the reward of each.', method: 'Explanation and discussion' },
    class_activity: { duration: '10 minutes', content: 'Students list the factors of production used by a fish farmer.', method: 'Group work' },
    evaluation: { duration: '5 minutes', content: 'Students name the reward of each factor of production.', method: 'Oral questions' },
  };
  return note({
    name: 'Economics, SS1, factors of production: stages keyed in snake case, each a record of a duration, its content and a teaching method',
    reply: json({
      lesson_plan: {
        topic: 'Factors of Production',
        learning_objectives: ['list the four factors of production', 'state the reward for each factor'],
        ...stages,
      },
    }),
    looseTitles: true,
    objectives: numbered('list the four factors of production', 'state the reward for each factor'),
    rows: [
      stage('Introduction', 5, stages.introduction.content),
      stage('Presentation', 20, stages.presentation.content),
      stage('Class Activity', 10, stages.class_activity.content),
      stage('Evaluation', 5, stages.evaluation.content),
    ],
  });
};

const folktale = (): CorpusNote => {
  const activities = [
    'Introduction (5 mins): Teacher asks students to name any folktale their grandparents told them.',
    'Storytelling (15 mins): Teacher tells the tale of the tortoise and the birds with songs.',
    'Features of a Folktale (10 mins): Students find the animal characters, the song and the moral lesson in the tale.',
    'Evaluation (10 mins): Students write the moral of the tale in two sentences.',
  ];
  return note({
    name: 'Literature, JSS3, the folktale: objectives keyed by knowledge, skill and attitude, activities as texts "Name (5 mins): …"',
    reply: json({
      plan: {
        topic: 'Features of a Folktale',
        objectives: {
          knowledge: 'state four features of a folktale',
          skill: 'retell a folktale in their own words',
          attitude: 'value the stories of their own people',
        },
        activities,
      },
    }),
    objectives: numbered('state four features of a folktale', 'retell a folktale in their own words', 'value the stories of their own people'),
    rows: activities.map((line) => {
      const [, name, minutes, text] = /^(.+) \((\d+) mins\): (.+)$/.exec(line) ?? [];
      return stage(name, Number(minutes), text);
    }),
  });
};

const electoralProcess = (): CorpusNote => {
  const stages = {
    'Set Induction': { 'Time Allocated': '5 Minutes', 'Teacher\'s Activity': 'Shows a voter\'s card and asks who owns one at home.',
      'Students\' Activity': 'Say who in their family has a voter\'s card.' },
    'Lesson Presentation': { 'Time Allocated': '20 Minutes', 'Teacher\'s Activity': 'Explains voter registration, campaigns, voting, counting and the declaration of results.',
      'Students\' Activity': 'Take notes and ask questions.' },
    'Class Activity': { 'Time Allocated': '10 Minutes', 'Teacher\'s Activity': 'Organises a mock election for class captain.',
      'Students\' Activity': 'Vote with ballot papers and count the votes.' },
    Evaluation: { 'Time Allocated': '5 Minutes', 'Teacher\'s Activity': 'Asks students to list the stages of the electoral process.',
      'Students\' Activity': 'Answer in their notebooks.' },
  };
  return note({
    name: 'Government, SS3, the electoral process: stages keyed in Title Case with blanks, each a record of "Time Allocated", "Teacher\'s Activity" and "Students\' Activity"',
    reply: json({
      'Lesson Plan': {
        Topic: 'The Electoral Process',
        'Behavioural Objectives': ['Explain the electoral process', 'State the functions of INEC', 'Describe how votes are counted'],
        ...stages,
      },
    }),
    objectives: numbered('Explain the electoral process', 'State the functions of INEC', 'Describe how votes are counted'),
    rows: Object.entries(stages).map(([name, s]) =>
      stage(name, Number.parseInt(s['Time Allocated'], 10), s['Teacher\'s Activity'], s['Students\' Activity'])),
  });
};

const electricCircuits = (): CorpusNote => {
  const stages = [
    { name: 'Introduction', duration_in_minutes: 5,
      activities: { teacher: ['Switches on a torch and asks why the bulb lights'], students: ['Suggest reasons'] } },
    { name: 'Series and Parallel Circuits', duration_in_minutes: 15,
      activities: { teacher: ['Draws a series circuit and a parallel circuit', 'Explains what happens when one bulb is removed'], students: ['Copy the circuit diagrams'] } },
    { name: 'Practical Work', duration_in_minutes: 15,
      activities: { teacher: ['Gives each group two bulbs, a cell, wires and a switch'], students: ['Build a series circuit and then a parallel circuit'] } },
    { name: 'Evaluation', duration_in_minutes: 5, activities: { teacher: ['Asks which circuit keeps the other bulb lit'], students: ['Answer and explain'] } },
  ];
  return note({
    name: 'Basic Science, JSS3, electric circuits: "stages" records whose activities are a record of the teacher\'s and the students\' lists',
    reply: json({
      topic: 'Electric Circuits',
      objectives: ['draw a series circuit', 'draw a parallel circuit', 'state one difference between the two'],
      stages,
    }),
    objectives: numbered('draw a series circuit', 'draw a parallel circuit', 'state one difference between the two'),
    rows: stages.map((s) => stage(s.name, s.duration_in_minutes, ...s.activities.teacher, ...s.activities.students)),
  });
};

const landPreparation = (): CorpusNote => {
  const intro = 'Teacher asks students what their parents do on the farm before planting.';
  const steps = [
    'Teacher explains clearing as the removal of bush with a cutlass.',
    'Teacher explains stumping, burning and ploughing.',
    'Teacher explains harrowing and ridging and shows pictures of a tractor.',
  ];
  const evaluation = 'Students arrange the operations of land preparation in order.';
  const conclusion = 'Teacher sums up the lesson.';
  return note({
    name: 'Agricultural Science, SS1, land preparation: keys in Title Case in a "Lesson Procedure", minutes after a dash at the end of a text, the development\'s steps as a list',
    reply: json({
      'Lesson Note': {
        Topic: 'Land Preparation',
        'Behavioural Objectives': ['list the operations of land preparation', 'explain each operation'],
        'Lesson Procedure': {
          Introduction: `${intro} — 5 mins`,
          'Development (20 mins)': steps.map((s, j) => `Step ${j + 1}: ${s}`),
          Evaluation: `${evaluation} — 10 mins`,
          Conclusion: `${conclusion} — 5 mins`,
        },
      },
    }),
    objectives: numbered('list the operations of land preparation', 'explain each operation'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Development', 20, ...steps),
      stage('Evaluation', 10, evaluation),
      stage('Conclusion', 5, conclusion),
    ],
  });
};

const cuboid = (): CorpusNote => {
  const activities = [
    { title: 'Box Hunt', duration: 10, description: 'Pupils bring chalk boxes and match boxes and describe their faces and edges.' },
    { title: 'Counting Cubes', duration: 10, description: 'Pupils build a cuboid with unit cubes and count them.' },
    { title: 'The Formula', duration: 15, description: 'Teacher shows that volume is length times breadth times height and works two examples.' },
    { title: 'Exercise', duration: 10, description: 'Pupils find the volumes of five cuboids in their books.' },
  ];
  return note({
    name: 'Mathematics, Pry 6, volume of a cuboid: a 45-minute plan of the planner\'s own fields, activities with their minutes as numbers',
    reply: json({
      title: 'Volume of a Cuboid',
      objectives: ['find the volume of a cuboid by counting cubes', 'use the formula for the volume of a cuboid'],
      activities,
    }),
    chosen: 45,
    objectives: numbered('find the volume of a cuboid by counting cubes', 'use the formula for the volume of a cuboid'),
    rows: activities.map((a) => stage(a.title, a.duration, a.description)),
  });
};

const transport = (): CorpusNote => {
  const steps = [
    ['Introduction', 5, 'Teacher asks pupils how they came to school this morning.'],
    ['Land Transport', 10, 'Teacher shows pictures of a bicycle, a car, a bus and a train.'],
    ['Water and Air Transport', 10, 'Teacher shows pictures of a canoe, a ship and an aeroplane.'],
    ['Evaluation', 5, 'Pupils sort ten pictures into land, water and air transport.'],
  ] as const;
  return note({
    name: 'Social Studies, Pry 5, means of transport: a 30-minute note, its steps as texts "Name: 5 minutes. …"',
    reply: json({
      lesson_note: {
        topic: 'Means of Transport',
        objectives: ['name three means of transport', 'give two examples of each'],
        steps: steps.map(([name, minutes, text]) => `${name}: ${minutes} minutes. ${text}`),
      },
    }),
    chosen: 30,
    objectives: numbered('name three means of transport', 'give two examples of each'),
    rows: steps.map(([name, minutes, text]) => stage(name, minutes, text)),
  });
};

const radioactivity = (): CorpusNote => {
  const intro = 'Teacher tells the story of Henri Becquerel and the photographic plate.';
  const rays = 'Teacher compares alpha, beta and gamma rays by their charge, mass and penetrating power.';
  const halfLife = 'Teacher explains half-life with a table of the decay of 80 g of a sample.';
  const evaluation = 'Students find what is left of 64 g of a sample after three half-lives.';
  return note({
    name: 'Physics, SS3, radioactivity: stages keyed in small letters with their minutes, "introduction (5 minutes)", beside the week of the term',
    reply: json({
      lesson_plan: {
        week: 5,
        topic: 'Radioactivity',
        objectives: ['define radioactivity', 'compare alpha, beta and gamma radiation', 'solve simple problems on half-life'],
        'introduction (5 minutes)': intro,
        'alpha, beta and gamma rays (15 minutes)': rays,
        'half-life (15 minutes)': halfLife,
        'evaluation (5 minutes)': evaluation,
      },
    }),
    looseTitles: true,
    objectives: numbered('define radioactivity', 'compare alpha, beta and gamma radiation', 'solve simple problems on half-life'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Alpha, Beta and Gamma Rays', 15, rays),
      stage('Half-life', 15, halfLife),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

const daysOfTheWeek = (): CorpusNote => {
  const steps = [
    { étape: 'Mise en train', durée: '5 min', activités: 'Le professeur chante la chanson des jours de la semaine.' },
    { étape: 'Présentation', durée: '15 min', activités: 'Le professeur écrit lundi, mardi, mercredi, jeudi, vendredi, samedi et dimanche au tableau.' },
    { étape: 'Exploitation', durée: '10 min', activités: 'Les élèves répondent à la question : Quel jour sommes-nous aujourd\'hui ?' },
    { étape: 'Évaluation', durée: '10 min', activités: 'Les élèves écrivent les jours dans le bon ordre.' },
  ];
  return note({
    name: 'French, JSS3, the days of the week: a note keyed in French, "objectifs" and "déroulement" records of "étape", "durée" and "activités"',
    reply: json({
      fiche: {
        thème: 'Les jours de la semaine',
        objectifs: ['nommer les sept jours de la semaine', 'dire quel jour nous sommes'],
        déroulement: steps,
      },
    }),
    objectives: numbered('nommer les sept jours de la semaine', 'dire quel jour nous sommes'),
    rows: steps.map((s) => stage(s.étape, Number.parseInt(s.durée, 10), s.activités)),
  });
};

const pettyCash = (): CorpusNote => {
  const stages = {
    opening: { time: '5 mins', steps: ['T: Shows a petty cash voucher and asks what it is for.', 'S: Guess what the voucher is used for.'] },
    main_lesson: { time: '25 mins', steps: ['T: Explains the imprest system with a float of ₦10,000.', 'S: Copy the ruling of the petty cash book.',
      'T: Records five small payments in the analysis columns.', 'S: Total each column.'] },
    closing: { time: '10 mins', steps: ['T: Asks how much is needed to restore the imprest.', 'S: Work out the amount and explain it.'] },
  };
  const said = (line: string) => line.replace(/^[TS]: /, '');
  return note({
    name: 'Business Studies, JSS2, the petty cash book: stages keyed "opening", "main_lesson" and "closing", their lines led by "T:" and "S:"',
    reply: json({
      topic: 'The Petty Cash Book',
      objectives: ['explain the imprest system', 'record payments in a petty cash book', 'balance the petty cash book'],
      ...stages,
    }),
    looseTitles: true,
    objectives: numbered('explain the imprest system', 'record payments in a petty cash book', 'balance the petty cash book'),
    rows: [
      stage('Opening', 5, ...stages.opening.steps.map(said)),
      stage('Main Lesson', 25, ...stages.main_lesson.steps.map(said)),
      stage('Closing', 10, ...stages.closing.steps.map(said)),
    ],
  });
};

const transSaharanTrade = (): CorpusNote => {
  const rows = [
    ['Introduction', '5 mins', 'Teacher shows a map of the Sahara and asks how people crossed it long ago.'],
    ['Routes and Goods', '15 mins', 'Teacher traces the routes from Kano and Katsina to Tripoli and lists the goods traded.'],
    ['Effects of the Trade', '15 mins', 'Students discuss the spread of Islam, Arabic writing and the growth of cities.'],
    ['Evaluation', '5 mins', 'Students name three goods taken across the Sahara.'],
  ];
  return note({
    name: 'History, SS2, the trans-Saharan trade: the stages as a table given as a list of rows under a header row "Stage", "Time", "Activity"',
    reply: json({
      topic: 'The Trans-Saharan Trade',
      objectives: ['describe the routes of the trans-Saharan trade', 'list the goods traded', 'explain two effects of the trade on Northern Nigeria'],
      lesson_table: [['Stage', 'Time', 'Activity'], ...rows],
    }),
    objectives: numbered('describe the routes of the trans-Saharan trade', 'list the goods traded', 'explain two effects of the trade on Northern Nigeria'),
    rows: rows.map(([name, time, text]) => stage(name, Number.parseInt(time, 10), text)),
    inNoRow: ['The Trans-Saharan Trade'],
  });
};

const zakat = (): CorpusNote => {
  const plan = {
    intro: { mins: 5, text: 'Teacher asks students what a rich man should do with some of his wealth.' },
    meaning: { mins: 10, text: 'Teacher explains zakat as the third pillar of Islam and a yearly due on wealth.' },
    recipients: { mins: 15, text: 'Teacher reads Qur\'an 9:60 and lists the eight groups who may receive zakat.' },
    review: { mins: 10, text: 'Students name four groups who may receive zakat.' },
  };
  return note({
    name: 'Islamic Studies, SS1, zakat: a "lessonPlan" keyed by short names, "intro", "meaning", "recipients", "review", each a record of "mins" and "text"',
    reply: json({
      lessonPlan: {
        topic: 'Zakat',
        goals: ['explain the meaning of zakat', 'list the people who may receive zakat'],
        ...plan,
      },
    }),
    looseTitles: true,
    objectives: numbered('explain the meaning of zakat', 'list the people who may receive zakat'),
    rows: Object.entries(plan).map(([key, { mins, text }]) => stage(key, mins, text)),
  });
};

export const RECORD_NOTES_2: CorpusNote[] = [
  woodworkTools(), simultaneousEquations(), electrolysis(), vowelContrast(), factorsOfProduction(), folktale(), electoralProcess(), electricCircuits(),
  landPreparation(), cuboid(), transport(), radioactivity(), daysOfTheWeek(), pettyCash(), transSaharanTrade(), zakat(),
];
