// Lesson notes in subjects other than mathematics and the sciences, carried by records of the model's own keys:
// activities with teacher's and pupils' parts, stages under a list or as keys of their own, a presentation of named
// steps, minutes as text, as numbers or in a time allocation apart. Written without a look at how the planner reads
// them, as a regression set: each truth is what a teacher reads in the note.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const family = (): CorpusNote => {
  const t1 = 'Teacher sings "Daddy, Mummy, Brother, Sister" and shows a picture of a family.';
  const p1 = 'Pupils sing along and clap.';
  const t2 = 'Teacher points to each person on the family chart and names them: father, mother, brother, sister, baby.';
  const p2 = 'Pupils repeat the names and point to the people on the chart.';
  const t3 = 'Teacher asks each pupil to mention the names of his or her father and mother.';
  const p3 = 'Pupils mention their parents’ names and the number of children in their family.';
  const t4 = 'Teacher asks: Who cooks in your house? Who takes you to school?';
  const p4 = 'Pupils answer orally and draw their family in their books.';
  return note({
    name: 'Social Studies, Primary 1, my family: a lesson_plan record of activities with time, teacher_activity and pupils_activity, 30 minutes',
    chosen: 30,
    reply: json({
      lesson_plan: {
        subject: 'Social Studies',
        class: 'Primary 1',
        topic: 'My Family',
        duration: '30 minutes',
        objectives: ['Pupils should be able to name members of their family.', 'Pupils should be able to say their parents’ names.'],
        instructional_materials: ['Family picture chart', 'Flash cards with family words'],
        activities: [
          { activity: 'Introduction', time: '5 mins', teacher_activity: t1, pupils_activity: p1 },
          { activity: 'Members of the family', time: '10 mins', teacher_activity: t2, pupils_activity: p2 },
          { activity: 'My own family', time: '8 mins', teacher_activity: t3, pupils_activity: p3 },
          { activity: 'Evaluation', time: '7 mins', teacher_activity: t4, pupils_activity: p4 },
        ],
      },
    }),
    objectives: numbered('Pupils should be able to name members of their family.', 'Pupils should be able to say their parents’ names.'),
    rows: [
      stage('Introduction', 5, t1, p1),
      stage('Members of the family', 10, t2, p2),
      stage('My own family', 8, t3, p3),
      stage('Evaluation', 7, t4, p4),
    ],
    inNoRow: ['Family picture chart', 'Flash cards with family words'],
  });
};

const amalgamation = (): CorpusNote => {
  const before = 'Students have learnt about the Northern and Southern Protectorates.';
  const t1 = 'Teacher shows the 1914 map of Nigeria and asks what the two colours stand for.';
  const s1 = 'Students identify the Northern and Southern Protectorates.';
  const t2 = 'Teacher explains that Lord Lugard joined the two protectorates on 1st January 1914.';
  const s2 = 'Students note the date and the name of the first Governor-General.';
  const t3 = 'Teacher leads a discussion: the North’s deficit budget, the South’s surplus, the railway and the need for one administration.';
  const s3 = 'Students list the reasons in their notebooks.';
  const t4 = 'Teacher explains the effects: one country, one capital in Lagos, but different systems of administration in the North and the South.';
  const s4 = 'Students debate whether the amalgamation was a mistake.';
  const e1 = 'Who carried out the amalgamation of 1914?';
  const e2 = 'State three reasons for the amalgamation.';
  const assignment = 'Read pages 54–60 of your textbook on the Clifford Constitution.';
  return note({
    name: 'History, SS2, the amalgamation of 1914: a record with stages of stage, duration, teacher and students, then an untimed evaluation key',
    looseTitles: true,
    reply: json({
      topic: 'The Amalgamation of 1914',
      class: 'SS 2',
      previous_knowledge: before,
      stages: [
        { stage: 'Set Induction', duration: '5 minutes', teacher: t1, students: s1 },
        { stage: 'Background to the Amalgamation', duration: '10 minutes', teacher: t2, students: s2 },
        { stage: 'Reasons for the Amalgamation', duration: '10 minutes', teacher: t3, students: s3 },
        { stage: 'Effects of the Amalgamation', duration: '8 minutes', teacher: t4, students: s4 },
      ],
      evaluation: [e1, e2],
      assignment,
    }),
    objectives: null,
    rows: [
      stage('Set Induction', 5, t1, s1),
      stage('Background to the Amalgamation', 10, t2, s2),
      stage('Reasons for the Amalgamation', 10, t3, s3),
      stage('Effects of the Amalgamation', 8, t4, s4),
      stage('Evaluation', null, e1, e2),
    ],
    inNoRow: [before, assignment],
  });
};

