// Every way of entering a quantity, as a user meets it in a real browser
// against the real program, in the plain (not expert) form: for each method
// of the catalogue, every combination of the variants of its
// parameterisation groups is chosen in their "expressed as" selectors; the
// fields the form then shows empty and does not call optional are filled,
// and the page calculates. A combination works only when the sheet then
// answers the form. One that does not must be refused where the user can
// act on it, at a field on screen or at the choice to change, in plain
// words; those are listed below, each for the reason the method gives.

import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import type { AssumptionRow, EffectiveSchema, MethodSummary, ParamSpec } from '../src/records/records';
import { browser_suite, payload } from './harness';

const suite = browser_suite();

// The combinations the methods cannot compute, refused at the place named:
// a treatment proportion event-free beside events that give no control
// proportion, group means without the contrast's coefficients listed, one
// competing risk as a cumulative incidence without the other, Cochran's
// statistic sized from δ alone, and a coefficient of variation of the
// cluster means relative to a control mean left at its default of 0.
const REFUSED: Record<string, string> = {
  'survival-logrank-schoenfeld effect=survival_treatment events=pooled': 'choice effect',
  'survival-logrank-schoenfeld effect=survival_treatment events=probabilities': 'choice effect',
  'survival-logrank-schoenfeld effect=survival_treatment events=exponential': 'choice effect',
  'survival-logrank-freedman effect=survival_treatment events=pooled': 'choice effect',
  'survival-logrank-freedman effect=survival_treatment events=probabilities': 'choice effect',
  'survival-logrank-freedman effect=survival_treatment events=exponential': 'choice effect',
  'means-planned-contrast coefficients=sum_of_squares effect=means': 'choice effect',
  'proportions-cmh-stratified effect=delta': 'field test_form',
  'cluster-stepped-wedge-means effect=difference between_cluster=outcome_cov': 'field mean_control',
  'cluster-stepped-wedge-means effect=means between_cluster=outcome_cov': 'field mean_control',
  ...Object.fromEntries(
    ['hazard_ratio', 'log_reduction'].flatMap((effect) =>
      [
        ['hazard', 'incidence', 'incidence_competing_control'],
        ['incidence', 'hazard', 'incidence_event_control'],
        ['incidence', 'survival', 'incidence_event_control'],
        ['survival', 'incidence', 'incidence_competing_control'],
      ].map(([event, competing, field]) => [
        `survival-competing-risks event_control=${event} competing_control=${competing} effect=${effect}`,
        `field ${field}`,
      ]),
    ),
  ),
};

// The value a user would type: the one the method's defaults give the
// field in its own spelling (the engine's derived value of it), else one a
// third of the way along its typical range or inside its bounds (the
// middle of a range is often a null: a hazard ratio of 1); a size large
// enough for any method's degrees of freedom.
function typed_value(param: ParamSpec, at_defaults: ReadonlyMap<string, number>): string {
  const derived = at_defaults.get(param.id);
  if (derived !== undefined) return String(Number(derived.toPrecision(6)));
  if (param.source?.source === 'size_axis') return '60';
  const b = param.bounds;
  const low = param.typical?.low ?? b?.min ?? null;
  const high = param.typical?.high ?? b?.max ?? null;
  let x = low !== null && high !== null ? low + (high - low) / 3 : low !== null ? low + 1 : high !== null ? high - 1 : 0.5;
  if (param.type === 'integer') x = Math.max(Math.ceil(x), 2);
  return String(Number(x.toPrecision(6)));
}

// What to type into each field of the method: a text for a number, the
// first option of a choice; for a list, its cells spread apart from a
// value within its bounds, or centred on zero when it has none (a
// contrast's coefficients sum to zero).
type Entry = { text: string } | { cells_from: number | 'centred' };
type Entries = Record<string, Entry>;

function entries_of(schema: EffectiveSchema, at_defaults: ReadonlyMap<string, number>): Entries {
  const entries: Entries = {};
  for (const param of schema.params) {
    if (param.type === 'choice') entries[param.id] = { text: param.options![0].id };
    else if (param.type === 'vector') {
      const unbounded = param.bounds?.min == null && param.bounds?.max == null;
      entries[param.id] = { cells_from: unbounded ? 'centred' : Number(typed_value(param, new Map())) };
    } else if (param.type === 'real' || param.type === 'integer') entries[param.id] = { text: typed_value(param, at_defaults) };
  }
  return entries;
}

