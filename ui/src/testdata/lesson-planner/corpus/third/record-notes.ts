// Lesson notes of the third corpus carried by a JSON record of keys: numbered step records with a title, the two
// sides' activities and their own materials; a whole answer that is a list of section records; objectives keyed
// "objective_1" or run together with semicolons; the minutes in square brackets opening a stage's text; a lesson
// development of titled and timed steps; a 90-minute practical with its ingredients; stage keys in Title Case
// with their place and minutes; a note wrapped in a key named after its topic, or in a header, a body and a footer.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const heatTransfer = (): CorpusNote => {
  const steps = [
    { step_number: 1, step_title: 'Introduction', duration: '5 mins', teacher_activities: 'Puts a metal spoon in a cup of hot tea and asks why the handle gets hot.',
      learner_activities: 'Touch the handle and give reasons.', instructional_materials: 'A cup of hot tea and a metal spoon' },
    { step_number: 2, step_title: 'Conduction', duration: '10 mins', teacher_activities: 'Heats one end of a metal rod with wax beads along it.',
      learner_activities: 'Watch the beads drop one after another.', instructional_materials: 'A metal rod, wax and a Bunsen burner' },
    { step_number: 3, step_title: 'Convection and Radiation', duration: '15 mins',
      teacher_activities: 'Drops potassium permanganate crystals into a beaker of water and heats it gently.', learner_activities: 'Draw the convection currents they see.',
      instructional_materials: 'A beaker, water and potassium permanganate' },
    { step_number: 4, step_title: 'Evaluation', duration: '10 mins', teacher_activities: 'Asks why cooking pots have wooden handles.',
      learner_activities: 'Answer in their notebooks.', instructional_materials: 'A cooking pot' },
  ];
  return note({
    name: 'Physics, SS1, heat transfer: "teaching_steps" records of a step number, a step title, the teacher\'s and the learners\' activities and the step\'s own materials',
    reply: json({
      lesson_plan: {
        subject: 'Physics',
        class: 'SS1',
        topic: 'Heat Transfer',
        duration: '40 minutes',
        objectives: ['name the three methods of heat transfer', 'describe an experiment on conduction', 'explain convection currents'],
        teaching_steps: steps,
      },
    }),
    objectives: numbered('name the three methods of heat transfer', 'describe an experiment on conduction', 'explain convection currents'),
    rows: steps.map((s) => stage(s.step_title, Number.parseInt(s.duration, 10), s.teacher_activities, s.learner_activities, s.instructional_materials)),
    inNoRow: ['Heat Transfer'],
  });
};

const divisionOfLabour = (): CorpusNote => {
  const stages = [
    ['Introduction', '5 mins', 'Teacher asks how many people it takes to make a loaf of bread, from the farmer to the seller.'],
    ['Explanation', '15 mins', 'Teacher explains division of labour as breaking a job into parts, each done by a different person.'],
    ['Bread Factory Game', '15 mins', 'Students form a line in which one mixes, one shapes, one bakes and one wraps paper loaves.'],
    ['Evaluation', '5 mins', 'Students state two advantages and one disadvantage of division of labour.'],
  ] as const;
  const assignment = 'Write five jobs done in a car assembly plant.';
  return note({
    name: 'Economics, SS1, division of labour: the whole answer a list of section records, the topic, the objectives and the assignment among the stages',
    reply: json([
      { section: 'Topic', content: 'Division of Labour' },
      { section: 'Objectives', content: ['define division of labour', 'state three advantages of division of labour', 'state two disadvantages of division of labour'] },
      ...stages.map(([name, time, content]) => ({ section: name, time, content })),
      { section: 'Assignment', content: assignment },
    ]),
    objectives: numbered('define division of labour', 'state three advantages of division of labour', 'state two disadvantages of division of labour'),
    rows: stages.map(([name, time, content]) => stage(name, Number.parseInt(time, 10), content)),
    inNoRow: ['Division of Labour', assignment],
  });
};

