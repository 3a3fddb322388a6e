// Costs of the io layer that the frame budget depends on: a durable preference write, a read, the
// per-frame dispatcher drain, and loading a large balance table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "AllocCounter.h"
#include "engine/io/Dispatcher.h"
#include "engine/io/Prefs.h"
#include "engine/io/Rows.h"

namespace {

// The process id keeps simultaneous runs apart, and clearing the directory removes what an earlier
// process with the same id may have left. Callers delete the parent directory when they finish, so
// the database must stay in a directory of its own.
std::string TempDb() {
    auto dir = std::filesystem::temp_directory_path() / ("cellburst-bench-io-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return (dir / "prefs.db").string();
}

void BM_PrefsSetInt(benchmark::State& state) {
    const std::string path = TempDb();
    {
        // The inner block destroys the store before its directory is removed.
        auto store = engine::OpenSqlitePrefStore(path);
        const std::string keys[] = {"CurLevel", "CurCoin", "FailCount", "TutorialState"};
        int i = 0;
        // i & 3 cycles through the four keys, so i = 5 writes key 1. Each key gets a value 4
        // higher than its last, so no write repeats what is already stored.
        for (auto _ : state) store->SetInt(keys[i & 3], i), ++i;
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
    const std::string path = TempDb();
    {
        auto store = engine::OpenSqlitePrefStore(path);
        store->SetInt("CurLevel", 12);
        // DoNotOptimize keeps the compiler from dropping a read whose result is not used.
        for (auto _ : state) benchmark::DoNotOptimize(store->GetInt("CurLevel", 0));
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_PrefsGetInt);

// Eight small actions are queued and run per iteration. There is no warm-up, so allocations made
// while the queue first grows are counted too and averaged over all iterations.
void BM_DispatcherFrame(benchmark::State& state) {
    engine::Dispatcher d;
    int sum = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        std::uint64_t before = bench::AllocationCount();
        for (int i = 0; i < 8; ++i) d.Enqueue([&sum] { ++sum; });
        d.Drain();
        allocs += bench::AllocationCount() - before;
    }
    benchmark::DoNotOptimize(sum);
    // Small actions and the kept queue buffers: a steady frame allocates nothing.
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DispatcherFrame);

// Mixes the kinds of field a table can hold: numbers, a bool, strings and lists. A new member also
// needs an entry in WideTable, or it is neither written nor parsed.
struct WideRow {
    int I0 = 0, I1 = 0, I2 = 0, I3 = 0, I4 = 0, I5 = 0, I6 = 0, I7 = 0;
    float F0 = 0, F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0;
    double D = 0;
    bool B = false;
    std::string S0, S1;
    std::vector<int> V;
    std::vector<float> VF;
};

// Built on the first call and shared afterwards. BM_RowsParse makes that call through ToJson
// before timing starts, so the loop measures parsing alone.
const engine::RowTable<WideRow>& WideTable() {
    static const engine::RowTable<WideRow> table(
        "Wide", {{"I0", &WideRow::I0}, {"I1", &WideRow::I1}, {"I2", &WideRow::I2}, {"I3", &WideRow::I3},
                 {"I4", &WideRow::I4}, {"I5", &WideRow::I5}, {"I6", &WideRow::I6}, {"I7", &WideRow::I7},
                 {"F0", &WideRow::F0}, {"F1", &WideRow::F1}, {"F2", &WideRow::F2}, {"F3", &WideRow::F3},
                 {"F4", &WideRow::F4}, {"F5", &WideRow::F5}, {"D", &WideRow::D},   {"B", &WideRow::B},
                 {"S0", &WideRow::S0}, {"S1", &WideRow::S1}, {"V", &WideRow::V},   {"VF", &WideRow::VF}});
    return table;
}

// A table of state.range(0) rows with twenty fields each.
void BM_RowsParse(benchmark::State& state) {
    std::vector<WideRow> rows(static_cast<std::size_t>(state.range(0)));
    // Values that depend on i keep the rows from being identical; fields not set here keep their
    // defaults.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].I0 = static_cast<int>(i);
        rows[i].F3 = static_cast<float>(i) * 0.37f;
        rows[i].S0 = "name" + std::to_string(i);
        rows[i].V = {1, 2, 3, static_cast<int>(i)};
        rows[i].VF = {0.5f, 1.25f};
    }
    const std::string text = WideTable().ToJson(rows).dump();
    // Declared outside the loop so that its storage can be reused from one parse to the next.
    std::vector<WideRow> out;
    for (auto _ : state) {
        if (!WideTable().Parse(text, out)) state.SkipWithError("parse failed");
        benchmark::DoNotOptimize(out.data());
    }
    // Reports throughput in bytes of JSON text; the casts make the product 64 bits wide.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_RowsParse)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
