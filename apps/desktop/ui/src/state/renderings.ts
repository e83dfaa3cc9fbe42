// Results that the page shows rendered anew in its language, beside the
// result each scenario stores meanwhile. A change of language asks the
// engine again for every answer on screen, so that its labels, notes and
// sentence read in the new language; but a result is stored whole, its
// texts included, and a seal covers it. A language is no edit: the scenario
// goes on storing the result it held, in saves, autosaves, seals and seal
// checks, until its result is replaced by a calculation, which no longer is
// the rendering.
//
// A rendering is told by identity: the record the engine answered with is
// the one the page shows, and every calculation gives a new record.
//
// A result asked for again may come back with other numbers than the one
// held, or refused: it is then not shown (stored_answers.ts).

import type { ComputeResult, Scenario } from '../records/records';

export interface Rendering {
  shown: ComputeResult;
  filed: ComputeResult;
}

export type Renderings = Readonly<Record<string, Rendering>>;

// The renderings with `shown` put for scenario `id` in place of `held`, the
// result it showed until then: the result filed is the one held before the
// first rendering, through any number of changes of language.
export function with_rendering(
  renderings: Renderings,
  id: string,
  held: ComputeResult,
  shown: ComputeResult,
): Record<string, Rendering> {
  const before = renderings[id];
  return { ...renderings, [id]: { shown, filed: before?.shown === held ? before.filed : held } };
}

// The scenarios with the result each stores: the one filed wherever the
// scenario still holds its rendering.
export function with_filed_results(scenarios: readonly Scenario[], renderings: Renderings): Scenario[] {
  return scenarios.map((s) => {
    const rendering = renderings[s.id];
    return rendering !== undefined && s.result !== null && s.result === rendering.shown
      ? { ...s, result: rendering.filed }
      : s;
  });
}
