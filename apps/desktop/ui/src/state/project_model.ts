// The open project as the front end holds it, and the pure rules on it:
// default names, the scenario on screen folded in, the payload sent to the
// shell, the snapshot that decides whether there are unsaved changes, and
// the scenario list operations.

import type { ComputeRequest, ComputeResult, Scenario, Seal } from '../records/records';
import { type Lang, current_language } from '../i18n/language';
import { render_message_in } from '../i18n/messages';
import { format_size } from '../i18n/numbers';
import { shortened } from '../display/titles';
import { canonical_request } from './calculation_form';
import type { Rendering } from './renderings';
import type { AnsweredOtherwise } from './stored_answers';
import type { RenamedId } from './scenario_ids';

export const MAX_PROJECT_NAME = 120;

// The longest scenario name the page lets the user type or paste: a tile's
// line, as for the project's name, and well within the 1,000 characters a
// project file takes anew. A longer name read from a file (an earlier
// release took any length) is shown shortened to as many, whole in its
// field and in its tooltip, and is saved back as it is; its field takes
// keys as for any name (text_field_bound), and an edit is kept as far as a
// file takes it (long_texts.ts).
export const MAX_SCENARIO_NAME = 120;

// How much a text's field (a name's, the wording's) lets a user type or
// paste, in units of its text as maxLength counts them: the bound given,
// unless one of the texts given (the text the field began with, or one a
// file gave) is longer, which only a file or a file's own name gives. Such
// a field takes every key, as a field does short of its bound: a field at
// or past its maxLength refuses every key but deletion, with nothing said;
// an edit that a file cannot take whole is said under the field as it is
// typed instead, and the user chooses what is kept (long_texts.ts).
export function text_field_bound(texts: readonly (string | null)[], bound: number): number | undefined {
  return texts.some((text) => text !== null && text.length > bound) ? undefined : bound;
}

// The longest name a tooltip shows whole: twice what a project file takes
// anew, some thirty lines of a tooltip. A longer name, which only a file
// may hold, is whole in its field.
const NAME_TOOLTIP = 2000;

// The longest wording of the protocol sentence the page lets the user type,
// the most a project file takes anew; a longer one read from a file is shown
// shortened to as many, whole in the box that edits it, which takes keys as
// for any wording (text_field_bound), and an edit of it keeps as many only
// once the user has chosen to (long_texts.ts).
export const MAX_NARRATIVE = 65536;

// A scenario's or a project's name where a line shows it, and in a tooltip.
export function shown_line(name: string): string {
  return shortened(name, MAX_SCENARIO_NAME);
}
export function name_tooltip(name: string): string {
  return shortened(name, NAME_TOOLTIP);
}

export interface ProjectState {
  // None while untitled; what the user typed, as typed.
  name: string | null;
  // The name the project was opened or recovered with, none for a new one:
  // a save writes it back as it was however long, while an edit of it is
  // held to what a file takes anew (project_names.ts).
  read_name: string | null;
  path: string | null;
  created: string | null;
  notes: string | null;
  seals: Seal[];
  // How many of the seals, the oldest first, the project's file holds: those
  // it was opened with or last saved with. A seal made since is not kept
  // anywhere until the project is saved.
  saved_seals: number;
  scenarios: Scenario[];
  on_screen_id: string;
  // The scenarios the page holds under other ids than its file gives them,
  // ids that no file can hold (scenario_ids.ts); empty once it is saved.
  file_ids: RenamedId[];
  // The names the scenarios had, by id, where the page shows a default name
  // in its own language instead ("Analyse principale" for "Primary
  // analysis"): a save writes the name they had while the page shows its
  // rendering, so that a language is no edit of a project.
  filed_names: Record<string, string>;
  // The results the page shows rendered in its language after a change of
  // language, by id, beside the results the scenarios store meanwhile
  // (renderings.ts).
  filed_results: Record<string, Rendering>;
  // The results held that this release answered with other numbers, or
  // refused, when they were asked for again in the page's language
  // (stored_answers.ts).
  answered_otherwise: AnsweredOtherwise;
}

export function untitled_name(lang: Lang = current_language()): string {
  return render_message_in(lang, 'project.untitled', 'Untitled project');
}

export function primary_default_name(lang: Lang = current_language()): string {
  return render_message_in(lang, 'scenarios.default.primary', 'Primary analysis');
}

