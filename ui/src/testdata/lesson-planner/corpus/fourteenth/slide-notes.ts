// Mathematics and science lessons as slideshows and narrated segments, Primary 1 to SS3: slides named by their
// titles with minutes or without, LaTeX equations, objectives and materials on slides of their own, segments named
// by a title (with minutes of their own) or only by their visual, and minutes given apart on a last slide. Written
// by hand without a look at how the planner reads, as a regression set.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_14: CorpusNote[] = [
  note({
    name: 'Physics, SS2, specific heat capacity: slides with minutes in their titles and LaTeX equations',
    reply: lesson('slideshow', 'Specific Heat Capacity', 'Physics', 'SS2', [
      slide('Introduction (5 minutes)', 'Why does the sand at the beach get hot faster than the sea water in the afternoon?',
        ['Different substances need different amounts of heat to warm up by the same amount.'],
        'Think of Bar Beach at two o\'clock in the afternoon.'),
      slide('Definition (5 minutes)', 'Specific heat capacity is the quantity of heat needed to raise the temperature of 1 kg of a substance by 1 K.',
        ['Unit: J kg⁻¹ K⁻¹', 'Water: 4200 J kg⁻¹ K⁻¹', 'Copper: 400 J kg⁻¹ K⁻¹'], '', 'Q = mc\\Delta\\theta'),
      slide('Worked Example (10 minutes)', 'Calculate the heat needed to raise 2 kg of water from 25 °C to 75 °C.',
        ['Δθ = 75 − 25 = 50 °C', 'Q = 2 × 4200 × 50', 'Q = 420,000 J = 420 kJ'], 'Substitute carefully and keep the units.',
        'Q = 2 \\times 4200 \\times 50 = 420000'),
      slide('Practical: Method of Mixtures (15 minutes)', 'Heat a metal block in boiling water, then drop it into a lagged calorimeter of cold water.',
        ['Record the initial temperature of the water and the block.', 'Stir and record the highest steady temperature.', 'Heat lost by the block = heat gained by the water and calorimeter.']),
      slide('Evaluation (5 minutes)', 'Answer in your notebooks.',
        ['Why is water used in car radiators?', 'How much heat raises 0.5 kg of copper by 20 K?']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Why does the sand at the beach get hot faster than the sea water in the afternoon?', 'Different substances need different amounts of heat to warm up by the same amount.'),
      withEquation(stage('Definition', 5, 'Specific heat capacity is the quantity of heat needed to raise the temperature of 1 kg of a substance by 1 K.', 'Unit: J kg⁻¹ K⁻¹', 'Water: 4200 J kg⁻¹ K⁻¹', 'Copper: 400 J kg⁻¹ K⁻¹'), 'Q = mcΔθ'),
      withEquation(stage('Worked Example', 10, 'Calculate the heat needed to raise 2 kg of water from 25 °C to 75 °C.', 'Δθ = 75 − 25 = 50 °C', 'Q = 2 × 4200 × 50', 'Q = 420,000 J = 420 kJ'), 'Q = 2 × 4200 × 50 = 420000'),
      stage('Practical: Method of Mixtures', 15, 'Heat a metal block in boiling water, then drop it into a lagged calorimeter of cold water.', 'Record the initial temperature of the water and the block.', 'Stir and record the highest steady temperature.', 'Heat lost by the block = heat gained by the water and calorimeter.'),
      stage('Evaluation', 5, 'Answer in your notebooks.', 'Why is water used in car radiators?', 'How much heat raises 0.5 kg of copper by 20 K?'),
    ],
  }),

  note({
    name: 'Mathematics, JSS1, fractions: narrated segments with no titles, named by their visuals',
    reply: lesson('narrated', 'Fractions', 'Mathematics', 'JSS1', [
      segment('An orange cut into 4 equal parts, with one part shaded',
        'When we share one orange equally among four children, each child gets one quarter. A fraction is a part of a whole.',
        ['A fraction is a part of a whole.', 'In 1/4, 1 is the numerator and 4 is the denominator.'], ['numerator', 'denominator']),
      segment('Three fraction strips showing 1/2, 2/4 and 4/8 lined up',
        'Look at the strips: one half covers the same length as two quarters and four eighths. These are equivalent fractions.',
        ['1/2 = 2/4 = 4/8', 'Multiply the numerator and the denominator by the same number.'], ['equivalent fractions']),
      segment('Working on the board: adding fractions with the same and different denominators',
        'To add fractions with the same denominator, add the numerators only. When the denominators differ, first change them to the same denominator.',
        ['1/4 + 2/4 = 3/4', '2/3 + 1/6 = 4/6 + 1/6 = 5/6', 'The L.C.M. of 3 and 6 is 6.'], ['L.C.M.']),
      segment('Five exercise questions on a chart',
        'Now try these on your own, then swap books with your neighbour to mark.',
        ['(a) 1/5 + 3/5', '(b) 1/2 + 1/3', '(c) 3/4 − 1/8']),
    ]),
    objectives: null,
    rows: [
      stage('An orange cut into 4 equal parts, with one part shaded', null, 'When we share one orange equally among four children, each child gets one quarter.', 'A fraction is a part of a whole.', 'In 1/4, 1 is the numerator and 4 is the denominator.'),
      stage('Three fraction strips showing 1/2, 2/4 and 4/8 lined up', null, 'These are equivalent fractions.', '1/2 = 2/4 = 4/8', 'Multiply the numerator and the denominator by the same number.'),
      stage('Working on the board: adding fractions with the same and different denominators', null, 'To add fractions with the same denominator, add the numerators only.', '1/4 + 2/4 = 3/4', '2/3 + 1/6 = 4/6 + 1/6 = 5/6', 'The L.C.M. of 3 and 6 is 6.'),
      stage('Five exercise questions on a chart', null, 'Now try these on your own, then swap books with your neighbour to mark.', '(a) 1/5 + 3/5', '(b) 1/2 + 1/3', '(c) 3/4 − 1/8'),
    ],
  }),

  note({
    name: 'Biology, SS1, osmosis in yam cubes: slides with objectives, materials and homework on slides of their own',
    reply: lesson('slideshow', 'Osmosis: A Practical with Yam Cubes', 'Biology', 'SS1', [
      slide('Learning Objectives', 'By the end of this lesson, students should be able to:',
        ['define osmosis', 'set up an experiment to show osmosis in living tissue', 'explain the results in terms of water potential']),
      slide('Materials Needed', '', ['Raw yam', 'Knife and ruler', 'Two beakers', 'Distilled water', 'Concentrated salt solution']),
      slide('Introduction — 5 mins', 'Why do vegetables go soft when salt is sprinkled on them?',
        ['Osmosis is the movement of water molecules from a dilute solution to a concentrated solution through a selectively permeable membrane.']),
      slide('Procedure — 15 mins', 'Work in groups of five.',
        ['Peel the yam and cut two cubes of 2 cm each.', 'Place one cube in distilled water and the other in salt solution.', 'Leave them for 30 minutes, then measure each cube again.']),
      slide('Observation and Results — 10 mins', 'Record your measurements in a table.',
        ['Cube in distilled water: 2.0 cm → 2.2 cm (firm)', 'Cube in salt solution: 2.0 cm → 1.7 cm (soft)']),
      slide('Conclusion — 5 mins', 'Water entered the cube in distilled water and left the cube in salt solution by osmosis.'),
      slide('Homework', 'Explain why a farmer should not apply too much fertilizer close to young plants.'),
    ]),
    objectives: numbered('define osmosis', 'set up an experiment to show osmosis in living tissue', 'explain the results in terms of water potential'),
    rows: [
      stage('Introduction', 5, 'Why do vegetables go soft when salt is sprinkled on them?', 'Osmosis is the movement of water molecules from a dilute solution to a concentrated solution through a selectively permeable membrane.'),
      stage('Procedure', 15, 'Work in groups of five.', 'Peel the yam and cut two cubes of 2 cm each.', 'Place one cube in distilled water and the other in salt solution.', 'Leave them for 30 minutes, then measure each cube again.'),
      stage('Observation and Results', 10, 'Record your measurements in a table.', 'Cube in distilled water: 2.0 cm → 2.2 cm (firm)', 'Cube in salt solution: 2.0 cm → 1.7 cm (soft)'),
      stage('Conclusion', 5, 'Water entered the cube in distilled water and left the cube in salt solution by osmosis.'),
    ],
    inNoRow: ['Concentrated salt solution', 'Explain why a farmer should not apply too much fertilizer close to young plants.'],
  }),

  note({
    name: 'Mathematics, Primary 3, Nigerian money: narrated segments with titles of their own and "(10 mins)"',
    reply: String.raw`{
  "title": "Naira and Kobo",
  "subject": "Mathematics",
  "classLevel": "Primary 3",
  "mode": "narrated",
  "segments": [
    {"title": "Warm-up (5 mins)", "visual": "Real naira notes and coins on the teacher's table", "narration": "Who has been to the market with Mama? What did you use to buy things?", "keyPoints": ["We use money to buy and sell."], "highlightTerms": ["money"], "duration": 8000},
    {"title": "Naira notes and coins (10 mins)", "visual": "Chart of ₦5, ₦10, ₦20, ₦50, ₦100, ₦200, ₦500 and ₦1000 notes", "narration": "Our money is the naira. One naira is one hundred kobo.", "keyPoints": ["100 kobo = ₦1", "₦50 + ₦20 + ₦10 = ₦80"], "highlightTerms": ["naira", "kobo"], "duration": 8000},
    {"title": "Shopping game (15 mins)", "visual": "A classroom shop with price tags: biscuit ₦150, pencil ₦50, sweet ₦20", "narration": "One pupil is the shopkeeper. The buyer pays with a ₦200 note and the shopkeeper gives change.", "keyPoints": ["Change: ₦200 − ₦150 = ₦50", "Two pencils cost ₦50 × 2 = ₦100"], "highlightTerms": ["change"], "duration": 8000},
    {"title": "Wrap-up (5 mins)", "visual": "Three sums on the board", "narration": "Let us add together and check our change.", "keyPoints": ["₦100 + ₦50 = ?", "₦500 − ₦200 = ?"], "highlightTerms": [], "duration": 8000}
  ]
}`,
    objectives: null,
    rows: [
      stage('Warm-up', 5, 'Who has been to the market with Mama? What did you use to buy things?', 'We use money to buy and sell.'),
      stage('Naira notes and coins', 10, 'Our money is the naira. One naira is one hundred kobo.', '100 kobo = ₦1', '₦50 + ₦20 + ₦10 = ₦80'),
      stage('Shopping game', 15, 'The buyer pays with a ₦200 note and the shopkeeper gives change.', 'Change: ₦200 − ₦150 = ₦50', 'Two pencils cost ₦50 × 2 = ₦100'),
      stage('Wrap-up', 5, 'Let us add together and check our change.', '₦100 + ₦50 = ?', '₦500 − ₦200 = ?'),
    ],
  }),

  note({
    name: 'Chemistry, SS3, Faraday\'s first law: slides without minutes, a LaTeX fraction and a worked example',
    reply: String.raw`Here is the slideshow for your class:

{"title":"Electrolysis: Faraday's First Law","subject":"Chemistry","classLevel":"SS3","mode":"slideshow","slides":[
{"title":"Recap: What is Electrolysis?","body":"Electrolysis is the decomposition of an electrolyte by an electric current.","bullets":["Cations move to the cathode","Anions move to the anode"],"equation":"","narration":"Remember the copper(II) sulphate experiment from last term.","duration":6000},
{"title":"Faraday's First Law","body":"The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.","bullets":["Q = It","1 faraday = 96,500 C"],"equation":"m = \\frac{MIt}{nF}","narration":"M is the molar mass and n the charge on the ion.","duration":6000},
{"title":"Worked Example","body":"A current of 2 A is passed through copper(II) sulphate solution for 965 s. Find the mass of copper deposited. (Cu = 63.5)","bullets":["Q = It = 2 × 965 = 1930 C","Cu²⁺ + 2e⁻ → Cu, so 2 × 96,500 C deposit 63.5 g","Mass of Cu = (63.5 × 1930) ÷ (2 × 96,500) = 0.635 g"],"equation":"","narration":"","duration":6000},
{"title":"Class Exercise","body":"What mass of silver is deposited when 0.5 A flows for 1 hour? (Ag = 108)","bullets":["Hint: t = 1 × 60 × 60 = 3600 s"],"equation":"","narration":"","duration":6000}
]}

Let me know if you want a slide on Faraday's second law.`,
    objectives: null,
    rows: [
      stage('Recap: What is Electrolysis?', null, 'Electrolysis is the decomposition of an electrolyte by an electric current.', 'Cations move to the cathode', 'Anions move to the anode'),
      withEquation(stage("Faraday's First Law", null, 'The mass of a substance liberated at an electrode is directly proportional to the quantity of electricity passed.', 'Q = It', '1 faraday = 96,500 C'), 'm = MIt/nF'),
      stage('Worked Example', null, 'A current of 2 A is passed through copper(II) sulphate solution for 965 s. Find the mass of copper deposited. (Cu = 63.5)', 'Q = It = 2 × 965 = 1930 C', 'Cu²⁺ + 2e⁻ → Cu, so 2 × 96,500 C deposit 63.5 g', 'Mass of Cu = (63.5 × 1930) ÷ (2 × 96,500) = 0.635 g'),
      stage('Class Exercise', null, 'What mass of silver is deposited when 0.5 A flows for 1 hour? (Ag = 108)', 'Hint: t = 1 × 60 × 60 = 3600 s'),
    ],
  }),

  note({
    name: 'Computer Studies, SS1, spreadsheet formulas: slides, an objectives slide, "– 10 min" in the titles',
    reply: lesson('slideshow', 'Spreadsheet Formulas and Functions', 'Computer Studies', 'SS1', [
      slide('Objectives', 'By the end of this lesson, students should be able to:',
        ['enter a formula that refers to cells', 'use the SUM and AVERAGE functions', 'copy a formula down a column with the fill handle']),
      slide('Introduction – 5 min', 'A spreadsheet is a grid of rows and columns used to calculate with numbers.',
        ['Columns are lettered A, B, C…', 'Rows are numbered 1, 2, 3…', 'A cell is named by its column and row, e.g. B4']),
      slide('Cell references – 10 min', 'Every formula starts with an equals sign.',
        ['=B2*C2 multiplies the price in B2 by the quantity in C2', '=D2-E2 gives the balance']),
      slide('Using SUM and AVERAGE – 10 min', 'Functions save time on long columns.',
        ['=SUM(B2:B6) adds the scores in B2 to B6', '=AVERAGE(B2:B6) finds the mean score']),
      slide('Hands-on practice – 10 min', 'In the computer lab, build a table of five students\' test scores.',
        ['Find each student\'s total and the class average.']),
      slide('Recap – 5 min', 'A formula begins with =, refers to cells and updates when the cells change.'),
    ]),
    objectives: numbered('enter a formula that refers to cells', 'use the SUM and AVERAGE functions', 'copy a formula down a column with the fill handle'),
    rows: [
      stage('Introduction', 5, 'A spreadsheet is a grid of rows and columns used to calculate with numbers.', 'Columns are lettered A, B, C…', 'A cell is named by its column and row, e.g. B4'),
      stage('Cell references', 10, 'Every formula starts with an equals sign.', '=B2*C2 multiplies the price in B2 by the quantity in C2', '=D2-E2 gives the balance'),
      stage('Using SUM and AVERAGE', 10, 'Functions save time on long columns.', '=SUM(B2:B6) adds the scores in B2 to B6', '=AVERAGE(B2:B6) finds the mean score'),
      stage('Hands-on practice', 10, "In the computer lab, build a table of five students' test scores.", "Find each student's total and the class average."),
      stage('Recap', 5, 'A formula begins with =, refers to cells and updates when the cells change.'),
    ],
  }),

  note({
    name: 'Health Education, Primary 4, handwashing: narrated segments named by their visuals, no minutes, narration that says "20 seconds"',
    reply: lesson('narrated', 'Washing Our Hands', 'Health Education', 'Primary 4', [
      segment('Picture of a boy with dirty hands after playing football',
        'Emeka has just finished playing football. He wants to eat his lunch. What should he do first?',
        ['Germs live on dirty hands.', 'Germs can cause diarrhoea and cholera.'], ['germs']),
      segment('Chart of the six steps of handwashing',
        'Wet your hands, apply soap, and rub every part of your hands for at least 20 seconds. Rinse under running water and dry with a clean towel.',
        ['Wet, soap, rub, rinse, dry', 'Rub between the fingers and under the nails'], ['soap', 'running water']),
      segment('Pupils taking turns at the veronica bucket in front of the class',
        'Each group will come out and wash their hands while the class sings the handwashing song.',
        ['Always wash your hands after using the toilet and before eating.']),
      segment('True or false cards held up by the pupils',
        'I will read a sentence. Raise TRUE or FALSE.',
        ['Washing with water only removes all germs. (False)', 'We should wash our hands before eating. (True)']),
    ]),
    objectives: null,
    rows: [
      stage('Picture of a boy with dirty hands after playing football', null, 'Emeka has just finished playing football.', 'Germs live on dirty hands.', 'Germs can cause diarrhoea and cholera.'),
      stage('Chart of the six steps of handwashing', null, 'rub every part of your hands for at least 20 seconds', 'Wet, soap, rub, rinse, dry', 'Rub between the fingers and under the nails'),
      stage('Pupils taking turns at the veronica bucket in front of the class', null, 'Each group will come out and wash their hands while the class sings the handwashing song.', 'Always wash your hands after using the toilet and before eating.'),
      stage('True or false cards held up by the pupils', null, 'I will read a sentence. Raise TRUE or FALSE.', 'Washing with water only removes all germs. (False)', 'We should wash our hands before eating. (True)'),
    ],
  }),

  note({
    name: 'Basic Technology, JSS3, orthographic projection: slides without minutes, then a last slide allotting them',
    reply: lesson('slideshow', 'Orthographic Projection', 'Basic Technology', 'JSS3', [
      slide('Introduction', 'An object has three dimensions, but a drawing sheet has only two.',
        ['Orthographic projection shows an object in separate flat views.']),
      slide('Planes of projection', 'We imagine the object inside a box of planes.',
        ['Vertical plane (V.P.) gives the front elevation', 'Horizontal plane (H.P.) gives the plan', 'Auxiliary vertical plane gives the end elevation']),
      slide('First angle projection', 'In first angle projection the plan is drawn below the front elevation.',
        ['End view from the left is drawn on the right', 'Symbol: a cone, shown as two circles and a trapezium']),
      slide('Drawing exercise', 'Draw the front elevation, plan and end elevation of the wooden block at a scale of 1:2.',
        ['Block: 80 mm × 40 mm × 30 mm', 'Drawn at 1:2 it is 40 mm × 20 mm × 15 mm']),
      slide('Time Allocation', '', ['Introduction: 5 minutes', 'Planes of projection: 10 minutes', 'First angle projection: 10 minutes', 'Drawing exercise: 15 minutes', 'Total: 40 minutes']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'An object has three dimensions, but a drawing sheet has only two.', 'Orthographic projection shows an object in separate flat views.'),
      stage('Planes of projection', 10, 'We imagine the object inside a box of planes.', 'Vertical plane (V.P.) gives the front elevation', 'Horizontal plane (H.P.) gives the plan', 'Auxiliary vertical plane gives the end elevation'),
      stage('First angle projection', 10, 'In first angle projection the plan is drawn below the front elevation.', 'End view from the left is drawn on the right', 'Symbol: a cone, shown as two circles and a trapezium'),
      stage('Drawing exercise', 15, 'Draw the front elevation, plan and end elevation of the wooden block at a scale of 1:2.', 'Block: 80 mm × 40 mm × 30 mm', 'Drawn at 1:2 it is 40 mm × 20 mm × 15 mm'),
    ],
    inNoRow: ['Total: 40 minutes'],
  }),
  note({
    name: 'Basic Science, Primary 1, living and non-living things: narrated segments with a title and a "time" key of their own',
    reply: json({
      title: 'Living and Non-Living Things',
      subject: 'Basic Science',
      classLevel: 'Primary 1',
      mode: 'narrated',
      segments: [
        { title: 'Let us look around', time: '5 minutes', visual: 'Pictures of a goat, a hen, a stone, a chair and a mango tree', narration: 'Look at these pictures. Which ones can eat? Which ones can grow?', keyPoints: ['Some things are alive and some are not.'], highlightTerms: ['alive'], duration: 8000 },
        { title: 'Living things', time: '10 minutes', visual: 'A hen with her chicks walking in the school compound', narration: 'Living things eat, breathe, grow, move and give birth to young ones.', keyPoints: ['A goat eats grass.', 'A baby grows into a man.', 'A hen lays eggs.'], highlightTerms: ['living things'], duration: 8000 },
        { title: 'Non-living things', time: '10 minutes', visual: 'A stone, a pencil and a chair on the teacher\'s table', narration: 'A stone does not eat, breathe or grow. It is a non-living thing.', keyPoints: ['Stone, chair, pencil, cup and bucket are non-living things.'], highlightTerms: ['non-living things'], duration: 8000 },
        { title: 'Sorting game', time: '10 minutes', visual: 'Two baskets marked LIVING and NON-LIVING', narration: 'Pick a picture card and put it in the right basket. The class will clap if you are right.', keyPoints: ['Pupils sort 12 picture cards into two baskets.'], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Let us look around', 5, 'Look at these pictures. Which ones can eat? Which ones can grow?', 'Some things are alive and some are not.'),
      stage('Living things', 10, 'Living things eat, breathe, grow, move and give birth to young ones.', 'A goat eats grass.', 'A baby grows into a man.', 'A hen lays eggs.'),
      stage('Non-living things', 10, 'A stone does not eat, breathe or grow. It is a non-living thing.', 'Stone, chair, pencil, cup and bucket are non-living things.'),
      stage('Sorting game', 10, 'Pick a picture card and put it in the right basket.', 'The class will clap if you are right.', 'Pupils sort 12 picture cards into two baskets.'),
    ],
  }),
];
