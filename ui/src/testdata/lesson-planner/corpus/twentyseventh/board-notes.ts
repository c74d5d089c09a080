// Lesson notes in subjects other than mathematics and the sciences, carried by whiteboard steps: a heading step per
// stage (its minutes in brackets, after a dash, or nowhere) and write, highlight, equation and diagram steps under it,
// each with the board's own `duration` in milliseconds. Written without a look at how the planner reads them, as a
// regression set: each truth is what a teacher reads in the note.

import { diagram, equation, heading, highlight, lesson, lines, note, numbered, stage, withEquation, write, type CorpusNote } from '../kit';

const depreciation = (): CorpusNote => {
  const objectives = '1. Define depreciation.\n2. State three causes of depreciation.\n3. Calculate annual depreciation using the straight-line method.';
  const meaning = 'Depreciation is the permanent fall in the value of a fixed asset over its useful life.';
  const causes = 'Causes: wear and tear, obsolescence, passage of time, depletion.';
  const formula = 'Annual depreciation = (Cost − Residual value) ÷ Useful life in years';
  const formulaSaid = 'The straight-line method charges the same amount every year.';
  const example = 'A machine cost ₦500,000. Its residual value after 5 years is ₦50,000.';
  const exampleSaid = 'So the machine loses ninety thousand naira each year.';
  const rate = 'Rate = ₦90,000 ÷ ₦500,000 × 100% = 18% per annum';
  const evaluation = lines('1. What is depreciation?', '2. A van cost ₦1,200,000 with a scrap value of ₦200,000 and a life of 4 years. Find the annual depreciation.');
  const assignment = 'Prepare the provision for depreciation account of the van for the 4 years.';
  return note({
    name: 'Financial Accounting, SS2, straight-line depreciation: board steps, objectives under a heading, minutes in the headings, a LaTeX fraction',
    reply: lesson('whiteboard', 'Depreciation of Fixed Assets: Straight-Line Method', 'Financial Accounting', 'SS2', [
      heading('Learning Objectives', 'These are what you should be able to do by the end of today.', 3000),
      write(objectives, '', 9000),
      heading('Introduction (5 minutes)', 'Good morning class. Think of a new keke napep and the same keke five years later.'),
      write(meaning, 'Copy this definition into your notebooks.'),
      highlight(causes),
      heading('Straight-Line Method (10 minutes)'),
      write(formula, formulaSaid, 6000),
      heading('Worked Example (15 minutes)'),
      write(example),
      equation('\\frac{500000 - 50000}{5} = 90000', exampleSaid, 7000),
      write(rate),
      heading('Evaluation (7 minutes)'),
      write(evaluation, 'Attempt these on your own.'),
      heading('Assignment'),
      write(assignment),
    ]),
    objectives: numbered('Define depreciation.', 'State three causes of depreciation.', 'Calculate annual depreciation using the straight-line method.'),
    rows: [
      stage('Introduction', 5, meaning, causes),
      stage('Straight-Line Method', 10, formula, formulaSaid),
      withEquation(stage('Worked Example', 15, example, exampleSaid, rate), '(500000 - 50000)/5 = 90000'),
      stage('Evaluation', 7, '1. What is depreciation?', '2. A van cost ₦1,200,000 with a scrap value of ₦200,000 and a life of 4 years. Find the annual depreciation.'),
    ],
    inNoRow: [assignment],
  });
};

