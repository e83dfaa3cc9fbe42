// The browser tests: Debian's Chromium, driven by playwright-core, against
// the real `ulvarn serve` (its path in ULVARN).
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['e2e/**/*.e2e.ts'],
    environment: 'node',
    // Generous, for a machine that other work loads: a test that fails
    // fails on what it checks, not on the time it took.
    testTimeout: 120_000,
    hookTimeout: 120_000,
  },
});
