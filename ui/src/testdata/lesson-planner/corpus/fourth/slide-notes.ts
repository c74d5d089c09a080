// Lesson notes of the fourth corpus carried by slides and narrated segments: slides with keys of the model's own
// ("content" and "points", "speakerNotes"), a body of Markdown bullets, each slide's minutes in its "duration" key
// as text, an agenda slide that times the stages the later slides name, place labels "Activity 1: Brainstorm",
// the presentation-practice-production template; segments whose narration opens with the stage and its minutes,
// whose key points are labelled "Stage:" and "Time:", whose visual is a bold name, titled "Name: 5 minutes", and a
// revision lesson of untimed segments titled by questions.

import { json, lesson, note, numbered, segment, slide, stage, type CorpusNote } from '../kit';

// ---- Slides ----

const stockControl = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher asks what happens when a shop runs out of bread on a busy morning.', ['Students share what they saw in shops']],
    ['Meaning of Stock Control', 10, 'Stock control keeps the right goods in the right quantity at the right time.', ['Maximum stock level', 'Minimum stock level', 'Re-order level']],
    ['Stock Card Exercise', 20, 'Students record receipts and issues of soap on a stock card.', ['Work in pairs', 'Check the balance after each entry']],
    ['Evaluation', 5, 'Students define the re-order level.', []],
  ] as const;
  const deviant = (title: string, content: string, points: readonly string[]) => ({ title, content, points, narration: '', duration: 6000 });
  return note({
    name: 'Store Management, SS2, stock control: slides with keys of the model\'s own, "content" and "points" for the body and the bullets',
    reply: json({
      title: 'Stock Control',
      subject: 'Store Management',
      classLevel: 'SS2',
      mode: 'slideshow',
      slides: [
        deviant('Objectives', 'Students should be able to:', ['define stock control', 'explain the stock levels', 'keep a stock card']),
        ...stages.map(([name, minutes, content, points]) => deviant(`${name} (${minutes} mins)`, content, points)),
      ],
    }),
    objectives: numbered('define stock control', 'explain the stock levels', 'keep a stock card'),
    rows: stages.map(([name, minutes, content, points]) => stage(name, minutes, content, ...points)),
    inNoRow: ['Students should be able to'],
  });
};

const abiku = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, ['Teacher asks what the Yoruba believe about a child who dies and is born again.']],
    ['Reading the Poem', 10, ['Teacher reads "Abiku" by J.P. Clark aloud.', 'Students read it again in turns, a stanza each.']],
    ['Themes and Devices', 20, ['Students find the themes of death and rebirth.', 'Students pick out the imagery and the repetition in the poem.']],
    ['Evaluation', 5, ['Students write one sentence on the speaker\'s attitude to the child.']],
  ] as const;
  return note({
    name: 'Literature, SS1, the poem "Abiku": slide bodies of Markdown bullets "- …" with empty bullet lists',
    reply: lesson('slideshow', 'Abiku by J.P. Clark', 'Literature-in-English', 'SS1', [
      slide('Abiku by J.P. Clark', 'Literature-in-English | SS1'),
      slide('Objectives', '- explain the belief behind the poem\n- identify its themes\n- discuss its poetic devices'),
      ...stages.map(([name, minutes, texts]) => slide(`${name} (${minutes} mins)`, texts.map((t) => `- ${t}`).join('\n'))),
    ]),
    objectives: numbered('explain the belief behind the poem', 'identify its themes', 'discuss its poetic devices'),
    rows: stages.map(([name, minutes, texts]) => stage(name, minutes, ...texts)),
  });
};

const speakerNotes = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'A picture of a lorry carrying yams from Benue to Lagos', 'Ask the class how the yams reach the market.'],
    ['Forms of Transport', 15, 'Road, rail, water, air and pipeline', 'Give a Nigerian example of each form.'],
    ['Advantages and Disadvantages', 15, 'Road transport is flexible but slow for heavy goods.', 'Let each group take one form of transport.'],
    ['Evaluation', 5, 'Name the best form of transport for crude oil.', 'Collect the answers on the board.'],
  ] as const;
  const noted = (title: string, body: string, speaker: string) => ({ title, body, bullets: [], speakerNotes: speaker, duration: 6000 });
  return note({
    name: 'Commerce, JSS3, transport: slides whose narration is given as "speakerNotes"',
    reply: json({
      title: 'Transport',
      subject: 'Commerce',
      classLevel: 'JSS3',
      mode: 'slideshow',
      slides: [
        noted('Objectives', '1. list the forms of transport\n2. state the advantages of each form', 'Read the objectives with the class.'),
        ...stages.map(([name, minutes, body, speaker]) => noted(`${name} (${minutes} mins)`, body, speaker)),
      ],
    }),
    objectives: numbered('list the forms of transport', 'state the advantages of each form'),
    rows: stages.map(([name, minutes, body, speaker]) => stage(name, minutes, body, speaker)),
  });
};

