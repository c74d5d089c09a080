// Lesson notes carried as a slideshow of slides or a narrated lesson of segments, in the languages, arts,
// humanities, business and skills subjects, Primary 1 to SS3. They were written without a look at how the planner
// reads a reply, each with what a teacher wants from it set down first, and are kept as a regression set: a slide
// is named by its title, a segment by its title when it has one and else by its visual, and the `duration` of a
// slide or segment is in milliseconds, never lesson minutes.

import { json, lesson, lines, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_9: CorpusNote[] = [
  note({
    name: 'Literature in English, SS2, figures of speech: a slideshow with an objectives slide, titles carrying "(n minutes)" and a references slide',
    reply: lesson('slideshow', 'Figures of Speech', 'Literature in English', 'SS 2', [
      slide('Learning Objectives', 'By the end of the lesson, students should be able to:', [
        'define a figure of speech',
        'identify simile, metaphor, personification and hyperbole in a poem',
        'write one sentence using each figure of speech',
      ], 'Read the objectives to the class.'),
      slide('Introduction (5 minutes)', 'A figure of speech is the use of words in a way that goes beyond their ordinary meaning to create an effect.', [],
        'Ask students: what does it mean when someone says "my father is a lion"?'),
      slide('Simile and Metaphor (10 minutes)', 'A simile compares two things using "like" or "as"; a metaphor compares them directly.', [
        'Simile: Her voice is as sweet as honey.',
        'Metaphor: The classroom was a zoo when the teacher left.',
      ], 'Let students give their own examples.'),
      slide('Personification and Hyperbole (10 minutes)', 'Personification gives human qualities to non-human things; hyperbole is deliberate exaggeration.', [
        'Personification: The wind whispered through the palm trees.',
        'Hyperbole: I have told you a million times to sit down.',
      ]),
      slide('Group Work (10 minutes)', 'In groups of five, find the figures of speech in stanza 2 of "Abiku" by Wole Soyinka and explain their effect.', [], 'Each group leader reports to the class.'),
      slide('Evaluation (5 minutes)', 'Name the figure of speech: (a) The sun smiled on us. (b) He is as tall as a palm tree. (c) I am so hungry I could eat a cow.', []),
      slide('References', 'Exam Focus Literature in English; WAEC Literature syllabus, poetry section', []),
    ]),
    objectives: numbered('define a figure of speech', 'identify simile, metaphor, personification and hyperbole in a poem', 'write one sentence using each figure of speech'),
    rows: [
      stage('Introduction', 5, 'A figure of speech is the use of words in a way that goes beyond their ordinary meaning to create an effect.',
        'Ask students: what does it mean when someone says "my father is a lion"?'),
      stage('Simile and Metaphor', 10, 'A simile compares two things using "like" or "as"; a metaphor compares them directly.', 'Simile: Her voice is as sweet as honey.',
        'Metaphor: The classroom was a zoo when the teacher left.', 'Let students give their own examples.'),
      stage('Personification and Hyperbole', 10, 'Personification gives human qualities to non-human things; hyperbole is deliberate exaggeration.',
        'Personification: The wind whispered through the palm trees.', 'Hyperbole: I have told you a million times to sit down.'),
      stage('Group Work', 10, 'In groups of five, find the figures of speech in stanza 2 of "Abiku" by Wole Soyinka and explain their effect.', 'Each group leader reports to the class.'),
      stage('Evaluation', 5, 'Name the figure of speech: (a) The sun smiled on us. (b) He is as tall as a palm tree. (c) I am so hungry I could eat a cow.'),
    ],
    inNoRow: ['Exam Focus Literature in English; WAEC Literature syllabus, poetry section', 'By the end of the lesson, students should be able to:'],
  }),

  note({
    name: 'Igbo, Primary 4, counting one to twenty (ọnụọgụgụ): a narrated lesson in Igbo whose segments have only visuals, no titles and no minutes',
    reply: lesson('narrated', 'Ọnụọgụgụ site na otu ruo iri abụọ', 'Igbo', 'Primary 4', [
      segment('Chaatị nwere ọnụọgụgụ 1 ruo 10 n\'Igbo na foto oroma', 'Ụmụaka, taa anyị ga-amụ ka esi agụ ọnụọgụgụ n\'asụsụ Igbo. Lee chaatị a.',
        ['otu (1), abụọ (2), atọ (3), anọ (4), ise (5)', 'isii (6), asaa (7), asatọ (8), itoolu (9), iri (10)'], ['otu', 'iri']),
      segment('Onye nkuzi na-egosi mkpịsị aka ya ka ọ na-agụ', 'Gụọ ya na m: otu, abụọ, atọ… Ugbu a, ahịrị nke ọ bụla ga-agụ n\'onwe ya.',
        ['Ụmụaka na-agụ ọnụọgụgụ n\'olu dara ụda', 'Ahịrị ọ bụla na-agụ n\'otu n\'otu']),
      segment('Chaatị nke abụọ: 11 ruo 20', 'Mgbe anyị gafere iri, anyị na-agbakwunye "na" tinyere ọnụọgụgụ ọzọ.',
        ['iri na otu (11), iri na abụọ (12), iri na atọ (13)', 'iri na itoolu (19), iri abụọ (20)'], ['iri na otu', 'iri abụọ']),
      segment('Egwuregwu: ụmụaka guzoro n\'ahịrị na-agụ ọnụọgụgụ ha', 'Onye ọ bụla kpọọ ọnụọgụgụ ya mgbe m kụrụ aka.',
        ['Egwuregwu ọnụọgụgụ n\'ahịrị'], []),
      segment('Nnwale: ajụjụ ise dere na bọọdụ', 'Deenụ azịza n\'akwụkwọ unu.',
        ['Dee 7 n\'Igbo (asaa)', 'Dee 15 n\'Igbo (iri na ise)', 'Kedu ọnụọgụgụ bụ "iri na asatọ"? (18)']),
    ]),
    objectives: null,
    rows: [
      stage('Chaatị nwere ọnụọgụgụ 1 ruo 10 n\'Igbo na foto oroma', null, 'Ụmụaka, taa anyị ga-amụ ka esi agụ ọnụọgụgụ n\'asụsụ Igbo. Lee chaatị a.',
        'otu (1), abụọ (2), atọ (3), anọ (4), ise (5)', 'isii (6), asaa (7), asatọ (8), itoolu (9), iri (10)'),
      stage('Onye nkuzi na-egosi mkpịsị aka ya ka ọ na-agụ', null, 'Gụọ ya na m: otu, abụọ, atọ… Ugbu a, ahịrị nke ọ bụla ga-agụ n\'onwe ya.',
        'Ụmụaka na-agụ ọnụọgụgụ n\'olu dara ụda', 'Ahịrị ọ bụla na-agụ n\'otu n\'otu'),
      stage('Chaatị nke abụọ: 11 ruo 20', null, 'Mgbe anyị gafere iri, anyị na-agbakwunye "na" tinyere ọnụọgụgụ ọzọ.',
        'iri na otu (11), iri na abụọ (12), iri na atọ (13)', 'iri na itoolu (19), iri abụọ (20)'),
      stage('Egwuregwu: ụmụaka guzoro n\'ahịrị na-agụ ọnụọgụgụ ha', null, 'Onye ọ bụla kpọọ ọnụọgụgụ ya mgbe m kụrụ aka.', 'Egwuregwu ọnụọgụgụ n\'ahịrị'),
      stage('Nnwale: ajụjụ ise dere na bọọdụ', null, 'Deenụ azịza n\'akwụkwọ unu.', 'Dee 7 n\'Igbo (asaa)', 'Dee 15 n\'Igbo (iri na ise)',
        'Kedu ọnụọgụgụ bụ "iri na asatọ"? (18)'),
    ],
  }),

  note({
    name: 'Commerce, SS1, functions of commercial banks: a slideshow with slide numbers and "time" keys, bullets of naira sums and a LaTeX interest formula',
    reply: JSON.stringify({
      title: 'Commercial Banks and Their Functions', subject: 'Commerce', classLevel: 'SS1', mode: 'slideshow',
      slides: [
        { slideNumber: 1, title: 'Introduction', time: '5 mins', body: 'A commercial bank is a financial institution that accepts deposits from the public and grants loans for profit.', bullets: ['Examples: First Bank, UBA, Access Bank, Zenith Bank'], equation: '', narration: 'Ask how many students have seen a bank account book.', duration: 6000 },
        { slideNumber: 2, title: 'Types of Accounts', time: '10 mins', body: 'Banks keep three main types of account.', bullets: ['Current account: operated with cheques, no interest', 'Savings account: earns interest, withdrawal with a withdrawal slip', 'Fixed deposit account: money kept for a fixed period at a higher rate'], equation: '', narration: '', duration: 6000 },
        { slideNumber: 3, title: 'Calculating Interest', time: '10 mins', body: 'Simple interest on a fixed deposit:', bullets: ['₦200,000 fixed for 2 years at 8% per annum', 'Interest = ₦200,000 × 8 × 2 ÷ 100 = ₦32,000', 'Amount at maturity = ₦200,000 + ₦32,000 = ₦232,000'], equation: 'I = \\frac{P \\times R \\times T}{100}', narration: 'Work the example step by step on the board.', duration: 6000 },
        { slideNumber: 4, title: 'Other Functions', time: '10 mins', body: 'Banks also give loans and overdrafts, keep valuables, transfer money, issue ATM cards and advise customers.', bullets: ['Overdraft: drawing more than the balance on a current account', 'Standing order: the bank pays regular bills for the customer'], equation: '', narration: '', duration: 6000 },
        { slideNumber: 5, title: 'Evaluation', time: '5 mins', body: '1. Define a commercial bank. 2. State three differences between a current and a savings account. 3. Find the interest on ₦50,000 at 6% for 3 years.', bullets: [], equation: '', narration: 'Answer to 3: ₦9,000.', duration: 6000 },
      ],
    }, null, 4),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'A commercial bank is a financial institution that accepts deposits from the public and grants loans for profit.',
        'Examples: First Bank, UBA, Access Bank, Zenith Bank', 'Ask how many students have seen a bank account book.'),
      stage('Types of Accounts', 10, 'Banks keep three main types of account.', 'Current account: operated with cheques, no interest',
        'Savings account: earns interest, withdrawal with a withdrawal slip', 'Fixed deposit account: money kept for a fixed period at a higher rate'),
      withEquation(stage('Calculating Interest', 10, 'Simple interest on a fixed deposit:', '₦200,000 fixed for 2 years at 8% per annum',
        'Interest = ₦200,000 × 8 × 2 ÷ 100 = ₦32,000', 'Amount at maturity = ₦200,000 + ₦32,000 = ₦232,000', 'Work the example step by step on the board.'),
      'I = (P × R × T)/100'),
      stage('Other Functions', 10, 'Banks also give loans and overdrafts, keep valuables, transfer money, issue ATM cards and advise customers.',
        'Overdraft: drawing more than the balance on a current account', 'Standing order: the bank pays regular bills for the customer'),
      stage('Evaluation', 5, '1. Define a commercial bank. 2. State three differences between a current and a savings account. 3. Find the interest on ₦50,000 at 6% for 3 years.',
        'Answer to 3: ₦9,000.'),
    ],
  }),

  note({
    name: 'Social Studies, Primary 2, members of my family: a narrated lesson whose segments carry titles with minutes, and a closing homework segment',
    reply: JSON.stringify({
      title: 'My Family', subject: 'Social Studies', classLevel: 'Primary 2', mode: 'narrated',
      segments: [
        { title: 'Introduction (5 mins)', visual: 'A picture of a family of father, mother and three children eating together', narration: 'Look at this picture. Who can you see? Yes, a father, a mother and their children.', keyPoints: ['A family is a group of people related by blood or marriage'], highlightTerms: ['family'], duration: 8000 },
        { title: 'Members of the Family (10 mins)', visual: 'Family tree chart on the board', narration: 'The father is the head of the family. The mother takes care of the home. Children obey their parents.', keyPoints: ['Nuclear family: father, mother and children', 'Extended family: grandparents, uncles, aunts and cousins too'], highlightTerms: ['nuclear', 'extended'], duration: 8000 },
        { title: 'Song and Drawing (15 mins)', visual: 'Pupils drawing their family in their exercise books', narration: 'Let us sing "Daddy, Mummy, I love you". Now draw your own family and write their names under them.', keyPoints: ['Each pupil draws and labels at least four family members'], highlightTerms: [], duration: 8000 },
        { title: 'Evaluation (5 mins)', visual: 'Teacher pointing at the family tree', narration: 'Who is the head of the family? What do we call the mother of your father?', keyPoints: ['Answers: the father; grandmother'], highlightTerms: [], duration: 8000 },
        { title: 'Homework', visual: 'Homework written on the board', narration: 'Ask your parents the names of your grandparents and bring them tomorrow.', keyPoints: [], highlightTerms: [], duration: 8000 },
      ],
    }, null, 2),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Look at this picture. Who can you see? Yes, a father, a mother and their children.', 'A family is a group of people related by blood or marriage'),
      stage('Members of the Family', 10, 'The father is the head of the family. The mother takes care of the home. Children obey their parents.',
        'Nuclear family: father, mother and children', 'Extended family: grandparents, uncles, aunts and cousins too'),
      stage('Song and Drawing', 15, 'Let us sing "Daddy, Mummy, I love you". Now draw your own family and write their names under them.',
        'Each pupil draws and labels at least four family members'),
      stage('Evaluation', 5, 'Who is the head of the family? What do we call the mother of your father?', 'Answers: the father; grandmother'),
    ],
    inNoRow: ['Ask your parents the names of your grandparents and bring them tomorrow.'],
  }),

  note({
    name: 'Music, JSS1, note values and rhythm: a slideshow whose slides say "Step 1: Introduction (5 mins)", with a note-value equation and beat sums in a clapping exercise',
    reply: lesson('slideshow', 'Note Values and Simple Rhythm', 'Music', 'JSS1', [
      slide('Step 1: Introduction (5 mins)', 'Clap the rhythm of "Bobo waka" together and ask which claps were long and which were short.', [], 'Let the class feel the beat before naming notes.'),
      slide('Step 2: Note Values (15 mins)', 'Every note shows how long a sound lasts.', [
        'Semibreve = 4 beats',
        'Minim = 2 beats',
        'Crotchet = 1 beat',
        'Quaver = ½ beat',
      ], 'Draw each note on the stave as you name it.', '1 \\text{ semibreve} = 2 \\text{ minims} = 4 \\text{ crotchets} = 8 \\text{ quavers}'),
      slide('Step 3: Clapping Exercise (10 mins)', 'Clap and count: crotchet, crotchet, minim | quaver, quaver, crotchet, minim', [
        'Bar 1: 1 + 1 + 2 = 4 beats',
        'Bar 2: ½ + ½ + 1 + 2 = 4 beats',
      ], 'Say "ta, ta, ta-a" for bar 1.'),
      slide('Step 4: Evaluation (10 mins)', 'Fill in the missing note: crotchet + minim + ? = 4 beats', ['How many quavers make a minim?', 'Write a bar of 4 beats using three different notes.']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Clap the rhythm of "Bobo waka" together and ask which claps were long and which were short.', 'Let the class feel the beat before naming notes.'),
      withEquation(stage('Note Values', 15, 'Every note shows how long a sound lasts.', 'Semibreve = 4 beats', 'Minim = 2 beats', 'Crotchet = 1 beat', 'Quaver = ½ beat',
        'Draw each note on the stave as you name it.'), '1 semibreve = 2 minims = 4 crotchets = 8 quavers'),
      stage('Clapping Exercise', 10, 'Clap and count: crotchet, crotchet, minim | quaver, quaver, crotchet, minim', 'Bar 1: 1 + 1 + 2 = 4 beats', 'Bar 2: ½ + ½ + 1 + 2 = 4 beats',
        'Say "ta, ta, ta-a" for bar 1.'),
      stage('Evaluation', 10, 'Fill in the missing note: crotchet + minim + ? = 4 beats', 'How many quavers make a minim?', 'Write a bar of 4 beats using three different notes.'),
    ],
  }),

  note({
    name: 'French, JSS2, greetings and introducing oneself: a slideshow in a code fence with French stage names, an objectives slide and a homework slide',
    reply: lines(
      '```json',
      lesson('slideshow', 'Les salutations et se présenter', 'French', 'JSS 2', [
        slide('Objectifs', '', ['saluer quelqu\'un le matin et le soir', 'se présenter : nom, âge, nationalité', 'demander « Comment ça va ? » et répondre']),
        slide('Mise en train – 5 min', 'Le professeur entre et dit « Bonjour la classe ! » ; les élèves répondent « Bonjour Madame ! »', [], 'Greet the class in French only.'),
        slide('Présentation – 15 min', 'Les salutations : Bonjour (le matin), Bonsoir (le soir), Salut (entre amis), Au revoir.', [
          'Je m\'appelle Chiamaka. J\'ai douze ans. Je suis nigériane.',
          '— Comment ça va ? — Ça va bien, merci. Et toi ?',
        ], 'Model the dialogue with a student, then in pairs.'),
        slide('Pratique – 10 min', 'Jeu de rôle : en paires, les élèves se saluent et se présentent devant la classe.', [], ''),
        slide('Évaluation – 10 min', 'Complétez : 1. ___ Madame ! (le matin) 2. Je ___ Ibrahim. 3. J\'ai ___ ans.', [], 'Answers: Bonjour; m\'appelle; any age.'),
        slide('Devoir', 'Écrivez cinq phrases pour vous présenter.', []),
      ]),
      '```',
    ),
    objectives: numbered('saluer quelqu\'un le matin et le soir', 'se présenter : nom, âge, nationalité', 'demander « Comment ça va ? » et répondre'),
    rows: [
      stage('Mise en train', 5, 'Le professeur entre et dit « Bonjour la classe ! » ; les élèves répondent « Bonjour Madame ! »', 'Greet the class in French only.'),
      stage('Présentation', 15, 'Les salutations : Bonjour (le matin), Bonsoir (le soir), Salut (entre amis), Au revoir.',
        'Je m\'appelle Chiamaka. J\'ai douze ans. Je suis nigériane.', '— Comment ça va ? — Ça va bien, merci. Et toi ?', 'Model the dialogue with a student, then in pairs.'),
      stage('Pratique', 10, 'Jeu de rôle : en paires, les élèves se saluent et se présentent devant la classe.'),
      stage('Évaluation', 10, 'Complétez : 1. ___ Madame ! (le matin) 2. Je ___ Ibrahim. 3. J\'ai ___ ans.', 'Answers: Bonjour; m\'appelle; any age.'),
    ],
    inNoRow: ['Écrivez cinq phrases pour vous présenter.'],
  }),

  note({
    name: 'Physical and Health Education, Primary 6, relay race and baton change: a narrated lesson with chatter, segments carrying "title" and a number of "minutes"',
    reply: lines(
      'Sure! Below is a narrated lesson for the relay race. You can adjust the minutes to suit your field.',
      json({
        title: 'Relay Race: Baton Exchange', subject: 'Physical and Health Education', classLevel: 'Primary 6', mode: 'narrated',
        segments: [
          { title: 'Warm-up', minutes: 5, visual: 'Pupils jogging round the field in two lines', narration: 'Jog two rounds, then do arm circles and leg swings. Warm muscles do not tear easily.', keyPoints: ['Jogging', 'Arm circles', 'Leg swings', 'Toe touching'], highlightTerms: ['warm-up'], duration: 8000 },
          { title: 'Demonstration of the Baton Change', minutes: 10, visual: 'Teacher and two pupils showing the upsweep and downsweep pass', narration: 'The outgoing runner starts running when the incoming runner reaches the check mark. Pass the baton inside the 20 m changeover zone.', keyPoints: ['Upsweep pass', 'Downsweep pass', 'Do not look back while receiving', 'Changeover zone is 20 m'], highlightTerms: ['baton', 'changeover zone'], duration: 8000 },
          { title: 'Practice in Teams', minutes: 15, visual: 'Four teams of four running 4 × 50 m', narration: 'Each team runs 4 × 50 m. Change positions after each run so everyone practises receiving.', keyPoints: ['4 × 50 m relay', 'Rotate runners'], highlightTerms: [], duration: 8000 },
          { title: 'Cool Down and Questions', minutes: 5, visual: 'Pupils sitting in the shade stretching', narration: 'Stretch slowly and drink water. What happens if the baton is passed outside the zone? The team is disqualified.', keyPoints: ['Stretching', 'Drink water', 'Passing outside the zone means disqualification'], highlightTerms: [], duration: 8000 },
        ],
      }),
      'Safety tip: check the field for stones and broken bottles before the class.',
    ),
    objectives: null,
    rows: [
      stage('Warm-up', 5, 'Jog two rounds, then do arm circles and leg swings. Warm muscles do not tear easily.', 'Jogging', 'Arm circles', 'Leg swings', 'Toe touching'),
      stage('Demonstration of the Baton Change', 10, 'The outgoing runner starts running when the incoming runner reaches the check mark. Pass the baton inside the 20 m changeover zone.',
        'Upsweep pass', 'Downsweep pass', 'Do not look back while receiving', 'Changeover zone is 20 m'),
      stage('Practice in Teams', 15, 'Each team runs 4 × 50 m. Change positions after each run so everyone practises receiving.', '4 × 50 m relay', 'Rotate runners'),
      stage('Cool Down and Questions', 5, 'Stretch slowly and drink water. What happens if the baton is passed outside the zone? The team is disqualified.',
        'Stretching', 'Drink water', 'Passing outside the zone means disqualification'),
    ],
  }),

  note({
    name: 'Government, SS3, federalism in Nigeria: a slideshow opening with a slide of particulars, objectives in the body as numbered lines, no minutes anywhere and an assignment slide',
    reply: lesson('slideshow', 'Federalism in Nigeria', 'Government', 'SS3', [
      slide('Federalism in Nigeria', lines('Subject: Government', 'Class: SS3', 'Duration: 40 minutes', 'Week 4, Second Term'), []),
      slide('Objectives', lines('1. Define federalism.', '2. State five features of a federal system of government.', '3. Give reasons why Nigeria adopted federalism.'), []),
      slide('Meaning of Federalism', 'Federalism is a system of government in which powers are shared between the central government and the component units by the constitution.', [
        'Nigeria has 36 states and the Federal Capital Territory',
        'There are 774 local government areas',
      ], 'Compare with the unitary system in the United Kingdom.'),
      slide('Features of Federalism', '', [
        'Division of powers: exclusive, concurrent and residual lists',
        'A written and rigid constitution',
        'Supremacy of the constitution',
        'Bicameral legislature: Senate and House of Representatives',
        'An independent judiciary (Supreme Court) to settle disputes between tiers',
      ]),
      slide('Why Nigeria Adopted Federalism', 'Diversity of ethnic groups, large size, fear of domination by the minorities, and the colonial legacy of the 1954 Lyttleton Constitution.', []),
      slide('Evaluation', '1. What is the exclusive legislative list? 2. Mention two items on the concurrent list. 3. Give two demerits of federalism.', []),
      slide('Assignment', 'Write an essay of not more than two pages on "Problems of Nigerian federalism".', []),
    ]),
    objectives: numbered('Define federalism.', 'State five features of a federal system of government.', 'Give reasons why Nigeria adopted federalism.'),
    rows: [
      stage('Meaning of Federalism', null, 'Federalism is a system of government in which powers are shared between the central government and the component units by the constitution.',
        'Nigeria has 36 states and the Federal Capital Territory', 'There are 774 local government areas', 'Compare with the unitary system in the United Kingdom.'),
      stage('Features of Federalism', null, 'Division of powers: exclusive, concurrent and residual lists', 'A written and rigid constitution', 'Supremacy of the constitution',
        'Bicameral legislature: Senate and House of Representatives', 'An independent judiciary (Supreme Court) to settle disputes between tiers'),
      stage('Why Nigeria Adopted Federalism', null, 'Diversity of ethnic groups, large size, fear of domination by the minorities, and the colonial legacy of the 1954 Lyttleton Constitution.'),
      stage('Evaluation', null, '1. What is the exclusive legislative list? 2. Mention two items on the concurrent list. 3. Give two demerits of federalism.'),
    ],
    inNoRow: ['Subject: Government', 'Class: SS3', 'Duration: 40 minutes', 'Week 4, Second Term', 'Write an essay of not more than two pages on "Problems of Nigerian federalism".'],
  }),
  note({
    name: 'Hausa, SS1, proverbs (karin magana): a slideshow in Hausa whose slide titles give minutes in Hausa, "(minti 10)", with hooked letters in the bullets',
    reply: lesson('slideshow', 'Karin Magana', 'Hausa', 'SS 1', [
      slide('Gabatarwa (minti 5)', 'Malami ya tambayi ɗalibai: "Wane ne ya san wata karin magana?"', [], 'Bari ɗalibai uku su faɗi wadda suka sani.'),
      slide('Ma\'anar Karin Magana (minti 10)', 'Karin magana gajeren zance ne mai ɗauke da hikima da ma\'ana mai zurfi.', [
        'Ana amfani da ita don gargaɗi, nasiha ko ƙarfafa magana',
        'Tana nuna hikimar kakanninmu',
      ]),
      slide('Misalan Karin Magana (minti 15)', 'Malami ya rubuta misalai ya bayyana ma\'anarsu:', [
        'Sannu-sannu bata hana zuwa. — Haƙuri yana kai mutum ga nasara.',
        'Ruwa ba sa\'an kwando ba ne. — Kada ka yi abin da ya fi ƙarfinka.',
        'Komai nisan jifa, ƙasa zai faɗo. — Kowane abu yana da ƙarshe.',
      ], 'Ɗalibai su maimaita kowace karin magana.'),
      slide('Kimantawa (minti 10)', 'Ka kammala: "Sannu-sannu ___." Ka bayar da ma\'anar "Ruwa ba sa\'an kwando ba ne."', []),
    ]),
    objectives: null,
    rows: [
      stage('Gabatarwa', 5, 'Malami ya tambayi ɗalibai: "Wane ne ya san wata karin magana?"', 'Bari ɗalibai uku su faɗi wadda suka sani.'),
      stage('Ma\'anar Karin Magana', 10, 'Karin magana gajeren zance ne mai ɗauke da hikima da ma\'ana mai zurfi.', 'Ana amfani da ita don gargaɗi, nasiha ko ƙarfafa magana',
        'Tana nuna hikimar kakanninmu'),
      stage('Misalan Karin Magana', 15, 'Malami ya rubuta misalai ya bayyana ma\'anarsu:', 'Sannu-sannu bata hana zuwa. — Haƙuri yana kai mutum ga nasara.',
        'Ruwa ba sa\'an kwando ba ne. — Kada ka yi abin da ya fi ƙarfinka.', 'Komai nisan jifa, ƙasa zai faɗo. — Kowane abu yana da ƙarshe.',
        'Ɗalibai su maimaita kowace karin magana.'),
      stage('Kimantawa', 10, 'Ka kammala: "Sannu-sannu ___." Ka bayar da ma\'anar "Ruwa ba sa\'an kwando ba ne."'),
    ],
  }),
];