// In the page, as a user does it, with the events a user's input raises:
// chooses each group's variant of the combination in its "expressed as"
// selector, then fills each field on screen that is empty and not called
// optional, and presses Enter in the form (which calculates when nothing
// runs). One round trip of the browser protocol for all of it.
function choose_fill_and_enter(page: Page, choices: { label: string; variant: string }[], entries: Entries): Promise<void> {
  return page.evaluate(
    async ([choices, entries]) => {
      // The page draws a change in a microtask: a task later it is drawn.
      const drawn = () => new Promise((resolve) => setTimeout(resolve, 0));
      const form = document.querySelector('[data-testid="method-form"]')!;
      for (const { label, variant } of choices) {
        const selector = form.querySelector<HTMLSelectElement>(`select[aria-label="${label} expressed as"]`);
        // A group whose values the settings leave unread is no section.
        if (selector === null || selector.value === variant) continue;
        selector.value = variant;
        selector.dispatchEvent(new Event('change', { bubbles: true }));
        await drawn();
      }
      const typed = (input: HTMLInputElement, text: string) => {
        input.value = text;
        input.dispatchEvent(new Event('input', { bubbles: true }));
      };
      for (const field of form.querySelectorAll<HTMLElement>('[data-field]')) {
        const id = field.dataset.field!;
        const optional = [...field.querySelectorAll('span')].some((s) => s.textContent === 'optional');
        const entry = entries[id];
        if (optional || entry === undefined) continue;
        if ('cells_from' in entry) {
          const cells = [...field.querySelectorAll<HTMLInputElement>(`input[id^="${id}-"]`)];
          const n = cells.length;
          const from = entry.cells_from;
          const cell_text = (i: number) => String(from === 'centred' ? i - (n - 1) / 2 : Number((from * (1 + 0.1 * i)).toPrecision(6)));
          // Each cell once the one before it is drawn, as a list keeps its cells.
          for (const [i, cell] of cells.entries()) {
            if (cell.value !== '') continue;
            typed(cell, cell_text(i));
            await drawn();
          }
        } else {
          const select = field.querySelector<HTMLSelectElement>(`select[id="${id}"]`);
          if (select && select.value === '') {
            select.value = entry.text;
            select.dispatchEvent(new Event('change', { bubbles: true }));
          }
          const input = field.querySelector<HTMLInputElement>(`input[id="${id}"]`);
          if (input && input.value === '') typed(input, entry.text);
        }
      }
      await drawn();
      const first = document.querySelector<HTMLInputElement>('[data-testid="form-column"] input[type="text"]')!;
      first.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }));
    },
    [choices, entries] as const,
  );
}

// The calculations and curves the page has asked for and not yet had
// answered, the calculations started, and the last one's answer; idle()
// resolves once none is open.
function watch(page: Page) {
  const state = {
    open: 0,
    started: 0,
    last: null as null | { status: number; body: string },
    waiting: [] as (() => void)[],
    idle(): Promise<void> {
      return state.open === 0 ? Promise.resolve() : new Promise((resolve) => state.waiting.push(resolve));
    },
  };
  const ours = (url: string) => /\/__preview\/(compute|design_curve)$/.test(new URL(url).pathname);
  const closed = () => {
    state.open -= 1;
    if (state.open === 0) for (const resolve of state.waiting.splice(0)) resolve();
  };
  page.on('request', (request) => {
    if (request.method() !== 'POST' || !ours(request.url())) return;
    state.open += 1;
    if (request.url().endsWith('/compute')) state.started += 1;
  });
  page.on('response', async (response) => {
    if (!ours(response.url())) return;
    if (response.url().endsWith('/compute')) state.last = { status: response.status(), body: await response.text() };
    closed();
  });
  page.on('requestfailed', (request) => {
    if (ours(request.url())) closed();
  });
  return state;
}

