// Lesson notes as JSON records of the model's own keys, in the languages, arts, humanities and vocational subjects,
// Primary 4 to SS1, written as a regression set without a look at how the planner reads: the teacher's template as
// keys, parts that hold named and timed steps, unnamed timed steps summed into their part, French keys, minutes as
// bare numbers, and minutes given apart in a time allocation.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

const marriage = (): CorpusNote => note({
  name: 'Social Studies, Primary 5, marriage: the teacher\'s template as keys, a presentation of "Step I" to "Step IV" holding the lesson',
  reply: json({
    lesson_plan: {
      subject: 'Social Studies', class: 'Primary 5', topic: 'Marriage', duration: '40 minutes', week: 6,
      behavioural_objectives: ['define marriage', 'mention three types of marriage', 'state two importance of marriage'],
      instructional_materials: ['Wedding pictures', 'Chart showing types of marriage'],
      previous_knowledge: 'Pupils have learnt about the family and its members.',
      presentation: [
        { step: 'Step I', title: 'Introduction', time: '5 mins',
          teacher_activity: 'Teacher shows pictures of a traditional wedding and asks pupils what is happening.',
          pupils_activity: 'Pupils say that a man and a woman are getting married.' },
        { step: 'Step II', title: 'Meaning of Marriage', time: '8 mins',
          teacher_activity: 'Teacher explains that marriage is the legal union of a man and a woman as husband and wife.',
          pupils_activity: 'Pupils repeat the meaning and copy it into their notes.' },
        { step: 'Step III', title: 'Types of Marriage', time: '10 mins',
          teacher_activity: 'Teacher explains the types: traditional marriage, church marriage, Islamic marriage and court (registry) marriage.',
          pupils_activity: 'Pupils give examples of weddings they have attended.' },
        { step: 'Step IV', title: 'Importance of Marriage', time: '7 mins',
          teacher_activity: 'Teacher lists: companionship, procreation, upbringing of children, unity between families.',
          pupils_activity: 'Pupils discuss in groups and report.' },
      ],
      evaluation: { time: '5 mins', questions: ['What is marriage?', 'List three types of marriage.', 'Give two importance of marriage.'] },
      conclusion: 'Teacher summarises the lesson and corrects pupils\' notes.',
      assignment: 'Ask your parents what type of marriage they had and write it in your notebook.',
    },
  }),
  objectives: numbered('define marriage', 'mention three types of marriage', 'state two importance of marriage'),
  rows: [
    stage('Introduction', 5, 'Teacher shows pictures of a traditional wedding and asks pupils what is happening.',
      'Pupils say that a man and a woman are getting married.'),
    stage('Meaning of Marriage', 8, 'Teacher explains that marriage is the legal union of a man and a woman as husband and wife.',
      'Pupils repeat the meaning and copy it into their notes.'),
    stage('Types of Marriage', 10,
      'Teacher explains the types: traditional marriage, church marriage, Islamic marriage and court (registry) marriage.',
      'Pupils give examples of weddings they have attended.'),
    stage('Importance of Marriage', 7, 'Teacher lists: companionship, procreation, upbringing of children, unity between families.',
      'Pupils discuss in groups and report.'),
    stage('Evaluation', 5, 'What is marriage?', 'List three types of marriage.', 'Give two importance of marriage.'),
    stage('Conclusion', null, 'Teacher summarises the lesson and corrects pupils\' notes.'),
  ],
  inNoRow: ['Wedding pictures', 'Chart showing types of marriage', 'Pupils have learnt about the family and its members.',
    'Ask your parents what type of marriage they had and write it in your notebook.'],
});

