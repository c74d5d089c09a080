// Lesson notes of the fourth corpus carried by a JSON record of keys: stage keys of a place and minutes, "Step 1 (5
// mins)", over a record that names the stage; objectives by cognitive, affective and psychomotor domain; a
// procedure whose minutes stand apart in a time allocation keyed by the same stages; activities as texts of three
// fields, "Introduction - 5 minutes - …"; keys in capitals; an untimed introduction and conclusion around a
// development of timed steps; stages as rows of a list with no header row; stages keyed by their place only, "Step 2", the
// name opening the text; objectives keyed "1", "2"; the workshop and do-now templates; previous knowledge and a
// week of the term among the particulars.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const placeKeyed = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher asks why a farmer keeps records of his farm.'],
    ['Types of Farm Records', 15, 'Teacher explains the farm diary, the inventory, the production record and the sales record.'],
    ['Filling a Record', 15, 'Students fill a production record for a poultry farm from figures on the board.'],
    ['Evaluation', 5, 'Students state three uses of farm records.'],
  ] as const;
  return note({
    name: 'Agricultural Science, SS3, farm records: stage keys of a place and minutes, "Step 2 (15 mins)", each over a record of a title and an activity',
    reply: json({
      topic: 'Farm Records and Accounts',
      class: 'SS3',
      objectives: ['name four types of farm records', 'state the uses of farm records', 'keep a production record'],
      ...Object.fromEntries(stages.map(([title, minutes, activity], i) => [`Step ${i + 1} (${minutes} mins)`, { title, activity }])),
    }),
    objectives: numbered('name four types of farm records', 'state the uses of farm records', 'keep a production record'),
    rows: stages.map(([title, minutes, activity]) => stage(title, minutes, activity)),
    inNoRow: ['Farm Records and Accounts'],
  });
};

const domains = (): CorpusNote => {
  const procedure = [
    { stage: 'Introduction', time: '5 minutes', content: 'Teacher plays a short video of a boy bullying a younger pupil.' },
    { stage: 'Explanation', time: '15 minutes', content: 'Teacher explains the forms of bullying: hitting, name-calling, leaving someone out and online threats.' },
    { stage: 'Group Discussion', time: '15 minutes', content: 'Groups suggest what a pupil who is bullied should do and whom to tell.' },
    { stage: 'Evaluation', time: '5 minutes', content: 'Students write two effects of bullying on a victim.' },
  ];
  return note({
    name: 'Civic Education, JSS1, bullying: objectives keyed by cognitive, affective and psychomotor domain, a procedure of stage, time and content records',
    reply: json({
      subject: 'Civic Education',
      class: 'JSS1',
      topic: 'Bullying',
      objectives: {
        cognitive: 'state the forms of bullying',
        affective: 'show concern for pupils who are bullied',
        psychomotor: 'act out how to report bullying',
      },
      procedure,
    }),
    objectives: numbered('state the forms of bullying', 'show concern for pupils who are bullied', 'act out how to report bullying'),
    rows: procedure.map((p) => stage(p.stage, Number.parseInt(p.time, 10), p.content)),
    inNoRow: ['Bullying'],
  });
};

const timeAllocation = (): CorpusNote => {
  const procedure = {
    introduction: 'Teacher asks students to name the last three presidents of Nigeria.',
    the_constitution: 'Teacher explains that the constitution sets out the powers of the President, the National Assembly and the courts.',
    group_work: 'Groups list the qualifications for the office of President.',
    evaluation: 'Students state two functions of the President.',
  };
  return note({
    name: 'Government, SS1, the executive: a procedure keyed by stages in snake case, their minutes apart in a "time_allocation" keyed by the same stages',
    reply: json({
      topic: 'The Executive Arm of Government',
      class: 'SS1',
      objectives: ['define the executive', 'state the functions of the President'],
      procedure,
      time_allocation: { introduction: '5 mins', the_constitution: '15 mins', group_work: '15 mins', evaluation: '5 mins' },
    }),
    looseTitles: true,
    objectives: numbered('define the executive', 'state the functions of the President'),
    rows: [
      stage('Introduction', 5, procedure.introduction),
      stage('The Constitution', 15, procedure.the_constitution),
      stage('Group Work', 15, procedure.group_work),
      stage('Evaluation', 5, procedure.evaluation),
    ],
    inNoRow: ['The Executive Arm of Government'],
  });
};

