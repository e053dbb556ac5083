/*
 * Draws the registered screens that the command line asks for, each in a process of its own, and
 * writes one PNG for each. choose() turns names and patterns into a sorted map, from which
 * buildGallery() starts Jobs up to the limit and collects them as they end. Within a Job's
 * process, run() calls photograph() and turns the outcome into an exit status, which report()
 * reads on the other side. One failed screen does not stop the rest, but makes the whole program
 * fail at the end.
 */
#include "server/Books.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "tools/gallery/Gallery.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fnmatch.h>

#include <list>
#include <thread>

namespace {

using gallery::Screen;

// What was asked for on the command line.
struct Request {
    std::filesystem::path folder;
    std::optional<desktop::FrameSize> size;
    std::optional<std::string> language;
    std::vector<std::string> names;
    // Each process draws on several threads.
    size_t jobs = std::max(1u, std::thread::hardware_concurrency() / 2);
};

// The options keep references to `request` and write to it during parse(), so it has to outlive
// the parsing.
void describeOptions(CLI::App& commandLine, Request& request) {
    const auto setSize = [&request](const std::string& text) {
        request.size = desktop::FrameSize::parse(text);
    };
    commandLine.add_option("DIR", request.folder, "Where the pictures go")->required();
    commandLine.add_option("NAME", request.names, "Screens, or patterns such as 'shop-*' (all)");
    commandLine.add_option_function<std::string>("--size", setSize, "The pictures' size")->type_name("WxH");
    commandLine.add_option("--lang", request.language, "The device's language")->type_name("CODE");
    commandLine.add_option("-j,--jobs", request.jobs, "How many screens to build at once")
        ->check(CLI::PositiveNumber);
}

// By name.
std::map<std::string, const Screen*> choose(std::vector<std::string> patterns) {
    if (patterns.empty()) {
        patterns = {"*"};
    }
    std::map<std::string, const Screen*> chosen;
    for (const std::string& pattern : patterns) {
        bool matched = false;
        for (const Screen& screen : gallery::Screens::all()) {
            if (fnmatch(pattern.c_str(), screen.name.c_str(), 0) != 0) {
                continue;
            }
            matched = true;
            // A screen that matches two patterns, say "shop-*" and "*", finds its own address in
            // the map and stays there once. A different address under the same name means two
            // screens would write the same picture.
            if (chosen.try_emplace(screen.name, &screen).first->second != &screen) {
                throw std::runtime_error(fmt::format("two screens are named \"{}\"", screen.name));
            }
        }
        if (!matched) {
            // Thrown before any process starts, so a mistyped name costs no drawing.
            throw std::runtime_error(fmt::format("there is no screen \"{}\"", pattern));
        }
    }
    return chosen;
}

void photograph(const Screen& screen, const Request& request) {
    test::Setup setup = screen.setup;
    // What the command line gives wins over the screen's own setup, which fills in the rest.
    setup.size = request.size.value_or(setup.size);
    setup.language = request.language.value_or(setup.language);
    // At readiness the profile's language replaces the device's.
    setup.onNewUser = [language = setup.language, furnish = setup.onNewUser](server::Books& books,
                                                                             const std::string& account) {
        if (furnish) {
            furnish(books, account);
        }
        // Set after the screen's own furnishing, so that a locale written there cannot override
        // the language chosen above.
        books.setFields(account, {{"locale", language}});
    };
    test::Driver game{setup};
    screen.show(game);
    game.saveScreenshot(request.folder / (screen.name + ".png"));
}

// One screen being built. Its output is shown only if it fails.
class Job {
public:
    Job(const Screen& screen, const Request& request, const test::TempFolder& logs)
        : name(screen.name), log(logs / screen.name), process([&] { return run(screen, request); }, log) {}

    bool hasEnded() { return process.hasEnded(); }

    // Says how it went, and returns whether it went well.
    bool report() {
        const int status = process.wait();
        if (status == EXIT_SUCCESS) {
            fmt::print("{}\n", name);
        } else {
            fmt::print("{} FAILED with status {}:\n{}\n", name, status, test::readFile(log));
        }
        return status == EXIT_SUCCESS;
    }

private:
    static int run(const Screen& screen, const Request& request) {
        // A failed GoogleTest expectation need not throw, so photograph() can return normally
        // after one; the exit status has to carry it out of the process.
        photograph(screen, request);
        return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
    }

    // Members are initialised in this order, and `process` has to stay last: its constructor is
    // handed `log`, which must exist by then.
    std::string name;
    std::filesystem::path log;
    test::Process process;
};

// Returns the number of screens that failed.
int buildGallery(const Request& request) {
    using namespace std::chrono_literals;
    auto waiting = choose(request.names);
    std::filesystem::create_directories(request.folder);
    const test::TempFolder logs;
    // A list, so that a finished job can be erased from the middle without moving the others. It
    // is declared after `logs` and is therefore destroyed before the folder that the jobs' output
    // goes to.
    std::list<Job> running;
    int failures = 0;
    while (!waiting.empty() || !running.empty()) {
        // Each pass does one thing: start a screen, collect an ended one, or sleep. With three
        // screens and two jobs, it starts two, sleeps until one has ended, reports it and only
        // then starts the third.
        if (!waiting.empty() && running.size() < request.jobs) {
            // extract() takes the entry out of the map, which is what brings the loop to its end;
            // the screens start in order of name.
            const Screen* next = waiting.extract(waiting.begin()).mapped();
            running.emplace_back(*next, request, logs);
        } else if (const auto job = std::ranges::find_if(running, &Job::hasEnded); job != running.end()) {
            failures += job->report() ? 0 : 1;
            running.erase(job);
        } else {
            std::this_thread::sleep_for(10ms);
        }
    }
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App commandLine{"Writes a picture of each of the game's screens.", "tezmo-gallery"};
    try {
        Request request;
        describeOptions(commandLine, request);
        commandLine.parse(argc, argv);
        if (const int failures = buildGallery(request); failures > 0) {
            throw std::runtime_error(fmt::format("{} of the screens failed", failures));
        }
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& outcome) {
        return commandLine.exit(outcome);
    } catch (const std::exception& failure) {
        // stdout may still hold the jobs' reports in its buffer; flushing first keeps them ahead
        // of the message on stderr.
        std::fflush(stdout);
        fmt::print(stderr, "tezmo-gallery: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
