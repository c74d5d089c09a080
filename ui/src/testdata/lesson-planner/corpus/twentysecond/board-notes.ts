// Twenty-second corpus, whiteboard steps: mathematics and science lessons as small models put them on the board,
// a heading step per stage (with or without its minutes, in the heading or in a key of its own), write, equation
// and diagram steps under it, and step durations in milliseconds that are no lesson minutes. Written without a look
// at how the planner reads, as a regression set; each truth is what a teacher reads in the note.

import { diagram, equation, heading, highlight, lesson, note, numbered, stage, withEquation, write, type CorpusNote } from '../kit';

const additionWithCarrying = note({
  name: 'Mathematics, Primary 2, addition with carrying: an objectives heading, then a heading step per stage with its minutes in brackets',
  reply: lesson('whiteboard', 'Addition of Two-Digit Numbers with Carrying', 'Mathematics', 'Primary 2', [
    heading('Learning Objectives', 'Tell the pupils what they will learn today.'),
    write('1. Add two 2-digit numbers with carrying.\n2. Solve simple word problems on addition.', ''),
    heading('Introduction (5 minutes)', 'Let us start by counting bundles of sticks.'),
    write('Count bundles of ten sticks: 10, 20, 30, 40.', 'Show the class bundles of broom sticks tied in tens.'),
    heading('Teaching (15 minutes)', 'Now watch how we add when the ones are more than nine.'),
    write('  2 7\n+ 1 5\n-----\n  4 2', 'Add the ones first: 7 + 5 = 12. Write 2 and carry 1 to the tens.'),
    equation('27 + 15 = 42', 'So twenty-seven plus fifteen is forty-two.'),
    highlight('Always start adding from the ones column.', 'Say it after me.'),
    heading('Class Work (10 minutes)', 'Take out your exercise books.'),
    write('a) 36 + 28 =\nb) 49 + 17 =\nc) 58 + 35 =', 'Copy and solve in your exercise books.'),
    write('Ada had 38 oranges. Her mother gave her 24 more. How many oranges does she have now?', 'This is a word problem.'),
    heading('Conclusion (5 minutes)', 'Let us mark our work together.'),
    write('Answers: 64, 66, 93 and 62 oranges.', 'Clap for yourselves if you got them right.'),
  ]),
  objectives: numbered('Add two 2-digit numbers with carrying.', 'Solve simple word problems on addition.'),
  rows: [
    stage('Introduction', 5, 'Count bundles of ten sticks: 10, 20, 30, 40.', 'Show the class bundles of broom sticks tied in tens.'),
    withEquation(stage('Teaching', 15, 'Add the ones first: 7 + 5 = 12. Write 2 and carry 1 to the tens.', 'Always start adding from the ones column.'), '27 + 15 = 42'),
    stage('Class Work', 10, 'a) 36 + 28 =', 'c) 58 + 35 =', 'Copy and solve in your exercise books.', 'Ada had 38 oranges. Her mother gave her 24 more. How many oranges does she have now?'),
    stage('Conclusion', 5, 'Answers: 64, 66, 93 and 62 oranges.'),
  ],
});

const measuringLength = note({
  name: 'Basic Science, JSS1, measurement of length: heading steps without minutes, a practical whose step durations are long milliseconds',
  reply: lesson('whiteboard', 'Measurement of Length', 'Basic Science', 'JSS1', [
    { ...heading('What is Measurement?', 'Good morning class. What do we do when we want to know how long something is?'), duration: 6000 },
    { ...write('Measurement is comparing a quantity with a standard unit.', 'Measurement helps us to know how long, how heavy or how hot something is.'), duration: 8000 },
    { ...heading('Units of Length', ''), duration: 5000 },
    { ...write('The S.I. unit of length is the metre (m).', ''), duration: 8000 },
    { ...write('1 km = 1000 m\n1 m = 100 cm\n1 cm = 10 mm', 'Copy these conversions into your notes.'), duration: 12000 },
    { ...equation('2.5 m = 2.5 × 100 cm = 250 cm', 'To change metres to centimetres we multiply by 100.'), duration: 10000 },
    { ...heading('Practical: Measuring Our Classroom', 'Now we shall do a practical in groups.'), duration: 300000 },
    { ...write('Group A: measure the length of the classroom with a metre rule.\nGroup B: measure the width with a measuring tape.\nGroup C: measure the length of your desk with a 30 cm ruler.', 'Each group records its reading in metres and in centimetres.'), duration: 600000 },
    { ...diagram('A metre rule on the floor from wall to wall, with the eye directly above the mark to avoid parallax error.', 'Read the scale with your eye directly above the mark.'), duration: 8000 },
    { ...heading('Evaluation', ''), duration: 4000 },
    { ...write('1. What is the S.I. unit of length?\n2. Convert 3.4 m to centimetres.\n3. Convert 4500 m to kilometres.', 'Answer these in your notebooks.'), duration: 10000 },
  ]),
  objectives: null,
  rows: [
    stage('What is Measurement?', null, 'Measurement is comparing a quantity with a standard unit.', 'Measurement helps us to know how long, how heavy or how hot something is.'),
    withEquation(stage('Units of Length', null, 'The S.I. unit of length is the metre (m).', '1 km = 1000 m', '1 cm = 10 mm', 'To change metres to centimetres we multiply by 100.'), '2.5 m = 2.5 × 100 cm = 250 cm'),
    stage('Practical: Measuring Our Classroom', null, 'Group B: measure the width with a measuring tape.', 'Group C: measure the length of your desk with a 30 cm ruler.', 'Each group records its reading in metres and in centimetres.', 'Read the scale with your eye directly above the mark.'),
    stage('Evaluation', null, '2. Convert 3.4 m to centimetres.', '3. Convert 4500 m to kilometres.'),
  ],
});

