// Lessons of slides and of narrated segments in subjects other than mathematics and the sciences, Primary 3 to
// SS 2: minutes in slide titles or in a "Time:" line of the body, segments named by their visual or their own
// title, objectives on a slide, equations in LaTeX, naira and percentages. Written by hand without a look at how the
// planner reads a note, as a regression set, each with what a teacher wants from it.

import { lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

// ---- Economics, SS 2: an objectives slide, "(n mins)" titles, an equation in LaTeX, signed working in bullets ----

const elasticity = note({
  name: 'Economics, SS 2, price elasticity of demand: slides with an objectives slide, "(n mins)" titles, a LaTeX equation and signed working',
  reply: lesson('slideshow', 'Price Elasticity of Demand', 'Economics', 'SS 2', [
    slide('Learning Objectives', 'By the end of the lesson, students should be able to:', [
      'Define price elasticity of demand.',
      'Calculate PED from a change in price and quantity.',
      'Interpret values of PED greater or less than 1.',
    ], 'Read the objectives with the class.'),
    slide('Introduction (5 mins)', 'When the price of a loaf of bread rose from ₦800 to ₦1,000, did your family buy less bread?', [], 'Take three answers.'),
    slide('Meaning of PED (8 mins)', 'Price elasticity of demand measures how much the quantity demanded responds to a change in price.', [
      'It compares two percentage changes.',
    ], '', 'PED = \\%\\Delta Q \\div \\%\\Delta P'),
    slide('Worked Example (12 mins)', 'Price rises from ₦200 to ₦250; quantity demanded falls from 100 to 60 loaves.', [
      '%ΔP = (250 − 200) ÷ 200 × 100 = 25%',
      '%ΔQ = (60 − 100) ÷ 100 × 100 = −40%',
      'PED = 40% ÷ 25% = 1.6 (elastic)',
    ], 'We ignore the minus sign when we compare.'),
    slide('Types of Elasticity (10 mins)', '', ['PED > 1: elastic', 'PED < 1: inelastic', 'PED = 1: unitary', 'PED = 0: perfectly inelastic']),
    slide('Evaluation (5 mins)', 'The price of petrol rose by 50% and the quantity demanded fell by 10%. Calculate PED and say whether demand is elastic.'),
  ]),
  objectives: numbered(
    'Define price elasticity of demand.',
    'Calculate PED from a change in price and quantity.',
    'Interpret values of PED greater or less than 1.',
  ),
  rows: [
    stage('Introduction', 5, 'When the price of a loaf of bread rose from ₦800 to ₦1,000, did your family buy less bread?'),
    withEquation(stage('Meaning of PED', 8, 'Price elasticity of demand measures how much the quantity demanded responds to a change in price.', 'It compares two percentage changes.'), 'PED = %ΔQ ÷ %ΔP'),
    stage('Worked Example', 12,
      'Price rises from ₦200 to ₦250; quantity demanded falls from 100 to 60 loaves.',
      '%ΔP = (250 − 200) ÷ 200 × 100 = 25%', '%ΔQ = (60 − 100) ÷ 100 × 100 = −40%', 'PED = 40% ÷ 25% = 1.6 (elastic)'),
    stage('Types of Elasticity', 10, 'PED > 1: elastic', 'PED < 1: inelastic', 'PED = 1: unitary', 'PED = 0: perfectly inelastic'),
    stage('Evaluation', 5, 'The price of petrol rose by 50% and the quantity demanded fell by 10%. Calculate PED and say whether demand is elastic.'),
  ],
});

// ---- French, JSS 1: objectives in a slide body ending in semicolons, "(n min)" titles in French ----

const frMorning = 'Bonjour, madame ! / Bonjour, monsieur ! — Good morning';
const frName = "Comment tu t'appelles ? — Je m'appelle Ifeoma.";
const frHow = 'Comment ça va ? — Ça va bien, merci.';

const salutations = note({
  name: 'French, JSS 1, greetings (les salutations): slides titled in French with "(n min)", objectives in a slide body closed by semicolons',
  reply: lesson('slideshow', 'Les salutations', 'French', 'JSS 1', [
    slide('Objectives', 'Students should be able to:\n1. greet in French at different times of the day;\n2. introduce themselves;\n3. ask a classmate his or her name.'),
    slide('Introduction (5 min)', 'Bonjour la classe ! Listen and repeat after me.', [], 'Greet the class in French as you enter.'),
    slide('Les salutations (10 min)', 'Greetings for each time of the day:', [frMorning, 'Bonsoir — Good evening', 'Salut ! — Hi (to friends)', 'Au revoir — Goodbye']),
    slide('Se présenter (10 min)', 'Asking and giving names:', [frName, frHow]),
    slide('Jeu de rôle (10 min)', 'In pairs, greet your partner, ask how he or she is, and introduce yourself.', [], 'Move round and correct pronunciation.'),
    slide('Évaluation (5 min)', '', ['Say "Good evening" in French.', "Answer the question: Comment tu t'appelles ?"]),
  ]),
  objectives: numbered('greet in French at different times of the day', 'introduce themselves', 'ask a classmate his or her name'),
  rows: [
    stage('Introduction', 5, 'Bonjour la classe ! Listen and repeat after me.'),
    stage('Les salutations', 10, frMorning, 'Bonsoir — Good evening', 'Salut ! — Hi (to friends)', 'Au revoir — Goodbye'),
    stage('Se présenter', 10, frName, frHow),
    stage('Jeu de rôle', 10, 'In pairs, greet your partner, ask how he or she is, and introduce yourself.'),
    stage('Évaluation', 5, 'Say "Good evening" in French.', "Answer the question: Comment tu t'appelles ?"),
  ],
});

// ---- History, SS 1: narrated segments with no titles and no minutes, named by their visuals ----

const mapVisual = 'Map of Nigeria in 1900 showing the Northern and Southern Protectorates and the Colony of Lagos';
const lugardVisual = 'Portrait of Lord Frederick Lugard';
const reasonsVisual = 'Table: reasons for the amalgamation';
const effectsVisual = 'Class discussion: effects of the amalgamation';

const amalgamation = note({
  name: 'History, SS 1, the amalgamation of 1914: narrated segments without titles or minutes, named by their visuals',
  reply: lesson('narrated', 'The Amalgamation of 1914', 'History', 'SS 1', [
    segment(mapVisual, 'Before 1914, the British ran three separate territories in what is now Nigeria.',
      ['Colony of Lagos: 1861', 'Southern Protectorate: 1900, merged with Lagos in 1906', 'Northern Protectorate: 1900'], ['protectorate', 'colony']),
    segment(lugardVisual, 'Lugard joined the North and the South on 1st January 1914 and became the first Governor-General.',
      ['Amalgamation: 1st January 1914', 'Lugard was the first Governor-General of Nigeria'], ['Governor-General']),
    segment(reasonsVisual, 'Why did Britain join the two protectorates? Mostly for money and convenience.',
      ['Economic: the North ran at a deficit while the South had surplus revenue', 'Administrative convenience', 'The railway from Lagos to Kano'], ['deficit']),
    segment(effectsVisual, 'Let us discuss what the amalgamation did to the country we live in today.',
      ['One country, Nigeria, under one Governor-General', 'The North and the South kept different systems of administration', 'It sowed the seeds of regional rivalry'], ['indirect rule']),
  ]),
  objectives: null,
  rows: [
    stage(mapVisual, null, 'Before 1914, the British ran three separate territories in what is now Nigeria.', 'Colony of Lagos: 1861', 'Southern Protectorate: 1900, merged with Lagos in 1906', 'Northern Protectorate: 1900'),
    stage(lugardVisual, null, 'Lugard joined the North and the South on 1st January 1914 and became the first Governor-General.', 'Amalgamation: 1st January 1914', 'Lugard was the first Governor-General of Nigeria'),
    stage(reasonsVisual, null, 'Why did Britain join the two protectorates? Mostly for money and convenience.',
      'Economic: the North ran at a deficit while the South had surplus revenue', 'Administrative convenience', 'The railway from Lagos to Kano'),
    stage(effectsVisual, null, 'Let us discuss what the amalgamation did to the country we live in today.',
      'One country, Nigeria, under one Governor-General', 'The North and the South kept different systems of administration', 'It sowed the seeds of regional rivalry'),
  ],
});

// ---- Music, Primary 6: a "What we will learn" slide, no minutes, a fraction equation ----

const staffLines = 'Lines (bottom to top): E G B D F — "Every Good Boy Deserves Favour"';

const noteValues = note({
  name: 'Music, Primary 6, the treble staff and note values: slides without minutes, objectives on a "What we will learn" slide, a fraction equation',
  reply: lesson('slideshow', 'The Treble Staff and Note Values', 'Music', 'Primary 6', [
    slide('What we will learn', '', [
      'Name the lines and spaces of the treble staff',
      'Identify the semibreve, minim, crotchet and quaver',
      'Clap simple rhythms in 4/4 time',
    ]),
    slide('Warm-up Song', 'Sing "Do re mi" with the class, clapping on each beat.', [], 'Keep a steady beat.'),
    slide('The Treble Staff', 'The treble staff has five lines and four spaces.', [staffLines, 'Spaces (bottom to top): F A C E']),
    slide('Note Values', 'Two quavers make one crotchet:', ['Semibreve = 4 beats', 'Minim = 2 beats', 'Crotchet = 1 beat', 'Quaver = ½ beat'], '', '\\frac{1}{2} + \\frac{1}{2} = 1'),
    slide('Clapping Practice', 'Clap the rhythm: crotchet, crotchet, minim | semibreve', [], 'Count 1, 2, 3-4 | 1-2-3-4 aloud.'),
    slide('Assessment', '', ['How many beats has a minim?', 'Name the spaces of the treble staff.']),
  ]),
  objectives: numbered(
    'Name the lines and spaces of the treble staff',
    'Identify the semibreve, minim, crotchet and quaver',
    'Clap simple rhythms in 4/4 time',
  ),
  rows: [
    stage('Warm-up Song', null, 'Sing "Do re mi" with the class, clapping on each beat.'),
    stage('The Treble Staff', null, 'The treble staff has five lines and four spaces.', staffLines, 'Spaces (bottom to top): F A C E'),
    withEquation(stage('Note Values', null, 'Two quavers make one crotchet:', 'Semibreve = 4 beats', 'Minim = 2 beats', 'Crotchet = 1 beat', 'Quaver = ½ beat'), '1/2 + 1/2 = 1'),
    stage('Clapping Practice', null, 'Clap the rhythm: crotchet, crotchet, minim | semibreve'),
    stage('Assessment', null, 'How many beats has a minim?', 'Name the spaces of the treble staff.'),
  ],
});

// ---- IRS, JSS 2: narrated segments carrying their own titles with "(n mins)" and durations in ms ----

const zakatSum = 'Zakat on ₦400,000 = ₦400,000 × 2.5% = ₦10,000';
const recipients = "The Eight Recipients — Qur'an 9:60";

const zakat = note({
  name: 'IRS, JSS 2, Zakat: narrated segments with titles of their own carrying "(n mins)", a naira working in the key points',
  reply: JSON.stringify({
    title: 'Zakat: The Third Pillar of Islam',
    subject: 'Islamic Religious Studies',
    classLevel: 'JSS 2',
    mode: 'narrated',
    segments: [
      { title: 'Introduction (5 mins)', visual: 'Chart of the five pillars of Islam', narration: 'Assalamu alaikum. Who can name the five pillars of Islam?', keyPoints: ['Shahadah, Salat, Zakat, Sawm, Hajj'], highlightTerms: ['pillars'], duration: 300000 },
      { title: 'Meaning of Zakat (8 mins)', visual: 'The word زكاة written in Arabic and English', narration: 'Zakat means purification. It cleanses our wealth.', keyPoints: ['Zakat is the third pillar of Islam.', 'It is compulsory for every Muslim whose wealth reaches the nisab.'], highlightTerms: ['purification'], duration: 480000 },
      { title: 'Nisab and the 2.5% Rate (10 mins)', visual: 'Worked example on the board', narration: 'Let us calculate the Zakat on savings of four hundred thousand naira kept for a full year.', keyPoints: ['Nisab: the value of 85 g of gold held for one lunar year', zakatSum], highlightTerms: ['nisab', 'hawl'], duration: 600000 },
      { title: `${recipients} (10 mins)`, visual: 'List of the eight groups', narration: 'Allah names in Suratut-Tawbah who should receive Zakat.', keyPoints: ['The poor (al-fuqara) and the needy (al-masakin)', 'Zakat collectors, new Muslims, freeing captives', 'Debtors, in the cause of Allah, and the stranded traveller'], highlightTerms: ['fuqara', 'masakin'], duration: 600000 },
      { title: 'Evaluation (7 mins)', visual: 'Questions on the board', narration: 'Answer in your exercise books.', keyPoints: ['What is the rate of Zakat on savings?', 'Calculate the Zakat on ₦250,000.'], highlightTerms: [], duration: 420000 },
    ],
  }, null, 2),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Assalamu alaikum. Who can name the five pillars of Islam?', 'Shahadah, Salat, Zakat, Sawm, Hajj'),
    stage('Meaning of Zakat', 8, 'Zakat means purification. It cleanses our wealth.', 'Zakat is the third pillar of Islam.', 'It is compulsory for every Muslim whose wealth reaches the nisab.'),
    stage('Nisab and the 2.5% Rate', 10, 'Let us calculate the Zakat on savings of four hundred thousand naira kept for a full year.', 'Nisab: the value of 85 g of gold held for one lunar year', zakatSum),
    stage(recipients, 10, 'Allah names in Suratut-Tawbah who should receive Zakat.', 'The poor (al-fuqara) and the needy (al-masakin)',
      'Zakat collectors, new Muslims, freeing captives', 'Debtors, in the cause of Allah, and the stranded traveller'),
    stage('Evaluation', 7, 'Answer in your exercise books.', 'What is the rate of Zakat on savings?', 'Calculate the Zakat on ₦250,000.'),
  ],
});

