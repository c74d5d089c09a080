// Twenty-first set, slideshows and narrated lessons: answers in the teaching assistant's JSON lesson of slides or
// segments, in geography, literature, social studies, government, French, IRS, music and security education.
// Written without a look at how the planner reads an answer, as a regression set: each truth is what a teacher
// wants from the note alone.

import { json, lesson, lines, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

/** Weather and climate: an objectives slide, untimed slides, a temperature range in an equation, a homework slide. */
const weatherClimate = (): CorpusNote => {
  const introBody = 'Weather is the condition of the atmosphere of a place at a particular time; climate is the average weather of a place over 30 to 35 years.';
  const introSaid = 'Look outside the window. Is it hot, cloudy or rainy today?';
  const elements = ['Temperature — thermometer', 'Rainfall — rain gauge', 'Humidity — hygrometer', 'Wind speed — anemometer', 'Wind direction — wind vane'];
  const calcBody = 'Kano: hottest month 32°C, coldest month 24°C.';
  const calcBullets = ['Mean annual temperature = (32 + 24) ÷ 2 = 28°C', 'Annual range = highest − lowest temperature'];
  const nigeria = ['South: tropical rainforest climate, rain in most months', 'Middle Belt: tropical savanna (wet and dry) climate', 'Far North: semi-arid climate with a long dry season'];
  const nigeriaSaid = 'The harmattan blows from the Sahara between November and February.';
  const summary = 'Weather changes daily; climate is long-term. Instruments help us measure the elements.';
  const homework = 'Keep a weather diary for one week: record the sky, rainfall and temperature each morning.';
  return note({
    name: 'Geography, SS 2, weather and climate: slideshow with an objectives slide, untimed slides, a range in an equation and a homework slide',
    reply: lesson('slideshow', 'Weather and Climate', 'Geography', 'SS 2', [
      slide('Learning Objectives', 'By the end of this lesson, students should be able to:', [
        'Distinguish between weather and climate',
        'Name five elements of weather and the instruments used to measure them',
        'Calculate the mean and range of temperature',
      ]),
      slide('Introduction', introBody, [], introSaid),
      slide('Elements of Weather and Their Instruments', 'Each element is measured at a weather station.', elements, 'A weather station is kept at the Nigerian Meteorological Agency offices.'),
      slide('Calculating Temperature', calcBody, calcBullets, 'Subtract the lowest from the highest temperature.', '\\text{Annual range} = 32 - 24 = 8'),
      slide('Climate Regions of Nigeria', '', nigeria, nigeriaSaid),
      slide('Summary', summary),
      slide('Homework', homework),
    ]),
    objectives: numbered(
      'Distinguish between weather and climate',
      'Name five elements of weather and the instruments used to measure them',
      'Calculate the mean and range of temperature',
    ),
    rows: [
      stage('Introduction', null, introBody, introSaid),
      stage('Elements of Weather and Their Instruments', null, 'Each element is measured at a weather station.', ...elements),
      withEquation(stage('Calculating Temperature', null, calcBody, ...calcBullets, 'Subtract the lowest from the highest temperature.'), 'Annual range = 32 - 24 = 8'),
      stage('Climate Regions of Nigeria', null, ...nigeria, nigeriaSaid),
      stage('Summary', null, summary),
    ],
    inNoRow: [homework, 'By the end of this lesson, students should be able to'],
  });
};

/** Figures of speech: narrated segments with titles of their own and a "time" key on each, beside the ms duration. */
const figuresOfSpeech = (): CorpusNote => {
  const hook = 'Listen: "The wind whispered through the palm trees." Can the wind really whisper?';
  const hookPoints = ['Poets stretch ordinary language to paint pictures'];
  const sim = 'A simile compares two unlike things using "like" or "as"; a metaphor says one thing is another.';
  const simPoints = ['Simile: Her smile was like the morning sun.', 'Metaphor: The classroom was a zoo.'];
  const pers = 'Personification gives human qualities to things; apostrophe addresses an absent person or an idea directly.';
  const persPoints = ['Personification: The angry sea swallowed the canoe.', 'Apostrophe: "Death, be not proud" (John Donne)'];
  const prac = 'Identify the figure of speech in each line: (a) Time is a thief. (b) The stars danced. (c) As brave as a lion.';
  const wrap = 'Figures of speech make poems vivid; always say what effect the figure creates, not only its name.';
  const seg = (title: string, time: string, visual: string, narration: string, keyPoints: string[] = []) =>
    ({ title, time, ...segment(visual, narration, keyPoints) });
  return note({
    name: 'Literature in English, SS 3, figures of speech in poetry: narrated segments with titles and a "time" key beside the ms duration',
    reply: lesson('narrated', 'Figures of Speech in Poetry', 'Literature in English', 'SS 3', [
      seg('Hook', '5 mins', 'A palm tree bending in the wind', hook, hookPoints),
      seg('Simile and Metaphor', '10 mins', 'Two columns: SIMILE | METAPHOR', sim, simPoints),
      seg('Personification and Apostrophe', '10 mins', 'A stormy sea drawn as an angry face', pers, persPoints),
      seg('Practice: Spot the Figure', '10 mins', 'Three lines of poetry on the board', prac),
      seg('Wrap-up', '5 mins', 'A summary table of the four figures', wrap),
    ]),
    objectives: null,
    rows: [
      stage('Hook', 5, hook, ...hookPoints),
      stage('Simile and Metaphor', 10, sim, ...simPoints),
      stage('Personification and Apostrophe', 10, pers, ...persPoints),
      stage('Practice: Spot the Figure', 10, prac),
      stage('Wrap-up', 5, wrap),
    ],
  });
};

/** My family: narrated segments with no titles, each named by what it shows; no objectives, no minutes. */
const myFamily = (): CorpusNote => {
  const v1 = 'A picture of a father, a mother and three children';
  const n1 = 'Good morning, children! This is the Adeyemi family. A family is a group of people related by blood or marriage.';
  const v2 = 'Two pictures side by side: a small family and a big family';
  const n2 = 'A nuclear family is made up of father, mother and children. An extended family also has grandparents, uncles, aunts and cousins.';
  const k2 = ['Nuclear family: father, mother, children', 'Extended family: grandparents, uncles, aunts, cousins'];
  const v3 = 'Children helping to sweep and wash plates at home';
  const n3 = 'Every member of the family has duties. Father and mother provide food and shelter; children run errands and help with house chores.';
  const v4 = 'A blank family tree for pupils to fill in';
  const n4 = 'Now draw your own family tree and write the names of your family members.';
  return note({
    name: 'Social Studies, Pry 3, my family: narrated segments with no titles, each named by its visual, no objectives or minutes',
    reply: lesson('narrated', 'My Family', 'Social Studies', 'Primary 3', [
      segment(v1, n1, ['A family is a group of people related by blood or marriage'], ['family']),
      segment(v2, n2, k2, ['nuclear', 'extended']),
      segment(v3, n3, ['Every member of the family has duties'], ['duties']),
      segment(v4, n4),
    ]),
    objectives: null,
    rows: [
      stage(v1, null, n1),
      stage(v2, null, n2, ...k2),
      stage(v3, null, n3),
      stage(v4, null, n4),
    ],
  });
};

/** Separation of powers: "(n mins)" in slide titles, an objectives slide with a body of numbered lines, an assignment slide. */
const separationOfPowers = (): CorpusNote => {
  const intro = 'Who makes the laws in Nigeria? Who carries them out? Who interprets them?';
  const meaning = 'Separation of powers means that the powers of government are shared among three separate organs, so that no one organ becomes too powerful.';
  const meaningPoint = 'Propounded by Baron de Montesquieu in "The Spirit of the Laws" (1748)';
  const arms = ['Legislature — makes laws (National Assembly: Senate and House of Representatives)', 'Executive — implements laws (President, ministers, civil service)', 'Judiciary — interprets laws (courts, headed by the Supreme Court)'];
  const checks = ['The President can veto a bill passed by the National Assembly.', 'The National Assembly can override a veto by a two-thirds majority.', 'The courts can declare an act of the legislature unconstitutional.'];
  const checksSaid = 'Each arm watches the others, like three friends sharing one plate of food.';
  const ev = 'Explain two ways the judiciary checks the executive in Nigeria.';
  const assignment = 'Write short notes on the merits and demerits of separation of powers.';
  return note({
    name: 'Government, SS 1, separation of powers: slide titles with "(n mins)", objectives as numbered body lines, an assignment slide',
    reply: lesson('slideshow', 'Separation of Powers', 'Government', 'SS 1', [
      slide('Lesson Objectives', lines('1. Explain the meaning of separation of powers.', '2. Identify the three arms of government and their functions.', '3. Describe checks and balances with Nigerian examples.')),
      slide('Introduction (5 mins)', intro, [], 'Let us begin with three questions.'),
      slide('Meaning of Separation of Powers (10 mins)', meaning, [meaningPoint]),
      slide('The Three Arms of Government (10 mins)', 'Each arm has its own function.', arms, 'Copy the table into your notes.'),
      slide('Checks and Balances (8 mins)', '', checks, checksSaid),
      slide('Evaluation (5 mins)', ev),
      slide('Assignment', assignment),
    ]),
    objectives: numbered('Explain the meaning of separation of powers.', 'Identify the three arms of government and their functions.', 'Describe checks and balances with Nigerian examples.'),
    rows: [
      stage('Introduction', 5, intro, 'Let us begin with three questions.'),
      stage('Meaning of Separation of Powers', 10, meaning, meaningPoint),
      stage('The Three Arms of Government', 10, 'Each arm has its own function.', ...arms),
      stage('Checks and Balances', 8, ...checks, checksSaid),
      stage('Evaluation', 5, ev),
    ],
    inNoRow: [assignment],
  });
};

/** Days and months in French: French slide titles with "(n minutes)", a revision stage that has minutes of its own. */
const joursEtMois = (): CorpusNote => {
  const rappel = 'Les élèves répètent les nombres de 1 à 31 : un, deux, trois … trente et un.';
  const jours = ['lundi, mardi, mercredi, jeudi, vendredi, samedi, dimanche', 'janvier, février, mars, avril, mai, juin', 'juillet, août, septembre, octobre, novembre, décembre'];
  const joursBody = 'En français, les jours et les mois s\'écrivent sans majuscule.';
  const pron = 'Attention : « août » se prononce [u] ou [ut]; « février » a un accent aigu.';
  const ex = ['Quel jour sommes-nous aujourd\'hui ? — Aujourd\'hui, c\'est jeudi.', 'Quelle est la date de ton anniversaire ? — C\'est le 14 février.', 'Complétez : lundi, mardi, ___, jeudi.'];
  const concl = 'Chantez ensemble la chanson des jours de la semaine.';
  return note({
    name: 'French, JSS 2, les jours et les mois: French slide titles with "(n minutes)", a revision slide with minutes of its own',
    reply: lesson('slideshow', 'Les jours de la semaine et les mois de l\'année', 'French', 'JSS 2', [
      slide('Objectifs', 'À la fin de la leçon, les élèves seront capables de :', ['nommer les sept jours de la semaine', 'nommer les douze mois de l\'année', 'dire la date en français']),
      slide('Rappel (5 minutes)', rappel),
      slide('Présentation du vocabulaire (15 minutes)', joursBody, jours, 'Répétez après moi : lundi, mardi, mercredi…'),
      slide('Prononciation (5 minutes)', pron),
      slide('Exercices (10 minutes)', '', ex),
      slide('Conclusion (5 minutes)', concl, [], 'Très bien ! À demain.'),
    ]),
    objectives: numbered('nommer les sept jours de la semaine', 'nommer les douze mois de l\'année', 'dire la date en français'),
    rows: [
      stage('Rappel', 5, rappel),
      stage('Présentation du vocabulaire', 15, joursBody, ...jours, 'Répétez après moi : lundi, mardi, mercredi…'),
      stage('Prononciation', 5, pron),
      stage('Exercices', 10, ...ex),
      stage('Conclusion', 5, concl, 'Très bien ! À demain.'),
    ],
    inNoRow: ['À la fin de la leçon, les élèves seront capables de'],
  });
};

/** Conditions of salat: narrated segments, titled, one narration naming minutes in a sentence; Arabic terms. */
const salatConditions = (): CorpusNote => {
  const n1 = 'Assalamu alaikum, students. Before a Muslim stands for salat, some conditions must be fulfilled. We shall spend about ten minutes on the first two.';
  const k1 = ['Islam: the person must be a Muslim', 'Bulugh and \'Aql: maturity and sound mind'];
  const n2 = 'Tahaarah (الطهارة) means purity of the body, the clothes and the place of prayer. It is achieved by wudu, ghusl or tayammum.';
  const k2 = ['Purity of body, clothes and place', 'Wudu, ghusl or tayammum'];
  const n3 = 'Sitr al-\'awrah is covering the parts of the body that must be covered; Istiqbaal al-Qiblah is facing the Ka\'bah in Makkah.';
  const k3 = ['Cover the \'awrah', 'Face the Qiblah (north-east from Nigeria)'];
  const n4 = 'The time of each prayer must have entered: Subh, Zuhr, \'Asr, Maghrib and \'Isha\'. In our class we will spend 5 minutes drawing a prayer-time chart.';
  const n5 = 'Answer: name four conditions of salat and explain one of them.';
  return note({
    name: 'Islamic Religious Studies, JSS 3, conditions of salat: titled narrated segments, minutes only inside a sentence, Arabic terms',
    reply: lesson('narrated', 'Shuruut as-Salat (Conditions of Prayer)', 'Islamic Religious Studies', 'JSS 3', [
      { title: 'Introduction', ...segment('The word شروط الصلاة written in Arabic and English', n1, k1, ['Shuruut']) },
      { title: 'Tahaarah (Purity)', ...segment('A boy performing wudu at a tap', n2, k2, ['Tahaarah']) },
      { title: 'Covering the Awrah and Facing the Qiblah', ...segment('A compass pointing towards Makkah', n3, k3) },
      { title: 'Entry of Prayer Time', ...segment('A chart of the five daily prayers', n4, ['Subh, Zuhr, \'Asr, Maghrib, \'Isha\'']) },
      { title: 'Evaluation', ...segment('Question card', n5) },
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, n1, ...k1),
      stage('Tahaarah (Purity)', null, n2, ...k2),
      stage('Covering the Awrah and Facing the Qiblah', null, n3, ...k3),
      stage('Entry of Prayer Time', null, n4),
      stage('Evaluation', null, n5),
    ],
  });
};

/** Note values: "Slide n:" before each title, a teaching-aids slide, halves added in an equation. */
const noteValues = (): CorpusNote => {
  const intro = 'Teacher claps a steady beat and pupils clap back: long claps and short claps.';
  const notes = ['Semibreve (whole note) — 4 beats', 'Minim (half note) — 2 beats', 'Crotchet (quarter note) — 1 beat', 'Quaver (eighth note) — ½ beat'];
  const add = 'Two minims last as long as one semibreve.';
  const addBullets = ['2 crotchets = 1 minim', '2 quavers = 1 crotchet'];
  const clap = 'Pupils clap the rhythm: crotchet, crotchet, minim | quaver, quaver, crotchet, minim.';
  const ev = 'How many crotchets make one semibreve?';
  return note({
    name: 'Music, Pry 5, note values: "Slide n:" before every title, a teaching aids slide, halves added in an equation',
    reply: lesson('slideshow', 'Musical Notes and Their Values', 'Cultural and Creative Arts (Music)', 'Primary 5', [
      slide('Slide 1: Teaching Aids', 'Flash cards of notes, a tambourine, a chart of the note tree'),
      slide('Slide 2: Introduction', intro, [], 'Clap with me!'),
      slide('Slide 3: Types of Notes', 'Each note has a shape and a value.', notes),
      slide('Slide 4: Adding Note Values', add, addBullets, 'Half plus half makes one whole.', '\\frac{1}{2} + \\frac{1}{2} = 1'),
      slide('Slide 5: Clapping Practice', clap),
      slide('Slide 6: Evaluation', ev),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, intro, 'Clap with me!'),
      stage('Types of Notes', null, 'Each note has a shape and a value.', ...notes),
      withEquation(stage('Adding Note Values', null, add, ...addBullets, 'Half plus half makes one whole.'), '1/2 + 1/2 = 1'),
      stage('Clapping Practice', null, clap),
      stage('Evaluation', null, ev),
    ],
    inNoRow: ['Flash cards of notes, a tambourine, a chart of the note tree'],
  });
};

/** Stranger danger: a narrated lesson inside a ```json fence with chatter around it, segments with titles and minutes keys. */
const strangerDanger = (): CorpusNote => {
  const n1 = 'Children, who is a stranger? A stranger is anyone you do not know well, even if he is friendly or knows your name.';
  const n2 = 'Some strangers offer sweets, money or a ride. Never follow anyone you do not know, and never enter a car with a stranger.';
  const k2 = ['Do not accept gifts from strangers', 'Do not enter a stranger\'s car', 'Do not tell strangers where you live'];
  const n3 = 'If a stranger troubles you, shout "NO!", run to a safe place, and tell your parents, your teacher or a police officer.';
  const k3 = ['Say NO', 'Run to a safe place', 'Tell a trusted adult'];
  const n4 = 'Two pupils act: one is a stranger offering biscuits at the school gate, the other says NO and runs to the gateman.';
  const n5 = 'Let us say our safety rule together: "No, Go, Tell!"';
  const seg = (title: string, minutes: number, visual: string, narration: string, keyPoints: string[] = []) =>
    ({ title, minutes, ...segment(visual, narration, keyPoints) });
  const body = json({
    title: 'Stranger Danger',
    subject: 'Security Education',
    classLevel: 'Primary 6',
    mode: 'narrated',
    segments: [
      seg('Who Is a Stranger?', 5, 'Picture of a smiling man at a school gate', n1),
      seg('Tricks Strangers Use', 10, 'A car with an open door and a bag of sweets', n2, k2),
      seg('What To Do: No, Go, Tell', 10, 'Three signs: NO! — GO! — TELL!', n3, k3),
      seg('Role Play', 10, 'Two pupils acting at the school gate', n4),
      seg('Closing', 5, 'The class saying the rule together', n5),
    ],
  });
  return note({
    name: 'Security Education, Pry 6, stranger danger: a narrated lesson in a ```json fence with chatter, titled segments with a minutes key',
    reply: lines('Sure! Here is a narrated lesson on stranger danger for Primary 6 pupils:', '', '```json', body, '```', '', 'Feel free to adapt the role play to your school\'s setting.'),
    objectives: null,
    rows: [
      stage('Who Is a Stranger?', 5, n1),
      stage('Tricks Strangers Use', 10, n2, ...k2),
      stage('What To Do: No, Go, Tell', 10, n3, ...k3),
      stage('Role Play', 10, n4),
      stage('Closing', 5, n5),
    ],
    inNoRow: ['Sure! Here is a narrated lesson on stranger danger for Primary 6 pupils', 'Feel free to adapt the role play'],
  });
};

/** The creation story: "Time: n min" as each slide's first bullet, a memory verse slide without minutes. */
const creation = (): CorpusNote => {
  const intro = 'Who made the sun, the moon and the stars?';
  const days = ['Day 1: light', 'Day 2: the sky', 'Day 3: land, seas and plants', 'Day 4: sun, moon and stars', 'Day 5: fish and birds', 'Day 6: animals and man', 'Day 7: God rested'];
  const man = 'God made man in His own image and gave him power over the fish, the birds and the animals (Genesis 1:26-28).';
  const care = ['Do not litter the school compound.', 'Plant trees and water flowers.', 'Be kind to animals.'];
  const verse = '"In the beginning God created the heaven and the earth." — Genesis 1:1';
  const ev = 'On which day did God create man?';
  return note({
    name: 'CRS, JSS 1, the creation story: "Time: n min" as each slide\'s first bullet, a memory verse slide without minutes',
    reply: lesson('slideshow', 'The Creation Story', 'Christian Religious Studies', 'JSS 1', [
      slide('Introduction', intro, ['Time: 5 min'], 'Let us open our Bibles to Genesis chapter 1.'),
      slide('The Seven Days of Creation', 'Genesis 1:1 – 2:3', ['Time: 12 min', ...days]),
      slide('The Creation of Man', man, ['Time: 8 min']),
      slide('Caring for God\'s Creation', 'We are stewards of what God made.', ['Time: 8 min', ...care]),
      slide('Memory Verse', verse),
      slide('Evaluation', ev, ['Time: 5 min']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro, 'Let us open our Bibles to Genesis chapter 1.'),
      stage('The Seven Days of Creation', 12, 'Genesis 1:1 – 2:3', ...days),
      stage('The Creation of Man', 8, man),
      stage('Caring for God\'s Creation', 8, 'We are stewards of what God made.', ...care),
      stage('Memory Verse', null, verse),
      stage('Evaluation', 5, ev),
    ],
  });
};

export const SLIDE_NOTES_21: CorpusNote[] = [
  weatherClimate(),
  figuresOfSpeech(),
  myFamily(),
  separationOfPowers(),
  joursEtMois(),
  salatConditions(),
  noteValues(),
  strangerDanger(),
  creation(),
];
