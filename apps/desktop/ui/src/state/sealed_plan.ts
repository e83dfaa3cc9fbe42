// What the newest seal of a project froze: the ids of the scenarios its
// sealed document holds. A scenario added after the seal is not among them.

import type { Seal } from '../records/records';

interface SealedDocument {
  plan?: { scenarios?: { id?: unknown }[] };
}

// The ids of the scenarios in the seal's document; none when it cannot be read.
export function sealed_scenario_ids(seal: Seal | undefined): Set<string> {
  if (!seal) return new Set();
  try {
    const document = JSON.parse(seal.document) as SealedDocument;
    const scenarios = Array.isArray(document?.plan?.scenarios) ? document.plan.scenarios : [];
    return new Set(scenarios.map((s) => s?.id).filter((id): id is string => typeof id === 'string'));
  } catch {
    return new Set();
  }
}

// Whether the newest seal of the seals froze the scenario.
export function in_sealed_plan(seals: readonly Seal[], scenario_id: string | null): boolean {
  return scenario_id !== null && sealed_scenario_ids(seals.at(-1)).has(scenario_id);
}
