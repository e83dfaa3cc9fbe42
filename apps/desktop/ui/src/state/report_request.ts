// The report of the result on screen: its material in the report's
// language (the result, schema, curve and grid on screen, or recomputed in
// another language once per language while the result stays the same; with
// no grid on screen, the grid the Sensitivity tab starts with; a result
// shown as stored with what the sheet says of it), the headline rows
// written in that language, the subject line the dialog shows, and the
// request that `preview_report` and `export_report` take.

import { type GridAxis, newest_seal_check } from '../bridge/command_api';
import type {
  ComputeRequest,
  ComputeResult,
  DesignCurve,
  DesignGrid,
  EffectiveSchema,
  ProjectPayload,
  SealStatus,
  SimulationDiagnostics,
} from '../records/records';
import { split_aside } from '../display/titles';
import type { Lang } from '../i18n/language';
import { render_message_in } from '../i18n/messages';
import { confidence_percent, format_fixed, format_plain, format_size, format_standard_error } from '../i18n/numbers';
import { is_simulated } from './calculation_run';
import type { Api } from './app_store';
import { starting_grid } from './grid_axes';
import { grid_request } from './grid_requests';
import { size_label } from './headline';
import { curve_of } from './sheet_job';
import { type AnswerAgain, type StoredAnswer, outcome_of, sheet_notice } from './stored_answers';
import { interval_alpha, own_precision, power_beside_precision, power_beside_precision_words, reached_entry } from './targets';

export type ReportFormat = 'pdf' | 'docx' | 'markdown';
export type CitationStyle = 'vancouver' | 'apa' | 'harvard';

export interface ReportSections {
  narrative: boolean;
  assumptions: boolean;
  curve: boolean;
  sensitivity: boolean;
  reproducibility: boolean;
  validation: boolean;
}

export interface ReportChoice {
  format: ReportFormat;
  sections: ReportSections;
  citationStyle: CitationStyle;
  language: Lang;
}

// The report's sections, in the order the dialog lists them.
export const SECTION_KEYS: readonly (keyof ReportSections)[] = [
  'narrative',
  'assumptions',
  'curve',
  'sensitivity',
  'validation',
  'reproducibility',
];

// Every section, as a PDF in Vancouver style.
export function default_choice(language: Lang): ReportChoice {
  const sections = Object.fromEntries(SECTION_KEYS.map((k) => [k, true])) as unknown as ReportSections;
  return { format: 'pdf', sections, citationStyle: 'vancouver', language };
}

export interface ReportMaterial {
  result: ComputeResult;
  schema: EffectiveSchema;
  curve: DesignCurve | null;
  grid: DesignGrid | null;
  // What the report says of a result shown as stored, in its language, as
  // the sheet says it; null for a result this release answers alike.
  notice: string | null;
}

// What is on screen, as the material cache compares it.
export interface OnScreenMaterial {
  result: ComputeResult | null;
  schema: EffectiveSchema | null;
  curve: DesignCurve | null;
  grid: { grid: DesignGrid; request: ComputeRequest; choice: 'answer' | 'power' } | null;
  shown_request: ComputeRequest | null;
  language: Lang;
  // The result on screen shown as stored, and why; null when it is not.
  stored: StoredAnswer | null;
}

// What the sheet says of the result on screen, in the language.
function screen_notice(screen: OnScreenMaterial, lang: Lang): string | null {
  return screen.stored === null ? null : sheet_notice(screen.stored, lang);
}

// The rest of the request, from the project and the scenario on screen.
export interface ReportContext {
  title: string;
  estimand: unknown | null;
  narrative: string | null;
  scenario_name: string;
  is_primary: boolean;
  plan: unknown | null;
  navigator: unknown | null;
  seal: SealStatus | null;
  // The project as the seal commands take it, sent with a seal: the shell
  // checks the plan against the newest seal itself before the report prints
  // the seal, and prints none without it. Given with that seal alone
  // (newest_seal_check), beside the count of its seals.
  project: ProjectPayload | null;
  // Whether the project's file holds the newest seal; the report says where
  // the sealed plan is kept only then.
  seal_saved: boolean;
}

export const NO_RESULT = 'no result';

// The grid the Sensitivity tab starts with for the result on screen, when
// no grid is on screen: its axes and the cells it will hold.
export function grid_to_compute(screen: OnScreenMaterial): { a: GridAxis; b: GridAxis | null } | null {
  const { result, schema, grid, shown_request } = screen;
  if (grid !== null || result === null || schema === null || shown_request === null) return null;
  return starting_grid(schema, shown_request, result, screen.language);
}

// The cells of the report's sensitivity table: the grid's on screen, else
// those of the grid the tab starts with; null when there is neither.
export function report_grid_cells(screen: OnScreenMaterial): number | null {
  if (screen.grid) return screen.grid.grid.cells.length;
  const axes = grid_to_compute(screen);
  return axes === null ? null : axes.a.values.length * (axes.b?.values.length ?? 1);
}

