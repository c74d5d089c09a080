// Lesson notes carried as JSON records of the model's own keys (lesson_plan, stages, phases, activities, the
// teachers' template as keys…), in languages, arts, humanities and the practical subjects, Primary 1 to SS3. They
// were written by hand without a look at how the planner reads an answer, each with what a teacher wants from it,
// and are kept as a regression set.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_19: CorpusNote[] = [
  note({
    name: 'History, SS1, the Trans-Saharan trade: a lesson_plan record with stages of time, teacher_activity and students_activity, then an untimed evaluation list',
    reply: json({
      lesson_plan: {
        subject: 'History',
        class: 'SS1',
        topic: 'The Trans-Saharan Trade',
        duration: '40 minutes',
        week: 6,
        objectives: [
          'Explain the meaning of the Trans-Saharan trade.',
          'Name three trade routes and the goods carried on them.',
          'State two effects of the trade on Hausaland and Kanem-Bornu.',
        ],
        instructional_materials: ['Map of West and North Africa', 'Pictures of camel caravans'],
        previous_knowledge: 'Students have learnt about the early states of Hausaland and Kanem-Bornu.',
        stages: [
          { stage: 'Introduction', time: '5 mins', teacher_activity: 'Shows a picture of a camel caravan and asks what the camels are carrying.', students_activity: 'Describe the picture and guess where the caravan is going.' },
          { stage: 'Meaning and Routes', time: '12 mins', teacher_activity: 'Traces on the map the routes Kano–Ghat–Tripoli, Timbuktu–Taghaza–Sijilmasa and Kukawa–Bilma–Murzuk.', students_activity: 'Copy the routes into their notes.' },
          { stage: 'Goods of the Trade', time: '10 mins', teacher_activity: 'Lists goods from the south (gold, kola nuts, leather, slaves) and from the north (salt, horses, textiles, books).', students_activity: 'Group the goods into exports and imports.' },
          { stage: 'Effects of the Trade', time: '8 mins', teacher_activity: 'Explains the spread of Islam, the growth of cities like Kano and Katsina, and the rise of literacy in Arabic.', students_activity: 'Ask questions and take notes.' },
        ],
        evaluation: ['What is the Trans-Saharan trade?', 'Name two goods carried from North Africa.', 'State two effects of the trade on Hausaland.'],
        assignment: 'Draw a map of West Africa showing two Trans-Saharan routes.',
      },
    }),
    objectives: numbered('Explain the meaning of the Trans-Saharan trade.', 'Name three trade routes and the goods carried on them.', 'State two effects of the trade on Hausaland and Kanem-Bornu.'),
    rows: [
      stage('Introduction', 5, 'Shows a picture of a camel caravan and asks what the camels are carrying.', 'Describe the picture and guess where the caravan is going.'),
      stage('Meaning and Routes', 12, 'Traces on the map the routes Kano–Ghat–Tripoli, Timbuktu–Taghaza–Sijilmasa and Kukawa–Bilma–Murzuk.', 'Copy the routes into their notes.'),
      stage('Goods of the Trade', 10, 'Lists goods from the south (gold, kola nuts, leather, slaves) and from the north (salt, horses, textiles, books).', 'Group the goods into exports and imports.'),
      stage('Effects of the Trade', 8, 'Explains the spread of Islam, the growth of cities like Kano and Katsina, and the rise of literacy in Arabic.', 'Ask questions and take notes.'),
      stage('Evaluation', null, 'What is the Trans-Saharan trade?', 'Name two goods carried from North Africa.', 'State two effects of the trade on Hausaland.'),
    ],
    inNoRow: ['Map of West and North Africa', 'Students have learnt about the early states of Hausaland and Kanem-Bornu.', 'Draw a map of West Africa showing two Trans-Saharan routes.'],
  }),

  note({
    name: 'IRS, JSS2, Salat: an introduction record, a presentation list of named steps with times of their own, an evaluation record and an untimed conclusion',
    reply: `{
    "topic": "Salat: Meaning and Conditions",
    "class": "JSS 2",
    "introduction": {
        "duration": "5 minutes",
        "activity": "The teacher recites Suratul Fatiha and asks students how many times a Muslim prays each day."
    },
    "presentation": [
        {
            "step": "Meaning of Salat",
            "time": "8 mins",
            "teacher": "Explains that Salat is the second pillar of Islam, observed five times daily: Subh, Zuhr, Asr, Maghrib and Isha.",
            "students": "Mention the five daily prayers and their times."
        },
        {
            "step": "Conditions of Salat (Shurut)",
            "time": "10 mins",
            "teacher": "Lists the conditions: being a Muslim, sanity, maturity, purity (Taharah), covering the awrah, facing the Qiblah and the time of prayer.",
            "students": "Copy the conditions into their notes."
        },
        {
            "step": "Demonstration of Wudu",
            "time": "10 mins",
            "teacher": "Demonstrates Wudu at the school tap in the right order.",
            "students": "Perform Wudu one after the other."
        }
    ],
    "evaluation": {
        "time": "5 mins",
        "questions": ["What is Salat?", "Mention four conditions of Salat.", "Why must a Muslim face the Qiblah?"]
    },
    "conclusion": "The teacher summarises the lesson and reminds students that Salat is the key to Paradise."
}`,
    objectives: null,
    rows: [
      stage('Introduction', 5, 'The teacher recites Suratul Fatiha and asks students how many times a Muslim prays each day.'),
      stage('Presentation: Meaning of Salat', 8, 'Explains that Salat is the second pillar of Islam, observed five times daily: Subh, Zuhr, Asr, Maghrib and Isha.', 'Mention the five daily prayers and their times.'),
      stage('Presentation: Conditions of Salat (Shurut)', 10, 'Lists the conditions: being a Muslim, sanity, maturity, purity (Taharah), covering the awrah, facing the Qiblah and the time of prayer.', 'Copy the conditions into their notes.'),
      stage('Presentation: Demonstration of Wudu', 10, 'Demonstrates Wudu at the school tap in the right order.', 'Perform Wudu one after the other.'),
      stage('Evaluation', 5, 'What is Salat?', 'Mention four conditions of Salat.', 'Why must a Muslim face the Qiblah?'),
      stage('Conclusion', null, 'The teacher summarises the lesson and reminds students that Salat is the key to Paradise.'),
    ],
  }),

  note({
    name: 'Agricultural skills, Primary 5, making a nursery bed: objectives as one string parted by semicolons, activities of name, minutes as a number and untimed steps',
    reply: json({
      title: 'Making a Nursery Bed',
      class: 'Primary 5',
      subject: 'Agricultural Science',
      objectives: 'Pupils should be able to: state the uses of a nursery bed; list four tools used in making it; make a small nursery bed in the school garden.',
      activities: [
        { name: 'Talk about the nursery', minutes: 8, steps: ['Teacher shows seedlings of tomato and pepper raised in a nursery.', 'Pupils say why small seeds are first planted in a nursery.'] },
        { name: 'Tools we need', minutes: 7, steps: ['Hoe, cutlass, rake, watering can and hand trowel.', 'Pupils touch and name each tool.'] },
        { name: 'Making the bed', minutes: 20, steps: ['Clear the site and remove stones and roots.', 'Make a bed 1 m wide and 3 m long.', 'Mix in well-rotted manure and level the top with a rake.', 'Sow the seeds in drills 10 cm apart and water gently.'] },
        { name: 'Wash up and questions', minutes: 5, steps: ['Pupils wash the tools and their hands.', 'Why do we shade the nursery bed?'] },
      ],
      materials: ['Seeds of tomato and pepper', 'Hoes, rakes, watering cans', 'Manure'],
    }),
    objectives: numbered('state the uses of a nursery bed', 'list four tools used in making it', 'make a small nursery bed in the school garden.'),
    rows: [
      stage('Talk about the nursery', 8, 'Teacher shows seedlings of tomato and pepper raised in a nursery.', 'Pupils say why small seeds are first planted in a nursery.'),
      stage('Tools we need', 7, 'Hoe, cutlass, rake, watering can and hand trowel.', 'Pupils touch and name each tool.'),
      stage('Making the bed', 20, 'Clear the site and remove stones and roots.', 'Make a bed 1 m wide and 3 m long.', 'Mix in well-rotted manure and level the top with a rake.', 'Sow the seeds in drills 10 cm apart and water gently.'),
      stage('Wash up and questions', 5, 'Pupils wash the tools and their hands.', 'Why do we shade the nursery bed?'),
    ],
    inNoRow: ['Seeds of tomato and pepper', 'Hoes, rakes, watering cans'],
  }),

  note({
    name: 'Business Studies, JSS3, petty cash and the imprest: numbered steps with a title and a duration "(10 minutes)", naira working in the content lines, a reference',
    reply: `{"lessonTitle": "Petty Cash Book and the Imprest System",
 "level": "JSS3",
 "reference": "Business Studies for Junior Secondary Schools Book 3, Unit 5",
 "resources": "Specimen petty cash vouchers, a ruled petty cash book",
 "steps": [
  {"step": 1, "title": "Revision", "duration": "(5 minutes)", "content": "Revise the cash book: what is recorded on the debit side?"},
  {"step": 2, "title": "Meaning of Petty Cash", "duration": "(8 minutes)", "content": "Petty cash is money kept by the petty cashier for small payments such as transport, stamps and cleaning."},
  {"step": 3, "title": "The Imprest System", "duration": "(12 minutes)", "content": "The petty cashier starts each week with a fixed sum called the imprest.\\nImprest = ₦5,000; spent during the week = ₦3,750\\nBalance = ₦5,000 − ₦3,750 = ₦1,250\\nReimbursement = ₦3,750, so the cashier starts the new week with ₦5,000 again."},
  {"step": 4, "title": "Analysis Columns", "duration": "(10 minutes)", "content": "Draw a petty cash book with columns for Date, Details, Voucher No., Total, Transport, Postage and Cleaning."},
  {"step": 5, "title": "Evaluation", "duration": "(5 minutes)", "content": "An imprest of ₦8,000 was given and ₦6,450 was spent. How much is the reimbursement?"}
 ]}`,
    objectives: null,
    rows: [
      stage('Revision', 5, 'Revise the cash book: what is recorded on the debit side?'),
      stage('Meaning of Petty Cash', 8, 'Petty cash is money kept by the petty cashier for small payments such as transport, stamps and cleaning.'),
      stage('The Imprest System', 12, 'The petty cashier starts each week with a fixed sum called the imprest.', 'Imprest = ₦5,000; spent during the week = ₦3,750', 'Balance = ₦5,000 − ₦3,750 = ₦1,250', 'Reimbursement = ₦3,750, so the cashier starts the new week with ₦5,000 again.'),
      stage('Analysis Columns', 10, 'Draw a petty cash book with columns for Date, Details, Voucher No., Total, Transport, Postage and Cleaning.'),
      stage('Evaluation', 5, 'An imprest of ₦8,000 was given and ₦6,450 was spent. How much is the reimbursement?'),
    ],
    inNoRow: ['Business Studies for Junior Secondary Schools Book 3, Unit 5', 'Specimen petty cash vouchers, a ruled petty cash book'],
  }),

  note({
    name: 'Geography, SS2, map scales: phases keyed phase_1 to phase_5, each with a name, a period "5 min" and a what_to_do list, scale working with ratios and ×',
    reply: `{
  "lesson": {
    "topic": "Map Reading: Scale and Distance",
    "class": "SS 2",
    "duration_minutes": 40,
    "materials": ["Topographical map of Ilesha (1 : 50,000)", "Pieces of thread", "Rulers"],
    "phases": {
      "phase_1": {"name": "Set Induction", "period": "5 min", "what_to_do": ["Show the topographical map of Ilesha and ask what 1 : 50,000 at the bottom means."]},
      "phase_2": {"name": "Types of Scale", "period": "10 min", "what_to_do": ["Statement scale: 1 cm represents 0.5 km", "Representative fraction (R.F.): 1 : 50,000", "Linear scale: a line divided into kilometres"]},
      "phase_3": {"name": "Converting Scales", "period": "15 min", "what_to_do": ["1 : 50,000 → 1 cm = 50,000 cm = 500 m = 0.5 km", "Map distance 6.4 cm × 0.5 km = 3.2 km on the ground", "2 cm to 1 km → R.F. = 1 : 50,000 (100,000 cm ÷ 2)"]},
      "phase_4": {"name": "Practice", "period": "7 min", "what_to_do": ["Measure the road from Ilesha to Ijebu-Jesa with a thread and convert it to kilometres."]},
      "phase_5": {"name": "Closure", "period": "3 min", "what_to_do": ["Students state the three types of scale."]}
    }
  }
}`,
    objectives: null,
    rows: [
      stage('Set Induction', 5, 'Show the topographical map of Ilesha and ask what 1 : 50,000 at the bottom means.'),
      stage('Types of Scale', 10, 'Statement scale: 1 cm represents 0.5 km', 'Representative fraction (R.F.): 1 : 50,000', 'Linear scale: a line divided into kilometres'),
      stage('Converting Scales', 15, '1 : 50,000 → 1 cm = 50,000 cm = 500 m = 0.5 km', 'Map distance 6.4 cm × 0.5 km = 3.2 km on the ground', '2 cm to 1 km → R.F. = 1 : 50,000 (100,000 cm ÷ 2)'),
      stage('Practice', 7, 'Measure the road from Ilesha to Ijebu-Jesa with a thread and convert it to kilometres.'),
      stage('Closure', 3, 'Students state the three types of scale.'),
    ],
    inNoRow: ['Topographical map of Ilesha (1 : 50,000)', 'Pieces of thread'],
  }),

  note({
    name: 'Security Education, JSS1, strangers: a "Lesson Plan" record whose keys are the stage names with their minutes, an untimed development of Step n keys',
    reply: `{
  "Topic": "Personal Safety: Dealing with Strangers",
  "Class": "JSS 1",
  "Lesson Plan": {
    "Introduction (5 mins)": "Teacher tells the story of a girl who was offered a lift by a stranger after school.",
    "Development": {
      "Step 1": "Explain who a stranger is: anyone you or your parents do not know well.",
      "Step 2": "Tricks strangers use: sweets, money, 'your mother sent me', asking for help to find a lost dog.",
      "Step 3": "Safety rules: say NO, go away quickly, tell a trusted adult."
    },
    "Role Play (15 mins)": "Pairs act a stranger offering a ride; the other student practises saying no and walking to the gateman.",
    "Conclusion (5 min)": "Students recite: No, Go, Tell. They write down two emergency numbers: 112 and a parent's number."
  }
}`,
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Teacher tells the story of a girl who was offered a lift by a stranger after school.'),
      stage('Development', null, 'Explain who a stranger is: anyone you or your parents do not know well.', "Tricks strangers use: sweets, money, 'your mother sent me', asking for help to find a lost dog.", 'Safety rules: say NO, go away quickly, tell a trusted adult.'),
      stage('Role Play', 15, 'Pairs act a stranger offering a ride; the other student practises saying no and walking to the gateman.'),
      stage('Conclusion', 5, "Students recite: No, Go, Tell. They write down two emergency numbers: 112 and a parent's number."),
    ],
  }),

  note({
    name: 'Cultural and Creative Arts, Primary 1, primary colours: a lessonPlan of 35 minutes whose activities have a time "5mins" and what the teacher and pupils do, the last untimed',
    reply: json({
      lessonPlan: {
        grade: 'Primary 1',
        subject: 'Cultural and Creative Arts',
        topic: 'Primary Colours',
        duration: '35 minutes',
        activities: [
          { activity: 'Song: Colours Around Me', time: '5mins', what_teacher_does: "Sings 'Red and yellow and pink and green' with actions.", what_pupils_do: 'Sing along and point to colours in the classroom.' },
          { activity: 'Show and Tell', time: '10mins', what_teacher_does: 'Holds up red, yellow and blue cards: these are the primary colours.', what_pupils_do: 'Name things that are red, yellow and blue: tomato, banana, the sky.' },
          { activity: 'Colouring', time: '15mins', what_teacher_does: 'Gives each pupil a drawing of a ball, a sun and a flower.', what_pupils_do: 'Colour the ball red, the sun yellow and the flower blue with crayons.' },
          { activity: 'Clean up', what_teacher_does: 'Asks pupils to put the crayons back in the tins.', what_pupils_do: 'Pack the crayons and wash their hands.' },
        ],
      },
    }),
    chosen: 35,
    objectives: null,
    rows: [
      stage('Song: Colours Around Me', 5, "Sings 'Red and yellow and pink and green' with actions.", 'Sing along and point to colours in the classroom.'),
      stage('Show and Tell', 10, 'Holds up red, yellow and blue cards: these are the primary colours.', 'Name things that are red, yellow and blue: tomato, banana, the sky.'),
      stage('Colouring', 15, 'Gives each pupil a drawing of a ball, a sun and a flower.', 'Colour the ball red, the sun yellow and the flower blue with crayons.'),
      stage('Clean up', null, 'Asks pupils to put the crayons back in the tins.', 'Pack the crayons and wash their hands.'),
    ],
  }),

  note({
    name: 'English Language, JSS3, reported speech: the teachers\' template as capital keys, a PRESENTATION record of "Step I: name" records with Time and both activities',
    reply: json({
      SUBJECT: 'English Language',
      CLASS: 'JSS 3',
      TOPIC: 'Direct and Reported Speech',
      DURATION: '40 Minutes',
      'PREVIOUS KNOWLEDGE': 'Students can identify the tenses of verbs.',
      'INSTRUCTIONAL MATERIALS': 'Charts of sentences, a newspaper interview',
      'BEHAVIOURAL OBJECTIVES': ['i. change direct speech to reported speech', 'ii. state three changes that occur in reported speech'],
      PRESENTATION: {
        'Step I: Introduction': { Time: '5 mins', "Teacher's Activity": 'Reads a short dialogue between Ada and her mother.', "Students' Activity": 'Listen and say who spoke each line.' },
        'Step II: Changes in Tense': { Time: '10 mins', "Teacher's Activity": "Explains the backshift: 'I am tired' becomes 'She said that she was tired.'", "Students' Activity": 'Change five sentences on the chart.' },
        'Step III: Pronouns and Time Words': { Time: '10 mins', "Teacher's Activity": 'Shows the changes: now → then, today → that day, here → there, I → he or she.', "Students' Activity": 'Copy the table into their notes.' },
        'Step IV: Reported Questions': { Time: '7 mins', "Teacher's Activity": "'Where do you live?' he asked → He asked me where I lived.", "Students' Activity": 'Report three questions asked by their neighbours.' },
      },
      EVALUATION: { Time: '8 mins', Questions: ["Change to reported speech: 'I will come tomorrow,' said Musa.", "Change to reported speech: 'Are you ready?' the teacher asked."] },
      ASSIGNMENT: 'Write ten sentences in direct speech and change them to reported speech.',
    }),
    looseTitles: true,
    objectives: numbered('change direct speech to reported speech', 'state three changes that occur in reported speech'),
    rows: [
      stage('Introduction', 5, 'Reads a short dialogue between Ada and her mother.', 'Listen and say who spoke each line.'),
      stage('Changes in Tense', 10, "Explains the backshift: 'I am tired' becomes 'She said that she was tired.'", 'Change five sentences on the chart.'),
      stage('Pronouns and Time Words', 10, 'Shows the changes: now → then, today → that day, here → there, I → he or she.', 'Copy the table into their notes.'),
      stage('Reported Questions', 7, "'Where do you live?' he asked → He asked me where I lived.", 'Report three questions asked by their neighbours.'),
      stage('EVALUATION', 8, "Change to reported speech: 'I will come tomorrow,' said Musa.", "Change to reported speech: 'Are you ready?' the teacher asked."),
    ],
    inNoRow: ['Students can identify the tenses of verbs.', 'Charts of sentences, a newspaper interview', 'Write ten sentences in direct speech and change them to reported speech.'],
  }),

  note({
    name: 'Government, SS1, separation of powers: a procedure list timed by clock ranges "0–5 min", "5–20 min", teacher and learner keys',
    reply: json({
      subject: 'Government',
      class: 'SS1',
      topic: 'Separation of Powers',
      duration: '40 mins',
      procedure: [
        { time: '0–5 min', stage: 'Introduction', teacher: 'Asks who makes laws, who carries them out and who settles disputes in a school.', learners: 'Answer: the staff meeting, the principal, the disciplinary committee.' },
        { time: '5–20 min', stage: 'The Three Arms of Government', teacher: 'Explains the legislature (makes laws), the executive (executes laws) and the judiciary (interprets laws).', learners: 'Give the Nigerian name of each arm: National Assembly, President and Council, the courts.' },
        { time: '20–30 min', stage: 'Separation of Powers', teacher: 'Explains Montesquieu’s idea that the three powers should be held by different persons.', learners: 'Take notes.' },
        { time: '30–36 min', stage: 'Checks and Balances', teacher: 'Gives examples: the President’s veto, the override by a two-thirds majority, judicial review.', learners: 'Say which arm checks which.' },
        { time: '36–40 min', stage: 'Evaluation', teacher: 'Asks: why should the judge not also be the lawmaker?', learners: 'Answer orally.' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Asks who makes laws, who carries them out and who settles disputes in a school.', 'Answer: the staff meeting, the principal, the disciplinary committee.'),
      stage('The Three Arms of Government', 15, 'Explains the legislature (makes laws), the executive (executes laws) and the judiciary (interprets laws).', 'Give the Nigerian name of each arm: National Assembly, President and Council, the courts.'),
      stage('Separation of Powers', 10, 'Explains Montesquieu’s idea that the three powers should be held by different persons.', 'Take notes.'),
      stage('Checks and Balances', 6, 'Gives examples: the President’s veto, the override by a two-thirds majority, judicial review.', 'Say which arm checks which.'),
      stage('Evaluation', 4, 'Asks: why should the judge not also be the lawmaker?', 'Answer orally.'),
    ],
  }),

  note({
    name: 'CRS, SS2, Joseph forgives his brothers: objectives as a record of cognitive, affective and psychomotor aims, activities with a bare "duration": "10"',
    reply: `{
  "lessonNote": {
    "topic": "Joseph Forgives His Brothers (Genesis 45:1–15)",
    "class": "SS2",
    "objectives": {
      "cognitive": "Narrate how Joseph made himself known to his brothers.",
      "affective": "Show a readiness to forgive those who offend them.",
      "psychomotor": "Dramatise the meeting of Joseph and his brothers."
    },
    "activities": [
      {"title": "Introduction", "duration": "5", "description": "Recall how Joseph was sold into Egypt by his brothers."},
      {"title": "Story Time", "duration": "15", "description": "Read Genesis 45:1–15 aloud. Joseph wept and said: I am Joseph, whom you sold into Egypt; God sent me before you to preserve life."},
      {"title": "Drama", "duration": "10", "description": "Six students act the scene while the class watches."},
      {"title": "Lessons for Today", "duration": "6", "description": "Forgiveness heals families; God can turn evil into good (Genesis 50:20)."},
      {"title": "Evaluation", "description": "Why did Joseph say it was not his brothers but God who sent him to Egypt?"}
    ]
  }
}`,
    objectives: numbered('Narrate how Joseph made himself known to his brothers.', 'Show a readiness to forgive those who offend them.', 'Dramatise the meeting of Joseph and his brothers.'),
    rows: [
      stage('Introduction', 5, 'Recall how Joseph was sold into Egypt by his brothers.'),
      stage('Story Time', 15, 'Read Genesis 45:1–15 aloud. Joseph wept and said: I am Joseph, whom you sold into Egypt; God sent me before you to preserve life.'),
      stage('Drama', 10, 'Six students act the scene while the class watches.'),
      stage('Lessons for Today', 6, 'Forgiveness heals families; God can turn evil into good (Genesis 50:20).'),
      stage('Evaluation', null, 'Why did Joseph say it was not his brothers but God who sent him to Egypt?'),
    ],
  }),
];
