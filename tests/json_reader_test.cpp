// The strict JSON reader: refusals with their exact messages and positions, the record forms, skipping.

#include <gtest/gtest.h>

#include "platform/json_reader.h"

namespace orvane::json {
namespace {

// A record with each kind of presence: first and count are required, second is Optional and tags
// Defaulted; count is u32 so range errors can be tested.
struct Pair {
    std::string first;
    std::optional<std::string> second;
    uint32_t count = 0;
    std::vector<std::string> tags;
};

// Each entry's index is the field number the callback receives, and the order also fixes the
// positions in the array form.
constexpr Field kPairFields[] = {
    {"first"}, {"second", Presence::Optional}, {"count"}, {"tags", Presence::Defaulted}};

Pair read_pair(Reader& reader) {
    Pair pair;
    // record accepts an object or a positional array and calls back with the matched field's
    // index; the callback must consume that value, here with the reader call for the field's type.
    reader.record("struct Pair", kPairFields, [&](std::size_t field) {
        switch (field) {
            case 0: pair.first = reader.string(); break;
            // optional yields nullopt for a JSON null and otherwise runs the given reader.
            case 1: pair.second = reader.optional([&] { return reader.string(); }); break;
            case 2: pair.count = reader.u32(); break;
            case 3: pair.tags = reader.strings(); break;
        }
    });
    return pair;
}

// Returns the ReadError text, or "read" when the input was accepted, so each case checks either
// outcome as a string.
std::string refusal(std::string_view text) {
    try {
        Reader(text).whole(read_pair);
    } catch (const ReadError& e) {
        return e.what();
    }
    return "read";
}

TEST(JsonReader, ReadsBothRecordFormsAndSkipsUnknownKeys) {
    // The unknown key x and everything nested in it is skipped; the escaped surrogate pair
    // combines into one code point; second is absent and tags falls back to empty.
    const Pair object = Reader(R"( {"count": 3, "x": {"deep": [1, -2.5e3, "s\"", null, true]}, "first": "a\u00e9\ud83d\ude00"} )")
                            .whole(read_pair);
    EXPECT_EQ(object.first, "a\u00e9\U0001F600");
    EXPECT_EQ(object.second, std::nullopt);
    EXPECT_EQ(object.count, 3u);
    EXPECT_TRUE(object.tags.empty());

    // Array positions follow kPairFields order, and null fills the Optional field.
    const Pair array = Reader(R"(["b", null, 7, ["x", "y"]])").whole(read_pair);
    EXPECT_EQ(array.first, "b");
    EXPECT_EQ(array.second, std::nullopt);
    EXPECT_EQ(array.count, 7u);
    EXPECT_EQ(array.tags, (std::vector<std::string>{"x", "y"}));

    // A defaulted field may be left off the end of the array form.
    EXPECT_EQ(Reader(R"(["c", "d", 0])").whole(read_pair).second, "d");
}

TEST(JsonReader, AnObjectOnlyRecordRefusesTheArrayForm) {
    auto read = [](std::string_view text) {
        std::string first;
        Reader(text).whole([&](Reader& reader) {
            // object, unlike record, accepts only the object form; fields not wanted are skipped
            // so the reader stays at the right place.
            reader.object("struct Pair", kPairFields, [&](std::size_t field) {
                if (field == 0) first = reader.string();
                else reader.skip();
            });
            return first;
        });
        return first;
    };
    EXPECT_EQ(read(R"({"count": 1, "first": "a"})"), "a");
    try {
        read(R"(["a", null, 1])");
        ADD_FAILURE() << "the array form was read";
    } catch (const ReadError& e) {
        EXPECT_STREQ(e.what(), "invalid type: sequence, expected struct Pair at line 1 column 0");
    }
}

