// Twenty-first set, records: answers where the model wrote a JSON record of its own keys (lesson_plan, stages,
// steps, procedure, time allocations…) in place of the teaching assistant's lesson, in commerce, history, Igbo,
// agriculture, business studies, arts, English and civic education. Written without a look at how the planner
// reads an answer, as a regression set: each truth is what a teacher wants from the note alone.

import { json, note, numbered, stage, type CorpusNote } from '../kit';

/** Trade and cash discount: lesson_plan with asides, stages with "time", each side's activity and naira working. */
const discounts = (): CorpusNote => {
  const i = { t: 'Teacher shows a wholesaler\'s price list and asks why shops sell cheaper to retailers who buy in bulk.', s: 'Students mention examples from Onitsha and Balogun markets.' };
  const e = { t: 'Teacher explains that trade discount is a reduction on the list price given to traders; cash discount is given for prompt payment.', s: 'Students copy the differences into their notes.' };
  const working = [
    'List price: 20 cartons × ₦5,000 = ₦100,000',
    'Less 20% trade discount: ₦100,000 × 20% = ₦20,000',
    'Invoice price: ₦100,000 − ₦20,000 = ₦80,000',
    'Less 5% cash discount if paid within 7 days: ₦80,000 × 5% = ₦4,000',
    'Amount paid: ₦80,000 − ₦4,000 = ₦76,000',
  ];
  const w = { t: 'Teacher works through an invoice on the board.', s: 'Students follow and check each figure.' };
  const ev = { t: 'Goods listed at ₦250,000 carry 10% trade discount and 2½% cash discount. Find the amount paid if payment is prompt.', s: 'Students solve individually; answer ₦219,375.' };
  const c = { t: 'Teacher summarises: trade discount is never shown in the ledger; cash discount is recorded in the cash book.', s: 'Students ask questions.' };
  const materials = 'Sample invoices';
  const prev = 'Students have learnt the invoice and other business documents.';
  const assignment = 'Explain three reasons why wholesalers give trade discount.';
  return note({
    name: 'Commerce, SS 1, trade and cash discount: lesson_plan record with asides, stages with "time", each side\'s activity, naira working',
    reply: json({
      lesson_plan: {
        subject: 'Commerce',
        class: 'SS 1',
        topic: 'Trade Discount and Cash Discount',
        duration: '40 minutes',
        objectives: ['Differentiate between trade discount and cash discount', 'Calculate trade discount and cash discount on an invoice'],
        instructional_materials: [materials, 'Price list of a wholesaler'],
        previous_knowledge: prev,
        activities: [
          { stage: 'Introduction', time: '5 mins', teacher_activity: i.t, students_activity: i.s },
          { stage: 'Explanation of Terms', time: '10 mins', teacher_activity: e.t, students_activity: e.s },
          { stage: 'Worked Example', time: '15 mins', teacher_activity: w.t, working, students_activity: w.s },
          { stage: 'Evaluation', time: '7 mins', teacher_activity: ev.t, students_activity: ev.s },
          { stage: 'Conclusion', time: '3 mins', teacher_activity: c.t, students_activity: c.s },
        ],
        assignment,
      },
    }),
    objectives: numbered('Differentiate between trade discount and cash discount', 'Calculate trade discount and cash discount on an invoice'),
    rows: [
      stage('Introduction', 5, i.t, i.s),
      stage('Explanation of Terms', 10, e.t, e.s),
      stage('Worked Example', 15, w.t, ...working, w.s),
      stage('Evaluation', 7, ev.t, ev.s),
      stage('Conclusion', 3, c.t, c.s),
    ],
    inNoRow: [materials, prev, assignment],
  });
};

