// The report dialog's operations on the result on screen: its preview and
// its file, built from the material in the report's language.

import { dialog_status_text, parse_command_error } from '../bridge/errors';
import { render_message } from '../i18n/messages';
import type { AppStore } from '../state/app_store';
import {
  estimand_is_empty,
  newest_seal_saved,
  plan_is_empty,
  primary_default_name,
  shown_name,
  translated_name,
} from '../state/project_model';
import {
  type OnScreenMaterial,
  type ReportChoice,
  type ReportContext,
  ReportMaterials,
  build_report_request,
  report_grid_cells,
  report_subject,
} from '../state/report_request';
import { stored_answer } from '../state/stored_answers';

export class ReportOperations {
  private readonly materials: ReportMaterials;

  constructor(private readonly store: AppStore) {
    this.materials = new ReportMaterials(store.api);
  }

  private screen(): OnScreenMaterial {
    const { form, calculation, language, project } = this.store.state;
    return {
      result: form.result,
      schema: form.schema,
      curve: calculation.curve,
      grid: calculation.grid,
      shown_request: form.shown_request,
      language,
      stored: stored_answer(project.answered_otherwise, project.on_screen_id, form.result),
    };
  }

  private scenario() {
    const { project, language } = this.store.state;
    const entry = project.scenarios.find((s) => s.id === project.on_screen_id);
    return { name: entry?.name ?? primary_default_name(language), is_primary: entry?.is_primary ?? true };
  }

  private context(): ReportContext {
    const { project, estimand, plan, narrative, navigator, seal_status, language } = this.store.state;
    const scenario = this.scenario();
    return {
      title: shown_name(project.name, language),
      estimand: estimand_is_empty(estimand) ? null : estimand,
      narrative: narrative?.text ?? null,
      scenario_name: scenario.name,
      is_primary: scenario.is_primary,
      plan: plan_is_empty(plan) ? null : plan,
      navigator,
      seal: seal_status,
      project: seal_status === null ? null : this.store.filed_payload(),
      seal_saved: newest_seal_saved(project),
    };
  }

  // The cells of the sensitivity table the report carries, if any.
  grid_cells(): number | null {
    return report_grid_cells(this.screen());
  }

  subject(): string | null {
    const { form } = this.store.state;
    return report_subject(form.result, form.schema, this.scenario().name);
  }

  async request(choice: ReportChoice) {
    const screen = this.screen();
    const context = this.context();
    // A scenario under a default name is named in the report's language.
    context.scenario_name = translated_name(context.scenario_name, this.store.state.language, choice.language);
    const modifiers = screen.shown_request?.modifiers ?? [];
    const material = await this.materials.material(screen, choice.language);
    return build_report_request(material, choice, context, modifiers);
  }

  async preview(choice: ReportChoice): Promise<string[]> {
    return this.store.api.previewReport(await this.request(choice));
  }

  // The dialog has closed; the shell asks where the file goes.
  async generate(choice: ReportChoice): Promise<void> {
    const { form } = this.store.state;
    if (form.result === null || form.schema === null) return;
    let request;
    try {
      request = await this.request(choice);
    } catch (error) {
      this.store.set_status(parse_command_error(error).message);
      return;
    }
    try {
      const path = await this.store.api.exportReport(request);
      this.store.set_status(render_message('status.report-exported', 'Report exported to {path}', { path }));
    } catch (error) {
      this.store.set_status(dialog_status_text(error));
    }
  }
}
