// Lesson notes carried as the teaching assistant's slides or narrated segments, in subjects other than mathematics
// and the sciences. Written by hand as local models answer, each with what a teacher reads in it, without a look at
// how the planner reads notes: a regression set, not a record of what the reader does today.

import { json, lesson, lines, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_11: CorpusNote[] = [
  note({
    name: 'Government, SS 3, federalism: slides with an objectives slide first, minutes in the titles and an assignment slide last',
    reply: lesson('slideshow', 'Federalism in Nigeria', 'Government', 'SS 3', [
      slide('Learning Objectives', 'By the end of this lesson, students should be able to:', [
        'Define federalism',
        'State four features of a federal system',
        'Explain why Nigeria adopted federalism',
      ]),
      slide('Introduction (5 minutes)', 'Nigeria has 36 states and the FCT, each with its own government.', [], 'Ask: who makes laws for your state?'),
      slide('Meaning of Federalism (10 minutes)', 'Federalism is a system in which powers are shared between a central government and component units by the constitution.', [
        'Exclusive List: defence, currency, foreign affairs',
        'Concurrent List: education, health, agriculture',
        'Residual matters: chieftaincy, local markets',
      ]),
      slide('Reasons for Federalism in Nigeria (15 minutes)', 'Why did Nigeria adopt a federal system in 1954?', [
        'Size of the country',
        'Ethnic and religious diversity',
        'Fear of domination by the majority groups',
        'The Lyttleton Constitution of 1954',
      ]),
      slide('Evaluation (10 minutes)', 'Answer in your notebook:', ['1. What is federalism?', '2. Give two items on the Exclusive List.']),
      slide('Assignment', 'Compare federalism with the unitary system of government in five points.'),
    ]),
    objectives: numbered('Define federalism', 'State four features of a federal system', 'Explain why Nigeria adopted federalism'),
    rows: [
      stage('Introduction', 5, 'Nigeria has 36 states and the FCT, each with its own government.'),
      stage('Meaning of Federalism', 10, 'Federalism is a system in which powers are shared between a central government and component units by the constitution.',
        'Exclusive List: defence, currency, foreign affairs', 'Concurrent List: education, health, agriculture', 'Residual matters: chieftaincy, local markets'),
      stage('Reasons for Federalism in Nigeria', 15, 'Why did Nigeria adopt a federal system in 1954?', 'Size of the country', 'Ethnic and religious diversity',
        'Fear of domination by the majority groups', 'The Lyttleton Constitution of 1954'),
      stage('Evaluation', 10, 'Answer in your notebook:', '1. What is federalism?', '2. Give two items on the Exclusive List.'),
    ],
    inNoRow: ['Compare federalism with the unitary system of government in five points.'],
  }),

  note({
    name: 'Economics, SS 2, price elasticity of demand: slides with a time key each and LaTeX in the equation fields',
    reply: json({
      title: 'Price Elasticity of Demand',
      subject: 'Economics',
      classLevel: 'SS2',
      mode: 'slideshow',
      slides: [
        { title: 'Recap', time: '5 mins', body: 'The law of demand: the higher the price, the lower the quantity demanded.', bullets: [], equation: '', narration: '' },
        { title: 'What is Elasticity?', time: '10 mins', body: 'Price elasticity of demand measures how much quantity demanded responds to a change in price.', bullets: ['Elastic: PED > 1', 'Inelastic: PED < 1', 'Unitary: PED = 1'], equation: 'PED = \\frac{\\%\\Delta Q}{\\%\\Delta P}', narration: '' },
        { title: 'Worked Example', time: '12 mins', body: 'The price of garri rose from ₦500 to ₦550 per mudu, and the quantity bought fell from 200 to 150 mudu.', bullets: ['% change in price = 50 ÷ 500 × 100 = 10%', '% change in quantity = 50 ÷ 200 × 100 = 25%'], equation: 'PED = \\frac{25\\%}{10\\%} = 2.5', narration: 'Since 2.5 is greater than 1, demand for garri here is elastic.' },
        { title: 'Factors Affecting Elasticity', time: '8 mins', body: '', bullets: ['Availability of substitutes', 'Proportion of income spent', 'Necessity or luxury', 'Time'], equation: '', narration: '' },
        { title: 'Class Work', time: '5 mins', body: 'Price of bread rose from ₦1,000 to ₦1,200; quantity fell from 50 to 45 loaves. Calculate PED and say if it is elastic.', bullets: [], equation: '', narration: '' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Recap', 5, 'The law of demand: the higher the price, the lower the quantity demanded.'),
      withEquation(stage('What is Elasticity?', 10, 'Price elasticity of demand measures how much quantity demanded responds to a change in price.',
        'Elastic: PED > 1', 'Inelastic: PED < 1', 'Unitary: PED = 1'), 'PED = %ΔQ/%ΔP'),
      withEquation(stage('Worked Example', 12, 'The price of garri rose from ₦500 to ₦550 per mudu, and the quantity bought fell from 200 to 150 mudu.',
        '% change in price = 50 ÷ 500 × 100 = 10%', '% change in quantity = 50 ÷ 200 × 100 = 25%', 'Since 2.5 is greater than 1, demand for garri here is elastic.'),
      'PED = 25%/10% = 2.5'),
      stage('Factors Affecting Elasticity', 8, 'Availability of substitutes', 'Proportion of income spent', 'Necessity or luxury', 'Time'),
      stage('Class Work', 5, 'Price of bread rose from ₦1,000 to ₦1,200; quantity fell from 50 to 45 loaves. Calculate PED and say if it is elastic.'),
    ],
  }),

  note({
    name: 'Igbo, JSS 1, counting one to twenty: narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'Ọnụọgụgụ n\'Igbo', 'Igbo Language', 'JSS 1', [
      segment('Chart: Ọnụọgụgụ 1 ruo 5', 'Taa, anyị ga-amụ ọnụọgụgụ n\'asụsụ Igbo. Gụọ soro m.', ['otu (1), abụọ (2), atọ (3), anọ (4), ise (5)'], ['otu', 'ise']),
      segment('Chart: Ọnụọgụgụ 6 ruo 10', 'Ugbu a, ka anyị gaa n\'ihu.', ['isii (6), asaa (7), asatọ (8), itoolu (9), iri (10)'], ['iri']),
      segment('Chart: Ọnụọgụgụ 11 ruo 20', 'Mgbe iri gachara, anyị na-agbakwụnye "na".', ['iri na otu (11), iri na abụọ (12)', 'iri abụọ (20)'], ['iri na']),
      segment('Seeds on a tray for counting', 'Each pupil counts ten seeds aloud in Igbo, then groups them in twos.', ['Gụọ mkpụrụ osisi iri', 'abụọ + atọ = ise'], []),
      segment('Nwale (Evaluation)', 'Dee ọnụọgụgụ ndị a n\'Igbo: 4, 9, 13, 20.', [], []),
    ]),
    objectives: null,
    rows: [
      stage('Chart: Ọnụọgụgụ 1 ruo 5', null, 'Taa, anyị ga-amụ ọnụọgụgụ n\'asụsụ Igbo. Gụọ soro m.', 'otu (1), abụọ (2), atọ (3), anọ (4), ise (5)'),
      stage('Chart: Ọnụọgụgụ 6 ruo 10', null, 'isii (6), asaa (7), asatọ (8), itoolu (9), iri (10)'),
      stage('Chart: Ọnụọgụgụ 11 ruo 20', null, 'Mgbe iri gachara, anyị na-agbakwụnye "na".', 'iri na otu (11), iri na abụọ (12)', 'iri abụọ (20)'),
      stage('Seeds on a tray for counting', null, 'Each pupil counts ten seeds aloud in Igbo, then groups them in twos.', 'Gụọ mkpụrụ osisi iri', 'abụọ + atọ = ise'),
      stage('Nwale (Evaluation)', null, 'Dee ọnụọgụgụ ndị a n\'Igbo: 4, 9, 13, 20.'),
    ],
  }),

  note({
    name: 'Social Studies, Primary 3, the family: narrated segments with their own titles and a minutes number',
    reply: json({
      title: 'My Family',
      subject: 'Social Studies',
      classLevel: 'Primary 3',
      mode: 'narrated',
      segments: [
        { title: 'Meeting the family', minutes: 5, visual: 'Picture of a father, mother and three children in front of a house', narration: 'Look at this picture. Who can you see? This is a family.', keyPoints: ['A family is a group of people related by blood or marriage.'], highlightTerms: ['family'], duration: 8000 },
        { title: 'Types of family', minutes: 10, visual: 'Two pictures side by side', narration: 'Some families are small and some are big.', keyPoints: ['Nuclear family: father, mother and children', 'Extended family: grandparents, uncles, aunts and cousins too'], highlightTerms: ['nuclear', 'extended'], duration: 8000 },
        { title: 'Members and their duties', minutes: 10, visual: 'Family tree drawn on cardboard', narration: 'Father provides, mother cares, children obey and help at home.', keyPoints: ['We must respect our parents and elders.'], highlightTerms: [], duration: 8000 },
        { title: 'Drawing my family', minutes: 10, visual: 'Pupils drawing in their books', narration: 'Draw your own family and write the name of each person under the drawing.', keyPoints: [], highlightTerms: [], duration: 8000 },
        { title: 'Let us sing', minutes: 5, visual: 'Class singing', narration: 'Sing "I love my family" together and clap.', keyPoints: [], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Meeting the family', 5, 'Look at this picture. Who can you see? This is a family.', 'A family is a group of people related by blood or marriage.'),
      stage('Types of family', 10, 'Nuclear family: father, mother and children', 'Extended family: grandparents, uncles, aunts and cousins too'),
      stage('Members and their duties', 10, 'Father provides, mother cares, children obey and help at home.', 'We must respect our parents and elders.'),
      stage('Drawing my family', 10, 'Draw your own family and write the name of each person under the drawing.'),
      stage('Let us sing', 5, 'Sing "I love my family" together and clap.'),
    ],
  }),

  note({
    name: 'History, SS 1, the trans-Saharan trade: numbered slide titles with minutes in the body line, objectives and references slides',
    reply: lesson('slideshow', 'The Trans-Saharan Trade', 'History', 'SS 1', [
      slide('Slide 1: Objectives', 'Students should be able to: 1. locate the trade routes 2. name the goods traded 3. explain the effects of the trade on West Africa'),
      slide('Slide 2: Origins of the Trade', 'Time: 10 minutes\nThe trade linked West Africa with North Africa across the Sahara from about the 8th century.', [
        'Camels, the "ships of the desert", made the journey possible.',
        'Berber and Arab merchants led the caravans.',
      ]),
      slide('Slide 3: Routes and Goods', 'Time: 10 minutes', [
        'Routes: Tripoli–Fezzan–Kano; Tunis–Ghadames–Timbuktu',
        'From the south: gold, kola nuts, slaves, ivory',
        'From the north: salt, horses, cloth, books',
      ]),
      slide('Slide 4: Effects on West Africa', 'Time: 15 minutes', [
        'Spread of Islam and Arabic learning',
        'Rise of cities like Kano, Katsina and Timbuktu',
        'Growth of the empires of Ghana, Mali and Songhai',
      ], 'Let each group present one effect.'),
      slide('Slide 5: Evaluation', 'Time: 5 minutes\nName three goods from the north and say why camels were important.'),
      slide('Slide 6: References', 'Ajayi & Crowder, History of West Africa Vol. 1; Nigerian Secondary Schools History Book 1'),
    ]),
    objectives: numbered('locate the trade routes', 'name the goods traded', 'explain the effects of the trade on West Africa'),
    rows: [
      stage('Origins of the Trade', 10, 'The trade linked West Africa with North Africa across the Sahara from about the 8th century.',
        'Camels, the "ships of the desert", made the journey possible.', 'Berber and Arab merchants led the caravans.'),
      stage('Routes and Goods', 10, 'Routes: Tripoli–Fezzan–Kano; Tunis–Ghadames–Timbuktu', 'From the south: gold, kola nuts, slaves, ivory',
        'From the north: salt, horses, cloth, books'),
      stage('Effects on West Africa', 15, 'Spread of Islam and Arabic learning', 'Rise of cities like Kano, Katsina and Timbuktu',
        'Growth of the empires of Ghana, Mali and Songhai', 'Let each group present one effect.'),
      stage('Evaluation', 5, 'Name three goods from the north and say why camels were important.'),
    ],
    inNoRow: ['Ajayi & Crowder, History of West Africa Vol. 1; Nigerian Secondary Schools History Book 1'],
  }),

  note({
    name: 'Hausa, Primary 5, gaisuwa: fenced slides titled in Hausa with minti for minutes and tone-marked examples',
    reply: lines(
      '```json',
      json({
        title: 'Gaisuwa a Ƙasar Hausa',
        subject: 'Hausa',
        classLevel: 'Primary 5',
        mode: 'slideshow',
        slides: [
          { title: 'Gabatarwa (minti 5)', body: 'Malami zai gai da ɗalibai: "Barka da safiya!"', bullets: ['Ɗalibai su amsa: "Barka kadai, malam."'], equation: '', narration: '' },
          { title: 'Gaisuwar Safiya da Rana (minti 10)', body: '', bullets: ['Ìnā kwānā? — Lāfiyā lau.', 'Barka da rana — Barka kadai.', 'Ìnā gajiya? — Ba gajiya.'], equation: '', narration: 'Ka rubuta alamomin sauti a kan allo.' },
          { title: 'Gaisuwa ga Manya (minti 10)', body: 'Yara maza su durƙusa, yara mata su tsugunna yayin gaisuwa ga manya.', bullets: ['Kada a kira babba da sunansa.'], equation: '', narration: '' },
          { title: 'Aikin Rukuni (minti 10)', body: 'Ɗalibai biyu-biyu su yi gaisuwa ta safiya, rana da yamma.', bullets: [], equation: '', narration: '' },
          { title: 'Tantancewa (minti 5)', body: '1. Yaya ake gaida mutum da safe? 2. Me ƴaƴa mata suke yi idan suna gaida manya?', bullets: [], equation: '', narration: '' },
        ],
      }),
      '```',
    ),
    objectives: null,
    rows: [
      stage('Gabatarwa', 5, 'Malami zai gai da ɗalibai: "Barka da safiya!"', 'Ɗalibai su amsa: "Barka kadai, malam."'),
      stage('Gaisuwar Safiya da Rana', 10, 'Ìnā kwānā? — Lāfiyā lau.', 'Barka da rana — Barka kadai.', 'Ìnā gajiya? — Ba gajiya.'),
      stage('Gaisuwa ga Manya', 10, 'Yara maza su durƙusa, yara mata su tsugunna yayin gaisuwa ga manya.', 'Kada a kira babba da sunansa.'),
      stage('Aikin Rukuni', 10, 'Ɗalibai biyu-biyu su yi gaisuwa ta safiya, rana da yamma.'),
      stage('Tantancewa', 5, '1. Yaya ake gaida mutum da safe? 2. Me ƴaƴa mata suke yi idan suna gaida manya?'),
    ],
  }),

  note({
    name: 'Physical and Health Education, JSS 2, the crouch start: narrated segments with titles and a duration written in minutes',
    reply: json({
      title: 'Sprint Start: The Crouch Start',
      subject: 'Physical and Health Education',
      classLevel: 'JSS 2',
      mode: 'narrated',
      segments: [
        { title: 'Warm-up', duration: '8 minutes', visual: 'Students jogging round the field', narration: 'Jog two laps, then stretch the hamstrings, calves and arms.', keyPoints: ['Warming up prevents injury.'], highlightTerms: [] },
        { title: 'The three commands', duration: '10 minutes', visual: 'Diagram of an athlete in the blocks', narration: 'The starter says "On your marks", then "Set", then fires the gun.', keyPoints: ['On your marks: knees down, hands behind the line', 'Set: hips slightly higher than shoulders', 'Go: drive forward with short fast steps'], highlightTerms: ['crouch start'] },
        { title: 'Practice in lanes', duration: '15 minutes', visual: 'Six lanes marked with lime', narration: 'In groups of six, practise the start and run 30 metres.', keyPoints: ['A false start means a warning; two means disqualification.'], highlightTerms: [] },
        { title: 'Cool-down and questions', duration: '7 minutes', visual: 'Students sitting under a tree', narration: 'Walk slowly, breathe deeply, then answer: why must hips be higher than shoulders at "Set"?', keyPoints: [], highlightTerms: [] },
      ],
    }),
    objectives: null,
    rows: [
      stage('Warm-up', 8, 'Jog two laps, then stretch the hamstrings, calves and arms.', 'Warming up prevents injury.'),
      stage('The three commands', 10, 'The starter says "On your marks", then "Set", then fires the gun.', 'On your marks: knees down, hands behind the line',
        'Set: hips slightly higher than shoulders', 'Go: drive forward with short fast steps'),
      stage('Practice in lanes', 15, 'In groups of six, practise the start and run 30 metres.', 'A false start means a warning; two means disqualification.'),
      stage('Cool-down and questions', 7, 'Walk slowly, breathe deeply, then answer: why must hips be higher than shoulders at "Set"?'),
    ],
  }),

  note({
    name: 'Commerce, SS 1, the cheque: untimed slides with a table in a body, a plain equation and minutes said only in narration',
    reply: lesson('slideshow', 'Banking: The Cheque', 'Commerce', 'SS 1', [
      slide('What is a Cheque?', 'A cheque is a written order by a customer (drawer) to his bank (drawee) to pay a stated sum to a named person (payee).', [], 'Spend about ten minutes here and show a real cheque leaf.'),
      slide('Parties to a Cheque', '| Party | Who | Example |\n|---|---|---|\n| Drawer | writes the cheque | Mr Okafor |\n| Drawee | the bank | First Bank |\n| Payee | receives the money | Bisi Stores |'),
      slide('Types of Cheque', '', ['Open cheque: can be cashed over the counter', 'Crossed cheque: must be paid into an account', 'Stale cheque: more than 6 months old', 'Dishonoured cheque: returned unpaid']),
      slide('Calculating a Balance', 'Mr Okafor had ₦250,000 and wrote a cheque of ₦75,500 to Bisi Stores.', [], '', 'Balance = ₦250,000 − ₦75,500 = ₦174,500'),
      slide('Class Activity', 'Fill a specimen cheque for ₦12,750 payable to Ade Ventures and cross it.'),
    ]),
    objectives: null,
    rows: [
      stage('What is a Cheque?', null, 'A cheque is a written order by a customer (drawer) to his bank (drawee) to pay a stated sum to a named person (payee).'),
      stage('Parties to a Cheque', null, 'writes the cheque', 'Mr Okafor', 'First Bank', 'receives the money', 'Bisi Stores'),
      stage('Types of Cheque', null, 'Open cheque: can be cashed over the counter', 'Crossed cheque: must be paid into an account',
        'Stale cheque: more than 6 months old', 'Dishonoured cheque: returned unpaid'),
      withEquation(stage('Calculating a Balance', null, 'Mr Okafor had ₦250,000 and wrote a cheque of ₦75,500 to Bisi Stores.'), 'Balance = ₦250,000 − ₦75,500 = ₦174,500'),
      stage('Class Activity', null, 'Fill a specimen cheque for ₦12,750 payable to Ade Ventures and cross it.'),
    ],
  }),

  note({
    name: 'Agricultural Science, SS 2, farm records and accounts: slides with a duration_minutes key, a profit working and a LaTeX equation',
    reply: json({
      title: 'Farm Records and Accounts',
      subject: 'Agricultural Science',
      classLevel: 'SS 2',
      mode: 'slideshow',
      slides: [
        { title: 'Why keep farm records?', duration_minutes: 5, body: 'Records help a farmer plan, know his profit or loss, get loans and pay tax.', bullets: [], equation: '', narration: '' },
        { title: 'Types of farm records', duration_minutes: 10, body: '', bullets: ['Inventory record', 'Farm diary', 'Production record', 'Sales and purchases records', 'Labour record'], equation: '', narration: '' },
        { title: 'Profit and loss', duration_minutes: 15, body: 'Mallam Sani sold 400 crates of eggs at ₦3,500 each. Feed cost ₦650,000, drugs ₦80,000 and labour ₦120,000.', bullets: ['Revenue = 400 × ₦3,500 = ₦1,400,000', 'Total cost = ₦650,000 + ₦80,000 + ₦120,000 = ₦850,000', 'Profit = ₦1,400,000 − ₦850,000 = ₦550,000'], equation: '\\text{Profit} = \\text{Revenue} - \\text{Cost}', narration: '' },
        { title: 'Exercise', duration_minutes: 10, body: 'A farmer spent ₦300,000 on a maize farm and sold the harvest for ₦270,000. Find the profit or loss.', bullets: [], equation: '', narration: '' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Why keep farm records?', 5, 'Records help a farmer plan, know his profit or loss, get loans and pay tax.'),
      stage('Types of farm records', 10, 'Inventory record', 'Farm diary', 'Production record', 'Sales and purchases records', 'Labour record'),
      withEquation(stage('Profit and loss', 15, 'Mallam Sani sold 400 crates of eggs at ₦3,500 each. Feed cost ₦650,000, drugs ₦80,000 and labour ₦120,000.',
        'Revenue = 400 × ₦3,500 = ₦1,400,000', 'Total cost = ₦650,000 + ₦80,000 + ₦120,000 = ₦850,000', 'Profit = ₦1,400,000 − ₦850,000 = ₦550,000'),
      'Profit = Revenue - Cost'),
      stage('Exercise', 10, 'A farmer spent ₦300,000 on a maize farm and sold the harvest for ₦270,000. Find the profit or loss.'),
    ],
  }),

  note({
    name: 'Music, JSS 1, Nigerian musical instruments: a 30-minute narrated lesson whose visuals are numbered headings with minutes',
    chosen: 30,
    reply: lesson('narrated', 'Traditional Musical Instruments of Nigeria', 'Music', 'JSS 1', [
      segment('Segment 1: Sounds around us (5 mins)', 'Listen: the talking drum can copy the tones of Yoruba speech.', ['Dùndún is the Yoruba talking drum.'], ['dùndún']),
      segment('Segment 2: Classes of instruments (10 mins)', 'Instruments are grouped by how they make sound.', [
        'Idiophones – sound from the body: ogene, ichaka, shekere',
        'Membranophones – a skin is struck: dùndún, bata, kalangu',
        'Aerophones – air is blown: algaita, kakaki, oja',
        'Chordophones – strings: goje, molo',
      ], ['idiophones', 'membranophones']),
      segment('Segment 3: Play along (10 mins)', 'Keep a steady beat while the class sings "Ise Oluwa".', [], []),
      segment('Segment 4: Quiz (5 mins)', 'Which class does the kakaki belong to? Name one chordophone from the north.', [], []),
    ]),
    objectives: null,
    rows: [
      stage('Sounds around us', 5, 'Listen: the talking drum can copy the tones of Yoruba speech.', 'Dùndún is the Yoruba talking drum.'),
      stage('Classes of instruments', 10, 'Instruments are grouped by how they make sound.', 'Idiophones – sound from the body: ogene, ichaka, shekere',
        'Membranophones – a skin is struck: dùndún, bata, kalangu', 'Aerophones – air is blown: algaita, kakaki, oja', 'Chordophones – strings: goje, molo'),
      stage('Play along', 10, 'Keep a steady beat while the class sings "Ise Oluwa".'),
      stage('Quiz', 5, 'Which class does the kakaki belong to? Name one chordophone from the north.'),
    ],
  }),
];
