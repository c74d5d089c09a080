// Lesson notes written as plain text or Markdown, outside any JSON, in subjects other than mathematics and the
// sciences: teachers' templates, the labelled lines the planner asks for, Markdown headings and tables. Written by
// hand as local models answer, each with what a teacher reads in it, without a look at how the planner reads notes:
// a regression set, not a record of what the reader does today.

import { note, numbered, stage, type CorpusNote } from '../kit';

export const PLAIN_NOTES_11: CorpusNote[] = [
  note({
    name: 'CRS, Primary 4, the story of creation: a capitalised teacher\'s template of Step I to Step V with Time lines and both sides\' activities',
    looseTitles: true,
    reply: `SUBJECT: Christian Religious Studies
CLASS: Primary 4
TOPIC: God Created the World (Genesis 1:1–31)
DURATION: 40 minutes
INSTRUCTIONAL MATERIALS: Pictures of the sun, moon and animals; the Holy Bible
PREVIOUS KNOWLEDGE: Pupils know that God is our Father.
BEHAVIOURAL OBJECTIVES: At the end of the lesson, pupils should be able to:
i. say what God created on each day
ii. state why God rested on the seventh day
iii. take care of God's creation

STEP I: INTRODUCTION
Time: 5 mins
Teacher's Activity: Teacher asks, "Who made the sun?"
Pupils' Activity: Pupils answer, "God made the sun."

STEP II: PRESENTATION
Time: 15 mins
Teacher's Activity: Teacher tells the story of creation day by day:
Day 1 – light; Day 2 – sky; Day 3 – land, sea and plants; Day 4 – sun, moon and stars; Day 5 – fish and birds; Day 6 – animals and man.
Pupils' Activity: Pupils repeat the days after the teacher.

STEP III: MEMORY VERSE
Time: 5 mins
"In the beginning God created the heaven and the earth." Genesis 1:1

STEP IV: EVALUATION
Time: 10 mins
1. What did God create on the fourth day?
2. On which day did God rest?

STEP V: CONCLUSION
Time: 5 mins
Pupils sing "All things bright and beautiful".

ASSIGNMENT: Draw three things God created on the fifth day.`,
    objectives: numbered('say what God created on each day', 'state why God rested on the seventh day', 'take care of God\'s creation'),
    rows: [
      stage('INTRODUCTION', 5, 'Teacher asks, "Who made the sun?"', 'Pupils answer, "God made the sun."'),
      stage('PRESENTATION', 15, 'Teacher tells the story of creation day by day:',
        'Day 1 – light; Day 2 – sky; Day 3 – land, sea and plants; Day 4 – sun, moon and stars; Day 5 – fish and birds; Day 6 – animals and man.',
        'Pupils repeat the days after the teacher.'),
      stage('MEMORY VERSE', 5, '"In the beginning God created the heaven and the earth." Genesis 1:1'),
      stage('EVALUATION', 10, '1. What did God create on the fourth day?', '2. On which day did God rest?'),
      stage('CONCLUSION', 5, 'Pupils sing "All things bright and beautiful".'),
    ],
    inNoRow: ['Pictures of the sun, moon and animals; the Holy Bible', 'Pupils know that God is our Father.', 'Draw three things God created on the fifth day.'],
  }),

  note({
    name: 'Literature-in-English, JSS 3, elements of drama: the labelled lines the planner asks for, after a line of its own',
    reply: `Lesson plan for JSS 3 Literature: Elements of Drama

OBJECTIVES:
1. Define drama.
2. Name the elements of drama.
3. Identify the elements in a short play.

ACTIVITIES:
ACTIVITY: Introduction | 5 minutes | Students act a two-minute scene of a market quarrel.
ACTIVITY: Meaning of Drama | 10 minutes | Drama is a story written to be performed on stage by actors before an audience.
ACTIVITY: Elements of Drama | 15 minutes | Plot, characters, setting, dialogue, conflict, theme, stage directions.
ACTIVITY: Reading of a Scene | 7 minutes | Read the opening of "The Lion and the Jewel" by Wole Soyinka; find the setting and two characters.
ACTIVITY: Summary | 3 minutes | Students recall the seven elements of drama.`,
    objectives: numbered('Define drama.', 'Name the elements of drama.', 'Identify the elements in a short play.'),
    rows: [
      stage('Introduction', 5, 'Students act a two-minute scene of a market quarrel.'),
      stage('Meaning of Drama', 10, 'Drama is a story written to be performed on stage by actors before an audience.'),
      stage('Elements of Drama', 15, 'Plot, characters, setting, dialogue, conflict, theme, stage directions.'),
      stage('Reading of a Scene', 7, 'Read the opening of "The Lion and the Jewel" by Wole Soyinka; find the setting and two characters.'),
      stage('Summary', 3, 'Students recall the seven elements of drama.'),
    ],
  }),

  note({
    name: 'History, JSS 1, the Old Oyo Empire: a whole Markdown answer with stage headings under a Lesson Development heading and a table',
    reply: `# Lesson Plan — The Old Oyo Empire
**Class:** JSS 1 &nbsp; **Duration:** 40 mins

## Learning Objectives
* Trace the origin of the Oyo Empire
* Describe its system of government
* Give reasons for its decline

## Entry Behaviour
Pupils have learnt about the Benin Kingdom.

## Lesson Development

### Introduction (5 minutes)
Show the map of Nigeria and locate Oyo, Ile-Ife and Ilorin.

### Origin of Oyo (10 minutes)
Oyo was founded by Oranmiyan, a prince of Ile-Ife, around the 14th century.
Its strength came from its cavalry and the trade with the north.

### Political Organisation (15 minutes)
| Office | Role |
|---|---|
| Alaafin | the king |
| Oyo Mesi | council of seven kingmakers led by the Bashorun |
| Are-Ona-Kakanfo | head of the army |

### Decline (5 minutes)
- Quarrels between the Alaafin and the Oyo Mesi
- The revolt of Afonja in Ilorin
- The Fulani jihad of the 19th century

### Evaluation (5 minutes)
Who founded Oyo? Who was the head of the Oyo Mesi?`,
    objectives: numbered('Trace the origin of the Oyo Empire', 'Describe its system of government', 'Give reasons for its decline'),
    rows: [
      stage('Introduction', 5, 'Show the map of Nigeria and locate Oyo, Ile-Ife and Ilorin.'),
      stage('Origin of Oyo', 10, 'Oyo was founded by Oranmiyan, a prince of Ile-Ife, around the 14th century.', 'Its strength came from its cavalry and the trade with the north.'),
      stage('Political Organisation', 15, 'Alaafin', 'the king', 'council of seven kingmakers led by the Bashorun', 'Are-Ona-Kakanfo', 'head of the army'),
      stage('Decline', 5, 'Quarrels between the Alaafin and the Oyo Mesi', 'The revolt of Afonja in Ilorin', 'The Fulani jihad of the 19th century'),
      stage('Evaluation', 5, 'Who founded Oyo? Who was the head of the Oyo Mesi?'),
    ],
    inNoRow: ['Pupils have learnt about the Benin Kingdom.'],
  }),

  note({
    name: 'Economics, SS 3, national income: a plain lesson note of Step n – name (mins) lines with working in naira and a negative figure',
    reply: `Lesson Note – Economics
Class: SS3      Week: 6
Topic: National Income Accounting
Duration: 40 mins

Objectives: Students should be able to
- define national income
- distinguish between GDP and GNP
- calculate per capita income

Step 1 – Meaning of National Income (8 mins)
National income is the total money value of all goods and services produced in a country in one year.

Step 2 – GDP and GNP (12 mins)
GDP = value of output produced within the country.
GNP = GDP + net factor income from abroad.
Example: GDP = ₦150bn, net factor income from abroad = −₦10bn
GNP = ₦150bn + (−₦10bn) = ₦140bn

Step 3 – Per Capita Income (10 mins)
Per capita income = National income ÷ Population
= ₦140bn ÷ 200 million = ₦700

Step 4 – Evaluation (10 mins)
If GDP is ₦80bn and net factor income from abroad is ₦5bn, find GNP.`,
    objectives: numbered('define national income', 'distinguish between GDP and GNP', 'calculate per capita income'),
    rows: [
      stage('Meaning of National Income', 8, 'National income is the total money value of all goods and services produced in a country in one year.'),
      stage('GDP and GNP', 12, 'GDP = value of output produced within the country.', 'GNP = GDP + net factor income from abroad.',
        'Example: GDP = ₦150bn, net factor income from abroad = −₦10bn', 'GNP = ₦150bn + (−₦10bn) = ₦140bn'),
      stage('Per Capita Income', 10, 'Per capita income = National income ÷ Population', '= ₦140bn ÷ 200 million = ₦700'),
      stage('Evaluation', 10, 'If GDP is ₦80bn and net factor income from abroad is ₦5bn, find GNP.'),
    ],
  }),

  note({
    name: 'Business Studies, JSS 3, the ledger: a whole Markdown table of S/N, stage, duration and content with a total row and homework after it',
    reply: `**Topic:** The Ledger and Double Entry
**Class:** JSS 3

| S/N | Stage | Duration | Content / Activities |
|---|---|---|---|
| 1 | Review | 5 mins | Recall: the ledger is the principal book of account. |
| 2 | Rule of double entry | 10 mins | Debit the receiver, credit the giver. Every debit has a matching credit. |
| 3 | Posting | 15 mins | 2 Jan: Bought goods for cash ₦45,000 → Dr Purchases ₦45,000, Cr Cash ₦45,000 |
| 4 | Balancing | 5 mins | Balance c/d = ₦120,000 − ₦45,000 = ₦75,000 |
| 5 | Evaluation | 5 mins | Post: 5 Jan, sold goods on credit to Obi ₦30,000. |
|  | **Total** | **40 mins** |  |

**Homework:** Workbook page 48, questions 1–3.`,
    objectives: null,
    rows: [
      stage('Review', 5, 'Recall: the ledger is the principal book of account.'),
      stage('Rule of double entry', 10, 'Debit the receiver, credit the giver. Every debit has a matching credit.'),
      stage('Posting', 15, '2 Jan: Bought goods for cash ₦45,000 → Dr Purchases ₦45,000, Cr Cash ₦45,000'),
      stage('Balancing', 5, 'Balance c/d = ₦120,000 − ₦45,000 = ₦75,000'),
      stage('Evaluation', 5, 'Post: 5 Jan, sold goods on credit to Obi ₦30,000.'),
    ],
    inNoRow: ['Workbook page 48, questions 1–3.'],
  }),

  note({
    name: 'French, Primary 5, les couleurs: a fiche de préparation with French labels, lettered objectives and Étape lines timed in brackets',
    reply: `Fiche de préparation
Matière : Français
Classe : Primary 5
Leçon : Les couleurs
Durée : 40 minutes

Objectifs :
a) nommer six couleurs en français
b) dire la couleur d'un objet : « Le sac est rouge. »

Étape 1 : Révision (5 min)
Le professeur révise les nombres de 1 à 10.

Étape 2 : Présentation des couleurs (10 min)
rouge, bleu, jaune, vert, noir, blanc — montrer des cartes de couleur.

Étape 3 : Dialogue (10 min)
— De quelle couleur est ton stylo ?
— Mon stylo est bleu.

Étape 4 : Jeu « Jacques a dit » (10 min)
« Jacques a dit : touchez quelque chose de vert ! »

Étape 5 : Évaluation (5 min)
Coloriez : le ballon en rouge, la feuille en vert.`,
    objectives: numbered('nommer six couleurs en français', 'dire la couleur d\'un objet : « Le sac est rouge. »'),
    rows: [
      stage('Révision', 5, 'Le professeur révise les nombres de 1 à 10.'),
      stage('Présentation des couleurs', 10, 'rouge, bleu, jaune, vert, noir, blanc — montrer des cartes de couleur.'),
      stage('Dialogue', 10, '— De quelle couleur est ton stylo ?', '— Mon stylo est bleu.'),
      stage('Jeu « Jacques a dit »', 10, '« Jacques a dit : touchez quelque chose de vert ! »'),
      stage('Évaluation', 5, 'Coloriez : le ballon en rouge, la feuille en vert.'),
    ],
  }),

  note({
    name: 'Computer Studies, JSS 2, computer viruses: chatter around bulleted objectives and one-line activities numbered 1) with a dash and minutes before a colon',
    reply: `Okay! Below is a lesson plan on Computer Viruses for JSS 2 students.

Lesson Objectives:
• Define a computer virus
• List five examples of computer viruses
• State ways of protecting a computer from viruses

Lesson Activities:
1) Introduction – 5 min: Ask students if their phone has ever "hung" or shown strange adverts.
2) Definition – 5 min: A computer virus is a program that copies itself and damages files without the user's permission.
3) Examples – 10 min: Trojan horse, worm, ILOVEYOU, CIH (Chernobyl), ransomware such as WannaCry.
4) Signs of infection – 8 min: slow computer, missing files, strange messages, frequent restarts.
5) Prevention – 8 min: install antivirus (e.g. Avast, Windows Defender), scan flash drives, avoid pirated software, update the system.
6) Evaluation – 4 min: Mention three signs that a computer has a virus.

Hope this helps! Let me know if you need a quiz on this topic.`,
    objectives: numbered('Define a computer virus', 'List five examples of computer viruses', 'State ways of protecting a computer from viruses'),
    rows: [
      stage('Introduction', 5, 'Ask students if their phone has ever "hung" or shown strange adverts.'),
      stage('Definition', 5, 'A computer virus is a program that copies itself and damages files without the user\'s permission.'),
      stage('Examples', 10, 'Trojan horse, worm, ILOVEYOU, CIH (Chernobyl), ransomware such as WannaCry.'),
      stage('Signs of infection', 8, 'slow computer, missing files, strange messages, frequent restarts.'),
      stage('Prevention', 8, 'install antivirus (e.g. Avast, Windows Defender), scan flash drives, avoid pirated software, update the system.'),
      stage('Evaluation', 4, 'Mention three signs that a computer has a virus.'),
    ],
    inNoRow: ['Okay! Below is a lesson plan on Computer Viruses for JSS 2 students.', 'Hope this helps! Let me know if you need a quiz on this topic.'],
  }),

  note({
    name: 'Home Economics, Primary 3, personal hygiene: plain stage names each followed by a Time line, an untimed song and an assignment',
    reply: `WEEK 3
Subject: Home Economics
Class: Primary Three
Topic: Personal Hygiene
Duration: 40 minutes

Learning Objectives
By the end of the lesson pupils should be able to:
- say what personal hygiene means
- mention four ways of keeping the body clean
- demonstrate correct handwashing

Introduction
Time: 5 mins
Teacher shows a clean doll and a dirty doll and asks which one pupils like.

Explanation
Time: 10 mins
Personal hygiene means keeping our body clean.
We bath twice a day, brush our teeth morning and night, cut our nails and wear clean clothes.

Demonstration
Time: 15 mins
Steps of handwashing: wet hands, apply soap, rub palms and between fingers for 20 seconds, rinse, dry with a clean towel.

Song
Wash, wash, wash your hands, wash them clean every day.

Evaluation
Time: 5 mins
Mention two things we use to keep our teeth clean.

Assignment
Bring a toothbrush and a nail cutter to school.`,
    objectives: numbered('say what personal hygiene means', 'mention four ways of keeping the body clean', 'demonstrate correct handwashing'),
    rows: [
      stage('Introduction', 5, 'Teacher shows a clean doll and a dirty doll and asks which one pupils like.'),
      stage('Explanation', 10, 'Personal hygiene means keeping our body clean.', 'We bath twice a day, brush our teeth morning and night, cut our nails and wear clean clothes.'),
      stage('Demonstration', 15, 'Steps of handwashing: wet hands, apply soap, rub palms and between fingers for 20 seconds, rinse, dry with a clean towel.'),
      stage('Song', null, 'Wash, wash, wash your hands, wash them clean every day.'),
      stage('Evaluation', 5, 'Mention two things we use to keep our teeth clean.'),
    ],
    inNoRow: ['Bring a toothbrush and a nail cutter to school.'],
  }),

  note({
    name: 'IRS, Primary 2, Suratul Ikhlas: plain stages written as name, minutes and text on one line, with Arabic verses and a transliteration',
    reply: `Islamic Religious Studies — Primary 2
Topic: Suratul Ikhlas (Qur'an 112)
Duration: 30 minutes
Materials: Qur'an, chart of the surah in Arabic and English

Objectives
(a) Recite Suratul Ikhlas correctly.
(b) Give the meaning of the surah in English.

Introduction: (5 minutes) The teacher greets: "Assalamu alaikum." Pupils reply: "Wa alaikum salam."
Recitation: (10 minutes) قُلْ هُوَ اللَّهُ أَحَدٌ — Qul huwa Allahu ahad. Pupils repeat each verse three times.
Meaning: (10 minutes) Say: He is Allah, the One. Allah, the Eternal. He begets not, nor was He begotten. And there is none like Him.
Evaluation: (5 minutes) Pupils recite the surah one by one; the teacher corrects their pronunciation.`,
    chosen: 30,
    objectives: numbered('Recite Suratul Ikhlas correctly.', 'Give the meaning of the surah in English.'),
    rows: [
      stage('Introduction', 5, 'The teacher greets: "Assalamu alaikum." Pupils reply: "Wa alaikum salam."'),
      stage('Recitation', 10, 'قُلْ هُوَ اللَّهُ أَحَدٌ — Qul huwa Allahu ahad.', 'Pupils repeat each verse three times.'),
      stage('Meaning', 10, 'Say: He is Allah, the One. Allah, the Eternal. He begets not, nor was He begotten. And there is none like Him.'),
      stage('Evaluation', 5, 'Pupils recite the surah one by one; the teacher corrects their pronunciation.'),
    ],
    inNoRow: ['Qur\'an, chart of the surah in Arabic and English'],
  }),

  note({
    name: 'Agricultural Science, JSS 1, simple farm tools: lower-case stage lines with minutes run into the unit, teacher and pupils lines, and a total at the end',
    reply: `agric lesson plan – jss1
topic: simple farm tools
instructional materials: cutlass, hoe, rake, watering can, hand trowel

introduction (5mins):
- teacher: shows a cutlass and a hoe and asks pupils to name them in their mother tongue.
- pupils: name them, e.g. "ada" and "oko" in Yoruba.

uses of farm tools (15mins):
- teacher: explains each tool: cutlass for clearing, hoe for making ridges, rake for levelling, trowel for transplanting seedlings.
- pupils: draw each tool in their notebooks and write its use.

care and maintenance (10mins):
- teacher: wash and dry tools after use, oil metal parts to stop rust, sharpen blades, store in a shed.
- pupils: oil a rusty hoe in groups.

evaluation (10mins):
- teacher: which tool is used for transplanting? why do we oil farm tools?

Total: 40 minutes`,
    objectives: null,
    rows: [
      stage('introduction', 5, 'shows a cutlass and a hoe and asks pupils to name them in their mother tongue.', 'name them, e.g. "ada" and "oko" in Yoruba.'),
      stage('uses of farm tools', 15, 'explains each tool: cutlass for clearing, hoe for making ridges, rake for levelling, trowel for transplanting seedlings.',
        'draw each tool in their notebooks and write its use.'),
      stage('care and maintenance', 10, 'wash and dry tools after use, oil metal parts to stop rust, sharpen blades, store in a shed.', 'oil a rusty hoe in groups.'),
      stage('evaluation', 10, 'which tool is used for transplanting? why do we oil farm tools?'),
    ],
    inNoRow: ['cutlass, hoe, rake, watering can, hand trowel', 'Total: 40 minutes'],
  }),
];
