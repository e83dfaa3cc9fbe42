// The page's content policy in a real browser against the real program: a
// frame, an object or an embed of the page's own address, token and all,
// loads no second copy of the application, which would run beside the page
// with the page's origin and post commands of its own; the page itself
// still reaches the program. Chromium, unlike the window's web view, also
// holds an object or an embed of a page to the policy's frame-src: what
// this test holds beside the window's is that each of them is refused as
// plugin content, by object-src, before that.

import { describe, expect, it } from 'vitest';
import { browser_suite, screenshot } from './harness';

const suite = browser_suite();

describe('the content policy', () => {
  it('loads no copy of the application in a frame, an object or an embed', async () => {
    const { page, sent, errors } = await suite.open({ window_bridge: true });
    await expect.poll(() => sent('recovery_status').length).toBe(1);
    const outcome = await page.evaluate(async () => {
      const violations: string[] = [];
      document.addEventListener('securitypolicyviolation', (e) => violations.push(e.violatedDirective));
      const frame = document.createElement('iframe');
      frame.src = location.href;
      const object = document.createElement('object');
      object.data = location.href;
      object.type = 'text/html';
      const embed = document.createElement('embed');
      embed.src = location.href;
      const shown = [frame, object, embed];
      shown.forEach((element, i) =>
        Object.assign(element.style, {
          position: 'fixed', right: '16px', top: `${90 + i * 130}px`, width: '380px', height: '110px',
          border: '2px solid #dc2626', background: 'white', zIndex: '1000',
        }),
      );
      document.body.append(...shown);
      // Each refusal comes as its element is laid out; a copy that loads
      // shows its application within seconds.
      const copies = () =>
        [...Array(window.length).keys()].filter((i) => {
          try {
            return Boolean(window[i].document.querySelector('#app')?.hasChildNodes());
          } catch {
            return false;
          }
        }).length;
      for (let waited = 0; waited < 3000 && violations.length < shown.length && copies() === 0; waited += 50)
        await new Promise((resolve) => setTimeout(resolve, 50));
      await new Promise((resolve) => setTimeout(resolve, 500));
      return { violations: violations.sort(), copies: copies() };
    });
    expect(outcome).toEqual({ violations: ['frame-src', 'object-src', 'object-src'], copies: 0 });
    // The browser reports each refusal on the console; nothing else is.
    const refusal = /violates the following Content Security Policy directive: "(frame|object)-src 'none'"/;
    expect(errors.filter((e) => refusal.test(e))).toHaveLength(3);
    errors.splice(0, errors.length, ...errors.filter((e) => !refusal.test(e)));
    await screenshot(page, 'content-policy-frames');
    // No second copy asked whether there is work to recover, as each copy
    // does as it starts.
    expect(sent('recovery_status')).toHaveLength(1);
    // The page's own way to the program still answers.
    await page.getByTestId('project-name').fill('Trial F');
    await expect.poll(() => sent('set_unsaved').map((p) => p.args.unsaved)).toEqual([false, true]);
  });
});
