// The JSON records that cross the command interface, as the front end reads
// and writes them. Keys are the shell's own (snake case); records the front
// end only passes along are typed loosely.

export type InferenceTarget =
  | 'sample_size'
  | 'power'
  | 'detectable_effect'
  | 'precision'
  | 'assurance'
  | 'duration';

export type ParamValue =
  | { kind: 'real'; value: number }
  | { kind: 'integer'; value: number }
  | { kind: 'choice'; value: string }
  | { kind: 'bool'; value: boolean }
  | { kind: 'vector'; value: number[] };

export interface RawValues {
  values: Record<string, ParamValue>;
  units: Record<string, string>;
  variants: Record<string, string>;
}

export interface ModifierRef {
  id: string;
}

export interface SimulationSpec {
  replications: number;
  target_mc_se: number | null;
}

export interface ComputeRequest {
  method_id: string;
  modifiers: ModifierRef[];
  target: InferenceTarget;
  values: RawValues;
  seed: number | null;
  simulation: SimulationSpec | null;
}

export interface Bounds {
  min: number | null;
  max: number | null;
  exclusive_min: boolean;
  exclusive_max: boolean;
}

export interface ChoiceOption {
  id: string;
  label: string;
  help: string;
}

export type VectorFill =
  | { rule: 'constant'; value: number }
  | { rule: 'linear'; from: number; to: number }
  | { rule: 'spaced'; start: number; step: number }
  | { rule: 'equal_fractions' };

export interface UnitChoice {
  id: string;
  label: string;
}

export interface TypicalRange {
  low: number;
  high: number;
  note?: string | null;
}

export type ParamSourceRecord =
  | { source: 'core' }
  | { source: 'kernel' }
  | { source: 'size_axis'; axis_id?: string }
  | { source: 'modifier'; modifier_id: string };

export interface ParamSpec {
  id: string;
  label: string;
  help: string;
  type: ParamValue['kind'];
  expert_label?: string | null;
  bounds?: Bounds;
  options?: ChoiceOption[];
  // Vectors: the parameter holding their length, the label of element
  // "{i}", and the rule of their default elements.
  length_param?: string;
  element_label?: string;
  fill?: VectorFill | null;
  unit_choices?: UnitChoice[];
  default_unit?: string | null;
  default?: ParamValue | null;
  typical?: TypicalRange | null;
  source?: ParamSourceRecord;
  group?: string | null;
  variant?: string | null;
  required?: boolean;
  advanced?: boolean;
  scale?: string;
  scale_group?: string;
  dimension?: string;
  // The settings under which alone the computation reads the parameter:
  // each choice's options that put it to use.
  used_when?: UsedWhen[];
}

export interface UsedWhen {
  choice: string;
  options: string[];
}

export interface ParameterisationVariant {
  id: string;
  label: string;
  help: string;
  params: string[];
  margin_label?: string | null;
}

export interface ParameterisationGroup {
  id: string;
  default_variant: string;
  label?: string;
  help?: string;
  canonical_variant?: string;
  variants?: ParameterisationVariant[];
  is_outcome_scale?: boolean;
}

export interface SizeAxisRecord {
  id: string;
  label: string;
  // "count", "events", "duration", …
  kind?: string;
  solvable: boolean;
  whole?: boolean;
  help?: string | null;
}

export interface TargetAvailability {
  target: InferenceTarget;
  available: boolean;
  // Why not available; for one offered only under some settings, why not
  // under the others.
  reason?: string | null;
  // The settings under which alone an available target is offered.
  offered_when?: UsedWhen[];
}

export interface AdmittedModifier {
  id: string;
  title: string;
  conflicts: { id: string; reason: string }[];
}

export interface ReferenceRecord {
  key: string;
  citation: string;
}

export interface EffectiveSchema {
  method_id: string;
  params: ParamSpec[];
  groups?: ParameterisationGroup[];
  size_axes?: SizeAxisRecord[];
  effect_param?: string | null;
  targets?: TargetAvailability[];
  admitted_modifiers?: AdmittedModifier[];
  active_modifiers?: string[];
  references?: ReferenceRecord[];
  maturity_label?: string;
  module_title?: string;
  meta?: { title?: string; maturity?: string; [key: string]: unknown };
  // The bounds the engine holds every request's simulation settings to.
  simulation?: SimulationLimits;
  // The method's own name for its power, when it has one.
  power_words?: PowerWords;
  [key: string]: unknown;
}

// A probability reported in place of power, by its name ("Probability of
// correct selection") and inside a sentence ("the probability of correct
// selection").
export interface PowerWords {
  label: string;
  phrase: string;
}

export interface SimulationLimits {
  min_replications: number;
  max_replications: number;
  max_target_mc_se: number;
}

export interface SizeComponentRecord {
  axis_id: string;
  stage: 'analysed' | 'recruited';
  value: number;
  exact: number;
  whole: boolean;
}

// One row of a result's assumption table, or of the derived values of a form.
export interface AssumptionRow {
  param_id: string;
  label: string;
  value: number | null;
  display: string;
  unit: string | null;
  role: 'entered' | 'default' | 'derived' | 'solved' | string;
  source?: ParamSourceRecord;
}

