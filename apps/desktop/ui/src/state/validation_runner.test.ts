import { describe, expect, it, vi } from 'vitest';
import type { CommandApi } from '../bridge/command_api';
import type { FixtureReport } from '../records/records';
import { type FullRun, NO_FULL_RUN, type ValidationRuns, ValidationRunner, run_counts } from './validation_runner';

type Api = typeof CommandApi;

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
  let full: FullRun = NO_FULL_RUN;
  const exportValidationReport = vi.fn<Api['exportValidationReport']>(() =>
    Promise.resolve({
      path: '/tmp/v.pdf',
      digest: 'ab'.repeat(32),
      seconds: 12.5,
      methods: [
        { method_id: 'a', reports: [report(true), report(true)], seconds: 0.5 },
        { method_id: 'b', reports: [report(false)], seconds: 0.25 },
      ],
    }),
  );
  const cancelCompute = vi.fn<Api['cancelCompute']>(() => Promise.resolve(null));
  const r = new ValidationRunner(
    { methodValidation, exportValidationReport, cancelCompute },
    { runs: () => runs, set_runs: (next) => (runs = next), full: () => full, set_full: (next) => (full = next) },
    () => now,
  );
  return {
    r,
    runs: () => runs,
    full: () => full,
    methodValidation,
    exportValidationReport,
    cancelCompute,
    answer: () => answer,
    advance: (ms: number) => (now += ms),
  };
}

// A runner whose every method answers when the test says so, by id.
function queued_runner() {
  const waiting = new Map<string, (reports: FixtureReport[]) => void>();
  const t = runner();
  t.methodValidation.mockImplementation(
    (id?: string) => new Promise<FixtureReport[]>((resolve) => waiting.set(id as string, resolve)),
  );
  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  return { ...t, waiting, settle };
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

  it('runs every method three at a time in the order given, and records the full run', async () => {
    const t = queued_runner();
    const all = t.r.run_all(['a', 'b', 'c', 'd', 'e']);
    await t.settle();
    expect([...t.waiting.keys()]).toEqual(['a', 'b', 'c']);
    expect(t.full().running_all).toBe(true);
    t.waiting.get('b')!([report(true)]);
    await t.settle();
    expect([...t.waiting.keys()]).toEqual(['a', 'b', 'c', 'd']);
    t.advance(4000);
    for (const id of ['a', 'c', 'd']) t.waiting.get(id)!([report(true)]);
    await t.settle();
    t.waiting.get('e')!([report(false)]);
    await all;
    expect(t.full()).toMatchObject({ running_all: false, last_full_run: 4, last_full_run_at: 5000 });
    expect(Object.keys(t.runs()).sort()).toEqual(['a', 'b', 'c', 'd', 'e']);
  });

  it('lets the methods in flight finish when stopped, starts no other and records no full run', async () => {
    const t = queued_runner();
    const all = t.r.run_all(['a', 'b', 'c', 'd', 'e']);
    await t.settle();
    t.r.stop_all();
    for (const id of ['a', 'b', 'c']) t.waiting.get(id)!([report(true)]);
    await all;
    expect([...t.waiting.keys()]).toEqual(['a', 'b', 'c']);
    expect(t.full()).toMatchObject({ running_all: false, last_full_run: null, last_full_run_at: null });
    expect(t.runs().a.reports).toHaveLength(1);
    expect(t.runs().d).toBeUndefined();
  });

  it('keeps the written report, and forgets a save dialog the user closed', async () => {
    const t = runner();
    await t.r.export_report();
    expect(t.full().exported).toEqual({ written: { path: '/tmp/v.pdf', digest: 'ab'.repeat(32) }, at: 1000 });
    t.exportValidationReport.mockRejectedValueOnce('export cancelled');
    await t.r.export_report();
    expect(t.full()).toMatchObject({ exporting: false, exported: null });
    t.exportValidationReport.mockRejectedValueOnce(JSON.stringify({ kind: 'cancelled' }));
    await t.r.export_report();
    expect(t.full()).toMatchObject({ exporting: false, export_progress: null, exported: null });
    t.exportValidationReport.mockRejectedValueOnce('could not write /root/v.pdf: permission denied');
    await t.r.export_report();
    expect(t.full().exported).toEqual({ error: 'could not write /root/v.pdf: permission denied' });
  });

  it('takes the run the report holds as the session\'s runs, a stopped run replaced', async () => {
    const t = queued_runner();
    const all = t.r.run_all(['a', 'b', 'c', 'd']);
    await t.settle();
    t.r.stop_all();
    for (const id of ['a', 'b', 'c']) t.waiting.get(id)!([report(true)]);
    await all;
    expect(t.full().last_full_run).toBeNull();
    t.advance(500);
    await t.r.export_report();
    expect(t.runs().a).toEqual({ reports: [report(true), report(true)], running: false, error: null, ran_at: 1500, seconds: 0.5 });
    expect(t.runs().b).toEqual({ reports: [report(false)], running: false, error: null, ran_at: 1500, seconds: 0.25 });
    expect(t.runs().c.reports).toHaveLength(1);
    expect(t.full()).toMatchObject({ last_full_run: 12.5, last_full_run_at: 1500, exporting: false });
  });

  it('follows the export through its examples and its layout, and cancels its job', async () => {
    const t = runner();
    let heard!: (message: unknown) => void;
    let finish!: (error: unknown) => void;
    t.exportValidationReport.mockImplementationOnce((_job, on_progress) => {
      heard = on_progress!;
      return new Promise((_, reject) => (finish = reject));
    });
    const exporting = t.r.export_report();
    expect(t.full()).toMatchObject({ exporting: true, export_progress: null });
    const job = t.exportValidationReport.mock.calls[0][0];
    heard({ phase: 'examples', done: 120, total: 9849 });
    // Methods that end at once may report out of order.
    heard({ phase: 'examples', done: 80, total: 9849 });
    expect(t.full().export_progress).toEqual({ phase: 'examples', done: 120, total: 9849 });
    heard({ phase: 'layout', size: null, done: 0, total: 0 });
    heard({ phase: 'examples', done: 9849, total: 9849 });
    expect(t.full().export_progress).toEqual({ phase: 'layout' });
    t.r.cancel_export();
    expect(t.cancelCompute).toHaveBeenCalledWith(job);
    finish(JSON.stringify({ kind: 'cancelled' }));
    await exporting;
    expect(t.full()).toMatchObject({ exporting: false, export_progress: null, exported: null });
    // A late record of the ended job changes nothing.
    heard({ phase: 'examples', done: 1, total: 9849 });
    expect(t.full().export_progress).toBeNull();
  });
});
