// Lesson notes of the second corpus written as one Markdown text, in a key of a JSON record or as the whole
// answer: headings "## Stage 1: Name ⏱ 5 mins", the minutes before the name "### ⏳ 10 min | Name", lettered bold
// labels in capitals, block-quoted labels, a table whose first column is the time, italic minutes after a
// numbered name, a bold "Time:" line under a heading, bold italics, "__Name__" labels, task-based stages
// after a bar, the time in italics as a stage's last line, horizontal rules between stages.

import { json, lines, note, numbered, stage, type CorpusNote } from '../kit';

// ---- A record holding Markdown ----

const informalLetter = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher reads a letter from a boy in Kano to his cousin in Enugu.']],
    ['Features', 15, ['Teacher explains the address, the date, the salutation, the body and the closing of an informal letter.',
      'Students point out each feature on the model letter.']],
    ['Guided Writing', 15, ['Students write a letter to a friend about their last holiday.']],
    ['Evaluation', 5, ['Two students read their letters aloud and the class checks the features.']],
  ] as const;
  return note({
    name: 'English, JSS1, the informal letter: "## Stage 1: Name ⏱ 5 mins" headings with the clock between the name and the minutes',
    reply: json({
      lesson_note: lines(
        '# Lesson Note: Writing an Informal Letter',
        '',
        '## Objectives',
        '1. state the features of an informal letter',
        '2. write an informal letter to a friend',
        '',
        ...stages.flatMap(([name, minutes, texts], i) => [`## Stage ${i + 1}: ${name} ⏱ ${minutes} mins`, ...texts, '']),
      ),
    }),
    objectives: numbered('state the features of an informal letter', 'write an informal letter to a friend'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
    inNoRow: ['Writing an Informal Letter'],
  });
};

const vennDiagrams = (): CorpusNote => {
  const intro = 'Teacher asks how many students in the class play football, how many play basketball and how many play both.';
  const present = ['Teacher draws two overlapping circles in a rectangle for the universal set.', 'Teacher shades A ∩ B and then A ∪ B.'];
  const practice = 'Students solve a problem of 40 traders who sell rice, beans or both.';
  const evaluation = 'Students shade the complement of A on a Venn diagram.';
  return note({
    name: 'Mathematics, SS1, Venn diagrams: lettered bold labels in capitals "**A. INTRODUCTION** (5 mins)", set symbols in a stage',
    reply: json({
      note: lines(
        '**TOPIC:** SETS – VENN DIAGRAMS',
        '**CLASS:** SS1',
        '',
        '**OBJECTIVES:** Students should be able to:',
        '(i) draw Venn diagrams for two sets',
        '(ii) solve word problems with Venn diagrams',
        '',
        '**A. INTRODUCTION** (5 mins)',
        intro,
        '',
        '**B. PRESENTATION** (15 mins)',
        ...present,
        '',
        '**C. PRACTICE** (15 mins)',
        practice,
        '',
        '**D. EVALUATION** (5 mins)',
        evaluation,
      ),
    }),
    looseTitles: true,
    objectives: numbered('draw Venn diagrams for two sets', 'solve word problems with Venn diagrams'),
    rows: [stage('Introduction', 5, intro), stage('Presentation', 15, ...present), stage('Practice', 15, practice), stage('Evaluation', 5, evaluation)],
    inNoRow: ['SETS – VENN DIAGRAMS', 'Students should be able to'],
  });
};

const pollution = (): CorpusNote => {
  const stages = [
    [5, 'Introduction', ['Teacher shows a photograph of a smoky refuse dump beside a road.']],
    [10, 'Explanation', ['Teacher explains air, water, land and noise pollution.', 'Students give an example of each from their town.']],
    [15, 'Field Walk', ['Students walk round the school and list every source of pollution they see.']],
    [10, 'Evaluation', ['Students suggest two ways of reducing pollution in the school.']],
  ] as const;
  return note({
    name: 'Basic Science, JSS2, pollution: headings with the minutes before the name, "### ⏳ 10 min | Explanation", horizontal rules between stages',
    reply: json({
      lesson_plan: lines(
        '## Environmental Pollution (JSS2)',
        '',
        '**Learning objectives**',
        '- name four types of pollution',
        '- state two causes of each type',
        '',
        ...stages.flatMap(([minutes, name, texts]) => ['---', `### ⏳ ${minutes} min | ${name}`, ...texts, '']),
      ),
    }),
    objectives: numbered('name four types of pollution', 'state two causes of each type'),
    rows: stages.map(([minutes, name, texts]) => stage(name, minutes, ...texts)),
  });
};

