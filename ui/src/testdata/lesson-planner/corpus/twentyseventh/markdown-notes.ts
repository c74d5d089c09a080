// Lesson notes in subjects other than mathematics and the sciences, written in Markdown and carried inside a
// record's field or as a JSON text of their own: headings, bold labels, tables of stages, Nigerian templates in
// Markdown, a fence inside the field. Written without a look at how the planner reads them, as a regression set:
// each truth is what a teacher reads in the note.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

const informalLetter = (): CorpusNote => {
  const intro = 'Teacher reads a short letter from a cousin in Kano and asks students how it differs from a letter to the principal.';
  const features = ["1. Writer's address and date at the top right corner", '2. Salutation: "Dear Tunde,"', '3. Introduction: greetings and the purpose of the letter', '4. Body: paragraphs on the main points', '5. Conclusion and subscription: "Yours sincerely," or "Your friend," followed by the first name only'];
  const featuresSaid = 'Note: an informal letter has only one address.';
  const guided = 'Students write the opening paragraph of a letter to a friend describing their first week in senior school.';
  const evaluation = 'What are the differences between a formal and an informal letter?';
  const homework = 'Write a letter to your friend in another school telling him or her about your inter-house sports.';
  return note({
    name: 'English Language, SS1, informal letter: Markdown in a response field, "### Step n: Name (n mins)" headings, objectives as bullets',
    reply: json({
      response: lines(
        '## Lesson Plan: Informal Letter Writing',
        '**Class:** SS1  ',
        '**Duration:** 40 minutes',
        '',
        '### Objectives',
        'By the end of the lesson, students should be able to:',
        '- state the features of an informal letter',
        '- write an informal letter to a friend',
        '',
        '### Step 1: Introduction (5 mins)',
        intro,
        '',
        '### Step 2: Features of an Informal Letter (15 mins)',
        ...features,
        '',
        `*${featuresSaid}*`,
        '',
        '### Step 3: Guided Writing (15 mins)',
        guided,
        '',
        '### Step 4: Evaluation (5 mins)',
        evaluation,
        '',
        '### Homework',
        homework,
      ),
    }),
    objectives: numbered('state the features of an informal letter', 'write an informal letter to a friend'),
    rows: [
      stage('Introduction', 5, intro),
      stage('Features of an Informal Letter', 15, ...features, featuresSaid),
      stage('Guided Writing', 15, guided),
      stage('Evaluation', 5, evaluation),
    ],
    inNoRow: ['By the end of the lesson, students should be able to:', homework],
  });
};

const nationalIncome = (): CorpusNote => {
  const t1 = 'Asks why some countries are called rich and others poor';
  const s1 = 'Give examples and suggest reasons';
  const t2 = 'Explains GDP = C + I + G + (X − M)';
  const s2 = 'Copy the formula and the meaning of each letter';
  const t3 = 'Works out GDP = ₦120bn + ₦40bn + ₦30bn + (₦25bn − ₦15bn) = ₦200bn';
  const s3 = 'Work a similar example in pairs';
  const t4 = 'Explains GNP = GDP + net factor income from abroad, and NNP = GNP − depreciation';
  const s4 = 'Find GNP when net factor income is −₦8bn';
  const t5 = 'Asks three oral questions';
  const s5 = 'Answer and correct one another';
  return note({
    name: 'Economics, SS3, national income: Markdown in a content field, the stages as rows of a table with time and each side\'s activity',
    reply: json({
      content: lines(
        '# National Income Accounting',
        '**Class:** SS3 | **Duration:** 40 minutes',
        '',
        '| Stage | Time | Teacher\'s Activity | Students\' Activity |',
        '|-------|------|--------------------|--------------------|',
        `| Introduction | 5 min | ${t1} | ${s1} |`,
        `| Expenditure approach | 10 min | ${t2} | ${s2} |`,
        `| Worked example | 12 min | ${t3} | ${s3} |`,
        `| GNP and NNP | 8 min | ${t4} | ${s4} |`,
        `| Evaluation | 5 min | ${t5} | ${s5} |`,
        '',
        '**Total: 40 minutes**',
      ),
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, t1, s1),
      stage('Expenditure approach', 10, t2, s2),
      stage('Worked example', 12, t3, s3),
      stage('GNP and NNP', 8, t4, s4),
      stage('Evaluation', 5, t5, s5),
    ],
    inNoRow: ['Total: 40 minutes'],
  });
};