const yorubaGreetings = (): CorpusNote => {
  const intro = 'Olùkọ́ yóò kí àwọn akẹ́kọ̀ọ́, yóò sì béèrè bí wọ́n ṣe ń kí òbí wọn ní òwúrọ̀.';
  const introSaid = 'In Yoruba land, greeting is a sign of good home training.';
  const morning1 = 'Ẹ káàárọ̀ sà / mà – Good morning (to an elder)';
  const morning2 = 'Káàárọ̀ – Good morning (to a mate or younger person)';
  const reply1 = 'Ìdáhùn: Káàárọ̀ ọmọ mi. Ṣé o jí dáadáa?';
  const bow = 'Ọmọkùnrin a máa dọ̀bálẹ̀, ọmọbìnrin a sì máa kúnlẹ̀ láti kí àgbà.';
  const afternoon = 'Ẹ káàsán – Good afternoon';
  const evening = 'Ẹ kú ìrọ̀lẹ́ – Good evening';
  const night = 'Ó dàárọ̀ – Good night';
  const test = lines('1. Báwo ni o ṣe máa kí bàbá rẹ ní òwúrọ̀?', '2. Kí ni ọmọbìnrin máa ń ṣe tí ó bá ń kí àgbà?', '3. Kọ ìkíni ìrọ̀lẹ́.');
  return note({
    name: 'Yoruba, JSS1, greetings at different times of day: board steps in Yoruba with tone marks, headings without minutes',
    reply: lesson('whiteboard', 'Ìkíni ní Àsìkò Ọ̀tọ̀ọ̀tọ̀', 'Yoruba', 'JSS1', [
      heading('Ìfáàrà', introSaid, 3000),
      write(intro, '', 5000),
      heading('Ìkíni Òwúrọ̀', 'Let us start with the morning.', 3000),
      write(morning1),
      write(morning2),
      write(reply1, 'Notice how the elder answers.'),
      highlight(bow, 'This is very important for every omoluabi.'),
      heading('Ìkíni Ọ̀sán àti Ìrọ̀lẹ́', '', 3000),
      write(afternoon),
      write(evening),
      write(night),
      heading('Ìgbéléwọ̀n', 'Now answer these questions in your exercise books.', 3000),
      write(test, '', 8000),
    ]),
    objectives: null,
    rows: [
      stage('Ìfáàrà', null, introSaid, intro),
      stage('Ìkíni Òwúrọ̀', null, morning1, morning2, reply1, bow),
      stage('Ìkíni Ọ̀sán àti Ìrọ̀lẹ́', null, afternoon, evening, night),
      stage('Ìgbéléwọ̀n', null, '1. Báwo ni o ṣe máa kí bàbá rẹ ní òwúrọ̀?', '2. Kí ni ọmọbìnrin máa ń ṣe tí ó bá ń kí àgbà?', '3. Kọ ìkíni ìrọ̀lẹ́.'),
    ],
  });
};

const discounts = (): CorpusNote => {
  const intro = 'Ask students what happens when their mothers buy many cartons of noodles from one wholesaler.';
  const trade = 'Trade discount is a reduction in the list price given by a wholesaler to a retailer who buys in bulk.';
  const tradeEx = 'List price ₦80,000; trade discount 15%: ₦80,000 × 15% = ₦12,000';
  const invoice = 'Invoice price = ₦80,000 − ₦12,000 = ₦68,000';
  const cash = 'Cash discount is given to a buyer who pays promptly, e.g. "2% within 14 days".';
  const cashSaid = 'Cash discount is worked on the invoice price, not the list price.';
  const classWork = 'A retailer buys goods listed at ₦150,000 less 10% trade discount and 5% cash discount for payment within 7 days. Find the amount paid.';
  const summary = 'Trade discount encourages bulk buying; cash discount encourages prompt payment.';
  return note({
    name: 'Commerce, SS1, trade and cash discount: board steps, capital headings with minutes after a dash, naira working and a LaTeX equation',
    looseTitles: true,
    reply: lesson('whiteboard', 'Trade Discount and Cash Discount', 'Commerce', 'SS1', [
      heading('INTRODUCTION - 5 mins', '', 2500),
      write(intro),
      heading('TRADE DISCOUNT - 10 mins', '', 2500),
      write(trade, 'Write this down.'),
      write(tradeEx),
      write(invoice, 'This is the amount on the invoice.'),
      heading('CASH DISCOUNT - 10 mins', '', 2500),
      write(cash, cashSaid),
      equation('68000 \\times 2\\% = 1360', 'If the retailer pays within 14 days he saves one thousand three hundred and sixty naira.', 6000),
      heading('CLASS WORK - 10 mins', '', 2500),
      write(classWork, '', 9000),
      heading('SUMMARY - 5 mins', '', 2500),
      highlight(summary),
    ]),
    objectives: null,
    rows: [
      stage('INTRODUCTION', 5, intro),
      stage('TRADE DISCOUNT', 10, trade, tradeEx, invoice),
      withEquation(stage('CASH DISCOUNT', 10, cash, cashSaid), '68000 × 2% = 1360'),
      stage('CLASS WORK', 10, classWork),
      stage('SUMMARY', 5, summary),
    ],
  });
};

