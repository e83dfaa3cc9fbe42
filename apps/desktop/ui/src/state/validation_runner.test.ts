import { describe, expect, it, vi } from 'vitest';
import type { FixtureReport } from '../bridge/records';
import { type ValidationRuns, ValidationRunner, run_counts } from './validation_runner';

function report(passed: boolean): FixtureReport {
  return {
    fixture_id: 'f',
    source: 's',
    description: 'd',
    target: 'sample_size',
    modifiers: [],
    expect_key: 'n',
    expected: 1,
    tolerance: 0,
    actual: passed ? 1 : 2,
    passed,
    error: null,
  };
}

function runner() {
  let runs: ValidationRuns = {};
  let answer!: { resolve(r: FixtureReport[]): void; reject(e: unknown): void };
  const methodValidation = vi.fn(
    () =>
      new Promise<FixtureReport[]>((resolve, reject) => {
        answer = { resolve, reject };
      }),
  );
  let now = 1000;
  const r = new ValidationRunner({ methodValidation }, { runs: () => runs, set_runs: (next) => (runs = next) }, () => now);
  return { r, runs: () => runs, methodValidation, answer: () => answer, advance: (ms: number) => (now += ms) };
}

describe('the validation runner', () => {
  it('runs a method once at a time and keeps its reports with their timing', async () => {
    const t = runner();
    const first = t.r.run('m');
    const second = t.r.run('m');
    expect(second).toBe(first);
    expect(t.methodValidation).toHaveBeenCalledTimes(1);
    expect(t.runs().m).toMatchObject({ running: true, reports: null });
    t.advance(2500);
    t.answer().resolve([report(true), report(false), report(true)]);
    await first;
    expect(t.runs().m).toEqual({
      reports: [report(true), report(false), report(true)],
      running: false,
      error: null,
      ran_at: 3500,
      seconds: 2.5,
    });
    expect(run_counts(t.runs().m)).toEqual({ total: 3, passed: 2 });
    // Once ended, a new run starts, the old reports staying meanwhile.
    void t.r.run('m');
    expect(t.methodValidation).toHaveBeenCalledTimes(2);
    expect(t.runs().m).toMatchObject({ running: true, seconds: 2.5 });
  });

  it('keeps a failed run\'s error without reports or timing', async () => {
    const t = runner();
    const run = t.r.run('m');
    t.answer().reject('method `m` is not registered');
    await run;
    expect(t.runs().m).toEqual({ reports: null, running: false, error: 'method `m` is not registered', ran_at: null, seconds: null });
  });
});
