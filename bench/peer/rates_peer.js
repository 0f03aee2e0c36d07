// The default Rates table's 77 cells solved by tvm-financejs, timed the way
// bench/SpreadTable_bench times the table: many rounds, the best of several
// batches. Prints one line, "peer_rates_us <microseconds per 77 cells>".
"use strict";

const Finance = require("tvm-financejs");

const finance = new Finance();
const months = 360;
const loans = [];
for (let loan = 95000; loan <= 105000; loan += 1000) loans.push(loan);
const payments = [];
for (let k = 0; k < 7; ++k) payments.push(561.7 + 75 * k);

function table() {
  let sum = 0;
  for (const payment of payments) {
    for (const loan of loans) sum += finance.RATE(months, -payment, loan);
  }
  return sum;
}

// The same figures as the C++ table shows them, as a check that the peer
// really solves the table: the corner cell is 5.871 % a year.
const corner = finance.RATE(months, -payments[0], loans[0]) * 1200;
if (Math.abs(corner - 5.871) > 0.0005) {
  console.error(`peer: unexpected corner rate ${corner}`);
  process.exit(1);
}

const rounds = Number(process.env.PEER_ROUNDS || 2000);
const batches = Number(process.env.PEER_BATCHES || 7);
let sink = 0;
for (let i = 0; i < rounds; ++i) sink += table();  // warm up the JIT
let best = Infinity;
for (let b = 0; b < batches; ++b) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < rounds; ++i) sink += table();
  const elapsed = Number(process.hrtime.bigint() - start) / 1000 / rounds;
  best = Math.min(best, elapsed);
}
if (!Number.isFinite(sink)) process.exit(1);
console.log(`peer_rates_us ${best.toFixed(2)}`);
