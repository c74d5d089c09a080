// Twenty-second corpus, records of keys: mathematics and science lessons as models write their own JSON records
// (a lesson_plan with activities, a Nigerian template with presentation steps, a procedure of numbered steps,
// stages as keys, activities as a map of titles) with minutes as text, numbers or in the key itself. Written
// without a look at how the planner reads, as a regression set; each truth is what a teacher reads in the note.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const quadraticEquations = note({
  name: 'Mathematics, SS1, quadratic equations by factorisation: a lesson_plan record with particulars, materials and activities of title, time and both sides\' activities',
  reply: json({
    lesson_plan: {
      subject: 'Mathematics', class: 'SS1', topic: 'Solving Quadratic Equations by Factorisation', duration: '40 minutes',
      objectives: ['solve quadratic equations by factorisation', 'form quadratic equations from given roots'],
      instructional_materials: ['Chalkboard', 'Chart of factor pairs'],
      previous_knowledge: 'Students can factorise quadratic expressions such as x² + 5x + 6.',
      activities: [
        { title: 'Introduction', time: '5 mins', teacher_activity: 'Teacher asks students to factorise x² + 5x + 6.', students_activity: 'Students answer (x + 2)(x + 3).' },
        { title: 'Solving by factorisation', time: '15 mins', teacher_activity: 'Teacher solves x² − 5x + 6 = 0: (x − 2)(x − 3) = 0, so x − 2 = 0 or x − 3 = 0, giving x = 2 or x = 3.', students_activity: 'Students check by substituting: 2² − 5(2) + 6 = 0.' },
        { title: 'Equations with a common factor', time: '5 mins', teacher_activity: 'Teacher solves 2x² − 8x = 0: 2x(x − 4) = 0, so x = 0 or x = 4.', students_activity: 'Students note that x = 0 is also a root.' },
        { title: 'Forming equations from roots', time: '8 mins', teacher_activity: 'Given roots 3 and −5: (x − 3)(x + 5) = 0, so x² + 2x − 15 = 0.', students_activity: 'Students form the equation whose roots are −2 and 4.' },
        { title: 'Evaluation', time: '7 mins', teacher_activity: 'Teacher gives: solve (i) x² + x − 12 = 0 (ii) 3x² − 12 = 0.', students_activity: 'Students solve and two of them work it on the board.' },
      ],
      assignment: 'New General Mathematics SS1, Exercise 13b, numbers 1 to 10.',
    },
  }),
  objectives: numbered('solve quadratic equations by factorisation', 'form quadratic equations from given roots'),
  rows: [
    stage('Introduction', 5, 'Teacher asks students to factorise x² + 5x + 6.', 'Students answer (x + 2)(x + 3).'),
    stage('Solving by factorisation', 15, 'Teacher solves x² − 5x + 6 = 0: (x − 2)(x − 3) = 0, so x − 2 = 0 or x − 3 = 0, giving x = 2 or x = 3.', 'Students check by substituting: 2² − 5(2) + 6 = 0.'),
    stage('Equations with a common factor', 5, 'Teacher solves 2x² − 8x = 0: 2x(x − 4) = 0, so x = 0 or x = 4.', 'Students note that x = 0 is also a root.'),
    stage('Forming equations from roots', 8, 'Given roots 3 and −5: (x − 3)(x + 5) = 0, so x² + 2x − 15 = 0.', 'Students form the equation whose roots are −2 and 4.'),
    stage('Evaluation', 7, 'Teacher gives: solve (i) x² + x − 12 = 0 (ii) 3x² − 12 = 0.', 'Students solve and two of them work it on the board.'),
  ],
  inNoRow: ['Students can factorise quadratic expressions such as x² + 5x + 6.', 'New General Mathematics SS1, Exercise 13b, numbers 1 to 10.', 'Chart of factor pairs'],
});

