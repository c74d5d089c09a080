/*
 * Builds random curriculum passages and writes them into the curriculum_fts full-text table, so
 * benchmarks have a large corpus to search. add_passages drives the work: for each passage it
 * picks a subject from subjects(), one of that subject's topics and an exam flag. passage_text
 * then strings filled sentences together until a random length is reached. fill replaces each slot
 * with the topic's name or words, or with a random number, naira amount, person or town. Every
 * random choice comes from the one std::mt19937 the caller passes in, so the caller's seed decides
 * the corpus.
 */
#pragma once

// Generated curriculum passages for the benchmarks: six subjects across the eleven class keys, one in ten
// in the exam bank.

#include <random>
#include <string>
#include <vector>

#include "db/connection.h"

namespace orvane::corpus {

// One topic of a subject, picked at random by add_passages; it fills the {t} and {k} slots of
// every sentence in its passage.
struct Topic {
    // Fills {t}, and with a space and the passage's index appended it becomes the title column.
    const char* name;
    // fill draws from this with rng() % words.size(), so the list must never be empty; each {k}
    // draws again, so one sentence may repeat a word or use two different ones.
    std::vector<const char*> words;  // the topic's own vocabulary
};

// A subject with its topics and the sentences that are not tied to any one topic.
struct SubjectText {
    // Written to the subject column of every passage drawn from this subject.
    const char* name;
    // add_passages picks with rng() % topics.size(), so every subject needs at least one topic.
    std::vector<Topic> topics;
    // Picked for about three sentences in ten; they still pass through fill, so their {p}, {c},
    // {n} and {m} slots are filled too, and the list must not be empty because passage_text
    // indexes it with a modulo.
    std::vector<const char*> sentences;  // the subject's own sentences, shared by its topics
};

// A passage is mostly about one topic: teaching sentences that use the topic's words, mixed with the
// subject's own sentences. Slots: {t} the topic, {k} a word of the topic, {n} a number, {m} a naira amount,
// {p} a person and {c} a town.
inline const char* const kTeachingSentences[] = {
    "In this lesson on {t}, pupils learn what {k} means and how it connects to {k}.",
    "Begin with a short revision of {k} before introducing {k} to the class.",
    "Write the key words {k}, {k} and {k} on the board and ask learners to copy them into their notebooks.",
    "A common mistake is to confuse {k} with {k}; give an example of each and let the class compare them.",
    "Worked example: {p} in {c} meets {k} while spending {m} at the market; show every step of the reasoning.",
    "Ask learners to explain {k} in their own words and to give one example from home or the community.",
    "Remember that {k} depends on {k}, so check understanding of both before moving on.",
    "Group work: each group of {n} pupils prepares a short chart on {k} and presents it to the class.",
    "Assessment: ask three questions on {k} and one question that links it with {k}.",
    "The scheme of work places {t} in this term, after the lessons on {k}.",
    "Homework: read the textbook section on {k} and answer the exercise at the end of the chapter.",
    "Use local materials such as bottle tops, sticks, cartons and leaves to show {k} clearly.",
    "Past question: define {k} and state two ways in which it differs from {k}.",
    "Summary: {k}, {k} and {k} are the main ideas of {t}.",
};

// Returns the subject table, built on the first call; as a function-local static of an inline
// function it exists once for the whole program, and C++ runs its initialisation only once even if
// threads call concurrently.
inline const std::vector<SubjectText>& subjects() {
    static const std::vector<SubjectText> kSubjects = {
        {"Mathematics",
         {{"Whole Numbers", {"place value", "millions", "rounding", "estimation", "numeral", "digits"}},
          {"Fractions", {"numerator", "denominator", "equivalent fractions", "mixed number", "LCM", "simplify"}},
          {"Decimals and Percentages", {"decimal point", "tenths", "hundredths", "percentage", "discount", "profit"}},
          {"Ratio and Proportion", {"ratio", "proportion", "sharing", "direct proportion", "inverse", "rate"}},
          {"Basic Algebra", {"variable", "expression", "like terms", "coefficient", "substitution", "bracket"}},
          {"Linear Equations", {"equation", "unknown", "balance", "solve", "both sides", "check"}},
          {"Quadratic Equations", {"quadratic", "factorisation", "roots", "completing the square", "formula", "discriminant"}},
          {"Simultaneous Equations", {"elimination", "substitution", "pair of equations", "graph", "intersection", "unknowns"}},
          {"Perimeter and Area", {"perimeter", "area", "rectangle", "square units", "triangle", "circle"}},
          {"Statistics and Probability", {"mean", "median", "mode", "frequency table", "bar chart", "probability"}},
          {"Indices and Logarithms", {"index", "power", "base", "logarithm", "standard form", "laws of indices"}},
          {"Trigonometry", {"sine", "cosine", "tangent", "right-angled triangle", "hypotenuse", "angle of elevation"}},
          {"Money", {"naira", "kobo", "change", "budget", "simple interest", "savings"}}},
         {"A fraction names a part of a whole: in 3/4 the denominator 4 tells how many equal parts the whole is cut into.",
          "{p} bought {n} oranges at {m} each in the market at {c}; multiply the price by the quantity to find the total cost.",
          "To add fractions with different denominators, first find the LCM of the denominators and rewrite each fraction.",
          "A common mistake is to add the denominators as well as the numerators, so that 1/2 + 1/3 is wrongly given as 2/5.",
          "A quadratic equation has the form ax\u00b2 + bx + c = 0 and can be solved by factorisation or by the formula.",
          "Simple interest is found by multiplying the principal, the rate and the time, then dividing by 100.",
          "Percentages are fractions out of 100; a discount of 15% on a bag costing {m} saves the buyer money.",
          "Indices: a number raised to a power means repeated multiplication, and any non-zero number to the power 0 is 1."}},
        {"English Language",
         {{"Nouns and Pronouns", {"noun", "pronoun", "proper noun", "common noun", "collective noun", "plural"}},
          {"Verbs and Tenses", {"verb", "tense", "past tense", "present continuous", "irregular verb", "auxiliary"}},
          {"Parts of Speech", {"adjective", "adverb", "preposition", "conjunction", "interjection", "word class"}},
          {"Reading Comprehension", {"passage", "main idea", "inference", "title", "vocabulary", "question"}},
          {"Letter Writing", {"informal letter", "formal letter", "address", "salutation", "closing", "body"}},
          {"Essay Writing", {"essay", "introduction", "paragraph", "conclusion", "topic sentence", "outline"}},
          {"Summary Writing", {"summary", "main points", "own words", "relevant", "sentence", "rubric"}},
          {"Oral English", {"vowel", "consonant", "stress", "intonation", "minimal pairs", "diphthong"}},
          {"Clauses and Phrases", {"clause", "phrase", "subordinate", "main clause", "relative clause", "function"}},
          {"Punctuation", {"comma", "full stop", "question mark", "apostrophe", "quotation marks", "capital letter"}},
          {"Literature", {"poetry", "prose", "drama", "character", "setting", "figures of speech"}}},
         {"A noun is the name of a person, animal, place or thing, such as {p}, goat, {c} or table.",
          "Pronouns stand in place of nouns so that we do not repeat the same name in every sentence.",
          "A verb shows action or a state of being; in the sentence '{p} sweeps the classroom' the verb is sweeps.",
          "Concord means that the verb agrees with its subject in number: the boys play, but the boy plays.",
          "An informal letter to a friend has the writer's address, the date, a greeting and a closing.",
          "Oral English: practise the vowel sounds in ship and sheep, which many learners confuse."}},
        {"Basic Science",
         {{"Photosynthesis", {"photosynthesis", "chlorophyll", "leaf", "sunlight", "carbon dioxide", "glucose"}},
          {"Water Cycle", {"evaporation", "condensation", "precipitation", "clouds", "rain", "water vapour"}},
          {"Living Things", {"living things", "growth", "respiration", "excretion", "irritability", "reproduction"}},
          {"The Human Body", {"skeleton", "heart", "lungs", "digestion", "blood", "muscles"}},
          {"Matter", {"solid", "liquid", "gas", "particles", "melting", "boiling"}},
          {"Energy", {"energy", "kinetic", "potential", "conversion", "heat", "light"}},
          {"Electricity", {"circuit", "current", "battery", "conductor", "insulator", "switch"}},
          {"The Solar System", {"sun", "planets", "orbit", "moon", "earth", "gravity"}},
          {"Soil Types", {"soil", "loam", "clay", "sand", "humus", "erosion"}},
          {"Healthy Living", {"hygiene", "malaria", "balanced diet", "exercise", "mosquito net", "vaccination"}},
          {"Plant Biology", {"plants", "roots", "stem", "flower", "seed", "germination"}}},
         {"Photosynthesis is the process by which green plants make their own food using sunlight, water and carbon dioxide.",
          "Plants give off oxygen during photosynthesis, which animals and people need for respiration.",
          "The water cycle describes how water evaporates from rivers and the sea, forms clouds and falls as rain.",
          "Matter exists as solid, liquid and gas; heating ice in a pot in {c} turns it to water and then to steam.",
          "Malaria is spread by the female Anopheles mosquito; sleeping under a treated net protects the family.",
          "Erosion washes away topsoil during the rainy season; planting grass and trees helps to hold the soil."}},
        {"Social Studies",
         {{"Family", {"family", "nuclear family", "extended family", "roles", "parents", "relatives"}},
          {"Nigerian Culture", {"culture", "language", "festival", "dress", "food", "greetings"}},
          {"Citizenship", {"citizen", "rights", "duties", "constitution", "voting", "taxes"}},
          {"National Unity", {"unity", "ethnic groups", "federal character", "national symbols", "anthem", "pledge"}},
          {"Social Problems", {"drug abuse", "cultism", "corruption", "poverty", "unemployment", "prevention"}},
          {"Transportation", {"transport", "road", "railway", "waterways", "road safety", "zebra crossing"}},
          {"Human Rights", {"human rights", "freedom", "dignity", "equality", "abuse", "protection"}}},
         {"The family is the smallest unit of society; {p}'s family in {c} includes parents, children and relatives.",
          "Nigeria has many ethnic groups, among them Hausa, Igbo and Yoruba, living together in unity.",
          "Road safety: cross the road at the zebra crossing and look left, right and left again.",
          "Good citizens obey the law, pay taxes and take part in community development."}},
        {"Biology",
         {{"Cell Structure", {"cell", "nucleus", "cytoplasm", "cell membrane", "mitochondria", "chloroplast"}},
          {"Classification of Living Things", {"kingdom", "species", "genus", "classification", "monera", "fungi"}},
          {"Ecology", {"ecosystem", "habitat", "food chain", "producer", "consumer", "decomposer"}},
          {"Nutrition", {"nutrition", "autotrophic", "heterotrophic", "enzymes", "carbohydrates", "proteins"}},
          {"Transport in Living Things", {"xylem", "phloem", "transpiration", "osmosis", "diffusion", "blood vessels"}},
          {"Genetics", {"genes", "heredity", "dominant", "recessive", "chromosome", "variation"}}},
         {"The cell is the basic unit of life; plant cells have a cell wall and chloroplasts that animal cells lack.",
          "Enzymes are biological catalysts that speed up reactions in the body without being used up.",
          "Osmosis is the movement of water molecules across a selectively permeable membrane.",
          "The heart pumps blood through arteries, veins and capillaries to every part of the body."}},
        {"Chemistry",
         {{"Atomic Structure", {"atom", "proton", "neutron", "electron", "shell", "atomic number"}},
          {"The Periodic Table", {"periodic table", "group", "period", "metals", "non-metals", "noble gases"}},
          {"Chemical Bonding", {"ionic bond", "covalent bond", "valency", "molecule", "electrons", "compound"}},
          {"Acids, Bases and Salts", {"acid", "base", "salt", "indicator", "litmus", "neutralisation"}},
          {"States of Matter", {"kinetic theory", "diffusion", "melting point", "boiling point", "sublimation", "pressure"}},
          {"Mole Concept", {"mole", "molar mass", "Avogadro", "empirical formula", "concentration", "stoichiometry"}}},
         {"An atom has a nucleus of protons and neutrons, with electrons in shells around it.",
          "Acids turn blue litmus red, bases turn red litmus blue, and neutralisation gives a salt and water.",
          "Crude oil from the Niger Delta is separated into fractions by fractional distillation.",
          "Rusting of iron needs both air and water; painting and galvanising prevent it."}},
    };
    // The reference stays valid until program exit, so the Topic and SubjectText references that
    // add_passages and fill hold stay valid.
    return kSubjects;
}

// Names for {p}; fill indexes with rng() % std::size, so entries can be added or removed without
// other changes.
inline const char* const kPeople[] = {"Chiamaka", "Tunde", "Amina", "Emeka", "Zainab", "Ngozi", "Bola", "Musa"};
// Towns for {c}, chosen the same way as the names above.
inline const char* const kTowns[] = {"Lagos", "Kano", "Enugu", "Ibadan", "Kaduna", "Port Harcourt", "Jos", "Abeokuta"};
// Written to class_level with a draw of its own, independent of the subject, so a passage of any
// subject may land in any class key.
inline const char* const kClassKeys[] = {"primary1", "primary2", "primary3", "primary4", "primary5", "primary6",
                                  "jss1",     "jss2",     "jss3",     "ss1",      "ss2",      "ss3"};
// Source types for passages outside the exam bank; add_passages picks with rng() % 4, so only the
// first four entries are ever chosen.
inline const char* const kSources[] = {"textbook", "curriculum", "lesson_notes", "tutor_qa"};

// Returns the sentence with every slot filled; taking it by value leaves the shared table entry
// unchanged.
inline std::string fill(std::string sentence, const Topic& topic, std::mt19937& rng) {
    // Replaces each occurrence of the slot in turn and calls value() again for each one, so every
    // occurrence gets its own draw.
    auto replace = [&](const std::string& slot, auto&& value) {
        // The next search starts where the value was just put in, so a value containing its own
        // slot would be found again; no topic name, word, person or town contains a brace.
        for (std::size_t at = sentence.find(slot); at != std::string::npos; at = sentence.find(slot, at))
            sentence.replace(at, slot.size(), value());
    };
    // Slots are replaced in this fixed order and each replacement draws from rng as it goes, so
    // the sequence of draws, and thus the text for a given rng state, depends on this order as
    // well as on the sentence.
    replace("{t}", [&] { return std::string(topic.name); });
    replace("{k}", [&] { return std::string(topic.words[rng() % topic.words.size()]); });
    // Gives 2 to 99: rng() % 98 is 0 to 97, plus 2.
    replace("{n}", [&] { return std::to_string(2 + rng() % 98); });
    // Gives multiples of 50 from 50 to 2,000 after the naira sign: a draw of 3 gives (1 + 3) * 50
    // = 200, written ₦200.
    replace("{m}", [&] { return "\u20a6" + std::to_string((1 + rng() % 40) * 50); });
    replace("{p}", [&] { return std::string(kPeople[rng() % std::size(kPeople)]); });
    replace("{c}", [&] { return std::string(kTowns[rng() % std::size(kTowns)]); });
    return sentence;
}

// A passage of short paragraphs, 600 to 1,200 bytes, about one topic of the subject.
inline std::string passage_text(const SubjectText& subject, const Topic& topic, std::mt19937& rng) {
    std::string text;
    // The goal is 600 to 1,199 bytes; the loop stops at the first sentence that reaches it, so the
    // passage runs past the goal by part of that last sentence.
    const std::size_t target = 600 + rng() % 600;
    while (text.size() < target) {
        // Separators go only between sentences: about one in three is a blank line, which makes
        // the short paragraphs, and the rest are single spaces.
        if (!text.empty()) text += rng() % 3 == 0 ? "\n\n" : " ";
        // A draw of 0 to 9 below 7 picks a teaching sentence built on the topic's words, otherwise
        // one of the subject's own, so about seven sentences in ten are about the topic.
        const char* sentence = rng() % 10 < 7 ? kTeachingSentences[rng() % std::size(kTeachingSentences)]
                                              : subject.sentences[rng() % subject.sentences.size()];
        text += fill(sentence, topic, rng);
    }
    return text;
}

// Adds `count` passages to the full-text index, each about a random topic of a random subject.
inline void add_passages(Db& db, int count, std::mt19937& rng) {
    // A count of zero or less inserts nothing; no transaction is opened here, and the classroom
    // benchmark wraps this call in one so that all its inserts commit together.
    for (int i = 0; i < count; ++i) {
        // The subject, the topic and the exam flag are drawn in this order, before the passage
        // text.
        const SubjectText& subject = subjects()[rng() % subjects().size()];
        const Topic& topic = subject.topics[rng() % subject.topics.size()];
        // True for a draw of 0 out of 0 to 9, so about one passage in ten goes to the exam bank.
        const bool exam = rng() % 10 == 0;
        // The title joins the topic name and the loop index, for example "Fractions 17", so titles
        // are unique within one call; exam passages get source type past_questions and
        // is_exam_bank "1", all others a random source and "0".
        db.execute(
            "INSERT INTO curriculum_fts (content, title, curriculum, subject, class_level, source_type,"
            " is_exam_bank) VALUES (?1, ?2, 'nigerian', ?3, ?4, ?5, ?6)",
            passage_text(subject, topic, rng), std::string(topic.name) + " " + std::to_string(i), subject.name,
            kClassKeys[rng() % std::size(kClassKeys)], exam ? "past_questions" : kSources[rng() % 4],
            exam ? "1" : "0");
    }
}

}  // namespace orvane::corpus
