// Whole tables, texts included, as one recalculation of the window does.
// scripts/bench runs these beside the tvm-financejs peer (bench/peer/).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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
// The default Rates table: loans 95,000…105,000, payments 561.70…1,011.70.
void RatesTable(benchmark::State& state) {
    table(state, CalcMode::Rates, {});
}
// A one-year term with payments near 8.75 % of the loan: rates near zero
// a month over few periods, where the fixed-point iteration never settled.
void WorstRatesTable(benchmark::State& state) {
    SpreadFigures f;
    f.yearsValue = 1;
    f.paymentValue = 8750;
    table(state, CalcMode::Rates, f);
}
// A table with a column of "n/a" cells (payments −25…425 around a loan of 10,000).
void RatesTableWithoutSomeRates(benchmark::State& state) {
    SpreadFigures f;
    f.loanValue = 10000;
    f.yearsValue = 5;
    f.paymentValue = 200;
    table(state, CalcMode::Rates, f);
}

// The least of the repetitions: the figure least disturbed by other work
// on the machine.
double least(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

BENCHMARK(PaymentsTable)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", least);
BENCHMARK(LoansTable)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", least);
BENCHMARK(RatesTable)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", least);
BENCHMARK(WorstRatesTable)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", least);
BENCHMARK(RatesTableWithoutSomeRates)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", least);

}  // namespace