TEST(JsonReader, RefusesWithTheMessageAndPosition) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"\n\n", "EOF while parsing a value at line 3 column 0"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"{\n  \"count\": 1\n}", "missing field `first` at line 3 column 1"},
        {R"({"first": "a", "first": "b"})", "duplicate field `first` at line 1 column 22"},
        {R"({"first": 5})", "invalid type: integer `5`, expected a string at line 1 column 11"},
        {R"({"first": "a", "count": "1"})", "invalid type: string \"1\", expected u32 at line 1 column 27"},
        {R"({"first": "a", "count": 1.0})", "invalid type: floating point `1.0`, expected u32 at line 1 column 27"},
        {R"({"first": "a", "count": -1})", "invalid value: integer `-1`, expected u32 at line 1 column 26"},
        {R"({"first": "a", "count": 4294967296})",
         "invalid value: integer `4294967296`, expected u32 at line 1 column 34"},
        {R"({"first": "a", "count": 1, "tags": null})", "invalid type: null, expected a sequence at line 1 column 39"},
        {R"({"first": "a", "count": 1, "tags": {}})", "invalid type: map, expected a sequence at line 1 column 35"},
        {"true", "invalid type: boolean `true`, expected struct Pair at line 1 column 4"},
        {R"(["a", null])", "invalid length 2, expected struct Pair with 4 elements at line 1 column 11"},
        {R"(["a", null, 1, [], 2])", "trailing characters at line 1 column 20"},
        {R"({"first": "a", "count": 1} {})", "trailing characters at line 1 column 28"},
        {R"({"first": "a", "count": 1,})", "trailing comma at line 1 column 27"},
        {R"({"first": "a" "count": 1})", "expected `,` or `}` at line 1 column 15"},
        {R"({"first" "a"})", "expected `:` at line 1 column 10"},
        {R"({first: "a"})", "key must be a string at line 1 column 2"},
        {R"({"first": "a)", "EOF while parsing a string at line 1 column 12"},
        {R"({"first": "a", "tags": ["x")", "EOF while parsing a list at line 1 column 27"},
        {R"({"first": "a")", "EOF while parsing an object at line 1 column 13"},
        {R"({"first": "a", "tags": ["x",]})", "trailing comma at line 1 column 29"},
        {R"({"first": "a", "tags": ["x" "y"]})", "expected `,` or `]` at line 1 column 29"},
        {R"({"first": "a\q"})", "invalid escape at line 1 column 14"},
        {R"({"first": "\ud800"})", "unexpected end of hex escape at line 1 column 18"},
        {R"({"first": "\udc00"})", "lone leading surrogate in hex escape at line 1 column 17"},
        {R"({"first": "\u12"})", "invalid escape at line 1 column 16"},
        {R"({"first": "\u12)", "EOF while parsing a string at line 1 column 15"},
        {"{\"first\": \"a\tb\"}", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 13"},
        {R"({"x": nul})", "expected ident at line 1 column 10"},
        {R"({"x": 01})", "invalid number at line 1 column 8"},
        {R"({"first": "a", "count": 1e400})", "number out of range at line 1 column 29"},
        {"{\"first\": \"\xFF\"}", "invalid unicode code point at line 1 column 13"},
        {"{\"first\": \"\xC0\x80\"}", "invalid unicode code point at line 1 column 14"},           // overlong
        {"{\"first\": \"\xED\xA0\x80\"}", "invalid unicode code point at line 1 column 15"},       // surrogate
        {"{\"first\": \"\xF4\x90\x80\x80\"}", "invalid unicode code point at line 1 column 16"},  // beyond U+10FFFF
    };
    // Streaming c.text labels a failing case with its input.
    for (const Case& c : cases) EXPECT_EQ(refusal(c.text), c.reason) << c.text;
}

TEST(JsonReader, LimitsNestingEvenInSkippedValues) {
    // {"x": takes six columns, so the 127th bracket, one level too deep with the record counted,
    // is at column 133.
    const std::string deep = "{\"x\": " + std::string(200, '[') + std::string(200, ']') + "}";
    // The record is the first level; the 127th array inside it is one too many.
    EXPECT_EQ(refusal(deep), "recursion limit exceeded at line 1 column 133");
    // 126 arrays plus the record reach the limit exactly and are accepted, though x is an unknown
    // key that is only skipped.
    const std::string allowed = "{\"first\": \"a\", \"count\": 1, \"x\": " + std::string(126, '[') +
                                std::string(126, ']') + "}";
    EXPECT_EQ(refusal(allowed), "read");
}

}  // namespace
}  // namespace orvane::json
