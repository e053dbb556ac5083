// tezmo-bench: plays the real game offscreen, and prints one "name value" a line.

#include "engine/render/Renderer.h"
#include "map/MainMap.h"
#include "state/GState.h"
#include "state/content/PackageManager.h"
#include "tests/support/Level.h"
#include "tools/bench/Floor.h"
#include "tools/bench/OrderBookCost.h"
#include "tools/bench/Samples.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/Preloader.h"
#include "windows/shop/TZWindowShop.h"

#include <CLI/CLI.hpp>
#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

namespace bench {
namespace {

using test::Driver;

constexpr std::uint16_t kLastLevel = 220;
// A player who has paid the store this often before.
constexpr int kAnsweredPayments = 10000;
// Durations below are counts of frames, so a run plays the same number of frames on a slow machine
// as on a fast one.
constexpr int kSecond = Driver::kFramesPerSecond;

// The game logs to standard output, so the figures get a copy of it and the log is thrown away.
class Report {
public:
    // The descriptor is copied before the body reopens stdout on /dev/null; the other way round
    // the copy would lead to /dev/null too.
    Report() : out(fdopen(dup(STDOUT_FILENO), "w"), std::fclose) {
        if (!out || !std::freopen("/dev/null", "w", stdout)) {
            throw std::runtime_error("cannot redirect the log");
        }
    }