const yorubaProverbs = (): CorpusNote => {
  const intro = 'Olùkọ́ yóò pa òwe kan: "Ọmọdé kì í mọ ẹkùn, ó ń pè é ní ológbò." Akẹ́kọ̀ọ́ yóò sọ ohun tí ó túmọ̀ sí.';
  const meaning = 'Òwe ni ẹṣin ọ̀rọ̀; bí ọ̀rọ̀ bá sọnù, òwe la fi ń wá a.';
  const examples = ['1. Àgbà kì í wà lọ́jà, kí orí ọmọ tuntun wọ́. – Elders keep order.', '2. Ilé ọba tó jó, ẹwà ló bù kún un. – A loss can bring a better thing.', '3. Bí a bá ń gun ẹṣin, a kì í gbàgbé ìjánu. – Be careful even in success.'];
  const usage = 'Àgbà ló ń pa òwe ní ìṣájú ọmọdé; ọmọdé gbọ́dọ̀ tọrọ àforíjìn: "Tótó ṣé bí ọ̀wẹ̀."';
  const test = 'Kọ òwe márùn-ún kí o sì ṣàlàyé ìtumọ̀ wọn.';
  return note({
    name: 'Yoruba, SS1, proverbs: Markdown in a lesson_note field, Yoruba bold headings with minutes in brackets, objectives under a Yoruba heading',
    reply: json({
      lesson_note: lines(
        '**Àkọlé:** Òwe Yorùbá',
        '**Kíláàsì:** SS1',
        '**Àkókò:** 40 minutes',
        '',
        '**Ète Ẹ̀kọ́ (Objectives):**',
        '1. Akẹ́kọ̀ọ́ yóò lè ṣàlàyé ohun tí òwe jẹ́.',
        '2. Akẹ́kọ̀ọ́ yóò lè pa òwe márùn-ún pẹ̀lú ìtumọ̀ wọn.',
        '',
        '**Ìfáàrà (5 mins)**',
        intro,
        '',
        '**Ìtumọ̀ Òwe (10 mins)**',
        meaning,
        '',
        '**Àpẹẹrẹ Òwe (15 mins)**',
        ...examples,
        '',
        '**Ìlò Òwe (5 mins)**',
        usage,
        '',
        '**Ìgbéléwọ̀n (5 mins)**',
        test,
      ),
    }),
    objectives: numbered('Akẹ́kọ̀ọ́ yóò lè ṣàlàyé ohun tí òwe jẹ́.', 'Akẹ́kọ̀ọ́ yóò lè pa òwe márùn-ún pẹ̀lú ìtumọ̀ wọn.'),
    rows: [
      stage('Ìfáàrà', 5, intro),
      stage('Ìtumọ̀ Òwe', 10, meaning),
      stage('Àpẹẹrẹ Òwe', 15, ...examples),
      stage('Ìlò Òwe', 5, usage),
      stage('Ìgbéléwọ̀n', 5, test),
    ],
  });
};

