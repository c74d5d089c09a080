// Mathematics and science lessons answered as the teaching assistant's slideshow or narrated lesson, for the
// planner's measuring script and tests only. These notes were written without a look at how the planner reads,
// as a regression set: each truth is what a teacher wants from the note, set down from the note alone.

import type { CorpusNote } from '../kit';
import { json, lesson, note, numbered, segment, slide, stage, withEquation } from '../kit';

export const SLIDE_NOTES_20: CorpusNote[] = [
  note({
    name: 'Mathematics, JSS 1, adding fractions: slides, an objectives slide, "(n minutes)" in the titles, LaTeX fractions',
    reply: lesson('slideshow', 'Addition of Fractions', 'Mathematics', 'JSS 1', [
      slide('Learning Objectives', 'At the end of the lesson, students should be able to:', ['identify equivalent fractions', 'add fractions with the same denominator', 'add fractions with different denominators using the LCM'], 'Read out the objectives.'),
      slide('Introduction (5 minutes)', 'Cut an orange into 4 equal parts. Give 1 part to Tunde and 2 parts to Amina.', ['What fraction did Tunde get?', 'What fraction did both of them get together?'], 'Let the class answer before you write anything.'),
      slide('Equivalent Fractions (10 minutes)', 'Fractions that have the same value are equivalent.', ['Multiply the numerator and the denominator by the same number', 'Use a fraction wall to show them'], 'Shade the fraction wall chart as you talk.', '\\frac{1}{2} = \\frac{2}{4} = \\frac{4}{8}'),
      slide('Adding Fractions with Different Denominators (12 minutes)', 'Find the LCM of the denominators, change each fraction, then add the numerators.', ['LCM of 3 and 4 is 12', '1/3 = 4/12 and 1/4 = 3/12'], 'Do a second example: 2/5 + 1/2 = 4/10 + 5/10 = 9/10.', '\\frac{1}{3} + \\frac{1}{4} = \\frac{4}{12} + \\frac{3}{12} = \\frac{7}{12}'),
      slide('Class Exercise (8 minutes)', 'Work these in your exercise books:', ['(a) 1/5 + 2/5', '(b) 1/2 + 1/6', '(c) 2/3 + 1/4'], 'Mark the books as students finish.'),
      slide('Summary (5 minutes)', 'To add fractions with different denominators, first make the denominators the same.', [], 'Ask two students to say the steps in their own words.'),
    ]),
    objectives: numbered('identify equivalent fractions', 'add fractions with the same denominator', 'add fractions with different denominators using the LCM'),
    rows: [
      stage('Introduction', 5, 'Cut an orange into 4 equal parts. Give 1 part to Tunde and 2 parts to Amina', 'What fraction did Tunde get?', 'What fraction did both of them get together?', 'Let the class answer before you write anything'),
      withEquation(stage('Equivalent Fractions', 10, 'Fractions that have the same value are equivalent', 'Multiply the numerator and the denominator by the same number', 'Use a fraction wall to show them', 'Shade the fraction wall chart as you talk'), '1/2 = 2/4 = 4/8'),
      withEquation(stage('Adding Fractions with Different Denominators', 12, 'Find the LCM of the denominators, change each fraction, then add the numerators', 'LCM of 3 and 4 is 12', '1/3 = 4/12 and 1/4 = 3/12', 'Do a second example: 2/5 + 1/2 = 4/10 + 5/10 = 9/10'), '1/3 + 1/4 = 4/12 + 3/12 = 7/12'),
      stage('Class Exercise', 8, 'Work these in your exercise books:', '(a) 1/5 + 2/5', '(b) 1/2 + 1/6', '(c) 2/3 + 1/4', 'Mark the books as students finish'),
      stage('Summary', 5, 'To add fractions with different denominators, first make the denominators the same', 'Ask two students to say the steps in their own words'),
    ],
    inNoRow: ['At the end of the lesson, students should be able to:'],
  }),

  note({
    name: 'Biology, SS 2, photosynthesis: narrated segments named by their visuals, no minutes, a chemical equation among the key points',
    reply: lesson('narrated', 'Photosynthesis', 'Biology', 'SS 2', [
      segment('A green leaf in bright sunlight', 'Good morning, class. Every green plant makes its own food. Today we shall find out how.', ['Green plants are autotrophs', 'They make food in their leaves'], ['autotrophs']),
      segment('Cross-section of a leaf showing the palisade cells and chloroplasts', 'The palisade layer is packed with chloroplasts. The chloroplasts hold chlorophyll, which traps light energy.', ['Chlorophyll traps light energy', 'Stomata let carbon dioxide in'], ['chlorophyll', 'stomata']),
      segment('The equation of photosynthesis written on the board', 'Carbon dioxide and water, in the presence of light and chlorophyll, give glucose and oxygen.', ['6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂', 'Light energy is changed into chemical energy'], ['glucose']),
      segment('Teacher testing a leaf for starch with iodine', 'Boil the leaf in water, then in alcohol to remove the chlorophyll, rinse it and add iodine solution. A blue-black colour shows that starch is present.', ['Boiling in water kills the cells', 'Alcohol removes the chlorophyll', 'Blue-black colour means starch is present'], ['iodine']),
      segment('Summary chart of the conditions for photosynthesis', 'Let us sum up. Which four things does a plant need for photosynthesis?', ['Light', 'Chlorophyll', 'Carbon dioxide', 'Water'], []),
    ]),
    objectives: null,
    rows: [
      stage('A green leaf in bright sunlight', null, 'Every green plant makes its own food. Today we shall find out how', 'Green plants are autotrophs', 'They make food in their leaves'),
      stage('Cross-section of a leaf showing the palisade cells and chloroplasts', null, 'The palisade layer is packed with chloroplasts. The chloroplasts hold chlorophyll, which traps light energy', 'Chlorophyll traps light energy', 'Stomata let carbon dioxide in'),
      stage('The equation of photosynthesis written on the board', null, 'Carbon dioxide and water, in the presence of light and chlorophyll, give glucose and oxygen', '6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂', 'Light energy is changed into chemical energy'),
      stage('Teacher testing a leaf for starch with iodine', null, 'Boil the leaf in water, then in alcohol to remove the chlorophyll, rinse it and add iodine solution. A blue-black colour shows that starch is present', 'Boiling in water kills the cells', 'Alcohol removes the chlorophyll', 'Blue-black colour means starch is present'),
      stage('Summary chart of the conditions for photosynthesis', null, 'Which four things does a plant need for photosynthesis?', 'Chlorophyll', 'Carbon dioxide'),
    ],
  }),

  note({
    name: 'Physics, SS 1, speed and velocity: slides, an objectives slide, "– n min" in the titles, an assignment slide at the end',
    reply: lesson('slideshow', 'Speed and Velocity', 'Physics', 'SS 1', [
      slide('Objectives', '', ['Define speed and velocity.', 'State the S.I. unit of speed.', 'Solve problems on speed, distance and time.'], ''),
      slide('Introduction – 5 min', 'A bus leaves Lagos for Ibadan, a distance of 120 km, and arrives after 2 hours.', ['How fast was the bus moving?'], 'Let students guess before you explain.'),
      slide('Speed – 10 min', 'Speed is the distance covered per unit time. It is a scalar quantity.', ['S.I. unit: metre per second (m/s)', '1 km/h = 1000 m ÷ 3600 s ≈ 0.28 m/s'], 'Stress that speed has magnitude only.', 'v = \\frac{d}{t}'),
      slide('Velocity – 10 min', 'Velocity is the rate of change of displacement. It is a vector quantity: it has both magnitude and direction.', ['A car moving at 20 m/s due north', 'Uniform velocity: equal displacements in equal times'], 'Walk across the classroom and back to show displacement.'),
      slide('Worked Example – 10 min', 'The bus covers 120 km in 2 hours.', ['Speed = 120 km ÷ 2 h = 60 km/h', '60 km/h = 60 × 1000 ÷ 3600 = 16.7 m/s'], 'Work it on the board step by step.'),
      slide('Evaluation – 5 min', 'Answer orally:', ['What is the difference between speed and velocity?', 'A boy runs 400 m in 80 s. Find his average speed.'], ''),
      slide('Assignment', 'New School Physics, page 42, questions 1 to 5.', [], ''),
    ]),
    objectives: numbered('Define speed and velocity.', 'State the S.I. unit of speed.', 'Solve problems on speed, distance and time.'),
    rows: [
      stage('Introduction', 5, 'A bus leaves Lagos for Ibadan, a distance of 120 km, and arrives after 2 hours', 'How fast was the bus moving?', 'Let students guess before you explain'),
      withEquation(stage('Speed', 10, 'Speed is the distance covered per unit time. It is a scalar quantity', 'S.I. unit: metre per second (m/s)', '1 km/h = 1000 m ÷ 3600 s ≈ 0.28 m/s', 'Stress that speed has magnitude only'), 'v = d/t'),
      stage('Velocity', 10, 'Velocity is the rate of change of displacement. It is a vector quantity: it has both magnitude and direction', 'A car moving at 20 m/s due north', 'Uniform velocity: equal displacements in equal times', 'Walk across the classroom and back to show displacement'),
      stage('Worked Example', 10, 'The bus covers 120 km in 2 hours', 'Speed = 120 km ÷ 2 h = 60 km/h', '60 km/h = 60 × 1000 ÷ 3600 = 16.7 m/s', 'Work it on the board step by step'),
      stage('Evaluation', 5, 'What is the difference between speed and velocity?', 'A boy runs 400 m in 80 s. Find his average speed'),
    ],
    inNoRow: ['New School Physics, page 42, questions 1 to 5'],
  }),

  note({
    name: 'Basic Technology, JSS 2, isometric drawing: slides whose bodies open with "Time: n minutes", a materials slide first',
    reply: lesson('slideshow', 'Isometric Drawing', 'Basic Technology', 'JSS 2', [
      slide('Instructional Materials', 'Drawing board, T-square, 30°/60° set square, HB pencil, A3 paper, a wooden cube', [], ''),
      slide('Introduction', 'Time: 5 minutes\nShow the class a wooden cube. Ask: how can we draw this on flat paper so that it looks solid?', [], 'Allow a few answers.'),
      slide('What is isometric drawing?', 'Time: 10 minutes\nIsometric drawing is a pictorial drawing in which the object is shown in three dimensions.', ['Isometric axes are drawn at 30° to the horizontal', 'The vertical edges stay vertical', 'Measurements are taken along the axes'], 'Draw the three isometric axes on the board.'),
      slide('Drawing an isometric cube', 'Time: 15 minutes\nDraw a 50 mm cube step by step.', ['1. Draw a vertical line 50 mm long', '2. From its bottom end draw two lines at 30° to the horizontal, each 50 mm', '3. Draw vertical lines 50 mm from their ends', '4. Join the tops with lines parallel to the 30° lines'], 'Move round and check that the students hold the set square properly.'),
      slide('Practice and evaluation', 'Time: 10 minutes\nDraw in isometric a rectangular block 80 mm × 40 mm × 30 mm.', ['Which angle is used for isometric axes?'], 'Collect the drawings for marking.'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Show the class a wooden cube. Ask: how can we draw this on flat paper so that it looks solid?', 'Allow a few answers'),
      stage('What is isometric drawing?', 10, 'Isometric drawing is a pictorial drawing in which the object is shown in three dimensions', 'Isometric axes are drawn at 30° to the horizontal', 'The vertical edges stay vertical', 'Draw the three isometric axes on the board'),
      stage('Drawing an isometric cube', 15, 'Draw a 50 mm cube step by step', '1. Draw a vertical line 50 mm long', '2. From its bottom end draw two lines at 30° to the horizontal, each 50 mm', '4. Join the tops with lines parallel to the 30° lines', 'Move round and check that the students hold the set square properly'),
      stage('Practice and evaluation', 10, 'Draw in isometric a rectangular block 80 mm × 40 mm × 30 mm', 'Which angle is used for isometric axes?', 'Collect the drawings for marking'),
    ],
    inNoRow: ['Drawing board, T-square, 30°/60° set square, HB pencil, A3 paper, a wooden cube'],
  }),

  note({
    name: 'Further Mathematics, SS 3, differentiation from first principles: narrated segments with titles of their own and "(n mins)"',
    reply: json({
      title: 'Differentiation from First Principles',
      subject: 'Further Mathematics',
      classLevel: 'SS 3',
      mode: 'narrated',
      segments: [
        { title: 'Introduction (5 mins)', visual: 'Graph of a curve with a tangent touching it at one point', narration: 'The gradient of a straight line is constant, but the gradient of a curve changes from point to point.', keyPoints: ['Gradient of a curve at a point = gradient of the tangent at that point'], highlightTerms: ['tangent'], duration: 30000 },
        { title: 'Limits review (5 mins)', visual: 'Table of values of (x² − 4)/(x − 2) as x approaches 2', narration: 'As x gets closer and closer to 2, the expression gets closer to 4.', keyPoints: ['lim(x→2) (x² − 4)/(x − 2) = 4'], highlightTerms: ['limit'], duration: 30000 },
        { title: 'First principles (12 mins)', visual: 'Chord PQ on the curve y = f(x), with Q moving towards P', narration: 'Let P be (x, f(x)) and Q be (x + h, f(x + h)). The gradient of the chord PQ is [f(x + h) − f(x)] / h. As h tends to zero, the chord becomes the tangent.', keyPoints: ['dy/dx = lim(h→0) [f(x + h) − f(x)] / h'], highlightTerms: ['first principles', 'derivative'], duration: 60000 },
        { title: 'Worked example: y = x² (10 mins)', visual: 'Step-by-step working on the board', narration: 'We find the derivative of x squared from first principles.', keyPoints: ['f(x + h) = (x + h)² = x² + 2xh + h²', 'f(x + h) − f(x) = 2xh + h²', 'dy/dx = lim(h→0) (2x + h) = 2x'], highlightTerms: [], duration: 60000 },
        { title: 'Exercise (8 mins)', visual: 'Three questions on the screen', narration: 'Differentiate each of these from first principles. Work individually.', keyPoints: ['(a) y = 3x', '(b) y = x² + 5', '(c) y = 2x³'], highlightTerms: [], duration: 20000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'The gradient of a straight line is constant, but the gradient of a curve changes from point to point', 'Gradient of a curve at a point = gradient of the tangent at that point'),
      stage('Limits review', 5, 'As x gets closer and closer to 2, the expression gets closer to 4', 'lim(x→2) (x² − 4)/(x − 2) = 4'),
      stage('First principles', 12, 'Let P be (x, f(x)) and Q be (x + h, f(x + h)). The gradient of the chord PQ is [f(x + h) − f(x)] / h. As h tends to zero, the chord becomes the tangent', 'dy/dx = lim(h→0) [f(x + h) − f(x)] / h'),
      stage('Worked example: y = x²', 10, 'We find the derivative of x squared from first principles', 'f(x + h) = (x + h)² = x² + 2xh + h²', 'f(x + h) − f(x) = 2xh + h²', 'dy/dx = lim(h→0) (2x + h) = 2x'),
      stage('Exercise', 8, 'Differentiate each of these from first principles. Work individually', '(a) y = 3x', '(b) y = x² + 5', '(c) y = 2x³'),
    ],
  }),

  note({
    name: 'Agricultural Science, Primary 5, common farm tools: slides, a title slide of particulars only, no minutes',
    reply: lesson('slideshow', 'Common Farm Tools', 'Agricultural Science', 'Primary 5', [
      slide('Common Farm Tools', 'Agricultural Science | Primary 5 | Second Term, Week 4', [], ''),
      slide('What are farm tools?', 'Farm tools are simple implements that farmers use with their hands to do work on the farm.', ['They make farm work easier', 'They save time'], 'Show the real tools you brought to class.'),
      slide('Cutlass and hoe', 'The cutlass is used for clearing bush and cutting stems. The hoe is used for making ridges and weeding.', ['Cutlass: clearing, cutting', 'Hoe: tilling, making ridges, weeding'], 'Let a pupil hold the hoe and show how it is used.'),
      slide('Watering can and rake', 'The watering can is used to water seedlings in the nursery. The rake is used to gather leaves and level the soil.', [], ''),
      slide('Caring for farm tools', 'Good care makes farm tools last longer.', ['Wash and dry tools after use', 'Oil metal parts to stop rusting', 'Sharpen blunt cutlasses', 'Keep tools in a store'], 'Ask: what happens to a cutlass left in the rain?'),
      slide("Let's check!", 'Answer these questions:', ['1. Name two tools used for weeding.', '2. What is a watering can used for?', '3. How can we stop tools from rusting?'], ''),
    ]),
    objectives: null,
    rows: [
      stage('What are farm tools?', null, 'Farm tools are simple implements that farmers use with their hands to do work on the farm', 'They make farm work easier', 'Show the real tools you brought to class'),
      stage('Cutlass and hoe', null, 'The cutlass is used for clearing bush and cutting stems. The hoe is used for making ridges and weeding', 'Hoe: tilling, making ridges, weeding', 'Let a pupil hold the hoe and show how it is used'),
      stage('Watering can and rake', null, 'The watering can is used to water seedlings in the nursery. The rake is used to gather leaves and level the soil'),
      stage('Caring for farm tools', null, 'Good care makes farm tools last longer', 'Oil metal parts to stop rusting', 'Ask: what happens to a cutlass left in the rain?'),
      stage("Let's check!", null, 'Answer these questions:', '1. Name two tools used for weeding', '3. How can we stop tools from rusting?'),
    ],
    inNoRow: ['Agricultural Science | Primary 5 | Second Term, Week 4'],
  }),

  note({
    name: 'Chemistry, SS 2, rates of reaction: narrated segments named by their visuals, "(n mins)" at the end of each visual',
    reply: lesson('narrated', 'Rates of Chemical Reactions', 'Chemistry', 'SS 2', [
      segment('Magnesium ribbon fizzing in dilute hydrochloric acid (5 mins)', 'Watch the bubbles. The faster the bubbles come off, the faster the reaction. In the next ten minutes we shall measure this.', ['Mg + 2HCl → MgCl₂ + H₂', 'Rate = change in amount of product ÷ time taken'], ['rate of reaction']),
      segment('Whiteboard: the factors affecting rate (10 mins)', 'Five factors change how fast a reaction goes.', ['Concentration', 'Temperature', 'Surface area (particle size)', 'Catalyst', 'Light (for some reactions)'], ['catalyst']),
      segment('Marble chips and powdered marble in acid, side by side (10 mins)', 'The powder reacts faster because it has a larger surface area for the acid particles to collide with.', ['CaCO₃ + 2HCl → CaCl₂ + H₂O + CO₂', 'Larger surface area → more collisions → faster rate'], ['collision theory']),
      segment('Graph of volume of CO₂ against time (10 mins)', 'The gradient of the curve is the rate. It is steepest at the start and becomes zero when the reaction stops.', ['Volume after 60 s = 48 cm³', 'Average rate = 48 cm³ ÷ 60 s = 0.8 cm³/s'], ['gradient']),
      segment('Question card on the screen (5 mins)', 'Why does food go bad faster in the open market than in a refrigerator?', [], []),
    ]),
    objectives: null,
    rows: [
      stage('Magnesium ribbon fizzing in dilute hydrochloric acid', 5, 'Watch the bubbles. The faster the bubbles come off, the faster the reaction. In the next ten minutes we shall measure this', 'Mg + 2HCl → MgCl₂ + H₂', 'Rate = change in amount of product ÷ time taken'),
      stage('Whiteboard: the factors affecting rate', 10, 'Five factors change how fast a reaction goes', 'Surface area (particle size)', 'Light (for some reactions)'),
      stage('Marble chips and powdered marble in acid, side by side', 10, 'The powder reacts faster because it has a larger surface area for the acid particles to collide with', 'CaCO₃ + 2HCl → CaCl₂ + H₂O + CO₂', 'Larger surface area → more collisions → faster rate'),
      stage('Graph of volume of CO₂ against time', 10, 'The gradient of the curve is the rate. It is steepest at the start and becomes zero when the reaction stops', 'Volume after 60 s = 48 cm³', 'Average rate = 48 cm³ ÷ 60 s = 0.8 cm³/s'),
      stage('Question card on the screen', 5, 'Why does food go bad faster in the open market than in a refrigerator?'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 6, percentages and money: slides, "(n mins)" in the titles, a percent in LaTeX, a homework slide',
    reply: lesson('slideshow', 'Percentages in Everyday Life', 'Mathematics', 'Primary 6', [
      slide('Warm-up (5 mins)', 'Mental sums: 10% of 50, half of 300, a quarter of 80.', [], 'Quick-fire questions round the class.'),
      slide('Meaning of percentage (8 mins)', 'Per cent means "out of a hundred".', ['50% = 50/100 = 1/2', '10% = 10/100 = 1/10'], 'Use a 100-square grid and shade 25 squares.', '25\\% = \\frac{25}{100} = \\frac{1}{4}'),
      slide('Percentage of a quantity (10 mins)', 'Write the percentage as a fraction and multiply by the quantity.', ['20% of ₦1,500 = 20/100 × 1,500 = ₦300', '5% of 240 pupils = 12 pupils'], 'Pupils work the second example on their slates.'),
      slide('Profit and discount (10 mins)', 'A shirt costs ₦4,000 in the market. The trader gives a discount of 15%.', ['Discount = 15% × ₦4,000 = ₦600', 'New price = ₦4,000 − ₦600 = ₦3,400', 'A trader buys a bag of rice for ₦60,000 and sells it at a 10% profit: selling price = ₦66,000'], 'Ask who has seen a "sales" sign in a shop.'),
      slide('Evaluation (7 mins)', 'Solve:', ['(a) Find 30% of ₦2,500.', '(b) A radio costs ₦18,000. Find its price after a discount of 10%.'], ''),
      slide('Homework', 'Mathematics textbook, Exercise 7b, numbers 1 to 10.', [], ''),
    ]),
    objectives: null,
    rows: [
      stage('Warm-up', 5, 'Mental sums: 10% of 50, half of 300, a quarter of 80', 'Quick-fire questions round the class'),
      withEquation(stage('Meaning of percentage', 8, 'Per cent means "out of a hundred"', '50% = 50/100 = 1/2', '10% = 10/100 = 1/10', 'Use a 100-square grid and shade 25 squares'), '25% = 25/100 = 1/4'),
      stage('Percentage of a quantity', 10, 'Write the percentage as a fraction and multiply by the quantity', '20% of ₦1,500 = 20/100 × 1,500 = ₦300', '5% of 240 pupils = 12 pupils', 'Pupils work the second example on their slates'),
      stage('Profit and discount', 10, 'A shirt costs ₦4,000 in the market. The trader gives a discount of 15%', 'Discount = 15% × ₦4,000 = ₦600', 'New price = ₦4,000 − ₦600 = ₦3,400', 'A trader buys a bag of rice for ₦60,000 and sells it at a 10% profit: selling price = ₦66,000', 'Ask who has seen a "sales" sign in a shop'),
      stage('Evaluation', 7, '(a) Find 30% of ₦2,500', '(b) A radio costs ₦18,000. Find its price after a discount of 10%'),
    ],
    inNoRow: ['Mathematics textbook, Exercise 7b, numbers 1 to 10'],
  }),
];
