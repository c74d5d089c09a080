// Records of the model's own keys in mathematics and the sciences, Primary 1 to SS3: lesson plans as JSON objects
// with stages, phases or steps under names of their own, minutes as numbers or text, teacher's and pupils' activities,
// and the template's asides as keys. Written without a look at how the planner reads, as a regression set.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_12: CorpusNote[] = [
  note({
    name: 'Mathematics, Primary 4, multiplication by 2-digit numbers: a lesson_plan record with stages, teacher and pupils activities, asides as keys',
    reply: json({
      lesson_plan: {
        subject: 'Mathematics',
        class: 'Primary 4',
        topic: 'Multiplication of 2-digit numbers by 2-digit numbers',
        duration: '40 minutes',
        objectives: [
          'Multiply 2-digit numbers by 2-digit numbers using the long method',
          'Solve word problems involving multiplication of money',
        ],
        instructional_materials: ['Multiplication chart', 'Flash cards', 'Bundles of broom sticks'],
        previous_knowledge: 'Pupils can multiply 2-digit numbers by 1-digit numbers.',
        activities: [
          { stage: 'Introduction', time: '5 mins', teacher_activity: 'Teacher asks pupils to recite the 6, 7 and 8 times tables.', pupils_activity: 'Pupils recite the tables together.' },
          { stage: 'Explanation', time: '15 mins', teacher_activity: 'Teacher works 23 × 14 on the board: 23 × 4 = 92, 23 × 10 = 230, 92 + 230 = 322.', pupils_activity: 'Pupils copy the working and say each step aloud.' },
          { stage: 'Word Problems', time: '10 mins', teacher_activity: 'A pencil costs ₦45. Find the cost of 12 pencils. 45 × 12 = ₦540.', pupils_activity: 'Pupils solve 35 × 16 and 48 × 25 in their groups.' },
          { stage: 'Evaluation', time: '7 mins', teacher_activity: 'Teacher gives: (i) 34 × 21 (ii) 56 × 13 (iii) A bag of sugar costs ₦850; find the cost of 11 bags.', pupils_activity: 'Pupils answer in their exercise books.' },
          { stage: 'Conclusion', time: '3 mins', teacher_activity: 'Teacher marks and corrects common errors.', pupils_activity: 'Pupils do corrections.' },
        ],
        assignment: 'Multiply: 67 × 24 and 89 × 32.',
      },
    }),
    objectives: numbered('Multiply 2-digit numbers by 2-digit numbers using the long method', 'Solve word problems involving multiplication of money'),
    rows: [
      stage('Introduction', 5, 'Teacher asks pupils to recite the 6, 7 and 8 times tables', 'Pupils recite the tables together'),
      stage('Explanation', 15, 'Teacher works 23 × 14 on the board: 23 × 4 = 92, 23 × 10 = 230, 92 + 230 = 322', 'Pupils copy the working and say each step aloud'),
      stage('Word Problems', 10, 'A pencil costs ₦45. Find the cost of 12 pencils. 45 × 12 = ₦540', 'Pupils solve 35 × 16 and 48 × 25 in their groups'),
      stage('Evaluation', 7, 'Teacher gives: (i) 34 × 21 (ii) 56 × 13 (iii) A bag of sugar costs ₦850; find the cost of 11 bags', 'Pupils answer in their exercise books'),
      stage('Conclusion', 3, 'Teacher marks and corrects common errors', 'Pupils do corrections'),
    ],
    inNoRow: ['Multiplication chart', 'Pupils can multiply 2-digit numbers by 1-digit numbers', 'Multiply: 67 × 24 and 89 × 32'],
  }),

  note({
    name: 'Chemistry, SS3, rates of reaction: a record of stages with minutes as numbers and steps as lists, objectives as one numbered string',
    reply: json({
      title: 'Factors Affecting the Rate of Chemical Reactions',
      class: 'SS 3',
      objectives: '1. Define rate of reaction.\n2. State four factors that affect the rate of reaction.\n3. Carry out an experiment on the effect of concentration.',
      stages: [
        { name: 'Set induction', minutes: 5, steps: ['Drop a piece of chalk into dilute HCl and a powdered chalk into another beaker.', 'Ask: Which one fizzes faster? Why?'] },
        { name: 'Meaning of rate of reaction', minutes: 8, steps: ['Rate = change in concentration ÷ time taken', 'Unit: mol dm⁻³ s⁻¹'] },
        { name: 'Factors affecting rate', minutes: 12, steps: ['Temperature: a rise of 10 °C roughly doubles the rate', 'Concentration', 'Surface area of solid reactants', 'Catalyst: MnO₂ speeds up the decomposition of H₂O₂', 'Light: for photochemical reactions'] },
        { name: 'Experiment: sodium thiosulphate and HCl', minutes: 12, steps: ['Mark a cross on white paper and place the flask on it.', 'Add 10 cm³ of HCl to 50 cm³ of thiosulphate solution and start the stopwatch.', 'Record the time for the cross to disappear; repeat with diluted thiosulphate.'] },
        { name: 'Summary', minutes: 3, steps: ['Higher concentration → more collisions → faster reaction'] },
      ],
      references: ['New School Chemistry for Senior Secondary Schools, Osei Yaw Ababio', 'WAEC past questions 2019'],
    }),
    objectives: numbered('Define rate of reaction.', 'State four factors that affect the rate of reaction.', 'Carry out an experiment on the effect of concentration.'),
    rows: [
      stage('Set induction', 5, 'Drop a piece of chalk into dilute HCl and a powdered chalk into another beaker', 'Ask: Which one fizzes faster? Why?'),
      stage('Meaning of rate of reaction', 8, 'Rate = change in concentration ÷ time taken', 'Unit: mol dm⁻³ s⁻¹'),
      stage('Factors affecting rate', 12, 'Temperature: a rise of 10 °C roughly doubles the rate', 'Concentration', 'Surface area of solid reactants', 'Catalyst: MnO₂ speeds up the decomposition of H₂O₂', 'Light: for photochemical reactions'),
      stage('Experiment: sodium thiosulphate and HCl', 12, 'Mark a cross on white paper and place the flask on it', 'Add 10 cm³ of HCl to 50 cm³ of thiosulphate solution and start the stopwatch', 'Record the time for the cross to disappear; repeat with diluted thiosulphate'),
      stage('Summary', 3, 'Higher concentration → more collisions → faster reaction'),
    ],
    inNoRow: ['New School Chemistry for Senior Secondary Schools, Osei Yaw Ababio', 'WAEC past questions 2019'],
  }),

  note({
    name: 'Basic Science, JSS1, states of matter: a camelCase record whose procedure steps carry numbers, titles and minutes as text',
    reply: lines(
      '```json',
      json({
        lessonPlan: {
          topic: 'States of Matter',
          classLevel: 'JSS1',
          durationMinutes: 40,
          learningObjectives: ['Name the three states of matter', 'Give two examples of each state', 'Describe how ice changes to water and steam'],
          teachingAids: 'Ice blocks, kettle, stove, balloon, stone',
          procedure: [
            { step: 1, title: 'Introduction', duration: '5 minutes', content: 'Show a stone, water in a cup and a blown balloon. Ask what is common to them.' },
            { step: 2, title: 'Solids, Liquids and Gases', duration: '12 minutes', content: 'Solids have fixed shape and volume. Liquids have fixed volume but take the shape of their container. Gases have neither fixed shape nor fixed volume.' },
            { step: 3, title: 'Change of State', duration: '13 minutes', content: 'Heat ice in a pot: ice → water (melting at 0 °C) → steam (boiling at 100 °C). Cooling reverses it: condensation and freezing.' },
            { step: 4, title: 'Evaluation', duration: '7 minutes', content: 'Students classify: kerosene, air, chair, cooking gas, palm oil.' },
            { step: 5, title: 'Summary', duration: '3 minutes', content: 'Matter is anything that has weight and occupies space.' },
          ],
        },
      }),
      '```',
    ),
    objectives: numbered('Name the three states of matter', 'Give two examples of each state', 'Describe how ice changes to water and steam'),
    rows: [
      stage('Introduction', 5, 'Show a stone, water in a cup and a blown balloon. Ask what is common to them'),
      stage('Solids, Liquids and Gases', 12, 'Solids have fixed shape and volume. Liquids have fixed volume but take the shape of their container. Gases have neither fixed shape nor fixed volume'),
      stage('Change of State', 13, 'Heat ice in a pot: ice → water (melting at 0 °C) → steam (boiling at 100 °C). Cooling reverses it: condensation and freezing'),
      stage('Evaluation', 7, 'Students classify: kerosene, air, chair, cooking gas, palm oil'),
      stage('Summary', 3, 'Matter is anything that has weight and occupies space'),
    ],
    inNoRow: ['Ice blocks, kettle, stove, balloon, stone'],
  }),

  note({
    name: 'Mathematics, SS2, quadratic equations by factorisation: phases in a record, one phase holding unnamed timed sub-steps',
    reply: json({
      topic: 'Solving Quadratic Equations by Factorisation',
      duration: 40,
      learning_objectives: ['factorise quadratic expressions', 'solve quadratic equations using the null factor law'],
      lesson_steps: [
        { phase: 'Introduction', time_minutes: 5, details: 'Revise factorisation of x^2 + 5x + 6 = (x + 2)(x + 3).' },
        {
          phase: 'Development',
          sub_steps: [
            { step: 'Step 1', minutes: 5, text: 'If ab = 0, then a = 0 or b = 0.' },
            { step: 'Step 2', minutes: 10, text: 'Solve x^2 - 5x + 6 = 0: (x - 2)(x - 3) = 0, so x = 2 or x = 3.' },
            { step: 'Step 3', minutes: 5, text: 'Solve 2x^2 + x - 6 = 0: (2x - 3)(x + 2) = 0, so x = 3/2 or x = -2.' },
          ],
        },
        { phase: 'Guided Practice', time_minutes: 10, details: 'Students solve x^2 - 9 = 0 and x^2 + 7x + 12 = 0 in pairs while the teacher moves round.' },
        { phase: 'Closure', time_minutes: 5, details: 'Check a root by substitution: 3^2 - 5(3) + 6 = 9 - 15 + 6 = 0.' },
      ],
      homework: 'Solve 3x^2 - 10x + 8 = 0.',
    }),
    objectives: numbered('factorise quadratic expressions', 'solve quadratic equations using the null factor law'),
    rows: [
      stage('Introduction', 5, 'Revise factorisation of x^2 + 5x + 6 = (x + 2)(x + 3)'),
      stage('Development', 20, 'If ab = 0, then a = 0 or b = 0', 'Solve x^2 - 5x + 6 = 0: (x - 2)(x - 3) = 0, so x = 2 or x = 3', 'Solve 2x^2 + x - 6 = 0: (2x - 3)(x + 2) = 0, so x = 3/2 or x = -2'),
      stage('Guided Practice', 10, 'Students solve x^2 - 9 = 0 and x^2 + 7x + 12 = 0 in pairs while the teacher moves round'),
      stage('Closure', 5, 'Check a root by substitution: 3^2 - 5(3) + 6 = 9 - 15 + 6 = 0'),
    ],
    inNoRow: ['Solve 3x^2 - 10x + 8 = 0'],
  }),

  note({
    name: 'Physics, SS1, density by displacement: a record whose activities have an activity name, a duration in words and a description, chatter around',
    reply: lines(
      'Okay, here is a complete lesson plan in JSON:',
      '',
      json({
        subject: 'Physics',
        classLevel: 'SS1',
        topic: 'Density and Relative Density',
        behavioural_objectives: 'Students should be able to: (a) define density; (b) calculate the density of regular and irregular solids; (c) find relative density.',
        activities: [
          { activity: 'Review of mass and volume', duration: '5 minutes', description: 'Ask students the units of mass (kg) and volume (m³).' },
          { activity: 'Density of a regular solid', duration: '10 minutes', description: 'Measure a wooden block 5 cm × 4 cm × 2 cm = 40 cm³, mass 32 g. Density = 32 ÷ 40 = 0.8 g/cm³.' },
          { activity: 'Practical: irregular solid by displacement', duration: '15 minutes', description: 'Put 50 cm³ of water in a measuring cylinder, lower a stone of 60 g into it; the level rises to 74 cm³. Volume = 74 − 50 = 24 cm³, so density = 60 ÷ 24 = 2.5 g/cm³.' },
          { activity: 'Relative density', duration: '5 minutes', description: 'R.D. = density of substance ÷ density of water. R.D. of the stone = 2.5 ÷ 1 = 2.5.' },
          { activity: 'Evaluation', duration: '5 minutes', description: 'A metal of mass 270 g has volume 100 cm³. Find its density. Will it float in water?' },
        ],
        total_time: '40 minutes',
      }),
      '',
      'Let me know if you would like the lesson in another format.',
    ),
    objectives: numbered('define density', 'calculate the density of regular and irregular solids', 'find relative density'),
    rows: [
      stage('Review of mass and volume', 5, 'Ask students the units of mass (kg) and volume (m³)'),
      stage('Density of a regular solid', 10, 'Measure a wooden block 5 cm × 4 cm × 2 cm = 40 cm³, mass 32 g. Density = 32 ÷ 40 = 0.8 g/cm³'),
      stage('Practical: irregular solid by displacement', 15, 'Put 50 cm³ of water in a measuring cylinder, lower a stone of 60 g into it; the level rises to 74 cm³', 'Volume = 74 − 50 = 24 cm³, so density = 60 ÷ 24 = 2.5 g/cm³'),
      stage('Relative density', 5, 'R.D. = density of substance ÷ density of water. R.D. of the stone = 2.5 ÷ 1 = 2.5'),
      stage('Evaluation', 5, 'A metal of mass 270 g has volume 100 cm³. Find its density. Will it float in water?'),
    ],
  }),

  note({
    name: 'Biology, SS1, the cell: a Nigerian template as a record, PRESENTATION holding "Step I" keys with minutes, then evaluation and assignment',
    reply: json({
      SUBJECT: 'Biology',
      CLASS: 'SS 1',
      TOPIC: 'The Cell: Structure and Functions',
      DURATION: '40 minutes',
      'BEHAVIOURAL OBJECTIVES': ['Define the cell', 'Draw and label a plant cell and an animal cell', 'State the functions of the cell organelles'],
      'INSTRUCTIONAL MATERIALS': 'Charts of plant and animal cells, light microscope, onion bulb',
      'PREVIOUS KNOWLEDGE': 'Students know that living things are made of small units.',
      PRESENTATION: {
        'Step I: Introduction (5 mins)': { "Teacher's Activity": 'Teacher shows a chart of a honeycomb and asks what the small rooms are called.', "Students' Activity": 'Students answer: cells.' },
        'Step II: Meaning of the Cell (8 mins)': { "Teacher's Activity": 'The cell is the basic structural and functional unit of life.', "Students' Activity": 'Students write the definition.' },
        'Step III: Plant and Animal Cells (15 mins)': { "Teacher's Activity": 'Teacher draws both cells and shows onion epidermis under the microscope at ×40.', "Students' Activity": 'Students draw and label: cell wall, cell membrane, nucleus, chloroplast, vacuole.' },
        'Step IV: Functions of Organelles (7 mins)': { "Teacher's Activity": 'Nucleus controls the cell; mitochondrion releases energy; chloroplast makes food.', "Students' Activity": 'Students match organelles to functions.' },
      },
      EVALUATION: 'State three differences between a plant cell and an animal cell.',
      ASSIGNMENT: 'Draw a well-labelled animal cell in your notebook.',
    }),
    looseTitles: true,
    objectives: numbered('Define the cell', 'Draw and label a plant cell and an animal cell', 'State the functions of the cell organelles'),
    rows: [
      stage('Introduction', 5, 'Teacher shows a chart of a honeycomb and asks what the small rooms are called', 'Students answer: cells'),
      stage('Meaning of the Cell', 8, 'The cell is the basic structural and functional unit of life', 'Students write the definition'),
      stage('Plant and Animal Cells', 15, 'Teacher draws both cells and shows onion epidermis under the microscope at ×40', 'Students draw and label: cell wall, cell membrane, nucleus, chloroplast, vacuole'),
      stage('Functions of Organelles', 7, 'Nucleus controls the cell; mitochondrion releases energy; chloroplast makes food', 'Students match organelles to functions'),
      stage('EVALUATION', null, 'State three differences between a plant cell and an animal cell'),
    ],
    inNoRow: ['Charts of plant and animal cells, light microscope, onion bulb', 'Students know that living things are made of small units', 'Draw a well-labelled animal cell in your notebook'],
  }),

  note({
    name: 'Agricultural Science, SS2, farm records and profit: a record of stages with mins as numbers and a table of figures as a list of rows',
    reply: json({
      lesson: {
        title: 'Farm Records and Accounts: Profit and Loss',
        level: 'SS2',
        period: 'Double period (80 minutes)',
        aims: ['Explain the importance of farm records', 'Prepare a simple profit and loss account for a poultry farm'],
        stages: [
          { stage_name: 'Motivation', mins: 10, what_to_do: 'Tell the story of Mallam Bala who could not tell whether his poultry made money because he kept no records.' },
          { stage_name: 'Types of Farm Records', mins: 15, what_to_do: 'Inventory record, production record, sales record, labour record, feeding record.' },
          {
            stage_name: 'Profit and Loss Account',
            mins: 30,
            what_to_do: 'Work through the account of a 500-bird broiler farm.',
            figures: [
              'Day-old chicks: 500 × ₦600 = ₦300,000',
              'Feed: ₦450,000',
              'Drugs and vaccines: ₦50,000',
              'Total cost = ₦800,000',
              'Sales: 480 birds × ₦2,500 = ₦1,200,000',
              'Profit = ₦1,200,000 − ₦800,000 = ₦400,000',
              'Percentage profit = 400,000 ÷ 800,000 × 100 = 50%',
            ],
          },
          { stage_name: 'Group Exercise', mins: 20, what_to_do: 'Each group prepares a profit and loss account for a fish pond from the figures on the card.' },
          { stage_name: 'Recap', mins: 5, what_to_do: 'A farmer who keeps no records cannot plan or get a bank loan.' },
        ],
      },
    }),
    chosen: 80,
    objectives: numbered('Explain the importance of farm records', 'Prepare a simple profit and loss account for a poultry farm'),
    rows: [
      stage('Motivation', 10, 'Tell the story of Mallam Bala who could not tell whether his poultry made money because he kept no records'),
      stage('Types of Farm Records', 15, 'Inventory record, production record, sales record, labour record, feeding record'),
      stage('Profit and Loss Account', 30, 'Work through the account of a 500-bird broiler farm', 'Day-old chicks: 500 × ₦600 = ₦300,000', 'Feed: ₦450,000', 'Total cost = ₦800,000', 'Sales: 480 birds × ₦2,500 = ₦1,200,000', 'Profit = ₦1,200,000 − ₦800,000 = ₦400,000', 'Percentage profit = 400,000 ÷ 800,000 × 100 = 50%'),
      stage('Group Exercise', 20, 'Each group prepares a profit and loss account for a fish pond from the figures on the card'),
      stage('Recap', 5, 'A farmer who keeps no records cannot plan or get a bank loan'),
    ],
  }),

  note({
    name: 'Computer Studies, Primary 5, using the mouse: a plan list with mins, what the teacher does and what pupils do, no objectives',
    reply: lines(
      '```',
      json({
        plan: [
          { title: 'Greeting and Warm-up', mins: 5, what_teacher_does: 'Greets pupils and asks who has used a computer mouse before.', what_pupils_do: 'Pupils raise their hands and share.' },
          { title: 'Parts of the Mouse', mins: 8, what_teacher_does: 'Shows the left button, right button and scroll wheel.', what_pupils_do: 'Pupils point to each part on their own mouse.' },
          { title: 'Mouse Skills', mins: 15, what_teacher_does: 'Demonstrates click, double-click, right-click and drag-and-drop on the projector.', what_pupils_do: 'Pupils open Paint and drag shapes across the screen.' },
          { title: 'Game Time', mins: 8, what_teacher_does: 'Opens a simple click-the-balloon game.', what_pupils_do: 'Pupils take turns of 2 minutes each to play.' },
          { title: 'Wrap-up', mins: 4, what_teacher_does: 'Asks: What does double-click do?', what_pupils_do: 'Pupils answer and switch off the computers properly.' },
        ],
      }),
      '```',
    ),
    objectives: null,
    rows: [
      stage('Greeting and Warm-up', 5, 'Greets pupils and asks who has used a computer mouse before', 'Pupils raise their hands and share'),
      stage('Parts of the Mouse', 8, 'Shows the left button, right button and scroll wheel', 'Pupils point to each part on their own mouse'),
      stage('Mouse Skills', 15, 'Demonstrates click, double-click, right-click and drag-and-drop on the projector', 'Pupils open Paint and drag shapes across the screen'),
      stage('Game Time', 8, 'Opens a simple click-the-balloon game', 'Pupils take turns of 2 minutes each to play'),
      stage('Wrap-up', 4, 'Asks: What does double-click do?', 'Pupils answer and switch off the computers properly'),
    ],
  }),

  note({
    name: 'Health Education, JSS1, first aid for cuts and burns: a record of sections keyed by stage name, each with time and points',
    reply: json({
      topic: 'First Aid: Cuts and Burns',
      class: 'JSS 1',
      objectives: 'By the end of the lesson students should be able to: define first aid; list the contents of a first aid box; give first aid for a small cut and a minor burn.',
      sections: {
        Introduction: { time: '(5 minutes)', points: ['Ask: What did you do the last time you cut your finger?'] },
        'What is First Aid?': { time: '(5 minutes)', points: ['First aid is the immediate help given to an injured person before a doctor or nurse comes.'] },
        'The First Aid Box': { time: '(10 minutes)', points: ['Bandage, plaster, cotton wool, methylated spirit, scissors, gloves, antiseptic cream', 'Show a real first aid box and let students handle the items.'] },
        'Cuts and Burns': { time: '(12 minutes)', points: ['Cut: wash with clean water, press with a clean cloth to stop bleeding, cover with a plaster.', 'Burn: cool under running water for 10 minutes; do not apply palm oil or toothpaste.'] },
        'Role Play': { time: '(8 minutes)', points: ['In pairs, one student acts the injured person, the other gives first aid.'] },
      },
    }),
    objectives: numbered('define first aid', 'list the contents of a first aid box', 'give first aid for a small cut and a minor burn'),
    rows: [
      stage('Introduction', 5, 'Ask: What did you do the last time you cut your finger?'),
      stage('What is First Aid?', 5, 'First aid is the immediate help given to an injured person before a doctor or nurse comes'),
      stage('The First Aid Box', 10, 'Bandage, plaster, cotton wool, methylated spirit, scissors, gloves, antiseptic cream', 'Show a real first aid box and let students handle the items'),
      stage('Cuts and Burns', 12, 'Cut: wash with clean water, press with a clean cloth to stop bleeding, cover with a plaster', 'Burn: cool under running water for 10 minutes; do not apply palm oil or toothpaste'),
      stage('Role Play', 8, 'In pairs, one student acts the injured person, the other gives first aid'),
    ],
  }),

  note({
    name: 'Further Mathematics, SS1, arithmetic progressions: a record of stages where Presentation holds named steps with minutes of their own',
    reply: json({
      topic: 'Arithmetic Progression (A.P.)',
      class: 'SS1',
      duration: '40 mins',
      objectives: ['find the nth term of an A.P.', 'find the sum of the first n terms of an A.P.'],
      stages: [
        { stage: 'Introduction', duration: '5 mins', activity: 'Write 3, 7, 11, 15, … on the board and ask students for the next two terms.' },
        {
          stage: 'Presentation',
          steps: [
            { name: 'The nth term', duration: '10 mins', teacher: 'Tn = a + (n − 1)d. For 3, 7, 11, …: a = 3, d = 4, T10 = 3 + (10 − 1) × 4 = 39.', students: 'Find the 15th term of 5, 2, −1, …' },
            { name: 'Sum of n terms', duration: '12 mins', teacher: 'Sn = n/2[2a + (n − 1)d]. S10 = 10/2 [2(3) + 9(4)] = 5 × 42 = 210.', students: 'Find the sum of the first 20 odd numbers.' },
          ],
        },
        { stage: 'Evaluation', duration: '8 mins', activity: 'The 3rd term of an A.P. is 10 and the 7th term is 22. Find a and d.' },
        { stage: 'Conclusion', duration: '5 mins', activity: 'Teacher restates both formulas; students copy them into their formula books.' },
      ],
    }),
    objectives: numbered('find the nth term of an A.P.', 'find the sum of the first n terms of an A.P.'),
    rows: [
      stage('Introduction', 5, 'Write 3, 7, 11, 15, … on the board and ask students for the next two terms'),
      stage('Presentation: The nth term', 10, 'Tn = a + (n − 1)d. For 3, 7, 11, …: a = 3, d = 4, T10 = 3 + (10 − 1) × 4 = 39', 'Find the 15th term of 5, 2, −1, …'),
      stage('Presentation: Sum of n terms', 12, 'Sn = n/2[2a + (n − 1)d]. S10 = 10/2 [2(3) + 9(4)] = 5 × 42 = 210', 'Find the sum of the first 20 odd numbers'),
      stage('Evaluation', 8, 'The 3rd term of an A.P. is 10 and the 7th term is 22. Find a and d'),
      stage('Conclusion', 5, 'Teacher restates both formulas; students copy them into their formula books'),
    ],
  }),
];
