/*
 * Checks levels from the command line by replaying recorded wins, recording new ones with the bot,
 * or reporting how often the bot wins. The arguments are parsed into one Request, then the chosen
 * levels go to the command that was named. Each command supplies the work for a single level, and
 * forEachLevel spreads it over worker processes and gathers the results through files. Results
 * keep the order of the levels, which the code that prints and saves them relies on. For verify
 * and record, an unsound or unwon level makes the exit status a failure.
 */
#include "tests/support/Level.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tools/levels/Report.h"
#include "tools/levels/Soundness.h"
#include "tools/levels/Wins.h"
#include "utils/LevelManager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <list>

namespace {

using namespace levels;

// A level that the bot cannot win in so many attempts is too hard.
constexpr unsigned kMostSeeds = 24;

// What was asked for on the command line.
struct Request {
    std::vector<std::string> patterns;
    // Must be above zero, as it is the stride by which levels are shared out; the command line
    // enforces this.
    std::size_t jobs = 3;
    std::size_t every = 1;
    unsigned tries = 12;
};

// Nothing interrupts a player who has been through the whole map.
test::Setup veteran() {
    return test::seasoned({.lastLevel = LevelManager::getInstance()->getLastLevel(0)});
}

// Does the work on each level. The levels are shared out among processes, each of which runs a game.
template <typename Result>
std::vector<Result> forEachLevel(const Levels& levels, std::size_t jobs,
                                 const std::function<Result(test::Driver&, const LevelData&)>& work) {
    // Result must convert to JSON and back, and callers have to name it, since it cannot be
    // deduced from a lambda. The folder is declared before the workers, so it is destroyed after
    // them, even when an exception leaves the function.
    const test::TempFolder folder;
    const auto resultFile = [&folder](std::size_t i) { return folder / fmt::format("{}.json", i); };
    const auto logFile = [&folder](std::size_t job) { return folder / fmt::format("{}.log", job); };
    const auto doShare = [&](std::size_t job) {
        // One game serves the whole share, so its records are cleared after each level and do not
        // carry over to the next.
        test::Driver game{veteran()};
        game.setOnline(false);
        // With 7 levels and 3 jobs, the shares are 0, 3, 6, then 1, 4, then 2, 5. No two workers
        // write the same result file.
        for (std::size_t i = job; i < levels.size(); i += jobs) {
            test::writeFile(resultFile(i), nlohmann::json(work(game, *levels[i])).dump());
            game.clearRecords();
        }
        return EXIT_SUCCESS;
    };

    // Emptied before the workers start, so that text still buffered here is not carried into them
    // and printed twice.
    std::fflush(stdout);
    std::list<test::Process> workers;
    // With fewer levels than jobs, no worker is started without a level. An empty list starts none
    // and yields no results.
    for (std::size_t job = 0; job < std::min(jobs, levels.size()); ++job) {
        workers.emplace_back([&] { return doShare(job); }, logFile(job));
    }
    for (std::size_t job = 0; test::Process & worker : workers) {
        // Workers are awaited in the order they were started, which keeps `job` in step with the
        // log files. The first failure abandons the whole run, with that worker's log in the
        // message.
        if (const int status = worker.wait(); status != EXIT_SUCCESS) {
            throw std::runtime_error(
                fmt::format("a game ended with status {}:\n{}", status, test::readFile(logFile(job))));
        }
        ++job;
    }

    std::vector<Result> results;
    // Read by level index, whichever worker finished first, so results[i] belongs to levels[i].
    for (std::size_t i = 0; i < levels.size(); ++i) {
        results.push_back(nlohmann::json::parse(test::readFile(resultFile(i))).template get<Result>());
    }
    return results;
}

// Goes on after a fault, so that one run prints the faults of all the levels given.
bool checkSoundness(const Levels& levels) {
    bool sound = true;
    for (const LevelData* level : levels) {
        for (const std::string& fault : faultsOf(*level)) {
            fmt::print("{}: {}\n", nameOf(*level), fault);
            sound = false;
        }
    }
    return sound;
}

// Names the levels that were not won. Whether all were.
bool printWins(const Levels& levels, const std::vector<bool>& won, std::string_view complaint) {
    // `won` must be as long as `levels` and in the same order.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (!won[i]) {
            fmt::print("{}: {}\n", nameOf(*levels[i]), complaint);
        }
    }
    fmt::print("{} of {} levels won\n", std::ranges::count(won, true), levels.size());
    return std::ranges::count(won, false) == 0;
}

