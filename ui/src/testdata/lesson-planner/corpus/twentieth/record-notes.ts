// Mathematics and science lessons answered as a JSON record of the model's own keys (lesson_plan, stages,
// phases, steps, time allocations…), for the planner's measuring script and tests only. These notes were written
// without a look at how the planner reads, as a regression set: each truth is what a teacher wants from the note,
// set down from the note alone.

import type { CorpusNote } from '../kit';
import { json, note, numbered, stage } from '../kit';

export const RECORD_NOTES_20: CorpusNote[] = [
  note({
    name: "Mathematics, Primary 3, adding and subtracting money: a lesson_plan record, activities with time, teacher's and pupils' activity",
    reply: json({
      lesson_plan: {
        subject: 'Mathematics',
        class: 'Primary 3',
        topic: 'Money: addition and subtraction of naira',
        duration: '40 minutes',
        objectives: ['identify Nigerian naira notes and coins', 'add sums of money in naira', 'subtract sums of money and give change'],
        instructional_materials: ['Specimens of naira notes (₦50, ₦100, ₦200, ₦500, ₦1,000)', 'Price tags', 'A shop corner in the classroom'],
        activities: [
          { title: 'Introduction', time: '5 mins', teacher_activity: 'Teacher asks pupils what their parents use to buy things in the market.', pupils_activity: 'Pupils answer: money.' },
          { title: 'Naira notes and coins', time: '10 mins', teacher_activity: 'Teacher shows each naira note and pupils read its value.', pupils_activity: 'Pupils sort the notes from the smallest to the largest value.' },
          { title: 'Adding money', time: '10 mins', teacher_activity: 'Teacher writes on the board: ₦250 + ₦150 = ₦400 and ₦1,200 + ₦350 = ₦1,550.', pupils_activity: 'Pupils buy two items from the shop corner and add their prices.' },
          { title: 'Subtracting money (giving change)', time: '10 mins', teacher_activity: 'Bola pays ₦500 for a pencil case of ₦320. Her change is ₦500 − ₦320 = ₦180.', pupils_activity: 'Pupils act as sellers and give change.' },
          { title: 'Evaluation', time: '5 mins', teacher_activity: 'Teacher asks: (1) ₦450 + ₦300 (2) ₦1,000 − ₦750', pupils_activity: 'Pupils answer in their exercise books.' },
        ],
        assignment: 'List three things you can buy with ₦500 and find the change.',
      },
    }),
    objectives: numbered('identify Nigerian naira notes and coins', 'add sums of money in naira', 'subtract sums of money and give change'),
    rows: [
      stage('Introduction', 5, 'Teacher asks pupils what their parents use to buy things in the market', 'Pupils answer: money'),
      stage('Naira notes and coins', 10, 'Teacher shows each naira note and pupils read its value', 'Pupils sort the notes from the smallest to the largest value'),
      stage('Adding money', 10, 'Teacher writes on the board: ₦250 + ₦150 = ₦400 and ₦1,200 + ₦350 = ₦1,550', 'Pupils buy two items from the shop corner and add their prices'),
      stage('Subtracting money (giving change)', 10, 'Bola pays ₦500 for a pencil case of ₦320. Her change is ₦500 − ₦320 = ₦180', 'Pupils act as sellers and give change'),
      stage('Evaluation', 5, 'Teacher asks: (1) ₦450 + ₦300 (2) ₦1,000 − ₦750', 'Pupils answer in their exercise books'),
    ],
    inNoRow: ['Specimens of naira notes (₦50, ₦100, ₦200, ₦500, ₦1,000)', 'List three things you can buy with ₦500 and find the change'],
  }),

  note({
    name: 'Physics, SS 3, half-life: a record of stages each with a duration and a list of untimed steps, objectives in one numbered text',
    reply: json({
      topic: 'Radioactivity: Half-life',
      class: 'SS 3',
      objectives: '1. Define half-life of a radioactive substance.\n2. Solve problems on half-life using N = N₀ × (1/2)^(t/T).\n3. State two uses of radioisotopes.',
      stages: [
        { stage: 'Introduction', duration: '5 minutes', steps: ['Recall the three radiations: alpha, beta and gamma.', 'Ask: does a radioactive substance decay forever?'] },
        { stage: 'Meaning of half-life', duration: '10 minutes', steps: ['Half-life is the time taken for half the atoms of a radioactive substance to decay.', 'Draw a decay curve: 100 → 50 → 25 → 12.5 atoms after each half-life.'] },
        { stage: 'Calculations', duration: '15 minutes', steps: ['N = N₀ × (1/2)^(t/T)', 'A 64 g sample has a half-life of 5 days. After 15 days, n = 15 ÷ 5 = 3 half-lives.', 'Mass left = 64 × (1/2)³ = 8 g', 'Mass decayed = 64 − 8 = 56 g'] },
        { stage: 'Uses of radioisotopes', duration: '5 minutes', steps: ['Cobalt-60 in cancer treatment', 'Carbon-14 in dating old objects', 'Iodine-131 in thyroid studies'] },
        { stage: 'Evaluation', duration: '5 minutes', steps: ['The half-life of a substance is 2 hours. What fraction remains after 8 hours?'] },
      ],
    }),
    objectives: numbered('Define half-life of a radioactive substance.', 'Solve problems on half-life using N = N₀ × (1/2)^(t/T).', 'State two uses of radioisotopes.'),
    rows: [
      stage('Introduction', 5, 'Recall the three radiations: alpha, beta and gamma', 'Ask: does a radioactive substance decay forever?'),
      stage('Meaning of half-life', 10, 'Half-life is the time taken for half the atoms of a radioactive substance to decay', 'Draw a decay curve: 100 → 50 → 25 → 12.5 atoms after each half-life'),
      stage('Calculations', 15, 'N = N₀ × (1/2)^(t/T)', 'A 64 g sample has a half-life of 5 days. After 15 days, n = 15 ÷ 5 = 3 half-lives', 'Mass left = 64 × (1/2)³ = 8 g', 'Mass decayed = 64 − 8 = 56 g'),
      stage('Uses of radioisotopes', 5, 'Cobalt-60 in cancer treatment', 'Carbon-14 in dating old objects', 'Iodine-131 in thyroid studies'),
      stage('Evaluation', 5, 'The half-life of a substance is 2 hours. What fraction remains after 8 hours?'),
    ],
  }),

  note({
    name: 'Basic Science, JSS 2, separating mixtures: a record whose Procedure holds numbered, named steps with minutes as numbers',
    reply: json({
      'Lesson Title': 'Separation of Mixtures',
      Class: 'JSS 2',
      'Previous Knowledge': 'Students can name some mixtures found at home, such as garri and water.',
      Procedure: [
        { step: 1, name: 'Introduction', minutes: 5, details: 'Teacher mixes sand and water in a beaker and asks how the sand can be removed.' },
        { step: 2, name: 'Filtration', minutes: 10, details: 'Fold a filter paper into a funnel, pour the muddy water through it. The sand stays on the filter paper as the residue; the clear water is the filtrate.' },
        { step: 3, name: 'Evaporation', minutes: 10, details: 'Heat salt solution in an evaporating dish until all the water has gone. Salt crystals remain.' },
        { step: 4, name: 'Decantation and sieving', minutes: 8, details: 'Pour off the water from settled rice (decantation). Sieve garri to remove the coarse particles.' },
        { step: 5, name: 'Evaluation', minutes: 7, details: 'Which method would you use to separate (a) chalk from water (b) salt from water (c) stones from beans?' },
      ],
      Assignment: 'Find out how palm oil is separated from palm fruit in your village.',
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Teacher mixes sand and water in a beaker and asks how the sand can be removed'),
      stage('Filtration', 10, 'Fold a filter paper into a funnel, pour the muddy water through it. The sand stays on the filter paper as the residue; the clear water is the filtrate'),
      stage('Evaporation', 10, 'Heat salt solution in an evaporating dish until all the water has gone. Salt crystals remain'),
      stage('Decantation and sieving', 8, 'Pour off the water from settled rice (decantation). Sieve garri to remove the coarse particles'),
      stage('Evaluation', 7, 'Which method would you use to separate (a) chalk from water (b) salt from water (c) stones from beans?'),
    ],
    inNoRow: ['Students can name some mixtures found at home, such as garri and water', 'Find out how palm oil is separated from palm fruit in your village'],
  }),

  note({
    name: 'Biology, SS 1, the cell: a nested lessonPlan record, objectives keyed a, b, c, phases with teacher, learners and a procedure list',
    reply: json({
      lessonPlan: {
        header: { subject: 'Biology', class: 'SS 1', term: 'First', week: 3, duration: '40 min' },
        objectives: { a: 'Define the cell as the basic unit of life.', b: 'Draw and label a plant cell and an animal cell.', c: 'State three differences between plant and animal cells.' },
        phases: [
          { phase: 'Set induction', time: '5 min', description: 'Show a brick wall. Just as bricks build a wall, cells build living things.' },
          { phase: 'Plant and animal cells', time: '15 min', teacher: 'Draws a plant cell and an animal cell on the board and labels the cell wall, cell membrane, nucleus, cytoplasm, vacuole and chloroplast.', learners: 'Copy and label the diagrams in their notebooks.' },
          { phase: 'Microscope practical', time: '12 min', procedure: ['Peel a thin layer from an onion bulb.', 'Place it on a slide with a drop of iodine and cover with a cover slip.', 'Observe under low power, then high power.'], learners: 'Draw what they see: box-shaped cells with a nucleus.' },
          { phase: 'Closure', time: '8 min', description: 'Complete the table: plant cell has a cell wall, chloroplasts and a large vacuole; animal cell has none of these.', questions: ['What is the function of the nucleus?', 'Why do animal cells lack chloroplasts?'] },
        ],
      },
    }),
    objectives: numbered('Define the cell as the basic unit of life.', 'Draw and label a plant cell and an animal cell.', 'State three differences between plant and animal cells.'),
    rows: [
      stage('Set induction', 5, 'Show a brick wall. Just as bricks build a wall, cells build living things'),
      stage('Plant and animal cells', 15, 'Draws a plant cell and an animal cell on the board and labels the cell wall, cell membrane, nucleus, cytoplasm, vacuole and chloroplast', 'Copy and label the diagrams in their notebooks'),
      stage('Microscope practical', 12, 'Peel a thin layer from an onion bulb', 'Place it on a slide with a drop of iodine and cover with a cover slip', 'Observe under low power, then high power', 'Draw what they see: box-shaped cells with a nucleus'),
      stage('Closure', 8, 'Complete the table: plant cell has a cell wall, chloroplasts and a large vacuole; animal cell has none of these', 'What is the function of the nucleus?', 'Why do animal cells lack chloroplasts?'),
    ],
  }),

  note({
    name: 'Further Mathematics, SS 2, matrices: a LessonPlan record with capitalised keys, Steps labelled I to V with their own titles, 60 minutes',
    reply: json({
      LessonPlan: {
        Subject: 'Further Mathematics',
        Class: 'SS2',
        Topic: 'Matrices: Addition, Subtraction and Multiplication',
        Duration: '60 minutes',
        Objectives: ['State the order of a matrix', 'Add and subtract matrices of the same order', 'Multiply two 2 × 2 matrices'],
        Steps: [
          { Step: 'I', Title: 'Meaning and order of a matrix', Duration: '10 minutes', Teacher: 'A matrix is a rectangular array of numbers in rows and columns. A matrix with m rows and n columns is of order m × n.', Students: 'Give the order of three matrices on the board.' },
          { Step: 'II', Title: 'Addition and subtraction', Duration: '15 minutes', Teacher: 'Let A = [2 1; 3 4] and B = [1 0; 2 5]. Then A + B = [3 1; 5 9] and A − B = [1 1; 1 −1].', Students: 'Add and subtract corresponding entries.' },
          { Step: 'III', Title: 'Multiplication of matrices', Duration: '20 minutes', Teacher: 'Row by column: AB = [2×1 + 1×2, 2×0 + 1×5; 3×1 + 4×2, 3×0 + 4×5] = [4 5; 11 20].', Students: 'Find BA and compare it with AB.' },
          { Step: 'IV', Title: 'Class work', Duration: '10 minutes', Teacher: 'Given P = [1 −2; 0 3] and Q = [4 1; 2 2], find P + Q, 2P − Q and PQ.', Students: 'Work in pairs.' },
          { Step: 'V', Title: 'Summary', Duration: '5 minutes', Teacher: 'Matrices are added entry by entry; AB is not always equal to BA.', Students: 'Copy the summary.' },
        ],
        References: ['Further Mathematics Project 2, Chapter 4'],
      },
    }),
    chosen: 60,
    objectives: numbered('State the order of a matrix', 'Add and subtract matrices of the same order', 'Multiply two 2 × 2 matrices'),
    rows: [
      stage('Meaning and order of a matrix', 10, 'A matrix is a rectangular array of numbers in rows and columns. A matrix with m rows and n columns is of order m × n', 'Give the order of three matrices on the board'),
      stage('Addition and subtraction', 15, 'Let A = [2 1; 3 4] and B = [1 0; 2 5]. Then A + B = [3 1; 5 9] and A − B = [1 1; 1 −1]', 'Add and subtract corresponding entries'),
      stage('Multiplication of matrices', 20, 'Row by column: AB = [2×1 + 1×2, 2×0 + 1×5; 3×1 + 4×2, 3×0 + 4×5] = [4 5; 11 20]', 'Find BA and compare it with AB'),
      stage('Class work', 10, 'Given P = [1 −2; 0 3] and Q = [4 1; 2 2], find P + Q, 2P − Q and PQ', 'Work in pairs'),
      stage('Summary', 5, 'Matrices are added entry by entry; AB is not always equal to BA', 'Copy the summary'),
    ],
    inNoRow: ['Further Mathematics Project 2, Chapter 4'],
  }),

  note({
    name: 'Computer Studies, Primary 4, parts of a computer: a bare list of phases with mins as numbers and no objectives',
    reply: json([
      { phase: 'Introduction', mins: 5, what_teacher_does: 'Shows the pupils the computer in the ICT room and asks who has used one before.', what_pupils_do: 'Pupils tell where they have seen computers: bank, hospital, home.' },
      { phase: 'Parts of a computer', mins: 10, what_teacher_does: 'Points to the monitor, system unit, keyboard and mouse and names each one.', what_pupils_do: 'Pupils repeat the names and touch each part.' },
      { phase: 'Input and output devices', mins: 10, what_teacher_does: 'Explains: keyboard and mouse put information in (input); monitor and printer give information out (output).', what_pupils_do: 'Pupils sort picture cards into INPUT and OUTPUT.' },
      { phase: 'Hands-on: using the keyboard and mouse', mins: 10, what_teacher_does: 'Opens Paint and lets each pair click, drag and type their names.', what_pupils_do: 'Pupils take turns in pairs.' },
      { phase: 'Wrap-up', mins: 5, what_teacher_does: 'Asks: Which part of the computer looks like a television?', what_pupils_do: 'Pupils answer: the monitor.' },
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Shows the pupils the computer in the ICT room and asks who has used one before', 'Pupils tell where they have seen computers: bank, hospital, home'),
      stage('Parts of a computer', 10, 'Points to the monitor, system unit, keyboard and mouse and names each one', 'Pupils repeat the names and touch each part'),
      stage('Input and output devices', 10, 'Explains: keyboard and mouse put information in (input); monitor and printer give information out (output)', 'Pupils sort picture cards into INPUT and OUTPUT'),
      stage('Hands-on: using the keyboard and mouse', 10, 'Opens Paint and lets each pair click, drag and type their names', 'Pupils take turns in pairs'),
      stage('Wrap-up', 5, 'Asks: Which part of the computer looks like a television?', 'Pupils answer: the monitor'),
    ],
  }),

  note({
    name: 'Health Education, JSS 1, first aid: a record with a time_allocation of its own and untimed lesson_steps, one objective sentence',
    reply: json({
      subject: 'Health Education',
      class: 'JSS 1',
      topic: 'First Aid',
      duration: '40 minutes',
      objectives: 'By the end of the lesson, students should be able to define first aid, list the contents of a first aid box and dress a minor cut.',
      teaching_aids: 'First aid box, bandage, cotton wool, methylated spirit, plaster, gloves',
      time_allocation: { Introduction: '5 minutes', Presentation: '20 minutes', Demonstration: '10 minutes', Evaluation: '5 minutes' },
      lesson_steps: [
        { name: 'Introduction', content: 'Teacher tells a short story of a boy who fell from a mango tree and asks what his friends should have done.' },
        { name: 'Presentation', content: 'First aid is the immediate help given to a sick or injured person before medical help arrives. Contents of a first aid box: bandages, plasters, cotton wool, antiseptic, scissors, gloves, pain relievers.' },
        { name: 'Demonstration', content: 'Teacher wears gloves, cleans a "cut" on a volunteer\'s arm with antiseptic and covers it with a plaster. Students practise in pairs.' },
        { name: 'Evaluation', content: 'What is first aid? Name four items in a first aid box.' },
      ],
    }),
    objectives: numbered('define first aid, list the contents of a first aid box and dress a minor cut.'),
    rows: [
      stage('Introduction', 5, 'Teacher tells a short story of a boy who fell from a mango tree and asks what his friends should have done'),
      stage('Presentation', 20, 'First aid is the immediate help given to a sick or injured person before medical help arrives', 'Contents of a first aid box: bandages, plasters, cotton wool, antiseptic, scissors, gloves, pain relievers'),
      stage('Demonstration', 10, 'Teacher wears gloves, cleans a "cut" on a volunteer\'s arm with antiseptic and covers it with a plaster. Students practise in pairs'),
      stage('Evaluation', 5, 'What is first aid? Name four items in a first aid box'),
    ],
    inNoRow: ['First aid box, bandage, cotton wool, methylated spirit, plaster, gloves', 'By the end of the lesson, students should be able to'],
  }),

  note({
    name: 'Mathematics, SS 1, quadratic equations by factorisation: a record whose Development stage holds timed steps named only "Step n", with working lists',
    reply: json({
      lesson: {
        topic: 'Solving Quadratic Equations by Factorisation',
        class: 'SS 1',
        objectives: ['Solve quadratic equations by factorisation', 'Check solutions by substitution'],
        stages: [
          { stage: 'Introduction', time: '5 mins', activity: 'Revise the factorisation of quadratic expressions of the form x² + bx + c.' },
          {
            stage: 'Development',
            steps: [
              { step: 'Step 1', time: '8 mins', activity: 'Factorise x² + 5x + 6 by finding two numbers whose sum is 5 and product is 6 (2 and 3).', working: ['x² + 5x + 6 = (x + 2)(x + 3)'] },
              { step: 'Step 2', time: '10 mins', activity: 'If the product of two factors is zero, one of them must be zero.', working: ['x² + 5x + 6 = 0', '(x + 2)(x + 3) = 0', 'x + 2 = 0 or x + 3 = 0', 'x = −2 or x = −3'] },
              { step: 'Step 3', time: '7 mins', activity: 'Check the roots by substitution.', working: ['(−2)² + 5(−2) + 6 = 4 − 10 + 6 = 0 ✓'] },
            ],
          },
          { stage: 'Evaluation', time: '10 mins', activity: 'Solve: (a) x² − 7x + 12 = 0 (b) x² + x − 6 = 0 (c) 2x² − 5x − 3 = 0' },
        ],
      },
    }),
    objectives: numbered('Solve quadratic equations by factorisation', 'Check solutions by substitution'),
    rows: [
      stage('Introduction', 5, 'Revise the factorisation of quadratic expressions of the form x² + bx + c'),
      stage('Development: Step 1', 8, 'Factorise x² + 5x + 6 by finding two numbers whose sum is 5 and product is 6 (2 and 3)', 'x² + 5x + 6 = (x + 2)(x + 3)'),
      stage('Development: Step 2', 10, 'If the product of two factors is zero, one of them must be zero', '(x + 2)(x + 3) = 0', 'x + 2 = 0 or x + 3 = 0', 'x = −2 or x = −3'),
      stage('Development: Step 3', 7, 'Check the roots by substitution', '(−2)² + 5(−2) + 6 = 4 − 10 + 6 = 0 ✓'),
      stage('Evaluation', 10, 'Solve: (a) x² − 7x + 12 = 0 (b) x² + x − 6 = 0 (c) 2x² − 5x − 3 = 0'),
    ],
  }),
];
