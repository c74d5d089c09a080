// Lessons of slides and narrated segments in the languages, arts, humanities and vocational subjects, Primary 2 to
// SS2, written as a regression set without a look at how the planner reads: an objectives slide, slide titles
// numbered and timed, segments named only by their visual, segments that carry a title and a time of their own,
// a LaTeX equation on a slide, and assignment and reference slides.

import { json, lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

const adverbs = (): CorpusNote => note({
  name: 'English Language, JSS2, adverbs: slides with an objectives slide first, untimed, bullets and narration',
  reply: lesson('slideshow', 'Adverbs', 'English Language', 'JSS 2', [
    slide('Lesson Objectives', 'By the end of this lesson, students should be able to:',
      ['define an adverb', 'identify adverbs in sentences', 'use adverbs of manner, time and place correctly'],
      'Here is what we will achieve today.'),
    slide('Introduction', 'Read the sentence: "Ada sang beautifully at the end-of-year party."',
      ['Which word tells us how Ada sang?'], 'Listen carefully as I read the sentence.'),
    slide('What is an Adverb?', 'An adverb is a word that modifies a verb, an adjective or another adverb.',
      ['It answers the questions: how? when? where? how often?'], 'Adverbs tell us more about actions.'),
    slide('Kinds of Adverbs', 'Adverbs are grouped by the question they answer.',
      ['Manner: quickly, carefully, loudly', 'Time: yesterday, now, soon', 'Place: here, there, everywhere', 'Frequency: always, often, never']),
    slide('Practice', 'Underline the adverb in each sentence:',
      ['The bus arrived late.', 'Chidi always greets his teachers.', 'The children played outside.'],
      'Work in pairs, then we will mark together.'),
    slide('Summary', 'Adverbs add meaning to verbs, adjectives and other adverbs. Most adverbs of manner end in -ly.', [], 'Well done, class.'),
  ]),
  objectives: numbered('define an adverb', 'identify adverbs in sentences', 'use adverbs of manner, time and place correctly'),
  rows: [
    stage('Introduction', null, 'Read the sentence: "Ada sang beautifully at the end-of-year party."', 'Which word tells us how Ada sang?'),
    stage('What is an Adverb?', null, 'An adverb is a word that modifies a verb, an adjective or another adverb.',
      'It answers the questions: how? when? where? how often?'),
    stage('Kinds of Adverbs', null, 'Manner: quickly, carefully, loudly', 'Time: yesterday, now, soon', 'Place: here, there, everywhere',
      'Frequency: always, often, never'),
    stage('Practice', null, 'Underline the adverb in each sentence:', 'The bus arrived late.', 'Chidi always greets his teachers.',
      'The children played outside.'),
    stage('Summary', null, 'Adverbs add meaning to verbs, adjectives and other adverbs. Most adverbs of manner end in -ly.'),
  ],
  inNoRow: ['By the end of this lesson, students should be able to'],
});

const figuresOfSpeech = (): CorpusNote => note({
  name: 'Literature-in-English, SS2, figures of speech: slide titles "Slide n: name (n minutes)", examples in quotation marks',
  reply: lesson('slideshow', 'Figures of Speech in Poetry', 'Literature-in-English', 'SS2', [
    slide('Slide 1: Introduction (5 minutes)', 'Poets do not always say things plainly. They paint pictures with words.',
      ['What does "my mother is a rock" mean?'], 'Let us begin with a question.'),
    slide('Slide 2: Simile and Metaphor (10 minutes)', 'Both compare two unlike things.',
      ['Simile uses "like" or "as": "as bold as a lion"', 'Metaphor says one thing is another: "Our teacher is a walking dictionary."'],
      'Notice the difference between the two.'),
    slide('Slide 3: Personification and Hyperbole (10 minutes)', 'Giving human qualities to things, and exaggerating for effect.',
      ['Personification: "The wind whispered through the palm fronds."', 'Hyperbole: "I have told you a million times."']),
    slide('Slide 4: Group Work (8 minutes)', 'Each group finds two figures of speech in the poem on page 42 of your anthology and explains their effect.',
      [], 'You have eight minutes.'),
    slide('Slide 5: Evaluation (5 minutes)', 'Identify the figure of speech:',
      ['The classroom was a zoo.', 'She ran as fast as a cheetah.', 'The sun smiled on the farmers.']),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'Poets do not always say things plainly. They paint pictures with words.', 'What does "my mother is a rock" mean?'),
    stage('Simile and Metaphor', 10, 'Both compare two unlike things.', 'Simile uses "like" or "as": "as bold as a lion"',
      'Metaphor says one thing is another: "Our teacher is a walking dictionary."'),
    stage('Personification and Hyperbole', 10, 'Giving human qualities to things, and exaggerating for effect.',
      'Personification: "The wind whispered through the palm fronds."', 'Hyperbole: "I have told you a million times."'),
    stage('Group Work', 8, 'Each group finds two figures of speech in the poem on page 42 of your anthology and explains their effect.'),
    stage('Evaluation', 5, 'Identify the figure of speech:', 'The classroom was a zoo.', 'She ran as fast as a cheetah.', 'The sun smiled on the farmers.'),
  ],
});

const igboFamily = (): CorpusNote => {
  const visuals = [
    'Foto ezinụlọ Igbo: nnà, nne na ụmụaka anọ na-anọdụ n\'ihu ụlọ ha',
    'Chaatị nwere aha ndị ezinụlọ n\'Igbo na n\'Bekee',
    'Ụmụakwụkwọ abụọ na-akọrọ ibe ha maka ezinụlọ ha',
    'Ajụjụ ise edere na bọọdụ',
  ];
  return note({
    name: 'Igbo, Primary 6, ndị ezinụlọ: narrated segments with no titles, each named by its Igbo visual',
    reply: lesson('narrated', 'Ndị Ezinụlọ', 'Igbo Language', 'Primary 6', [
      segment(visuals[0], 'Ndewo nụ, ụmụ m. Taa, anyị ga-amụ aha ndị ezinụlọ n\'asụsụ Igbo.',
        ['Ezinụlọ bụ nnà, nne na ụmụ ha.', 'Ezinụlọ ụfọdụ nwere nna nna na nne nne.'], ['ezinụlọ']),
      segment(visuals[1], 'Gụọ aha ndị a soro m.',
        ['nnà – father', 'nne – mother', 'nwanne nwoke – brother', 'nwanne nwanyị – sister', 'nna nna – grandfather', 'nne nne – grandmother'],
        ['nwanne nwoke', 'nwanne nwanyị']),
      segment(visuals[2], 'Onye ọ bụla ga-akọ maka ezinụlọ ya n\'ahịrịokwu atọ.',
        ['Aha m bụ Adaeze. Nnà m bụ Maazị Okafor.', 'Enwere m ụmụnne nwoke abụọ.'], []),
      segment(visuals[3], 'Zaa ajụjụ ndị a n\'akwụkwọ gị.',
        ['Gịnị bụ "grandmother" n\'Igbo?', 'Kọwaa ezinụlọ gị n\'ahịrịokwu abụọ.'], []),
    ]),
    objectives: null,
    rows: [
      stage(visuals[0], null, 'Ndewo nụ, ụmụ m. Taa, anyị ga-amụ aha ndị ezinụlọ n\'asụsụ Igbo.', 'Ezinụlọ bụ nnà, nne na ụmụ ha.',
        'Ezinụlọ ụfọdụ nwere nna nna na nne nne.'),
      stage(visuals[1], null, 'Gụọ aha ndị a soro m.', 'nnà – father', 'nne – mother', 'nwanne nwoke – brother', 'nwanne nwanyị – sister',
        'nna nna – grandfather', 'nne nne – grandmother'),
      stage(visuals[2], null, 'Onye ọ bụla ga-akọ maka ezinụlọ ya n\'ahịrịokwu atọ.', 'Aha m bụ Adaeze. Nnà m bụ Maazị Okafor.',
        'Enwere m ụmụnne nwoke abụọ.'),
      stage(visuals[3], null, 'Zaa ajụjụ ndị a n\'akwụkwọ gị.', 'Gịnị bụ "grandmother" n\'Igbo?', 'Kọwaa ezinụlọ gị n\'ahịrịokwu abụọ.'),
    ],
  });
};

const transSaharanTrade = (): CorpusNote => {
  const part = (title: string, time: string, visual: string, narration: string, keyPoints: string[]) =>
    ({ title, time, visual, narration, keyPoints, highlightTerms: [], duration: 8000 });
  return note({
    name: 'History, JSS3, the trans-Saharan trade: narrated segments that carry a title and a "time" of their own',
    reply: lesson('narrated', 'The Trans-Saharan Trade', 'History', 'JSS 3', [
      part('Introduction', '5 minutes', 'Map of West and North Africa with the Sahara shaded',
        'Long before the Europeans came by sea, our ancestors traded across the desert.', ['The Sahara lies between West Africa and North Africa.']),
      part('Routes of the Trade', '10 minutes', 'Map with arrows from Kano, Timbuktu and Gao to Tripoli, Tunis and Fez',
        'Camel caravans crossed the desert in about two months.', ['Kano – Agades – Ghat – Tripoli', 'Timbuktu – Taghaza – Sijilmasa – Fez', 'The camel was called the ship of the desert.']),
      part('Goods Exchanged', '10 minutes', 'Two columns of pictures: goods from the south and goods from the north',
        'Each side sold what the other lacked.', ['From West Africa: gold, kola nuts, leather, ivory, slaves', 'From North Africa: salt, horses, swords, cloth, books']),
      part('Effects on West Africa', '10 minutes', 'Picture of the Kano city wall and a mosque',
        'The trade changed our towns and our faith.', ['Spread of Islam and Arabic learning', 'Growth of cities such as Kano and Katsina', 'Rise of empires: Ghana, Mali and Songhai']),
      part('Recap', '5 minutes', 'Blank map for students to fill in',
        'Let us see what you remember.', ['Name two goods from North Africa.', 'Why was the camel important?']),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Long before the Europeans came by sea, our ancestors traded across the desert.',
        'The Sahara lies between West Africa and North Africa.'),
      stage('Routes of the Trade', 10, 'Camel caravans crossed the desert in about two months.', 'Kano – Agades – Ghat – Tripoli',
        'Timbuktu – Taghaza – Sijilmasa – Fez', 'The camel was called the ship of the desert.'),
      stage('Goods Exchanged', 10, 'Each side sold what the other lacked.', 'From West Africa: gold, kola nuts, leather, ivory, slaves',
        'From North Africa: salt, horses, swords, cloth, books'),
      stage('Effects on West Africa', 10, 'The trade changed our towns and our faith.', 'Spread of Islam and Arabic learning',
        'Growth of cities such as Kano and Katsina', 'Rise of empires: Ghana, Mali and Songhai'),
      stage('Recap', 5, 'Let us see what you remember.', 'Name two goods from North Africa.', 'Why was the camel important?'),
    ],
  });
};

const noteValues = (): CorpusNote => note({
  name: 'Music, Primary 3, note values: slides with a LaTeX sum of fractions, untimed, clapping in the narration',
  reply: lesson('slideshow', 'Note Values', 'Music', 'Primary 3', [
    slide("Let's Clap!", 'Clap with me: ta, ta, ta-te, ta.', [], 'Copy my clapping. Ready? Go!'),
    slide('Meet the Notes', 'Each note has a value: how many beats we hold it.',
      ['Semibreve = 4 beats', 'Minim = 2 beats', 'Crotchet = 1 beat', 'Quaver = ½ beat'], 'Say the names after me.'),
    slide('Two Quavers Make a Crotchet', 'Two quavers joined together last as long as one crotchet.', ['Say "ta-te" for two quavers'],
      'Listen: ta-te is the same length as ta.', '\\frac{1}{2} + \\frac{1}{2} = 1'),
    slide('Clapping Practice', 'Clap the rhythm on the board: crotchet, crotchet, two quavers, minim.', ['ta | ta | ta-te | ta-a'],
      'Let us clap it four times.'),
    slide('Wrap-up', 'Which note lasts for 4 beats? Which note lasts for 2 beats?', [], 'Goodbye song!'),
  ]),
  objectives: null,
  rows: [
    stage("Let's Clap!", null, 'Clap with me: ta, ta, ta-te, ta.'),
    stage('Meet the Notes', null, 'Each note has a value: how many beats we hold it.', 'Semibreve = 4 beats', 'Minim = 2 beats',
      'Crotchet = 1 beat', 'Quaver = ½ beat'),
    withEquation(stage('Two Quavers Make a Crotchet', null, 'Two quavers joined together last as long as one crotchet.',
      'Say "ta-te" for two quavers'), '1/2 + 1/2 = 1'),
    stage('Clapping Practice', null, 'Clap the rhythm on the board: crotchet, crotchet, two quavers, minim.', 'ta | ta | ta-te | ta-a'),
    stage('Wrap-up', null, 'Which note lasts for 4 beats? Which note lasts for 2 beats?'),
  ],
});

const channelsOfDistribution = (): CorpusNote => note({
  name: 'Commerce, SS1, channels of distribution: slide titles "name – n mins", arrows in the bullets, assignment and reference slides',
  reply: lesson('slideshow', 'Channels of Distribution', 'Commerce', 'SS1', [
    slide('Introduction – 5 mins', 'How does a carton of Indomie noodles get from the factory in Lagos to the kiosk in your street?', [],
      'Think about it for a moment.'),
    slide('Meaning of Distribution – 5 mins', 'Distribution is the movement of goods from the producer to the final consumer.', []),
    slide('Channels of Distribution – 15 mins', 'The route goods take is called a channel of distribution.',
      ['Manufacturer → Wholesaler → Retailer → Consumer', 'Manufacturer → Retailer → Consumer', 'Manufacturer → Consumer',
        'Manufacturer → Agent → Wholesaler → Retailer → Consumer'], 'The first channel is the most common in Nigeria.'),
    slide('Functions of the Wholesaler – 10 mins', 'The wholesaler links the manufacturer and the retailer.',
      ['Buys in bulk and breaks bulk', 'Warehousing', 'Grants credit to retailers', 'Gives market information to the manufacturer']),
    slide('Evaluation – 5 mins', 'Draw three channels of distribution and state two functions of the wholesaler.', []),
    slide('Assignment', 'Visit a market near you and write the channel through which one product reaches you.', []),
    slide('References', 'Longe, O. A. Essential Commerce for Senior Secondary Schools, Book 1.', []),
  ]),
  objectives: null,
  rows: [
    stage('Introduction', 5, 'How does a carton of Indomie noodles get from the factory in Lagos to the kiosk in your street?'),
    stage('Meaning of Distribution', 5, 'Distribution is the movement of goods from the producer to the final consumer.'),
    stage('Channels of Distribution', 15, 'The route goods take is called a channel of distribution.', 'Manufacturer → Wholesaler → Retailer → Consumer',
      'Manufacturer → Retailer → Consumer', 'Manufacturer → Agent → Wholesaler → Retailer → Consumer'),
    stage('Functions of the Wholesaler', 10, 'The wholesaler links the manufacturer and the retailer.', 'Buys in bulk and breaks bulk', 'Warehousing',
      'Grants credit to retailers', 'Gives market information to the manufacturer'),
    stage('Evaluation', 5, 'Draw three channels of distribution and state two functions of the wholesaler.'),
  ],
  inNoRow: ['Visit a market near you and write the channel through which one product reaches you.',
    'Longe, O. A. Essential Commerce for Senior Secondary Schools, Book 1.'],
});

const honesty = (): CorpusNote => {
  const visuals = [
    'Title card: HONESTY',
    'Picture: a boy returning a lost purse to a woman in the market',
    'Picture: a girl telling her mother that she broke a plate',
    'Song time: children clapping in a circle',
    'Three smiley faces for the class to choose from',
  ];
  return note({
    name: 'Civic Education, Primary 2, honesty: narrated segments named by their visuals, a title card first',
    reply: json({
      title: 'Honesty', subject: 'Civic Education', classLevel: 'Primary 2', mode: 'narrated', segments: [
        segment(visuals[0], 'Good morning, children! Today we will talk about being honest.', ['Honesty means telling the truth.'], ['honest']),
        segment(visuals[1], 'Emeka found a purse on the way to school. He gave it back to Mama Nkechi. Was that good?',
          ['Return what is not yours.', 'Do not take things without asking.'], ['return']),
        segment(visuals[2], 'Bisi broke a plate and told her mother the truth. Her mother forgave her.',
          ['Always tell the truth, even when you have done something wrong.'], ['truth']),
        segment(visuals[3], 'Let us sing: "Honesty is the best policy, the best policy, the best policy."', ['Sing and clap together.'], []),
        segment(visuals[4], 'Raise your hand: What should you do if you find a pencil that is not yours?',
          ['Give it to the teacher or the owner.'], []),
      ],
    }),
    objectives: null,
    rows: [
      stage(visuals[0], null, 'Good morning, children! Today we will talk about being honest.', 'Honesty means telling the truth.'),
      stage(visuals[1], null, 'Emeka found a purse on the way to school. He gave it back to Mama Nkechi. Was that good?',
        'Return what is not yours.', 'Do not take things without asking.'),
      stage(visuals[2], null, 'Bisi broke a plate and told her mother the truth. Her mother forgave her.',
        'Always tell the truth, even when you have done something wrong.'),
      stage(visuals[3], null, 'Let us sing: "Honesty is the best policy, the best policy, the best policy."', 'Sing and clap together.'),
      stage(visuals[4], null, 'Raise your hand: What should you do if you find a pencil that is not yours?', 'Give it to the teacher or the owner.'),
    ],
  });
};

const sprintStart = (): CorpusNote => note({
  name: 'Physical and Health Education, JSS1, the sprint start: slides, minutes in brackets on the first and last titles only, speed worked out',
  reply: lesson('slideshow', 'Athletics: The Sprint Start', 'Physical and Health Education', 'JSS 1', [
    slide('Warm-up (10 min)', 'Jog two laps of the field, then stretch.', ['High knees', 'Leg swings', 'Arm circles'], 'Everybody, line up!'),
    slide('The Crouch Start', 'Sprinters start low to push off quickly.', ['Front foot about two foot-lengths behind the line',
      'Hands shoulder-width apart, just behind the line', 'Eyes looking down']),
    slide('On Your Marks, Set, Go!', '"On your marks": kneel in the blocks. "Set": raise the hips above the shoulders. "Go": drive forward.', [],
      'Listen for the whistle.'),
    slide('Timed Runs', 'Each student runs 100 m while a partner times with a stopwatch.',
      ['Speed = distance ÷ time', 'Example: 100 m ÷ 12.5 s = 8 m/s'], 'Record your time in your notebook.'),
    slide('Cool Down (5 min)', 'Walk one lap and stretch the hamstrings and calves.', []),
  ]),
  objectives: null,
  rows: [
    stage('Warm-up', 10, 'Jog two laps of the field, then stretch.', 'High knees', 'Leg swings', 'Arm circles'),
    stage('The Crouch Start', null, 'Sprinters start low to push off quickly.', 'Front foot about two foot-lengths behind the line',
      'Hands shoulder-width apart, just behind the line', 'Eyes looking down'),
    stage('On Your Marks, Set, Go!', null,
      '"On your marks": kneel in the blocks. "Set": raise the hips above the shoulders. "Go": drive forward.'),
    stage('Timed Runs', null, 'Each student runs 100 m while a partner times with a stopwatch.', 'Speed = distance ÷ time',
      'Example: 100 m ÷ 12.5 s = 8 m/s'),
    stage('Cool Down', 5, 'Walk one lap and stretch the hamstrings and calves.'),
  ],
});

export const SLIDE_NOTES_15: CorpusNote[] = [
  adverbs(), figuresOfSpeech(), igboFamily(), transSaharanTrade(), noteValues(), channelsOfDistribution(), honesty(), sprintStart(),
];