const durationKeyed = (): CorpusNote => {
  const stages = [
    ['Introduction', '5 minutes', 'Teacher asks students to feel their knee as they bend it.', []],
    ['Types of Joints', '15 minutes', 'Teacher shows the ball-and-socket joint of the hip and the hinge joint of the knee.', ['Ball and socket: hip, shoulder', 'Hinge: knee, elbow', 'Pivot: neck']],
    ['Movement at Joints', '10 minutes', 'Students move their arms and legs and name the joint at work.', []],
    ['Evaluation', '10 minutes', 'Students label the joints on a drawing of the skeleton.', []],
  ] as const;
  return note({
    name: 'Biology, SS1, joints: each slide\'s minutes as text in its "duration" key, "5 minutes", where the shape asks for 6000',
    reply: json({
      title: 'Joints and Movement',
      subject: 'Biology',
      classLevel: 'SS1',
      mode: 'slideshow',
      slides: [
        { title: 'Objectives', body: '1. name the types of joints\n2. give an example of each type', bullets: [], equation: '', narration: '', duration: '' },
        ...stages.map(([title, duration, body, bullets]) => ({ title, body, bullets, equation: '', narration: '', duration })),
      ],
    }),
    objectives: numbered('name the types of joints', 'give an example of each type'),
    rows: stages.map(([title, duration, body, bullets]) => stage(title, Number.parseInt(duration, 10), body, ...bullets)),
  });
};

const agenda = (): CorpusNote => {
  const stages = [
    ['Warm-up', 5, 'Students jog on the spot and stretch.'],
    ['Skill Practice', 15, 'Teacher shows the chest pass and the bounce pass in basketball.'],
    ['Small-sided Game', 15, 'Teams of three play a passing game without dribbling.'],
    ['Cool-down', 5, 'Students walk and breathe deeply.'],
  ] as const;
  return note({
    name: 'PHE, JSS3, passing in basketball: an agenda slide that times the stages, "Skill Practice – 15 mins", then a slide for each stage by its name alone',
    reply: lesson('slideshow', 'Passing in Basketball', 'Physical and Health Education', 'JSS3', [
      slide('Objectives', '', ['perform the chest pass', 'perform the bounce pass']),
      slide('Lesson Agenda', '', stages.map(([name, minutes]) => `${name} – ${minutes} mins`)),
      ...stages.map(([name, , body]) => slide(name, body)),
    ]),
    objectives: numbered('perform the chest pass', 'perform the bounce pass'),
    rows: stages.map(([name, minutes, body]) => stage(name, minutes, body)),
  });
};

const businessIdeas = (): CorpusNote => {
  const stages = [
    ['Brainstorm', 10, 'Groups list the needs of people in their street that nobody meets.', ['Write every idea, good or bad']],
    ['Mind Map', 10, 'Each group picks one idea and draws a mind map of what it needs.', ['Capital, customers, skills, place']],
    ['Pitch', 15, 'Each group presents its idea to the class in two minutes.', ['The class asks one question per group']],
    ['Feedback', 5, 'The teacher and the class vote for the most practical idea.', []],
  ] as const;
  return note({
    name: 'Entrepreneurship, SS2, business ideas: slide titles with place labels "Activity 1: Brainstorm (10 mins)"',
    reply: lesson('slideshow', 'Generating Business Ideas', 'Entrepreneurship', 'SS2', [
      slide('Generating Business Ideas', 'SS2 Entrepreneurship'),
      slide('Objectives', 'By the end of the lesson, students should be able to:', ['identify needs in their community', 'turn a need into a business idea']),
      ...stages.map(([name, minutes, body, bullets], i) => slide(`Activity ${i + 1}: ${name} (${minutes} mins)`, body, [...bullets])),
    ]),
    objectives: numbered('identify needs in their community', 'turn a need into a business idea'),
    rows: stages.map(([name, minutes, body, bullets]) => stage(name, minutes, body, ...bullets)),
    inNoRow: ['By the end of the lesson'],
  });
};

