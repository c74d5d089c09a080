// Lesson notes in subjects other than mathematics and the sciences, carried by slides and narrated segments: slides
// named by their titles (minutes in brackets, in a field of their own, or none), segments with and without titles of
// their own, key points and narration. Written without a look at how the planner reads them, as a regression set:
// each truth is what a teacher reads in the note.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

const adverbs = (): CorpusNote => {
  const intro = 'Read these two sentences: "Emeka ran." and "Emeka ran quickly." Which one tells us more?';
  const meaning = 'An adverb is a word that modifies a verb, an adjective or another adverb.';
  const kinds = ['Manner: quickly, slowly, carefully', 'Time: now, today, yesterday', 'Place: here, there, everywhere', 'Frequency: always, often, never'];
  const kindsSaid = 'Most adverbs of manner end in -ly, but not all adverbs do.';
  const exercise = ['1. The old man walked slowly to the market.', '2. We will travel to Enugu tomorrow.', '3. Ada always prays before meals.'];
  const summary = 'Adverbs answer the questions how, when, where and how often.';
  const assignment = 'Write ten sentences, each with an adverb of manner, and underline the adverbs.';
  return note({
    name: 'English Language, JSS3, adverbs: slides, objectives as bullets of a slide, minutes in brackets in the titles, an assignment slide',
    reply: lesson('slideshow', 'Parts of Speech: The Adverb', 'English Language', 'JSS3', [
      slide('Learning Objectives', 'At the end of this lesson, students should be able to:', ['define an adverb', 'identify adverbs in sentences', 'use adverbs of manner, time and place correctly']),
      slide('Introduction (5 mins)', intro, [], 'Let us begin with a short puzzle.'),
      slide('What is an Adverb? (8 mins)', meaning, ['She sang **beautifully**.', 'He came **yesterday**.', 'The food is **very** hot.']),
      slide('Kinds of Adverbs (12 mins)', 'There are several kinds of adverbs:', kinds, kindsSaid),
      slide('Class Exercise (10 mins)', 'Underline the adverbs in these sentences:', exercise),
      slide('Summary (5 mins)', summary),
      slide('Assignment', assignment),
    ]),
    objectives: numbered('define an adverb', 'identify adverbs in sentences', 'use adverbs of manner, time and place correctly'),
    rows: [
      stage('Introduction', 5, intro, 'Let us begin with a short puzzle.'),
      stage('What is an Adverb?', 8, meaning, 'She sang **beautifully**.', 'He came **yesterday**.', 'The food is **very** hot.'),
      stage('Kinds of Adverbs', 12, ...kinds, kindsSaid),
      stage('Class Exercise', 10, 'Underline the adverbs in these sentences:', ...exercise),
      stage('Summary', 5, summary),
    ],
    inNoRow: ['At the end of this lesson, students should be able to:', assignment],
  });
};

const federalism = (): CorpusNote => {
  const s1 = 'Federalism is a system of government in which power is shared between a central government and the component units by the constitution.';
  const s2 = ['Written and rigid constitution', 'Division of powers: exclusive, concurrent and residual lists', 'Supremacy of the constitution', 'Independent judiciary', 'Bicameral legislature'];
  const s3 = 'Nigeria adopted federalism because of her large size, many ethnic groups, and the fear of domination of minorities.';
  const s4merits = 'Merits: it brings government nearer to the people and protects minorities.';
  const s4demerits = 'Demerits: it is expensive to run and can lead to conflicts between the centre and the states.';
  const s5 = 'Name two items on the exclusive list and two on the concurrent list.';
  const seg = (title: string, visual: string, narration: string, keyPoints: string[], highlightTerms: string[]) =>
    ({ title, visual, narration, keyPoints, highlightTerms, duration: 9000 });
  return note({
    name: 'Government, SS1, federalism: narrated segments with titles of their own, no minutes',
    reply: lesson('narrated', 'Federalism in Nigeria', 'Government', 'SS1', [
      seg('Meaning of Federalism', 'Map of Nigeria showing the 36 states and the FCT', s1, ['Power is shared', 'The constitution divides the powers'], ['federalism', 'component units']),
      seg('Features of Federalism', 'A chart of the three legislative lists', 'Let us look at the features one by one.', s2, ['exclusive list', 'concurrent list', 'residual list']),
      seg('Reasons Nigeria Adopted Federalism', 'Pictures of people from the north, east and west in traditional attire', s3, ['Large size', 'Ethnic diversity', 'Fear of domination'], []),
      seg('Merits and Demerits', 'A two-column table: merits and demerits', `${s4merits} ${s4demerits}`, ['Government is closer to the people', 'Duplication of offices is costly'], []),
      seg('Recap and Questions', 'The word FEDERALISM in bold letters', s5, ['Exclusive list: defence, currency', 'Concurrent list: education, agriculture'], []),
    ]),
    objectives: null,
    rows: [
      stage('Meaning of Federalism', null, s1, 'Power is shared', 'The constitution divides the powers'),
      stage('Features of Federalism', null, 'Let us look at the features one by one.', ...s2),
      stage('Reasons Nigeria Adopted Federalism', null, s3, 'Large size', 'Ethnic diversity', 'Fear of domination'),
      stage('Merits and Demerits', null, s4merits, s4demerits, 'Government is closer to the people', 'Duplication of offices is costly'),
      stage('Recap and Questions', null, s5, 'Exclusive list: defence, currency', 'Concurrent list: education, agriculture'),
    ],
  });
};