/** Benin Kingdom: stages as an object keyed by "Name (n minutes)", one objective sentence full of commas. */
const beninKingdom = (): CorpusNote => {
  const intro = 'Teacher shows a picture of the Benin bronze head and asks pupils where it came from.';
  const origin = 'The Benin Kingdom was founded by the Edo people. The first rulers were the Ogisos; Oranmiyan from Ile-Ife began the dynasty of Obas.';
  const obas = ['Oba Ewuare the Great (c. 1440) rebuilt Benin City and its walls and moats.', 'Oba Esigie (early 1500s) traded with the Portuguese.', 'Oba Ovonramwen was exiled by the British in 1897.'];
  const art = 'Benin artists worked in the guild of Igun Street, casting bronze by the lost-wax method; many works were taken away in 1897.';
  const ev = ['Who were the first rulers of Benin?', 'Name two great Obas of Benin.', 'What happened in 1897?'];
  const objective = 'Pupils should be able to trace the origin of the Benin Kingdom, name three Obas of Benin and describe Benin bronze casting.';
  return note({
    name: 'History, JSS 1, the Benin Kingdom: stages as an object keyed by "Name (n minutes)", one objective sentence full of commas',
    reply: json({
      topic: 'The Benin Kingdom',
      class: 'JSS 1',
      subject: 'History',
      learning_outcome: objective,
      lesson_stages: {
        'Introduction (5 minutes)': intro,
        'Origin of Benin (10 minutes)': origin,
        'Great Obas of Benin (10 minutes)': obas,
        'Benin Art and Bronze Casting (10 minutes)': art,
        'Evaluation (5 minutes)': ev,
      },
    }),
    objectives: numbered('trace the origin of the Benin Kingdom, name three Obas of Benin and describe Benin bronze casting.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Origin of Benin', 10, origin),
      stage('Great Obas of Benin', 10, ...obas),
      stage('Benin Art and Bronze Casting', 10, art),
      stage('Evaluation', 5, ...ev),
    ],
  });
};

/** Igbo numbers: a steps list with step numbers, Igbo titles and a minutes field, objectives as one string of lines. */
const igboNumbers = (): CorpusNote => {
  const m = 'Onye nkuzi na-agụ ọnụ ụmụ akwụkwọ nọ n\'ime klaasị: "Otu, abụọ, atọ…"';
  const a = ['1 – otu, 2 – abụọ, 3 – atọ, 4 – anọ, 5 – ise', '6 – isii, 7 – asaa, 8 – asatọ, 9 – itoolu, 10 – iri'];
  const b = ['11 – iri na otu', '12 – iri na abụọ', '15 – iri na ise', '20 – iri abụọ'];
  const bNote = 'Iri na ise bụ 10 + 5 = 15; iri abụọ bụ 10 × 2 = 20.';
  const egwu = 'Ụmụ akwụkwọ na-abụ egwu ọnụ̀ọ́gụ̀gụ̀ ma na-agụ mkpụrụ ọka dị n\'àkpà.';
  const nn = ['Gụọ site na otu ruo iri abụọ.', 'Kedu ka e si ede 14 n\'Igbo?'];
  return note({
    name: 'Igbo, JSS 2, ọnụọgụgụ 1 ruo 20: a steps list with numbers, Igbo titles and a minutes field, objectives as one string of lines',
    reply: json({
      title: 'Ọnụọgụgụ n\'Igbo: 1 ruo 20',
      subject: 'Igbo Language',
      class: 'JSS 2',
      objectives: '1) Ụmụ akwụkwọ ga-enwe ike ịgụ ọnụọgụgụ site na otu ruo iri abụọ.\n2) Ụmụ akwụkwọ ga-enwe ike ide ọnụọgụgụ n\'Igbo.\n3) Ụmụ akwụkwọ ga-eji ọnụọgụgụ gụọ ihe dị n\'ime klaasị.',
      steps: [
        { step: 1, title: 'Mmalite', minutes: 5, content: m },
        { step: 2, title: 'Ọnụọgụgụ 1 ruo 10', minutes: 10, content: a },
        { step: 3, title: 'Ọnụọgụgụ 11 ruo 20', minutes: 10, content: b, note: bNote },
        { step: 4, title: 'Egwu na Egwuregwu', minutes: 8, content: egwu },
        { step: 5, title: 'Nnwale', minutes: 7, content: nn },
      ],
    }),
    objectives: numbered(
      'Ụmụ akwụkwọ ga-enwe ike ịgụ ọnụọgụgụ site na otu ruo iri abụọ.',
      'Ụmụ akwụkwọ ga-enwe ike ide ọnụọgụgụ n\'Igbo.',
      'Ụmụ akwụkwọ ga-eji ọnụọgụgụ gụọ ihe dị n\'ime klaasị.',
    ),
    rows: [
      stage('Mmalite', 5, m),
      stage('Ọnụọgụgụ 1 ruo 10', 10, ...a),
      stage('Ọnụọgụgụ 11 ruo 20', 10, ...b, bNote),
      stage('Egwu na Egwuregwu', 8, egwu),
      stage('Nnwale', 7, ...nn),
    ],
  });
};

