// Lessons of slides and of narrated segments in subjects other than mathematics and the sciences, Primary 1 to SS3.
// Written by hand without a look at how the planner reads an answer, as a regression set: each truth is what a
// teacher takes from the note.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_25: CorpusNote[] = [
  note({
    name: 'Government, SS2, separation of powers: slideshow, an objectives slide of bullets, minutes in the slide titles',
    reply: lesson('slideshow', 'Separation of Powers', 'Government', 'SS2', [
      slide('Learning Objectives', 'By the end of this lesson, students should be able to:', [
        'explain the meaning of separation of powers',
        'name the three organs of government and their functions',
        'state two merits and two demerits of the principle',
      ], 'Read the objectives aloud.'),
      slide('Introduction (5 minutes)', 'Who makes the laws in Nigeria? Who carries them out? Who interprets them?', [], 'Let students answer freely.'),
      slide('Meaning and Origin (10 minutes)', 'Separation of powers means that the legislative, executive and judicial powers are given to different organs and persons.', [
        'Propounded by Baron de Montesquieu in "The Spirit of Laws" (1748)',
        'Aim: to prevent tyranny and protect liberty',
      ], 'Montesquieu was a French philosopher.'),
      slide('The Three Organs (12 minutes)', 'Each organ has its own function:', [
        'Legislature – makes laws (National Assembly)',
        'Executive – implements laws (President and ministers)',
        'Judiciary – interprets laws (the courts)',
      ]),
      slide('Merits and Demerits (8 minutes)', '', [
        'Merit: prevents abuse of power',
        'Merit: ensures efficiency through specialisation',
        'Demerit: may cause delay and deadlock',
        'Demerit: complete separation is impossible in practice',
      ]),
      slide('Evaluation (5 minutes)', '1. Who propounded the theory of separation of powers?\n2. Mention the three organs of government.'),
    ]),
    objectives: numbered(
      'explain the meaning of separation of powers',
      'name the three organs of government and their functions',
      'state two merits and two demerits of the principle',
    ),
    rows: [
      stage('Introduction', 5, 'Who makes the laws in Nigeria? Who carries them out? Who interprets them?'),
      stage('Meaning and Origin', 10, 'Separation of powers means that the legislative, executive and judicial powers are given to different organs and persons.', 'Propounded by Baron de Montesquieu in "The Spirit of Laws" (1748)', 'Aim: to prevent tyranny and protect liberty'),
      stage('The Three Organs', 12, 'Legislature – makes laws (National Assembly)', 'Executive – implements laws (President and ministers)', 'Judiciary – interprets laws (the courts)'),
      stage('Merits and Demerits', 8, 'Merit: prevents abuse of power', 'Demerit: may cause delay and deadlock', 'Demerit: complete separation is impossible in practice'),
      stage('Evaluation', 5, 'Who propounded the theory of separation of powers?', 'Mention the three organs of government.'),
    ],
    inNoRow: ['By the end of this lesson, students should be able to:'],
  }),

  note({
    name: 'French, JSS1, les salutations: slideshow, French stage names after "Étape n :", minutes as "(5 min)"',
    reply: lesson('slideshow', 'Les salutations', 'French', 'JSS1', [
      slide('Étape 1 : Mise en train (5 min)', 'Le professeur entre et dit : « Bonjour, la classe ! » Les élèves répondent : « Bonjour, Madame ! »', [], 'Say it with a smile.'),
      slide('Étape 2 : Présentation (15 min)', 'Les salutations selon le moment de la journée :', [
        'Bonjour – good morning / good afternoon',
        'Bonsoir – good evening',
        'Bonne nuit – good night',
        'Salut ! – hi (entre amis)',
        'Au revoir – goodbye',
      ], 'Repeat each one after me.'),
      slide('Étape 3 : Dialogue (10 min)', 'A : Bonjour, Ngozi. Comment vas-tu ?\nB : Ça va bien, merci. Et toi ?\nA : Très bien. Au revoir !', [], 'Pupils act the dialogue in pairs.'),
      slide('Étape 4 : Évaluation (10 min)', 'Complétez :', ['Il est 20 h. Je dis « ______ ».', 'Je quitte mon ami. Je dis « ______ ».']),
      slide('Devoir', 'Écrivez un petit dialogue de quatre lignes entre vous et votre professeur.'),
    ]),
    objectives: null,
    rows: [
      stage('Mise en train', 5, 'Le professeur entre et dit : « Bonjour, la classe ! » Les élèves répondent : « Bonjour, Madame ! »'),
      stage('Présentation', 15, 'Bonjour – good morning / good afternoon', 'Bonsoir – good evening', 'Salut ! – hi (entre amis)', 'Au revoir – goodbye'),
      stage('Dialogue', 10, 'A : Bonjour, Ngozi. Comment vas-tu ?', 'B : Ça va bien, merci. Et toi ?'),
      stage('Évaluation', 10, 'Il est 20 h. Je dis « ______ ».', 'Je quitte mon ami. Je dis « ______ ».'),
    ],
    inNoRow: ['Écrivez un petit dialogue de quatre lignes entre vous et votre professeur.'],
  }),

  note({
    name: 'History, SS1, the trans-Saharan trade: narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'The Trans-Saharan Trade', 'History', 'SS1', [
      segment('Map of West and North Africa with the Sahara shaded', 'For over a thousand years, camel caravans crossed the Sahara linking the kingdoms of West Africa with North Africa and the Mediterranean.', ['The Sahara is the largest hot desert in the world', 'Camels were introduced around the 3rd century AD'], ['caravan', 'Sahara']),
      segment('Arrows showing the main routes', 'Three routes were important: Sijilmasa to Timbuktu, Tripoli to Kano through Ghat, and Tunis to Gao.', ['Western route: Sijilmasa – Taghaza – Timbuktu', 'Central route: Tripoli – Ghat – Agadez – Kano', 'Eastern route: Tunis – Ghadames – Gao'], ['routes']),
      segment('Two columns: goods from the North, goods from the South', 'Salt, horses, cloth and books came south; gold, kola nuts, ivory, leather and slaves went north.', ['North to South: salt, horses, swords, books', 'South to North: gold, kola nuts, ivory, leather goods'], ['salt', 'gold']),
      segment('Picture of the Sankore mosque in Timbuktu', 'The trade spread Islam and Arabic learning, and cities like Timbuktu, Kano and Gao grew rich.', ['Spread of Islam and literacy in Arabic', 'Growth of cities and kingdoms'], ['Islam']),
      segment('Class questions on the board', 'Now answer: name two goods that went north, and say one effect of the trade on Kano.', ['Name two goods exported from West Africa', 'State one effect of the trade on Hausaland'], []),
    ]),
    objectives: null,
    rows: [
      stage('Map of West and North Africa with the Sahara shaded', null, 'For over a thousand years, camel caravans crossed the Sahara linking the kingdoms of West Africa with North Africa and the Mediterranean.', 'Camels were introduced around the 3rd century AD'),
      stage('Arrows showing the main routes', null, 'Western route: Sijilmasa – Taghaza – Timbuktu', 'Central route: Tripoli – Ghat – Agadez – Kano'),
      stage('Two columns: goods from the North, goods from the South', null, 'Salt, horses, cloth and books came south; gold, kola nuts, ivory, leather and slaves went north.', 'South to North: gold, kola nuts, ivory, leather goods'),
      stage('Picture of the Sankore mosque in Timbuktu', null, 'The trade spread Islam and Arabic learning, and cities like Timbuktu, Kano and Gao grew rich.', 'Spread of Islam and literacy in Arabic'),
      stage('Class questions on the board', null, 'Name two goods exported from West Africa', 'State one effect of the trade on Hausaland'),
    ],
  }),

  note({
    name: 'Igbo, Primary 6, ọnụọgụgụ (counting): narrated segments with titles and a minutes key, Igbo dotted vowels',
    reply: json({
      title: 'Ọnụọgụgụ n’Igbo (1–20)',
      subject: 'Igbo Language',
      classLevel: 'Primary 6',
      mode: 'narrated',
      segments: [
        { title: 'Mmalite', minutes: 5, visual: 'Nkata nwere oroma iri', narration: 'Onye nkụzi gụọ oroma ndị dị n’ime nkata n’olu dara ụda.', keyPoints: ['Ụmụaka na-agụ ya na onye nkụzi'], highlightTerms: ['oroma'], duration: 8000 },
        { title: 'Ọnụọgụgụ 1 ruo 10', minutes: 10, visual: 'Chaatị ọnụọgụgụ', narration: 'Otu, abụọ, atọ, anọ, ise, isii, asaa, asatọ, itoolu, iri.', keyPoints: ['1 – otu, 2 – abụọ, 3 – atọ, 4 – anọ, 5 – ise', '6 – isii, 7 – asaa, 8 – asatọ, 9 – itoolu, 10 – iri'], highlightTerms: [], duration: 8000 },
        { title: 'Ọnụọgụgụ 11 ruo 20', minutes: 10, visual: 'Chaatị nke abụọ', narration: 'Iri na otu bụ 11; iri abụọ bụ 20.', keyPoints: ['11 – iri na otu, 12 – iri na abụọ', '20 – iri abụọ'], highlightTerms: ['iri na'], duration: 8000 },
        { title: 'Egwuregwu Ọnụọgụgụ', minutes: 10, visual: 'Ụmụaka guzoro n’ahịrị', narration: 'Onye ọ bụla kpọọ ọnụọgụgụ ya n’usoro; onye mehiere ga-anọdụ ala.', keyPoints: [], highlightTerms: [], duration: 8000 },
        { title: 'Nnwale', minutes: 5, visual: 'Ajụjụ n’elu bọọdụ', narration: 'Dee n’Igbo: 7, 13, 18.', keyPoints: ['Kedu ka e si agụ 15 n’Igbo?'], highlightTerms: [], duration: 8000 },
      ],
    }),
    objectives: null,
    rows: [
      stage('Mmalite', 5, 'Onye nkụzi gụọ oroma ndị dị n’ime nkata n’olu dara ụda.', 'Ụmụaka na-agụ ya na onye nkụzi'),
      stage('Ọnụọgụgụ 1 ruo 10', 10, 'Otu, abụọ, atọ, anọ, ise, isii, asaa, asatọ, itoolu, iri.', '1 – otu, 2 – abụọ, 3 – atọ, 4 – anọ, 5 – ise'),
      stage('Ọnụọgụgụ 11 ruo 20', 10, 'Iri na otu bụ 11; iri abụọ bụ 20.', '11 – iri na otu, 12 – iri na abụọ'),
      stage('Egwuregwu Ọnụọgụgụ', 10, 'Onye ọ bụla kpọọ ọnụọgụgụ ya n’usoro; onye mehiere ga-anọdụ ala.'),
      stage('Nnwale', 5, 'Dee n’Igbo: 7, 13, 18.', 'Kedu ka e si agụ 15 n’Igbo?'),
    ],
  }),

  note({
    name: 'Commerce, SS1, simple interest on bank deposits: slideshow with a LaTeX equation and naira working in bullets',
    reply: lesson('slideshow', 'Banking: Savings Accounts and Interest', 'Commerce', 'SS1', [
      slide('Introduction', 'Ask: Why do people keep money in banks instead of under the mattress?', ['Safety of money', 'Earning interest'], 'Take three answers.'),
      slide('Types of Bank Accounts', 'Commercial banks in Nigeria offer:', ['Current account – cheques, no interest', 'Savings account – earns interest, withdrawal slips', 'Fixed deposit account – higher interest for a fixed period']),
      slide('Calculating Simple Interest', 'Simple interest on a savings account is found with:', ['Example: ₦50,000 saved at 5% per annum for 2 years', 'I = ₦50,000 × 5 × 2 ÷ 100 = ₦5,000', 'Amount at the end = ₦50,000 + ₦5,000 = ₦55,000'], 'Work it with me step by step.', 'I = P \\times R \\times T \\div 100'),
      slide('Class Activity', 'Tunde deposits ₦120,000 in a fixed deposit at 8% per annum for 3 years. Find the interest.', [], 'Answer: ₦28,800.'),
      slide('Summary', 'Banks keep money safe and pay interest on savings and fixed deposits.'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, 'Ask: Why do people keep money in banks instead of under the mattress?', 'Safety of money'),
      stage('Types of Bank Accounts', null, 'Current account – cheques, no interest', 'Savings account – earns interest, withdrawal slips', 'Fixed deposit account – higher interest for a fixed period'),
      withEquation(stage('Calculating Simple Interest', null, 'Example: ₦50,000 saved at 5% per annum for 2 years', 'I = ₦50,000 × 5 × 2 ÷ 100 = ₦5,000', 'Amount at the end = ₦50,000 + ₦5,000 = ₦55,000'), 'I = P × R × T ÷ 100'),
      stage('Class Activity', null, 'Tunde deposits ₦120,000 in a fixed deposit at 8% per annum for 3 years. Find the interest.'),
      stage('Summary', null, 'Banks keep money safe and pay interest on savings and fixed deposits.'),
    ],
  }),

  note({
    name: 'Music, JSS2, time signatures: slideshow whose slides use content and notes keys, minutes after a dash in the title',
    reply: json({
      title: 'Time Signatures in Music',
      subject: 'Cultural and Creative Arts (Music)',
      classLevel: 'JSS2',
      mode: 'slideshow',
      slides: [
        { title: 'Warm-up: Clapping Rhythms — 5 mins', content: 'Students clap along as the teacher beats 1-2-3-4 on the drum.', notes: 'Keep a steady pulse.' },
        { title: 'What is a Time Signature? — 10 mins', content: 'A time signature is two numbers at the start of the stave. The top number tells how many beats are in a bar; the bottom number tells which note gets one beat.', bullets: ['2/4 – two crotchet beats in a bar (march)', '3/4 – three crotchet beats in a bar (waltz)', '4/4 – four crotchet beats in a bar (common time)'] },
        { title: 'Listening — 10 mins', content: 'Play "Arise, O Compatriots" and a highlife tune; students tap and decide whether each is in 2, 3 or 4.', notes: 'The anthem is in 4/4.' },
        { title: 'Practice — 10 mins', content: 'Draw bar lines in the given rhythms: ♩ ♩ ♩ ♩ ♩ ♩ in 3/4, then in 2/4.' },
        { title: 'Recap — 5 mins', content: 'Ask three students to explain 3/4 time in their own words.' },
      ],
    }),
    objectives: null,
    rows: [
      stage('Warm-up: Clapping Rhythms', 5, 'Students clap along as the teacher beats 1-2-3-4 on the drum.'),
      stage('What is a Time Signature?', 10, 'The top number tells how many beats are in a bar; the bottom number tells which note gets one beat.', '2/4 – two crotchet beats in a bar (march)', '3/4 – three crotchet beats in a bar (waltz)', '4/4 – four crotchet beats in a bar (common time)'),
      stage('Listening', 10, 'Play "Arise, O Compatriots" and a highlife tune; students tap and decide whether each is in 2, 3 or 4.'),
      stage('Practice', 10, 'Draw bar lines in the given rhythms: ♩ ♩ ♩ ♩ ♩ ♩ in 3/4, then in 2/4.'),
      stage('Recap', 5, 'Ask three students to explain 3/4 time in their own words.'),
    ],
  }),

  note({
    name: 'Civic Education, Primary 5, honesty: narrated segments, an assignment segment at the end, objectives in the first segment',
    reply: lesson('narrated', 'Honesty', 'Civic Education', 'Primary 5', [
      segment('Lesson objectives', 'At the end of the lesson, pupils should be able to do three things.', ['Define honesty', 'Give three examples of honest behaviour', 'State two rewards of honesty'], []),
      segment('A picture of a boy returning a lost purse to a woman in the market', 'Musa found a purse with ₦5,000 in the market. He looked for the owner and returned it. What would you do?', ['Musa returned what was not his'], ['honest']),
      segment('The word HONESTY in big letters', 'Honesty means telling the truth and not taking what does not belong to you.', ['Honesty is telling the truth at all times', 'An honest person does not cheat in examinations'], ['honesty', 'truth']),
      segment('Role play by pupils', 'Two pupils act a shopkeeper giving too much change; the buyer returns the extra ₦200.', ['Returning extra change is honesty'], []),
      segment('Assignment', 'At home, write three ways you can show honesty in your family.', [], []),
    ]),
    objectives: numbered('Define honesty', 'Give three examples of honest behaviour', 'State two rewards of honesty'),
    rows: [
      stage('A picture of a boy returning a lost purse to a woman in the market', null, 'Musa found a purse with ₦5,000 in the market. He looked for the owner and returned it. What would you do?', 'Musa returned what was not his'),
      stage('The word HONESTY in big letters', null, 'Honesty means telling the truth and not taking what does not belong to you.', 'Honesty is telling the truth at all times', 'An honest person does not cheat in examinations'),
      stage('Role play by pupils', null, 'Two pupils act a shopkeeper giving too much change; the buyer returns the extra ₦200.', 'Returning extra change is honesty'),
    ],
    inNoRow: ['At home, write three ways you can show honesty in your family.'],
  }),

  note({
    name: 'Geography, SS3, map scale and distance: slideshow with a time allocation slide and a materials slide, stages without minutes',
    reply: lesson('slideshow', 'Map Reading: Scale and Distance', 'Geography', 'SS3', [
      slide('Instructional Materials', '', ['Topographical map of Ibadan (1:50,000)', 'Ruler, thread and pieces of string', 'Chalkboard']),
      slide('Time Allocation', '', ['Introduction – 5 min', 'Types of Scale – 10 min', 'Measuring Distance – 15 min', 'Exercise – 10 min']),
      slide('Introduction', 'A map is a reduced representation of the earth on a flat surface; scale tells us by how much it was reduced.'),
      slide('Types of Scale', 'Scale can be written in three ways:', ['Statement scale: 1 cm represents 0.5 km', 'Representative fraction (R.F.): 1:50,000', 'Linear scale: a line divided into kilometres']),
      slide('Measuring Distance', 'Lay the thread along the road, then measure the thread against the linear scale.', ['Map distance 7.4 cm × 50,000 = 370,000 cm', '370,000 cm ÷ 100,000 = 3.7 km'], 'Remember 1 km = 100,000 cm.', '7.4 \\times 50{,}000 = 370{,}000\\text{ cm} = 3.7\\text{ km}'),
      slide('Exercise', 'Convert the R.F. 1:25,000 to a statement scale, and find the ground distance of 12 cm on that map.'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'A map is a reduced representation of the earth on a flat surface; scale tells us by how much it was reduced.'),
      stage('Types of Scale', 10, 'Statement scale: 1 cm represents 0.5 km', 'Representative fraction (R.F.): 1:50,000', 'Linear scale: a line divided into kilometres'),
      stage('Measuring Distance', 15, 'Lay the thread along the road, then measure the thread against the linear scale.', 'Map distance 7.4 cm × 50,000 = 370,000 cm', '370,000 cm ÷ 100,000 = 3.7 km'),
      stage('Exercise', 10, 'Convert the R.F. 1:25,000 to a statement scale, and find the ground distance of 12 cm on that map.'),
    ],
    inNoRow: ['Topographical map of Ibadan (1:50,000)', 'Introduction – 5 min'],
  }),
];
