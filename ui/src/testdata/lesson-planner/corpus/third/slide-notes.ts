// Lesson notes of the third corpus carried by slides and narrated segments: slides of content sections with no
// template, objectives under a heading of the model's own words or led by an emoji, minutes "(~5 min)", before
// the name "⏰ 5 min — Introduction" or on a clock line opening the body, an assignment slide after the stages;
// segments with keys of the model's own ("segmentTitle", "durationMinutes", "stage" and "minutes"), a visual that
// holds a whole step line, titles in capitals, the minutes as the last key point, emoji in the visuals.

import { lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

// ---- Slides ----

const computerVirus = (): CorpusNote => {
  const meaning = 'A computer virus is a program that copies itself and damages files without the owner\'s permission.';
  const spread = ['Infected flash drives', 'Email attachments from strangers', 'Programs downloaded from unknown websites'];
  const signs = ['The computer becomes very slow', 'Files disappear or will not open', 'Strange messages pop up on the screen'];
  const protect = 'Install an antivirus program and update it often.';
  const protectPoints = ['Scan every flash drive before opening it', 'Do not open attachments from people you do not know'];
  const quiz = ['Name two ways a virus can enter a computer.', 'Give one sign of an infected computer.'];
  return note({
    name: 'Computer Studies, JSS2, computer viruses: slides of content sections with no template and no minutes, objectives led by "🔹"',
    reply: lesson('slideshow', 'Computer Viruses', 'Computer Studies', 'JSS2', [
      slide('Computer Viruses', 'Computer Studies – JSS2', [], 'Hello, JSS2! Today we learn about computer viruses.'),
      slide('Learning Objectives', '', ['🔹 define a computer virus', '🔹 state how viruses spread', '🔹 describe ways of protecting a computer']),
      slide('What is a Computer Virus?', meaning, [], 'A virus is like a disease for computers.'),
      slide('How Viruses Spread', '', spread, 'Be careful with flash drives.'),
      slide('Signs of an Infected Computer', '', signs),
      slide('Protecting Your Computer', protect, protectPoints, 'Prevention is better than cure.'),
      slide('Quick Quiz', '', quiz),
    ]),
    objectives: numbered('define a computer virus', 'state how viruses spread', 'describe ways of protecting a computer'),
    rows: [
      stage('What is a Computer Virus?', null, meaning, 'A virus is like a disease for computers.'),
      stage('How Viruses Spread', null, ...spread, 'Be careful with flash drives.'),
      stage('Signs of an Infected Computer', null, ...signs),
      stage('Protecting Your Computer', null, protect, ...protectPoints, 'Prevention is better than cure.'),
      stage('Quick Quiz', null, ...quiz),
    ],
  });
};

const pressureGroups = (): CorpusNote => {
  const intro = 'Teacher asks students what the NLC did during the last fuel price increase.';
  const meaning = 'Teacher defines a pressure group as an organised group that tries to influence government policy without seeking power.';
  const types = ['Interest groups: NUT, NMA, NLC', 'Promotional groups: environmental and human rights groups'];
  const methods = 'Students discuss strikes, lobbying, press releases and peaceful protests.';
  const evaluation = 'Students state two differences between a pressure group and a political party.';
  return note({
    name: 'Government, SS2, pressure groups: slide titles with the minutes after a tilde, "Introduction (~5 min)"',
    reply: lesson('slideshow', 'Pressure Groups', 'Government', 'SS2', [
      slide('Objectives', 'At the end of this lesson, students should be able to:', ['define pressure groups', 'name types of pressure groups',
        'explain the methods pressure groups use']),
      slide('Introduction (~5 min)', intro, [], 'Do you remember the strike?'),
      slide('Meaning and Types (~15 min)', meaning, types),
      slide('Methods of Pressure Groups (~15 min)', methods, [], 'Which method do you think works best?'),
      slide('Evaluation (~5 min)', evaluation),
    ]),
    objectives: numbered('define pressure groups', 'name types of pressure groups', 'explain the methods pressure groups use'),
    rows: [
      stage('Introduction', 5, intro, 'Do you remember the strike?'),
      stage('Meaning and Types', 15, meaning, ...types),
      stage('Methods of Pressure Groups', 15, methods, 'Which method do you think works best?'),
      stage('Evaluation', 5, evaluation),
    ],
    inNoRow: ['At the end of this lesson'],
  });
};

const lenses = (): CorpusNote => {
  const intro = 'Teacher uses a hand lens to make the print of a newspaper look bigger.';
  const types = 'Teacher shows a converging lens and a diverging lens and explains the focal length.';
  const example = 'An object stands 30 cm from a converging lens of focal length 10 cm. Find the image distance.';
  const answer = 'v = 15 cm';
  const practical = 'Students find the focal length of a lens by focusing the image of a distant window on a screen.';
  return note({
    name: 'Physics, SS2, lenses: the lens formula in a slide\'s equation field, a worked example as a stage of its own',
    reply: lesson('slideshow', 'Lenses', 'Physics', 'SS2', [
      slide('Lenses', 'Physics | SS2', [], 'Good morning, SS2.'),
      slide('Objectives', '', ['1. distinguish between converging and diverging lenses', '2. use the lens formula']),
      slide('Introduction (5 mins)', intro, [], 'Why does the print look bigger?'),
      slide('Types of Lenses (10 mins)', types, ['Converging lenses are thicker in the middle', 'Diverging lenses are thinner in the middle'],
        'The lens formula links the object distance, the image distance and the focal length.', '\\frac{1}{f} = \\frac{1}{u} + \\frac{1}{v}'),
      slide('Worked Example (10 mins)', example, [answer], 'Put the numbers into the formula.'),
      slide('Practical (15 mins)', practical),
    ]),
    objectives: numbered('distinguish between converging and diverging lenses', 'use the lens formula'),
    rows: [
      stage('Introduction', 5, intro, 'Why does the print look bigger?'),
      withEquation(stage('Types of Lenses', 10, types, 'Converging lenses are thicker in the middle', 'Diverging lenses are thinner in the middle',
        'The lens formula links the object distance, the image distance and the focal length.'), '1/f = 1/u + 1/v'),
      stage('Worked Example', 10, example, answer, 'Put the numbers into the formula.'),
      stage('Practical', 15, practical),
    ],
  });
};

const filing = (): CorpusNote => {
  const sides = (teacher: string, students: string) => [`Teacher's activity: ${teacher}`, `Students' activity: ${students}`];
  const stages = [
    ['Introduction', 5, 'Shows a bundle of loose letters and asks how an office finds one letter quickly.', 'Suggest ways of keeping the letters.'],
    ['Methods of Filing', 15, 'Explains alphabetical, numerical, geographical and subject filing.', 'Give an example of each method.'],
    ['Filing Exercise', 15, 'Gives each group twenty letters to file.', 'File the letters alphabetically in box files.'],
    ['Evaluation', 5, 'Asks students to name two filing equipment.', 'Answer the question.'],
  ] as const;
  return note({
    name: 'Office Practice, SS1, filing: each slide\'s minutes on a clock line opening its body, "⏱️ 5 mins", what each side does on the lines under it',
    reply: lesson('slideshow', 'Methods of Filing', 'Office Practice', 'SS1', [
      slide('Objectives', '', ['explain the meaning of filing', 'describe four methods of filing']),
      ...stages.map(([name, minutes, teacher, students]) => slide(name, [`⏱️ ${minutes} mins`, ...sides(teacher, students)].join('\n'))),
    ]),
    objectives: numbered('explain the meaning of filing', 'describe four methods of filing'),
    rows: stages.map(([name, minutes, teacher, students]) => stage(name, minutes, teacher, students)),
  });
};

const statesOfMatter = (): CorpusNote => {
  const begin = 'Teacher shows a stone, a cup of water and a blown-up balloon.';
  const explain = 'Teacher explains that solids keep their shape, liquids take the shape of their container and gases fill any space.';
  const fun = 'Pupils sort twelve picture cards into solids, liquids and gases.';
  const review = 'Pupils name one solid, one liquid and one gas in the classroom.';
  return note({
    name: 'Basic Science, Pry 5, states of matter: a 30-minute slideshow, the objectives under "What We Will Learn Today", playful slide titles "Let\'s Begin! (5 mins)"',
    reply: lesson('slideshow', 'States of Matter', 'Basic Science', 'Pry 5', [
      slide('What We Will Learn Today', '', ['name the three states of matter', 'give examples of solids, liquids and gases'], 'Here is what we will learn.'),
      slide('Let\'s Begin! (5 mins)', begin, [], 'Which one can you pour?'),
      slide('Solids, Liquids and Gases (10 mins)', explain),
      slide('Fun Activity (10 mins)', fun, [], 'Work with your group.'),
      slide('Let\'s Review (5 mins)', review, [], 'Well done, scientists!'),
    ]),
    chosen: 30,
    objectives: numbered('name the three states of matter', 'give examples of solids, liquids and gases'),
    rows: [
      stage('Let\'s Begin!', 5, begin, 'Which one can you pour?'),
      stage('Solids, Liquids and Gases', 10, explain),
      stage('Fun Activity', 10, fun, 'Work with your group.'),
      stage('Let\'s Review', 5, review, 'Well done, scientists!'),
    ],
  });
};

const skimming = (): CorpusNote => {
  const intro = 'Teacher asks how students find a name quickly in a long list of results.';
  const explain = ['Skimming: reading quickly to get the main idea', 'Scanning: searching quickly for a particular fact'];
  const race = 'Students race to find the date, the place and the winner in a newspaper sports report.';
  const evaluation = 'Students skim a passage on the harmattan and give it a title.';
  return note({
    name: 'English, SS2, skimming and scanning: slide titles of a clock, the minutes, a dash and the name, "⏰ 5 min — Introduction"',
    reply: lesson('slideshow', 'Skimming and Scanning', 'English', 'SS2', [
      slide('Objectives', 'Students should be able to:', ['skim a passage for its main idea', 'scan a passage for details']),
      slide('⏰ 5 min — Introduction', intro, [], 'How do you find your name on the result list?'),
      slide('⏰ 10 min — Explanation', '', explain, 'Skim for the gist, scan for details.'),
      slide('⏰ 15 min — Scanning Race', race, [], 'Ready, steady, go!'),
      slide('⏰ 10 min — Evaluation', evaluation),
    ]),
    objectives: numbered('skim a passage for its main idea', 'scan a passage for details'),
    rows: [
      stage('Introduction', 5, intro, 'How do you find your name on the result list?'),
      stage('Explanation', 10, ...explain, 'Skim for the gist, scan for details.'),
      stage('Scanning Race', 15, race, 'Ready, steady, go!'),
      stage('Evaluation', 10, evaluation),
    ],
    inNoRow: ['Students should be able to'],
  });
};

const livestockFeeds = (): CorpusNote => {
  const recap = 'Students name the classes of food nutrients they learnt last week.';
  const classes = 'Teacher explains concentrates, roughages and supplements with samples of maize bran, hay and bone meal.';
  const ration = 'Teacher explains a balanced ration and how a farmer mixes one for layers.';
  const groups = 'Groups work out how much maize, soya bean meal and fish meal to mix in 100 kg of feed.';
  const assignment = ['Visit a feed mill or a poultry farm near your home.', 'List the feeds you see and what each is for.'];
  return note({
    name: 'Agricultural Science, SS3, livestock feeds: a "Recap of Previous Lesson" stage first, a "Take-Home Assignment" slide after the stages',
    reply: lesson('slideshow', 'Livestock Feeds', 'Agricultural Science', 'SS3', [
      slide('Objectives', '', ['classify livestock feeds', 'explain a balanced ration', 'compute a simple ration for poultry']),
      slide('Recap of Previous Lesson (5 mins)', recap, [], 'Let us remember.'),
      slide('Classes of Feeds (15 mins)', classes, [], 'Touch and smell each sample.'),
      slide('Ration Formulation (10 mins)', ration),
      slide('Group Work (10 mins)', groups, [], 'Show your working.'),
      slide('Take-Home Assignment', '', assignment),
    ]),
    objectives: numbered('classify livestock feeds', 'explain a balanced ration', 'compute a simple ration for poultry'),
    rows: [
      stage('Recap of Previous Lesson', 5, recap, 'Let us remember.'),
      stage('Classes of Feeds', 15, classes, 'Touch and smell each sample.'),
      stage('Ration Formulation', 10, ration),
      stage('Group Work', 10, groups, 'Show your working.'),
    ],
    inNoRow: assignment,
  });
};

const numberPatterns = (): CorpusNote => {
  const puzzle = 'Teacher writes 2, 4, 6, 8, __ on the board and asks what comes next.';
  const patterns = ['1, 4, 9, 16, __ (square numbers)', '3, 6, 12, 24, __ (doubling)', '50, 45, 40, 35, __ (taking away 5)'];
  const own = 'Pupils make patterns of their own and swap them with a partner.';
  const check = 'Pupils fill in the missing numbers in five patterns.';
  return note({
    name: 'Quantitative Reasoning, Pry 6, number patterns: patterns with blanks written "__" in a slide\'s body and bullets',
    reply: lesson('slideshow', 'Number Patterns', 'Quantitative Reasoning', 'Pry 6', [
      slide('Objectives', '', ['find the next number in a pattern', 'make a number pattern of their own']),
      slide('Warm-Up Puzzle (5 mins)', puzzle, [], 'Who can see the pattern?'),
      slide('Spot the Pattern (15 mins)', 'Look at each pattern and find the rule.', patterns),
      slide('Make Your Own (10 mins)', own),
      slide('Check Yourself (10 mins)', check, [], 'Take your time.'),
    ]),
    objectives: numbered('find the next number in a pattern', 'make a number pattern of their own'),
    rows: [
      stage('Warm-Up Puzzle', 5, puzzle, 'Who can see the pattern?'),
      stage('Spot the Pattern', 15, 'Look at each pattern and find the rule.', ...patterns),
      stage('Make Your Own', 10, own),
      stage('Check Yourself', 10, check, 'Take your time.'),
    ],
  });
};

// ---- Narrated segments ----

/** A segment with a title of its own beside the visual, as models add one. */
const titled = (title: string, visual: string, narration: string, keyPoints: string[]) => ({ title, ...segment(visual, narration, keyPoints) });

const genetics = (): CorpusNote => {
  const keyed = (segmentTitle: string, durationMinutes: number | null, visual: string, narration: string, keyPoints: string[]) =>
    ({ segmentTitle, ...(durationMinutes === null ? {} : { durationMinutes }), ...segment(visual, narration, keyPoints) });
  return note({
    name: 'Biology, SS3, Mendel\'s monohybrid cross: segments with keys of the model\'s own, "segmentTitle" and "durationMinutes" as a number',
    reply: lesson('narrated', 'Mendelian Genetics', 'Biology', 'SS3', [
      keyed('Objectives', null, 'The objectives on a chart', 'Here is what we will learn today.',
        ['state Mendel\'s first law', 'work out a monohybrid cross', 'explain dominant and recessive traits']),
      keyed('Introduction', 5, 'A tall pea plant beside a dwarf pea plant', 'Why do children look like their parents?', ['Traits pass from parents to offspring']),
      keyed('Mendel\'s Experiment', 15, 'Mendel crossing pea plants in his garden', 'Mendel crossed pure tall plants with pure dwarf plants.',
        ['All the first generation plants were tall', 'Tall is dominant over dwarf']),
      keyed('Monohybrid Cross', 15, 'A Punnett square for Tt × Tt', 'Let us fill the Punnett square together.', ['The ratio of tall to dwarf is 3:1']),
      keyed('Evaluation', 5, 'Two questions on the board', 'Try these on your own.', ['Students cross a heterozygous tall plant with a dwarf plant']),
    ]),
    objectives: numbered('state Mendel\'s first law', 'work out a monohybrid cross', 'explain dominant and recessive traits'),
    rows: [
      stage('Introduction', 5, 'A tall pea plant beside a dwarf pea plant', 'Why do children look like their parents?', 'Traits pass from parents to offspring'),
      stage('Mendel\'s Experiment', 15, 'Mendel crossing pea plants in his garden', 'Mendel crossed pure tall plants with pure dwarf plants.',
        'All the first generation plants were tall', 'Tall is dominant over dwarf'),
      stage('Monohybrid Cross', 15, 'A Punnett square for Tt × Tt', 'Let us fill the Punnett square together.', 'The ratio of tall to dwarf is 3:1'),
      stage('Evaluation', 5, 'Two questions on the board', 'Try these on your own.', 'Students cross a heterozygous tall plant with a dwarf plant'),
    ],
  });
};

const rainfall = (): CorpusNote => {
  const visuals = [
    'A photograph of dark clouds over Jos Plateau',
    'A diagram of warm moist air rising and cooling',
    'A diagram of moist air rising over a mountain',
    'A map of Nigeria with rainfall figures',
  ];
  return note({
    name: 'Geography, JSS3, types of rainfall: segments whose visual is a whole step line, "Introduction (5 mins): A photograph of …"',
    reply: lesson('narrated', 'Types of Rainfall', 'Geography', 'JSS3', [
      segment('Objectives: A chart of the three types of rainfall', 'Today you will learn to name and explain the three types of rainfall.',
        ['name the three types of rainfall', 'explain how relief rainfall is formed']),
      segment(`Introduction (5 mins): ${visuals[0]}`, 'Where does rain come from?', ['Students say when the rainy season starts in their town']),
      segment(`Convectional Rainfall (10 mins): ${visuals[1]}`, 'The sun heats the ground and the air above it rises.', ['Common in southern Nigeria in the afternoon']),
      segment(`Relief Rainfall (15 mins): ${visuals[2]}`, 'Air forced up a mountain cools and forms clouds.', ['The windward side is wet', 'The leeward side is dry']),
      segment(`Evaluation (10 mins): ${visuals[3]}`, 'Which part of Nigeria gets the most rain?', ['Students compare the rainfall of Calabar and Sokoto']),
    ]),
    objectives: numbered('name the three types of rainfall', 'explain how relief rainfall is formed'),
    rows: [
      stage('Introduction', 5, visuals[0], 'Where does rain come from?', 'Students say when the rainy season starts in their town'),
      stage('Convectional Rainfall', 10, visuals[1], 'The sun heats the ground and the air above it rises.', 'Common in southern Nigeria in the afternoon'),
      stage('Relief Rainfall', 15, visuals[2], 'Air forced up a mountain cools and forms clouds.', 'The windward side is wet', 'The leeward side is dry'),
      stage('Evaluation', 10, visuals[3], 'Which part of Nigeria gets the most rain?', 'Students compare the rainfall of Calabar and Sokoto'),
    ],
  });
};

const malaria = (): CorpusNote => {
  return note({
    name: 'PHE, Pry 6, malaria: segments titled in capitals with the minutes after a dash, "INTRODUCTION — 5 MINS"',
    reply: lesson('narrated', 'Malaria', 'Physical and Health Education', 'Pry 6', [
      titled('OBJECTIVES', 'A poster of a mosquito', 'By the end of this lesson you will know how to fight malaria.',
        ['name the cause of malaria', 'state three ways of preventing malaria']),
      titled('INTRODUCTION — 5 MINS', 'A child lying in bed with a fever', 'Have you ever had malaria?', ['Pupils describe how they felt']),
      titled('CAUSES AND SIGNS — 15 MINS', 'A female anopheles mosquito', 'Malaria is caused by a parasite carried by the female anopheles mosquito.',
        ['Fever, headache, shivering and vomiting are signs of malaria']),
      titled('PREVENTION — 15 MINS', 'A family sleeping under a treated net', 'We can stop malaria in our homes.',
        ['Sleep under a treated mosquito net', 'Clear stagnant water and bushes around the house']),
      titled('EVALUATION — 5 MINS', 'A question card', 'Who can tell me one way to prevent malaria?', ['Pupils answer questions on malaria']),
    ]),
    looseTitles: true,
    objectives: numbered('name the cause of malaria', 'state three ways of preventing malaria'),
    rows: [
      stage('Introduction', 5, 'A child lying in bed with a fever', 'Have you ever had malaria?', 'Pupils describe how they felt'),
      stage('Causes and Signs', 15, 'A female anopheles mosquito', 'Malaria is caused by a parasite carried by the female anopheles mosquito.',
        'Fever, headache, shivering and vomiting are signs of malaria'),
      stage('Prevention', 15, 'A family sleeping under a treated net', 'We can stop malaria in our homes.', 'Sleep under a treated mosquito net',
        'Clear stagnant water and bushes around the house'),
      stage('Evaluation', 5, 'A question card', 'Who can tell me one way to prevent malaria?', 'Pupils answer questions on malaria'),
    ],
  });
};

const bearings = (): CorpusNote => {
  const keyed = (stageName: string, minutes: number, visual: string, narration: string, keyPoints: string[]) =>
    ({ stage: stageName, minutes, ...segment(visual, narration, keyPoints) });
  return note({
    name: 'Mathematics, SS2, bearings: segments with "stage" and "minutes" keys of the model\'s own, the stage named by its place, "Step 1: Introduction"',
    reply: lesson('narrated', 'Bearings', 'Mathematics', 'SS2', [
      segment('The objectives written on the board', 'These are the objectives of our lesson.',
        ['measure bearings from the north', 'solve problems on bearings and distances']),
      keyed('Step 1: Introduction', 5, 'A compass on the teacher\'s table', 'Which way is north from our classroom?', ['Students point to the north']),
      keyed('Step 2: Three-Figure Bearings', 15, 'A protractor on a north line', 'We always measure clockwise from the north.',
        ['East is 090°', 'South-west is 225°']),
      keyed('Step 3: Worked Problem', 15, 'A sketch of two towns, A and B', 'A man walks 5 km from A on a bearing of 060°.', ['Students draw the sketch to scale']),
      keyed('Step 4: Evaluation', 5, 'Three problems on the board', 'Now solve these on your own.', ['Students find the bearing of B from A']),
    ]),
    objectives: numbered('measure bearings from the north', 'solve problems on bearings and distances'),
    rows: [
      stage('Introduction', 5, 'A compass on the teacher\'s table', 'Which way is north from our classroom?', 'Students point to the north'),
      stage('Three-Figure Bearings', 15, 'A protractor on a north line', 'We always measure clockwise from the north.', 'East is 090°', 'South-west is 225°'),
      stage('Worked Problem', 15, 'A sketch of two towns, A and B', 'A man walks 5 km from A on a bearing of 060°.', 'Students draw the sketch to scale'),
      stage('Evaluation', 5, 'Three problems on the board', 'Now solve these on your own.', 'Students find the bearing of B from A'),
    ],
  });
};

const rhymeAndRhythm = (): CorpusNote => {
  return note({
    name: 'Literature, JSS2, rhyme and rhythm: titled segments whose last key point is the stage\'s minutes in brackets, "(10 minutes)"',
    reply: lesson('narrated', 'Rhyme and Rhythm in Poetry', 'Literature-in-English', 'JSS2', [
      titled('Objectives', 'The objectives on a chart', 'Listen to what we will learn.', ['identify rhyming words in a poem', 'clap the rhythm of a poem']),
      titled('Introduction', 'Children singing a nursery rhyme', 'Let us sing "Twinkle, twinkle, little star" together.',
        ['Students say which words sound alike', '(5 minutes)']),
      titled('Rhyme', 'The poem "The Rain" written on a chart', 'Words that end with the same sound rhyme.',
        ['Rain rhymes with again', 'Students underline the rhyming words', '(15 minutes)']),
      titled('Rhythm', 'The teacher clapping', 'Rhythm is the beat of a poem.', ['Students clap the beat of each line', '(10 minutes)']),
      titled('Evaluation', 'A short poem on the board', 'Find the rhyming words in this poem.', ['Students list three pairs of rhyming words', '(10 minutes)']),
    ]),
    objectives: numbered('identify rhyming words in a poem', 'clap the rhythm of a poem'),
    rows: [
      stage('Introduction', 5, 'Children singing a nursery rhyme', 'Let us sing "Twinkle, twinkle, little star" together.', 'Students say which words sound alike'),
      stage('Rhyme', 15, 'The poem "The Rain" written on a chart', 'Words that end with the same sound rhyme.', 'Rain rhymes with again',
        'Students underline the rhyming words'),
      stage('Rhythm', 10, 'The teacher clapping', 'Rhythm is the beat of a poem.', 'Students clap the beat of each line'),
      stage('Evaluation', 10, 'A short poem on the board', 'Find the rhyming words in this poem.', 'Students list three pairs of rhyming words'),
    ],
  });
};

const cookingMethods = (): CorpusNote => {
  return note({
    name: 'Food and Nutrition, JSS3, methods of cooking: titled segments whose visuals open with an emoji, "🍳 A pan of plantain frying in oil"',
    reply: lesson('narrated', 'Methods of Cooking', 'Food and Nutrition', 'JSS3', [
      titled('Objectives', '🎯 The objectives on a chart', 'Here is what you will learn.', ['list five methods of cooking', 'state one food cooked by each method']),
      titled('Introduction (5 mins)', '🍲 A pot of jollof rice on a stove', 'Who cooked at home yesterday?', ['Students name the foods they cooked']),
      titled('Moist and Dry Methods (15 mins)', '📋 A chart of boiling, steaming, stewing, frying, roasting and baking',
        'Some methods use water and some do not.', ['Boiling and steaming use water', 'Frying uses hot oil']),
      titled('Demonstration (15 mins)', '🍳 A pan of plantain frying in oil', 'Watch how I fry dodo safely.', ['Teacher fries plantain and steams moi moi']),
      titled('Evaluation (5 mins)', '❓ Three questions on the board', 'Answer in your notebooks.', ['Students match each food to its method of cooking']),
    ]),
    objectives: numbered('list five methods of cooking', 'state one food cooked by each method'),
    rows: [
      stage('Introduction', 5, '🍲 A pot of jollof rice on a stove', 'Who cooked at home yesterday?', 'Students name the foods they cooked'),
      stage('Moist and Dry Methods', 15, '📋 A chart of boiling, steaming, stewing, frying, roasting and baking', 'Some methods use water and some do not.',
        'Boiling and steaming use water', 'Frying uses hot oil'),
      stage('Demonstration', 15, '🍳 A pan of plantain frying in oil', 'Watch how I fry dodo safely.', 'Teacher fries plantain and steams moi moi'),
      stage('Evaluation', 5, '❓ Three questions on the board', 'Answer in your notebooks.', 'Students match each food to its method of cooking'),
    ],
  });
};

const laMeteo = (): CorpusNote => {
  return note({
    name: 'French, SS2, the weather: segments in French, "Mise en route (5 min)", "Compréhension orale", "Expression orale", objectives under "Objectifs"',
    reply: lesson('narrated', 'La météo', 'French', 'SS2', [
      titled('Objectifs', 'Les objectifs au tableau', 'Voici nos objectifs.', ['dire le temps qu\'il fait', 'comprendre un bulletin météo']),
      titled('Mise en route (5 min)', 'Une photo du ciel de Lagos', 'Quel temps fait-il aujourd\'hui ?', ['Les élèves décrivent le temps qu\'il fait']),
      titled('Compréhension orale (15 min)', 'Une carte météo du Nigeria', 'Écoutez le bulletin météo.',
        ['Il fait chaud à Kano', 'Il pleut à Port Harcourt']),
      titled('Expression orale (15 min)', 'Des élèves devant la classe', 'À vous de présenter la météo !', ['Chaque groupe présente la météo d\'une ville']),
      titled('Évaluation (5 min)', 'Des images du temps', 'Quel temps fait-il sur cette image ?', ['Les élèves nomment le temps de chaque image']),
    ]),
    objectives: numbered('dire le temps qu\'il fait', 'comprendre un bulletin météo'),
    rows: [
      stage('Mise en route', 5, 'Une photo du ciel de Lagos', 'Quel temps fait-il aujourd\'hui ?', 'Les élèves décrivent le temps qu\'il fait'),
      stage('Compréhension orale', 15, 'Une carte météo du Nigeria', 'Écoutez le bulletin météo.', 'Il fait chaud à Kano', 'Il pleut à Port Harcourt'),
      stage('Expression orale', 15, 'Des élèves devant la classe', 'À vous de présenter la météo !', 'Chaque groupe présente la météo d\'une ville'),
      stage('Évaluation', 5, 'Des images du temps', 'Quel temps fait-il sur cette image ?', 'Les élèves nomment le temps de chaque image'),
    ],
  });
};

export const SLIDE_NOTES_3: CorpusNote[] = [
  computerVirus(), pressureGroups(), lenses(), filing(), statesOfMatter(), skimming(), livestockFeeds(), numberPatterns(), genetics(), rainfall(),
  malaria(), bearings(), rhymeAndRhythm(), cookingMethods(), laMeteo(),
];