/** Farm tools: a lessonNote whose procedure holds unnamed timed steps "Step I…", then an untimed evaluation. */
const farmTools = (): CorpusNote => {
  const s1 = { teacher: 'Teacher displays a cutlass, a hoe, a rake, a spade and a watering can on the table.', pupils: 'Pupils name the tools they have seen at home or on the school farm.' };
  const s2 = { teacher: 'Teacher explains the use of each tool: the hoe for making ridges, the cutlass for clearing bush, the rake for levelling soil.', pupils: 'Pupils match each tool to its use on a worksheet.' };
  const s3 = { teacher: 'Teacher shows how to clean tools after use, oil metal parts and store them in the tool shed.', pupils: 'Pupils clean the hoes and cutlasses in groups.' };
  const ev = ['Name four farm tools.', 'What is a rake used for?', 'Why do we oil a cutlass?'];
  const entry = 'Pupils have worked on the school farm.';
  const aids = 'Real farm tools: cutlass, hoe, rake, spade, watering can';
  const assignment = 'Draw and label three farm tools in your notebook.';
  return note({
    name: 'Agricultural Science, Pry 5, simple farm tools: a lessonNote record whose procedure holds unnamed timed steps, then an untimed evaluation',
    reply: json({
      lessonNote: {
        week: 4,
        subject: 'Agricultural Science',
        class: 'Primary 5',
        topic: 'Simple Farm Tools and Their Care',
        duration: '40 mins',
        entryBehaviour: entry,
        teachingAids: aids,
        procedure: [
          { step: 'Step I', duration: '10 mins', teacher: s1.teacher, pupils: s1.pupils },
          { step: 'Step II', duration: '15 mins', teacher: s2.teacher, pupils: s2.pupils },
          { step: 'Step III', duration: '10 mins', teacher: s3.teacher, pupils: s3.pupils },
        ],
        evaluation: ev,
        assignment,
      },
    }),
    objectives: null,
    rows: [
      stage('Procedure: Step I', 10, s1.teacher, s1.pupils),
      stage('Procedure: Step II', 15, s2.teacher, s2.pupils),
      stage('Procedure: Step III', 10, s3.teacher, s3.pupils),
      stage('Evaluation', null, ...ev),
    ],
    inNoRow: [entry, aids, assignment],
  });
};