// The report's material per language. The cache belongs to one result,
// schema, curve, grid and shown request: any of them changing empties it. A
// language is asked for once; a failed request is forgotten so that the
// next call tries again. Without a grid on screen the report carries the
// grid the Sensitivity tab starts with, computed once for the result; a
// grid the engine refuses leaves the report without one. A result that
// this release refuses, or answers with other numbers, asked for again in
// the report's language, is reported as it stands, and the report says so
// as the sheet does; the curve or the grid on screen stand in for those it
// refuses there.
export class ReportMaterials {
  private made_for: unknown[] = [];
  private readonly by_language = new Map<Lang, Promise<ReportMaterial>>();

  constructor(private readonly api: Pick<Api, 'compute' | 'effectiveSchema' | 'designCurve' | 'designGrid'>) {}

  material(screen: OnScreenMaterial, lang: Lang): Promise<ReportMaterial> {
    const { result, schema, curve, grid, shown_request } = screen;
    if (result === null || schema === null) return Promise.reject(new Error(NO_RESULT));
    if (shown_request === null || (lang === screen.language && grid_to_compute(screen) === null)) {
      return Promise.resolve({ result, schema, curve, grid: grid?.grid ?? null, notice: screen_notice(screen, lang) });
    }
    const identities = [result, schema, curve, grid, shown_request, screen.stored];
    if (identities.some((x, i) => x !== this.made_for[i])) {
      this.by_language.clear();
      this.made_for = identities;
    }
    const cached = this.by_language.get(lang);
    if (cached) return cached;
    const made = this.recompute(screen, shown_request, lang);
    this.by_language.set(lang, made);
    made.catch(() => {
      if (this.by_language.get(lang) === made) this.by_language.delete(lang);
    });
    return made;
  }

  private async recompute(screen: OnScreenMaterial, request: ComputeRequest, lang: Lang): Promise<ReportMaterial> {
    const job = crypto.randomUUID();
    const modifier_ids = request.modifiers.map((m) => m.id);
    const starting = grid_to_compute(screen);
    const held = screen.result!;
    if (lang === screen.language) {
      const grid = await this.starting(request, starting!, job, lang);
      return { result: held, schema: screen.schema!, curve: screen.curve, grid, notice: screen_notice(screen, lang) };
    }
    const [answer, schema] = await Promise.all([
      this.api.compute(request, job, undefined, lang).then(
        (result): AnswerAgain => ({ result }),
        (error): AnswerAgain => ({ error }),
      ),
      this.api.effectiveSchema(request.method_id, modifier_ids, lang),
    ]);
    // The result on screen is reported with its numbers in every language:
    // asked for again with others (an earlier release computed it
    // otherwise), or refused, it is reported as it stands, in the language
    // it was written in, and the report says why.
    const outcome = outcome_of(held, answer);
    if ('error' in answer && outcome.kind === 'none') throw answer.error;
    const result = outcome.kind === 'same' ? outcome.result : held;
    const notice =
      outcome.kind === 'same'
        ? null
        : sheet_notice({ held, refusal: outcome.kind === 'refused' ? { [lang]: outcome.message } : null }, lang);
    const curve = screen.curve ? await curve_of(this.api, request, job, undefined, lang).catch(() => screen.curve) : null;
    let grid: DesignGrid | null = starting === null ? null : await this.starting(request, starting, job, lang);
    if (screen.grid) {
      const { grid: shown, choice } = screen.grid;
      const axis = (a: DesignGrid['axis_a']) => ({ param_id: a.param_id, values: a.values });
      grid = await this.api
        .designGrid(
          grid_request(request, held, screen.schema!, choice),
          axis(shown.axis_a),
          shown.axis_b ? axis(shown.axis_b) : null,
          job,
          undefined,
          lang,
        )
        .catch(() => shown);
    }
    return { result, schema, curve, grid, notice };
  }

  // The grid the tab starts with, its cells the answer itself, as the tab
  // shows them until told otherwise.
  private starting(request: ComputeRequest, axes: { a: GridAxis; b: GridAxis | null }, job: string, lang: Lang) {
    return this.api.designGrid(request, axes.a, axes.b, job, undefined, lang).catch(() => null);
  }
}

