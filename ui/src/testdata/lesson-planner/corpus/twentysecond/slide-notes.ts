// Twenty-second corpus, slides and narrated segments: mathematics and science lessons as slideshows (titles with
// and without minutes, an objectives slide, equations plain and in LaTeX) and as narrated segments (named by a
// title, a heading key or only by their visual). Written without a look at how the planner reads, as a regression
// set; each truth is what a teacher reads in the note.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

const photosynthesis = note({
  name: 'Biology, SS2, photosynthesis: a slideshow opening with an objectives slide, untimed slides, a leaf starch test and a plain equation',
  reply: lesson('slideshow', 'Photosynthesis', 'Biology', 'SS2', [
    slide('Learning Objectives', 'By the end of this lesson, students should be able to:', [
      'define photosynthesis',
      'state the raw materials and conditions necessary for photosynthesis',
      'write the balanced equation for photosynthesis',
      'test a green leaf for starch',
    ], 'These are our objectives for today.'),
    slide('Introduction', 'Green plants make their own food. Animals cannot.', ['Plants are producers', 'Animals are consumers'], 'Where does a maize plant get its food from?'),
    slide('Raw Materials and Conditions', 'Photosynthesis is the process by which green plants manufacture glucose from carbon dioxide and water in the presence of sunlight and chlorophyll.', [
      'Raw materials: carbon dioxide and water',
      'Conditions: sunlight, chlorophyll, suitable temperature',
      'Products: glucose and oxygen',
    ], 'Oxygen is given off as a by-product.'),
    slide('The Equation of Photosynthesis', 'Six molecules of carbon dioxide combine with six molecules of water.', [], 'Copy the balanced equation.', '6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂'),
    slide('Experiment: Testing a Leaf for Starch', 'Work in groups of four.', [
      'Boil the leaf in water for 1 minute to kill it.',
      'Put it in warm alcohol to remove the chlorophyll.',
      'Rinse in warm water to soften it.',
      'Add iodine solution: a blue-black colour shows starch is present.',
    ], 'Be careful: alcohol catches fire easily, so heat it in a water bath, never over the flame.'),
    slide('Summary', 'Photosynthesis takes place in the chloroplasts of the leaf.', ['Light energy is changed to chemical energy']),
    slide('Evaluation', '', ['1. Define photosynthesis.', '2. Why is the leaf boiled in alcohol?', '3. Name the gas given off during photosynthesis.'], 'Answer in your notebooks.'),
  ]),
  objectives: numbered(
    'define photosynthesis',
    'state the raw materials and conditions necessary for photosynthesis',
    'write the balanced equation for photosynthesis',
    'test a green leaf for starch',
  ),
  rows: [
    stage('Introduction', null, 'Green plants make their own food. Animals cannot.', 'Plants are producers', 'Where does a maize plant get its food from?'),
    stage('Raw Materials and Conditions', null, 'Photosynthesis is the process by which green plants manufacture glucose from carbon dioxide and water in the presence of sunlight and chlorophyll.', 'Raw materials: carbon dioxide and water', 'Products: glucose and oxygen', 'Oxygen is given off as a by-product.'),
    withEquation(stage('The Equation of Photosynthesis', null, 'Six molecules of carbon dioxide combine with six molecules of water.'), '6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂'),
    stage('Experiment: Testing a Leaf for Starch', null, 'Boil the leaf in water for 1 minute to kill it.', 'Put it in warm alcohol to remove the chlorophyll.', 'Add iodine solution: a blue-black colour shows starch is present.', 'Be careful: alcohol catches fire easily, so heat it in a water bath, never over the flame.'),
    stage('Summary', null, 'Photosynthesis takes place in the chloroplasts of the leaf.', 'Light energy is changed to chemical energy'),
    stage('Evaluation', null, '1. Define photosynthesis.', '2. Why is the leaf boiled in alcohol?', '3. Name the gas given off during photosynthesis.'),
  ],
  inNoRow: ['By the end of this lesson, students should be able to:'],
});

