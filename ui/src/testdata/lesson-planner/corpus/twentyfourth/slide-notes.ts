// Mathematics and science lesson notes carried by slides and narrated segments: slides named by their titles (with
// minutes, numbering or neither), segments named by their titles or their visuals, equations in LaTeX and asides
// on slides of their own. Written without a look at how the planner reads answers, as a regression set: each
// truth is what a teacher wants from the note.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_24: CorpusNote[] = [
  note({
    name: 'Mathematics, SS1, factorising quadratic expressions: slides titled with "(10 mins)" and LaTeX equations',
    reply: lesson('slideshow', 'Factorisation of Quadratic Expressions', 'Mathematics', 'SS1', [
      slide('Introduction (5 mins)', 'Expand (x + 2)(x + 3) and see what you get.', ['(x + 2)(x + 3) = x^2 + 5x + 6', 'Factorising is the reverse of expanding.'], 'Let us start by expanding two brackets.', '(x + 2)(x + 3) = x^2 + 5x + 6'),
      slide('Finding the pair of factors (10 mins)', 'For x^2 + bx + c, find two numbers whose product is c and whose sum is b.', ['Product = +6, Sum = −5', 'The numbers are −2 and −3'], 'Look at the signs carefully.', 'x^2 - 5x + 6 = (x - 2)(x - 3)'),
      slide('Worked examples (10 mins)', 'Factorise completely.', ['x^2 + 7x + 12 = (x + 3)(x + 4)', 'x^2 − x − 20 = (x − 5)(x + 4)', '2x^2 + 5x + 3 = (2x + 3)(x + 1)'], 'For the third one, multiply 2 by 3 to get 6 and split 5x into 2x + 3x.'),
      slide('Class work (10 mins)', 'Factorise the following in your exercise books.', ['a) x^2 + 9x + 20', 'b) x^2 − 8x + 15', 'c) 3x^2 − 2x − 1'], 'I will walk round to mark your work.'),
      slide('Summary (5 mins)', 'Check your factors by expanding them again.', [], 'Always expand to check.'),
    ]),
    objectives: null,
    rows: [
      withEquation(stage('Introduction', 5, 'Expand (x + 2)(x + 3) and see what you get.', 'Factorising is the reverse of expanding.'), '(x + 2)(x + 3) = x^2 + 5x + 6'),
      withEquation(stage('Finding the pair of factors', 10, 'For x^2 + bx + c, find two numbers whose product is c and whose sum is b.', 'Product = +6, Sum = −5', 'The numbers are −2 and −3'), 'x^2 - 5x + 6 = (x - 2)(x - 3)'),
      stage('Worked examples', 10, 'x^2 + 7x + 12 = (x + 3)(x + 4)', 'x^2 − x − 20 = (x − 5)(x + 4)', '2x^2 + 5x + 3 = (2x + 3)(x + 1)', 'For the third one, multiply 2 by 3 to get 6 and split 5x into 2x + 3x.'),
      stage('Class work', 10, 'a) x^2 + 9x + 20', 'b) x^2 − 8x + 15', 'c) 3x^2 − 2x − 1'),
      stage('Summary', 5, 'Check your factors by expanding them again.'),
    ],
  }),

  note({
    name: 'Biology, SS2, photosynthesis: narrated segments without titles, named by their visuals, an equation in the key points',
    reply: lesson('narrated', 'Photosynthesis', 'Biology', 'SS2', [
      segment('A green leaf in bright sunlight', 'Plants make their own food. This process is called photosynthesis, from photo meaning light and synthesis meaning putting together.', ['Photosynthesis takes place in the chloroplasts of green leaves.', 'Chlorophyll traps light energy.'], ['photosynthesis', 'chlorophyll']),
      segment('Word and chemical equation on the board', 'Carbon dioxide and water, in the presence of light and chlorophyll, give glucose and oxygen.', ['6CO2 + 6H2O → C6H12O6 + 6O2', 'Oxygen is given off as a by-product.'], ['glucose']),
      segment('Cross-section of a leaf showing the palisade layer and stomata', 'Carbon dioxide enters through the stomata, and water comes up from the roots through the xylem.', ['Palisade cells have the most chloroplasts.', 'Stomata open and close with guard cells.'], ['stomata', 'xylem']),
      segment('Starch test on a variegated leaf', 'Boil the leaf in water for 1 minute, then in methanol, rinse it and add iodine solution. Only the green parts turn blue-black.', ['Iodine turns blue-black where starch is present.', 'Chlorophyll is necessary for photosynthesis.'], ['starch test']),
      segment('Class questions', 'Let us check what you remember.', ['Name the two raw materials of photosynthesis.', 'Why does the white part of the leaf not turn blue-black?']),
    ]),
    objectives: null,
    rows: [
      stage('A green leaf in bright sunlight', null, 'Plants make their own food.', 'Photosynthesis takes place in the chloroplasts of green leaves.', 'Chlorophyll traps light energy.'),
      stage('Word and chemical equation on the board', null, '6CO2 + 6H2O → C6H12O6 + 6O2', 'Oxygen is given off as a by-product.'),
      stage('Cross-section of a leaf showing the palisade layer and stomata', null, 'Carbon dioxide enters through the stomata, and water comes up from the roots through the xylem.', 'Palisade cells have the most chloroplasts.'),
      stage('Starch test on a variegated leaf', null, 'Boil the leaf in water for 1 minute, then in methanol, rinse it and add iodine solution.', 'Iodine turns blue-black where starch is present.', 'Chlorophyll is necessary for photosynthesis.'),
      stage('Class questions', null, 'Name the two raw materials of photosynthesis.', 'Why does the white part of the leaf not turn blue-black?'),
    ],
  }),

  note({
    name: 'Basic Technology, JSS2, woodwork hand tools: "Slide n:" titles, a minutes key on each slide and a references slide',
    reply: json({
      title: 'Woodwork Hand Tools',
      subject: 'Basic Technology',
      classLevel: 'JSS2',
      mode: 'slideshow',
      slides: [
        { title: 'Slide 1: Introduction', minutes: 5, body: 'Show pupils a jack plane, a tenon saw and a claw hammer from the workshop.', bullets: ['Which of these tools have you seen a carpenter use?'], narration: 'Today we look at the tools a carpenter uses.', duration: 5000 },
        { title: 'Slide 2: Measuring and marking-out tools', minutes: 8, body: 'These tools are used before cutting.', bullets: ['Steel rule and tape', 'Try square: checks right angles (90°)', 'Marking gauge: draws lines parallel to an edge'], narration: '', duration: 5000 },
        { title: 'Slide 3: Cutting and boring tools', minutes: 8, body: 'Saws, chisels and the brace and bit.', bullets: ['Rip saw: cuts along the grain', 'Cross-cut saw: cuts across the grain', 'Firmer chisel: general paring work'], narration: '', duration: 5000 },
        { title: 'Slide 4: Care of tools', minutes: 9, body: 'Keep tools sharp, clean and oiled. Store chisels with their edges covered.', bullets: ['Never use a chisel as a screwdriver.', 'Return every tool to the rack after use.'], narration: 'A blunt tool is a dangerous tool.', duration: 5000 },
        { title: 'Slide 5: Evaluation', minutes: 10, body: 'Pupils pick a tool from the table, name it and say what it is used for.', bullets: ['Draw and label a try square.'], narration: '', duration: 5000 },
        { title: 'References', body: 'Basic Technology for Junior Secondary Schools, Book 2, Chapter 4.', bullets: [], narration: '', duration: 3000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Show pupils a jack plane, a tenon saw and a claw hammer from the workshop.', 'Which of these tools have you seen a carpenter use?'),
      stage('Measuring and marking-out tools', 8, 'These tools are used before cutting.', 'Try square: checks right angles (90°)', 'Marking gauge: draws lines parallel to an edge'),
      stage('Cutting and boring tools', 8, 'Rip saw: cuts along the grain', 'Cross-cut saw: cuts across the grain', 'Firmer chisel: general paring work'),
      stage('Care of tools', 9, 'Keep tools sharp, clean and oiled. Store chisels with their edges covered.', 'Never use a chisel as a screwdriver.'),
      stage('Evaluation', 10, 'Pupils pick a tool from the table, name it and say what it is used for.', 'Draw and label a try square.'),
    ],
    inNoRow: ['Basic Technology for Junior Secondary Schools, Book 2, Chapter 4.'],
  }),

  note({
    name: 'Chemistry, SS1, separation of mixtures: narrated segments with titles of their own beside their visuals',
    reply: json({
      title: 'Separation Techniques',
      subject: 'Chemistry',
      classLevel: 'SS1',
      mode: 'narrated',
      segments: [
        { title: 'Why we separate mixtures', visual: 'Photo of garri mixed with sand', narration: 'A mixture contains two or more substances that are not chemically combined, so they can be separated by physical means.', keyPoints: ['Components of a mixture keep their own properties.'], highlightTerms: ['mixture'], duration: 9000 },
        { title: 'Filtration and evaporation', visual: 'Filter funnel, filter paper and evaporating dish', narration: 'To get salt from salty sand, dissolve, filter, then evaporate the filtrate. Heat gently for about 10 minutes until crystals appear.', keyPoints: ['Residue stays on the filter paper.', 'Filtrate passes through.'], highlightTerms: ['residue', 'filtrate'], duration: 12000 },
        { title: 'Distillation', visual: 'Liebig condenser set-up', narration: 'Simple distillation separates a solvent from a solution. Fractional distillation separates liquids with different boiling points, like ethanol (78 °C) and water (100 °C).', keyPoints: ['Water enters the condenser at the bottom.', 'Crude oil is separated by fractional distillation.'], highlightTerms: [], duration: 12000 },
        { title: 'Chromatography', visual: 'Ink spot on filter paper in a beaker of water', narration: 'Different dyes travel at different speeds up the paper.', keyPoints: ['Rf = distance moved by spot ÷ distance moved by solvent', 'Rf = 3.0 cm ÷ 7.5 cm = 0.4'], highlightTerms: ['Rf value'], duration: 10000 },
        { title: 'Check your understanding', visual: 'Quiz card', narration: 'Which method would you use to separate kerosene from water?', keyPoints: ['Answer: separating funnel, because the liquids are immiscible.'], highlightTerms: [], duration: 6000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Why we separate mixtures', null, 'A mixture contains two or more substances that are not chemically combined, so they can be separated by physical means.', 'Components of a mixture keep their own properties.'),
      stage('Filtration and evaporation', null, 'To get salt from salty sand, dissolve, filter, then evaporate the filtrate.', 'Heat gently for about 10 minutes until crystals appear.', 'Residue stays on the filter paper.'),
      stage('Distillation', null, 'Simple distillation separates a solvent from a solution.', 'Water enters the condenser at the bottom.', 'Crude oil is separated by fractional distillation.'),
      stage('Chromatography', null, 'Different dyes travel at different speeds up the paper.', 'Rf = distance moved by spot ÷ distance moved by solvent', 'Rf = 3.0 cm ÷ 7.5 cm = 0.4'),
      stage('Check your understanding', null, 'Which method would you use to separate kerosene from water?', 'Answer: separating funnel, because the liquids are immiscible.'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 4, shopping with naira and kobo: slides with minutes in their titles and a cheerful line after the JSON',
    reply: [
      lesson('slideshow', 'Money: Buying and Selling', 'Mathematics', 'Primary 4', [
        slide('Our Class Shop (5 minutes)', 'Set up a shop corner with empty tins, sachets and price tags.', ['Milk ₦250', 'Biscuit ₦150', 'Pencil ₦50'], 'Who has bought something from a shop this week?'),
        slide('Adding prices (10 minutes)', 'Ada buys milk and a biscuit. How much does she pay?', ['₦250 + ₦150 = ₦400'], 'Add the naira together.'),
        slide('Giving change (10 minutes)', 'Ada gives the shopkeeper ₦500. What is her change?', ['₦500 − ₦400 = ₦100 change', '100 kobo = ₦1'], 'Change is what is left after paying.'),
        slide('Role play (10 minutes)', 'Pupils take turns as buyers and sellers using paper money.', ['Each buyer has ₦1,000 to spend.', 'The seller must give the right change.']),
        slide('Let\'s check! (5 minutes)', 'Answer in your books.', ['1. ₦350 + ₦420 = ?', '2. ₦1,000 − ₦675 = ?']),
      ]),
      '',
      'I hope your Primary 4 pupils enjoy the class shop!',
    ].join('\n'),
    objectives: null,
    rows: [
      stage('Our Class Shop', 5, 'Set up a shop corner with empty tins, sachets and price tags.', 'Milk ₦250', 'Biscuit ₦150', 'Pencil ₦50'),
      stage('Adding prices', 10, 'Ada buys milk and a biscuit. How much does she pay?', '₦250 + ₦150 = ₦400'),
      stage('Giving change', 10, 'Ada gives the shopkeeper ₦500. What is her change?', '₦500 − ₦400 = ₦100 change', '100 kobo = ₦1'),
      stage('Role play', 10, 'Pupils take turns as buyers and sellers using paper money.', 'Each buyer has ₦1,000 to spend.'),
      stage("Let's check!", 5, '1. ₦350 + ₦420 = ?', '2. ₦1,000 − ₦675 = ?'),
    ],
    inNoRow: ['I hope your Primary 4 pupils enjoy the class shop!'],
  }),

  note({
    name: 'Computer Studies, SS1, converting binary to decimal: slides in a code fence, a LaTeX equation with \\times',
    reply: [
      '```json',
      lesson('slideshow', 'Number Bases: Binary and Decimal', 'Computer Studies', 'SS1', [
        slide('Why computers use binary', 'A computer stores data as switches that are either ON (1) or OFF (0).', ['Base 2 uses only the digits 0 and 1.', 'Each binary digit is called a bit.'], ''),
        slide('Place values in base 2', 'Each place is double the one on its right.', ['... 16  8  4  2  1', '2^4  2^3  2^2  2^1  2^0'], ''),
        slide('Binary to decimal', 'Multiply each bit by its place value and add.', ['1101 in base 2 = 13 in base 10'], 'Work from right to left.', '1\\times8 + 1\\times4 + 0\\times2 + 1\\times1 = 13'),
        slide('Decimal to binary', 'Divide by 2 repeatedly and write the remainders from the bottom up.', ['25 ÷ 2 = 12 r 1', '12 ÷ 2 = 6 r 0', '6 ÷ 2 = 3 r 0', '3 ÷ 2 = 1 r 1', '1 ÷ 2 = 0 r 1', '25 = 11001 in base 2'], ''),
        slide('Exercise', 'Convert: (a) 10110 (base 2) to base 10  (b) 37 (base 10) to base 2', [], ''),
      ]),
      '```',
    ].join('\n'),
    objectives: null,
    rows: [
      stage('Why computers use binary', null, 'A computer stores data as switches that are either ON (1) or OFF (0).', 'Base 2 uses only the digits 0 and 1.', 'Each binary digit is called a bit.'),
      stage('Place values in base 2', null, 'Each place is double the one on its right.', '... 16  8  4  2  1', '2^4  2^3  2^2  2^1  2^0'),
      withEquation(stage('Binary to decimal', null, 'Multiply each bit by its place value and add.', '1101 in base 2 = 13 in base 10'), '1×8 + 1×4 + 0×2 + 1×1 = 13'),
      stage('Decimal to binary', null, 'Divide by 2 repeatedly and write the remainders from the bottom up.', '25 ÷ 2 = 12 r 1', '1 ÷ 2 = 0 r 1', '25 = 11001 in base 2'),
      stage('Exercise', null, 'Convert: (a) 10110 (base 2) to base 10  (b) 37 (base 10) to base 2'),
    ],
  }),

  note({
    name: 'Physics, SS2, verifying Ohm\'s law: narrated segments named by their visuals, each with a "time" of its own but the homework card',
    reply: json({
      title: "Ohm's Law Practical",
      subject: 'Physics',
      classLevel: 'SS2',
      mode: 'narrated',
      segments: [
        { visual: 'Circuit diagram: battery, ammeter, rheostat, resistor and voltmeter', time: '8 mins', narration: 'Connect the ammeter in series and the voltmeter in parallel across the resistor.', keyPoints: ['Ammeter in series', 'Voltmeter in parallel'], highlightTerms: ['series', 'parallel'], duration: 10000 },
        { visual: 'Table of readings: V (volts) against I (amperes)', time: '12 mins', narration: 'Adjust the rheostat to get six pairs of readings of voltage and current.', keyPoints: ['V = 1.0 V, I = 0.20 A', 'V = 2.0 V, I = 0.41 A', 'V = 3.0 V, I = 0.60 A'], highlightTerms: [], duration: 10000 },
        { visual: 'Graph of V against I through the origin', time: '10 mins', narration: 'The graph is a straight line through the origin, so V is directly proportional to I.', keyPoints: ['Slope = ΔV ÷ ΔI = (3.0 − 1.0) ÷ (0.60 − 0.20) = 5 Ω', 'V = IR'], highlightTerms: ['resistance'], duration: 10000 },
        { visual: 'Precautions written on a chart', time: '10 mins', narration: 'Open the key between readings so the resistor does not heat up.', keyPoints: ['Avoid parallax error when reading the meters.', 'Tighten all connections.'], highlightTerms: [], duration: 8000 },
        { visual: 'Homework card', narration: 'Find the resistance of a bulb that draws 0.5 A from a 6 V battery.', keyPoints: [], highlightTerms: [], duration: 5000 },
      ],
    }),
    chosen: 40,
    objectives: null,
    rows: [
      stage('Circuit diagram: battery, ammeter, rheostat, resistor and voltmeter', 8, 'Connect the ammeter in series and the voltmeter in parallel across the resistor.', 'Ammeter in series', 'Voltmeter in parallel'),
      stage('Table of readings: V (volts) against I (amperes)', 12, 'Adjust the rheostat to get six pairs of readings of voltage and current.', 'V = 1.0 V, I = 0.20 A', 'V = 3.0 V, I = 0.60 A'),
      stage('Graph of V against I through the origin', 10, 'The graph is a straight line through the origin, so V is directly proportional to I.', 'Slope = ΔV ÷ ΔI = (3.0 − 1.0) ÷ (0.60 − 0.20) = 5 Ω', 'V = IR'),
      stage('Precautions written on a chart', 10, 'Open the key between readings so the resistor does not heat up.', 'Avoid parallax error when reading the meters.'),
    ],
    inNoRow: ['Find the resistance of a bulb that draws 0.5 A from a 6 V battery.'],
  }),

  note({
    name: 'Mathematics, JSS3, profit and loss percent: slides titled "Step I: …" after an objectives slide and a materials slide',
    reply: lesson('slideshow', 'Profit and Loss Percent', 'Mathematics', 'JSS3', [
      slide('Lesson Objectives', 'By the end of the lesson, students should be able to:', ['calculate profit and loss in naira;', 'express profit or loss as a percentage of the cost price;', 'solve word problems on buying and selling.'], ''),
      slide('Instructional Materials', 'Price list from the school canteen, calculators, flash cards.', [], ''),
      slide('Step I: Introduction (5 mins)', 'A trader buys a bag of rice for ₦40,000 and sells it for ₦46,000. Did she gain or lose?', ['Cost price (CP) = what the trader paid', 'Selling price (SP) = what the buyer paid'], ''),
      slide('Step II: Profit and Loss (10 mins)', 'Profit = SP − CP when SP is more than CP. Loss = CP − SP when CP is more than SP.', ['₦46,000 − ₦40,000 = ₦6,000 profit'], ''),
      slide('Step III: Percentage Profit and Loss (15 mins)', 'Always divide by the cost price.', ['Profit % = Profit ÷ CP × 100%', '₦6,000 ÷ ₦40,000 × 100% = 15%', 'A phone bought for ₦80,000 is sold for ₦68,000: Loss % = 12,000 ÷ 80,000 × 100% = 15%'], '', 'P\\% = (SP - CP) \\div CP \\times 100\\%'),
      slide('Evaluation (10 mins)', 'A man bought a goat for ₦25,000 and sold it for ₦30,000. Find his profit percent.', ['Answer: 20%'], ''),
    ]),
    objectives: numbered(
      'calculate profit and loss in naira',
      'express profit or loss as a percentage of the cost price',
      'solve word problems on buying and selling.',
    ),
    rows: [
      stage('Introduction', 5, 'A trader buys a bag of rice for ₦40,000 and sells it for ₦46,000. Did she gain or lose?', 'Cost price (CP) = what the trader paid'),
      stage('Profit and Loss', 10, 'Profit = SP − CP when SP is more than CP. Loss = CP − SP when CP is more than SP.', '₦46,000 − ₦40,000 = ₦6,000 profit'),
      withEquation(
        stage('Percentage Profit and Loss', 15, 'Always divide by the cost price.', 'Profit % = Profit ÷ CP × 100%', '₦6,000 ÷ ₦40,000 × 100% = 15%', 'A phone bought for ₦80,000 is sold for ₦68,000: Loss % = 12,000 ÷ 80,000 × 100% = 15%'),
        'P% = (SP - CP) ÷ CP × 100%',
      ),
      stage('Evaluation', 10, 'A man bought a goat for ₦25,000 and sold it for ₦30,000. Find his profit percent.', 'Answer: 20%'),
    ],
    inNoRow: ['By the end of the lesson, students should be able to:', 'Price list from the school canteen, calculators, flash cards.'],
  }),
];