export function copy_default_name(n: string | number, lang: Lang = current_language()): string {
  return render_message_in(lang, 'scenarios.default.copy', 'Scenario {n}', { n: String(n) });
}

export function empty_request(): ComputeRequest {
  return canonical_request({});
}

export function initial_scenario(lang: Lang = current_language()): Scenario {
  return {
    id: 'primary',
    name: primary_default_name(lang),
    is_primary: true,
    request: empty_request(),
    result: null,
    estimand: null,
    narrative: null,
    plan: null,
    navigator: null,
  };
}

export function new_project(lang: Lang = current_language()): ProjectState {
  return {
    name: null,
    read_name: null,
    path: null,
    created: null,
    notes: null,
    seals: [],
    saved_seals: 0,
    scenarios: [initial_scenario(lang)],
    on_screen_id: 'primary',
    file_ids: [],
    filed_names: {},
    filed_results: {},
    answered_otherwise: {},
  };
}

export function shown_name(name: string | null, lang: Lang = current_language()): string {
  return name ?? untitled_name(lang);
}

// The project name a file path gives: its last component without a final
// ".sorvelt" in any letter case; empty when nothing is left.
export function name_from_path(path: string): string {
  const last = path.split(/[/\\]/).pop() ?? '';
  return last.replace(/\.sorvelt$/i, '');
}

// Whether what the scenarios store is held anywhere: in the project's file,
// or in a seal (one made before a save that did not happen). A change of
// language leaves the names and results of such a project as they are held;
// a project held nowhere yet takes the new ones.
export function project_held(project: ProjectState): boolean {
  return project.path !== null || project.seals.length > 0;
}

// Whether the project's file holds its newest seal.
export function newest_seal_saved(project: ProjectState): boolean {
  return project.seals.length > 0 && project.saved_seals >= project.seals.length;
}

export function has_method(scenario: Scenario): boolean {
  return scenario.request.method_id !== '';
}

// The primary scenario, else the first; none in an empty list.
export function primary_of(scenarios: readonly Scenario[]): Scenario | undefined {
  return scenarios.find((s) => s.is_primary) ?? scenarios[0];
}

// A scenario as it arrives from a file or the recovery copy, in the form
// the front end writes: every optional record present (null when absent).
export function scenario_from_file(scenario: Partial<Scenario> & { id: string; name: string }): Scenario {
  return {
    id: scenario.id,
    name: scenario.name,
    is_primary: scenario.is_primary ?? false,
    request: canonical_request(scenario.request ?? {}),
    result: scenario.result ?? null,
    estimand: scenario.estimand ?? null,
    narrative: scenario.narrative ?? null,
    plan: scenario.plan ?? null,
    navigator: scenario.navigator ?? null,
  };
}

// --- estimand and plan forms -------------------------------------------------

export type Estimand = {
  treatment: string;
  population: string;
  endpoint: string;
  summary_measure: string;
  intercurrent_events: unknown[];
  [key: string]: unknown;
};

export type PlanForm = {
  endpoint_variable: string;
  endpoint_unit: string;
  analysis_set_definition: string;
  relevant_difference: string;
  analysis_set: unknown;
  arms: string[];
  covariates: string[];
  strata: string[];
  [key: string]: unknown;
};

export function blank_estimand(): Estimand {
  return { treatment: '', population: '', endpoint: '', summary_measure: '', intercurrent_events: [] };
}

export function blank_plan(): PlanForm {
  return {
    endpoint_variable: '',
    endpoint_unit: '',
    analysis_set_definition: '',
    relevant_difference: '',
    analysis_set: null,
    arms: [],
    covariates: [],
    strata: [],
  };
}

const blank = (text: unknown) => typeof text !== 'string' || text.trim() === '';

export function estimand_is_empty(e: Estimand): boolean {
  return (
    blank(e.treatment) &&
    blank(e.population) &&
    blank(e.endpoint) &&
    blank(e.summary_measure) &&
    e.intercurrent_events.length === 0
  );
}

export function plan_is_empty(p: PlanForm): boolean {
  const texts = [p.endpoint_variable, p.endpoint_unit, p.analysis_set_definition, p.relevant_difference];
  return (
    texts.every(blank) &&
    (p.analysis_set === null || p.analysis_set === undefined) &&
    [...p.arms, ...p.covariates, ...p.strata].every(blank)
  );
}