const citizenship = (): CorpusNote => {
  const intro = ['Ask: "Who is a Nigerian?"', 'Write students\' answers on the board.'];
  const ways = ['By birth: a person born in or outside Nigeria whose parent or grandparent is a Nigerian', 'By registration: e.g. a foreign woman married to a Nigerian man', 'By naturalisation: a foreigner who has lived in Nigeria for at least 15 years'];
  const duties = ['Duties: obey the laws, pay taxes, vote, respect the flag and the anthem', 'Rights: life, dignity, freedom of movement, freedom of worship'];
  const group = 'Groups prepare a short talk on "A good citizen in my community" and present it to the class.';
  const evaluation = ['State the three ways of becoming a Nigerian citizen.', 'List two duties of a citizen.'];
  return note({
    name: 'Civic Education, JSS3, citizenship: a JSON text of Markdown with chatter, stages as a numbered bold list with minutes after a dash, objectives as (i), (ii)',
    reply: JSON.stringify(lines(
      'Sure! Here is a lesson plan on Citizenship for JSS 3.',
      '',
      '**Topic:** Citizenship',
      '**Objectives:** At the end of the lesson, students should be able to:',
      '(i) explain the meaning of citizenship',
      '(ii) state the ways of acquiring Nigerian citizenship',
      '(iii) list the duties and rights of a citizen',
      '',
      '**Lesson Procedure:**',
      '1. **Introduction** – 5 minutes',
      ...intro.map((line) => `   - ${line}`),
      '2. **Ways of becoming a citizen** – 12 minutes',
      ...ways.map((line) => `   - ${line}`),
      '3. **Duties and rights of a citizen** – 10 minutes',
      ...duties.map((line) => `   - ${line}`),
      '4. **Group work** – 8 minutes',
      `   - ${group}`,
      '5. **Evaluation** – 5 minutes',
      ...evaluation.map((line) => `   - ${line}`),
      '',
      'I hope this helps your class!',
    )),
    objectives: numbered('explain the meaning of citizenship', 'state the ways of acquiring Nigerian citizenship', 'list the duties and rights of a citizen'),
    rows: [
      stage('Introduction', 5, ...intro),
      stage('Ways of becoming a citizen', 12, ...ways),
      stage('Duties and rights of a citizen', 10, ...duties),
      stage('Group work', 8, group),
      stage('Evaluation', 5, ...evaluation),
    ],
    inNoRow: ['Sure! Here is a lesson plan on Citizenship for JSS 3.', 'I hope this helps your class!', 'At the end of the lesson, students should be able to:'],
  });
};