const igboNumbers = (): CorpusNote => {
  const intro = 'Onye nkụzi ga-agụ egwu ọnụọgụgụ "Otu, abụọ, atọ…" ka ụmụ akwụkwọ soro ya gụọ.';
  const ones = ['otu – 1', 'abụọ – 2', 'atọ – 3', 'anọ – 4', 'ise – 5', 'isii – 6', 'asaa – 7', 'asatọ – 8', 'itoolu – 9', 'iri – 10'];
  const teens = ['iri na otu – 11', 'iri na abụọ – 12', 'iri na ise – 15', 'iri abụọ – 20'];
  const teensSaid = 'After ten we say "iri na" and add the number.';
  const drill = 'Gụọ ọnụọgụgụ ndị a n’Igbo: 7, 13, 18, 20.';
  const homework = 'Dee ọnụọgụgụ site n’otu ruo iri abụọ n’Igbo.';
  return note({
    name: 'Igbo, JSS2, counting 1 to 20: slides in Igbo with dotted vowels, an equation slide, a homework slide named in Igbo and English',
    reply: lesson('slideshow', 'Ọnụọgụgụ (Counting in Igbo)', 'Igbo Language', 'JSS2', [
      slide('Mmalite', intro, [], 'We start with the counting song.'),
      slide('Ọnụọgụgụ 1–10', 'Gụọ ya n’olu dara ụda:', ones),
      slide('Ọnụọgụgụ 11–20', 'Ọnụọgụgụ karịrị iri:', teens, teensSaid, '10 + 5 = 15'),
      slide('Mmega', drill, [], 'Work with the person next to you.'),
      slide('Ihe omume ụlọ (Assignment)', homework),
    ]),
    objectives: null,
    rows: [
      stage('Mmalite', null, intro, 'We start with the counting song.'),
      stage('Ọnụọgụgụ 1–10', null, 'Gụọ ya n’olu dara ụda:', ...ones),
      withEquation(stage('Ọnụọgụgụ 11–20', null, 'Ọnụọgụgụ karịrị iri:', ...teens, teensSaid), '10 + 5 = 15'),
      stage('Mmega', null, drill, 'Work with the person next to you.'),
    ],
    inNoRow: [homework],
  });
};

const childRights = (): CorpusNote => {
  const v1 = 'Picture of children in school uniform entering a classroom';
  const n1 = 'Every child in Nigeria has rights. The Child Rights Act of 2003 protects them.';
  const v2 = 'A chart listing the rights of the child';
  const n2 = 'Let us read the rights together.';
  const k2 = ['Right to education', 'Right to good health care', 'Right to a name and nationality', 'Right to play and rest', 'Right to protection from abuse'];
  const v3 = 'A drawing of a girl hawking oranges during school hours';
  const n3 = 'Is this girl enjoying her right to education? What should her parents do?';
  const k3 = ['Child labour denies children their rights', 'Report abuse to a teacher, a parent or the police'];
  const v4 = 'Question cards on the board';
  const n4 = 'Mention three rights of the child and one duty of a child to his parents.';
  return note({
    name: 'Civic Education, Primary 6, rights of the child: narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'Rights of the Child', 'Civic Education', 'Primary 6', [
      segment(v1, n1, ['Child Rights Act 2003'], ['rights']),
      segment(v2, n2, k2, ['education', 'protection']),
      segment(v3, n3, k3, ['child labour']),
      segment(v4, n4, [], []),
    ]),
    objectives: null,
    rows: [
      stage(v1, null, n1, 'Child Rights Act 2003'),
      stage(v2, null, n2, ...k2),
      stage(v3, null, n3, ...k3),
      stage(v4, null, n4),
    ],
  });
};