/** Business letters: stages as keys of a record, the presentation holding named timed steps after the introduction. */
const businessLetters = (): CorpusNote => {
  const intro = 'Teacher reads out a short letter from a supplier and asks how it differs from a letter to a friend.';
  const p1 = 'A business letter is a formal letter written for business purposes, e.g. an enquiry, an order or a complaint.';
  const p2 = ['Letterhead', 'Reference', 'Date', 'Inside address', 'Salutation (Dear Sir/Madam)', 'Subject heading', 'Body', 'Complimentary close (Yours faithfully)', 'Signature and designation'];
  const p3 = 'A good business letter is clear, concise, courteous, correct and complete (the 5 Cs).';
  const ev = ['List five parts of a business letter.', 'Write a subject heading for a letter ordering 50 cartons of chalk.'];
  const summary = 'Teacher sums up and students read the parts of the letter aloud from the chart.';
  return note({
    name: 'Business Studies, JSS 3, business letters: stages as keys of a record, the presentation holding named timed steps',
    reply: json({
      lesson: {
        subject: 'Business Studies',
        class: 'JSS 3',
        topic: 'Business Letters',
        introduction: { time: '5 minutes', activity: intro },
        presentation: {
          steps: [
            { name: 'Meaning of a Business Letter', time: '8 minutes', activity: p1 },
            { name: 'Parts of a Business Letter', time: '10 minutes', activity: p2 },
            { name: 'Qualities of a Good Business Letter', time: '7 minutes', activity: p3 },
          ],
        },
        evaluation: { time: '5 minutes', questions: ev },
        summary: { time: '5 minutes', activity: summary },
      },
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Presentation: Meaning of a Business Letter', 8, p1),
      stage('Presentation: Parts of a Business Letter', 10, ...p2),
      stage('Presentation: Qualities of a Good Business Letter', 7, p3),
      stage('Evaluation', 5, ...ev),
      stage('Summary', 5, summary),
    ],
  });
};

/** Paper fan: activities with "5min" durations, one holding untimed numbered steps; one objective sentence. */
const paperFan = (): CorpusNote => {
  const intro = 'Teacher fans herself with a paper fan and asks pupils how it was made.';
  const demo = ['Step 1: Take an A4 sheet of coloured paper.', 'Step 2: Fold a 2 cm strip forward, then turn the paper and fold the next strip backward.', 'Step 3: Repeat until the whole sheet is folded like a staircase.', 'Step 4: Fold the folded strip in half and glue the middle edges together.'];
  const practice = 'Pupils make their own fans and decorate them with crayons.';
  const display = 'Pupils show their fans; the class chooses the neatest three.';
  const objective = 'Pupils should be able to fold paper into a fan and decorate it with colours.';
  const materials = 'Coloured A4 paper, glue, crayons, scissors';
  return note({
    name: 'Cultural and Creative Arts, Pry 2, making a paper fan: activities with "5min" durations, one holding untimed numbered steps',
    reply: json({
      topic: 'Paper Folding: Making a Paper Fan',
      class: 'Primary 2',
      objectives: objective,
      materials,
      development: [
        { activity: 'Introduction', duration: '5min', description: intro },
        { activity: 'Demonstration', duration: '10min', steps: demo },
        { activity: 'Pupils\' Practice', duration: '15 min', description: practice },
        { activity: 'Display and Appreciation', duration: '5 min', description: display },
      ],
    }),
    objectives: numbered('fold paper into a fan and decorate it with colours.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Demonstration', 10, ...demo),
      stage('Pupils\' Practice', 15, practice),
      stage('Display and Appreciation', 5, display),
    ],
    inNoRow: [materials],
  });
};

/** Summary writing: PascalCase keys, "n Minutes" durations, a learning point in each stage and a reference aside. */
const summaryWriting = (): CorpusNote => {
  const st = [
    { name: 'Set Induction', d: 5, t: 'Teacher asks a student to retell a Nollywood film he watched in three sentences.', s: 'Students listen and judge whether the main points were kept.', p: 'A summary keeps only the main points.' },
    { name: 'Steps in Summary Writing', d: 10, t: 'Teacher explains: read the passage twice; identify the question; pick the key points; write them in your own words in complete sentences.', s: 'Students take notes.', p: 'Answer only what the question asks.' },
    { name: 'Guided Practice', d: 15, t: 'Teacher gives a passage on road safety and asks for three reasons accidents happen on Nigerian roads.', s: 'Students underline key points and write one sentence for each.', p: 'One point, one sentence.' },
    { name: 'Evaluation', d: 7, t: 'Teacher marks two answers on the board, showing lifted sentences and irrelevant details.', s: 'Students correct their own work.', p: 'Avoid lifting whole sentences from the passage.' },
    { name: 'Closure', d: 3, t: 'Teacher restates the steps.', s: 'Students repeat them in chorus.', p: 'Read, identify, pick, write.' },
  ];
  const reference = 'Countdown to WASSCE English Language, pages 112–118';
  return note({
    name: 'English Language, SS 2, summary writing: a LessonPlan record of PascalCase keys, "n Minutes" durations, a reference aside',
    reply: json({
      LessonPlan: {
        Subject: 'English Language',
        Class: 'SS2',
        Topic: 'Summary Writing',
        Duration: '40 Minutes',
        SpecificObjectives: ['Identify the main points in a passage', 'Write the points in clear, complete sentences', 'Avoid lifting sentences from the passage'],
        Stages: st.map((x) => ({ StageName: x.name, Duration: `${x.d} Minutes`, TeacherActivity: x.t, StudentActivity: x.s, LearningPoint: x.p })),
        Reference: reference,
      },
    }),
    objectives: numbered('Identify the main points in a passage', 'Write the points in clear, complete sentences', 'Avoid lifting sentences from the passage'),
    rows: st.map((x) => stage(x.name, x.d, x.t, x.s, x.p)),
    inNoRow: [reference],
  });
};

