// Tenth regression set, mathematics and the sciences: answers carried as a JSON record of the model's own keys
// (lesson_plan, stages, procedure, steps keyed by name, teacher's and pupils' activities, minutes as numbers or
// words, labels in Hausa). Written by hand without a look at how the planner reads answers, each with what a
// teacher wants from it, so that the reading can be measured fresh.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_10: CorpusNote[] = [
  note({
    name: 'Mathematics, SS 1, quadratic equations by factorisation: a lesson_plan record with activities of teacher and student sides',
    reply: json({
      lesson_plan: {
        subject: 'Mathematics',
        class: 'SS 1',
        topic: 'Solving Quadratic Equations by Factorisation',
        duration: '40 minutes',
        objectives: [
          'Factorise quadratic expressions of the form ax² + bx + c',
          'Solve quadratic equations by factorisation',
          'Check their roots by substitution',
        ],
        activities: [
          { title: 'Introduction', duration: '5 minutes', teacher_activity: 'Revises factorisation of x² + 5x + 6 = (x + 2)(x + 3).', student_activity: 'Students factorise x² − 7x + 12.' },
          { title: 'Explanation', duration: '15 minutes', teacher_activity: 'Solves x² − 5x + 6 = 0: (x − 2)(x − 3) = 0, so x = 2 or x = 3.', student_activity: 'Students copy the steps and ask questions.' },
          { title: 'Guided Practice', duration: '12 minutes', teacher_activity: 'Gives 2x² + x − 6 = 0 and moves round to help.', student_activity: 'Students solve in pairs: (2x − 3)(x + 2) = 0, x = 3/2 or x = −2.' },
          { title: 'Evaluation', duration: '8 minutes', teacher_activity: 'Asks students to solve x² − 9 = 0 and x² + 4x = 0.', student_activity: 'Students write answers on mini whiteboards.' },
        ],
        assignment: 'Solve 3x² − 10x + 8 = 0 and check your roots.',
      },
    }),
    objectives: numbered('Factorise quadratic expressions of the form ax² + bx + c', 'Solve quadratic equations by factorisation', 'Check their roots by substitution'),
    inNoRow: ['Solve 3x² − 10x + 8 = 0 and check your roots'],
    rows: [
      stage('Introduction', 5, 'Revises factorisation of x² + 5x + 6 = (x + 2)(x + 3)', 'Students factorise x² − 7x + 12'),
      stage('Explanation', 15, 'Solves x² − 5x + 6 = 0: (x − 2)(x − 3) = 0, so x = 2 or x = 3', 'Students copy the steps and ask questions'),
      stage('Guided Practice', 12, 'Gives 2x² + x − 6 = 0 and moves round to help', 'Students solve in pairs: (2x − 3)(x + 2) = 0, x = 3/2 or x = −2'),
      stage('Evaluation', 8, 'Asks students to solve x² − 9 = 0 and x² + 4x = 0', 'Students write answers on mini whiteboards'),
    ],
  }),

  note({
    name: 'Basic Science, Primary 4, states of matter: a stages record with "time" in mins, teacher and pupils keys, and materials apart',
    reply: json({
      topic: 'States of Matter',
      class: 'Primary 4',
      instructional_materials: ['Ice block', 'Kettle of water', 'Stone', 'Balloon'],
      previous_knowledge: 'Pupils have seen ice melt in a cup of water.',
      stages: [
        { stage: 'Introduction', time: '5 mins', teacher: 'Shows an ice block, water and a balloon.', pupils: 'Pupils touch each one and say how it feels.' },
        { stage: 'Solids, liquids and gases', time: '15 mins', teacher: 'Explains that a solid has a fixed shape, a liquid takes the shape of its container, and a gas fills any space.', pupils: 'Pupils sort pictures into solid, liquid and gas.' },
        { stage: 'Change of state', time: '10 mins', teacher: 'Heats ice in a tin: ice → water → steam.', pupils: 'Pupils watch from a safe distance and say what they see.' },
        { stage: 'Evaluation', time: '10 mins', teacher: 'Asks: give two examples each of solids, liquids and gases.', pupils: 'Pupils answer in their notebooks.' },
      ],
    }),
    objectives: null,
    inNoRow: ['Pupils have seen ice melt in a cup of water'],
    rows: [
      stage('Introduction', 5, 'Shows an ice block, water and a balloon', 'Pupils touch each one and say how it feels'),
      stage('Solids, liquids and gases', 15, 'Explains that a solid has a fixed shape, a liquid takes the shape of its container, and a gas fills any space', 'Pupils sort pictures into solid, liquid and gas'),
      stage('Change of state', 10, 'Heats ice in a tin: ice → water → steam', 'Pupils watch from a safe distance and say what they see'),
      stage('Evaluation', 10, 'Asks: give two examples each of solids, liquids and gases', 'Pupils answer in their notebooks'),
    ],
  }),

  note({
    name: 'Physics, SS 3, radioactivity and half-life: a plan record whose procedure is numbered steps with minutes as numbers',
    reply: json({
      plan: {
        title: 'Radioactivity: Half-Life',
        level: 'SS3',
        period: 'Double period (60 minutes)',
        goals: 'Students should be able to: define half-life; calculate the mass of a radioactive sample left after a given time.',
        procedure: [
          { step: 1, name: 'Recall', minutes: 5, content: 'Recall alpha, beta and gamma radiation and their charges.' },
          { step: 2, name: 'Meaning of half-life', minutes: 10, content: 'Half-life is the time taken for half the atoms of a radioactive sample to decay.' },
          { step: 3, name: 'Dice simulation', minutes: 20, content: 'Each group throws 100 dice; remove every six after each throw and record the number left. Plot number left against throw.' },
          { step: 4, name: 'Calculations', minutes: 15, content: 'A 80 g sample has a half-life of 5 days. After 15 days: 80 → 40 → 20 → 10 g. Mass left = 80 × (1/2)^3 = 10 g.' },
          { step: 5, name: 'Conclusion', minutes: 10, content: 'Students state the formula N = N₀(1/2)^(t/T) and solve one past WAEC question.' },
        ],
      },
    }),
    chosen: 60,
    objectives: numbered('define half-life', 'calculate the mass of a radioactive sample left after a given time'),
    rows: [
      stage('Recall', 5, 'Recall alpha, beta and gamma radiation and their charges'),
      stage('Meaning of half-life', 10, 'Half-life is the time taken for half the atoms of a radioactive sample to decay'),
      stage('Dice simulation', 20, 'Each group throws 100 dice; remove every six after each throw and record the number left', 'Plot number left against throw'),
      stage('Calculations', 15, 'A 80 g sample has a half-life of 5 days. After 15 days: 80 → 40 → 20 → 10 g', 'Mass left = 80 × (1/2)^3 = 10 g'),
      stage('Conclusion', 10, 'Students state the formula N = N₀(1/2)^(t/T) and solve one past WAEC question'),
    ],
  }),

  note({
    name: 'Computer Studies, SS 1, spreadsheet formulas: a record in PascalCase with steps keyed Step1, Step2 and a TimeAllocated field',
    reply: json({
      Subject: 'Computer Studies',
      Class: 'SS1',
      Topic: 'Using Formulas in a Spreadsheet',
      LessonObjectives: '1) Enter a formula in a cell. 2) Use SUM and AVERAGE. 3) Copy a formula with the fill handle.',
      Resources: 'Computer laboratory, projector, Microsoft Excel or LibreOffice Calc',
      LessonDevelopment: {
        Step1: { Title: 'Entry', TimeAllocated: '5 Minutes', Activity: 'Teacher opens a sheet of students\' test scores and asks how to add them quickly.' },
        Step2: { Title: 'Writing a formula', TimeAllocated: '10 Minutes', Activity: 'A formula starts with =. Example: =B2+C2+D2 adds three cells. Operators: + − * / ^' },
        Step3: { Title: 'Functions', TimeAllocated: '10 Minutes', Activity: '=SUM(B2:D2) adds a range; =AVERAGE(B2:D2) finds the mean; =MAX and =MIN find the highest and lowest.' },
        Step4: { Title: 'Hands-on', TimeAllocated: '10 Minutes', Activity: 'Students type the scores of five classmates and find each total and average, then drag the fill handle down.' },
        Step5: { Title: 'Assessment', TimeAllocated: '5 Minutes', Activity: 'What is the result of =2^3*2 ? (Answer: 16)' },
      },
    }),
    objectives: numbered('Enter a formula in a cell', 'Use SUM and AVERAGE', 'Copy a formula with the fill handle'),
    inNoRow: ['Computer laboratory, projector, Microsoft Excel or LibreOffice Calc'],
    rows: [
      stage('Entry', 5, "Teacher opens a sheet of students' test scores and asks how to add them quickly"),
      stage('Writing a formula', 10, 'A formula starts with =. Example: =B2+C2+D2 adds three cells', 'Operators: + − * / ^'),
      stage('Functions', 10, '=SUM(B2:D2) adds a range; =AVERAGE(B2:D2) finds the mean; =MAX and =MIN find the highest and lowest'),
      stage('Hands-on', 10, 'Students type the scores of five classmates and find each total and average, then drag the fill handle down'),
      stage('Assessment', 5, 'What is the result of =2^3*2 ? (Answer: 16)'),
    ],
  }),

  note({
    name: 'Biology, SS 2, food tests practical: a record with materials, procedure and observation sections and their minutes',
    reply: lines(
      'Here is the lesson plan in JSON:',
      json({
        practical: 'Food Tests for Starch, Reducing Sugar, Protein and Fat',
        class: 'SS 2',
        duration_minutes: 40,
        materials: ['Iodine solution', "Benedict's solution", 'Millon\'s reagent', 'Test tubes', 'Bunsen burner', 'Yam, glucose, egg white, groundnut oil'],
        sections: [
          { heading: 'Introduction', mins: 5, text: 'Teacher asks: how can we know that yam contains starch without eating it?' },
          { heading: 'Procedure', mins: 20, text: "1. Starch: add 2 drops of iodine to yam paste.\n2. Reducing sugar: heat glucose solution with Benedict's solution for 5 minutes in a water bath.\n3. Protein: add Millon's reagent to egg white and warm gently.\n4. Fat: rub groundnut oil on paper and hold it to the light." },
          { heading: 'Observation', mins: 10, text: 'Starch: blue-black colour. Reducing sugar: brick-red precipitate. Protein: white precipitate turns red. Fat: translucent spot on paper.' },
          { heading: 'Conclusion', mins: 5, text: 'Each food substance has its own test and colour change.' },
        ],
      }),
    ),
    objectives: null,
    inNoRow: ['Iodine solution'],
    rows: [
      stage('Introduction', 5, 'Teacher asks: how can we know that yam contains starch without eating it?'),
      stage('Procedure', 20, '1. Starch: add 2 drops of iodine to yam paste', "2. Reducing sugar: heat glucose solution with Benedict's solution for 5 minutes in a water bath", '4. Fat: rub groundnut oil on paper and hold it to the light'),
      stage('Observation', 10, 'Starch: blue-black colour. Reducing sugar: brick-red precipitate. Protein: white precipitate turns red. Fat: translucent spot on paper'),
      stage('Conclusion', 5, 'Each food substance has its own test and colour change'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 2, telling time by the hour: a record with Hausa labels (Manufa, Matakai, Lokaci: minti)',
    reply: json({
      Darasi: 'Lissafi',
      Aji: 'Primary 2',
      Maudu: "Karanta agogo (Telling the time by the o'clock)",
      Manufa: ['Yara su iya karanta agogo a kan awa guda', "Yara su iya zana hannayen agogo don nuna 3 o'clock"],
      Kayan_Koyarwa: 'Agogon kwali, agogon bango',
      Matakai: [
        { Mataki: 'Gabatarwa', Lokaci: 'minti 5', Malami: 'Malami ya nuna agogon bango ya tambayi yara: karfe nawa ne yanzu?', Dalibai: 'Yara su fadi abin da suka gani.' },
        { Mataki: 'Koyarwa', Lokaci: 'minti 15', Malami: "Babban hannu a kan 12, karamin hannu a kan 3: 3 o'clock.", Dalibai: 'Yara su juya hannayen agogon kwali.' },
        { Mataki: 'Aiki a aji', Lokaci: 'minti 10', Malami: "Malami ya fadi lokaci: 7 o'clock, 11 o'clock.", Dalibai: 'Yara su nuna lokacin a agogon kwalinsu.' },
        { Mataki: 'Kimantawa', Lokaci: 'minti 10', Malami: 'Malami ya zana agogo uku a allo.', Dalibai: 'Yara su rubuta lokacin kowane agogo.' },
      ],
    }),
    objectives: numbered('Yara su iya karanta agogo a kan awa guda', "Yara su iya zana hannayen agogo don nuna 3 o'clock"),
    inNoRow: ['Agogon kwali, agogon bango'],
    rows: [
      stage('Gabatarwa', 5, 'Malami ya nuna agogon bango ya tambayi yara: karfe nawa ne yanzu?', 'Yara su fadi abin da suka gani'),
      stage('Koyarwa', 15, "Babban hannu a kan 12, karamin hannu a kan 3: 3 o'clock", 'Yara su juya hannayen agogon kwali'),
      stage('Aiki a aji', 10, "Malami ya fadi lokaci: 7 o'clock, 11 o'clock", 'Yara su nuna lokacin a agogon kwalinsu'),
      stage('Kimantawa', 10, 'Malami ya zana agogo uku a allo', 'Yara su rubuta lokacin kowane agogo'),
    ],
  }),

  note({
    name: 'Further Mathematics, SS 2, matrices: a nested lesson record with a double-period duration and stage minutes as bare numbers',
    reply: json({
      lesson: {
        meta: { subject: 'Further Mathematics', class: 'SS2', topic: 'Multiplication and Determinants of 2 × 2 Matrices', duration: 60 },
        learning_outcomes: {
          '1': 'multiply two 2 × 2 matrices',
          '2': 'find the determinant of a 2 × 2 matrix',
          '3': 'find the inverse of a non-singular 2 × 2 matrix',
        },
        delivery: [
          { phase: 'Review of matrix addition', time: 10, notes: '[2 1; 3 4] + [1 0; 2 5] = [3 1; 5 9]' },
          { phase: 'Matrix multiplication', time: 15, notes: 'Row by column: [2 1; 3 4] × [1 0; 2 5] = [2×1+1×2  2×0+1×5; 3×1+4×2  3×0+4×5] = [4 5; 11 20]' },
          { phase: 'Determinant', time: 15, notes: 'For A = [a b; c d], |A| = ad − bc. For [4 5; 11 20]: |A| = 80 − 55 = 25.' },
          { phase: 'Inverse', time: 15, notes: 'A⁻¹ = (1/|A|)[d −b; −c a]. A matrix with |A| = 0 is singular and has no inverse.' },
          { phase: 'Exercise', time: 5, notes: 'Find the inverse of [3 2; 4 3].' },
        ],
      },
    }),
    chosen: 60,
    objectives: numbered('multiply two 2 × 2 matrices', 'find the determinant of a 2 × 2 matrix', 'find the inverse of a non-singular 2 × 2 matrix'),
    rows: [
      stage('Review of matrix addition', 10, '[2 1; 3 4] + [1 0; 2 5] = [3 1; 5 9]'),
      stage('Matrix multiplication', 15, 'Row by column: [2 1; 3 4] × [1 0; 2 5] = [2×1+1×2  2×0+1×5; 3×1+4×2  3×0+4×5] = [4 5; 11 20]'),
      stage('Determinant', 15, 'For A = [a b; c d], |A| = ad − bc', 'For [4 5; 11 20]: |A| = 80 − 55 = 25'),
      stage('Inverse', 15, 'A⁻¹ = (1/|A|)[d −b; −c a]', 'A matrix with |A| = 0 is singular and has no inverse'),
      stage('Exercise', 5, 'Find the inverse of [3 2; 4 3]'),
    ],
  }),

  note({
    name: "Agricultural Science, JSS 1, farm tools: a record in a teacher's template, Roman steps with Time, Teacher's Activity and Pupils' Activity",
    reply: json({
      'Subject': 'Agricultural Science',
      'Class': 'JSS 1',
      'Topic': 'Simple Farm Tools',
      'Duration': '40 mins',
      'Behavioural Objectives': 'By the end of the lesson, students should be able to: (i) name five simple farm tools; (ii) state the use of each tool; (iii) describe how to maintain them.',
      'Instructional Materials': 'Cutlass, hoe, rake, shovel, watering can',
      'Entry Behaviour': 'Students have seen their parents use some tools on the farm.',
      'Presentation': [
        { 'Step': 'Step I', 'Title': 'Introduction', 'Time': '5 mins', "Teacher's Activity": 'Teacher displays the tools on the table and asks students to name any they know.', "Students' Activity": 'Students name the tools they know.' },
        { 'Step': 'Step II', 'Title': 'Identification and uses', 'Time': '15 mins', "Teacher's Activity": 'Teacher picks each tool and states its use: cutlass for clearing, hoe for making ridges, rake for gathering trash.', "Students' Activity": 'Students handle the tools and copy the uses into their notes.' },
        { 'Step': 'Step III', 'Title': 'Maintenance', 'Time': '10 mins', "Teacher's Activity": 'Teacher explains: wash after use, oil metal parts, sharpen blades, store in a dry place.', "Students' Activity": 'Students clean the tools with rags and oil.' },
        { 'Step': 'Step IV', 'Title': 'Evaluation', 'Time': '10 mins', "Teacher's Activity": 'Teacher asks: what tool is used for making ridges?', "Students' Activity": 'Students answer orally.' },
      ],
      'Assignment': 'Draw and label a hoe and a cutlass.',
    }),
    objectives: numbered('name five simple farm tools', 'state the use of each tool', 'describe how to maintain them'),
    inNoRow: ['Cutlass, hoe, rake, shovel, watering can', 'Students have seen their parents use some tools on the farm', 'Draw and label a hoe and a cutlass'],
    rows: [
      stage('Introduction', 5, 'Teacher displays the tools on the table and asks students to name any they know', 'Students name the tools they know'),
      stage('Identification and uses', 15, 'Teacher picks each tool and states its use: cutlass for clearing, hoe for making ridges, rake for gathering trash', 'Students handle the tools and copy the uses into their notes'),
      stage('Maintenance', 10, 'Teacher explains: wash after use, oil metal parts, sharpen blades, store in a dry place', 'Students clean the tools with rags and oil'),
      stage('Evaluation', 10, 'Teacher asks: what tool is used for making ridges?', 'Students answer orally'),
    ],
  }),
  note({
    name: 'Mathematics, Primary 6, ratio and sharing money: a lessonPlan record whose activities are keyed by their titles',
    reply: json({
      lessonPlan: {
        topic: 'Ratio and Sharing',
        classLevel: 'Primary 6',
        objective: 'Share a sum of money in a given ratio.',
        activities: {
          'Warm-up': { minutes: 5, description: 'Pupils simplify 4 : 6 = 2 : 3 and 10 : 15 = 2 : 3.' },
          'Sharing in a ratio': { minutes: 15, description: 'Share ₦1,200 between Ada and Musa in the ratio 1 : 2. Total parts = 3; one part = ₦1,200 ÷ 3 = ₦400; Ada gets ₦400, Musa gets ₦800.' },
          'Group work': { minutes: 12, description: 'Each group shares ₦2,500 in the ratio 2 : 3 using play money. (₦1,000 and ₦1,500)' },
          'Check-up': { minutes: 8, description: 'Share 36 mangoes in the ratio 5 : 4.' },
        },
        homework: 'Share ₦4,800 among three children in the ratio 1 : 2 : 3.',
      },
    }),
    objectives: numbered('Share a sum of money in a given ratio'),
    inNoRow: ['Share ₦4,800 among three children in the ratio 1 : 2 : 3'],
    rows: [
      stage('Warm-up', 5, 'Pupils simplify 4 : 6 = 2 : 3 and 10 : 15 = 2 : 3'),
      stage('Sharing in a ratio', 15, 'Share ₦1,200 between Ada and Musa in the ratio 1 : 2', 'Total parts = 3; one part = ₦1,200 ÷ 3 = ₦400; Ada gets ₦400, Musa gets ₦800'),
      stage('Group work', 12, 'Each group shares ₦2,500 in the ratio 2 : 3 using play money. (₦1,000 and ₦1,500)'),
      stage('Check-up', 8, 'Share 36 mangoes in the ratio 5 : 4'),
    ],
  }),

  note({
    name: 'Chemistry, SS 2, rates of reaction: a record of phases with bracketed timing and lists of teacher and student activities',
    reply: json({
      lesson_title: 'Factors Affecting the Rate of a Chemical Reaction',
      class_level: 'SS2',
      learning_objectives: 'Students should be able to: list four factors that affect reaction rate; explain the effect of temperature using collision theory',
      lesson_phases: [
        { phase_name: 'Engage', timing: '(5 minutes)', teacher_activities: ['Drops a piece of chalk into dilute HCl and a powdered chalk into another beaker.'], student_activities: ['Observe which fizzes faster.'] },
        { phase_name: 'Explore', timing: '(15 minutes)', teacher_activities: ['Guides groups to react magnesium ribbon with 0.5 M and 1.0 M HCl.', 'Reminds them to time each reaction with a stopwatch.'], student_activities: ['Record the time for the ribbon to disappear: 0.5 M – 90 s; 1.0 M – 40 s.'] },
        { phase_name: 'Explain', timing: '(12 minutes)', teacher_activities: ['Explains collision theory: more collisions per second means a faster rate.', 'Factors: concentration, temperature, surface area, catalyst.'], student_activities: ['Copy the factors and give an example of each.'] },
        { phase_name: 'Evaluate', timing: '(8 minutes)', teacher_activities: ['Asks: why does a catalyst speed up a reaction?'], student_activities: ['Answer in their notebooks.'] },
      ],
    }),
    objectives: numbered('list four factors that affect reaction rate', 'explain the effect of temperature using collision theory'),
    rows: [
      stage('Engage', 5, 'Drops a piece of chalk into dilute HCl and a powdered chalk into another beaker', 'Observe which fizzes faster'),
      stage('Explore', 15, 'Guides groups to react magnesium ribbon with 0.5 M and 1.0 M HCl', 'Reminds them to time each reaction with a stopwatch', 'Record the time for the ribbon to disappear: 0.5 M – 90 s; 1.0 M – 40 s'),
      stage('Explain', 12, 'Explains collision theory: more collisions per second means a faster rate', 'Factors: concentration, temperature, surface area, catalyst', 'Copy the factors and give an example of each'),
      stage('Evaluate', 8, 'Asks: why does a catalyst speed up a reaction?', 'Answer in their notebooks'),
    ],
  }),
];
