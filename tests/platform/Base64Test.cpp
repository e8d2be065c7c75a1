#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using Platform::Base64;

namespace {

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    struct Case {
        std::string Bytes;
        std::string Text;
    };
    const Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF", "+/8="},  // the two symbols where alphabets differ
        {"{\"Ids\":[\"a\"]}", "eyJJZHMiOlsiYSJdfQ=="},
        {"Zoë", "Wm/Dqw=="},
        {std::string("\0\0\0", 3), "AAAA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.Bytes), c.Text);
        EXPECT_EQ(Base64::DecodeToString(c.Text), c.Bytes) << c.Text;
    }
}

TEST(Base64Test, EveryByteValueRoundTripsWithoutLineBreaks) {
    std::vector<std::uint8_t> bytes;
    for (int repeat = 0; repeat < 4; ++repeat)
        for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
    std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(Base64::Decode(text), bytes);
}

TEST(Base64Test, InvalidTextRaises) {
    const char* invalid[] = {
        "Zg=",       // length not a multiple of 4
        "Zg",        // padding left out
        "Zm9v\n",    // line break
        "Zm 9v",     // space
        "Zm-_",      // URL-safe alphabet
        "Zg==Zg==",  // padding in the middle
        "Z===",      // too much padding
        "====",
        "Zh==",  // bits after the last byte not zero
        "Zm9=",     "Zm9v\xC3\xA9==",
    };
    for (const char* text : invalid) EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << text;
}

}  // namespace
