// Lesson notes as records of the model's own keys (lesson_plan, stages, phases, procedure, activities…), in
// subjects other than mathematics and the sciences, Primary 1 to SS3. They were written, with what a teacher reads
// in each, without a look at how the planner reads answers, and are kept as a regression set for that reading.

import { type CorpusNote, json, note, numbered, stage } from '../kit';

export const RECORD_NOTES_17: CorpusNote[] = [
  note({
    name: 'Civic Education, JSS 2, honesty: a lesson_plan record of stages with time, teacher_activity and pupils_activity',
    reply: json({
      lesson_plan: {
        subject: 'Civic Education',
        class: 'JSS 2',
        topic: 'Honesty',
        duration: '40 minutes',
        objectives: ['Define honesty.', 'Mention four ways of showing honesty.', 'State three consequences of dishonesty.'],
        instructional_materials: ['Picture of a pupil returning a lost purse', 'Flash cards with the words TRUTH, FAIRNESS, TRUST'],
        previous_knowledge: 'Students have learnt the meaning of values in the previous lesson.',
        stages: [
          { stage: 'Introduction', time: '5 mins', teacher_activity: 'Tells the story of Ada who found ₦5,000 in the school field and returned it to the principal.', pupils_activity: 'Listen and say what they would have done.' },
          { stage: 'Presentation', time: '15 mins', teacher_activity: 'Explains that honesty is being truthful, fair and sincere in words and actions. Writes the ways of showing honesty on the board.', pupils_activity: 'Copy the notes: telling the truth, not cheating in examinations, returning lost items, paying the right fare.' },
          { stage: 'Class Discussion', time: '10 mins', teacher_activity: 'Asks groups to list what happens to a dishonest person.', pupils_activity: 'Each group reports: loss of trust, punishment, shame to the family.' },
          { stage: 'Evaluation', time: '5 mins', teacher_activity: 'Asks: What is honesty? Give two ways a student can show honesty.', pupils_activity: 'Answer the questions.' },
          { stage: 'Conclusion', time: '5 mins', teacher_activity: 'Summarises the lesson and praises honest behaviour.', pupils_activity: 'Recite: "Honesty is the best policy."' },
        ],
        assignment: 'Write a short story of an honest person in your community.',
      },
    }),
    objectives: numbered('Define honesty.', 'Mention four ways of showing honesty.', 'State three consequences of dishonesty.'),
    rows: [
      stage('Introduction', 5, 'Tells the story of Ada who found ₦5,000 in the school field and returned it to the principal.', 'Listen and say what they would have done.'),
      stage('Presentation', 15,
        'Explains that honesty is being truthful, fair and sincere in words and actions. Writes the ways of showing honesty on the board.',
        'Copy the notes: telling the truth, not cheating in examinations, returning lost items, paying the right fare.'),
      stage('Class Discussion', 10, 'Asks groups to list what happens to a dishonest person.', 'Each group reports: loss of trust, punishment, shame to the family.'),
      stage('Evaluation', 5, 'Asks: What is honesty? Give two ways a student can show honesty.', 'Answer the questions.'),
      stage('Conclusion', 5, 'Summarises the lesson and praises honest behaviour.', 'Recite: "Honesty is the best policy."'),
    ],
    inNoRow: ['Picture of a pupil returning a lost purse', 'Students have learnt the meaning of values in the previous lesson.', 'Write a short story of an honest person in your community.'],
  }),

  note({
    name: 'Islamic Religious Studies, SS1, Zakat: a procedure record whose presentation holds named, timed parts',
    reply: json({
      lesson: {
        title: 'Zakat: Its Nisab and Its Recipients',
        class: 'SS1',
        duration: '40 minutes',
        learning_outcomes: 'Students should be able to:\n1. explain the meaning of Zakat\n2. calculate Zakat on savings above the nisab\n3. list the eight recipients of Zakat in Q9:60',
        procedure: [
          { step: 'Introduction', time: '5 minutes', activity: 'The teacher asks students to recite the five pillars of Islam and identifies Zakat as the third.' },
          {
            step: 'Presentation',
            parts: [
              { title: 'Meaning of Zakat', time: '8 minutes', content: 'Zakat means purification and growth. It is the compulsory giving of a fixed share of wealth once a year.' },
              { title: 'Nisab and Rate', time: '10 minutes', content: 'Zakat is due on savings held for one lunar year above the nisab (the value of 85 g of gold).', working: ['Savings = ₦12,000,000 (above nisab)', 'Zakat = 2.5% × ₦12,000,000 = ₦300,000'] },
              { title: 'Recipients of Zakat (Q9:60)', time: '8 minutes', content: 'The poor, the needy, the Zakat collectors, new Muslims, freeing captives, debtors, in the cause of Allah and the wayfarer.' },
            ],
          },
          { step: 'Evaluation', time: '5 minutes', activity: 'Calculate the Zakat on savings of ₦15,000,000. Name four recipients of Zakat.' },
          { step: 'Summary', time: '4 minutes', activity: 'The teacher stresses that Zakat purifies wealth and reduces poverty in the Ummah.' },
        ],
      },
    }),
    objectives: numbered('explain the meaning of Zakat', 'calculate Zakat on savings above the nisab', 'list the eight recipients of Zakat in Q9:60'),
    rows: [
      stage('Introduction', 5, 'The teacher asks students to recite the five pillars of Islam and identifies Zakat as the third.'),
      stage('Presentation: Meaning of Zakat', 8, 'Zakat means purification and growth. It is the compulsory giving of a fixed share of wealth once a year.'),
      stage('Presentation: Nisab and Rate', 10, 'Zakat is due on savings held for one lunar year above the nisab (the value of 85 g of gold).', 'Savings = ₦12,000,000 (above nisab)', 'Zakat = 2.5% × ₦12,000,000 = ₦300,000'),
      stage('Presentation: Recipients of Zakat (Q9:60)', 8, 'The poor, the needy, the Zakat collectors, new Muslims, freeing captives, debtors, in the cause of Allah and the wayfarer.'),
      stage('Evaluation', 5, 'Calculate the Zakat on savings of ₦15,000,000. Name four recipients of Zakat.'),
      stage('Summary', 4, 'The teacher stresses that Zakat purifies wealth and reduces poverty in the Ummah.'),
    ],
    inNoRow: ['Students should be able to:'],
  }),

  note({
    name: 'Agricultural Science, Primary 4, making a school garden bed: a record of Activities with minutes as numbers, objectives split by semicolons',
    reply: json({
      Topic: 'Making a School Garden Bed',
      Class: 'Primary 4',
      Subject: 'Agricultural Science',
      Objectives: 'Pupils should be able to: name five garden tools; clear and mark out a garden bed; plant maize seeds at the right spacing',
      Activities: [
        { activity: 'Introduction', minutes: 5, description: 'Teacher takes pupils to the school farm and asks them to name crops they see growing.' },
        { activity: 'Garden tools', minutes: 10, description: 'Teacher shows a cutlass, hoe, rake, watering can and measuring tape; pupils say what each is used for.' },
        { activity: 'Practical: making the bed', minutes: 15, description: 'Groups clear the grass, mark a bed of 1 m × 3 m with pegs and rope, and loosen the soil with hoes. Maize seeds are planted 75 cm × 25 cm apart, 2 seeds per hole, about 3 cm deep.' },
        { activity: 'Clean up and evaluation', minutes: 10, description: 'Pupils wash and return the tools. Teacher asks: What tool is used for marking out? Why do we leave space between seeds?' },
      ],
      Materials: 'Cutlass, hoe, rake, pegs, rope, measuring tape, maize seeds',
    }),
    objectives: numbered('name five garden tools', 'clear and mark out a garden bed', 'plant maize seeds at the right spacing'),
    rows: [
      stage('Introduction', 5, 'Teacher takes pupils to the school farm and asks them to name crops they see growing.'),
      stage('Garden tools', 10, 'Teacher shows a cutlass, hoe, rake, watering can and measuring tape; pupils say what each is used for.'),
      stage('Practical: making the bed', 15, 'Groups clear the grass, mark a bed of 1 m × 3 m with pegs and rope, and loosen the soil with hoes. Maize seeds are planted 75 cm × 25 cm apart, 2 seeds per hole, about 3 cm deep.'),
      stage('Clean up and evaluation', 10, 'Pupils wash and return the tools. Teacher asks: What tool is used for marking out? Why do we leave space between seeds?'),
    ],
    inNoRow: ['Cutlass, hoe, rake, pegs, rope, measuring tape, maize seeds'],
  }),

  note({
    name: 'Literature-in-English, SS2, Okonkwo in Things Fall Apart: a lessonPlan record whose phases are keyed by their names',
    reply: json({
      lessonPlan: {
        meta: { subject: 'Literature-in-English', class: 'SS2', text: 'Things Fall Apart by Chinua Achebe', period: 'Double period', duration: '60 minutes' },
        objectives: '1. Describe the character of Okonkwo.\n2. Explain how his fear of weakness shapes his actions.\n3. Support each point with an event from the novel.',
        phases: {
          'Set induction': { duration: '5 minutes', activities: ['Teacher asks: What makes a man great in your community?', 'Students give answers; teacher links them to Umuofia.'] },
          'Development': { duration: '25 minutes', activities: ['Okonkwo is hardworking: he built his barn from nothing after his father Unoka\'s failure.', 'He is violent and impatient: he beats his wife Ojiugo during the Week of Peace.', 'His fear of looking weak leads him to kill Ikemefuna (Chapter 7).'] },
          'Group discussion': { duration: '20 minutes', activities: ['Groups of five discuss: "Okonkwo is a victim of his own fear." Each group presents in 3 minutes.'] },
          'Closure': { duration: '10 minutes', activities: ['Teacher summarises the traits on the board.', 'Students write one paragraph on Okonkwo\'s tragic flaw.'] },
        },
        reference: 'Achebe, C. (1958). Things Fall Apart. Heinemann.',
      },
    }),
    chosen: 60,
    objectives: numbered('Describe the character of Okonkwo.', 'Explain how his fear of weakness shapes his actions.', 'Support each point with an event from the novel.'),
    rows: [
      stage('Set induction', 5, 'Teacher asks: What makes a man great in your community?', 'Students give answers; teacher links them to Umuofia.'),
      stage('Development', 25,
        'Okonkwo is hardworking: he built his barn from nothing after his father Unoka\'s failure.',
        'He is violent and impatient: he beats his wife Ojiugo during the Week of Peace.',
        'His fear of looking weak leads him to kill Ikemefuna (Chapter 7).'),
      stage('Group discussion', 20, 'Groups of five discuss: "Okonkwo is a victim of his own fear." Each group presents in 3 minutes.'),
      stage('Closure', 10, 'Teacher summarises the traits on the board.', 'Students write one paragraph on Okonkwo\'s tragic flaw.'),
    ],
    inNoRow: ['Achebe, C. (1958). Things Fall Apart. Heinemann.'],
  }),

  note({
    name: 'Geography, SS1, longitude and time: a record keyed by lower-case stage names, untimed steps inside development',
    reply: json({
      title: 'Longitude and Time',
      class_level: 'SS1',
      objectives: ['State the relationship between longitude and time', 'Calculate the local time of a place given its longitude', 'Explain why places east of Greenwich are ahead in time'],
      introduction: { time: '5 minutes', content: 'Teacher asks why a football match played in London at 3 p.m. is shown live in Lagos at 3 p.m. but in Dubai at 6 p.m.' },
      development: {
        time: '20 minutes',
        steps: [
          'Step 1: The earth rotates 360° in 24 hours, so 15° = 1 hour and 1° = 4 minutes.',
          'Step 2: Places east of Greenwich gain time (+); places west lose time (−).',
          'Step 3: Worked example – Town A is on 30°E and Town B on 45°W. Difference = 30° + 45° = 75°; 75 × 4 minutes = 300 minutes = 5 hours.',
          'Step 4: When it is 12 noon at Town A, the time at Town B is 12 noon − 5 hours = 7 a.m.',
        ],
      },
      practice: { time: '10 minutes', content: 'If it is 2 p.m. at Greenwich, find the local time at Kano (about 8°E) and at a place on 60°E.' },
      conclusion: { time: '5 minutes', content: 'Teacher recaps: 15° = 1 hour; east gains, west loses.' },
    }),
    looseTitles: true,
    objectives: numbered('State the relationship between longitude and time', 'Calculate the local time of a place given its longitude', 'Explain why places east of Greenwich are ahead in time'),
    rows: [
      stage('Introduction', 5, 'Teacher asks why a football match played in London at 3 p.m. is shown live in Lagos at 3 p.m. but in Dubai at 6 p.m.'),
      stage('Development', 20,
        'The earth rotates 360° in 24 hours, so 15° = 1 hour and 1° = 4 minutes.',
        'Places east of Greenwich gain time (+); places west lose time (−).',
        'Worked example – Town A is on 30°E and Town B on 45°W. Difference = 30° + 45° = 75°; 75 × 4 minutes = 300 minutes = 5 hours.',
        'When it is 12 noon at Town A, the time at Town B is 12 noon − 5 hours = 7 a.m.'),
      stage('Practice', 10, 'If it is 2 p.m. at Greenwich, find the local time at Kano (about 8°E) and at a place on 60°E.'),
      stage('Conclusion', 5, 'Teacher recaps: 15° = 1 hour; east gains, west loses.'),
    ],
  }),

  note({
    name: 'Business Studies, JSS 3, forms of business: the Nigerian template as a record in capitals, PRESENTATION first over named steps',
    reply: json({
      SUBJECT: 'Business Studies',
      CLASS: 'JSS 3',
      TOPIC: 'Forms of Business Organisation',
      DURATION: '40 minutes',
      'BEHAVIOURAL OBJECTIVES': ['State the features of a sole proprietorship', 'Explain two advantages and two disadvantages of a partnership', 'Differentiate between a private and a public limited company'],
      'INSTRUCTIONAL MATERIALS': 'Chart showing forms of business, a copy of a CAC registration certificate',
      'PREVIOUS KNOWLEDGE': 'Students know some businesses in their area, e.g. provision stores and transport companies.',
      PRESENTATION: [
        { step: 'Step I', title: 'Introduction', time: '5 mins', "teacher's activity": 'Asks students who owns the shop nearest to the school.', "students' activity": 'Students mention their neighbours\' businesses.' },
        { step: 'Step II', title: 'Sole Proprietorship', time: '10 mins', "teacher's activity": 'Explains that it is owned and controlled by one person who bears all the risk (unlimited liability).', "students' activity": 'Give examples: barbing salon, POS operator, mama put.' },
        { step: 'Step III', title: 'Partnership', time: '10 mins', "teacher's activity": 'Explains that it has 2 to 20 partners who share profit in an agreed ratio, e.g. 3:2.', "students' activity": 'Share a profit of ₦250,000 in the ratio 3:2 (₦150,000 and ₦100,000).' },
        { step: 'Step IV', title: 'Limited Liability Companies', time: '8 mins', "teacher's activity": 'Distinguishes Ltd (private, shares not sold to the public) from Plc (public, shares sold on the Nigerian Exchange).', "students' activity": 'Name one Plc they know.' },
      ],
      EVALUATION: { time: '5 mins', questions: ['What is unlimited liability?', 'Give two differences between Ltd and Plc.'] },
      CONCLUSION: 'The teacher summarises the lesson on the board.',
      ASSIGNMENT: 'List five sole proprietorships in your street and what they sell.',
    }),
    looseTitles: true,
    objectives: numbered('State the features of a sole proprietorship', 'Explain two advantages and two disadvantages of a partnership', 'Differentiate between a private and a public limited company'),
    rows: [
      stage('Introduction', 5, 'Asks students who owns the shop nearest to the school.', 'Students mention their neighbours\' businesses.'),
      stage('Sole Proprietorship', 10, 'Explains that it is owned and controlled by one person who bears all the risk (unlimited liability).', 'Give examples: barbing salon, POS operator, mama put.'),
      stage('Partnership', 10, 'Explains that it has 2 to 20 partners who share profit in an agreed ratio, e.g. 3:2.', 'Share a profit of ₦250,000 in the ratio 3:2 (₦150,000 and ₦100,000).'),
      stage('Limited Liability Companies', 8, 'Distinguishes Ltd (private, shares not sold to the public) from Plc (public, shares sold on the Nigerian Exchange).', 'Name one Plc they know.'),
      stage('Evaluation', 5, 'What is unlimited liability?', 'Give two differences between Ltd and Plc.'),
      stage('Conclusion', null, 'The teacher summarises the lesson on the board.'),
    ],
    inNoRow: ['Chart showing forms of business, a copy of a CAC registration certificate', 'Students know some businesses in their area, e.g. provision stores and transport companies.', 'List five sole proprietorships in your street and what they sell.'],
  }),

  note({
    name: 'French, JSS 1, les salutations: a record of activities with time_minutes and a total given apart',
    reply: json({
      lesson_title: 'Les salutations et les présentations',
      level: 'JSS 1',
      language_of_instruction: 'French and English',
      objectives: 'Greet in French at different times of the day, introduce oneself and ask someone\'s name.',
      total_time: '40 minutes',
      activities: [
        { name: 'Échauffement (warm-up)', time_minutes: 5, details: 'Teacher greets: « Bonjour la classe ! » Students answer: « Bonjour madame ! »' },
        { name: 'Les salutations', time_minutes: 10, details: 'Bonjour (good morning/afternoon), Bonsoir (good evening), Salut (hi, to friends), Au revoir (goodbye), À demain (see you tomorrow).' },
        { name: 'Se présenter', time_minutes: 10, details: 'Je m\'appelle Fatima. Comment tu t\'appelles ? Comment ça va ? – Ça va bien, merci.' },
        { name: 'Dialogue en paires', time_minutes: 10, details: 'Students act a dialogue: Élève A: « Salut ! Je m\'appelle Emeka. » Élève B: « Enchantée ! Moi, c\'est Ngozi. »' },
        { name: 'Évaluation', time_minutes: 5, details: 'Say in French: Good evening, sir. My name is … Goodbye, see you tomorrow.' },
      ],
      homework: 'Write a five-line dialogue between two friends meeting at the market.',
    }),
    objectives: numbered('Greet in French at different times of the day, introduce oneself and ask someone\'s name.'),
    rows: [
      stage('Échauffement (warm-up)', 5, 'Teacher greets: « Bonjour la classe ! » Students answer: « Bonjour madame ! »'),
      stage('Les salutations', 10, 'Bonjour (good morning/afternoon), Bonsoir (good evening), Salut (hi, to friends), Au revoir (goodbye), À demain (see you tomorrow).'),
      stage('Se présenter', 10, 'Je m\'appelle Fatima. Comment tu t\'appelles ? Comment ça va ? – Ça va bien, merci.'),
      stage('Dialogue en paires', 10, 'Students act a dialogue: Élève A: « Salut ! Je m\'appelle Emeka. » Élève B: « Enchantée ! Moi, c\'est Ngozi. »'),
      stage('Évaluation', 5, 'Say in French: Good evening, sir. My name is … Goodbye, see you tomorrow.'),
    ],
    inNoRow: ['Write a five-line dialogue between two friends meeting at the market.'],
  }),

  note({
    name: 'Cultural and Creative Arts, Primary 6, tie and dye: a fenced record of stages, a procedure stage holding numbered steps',
    reply: [
      '```json',
      json({
        topic: 'Tie and Dye (Adire)',
        class: 'Primary 6',
        subject: 'Cultural and Creative Arts',
        duration: '40 min',
        learning_objectives: ['mention the materials for tie and dye', 'tie a cloth using the marble and fold methods', 'dye and dry the cloth safely'],
        materials: ['White cotton cloth (1 yard)', 'Rubber bands and raffia', 'Vat dye, caustic soda and hydrosulphite', 'Rubber gloves, bucket and stirring stick'],
        stages: [
          { name: 'Introduction', duration: '5 min', notes: 'Teacher displays adire cloth from Abeokuta and asks pupils where they have seen it.' },
          {
            name: 'Procedure',
            duration: '20 min',
            steps: [
              '1. Wash and dry the white cloth to remove starch.',
              '2. Tie marbles or stones into the cloth with rubber bands, or fold and tie tightly with raffia.',
              '3. Teacher dissolves the dye with caustic soda and hydrosulphite in warm water (pupils wear gloves and stand back).',
              '4. Soak the tied cloth in the dye for 15 minutes, then rinse in cold water.',
              '5. Untie and spread the cloth to dry in the shade.',
            ],
          },
          { name: 'Display and Appraisal', duration: '10 min', notes: 'Groups hang their cloths; the class talks about the patterns and colours.' },
          { name: 'Evaluation', duration: '5 min', notes: 'Name three materials for tie and dye. Why must we wear gloves?' },
        ],
        reference: 'Cultural and Creative Arts for Primary Schools, Book 6, pp. 40–43',
      }),
      '```',
    ].join('\n'),
    objectives: numbered('mention the materials for tie and dye', 'tie a cloth using the marble and fold methods', 'dye and dry the cloth safely'),
    rows: [
      stage('Introduction', 5, 'Teacher displays adire cloth from Abeokuta and asks pupils where they have seen it.'),
      stage('Procedure', 20,
        'Wash and dry the white cloth to remove starch.',
        'Tie marbles or stones into the cloth with rubber bands, or fold and tie tightly with raffia.',
        'Teacher dissolves the dye with caustic soda and hydrosulphite in warm water (pupils wear gloves and stand back).',
        'Soak the tied cloth in the dye for 15 minutes, then rinse in cold water.',
        'Untie and spread the cloth to dry in the shade.'),
      stage('Display and Appraisal', 10, 'Groups hang their cloths; the class talks about the patterns and colours.'),
      stage('Evaluation', 5, 'Name three materials for tie and dye. Why must we wear gloves?'),
    ],
    inNoRow: ['Cultural and Creative Arts for Primary Schools, Book 6, pp. 40–43', 'Rubber bands and raffia'],
  }),
  note({
    name: 'Economics, SS3, national income: a record of stages with duration_minutes and content split into points and working',
    reply: json({
      lesson: {
        subject: 'Economics',
        class: 'SS3',
        topic: 'National Income: Concepts and Measurement',
        duration_minutes: 40,
        entry_behaviour: 'Students can define production and factors of production.',
        objectives: {
          1: 'Define national income',
          2: 'Distinguish between GDP, GNP and NNP',
          3: 'Calculate per capita income',
        },
        stages: [
          { stage_name: 'Introduction', duration_minutes: 5, content: { points: ['Teacher asks: how do we know if Nigeria is richer this year than last year?'] } },
          { stage_name: 'Concepts of National Income', duration_minutes: 12, content: { points: ['GDP: value of all final goods and services produced within a country in a year', 'GNP = GDP + net factor income from abroad', 'NNP = GNP − depreciation (capital consumption allowance)'] } },
          { stage_name: 'Worked Example', duration_minutes: 10, content: { working: ['GDP = ₦250 trillion; net factor income from abroad = −₦5 trillion', 'GNP = ₦250tn + (−₦5tn) = ₦245tn', 'Depreciation = ₦15tn, so NNP = ₦245tn − ₦15tn = ₦230tn', 'Per capita income = ₦230tn ÷ 230 million people = ₦1,000,000'] } },
          { stage_name: 'Methods of Measurement', duration_minutes: 8, content: { points: ['Output (product) method', 'Income method', 'Expenditure method: Y = C + I + G + (X − M)'] } },
          { stage_name: 'Evaluation', duration_minutes: 5, content: { points: ['Why is GNP lower than GDP for Nigeria?', 'State two problems of measuring national income.'] } },
        ],
        assignment: 'Read pages 212–218 of your Economics textbook on the uses of national income statistics.',
      },
    }),
    objectives: numbered('Define national income', 'Distinguish between GDP, GNP and NNP', 'Calculate per capita income'),
    rows: [
      stage('Introduction', 5, 'Teacher asks: how do we know if Nigeria is richer this year than last year?'),
      stage('Concepts of National Income', 12, 'GDP: value of all final goods and services produced within a country in a year', 'GNP = GDP + net factor income from abroad', 'NNP = GNP − depreciation (capital consumption allowance)'),
      stage('Worked Example', 10,
        'GDP = ₦250 trillion; net factor income from abroad = −₦5 trillion',
        'GNP = ₦250tn + (−₦5tn) = ₦245tn',
        'Depreciation = ₦15tn, so NNP = ₦245tn − ₦15tn = ₦230tn',
        'Per capita income = ₦230tn ÷ 230 million people = ₦1,000,000'),
      stage('Methods of Measurement', 8, 'Output (product) method', 'Income method', 'Expenditure method: Y = C + I + G + (X − M)'),
      stage('Evaluation', 5, 'Why is GNP lower than GDP for Nigeria?', 'State two problems of measuring national income.'),
    ],
    inNoRow: ['Students can define production and factors of production.', 'Read pages 212–218 of your Economics textbook on the uses of national income statistics.'],
  }),
];
