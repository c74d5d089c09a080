// Lessons of slides and of narrated segments in mathematics and the sciences, Primary 1 to SS3, as local models
// answer the planner's prompt through the teaching assistant: slides named by their titles, segments by their titles
// or visuals, with formulas, money and measurements. Written without a look at how the planner reads, as a regression set.

import { json, lesson, lines, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_12: CorpusNote[] = [
  note({
    name: 'Mathematics, JSS2, simple interest: slides with minutes in their titles, an objectives slide and an assignment slide',
    reply: lesson('slideshow', 'Simple Interest', 'Mathematics', 'JSS 2', [
      slide('Learning Objectives', 'At the end of this lesson, students should be able to:', ['explain the meaning of principal, rate and time', 'calculate simple interest using the formula', 'find the amount at the end of a period'], 'These are our goals for today.'),
      slide('Introduction (5 mins)', 'Mr Okafor borrowed ₦20,000 from a cooperative society. He must pay back more than he borrowed. Why?', [], 'Let us think about borrowing and lending.'),
      slide('The Formula (10 mins)', 'Simple Interest depends on the Principal (P), the Rate (R) and the Time (T) in years.', ['P = money borrowed or saved', 'R = rate per cent per annum', 'T = time in years'], 'Interest is the extra money paid for using money.', 'I = \\frac{PRT}{100}'),
      slide('Worked Example (15 mins)', 'Find the simple interest on ₦20,000 for 3 years at 5% per annum.', ['I = 20,000 × 5 × 3 ÷ 100', 'I = ₦3,000', 'Amount = P + I = ₦20,000 + ₦3,000 = ₦23,000'], 'We multiply the principal, rate and time and divide by one hundred.'),
      slide('Class Exercise (10 mins)', 'Solve in your notebooks:', ['1. ₦5,000 at 4% for 2 years', '2. ₦12,500 at 8% for 6 months'], 'Remember that 6 months is half a year.'),
      slide('Assignment', 'Find the rate at which ₦8,000 gives ₦1,200 interest in 3 years.', [], 'Bring it on Monday.'),
    ]),
    objectives: numbered('explain the meaning of principal, rate and time', 'calculate simple interest using the formula', 'find the amount at the end of a period'),
    rows: [
      stage('Introduction', 5, 'Mr Okafor borrowed ₦20,000 from a cooperative society. He must pay back more than he borrowed. Why?', 'Let us think about borrowing and lending'),
      withEquation(stage('The Formula', 10, 'Simple Interest depends on the Principal (P), the Rate (R) and the Time (T) in years', 'P = money borrowed or saved', 'R = rate per cent per annum', 'T = time in years'), 'I = PRT/100'),
      stage('Worked Example', 15, 'Find the simple interest on ₦20,000 for 3 years at 5% per annum', 'I = 20,000 × 5 × 3 ÷ 100', 'I = ₦3,000', 'Amount = P + I = ₦20,000 + ₦3,000 = ₦23,000'),
      stage('Class Exercise', 10, 'Solve in your notebooks', '1. ₦5,000 at 4% for 2 years', '2. ₦12,500 at 8% for 6 months', 'Remember that 6 months is half a year'),
    ],
    inNoRow: ['Find the rate at which ₦8,000 gives ₦1,200 interest in 3 years'],
  }),

  note({
    name: 'Biology, SS2, osmosis: narrated segments without titles, each named by its visual',
    reply: lesson('narrated', 'Osmosis in Living Cells', 'Biology', 'SS2', [
      segment('Photo of wilted ugu leaves beside fresh ones', 'Have you noticed how ugu leaves left in the sun become soft? Today we find out why.', ['Plants lose and gain water through their cells'], ['wilting']),
      segment('Diagram of a semi-permeable membrane between dilute and concentrated sugar solution', 'Osmosis is the movement of water molecules from a region of lower solute concentration to a region of higher solute concentration through a semi-permeable membrane.', ['Only water passes through the membrane', 'Water moves towards the stronger solution'], ['osmosis', 'semi-permeable membrane']),
      segment('Potato strips in pure water and in 20% salt solution', 'In the practical, we cut potato strips of 5 cm each and place them in water and in salt solution. After 30 minutes we measure them again.', ['Strip in water: 5 cm → 5.4 cm (turgid)', 'Strip in salt solution: 5 cm → 4.6 cm (flaccid)'], ['turgid', 'flaccid']),
      segment('Red blood cells in three solutions: hypotonic, isotonic, hypertonic', 'Animal cells have no cell wall, so in pure water they swell and burst. This is haemolysis.', ['Hypotonic: cell swells and bursts', 'Isotonic: no change', 'Hypertonic: cell shrinks (crenation)'], ['haemolysis', 'crenation']),
      segment('Class quiz on the board', 'Now answer these questions in your groups.', ['Why does salting fish preserve it?', 'What happens to a plant cell in concentrated sugar solution?'], []),
    ]),
    objectives: null,
    rows: [
      stage('Photo of wilted ugu leaves beside fresh ones', null, 'Have you noticed how ugu leaves left in the sun become soft? Today we find out why', 'Plants lose and gain water through their cells'),
      stage('Diagram of a semi-permeable membrane between dilute and concentrated sugar solution', null, 'Osmosis is the movement of water molecules from a region of lower solute concentration to a region of higher solute concentration through a semi-permeable membrane', 'Only water passes through the membrane', 'Water moves towards the stronger solution'),
      stage('Potato strips in pure water and in 20% salt solution', null, 'After 30 minutes we measure them again', 'Strip in water: 5 cm → 5.4 cm (turgid)', 'Strip in salt solution: 5 cm → 4.6 cm (flaccid)'),
      stage('Red blood cells in three solutions: hypotonic, isotonic, hypertonic', null, 'Animal cells have no cell wall, so in pure water they swell and burst. This is haemolysis', 'Hypotonic: cell swells and bursts', 'Isotonic: no change', 'Hypertonic: cell shrinks (crenation)'),
      stage('Class quiz on the board', null, 'Now answer these questions in your groups', 'Why does salting fish preserve it?', 'What happens to a plant cell in concentrated sugar solution?'),
    ],
  }),

  note({
    name: 'Chemistry, SS1, separation of mixtures: narrated segments the model gave titles and a minutes key',
    reply: json({
      title: 'Separation Techniques',
      subject: 'Chemistry',
      classLevel: 'SS1',
      mode: 'narrated',
      segments: [
        { title: 'Starter', minutes: 5, visual: 'A bowl of garri mixed with sand', narration: 'Our mothers separate stones from beans every day. That is chemistry!', keyPoints: ['A mixture can be separated by physical means'], highlightTerms: ['mixture'], duration: 8000 },
        { title: 'Filtration and Evaporation', minutes: 12, visual: 'Filter funnel, filter paper and evaporating dish', narration: 'To get salt from salt water, we filter out the sand and then evaporate the water.', keyPoints: ['Filtrate: the liquid that passes through', 'Residue: the solid left on the filter paper'], highlightTerms: ['filtrate', 'residue'], duration: 8000 },
        { title: 'Distillation', minutes: 10, visual: 'Liebig condenser set-up', narration: 'Distillation separates a liquid from a solution. The vapour is cooled in the condenser.', keyPoints: ['Used to get pure water from sea water', 'Fractional distillation separates crude oil into petrol, kerosene and diesel'], highlightTerms: ['distillate'], duration: 8000 },
        { title: 'Chromatography', minutes: 8, visual: 'Ink spot on filter paper in a beaker of water', narration: 'Different dyes in ink move at different speeds up the paper.', keyPoints: ['Rf = distance moved by solute ÷ distance moved by solvent'], highlightTerms: ['chromatogram'], duration: 8000 },
        { title: 'Check Your Understanding', minutes: 5, visual: 'Questions on the screen', narration: 'Which method would you use to separate kerosene and water?', keyPoints: ['Immiscible liquids: separating funnel'], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Starter', 5, 'Our mothers separate stones from beans every day. That is chemistry!', 'A mixture can be separated by physical means'),
      stage('Filtration and Evaporation', 12, 'To get salt from salt water, we filter out the sand and then evaporate the water', 'Filtrate: the liquid that passes through', 'Residue: the solid left on the filter paper'),
      stage('Distillation', 10, 'Distillation separates a liquid from a solution. The vapour is cooled in the condenser', 'Used to get pure water from sea water', 'Fractional distillation separates crude oil into petrol, kerosene and diesel'),
      stage('Chromatography', 8, 'Different dyes in ink move at different speeds up the paper', 'Rf = distance moved by solute ÷ distance moved by solvent'),
      stage('Check Your Understanding', 5, 'Which method would you use to separate kerosene and water?', 'Immiscible liquids: separating funnel'),
    ],
  }),

  note({
    name: 'Basic Technology, JSS3, orthographic projection: slides titled "Slide n: name", a time allocation slide, chatter before the JSON',
    reply: lines(
      'Sure! Below is a slideshow lesson for Basic Technology.',
      '',
      lesson('slideshow', 'Orthographic Projection', 'Basic Technology', 'JSS3', [
        slide('Slide 1: Introduction', 'Hold up a matchbox. Ask students to describe what they see from the front, the top and the side.', [], 'An object looks different from different sides.'),
        slide('Slide 2: Planes of Projection', 'We project views onto the vertical plane (VP) and the horizontal plane (HP).', ['Front elevation on the VP', 'Plan on the HP', 'End elevation on the auxiliary vertical plane'], ''),
        slide('Slide 3: First and Third Angle', 'In first angle, the plan is drawn BELOW the front elevation. In third angle, the plan is drawn ABOVE it.', ['First angle symbol: truncated cone, circles on the right', 'Third angle symbol: circles on the left'], 'Nigeria uses first angle in most WAEC drawings.'),
        slide('Slide 4: Drawing Practice', 'Draw the three views of the wooden block given, scale 1:2, in first angle.', ['Use a T-square and a 45° set square', 'Leave 20 mm between views'], 'Sharpen your HB pencil before you start.'),
        slide('Slide 5: Evaluation', 'What is drawn on the horizontal plane?', [], ''),
        slide('Time Allocation', '', ['Introduction – 5 min', 'Planes of Projection – 10 min', 'First and Third Angle – 10 min', 'Drawing Practice – 10 min', 'Evaluation – 5 min'], ''),
      ]),
    ),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Hold up a matchbox. Ask students to describe what they see from the front, the top and the side', 'An object looks different from different sides'),
      stage('Planes of Projection', 10, 'We project views onto the vertical plane (VP) and the horizontal plane (HP)', 'Front elevation on the VP', 'Plan on the HP', 'End elevation on the auxiliary vertical plane'),
      stage('First and Third Angle', 10, 'In first angle, the plan is drawn BELOW the front elevation. In third angle, the plan is drawn ABOVE it', 'First angle symbol: truncated cone, circles on the right', 'Third angle symbol: circles on the left', 'Nigeria uses first angle in most WAEC drawings'),
      stage('Drawing Practice', 10, 'Draw the three views of the wooden block given, scale 1:2, in first angle', 'Use a T-square and a 45° set square', 'Leave 20 mm between views'),
      stage('Evaluation', 5, 'What is drawn on the horizontal plane?'),
    ],
    inNoRow: ['Introduction – 5 min', 'Drawing Practice – 10 min'],
  }),

  note({
    name: 'Mathematics, Primary 3, halves and quarters: narrated segments with the stage and its minutes written in the visual',
    reply: lesson('narrated', 'Fractions: Halves and Quarters', 'Mathematics', 'Primary 3', [
      segment('Introduction (5 minutes): an orange cut into two equal parts', 'Class, if I share one orange between Ada and Musa equally, what does each person get?', ['Each person gets one half', '1/2 means 1 out of 2 equal parts'], ['half']),
      segment('Development (15 minutes): a paper circle folded into four', 'Fold your paper in half, then fold it again. How many equal parts do you have now?', ['4 equal parts', 'Each part is one quarter: 1/4', '1/4 + 1/4 = 2/4 = 1/2'], ['quarter']),
      segment('Group activity (10 minutes): bread loaves and paper strips on each table', 'Each group shades 1/2 of one strip and 1/4 of another. Which is bigger?', ['1/2 is bigger than 1/4', 'Two quarters make one half'], []),
      segment('Evaluation (10 minutes): exercise on the chalkboard', 'Copy and answer in your exercise books.', ['Shade 1/4 of a square', '1/4 + 1/4 + 1/4 + 1/4 = ?', 'Is 1/2 of ₦100 equal to ₦50?'], []),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'an orange cut into two equal parts', 'Class, if I share one orange between Ada and Musa equally, what does each person get?', 'Each person gets one half', '1/2 means 1 out of 2 equal parts'),
      stage('Development', 15, 'a paper circle folded into four', 'Fold your paper in half, then fold it again. How many equal parts do you have now?', '4 equal parts', 'Each part is one quarter: 1/4', '1/4 + 1/4 = 2/4 = 1/2'),
      stage('Group activity', 10, 'bread loaves and paper strips on each table', 'Each group shades 1/2 of one strip and 1/4 of another. Which is bigger?', '1/2 is bigger than 1/4', 'Two quarters make one half'),
      stage('Evaluation', 10, 'exercise on the chalkboard', 'Copy and answer in your exercise books', 'Shade 1/4 of a square', '1/4 + 1/4 + 1/4 + 1/4 = ?', 'Is 1/2 of ₦100 equal to ₦50?'),
    ],
  }),

  note({
    name: 'Physics, SS3, Ohm\'s law and resistors: slides with LaTeX equations, minutes in the body as "Time: n min", units with Ω',
    chosen: 60,
    reply: lesson('slideshow', 'Ohm\'s Law and Combination of Resistors', 'Physics', 'SS3', [
      slide('Recap', 'Time: 5 min\nWhat is electric current? What is its unit?', ['Current is the rate of flow of charge', 'Unit: ampere (A)'], 'Let us recall what we did last week.'),
      slide('Ohm\'s Law', 'Time: 10 min\nThe current through a metallic conductor is directly proportional to the p.d. across it, provided temperature is constant.', ['V ∝ I', 'Graph of V against I is a straight line through the origin'], 'This law was stated by Georg Ohm.', 'V = IR'),
      slide('Resistors in Series', 'Time: 10 min', ['Same current flows through each resistor', 'R = 2 Ω + 3 Ω + 5 Ω = 10 Ω'], 'In series, we simply add.', 'R = R1 + R2 + R3'),
      slide('Resistors in Parallel', 'Time: 15 min', ['Same p.d. across each resistor', '1/R = 1/6 + 1/3 = 1/2, so R = 2 Ω'], 'In parallel, we add the reciprocals.', '\\frac{1}{R} = \\frac{1}{R1} + \\frac{1}{R2}'),
      slide('Worked Problem', 'Time: 10 min\nA 12 V battery is connected to a 4 Ω resistor. Find the current.', ['I = V ÷ R = 12 ÷ 4 = 3 A'], ''),
      slide('Practical Demonstration', 'Time: 10 min\nSet up a circuit with a battery, ammeter, voltmeter, rheostat and key. Record five readings of V and I.', ['Plot V against I', 'Slope = R'], 'Handle the connecting wires carefully.'),
    ]),
    objectives: null,
    rows: [
      stage('Recap', 5, 'What is electric current? What is its unit?', 'Current is the rate of flow of charge', 'Unit: ampere (A)'),
      withEquation(stage('Ohm\'s Law', 10, 'The current through a metallic conductor is directly proportional to the p.d. across it, provided temperature is constant', 'V ∝ I', 'Graph of V against I is a straight line through the origin'), 'V = IR'),
      withEquation(stage('Resistors in Series', 10, 'Same current flows through each resistor', 'R = 2 Ω + 3 Ω + 5 Ω = 10 Ω', 'In series, we simply add'), 'R = R1 + R2 + R3'),
      withEquation(stage('Resistors in Parallel', 15, 'Same p.d. across each resistor', '1/R = 1/6 + 1/3 = 1/2, so R = 2 Ω', 'In parallel, we add the reciprocals'), '1/R = 1/R1 + 1/R2'),
      stage('Worked Problem', 10, 'A 12 V battery is connected to a 4 Ω resistor. Find the current', 'I = V ÷ R = 12 ÷ 4 = 3 A'),
      stage('Practical Demonstration', 10, 'Set up a circuit with a battery, ammeter, voltmeter, rheostat and key. Record five readings of V and I', 'Plot V against I', 'Slope = R', 'Handle the connecting wires carefully'),
    ],
  }),

  note({
    name: 'Agricultural Science, JSS2, types of farm animals: narrated segments with visual and title, objectives as a key of their own',
    reply: json({
      title: 'Classification of Farm Animals',
      subject: 'Agricultural Science',
      classLevel: 'JSS2',
      mode: 'narrated',
      objectives: ['Mention four farm animals kept in Nigeria', 'Classify farm animals by their uses', 'Classify farm animals by their habitat'],
      segments: [
        { title: 'Warm-up', visual: 'Pictures of a goat, a cow, a fowl and a fish', narration: 'Which of these animals do you have at home or in your village?', keyPoints: ['Farm animals are animals reared by man for his use'], highlightTerms: [], duration: 8000 },
        { title: 'Classification by Use', visual: 'Table: Animal | Main use', narration: 'Some animals give us meat, some give milk, some give eggs, and some work for us.', keyPoints: ['Meat: goat, cattle, pig', 'Eggs: poultry', 'Milk: White Fulani cattle', 'Work: donkey, bullock'], highlightTerms: ['livestock'], duration: 8000 },
        { title: 'Classification by Habitat', visual: 'A fish pond beside a pen', narration: 'Animals live on land or in water.', keyPoints: ['Terrestrial: goat, sheep, rabbit', 'Aquatic: tilapia, catfish'], highlightTerms: ['terrestrial', 'aquatic'], duration: 8000 },
        { title: 'Ruminants and Non-ruminants', visual: 'Diagram of the four chambers of a cow\'s stomach', narration: 'A ruminant chews the cud and has a stomach of four chambers: rumen, reticulum, omasum and abomasum.', keyPoints: ['Ruminants: cattle, sheep, goat', 'Non-ruminants: pig, rabbit, poultry'], highlightTerms: ['ruminant'], duration: 8000 },
        { title: 'Evaluation', visual: 'Questions on the board', narration: 'Name two ruminants and two aquatic animals.', keyPoints: [], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: numbered('Mention four farm animals kept in Nigeria', 'Classify farm animals by their uses', 'Classify farm animals by their habitat'),
    rows: [
      stage('Warm-up', null, 'Which of these animals do you have at home or in your village?', 'Farm animals are animals reared by man for his use'),
      stage('Classification by Use', null, 'Some animals give us meat, some give milk, some give eggs, and some work for us', 'Meat: goat, cattle, pig', 'Eggs: poultry', 'Milk: White Fulani cattle', 'Work: donkey, bullock'),
      stage('Classification by Habitat', null, 'Animals live on land or in water', 'Terrestrial: goat, sheep, rabbit', 'Aquatic: tilapia, catfish'),
      stage('Ruminants and Non-ruminants', null, 'A ruminant chews the cud and has a stomach of four chambers: rumen, reticulum, omasum and abomasum', 'Ruminants: cattle, sheep, goat', 'Non-ruminants: pig, rabbit, poultry'),
      stage('Evaluation', null, 'Name two ruminants and two aquatic animals'),
    ],
  }),

  note({
    name: 'Health Education, Primary 4, handwashing: slides whose bodies hold "Duration" lines, with a slide of materials',
    reply: lesson('slideshow', 'Personal Hygiene: Washing Our Hands', 'Health Education', 'Primary 4', [
      slide('Teaching Aids', 'Bucket of water, soap, clean towel, chart of germs', [], ''),
      slide('Why Wash Our Hands?', 'Duration: 5 minutes\nGerms on our hands can cause diarrhoea, cholera and typhoid.', ['Germs are too small to see', 'We touch our mouth and food with our hands'], 'Clean hands keep us healthy.'),
      slide('When to Wash', 'Duration: 8 minutes', ['Before eating', 'After using the toilet', 'After playing outside', 'After touching animals'], ''),
      slide('Steps of Handwashing', 'Duration: 12 minutes\nWet, soap, rub palms, backs, between fingers, nails, rinse, dry.', ['Rub for at least 20 seconds', 'Sing "Happy Birthday" twice while rubbing'], 'Now let us all come out and practise with the bucket.'),
      slide('Let Us Practise', 'Duration: 10 minutes\nPupils come out in turns to wash their hands while others watch and correct.', [], ''),
      slide('Questions', 'Duration: 5 minutes', ['Mention two times we must wash our hands.', 'For how many seconds should we rub our hands?'], 'Well done, everybody!'),
    ]),
    objectives: null,
    rows: [
      stage('Why Wash Our Hands?', 5, 'Germs on our hands can cause diarrhoea, cholera and typhoid', 'Germs are too small to see', 'We touch our mouth and food with our hands', 'Clean hands keep us healthy'),
      stage('When to Wash', 8, 'Before eating', 'After using the toilet', 'After playing outside', 'After touching animals'),
      stage('Steps of Handwashing', 12, 'Wet, soap, rub palms, backs, between fingers, nails, rinse, dry', 'Rub for at least 20 seconds', 'Sing "Happy Birthday" twice while rubbing', 'Now let us all come out and practise with the bucket'),
      stage('Let Us Practise', 10, 'Pupils come out in turns to wash their hands while others watch and correct'),
      stage('Questions', 5, 'Mention two times we must wash our hands', 'For how many seconds should we rub our hands?', 'Well done, everybody!'),
    ],
    inNoRow: ['Bucket of water, soap, clean towel, chart of germs'],
  }),

  note({
    name: 'Computer Studies, SS1, the binary number system: slides with no minutes, working in bullets and a LaTeX sum',
    reply: lesson('slideshow', 'Number Bases: Binary', 'Computer Studies', 'SS1', [
      slide('Why Computers Use Binary', 'A computer is made of switches that are either ON (1) or OFF (0).', ['Bit = binary digit', '8 bits = 1 byte'], 'Everything you see on a computer is stored as 0s and 1s.'),
      slide('Converting Decimal to Binary', 'Divide by 2 repeatedly and write the remainders from the bottom up.', ['13 ÷ 2 = 6 r 1', '6 ÷ 2 = 3 r 0', '3 ÷ 2 = 1 r 1', '1 ÷ 2 = 0 r 1', '13 = 1101 in base two'], 'Read the remainders upwards.'),
      slide('Converting Binary to Decimal', 'Multiply each digit by its place value, a power of 2.', ['1101₂ = 8 + 4 + 0 + 1 = 13'], '', '1 \\times 2^3 + 1 \\times 2^2 + 0 \\times 2^1 + 1 \\times 2^0 = 13'),
      slide('Binary Addition', 'Rules: 0 + 0 = 0, 0 + 1 = 1, 1 + 1 = 10, 1 + 1 + 1 = 11', ['101 + 11 = 1000'], 'Carry 1 just as we do in base ten.'),
      slide('Exercise', 'Convert 25 to binary. Convert 10110₂ to decimal. Add 111 + 101.', [], 'Try them on your own first.'),
    ]),
    objectives: null,
    rows: [
      stage('Why Computers Use Binary', null, 'A computer is made of switches that are either ON (1) or OFF (0)', 'Bit = binary digit', '8 bits = 1 byte'),
      stage('Converting Decimal to Binary', null, 'Divide by 2 repeatedly and write the remainders from the bottom up', '13 ÷ 2 = 6 r 1', '6 ÷ 2 = 3 r 0', '3 ÷ 2 = 1 r 1', '1 ÷ 2 = 0 r 1', '13 = 1101 in base two'),
      withEquation(stage('Converting Binary to Decimal', null, 'Multiply each digit by its place value, a power of 2', '1101₂ = 8 + 4 + 0 + 1 = 13'), '1 × 2^3 + 1 × 2^2 + 0 × 2^1 + 1 × 2^0 = 13'),
      stage('Binary Addition', null, 'Rules: 0 + 0 = 0, 0 + 1 = 1, 1 + 1 = 10, 1 + 1 + 1 = 11', '101 + 11 = 1000', 'Carry 1 just as we do in base ten'),
      stage('Exercise', null, 'Convert 25 to binary. Convert 10110₂ to decimal. Add 111 + 101', 'Try them on your own first'),
    ],
  }),
];
