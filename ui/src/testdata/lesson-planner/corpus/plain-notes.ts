// Lesson notes as plain text, not JSON: the labelled lines the planner's prompt asks for ("OBJECTIVES:",
// "ACTIVITY: Name | 10 minutes"), as local models answer them, with a word of their own before or after the
// plan. The objectives show as the model wrote them, between "OBJECTIVES:" and "ACTIVITIES:".

import { lines, note, stage, type CorpusNote } from './kit';

type Activity = readonly [name: string, minutes: number, ...texts: string[]];

interface Labelled {
  name: string;
  objectives: string[];
  activities: Activity[];
  /** How the minutes are spelled after their number. */
  unit?: string;
  /** A line of the model's own before the plan, and one after it. */
  before?: string;
  after?: string;
  /** How each line of an activity's description is written. */
  line?: (text: string) => string;
}

/** The plan in labelled lines, each activity a row of its name, its minutes and its lines. */
const labelled = ({ name, objectives, activities, unit = 'minutes', before, after, line = (text) => text }: Labelled): CorpusNote => {
  const objectivesText = lines(...objectives);
  return note({
    name,
    reply: lines(
      ...(before === undefined ? [] : [before, '']),
      'OBJECTIVES:', objectivesText, '', 'ACTIVITIES:',
      ...activities.flatMap(([title, minutes, ...texts]) => [`ACTIVITY: ${title} | ${minutes} ${unit}`, ...texts.map(line), '']),
      ...(after === undefined ? [] : [after]),
    ),
    objectives: objectivesText,
    rows: activities.map(([title, minutes, ...texts]) => stage(title, minutes, ...texts)),
  });
};

export const PLAIN_NOTES: CorpusNote[] = [
  labelled({
    name: 'Mathematics, Pry 6, area of a rectangle: the labelled lines of the prompt, the first activity named "Question Time"',
    objectives: ['1. Define the area of a shape', '2. Find the area of a rectangle using length × breadth', '3. Solve word problems on area'],
    activities: [
      ['Question Time', 5, 'Teacher asks pupils how many tiles cover the classroom floor.'],
      ['Tile Counting', 10, 'Pupils count the square tiles on a rectangle drawn on the floor.'],
      ['Formula', 10, 'Teacher shows that area = length × breadth and works two examples.'],
      ['Group Practice', 10, 'Groups find the areas of their desks and the blackboard.'],
      ['Exit Quiz', 5, 'Pupils solve one word problem on area.'],
    ],
  }),
  labelled({
    name: 'English, JSS1, parts of speech: the labelled lines between a word of the model\'s own before and after, an activity named "Story Time"',
    before: 'Here is a lesson plan for Parts of Speech.',
    objectives: ['1. Name the eight parts of speech', '2. Identify nouns and verbs in sentences'],
    activities: [
      ['Story Time', 10, 'Teacher reads a short story and pupils listen for naming words.'],
      ['Explanation', 15, 'Teacher explains the eight parts of speech with examples.'],
      ['Sentence Hunt', 10, 'Pupils underline nouns and verbs in five sentences.'],
      ['Recap', 5, 'Pupils give one example of each part of speech.'],
    ],
    after: 'I hope this lesson plan helps you!',
  }),
  labelled({
    name: 'Agricultural Science, SS2, fish ponds: the labelled lines with "Minutes" in capitals, an activity named "Reading Time"',
    objectives: ['1. State three types of fish ponds', '2. List the materials for constructing a concrete pond'],
    activities: [
      ['Introduction', 5, 'Teacher shows a picture of a catfish pond and asks who has eaten catfish.'],
      ['Types of Ponds', 15, 'Teacher explains earthen, concrete and tarpaulin ponds.'],
      ['Reading Time', 10, 'Students read the passage on pond management in their textbooks.'],
      ['Evaluation', 10, 'Students name the materials for a concrete pond.'],
    ],
    unit: 'Minutes',
  }),
  labelled({
    name: 'Social Studies, JSS2, conflict resolution: the labelled lines, objectives numbered "1)", an activity named "Circle Time"',
    objectives: ['1) Define conflict', '2) State three ways of resolving conflict'],
    activities: [
      ['Role Play', 10, 'Two pupils act a quarrel over a football and the class watches.'],
      ['Discussion', 15, 'Teacher explains dialogue, mediation and negotiation.'],
      ['Circle Time', 10, 'Pupils sit in a circle and share how they settled a quarrel.'],
      ['Conclusion', 5, 'Teacher sums up: talk, do not fight.'],
    ],
  }),
  labelled({
    name: 'Basic Science, Pry 5, sources of water: the labelled lines, an activity named "Experiment Time", each description a bulleted list',
    objectives: ['1. Name three sources of water', '2. Describe how to make water safe to drink'],
    activities: [
      ['Warm-up', 5, 'Pupils name places where their families get water.'],
      ['Sources of Water', 10, 'Teacher explains rain, rivers, wells and boreholes.'],
      ['Experiment Time', 15, 'Teacher boils muddy water and filters it through a clean cloth.', 'Pupils compare the water before and after.'],
      ['Evaluation', 10, 'Pupils say two ways of making water safe.'],
    ],
    line: (text) => `- ${text}`,
  }),
];
