// A catalogue row for the tests of what lists and searches the catalogue.

import type { MethodSummary } from '../records/records';

export function method_summary(id: string, fields: Partial<MethodSummary> = {}): MethodSummary {
  return {
    id,
    module: 'M1',
    module_title: 'Survival',
    title: id,
    summary: '',
    synonyms: [],
    tags: [],
    maturity: 'validated',
    maturity_label: 'Validated',
    admitted_modifiers: [],
    available_targets: [],
    fixture_count: 0,
    reference_count: 0,
    ...fields,
  };
}