const theCell = note({
  name: 'Biology, SS1, the cell: a Nigerian template as a record, presentation holding step_1 to step_4 with titles and minutes, then evaluation and an untimed conclusion',
  looseTitles: true,
  reply: json({
    subject: 'Biology', class: 'SS 1', topic: 'The Cell', period: '2nd period', duration: '40 minutes',
    entry_behaviour: 'Students have seen onion skin under a hand lens in JSS.',
    instructional_materials: 'Charts of plant and animal cells, light microscope, prepared slides of onion epidermis',
    presentation: {
      step_1: { title: 'Introduction', duration: '5 mins', teacher: 'Teacher asks: what is the smallest unit of a building? Students say block. Teacher relates the block to the cell.', students: 'Students respond and listen.' },
      step_2: { title: 'Cell Theory', duration: '8 mins', teacher: 'Teacher states the cell theory: all living things are made of cells; the cell is the basic unit of life; new cells come from existing cells.', students: 'Students copy the cell theory.' },
      step_3: { title: 'Parts of an Animal Cell', duration: '10 mins', teacher: 'Teacher shows the chart and explains the cell membrane, cytoplasm, nucleus, mitochondria and vacuole.', students: 'Students draw and label an animal cell.' },
      step_4: { title: 'Differences Between Plant and Animal Cells', duration: '10 mins', teacher: 'Plant cells have a cellulose cell wall, chloroplasts and a large central vacuole; animal cells have none of these.', students: 'Students view onion cells under the microscope and compare with the chart.' },
    },
    evaluation: { duration: '5 mins', questions: ['1. State the cell theory.', '2. Give three differences between plant and animal cells.'] },
    conclusion: 'Teacher summarises the lesson and corrects wrong drawings.',
    assignment: 'Draw and label a plant cell in your notebook.',
  }),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Teacher asks: what is the smallest unit of a building? Students say block. Teacher relates the block to the cell.', 'Students respond and listen.'),
    stage('Cell Theory', 8, 'Teacher states the cell theory: all living things are made of cells; the cell is the basic unit of life; new cells come from existing cells.', 'Students copy the cell theory.'),
    stage('Parts of an Animal Cell', 10, 'Teacher shows the chart and explains the cell membrane, cytoplasm, nucleus, mitochondria and vacuole.', 'Students draw and label an animal cell.'),
    stage('Differences Between Plant and Animal Cells', 10, 'Plant cells have a cellulose cell wall, chloroplasts and a large central vacuole; animal cells have none of these.', 'Students view onion cells under the microscope and compare with the chart.'),
    stage('Evaluation', 5, '1. State the cell theory.', '2. Give three differences between plant and animal cells.'),
    stage('Conclusion', null, 'Teacher summarises the lesson and corrects wrong drawings.'),
  ],
  inNoRow: ['Students have seen onion skin under a hand lens in JSS.', 'Draw and label a plant cell in your notebook.', 'Charts of plant and animal cells, light microscope, prepared slides of onion epidermis'],
});

const farmTools = note({
  name: 'Agricultural Science, JSS2, simple farm tools: a record whose only stage is a procedure of numbered steps with minutes and no names',
  reply: json({
    topic: 'Simple Farm Tools', class: 'JSS 2', subject: 'Agricultural Science',
    objectives: '1. identify simple farm tools\n2. state the uses of each tool\n3. describe how to maintain farm tools',
    previous_knowledge: 'Pupils have seen their parents use cutlasses and hoes on the farm.',
    teaching_aids: 'Cutlass, hoe, rake, watering can, shovel, hand trowel and wheelbarrow (real objects).',
    procedure: [
      { step: 1, activity: 'Teacher displays the tools on the table and asks pupils to name any they know.', duration: '5 minutes' },
      { step: 2, activity: 'Teacher picks each tool, names it and states its use: the cutlass for clearing, the hoe for making ridges, the rake for levelling, the hand trowel for transplanting seedlings.', duration: '15 minutes' },
      { step: 3, activity: 'Teacher explains maintenance: wash tools after use, oil metal parts to prevent rust, sharpen blades, store in a dry shed.', duration: '10 minutes' },
      { step: 4, activity: 'Pupils match each tool with its use on a worksheet and two pupils demonstrate how to hold a cutlass safely.', duration: '10 minutes' },
    ],
  }),
  objectives: numbered('identify simple farm tools', 'state the uses of each tool', 'describe how to maintain farm tools'),
  rows: [
    stage('Step 1', 5, 'Teacher displays the tools on the table and asks pupils to name any they know.'),
    stage('Step 2', 15, 'Teacher picks each tool, names it and states its use: the cutlass for clearing, the hoe for making ridges, the rake for levelling, the hand trowel for transplanting seedlings.'),
    stage('Step 3', 10, 'Teacher explains maintenance: wash tools after use, oil metal parts to prevent rust, sharpen blades, store in a dry shed.'),
    stage('Step 4', 10, 'Pupils match each tool with its use on a worksheet and two pupils demonstrate how to hold a cutlass safely.'),
  ],
  inNoRow: ['Pupils have seen their parents use cutlasses and hoes on the farm.', 'Cutlass, hoe, rake, watering can, shovel, hand trowel and wheelbarrow (real objects).'],
});