const simpleInterest = note({
  name: 'Mathematics, JSS3, simple interest: slides titled "Slide n: Name (n mins)", the formula in LaTeX, naira working in bullets',
  reply: lesson('slideshow', 'Simple Interest', 'Mathematics', 'JSS3', [
    slide('Slide 1: Recap (5 mins)', 'Percentages: 5% = 5/100 = 0.05', ['What is 10% of ₦5,000?', 'Answer: ₦500'], 'Let us remember how to find a percentage of an amount.'),
    slide('Slide 2: Meaning of Simple Interest (5 mins)', 'Interest is the money paid for the use of money borrowed or saved.', ['Principal (P): the money borrowed or saved', 'Rate (R): the percentage per annum', 'Time (T): the number of years'], 'When you save in the bank, the bank pays you interest.'),
    slide('Slide 3: The Formula (10 mins)', 'Simple interest is calculated on the principal only.', ['Amount = Principal + Interest'], 'Remember PRT over one hundred.', 'I = \\frac{PRT}{100}'),
    slide('Slide 4: Worked Example (10 mins)', 'Find the simple interest on ₦40,000 for 3 years at 5% per annum.', [
      'I = (40,000 × 5 × 3) ÷ 100',
      'I = ₦6,000',
      'Amount = ₦40,000 + ₦6,000 = ₦46,000',
    ], 'Always write the naira sign in your final answer.'),
    slide('Slide 5: Class Exercise (10 mins)', 'Solve in your exercise books.', [
      '1. Find the simple interest on ₦25,000 for 2 years at 8% per annum.',
      '2. Chidi borrowed ₦60,000 at 10% per annum for 18 months. How much did he pay back?',
    ], 'Hint: 18 months is 1½ years.'),
  ]),
  objectives: null,
  rows: [
    stage('Recap', 5, 'Percentages: 5% = 5/100 = 0.05', 'What is 10% of ₦5,000?', 'Answer: ₦500'),
    stage('Meaning of Simple Interest', 5, 'Interest is the money paid for the use of money borrowed or saved.', 'Principal (P): the money borrowed or saved', 'Rate (R): the percentage per annum'),
    withEquation(stage('The Formula', 10, 'Simple interest is calculated on the principal only.', 'Amount = Principal + Interest'), 'I = PRT/100'),
    stage('Worked Example', 10, 'Find the simple interest on ₦40,000 for 3 years at 5% per annum.', 'I = (40,000 × 5 × 3) ÷ 100', 'I = ₦6,000', 'Amount = ₦40,000 + ₦6,000 = ₦46,000'),
    stage('Class Exercise', 10, '1. Find the simple interest on ₦25,000 for 2 years at 8% per annum.', '2. Chidi borrowed ₦60,000 at 10% per annum for 18 months. How much did he pay back?', 'Hint: 18 months is 1½ years.'),
  ],
});

const statesOfMatter = note({
  name: 'Basic Science, Primary 4, states of matter: narrated segments with no titles, each named by its visual',
  reply: lesson('narrated', 'States of Matter', 'Basic Science', 'Primary 4', [
    segment('A block of ice, a cup of water and a boiling kettle side by side', 'Good morning, class. Look at these three things. They are all water, but they look different. Today we learn about the states of matter.', ['Matter is anything that has weight and occupies space', 'Matter exists in three states'], ['matter']),
    segment('Stones, a book and a wooden spoon on a table', 'Solids have a fixed shape. A stone stays a stone shape wherever you put it.', ['Solids have a definite shape and volume', 'Examples: stone, book, chalk'], ['solid']),
    segment('Water poured from a jug into a cup, a bottle and a plate', 'See how the water takes the shape of whatever holds it. That is a liquid.', ['Liquids have no fixed shape', 'Liquids take the shape of their container', 'Examples: water, kerosene, palm oil'], ['liquid']),
    segment('Steam rising from the kettle and a balloon being blown up', 'Gases spread out to fill any space. We cannot see air, but it fills the balloon.', ['Gases have no fixed shape or volume', 'Examples: air, steam, cooking gas'], ['gas']),
    segment('A table with three columns: Solid, Liquid, Gas, and picture cards', 'Now come out one by one and put each picture card under the right heading.', ['Sort: sand, groundnut oil, smoke, a cup, milk, air in a tyre'], []),
  ]),
  objectives: null,
  rows: [
    stage('A block of ice, a cup of water and a boiling kettle side by side', null, 'They are all water, but they look different.', 'Matter is anything that has weight and occupies space', 'Matter exists in three states'),
    stage('Stones, a book and a wooden spoon on a table', null, 'Solids have a fixed shape. A stone stays a stone shape wherever you put it.', 'Solids have a definite shape and volume', 'Examples: stone, book, chalk'),
    stage('Water poured from a jug into a cup, a bottle and a plate', null, 'See how the water takes the shape of whatever holds it. That is a liquid.', 'Liquids take the shape of their container', 'Examples: water, kerosene, palm oil'),
    stage('Steam rising from the kettle and a balloon being blown up', null, 'Gases spread out to fill any space. We cannot see air, but it fills the balloon.', 'Gases have no fixed shape or volume', 'Examples: air, steam, cooking gas'),
    stage('A table with three columns: Solid, Liquid, Gas, and picture cards', null, 'Now come out one by one and put each picture card under the right heading.', 'Sort: sand, groundnut oil, smoke, a cup, milk, air in a tyre'),
  ],
});

