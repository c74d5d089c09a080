// Mathematics and science lessons as slideshows and narrated segments, the way small local models answer the
// planner's request inside the teaching assistant's JSON: slides named by their titles, segments by their title or
// visual. Written by hand without a look at how the planner reads them, as a regression set.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_26: CorpusNote[] = [
  note({
    name: 'Biology, SS1, the cell and its parts: slides with minutes in brackets in their titles',
    reply: lesson('slideshow', 'The Cell: Structure and Functions', 'Biology', 'SS1', [
      slide('Introduction (5 mins)', 'The cell is the basic unit of life. All living things are made of cells.', ['Robert Hooke first saw cells in cork in 1665.'], 'Let us begin by asking: what are we made of?'),
      slide('Parts of an animal cell (10 mins)', 'An animal cell has three main parts.', ['Cell membrane: controls what enters and leaves the cell', 'Cytoplasm: jelly-like fluid where reactions take place', 'Nucleus: controls all the activities of the cell']),
      slide('Plant cell versus animal cell (10 mins)', 'A plant cell has extra parts that an animal cell does not have.', ['Cell wall made of cellulose', 'Large central vacuole', 'Chloroplasts for photosynthesis']),
      slide('Practical: viewing onion cells (10 mins)', 'Peel a thin layer of onion skin, place it on a slide with a drop of iodine, cover and view under the microscope.', ['Draw and label three cells you see.'], 'Handle the microscope with both hands.'),
      slide('Evaluation (5 mins)', 'Answer these questions in your notebooks.', ['State two differences between plant and animal cells.', 'What is the function of the nucleus?']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'The cell is the basic unit of life. All living things are made of cells.', 'Robert Hooke first saw cells in cork in 1665.', 'Let us begin by asking: what are we made of?'),
      stage('Parts of an animal cell', 10, 'An animal cell has three main parts.', 'Cell membrane: controls what enters and leaves the cell', 'Cytoplasm: jelly-like fluid where reactions take place', 'Nucleus: controls all the activities of the cell'),
      stage('Plant cell versus animal cell', 10, 'A plant cell has extra parts that an animal cell does not have.', 'Cell wall made of cellulose', 'Large central vacuole', 'Chloroplasts for photosynthesis'),
      stage('Practical: viewing onion cells', 10, 'Peel a thin layer of onion skin, place it on a slide with a drop of iodine, cover and view under the microscope.', 'Draw and label three cells you see.', 'Handle the microscope with both hands.'),
      stage('Evaluation', 5, 'Answer these questions in your notebooks.', 'State two differences between plant and animal cells.', 'What is the function of the nucleus?'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 5, finding a percentage of a quantity: slides with LaTeX equations and an objectives slide',
    reply: lesson('slideshow', 'Percentages of Quantities', 'Mathematics', 'Primary 5', [
      slide('Lesson Objectives', 'At the end of the lesson, pupils should be able to:', ['express a fraction as a percentage', 'find a percentage of a given quantity', 'solve word problems on percentages involving money']),
      slide('What is a percentage?', 'Per cent means "out of one hundred". 25% means 25 out of 100.', ['50% = 1/2', '25% = 1/4', '10% = 1/10'], '', '25\\% = \\frac{25}{100} = \\frac{1}{4}'),
      slide('Finding a percentage of a quantity', 'Find 25% of 80 oranges.', ['Write the percentage as a fraction over 100', 'Multiply by the quantity'], 'Twenty-five hundredths of eighty is twenty.', '\\frac{25}{100} \\times 80 = 20'),
      slide('Percentages of money', 'Ada saved ₦2,000. She spent 30% on books. How much did she spend?', ['30% of ₦2,000 = 30/100 × 2000 = ₦600', 'Money left = ₦2,000 − ₦600 = ₦1,400']),
      slide('Class Exercise', 'Work these out in your exercise books.', ['Find 10% of ₦500', 'Find 75% of 40 pupils', 'A shirt costs ₦3,000. Find 20% of the cost.']),
    ]),
    objectives: numbered('express a fraction as a percentage', 'find a percentage of a given quantity', 'solve word problems on percentages involving money'),
    rows: [
      withEquation(stage('What is a percentage?', null, '25% means 25 out of 100.', '50% = 1/2', '25% = 1/4', '10% = 1/10'), '25% = 25/100 = 1/4'),
      withEquation(stage('Finding a percentage of a quantity', null, 'Find 25% of 80 oranges.', 'Write the percentage as a fraction over 100', 'Multiply by the quantity', 'Twenty-five hundredths of eighty is twenty.'), '25/100 × 80 = 20'),
      stage('Percentages of money', null, 'Ada saved ₦2,000. She spent 30% on books. How much did she spend?', '30% of ₦2,000 = 30/100 × 2000 = ₦600', 'Money left = ₦2,000 − ₦600 = ₦1,400'),
      stage('Class Exercise', null, 'Work these out in your exercise books.', 'Find 10% of ₦500', 'Find 75% of 40 pupils', 'A shirt costs ₦3,000. Find 20% of the cost.'),
    ],
    inNoRow: ['At the end of the lesson, pupils should be able to:'],
  }),

  note({
    name: 'Basic Technology, JSS2, levers and the three classes: narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'Simple Machines: Levers', 'Basic Technology', 'JSS2', [
      segment('A see-saw at a school playground', 'A see-saw is a lever. A lever is a rigid bar that turns about a fixed point called the fulcrum.', ['Lever: a rigid bar turning about a fulcrum', 'Parts: effort, load, fulcrum'], ['fulcrum', 'effort', 'load']),
      segment('Diagram of the three classes of lever', 'Levers are grouped by where the fulcrum, load and effort are found.', ['First class: fulcrum in the middle (scissors, crowbar)', 'Second class: load in the middle (wheelbarrow, bottle opener)', 'Third class: effort in the middle (fishing rod, tweezers)'], ['first class', 'second class', 'third class']),
      segment('Worked example: mechanical advantage of a crowbar', 'An effort of 50 N lifts a load of 200 N. Mechanical advantage is load divided by effort.', ['MA = Load ÷ Effort', 'MA = 200 N ÷ 50 N = 4'], ['mechanical advantage']),
      segment('Pupils sorting tools on the workshop table', 'In your groups, sort the tools on your table into first, second and third class levers and give a reason for each.', ['Each group reports to the class'], []),
    ]),
    objectives: null,
    rows: [
      stage('A see-saw at a school playground', null, 'A see-saw is a lever. A lever is a rigid bar that turns about a fixed point called the fulcrum.', 'Lever: a rigid bar turning about a fulcrum', 'Parts: effort, load, fulcrum'),
      stage('Diagram of the three classes of lever', null, 'Levers are grouped by where the fulcrum, load and effort are found.', 'First class: fulcrum in the middle (scissors, crowbar)', 'Second class: load in the middle (wheelbarrow, bottle opener)', 'Third class: effort in the middle (fishing rod, tweezers)'),
      stage('Worked example: mechanical advantage of a crowbar', null, 'An effort of 50 N lifts a load of 200 N. Mechanical advantage is load divided by effort.', 'MA = Load ÷ Effort', 'MA = 200 N ÷ 50 N = 4'),
      stage('Pupils sorting tools on the workshop table', null, 'In your groups, sort the tools on your table into first, second and third class levers and give a reason for each.', 'Each group reports to the class'),
    ],
  }),

  note({
    name: 'Further Mathematics, SS2, determinant of a 3 × 3 matrix: slides with a LaTeX matrix and a time on each slide',
    reply: json({
      title: 'Determinants of 3 × 3 Matrices',
      subject: 'Further Mathematics',
      classLevel: 'SS2',
      mode: 'slideshow',
      slides: [
        { title: 'Revision: 2 × 2 determinants', time: '5 minutes', body: 'For a 2 × 2 matrix the determinant is ad − bc.', bullets: ['|3 1; 4 2| = 3 × 2 − 1 × 4 = 2'], equation: '\\begin{vmatrix} a & b \\\\ c & d \\end{vmatrix} = ad - bc', narration: 'Let us remind ourselves of the 2 by 2 case.' },
        { title: 'Expansion along the first row', time: '15 minutes', body: 'Each element of the first row is multiplied by its cofactor.', bullets: ['Signs alternate: + − +', 'Cross out the row and column of the element to get its minor'], equation: '', narration: '' },
        { title: 'Worked example', time: '10 minutes', body: 'Evaluate |2 1 3; 0 4 −1; 5 2 1|.', bullets: ['= 2(4 × 1 − (−1) × 2) − 1(0 × 1 − (−1) × 5) + 3(0 × 2 − 4 × 5)', '= 2(6) − 1(5) + 3(−20)', '= 12 − 5 − 60 = −53'], equation: '', narration: 'Watch the signs carefully.' },
        { title: 'Exercise', time: '10 minutes', body: 'Evaluate the determinant of |1 2 0; 3 −1 4; 2 0 5|.', bullets: [], equation: '', narration: '' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Revision: 2 × 2 determinants', 5, 'For a 2 × 2 matrix the determinant is ad − bc.', '|3 1; 4 2| = 3 × 2 − 1 × 4 = 2', 'Let us remind ourselves of the 2 by 2 case.'),
      stage('Expansion along the first row', 15, 'Each element of the first row is multiplied by its cofactor.', 'Signs alternate: + − +', 'Cross out the row and column of the element to get its minor'),
      stage('Worked example', 10, 'Evaluate |2 1 3; 0 4 −1; 5 2 1|.', '= 2(4 × 1 − (−1) × 2) − 1(0 × 1 − (−1) × 5) + 3(0 × 2 − 4 × 5)', '= 2(6) − 1(5) + 3(−20)', '= 12 − 5 − 60 = −53', 'Watch the signs carefully.'),
      stage('Exercise', 10, 'Evaluate the determinant of |1 2 0; 3 −1 4; 2 0 5|.'),
    ],
  }),

  note({
    name: 'Physics, SS1, density of an irregular solid: narrated segments with titles of their own and minutes in a field',
    reply: json({
      title: 'Density and Its Measurement',
      subject: 'Physics',
      classLevel: 'SS1',
      mode: 'narrated',
      segments: [
        { title: 'What is density?', minutes: 8, visual: 'A block of wood and a block of iron of the same size', narration: 'Density is mass per unit volume. The iron block is heavier because it is denser.', keyPoints: ['Density = mass ÷ volume', 'S.I. unit: kg/m³; also g/cm³'], highlightTerms: ['density'], duration: 8000 },
        { title: 'Volume of an irregular solid', minutes: 12, visual: 'A stone lowered into a measuring cylinder of water', narration: 'We find the volume of a stone by displacement of water.', keyPoints: ['Initial reading V1 = 50 cm³', 'Final reading V2 = 70 cm³', 'Volume of stone = V2 − V1 = 20 cm³'], highlightTerms: ['displacement'], duration: 8000 },
        { title: 'Calculating the density', minutes: 10, visual: 'Stone on a beam balance reading 56 g', narration: 'Divide the mass by the volume we measured.', keyPoints: ['ρ = m ÷ V = 56 g ÷ 20 cm³ = 2.8 g/cm³', 'Precaution: read the meniscus at eye level'], highlightTerms: [], duration: 8000 },
        { title: 'Check your understanding', minutes: 10, visual: 'Question card', narration: 'A metal of mass 135 g has a volume of 50 cm³. Find its density.', keyPoints: [], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('What is density?', 8, 'Density is mass per unit volume. The iron block is heavier because it is denser.', 'Density = mass ÷ volume', 'S.I. unit: kg/m³; also g/cm³'),
      stage('Volume of an irregular solid', 12, 'We find the volume of a stone by displacement of water.', 'Initial reading V1 = 50 cm³', 'Final reading V2 = 70 cm³', 'Volume of stone = V2 − V1 = 20 cm³'),
      stage('Calculating the density', 10, 'Divide the mass by the volume we measured.', 'ρ = m ÷ V = 56 g ÷ 20 cm³ = 2.8 g/cm³', 'Precaution: read the meniscus at eye level'),
      stage('Check your understanding', 10, 'A metal of mass 135 g has a volume of 50 cm³. Find its density.'),
    ],
  }),

  note({
    name: 'Chemistry, SS3, Faraday\'s first law of electrolysis: slides ending in an assignment slide and references',
    reply: lesson('slideshow', 'Faraday\'s Laws of Electrolysis', 'Chemistry', 'SS3', [
      slide('Faraday\'s First Law', 'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.', ['m ∝ Q', 'Q = It (charge = current × time)'], 'This law was stated by Michael Faraday in 1834.', 'm = \\frac{MIt}{nF}'),
      slide('Worked Example', 'Calculate the mass of copper deposited when a current of 2 A flows through CuSO₄ solution for 965 s. (Cu = 64, F = 96500 C)', ['Q = 2 × 965 = 1930 C', 'Cu²⁺ + 2e⁻ → Cu: 2 × 96500 C deposit 64 g', 'Mass = 1930 × 64 ÷ 193000 = 0.64 g']),
      slide('Industrial Applications', 'Electrolysis is used in industry.', ['Electroplating of spoons and car parts', 'Purification of copper', 'Extraction of aluminium and sodium']),
      slide('Evaluation', 'What quantity of electricity will deposit 2.7 g of aluminium? (Al = 27)', []),
      slide('Assignment', 'Read about Faraday\'s second law and solve questions 1 to 5 on page 214.', []),
      slide('References', 'New School Chemistry for Senior Secondary Schools, chapter 12', []),
    ]),
    objectives: null,
    rows: [
      withEquation(stage('Faraday\'s First Law', null, 'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.', 'Q = It (charge = current × time)'), 'm = MIt/nF'),
      stage('Worked Example', null, 'Calculate the mass of copper deposited when a current of 2 A flows through CuSO₄ solution for 965 s.', 'Q = 2 × 965 = 1930 C', 'Cu²⁺ + 2e⁻ → Cu: 2 × 96500 C deposit 64 g', 'Mass = 1930 × 64 ÷ 193000 = 0.64 g'),
      stage('Industrial Applications', null, 'Electroplating of spoons and car parts', 'Purification of copper', 'Extraction of aluminium and sodium'),
      stage('Evaluation', null, 'What quantity of electricity will deposit 2.7 g of aluminium? (Al = 27)'),
    ],
    inNoRow: ['Read about Faraday\'s second law and solve questions 1 to 5 on page 214.', 'New School Chemistry for Senior Secondary Schools, chapter 12'],
  }),

  note({
    name: 'Agricultural Science, SS1, computing a feed ration: narrated segments with a title and minutes written in the visual',
    reply: lesson('narrated', 'Livestock Feeds: Formulating a Ration', 'Agricultural Science', 'SS1', [
      { title: 'Introduction — 5 minutes', visual: 'Bags of maize, groundnut cake and bone meal', narration: 'Farm animals need a balanced ration to grow well and produce eggs, meat or milk.', keyPoints: ['A ration is the total feed an animal eats in 24 hours', 'A balanced ration has all nutrients in the right proportion'], highlightTerms: ['ration'], duration: 8000 },
      { title: 'Classes of feed (10 minutes)', visual: 'Chart of feed classes', narration: 'Feeds are grouped as concentrates, roughages and supplements.', keyPoints: ['Concentrates: maize, groundnut cake, fish meal', 'Roughages: hay, silage, fresh grass', 'Supplements: bone meal, salt lick, vitamin premix'], highlightTerms: [], duration: 8000 },
      { title: 'Calculating a ration (15 minutes)', visual: 'Table of ingredients and percentages', narration: 'To make 200 kg of layers mash, we multiply each percentage by 200.', keyPoints: ['Maize 50% → 50/100 × 200 = 100 kg', 'Groundnut cake 25% → 50 kg', 'Wheat offal 20% → 40 kg', 'Bone meal and salt 5% → 10 kg', 'Total = 100 + 50 + 40 + 10 = 200 kg'], highlightTerms: [], duration: 8000 },
      { title: 'Evaluation (10 minutes)', visual: 'Question on the board', narration: 'Work out the quantities of each ingredient for 350 kg of the same mash.', keyPoints: [], highlightTerms: [], duration: 8000 },
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Farm animals need a balanced ration to grow well and produce eggs, meat or milk.', 'A ration is the total feed an animal eats in 24 hours', 'A balanced ration has all nutrients in the right proportion'),
      stage('Classes of feed', 10, 'Feeds are grouped as concentrates, roughages and supplements.', 'Concentrates: maize, groundnut cake, fish meal', 'Roughages: hay, silage, fresh grass', 'Supplements: bone meal, salt lick, vitamin premix'),
      stage('Calculating a ration', 15, 'To make 200 kg of layers mash, we multiply each percentage by 200.', 'Maize 50% → 50/100 × 200 = 100 kg', 'Groundnut cake 25% → 50 kg', 'Wheat offal 20% → 40 kg', 'Bone meal and salt 5% → 10 kg', 'Total = 100 + 50 + 40 + 10 = 200 kg'),
      stage('Evaluation', 10, 'Work out the quantities of each ingredient for 350 kg of the same mash.'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 1, counting from 1 to 20: slides with thin bodies and the counting in bullets',
    reply: lesson('slideshow', 'Counting Numbers 1 to 20', 'Mathematics', 'Primary 1', [
      slide('Let Us Count!', 'Count the bottle tops on the table with me.', ['1, 2, 3, 4, 5, 6, 7, 8, 9, 10'], 'Clap once for each number as we count.'),
      slide('Numbers 11 to 20', '', ['11, 12, 13, 14, 15', '16, 17, 18, 19, 20'], 'After ten we say eleven, twelve, thirteen.'),
      slide('One More', 'What comes after?', ['7 + 1 = 8', '12 + 1 = 13', '19 + 1 = 20']),
      slide('Game: Counting Train', 'Pupils stand in a line and each child says the next number up to 20.', [], 'Whoever misses sits down and counts again with the teacher.'),
      slide('Practice', 'Fill in the missing numbers: 14, __, 16, __, 18', []),
    ]),
    objectives: null,
    rows: [
      stage('Let Us Count!', null, 'Count the bottle tops on the table with me.', '1, 2, 3, 4, 5, 6, 7, 8, 9, 10', 'Clap once for each number as we count.'),
      stage('Numbers 11 to 20', null, '11, 12, 13, 14, 15', '16, 17, 18, 19, 20', 'After ten we say eleven, twelve, thirteen.'),
      stage('One More', null, 'What comes after?', '7 + 1 = 8', '12 + 1 = 13', '19 + 1 = 20'),
      stage('Game: Counting Train', null, 'Pupils stand in a line and each child says the next number up to 20.', 'Whoever misses sits down and counts again with the teacher.'),
      stage('Practice', null, 'Fill in the missing numbers: 14, __, 16, __, 18'),
    ],
  }),
];