const sokotoCaliphate = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks students what the title Sultan of Sokoto means.']],
    ['The Jihad of 1804', 15, ['Teacher narrates how Usman dan Fodio led the jihad against the Hausa kings.', 'Students trace the spread of the jihad on a map.']],
    ['Administration', 15, ['Teacher explains the emirate system and the roles of the emir, the waziri and the alkali.']],
    ['Evaluation', 5, ['Students write two reasons for the success of the jihad.']],
  ] as const;
  return note({
    name: 'History, SS1, the Sokoto Caliphate: each stage\'s bold label in a block quote, "> **Introduction (5 minutes)**"',
    reply: json({
      lesson_note: lines(
        '### The Sokoto Caliphate',
        '',
        '**Objectives**',
        '1. describe the causes of the 1804 jihad',
        '2. explain the administration of the caliphate',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`> **${name} (${minutes} minutes)**`, '', ...texts, '']),
      ),
    }),
    objectives: numbered('describe the causes of the 1804 jihad', 'explain the administration of the caliphate'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const clayModelling = (): CorpusNote => {
  const rows = [
    ['5mins', 'Introduction', 'Shows a clay pot from Ilorin', 'Touch the pot and describe it'],
    ['10mins', 'Demonstration', 'Kneads the clay and rolls coils', 'Watch the teacher'],
    ['20mins', 'Modelling', 'Moves round to guide the pupils', 'Make a small bowl with coils'],
    ['5mins', 'Appreciation', 'Praises the best bowls', 'Say what they like about each bowl'],
  ] as const;
  return note({
    name: 'Cultural and Creative Arts, Pry 6, clay modelling: a table whose first column is the time, "5mins", then the stage and what the teacher and the pupils do',
    reply: json({
      lesson_note: lines(
        '**Topic:** Clay Modelling',
        '**Class:** Primary 6',
        '',
        '**Objectives:**',
        '1. prepare clay for modelling',
        '2. model a bowl by the coil method',
        '',
        '| **Time** | **Stage** | **Teacher** | **Pupils** |',
        '|---|---|---|---|',
        ...rows.map((cells) => `| ${cells.join(' | ')} |`),
      ),
    }),
    objectives: numbered('prepare clay for modelling', 'model a bowl by the coil method'),
    rows: rows.map(([time, name, teacher, pupils]) => stage(name, Number.parseInt(time, 10), teacher, pupils)),
    inNoRow: ['Clay Modelling'],
  });
};

const prodigalSon = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher asks students how they feel when a friend says sorry.'],
    ['Bible Story', 15, 'Teacher tells the story of the prodigal son from Luke 15:11-32.'],
    ['Drama', 10, 'Students act the return of the son and the welcome of the father.'],
    ['Evaluation', 10, 'Students explain what the father\'s welcome teaches about forgiveness.'],
  ] as const;
  return note({
    name: 'CRS, JSS3, the prodigal son: a numbered list of stage names with italic minutes, "1. Introduction *(5 minutes)*", the text indented under each',
    reply: json({
      lesson_note: lines(
        '## Forgiveness: The Prodigal Son',
        '',
        'Objectives:',
        '- narrate the parable of the prodigal son',
        '- state two lessons on forgiveness from the story',
        '',
        ...stages.flatMap(([name, minutes, text], i) => [`${i + 1}. ${name} *(${minutes} minutes)*`, `   ${text}`]),
      ),
    }),
    objectives: numbered('narrate the parable of the prodigal son', 'state two lessons on forgiveness from the story'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
  });
};