export function estimand_form(stored: Record<string, unknown> | null): Estimand {
  return { ...blank_estimand(), ...(stored ?? {}) } as Estimand;
}

export function plan_form(stored: Record<string, unknown> | null): PlanForm {
  return { ...blank_plan(), ...(stored ?? {}) } as PlanForm;
}

// --- the scenario on screen ----------------------------------------------------

// What the root holds of the scenario on screen outside its list entry: the
// request it stores and the one the form sends, which the shown result must
// belong to.
export interface OnScreen {
  request: ComputeRequest;
  asked: ComputeRequest;
  result: ComputeResult | null;
  shown_request: ComputeRequest | null;
  estimand: Estimand;
  plan: PlanForm;
  narrative: Scenario['narrative'];
  navigator: Scenario['navigator'];
}

// A protocol record of the scenario on screen: the one its list entry held
// while the form is still that record's form, else the form's own, none when
// it is empty.
function record_on_screen<F extends object>(
  held: Record<string, unknown> | null | undefined,
  form: F,
  form_of: (stored: Record<string, unknown> | null) => F,
  is_empty: (form: F) => boolean,
): Record<string, unknown> | null {
  if (held !== undefined && JSON.stringify(form) === JSON.stringify(form_of(held))) return held;
  return is_empty(form) ? null : (form as Record<string, unknown>);
}

// The scenario on screen in its current form: id, name and primary flag from
// its list entry, everything else from the screen; the result only while it
// belongs to the request the form sends.
export function scenario_on_screen(project: ProjectState, screen: OnScreen, lang: Lang = current_language()): Scenario {
  const entry = project.scenarios.find((s) => s.id === project.on_screen_id);
  const current = screen.shown_request && JSON.stringify(screen.shown_request) === JSON.stringify(screen.asked);
  return {
    id: project.on_screen_id,
    name: entry?.name ?? primary_default_name(lang),
    is_primary: entry?.is_primary ?? true,
    request: screen.request,
    result: current ? screen.result : null,
    estimand: record_on_screen(entry?.estimand, screen.estimand, estimand_form, estimand_is_empty),
    narrative: screen.narrative,
    plan: record_on_screen(entry?.plan, screen.plan, plan_form, plan_is_empty),
    navigator: screen.navigator,
  };
}

// The project's scenarios with the one on screen in its current form.
export function project_scenarios(project: ProjectState, on_screen: Scenario): Scenario[] {
  const found = project.scenarios.some((s) => s.id === on_screen.id);
  return found
    ? project.scenarios.map((s) => (s.id === on_screen.id ? on_screen : s))
    : [...project.scenarios, on_screen];
}

// The text that is compared to tell saved from unsaved: the project's own
// name, its scenarios without their results, and how many seals it holds.
// Each scenario's part is written once for each scenario the page holds,
// as every change of the project takes a new snapshot: written whole, the
// snapshot of hundreds of scenarios holding a thousand numbers each took a
// tenth of a second at each change.
export function project_snapshot(name: string | null, scenarios: readonly Scenario[], seal_count: number): string {
  const parts = scenarios.map(scenario_snapshot).join(',');
  return `{"name":${JSON.stringify(name)},"scenarios":[${parts}],"seals":${JSON.stringify(seal_count)}}`;
}

const scenario_snapshots = new WeakMap<Scenario, string>();

function scenario_snapshot(s: Scenario): string {
  let text = scenario_snapshots.get(s);
  if (text === undefined) {
    text = JSON.stringify({
      id: s.id,
      name: s.name,
      primary: s.is_primary,
      request: s.request,
      estimand: s.estimand ?? null,
      narrative: s.narrative ?? null,
      plan: s.plan ?? null,
      navigator: s.navigator ?? null,
    });
    scenario_snapshots.set(s, text);
  }
  return text;
}

// --- scenario list operations -----------------------------------------------------

// The first n from the count of scenarios plus one that names no scenario,
// neither as "scenario-n" nor as the copy name "Scenario n".
export function next_copy_number(scenarios: readonly Scenario[], lang: Lang = current_language()): number {
  let n = scenarios.length + 1;
  while (scenarios.some((s) => s.id === `scenario-${n}` || s.name === copy_default_name(n, lang))) n += 1;
  return n;
}

