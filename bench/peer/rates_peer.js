// The default Rates table's 77 cells solved by tvm-financejs: RATE(360,
// −payment, loan) for loans 95,000…105,000 by 1,000 and payments
// 561.70…1,011.70 by 75. Timed in batches after a warm-up; prints the best
// batch's time per 77 cells as JSON: {"cpu_us": …, "real_us": …} (CPU time
// of the process, and elapsed time).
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

// The peer must really solve the table: its corner cell is 5.871 % a year,
// as Tellarby's.
const corner = finance.RATE(months, -payments[0], loans[0]) * 1200;
if (!(Math.abs(corner - 5.871) < 0.0005)) {
  console.error(`peer: unexpected corner rate ${corner}`);
  process.exit(1);
}

const rounds = Number(process.env.PEER_ROUNDS || 2000);
const batches = Number(process.env.PEER_BATCHES || 7);
let sink = 0;
for (let i = 0; i < rounds; ++i) sink += table();  // let the JIT settle
let bestCpu = Infinity;
let bestReal = Infinity;
for (let b = 0; b < batches; ++b) {
  const cpu = process.cpuUsage();
  const start = process.hrtime.bigint();
  for (let i = 0; i < rounds; ++i) sink += table();
  const real = Number(process.hrtime.bigint() - start) / 1000 / rounds;
  const used = process.cpuUsage(cpu);
  bestCpu = Math.min(bestCpu, (used.user + used.system) / rounds);
  bestReal = Math.min(bestReal, real);
}
if (!Number.isFinite(sink)) process.exit(1);
console.log(JSON.stringify({ cpu_us: bestCpu, real_us: bestReal }));
