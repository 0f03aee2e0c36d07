// Whole tables, texts included, as one recalculation of the window does.
#include <benchmark/benchmark.h>

#include "calc/GridPlaceholders.h"
#include "calc/SpreadTable.h"

namespace {

using namespace tellarby;

void table(benchmark::State& state, CalcMode mode, SpreadFigures figures) {
    GridTexts grid;
    const RegionalSettings settings = RegionalSettings::unitedStates();
    for (auto _ : state) {
        CalculateSpreadTable(mode, figures, grid, settings);
        benchmark::DoNotOptimize(grid.cells[6][4].data());
    }
}

void PaymentsTable(benchmark::State& state) {
    table(state, CalcMode::Payments, {});
}
void LoansTable(benchmark::State& state) {
    table(state, CalcMode::Loans, {});
}
void RatesTable(benchmark::State& state) {
    table(state, CalcMode::Rates, {});
}
// A one-year term with payments near 8.75 % of the loan: the iteration
// never settles and every cell runs all its updates before the solve.
void WorstRatesTable(benchmark::State& state) {
    SpreadFigures f;
    f.yearsValue = 1;
    f.paymentValue = 8750;
    table(state, CalcMode::Rates, f);
}

BENCHMARK(PaymentsTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoansTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(RatesTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(WorstRatesTable)->Unit(benchmark::kMicrosecond);

}  // namespace
