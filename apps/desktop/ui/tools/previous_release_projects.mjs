// Writes the sealed projects of apps/desktop/project/tests/data/previous_release
// as the previous release (commit 020d2871) writes them: its own `ulvarn
// serve`, its own page in Debian's Chromium, a user opening a method, typing,
// switching the way a quantity is entered, calculating and sealing. Its page
// stored every default, the values of variants and options not in use and a
// unit beside every value; the tests check that this release opens, saves
// and reopens such files with every scenario entry and seal unchanged.
//
// Run from apps/desktop/ui against a build of that commit:
//   ULVARN=/path/to/020d2871/build/apps/desktop/ulvarn node tools/previous_release_projects.mjs
// The files are written where the tests read them; they are kept in git, so
// the script is not part of any test run.

import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser as launched, calculated, serve } from './previous_release_program.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../project/tests/data/previous_release');
const program = process.env.ULVARN;
if (!program) throw new Error('ULVARN names the previous release’s program');

const real = (value) => ({ kind: 'real', value });
const choice = (value) => ({ kind: 'choice', value });

// Each project: the scenario a file first holds (saved by the program's own
// command), then what the user does in the page before sealing.
const projects = [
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

async function main() {
  const sandbox = mkdtempSync(join(tmpdir(), 'ulvarn-previous-'));
  const server = await serve(program, sandbox);
  const browser = await launched();
  try {
    for (const project of projects) {
      const { values = {}, units = {}, variants = {}, ...asked } = project.request;
      const request = { modifiers: [], target: 'sample_size', seed: null, simulation: null, ...asked, values: { values, units, variants } };
      const payload = {
        name: 'Trial',
        scenarios: [{ id: 'primary', name: 'Primary analysis', is_primary: true, request, result: null }],
        created: '2026-12-20T09:00:00Z',
        notes: 'Written by the previous release.',
        seals: [],
      };
      await server.post('/__preview/save_project_to', { payload, path: project.file });
      const context = await browser.newContext({ locale: 'en-GB', viewport: { width: 1280, height: 860 } });
      context.setDefaultTimeout(60_000);
      const page = await context.newPage();
      await page.goto(server.address);
      await page.locator('[data-section="catalogue"] .font-mono').waitFor();
      await server.post('/__test/dialogs', { answers: [project.file] });
      await page.getByTestId('project-menu').click();
      await page.getByRole('menuitem', { name: /^Open…/ }).click();
      await page.getByTestId('method-form').waitFor();
      await project.edit(page);
      await calculated(page);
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