// Soundness is checked for all the chosen levels, even when only a sample is replayed, and a fault
// ends the command before any game starts.
bool verify(const Levels& levels, const Request& request) {
    if (!checkSoundness(levels)) {
        return false;
    }
    Levels sample;
    // With 12 levels and a step of 5, levels 0, 5 and 10 are replayed. A step of zero would never
    // end, hence the check on the option.
    for (std::size_t i = 0; i < levels.size(); i += request.every) {
        sample.push_back(levels[i]);
    }
    const Wins wins = readWins();
    const auto replayWin = [&wins](test::Driver& game, const LevelData& level) {
        const auto win = wins.find(nameOf(level));
        // A level without a recorded win counts as not won.
        return win != wins.end() && replay(game, level, win->second);
    };
    return printWins(
        sample, forEachLevel<bool>(sample, request.jobs, replayWin),
        "no recorded win fits. If the level or the rules have changed, run `tezmo-levels record`.");
}

bool record(const Levels& levels, const Levels& all, const Request& request) {
    const auto findWin = [](test::Driver& game, const LevelData& level) {
        Outcome outcome;
        // Stops at the first seed that wins. If none does, the outcome of the last attempt is
        // returned, with `won` false.
        for (unsigned seed = 1; seed <= kMostSeeds && !outcome.won; ++seed) {
            outcome = play(game, level, seed);
        }
        return outcome;
    };
    const std::vector<Outcome> outcomes = forEachLevel<Outcome>(levels, request.jobs, findWin);
    // Starts from the wins already stored and replaces only those of levels won now. A level that
    // was not chosen, or that the bot lost, keeps its earlier entry, and the wins are written even
    // if some levels were lost.
    Wins wins = readWins();
    std::vector<bool> won;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        won.push_back(outcomes[i].won);
        if (outcomes[i].won) {
            wins[nameOf(*levels[i])] = outcomes[i].recording;
        }
    }
    writeWins(wins, all);
    return printWins(levels, won, "the bot cannot win it");
}

void report(const Levels& levels, const Request& request) {
    const auto playOften = [&request](test::Driver& game, const LevelData& level) {
        std::vector<Outcome> outcomes;
        // Unlike record, this plays all the seeds whether or not one wins, since the report is
        // about how often that happens.
        for (unsigned seed = 1; seed <= request.tries; ++seed) {
            outcomes.push_back(play(game, level, seed));
        }
        return outcomes;
    };
    printReport(levels, forEachLevel<std::vector<Outcome>>(levels, request.jobs, playOften));
}

// The options write straight into `request` during parsing, so it must outlive the parse. An
// option that is not given leaves the default in place.
void describeCommands(CLI::App& commandLine, Request& request) {
    const auto addCommand = [&](const char* name, const char* description) {
        CLI::App* command = commandLine.add_subcommand(name, description);
        command->add_option("LEVELS", request.patterns,
                            "A map, a level or a run, such as 18, 0:7 or 0:1-20 (all)");
        command->add_option("-j,--jobs", request.jobs, "How many games to run at once")
            ->check(CLI::PositiveNumber);
        return command;
    };
    // Exactly one command is accepted, so the commands can share the same fields for levels and
    // jobs.
    commandLine.require_subcommand(1);
    addCommand("verify", "Checks that the levels are sound, and replays a recorded win of each")
        ->add_option("--every", request.every, "Replays only one level in so many")
        ->check(CLI::PositiveNumber);
    addCommand("record", "Lets the bot win the levels, and keeps its moves for verify");
    addCommand("report", "Prints how often the bot wins, its shots left and its scores")
        ->add_option("--tries", request.tries, "Attempts at each level")
        ->check(CLI::PositiveNumber);
}

bool run(const CLI::App& commandLine, const Request& request) {
    const Levels all = loadAll();
    const Levels chosen = choose(all, request.patterns);
    if (commandLine.got_subcommand("verify")) {
        return verify(chosen, request);
    }
    if (commandLine.got_subcommand("record")) {
        // Unsound levels are not played, and the stored wins then stay as they were.
        return checkSoundness(chosen) && record(chosen, all, request);
    }
    report(chosen, request);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Stands outside the try block because the first handler needs it.
    CLI::App commandLine{"Checks the game's levels by playing them.", "tezmo-levels"};
    try {
        Request request;
        describeCommands(commandLine, request);
        commandLine.parse(argc, argv);
        return run(commandLine, request) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& outcome) {
        return commandLine.exit(outcome);
    } catch (const std::exception& failure) {
        // Puts out what was already printed, so that the error message comes after it.
        std::fflush(stdout);
        fmt::print(stderr, "tezmo-levels: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