const climate = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks why it rains more in Port Harcourt than in Maiduguri.']],
    ['Climatic Regions', 20, ['Teacher shows the climatic regions of Nigeria on a wall map.', 'Teacher explains the tropical rainforest, savanna and semi-desert climates.']],
    ['Map Work', 10, ['Students shade the climatic regions on an outline map.']],
    ['Evaluation', 5, ['Students name the climate of their own state.']],
  ] as const;
  return note({
    name: 'Geography, SS2, the climate of Nigeria: "### Introduction:" headings with a colon, a bold "**Time:** 5 minutes" line under each',
    reply: json({
      lesson_note: lines(
        '# Climate of Nigeria',
        '',
        '### Specific Objectives:',
        'By the end of the lesson, students should be able to:',
        '1. name the climatic regions of Nigeria',
        '2. describe the rainfall and temperature of each region',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`### ${name}:`, `**Time:** ${minutes} minutes`, ...texts, '']),
      ),
    }),
    objectives: numbered('name the climatic regions of Nigeria', 'describe the rainfall and temperature of each region'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
    inNoRow: ['By the end of the lesson'],
  });
};

const savingADocument = (): CorpusNote => {
  const intro = 'Teacher asks pupils what happens to their work if the light goes off before they save it.';
  const steps = ['Click the File menu.', 'Click Save As.', 'Type a name for the document.', 'Click the Save button.'];
  const practice = 'Pupils type three sentences about their school and save them with their names.';
  const evaluation = 'Teacher checks that each pupil can find and open the saved file.';
  return note({
    name: 'Computer Studies, Pry 6, saving a document: "#### 🖥️ Demonstration (10 mins)" headings, the demonstration\'s steps as task-list items "- [ ]"',
    reply: json({
      lesson_plan: lines(
        '## Saving a Document in Microsoft Word',
        '',
        '#### 🎯 Objectives',
        '- save a new document',
        '- open a saved document',
        '',
        '#### 💡 Introduction (5 mins)',
        intro,
        '',
        '#### 🖥️ Demonstration (10 mins)',
        ...steps.map((s) => `- [ ] ${s}`),
        '',
        '#### ⌨️ Practice (15 mins)',
        practice,
        '',
        '#### ✅ Evaluation (10 mins)',
        evaluation,
      ),
    }),
    objectives: numbered('save a new document', 'open a saved document'),
    rows: [stage('Introduction', 5, intro), stage('Demonstration', 10, ...steps), stage('Practice', 15, practice), stage('Evaluation', 10, evaluation)],
  });
};

const money = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher tells how people once exchanged yams for goats and asks what went wrong.'],
    ['Functions of Money', 15, 'Teacher explains money as a medium of exchange, a measure of value, a store of value and a standard of deferred payment.'],
    ['Qualities of Money', 15, 'Students examine naira notes and coins for durability, portability and divisibility.'],
    ['Evaluation', 5, 'Students state four functions of money.'],
  ] as const;
  return note({
    name: 'Economics, SS2, money: bold italic labels "***Introduction (5 minutes)***" on lines of their own',
    reply: json({
      lesson_note: lines(
        '***Topic: Money***',
        '',
        '***Objectives***',
        '1. explain the meaning of money',
        '2. list the functions of money',
        '3. describe the qualities of good money',
        '',
        ...stages.flatMap(([name, minutes, text]) => [`***${name} (${minutes} minutes)***`, text, '']),
      ),
    }),
    objectives: numbered('explain the meaning of money', 'list the functions of money', 'describe the qualities of good money'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
  });
};

const farmAnimals = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher plays the sounds of a cow, a goat and a hen and pupils guess each animal.'],
    ['Presentation', 10, 'Teacher shows pictures of the cow, goat, sheep, pig, rabbit and chicken and says what each gives us.'],
    ['Matching Game', 10, 'Pupils match each animal to its product, such as milk, eggs and meat.'],
    ['Evaluation', 5, 'Pupils name three farm animals and their products.'],
  ] as const;
  return note({
    name: 'Agricultural Science, Pry 5, farm animals: a 30-minute note of "__Introduction__ – 5 mins" labels in underscores',
    reply: json({
      lesson_note: lines(
        '__Farm Animals__',
        '',
        '__Objectives__',
        'Pupils should be able to:',
        '- name five farm animals',
        '- say one thing each animal gives us',
        '',
        ...stages.flatMap(([name, minutes, text]) => [`__${name}__ – ${minutes} mins`, text, '']),
      ),
    }),
    chosen: 30,
    objectives: numbered('name five farm animals', 'say one thing each animal gives us'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
    inNoRow: ['Pupils should be able to'],
  });
};

