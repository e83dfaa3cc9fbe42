// The browser tests: Debian's Chromium, driven by playwright-core, against
// the real `ulvarn serve` (its path in ULVARN).
import { defineConfig } from 'vitest/config';

export default defineConfig({
  test: {
    include: ['e2e/**/*.e2e.ts'],
    environment: 'node',
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});