const trialBalance = (): CorpusNote => {
  const intro = 'Teacher revises the double-entry rule: every debit has a corresponding credit.';
  const step1 = 'Teacher explains that a trial balance is a list of the balances in the ledger, debits on one side and credits on the other, drawn up to check arithmetical accuracy.';
  const step2 = 'Teacher prepares a trial balance of Ade Ventures as at 31st March 2025 from the balances below:';
  const debits = 'Total debits: ₦120,000 + ₦300,000 + ₦30,000 + ₦300,000 = ₦750,000';
  const credits = 'Total credits: ₦500,000 + ₦250,000 = ₦750,000';
  const errors = 'Errors not revealed by a trial balance: omission, commission, principle, original entry, complete reversal, compensating errors.';
  const evaluation = 'Prepare a trial balance from: Capital ₦800,000; Bank ₦250,000; Stock ₦150,000; Sales ₦400,000; Purchases ₦600,000; Wages ₦200,000.';
  const assignment = 'Explain with examples four errors that do not affect the agreement of the trial balance.';
  return note({
    name: 'Financial Accounting, SS1, trial balance: Markdown in a notes field, a Presentation heading over unnamed timed steps, a table of balances',
    reply: json({
      title: 'Trial Balance',
      class: 'SS1',
      notes: lines(
        '### Introduction (5 minutes)',
        intro,
        '',
        '### Presentation',
        `- **Step 1 (10 minutes):** ${step1}`,
        `- **Step 2 (15 minutes):** ${step2}`,
        '',
        '| Account | Dr (₦) | Cr (₦) |',
        '|---|---:|---:|',
        '| Capital | | 500,000 |',
        '| Cash | 120,000 | |',
        '| Purchases | 300,000 | |',
        '| Sales | | 250,000 |',
        '| Rent | 30,000 | |',
        '| Furniture | 300,000 | |',
        '| **Total** | **750,000** | **750,000** |',
        '',
        debits,
        credits,
        '',
        '### Evaluation (10 minutes)',
        errors,
        evaluation,
        '',
        '### Assignment',
        assignment,
      ),
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Presentation: Step 1', 10, step1),
      stage('Presentation: Step 2', 15, step2, 'Purchases', 'Furniture', debits, credits),
      stage('Evaluation', 10, errors, evaluation),
    ],
    inNoRow: [assignment],
  });
};

const balancedDiet = (): CorpusNote => {
  const before = 'Students eat different foods at home every day.';
  const t1 = "Teacher's Activity: Teacher displays a plate of rice, beans, fish and vegetables and asks what each food gives the body.";
  const p1 = "Students' Activity: Students name the foods and guess their uses.";
  const t2 = "Teacher's Activity: Teacher explains the six classes of food: carbohydrates, proteins, fats and oils, vitamins, minerals and water.";
  const p2 = "Students' Activity: Students give two local examples of each class, e.g. yam and garri for carbohydrates, beans and crayfish for proteins.";
  const t3 = "Teacher's Activity: Teacher defines a balanced diet as a meal that contains all the classes of food in the right proportion.";
  const p3 = "Students' Activity: Students plan a balanced breakfast costing not more than ₦1,500.";
  const evaluation = ['1. List the six classes of food.', '2. Plan a balanced lunch for a ten-year-old.'];
  const conclusion = 'Teacher summarises: eat a variety of foods, drink enough water and avoid too much sugar and oil.';
  return note({
    name: 'Home Economics, SS2, balanced diet: Markdown in a content field, the Nigerian template with PRESENTATION over Step I to Step III, then evaluation and conclusion',
    looseTitles: true,
    reply: json({
      content: lines(
        '## LESSON NOTE',
        '**Subject:** Home Economics (Food and Nutrition)  ',
        '**Class:** SS 2  ',
        '**Topic:** Balanced Diet  ',
        '**Duration:** 40 minutes',
        '',
        `**Previous Knowledge:** ${before}`,
        '',
        '**Instructional Materials:** Food samples, food pyramid chart',
        '',
        '### PRESENTATION',
        '**Step I: Introduction (5 mins)**',
        t1,
        p1,
        '',
        '**Step II: Classes of Food (10 mins)**',
        t2,
        p2,
        '',
        '**Step III: Meaning of a Balanced Diet (10 mins)**',
        t3,
        p3,
        '',
        '### EVALUATION (10 mins)',
        ...evaluation,
        '',
        '### CONCLUSION (5 mins)',
        conclusion,
      ),
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, t1, p1),
      stage('Classes of Food', 10, t2, p2),
      stage('Meaning of a Balanced Diet', 10, t3, p3),
      stage('EVALUATION', 10, ...evaluation),
      stage('CONCLUSION', 5, conclusion),
    ],
    inNoRow: [before, 'Food samples, food pyramid chart'],
  });
};

const agogo = (): CorpusNote => {
  const listen = ['Teacher plays the agogo (double gong) and pupils listen.', 'Pupils say which sound is high and which is low.'];
  const pattern = ['Teacher beats: **high – low – low, high – low – low**', 'Pupils clap the pattern, then tap it on their desks.'];
  const song = ['Pupils sing "Ọ̀ṣùmàrè" / "Banana Song" while two pupils keep the pattern on the agogo.', 'Change the players after each verse.'];
  const closing = 'Pupils put the instruments back in the box and sing the goodbye song.';
  const s = (heading: string, body: string[]) => ({ heading, body: body.map((line) => `- ${line}`).join('\n') });
  return note({
    name: 'Music, Primary 2, keeping rhythm with the agogo: a record of sections, each a Markdown heading with minutes and a Markdown list, 30 minutes',
    chosen: 30,
    reply: json({
      topic: 'Keeping a Steady Rhythm with the Agogo',
      class: 'Primary 2',
      duration: '30 minutes',
      sections: [
        s('## Listening (5 mins)', listen),
        s('## Learning the pattern (10 mins)', pattern),
        s('## Sing and play (10 mins)', song),
        s('## Closing (5 mins)', [closing]),
      ],
    }),
    objectives: null,
    rows: [
      stage('Listening', 5, ...listen),
      stage('Learning the pattern', 10, ...pattern),
      stage('Sing and play', 10, ...song),
      stage('Closing', 5, closing),
    ],
  });
};

const insurance = (): CorpusNote => {
  const intro = 'Teacher asks: "If your father\'s shop gets burnt, who will pay for the loss?"';
  const principles = ['Utmost good faith (uberrimae fidei)', 'Insurable interest', 'Indemnity', 'Contribution', 'Subrogation', 'Proximate cause'];
  const premium = 'Premium = Sum insured × Rate';
  const premiumEx = '₦2,000,000 × 3% = ₦60,000 per year';
  const average = 'Average clause: (₦1,500,000 ÷ ₦2,000,000) × ₦400,000 = ₦300,000 paid on a loss of ₦400,000';
  const averageSaid = 'The shop worth ₦2,000,000 was insured for only ₦1,500,000, so the owner bears part of the loss.';
  const evaluation = 'A house worth ₦5,000,000 is insured for ₦4,000,000 at 2%. Find the premium and the compensation on a fire loss of ₦1,000,000.';
  const reference = 'Essential Commerce for Senior Secondary Schools, chapter 14';
  return note({
    name: 'Commerce, SS2, principles of insurance: Markdown fenced inside a lesson_plan field, capital "STAGE n:" labels with minutes after the bold, naira working',
    looseTitles: true,
    reply: json({
      lesson_plan: lines(
        '```markdown',
        '# INSURANCE',
        '',
        '**STAGE 1: INTRODUCTION** (5 mins)',
        intro,
        '',
        '**STAGE 2: PRINCIPLES OF INSURANCE** (12 mins)',
        ...principles.map((p) => `* ${p}`),
        '',
        '**STAGE 3: CALCULATION OF PREMIUM AND COMPENSATION** (15 mins)',
        premium,
        premiumEx,
        average,
        averageSaid,
        '',
        '**STAGE 4: EVALUATION** (8 mins)',
        evaluation,
        '',
        `**REFERENCE:** ${reference}`,
        '```',
      ),
    }),
    objectives: null,
    rows: [
      stage('INTRODUCTION', 5, intro),
      stage('PRINCIPLES OF INSURANCE', 12, ...principles),
      stage('CALCULATION OF PREMIUM AND COMPENSATION', 15, premium, premiumEx, average, averageSaid),
      stage('EVALUATION', 8, evaluation),
    ],
    inNoRow: [reference],
  });
};

const brooding = (): CorpusNote => {
  const before = 'Students have visited the school poultry house.';
  const intro = 'Teacher shows a carton of day-old chicks and asks why they cannot stay in the open like adult birds.';
  const meaning = 'Brooding is the care of day-old chicks from hatching to about 6–8 weeks, when they can keep themselves warm.';
  const practical = ['1. Clean and disinfect the brooder house two days before the chicks arrive.', '2. Spread wood shavings 5 cm deep as litter.', '3. Hang a kerosene lantern or a 100 W bulb to keep the temperature at 32–35 °C in the first week.', '4. Give glucose water for the first 3 hours, then chick mash.'];
  const observation = 'Chicks crowding under the heat source are cold; chicks spreading far from it and panting are too hot.';
  const cost = 'Cost of 50 chicks: 50 × ₦850 = ₦42,500';
  const evaluation = 'Why is the temperature of the brooder reduced by about 3 °C every week?';
  return note({
    name: 'Agricultural Science, SS1, brooding day-old chicks: Markdown in a markdown field, headings without minutes, a time-allocation table apart, practical and observation sections',
    reply: json({
      markdown: lines(
        '# Brooding of Day-Old Chicks',
        `**Previous knowledge:** ${before}`,
        '',
        '## Time allocation',
        '| Stage | Time |',
        '|---|---|',
        '| Introduction | 5 mins |',
        '| Meaning of brooding | 5 mins |',
        '| Practical | 15 mins |',
        '| Observation | 8 mins |',
        '| Evaluation | 7 mins |',
        '',
        '## Introduction',
        intro,
        '',
        '## Meaning of brooding',
        meaning,
        '',
        '## Practical',
        ...practical,
        '',
        cost,
        '',
        '## Observation',
        observation,
        '',
        '## Evaluation',
        evaluation,
      ),
    }),
    objectives: null,
    rows: [
      stage('Introduction', 5, intro),
      stage('Meaning of brooding', 5, meaning),
      stage('Practical', 15, ...practical, cost),
      stage('Observation', 8, observation),
      stage('Evaluation', 7, evaluation),
    ],
    inNoRow: [before],
  });
};

export const MARKDOWN_NOTES_27: CorpusNote[] = [informalLetter(), nationalIncome(), yorubaProverbs(), citizenship(), trialBalance(), balancedDiet(), agogo(), insurance(), brooding()];
