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