const threeFields = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher shows a lantern, a torch and a candle and asks which gives light without burning.'],
    ['Sources of Light', 10, 'Teacher explains natural sources such as the sun and man-made sources such as bulbs.'],
    ['Light Travels in Straight Lines', 20, 'Pupils look at a candle flame through three cards with holes in a straight line, then move one card.'],
    ['Evaluation', 5, 'Pupils name two natural and two man-made sources of light.'],
  ] as const;
  return note({
    name: 'Basic Science and Technology, Pry 6, light: activities as texts of three fields joined by dashes, "Introduction - 5 minutes - …"',
    reply: json({
      lesson_topic: 'Light',
      class: 'Primary 6',
      objectives: ['name sources of light', 'show that light travels in straight lines'],
      activities: stages.map(([name, minutes, text]) => `${name} - ${minutes} minutes - ${text}`),
    }),
    objectives: numbered('name sources of light', 'show that light travels in straight lines'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
  });
};

const capitalKeys = (): CorpusNote => {
  const stages = [
    ['Introduction', '5 MINS', 'Asks pupils who keeps chickens at home.', 'Pupils say how many chickens they have.'],
    ['Types of Poultry', '10 MINS', 'Shows pictures of chickens, ducks, turkeys and guinea fowls.', 'Pupils name each bird.'],
    ['Feeding and Housing', '15 MINS', 'Explains the deep litter and battery cage systems.', 'Pupils draw a poultry house.'],
    ['Evaluation', '10 MINS', 'Asks pupils to list two products of poultry.', 'Pupils answer in their books.'],
  ] as const;
  return note({
    name: 'Pre-Vocational Studies, Pry 5, poultry keeping: a lesson plan of records keyed in capitals, "STAGE", "TIME", "TEACHER\'S ACTIVITY" and "PUPILS\' ACTIVITY"',
    reply: json({
      SUBJECT: 'Pre-Vocational Studies',
      CLASS: 'Primary 5',
      TOPIC: 'Poultry Keeping',
      OBJECTIVES: ['name four types of poultry birds', 'describe how poultry birds are housed'],
      LESSON_PLAN: stages.map(([name, time, teacher, pupils]) => ({ STAGE: name, TIME: time, "TEACHER'S ACTIVITY": teacher, "PUPILS' ACTIVITY": pupils })),
    }),
    objectives: numbered('name four types of poultry birds', 'describe how poultry birds are housed'),
    rows: stages.map(([name, time, teacher, pupils]) => stage(name, Number.parseInt(time, 10), teacher, pupils)),
    inNoRow: ['Poultry Keeping'],
  });
};

const untimedEnds = (): CorpusNote => {
  const intro = 'Teacher asks students to say what they know about the slave trade.';
  const steps = [
    { title: 'Causes of the Slave Trade', duration: '10 mins', content: 'Teacher explains the demand for labour on the plantations of the Americas.' },
    { title: 'The Abolition', duration: '10 mins', content: 'Teacher explains the work of the abolitionists and the British navy after 1807.' },
    { title: 'Effects on West Africa', duration: '10 mins', content: 'Groups list the effects of the slave trade on the societies of West Africa.' },
  ];
  const conclusion = 'Teacher sums up the lesson and answers students\' questions.';
  return note({
    name: 'History, SS2, the abolition of the slave trade: an untimed introduction and conclusion around a development of titled and timed steps, each a row of its own',
    reply: json({
      topic: 'The Abolition of the Slave Trade',
      class: 'SS2',
      objectives: ['state the causes of the slave trade', 'explain why it was abolished', 'discuss its effects on West Africa'],
      introduction: intro,
      development: steps,
      conclusion,
    }),
    objectives: numbered('state the causes of the slave trade', 'explain why it was abolished', 'discuss its effects on West Africa'),
    rows: [
      stage('Introduction', null, intro),
      ...steps.map((s) => stage(`Development: ${s.title}`, Number.parseInt(s.duration, 10), s.content)),
      stage('Conclusion', null, conclusion),
    ],
    inNoRow: ['The Abolition of the Slave Trade'],
  });
};

