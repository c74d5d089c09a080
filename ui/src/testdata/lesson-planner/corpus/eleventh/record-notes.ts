// Lesson notes carried as a JSON record of the model's own keys, in subjects other than mathematics and the
// sciences. Written by hand as local models answer, each with what a teacher reads in it, without a look at how the
// planner reads notes: a regression set, not a record of what the reader does today.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

export const RECORD_NOTES_11: CorpusNote[] = [
  note({
    name: 'Business Studies, JSS 2, office equipment: a lesson_plan record of particulars, materials and activities with both sides\' work',
    reply: json({
      lesson_plan: {
        subject: 'Business Studies',
        class: 'JSS 2',
        topic: 'Office Equipment',
        duration: '40 minutes',
        objectives: [
          'List five items of office equipment',
          'State the use of each item',
          'Explain how to care for office equipment',
        ],
        instructional_materials: ['Stapler', 'Perforator', 'Photocopier (picture)', 'Desktop computer'],
        activities: [
          { activity: 'Introduction', time: '5 mins', teacher_activity: 'Shows a stapler and asks what it is used for.', pupils_activity: 'Pupils answer and name other items they see in the school office.' },
          { activity: 'Identification', time: '15 mins', teacher_activity: 'Displays the items one by one: stapler, perforator, guillotine, franking machine, photocopier.', pupils_activity: 'Pupils name each item and write its use in their notes.' },
          { activity: 'Care of equipment', time: '10 mins', teacher_activity: 'Explains: keep machines covered, switch off after use, service them regularly.', pupils_activity: 'Pupils give one more way to care for each item.' },
          { activity: 'Evaluation', time: '10 mins', teacher_activity: 'Asks: What is a franking machine used for? Mention two uses of a computer in the office.', pupils_activity: 'Pupils answer orally and in writing.' },
        ],
        assignment: 'Draw a perforator and a stapler and state one use of each.',
      },
    }),
    objectives: numbered('List five items of office equipment', 'State the use of each item', 'Explain how to care for office equipment'),
    rows: [
      stage('Introduction', 5, 'Shows a stapler and asks what it is used for.', 'Pupils answer and name other items they see in the school office.'),
      stage('Identification', 15, 'Displays the items one by one: stapler, perforator, guillotine, franking machine, photocopier.', 'Pupils name each item and write its use in their notes.'),
      stage('Care of equipment', 10, 'Explains: keep machines covered, switch off after use, service them regularly.', 'Pupils give one more way to care for each item.'),
      stage('Evaluation', 10, 'Asks: What is a franking machine used for? Mention two uses of a computer in the office.', 'Pupils answer orally and in writing.'),
    ],
    inNoRow: ['Draw a perforator and a stapler and state one use of each.'],
  }),

  note({
    name: 'French, JSS 3, les jours de la semaine: a record with French keys, objectives as a bulleted string and a déroulement of étapes',
    reply: json({
      matière: 'Français',
      classe: 'JSS 3',
      thème: 'Les jours de la semaine',
      durée: '40 minutes',
      objectifs: 'À la fin de la leçon, les élèves doivent pouvoir :\n- nommer les sept jours de la semaine\n- épeler les jours correctement\n- dire ce qu\'ils font chaque jour',
      'matériel didactique': 'Calendrier, tableau de feutre, cartes-éclair',
      déroulement: [
        { étape: 'Mise en train', durée: '5 min', 'activités du professeur': 'Salue la classe : « Bonjour, la classe ! Ça va ? »', 'activités des élèves': 'Répondent : « Bonjour, Madame ! Ça va bien. »' },
        { étape: 'Présentation', durée: '15 min', 'activités du professeur': 'Écrit au tableau : lundi, mardi, mercredi, jeudi, vendredi, samedi, dimanche.', 'activités des élèves': 'Répètent chaque jour après le professeur.' },
        { étape: 'Exploitation', durée: '10 min', 'activités du professeur': 'Demande : « Quel jour sommes-nous aujourd\'hui ? » et « Qu\'est-ce que tu fais le samedi ? »', 'activités des élèves': 'Répondent : « Aujourd\'hui, c\'est mardi. » « Le samedi, je vais au marché. »' },
        { étape: 'Évaluation', durée: '10 min', 'activités du professeur': 'Complétez : lundi, ____, mercredi, ____, vendredi.', 'activités des élèves': 'Écrivent les réponses dans leurs cahiers.' },
      ],
      devoir: 'Écrivez les jours de la semaine et une activité pour chaque jour.',
    }),
    objectives: numbered('nommer les sept jours de la semaine', 'épeler les jours correctement', 'dire ce qu\'ils font chaque jour'),
    rows: [
      stage('Mise en train', 5, 'Salue la classe : « Bonjour, la classe ! Ça va ? »', 'Répondent : « Bonjour, Madame ! Ça va bien. »'),
      stage('Présentation', 15, 'Écrit au tableau : lundi, mardi, mercredi, jeudi, vendredi, samedi, dimanche.', 'Répètent chaque jour après le professeur.'),
      stage('Exploitation', 10, 'Demande : « Quel jour sommes-nous aujourd\'hui ? » et « Qu\'est-ce que tu fais le samedi ? »',
        'Répondent : « Aujourd\'hui, c\'est mardi. » « Le samedi, je vais au marché. »'),
      stage('Évaluation', 10, 'Complétez : lundi, ____, mercredi, ____, vendredi.', 'Écrivent les réponses dans leurs cahiers.'),
    ],
    inNoRow: ['Écrivez les jours de la semaine et une activité pour chaque jour.', 'Calendrier, tableau de feutre, cartes-éclair'],
  }),

  note({
    name: 'IRS, Primary 6, the five pillars of Islam: numbered stages with a minutes number, previous knowledge and a zakat working',
    reply: json({
      topic: 'The Five Pillars of Islam (Arkān al-Islām)',
      class: 'Primary 6',
      previous_knowledge: 'Pupils can recite Suratul Fatiha and know the names of the five daily prayers.',
      objectives: 'Pupils should be able to (i) list the five pillars of Islam (ii) explain each pillar briefly (iii) calculate zakat on savings',
      stages: [
        { step: 1, title: 'Introduction', minutes: 5, content: 'Recite the hadith of Jibril: "Islam is built on five..." (Bukhari and Muslim).' },
        { step: 2, title: 'The Five Pillars', minutes: 15, content: '1. Shahādah – declaration of faith\n2. Ṣalāt – five daily prayers\n3. Zakāt – giving of alms\n4. Ṣawm – fasting in Ramadan\n5. Ḥajj – pilgrimage to Makkah for those who can afford it' },
        { step: 3, title: 'Calculating Zakat', minutes: 10, content: 'Zakat is 2.5% of savings kept for one lunar year above the niṣāb.\nZakat on ₦400,000 = ₦400,000 × 2.5% = ₦10,000\nZakat on ₦1,000,000 = ₦1,000,000 × 2.5 ÷ 100 = ₦25,000' },
        { step: 4, title: 'Evaluation', minutes: 7, content: 'Which pillar is performed in Makkah? How much zakat is paid on ₦240,000?' },
        { step: 5, title: 'Conclusion', minutes: 3, content: 'Pupils recite the five pillars together.' },
      ],
    }),
    objectives: numbered('list the five pillars of Islam', 'explain each pillar briefly', 'calculate zakat on savings'),
    rows: [
      stage('Introduction', 5, 'Recite the hadith of Jibril: "Islam is built on five..." (Bukhari and Muslim).'),
      stage('The Five Pillars', 15, '1. Shahādah – declaration of faith', '2. Ṣalāt – five daily prayers', '3. Zakāt – giving of alms',
        '4. Ṣawm – fasting in Ramadan', '5. Ḥajj – pilgrimage to Makkah for those who can afford it'),
      stage('Calculating Zakat', 10, 'Zakat is 2.5% of savings kept for one lunar year above the niṣāb.', 'Zakat on ₦400,000 = ₦400,000 × 2.5% = ₦10,000',
        'Zakat on ₦1,000,000 = ₦1,000,000 × 2.5 ÷ 100 = ₦25,000'),
      stage('Evaluation', 7, 'Which pillar is performed in Makkah? How much zakat is paid on ₦240,000?'),
      stage('Conclusion', 3, 'Pupils recite the five pillars together.'),
    ],
    inNoRow: ['Pupils can recite Suratul Fatiha and know the names of the five daily prayers.'],
  }),

  note({
    name: 'Security Education, JSS 1, kidnapping awareness: a procedure record keyed step_1 to step_5, each with a name and minutes run together',
    reply: json({
      subject: 'Security Education',
      class: 'JSS1',
      topic: 'Kidnapping: Causes and Prevention',
      objectives: ['define kidnapping', 'state three causes of kidnapping', 'mention four ways to stay safe'],
      procedure: {
        step_1: { name: 'Introduction', duration: '5mins', details: 'Teacher tells a short true story of a child lured with sweets.' },
        step_2: { name: 'Meaning of Kidnapping', duration: '5mins', details: 'Kidnapping is taking a person away by force or trick, usually for ransom.' },
        step_3: { name: 'Causes', duration: '10mins', details: 'Unemployment, greed, quest for quick money, ritual purposes, poor security.' },
        step_4: { name: 'Safety Tips', duration: '12mins', details: 'Never follow strangers; do not accept gifts or lifts from people you do not know; tell a trusted adult; know your parents\' phone numbers; walk in groups.' },
        step_5: { name: 'Role Play and Evaluation', duration: '8mins', details: 'Two pupils act a stranger offering a lift; the class says what the child should do. Then: state three causes of kidnapping.' },
      },
    }),
    objectives: numbered('define kidnapping', 'state three causes of kidnapping', 'mention four ways to stay safe'),
    rows: [
      stage('Introduction', 5, 'Teacher tells a short true story of a child lured with sweets.'),
      stage('Meaning of Kidnapping', 5, 'Kidnapping is taking a person away by force or trick, usually for ransom.'),
      stage('Causes', 10, 'Unemployment, greed, quest for quick money, ritual purposes, poor security.'),
      stage('Safety Tips', 12, 'Never follow strangers; do not accept gifts or lifts from people you do not know; tell a trusted adult; know your parents\' phone numbers; walk in groups.'),
      stage('Role Play and Evaluation', 8, 'Two pupils act a stranger offering a lift; the class says what the child should do. Then: state three causes of kidnapping.'),
    ],
  }),

  note({
    name: 'Agricultural skills, Primary 5, keeping poultry: a lessonNote record whose presentation steps are named Step I to Step IV only',
    reply: json({
      lessonNote: {
        week: 4,
        term: 'Second Term',
        subject: 'Agricultural Science',
        class: 'Primary 5',
        topic: 'Poultry Keeping',
        duration: '40 minutes',
        entryBehaviour: 'Pupils have seen chickens at home or in the market.',
        instructionalMaterials: 'Live chicken, pictures of a turkey, duck and guinea fowl, a feeder and a drinker',
        presentation: [
          { step: 'Step I', time: '(5 minutes)', teacher: 'Teacher shows a live chicken and asks pupils to name it in their language.', pupils: 'Pupils say "adie", "kaza", "ọkụkọ".' },
          { step: 'Step II', time: '(10 minutes)', teacher: 'Teacher explains that poultry are domestic birds kept for meat and eggs: chicken, turkey, duck, guinea fowl.', pupils: 'Pupils copy the list.' },
          { step: 'Step III', time: '(15 minutes)', teacher: 'Teacher explains three systems of keeping poultry: extensive (free range), semi-intensive and intensive (battery cage, deep litter).', pupils: 'Pupils say which system their family uses.' },
          { step: 'Step IV', time: '(10 minutes)', teacher: 'Teacher asks: Name four poultry birds. Which system keeps birds in cages?', pupils: 'Pupils answer the questions.' },
        ],
        assignment: 'Draw a feeder and a drinker.',
      },
    }),
    objectives: null,
    rows: [
      stage('Step I', 5, 'Teacher shows a live chicken and asks pupils to name it in their language.', 'Pupils say "adie", "kaza", "ọkụkọ".'),
      stage('Step II', 10, 'Teacher explains that poultry are domestic birds kept for meat and eggs: chicken, turkey, duck, guinea fowl.', 'Pupils copy the list.'),
      stage('Step III', 15, 'Teacher explains three systems of keeping poultry: extensive (free range), semi-intensive and intensive (battery cage, deep litter).',
        'Pupils say which system their family uses.'),
      stage('Step IV', 10, 'Teacher asks: Name four poultry birds. Which system keeps birds in cages?', 'Pupils answer the questions.'),
    ],
    inNoRow: ['Pupils have seen chickens at home or in the market.', 'Draw a feeder and a drinker.'],
  }),

  note({
    name: 'Computer Studies, Primary 4, parts of a computer: a lessonPlan record whose stages are its lower-case keys',
    looseTitles: true,
    reply: json({
      lessonPlan: {
        subject: 'Computer Studies',
        classLevel: 'Primary 4',
        topic: 'Parts of a Computer',
        objectives: 'Pupils should be able to name the main parts of a computer and say what each part does.',
        introduction: { duration: '5 minutes', content: 'Teacher points to the computer on the table and asks pupils where they have seen one.' },
        presentation: { duration: '15 minutes', content: 'The four main parts: 1. System unit – the brain of the computer. 2. Monitor – shows information. 3. Keyboard – for typing. 4. Mouse – for pointing and clicking.' },
        practice: { duration: '10 minutes', content: 'Pupils in groups of four touch and name each part; each pupil clicks the mouse once.' },
        evaluation: { duration: '5 minutes', content: 'Which part shows pictures? Which part do we use to type?' },
        conclusion: { duration: '5 minutes', content: 'Teacher sums up and pupils sing "Keyboard, mouse and monitor".' },
      },
    }),
    objectives: numbered('name the main parts of a computer and say what each part does.'),
    rows: [
      stage('Introduction', 5, 'Teacher points to the computer on the table and asks pupils where they have seen one.'),
      stage('Presentation', 15, 'The four main parts: 1. System unit – the brain of the computer. 2. Monitor – shows information. 3. Keyboard – for typing. 4. Mouse – for pointing and clicking.'),
      stage('Practice', 10, 'Pupils in groups of four touch and name each part; each pupil clicks the mouse once.'),
      stage('Evaluation', 5, 'Which part shows pictures? Which part do we use to type?'),
      stage('Conclusion', 5, 'Teacher sums up and pupils sing "Keyboard, mouse and monitor".'),
    ],
  }),

  note({
    name: 'Literature-in-English, SS 2, figures of speech: an activities record with a numeric duration, a total and numbered objectives in one string',
    reply: json({
      title: 'Figures of Speech in Poetry',
      subject: 'Literature-in-English',
      class: 'SS2',
      totalDuration: 40,
      objectives: '1. Identify simile, metaphor, personification and hyperbole in a poem.\n2. Explain the effect of each figure of speech.\n3. Write one example of each.',
      activities: [
        { name: 'Warm-up', duration: 5, description: 'Read aloud: "The moon smiled at the lonely farmer." Ask what is strange about the line.' },
        { name: 'Explanation of terms', duration: 12, description: 'Simile: comparison with "like" or "as" – "as brave as a lion". Metaphor: direct comparison – "Life is a battlefield". Personification: human qualities given to things – "The wind whispered". Hyperbole: exaggeration – "I have told you a million times".' },
        { name: 'Poem study', duration: 13, description: 'Read Gabriel Okara\'s "Once Upon a Time" and underline two figures of speech. Discuss "their eyes search behind my shadow".' },
        { name: 'Individual writing', duration: 7, description: 'Each student writes one simile and one metaphor about the school.' },
        { name: 'Wrap-up', duration: 3, description: 'Students read their lines; the class says which figure each one is.' },
      ],
    }),
    objectives: numbered('Identify simile, metaphor, personification and hyperbole in a poem.', 'Explain the effect of each figure of speech.', 'Write one example of each.'),
    rows: [
      stage('Warm-up', 5, 'Read aloud: "The moon smiled at the lonely farmer." Ask what is strange about the line.'),
      stage('Explanation of terms', 12, 'Simile: comparison with "like" or "as" – "as brave as a lion".', 'Metaphor: direct comparison – "Life is a battlefield".',
        'Personification: human qualities given to things – "The wind whispered".', 'Hyperbole: exaggeration – "I have told you a million times".'),
      stage('Poem study', 13, 'Read Gabriel Okara\'s "Once Upon a Time" and underline two figures of speech. Discuss "their eyes search behind my shadow".'),
      stage('Individual writing', 7, 'Each student writes one simile and one metaphor about the school.'),
      stage('Wrap-up', 3, 'Students read their lines; the class says which figure each one is.'),
    ],
  }),

  note({
    name: 'Cultural and Creative Arts, Primary 2, mixing colours: stages of untitled timed steps whose minutes add up',
    reply: json({
      plan: {
        subject: 'Cultural and Creative Arts',
        class: 'Primary 2',
        topic: 'Primary and Secondary Colours',
        materials: 'Poster colours (red, yellow, blue), brushes, palettes, water, drawing books',
        stages: [
          { stage: 'Introduction', steps: [
            { do: 'Show pupils a rainbow picture and ask them to name the colours they see.', mins: 3 },
            { do: 'Sing "Red and yellow and pink and green".', mins: 2 },
          ] },
          { stage: 'Primary colours', steps: [
            { do: 'Red, yellow and blue are primary colours. We cannot get them by mixing other colours.', mins: 5 },
            { do: 'Pupils point to something red, yellow and blue in the classroom.', mins: 3 },
          ] },
          { stage: 'Mixing secondary colours', steps: [
            { do: 'red + yellow = orange', mins: 4 },
            { do: 'blue + yellow = green', mins: 4 },
            { do: 'red + blue = purple', mins: 4 },
            { do: 'Pupils mix the colours on their palettes in groups.', mins: 5 },
          ] },
          { stage: 'Colouring and display', steps: [
            { do: 'Pupils paint a ball orange, a leaf green and a flower purple.', mins: 8 },
            { do: 'Display the best works on the wall.', mins: 2 },
          ] },
        ],
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Show pupils a rainbow picture and ask them to name the colours they see.', 'Sing "Red and yellow and pink and green".'),
      stage('Primary colours', 8, 'Red, yellow and blue are primary colours. We cannot get them by mixing other colours.',
        'Pupils point to something red, yellow and blue in the classroom.'),
      stage('Mixing secondary colours', 17, 'red + yellow = orange', 'blue + yellow = green', 'red + blue = purple', 'Pupils mix the colours on their palettes in groups.'),
      stage('Colouring and display', 10, 'Pupils paint a ball orange, a leaf green and a flower purple.', 'Display the best works on the wall.'),
    ],
    inNoRow: ['Poster colours (red, yellow, blue), brushes, palettes, water, drawing books'],
  }),

  note({
    name: 'Geography, JSS 2, map scale: a record whose lesson array gives minutes as bare number strings and working in centimetres',
    reply: json({
      class_level: 'JSS 2',
      subject: 'Geography',
      topic: 'Scale and Measurement of Distance on Maps',
      learning_outcomes: 'Students will be able to: state three ways of writing scale, convert a scale from one form to another, measure distances on a map.',
      lesson: [
        { phase: 'Introduction', time_minutes: '5', what_happens: 'Show a map of Lagos State and ask: how far is Ikeja from Epe?' },
        { phase: 'Ways of stating scale', time_minutes: '10', what_happens: 'Statement scale: 1 cm represents 2 km. Representative fraction: 1:200,000 or 1/200,000. Linear scale: a line divided into kilometres.' },
        { phase: 'Conversion', time_minutes: '10', what_happens: '1 cm to 2 km = 1 cm to 200,000 cm, so R.F. = 1:200,000' },
        { phase: 'Measuring distance', time_minutes: '10', what_happens: 'On a map of scale 1:50,000, two towns are 4 cm apart.\nDistance = 4 × 50,000 = 200,000 cm = 2 km' },
        { phase: 'Evaluation', time_minutes: '5', what_happens: 'Convert 1:25,000 to a statement scale. Two schools are 6.5 cm apart on a 1:100,000 map; find the ground distance.' },
      ],
    }),
    objectives: numbered('state three ways of writing scale, convert a scale from one form to another, measure distances on a map.'),
    rows: [
      stage('Introduction', 5, 'Show a map of Lagos State and ask: how far is Ikeja from Epe?'),
      stage('Ways of stating scale', 10, 'Statement scale: 1 cm represents 2 km.', 'Representative fraction: 1:200,000 or 1/200,000.', 'Linear scale: a line divided into kilometres.'),
      stage('Conversion', 10, '1 cm to 2 km = 1 cm to 200,000 cm, so R.F. = 1:200,000'),
      stage('Measuring distance', 10, 'On a map of scale 1:50,000, two towns are 4 cm apart.', 'Distance = 4 × 50,000 = 200,000 cm = 2 km'),
      stage('Evaluation', 5, 'Convert 1:25,000 to a statement scale. Two schools are 6.5 cm apart on a 1:100,000 map; find the ground distance.'),
    ],
  }),

  note({
    name: 'Hausa, SS 1, karin magana: a record with Hausa keys, manufofi as an array and a matakai list timed in minti',
    reply: json({
      darasi: 'Karin Magana',
      aji: 'SS 1',
      lokaci: 'minti 40',
      manufofi: ['Ɗalibai su faɗi ma\'anar karin magana', 'Ɗalibai su kawo misalan karin magana biyar', 'Ɗalibai su bambanta karin magana da kirari'],
      kayan_koyarwa: 'Allo, kati mai ɗauke da karin magana',
      matakai: [
        { mataki: 'Gabatarwa', lokaci: 'minti 5', aikin_malami: 'Malami ya yi karin magana: "Rashin sani ya fi dare duhu."', aikin_ɗalibai: 'Ɗalibai su faɗi abin da suka fahimta.' },
        { mataki: 'Ma\'anar Karin Magana', lokaci: 'minti 10', aikin_malami: 'Karin magana gajeren zance ne mai ɗauke da ma\'ana mai zurfi.', aikin_ɗalibai: 'Ɗalibai su rubuta ma\'anar a littafansu.' },
        { mataki: 'Misalai', lokaci: 'minti 15', aikin_malami: '1. Komai nisan jifa, ƙasa zai faɗo. 2. Sannu-sannu bata hana zuwa. 3. Ruwa ba sa tsami banza.', aikin_ɗalibai: 'Ɗalibai su faɗi ma\'anar kowane misali.' },
        { mataki: 'Tantancewa', lokaci: 'minti 10', aikin_malami: 'Kawo karin magana uku ka faɗi ma\'anarsu.', aikin_ɗalibai: 'Ɗalibai su amsa a rubuce.' },
      ],
    }),
    objectives: numbered('Ɗalibai su faɗi ma\'anar karin magana', 'Ɗalibai su kawo misalan karin magana biyar', 'Ɗalibai su bambanta karin magana da kirari'),
    rows: [
      stage('Gabatarwa', 5, 'Malami ya yi karin magana: "Rashin sani ya fi dare duhu."', 'Ɗalibai su faɗi abin da suka fahimta.'),
      stage('Ma\'anar Karin Magana', 10, 'Karin magana gajeren zance ne mai ɗauke da ma\'ana mai zurfi.', 'Ɗalibai su rubuta ma\'anar a littafansu.'),
      stage('Misalai', 15, '1. Komai nisan jifa, ƙasa zai faɗo. 2. Sannu-sannu bata hana zuwa. 3. Ruwa ba sa tsami banza.', 'Ɗalibai su faɗi ma\'anar kowane misali.'),
      stage('Tantancewa', 10, 'Kawo karin magana uku ka faɗi ma\'anarsu.', 'Ɗalibai su amsa a rubuce.'),
    ],
    inNoRow: ['Allo, kati mai ɗauke da karin magana'],
  }),
];
