/*
 * Holds the demo school's fixed content as constexpr tables of subjects, topics, sample questions
 * and default settings, plus small functions that turn a demo student or a subject into the
 * strings the database stores. The seeding code reads the tables through the four span accessors
 * at the end and inserts the rows in table order, so the order of rows here is part of the data.
 * Topic ids are built from a topic's position within its subject's run of rows, and the questions
 * name their topics by those built ids, so the topic and question tables must be kept in step. The
 * name helpers build each demo student's full name, login name and account id, and each subject's
 * description text, from fields held in the tables; none of them keeps any state between calls.
 */
#include "db/seed_data.h"

#include <cctype>
#include <string_view>

namespace orvane::seed_data {

// The seed stores this one string in both the students row and the matching users row, so a
// student's two full names are built the same way: the first name, one space, then the surname.
std::string full_name(const DemoStudent& student) {
    // Starting from a std::string makes each + append characters to it, whatever plain string type
    // the first name is held in.
    return std::string(student.first_name) + " " + student.surname;
}

// The login name is only the first name, lower-cased; the surname plays no part, so two demo
// students with the same first name would get the same username.
std::string username(const DemoStudent& student) {
    // A copy of the first name, so the lower-casing below changes only the returned string and not
    // the table's constant.
    std::string name = student.first_name;
    // std::tolower takes a value that fits in unsigned char (or EOF), so each byte is cast first;
    // a plain char above 127, as in UTF-8 text, would otherwise arrive as a negative number. Which
    // bytes actually change is decided by the current C locale, and characters that are not
    // letters are left as they are.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The account id is the student id with "user-" in front: a student whose id is X gets the account
// id "user-X". The seed inserts that account with student_id X beside it, so the prefix keeps the
// account ids apart from the student ids they point to.
std::string user_id(const DemoStudent& student) { return std::string("user-") + student.id; }

// Builds the subjects.description text from the class level, the subject name and the row's tail
// phrase, joined with single spaces and the word "covering". For example, the row {"maths-jss1",
// "Mathematics", "calculator", "JSS1", "number bases, fractions, and basic algebra"} gives "JSS1
// Mathematics covering number bases, fractions, and basic algebra". The seed calls this once per
// subject row while inserting subjects.
std::string description(const Subject& subject) {
    // Viewing the name as a std::string_view makes the == on the next line compare the characters
    // of the name.
    const std::string_view name = subject.name;
    // Only the exact, case-sensitive name "Agricultural Science" is shortened, to "Agric"; every
    // other name is used as it stands. So the row {"agric-jss2", "Agricultural Science",
    // "flask-conical", "JSS2", "crop production, animal husbandry, and pest control"} becomes
    // "JSS2 Agric covering crop production, animal husbandry, and pest control".
    const std::string_view short_name = name == "Agricultural Science" ? "Agric" : name;
    // The tail is appended unchanged after "covering", with no full stop added, so each table tail
    // is written as a phrase that continues that sentence.
    return std::string(subject.class_level) + " " + std::string(short_name) + " covering " + subject.tail;
}

namespace {

// ---- Subjects, grouped as the curriculum groups them -------------------------------------------------

constexpr Subject kSubjects[] = {
    // Mathematics
    {"maths-pry5", "Mathematics", "calculator", "Pry 5", "whole numbers, fractions, and basic measurement"},
    {"maths-pry6", "Mathematics", "calculator", "Pry 6", "decimals, percentages, and basic geometry"},
    {"maths-jss1", "Mathematics", "calculator", "JSS1", "number bases, fractions, and basic algebra"},
    {"maths-jss2", "Mathematics", "calculator", "JSS2", "algebraic expressions, linear equations, and geometry"},
    {"maths-jss3", "Mathematics", "calculator", "JSS3", "simultaneous equations, quadratics, and statistics"},
    {"maths-ss1", "Mathematics", "calculator", "SS1", "sets, logarithms, and trigonometry"},
    {"maths-ss2", "Mathematics", "calculator", "SS2", "quadratic equations, matrices, and differentiation"},
    {"maths-ss3", "Mathematics", "calculator", "SS3", "integration, probability, and revision"},
    // English
    {"eng-pry5", "English", "book-open", "Pry 5", "reading, vocabulary, and sentence construction"},
    {"eng-pry6", "English", "book-open", "Pry 6", "composition, comprehension, and basic grammar"},
    {"eng-jss1", "English", "book-open", "JSS1", "parts of speech, sentence structure, and comprehension"},
    {"eng-jss2", "English", "book-open", "JSS2", "tenses, essay writing, and literature"},
    {"eng-jss3", "English", "book-open", "JSS3", "advanced grammar, creative writing, and oral English"},
    {"eng-ss1", "English", "book-open", "SS1", "literary devices, summary writing, and speech"},
    {"eng-ss2", "English", "book-open", "SS2", "advanced essay types, figurative language, and drama"},
    {"eng-ss3", "English", "book-open", "SS3", "exam prep, oral English, and literature"},
    // Basic Science, then the three sciences of the senior classes
    {"sci-pry5", "Basic Science", "flask-conical", "Pry 5", "living things, the human body, and simple machines"},
    {"sci-pry6", "Basic Science", "flask-conical", "Pry 6", "water cycle, soil, and basic health"},
    {"sci-jss1", "Basic Science", "flask-conical", "JSS1", "living and non-living things, measurement, and the human body"},
    {"sci-jss2", "Basic Science", "flask-conical", "JSS2", "photosynthesis, energy, and the solar system"},
    {"sci-jss3", "Basic Science", "flask-conical", "JSS3", "acids and bases, reproduction, and ecology"},
    {"bio-ss1", "Biology", "flask-conical", "SS1", "cell structure, classification, and ecology"},
    {"bio-ss2", "Biology", "flask-conical", "SS2", "genetics, evolution, and human physiology"},
    {"bio-ss3", "Biology", "flask-conical", "SS3", "ecology, biotechnology, and revision"},
    {"chem-ss1", "Chemistry", "flask-conical", "SS1", "atomic structure, chemical bonding, and states of matter"},
    {"chem-ss2", "Chemistry", "flask-conical", "SS2", "acids, bases, electrolysis, and organic chemistry"},
    {"chem-ss3", "Chemistry", "flask-conical", "SS3", "industrial chemistry, quantitative analysis, and revision"},
    {"phy-ss1", "Physics", "flask-conical", "SS1", "measurement, motion, energy, and waves"},
    {"phy-ss2", "Physics", "flask-conical", "SS2", "electricity, magnetism, and optics"},
    {"phy-ss3", "Physics", "flask-conical", "SS3", "modern physics, nuclear energy, and revision"},
    // Social Studies and Government
    {"soc-pry5", "Social Studies", "globe", "Pry 5", "family, community, and Nigerian culture"},
    {"soc-pry6", "Social Studies", "globe", "Pry 6", "government, citizenship, and national symbols"},
    {"soc-jss1", "Social Studies", "globe", "JSS1", "Nigerian geography, culture, and citizenship"},
    {"soc-jss2", "Social Studies", "globe", "JSS2", "national development, social problems, and values"},
    {"soc-jss3", "Social Studies", "globe", "JSS3", "democracy, human rights, and drug abuse"},
    {"gov-ss1", "Government", "globe", "SS1", "basic concepts, constitution, and organs of government"},
    {"gov-ss2", "Government", "globe", "SS2", "federalism, political parties, and elections"},
    {"gov-ss3", "Government", "globe", "SS3", "international organizations and Nigerian foreign policy"},
    // Basic Technology
    {"tech-jss1", "Basic Technology", "wrench", "JSS1", "tools, materials, and technical drawing"},
    {"tech-jss2", "Basic Technology", "wrench", "JSS2", "woodwork, metalwork, and electrical circuits"},
    {"tech-jss3", "Basic Technology", "wrench", "JSS3", "building construction, engines, and energy"},
    // Civic Education
    {"civic-jss1", "Civic Education", "globe", "JSS1", "values, citizenship, and human rights"},
    {"civic-jss2", "Civic Education", "globe", "JSS2", "democracy, national unity, and rule of law"},
    {"civic-jss3", "Civic Education", "globe", "JSS3", "constitution, elections, and civic responsibilities"},
    {"civic-ss1", "Civic Education", "globe", "SS1", "national values, human rights, and HIV/AIDS"},
    {"civic-ss2", "Civic Education", "globe", "SS2", "democratic processes, anti-corruption, and youth empowerment"},
    {"civic-ss3", "Civic Education", "globe", "SS3", "public service, civil society, and revision"},
    // Economics
    {"econ-ss1", "Economics", "calculator", "SS1", "basic concepts, demand and supply, and production"},
    {"econ-ss2", "Economics", "calculator", "SS2", "money, banking, trade, and national income"},
    {"econ-ss3", "Economics", "calculator", "SS3", "public finance, international trade, and development"},
    // Agricultural Science
    {"agric-jss1", "Agricultural Science", "flask-conical", "JSS1", "meaning of agriculture, soil, and farm tools"},
    {"agric-jss2", "Agricultural Science", "flask-conical", "JSS2", "crop production, animal husbandry, and pest control"},
    {"agric-jss3", "Agricultural Science", "flask-conical", "JSS3", "food processing, marketing, and farm management"},
    // Computer Studies
    {"ict-jss1", "Computer Studies", "wrench", "JSS1", "hardware, software, and basic operations"},
    {"ict-jss2", "Computer Studies", "wrench", "JSS2", "word processing, spreadsheets, and the internet"},
    {"ict-jss3", "Computer Studies", "wrench", "JSS3", "databases, programming concepts, and web basics"},
};

// ---- Topics: subject, name, description, estimated minutes, open to students before teaching ----------

constexpr bool kOpen = true;
// The last Topic field says whether the topic is open, not whether it is locked, so kLocked is
// false. The seed writes is_locked as the negation of that field: a kLocked row is stored locked
// and a kOpen row is stored unlocked.
constexpr bool kLocked = false;

// Rows for one subject must stay together and in teaching order. The seed walks this table keeping
// a counter that restarts at 1 whenever subject_id differs from the previous row's, and makes each
// id as subject_id + "-t" + counter, also storing the counter as sort_order. The fourth maths-jss2
// row, "Linear Equations", thus becomes maths-jss2-t4, the id its questions use. Moving a row
// renumbers its neighbours and points those questions at another topic; splitting a subject's rows
// into two runs would restart the counter and repeat ids. Subjects with no rows here, such as
// maths-ss3, get no topics.
constexpr Topic kTopics[] = {
    // Mathematics, Pry 5
    {"maths-pry5", "Whole Numbers", "Place value, ordering, and rounding whole numbers", 35, kOpen},
    {"maths-pry5", "Addition and Subtraction", "Adding and subtracting large numbers, with carrying and borrowing", 30, kLocked},
    {"maths-pry5", "Multiplication and Division", "Multiplying and dividing by one- and two-digit numbers", 35, kLocked},
    {"maths-pry5", "Fractions", "Equivalent fractions, mixed numbers, and adding simple fractions", 40, kLocked},
    {"maths-pry5", "Measurement", "Length, mass, and capacity in metric units", 35, kLocked},
    {"maths-pry5", "Shapes and Geometry", "Properties of plane shapes and simple solids", 30, kLocked},
    {"maths-pry5", "Money", "Counting, spending, and giving change in naira and kobo", 25, kLocked},
    {"maths-pry5", "Time", "Reading clocks, the 24-hour clock, and calendar dates", 25, kLocked},
    // Mathematics, Pry 6
    {"maths-pry6", "Decimals", "Place value, rounding, and the four operations with decimals", 35, kLocked},
    {"maths-pry6", "Percentages", "Converting between fractions, decimals, and percentages", 30, kLocked},
    {"maths-pry6", "Ratio and Proportion", "Sharing quantities in a given ratio and direct proportion", 35, kLocked},
    {"maths-pry6", "Perimeter and Area", "Perimeter and area of squares, rectangles, and triangles", 40, kLocked},
    {"maths-pry6", "Data Handling", "Collecting data and reading bar charts and pictograms", 30, kLocked},
    {"maths-pry6", "Angles", "Measuring, drawing, and naming angles with a protractor", 35, kLocked},
    // Mathematics, JSS1
    {"maths-jss1", "Whole Numbers", "Counting in millions, billions, and trillions, and place value", 40, kOpen},
    {"maths-jss1", "Basic Operations", "The order of operations with whole numbers and brackets", 35, kLocked},
    {"maths-jss1", "Factors and Multiples", "Prime factors, highest common factor, and lowest common multiple", 45, kLocked},
    {"maths-jss1", "Fractions", "The four operations on fractions and word problems", 40, kLocked},
    {"maths-jss1", "Decimals and Percentages", "Decimal places, significant figures, and percentage problems", 40, kLocked},
    {"maths-jss1", "Basic Algebra", "Using letters for numbers and simplifying expressions", 45, kLocked},
    {"maths-jss1", "Geometry Basics", "Points, lines, angles, and plane shapes", 35, kLocked},
    {"maths-jss1", "Statistics", "Collecting, presenting, and interpreting data", 35, kLocked},
    // Mathematics, JSS2
    {"maths-jss2", "Number Bases", "Converting numbers between base ten and other bases", 45, kOpen},
    {"maths-jss2", "Fractions and Decimals", "Converting and calculating with fractions and decimals", 40, kLocked},
    {"maths-jss2", "Algebraic Expressions", "Expanding, factorising, and simplifying algebraic expressions", 50, kLocked},
    {"maths-jss2", "Linear Equations", "Solving linear equations in one variable", 45, kLocked},
    {"maths-jss2", "Geometry", "Angles in polygons, parallel lines, and simple constructions", 50, kLocked},
    {"maths-jss2", "Statistics", "Mean, median, and mode of ungrouped data", 40, kLocked},
    {"maths-jss2", "Mensuration", "Area and volume of cubes, cuboids, and cylinders", 45, kLocked},
    {"maths-jss2", "Ratio and Proportion", "Rates, ratios, and direct and inverse proportion", 35, kLocked},
    // Mathematics, JSS3
    {"maths-jss3", "Simultaneous Equations", "Solving pairs of linear equations by substitution and elimination", 50, kLocked},
    {"maths-jss3", "Quadratic Equations", "Factorising and solving simple quadratic equations", 50, kLocked},
    {"maths-jss3", "Indices and Logarithms", "Laws of indices and calculations with logarithm tables", 45, kLocked},
    {"maths-jss3", "Trigonometry", "Sine, cosine, and tangent of acute angles", 50, kLocked},
    {"maths-jss3", "Statistics and Probability", "Grouped data, pie charts, and simple probability", 40, kLocked},
    {"maths-jss3", "Variation", "Direct, inverse, joint, and partial variation", 40, kLocked},
    // Mathematics, SS1
    {"maths-ss1", "Number Bases", "Arithmetic in number bases and conversion between bases", 45, kLocked},
    {"maths-ss1", "Modular Arithmetic", "Clock arithmetic and the operations of arithmetic modulo n", 40, kLocked},
    {"maths-ss1", "Sets", "Set notation, Venn diagrams, and operations on sets", 50, kLocked},
    {"maths-ss1", "Logarithms", "Laws of logarithms and calculations with them", 50, kLocked},
    {"maths-ss1", "Quadratic Equations", "Solving quadratics by factorisation, completing the square, and the formula", 55, kLocked},
    {"maths-ss1", "Trigonometry", "Trigonometric ratios and angles of elevation and depression", 50, kLocked},
    // Mathematics, SS2
    {"maths-ss2", "Surds", "Simplifying, rationalising, and operating on surds", 45, kLocked},
    {"maths-ss2", "Matrices", "Matrix operations, determinants, and inverses of 2 by 2 matrices", 50, kLocked},
    {"maths-ss2", "Differentiation", "Limits, gradients of curves, and derivatives of polynomials", 55, kLocked},
    {"maths-ss2", "Coordinate Geometry", "Gradient, distance, midpoint, and the equation of a straight line", 45, kLocked},
    {"maths-ss2", "Sequence and Series", "Arithmetic and geometric progressions and their sums", 50, kLocked},
    {"maths-ss2", "Probability", "Outcomes, events, and the addition and multiplication rules", 45, kLocked},
    // English, Pry 5
    {"eng-pry5", "Reading Comprehension", "Reading short passages and answering questions on them", 35, kLocked},
    {"eng-pry5", "Vocabulary Building", "Learning new words, their meanings, synonyms, and antonyms", 30, kLocked},
    {"eng-pry5", "Sentence Construction", "Writing complete sentences with a subject and a verb", 30, kLocked},
    {"eng-pry5", "Nouns and Pronouns", "Common, proper, and collective nouns and the pronouns that replace them", 25, kLocked},
    {"eng-pry5", "Verbs and Tenses", "Action words and the simple present, past, and future tenses", 30, kLocked},
    {"eng-pry5", "Story Writing", "Planning and writing a short story with a beginning, a middle, and an end", 35, kLocked},
    // English, Pry 6
    {"eng-pry6", "Composition Writing", "Narrative and descriptive compositions in clear paragraphs", 40, kLocked},
    {"eng-pry6", "Comprehension", "Finding the main idea and supporting details in a passage", 35, kLocked},
    {"eng-pry6", "Grammar: Parts of Speech", "Nouns, verbs, adjectives, adverbs, and prepositions in use", 35, kLocked},
    {"eng-pry6", "Letter Writing", "Informal letters to friends and family", 30, kLocked},
    {"eng-pry6", "Punctuation", "Full stops, commas, question marks, and apostrophes", 25, kLocked},
    // English, JSS1
    {"eng-jss1", "Parts of Speech", "The eight parts of speech and what each does in a sentence", 40, kOpen},
    {"eng-jss1", "Sentence Structure", "Subject and predicate, and simple and compound sentences", 35, kLocked},
    {"eng-jss1", "Comprehension", "Reading for main ideas, details, and the meanings of words", 45, kLocked},
    {"eng-jss1", "Composition", "Planning and writing narrative and descriptive essays", 50, kLocked},
    {"eng-jss1", "Vowel and Consonant Sounds", "Pure vowels, diphthongs, and the consonant sounds of English", 35, kLocked},
    {"eng-jss1", "Vocabulary Development", "Word families, prefixes, suffixes, and clues from context", 30, kLocked},
    // English, JSS2
    {"eng-jss2", "Tenses", "Present, past, and future tenses in their continuous and perfect forms", 40, kLocked},
    {"eng-jss2", "Essay Writing", "Argumentative and expository essays from a clear outline", 50, kLocked},
    {"eng-jss2", "Literature", "Prose, poetry, and drama: their elements and appreciation", 45, kLocked},
    {"eng-jss2", "Summary Writing", "Picking out the key points of a passage and stating them in your own words", 40, kLocked},
    {"eng-jss2", "Clauses and Phrases", "Main and subordinate clauses, and noun and adverbial phrases", 35, kLocked},
    {"eng-jss2", "Speech Work", "Word stress, intonation, and the pronunciation of English words", 30, kLocked},
    // English, JSS3
    {"eng-jss3", "Advanced Grammar", "Active and passive voice, and direct and reported speech", 45, kLocked},
    {"eng-jss3", "Creative Writing", "Short stories, poems, and descriptive writing", 50, kLocked},
    {"eng-jss3", "Oral English", "Consonant clusters, stress patterns, and intonation", 35, kLocked},
    {"eng-jss3", "Formal Letter Writing", "Letters of application, complaint, and request", 40, kLocked},
    {"eng-jss3", "Comprehension and Summary", "Answering questions on passages and summarising them", 45, kLocked},
    // Basic Science, Pry 5
    {"sci-pry5", "Living Things", "The characteristics of living things and how they are grouped", 30, kLocked},
    {"sci-pry5", "The Human Body", "The main parts of the body and the sense organs", 35, kLocked},
    {"sci-pry5", "Simple Machines", "Levers, pulleys, and inclined planes in daily life", 30, kLocked},
    {"sci-pry5", "Air and Water", "The properties and uses of air and water", 25, kLocked},
    {"sci-pry5", "Healthy Living", "Personal hygiene, exercise, rest, and a balanced diet", 25, kLocked},
    // Basic Science, Pry 6
    {"sci-pry6", "Water Cycle", "Evaporation, condensation, and rainfall", 30, kLocked},
    {"sci-pry6", "Soil Types", "Sandy, clay, and loamy soils and their uses", 25, kLocked},
    {"sci-pry6", "Changes of State", "Melting, freezing, boiling, and condensation", 30, kLocked},
    {"sci-pry6", "Food and Nutrition", "The classes of food and a balanced diet", 35, kLocked},
    {"sci-pry6", "The Environment", "Keeping our surroundings clean and preventing pollution", 30, kLocked},
    // Basic Science, JSS1
    {"sci-jss1", "Living and Non-Living Things", "The features that set living things apart from non-living things", 35, kLocked},
    {"sci-jss1", "Measurement", "Measuring length, mass, time, and volume in SI units", 30, kLocked},
    {"sci-jss1", "The Human Body Systems", "The digestive, respiratory, and circulatory systems", 45, kLocked},
    {"sci-jss1", "Matter", "The states of matter and the particle model", 35, kLocked},
    {"sci-jss1", "Plant Biology", "The parts of a flowering plant and their functions", 40, kLocked},
    // Basic Science, JSS2
    {"sci-jss2", "Photosynthesis", "How green plants make food using sunlight", 40, kOpen},
    {"sci-jss2", "The Solar System", "The sun, the planets, and their movements", 45, kLocked},
    {"sci-jss2", "Energy", "Forms of energy and how energy changes from one form to another", 40, kLocked},
    {"sci-jss2", "Reproduction", "Reproduction in flowering plants and in animals", 40, kLocked},
    {"sci-jss2", "Force and Motion", "Kinds of force, friction, and their effects on motion", 35, kLocked},
    // Basic Science, JSS3
    {"sci-jss3", "Acids, Bases and Salts", "The properties of acids and bases and the use of indicators", 40, kLocked},
    {"sci-jss3", "Reproduction in Humans", "The reproductive system, puberty, and personal care", 45, kLocked},
    {"sci-jss3", "Ecology", "Habitats, food chains, and food webs", 40, kLocked},
    {"sci-jss3", "Electricity", "Electric circuits, conductors, and insulators", 35, kLocked},
    {"sci-jss3", "STIs and HIV/AIDS", "The causes, spread, and prevention of sexually transmitted infections", 30, kLocked},
    // Biology, SS1
    {"bio-ss1", "Cell Structure", "Plant and animal cells, organelles, and cell division", 50, kLocked},
    {"bio-ss1", "Classification of Living Things", "The five kingdoms and binomial nomenclature", 45, kLocked},
    {"bio-ss1", "Ecology", "Ecosystems, ecological factors, and population studies", 50, kLocked},
    {"bio-ss1", "Nutrition", "Autotrophic and heterotrophic nutrition in organisms", 40, kLocked},
    {"bio-ss1", "Transport in Living Things", "The movement of water, food, and gases in plants and animals", 45, kLocked},
    // Chemistry, SS1
    {"chem-ss1", "Nature of Matter", "Elements, compounds, and mixtures, and how to separate mixtures", 45, kLocked},
    {"chem-ss1", "Atomic Structure", "Protons, neutrons, electrons, and electron configuration", 50, kLocked},
    {"chem-ss1", "Chemical Bonding", "Ionic, covalent, and metallic bonds", 50, kLocked},
    {"chem-ss1", "States of Matter", "The kinetic theory and changes between solid, liquid, and gas", 40, kLocked},
    {"chem-ss1", "The Periodic Table", "Groups, periods, and trends across the periodic table", 45, kLocked},
    // Physics, SS1
    {"phy-ss1", "Measurement", "Fundamental and derived quantities, units, and measuring instruments", 40, kLocked},
    {"phy-ss1", "Scalars and Vectors", "Scalar and vector quantities and the resolution of vectors", 35, kLocked},
    {"phy-ss1", "Motion", "Speed, velocity, acceleration, and the equations of motion", 50, kLocked},
    {"phy-ss1", "Energy", "Work, energy, and power, and the conservation of energy", 45, kLocked},
    {"phy-ss1", "Waves", "Kinds of waves and their wavelength, frequency, and speed", 50, kLocked},
    // Social Studies, Pry 5
    {"soc-pry5", "Family", "Types of family and the roles of family members", 25, kLocked},
    {"soc-pry5", "Community", "The people of a community and how they help one another", 25, kLocked},
    {"soc-pry5", "Nigerian Culture", "Our dress, food, festivals, and languages", 30, kLocked},
    {"soc-pry5", "Transportation", "Means of transport in Nigeria, old and new", 25, kLocked},
    // Social Studies, JSS1
    {"soc-jss1", "Nigerian Geography", "The location, states, relief, and climate of Nigeria", 40, kLocked},
    {"soc-jss1", "Culture and Socialisation", "Culture, its features, and the agents of socialisation", 35, kLocked},
    {"soc-jss1", "Citizenship", "How one becomes a citizen, and a citizen's rights and duties", 30, kLocked},
    {"soc-jss1", "Social Problems", "The causes and effects of common social problems", 35, kLocked},
    // Social Studies, JSS2
    {"soc-jss2", "National Development", "The meaning of national development and its indicators", 40, kLocked},
    {"soc-jss2", "Social Problems", "Cultism, examination malpractice, and how to prevent them", 35, kLocked},
    {"soc-jss2", "National Unity", "What promotes and what threatens unity in Nigeria", 30, kLocked},
    {"soc-jss2", "Human Rights", "Fundamental human rights and how they are protected", 35, kLocked},
    // Civic Education, JSS1
    {"civic-jss1", "Values", "Honesty, integrity, and respect as national values", 30, kLocked},
    {"civic-jss1", "Citizenship", "The rights and duties of a Nigerian citizen", 30, kLocked},
    {"civic-jss1", "Human Rights", "The meaning and kinds of human rights", 35, kLocked},
    {"civic-jss1", "Rule of Law", "The supremacy of the law and equality before the law", 30, kLocked},
    // Economics, SS1
    {"econ-ss1", "Basic Economic Concepts", "Scarcity, choice, scale of preference, and opportunity cost", 40, kLocked},
    {"econ-ss1", "Demand and Supply", "The laws of demand and supply and market equilibrium", 45, kLocked},
    {"econ-ss1", "Production", "The factors of production and the division of labour", 40, kLocked},
    {"econ-ss1", "Market Structure", "Perfect competition, monopoly, and oligopoly", 45, kLocked},
    {"econ-ss1", "National Income", "Measuring national income: GDP, GNP, and income per head", 40, kLocked},
    // Computer Studies, JSS1
    {"ict-jss1", "Introduction to Computers", "What a computer is and its uses in everyday life", 30, kLocked},
    {"ict-jss1", "Computer Hardware", "Input, output, processing, and storage devices", 35, kLocked},
    {"ict-jss1", "Computer Software", "System software and application software and their uses", 35, kLocked},
    {"ict-jss1", "Basic Computer Operations", "Starting up, using the mouse and keyboard, and shutting down", 25, kLocked},
    {"ict-jss1", "Data and Information", "The difference between data and information, and how data is processed", 30, kLocked},
    // Agricultural Science, JSS1
    {"agric-jss1", "Meaning of Agriculture", "What agriculture is and why it matters to Nigeria", 25, kLocked},
    {"agric-jss1", "Soil", "How soil is formed, what it is made of, and its types", 35, kLocked},
    {"agric-jss1", "Farm Tools", "Simple farm tools, their uses, and their care", 30, kLocked},
    {"agric-jss1", "Crop Production", "Preparing the land, planting, and caring for crops", 40, kLocked},
    // Basic Technology, JSS1
    {"tech-jss1", "Technology and Society", "How technology shapes our homes, our work, and our community", 25, kLocked},
    {"tech-jss1", "Workshop Safety", "Safety rules, protective clothing, and first aid in the workshop", 30, kLocked},
    {"tech-jss1", "Materials and Tools", "Wood, metal, and plastics, and the tools that work them", 35, kLocked},
    {"tech-jss1", "Technical Drawing", "Drawing instruments, lines, and lettering", 40, kLocked},
};

// ---- Sample questions: nine sets of five ---------------------------------------------------------------

constexpr Question kQuestions[] = {
    // Mathematics, Whole Numbers (Pry 5)
    {"q-mp5-1", "maths-pry5-t1", "What is the place value of 7 in 4,725?",
     {"Units", "Tens", "Hundreds", "Thousands"}, "Hundreds",
     "In 4,725 there are 4 thousands, 7 hundreds, 2 tens and 5 units, so the 7 stands in the hundreds place.", 1},
    {"q-mp5-2", "maths-pry5-t1", "Which of these numbers is the largest?",
     {"9,099", "9,909", "9,990", "9,900"}, "9,990",
     "All four numbers have 9 thousands, so compare the hundreds, then the tens. 9,990 has 9 hundreds and 9 tens, "
     "more than any of the others.", 1},
    {"q-mp5-3", "maths-pry5-t1", "Round 6,847 to the nearest hundred.",
     {"6,800", "6,900", "6,850", "7,000"}, "6,800",
     "Look at the tens digit (4). Since 4 < 5, round down to 6,800.", 2},
    {"q-mp5-4", "maths-pry5-t1", "How is 3,056 written in words?",
     {"Three thousand and fifty-six", "Three thousand, five hundred and six", "Thirty thousand and fifty-six",
      "Three hundred and fifty-six"},
     "Three thousand and fifty-six",
     "3,056 has 3 thousands, no hundreds, 5 tens and 6 units: three thousand and fifty-six.", 1},
    {"q-mp5-5", "maths-pry5-t1", "What number is 1,000 more than 8,450?",
     {"8,550", "9,450", "18,450", "8,460"}, "9,450",
     "Adding 1,000 raises the thousands digit by one: 8,450 + 1,000 = 9,450.", 1},

    // Mathematics, Fractions (Pry 5)
    {"q-mp5-f1", "maths-pry5-t4",
     "A loaf of bread is cut into 8 equal slices and 3 slices are eaten. What fraction of the loaf is left?",
     {"3/8", "5/8", "3/5", "5/3"}, "5/8",
     "8 - 3 = 5 slices are left out of 8 equal slices, so 5/8 of the loaf remains.", 1},
    {"q-mp5-f2", "maths-pry5-t4", "Which fraction is equivalent to 1/2?",
     {"2/3", "3/6", "2/5", "3/4"}, "3/6",
     "Multiply the numerator and the denominator of 1/2 by 3 to get 3/6.", 1},
    {"q-mp5-f3", "maths-pry5-t4", "What is 1/2 + 1/4?",
     {"2/6", "3/4", "2/4", "1/8"}, "3/4",
     "Change 1/2 to 2/4 so that both fractions have the same denominator, then add: 2/4 + 1/4 = 3/4.", 2},
    {"q-mp5-f4", "maths-pry5-t4", "In the fraction 5/9, which number is the denominator?",
     {"5", "9", "14", "4"}, "9",
     "The denominator is the number below the line. It tells how many equal parts the whole is divided into.", 1},
    {"q-mp5-f5", "maths-pry5-t4", "Change 7/3 to a mixed number.",
     {"2 1/3", "3 1/3", "1 2/3", "2 2/3"}, "2 1/3",
     "7 divided by 3 is 2 remainder 1, so 7/3 = 2 1/3.", 2},

    // Mathematics, Linear Equations (JSS2)
    {"q1", "maths-jss2-t4", "Solve for x: 2x + 5 = 15",
     {"x = 3", "x = 5", "x = 7", "x = 10"}, "x = 5",
     "Subtract 5 from both sides: 2x = 10. Divide by 2: x = 5.", 2},
    {"q2", "maths-jss2-t4", "Solve for y: 3y - 4 = 11",
     {"y = 3", "y = 5", "y = 7", "y = 15"}, "y = 5",
     "Add 4 to both sides: 3y = 15. Divide by 3: y = 5.", 2},
    {"q3", "maths-jss2-t4", "Solve: 5x = 2x + 12",
     {"x = 2", "x = 4", "x = 6", "x = 12"}, "x = 4",
     "Subtract 2x from both sides: 3x = 12. Divide by 3: x = 4.", 2},
    {"q4", "maths-jss2-t4", "Solve for a: a + 9 = 14",
     {"a = 5", "a = 23", "a = 6", "a = 9"}, "a = 5",
     "Subtract 9 from both sides: a = 14 - 9 = 5.", 1},
    {"q5", "maths-jss2-t4", "Solve: x/3 + 4 = 10",
     {"x = 18", "x = 2", "x = 6", "x = 12"}, "x = 18",
     "Subtract 4: x/3 = 6. Multiply by 3: x = 18.", 3},

    // English, Parts of Speech (JSS1)
    {"q6", "eng-jss1-t1", "Which of these words is a noun?",
     {"Quickly", "Lagos", "Beautiful", "Run"}, "Lagos",
     "A noun names a person, place, animal or thing. Lagos is the name of a place, so it is a proper noun.", 1},
    {"q7", "eng-jss1-t1", "Which word is the verb in the sentence \"Ada sings in the choir\"?",
     {"Ada", "sings", "in", "choir"}, "sings",
     "A verb shows an action or a state. \"Sings\" tells us what Ada does.", 1},
    {"q8", "eng-jss1-t1", "Which word is an adjective in the sentence \"He wore a blue shirt\"?",
     {"He", "wore", "blue", "shirt"}, "blue",
     "An adjective describes a noun. \"Blue\" describes the shirt.", 1},
    {"q9", "eng-jss1-t1", "In the sentence \"She spoke softly\", what part of speech is \"softly\"?",
     {"Adjective", "Adverb", "Noun", "Preposition"}, "Adverb",
     "An adverb modifies a verb. \"Softly\" tells us how she spoke.", 2},
    {"q10", "eng-jss1-t1", "Which word is a preposition in the sentence \"The book is under the table\"?",
     {"book", "is", "under", "table"}, "under",
     "A preposition shows how a noun relates to another word. \"Under\" shows where the book is in relation to "
     "the table.", 2},

    // Basic Science, Photosynthesis (JSS2)
    {"q-sci-1", "sci-jss2-t1", "Which gas do green plants take in for photosynthesis?",
     {"Oxygen", "Carbon dioxide", "Nitrogen", "Hydrogen"}, "Carbon dioxide",
     "Plants take in carbon dioxide from the air through tiny pores in their leaves and use it to make food.", 1},
    {"q-sci-2", "sci-jss2-t1", "Which green pigment in leaves traps the energy of sunlight?",
     {"Chlorophyll", "Haemoglobin", "Melanin", "Keratin"}, "Chlorophyll",
     "Chlorophyll, found in the chloroplasts, absorbs the light energy that photosynthesis needs.", 1},
    {"q-sci-3", "sci-jss2-t1", "Which gas do green plants give off during photosynthesis?",
     {"Carbon dioxide", "Oxygen", "Methane", "Ammonia"}, "Oxygen",
     "Oxygen is released as a by-product of photosynthesis. It is the oxygen that people and animals breathe.", 1},
    {"q-sci-4", "sci-jss2-t1", "In which part of a plant cell does photosynthesis take place?",
     {"Nucleus", "Chloroplast", "Cell wall", "Vacuole"}, "Chloroplast",
     "Chloroplasts contain chlorophyll and are where light energy is used to make food.", 2},
    {"q-sci-5", "sci-jss2-t1", "Which substance is used to test a leaf for starch?",
     {"Iodine solution", "Lime water", "Benedict's solution", "Litmus paper"}, "Iodine solution",
     "Iodine solution turns blue-black where starch is present, which shows that the leaf has been making food.", 2},

    // Economics, Basic Concepts (SS1)
    {"q-econ-1", "econ-ss1-t1", "What gives rise to the basic economic problem?",
     {"Scarcity of resources", "Too much money", "A large population", "Government policy"},
     "Scarcity of resources",
     "Human wants are unlimited, but the resources to satisfy them are limited, so people must make choices.", 1},
    {"q-econ-2", "econ-ss1-t1",
     "Chidi has \u20a6500 and can buy either a textbook or a pair of sandals. He buys the textbook. What is his "
     "opportunity cost?",
     {"The textbook", "The pair of sandals", "\u20a6500", "Both items"}, "The pair of sandals",
     "Opportunity cost is the alternative forgone. By choosing the textbook, Chidi gives up the sandals.", 2},
    {"q-econ-3", "econ-ss1-t1", "What is a list of wants arranged in order of importance called?",
     {"Scale of preference", "Budget", "Demand schedule", "Price list"}, "Scale of preference",
     "A scale of preference ranks wants from the most pressing to the least, so that the most important are "
     "satisfied first.", 1},
    {"q-econ-4", "econ-ss1-t1", "Which of these is a free good?",
     {"Air", "Bread", "Petrol", "School uniform"}, "Air",
     "Air is available in unlimited quantity and has no price, so it is a free good.", 1},
    {"q-econ-5", "econ-ss1-t1", "Which branch of economics studies individual households and firms?",
     {"Macroeconomics", "Microeconomics", "Development economics", "Public finance"}, "Microeconomics",
     "Microeconomics studies single units such as households and firms; macroeconomics studies the economy as "
     "a whole.", 2},

    // Biology, Cell Structure (SS1)
    {"q-bio-1", "bio-ss1-t1", "Which organelle is known as the powerhouse of the cell?",
     {"Nucleus", "Ribosome", "Mitochondria", "Golgi body"}, "Mitochondria",
     "Mitochondria produce ATP through cellular respiration, providing energy for the cell.", 1},
    {"q-bio-2", "bio-ss1-t1", "Which structure is found in plant cells but not in animal cells?",
     {"Cell membrane", "Cell wall", "Nucleus", "Cytoplasm"}, "Cell wall",
     "Plant cells have a rigid cellulose cell wall outside the cell membrane. Animal cells have none.", 1},
    {"q-bio-3", "bio-ss1-t1", "Which part of the cell controls all its activities?",
     {"Nucleus", "Vacuole", "Cell membrane", "Chloroplast"}, "Nucleus",
     "The nucleus holds the cell's genetic material and directs everything the cell does.", 1},
    {"q-bio-4", "bio-ss1-t1", "Who first observed and named cells, in thin slices of cork?",
     {"Robert Hooke", "Charles Darwin", "Gregor Mendel", "Louis Pasteur"}, "Robert Hooke",
     "In 1665 Robert Hooke looked at cork under a microscope and called the small boxes he saw \"cells\".", 2},
    {"q-bio-5", "bio-ss1-t1", "Which part of the cell controls what enters and leaves it?",
     {"Cell membrane", "Nucleus", "Ribosome", "Mitochondria"}, "Cell membrane",
     "The cell membrane is selectively permeable: it lets some substances through and keeps others out.", 1},

    // Physics, Motion (SS1)
    {"q-phy-1", "phy-ss1-t3", "What is the SI unit of speed?",
     {"m/s", "m/s\u00b2", "km", "N"}, "m/s",
     "Speed is distance divided by time, so its SI unit is metres per second (m/s).", 1},
    {"q-phy-2", "phy-ss1-t3", "A car travels 120 m in 6 s. What is its average speed?",
     {"20 m/s", "720 m/s", "126 m/s", "0.05 m/s"}, "20 m/s",
     "Average speed = distance \u00f7 time = 120 m \u00f7 6 s = 20 m/s.", 1},
    {"q-phy-3", "phy-ss1-t3", "A bus starts from rest and reaches 20 m/s in 5 s. What is its acceleration?",
     {"4 m/s\u00b2", "100 m/s\u00b2", "25 m/s\u00b2", "0.25 m/s\u00b2"}, "4 m/s\u00b2",
     "Acceleration = change in velocity \u00f7 time = (20 - 0) m/s \u00f7 5 s = 4 m/s\u00b2.", 2},
    {"q-phy-4", "phy-ss1-t3", "Which of these quantities is a vector?",
     {"Speed", "Distance", "Velocity", "Time"}, "Velocity",
     "Velocity has both size and direction, so it is a vector. Speed, distance and time have size only.", 2},
    {"q-phy-5", "phy-ss1-t3", "What kind of motion does a swinging pendulum have?",
     {"Oscillatory motion", "Translational motion", "Random motion", "Rotational motion"}, "Oscillatory motion",
     "A pendulum moves to and fro about a fixed point, which is oscillatory motion.", 1},

    // Chemistry, Atomic Structure (SS1)
    {"q-chem-1", "chem-ss1-t2", "Which particle in an atom carries a negative charge?",
     {"Proton", "Neutron", "Electron", "Nucleus"}, "Electron",
     "Electrons carry a negative charge and move around the nucleus in shells.", 1},
    {"q-chem-2", "chem-ss1-t2", "What is the atomic number of an element?",
     {"The number of protons in its atom", "The number of neutrons in its atom",
      "The number of protons and neutrons in its atom", "The mass of its atom"},
     "The number of protons in its atom",
     "The atomic number is the number of protons in the nucleus. No two elements share it.", 1},
    {"q-chem-3", "chem-ss1-t2", "Which particles are found in the nucleus of an atom?",
     {"Protons and electrons", "Protons and neutrons", "Neutrons and electrons", "Electrons only"},
     "Protons and neutrons",
     "The nucleus holds the protons and the neutrons; the electrons move around it.", 1},
    {"q-chem-4", "chem-ss1-t2", "Sodium has the atomic number 11. What is its electron configuration?",
     {"2, 8, 1", "2, 9", "2, 8, 2", "8, 2, 1"}, "2, 8, 1",
     "The first shell holds 2 electrons and the second 8; the one electron left goes into the third shell.", 2},
    {"q-chem-5", "chem-ss1-t2",
     "An atom has a mass number of 23 and an atomic number of 11. How many neutrons does it have?",
     {"11", "12", "23", "34"}, "12",
     "Number of neutrons = mass number - atomic number = 23 - 11 = 12.", 2},
};

// The seed writes these with INSERT OR IGNORE, so a key already present in settings keeps its
// value and is not overwritten. Every value here is a string literal, the number "1.0" and the
// flag "false" included. After these rows the seed adds the student password setting the same way.
constexpr Setting kSettings[] = {
    {"school_name", "Orvane Demo School"},
    {"tts_voice", "Ezinne"},
    {"tts_speed", "1.0"},
    {"offline_mode", "false"},
    {"azure_tts_region", "westeurope"},
};

}  // namespace

// Each accessor returns a view of a constexpr array declared in this file's unnamed namespace; the
// arrays have static storage, so the spans stay valid for the whole run and nothing is copied. The
// views keep the declaration order. The seed inserts subjects one row at a time, with
// description() supplying the description column.
std::span<const Subject> subjects() { return kSubjects; }
// The seed reads topics in this order and numbers them within each subject's run of rows, so this
// order decides every topic id and sort_order.
std::span<const Topic> topics() { return kTopics; }
// Each question has four options, which the seed writes as a JSON array in the order listed, and
// its correct answer is the exact text of one of those options. Each topic_id must equal an id the
// topic numbering produces, such as phy-ss1-t3 for the third phy-ss1 row, "Motion". Difficulty in
// this table runs from 1 to 3.
std::span<const Question> questions() { return kQuestions; }
// Default settings; the seed inserts them in this order and then adds the student password
// setting.
std::span<const Setting> settings() { return kSettings; }

}  // namespace orvane::seed_data