/** Honesty: stages as top-level keys, their minutes only in a time_allocation record, objectives as one string. */
const honesty = (): CorpusNote => {
  const intro = 'Teacher tells the story of a Keke driver in Lagos who returned a bag of ₦2,000,000 left in his tricycle.';
  const pres = ['Honesty means being truthful, fair and sincere in words and actions.', 'Examples: returning extra change, not cheating in examinations, telling the truth when you make a mistake.', 'Benefits: trust, good name, peace of mind; dishonesty leads to punishment and loss of respect.'];
  const ev = ['What is honesty?', 'Give two examples of honest behaviour in school.'];
  const concl = 'Pupils recite: "Honesty is the best policy."';
  return note({
    name: 'Civic Education, JSS 1, honesty: stages as top-level keys whose minutes are only in a time_allocation record',
    reply: json({
      topic: 'Honesty',
      class: 'JSS 1',
      subject: 'Civic Education',
      time_allocation: { introduction: '5 minutes', presentation: '20 minutes', evaluation: '10 minutes', conclusion: '5 minutes' },
      objectives: 'Students should be able to: define honesty; give examples of honest behaviour; state the benefits of honesty.',
      introduction: intro,
      presentation: pres,
      evaluation: ev,
      conclusion: concl,
    }),
    objectives: numbered('define honesty', 'give examples of honest behaviour', 'state the benefits of honesty.'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Presentation', 20, ...pres),
      stage('Evaluation', 10, ...ev),
      stage('Conclusion', 5, concl),
    ],
  });
};

/** Means of transport: phases with a durationMinutes number, each side's activities as lists, resources and homework. */
const transport = (): CorpusNote => {
  const ph = [
    { phase: 'Starter', m: 5, t: ['Play the sound of a train horn and an aeroplane.', 'Ask: How did you come to school today?'], p: ['Pupils name how they came: on foot, by okada, by bus.'] },
    { phase: 'Land, Water and Air', m: 15, t: ['Land: bicycle, car, bus, train, keke', 'Water: canoe, boat, ferry, ship', 'Air: aeroplane, helicopter'], p: ['Pupils sort picture cards into three groups.'] },
    { phase: 'Uses and Dangers', m: 10, t: ['Transport moves people and goods from place to place.', 'Road accidents happen through over-speeding and bad roads.'], p: ['Pupils say one road safety rule each.'] },
    { phase: 'Plenary', m: 5, t: ['Which is the fastest means of transport?'], p: ['Pupils answer and clap for correct answers.'] },
  ];
  const resources = ['Picture cards of vehicles, boats and aeroplanes', 'Toy car'];
  const homework = 'Draw the means of transport your family uses most.';
  return note({
    name: 'Social Studies, Pry 4, means of transport: phases with a durationMinutes number, each side\'s activities as lists, resources and homework',
    reply: json({
      subject: 'Social Studies',
      classLevel: 'Primary 4',
      topic: 'Means of Transport',
      learningObjectives: ['Name means of land, water and air transport', 'State two uses of transport', 'Mention one danger of road transport'],
      resources,
      periods: ph.map((x) => ({ phase: x.phase, durationMinutes: x.m, activities: { teacher: x.t, pupils: x.p } })),
      homework,
    }),
    objectives: numbered('Name means of land, water and air transport', 'State two uses of transport', 'Mention one danger of road transport'),
    rows: ph.map((x) => stage(x.phase, x.m, ...x.t, ...x.p)),
    inNoRow: [...resources, homework],
  });
};

export const RECORD_NOTES_21: CorpusNote[] = [
  discounts(),
  beninKingdom(),
  igboNumbers(),
  farmTools(),
  businessLetters(),
  paperFan(),
  summaryWriting(),
  honesty(),
  transport(),
];