const personalHygiene = note({
  name: 'Health Education, JSS1, personal hygiene: narrated segments with a title and a "time" key each, objectives as a list beside them',
  reply: json({
    title: 'Personal Hygiene', subject: 'Health Education', classLevel: 'JSS1', mode: 'narrated',
    objectives: ['state the meaning of personal hygiene', 'list ways of caring for the teeth, skin and hair', 'demonstrate correct hand washing'],
    segments: [
      { title: 'Introduction', time: '5 minutes', visual: 'A smiling pupil in a clean uniform beside a pupil with dirty nails', narration: 'Which of these two pupils would you like to sit beside? Why?', keyPoints: ['Personal hygiene means keeping our bodies clean to stay healthy'], highlightTerms: ['hygiene'], duration: 8000 },
      { title: 'Care of the Teeth', time: '10 minutes', visual: 'A toothbrush, toothpaste and a chewing stick', narration: 'Brush your teeth at least twice a day: in the morning and before you sleep.', keyPoints: ['Brush up and down, not only across', 'Change your toothbrush every three months', 'Avoid too many sweets and sugary drinks'], highlightTerms: ['tooth decay'], duration: 8000 },
      { title: 'Care of the Skin and Hair', time: '8 minutes', visual: 'Soap, sponge, towel, comb and a pair of nail cutters', narration: 'Bathe every day with soap and clean water, and keep your fingernails short.', keyPoints: ['Bathe at least twice daily', 'Comb and wash your hair regularly', 'Cut your nails short and keep them clean'], highlightTerms: [], duration: 8000 },
      { title: 'Hand Washing Demonstration', time: '10 minutes', visual: 'A bucket of water with a tap (Veronica bucket), liquid soap and a clean towel', narration: 'Watch me first, then each row will come out to try.', keyPoints: ['Wet hands, apply soap and scrub for at least 20 seconds', 'Wash between the fingers and under the nails', 'Rinse under running water and dry with a clean towel'], highlightTerms: ['running water'], duration: 8000 },
      { title: 'Evaluation', time: '7 minutes', visual: 'Questions on the board', narration: 'Answer these questions in your notebooks.', keyPoints: ['1. What is personal hygiene?', '2. Mention two ways of caring for the teeth.', '3. When should we wash our hands?'], highlightTerms: [], duration: 8000 },
    ],
  }),
  objectives: numbered('state the meaning of personal hygiene', 'list ways of caring for the teeth, skin and hair', 'demonstrate correct hand washing'),
  rows: [
    stage('Introduction', 5, 'Which of these two pupils would you like to sit beside? Why?', 'Personal hygiene means keeping our bodies clean to stay healthy'),
    stage('Care of the Teeth', 10, 'Brush your teeth at least twice a day: in the morning and before you sleep.', 'Brush up and down, not only across', 'Change your toothbrush every three months'),
    stage('Care of the Skin and Hair', 8, 'Bathe every day with soap and clean water, and keep your fingernails short.', 'Comb and wash your hair regularly'),
    stage('Hand Washing Demonstration', 10, 'Watch me first, then each row will come out to try.', 'Wet hands, apply soap and scrub for at least 20 seconds', 'Rinse under running water and dry with a clean towel'),
    stage('Evaluation', 7, '1. What is personal hygiene?', '2. Mention two ways of caring for the teeth.', '3. When should we wash our hands?'),
  ],
});