export function copy_of(source: Scenario, n: number, lang: Lang = current_language()): Scenario {
  return { ...source, id: `scenario-${n}`, name: copy_default_name(n, lang), is_primary: false };
}

// The list with a copy of source inserted right after it.
export function with_copy_after(scenarios: readonly Scenario[], source_id: string, copy: Scenario): Scenario[] {
  const at = scenarios.findIndex((s) => s.id === source_id);
  return [...scenarios.slice(0, at + 1), copy, ...scenarios.slice(at + 1)];
}

// Never the scenario on screen, never the primary one.
export function without_scenario(scenarios: readonly Scenario[], id: string, on_screen_id: string): Scenario[] {
  const target = scenarios.find((s) => s.id === id);
  if (!target || id === on_screen_id || target.is_primary) return [...scenarios];
  return scenarios.filter((s) => s.id !== id);
}

export function renamed(scenarios: readonly Scenario[], id: string, name: string): Scenario[] {
  return scenarios.map((s) => (s.id === id ? { ...s, name } : s));
}

export function with_primary(scenarios: readonly Scenario[], id: string): Scenario[] {
  return scenarios.map((s) => ({ ...s, is_primary: s.id === id }));
}

// A default name in the other language; a name the user gave as it is.
export function translated_name(name: string, from: Lang, to: Lang): string {
  if (name === primary_default_name(from)) return primary_default_name(to);
  const copy_pattern = new RegExp(
    '^' + copy_default_name('\u0000', from).replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace('\u0000', '(\\d+)') + '$',
  );
  const copy = copy_pattern.exec(name);
  return copy ? copy_default_name(copy[1], to) : name;
}

// Default names follow a change of language; names the user gave stay.
export function translated_default_names(scenarios: readonly Scenario[], from: Lang, to: Lang): Scenario[] {
  return scenarios.map((s) => {
    const name = translated_name(s.name, from, to);
    return name === s.name ? s : { ...s, name };
  });
}

// The filed names with those the scenarios had before a translation of
// their default names added, by the id each now has (the scenarios in the
// same order); a name already filed stays.
export function with_names_before(
  filed_names: Readonly<Record<string, string>>,
  before: readonly Scenario[],
  after: readonly Scenario[],
): Record<string, string> {
  const filed = { ...filed_names };
  after.forEach((s, i) => {
    if (before[i].name !== s.name && !(s.id in filed)) filed[s.id] = before[i].name;
  });
  return filed;
}

// The scenarios under their filed names wherever the page still shows the
// rendering of that name in its language; a name the user gave since is
// theirs.
export function with_filed_names(
  scenarios: readonly Scenario[],
  filed_names: Readonly<Record<string, string>>,
  lang: Lang,
): Scenario[] {
  const langs: Lang[] = ['en', 'fr'];
  return scenarios.map((s) => {
    const filed = filed_names[s.id];
    const shown_for = (from: Lang) => translated_name(filed, from, lang) === s.name;
    return filed !== undefined && filed !== s.name && langs.some(shown_for) ? { ...s, name: filed } : s;
  });
}

// --- what the sidebar and the palette show of the scenarios ------------------------

export interface ScenarioSummary {
  id: string;
  name: string;
  colour: string;
  answer: string | null;
  on_screen: boolean;
  primary: boolean;
  method_id: string;
}

// The shown answer of a result: its first analysed size component, else its
// first component.
export function answer_text(result: ComputeResult | null): string | null {
  return answer_component(result)?.value ?? null;
}

// The same answer with the id of its size axis.
export function answer_component(result: ComputeResult | null): { value: string; axis: string } | null {
  const components = result?.size?.components ?? [];
  const shown = components.find((c) => c.stage === 'analysed') ?? components[0];
  return shown ? { value: format_size(shown), axis: shown.axis_id } : null;
}

export function scenario_summaries(scenarios: readonly Scenario[], on_screen_id: string): ScenarioSummary[] {
  return scenarios.filter(has_method).map((s, k) => ({
    id: s.id,
    name: s.name,
    colour: `var(--color-scenario-${(k % 7) + 1})`,
    answer: answer_text(s.result),
    on_screen: s.id === on_screen_id,
    primary: s.is_primary,
    method_id: s.request.method_id,
  }));
}