const goingTo = (): CorpusNote => {
  const stages = [
    ['Presentation', 15, 'Teacher shows a picture of a boy holding a football and says: He is going to play football.', ['Teacher: models three sentences', 'Students: repeat them']],
    ['Practice', 15, 'Students make sentences from picture cards with "is going to" and "are going to".', ['Teacher: corrects the forms', 'Students: work in pairs']],
    ['Production', 10, 'Students tell the class three things they are going to do at the weekend.', ['Teacher: listens and notes errors', 'Students: speak in turns']],
  ] as const;
  return note({
    name: 'English, JSS1, "going to" for the future: presentation, practice and production in slides, bullets led by "Teacher:" and "Students:"',
    reply: lesson('slideshow', 'Talking About the Future with "Going To"', 'English Studies', 'JSS1', [
      slide('Lesson Goals', '', ['use "going to" to talk about plans', 'ask questions with "going to"']),
      ...stages.map(([name, minutes, body, bullets]) => slide(`${name} (${minutes} minutes)`, body, [...bullets])),
    ]),
    objectives: numbered('use "going to" to talk about plans', 'ask questions with "going to"'),
    rows: stages.map(([name, minutes, body, bullets]) => stage(name, minutes, body, ...bullets)),
  });
};

const minutesKeyed = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Teacher opens the bonnet of a car and shows the engine.', []],
    ['The Four Strokes', 20, 'Intake, compression, power and exhaust follow one another in each cylinder.', ['Intake: the piston moves down and draws in fuel and air', 'Power: the spark ignites the mixture']],
    ['Engine Model', 10, 'Students turn the crankshaft of a cut-away engine and watch the valves.', []],
    ['Evaluation', 5, 'Students name the strokes in order.', []],
  ] as const;
  return note({
    name: 'Auto Mechanics, SS2, the four-stroke engine: slides with a "minutes" key of the model\'s own beside the duration 6000',
    reply: json({
      title: 'The Four-Stroke Engine',
      subject: 'Auto Mechanical Work',
      classLevel: 'SS2',
      mode: 'slideshow',
      slides: [
        slide('Objectives', '1. name the four strokes of a petrol engine\n2. describe what happens in each stroke'),
        ...stages.map(([name, minutes, body, bullets]) => ({ ...slide(name, body, [...bullets]), minutes })),
      ],
    }),
    objectives: numbered('name the four strokes of a petrol engine', 'describe what happens in each stroke'),
    rows: stages.map(([name, minutes, body, bullets]) => stage(name, minutes, body, ...bullets)),
  });
};

// ---- Narrated segments ----

const narrationLabelled = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'A market woman counting change', 'Think of the last time you bought bread.', ['Pupils say how much they paid']],
    ['Adding Money', 15, 'Naira notes and coins on a table', 'We add naira to naira and kobo to kobo.', ['₦250 + ₦150 = ₦400']],
    ['Giving Change', 15, 'A pupil paying with a ₦500 note', 'To find the change we subtract the price from what we paid.', ['₦500 - ₦350 = ₦150']],
    ['Evaluation', 5, 'Three price tags', 'Now find the change for each price tag.', ['Pupils work in their books']],
  ] as const;
  return note({
    name: 'Mathematics, Pry 5, change from a purchase: segments whose narration opens with the stage and its minutes, "Introduction (5 minutes): …"',
    reply: lesson('narrated', 'Giving Change', 'Mathematics', 'Pry 5', [
      segment('The objectives on a chart', 'Here is what we will learn today.', ['add sums of money', 'find the change from a purchase']),
      ...stages.map(([name, minutes, visual, narration, points]) => segment(visual, `${name} (${minutes} minutes): ${narration}`, [...points])),
    ]),
    objectives: numbered('add sums of money', 'find the change from a purchase'),
    rows: stages.map(([name, minutes, visual, narration, points]) => stage(name, minutes, visual, narration, ...points)),
  });
};

const labelledKeyPoints = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'A photograph of a burning house', 'What should you do if you smell smoke at night?', ['Pupils share their answers']],
    ['Causes of Fire', 10, 'A kerosene lamp near a curtain', 'Many fires start from small mistakes at home.', ['Candles left burning', 'Overloaded sockets']],
    ['Fire Drill', 20, 'Pupils lining up outside the classroom', 'When the bell rings, walk out quietly in a line.', ['Stop, drop and roll if your clothes catch fire']],
    ['Evaluation', 5, 'A fire extinguisher', 'Tell me two causes of fire at home.', ['Pupils answer in turns']],
  ] as const;
  return note({
    name: 'Security Education, Pry 6, fire at home: segments whose first key points are labelled "Stage: Causes of Fire" and "Time: 10 minutes"',
    reply: lesson('narrated', 'Fire Safety at Home', 'Security Education', 'Pry 6', [
      segment('Lesson objectives', 'Listen to our objectives.', ['state two causes of fire at home', 'show what to do in a fire']),
      ...stages.map(([name, minutes, visual, narration, points]) => segment(visual, narration, [`Stage: ${name}`, `Time: ${minutes} minutes`, ...points])),
    ]),
    objectives: numbered('state two causes of fire at home', 'show what to do in a fire'),
    rows: stages.map(([name, minutes, visual, narration, points]) => stage(name, minutes, visual, narration, ...points)),
  });
};

