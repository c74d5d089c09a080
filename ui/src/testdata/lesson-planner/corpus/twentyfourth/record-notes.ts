// Mathematics and science lesson notes carried by records of the model's own keys: activity lists with teacher's
// and pupils' activities, stages, phases and procedures with minutes as text or numbers, stages as keys of their
// own, and asides (materials, previous knowledge, assignment, totals) as keys beside them. Written without a look
// at how the planner reads answers, as a regression set: each truth is what a teacher wants from the note.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_24: CorpusNote[] = [
  note({
    name: 'Mathematics, Primary 5, area of rectangles and squares: a lesson_plan record of activities with teacher and pupils activities',
    reply: json({
      lesson_plan: {
        subject: 'Mathematics',
        class: 'Primary 5',
        topic: 'Area of Rectangles and Squares',
        duration: '40 minutes',
        objectives: [
          'Find the area of a rectangle using length × breadth',
          'Find the area of a square',
          'Solve word problems on area in square metres',
        ],
        instructional_materials: ['Graph paper', 'Cardboard cut-outs of rectangles', 'Metre rule'],
        previous_knowledge: 'Pupils can multiply two-digit numbers.',
        activities: [
          { activity: 'Introduction', time: '5 mins', teacher_activity: 'Shows a cardboard rectangle and asks how many small squares can cover it.', pupils_activity: 'Guess the number of squares.' },
          { activity: 'Counting squares', time: '10 mins', teacher_activity: 'Gives each group graph paper with a 6 cm by 4 cm rectangle drawn on it.', pupils_activity: 'Count the squares: 24 squares, so the area is 24 cm².' },
          { activity: 'Using the formula', time: '10 mins', teacher_activity: 'Writes Area = length × breadth on the board. Example: 6 cm × 4 cm = 24 cm². For a square of side 5 m: 5 m × 5 m = 25 m².', pupils_activity: 'Copy the examples and check them against their counting.' },
          { activity: 'Group work', time: '10 mins', teacher_activity: 'A classroom floor is 8 m long and 6 m wide. Find its area.', pupils_activity: 'Work in groups: 8 m × 6 m = 48 m².' },
          { activity: 'Evaluation', time: '5 mins', teacher_activity: 'Asks: find the area of a square garden of side 9 m.', pupils_activity: 'Answer in their books: 81 m².' },
        ],
        assignment: 'Measure the top of your table at home and find its area.',
      },
    }),
    objectives: numbered('Find the area of a rectangle using length × breadth', 'Find the area of a square', 'Solve word problems on area in square metres'),
    rows: [
      stage('Introduction', 5, 'Shows a cardboard rectangle and asks how many small squares can cover it.', 'Guess the number of squares.'),
      stage('Counting squares', 10, 'Gives each group graph paper with a 6 cm by 4 cm rectangle drawn on it.', 'Count the squares: 24 squares, so the area is 24 cm².'),
      stage('Using the formula', 10, 'Writes Area = length × breadth on the board.', 'Example: 6 cm × 4 cm = 24 cm².', 'For a square of side 5 m: 5 m × 5 m = 25 m².', 'Copy the examples and check them against their counting.'),
      stage('Group work', 10, 'A classroom floor is 8 m long and 6 m wide. Find its area.', 'Work in groups: 8 m × 6 m = 48 m².'),
      stage('Evaluation', 5, 'Asks: find the area of a square garden of side 9 m.', 'Answer in their books: 81 m².'),
    ],
    inNoRow: ['Pupils can multiply two-digit numbers.', 'Measure the top of your table at home and find its area.', 'Area of Rectangles and Squares'],
  }),

  note({
    name: 'Biology, SS1, the cell under the light microscope: a record of stages with a procedure list, materials and assignment keys',
    reply: json({
      topic: 'Observing Plant Cells under the Light Microscope',
      class: 'SS 1',
      learning_objectives: '1. State the parts of a light microscope\n2. Prepare a temporary slide of onion epidermis\n3. Draw and label an onion cell',
      materials: ['Light microscope', 'Onion bulb', 'Iodine solution', 'Slides and cover slips', 'Forceps'],
      stages: [
        { stage: 'Set induction', duration: '5 minutes', teacher: 'Asks why we cannot see a cell with our eyes alone.', learners: 'Suggest that cells are too small.' },
        { stage: 'Parts of the microscope', duration: '10 minutes', teacher: 'Names the eyepiece, objective lenses, stage, mirror, coarse and fine adjustment knobs.', learners: 'Label a drawing of the microscope.', note: 'Magnification = eyepiece × objective = 10 × 40 = 400' },
        {
          stage: 'Practical: preparing an onion slide',
          duration: '15 minutes',
          procedure: [
            'Peel a thin layer from the inside of an onion scale leaf with forceps.',
            'Place it flat in a drop of water on the slide.',
            'Add one drop of iodine and lower the cover slip at 45° to avoid air bubbles.',
            'View under low power first, then high power.',
          ],
        },
        { stage: 'Drawing and labelling', duration: '7 minutes', teacher: 'Moves round to check drawings.', learners: 'Draw two cells and label cell wall, cytoplasm and nucleus.' },
        { stage: 'Closure', duration: '3 minutes', teacher: 'Asks: which part of the onion cell took up the most iodine stain?', learners: 'The nucleus.' },
      ],
      assignment: 'Draw and label a plant cell and an animal cell side by side.',
    }),
    objectives: numbered('State the parts of a light microscope', 'Prepare a temporary slide of onion epidermis', 'Draw and label an onion cell'),
    rows: [
      stage('Set induction', 5, 'Asks why we cannot see a cell with our eyes alone.', 'Suggest that cells are too small.'),
      stage('Parts of the microscope', 10, 'Names the eyepiece, objective lenses, stage, mirror, coarse and fine adjustment knobs.', 'Label a drawing of the microscope.', 'Magnification = eyepiece × objective = 10 × 40 = 400'),
      stage('Practical: preparing an onion slide', 15, 'Peel a thin layer from the inside of an onion scale leaf with forceps.', 'Place it flat in a drop of water on the slide.', 'Add one drop of iodine and lower the cover slip at 45° to avoid air bubbles.', 'View under low power first, then high power.'),
      stage('Drawing and labelling', 7, 'Moves round to check drawings.', 'Draw two cells and label cell wall, cytoplasm and nucleus.'),
      stage('Closure', 3, 'Asks: which part of the onion cell took up the most iodine stain?', 'The nucleus.'),
    ],
    inNoRow: ['Draw and label a plant cell and an animal cell side by side.'],
  }),

  note({
    name: 'Further Mathematics, SS2, binomial expansion: a procedure of numbered steps with names, minutes as numbers and lettered outcomes',
    reply: json({
      title: 'Binomial Expansion for Positive Integral Index',
      class: 'SS2',
      subject: 'Further Mathematics',
      learning_outcomes: "a) write down the rows of Pascal's triangle up to n = 6; b) expand (a + b)^n for a positive integer n; c) find a given term of an expansion.",
      procedure: [
        { step: 1, name: "Review of Pascal's triangle", minutes: 8, details: ['1', '1 1', '1 2 1', '1 3 3 1', '1 4 6 4 1', 'Each number is the sum of the two above it.'] },
        { step: 2, name: 'Expanding (a + b)^n', minutes: 12, details: ['(a + b)^3 = a^3 + 3a^2b + 3ab^2 + b^3', '(2x − 1)^4 = 16x^4 − 32x^3 + 24x^2 − 8x + 1', 'Powers of a fall while powers of b rise.'] },
        { step: 3, name: 'The general term', minutes: 10, details: ['T(r+1) = nCr × a^(n−r) × b^r', '4th term of (x + 2)^6 = 6C3 × x^3 × 2^3 = 20 × 8x^3 = 160x^3'] },
        { step: 4, name: 'Exercise', minutes: 10, details: ['Expand (1 + 3x)^5.', 'Find the coefficient of x^2 in (2 − x)^7.'] },
      ],
    }),
    objectives: numbered(
      "write down the rows of Pascal's triangle up to n = 6",
      'expand (a + b)^n for a positive integer n',
      'find a given term of an expansion',
    ),
    rows: [
      stage("Review of Pascal's triangle", 8, '1 3 3 1', '1 4 6 4 1', 'Each number is the sum of the two above it.'),
      stage('Expanding (a + b)^n', 12, '(a + b)^3 = a^3 + 3a^2b + 3ab^2 + b^3', '(2x − 1)^4 = 16x^4 − 32x^3 + 24x^2 − 8x + 1', 'Powers of a fall while powers of b rise.'),
      stage('The general term', 10, 'T(r+1) = nCr × a^(n−r) × b^r', '4th term of (x + 2)^6 = 6C3 × x^3 × 2^3 = 20 × 8x^3 = 160x^3'),
      stage('Exercise', 10, 'Expand (1 + 3x)^5.', 'Find the coefficient of x^2 in (2 − x)^7.'),
    ],
  }),

  note({
    name: 'Basic Science, JSS2, measuring temperature: a Lesson record whose Presentation holds timed "Step n" keys, then Evaluation and Conclusion',
    reply: json({
      Lesson: {
        Subject: 'Basic Science',
        Class: 'JSS 2',
        Topic: 'Temperature and its Measurement',
        Duration: '40 minutes',
        'Previous Knowledge': 'Students can tell when the weather is hot or cold.',
        Presentation: {
          'Step 1': { time: '10 min', teacher: 'Lets students touch cold water and warm water and asks which is hotter.', students: 'Say that temperature is the degree of hotness or coldness of a body.' },
          'Step 2': { time: '10 min', teacher: 'Shows a clinical thermometer and a laboratory thermometer and explains the scales.', students: 'Read the thermometer: normal body temperature is 37 °C.' },
          'Step 3': { time: '10 min', teacher: 'Writes the conversions on the board: °F = (9/5 × °C) + 32 and K = °C + 273.', students: 'Work out (9/5 × 37) + 32 = 98.6 °F and 37 + 273 = 310 K.' },
        },
        Evaluation: 'Convert 25 °C to kelvin and to degrees Fahrenheit.',
        Conclusion: 'The teacher sums up: we measure temperature with a thermometer in °C, °F or K.',
      },
    }),
    objectives: null,
    rows: [
      stage('Presentation: Step 1', 10, 'Lets students touch cold water and warm water and asks which is hotter.', 'Say that temperature is the degree of hotness or coldness of a body.'),
      stage('Presentation: Step 2', 10, 'Shows a clinical thermometer and a laboratory thermometer and explains the scales.', 'Read the thermometer: normal body temperature is 37 °C.'),
      stage('Presentation: Step 3', 10, 'Writes the conversions on the board: °F = (9/5 × °C) + 32 and K = °C + 273.', 'Work out (9/5 × 37) + 32 = 98.6 °F and 37 + 273 = 310 K.'),
      stage('Evaluation', null, 'Convert 25 °C to kelvin and to degrees Fahrenheit.'),
      stage('Conclusion', null, 'The teacher sums up: we measure temperature with a thermometer in °C, °F or K.'),
    ],
    inNoRow: ['Students can tell when the weather is hot or cold.', 'Temperature and its Measurement'],
  }),

  note({
    name: 'Chemistry, SS3, Faraday\'s first law: stages as keys of their own ("Introduction", "Worked Example"), each with a duration and content',
    reply: json({
      topic: "Electrolysis: Faraday's First Law",
      class: 'SS3',
      objectives: "State Faraday's first law and use Q = It to calculate the mass of a metal deposited.",
      Introduction: { duration: '5 mins', content: 'Recall: in the electrolysis of CuSO4 solution with copper electrodes, copper is deposited on the cathode.' },
      Explanation: {
        duration: '10 mins',
        content: [
          'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.',
          'Q = I × t (coulombs = amperes × seconds)',
          '1 faraday = 96,500 C = charge on one mole of electrons',
        ],
      },
      'Worked Example': {
        duration: '15 mins',
        content: [
          'A current of 2.5 A flows through CuSO4 solution for 32 min 10 s. Find the mass of copper deposited (Cu = 64).',
          't = 32 × 60 + 10 = 1,930 s',
          'Q = It = 2.5 A × 1,930 s = 4,825 C',
          'Cu2+ + 2e− → Cu, so 2 × 96,500 C deposit 64 g',
          'Mass = 4,825 ÷ 193,000 × 64 = 1.6 g',
        ],
      },
      Evaluation: { duration: '10 mins', questions: ['What quantity of electricity deposits 5.4 g of silver (Ag = 108)?', 'State Faraday\'s first law of electrolysis.'] },
      Homework: 'Textbook exercise 12.3, questions 1 to 5.',
    }),
    objectives: numbered("State Faraday's first law and use Q = It to calculate the mass of a metal deposited."),
    rows: [
      stage('Introduction', 5, 'Recall: in the electrolysis of CuSO4 solution with copper electrodes, copper is deposited on the cathode.'),
      stage('Explanation', 10, 'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.', 'Q = I × t (coulombs = amperes × seconds)', '1 faraday = 96,500 C = charge on one mole of electrons'),
      stage('Worked Example', 15, 'A current of 2.5 A flows through CuSO4 solution for 32 min 10 s. Find the mass of copper deposited (Cu = 64).', 't = 32 × 60 + 10 = 1,930 s', 'Q = It = 2.5 A × 1,930 s = 4,825 C', 'Cu2+ + 2e− → Cu, so 2 × 96,500 C deposit 64 g', 'Mass = 4,825 ÷ 193,000 × 64 = 1.6 g'),
      stage('Evaluation', 10, 'What quantity of electricity deposits 5.4 g of silver (Ag = 108)?', "State Faraday's first law of electrolysis."),
    ],
    inNoRow: ['Textbook exercise 12.3, questions 1 to 5.'],
  }),

  note({
    name: 'Computer Studies, JSS1, parts of a computer: objectives as one text with a lead-in, activities with numeric durations and a total',
    reply: json({
      objectives: 'Pupils should be able to:\n1. name the main parts of a computer system\n2. state the function of each part\n3. tell input devices from output devices',
      activities: [
        { title: 'Warm-up', duration: 5, steps: ['Show the class the computer in the lab and ask what they see.', 'List their answers on the board.'] },
        { title: 'System unit, monitor, keyboard and mouse', duration: 15, steps: ['The system unit holds the CPU, the brain of the computer.', 'The monitor shows the output; the keyboard and mouse are used to give input.', 'Pupils take turns to point at each part.'] },
        { title: 'Input and output devices', duration: 10, steps: ['Input: keyboard, mouse, scanner, microphone', 'Output: monitor, printer, speaker'] },
        { title: 'Sorting game', duration: 10, steps: ['Hold up picture cards; pupils shout INPUT or OUTPUT.', 'The group with the most correct answers wins.'] },
      ],
      total_duration: 40,
    }),
    objectives: numbered('name the main parts of a computer system', 'state the function of each part', 'tell input devices from output devices'),
    rows: [
      stage('Warm-up', 5, 'Show the class the computer in the lab and ask what they see.', 'List their answers on the board.'),
      stage('System unit, monitor, keyboard and mouse', 15, 'The system unit holds the CPU, the brain of the computer.', 'The monitor shows the output; the keyboard and mouse are used to give input.', 'Pupils take turns to point at each part.'),
      stage('Input and output devices', 10, 'Input: keyboard, mouse, scanner, microphone', 'Output: monitor, printer, speaker'),
      stage('Sorting game', 10, 'Hold up picture cards; pupils shout INPUT or OUTPUT.', 'The group with the most correct answers wins.'),
    ],
    inNoRow: ['Pupils should be able to:'],
  }),

  note({
    name: 'Mathematics, SS2, mean of grouped data: a 5E plan of phases with time_minutes, a frequency table as rows of text, 45 minutes',
    chosen: 45,
    reply: json({
      lesson: { topic: 'Mean of Grouped Data', class: 'SS 2', duration: '45 minutes' },
      plan: [
        { phase: 'Engage', time_minutes: 5, what_teacher_does: 'Asks: how would you find the average score of 40 students without adding every score?', what_students_do: 'Suggest grouping the scores.' },
        {
          phase: 'Explore',
          time_minutes: 15,
          what_teacher_does: 'Draws the frequency table of test scores and adds the class mark x and fx columns.',
          table: ['Scores | f | x | fx', '1 - 10 | 4 | 5.5 | 22', '11 - 20 | 6 | 15.5 | 93', '21 - 30 | 10 | 25.5 | 255', '31 - 40 | 12 | 35.5 | 426', '41 - 50 | 8 | 45.5 | 364', 'Total | 40 | | 1160'],
        },
        { phase: 'Explain', time_minutes: 10, what_teacher_does: 'Writes Mean = Σfx ÷ Σf = 1160 ÷ 40 = 29.', what_students_do: 'Copy the working and explain why the class mark is the middle of each class.' },
        { phase: 'Elaborate', time_minutes: 10, what_teacher_does: 'Gives a second table of the ages of 30 farmers to work in pairs.', what_students_do: 'Find the mean age to one decimal place.' },
        { phase: 'Evaluate', time_minutes: 5, what_teacher_does: 'Asks two pairs to show their working on the board.', what_students_do: 'Mark their own answers.' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Engage', 5, 'Asks: how would you find the average score of 40 students without adding every score?', 'Suggest grouping the scores.'),
      stage('Explore', 15, 'Draws the frequency table of test scores and adds the class mark x and fx columns.', 'Scores | f | x | fx', '1 - 10 | 4 | 5.5 | 22', '31 - 40 | 12 | 35.5 | 426', 'Total | 40 | | 1160'),
      stage('Explain', 10, 'Writes Mean = Σfx ÷ Σf = 1160 ÷ 40 = 29.', 'Copy the working and explain why the class mark is the middle of each class.'),
      stage('Elaborate', 10, 'Gives a second table of the ages of 30 farmers to work in pairs.', 'Find the mean age to one decimal place.'),
      stage('Evaluate', 5, 'Asks two pairs to show their working on the board.', 'Mark their own answers.'),
    ],
    inNoRow: ['Mean of Grouped Data'],
  }),

  note({
    name: 'Health Education, Primary 3, washing our hands: stages with "(5 minutes)" times and untimed steps, teaching aids, 30 minutes',
    chosen: 30,
    reply: json({
      title: 'Washing Our Hands',
      class: 'Primary 3',
      time: '30 minutes',
      teaching_aids: ['Veronica bucket with a tap', 'Bar soap', 'Clean towel', 'Chart of the handwashing steps'],
      stages: [
        { name: 'Song', time: '(5 minutes)', steps: ["Sing 'This is the way we wash our hands' together.", 'Ask: why do we wash our hands?'] },
        { name: 'When to wash our hands', time: '(10 minutes)', steps: ['Before eating and after using the toilet.', 'After playing outside and after touching animals.', 'Germs we cannot see can make us sick, like with diarrhoea and cholera.'] },
        {
          name: 'Demonstration',
          time: '(10 minutes)',
          steps: [
            '1. Wet your hands with clean running water.',
            '2. Rub soap on both palms.',
            '3. Scrub between the fingers and under the nails for 20 seconds.',
            '4. Rinse under running water.',
            '5. Dry with a clean towel or in the air.',
          ],
        },
        { name: 'Check', time: '(5 minutes)', steps: ['Three pupils show the class the five steps.', 'Class claps for each correct step.'] },
      ],
    }),
    objectives: null,
    rows: [
      stage('Song', 5, "Sing 'This is the way we wash our hands' together.", 'Ask: why do we wash our hands?'),
      stage('When to wash our hands', 10, 'Before eating and after using the toilet.', 'After playing outside and after touching animals.', 'Germs we cannot see can make us sick, like with diarrhoea and cholera.'),
      stage('Demonstration', 10, '1. Wet your hands with clean running water.', '2. Rub soap on both palms.', '3. Scrub between the fingers and under the nails for 20 seconds.', '4. Rinse under running water.', '5. Dry with a clean towel or in the air.'),
      stage('Check', 5, 'Three pupils show the class the five steps.', 'Class claps for each correct step.'),
    ],
    inNoRow: ['Veronica bucket with a tap'],
  }),
];