const ecowas = (): CorpusNote => {
  const intro = 'Teacher asks students which countries they can travel to from Nigeria without a visa.';
  const present = 'Teacher explains that ECOWAS was formed in Lagos in 1975 and names its aims and organs.';
  const groups = 'Each group lists two achievements and two problems of ECOWAS.';
  const evaluation = 'Students name five member states of ECOWAS.';
  return note({
    name: 'Government, SS3, ECOWAS: objectives keyed "objective_1" to "objective_3", each stage\'s text opened by its minutes in square brackets, "[5 mins]"',
    reply: json({
      topic: 'ECOWAS',
      class: 'SS3',
      objectives: {
        objective_1: 'state when and where ECOWAS was formed',
        objective_2: 'list the aims of ECOWAS',
        objective_3: 'discuss the problems facing ECOWAS',
      },
      introduction: `[5 mins] ${intro}`,
      presentation: `[20 mins] ${present}`,
      group_activity: `[10 mins] ${groups}`,
      evaluation: `[5 mins] ${evaluation}`,
    }),
    looseTitles: true,
    objectives: numbered('state when and where ECOWAS was formed', 'list the aims of ECOWAS', 'discuss the problems facing ECOWAS'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Presentation', 20, present),
      stage('Group Activity', 10, groups),
      stage('Evaluation', 5, evaluation),
    ],
  });
};

const modularArithmetic = (): CorpusNote => {
  const induction = 'Teacher asks: if today is Monday, what day will it be in 10 days?';
  const steps = [
    { title: 'Meaning of Modulo', content: 'Teacher explains that 10 mod 7 is the remainder when 10 is divided by 7, which is 3.', duration: '10 mins' },
    { title: 'Addition and Subtraction in Modulo 7', content: 'Teacher works out 5 + 4 = 2 (mod 7) and 2 - 5 = 4 (mod 7).', duration: '10 mins' },
    { title: 'Multiplication in Modulo 5', content: 'Students work out 3 × 4 (mod 5) and 4 × 4 (mod 5) in pairs.', duration: '5 mins' },
  ];
  const evaluation = 'Students find 15 + 9 (mod 6) and 7 × 8 (mod 9).';
  const summary = 'Teacher sums up: in modulo n we only keep the remainder after dividing by n.';
  return note({
    name: 'Mathematics, SS1, modular arithmetic: a lesson development of steps keyed "step_1", each with its own title, content and minutes',
    reply: json({
      lesson_note: {
        topic: 'Modular Arithmetic',
        class: 'SS1',
        objectives: ['explain the meaning of modulo', 'add and subtract in a given modulo', 'multiply in a given modulo'],
        set_induction: { duration: '5 mins', content: induction },
        lesson_development: Object.fromEntries(steps.map((s, j) => [`step_${j + 1}`, s])),
        evaluation: { duration: '5 mins', content: evaluation },
        summary: { duration: '5 mins', content: summary },
      },
    }),
    looseTitles: true,
    objectives: numbered('explain the meaning of modulo', 'add and subtract in a given modulo', 'multiply in a given modulo'),
    rows: [
      stage('Set Induction', 5, induction),
      // Its steps each give their minutes: each is a row, named after the stage too.
      ...steps.map((s) => stage(`Lesson Development: ${s.title}`, Number.parseInt(s.duration, 10), s.content)),
      stage('Evaluation', 5, evaluation),
      stage('Summary', 5, summary),
    ],
    inNoRow: ['Modular Arithmetic'],
  });
};