export interface WarningRecord {
  code: string;
  param_id: string | null;
  message: string;
}

export interface SimulationDiagnostics {
  replications_requested: number;
  replications_used: number;
  mc_se: number;
  early_stopped: boolean;
  seed: number;
}

export interface ComputeResult {
  method_id: string;
  engine_version: string;
  target: InferenceTarget;
  size: { components: SizeComponentRecord[] };
  achieved?: Record<string, number>;
  assumptions?: AssumptionRow[];
  warnings?: WarningRecord[];
  justification?: string;
  maturity_label?: string;
  fingerprint?: string;
  simulation?: SimulationDiagnostics | unknown;
  power_label?: string;
  [key: string]: unknown;
}

// The design curve of a result: one quantity along one size axis, with
// the result's own design marked on it.
export interface CurvePoint {
  n: number;
  value: number;
}

export interface DesignCurve {
  axis_id: string;
  axis_label: string;
  quantity: 'power' | 'half_width' | 'assurance' | string;
  quantity_label: string;
  points: CurvePoint[];
  operating: CurvePoint;
  target_value: number | null;
  simulation?: { replications_per_point: number; seed: number } | null;
}

// A sensitivity grid: full calculations over one or two inputs.
export interface GridAxisRecord {
  param_id: string;
  label: string;
  values: number[];
}

export interface GridCell {
  a: number;
  b: number | null;
  value: number | null;
  display: string;
  recruited: string | null;
  error: string | null;
}

export interface DesignGrid {
  axis_a: GridAxisRecord;
  axis_b: GridAxisRecord | null;
  quantity_id: string;
  quantity_label: string;
  cells: GridCell[];
  fingerprint: string;
  simulation?: { replications_per_point: number; seed: number } | null;
}

// One published example of a method, run on this machine.
export interface FixtureReport {
  fixture_id: string;
  source: string;
  description: string;
  target: InferenceTarget;
  modifiers: string[];
  expect_key: string;
  expected: number;
  tolerance: number;
  actual: number | null;
  passed: boolean;
  error: string | null;
}

// One report of a running job on its progress channel.
export interface Progress {
  phase: string;
  size: number | null;
  done: number;
  total: number;
  estimate: number;
  mc_se: number;
}

export interface Narrative {
  text: string;
  generated: string;
  language: string;
}

export interface Seal {
  digest: string;
  sealed_at: string;
  document: string;
}

export interface Scenario {
  id: string;
  name: string;
  is_primary: boolean;
  request: ComputeRequest;
  result: ComputeResult | null;
  estimand: Record<string, unknown> | null;
  narrative: Narrative | null;
  plan: Record<string, unknown> | null;
  navigator: Record<string, unknown> | null;
}

export interface ProjectPayload {
  name: string;
  scenarios: Scenario[];
  created: string | null;
  notes: string | null;
  seals: Seal[];
}

// The answer of open_project.
export interface OpenedProject {
  path: string;
  name: string;
  scenarios: Scenario[];
  created?: string | null;
  notes?: string | null;
  seals?: Seal[] | null;
}

// How open_project fails for a chosen file that does not open.
export interface UnopenedProject {
  kind: 'project_not_opened';
  file: string;
  path: string;
  // Read but no whole project; written by a later format; not readable.
  cause: 'damaged' | 'newer' | 'unreadable';
  // The program's own words for the failure.
  detail: string;
}

// How seal_project fails: the file could not hold the project with one more
// seal, or the project cannot be saved as it stands.
export interface UnsealedPlan {
  kind: 'plan_not_sealed';
  // The program's own words: which limit one more seal would pass and what
  // would make room, or why the project cannot be saved.
  reason: string;
}

export interface RecoveryInfo {
  saved_at: string;
  path: string | null;
  name: string;
  scenarios: number;
}

export interface Recovered {
  saved_at: string;
  path: string | null;
  name: string;
  scenarios: Scenario[];
  created: string | null;
  notes: string | null;
  seals: Seal[] | null;
}

export interface SealStatus {
  digest: string;
  sealed_at: string;
  file: string;
  unchanged: boolean;
  intact: boolean;
  count: number;
}

export interface MenuState {
  enabled: string[];
  appearance: 'system' | 'light' | 'dark';
  inspector_shown: boolean;
}

// The answer of export_validation_report: the report written, its digest,
// and the run it holds, method by method in catalogue order.
export interface ValidationExported {
  path: string;
  digest: string;
  // The time its examples took.
  seconds: number;
  methods: { method_id: string; reports: FixtureReport[]; seconds: number }[];
}

export interface MethodSummary {
  id: string;
  module: string;
  module_title: string;
  title: string;
  summary: string;
  synonyms: string[];
  tags: string[];
  maturity: unknown;
  maturity_label: string;
  admitted_modifiers: string[];
  available_targets: unknown;
  fixture_count: number;
  reference_count: number;
}

export interface ModuleRow {
  id: string;
  title: string;
  description: string;
  method_count?: number;
}

export interface Acknowledgements {
  note?: string;
  packages: {
    ecosystem: string;
    name: string;
    version: string;
    licence: string;
    repository: string;
    texts: number[];
  }[];
  texts: string[];
}