const givingChange = note({
  name: 'Mathematics, Primary 3, giving change from naira notes: a lesson record whose stages are its lower-case keys, each with a numeric time',
  looseTitles: true,
  reply: json({
    lesson: {
      title: 'Money: Giving Change', class: 'Primary 3',
      introduction: { time: 5, content: 'Teacher sets up a class shop with sweets, biscuits and pencils marked with prices.' },
      development: {
        time: 20,
        steps: [
          'Teacher shows ₦50, ₦100, ₦200 and ₦500 notes and pupils name them.',
          'A pencil costs ₦350. Bola pays with a ₦500 note. Change = ₦500 − ₦350 = ₦150.',
          'Two biscuits at ₦120 each: 2 × ₦120 = ₦240. Change from ₦500 = ₦260.',
        ],
      },
      practice: { time: 10, content: 'Pupils take turns to buy from the class shop while others work out the change in their books.' },
      conclusion: { time: 5, content: 'Teacher asks: If you buy bread for ₦450 and pay ₦1,000, what is your change? (₦550)' },
    },
  }),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Teacher sets up a class shop with sweets, biscuits and pencils marked with prices.'),
    stage('Development', 20, 'Teacher shows ₦50, ₦100, ₦200 and ₦500 notes and pupils name them.', 'A pencil costs ₦350. Bola pays with a ₦500 note. Change = ₦500 − ₦350 = ₦150.', 'Two biscuits at ₦120 each: 2 × ₦120 = ₦240. Change from ₦500 = ₦260.'),
    stage('Practice', 10, 'Pupils take turns to buy from the class shop while others work out the change in their books.'),
    stage('Conclusion', 5, 'Teacher asks: If you buy bread for ₦450 and pay ₦1,000, what is your change? (₦550)'),
  ],
});

const halfLife = note({
  name: 'Physics, SS3, radioactivity and half-life: a record in a code fence, activities of name, numeric minutes and a list of steps',
  reply: `\`\`\`json
${json({
    topic: 'Radioactivity: Half-life', class: 'SS3',
    objectives: ['explain radioactive decay', 'define half-life', 'solve problems on half-life'],
    activities: [
      { name: 'Set induction', minutes: 5, steps: ['Teacher tosses 32 bottle tops and removes those that land face up.', 'Students notice that about half are removed each toss.'] },
      { name: 'Radioactive decay', minutes: 10, steps: ['Unstable nuclei emit alpha, beta or gamma radiation to become stable.', 'Alpha decay: mass number falls by 4 and atomic number by 2.'] },
      { name: 'Half-life', minutes: 15, steps: ['Half-life is the time taken for half the atoms of a radioactive substance to decay.', 'A sample of 80 g has a half-life of 5 days. After 15 days: 80 g → 40 g → 20 g → 10 g.', 'N = N₀ × (1/2)^(t/T)'] },
      { name: 'Summary', minutes: 5, steps: ['The half-life of a substance is constant and is not affected by temperature or pressure.'] },
      { name: 'Assessment', minutes: 5, steps: ['What fraction of a sample remains after 4 half-lives?', 'Answer: (1/2)⁴ = 1/16'] },
    ],
  })}
\`\`\``,
  objectives: numbered('explain radioactive decay', 'define half-life', 'solve problems on half-life'),
  rows: [
    stage('Set induction', 5, 'Teacher tosses 32 bottle tops and removes those that land face up.', 'Students notice that about half are removed each toss.'),
    stage('Radioactive decay', 10, 'Unstable nuclei emit alpha, beta or gamma radiation to become stable.', 'Alpha decay: mass number falls by 4 and atomic number by 2.'),
    stage('Half-life', 15, 'Half-life is the time taken for half the atoms of a radioactive substance to decay.', 'A sample of 80 g has a half-life of 5 days. After 15 days: 80 g → 40 g → 20 g → 10 g.', 'N = N₀ × (1/2)^(t/T)'),
    stage('Summary', 5, 'The half-life of a substance is constant and is not affected by temperature or pressure.'),
    stage('Assessment', 5, 'What fraction of a sample remains after 4 half-lives?', 'Answer: (1/2)⁴ = 1/16'),
  ],
});