const goodSamaritan = (): CorpusNote => {
  const verse = '"Love your neighbour as yourself." – Luke 10:27';
  const verseSaid = 'Say the memory verse after me three times.';
  const story1 = 'A man was going down from Jerusalem to Jericho and robbers attacked him.';
  const story2 = 'A priest and a Levite saw him and passed by on the other side.';
  const story3 = 'A Samaritan stopped, cleaned his wounds, carried him on his donkey to an inn and paid for his care.';
  const lesson1 = 'Help anyone in need, even if he is not from your tribe or church.';
  const lesson2 = 'Showing kindness is showing love for God.';
  const drama = 'Five pupils act the story: the traveller, two robbers, the priest and the Samaritan.';
  const dramaSaid = 'The rest of the class will watch and tell us who was a good neighbour.';
  const questions = lines('1. Who attacked the traveller?', '2. Who passed by without helping?', '3. How can you be a good Samaritan in your school?');
  return note({
    name: 'CRS, Primary 4, the Good Samaritan: board steps, a memory verse heading, minutes on one heading only',
    reply: lesson('whiteboard', 'The Parable of the Good Samaritan', 'Christian Religious Studies', 'Primary 4', [
      heading('Memory Verse', '', 3000),
      highlight(verse, verseSaid, 6000),
      heading('Story Time', 'Listen carefully to this story Jesus told.', 3000),
      write(story1),
      write(story2),
      write(story3),
      heading('Lessons from the Story'),
      write(lesson1),
      write(lesson2),
      heading('Drama (10 mins)'),
      write(drama, dramaSaid),
      heading('Questions'),
      write(questions, 'Raise your hand to answer.', 8000),
    ]),
    objectives: null,
    rows: [
      stage('Memory Verse', null, verse, verseSaid),
      stage('Story Time', null, story1, story2, story3),
      stage('Lessons from the Story', null, lesson1, lesson2),
      stage('Drama', 10, drama, dramaSaid),
      stage('Questions', null, '1. Who attacked the traveller?', '2. Who passed by without helping?', '3. How can you be a good Samaritan in your school?'),
    ],
  });
};

const mapScale = (): CorpusNote => {
  const before = 'Students can already identify conventional signs on a topographical map.';
  const types = 'Scales are shown as a statement (1 cm to 0.5 km), a representative fraction (1:50,000) or a linear scale.';
  const convert = 'RF 1:50,000 means 1 cm on the map represents 50,000 cm, that is 0.5 km, on the ground.';
  const convert2 = 'Statement to RF: 2 cm to 1 km → 2 cm : 100,000 cm → 1:50,000';
  const convertSaid = 'Always change both sides to centimetres first.';
  const measure = 'Use a thread along the road from Ikire to Gbongan, then lay it on the linear scale.';
  const measured = 'Map distance = 4.6 cm';
  const evaluation = 'Convert 1:25,000 to a statement scale and find the ground distance of 7 cm on it.';
  return note({
    name: 'Geography, SS3, map scale and distance: board steps, a previous-knowledge heading, minutes as "(8 min)", an equation with \\times',
    reply: lesson('whiteboard', 'Map Reading: Scale and Distance', 'Geography', 'SS3', [
      heading('Previous Knowledge', '', 2000),
      write(before, '', 4000),
      heading('Types of scale (8 min)', '', 2000),
      write(types),
      diagram('A linear scale bar marked 0, 1, 2, 3 km', 'This is the linear scale at the bottom of your map.'),
      heading('Converting scales (12 min)', '', 2000),
      write(convert),
      write(convert2, convertSaid),
      heading('Measuring distance on a map (12 min)', '', 2000),
      write(measure),
      write(measured),
      equation('4.6 \\times 0.5 = 2.3\\text{ km}', 'So the ground distance is two point three kilometres.'),
      heading('Evaluation (8 min)', '', 2000),
      write(evaluation),
    ]),
    objectives: null,
    rows: [
      stage('Types of scale', 8, types, 'A linear scale bar marked 0, 1, 2, 3 km'),
      stage('Converting scales', 12, convert, convert2, convertSaid),
      withEquation(stage('Measuring distance on a map', 12, measure, measured), '4.6 × 0.5 = 2.3 km'),
      stage('Evaluation', 8, evaluation),
    ],
    inNoRow: [before],
  });
};