const zakat = (): CorpusNote => note({
  name: 'Islamic Religious Studies, JSS2, Zakat: an introduction, a presentation of named and timed parts, an evaluation, objectives split by semicolons',
  reply: json({
    topic: 'Zakat (Compulsory Alms)', class: 'JSS 2', duration: '40 minutes',
    objectives: 'define Zakat; state the rate of Zakat on savings; name the eight groups who receive Zakat',
    introduction: { time: '5 minutes', activity: 'Teacher recites Qur\'an 2:43, "And establish prayer and give Zakat", and asks students what Zakat means.' },
    presentation: [
      { title: 'Meaning of Zakat', time: '8 minutes',
        content: 'Zakat is the third pillar of Islam. It is a fixed share of wealth given every year to purify it.' },
      { title: 'Nisab and the rate of Zakat', time: '10 minutes',
        content: 'Zakat is due on savings kept for one lunar year (hawl) above the nisab, the value of 85 g of gold. The rate on money is 2.5%.',
        example: '₦400,000 × 2.5% = ₦10,000' },
      { title: 'Who receives Zakat', time: '8 minutes',
        content: 'Qur\'an 9:60 names eight groups: the poor, the needy, Zakat collectors, new Muslims, slaves to be freed, debtors, those in the way of Allah and stranded travellers.' },
    ],
    evaluation: { time: '6 minutes', questions: ['What is Zakat?', 'A trader saved ₦1,200,000 for a year. How much Zakat will he pay?', 'Name four people who receive Zakat.'] },
    assignment: 'Write the difference between Zakat and Sadaqah.',
  }),
  objectives: numbered('define Zakat', 'state the rate of Zakat on savings', 'name the eight groups who receive Zakat'),
  rows: [
    stage('Introduction', 5, 'Teacher recites Qur\'an 2:43, "And establish prayer and give Zakat", and asks students what Zakat means.'),
    stage('Presentation: Meaning of Zakat', 8, 'Zakat is the third pillar of Islam. It is a fixed share of wealth given every year to purify it.'),
    stage('Presentation: Nisab and the rate of Zakat', 10,
      'Zakat is due on savings kept for one lunar year (hawl) above the nisab, the value of 85 g of gold. The rate on money is 2.5%.',
      '₦400,000 × 2.5% = ₦10,000'),
    stage('Presentation: Who receives Zakat', 8,
      'Qur\'an 9:60 names eight groups: the poor, the needy, Zakat collectors, new Muslims, slaves to be freed, debtors, those in the way of Allah and stranded travellers.'),
    stage('Evaluation', 6, 'What is Zakat?', 'A trader saved ₦1,200,000 for a year. How much Zakat will he pay?', 'Name four people who receive Zakat.'),
  ],
  inNoRow: ['Write the difference between Zakat and Sadaqah.'],
});

const rocks = (): CorpusNote => note({
  name: 'Geography, SS1, rocks: objectives lettered (i) to (iii) in one sentence, activities of name, minutes as numbers and description',
  reply: json({
    title: 'Rocks: Types and Formation',
    objectives: 'Students should be able to (i) define rocks (ii) classify rocks into three types (iii) give two Nigerian examples of each type',
    activities: [
      { name: 'Set induction', minutes: 5, description: 'Teacher passes round a piece of granite, sandstone and marble and asks how they differ.' },
      { name: 'Igneous rocks', minutes: 10, description: 'Formed from cooled magma. Intrusive: granite (Jos Plateau, Olumo Rock). Extrusive: basalt (Biu Plateau).' },
      { name: 'Sedimentary rocks', minutes: 10, description: 'Formed from layers of sediments pressed together. Examples: sandstone, limestone at Ewekoro, coal at Enugu.' },
      { name: 'Metamorphic rocks', minutes: 8, description: 'Igneous or sedimentary rocks changed by heat and pressure: limestone → marble (Igbeti), shale → slate.' },
      { name: 'Wrap-up', minutes: 7, description: 'Students complete a table of rock type, formation and example, and teacher marks it.' },
    ],
  }),
  objectives: numbered('define rocks', 'classify rocks into three types', 'give two Nigerian examples of each type'),
  rows: [
    stage('Set induction', 5, 'Teacher passes round a piece of granite, sandstone and marble and asks how they differ.'),
    stage('Igneous rocks', 10, 'Formed from cooled magma. Intrusive: granite (Jos Plateau, Olumo Rock). Extrusive: basalt (Biu Plateau).'),
    stage('Sedimentary rocks', 10, 'Formed from layers of sediments pressed together. Examples: sandstone, limestone at Ewekoro, coal at Enugu.'),
    stage('Metamorphic rocks', 8, 'Igneous or sedimentary rocks changed by heat and pressure: limestone → marble (Igbeti), shale → slate.'),
    stage('Wrap-up', 7, 'Students complete a table of rock type, formation and example, and teacher marks it.'),
  ],
  inNoRow: ['Students should be able to'],
});