const crouchStart = (): CorpusNote => {
  const warm = ['Jog twice round the field', 'High knees and butt kicks, 20 each', 'Stretch the hamstrings and calves'];
  const skill = ['1. On your marks: kneel, hands behind the line, shoulder-width apart.', '2. Set: raise the hips slightly above the shoulders, eyes down.', '3. Go: push hard off both blocks and drive the arms.'];
  const skillSaid = 'Teacher demonstrates each command three times before pupils try in pairs.';
  const game = 'Shuttle relay in four houses; each runner starts from the crouch position.';
  const cool = ['Walk slowly for one lap', 'Deep breathing', 'Light stretches'];
  const q = 'What are the three commands of a sprint start?';
  return note({
    name: 'Physical and Health Education, JSS1, the crouch start: a record of phases with name, time as "7 min" and lists, equipment apart',
    reply: json({
      subject: 'Physical and Health Education',
      class: 'JSS 1',
      topic: 'Athletics: The Crouch Start',
      equipment: ['Whistle', 'Starting blocks', 'Cones', 'Stopwatch'],
      phases: [
        { name: 'Warm-up', time: '7 min', activities: warm },
        { name: 'Skill development: the crouch start', time: '15 min', steps: skill, note: skillSaid },
        { name: 'Relay game', time: '10 min', activities: [game] },
        { name: 'Cool-down', time: '5 min', activities: cool },
        { name: 'Questions', time: '3 min', activities: [q] },
      ],
    }),
    objectives: null,
    rows: [
      stage('Warm-up', 7, ...warm),
      stage('Skill development: the crouch start', 15, ...skill, skillSaid),
      stage('Relay game', 10, game),
      stage('Cool-down', 5, ...cool),
      stage('Questions', 3, q),
    ],
    inNoRow: ['Starting blocks'],
  });
};

const seedBed = (): CorpusNote => {
  const intro = 'A seed bed is a well-prepared piece of land where seeds are sown before transplanting.';
  const steps = ['Step 1: Clear the site with a cutlass and remove stumps.', 'Step 2: Dig the soil to a depth of about 15 cm with a hoe.', 'Step 3: Break the clods and remove stones and roots.', 'Step 4: Make a bed 1 m wide and 3 m long, raised 15 cm high.', 'Step 5: Level the surface with a rake and water it.'];
  const observation = 'Pupils observe that the soil of the bed is loose, fine and free of weeds.';
  const conclusion = 'A good seed bed gives seeds air, water and warmth to germinate well.';
  const evaluation = ['1. Name three tools used to make a seed bed.', '2. Why should stones be removed from a seed bed?'];
  return note({
    name: 'Agricultural Science, Primary 5, making a seed bed: a record whose keys are the stages, no minutes, tools apart',
    looseTitles: true,
    reply: json({
      title: 'Making a Seed Bed',
      subject: 'Agricultural Science',
      class_level: 'Primary 5',
      time: '40 minutes',
      tools_and_materials: ['Cutlass', 'Hoe', 'Rake', 'Measuring tape', 'Watering can'],
      introduction: intro,
      procedure: steps,
      observation,
      conclusion,
      evaluation,
    }),
    objectives: null,
    rows: [
      stage('Introduction', null, intro),
      stage('Procedure', null, ...steps),
      stage('Observation', null, observation),
      stage('Conclusion', null, conclusion),
      stage('Evaluation', null, ...evaluation),
    ],
    inNoRow: ['Watering can'],
  });
};

