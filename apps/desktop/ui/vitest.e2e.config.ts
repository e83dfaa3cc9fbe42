// The browser tests: Debian's Chromium, driven by playwright-core, against
// the real `ulvarn serve` (its path in ULVARN).
import { availableParallelism } from 'node:os';
import { defineConfig } from 'vitest/config';

// Each file runs its own server and browser, and the engine behind a server
// computes on every core: a quarter of the cores as files at once, at least
// one and at most four (two on an 8-core machine), leaves the machine for
// its other work and the tests unhurried. ULVARN_E2E_WORKERS sets another
// count.
const workers = Number(process.env.ULVARN_E2E_WORKERS) || Math.min(4, Math.max(1, Math.floor(availableParallelism() / 4)));

export default defineConfig({
  test: {
    include: ['e2e/**/*.e2e.ts'],
    environment: 'node',
    maxWorkers: workers,
    // Generous, for a machine that other work loads: a test that fails
    // fails on what it checks, not on the time it took.
    testTimeout: 300_000,
    hookTimeout: 120_000,
    // Polls end on what they wait for; the ceiling only bounds a failure.
    expect: { poll: { timeout: 60_000, interval: 50 } },
  },
});