const officeEquipment = (): CorpusNote => {
  const materials = ['Pictures of a photocopier, a computer and a franking machine', 'A real stapler, perforator and calculator'];
  const intro = 'Ask students to list machines they have seen in the school office.';
  const meaning = 'Office equipment are tools and machines used to make office work faster, neater and more accurate.';
  const examples = ['Photocopier – makes copies of documents', 'Computer – types, stores and prints information', 'Franking machine – prints postage on letters', 'Shredder – destroys confidential papers'];
  const care = ['Cover machines after use', 'Switch off at the end of the day', 'Service them regularly'];
  const evaluation = 'State four office equipment and one use of each.';
  const s = (title: string, body: string, bullets: string[], timing?: string) => ({ title, body, bullets, narration: '', ...(timing === undefined ? {} : { timing }), duration: 6000 });
  return note({
    name: 'Business Studies, JSS2, office equipment: slides with a `timing` field of their own, a materials slide without one',
    reply: lesson('slideshow', 'Office Equipment', 'Business Studies', 'JSS2', [
      s('Instructional Materials', '', materials),
      s('Introduction', intro, [], '5 minutes'),
      s('Meaning of Office Equipment', meaning, [], '8 minutes'),
      s('Examples and Uses', 'Common office equipment:', examples, '12 minutes'),
      s('Care of Office Equipment', 'How to take care of them:', care, '7 minutes'),
      s('Evaluation', evaluation, [], '8 minutes'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Meaning of Office Equipment', 8, meaning),
      stage('Examples and Uses', 12, ...examples),
      stage('Care of Office Equipment', 7, ...care),
      stage('Evaluation', 8, evaluation),
    ],
    inNoRow: materials,
  });
};

const jollof = (): CorpusNote => {
  const ingredients = ['2 cups of parboiled rice', '4 fresh tomatoes, 2 tatashe and 1 onion (blended)', '½ cup of vegetable oil', '2 seasoning cubes, salt, thyme and curry', 'Budget: about ₦3,500 for 4 persons'];
  const method = ['1. Parboil the rice for 10 minutes and rinse.', '2. Fry the sliced onion in oil, add the blended pepper and fry for 15 minutes until the oil floats.', '3. Add stock, seasoning and spices, then add the rice.', '4. Cover and cook on low heat for 25–30 minutes, stirring gently.'];
  const methodSaid = 'Never leave the pot unattended on the stove.';
  const hygiene = ['Wash your hands before handling food', 'Serve hot with fried plantain and salad', 'Wash and dry all utensils'];
  const evaluation = 'Why should the pepper be fried well before adding the rice?';
  return note({
    name: 'Home Economics, JSS1, cooking jollof rice: slides, an ingredients slide that is a stage, cooking minutes in the method that are no stage minutes',
    reply: lesson('slideshow', 'Preparation of Jollof Rice', 'Home Economics', 'JSS1', [
      slide('Ingredients', 'What we need for four persons:', ingredients, 'Check that every group has all the ingredients.'),
      slide('Method', 'Follow these steps carefully:', method, methodSaid),
      slide('Serving and Hygiene', '', hygiene),
      slide('Evaluation', evaluation, [], 'Each group tastes and scores another group’s rice.'),
    ]),
    objectives: null,
    rows: [
      stage('Ingredients', null, 'What we need for four persons:', ...ingredients, 'Check that every group has all the ingredients.'),
      stage('Method', null, ...method, methodSaid),
      stage('Serving and Hygiene', null, ...hygiene),
      stage('Evaluation', null, evaluation, 'Each group tastes and scores another group’s rice.'),
    ],
  });
};

const avoir = (): CorpusNote => {
  const n1 = 'Bonjour la classe! Today we learn the verb avoir, which means to have.';
  const n2 = 'Repeat after me each form of the verb.';
  const k2 = ["j'ai", 'tu as', 'il / elle a', 'nous avons', 'vous avez', 'ils / elles ont'];
  const n3 = "Listen to these sentences: J'ai un stylo. Nous avons deux chats. Ils ont une voiture.";
  const n4 = 'Complete with the correct form of avoir.';
  const k4 = ['1. Tu ___ un frère.', '2. Vous ___ faim ?', '3. Elles ___ dix ans.'];
  const seg = (title: string, narration: string, keyPoints: string[]) => ({ title, visual: 'board', narration, keyPoints, highlightTerms: [], duration: 10000 });
  return note({
    name: 'French, SS1, the verb avoir in the present: narrated segments with titles, minutes after a dash in French ("– 5 min")',
    reply: lesson('narrated', 'Le verbe « avoir » au présent', 'French', 'SS1', [
      seg('Introduction – 5 min', n1, ['avoir = to have']),
      seg('La conjugaison – 15 min', n2, k2),
      seg('Exemples – 10 min', n3, []),
      seg('Exercices – 10 min', n4, k4),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, n1, 'avoir = to have'),
      stage('La conjugaison', 15, n2, ...k2),
      stage('Exemples', 10, n3),
      stage('Exercices', 10, n4, ...k4),
    ],
  });
};

const zakat = (): CorpusNote => {
  const before = 'Students know the five pillars of Islam.';
  const meaning = 'Zakat is the compulsory giving of a fixed part of one’s wealth to the needy once a year. It is the third pillar of Islam.';
  const receivers = ['The poor (fuqara)', 'The needy (masakin)', 'Zakat collectors', 'Those whose hearts are to be reconciled', 'Freeing captives', 'Debtors', 'In the cause of Allah', 'The wayfarer'];
  const calc = 'Malam Sani has ₦250,000 saved for one full lunar year (hawl), above the nisab.';
  const calcSaid = 'Zakat on money is two and a half per cent.';
  const evaluation = ['1. What is Zakat?', '2. Name four groups who receive Zakat.', '3. Find the Zakat on ₦600,000.'];
  return note({
    name: 'IRS, JSS3, Zakat: slides, a previous-knowledge slide, minutes in brackets, a LaTeX equation with \\times and \\%',
    reply: json({
      title: 'Zakat: Meaning, Recipients and Calculation', subject: 'Islamic Religious Studies', classLevel: 'JSS3', mode: 'slideshow',
      slides: [
        slide('Previous Knowledge', before),
        slide('Meaning of Zakat (8 mins)', meaning, [], 'Allah says: "Establish prayer and give Zakat."'),
        slide('Who Receives Zakat (8 mins)', 'Qur’an 9:60 names eight groups:', receivers),
        slide('Calculating Zakat (14 mins)', calc, ['Zakat = 2.5% of savings'], calcSaid, '250000 \\times 2.5\\% = 6250'),
        slide('Evaluation (10 mins)', '', evaluation),
      ],
    }),
    objectives: null,
    rows: [
      stage('Meaning of Zakat', 8, meaning, 'Allah says: "Establish prayer and give Zakat."'),
      stage('Who Receives Zakat', 8, 'Qur’an 9:60 names eight groups:', ...receivers),
      withEquation(stage('Calculating Zakat', 14, calc, 'Zakat = 2.5% of savings', calcSaid), '250000 × 2.5% = 6250'),
      stage('Evaluation', 10, ...evaluation),
    ],
    inNoRow: [before],
  });
};

const hausaLetter = (): CorpusNote => {
  const s = (title: string, time: string, teacher: string, students: string) => ({ title, body: `Malami: ${teacher}`, bullets: [`Ɗalibai: ${students}`], time, narration: '', duration: 7000 });
  const t1 = 'Ya tambayi ɗalibai ko sun taɓa rubuta wasiƙa zuwa ga aboki.';
  const d1 = 'Suna amsa tambayoyi.';
  const t2 = 'Ya bayyana sassan wasiƙa: adireshi, kwanan wata, gaisuwa, jigo da rufewa.';
  const d2 = 'Suna rubuta sassan a littattafansu.';
  const t3 = 'Ya rubuta misalin wasiƙa a allo: "Zuwa ga abokina Musa, ina gaishe ka…"';
  const d3 = 'Suna karanta misalin da babbar murya.';
  const t4 = 'Ya ba su aikin rubuta wasiƙa zuwa ga ƙanensu a ƙauye.';
  const d4 = 'Suna fara rubutu a aji.';
  return note({
    name: 'Hausa, JSS3, writing a friendly letter: slides in Hausa, each with a `time` field, the teacher\'s part in the body and the students\' in a bullet',
    reply: lesson('slideshow', 'Rubutun Wasiƙa ta Sada Zumunci', 'Hausa', 'JSS3', [
      s('Gabatarwa', '5 minutes', t1, d1),
      s('Sassan wasiƙa', '15 minutes', t2, d2),
      s('Misali', '10 minutes', t3, d3),
      s('Aikin aji', '10 minutes', t4, d4),
    ]),
    objectives: null,
    rows: [
      stage('Gabatarwa', 5, `Malami: ${t1}`, `Ɗalibai: ${d1}`),
      stage('Sassan wasiƙa', 15, `Malami: ${t2}`, `Ɗalibai: ${d2}`),
      stage('Misali', 10, `Malami: ${t3}`, `Ɗalibai: ${d3}`),
      stage('Aikin aji', 10, `Malami: ${t4}`, `Ɗalibai: ${d4}`),
    ],
  });
};

export const SLIDE_NOTES_27: CorpusNote[] = [adverbs(), federalism(), igboNumbers(), childRights(), officeEquipment(), jollof(), avoir(), zakat(), hausaLetter()];
