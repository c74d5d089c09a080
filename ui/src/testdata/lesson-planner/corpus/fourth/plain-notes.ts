// Lesson notes of the fourth corpus as plain text, not JSON: the labelled lines the planner's prompt asks for, as
// local models fill them in (the labels in small letters, descriptions of two paragraphs, a 90-minute double
// period of six activities, objectives run on one line with semicolons, a title that holds a number and lines of
// what each side does, blocks set apart by rules). The objectives show as the model wrote them, between their label
// and "ACTIVITIES:".

import { lines, note, stage, type CorpusNote } from '../kit';

type Activity = readonly [title: string, minutes: number, ...texts: string[]];

/** The labelled lines of a plan, labels as given: its objectives as written, then a block per activity. */
const labelled = (objectives: string, activities: readonly Activity[], { labels = ['OBJECTIVES:', 'ACTIVITIES:', 'ACTIVITY:'], between = [''] } = {}) => lines(
  labels[0],
  objectives,
  '',
  labels[1],
  ...activities.flatMap(([title, minutes, ...texts]) => [`${labels[2]} ${title} | ${minutes} minutes`, ...texts, ...between]),
);

const rowsOf = (activities: readonly Activity[]) => activities.map(([title, minutes, ...texts]) => stage(title, minutes, ...texts));

const paperCraft = (): CorpusNote => {
  const objectives = lines('1. fold paper into a boat', '2. decorate a paper fan');
  const activities: Activity[] = [
    ['Show and Tell', 5, 'Teacher shows a paper boat, a paper fan and a paper hat.'],
    ['Folding a Boat', 15, 'Pupils fold an A4 sheet into a boat step by step after the teacher.'],
    ['Making a Fan', 15, 'Pupils fold coloured paper into a fan and tie one end with thread.'],
    ['Display', 5, 'Pupils show their boats and fans to the class.'],
  ];
  return note({
    name: 'Cultural and Creative Arts, Pry 5, paper craft: the labelled lines in small letters, "objectives:", "activities:" and "activity: Folding a Boat | 15 minutes"',
    reply: labelled(objectives, activities, { labels: ['objectives:', 'activities:', 'activity:'] }),
    objectives,
    rows: rowsOf(activities),
  });
};

const induction = (): CorpusNote => {
  const objectives = lines('1. state Faraday\'s law of electromagnetic induction', '2. state Lenz\'s law', '3. describe the a.c. generator');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher moves a magnet into a coil joined to a galvanometer and students watch the needle.'],
    ['Faraday\'s and Lenz\'s Laws', 15, 'Teacher states the two laws.', 'Students repeat the experiment with the magnet moving faster and note the bigger deflection.'],
    ['The a.c. Generator', 15, 'Teacher explains the coil, the slip rings and the brushes of a generator.', 'Students draw and label the generator.'],
    ['Evaluation', 5, 'Students state two ways of increasing the induced e.m.f.'],
  ];
  return note({
    name: 'Physics, SS3, electromagnetic induction: the labelled lines, descriptions of two paragraphs parted by an empty line',
    reply: lines(
      'OBJECTIVES:',
      objectives,
      '',
      'ACTIVITIES:',
      ...activities.flatMap(([title, minutes, ...texts]) => [`ACTIVITY: ${title} | ${minutes} minutes`, texts.join('\n\n'), '']),
    ),
    objectives,
    rows: rowsOf(activities),
  });
};

const tractor = (): CorpusNote => {
  const objectives = lines('1. name the parts of a tractor', '2. name the implements a tractor pulls', '3. state how to maintain a tractor');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks students who has seen a tractor at work on a farm.'],
    ['Parts of a Tractor', 20, 'Teacher names the engine, the gear box, the power take-off shaft and the hydraulic lift on a chart.'],
    ['Tractor Implements', 20, 'Teacher shows pictures of the plough, the harrow, the ridger and the planter.'],
    ['Visit to the Farm Shed', 25, 'Students look at the school tractor and point out its parts.'],
    ['Maintenance', 10, 'Teacher explains daily checks of oil, water, fuel and tyre pressure.'],
    ['Evaluation', 10, 'Students match each implement to the job it does.'],
  ];
  return note({
    name: 'Agricultural Science, SS3, the tractor: the labelled lines of a 90-minute double period of six activities',
    reply: labelled(objectives, activities),
    chosen: 90,
    objectives,
    rows: rowsOf(activities),
  });
};

const independence = (): CorpusNote => {
  const objectives = 'state the date of Nigeria\'s independence; name three nationalists; explain two problems after independence';
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks why Nigerians celebrate the first of October.'],
    ['The Road to Independence', 15, 'Teacher explains the constitutional conferences of the 1950s and the work of Azikiwe, Awolowo and Ahmadu Bello.'],
    ['After Independence', 15, 'Groups discuss the problems of the First Republic.'],
    ['Evaluation', 5, 'Students name the first Prime Minister of Nigeria.'],
  ];
  return note({
    name: 'History, JSS3, Nigeria\'s independence: the labelled lines, the objectives run on one line and parted by semicolons',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const spellingBee = (): CorpusNote => {
  const objectives = lines('- spell twenty common words correctly', '- use a dictionary to check spelling');
  const activities: Activity[] = [
    ['Warm-up Words', 5, 'Teacher: calls out five easy words.', 'Pupils: spell them aloud together.'],
    ['Spelling Bee Round 1', 15, 'Teacher: calls a word for each pupil in turn.', 'Pupils: spell the word and use it in a sentence.'],
    ['Spelling Bee Round 2', 15, 'Teacher: calls harder words for the pupils left standing.', 'Pupils: check doubtful words in the dictionary.'],
    ['Prize Giving', 5, 'Teacher: gives the winner a pencil.', 'Pupils: clap for the winners.'],
  ];
  return note({
    name: 'English Studies, Pry 6, spelling bee: the labelled lines, titles that hold a number, "Spelling Bee Round 2 | 15 minutes", descriptions of "Teacher:" and "Pupils:" lines',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const succession = (): CorpusNote => {
  const objectives = lines('1. define ecological succession', '2. describe the stages of succession on bare rock');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher shows a picture of an abandoned farm covered with weeds and small trees.'],
    ['Stages of Succession', 15, 'Teacher explains the pioneer lichens, the mosses, the grasses, the shrubs and the climax forest.'],
    ['Field Observation', 15, 'Students visit a bare patch of the school compound and record the plants growing on it.'],
    ['Evaluation', 5, 'Students define a climax community.'],
  ];
  return note({
    name: 'Biology, SS2, ecological succession: the labelled lines, the activity blocks set apart by rules "---"',
    reply: labelled(objectives, activities, { between: ['', '---', ''] }),
    objectives,
    rows: rowsOf(activities),
  });
};

export const PLAIN_NOTES_4: CorpusNote[] = [paperCraft(), induction(), tractor(), independence(), spellingBee(), succession()];
