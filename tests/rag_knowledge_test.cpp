// What the knowledge base stores reaches the prompts: text ingested through the command and the default
// pack both come back as excerpts of the curriculum context.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "knowledge/search.h"
#include "support.h"

namespace orvane {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class RagKnowledgeTest : public ::testing::Test {
protected:
    std::string context(const char* topic, const char* subject, const char* class_level) {
        return app.db().with([&](Db& db) { return build_curriculum_context(db, topic, subject, class_level); });
    }
    void ingest(const char* title, const char* subject, const char* class_level, const char* source_type,
                const char* content) {
        app.ok("ingest_curriculum_text", {{"title", title},
                                          {"subject", subject},
                                          {"classLevel", class_level},
                                          {"sourceType", source_type},
                                          {"content", content}});
    }
    test::App app;
};

TEST_F(RagKnowledgeTest, IngestedTextIsAnExcerpt) {
    ingest("Market Arithmetic at Oyingbo", "Mathematics", "JSS1", "lesson_notes",
           "Mama Nkechi sells tomatoes at Oyingbo market. A basket costs 4,500 naira; "
           "a trader who buys three baskets pays 13,500 naira.");
    const std::string text = context("Tomatoes at the market", "Mathematics", "JSS1");
    EXPECT_THAT(text, HasSubstr("## Curriculum & Textbook Excerpts (ground your teaching in these)\n"
                                "[lesson_notes — jss1 — Market Arithmetic at Oyingbo]\nMama Nkechi sells tomatoes"));
    // The subject must match exactly, and so must the class.
    EXPECT_THAT(context("Tomatoes at the market", "English", "JSS1"), Not(HasSubstr("Oyingbo")));
    EXPECT_THAT(context("Tomatoes at the market", "Mathematics", "JSS2"), Not(HasSubstr("Oyingbo")));
}

TEST_F(RagKnowledgeTest, PastQuestionsReachOnlyExamClasses) {
    ingest("BECE 2019 Integers", "Mathematics", "JSS2", "past_questions",
           "Question: Simplify -7 + 12 - (-3). Answer: 8, because subtracting a negative integer adds it.");
    // JSS3 searches the lower years' exam bank; JSS2 is not an exam class and never searches it.
    EXPECT_THAT(context("Integers", "Mathematics", "JSS3"), HasSubstr("[past_questions — jss2 — BECE 2019 Integers]"));
    EXPECT_THAT(context("Integers", "Mathematics", "JSS2"), Not(HasSubstr("BECE 2019 Integers")));
}

TEST_F(RagKnowledgeTest, TheDefaultPackGroundsASeededTopic) {
    const std::string text = context("Photosynthesis", "Basic Science", "JSS2");
    EXPECT_THAT(text, HasSubstr("Topic: Photosynthesis (Basic Science)\nHow green plants make food using sunlight"));
    EXPECT_THAT(text, HasSubstr("[textbook — jss2 — Photosynthesis: How Green Plants Make Food]"));
}

}  // namespace
}  // namespace orvane
