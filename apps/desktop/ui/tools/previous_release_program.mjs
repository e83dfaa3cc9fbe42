// What the scripts that write the test files of an earlier release share:
// that release's own `ulvarn serve` in its test mode, its commands posted
// as its page posts them, its page in Debian's Chromium, and the page's
// calculation waited for.

import { spawn } from 'node:child_process';
import { chromium } from 'playwright-core';

// The earlier release's `ulvarn serve --sandbox`, files read and written in
// sandbox: its address, and post(path, body), which answers the text of a
// command that succeeds.
export async function serve(program, sandbox) {
  const child = spawn(program, ['serve', '--sandbox', sandbox], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let text = '';
    child.stdout.on('data', (chunk) => {
      text += chunk.toString();
      if (text.includes('\n')) resolve(text.split('\n')[0].trim());
    });
    child.once('exit', (code) => reject(new Error(`ulvarn serve ended with ${code}`)));
  });
  const url = new URL(address);
  const token = url.searchParams.get('token');
  const post = async (path, body) => {
    const response = await fetch(`${url.origin}${path}`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Ulvarn-Token': token },
      body: JSON.stringify(body),
    });
    const text = await response.text();
    if (!response.ok) throw new Error(`${path}: ${text}`);
    return text;
  };
  return { child, address, post };
}

export function browser() {
  const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags });
}

// The page has calculated the scenario on screen since its last edit.
export async function calculated(page) {
  await page.getByRole('button', { name: /^(Calculate|Recalculate)$/ }).first().click();
  await page.getByTestId('design-curve').waitFor();
  await page.waitForFunction(() => !document.querySelector('[aria-busy="true"]'));
}

// A fresh page of the release, in English, with the project file at file
// (in the sandbox) opened through its project menu, once its form is drawn.
export async function opened_in_page(browser, server, file) {
  const context = await browser.newContext({ locale: 'en-GB', viewport: { width: 1280, height: 860 } });
  context.setDefaultTimeout(60_000);
  const page = await context.newPage();
  await page.goto(server.address);
  await page.locator('[data-section="catalogue"] .font-mono').waitFor();
  await server.post('/__test/dialogs', { answers: [file] });
  await page.getByTestId('project-menu').click();
  await page.getByRole('menuitem', { name: /^Open…/ }).click();
  await page.getByTestId('method-form').waitFor();
  return { context, page };
}

// A pooled two-sample t test sized for this difference and an SD of 10, as
// its compute command takes a request.
export const pooled = (difference) => ({
  method_id: 'means-two-sample-pooled',
  modifiers: [],
  target: 'sample_size',
  seed: null,
  simulation: null,
  values: { values: { difference: { kind: 'real', value: difference }, sd: { kind: 'real', value: 10 } }, units: {}, variants: {} },
});
