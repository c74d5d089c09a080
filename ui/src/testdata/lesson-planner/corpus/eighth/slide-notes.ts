// Mathematics and science lessons answered as the teaching assistant's slides or narrated segments, some with
// titles, minutes or keys of the model's own. Written by hand without a look at how the planner reads answers,
// as a regression set: each truth is what a teacher wants from the note, worked out from the note alone.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_8: CorpusNote[] = [
  note({
    name: 'Mathematics, JSS2, simple linear equations: slides titled with minutes in brackets, LaTeX equations',
    reply: lesson('slideshow', 'Solving Simple Equations', 'Mathematics', 'JSS2', [
      slide('Learning Objectives', 'At the end of the lesson, students should be able to:', ['solve equations of the form ax + b = c', 'check a solution by substitution', 'form an equation from a word problem'], 'These are our goals for today.'),
      slide('Introduction (5 minutes)', 'Think of a number, add 3, and you get 11. What is the number?', ['An equation is a statement that two expressions are equal.', 'The unknown is usually written as x.'], 'Many of you already got eight. Let us see why.'),
      slide('Balancing Method (15 minutes)', 'Whatever you do to one side, do the same to the other side.', ['Subtract 3 from both sides: 2x + 3 − 3 = 11 − 3', 'So 2x = 8', 'Divide both sides by 2: x = 4'], 'Think of a see-saw that must stay level.', '2x + 3 = 11'),
      slide('Checking the Answer (5 minutes)', 'Substitute x = 4 back into the equation.', ['L.H.S. = 2(4) + 3 = 8 + 3 = 11 = R.H.S. ✓'], 'If both sides agree, our answer is correct.'),
      slide('Class Work (10 minutes)', 'Solve and check:', ['a) 3x − 5 = 16', 'b) 5y + 2 = 27', 'c) Chidi is x years old. In 7 years he will be 20. Find x.'], 'Work alone first, then compare with your partner.', '\\frac{x}{4} + 1 = 6'),
      slide('Wrap-up (5 minutes)', 'Do the same thing to both sides until x stands alone.', [], 'Well done, everybody!'),
    ]),
    objectives: numbered('solve equations of the form ax + b = c', 'check a solution by substitution', 'form an equation from a word problem'),
    rows: [
      stage('Introduction', 5, 'Think of a number, add 3, and you get 11. What is the number?', 'An equation is a statement that two expressions are equal.', 'The unknown is usually written as x.'),
      withEquation(stage('Balancing Method', 15, 'Whatever you do to one side, do the same to the other side.', 'Subtract 3 from both sides: 2x + 3 − 3 = 11 − 3', 'So 2x = 8', 'Divide both sides by 2: x = 4'), '2x + 3 = 11'),
      stage('Checking the Answer', 5, 'Substitute x = 4 back into the equation.', 'L.H.S. = 2(4) + 3 = 8 + 3 = 11 = R.H.S. ✓'),
      withEquation(stage('Class Work', 10, 'a) 3x − 5 = 16', 'b) 5y + 2 = 27', 'c) Chidi is x years old. In 7 years he will be 20. Find x.'), 'x/4 + 1 = 6'),
      stage('Wrap-up', 5, 'Do the same thing to both sides until x stands alone.'),
    ],
    inNoRow: ['At the end of the lesson, students should be able to:'],
  }),

  note({
    name: 'Chemistry, SS2, the mole concept: slides with a time key, materials and references on slides of their own',
    reply: json({
      title: 'The Mole Concept',
      subject: 'Chemistry',
      classLevel: 'SS2',
      mode: 'slideshow',
      slides: [
        { title: 'Instructional Materials', body: 'Periodic table chart, weighing balance, samples of common salt and sugar, calculator.', bullets: [], equation: '', narration: '', duration: 5000 },
        { title: 'Recap of Relative Atomic Mass', time: '5 min', body: 'H = 1, C = 12, O = 16, Na = 23, Cl = 35.5', bullets: ['Relative molecular mass of CO₂ = 12 + (2 × 16) = 44'], equation: '', narration: 'We add the atomic masses of all the atoms in the formula.', duration: 6000 },
        { title: 'What is a Mole?', time: '10 min', body: 'A mole is the amount of substance that contains 6.02 × 10²³ particles (Avogadro\'s number).', bullets: ['1 mole of carbon = 12 g', '1 mole of water = 18 g'], equation: 'N_A = 6.02 \\times 10^{23}', narration: 'Just as a dozen means twelve, a mole means six point zero two times ten to the twenty-three.', duration: 7000 },
        { title: 'Calculating Number of Moles', time: '15 min', body: 'Number of moles = mass ÷ molar mass', bullets: ['Example: How many moles are in 22 g of CO₂?', 'n = 22 g ÷ 44 g/mol = 0.5 mol', 'Example 2: Mass of 2 moles of NaCl = 2 × 58.5 = 117 g'], equation: 'n = \\frac{m}{M}', narration: 'Always write the units.', duration: 8000 },
        { title: 'Exercise', time: '10 min', body: 'Calculate: (a) moles in 9 g of water (b) mass of 0.25 mol of NaOH (Na = 23, O = 16, H = 1)', bullets: [], equation: '', narration: 'Try these in your groups.', duration: 6000 },
        { title: 'References', body: 'New School Chemistry for Senior Secondary Schools by O. Y. Ababio, Chapter 4.', bullets: [], equation: '', narration: '', duration: 4000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Recap of Relative Atomic Mass', 5, 'H = 1, C = 12, O = 16, Na = 23, Cl = 35.5', 'Relative molecular mass of CO₂ = 12 + (2 × 16) = 44'),
      withEquation(stage('What is a Mole?', 10, "A mole is the amount of substance that contains 6.02 × 10²³ particles (Avogadro's number).", '1 mole of carbon = 12 g', '1 mole of water = 18 g'), 'N_A = 6.02 × 10^23'),
      withEquation(stage('Calculating Number of Moles', 15, 'Number of moles = mass ÷ molar mass', 'Example: How many moles are in 22 g of CO₂?', 'n = 22 g ÷ 44 g/mol = 0.5 mol', 'Example 2: Mass of 2 moles of NaCl = 2 × 58.5 = 117 g'), 'n = m/M'),
      stage('Exercise', 10, 'Calculate: (a) moles in 9 g of water (b) mass of 0.25 mol of NaOH (Na = 23, O = 16, H = 1)'),
    ],
    inNoRow: ['Periodic table chart, weighing balance, samples of common salt and sugar, calculator.', 'New School Chemistry for Senior Secondary Schools by O. Y. Ababio, Chapter 4.'],
  }),

  note({
    name: 'Basic Technology, JSS3, isometric drawing: narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'Isometric Drawing', 'Basic Technology', 'JSS3', [
      segment('A wooden block drawn in isometric view beside the real block', 'Good morning class. Today we learn to draw an object so that three faces show at once. This is called isometric drawing.', ['Isometric drawing shows length, breadth and height in one view.', 'All vertical edges stay vertical.'], ['isometric']),
      segment('Drawing board with T-square and 30°/60° set square', 'We use the T-square as our base line and the 30 degree set square for the receding lines.', ['Receding lines are drawn at 30° to the horizontal.', 'Measurements are taken along the isometric axes only.'], ['30°', 'isometric axes']),
      segment('Step-by-step construction of a 60 mm × 40 mm × 30 mm block', 'First draw the front vertical edge, 30 millimetres high. Then draw the two base lines at 30 degrees: 60 millimetres to the right and 40 millimetres to the left.', ['Step 1: draw the vertical edge of 30 mm.', 'Step 2: draw base lines at 30° (60 mm right, 40 mm left).', 'Step 3: complete the top face with parallel lines.'], ['parallel']),
      segment('Students drawing at their desks while the teacher walks round', 'Now draw a block of 50 mm by 30 mm by 20 mm on your drawing sheet. Use a sharp HB pencil and keep your lines light.', ['Keep construction lines light.', 'Line in the outline boldly at the end.'], []),
      segment('Finished drawings pinned on the board for the class to assess', 'Let us look at some drawings together. Which edges are wrong? Remember: no line in an isometric drawing is horizontal.', ['No line in an isometric drawing is horizontal.', 'Assignment: draw a cube of side 40 mm in isometric view.'], ['assignment']),
    ]),
    objectives: null,
    rows: [
      stage('A wooden block drawn in isometric view beside the real block', null, 'Today we learn to draw an object so that three faces show at once. This is called isometric drawing.', 'Isometric drawing shows length, breadth and height in one view.', 'All vertical edges stay vertical.'),
      stage('Drawing board with T-square and 30°/60° set square', null, 'We use the T-square as our base line and the 30 degree set square for the receding lines.', 'Receding lines are drawn at 30° to the horizontal.', 'Measurements are taken along the isometric axes only.'),
      stage('Step-by-step construction of a 60 mm × 40 mm × 30 mm block', null, 'Step 1: draw the vertical edge of 30 mm.', 'Step 2: draw base lines at 30° (60 mm right, 40 mm left).', 'Step 3: complete the top face with parallel lines.'),
      stage('Students drawing at their desks while the teacher walks round', null, 'Now draw a block of 50 mm by 30 mm by 20 mm on your drawing sheet. Use a sharp HB pencil and keep your lines light.', 'Keep construction lines light.', 'Line in the outline boldly at the end.'),
      stage('Finished drawings pinned on the board for the class to assess', null, 'Which edges are wrong?', 'No line in an isometric drawing is horizontal.', 'Assignment: draw a cube of side 40 mm in isometric view.'),
    ],
  }),

  note({
    name: "Physics, SS1, speed, velocity and acceleration: narrated segments with a title and minutes key of the model's own",
    reply: json({
      title: 'Speed, Velocity and Acceleration',
      subject: 'Physics',
      classLevel: 'SS1',
      mode: 'narrated',
      segments: [
        { title: 'Introduction', minutes: 5, visual: 'A danfo bus moving along Third Mainland Bridge', narration: 'If a bus covers 12 km in 15 minutes, how fast is it going? That is what we shall learn today.', keyPoints: ['Motion is a change of position with time.'], highlightTerms: ['motion'], duration: 8000 },
        { title: 'Speed and Velocity', minutes: 10, visual: 'Table comparing speed (scalar) and velocity (vector)', narration: 'Speed has only size. Velocity has size and direction.', keyPoints: ['Speed = distance ÷ time (m/s)', 'Velocity = displacement ÷ time, in a stated direction', '72 km/h = 72 × 1000 ÷ 3600 = 20 m/s'], highlightTerms: ['scalar', 'vector'], duration: 9000 },
        { title: 'Acceleration', minutes: 10, visual: 'Velocity–time graph with a straight line rising from 0 to 20 m/s in 5 s', narration: 'Acceleration is how quickly velocity changes. The slope of a velocity–time graph is the acceleration.', keyPoints: ['a = (v − u) ÷ t', 'a = (20 − 0) ÷ 5 = 4 m/s²', 'Deceleration is negative acceleration: a = (0 − 20) ÷ 4 = −5 m/s²'], highlightTerms: ['acceleration', 'slope'], duration: 9000 },
        { title: 'Practice Questions', minutes: 10, visual: 'Three questions on the board', narration: 'Work these out in your notebook and show all working.', keyPoints: ['1. A car travels 150 m in 6 s. Find its speed.', '2. A bus slows from 25 m/s to 5 m/s in 4 s. Find its deceleration.'], highlightTerms: [], duration: 8000 },
        { title: 'Summary', minutes: 5, visual: 'Formula box: v = d/t, a = (v − u)/t', narration: 'Remember your units: metres per second for speed and velocity, metres per second squared for acceleration.', keyPoints: ['Speed is a scalar; velocity is a vector.'], highlightTerms: [], duration: 6000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'If a bus covers 12 km in 15 minutes, how fast is it going? That is what we shall learn today.', 'Motion is a change of position with time.'),
      stage('Speed and Velocity', 10, 'Speed has only size. Velocity has size and direction.', 'Speed = distance ÷ time (m/s)', 'Velocity = displacement ÷ time, in a stated direction', '72 km/h = 72 × 1000 ÷ 3600 = 20 m/s'),
      stage('Acceleration', 10, 'The slope of a velocity–time graph is the acceleration.', 'a = (v − u) ÷ t', 'a = (20 − 0) ÷ 5 = 4 m/s²', 'Deceleration is negative acceleration: a = (0 − 20) ÷ 4 = −5 m/s²'),
      stage('Practice Questions', 10, 'Work these out in your notebook and show all working.', 'A car travels 150 m in 6 s. Find its speed.', 'A bus slows from 25 m/s to 5 m/s in 4 s. Find its deceleration.'),
      stage('Summary', 5, 'Remember your units: metres per second for speed and velocity, metres per second squared for acceleration.', 'Speed is a scalar; velocity is a vector.'),
    ],
  }),

  note({
    name: 'Computer Studies, JSS1, parts of a computer: slides titled "Stage – n minutes" with bullets, objectives in the first body',
    reply: lesson('slideshow', 'Parts of a Computer System', 'Computer Studies', 'JSS1', [
      slide('Parts of a Computer System', 'Objectives:\n1. Name the main parts of a computer.\n2. State the function of each part.\n3. Classify devices as input, output or storage.', [], 'Welcome to today\'s Computer Studies class.'),
      slide('Introduction – 5 minutes', 'Ask: Who has used a computer at a cyber café or at home? What did you see?', ['A computer is an electronic machine that accepts data, processes it and gives information.'], 'Let us hear a few answers.'),
      slide('Input Devices – 10 minutes', 'Input devices are used to enter data into the computer.', ['Keyboard – for typing', 'Mouse – for pointing and clicking', 'Scanner, microphone, webcam'], 'Point to the keyboard and the mouse in front of you.'),
      slide('The System Unit – 8 minutes', 'The system unit holds the CPU, the memory and the hard disk.', ['CPU: the "brain" of the computer', 'RAM: temporary memory', 'Hard disk: permanent storage, e.g. 500 GB'], 'The CPU does all the processing.'),
      slide('Output Devices – 7 minutes', 'Output devices show or give out the result.', ['Monitor', 'Printer', 'Speakers'], ''),
      slide('Practical Identification – 10 minutes', 'In groups of five, go round the lab and label each device on the card: INPUT, OUTPUT or STORAGE.', ['Group leaders report to the class.'], 'Be careful with the cables.'),
    ]),
    objectives: numbered('Name the main parts of a computer.', 'State the function of each part.', 'Classify devices as input, output or storage.'),
    rows: [
      stage('Introduction', 5, 'Ask: Who has used a computer at a cyber café or at home? What did you see?', 'A computer is an electronic machine that accepts data, processes it and gives information.'),
      stage('Input Devices', 10, 'Input devices are used to enter data into the computer.', 'Keyboard – for typing', 'Mouse – for pointing and clicking', 'Scanner, microphone, webcam'),
      stage('The System Unit', 8, 'The system unit holds the CPU, the memory and the hard disk.', 'CPU: the "brain" of the computer', 'RAM: temporary memory', 'Hard disk: permanent storage, e.g. 500 GB'),
      stage('Output Devices', 7, 'Output devices show or give out the result.', 'Monitor', 'Printer', 'Speakers'),
      stage('Practical Identification', 10, 'In groups of five, go round the lab and label each device on the card: INPUT, OUTPUT or STORAGE.', 'Group leaders report to the class.'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 4, shopping with naira and kobo: slides whose bodies open with a "Time:" line',
    reply: lesson('slideshow', 'Money: Addition and Subtraction of Naira and Kobo', 'Mathematics', 'Primary 4', [
      slide('Our Market Game', 'Time: 5 minutes\nShow real ₦50, ₦100 and ₦200 notes. Ask pupils to name each note.', ['₦1 = 100k'], 'Who has been to the market with Mummy?'),
      slide('Adding Money', 'Time: 10 minutes\nWrite naira and kobo in columns. Add the kobo first.', ['₦25.50 + ₦14.75', 'Kobo: 50k + 75k = 125k = ₦1.25, write 25k, carry ₦1', 'Naira: ₦25 + ₦14 + ₦1 = ₦40', 'Answer: ₦40.25'], 'When the kobo is more than 100, we carry one naira.'),
      slide('Subtracting Money (Change)', 'Time: 10 minutes\nBola buys bread for ₦350 and pays with a ₦500 note. What is her change?', ['₦500 − ₦350 = ₦150', 'Check: ₦350 + ₦150 = ₦500'], 'Change is what the seller gives back.'),
      slide('Shop Role-Play', 'Time: 10 minutes\nPupils take turns as buyer and seller with a price list: biscuit ₦80, sachet water ₦20, pencil ₦45.', ['Buyer pays; seller gives the correct change.'], ''),
      slide('Quick Quiz', 'Time: 5 minutes\n1. ₦120.40 + ₦35.80 = ?\n2. ₦1,000 − ₦675 = ?', [], 'Write only the answers.'),
    ]),
    objectives: null,
    rows: [
      stage('Our Market Game', 5, 'Show real ₦50, ₦100 and ₦200 notes. Ask pupils to name each note.', '₦1 = 100k'),
      stage('Adding Money', 10, 'Write naira and kobo in columns. Add the kobo first.', '₦25.50 + ₦14.75', 'Kobo: 50k + 75k = 125k = ₦1.25, write 25k, carry ₦1', 'Naira: ₦25 + ₦14 + ₦1 = ₦40', 'Answer: ₦40.25'),
      stage('Subtracting Money (Change)', 10, 'Bola buys bread for ₦350 and pays with a ₦500 note. What is her change?', '₦500 − ₦350 = ₦150', 'Check: ₦350 + ₦150 = ₦500'),
      stage('Shop Role-Play', 10, 'Pupils take turns as buyer and seller with a price list: biscuit ₦80, sachet water ₦20, pencil ₦45.', 'Buyer pays; seller gives the correct change.'),
      stage('Quick Quiz', 5, '₦120.40 + ₦35.80 = ?', '₦1,000 − ₦675 = ?'),
    ],
  }),

  note({
    name: 'Further Mathematics, SS2, binomial expansion: slides without minutes, LaTeX in the equation and the bullets',
    reply: lesson('slideshow', 'The Binomial Theorem for Positive Integral Index', 'Further Mathematics', 'SS2', [
      slide('Objectives', '', ["Expand (a + b)ⁿ using Pascal's triangle", 'Use the binomial theorem with ⁿCᵣ coefficients', 'Find a particular term of an expansion'], 'Here is where we are going.'),
      slide("Pascal's Triangle", 'Each number is the sum of the two numbers above it.', ['n = 1: 1 1', 'n = 2: 1 2 1', 'n = 3: 1 3 3 1', 'n = 4: 1 4 6 4 1'], 'Let us build the triangle row by row.'),
      slide('Expanding with the Triangle', 'Powers of a fall while powers of b rise.', ['(a + b)³ = a³ + 3a²b + 3ab² + b³', '(2x − 1)³ = 8x³ − 12x² + 6x − 1'], 'Be careful with the negative sign: it alternates.', '(a+b)^3 = a^3 + 3a^2b + 3ab^2 + b^3'),
      slide('The General Formula', 'For large n we use combinations instead of the triangle.', ['ⁿCᵣ = n! ÷ (r!(n − r)!)', '⁵C₂ = 5! ÷ (2! × 3!) = 10'], 'The general term is the (r+1)th term.'),
      slide('Worked Example', 'Find the 4th term of (x + 2)⁶.', ['r = 3: T₄ = ⁶C₃ x³ (2)³', 'T₄ = 20 × x³ × 8 = 160x³'], 'Remember the 4th term means r equals 3.'),
      slide('Exercise', 'Expand (1 + x)⁵ fully, and find the coefficient of x² in (3 − 2x)⁴.', [], 'Submit at the end of the period.'),
    ]),
    objectives: numbered("Expand (a + b)ⁿ using Pascal's triangle", 'Use the binomial theorem with ⁿCᵣ coefficients', 'Find a particular term of an expansion'),
    rows: [
      stage("Pascal's Triangle", null, 'Each number is the sum of the two numbers above it.', 'n = 3: 1 3 3 1', 'n = 4: 1 4 6 4 1'),
      withEquation(stage('Expanding with the Triangle', null, 'Powers of a fall while powers of b rise.', '(a + b)³ = a³ + 3a²b + 3ab² + b³', '(2x − 1)³ = 8x³ − 12x² + 6x − 1'), '(a+b)^3 = a^3 + 3a^2b + 3ab^2 + b^3'),
      stage('The General Formula', null, 'For large n we use combinations instead of the triangle.', 'ⁿCᵣ = n! ÷ (r!(n − r)!)', '⁵C₂ = 5! ÷ (2! × 3!) = 10'),
      stage('Worked Example', null, 'Find the 4th term of (x + 2)⁶.', 'r = 3: T₄ = ⁶C₃ x³ (2)³', 'T₄ = 20 × x³ × 8 = 160x³'),
      stage('Exercise', null, 'Expand (1 + x)⁵ fully, and find the coefficient of x² in (3 − 2x)⁴.'),
    ],
  }),

  note({
    name: 'Health Education, Primary 6, handwashing: narrated segments titled "Stage n: name (n minutes)"',
    reply: json({
      title: 'Personal Hygiene: Proper Handwashing',
      subject: 'Health Education',
      classLevel: 'Primary 6',
      mode: 'narrated',
      segments: [
        { title: 'Stage 1: Introduction (5 minutes)', visual: 'Picture of a boy eating with dirty hands after playing football', narration: 'Look at this picture. What is wrong? Germs from dirty hands can cause diarrhoea, cholera and typhoid.', keyPoints: ['Germs are too small to see.', 'Dirty hands carry germs into the mouth.'], highlightTerms: ['germs'], duration: 8000 },
        { title: 'Stage 2: Demonstration (15 minutes)', visual: 'Teacher at a veronica bucket with soap and a clean towel', narration: 'Watch me wash my hands in six steps. We must scrub for at least 20 seconds, about as long as singing "Happy Birthday" twice.', keyPoints: ['1. Wet hands with clean running water.', '2. Apply soap and rub palm to palm.', '3. Scrub between the fingers and under the nails.', '4. Rinse under running water.', '5. Dry with a clean towel or air-dry.'], highlightTerms: ['20 seconds'], duration: 10000 },
        { title: 'Stage 3: Pupils Practise (12 minutes)', visual: 'Pupils in lines at three veronica buckets', narration: 'Row by row, come and wash your hands the way I showed you. Class prefects will check each step.', keyPoints: ['Every pupil practises the six steps.'], highlightTerms: [], duration: 8000 },
        { title: 'Stage 4: Evaluation (8 minutes)', visual: 'Question card', narration: 'Answer these: When should we wash our hands? Name two diseases caused by dirty hands.', keyPoints: ['Before eating, after using the toilet, after playing.'], highlightTerms: [], duration: 7000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Look at this picture. What is wrong? Germs from dirty hands can cause diarrhoea, cholera and typhoid.', 'Germs are too small to see.', 'Dirty hands carry germs into the mouth.'),
      stage('Demonstration', 15, 'We must scrub for at least 20 seconds, about as long as singing "Happy Birthday" twice.', 'Wet hands with clean running water.', 'Apply soap and rub palm to palm.', 'Scrub between the fingers and under the nails.', 'Rinse under running water.', 'Dry with a clean towel or air-dry.'),
      stage('Pupils Practise', 12, 'Row by row, come and wash your hands the way I showed you. Class prefects will check each step.', 'Every pupil practises the six steps.'),
      stage('Evaluation', 8, 'When should we wash our hands? Name two diseases caused by dirty hands.', 'Before eating, after using the toilet, after playing.'),
    ],
  }),
];