const computerParts = (): CorpusNote => {
  const engage = 'Show a switched-off desktop computer and ask learners to point at the parts they know.';
  const explore = 'In groups, learners touch and name the system unit, monitor, keyboard and mouse, and trace the cables.';
  const explain = 'Input devices: keyboard, mouse, scanner. Output devices: monitor, printer, speakers. The system unit holds the CPU, memory and hard disk.';
  const elaborate = 'Learners sort picture cards into input, output and storage devices on the board.';
  const evaluate = 'Each learner labels a diagram of a computer and writes one function of each part.';
  return note({
    name: 'Computer Studies, JSS1, parts of a computer: a record with learning outcomes lettered in one sentence, a lesson flow of 5E phases with minutes as numbers',
    reply: json({
      lessonTitle: 'Parts of a Computer',
      subject: 'Computer Studies',
      level: 'JSS1',
      learningOutcomes: 'Learners will be able to: (a) name the parts of a computer; (b) state the function of each part; (c) connect the parts correctly.',
      lessonFlow: [
        { phase: 'Engage', time: 5, description: engage },
        { phase: 'Explore', time: 12, description: explore },
        { phase: 'Explain', time: 10, description: explain },
        { phase: 'Elaborate', time: 8, description: elaborate },
        { phase: 'Evaluate', time: 5, description: evaluate },
      ],
    }),
    objectives: numbered('name the parts of a computer', 'state the function of each part', 'connect the parts correctly'),
    rows: [
      stage('Engage', 5, engage),
      stage('Explore', 12, explore),
      stage('Explain', 10, explain),
      stage('Elaborate', 8, elaborate),
      stage('Evaluate', 5, evaluate),
    ],
  });
};

const strangers = (): CorpusNote => {
  const before = 'Pupils have been warned at home not to follow people they do not know.';
  const c1 = 'A stranger is a person you do not know well, even if the person is friendly or gives you gifts.';
  const c2 = 'Never collect sweets, money or a lift from a stranger. Do not tell a stranger where you live.';
  const c3 = 'If a stranger holds you, shout "Help! I don’t know this person!" and run to a teacher, a policeman or a shop.';
  const c3pupils = 'Pupils role-play saying NO loudly and running to a safe adult.';
  const q1 = 'Who is a stranger?';
  const q2 = 'Mention two things you should not take from a stranger.';
  const conclusion = 'Teacher repeats the rule: No, Go, Tell.';
  return note({
    name: 'Security Education, Primary 4, stranger danger: a record with a presentation of named steps as step_1 to step_3, each with its time',
    reply: json({
      topic: 'Stranger Danger',
      class: 'Primary 4',
      entry_behaviour: before,
      presentation: {
        step_1: { title: 'Who is a stranger?', time: '8 mins', content: c1 },
        step_2: { title: 'What not to do with strangers', time: '10 mins', content: c2 },
        step_3: { title: 'What to do when in danger', time: '10 mins', content: c3, pupils_activity: c3pupils },
      },
      evaluation: { time: '5 mins', questions: [q1, q2] },
      conclusion,
    }),
    objectives: null,
    rows: [
      stage('Who is a stranger?', 8, c1),
      stage('What not to do with strangers', 10, c2),
      stage('What to do when in danger', 10, c3, c3pupils),
      stage('Evaluation', 5, q1, q2),
      stage('Conclusion', null, conclusion),
    ],
    inNoRow: [before],
    looseTitles: true,
  });
};

