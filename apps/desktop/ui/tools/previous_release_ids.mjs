// Writes the projects of apps/desktop/project/tests/data/ids_outside_nfc as
// the previous release (commit cc207f8a) writes them: its own `ulvarn serve`
// in its test mode, its own commands and its own page in Debian's Chromium.
// That release took scenario ids that are not in Unicode's composed form
// (NFC) and named each scenario's entry after its id as it stood; this one
// opens such files, keeps their ids, and saves them back byte for byte.
//
//  - written-by-its-commands.sorvelt: six scenarios calculated by its
//    compute command under the ids e + U+0301 (é decomposed), U+2126 (Ω, the
//    ohm sign), U+212B (Å, the angstrom sign), U+F900 (豈, a CJK
//    compatibility ideograph), U+0958 (क़, a Devanagari letter composition
//    leaves decomposed) and 한글 written as six jamo; sealed by its
//    seal_project command and saved by save_project_to.
//  - kept-by-its-page.sorvelt: a file its save_project_to command wrote,
//    as another writer would, with two scenarios under the ids é decomposed
//    and 한글 as jamo; opened in its page, the second scenario calculated
//    there, then sealed, which saves.
//  - recovery/unsaved.sorvelt and recovery/unsaved.json: the recovery copy
//    its autosave command kept of the sealed project of the commands,
//    unsaved and never saved to a file of its own.
//
// Run from apps/desktop/ui against a build of that commit:
//   git -C /work/main worktree add /work/prev cc207f8a
//   (cd /work/prev && BUILD_JOBS=4 scripts/build)
//   ULVARN=/work/prev/build/apps/desktop/ulvarn node tools/previous_release_ids.mjs
// The files are written where the tests read them; they are kept in git, so
// the script is not part of any test run.

import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { browser as launched, calculated, opened_in_page, pooled, serve } from './previous_release_program.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const out = join(here, '../../project/tests/data/ids_outside_nfc');
const program = process.env.ULVARN;
if (!program) throw new Error('ULVARN names the previous release’s program');

// Each id with the name its scenario is given.
const ids = [
  ['e\u0301', 'é written as e and a combining acute accent'],
  ['\u2126', 'Ω written as the ohm sign'],
  ['\u212b', 'Å written as the angstrom sign'],
  ['\uf900', '豈 written as a compatibility ideograph'],
  ['\u0958', 'क़ written as one letter'],
  ['\u1112\u1161\u11ab\u1100\u1173\u11af', '한글 written as six jamo'],
];

async function calculated_scenarios(server, chosen, prefix) {
  const scenarios = [];
  for (const [k, [id, name]] of chosen.entries()) {
    const request = pooled(4 + k);
    const result = JSON.parse(await server.post('/__preview/compute', { request, jobId: `${prefix}-${k}` }));
    scenarios.push({ id, name, is_primary: k === 0, request, result });
  }
  return scenarios;
}

// The sealed project of the commands, as saved and as autosaved.
async function written_by_its_commands(server, sandbox) {
  const file = 'written-by-its-commands.sorvelt';
  const payload = {
    name: 'Trial of ids outside NFC',
    scenarios: await calculated_scenarios(server, ids, 'ids'),
    created: '2026-12-28T09:00:00Z',
    notes: 'Written by the previous release’s commands.',
    seals: [],
  };
  const seal = JSON.parse(await server.post('/__preview/seal_project', { payload }));
  const sealed = { ...payload, seals: [seal] };
  await server.post('/__preview/save_project_to', { payload: sealed, path: file });
  copyFileSync(join(sandbox, file), join(out, file));
  console.log(`wrote ${file}`);

  // Kept as unsaved work of a project never saved to a file of its own.
  await server.post('/__preview/set_unsaved', { unsaved: true });
  await server.post('/__preview/autosave', { payload: { ...sealed, name: 'Untitled project' }, path: null });
  mkdirSync(join(out, 'recovery'), { recursive: true });
  for (const name of ['unsaved.sorvelt', 'unsaved.json']) copyFileSync(join(sandbox, 'recovery', name), join(out, 'recovery', name));
  await server.post('/__preview/discard_recovery', {});
  console.log('wrote recovery/unsaved.sorvelt and recovery/unsaved.json');
}

async function kept_by_its_page(server, browser, sandbox) {
  const file = 'kept-by-its-page.sorvelt';
  const [first, , , , , jamo] = ids;
  const scenarios = await calculated_scenarios(server, [first], 'page');
  scenarios.push({ id: jamo[0], name: jamo[1], is_primary: false, request: pooled(6), result: null });
  const payload = {
    name: 'Trial',
    scenarios,
    created: '2026-12-28T10:00:00Z',
    notes: 'Written by another writer, sealed in the previous release’s page.',
    seals: [],
  };
  await server.post('/__preview/save_project_to', { payload, path: file });
  const { context, page } = await opened_in_page(browser, server, file);
  // The second scenario calculated on screen.
  await page.getByTestId('project-scenarios').getByRole('button', { name: new RegExp(jamo[1]) }).click();
  await calculated(page);
  await page.keyboard.press('Control+3');
  await page.getByRole('button', { name: 'Seal the plan' }).click();
  await page.getByTestId('status-line').getByText(/^Plan sealed/).waitFor();
  await context.close();
  copyFileSync(join(sandbox, file), join(out, file));
  console.log(`wrote ${file}`);
}

async function main() {
  const sandbox = mkdtempSync(join(tmpdir(), 'ulvarn-previous-'));
  process.env.SORVELT_RECOVERY_DIR = join(sandbox, 'recovery');
  mkdirSync(out, { recursive: true });
  const server = await serve(program, sandbox);
  const browser = await launched();
  try {
    await written_by_its_commands(server, sandbox);
    await kept_by_its_page(server, browser, sandbox);
  } finally {
    await browser.close();
    server.child.kill('SIGTERM');
    rmSync(sandbox, { recursive: true, force: true });
  }
}

await main();
