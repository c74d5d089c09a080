// Lesson notes of the fifth corpus as plain text, not JSON: the labelled lines the planner's prompt asks for, plain
// and with maths lines holding their marks ("2*3", "x^2"), with a "New Words" and a "Vocabulary" activity, with the
// minutes in words "| fifteen minutes", wrapped in a model's chatter; and the teachers' template in plain lines,
// "Step I: Introduction", "Time: 5 mins", "Teacher's Activity:", "Pupils' Activity:". The objectives of the labelled
// lines show as the model wrote them, between their label and "ACTIVITIES:".

import { lines, note, numbered, stage, type CorpusNote } from '../kit';

type Activity = readonly [title: string, minutes: number, ...texts: string[]];

/** The labelled lines of a plan: its objectives as written, then a block per activity, its minutes as given. */
const labelled = (objectives: string, activities: readonly Activity[], minutesOf = (m: number) => `${m}`) => lines(
  'OBJECTIVES:',
  objectives,
  '',
  'ACTIVITIES:',
  ...activities.flatMap(([title, minutes, ...texts]) => [`ACTIVITY: ${title} | ${minutesOf(minutes)} minutes`, ...texts, '']),
);

const rowsOf = (activities: readonly Activity[]) => activities.map(([title, minutes, ...texts]) => stage(title, minutes, ...texts));