const chinChin = (): CorpusNote => {
  const stages = [
    { stage: 'Preparation of Work Area', time_allotted: '10 minutes', procedure: ['Students wash their hands and put on aprons.', 'Students weigh the ingredients.'] },
    { stage: 'Demonstration', time_allotted: '20 minutes',
      procedure: ['Teacher rubs the margarine into the flour.', 'Teacher adds the sugar, the nutmeg and the beaten eggs and kneads the dough.'] },
    { stage: 'Practical Work', time_allotted: '40 minutes', procedure: ['Groups cut the dough into small cubes and fry them until golden brown.'] },
    { stage: 'Tasting and Appraisal', time_allotted: '10 minutes', procedure: ['Groups display their chin-chin and the class judges its colour, texture and taste.'] },
    { stage: 'Cleaning Up', time_allotted: '10 minutes', procedure: ['Groups wash the utensils and clean the kitchen.'] },
  ];
  const ingredients = ['500 g flour', '100 g margarine', '150 g sugar', '2 eggs', 'a pinch of nutmeg'];
  return note({
    name: 'Catering Craft Practice, SS2, chin-chin: a 90-minute practical of stage records with "time_allotted" and a procedure list, its ingredients beside them',
    reply: json({
      practical_lesson: {
        topic: 'Baking and Frying: Chin-Chin',
        duration: '90 minutes',
        objectives: ['list the ingredients for chin-chin', 'prepare chin-chin hygienically', 'judge the quality of a finished snack'],
        ingredients,
        stages,
      },
    }),
    chosen: 90,
    objectives: numbered('list the ingredients for chin-chin', 'prepare chin-chin hygienically', 'judge the quality of a finished snack'),
    // What the lesson cooks with is what it teaches: the ingredients stand in the stage they are written before.
    rows: stages.map((s, i) => stage(s.stage, Number.parseInt(s.time_allotted, 10), ...(i === 0 ? ingredients : []), ...s.procedure)),
    inNoRow: ['Baking and Frying: Chin-Chin'],
  });
};

const insurance = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Asks what happens to a trader whose shop burns down.', 'Share stories of fire in markets.'],
    ['Utmost Good Faith and Insurable Interest', 15, 'Explains that the insured must tell the whole truth and must stand to lose by the loss.',
      'Give examples of insurable interest.'],
    ['Indemnity and Subrogation', 15, 'Explains that insurance puts the insured back where he was before the loss, not better.', 'Work through a case of a damaged car.'],
    ['Evaluation', 5, 'Asks students to match each principle to an example.', 'Answer on the worksheet.'],
  ] as const;
  return note({
    name: 'Insurance, SS2, principles of insurance: stage keys in Title Case with their place and minutes, "Step 1 - Introduction (5 mins)", each a record of "Teacher" and "Students"',
    reply: json({
      'Lesson Topic': 'Principles of Insurance',
      'Lesson Objectives': ['explain the principle of utmost good faith', 'explain insurable interest', 'explain indemnity and subrogation'],
      ...Object.fromEntries(stages.map(([name, minutes, teacher, students], i) => [`Step ${i + 1} - ${name} (${minutes} mins)`, { Teacher: teacher, Students: students }])),
    }),
    objectives: numbered('explain the principle of utmost good faith', 'explain insurable interest', 'explain indemnity and subrogation'),
    rows: stages.map(([name, minutes, teacher, students]) => stage(name, minutes, teacher, students)),
    inNoRow: ['Principles of Insurance'],
  });
};

const analogies = (): CorpusNote => {
  const activities = [
    { activity_name: 'Word Game', time: 5, steps: ['Teacher says a word and pupils say its opposite.'] },
    { activity_name: 'Explanation', time: 15, steps: ['Teacher writes: Hand is to glove as foot is to ____.', 'Teacher explains that both pairs of words are linked in the same way.'] },
    { activity_name: 'Pair Work', time: 10, steps: ['Pairs complete ten analogies on a worksheet.'] },
    { activity_name: 'Assessment', time: 10, steps: ['Pupils make two analogies of their own.'] },
  ];
  return note({
    name: 'Verbal Reasoning, Pry 5, word analogies: "learning_outcomes" one sentence led in without a colon, activities timed by a bare number with a list of steps',
    reply: json({
      lesson_title: 'Word Analogies',
      learning_outcomes: 'Pupils should be able to complete simple analogies and explain the link between two words.',
      teaching_activities: activities,
    }),
    objectives: numbered('complete simple analogies and explain the link between two words'),
    rows: activities.map((a) => stage(a.activity_name, a.time, ...a.steps)),
    inNoRow: ['Pupils should be able to', 'Word Analogies'],
  });
};

