// The words of the tiles whose results stay written in another language
// than the page's. A change of language asks for every other answer again
// in the new one and shows it where this release gives the same numbers,
// but not a simulated one, which is drawn again only on screen, nor one
// shown as stored because this release calculates it otherwise or refuses
// it (stored_answers.ts): such a tile takes the labels, units and displays
// of its figures from the engine's derived rows for the same request, asked
// in the page's language, beside the numbers stored (tile_figures).
// Fetched once per request and language; a failed fetch is tried again
// later.

import type { AssumptionRow, Scenario } from '../../records/records';
import type { AppStore } from '../../state/app_store';
import { stored_answer } from '../../state/stored_answers';
import { written_language } from '../../state/written_language';
import { use_fetched_by_key } from './fetched_by_key';
import { request_text } from './request_text';
import { is_simulated_result } from './scenario_rows';

export function use_tile_words(store: AppStore, scenarios: readonly Scenario[]) {
  const { language, catalogue, catalogue_language, project } = store.state;
  const stays_written = (s: Scenario) => is_simulated_result(s.result) || stored_answer(project.answered_otherwise, s.id, s.result) !== null;
  const foreign = (s: Scenario) =>
    s.result !== null && stays_written(s) && (written_language(s.result, catalogue, catalogue_language) ?? language) !== language;
  const key_of = (s: Scenario) => `${language}\n${request_text(s.request)}`;
  const fetched = use_fetched_by_key<AssumptionRow[]>(
    scenarios.filter(foreign).map((s) => ({
      key: key_of(s),
      fetch: () => {
        const { method_id, modifiers, values, target } = s.request;
        return store.api.derivedValues(method_id, modifiers.map((m) => m.id), values, target);
      },
    })),
  );
  return (s: Scenario): AssumptionRow[] | null => (foreign(s) ? fetched.answer(key_of(s)) : null);
}