const ohmsLaw = note({
  name: 'Physics, SS2, Ohm\'s law: heading steps that carry their minutes in a "time" key, a practical, equations',
  reply: lesson('whiteboard', 'Ohm\'s Law', 'Physics', 'SS2', [
    { ...heading('Introduction', 'Who can tell me what makes current flow in a circuit?'), time: '5 mins' },
    write('Recall: current (I) is measured in amperes with an ammeter; potential difference (V) in volts with a voltmeter.', 'These were treated last week.'),
    { ...heading('Statement of Ohm\'s Law', ''), time: '10 mins' },
    highlight('The current flowing through a metallic conductor is directly proportional to the potential difference across its ends, provided temperature and other physical conditions remain constant.', 'Write this statement down word for word.'),
    equation('V = IR', 'Where R is the resistance in ohms.'),
    { ...heading('Practical: Verifying Ohm\'s Law', ''), time: '15 mins' },
    write('Connect the battery, ammeter, rheostat and resistor in series, with the voltmeter across the resistor.', 'Work in your groups of five.'),
    write('Adjust the rheostat and record five pairs of readings of V and I.', ''),
    diagram('Graph of V (y-axis) against I (x-axis): a straight line through the origin.', 'The slope of the line is the resistance R.'),
    { ...heading('Worked Example', ''), time: '5 mins' },
    equation('R = V ÷ I = 6 V ÷ 2 A = 3 Ω', 'A 6 V battery drives 2 A through a resistor. Find its resistance.'),
    { ...heading('Summary and Evaluation', ''), time: '5 mins' },
    write('1. State Ohm\'s law.\n2. A current of 0.5 A flows through a 12 Ω resistor. Find the p.d. across it.', 'Answer: V = 0.5 × 12 = 6 V.'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Recall: current (I) is measured in amperes with an ammeter; potential difference (V) in volts with a voltmeter.'),
    withEquation(stage('Statement of Ohm\'s Law', 10, 'The current flowing through a metallic conductor is directly proportional to the potential difference across its ends, provided temperature and other physical conditions remain constant.', 'Where R is the resistance in ohms.'), 'V = IR'),
    stage('Practical: Verifying Ohm\'s Law', 15, 'Connect the battery, ammeter, rheostat and resistor in series, with the voltmeter across the resistor.', 'Adjust the rheostat and record five pairs of readings of V and I.', 'The slope of the line is the resistance R.'),
    withEquation(stage('Worked Example', 5, 'A 6 V battery drives 2 A through a resistor. Find its resistance.'), 'R = V ÷ I = 6 V ÷ 2 A = 3 Ω'),
    stage('Summary and Evaluation', 5, '1. State Ohm\'s law.', '2. A current of 0.5 A flows through a 12 Ω resistor. Find the p.d. across it.', 'Answer: V = 0.5 × 12 = 6 V.'),
  ],
});

const moleConcept = note({
  name: 'Chemistry, SS1, the mole concept: numbered "Step n:" headings with minutes, previous knowledge and assignment headings between them',
  reply: lesson('whiteboard', 'The Mole Concept', 'Chemistry', 'SS1', [
    heading('Previous Knowledge', ''),
    write('Students have learnt relative atomic mass and relative molecular mass.', ''),
    heading('Step 1: Introduction (5 mins)', 'If I ask you to count the grains of rice in a bag, how would you do it?'),
    write('Chemists count particles in bundles, just as eggs are sold in crates of 30.', ''),
    heading('Step 2: Meaning of the Mole (10 mins)', ''),
    write('A mole is the amount of substance that contains as many particles as there are atoms in 12 g of carbon-12.', ''),
    equation('1 mole = 6.02 × 10^23 particles', 'This number is called the Avogadro constant, L.'),
    heading('Step 3: Molar Mass (10 mins)', ''),
    write('Molar mass is the mass of one mole of a substance in g/mol.\nH2O: (2 × 1) + 16 = 18 g/mol\nCO2: 12 + (2 × 16) = 44 g/mol', 'Add the relative atomic masses.'),
    heading('Step 4: Calculations (10 mins)', ''),
    equation('n = m ÷ M', 'Number of moles equals mass divided by molar mass.'),
    write('Number of moles in 22 g of CO2 = 22 ÷ 44 = 0.5 mol\nNumber of molecules = 0.5 × 6.02 × 10^23 = 3.01 × 10^23', ''),
    heading('Step 5: Evaluation (5 mins)', ''),
    write('1. Calculate the number of moles in 9 g of water.\n2. How many atoms are in 2 moles of sodium?', ''),
    heading('Assignment', ''),
    write('Calculate the molar mass of H2SO4 and CaCO3. (H = 1, C = 12, O = 16, S = 32, Ca = 40)', ''),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Chemists count particles in bundles, just as eggs are sold in crates of 30.', 'If I ask you to count the grains of rice in a bag, how would you do it?'),
    withEquation(stage('Meaning of the Mole', 10, 'A mole is the amount of substance that contains as many particles as there are atoms in 12 g of carbon-12.', 'This number is called the Avogadro constant, L.'), '1 mole = 6.02 × 10^23 particles'),
    stage('Molar Mass', 10, 'Molar mass is the mass of one mole of a substance in g/mol.', 'H2O: (2 × 1) + 16 = 18 g/mol', 'CO2: 12 + (2 × 16) = 44 g/mol'),
    withEquation(stage('Calculations', 10, 'Number of moles in 22 g of CO2 = 22 ÷ 44 = 0.5 mol', 'Number of molecules = 0.5 × 6.02 × 10^23 = 3.01 × 10^23'), 'n = m ÷ M'),
    stage('Evaluation', 5, '1. Calculate the number of moles in 9 g of water.', '2. How many atoms are in 2 moles of sodium?'),
  ],
  inNoRow: ['Students have learnt relative atomic mass and relative molecular mass.', 'Calculate the molar mass of H2SO4 and CaCO3.'],
});

const percentageOfMoney = note({
  name: 'Mathematics, Primary 5, percentages of money: a 45-minute lesson of untimed heading steps, naira working as equations, homework at the end',
  chosen: 45,
  reply: JSON.stringify({
    title: 'Percentage of Quantities (Money)', subject: 'Mathematics', classLevel: 'Primary 5', mode: 'whiteboard', duration: '45 minutes',
    steps: [
      heading('Recap: Fractions as Percentages', 'Yesterday we changed fractions to percentages. Let us remember.'),
      write('1/2 = 50%\n1/4 = 25%\n3/4 = 75%\n1/10 = 10%', 'Multiply the fraction by 100.'),
      heading('Percentage of an Amount', 'To find a percentage of money, change the percentage to a fraction and multiply.'),
      equation('25% of ₦800 = 25/100 × ₦800 = ₦200', ''),
      equation('15% of ₦2,000 = 15/100 × ₦2,000 = ₦300', ''),
      heading('Discount in the Market', 'Mama Nkechi sells a bag of rice. She gives 10% discount.'),
      write('A pair of sandals costs ₦1,500. The seller gives 10% discount.', ''),
      equation('Discount = 10% of ₦1,500 = ₦150', ''),
      write('New price = ₦1,500 − ₦150 = ₦1,350', 'So you pay one thousand, three hundred and fifty naira.'),
      heading('Practice Exercise', ''),
      write('1. Find 20% of ₦450.\n2. Find 5% of ₦6,000.\n3. A school bag costs ₦3,200. Find the price after a 25% discount.', 'Work alone. I will go round to mark.'),
      heading('Homework', ''),
      write('Ask at home what one loaf of bread cost last year and what it costs now. Find the increase.', ''),
    ],
  }, null, 2),
  objectives: null,
  rows: [
    stage('Recap: Fractions as Percentages', null, '1/4 = 25%', '3/4 = 75%', 'Multiply the fraction by 100.'),
    withEquation(stage('Percentage of an Amount', null, 'To find a percentage of money, change the percentage to a fraction and multiply.', '15% of ₦2,000 = 15/100 × ₦2,000 = ₦300'), '25% of ₦800 = 25/100 × ₦800 = ₦200'),
    withEquation(stage('Discount in the Market', null, 'A pair of sandals costs ₦1,500. The seller gives 10% discount.', 'New price = ₦1,500 − ₦150 = ₦1,350'), 'Discount = 10% of ₦1,500 = ₦150'),
    stage('Practice Exercise', null, '1. Find 20% of ₦450.', '2. Find 5% of ₦6,000.', '3. A school bag costs ₦3,200. Find the price after a 25% discount.'),
  ],
  inNoRow: ['Ask at home what one loaf of bread cost last year and what it costs now.'],
});

const soilTexture = note({
  name: 'Agricultural Science, SS1, soil texture practical: a materials heading, then procedure, observation and conclusion headings with minutes',
  reply: lesson('whiteboard', 'Practical: Determining Soil Texture by Sedimentation', 'Agricultural Science', 'SS1', [
    heading('Materials', ''),
    write('Measuring cylinder (500 cm³), loamy soil sample, water, stirring rod, ruler.', ''),
    heading('Introduction (5 min)', 'Soil is made of particles of different sizes.'),
    write('Soil texture is the relative proportion of sand, silt and clay in a soil.', ''),
    heading('Procedure (15 min)', ''),
    write('1. Put the soil sample in the measuring cylinder up to the 200 cm³ mark.\n2. Add water to the 500 cm³ mark and shake for 2 minutes.\n3. Leave it to settle for 30 minutes and measure each layer.', 'Do not shake again once you have set it down.'),
    heading('Observation (10 min)', ''),
    diagram('Layers in the cylinder from the bottom: gravel, coarse sand, fine sand, silt, clay; humus floating on the water.', 'The heaviest particles settle first.'),
    write('Sand layer = 60 cm³\nPercentage of sand = 60 ÷ 200 × 100 = 30%', ''),
    heading('Conclusion (5 min)', ''),
    write('Soils differ in their proportions of sand, silt and clay; a loamy soil has a good mixture of all three.', ''),
    heading('Evaluation (5 min)', ''),
    write('1. Why does gravel settle at the bottom?\n2. A silt layer is 50 cm³ of a 200 cm³ sample. What percentage is silt?', ''),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Soil texture is the relative proportion of sand, silt and clay in a soil.', 'Soil is made of particles of different sizes.'),
    stage('Procedure', 15, '1. Put the soil sample in the measuring cylinder up to the 200 cm³ mark.', '2. Add water to the 500 cm³ mark and shake for 2 minutes.', '3. Leave it to settle for 30 minutes and measure each layer.'),
    stage('Observation', 10, 'The heaviest particles settle first.', 'Sand layer = 60 cm³', 'Percentage of sand = 60 ÷ 200 × 100 = 30%'),
    stage('Conclusion', 5, 'Soils differ in their proportions of sand, silt and clay; a loamy soil has a good mixture of all three.'),
    stage('Evaluation', 5, '1. Why does gravel settle at the bottom?', '2. A silt layer is 50 cm³ of a 200 cm³ sample. What percentage is silt?'),
  ],
  inNoRow: ['Measuring cylinder (500 cm³), loamy soil sample, water, stirring rod, ruler.'],
});

const firstPrinciples = note({
  name: 'Further Mathematics, SS3, differentiation from first principles: headings with "— n min", LaTeX equation steps beside plain working',
  reply: lesson('whiteboard', 'Differentiation from First Principles', 'Further Mathematics', 'SS3', [
    heading('Revision of limits — 5 min', 'Before we differentiate, recall what a limit is.'),
    equation('\\lim_{x \\to 2} (3x + 1) = 7', 'As x gets closer to 2, 3x + 1 gets closer to 7.'),
    heading('First principles — 15 min', ''),
    equation('\\frac{dy}{dx} = \\lim_{h \\to 0} \\frac{f(x+h) - f(x)}{h}', 'This is the definition of the derivative.'),
    write('Let y = x^2 + 3x.\nf(x + h) = (x + h)^2 + 3(x + h) = x^2 + 2xh + h^2 + 3x + 3h', 'Expand carefully.'),
    equation('f(x + h) − f(x) = 2xh + h^2 + 3h', 'Subtract f(x).'),
    write('Divide by h: 2x + h + 3. As h → 0, dy/dx = 2x + 3.', ''),
    heading('Worked examples — 12 min', ''),
    write('Example 1: y = 5x^2. dy/dx = 10x.\nExample 2: y = 1/x. dy/dx = −1/x^2.', 'For example 2, combine the fractions over x(x + h) first.'),
    heading('Exercise — 8 min', ''),
    write('Differentiate from first principles:\n(a) y = 4x − 7\n(b) y = 2x^2 − x\n(c) y = x^3', ''),
  ]),
  objectives: null,
  rows: [
    stage('Revision of limits', 5, 'As x gets closer to 2, 3x + 1 gets closer to 7.'),
    withEquation(stage('First principles', 15, 'This is the definition of the derivative.', 'Let y = x^2 + 3x.', 'f(x + h) = (x + h)^2 + 3(x + h) = x^2 + 2xh + h^2 + 3x + 3h', 'Divide by h: 2x + h + 3. As h → 0, dy/dx = 2x + 3.'), 'f(x + h) − f(x) = 2xh + h^2 + 3h'),
    stage('Worked examples', 12, 'Example 1: y = 5x^2. dy/dx = 10x.', 'Example 2: y = 1/x. dy/dx = −1/x^2.', 'For example 2, combine the fractions over x(x + h) first.'),
    stage('Exercise', 8, '(a) y = 4x − 7', '(b) y = 2x^2 − x', '(c) y = x^3'),
  ],
});

const binaryNumbers = note({
  name: 'Computer Studies, JSS2, binary numbers: a board lesson in a code fence after a line of chatter, headings in capitals as "STEP n: NAME (n MINS)"',
  looseTitles: true,
  reply: `Here is the lesson for your class:

\`\`\`json
${lesson('whiteboard', 'Binary Number System', 'Computer Studies', 'JSS2', [
    heading('STEP 1: INTRODUCTION (5 MINS)', 'Computers understand only two digits: 0 and 1.'),
    write('The binary system is a base-2 number system that uses only 0 and 1.', 'Each 0 or 1 is called a bit.'),
    heading('STEP 2: DECIMAL TO BINARY (15 MINS)', 'We divide by 2 repeatedly and write down the remainders.'),
    write('13 ÷ 2 = 6 remainder 1\n6 ÷ 2 = 3 remainder 0\n3 ÷ 2 = 1 remainder 1\n1 ÷ 2 = 0 remainder 1', 'Read the remainders from the bottom up.'),
    equation('13₁₀ = 1101₂', ''),
    heading('STEP 3: BINARY TO DECIMAL (10 MINS)', 'Multiply each bit by its place value.'),
    write('1011₂ = 1×2³ + 0×2² + 1×2¹ + 1×2⁰ = 8 + 0 + 2 + 1 = 11₁₀', ''),
    heading('STEP 4: EVALUATION (10 MINS)', ''),
    write('Convert to binary: (a) 9 (b) 20\nConvert to decimal: (c) 111₂ (d) 10010₂', 'Exchange books with your neighbour for marking.'),
  ])}
\`\`\`

Let me know if you want a slideshow version.`,
  objectives: null,
  rows: [
    stage('Introduction', 5, 'The binary system is a base-2 number system that uses only 0 and 1.', 'Each 0 or 1 is called a bit.'),
    withEquation(stage('Decimal to Binary', 15, '13 ÷ 2 = 6 remainder 1', '1 ÷ 2 = 0 remainder 1', 'Read the remainders from the bottom up.'), '13₁₀ = 1101₂'),
    stage('Binary to Decimal', 10, '1011₂ = 1×2³ + 0×2² + 1×2¹ + 1×2⁰ = 8 + 0 + 2 + 1 = 11₁₀', 'Multiply each bit by its place value.'),
    stage('Evaluation', 10, 'Convert to binary: (a) 9 (b) 20', 'Convert to decimal: (c) 111₂ (d) 10010₂'),
  ],
  inNoRow: ['Here is the lesson for your class:', 'Let me know if you want a slideshow version.'],
});

export const BOARD_NOTES_22: CorpusNote[] = [
  additionWithCarrying, measuringLength, ohmsLaw, moleConcept, percentageOfMoney, soilTexture, firstPrinciples, binaryNumbers,
];