const boldVisual = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'Who has travelled to Abuja by road?', ['Students name the states they passed through']],
    ['The Federal Capital Territory', 15, 'Abuja became the capital of Nigeria on 12 December 1991.', ['It took over from Lagos', 'It is at the centre of the country']],
    ['Landmarks of Abuja', 15, 'Aso Rock, the National Mosque and the National Christian Centre are in Abuja.', ['Students match pictures to landmarks']],
    ['Evaluation', 5, 'Why was the capital moved from Lagos?', ['Students write two reasons']],
  ] as const;
  return note({
    name: 'Social Studies, JSS1, Abuja: segments whose visual is the stage\'s bold name and minutes, "**Landmarks of Abuja** (15 mins)"',
    reply: lesson('narrated', 'Abuja, the Federal Capital', 'Social Studies', 'JSS1', [
      segment('**Objectives**', 'These are our objectives.', ['state when Abuja became the capital', 'name three landmarks of Abuja']),
      ...stages.map(([name, minutes, narration, points]) => segment(`**${name}** (${minutes} mins)`, narration, [...points])),
    ]),
    objectives: numbered('state when Abuja became the capital', 'name three landmarks of Abuja'),
    rows: stages.map(([name, minutes, narration, points]) => stage(name, minutes, narration, ...points)),
  });
};

const colonTitled = (): CorpusNote => {
  const stages = [
    ['Introduction', 5, 'A bag of cement and a bucket of sand', 'What do builders mix to make a wall strong?', ['Students name what goes into mortar']],
    ['Mixing Ratios', 15, 'A chart of the ratios 1:6 and 1:4', 'For blocks we use one part cement to six parts sand.', ['Measure with the same head pan', 'Mix dry before adding water']],
    ['Practical', 15, 'Students mixing mortar on a platform', 'Now mix a small batch in your groups.', ['Each group mixes one head pan of mortar']],
    ['Evaluation', 5, 'A question card', 'What happens if there is too much water?', ['Students give two answers']],
  ] as const;
  const titled = (title: string, visual: string, narration: string, keyPoints: readonly string[]) => ({ title, ...segment(visual, narration, [...keyPoints]) });
  return note({
    name: 'Building Construction, SS1, mortar: titled segments, the minutes after a colon in the title, "Mixing Ratios: 15 minutes"',
    reply: lesson('narrated', 'Mortar Mixing', 'Building Construction', 'SS1', [
      titled('Objectives', 'The objectives on the board', 'Here are the objectives.', ['state the materials for mortar', 'mix mortar in the right ratio']),
      ...stages.map(([name, minutes, visual, narration, points]) => titled(`${name}: ${minutes} minutes`, visual, narration, points)),
    ]),
    objectives: numbered('state the materials for mortar', 'mix mortar in the right ratio'),
    rows: stages.map(([name, minutes, visual, narration, points]) => stage(name, minutes, visual, narration, ...points)),
  });
};

const revisionQuestions = (): CorpusNote => {
  const stages = [
    ['What is an atom?', 'A drawing of a helium atom', 'An atom is the smallest particle of an element that can take part in a chemical reaction.', ['Protons and neutrons are in the nucleus']],
    ['What is an isotope?', 'Two carbon atoms side by side', 'Isotopes are atoms of the same element with different numbers of neutrons.', ['Carbon-12 and carbon-14']],
    ['How are electrons arranged?', 'Shells around a sodium nucleus', 'Electrons fill the shells in the order 2, 8, 8.', ['Sodium is 2, 8, 1']],
  ] as const;
  const titled = (title: string, visual: string, narration: string, keyPoints: readonly string[]) => ({ title, ...segment(visual, narration, [...keyPoints]) });
  return note({
    name: 'Chemistry, SS1, atomic structure: a revision lesson of untimed segments titled by questions, "What is an isotope?"',
    reply: lesson('narrated', 'Revision: Atomic Structure', 'Chemistry', 'SS1', stages.map(([title, visual, narration, points]) => titled(title, visual, narration, points))),
    objectives: null,
    rows: stages.map(([title, visual, narration, points]) => stage(title, null, visual, narration, ...points)),
  });
};

export const SLIDE_NOTES_4: CorpusNote[] = [
  stockControl(), abiku(), speakerNotes(), durationKeyed(), agenda(), businessIdeas(), goingTo(), minutesKeyed(), narrationLabelled(), labelledKeyPoints(),
  boldVisual(), colonTitled(), revisionQuestions(),
];