// The headline rows of the report, written in its language.
export function headline_rows(result: ComputeResult, schema: EffectiveSchema, lang: Lang): [string, string][] {
  const rows: [string, string][] = [];
  for (const component of result.size?.components ?? []) {
    const axis = size_label(schema.size_axes?.find((a) => a.id === component.axis_id)?.label ?? component.axis_id, result);
    const label =
      component.stage === 'analysed'
        ? render_message_in(lang, 'report.headline.analysed', '{axis} (analysed)', { axis })
        : render_message_in(lang, 'report.headline.recruited', '{axis} (recruited)', { axis });
    rows.push([label, format_plain(component.whole ? component.value : component.exact, lang)]);
  }
  const achieved = result.achieved ?? {};
  const simulated = is_simulated(result);
  if (typeof achieved.power === 'number') {
    const named = result.power_label;
    const label = power_beside_precision(result)
      ? power_beside_precision_words(lang)
      : named
        ? simulated
          ? render_message_in(lang, 'report.headline.power.named-simulated', '{quantity} (simulated)', { quantity: named })
          : named
        : simulated
          ? render_message_in(lang, 'report.headline.power.simulated', 'Achieved power (simulated)')
          : render_message_in(lang, 'report.headline.power', 'Achieved power');
    let value = format_fixed(achieved.power, 3, lang);
    if (simulated) value += ` ± ${format_standard_error((result.simulation as SimulationDiagnostics).mc_se, 3, lang)}`;
    rows.push([label, value]);
  }
  if (typeof achieved.detectable_effect === 'number') {
    rows.push([
      render_message_in(lang, 'report.headline.detectable-effect', 'Detectable effect'),
      format_plain(achieved.detectable_effect, lang),
    ]);
  }
  const entry = result.target === 'precision' ? reached_entry(result, schema) : null;
  if (entry) {
    // The target entered as another quantity than the half-width (a full
    // width W), stated as that quantity.
    rows.push([entry.label, format_plain(entry.reached.value as number, lang)]);
  } else if (typeof achieved.half_width === 'number') {
    const alpha = interval_alpha(result);
    const own = own_precision(schema);
    // The interval's level beside its half-width, reached or expected; a
    // method's own precision target names a quantity that has none.
    const label =
      result.target === 'precision'
        ? (own?.label ??
          (alpha !== null
            ? render_message_in(lang, 'report.headline.half-width.level', 'Interval half-width ({level}% confidence)', {
                level: confidence_percent(alpha, lang),
              })
            : render_message_in(lang, 'report.headline.half-width', 'Interval half-width')))
        : alpha !== null
          ? render_message_in(lang, 'report.headline.half-width.expected', 'Expected interval half-width ({level}% confidence)', {
              level: confidence_percent(alpha, lang),
            })
          : render_message_in(lang, 'report.headline.half-width.expected-no-level', 'Expected interval half-width');
    rows.push([label, format_plain(achieved.half_width, lang)]);
  }
  if (typeof achieved.assurance === 'number') {
    rows.push([
      render_message_in(lang, 'report.headline.assurance', 'Assurance (expected power over the prior)'),
      format_fixed(achieved.assurance, 3, lang),
    ]);
  }
  return rows;
}

export function build_report_request(
  material: ReportMaterial,
  choice: ReportChoice,
  context: ReportContext,
  modifiers: ComputeRequest['modifiers'],
) {
  const { result, schema, curve, grid } = material;
  const title = schema.meta?.title ?? schema.method_id;
  const module_title = schema.module_title ?? '';
  const check = context.project === null ? null : newest_seal_check(context.project);
  return {
    title: context.title,
    result,
    modifiers,
    curve,
    grid,
    estimand: context.estimand,
    method_title: module_title ? `${title} (${module_title})` : title,
    references: (schema.references ?? []).map((r) => r.citation),
    headline: headline_rows(result, schema, choice.language),
    format: choice.format,
    sections: choice.sections,
    citation_style: choice.citationStyle,
    language: choice.language,
    narrative: context.narrative,
    scenario_name: context.scenario_name,
    is_primary: context.is_primary,
    plan: context.plan,
    navigator: context.navigator,
    seal: context.seal,
    project: check?.payload ?? null,
    seal_count: check?.seal_count ?? null,
    seal_saved: context.seal_saved,
    notice: material.notice,
  };
}

// "Two means · Primary analysis · 128 participants per group": the method's
// short title, the scenario's name and, for a solved size, its first
// component with its axis words.
export function report_subject(
  result: ComputeResult | null,
  schema: EffectiveSchema | null,
  scenario_name: string,
): string | null {
  if (result === null || schema === null) return null;
  const parts = [split_aside(schema.meta?.title ?? schema.method_id).short, scenario_name];
  const first = result.size?.components?.[0];
  if (first && ['sample_size', 'duration', 'precision'].includes(result.target)) {
    const label = (schema.size_axes?.find((a) => a.id === first.axis_id)?.label ?? first.axis_id).split(' (')[0];
    const words = label.charAt(0).toLowerCase() + label.slice(1);
    parts.push(`${format_size(first)} ${words}`);
  }
  return parts.filter((p) => p !== '').join(' · ');
}
