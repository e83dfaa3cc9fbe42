// What the method's Validation tab reads of its run: the sources with what
// reproduced, the examples that pass the filter, and the words of each row.

import type { EffectiveSchema, FixtureReport, InferenceTarget } from '../../records/records';
import { render_message } from '../../i18n/messages';
import { format_plain } from '../../i18n/numbers';
import { before_note } from './sheet_items';

export const ROWS_AT_A_TIME = 40;

export interface SourceCount {
  source: string;
  total: number;
  passed: number;
}

// The sources in the order first met, each with its examples and how many
// reproduced.
export function source_counts(reports: readonly FixtureReport[]): SourceCount[] {
  const by_source = new Map<string, SourceCount>();
  for (const report of reports) {
    const count = by_source.get(report.source) ?? { source: report.source, total: 0, passed: 0 };
    count.total += 1;
    if (report.passed) count.passed += 1;
    by_source.set(report.source, count);
  }
  return [...by_source.values()];
}

// The examples that differ when only those are asked for, and whose
// source, description and id hold the filter, in any case.
export function matching_reports(reports: readonly FixtureReport[], filter: string, differences_only: boolean): FixtureReport[] {
  const wanted = filter.trim().toLowerCase();
  return reports.filter(
    (r) =>
      (!differences_only || !r.passed) &&
      (wanted === '' || `${r.source} ${r.description} ${r.fixture_id}`.toLowerCase().includes(wanted)),
  );
}

// The quantity an example checks: the label of its parameter or size
// axis, else its key in words.
export function checked_quantity(schema: EffectiveSchema, key: string): string {
  const label =
    schema.params.find((p) => p.id === key)?.label ??
    schema.size_axes?.find((a) => a.id === key)?.label ??
    key.replace(/^gs_/, '').replaceAll('_', ' ');
  return before_note(label);
}

// An example's inputs and printed answer, without the answer.
export function inputs_text(description: string): string {
  const cut = description.indexOf(' => ');
  return cut < 0 ? description : description.slice(0, cut);
}

// The obtained value to ten significant digits.
export function obtained_text(actual: number | null): string {
  return actual === null ? '—' : format_plain(Number(actual.toPrecision(10)));
}

export function target_words(target: InferenceTarget | string): string {
  switch (target) {
    case 'sample_size':
      return render_message('method-validation.target.sample-size', 'sample size');
    case 'power':
      return render_message('method-validation.target.power', 'power');
    case 'detectable_effect':
      return render_message('method-validation.target.detectable-effect', 'detectable effect');
    case 'precision':
      return render_message('method-validation.target.precision', 'precision');
    case 'assurance':
      return render_message('method-validation.target.assurance', 'assurance');
    case 'duration':
      return render_message('method-validation.target.duration', 'duration');
    default:
      return target;
  }
}

export function maturity_explanation(maturity: string): string | null {
  switch (maturity.toLowerCase()) {
    case 'validated':
      return render_message(
        'method-validation.maturity.validated',
        'Validated: examples from at least two independent published sources reproduce. The registry refuses the label otherwise.',
      );
    case 'beta':
      return render_message(
        'method-validation.maturity.beta',
        'Beta: published examples reproduce; the second independent source the Validated label needs is still to come.',
      );
    case 'experimental':
      return render_message(
        'method-validation.maturity.experimental',
        'Experimental: implemented against a source, not yet held to a published example.',
      );
    default:
      return null;
  }
}