const elasticity = (): CorpusNote => {
  const intro = 'When the price of garri rose from ₦1,000 to ₦1,100 a paint bucket, Mama Nkechi bought fewer buckets.';
  const meaning = 'Price elasticity of demand measures how much quantity demanded responds to a change in price.';
  const example1 = 'Price rises from ₦1,000 to ₦1,100: %ΔP = 100 ÷ 1,000 × 100 = 10%';
  const example2 = 'Quantity falls from 50 to 40 buckets: %ΔQ = −10 ÷ 50 × 100 = −20%';
  const result = 'PED = 2 (ignoring the minus sign), so demand is elastic.';
  const types = lines('• Elastic: PED > 1', '• Inelastic: PED < 1', '• Unitary: PED = 1', '• Perfectly inelastic: PED = 0');
  const conclusion = 'Sellers of goods with elastic demand should be careful before raising prices.';
  return note({
    name: 'Economics, SS2, price elasticity of demand: board steps, headings whose `duration` is five minutes in milliseconds, two equations',
    reply: lesson('whiteboard', 'Price Elasticity of Demand', 'Economics', 'SS2', [
      heading('Introduction', '', 300000),
      write(intro, 'Why did she buy fewer?', 300000),
      heading('Meaning and Formula', '', 600000),
      write(meaning),
      equation('PED = \\%\\Delta Q \\div \\%\\Delta P', 'Percentage change in quantity divided by percentage change in price.', 600000),
      heading('Worked Example', '', 600000),
      write(example1),
      write(example2),
      equation('PED = (-20\\%) \\div (10\\%) = -2', '', 600000),
      write(result),
      heading('Types of Elasticity', '', 600000),
      write(types),
      heading('Conclusion', '', 300000),
      write(conclusion),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, intro, 'Why did she buy fewer?'),
      withEquation(stage('Meaning and Formula', null, meaning, 'Percentage change in quantity divided by percentage change in price.'), 'PED = %ΔQ ÷ %ΔP'),
      withEquation(stage('Worked Example', null, example1, example2, result), 'PED = (-20%) ÷ (10%) = -2'),
      stage('Types of Elasticity', null, '• Elastic: PED > 1', '• Inelastic: PED < 1', '• Unitary: PED = 1', '• Perfectly inelastic: PED = 0'),
      stage('Conclusion', null, conclusion),
    ],
  });
};

const hausaHooked = (): CorpusNote => {
  const intro = 'Malami zai rubuta haruffa a, b, d, k a allo ya tambayi ɗalibai su karanta.';
  const b = 'ɓ – ɓera (rat), ɓaure (fig tree)';
  const d = 'ɗ – ɗaki (room), ɗan’uwa (brother)';
  const k = 'ƙ – ƙwai (egg), ƙofa (door)';
  const y = 'ƴ – ƴaƴa (children)';
  const hookSaid = 'Listen to the difference: bera is not ɓera.';
  const words = 'Pupils copy and read: ɓarawo, ɗinki, ƙasa, ƙarfe, ƴan mata.';
  const test = lines('1. Rubuta kalmomi biyu masu ɗ.', '2. Karanta: ƙofa, ɓera, ɗaki.');
  return note({
    name: 'Hausa, Primary 5, hooked letters: board steps in Hausa with ɓ ɗ ƙ ƴ, minutes in brackets on every heading',
    reply: lesson('whiteboard', 'Haruffan Hausa Masu Ƙugiya', 'Hausa', 'Primary 5', [
      heading('Gabatarwa (5 mins)', 'Sannu da zuwa. Today we learn the hooked letters.', 3000),
      write(intro),
      heading('Haruffa masu ƙugiya (15 mins)'),
      write(b, hookSaid),
      write(d),
      write(k),
      write(y),
      heading('Kalmomi (10 mins)'),
      write(words),
      heading('Tambayoyi (10 mins)'),
      write(test),
    ]),
    objectives: null,
    rows: [
      stage('Gabatarwa', 5, 'Sannu da zuwa. Today we learn the hooked letters.', intro),
      stage('Haruffa masu ƙugiya', 15, b, hookSaid, d, k, y),
      stage('Kalmomi', 10, words),
      stage('Tambayoyi', 10, '1. Rubuta kalmomi biyu masu ɗ.', '2. Karanta: ƙofa, ɓera, ɗaki.'),
    ],
  });
};

