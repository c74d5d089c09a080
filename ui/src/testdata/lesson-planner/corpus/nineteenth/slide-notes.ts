// Lesson notes carried as the teaching assistant's slideshows and narrated lessons, in languages, arts,
// humanities and the practical subjects, Primary 1 to SS3. They were written by hand without a look at how the
// planner reads an answer, each with what a teacher wants from it, and are kept as a regression set.

import { lesson, note, numbered, segment, slide, stage, withEquation, type CorpusNote } from '../kit';

export const SLIDE_NOTES_19: CorpusNote[] = [
  note({
    name: 'Government, SS2, federalism: slides titled with "(n min)", objectives as the first slide\'s bullets, an assignment slide',
    reply: lesson('slideshow', 'Federalism in Nigeria', 'Government', 'SS2', [
      slide('Learning Objectives', 'At the end of the lesson, students should be able to:', ['define federalism', 'state four features of federalism', 'explain two reasons Nigeria adopted a federal system'], 'Read the objectives aloud.'),
      slide('Introduction (5 min)', 'Nigeria has 36 states and the FCT, each with its own governor and House of Assembly.', [], 'Ask: who makes the laws for Lagos State, and who makes the laws for the whole country?'),
      slide('Meaning of Federalism (10 min)', 'Federalism is a system of government in which powers are shared by the constitution between a central government and the component units.', [
        'Exclusive list – central government only (defence, currency, foreign affairs)',
        'Concurrent list – both levels (education, health, agriculture)',
        'Residual matters – states only (chieftaincy matters)',
      ]),
      slide('Features of Federalism (10 min)', '', ['A written and rigid constitution', 'Division of powers', 'Supremacy of the constitution', 'Bicameral legislature', 'Independent judiciary']),
      slide('Why Nigeria Adopted Federalism (8 min)', 'The size of the country, the diversity of its ethnic groups and religions, and the fear of domination by the majority.', [], 'Link this to the Lyttleton Constitution of 1954.'),
      slide('Evaluation (7 min)', '1. What is federalism?\n2. Mention three items on the exclusive list.'),
      slide('Assignment', 'Compare federalism with a unitary system of government in not more than one page.'),
    ]),
    objectives: numbered('define federalism', 'state four features of federalism', 'explain two reasons Nigeria adopted a federal system'),
    rows: [
      stage('Introduction', 5, 'Nigeria has 36 states and the FCT, each with its own governor and House of Assembly.', 'Ask: who makes the laws for Lagos State, and who makes the laws for the whole country?'),
      stage('Meaning of Federalism', 10, 'Federalism is a system of government in which powers are shared by the constitution between a central government and the component units.', 'Exclusive list – central government only (defence, currency, foreign affairs)', 'Concurrent list – both levels (education, health, agriculture)', 'Residual matters – states only (chieftaincy matters)'),
      stage('Features of Federalism', 10, 'A written and rigid constitution', 'Division of powers', 'Supremacy of the constitution', 'Bicameral legislature', 'Independent judiciary'),
      stage('Why Nigeria Adopted Federalism', 8, 'The size of the country, the diversity of its ethnic groups and religions, and the fear of domination by the majority.', 'Link this to the Lyttleton Constitution of 1954.'),
      stage('Evaluation', 7, 'What is federalism?', 'Mention three items on the exclusive list.'),
    ],
    inNoRow: ['At the end of the lesson, students should be able to:', 'Compare federalism with a unitary system of government in not more than one page.'],
  }),

  note({
    name: 'Economics, SS1, price elasticity of demand: a fenced slideshow with chatter after it, LaTeX equations with % and ÷, no minutes',
    reply: '```json\n' + String.raw`{
  "title": "Price Elasticity of Demand",
  "subject": "Economics",
  "classLevel": "SS1",
  "mode": "slideshow",
  "slides": [
    {"title": "What is Elasticity?", "body": "Price elasticity of demand (PED) measures how much the quantity demanded of a good responds to a change in its price.", "bullets": [], "equation": "", "narration": "Start with the price of a loaf of bread going up from ₦1,000 to ₦1,200.", "duration": 6000},
    {"title": "The Formula", "body": "PED = percentage change in quantity demanded ÷ percentage change in price", "bullets": [], "equation": "\\text{PED} = \\%\\Delta Q \\div \\%\\Delta P", "narration": "", "duration": 6000},
    {"title": "Worked Example", "body": "The price of a loaf rises from ₦1,000 to ₦1,200; quantity demanded falls from 500 to 400 loaves.", "bullets": ["%ΔP = (1,200 − 1,000) ÷ 1,000 × 100 = 20%", "%ΔQ = (400 − 500) ÷ 500 × 100 = −20%", "PED = −20% ÷ 20% = −1 (unitary)"], "equation": "\\text{PED} = -20\\% \\div 20\\% = -1", "narration": "Work it on the board step by step.", "duration": 8000},
    {"title": "Types of Elasticity", "body": "", "bullets": ["Elastic: |PED| > 1", "Inelastic: |PED| < 1", "Unitary: |PED| = 1", "Perfectly inelastic: PED = 0 (e.g. salt)"], "equation": "", "narration": "", "duration": 6000},
    {"title": "Class Exercise", "body": "If the price of garri rises by 10% and the quantity demanded falls by 25%, calculate the PED and say whether demand is elastic.", "bullets": [], "equation": "", "narration": "", "duration": 6000}
  ]
}` + '\n```\n\nThis slideshow takes the students from the meaning of elasticity to a full calculation. Let me know if you want more exercises!',
    objectives: null,
    rows: [
      stage('What is Elasticity?', null, 'Price elasticity of demand (PED) measures how much the quantity demanded of a good responds to a change in its price.', 'Start with the price of a loaf of bread going up from ₦1,000 to ₦1,200.'),
      withEquation(stage('The Formula', null, 'PED = percentage change in quantity demanded ÷ percentage change in price'), 'PED = %ΔQ ÷ %ΔP'),
      withEquation(stage('Worked Example', null, 'The price of a loaf rises from ₦1,000 to ₦1,200; quantity demanded falls from 500 to 400 loaves.', '%ΔP = (1,200 − 1,000) ÷ 1,000 × 100 = 20%', '%ΔQ = (400 − 500) ÷ 500 × 100 = −20%', 'PED = −20% ÷ 20% = −1 (unitary)'), 'PED = -20% ÷ 20% = -1'),
      stage('Types of Elasticity', null, 'Elastic: |PED| > 1', 'Inelastic: |PED| < 1', 'Unitary: |PED| = 1', 'Perfectly inelastic: PED = 0 (e.g. salt)'),
      stage('Class Exercise', null, 'If the price of garri rises by 10% and the quantity demanded falls by 25%, calculate the PED and say whether demand is elastic.'),
    ],
  }),

  note({
    name: 'Literature in English, SS3, themes in The Lion and the Jewel: narrated segments without titles, named by their visuals',
    reply: lesson('narrated', 'Themes in The Lion and the Jewel', 'Literature in English', 'SS3', [
      segment('Title card: The Lion and the Jewel by Wole Soyinka', 'Today we look at the main themes of the play, which is set in the village of Ilujinle.', ['The play was first performed in 1959', 'It is in three parts: Morning, Noon and Night'], ['Ilujinle']),
      segment('Picture of Lakunle in his old English suit beside Sidi', 'Lakunle wants to modernise Ilujinle, but he refuses to pay the bride price.', ['Theme: tradition versus modernity', 'Lakunle calls the bride price a savage custom'], ['bride price']),
      segment('Baroka wrestling in his bedroom, a map of the village behind him', 'Baroka, the Bale, uses cunning to stop the railway and to win Sidi.', ['Theme: cunning and power', 'The surveyor was bribed to turn the railway away from Ilujinle'], ['Bale']),
      segment('Sidi holding the magazine with her photographs', "Sidi's pride in her beauty grows after the stranger's photographs are printed.", ['Theme: vanity and the place of women']),
      segment('Question board', 'Which man do you think stands for the future of Ilujinle, and why?', ['Write one paragraph on the theme of tradition versus modernity.']),
    ]),
    objectives: null,
    rows: [
      stage('Title card: The Lion and the Jewel by Wole Soyinka', null, 'Today we look at the main themes of the play, which is set in the village of Ilujinle.', 'The play was first performed in 1959', 'It is in three parts: Morning, Noon and Night'),
      stage('Picture of Lakunle in his old English suit beside Sidi', null, 'Lakunle wants to modernise Ilujinle, but he refuses to pay the bride price.', 'Theme: tradition versus modernity', 'Lakunle calls the bride price a savage custom'),
      stage('Baroka wrestling in his bedroom, a map of the village behind him', null, 'Baroka, the Bale, uses cunning to stop the railway and to win Sidi.', 'Theme: cunning and power', 'The surveyor was bribed to turn the railway away from Ilujinle'),
      stage('Sidi holding the magazine with her photographs', null, "Sidi's pride in her beauty grows after the stranger's photographs are printed.", 'Theme: vanity and the place of women'),
      stage('Question board', null, 'Which man do you think stands for the future of Ilujinle, and why?', 'Write one paragraph on the theme of tradition versus modernity.'),
    ],
  }),

  note({
    name: 'Social Studies, Primary 5, our culture: narrated segments each with a title key of its own, one segment to a line, a sentence before the JSON',
    reply: `Here is the narrated lesson for Primary 5 Social Studies:
{"title":"Our Culture","subject":"Social Studies","classLevel":"Primary 5","mode":"narrated","segments":[
{"title":"What is culture?","visual":"Pictures of Yoruba, Igbo and Hausa people in traditional dress","narration":"Culture is the total way of life of a people. It is learned and passed from parents to children.","keyPoints":["Culture is learned, shared and passed on"],"highlightTerms":["culture"],"duration":8000},
{"title":"Components of culture","visual":"A chart with food, dress, language, music and religion","narration":"Culture has things we can touch and things we cannot touch.","keyPoints":["Material culture: pounded yam, agbada, the talking drum","Non-material culture: beliefs, language, greetings, festivals"],"highlightTerms":["material","non-material"],"duration":8000},
{"title":"Festivals in Nigeria","visual":"Photos of the Argungu fishing festival, the New Yam festival and the Osun-Osogbo festival","narration":"The Argungu festival is held in Kebbi State, the New Yam festival among the Igbo and the Osun-Osogbo festival among the Yoruba.","keyPoints":["Festivals bring people together","They show our dress, music and food"],"highlightTerms":[],"duration":8000},
{"title":"Let us check","visual":"Quiz card","narration":"Mention two material and two non-material parts of culture.","keyPoints":[],"highlightTerms":[],"duration":6000}
]}`,
    objectives: null,
    rows: [
      stage('What is culture?', null, 'Culture is the total way of life of a people. It is learned and passed from parents to children.', 'Culture is learned, shared and passed on'),
      stage('Components of culture', null, 'Culture has things we can touch and things we cannot touch.', 'Material culture: pounded yam, agbada, the talking drum', 'Non-material culture: beliefs, language, greetings, festivals'),
      stage('Festivals in Nigeria', null, 'The Argungu festival is held in Kebbi State, the New Yam festival among the Igbo and the Osun-Osogbo festival among the Yoruba.', 'Festivals bring people together', 'They show our dress, music and food'),
      stage('Let us check', null, 'Mention two material and two non-material parts of culture.'),
    ],
  }),

  note({
    name: 'Commerce, SS1, channels of distribution: slides titled "Slide n – name (n mins)", arrows in bullets, a LaTeX price build-up',
    reply: String.raw`{
  "title": "Channels of Distribution",
  "subject": "Commerce",
  "classLevel": "SS1",
  "mode": "slideshow",
  "slides": [
    {
      "title": "Slide 1 – Introduction (5 mins)",
      "body": "How does a carton of noodles get from the factory in Lagos to the kiosk on your street?",
      "bullets": [],
      "narration": "Let two or three students answer."
    },
    {
      "title": "Slide 2 – Meaning of Channels of Distribution (5 mins)",
      "body": "A channel of distribution is the route goods take from the producer to the final consumer.",
      "bullets": []
    },
    {
      "title": "Slide 3 – Types of Channels (15 mins)",
      "body": "",
      "bullets": ["Manufacturer → Consumer", "Manufacturer → Retailer → Consumer", "Manufacturer → Wholesaler → Retailer → Consumer", "Manufacturer → Agent → Wholesaler → Retailer → Consumer"]
    },
    {
      "title": "Slide 4 – Price Build-up (10 mins)",
      "body": "A carton costs ₦6,000 at the factory.",
      "bullets": ["Wholesaler adds 10%: ₦6,000 + ₦600 = ₦6,600", "Retailer adds 15%: ₦6,600 + ₦990 = ₦7,590"],
      "equation": "6000 \\times 1.10 \\times 1.15 = 7590"
    },
    {
      "title": "Slide 5 – Evaluation (5 mins)",
      "body": "Draw the longest channel and state two functions of the wholesaler.",
      "bullets": []
    }
  ]
}`,
    objectives: null,
    rows: [
      stage('Introduction', 5, 'How does a carton of noodles get from the factory in Lagos to the kiosk on your street?', 'Let two or three students answer.'),
      stage('Meaning of Channels of Distribution', 5, 'A channel of distribution is the route goods take from the producer to the final consumer.'),
      stage('Types of Channels', 15, 'Manufacturer → Consumer', 'Manufacturer → Retailer → Consumer', 'Manufacturer → Wholesaler → Retailer → Consumer', 'Manufacturer → Agent → Wholesaler → Retailer → Consumer'),
      withEquation(stage('Price Build-up', 10, 'A carton costs ₦6,000 at the factory.', 'Wholesaler adds 10%: ₦6,000 + ₦600 = ₦6,600', 'Retailer adds 15%: ₦6,600 + ₦990 = ₦7,590'), '6000 × 1.10 × 1.15 = 7590'),
      stage('Evaluation', 5, 'Draw the longest channel and state two functions of the wholesaler.'),
    ],
  }),

  note({
    name: 'Civic Education, JSS2, honesty: slides, some titled with "(10 minutes)", others untimed, a minute figure only inside a narration',
    reply: lesson('slideshow', 'Honesty', 'Civic Education', 'JSS2', [
      slide('Introduction', 'Have you ever found money that was not yours? What did you do?', [], 'Spend about 5 minutes letting students share their stories.'),
      slide('Meaning of Honesty (10 minutes)', 'Honesty is the act of being truthful, fair and sincere in what we say and do.', ['An honest person does not lie, cheat or steal']),
      slide('Story: The Honest Bus Conductor', 'A conductor in Ibadan found a bag with ₦250,000 in his bus and returned it to the owner.', [], 'Ask: what would you have done?'),
      slide('Benefits of Honesty (10 minutes)', '', ['It builds trust', 'It earns respect and good name', 'It reduces corruption in society', 'It brings peace of mind']),
      slide('Class Activity', 'In groups of five, act a short play on honesty in the market.'),
      slide('Summary', 'A good name is better than riches (Proverbs 22:1).'),
    ]),
    objectives: null,
    rows: [
      stage('Introduction', null, 'Have you ever found money that was not yours? What did you do?', 'Spend about 5 minutes letting students share their stories.'),
      stage('Meaning of Honesty', 10, 'Honesty is the act of being truthful, fair and sincere in what we say and do.', 'An honest person does not lie, cheat or steal'),
      stage('Story: The Honest Bus Conductor', null, 'A conductor in Ibadan found a bag with ₦250,000 in his bus and returned it to the owner.', 'Ask: what would you have done?'),
      stage('Benefits of Honesty', 10, 'It builds trust', 'It earns respect and good name', 'It reduces corruption in society', 'It brings peace of mind'),
      stage('Class Activity', null, 'In groups of five, act a short play on honesty in the market.'),
      stage('Summary', null, 'A good name is better than riches (Proverbs 22:1).'),
    ],
  }),

  note({
    name: 'French, JSS1, se présenter: narrated segments with a title and a "time" of their own ("5 min"), French key points with accents',
    reply: `{
  "title": "Se présenter",
  "subject": "French",
  "classLevel": "JSS1",
  "mode": "narrated",
  "segments": [
    {
      "title": "Les salutations",
      "time": "5 min",
      "visual": "Two pupils shaking hands in front of the class",
      "narration": "Bonjour la classe ! Je m'appelle Madame Okafor. Répétez : Bonjour !",
      "keyPoints": ["Bonjour – good morning", "Bonsoir – good evening", "Au revoir – goodbye", "Salut – hi (to friends)"],
      "highlightTerms": ["Bonjour"],
      "duration": 8000
    },
    {
      "title": "Se présenter",
      "time": "15 min",
      "visual": "A name card: Chidi, 12 ans, Enugu",
      "narration": "To present yourself, say your name, your age and where you live.",
      "keyPoints": ["Je m'appelle Chidi.", "J'ai douze ans.", "J'habite à Enugu.", "Je suis nigérian / nigériane."],
      "highlightTerms": ["Je m'appelle", "J'habite"],
      "duration": 8000
    },
    {
      "title": "Dialogue en paires",
      "time": "12 min",
      "visual": "Dialogue on the board",
      "narration": "Work in pairs: one asks, the other answers, then change.",
      "keyPoints": ["— Comment tu t'appelles ? — Je m'appelle Amina.", "— Tu as quel âge ? — J'ai onze ans."],
      "highlightTerms": [],
      "duration": 8000
    },
    {
      "title": "Évaluation",
      "time": "8 min",
      "visual": "Three questions on the board",
      "narration": "Answer in French, in full sentences.",
      "keyPoints": ["Comment tu t'appelles ?", "Quel âge as-tu ?", "Où habites-tu ?"],
      "highlightTerms": [],
      "duration": 8000
    }
  ]
}`,
    objectives: null,
    rows: [
      stage('Les salutations', 5, "Bonjour la classe ! Je m'appelle Madame Okafor. Répétez : Bonjour !", 'Bonjour – good morning', 'Bonsoir – good evening', 'Au revoir – goodbye', 'Salut – hi (to friends)'),
      stage('Se présenter', 15, 'To present yourself, say your name, your age and where you live.', "Je m'appelle Chidi.", "J'ai douze ans.", "J'habite à Enugu.", 'Je suis nigérian / nigériane.'),
      stage('Dialogue en paires', 12, 'Work in pairs: one asks, the other answers, then change.', "— Comment tu t'appelles ? — Je m'appelle Amina.", '— Tu as quel âge ? — J\'ai onze ans.'),
      stage('Évaluation', 8, 'Answer in French, in full sentences.', "Comment tu t'appelles ?", 'Quel âge as-tu ?', 'Où habites-tu ?'),
    ],
  }),

  note({
    name: 'Home Economics, JSS3, cooking jollof rice: a double period of 80 minutes given on a details slide, an untimed ingredients slide, naira costing',
    reply: lesson('slideshow', 'Practical: Cooking Jollof Rice', 'Home Economics', 'JSS3', [
      slide('Lesson Details', 'Class: JSS3 | Duration: 80 minutes (double period) | Teacher: Mrs. Adebayo'),
      slide('Ingredients', 'For six plates:', ['3 cups of long-grain parboiled rice', '5 fresh tomatoes, 3 tatashe and 2 scotch bonnet peppers', '2 bulbs of onion', '½ cup of groundnut oil', '2 seasoning cubes, salt, thyme, curry and bay leaves', '1 litre of chicken stock']),
      slide('Costing (10 mins)', '', ['Rice, 3 cups = ₦2,400', 'Tomatoes and peppers = ₦1,500', 'Oil, onions and spices = ₦1,300', 'Total = ₦5,200 ÷ 6 plates ≈ ₦867 per plate']),
      slide('Method (40 mins)', '1. Parboil the rice for 10 minutes and rinse it.\n2. Blend the tomatoes, tatashe, pepper and onion; fry the paste in oil for 15 minutes.\n3. Add the stock, seasoning and rice; cover and cook on low heat until soft.', [], 'Groups of four cook at the stoves while the teacher moves round.'),
      slide('Serving and Hygiene (15 mins)', '', ['Serve hot with fried plantain and coleslaw', 'Wash all utensils and wipe the work tables']),
      slide('Evaluation (10 mins)', 'Why is the rice parboiled before cooking? State two safety rules in the kitchen.'),
    ]),
    chosen: 80,
    objectives: null,
    rows: [
      stage('Ingredients', null, 'For six plates:', '3 cups of long-grain parboiled rice', '5 fresh tomatoes, 3 tatashe and 2 scotch bonnet peppers', '2 bulbs of onion', '½ cup of groundnut oil', '2 seasoning cubes, salt, thyme, curry and bay leaves', '1 litre of chicken stock'),
      stage('Costing', 10, 'Rice, 3 cups = ₦2,400', 'Tomatoes and peppers = ₦1,500', 'Oil, onions and spices = ₦1,300', 'Total = ₦5,200 ÷ 6 plates ≈ ₦867 per plate'),
      stage('Method', 40, 'Parboil the rice for 10 minutes and rinse it.', 'Blend the tomatoes, tatashe, pepper and onion; fry the paste in oil for 15 minutes.', 'Add the stock, seasoning and rice; cover and cook on low heat until soft.', 'Groups of four cook at the stoves while the teacher moves round.'),
      stage('Serving and Hygiene', 15, 'Serve hot with fried plantain and coleslaw', 'Wash all utensils and wipe the work tables'),
      stage('Evaluation', 10, 'Why is the rice parboiled before cooking? State two safety rules in the kitchen.'),
    ],
    inNoRow: ['Class: JSS3 | Duration: 80 minutes (double period) | Teacher: Mrs. Adebayo'],
  }),

  note({
    name: 'Music, JSS2, Nigerian traditional instruments: compact slides with a "minutes" number of their own, instrument names with tone marks, a references slide',
    reply: `{"title":"Nigerian Traditional Instruments","subject":"Music","classLevel":"JSS2","mode":"slideshow","slides":[
{"title":"Introduction","minutes":5,"body":"Listen to a recording of the dùndún talking drum and the ṣẹ̀kẹ̀rẹ̀.","bullets":[],"narration":"Ask: which of these instruments have you seen at a naming ceremony?"},
{"title":"Idiophones","minutes":8,"body":"Instruments that sound by themselves when they are struck or shaken.","bullets":["Ṣẹ̀kẹ̀rẹ̀ (Yoruba)","Ogene (Igbo)","Ekwe – slit drum (Igbo)"]},
{"title":"Membranophones","minutes":8,"body":"Instruments with a skin stretched over a frame or a pot.","bullets":["Dùndún – talking drum (Yoruba)","Bàtá (Yoruba)","Kalangu (Hausa)"]},
{"title":"Aerophones and Chordophones","minutes":10,"body":"Wind and string instruments.","bullets":["Kakaki – long trumpet (Hausa)","Algaita (Hausa)","Gòge – one-string fiddle (Hausa)","Molo – three-string lute (Hausa)"]},
{"title":"Evaluation","minutes":9,"body":"Classify these instruments: ogene, kakaki, gòge, dùndún.","bullets":[]},
{"title":"References","body":"Okafor, R. C. (2005). Music in Nigerian Society. Cultural and Creative Arts for JSS 2, pages 40–46.","bullets":[]}
]}`,
    objectives: null,
    rows: [
      stage('Introduction', 5, 'Listen to a recording of the dùndún talking drum and the ṣẹ̀kẹ̀rẹ̀.', 'Ask: which of these instruments have you seen at a naming ceremony?'),
      stage('Idiophones', 8, 'Instruments that sound by themselves when they are struck or shaken.', 'Ṣẹ̀kẹ̀rẹ̀ (Yoruba)', 'Ogene (Igbo)', 'Ekwe – slit drum (Igbo)'),
      stage('Membranophones', 8, 'Instruments with a skin stretched over a frame or a pot.', 'Dùndún – talking drum (Yoruba)', 'Bàtá (Yoruba)', 'Kalangu (Hausa)'),
      stage('Aerophones and Chordophones', 10, 'Wind and string instruments.', 'Kakaki – long trumpet (Hausa)', 'Algaita (Hausa)', 'Gòge – one-string fiddle (Hausa)', 'Molo – three-string lute (Hausa)'),
      stage('Evaluation', 9, 'Classify these instruments: ogene, kakaki, gòge, dùndún.'),
    ],
    inNoRow: ['Okafor, R. C. (2005). Music in Nigerian Society. Cultural and Creative Arts for JSS 2, pages 40–46.'],
  }),

  note({
    name: 'Yoruba, SS2, ìsọ̀rí ọ̀rọ̀: narrated segments in Yoruba with titles, the objectives as a first segment\'s key points, the assignment as a last segment',
    reply: lesson('narrated', 'Ìsọ̀rí Ọ̀rọ̀', 'Yoruba', 'SS2', [
      { title: 'Àfojúsùn Ẹ̀kọ́', ...segment('List on the board', 'Ní òpin ẹ̀kọ́ yìí, akẹ́kọ̀ọ́ yóò lè:', ['dá ọ̀rọ̀ orúkọ mọ̀ nínú gbólóhùn', 'dá ọ̀rọ̀ ìṣe mọ̀ nínú gbólóhùn', 'lo ọ̀rọ̀ àpèjúwe dáadáa']) },
      { title: 'Ọ̀rọ̀ Orúkọ', ...segment('Chart: Adé, ilé, ajá, Èkó', 'Ọ̀rọ̀ orúkọ ni ọ̀rọ̀ tí a fi ń pe ènìyàn, ẹranko, ibì kan tàbí nǹkan.', ['Àpẹẹrẹ: Adé, ilé, ajá, Èkó'], ['ọ̀rọ̀ orúkọ']) },
      { title: 'Ọ̀rọ̀ Ìṣe', ...segment('Students acting: jẹun, sáré, kọrin', 'Ọ̀rọ̀ ìṣe ni ọ̀rọ̀ tí ó ń sọ ohun tí olùwà ṣe.', ['Adé jẹun.', 'Àwọn ọmọ sáré lọ sí ilé-ìwé.'], ['ọ̀rọ̀ ìṣe']) },
      { title: 'Ọ̀rọ̀ Àpèjúwe', ...segment('Pictures of a tall man and a red car', 'Ọ̀rọ̀ àpèjúwe ń ṣàpèjúwe ọ̀rọ̀ orúkọ.', ['ọkùnrin gíga', 'ọkọ̀ pupa']) },
      { title: 'Ìgbéléwọ̀n', ...segment('Sentences on the board', 'Tọ́ka sí ọ̀rọ̀ orúkọ àti ọ̀rọ̀ ìṣe nínú gbólóhùn yìí: Ìyá sè ẹ̀wà.') },
      { title: 'Iṣẹ́ Àṣetiléwá', ...segment('Homework card', 'Kọ gbólóhùn márùn-ún tí ó ní ọ̀rọ̀ àpèjúwe.') },
    ]),
    objectives: numbered('dá ọ̀rọ̀ orúkọ mọ̀ nínú gbólóhùn', 'dá ọ̀rọ̀ ìṣe mọ̀ nínú gbólóhùn', 'lo ọ̀rọ̀ àpèjúwe dáadáa'),
    rows: [
      stage('Ọ̀rọ̀ Orúkọ', null, 'Ọ̀rọ̀ orúkọ ni ọ̀rọ̀ tí a fi ń pe ènìyàn, ẹranko, ibì kan tàbí nǹkan.', 'Àpẹẹrẹ: Adé, ilé, ajá, Èkó'),
      stage('Ọ̀rọ̀ Ìṣe', null, 'Ọ̀rọ̀ ìṣe ni ọ̀rọ̀ tí ó ń sọ ohun tí olùwà ṣe.', 'Adé jẹun.', 'Àwọn ọmọ sáré lọ sí ilé-ìwé.'),
      stage('Ọ̀rọ̀ Àpèjúwe', null, 'Ọ̀rọ̀ àpèjúwe ń ṣàpèjúwe ọ̀rọ̀ orúkọ.', 'ọkùnrin gíga', 'ọkọ̀ pupa'),
      stage('Ìgbéléwọ̀n', null, 'Tọ́ka sí ọ̀rọ̀ orúkọ àti ọ̀rọ̀ ìṣe nínú gbólóhùn yìí: Ìyá sè ẹ̀wà.'),
    ],
    inNoRow: ['Ní òpin ẹ̀kọ́ yìí, akẹ́kọ̀ọ́ yóò lè:', 'Kọ gbólóhùn márùn-ún tí ó ní ọ̀rọ̀ àpèjúwe.'],
  }),
];
