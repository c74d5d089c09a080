// Lessons carried by slides and narrated segments in subjects other than mathematics and the sciences: slides named
// by their titles, segments named by their titles or else by their visuals, minutes in titles, bodies or keys of
// their own. These notes were written without a look at how the planner reads answers, and kept as a regression set.

import { lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

const figuresOfSpeech = (): CorpusNote => {
  const intro = 'Poets use figures of speech to make pictures in the mind of the reader.';
  const simile = 'A simile compares two things using "like" or "as": "Her voice is as sweet as honey."';
  const metaphor = 'A metaphor says one thing is another: "Life is a journey."';
  const personification = 'Personification gives human qualities to things: "The wind whispered through the palm trees."';
  const hyperbole = 'Hyperbole is deliberate exaggeration: "I have told you a million times."';
  const practice = 'Identify the figure of speech in each line of J.P. Clark\'s "Night Rain" read in class.';
  const summary = 'Simile, metaphor, personification and hyperbole add colour and feeling to a poem.';
  return note({
    name: 'Literature-in-English, SS2, figures of speech: a slideshow whose first slide lists the objectives as bullets, no minutes',
    reply: lesson('slideshow', 'Figures of Speech in Poetry', 'Literature-in-English', 'SS2', [
      slide('Learning Objectives', 'By the end of this lesson, students should be able to:', [
        'define figure of speech',
        'identify simile, metaphor, personification and hyperbole in a poem',
        'write one example of each',
      ], 'Here is what we will achieve today.'),
      slide('Introduction', intro, [], 'Have you ever heard someone say "he is a lion"?'),
      slide('Simile and Metaphor', 'Both compare, but in different ways.', [simile, metaphor]),
      slide('Personification', personification, ['Things are given life', 'Common in African poetry']),
      slide('Hyperbole', hyperbole, [], 'Nobody has really told you a million times!'),
      slide('Practice', practice, ['Work in groups of four', 'Ten minutes, then groups report']),
      slide('Summary', summary, [], 'Read the poem again at home and find two more examples.'),
    ]),
    objectives: numbered('define figure of speech', 'identify simile, metaphor, personification and hyperbole in a poem', 'write one example of each'),
    rows: [
      stage('Introduction', null, intro, 'Have you ever heard someone say "he is a lion"?'),
      stage('Simile and Metaphor', null, 'Both compare, but in different ways.', simile, metaphor),
      stage('Personification', null, personification, 'Things are given life', 'Common in African poetry'),
      stage('Hyperbole', null, hyperbole, 'Nobody has really told you a million times!'),
      stage('Practice', null, practice, 'Work in groups of four', 'Ten minutes, then groups report'),
      stage('Summary', null, summary, 'Read the poem again at home and find two more examples.'),
    ],
    inNoRow: ['By the end of this lesson, students should be able to:'],
  });
};

const elasticity = (): CorpusNote => {
  const recap = 'The law of demand: the higher the price, the lower the quantity demanded, other things being equal.';
  const meaning = 'Price elasticity of demand measures how much the quantity demanded responds to a change in price.';
  const formula = 'PED = % change in quantity demanded ÷ % change in price';
  const data = 'The price of a loaf of bread rose from ₦200 to ₦220 (a 10% rise); quantity demanded fell from 400 to 300 loaves (a 25% fall).';
  const answer = 'PED = 2.5, so demand for bread is elastic (PED > 1).';
  const types = ['Elastic: PED > 1', 'Inelastic: PED < 1', 'Unitary: PED = 1', 'Perfectly inelastic: PED = 0'];
  const evaluation = 'If the price of salt rises by 20% and demand falls by 5%, calculate PED and say what type it is.';
  return note({
    name: 'Economics, SS3, price elasticity of demand: slide titles with "(n mins)", a LaTeX percentage equation, naira and signs in the bodies',
    reply: lesson('slideshow', 'Price Elasticity of Demand', 'Economics', 'SS3', [
      slide('Recap (5 mins)', recap, [], 'Who can state the law of demand?'),
      slide('Meaning and Formula (10 mins)', meaning, [formula], 'Write the formula in your notes.', '\\text{PED} = \\frac{\\%\\Delta Q_d}{\\%\\Delta P}'),
      slide('Worked Example (10 mins)', data, [answer], 'Twenty-five divided by ten.', '\\frac{25\\%}{10\\%} = 2.5'),
      slide('Types of Elasticity (10 mins)', 'Compare PED with 1.', types),
      slide('Evaluation (5 mins)', evaluation, [], 'You have five minutes.'),
    ]),
    objectives: null,
    rows: [
      stage('Recap', 5, recap, 'Who can state the law of demand?'),
      stage('Meaning and Formula', 10, meaning, formula, 'Write the formula in your notes.'),
      withEquation(stage('Worked Example', 10, data, answer, 'Twenty-five divided by ten.'), '25%/10% = 2.5'),
      stage('Types of Elasticity', 10, 'Compare PED with 1.', ...types),
      stage('Evaluation', 5, evaluation, 'You have five minutes.'),
    ],
  });
};

const gaisuwa = (): CorpusNote => {
  const s1 = ['Ina kwana? — Lafiya lau.', 'Ina wuni? — Lafiya.'];
  const n1 = 'Da safe muna cewa "Ina kwana?", da rana kuma "Ina wuni?".';
  const s2 = ['Yaro yakan durƙusa idan yana gaishe da babba.', 'Yarinya takan tsugunna.'];
  const n2 = 'Girmama na gaba da kai wajibi ne a al\'adar Hausawa.';
  const s3 = ['Sannu da zuwa!', 'Barka da yamma.', 'Mun gode.'];
  const n3 = 'Yanzu ku gaishe da abokin zamanku.';
  return note({
    name: 'Hausa, Primary 3, gaisuwa (greetings): narrated segments without titles, named by their visuals, hooked letters and no minutes',
    reply: lesson('narrated', 'Gaisuwa', 'Hausa', 'Primary 3', [
      segment('Hoton yara suna gaishe da malaminsu da safe', n1, s1, ['Ina kwana']),
      segment('Hoton yaro yana durƙusawa a gaban mahaifinsa', n2, s2, ['durƙusa']),
      segment('Yara biyu suna gaisawa a ƙofar makaranta', n3, s3, ['Sannu da zuwa']),
    ]),
    objectives: null,
    rows: [
      stage('Hoton yara suna gaishe da malaminsu da safe', null, n1, ...s1),
      stage('Hoton yaro yana durƙusawa a gaban mahaifinsa', null, n2, ...s2),
      stage('Yara biyu suna gaisawa a ƙofar makaranta', null, n3, ...s3),
    ],
  });
};

const amalgamation = (): CorpusNote => {
  const n1 = 'Before 1914, the British ruled the Northern Protectorate and the Southern Protectorate as two separate territories.';
  const n2 = 'On 1 January 1914, Sir Frederick Lugard joined the two protectorates to form the Colony and Protectorate of Nigeria.';
  const n3 = 'The main reasons were economic: the South\'s revenue would pay for the North\'s deficit, and one railway and one currency would serve both.';
  const n4 = 'Amalgamation gave Nigeria its present boundaries, but the North and South kept separate administrations for years.';
  const k4 = ['Lugard became the first Governor-General', 'Lagos became the capital'];
  const n5 = 'Answer: Who amalgamated Nigeria, and in what year? Give two reasons for the amalgamation.';
  return note({
    name: 'History, JSS3, the 1914 amalgamation: narrated segments that carry titles and a "time" key of their own beside visual and narration',
    reply: lesson('narrated', 'The Amalgamation of 1914', 'History', 'JSS3', [
      { title: 'Background', time: '6 minutes', ...segment('Map of the two protectorates, 1906', n1, ['Northern Protectorate', 'Southern Protectorate']) },
      { title: 'The Amalgamation', time: '8 minutes', ...segment('Portrait of Lord Lugard', n2, ['1 January 1914', 'Colony and Protectorate of Nigeria'], ['Lugard']) },
      { title: 'Reasons', time: '10 minutes', ...segment('Railway line from Lagos to Kano', n3, ['Economic reasons', 'Administrative convenience', 'Unity of the railway']) },
      { title: 'Effects', time: '8 minutes', ...segment('Map of Nigeria today', n4, k4) },
      { title: 'Evaluation', time: '8 minutes', ...segment('Question card', n5) },
    ]),
    objectives: null,
    rows: [
      stage('Background', 6, n1, 'Northern Protectorate', 'Southern Protectorate'),
      stage('The Amalgamation', 8, n2, '1 January 1914', 'Colony and Protectorate of Nigeria'),
      stage('Reasons', 10, n3, 'Economic reasons', 'Administrative convenience', 'Unity of the railway'),
      stage('Effects', 8, n4, ...k4),
      stage('Evaluation', 8, n5),
    ],
  });
};

const nurseryBed = (): CorpusNote => {
  const intro = 'A nursery bed is a small piece of land where seeds are raised before they are transplanted to the field.';
  const site = ['Near a water source', 'Well-drained, fertile loamy soil', 'Partly shaded and protected from animals'];
  const steps = [
    'Clear the site and remove stumps and stones.',
    'Dig the soil to a depth of 15–20 cm and break the clods.',
    'Make a raised bed 1 m wide and 15 cm high, of any convenient length.',
    'Mix in well-rotted poultry manure and level the bed with a rake.',
  ];
  const practical = 'Students in groups of five prepare a 1 m × 3 m bed on the school farm.';
  const evaluation = 'State three things to consider when choosing a site for a nursery bed.';
  return note({
    name: 'Agricultural Science, JSS2, making a nursery bed: slide titles numbered "Slide n:", bullets of steps and a practical slide',
    reply: lesson('slideshow', 'Making a Nursery Bed', 'Agricultural Science', 'JSS2', [
      slide('Slide 1: Introduction', intro, [], 'Today we go to the school farm.'),
      slide('Slide 2: Choosing the Site', 'A good nursery site should be:', site),
      slide('Slide 3: Steps in Making the Bed', 'Follow these steps:', steps, 'Measure carefully with your tape.'),
      slide('Slide 4: Practical', practical, ['Tools: cutlass, hoe, rake, tape, watering can']),
      slide('Slide 5: Evaluation', evaluation),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, intro, 'Today we go to the school farm.'),
      stage('Choosing the Site', null, 'A good nursery site should be:', ...site),
      stage('Steps in Making the Bed', null, ...steps, 'Measure carefully with your tape.'),
      stage('Practical', null, practical, 'Tools: cutlass, hoe, rake, tape, watering can'),
      stage('Evaluation', null, evaluation),
    ],
  });
};

const goodSamaritan = (): CorpusNote => {
  const n1 = 'A lawyer asked Jesus, "Who is my neighbour?" Jesus answered with a story (Luke 10:25–37).';
  const n2 = 'A man going from Jerusalem to Jericho was robbed and beaten. A priest and a Levite passed by, but a Samaritan stopped, cleaned his wounds and took him to an inn.';
  const k2 = ['The priest passed by', 'The Levite passed by', 'The Samaritan showed mercy', 'He paid two denarii to the innkeeper'];
  const n3 = 'Our neighbour is anyone who needs our help, whatever their tribe or religion.';
  const n4 = '"Go and do likewise." — Luke 10:37';
  const n5 = 'Pupils act the story in groups; the class answers: Who was a true neighbour to the wounded man?';
  return note({
    name: 'CRS, Primary 6, the Good Samaritan: narrated segments with titles, a Memory Verse segment and minutes in a "duration_minutes" key',
    reply: lesson('narrated', 'The Parable of the Good Samaritan', 'Christian Religious Studies', 'Primary 6', [
      { title: 'Introduction', duration_minutes: 5, ...segment('Picture of Jesus teaching a crowd', n1, ['Who is my neighbour?']) },
      { title: 'The Story', duration_minutes: 15, ...segment('Picture of a wounded man on the road to Jericho', n2, k2, ['Samaritan']) },
      { title: 'Lessons from the Story', duration_minutes: 8, ...segment('Children helping an old woman cross the road', n3, ['Show kindness to all', 'Do not discriminate']) },
      { title: 'Memory Verse', duration_minutes: 2, ...segment('Luke 10:37 written on a chart', n4) },
      { title: 'Evaluation', duration_minutes: 10, ...segment('Pupils acting the story', n5) },
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, n1, 'Who is my neighbour?'),
      stage('The Story', 15, n2, ...k2),
      stage('Lessons from the Story', 8, n3, 'Show kindness to all', 'Do not discriminate'),
      stage('Memory Verse', 2, n4),
      stage('Evaluation', 10, n5),
    ],
  });
};

const warmUp = (): CorpusNote => {
  const warm = 'Time: 5 min. Jog on the spot, then jumping jacks ×20 and arm circles ×10 each way.';
  const stretch = 'Time: 10 min. Hold each stretch for 15–20 seconds; never bounce.';
  const stretches = ['Hamstring stretch', 'Quadriceps stretch', 'Calf stretch', 'Side bends'];
  const game = 'Time: 15 min. "Follow the leader" in four lines, each leader chooses a stretch.';
  const cool = 'Time: 5 min. Slow walking round the field and deep breathing.';
  const questions = 'Time: 5 min. Why must we warm up before exercise? Name two stretches for the legs.';
  return note({
    name: 'Physical and Health Education, JSS1, warm-up and stretching: slides whose bodies open with "Time: n min", multiplication signs in the text',
    reply: lesson('slideshow', 'Warm-up and Stretching Exercises', 'Physical and Health Education', 'JSS1', [
      slide('Warm-up', warm, ['Raises the heart rate', 'Prepares the muscles'], 'Everybody on your feet!'),
      slide('Stretching', stretch, stretches),
      slide('Game', game, [], 'The leader changes every two minutes.'),
      slide('Cool-down', cool),
      slide('Questions', questions),
    ]),
    objectives: null,
    rows: [
      stage('Warm-up', 5, 'Jog on the spot, then jumping jacks ×20 and arm circles ×10 each way.', 'Raises the heart rate', 'Prepares the muscles', 'Everybody on your feet!'),
      stage('Stretching', 10, 'Hold each stretch for 15–20 seconds; never bounce.', ...stretches),
      stage('Game', 15, '"Follow the leader" in four lines, each leader chooses a stretch.', 'The leader changes every two minutes.'),
      stage('Cool-down', 5, 'Slow walking round the field and deep breathing.'),
      stage('Questions', 5, 'Why must we warm up before exercise? Name two stretches for the legs.'),
    ],
  });
};

const longitudeTime = (): CorpusNote => {
  const intro = 'The earth turns through 360° in 24 hours, so it turns 15° in one hour (4 minutes for every 1°).';
  const rule = 'Places east of Greenwich are ahead in time (gain); places west are behind (lose).';
  const example = 'Lagos (3°E) has 12 noon. What is the time at a place 48°E?';
  const working = ['Difference = 48° − 3° = 45°', '45° ÷ 15° = 3 hours', 'The place is east, so add: 12 noon + 3 hours = 3:00 p.m.'];
  const exercise = 'When it is 10:00 a.m. at Greenwich (0°), what is the time at Accra? (Accra ≈ 0°, so about 10:00 a.m.)';
  const exercise2 = 'Find the time at a place 30°W when it is 2:00 p.m. at Greenwich.';
  return note({
    name: 'Geography, SS1, longitude and time: slides without minutes, degree signs and a LaTeX fraction of degrees',
    reply: lesson('slideshow', 'Longitude and Time', 'Geography', 'SS1', [
      slide('How the Earth Keeps Time', intro, ['360° ÷ 24 = 15° per hour', '1° = 4 minutes'], 'Picture the globe turning from west to east.'),
      slide('East Gains, West Loses', rule, ['Greenwich Meridian = 0°']),
      slide('Worked Example', example, working, '', '\\frac{45^\\circ}{15^\\circ} = 3'),
      slide('Class Exercise', 'Solve in your notebooks:', [exercise, exercise2], 'Show all your working.'),
    ]),
    objectives: null,
    rows: [
      stage('How the Earth Keeps Time', null, intro, '360° ÷ 24 = 15° per hour', '1° = 4 minutes', 'Picture the globe turning from west to east.'),
      stage('East Gains, West Loses', null, rule, 'Greenwich Meridian = 0°'),
      withEquation(stage('Worked Example', null, example, ...working), '45°/15° = 3'),
      stage('Class Exercise', null, 'Solve in your notebooks:', exercise, exercise2, 'Show all your working.'),
    ],
  });
};

export const SLIDE_NOTES_23: CorpusNote[] = [
  figuresOfSpeech(),
  elasticity(),
  gaisuwa(),
  amalgamation(),
  nurseryBed(),
  goodSamaritan(),
  warmUp(),
  longitudeTime(),
];
