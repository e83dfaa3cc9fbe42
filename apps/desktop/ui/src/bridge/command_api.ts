// Every command the front end calls, one wrapper each, with the shell's
// camel-case argument keys. An argument left undefined is left out, so the
// shell applies its own default. Every command that writes texts is sent
// the language they are written in: the one given, else the page's. The
// shell's own interface language is the window's, and it is one for every
// page a server serves: two pages of one `ulvarn serve` may show two
// languages, and each is answered in its own.
// Each resolves with the command's JSON answer and rejects with its failure
// text.

import { type Lang, current_language } from '../i18n/language';
import type {
  Acknowledgements,
  AssumptionRow,
  ComputeRequest,
  ComputeResult,
  DesignCurve,
  DesignGrid,
  EffectiveSchema,
  FixtureReport,
  InferenceTarget,
  MenuState,
  MethodSummary,
  ModuleRow,
  OpenedProject,
  ProjectPayload,
  RawValues,
  Recovered,
  RecoveryInfo,
  Seal,
  SealStatus,
  SimulationSpec,
  ValidationExported,
} from '../records/records';
import { type Args, type Handler, in_shell, invoke, open_channel } from './transport';

export interface Span {
  lo: number;
  hi: number;
}

export interface GridAxis {
  param_id: string;
  values: number[];
}

function call<T>(command: string, args?: Args): Promise<T> {
  return invoke(command, args) as Promise<T>;
}

const modifiers = (ids: readonly string[]) => ids.map((id) => ({ id }));

const written_in = (language?: Lang): Lang => language ?? current_language();

// What a check of a project's newest seal is sent (seal_status, and a
// report with its seal): the project with that seal alone, and how many it
// holds. The check reads no other seal, and a project sealed again and
// again holds megabytes of them (16 MiB at a file's limit), which held the
// page for up to a second at each check.
export function newest_seal_check(payload: ProjectPayload): { payload: ProjectPayload; seal_count: number } {
  return { payload: { ...payload, seals: payload.seals.slice(-1) }, seal_count: payload.seals.length };
}

export const CommandApi = {
  setLanguage: (language: Lang) => call<null>('set_language', { language }),
  catalogue: (language?: Lang) => call<MethodSummary[]>('catalogue', { language: written_in(language) }),
  modules: (language?: Lang) => call<ModuleRow[]>('modules', { language: written_in(language) }),
  engineVersion: () => call<string>('engine_version'),
  acknowledgements: () => call<Acknowledgements>('acknowledgements'),
  effectiveSchema: (methodId: string, modifierIds: readonly string[], language?: Lang) =>
    call<EffectiveSchema>('effective_schema', { methodId, modifiers: modifiers(modifierIds), language: written_in(language) }),
  compute: (request: ComputeRequest, jobId: string, onProgress?: Handler, language?: Lang) =>
    call<ComputeResult>('compute', { request, jobId, onProgress: open_channel(onProgress), language: written_in(language) }),
  cancelCompute: (jobId: string) => call<null>('cancel_compute', { jobId }),
  derivedValues: (methodId: string, modifierIds: readonly string[], values: RawValues, target: InferenceTarget) =>
    call<AssumptionRow[]>('derived_values', {
      methodId,
      modifiers: modifiers(modifierIds),
      values,
      target,
      language: written_in(),
    }),
  designCurve: (
    methodId: string,
    modifierIds: readonly string[],
    target: InferenceTarget,
    values: RawValues,
    seed: number | null,
    simulation: SimulationSpec | null,
    jobId: string,
    onProgress?: Handler,
    language?: Lang,
    span?: Span,
  ) =>
    call<DesignCurve>('design_curve', {
      methodId,
      modifiers: modifiers(modifierIds),
      target,
      values,
      seed,
      simulation,
      span: span ?? null,
      jobId,
      onProgress: open_channel(onProgress),
      language: written_in(language),
    }),
  designGrid: (
    request: ComputeRequest,
    axisA: GridAxis,
    axisB: GridAxis | null,
    jobId: string,
    onProgress?: Handler,
    language?: Lang,
  ) =>
    call<DesignGrid>('design_grid', {
      request,
      axisA,
      axisB,
      jobId,
      onProgress: open_channel(onProgress),
      language: written_in(language),
    }),
  runScenarios: (pairs: [string, ComputeRequest][], language?: Lang) =>
    call<{ id: string; result: ComputeResult | null; error: string | null }[]>('run_scenarios', {
      scenarios: pairs,
      language: written_in(language),
    }),
  navigatorQuestions: () => call<unknown[]>('navigator_questions', { language: written_in() }),
  navigatorResolve: (answers: unknown) => call<unknown>('navigator_resolve', { answers, language: written_in() }),
  reproducibleCall: (request: ComputeRequest, language: 'python' | 'r') =>
    call<string>('reproducible_call', { request, language }),
  exportReport: (request: unknown) => call<string>('export_report', { request }),
  previewReport: (request: unknown) => call<string[]>('preview_report', { request }),
  sealProject: (payload: ProjectPayload) => call<Seal>('seal_project', { payload, language: written_in() }),
  sealStatus: (payload: ProjectPayload) =>
    call<SealStatus | null>('seal_status', { ...newest_seal_check(payload), language: written_in() }),
  saveProject: (payload: ProjectPayload) => call<string>('save_project', { payload, language: written_in() }),
  saveProjectTo: (payload: ProjectPayload, path: string) =>
    call<string>('save_project_to', { payload, path, language: written_in() }),
  openProject: () => call<OpenedProject>('open_project', { language: written_in() }),
  autosave: (payload: ProjectPayload, path: string | null) =>
    call<string | null>('autosave', { payload, path, language: written_in() }),
  recoveryStatus: () => call<RecoveryInfo | null>('recovery_status', { language: written_in() }),
  recover: () => call<Recovered>('recover', { language: written_in() }),
  discardRecovery: () => call<null>('discard_recovery'),
  setUnsaved: (unsaved: boolean) => call<null>('set_unsaved', { unsaved }),
  // Outside the shell there is no menu: both succeed at once.
  onMenu: (handler: (item: string) => void) =>
    in_shell
      ? call<null>('menu_events', { channel: open_channel((item) => handler(String(item))) })
      : Promise.resolve(null),
  menuState: (state: MenuState) => (in_shell ? call<null>('menu_state', { state }) : Promise.resolve(null)),
  exportValidationReport: (jobId: string, onProgress?: Handler, language?: Lang) =>
    call<ValidationExported>('export_validation_report', {
      language: written_in(language),
      jobId,
      onProgress: open_channel(onProgress),
    }),
  methodValidation: (methodId: string, language?: Lang) =>
    call<FixtureReport[]>('method_validation', { methodId, language: written_in(language) }),
};
