// What the Validation view reads of the catalogue and the session's runs:
// the modules, largest first, with their methods in catalogue order; the
// tally of a set of methods; and the texts of the status, of a module's
// band and of its "Reproduced" cell.

import type { MethodSummary } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { format_count } from '../../i18n/numbers';
import { type MethodRun, NOT_RUN, type ValidationRuns } from '../../state/validation_runner';

export interface ModuleRow {
  id: string;
  title: string;
  methods: MethodSummary[];
  examples: number;
}

// The catalogue grouped by module in the order modules first appear, then
// sorted by their examples, most first (a stable sort keeps ties in that
// order).
export function module_rows(catalogue: readonly MethodSummary[]): ModuleRow[] {
  const rows = new Map<string, ModuleRow>();
  for (const method of catalogue) {
    let row = rows.get(method.module);
    if (!row) {
      row = { id: method.module, title: method.module_title, methods: [], examples: 0 };
      rows.set(method.module, row);
    }
    row.methods.push(method);
    row.examples += method.fixture_count;
  }
  return [...rows.values()].sort((a, b) => b.examples - a.examples);
}

// The methods of a full run: the modules' in their order.
export function run_all_order(rows: readonly ModuleRow[]): string[] {
  return rows.flatMap((row) => row.methods.map((m) => m.id));
}

export interface Tally {
  // Examples run and passed, of the methods that have reports.
  ran: number;
  passed: number;
  methods_run: number;
  failing_methods: number;
  not_reproduced: number;
  // Methods whose run failed.
  errors: number;
  running: boolean;
  complete: boolean;
}

export function run_of(runs: ValidationRuns, id: string): MethodRun {
  return runs[id] ?? NOT_RUN;
}

export function tally(method_ids: readonly string[], runs: ValidationRuns): Tally {
  const t: Tally = {
    ran: 0,
    passed: 0,
    methods_run: 0,
    failing_methods: 0,
    not_reproduced: 0,
    errors: 0,
    running: false,
    complete: method_ids.length > 0,
  };
  for (const id of method_ids) {
    const run = run_of(runs, id);
    if (run.running) t.running = true;
    if (run.error !== null) t.errors += 1;
    if (run.reports === null) {
      t.complete = false;
      continue;
    }
    const passed = run.reports.filter((r) => r.passed).length;
    t.methods_run += 1;
    t.ran += run.reports.length;
    t.passed += passed;
    if (passed < run.reports.length) t.failing_methods += 1;
  }
  t.not_reproduced = t.ran - t.passed;
  return t;
}

// A module is failing when an example did not reproduce or a method could
// not run.
export const failing = (t: Tally) => t.not_reproduced > 0 || t.errors > 0;

export type StatusTone = 'failed' | 'running' | 'complete' | 'plain';

// The status of the whole catalogue, the first that holds.
export function status_of(t: Tally, total_methods: number, running_all: boolean): { text: string; tone: StatusTone } {
  const count = (n: number) => format_count(n);
  if (t.not_reproduced === 1) {
    return { tone: 'failed', text: render_message('validation.status.failed-one', '{count} example did not reproduce', { count: count(1) }) };
  }
  if (t.not_reproduced > 0 && t.failing_methods === 1) {
    return {
      tone: 'failed',
      text: render_message('validation.status.failed-method', '{count} examples in one method did not reproduce', {
        count: count(t.not_reproduced),
      }),
    };
  }
  if (t.not_reproduced > 0) {
    return {
      tone: 'failed',
      text: render_message('validation.status.failed', '{count} examples in {methods} methods did not reproduce', {
        count: count(t.not_reproduced),
        methods: count(t.failing_methods),
      }),
    };
  }
  if (t.errors === 1) {
    return { tone: 'failed', text: render_message('validation.status.error-one', '{count} method could not run', { count: count(1) }) };
  }
  if (t.errors > 1) {
    return {
      tone: 'failed',
      text: render_message('validation.status.error-other', '{count} methods could not run', { count: count(t.errors) }),
    };
  }
  if (running_all) {
    return {
      tone: 'running',
      text: render_message('validation.status.running', 'Running: {run} of {total} methods', {
        run: count(t.methods_run),
        total: count(total_methods),
      }),
    };
  }
  if (t.complete) return { tone: 'complete', text: render_message('validation.status.all', 'Every published example reproduced') };
  if (t.methods_run > 0) {
    return {
      tone: 'plain',
      text: render_message('validation.status.partial', '{run} of {total} methods run so far', {
        run: count(t.methods_run),
        total: count(total_methods),
      }),
    };
  }
  return { tone: 'plain', text: render_message('validation.status.none', 'Not run since Ulvarn was opened') };
}

// The words of a module's band in the proof bar.
export function band_text(row: ModuleRow, t: Tally): string {
  if (t.not_reproduced > 0) {
    return render_message('validation.band.failed', '{count} of {total} examples did not reproduce', {
      count: format_count(t.not_reproduced),
      total: format_count(row.examples),
    });
  }
  if (t.errors > 0) {
    return render_message('validation.band.error', '{count} of {total} methods could not run', {
      count: format_count(t.errors),
      total: format_count(row.methods.length),
    });
  }
  if (t.complete) return render_message('validation.band.all', '{count} examples, all reproduced', { count: format_count(row.examples) });
  if (t.methods_run > 0) {
    return render_message('validation.band.some', '{count} of {total} examples run', {
      count: format_count(t.ran),
      total: format_count(row.examples),
    });
  }
  return render_message('validation.band.none', '{count} examples, not run', { count: format_count(row.examples) });
}

// The methods of an open module, those with a failed run or an example
// not reproduced first.
export function methods_in_order(row: ModuleRow, runs: ValidationRuns): MethodSummary[] {
  const troubled = (m: MethodSummary) => {
    const run = run_of(runs, m.id);
    return run.error !== null || (run.reports ?? []).some((r) => !r.passed);
  };
  return [...row.methods.filter(troubled), ...row.methods.filter((m) => !troubled(m))];
}

// The digest in groups of eight characters, four groups to a line.
export function digest_lines(digest: string): [string, string] {
  const groups = digest.match(/.{1,8}/g) ?? [];
  return [groups.slice(0, 4).join(' '), groups.slice(4).join(' ')];
}

// The maturities present, validated, beta and experimental first, then any
// other in the order met, each with its label and method count.
export function maturity_segments(catalogue: readonly MethodSummary[]): { maturity: string; label: string; count: number }[] {
  const known = ['validated', 'beta', 'experimental'];
  const segments = new Map<string, { maturity: string; label: string; count: number }>();
  for (const method of catalogue) {
    const maturity = String(method.maturity ?? '').toLowerCase();
    const segment = segments.get(maturity) ?? { maturity, label: method.maturity_label, count: 0 };
    segment.count += 1;
    segments.set(maturity, segment);
  }
  const rank = (m: string) => (known.includes(m) ? known.indexOf(m) : known.length);
  return [...segments.values()].sort((a, b) => rank(a.maturity) - rank(b.maturity));
}
