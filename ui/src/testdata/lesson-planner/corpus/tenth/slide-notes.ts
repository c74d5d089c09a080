// Tenth regression set, mathematics and the sciences: answers carried as the teaching assistant's slideshow or
// narrated lesson, where a slide is named by its title and a segment by its title or else its visual. Written by
// hand without a look at how the planner reads answers, each with what a teacher wants from it, so that the
// reading can be measured fresh.

import { json, lesson, lines, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_10: CorpusNote[] = [
  note({
    name: 'Biology, SS 1, the cell: slides without minutes, bullets and narration',
    reply: lesson('slideshow', 'The Cell: Structure and Functions', 'Biology', 'SS1', [
      slide('Introduction', 'All living things are made of cells.', ['Robert Hooke first saw cells in cork in 1665.', 'The cell is the basic unit of life.'],
        'Ask the students: what is the smallest unit of a living thing?'),
      slide('Parts of an Animal Cell', 'An animal cell has three main parts.', ['Cell membrane: controls what enters and leaves.', 'Cytoplasm: jelly-like, where reactions happen.', 'Nucleus: controls the activities of the cell.']),
      slide('Plant Cell versus Animal Cell', 'A plant cell has extra structures.', ['Cell wall made of cellulose', 'Large central vacuole', 'Chloroplasts for photosynthesis'],
        'Draw both cells side by side and let students label them.'),
      slide('Evaluation', '', ['Name three structures found only in plant cells.', 'State one function of the nucleus.']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, 'All living things are made of cells', 'Robert Hooke first saw cells in cork in 1665', 'Ask the students: what is the smallest unit of a living thing?'),
      stage('Parts of an Animal Cell', null, 'Cell membrane: controls what enters and leaves', 'Cytoplasm: jelly-like, where reactions happen', 'Nucleus: controls the activities of the cell'),
      stage('Plant Cell versus Animal Cell', null, 'Cell wall made of cellulose', 'Large central vacuole', 'Chloroplasts for photosynthesis', 'Draw both cells side by side and let students label them'),
      stage('Evaluation', null, 'Name three structures found only in plant cells', 'State one function of the nucleus'),
    ],
  }),

  note({
    name: 'Mathematics, JSS 2, simple interest: slides with "Step n:" titles and minutes in the title, a LaTeX formula and naira working',
    reply: lesson('slideshow', 'Simple Interest', 'Mathematics', 'JSS 2', [
      slide('Step 1: Introduction (5 mins)', 'Mr Okafor saved ₦20,000 in a bank. After one year the bank gave him ₦21,000. Where did the extra ₦1,000 come from?'),
      slide('Step 2: The formula (10 mins)', 'Simple interest depends on the principal, the rate and the time.', ['P = principal', 'R = rate per cent per annum', 'T = time in years'], '', 'I = \\frac{PRT}{100}'),
      slide('Step 3: Worked example (10 mins)', 'Find the simple interest on ₦50,000 at 8% per annum for 3 years.',
        ['I = (50,000 × 8 × 3) ÷ 100', 'I = ₦12,000', 'Amount = P + I = ₦50,000 + ₦12,000 = ₦62,000']),
      slide('Step 4: Class work (10 mins)', '', ['Find the simple interest on ₦15,000 at 5% for 2 years.', 'Find the amount when ₦80,000 is saved at 2.5% for 4 years.']),
      slide('Step 5: Summary (5 mins)', 'I = PRT/100 and A = P + I.'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Mr Okafor saved ₦20,000 in a bank. After one year the bank gave him ₦21,000. Where did the extra ₦1,000 come from?'),
      withEquation(stage('The formula', 10, 'Simple interest depends on the principal, the rate and the time', 'R = rate per cent per annum'), 'I = PRT/100'),
      stage('Worked example', 10, 'Find the simple interest on ₦50,000 at 8% per annum for 3 years', 'I = (50,000 × 8 × 3) ÷ 100', 'I = ₦12,000', 'Amount = P + I = ₦50,000 + ₦12,000 = ₦62,000'),
      stage('Class work', 10, 'Find the simple interest on ₦15,000 at 5% for 2 years', 'Find the amount when ₦80,000 is saved at 2.5% for 4 years'),
      stage('Summary', 5, 'I = PRT/100 and A = P + I'),
    ],
  }),

  note({
    name: 'Physics, SS 1, speed and velocity: narrated segments with their own title and minutes keys',
    reply: json({
      title: 'Speed, Velocity and Acceleration',
      subject: 'Physics',
      classLevel: 'SS1',
      mode: 'narrated',
      segments: [
        { title: 'Motion around us', minutes: 5, visual: 'Picture of a danfo bus on Third Mainland Bridge', narration: 'A bus covers 12 km in 15 minutes. How fast is it going?', keyPoints: ['Distance is how far an object travels.'], highlightTerms: ['distance'], duration: 8000 },
        { title: 'Speed and velocity', minutes: 10, visual: 'Formula card', narration: 'Speed is distance per unit time. Velocity is speed in a stated direction.', keyPoints: ['speed = distance ÷ time', 'Velocity is a vector; speed is a scalar.', 'Unit: m/s or km/h'], highlightTerms: ['vector', 'scalar'], duration: 8000 },
        { title: 'Worked example', minutes: 10, visual: 'Board working', narration: 'A car travels 150 m in 6 s. Speed = 150 ÷ 6 = 25 m/s.', keyPoints: ['Change km/h to m/s: multiply by 5/18.', '72 km/h × 5/18 = 20 m/s'], highlightTerms: [], duration: 8000 },
        { title: 'Acceleration', minutes: 10, visual: 'Velocity-time graph', narration: 'Acceleration is the rate of change of velocity.', keyPoints: ['a = (v − u) ÷ t', 'A car goes from 10 m/s to 30 m/s in 4 s: a = (30 − 10) ÷ 4 = 5 m/s²'], highlightTerms: ['acceleration'], duration: 8000 },
        { title: 'Recap', minutes: 5, visual: 'Summary chart', narration: 'Students answer three oral questions on speed, velocity and acceleration.', keyPoints: [], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Motion around us', 5, 'A bus covers 12 km in 15 minutes. How fast is it going?', 'Distance is how far an object travels'),
      stage('Speed and velocity', 10, 'Speed is distance per unit time. Velocity is speed in a stated direction', 'speed = distance ÷ time', 'Velocity is a vector; speed is a scalar', 'Unit: m/s or km/h'),
      stage('Worked example', 10, 'A car travels 150 m in 6 s. Speed = 150 ÷ 6 = 25 m/s', 'Change km/h to m/s: multiply by 5/18', '72 km/h × 5/18 = 20 m/s'),
      stage('Acceleration', 10, 'Acceleration is the rate of change of velocity', 'a = (v − u) ÷ t', 'A car goes from 10 m/s to 30 m/s in 4 s: a = (30 − 10) ÷ 4 = 5 m/s²'),
      stage('Recap', 5, 'Students answer three oral questions on speed, velocity and acceleration'),
    ],
  }),

  note({
    name: 'Basic Technology, JSS 1, measuring tools: narrated segments named only by their visuals',
    reply: lesson('narrated', 'Measuring and Marking-Out Tools', 'Basic Technology', 'JSS 1', [
      segment('A steel rule and a measuring tape on the workbench', 'We use a steel rule for short lengths and a tape for long lengths. 1 m = 100 cm = 1000 mm.', ['Steel rule: up to 1 m', 'Measuring tape: up to 30 m']),
      segment('Vernier caliper measuring a bolt', 'The vernier caliper reads to 0.1 mm. Main scale 2.3 cm plus vernier 0.04 cm gives 2.34 cm.', ['Reading = main scale + vernier scale', '2.3 cm + 0.04 cm = 2.34 cm'], ['vernier caliper']),
      segment('Try square and scriber marking a line on wood', 'The try square checks right angles; the scriber marks lines on metal.', ['Try square: 90° angles', 'Scriber: marks on metal']),
      segment('Students measuring their desks in pairs', 'Each pair measures the length and width of a desk in millimetres and records it.', ['Record in a table: Desk | Length (mm) | Width (mm)']),
    ]),
    objectives: null,
    rows: [
      stage('A steel rule and a measuring tape on the workbench', null, 'We use a steel rule for short lengths and a tape for long lengths. 1 m = 100 cm = 1000 mm', 'Steel rule: up to 1 m', 'Measuring tape: up to 30 m'),
      stage('Vernier caliper measuring a bolt', null, 'The vernier caliper reads to 0.1 mm', 'Reading = main scale + vernier scale', '2.3 cm + 0.04 cm = 2.34 cm'),
      stage('Try square and scriber marking a line on wood', null, 'The try square checks right angles; the scriber marks lines on metal', 'Try square: 90° angles', 'Scriber: marks on metal'),
      stage('Students measuring their desks in pairs', null, 'Each pair measures the length and width of a desk in millimetres and records it', 'Record in a table: Desk | Length (mm) | Width (mm)'),
    ],
  }),

  note({
    name: 'Health Education, Primary 3, personal hygiene: slides with an objectives slide first and materials and homework slides',
    reply: lesson('slideshow', 'Keeping Our Bodies Clean', 'Health Education', 'Primary 3', [
      slide('Learning Objectives', 'At the end of the lesson, pupils should be able to:', ['name four parts of the body we keep clean', 'show the right way to wash hands', 'say why we bath every day']),
      slide('Teaching Aids', '', ['Bucket of water, soap, towel', 'Chart of a clean child and a dirty child']),
      slide('Introduction — 5 minutes', 'Sing "This is the way we wash our hands" with the pupils.'),
      slide('Parts of the body we keep clean — 15 minutes', 'Teeth, hair, nails and skin.', ['Brush your teeth twice a day.', 'Cut your nails every week.', 'Bath with soap and water every day.']),
      slide('Demonstration — 10 minutes', 'Teacher washes hands in six steps; pupils take turns.', ['Wet, soap, rub palms, rub between fingers, rinse, dry']),
      slide('Evaluation — 10 minutes', '', ['Why must we wash our hands before eating?', 'How many times a day should we brush our teeth?']),
      slide('Homework', 'Draw yourself brushing your teeth and colour it.'),
    ]),
    objectives: numbered('name four parts of the body we keep clean', 'show the right way to wash hands', 'say why we bath every day'),
    inNoRow: ['Bucket of water, soap, towel', 'Draw yourself brushing your teeth and colour it'],
    rows: [
      stage('Introduction', 5, 'Sing "This is the way we wash our hands" with the pupils'),
      stage('Parts of the body we keep clean', 15, 'Teeth, hair, nails and skin', 'Brush your teeth twice a day', 'Cut your nails every week', 'Bath with soap and water every day'),
      stage('Demonstration', 10, 'Teacher washes hands in six steps; pupils take turns', 'Wet, soap, rub palms, rub between fingers, rinse, dry'),
      stage('Evaluation', 10, 'Why must we wash our hands before eating?', 'How many times a day should we brush our teeth?'),
    ],
  }),

  note({
    name: 'Chemistry, SS 3, electrolysis of copper(II) sulphate: slides with a time key, ionic equations and a Faraday calculation',
    reply: json({
      title: 'Electrolysis of CuSO₄ Solution Using Copper Electrodes',
      subject: 'Chemistry',
      classLevel: 'SS3',
      mode: 'slideshow',
      slides: [
        { title: 'Review', time: '5 min', body: 'Electrolytes conduct electricity in solution or when molten.', bullets: ['Cathode is negative; anode is positive.'], equation: '', narration: '' },
        { title: 'Reactions at the electrodes', time: '15 min', body: 'Copper is deposited at the cathode and the copper anode dissolves.', bullets: ['Cathode: Cu²⁺ + 2e⁻ → Cu', 'Anode: Cu → Cu²⁺ + 2e⁻', 'The blue colour of the solution does not fade.'], equation: 'Cu^{2+} + 2e^- \\rightarrow Cu', narration: 'This is the basis of copper purification.' },
        { title: "Faraday's first law", time: '15 min', body: 'The mass deposited is proportional to the quantity of electricity.', bullets: ['Q = It', 'Q = 2 A × 965 s = 1930 C', '2 × 96500 C deposit 64 g of Cu', 'Mass = (1930 × 64) ÷ 193000 = 0.64 g'], equation: 'Q = It', narration: '' },
        { title: 'Exercise', time: '5 min', body: 'Calculate the mass of silver deposited when 0.5 A flows for 30 minutes through AgNO₃ solution (Ag = 108, F = 96500 C).', bullets: [], equation: '', narration: '' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Review', 5, 'Electrolytes conduct electricity in solution or when molten', 'Cathode is negative; anode is positive'),
      stage('Reactions at the electrodes', 15, 'Copper is deposited at the cathode and the copper anode dissolves', 'Cathode: Cu²⁺ + 2e⁻ → Cu', 'Anode: Cu → Cu²⁺ + 2e⁻', 'This is the basis of copper purification'),
      withEquation(stage("Faraday's first law", 15, 'The mass deposited is proportional to the quantity of electricity', 'Q = 2 A × 965 s = 1930 C', 'Mass = (1930 × 64) ÷ 193000 = 0.64 g'), 'Q = It'),
      stage('Exercise', 5, 'Calculate the mass of silver deposited when 0.5 A flows for 30 minutes through AgNO₃ solution (Ag = 108, F = 96500 C)'),
    ],
  }),

  note({
    name: 'Agricultural Science, SS 2, poultry feed formulation: narrated segments with a written time and a visual, no titles, in a fence',
    reply: lines(
      '```',
      json({
        title: 'Formulating Feed for Broilers',
        subject: 'Agricultural Science',
        classLevel: 'SS 2',
        mode: 'narrated',
        segments: [
          { visual: 'Bags of maize, soybean meal, fish meal and bone meal', time: '5 mins', narration: 'Ask students which feed ingredients they have seen at the feed mill in the market.', keyPoints: ['Energy: maize', 'Protein: soybean meal, fish meal', 'Minerals: bone meal, oyster shell'], highlightTerms: [] },
          { visual: 'Pearson square drawn on the board', time: '15 mins', narration: 'We want 100 kg of feed with 20% crude protein from maize (9% CP) and soybean meal (44% CP).', keyPoints: ['Maize: 44 − 20 = 24 parts', 'Soybean meal: 20 − 9 = 11 parts', 'Total = 35 parts', 'Maize = 24/35 × 100 kg = 68.6 kg', 'Soybean meal = 11/35 × 100 kg = 31.4 kg'], highlightTerms: ['Pearson square'] },
          { visual: 'Price list of ingredients', time: '10 mins', narration: 'Maize costs ₦450 per kg and soybean meal ₦800 per kg.', keyPoints: ['Cost = 68.6 × ₦450 + 31.4 × ₦800 = ₦30,870 + ₦25,120 = ₦55,990'], highlightTerms: [] },
          { visual: 'Students in groups with calculators', time: '10 mins', narration: 'Each group formulates 50 kg of layer mash at 16% CP.', keyPoints: [], highlightTerms: [] },
        ],
      }),
      '```',
    ),
    objectives: null,
    rows: [
      stage('Bags of maize, soybean meal, fish meal and bone meal', 5, 'Ask students which feed ingredients they have seen at the feed mill in the market', 'Energy: maize', 'Protein: soybean meal, fish meal'),
      stage('Pearson square drawn on the board', 15, 'We want 100 kg of feed with 20% crude protein from maize (9% CP) and soybean meal (44% CP)', 'Maize: 44 − 20 = 24 parts', 'Soybean meal: 20 − 9 = 11 parts', 'Maize = 24/35 × 100 kg = 68.6 kg', 'Soybean meal = 11/35 × 100 kg = 31.4 kg'),
      stage('Price list of ingredients', 10, 'Maize costs ₦450 per kg and soybean meal ₦800 per kg', 'Cost = 68.6 × ₦450 + 31.4 × ₦800 = ₦30,870 + ₦25,120 = ₦55,990'),
      stage('Students in groups with calculators', 10, 'Each group formulates 50 kg of layer mash at 16% CP'),
    ],
  }),

  note({
    name: 'Mathematics, Primary 6, area of rectangles and squares: slides after chatter, slide numbers in the titles and a total slide',
    reply: lines(
      'Sure! Below is a slideshow lesson for Primary 6 on area.',
      '',
      lesson('slideshow', 'Area of Rectangles and Squares', 'Mathematics', 'Primary 6', [
        slide('Previous Knowledge', 'Pupils can find the perimeter of a rectangle.'),
        slide('Slide 1 - Meaning of Area (8 minutes)', 'Area is the amount of flat space a shape covers. We count it in square units.', ['Cover a textbook with 1 cm squares and count them.']),
        slide('Slide 2 - Area of a Rectangle (12 minutes)', 'Area = length × breadth', ['A classroom is 9 m long and 6 m wide: Area = 9 m × 6 m = 54 m²'], '', 'A = l \\times b'),
        slide('Slide 3 - Area of a Square (8 minutes)', 'Area = side × side', ['A square tile of side 30 cm: Area = 30 × 30 = 900 cm²']),
        slide('Slide 4 - Word Problem (12 minutes)', 'Tiling a floor 5 m by 4 m costs ₦2,500 per m². Find the cost.', ['Area = 5 × 4 = 20 m²', 'Cost = 20 × ₦2,500 = ₦50,000']),
        slide('Total Time', '40 minutes'),
      ]),
      '',
      'I hope this helps your class!',
    ),
    objectives: null,
    inNoRow: ['Pupils can find the perimeter of a rectangle'],
    rows: [
      stage('Meaning of Area', 8, 'Area is the amount of flat space a shape covers. We count it in square units', 'Cover a textbook with 1 cm squares and count them'),
      withEquation(stage('Area of a Rectangle', 12, 'Area = length × breadth', 'A classroom is 9 m long and 6 m wide: Area = 9 m × 6 m = 54 m²'), 'A = l × b'),
      stage('Area of a Square', 8, 'Area = side × side', 'A square tile of side 30 cm: Area = 30 × 30 = 900 cm²'),
      stage('Word Problem', 12, 'Tiling a floor 5 m by 4 m costs ₦2,500 per m². Find the cost', 'Area = 5 × 4 = 20 m²', 'Cost = 20 × ₦2,500 = ₦50,000'),
    ],
  }),
  note({
    name: 'Mathematics, SS 2, logarithms: slides whose duration is written as text minutes, with LaTeX laws and working bullets',
    reply: json({
      title: 'Laws of Logarithms',
      subject: 'Mathematics',
      classLevel: 'SS 2',
      mode: 'slideshow',
      slides: [
        { title: 'Indices and logarithms', duration: '5 minutes', body: 'If 10² = 100, then log₁₀ 100 = 2.', bullets: ['log_a x = y means a^y = x'], equation: '', narration: '' },
        { title: 'The three laws', duration: '12 minutes', body: 'These laws come from the laws of indices.', bullets: ['log(xy) = log x + log y', 'log(x/y) = log x − log y', 'log xⁿ = n log x'], equation: '\\log_a (xy) = \\log_a x + \\log_a y', narration: '' },
        { title: 'Worked examples', duration: '13 minutes', body: '', bullets: ['log₂ 8 + log₂ 4 = log₂ 32 = 5', 'log 50 + log 2 = log 100 = 2', '2 log 5 − log 25 = log 25 − log 25 = 0'], equation: '', narration: 'Go through each line slowly and let students say the law used.' },
        { title: 'Exercise', duration: '10 minutes', body: 'Simplify without tables: (a) log 8 ÷ log 2 (b) log₃ 81 (c) 3 log 2 + log 125', bullets: [], equation: '', narration: '' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Indices and logarithms', 5, 'If 10² = 100, then log₁₀ 100 = 2', 'log_a x = y means a^y = x'),
      stage('The three laws', 12, 'These laws come from the laws of indices', 'log(xy) = log x + log y', 'log(x/y) = log x − log y', 'log xⁿ = n log x'),
      stage('Worked examples', 13, 'log₂ 8 + log₂ 4 = log₂ 32 = 5', 'log 50 + log 2 = log 100 = 2', '2 log 5 − log 25 = log 25 − log 25 = 0', 'Go through each line slowly and let students say the law used'),
      stage('Exercise', 10, 'Simplify without tables: (a) log 8 ÷ log 2 (b) log₃ 81 (c) 3 log 2 + log 125'),
    ],
  }),

  note({
    name: 'Basic Science, JSS 3, parts of a flower: narrated segments with titles, objectives in the first segment and homework in the last',
    reply: lesson('narrated', 'Reproduction in Flowering Plants', 'Basic Science', 'JSS 3', [
      { title: 'What you will learn', visual: 'Hibiscus flower', narration: 'Today we study the flower.', keyPoints: ['Name the parts of a flower', 'State the function of each part', 'Distinguish self-pollination from cross-pollination'], highlightTerms: [], duration: 6000 },
      { title: 'Parts of a flower', visual: 'Hibiscus flower cut in half', narration: 'The stamen is the male part; the carpel is the female part.', keyPoints: ['Sepal protects the bud', 'Petal attracts insects', 'Stamen = anther + filament', 'Carpel = stigma + style + ovary'], highlightTerms: ['stamen', 'carpel'], duration: 8000 },
      { title: 'Pollination', visual: 'Bee visiting a flower', narration: 'Pollination is the transfer of pollen grains from the anther to the stigma.', keyPoints: ['Self-pollination: same flower or same plant', 'Cross-pollination: another plant of the same kind'], highlightTerms: ['pollination'], duration: 8000 },
      { title: 'Homework', visual: 'Exercise book', narration: 'Bring a flower from home and label its parts.', keyPoints: [], highlightTerms: [], duration: 4000 },
    ]),
    objectives: numbered('Name the parts of a flower', 'State the function of each part', 'Distinguish self-pollination from cross-pollination'),
    inNoRow: ['Bring a flower from home and label its parts'],
    rows: [
      stage('Parts of a flower', null, 'The stamen is the male part; the carpel is the female part', 'Sepal protects the bud', 'Stamen = anther + filament', 'Carpel = stigma + style + ovary'),
      stage('Pollination', null, 'Pollination is the transfer of pollen grains from the anther to the stigma', 'Self-pollination: same flower or same plant', 'Cross-pollination: another plant of the same kind'),
    ],
  }),
];
