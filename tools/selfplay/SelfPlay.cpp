// Plays seeded games between four computer players and prints, per seat, the mean points per round and
// per game and the wins, and the mean time per game.
//
//   selfplay [--games N] [--seed S] [--levels H,E,E,E] [--rules on|off] [--goal G]
//
// South is the first level given; E, N and H are Easy, Normal and Hard.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "rules/bot/BotMatch.h"

using namespace HeartsBot;

namespace {
// Commas are merely skipped, so "HEEE" reads the same as "H,E,E,E". Returns true only when exactly
// NumSeats letters were found; on false, levels may already be partly overwritten.
bool ParseLevels(std::string_view text, std::array<BotDifficultyType, NumSeats>& levels) {
    int seat = 0;
    for (char c : text) {
        if (c == ',') continue;
        // Checked before the write, so one letter too many is refused instead of running past the
        // array.
        if (seat == NumSeats) return false;
        if (c == 'E')
            levels[seat++] = BotDifficultyType::Easy;
        else if (c == 'N')
            levels[seat++] = BotDifficultyType::Normal;
        else if (c == 'H')
            levels[seat++] = BotDifficultyType::Hard;
        else
            return false;
    }
    return seat == NumSeats;
}

const char* LevelName(BotDifficultyType level) {
    switch (level) {
        case BotDifficultyType::Easy:
            return "Easy";
        case BotDifficultyType::Normal:
            return "Normal";
        case BotDifficultyType::Hard:
            return "Hard";
    }
    // Reached only by a value outside the three levels. Having no default case lets the compiler
    // warn when a level is added.
    return "?";
}

int Usage() {
    std::fprintf(stderr,
                 "usage: selfplay [--games N] [--seed S] [--levels H,E,E,E] [--rules on|off] [--goal G]\n");
    return 2;
}
}  // namespace

// Plays the games one after another on a single BotMatch, adds up points, wins and rounds, and
// prints means. Wrong options end with the usage text and exit code 2 before a game is played.
int main(int argc, char** argv) {
    long games = 1000;
    unsigned long long seed = 1;
    BotMatchOptions options;
    options.Levels = {BotDifficultyType::Hard, BotDifficultyType::Easy, BotDifficultyType::Easy,
                      BotDifficultyType::Easy};
    bool rules = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        char* end = nullptr;
        if (arg == "--games") {
            games = std::strtol(value, &end, 10);
            // A non-zero *end means characters were left over, so "12x" is refused. Requiring at
            // least one game also keeps the divisions by games below defined.
            if (*end || games <= 0) return Usage();
        } else if (arg == "--seed") {
            seed = std::strtoull(value, &end, 10);
            if (*end) return Usage();
        } else if (arg == "--goal") {
            options.GoalScore = static_cast<int>(std::strtol(value, &end, 10));
            if (*end || options.GoalScore <= 0) return Usage();
        } else if (arg == "--levels") {
            if (!ParseLevels(value, options.Levels)) return Usage();
        } else if (arg == "--rules") {
            if (std::strcmp(value, "on") != 0 && std::strcmp(value, "off") != 0) return Usage();
            rules = std::strcmp(value, "on") == 0;
        } else {
            return Usage();
        }
    }
    // One switch sets both rules, overriding the options' own defaults. Without --rules both are
    // on, including JackOfDiamonds, which BotMatchOptions leaves off.
    options.ShootTheMoon = options.JackOfDiamonds = rules;

    BotMatch match(options);
    std::array<long long, NumSeats> points{};
    std::array<long, NumSeats> wins{};
    long long rounds = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long g = 0; g < games; ++g) {
        // Each game gets its own seed, counting up from the first: by default game 42 uses seed
        // 42, so --seed 42 --games 1 deals from that seed alone.
        const BotMatchResult result = match.Play(seed + static_cast<unsigned long long>(g));
        for (int seat = 0; seat < NumSeats; ++seat) points[seat] += result.Totals[seat];
        // Each game adds exactly one win, so the wins of the seats sum to games.
        ++wins[SeatIndex(result.Winner)];
        rounds += result.Rounds;
    }
    // Read before printing, so the output does not count towards the time per game.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("%ld games, %lld rounds, goal %d, shoot-the-moon and jack-of-diamonds %s, seeds %llu..%llu\n",
                games, rounds, options.GoalScore, rules ? "on" : "off", seed, seed + games - 1);
    std::printf("%-6s %-7s %12s %12s %8s %7s\n", "seat", "level", "pts/round", "pts/game", "wins", "win%");
    // Points per round divide by the rounds of all games together, so long games weigh more. A
    // seat with 40 points in 8 rounds and 80 in 12 shows 120 / 20 = 6.0 per round and 60 per game.
    for (int seat = 0; seat < NumSeats; ++seat) {
        // The std::string temporary lives until printf returns, which keeps its c_str() valid for
        // the call.
        std::printf("%-6s %-7s %12.3f %12.2f %8ld %6.1f%%\n",
                    std::string(ToString(SeatFromIndex(seat))).c_str(), LevelName(options.Levels[seat]),
                    static_cast<double>(points[seat]) / static_cast<double>(rounds),
                    static_cast<double>(points[seat]) / static_cast<double>(games), wins[seat],
                    100.0 * static_cast<double>(wins[seat]) / static_cast<double>(games));
    }
    // 1000 games in 2.5 s print as 2500.0 us each.
    std::printf("time per game: %.1f us (%.2f s total)\n", 1e6 * seconds / static_cast<double>(games),
                seconds);
    return 0;
}
