// Mathematics and science lessons as the records of their own keys that small local models answer with instead of
// the teaching assistant's lesson (lesson_plan, stages, procedure, teacher's and pupils' activities, times written
// many ways). Written by hand without a look at how the planner reads them, as a regression set.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_26: CorpusNote[] = [
  note({
    name: 'Basic Science, Primary 3, living and non-living things: a lesson_plan record with stages of teacher and pupils activities',
    reply: json({
      lesson_plan: {
        subject: 'Basic Science',
        class: 'Primary 3',
        topic: 'Living and Non-Living Things',
        duration: '40 minutes',
        objectives: ['Mention five characteristics of living things', 'Sort objects into living and non-living things'],
        instructional_materials: ['A potted plant', 'A stone', 'A live snail in a jar', 'Chart of living things'],
        previous_knowledge: 'Pupils have seen plants and animals around the school.',
        stages: [
          { stage: 'Introduction', time: '5 mins', teacher_activity: 'Shows the snail and the stone and asks which one can move by itself.', pupils_activity: 'Pupils watch and answer.' },
          { stage: 'Characteristics of living things', time: '15 mins', teacher_activity: 'Explains that living things feed, breathe, grow, move and reproduce (MR NIGER D).', pupils_activity: 'Pupils repeat the characteristics and copy them.' },
          { stage: 'Sorting activity', time: '12 mins', teacher_activity: 'Gives each group a tray of objects: leaf, pencil, ant, bottle, seed.', pupils_activity: 'Groups sort the objects into two columns and give reasons.' },
          { stage: 'Evaluation', time: '8 mins', teacher_activity: 'Asks: Is a car living or non-living? Why?', pupils_activity: 'Pupils answer orally.' },
        ],
        assignment: 'List five living things and five non-living things in your home.',
      },
    }),
    objectives: numbered('Mention five characteristics of living things', 'Sort objects into living and non-living things'),
    rows: [
      stage('Introduction', 5, 'Shows the snail and the stone and asks which one can move by itself.', 'Pupils watch and answer.'),
      stage('Characteristics of living things', 15, 'Explains that living things feed, breathe, grow, move and reproduce (MR NIGER D).', 'Pupils repeat the characteristics and copy them.'),
      stage('Sorting activity', 12, 'Gives each group a tray of objects: leaf, pencil, ant, bottle, seed.', 'Groups sort the objects into two columns and give reasons.'),
      stage('Evaluation', 8, 'Asks: Is a car living or non-living? Why?', 'Pupils answer orally.'),
    ],
    inNoRow: ['Pupils have seen plants and animals around the school.', 'List five living things and five non-living things in your home.', 'A potted plant'],
  }),

  note({
    name: 'Mathematics, JSS1, LCM by prime factors: a flat record with objectives in one string split by semicolons and minutes as numbers',
    reply: json({
      topic: 'Lowest Common Multiple (LCM)',
      class: 'JSS 1',
      objectives: 'find the multiples of a number; find the LCM of two or three numbers using prime factors; solve word problems on LCM',
      activities: [
        { title: 'Revision of multiples', minutes: 5, description: 'Multiples of 4: 4, 8, 12, 16, 20, 24. Multiples of 6: 6, 12, 18, 24.' },
        { title: 'LCM by listing', minutes: 10, description: 'Common multiples of 4 and 6 are 12, 24, 36 … The lowest is 12, so LCM = 12.' },
        { title: 'LCM by prime factors', minutes: 15, description: '12 = 2² × 3, 18 = 2 × 3². Take the highest power of each prime: LCM = 2² × 3² = 36.' },
        { title: 'Word problem', minutes: 10, description: 'Two bells ring every 12 and 18 minutes. If they ring together at 8:00 a.m., when will they next ring together? Answer: after 36 minutes, at 8:36 a.m.' },
      ],
      assignment: 'Find the LCM of 8, 12 and 20.',
    }),
    objectives: numbered('find the multiples of a number', 'find the LCM of two or three numbers using prime factors', 'solve word problems on LCM'),
    rows: [
      stage('Revision of multiples', 5, 'Multiples of 4: 4, 8, 12, 16, 20, 24. Multiples of 6: 6, 12, 18, 24.'),
      stage('LCM by listing', 10, 'Common multiples of 4 and 6 are 12, 24, 36 … The lowest is 12, so LCM = 12.'),
      stage('LCM by prime factors', 15, '12 = 2² × 3, 18 = 2 × 3². Take the highest power of each prime: LCM = 2² × 3² = 36.'),
      stage('Word problem', 10, 'Two bells ring every 12 and 18 minutes. If they ring together at 8:00 a.m., when will they next ring together? Answer: after 36 minutes, at 8:36 a.m.'),
    ],
    inNoRow: ['Find the LCM of 8, 12 and 20.'],
  }),

  note({
    name: 'Physics, SS3, verifying Ohm\'s law: a practical record of apparatus, procedure, table, precautions and calculation, after chatter',
    looseTitles: true,
    reply: lines(
      'Here is a practical lesson on Ohm\'s law for SS3 students:',
      '',
      json({
        practical: 'Verification of Ohm\'s Law',
        aim: 'To show that the current through a metallic conductor is proportional to the potential difference across it.',
        apparatus: ['Two dry cells', 'Ammeter', 'Voltmeter', 'Rheostat', 'Resistance wire', 'Key and connecting wires'],
        procedure: [
          'Connect the circuit as shown in the diagram with the voltmeter across the wire.',
          'Close the key and adjust the rheostat; read the ammeter (I) and voltmeter (V).',
          'Take five pairs of readings and record them in a table.',
        ],
        table: ['V (volts): 0.5, 1.0, 1.5, 2.0, 2.5', 'I (amps): 0.10, 0.20, 0.30, 0.40, 0.50'],
        calculation: 'Plot V against I. Slope = ΔV ÷ ΔI = (2.5 − 0.5) ÷ (0.50 − 0.10) = 5 Ω, which is the resistance R.',
        precautions: ['Open the key between readings to avoid heating the wire.', 'Avoid parallax when reading the meters.'],
        conclusion: 'The graph of V against I is a straight line through the origin, so V ∝ I and Ohm\'s law is verified.',
      }),
      '',
      'Let me know if you want the diagram described in more detail.',
    ),
    objectives: null,
    rows: [
      stage('Aim', null, 'To show that the current through a metallic conductor is proportional to the potential difference across it.'),
      stage('Procedure', null, 'Connect the circuit as shown in the diagram with the voltmeter across the wire.', 'Close the key and adjust the rheostat; read the ammeter (I) and voltmeter (V).', 'Take five pairs of readings and record them in a table.'),
      stage('Table', null, 'V (volts): 0.5, 1.0, 1.5, 2.0, 2.5', 'I (amps): 0.10, 0.20, 0.30, 0.40, 0.50'),
      stage('Calculation', null, 'Plot V against I. Slope = ΔV ÷ ΔI = (2.5 − 0.5) ÷ (0.50 − 0.10) = 5 Ω, which is the resistance R.'),
      stage('Precautions', null, 'Open the key between readings to avoid heating the wire.', 'Avoid parallax when reading the meters.'),
      stage('Conclusion', null, 'The graph of V against I is a straight line through the origin, so V ∝ I and Ohm\'s law is verified.'),
    ],
    inNoRow: ['Verification of Ohm\'s Law', 'Here is a practical lesson on Ohm\'s law for SS3 students:', 'Let me know if you want the diagram described in more detail.'],
  }),

  note({
    name: 'Biology, SS2, food tests: a record of numbered steps with names and durations written as "8 minutes"',
    reply: json({
      title: 'Food Tests: Starch, Reducing Sugar, Protein and Fat',
      class_level: 'SS2',
      learning_objectives: ['Carry out tests for starch, reducing sugar, protein and fat', 'Record observations and draw conclusions'],
      materials: 'Iodine solution, Benedict\'s solution, Millon\'s reagent, Sudan III, test tubes, yam, glucose, egg white, groundnut oil',
      steps: [
        { step: 1, name: 'Starch test', duration: '8 minutes', details: 'Add 2 drops of iodine to yam paste. A blue-black colour shows starch is present.' },
        { step: 2, name: 'Reducing sugar test', duration: '10 minutes', details: 'Add Benedict\'s solution to glucose solution and boil. A brick-red precipitate shows reducing sugar.' },
        { step: 3, name: 'Protein test', duration: '8 minutes', details: 'Add Millon\'s reagent to egg white and warm gently. A brick-red colour shows protein.' },
        { step: 4, name: 'Fat test', duration: '7 minutes', details: 'Rub groundnut oil on paper. A translucent spot that does not dry off shows fat.' },
        { step: 5, name: 'Recording results', duration: '7 minutes', details: 'Students copy the table: Food | Test | Observation | Inference.' },
      ],
    }),
    objectives: numbered('Carry out tests for starch, reducing sugar, protein and fat', 'Record observations and draw conclusions'),
    rows: [
      stage('Starch test', 8, 'Add 2 drops of iodine to yam paste. A blue-black colour shows starch is present.'),
      stage('Reducing sugar test', 10, 'Add Benedict\'s solution to glucose solution and boil. A brick-red precipitate shows reducing sugar.'),
      stage('Protein test', 8, 'Add Millon\'s reagent to egg white and warm gently. A brick-red colour shows protein.'),
      stage('Fat test', 7, 'Rub groundnut oil on paper. A translucent spot that does not dry off shows fat.'),
      stage('Recording results', 7, 'Students copy the table: Food | Test | Observation | Inference.'),
    ],
    inNoRow: ['Iodine solution, Benedict\'s solution, Millon\'s reagent, Sudan III, test tubes, yam, glucose, egg white, groundnut oil'],
  }),

  note({
    name: 'Health Education, JSS1, first aid for cuts and burns: a Nigerian template as a record, a presentation of named steps first',
    looseTitles: true,
    reply: json({
      subject: 'Health Education',
      class: 'JSS 1',
      week: 6,
      topic: 'First Aid',
      sub_topic: 'First aid for cuts and burns',
      entry_behaviour: 'Students have seen people get injured at home and in school.',
      instructional_materials: ['First aid box', 'Clean water', 'Bandage', 'Cotton wool', 'Methylated spirit'],
      presentation: {
        step_1: { title: 'Introduction', time: '5 mins', teacher: 'Asks students what they did the last time they got a cut.', students: 'Students share their experiences.' },
        step_2: { title: 'Meaning of first aid', time: '8 mins', teacher: 'Explains that first aid is the immediate help given to an injured person before a doctor comes.', students: 'Students copy the definition.' },
        step_3: { title: 'Contents of a first aid box', time: '7 mins', teacher: 'Shows the first aid box and names each item.', students: 'Students handle the items and name them.' },
        step_4: { title: 'Treating cuts and burns', time: '12 mins', teacher: 'Demonstrates: wash a cut with clean water, press to stop bleeding, cover with a bandage; cool a burn under running water for 10 minutes, never apply palm oil or toothpaste.', students: 'Students practise bandaging in pairs.' },
      },
      evaluation: { time: '8 mins', questions: ['What is first aid?', 'Mention four items in a first aid box.'] },
      assignment: 'Draw a first aid box and list ten items found in it.',
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Asks students what they did the last time they got a cut.', 'Students share their experiences.'),
      stage('Meaning of first aid', 8, 'Explains that first aid is the immediate help given to an injured person before a doctor comes.', 'Students copy the definition.'),
      stage('Contents of a first aid box', 7, 'Shows the first aid box and names each item.', 'Students handle the items and name them.'),
      stage('Treating cuts and burns', 12, 'Demonstrates: wash a cut with clean water, press to stop bleeding, cover with a bandage; cool a burn under running water for 10 minutes, never apply palm oil or toothpaste.', 'Students practise bandaging in pairs.'),
      stage('Evaluation', 8, 'What is first aid?', 'Mention four items in a first aid box.'),
    ],
    inNoRow: ['Students have seen people get injured at home and in school.', 'Draw a first aid box and list ten items found in it.', 'First aid for cuts and burns'],
  }),

  note({
    name: 'Computer Studies, SS1, spreadsheet formulas: a record whose keys are the stages, development a list of points',
    looseTitles: true,
    reply: json({
      lesson: 'Using Formulas in a Spreadsheet',
      class: 'SS1',
      duration: '80 minutes (double period)',
      objectives: '(i) enter a formula in a cell (ii) use the SUM and AVERAGE functions (iii) copy a formula with the fill handle',
      introduction: 'Teacher asks how a class teacher adds up the scores of 40 students quickly. Students suggest using a calculator; the teacher introduces Microsoft Excel.',
      development: [
        'Every formula begins with an equals sign, e.g. =B2+C2+D2',
        'Operators: + add, - subtract, * multiply, / divide, ^ power',
        '=SUM(B2:D2) adds a range; =AVERAGE(B2:D2) finds the mean',
        'Drag the fill handle down to copy the formula to other rows',
      ],
      practical: 'In the computer laboratory, students enter the scores of five classmates in three subjects and find each total and average.',
      conclusion: 'Teacher sums up: formulas update by themselves when a score changes.',
      evaluation: 'What is the result of =2+3*4? (Answer: 14, because multiplication comes first.)',
    }),
    chosen: 80,
    objectives: numbered('enter a formula in a cell', 'use the SUM and AVERAGE functions', 'copy a formula with the fill handle'),
    rows: [
      stage('Introduction', null, 'Teacher asks how a class teacher adds up the scores of 40 students quickly. Students suggest using a calculator; the teacher introduces Microsoft Excel.'),
      stage('Development', null, 'Every formula begins with an equals sign, e.g. =B2+C2+D2', 'Operators: + add, - subtract, * multiply, / divide, ^ power', '=SUM(B2:D2) adds a range; =AVERAGE(B2:D2) finds the mean', 'Drag the fill handle down to copy the formula to other rows'),
      stage('Practical', null, 'In the computer laboratory, students enter the scores of five classmates in three subjects and find each total and average.'),
      stage('Conclusion', null, 'Teacher sums up: formulas update by themselves when a score changes.'),
      stage('Evaluation', null, 'What is the result of =2+3*4? (Answer: 14, because multiplication comes first.)'),
    ],
    inNoRow: ['Using Formulas in a Spreadsheet'],
  }),

  note({
    name: 'Mathematics, SS1, simple interest and hire purchase: periods with time_minutes and a total_time given apart, in a code fence',
    reply: lines(
      '```json',
      json({
        subject: 'Mathematics',
        class: 'SS1',
        topic: 'Simple Interest',
        objectives: [
          '1. Calculate simple interest using I = PRT/100.',
          '2. Find the principal, rate or time when the others are given.',
          '3. Solve problems on hire purchase.',
        ],
        periods: [
          { phase: 'Set induction', time_minutes: 5, activity: 'Teacher asks: if you borrow ₦5,000 from a cooperative, why do you pay back more than ₦5,000?' },
          { phase: 'Explanation', time_minutes: 12, activity: 'I = PRT/100. Example: ₦20,000 at 6% for 3 years: I = 20000 × 6 × 3 ÷ 100 = ₦3,600; Amount = ₦23,600.' },
          { phase: 'Finding the rate', time_minutes: 8, activity: 'R = 100I ÷ PT. If ₦1,200 interest is earned on ₦8,000 in 2 years, R = 100 × 1200 ÷ (8000 × 2) = 7.5%.' },
          { phase: 'Hire purchase', time_minutes: 10, activity: 'A television costs ₦150,000 cash, or a deposit of ₦30,000 and 12 monthly payments of ₦11,500. HP price = 30,000 + 12 × 11,500 = ₦168,000; extra paid = ₦18,000.' },
          { phase: 'Evaluation', time_minutes: 5, activity: 'Find the time it takes ₦12,000 to earn ₦2,160 at 4.5% simple interest.' },
        ],
        total_time: 40,
      }),
      '```',
    ),
    objectives: numbered('Calculate simple interest using I = PRT/100.', 'Find the principal, rate or time when the others are given.', 'Solve problems on hire purchase.'),
    rows: [
      stage('Set induction', 5, 'Teacher asks: if you borrow ₦5,000 from a cooperative, why do you pay back more than ₦5,000?'),
      stage('Explanation', 12, 'I = PRT/100. Example: ₦20,000 at 6% for 3 years: I = 20000 × 6 × 3 ÷ 100 = ₦3,600; Amount = ₦23,600.'),
      stage('Finding the rate', 8, 'R = 100I ÷ PT. If ₦1,200 interest is earned on ₦8,000 in 2 years, R = 100 × 1200 ÷ (8000 × 2) = 7.5%.'),
      stage('Hire purchase', 10, 'A television costs ₦150,000 cash, or a deposit of ₦30,000 and 12 monthly payments of ₦11,500. HP price = 30,000 + 12 × 11,500 = ₦168,000; extra paid = ₦18,000.'),
      stage('Evaluation', 5, 'Find the time it takes ₦12,000 to earn ₦2,160 at 4.5% simple interest.'),
    ],
  }),

  note({
    name: 'Agricultural Science, JSS2, housing systems in poultry: a record whose procedure holds "Step I" labels with times, then an evaluation',
    reply: json({
      Subject: 'Agricultural Science',
      Class: 'JSS 2',
      Topic: 'Poultry Housing Systems',
      Duration: '40 Minutes',
      'Behavioural Objectives': 'Students should be able to: 1) name three systems of poultry housing 2) state two advantages of the battery cage system',
      'Teaching Aids': 'Pictures of deep litter, battery cage and free range pens',
      Procedure: [
        { Step: 'Step I', Time: '5 mins', Content: 'Teacher revises the last lesson on breeds of poultry: Harco, Isa Brown, Nera Black.' },
        { Step: 'Step II', Time: '10 mins', Content: 'Teacher explains the free range system: birds move about freely; cheap, but eggs are lost and birds are stolen.' },
        { Step: 'Step III', Time: '10 mins', Content: 'Teacher explains the deep litter system: birds live in a house with wood shavings on the floor; 3 to 4 birds per square metre.' },
        { Step: 'Step IV', Time: '10 mins', Content: 'Teacher explains the battery cage system: 2 to 3 birds per cage; clean eggs, easy record keeping, but costly to build.' },
        { Step: 'Step V', Time: '3 mins', Content: 'Students compare the three systems in a table on the board.' },
      ],
      Evaluation: 'Name the system in which birds are kept in wire cages.',
    }),
    objectives: numbered('name three systems of poultry housing', 'state two advantages of the battery cage system'),
    rows: [
      stage('Procedure: Step I', 5, 'Teacher revises the last lesson on breeds of poultry: Harco, Isa Brown, Nera Black.'),
      stage('Procedure: Step II', 10, 'Teacher explains the free range system: birds move about freely; cheap, but eggs are lost and birds are stolen.'),
      stage('Procedure: Step III', 10, 'Teacher explains the deep litter system: birds live in a house with wood shavings on the floor; 3 to 4 birds per square metre.'),
      stage('Procedure: Step IV', 10, 'Teacher explains the battery cage system: 2 to 3 birds per cage; clean eggs, easy record keeping, but costly to build.'),
      stage('Procedure: Step V', 3, 'Students compare the three systems in a table on the board.'),
      stage('Evaluation', null, 'Name the system in which birds are kept in wire cages.'),
    ],
    inNoRow: ['Pictures of deep litter, battery cage and free range pens'],
  }),
];
