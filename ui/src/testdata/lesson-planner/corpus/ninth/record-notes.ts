// Lesson notes carried as a JSON record of the model's own keys (lesson_plan, activities, stages, steps, time,
// teacher_activity, pupils_activity…), in the languages, arts, humanities, business and skills subjects, Primary 1
// to SS3. They were written without a look at how the planner reads a reply, each with what a teacher wants from it
// set down first, and are kept as a regression set.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_9: CorpusNote[] = [
  note({
    name: 'Hausa, JSS1, greetings (gaisuwa): a lesson_plan record in Hausa with hooked letters and tone marks, objectives as a list and activities with "time", teacher_activity and pupils_activity',
    reply: json({
      lesson_plan: {
        subject: 'Hausa',
        class: 'JSS 1',
        topic: 'Gaisuwa a ƙasar Hausa',
        duration: '40 minutes',
        objectives: [
          'Ɗalibai su iya gaida mutane da safe, da rana da yamma.',
          'Su iya amsa gaisuwar manya cikin ladabi.',
          'Su bambanta gaisuwar abokai da ta manya.',
        ],
        instructional_materials: ['Hoton yara suna gaida iyaye', 'Allo da alli'],
        activities: [
          {
            title: 'Gabatarwa',
            time: '5 mins',
            teacher_activity: 'Malami ya shigo aji ya ce: "Ìnā kwānā?"',
            pupils_activity: 'Ɗalibai sun amsa: "Lāfiyā lau."',
          },
          {
            title: 'Gaisuwar yau da kullum',
            time: '15 mins',
            teacher_activity: 'Malami ya rubuta a allo: Da safe – Ìnā kwānā? / Lāfiyā lau. Da rana – Ìnā wuni? / Lāfiyā. Ga mai aiki – Sannu da aiki! / Yauwa, sannu.',
            pupils_activity: 'Ɗalibai sun maimaita gaisuwa bibbiyu.',
          },
          {
            title: 'Ladabi wajen gaida manya',
            time: '10 mins',
            teacher_activity: 'Malami ya bayyana cewa yaro yakan durƙusa ko ya rusuna idan yana gaida babba, kuma ba ya kallon idonsa kai tsaye.',
            pupils_activity: 'Ɗalibai sun yi wasan kwaikwayo na gaida mahaifi da kaka.',
          },
          {
            title: 'Kimantawa',
            time: '10 mins',
            teacher_activity: 'Malami ya tambaya: 1. Yaya ake gaida mutum da yamma? 2. Me ake cewa mai aiki? 3. Me yaro yake yi idan zai gaida babba?',
            pupils_activity: 'Ɗalibai sun amsa tambayoyin.',
          },
        ],
        assignment: 'Rubuta gaisuwa biyar da ake yi a kasuwa.',
      },
    }),
    objectives: numbered('Ɗalibai su iya gaida mutane da safe, da rana da yamma.', 'Su iya amsa gaisuwar manya cikin ladabi.', 'Su bambanta gaisuwar abokai da ta manya.'),
    rows: [
      stage('Gabatarwa', 5, 'Malami ya shigo aji ya ce: "Ìnā kwānā?"', 'Ɗalibai sun amsa: "Lāfiyā lau."'),
      stage('Gaisuwar yau da kullum', 15,
        'Malami ya rubuta a allo: Da safe – Ìnā kwānā? / Lāfiyā lau. Da rana – Ìnā wuni? / Lāfiyā. Ga mai aiki – Sannu da aiki! / Yauwa, sannu.',
        'Ɗalibai sun maimaita gaisuwa bibbiyu.'),
      stage('Ladabi wajen gaida manya', 10, 'Malami ya bayyana cewa yaro yakan durƙusa ko ya rusuna idan yana gaida babba, kuma ba ya kallon idonsa kai tsaye.',
        'Ɗalibai sun yi wasan kwaikwayo na gaida mahaifi da kaka.'),
      stage('Kimantawa', 10, 'Malami ya tambaya: 1. Yaya ake gaida mutum da yamma? 2. Me ake cewa mai aiki? 3. Me yaro yake yi idan zai gaida babba?', 'Ɗalibai sun amsa tambayoyin.'),
    ],
    inNoRow: ['Hoton yara suna gaida iyaye', 'Rubuta gaisuwa biyar da ake yi a kasuwa.'],
  }),

  note({
    name: 'Business Studies, JSS2, the business letter: a record of stages with "duration" texts, one stage whose unnamed steps carry minutes of their own',
    reply: lines(
      '```json',
      json({
        topic: 'Office Correspondence: The Business Letter',
        class: 'JSS 2',
        subject: 'Business Studies',
        previous_knowledge: 'Students have written informal letters in English Language.',
        stages: [
          { stage: 'Introduction', duration: '5 minutes', steps: ['Show a real letter from a bank to a customer.', 'Ask: how is this different from a letter to your friend?'] },
          {
            stage: 'Presentation',
            steps: [
              { time: '5 mins', activity: 'Explain the parts of a business letter: letterhead, reference, date, inside address, salutation, subject heading, body, complimentary close, signature.' },
              { time: '5 mins', activity: 'Draw the layout of a fully blocked letter on the board and label each part.' },
              { time: '5 mins', activity: 'Explain open punctuation: no commas or full stops outside the body of the letter.' },
            ],
          },
          { stage: 'Guided Practice', duration: '10 minutes', steps: ['In pairs, students write a letter of enquiry to Dangote Flour Mills asking for the price of 50 bags of flour.'] },
          { stage: 'Evaluation', duration: '5 minutes', steps: ['1. List six parts of a business letter.', '2. What is the complimentary close for a letter that begins "Dear Sir"? (Yours faithfully)'] },
          { stage: 'Conclusion', duration: '5 minutes', steps: ['Summarise: a business letter must be brief, clear, courteous and correct.'] },
        ],
        homework: 'Write a letter of complaint to a supplier who delivered damaged goods.',
      }),
      '```',
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Show a real letter from a bank to a customer.', 'Ask: how is this different from a letter to your friend?'),
      stage('Presentation', 15,
        'Explain the parts of a business letter: letterhead, reference, date, inside address, salutation, subject heading, body, complimentary close, signature.',
        'Draw the layout of a fully blocked letter on the board and label each part.', 'Explain open punctuation: no commas or full stops outside the body of the letter.'),
      stage('Guided Practice', 10, 'In pairs, students write a letter of enquiry to Dangote Flour Mills asking for the price of 50 bags of flour.'),
      stage('Evaluation', 5, '1. List six parts of a business letter.', '2. What is the complimentary close for a letter that begins "Dear Sir"? (Yours faithfully)'),
      stage('Conclusion', 5, 'Summarise: a business letter must be brief, clear, courteous and correct.'),
    ],
    inNoRow: ['Students have written informal letters in English Language.', 'Write a letter of complaint to a supplier who delivered damaged goods.'],
  }),

  note({
    name: 'Agricultural skills, Primary 5, simple farm tools: a record with title-case keys, objectives in one string as "(i) …; (ii) …" and a "Procedure" object of steps without minutes',
    reply: json({
      'Lesson Title': 'Simple Farm Tools and Their Uses',
      Class: 'Primary 5',
      Subject: 'Agricultural Science',
      'Behavioural Objectives': 'At the end of the lesson, pupils should be able to: (i) name five simple farm tools; (ii) state one use of each tool; (iii) describe how to care for farm tools.',
      'Instructional Materials': 'Cutlass, hoe, rake, watering can, shovel, wheelbarrow',
      'Entry Behaviour': 'Pupils have seen their parents working on the farm.',
      Procedure: {
        Introduction: 'Teacher asks pupils what their parents use to clear the farm.',
        'Step 1': 'Teacher shows each tool and pupils say its name: cutlass, hoe, rake, watering can, shovel.',
        'Step 2': 'Teacher explains the uses: cutlass for clearing bush, hoe for making ridges and weeding, rake for gathering trash, watering can for watering seedlings, shovel for moving soil.',
        'Step 3': 'Care of tools: wash after use, oil metal parts to stop rust, sharpen blades, keep in a dry store.',
        Evaluation: 'Pupils match pictures of the tools with their uses on the board.',
        Conclusion: 'Teacher and pupils sing "Farmer, farmer, work hard" and pack the tools away.',
      },
      Assignment: 'Draw and label any three farm tools in your notebook.',
    }),
    objectives: numbered('name five simple farm tools', 'state one use of each tool', 'describe how to care for farm tools'),
    rows: [
      stage('Introduction', null, 'Teacher asks pupils what their parents use to clear the farm.'),
      stage('Step 1', null, 'Teacher shows each tool and pupils say its name: cutlass, hoe, rake, watering can, shovel.'),
      stage('Step 2', null,
        'Teacher explains the uses: cutlass for clearing bush, hoe for making ridges and weeding, rake for gathering trash, watering can for watering seedlings, shovel for moving soil.'),
      stage('Step 3', null, 'Care of tools: wash after use, oil metal parts to stop rust, sharpen blades, keep in a dry store.'),
      stage('Evaluation', null, 'Pupils match pictures of the tools with their uses on the board.'),
      stage('Conclusion', null, 'Teacher and pupils sing "Farmer, farmer, work hard" and pack the tools away.'),
    ],
    inNoRow: ['Cutlass, hoe, rake, watering can, shovel, wheelbarrow', 'Pupils have seen their parents working on the farm.', 'Draw and label any three farm tools in your notebook.'],
  }),

  note({
    name: 'Security Education, JSS1, kidnapping and stranger danger: a record whose lesson-development stage holds named steps with minutes of their own',
    reply: json({
      lesson: {
        title: 'Kidnapping: Causes and How to Stay Safe',
        class: 'JSS1',
        duration: '40 mins',
        objectives: 'Students should be able to define kidnapping; list three causes of kidnapping; state five safety tips against kidnapping.',
        stages: [
          { stage: 'Introduction', time: '5 mins', content: 'Teacher tells a short true story of a pupil who refused a lift from a stranger.' },
          {
            stage: 'Lesson Development',
            steps: [
              { step: 'Meaning of kidnapping', time: '5 mins', content: 'Kidnapping is taking a person away by force or by tricks and holding them, often for ransom.' },
              { step: 'Causes', time: '10 mins', content: 'Greed and quick money, unemployment, ritual purposes, poor security in remote areas.' },
              { step: 'Safety tips', time: '10 mins', content: 'Never accept gifts or lifts from strangers; walk in groups; know your parents\' phone numbers by heart; report suspicious people to a teacher or call 112.' },
            ],
          },
          { stage: 'Evaluation', time: '5 mins', content: 'What will you do if a stranger says your mother sent him to pick you from school?' },
          { stage: 'Conclusion', time: '5 mins', content: 'Students recite: "Stay alert, stay in groups, tell an adult."' },
        ],
      },
    }),
    objectives: numbered('define kidnapping', 'list three causes of kidnapping', 'state five safety tips against kidnapping'),
    rows: [
      stage('Introduction', 5, 'Teacher tells a short true story of a pupil who refused a lift from a stranger.'),
      stage('Lesson Development: Meaning of kidnapping', 5, 'Kidnapping is taking a person away by force or by tricks and holding them, often for ransom.'),
      stage('Lesson Development: Causes', 10, 'Greed and quick money, unemployment, ritual purposes, poor security in remote areas.'),
      stage('Lesson Development: Safety tips', 10,
        'Never accept gifts or lifts from strangers; walk in groups; know your parents\' phone numbers by heart; report suspicious people to a teacher or call 112.'),
      stage('Evaluation', 5, 'What will you do if a stranger says your mother sent him to pick you from school?'),
      stage('Conclusion', 5, 'Students recite: "Stay alert, stay in groups, tell an adult."'),
    ],
  }),

  note({
    name: 'History, SS1, the trans-Saharan trade: a record whose objectives are one sentence and whose activities give "minutes" as numbers',
    reply: lines(
      'Here is the lesson plan in JSON:',
      json({
        subject: 'History',
        classLevel: 'SS1',
        topic: 'The Trans-Saharan Trade',
        objectives: 'Students should be able to describe the main trade routes, list the goods exchanged and explain three effects of the trade on the Hausa states and Kanem-Bornu.',
        activities: [
          { name: 'Recap and Introduction', minutes: 5, description: 'Recall the Hausa city-states from last week. Show the map of North Africa and West Africa.' },
          { name: 'Trade Routes', minutes: 10, description: 'Trace the routes: Kano–Ghat–Tripoli; Kukawa–Bilma–Murzuk–Tripoli; Timbuktu–Taghaza–Sijilmasa. The camel, "the ship of the desert", made the crossing possible.' },
          { name: 'Goods of the Trade', minutes: 10, description: 'From the south: gold, kola nuts, leather, slaves, ivory. From the north: salt, horses, swords, glass beads, books and cloth.' },
          { name: 'Effects on West Africa', minutes: 10, description: 'Spread of Islam and Arabic learning; rise of cities like Kano and Katsina; growth of the Kanem-Bornu empire; introduction of new crafts.' },
          { name: 'Evaluation', minutes: 5, description: 'Students answer: 1. Name two routes. 2. Why were camels important? 3. State two effects of the trade.' },
        ],
        reference: 'Osae, T. A. et al., A Short History of West Africa, chapter 4',
      }),
    ),
    objectives: numbered('describe the main trade routes, list the goods exchanged and explain three effects of the trade on the Hausa states and Kanem-Bornu.'),
    rows: [
      stage('Recap and Introduction', 5, 'Recall the Hausa city-states from last week. Show the map of North Africa and West Africa.'),
      stage('Trade Routes', 10, 'Trace the routes: Kano–Ghat–Tripoli; Kukawa–Bilma–Murzuk–Tripoli; Timbuktu–Taghaza–Sijilmasa.',
        'The camel, "the ship of the desert", made the crossing possible.'),
      stage('Goods of the Trade', 10, 'From the south: gold, kola nuts, leather, slaves, ivory. From the north: salt, horses, swords, glass beads, books and cloth.'),
      stage('Effects on West Africa', 10,
        'Spread of Islam and Arabic learning; rise of cities like Kano and Katsina; growth of the Kanem-Bornu empire; introduction of new crafts.'),
      stage('Evaluation', 5, 'Students answer: 1. Name two routes. 2. Why were camels important? 3. State two effects of the trade.'),
    ],
    inNoRow: ['Osae, T. A. et al., A Short History of West Africa, chapter 4'],
  }),

  note({
    name: 'Computer appreciation, Primary 4, parts of a computer: a record whose stages are snake_case keys, each with "time" and teacher/pupils activities',
    looseTitles: true,
    reply: json({
      topic: 'Parts of a Computer',
      class: 'Primary 4',
      subject: 'Computer Studies',
      introduction: {
        time: '5 minutes',
        teacher_activity: 'Teacher points at the computer in the lab and asks pupils to name any part they know.',
        pupils_activity: 'Pupils mention screen, mouse and keyboard.',
      },
      presentation: {
        time: '15 minutes',
        teacher_activity: 'Teacher names and shows the four main parts: the system unit (the brain), the monitor (shows pictures and words), the keyboard (for typing) and the mouse (for pointing and clicking).',
        pupils_activity: 'Pupils touch each part and repeat its name.',
      },
      class_activity: {
        time: '10 minutes',
        teacher_activity: 'Teacher gives each group a worksheet with a picture of a computer.',
        pupils_activity: 'Pupils label the monitor, system unit, keyboard and mouse.',
      },
      evaluation: {
        time: '5 minutes',
        questions: ['Which part is called the brain of the computer?', 'Which part do we use for typing?'],
      },
      conclusion: {
        time: '5 minutes',
        teacher_activity: 'Teacher reminds pupils never to eat or drink near the computer.',
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Teacher points at the computer in the lab and asks pupils to name any part they know.', 'Pupils mention screen, mouse and keyboard.'),
      stage('Presentation', 15,
        'Teacher names and shows the four main parts: the system unit (the brain), the monitor (shows pictures and words), the keyboard (for typing) and the mouse (for pointing and clicking).',
        'Pupils touch each part and repeat its name.'),
      stage('Class activity', 10, 'Teacher gives each group a worksheet with a picture of a computer.', 'Pupils label the monitor, system unit, keyboard and mouse.'),
      stage('Evaluation', 5, 'Which part is called the brain of the computer?', 'Which part do we use for typing?'),
      stage('Conclusion', 5, 'Teacher reminds pupils never to eat or drink near the computer.'),
    ],
  }),

  note({
    name: 'Islamic Religious Studies, JSS3, zakat and its calculation: a lessonPlan record with a separate time allocation naming the stages and a naira working in a list',
    reply: json({
      lessonPlan: {
        topic: 'Zakāt: Meaning, Conditions and Calculation',
        class: 'JSS 3',
        objectives: [
          'explain the meaning of Zakāt as the third pillar of Islam',
          'state the conditions for paying Zakāt (niṣāb and ḥawl)',
          'calculate Zakāt on savings at 2.5%',
        ],
        stages: [
          { name: 'Introduction', content: ['Recite Q 9:60 and ask students who the eight recipients of Zakāt are.'] },
          { name: 'Meaning and Conditions', content: ['Zakāt means purification and growth.', 'It is due on wealth that reaches the niṣāb and is held for one lunar year (ḥawl).'] },
          {
            name: 'Calculating Zakāt',
            content: [
              'Mallam Sani saved ₦400,000 for a full year.',
              'Zakāt = ₦400,000 × 2.5% = ₦10,000',
              'Savings of ₦1,250,000: ₦1,250,000 × 2.5 ÷ 100 = ₦31,250',
            ],
          },
          { name: 'Recipients of Zakāt', content: ['The poor (fuqarā\'), the needy (masākīn), the collectors, those whose hearts are to be won, freeing captives, debtors, in the way of Allah, and the traveller.'] },
          { name: 'Evaluation', content: ['Calculate the Zakāt on ₦640,000 held for one year. (Answer: ₦16,000)'] },
        ],
        timeAllocation: {
          Introduction: '5 minutes',
          'Meaning and Conditions': '10 minutes',
          'Calculating Zakāt': '10 minutes',
          'Recipients of Zakāt': '10 minutes',
          Evaluation: '5 minutes',
        },
        totalTime: '40 minutes',
      },
    }),
    objectives: numbered('explain the meaning of Zakāt as the third pillar of Islam', 'state the conditions for paying Zakāt (niṣāb and ḥawl)', 'calculate Zakāt on savings at 2.5%'),
    rows: [
      stage('Introduction', 5, 'Recite Q 9:60 and ask students who the eight recipients of Zakāt are.'),
      stage('Meaning and Conditions', 10, 'Zakāt means purification and growth.', 'It is due on wealth that reaches the niṣāb and is held for one lunar year (ḥawl).'),
      stage('Calculating Zakāt', 10, 'Mallam Sani saved ₦400,000 for a full year.', 'Zakāt = ₦400,000 × 2.5% = ₦10,000', 'Savings of ₦1,250,000: ₦1,250,000 × 2.5 ÷ 100 = ₦31,250'),
      stage('Recipients of Zakāt', 10,
        'The poor (fuqarā\'), the needy (masākīn), the collectors, those whose hearts are to be won, freeing captives, debtors, in the way of Allah, and the traveller.'),
      stage('Evaluation', 5, 'Calculate the Zakāt on ₦640,000 held for one year. (Answer: ₦16,000)'),
    ],
  }),

  note({
    name: 'Cultural and Creative Arts, Primary 1, primary colours: a record of capitalised keys with a 30-minute time, numbered steps and teacher and pupils lines',
    chosen: 30,
    reply: json({
      Topic: 'Primary Colours',
      Class: 'Primary 1',
      Time: '30 minutes',
      Materials: ['Red, yellow and blue paint', 'Brushes', 'Drawing paper', 'Old newspapers'],
      Steps: [
        { Step: 1, Title: 'Introduction', Duration: '5 minutes', Teacher: 'Shows a red ball, a yellow banana and a blue cup.', Pupils: 'Name the colours they see.' },
        { Step: 2, Title: 'Naming the Primary Colours', Duration: '5 minutes', Teacher: 'Says red, yellow and blue are primary colours: we cannot get them by mixing other colours.', Pupils: 'Say "red, yellow, blue" and point to things of each colour in the class.' },
        { Step: 3, Title: 'Painting', Duration: '15 minutes', Teacher: 'Helps pupils paint a sun (yellow), an apple (red) and the sky (blue).', Pupils: 'Paint the three pictures on their paper.' },
        { Step: 4, Title: 'Show and Tell', Duration: '5 minutes', Teacher: 'Praises every painting.', Pupils: 'Hold up their paintings and name the colours.' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Shows a red ball, a yellow banana and a blue cup.', 'Name the colours they see.'),
      stage('Naming the Primary Colours', 5, 'Says red, yellow and blue are primary colours: we cannot get them by mixing other colours.',
        'Say "red, yellow, blue" and point to things of each colour in the class.'),
      stage('Painting', 15, 'Helps pupils paint a sun (yellow), an apple (red) and the sky (blue).', 'Paint the three pictures on their paper.'),
      stage('Show and Tell', 5, 'Praises every painting.', 'Hold up their paintings and name the colours.'),
    ],
    inNoRow: ['Red, yellow and blue paint', 'Drawing paper'],
  }),
  note({
    name: 'Agricultural Science, SS2, feeding broilers: a record of lesson_steps with step_no, step_title and duration_minutes, nested teacher and students details, and a feed-cost working',
    reply: json({
      lesson: 'Feeding and Management of Broilers',
      class: 'SS2',
      lesson_steps: [
        { step_no: 1, step_title: 'Introduction', duration_minutes: 5, details: { teacher: 'Asks students how many weeks it takes a broiler to be ready for the market.', students: 'Guess between 6 and 8 weeks.' } },
        { step_no: 2, step_title: 'Types of Feed', duration_minutes: 10, details: { teacher: 'Explains broiler starter (0–4 weeks, about 23% crude protein) and broiler finisher (5–8 weeks, about 20% crude protein).', students: 'Copy the table of feeds into their notes.' } },
        {
          step_no: 3,
          step_title: 'Calculating Feed and Cost',
          duration_minutes: 15,
          details: {
            teacher: 'Works the example: 200 birds eat 120 g each a day. Daily feed = 200 × 120 g = 24 kg. Feed for 30 days = 30 × 24 kg = 720 kg. Bags of 25 kg = 720 ÷ 25 = 28.8, so 29 bags. Cost = 29 × ₦14,500 = ₦420,500.',
            students: 'Repeat the working for 350 birds.',
          },
        },
        { step_no: 4, step_title: 'Evaluation', duration_minutes: 10, details: { teacher: 'Asks: State two differences between starter and finisher feed. Why must water never run dry in the pen?', students: 'Answer orally and in writing.' } },
      ],
      materials: ['Bags of broiler starter and finisher', 'Feeders and drinkers'],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Asks students how many weeks it takes a broiler to be ready for the market.', 'Guess between 6 and 8 weeks.'),
      stage('Types of Feed', 10, 'Explains broiler starter (0–4 weeks, about 23% crude protein) and broiler finisher (5–8 weeks, about 20% crude protein).',
        'Copy the table of feeds into their notes.'),
      stage('Calculating Feed and Cost', 15, 'Works the example: 200 birds eat 120 g each a day.', 'Daily feed = 200 × 120 g = 24 kg.', 'Feed for 30 days = 30 × 24 kg = 720 kg.',
        'Bags of 25 kg = 720 ÷ 25 = 28.8, so 29 bags.', 'Cost = 29 × ₦14,500 = ₦420,500.', 'Repeat the working for 350 birds.'),
      stage('Evaluation', 10, 'Asks: State two differences between starter and finisher feed. Why must water never run dry in the pen?', 'Answer orally and in writing.'),
    ],
    inNoRow: ['Bags of broiler starter and finisher', 'Feeders and drinkers'],
  }),
];
