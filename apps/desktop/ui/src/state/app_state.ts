// What the application's store holds (app_store.ts): the view on screen,
// the catalogue, the open project, the calculation on screen, the runs of
// the published examples, recovery, the seal, the status line and the
// preferences. The calculation's flow (calculation_flow.ts) reads and patches
// it through the store.

import type {
  MethodSummary,
  ModuleRow,
  RecoveryInfo,
  Scenario,
  SealStatus,
  UnopenedProject,
  UnsealedPlan,
} from '../records/records';
import type { Lang } from '../i18n/language';
import type { CalculationForm } from './calculation_form';
import type { CalculationRun } from './calculation_run';
import type { History } from './history';
import type { NavigatorAnswers, Recommendation } from './navigator_answers';
import type { Preferences } from './preferences';
import type { Estimand, PlanForm, ProjectState } from './project_model';
import type { RenamedId } from './scenario_ids';
import type { Baseline } from './unsaved';
import type { FullRun, ValidationRuns } from './validation_runner';

// A method asked to open over a scenario worth keeping, held while the page
// asks whether to open it as a new scenario or in place of that one.
export interface PendingOpening {
  method_id: string;
  // Opened from the Design Navigator: the recommendation and the answers
  // that chose it.
  recommendation: { recommendation: Recommendation; answers: NavigatorAnswers } | null;
  // The scenario on screen belongs to a sealed plan, or holds inputs the
  // user entered.
  reason: 'sealed' | 'edited';
}

export type ViewId = 'home' | 'catalogue' | 'calculate' | 'scenarios' | 'validation' | 'settings';
export type CalculateTab = 'calculate' | 'sensitivity' | 'validation' | 'references';

export interface AppState {
  view: ViewId;
  tab: CalculateTab;
  preferences: Preferences;
  // The resolved interface language, and the one the shell has confirmed.
  language: Lang;
  confirmed_language: Lang | null;
  catalogue: MethodSummary[];
  // The language the catalogue on hand was written in.
  catalogue_language: Lang | null;
  modules: ModuleRow[];
  engine_version: string | null;
  project: ProjectState;
  form: CalculationForm;
  calculation: CalculationRun;
  history: History;
  estimand: Estimand;
  plan: PlanForm;
  narrative: Scenario['narrative'];
  navigator: Scenario['navigator'];
  baseline: Baseline;
  // Held while the recovery prompt shows.
  recovery: RecoveryInfo | null;
  recovery_checked: boolean;
  autosaved_at: string | null;
  seal_status: SealStatus | null;
  status: string;
  validation_runs: ValidationRuns;
  validation_full: FullRun;
  // The catalogue's search, cleared whenever the user leaves the catalogue.
  catalogue_search: string;
  // The Design Navigator's answers, kept while the user leaves the home
  // view; blank after a new project.
  navigator_answers: NavigatorAnswers;
  // The page is wide enough for the inspector to dock; on a narrow page it
  // shows over the sheet while this overlay flag is set.
  wide: boolean;
  inspector_overlay: boolean;
  opening: PendingOpening | null;
  // A project file chosen in the open dialog that did not open, held while
  // the page says so.
  unopened: UnopenedProject | null;
  // A seal refused, held while the page says why and what would make room.
  unsealed: UnsealedPlan | null;
  // The scenarios of the newest seal that a save would write under new ids,
  // held while the page asks whether to save.
  renaming: RenamedId[] | null;
}