const noteValues = (): CorpusNote => {
  const recap = 'Ask pupils to name the lines and spaces of the treble staff: E G B D F and F A C E.';
  const values = 'Semibreve = 4 beats, minim = 2 beats, crotchet = 1 beat, quaver = ½ beat.';
  const tree = 'A note tree: one semibreve at the top, two minims, four crotchets, eight quavers';
  const time = '2/4 = two crotchet beats in a bar; 3/4 = three crotchet beats; 4/4 = four crotchet beats (common time, C).';
  const timeSaid = 'The top number tells how many beats; the bottom number tells the kind of beat.';
  const clap = 'Clap and say "ta ta ti-ti ta" in 4/4, then play it on the table with a pencil.';
  const exercise = 'Put bar lines in this rhythm written in 3/4: crotchet crotchet crotchet | minim crotchet | dotted minim.';
  return note({
    name: 'Music, JSS2, note values and time signatures: board steps with a diagram, a recap heading with minutes, one heading without',
    reply: lesson('whiteboard', 'Note Values and Time Signatures', 'Music', 'JSS2', [
      heading('Recap of last lesson (3 mins)'),
      write(recap),
      heading('Note values (10 mins)'),
      write(values),
      diagram(tree, 'Each row adds up to the same time.', 8000),
      equation('1 semibreve = 2 minims = 4 crotchets = 8 quavers'),
      heading('Time signatures (10 mins)'),
      write(time, timeSaid),
      heading('Clapping practice'),
      write(clap, 'Everybody together. One, two, three, four!'),
      heading('Exercise (5 mins)'),
      write(exercise),
    ]),
    objectives: null,
    rows: [
      stage('Recap of last lesson', 3, recap),
      withEquation(stage('Note values', 10, values, tree, 'Each row adds up to the same time.'), '1 semibreve = 2 minims = 4 crotchets = 8 quavers'),
      stage('Time signatures', 10, time, timeSaid),
      stage('Clapping practice', null, clap, 'Everybody together. One, two, three, four!'),
      stage('Exercise', 5, exercise),
    ],
  });
};

const figuresOfSpeech = (): CorpusNote => {
  const intro = 'Introduction (5 mins): Teacher reads "The wind whispered through the palm trees" and asks students if wind can really whisper.';
  const simile = 'Simile (8 mins): a comparison using "like" or "as", e.g. "Her voice is as sweet as honey."';
  const metaphor = 'Metaphor (8 mins): a direct comparison without "like" or "as", e.g. "My father is a lion."';
  const personification = 'Personification (8 mins): giving human qualities to things, e.g. "The sun smiled on the farmers."';
  const exercise = 'Exercise (11 mins): Name the figure of speech: (a) The classroom was a zoo. (b) He runs like a cheetah. (c) The car coughed and died.';
  return note({
    name: 'Literature-in-English, JSS3, figures of speech: board steps without headings, each write step one stage with its name and minutes before a colon',
    reply: lesson('whiteboard', 'Figures of Speech: Simile, Metaphor and Personification', 'Literature-in-English', 'JSS3', [
      write(intro, 'Can the wind whisper?', 5000),
      write(simile, 'Look for like or as.', 5000),
      write(metaphor, '', 5000),
      write(personification, '', 5000),
      highlight(exercise, 'Write your answers in your notebooks.', 7000),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Teacher reads "The wind whispered through the palm trees" and asks students if wind can really whisper.', 'Can the wind whisper?'),
      stage('Simile', 8, 'a comparison using "like" or "as", e.g. "Her voice is as sweet as honey."', 'Look for like or as.'),
      stage('Metaphor', 8, 'a direct comparison without "like" or "as", e.g. "My father is a lion."'),
      stage('Personification', 8, 'giving human qualities to things, e.g. "The sun smiled on the farmers."'),
      stage('Exercise', 11, 'Name the figure of speech: (a) The classroom was a zoo. (b) He runs like a cheetah. (c) The car coughed and died.', 'Write your answers in your notebooks.'),
    ],
  });
};

export const BOARD_NOTES_27: CorpusNote[] = [depreciation(), yorubaGreetings(), discounts(), goodSamaritan(), mapScale(), elasticity(), hausaHooked(), noteValues(), figuresOfSpeech()];
