// Row-then-tile scanning against one tile at a time, from the scan engine itself: for desktops of 5, 10, 15
// and 20 entries, the inputs a two-switch user needs to start each entry (mean and worst), and the time
// until each entry starts in timed scanning at 2 s, for a user who presses half a second after the wanted
// row or tile lights up. The engine keeps no clock, so time is simulated and the figures are exact.
// Usage: bench-run-rows
#include "document/AppState.h"
#include "run/RunLayout.h"
#include "run/ScanEngine.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using namespace std::chrono_literals;

namespace {
const ScanEngine::TimePoint T0{std::chrono::hours(1)};
constexpr qint16 ScanKey = 13, OtherKey = 32; // Enter scans (row 37 of the key table)

AppState desktop(int scanType, int entries)
{
    AppState s;
    s.keyCodeTable.fill();
    s.scanType = qint16(scanType);
    s.scanKeyIndex = 37;
    s.scanRateSeconds = 2;
    s.lastEntryIndex = qint16(entries - 1);
    s.speechMode = qint16(SpeechMode::NoSpeech);
    return s;
}

bool launches(const ScanActions& actions)
{
    return actions.contains(ScanAction{ScanAction::Kind::Launch});
}

// The user's aim: is the row or tile lit now the way to `target`?
bool onTheWay(const ScanEngine& engine, const AppState& s, int target)
{
    if (engine.scansRows() && !engine.isInRow())
        return engine.highlightedRow() == target / TilesPerRow;
    return s.currentEntry == target;
}

// Two switches: the scan key until the wanted row or tile is lit, then the other key.
int inputsToStart(int entries, ScanPattern pattern, int target)
{
    AppState s = desktop(1, entries);
    ScanEngine engine(s);
    InputSettings input;
    input.scanPattern = pattern;
    engine.setInputSettings(input);
    ScanEngine::TimePoint now = T0;
    engine.start(now);
    for (int inputs = 1; inputs < 100; ++inputs) {
        now += 1s;
        const qint16 key = onTheWay(engine, s, target) ? OtherKey : ScanKey;
        if (launches(engine.handleKeyInput(key, now)))
            return s.currentEntry == target ? inputs : -1;
    }
    return -1;
}

// Timed scanning at 2 s: the timer steps; the user presses 0.5 s after the wanted row or tile lights up.
double secondsToStart(int entries, ScanPattern pattern, int target)
{
    constexpr int Reaction = 500;
    AppState s = desktop(2, entries);
    ScanEngine engine(s);
    InputSettings input;
    input.scanPattern = pattern;
    engine.setInputSettings(input);
    int tickDue = INT_MAX, interval = 0;
    auto follow = [&](int at, const ScanActions& actions) {
        for (const ScanAction& a : actions) {
            if (a.kind == ScanAction::Kind::StartScanTimer) {
                interval = a.value > 0 ? a.value : interval;
                tickDue = at + interval;
            } else if (a.kind == ScanAction::Kind::StopScanTimer) {
                tickDue = INT_MAX;
            }
        }
    };
    follow(0, engine.start(T0));
    int pressAt = onTheWay(engine, s, target) ? Reaction : INT_MAX;
    for (int steps = 0; steps < 1000; ++steps) {
        const int at = std::min(tickDue, pressAt);
        const auto now = T0 + std::chrono::milliseconds(at);
        if (at == pressAt) {
            const ScanActions out = engine.handleKeyInput(OtherKey, now);
            if (launches(out))
                return s.currentEntry == target ? at / 1000.0 : -1;
            follow(at, out);
        } else {
            tickDue += interval;
            follow(at, engine.scanTimerTick(now));
        }
        pressAt = onTheWay(engine, s, target) ? at + Reaction : INT_MAX;
    }
    return -1;
}

struct Figures {
    double meanInputs = 0;
    int worstInputs = 0;
    double meanSeconds = 0;
};

Figures measure(int entries, ScanPattern pattern)
{
    Figures f;
    for (int target = 0; target < entries; ++target) {
        const int inputs = inputsToStart(entries, pattern, target);
        const double seconds = secondsToStart(entries, pattern, target);
        if (inputs < 0 || seconds < 0) {
            std::fprintf(stderr, "entry %d of %d was not reached\n", target + 1, entries);
            std::exit(1);
        }
        f.meanInputs += inputs;
        f.worstInputs = std::max(f.worstInputs, inputs);
        f.meanSeconds += seconds;
    }
    f.meanInputs /= entries;
    f.meanSeconds /= entries;
    return f;
}
} // namespace

int main()
{
    std::printf("| Entries | Inputs, tiles (mean / worst) | Inputs, rows (mean / worst) | Fewer | "
                "Timed 2 s, tiles (mean) | Timed 2 s, rows (mean) | Sooner |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (int entries : {5, 10, 15, 20}) {
        const Figures tiles = measure(entries, ScanPattern::Tiles);
        const Figures rows = measure(entries, ScanPattern::Rows);
        std::printf("| %d | %.1f / %d | %.1f / %d | %.0f %% | %.1f s | %.1f s | %.0f %% |\n", entries,
                    tiles.meanInputs, tiles.worstInputs, rows.meanInputs, rows.worstInputs,
                    100.0 * (1.0 - rows.meanInputs / tiles.meanInputs), tiles.meanSeconds, rows.meanSeconds,
                    100.0 * (1.0 - rows.meanSeconds / tiles.meanSeconds));
    }
    return 0;
}