const constitutedAuthority = (): CorpusNote => {
  const procedure = {
    introduction: { time: '5 mins', activity: 'Teacher asks who makes the rules in the school and in the family.' },
    meaning_and_types: { time: '15 mins', activity: 'Teacher explains that constituted authority is the power given to people by law, and names the police, the courts and the traditional rulers.' },
    role_play: { time: '15 mins', activity: 'Students act a scene in which a traffic warden directs drivers at a busy junction.' },
    evaluation: { time: '5 mins', activity: 'Students state three reasons for obeying constituted authority.' },
  };
  return note({
    name: 'Civic Education, JSS3, constituted authority: the note wrapped in a key named after its topic, its procedure keyed by stages in snake case',
    reply: json({
      'Constituted Authority': {
        class: 'JSS 3',
        objectives: ['define constituted authority', 'name three types of constituted authority', 'give reasons for obeying constituted authority'],
        procedure,
      },
    }),
    looseTitles: true,
    objectives: numbered('define constituted authority', 'name three types of constituted authority', 'give reasons for obeying constituted authority'),
    rows: [
      stage('Introduction', 5, procedure.introduction.activity),
      stage('Meaning and Types', 15, procedure.meaning_and_types.activity),
      stage('Role Play', 15, procedure.role_play.activity),
      stage('Evaluation', 5, procedure.evaluation.activity),
    ],
    inNoRow: ['Constituted Authority'],
  });
};

const garri = (): CorpusNote => {
  const procedure = ['Peel the cassava tubers.', 'Wash and grate them.', 'Put the mash in a sack and press out the water for two days.', 'Sieve the dry mash.',
    'Fry it in a wide pan, stirring all the time.'];
  const lesson = {
    introduction: { time: '5 mins', activity: 'Teacher shows a bowl of garri and a cassava tuber and asks how one becomes the other.' },
    demonstration: { time: '20 mins', procedure: procedure.map((p, j) => `${j + 1}. ${p}`) },
    group_practice: { time: '10 mins', activity: 'Groups arrange picture cards of the processing steps in order.' },
    evaluation: { time: '5 mins', activity: 'Students write the stages of garri making in the right order.' },
  };
  return note({
    name: 'Agricultural Science, JSS2, processing cassava into garri: a demonstration record whose procedure is a list of texts numbered "1." to "5."',
    reply: json({
      topic: 'Processing Cassava into Garri',
      objectives: ['list the steps of processing cassava into garri', 'name the tools used in processing cassava'],
      lesson,
    }),
    looseTitles: true,
    objectives: numbered('list the steps of processing cassava into garri', 'name the tools used in processing cassava'),
    rows: [
      stage('Introduction', 5, lesson.introduction.activity),
      stage('Demonstration', 20, ...procedure),
      stage('Group Practice', 10, lesson.group_practice.activity),
      stage('Evaluation', 5, lesson.evaluation.activity),
    ],
    inNoRow: ['Processing Cassava into Garri'],
  });
};