const idioms = (): CorpusNote => {
  const stages = [
    ['Pre-task', 10, ['Teacher writes "to let the cat out of the bag" on the board and asks students to guess its meaning.']],
    ['Task Cycle', 20, ['Groups write a short dialogue that uses three idioms from a list.', 'Each group performs its dialogue for the class.']],
    ['Language Focus', 10, ['Teacher explains the idioms the groups used wrongly.', 'Students copy ten idioms and their meanings.']],
  ] as const;
  return note({
    name: 'English, SS3, idioms: a task-based lesson, bold names with their minutes after a bar, "**Pre-task** | 10 mins"',
    reply: json({
      plan: lines(
        '### Lexis and Structure: Idioms',
        '',
        '**Objectives**',
        '1. explain the meanings of ten common idioms',
        '2. use idioms correctly in conversation',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [`**${name}** | ${minutes} mins`, ...texts.map((t) => `- ${t}`), '']),
      ),
    }),
    objectives: numbered('explain the meanings of ten common idioms', 'use idioms correctly in conversation'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const vectors = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks two students to push a table from opposite sides.']],
    ['Types of Quantities', 15, ['Teacher explains that a scalar has size only while a vector has size and direction.',
      'Students sort mass, speed, velocity, force and time into scalars and vectors.']],
    ['Adding Vectors', 15, ['Teacher adds two forces of 3 N and 4 N at right angles with a scale drawing.']],
    ['Evaluation', 5, ['Students give two examples of vectors from daily life.']],
  ] as const;
  return note({
    name: 'Physics, SS1, scalars and vectors: names on lines of their own, each stage\'s time in italics as its last line, "_Time: 5 mins_"',
    reply: json({
      lesson_note: lines(
        'Topic: Scalars and Vectors',
        '',
        'Objectives:',
        'a. distinguish between scalar and vector quantities',
        'b. add two vectors at right angles',
        '',
        ...stages.flatMap(([name, minutes, texts]) => [name, ...texts, `_Time: ${minutes} mins_`, '']),
      ),
    }),
    objectives: numbered('distinguish between scalar and vector quantities', 'add two vectors at right angles'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

// ---- The whole answer a JSON text ----

const familyValues = (): CorpusNote => {
  const intro = 'Teacher asks students to name one thing their parents always tell them to do.';
  const values = 'Teacher explains respect, honesty, hard work and cooperation as values of the Nigerian family.';
  const groups = 'Groups list ways of showing each value at home.';
  const evaluation = 'Students write three family values and how they show them.';
  return note({
    name: 'Social Studies, JSS1, family values: a JSON text in capitals, "STEP 1 – INTRODUCTION:" with the text on its line, no minutes',
    reply: JSON.stringify(lines(
      'TOPIC: FAMILY VALUES',
      'CLASS: JSS 1',
      'DURATION: 40 MINUTES',
      '',
      'OBJECTIVES:',
      '1. list four family values',
      '2. explain the importance of family values',
      '',
      `STEP 1 – INTRODUCTION: ${intro}`,
      `STEP 2 – EXPLANATION: ${values}`,
      `STEP 3 – GROUP WORK: ${groups}`,
      `STEP 4 – EVALUATION: ${evaluation}`,
    )),
    looseTitles: true,
    objectives: numbered('list four family values', 'explain the importance of family values'),
    rows: [stage('Introduction', null, intro), stage('Explanation', null, values), stage('Group Work', null, groups), stage('Evaluation', null, evaluation)],
    inNoRow: ['FAMILY VALUES'],
  });
};

const humanTeeth = (): CorpusNote => {
  const stages = [
    ['🪥', 'Introduction', 5, 'Teacher asks pupils to count their teeth with their tongues.'],
    ['🦷', 'Types of Teeth', 15, 'Teacher shows a chart of the incisors, canines, premolars and molars and what each does.'],
    ['🪞', 'Mirror Work', 10, 'Pupils look into small mirrors and find each type of tooth.'],
    ['📝', 'Evaluation', 10, 'Pupils draw and label the four types of teeth.'],
  ] as const;
  return note({
    name: 'Basic Science, Pry 6, human teeth: a JSON text of plain lines of an emoji, the name and its minutes, "🦷 Types of Teeth (15 min)"',
    reply: JSON.stringify(lines(
      'Human Teeth – Primary 6',
      '',
      'Objectives:',
      '• name the four types of teeth',
      '• state the work of each type',
      '• describe how to care for the teeth',
      '',
      ...stages.flatMap(([mark, name, minutes, text]) => [`${mark} ${name} (${minutes} min)`, text, '']),
    )),
    objectives: numbered('name the four types of teeth', 'state the work of each type', 'describe how to care for the teeth'),
    rows: stages.map(([, name, minutes, text]) => stage(name, minutes, text)),
  });
};

const probability = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher tosses a coin and asks students to guess heads or tails.']],
    ['Explanation', 15, ['Teacher defines probability as the number of favourable outcomes over the number of possible outcomes.',
      'Teacher finds the probability of a six with one die.']],
    ['Group Experiment', 15, ['Groups toss a coin fifty times and compare the results with the expected value.']],
    ['Evaluation', 5, ['Students find the probability of picking a red ball from a bag of 3 red and 5 blue balls.']],
  ] as const;
  return note({
    name: 'Mathematics, SS3, probability: a JSON text of bold labels "**Lesson Phase 1: Introduction** — *5 min*"',
    reply: JSON.stringify(lines(
      '**Probability (SS3 Mathematics)**',
      '',
      '**Objectives:**',
      '1. define probability',
      '2. calculate simple probabilities',
      '3. compare experimental and theoretical probability',
      '',
      ...stages.flatMap(([name, minutes, texts], i) => [`**Lesson Phase ${i + 1}: ${name}** — *${minutes} min*`, ...texts, '']),
    )),
    objectives: numbered('define probability', 'calculate simple probabilities', 'compare experimental and theoretical probability'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const lionAndJewel = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher asks students whether modern ways are always better than old ways.'],
    ['Reading', 15, 'Students read the scene in which Lakunle proposes to Sidi.'],
    ['Discussion', 15, 'Students discuss the conflict between tradition and modernity in the play.'],
    ['Evaluation', 5, 'Students name the two characters who stand for the old and the new.'],
  ] as const;
  return note({
    name: 'Literature, SS2, "The Lion and the Jewel": a JSON text of labels in capitals with the minutes run on, "INTRODUCTION (5MINS):", the text on the label\'s line',
    reply: JSON.stringify(lines(
      'THE LION AND THE JEWEL: CONFLICT IN THE PLAY',
      '',
      'OBJECTIVES: Students should be able to:',
      'i. identify the main conflict in the play',
      'ii. relate the conflict to the theme',
      '',
      ...stages.map(([name, minutes, text]) => `${name.toUpperCase()} (${minutes}MINS): ${text}`),
    )),
    looseTitles: true,
    objectives: numbered('identify the main conflict in the play', 'relate the conflict to the theme'),
    rows: stages.map(([name, minutes, text]) => stage(name, minutes, text)),
    inNoRow: ['Students should be able to'],
  });
};

const handStitches = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher shows a torn school uniform and asks how to mend it.']],
    ['Demonstration', 15, ['Teacher shows the running stitch, the back stitch and the hemming stitch on a large piece of cloth.']],
    ['Practice', 20, ['Students make a sample of each stitch on a piece of calico.']],
    ['Evaluation', 5, ['Teacher checks each sample for even stitches.']],
  ] as const;
  return note({
    name: 'Home Economics, JSS1, hand stitches: a 45-minute JSON text of labels "(1) Introduction [5 mins]"',
    reply: JSON.stringify(lines(
      'Hand Stitches',
      '',
      'Objectives:',
      '(1) name three temporary and permanent stitches',
      '(2) make a running stitch and a back stitch',
      '',
      'Materials: needles, thread, calico, a thimble',
      '',
      ...stages.flatMap(([name, minutes, texts], i) => [`(${i + 1}) ${name} [${minutes} mins]`, ...texts, '']),
    )),
    chosen: 45,
    objectives: numbered('name three temporary and permanent stitches', 'make a running stitch and a back stitch'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
    inNoRow: ['needles, thread, calico, a thimble'],
  });
};

export const MARKDOWN_NOTES_2: CorpusNote[] = [
  informalLetter(), vennDiagrams(), pollution(), sokotoCaliphate(), clayModelling(), prodigalSon(), climate(), savingADocument(), money(), farmAnimals(),
  idioms(), vectors(), familyValues(), humanTeeth(), probability(), lionAndJewel(), handStitches(),
];