const poultryHousing = (): CorpusNote => note({
  name: 'Agricultural Science, Primary 6, poultry housing: stages with teacher and learners keys, resources and homework keys, an area worked out',
  reply: json({
    lessonTitle: 'Poultry Housing',
    level: 'Primary 6',
    stages: [
      { stage: 'Set induction', duration: '5 minutes', teacher: 'Asks: Where do the chickens in your compound sleep at night?', learners: 'Describe coops and cages at home.' },
      { stage: 'Types of poultry housing', duration: '12 minutes', teacher: 'Explains the free range, semi-intensive and intensive (deep litter and battery cage) systems.',
        learners: 'Copy the three systems and draw a battery cage.' },
      { stage: 'Deep litter system', duration: '10 minutes', teacher: 'Explains that the floor is covered with wood shavings or rice husk 5–10 cm deep.',
        learners: 'Work out the space: a house of 10 m × 5 m = 50 m² holds about 150 birds at 3 birds per m².' },
      { stage: 'Visit to the school poultry', duration: '10 minutes', teacher: 'Leads pupils to the school poultry and points out the feeders, drinkers and litter.',
        learners: 'Observe and list five things they see.' },
      { stage: 'Closure', duration: '3 minutes', teacher: 'Asks two pupils to name the housing systems.', learners: 'Answer and clap for each other.' },
    ],
    resources: ['Pictures of poultry houses', 'The school poultry pen'],
    homework: 'Draw a deep litter house and label four parts.',
  }),
  objectives: null,
  rows: [
    stage('Set induction', 5, 'Asks: Where do the chickens in your compound sleep at night?', 'Describe coops and cages at home.'),
    stage('Types of poultry housing', 12, 'Explains the free range, semi-intensive and intensive (deep litter and battery cage) systems.',
      'Copy the three systems and draw a battery cage.'),
    stage('Deep litter system', 10, 'Explains that the floor is covered with wood shavings or rice husk 5–10 cm deep.',
      'Work out the space: a house of 10 m × 5 m = 50 m² holds about 150 birds at 3 birds per m².'),
    stage('Visit to the school poultry', 10, 'Leads pupils to the school poultry and points out the feeders, drinkers and litter.',
      'Observe and list five things they see.'),
    stage('Closure', 3, 'Asks two pupils to name the housing systems.', 'Answer and clap for each other.'),
  ],
  inNoRow: ['Pictures of poultry houses', 'The school poultry pen', 'Draw a deep litter house and label four parts.'],
});

const salutations = (): CorpusNote => note({
  name: 'French, JSS1, les salutations: a record with French keys, "déroulement" of "étape" and "durée", materials and homework in French',
  reply: json({
    titre: 'Les salutations', classe: 'JSS 1', 'durée totale': '40 minutes',
    objectifs: ['saluer quelqu\'un le matin et le soir', 'se présenter: « Je m\'appelle… »', 'prendre congé poliment'],
    matériel: ['cartes-images', 'lecteur audio'],
    déroulement: [
      { étape: 'Mise en train', durée: '5 min', activités: 'Le professeur entre et dit « Bonjour la classe! ». Les élèves répondent « Bonjour Madame! ».' },
      { étape: 'Présentation du vocabulaire', durée: '10 min',
        activités: 'Bonjour, Bonsoir, Salut, Au revoir, À demain, Comment allez-vous? Je vais bien, merci.' },
      { étape: 'Dialogue', durée: '10 min', activités: '— Bonjour, je m\'appelle Tunde. Et toi? — Je m\'appelle Amaka. Enchantée!' },
      { étape: 'Jeu de rôle', durée: '10 min', activités: 'Par deux, les élèves jouent la scène: un élève arrive au marché et salue la vendeuse.' },
      { étape: 'Évaluation', durée: '5 min', activités: 'Comment dit-on "Good evening" en français? Présentez-vous en une phrase.' },
    ],
    devoirs: 'Écrivez un petit dialogue de quatre lignes entre deux amis.',
  }),
  objectives: numbered('saluer quelqu\'un le matin et le soir', 'se présenter: « Je m\'appelle… »', 'prendre congé poliment'),
  rows: [
    stage('Mise en train', 5, 'Le professeur entre et dit « Bonjour la classe! ». Les élèves répondent « Bonjour Madame! ».'),
    stage('Présentation du vocabulaire', 10, 'Bonjour, Bonsoir, Salut, Au revoir, À demain, Comment allez-vous? Je vais bien, merci.'),
    stage('Dialogue', 10, '— Bonjour, je m\'appelle Tunde. Et toi? — Je m\'appelle Amaka. Enchantée!'),
    stage('Jeu de rôle', 10, 'Par deux, les élèves jouent la scène: un élève arrive au marché et salue la vendeuse.'),
    stage('Évaluation', 5, 'Comment dit-on "Good evening" en français? Présentez-vous en une phrase.'),
  ],
  inNoRow: ['cartes-images', 'lecteur audio', 'Écrivez un petit dialogue de quatre lignes entre deux amis.'],
});

