// Lesson notes as the teaching assistant's slideshows and narrated segments, in subjects other than mathematics and
// the sciences, Primary 1 to SS3. They were written, with what a teacher reads in each, without a look at how the
// planner reads answers, and are kept as a regression set for that reading.

import { type CorpusNote, json, lesson, note, numbered, segment, slide, stage, withEquation } from '../kit';

export const SLIDE_NOTES_17: CorpusNote[] = [
  note({
    name: 'English Language, JSS 1, kinds of nouns: slides, an objectives slide, minutes in the slide titles',
    reply: lesson('slideshow', 'Nouns and Their Kinds', 'English Language', 'JSS 1', [
      slide('Learning Objectives', 'At the end of the lesson, students should be able to:', [
        'define a noun',
        'identify common, proper, collective and abstract nouns in sentences',
        'use capital letters correctly with proper nouns',
      ], 'Here is what we will achieve today.'),
      slide('Introduction (5 minutes)', 'Look around the classroom and name five things you can see.', [], 'Teacher writes the pupils\' answers on the board.'),
      slide('What Is a Noun? (8 minutes)', 'A noun is the name of a person, animal, place, thing or idea.', [
        'Person: Chidinma, teacher, farmer',
        'Place: Kano, market, school',
        'Thing or idea: chair, kindness',
      ]),
      slide('Kinds of Nouns (12 minutes)', '', [
        'Proper noun: a particular name, always begins with a capital letter – Lagos, Aisha, River Niger',
        'Common noun: a general name – city, girl, river',
        'Collective noun: a group – a flock of sheep, a bunch of keys',
        'Abstract noun: what we cannot touch – honesty, joy, freedom',
      ]),
      slide('Class Activity (10 minutes)', 'Underline the nouns and say the kind of each.', [
        'The team from Enugu showed great courage.',
        'Mr. Bello bought a herd of cattle at the market.',
      ]),
      slide('Evaluation (5 minutes)', 'Give two examples each of collective and abstract nouns.'),
    ]),
    objectives: numbered(
      'define a noun',
      'identify common, proper, collective and abstract nouns in sentences',
      'use capital letters correctly with proper nouns',
    ),
    rows: [
      stage('Introduction', 5, 'Look around the classroom and name five things you can see.', 'Teacher writes the pupils\' answers on the board.'),
      stage('What Is a Noun?', 8, 'A noun is the name of a person, animal, place, thing or idea.', 'Person: Chidinma, teacher, farmer', 'Place: Kano, market, school', 'Thing or idea: chair, kindness'),
      stage('Kinds of Nouns', 12,
        'Proper noun: a particular name, always begins with a capital letter – Lagos, Aisha, River Niger',
        'Common noun: a general name – city, girl, river',
        'Collective noun: a group – a flock of sheep, a bunch of keys',
        'Abstract noun: what we cannot touch – honesty, joy, freedom'),
      stage('Class Activity', 10, 'Underline the nouns and say the kind of each.', 'The team from Enugu showed great courage.', 'Mr. Bello bought a herd of cattle at the market.'),
      stage('Evaluation', 5, 'Give two examples each of collective and abstract nouns.'),
    ],
    inNoRow: ['At the end of the lesson, students should be able to:'],
  }),

  note({
    name: 'Financial Accounting, SS2, the accounting equation: slides numbered "Slide n:", equations in LaTeX, no minutes',
    reply: lesson('slideshow', 'The Accounting Equation', 'Financial Accounting', 'SS2', [
      slide('Slide 1: Introduction', 'Every business owns things and owes things. The accounting equation shows how they balance.', [], 'Ask: where did the money to start your mother\'s shop come from?'),
      slide('Slide 2: The Equation', 'What a business owns is financed by the owner and by outsiders.', [
        'Assets: what the business owns',
        'Liabilities: what the business owes to outsiders',
        'Capital: what the business owes to the owner',
      ], '', 'Assets = Liabilities + Capital'),
      slide('Slide 3: Rearranging', 'The equation can be rearranged to find any missing item.', [], '', 'Capital = Assets - Liabilities'),
      slide('Slide 4: Worked Example', 'Musa starts a provision store with ₦380,000 of his own money and a bank loan of ₦120,000.', [
        'Assets = ₦380,000 + ₦120,000 = ₦500,000',
        'He buys goods on credit for ₦45,000: assets rise to ₦545,000 and liabilities to ₦165,000',
        '₦545,000 = ₦165,000 + ₦380,000',
      ], 'Show that both sides still balance.', '\\text{₦}500{,}000 = \\text{₦}120{,}000 + \\text{₦}380{,}000'),
      slide('Slide 5: Exercise', 'A business has assets of ₦900,000 and liabilities of ₦275,000. Find the capital.'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, 'Every business owns things and owes things. The accounting equation shows how they balance.'),
      withEquation(stage('The Equation', null, 'What a business owns is financed by the owner and by outsiders.', 'Assets: what the business owns', 'Liabilities: what the business owes to outsiders', 'Capital: what the business owes to the owner'),
        'Assets = Liabilities + Capital'),
      withEquation(stage('Rearranging', null, 'The equation can be rearranged to find any missing item.'), 'Capital = Assets - Liabilities'),
      withEquation(stage('Worked Example', null,
        'Musa starts a provision store with ₦380,000 of his own money and a bank loan of ₦120,000.',
        'Assets = ₦380,000 + ₦120,000 = ₦500,000',
        'He buys goods on credit for ₦45,000: assets rise to ₦545,000 and liabilities to ₦165,000',
        '₦545,000 = ₦165,000 + ₦380,000'), '₦500,000 = ₦120,000 + ₦380,000'),
      stage('Exercise', null, 'A business has assets of ₦900,000 and liabilities of ₦275,000. Find the capital.'),
    ],
  }),

  note({
    name: 'Hausa, Primary 3, gaisuwa (greetings): narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'Gaisuwa da Ban Kwana', 'Hausa', 'Primary 3', [
      segment('Hoton yaro yana gaida mahaifinsa da safe',
        'Barkanku da safiya, yara! Yau za mu koyi yadda ake gaisuwa a ƙasar Hausa. Idan ka tashi da safe, kana cewa "Ina kwana?"',
        ['Ina kwana? – Lafiya lau.', 'Yaro yana durƙusawa idan yana gaida babba.'], ['Ina kwana']),
      segment('Rana tana haskawa a tsakar rana',
        'Da rana kuma, muna cewa "Ina wuni?" Amsar ita ce "Lafiya lau." Da yamma kuma "Barka da yamma."',
        ['Ina wuni? – Lafiya lau.', 'Barka da yamma. – Barka kaɗai.'], ['Ina wuni']),
      segment('Yara biyu suna ban kwana a ƙofar makaranta',
        'Idan za mu rabu, muna cewa "Sai an jima" ko "Sai gobe." Kada ka manta da ladabi.',
        ['Sai an jima.', 'Sai gobe, Allah ya kai mu.', 'Mu kwana lafiya.']),
      segment('Tambayoyi a kan allo',
        'Yanzu ku amsa: me kake cewa wa malaminka da ƙarfe goma na safe? Me kuke cewa idan kuna barin makaranta?',
        ['Me ake cewa da safe?', 'Me ake cewa da yamma?']),
    ]),
    objectives: null,
    rows: [
      stage('Hoton yaro yana gaida mahaifinsa da safe', null,
        'Barkanku da safiya, yara! Yau za mu koyi yadda ake gaisuwa a ƙasar Hausa. Idan ka tashi da safe, kana cewa "Ina kwana?"',
        'Ina kwana? – Lafiya lau.', 'Yaro yana durƙusawa idan yana gaida babba.'),
      stage('Rana tana haskawa a tsakar rana', null,
        'Da rana kuma, muna cewa "Ina wuni?" Amsar ita ce "Lafiya lau." Da yamma kuma "Barka da yamma."',
        'Ina wuni? – Lafiya lau.', 'Barka da yamma. – Barka kaɗai.'),
      stage('Yara biyu suna ban kwana a ƙofar makaranta', null,
        'Idan za mu rabu, muna cewa "Sai an jima" ko "Sai gobe." Kada ka manta da ladabi.',
        'Sai an jima.', 'Sai gobe, Allah ya kai mu.', 'Mu kwana lafiya.'),
      stage('Tambayoyi a kan allo', null,
        'Yanzu ku amsa: me kake cewa wa malaminka da ƙarfe goma na safe? Me kuke cewa idan kuna barin makaranta?',
        'Me ake cewa da safe?', 'Me ake cewa da yamma?'),
    ],
  }),

  note({
    name: 'Government, SS3, electoral systems: narrated segments with titles and a time key of their own',
    reply: json({
      title: 'Electoral Systems',
      subject: 'Government',
      classLevel: 'SS3',
      mode: 'narrated',
      objectives: ['Explain the simple majority (first-past-the-post) system', 'Describe proportional representation', 'Compare the two-ballot system with the simple majority system'],
      segments: [
        { title: 'Introduction', time: '5 mins', visual: 'Photo of voters queuing at a polling unit', narration: 'In 2023 Nigerians voted for a president, governors and legislators. How were the winners decided?', keyPoints: ['An electoral system turns votes into seats.'], highlightTerms: ['electoral system'], duration: 8000 },
        { title: 'Simple Majority System', time: '10 mins', visual: 'Bar chart of votes for three candidates', narration: 'The candidate with the highest number of votes wins, even without half of the votes.', keyPoints: ['Used for most Nigerian elections', 'Candidate A: 45%, B: 35%, C: 20% – A wins'], highlightTerms: ['first-past-the-post'], duration: 8000 },
        { title: 'Proportional Representation', time: '10 mins', visual: 'Pie chart of party votes and a parliament of 100 seats', narration: 'Parties get seats in proportion to their votes. A party with 30% of the votes gets about 30 of 100 seats.', keyPoints: ['Party list system', 'Used in South Africa and Israel'], highlightTerms: [], duration: 8000 },
        { title: 'The Two-Ballot System', time: '8 mins', visual: 'Two ballot papers side by side', narration: 'If no candidate meets the requirement, a second round is held between the two leading candidates.', keyPoints: ['Nigerian presidential run-off: a candidate needs the highest votes and 25% in two-thirds of the states'], highlightTerms: ['run-off'], duration: 8000 },
        { title: 'Evaluation', time: '7 mins', visual: 'Question card', narration: 'State two advantages and two disadvantages of proportional representation.', keyPoints: [], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: numbered('Explain the simple majority (first-past-the-post) system', 'Describe proportional representation', 'Compare the two-ballot system with the simple majority system'),
    rows: [
      stage('Introduction', 5, 'In 2023 Nigerians voted for a president, governors and legislators. How were the winners decided?', 'An electoral system turns votes into seats.'),
      stage('Simple Majority System', 10, 'The candidate with the highest number of votes wins, even without half of the votes.', 'Used for most Nigerian elections', 'Candidate A: 45%, B: 35%, C: 20% – A wins'),
      stage('Proportional Representation', 10, 'Parties get seats in proportion to their votes. A party with 30% of the votes gets about 30 of 100 seats.', 'Party list system', 'Used in South Africa and Israel'),
      stage('The Two-Ballot System', 8, 'If no candidate meets the requirement, a second round is held between the two leading candidates.', 'Nigerian presidential run-off: a candidate needs the highest votes and 25% in two-thirds of the states'),
      stage('Evaluation', 7, 'State two advantages and two disadvantages of proportional representation.'),
    ],
  }),

  note({
    name: 'Music, JSS 2, time signatures: slides with fraction equations in LaTeX and "(n mins)" in titles',
    reply: lesson('slideshow', 'Time Signatures', 'Music (Cultural and Creative Arts)', 'JSS 2', [
      slide('Revision of Note Values (5 mins)', 'Clap the note values after me.', [
        '1 semibreve = 2 minims = 4 crotchets',
        '1 crotchet = 2 quavers',
      ], 'Teacher claps, students repeat.'),
      slide('What Is a Time Signature? (10 mins)', 'Two numbers at the beginning of the stave. The top number shows how many beats are in a bar; the bottom number shows the kind of beat.', [
        'Bottom number 4 = crotchet beat',
        'Bottom number 2 = minim beat',
      ], '', '\\frac{3}{4}'),
      slide('Simple Time (10 mins)', 'In 2/4, 3/4 and 4/4 each beat divides into two.', [
        '2/4 – march: "Left, right"',
        '3/4 – waltz',
        '4/4 – common time, written as C',
      ], 'Sing "Bobo waka" and clap on the first beat of each bar.'),
      slide('Group Work (10 mins)', 'Each group writes four bars in 3/4 using crotchets, minims and dotted minims, then claps them.'),
      slide('Evaluation (5 mins)', 'How many crotchets fill one bar of 4/4? Which time signature is used for a waltz?'),
    ]),
    objectives: null,
    rows: [
      stage('Revision of Note Values', 5, 'Clap the note values after me.', '1 semibreve = 2 minims = 4 crotchets', '1 crotchet = 2 quavers', 'Teacher claps, students repeat.'),
      withEquation(stage('What Is a Time Signature?', 10,
        'Two numbers at the beginning of the stave. The top number shows how many beats are in a bar; the bottom number shows the kind of beat.',
        'Bottom number 4 = crotchet beat', 'Bottom number 2 = minim beat'), '3/4'),
      stage('Simple Time', 10, 'In 2/4, 3/4 and 4/4 each beat divides into two.', '2/4 – march: "Left, right"', '3/4 – waltz', '4/4 – common time, written as C', 'Sing "Bobo waka" and clap on the first beat of each bar.'),
      stage('Group Work', 10, 'Each group writes four bars in 3/4 using crotchets, minims and dotted minims, then claps them.'),
      stage('Evaluation', 5, 'How many crotchets fill one bar of 4/4? Which time signature is used for a waltz?'),
    ],
  }),

  note({
    name: 'Security Education, Primary 5, stranger danger: narrated segments titled, minutes in the narration only',
    reply: lesson('narrated', 'Stranger Danger', 'Security Education', 'Primary 5', [
      { title: 'Story: Tobi and the Kind Stranger', visual: 'Cartoon of a man offering sweets to a boy at the school gate', narration: 'Tobi was waiting for his mother when a man offered him sweets and a ride home. What should Tobi do? Let us think about it for 2 minutes.', keyPoints: ['Never collect gifts from strangers', 'Never enter a stranger\'s car'], highlightTerms: ['stranger'], duration: 9000 },
      { title: 'Who Is a Stranger?', visual: 'Faces of people: some known, some unknown', narration: 'A stranger is anybody you do not know well, even if the person is friendly or knows your name.', keyPoints: ['Strangers can look nice', 'A person who knows your name is not always a friend'], highlightTerms: [], duration: 9000 },
      { title: 'The Safety Rules: No, Go, Tell', visual: 'Three road signs: NO, GO, TELL', narration: 'Say NO loudly, GO away quickly to a safe place, and TELL a trusted adult.', keyPoints: ['Say NO', 'GO to a safe place', 'TELL your teacher or parent'], highlightTerms: ['No, Go, Tell'], duration: 9000 },
      { title: 'Role Play', visual: 'Pupils acting in front of the class', narration: 'Two pupils act as stranger and child. The class shouts the safety rule the child should use.', keyPoints: [], highlightTerms: [], duration: 9000 },
      { title: 'Quick Check', visual: 'Question marks', narration: 'What are the three safety rules? Name two trusted adults in your school.', keyPoints: [], highlightTerms: [], duration: 9000 },
    ]),
    objectives: null,
    rows: [
      stage('Story: Tobi and the Kind Stranger', null,
        'Tobi was waiting for his mother when a man offered him sweets and a ride home. What should Tobi do? Let us think about it for 2 minutes.',
        'Never collect gifts from strangers', 'Never enter a stranger\'s car'),
      stage('Who Is a Stranger?', null, 'A stranger is anybody you do not know well, even if the person is friendly or knows your name.', 'Strangers can look nice', 'A person who knows your name is not always a friend'),
      stage('The Safety Rules: No, Go, Tell', null, 'Say NO loudly, GO away quickly to a safe place, and TELL a trusted adult.', 'Say NO', 'GO to a safe place', 'TELL your teacher or parent'),
      stage('Role Play', null, 'Two pupils act as stranger and child. The class shouts the safety rule the child should use.'),
      stage('Quick Check', null, 'What are the three safety rules? Name two trusted adults in your school.'),
    ],
  }),

  note({
    name: 'Social Studies, Primary 1, my family: slides in a code fence with chatter before and after, objectives in the body',
    reply: [
      'Sure! Here is a simple slideshow lesson for Primary 1 pupils on "My Family".',
      '```',
      lesson('slideshow', 'My Family', 'Social Studies', 'Primary 1', [
        slide('Objectives', 'Pupils should be able to:\n1. say the members of their family\n2. name what each member of the family does\n3. draw their family'),
        slide('Song Time – 5 mins', 'Sing together: "Daddy, Mummy, brother, sister, we are one family!"', [], 'Clap along with the song.'),
        slide('Members of the Family – 10 mins', 'A family is a group of people related by blood or marriage.', ['Father', 'Mother', 'Brothers and sisters', 'Grandparents, uncles, aunties and cousins']),
        slide('What Each Member Does – 10 mins', '', ['Father and mother provide food, clothes and school fees', 'Children run errands and obey their parents', 'Grandma tells us stories at night']),
        slide('Drawing – 10 mins', 'Pupils draw their family and show it to the class.'),
        slide('Evaluation – 5 mins', 'Who is the head of your family? Name one thing your mother does for you.'),
      ]),
      '```',
      'I hope this helps your class! Let me know if you want it in narrated form.',
    ].join('\n'),
    objectives: numbered('say the members of their family', 'name what each member of the family does', 'draw their family'),
    rows: [
      stage('Song Time', 5, 'Sing together: "Daddy, Mummy, brother, sister, we are one family!"', 'Clap along with the song.'),
      stage('Members of the Family', 10, 'A family is a group of people related by blood or marriage.', 'Father', 'Mother', 'Brothers and sisters', 'Grandparents, uncles, aunties and cousins'),
      stage('What Each Member Does', 10, 'Father and mother provide food, clothes and school fees', 'Children run errands and obey their parents', 'Grandma tells us stories at night'),
      stage('Drawing', 10, 'Pupils draw their family and show it to the class.'),
      stage('Evaluation', 5, 'Who is the head of your family? Name one thing your mother does for you.'),
    ],
    inNoRow: ['Pupils should be able to:'],
  }),

  note({
    name: 'Computer Studies, JSS 1, parts of a computer: slides with materials and assignment slides, minutes in a slide field',
    reply: json({
      title: 'Parts of a Computer',
      subject: 'Computer Studies',
      classLevel: 'JSS 1',
      mode: 'slideshow',
      slides: [
        { title: 'Instructional Materials', body: 'A desktop computer, a chart of the parts of a computer, a keyboard and a mouse.', bullets: [], equation: '', narration: '', duration: 5000 },
        { title: 'Introduction', minutes: 5, body: 'A computer is an electronic machine that accepts data, processes it and gives out information.', bullets: [], equation: '', narration: 'Who has used a computer before?', duration: 6000 },
        { title: 'The System Unit', minutes: 10, body: 'The box that holds the brain of the computer.', bullets: ['CPU (Central Processing Unit)', 'RAM and hard disk', 'Power supply'], equation: '', narration: '', duration: 6000 },
        { title: 'Input and Output Devices', minutes: 12, body: '', bullets: ['Input: keyboard, mouse, scanner, microphone', 'Output: monitor, printer, speaker'], equation: '', narration: 'Students come out to touch and name each part.', duration: 6000 },
        { title: 'Hands-on Practice', minutes: 8, body: 'In pairs, students switch on the computer, identify each part and shut it down properly.', bullets: [], equation: '', narration: '', duration: 6000 },
        { title: 'Evaluation', minutes: 5, body: 'List two input devices and two output devices.', bullets: [], equation: '', narration: '', duration: 6000 },
        { title: 'Assignment', body: 'Draw and label a desktop computer in your notebook.', bullets: [], equation: '', narration: '', duration: 5000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'A computer is an electronic machine that accepts data, processes it and gives out information.', 'Who has used a computer before?'),
      stage('The System Unit', 10, 'The box that holds the brain of the computer.', 'CPU (Central Processing Unit)', 'RAM and hard disk', 'Power supply'),
      stage('Input and Output Devices', 12, 'Input: keyboard, mouse, scanner, microphone', 'Output: monitor, printer, speaker', 'Students come out to touch and name each part.'),
      stage('Hands-on Practice', 8, 'In pairs, students switch on the computer, identify each part and shut it down properly.'),
      stage('Evaluation', 5, 'List two input devices and two output devices.'),
    ],
    inNoRow: ['A desktop computer, a chart of the parts of a computer, a keyboard and a mouse.', 'Draw and label a desktop computer in your notebook.'],
  }),
  note({
    name: 'Yoruba, SS2, àṣà ìgbéyàwó (marriage customs): slides titled in Yoruba with English in brackets, an assignment slide in Yoruba, no minutes',
    reply: lesson('slideshow', 'Àṣà Ìgbéyàwó Ní Ilẹ̀ Yorùbá', 'Yoruba Language', 'SS2', [
      slide('Ìfáárà (Introduction)', 'Olùkọ́ yóò béèrè lọ́wọ́ akẹ́kọ̀ọ́ bóyá wọ́n ti lọ sí ibi ìgbéyàwó ìbílẹ̀ rí.', [], 'Ẹ jẹ́ ká sọ̀rọ̀ nípa ìgbéyàwó.'),
      slide('Ìfojúsóde (Courtship)', 'Ọkùnrin yóò rí ọmọbìnrin tí ó wù ú, yóò sì rán alárinà sí ẹbí rẹ̀.', [
        'Alárinà ni ẹni tí ó ń bá wọn ṣe ọ̀rọ̀ láàrin ẹbí méjèèjì.',
        'Ẹbí ọmọbìnrin yóò lọ bèèrè nípa ìwà ẹbí ọkùnrin.',
      ]),
      slide('Ìtọrọ àti Ìdána (Asking and bride price)', '', [
        'Ẹbí ọkùnrin yóò lọ tọrọ ọmọ lọ́wọ́ ẹbí ìyàwó.',
        'Ẹrù ìdána: obì, orógbó, atare, oyin, iṣu àti owó orí ìyàwó',
      ]),
      slide('Ìgbéyàwó (The wedding day)', 'Ìyàwó yóò dọ̀bálẹ̀ kí àwọn òbí rẹ̀, wọn yóò súre fún un, a ó sì sin ín lọ sí ilé ọkọ.', [], 'Ẹkún ìyàwó ni orin tí ìyàwó ń kọ nígbà tí ó ń kúrò nílé.'),
      slide('Ìgbéléwọ̀n (Evaluation)', 'Dáhùn àwọn ìbéèrè wọ̀nyí:', ['Ta ni alárinà?', 'Dárúkọ nǹkan mẹ́ta nínú ẹrù ìdána.']),
      slide('Iṣẹ́ Àṣetiléwá (Assignment)', 'Kọ àròkọ kúkúrú lórí "Ẹkún Ìyàwó".'),
    ]),
    objectives: null,
    rows: [
      stage('Ìfáárà (Introduction)', null, 'Olùkọ́ yóò béèrè lọ́wọ́ akẹ́kọ̀ọ́ bóyá wọ́n ti lọ sí ibi ìgbéyàwó ìbílẹ̀ rí.', 'Ẹ jẹ́ ká sọ̀rọ̀ nípa ìgbéyàwó.'),
      stage('Ìfojúsóde (Courtship)', null, 'Ọkùnrin yóò rí ọmọbìnrin tí ó wù ú, yóò sì rán alárinà sí ẹbí rẹ̀.', 'Alárinà ni ẹni tí ó ń bá wọn ṣe ọ̀rọ̀ láàrin ẹbí méjèèjì.', 'Ẹbí ọmọbìnrin yóò lọ bèèrè nípa ìwà ẹbí ọkùnrin.'),
      stage('Ìtọrọ àti Ìdána (Asking and bride price)', null, 'Ẹbí ọkùnrin yóò lọ tọrọ ọmọ lọ́wọ́ ẹbí ìyàwó.', 'Ẹrù ìdána: obì, orógbó, atare, oyin, iṣu àti owó orí ìyàwó'),
      stage('Ìgbéyàwó (The wedding day)', null, 'Ìyàwó yóò dọ̀bálẹ̀ kí àwọn òbí rẹ̀, wọn yóò súre fún un, a ó sì sin ín lọ sí ilé ọkọ.', 'Ẹkún ìyàwó ni orin tí ìyàwó ń kọ nígbà tí ó ń kúrò nílé.'),
      stage('Ìgbéléwọ̀n (Evaluation)', null, 'Dáhùn àwọn ìbéèrè wọ̀nyí:', 'Ta ni alárinà?', 'Dárúkọ nǹkan mẹ́ta nínú ẹrù ìdána.'),
    ],
    inNoRow: ['Kọ àròkọ kúkúrú lórí "Ẹkún Ìyàwó".'],
  }),
];
