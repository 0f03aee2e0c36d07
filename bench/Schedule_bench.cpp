// A payment schedule with every text it shows, as the window and the
// terminal make it.
#include <benchmark/benchmark.h>

#include "calc/PaymentSchedule.h"

namespace {

using namespace tellarby;

void schedule(benchmark::State& state, const ScheduleTerms& terms,
              const RegionalSettings& settings) {
    for (auto _ : state) {
        const PaymentSchedule s = computeSchedule(terms);
        const MoneyFormat money(settings);
        auto months = monthTexts(s, money);
        auto years = yearTexts(s, money);
        benchmark::DoNotOptimize(months.back()[4].data());
        benchmark::DoNotOptimize(years.back()[4].data());
    }
}

RegionalSettings german() {
    RegionalSettings s;
    s.currencySymbol = "€";
    s.thousandSeparator = ".";
    s.decimalSeparator = ",";
    s.positiveCurrencyFormat = 3;
    s.negativeCurrencyFormat = 8;
    return s;
}

// 360 months and 30 years, texts in the United States format.
void ThirtyYearsWithTexts(benchmark::State& state) {
    schedule(state, {10000000, 78670, 8750, 30, 0}, RegionalSettings::unitedStates());
}
void ThirtyYearsWithTextsGerman(benchmark::State& state) {
    schedule(state, {10000000, 78670, 8750, 30, 0}, german());
}
// An extra payment computes the schedule twice (with and without it).
void ThirtyYearsWithExtra(benchmark::State& state) {
    schedule(state, {10000000, 78670, 8750, 30, 10000}, RegionalSettings::unitedStates());
}
// The figures alone.
void ThirtyYearsFiguresOnly(benchmark::State& state) {
    const ScheduleTerms terms{10000000, 78670, 8750, 30, 0};
    for (auto _ : state) benchmark::DoNotOptimize(computeSchedule(terms).totalPaid);
}

// A plan: 12 one-off payments, dates, and every text the window shows (rows
// by month and by year, the summary). Computes the schedule twice, with
// and without the one-off payments, for the savings.
void ThirtyYearsPlanWithTexts(benchmark::State& state) {
    ScheduleTerms terms{10000000, 78670, 8750, 30, 0};
    for (int i = 1; i <= 12; ++i) terms.lumps.push_back({12 * i, 250000});
    terms.firstPayment = YearMonth{2027, 1};
    const MoneyFormat money(RegionalSettings::unitedStates());
    for (auto _ : state) {
        const PaymentSchedule s = computeSchedule(terms);
        auto months = scheduleRows(s, false, money);
        auto years = scheduleRows(s, true, money);
        auto summary = scheduleSummary(s, money);
        benchmark::DoNotOptimize(months.back()[5].data());
        benchmark::DoNotOptimize(years.back()[4].data());
        benchmark::DoNotOptimize(summary.back().value.data());
    }
}
// The payoff goal: the extra that clears a 40-year loan in 10 years.
void PayoffGoalFortyYears(benchmark::State& state) {
    const ScheduleTerms terms{30000000, 188000, 6500, 40, 0};
    for (auto _ : state) benchmark::DoNotOptimize(payoffExtra(terms, 10));
}

BENCHMARK(ThirtyYearsWithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyYearsWithTextsGerman)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyYearsWithExtra)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyYearsFiguresOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(ThirtyYearsPlanWithTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(PayoffGoalFortyYears)->Unit(benchmark::kMicrosecond);

}  // namespace