// ---- Physical and Health Education, SS 2: "Time: n minutes" opening each slide body, a materials slide ----

const relay = note({
  name: 'Physical and Health Education, SS 2, the relay race: slides whose bodies open with "Time: n minutes", a materials slide',
  reply: lesson('slideshow', 'Athletics: The 4 × 100 m Relay', 'Physical and Health Education', 'SS 2', [
    slide('Materials Needed', 'Four batons, cones, a whistle, a stopwatch and a marked 400 m track.'),
    slide('Warm-up', 'Time: 8 minutes\nJog two laps of the field, then stretch the hamstrings, quadriceps and calves.', [], 'Lead the stretches yourself.'),
    slide('Relay Rules', 'Time: 7 minutes', [
      'Four runners each run 100 m in the 4 × 100 m relay.',
      'The baton must be passed inside the 30 m changeover zone.',
      'A dropped baton must be picked up by the runner who dropped it.',
    ]),
    slide('Baton Exchange Drill', 'Time: 15 minutes', [
      'Upsweep: the incoming runner passes the baton upward into the open palm.',
      'Downsweep: the baton is pushed down into a palm facing up.',
      'The outgoing runner starts when the incoming runner reaches the check mark.',
    ], 'Teams of four practise on the straight, then on the bend.'),
    slide('Cool-down and Evaluation', 'Time: 10 minutes\nWalk one lap and stretch. Then: why must the exchange happen inside the zone?'),
  ]),
  objectives: null,
  rows: [
    stage('Warm-up', 8, 'Jog two laps of the field, then stretch the hamstrings, quadriceps and calves.'),
    stage('Relay Rules', 7, 'Four runners each run 100 m in the 4 × 100 m relay.', 'The baton must be passed inside the 30 m changeover zone.', 'A dropped baton must be picked up by the runner who dropped it.'),
    stage('Baton Exchange Drill', 15,
      'Upsweep: the incoming runner passes the baton upward into the open palm.',
      'Downsweep: the baton is pushed down into a palm facing up.',
      'The outgoing runner starts when the incoming runner reaches the check mark.'),
    stage('Cool-down and Evaluation', 10, 'Walk one lap and stretch. Then: why must the exchange happen inside the zone?'),
  ],
  inNoRow: ['Four batons, cones, a whistle, a stopwatch and a marked 400 m track.'],
});