const officeEquipment = (): CorpusNote => note({
  name: 'Business Studies, JSS3, office equipment: numbered steps with minutes as bare numbers, what each side does, a conclusion after the steps',
  reply: json({
    lesson: {
      subject: 'Business Studies', class: 'JSS3', topic: 'Office Equipment',
      steps: [
        { step: 1, title: 'Introduction', time: '5', teacher_activity: 'Teacher asks students to name machines they have seen in the school office.',
          students_activity: 'Students mention computer, printer, photocopier, telephone.' },
        { step: 2, title: 'Meaning and examples of office equipment', time: '10',
          teacher_activity: 'Teacher explains that office equipment are machines that make office work faster and neater.',
          students_activity: 'Students list ten examples in their notebooks.' },
        { step: 3, title: 'Uses of the photocopier, computer and shredder', time: '10',
          teacher_activity: 'Teacher demonstrates the school photocopier: 1 original × 30 copies for the class.',
          students_activity: 'Students take turns to press Start and collect the copies.' },
        { step: 4, title: 'Care of office equipment', time: '8',
          teacher_activity: 'Teacher explains: cover machines after use, use a stabiliser, service regularly, keep away from dust and water.',
          students_activity: 'Students suggest rules for the school computer room.' },
        { step: 5, title: 'Evaluation', time: '5', teacher_activity: 'Teacher asks: State three uses of a computer in an office.',
          students_activity: 'Students answer orally.' },
      ],
      conclusion: 'Teacher summarises the uses and care of office equipment.',
    },
  }),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Teacher asks students to name machines they have seen in the school office.',
      'Students mention computer, printer, photocopier, telephone.'),
    stage('Meaning and examples of office equipment', 10,
      'Teacher explains that office equipment are machines that make office work faster and neater.', 'Students list ten examples in their notebooks.'),
    stage('Uses of the photocopier, computer and shredder', 10,
      'Teacher demonstrates the school photocopier: 1 original × 30 copies for the class.', 'Students take turns to press Start and collect the copies.'),
    stage('Care of office equipment', 8,
      'Teacher explains: cover machines after use, use a stabiliser, service regularly, keep away from dust and water.',
      'Students suggest rules for the school computer room.'),
    stage('Evaluation', 5, 'Teacher asks: State three uses of a computer in an office.', 'Students answer orally.'),
    stage('Conclusion', null, 'Teacher summarises the uses and care of office equipment.'),
  ],
  inNoRow: ['Business Studies', 'JSS3', 'Office Equipment'],
});