const rowsWithoutHeader = (): CorpusNote => {
  const rows = [
    ['Introduction', '5 mins', 'Teacher shows a 2 m wire and asks how it can be cut in the ratio 2 : 3.'],
    ['Meaning of Ratio', '10 mins', 'Teacher explains that a ratio compares two quantities of the same kind.'],
    ['Sharing in a Ratio', '15 mins', 'Teacher shares ₦5,000 between Ada and Chike in the ratio 2 : 3.'],
    ['Evaluation', '10 mins', 'Students share 60 oranges in the ratio 1 : 2 : 3.'],
  ] as const;
  return note({
    name: 'Mathematics, JSS1, ratio: the stages as rows of a list of a name, its minutes and its text, with no header row',
    reply: json({
      topic: 'Ratio',
      class: 'JSS1',
      objectives: ['explain the meaning of ratio', 'share a quantity in a given ratio'],
      lesson_steps: rows,
    }),
    objectives: numbered('explain the meaning of ratio', 'share a quantity in a given ratio'),
    rows: rows.map(([name, minutes, text]) => stage(name, Number.parseInt(minutes, 10), text)),
  });
};

const placeOnly = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher shows a bottle of Coca-Cola and a bottle of La Casera and asks which company makes each.'],
    ['Meaning of a Company', 15, 'Teacher explains a private limited company and a public limited company.'],
    ['Formation of a Company', 15, 'Teacher explains the memorandum and the articles of association and registration with the CAC.'],
    ['Evaluation', 5, 'Students state two differences between a private and a public company.'],
  ] as const;
  return note({
    name: 'Commerce, SS2, joint stock companies: stages keyed by their place only, "Step 2", the name and its minutes opening the text, objectives keyed "1" and "2"',
    reply: json({
      topic: 'Joint Stock Companies',
      class: 'SS2',
      objectives: { 1: 'define a joint stock company', 2: 'state the documents for forming a company' },
      lesson_procedure: Object.fromEntries(stages.map(([name, minutes, text], i) => [`Step ${i + 1}`, `${name} (${minutes} mins): ${text}`])),
    }),
    objectives: numbered('define a joint stock company', 'state the documents for forming a company'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
    inNoRow: ['Joint Stock Companies'],
  });
};

const workshop = (): CorpusNote => {
  const flow = [
    { segment: 'Opening', minutes: 5, details: ['Teacher reads a short paragraph with no capital letters.', 'Students say what is wrong with it.'] },
    { segment: 'Mini-lesson', minutes: 10, details: ['Teacher explains capital letters for names, places, days and the start of a sentence.'] },
    { segment: 'Work Time', minutes: 20, details: ['Students rewrite a paragraph about Calabar with the right capital letters.', 'Teacher confers with pupils one by one.'] },
    { segment: 'Closing', minutes: 5, details: ['Two pupils read their corrected paragraphs aloud.'] },
  ];
  return note({
    name: 'English Studies, Pry 5, capital letters: the workshop model in camelCase keys, a "lessonFlow" of records of a segment, its minutes and a list of details',
    reply: json({
      lessonTitle: 'Using Capital Letters',
      classLevel: 'Primary 5',
      learningObjectives: ['use capital letters for names of people and places', 'begin every sentence with a capital letter'],
      lessonFlow: flow,
    }),
    objectives: numbered('use capital letters for names of people and places', 'begin every sentence with a capital letter'),
    rows: flow.map((f) => stage(f.segment, f.minutes, ...f.details)),
    inNoRow: ['Using Capital Letters'],
  });
};

const doNow = (): CorpusNote => {
  const stages = {
    do_now: { time: '5 min', task: 'Students balance H2 + O2 → H2O on their own.' },
    mini_lesson: { time: '15 min', task: 'Teacher explains the mole ratio from a balanced equation.' },
    guided_practice: { time: '15 min', task: 'Students find the mass of water formed from 4 g of hydrogen.' },
    exit_ticket: { time: '5 min', task: 'Students find the moles of oxygen needed to burn 2 moles of methane.' },
  };
  return note({
    name: 'Chemistry, SS2, stoichiometry: do now, mini lesson, guided practice and exit ticket keyed in snake case, each a record of a time and a task',
    reply: json({
      topic: 'Stoichiometry',
      class: 'SS2',
      objectives: ['use mole ratios from a balanced equation', 'calculate reacting masses'],
      ...stages,
    }),
    looseTitles: true,
    objectives: numbered('use mole ratios from a balanced equation', 'calculate reacting masses'),
    rows: [
      stage('Do Now', 5, stages.do_now.task),
      stage('Mini Lesson', 15, stages.mini_lesson.task),
      stage('Guided Practice', 15, stages.guided_practice.task),
      stage('Exit Ticket', 5, stages.exit_ticket.task),
    ],
    inNoRow: ['Stoichiometry'],
  });
};