// ---- Igbo, Primary 3: narrated segments named by their visuals, Igbo numbers with their dots ----

const igCards1 = 'Picture of five oranges in a row, each with a number card';
const igCards2 = 'Number cards 6 to 10 on the board';
const igSong = 'Song: "Otu, abụọ, atọ…" with hand clapping';
const igCount = 'Counting things in the classroom: chairs, windows, pupils in a row';
const igBoard = 'Exercise on the board';

const igboCounting = note({
  name: 'Igbo, Primary 3, counting one to ten (ọnụọgụgụ): narrated segments named by their visuals, Igbo with its dotted vowels, no minutes',
  reply: lesson('narrated', 'Ọnụọgụgụ 1 ruo 10', 'Igbo Language', 'Primary 3', [
    segment(igCards1, 'Ụmụaka, ka anyị gụọ ọnụọgụgụ n\'Igbo. Say after me.', ['1 — otu', '2 — abụọ', '3 — atọ', '4 — anọ', '5 — ise'], ['otu', 'abụọ']),
    segment(igCards2, 'Now the next five numbers.', ['6 — isii', '7 — asaa', '8 — asatọ', '9 — itoolu', '10 — iri'], ['iri']),
    segment(igSong, 'Let us sing and count on our fingers.', ['Pupils sing and count on their fingers.']),
    segment(igCount, 'Gụọ oche ndị a.', ['Oche ole dị ebe a? — Oche ise.', 'Windo ole dị ebe a? — Windo anọ.']),
    segment(igBoard, 'Write the Igbo words for these numbers.', ["Dee ọnụọgụgụ ndị a n'Igbo: 4, 7, 9", 'Answers: anọ, asaa, itoolu']),
  ]),
  objectives: null,
  rows: [
    stage(igCards1, null, "Ụmụaka, ka anyị gụọ ọnụọgụgụ n'Igbo. Say after me.", '1 — otu', '2 — abụọ', '3 — atọ', '4 — anọ', '5 — ise'),
    stage(igCards2, null, 'Now the next five numbers.', '6 — isii', '7 — asaa', '8 — asatọ', '9 — itoolu', '10 — iri'),
    stage(igSong, null, 'Let us sing and count on our fingers.', 'Pupils sing and count on their fingers.'),
    stage(igCount, null, 'Gụọ oche ndị a.', 'Oche ole dị ebe a? — Oche ise.', 'Windo ole dị ebe a? — Windo anọ.'),
    stage(igBoard, null, 'Write the Igbo words for these numbers.', "Dee ọnụọgụgụ ndị a n'Igbo: 4, 7, 9", 'Answers: anọ, asaa, itoolu'),
  ],
});