const speedAndVelocity = note({
  name: 'Physics, SS1, speed, velocity and acceleration: slides with a numeric "minutes" key, plain equations in the equation field',
  reply: json({
    title: 'Speed, Velocity and Acceleration', subject: 'Physics', classLevel: 'SS1', mode: 'slideshow',
    slides: [
      { ...slide('Distance and Displacement', 'Distance is the length of path covered; displacement is distance in a specified direction.', ['Distance is a scalar quantity', 'Displacement is a vector quantity', 'S.I. unit: metre (m)'], 'A boy walks 3 m east and 4 m north. His distance is 7 m but his displacement is 5 m.'), minutes: 8 },
      { ...slide('Speed', 'Speed is the rate of change of distance with time.', ['A car travels 150 km in 2.5 hours.', 'Speed = 150 ÷ 2.5 = 60 km/h'], 'Speed tells us how fast, not in what direction.', 'speed = distance ÷ time'), minutes: 10 },
      { ...slide('Velocity', 'Velocity is the rate of change of displacement with time.', ['Unit: m/s', 'Uniform velocity: equal displacements in equal times'], 'Velocity has both size and direction.', 'velocity = displacement ÷ time'), minutes: 7 },
      { ...slide('Acceleration', 'Acceleration is the rate of change of velocity with time.', ['A bus starts from rest and reaches 20 m/s in 8 s.', 'a = (20 − 0) ÷ 8 = 2.5 m/s²', 'A negative acceleration is called retardation.'], '', 'a = (v − u) ÷ t'), minutes: 8 },
      { ...slide('Evaluation', '', ['1. Differentiate between speed and velocity.', '2. A cyclist covers 1.2 km in 4 minutes. Find his speed in m/s.'], 'Work it out, then we check together.'), minutes: 7 },
    ],
  }),
  objectives: null,
  rows: [
    stage('Distance and Displacement', 8, 'Distance is the length of path covered; displacement is distance in a specified direction.', 'Displacement is a vector quantity', 'A boy walks 3 m east and 4 m north. His distance is 7 m but his displacement is 5 m.'),
    withEquation(stage('Speed', 10, 'Speed is the rate of change of distance with time.', 'A car travels 150 km in 2.5 hours.', 'Speed = 150 ÷ 2.5 = 60 km/h'), 'speed = distance ÷ time'),
    withEquation(stage('Velocity', 7, 'Velocity is the rate of change of displacement with time.', 'Uniform velocity: equal displacements in equal times'), 'velocity = displacement ÷ time'),
    withEquation(stage('Acceleration', 8, 'Acceleration is the rate of change of velocity with time.', 'a = (20 − 0) ÷ 8 = 2.5 m/s²', 'A negative acceleration is called retardation.'), 'a = (v − u) ÷ t'),
    stage('Evaluation', 7, '1. Differentiate between speed and velocity.', '2. A cyclist covers 1.2 km in 4 minutes. Find his speed in m/s.'),
  ],
});