// What the sheet makes of the form once the calculation that Enter started
// (or a live recalculation of the same form) is over and drawn: "answers",
// or where and why it refuses. A form that changed under a calculation is
// calculated again.
async function outcome_of(page: Page, calls: ReturnType<typeof watch>, before: number): Promise<string> {
  // The status of the sheet once no calculation runs: none before the
  // first answer, else current, stale or refused.
  const settled = async () => {
    await calls.idle();
    const status = await page.waitForFunction(() => {
      const busy = document.querySelector('[data-testid="result-status"][data-state="busy"], [data-testid="calculate-tab"] button[disabled]');
      return busy === null && (document.querySelector('[data-testid="result-status"]')?.getAttribute('data-state') ?? 'none');
    });
    return (await status.jsonValue()) as string;
  };
  for (let attempt = 0; attempt < 3; attempt += 1) {
    await expect.poll(() => calls.started > before, { interval: 5 }).toBe(true);
    const state = await settled();
    if (state === 'current') return 'answers';
    if (calls.last!.status !== 200 || state !== 'stale') break;
    before = calls.started;
    await page.getByTestId('form-column').locator('input[type="text"]').first().press('Enter');
  }
  const last = calls.last!;
  if (last.status === 200) return 'answered, but the sheet is not current';
  const error = JSON.parse(last.body) as { kind: string; param_id?: string; reason?: string };
  const words = (await page.getByTestId('refusal-card').count()) > 0 ? await page.getByTestId('refusal-card').innerText() : '';
  const plain = !/`|canonical/.test(words);
  if ((await page.getByTestId('choice-refusal').count()) > 0) return `choice ${error.param_id}${plain ? '' : ` in words: ${words}`}`;
  const at_field = error.param_id !== undefined && (await page.locator(`[data-field="${error.param_id}"][data-invalid]`).count()) > 0;
  if (error.kind === 'invalid_parameter' && at_field) return `field ${error.param_id}${plain ? '' : ` in words: ${words}`}`;
  return `${error.kind} ${error.param_id ?? ''}: ${error.reason ?? ''}`.trim();
}

describe('every way of entering a quantity', () => {
  it('computes every combination once the fields it shows are filled, or refuses it where the user can act', async () => {
    const server = suite.server();
    const catalogue = JSON.parse((await server.command('catalogue', {})).text) as MethodSummary[];
    const schemas: EffectiveSchema[] = [];
    for (const m of catalogue) {
      const answer = await server.command('effective_schema', { methodId: m.id, modifiers: [] });
      expect(answer.status, answer.text).toBe(200);
      schemas.push(JSON.parse(answer.text) as EffectiveSchema);
    }
    expect(catalogue).toHaveLength(190);
    // The power at a size where the method offers it: one evaluation, and
    // the size a field too; else the first target the method offers.
    const target_of = (schema: EffectiveSchema) =>
      (schema.targets ?? []).find((t) => t.available && t.target === 'power')?.target ??
      (schema.targets ?? []).find((t) => t.available)?.target ??
      'sample_size';
    const grouped = schemas.filter((schema) => (schema.groups ?? []).some((g) => (g.variants ?? []).length > 1));
    // One project, a scenario per method with groups, each under its
    // method's id, a simulated method at its fewest replications.
    const project = payload(
      'Every way',
      grouped.map((schema) => schema.method_id),
      (index) => ({ method_id: grouped[index].method_id, target: target_of(grouped[index]) }),
    );
    project.scenarios.forEach((scenario, index) => {
      (scenario.request as { simulation: unknown }).simulation = { replications: grouped[index].simulation!.min_replications, target_mc_se: null };
    });
    expect((await server.command('save_project_to', { payload: project, path: 'every-way.sorvelt' })).status).toBe(200);
    const { page } = await suite.open_file('every-way.sorvelt');
    const calls = watch(page);
    const scenarios = page.getByTestId('project-scenarios').getByRole('button');

    const outcomes: Record<string, string> = {};
    for (const [index, schema] of grouped.entries()) {
      const derived = await server.command('derived_values', {
        methodId: schema.method_id,
        modifiers: [],
        values: { values: {}, units: {}, variants: {} },
      });
      const at_defaults = new Map<string, number>();
      for (const row of JSON.parse(derived.text) as AssumptionRow[]) if (typeof row.value === 'number') at_defaults.set(row.param_id, row.value);
      await scenarios.nth(index).click();
      await expect.poll(() => page.getByTestId('method-form').getAttribute('data-method'), { interval: 5 }).toBe(schema.method_id);
      const groups = (schema.groups ?? []).filter((g) => (g.variants ?? []).length > 1);
      let combinations: Record<string, string>[] = [{}];
      for (const g of groups) combinations = combinations.flatMap((c) => g.variants!.map((v) => ({ ...c, [g.id]: v.id })));
      const entries = entries_of(schema, at_defaults);
      for (const combination of combinations) {
        const choices = groups.map((g) => ({ label: g.label ?? g.id, variant: combination[g.id] }));
        await calls.idle();
        const before = calls.started;
        await choose_fill_and_enter(page, choices, entries);
        const outcome = await outcome_of(page, calls, before);
        if (outcome !== 'answers') {
          outcomes[`${schema.method_id} ${Object.entries(combination).map(([g, v]) => `${g}=${v}`).join(' ')}`] = outcome;
        }
      }
    }
    expect(outcomes).toEqual(REFUSED);
  }, 1_800_000);
});