const previousKnowledge = (): CorpusNote => {
  const previous = 'Pupils can count from 1 to 100.';
  const stages = [
    ['Revision', 5, 'Pupils count in tens from 10 to 100.'],
    ['Explanation', 15, 'Teacher shows place value with bundles of ten broomsticks and single sticks.'],
    ['Class Work', 10, 'Pupils write the tens and the units of ten numbers.'],
    ['Correction', 10, 'Teacher marks the books and works the hardest question on the board.'],
  ] as const;
  const homework = 'Write the place value of each digit in 47, 83 and 96.';
  return note({
    name: 'Mathematics, Pry 5, place value: revision, explanation, class work and correction, a week and a period of the term, previous knowledge and homework among the particulars',
    reply: json({
      week: 3,
      term: 'First Term',
      period: '2nd period',
      subject: 'Mathematics',
      class: 'Primary 5',
      topic: 'Place Value of Whole Numbers',
      previous_knowledge: previous,
      objectives: ['state the place value of a digit', 'write numbers in tens and units'],
      revision: { time: '5 mins', activity: stages[0][2] },
      explanation: { time: '15 mins', activity: stages[1][2] },
      class_work: { time: '10 mins', activity: stages[2][2] },
      correction: { time: '10 mins', activity: stages[3][2] },
      homework,
    }),
    looseTitles: true,
    objectives: numbered('state the place value of a digit', 'write numbers in tens and units'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
    inNoRow: ['Place Value of Whole Numbers', previous, homework],
  });
};

const listedValues = (): CorpusNote => {
  const stages = [
    ['Introduction', '5 mins', ['Teacher asks what happens to the profit when two friends open a shop together.']],
    ['Appropriation Account', '20 mins', ['Teacher prepares the appropriation account of Audu and Bello, who share profit in the ratio 3 : 2.', 'Teacher shows interest on capital and partners\' salaries.']],
    ['Class Exercise', '10 mins', ['Students prepare the appropriation account of Ngozi and Tunde from the figures given.']],
    ['Evaluation', '5 mins', ['Students state two items found in a partnership deed.']],
  ] as const;
  return note({
    name: 'Financial Accounting, SS3, partnership accounts: stages keyed by name, each a list whose first item is its time, "5 mins", and the rest its lines',
    reply: json({
      topic: 'Partnership Accounts',
      class: 'SS3',
      objectives: ['prepare a partnership appropriation account', 'state the contents of a partnership deed'],
      lesson: Object.fromEntries(stages.map(([name, time, texts]) => [name, [time, ...texts]])),
    }),
    objectives: numbered('prepare a partnership appropriation account', 'state the contents of a partnership deed'),
    rows: stages.map(([name, time, texts]) => stage(name, Number.parseInt(time, 10), ...texts)),
    inNoRow: ['Partnership Accounts'],
  });
};

const outline = (): CorpusNote => {
  const reference = 'Chinua Achebe, Things Fall Apart, Heinemann';
  const outlineItems = [
    { heading: 'Introduction', time_in_minutes: '5', points: ['Teacher asks students to name the hero of the novel.'] },
    { heading: 'Okonkwo\'s Character', time_in_minutes: '15', points: ['Students describe Okonkwo\'s fear of weakness.', 'Students find scenes that show his temper.'] },
    { heading: 'The Coming of the Missionaries', time_in_minutes: '15', points: ['Teacher explains how the church divided Umuofia.'] },
    { heading: 'Evaluation', time_in_minutes: '5', points: ['Students write why Okonkwo took his own life.'] },
  ];
  return note({
    name: 'Literature, SS3, "Things Fall Apart": a "lesson_outline" of records of a heading, its minutes as text under "time_in_minutes" and points, a reference among the particulars',
    reply: json({
      topic: 'Things Fall Apart: Character and Theme',
      class: 'SS3',
      reference,
      objectives: ['describe the character of Okonkwo', 'discuss the theme of change in the novel'],
      lesson_outline: outlineItems,
    }),
    objectives: numbered('describe the character of Okonkwo', 'discuss the theme of change in the novel'),
    rows: outlineItems.map((o) => stage(o.heading, Number(o.time_in_minutes), ...o.points)),
    inNoRow: ['Things Fall Apart: Character and Theme', reference],
  });
};

export const RECORD_NOTES_4: CorpusNote[] = [
  placeKeyed(), domains(), timeAllocation(), threeFields(), capitalKeys(), untimedEnds(), rowsWithoutHeader(), placeOnly(), workshop(), doNow(),
  previousKnowledge(), listedValues(), outline(),
];
