// Mathematics and science lessons answered as slides or narrated segments: slides named by their titles (minutes in
// the title, in a field of their own, or none), segments named by a title or by what they show, with objectives,
// materials and assignment slides beside the stages. These notes were written without a look at how the planner
// reads an answer, to keep as a regression set.

import { json, lesson, lines, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_16: CorpusNote[] = [
  note({
    name: 'Mathematics, Primary 4, adding fractions: slides with minutes in the titles and a LaTeX equation',
    reply: lesson('slideshow', 'Adding Fractions with the Same Denominator', 'Mathematics', 'Primary 4', [
      slide('Introduction (5 mins)', 'Cut an orange into 4 equal parts.', ['Each part is one quarter', 'We write one quarter as 1/4'], 'Look, I have cut the orange into four equal parts.'),
      slide('Adding Fractions (15 mins)', 'Add the numerators; keep the denominator the same.', ['1/4 + 2/4 = 3/4', '2/5 + 1/5 = 3/5'], 'When the bottom numbers are the same, we only add the top numbers.',
        '\\frac{1}{4} + \\frac{1}{4} = \\frac{2}{4} = \\frac{1}{2}'),
      slide('Group Activity (10 mins)', 'Each group gets paper strips cut into eighths.', ['Shade 3/8, then shade 2/8 more', 'Write the sum: 3/8 + 2/8 = 5/8'], 'Work together and show me your strips.'),
      slide('Evaluation (10 mins)', 'Answer in your exercise books.', ['1/3 + 1/3 = ?', '3/8 + 4/8 = ?', '2/6 + 3/6 = ?'], ''),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Cut an orange into 4 equal parts.', 'Each part is one quarter', 'We write one quarter as 1/4'),
      withEquation(stage('Adding Fractions', 15, 'Add the numerators; keep the denominator the same.', '1/4 + 2/4 = 3/4', '2/5 + 1/5 = 3/5'), '1/4 + 1/4 = 2/4 = 1/2'),
      stage('Group Activity', 10, 'Each group gets paper strips cut into eighths.', 'Shade 3/8, then shade 2/8 more', 'Write the sum: 3/8 + 2/8 = 5/8'),
      stage('Evaluation', 10, 'Answer in your exercise books.', '1/3 + 1/3 = ?', '3/8 + 4/8 = ?', '2/6 + 3/6 = ?'),
    ],
  }),

  note({
    name: 'Health Education, Primary 5, handwashing: narrated segments named by what they show, no minutes',
    reply: lesson('narrated', 'Washing Our Hands', 'Health Education', 'Primary 5', [
      segment('A pupil eating puff-puff with dirty hands after playing football',
        'Look at Tunde. He just finished playing football and he is eating without washing his hands. What can happen to him?',
        ['Germs live on dirty hands', 'Germs can cause diarrhoea, typhoid and cholera'], ['germs']),
      segment('Chart: the steps of handwashing',
        'These are the steps we follow every time we wash our hands.',
        ['Wet your hands with clean running water', 'Rub soap on your palms, the backs of your hands and between your fingers for at least 20 seconds', 'Rinse under running water', 'Dry with a clean towel or air-dry'],
        ['running water', 'soap']),
      segment('Practical: pupils wash hands in turn at the veronica bucket',
        'Come out in your rows. Each of you will wash your hands the way we learnt while the class counts to twenty.',
        ['Everyone practises the steps', 'The class counts 1 to 20 aloud'], []),
      segment('Quiz board: When should we wash our hands?',
        'Hands up! Tell me one time when we must wash our hands.',
        ['Before eating', 'After using the toilet', 'After playing outside', 'After touching animals'], ['before eating', 'after toilet']),
    ]),
    objectives: null,
    rows: [
      stage('A pupil eating puff-puff with dirty hands after playing football', null,
        'He just finished playing football and he is eating without washing his hands.', 'Germs live on dirty hands', 'Germs can cause diarrhoea, typhoid and cholera'),
      stage('Chart: the steps of handwashing', null,
        'These are the steps we follow every time we wash our hands.', 'Wet your hands with clean running water',
        'Rub soap on your palms, the backs of your hands and between your fingers for at least 20 seconds', 'Rinse under running water', 'Dry with a clean towel or air-dry'),
      stage('Practical: pupils wash hands in turn at the veronica bucket', null,
        'Each of you will wash your hands the way we learnt while the class counts to twenty.', 'Everyone practises the steps', 'The class counts 1 to 20 aloud'),
      stage('Quiz board: When should we wash our hands?', null,
        'Tell me one time when we must wash our hands.', 'Before eating', 'After using the toilet', 'After playing outside', 'After touching animals'),
    ],
  }),

  note({
    name: 'Computer Studies, JSS2, input devices: slides with an objectives slide first and an assignment slide last',
    reply: lesson('slideshow', 'Input Devices', 'Computer Studies', 'JSS2', [
      slide('Learning Objectives', 'By the end of this lesson, students should be able to:', ['define an input device', 'give five examples of input devices', 'state the use of the keyboard and the mouse'], 'Here is what we shall learn today.'),
      slide('What is an Input Device?', 'An input device is any hardware used to enter data and instructions into the computer.', ['Data goes IN to the system unit', 'Without input devices the computer cannot receive instructions'], 'Think of input as what the computer hears and sees.'),
      slide('Examples of Input Devices', 'Common input devices in school and in offices:', ['Keyboard', 'Mouse', 'Scanner', 'Microphone', 'Webcam', 'Joystick'], ''),
      slide('Keyboard and Mouse in Practice', 'Each pair sits at a computer in the lab.', ['Type your full name using the Shift key for capital letters', 'Left-click to select, double-click to open, right-click for options'], 'Take turns; one types while the other watches.'),
      slide('Summary', 'Input devices send data into the computer; the keyboard and the mouse are the most common.', [], ''),
      slide('Assignment', 'List five input devices used in a bank and say what each one does.', [], ''),
    ]),
    objectives: numbered('define an input device', 'give five examples of input devices', 'state the use of the keyboard and the mouse'),
    rows: [
      stage('What is an Input Device?', null, 'An input device is any hardware used to enter data and instructions into the computer.', 'Data goes IN to the system unit', 'Without input devices the computer cannot receive instructions'),
      stage('Examples of Input Devices', null, 'Common input devices in school and in offices:', 'Keyboard', 'Scanner', 'Microphone', 'Webcam', 'Joystick'),
      stage('Keyboard and Mouse in Practice', null, 'Each pair sits at a computer in the lab.', 'Type your full name using the Shift key for capital letters', 'Left-click to select, double-click to open, right-click for options'),
      stage('Summary', null, 'Input devices send data into the computer; the keyboard and the mouse are the most common.'),
    ],
    inNoRow: ['List five input devices used in a bank and say what each one does.'],
  }),

  note({
    name: 'Chemistry, SS2, acid-base titration practical: slides with minutes in the titles and calculation bullets',
    reply: lesson('slideshow', 'Acid–Base Titration: HCl against NaOH', 'Chemistry', 'SS2', [
      slide('Apparatus and Procedure (15 minutes)', 'Rinse the burette with the acid and the pipette with the base before use.', [
        'Pipette 25.0 cm³ of 0.10 mol/dm³ NaOH into a conical flask',
        'Add 2 drops of methyl orange indicator',
        'Run in HCl from the burette until the colour changes from yellow to orange',
        'Repeat to get three concordant titres',
      ], 'Read the burette at eye level, at the bottom of the meniscus.'),
      slide('Readings (10 minutes)', 'Record the burette readings in a table.', [
        'Titres: 24.50 cm³, 24.40 cm³, 24.60 cm³',
        'Average titre = (24.50 + 24.40 + 24.60) ÷ 3 = 24.50 cm³',
      ], ''),
      slide('Calculation (10 minutes)', 'HCl + NaOH → NaCl + H₂O (mole ratio 1 : 1)', [
        'Moles of NaOH = 0.10 × 25.0 ÷ 1000 = 0.0025 mol',
        'Moles of HCl = 0.0025 mol',
        'Concentration of HCl = 0.0025 ÷ 0.0245 = 0.102 mol/dm³',
      ], 'Always start from the solution whose concentration you know.'),
      slide('Precautions (5 minutes)', 'Things that keep your results accurate:', ['Remove the funnel before reading the burette', 'Swirl the flask throughout', 'Avoid air bubbles in the burette nozzle'], ''),
    ]),
    objectives: null,
    rows: [
      stage('Apparatus and Procedure', 15, 'Rinse the burette with the acid and the pipette with the base before use.',
        'Pipette 25.0 cm³ of 0.10 mol/dm³ NaOH into a conical flask', 'Add 2 drops of methyl orange indicator',
        'Run in HCl from the burette until the colour changes from yellow to orange', 'Repeat to get three concordant titres'),
      stage('Readings', 10, 'Titres: 24.50 cm³, 24.40 cm³, 24.60 cm³', 'Average titre = (24.50 + 24.40 + 24.60) ÷ 3 = 24.50 cm³'),
      stage('Calculation', 10, 'HCl + NaOH → NaCl + H₂O (mole ratio 1 : 1)', 'Moles of NaOH = 0.10 × 25.0 ÷ 1000 = 0.0025 mol', 'Moles of HCl = 0.0025 mol', 'Concentration of HCl = 0.0025 ÷ 0.0245 = 0.102 mol/dm³'),
      stage('Precautions', 5, 'Remove the funnel before reading the burette', 'Swirl the flask throughout', 'Avoid air bubbles in the burette nozzle'),
    ],
  }),

  note({
    name: 'Physics, SS1, speed, velocity and acceleration: narrated segments that carry a title with minutes',
    reply: json({
      title: 'Speed, Velocity and Acceleration',
      subject: 'Physics',
      classLevel: 'SS1',
      mode: 'narrated',
      segments: [
        { title: 'Recap (5 min)', visual: 'A danfo bus moving along Ikorodu Road', narration: 'Yesterday we talked about distance and displacement. Who can tell me the difference?', keyPoints: ['Distance is a scalar', 'Displacement is a vector'], highlightTerms: ['scalar', 'vector'], duration: 8000 },
        { title: 'Speed and Velocity (10 min)', visual: 'Formula card: speed = distance ÷ time', narration: 'Speed tells us how fast; velocity tells us how fast and in which direction.', keyPoints: ['Speed = distance ÷ time', 'Velocity = displacement ÷ time', 'Unit: m/s'], highlightTerms: ['velocity'], duration: 9000 },
        { title: 'Acceleration (10 min)', visual: 'Graph of velocity against time rising as a straight line', narration: 'When velocity changes with time, the body is accelerating.', keyPoints: ['a = (v − u) ÷ t', 'Unit: m/s²', 'A negative acceleration is a retardation'], highlightTerms: ['acceleration'], duration: 9000 },
        { title: 'Worked Example (10 min)', visual: 'A car starts from rest and reaches 20 m/s in 5 s', narration: 'Let us find the acceleration step by step.', keyPoints: ['u = 0 m/s, v = 20 m/s, t = 5 s', 'a = (20 − 0) ÷ 5 = 4 m/s²'], highlightTerms: [], duration: 10000 },
        { title: 'Exit Ticket (5 min)', visual: 'Question on the board', narration: 'Answer this on a slip of paper before you leave.', keyPoints: ['A cyclist moves from 4 m/s to 10 m/s in 3 s. Find the acceleration.'], highlightTerms: [], duration: 6000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Recap', 5, 'Yesterday we talked about distance and displacement.', 'Distance is a scalar', 'Displacement is a vector'),
      stage('Speed and Velocity', 10, 'Speed tells us how fast; velocity tells us how fast and in which direction.', 'Speed = distance ÷ time', 'Velocity = displacement ÷ time'),
      stage('Acceleration', 10, 'When velocity changes with time, the body is accelerating.', 'a = (v − u) ÷ t', 'A negative acceleration is a retardation'),
      stage('Worked Example', 10, 'Let us find the acceleration step by step.', 'u = 0 m/s, v = 20 m/s, t = 5 s', 'a = (20 − 0) ÷ 5 = 4 m/s²'),
      stage('Exit Ticket', 5, 'A cyclist moves from 4 m/s to 10 m/s in 3 s. Find the acceleration.'),
    ],
  }),

  note({
    name: 'Basic Technology, JSS1, drawing instruments: slides with a minutes field of their own and a materials slide',
    reply: json({
      title: 'Drawing Instruments and Their Uses',
      subject: 'Basic Technology',
      classLevel: 'JSS1',
      mode: 'slideshow',
      slides: [
        { title: 'Instructional Materials', body: 'Drawing board, T-square, 45° and 30°/60° set squares, HB pencil, eraser, masking tape', bullets: [], equation: '', narration: '', duration: 5000 },
        { title: 'Introduction', minutes: 5, body: 'Ask: how does a carpenter draw a straight line on wood?', bullets: ['Accurate drawings need proper instruments'], equation: '', narration: 'Good drawing starts with good tools.', duration: 6000 },
        { title: 'Drawing Instruments', minutes: 10, body: 'Show each instrument and its use.', bullets: ['Drawing board: a flat surface to fix the paper', 'T-square: for horizontal lines', 'Set squares: for vertical and inclined lines at 30°, 45° and 60°', 'Compass: for circles and arcs'], equation: '', narration: '', duration: 8000 },
        { title: 'Using the T-square and Set Squares', minutes: 10, body: 'Demonstrate on the board, then students copy.', bullets: ['Hold the stock of the T-square firmly against the left edge of the board', 'Slide the set square along the T-square blade for vertical lines'], equation: '', narration: 'Watch my left hand; it never leaves the stock.', duration: 8000 },
        { title: 'Practice: Drawing Parallel Lines', minutes: 10, body: 'Draw five horizontal lines 10 mm apart and five vertical lines 15 mm apart.', bullets: ['Use a sharp HB pencil', 'Keep lines thin and even'], equation: '', narration: '', duration: 7000 },
        { title: 'Evaluation', minutes: 5, body: 'Name four drawing instruments and state one use of each.', bullets: [], equation: '', narration: '', duration: 5000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Ask: how does a carpenter draw a straight line on wood?', 'Accurate drawings need proper instruments'),
      stage('Drawing Instruments', 10, 'Show each instrument and its use.', 'Drawing board: a flat surface to fix the paper', 'T-square: for horizontal lines',
        'Set squares: for vertical and inclined lines at 30°, 45° and 60°', 'Compass: for circles and arcs'),
      stage('Using the T-square and Set Squares', 10, 'Demonstrate on the board, then students copy.',
        'Hold the stock of the T-square firmly against the left edge of the board', 'Slide the set square along the T-square blade for vertical lines'),
      stage('Practice: Drawing Parallel Lines', 10, 'Draw five horizontal lines 10 mm apart and five vertical lines 15 mm apart.', 'Use a sharp HB pencil', 'Keep lines thin and even'),
      stage('Evaluation', 5, 'Name four drawing instruments and state one use of each.'),
    ],
    inNoRow: ['Drawing board, T-square, 45° and 30°/60° set squares, HB pencil, eraser, masking tape'],
  }),

  note({
    name: 'Mathematics, SS3, mean of a frequency table: slides without minutes, a LaTeX fraction in one',
    reply: lesson('slideshow', 'Measures of Central Tendency: Grouped Data', 'Mathematics', 'SS3', [
      slide('Recap: Mean, Median and Mode', 'Mean is the average; median is the middle value; mode is the most frequent value.', ['Data: 4, 7, 7, 9, 13', 'Mean = 40 ÷ 5 = 8, median = 7, mode = 7'], 'Quick recap from last week.'),
      slide('Mean of a Frequency Table', 'Ages of 12 students: x = 11, 12, 13, 14, 15 with f = 1, 2, 6, 2, 1', ['Σf = 12', 'Σfx = 11 + 24 + 78 + 28 + 15 = 156', 'Mean = Σfx ÷ Σf'], 'Multiply each value by its frequency before adding.', '\\frac{156}{12} = 13'),
      slide('Median and Mode from the Table', 'The mode is the value with the highest frequency.', ['Mode = 13 (f = 6)', 'Median = average of the 6th and 7th values = 13'], ''),
      slide('Class Exercise', 'Find the mean of: x = 2, 3, 4, 5, 6 with f = 4, 6, 5, 3, 2', ['Show your Σfx column'], 'You have ten minutes.'),
    ]),
    objectives: null,
    rows: [
      stage('Recap: Mean, Median and Mode', null, 'Mean is the average; median is the middle value; mode is the most frequent value.', 'Data: 4, 7, 7, 9, 13', 'Mean = 40 ÷ 5 = 8, median = 7, mode = 7'),
      withEquation(
        stage('Mean of a Frequency Table', null, 'Ages of 12 students: x = 11, 12, 13, 14, 15 with f = 1, 2, 6, 2, 1', 'Σf = 12', 'Σfx = 11 + 24 + 78 + 28 + 15 = 156', 'Mean = Σfx ÷ Σf'),
        '156/12 = 13',
      ),
      stage('Median and Mode from the Table', null, 'The mode is the value with the highest frequency.', 'Mode = 13 (f = 6)', 'Median = average of the 6th and 7th values = 13'),
      stage('Class Exercise', null, 'Find the mean of: x = 2, 3, 4, 5, 6 with f = 4, 6, 5, 3, 2', 'Show your Σfx column'),
    ],
  }),

  note({
    name: 'Agricultural Science, JSS3, poultry housing: slides in a json fence with chatter, "Step I:" titles with minutes and an assignment slide',
    reply: lines(
      'Here is the slideshow lesson you asked for:',
      '```json',
      lesson('slideshow', 'Systems of Poultry Housing', 'Agricultural Science', 'JSS3', [
        slide('Step I: Introduction (5 mins)', 'Ask students who keeps chickens at home and where the birds sleep.', [], 'Many of our families keep a few birds in the compound.'),
        slide('Step II: Types of Poultry Housing (10 mins)', 'There are three main systems of keeping poultry.', ['Extensive (free range)', 'Semi-intensive', 'Intensive: deep litter and battery cage'], ''),
        slide('Step III: Deep Litter System (10 mins)', 'Birds are kept on the floor covered with wood shavings or rice husk 5–10 cm deep.', ['Advantage: litter can be used as manure', 'Disadvantage: disease spreads easily'], ''),
        slide('Step IV: Battery Cage System (10 mins)', 'Birds are kept in wire cages, 3–4 birds per cage.', ['Advantage: clean eggs, easy to record production', 'Disadvantage: high cost of cages'], 'Battery cages are common on large layer farms in Ogun State.'),
        slide('Evaluation (5 mins)', 'State two advantages and two disadvantages of the deep litter system.', [], ''),
        slide('Assignment', 'Draw and label a battery cage.', [], ''),
      ]),
      '```',
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Ask students who keeps chickens at home and where the birds sleep.'),
      stage('Types of Poultry Housing', 10, 'There are three main systems of keeping poultry.', 'Extensive (free range)', 'Semi-intensive', 'Intensive: deep litter and battery cage'),
      stage('Deep Litter System', 10, 'Birds are kept on the floor covered with wood shavings or rice husk 5–10 cm deep.', 'Advantage: litter can be used as manure', 'Disadvantage: disease spreads easily'),
      stage('Battery Cage System', 10, 'Birds are kept in wire cages, 3–4 birds per cage.', 'Advantage: clean eggs, easy to record production', 'Disadvantage: high cost of cages'),
      stage('Evaluation', 5, 'State two advantages and two disadvantages of the deep litter system.'),
    ],
    inNoRow: ['Draw and label a battery cage.'],
  }),
  note({
    name: 'Computer Studies, SS1, the binary number system: narrated segments named by their visuals, a minute figure only inside the narration',
    reply: lesson('narrated', 'The Binary Number System', 'Computer Studies', 'SS1', [
      segment('Two light switches on the classroom wall, one ON and one OFF',
        'A computer only understands two states: on and off. We write them as 1 and 0. Spend about 5 minutes letting students flick the switches and call out 1 or 0.',
        ['Binary uses only two digits: 0 and 1', 'Each binary digit is called a bit', '8 bits = 1 byte'], ['bit', 'byte']),
      segment('Place value table: 2³ | 2² | 2¹ | 2⁰ written as 8 | 4 | 2 | 1',
        'Just as base ten has units, tens and hundreds, base two has ones, twos, fours and eights.',
        ['1101₂ = 1×8 + 1×4 + 0×2 + 1×1 = 13₁₀', '1010₂ = 8 + 2 = 10₁₀'], ['place value']),
      segment('Repeated division of 25 by 2 with remainders written beside it',
        'To change from base ten to binary, keep dividing by two and read the remainders from the bottom up.',
        ['25 ÷ 2 = 12 r 1', '12 ÷ 2 = 6 r 0', '6 ÷ 2 = 3 r 0', '3 ÷ 2 = 1 r 1', '1 ÷ 2 = 0 r 1', '25₁₀ = 11001₂'], ['remainder']),
      segment('Exercise on the board',
        'Work these on your own. I will walk round and check.',
        ['Convert 10110₂ to base ten', 'Convert 37₁₀ to binary'], []),
    ]),
    objectives: null,
    rows: [
      stage('Two light switches on the classroom wall, one ON and one OFF', null, 'A computer only understands two states: on and off.',
        'Spend about 5 minutes letting students flick the switches and call out 1 or 0.', 'Binary uses only two digits: 0 and 1', 'Each binary digit is called a bit', '8 bits = 1 byte'),
      stage('Place value table: 2³ | 2² | 2¹ | 2⁰ written as 8 | 4 | 2 | 1', null, 'Just as base ten has units, tens and hundreds, base two has ones, twos, fours and eights.',
        '1101₂ = 1×8 + 1×4 + 0×2 + 1×1 = 13₁₀', '1010₂ = 8 + 2 = 10₁₀'),
      stage('Repeated division of 25 by 2 with remainders written beside it', null,
        'To change from base ten to binary, keep dividing by two and read the remainders from the bottom up.',
        '25 ÷ 2 = 12 r 1', '12 ÷ 2 = 6 r 0', '6 ÷ 2 = 3 r 0', '3 ÷ 2 = 1 r 1', '1 ÷ 2 = 0 r 1', '25₁₀ = 11001₂'),
      stage('Exercise on the board', null, 'Work these on your own. I will walk round and check.', 'Convert 10110₂ to base ten', 'Convert 37₁₀ to binary'),
    ],
  }),
];
