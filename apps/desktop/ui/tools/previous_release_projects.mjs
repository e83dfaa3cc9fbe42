// Writes the sealed projects of apps/desktop/project/tests/data/previous_release
// as the earlier releases wrote them: each release's own `ulvarn serve`, its
// own page in Debian's Chromium, a user opening a method, typing, switching
// the way a quantity is entered, calculating and sealing. The page of
// 020d2871 stored every default, the values of variants and options not in
// use and a unit beside every value; that of 74259808 computed a detectable
// slope and simulated powers that this release answers with other numbers,
// or with the same ones. The tests check that this release opens, saves and
// reopens such files with every scenario entry and seal unchanged, and shows
// the numbers they hold.
//
// Run from apps/desktop/ui against a build of the release named:
//   RELEASE=020d2871 ULVARN=/path/to/020d2871/build/apps/desktop/ulvarn node tools/previous_release_projects.mjs
//   RELEASE=74259808 ULVARN=/path/to/74259808/build/apps/desktop/ulvarn node tools/previous_release_projects.mjs
// The files are written where the tests read them; they are kept in git, so
// the script is not part of any test run.

import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser as launched, calculated, opened_in_page, serve } from './previous_release_program.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../project/tests/data/previous_release');
const program = process.env.ULVARN;
if (!program) throw new Error('ULVARN names the previous release’s program');
const release = process.env.RELEASE;

const real = (value) => ({ kind: 'real', value });
const choice = (value) => ({ kind: 'choice', value });

// Each project: the scenarios a file first holds (saved by the program's own
// command), the primary first, then what the user does in the page before
// sealing, by release.
const releases = {};
releases['020d2871'] = [
  {
    // Vuvez's f typed, then the spread of the means chosen instead: the
    // file keeps effect_f 0.9 for the variant left.
    file: 'one-way-anova-variant-left.sorvelt',
    request: { method_id: 'anova-one-way-f', values: { effect_f: real(0.9) }, variants: { effect: 'standardised' } },
    async edit(page) {
      await page.getByLabel('Effect size expressed as').selectOption('sd_of_means');
      await page.locator('[data-field="sd_of_means"] input').fill('0.5');
    },
  },
  {
    // The variability as the method opens, the defaults of the spellings
    // not chosen stored beside it.
    file: 'between-subject-variance.sorvelt',
    request: { method_id: 'variance-between-subject', values: {}, variants: {} },
    async edit() {},
  },
  {
    // A continuous covariate: the share of a binary one is read under the
    // other option only.
    file: 'cox-regression-continuous.sorvelt',
    request: {
      method_id: 'survival-cox-regression',
      values: {
        event_rate: real(0.85),
        r_squared: real(0),
        log_hazard_ratio: real(0.9404),
        covariate: choice('continuous_normal'),
        tails: choice('one_sided'),
      },
      variants: { effect: 'log_hazard_ratio' },
    },
    async edit() {},
  },
  {
    // The control rate in percent, the effect as a difference: the
    // treated group's proportion, entered in the other variant, has a unit
    // and no value.
    file: 'two-proportions-unit-without-value.sorvelt',
    request: {
      method_id: 'proportions-two-sample-z',
      values: { p_control: real(40), difference: real(0.15) },
      units: { p_control: 'percent' },
    },
    async edit() {},
  },
  {
    // Levels in percent, with dropout.
    file: 'pooled-percent-dropout.sorvelt',
    request: {
      method_id: 'means-two-sample-pooled',
      modifiers: [{ id: 'dropout' }],
      values: { difference: real(5), sd: real(10), alpha: real(5), power_target: real(90) },
      units: { alpha: 'percent', power_target: 'percent' },
    },
    async edit(page) {
      await page.locator('[data-field="dropout_rate"] input').fill('0.15');
    },
  },
  {
    // Two scenarios: the primary and a copy with a smaller difference.
    file: 'pooled-two-scenarios.sorvelt',
    request: { method_id: 'means-two-sample-pooled', values: { difference: real(5), sd: real(10) } },
    async edit(page) {
      await calculated(page);
      await page.keyboard.press('Control+d');
      await page.locator('[data-field="difference"] input').fill('4');
    },
  },
];

releases['74259808'] = [
  {
    // A detectable slope with the outcome's total SD entered: that release
    // worked the residual SD out from the slope entered, 0.5, and detected
    // 0.282941; this one, from each slope its search tries (0.304388).
    file: 'regression-slope-detectable.sorvelt',
    request: {
      method_id: 'regression-linear-slope',
      target: 'detectable_effect',
      values: { participants: { kind: 'integer', value: 100 }, sd_y: real(1.118034) },
      variants: { variation: 'total' },
    },
    async edit() {},
  },
  {
    // A log-rank power simulated with a seed, and a copy drawn without one
    // (from the engine's own seed): each calculated, then sealed. This
    // release draws both again with the same numbers.
    file: 'logrank-simulated-power.sorvelt',
    request: {
      method_id: 'survival-logrank-exponential',
      target: 'power',
      values: { route: choice('simulation'), participants_per_arm: { kind: 'integer', value: 150 } },
      // The control arm by its proportion surviving at τ, which reads τ.
      variants: { baseline: 'survival' },
      seed: 7,
      simulation: { replications: 100000, target_mc_se: null },
    },
    also: { name: 'Scenario 2', seed: null },
    async edit(page) {
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Scenario 2/ }).click();
      await answered(page);
      await page.getByTestId('project-scenarios').getByRole('button', { name: /Primary analysis/ }).click();
    },
    calculate: answered,
  },
];

const projects = releases[release];
if (!projects) throw new Error(`RELEASE names one of ${Object.keys(releases).join(', ')}`);

// The page has calculated a simulated scenario on screen, whose answer
// comes before its curve: once it is up to date.
async function answered(page) {
  await page.getByRole('button', { name: /^(Calculate|Recalculate)$/ }).first().click();
  await page.getByTestId('result-headline').waitFor();
  await page.waitForFunction(
    () => document.querySelector('[data-testid=result-status]')?.getAttribute('data-state') === 'current',
  );
}

async function main() {
  const sandbox = mkdtempSync(join(tmpdir(), 'ulvarn-previous-'));
  const server = await serve(program, sandbox);
  const browser = await launched();
  try {
    for (const project of projects) {
      const { values = {}, units = {}, variants = {}, ...asked } = project.request;
      const request = { modifiers: [], target: 'sample_size', seed: null, simulation: null, ...asked, values: { values, units, variants } };
      const scenarios = [{ id: 'primary', name: 'Primary analysis', is_primary: true, request, result: null }];
      if (project.also) {
        const { name, ...changed } = project.also;
        scenarios.push({ id: 'scenario-2', name, is_primary: false, request: { ...request, ...changed }, result: null });
      }
      const payload = {
        name: 'Trial',
        scenarios,
        created: '2026-12-20T09:00:00Z',
        notes: 'Written by the previous release.',
        seals: [],
      };
      await server.post('/__preview/save_project_to', { payload, path: project.file });
      const { context, page } = await opened_in_page(browser, server, project.file);
      await project.edit(page);
      await (project.calculate ?? calculated)(page);
      await page.keyboard.press('Control+3');
      await page.getByRole('button', { name: 'Seal the plan' }).click();
      await page.getByTestId('status-line').getByText(/^Plan sealed/).waitFor();
      await context.close();
      copyFileSync(join(sandbox, project.file), join(out, project.file));
      console.log(`wrote ${project.file}`);
    }
  } finally {
    await browser.close();
    server.child.kill('SIGTERM');
    rmSync(sandbox, { recursive: true, force: true });
  }
}

await main();