    void print(std::string_view name, double value) {
        fmt::print(out.get(), "{} {:.2f}\n", name, value);
        // Each figure goes out at once, since a stream into a pipe or file would otherwise hold it
        // back in its buffer.
        std::fflush(out.get());
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out;
};

double millisecondsSinceProcessStart() {
    // In /proc/self/stat this field, counted from 1, is the process's start in clock ticks since
    // boot. The loop reads word after word into the same string and stops with this one in it,
    // which relies on a process name, the second field, without spaces.
    constexpr int kStartTimeField = 22;
    std::ifstream stat{"/proc/self/stat"};
    std::string field;
    for (int i = 0; i < kStartTimeField; ++i) {
        stat >> field;
    }
    double uptime = 0;
    std::ifstream{"/proc/uptime"} >> uptime;
    // Both times count from boot. With an uptime of 500.25 s and a start at tick 49900, at 100
    // ticks a second, the result is 1000 * (500.25 - 499) = 1250 ms.
    return 1000 * (uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// The key includes its colon, as in "VmRSS:", because whole words are compared. The number after
// it is in kilobytes, so 204800 comes back as 200. A key that is not found runs the stream to its
// end and yields 0.
double megabytes(std::string_view statusKey) {
    std::ifstream status{"/proc/self/status"};
    std::string word;
    while (status >> word && word != statusKey) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

// Frames of one kind, each drawn to the end.
struct Frames {
    // `update` advances the game by one frame.
    void run(Driver& game, const auto& update) {
        // The two timings are nested: `logic` covers the update alone, `whole` the update, the
        // drawing and the wait for GL to finish. Both gain one sample a frame.
        whole.time([&] {
            logic.time(update);
            game.draw();
            glFinish();
        });
        drawCalls.add(engine::Renderer::getInstance().getDrawCount());
    }

    void idle(Driver& game, int count) {
        for (int i = 0; i < count; ++i) {
            run(game, [&] { game.step(); });
        }
    }

    void drag(Driver& game, engine::Vec2 from, engine::Vec2 to, int count) {
        run(game, [&] { game.press(from); });
        // Counting from 1 to `count` puts the last move exactly on `to` before the release. With
        // the press and the release, a drag takes count + 2 frames.
        for (int i = 1; i <= count; ++i) {
            run(game,
                [&] { game.moveTo(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(count))); });
        }
        run(game, [&] { game.release(); });
    }

    Samples whole;
    Samples logic;
    Samples drawCalls;
};

// A full field, whose rows are `pattern` over and over below a row of pandoras that nothing reaches.
test::LevelSketch fullLevel(const test::Rows& pattern, int repeats) {
    // Three fixed rows come first, so a pattern of 2 rows repeated 8 times makes a field of 19
    // rows.
    test::Rows rows{"5555555555555555", "4744474444744474", "5555555555555555"};
    for (int i = 0; i < repeats; ++i) {
        rows.insert(rows.end(), pattern.begin(), pattern.end());
    }
    return {.rows = rows, .shots = 60};
}

Frames playLevel(Driver& game, const test::LevelSketch& sketch, int shots) {
    test::Level level{game, sketch};
    // These frames go into a temporary that is dropped, which keeps the level's first three
    // seconds out of the figures.
    Frames{}.idle(game, 3 * kSecond);
    Frames frames;
    const engine::Size window = engine::winSize();
    for (int shot = 0; shot < shots; ++shot) {
        level.load(BubbleColor::Blue);
        frames.drag(game, window.at(0.5f, 0.6f),
                    window.at(0.5f + 0.15f * std::sin(2.0f * static_cast<float>(shot)), 0.6f), kSecond / 3);
        frames.idle(game, kSecond);
    }
    return frames;
}

// Through the loading scene, until a second after the target has come.
template <typename Target>
void travel(Driver& game, Frames& frames, void (Preloader::*load)(std::uint16_t, std::uint16_t),
            std::uint16_t level) {
    (Preloader::create()->*load)(kMainMapId, level);
    // These frames are sampled whether the loading scene or the target is on the screen; frames
    // that pass in waitFor add no samples.
    frames.idle(game, 3 * kSecond);
    game.waitFor<Target>();
}

double scrollMap(Driver& game) {
    Frames ignored;
    // The trip to the map is sampled apart, so that loading does not count as scrolling.
    travel<MainMap>(game, ignored, &Preloader::loadMap, 1);
    Frames frames;
    for (int i = 0; i < 12; ++i) {
        frames.drag(game, engine::winSize().at(0.8f, 0.6f), engine::winSize().at(0.2f, 0.6f), kSecond / 3);
        frames.idle(game, kSecond / 2);
    }
    return frames.whole.p99();
}

double browseShop(Driver& game) {
    TZWindowShop::create()->open();
    Frames frames;
    frames.idle(game, kSecond);
    const engine::Vec2 low = engine::winSize().at(0.3f, 0.25f);
    const engine::Vec2 high = engine::winSize().at(0.3f, 0.7f);
    for (int i = 0; i < 6; ++i) {
        // Even rounds drag from low to high and odd ones back again, so the list keeps moving to
        // and fro.
        frames.drag(game, i % 2 ? high : low, i % 2 ? low : high, kSecond / 2);
        frames.idle(game, kSecond / 2);
    }
    return frames.whole.p99();
}

double buildScenes(Driver& game) {
    PackageManager* packages = PackageManager::getInstance();
    packages->download(packages->getRemotePackage("maps_part_1"));
    // The download has to be over before the first trip, or the wait for it would mix with the
    // building of the scenes.
    game.waitUntil([&] { return packages->getState() == PackageManager::State::Ready; });
    Frames frames;
    travel<MainMap>(game, frames, &Preloader::loadMap, kLastLevel / 2);
    travel<MainMap>(game, frames, &Preloader::loadMap, kLastLevel);
    travel<TZGame>(game, frames, &Preloader::loadGame, kLastLevel);
    // A scene is built in few of the many frames sampled here, so a median would hide the cost;
    // the slowest single frame shows it.
    return frames.whole.worst();
}

// What the process has gained from the 5th to the 50th round of map, level, map.
double growthOverRounds(Driver& game) {
    constexpr int kRounds = 50;
    constexpr int kEarlyRound = 5;
    constexpr int kFramesPerVisit = 2 * kSecond;
    Frames frames;
    double early = 0;
    for (int round = 1; round <= kRounds; ++round) {
        Preloader::create()->loadGame(kMainMapId, kLastLevel / 2);
        frames.idle(game, kFramesPerVisit);
        game.waitFor<TZGame>();
        Preloader::create()->loadMap(kMainMapId, kLastLevel / 2);
        frames.idle(game, kFramesPerVisit);
        game.waitFor<MainMap>();
        // Taken once, at the end of round 5, so that memory gained in the first rounds is not
        // counted as growth. With 300 MB then and 312 MB after round 50 the result is 12; it is
        // negative if the process has shrunk.
        early = round == kEarlyRound ? megabytes("VmRSS:") : early;
    }
    return megabytes("VmRSS:") - early;
}

void run(Report& report, int answeredPayments) {
    Driver game{test::seasoned({.lastLevel = kLastLevel - 1, .fields = {{"paidUser", "1"}}}, {})};
    Frames{}.idle(game, 1);
    // Has to follow the very first frame directly, because the clock has been running since the
    // process started and any further work would be counted in.
    const double firstFrame = millisecondsSinceProcessStart();
    game.waitUntil([] { return GState::getInstance()->isPlayReady(); });
    game.wait(3);
    GState::getInstance()->setMapFirstStart(false);

    const double sceneBuild = buildScenes(game);
    Frames steady = playLevel(game, fullLevel({"2233223322332233", "3322332233223322"}, 8), 12);
    Frames bursts = playLevel(game,
                              fullLevel({"1111111111111111", "1111111111111111", "2323232132323232",
                                         "3232323112323232", "1111111111111111"},
                                        6),
                              6);
    const double map = scrollMap(game);
    const double shop = browseShop(game);
    const double growth = growthOverRounds(game);
    // The kernel's high-water mark for the whole life of the process. Reading it before the order
    // book is measured leaves that work's memory out of the figure.
    const double peak = megabytes("VmHWM:");
    const OrderBookCost orders = measureOrderBook(answeredPayments);

    // The floor comes after all play, since measureFloor changes GL state that the game's drawing
    // would otherwise meet.
    game.loseContext();
    const double floor = measureFloor(desktop::FrameSize{}.width, desktop::FrameSize{}.height);
    report.print("floor_ms", floor);
    // A ratio, so that machines of different speed can be compared: a median frame of 6 ms over a
    // floor of 2 ms gives 3.
    report.print("frame_ratio", steady.whole.median() / floor);
    // The worst of three separate p99s. Pooling the frames would let the many smooth ones of one
    // part hide the stutter of another.
    report.print("frame_p99_ms", std::max({bursts.whole.p99(), map, shop}));
    report.print("logic_p99_ms", std::max(steady.logic.p99(), bursts.logic.p99()));
    report.print("draw_calls", steady.drawCalls.median());
    report.print("scene_build_ms", sceneBuild);
    report.print("first_frame_ms", firstFrame);
    report.print("peak_rss_mb", peak);
    report.print("rss_growth_mb", growth);
    report.print("order_book_purchase_ms", orders.purchase);
    report.print("order_book_open_ms", orders.open);
}

// Storage as slow as a phone's flash under load.
void slowDownFlushes(int milliseconds) {
    // The sleep is added to the real flush, which still takes place and whose result is passed on.
    FileWriter::setFlush([delay = std::chrono::milliseconds{milliseconds}](const std::string& path) {
        std::this_thread::sleep_for(delay);
        return FileHelper::flushToDisk(path);
    });
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    CLI::App commandLine{"Plays the real game offscreen and prints its figures, one \"name value\" a line.",
                         "tezmo-bench"};
    int flushMilliseconds = 0;
    commandLine.add_option("--flush-ms", flushMilliseconds, "Make every flush to the disk take this long")
        ->check(CLI::NonNegativeNumber)
        ->type_name("MS");
    int answeredPayments = bench::kAnsweredPayments;
    commandLine
        .add_option("--answered-payments", answeredPayments,
                    "Measure the order book of a player with this many answered store payments")
        ->check(CLI::NonNegativeNumber)
        ->type_name("N")
        ->capture_default_str();
    try {
        commandLine.parse(argc, argv);
        // With the default of 0 the writer keeps its own flush. A delay has to be installed before
        // the game starts, so that it applies to the files written from the beginning.
        if (flushMilliseconds > 0) {
            bench::slowDownFlushes(flushMilliseconds);
        }
        // Created after parsing, because --help also leaves parse() as an exception and its text
        // could not be seen once stdout leads to /dev/null.
        bench::Report report;
        bench::run(report, answeredPayments);
    } catch (const CLI::ParseError& outcome) {
        // ParseError is a std::exception too, so its handler has to come first. exit() prints the
        // help or the error and gives the matching exit code, which is 0 for --help.
        return commandLine.exit(outcome);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "tezmo-bench: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