const senseOrgans = (): CorpusNote => {
  const body = [
    { stage: 'Introduction', timing: '5 min', content: 'Teacher blindfolds a student and asks him to name an orange by smelling it.' },
    { stage: 'The Five Sense Organs', timing: '15 min', content: 'Teacher names the eye, ear, nose, tongue and skin and the sense of each.' },
    { stage: 'Sense Stations', timing: '15 min', content: 'Groups move round five tables to taste, smell, touch, look and listen.' },
    { stage: 'Evaluation', timing: '5 min', content: 'Students match each sense organ to its sense.' },
  ];
  const assignment = 'Draw and label the human eye.';
  return note({
    name: 'Basic Science, JSS1, the sense organs: a "lessonPlan" of a header of particulars, a body of stage records and a footer of the assignment and a reference',
    reply: json({
      lessonPlan: {
        header: { school: 'Community Secondary School, Nsukka', teacher: 'Mrs. Chioma Eze', date: '14th October', subject: 'Basic Science', class: 'JSS1',
          topic: 'The Sense Organs' },
        objectives: ['name the five sense organs', 'state the sense of each organ'],
        body,
        footer: { assignment, reference: 'Basic Science for Junior Secondary Schools, Book 1, chapter 6' },
      },
    }),
    objectives: numbered('name the five sense organs', 'state the sense of each organ'),
    rows: body.map((b) => stage(b.stage, Number.parseInt(b.timing, 10), b.content)),
    inNoRow: ['Community Secondary School, Nsukka', 'Mrs. Chioma Eze', assignment],
  });
};

const lettering = (): CorpusNote => {
  const steps = [
    { stepName: 'Introduction', durationInMinutes: '5', stepDetails: 'Teacher shows signboards from the street and asks which letters are easy to read.' },
    { stepName: 'Demonstration', durationInMinutes: '15', stepDetails: 'Teacher draws guide lines and writes the word NIGERIA in block letters.' },
    { stepName: 'Studio Work', durationInMinutes: '15', stepDetails: 'Students write their names in block letters and colour them.' },
    { stepName: 'Appreciation', durationInMinutes: '5', stepDetails: 'Students pin their work on the wall and say which lettering is neatest.' },
  ];
  return note({
    name: 'Cultural and Creative Arts, JSS2, block lettering: camelCase keys, the minutes as a bare number in a text, the objectives one text joined by semicolons',
    reply: json({
      lessonTopic: 'Lettering: Block Letters',
      behaviouralObjectives: 'draw block letters; space letters evenly; colour the letters neatly',
      lessonSteps: steps,
    }),
    objectives: numbered('draw block letters', 'space letters evenly', 'colour the letters neatly'),
    rows: steps.map((s) => stage(s.stepName, Number(s.durationInMinutes), s.stepDetails)),
    inNoRow: ['Lettering: Block Letters'],
  });
};

const paulsJourneys = (): CorpusNote => {
  const stages = [
    { name: 'Introduction', duration: '5 min', description: 'Teacher asks students to name a missionary who brought the gospel to their town.' },
    { name: 'The First Missionary Journey', duration: '15 min',
      description: 'Teacher traces on a map how Paul and Barnabas sailed from Antioch to Cyprus and on to Galatia (Acts 13:4).' },
    { name: 'The Second Missionary Journey', duration: '15 min', description: 'Teacher tells how Paul and Silas preached in Philippi and were jailed and freed.' },
    { name: 'Evaluation', duration: '5 min', description: 'Students name three cities Paul visited and one thing that happened in each.' },
  ];
  const references = ['Acts 13:1-14:28', 'Acts 15:36-18:22'];
  return note({
    name: 'CRS, SS3, the missionary journeys of Paul: stage records of a name, a duration and a description, the Bible references in a list beside them',
    reply: json({
      topic: 'The Missionary Journeys of Paul',
      class: 'SS3',
      bible_references: references,
      objectives: ['trace the first and second missionary journeys of Paul', 'state the lessons of Paul\'s missionary work'],
      stages,
    }),
    objectives: numbered('trace the first and second missionary journeys of Paul', 'state the lessons of Paul\'s missionary work'),
    rows: stages.map((s) => stage(s.name, Number.parseInt(s.duration, 10), s.description)),
    inNoRow: references,
  });
};

export const RECORD_NOTES_3: CorpusNote[] = [
  heatTransfer(), divisionOfLabour(), ecowas(), modularArithmetic(), chinChin(), insurance(), analogies(), constitutedAuthority(), garri(), senseOrgans(),
  lettering(), paulsJourneys(),
];
