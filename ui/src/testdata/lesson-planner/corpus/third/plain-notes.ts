// Lesson notes of the third corpus as plain text, not JSON: the labelled lines the planner's prompt asks for,
// as local models fill them in (a title that holds a colon or brackets, objectives bulleted, lettered under a
// lead-in or marked "•", descriptions of numbered lines, a 45- or 60-minute plan, a word of the model's own
// before the plan). The objectives show as the model wrote them, between their label and "ACTIVITIES:".

import { lines, note, stage, type CorpusNote } from '../kit';

type Activity = readonly [title: string, minutes: number, ...texts: string[]];

/** The labelled lines of a plan: its objectives as written, then a block per activity. */
const labelled = (objectives: string, activities: readonly Activity[], before: string[] = []) => lines(
  ...before,
  'OBJECTIVES:',
  objectives,
  '',
  'ACTIVITIES:',
  ...activities.flatMap(([title, minutes, ...texts]) => [`ACTIVITY: ${title} | ${minutes} minutes`, ...texts, '']),
);

const rowsOf = (activities: readonly Activity[]) => activities.map(([title, minutes, ...texts]) => stage(title, minutes, ...texts));

const statistics = (): CorpusNote => {
  const objectives = lines('- find the mean of a set of data', '- find the median and the mode', '- draw a frequency table');
  const activities: Activity[] = [
    ['Data Collection: Shoe Sizes', 10, 'Students call out their shoe sizes and the teacher writes them on the board.'],
    ['Mean, Median and Mode', 15, 'Teacher finds the mean, the median and the mode of the shoe sizes.', 'Students check each answer with a partner.'],
    ['Frequency Table', 10, 'Students arrange the shoe sizes in a frequency table with tally marks.'],
    ['Exit Quiz', 5, 'Students find the mode of 4, 6, 6, 7, 9 and 6.'],
  ];
  return note({
    name: 'Mathematics, SS3, mean, median and mode: the labelled lines, an activity title that holds a colon, "Data Collection: Shoe Sizes | 10 minutes", bulleted objectives',
    reply: labelled(objectives, activities),
    objectives,
    rows: rowsOf(activities),
  });
};

const habitats = (): CorpusNote => {
  const objectives = lines('Pupils will be able to:', 'a. name four habitats', 'b. match animals to their habitats');
  const activities: Activity[] = [
    ['Picture Talk', 5, 'Teacher shows a picture of a forest, a river, a desert and a farm and pupils name each place.'],
    ['Where Animals Live', 15, 'Teacher explains that a habitat is the natural home of a plant or an animal.'],
    ['Gallery Walk (Groups)', 10, 'Groups walk round the class and stick animal pictures on the right habitat poster.'],
    ['Nature Walk', 10, 'Pupils find three small animals in the school garden and say where each one lives.'],
    ['Review', 5, 'Pupils name one animal that lives in water and one that lives on land.'],
  ];
  return note({
    name: 'Basic Science, Pry 6, habitats: the labelled lines of a 45-minute plan, an activity title with a bracket, "Gallery Walk (Groups)", lettered objectives after a lead-in',
    reply: labelled(objectives, activities),
    chosen: 45,
    objectives,
    rows: rowsOf(activities),
  });
};

const ruleOfLaw = (): CorpusNote => {
  const objectives = lines('1. Explain the meaning of the rule of law', '2. State the three pillars of the rule of law', '3. Give examples of its abuse in Nigeria');
  const activities: Activity[] = [
    ['Introduction', 5, 'Teacher asks whether a governor can be arrested while in office.'],
    ['The Pillars of the Rule of Law', 15, '1. Supremacy of the law', '2. Equality before the law', '3. Respect for the rights of citizens'],
    ['Case Studies', 15, 'Students discuss two news reports of people held without trial.'],
    ['Evaluation', 5, 'Students state the three pillars of the rule of law.'],
  ];
  return note({
    name: 'Civic Education, SS2, the rule of law: the labelled lines after a word of the model\'s own, an activity described by numbered lines',
    reply: labelled(objectives, activities, ['Below is the lesson plan you asked for.', '']),
    objectives,
    rows: rowsOf(activities),
  });
};

const kitchenEquipment = (): CorpusNote => {
  const objectives = lines('• Name ten items of kitchen equipment', '• Group them as large or small equipment', '• Describe the care of kitchen equipment');
  const activities: Activity[] = [
    ['Kitchen Tour', 10, 'Students walk round the school kitchen and list the equipment they see.'],
    ['Large and Small Equipment', 15, 'Teacher explains that cookers and fridges are large equipment while pots, knives and sieves are small equipment.'],
    ['Care of Equipment', 15, 'Teacher shows how to wash, dry and store pots and knives.'],
    ['Group Chart', 15, 'Each group draws a chart of five small items and how to care for each.'],
    ['Review', 5, 'Students name two large and two small items of kitchen equipment.'],
  ];
  return note({
    name: 'Home Economics, JSS1, kitchen equipment: the labelled lines of a 60-minute plan, objectives marked "•"',
    reply: labelled(objectives, activities),
    chosen: 60,
    objectives,
    rows: rowsOf(activities),
  });
};

export const PLAIN_NOTES_3: CorpusNote[] = [statistics(), habitats(), ruleOfLaw(), kitchenEquipment()];
