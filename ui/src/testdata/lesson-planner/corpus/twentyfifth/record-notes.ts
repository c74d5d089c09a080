// Records of the model's own keys (lesson_plan, stages, procedure, steps…) in subjects other than mathematics and
// the sciences, Primary 1 to SS3. Written by hand without a look at how the planner reads an answer, as a regression
// set: each truth is what a teacher takes from the note.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_25: CorpusNote[] = [
  note({
    name: 'Social Studies, JSS1, the family: a lesson_plan record of particulars, objectives list and activities with teacher and pupils activities',
    reply: json({
      lesson_plan: {
        subject: 'Social Studies',
        class: 'JSS 1',
        topic: 'The Family',
        duration: '40 minutes',
        objectives: ['define family', 'identify the types of family', 'list three functions of the family'],
        instructional_materials: ['Family photograph', 'Chart showing nuclear and extended families'],
        activities: [
          { title: 'Introduction', time: '5 mins', teacher_activity: 'Shows a family photograph and asks who the people in it are.', pupils_activity: 'Name the father, mother and children in the photograph.' },
          { title: 'Types of Family', time: '15 mins', teacher_activity: 'Explains the nuclear family (father, mother, children) and the extended family (with grandparents, uncles, aunts and cousins).', pupils_activity: 'Draw their own family tree in their notebooks.' },
          { title: 'Functions of the Family', time: '10 mins', teacher_activity: 'Lists the functions: provision of food, shelter and clothing; education; moral training; love and security.', pupils_activity: 'Give examples of what their parents do for them.' },
          { title: 'Evaluation', time: '10 mins', teacher_activity: 'Asks: What is a family? Mention two types of family.', pupils_activity: 'Answer the questions orally and in writing.' },
        ],
        assignment: 'Write five members of your extended family and how they are related to you.',
      },
    }),
    objectives: numbered('define family', 'identify the types of family', 'list three functions of the family'),
    rows: [
      stage('Introduction', 5, 'Shows a family photograph and asks who the people in it are.', 'Name the father, mother and children in the photograph.'),
      stage('Types of Family', 15, 'Explains the nuclear family (father, mother, children) and the extended family (with grandparents, uncles, aunts and cousins).', 'Draw their own family tree in their notebooks.'),
      stage('Functions of the Family', 10, 'Lists the functions: provision of food, shelter and clothing; education; moral training; love and security.', 'Give examples of what their parents do for them.'),
      stage('Evaluation', 10, 'Asks: What is a family? Mention two types of family.', 'Answer the questions orally and in writing.'),
    ],
    inNoRow: ['Family photograph', 'Write five members of your extended family and how they are related to you.'],
  }),

  note({
    name: 'IRS, JSS2, conditions of salat: a record of stages where the presentation holds named timed steps after an introduction',
    reply: json({
      lessonPlan: {
        subject: 'Islamic Religious Studies',
        class: 'JSS 2',
        topic: 'Shurut as-Salat (Conditions of Prayer)',
        previous_knowledge: 'Students can recite Suratul Fatiha and know the five daily prayers.',
        stages: [
          { stage: 'Introduction', duration: '5 minutes', activity: 'Teacher asks students to name the five daily prayers and their times.' },
          {
            stage: 'Presentation',
            steps: [
              { name: 'Meaning of Shurut', time: '8 mins', content: 'Shurut are the conditions that must be met before salat is valid; without them the prayer is not accepted.' },
              { name: 'The Conditions Listed', time: '12 mins', content: 'Islam, sanity, maturity (bulugh), purity (taharah), covering the awrah, facing the Qiblah and entry of the prayer time.' },
              { name: 'Things that Nullify Wudu', time: '7 mins', content: 'Passing wind, urine or faeces, deep sleep, loss of consciousness and bleeding (according to some scholars).' },
            ],
          },
          { stage: 'Evaluation', duration: '8 minutes', questions: ['What is the meaning of shurut as-salat?', 'List four conditions of salat.'] },
        ],
        assignment: 'Memorise the conditions of salat in Arabic.',
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Teacher asks students to name the five daily prayers and their times.'),
      stage('Presentation: Meaning of Shurut', 8, 'Shurut are the conditions that must be met before salat is valid; without them the prayer is not accepted.'),
      stage('Presentation: The Conditions Listed', 12, 'Islam, sanity, maturity (bulugh), purity (taharah), covering the awrah, facing the Qiblah and entry of the prayer time.'),
      stage('Presentation: Things that Nullify Wudu', 7, 'Passing wind, urine or faeces, deep sleep, loss of consciousness and bleeding (according to some scholars).'),
      stage('Evaluation', 8, 'What is the meaning of shurut as-salat?', 'List four conditions of salat.'),
    ],
    inNoRow: ['Students can recite Suratul Fatiha and know the five daily prayers.', 'Memorise the conditions of salat in Arabic.'],
  }),

  note({
    name: 'Security Education, JSS3, kidnapping awareness: stage keys with minutes, a presentation of unnamed numbered steps',
    reply: json({
      Topic: 'Kidnapping: Signs, Prevention and Response',
      Class: 'JSS3',
      Introduction: { minutes: 5, teacher: 'Reads a short newspaper report of a school kidnapping and asks how the students feel.', students: 'Share their feelings and what they have heard.' },
      Presentation: [
        { step: 1, minutes: 10, activity: 'Teacher explains kidnapping as the unlawful taking away of a person by force or deceit, usually for ransom.' },
        { step: 2, minutes: 10, activity: 'Class lists warning signs: strangers offering lifts or gifts, unknown vehicles parked near the school, people asking about pupils’ routines.' },
        { step: 3, minutes: 8, activity: 'Safety rules: walk in groups, never accept lifts from strangers, report suspicious persons to a teacher, know the emergency numbers 112 and 199.' },
      ],
      Conclusion: { minutes: 7, teacher: 'Summarises the safety rules and asks students to act what they would do if a stranger approached them.', students: 'Role-play saying NO, running away and telling an adult.' },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Reads a short newspaper report of a school kidnapping and asks how the students feel.', 'Share their feelings and what they have heard.'),
      stage('Presentation: Step 1', 10, 'Teacher explains kidnapping as the unlawful taking away of a person by force or deceit, usually for ransom.'),
      stage('Presentation: Step 2', 10, 'Class lists warning signs: strangers offering lifts or gifts, unknown vehicles parked near the school, people asking about pupils’ routines.'),
      stage('Presentation: Step 3', 8, 'Safety rules: walk in groups, never accept lifts from strangers, report suspicious persons to a teacher, know the emergency numbers 112 and 199.'),
      stage('Conclusion', 7, 'Summarises the safety rules and asks students to act what they would do if a stranger approached them.', 'Role-play saying NO, running away and telling an adult.'),
    ],
  }),

  note({
    name: 'Agricultural Science, Primary 3, simple farm tools: a record with entry behaviour, materials and lesson_steps of numbers, titles and duration_minutes',
    reply: json({
      subject: 'Basic Science and Technology (Agriculture)',
      class: 'Primary 3',
      topic: 'Simple Farm Tools',
      entry_behaviour: 'Pupils have seen their parents use hoes and cutlasses on the farm.',
      instructional_materials: ['Hoe', 'Cutlass', 'Rake', 'Watering can', 'Hand trowel'],
      lesson_steps: [
        { step_no: 1, title: 'Introduction', duration_minutes: 5, teacher: 'Displays the real tools on the table and asks pupils to name any they know.', pupils: 'Name the tools they have seen at home.' },
        { step_no: 2, title: 'Names of Farm Tools', duration_minutes: 10, teacher: 'Holds up each tool, says its name and writes it on the board: hoe, cutlass, rake, watering can, hand trowel.', pupils: 'Repeat the names and copy them.' },
        { step_no: 3, title: 'Uses of the Tools', duration_minutes: 10, teacher: 'Demonstrates: the hoe for making ridges, the cutlass for clearing grass, the watering can for watering seedlings.', pupils: 'Take turns to show how each tool is used.' },
        { step_no: 4, title: 'Care of Farm Tools', duration_minutes: 8, teacher: 'Explains: wash tools after use, oil metal parts to prevent rust, keep them in a dry store.', pupils: 'Clean and oil a cutlass in groups.' },
        { step_no: 5, title: 'Evaluation', duration_minutes: 7, teacher: 'Asks: Which tool do we use to water plants? How do we stop tools from rusting?', pupils: 'Answer the questions.' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Displays the real tools on the table and asks pupils to name any they know.', 'Name the tools they have seen at home.'),
      stage('Names of Farm Tools', 10, 'Holds up each tool, says its name and writes it on the board: hoe, cutlass, rake, watering can, hand trowel.', 'Repeat the names and copy them.'),
      stage('Uses of the Tools', 10, 'Demonstrates: the hoe for making ridges, the cutlass for clearing grass, the watering can for watering seedlings.', 'Take turns to show how each tool is used.'),
      stage('Care of Farm Tools', 8, 'Explains: wash tools after use, oil metal parts to prevent rust, keep them in a dry store.', 'Clean and oil a cutlass in groups.'),
      stage('Evaluation', 7, 'Asks: Which tool do we use to water plants? How do we stop tools from rusting?', 'Answer the questions.'),
    ],
    inNoRow: ['Pupils have seen their parents use hoes and cutlasses on the farm.'],
  }),

  note({
    name: 'Computer Studies, JSS1, parts of a computer: a record whose content keys name the stages, objectives in one string with roman numerals',
    reply: json({
      lesson: {
        title: 'Parts of a Computer',
        level: 'JSS 1',
        objectives: 'Students should be able to: (i) name the main parts of a computer; (ii) state the function of each part; (iii) identify input and output devices.',
        content: {
          introduction: 'The teacher points to the computer in the lab and asks students what they use it for at home or in a business centre.',
          development: [
            'The system unit holds the CPU, which processes data; it is the "brain" of the computer.',
            'The monitor displays output; the keyboard and mouse are input devices.',
            'The printer gives a hard copy; the speaker gives sound output.',
            'Students come out in turns to label a chart of the computer.',
          ],
          conclusion: 'The teacher revises the parts and asks: Which part is the brain of the computer? Name two input devices.',
        },
      },
    }),
    looseTitles: true,
    objectives: numbered('name the main parts of a computer', 'state the function of each part', 'identify input and output devices.'),
    rows: [
      stage('Introduction', null, 'The teacher points to the computer in the lab and asks students what they use it for at home or in a business centre.'),
      stage('Development', null, 'The system unit holds the CPU, which processes data; it is the "brain" of the computer.', 'The monitor displays output; the keyboard and mouse are input devices.', 'The printer gives a hard copy; the speaker gives sound output.', 'Students come out in turns to label a chart of the computer.'),
      stage('Conclusion', null, 'The teacher revises the parts and asks: Which part is the brain of the computer? Name two input devices.'),
    ],
  }),

  note({
    name: 'Business Studies, JSS2, office equipment: a top-level list of phases in a code fence, with chatter before and after',
    reply: lines(
      'Here is a well-structured lesson plan for your JSS2 Business Studies class:',
      '',
      '```json',
      json([
        { phase: 'Set Induction', mins: 5, teacher_does: 'Brings a calculator, a stapler and a picture of a photocopier to class.', students_do: 'Say where they have seen each item used.' },
        { phase: 'Office Equipment and Their Uses', mins: 15, teacher_does: 'Explains each: computer (typing and storing records), photocopier (making copies), franking machine (stamping mail), filing cabinet (keeping files).', students_do: 'Copy a table of equipment and uses.' },
        { phase: 'Cost and Choice', mins: 10, teacher_does: 'Compares costs: a photocopier at ₦850,000 and a typewriter at ₦120,000; difference = ₦850,000 − ₦120,000 = ₦730,000.', students_do: 'Discuss why a small office may still buy the cheaper item.' },
        { phase: 'Closure', mins: 10, teacher_does: 'Asks students to match five pieces of equipment to their uses on the board.', students_do: 'Match them and copy the corrected work.' },
      ]),
      '```',
      '',
      'Feel free to adjust the timing to suit your class. Let me know if you want an assessment sheet!',
    ),
    objectives: null,
    rows: [
      stage('Set Induction', 5, 'Brings a calculator, a stapler and a picture of a photocopier to class.', 'Say where they have seen each item used.'),
      stage('Office Equipment and Their Uses', 15, 'Explains each: computer (typing and storing records), photocopier (making copies), franking machine (stamping mail), filing cabinet (keeping files).', 'Copy a table of equipment and uses.'),
      stage('Cost and Choice', 10, 'Compares costs: a photocopier at ₦850,000 and a typewriter at ₦120,000; difference = ₦850,000 − ₦120,000 = ₦730,000.', 'Discuss why a small office may still buy the cheaper item.'),
      stage('Closure', 10, 'Asks students to match five pieces of equipment to their uses on the board.', 'Match them and copy the corrected work.'),
    ],
    inNoRow: ['Here is a well-structured lesson plan for your JSS2 Business Studies class:', 'Feel free to adjust the timing to suit your class. Let me know if you want an assessment sheet!'],
  }),

  note({
    name: 'Literature in English, SS2, "Telephone Conversation": a lessonPlan record with objectives split by semicolons and a procedure of stages',
    reply: json({
      lessonPlan: {
        subject: 'Literature in English',
        class: 'SS2',
        text: 'Telephone Conversation by Wole Soyinka',
        learningObjectives: 'identify irony in the poem; explain how the poet uses satire; discuss the theme of racial prejudice',
        procedure: [
          { stage: 'Reading of the Poem', duration: '10 min', description: 'The teacher reads the poem aloud; two students then read the landlady’s and the speaker’s lines as a dialogue.' },
          { stage: 'Irony and Satire', duration: '12 min', description: 'Discuss lines such as "HOW DARK?" and "West African sepia": the landlady’s politeness hides prejudice, and the speaker mocks her with exaggerated detail.' },
          { stage: 'Theme of Racial Prejudice', duration: '10 min', description: 'Students give examples from the poem showing that the landlady judges the speaker by skin colour alone.' },
          { stage: 'Evaluation', duration: '8 min', description: 'Write one paragraph on how Soyinka uses irony to expose racism.' },
        ],
        reference: 'Exam Focus Literature in English, pp. 142–150',
      },
    }),
    objectives: numbered('identify irony in the poem', 'explain how the poet uses satire', 'discuss the theme of racial prejudice'),
    rows: [
      stage('Reading of the Poem', 10, 'The teacher reads the poem aloud; two students then read the landlady’s and the speaker’s lines as a dialogue.'),
      stage('Irony and Satire', 12, 'Discuss lines such as "HOW DARK?" and "West African sepia": the landlady’s politeness hides prejudice, and the speaker mocks her with exaggerated detail.'),
      stage('Theme of Racial Prejudice', 10, 'Students give examples from the poem showing that the landlady judges the speaker by skin colour alone.'),
      stage('Evaluation', 8, 'Write one paragraph on how Soyinka uses irony to expose racism.'),
    ],
    inNoRow: ['Exam Focus Literature in English, pp. 142–150'],
  }),

  note({
    name: 'Cultural and Creative Arts, Primary 2, primary colours: a record of stages without minutes and a time_allocation record naming them',
    reply: json({
      particulars: { subject: 'Cultural and Creative Arts', class: 'Primary 2', topic: 'Primary Colours', duration: '40 minutes', week: 4 },
      time_allocation: { Introduction: '5 minutes', 'Colour Mixing': '15 minutes', 'Colouring Activity': '15 minutes', Display: '5 minutes' },
      teaching_aids: ['Red, yellow and blue poster paint', 'Brushes', 'Plates for mixing', 'Drawing books'],
      stages: [
        { name: 'Introduction', what_teacher_does: 'Shows a red ball, a yellow banana and a blue bag, and asks pupils to name the colours.', what_pupils_do: 'Name the colours and point to things of the same colour in the class.' },
        { name: 'Colour Mixing', what_teacher_does: 'Mixes the colours in front of the class: red + yellow = orange, yellow + blue = green, red + blue = purple.', what_pupils_do: 'Mix the colours on their plates and call out the new colour.' },
        { name: 'Colouring Activity', what_teacher_does: 'Gives each pupil an outline of a hibiscus flower with leaves.', what_pupils_do: 'Paint the flower red and the leaves green with colours they mixed.' },
        { name: 'Display', what_teacher_does: 'Pins the best works on the wall and praises every pupil.', what_pupils_do: 'Clap for one another and tidy up.' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Shows a red ball, a yellow banana and a blue bag, and asks pupils to name the colours.', 'Name the colours and point to things of the same colour in the class.'),
      stage('Colour Mixing', 15, 'Mixes the colours in front of the class: red + yellow = orange, yellow + blue = green, red + blue = purple.', 'Mix the colours on their plates and call out the new colour.'),
      stage('Colouring Activity', 15, 'Gives each pupil an outline of a hibiscus flower with leaves.', 'Paint the flower red and the leaves green with colours they mixed.'),
      stage('Display', 5, 'Pins the best works on the wall and praises every pupil.', 'Clap for one another and tidy up.'),
    ],
    inNoRow: ['Red, yellow and blue poster paint'],
  }),
];