const areaOfRectangles = note({
  name: 'Mathematics, Primary 6, area of rectangles and squares: slide titles "Name – n mins", equations, and an untimed assignment slide',
  reply: lesson('slideshow', 'Area of Rectangles and Squares', 'Mathematics', 'Primary 6', [
    slide('Introduction – 5 mins', 'How many exercise books can cover the top of your desk?', [], 'Let pupils cover a desk with exercise books and count them.'),
    slide('Area of a Rectangle – 10 mins', 'Area is the amount of surface a shape covers. It is measured in square units.', ['Length (l) and breadth (b)', 'A rectangle 5 cm by 3 cm: A = 5 × 3 = 15 cm²'], 'Count the squares to check.', 'A = l × b'),
    slide('Area of a Square – 10 mins', 'All the sides of a square are equal.', ['A square of side 7 m: A = 7 × 7 = 49 m²'], '', 'A = s × s = s²'),
    slide('Word Problems – 10 mins', 'A classroom floor is 8 m long and 6 m wide. Tiling costs ₦2,500 per square metre. Find the cost of tiling the floor.', [
      'Area = 8 m × 6 m = 48 m²',
      'Cost = 48 × ₦2,500 = ₦120,000',
    ], 'Always find the area first, then the cost.'),
    slide('Conclusion – 5 mins', 'Area of rectangle = length × breadth; area of square = side × side.', [], 'Let the class say the two formulas together.'),
    slide('Assignment', 'Do at home:', ['1. Measure the length and breadth of your parlour in metres and find its area.', '2. A square garden has a side of 12 m. Find its area.']),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'How many exercise books can cover the top of your desk?', 'Let pupils cover a desk with exercise books and count them.'),
    withEquation(stage('Area of a Rectangle', 10, 'Area is the amount of surface a shape covers. It is measured in square units.', 'A rectangle 5 cm by 3 cm: A = 5 × 3 = 15 cm²'), 'A = l × b'),
    withEquation(stage('Area of a Square', 10, 'All the sides of a square are equal.', 'A square of side 7 m: A = 7 × 7 = 49 m²'), 'A = s × s = s²'),
    stage('Word Problems', 10, 'A classroom floor is 8 m long and 6 m wide. Tiling costs ₦2,500 per square metre. Find the cost of tiling the floor.', 'Area = 8 m × 6 m = 48 m²', 'Cost = 48 × ₦2,500 = ₦120,000'),
    stage('Conclusion', 5, 'Area of rectangle = length × breadth; area of square = side × side.', 'Let the class say the two formulas together.'),
  ],
  inNoRow: ['1. Measure the length and breadth of your parlour in metres and find its area.', '2. A square garden has a side of 12 m. Find its area.'],
});

const faradaysLaws = note({
  name: 'Chemistry, SS3, Faraday\'s laws of electrolysis: narrated segments named by a "heading" key with minutes in brackets, calculations in key points',
  reply: json({
    title: 'Faraday\'s Laws of Electrolysis', subject: 'Chemistry', classLevel: 'SS3', mode: 'narrated',
    segments: [
      { heading: 'Introduction (5 minutes)', visual: 'Electroplated spoons and a copper voltameter', narration: 'These spoons were coated with silver by electrolysis. How much silver is deposited depends on the quantity of electricity.', keyPoints: ['Quantity of electricity Q = current × time', 'Unit: coulomb (C)'], highlightTerms: ['coulomb'], duration: 8000 },
      { heading: 'Faraday\'s First Law (10 minutes)', visual: 'The statement of the first law on the board', narration: 'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.', keyPoints: ['m ∝ Q, so m = Z × I × t', 'Z is the electrochemical equivalent'], highlightTerms: ['electrochemical equivalent'], duration: 8000 },
      { heading: 'Faraday\'s Second Law (10 minutes)', visual: 'Three voltameters of silver, copper and aluminium salts connected in series', narration: 'When the same quantity of electricity passes through different electrolytes, the numbers of moles of the elements deposited are inversely proportional to the charges on their ions.', keyPoints: ['1 Faraday = 96,500 C = 1 mole of electrons', 'Ag⁺ needs 1 F, Cu²⁺ needs 2 F, Al³⁺ needs 3 F per mole'], highlightTerms: ['Faraday'], duration: 8000 },
      { heading: 'Calculations (10 minutes)', visual: 'Worked example on the board', narration: 'What mass of copper is deposited when 2 A flows for 965 seconds through CuSO4 solution? (Cu = 64)', keyPoints: ['Q = It = 2 × 965 = 1930 C', 'Cu²⁺ + 2e⁻ → Cu: 2 × 96,500 C deposit 64 g', 'Mass = (1930 × 64) ÷ 193,000 = 0.64 g'], highlightTerms: [], duration: 8000 },
      { heading: 'Evaluation (5 minutes)', visual: 'Two questions on the board', narration: 'Try these on your own.', keyPoints: ['1. State Faraday\'s second law of electrolysis.', '2. Calculate the mass of silver deposited by 0.5 F. (Ag = 108)'], highlightTerms: [], duration: 8000 },
    ],
  }),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'These spoons were coated with silver by electrolysis.', 'Quantity of electricity Q = current × time', 'Unit: coulomb (C)'),
    stage('Faraday\'s First Law', 10, 'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.', 'm ∝ Q, so m = Z × I × t', 'Z is the electrochemical equivalent'),
    stage('Faraday\'s Second Law', 10, 'the numbers of moles of the elements deposited are inversely proportional to the charges on their ions', '1 Faraday = 96,500 C = 1 mole of electrons', 'Ag⁺ needs 1 F, Cu²⁺ needs 2 F, Al³⁺ needs 3 F per mole'),
    stage('Calculations', 10, 'What mass of copper is deposited when 2 A flows for 965 seconds through CuSO4 solution? (Cu = 64)', 'Q = It = 2 × 965 = 1930 C', 'Cu²⁺ + 2e⁻ → Cu: 2 × 96,500 C deposit 64 g', 'Mass = (1930 × 64) ÷ 193,000 = 0.64 g'),
    stage('Evaluation', 5, '1. State Faraday\'s second law of electrolysis.', '2. Calculate the mass of silver deposited by 0.5 F. (Ag = 108)'),
  ],
});

