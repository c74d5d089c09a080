// Mathematics and science lessons answered as JSON records of the model's own keys (lesson_plan, activities,
// stages, phases, teacher's and pupils' activities, times written many ways), as small local models answer the
// planner. Written by hand without a look at how the planner reads answers, as a regression set: each truth is
// what a teacher wants from the note, worked out from the note alone.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_8: CorpusNote[] = [
  note({
    name: "Mathematics, JSS1, lowest common multiple: a lesson_plan record of stages with teacher's and pupils' activities, evaluation and assignment keys after them",
    reply: json({
      lesson_plan: {
        subject: 'Mathematics',
        class: 'JSS 1',
        topic: 'Lowest Common Multiple (L.C.M.)',
        duration: '40 minutes',
        objectives: [
          'list the multiples of given numbers',
          'find the L.C.M. of two or three numbers by listing and by prime factors',
          'solve word problems involving L.C.M.',
        ],
        instructional_materials: ['Multiplication chart', 'Bottle tops', 'Flash cards'],
        previous_knowledge: 'Students can find the factors and prime factors of numbers.',
        activities: [
          {
            stage: 'Introduction',
            time: '5 minutes',
            teacher_activity: 'Asks students to count in 4s and in 6s aloud.',
            students_activity: 'Count 4, 8, 12, 16 … and 6, 12, 18, 24 … and notice that 12 appears in both.',
          },
          {
            stage: 'Listing Method',
            time: '10 minutes',
            teacher_activity: 'Writes: Multiples of 4: 4, 8, 12, 16, 20, 24 | Multiples of 6: 6, 12, 18, 24. Common multiples: 12, 24. L.C.M. = 12.',
            students_activity: 'Copy the example and list multiples of 3 and 5 to find their L.C.M. (15).',
          },
          {
            stage: 'Prime Factor Method',
            time: '15 minutes',
            teacher_activity: 'Shows: 12 = 2 × 2 × 3 = 2² × 3; 18 = 2 × 3 × 3 = 2 × 3². L.C.M. = 2² × 3² = 4 × 9 = 36.',
            students_activity: 'Find the L.C.M. of 8, 12 and 20 by prime factors (answer 120).',
          },
          {
            stage: 'Word Problem',
            time: '5 minutes',
            teacher_activity: 'Two bells ring every 15 minutes and every 20 minutes. They ring together at 8:00 a.m. When will they next ring together?',
            students_activity: 'Find L.C.M. of 15 and 20 = 60 minutes, so 9:00 a.m.',
          },
        ],
        evaluation: 'Find the L.C.M. of (a) 6 and 9 (b) 4, 10 and 15.',
        assignment: 'Exercise 5.3, questions 1 to 10, New General Mathematics for JSS 1.',
      },
    }),
    objectives: numbered(
      'list the multiples of given numbers',
      'find the L.C.M. of two or three numbers by listing and by prime factors',
      'solve word problems involving L.C.M.',
    ),
    rows: [
      stage('Introduction', 5, 'Asks students to count in 4s and in 6s aloud.', 'Count 4, 8, 12, 16 … and 6, 12, 18, 24 … and notice that 12 appears in both.'),
      stage('Listing Method', 10, 'Writes: Multiples of 4: 4, 8, 12, 16, 20, 24 | Multiples of 6: 6, 12, 18, 24. Common multiples: 12, 24. L.C.M. = 12.', 'Copy the example and list multiples of 3 and 5 to find their L.C.M. (15).'),
      stage('Prime Factor Method', 15, 'Shows: 12 = 2 × 2 × 3 = 2² × 3; 18 = 2 × 3 × 3 = 2 × 3². L.C.M. = 2² × 3² = 4 × 9 = 36.', 'Find the L.C.M. of 8, 12 and 20 by prime factors (answer 120).'),
      stage('Word Problem', 5, 'Two bells ring every 15 minutes and every 20 minutes. They ring together at 8:00 a.m. When will they next ring together?', 'Find L.C.M. of 15 and 20 = 60 minutes, so 9:00 a.m.'),
      stage('Evaluation', null, 'Find the L.C.M. of (a) 6 and 9 (b) 4, 10 and 15.'),
    ],
    inNoRow: ['Students can find the factors and prime factors of numbers.', 'Exercise 5.3, questions 1 to 10, New General Mathematics for JSS 1.', 'Lowest Common Multiple (L.C.M.)'],
  }),

  note({
    name: 'Biology, SS1, food tests practical: a record with objectives in one numbered string and procedure steps with a duration_minutes key and details',
    reply: json({
      title: 'Practical: Food Tests for Starch, Reducing Sugar, Protein and Fat',
      class: 'SS1',
      subject: 'Biology',
      objectives: '1. Carry out tests for starch, reducing sugar, protein and fat. 2. Record observations and draw inferences. 3. Observe safety rules in the laboratory.',
      materials: ['iodine solution', "Benedict's solution", 'sodium hydroxide and copper(II) sulphate solutions', 'test tubes', 'water bath', 'samples: yam, glucose, egg white, groundnut'],
      procedure: [
        {
          step: 1,
          name: 'Test for Starch',
          duration_minutes: 8,
          details: ['Add 2 drops of iodine solution to a little yam paste.', 'Observation: blue-black colour. Inference: starch is present.'],
        },
        {
          step: 2,
          name: 'Test for Reducing Sugar',
          duration_minutes: 12,
          details: ["Add 2 cm³ of Benedict's solution to 2 cm³ of glucose solution.", 'Heat in a boiling water bath for 5 minutes.', 'Observation: blue → green → yellow → brick-red precipitate.'],
        },
        {
          step: 3,
          name: 'Test for Protein (Biuret Test)',
          duration_minutes: 8,
          details: ['Add 1 cm³ of NaOH solution to egg white, then 2 drops of 1% CuSO₄ solution.', 'Observation: violet/purple colour.'],
        },
        {
          step: 4,
          name: 'Test for Fat',
          duration_minutes: 5,
          details: ['Rub crushed groundnut on a piece of white paper and hold it to the light.', 'Observation: translucent greasy spot.'],
        },
      ],
      precautions: 'Point the mouth of the test tube away from yourself and others when heating. Do not taste any chemical.',
      conclusion: 'Yam contains starch, glucose is a reducing sugar, egg white contains protein and groundnut contains fat.',
    }),
    objectives: numbered('Carry out tests for starch, reducing sugar, protein and fat.', 'Record observations and draw inferences.', 'Observe safety rules in the laboratory.'),
    rows: [
      stage('Test for Starch', 8, 'Add 2 drops of iodine solution to a little yam paste.', 'Observation: blue-black colour. Inference: starch is present.'),
      stage('Test for Reducing Sugar', 12, "Add 2 cm³ of Benedict's solution to 2 cm³ of glucose solution.", 'Heat in a boiling water bath for 5 minutes.', 'Observation: blue → green → yellow → brick-red precipitate.'),
      stage('Test for Protein (Biuret Test)', 8, 'Add 1 cm³ of NaOH solution to egg white, then 2 drops of 1% CuSO₄ solution.', 'Observation: violet/purple colour.'),
      stage('Test for Fat', 5, 'Rub crushed groundnut on a piece of white paper and hold it to the light.', 'Observation: translucent greasy spot.'),
      stage('Precautions', null, 'Point the mouth of the test tube away from yourself and others when heating. Do not taste any chemical.'),
      stage('Conclusion', null, 'Yam contains starch, glucose is a reducing sugar, egg white contains protein and groundnut contains fat.'),
    ],
  }),

  note({
    name: 'Physics, SS2, the simple pendulum: a record of stages with a minutes number and steps, readings as rows of a list, and a total apart',
    reply: json({
      topic: 'Simple Harmonic Motion: the Simple Pendulum',
      class_level: 'SS2',
      duration: '40 minutes',
      learning_objectives: [
        'Define period, frequency and amplitude of a simple pendulum.',
        'Determine g from a graph of T² against l.',
      ],
      stages: [
        { name: 'Warm-up Demonstration', minutes: 5, steps: ['Swing a stone tied to a thread from the window bar.', 'Ask: what makes it swing faster or slower?'] },
        { name: 'Definitions', minutes: 5, steps: ['Period (T): time for one complete oscillation.', 'Frequency f = 1/T, in hertz (Hz).', 'Amplitude: maximum displacement from the rest position.'] },
        {
          name: 'Experiment',
          minutes: 15,
          steps: [
            'Set l = 40 cm, 60 cm, 80 cm, 100 cm; time 20 oscillations each with a stopwatch.',
            'l = 0.40 m, t = 25.4 s, T = 1.27 s, T² = 1.61 s²',
            'l = 0.80 m, t = 35.8 s, T = 1.79 s, T² = 3.20 s²',
            'Keep the angle of swing small (less than 10°).',
          ],
        },
        { name: 'Calculating g', minutes: 10, steps: ['T = 2π√(l/g), so T² = (4π²/g) l', 'Slope = ΔT²/Δl = (3.20 − 1.61) ÷ (0.80 − 0.40) = 3.98 s²/m', 'g = 4π² ÷ slope = 39.5 ÷ 3.98 ≈ 9.9 m/s²'] },
        { name: 'Round-up', minutes: 5, steps: ['Sources of error: counting oscillations wrongly, reaction time.'] },
      ],
      total_time: '40 minutes',
    }),
    objectives: numbered('Define period, frequency and amplitude of a simple pendulum.', 'Determine g from a graph of T² against l.'),
    rows: [
      stage('Warm-up Demonstration', 5, 'Swing a stone tied to a thread from the window bar.', 'Ask: what makes it swing faster or slower?'),
      stage('Definitions', 5, 'Period (T): time for one complete oscillation.', 'Frequency f = 1/T, in hertz (Hz).', 'Amplitude: maximum displacement from the rest position.'),
      stage('Experiment', 15, 'Set l = 40 cm, 60 cm, 80 cm, 100 cm; time 20 oscillations each with a stopwatch.', 'l = 0.40 m, t = 25.4 s, T = 1.27 s, T² = 1.61 s²', 'l = 0.80 m, t = 35.8 s, T = 1.79 s, T² = 3.20 s²', 'Keep the angle of swing small (less than 10°).'),
      stage('Calculating g', 10, 'T = 2π√(l/g), so T² = (4π²/g) l', 'Slope = ΔT²/Δl = (3.20 − 1.61) ÷ (0.80 − 0.40) = 3.98 s²/m', 'g = 4π² ÷ slope = 39.5 ÷ 3.98 ≈ 9.9 m/s²'),
      stage('Round-up', 5, 'Sources of error: counting oscillations wrongly, reaction time.'),
    ],
  }),

  note({
    name: 'Agricultural Science, SS2, farm records and profit: a lesson record whose steps give their time as "(10 minutes)" and their content as one text',
    reply: json({
      lesson: {
        topic: 'Farm Records and Accounts: Profit and Loss',
        class: 'SS 2',
        duration: '40 minutes',
        objectives: 'Students should be able to: (1) list types of farm records; (2) prepare a simple profit and loss account; (3) calculate gross margin and percentage profit.',
        steps: [
          { title: 'Introduction', time: '(5 minutes)', content: 'Ask students whose parents keep a poultry or fish farm how they know if the farm is making money.' },
          { title: 'Types of Farm Records', time: '(10 minutes)', content: 'Explain: farm diary, inventory record, production record, sales record, payroll. Students give one example of what each records.' },
          {
            title: 'Profit and Loss Account',
            time: '(15 minutes)',
            content: 'Worked example — Mr Okafor\'s broiler farm (500 birds):\nCost of day-old chicks: 500 × ₦650 = ₦325,000\nFeed: ₦410,000\nDrugs and vaccines: ₦45,000\nTotal cost = ₦780,000\nSales: 480 birds × ₦3,500 = ₦1,680,000\nProfit = ₦1,680,000 − ₦780,000 = ₦900,000\nPercentage profit = 900,000 ÷ 780,000 × 100 = 115.4%',
          },
          { title: 'Group Exercise', time: '(10 minutes)', content: 'A farmer spends ₦120,000 on a maize farm and sells the maize for ₦96,000. Find the loss and the percentage loss. (Loss = ₦24,000; 20%)' },
        ],
        assignment: 'Keep a record of your family\'s food spending for one week.',
      },
    }),
    objectives: numbered('list types of farm records', 'prepare a simple profit and loss account', 'calculate gross margin and percentage profit.'),
    rows: [
      stage('Introduction', 5, 'Ask students whose parents keep a poultry or fish farm how they know if the farm is making money.'),
      stage('Types of Farm Records', 10, 'Explain: farm diary, inventory record, production record, sales record, payroll. Students give one example of what each records.'),
      stage(
        'Profit and Loss Account',
        15,
        "Worked example — Mr Okafor's broiler farm (500 birds):",
        'Cost of day-old chicks: 500 × ₦650 = ₦325,000',
        'Total cost = ₦780,000',
        'Sales: 480 birds × ₦3,500 = ₦1,680,000',
        'Profit = ₦1,680,000 − ₦780,000 = ₦900,000',
        'Percentage profit = 900,000 ÷ 780,000 × 100 = 115.4%',
      ),
      stage('Group Exercise', 10, 'A farmer spends ₦120,000 on a maize farm and sells the maize for ₦96,000. Find the loss and the percentage loss. (Loss = ₦24,000; 20%)'),
    ],
    inNoRow: ["Keep a record of your family's food spending for one week.", 'Students should be able to:'],
  }),

  note({
    name: 'Basic Science, Primary 3, living and non-living things: a lessonPlan record whose stages are its keys in small letters',
    looseTitles: true,
    reply: json({
      lessonPlan: {
        subject: 'Basic Science',
        class: 'Primary 3',
        topic: 'Living and Non-Living Things',
        duration: '40 mins',
        objectives: ['name five living things and five non-living things', 'state three characteristics of living things'],
        introduction: {
          duration: '5 mins',
          activities: ['Teacher brings a potted plant, a small stone, a snail and a pencil to class.', 'Pupils say which ones can grow.'],
        },
        development: {
          duration: '20 mins',
          activities: [
            'Teacher explains that living things breathe, feed, grow, move and reproduce.',
            'Pupils sort picture cards into two groups: LIVING (goat, mango tree, hen) and NON-LIVING (chair, bucket, car).',
            'Nature walk round the school compound: pupils list 3 living and 3 non-living things they see.',
          ],
        },
        conclusion: {
          duration: '10 mins',
          activities: ['Teacher sums up: a living thing can grow and reproduce; a non-living thing cannot.', 'Pupils sing the "Living things breathe" song.'],
        },
        evaluation: {
          duration: '5 mins',
          questions: ['Is a bicycle living or non-living?', 'Give two things that all living things do.'],
        },
      },
    }),
    objectives: numbered('name five living things and five non-living things', 'state three characteristics of living things'),
    rows: [
      stage('Introduction', 5, 'Teacher brings a potted plant, a small stone, a snail and a pencil to class.', 'Pupils say which ones can grow.'),
      stage(
        'Development',
        20,
        'Teacher explains that living things breathe, feed, grow, move and reproduce.',
        'Pupils sort picture cards into two groups: LIVING (goat, mango tree, hen) and NON-LIVING (chair, bucket, car).',
        'Nature walk round the school compound: pupils list 3 living and 3 non-living things they see.',
      ),
      stage('Conclusion', 10, 'Teacher sums up: a living thing can grow and reproduce; a non-living thing cannot.', 'Pupils sing the "Living things breathe" song.'),
      stage('Evaluation', 5, 'Is a bicycle living or non-living?', 'Give two things that all living things do.'),
    ],
  }),

  note({
    name: 'Mathematics, SS3, mean of grouped data: a record of activities with a minutes number and a description holding the frequency table and the working',
    reply: json({
      subject: 'Mathematics',
      classLevel: 'SS3',
      topic: 'Statistics: Mean of Grouped Data',
      objectives: [
        'Calculate the mean of grouped data using class mid-points.',
        'Use an assumed mean to simplify the calculation.',
      ],
      activities: [
        { activity: 'Revision of Ungrouped Data', minutes: 5, description: 'Mean of 4, 7, 9, 12, 13 = 45 ÷ 5 = 9. Students recall x̄ = Σx/n.' },
        {
          activity: 'Mean Using Mid-points',
          minutes: 15,
          description: 'Marks of 40 students:\nClass 1–10 | 11–20 | 21–30 | 31–40 | 41–50\nf: 4 | 8 | 12 | 10 | 6\nx (mid-point): 5.5 | 15.5 | 25.5 | 35.5 | 45.5\nfx: 22 | 124 | 306 | 355 | 273\nΣf = 40, Σfx = 1,080\nMean x̄ = Σfx ÷ Σf = 1,080 ÷ 40 = 27',
        },
        {
          activity: 'Assumed Mean Method',
          minutes: 10,
          description: 'Take A = 25.5, d = x − A: −20, −10, 0, 10, 20\nfd: −80, −80, 0, 100, 120; Σfd = 60\nx̄ = A + Σfd/Σf = 25.5 + 60/40 = 25.5 + 1.5 = 27 (same answer)',
        },
        { activity: 'Class Exercise', minutes: 10, description: 'WAEC 2019 Q.12: The ages of 50 teachers are grouped 20–29, 30–39, 40–49, 50–59 with frequencies 8, 17, 15, 10. Find the mean age.' },
      ],
      homework: 'Textbook: Exercise 14b, numbers 3, 5 and 8.',
    }),
    objectives: numbered('Calculate the mean of grouped data using class mid-points.', 'Use an assumed mean to simplify the calculation.'),
    rows: [
      stage('Revision of Ungrouped Data', 5, 'Mean of 4, 7, 9, 12, 13 = 45 ÷ 5 = 9. Students recall x̄ = Σx/n.'),
      stage('Mean Using Mid-points', 15, 'Marks of 40 students:', 'f: 4 | 8 | 12 | 10 | 6', 'fx: 22 | 124 | 306 | 355 | 273', 'Σf = 40, Σfx = 1,080', 'Mean x̄ = Σfx ÷ Σf = 1,080 ÷ 40 = 27'),
      stage('Assumed Mean Method', 10, 'Take A = 25.5, d = x − A: −20, −10, 0, 10, 20', 'fd: −80, −80, 0, 100, 120; Σfd = 60', 'x̄ = A + Σfd/Σf = 25.5 + 60/40 = 25.5 + 1.5 = 27 (same answer)'),
      stage('Class Exercise', 10, 'WAEC 2019 Q.12: The ages of 50 teachers are grouped 20–29, 30–39, 40–49, 50–59 with frequencies 8, 17, 15, 10. Find the mean age.'),
    ],
    inNoRow: ['Textbook: Exercise 14b, numbers 3, 5 and 8.'],
  }),

  note({
    name: 'Computer Studies, SS1, binary numbers: a plan record of phases whose untitled sub-steps carry the minutes',
    reply: json({
      plan: {
        title: 'Number Bases: Converting Between Decimal and Binary',
        level: 'SS1',
        objectives: ['convert decimal numbers to binary', 'convert binary numbers to decimal', 'explain why computers use binary'],
        phases: [
          {
            phase: 'Starter',
            substeps: [{ minutes: 5, task: 'Show a light switch: ON = 1, OFF = 0. Ask why a computer might use only two digits.' }],
          },
          {
            phase: 'Decimal to Binary',
            substeps: [
              { minutes: 5, task: 'Divide by 2 and keep the remainders: 13 ÷ 2 = 6 r 1; 6 ÷ 2 = 3 r 0; 3 ÷ 2 = 1 r 1; 1 ÷ 2 = 0 r 1.' },
              { minutes: 5, task: 'Read the remainders from the bottom up: 13₁₀ = 1101₂.' },
              { minutes: 5, task: 'Students convert 25 and 40 on their own (11001₂, 101000₂).' },
            ],
          },
          {
            phase: 'Binary to Decimal',
            substeps: [
              { minutes: 5, task: 'Use place values 8 4 2 1: 1011₂ = 1×8 + 0×4 + 1×2 + 1×1 = 11₁₀.' },
              { minutes: 5, task: 'Students convert 1110₂ and 100101₂ (14 and 37).' },
            ],
          },
          {
            phase: 'Assessment',
            substeps: [{ minutes: 10, task: 'Five-question quiz on the board; peers mark each other\'s work.' }],
          },
        ],
      },
    }),
    objectives: numbered('convert decimal numbers to binary', 'convert binary numbers to decimal', 'explain why computers use binary'),
    rows: [
      stage('Starter', 5, 'Show a light switch: ON = 1, OFF = 0. Ask why a computer might use only two digits.'),
      stage('Decimal to Binary', 15, 'Divide by 2 and keep the remainders: 13 ÷ 2 = 6 r 1; 6 ÷ 2 = 3 r 0; 3 ÷ 2 = 1 r 1; 1 ÷ 2 = 0 r 1.', 'Read the remainders from the bottom up: 13₁₀ = 1101₂.', 'Students convert 25 and 40 on their own (11001₂, 101000₂).'),
      stage('Binary to Decimal', 10, 'Use place values 8 4 2 1: 1011₂ = 1×8 + 0×4 + 1×2 + 1×1 = 11₁₀.', 'Students convert 1110₂ and 100101₂ (14 and 37).'),
      stage('Assessment', 10, "Five-question quiz on the board; peers mark each other's work."),
    ],
  }),

  note({
    name: "Chemistry, SS3, Faraday's first law: a record in a Nigerian template's keys, presentation steps with Title, Time, Teacher's and Students' Activity",
    chosen: 60,
    reply: json({
      Subject: 'Chemistry',
      Class: 'SS 3',
      Topic: "Electrolysis: Faraday's First Law",
      Duration: '60 minutes',
      'Behavioural Objectives': [
        "State Faraday's first law of electrolysis",
        'Calculate the mass of substance liberated at an electrode',
        'Relate charge, current and time (Q = It)',
      ],
      'Instructional Materials': 'Copper voltameter, ammeter, battery, rheostat, stopwatch, chemical balance',
      Reference: 'Essential Chemistry for SSS by I. O. Odesina',
      Presentation: [
        {
          Step: 'Step 1',
          Title: 'Review of Electrolysis',
          Time: '10 mins',
          "Teacher's Activity": 'Asks students to name the products at the electrodes when CuSO₄(aq) is electrolysed with copper electrodes.',
          "Students' Activity": 'Answer: copper dissolves at the anode and is deposited at the cathode: Cu²⁺ + 2e⁻ → Cu.',
        },
        {
          Step: 'Step 2',
          Title: "Statement of Faraday's First Law",
          Time: '10 mins',
          "Teacher's Activity": 'States: the mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed. m ∝ Q, and Q = It.',
          "Students' Activity": 'Copy the law and note that 1 F = 96,500 C.',
        },
        {
          Step: 'Step 3',
          Title: 'Worked Calculation',
          Time: '20 mins',
          "Teacher's Activity": 'A current of 2.0 A flows for 30 minutes through CuSO₄(aq). Find the mass of copper deposited (Cu = 64).\nQ = It = 2.0 × 30 × 60 = 3,600 C\n2 × 96,500 C deposit 64 g of Cu\n3,600 C deposit (64 × 3,600) ÷ 193,000 = 1.19 g',
          "Students' Activity": 'Work a similar problem: 0.5 A for 1 hour through AgNO₃(aq) (Ag = 108).',
        },
        {
          Step: 'Step 4',
          Title: 'Class Demonstration',
          Time: '10 mins',
          "Teacher's Activity": 'Weighs the cathode before and after passing 1.0 A for 10 minutes.',
          "Students' Activity": 'Record the masses and compare with the calculated value.',
        },
      ],
      Evaluation: 'What quantity of electricity deposits 2.16 g of silver? (Ag = 108, F = 96,500 C)',
      'Time for Evaluation': '10 mins',
      Assignment: 'Read about Faraday\'s second law and its applications in electroplating.',
    }),
    objectives: numbered(
      "State Faraday's first law of electrolysis",
      'Calculate the mass of substance liberated at an electrode',
      'Relate charge, current and time (Q = It)',
    ),
    rows: [
      stage('Review of Electrolysis', 10, 'Asks students to name the products at the electrodes when CuSO₄(aq) is electrolysed with copper electrodes.', 'Answer: copper dissolves at the anode and is deposited at the cathode: Cu²⁺ + 2e⁻ → Cu.'),
      stage("Statement of Faraday's First Law", 10, 'States: the mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed. m ∝ Q, and Q = It.', 'Copy the law and note that 1 F = 96,500 C.'),
      stage('Worked Calculation', 20, 'A current of 2.0 A flows for 30 minutes through CuSO₄(aq). Find the mass of copper deposited (Cu = 64).', 'Q = It = 2.0 × 30 × 60 = 3,600 C', '2 × 96,500 C deposit 64 g of Cu', '3,600 C deposit (64 × 3,600) ÷ 193,000 = 1.19 g', 'Work a similar problem: 0.5 A for 1 hour through AgNO₃(aq) (Ag = 108).'),
      stage('Class Demonstration', 10, 'Weighs the cathode before and after passing 1.0 A for 10 minutes.', 'Record the masses and compare with the calculated value.'),
      stage('Evaluation', 10, 'What quantity of electricity deposits 2.16 g of silver? (Ag = 108, F = 96,500 C)'),
    ],
    inNoRow: ['Copper voltameter, ammeter, battery, rheostat, stopwatch, chemical balance', 'Essential Chemistry for SSS by I. O. Odesina', "Read about Faraday's second law and its applications in electroplating."],
  }),
];
