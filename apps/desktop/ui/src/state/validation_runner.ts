// The session's runs of the methods' published examples, per method: the
// inspector, the method's Validation tab and the Validation view read and
// start the same runs. A method is never run twice at once: asking again
// while it runs joins the run in flight. A full run takes the methods from
// one queue, a few at a time, and can be stopped between methods; the
// validation report is exported from here too.

import type { CommandApi } from '../bridge/command_api';
import { parse_command_error } from '../bridge/errors';
import type { FixtureReport } from '../records/records';

export interface MethodRun {
  reports: FixtureReport[] | null;
  running: boolean;
  error: string | null;
  // When the last run ended, and how long it took.
  ran_at: number | null;
  seconds: number | null;
}

export type ValidationRuns = Readonly<Record<string, MethodRun>>;

export const NOT_RUN: MethodRun = { reports: null, running: false, error: null, ran_at: null, seconds: null };

export type ExportOutcome = { written: { path: string; digest: string }; at: number } | { error: string };

// How far the export has come: the examples run for the report, then its
// pages laid out.
export type ExportProgress = { phase: 'examples'; done: number; total: number } | { phase: 'layout' };

// The full run and the export.
export interface FullRun {
  running_all: boolean;
  // Seconds and end time of the last full run that was not stopped, or of
  // the run the last report written holds.
  last_full_run: number | null;
  last_full_run_at: number | null;
  exporting: boolean;
  // None until the shell reports the export's first step.
  export_progress: ExportProgress | null;
  exported: ExportOutcome | null;
}

export const NO_FULL_RUN: FullRun = {
  running_all: false,
  last_full_run: null,
  last_full_run_at: null,
  exporting: false,
  export_progress: null,
  exported: null,
};

export const FULL_RUN_CONCURRENCY = 3;

export interface RunnerHost {
  runs(): ValidationRuns;
  set_runs(runs: ValidationRuns): void;
  full(): FullRun;
  set_full(full: FullRun): void;
}

export class ValidationRunner {
  private readonly in_flight = new Map<string, Promise<void>>();
  private stop_requested = false;
  private export_job: string | null = null;

  constructor(
    private readonly api: Pick<typeof CommandApi, 'methodValidation' | 'exportValidationReport' | 'cancelCompute'>,
    private readonly host: RunnerHost,
    private readonly clock: () => number = () => Date.now(),
  ) {}

  private update_full(patch: Partial<FullRun>): void {
    this.host.set_full({ ...this.host.full(), ...patch });
  }

  private update(method_id: string, patch: Partial<MethodRun>): void {
    const runs = this.host.runs();
    this.host.set_runs({ ...runs, [method_id]: { ...(runs[method_id] ?? NOT_RUN), ...patch } });
  }

  // Runs one method's examples; the earlier reports and timing stay on
  // screen until the answer.
  run(method_id: string): Promise<void> {
    const running = this.in_flight.get(method_id);
    if (running) return running;
    const started = this.clock();
    this.update(method_id, { running: true });
    const run = this.api
      .methodValidation(method_id)
      .then(
        (reports) => {
          const ended = this.clock();
          this.update(method_id, {
            reports,
            running: false,
            error: null,
            ran_at: ended,
            seconds: (ended - started) / 1000,
          });
        },
        (error) => {
          this.update(method_id, {
            reports: null,
            running: false,
            error: parse_command_error(error).message,
            ran_at: null,
            seconds: null,
          });
        },
      )
      .finally(() => this.in_flight.delete(method_id));
    this.in_flight.set(method_id, run);
    return run;
  }

  // Runs every listed method, `concurrency` at a time, in the order given;
  // their earlier reports and errors are cleared first. A full run that
  // was stopped records no time.
  async run_all(method_ids: readonly string[], concurrency = FULL_RUN_CONCURRENCY): Promise<void> {
    if (this.host.full().running_all) return;
    this.stop_requested = false;
    this.update_full({ running_all: true });
    const runs = { ...this.host.runs() };
    for (const id of method_ids) {
      if (runs[id]) runs[id] = { ...runs[id], reports: null, error: null };
    }
    this.host.set_runs(runs);
    const started = this.clock();
    const queue = [...method_ids];
    const worker = async () => {
      while (queue.length > 0 && !this.stop_requested) await this.run(queue.shift()!);
    };
    await Promise.all(Array.from({ length: Math.max(1, concurrency) }, worker));
    if (this.stop_requested) {
      this.update_full({ running_all: false });
    } else {
      const ended = this.clock();
      this.update_full({ running_all: false, last_full_run: (ended - started) / 1000, last_full_run_at: ended });
    }
  }

  // The methods in flight finish; no other starts.
  stop_all(): void {
    if (this.host.full().running_all) this.stop_requested = true;
  }

  // Writes the validation report, its progress followed as the shell
  // reports it; a save dialog the user closed and a cancelled export are no
  // failure. The run the report holds becomes the session's runs, so that the
  // view shows what the report prints.
  async export_report(): Promise<void> {
    if (this.host.full().exporting) return;
    const job = crypto.randomUUID();
    this.export_job = job;
    this.update_full({ exporting: true, export_progress: null, exported: null });
    const heard = (message: unknown) => {
      if (this.export_job !== job) return;
      const progress = exported_progress(message, this.host.full().export_progress);
      if (progress) this.update_full({ export_progress: progress });
    };
    try {
      const written = await this.api.exportValidationReport(job, heard);
      const ended = this.clock();
      const runs = { ...this.host.runs() };
      for (const method of written.methods) {
        runs[method.method_id] = { reports: method.reports, running: false, error: null, ran_at: ended, seconds: method.seconds };
      }
      this.host.set_runs(runs);
      this.update_full({
        exporting: false,
        export_progress: null,
        exported: { written: { path: written.path, digest: written.digest }, at: ended },
        last_full_run: written.seconds,
        last_full_run_at: ended,
      });
    } catch (error) {
      const parsed = parse_command_error(error);
      const quiet = parsed.kind === 'cancelled' || parsed.message.includes('export cancelled');
      this.update_full({ exporting: false, export_progress: null, exported: quiet ? null : { error: parsed.message } });
    } finally {
      if (this.export_job === job) this.export_job = null;
    }
  }

  // Stops the export between two methods, or while its pages are laid out.
  cancel_export(): void {
    if (this.export_job !== null) this.api.cancelCompute(this.export_job).catch(() => {});
  }
}

// A progress record of the export as the page shows it; the examples' count
// only grows, since methods finishing at once may report out of order.
function exported_progress(message: unknown, shown: ExportProgress | null): ExportProgress | null {
  if (typeof message !== 'object' || message === null) return null;
  const record = message as { phase?: unknown; done?: unknown; total?: unknown };
  if (record.phase === 'layout') return { phase: 'layout' };
  if (record.phase !== 'examples' || typeof record.done !== 'number' || typeof record.total !== 'number') return null;
  if (shown?.phase === 'layout') return shown;
  const done = shown?.phase === 'examples' ? Math.max(shown.done, record.done) : record.done;
  return { phase: 'examples', done, total: record.total };
}

// What a run's reports add up to.
export function run_counts(run: MethodRun): { total: number; passed: number } {
  const reports = run.reports ?? [];
  return { total: reports.length, passed: reports.filter((r) => r.passed).length };
}
