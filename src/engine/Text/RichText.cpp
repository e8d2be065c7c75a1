/*
 * Turns text with inline style tags into a list of runs, each with one style. Parse looks for
 * angle brackets, ReadTag splits what is between them, and Parser keeps a stack of open styles in
 * which each entry is a full copy of the one below plus one change. A tag is first checked without
 * effect, then the text before it is emitted in the old style, and only then is the tag applied.
 * Whatever is not a known, well-formed tag stays in the output as plain text.
 */
#include "engine/Text/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace Engine {

namespace {

struct Tag {
    // Name and Value are views into the parsed text and must not outlive it.
    std::string_view Name;
    std::string_view Value;
    bool Closing = false;
    bool HasValue = false;
};

std::optional<Tag> ReadTag(std::string_view body) {
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.Closing = true;
        body.remove_prefix(1);
    }
    size_t end = 0;
    while (end < body.size() && std::isalpha(static_cast<unsigned char>(body[end]))) ++end;
    // Refuses a bracket not followed by a letter, as in "1 < 2", so it stays text.
    if (end == 0) return std::nullopt;
    tag.Name = body.substr(0, end);
    std::string_view rest = body.substr(end);
    if (!rest.empty() && rest.front() == '=') {
        tag.HasValue = true;
        tag.Value = rest.substr(1);
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (tag.Value.size() >= 2 && tag.Value.front() == '"' && tag.Value.back() == '"')
            tag.Value = tag.Value.substr(1, tag.Value.size() - 2);
    } else if (!rest.empty() && rest.front() != ' ') {
        // A name must end at "=", a space or the end of the tag, so "b2" is not read as "b".
        return std::nullopt;
    } else {
        tag.Value = rest;  // attributes of <quad ...>, unused
    }
    return tag;
}

std::optional<Ui::Color> ReadColor(std::string_view value) {
    if (value.empty() || value.front() != '#' || (value.size() != 7 && value.size() != 9))
        return std::nullopt;
    uint32_t rgba = 0;
    const auto digits = value.substr(1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16);
    // Requires that every digit was consumed, since from_chars stops quietly at the first
    // character that is not hexadecimal.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    // Six digits get full opacity: #FF8000 becomes FF8000FF.
    if (digits.size() == 6) rgba = (rgba << 8) | 0xFF;
    return Ui::Color::FromRgba32(rgba);
}

// A percentage is relative to the enclosing size, so 150% inside size 20 gives 30, and nested
// percentages multiply. Zero, negative and NaN values are refused.
std::optional<float> ReadSize(std::string_view value, float current) {
    const bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size() || !(number > 0)) return std::nullopt;
    return percent ? current * number / 100 : number;
}

class Parser {
public:
    // The base style at index 0 is never popped, so there is always a current style.
    explicit Parser(float baseSize) { styles_.push_back(Style{}), styles_.back().Run.Size = baseSize; }

    void Text(std::string_view text) {
        if (text.empty()) return;
        const TextRun& style = styles_.back().Run;
        // Joins text to the previous run when the style is unchanged, for example after a tag pair
        // with nothing inside.
        if (!runs_.empty() && runs_.back().SameStyle(style)) {
            runs_.back().Text += text;
            return;
        }
        runs_.push_back(style);
        runs_.back().Text = std::string(text);
    }

    // False when the tag is not ours (or malformed): the caller keeps it as text. Changes nothing unless
    // `commit`.
    bool Apply(const Tag& tag, bool commit) {
        const std::string_view name = tag.Name;
        // These two are removed from the text but have no effect on the style.
        if (name == "material" || name == "quad") return true;
        if (name != "b" && name != "i" && name != "u" && name != "color" && name != "size" && name != "link")
            return false;
        if (!commit && tag.Closing) return true;
        if (tag.Closing) {
            // Closes the innermost open tag of that name; a stray closing tag is dropped.
            for (size_t i = styles_.size(); i-- > 1;) {
                if (styles_[i].Name == name) {
                    // Also drops the styles opened after it, so in "<b><i>x</b>y" the y is neither
                    // bold nor italic.
                    styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(i), styles_.end());
                    break;
                }
            }
            return true;
        }
        // Starting from a copy of the current style is what makes nested tags add up.
        Style next = styles_.back();
        next.Name = std::string(name);
        TextRun& run = next.Run;
        if (name == "b") {
            run.Bold = true;
        } else if (name == "i") {
            run.Italic = true;
        } else if (name == "u") {
            run.Underline = true;
        } else if (name == "color") {
            const auto color = ReadColor(tag.Value);
            if (!color) return false;
            run.HasColor = true;
            run.Color = *color;
        } else if (name == "size") {
            const auto size = ReadSize(tag.Value, run.Size);
            if (!size) return false;
            run.Size = *size;
        } else if (name == "link") {
            if (!tag.HasValue) return false;
            run.Link = std::string(tag.Value);
        }
        if (commit) styles_.push_back(std::move(next));
        return true;
    }

    std::vector<TextRun> Take() { return std::move(runs_); }

private:
    struct Style {
        std::string Name;
        TextRun Run;
    };
    std::vector<Style> styles_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, float baseSize) {
    Parser parser(baseSize);
    size_t start = 0;
    // start marks the first character not yet emitted and cursor the place to search from; they
    // part when a bracket turns out to be text.
    size_t cursor = 0;
    while (cursor < text.size()) {
        const size_t open = text.find('<', cursor);
        if (open == std::string_view::npos) break;
        const size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        const auto tag = ReadTag(text.substr(open + 1, close - open - 1));
        if (!tag || !parser.Apply(*tag, false)) {
            // Steps past this one bracket only, so a real tag before the same closing bracket is
            // still found: in "1 < 2 <b>x" the second attempt reads "b".
            cursor = open + 1;
            continue;
        }
        parser.Text(text.substr(start, open - start));
        parser.Apply(*tag, true);
        start = cursor = close + 1;
    }
    // Emits the rest in whatever style is still open; unclosed tags simply last to the end.
    parser.Text(text.substr(start));
    return parser.Take();
}

std::vector<TextRun> RichText::Plain(std::string_view text, float baseSize) {
    if (text.empty()) return {};
    TextRun run;
    run.Text = std::string(text);
    run.Size = baseSize;
    return {run};
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    // The base size has no influence on the text kept, so any positive value serves here.
    for (const auto& run : Parse(text, 1)) plain += run.Text;
    return plain;
}

}  // namespace Engine