const isometricDrawing = note({
  name: 'Basic Technology, JSS2, isometric drawing: a slideshow in a code fence between chatter, numbered slide titles and a materials slide',
  reply: `Sure! Below is a slideshow lesson on isometric drawing for JSS2.

\`\`\`json
${lesson('slideshow', 'Isometric Drawing', 'Basic Technology', 'JSS2', [
    slide('Instructional Materials', '', ['Drawing board and T-square', '30°/60° set square', 'A wooden block model', 'HB pencil and eraser']),
    slide('1. Introduction', 'Isometric drawing is a pictorial drawing in which the object is shown in three dimensions.', ['Vertical lines stay vertical', 'Horizontal lines are drawn at 30° to the horizontal'], 'Look at this wooden block. We want to draw it so that three faces show at once.'),
    slide('2. The Isometric Axes', 'The three axes are 120° apart.', ['One vertical axis', 'Two receding axes at 30° to the horizontal'], 'Use the 30°/60° set square resting on the T-square.'),
    slide('3. Steps in Isometric Drawing', 'Follow these steps to draw a block 60 mm × 40 mm × 30 mm.', [
      'Draw the vertical edge 30 mm high.',
      'From its ends, draw lines at 30° to the right (60 mm) and to the left (40 mm).',
      'Complete the top face with lines parallel to the receding axes.',
      'Line in the visible edges boldly.',
    ], 'All measurements are taken along the isometric axes only.'),
    slide('4. Class Practice', 'Draw in isometric the wooden block on your table.', ['Use a scale of 1:1'], 'I will move round to check your set squares.'),
    slide('5. Summary', 'Isometric drawing shows three faces of an object using axes at 30°.', ['Evaluation: What angle do the receding lines make with the horizontal?']),
  ])}
\`\`\`

You can add more practice drawings if time allows.`,
  objectives: null,
  rows: [
    stage('Introduction', null, 'Isometric drawing is a pictorial drawing in which the object is shown in three dimensions.', 'Horizontal lines are drawn at 30° to the horizontal', 'Look at this wooden block. We want to draw it so that three faces show at once.'),
    stage('The Isometric Axes', null, 'The three axes are 120° apart.', 'Two receding axes at 30° to the horizontal', 'Use the 30°/60° set square resting on the T-square.'),
    stage('Steps in Isometric Drawing', null, 'Follow these steps to draw a block 60 mm × 40 mm × 30 mm.', 'Draw the vertical edge 30 mm high.', 'From its ends, draw lines at 30° to the right (60 mm) and to the left (40 mm).', 'All measurements are taken along the isometric axes only.'),
    stage('Class Practice', null, 'Draw in isometric the wooden block on your table.', 'Use a scale of 1:1'),
    stage('Summary', null, 'Isometric drawing shows three faces of an object using axes at 30°.', 'Evaluation: What angle do the receding lines make with the horizontal?'),
  ],
  inNoRow: ['Drawing board and T-square', 'A wooden block model', 'Sure! Below is a slideshow lesson on isometric drawing for JSS2.'],
});

export const SLIDE_NOTES_22: CorpusNote[] = [
  photosynthesis, simpleInterest, statesOfMatter, personalHygiene, speedAndVelocity, areaOfRectangles, faradaysLaws, isometricDrawing,
];
