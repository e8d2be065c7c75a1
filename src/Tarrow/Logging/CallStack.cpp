/*
 * Turns raw stack addresses or compiler signatures into short "type method" texts. Frames takes
 * the addresses from glibc, FunctionOf cuts the mangled name out of each symbol line and demangles
 * it, and MethodText reduces the result to the dotted type and the method. Callers that already
 * have a signature can enter at MethodText. No state is kept between calls.
 */
#include "Tarrow/Logging/CallStack.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Tarrow {

namespace {

constexpr int kMaxFrames = 64;

// The position of the '(' that opens the parameter list closing at `close`, or npos.
size_t OpeningParen(std::string_view text, size_t close) {
    // Scanning leftwards from the closing one, each ')' adds a level and each '(' removes one, so
    // nested lists are skipped: in "F(void (*)(int))" the depth first returns to 0 at index 1.
    int depth = 0;
    for (size_t i = close + 1; i-- > 0;) {
        if (text[i] == ')') ++depth;
        if (text[i] == '(' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// The last occurrence of `what` outside template brackets, or npos.
size_t LastOutsideTemplates(std::string_view text, std::string_view what) {
    // Read from the right, '>' opens a bracket level and '<' closes it. In "Map<a::b>::Get" the
    // search for "::" gives 9, as the pair at 5 lies at depth 1.
    int depth = 0;
    for (size_t i = text.size(); i-- > 0;) {
        if (text[i] == '>') ++depth;
        if (text[i] == '<') --depth;
        if (depth == 0 && text.substr(i, what.size()) == what) return i;
    }
    return std::string_view::npos;
}

// The demangled function of one backtrace_symbols line ("module(mangled+0x1f) [0x...]"), or "".
std::string FunctionOf(std::string_view line) {
    const size_t open = line.find('(');
    // Searching from the parenthesis on ignores a '+' in the module's path.
    const size_t plus = line.find('+', open == std::string_view::npos ? 0 : open);
    // A line such as "module(+0x1f)" has no name between '(' and '+', so it counts as nameless.
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) return {};
    const std::string mangled(line.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A name that does not demangle, such as that of a C function, is returned as it stands.
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

}  // namespace

std::string CallStack::MethodText(std::string_view signature) {
    std::string_view name = signature;
    // The parameter list goes first, because its types may hold blanks and "::" that would mislead
    // the searches below. A trailing const goes with it.
    if (const size_t close = name.rfind(')'); close != std::string_view::npos) {
        if (const size_t open = OpeningParen(name, close); open != std::string_view::npos && open > 0)
            name = name.substr(0, open);
    }
    // Drops the return type and specifiers; blanks inside template arguments do not count, so
    // "std::map<int, int> A::B" leaves "A::B".
    if (const size_t space = LastOutsideTemplates(name, " "); space != std::string_view::npos)
        name = name.substr(space + 1);
    const size_t split = LastOutsideTemplates(name, "::");
    if (split == std::string_view::npos) return std::string(name);
    // The declaring type with dots for its scope separators.
    const std::string_view scope = name.substr(0, split);
    std::string text;
    text.reserve(name.size());
    for (size_t at = 0; at < scope.size(); ++at) {
        if (scope.substr(at, 2) == "::") {
            text += '.';
            // Steps over the second colon of the pair.
            ++at;
        } else {
            text += scope[at];
        }
    }
    text += ' ';
    text += name.substr(split + 2);
    return text;
}

std::vector<std::string> CallStack::Frames(int skip) {
    void* addresses[kMaxFrames];
    const int count = backtrace(addresses, kMaxFrames);
    // glibc returns the pointers and their texts in one malloc block, so a single free releases
    // both and the texts must not be freed one by one. On failure it is null and each frame
    // becomes "?".
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(addresses, count), &std::free);
    std::vector<std::string> frames;
    // Index 0 is this function itself, which holds because it is declared noinline; with skip 0
    // the first result is the caller.
    for (int i = 1 + skip; i < count; ++i) {
        const std::string line = symbols ? symbols.get()[i] : std::string("?");
        const std::string function = FunctionOf(line);
        frames.push_back(function.empty() ? line : MethodText(function));
    }
    return frames;
}

}  // namespace Tarrow