const spreadsheetFormulas = note({
  name: 'Computer Studies, JSS3, spreadsheet formulas: a 60-minute plan record with a meta block and lesson_steps of phase, duration_minutes and what each side does',
  chosen: 60,
  reply: json({
    plan: {
      meta: { subject: 'Computer Studies', class: 'JSS3', topic: 'Formulas and Functions in a Spreadsheet', duration_minutes: 60 },
      lesson_steps: [
        { phase: 'Set induction', duration_minutes: 5, what_teacher_does: 'Shows a shop\'s sales book and asks how long it takes to add the column by hand.', what_students_do: 'Students guess and suggest using a calculator.' },
        { phase: 'Entering formulas', duration_minutes: 15, what_teacher_does: 'Explains that every formula starts with =. In D2 type =B2*C2 to get quantity × unit price.', what_students_do: 'Students copy the formula down to D6 with the fill handle.' },
        { phase: 'Using SUM and AVERAGE', duration_minutes: 15, what_teacher_does: 'Types =SUM(D2:D6) in D7 and =AVERAGE(B2:B6) in B8. Adds 5% VAT in D8: =D7*5%.', what_students_do: 'Students compare the results with their own calculations.' },
        { phase: 'Hands-on practice in the computer lab', duration_minutes: 20, what_teacher_does: 'Moves round the lab and helps pairs who get #VALUE! or #DIV/0! errors.', what_students_do: 'In pairs, students build a table of five pupils\' scores and find each total and the class average.' },
        { phase: 'Closure', duration_minutes: 5, what_teacher_does: 'Asks: what is the difference between =A1+A2+A3 and =SUM(A1:A3)?', what_students_do: 'Students answer and save their work.' },
      ],
    },
  }),
  objectives: null,
  rows: [
    stage('Set induction', 5, 'Shows a shop\'s sales book and asks how long it takes to add the column by hand.', 'Students guess and suggest using a calculator.'),
    stage('Entering formulas', 15, 'Explains that every formula starts with =. In D2 type =B2*C2 to get quantity × unit price.', 'Students copy the formula down to D6 with the fill handle.'),
    stage('Using SUM and AVERAGE', 15, 'Types =SUM(D2:D6) in D7 and =AVERAGE(B2:B6) in B8. Adds 5% VAT in D8: =D7*5%.', 'Students compare the results with their own calculations.'),
    stage('Hands-on practice in the computer lab', 20, 'Moves round the lab and helps pairs who get #VALUE! or #DIV/0! errors.', 'In pairs, students build a table of five pupils\' scores and find each total and the class average.'),
    stage('Closure', 5, 'Asks: what is the difference between =A1+A2+A3 and =SUM(A1:A3)?', 'Students answer and save their work.'),
  ],
});

