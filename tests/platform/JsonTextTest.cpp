/*
 * Checks JSON quoting, parsing and pretty-printing, including key order, malformed input and the
 * nesting limit, and then the names given to HTTP status codes. Tables pair an input with its
 * exact output, and bad JSON has to surface as the nlohmann parse_error.
 */
#include "platform/JsonText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HttpStatus.h"

using Platform::JsonText;

namespace {

TEST(JsonTextTest, QuoteEscapesByNameOrAsLowerCaseUtf16Units) {
    struct Case {
        std::string Text;
        const char* Quoted;
    };
    // U+1F0A1 needs two units: minus 0x10000 it is 0xF0A1, whose upper bits 0x3C give d83c and
    // lower ten bits 0xA1 give dca1. 0x7F passes through raw, and a byte that is not UTF-8 becomes
    // fffd.
    const Case cases[] = {
        {"plain / text", R"("plain / text")"}, {"\"q\" \\", R"("\"q\" \\")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},     {"\x07", R"("\u0007")"},
        {std::string(1, '\0'), R"("\u0000")"}, {"\x1F\x7F", "\"\\u001f\x7F\""},
        {"Zoë €", R"("Zo\u00eb \u20ac")"},     {"\xF0\x9F\x82\xA1", R"("\ud83c\udca1")"},
        {"bad\xFF", R"("bad\ufffd")"},
    };
    for (const Case& c : cases) EXPECT_EQ(JsonText::Quote(c.Text), c.Quoted);
}

TEST(JsonTextTest, QuotedTextReadsBackUnchanged) {
    static constexpr char kText[] = "Seat \x07 N\0rth \"é\" \xF0\x9F\x82\xA1 \\ \t end";
    // The explicit length keeps the embedded NUL, where a plain pointer would end the text at "N";
    // minus 1 drops the terminator.
    const std::string text(kText, sizeof kText - 1);
    EXPECT_EQ(nlohmann::json::parse(JsonText::Quote(text)).get<std::string>(), text);
}

TEST(JsonTextTest, ParseKeepsDocumentOrderAndPrettyIndentsNestedValues) {
    // The keys are out of alphabetical order, so an object that sorts them would fail here.
    auto ordered = JsonText::Parse(R"({"zeta":true,"alpha":false,"mid":true})");
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "mid"}));

    EXPECT_EQ(JsonText::Pretty(R"({"b":1,"a":[1,{"c":"é"}]})"),
              "{\n  \"b\": 1,\n  \"a\": [\n    1,\n    {\n      \"c\": \"é\"\n    }\n  ]\n}");
    EXPECT_TRUE(JsonText::Parse("[1,2,3]").is_array());
}

TEST(JsonTextTest, MalformedTextRaises) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "{'a':1}", "\"\xFF\""})
        EXPECT_THROW(JsonText::Parse(text), nlohmann::json::parse_error) << text;
    EXPECT_THROW(JsonText::Pretty("nope"), nlohmann::json::parse_error);

    // A depth of 2 gives "[[]]". The limit is inclusive: kMaxDepth parses and one more level
    // raises.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(JsonText::Pretty(nested(JsonText::kMaxDepth)));
    EXPECT_THROW(JsonText::Parse(nested(JsonText::kMaxDepth + 1)), nlohmann::json::parse_error);
    EXPECT_THROW(JsonText::Pretty(nested(100000)), nlohmann::json::parse_error) << "and no stack overflow";
}

TEST(HttpStatusTest, NamesStatusCodesAndFallsBackToTheNumber) {
    struct Case {
        int Status;
        const char* Name;
    };
    // 599 and 0 have no name, so their decimal text comes back.
    const Case cases[] = {
        {200, "OK"},
        {204, "NoContent"},
        {302, "Found"},
        {404, "NotFound"},
        {429, "TooManyRequests"},
        {500, "InternalServerError"},
        {503, "ServiceUnavailable"},
        {599, "599"},
        {0, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(Platform::HttpStatus::Name(c.Status), c.Name);
}

}  // namespace