const democracy = (): CorpusNote => {
  const objectives = lines('1. define democracy', '2. state the features of democracy', '3. explain the importance of free and fair elections');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks students how class prefects are chosen in the school.'],
    ['Meaning and Features of Democracy', 15, 'Teacher explains government of the people, by the people and for the people, the rule of law and periodic elections.'],
    ['Mock Election', 15, 'Students hold an election for a class captain with ballot papers and a ballot box.'],
    ['Evaluation', 5, 'Students state three features of democracy.'],
  ];
  return note({
    name: 'Civic Education, SS2, democracy: the labelled lines as the prompt asks them',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const factorisation = (): CorpusNote => {
  const objectives = lines('1. find the common factor of an expression', '2. factorise the difference of two squares');
  const activities: Activity[] = [
    ['Introduction', 5, 'Work out 2*3 + 2*5 = 2*(3 + 5) = 16.'],
    ['Common Factors', 15, 'Teacher factorises 3x + 6 = 3(x + 2) and x^2 + 4x = x(x + 4).', 'Students factorise 5a*b + 10a = 5a(b + 2).'],
    ['Difference of Two Squares', 15, 'Teacher shows that x^2 - 9 = (x - 3)(x + 3).', 'Students work out 51^2 - 49^2 = (51 - 49)(51 + 49) = 200.'],
    ['Evaluation', 5, 'Students factorise 4y^2 - 25 and 7m*n - 14n.'],
  ];
  return note({
    name: 'Mathematics, JSS3, factorisation: the labelled lines, descriptions with products and powers written "2*3" and "x^2"',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const newWords = (): CorpusNote => {
  const objectives = lines('1. read the story aloud', '2. use the new words in sentences');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks pupils about their favourite animals.'],
    ['New Words', 10, 'Teacher writes tortoise, feast, wings, greedy and clever on the board; pupils say each word after her.'],
    ['Story Reading', 15, 'Pupils read "The Tortoise and the Birds" in turns.'],
    ['Evaluation', 10, 'Pupils answer questions on the story and use two new words in sentences.'],
  ];
  return note({
    name: 'English Studies, Pry 4, the tortoise and the birds: the labelled lines with a "New Words | 10 minutes" activity',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const yorubaVocabulary = (): CorpusNote => {
  const objectives = lines('1. dárúkọ àwọn ẹ̀yà ara', '2. kọ orúkọ ẹ̀yà ara márùn-ún');
  const activities: Activity[] = [
    ['Ìfáàrà', 5, 'Olùkọ́ kọ orin "Orí, èjìká, orúnkún, ẹsẹ̀" pẹ̀lú àwọn akẹ́kọ̀ọ́.'],
    ['Vocabulary', 10, 'orí, ojú, imú, ẹnu, etí, ọwọ́, ẹsẹ̀'],
    ['Àlàyé', 15, 'Olùkọ́ tọ́ka sí ẹ̀yà ara kọ̀ọ̀kan lórí àwòrán.'],
    ['Ìgbéléwọ̀n', 10, 'Akẹ́kọ̀ọ́ dárúkọ ẹ̀yà ara tí olùkọ́ tọ́ka sí.'],
  ];
  return note({
    name: 'Yoruba, Pry 5, parts of the body: the labelled lines in Yoruba with a "Vocabulary | 10 minutes" activity',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const wordMinutes = (): CorpusNote => {
  const objectives = lines('1. name the sources of energy', '2. classify them as renewable or non-renewable');
  const words: Record<number, string> = { 5: 'five', 10: 'ten', 15: 'fifteen' };
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks what makes a car move and a bulb light.'],
    ['Sources of Energy', 15, 'Teacher lists the sun, wind, water, wood, coal, petroleum and gas.'],
    ['Renewable or Not', 10, 'Groups sort cards of the sources into renewable and non-renewable.'],
    ['Evaluation', 10, 'Pupils give two examples of renewable energy.'],
  ];
  return note({
    name: 'Basic Science and Technology, JSS1, sources of energy: the labelled lines with the minutes in words, "Sources of Energy | fifteen minutes"',
    reply: labelled(objectives, activities, (m) => words[m]),
    objectives,
    rows: rowsOf(activities),
  });
};

const chatter = (): CorpusNote => {
  const objectives = lines('1. explain the causes of the Nigerian Civil War', '2. state its effects');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks students what they know about the war of 1967 to 1970.'],
    ['Causes of the War', 15, 'Teacher explains the 1966 coups, the killings in the North and the declaration of Biafra.'],
    ['Effects of the War', 15, 'Groups discuss the loss of lives, the hunger and the policy of no victor, no vanquished.'],
    ['Evaluation', 5, 'Students write three causes of the war.'],
  ];
  return note({
    name: 'History, SS2, the Nigerian Civil War: the labelled lines between a model\'s "Sure! Here is …" and "I hope this helps"',
    reply: lines(
      'Sure! Here is a detailed lesson plan for teaching "The Nigerian Civil War" in History to SS2 students.',
      '',
      labelled(objectives, activities),
      'I hope this helps! Let me know if you want me to add an assignment.',
    ),
    objectives,
    rows: rowsOf(activities),
    inNoRow: [
      'Sure! Here is a detailed lesson plan for teaching "The Nigerian Civil War" in History to SS2 students.',
      'I hope this helps! Let me know if you want me to add an assignment.',
    ],
  });
};

const hausa = (): CorpusNote => {
  const objectives = lines('1. faɗi sunayen dabbobin gida', '2. bayyana amfanin kowace dabba');
  const activities: Activity[] = [
    ['Gabatarwa', 5, 'Malami ya tambayi ɗalibai dabbobin da suke da su a gida.'],
    ['Dabbobin Gida', 15, 'Malami ya nuna hotunan saniya, akuya, tunkiya, kaza da jaki.'],
    ['Amfanin Dabbobi', 15, 'Ɗalibai su faɗi amfanin kowace dabba: nama, madara, ƙwai da ɗaukar kaya.'],
    ['Kimantawa', 5, 'Ɗalibai su rubuta sunayen dabbobin gida guda huɗu.'],
  ];
  return note({
    name: 'Hausa, Pry 5, domestic animals: the labelled lines in Hausa',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const stepTemplate = (): CorpusNote => {
  const steps = [
    ['I', 'Introduction', 5, 'Shows pupils a cup of water and a cup of stones.', 'Say which one can be poured.'],
    ['II', 'States of Matter', 15, 'Explains solids, liquids and gases with ice, water and steam.', 'Give an example of each state.'],
    ['III', 'Changes of State', 10, 'Melts ice in a pot and boils the water.', 'Watch and name each change.'],
    ['IV', 'Evaluation', 10, 'Asks pupils what ice, water and steam are.', 'Answer in their notebooks.'],
  ] as const;
  return note({
    name: 'Basic Science, Pry 5, states of matter: the teachers\' template in plain lines, "Step I: Introduction", "Time: 5 mins", "Teacher\'s Activity:" and "Pupils\' Activity:"',
    reply: lines(
      'SUBJECT: Basic Science',
      'CLASS: Primary 5',
      'TOPIC: States of Matter',
      'DURATION: 40 minutes',
      '',
      'OBJECTIVES: At the end of the lesson, pupils should be able to:',
      '1. name the three states of matter',
      '2. describe the changes of state',
      '',
      'INSTRUCTIONAL MATERIALS: Ice, water, a pot, stones and a stove.',
      '',
      'PRESENTATION:',
      ...steps.flatMap(([place, name, minutes, teacher, pupils]) => [
        `Step ${place}: ${name}`,
        `Time: ${minutes} mins`,
        `Teacher's Activity: ${teacher}`,
        `Pupils' Activity: ${pupils}`,
        '',
      ]),
    ),
    objectives: numbered('name the three states of matter', 'describe the changes of state'),
    rows: steps.map(([, name, minutes, teacher, pupils]) => stage(name, minutes, teacher, pupils)),
    inNoRow: ['Basic Science', 'At the end of the lesson, pupils should be able to', 'Ice, water, a pot, stones and a stove.'],
  });
};

// Written after the first measure of this set, each truth before its note was read, to try other ways a model
// bends the activity line: "| 5 mins" for "| 5 minutes", and the minutes in brackets with no bar.

const shortMinutes = (): CorpusNote => {
  const objectives = lines('1. define a computer', '2. name the parts of a computer');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks pupils where they have seen a computer.'],
    ['Parts of a Computer', 15, 'Teacher points to the monitor, the keyboard, the mouse and the system unit.'],
    ['Hands-on', 15, 'Pupils take turns to switch on a computer and move the mouse.'],
    ['Evaluation', 5, 'Pupils label the parts of a computer on a drawing.'],
  ];
  return note({
    name: 'Computer Studies, Pry 5, the computer: the labelled lines with the minutes shortened, "ACTIVITY: Hands-on | 15 mins"',
    reply: labelled(objectives, activities).replace(/ minutes$/gm, ' mins'),
    objectives,
    rows: rowsOf(activities),
  });
};

const bracketMinutes = (): CorpusNote => {
  const objectives = lines('1. identify the parts of a letter', '2. write an informal letter to a friend');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher reads a letter from a pen pal in Kano.'],
    ['Parts of an Informal Letter', 10, 'Teacher labels the address, the date, the salutation, the body and the closing on a chart.'],
    ['Guided Writing', 20, 'Students write a letter to a friend about their last holiday.'],
    ['Evaluation', 5, 'Students swap letters and tick each part their partner wrote.'],
  ];
  return note({
    name: 'English Language, JSS2, the informal letter: the labelled lines with the minutes in brackets and no bar, "ACTIVITY: Guided Writing (20 minutes)"',
    reply: labelled(objectives, activities).replace(/ \| (\d+) minutes$/gm, ' ($1 minutes)'),
    objectives,
    rows: rowsOf(activities),
  });
};

export const PLAIN_NOTES_5: CorpusNote[] = [
  democracy(), factorisation(), newWords(), yorubaVocabulary(), wordMinutes(), chatter(), hausa(), stepTemplate(), shortMinutes(), bracketMinutes(),
];