// ---- Commerce, SS 1: "— n minutes" titles, a LaTeX equation with naira, cash discount working ----

const discounts = note({
  name: 'Commerce, SS 1, trade discount and cash discount: slides with "— n minutes" titles, a LaTeX equation with naira, percentage working',
  reply: lesson('slideshow', 'Trade Discount and Cash Discount', 'Commerce', 'SS 1', [
    slide('Introduction — 5 minutes', 'Have you ever bought something and the seller reduced the price for you?', [], 'Let students share market stories.'),
    slide('Trade Discount — 10 minutes', 'A reduction on the list price given by a wholesaler to a retailer.', ['It encourages bulk buying.', 'It is deducted on the invoice.'], '', '\\text{Trade discount} = 10\\% \\times ₦50,000 = ₦5,000'),
    slide('Cash Discount — 10 minutes', 'A reduction given to a buyer who pays promptly.', [
      'Terms: 5% cash discount if paid within 14 days',
      'Invoice of ₦45,000 paid on day 10: 5% × ₦45,000 = ₦2,250',
      'Amount paid = ₦45,000 − ₦2,250 = ₦42,750',
    ]),
    slide('Differences — 10 minutes', '', [
      'Trade discount is given to traders; cash discount is given for prompt payment.',
      'Trade discount is not entered in the books; cash discount is.',
    ]),
    slide('Evaluation — 5 minutes', 'Goods listed at ₦80,000 carry 15% trade discount and 2% cash discount. Find the amount paid within the period.'),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Have you ever bought something and the seller reduced the price for you?'),
    withEquation(stage('Trade Discount', 10, 'A reduction on the list price given by a wholesaler to a retailer.', 'It encourages bulk buying.', 'It is deducted on the invoice.'), 'Trade discount = 10% × ₦50,000 = ₦5,000'),
    stage('Cash Discount', 10, 'A reduction given to a buyer who pays promptly.',
      'Terms: 5% cash discount if paid within 14 days', 'Invoice of ₦45,000 paid on day 10: 5% × ₦45,000 = ₦2,250', 'Amount paid = ₦45,000 − ₦2,250 = ₦42,750'),
    stage('Differences', 10, 'Trade discount is given to traders; cash discount is given for prompt payment.', 'Trade discount is not entered in the books; cash discount is.'),
    stage('Evaluation', 5, 'Goods listed at ₦80,000 carry 15% trade discount and 2% cash discount. Find the amount paid within the period.'),
  ],
});

// ---- Government, SS 3: slides with a "time" key of their own beside the ms duration, a summary slide without one ----

const federalism = note({
  name: 'Government, SS 3, federalism: slides carrying a "time" key ("10 min") beside their ms duration, objectives numbered in a slide body, a summary slide without time',
  reply: JSON.stringify({
    title: 'Federalism',
    subject: 'Government',
    classLevel: 'SS 3',
    mode: 'slideshow',
    slides: [
      { title: 'Lesson Objectives', body: '1. Define federalism.\n2. State four features of a federal system.\n3. Give three reasons why Nigeria adopted federalism.', bullets: [], equation: '', narration: '', duration: 6000 },
      { title: 'Introduction', time: '5 min', body: 'Nigeria has 36 states and the FCT, yet one President. How is power shared?', bullets: [], equation: '', narration: 'Let students guess.', duration: 6000 },
      { title: 'Meaning of Federalism', time: '8 min', body: 'Federalism is a system in which power is shared by the constitution between a central government and the component units.', bullets: ['K. C. Wheare: the general and regional governments are each, within a sphere, co-ordinate and independent.'], equation: '', narration: '', duration: 8000 },
      { title: 'Features', time: '10 min', body: '', bullets: ['A written and rigid constitution', 'Division of powers: exclusive, concurrent and residual lists', 'A supreme court to settle disputes', 'Bicameral legislature'], equation: '', narration: '', duration: 8000 },
      { title: 'Why Nigeria Adopted Federalism', time: '10 min', body: '', bullets: ['Size of the country and its 250+ ethnic groups', 'Fear of domination by the majority groups', 'The colonial legacy of regions since 1946 (Richards Constitution)'], equation: '', narration: '', duration: 8000 },
      { title: 'Summary', body: 'Federalism shares power; the 1999 Constitution keeps 68 items on the Exclusive List.', bullets: [], equation: '', narration: 'Ask two evaluation questions.', duration: 6000 },
    ],
  }, null, 2),
  objectives: numbered('Define federalism.', 'State four features of a federal system.', 'Give three reasons why Nigeria adopted federalism.'),
  rows: [
    stage('Introduction', 5, 'Nigeria has 36 states and the FCT, yet one President. How is power shared?'),
    stage('Meaning of Federalism', 8,
      'Federalism is a system in which power is shared by the constitution between a central government and the component units.',
      'K. C. Wheare: the general and regional governments are each, within a sphere, co-ordinate and independent.'),
    stage('Features', 10, 'A written and rigid constitution', 'Division of powers: exclusive, concurrent and residual lists', 'A supreme court to settle disputes', 'Bicameral legislature'),
    stage('Why Nigeria Adopted Federalism', 10, 'Size of the country and its 250+ ethnic groups', 'Fear of domination by the majority groups', 'The colonial legacy of regions since 1946 (Richards Constitution)'),
    stage('Summary', null, 'Federalism shares power; the 1999 Constitution keeps 68 items on the Exclusive List.'),
  ],
});

// ---- Agricultural Science, JSS 3: narrated segments with titles of their own and no minutes, durations of minutes in ms ----

const poultry = note({
  name: 'Agricultural Science, JSS 3, poultry housing systems: narrated segments with titles but no minutes, durations of whole minutes in ms, stocking figures with × and m²',
  reply: JSON.stringify({
    title: 'Poultry Housing Systems',
    subject: 'Agricultural Science',
    classLevel: 'JSS 3',
    mode: 'narrated',
    segments: [
      { title: 'Why House Poultry?', visual: 'Photo of free-range chickens in a village compound', narration: 'Birds left to roam are lost to hawks, thieves and disease.', keyPoints: ['Housing protects birds from predators, thieves and bad weather.', 'It makes feeding and egg collection easy.'], highlightTerms: ['predators'], duration: 300000 },
      { title: 'Deep Litter System', visual: 'Inside a pen with wood shavings on the floor', narration: 'The floor is covered with 10–15 cm of wood shavings or rice husk.', keyPoints: ['Stocking: 3–4 birds per m²', 'A pen of 10 m × 6 m = 60 m² holds about 200 layers.'], highlightTerms: ['litter'], duration: 600000 },
      { title: 'Battery Cage System', visual: 'Rows of wire cages with egg trays in front', narration: 'Each cage holds a few birds; eggs roll out to the front.', keyPoints: ['3 birds per cage × 120 cages = 360 birds', 'High cost of cages, but clean eggs and little space.'], highlightTerms: ['battery cage'], duration: 600000 },
      { title: 'Comparing the Systems', visual: 'A two-column chart on the board', narration: 'Which system would you choose for 50 birds behind your house, and why?', keyPoints: ['Deep litter: cheap, but disease spreads faster.', 'Battery: costly, but easy to manage and records are simple.'], highlightTerms: [], duration: 300000 },
    ],
  }, null, 2),
  objectives: null,
  rows: [
    stage('Why House Poultry?', null, 'Birds left to roam are lost to hawks, thieves and disease.', 'Housing protects birds from predators, thieves and bad weather.', 'It makes feeding and egg collection easy.'),
    stage('Deep Litter System', null, 'The floor is covered with 10–15 cm of wood shavings or rice husk.', 'Stocking: 3–4 birds per m²', 'A pen of 10 m × 6 m = 60 m² holds about 200 layers.'),
    stage('Battery Cage System', null, 'Each cage holds a few birds; eggs roll out to the front.', '3 birds per cage × 120 cages = 360 birds', 'High cost of cages, but clean eggs and little space.'),
    stage('Comparing the Systems', null, 'Which system would you choose for 50 birds behind your house, and why?', 'Deep litter: cheap, but disease spreads faster.', 'Battery: costly, but easy to manage and records are simple.'),
  ],
});

export const SLIDE_NOTES_13: CorpusNote[] = [
  elasticity,
  salutations,
  amalgamation,
  noteValues,
  zakat,
  relay,
  igboCounting,
  discounts,
  federalism,
  poultry,
];