const kidnapping = (): CorpusNote => note({
  name: 'Security Education, JSS1, kidnapping: activities whose unnamed steps have minutes of their own, an evaluation with its own time',
  reply: json({
    plan: {
      topic: 'Kidnapping: Prevention and Safety',
      classLevel: 'JSS 1',
      activities: [
        { activity: 'Introduction', steps: [
          { time: '3 mins', text: 'Teacher reads a short news report of pupils kidnapped on their way home.' },
          { time: '2 mins', text: 'Students say how the story makes them feel.' },
        ] },
        { activity: 'Safety rules', steps: [
          { time: '5 mins', text: 'Never accept a lift or gifts from strangers.' },
          { time: '5 mins', text: 'Walk in groups and use known routes to and from school.' },
          { time: '5 mins', text: 'Memorise your parents\' phone numbers and the emergency number 112.' },
        ] },
        { activity: 'Role play', steps: [
          { time: '8 mins', text: 'Two students act a stranger offering sweets; the class shows how to say NO, run and tell a trusted adult.' },
          { time: '4 mins', text: 'Class discusses what the actors did well.' },
        ] },
        { activity: 'Evaluation', time: '5 mins', questions: ['Mention three ways to stay safe from kidnappers.', 'What number do you call in an emergency?'] },
      ],
    },
  }),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Teacher reads a short news report of pupils kidnapped on their way home.', 'Students say how the story makes them feel.'),
    stage('Safety rules', 15, 'Never accept a lift or gifts from strangers.', 'Walk in groups and use known routes to and from school.',
      'Memorise your parents\' phone numbers and the emergency number 112.'),
    stage('Role play', 12, 'Two students act a stranger offering sweets; the class shows how to say NO, run and tell a trusted adult.',
      'Class discusses what the actors did well.'),
    stage('Evaluation', 5, 'Mention three ways to stay safe from kidnappers.', 'What number do you call in an emergency?'),
  ],
});

const paperWeaving = (): CorpusNote => note({
  name: 'Cultural and Creative Arts, Primary 4, paper weaving: a time allocation apart and a procedure of untimed stages',
  reply: json({
    subject: 'Cultural and Creative Arts', class: 'Primary 4', topic: 'Paper Weaving (Plain Weave)',
    objectives: ['Cut paper strips of equal width.', 'Weave a plain weave mat of two colours.'],
    materials: ['Cardboard paper of two colours', 'Scissors', 'Ruler and pencil', 'Gum'],
    time_allocation: { Introduction: '5 minutes', Demonstration: '10 minutes', "Pupils' practice": '15 minutes', 'Display and appraisal': '5 minutes', 'Cleaning up': '5 minutes' },
    procedure: [
      { stage: 'Introduction', what_to_do: 'Show a woven raffia mat and a basket. Ask: How were these made?' },
      { stage: 'Demonstration', what_to_do: 'Fold the red card, cut slits 2 cm apart without cutting through the edge, then cut 2 cm strips from the yellow card. Weave each strip over one, under one.' },
      { stage: "Pupils' practice", what_to_do: 'Pupils weave their own mats while the teacher moves round to help.' },
      { stage: 'Display and appraisal', what_to_do: 'Mats are pinned on the board; pupils say which one is neatest and why.' },
      { stage: 'Cleaning up', what_to_do: 'Pupils pick up paper scraps and return scissors.' },
    ],
  }),
  objectives: numbered('Cut paper strips of equal width.', 'Weave a plain weave mat of two colours.'),
  rows: [
    stage('Introduction', 5, 'Show a woven raffia mat and a basket. Ask: How were these made?'),
    stage('Demonstration', 10,
      'Fold the red card, cut slits 2 cm apart without cutting through the edge, then cut 2 cm strips from the yellow card. Weave each strip over one, under one.'),
    stage("Pupils' practice", 15, 'Pupils weave their own mats while the teacher moves round to help.'),
    stage('Display and appraisal', 5, 'Mats are pinned on the board; pupils say which one is neatest and why.'),
    stage('Cleaning up', 5, 'Pupils pick up paper scraps and return scissors.'),
  ],
  inNoRow: ['Cardboard paper of two colours', 'Scissors', 'Ruler and pencil', 'Gum'],
});

export const RECORD_NOTES_15: CorpusNote[] = [
  marriage(), zakat(), rocks(), poultryHousing(), salutations(), officeEquipment(), kidnapping(), paperWeaving(),
];
