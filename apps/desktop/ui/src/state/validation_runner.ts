// The session's runs of the methods' published examples, per method: the
// inspector, the method's Validation tab and the Validation view read and
// start the same runs. A method is never run twice at once: asking again
// while it runs joins the run in flight.

import type { CommandApi } from '../bridge/command_api';
import { parse_command_error } from '../bridge/errors';
import type { FixtureReport } from '../bridge/records';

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

export interface RunnerHost {
  runs(): ValidationRuns;
  set_runs(runs: ValidationRuns): void;
}

export class ValidationRunner {
  private readonly in_flight = new Map<string, Promise<void>>();

  constructor(
    private readonly api: Pick<typeof CommandApi, 'methodValidation'>,
    private readonly host: RunnerHost,
    private readonly clock: () => number = () => Date.now(),
  ) {}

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
}

// What a run's reports add up to.
export function run_counts(run: MethodRun): { total: number; passed: number } {
  const reports = run.reports ?? [];
  return { total: reports.length, passed: reports.filter((r) => r.passed).length };
}
