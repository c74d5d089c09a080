// Lesson notes carried as plain text (Nigerian teachers' templates with "Step I", "Time:" and each side's
// activity, the planner's own labelled lines, capitals, Markdown with chatter around it), in the languages, arts,
// humanities, business and skills subjects, Primary 1 to SS3. They were written without a look at how the planner
// reads a reply, each with what a teacher wants from it set down first, and are kept as a regression set.

import { note, numbered, stage, type CorpusNote } from '../kit';

export const PLAIN_NOTES_9: CorpusNote[] = [
  note({
    name: 'Social Studies, JSS1, types of marriage: a Nigerian template in capitals with "Step I:" stages under PRESENTATION, "Time: 5 mins" lines and each side\'s activity, then untimed evaluation and conclusion',
    looseTitles: true,
    reply: `LESSON PLAN

SUBJECT: Social Studies
CLASS: JSS 1
TOPIC: Marriage
SUB-TOPIC: Types of Marriage
DURATION: 40 Minutes
DATE: 14th January, 2025
INSTRUCTIONAL MATERIALS: Pictures of a traditional wedding, a church wedding and a court registry
PREVIOUS KNOWLEDGE: Students have attended weddings in their community.

BEHAVIOURAL OBJECTIVES: At the end of the lesson, students should be able to:
i. define marriage
ii. mention three types of marriage in Nigeria
iii. state two functions of marriage

PRESENTATION:
Step I: Introduction
Time: 5 mins
Teacher's Activity: The teacher shows pictures of a wedding and asks students what is happening.
Students' Activity: Students describe weddings they have attended.

Step II: Meaning of Marriage
Time: 10 mins
Teacher's Activity: The teacher explains that marriage is a legal union between a man and a woman as husband and wife.
Students' Activity: Students copy the definition.

Step III: Types of Marriage
Time: 15 mins
Teacher's Activity: The teacher explains traditional (customary) marriage, religious marriage (Christian and Islamic) and court (statutory) marriage, with examples of bride price and the marriage certificate.
Students' Activity: Students give examples from their own families.

EVALUATION:
1. What is marriage?
2. Mention three types of marriage.
3. State two functions of marriage.

CONCLUSION:
The teacher summarises the lesson and stresses that marriage brings families and communities together.

ASSIGNMENT: List four marriage rites in your community.`,
    objectives: numbered('define marriage', 'mention three types of marriage in Nigeria', 'state two functions of marriage'),
    rows: [
      stage('Introduction', 5, 'The teacher shows pictures of a wedding and asks students what is happening.', 'Students describe weddings they have attended.'),
      stage('Meaning of Marriage', 10, 'The teacher explains that marriage is a legal union between a man and a woman as husband and wife.', 'Students copy the definition.'),
      stage('Types of Marriage', 15,
        'The teacher explains traditional (customary) marriage, religious marriage (Christian and Islamic) and court (statutory) marriage, with examples of bride price and the marriage certificate.',
        'Students give examples from their own families.'),
      stage('EVALUATION', null, '1. What is marriage?', '2. Mention three types of marriage.', '3. State two functions of marriage.'),
      stage('CONCLUSION', null, 'The teacher summarises the lesson and stresses that marriage brings families and communities together.'),
    ],
    inNoRow: ['SUBJECT: Social Studies', 'TOPIC: Marriage', 'SUB-TOPIC: Types of Marriage', 'DURATION: 40 Minutes', 'DATE: 14th January, 2025',
      'INSTRUCTIONAL MATERIALS: Pictures of a traditional wedding, a church wedding and a court registry', 'PREVIOUS KNOWLEDGE: Students have attended weddings in their community.',
      'ASSIGNMENT: List four marriage rites in your community.', 'BEHAVIOURAL OBJECTIVES: At the end of the lesson, students should be able to:'],
  }),

  note({
    name: 'French, SS1, the passé composé with avoir: the planner\'s own labelled lines, OBJECTIVES bullets and "ACTIVITY: title | n minutes | description"',
    reply: `OBJECTIVES:
- Former le passé composé des verbes en -er, -ir et -re avec avoir
- Conjuguer manger, finir et vendre au passé composé
- Raconter sa journée d'hier en cinq phrases

ACTIVITIES:
ACTIVITY: Révision du présent | 5 minutes | Le professeur demande : « Qu'est-ce que tu manges le matin ? » Les élèves répondent au présent : « Je mange du pain. »
ACTIVITY: La règle | 15 minutes | Passé composé = avoir (au présent) + participe passé. manger → mangé ; finir → fini ; vendre → vendu. Exemple : J'ai mangé du riz. Nous avons fini le devoir. Ils ont vendu la voiture.
ACTIVITY: Exercices oraux | 10 minutes | Mettez au passé composé : 1. Tu (parler) français. 2. Elle (choisir) une robe. 3. Vous (attendre) le bus. Réponses : as parlé ; a choisi ; avez attendu.
ACTIVITY: Production écrite | 7 minutes | Chaque élève écrit cinq phrases sur sa journée d'hier : « Hier, j'ai regardé la télévision… »
ACTIVITY: Évaluation | 3 minutes | Deux élèves lisent leurs phrases ; la classe corrige les participes.`,
    objectives: numbered('Former le passé composé des verbes en -er, -ir et -re avec avoir', 'Conjuguer manger, finir et vendre au passé composé',
      'Raconter sa journée d\'hier en cinq phrases'),
    rows: [
      stage('Révision du présent', 5, 'Le professeur demande : « Qu\'est-ce que tu manges le matin ? » Les élèves répondent au présent : « Je mange du pain. »'),
      stage('La règle', 15, 'Passé composé = avoir (au présent) + participe passé.', 'manger → mangé ; finir → fini ; vendre → vendu.',
        'Exemple : J\'ai mangé du riz. Nous avons fini le devoir. Ils ont vendu la voiture.'),
      stage('Exercices oraux', 10, 'Mettez au passé composé : 1. Tu (parler) français. 2. Elle (choisir) une robe. 3. Vous (attendre) le bus.',
        'Réponses : as parlé ; a choisi ; avez attendu.'),
      stage('Production écrite', 7, 'Chaque élève écrit cinq phrases sur sa journée d\'hier : « Hier, j\'ai regardé la télévision… »'),
      stage('Évaluation', 3, 'Deux élèves lisent leurs phrases ; la classe corrige les participes.'),
    ],
  }),

  note({
    name: 'Igbo, JSS2, proverbs (ilu): plain text in Igbo with stage names in capitals and "(Nkeji 10)" minutes, teacher and student lines, and an Igbo homework line',
    looseTitles: true,
    reply: `Isiokwu: ILU IGBO (Igbo Proverbs)
Klas: JSS 2
Oge: Nkeji 40

MMALITE (Nkeji 5)
Onye nkuzi: Ndị Igbo na-asị "Ilu bụ mmanụ e ji eri okwu." Gịnị ka nke a pụtara?
Ụmụakwụkwọ: Ha na-aza ajụjụ ahụ.

NKUZI (Nkeji 20)
Onye nkuzi dere ilu ndị a na bọọdụ ma kọwaa ha:
1. Onye wetara ọjị wetara ndụ. — Onye wetara ihe ọma na-eweta ngọzi.
2. Egbe bere ugo bere; nke sị ibe ya ebela, nku kwaa ya. — Ka onye ọ bụla bie ndụ n'udo.
3. Ọ bụ onye nwe ụlọ ka a na-ekele. — A na-akwanyere onye nwe ihe ùgwù.
Ụmụakwụkwọ na-edegharị ilu ndị a n'akwụkwọ ha.

ỌRỤ OTU (Nkeji 10)
Ụmụakwụkwọ kewara n'otu ise; otu ọ bụla ga-ekwu ilu ọzọ ma kọwaa ya n'ihu klas.

NNWALE (Nkeji 5)
Kọwaa ilu a: "Egbe bere ugo bere."
Dee ilu abụọ ọzọ ị maara.

Ọrụ ụlọ: Jụọ nne gị ma ọ bụ nna gị ilu atọ ma dee ha.`,
    objectives: null,
    rows: [
      stage('MMALITE', 5, 'Onye nkuzi: Ndị Igbo na-asị "Ilu bụ mmanụ e ji eri okwu." Gịnị ka nke a pụtara?', 'Ụmụakwụkwọ: Ha na-aza ajụjụ ahụ.'),
      stage('NKUZI', 20, 'Onye nkuzi dere ilu ndị a na bọọdụ ma kọwaa ha:', '1. Onye wetara ọjị wetara ndụ. — Onye wetara ihe ọma na-eweta ngọzi.',
        '2. Egbe bere ugo bere; nke sị ibe ya ebela, nku kwaa ya. — Ka onye ọ bụla bie ndụ n\'udo.',
        '3. Ọ bụ onye nwe ụlọ ka a na-ekele. — A na-akwanyere onye nwe ihe ùgwù.', 'Ụmụakwụkwọ na-edegharị ilu ndị a n\'akwụkwọ ha.'),
      stage('ỌRỤ OTU', 10, 'Ụmụakwụkwọ kewara n\'otu ise; otu ọ bụla ga-ekwu ilu ọzọ ma kọwaa ya n\'ihu klas.'),
      stage('NNWALE', 5, 'Kọwaa ilu a: "Egbe bere ugo bere."', 'Dee ilu abụọ ọzọ ị maara.'),
    ],
    inNoRow: ['Isiokwu: ILU IGBO (Igbo Proverbs)', 'Klas: JSS 2', 'Oge: Nkeji 40', 'Ọrụ ụlọ: Jụọ nne gị ma ọ bụ nna gị ilu atọ ma dee ha.'],
  }),

  note({
    name: 'Commerce, SS3, principles of insurance: a whole Markdown answer with chatter before and after, bold "Step n: name" lines with "(n mins)" after them, premium and average-clause working',
    reply: `Certainly! Here is a detailed lesson plan on insurance for your SS3 Commerce class.

**Topic:** Principles of Insurance
**Class:** SS3
**Duration:** 40 minutes
**Reference:** Essential Commerce for Senior Secondary Schools, chapter 14

**Learning objectives**
* Explain six principles of insurance.
* Calculate a premium from a rate per cent.
* Apply the average clause to an under-insured loss.

**Step 1: Introduction** (5 mins)
Ask: What happens to a trader whose shop burns down at Balogun market and who has no insurance?

**Step 2: The Principles** (15 mins)
1. Utmost good faith (uberrimae fidei): both sides must disclose every material fact.
2. Insurable interest: you must suffer loss if the property is damaged.
3. Indemnity: you are restored to your position before the loss, not better.
4. Contribution, subrogation and proximate cause.

**Step 3: Calculations** (15 mins)
Premium: ₦5,000,000 × 1.5% = ₦75,000 a year.
Average clause: Claim = (Sum insured ÷ Value of property) × Loss
= (₦3,000,000 ÷ ₦4,000,000) × ₦800,000 = ₦600,000

**Step 4: Evaluation** (5 mins)
A building worth ₦10,000,000 is insured for ₦6,000,000. Fire causes a loss of ₦2,000,000. How much will the insurer pay? *(₦1,200,000)*

I hope this helps your class! Let me know if you want a quiz on insurance.`,
    objectives: numbered('Explain six principles of insurance.', 'Calculate a premium from a rate per cent.', 'Apply the average clause to an under-insured loss.'),
    rows: [
      stage('Introduction', 5, 'Ask: What happens to a trader whose shop burns down at Balogun market and who has no insurance?'),
      stage('The Principles', 15, '1. Utmost good faith (uberrimae fidei): both sides must disclose every material fact.',
        '2. Insurable interest: you must suffer loss if the property is damaged.', '3. Indemnity: you are restored to your position before the loss, not better.',
        '4. Contribution, subrogation and proximate cause.'),
      stage('Calculations', 15, 'Premium: ₦5,000,000 × 1.5% = ₦75,000 a year.', 'Average clause: Claim = (Sum insured ÷ Value of property) × Loss',
        '= (₦3,000,000 ÷ ₦4,000,000) × ₦800,000 = ₦600,000'),
      stage('Evaluation', 5, 'A building worth ₦10,000,000 is insured for ₦6,000,000. Fire causes a loss of ₦2,000,000. How much will the insurer pay?', '(₦1,200,000)'),
    ],
    inNoRow: ['**Topic:** Principles of Insurance', '**Duration:** 40 minutes', '**Reference:** Essential Commerce for Senior Secondary Schools, chapter 14'],
  }),

  note({
    name: 'CRS, JSS1, the story of creation: plain text with a memory verse line after the particulars and a Presentation of named steps with their own minutes',
    reply: `Topic: God's Creation (Genesis 1:1 – 2:3)
Class: JSS 1
Duration: 40 minutes
Memory verse: "In the beginning God created the heaven and the earth." (Genesis 1:1)

Introduction (5 minutes): The teacher asks students to name things they see around the school that no human being made.

Presentation:
Step 1 – The six days of creation (15 minutes): Day 1 light; Day 2 the firmament; Day 3 dry land, seas and plants; Day 4 sun, moon and stars; Day 5 birds and fishes; Day 6 animals and man. On the seventh day God rested.
Step 2 – Man in the image of God (10 minutes): God made man in His own image and gave him dominion over the fish, the birds and every living thing (Genesis 1:26–28).

Evaluation (5 minutes): 1. What did God create on the fourth day? 2. Why is man different from other creatures? 3. Say the memory verse.

Conclusion: Students sing "All things bright and beautiful" and the teacher reminds them to care for God's creation.`,
    objectives: null,
    rows: [
      stage('Memory verse', null, '"In the beginning God created the heaven and the earth." (Genesis 1:1)'),
      stage('Introduction', 5, 'The teacher asks students to name things they see around the school that no human being made.'),
      stage('Presentation: The six days of creation', 15,
        'Day 1 light; Day 2 the firmament; Day 3 dry land, seas and plants; Day 4 sun, moon and stars; Day 5 birds and fishes; Day 6 animals and man. On the seventh day God rested.'),
      stage('Presentation: Man in the image of God', 10,
        'God made man in His own image and gave him dominion over the fish, the birds and every living thing (Genesis 1:26–28).'),
      stage('Evaluation', 5, '1. What did God create on the fourth day? 2. Why is man different from other creatures? 3. Say the memory verse.'),
      stage('Conclusion', null, 'Students sing "All things bright and beautiful" and the teacher reminds them to care for God\'s creation.'),
    ],
    inNoRow: ['Topic: God\'s Creation (Genesis 1:1 – 2:3)', 'Class: JSS 1', 'Duration: 40 minutes'],
  }),

  note({
    name: 'Music, Primary 3, singing the National Anthem: plain text with chatter around it, stages numbered "1)" with "(5 mins)" after their names, the anthem\'s words in quotes and one stage without minutes',
    reply: `Okay, here is a simple plan for teaching the National Anthem to Primary 3 pupils.

National Anthem – Music – Primary 3 – 40 minutes

1) Warm-up (5 mins)
Pupils hum "doh, ray, me" up and down the scale and stand up straight.

2) Teaching the First Stanza (15 mins)
Teacher sings one line at a time and pupils echo it:
"Arise, O compatriots, Nigeria's call obey
To serve our fatherland
With love and strength and faith"
Explain hard words: compatriots means fellow citizens; fatherland means our country.

3) Singing Together (10 mins)
The whole class sings the first stanza twice, then row by row.

4) Posture and Respect
Stand still, hands by your side, eyes on the flag. Do not talk or walk while the anthem is sung.

5) Evaluation (5 mins)
Three pupils sing the first two lines alone. Ask: What do we do when the anthem is playing?

These steps should fit well in one period. Good luck with your class!`,
    objectives: null,
    rows: [
      stage('Warm-up', 5, 'Pupils hum "doh, ray, me" up and down the scale and stand up straight.'),
      stage('Teaching the First Stanza', 15, 'Teacher sings one line at a time and pupils echo it:', '"Arise, O compatriots, Nigeria\'s call obey', 'To serve our fatherland',
        'With love and strength and faith"', 'Explain hard words: compatriots means fellow citizens; fatherland means our country.'),
      stage('Singing Together', 10, 'The whole class sings the first stanza twice, then row by row.'),
      stage('Posture and Respect', null, 'Stand still, hands by your side, eyes on the flag. Do not talk or walk while the anthem is sung.'),
      stage('Evaluation', 5, 'Three pupils sing the first two lines alone. Ask: What do we do when the anthem is playing?'),
    ],
    inNoRow: ['National Anthem – Music – Primary 3 – 40 minutes'],
  }),

  note({
    name: 'Government, SS2, electoral systems: a whole Markdown answer whose stages are the rows of a table with time and each side\'s activity, objectives as bullets and a vote-share working',
    reply: `# Lesson Plan — Electoral Systems

| Subject | Class | Duration |
|---|---|---|
| Government | SS2 | 40 minutes |

## Objectives
- Define an electoral system.
- Distinguish the simple majority system from proportional representation.
- Work out a winner under the first-past-the-post rule.

## Lesson Procedure
| Stage | Time | Teacher's Activity | Students' Activity |
|---|---|---|---|
| Introduction | 5 min | Asks how the class captain was chosen. | Describe the class election. |
| Simple Majority (FPTP) | 10 min | Explains that the candidate with the highest votes wins, even below 50%. | Note the example: A 12,400 (41%), B 10,200 (34%), C 7,400 (25%); A wins. |
| Proportional Representation | 10 min | Explains that seats are shared by vote share: a party with 30% of votes gets about 30% of seats. | Compare with FPTP in groups. |
| Absolute Majority and Run-off | 10 min | Explains 50% + 1 and the second ballot; links to the 25% spread rule in Nigerian presidential elections. | Ask questions. |
| Evaluation | 5 min | Asks: State two advantages of proportional representation. | Answer in their notes. |`,
    objectives: numbered('Define an electoral system.', 'Distinguish the simple majority system from proportional representation.', 'Work out a winner under the first-past-the-post rule.'),
    rows: [
      stage('Introduction', 5, 'Asks how the class captain was chosen.', 'Describe the class election.'),
      stage('Simple Majority (FPTP)', 10, 'Explains that the candidate with the highest votes wins, even below 50%.',
        'Note the example: A 12,400 (41%), B 10,200 (34%), C 7,400 (25%); A wins.'),
      stage('Proportional Representation', 10, 'Explains that seats are shared by vote share: a party with 30% of votes gets about 30% of seats.', 'Compare with FPTP in groups.'),
      stage('Absolute Majority and Run-off', 10, 'Explains 50% + 1 and the second ballot; links to the 25% spread rule in Nigerian presidential elections.', 'Ask questions.'),
      stage('Evaluation', 5, 'Asks: State two advantages of proportional representation.', 'Answer in their notes.'),
    ],
  }),

  note({
    name: 'Physical and Health Education, SS1, first aid for sprains and fainting: plain text with lettered objectives and stages, and the minutes only in a time-allocation list at the end',
    reply: `PHYSICAL AND HEALTH EDUCATION — SS 1
Topic: First Aid for Sprains and Fainting
Teaching aids: first aid box, crepe bandage, ice pack, mat

Objectives — students should be able to:
a) define first aid
b) apply the RICE method to a sprained ankle
c) give first aid to a person who has fainted

A. Introduction
Ask a student to act as if he twisted his ankle during football. What should we do before the nurse comes?

B. Demonstration
First aid is the immediate help given to an injured or sick person before medical help arrives.
RICE for a sprain: Rest, Ice (20 minutes at a time), Compression with a crepe bandage, Elevation above the heart.
Fainting: lay the person flat, raise the legs about 30 cm, loosen tight clothing and give fresh air.

C. Group Practice
In threes, students bandage an ankle and place a "fainted" classmate in the recovery position, while the teacher checks each group.

D. Evaluation
What does the letter C in RICE stand for? Why do we raise the legs of a person who has fainted?

TIME ALLOCATION
Introduction ........ 5 mins
Demonstration ....... 15 mins
Group Practice ...... 12 mins
Evaluation .......... 8 mins
Total ............... 40 mins`,
    objectives: numbered('define first aid', 'apply the RICE method to a sprained ankle', 'give first aid to a person who has fainted'),
    rows: [
      stage('Introduction', 5, 'Ask a student to act as if he twisted his ankle during football. What should we do before the nurse comes?'),
      stage('Demonstration', 15, 'First aid is the immediate help given to an injured or sick person before medical help arrives.',
        'RICE for a sprain: Rest, Ice (20 minutes at a time), Compression with a crepe bandage, Elevation above the heart.',
        'Fainting: lay the person flat, raise the legs about 30 cm, loosen tight clothing and give fresh air.'),
      stage('Group Practice', 12, 'In threes, students bandage an ankle and place a "fainted" classmate in the recovery position, while the teacher checks each group.'),
      stage('Evaluation', 8, 'What does the letter C in RICE stand for? Why do we raise the legs of a person who has fainted?'),
    ],
    inNoRow: ['Topic: First Aid for Sprains and Fainting', 'Teaching aids: first aid box, crepe bandage, ice pack, mat', 'Introduction ........ 5 mins', 'Total ............... 40 mins'],
  }),
  note({
    name: 'Computer appreciation, JSS3, computer viruses: a Nigerian lesson note in capitals whose CONTENT section is a stage without minutes, then PRESENTATION steps named only "Step 1 (5mins)"',
    looseTitles: true,
    reply: `WEEK: 5
SUBJECT: COMPUTER STUDIES
CLASS: JSS 3
TOPIC: COMPUTER VIRUS
PERIOD: 3rd
DURATION: 40 MINUTES
REFERENCE MATERIALS: Basic Computer Studies for JSS 3 by Festus Ojo

CONTENT:
A computer virus is a program that copies itself and damages files or slows down the computer without the user's permission.
Examples: Trojan horse, worm, ILOVEYOU, Brain, Melissa.
Symptoms: the computer becomes slow, files disappear, strange messages appear, programs refuse to open.
Prevention: install antivirus software (e.g. Avast, Norton), scan flash drives before opening them, do not open attachments from strangers, update the antivirus regularly.

PRESENTATION:
Step 1 (5mins): The teacher revises the previous lesson on computer maintenance.
Step 2 (10mins): The teacher explains the meaning of a computer virus and gives examples.
Step 3 (10mins): The teacher lists the symptoms and shows how to scan a flash drive with an antivirus on the lab computer.

EVALUATION (5mins):
1. What is a computer virus? 2. Mention three symptoms of a virus attack. 3. State two ways of preventing viruses.

CONCLUSION:
The teacher marks the students' notes and corrects where necessary.

ASSIGNMENT: Mention five antivirus programs.`,
    objectives: null,
    rows: [
      stage('CONTENT', null, 'A computer virus is a program that copies itself and damages files or slows down the computer without the user\'s permission.',
        'Examples: Trojan horse, worm, ILOVEYOU, Brain, Melissa.', 'Symptoms: the computer becomes slow, files disappear, strange messages appear, programs refuse to open.',
        'Prevention: install antivirus software (e.g. Avast, Norton), scan flash drives before opening them, do not open attachments from strangers, update the antivirus regularly.'),
      stage('Step 1', 5, 'The teacher revises the previous lesson on computer maintenance.'),
      stage('Step 2', 10, 'The teacher explains the meaning of a computer virus and gives examples.'),
      stage('Step 3', 10, 'The teacher lists the symptoms and shows how to scan a flash drive with an antivirus on the lab computer.'),
      stage('EVALUATION', 5, '1. What is a computer virus? 2. Mention three symptoms of a virus attack. 3. State two ways of preventing viruses.'),
      stage('CONCLUSION', null, 'The teacher marks the students\' notes and corrects where necessary.'),
    ],
    inNoRow: ['WEEK: 5', 'SUBJECT: COMPUTER STUDIES', 'TOPIC: COMPUTER VIRUS', 'PERIOD: 3rd', 'DURATION: 40 MINUTES',
      'REFERENCE MATERIALS: Basic Computer Studies for JSS 3 by Festus Ojo', 'ASSIGNMENT: Mention five antivirus programs.'],
  }),
];
