// Mathematics and science lesson notes carried as slides or narrated segments, each with what a teacher reads in
// it. They were written without a look at how the planner reads answers, and are kept as a regression set: a
// slide is named by its title, a segment by its title or else its visual, and a slide's or segment's duration
// (milliseconds on screen) is never a stage's minutes.

import { lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_18: CorpusNote[] = [
  note({
    name: 'Biology, SS 2, photosynthesis: slides with minutes in brackets on the titles and an objectives slide of bullets',
    reply: lesson('slideshow', 'Photosynthesis', 'Biology', 'SS 2', [
      slide('Learning Objectives', 'At the end of the lesson, students should be able to:', [
        'Define photosynthesis',
        'Write the word and chemical equations of photosynthesis',
        'List the conditions necessary for photosynthesis',
        'Test a leaf for starch',
      ]),
      slide('Introduction (5 min)', 'Why are most leaves green? Where does a plant get its food?', ['Show a potted plant kept in the dark and one kept in sunlight.'], 'Compare the two plants and ask students what they notice.'),
      slide('What is Photosynthesis? (10 min)', 'Photosynthesis is the process by which green plants make their own food (glucose) from carbon dioxide and water, using energy from sunlight absorbed by chlorophyll.', [
        'Carbon dioxide + Water → Glucose + Oxygen',
        '6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂ (light, chlorophyll)',
      ]),
      slide('Conditions Necessary (8 min)', 'Four things must be present.', ['Sunlight', 'Chlorophyll', 'Carbon dioxide', 'Water'], 'Remember them as S-C-C-W.'),
      slide('Experiment: Testing a Leaf for Starch (12 min)', 'Work in your groups of five.', [
        'Boil the leaf in water for 2 minutes to kill it.',
        'Boil it in alcohol over a water bath to remove the chlorophyll.',
        'Rinse it in warm water to soften it.',
        'Add a few drops of iodine solution.',
        'A blue-black colour shows that starch is present.',
      ], 'Never heat alcohol over a naked flame.'),
      slide('Evaluation (5 min)', 'Answer these questions in your notebooks.', [
        'What is the role of chlorophyll?',
        'Why is the leaf boiled in alcohol?',
      ]),
    ]),
    objectives: numbered('Define photosynthesis', 'Write the word and chemical equations of photosynthesis', 'List the conditions necessary for photosynthesis', 'Test a leaf for starch'),
    rows: [
      stage('Introduction', 5, 'Why are most leaves green? Where does a plant get its food?', 'Show a potted plant kept in the dark and one kept in sunlight.', 'Compare the two plants and ask students what they notice.'),
      stage('What is Photosynthesis?', 10, 'Photosynthesis is the process by which green plants make their own food (glucose) from carbon dioxide and water, using energy from sunlight absorbed by chlorophyll.', 'Carbon dioxide + Water → Glucose + Oxygen', '6CO₂ + 6H₂O → C₆H₁₂O₆ + 6O₂ (light, chlorophyll)'),
      stage('Conditions Necessary', 8, 'Four things must be present.', 'Sunlight', 'Chlorophyll', 'Carbon dioxide', 'Remember them as S-C-C-W.'),
      stage('Experiment: Testing a Leaf for Starch', 12, 'Work in your groups of five.', 'Boil the leaf in water for 2 minutes to kill it.', 'Boil it in alcohol over a water bath to remove the chlorophyll.', 'Rinse it in warm water to soften it.', 'Add a few drops of iodine solution.', 'A blue-black colour shows that starch is present.', 'Never heat alcohol over a naked flame.'),
      stage('Evaluation', 5, 'Answer these questions in your notebooks.', 'What is the role of chlorophyll?', 'Why is the leaf boiled in alcohol?'),
    ],
    inNoRow: ['At the end of the lesson, students should be able to:'],
  }),
  note({
    name: 'Mathematics, Primary 5, adding fractions: narrated segments named by their visuals, minutes in the visuals',
    reply: lesson('narrated', 'Addition of Fractions', 'Mathematics', 'Primary 5', [
      segment('Introduction (5 minutes)', 'Good morning, class. Mama Nkechi cut an orange into four equal parts and gave you one part. What fraction of the orange did you get?', ['One part out of four equal parts is 1/4.'], ['fraction']),
      segment('Adding fractions with the same denominator (10 minutes)', 'When the bottom numbers are the same, we add only the top numbers.', ['1/4 + 2/4 = 3/4', '2/7 + 3/7 = 5/7', 'The denominator does not change.'], ['numerator', 'denominator']),
      segment('Adding fractions with different denominators (12 minutes)', 'When the bottom numbers are different, we first find the LCM and make them the same.', ['LCM of 2 and 3 is 6', '1/2 + 1/3 = 3/6 + 2/6 = 5/6', '3/4 + 1/8 = 6/8 + 1/8 = 7/8'], ['LCM']),
      segment('Word problems (8 minutes)', 'Mama Bisi sold 1/3 of her tomatoes in the morning and 1/2 in the afternoon. What fraction of her tomatoes did she sell?', ['1/3 + 1/2 = 2/6 + 3/6 = 5/6', 'She sold 5/6 of her tomatoes.']),
      segment('Class exercise (5 minutes)', 'Work these in your exercise books, then swap with your partner to mark.', ['(a) 3/5 + 1/5', '(b) 1/4 + 1/6', '(c) 2/3 + 1/9']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Mama Nkechi cut an orange into four equal parts and gave you one part. What fraction of the orange did you get?', 'One part out of four equal parts is 1/4.'),
      stage('Adding fractions with the same denominator', 10, 'When the bottom numbers are the same, we add only the top numbers.', '1/4 + 2/4 = 3/4', '2/7 + 3/7 = 5/7', 'The denominator does not change.'),
      stage('Adding fractions with different denominators', 12, 'When the bottom numbers are different, we first find the LCM and make them the same.', 'LCM of 2 and 3 is 6', '1/2 + 1/3 = 3/6 + 2/6 = 5/6', '3/4 + 1/8 = 6/8 + 1/8 = 7/8'),
      stage('Word problems', 8, 'Mama Bisi sold 1/3 of her tomatoes in the morning and 1/2 in the afternoon. What fraction of her tomatoes did she sell?', '1/3 + 1/2 = 2/6 + 3/6 = 5/6', 'She sold 5/6 of her tomatoes.'),
      stage('Class exercise', 5, 'Work these in your exercise books, then swap with your partner to mark.', '3/5 + 1/5', '1/4 + 1/6', '2/3 + 1/9'),
    ],
  }),
  note({
    name: 'Health Education, Primary 4, personal hygiene: slides with no minutes, a first slide of particulars giving 30 minutes',
    chosen: 30,
    reply: lesson('slideshow', 'Personal Hygiene', 'Health Education', 'Primary 4', [
      slide('Lesson Information', 'Class: Primary 4\nTopic: Personal Hygiene\nDuration: 30 minutes\nWeek: 3', []),
      slide('Meaning of Personal Hygiene', 'Personal hygiene means keeping our body and clothes clean so that we stay healthy.', [], 'Ask the pupils what they did this morning before coming to school.'),
      slide('Caring for the Teeth', 'Brush your teeth at least twice a day.', ['Use a soft toothbrush and fluoride toothpaste.', 'Brush up and down, not only across.', 'Eat fewer sweets and biscuits.'], '', ''),
      slide('Hand Washing', 'Wash your hands with soap and clean running water.', ['Before eating', 'After using the toilet', 'After playing'], 'Demonstrate the hand-washing steps with a bowl, soap and a towel. Count to 20 while rubbing.'),
      slide('Caring for the Hair and Nails', 'Comb your hair every day and wash it at least once a week. Cut your nails short and keep them clean.', []),
      slide('Let Us Check', 'Answer orally.', ['How many times should we brush our teeth each day?', 'Mention two times we must wash our hands.']),
    ]),
    objectives: null,
    rows: [
      stage('Meaning of Personal Hygiene', null, 'Personal hygiene means keeping our body and clothes clean so that we stay healthy.', 'Ask the pupils what they did this morning before coming to school.'),
      stage('Caring for the Teeth', null, 'Brush your teeth at least twice a day.', 'Use a soft toothbrush and fluoride toothpaste.', 'Brush up and down, not only across.', 'Eat fewer sweets and biscuits.'),
      stage('Hand Washing', null, 'Wash your hands with soap and clean running water.', 'Before eating', 'After using the toilet', 'After playing', 'Demonstrate the hand-washing steps with a bowl, soap and a towel. Count to 20 while rubbing.'),
      stage('Caring for the Hair and Nails', null, 'Comb your hair every day and wash it at least once a week. Cut your nails short and keep them clean.'),
      stage('Let Us Check', null, 'Answer orally.', 'How many times should we brush our teeth each day?', 'Mention two times we must wash our hands.'),
    ],
    inNoRow: ['Class: Primary 4', 'Topic: Personal Hygiene', 'Duration: 30 minutes', 'Week: 3'],
  }),
  note({
    name: "Physics, SS 3, Ohm's law: slides with dashed minutes on the titles, LaTeX equations with fractions",
    reply: lesson('slideshow', "Ohm's Law", 'Physics', 'SS 3', [
      slide('Objectives', 'By the end of the lesson, students should be able to:', ["State Ohm's law.", "Verify Ohm's law by experiment.", 'Solve simple problems using V = IR.']),
      slide('Introduction – 5 mins', 'Why does a bulb glow brighter when we use two batteries instead of one?', [], 'Let students suggest answers before you explain.'),
      slide("Ohm's Law – 10 mins", 'The current through a metallic conductor is directly proportional to the potential difference across it, provided the temperature and other physical conditions stay constant.', ['V is in volts (V)', 'I is in amperes (A)', 'R is in ohms (Ω)'], '', 'V = IR'),
      slide("Experiment to Verify Ohm's Law – 12 mins", 'Set up the circuit as shown on the board.', [
        'Connect a battery, ammeter, rheostat and resistor in series.',
        'Connect the voltmeter across the resistor.',
        'Vary the rheostat and record V and I five times.',
        'Plot V against I: the graph is a straight line through the origin.',
      ], 'The slope of the graph gives the resistance.', 'R = \\frac{V}{I}'),
      slide('Worked Example – 8 mins', 'A 12 V battery is connected across a 4 Ω resistor. Find the current.', ['The current is 3 A.'], '', 'I = \\frac{V}{R} = \\frac{12}{4} = 3'),
      slide('Evaluation – 5 mins', 'Solve in your notebooks.', ['A current of 0.5 A flows through a 20 Ω resistor. Find the p.d. across it.', 'Why must the temperature be kept constant?']),
    ]),
    objectives: numbered("State Ohm's law", "Verify Ohm's law by experiment", 'Solve simple problems using V = IR'),
    rows: [
      stage('Introduction', 5, 'Why does a bulb glow brighter when we use two batteries instead of one?', 'Let students suggest answers before you explain.'),
      withEquation(stage("Ohm's Law", 10, 'The current through a metallic conductor is directly proportional to the potential difference across it, provided the temperature and other physical conditions stay constant.', 'V is in volts (V)', 'I is in amperes (A)', 'R is in ohms (Ω)'), 'V = IR'),
      withEquation(stage("Experiment to Verify Ohm's Law", 12, 'Set up the circuit as shown on the board.', 'Connect a battery, ammeter, rheostat and resistor in series.', 'Connect the voltmeter across the resistor.', 'Vary the rheostat and record V and I five times.', 'Plot V against I: the graph is a straight line through the origin.', 'The slope of the graph gives the resistance.'), 'R = V/I'),
      withEquation(stage('Worked Example', 8, 'A 12 V battery is connected across a 4 Ω resistor. Find the current.', 'The current is 3 A.'), 'I = V/R = 12/4 = 3'),
      stage('Evaluation', 5, 'Solve in your notebooks.', 'A current of 0.5 A flows through a 20 Ω resistor. Find the p.d. across it.', 'Why must the temperature be kept constant?'),
    ],
    inNoRow: ['By the end of the lesson, students should be able to:'],
  }),
  note({
    name: 'Basic Technology, JSS 2, woodwork hand tools: narrated segments with titles of their own and a "time" key',
    reply: JSON.stringify({
      title: 'Woodwork Hand Tools',
      subject: 'Basic Technology',
      classLevel: 'JSS 2',
      mode: 'narrated',
      segments: [
        { title: 'Introduction', time: '5 mins', visual: 'A carpenter\'s workshop in Ikole with tools on a bench', narration: 'Have you ever watched a carpenter make a chair? Today we will learn the tools he uses.', keyPoints: ['Tools make work easier, faster and safer.'], highlightTerms: ['hand tools'], duration: 8000 },
        { title: 'Measuring and Marking Tools', time: '10 mins', visual: 'Steel rule, try square, marking gauge and pencil', narration: 'Before we cut, we must measure and mark correctly.', keyPoints: ['Steel rule: measures length', 'Try square: tests right angles (90°)', 'Marking gauge: marks lines parallel to an edge'], highlightTerms: ['try square'], duration: 8000 },
        { title: 'Cutting Tools', time: '10 mins', visual: 'Tenon saw, cross-cut saw, rip saw and chisel', narration: 'Saws cut wood to size; chisels cut joints.', keyPoints: ['Rip saw: cuts along the grain', 'Cross-cut saw: cuts across the grain', 'Tenon saw: fine cuts for joints'], highlightTerms: ['grain'], duration: 8000 },
        { title: 'Safety in the Workshop', time: '8 mins', visual: 'Poster of workshop safety rules', narration: 'A careless worker can lose a finger. Follow the rules every time.', keyPoints: ['Carry sharp tools with the edge pointing down.', 'Never leave tools on the edge of the bench.', 'Clamp the wood before sawing.'], highlightTerms: [], duration: 8000 },
        { title: 'Evaluation', time: '7 mins', visual: 'Pictures of six tools for students to name', narration: 'Name each tool and say what it is used for.', keyPoints: ['What is the difference between a rip saw and a cross-cut saw?'], highlightTerms: [], duration: 8000 },
      ],
    }, null, 2),
    objectives: null,
    rows: [
      stage('Introduction', 5, "A carpenter's workshop in Ikole with tools on a bench", 'Have you ever watched a carpenter make a chair? Today we will learn the tools he uses.', 'Tools make work easier, faster and safer.'),
      stage('Measuring and Marking Tools', 10, 'Before we cut, we must measure and mark correctly.', 'Steel rule: measures length', 'Try square: tests right angles (90°)', 'Marking gauge: marks lines parallel to an edge'),
      stage('Cutting Tools', 10, 'Saws cut wood to size; chisels cut joints.', 'Rip saw: cuts along the grain', 'Cross-cut saw: cuts across the grain', 'Tenon saw: fine cuts for joints'),
      stage('Safety in the Workshop', 8, 'A careless worker can lose a finger. Follow the rules every time.', 'Carry sharp tools with the edge pointing down.', 'Never leave tools on the edge of the bench.', 'Clamp the wood before sawing.'),
      stage('Evaluation', 7, 'Name each tool and say what it is used for.', 'What is the difference between a rip saw and a cross-cut saw?'),
    ],
  }),
  note({
    name: 'Mathematics, SS 1, quadratic equations by factorisation: slides with no minutes, LaTeX equations and a homework slide',
    reply: lesson('slideshow', 'Solving Quadratic Equations by Factorisation', 'Mathematics', 'SS 1', [
      slide('Recap: Factorising Expressions', 'Find two numbers whose product is the constant term and whose sum is the coefficient of x.', ['x² + 5x + 6 = (x + 2)(x + 3)', 'x² − x − 12 = (x − 4)(x + 3)']),
      slide('Solving by Factorisation', 'If the product of two factors is zero, one of them must be zero.', ['x − 2 = 0 or x − 3 = 0', 'x = 2 or x = 3'], 'Check each root by putting it back into the equation.', 'x^2 - 5x + 6 = 0'),
      slide('Example 2', 'Solve 2x² + 7x − 15 = 0.', ['Product: 2 × (−15) = −30; numbers: 10 and −3', '2x² + 10x − 3x − 15 = 0', '2x(x + 5) − 3(x + 5) = 0', '(2x − 3)(x + 5) = 0', 'x = 3/2 or x = −5']),
      slide('Your Turn', 'Solve the following in pairs.', ['(a) x² − 9x + 20 = 0', '(b) x² + 2x − 15 = 0', '(c) 3x² − 12 = 0']),
      slide('Summary', 'Arrange the equation as ax² + bx + c = 0, factorise, then set each factor to zero.', []),
      slide('Homework', 'New General Mathematics SS1, Exercise 12c, numbers 1 – 10.', []),
    ]),
    objectives: null,
    rows: [
      stage('Recap: Factorising Expressions', null, 'Find two numbers whose product is the constant term and whose sum is the coefficient of x.', 'x² + 5x + 6 = (x + 2)(x + 3)', 'x² − x − 12 = (x − 4)(x + 3)'),
      withEquation(stage('Solving by Factorisation', null, 'If the product of two factors is zero, one of them must be zero.', 'x − 2 = 0 or x − 3 = 0', 'x = 2 or x = 3', 'Check each root by putting it back into the equation.'), 'x^2 - 5x + 6 = 0'),
      stage('Example 2', null, 'Solve 2x² + 7x − 15 = 0.', 'Product: 2 × (−15) = −30; numbers: 10 and −3', '2x² + 10x − 3x − 15 = 0', '2x(x + 5) − 3(x + 5) = 0', '(2x − 3)(x + 5) = 0', 'x = 3/2 or x = −5'),
      stage('Your Turn', null, 'Solve the following in pairs.', 'x² − 9x + 20 = 0', 'x² + 2x − 15 = 0', '3x² − 12 = 0'),
      stage('Summary', null, 'Arrange the equation as ax² + bx + c = 0, factorise, then set each factor to zero.'),
    ],
    inNoRow: ['New General Mathematics SS1, Exercise 12c, numbers 1 – 10.'],
  }),
  note({
    name: 'Chemistry, SS 1, separation techniques: narrated segments named by long visuals with minutes at their end',
    reply: lesson('narrated', 'Separation of Mixtures', 'Chemistry', 'SS 1', [
      segment('Introduction: a cup of muddy water and a bowl of garri mixed with sand (5 min)', 'Your mother would never cook garri full of sand. How do we separate mixtures like these?', ['A mixture contains two or more substances not chemically combined.']),
      segment('Filtration: funnel, filter paper and beaker (8 min)', 'Filtration separates an insoluble solid from a liquid.', ['The solid left on the filter paper is the residue.', 'The liquid that passes through is the filtrate.'], ['residue', 'filtrate']),
      segment('Evaporation: salt solution heated in an evaporating dish (8 min)', 'Evaporation recovers a dissolved solid from its solution.', ['Heat gently until the water is gone.', 'Used to obtain salt from sea water.']),
      segment('Simple distillation apparatus with Liebig condenser (10 min)', 'Distillation separates a liquid from a solution and keeps the liquid.', ['Water boils at 100 °C and its vapour condenses in the condenser.', 'Cold water enters the condenser at the bottom and leaves at the top.']),
      segment('Chromatography: ink spot on filter paper in water (6 min)', 'Chromatography separates the dyes in ink.', ['Each dye travels a different distance up the paper.']),
      segment('Recap and questions (3 min)', 'Which method would you use to get pure water from sea water?', []),
    ]),
    objectives: null,
    rows: [
      stage('Introduction: a cup of muddy water and a bowl of garri mixed with sand', 5, 'Your mother would never cook garri full of sand. How do we separate mixtures like these?', 'A mixture contains two or more substances not chemically combined.'),
      stage('Filtration: funnel, filter paper and beaker', 8, 'Filtration separates an insoluble solid from a liquid.', 'The solid left on the filter paper is the residue.', 'The liquid that passes through is the filtrate.'),
      stage('Evaporation: salt solution heated in an evaporating dish', 8, 'Evaporation recovers a dissolved solid from its solution.', 'Heat gently until the water is gone.', 'Used to obtain salt from sea water.'),
      stage('Simple distillation apparatus with Liebig condenser', 10, 'Distillation separates a liquid from a solution and keeps the liquid.', 'Water boils at 100 °C and its vapour condenses in the condenser.', 'Cold water enters the condenser at the bottom and leaves at the top.'),
      stage('Chromatography: ink spot on filter paper in water', 6, 'Chromatography separates the dyes in ink.', 'Each dye travels a different distance up the paper.'),
      stage('Recap and questions', 3, 'Which method would you use to get pure water from sea water?'),
    ],
  }),
  note({
    name: 'Mathematics, Primary 6, percentages: slides titled "Step n: name (n mins)" between a materials slide and an assignment slide',
    reply: lesson('slideshow', 'Percentages', 'Mathematics', 'Primary 6', [
      slide('Materials', 'Hundred-square chart, flash cards, price tags from a supermarket', []),
      slide('Step 1: Meaning of Percentage (8 mins)', 'Per cent means "out of 100". 45% means 45 out of 100.', ['Shade 45 squares on the hundred-square chart.']),
      slide('Step 2: Changing Fractions to Percentages (10 mins)', 'Multiply the fraction by 100%.', ['3/4 × 100% = 75%', '2/5 × 100% = 40%', '7/20 × 100% = 35%'], '', '\\frac{3}{4} \\times 100\\% = 75\\%'),
      slide('Step 3: Percentage of a Quantity (12 mins)', 'Write the percentage as a fraction and multiply.', [
        '15% of ₦2,000 = 15/100 × ₦2,000 = ₦300',
        'A shirt costs ₦4,500. The trader gives a 10% discount. How much is the discount?',
        '10% of ₦4,500 = ₦450, so the new price is ₦4,500 − ₦450 = ₦4,050',
      ]),
      slide('Step 4: Evaluation (10 mins)', 'Pupils answer on their slates.', ['Change 3/5 to a percentage.', 'Find 20% of ₦1,500.', 'Tolu scored 18 out of 25 in a test. What is her score as a percentage?']),
      slide('Assignment', 'Find 25% of ₦12,000 and 5% of 360 kg.', []),
    ]),
    objectives: null,
    rows: [
      stage('Meaning of Percentage', 8, 'Per cent means "out of 100". 45% means 45 out of 100.', 'Shade 45 squares on the hundred-square chart.'),
      withEquation(stage('Changing Fractions to Percentages', 10, 'Multiply the fraction by 100%.', '3/4 × 100% = 75%', '2/5 × 100% = 40%', '7/20 × 100% = 35%'), '3/4 × 100% = 75%'),
      stage('Percentage of a Quantity', 12, 'Write the percentage as a fraction and multiply.', '15% of ₦2,000 = 15/100 × ₦2,000 = ₦300', 'A shirt costs ₦4,500. The trader gives a 10% discount. How much is the discount?', '10% of ₦4,500 = ₦450, so the new price is ₦4,500 − ₦450 = ₦4,050'),
      stage('Evaluation', 10, 'Pupils answer on their slates.', 'Change 3/5 to a percentage.', 'Find 20% of ₦1,500.', 'Tolu scored 18 out of 25 in a test. What is her score as a percentage?'),
    ],
    inNoRow: ['Hundred-square chart, flash cards, price tags from a supermarket', 'Find 25% of ₦12,000 and 5% of 360 kg.'],
  }),
  note({
    name: 'Computer Studies, SS 2, spreadsheet formulas: narrated segments named by their visuals, no minutes anywhere, naira and per cent working',
    reply: lesson('narrated', 'Spreadsheet Formulas and Functions', 'Computer Studies', 'SS 2', [
      segment('Spreadsheet window showing rows, columns and cells', 'A spreadsheet is made of rows (numbered) and columns (lettered). Where a row meets a column is a cell, such as B3.', ['Columns: A, B, C …', 'Rows: 1, 2, 3 …', 'Cell address = column letter + row number'], ['cell', 'cell address']),
      segment('Price list of the school canteen: item, unit price (₦), quantity, total', 'Every formula begins with an equals sign.', ['=B2*C2 gives the total for one item', 'Meat pie: ₦150 × 4 = ₦600'], ['formula']),
      segment('The SUM and AVERAGE functions', 'Functions save us from typing long formulas.', ['=SUM(D2:D6) adds all the totals', '=AVERAGE(B2:B6) finds the mean unit price'], ['function']),
      segment('Percentage column with =D2/D7*100', 'To find what percentage of the sales each item makes, divide its total by the grand total and multiply by 100.', ['₦600 ÷ ₦2,400 × 100 = 25%']),
      segment('Practice sheet on the projector', 'Type the canteen list into your computer and use formulas to find each total and the grand total.', []),
    ]),
    objectives: null,
    rows: [
      stage('Spreadsheet window showing rows, columns and cells', null, 'A spreadsheet is made of rows (numbered) and columns (lettered). Where a row meets a column is a cell, such as B3.', 'Columns: A, B, C …', 'Rows: 1, 2, 3 …', 'Cell address = column letter + row number'),
      stage('Price list of the school canteen: item, unit price (₦), quantity, total', null, 'Every formula begins with an equals sign.', '=B2*C2 gives the total for one item', 'Meat pie: ₦150 × 4 = ₦600'),
      stage('The SUM and AVERAGE functions', null, 'Functions save us from typing long formulas.', '=SUM(D2:D6) adds all the totals', '=AVERAGE(B2:B6) finds the mean unit price'),
      stage('Percentage column with =D2/D7*100', null, 'To find what percentage of the sales each item makes, divide its total by the grand total and multiply by 100.', '₦600 ÷ ₦2,400 × 100 = 25%'),
      stage('Practice sheet on the projector', null, 'Type the canteen list into your computer and use formulas to find each total and the grand total.'),
    ],
  }),
];