const balancedDiet = note({
  name: 'Health Education, Primary 5, balanced diet: a LessonPlan record in capitalised keys, Stages with "5mins" times, then an untimed Evaluation list and an Assignment',
  reply: json({
    LessonPlan: {
      Topic: 'Balanced Diet', Class: 'Primary 5', Subject: 'Health Education',
      Stages: [
        { Stage: 'Introduction', Time: '5mins', TeacherActivity: 'Teacher asks pupils what they ate for breakfast and writes the foods on the board.', PupilsActivity: 'Pupils mention bread, tea, akara, pap and rice.' },
        { Stage: 'Classes of food', Time: '15mins', TeacherActivity: 'Teacher explains the six classes of food: carbohydrates, proteins, fats and oils, vitamins, mineral salts and water, with local examples.', PupilsActivity: 'Pupils sort food pictures into the six classes.' },
        { Stage: 'A balanced plate', Time: '10mins', TeacherActivity: 'Teacher shows a plate of rice, beans, fried plantain, fish and vegetables and explains that it contains all the classes of food in the right amounts.', PupilsActivity: 'Pupils draw a balanced plate of their own.' },
      ],
      Evaluation: ['What is a balanced diet?', 'Name two foods rich in protein.', 'Why do we need water?'],
      Assignment: 'List the foods you eat in one day and say which class each belongs to.',
    },
  }),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Teacher asks pupils what they ate for breakfast and writes the foods on the board.', 'Pupils mention bread, tea, akara, pap and rice.'),
    stage('Classes of food', 15, 'Teacher explains the six classes of food: carbohydrates, proteins, fats and oils, vitamins, mineral salts and water, with local examples.', 'Pupils sort food pictures into the six classes.'),
    stage('A balanced plate', 10, 'Teacher shows a plate of rice, beans, fried plantain, fish and vegetables and explains that it contains all the classes of food in the right amounts.', 'Pupils draw a balanced plate of their own.'),
    stage('Evaluation', null, 'What is a balanced diet?', 'Name two foods rich in protein.', 'Why do we need water?'),
  ],
  inNoRow: ['List the foods you eat in one day and say which class each belongs to.'],
});

const matrices = note({
  name: 'Further Mathematics, SS2, 2 × 2 matrices: objectives keyed a to c and activities as a map from "Title (n min)" to its text',
  reply: json({
    subject: 'Further Mathematics', class: 'SS2', topic: 'Determinant and Inverse of a 2 × 2 Matrix',
    objectives: {
      a: 'find the determinant of a 2 × 2 matrix',
      b: 'find the inverse of a 2 × 2 matrix',
      c: 'solve a pair of simultaneous equations using matrices',
    },
    activities: {
      'Introduction (5 min)': 'Revise matrix multiplication: [2 1; 3 4] × [1; 2] = [4; 11].',
      'Determinant of a 2×2 matrix (10 min)': 'For A = [a b; c d], |A| = ad − bc. Example: A = [3 5; 2 4], |A| = (3 × 4) − (5 × 2) = 2.',
      'Inverse of a 2×2 matrix (12 min)': 'A⁻¹ = (1/|A|) × [d −b; −c a]. For A = [3 5; 2 4], A⁻¹ = ½[4 −5; −2 3] = [2 −2.5; −1 1.5]. A matrix with |A| = 0 is singular and has no inverse.',
      'Solving simultaneous equations (13 min)': 'Solve 3x + 5y = 13 and 2x + 4y = 10. Write AX = B, so X = A⁻¹B = [2 −2.5; −1 1.5][13; 10] = [1; 2]. Hence x = 1, y = 2.',
    },
  }),
  objectives: numbered('find the determinant of a 2 × 2 matrix', 'find the inverse of a 2 × 2 matrix', 'solve a pair of simultaneous equations using matrices'),
  rows: [
    stage('Introduction', 5, 'Revise matrix multiplication: [2 1; 3 4] × [1; 2] = [4; 11].'),
    stage('Determinant of a 2×2 matrix', 10, 'For A = [a b; c d], |A| = ad − bc. Example: A = [3 5; 2 4], |A| = (3 × 4) − (5 × 2) = 2.'),
    stage('Inverse of a 2×2 matrix', 12, 'A⁻¹ = (1/|A|) × [d −b; −c a]. For A = [3 5; 2 4], A⁻¹ = ½[4 −5; −2 3] = [2 −2.5; −1 1.5].', 'A matrix with |A| = 0 is singular and has no inverse.'),
    stage('Solving simultaneous equations', 13, 'Solve 3x + 5y = 13 and 2x + 4y = 10.', 'Write AX = B, so X = A⁻¹B = [2 −2.5; −1 1.5][13; 10] = [1; 2]. Hence x = 1, y = 2.'),
  ],
});

export const RECORD_NOTES_22: CorpusNote[] = [
  quadraticEquations, theCell, farmTools, givingChange, halfLife, spreadsheetFormulas, balancedDiet, matrices,
];