const tieAndDye = (): CorpusNote => {
  const intro = 'Teacher shows finished adire cloths from Abeokuta and asks how the patterns were made.';
  const demo = ['Fold the white cotton cloth in a fan pattern.', 'Tie it tightly at intervals with raffia or rubber bands.', 'Dissolve 2 tablespoons of dye and 1 tablespoon of caustic soda in 4 litres of hot water.', 'Dip the tied cloth for 20 minutes, stirring it.', 'Rinse in cold water, untie and spread in the shade to dry.'];
  const demoSaid = 'Wear gloves: caustic soda burns the skin.';
  const practical = 'In groups of five, students tie and dye their own handkerchiefs using the marble or circle method.';
  const appreciation = 'Groups display their work; the class says what they like about each pattern. Everyone washes the basins and sweeps the floor.';
  return note({
    name: 'Cultural and Creative Arts, JSS2, tie and dye: a record of stages with minutes as text figures, dyeing minutes in the steps, 60 minutes',
    chosen: 60,
    reply: json({
      lesson: {
        topic: 'Tie and Dye (Adire)',
        class: 'JSS 2',
        duration: '60 minutes',
        materials_needed: ['White cotton cloth', 'Vat dye', 'Caustic soda', 'Raffia', 'Rubber gloves', 'Basins'],
        stages: [
          { name: 'Introduction', minutes: '5', activity: intro },
          { name: 'Demonstration', minutes: '20', steps: demo, caution: demoSaid },
          { name: 'Practical', minutes: '25', activity: practical },
          { name: 'Appreciation and Clean-up', minutes: '10', activity: appreciation },
        ],
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Demonstration', 20, ...demo, demoSaid),
      stage('Practical', 25, practical),
      stage('Appreciation and Clean-up', 10, appreciation),
    ],
    inNoRow: ['Caustic soda'],
  });
};

const casualties = (): CorpusNote => {
  const intro = 'Teacher asks students what they know about the Nigerian Civil War of 1967–1970.';
  const reading = 'Two students read the poem aloud; the teacher reads it again slowly.';
  const analysis = 'Stanza by stanza, the class explains who "the casualties" are: not only the dead and wounded, but also those who fled, and those who watch.';
  const devices = 'Themes: the futility of war, collective guilt. Devices: repetition ("The casualties are not only…"), imagery, irony.';
  const evaluation = 'Explain the line "We are the casualties, / All of us."';
  return note({
    name: 'Literature-in-English, SS3, J.P. Clark\'s "The Casualties": a record with a time allocation apart and a procedure of stages, objectives numbered "1)"',
    reply: json({
      title: '"The Casualties" by J.P. Clark-Bekederemo',
      class: 'SS3',
      objectives: '1) Discuss the background of the poem.\n2) Identify two themes of the poem.\n3) Explain the poet\'s use of imagery and repetition.',
      time_allocation: { Introduction: '5 minutes', 'Reading of the poem': '10 minutes', Analysis: '15 minutes', 'Themes and devices': '5 minutes', Evaluation: '5 minutes' },
      procedure: [
        { stage: 'Introduction', content: intro },
        { stage: 'Reading of the poem', content: reading },
        { stage: 'Analysis', content: analysis },
        { stage: 'Themes and devices', content: devices },
        { stage: 'Evaluation', content: evaluation },
      ],
      reference: 'WAEC Literature-in-English syllabus, African poetry',
    }),
    objectives: numbered('Discuss the background of the poem.', 'Identify two themes of the poem.', "Explain the poet's use of imagery and repetition."),
    rows: [
      stage('Introduction', 5, intro),
      stage('Reading of the poem', 10, reading),
      stage('Analysis', 15, analysis),
      stage('Themes and devices', 5, devices),
      stage('Evaluation', 5, evaluation),
    ],
    inNoRow: ['WAEC Literature-in-English syllabus, African poetry'],
  });
};

const pressureGroups = (): CorpusNote => {
  const intro = 'Teacher recalls the 2012 fuel subsidy protests and asks who organised them.';
  const meaning = 'A pressure group is an organised group that seeks to influence government policy without trying to win political power, e.g. NLC, NUT, ASUU, MAN.';
  const methods = ['Lobbying legislators', 'Strikes and peaceful demonstrations', 'Press conferences and advertisements', 'Going to court'];
  const differences = 'A political party seeks to control government; a pressure group only seeks to influence it.';
  const questions = ['Define a pressure group.', 'State four methods used by pressure groups in Nigeria.', 'Distinguish between a pressure group and a political party.'];
  return note({
    name: 'Government, SS3, pressure groups: a record with stages as an object keyed by their names, each with a duration written "(5 minutes)", and objectives in one sentence parted by semicolons after a lead-in',
    reply: json({
      lesson_plan: {
        topic: 'Pressure Groups',
        class: 'SS 3',
        objectives: 'Students should be able to: define a pressure group; state the methods of pressure groups; distinguish between a pressure group and a political party.',
        stages: {
          'Introduction': { duration: '(5 minutes)', activity: intro },
          'Meaning and examples': { duration: '(8 minutes)', activity: meaning },
          'Methods of pressure groups': { duration: '(12 minutes)', points: methods },
          'Pressure groups and political parties': { duration: '(8 minutes)', activity: differences },
          'Evaluation': { duration: '(7 minutes)', questions },
        },
      },
    }),
    objectives: numbered('define a pressure group', 'state the methods of pressure groups', 'distinguish between a pressure group and a political party.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Meaning and examples', 8, meaning),
      stage('Methods of pressure groups', 12, ...methods),
      stage('Pressure groups and political parties', 8, differences),
      stage('Evaluation', 7, ...questions),
    ],
  });
};

export const RECORD_NOTES_27: CorpusNote[] = [family(), amalgamation(), crouchStart(), seedBed(), computerParts(), strangers(), tieAndDye(), casualties(), pressureGroups()];
